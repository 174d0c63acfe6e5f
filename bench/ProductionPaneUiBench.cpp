// The production drawing pane's repaint at 1920x1080, offscreen, with the
// demo unit's structure drawing (both views and the sheet) open.
// Target (median): < 30 ms.
#include "drawings/forms/ProduzioneDwgView.h"
#include "model/Offer.h"
#include "support/ScopedDrawings.h"
#include "support/TestCatalogue.h"
#include "support/TestSections.h"
#include "support/TestUnits.h"
#include "ui/ZolvaDoc.h"
#include "pricing/CasingBuildUp.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

namespace {

// The unit is built and its drawing composed once before the loop, so the timing covers the
// viewport's repaint alone.
void BM_ProductionPaneRepaintStandInUnit1920x1080(benchmark::State &state)
{
    // Locals are destroyed in reverse order, so the document goes before the catalogue, drawings
    // and sections set up ahead of it.
    zolva::test::ScopedTestSections sections;
    zolva::test::ScopedDrawings drawings;
    zolva::test::TestCatalogue catalogue;
    CZolvaDoc doc;
    COffer &u = *doc.GetOffer();
    zolva::test::BuildTwoLineDemoUnit(u);
    u.CalcUnitLength();
    u.CalcUnitHeight();
    zolva::pricing::LayoutModules(u, false);
    {
        // The inner block destroys the pane before the CAD references are reset below.
        CProduzioneDwgView pane(&doc);
        pane.resize(1920, 1080);
        pane.show();
        QCoreApplication::processEvents();
        pane.Drawing().m_bStructureToScale = 1;
        if (!pane.Drawing().Redraw() || !pane.StartCadEngine()) {
            state.SkipWithError("the drawing was not composed");
            return;
        }
        pane.FitPlanView();
        // repaint() paints at once; update() would only queue a paint event, leaving the loop
        // little to time.
        for (auto _ : state)
            pane.viewport()->repaint();
    }
    ResetCadReferences();
}

} // namespace

// Repetitions give the median that the target is stated in.
BENCHMARK(BM_ProductionPaneRepaintStandInUnit1920x1080)->Unit(benchmark::kMillisecond)->Repetitions(5);
