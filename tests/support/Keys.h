#pragma once

#include <QString>
#include <QTest>
#include <QWidget>

/// Types a text into a widget one key at a time, Greek letters included (QTest::keyClicks
/// cannot send them).
inline void TypeText(QWidget* w, const QString& text)
{
    for (const QChar c : text) {
        if (c.unicode() < 0x80)
            QTest::keyClick(w, c.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

/// Selects everything in a line edit and types the text over it.
template <class Box> inline void Retype(Box* box, const QString& text)
{
    box->setFocus();
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Delete);
    TypeText(box, text);
}
