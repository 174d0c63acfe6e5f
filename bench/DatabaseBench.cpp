// The database layer on the full-scale catalogue (build target
// zolva_fullscale_catalogue): language lookups, the in-memory price seek,
// price queries with a prepared statement and the cache-loading stage, the
// stage's statements replayed through the plain SQLite C API (its floor),
// and one cached table's load at three sizes beside its floor.
// Targets (median): GetText < 10 us, price seek < 2 us, CPrezzi::Open < 30 us,
// cache loading < 100 ms and within 1.1 times its floor; a table's load
// within 1.1 times its floor and x4 or less for four times the rows.
#include "BenchSmoke.h"
#include "db/CachedTables.h"
#include "db/DatabaseHolders.h"
#include "db/Language.h"
#include "db/Prezzi.h"
#include "platform/Messages.h"

#include <benchmark/benchmark.h>

#include <QHash>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <malloc.h>

#include <memory>
#include <random>
#include <utility>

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
        auto cache = std::make_unique<CCachedTables>();
        if (!LoadCachedTables(*cache, f.db.m_dbMacchine, f.db.m_dbPrezzi, f.db.m_dbPrezzi2, settings)) {
            state.SkipWithError("the cache-loading stage failed");
            break;
        }
        benchmark::DoNotOptimize(cache->m_Lamierati.GetRecordCount());
        // The program keeps its caches to the end: freeing them is no part
        // of the stage.
        state.PauseTiming();
        cache.reset();
        state.ResumeTiming();
    }
    if (!boxes.texts().isEmpty())
        state.SkipWithError(qPrintable(boxes.texts().first()));
}
BENCHMARK(BM_CacheLoadingStage)->Unit(benchmark::kMillisecond)->Repetitions(5);

// The SQLite handle under one of the program's sessions; null for another driver.
sqlite3 *sqliteHandle(CDBCmdBase &session)
{
    const QSqlDatabase db = session.Session();
    if (!db.isOpen() || !db.driver())
        return nullptr;
    const QVariant handle = db.driver()->handle();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<sqlite3 *const *>(handle.constData());
}

// Steps a statement to its end through the plain C API, reading every cell
// (texts as UTF-8); false on any error. `rows` and `sum` grow by what it read.
bool readPlain(sqlite3 *db, const char *sql, qint64 &rows, qint64 &sum)
{
    sqlite3_stmt *stmt = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) != SQLITE_OK) {
        sqlite3_finalize(stmt);
        return false;
    }
    if (!stmt)
        return true; // a comment or white space
    const int cols = sqlite3_column_count(stmt);
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        ++rows;
        for (int i = 0; i < cols; ++i) {
            switch (sqlite3_column_type(stmt, i)) {
            case SQLITE_INTEGER: sum += sqlite3_column_int64(stmt, i); break;
            case SQLITE_FLOAT: sum += qint64(sqlite3_column_double(stmt, i)); break;
            case SQLITE_NULL: break;
            case SQLITE_BLOB: sum += sqlite3_column_bytes(stmt, i); break;
            default:
                sum += *sqlite3_column_text(stmt, i);
                sum += sqlite3_column_bytes(stmt, i);
                break;
            }
        }
    }
    sqlite3_finalize(stmt);
    return rc == SQLITE_DONE;
}

// Every statement the cache-loading stage runs, on the handle it ran on,
// with its values in place: what the plain C API replays as the floor of
// the stage. Gathered once, by tracing one run of the stage.
struct StageStatements {
    std::vector<std::pair<sqlite3 *, QByteArray>> statements;
    bool ok = false;

    static int trace(unsigned type, void *context, void *statement, void *)
    {
        if (type != SQLITE_TRACE_STMT)
            return 0;
        auto *stmt = static_cast<sqlite3_stmt *>(statement);
        if (char *sql = sqlite3_expanded_sql(stmt)) {
            static_cast<StageStatements *>(context)->statements.emplace_back(sqlite3_db_handle(stmt), QByteArray(sql));
            sqlite3_free(sql);
        }
        return 0;
    }
    static StageStatements &get()
    {
        static StageStatements s = [] {
            StageStatements r;
            FullScale &f = FullScale::get();
            sqlite3 *handles[] = {sqliteHandle(f.db.m_dbMacchine), sqliteHandle(f.db.m_dbPrezzi),
                                  sqliteHandle(f.db.m_dbPrezzi2)};
            if (!f.ok || !handles[0] || !handles[1] || !handles[2])
                return r;
            for (sqlite3 *h : handles)
                sqlite3_trace_v2(h, SQLITE_TRACE_STMT, &StageStatements::trace, &r);
            zolva::platform::MessageRecorder boxes;
            CacheLoadSettings settings;
            settings.setOptionValue = [](const QString &, double) {};
            CCachedTables cache;
            r.ok = LoadCachedTables(cache, f.db.m_dbMacchine, f.db.m_dbPrezzi, f.db.m_dbPrezzi2, settings)
                   && boxes.texts().isEmpty();
            for (sqlite3 *h : handles)
                sqlite3_trace_v2(h, 0, nullptr, nullptr);
            r.ok = r.ok && !r.statements.empty();
            return r;
        }();
        return s;
    }
};

// The floor of the cache-loading stage: its statements replayed through the
// plain SQLite C API, every cell read, texts as UTF-8, nothing kept. The
// stage keeps every cell (numbers, texts' UTF-8 bytes, a QString made on a
// text's first read), builds the price index and makes the QStrings of its
// arrays, and stays within 1.1 times this.
void BM_CacheLoadingStageSqliteFloor(benchmark::State &state)
{
    const StageStatements &stage = StageStatements::get();
    if (!stage.ok) {
        state.SkipWithError("the stage's statements could not be gathered");
        return;
    }
    qint64 rows = 0, sum = 0;
    for (auto _ : state) {
        rows = 0;
        for (const auto &[db, sql] : stage.statements)
            if (!readPlain(db, sql.constData(), rows, sum)) {
                state.SkipWithError(qPrintable(QStringLiteral("a statement failed: ") + QString::fromUtf8(sqlite3_errmsg(db))));
                return;
            }
    }
    benchmark::DoNotOptimize(sum);
    state.counters["statements"] = double(stage.statements.size());
    state.counters["rows"] = double(rows);
}
BENCHMARK(BM_CacheLoadingStageSqliteFloor)->Unit(benchmark::kMillisecond)->Repetitions(5);

// A generated table (an id, two numbers, three texts, a NULL) of that many
// rows, made once per size, to show a cached table's load grows no faster
// than its rows.
QString generatedTable(int rows)
{
    static QTemporaryDir dir;
    static QHash<int, QString> made;
    if (made.contains(rows))
        return made.value(rows);
    const QString file = dir.filePath(QStringLiteral("T%1.MDB").arg(rows));
    const QString connection = QStringLiteral("rows-bench-%1").arg(rows);
    bool ok = false;
    {
        QSqlDatabase create = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        create.setDatabaseName(file);
        ok = create.open();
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
    }
    QSqlDatabase::removeDatabase(connection);
    made.insert(rows, ok ? file : QString());
    return made.value(rows);
}

// Each load as the program's is: on a session opened for it (SQLite's page
// cache empty, the file in the system's) into memory the process has not
// touched yet. A kept session would serve the smaller tables from SQLite's
// own cache and the larger from the system, and a freed table's memory
// would be used again at some sizes only: neither grows with the rows.
void BM_CachedTableLoadRows(benchmark::State &state)
{
    const int rows = int(state.range(0));
    const QString file = generatedTable(rows);
    for (auto _ : state) {
        state.PauseTiming();
        auto source = std::make_unique<CDataSource>();
        auto session = std::make_unique<CDBCmdBase>();
        const bool opened = !file.isEmpty() && OpenDataSource(file, *source, QString(), QString()) && session->Open(*source);
        state.ResumeTiming();
        if (!opened) {
            state.SkipWithError("cannot make the table");
            break;
        }
        auto table = std::make_unique<zolva::db::Recordset>();
        if (!table->Open(*session, QStringLiteral("SELECT * FROM T ORDER BY ID")) || table->GetRecordCount() != rows) {
            state.SkipWithError("the table did not load");
            break;
        }
        // A cached table lives to the end of the program.
        state.PauseTiming();
        table.reset();
        session.reset();
        source.reset();
        malloc_trim(0);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * rows);
}
BENCHMARK(BM_CachedTableLoadRows)->Arg(5000)->Arg(20000)->Arg(80000)->Unit(benchmark::kMillisecond)->Repetitions(BenchRepetitions(5));

// Every cell of a freshly loaded table read once through the cursor: where
// the texts' QStrings are made, and what the load leaves for the first
// reader.
void BM_CachedTableFirstRead(benchmark::State &state)
{
    const int rows = int(state.range(0));
    const QString file = generatedTable(rows);
    CDataSource source;
    CDBCmdBase session;
    if (file.isEmpty() || !OpenDataSource(file, source, QString(), QString()) || !session.Open(source)) {
        state.SkipWithError("cannot make the table");
        return;
    }
    qint64 sum = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto table = std::make_unique<zolva::db::Recordset>();
        const bool opened = table->Open(session, QStringLiteral("SELECT * FROM T ORDER BY ID"));
        state.ResumeTiming();
        if (!opened) {
            state.SkipWithError("the table did not load");
            break;
        }
        const int cols = table->GetColumnCount();
        for (table->MoveFirst(); !table->IsEOF(); table->MoveNext())
            for (int c = 1; c <= cols; ++c)
                sum += table->GetValue(c).toString().size();
        state.PauseTiming();
        table.reset();
        state.ResumeTiming();
    }
    benchmark::DoNotOptimize(sum);
    state.SetItemsProcessed(state.iterations() * rows);
}
BENCHMARK(BM_CachedTableFirstRead)->Arg(20000)->Unit(benchmark::kMillisecond)->Repetitions(BenchRepetitions(5));

// The same rows through the plain C API, every cell read and nothing kept:
// the floor of the one above, which keeps the cells and makes no QString.
void BM_CachedTableLoadRowsSqliteFloor(benchmark::State &state)
{
    const int rows = int(state.range(0));
    const QString file = generatedTable(rows);
    qint64 read = 0, sum = 0;
    for (auto _ : state) {
        // A fresh connection, as for the load above.
        state.PauseTiming();
        sqlite3 *db = nullptr;
        const bool opened = !file.isEmpty()
                            && sqlite3_open_v2(file.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK;
        state.ResumeTiming();
        read = 0;
        const bool ok = opened && readPlain(db, "SELECT * FROM T ORDER BY ID", read, sum) && read == rows;
        state.PauseTiming();
        sqlite3_close(db);
        state.ResumeTiming();
        if (!ok) {
            state.SkipWithError(opened ? "the table did not load" : "cannot make the table");
            break;
        }
    }
    benchmark::DoNotOptimize(sum);
    state.SetItemsProcessed(state.iterations() * rows);
}
BENCHMARK(BM_CachedTableLoadRowsSqliteFloor)->Arg(5000)->Arg(20000)->Arg(80000)->Unit(benchmark::kMillisecond)->Repetitions(BenchRepetitions(5));

} // namespace
