// zolva_offer_drawings <folder> [--cut <block file>]: in a fresh copy of
// the demo installation, builds the demo's two ready-made offers as
// zolva_demo_offers builds them (a plate and a rotary heat recovery unit,
// each with a filter and a fan on its upper line), a two-level unit with
// three sections on its upper line, and a compact unit built from scratch
// as the palette builds it (the filter on the upper line; a two-damper box
// first on the lower one, both its dampers on its end face; coil, fan,
// silencer, plate at the end), and saves for each the production pane's
// redraws as the save command writes them: <name>-layout.dxf (the unit
// layout drawing), <name>-structure.dxf (views 1 and 4 to scale) and
// <name>-layout-again.dxf (the layout drawn after the structure), with the
// drawings as the pane paints them fitted to their extents
// (<name>-layout-pane.png, <name>-structure-pane.png), and the structure at
// the CAD pane's figure size (<name>-structure-20.dxf). <name>.txt lists
// what tests/drawings/check_offer_drawings.py compares the files with: the
// unit's length and footprint, each section's line and length, the modules'
// lengths. With --cut the library's copy of that block file is cut short at
// 3000 bytes first.

#include "drawings/ProduzioneDwg.h"
#include "drawings/cad/CadDrawing.h"
#include "drawings/cad/CadRenderer.h"
#include "drawings/cad/CadView.h"
#include "model/BaseSect.h"
#include "model/Offer.h"
#include "model/UnitRelayout.h"
#include "support/DrawingFacts.h"
#include "support/HeadlessBuild.h"
#include "support/PaletteUnits.h"
#include "model/ConstructionCodes.h"
#include "support/StartupInstallation.h"
#include "pricing/PriceSheet.h"
#include "drawings/OfferLayout.h"
#include "pricing/UnitRecalculation.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

using namespace zolva::test;

namespace {

struct Part {
    int type;
    bool upper = false;
};

struct UnitSpec {
    const char *name;
    const char *reference;
    int size, flow;
    std::vector<Part> parts;
    int execution = -1; // a unit the palette builds in this execution (kExecutions), calculated as a designer would
};

const std::vector<UnitSpec> &Specs()
{
    constexpr bool U = true;
    static const std::vector<UnitSpec> specs{
        {"plate", "Demo plate heat recovery", 3, 3000,
         {{SECT_CELL_FILTER, U}, {SECT_PLATE_RECOVERY}, {SECT_FAN, U}, {SECT_BAG_FILTER}, {SECT_FAN}}},
        {"rotary", "Demo rotary heat recovery", 3, 5000,
         {{SECT_CELL_FILTER, U}, {SECT_ROTARY_RECOVERY}, {SECT_FAN, U}, {SECT_BAG_FILTER}, {SECT_FAN}}},
        {"twolevel", "Two-level unit", 3, 3000,
         {{SECT_CELL_FILTER, U}, {SECT_BAG_FILTER, U}, {SECT_PLATE_RECOVERY}, {SECT_FAN, U}, {SECT_CELL_FILTER},
          {SECT_BAG_FILTER}, {SECT_FAN}}},
        {"compact", "Compact unit from scratch", 2, 5000,
         {{SECT_CELL_FILTER, U}, {SECT_MIXING_BOX_2}, {SECT_HEATING_COIL}, {SECT_FAN}, {SECT_SILENCER}, {SECT_PLATE_RECOVERY}},
         3},
    };
    return specs;
}

bool Build(COffer &u, const UnitSpec &spec)
{
    if (spec.execution >= 0) {
        const Execution &e = *std::find_if(std::begin(kExecutions), std::end(kExecutions),
                                           [&](const Execution &x) { return x.code == spec.execution; });
        PaletteSize size;
        if (!ReadPaletteSize(zolva::construction::ExecutionMachineSeries(e.code), spec.size, size))
            return false;
        size.flow = spec.flow;
        std::vector<int> types;
        for (const Part &p : spec.parts)
            types.push_back(p.upper ? -p.type : p.type);
        if (!BuildPaletteUnit(u, e, spec.size, size, types, 1, QString::fromUtf8(spec.reference)))
            return false;
        RunDesignerCommands(u);
        zolva::pricing::CalcPriceSheet(u, false, nullptr);
        return u.IsUnitCalculated();
    }
    u.ESECUZIONE = 0;
    u.Serie = 1;
    u.SpessorePannelli = 1;
    u.latoispezione = 1;
    u.Verticale = 0;
    u.RIFERIMENTO = QString::fromUtf8(spec.reference);
    if (!ApplyMachineSize(u, spec.size, spec.flow))
        return false;
    u.UpdateMaxModuleLength();
    for (const Part &p : spec.parts) {
        CBaseSect *s = u.AddSection(p.type, -1);
        if (!s)
            return false;
        s->SetUpperLevel(p.upper);
        u.UpdateSectionLayout(false);
    }
    OpenRecoveryForms(u);
    zolva::pricing::CalculateAllSections(u, u.IDMacchina, 99, 99);
    SelectTervaloRecoveries(u, 70.0);
    zolva::pricing::CalculateAllSections(u, u.IDMacchina, 99, 99);
    SelectFirstComefriFans(u);
    zolva::pricing::CalculateAllSections(u, u.IDMacchina, 99, 99);
    RelayoutOfferHost relayout(u);
    RelayoutUnit(u, relayout, false);
    zolva::pricing::CalcPriceSheet(u, false, nullptr);
    return true;
}

// The layout as the pane shows it after its redraw: the plan camera fitted
// to the drawing's extents.
bool PaintPane(const QString &png)
{
    QImage image(1200, 800, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    const zolva::cad::CCadBox box = CadSession().m_pCadGraphics->BoundingBox();
    zolva::cad::CCadRenderer().Paint(p, *CadSession().m_pCadDrawing,
                                      zolva::cad::CCadRenderer::FitTransform(box, QRectF(0, 0, 1200, 800)));
    p.end();
    return image.save(png);
}

// The unit strip's picture, as the main view paints it (no line-end marker).
bool PaintStrip(COffer &u, const QString &png)
{
    QImage image(1200, 260, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    const double offset = zolva::drawings::CalcSplitDrawingOffset(u);
    const int left = offset > 0 ? int(30 + offset) : 30;
    std::array<int, 2> extent{};
    for (int pass = 0; pass < 2; ++pass)
        zolva::drawings::DrawUnitLayout(u, extent, &p, left, 205, 0, 105, true, true, false, 0, 0, 0, false);
    p.end();
    return image.save(png);
}

int Draw(const QString &folder, const QString &cut)
{
    QDir().mkpath(folder);
    if (!CopyDemoDrawingLibrary())
        return 1;
    // A damaged library: the file cut short, as a copy broken off would be.
    if (!cut.isEmpty()) {
        QFile f(QStringLiteral("dwg/") + cut);
        if (!f.open(QIODevice::ReadWrite) || f.size() <= 3000 || !f.resize(3000))
            return 1;
    }
    int id = 0;
    for (const UnitSpec &spec : Specs()) {
        auto o = std::make_unique<COffer>();
        COffer &u = *o;
        u.IDOfferRighe = ++id;
        if (!Build(u, spec)) {
            std::fprintf(stderr, "%s: not built\n", spec.name);
            return 1;
        }
        const QString base = folder + QLatin1Char('/') + QString::fromLatin1(spec.name);
        PaintStrip(u, base + QStringLiteral("-strip.png"));
        CProduzioneDwg dwg(&u);
        dwg.m_bStructureToScale = 0;
        if (!dwg.Redraw() || dwg.WriteDrawing(base + QStringLiteral("-layout.dxf")).isEmpty()) {
            std::fprintf(stderr, "%s: no layout drawing\n", spec.name);
            return 1;
        }
        if (!PaintPane(base + QStringLiteral("-layout-pane.png")))
            return 1;
        const QString layoutHidden = HiddenCadLayers();
        dwg.m_bStructureToScale = 1;
        u.m_bDrawToScale = 1;
        if (!dwg.Redraw() || dwg.WriteDrawing(base + QStringLiteral("-structure.dxf")).isEmpty()) {
            std::fprintf(stderr, "%s: no structure drawing\n", spec.name);
            return 1;
        }
        if (!PaintPane(base + QStringLiteral("-structure-pane.png")))
            return 1;
        const QString structureHidden = HiddenCadLayers();
        // The layout again after the structure, as the pane's switch draws it.
        dwg.m_bStructureToScale = 0;
        u.m_bDrawToScale = 0;
        if (!dwg.Redraw() || dwg.WriteDrawing(base + QStringLiteral("-layout-again.dxf")).isEmpty()) {
            std::fprintf(stderr, "%s: no layout drawing after the structure\n", spec.name);
            return 1;
        }
        if (!WriteDrawingFacts(u, dwg, base + QStringLiteral(".txt"), layoutHidden, structureHidden))
            return 1;
        // The structure as the CAD pane draws it, at the figure size the pane
        // sets for its document.
        double paneFigure = 20.0;
        CProduzioneDwg pane(&u, &paneFigure);
        pane.m_bStructureToScale = 1;
        u.m_bDrawToScale = 1;
        const bool paneDrawn = pane.Redraw() && !pane.WriteDrawing(base + QStringLiteral("-structure-20.dxf")).isEmpty();
        u.m_bDrawToScale = 0;
        if (!paneDrawn) {
            std::fprintf(stderr, "%s: no structure drawing at the pane's figure size\n", spec.name);
            return 1;
        }
        std::fprintf(stderr, "%s: %d sections, length %d\n", spec.name, u.GetSectionCount(), u.CalcUnitLength());
    }
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    const QByteArray child = argc == 3 ? QByteArray(argv[1]) : QByteArray();
    if (child == "--child" || child.startsWith("--child-cut:")) {
        const QString out = QString::fromLocal8Bit(argv[2]);
        const QString cut = QString::fromLocal8Bit(child.mid(int(qstrlen("--child-cut:"))));
        return RunHeadlessBuild(argc, argv, [&] { return Draw(out, child == "--child" ? QString() : cut); });
    }
    QCoreApplication app(argc, argv);
    if (argc != 2 && !(argc == 4 && QByteArray(argv[2]) == "--cut")) {
        std::fprintf(stderr, "usage: zolva_offer_drawings <folder> [--cut <block file>]\n");
        return 2;
    }
    const QString flag = argc == 4 ? QStringLiteral("--child-cut:") + QString::fromLocal8Bit(argv[3]) : QStringLiteral("--child");
    return RunInFreshDemoInstallation(flag, QString::fromLocal8Bit(argv[1]));
}
