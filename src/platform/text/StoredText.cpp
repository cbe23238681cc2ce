#include "platform/text/StoredText.h"

#include <QStringDecoder>

namespace StoredText {

bool Decode(QByteArrayView utf8, QString& text)
{
    // Stateless: an incomplete sequence at the end is an error, not state kept for more bytes.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    text = decoder.decode(utf8);
    return !decoder.hasError();
}

qsizetype FirstControl(QStringView text)
{
    for (qsizetype at = 0; at < text.size(); ++at) {
        if (IsControl(text[at].unicode()))
            return at;
    }
    return -1;
}

QString CodePoint(char32_t c)
{
    return QStringLiteral("U+")
        + QString::number(static_cast<uint>(c), 16).toUpper().rightJustified(4, QLatin1Char('0'));
}

} // namespace StoredText
