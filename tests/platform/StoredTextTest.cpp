// Stored texts as the outputs take them: strictly decoded, control characters found.

#include "platform/text/StoredText.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The cases cover whole characters, input cut off inside a character, and byte patterns that
// strict UTF-8 forbids. NUL is listed as valid, so a decoder that stops at a zero byte would fail
// here.
TEST(StoredText, DecodesOnlyValidUtf8)
{
    const struct
    {
        const char* what;
        QByteArray bytes;
        bool valid;
        QString text;
    } cases[] = {
        { "empty", QByteArray(), true, u""_s },
        { "Greek", QByteArray::fromHex("cea0cea1"), true, u"ΠΡ"_s },
        { "NUL is a character", QByteArray("A\0B", 3), true, u"A\u0000B"_s },
        { "outside the basic plane", QByteArray::fromHex("f09f9982"), true, u"🙂"_s },
        { "incomplete tail", QByteArray::fromHex("cea0cea1ce"), false, {} },
        { "incomplete four-byte tail", QByteArray::fromHex("41f09f99"), false, {} },
        { "lone continuation byte", QByteArray::fromHex("4180"), false, {} },
        { "overlong form", QByteArray::fromHex("c0af"), false, {} },
        { "encoded surrogate", QByteArray::fromHex("eda080"), false, {} },
        { "beyond U+10FFFF", QByteArray::fromHex("f4908080"), false, {} },
        { "Latin-1 byte", QByteArray::fromHex("fc"), false, {} },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QString text;
        EXPECT_EQ(StoredText::Decode(c.bytes, text), c.valid);
        // The text is compared for valid input only; what Decode leaves in it after a failure is
        // not fixed here.
        if (c.valid) {
            EXPECT_EQ(text, c.text);
        }
    }
    // One decoding leaves nothing behind for the next.
    QString text;
    // The bytes ce and a0 together form Π. If the decoder kept the unfinished ce from the first
    // call, the lone a0 in the second would complete it and pass.
    EXPECT_FALSE(StoredText::Decode(QByteArray::fromHex("ce"), text));
    EXPECT_FALSE(StoredText::Decode(QByteArray::fromHex("a0"), text));
    EXPECT_TRUE(StoredText::Decode(QByteArray::fromHex("cea0"), text));
    EXPECT_EQ(text, u"Π"_s);
}

TEST(StoredText, ControlCharacters)
{
    // The range takes in both edges of the upper block: 0x9F is still a control character, 0xA0 no
    // longer.
    for (char32_t c = 0; c < 0x100; ++c)
        EXPECT_EQ(StoredText::IsControl(c), c < 0x20 || (c >= 0x7F && c <= 0x9F)) << static_cast<uint>(c);
    EXPECT_FALSE(StoredText::IsControl(0x2028));
    EXPECT_EQ(StoredText::FirstControl(u"ΑΒΓ"), -1);
    // The tab at index 2 is reported, not the later carriage return.
    EXPECT_EQ(StoredText::FirstControl(u"ΑΒ\tΓ\r"), 2);
    EXPECT_EQ(StoredText::FirstControl(u"Α\u0085"), 1);
    // Hexadecimal digits are upper case and padded to at least four; 0x1F642 keeps its five.
    EXPECT_EQ(StoredText::CodePoint(9), u"U+0009"_s);
    EXPECT_EQ(StoredText::CodePoint(0xAA), u"U+00AA"_s);
    EXPECT_EQ(StoredText::CodePoint(0x1F642), u"U+1F642"_s);
}

} // namespace
