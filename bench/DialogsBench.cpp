// The offer chooser's reload while the user types a client's first letters,
// offscreen, over an SQLite offers file of 10 000 offers of the user.
// Target (median): one reload < 20 ms.
#include "BenchSmoke.h"
#include "app/AppState.h"
#include "db/DatabaseHolders.h"
#include "db/SqlScript.h"
#include "dialogs/GXOfferWnd.h"
#include "dialogs/SelOfferDlg.h"
#include "model/OfferteSchema.h"
#include "ui/EditControls.h"

#include "platform/InstallationFonts.h"

#include <QApplication>
#include <QSqlDatabase>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <clocale>
#include <cstdlib>

namespace {

struct OffersFile {
    QTemporaryDir dir{QStringLiteral(ZOLVA_BINARY_DIR "/chooser-bench-XXXXXX")};
    CDataSource source;
    CDatabaseHolders db;
    CDatabaseHolders *previous = nullptr;
    bool ok = false;

    explicit OffersFile(int offers)
    {
        const QString path = dir.filePath(QStringLiteral("OFFERTE.MDB"));
        {
            QSqlDatabase create = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("chooser-bench"));
            create.setDatabaseName(path);
            ok = create.open()
                 && zolva::db::RunSqlScriptFile(create, QStringLiteral(ZOLVA_SOURCE_DIR "/data/databases/offerte/schema.sql"),
                                                zolva::db::SqlDialect::Sqlite)
                        .ok();
            create.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("chooser-bench"));
        ok = ok && OpenDataSource(path, source, QString(), QString()) && db.m_dbOfferte.Open(source)
             && zolva::offerte::CreateOfferteTables(db.m_dbOfferte).ok();
        if (!ok)
            return;
        static const char *const clients[] = {"Abete", "Acme", "Bianchi", "Brambilla", "Colombo", "Ferrari", "Galli",
                                              "Mancini", "Rossi", "Verdi"};
        CDBCmdBase::Transaction transaction(db.m_dbOfferte);
        for (int i = 0; i < offers && ok; ++i)
            ok = db.m_dbOfferte.Execute(
                QStringLiteral("INSERT INTO OFFERTE (DataOfferta, CLIENTE, OPER, Anno, Progr, RIFERIMENTO, IDAGENZIA, "
                               "InputGuid) VALUES (?, ?, ?, ?, ?, ?, 1, 421)"),
                {QStringLiteral("2024-03-04 00:00:00"), QStringLiteral("%1 %2").arg(QLatin1String(clients[i % 10])).arg(i),
                 AppState().m_strUserName, 2000 + i / 500, 1 + i % 500, QStringLiteral("R%1").arg(i)});
        ok = ok && transaction.commit();
        previous = ActiveDatabases();
        SetActiveDatabases(&db);
    }
    ~OffersFile() { SetActiveDatabases(previous); }
};

void BM_ChooserReloadPerCharacter(benchmark::State &state)
{
    AppState().m_strUserName = QStringLiteral("bench");
    OffersFile file(10000);
    if (!file.ok) {
        state.SkipWithError("the offers file could not be built");
        return;
    }
    CSelOfferDlg dialog;
    dialog.m_nCompanyCode = 421;
    if (!dialog.OnInitDialog()) {
        state.SkipWithError("the chooser did not open");
        return;
    }
    // Typing and erasing the third letter: each change is one reload.
    const QString texts[] = {QStringLiteral("Ab"), QStringLiteral("A")};
    int i = 0;
    for (auto _ : state) {
        dialog.ClientEdit()->setText(texts[i++ % 2]);
        benchmark::DoNotOptimize(dialog.Grid()->GetRowCount());
    }
    state.counters["rows"] = dialog.Grid()->GetRowCount();
}
BENCHMARK(BM_ChooserReloadPerCharacter)->Unit(benchmark::kMillisecond)->Repetitions(BenchRepetitions(5));

} // namespace

int main(int argc, char **argv)
{
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    // Pages are measured with the fonts the installation carries.
    zolva::platform::RegisterInstallationFonts(QStringLiteral(ZOLVA_DEMO_DIR "/fonts"));
    std::setlocale(LC_NUMERIC, "C");
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
