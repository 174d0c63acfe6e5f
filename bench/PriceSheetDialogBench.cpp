// The price sheet's recalculation offscreen: a unit of 20 test sections on
// the full-scale catalogue with 20 extra lines, priced again as an edited
// line does it (extra lines read back, the sheet, the shown figures).
// Target (median): one recalculation < 10 ms.
#include "BenchCatalogue.h"

#include "dialogs/DlgPrezzi.h"
#include "dialogs/DlgPrezziSheet.h"
#include "model/Offer.h"
#include "platform/Helpers.h"
#include "platform/Messages.h"
#include "platform/Notifier.h"
#include "pricing/PricingEngine.h"
#include "support/TestSections.h"
#include "support/TestUnits.h"
#include "ui/ZolvaDoc.h"
#include "pricing/PriceSheet.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// Prices a unit through the open price sheet, as the dialog does after an edit. The document owns
// the unit, which gets its sections and extra lines and is priced once directly before the sheet
// is built on it. Only the page's Recalculate is timed; catalogue loading, the first pricing and
// showing the window come before the loop.
void BM_PriceSheetRecalculateStandIns(benchmark::State &state)
{
    BenchCatalogue catalogue(QStringLiteral(ZOLVA_FULLSCALE_DIR "/"));
    if (!catalogue.ok) {
        state.SkipWithError("full-scale catalogue missing");
        return;
    }
    ScopedPricingEngine engine;
    zolva::test::ScopedTestSections sections;
    zolva::platform::MessageRecorder boxes;
    zolva::platform::NotifierRecorder notes;
    CZolvaDoc doc;
    COffer &unit = *doc.GetOffer();
    zolva::test::BuildLongTestUnit(unit, 20);
    unit.IDMacchina = 40;
    unit.IDMacchinaReale = 140;
    // The price sheet restores the sizes from these two, so they have to match Base and Altezza
    // before the first pricing.
    unit.basebkp = unit.Base;
    unit.altbkp = unit.Altezza;
    for (int i = 0; i < unit.GetSectionCount(); ++i)
        unit.GetSection(i)->Calculate(unit.IDMacchina);
    unit.m_bTestRunning = 1; // no message boxes
    for (int i = 0; i < 20; ++i) {
        auto line = std::make_unique<przextra>();
        line->m_strDescr = QStringLiteral("Extra %1").arg(i + 1);
        // The lines vary: i = 4 gives "Extra 5" at 104.0, quantity 1 + 4 % 3 = 2 and
        // m_nTotaleSeparato 0.
        line->m_curPrezzo = DoubleToCurrency(100.0 + i);
        line->m_nQta = 1 + i % 3;
        line->m_nTotaleSeparato = i % 2;
        unit.m_arrExtraPrices.push_back(std::move(line));
    }
    if (zolva::pricing::CalcPriceSheet(unit, false, nullptr) < COleCurrency()) {
        state.SkipWithError("the unit has no price");
        return;
    }
    // Declared after doc, so it is destroyed before the document and the unit it was given.
    CDlgPrezziSheet sheet(unit, &doc);
    sheet.show();
    // Handles the events pending from show() now, so that they do not fall into the first timed
    // pass.
    QApplication::processEvents();
    CDlgPrezzi &page = *sheet.PricePage();
    if (page.Grid()->GetRowCount() < 20) {
        state.SkipWithError("the sheet did not list the extra lines");
        return;
    }
    for (auto _ : state) {
        page.Recalculate();
        benchmark::DoNotOptimize(unit.PrezzoMacchina);
    }
    state.counters["rows"] = page.Grid()->GetRowCount();
    state.counters["price"] = unit.PrezzoMacchina;
    sheet.hide();
}
BENCHMARK(BM_PriceSheetRecalculateStandIns)->Unit(benchmark::kMillisecond)->Repetitions(5);

} // namespace
