#include "db/DataSource.h"
#include "db/DBCmdBase.h"
#include "support/TempDir.h"
#include "support/TestDatabase.h"
#include "support/TextIdScanner.h"

#include "support/QtPrinters.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

using zolva::test::ScanTextIds;

namespace {

// The language database the build installs, made in a scratch folder and
// opened (the scanner's own test does without it).
class LanguageTexts : public ::testing::Test {
protected:
    void SetUp() override
    {
        const QString file = dir.file(QStringLiteral("LANGUAGE.MDB"));
        ASSERT_TRUE(zolva::test::BuildTestDatabase(file, {zolva::test::DataScript(QStringLiteral("language/schema.sql")),
                                                          zolva::test::DataScript(QStringLiteral("language/texts.sql"))}));
        ASSERT_TRUE(OpenDataSource(file, ds, QString(), QString()));
        ASSERT_TRUE(db.Open(ds));
    }
    zolva::test::TempDir dir;
    CDataSource ds;
    CDBLanguage db;
};

} // namespace

TEST_F(LanguageTexts, ScannerFindsConstantIdsOnly)
{
    const QString source = QStringLiteral(
        "x = AppLanguage().GetText(60390, s);\n"
        "y = AppPrintLanguage().GetText( 135190 );\n"
        "return Error::byId(97120, {name});\n"
        "z = TextId(25130);\n"
        "t = LookupText(25010);\n"
        "w = AppLanguage().GetText(m_nTextId, s);  // a variable: not a constant\n"
        "v = GetText(60300 + k, s);             // an expression: not a constant\n");
    const auto uses = ScanTextIds(source, QStringLiteral("a.cpp"));
    ASSERT_EQ(uses.size(), 5u);
    EXPECT_EQ(uses[0].id, 60390);
    EXPECT_EQ(uses[1].id, 135190);
    EXPECT_EQ(uses[2].id, 97120);
    EXPECT_EQ(uses[3].id, 25130);
    EXPECT_EQ(uses[3].line, 4);
    EXPECT_EQ(uses[4].id, 25010);
}

// Every text id the program passes as a constant has an Italian and an
// English text in the language database the build installs.
TEST_F(LanguageTexts, EveryConstantIdHasItalianAndEnglishTexts)
{
    const QStringList folders{QStringLiteral("app"),      QStringLiteral("model"),   QStringLiteral("pricing"),
                              QStringLiteral("ui"),       QStringLiteral("dialogs"), QStringLiteral("sections"),
                              QStringLiteral("drawings"), QStringLiteral("reports"), QStringLiteral("exchange"),
                              QStringLiteral("autotest"), QStringLiteral("platform")};
    const auto uses = zolva::test::ScanSourceTree(QStringLiteral(ZOLVA_SOURCE_DIR), folders);
    QStringList missing;
    for (const auto &use : uses) {
        for (const char *table : {"Italiano", "English"}) {
            const bool found = db.OpenQuery(QStringLiteral("SELECT DESCR FROM %1 WHERE IDDESCR = ?").arg(QLatin1String(table)), {use.id})
                               && !db.m_cmd.IsEOF() && !db.m_cmd.GetString(1).trimmed().isEmpty();
            if (!found)
                missing << QStringLiteral("%1:%2: text %3 has no %4 text").arg(use.file).arg(use.line).arg(use.id).arg(QLatin1String(table));
        }
    }
    EXPECT_TRUE(missing.isEmpty()) << qPrintable(missing.join(QLatin1Char('\n')));
}

// The Italian texts elide their articles before a vowel ("dell'unità"): a
// preposition glued to the word it elides before ("dellunità", "sullumidità")
// is a quote the database script lost, printed as it stands.
TEST_F(LanguageTexts, ItalianElisionsKeepTheirApostrophe)
{
    ASSERT_TRUE(db.OpenQuery(QStringLiteral("SELECT IDDESCR, DESCR FROM Italiano"), {}));
    // No Italian word begins so: "dell", "nell", "sull" and "dall" run on
    // only into a, e, i, o (della, nelle, sullo, dalla).
    static const QRegularExpression glued(QStringLiteral("\\b(dell|nell|sull|dall)[uàèéìòù]\\w*"),
                                          QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
    QStringList found;
    int texts = 0;
    for (; !db.m_cmd.IsEOF(); db.m_cmd.MoveNext(), ++texts)
        if (const auto m = glued.match(db.m_cmd.GetString(2)); m.hasMatch())
            found << QStringLiteral("%1: %2").arg(db.m_cmd.GetLong(1)).arg(m.captured());
    EXPECT_GT(texts, 1000);
    EXPECT_TRUE(found.isEmpty()) << qPrintable(found.join(QLatin1Char('\n')));
}
