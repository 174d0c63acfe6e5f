// Saving a unit over itself and opening it again, on an on-disk SQLite
// offers file in write-ahead logging: a 20-section unit of test sections,
// each with its accessory rows and (the coils, fans and run-around coils) a
// row of its own table.
// Target (median): save and reopen < 50 ms.
#include "db/DatabaseHolders.h"
#include "db/SqlScript.h"
#include "model/Offer.h"
#include "model/OfferteSchema.h"
#include "model/UnitLoader.h"
#include "platform/Messages.h"
#include "platform/OfferDialogs.h"
#include "support/PersistingSections.h"

#include <QSqlDatabase>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// A fresh offers file in a folder of the build tree (on disk, not in memory).
struct OffersFile {
    QTemporaryDir dir{QStringLiteral(ZOLVA_BINARY_DIR "/offer-bench-XXXXXX")};
    CDataSource source;
    CDatabaseHolders db;
    bool ok = false;

    OffersFile()
    {
        const QString path = dir.filePath(QStringLiteral("OFFERTE.MDB"));
        {
            QSqlDatabase create = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("offer-bench"));
            create.setDatabaseName(path);
            ok = create.open()
                 && zolva::db::RunSqlScriptFile(create, QStringLiteral(ZOLVA_SOURCE_DIR "/data/databases/offerte/schema.sql"),
                                                zolva::db::SqlDialect::Sqlite)
                        .ok();
            create.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("offer-bench"));
        ok = ok && OpenDataSource(path, source, QString(), QString()) && db.m_dbOfferte.Open(source)
             && zolva::offerte::CreateOfferteTables(db.m_dbOfferte).ok() && zolva::offerte::UseWriteAheadLog(db.m_dbOfferte);
    }
};

void BM_SaveAndReopenTwentyStandInSectionUnit(benchmark::State &state)
{
    OffersFile file;
    if (!file.ok) {
        state.SkipWithError("cannot make the offers file");
        return;
    }
    CDatabaseHolders *previous = ActiveDatabases();
    SetActiveDatabases(&file.db);
    zolva::platform::MessageRecorder boxes;
    zolva::test::ScopedPersistingSections sections;

    auto unit = std::make_unique<COffer>();
    zolva::test::BuildBenchmarkUnit(*unit, 20);
    unit->ApplySaveChoice(zolva::platform::OfferSaveChoice::NewOffer);
    if (!unit->SaveOffer(nullptr)) {
        state.SkipWithError("the first save failed");
        SetActiveDatabases(previous);
        return;
    }
    const int offer = unit->IDOffer;
    for (auto _ : state) {
        unit->ApplySaveChoice(zolva::platform::OfferSaveChoice::CurrentUnit);
        const bool saved = unit->SaveOffer(nullptr);
        auto reopened = std::make_unique<COffer>();
        const bool opened = reopened->OpenOffer(offer, -1) && LoadCurrentUnit(*reopened);
        if (!saved || !opened || reopened->GetSectionCount() != 20) {
            state.SkipWithError("save or reopen failed");
            break;
        }
        unit = std::move(reopened);
    }
    SetActiveDatabases(previous);
}
BENCHMARK(BM_SaveAndReopenTwentyStandInSectionUnit)->Unit(benchmark::kMillisecond)->Repetitions(5);

} // namespace
