#include "start/VarsFormats.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

// Appending an amount gives what FormatAmount answers unaligned, behind what the text held.
TEST(AppendAmount, AppendsTheUnalignedFormat)
{
    const char* const values[] = { "1234,5", "0", "", "   ", " 12,5 ", "1000000", "0,005", "0,995", "-0,001",
        "-1234,567", "999,999", "abc", " 12a ", "1.234,50", ",5", "5,", "0001" };
    for (const char* v : values) {
        const QString value = QString::fromLatin1(v);
        QString text = QStringLiteral(u"ΑΠΟΔΟΧΕΣ: ");
        Vars::AppendAmount(text, value);
        EXPECT_EQ(text, QStringLiteral(u"ΑΠΟΔΟΧΕΣ: ") + Vars::FormatAmount(value, 0, true)) << v;
    }
}
