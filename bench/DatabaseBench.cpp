// The database layer on the full-scale catalogue (build target
// zolva_fullscale_catalogue): language lookups, the in-memory price seek,
// price queries with a prepared statement and the cache-loading stage.
// Targets (median): GetText < 10 us, price seek < 2 us, CPrezzi::Open < 30 us,
// cache loading < 300 ms.
#include "BenchSmoke.h"
#include "db/CachedTables.h"
#include "db/DatabaseHolders.h"
#include "db/Language.h"
#include "db/Prezzi.h"
#include "platform/Messages.h"

#include <benchmark/benchmark.h>

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <random>

namespace {

const QString kFolder = QStringLiteral(ZOLVA_FULLSCALE_DIR "/");

// The full-scale sessions, opened once for all benchmarks.
struct FullScale {
    CDataSource machines, prices, prices2;
    CDatabaseHolders db;
    CCachedTables cache;
    bool ok = false;

    FullScale()
    {
        ok = OpenDataSource(kFolder + QStringLiteral("MACCHINE.MDB"), machines, QString(), QString())
             && OpenDataSource(kFolder + QStringLiteral("PREZZI.MDB"), prices, QString(), QString())
             && OpenDataSource(kFolder + QStringLiteral("PREZZI.MDB"), prices2, QString(), QString())
             && db.m_dbMacchine.Open(machines) && db.m_dbPrezzi.Open(prices) && db.m_dbPrezzi2.Open(prices2);
        SetActiveDatabases(&db);
        SetActiveCachedTables(&cache);
    }
    static FullScale &get()
    {
        static FullScale f;
        return f;
    }
};

QString priceCode(int i)
{
    return QStringLiteral("ART-%1").arg(100 + i % 19967, 6, 10, QLatin1Char('0'));
}

void BM_LanguageGetText(benchmark::State &state)
{
    SetLanguageSettingsProvider([] {
        LanguageDatabaseSettings s;
        s.sharedMdbPath = kFolder;
        return s;
    });
    CLanguage lang;
    if (!lang.Open(QStringLiteral("English"))) {
        state.SkipWithError("full-scale language database missing");
        return;
    }
    std::mt19937 rng(7);
    std::uniform_int_distribution<int> pick(0, 29999);
    QString text;
    for (auto _ : state) {
        const QString &t = lang.GetText(1000000 + pick(rng) * 3, text);
        benchmark::DoNotOptimize(t.size());
    }
    if (text.size() < 5)
        state.SkipWithError("text not found");
}
BENCHMARK(BM_LanguageGetText)->Repetitions(5);

void BM_PriceSeekCodInterno(benchmark::State &state)
{
    FullScale &f = FullScale::get();
    CCachedRecordset<CPrezziAccessor> prices;
    QSqlError error;
    if (!f.ok || !prices.OpenTable(f.db.m_dbPrezzi, QStringLiteral("PREZZI"), &error)) {
        state.SkipWithError("full-scale prices database missing");
        return;
    }
    prices.SetIndex(QStringLiteral("CODINTERNO"));
    QStringList codes;
    for (int i = 0; i < 1024; ++i)
        codes << priceCode(i * 37);
    qint64 sum = 0;
    int i = 0;
    for (auto _ : state) {
        if (prices.Seek(codes[i++ & 1023]))
            sum += prices.m_rec.m_curPrezzo.m_cur;
    }
    benchmark::DoNotOptimize(sum);
    if (sum == 0)
        state.SkipWithError("no price found");
}
BENCHMARK(BM_PriceSeekCodInterno)->Repetitions(5);

void BM_PrezziOpenPrepared(benchmark::State &state)
{
    FullScale &f = FullScale::get();
    if (!f.ok) {
        state.SkipWithError("full-scale prices database missing");
        return;
    }
    CPrezzi q;
    const QString sql = QStringLiteral("SELECT * FROM PREZZI WHERE CODINTERNO = ?");
    qint64 sum = 0;
    int i = 0;
    for (auto _ : state) {
        if (q.Open(sql, {priceCode(i++ * 37)}, false))
            sum += q.GetCurrency(4).m_cur;
    }
    benchmark::DoNotOptimize(sum);
    if (sum == 0)
        state.SkipWithError("no price found");
}
BENCHMARK(BM_PrezziOpenPrepared)->Repetitions(5);

void BM_CacheLoadingStage(benchmark::State &state)
{
    FullScale &f = FullScale::get();
    if (!f.ok) {
        state.SkipWithError("full-scale catalogue missing");
        return;
    }
    zolva::platform::MessageRecorder boxes;
    CacheLoadSettings settings;
    settings.setOptionValue = [](const QString &, double) {};
    for (auto _ : state) {
        CCachedTables cache;
        if (!LoadCachedTables(cache, f.db.m_dbMacchine, f.db.m_dbPrezzi, f.db.m_dbPrezzi2, settings))
            state.SkipWithError("the cache-loading stage failed");
        benchmark::DoNotOptimize(cache.m_Lamierati.GetRecordCount());
    }
    if (!boxes.texts().isEmpty())
        state.SkipWithError(qPrintable(boxes.texts().first()));
}
BENCHMARK(BM_CacheLoadingStage)->Unit(benchmark::kMillisecond)->Repetitions(5);

// A cached table's load at two sizes of a generated table (an id, two
// numbers, three texts, a NULL), to show it grows no faster than its rows.
void BM_CachedTableLoadRows(benchmark::State &state)
{
    const int rows = int(state.range(0));
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("T.MDB"));
    {
        QSqlDatabase create = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("rows-bench"));
        create.setDatabaseName(file);
        bool ok = create.open();
        QSqlQuery q(create);
        ok = ok && q.exec(QStringLiteral("CREATE TABLE T (ID INTEGER PRIMARY KEY, A INTEGER, B DOUBLE, C VARCHAR(50), "
                                         "D VARCHAR(50), E VARCHAR(255), F INTEGER)"))
             && create.transaction() && q.prepare(QStringLiteral("INSERT INTO T VALUES (?, ?, ?, ?, ?, ?, NULL)"));
        for (int i = 0; ok && i < rows; ++i) {
            q.addBindValue(i);
            q.addBindValue(i % 97);
            q.addBindValue(i * 0.25);
            q.addBindValue(QStringLiteral("ART-%1").arg(i, 6, 10, QLatin1Char('0')));
            q.addBindValue(QStringLiteral("Component %1").arg(i % 500));
            q.addBindValue(QStringLiteral("=BASE*%1+ALTEZZA/2").arg(i % 40));
            ok = q.exec();
        }
        ok = ok && create.commit();
        q.finish();
        create.close();
        if (!ok) {
            QSqlDatabase::removeDatabase(QStringLiteral("rows-bench"));
            state.SkipWithError("cannot make the table");
            return;
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("rows-bench"));
    CDataSource source;
    CDBCmdBase session;
    if (!OpenDataSource(file, source, QString(), QString()) || !session.Open(source)) {
        state.SkipWithError("cannot open the table");
        return;
    }
    for (auto _ : state) {
        zolva::db::Recordset table;
        if (!table.Open(session, QStringLiteral("SELECT * FROM T ORDER BY ID")) || table.GetRecordCount() != rows)
            state.SkipWithError("the table did not load");
    }
    state.SetItemsProcessed(state.iterations() * rows);
}
BENCHMARK(BM_CachedTableLoadRows)->Arg(10000)->Arg(40000)->Unit(benchmark::kMillisecond)->Repetitions(BenchRepetitions(5));

} // namespace
