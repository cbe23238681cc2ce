#pragma once

#include "Roads.h"
#include "platform/Failure.h"

#include <QString>
#include <QStringView>

/// The names by which failure texts of the outputs name a stored value: its field as the clerk
/// sees it in its window, and the head or row it belongs to.
namespace FieldNames {

/// The field of a head column: the caption of its box up to and including its number in
/// parentheses, blanks collapsed, with the part where several boxes share one caption
/// ("ΕΠΩΝΥΜΙΑ ΕΡΓΟΔΟΤΗ (4)", "ΣΥΝΟΛΑ (17) – ΑΠΟΔΟΧΩΝ", "ΟΝΟΜΑ"). A column without a box is
/// answered as it is.
QString OfHead(Roads::Kind kind, QStringView column);
/// The same for a row column ("ΕΠΩΝΥΜΟ (21)", "ΜΙΣΘΟΛ. ΠΕΡΙΟΔΟΣ (33) – έτος").
QString OfRow(Roads::Kind kind, QStringView column);

/// A stored value as a failure text quotes it: its first 20 characters, or those before its
/// first control character, then "…" when anything is left out, so that no message outgrows
/// the screen or breaks its lines.
QString Quoted(QStringView value);

/// " των στοιχείων του εργοδότη"
QString HeadOwner();
/// " του εργαζομένου με Α.Μ. '…' και επώνυμο '…'", or " του εργαζομένου χωρίς Α.Μ. με επώνυμο
/// '…'" for an empty registry number; both values trimmed and quoted.
QString RowOwner(QStringView insuredId, QStringView surname);

/// The program's failure of a stored value that an output cannot take as it is:
/// "Η τιμή του πεδίου '" + field + "'" + owner + " " + what + ".".
Failure ValueFailure(const QString& field, const QString& owner, const QString& what);
/// What is wrong with a value: "δεν είναι έγκυρο κείμενο".
QString NotValidText();
/// "περιέχει αλλαγή γραμμής" for a carriage return or a line feed, else "περιέχει τον
/// χαρακτήρα ελέγχου U+0009".
QString HoldsControl(char32_t c);

} // namespace FieldNames
