// The fan in its unit: per-size data, supply or return line, length,
// height and width allowances, base frame, pressure drop, partitions and
// the internal pressure of its line.

#include "FanFixture.h"

#include "db/CachedTables.h"
#include "model/SectionFactory.h"
#include "sections/recovery/RecupStaticoSect.h"
#include "reports/ReportCodes.h"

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
        EXPECT_EQ(fan->GetHeightAllowance(AllowanceLayout::Window), c.expected) << c.height;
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
        EXPECT_EQ(fan->GetWidthAllowance(false, AllowanceLayout::Window), c.expected) << c.width;
    }
    fan->m_nSelPos = -1;
    EXPECT_EQ(fan->GetWidthAllowance(false, AllowanceLayout::Window), 0);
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

namespace {

// A plate heat recovery with its two sides' drops stated.
class StatedPlate : public CRecupStaticoSect {
public:
    bool IsCalculated() override { return true; }
    double GetPressureDrop(int side) override { return side ? 180.0 : 250.0; }
};

std::unique_ptr<CBaseSect> CreateStatedPlate(int type)
{
    return type == SECT_PLATE_RECOVERY ? std::make_unique<StatedPlate>() : nullptr;
}

// The unit's section of the type (the first).
CBaseSect *Find(COffer &u, int type)
{
    for (int i = 0; i < u.GetSectionCount(); ++i)
        if (u.GetSection(i)->m_nType == type)
            return u.GetSection(i);
    return nullptr;
}

// The section at `from` moved to `to`, as the window moves it: the others
// shift and the unit is laid out again, not recalculated.
void Move(COffer &u, int from, int to)
{
    std::unique_ptr<CBaseSect> moved = u.SetSectionAt(from, nullptr);
    for (int i = from; i < to; ++i)
        u.SetSectionAt(i, u.SetSectionAt(i + 1, nullptr));
    for (int i = from; i > to; --i)
        u.SetSectionAt(i, u.SetSectionAt(i - 1, nullptr));
    u.SetSectionAt(to, std::move(moved));
    u.UpdateSectionLayout(false);
}

QString UnitCode(COffer &u, int code)
{
    QString value;
    zolva::reports::GetReportValue(u, 0, QStringLiteral("/v%1").arg(code), value);
    return value;
}

} // namespace

// A plate crosses the lines: moved past the fan, it makes the supply fan a
// return fan, which carries the return line's sections at the return flow.
// The fan's figure is that of the unit as it stands, however it came to
// stand so, whatever the order on its line; its page prints that figure,
// the Ecodesign table the drop SFPint rests on, of the line the fan serves.
TEST_F(FanLayout, TheInternalPressureIsTheLineOfTheFansPlaceWhereverThePlateWasMoved)
{
    const SectionCreator keep = SetSectionCreator(SECT_PLATE_RECOVERY, &CreateStatedPlate);
    COffer &u = *demo.unit;
    demo.SetSize(1, 4000);
    // Cell filter, plate, bag filter, joint, fan: the fan after the plate on
    // the lower level is the supply fan.
    u.AddSection(SECT_CELL_FILTER, 0);
    u.AddSection(SECT_PLATE_RECOVERY, 1);
    u.AddSection(SECT_BAG_FILTER, 2);
    demo.Recalculate();
    ChooseFixtureFan(*fan);
    CBaseSect *cell = Find(u, SECT_CELL_FILTER), *bag = Find(u, SECT_BAG_FILTER);
    const int supply = fan->ComputeInternalPressure();
    EXPECT_FALSE(fan->m_bReturnFan);
    EXPECT_EQ(fan->m_dAirFlow, 4000.0);
    EXPECT_EQ(supply, int(250.0 + bag->GetPressureDrop(0) + fan->GetPressureDrop(0))); // not the cell filter: the other line
    EXPECT_EQ(ReportCode(*fan, 3), QString::number(supply));
    u.CalcSfpInt(0, 0);
    EXPECT_EQ(UnitCode(u, 9120), QString::asprintf("%.1f", u.m_sfp.dpInternalSupply));

    // The plate moved to the end of the unit.
    Move(u, 1, u.GetSectionCount() - 1);
    ASSERT_EQ(u.GetSection(u.PosRipresa)->m_nType, SECT_PLATE_RECOVERY);
    const int moved = fan->ComputeInternalPressure();
    EXPECT_TRUE(fan->m_bReturnFan);
    EXPECT_EQ(fan->m_dAirFlow, 3200.0); // the return line's flow
    EXPECT_EQ(moved, int(cell->GetPressureDrop(1) + bag->GetPressureDrop(1) + fan->GetPressureDrop(1) + 180.0));
    EXPECT_EQ(ReportCode(*fan, 3), QString::number(moved));
    u.CalcSfpInt(0, 0);
    EXPECT_EQ(UnitCode(u, 9121), QString::asprintf("%.1f", u.m_sfp.dpInternalExhaust));
    EXPECT_TRUE(UnitCode(u, 9120).isEmpty()); // no supply fan now

    // The same sections in another order on the line: the same figure.
    Move(u, 0, 2);
    EXPECT_EQ(fan->ComputeInternalPressure(), moved);

    // The same unit built in that order and calculated from the start.
    {
        DemoSections fresh;
        SetSectionCreator(SECT_FAN, &CreateProgramFan);
        SetSectionCreator(SECT_PLATE_RECOVERY, &CreateStatedPlate);
        ASSERT_TRUE(fresh.open());
        fresh.SetSize(1, 4000);
        for (const int type : {SECT_BAG_FILTER, SECT_JOINT, SECT_CELL_FILTER, SECT_FAN, SECT_PLATE_RECOVERY})
            fresh.Add(type, type == SECT_JOINT ? 90 : 500);
        for (int i = 0; i < u.GetSectionCount(); ++i)
            ASSERT_EQ(fresh.unit->GetSection(i)->m_nType, u.GetSection(i)->m_nType) << i;
        fresh.Recalculate();
        auto *built = dynamic_cast<CVentMandata *>(Find(*fresh.unit, SECT_FAN));
        ASSERT_TRUE(built);
        ChooseFixtureFan(*built);
        EXPECT_EQ(built->ComputeInternalPressure(), moved);
    }
    SetSectionCreator(SECT_PLATE_RECOVERY, keep);
}
