// The names by which failure texts name a stored value: the field as its window shows it, and
// the head or the row it belongs to.

#include "FieldNames.h"
#include "header/VemForm1.h"
#include "header/VemForm3.h"
#include "rows/VemForm2.h"
#include "rows/VemForm4.h"

#include <QSet>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using Roads::Kind;

namespace {

TEST(FieldNames, CaptionUpToItsNumberWithThePartOfASharedCaption)
{
    const struct
    {
        Kind kind;
        bool head;
        const char16_t* column;
        QString name;
    } cases[] = {
        { Kind::Ordinary, true, u"declaration_type", u"ΚΩΔΙΚΟΣ (1)"_s },
        { Kind::Ordinary, true, u"employer_name", u"ΕΠΩΝΥΜΙΑ ΕΡΓΟΔΟΤΗ (4)"_s },
        // Blanks collapsed.
        { Kind::Ordinary, true, u"taxation_number", u"Α.Φ.Μ. (6)"_s },
        // A unit after the number is not part of the name; one caption for two boxes.
        { Kind::Ordinary, true, u"from_month", u"ΑΠΟ ΜΗΝΑ/ΕΤΟΣ (11) – μήνας"_s },
        { Kind::Ordinary, true, u"to_year", u"ΕΩΣ ΜΗΝΑ/ΕΤΟΣ (12) – έτος"_s },
        { Kind::Ordinary, true, u"total_days2", u"ΗΜΕΡΩΝ ΑΣΦΑΛΙΣΗΣ (14) – 2ος μήνας"_s },
        { Kind::Ordinary, true, u"total_contributions3", u"ΚΑΤΑΒΛ. ΕΙΣΦΟΡΩΝ*(16) – 3ος μήνας"_s },
        { Kind::Ordinary, true, u"total_salaries", u"ΣΥΝΟΛΑ (17) – ΑΠΟΔΟΧΩΝ"_s },
        // Boxes without a number: their caption.
        { Kind::Ordinary, true, u"emp_first_name", u"ΟΝΟΜΑ"_s },
        { Kind::Ordinary, true, u"createfldate", u"ΗΜ/ΝΙΑ ΥΠΟΒΟΛΗΣ ΔΗΛΩΣΗΣ"_s },
        { Kind::Construction, true, u"con_descr", u"ΕΙΔΟΣ ΕΡΓΟΥ(9)"_s },
        { Kind::Construction, true, u"amoe", u"Α.Μ.Ο.Ε (11)"_s },
        { Kind::Construction, true, u"from_year", u"ΜΗΝΑΣ/ΕΤΟΣ (17) – έτος"_s },
        { Kind::Construction, true, u"sum_contr", u"ΕΙΣΦΟΡΩΝ (20)"_s },
        { Kind::Ordinary, false, u"kad", u"ΑΡ.ΠΑΡΑΡΤ. / Κ.Α.Δ (18) – Κ.Α.Δ"_s },
        { Kind::Ordinary, false, u"surname", u"ΕΠΩΝΥΜΟ (21)"_s },
        { Kind::Ordinary, false, u"birth_date", u"ΗΜ/ΝΙΑ ΓΕΝΝΗΣΗΣ (25)"_s },
        { Kind::Ordinary, false, u"full_day", u"ΠΛΗΡΕΣ ΩΡΑΡΙΟ (27)"_s },
        { Kind::Ordinary, false, u"sal_year", u"ΜΙΣΘΟΛ. ΠΕΡΙΟΔΟΣ (33) – έτος"_s },
        // Parentheses without a number stay in the name.
        { Kind::Ordinary, false, u"subsidy_amount", u"ΕΠΙΔΟΤ. ΑΣΦΑΛ.(ΠΟΣΟ)* (43)"_s },
        { Kind::Construction, false, u"surname", u"ΕΠΩΝΥΜΟ (24)"_s },
        { Kind::Construction, false, u"married_status", u"ΑΓΓΑΜΟΣ/ΕΓΓΑΜΟΣ (30)"_s },
        { Kind::Construction, false, u"phase_code", u"ΚΑΤΑΣΚ. ΦΑΣΗ ή ΕΡΓΑ ΔΗΜΟΣΙΟΥ (42)"_s },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.column).toStdString());
        EXPECT_EQ(
            c.head ? FieldNames::OfHead(c.kind, c.column) : FieldNames::OfRow(c.kind, c.column), c.name);
    }
}

// Every box of every window has a name of its own: a caption shared by several boxes always
// gets its part.
template <class Field> void ExpectDistinctNames(std::span<const Field> fields, auto nameOf)
{
    QSet<QString> names;
    for (const Field& f : fields) {
        const QString name = nameOf(f.column);
        SCOPED_TRACE(f.box.toString().toStdString());
        EXPECT_FALSE(name.isEmpty());
        EXPECT_FALSE(names.contains(name)) << name.toStdString();
        names.insert(name);
    }
}

TEST(FieldNames, EveryBoxHasANameOfItsOwn)
{
    for (const Kind kind : { Kind::Ordinary, Kind::Construction }) {
        const HeaderKind& head = kind == Kind::Ordinary ? OrdinaryHeaderKind() : ConstructionHeaderKind();
        const RowsKind& rows = kind == Kind::Ordinary ? OrdinaryRowsKind() : ConstructionRowsKind();
        ExpectDistinctNames(head.fields, [kind](QStringView c) { return FieldNames::OfHead(kind, c); });
        ExpectDistinctNames(rows.fields, [kind](QStringView c) { return FieldNames::OfRow(kind, c); });
    }
}

TEST(FieldNames, QuotedValuesAreCutToTwentyCharactersOrAtAControlCharacter)
{
    const QString emoji = u"🙂"_s;
    const struct
    {
        QString value;
        QString quoted;
    } cases[] = {
        { u""_s, u""_s },
        { QString(20, u'Σ'), QString(20, u'Σ') },
        { QString(21, u'Σ'), QString(20, u'Σ') + u"…"_s },
        { QString(100000, u'Σ'), QString(20, u'Σ') + u"…"_s },
        // A character outside the basic plane counts once and is never split.
        { QString(19, u'Σ') + emoji + u"Α"_s, QString(19, u'Σ') + emoji + u"…"_s },
        { QString(19, u'Σ') + emoji, QString(19, u'Σ') + emoji },
        { emoji.repeated(21), emoji.repeated(20) + u"…"_s },
        // A control character ends the quote.
        { u"ΚΩΣΤΑ\tΚΗΣ"_s, u"ΚΩΣΤΑ…"_s },
        { u"ΜΑΡΙΑ\r\nΕΛΕΝΗ"_s, u"ΜΑΡΙΑ…"_s },
        { u"\u0000Α"_s, u"…"_s },
        { u"ΑΒ\u0085"_s, u"ΑΒ…"_s },
    };
    for (const auto& c : cases)
        EXPECT_EQ(FieldNames::Quoted(c.value), c.quoted) << c.value.size();
}

TEST(FieldNames, OwnersOfAValue)
{
    EXPECT_EQ(FieldNames::HeadOwner(), u" των στοιχείων του εργοδότη"_s);
    EXPECT_EQ(FieldNames::RowOwner(u" 100000001 ", u"ΔΗΜΗΤΡΙΟΥ "),
        u" του εργαζομένου με Α.Μ. '100000001' και επώνυμο 'ΔΗΜΗΤΡΙΟΥ'"_s);
    EXPECT_EQ(
        FieldNames::RowOwner(u"  ", u"ΔΗΜΗΤΡΙΟΥ"), u" του εργαζομένου χωρίς Α.Μ. με επώνυμο 'ΔΗΜΗΤΡΙΟΥ'"_s);
    EXPECT_EQ(FieldNames::RowOwner(u"1", QString(50, u'Σ')),
        u" του εργαζομένου με Α.Μ. '1' και επώνυμο '"_s + QString(20, u'Σ') + u"…'"_s);
    // A value with a place marker of its own stays as it is.
    EXPECT_EQ(FieldNames::RowOwner(u"%2", u"%1"), u" του εργαζομένου με Α.Μ. '%2' και επώνυμο '%1'"_s);
}

} // namespace
