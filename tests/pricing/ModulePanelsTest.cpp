// The panels of a casing face from its omegas, the omegas added to panels
// above the largest panel size, and the list of panel sizes.

#include "model/BaseSect.h"
#include "model/Offer.h"
#include "pricing/UnitPricingState.h"
#include "support/TestSections.h"
#include "support/TestUnits.h"
#include "pricing/CasingBuildUp.h"

#include <gtest/gtest.h>

using namespace zolva::test;

namespace {

class PanelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        unit.ESECUZIONE = 0;
        unit.Serie = unit.SpessorePannelli = 1; // T = 34, omega width 60
        unit.Isolante = 2;                      // omegas with width
        unit.Base = unit.Altezza = 1000;
    }
    infoOmega Omega(bool horizontal, double pos, double start, double len, bool noWidth = false)
    {
        infoOmega o;
        o.m_bHorizontal = horizontal ? 1 : 0;
        o.m_dPos = pos;
        o.m_dStart = start;
        o.m_dLen = len;
        o.m_bNoWidth = noWidth ? 1 : 0;
        return o;
    }
    // (w, h, x, y) of each panel in order.
    static std::vector<std::array<double, 4>> Panels(const infoPareteSezione &face)
    {
        std::vector<std::array<double, 4>> v;
        for (const svilPann &p : face.m_arrPanels)
            v.push_back({p.m_dW, p.m_dH, p.m_dX, p.m_dY});
        return v;
    }

    ScopedTestSections sections;
    COffer unit;
};

} // namespace

TEST_F(PanelTest, FacesDividedByTheirOmegas)
{
    using Rows = std::vector<std::array<double, 4>>;
    struct Case {
        const char *name;
        std::vector<infoOmega> omegas;
        Rows panels;
    };
    const Case cases[] = {
        {"no omega: the face", {}, {{1000, 800, 0, 0}}},
        // The two sides add up to the face less the omega's width.
        {"vertical with width", {Omega(false, 400, 0, 800)}, {{400, 800, 0, 0}, {540, 800, 460, 0}}},
        {"vertical without width", {Omega(false, 400, 0, 800, true)}, {{400, 800, 0, 0}, {600, 800, 400, 0}}},
        // The panel between two omegas is made once, by the first.
        {"two verticals",
         {Omega(false, 300, 0, 800), Omega(false, 600, 0, 800)},
         {{300, 800, 0, 0}, {240, 800, 360, 0}, {340, 800, 660, 0}}},
        {"horizontal with width", {Omega(true, 0, 400, 1000)}, {{1000, 400, 0, 0}, {1000, 340, 0, 460}}},
        // A vertical that ends on a horizontal from below: nothing under the horizontal.
        {"vertical under a horizontal",
         {Omega(true, 0, 400, 1000, true), Omega(false, 500, 0, 400, true)},
         {{1000, 400, 0, 400}, {500, 400, 0, 0}, {500, 400, 500, 0}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        infoPareteSezione face;
        face.m_arrOmegas.assign(c.omegas.begin(), c.omegas.end());
        zolva::pricing::DivideFacePanels(unit, 1000, 800, face, 0, true);
        EXPECT_EQ(Panels(face), c.panels);
    }
}

TEST_F(PanelTest, RebuildingStartsFromTheOmegasAgain)
{
    infoPareteSezione face;
    face.m_arrOmegas.push_back(Omega(false, 400, 0, 800));
    zolva::pricing::DivideFacePanels(unit, 1000, 800, face, 0, true);
    face.m_arrPanels[0].m_bFixed = 1;
    zolva::pricing::DivideFacePanels(unit, 1000, 800, face, 0, true);
    ASSERT_EQ(face.m_arrPanels.size(), 2u);
    EXPECT_FALSE(face.m_arrPanels[0].m_bFixed); // door and fixed marks go with the old panels
    EXPECT_EQ(face.m_arrOmegas[0].m_nPanels, 2);
    EXPECT_EQ(face.m_arrOmegas[0].m_nPanelBefore, 0);
    EXPECT_EQ(face.m_arrOmegas[0].m_nPanelAfter, 1);
}

TEST_F(PanelTest, OmegasOfFoamedAndOfInsulatedPanels)
{
    infoPannelliSezione module;
    module.m_dLength = 2000;
    module.m_dWidth = 1000;
    module.m_dHeight = 1000;
    unit.m_arrModules = {module};
    infoPareteSezione &face = unit.m_arrModules[0].m_arrFaces[1]; // face 2: 2000 x 932

    zolva::pricing::AddOmega(unit, true, 0, 400, 2000, face, 0);
    zolva::pricing::AddOmega(unit, false, 900, 100, 500, face, 0);
    zolva::pricing::AddOmega(unit, false, 900, 100, 0, face, 0); // no length: nothing
    ASSERT_EQ(face.m_arrOmegas.size(), 2u);
    EXPECT_DOUBLE_EQ(face.m_arrOmegas[0].m_dLen, 2000 - 68); // horizontal: less 2 T
    EXPECT_DOUBLE_EQ(face.m_arrOmegas[0].m_dStart, 400);
    EXPECT_FALSE(face.m_arrOmegas[0].m_bNoWidth);
    EXPECT_DOUBLE_EQ(face.m_arrOmegas[1].m_dLen, 500);
    EXPECT_DOUBLE_EQ(face.m_dOuterWidth, 2000 + 68);
    EXPECT_DOUBLE_EQ(face.m_dOuterHeight, 932 + 68);
    EXPECT_EQ(face.m_nModule, 1);

    // Foamed panels: no width, half a panel (17) over.
    unit.Isolante = 1;
    zolva::pricing::AddOmega(unit, true, 0, 400, 2000, face, 0);
    zolva::pricing::AddOmega(unit, false, 900, 100, 500, face, 0);
    zolva::pricing::AddOmega(unit, false, 900, 0, 500, face, 0);
    EXPECT_TRUE(face.m_arrOmegas[2].m_bNoWidth);
    EXPECT_DOUBLE_EQ(face.m_arrOmegas[2].m_dStart, 417);
    EXPECT_DOUBLE_EQ(face.m_arrOmegas[3].m_dStart, 83);
    EXPECT_DOUBLE_EQ(face.m_arrOmegas[3].m_dLen, 517);
    EXPECT_DOUBLE_EQ(face.m_arrOmegas[4].m_dStart, 0); // a start at the edge stays
}

TEST_F(PanelTest, PanelsAtTheLimitsAreNotSplit)
{
    struct Case {
        double length, height; // of the module: face 2 is length x (height - 68)
        size_t omegas;
    };
    // Largest panel 900 long and 1200 high.
    const Case cases[] = {
        {900, 1000, 0},  // 900 x 932: exactly the largest length
        {901, 1000, 1},  // longer and higher than it: one vertical in the middle
        {800, 1268, 0},  // 800 x 1200: exactly the largest height
        {800, 1269, 1},  // higher: one horizontal
    };
    CBaseSect *s = AddTestSection(unit, SECT_CELL_FILTER, -1, 500);
    s->Calculate(5);
    zolva::pricing::UnitPricingState(unit).maxPanelLength = 900;
    zolva::pricing::UnitPricingState(unit).maxPanelHeight = 1200;
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.length << " x " << c.height);
        infoPannelliSezione module;
        module.m_dLength = c.length;
        module.m_dWidth = 900; // faces 5 and 6: 900 + 50 - 68 = 882 high
        module.m_dHeight = c.height;
        module.m_nFirstSection = module.m_nLastSection = 1;
        unit.m_arrModules = {module};
        zolva::pricing::BuildFacePanels(unit, 1, -1, true);
        zolva::pricing::AddPanelOmegas(unit);
        const infoPareteSezione &side = unit.m_arrModules[0].m_arrFaces[1];
        EXPECT_EQ(side.m_arrOmegas.size(), c.omegas);
        EXPECT_EQ(side.m_arrPanels.size(), c.omegas + 1);
        EXPECT_TRUE(unit.m_arrModules[0].m_arrFaces[4].m_arrOmegas.empty());
    }
}

TEST_F(PanelTest, ExecutionType3HasNoOmegas)
{
    BuildTwoLineDemoUnit(unit);
    unit.ESECUZIONE = 3;
    zolva::pricing::ComputeCasing(unit, true);
    ASSERT_FALSE(unit.m_arrModules.empty());
    for (const infoPannelliSezione &m : unit.m_arrModules)
        for (size_t f = 0; f < 6; ++f) {
            EXPECT_TRUE(m.m_arrFaces[f].m_arrOmegas.empty());
            EXPECT_EQ(m.m_arrFaces[f].m_arrPanels.size(), m.m_bFace[f] ? 1u : 0u);
        }
    // Faces of execution type 3: the module's own sizes.
    EXPECT_DOUBLE_EQ(zolva::pricing::GetModuleFaceSize(unit, 1, 1, true), 1500);
    EXPECT_DOUBLE_EQ(zolva::pricing::GetModuleFaceSize(unit, 1, 2, false), unit.m_arrModules[0].m_dHeight - 25);
    EXPECT_DOUBLE_EQ(zolva::pricing::GetModuleFaceSize(unit, 1, 5, false), 1550);
    EXPECT_DOUBLE_EQ(zolva::pricing::GetModuleFaceSize(unit, 9, 5, false), 0.0); // no such module
}

TEST_F(PanelTest, SizeListMergesWithinATenthAndSkipsFixedPanels)
{
    infoPareteSezione face;
    const auto add = [&](double w, double h, bool fixed = false) {
        const size_t before = face.m_arrPanels.size();
        zolva::pricing::AddFacePanel(unit, w, h, face, -1, 0, 0);
        if (face.m_arrPanels.size() > before)
            face.m_arrPanels.back().m_bFixed = fixed ? 1 : 0;
    };
    add(500, 400);
    add(500.09, 399.91); // within 0.1 mm: the same size
    add(500.1, 400);     // not
    add(300, 200, true); // fixed: not listed
    add(-1, 200);        // a negative side: no panel at all
    ASSERT_EQ(face.m_arrPanels.size(), 4u);
    unit.m_arrPannelliDim.clear();
    zolva::pricing::AddFacePanelSizes(unit, face);
    ASSERT_EQ(unit.m_arrPannelliDim.size(), 2u);
    EXPECT_EQ(unit.m_arrPannelliDim[0].m_nCount, 2);
    EXPECT_DOUBLE_EQ(unit.m_arrPannelliDim[1].m_dW, 500.1);
    EXPECT_EQ(unit.m_arrPannelliDim[1].m_nCount, 1);
}
