// The production pane's composition without a window: the unit layout
// drawing, the two structure views of a redraw, the level offsets, the
// drawing files and the sheet-metal DXF export.

#include "support/DemoDrawing.h"

#include "DxfAudit.h"
#include "drawings/cad/DxfFile.h"

#include "drawings/SheetMetalExport.h"
#include "drawings/cad/CadDrawing.h"
#include "model/BaseSect.h"
#include "support/QtPrinters.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <array>
#include <functional>
#include <stdexcept>

using namespace zolva::test;
using namespace zolva::cad;

namespace {

int countKind(CadKind kind, const QString &layer = QString())
{
    int n = 0;
    std::function<void(const CCadGraphic &)> visit = [&](const CCadGraphic &g) {
        if (g.Kind() == CadKind::Group && g.Children()) {
            for (const auto &c : g.Children()->Items())
                visit(*c);
            return;
        }
        if (g.Kind() == kind && (layer.isEmpty() || g.Layer() == layer))
            ++n;
    };
    for (const auto &g : CadSession().m_pCadGraphics->Items())
        visit(*g);
    return n;
}

bool layerShown(const char *name)
{
    const CadLayerRef l = CadSession().m_pCadDrawing->Layers().Item(QString::fromLatin1(name));
    return l && l->Visible() != 0;
}

} // namespace

TEST(ProductionLayout, DrawsTheLayoutBlocksAndDimensions)
{
    DemoDrawing demo;
    demo.dwg->m_bStructureToScale = 0;
    demo.dwg->m_nDrawView = 1;
    ASSERT_TRUE(demo.dwg->Redraw());
    EXPECT_EQ(demo.dwg->m_nDrawingKind, 2);
    EXPECT_EQ(demo.dwg->m_nDrawView, 2); // the layout dimensions leave view 2
    EXPECT_TRUE(layerShown("PIEDINI"));
    EXPECT_TRUE(layerShown("BASAMENTO"));
    EXPECT_GT(countKind(CadKind::Insert), 0);
    // Heights and the width at least, in the dimension layer.
    EXPECT_GE(countKind(CadKind::Dimension, QStringLiteral("quote")), 3);
    // No frame of the structure: the layout draws blocks, not profiles.
    EXPECT_EQ(countKind(CadKind::Line, QStringLiteral("PROFILI")), 0);
    EXPECT_TRUE(demo.messages.texts().isEmpty()) << demo.messages.texts().join(QLatin1String(" | ")).toStdString();
}

namespace {
// The y of the module frames' corner blocks.
std::pair<double, double> frameRange()
{
    double lo = 1e9, hi = -1e9;
    std::function<void(const CCadGraphic &)> visit = [&](const CCadGraphic &g) {
        if (g.Kind() == CadKind::Group && g.Children()) {
            for (const auto &c : g.Children()->Items())
                visit(*c);
            return;
        }
        if (g.Kind() == CadKind::Insert && g.blockName == QLatin1String("ANG45")) {
            const double y = g.map.map(QPointF(0, 0)).y();
            lo = std::min(lo, y);
            hi = std::max(hi, y);
        }
    };
    for (const auto &g : CadSession().m_pCadGraphics->Items())
        visit(*g);
    return {lo, hi};
}

int extraShift(COffer &u) { return int(2 * u.GetPanelThickness(true) + 750) + std::int16_t(u.GetInnerWidthAt(99, 0)); }
} // namespace

TEST(ProductionLayout, StructureRedrawPutsViewFourBelowViewOne)
{
    DemoDrawing demo;
    ASSERT_TRUE(demo.Compose(1));
    const auto one = frameRange();
    // The split section is a rotary recovery: 1600, the width and the extra shift.
    const int offset = demo.dwg->StructureViewOffset();
    ASSERT_EQ(demo.unit.GetSection(demo.unit.PosRipresa)->m_nType, 23);
    EXPECT_EQ(offset, -1600 - demo.unit.GetWidthAt(99) - extraShift(demo.unit));
    ASSERT_TRUE(demo.dwg->Redraw());
    EXPECT_EQ(demo.dwg->m_nDrawView, 4);
    EXPECT_EQ(demo.dwg->m_nDrawOffsetY, 0);
    const auto both = frameRange();
    // The second pass kept the first and added below it.
    EXPECT_DOUBLE_EQ(both.second, one.second);
    EXPECT_LT(both.first, offset + 200.0);
    EXPECT_GT(both.first, offset - 200.0);
}

TEST(ProductionLayout, AStackedUnitShiftsViewFourFurther)
{
    DemoDrawing demo;
    demo.unit.PosRipresa = -1;
    demo.unit.m_nLineEndIndex = -1;
    const int plain = demo.dwg->StructureViewOffset();
    EXPECT_EQ(plain, -1600 - demo.unit.GetWidthAt(99));
    demo.unit.Verticale = 1;
    EXPECT_EQ(demo.dwg->StructureViewOffset(), plain - extraShift(demo.unit));
}

TEST(ProductionLayout, LevelOffsets)
{
    DemoDrawing demo;
    COffer &u = demo.unit;
    u.PosRipresa = -1;
    u.m_nLineEndIndex = -1;
    const auto offsets = [&] {
        demo.dwg->m_dLowerLevelOffset = demo.dwg->m_dUpperLevelOffset = 0.0;
        demo.dwg->ComputeLevelOffsets();
        return std::pair{demo.dwg->m_dLowerLevelOffset, demo.dwg->m_dUpperLevelOffset};
    };
    for (auto &m : u.m_arrModules)
        m.m_bUpper = 0;
    EXPECT_EQ(offsets(), (std::pair{0.0, 0.0}));
    // Only upper-row modules, 3000 in all.
    u.m_arrModules.resize(2);
    for (auto &m : u.m_arrModules) {
        m.m_bUpper = 1;
        m.m_dLength = 1500;
    }
    EXPECT_EQ(offsets(), (std::pair{0.0, -3000.0}));
    // A plenum line end: the lower run less the upper one.
    u.m_arrModules[0].m_bUpper = 0;
    u.m_arrModules[0].m_dLength = 2000;
    u.m_nLineEndIndex = 40; // no module starts there
    u.m_bLineEndAtPlenum = 1;
    EXPECT_EQ(offsets(), (std::pair{0.0, 500.0}));
    // A lower module without sections: only the plenum line end needs its
    // first section.
    const auto kept = u.m_arrModules[0].m_arrSections;
    u.m_arrModules[0].m_arrSections.clear();
    EXPECT_THROW(offsets(), std::invalid_argument);
    u.m_nLineEndIndex = -1; // counted on the lower line: both lines, no split, so both 0
    EXPECT_EQ(offsets(), (std::pair{0.0, 0.0}));
    u.m_arrModules[0].m_arrSections = kept;
    u.m_nLineEndIndex = 40;
    // A stacked unit with a split: both 0.
    u.PosRipresa = 1;
    u.Verticale = 1;
    EXPECT_EQ(offsets(), (std::pair{0.0, 0.0}));
}

TEST(ProductionLayout, PanelsViewStacksTheSixFaces)
{
    DemoDrawing demo;
    ASSERT_TRUE(demo.Compose(1));
    demo.dwg->m_nDrawView = 3;
    demo.dwg->DrawAllViews();
    EXPECT_EQ(demo.dwg->m_nDrawView, 3);
    EXPECT_EQ(demo.dwg->m_nDrawOffsetY, 0);
    const double plain = CadSession().m_pCadGraphics->BoundingBox().first.y;
    // Four steps of H + 300 up to face 5; with the side/plan switch face 3
    // is left out and face 4 stands 2H + 1250 above face 1: 650 higher.
    EXPECT_GT(plain, 4 * (demo.unit.AltezzaMacchina + 300.0));
    demo.unit.m_bSwapSidePlan = 1;
    demo.dwg->DrawAllViews();
    EXPECT_NEAR(CadSession().m_pCadGraphics->BoundingBox().first.y - plain, 650.0, 1.0);
}

// ---- files ------------------------------------------------------------------------

TEST(ProductionFiles, UnitLetters)
{
    const std::pair<int, const char *> cases[] = {{1, "A"},   {26, "Z"},   {27, "AA"},  {28, "AB"},
                                                   {52, "AZ"}, {53, "AAA"}, {79, "AAAA"}};
    for (const auto &[n, letters] : cases)
        EXPECT_EQ(DrawingUnitLetters(n), QString::fromLatin1(letters)) << n;
}

TEST(ProductionFiles, SaveModesAndNames)
{
    DemoDrawing demo;
    ASSERT_TRUE(demo.Compose(1));
    TempDir dir;
    COffer &u = demo.unit;
    u.m_strDrawingPath = dir.path();
    u.Anno = 2024;
    u.Progr = 15;
    u.IDOfferRighe = 311;
    const auto rel = [&](const QString &p) { return QDir(dir.path()).relativeFilePath(p); };
    // Mode 2: the offer folder is made; two hyphens, written as DXF.
    EXPECT_EQ(rel(demo.dwg->OnSaveDrawing(2)), QStringLiteral("Off202415/Off202415--311.dxf"));
    EXPECT_TRUE(QFileInfo::exists(dir.file(QStringLiteral("Off202415/Off202415--311.dxf"))));
    // Modes 0 and 888: the TEMP folder, made when missing.
    EXPECT_EQ(rel(demo.dwg->OnSaveDrawing(0)), QStringLiteral("TEMP/dwg311.tcw"));
    u.m_bSaveControlsDrawing = 1;
    EXPECT_EQ(rel(demo.dwg->OnSaveDrawing(888)), QStringLiteral("TEMP/dwgREG311.tcw"));
    EXPECT_EQ(rel(demo.dwg->OnSaveDrawing(0)), QStringLiteral("TEMP/dwg311.tcw"));
    // A folder name made safe; one that names no folder falls back.
    u.m_strOfferFolder = QStringLiteral("A/B:C");
    EXPECT_EQ(rel(demo.dwg->OnSaveDrawing(1)), QStringLiteral("A-BC/Off202415--311.dxf"));
    u.m_strOfferFolder = QStringLiteral("..");
    EXPECT_EQ(rel(demo.dwg->OnSaveDrawing(2)), QStringLiteral("Off202415/Off202415--311.dxf"));
    // The regression run: the user name made safe, the unit letters.
    u.m_bTestRunning = 1;
    u.m_strTestFolder = dir.path();
    u.m_nUnitOrdinal = 27;
    u.IDOffer = 9;
    demo.dwg->settings.userName = QStringLiteral("../x");
    const QString run = demo.dwg->OnSaveDrawing(2);
    EXPECT_EQ(rel(run), QStringLiteral("DWG/-xAACAD9-311-%1.dxf").arg(u.GetAirflowAt(99)));
    u.m_bTestRunning = 0;
    // An explicit file is used as it is.
    u.m_bExplicitDrawingFile = 1;
    u.m_strDrawingPath = dir.file(QStringLiteral("given.dwg"));
    EXPECT_EQ(demo.dwg->OnSaveDrawing(0), dir.file(QStringLiteral("given.dxf")));
    EXPECT_TRUE(demo.messages.texts().isEmpty()) << demo.messages.texts().join(QLatin1String(" | ")).toStdString();
}

TEST(ProductionFiles, AFailedSaveSaysWhereAndLeavesNoFile)
{
    DemoDrawing demo;
    ASSERT_TRUE(demo.Compose(1));
    TempDir dir;
    // A folder that cannot be written: a plain file stands where it should be.
    const QString blocked = dir.file(QStringLiteral("blocked"));
    {
        QFile f(blocked);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    const QString target = blocked + QStringLiteral("/x.dxf");
    EXPECT_TRUE(demo.dwg->WriteDrawing(target).isEmpty());
    ASSERT_EQ(demo.messages.texts().size(), 1);
    EXPECT_TRUE(demo.messages.texts().front().contains(QDir::toNativeSeparators(target)));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("blocked")});
    // No drawing open: the same message, no error escapes.
    ResetCadReferences();
    EXPECT_TRUE(demo.dwg->OnSaveDrawing(0).isEmpty());
    EXPECT_EQ(demo.messages.texts().size(), 2);
}

TEST(ProductionFiles, ProposedSaveName)
{
    DemoDrawing demo;
    demo.unit.Anno = 2024;
    demo.unit.Progr = 17;
    demo.unit.RIFERIMENTO = QStringLiteral("A/B");
    EXPECT_EQ(demo.dwg->ProposedSaveName(), QStringLiteral("Off2024-17-A-B.dxf"));
}

// ---- the sheet-metal DXF export ---------------------------------------------------

namespace {

CQuotaLamiera part(const QString &code, double quantity, int index = 2)
{
    CQuotaLamiera p;
    p.EditSpec().m_nKind = 4;
    p.m_strCode = code;
    p.m_strText1 = QStringLiteral("Pannello");
    p.m_nInt2 = index;
    p.m_arrValues.assign(20, 0.0);
    p.m_arrValues[14] = quantity;
    return p;
}

} // namespace

TEST(SheetMetalExport, NamesCopiesAndErrors)
{
    DemoDrawing demo;
    TempDir dir;
    const QString library = dir.file(QStringLiteral("lib"));
    QDir().mkpath(library);
    COffer &u = demo.unit;
    u.sigla = QStringLiteral(" UTA 10 ");
    u.Anno = 2019;
    u.Progr = 12;
    // The library's parts: a flat sheet with its length dimensioned.
    for (const char *name : {"PANN-AUTA10.dxf", "PANNBUTA10.dxf"}) {
        const auto part = CCadDrawing::Create();
        part->Graphics().AddRectangle(0, 0, 600, 300);
        CadGraphicRef d = part->Graphics().AddRegenerated(QStringLiteral("TCW25DimLin"));
        for (const std::array<double, 3> &v : {std::array<double, 3>{0, 0, 0}, {0, 0, 0}, {600, 0, 0}, {600, -50, 0}})
            d->AddVertex(v[0], v[1], v[2]);
        WriteDxf(*part, library + QLatin1Char('/') + QLatin1String(name));
    }
    CDrawingSettings settings = demo.drawings.settings;
    settings.dwgPath = dir.path(); // no trailing separator: one is put in
    CSheetMetalDxfExport exporter(u, settings, library);
    EXPECT_EQ(exporter.OfferFolderName(), QStringLiteral("LAM-Off201912"));
    EXPECT_EQ(exporter.DestinationFolder(), dir.path() + QStringLiteral("/LAM-Off201912"));
    u.OfferHeaderTexts[COffer::HDR_ATTENZIONE] = QStringLiteral("Sig. Rossi/Uff");
    EXPECT_EQ(exporter.OfferFolderName(), QStringLiteral("LAM-Sig. Rossi-Uff"));
    u.OfferHeaderTexts[COffer::HDR_ATTENZIONE].clear();

    // Three sections: one part of 1, one of 3 (blanks in its code), one missing in the library.
    ASSERT_GE(u.GetSectionCount(), 3);
    u.GetSection(0)->m_arrSheetParts = {part(QStringLiteral("PANN-A"), 1)};
    u.GetSection(1)->m_arrSheetParts = {part(QStringLiteral("PANN B"), 3)};
    u.GetSection(2)->m_arrSheetParts = {part(QStringLiteral("NONE"), 1), part(QStringLiteral("PANN-A"), 0)};
    for (int i = 3; i < u.GetSectionCount(); ++i)
        u.GetSection(i)->m_arrSheetParts.clear();
    QStringList shown;
    exporter.typeName = [](CBaseSect &) { return QStringLiteral("Filtro"); };
    ASSERT_TRUE(exporter.Run([&](const QString &t) { shown << t; }));
    const QDir out(dir.file(QStringLiteral("LAM-Off201912")));
    EXPECT_EQ(out.entryList(QDir::Files, QDir::Name),
              (QStringList{QStringLiteral("PANN-AUTA10-2-1.dxf"), QStringLiteral("PANNBUTA10-2-1-1.dxf"),
                           QStringLiteral("PANNBUTA10-2-1-2.dxf"), QStringLiteral("PANNBUTA10-2-1-3.dxf")}));
    // A message per section; the missing file is listed, and stays listed after.
    ASSERT_EQ(shown.size(), u.GetSectionCount());
    EXPECT_TRUE(shown[0].contains(QDir::toNativeSeparators(out.path())));
    EXPECT_TRUE(shown[2].contains(QStringLiteral("Pannello(Filtro)")));
    EXPECT_TRUE(shown.back().contains(QStringLiteral("Pannello(Filtro)")));
    EXPECT_EQ(exporter.errors, QStringList{QStringLiteral("Pannello(Filtro)")});
    // Each copy reads whole in other CAD programs.
    EXPECT_EQ(AuditDxf(out.filePath(QStringLiteral("PANNBUTA10-2-1-3.dxf"))).toStdString(), "");
}

TEST(SheetMetalExport, ConditionsAndAShortPart)
{
    DemoDrawing demo;
    CSheetMetalDxfExport exporter(demo.unit, demo.drawings.settings, QString());
    CBaseSect &s = *demo.unit.GetSection(0);
    CQuotaLamiera p = part(QStringLiteral("X"), 2.7);
    EXPECT_EQ(exporter.Pieces(s, p), 2);
    p.EditSpec().m_strCondition = QStringLiteral("0");
    EXPECT_EQ(exporter.Pieces(s, p), 0);
    p.EditSpec().m_strCondition.clear();
    p.EditSpec().m_nKind = 3;
    EXPECT_EQ(exporter.Pieces(s, p), 0);
    p.m_arrValues.resize(14);
    EXPECT_THROW(exporter.Pieces(s, p), std::invalid_argument);
}

namespace {

// A header variable's value as the DXF file writes it.
double HeaderReal(const QString &path, const char *name)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return -1.0;
    const QList<QByteArray> lines = f.readAll().split('\n');
    for (int i = 0; i + 3 < lines.size(); ++i)
        if (lines[i].trimmed() == "9" && lines[i + 1].trimmed() == name)
            return lines[i + 3].trimmed().toDouble();
    return -1.0;
}

} // namespace

// The sheet of the structure to scale is large: its figures are grown to
// print 2.5 mm on the sheet's paper, in the drawing as in its file, whose
// header carries their size even when the pane has prepared the drawing
// again (its own style back) after the sheet was laid.
TEST(ProductionFiles, FiguresPrintLegiblyOnTheSheetsPaper)
{
    TempDir dir;
    DemoDrawing demo;
    demo.dwg->m_bStructureToScale = 1;
    demo.unit.m_bDrawToScale = 1;
    ASSERT_TRUE(demo.dwg->Redraw());
    CCadBox sheet;
    for (const auto &g : CadSession().m_pCadGraphics->Items())
        if (g->Layer() == QLatin1String("0") && g->Kind() == CadKind::Polyline)
            sheet.Add(g->BoundingBox());
    ASSERT_FALSE(sheet.empty);
    const double least = 2.5 * sheet.Width() / 420.0;
    ASSERT_GT(least, 48.0); // the style's own 1.2 x 40 would print smaller
    int dims = 0;
    for (const auto &g : CadSession().m_pCadGraphics->Items())
        if (g->Kind() == CadKind::Dimension) {
            ++dims;
            EXPECT_GE(g->Properties().Get(QStringLiteral("$DIMTXT")).toDouble(), least - 1e-6);
        }
    ASSERT_GT(dims, 0);
    ASSERT_EQ(demo.dwg->PrepareDrawing(0, 0), 1);
    const QString path = dir.file(QStringLiteral("structure.dxf"));
    ASSERT_FALSE(demo.dwg->WriteDrawing(path).isEmpty());
    EXPECT_GE(HeaderReal(path, "$DIMTXT"), least - 1e-6);
    EXPECT_EQ(HeaderReal(path, "$DIMLFAC"), 1.0);
    // The layout is not to scale, and says so.
    demo.dwg->m_bStructureToScale = 0;
    demo.unit.m_bDrawToScale = 0;
    ASSERT_TRUE(demo.dwg->Redraw());
    ASSERT_FALSE(demo.dwg->WriteDrawing(path).isEmpty());
    EXPECT_EQ(HeaderReal(path, "$DIMLFAC"), 100.0);
}
