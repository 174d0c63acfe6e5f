// The unit cost and price sheet on the full-scale catalogue (build target
// zolva_fullscale_catalogue) with a unit of 12 test sections.
// Targets (median): CalcPriceSheet without detail < 30 ms; with detail
// (every line of the sheet, no dump files) < 100 ms. With every section's
// sheet-metal parts built from the catalogue, as the program's sections
// build them when calculated, at 6 and 12 sections: < 10 ms for 12, and
// growing no faster than the sections.
#include "BenchCatalogue.h"

#include "db/Language.h"
#include "db/Prezzi.h"
#include "app/ZolvaApp.h"
#include "model/Offer.h"
#include "platform/Messages.h"
#include "platform/Notifier.h"
#include "model/BaseSect.h"
#include "model/FormulaEvaluator.h"
#include "pricing/PricingEngine.h"
#include "pricing/SheetMetalParts.h"
#include "support/TestSections.h"
#include "support/TestUnits.h"
#include "pricing/PriceSheet.h"

#include <benchmark/benchmark.h>

#include <map>
#include <memory>

namespace {

const QString kFolder = QStringLiteral(ZOLVA_FULLSCALE_DIR "/");

struct FullScaleSheet {
    BenchCatalogue catalogue{kFolder};
    ScopedPricingEngine engine;
    zolva::test::ScopedTestSections sections;
    zolva::platform::MessageRecorder boxes;
    zolva::platform::NotifierRecorder notes;
    std::map<std::pair<int, bool>, std::unique_ptr<COffer>> units;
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
        ok = AppLanguage().Open(QStringLiteral("English")) && AppPrintLanguage().Open(QStringLiteral("English"));
        theApp.m_strReportPath = QStringLiteral(ZOLVA_SOURCE_DIR "/data/templates/");
    }
    ~FullScaleSheet()
    {
        units.clear();
        AppLanguage().Close();
        AppPrintLanguage().Close();
        SetLanguageSettingsProvider({});
    }
    // A unit of `count` test sections on machine 40, calculated; with
    // `parts` each section holds its sheet-metal parts of the catalogue.
    COffer &Unit(int count, bool parts)
    {
        std::unique_ptr<COffer> &unit = units[{count, parts}];
        if (unit)
            return *unit;
        unit = std::make_unique<COffer>();
        zolva::test::BuildLongTestUnit(*unit, count);
        unit->IDMacchina = 40;
        unit->IDMacchinaReale = 140;
        // The sheet restores the sizes from the unit's stored ones.
        unit->basebkp = unit->Base;
        unit->altbkp = unit->Altezza;
        for (int i = 0; i < unit->GetSectionCount(); ++i) {
            CBaseSect &section = *unit->GetSection(i);
            section.Calculate(unit->IDMacchina);
            if (parts)
                zolva::pricing::BuildSectionParts(*unit, section, -1, unit->IDMacchina);
        }
        unit->m_bTestRunning = 1; // no message boxes
        return *unit;
    }
    static FullScaleSheet &get()
    {
        static FullScaleSheet sheet;
        return sheet;
    }
};

void RunSheet(benchmark::State &state, bool detail, int count = 12, bool parts = false)
{
    FullScaleSheet &f = FullScaleSheet::get();
    if (!f.ok) {
        state.SkipWithError("full-scale catalogue missing");
        return;
    }
    COffer &unit = f.Unit(count, parts);
    QuietFormulaMessages messages;
    const COleCurrency first = zolva::pricing::CalcPriceSheet(unit, detail, nullptr);
    if (!(COleCurrency() < first)) {
        const std::string why = ("the unit has no price (" + first.Format() + "): " +
                                 (messages.Take() + f.boxes.texts()).join(QStringLiteral("; "))).toStdString();
        state.SkipWithError(why.c_str());
        return;
    }
    size_t sheetParts = 0, costed = 0;
    for (int i = 0; i < unit.GetSectionCount(); ++i)
        for (const CQuotaLamiera &p : unit.GetSection(i)->m_arrSheetParts) {
            ++sheetParts;
            costed += COleCurrency() < p.m_curCost ? 1 : 0;
        }
    if (parts && costed == 0) {
        state.SkipWithError("the sections' sheet-metal parts cost nothing");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(zolva::pricing::CalcPriceSheet(unit, detail, nullptr));
    state.counters["price"] = double(first.m_cur) / 10000.0;
    state.counters["sections"] = unit.GetSectionCount();
    state.counters["parts"] = double(sheetParts);
    state.counters["costed"] = double(costed);
}

void BM_PriceSheetStandInsWithoutDetail(benchmark::State &state) { RunSheet(state, false); }
void BM_PriceSheetStandInsWithDetail(benchmark::State &state) { RunSheet(state, true); }
void BM_PriceSheetStandInsSheetMetalParts(benchmark::State &state) { RunSheet(state, false, int(state.range(0)), true); }

BENCHMARK(BM_PriceSheetStandInsWithoutDetail)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(BM_PriceSheetStandInsWithDetail)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(BM_PriceSheetStandInsSheetMetalParts)->Arg(6)->Arg(12)->Unit(benchmark::kMillisecond)->Repetitions(5);

} // namespace
