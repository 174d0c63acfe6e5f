// The unit cost and price sheet on the full-scale catalogue (build target
// zolva_fullscale_catalogue) with a unit of 12 test sections.
// Targets (median): CalcPriceSheet without detail < 30 ms; with detail
// (every line of the sheet, no dump files) < 100 ms.
#include "app/CachedTables.h"
#include "app/DatabaseHolders.h"
#include "app/Language.h"
#include "app/Prezzi.h"
#include "app/ZolvaApp.h"
#include "model/Offer.h"
#include "platform/Messages.h"
#include "platform/Notifier.h"
#include "pricing/PricingEngine.h"
#include "support/TestSections.h"
#include "support/TestUnits.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

const QString kFolder = QStringLiteral(ZOLVA_FULLSCALE_DIR "/");

struct FullScaleSheet {
    CDataSource machines, prices, prices2;
    CDatabaseHolders db;
    CCachedTables cache;
    ScopedPricingEngine engine;
    zolva::test::ScopedTestSections sections;
    zolva::platform::MessageRecorder boxes;
    zolva::platform::NotifierRecorder notes;
    std::unique_ptr<COffer> unit;
    bool ok = false;

    FullScaleSheet()
    {
        ok = OpenDataSource(kFolder + QStringLiteral("MACCHINE.MDB"), machines, QString(), QString())
             && OpenDataSource(kFolder + QStringLiteral("PREZZI.MDB"), prices, QString(), QString())
             && OpenDataSource(kFolder + QStringLiteral("PREZZI.MDB"), prices2, QString(), QString())
             && db.m_dbMacchine.Open(machines) && db.m_dbPrezzi.Open(prices) && db.m_dbPrezzi2.Open(prices2);
        if (!ok)
            return;
        SetActiveDatabases(&db);
        SetActiveCachedTables(&cache);
        CPrezzi::SetSecondPriceListFlag(&theApp.m_bSecondPriceList);
        CacheLoadSettings s;
        s.setOptionValue = [](const QString &, double) {};
        s.writeProfileString = [](const QString &, const QString &, const QString &) {};
        s.secondPriceList = &theApp.m_bSecondPriceList;
        ok = LoadCachedTables(cache, db.m_dbMacchine, db.m_dbPrezzi, db.m_dbPrezzi2, s);
        SetLanguageSettingsProvider([] {
            LanguageDatabaseSettings l;
            l.sharedMdbPath = kFolder;
            return l;
        });
        ok = ok && g_Language.Open(QStringLiteral("English")) && g_PrintLanguage.Open(QStringLiteral("English"));
        unit = std::make_unique<COffer>();
        zolva::test::BuildLongTestUnit(*unit, 12);
        unit->IDMacchina = 40;
        unit->IDMacchinaReale = 140;
        unit->m_bTestRunning = 1; // no message boxes
        theApp.m_strReportPath = QStringLiteral(ZOLVA_SOURCE_DIR "/data/templates/");
    }
    ~FullScaleSheet()
    {
        unit.reset();
        g_Language.Close();
        g_PrintLanguage.Close();
        SetLanguageSettingsProvider({});
        SetActiveDatabases(nullptr);
        SetActiveCachedTables(nullptr);
        CPrezzi::SetSecondPriceListFlag(nullptr);
    }
    static FullScaleSheet &get()
    {
        static FullScaleSheet sheet;
        return sheet;
    }
};

void RunSheet(benchmark::State &state, bool detail)
{
    FullScaleSheet &f = FullScaleSheet::get();
    if (!f.ok) {
        state.SkipWithError("full-scale catalogue missing");
        return;
    }
    const COleCurrency first = f.unit->CalcPriceSheet(detail, nullptr);
    if (first < COleCurrency()) {
        state.SkipWithError("the unit has no price");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(f.unit->CalcPriceSheet(detail, nullptr));
}

void BM_PriceSheetWithoutDetail(benchmark::State &state) { RunSheet(state, false); }
void BM_PriceSheetWithDetail(benchmark::State &state) { RunSheet(state, true); }

BENCHMARK(BM_PriceSheetWithoutDetail)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_PriceSheetWithDetail)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace
