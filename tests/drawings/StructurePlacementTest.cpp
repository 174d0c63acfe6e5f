// The structure to scale of the two-line demo unit: where each module's
// structure blocks and CAD objects land (their records are relative to the
// module's start; each level keeps its cursor), the right-to-left run and
// the mirroring of a stacked unit's modules before the split, and the
// module sizes put back however the drawing ends.

#include "support/DemoDrawing.h"

#include "drawings/cad/CadDrawing.h"
#include "model/BaseSect.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>

using namespace zolva::test;
using namespace zolva::cad;

namespace {

// A marker rectangle in module i's CAD objects: 10 from the module's start,
// 20 + i wide and 10 high, at y 30 of its level.
void AddMarker(infoPannelliSezione &m, int i, int view = 1, std::int16_t group = 0)
{
    infoOggettiCad o;
    o.view = std::int16_t(view);
    o.kind = 2;
    o.x1 = 10;
    o.x2 = 20 + i;
    o.y1 = 30;
    o.y2 = 40;
    o.layer = QStringLiteral("int");
    o.group = group;
    m.m_arrCad.AddObject(o);
}

// The box of module i's marker (found by its size), if drawn.
std::optional<CCadBox> Marker(int i)
{
    for (const auto &g : CadSession().m_pCadGraphics->Items()) {
        if (g->Kind() != CadKind::Polyline)
            continue;
        const CCadBox b = g->BoundingBox();
        if (std::abs(b.first.x - b.second.x - (20 + i)) < 1e-6 && std::abs(b.first.y - b.second.y - 10) < 1e-6)
            return b;
    }
    return std::nullopt;
}

std::vector<std::pair<double, double>> Sizes(const COffer &u)
{
    std::vector<std::pair<double, double>> out;
    for (const auto &m : u.m_arrModules)
        out.emplace_back(m.m_dLength, m.m_dWidth);
    return out;
}

} // namespace

TEST(StructurePlacement, EachLevelKeepsItsCursor)
{
    DemoDrawing demo;
    COffer &u = demo.unit;
    u.m_nLineEndIndex = -1; // one line turning nowhere: nothing is mirrored
    auto &mods = u.m_arrModules;
    ASSERT_EQ(mods.size(), 5u);
    for (size_t i = 0; i < mods.size(); ++i)
        AddMarker(mods[i], int(i));
    const double yUp = u.GetHeightAt(99) + u.GetProfileAllowance(-1.0);

    struct Case {
        const char *what;
        int skipped; // a module given placement index 3, or -1
    } cases[] = {{"every module advances", -1}, {"a fourth part advances nothing", 2}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        if (c.skipped >= 0)
            mods[size_t(c.skipped)].m_nPart = 3;
        ASSERT_TRUE(demo.Compose(1));
        // The upper line as the layout lays it: its modules before the
        // split end where the split module starts, the others start where
        // it ends; none stands over the split module, which spans both
        // levels. The unit starts at 0: the lower line starts past the upper
        // modules that stand out before it.
        double before = 0, splitStart = 0, splitEnd = 0;
        for (const auto &m : mods) {
            if (m.m_bUpper && m.m_bBeforeSplit)
                before += m.m_dLength;
            if (!m.m_bUpper && m.m_nLastSection >= 0 && m.m_nLastSection < u.PosRipresa + 1)
                splitStart += m.m_dLength;
            if (!m.m_bUpper && m.m_nFirstSection <= u.PosRipresa + 1)
                splitEnd += m.m_dLength;
        }
        ASSERT_GT(before, 0);
        ASSERT_GT(splitEnd, 0);
        const double lowerStart = std::max(0.0, before - splitStart);
        EXPECT_EQ(u.m_nUpperOverhang[0], int(lowerStart));
        splitEnd += lowerStart;
        double xLower = lowerStart, xUpper = lowerStart + splitStart - before;
        bool afterSplit = false;
        for (size_t i = 0; i < mods.size(); ++i) {
            SCOPED_TRACE(i);
            const auto box = Marker(int(i));
            ASSERT_TRUE(box);
            const bool up = mods[i].m_bUpper != 0;
            if (up && !mods[i].m_bBeforeSplit && !afterSplit) {
                afterSplit = true;
                xUpper = std::max(xUpper, splitEnd);
            }
            EXPECT_NEAR(box->second.x, (up ? xUpper : xLower) + 10, 1e-6);
            EXPECT_NEAR(box->second.y, (up ? yUp : 0.0) + 30, 1e-6);
            if (int(i) == c.skipped && !up)
                continue;
            (up ? xUpper : xLower) += mods[i].m_dLength;
        }
    }
}

TEST(StructurePlacement, AStackedUnitRunsRightToLeftAndMirrorsBeforeTheSplit)
{
    DemoDrawing demo;
    COffer &u = demo.unit;
    u.m_nLineEndIndex = -1;
    u.Verticale = 1;
    auto &mods = u.m_arrModules;
    ASSERT_GE(mods.size(), 3u);
    // The lower module B (index 1) ends before the split; the others not.
    for (auto &m : mods)
        m.m_bBeforeSplit = 0;
    infoPannelliSezione &B = mods[1];
    ASSERT_FALSE(B.m_bUpper);
    B.m_bBeforeSplit = 1;
    ASSERT_FALSE(B.m_arrSections.empty());
    // Its marker extends its section's extents, so the mirror box holds it.
    AddMarker(B, 1, 1, std::int16_t(B.m_arrSections.front()->GetPosition()));
    AddMarker(B, 7, 3); // a side view that is not drawn here

    const double W2 = 2 * u.GetPanelThickness(true);
    CBaseSect *split = u.GetSection(u.PosRipresa);
    ASSERT_TRUE(split);
    const double S = std::trunc(split->GetLength() + u.CalcLineLength(true) + W2);
    EXPECT_DOUBLE_EQ(demo.dwg->StackingStart(), split->GetLength() + u.CalcLineLength(true) + W2);
    const auto sizes = Sizes(u);

    ASSERT_TRUE(demo.dwg->Redraw());
    // Drawn right to left from the stacking start (10 in from S - length),
    // then mirrored about the middle of its step: 10 in from S.
    const auto box = Marker(1);
    ASSERT_TRUE(box);
    EXPECT_NEAR(box->first.x, S - 10, 1e-6);
    EXPECT_NEAR(box->second.x, S - 10 - 21, 1e-6);
    EXPECT_NEAR(box->second.y, u.GetHeightAt(99) + u.GetProfileAllowance(-1.0) + 30, 1e-6);
    EXPECT_FALSE(Marker(7)); // view 3's object stays out of view 1 and 4
    EXPECT_EQ(Sizes(u), sizes);
    // The second pass (view 4 below) kept the first: mirrored once, marked.
    bool marked = false;
    for (const auto &g : CadSession().m_pCadGraphics->Items())
        if (g->Kind() == CadKind::Polyline && g->BoundingBox().first.x == box->first.x &&
            g->Properties().Has(QStringLiteral("Mirror")))
            marked = true;
    EXPECT_TRUE(marked);
}

TEST(StructurePlacement, ModuleSizesComeBackWhenTheDrawingFails)
{
    DemoDrawing demo;
    COffer &u = demo.unit;
    const auto sizes = Sizes(u);
    ASSERT_TRUE(demo.Compose(1));
    EXPECT_EQ(Sizes(u), sizes);
    // An element placed against one five places before the first: the
    // list is read past its start and the drawing stops there.
    infoDwg e;
    e.name = QStringLiteral("ANG45");
    e.view = 1;
    e.factorX = 0.0;
    e.backX = 5;
    u.m_arrModules[2].m_arrDwg.push_back(e);
    demo.dwg->DrawAll();
    EXPECT_EQ(Sizes(u), sizes);
}
