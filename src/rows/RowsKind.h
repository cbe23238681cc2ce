#pragma once

#include "Roads.h"

#include <QStringView>
#include <span>

/// The kind of an input control of a rows window.
enum class BoxKind {
    Text, ///< a single-line text box
    Date, ///< a masked date box "##/##/####"
    Choice, ///< a combo box of two items
};

/// The two items of a choice box: the first is stored as "1", anything else as "0".
struct Choice
{
    QStringView items[2];
    bool typable; ///< the box also takes typed text (else only its items)
};

/// How a box's value is written by the insert and the update.
enum class RowStored {
    AsTyped, ///< the box's text unchanged, never null
    Folded, ///< trimmed, accents folded, in capitals
    Date, ///< the empty text when no digit was typed, else the ten characters shown
    ChoiceCode, ///< "1" when the text in capitals is the first item, else "0"
};

/// How a stored value is shown by ShowRecord.
enum class RowShown {
    Trimmed, ///< the stored text trimmed, null as the empty text
    Date, ///< the stored date when it is a full dd/mm/yyyy text, else the blank mask
    ChoiceItem, ///< the first item for a stored "1", the second for anything else
};

/// Where a box and its caption stand: line of the frame, left edge, caption width and box
/// width, in pixels. A caption width of 0 means the box has no caption of its own.
struct RowPlace
{
    int line;
    int x;
    int labelWidth;
    int boxWidth;
};

/// One input control of a rows window and the column that it fills.
struct RowField
{
    QStringView box;
    BoxKind kind;
    QStringView caption;
    QStringView column;
    int maxLength; ///< 0: none
    QStringView designText; ///< the value of a fresh window and of ClearFields
    int focusSel; ///< characters selected from the first on focus; 0: no focus handler
    RowStored stored;
    RowShown shown;
    const Choice* choice; ///< the items of a choice box, else nullptr
    RowPlace place;
};

/// A caption that belongs to no single box ("/" between two boxes of one field).
struct RowCaption
{
    QStringView name;
    QStringView text;
    int line;
    int x;
    int width;
};

/// The test that a check rule runs on its box.
enum class RowCheck {
    Integer, ///< CheckInteger(text, name, digits, exact)
    IntegerIfFilled, ///< the same, only when the trimmed text is not empty
    Amount, ///< CheckAmount(text, name, digits)
    AmountIfFilled, ///< the same, only when the trimmed text is not empty
    NoDigits, ///< CheckNoDigits(text, name)
    Required, ///< fails when the trimmed text is empty; own message
    DateRequired, ///< fails when no digit was typed; own message
    DateIfTyped, ///< CheckDate(ten characters shown, name), only when a digit was typed
    ChoiceItem, ///< fails when the text in capitals (not trimmed) is neither item; own message
    Shorter, ///< fails when the text has fewer than digits characters; own message
    NotNumeric, ///< fails when the text fails the numeric test; own message
    MonthValue, ///< fails when the text is no number or its value is not 1 to 12; own message
    PayPeriod, ///< the year box's text then this box's, outside the declaration's period
};

/// Selections of a failing rule besides a number of characters from the first.
constexpr int kSelWhole = -1; ///< the box's whole text
constexpr int kSelNone = 0; ///< only the focus

struct RowRule
{
    QStringView box;
    RowCheck check;
    QStringView text; ///< the field name of a shared check, or the rule's own message
    short digits;
    bool exact;
    int sel; ///< characters from the first, kSelWhole or kSelNone
    QStringView other = {}; ///< the second box of the pay-period rule (the year)
};

/// Everything in which the two rows windows differ.
struct RowsKind
{
    QStringView formName;
    QStringView caption;
    QStringView table;
    /// The kind's order of rows; the row number follows as the last key.
    QStringView order;
    QStringView firstBox;
    QStringView registryBox;
    Roads::Kind kind;
    /// The message when the deletion did not remove exactly one row.
    QStringView deleteRefused;
    /// The normal pointer comes back before the insert's success box (true) or after it.
    bool normalPointerBeforeInsertBox;

    std::span<const RowField> fields; ///< in tab order, the column order of the table
    std::span<const RowRule> rules; ///< in the order in which they run
    std::span<const RowCaption> captions;
    int lineHeight; ///< pixels between two lines of the frame
    /// A line whose captions take two lines of text (-1: none): it stands lower by half of
    /// tallLineExtra pixels and the lines below it by all of them, so that those captions keep
    /// clear of the lines above and below.
    int tallLine;
    int tallLineExtra;
};

/// Short names for the columns of the kinds' field and rule tables.
namespace RowsTable {
constexpr BoxKind T = BoxKind::Text;
constexpr BoxKind D = BoxKind::Date;
constexpr BoxKind C = BoxKind::Choice;
constexpr RowStored Typed = RowStored::AsTyped;
constexpr RowStored Folded = RowStored::Folded;
constexpr RowStored Dated = RowStored::Date;
constexpr RowStored Code = RowStored::ChoiceCode;
constexpr RowShown Trim = RowShown::Trimmed;
constexpr RowShown Date = RowShown::Date;
constexpr RowShown Item = RowShown::ChoiceItem;
constexpr RowCheck Int = RowCheck::Integer;
constexpr RowCheck IntIf = RowCheck::IntegerIfFilled;
constexpr RowCheck Amt = RowCheck::Amount;
constexpr RowCheck AmtIf = RowCheck::AmountIfFilled;
constexpr RowCheck Req = RowCheck::Required;
constexpr RowCheck NoDig = RowCheck::NoDigits;
constexpr int W = kSelWhole;
constexpr int N = kSelNone;
} // namespace RowsTable
