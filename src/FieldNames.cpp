/*
 * Finds the words that name a stored value in a failure text and joins them into the failure.
 * OfHead and OfRow choose the field table and the shared captions for the kind of declaration, and
 * nameOf searches both. Quoted shortens the values that RowOwner puts in, and the owner and fault
 * texts are shaped to fit the parameters of ValueFailure. No state is kept between calls.
 */
#include "FieldNames.h"

#include "header/VemForm1.h"
#include "header/VemForm3.h"
#include "platform/text/StoredText.h"
#include "rows/VemForm2.h"
#include "rows/VemForm4.h"
#include "start/VarsFormats.h"

#include <span>

namespace {

// The boxes that share their caption with others, and the part of the caption each stands
// for: the line or the column of the box in its window.
struct SharedCaptionPart
{
    QStringView box;
    QStringView part;
};

// clang-format off
constexpr SharedCaptionPart kOrdinaryHeadParts[] = {
    { u"Text11_1", u"μήνας" },             { u"Text11_2", u"έτος" },
    { u"Text12_1", u"μήνας" },             { u"Text12_2", u"έτος" },
    { u"Text13_1", u"1ος μήνας" },         { u"Text13_2", u"2ος μήνας" },         { u"Text13_3", u"3ος μήνας" },
    { u"Text14_1", u"1ος μήνας" },         { u"Text14_2", u"2ος μήνας" },         { u"Text14_3", u"3ος μήνας" },
    { u"Text15_1", u"1ος μήνας" },         { u"Text15_2", u"2ος μήνας" },         { u"Text15_3", u"3ος μήνας" },
    { u"Text16_1", u"1ος μήνας" },         { u"Text16_2", u"2ος μήνας" },         { u"Text16_3", u"3ος μήνας" },
    { u"Text17_1", u"ΗΜΕΡΩΝ ΑΣΦΑΛΙΣΗΣ" },  { u"Text17_2", u"ΑΠΟΔΟΧΩΝ" },          { u"Text17_3", u"ΚΑΤΑΒΛ. ΕΙΣΦΟΡΩΝ" },
};
// Kept apart from the ordinary table because box names repeat between the windows: Text17_1 stands
// for insurance days there and for a month here.
constexpr SharedCaptionPart kConstructionHeadParts[] = {
    { u"Text17_1", u"μήνας" },             { u"Text17_2", u"έτος" },
};
constexpr SharedCaptionPart kOrdinaryRowParts[] = {
    { u"Text18_1", u"ΑΡ.ΠΑΡΑΡΤ." },        { u"Text18_2", u"Κ.Α.Δ" },
    { u"Text33_1", u"μήνας" },             { u"Text33_2", u"έτος" },
};
// clang-format on

// The caption up to and including its first number in parentheses, blanks collapsed.
QString nameOfCaption(QStringView caption)
{
    QStringView kept = caption;
    // Goes on to the next parenthesis when one holds no plain number, so "ΠΟΣΟ (ΕΥΡΩ) (5) x" is
    // cut to "ΠΟΣΟ (ΕΥΡΩ) (5)". Without a numbered pair the whole caption stays.
    for (qsizetype open = caption.indexOf(u'('); open >= 0; open = caption.indexOf(u'(', open + 1)) {
        qsizetype at = open + 1;
        while (at < caption.size() && caption[at].isDigit())
            ++at;
        // The first test refuses "()"; the second refuses an unclosed "(4" and keeps the index in
        // range.
        if (at > open + 1 && at < caption.size() && caption[at] == u')') {
            kept = caption.first(at + 1);
            break;
        }
    }
    return kept.toString().simplified();
}

template <class Field>
QString nameOf(std::span<const Field> fields, std::span<const SharedCaptionPart> parts, QStringView column)
{
    for (const Field& f : fields) {
        if (f.column != column)
            continue;
        QString name = nameOfCaption(f.caption);
        for (const SharedCaptionPart& p : parts) {
            if (p.box == f.box)
                name += QStringLiteral(u" – ") + p.part.toString();
        }
        return name;
    }
    return column.toString();
}

} // namespace

namespace FieldNames {

QString OfHead(Roads::Kind kind, QStringView column)
{
    if (kind == Roads::Kind::Ordinary)
        return nameOf(OrdinaryHeaderKind().fields, std::span(kOrdinaryHeadParts), column);
    return nameOf(ConstructionHeaderKind().fields, std::span(kConstructionHeadParts), column);
}

QString OfRow(Roads::Kind kind, QStringView column)
{
    if (kind == Roads::Kind::Ordinary)
        return nameOf(OrdinaryRowsKind().fields, std::span(kOrdinaryRowParts), column);
    return nameOf(ConstructionRowsKind().fields, std::span<const SharedCaptionPart>(), column);
}

QString Quoted(QStringView value)
{
    constexpr int kMostCharacters = 20;
    qsizetype at = 0;
    for (int characters = 0; at < value.size() && characters < kMostCharacters; ++characters) {
        // A control character would break the message's lines or hide in it.
        if (StoredText::IsControl(value[at].unicode()))
            break;
        // A surrogate pair moves two units but counts as one character, so the cut cannot fall
        // between its halves, and 20 such characters (40 units) still fit.
        at += value[at].isHighSurrogate() && at + 1 < value.size() && value[at + 1].isLowSurrogate() ? 2 : 1;
    }
    // A value of exactly 20 characters ends here uncut; one of 21 gets its first 20 and the
    // ellipsis.
    if (at >= value.size())
        return value.toString();
    return value.first(at).toString() + QStringLiteral(u"…");
}

QString HeadOwner()
{
    return QStringLiteral(u" των στοιχείων του εργοδότη");
}

QString RowOwner(QStringView insuredId, QStringView surname)
{
    // Trimmed before quoting, so leading blanks do not use up the 20 characters and an id of
    // blanks alone counts as empty.
    const QString id = Quoted(Vars::TrimBlanks(insuredId.toString()));
    const QString name = Quoted(Vars::TrimBlanks(surname.toString()));
    if (id.isEmpty())
        return QStringLiteral(u" του εργαζομένου χωρίς Α.Μ. με επώνυμο '%1'").arg(name);
    // Both values go in by one arg call: a "%2" inside the id is then not taken for a place to
    // fill.
    return QStringLiteral(u" του εργαζομένου με Α.Μ. '%1' και επώνυμο '%2'").arg(id, name);
}

Failure ValueFailure(const QString& field, const QString& owner, const QString& what)
{
    return Failure(FailureSource::Program, 0,
        QStringLiteral(u"Η τιμή του πεδίου '") + field + QLatin1Char('\'') + owner + QLatin1Char(' ') + what
            + QLatin1Char('.'));
}

QString NotValidText()
{
    return QStringLiteral(u"δεν είναι έγκυρο κείμενο");
}

QString HoldsControl(char32_t c)
{
    if (c == u'\r' || c == u'\n')
        return QStringLiteral(u"περιέχει αλλαγή γραμμής");
    return QStringLiteral(u"περιέχει τον χαρακτήρα ελέγχου ") + StoredText::CodePoint(c);
}

} // namespace FieldNames
