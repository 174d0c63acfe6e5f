// The production drawing and the unit picture on the demo installation's
// drawing files (tests/support's DemoDrawing).
// Targets (median): the two-line demo unit composed in view 1 from a fresh
// template, its library blocks imported, < 20 ms; the 20-section long test
// unit, < 60 ms; writing that drawing as DXF, < 30 ms; painting it at
// 1920 x 1080, < 40 ms; the unit picture of 20 sections into an image,
// < 10 ms.
#include "drawings/ProduzioneDwg.h"
#include "drawings/cad/CadDrawing.h"
#include "drawings/cad/CadRenderer.h"
#include "drawings/cad/DxfFile.h"
#include "support/DemoDrawing.h"
#include "support/TempDir.h"
#include "drawings/OfferLayout.h"

#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

namespace {

// From the template each time: the drawing closed, opened again, composed.
void Compose(benchmark::State &state, int sections)
{
    zolva::test::DemoDrawing demo(sections);
    for (auto _ : state) {
        ResetCadReferences();
        if (!demo.Compose(1)) {
            state.SkipWithError("the drawing was not composed");
            return;
        }
    }
    state.counters["graphics"] = double(CadSession().m_pCadGraphics->Count());
}

void BM_ComposeDemoUnitView1(benchmark::State &state) { Compose(state, 0); }
void BM_ComposeLongUnitView1(benchmark::State &state) { Compose(state, 20); }

void BM_WriteLongUnitDxf(benchmark::State &state)
{
    zolva::test::DemoDrawing demo(20);
    zolva::test::TempDir dir;
    if (!demo.Compose(1)) {
        state.SkipWithError("the drawing was not composed");
        return;
    }
    const QString path = dir.file(QStringLiteral("long.dxf"));
    for (auto _ : state)
        zolva::cad::WriteDxf(*CadSession().m_pCadDrawing, path);
}

void BM_PaintLongUnit1920x1080(benchmark::State &state)
{
    zolva::test::DemoDrawing demo(20);
    if (!demo.Compose(1)) {
        state.SkipWithError("the drawing was not composed");
        return;
    }
    QImage image(1920, 1080, QImage::Format_ARGB32_Premultiplied);
    zolva::cad::CCadRenderer renderer;
    const QTransform map =
        zolva::cad::CCadRenderer::FitTransform(CadSession().m_pCadGraphics->BoundingBox(), QRectF(0, 0, 1920, 1080));
    for (auto _ : state) {
        image.fill(Qt::white);
        QPainter p(&image);
        renderer.Paint(p, *CadSession().m_pCadDrawing, map);
    }
}

void BM_UnitPicture20Sections(benchmark::State &state)
{
    zolva::test::DemoDrawing demo(20);
    QImage image(4000, 400, QImage::Format_ARGB32_Premultiplied);
    std::array<int, 2> extent{};
    for (auto _ : state) {
        image.fill(Qt::white);
        QPainter p(&image);
        zolva::drawings::DrawUnitLayout(demo.unit, extent, &p, 20, 300, 0, 200, false, false, false, 0, 0, 0, false);
    }
    state.counters["width"] = extent[0];
}

BENCHMARK(BM_ComposeDemoUnitView1)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(BM_ComposeLongUnitView1)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(BM_WriteLongUnitDxf)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(BM_PaintLongUnit1920x1080)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(BM_UnitPicture20Sections)->Unit(benchmark::kMillisecond)->Repetitions(5);

} // namespace
