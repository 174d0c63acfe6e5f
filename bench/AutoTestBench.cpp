// The regression tests' comparison: two tests of 1,000 unit rows each in an
// on-disk SQLite test database, 10 of the pairs with a changed figure.
// Target (median): the comparison < 50 ms.
// Mode C over the demo test set without documents: every unit loaded from
// the set, recalculated, priced and recorded in a fresh test database.
// Target (median): < 150 ms per evaluated unit (the "s_per_unit" counter).
#include "BenchCatalogue.h"
#include "sections/common/SupplierLibraries.h"
#include "model/AutoTestRequest.h"
#include "autotest/AutoTestRun.h"
#include "autotest/HeadlessAutoTestHost.h"
#include "autotest/TestComparison.h"
#include "autotest/TestDatabase.h"
#include "platform/Messages.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// Two stored tests in a temporary folder; ok turns true only when the filled tables are committed.
// The folder is declared first and so removed last, after the database members are gone.
struct TwoTests {
    QTemporaryDir dir{QStringLiteral(ZOLVA_BINARY_DIR "/autotest-bench-XXXXXX")};
    CDataSource source;
    CDBOfferte db;
    bool ok = false;

    TwoTests()
    {
        const QString file = dir.filePath(QStringLiteral("test.db"));
        {
            // Opening the connection creates the file the link will name. The inner block ends the
            // handle's life before removeDatabase, which needs a connection no longer in use.
            QSqlDatabase create = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("autotest-bench"));
            create.setDatabaseName(file);
            create.open();
            create.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("autotest-bench"));
        QFile link(dir.filePath(QStringLiteral("testDB.udl")));
        if (!link.open(QIODevice::WriteOnly))
            return;
        link.write("Driver=QSQLITE;Database=test.db\n");
        link.close();
        if (!zolva::autotest::OpenTestDatabase(link.fileName(), source, db) || !zolva::autotest::CreateTestSchema(db))
            return;
        QSqlDatabase s = db.Session();
        // One transaction for all 2,000 rows; otherwise SQLite would commit each insert to disk by
        // itself.
        s.transaction();
        QSqlQuery q(s);
        q.exec(QStringLiteral("INSERT INTO [TEST MAIN] (IDTEST, CLIENTE, STATUS) VALUES (1, '421', 1), (2, '421', 0)"));
        q.prepare(QStringLiteral("INSERT INTO [TEST ROWS] (IDTEST, IDOFFER, IDRIGAOFFER, PREZZO, PESO, LUNGHEZZA, NPANNELLI, "
                                 "NSEZIONI, TOTORE, COSTOORE, MQPANNELLI, CLASSEE, ALTEZZA, BASE) VALUES (?, ?, ?, ?, ?, ?, "
                                 "?, ?, ?, ?, ?, ?, ?, ?)"));
        for (int test = 1; test <= 2; ++test)
            for (int i = 0; i < 1000; ++i) {
                // True for i = 7, 107, up to 907, which makes ten rows. Row 7 costs 12007.25 in
                // test 1 and 12008.75 in test 2.
                const double changed = test == 2 && i % 100 == 7 ? 1.5 : 0.0;
                // Values are bound by position and must keep the order of the INSERT's columns.
                // The ids are the same in both tests: i = 25 gives offer 3 and row 1025.
                for (const QVariant &v : QVariantList{test, 1 + i / 10, 1000 + i, 12000.25 + i + changed, 800.5 + i, 3000 + i,
                                                      40, 4, 12.5, 450.0, 25.75, 2, 1400, 1600})
                    q.addBindValue(v);
                q.exec();
            }
        ok = s.commit();
    }
    ~TwoTests()
    {
        // The session is given up before its source, and both before the folder is deleted.
        db.ReleaseSession();
        source.Release();
    }
};

void BM_CompareTwoTestsOf1000Rows(benchmark::State &state)
{
    // Static, so the database is built once, outside the timed loop, and shared by the
    // repetitions.
    static TwoTests tests;
    if (!tests.ok) {
        state.SkipWithError("no test database");
        return;
    }
    for (auto _ : state) {
        const auto cmp = zolva::autotest::CompareTests(tests.db, 1, 2);
        // The result is checked on each pass, so a comparison that fails or finds other than ten
        // differing rows reports an error instead of a time.
        if (!cmp || cmp->differing.size() != 10) {
            state.SkipWithError("the comparison missed the changed rows");
            return;
        }
        benchmark::DoNotOptimize(cmp->differing.data());
    }
}
BENCHMARK(BM_CompareTwoTestsOf1000Rows)->Unit(benchmark::kMillisecond)->Repetitions(5);

// A test database of its own and a copy of the demo set, on the demo
// catalogue with the Comefri library the set's fans were chosen with.
struct DemoSetRun {
    // First member, so the folder outlasts the database opened in it.
    QTemporaryDir dir{QStringLiteral(ZOLVA_BINARY_DIR "/autotest-bench-XXXXXX")};
    BenchCatalogue catalogue{QStringLiteral(ZOLVA_DEMO_DIR "/archivi/")};
    zolva::platform::MessageRecorder quiet;
    CDataSource source;
    CDBOfferte db;
    QString link, set;
    bool ok = false;

    DemoSetRun()
    {
        set = dir.filePath(QStringLiteral("set"));
        link = dir.filePath(QStringLiteral("testDB.udl"));
        QDir().mkpath(set);
        // Each early return leaves ok false, which the benchmark reports as an error.
        if (!catalogue.ok
            || !QFile::copy(QStringLiteral(ZOLVA_DEMO_DIR "/regression/offertetest.mdb"), set + QStringLiteral("/offertetest.mdb")))
            return;
        // A copy takes over the permissions of its source, so a write-protected demo set would
        // give a write-protected copy.
        QFile::setPermissions(set + QStringLiteral("/offertetest.mdb"), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        QFile l(link);
        if (!l.open(QIODevice::WriteOnly))
            return;
        l.write("Driver=QSQLITE;Database=test.db\n");
        l.close();
        // An empty file is an empty SQLite database; the link opens no missing one.
        QFile empty(dir.filePath(QStringLiteral("test.db")));
        if (!empty.open(QIODevice::WriteOnly))
            return;
        empty.close();
        zolva::suppliers::LoadComefriLibrary(QString(), QStringLiteral(ZOLVA_DEMO_DIR));
        // The schema is created only after the link has opened.
        ok = zolva::autotest::OpenTestDatabase(link, source, db) && zolva::autotest::CreateTestSchema(db);
    }
    ~DemoSetRun()
    {
        db.ReleaseSession();
        source.Release();
    }
    // The number of units recorded for a test; a failed query, a missing test and an empty figure
    // all give 0, which the caller treats as failure.
    int Units(int testId)
    {
        QSqlQuery q(db.Session());
        return q.exec(QStringLiteral("SELECT NUNITA FROM [TEST MAIN] WHERE IDTEST = %1").arg(testId)) && q.next()
                   ? q.value(0).toInt()
                   : 0;
    }
};

void BM_ModeCOverTheDemoSet(benchmark::State &state)
{
    static DemoSetRun run;
    if (!run.ok) {
        state.SkipWithError("no demo set or test database");
        return;
    }
    HeadlessAutoTestHost host;
    zolva::autotest::AutoTestEnvironment env;
    env.workingFolder = run.dir.path();
    env.testDbLink = run.link;
    env.company = 421;
    env.companyCode = QStringLiteral("421");
    env.version = QStringLiteral("bench");
    env.libraryVersion = [](int group) { return QStringLiteral("V%1").arg(group); };
    int units = 0;
    for (auto _ : state) {
        // A new request for each pass, because the run's test id is read back from it afterwards.
        AutoTestRequest r;
        r.bSaveResults = true;
        r.dSpeedMin = r.dSpeedMax = 2.5;
        r.nOfferFrom = r.nUnitId = r.nOfferTo = 0; // the whole set, as "/F9" runs it
        r.strTestDbPath = run.set;
        // The left side is evaluated first, so the units are counted only after the run has
        // returned 1. The count is kept for the counter below.
        if (zolva::autotest::RunAutoTest(host, r, env) != 1 || (units = run.Units(r.nNewTestId)) <= 0) {
            state.SkipWithError("the run recorded no unit");
            return;
        }
    }
    // The rate multiplies the units of one pass by the number of passes and divides by the time;
    // the inversion turns it into seconds per unit. With 20 units, 3 passes and 6 s, 60 / 6 = 10
    // units per second, shown as 0.1. This takes each pass to record as many units as the last.
    state.counters["s_per_unit"] =
        benchmark::Counter(units, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ModeCOverTheDemoSet)->Unit(benchmark::kMillisecond)->Repetitions(5);

} // namespace
