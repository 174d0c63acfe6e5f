// The new-unit wizard's size list over the full-scale machines catalogue,
// offscreen: one listing per iteration for an air flow that most sizes of
// the series take.
#include "db/DataSource.h"
#include "db/DatabaseHolders.h"
#include "dialogs/SelAHUDlgPage1.h"
#include "model/Offer.h"
#include "ui/ZolvaDoc.h"

#include <benchmark/benchmark.h>

namespace {

void BM_ListUnitSizes(benchmark::State &state)
{
    CDataSource machines;
    CDatabaseHolders db;
    if (!OpenDataSource(QStringLiteral(ZOLVA_FULLSCALE_DIR "/MACCHINE.MDB"), machines, QString(), QString())
        || !db.m_dbMacchine.Open(machines)) {
        state.SkipWithError("the full-scale machines catalogue did not open");
        return;
    }
    CDatabaseHolders *previous = ActiveDatabases();
    SetActiveDatabases(&db);
    {
        CZolvaDoc doc;
        doc.GetOffer()->ESECUZIONE = 0;
        CSelAHUDlgPage1 page(doc);
        page.EnsureCreated();
        for (auto _ : state) {
            page.m_nSupplyFlow = 10000;
            page.ListUnitSizes();
            benchmark::DoNotOptimize(page.Grid()->GetRowCount());
        }
        state.counters["rows"] = page.Grid()->GetRowCount();
    }
    SetActiveDatabases(previous);
}
BENCHMARK(BM_ListUnitSizes)->Unit(benchmark::kMillisecond)->Repetitions(5);

} // namespace
