// The regression tests' comparison: two tests of 1,000 unit rows each in an
// on-disk SQLite test database, 10 of the pairs with a changed figure.
// Target (median): the comparison < 50 ms.
#include "autotest/TestComparison.h"
#include "autotest/TestDatabase.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

struct TwoTests {
    QTemporaryDir dir{QStringLiteral(ZOLVA_BINARY_DIR "/autotest-bench-XXXXXX")};
    CDataSource source;
    CDBOfferte db;
    bool ok = false;

    TwoTests()
    {
        const QString file = dir.filePath(QStringLiteral("test.db"));
        {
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
        s.transaction();
        QSqlQuery q(s);
        q.exec(QStringLiteral("INSERT INTO [TEST MAIN] (IDTEST, CLIENTE, STATUS) VALUES (1, '421', 1), (2, '421', 0)"));
        q.prepare(QStringLiteral("INSERT INTO [TEST ROWS] (IDTEST, IDOFFER, IDRIGAOFFER, PREZZO, PESO, LUNGHEZZA, NPANNELLI, "
                                 "NSEZIONI, TOTORE, COSTOORE, MQPANNELLI, CLASSEE, ALTEZZA, BASE) VALUES (?, ?, ?, ?, ?, ?, "
                                 "?, ?, ?, ?, ?, ?, ?, ?)"));
        for (int test = 1; test <= 2; ++test)
            for (int i = 0; i < 1000; ++i) {
                const double changed = test == 2 && i % 100 == 7 ? 1.5 : 0.0;
                for (const QVariant &v : QVariantList{test, 1 + i / 10, 1000 + i, 12000.25 + i + changed, 800.5 + i, 3000 + i,
                                                      40, 4, 12.5, 450.0, 25.75, 2, 1400, 1600})
                    q.addBindValue(v);
                q.exec();
            }
        ok = s.commit();
    }
    ~TwoTests()
    {
        db.ReleaseSession();
        source.Release();
    }
};

void BM_CompareTwoTestsOf1000Rows(benchmark::State &state)
{
    static TwoTests tests;
    if (!tests.ok) {
        state.SkipWithError("no test database");
        return;
    }
    for (auto _ : state) {
        const auto cmp = zolva::autotest::CompareTests(tests.db, 1, 2);
        if (!cmp || cmp->differing.size() != 10) {
            state.SkipWithError("the comparison missed the changed rows");
            return;
        }
        benchmark::DoNotOptimize(cmp->differing.data());
    }
}
BENCHMARK(BM_CompareTwoTestsOf1000Rows)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace
