#include "platform/ui/CaptionButton.h"

#include <QFontMetrics>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace {

// Room between the caption and the button's left and right edges.
constexpr int kCaptionMargin = 6;
constexpr int kLeastMargin = 2;

} // namespace

CaptionButton::CaptionButton(const QString& caption, QWidget* parent)
    : CommandButton(caption, parent)
{
}

void CaptionButton::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.text.clear();
    painter.drawControl(QStyle::CE_PushButton, option);
    const QPalette::ColorGroup group = isEnabled() ? QPalette::Active : QPalette::Disabled;
    painter.setPen(palette().color(group, QPalette::ButtonText));
    // The caption keeps clear of the edges; a narrow button gives up some of that room
    // rather than cut its widest word.
    const QFontMetrics metrics(font());
    int widestWord = 0;
    for (const QString& word : text().split(QLatin1Char(' '), Qt::SkipEmptyParts))
        widestWord = qMax(widestWord, metrics.horizontalAdvance(word));
    const int margin = qBound(kLeastMargin, (width() - widestWord) / 2, kCaptionMargin);
    painter.drawText(rect().adjusted(margin, 2, -margin, -2), Qt::AlignCenter | Qt::TextWordWrap, text());
}
