// The fan in its unit: per-size data, supply or return line, length,
// height and width allowances, base frame, pressure drop, partitions and
// the internal pressure of its line.

#include "FanFixture.h"

#include "db/CachedTables.h"

#include <gtest/gtest.h>

using namespace zolva::test;

namespace {

class FanLayout : public DemoFanUnit {
protected:
    // A test section of the stated length before the joint.
    CBaseSect *AddFirst(int type, int length)
    {
        CBaseSect *s = demo.unit->AddSection(type, 0);
        SetTestLength(*s, length);
        demo.unit->UpdateSectionLayout(false);
        demo.unit->RecalculateAllSections();
        ChooseFixtureFan(*fan);
        return s;
    }
};

} // namespace

TEST_F(FanLayout, CalculateReadsTheSizeAndKeepsTheChoiceForTheSameSize)
{
    EXPECT_TRUE(fan->m_bCalculated);
    EXPECT_EQ(fan->m_nMachineFanId, 630); // IdVentilatore of size 3
    EXPECT_EQ(fan->m_anPerSizeTable[0][0], 1300); // L1 of CAMERE_MISCELA 103
    fan->m_nSelPos = 2;
    fan->Calculate(3);
    EXPECT_EQ(fan->m_nSelPos, 2);
    demo.SetSize(4, 12000);
    fan->Calculate(4);
    EXPECT_EQ(fan->m_nSelPos, -1);
    EXPECT_TRUE(fan->m_bCalculated);
    fan->m_nSelPos = 2;
    demo.unit->m_bLoading = 1;
    demo.SetSize(3, 9000);
    fan->Calculate(3);
    EXPECT_EQ(fan->m_nSelPos, 2) << "a loading unit keeps the choice";
    demo.unit->m_bLoading = 0;
    // A size without its rows leaves the fan uncalculated.
    demo.unit->IDMacchinaReale = 199;
    fan->Calculate(9);
    EXPECT_FALSE(fan->m_bCalculated);
    EXPECT_EQ(fan->m_nComputedLength, 0);
}

TEST_F(FanLayout, LengthFromTheDimensionRowAndTheSlide)
{
    struct Case {
        int slide, maxModule, option278, expected;
    };
    // 651 (Dim 2 of size 400) + slide + 50 + 130, to 10 mm.
    for (const Case c : {Case{300, 3000, 0, 1130}, Case{304, 3000, 0, 1140}, Case{300, 1100, 880, 1400},
                         Case{300, 1100, 0, 1100}}) {
        fan->m_motor.slideLength = c.slide;
        demo.unit->MaxModuleLength = c.maxModule;
        SetOption(*fan, 278, c.option278);
        EXPECT_EQ(fan->GetLength(), c.expected) << c.slide << " " << c.maxModule << " " << c.option278;
    }
    EXPECT_EQ(fan->m_nFanDim2, 651);
    EXPECT_EQ(fan->m_nFanDim3, 736);
    EXPECT_EQ(fan->m_nFanDim5, 588);
    fan->m_motor.motorId = -1;
    EXPECT_EQ(fan->GetLength(), -1);
    EXPECT_EQ(fan->m_nComputedLength, -1);
}

TEST_F(FanLayout, HeightAllowanceUpToTheNextTenFromOneMillimetreAbove)
{
    // Required: 740 (736 up to 10) + 115 + 155 (size 400) + 50 = 1060 mm.
    struct Case {
        int height, expected;
    };
    for (const Case c : {Case{1060, 0}, Case{1100, 0}, Case{1059, 10}, Case{1050, 10}, Case{1040, 20}, Case{1039, 30},
                         Case{1019, 50}})
    {
        demo.unit->Altezza = demo.unit->AltezzaRip = std::int16_t(c.height);
        EXPECT_EQ(fan->GetHeightAllowance(), c.expected) << c.height;
    }
}

TEST_F(FanLayout, WidthAllowanceBySteps)
{
    // 588 + 1.5 x 400 + the 50 mm profile allowance = 1238 mm.
    struct Case {
        int width, expected;
    };
    for (const Case c : {Case{1018, 240}, Case{988, 290}, Case{1388, -60}, Case{1238, 40}}) {
        demo.unit->Base = demo.unit->Baserip = std::int16_t(c.width);
        EXPECT_EQ(fan->GetWidthAllowance(false), c.expected) << c.width;
    }
    fan->m_nSelPos = -1;
    EXPECT_EQ(fan->GetWidthAllowance(false), 0);
}

TEST_F(FanLayout, BaseFrameByExecutionType)
{
    fan->m_motor.powerKw = 5.5;
    demo.unit->ESECUZIONE = 3;
    EXPECT_EQ(fan->GetBaseFrameHeight(), 175.0); // 125 + 50
    EXPECT_EQ(fan->m_dBaseFrame[0], 40.0);
    EXPECT_EQ(fan->m_dBaseFrame[1], 60.0);
    demo.unit->ESECUZIONE = 0;
    fan->m_fan.fanSize = 630;
    EXPECT_EQ(fan->GetBaseFrameHeight(), 210.0); // max(175, 125) + 35
    demo.unit->Serie = 5;
    EXPECT_EQ(fan->GetBaseFrameHeight(), 235.0);
}

TEST_F(FanLayout, PressureDropAndPartition)
{
    const double v = demo.unit->GetAirVelocityAt(fan->GetPosition());
    EXPECT_NEAR(fan->GetPressureDrop(0), 0.157 * v * v, 1e-9);
    SetOption(*fan, 57, 160);
    EXPECT_EQ(fan->GetPressureDrop(0), 0.0);
    EXPECT_EQ(fan->GetPartitionKind(1), 0); // nothing two places further
    demo.Add(SECT_PLENUM_2, 400);
    demo.Add(SECT_PLENUM_2, 400);
    EXPECT_EQ(fan->GetPartitionKind(1), 2);
    EXPECT_EQ(fan->GetPartitionKind(2), 0);
}

TEST_F(FanLayout, ReturnFanAfterTheSplitOnTheUpperLevel)
{
    ASSERT_TRUE(AddFirst(SECT_PLATE_RECOVERY, 800));
    ASSERT_EQ(demo.unit->PosRipresa, 0);
    for (bool upper : {true, false}) {
        fan->m_bUpperLevel = upper ? 1 : 0;
        fan->Calculate(3);
        EXPECT_EQ(fan->m_bReturnFan, upper ? 1 : 0);
        EXPECT_EQ(fan->m_nTypeTextId, upper ? 10407 : 10403);
    }
}

TEST_F(FanLayout, InternalPressureSumsTheLineAndFailsOnASectionWithoutDrop)
{
    CBaseSect *coil = AddFirst(SECT_COOLING_COIL, 600);
    ASSERT_TRUE(demo.unit->ValidateSections());
    const double own = fan->GetPressureDrop(0);
    const int sum = fan->ComputeInternalPressure();
    EXPECT_EQ(sum, int(own)); // the test sections have no drop of their own
    EXPECT_EQ(fan->m_nInternalPressure, sum);
    AnswersOf(*coil)->calculateSetsFlag = false;
    coil->m_bCalculated = 0;
    EXPECT_EQ(fan->ComputeInternalPressure(), -1);
    EXPECT_EQ(fan->GetInternalPressure(), -1);
}
