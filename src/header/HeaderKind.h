#pragma once

#include "Roads.h"

#include <QStringView>
#include <span>

/// How a box's value is written by the save.
enum class Stored {
    AsTyped, ///< the box's text unchanged
    Folded, ///< trimmed, accents folded, capitals
    Date, ///< the empty text, or the ten characters the date box shows
    AsSet, ///< the text the program put into a hidden or locked box
};

/// What a box is to the window.
enum class Role {
    Input, ///< typed by the user; opened and locked with the other inputs
    Date, ///< a masked date box; an input too
    TypeCode, ///< the hidden code box of the declaration type
    TypeWord, ///< the hidden word box of the declaration type
    Period, ///< a period box: filled from the shared period, never typed
    MonthLabel, ///< a month label: computed after every load, never read back
};

/// Where a box and its caption stand: line of the window, left edge, caption width and box
/// width, in pixels. A caption width of 0 means the box has no caption of its own.
struct Place
{
    int line;
    int x;
    int labelWidth;
    int boxWidth;
};

/// One box of a header window and the column that it holds.
struct HeaderField
{
    QStringView box;
    QStringView caption;
    QStringView column;
    int maxLength; ///< 0: none
    bool rightAligned;
    QStringView designText;
    int tab; ///< position in the tab order; 0: never focused by Tab
    int sel; ///< selection on focus: -1 the text's length, 0 no rule
    Stored stored;
    Role role;
    bool padThreeDigits; ///< shown as a three-digit number (PadNumber, width 3, whole)
    Place place;
};

/// A caption that belongs to no single box (section captions, grid captions, "/").
struct HeaderCaption
{
    QStringView name;
    QStringView text;
    int line;
    int x;
    int width;
    bool bold;
};

/// The check that a rule runs on its box.
enum class Check {
    Integer, ///< CheckInteger(text, name, digits, exact)
    IntegerIfFilled, ///< the same, only when the trimmed text is not empty
    Amount, ///< CheckAmount(text, name, digits)
    Required, ///< the trimmed text must not be empty; own message
    NoDigitsIfFilled, ///< CheckNoDigits(text, name), only when the trimmed text is not empty
    DateIfTyped, ///< CheckDate(shown text, name), only when a digit was typed
    StopDate, ///< the stop-of-works date against the chosen type
};

/// What a failing rule does to its box besides the focus.
enum class OnFail { Select, Focus };

struct HeaderRule
{
    QStringView box;
    Check check;
    QStringView text; ///< the field name of a shared check, or the rule's own message
    short digits;
    bool exact;
    OnFail onFail;
};

/// Everything in which the two header windows differ.
struct HeaderKind
{
    QStringView formName;
    QStringView title;
    int top, left; ///< twips
    int outerWidth, outerHeight; ///< twips
    QStringView table;
    QStringView rowsButton;
    Roads::Kind kind;
    QStringView exitCaption;
    QStringView closeTitle;
    QStringView typeLabelNames[3];
    QStringView typeLabelCaptions[3];
    bool hasTypeWord;
    /// Title of Save's result boxes; empty: the application title.
    QStringView saveTitle;
    /// Save's failure box: code and description under a heading (true), or the description
    /// alone (false).
    bool saveFailureWithCode;
    /// The normal pointer comes back before the success box (true) or after it (false).
    bool normalPointerBeforeSuccessBox;
    /// A failure while a stored value is put into its box skips that box (true), or stops
    /// the load as a failure of the read (false).
    bool skipBoxFailures;
    /// Rows and scratch table of the copy; the ordinary copy also sets empty daily wages to 0.
    QStringView rowsTable;
    QStringView scratchTable;
    bool zeroEmptyDailyWages;

    std::span<const HeaderField> fields; ///< in the column order of the table
    /// The rules of the kind, in the order in which they run between the shared ones.
    std::span<const HeaderRule> rules;
    std::span<const HeaderCaption> captions;
    int lineHeight; ///< pixels that a line of boxes takes
    int captionLineHeight; ///< pixels that a line of section captions alone takes
    int firstLineY; ///< pixels
};
