// Offer transfer files and the order system's project document, on an
// on-disk SQLite offers file: an offer of 10 units of 20 sections each (200
// sections, a row in each section table per section).
// Targets (median): export < 300 ms; import < 800 ms; parsing a 10-unit
// project document < 5 ms.
#include "db/DatabaseHolders.h"
#include "db/SqlScript.h"
#include "exchange/QuadrelProject.h"
#include "exchange/TransferFile.h"
#include "model/Offer.h"
#include "model/OfferteSchema.h"
#include "platform/ConstantTables.h"
#include "platform/FileEncryption.h"
#include "platform/Messages.h"

#include <QSqlDatabase>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

struct ExchangeFile {
    QTemporaryDir dir{QStringLiteral(ZOLVA_BINARY_DIR "/exchange-bench-XXXXXX")};
    CDataSource source;
    CDBOfferte db;
    int offer = -1;
    bool ok = false;

    ExchangeFile()
    {
        const QString path = dir.filePath(QStringLiteral("OFFERTE.MDB"));
        {
            QSqlDatabase create = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("exchange-bench"));
            create.setDatabaseName(path);
            ok = create.open()
                 && zolva::db::RunSqlScriptFile(create, QStringLiteral(ZOLVA_SOURCE_DIR "/data/databases/offerte/schema.sql"),
                                                zolva::db::SqlDialect::Sqlite)
                        .ok();
            create.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("exchange-bench"));
        ok = ok && OpenDataSource(path, source, QString(), QString()) && db.Open(source)
             && zolva::offerte::CreateOfferteTables(db).ok() && zolva::offerte::UseWriteAheadLog(db);
        if (!ok)
            return;
        CDBCmdBase::Transaction tx(db);
        offer = db.InsertGetNewId(QStringLiteral("INSERT INTO OFFERTE (CLIENTE, Anno, Progr, NOTE) VALUES ('Bench', 2025, 1, 'nota')"),
                                  QStringLiteral("OFFERTE"), QStringLiteral("IDOffer"));
        for (int u = 0; u < 10; ++u) {
            const int unit = db.InsertGetNewId(
                QStringLiteral("INSERT INTO OFFERTE_RIGHE (IDOffer, sigla, NMACCHINE, POSMACCHINA, UUID, NOTETEC) VALUES (?, 'ZV', 1, ?, ?, 'n')"),
                {offer, u, QStringLiteral("uuid-%1").arg(u)}, QStringLiteral("OFFERTE_RIGHE"), QStringLiteral("IDOfferRighe"));
            for (int s = 0; s < 20; ++s) {
                const int section = db.InsertGetNewId(
                    QStringLiteral("INSERT INTO OFFERTA_SEZIONI (IDOfferRighe, IDSezione, Posizione) VALUES (?, 1, ?)"), {unit, s},
                    QStringLiteral("OFFERTA_SEZIONI"), QStringLiteral("IDSezOfferta"));
                const OfferChildTable &entry = OfferChildTables[size_t(6 + s % 14)];
                db.Execute(QStringLiteral("INSERT INTO [%1] ([%2], IDSEZOFFERTA) VALUES (?, ?)")
                               .arg(QLatin1String(entry.table), QLatin1String(entry.keyColumn)),
                           {unit, section});
            }
        }
        ok = offer > 0 && tx.commit();
    }
    zolva::exchange::TransferContext Context() const
    {
        zolva::exchange::TransferContext c;
        c.folder = dir.path();
        c.passphrase = QStringLiteral("bench");
        c.companyCode = 421;
        c.userName = QStringLiteral("Bench");
        c.today = QDate(2026, 1, 1);
        c.silent = true;
        return c;
    }
};

void BM_ExportTenUnitOffer(benchmark::State &state)
{
    ExchangeFile file;
    if (!file.ok) {
        state.SkipWithError("cannot make the offers file");
        return;
    }
    zolva::platform::MessageRecorder boxes;
    COffer offer;
    offer.IDOffer = file.offer;
    offer.Anno = 2025;
    offer.Progr = 1;
    for (auto _ : state)
        benchmark::DoNotOptimize(zolva::exchange::ExportOffer(offer, file.db, file.Context()));
}
BENCHMARK(BM_ExportTenUnitOffer)->Unit(benchmark::kMillisecond);

void BM_ImportTenUnitOffer(benchmark::State &state)
{
    ExchangeFile file;
    if (!file.ok) {
        state.SkipWithError("cannot make the offers file");
        return;
    }
    zolva::platform::MessageRecorder boxes;
    COffer offer;
    offer.IDOffer = file.offer;
    offer.Anno = 2025;
    offer.Progr = 1;
    const QString path = zolva::exchange::ExportOffer(offer, file.db, file.Context());
    for (auto _ : state) {
        if (zolva::exchange::ImportOffer(path, -999, 1, file.db, file.Context()) < 0)
            state.SkipWithError("import failed");
    }
}
BENCHMARK(BM_ImportTenUnitOffer)->Unit(benchmark::kMillisecond);

void BM_ParseTenUnitProject(benchmark::State &state)
{
    std::vector<zolva::exchange::ProjectRow> rows;
    for (int u = 0; u < 10; ++u)
        rows.push_back({QStringLiteral("ZV %1").arg(u), QStringLiteral("AHU %1").arg(u), QStringLiteral("uuid-%1").arg(u), 1000.0 + u,
                        900.0, 1 + u % 3, u % 2 == 0 ? 3 : 1});
    zolva::exchange::ProjectSource source;
    source.transferPath = QStringLiteral("/opt/zolva/EXPORT/Bench2025-1.txp");
    source.transferFile = QByteArray(400 * 1024, 'x');
    const QByteArray document = zolva::exchange::BuildQuadrelProject(rows, source);
    for (auto _ : state)
        benchmark::DoNotOptimize(zolva::exchange::ParseQuadrelProject(document));
}
BENCHMARK(BM_ParseTenUnitProject)->Unit(benchmark::kMillisecond);

} // namespace
