#include "pricing/TableQuery.h"

#include "PricingCatalogue.h"
#include "platform/Messages.h"
#include "support/TestDatabase.h"

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

using zolva::pricing::BuildPriceSezioneStatement;
using zolva::pricing::BuildPrTableStatement;
using zolva::pricing::ParseTableCondition;
using zolva::pricing::QueryCacheOf;
using zolva::pricing::QueryOutcome;
using zolva::pricing::RunCachedQuery;
using zolva::pricing::TableStatement;

namespace {

const QStringList kColumns{QStringLiteral("IDMACCHINA"), QStringLiteral("CLASSE"), QStringLiteral("LATO"),
                           QStringLiteral("PREZZO"), QStringLiteral("CODICE")};

struct Accepted {
    const char *condition;
    const char *sql;
    QVariantList params;
};

} // namespace

TEST(TableCondition, TheAcceptedGrammarBecomesSqlWithBoundValues)
{
    const Accepted cases[] = {
        {"CLASSE = 2", "[CLASSE] = ?", {2}},
        {"classe=2 and lato='MAN'", "[CLASSE] = ? AND [LATO] = ?", {2, QStringLiteral("MAN")}},
        {"[Lato] != 'O''Brien'", "[LATO] <> ?", {QStringLiteral("O'Brien")}},
        {"NOT (CLASSE > 1 OR PREZZO <= -1.5)", "NOT ([CLASSE] > ? OR [PREZZO] <= ?)", {1, -1.5}},
        {"CLASSE>=1e1 AND CLASSE<+20", "[CLASSE] >= ? AND [CLASSE] < ?", {10.0, 20}},
        // AND binds closer than OR, as in SQL; the brackets are written out as read.
        {"LATO = 'A' OR LATO = 'B' AND CLASSE <> 3", "[LATO] = ? OR [LATO] = ? AND [CLASSE] <> ?",
         {QStringLiteral("A"), QStringLiteral("B"), 3}},
        // A text that looks like SQL is only a value.
        {"CODICE = 'x'' OR ''1''=''1'", "[CODICE] = ?", {QStringLiteral("x' OR '1'='1")}},
    };
    for (const Accepted &c : cases) {
        SCOPED_TRACE(c.condition);
        const auto parsed = ParseTableCondition(QString::fromUtf8(c.condition), kColumns, false);
        ASSERT_TRUE(parsed.ok()) << qPrintable(parsed.error().message());
        EXPECT_EQ(parsed->sql, QString::fromUtf8(c.sql));
        EXPECT_EQ(parsed->params, c.params);
    }
}

TEST(TableCondition, EverythingOutsideTheGrammarIsRefusedWithItsPlace)
{
    struct Refused {
        const char *condition;
        const char *message;
    } cases[] = {
        {"", "the condition is empty at character 1"},
        {"NOSUCH = 1", "no column \"NOSUCH\" at character 1"},
        {"CLASSE = 2 OR 1=1", "unexpected \"1\" at character 15"},
        {"CLASSE = 1 UNION SELECT * FROM PREZZI", "unexpected \"UNION\" at character 12"},
        {"CLASSE = 1 -- comment", "unexpected \"-\" at character 12"},
        {"CLASSE = (SELECT 1)", "a number or a quoted text expected at character 10"},
        {"CLASSE = CODICE", "a number or a quoted text expected at character 10"},
        {"CLASSE IN (1, 2)", "comparison expected after \"CLASSE\" at character 8"},
        {"LATO LIKE 'M%'", "comparison expected after \"LATO\" at character 6"},
        {"LATO = 'MAN", "a number or a quoted text expected at character 8"},
        {"(CLASSE = 1", "\")\" expected at character 12"},
        {"CLASSE = 12AB", "a number or a quoted text expected at character 10"},
        {"AND CLASSE = 1", "unexpected \"AND\" at character 1"},
        {"CLASSE = 1 AND", "the condition ends too early at character 15"},
        {"WHERE CLASSE = 1", "unexpected \"WHERE\" at character 1"},
    };
    for (const Refused &c : cases) {
        SCOPED_TRACE(c.condition);
        const auto parsed = ParseTableCondition(QString::fromUtf8(c.condition), kColumns, false);
        ASSERT_FALSE(parsed.ok()) << qPrintable(parsed->sql);
        EXPECT_EQ(parsed.error().message(), QString::fromUtf8(c.message));
    }
}

TEST(TableCondition, ALeadingAndOnlyWhereTheCallerAllowsIt)
{
    auto rest = ParseTableCondition(QStringLiteral("  and LATO = 'RIP'"), kColumns, true);
    ASSERT_TRUE(rest.ok());
    EXPECT_EQ(rest->sql, QStringLiteral("AND [LATO] = ?"));
    rest = ParseTableCondition(QString(), kColumns, true);
    ASSERT_TRUE(rest.ok());
    EXPECT_TRUE(rest->sql.isEmpty());
    EXPECT_FALSE(ParseTableCondition(QStringLiteral("LATO = 'RIP'"), kColumns, true).ok());
}

TEST(TableCondition, NestingAndLengthAreBounded)
{
    const QString deep = QString(100, QLatin1Char('(')) + QStringLiteral("CLASSE = 1") + QString(100, QLatin1Char(')'));
    const auto nested = ParseTableCondition(deep, kColumns, false);
    ASSERT_FALSE(nested.ok());
    EXPECT_TRUE(nested.error().message().startsWith(QLatin1String("the condition is nested too deeply")));
    const QString fine = QString(30, QLatin1Char('(')) + QStringLiteral("CLASSE = 1") + QString(30, QLatin1Char(')'));
    EXPECT_TRUE(ParseTableCondition(fine, kColumns, false).ok());

    QString longText = QStringLiteral("CLASSE = 1");
    while (longText.size() <= zolva::pricing::kMaxConditionLength)
        longText += QStringLiteral(" OR CLASSE = 1");
    EXPECT_FALSE(ParseTableCondition(longText, kColumns, false).ok());
}

TEST(TableStatements, TablesAndColumnsAreTheDatabasesOwn)
{
    zolva::test::PricingCatalogue c;
    ASSERT_TRUE(c.open());
    CDBCmdBase &s = c.db.m_dbPrezzi;

    auto pr = BuildPrTableStatement(s, QStringLiteral("prezzi serrande"), QStringLiteral("IDMACCHINA = 102 AND classe = 3"));
    ASSERT_TRUE(pr.ok()) << qPrintable(pr.error().message());
    EXPECT_EQ(pr->sql, QStringLiteral("SELECT * FROM [PREZZI SERRANDE] WHERE [IDMACCHINA] = ? AND [CLASSE] = ?"));
    EXPECT_EQ(pr->params, (QVariantList{102, 3}));

    EXPECT_EQ(BuildPrTableStatement(s, QStringLiteral("LISTINO"), QStringLiteral("A = 1")).error().message(),
              QStringLiteral("no table \"LISTINO\" in the prices database"));
    // Blanks belong to the name, as the formula holds it.
    EXPECT_FALSE(BuildPrTableStatement(s, QStringLiteral(" PREZZI SERRANDE"), QStringLiteral("CLASSE = 1")).ok());
    EXPECT_FALSE(BuildPrTableStatement(s, QStringLiteral("PREZZI SERRANDE] WHERE 1=1 --"), QStringLiteral("CLASSE = 1")).ok());
    EXPECT_FALSE(BuildPrTableStatement(s, QStringLiteral("PREZZI SERRANDE"), QStringLiteral("PESO = 1")).ok());

    // PRICESEZIONE: the machine test first, the condition after it ...
    auto ps = BuildPriceSezioneStatement(s, QStringLiteral("PREZZI SERRANDE"), QStringLiteral(" AND LATO = 'RIP'"), 104);
    ASSERT_TRUE(ps.ok()) << qPrintable(ps.error().message());
    EXPECT_EQ(ps->sql, QStringLiteral("SELECT * FROM [PREZZI SERRANDE] WHERE [IDMACCHINA] = ? AND [LATO] = ?"));
    EXPECT_EQ(ps->params, (QVariantList{104, QStringLiteral("RIP")}));
    ps = BuildPriceSezioneStatement(s, QStringLiteral("PREZZI SERRANDE"), QString(), 104);
    ASSERT_TRUE(ps.ok());
    EXPECT_EQ(ps->sql, QStringLiteral("SELECT * FROM [PREZZI SERRANDE] WHERE [IDMACCHINA] = ?"));
    // ... or, with WHERE, the condition alone: the machine id is not added.
    ps = BuildPriceSezioneStatement(s, QStringLiteral("PREZZI SERRANDE"), QStringLiteral("WHERE IDMACCHINA = 101"), 104);
    ASSERT_TRUE(ps.ok());
    EXPECT_EQ(ps->sql, QStringLiteral("SELECT * FROM [PREZZI SERRANDE] WHERE [IDMACCHINA] = ?"));
    EXPECT_EQ(ps->params, (QVariantList{101}));
    EXPECT_FALSE(BuildPriceSezioneStatement(s, QStringLiteral("PREZZI SERRANDE"), QStringLiteral("AND LATO = 'WHERE'"), 1).ok());
    EXPECT_FALSE(BuildPriceSezioneStatement(s, QStringLiteral("PREZZI SERRANDE"), QStringLiteral("OR 1 = 1"), 1).ok());
    EXPECT_FALSE(BuildPriceSezioneStatement(s, QStringLiteral("VERSIONE"), QString(), 1).ok()); // no IDMACCHINA
}

TEST(TableStatements, OneQueryServesUntilStatementValuesOrDatabaseChange)
{
    zolva::test::PricingCatalogue c;
    ASSERT_TRUE(c.open(QString(), QString(),
                       QStringLiteral("UPDATE [PREZZI SERRANDE] SET PREZZO = PREZZO + 10000, CODICE = CODICE || '/2'")));
    zolva::platform::MessageRecorder boxes;
    CFormulaEvaluator e;
    const auto statement = [&](int machine) {
        return *BuildPrTableStatement(c.db.m_dbPrezzi, QStringLiteral("PREZZI SERRANDE"),
                                      QStringLiteral("IDMACCHINA = %1 AND CLASSE = 2 AND LATO = 'MAN'").arg(machine));
    };
    ASSERT_EQ(RunCachedQuery(e, statement(101), true), QueryOutcome::Row);
    EXPECT_DOUBLE_EQ(QueryCacheOf(e).CurrencyColumn(4), 180.0);
    EXPECT_EQ(QueryCacheOf(e).TextColumn(5), QStringLiteral("SER101-2M"));
    EXPECT_EQ(e.m_strLastQuery, statement(101).sql);

    // The database changes behind the cache: the same statement reads the kept row.
    ASSERT_TRUE(zolva::test::ExecOnDatabase(c.dir.file(QStringLiteral("PREZZI.MDB")),
                                            QStringLiteral("UPDATE [PREZZI SERRANDE] SET PREZZO = 0")));
    ASSERT_EQ(RunCachedQuery(e, statement(101), true), QueryOutcome::Row);
    EXPECT_DOUBLE_EQ(QueryCacheOf(e).CurrencyColumn(4), 180.0);
    // Another bound value runs again.
    ASSERT_EQ(RunCachedQuery(e, statement(102), true), QueryOutcome::Row);
    EXPECT_DOUBLE_EQ(QueryCacheOf(e).CurrencyColumn(4), 0.0);
    // The same statement on the other price list is another query.
    c.secondPriceList = true;
    ASSERT_EQ(RunCachedQuery(e, statement(102), true), QueryOutcome::Row);
    EXPECT_DOUBLE_EQ(QueryCacheOf(e).CurrencyColumn(4), 221.0);
    EXPECT_EQ(QueryCacheOf(e).TextColumn(5), QStringLiteral("SER102-2M/2"));

    // No row: the cache keeps what it held.
    ASSERT_EQ(RunCachedQuery(e, statement(999), true), QueryOutcome::NoRow);
    EXPECT_EQ(QueryCacheOf(e).TextColumn(5), QStringLiteral("SER102-2M/2"));
    EXPECT_EQ(e.m_strLastQuery, statement(102).sql);
    // Columns outside the row read as a zeroed row does.
    EXPECT_DOUBLE_EQ(QueryCacheOf(e).CurrencyColumn(6), 0.0);
    EXPECT_TRUE(QueryCacheOf(e).TextColumn(0).isEmpty());
    EXPECT_TRUE(boxes.texts().isEmpty());

    // A copy of the evaluator starts without the cache.
    CFormulaEvaluator copy(e);
    EXPECT_FALSE(QueryCacheOf(copy).m_bValid);
}
