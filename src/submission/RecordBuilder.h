#pragma once

#include "platform/db/ForwardRecordset.h"
#include "submission/SubmissionKind.h"

#include <QByteArray>
#include <QString>
#include <QStringEncoder>
#include <span>
#include <vector>

/// A value that would break its record: a submission file holds only lines of fixed width in
/// Windows-1253, so such a value ends the run instead of shifting, cutting or replacing.
struct RecordFault
{
    enum class What {
        TooLong, ///< longer than its field
        LineBreak, ///< holds a carriage return or a line feed
        NotInCodePage, ///< holds a character that Windows-1253 has no byte for
    };
    What what;
    QString column;
    int width;
    QString character; ///< the character, for NotInCodePage
};

/// Builds the lines of one record layout from the current row of a record set: each field
/// made from its column as its code says, the fields one after the other, the line in
/// Windows-1253 bytes without CR LF.
class RecordBuilder
{
public:
    /// Finds the columns of the fields among the record set's columns; a missing column
    /// throws DbError 3265.
    RecordBuilder(std::span<const RecordField> fields, const ForwardRecordset& rows);

    /// The record of the current row; throws RecordFault.
    QByteArray Build(const ForwardRecordset& rows);

    /// The text of one field from a stored value (null as the empty text), before the checks.
    static QString FieldText(const RecordField& field, const QString& value);

private:
    void locateUnencodable(const ForwardRecordset& rows) const;

    std::span<const RecordField> m_fields;
    std::vector<int> m_columns; // position of each field's column; -1 for a fixed field
    QString m_line;
    QStringEncoder m_encoder;
};

/// A Windows-1253 encoder; throws Failure when the platform has none.
QStringEncoder Windows1253Encoder();
