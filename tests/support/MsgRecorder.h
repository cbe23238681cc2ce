#pragma once

#include "platform/ui/EndProgram.h"
#include "platform/ui/MsgBox.h"
#include "support/QtPrinters.h"

#include <QString>
#include <deque>
#include <vector>

/// One message box as the program showed it.
struct ShownBox
{
    QString text;
    MsgStyle style;
    QString title;
};

/// Records every message box and answers it from a script (Ok for OK boxes; the next
/// scripted answer, else No, for questions). Also records calls to EndProgram.
/// Installed for the lifetime of the object.
class MsgRecorder
{
public:
    MsgRecorder()
    {
        SetMsgBoxHandler([this](const QString& text, MsgStyle style, const QString& title) {
            boxes.push_back({ text, style, title });
            if (style == MsgStyle::OkOnly)
                return MsgAnswer::Ok;
            if (answers.empty())
                return MsgAnswer::No;
            MsgAnswer a = answers.front();
            answers.pop_front();
            return a;
        });
        SetEndProgramHandler([this] { ++endCalls; });
    }
    ~MsgRecorder()
    {
        SetMsgBoxHandler({});
        SetEndProgramHandler({});
    }
    MsgRecorder(const MsgRecorder&) = delete;
    MsgRecorder& operator=(const MsgRecorder&) = delete;

    /// Texts of the boxes shown so far, in order.
    std::vector<QString> texts() const
    {
        std::vector<QString> t;
        for (const auto& b : boxes)
            t.push_back(b.text);
        return t;
    }
    QString lastText() const { return boxes.empty() ? QString() : boxes.back().text; }
    void clear() { boxes.clear(); }

    std::vector<ShownBox> boxes;
    std::deque<MsgAnswer> answers;
    int endCalls = 0;
};
