// The production pane's redraws without a window, on the demo unit.
// Targets (median): both structure passes and the sheet, < 40 ms; the
// layout drawing and the sheet, < 30 ms; a sheet-metal part of 36 steps
// with 40 holes drawn flat, < 2 ms.
#include "drawings/ProduzioneDwg.h"
#include "drawings/cad/CadDrawing.h"
#include "model/BaseSect.h"
#include "support/DemoDrawing.h"

#include <benchmark/benchmark.h>

namespace {

void Redraw(benchmark::State &state, bool structure)
{
    zolva::test::DemoDrawing demo;
    demo.dwg->m_bStructureToScale = structure ? 1 : 0;
    for (auto _ : state) {
        if (!demo.dwg->Redraw()) {
            state.SkipWithError("the drawing was not composed");
            return;
        }
    }
    state.counters["graphics"] = double(CadSession().m_pCadGraphics->Count());
}

void BM_RedrawDemoUnitStructure(benchmark::State &state) { Redraw(state, true); }
void BM_RedrawDemoUnitLayout(benchmark::State &state) { Redraw(state, false); }

void BM_DrawSheetMetalPart(benchmark::State &state)
{
    zolva::test::DemoDrawing demo;
    if (!demo.dwg->Redraw()) {
        state.SkipWithError("no drawing");
        return;
    }
    // Every element present (the outline's 36 steps) and edge profiles on
    // the four corner steps of the upper edge; holes need the catalogue's
    // rows, which the demo part has none of.
    CQuotaLamiera part;
    part.m_arrValues = {1000, 500, 20, 15, 20, 15, 20, 15, 20, 15, 30, 30, 30, 30, 1, 30, 30, 30, 30, 10};
    part.EditSpec().m_arrFormulas = QStringList(20);
    for (int k : {10, 11, 12, 13})
        part.EditSpec().m_arrFormulas[k] = QStringLiteral("x;10;5;10;5");
    part.EditSpec().m_strMaterial = QStringLiteral("1");
    part.EditSpec().m_dThickness = 1.2;
    demo.unit.GetSection(0)->m_arrSheetParts = {part};
    for (auto _ : state)
        demo.dwg->DrawSheetMetal(0, true);
    state.counters["lines"] = double(CadSession().m_pCadGraphics->Count());
}

BENCHMARK(BM_RedrawDemoUnitStructure)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(BM_RedrawDemoUnitLayout)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(BM_DrawSheetMetalPart)->Unit(benchmark::kMicrosecond)->Repetitions(5);

} // namespace
