/*
 * Feeds option text to the loader and reads it back through GetOptionValue and GetOptionString.
 * The section header above a line decides whether its value lands in the text map, in the number
 * map or in neither. Both maps are global and outlive a load, so the fixture empties them before
 * each test. The rest covers how the encoding of the bytes is told, what loading a file clears,
 * and how SplitToken moves its position through a string.
 */
#include "platform/Options.h"
#include "support/TempDir.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

class OptionMaps : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Without this a key left by an earlier test could answer for one that the current load
        // failed to store.
        g_mapOptionValues.clear();
        g_mapOptionTexts.clear();
    }
};

// Writes the low byte of each code unit first and adds no byte order mark, so the loader has to
// recognise the encoding from the content alone.
QByteArray utf16le(const QString &s)
{
    QByteArray out;
    for (QChar c : s) {
        out += char(c.unicode() & 0xFF);
        out += char(c.unicode() >> 8);
    }
    return out;
}

} // namespace

TEST_F(OptionMaps, SectionsDecideTheMap)
{
    LoadOptionsData("lonely=5\r\n"
                    "[KEY]\r\nBRAND_TYPE = 1 \r\nBRAND_REG=a=b\r\nNOEQUALS\r\n"
                    "[ KEY ]\r\nSPACED=12\r\n"
                    "[OPTIONS\r\nMOLT=7x\r\nLETTERS=abc\r\nFRAC=2.9\r\nBIG=99999999999\r\nNEG=-42\r\n"
                    "[PRINTOFFER]\r\nSKIPPED=1\r\n"
                    "[CLOUD]\r\nACCOUNT= zolva \r\n"
                    "[WS_RUVUZAD]\r\nURL=http://x\r\n"
                    "[OPTIONS]\r\nMOLT=8\r\n");
    // Lines before any header belong to the nameless (numeric) section.
    EXPECT_EQ(GetOptionValue(QStringLiteral("lonely")), 5);
    // A blank before "=" stays in the key.
    EXPECT_EQ(GetOptionString(QStringLiteral("BRAND_TYPE")), QString());
    EXPECT_EQ(GetOptionString(QStringLiteral("BRAND_TYPE ")), QStringLiteral("1"));
    EXPECT_EQ(GetOptionString(QStringLiteral("BRAND_REG")), QStringLiteral("a=b"));
    EXPECT_TRUE(g_mapOptionTexts.contains(QStringLiteral("NOEQUALS")));
    // "[ KEY ]" is another section than "KEY": numbers.
    EXPECT_EQ(GetOptionValue(QStringLiteral("SPACED")), 12);
    EXPECT_EQ(GetOptionString(QStringLiteral("SPACED")), QString());
    // A header without "]" still names its section; the later line wins.
    EXPECT_EQ(GetOptionValue(QStringLiteral("MOLT")), 8);
    EXPECT_EQ(GetOptionValue(QStringLiteral("LETTERS")), 0);
    // Numbers are read as far as they make sense: 2.9 loses its fraction, "abc" above gives 0, and
    // 99999999999 below stops at the largest 32-bit signed integer instead of wrapping.
    EXPECT_EQ(GetOptionValue(QStringLiteral("FRAC")), 2);
    EXPECT_EQ(GetOptionValue(QStringLiteral("BIG")), 2147483647);
    EXPECT_EQ(GetOptionValue(QStringLiteral("NEG")), -42);
    // A key from [PRINTOFFER] looks exactly like one that was never written: -1 as a number, as
    // for ABSENT below, and an empty text.
    EXPECT_EQ(GetOptionValue(QStringLiteral("SKIPPED")), -1.0);
    EXPECT_EQ(GetOptionString(QStringLiteral("SKIPPED")), QString());
    EXPECT_EQ(GetOptionString(QStringLiteral("ACCOUNT")), QStringLiteral("zolva"));
    EXPECT_EQ(GetOptionString(QStringLiteral("URL")), QStringLiteral("http://x"));
    EXPECT_EQ(GetOptionValue(QStringLiteral("ABSENT")), -1.0);
}

TEST_F(OptionMaps, SingleByteFilesAreWindows1252)
{
    // Byte 0x80 is the euro sign in Windows-1252 but a control character in Latin-1, so it tells
    // the two apart. Each hex escape ends where it should because a blank and "u" are not hex
    // digits.
    LoadOptionsData("[KEY]\nBRAND_NAMEF=Societ\xe0 \x80uro\n");
    EXPECT_EQ(GetOptionString(QStringLiteral("BRAND_NAMEF")), QString::fromUtf8("Società €uro"));
}

TEST_F(OptionMaps, Utf16FilesWithoutByteOrderMark)
{
    LoadOptionsData(utf16le(QString::fromUtf8("[KEY]\r\nBRAND_NAMEF=Città €\r\n[OPTIONS]\r\nN=3\r\n")));
    EXPECT_EQ(GetOptionString(QStringLiteral("BRAND_NAMEF")), QString::fromUtf8("Città €"));
    EXPECT_EQ(GetOptionValue(QStringLiteral("N")), 3);
}

TEST_F(OptionMaps, ALoneBracketFirstLineIsTakenForUtf16)
{
    // The reader's own rule: a single-byte file starting with a line "[" is misread.
    LoadOptionsData("[\r\n[KEY]\r\nBRAND_TYPE=1\r\n");
    EXPECT_EQ(GetOptionString(QStringLiteral("BRAND_TYPE")), QString());
}

TEST_F(OptionMaps, FileLoadingEmptiesTheTextsButKeepsTheNumbers)
{
    zolva::test::TempDir dir;
    SetOptionValue(QStringLiteral("BRAND"), 4);
    g_mapOptionTexts.insert(QStringLiteral("OLD"), QStringLiteral("x"));
    // The failed load still empties the text map, so OLD is gone although nothing replaced it.
    EXPECT_FALSE(LoadOptionsFile(dir.file(QStringLiteral("missing.cfg"))));
    EXPECT_TRUE(g_mapOptionTexts.isEmpty());
    QFile f(dir.file(QStringLiteral("a.cfg")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[KEY]\nK=v\n");
    f.close();
    EXPECT_TRUE(LoadOptionsFile(f.fileName()));
    EXPECT_EQ(GetOptionString(QStringLiteral("K")), QStringLiteral("v"));
    // BRAND was set before both loads and survives them, since only the texts are cleared.
    EXPECT_EQ(GetOptionValue(QStringLiteral("BRAND")), 4);
    EXPECT_FALSE(LoadOptionsFile(dir.path())); // a folder is no file
}

TEST(SplitToken, WalksTokensAndEnds)
{
    const QString src = QStringLiteral("a;bb;c");
    int pos = 0;
    EXPECT_EQ(SplitToken(src, pos, QStringLiteral(";")), QStringLiteral("a"));
    // The position moves to just behind the separator: "a" ends at 1, so the next token starts at
    // 2, and "bb" ends at 4, which gives 5.
    EXPECT_EQ(pos, 2);
    EXPECT_EQ(SplitToken(src, pos, QStringLiteral(";")), QStringLiteral("bb"));
    EXPECT_EQ(pos, 5);
    EXPECT_EQ(SplitToken(src, pos, QStringLiteral(";")), QStringLiteral("c"));
    EXPECT_EQ(pos, 8); // length + 2 from a later position
    // Once the position lies beyond the string, the call returns an empty string and leaves the
    // position alone, so further calls do no harm.
    EXPECT_EQ(SplitToken(src, pos, QStringLiteral(";")), QString());
    EXPECT_EQ(pos, 8);
    pos = 0;
    EXPECT_EQ(SplitToken(QStringLiteral("whole"), pos, QStringLiteral(";")), QStringLiteral("whole"));
    EXPECT_EQ(pos, 6); // length + 1 from position 0
    EXPECT_EQ(CharToString(QLatin1Char('x')), QStringLiteral("x"));
}
