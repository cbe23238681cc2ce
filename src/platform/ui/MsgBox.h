#pragma once

#include <QString>
#include <functional>

/// The button sets of the system's message boxes.
enum class MsgStyle {
    OkOnly,
    YesNo, ///< Yes is the default button
    YesNoQuestionDefaultNo, ///< question icon, No is the default button
};

enum class MsgAnswer { Ok, Yes, No };

/// The application title that a box without a title of its own carries.
QString AppTitle();

/// Shows one modal message box and answers the button pressed. Every message of the
/// program goes through here.
MsgAnswer MsgBox(const QString& text, MsgStyle style = MsgStyle::OkOnly, const QString& title = QString());

/// What actually shows a box: the Qt box in the program, a recorder in the tests.
/// The title it receives is never empty.
using MsgBoxHandler = std::function<MsgAnswer(const QString& text, MsgStyle style, const QString& title)>;
void SetMsgBoxHandler(MsgBoxHandler handler);
