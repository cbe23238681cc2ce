/*
 * Fills in the application title for an empty one, then lets the installed handler answer; without
 * a handler nothing is shown and the style's default button counts as the answer.
 */
#include "platform/ui/MsgBox.h"

namespace {
MsgBoxHandler& handler()
{
    static MsgBoxHandler h;
    return h;
}
} // namespace

QString AppTitle()
{
    return QStringLiteral(u"Ξ.Ε.Λ.");
}

MsgAnswer MsgBox(const QString& text, MsgStyle style, const QString& title)
{
    const QString shownTitle = title.isEmpty() ? AppTitle() : title;
    if (handler())
        return handler()(text, style, shownTitle);
    return style == MsgStyle::OkOnly ? MsgAnswer::Ok
                                     : (style == MsgStyle::YesNo ? MsgAnswer::Yes : MsgAnswer::No);
}

void SetMsgBoxHandler(MsgBoxHandler h)
{
    handler() = std::move(h);
}
