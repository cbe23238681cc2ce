#pragma once

#include "platform/ui/QtSeams.h"

#include <QApplication>
#include <QColor>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <vector>

/// The program's type in use for the windows built while it lives, as the program sets it.
class ProgramFontInUse
{
public:
    ProgramFontInUse()
        : m_before(QApplication::font())
    {
        QApplication::setFont(ProgramFont());
    }
    ~ProgramFontInUse() { QApplication::setFont(m_before); }
    ProgramFontInUse(const ProgramFontInUse&) = delete;
    ProgramFontInUse& operator=(const ProgramFontInUse&) = delete;

private:
    QFont m_before;
};

/// The relative luminance of a colour (WCAG 2).
inline double Luminance(QColor c)
{
    auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

/// The contrast ratio of two colours (WCAG 2): 1 to 21.
inline double Contrast(QColor a, QColor b)
{
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

/// The contrast of a locked box's text against its background, as its palette has them.
inline double LockedTextContrast(const QWidget* box)
{
    const QPalette& p = box->palette();
    return Contrast(p.color(QPalette::Disabled, QPalette::Text), p.color(QPalette::Disabled, QPalette::Base));
}

/// Expects the visible boxes and captions of a window to keep apart: boxes that stand one above
/// the other at least minGap pixels, the text of every caption (centred in its label) clear of
/// the boxes below it and minCaptionGap pixels above the captions below it.
inline void ExpectLinesKeepApart(QWidget* window, int minGap = 3, int minCaptionGap = 7)
{
    // Text boxes and combo boxes (not the text box inside an editable combo box).
    std::vector<QWidget*> boxes;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        const bool box = qobject_cast<QComboBox*>(w)
            || (qobject_cast<QLineEdit*>(w) && !qobject_cast<QComboBox*>(w->parentWidget()));
        if (box && w->isVisible())
            boxes.push_back(w);
    }
    auto inWindow = [window](const QWidget* w) { return QRect(w->mapTo(window, QPoint(0, 0)), w->size()); };
    auto sideBySide
        = [](const QRect& a, const QRect& b) { return a.left() <= b.right() && b.left() <= a.right(); };
    for (QWidget* a : boxes)
        for (QWidget* b : boxes) {
            const QRect ra = inWindow(a);
            const QRect rb = inWindow(b);
            if (a == b || !sideBySide(ra, rb) || rb.top() <= ra.top())
                continue;
            EXPECT_GE(rb.top() - ra.bottom() - 1, minGap)
                << a->objectName().toStdString() << " above " << b->objectName().toStdString();
        }
    // The text of a caption, centred in its label.
    std::vector<std::pair<QLabel*, QRect>> captions;
    for (QLabel* label : window->findChildren<QLabel*>()) {
        if (!label->isVisible() || label->text().isEmpty() || !label->wordWrap())
            continue;
        const QRect r = inWindow(label);
        const int textHeight = std::min(label->heightForWidth(label->width()), r.height());
        captions.emplace_back(
            label, QRect(r.left(), r.top() + (r.height() - textHeight) / 2, r.width(), textHeight));
    }
    for (const auto& [label, text] : captions) {
        for (QWidget* box : boxes) {
            const QRect rb = inWindow(box);
            if (sideBySide(text, rb) && rb.top() > text.center().y()) {
                EXPECT_GE(rb.top() - text.bottom() - 1, 2)
                    << label->objectName().toStdString() << " above " << box->objectName().toStdString();
            }
        }
        for (const auto& [below, belowText] : captions) {
            if (below != label && sideBySide(text, belowText) && belowText.top() > text.top()) {
                EXPECT_GE(belowText.top() - text.bottom() - 1, minCaptionGap)
                    << label->objectName().toStdString() << " above " << below->objectName().toStdString();
            }
        }
    }
}
