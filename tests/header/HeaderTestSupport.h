#pragma once

#include "header/HeaderForm.h"
#include "platform/ui/TextBox.h"
#include "Roads.h"
#include "support/Keys.h"
#include "support/MsgRecorder.h"
#include "support/TestFolder.h"

#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <utility>
#include <vector>

using Roads::Kind;

/// A program folder with an open database, a message recorder and helpers to open and
/// drive a header window.
class HeaderFixture : public ::testing::Test
{
protected:
    void SetUp() override { TestFolder::Open(); }

    /// Opens the header window of a kind for a declaration, as the start window would.
    HeaderForm* OpenHeader(Kind kind, short declId, const QString& from, const QString& to = QString(),
        bool withPrevious = false, short prevId = 0)
    {
        Vars::DeclId = declId;
        Vars::PeriodFrom = from;
        if (!to.isEmpty())
            Vars::PeriodTo = to;
        Vars::WithPrevious = withPrevious;
        Vars::PrevDeclId = prevId;
        const size_t shownBefore = rec.boxes.size();
        auto* form = qobject_cast<HeaderForm*>(Roads::ShowHeaderForm(kind));
        // A load that reported a failure leaves for the start window as soon as events run.
        if (form && rec.boxes.size() == shownBefore) {
            EXPECT_TRUE(QTest::qWaitForWindowActive(form, 2000));
        }
        return form;
    }

    static TextBox* Box(QWidget* form, const QString& name)
    {
        auto* box = form->findChild<TextBox*>(name);
        EXPECT_NE(box, nullptr) << name.toStdString();
        return box;
    }
    static DateBox* Date(QWidget* form, const QString& name) { return form->findChild<DateBox*>(name); }
    static QPushButton* Button(QWidget* form, const QString& name)
    {
        auto* b = form->findChild<QPushButton*>(name);
        EXPECT_NE(b, nullptr) << name.toStdString();
        return b;
    }
    static QRadioButton* Option(QWidget* form, int index)
    {
        return form->findChild<QRadioButton*>(QStringLiteral("Option1(%1)").arg(index));
    }
    static void Click(QWidget* form, const QString& button)
    {
        QTest::mouseClick(Button(form, button), Qt::LeftButton);
    }

    /// The four modes of a header window, as its buttons and inputs show them.
    enum class Mode { New, View, Correction, Copy };

    /// Asserts the visibility of the shared button places, the enabling of the inputs and
    /// of the four action buttons, and IsNewHeader, for a mode.
    static void ExpectMode(HeaderForm* f, Mode mode)
    {
        const bool saveShown = mode != Mode::View;
        const bool inputsOpen = mode == Mode::New || mode == Mode::Correction;
        const bool actionsEnabled = mode == Mode::View;
        EXPECT_EQ(Button(f, QStringLiteral("SaveCmd"))->isVisible(), saveShown);
        EXPECT_EQ(Button(f, QStringLiteral("UpDateCmd"))->isVisible(), !saveShown);
        EXPECT_EQ(Button(f, QStringLiteral("ExitCmd"))->isVisible(), mode != Mode::Correction);
        EXPECT_EQ(Button(f, QStringLiteral("CancelCmd"))->isVisible(), mode == Mode::Correction);
        for (const char* box : { "Text2", "Text4", "FirstNmTxt", "FlDateTxt", "StopDateTxt" })
            EXPECT_EQ(Box(f, QString::fromLatin1(box))->isEnabled(), inputsOpen) << box;
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(Option(f, i)->isEnabled(), inputsOpen) << i;
        auto* rows = f->findChild<QPushButton*>(QStringLiteral("XelInsert"));
        if (!rows)
            rows = f->findChild<QPushButton*>(QStringLiteral("XelConInsert"));
        for (QPushButton* b : { Button(f, QStringLiteral("CreateFile")),
                 Button(f, QStringLiteral("PrintSumCmd")), Button(f, QStringLiteral("PrintCmd")), rows })
            EXPECT_EQ(b->isEnabled(), actionsEnabled) << b->objectName().toStdString();
        EXPECT_EQ(f->IsNewHeader, mode == Mode::New || mode == Mode::Copy);
    }

    /// Types values into boxes, replacing what they held.
    static void Type(QWidget* form, const std::vector<std::pair<QString, QString>>& values)
    {
        for (const auto& [name, value] : values)
            Retype(Box(form, name), value);
    }

    /// Values of an ordinary head that pass every rule.
    static std::vector<std::pair<QString, QString>> ValidOrdinary()
    {
        return {
            { QStringLiteral("Text2"), QStringLiteral("012") },
            { QStringLiteral("Text3"), QStringLiteral(u" Αθήνα Κέντρο ") },
            { QStringLiteral("Text4"), QStringLiteral(u"Παπαδόπουλος Ά.Ε.") },
            { QStringLiteral("FirstNmTxt"), QStringLiteral(u"γιώργος") },
            { QStringLiteral("FatherNmTxt"), QStringLiteral(u"Νίκος") },
            { QStringLiteral("Text5"), QStringLiteral("0123456789") },
            { QStringLiteral("Text6"), QStringLiteral("123456789") },
            { QStringLiteral("Text7"), QStringLiteral(u"Πατησίων") },
            { QStringLiteral("Text8"), QStringLiteral(u"12α") },
            { QStringLiteral("Text9"), QStringLiteral("10434") },
            { QStringLiteral("Text10"), QStringLiteral(u"Αθήνα") },
            { QStringLiteral("Text14_1"), QStringLiteral("25") },
            { QStringLiteral("Text15_1"), QStringLiteral("1234,5") },
            { QStringLiteral("Text16_1"), QStringLiteral(" 300 ") },
        };
    }

    /// Values of a construction head that pass every rule.
    static std::vector<std::pair<QString, QString>> ValidConstruction()
    {
        return {
            { QStringLiteral("Text2"), QStringLiteral("045") },
            { QStringLiteral("Text3"), QStringLiteral(u"Πειραιάς") },
            { QStringLiteral("Text4"), QStringLiteral(u"Δομική Ά.Τ.Ε.") },
            { QStringLiteral("FirstNmTxt"), QStringLiteral(u"Ελένη") },
            { QStringLiteral("FatherNmTxt"), QStringLiteral("") },
            { QStringLiteral("Text5"), QStringLiteral(u"Ακτή Μιαούλη") },
            { QStringLiteral("Text6"), QStringLiteral(u"5β") },
            { QStringLiteral("Text7"), QStringLiteral("18535") },
            { QStringLiteral("Text8"), QStringLiteral(u"Πειραιάς") },
            { QStringLiteral("Text9"), QStringLiteral(u"Ανέγερση πολυκατοικίας") },
            { QStringLiteral("Text10"), QStringLiteral("") },
            { QStringLiteral("Text11"), QStringLiteral("1234567890") },
            { QStringLiteral("Text12"), QStringLiteral("987654321") },
            { QStringLiteral("Text13"), QStringLiteral(u"Ερμού") },
            { QStringLiteral("Text14"), QStringLiteral(u"ά1") },
            { QStringLiteral("Text15"), QStringLiteral("10563") },
            { QStringLiteral("Text16"), QStringLiteral(u"Αθήνα") },
            { QStringLiteral("Text18"), QStringLiteral("1500,75") },
            { QStringLiteral("Text19"), QStringLiteral("22") },
            { QStringLiteral("Text20"), QStringLiteral("400") },
        };
    }

    /// The twelve boxes of the ordinary grid, each holding 0.
    static std::vector<std::pair<QString, QString>> ZeroGrid()
    {
        std::vector<std::pair<QString, QString>> v;
        for (const char* row : { "Text14_", "Text15_", "Text16_", "Text17_" })
            for (int i = 1; i <= 3; ++i)
                v.emplace_back(QString::fromLatin1(row) + QString::number(i), QStringLiteral("0"));
        return v;
    }

    /// Every column of the head of a declaration, by name ("<none>" when there is none).
    static QVariantMap StoredHead(const QString& table, short id)
    {
        Recordset rs;
        rs.Open(QStringLiteral("SELECT * FROM ") + table + QStringLiteral(" WHERE id = ?"), *Vars::DbConn,
            { static_cast<int>(id) });
        QVariantMap row;
        if (!rs.EOF())
            for (const QString& c : rs.ColumnNames())
                row.insert(c, rs.Field(c));
        rs.Close();
        return row;
    }

    TestFolder folder;
    MsgRecorder rec;
};
