// The production drawing of the two-line demo unit, composed in each view.
//
// The demo unit's casing modules (tests/support/TestUnits.cpp, laid out by
// zolva::pricing::LayoutModules), in the order of the unit's module list:
//   A  section 1 (filter), upper line, 690 long
//   B  section 2 (filter), lower line, 690 long
//   C  sections 3-5 (rotary recovery, fan, coil), lower line, 1590 long
//   D  sections 7-8 (fan with the line end, plenum), lower line, 1590 long
//   E  section 4 (fan), upper line, 1400 long
// Eight sections, the joint (6) among them; a base frame (Basamento 2), not
// two stacked levels (Verticale 0).
//
// Worked by hand, per view:
// - A module's frame is 4 corner blocks (ANG45) and 4 profile bands, each a
//   double line (a group of 2 lines, counted as its 2 pieces) and its inner
//   line: 4 + 4 x 3 = 16 graphics on PROFILI.
// - View 0 (inlet end): the module at the inlet is A, an upper one, so only
//   its frame is drawn (no feet, no surrounding profiles): 1 frame.
// - View 2 (outlet end): B ends at the last lower index before the split
//   (2) and D at the last section (8), so both are framed, and D again as
//   the outlet module with its feet: 3 frames, 1 pair of feet.
// - Views 1 and 3 (sides): the 5 modules, feet under the 3 lower ones
//   (B, C, D); view 1 also gets the 4 airflow arrows (in and out of each
//   line) and a section number leader for each section but the joint (7).
// - Views 4 and 5 (plan): the 5 modules and C a second time on the return
//   line (its first section is a rotary recovery and the next module is
//   of kind 0): 6 frames; no feet in plan.
// - Struttura holds the structure's feet (PIED100, 2 per pair) and the arrows.
// - quote holds the 8 sheet texts and the dimensions. End views: left, the
//   overall height and its panel/inner/panel split (4); right, per line
//   the panel/inner/panel split (6), each line's height (2), the feet and
//   the overall height with the feet (2): 14. Side views: the same 14 and
//   the overall length: 15. Plan views: the inner width and overall width
//   on either side (4) and the 4 length dimensions of the return-line copy:
//   8.
// - Layer 0 holds the title block's 15 pieces (3 outlines, 6 rules, 6
//   texts) and TABELLA its section table (8 rows of a box, a rule, a number
//   and a name: 32), hidden.

#include "support/DemoDrawing.h"

#include "drawings/cad/CadDrawing.h"
#include "drawings/cad/CadGeometry.h"
#include "drawings/cad/NativeDrawingFile.h"
#include "model/BaseSect.h"
#include "model/SectionTypes.h"
#include "sections/fans/VentMandata.h"
#include "support/QtPrinters.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

using namespace zolva::test;
using namespace zolva::cad;

namespace {

struct Kinds {
    int frames = 0, feet = 0, arrows = 0, leaders = 0, dimensions = 0, texts = 0;
};

Kinds countKinds()
{
    Kinds k;
    std::function<void(const CCadGraphic &)> visit = [&](const CCadGraphic &g) {
        if (g.Kind() == CadKind::Group && g.Children()) {
            for (const auto &c : g.Children()->Items())
                visit(*c);
            return;
        }
        if (g.Kind() == CadKind::Insert && g.blockName == QLatin1String("ANG45"))
            ++k.frames;
        if (g.Kind() == CadKind::Insert && g.blockName == QLatin1String("PIED100"))
            ++k.feet;
        if (g.Kind() == CadKind::Insert && g.blockName == QLatin1String("FrecciaDx"))
            ++k.arrows;
        if (g.Kind() == CadKind::Leader)
            ++k.leaders;
        if (g.Kind() == CadKind::Dimension)
            ++k.dimensions;
        if (g.Kind() == CadKind::Text && g.Layer() == QLatin1String("quote"))
            ++k.texts;
    };
    for (const auto &g : CadSession().m_pCadGraphics->Items())
        visit(*g);
    k.frames /= 4;
    k.feet /= 2;
    return k;
}

} // namespace

TEST(ProductionDrawing, EachViewLayerByLayer)
{
    struct Case {
        int view;
        int frames, feetPairs, arrows, leaders, dimensions;
        std::map<QString, int> perLayer;
    } cases[] = {
        {0, 1, 0, 0, 0, 14, {{"0", 18}, {"PROFILI", 16}, {"TABELLA", 32}, {"quote", 8 + 14}}},
        {1, 5, 3, 4, 8, 15,
         {{"0", 18}, {"PROFILI", 80}, {"SEZIONI", 8}, {"Struttura", 6 + 4}, {"TABELLA", 32}, {"quote", 8 + 15}}},
        {2, 3, 1, 0, 0, 14, {{"0", 18}, {"PROFILI", 48}, {"Struttura", 2}, {"TABELLA", 32}, {"quote", 8 + 14}}},
        {3, 5, 3, 0, 0, 15, {{"0", 18}, {"PROFILI", 80}, {"Struttura", 6}, {"TABELLA", 32}, {"quote", 8 + 15}}},
        {4, 6, 0, 0, 0, 8, {{"0", 18}, {"PROFILI", 96}, {"TABELLA", 32}, {"quote", 8 + 8}}},
        {5, 6, 0, 0, 0, 8, {{"0", 18}, {"PROFILI", 96}, {"TABELLA", 32}, {"quote", 8 + 8}}},
    };
    DemoDrawing demo;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.view);
        ASSERT_TRUE(demo.Compose(c.view));
        EXPECT_EQ(demo.CountPerLayer(), c.perLayer);
        const Kinds k = countKinds();
        EXPECT_EQ(k.frames, c.frames);
        EXPECT_EQ(k.feet, c.feetPairs);
        EXPECT_EQ(k.arrows, c.arrows);
        EXPECT_EQ(k.leaders, c.leaders);
        EXPECT_EQ(k.dimensions, c.dimensions);
        EXPECT_EQ(k.texts, 8);
    }
    EXPECT_TRUE(demo.messages.texts().isEmpty()) << demo.messages.texts().join(QLatin1String(" | ")).toStdString();
    EXPECT_TRUE(demo.drawings.log.isEmpty()) << demo.drawings.log.join(QLatin1String(" | ")).toStdString();
}

TEST(ProductionDrawing, APlanModuleWithoutSectionsIsNoReturnLineCopy)
{
    // C's sections gone: in plan it is drawn once, and the drawing goes on.
    DemoDrawing demo;
    demo.unit.m_arrModules[2].m_arrSections.clear();
    ASSERT_TRUE(demo.Compose(4));
    EXPECT_EQ(countKinds().frames, 5);
    EXPECT_TRUE(demo.messages.texts().isEmpty()) << demo.messages.texts().join(QLatin1String(" | ")).toStdString();
}

TEST(ProductionDrawing, TheTechnicalCompartmentStandsOnItsConnectionSideInPlan)
{
    // The last module (E) is the compartment: its frame's lower left corner
    // stands where the compartment's run starts, beyond the inner width on
    // connection side 0, below the unit on side 1.
    const auto corners = [] {
        std::vector<std::pair<double, double>> out;
        std::function<void(const CCadGraphic &)> visit = [&](const CCadGraphic &g) {
            if (g.Kind() == CadKind::Group && g.Children())
                for (const auto &c : g.Children()->Items())
                    visit(*c);
            if (g.Kind() == CadKind::Insert && g.blockName == QLatin1String("ANG45")) {
                const auto box = g.BoundingBox();
                out.emplace_back(std::min(box.first.x, box.second.x), std::min(box.first.y, box.second.y));
            }
        };
        for (const auto &g : CadSession().m_pCadGraphics->Items())
            visit(*g);
        return out;
    };
    for (int side : {0, 1}) {
        SCOPED_TRACE(side);
        DemoDrawing demo;
        COffer &u = demo.unit;
        u.VanoTecnico = 1;
        u.latoattacchi = std::int16_t(side);
        ASSERT_TRUE(demo.Compose(4));
        const infoPannelliSezione &T = u.m_arrModules.back();
        const double t = u.GetPanelThickness(true);
        const double x = demo.dwg->GetTechnicalCompartmentX();
        EXPECT_DOUBLE_EQ(T.m_dXShift, x);
        // Side 0: on the inner width's edge; side 1: within its width below 0.
        const double y = side == 0 ? u.GetInnerWidthAt(99, 0) + 2 * t : -T.m_dWidth - 2 * t;
        const auto found = corners();
        const bool there = std::any_of(found.begin(), found.end(), [&](const auto &c) {
            if (std::abs(c.first - x) > 1e-6)
                return false;
            return side == 0 ? std::abs(c.second - y) < 1e-6 : c.second < 0.0 && c.second >= y;
        });
        EXPECT_TRUE(there) << x << " " << y;
        for (const auto &c : found)
            EXPECT_GE(c.second, side == 0 ? 0.0 : y) << "nothing else below the unit";
    }
}

TEST(ProductionDrawing, SheetTextsAndLayers)
{
    DemoDrawing demo;
    ASSERT_TRUE(demo.Compose(1));
    QStringList texts;
    for (const auto &g : CadSession().m_pCadGraphics->Items())
        if (g->Kind() == CadKind::Text && g->Layer() == QLatin1String("quote") && !g->Text().trimmed().isEmpty())
            texts << g->Text().trimmed();
    // The customer, the unit's reference, who drew it and when, the notes.
    EXPECT_EQ(texts, (QStringList{QStringLiteral("Cliente Demo"), QStringLiteral("AHU 1"), QStringLiteral("Tester"),
                                  QStringLiteral("14-03-2025"),
                                  QStringLiteral("For damper and coil connection position, tollerances"),
                                  QStringLiteral("on above dimensions are +-mm.100")}));
    // The section table stays hidden in a single view; with a base frame
    // its layer is shown and the feet's hidden.
    const struct {
        const char *layer;
        int visible;
    } layers[] = {{"0", 1}, {"quote", 1}, {"TABELLA", 0}, {"PROFILI", 1}, {"Struttura", 1},
                  {"SEZIONI", 1}, {"PIEDINI", 0}, {"BASAMENTO", 1}};
    for (const auto &l : layers) {
        SCOPED_TRACE(l.layer);
        const CadLayerRef layer = CadSession().m_pCadDrawing->Layers().Item(QString::fromLatin1(l.layer));
        ASSERT_TRUE(layer);
        EXPECT_EQ(layer->Visible() != 0, l.visible != 0);
    }
    QStringList blocks;
    for (const auto &b : CadSession().m_pCadDrawing->Blocks().Items())
        blocks << b->Name();
    EXPECT_EQ(blocks, (QStringList{QStringLiteral("Cartiglio"), QStringLiteral("ANG45"), QStringLiteral("PIED100"),
                                   QStringLiteral("FrecciaDx"), QStringLiteral("RowCartiglio")}));
}

TEST(ProductionDrawing, NativeFileReadsBackEqual)
{
    DemoDrawing demo;
    ASSERT_TRUE(demo.Compose(1));
    TempDir dir;
    const QString path = dir.file(QStringLiteral("demo.tcw"));
    WriteNativeDrawing(*CadSession().m_pCadDrawing, path);
    const std::shared_ptr<CCadDrawing> back = ReadNativeDrawing(path);
    ASSERT_TRUE(back);
    // Equal but for the name the drawing was read under.
    back->SetFullName(CadSession().m_pCadDrawing->FullName());
    EXPECT_EQ(NativeDrawingData(*back), NativeDrawingData(*CadSession().m_pCadDrawing));
    EXPECT_EQ(back->Graphics().Count(), CadSession().m_pCadGraphics->Count());
}

TEST(ProductionDrawing, DimensionRowsAndColumns)
{
    // s = 120 and a 100 high base frame: the bottom row at -3s - 100 + s,
    // one row higher while the panel dimension layer is hidden; the unit's
    // length one row under it in side views. The left column at -400 less
    // the margin 100 of a plain inlet section, at -200 in end views.
    const double kNone = 1.0;
    struct Case {
        int view;
        bool panelsShown;
        double bottomY, lengthY, columnX;
    } cases[] = {
        {1, true, -340, -460, -500}, {1, false, -220, -340, -500}, {3, true, -340, -460, -500},
        {4, true, -340, kNone, -500}, {0, true, -340, kNone, -200}, {2, true, -340, kNone, -200},
    };
    DemoDrawing demo;
    ASSERT_TRUE(demo.Compose(1));
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.view << " " << c.panelsShown);
        CadSession().m_pCadLayers->Item(QStringLiteral("QUOTEPANNELLI"))->SetVisible(c.panelsShown ? 1 : 0);
        demo.dwg->m_dBottomDimensionY = -340; // end views leave it as it was
        ASSERT_TRUE(demo.Compose(c.view));
        EXPECT_DOUBLE_EQ(demo.dwg->m_dBottomDimensionY, c.bottomY);
        // The unit starts at 0, its upper modules included: the column
        // stands left of it.
        EXPECT_DOUBLE_EQ(demo.dwg->m_dDimensionColumnX, c.columnX);
        double lengthY = kNone;
        for (const auto &g : CadSession().m_pCadGraphics->Items()) {
            CadDimension d;
            if (g->Kind() == CadKind::Dimension && DescribeDimension(*g, d) && d.orientation == CadDimension::AlongX &&
                d.measure == demo.unit.m_nUnitLength)
                lengthY = d.line1.y();
        }
        EXPECT_DOUBLE_EQ(lengthY, c.lengthY);
    }
    // A unit of one casing module has no length dimension.
    DemoDrawing single(1);
    ASSERT_EQ(single.unit.m_arrModules.size(), 1u);
    ASSERT_TRUE(single.Compose(1));
    int heights = 0, lengths = 0;
    for (const auto &g : CadSession().m_pCadGraphics->Items()) {
        CadDimension d;
        if (g->Kind() == CadKind::Dimension && DescribeDimension(*g, d)) {
            ++(d.orientation == CadDimension::AlongX ? lengths : heights);
        }
    }
    EXPECT_GT(heights, 0);
    EXPECT_EQ(lengths, 0);
}

TEST(ProductionDrawing, AirflowArrowsOfASingleLine)
{
    // The long test unit of 4 sections (filter, two coils, fan), 2690 long,
    // its modules 1050 high: the arrow scale 2 x 1050 / 50 = 42, the step
    // 420; the arrow block 10 x 4 scaled about its middle. The inlet arrow
    // at x -(0 + 550 + 420 + 100), the outlet one at 2690 + 550 + 420, both
    // at half the height 525.
    struct Case {
        bool reversed;
        int accessory52;
        double inletTurn, outletTurn;
    } cases[] = {
        {false, 0, 0.0, 0.0},
        {true, 0, 3.1415, 3.1415},
        {false, 149, 0.0, 1.57075},
        {true, 149, 3.1415, 1.57075},
        {false, 150, 0.0, -1.57075},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.reversed << " " << c.accessory52);
        DemoDrawing demo(4);
        CBaseSect *fan = demo.unit.GetSection(3);
        ASSERT_EQ(fan->m_nType, SECT_FAN);
        dynamic_cast<CVentMandata &>(*fan).m_bInverted = c.reversed;
        if (c.accessory52) {
            CAccessorioInfo a;
            a.m_nIdValAccessorio = c.accessory52;
            fan->m_mapAccessori.insert(52, a);
        }
        ASSERT_TRUE(demo.Compose(1));
        std::vector<CadGraphicRef> arrows;
        for (const auto &g : CadSession().m_pCadGraphics->Items())
            if (g->Kind() == CadKind::Insert && g->blockName == QLatin1String("FrecciaDx"))
                arrows.emplace_back(g);
        ASSERT_EQ(arrows.size(), 2u);
        const double turns[] = {c.inletTurn, c.outletTurn};
        const double xs[] = {-1070.0, 3660.0};
        for (int k = 0; k < 2; ++k) {
            const QTransform &m = arrows[size_t(k)]->map;
            EXPECT_NEAR(std::atan2(m.m12(), m.m11()), turns[k], 1e-9);
            // The turned block's lower corner lands on the point, then it grows about its middle.
            const CCadBox box = arrows[size_t(k)]->BoundingBox();
            const bool upright = std::fabs(turns[k]) > 1.0 && std::fabs(turns[k]) < 2.0;
            const double w = upright ? 4 : 10, h = upright ? 10 : 4;
            EXPECT_NEAR(box.CentreX(), xs[k] + w / 2, 1e-2);
            EXPECT_NEAR(box.CentreY(), 525 + h / 2, 1e-2);
            EXPECT_NEAR(box.Width(), 42 * w, 1e-1);
            EXPECT_NEAR(box.Height(), 42 * h, 1e-1);
        }
    }
}
