// The comparison of a test with the valid one and the unattended "/F9" run
// that records its verdict.

#include "AutoTestFixture.h"

#include "autotest/StartupAutoTest.h"
#include "autotest/TestComparison.h"
#include "app/ZolvaApp.h"

#include <QFile>

using zolva::autotest::CompareTests;

namespace {

// Checks the verdict on a test at three levels: the comparison of two stored tests, the whole
// unattended run, and the percentage code of a single figure. The first fixture writes test rows
// by hand and passes their ids to CompareTests. The second saves two units, runs the set
// repeatedly and reads the outcome from the log table, the test's RESULT and the log file. Between
// runs a finished test is marked valid, which makes it the reference of the next run, so the order
// of runs and updates matters.
class TestComparisonTest : public zolva::test::AutoTestFixture {
protected:
    // A test with rows of (offer, unit row, price, weight).
    int AddTest(const std::vector<std::tuple<int, int, QVariant, double>> &rows)
    {
        // The header row comes first because its generated id is the key that the rows below
        // carry.
        const int id = m_test.InsertGetNewId(
            QStringLiteral("INSERT INTO [TEST MAIN] (IDCLIENTE, IDPROGRAMMA, CLIENTE) VALUES (1, 1, '421')"),
            QStringLiteral("[TEST MAIN]"), QStringLiteral("IDTEST"));
        // Apart from its key, a row varies in price and weight alone; the other figures are
        // constants, so they can never cause a difference. The price is a QVariant so that a case
        // can store NULL.
        for (const auto &[offer, row, price, weight] : rows)
            TestExec(QStringLiteral("INSERT INTO [TEST ROWS] (IDTEST, IDOFFER, IDRIGAOFFER, PREZZO, PESO, LUNGHEZZA, "
                                    "NPANNELLI, NSEZIONI, TOTORE, COSTOORE, MQPANNELLI, CLASSEE, ALTEZZA, BASE) VALUES "
                                    "(?, ?, ?, ?, ?, 3000, 12, 3, 1.5, 45, 20.25, 2, 1100, 1000)"),
                     {id, offer, row, price, weight});
        return id;
    }
};

TEST_P(TestComparisonTest, PairsWithADifferentFigureAndMissingUnitsAreReported)
{
    // Units are paired by offer and unit row together, so the three keys here are (1, 10), (1, 11)
    // and (2, 20).
    const int valid = AddTest({{1, 10, 1000.0, 500.0}, {1, 11, 2000.0, 600.0}, {2, 20, 3000.0, 700.0}});
    struct Case {
        const char *what;
        std::vector<std::tuple<int, int, QVariant, double>> rows;
        std::vector<std::pair<int, int>> differing, missing;
        std::vector<QString> columnsOfFirst;
    };
    // The price cases show that a cent is enough: 1000.01 against 1000.0 is reported under PREZZO.
    // A NULL price against 1000.0 is a difference in that column, not a missing unit.
    const std::vector<Case> cases{
        {"equal", {{1, 10, 1000.0, 500.0}, {1, 11, 2000.0, 600.0}, {2, 20, 3000.0, 700.0}}, {}, {}, {}},
        {"a price a cent off", {{1, 10, 1000.01, 500.0}, {1, 11, 2000.0, 600.0}, {2, 20, 3000.0, 700.0}}, {{1, 10}}, {},
         {QStringLiteral("PREZZO")}},
        {"price and weight", {{1, 10, 1000.0, 500.0}, {1, 11, 2001.0, 601.0}, {2, 20, 3000.0, 700.0}}, {{1, 11}}, {},
         {QStringLiteral("PREZZO"), QStringLiteral("PESO")}},
        {"a price not written", {{1, 10, QVariant(), 500.0}, {1, 11, 2000.0, 600.0}, {2, 20, 3000.0, 700.0}}, {{1, 10}},
         {}, {QStringLiteral("PREZZO")}},
        {"a unit missing", {{1, 10, 1000.0, 500.0}, {2, 20, 3000.0, 700.0}}, {}, {{1, 11}}, {}},
        // A unit the valid test lacks is no difference of the comparison.
        {"an extra unit", {{1, 10, 1000.0, 500.0}, {1, 11, 2000.0, 600.0}, {2, 20, 3000.0, 700.0}, {3, 30, 1.0, 1.0}},
         {}, {}, {}},
    };
    for (const Case &c : cases) {
        const int test = AddTest(c.rows);
        QString error;
        const auto cmp = CompareTests(m_test, valid, test, &error);
        ASSERT_TRUE(cmp) << c.what << ": " << qPrintable(error);
        std::vector<std::pair<int, int>> differing;
        for (const auto &d : cmp->differing)
            differing.emplace_back(d.offerId, d.unitRowId);
        // The order counts too, as whole vectors are compared.
        EXPECT_EQ(differing, c.differing) << c.what;
        EXPECT_EQ(cmp->missing, c.missing) << c.what;
        // The checks above do not stop the test on failure, so front() must be guarded against an
        // empty list.
        if (!cmp->differing.empty()) {
            EXPECT_EQ(cmp->differing.front().columns, c.columnsOfFirst) << c.what;
        }
        EXPECT_EQ(cmp->Positive(), c.differing.empty() && c.missing.empty()) << c.what;
    }
    // A test compared with itself never differs.
    EXPECT_TRUE(CompareTests(m_test, valid, valid)->Positive());
}

class StartupAutoTestTest : public zolva::test::AutoTestFixture {
protected:
    void SetUp() override
    {
        AutoTestFixture::SetUp();
        // A skip or fatal failure in the base SetUp returns here without ending this function, so
        // it has to be tested before the database is used.
        if (IsSkipped() || HasFatalFailure())
            return;
        unitA = SaveUnit({{SECT_CELL_FILTER, 600}, {SECT_FAN, 900}}, QStringLiteral("A10"));
        unitB = SaveUnit({{SECT_FAN, 900}}, QStringLiteral("B12"), false);
        TestExec(QStringLiteral("INSERT INTO [ELENCO CLIENTI PER TEST] (IDCLPROG, [DESC], PATHTESTMDB, PATHTESTRESULT) "
                                "VALUES (421, 'Set', ?, '')"),
                 {m_setFolder});
        AppState().m_bAutoTest = true;
    }
    void TearDown() override
    {
        // The flag lives outside the fixture and would otherwise stay set for later tests.
        // GoogleTest calls TearDown even when SetUp left early, so this may also clear a flag that
        // was never set.
        AppState().m_bAutoTest = false;
        AutoTestFixture::TearDown();
    }
    // The day is fixed, which makes both the log file's path and the DATA column predictable.
    int Run() { return zolva::autotest::RunStartupAutoTest(host, Env(), day); }
    QString Log() const
    {
        // An unreadable file gives an empty string, with which a check that some text is absent
        // would pass; the tests therefore also look for text that must be present.
        QFile f(zolva::autotest::StartupLogPath(m_work.path(), day));
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }
    QVariant LastLog(const char *column)
    {
        // The highest IDLOG comes first, so this reads the latest run. An id needed later has to
        // be kept before the next Run().
        return TestValue(QStringLiteral("SELECT %1 FROM [LOG F9] ORDER BY IDLOG DESC").arg(QLatin1String(column)));
    }
    int MakeValid(int test)
    {
        // Other tests keep their STATUS, so moving the reference to a newer test also takes
        // clearing the older one.
        TestExec(QStringLiteral("UPDATE [TEST MAIN] SET STATUS = 1 WHERE IDTEST = ?"), {test});
        return test;
    }

    COffer unit;
    // Built from unit, so it must stay declared after it: members are initialised in declaration
    // order.
    zolva::test::RecordingAutoTestHost host{unit};
    const QDate day{2025, 3, 5};
    int unitA = 0, unitB = 0;
};

TEST_P(StartupAutoTestTest, AnUnchangedSetIsPositiveAndAChangedOneIsNot)
{
    // The first run has no valid test: positive, IDVALIDO 0.
    ASSERT_EQ(Run(), 0);
    const int first = LastLog("IDCORRENTE").toInt();
    ASSERT_GT(first, 0);
    EXPECT_EQ(LastLog("IDVALIDO").toInt(), 0);
    EXPECT_EQ(LastLog("DATA").toString(), QStringLiteral("05-03-2025"));
    EXPECT_EQ(LastLog("COMPANY").toInt(), 421);
    EXPECT_EQ(LastLog("NUNIT").toInt(), 2);
    EXPECT_TRUE(Log().contains(QStringLiteral("\tTest ok.\n"))) << qPrintable(Log());
    EXPECT_EQ(TestValue(QStringLiteral("SELECT RESULT FROM [TEST MAIN] WHERE IDTEST = ?"), {first}).toInt(), 1);

    // The same set against it as the valid test.
    MakeValid(first);
    ASSERT_EQ(Run(), 0);
    const int second = LastLog("IDCORRENTE").toInt();
    EXPECT_EQ(LastLog("IDVALIDO").toInt(), first);
    EXPECT_EQ(LastLog("NUNIT").toInt(), LastLog("NUNITVALIDO").toInt());
    EXPECT_EQ(TestValue(QStringLiteral("SELECT RESULT FROM [TEST MAIN] WHERE IDTEST = ?"), {second}).toInt(), 1);
    EXPECT_TRUE(Log().contains(QStringLiteral("IDTEST VALIDO: %1").arg(first))) << qPrintable(Log());
    EXPECT_FALSE(Log().contains(QStringLiteral("Test fallito"))) << qPrintable(Log());

    // One unit altered in the set (its filter taken out): negative, and no
    // "Test ok." at all.
    ASSERT_TRUE(m_db->Exec(QStringLiteral("DELETE FROM OFFERTA_SEZIONI WHERE IDOfferRighe = ? AND IDSezione = ?"),
                           {unitA, SECT_CELL_FILTER}));
    // The run returns 0 although the verdict is negative: the return value tells that the run was
    // carried out, RESULT tells how it ended.
    ASSERT_EQ(Run(), 0);
    const int third = LastLog("IDCORRENTE").toInt();
    EXPECT_EQ(TestValue(QStringLiteral("SELECT RESULT FROM [TEST MAIN] WHERE IDTEST = ?"), {third}).toInt(), 0);
    EXPECT_TRUE(Log().contains(QStringLiteral("Test fallito"))) << qPrintable(Log());
    // The first run wrote "Test ok." to this same path, so the check also shows that a new run
    // does not append to the old log.
    EXPECT_FALSE(Log().contains(QStringLiteral("Test ok."))) << qPrintable(Log());

    // A unit of the valid test that the run no longer selects is a failure too.
    ASSERT_TRUE(m_db->Exec(QStringLiteral("UPDATE OFFERTE_RIGHE SET ESCLUDIF9 = 1 WHERE IDOfferRighe = ?"), {unitB}));
    // The third test already lacks the filter of unitA. With it as the reference, that unit
    // matches again and the excluded unitB is the one cause of failure.
    MakeValid(third);
    TestExec(QStringLiteral("UPDATE [TEST MAIN] SET STATUS = 0 WHERE IDTEST <> ?"), {third});
    ASSERT_EQ(Run(), 0);
    EXPECT_EQ(TestValue(QStringLiteral("SELECT RESULT FROM [TEST MAIN] WHERE IDTEST = ?"), {LastLog("IDCORRENTE")})
                  .toInt(),
              0);
    // One unit was run against two in the valid test: 1 + 1 = 2.
    EXPECT_EQ(LastLog("NUNIT").toInt() + 1, LastLog("NUNITVALIDO").toInt());
}

TEST_P(StartupAutoTestTest, WithoutTheDataLinkOnlyTheErrorIsLogged)
{
    QFile::remove(m_linkPath);
    const int result = Run();
    EXPECT_EQ(result, -1);
    // The run's result is not the process status: -1 maps to 2, and 0 stays 0.
    EXPECT_EQ(zolva::autotest::StartupAutoTestExitStatus(result), 2);
    const QStringList lines = Log().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // Has to be fatal, since front() below needs a line to exist.
    ASSERT_EQ(lines.size(), 1) << qPrintable(Log());
    EXPECT_TRUE(lines.front().endsWith(QStringLiteral("\tErrore di apertura data source testdb.udl")));
    EXPECT_EQ(zolva::autotest::StartupAutoTestExitStatus(0), 0);
}

// The office's shared test database.
class StartupAutoTestOnPostgresTest : public StartupAutoTestTest {
public:
    // Set in the constructor because GoogleTest calls SetUp after construction, so the inherited
    // SetUp already finds the flag in place.
    StartupAutoTestOnPostgresTest() { m_testDbOnPostgres = true; }
};

TEST_P(StartupAutoTestOnPostgresTest, TheVerdictsAreTheSameOnAServerTestDatabase)
{
    ASSERT_EQ(Run(), 0);
    const int first = LastLog("IDCORRENTE").toInt();
    ASSERT_GT(first, 0);
    EXPECT_EQ(TestValue(QStringLiteral("SELECT NUNITA FROM [TEST MAIN] WHERE IDTEST = ?"), {first}).toInt(), 2);
    MakeValid(first);
    ASSERT_EQ(Run(), 0);
    const int second = LastLog("IDCORRENTE").toInt();
    EXPECT_EQ(LastLog("IDVALIDO").toInt(), first);
    EXPECT_EQ(TestValue(QStringLiteral("SELECT RESULT FROM [TEST MAIN] WHERE IDTEST = ?"), {second}).toInt(), 1);
    ASSERT_TRUE(m_db->Exec(QStringLiteral("DELETE FROM OFFERTA_SEZIONI WHERE IDOfferRighe = ? AND IDSezione = ?"),
                           {unitA, SECT_CELL_FILTER}));
    ASSERT_EQ(Run(), 0);
    const int third = LastLog("IDCORRENTE").toInt();
    EXPECT_EQ(TestValue(QStringLiteral("SELECT RESULT FROM [TEST MAIN] WHERE IDTEST = ?"), {third}).toInt(), 0);
    // Comparing the two tests directly shows what the negative verdict rests on: unitA alone
    // differs, and unitB, left untouched, is not listed.
    const auto cmp = CompareTests(m_test, first, third);
    ASSERT_TRUE(cmp);
    ASSERT_EQ(cmp->differing.size(), 1u);
    EXPECT_EQ(cmp->differing.front().unitRowId, unitA);
}

// A TEST_P body runs only once its suite is instantiated, and a derived fixture does not take over
// its base's tests, so all three suites are named here.
ZOLVA_AUTOTEST_SQLITE(TestComparisonTest);
ZOLVA_AUTOTEST_SQLITE(StartupAutoTestTest);
ZOLVA_AUTOTEST_SQLITE(StartupAutoTestOnPostgresTest);

} // namespace

namespace {

// Needs no database, hence a plain TEST. The code is the valid value's size relative to the
// compared one, less 100 per cent, with the fraction dropped: 110 against 100 gives 10, and -150
// against 100 gives 50.
TEST(DifferenceCode, WholePerCentOfTheValidValueAgainstTheComparedOne)
{
    struct Case {
        double valid, compared;
        std::optional<int> code;
    };
    const std::vector<Case> cases{
        {110.0, 100.0, 10},
        {90.0, 100.0, -9},      // -9.999999999999998 truncated toward zero
        {100.4, 100.0, 0},      // over the tolerance; the code uses the integer part
        {100.005, 100.0, std::nullopt},
        {500.0, 0.0, std::nullopt}, // never a division by a compared 0
        {-150.0, 100.0, 50},    // the sign of the valid value does not count
    };
    for (const Case &c : cases)
        EXPECT_EQ(zolva::autotest::DifferenceCode(c.valid, c.compared), c.code) << c.valid << " / " << c.compared;
}

} // namespace
