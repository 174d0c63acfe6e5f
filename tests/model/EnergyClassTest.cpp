// The unit's energy-efficiency class over test fans with stated figures:
// a supply-only unit of 9000 m3/h on 1 m2 (2.5 m/s), 300 Pa internal and
// 600 Pa total pressure, whose class follows the absorbed power (the
// reference powers worked apart beside the figures), the winter and summer
// cases, a unit without fan, and the grid block.

#include "model/Offer.h"
#include "model/SectionFactory.h"
#include "platform/CoreGrid.h"
#include "support/TestSections.h"

#include <gtest/gtest.h>

using namespace zolva::test;
using In = COffer::infoEnergyClassInput;
using Out = COffer::infoEnergyClassResult;

namespace {

class UnitEnergyClass : public ::testing::Test {
protected:
    void SetUp() override
    {
        unit.Base = unit.Baserip = 1000;
        unit.Altezza = unit.AltezzaRip = 1000;
        unit.Portata = unit.Portatarip = 9000;
        unit.IDMacchina = unit.IDAhuRip = 5;
        unit.PosRipresa = -1;
        unit.TEMPDRYSUM = -99.0;
        unit.TEMPWDRYSUM = 10.0; // no heat recovery needed: case 2
    }
    TestFan *Fan(double power)
    {
        auto *fan = AddTestSection<TestFan>(unit, SECT_FAN);
        fan->m_bCalculated = 1;
        fan->m_dPotAss = power;
        fan->m_dTotalPressure = 600.0;
        fan->m_nInternalPressure = 300;
        return fan;
    }
    ScopedTestSections sections;
    COffer unit;
};

} // namespace

TEST_F(UnitEnergyClass, TheFirstRowWhoseReferencePowerCoversTheFans)
{
    struct Case {
        double power;
        int cls;
        double reference, ratio, velocityCorrection;
    } const cases[] = {{1.9, 0, 1.92, 0.99, 166.78},
                       {2.0, 1, 2.10, 0.95, 139.39},
                       {2.2, 2, 2.30, 0.96, 110.60},
                       {2.4, 3, 2.56, 0.94, 80.49},
                       {3.0, 5, 2.96, 1.00, 49.16}}; // E keeps the last row's figures, the ratio capped at 1
    for (const Case &c : cases) {
        SCOPED_TRACE(c.power);
        while (unit.GetSectionCount() > 0)
            unit.RemoveSectionAt(0);
        Fan(c.power);
        unit.ComputeEnergyClass();
        EXPECT_EQ(unit.classIndex[0], c.cls);
        EXPECT_EQ(unit.classIndex[1], -1); // no summer climate: one pass
        EXPECT_EQ(unit.energyCase[0], 2);
        const Out &r = unit.m_energyResult[0];
        EXPECT_NEAR(r.v[Out::refPowerSupply], c.reference, 0.005);
        EXPECT_DOUBLE_EQ(r.v[Out::refPowerReturn], 0.0); // supply-only
        EXPECT_NEAR(r.v[Out::ratio], c.ratio, 0.005);
        EXPECT_NEAR(r.v[Out::velocityCorrSupply], c.velocityCorrection, 0.005);
        EXPECT_DOUBLE_EQ(unit.m_energyInput[0].v[In::vSupply], 2.5);
        EXPECT_DOUBLE_EQ(unit.m_energyInput[0].v[In::qSupply], 2.5);
    }
}

TEST_F(UnitEnergyClass, CasesFromTheClimateAndTheUnitsSetting)
{
    TestFan *fan = Fan(2.0);
    struct Case {
        double winter, summerDry, summerDew;
        int eurovent, winterCase, summerCase;
    } const cases[] = {
        {10.0, -99.0, 0.0, 0, 2, -1},  {-5.0, -99.0, 0.0, 0, 1, -1}, {9999.0, -99.0, 0.0, 0, 3, -1},
        {-5.0, -99.0, 0.0, 3, 3, -1},  {0.0, 32.0, 15.0, 0, 1, 1},   {0.0, 28.0, 15.0, 0, 1, 2},
        {-5.0, 32.0, 15.0, 0, 1, 2},   {-5.0, 32.0, 17.0, 3, 3, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.winter << " " << c.summerDry << " " << c.summerDew << " " << c.eurovent);
        unit.TEMPWDRYSUM = c.winter;
        unit.TEMPDRYSUM = c.summerDry;
        unit.TEMPDEWSUM = c.summerDew;
        unit.TIPOEUROVENT = c.eurovent;
        unit.ComputeEnergyClass();
        EXPECT_EQ(unit.energyCase[0], c.winterCase);
        if (c.summerCase < 0) {
            EXPECT_EQ(unit.classIndex[1], -1);
        } else {
            EXPECT_EQ(unit.energyCase[1], c.summerCase);
            EXPECT_GE(unit.classIndex[1], 0);
        }
        EXPECT_DOUBLE_EQ(unit.m_energyInput[0].v[In::tWinter], c.winter == 9999.0 ? 0.0 : c.winter);
    }
    // The heating factor at -10 degC: 8.1 + 7.9 - 0.35 (a fan strong enough
    // for case 1's efficiency correction without heat recovery).
    fan->m_dTotalPressure = 3000.0;
    unit.TEMPWDRYSUM = -10.0;
    unit.TEMPDRYSUM = -99.0;
    unit.TIPOEUROVENT = 0;
    unit.ComputeEnergyClass();
    EXPECT_DOUBLE_EQ(unit.m_energyResult[0].v[Out::heatingFactor], 15.65);
}

TEST_F(UnitEnergyClass, AUnitWithoutFanIsNotClassifiedAndTheGridSaysSo)
{
    unit.TEMPDRYSUM = 32.0;
    unit.TEMPDEWSUM = 15.0;
    unit.ComputeEnergyClass();
    EXPECT_EQ(unit.classIndex[0], 6);
    EXPECT_EQ(unit.classIndex[1], 6);

    Fan(2.0);
    unit.ComputeEnergyClass();
    zolva::platform::CCoreGrid grid;
    grid.SetColCount(40);
    unit.FillEnergyClassGrid(grid, true);
    // Both passes side by side on the same rows: fourteen inputs, the
    // recirculation, heater and humidity rows and the reference power each
    // hold a value; the summer side also the two bypass rows.
    int winter = 0, summer = 0;
    for (int r = 1; r <= grid.GetRowCount(); ++r) {
        winter += grid.GetValueRowCol(r, 18).isEmpty() ? 0 : 1;
        summer += grid.GetValueRowCol(r, 37).isEmpty() ? 0 : 1;
    }
    EXPECT_GE(winter, 19);
    EXPECT_EQ(summer, winter + 2 + (unit.classIndex[1] < 5 ? 0 : 0) - (unit.classIndex[0] < 5 ? 0 : 0));
    EXPECT_EQ(grid.GetValueRowCol(1, 22), QString()); // the title row is the winter pass's
}

TEST_F(UnitEnergyClass, BothPassesOfAWinterAndSummerCaseOneKeepTheirFigures)
{
    // -5 degC winter and a 32/17 degC summer: case 1 in both passes, the
    // summer's wet-coil blend included, with a plate recovery's drops and an
    // electric heater. The figures pin today's rating.
    TestFan *fan = Fan(2.6);
    fan->m_dTotalPressure = 1500.0;
    AddTestSection<TestPlateRecovery>(unit, SECT_PLATE_RECOVERY);
    AddTestSection<TestSection>(unit, SECT_ELECTRIC_HEATER);
    unit.TEMPWDRYSUM = -5.0;
    unit.TEMPDRYSUM = 32.0;
    unit.TEMPDEWSUM = 17.0;
    unit.ComputeEnergyClass();
    const int expectedClass[2] = {0, 0};
    // The reference power total, then the heating factor to the ratio in their order.
    const double expected[2][11] = {{5.69, 11.96, 83.39, -83.39, -100, -100, 157.01, 157.01, 5.54, 0.15, 0.46},
                                    {7.03, 11.96, 83.39, -83.39, -162.98, -162.98, 60.27, 60.27, 6.15, 0.88, 0.37}};
    for (int k = 0; k < 2; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(unit.energyCase[size_t(k)], 1);
        EXPECT_EQ(unit.classIndex[size_t(k)], expectedClass[k]);
        const Out &r = unit.m_energyResult[size_t(k)];
        EXPECT_NEAR(r.v[Out::refPowerTotal], expected[k][0], 1e-9);
        for (int j = 0; j < 10; ++j)
            EXPECT_NEAR(r.v[size_t(Out::heatingFactor + j)], expected[k][j + 1], 1e-9) << j;
    }
}
