// The unit cost and price sheet on the full-scale catalogue (build target
// zolva_fullscale_catalogue) with a unit of 12 test sections.
// Targets (median): CalcPriceSheet without detail < 30 ms; with detail
// (every line of the sheet, no dump files) < 100 ms.
#include "BenchCatalogue.h"

#include "db/Language.h"
#include "db/Prezzi.h"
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
    BenchCatalogue catalogue{kFolder};
    ScopedPricingEngine engine;
    zolva::test::ScopedTestSections sections;
    zolva::platform::MessageRecorder boxes;
    zolva::platform::NotifierRecorder notes;
    std::unique_ptr<COffer> unit;
    bool ok = false;

    FullScaleSheet()
    {
        ok = catalogue.ok;
        if (!ok)
            return;
        SetLanguageSettingsProvider([] {
            LanguageDatabaseSettings l;
            l.sharedMdbPath = kFolder;
            return l;
        });
        ok = g_Language.Open(QStringLiteral("English")) && g_PrintLanguage.Open(QStringLiteral("English"));
        unit = std::make_unique<COffer>();
        zolva::test::BuildLongTestUnit(*unit, 12);
        unit->IDMacchina = 40;
        unit->IDMacchinaReale = 140;
        // The sheet restores the sizes from the unit's stored ones.
        unit->basebkp = unit->Base;
        unit->altbkp = unit->Altezza;
        for (int i = 0; i < unit->GetSectionCount(); ++i)
            unit->GetSection(i)->Calculate(unit->IDMacchina);
        unit->m_bTestRunning = 1; // no message boxes
        theApp.m_strReportPath = QStringLiteral(ZOLVA_SOURCE_DIR "/data/templates/");
    }
    ~FullScaleSheet()
    {
        unit.reset();
        g_Language.Close();
        g_PrintLanguage.Close();
        SetLanguageSettingsProvider({});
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
        const std::string why = ("the unit has no price (" + first.Format() + "): " +
                                 f.boxes.texts().join(QStringLiteral("; "))).toStdString();
        state.SkipWithError(why.c_str());
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(f.unit->CalcPriceSheet(detail, nullptr));
    state.counters["price"] = double(first.m_cur) / 10000.0;
}

void BM_PriceSheetWithoutDetail(benchmark::State &state) { RunSheet(state, false); }
void BM_PriceSheetWithDetail(benchmark::State &state) { RunSheet(state, true); }

BENCHMARK(BM_PriceSheetWithoutDetail)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_PriceSheetWithDetail)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace
