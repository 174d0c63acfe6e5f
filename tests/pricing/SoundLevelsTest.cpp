// The unit's sound levels: a fan between a coil and a silencer and filter,
// with attenuation rows chosen so that every band of a side is the same.

#include "db/CachedTables.h"
#include "model/Offer.h"
#include "support/TestSections.h"
#include "pricing/PriceSheet.h"

#include <gtest/gtest.h>

using zolva::test::TestFan;

namespace {

// A-weighted total of eight equal bands (hand-worked with the corrections
// 26.2, 16.1, 8.6, 3.2, 0, -1.2, -1.1, 1.1 dB).
constexpr double kTotalOf74 = 81.01254268656982;
constexpr double kTotalOf77_3 = 84.31254268656983;
constexpr double kTotalOfPower85 = 92.01046952239537; // 63 Hz band at 0 dB

class SoundLevels : public ::testing::Test {
protected:
    void SetUp() override
    {
        saved = CatalogueBlocks().m_dAttenuazioni;
        CatalogueBlocks().m_dAttenuazioni.fill(0.0);
        // Duct row of a face up to 1 m² (the unit's is 0.81), and the two end rows.
        SetRow(0, 101, 5.0);
        SetRow(1, 210, 1.0);
        SetRow(2, 211, 2.0);
        zolva::test::BuildTestUnit(unit, {{SECT_COOLING_COIL, 600}, {SECT_FAN, 900}, {SECT_SILENCER, 40},
                                          {SECT_BAG_FILTER, 500}});
        fan = dynamic_cast<TestFan *>(unit.GetSection(1));
        ASSERT_NE(fan, nullptr);
        fan->inletPower.fill(80.0);
        fan->outletPower.fill(85.0);
        fan->m_dOverallLevels = {88.0, 90.0, 0.0, 0.0};
        unit.GetSection(0)->m_dAttenuation.fill(2.0);
        unit.GetSection(2)->m_dAttenuation.fill(10.0);
        unit.GetSection(3)->m_dAttenuation.fill(3.0);
    }
    void TearDown() override { CatalogueBlocks().m_dAttenuazioni = saved; }

    static void SetRow(size_t row, int code, double band)
    {
        CatalogueBlocks().m_dAttenuazioni[row * 10] = code;
        for (size_t k = 1; k <= 8; ++k)
            CatalogueBlocks().m_dAttenuazioni[row * 10 + k] = band;
    }

    std::array<double, 570> saved{};
    zolva::test::ScopedTestSections sections;
    COffer unit;
    TestFan *fan = nullptr;
};

} // namespace

TEST_F(SoundLevels, InletAndOutletOfTheSupplyFan)
{
    zolva::pricing::CalcUnitSoundLevels(unit);
    const auto &rows = unit.m_SoundLevels;
    for (size_t k = 0; k < 8; ++k) {
        // 80 power - 2 coil - 5 x 0.6 m duct - 1 end row
        EXPECT_DOUBLE_EQ(rows[0][k], 74.0) << k;
        // 85 power - 3 filter - 5 x 0.54 m duct - 2 end row; the 40 mm silencer
        // right behind the fan attenuates nothing
        EXPECT_NEAR(rows[1][k], 77.3, 1e-12) << k;
        EXPECT_EQ(rows[2][k], 0.0);
        EXPECT_EQ(rows[4][k], k == 0 ? 0.0 : 85.0) << k;
    }
    EXPECT_DOUBLE_EQ(fan->m_dInletLength, 600.0);
    EXPECT_DOUBLE_EQ(fan->m_dOutletLength, 540.0);
    EXPECT_NEAR(rows[0][8], kTotalOf74, 1e-9);
    EXPECT_NEAR(rows[1][8], kTotalOf77_3, 1e-9);
    EXPECT_NEAR(rows[4][8], kTotalOfPower85, 1e-9);
    // Silent rows sum to about 7 dB(A): no level.
    for (size_t r : {2u, 3u, 5u, 11u})
        EXPECT_EQ(rows[r][8], 0.0) << r;
}

TEST_F(SoundLevels, ReversedFanTakesTheSectionsAfterItAsInlet)
{
    fan->m_bReversed = 1;
    zolva::pricing::CalcUnitSoundLevels(unit);
    EXPECT_DOUBLE_EQ(fan->m_dInletLength, 540.0);
    EXPECT_DOUBLE_EQ(fan->m_dOutletLength, 600.0);
    // 80 - (10 + 3) sections - 5 x 0.54 - 1
    EXPECT_NEAR(unit.m_SoundLevels[0][3], 63.3, 1e-12);
    // 85 - 2 coil - 5 x 0.6 - 2
    EXPECT_NEAR(unit.m_SoundLevels[1][3], 78.0, 1e-12);
}

TEST_F(SoundLevels, UnitWithoutFansIsSilent)
{
    unit.RemoveSectionAt(1);
    zolva::pricing::CalcUnitSoundLevels(unit);
    for (const auto &row : unit.m_SoundLevels)
        for (double v : row)
            EXPECT_EQ(v, 0.0);
}

TEST_F(SoundLevels, TheLouderOfTwoFansGivesTheSoundPower)
{
    auto *second = zolva::test::AddTestSection<TestFan>(unit, SECT_FAN, -1, 900);
    ASSERT_NE(second, nullptr);
    second->Calculate(unit.IDMacchina);
    second->outletPower.fill(70.0);
    second->m_dOverallLevels = {95.0, 0.0, 0.0, 0.0};
    zolva::pricing::CalcUnitSoundLevels(unit);
    EXPECT_EQ(unit.m_SoundLevels[4][1], 70.0);
    // Only the last fan of the line gathers the sections' attenuation.
    EXPECT_DOUBLE_EQ(fan->m_dInletLength, 0.0);
    EXPECT_GT(second->m_dInletLength, 0.0);
}

TEST_F(SoundLevels, ReturnFanFillsTheSecondLineRows)
{
    // A return line behind the supply line: a fan and a 500 mm filter on
    // line 1, the coil of line 0 not counted for it.
    auto *ret = zolva::test::AddTestSection<TestFan>(unit, SECT_FAN, -1, 900);
    auto *filter = zolva::test::AddTestSection(unit, SECT_BAG_FILTER, -1, 500);
    ASSERT_NE(ret, nullptr);
    ASSERT_NE(filter, nullptr);
    ret->Calculate(unit.IDMacchina);
    filter->Calculate(unit.IDMacchina);
    ret->m_bReturnFan = 1;
    ret->m_nLine = 1;
    filter->m_nLine = 1;
    filter->m_dAttenuation.fill(4.0);
    ret->inletPower.fill(60.0);
    ret->outletPower.fill(65.0);
    ret->m_dOverallLevels = {70.0, 0.0, 0.0, 0.0};
    zolva::pricing::CalcUnitSoundLevels(unit);
    const auto &rows = unit.m_SoundLevels;
    // The supply fan keeps its line's figures.
    EXPECT_DOUBLE_EQ(rows[0][3], 74.0);
    EXPECT_NEAR(rows[1][3], 77.3, 1e-12);
    // The return fan: every line-0 section lies before it, but only its own
    // line's filter after it attenuates: 65 - 4 - 5 x 0.5 m - 2.
    EXPECT_DOUBLE_EQ(ret->m_dInletLength, 0.0);
    EXPECT_DOUBLE_EQ(ret->m_dOutletLength, 500.0);
    EXPECT_DOUBLE_EQ(rows[2][3], 59.0);
    EXPECT_NEAR(rows[3][3], 56.5, 1e-12);
    // The louder fan (90 dB(A) against 70) gives the sound power.
    EXPECT_EQ(rows[4][3], 85.0);
}

TEST_F(SoundLevels, VerticalUnitTurnsTheMirroredFan)
{
    // In a vertical unit the fan's mirrored arrangement, not the drawing's
    // reversal, swaps its sides.
    unit.Verticale = 1;
    fan->m_bReversed = 1;
    zolva::pricing::CalcUnitSoundLevels(unit);
    EXPECT_DOUBLE_EQ(fan->m_dInletLength, 600.0);
    fan->m_bReversed = 0;
    fan->m_bInverted = 1;
    zolva::pricing::CalcUnitSoundLevels(unit);
    EXPECT_DOUBLE_EQ(fan->m_dInletLength, 540.0);
    EXPECT_DOUBLE_EQ(fan->m_dOutletLength, 600.0);
}
