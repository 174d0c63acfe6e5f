// Frame profiles by module place and the base-frame members under the modules.

#include "model/BaseSect.h"
#include "model/Offer.h"
#include "pricing/UnitPricingState.h"
#include "support/TestSections.h"
#include "pricing/CasingBuildUp.h"

#include <gtest/gtest.h>

using namespace zolva::test;

namespace {

class ProfileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        unit.IDMacchina = 7; // factor 3.0
        unit.ESECUZIONE = 0;
        unit.Serie = unit.SpessorePannelli = 1; // T = 34, allowance 50
        unit.Base = 1500;
        unit.Basamento = 3;
        zolva::pricing::UnitPricingState(unit).maxPanelHeight = 1000;
        for (int type : {SECT_CELL_FILTER, SECT_FAN, SECT_COOLING_COIL})
            AddTestSection(unit, type, -1, 500)->Calculate(7);
        unit.UpdateSectionLayout(false);
    }
    // A module over the positions first..last.
    void Module(double length, double width, double height, int first = 1, int last = 1)
    {
        infoPannelliSezione m;
        m.m_dLength = length;
        m.m_dWidth = width;
        m.m_dHeight = height;
        m.m_nFirstSection = std::int16_t(first);
        m.m_nLastSection = std::int16_t(last);
        unit.m_arrModules.push_back(m);
    }
    int Pieces(int kind) const
    {
        int n = 0;
        for (const ProfiliDim &p : unit.m_arrProfiliDim)
            if (p.m_nKind == kind)
                n += p.m_nCount;
        return n;
    }

    ScopedTestSections sections;
    COffer unit;
};

} // namespace

TEST_F(ProfileTest, PiecesByModulePlace)
{
    Module(2000, 1000, 1100);
    zolva::pricing::BuildProfileList(unit);
    EXPECT_EQ(Pieces(3), 4); // two width and two length edges
    EXPECT_EQ(Pieces(4), 8); // two width, four height, two length edges
    EXPECT_EQ(Pieces(2), 0);

    // Three modules: the middle one joins its neighbours with kind 2 on its width and length edges.
    Module(1800, 1000, 1100);
    Module(1600, 1000, 1100);
    zolva::pricing::BuildProfileList(unit);
    EXPECT_EQ(Pieces(2), 1 + 2 + 2 + 1);
    EXPECT_EQ(Pieces(4), 2 + 2);
    EXPECT_EQ(Pieces(3), (3 + 2 + 4) * 2 + (2 + 4 + 2));
    // The first record: width edges of kind 3 of all three modules (1000 + 50).
    EXPECT_DOUBLE_EQ(unit.m_arrProfiliDim[0].m_dLength, 1050);
    EXPECT_EQ(unit.m_arrProfiliDim[0].m_nCount, 3 + 2 + 3);
}

TEST_F(ProfileTest, LengthsWithinTwoTenthsShareARecord)
{
    unit.m_arrProfiliDim.clear();
    EXPECT_FALSE(zolva::pricing::AddProfile(unit, 3, 1000.0, 1)); // nothing to join yet
    ProfiliDim p;
    p.m_dLength = 1000.0;
    p.m_nCount = 2;
    p.m_nKind = 3;
    unit.m_arrProfiliDim.push_back(p);
    EXPECT_TRUE(zolva::pricing::AddProfile(unit, 3, 1000.1, 3));
    EXPECT_EQ(unit.m_arrProfiliDim[0].m_nCount, 5);
    EXPECT_FALSE(zolva::pricing::AddProfile(unit, 3, 1000.2, 1));
    EXPECT_FALSE(zolva::pricing::AddProfile(unit, 4, 1000.0, 1)); // another kind
}

TEST_F(ProfileTest, ExecutionType3CutsEveryEdge)
{
    unit.ESECUZIONE = 3;
    Module(2000, 1000, 1100);
    zolva::pricing::BuildProfileList(unit);
    for (const ProfiliDim &p : unit.m_arrProfiliDim)
        EXPECT_TRUE(p.m_dLength == 1050 - 120 || p.m_dLength == 1100 - 120 || p.m_dLength == 2000 - 120)
            << p.m_dLength;
}

TEST_F(ProfileTest, BaseFrameMembers)
{
    // Module 1 over the filter (position 1), module 2 over the fan (position 2).
    Module(2000, 1500, 1100, 1, 1);
    Module(1000, 1500, 1100, 2, 2);
    zolva::pricing::BuildProfileList(unit);
    // 2 T + 30 + 100 along, 2 T + 40 + 100 across; 1500 - 34 > 1000: one inner member.
    const auto &a = unit.m_arrModules[0].m_arrBaseFrame;
    ASSERT_EQ(a.size(), 5u);
    EXPECT_DOUBLE_EQ(a[0].m_dSection, 198);
    EXPECT_DOUBLE_EQ(a[0].m_dLength, 2068);
    EXPECT_DOUBLE_EQ(a[2].m_dSection, 208);
    EXPECT_DOUBLE_EQ(a[2].m_dLength, 50 + 1500 - 68);
    EXPECT_DOUBLE_EQ(a[4].m_dLength, 2000);
    EXPECT_TRUE(a[4].m_bInner);
    EXPECT_FALSE(a[1].m_bInner);
    EXPECT_DOUBLE_EQ(a[0].m_dFactor, 3.0);
    EXPECT_DOUBLE_EQ(a[0].m_dLengthM, 2.068);
    EXPECT_EQ(a[0].m_nCount1, 1);
    EXPECT_EQ(a[0].m_nCount2, 1);
    // The fan module gets a cross member of its own.
    ASSERT_EQ(unit.m_arrModules[1].m_arrBaseFrame.size(), 6u);
    EXPECT_TRUE(unit.m_arrModules[1].m_arrBaseFrame[5].m_bInner);

    struct Case {
        int width;
        size_t members; // under the fan module
    };
    // Inner members: one from 1000 + 34, a second from 2000 + 68; the fan's from 1401 to 2299.
    const Case cases[] = {{1000, 4}, {1035, 5}, {1400, 5}, {1401, 6}, {2068, 6}, {2069, 7}, {2299, 7}, {2300, 6}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.width);
        unit.Base = std::int16_t(c.width);
        zolva::pricing::BuildProfileList(unit);
        EXPECT_EQ(unit.m_arrModules[1].m_arrBaseFrame.size(), c.members);
        EXPECT_EQ(unit.m_arrModules[0].m_arrBaseFrame.size(), c.members - (c.width > 1400 && c.width < 2300));
    }

    // Without a base frame nothing is built.
    unit.Basamento = 1;
    for (infoPannelliSezione &m : unit.m_arrModules)
        m.m_arrBaseFrame.clear();
    zolva::pricing::BuildProfileList(unit);
    EXPECT_TRUE(unit.m_arrModules[1].m_arrBaseFrame.empty());
    // A module without floor panels keeps the members it had.
    unit.Basamento = 3;
    unit.Base = 1500;
    zolva::pricing::BuildProfileList(unit);
    unit.m_arrModules[1].m_bFace[5] = 0;
    unit.m_arrModules[1].m_dLength = 500;
    zolva::pricing::BuildProfileList(unit);
    ASSERT_EQ(unit.m_arrModules[1].m_arrBaseFrame.size(), 6u);
    EXPECT_DOUBLE_EQ(unit.m_arrModules[1].m_arrBaseFrame[0].m_dLength, 1068);
}
