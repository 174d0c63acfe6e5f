// The unit's Ecodesign figures over test sections with stated figures: the
// run-around pair, the partner record, the reference filter drops, SFPint
// worked by hand, the fans' specific power and 2018 target, the tier date,
// limits and passes, the filter rule and the compliance level.

#include "app/ZolvaApp.h"
#include "model/Ecodesign.h"
#include "model/EngineHooks.h"
#include "model/Offer.h"
#include "model/SectionFactory.h"
#include "platform/Options.h"
#include "sections/filters/FiltriKinds.h"
#include "support/OfferteDatabase.h"
#include "support/TestCatalogue.h"
#include "support/TestErpSections.h"
#include "support/TestSections.h"

#include <QDateTime>

#include <gtest/gtest.h>

#include <cmath>

using namespace zolva::test;

namespace {

QDateTime g_now;
QDateTime Now() { return g_now; }

class Ecodesign : public ::testing::Test {
public: // the case tables' builders use the helpers
    void SetUp() override
    {
        SetSectionCreator(SECT_RECOVERY_COIL,
                          [](int) -> std::unique_ptr<CBaseSect> { return std::make_unique<TestErpRecoveryCoil>(); });
        unit.Base = unit.Baserip = 1000;
        unit.Portata = unit.Portatarip = 3600;
        unit.Velgas = unit.VelgasRip = 2.0;
        unit.IDMacchina = unit.IDAhuRip = 5;
        unit.ECO = 1;
        SetClock(QDate(2020, 1, 1));
    }
    void TearDown() override { SetEcodesignClock(nullptr); }
    static void SetClock(const QDate &d, const QTime &t = QTime(12, 0))
    {
        g_now = QDateTime(d, t);
        SetEcodesignClock(&Now);
    }
    // A calculated section of stated figures at the end of the unit.
    CBaseSect *Add(int type, bool returnLine = false)
    {
        CBaseSect *s = AddTestSection(unit, type);
        s->m_bCalculated = 1;
        s->m_bLineFlag = returnLine ? 1 : 0;
        return s;
    }
    TestFan *Fan(bool exhaust, double power, double totalPressure, int extra = 0, double stat = 0.0)
    {
        auto *fan = static_cast<TestFan *>(Add(SECT_FAN, exhaust));
        fan->m_bReturnFan = exhaust ? 1 : 0;
        fan->m_dPotAss = power;
        fan->m_dTotalPressure = totalPressure;
        fan->m_nExtraPressure = extra;
        fan->m_dStaticPressure = stat;
        fan->m_nMaxQui = 2016;
        return fan;
    }
    TestErpRecoveryCoil *Coil(int kind, double efficiency = 70.0)
    {
        auto *coil = static_cast<TestErpRecoveryCoil *>(Add(SECT_RECOVERY_COIL));
        coil->TipoRecupero = kind;
        coil->EFFRECUPEROERP = efficiency / 100.0;
        return coil;
    }
    // A bag filter of the fine reference class on the supply line, a cell
    // filter of the medium one on the return line.
    void FineStage() { Add(SECT_BAG_FILTER)->SetAccessoryValue(6, 15); }
    void MediumStage() { Add(SECT_CELL_FILTER, true)->SetAccessoryValue(1, 959); }
    // The split unit with plate recovery of the tier tests: return filter
    // and fan, plate (split), supply filter and fan.
    TestPlateRecovery *SplitPlateUnit(double efficiency, bool filters = true)
    {
        if (filters)
            MediumStage();
        Fan(true, 1.0, 500.0);
        auto *plate = static_cast<TestPlateRecovery *>(Add(SECT_PLATE_RECOVERY));
        plate->erpEfficiency = efficiency;
        unit.PosRipresa = unit.GetSectionCount() - 1;
        if (filters)
            FineStage();
        Fan(false, 1.0, 500.0);
        return plate;
    }

    ScopedTestSections sections;
    TestCatalogue catalogue;
    COffer unit;
};

} // namespace

TEST_F(Ecodesign, PairCategoryAndHeatRecovery)
{
    struct Case {
        const char *name;
        std::function<void(Ecodesign &)> build;
        int category, recovery, coils;
    };
    const Case cases[] = {
        {"no sections", [](Ecodesign &) {}, -1, 0, 0},
        {"uncalculated", [](Ecodesign &t) { t.Coil(0)->m_bCalculated = 0; }, -1, 0, 1},
        {"split", [](Ecodesign &t) { t.Coil(1); t.Add(SECT_JOINT); t.unit.PosRipresa = 1; }, -1, 0, 1},
        {"no coil", [](Ecodesign &t) { t.Fan(false, 1, 100); }, -1, 0, 0},
        {"kind 0 without partner", [](Ecodesign &t) { t.Coil(0); }, 3, 0, 1},
        {"kind 0 with partner", [](Ecodesign &t) { t.Coil(0); t.unit.m_erpPartner.partnerSectionId = 7; }, 1, 1, 2},
        {"kind 1", [](Ecodesign &t) { t.Coil(1); }, 2, 0, 1},
        {"two coils", [](Ecodesign &t) { t.Coil(0); t.Coil(1); }, 3, 1, 2},
        {"a coil of no pair", [](Ecodesign &t) { t.Coil(2); }, -1, 0, 0},
        {"plate recovery", [](Ecodesign &t) { t.Add(SECT_PLATE_RECOVERY); }, -1, 1, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        unit.DeleteAllSections();
        unit.PosRipresa = -1;
        unit.m_erpPartner = infoErpPartner();
        c.build(*this);
        EXPECT_EQ(unit.GetErpUnitCategory(), c.category);
        EXPECT_EQ(unit.HasHeatRecovery(), c.recovery);
        EXPECT_EQ(unit.RunAroundCoilCount, c.coils);
    }
}

TEST_F(Ecodesign, ReferenceFilterDropsByFaceVelocityAndStage)
{
    // 1.1 (22.596 v² - 53.958 v + 97.419) and 1.1 (48.92 v - 2.529 v² - 3.203):
    // 87.876 and 92.973 at 2.0 m/s, 114.12 and 113.62 at 2.5 m/s.
    FineStage();
    MediumStage();
    EXPECT_DOUBLE_EQ(unit.CalcReferenceFilterDpF7(), 88.0);
    EXPECT_DOUBLE_EQ(unit.CalcReferenceFilterDpM5(), 93.0);
    unit.Velgas = unit.VelgasRip = 2.5;
    EXPECT_DOUBLE_EQ(unit.CalcReferenceFilterDpF7(), 114.0);
    EXPECT_DOUBLE_EQ(unit.CalcReferenceFilterDpM5(), 114.0);
    unit.Velgas = unit.VelgasRip = 2.0;

    // Which sections make a stage: (type, accessory, value, return line).
    struct Case {
        int type, accessory, value;
        bool returnLine;
        double f7, m5;
    } cases[] = {
        {SECT_BAG_FILTER, 6, 16, false, 88, 0},       {SECT_BAG_FILTER, 6, 441, false, 88, 0},
        {SECT_BAG_FILTER, 6, 14, false, 0, 0},        {SECT_BAG_FILTER, 6, 14, true, 0, 93},
        {SECT_CELL_BAG_FILTER, 11, 27, false, 88, 0}, {SECT_CELL_BAG_FILTER, 11, 26, true, 0, 93},
        {SECT_CELL_FILTER, 1, 959, false, 0, 0},      {SECT_CELL_FILTER, 1, 960, true, 0, 93},
        {SECT_CELL_FILTER, 1, 958, true, 0, 0},       {SECT_ABSOLUTE_FILTER, 0, 0, false, 88, 0},
        {SECT_CARBON_FILTER, 0, 0, true, 0, 93},      {SECT_ROTARY_FILTER, 0, 0, false, 0, 0},
        {SECT_ROTARY_FILTER, 0, 0, true, 0, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.type << " " << c.value << " return " << c.returnLine);
        unit.DeleteAllSections();
        CBaseSect *s = Add(c.type, c.returnLine);
        if (c.accessory)
            s->SetAccessoryValue(c.accessory, c.value);
        EXPECT_DOUBLE_EQ(unit.CalcReferenceFilterDpF7(), c.f7);
        EXPECT_DOUBLE_EQ(unit.CalcReferenceFilterDpM5(), c.m5);
    }
    // No sections: no stage.
    unit.DeleteAllSections();
    EXPECT_DOUBLE_EQ(unit.CalcReferenceFilterDpF7(), 0.0);
    // A unit without return machine has no medium reference.
    MediumStage();
    unit.IDAhuRip = -1;
    EXPECT_DOUBLE_EQ(unit.CalcReferenceFilterDpM5(), 0.0);
    // A kind-1 pair unit: no fine reference, the medium one on its own line.
    unit.DeleteAllSections();
    unit.IDAhuRip = 5;
    FineStage();
    Add(SECT_BAG_FILTER)->SetAccessoryValue(6, 14);
    Coil(1);
    ASSERT_EQ(unit.GetErpUnitCategory(), 2);
    EXPECT_DOUBLE_EQ(unit.CalcReferenceFilterDpF7(), 0.0);
    EXPECT_DOUBLE_EQ(unit.CalcReferenceFilterDpM5(), 93.0);
}

TEST_F(Ecodesign, NoReferenceDropsWithoutTheKinds)
{
    FineStage();
    MediumStage();
    ScopedUnregisteredKinds unregistered; // the stages are test sections and stay
    EXPECT_DOUBLE_EQ(unit.CalcReferenceFilterDpF7(), 0.0);
    EXPECT_DOUBLE_EQ(unit.CalcReferenceFilterDpM5(), 0.0);
}

TEST_F(Ecodesign, SfpIntOfASplitUnitWithRotaryRecovery)
{
    // Return cell filter (M5 at 2 m/s: 93 Pa), return fan, rotary recovery
    // (split; drops 150 Pa on each side at standard air density, 140 at the
    // design air: SFPint takes the standard ones), supply bag filter (F7 at
    // 2 m/s: 88 Pa), supply fan. Supply 7200 m³/h (2 m³/s), return 5400
    // (1.5 m³/s).
    //   supply:  efficiency 800 Pa × 2 m³/s / 4000 W = 0.4;  (150 + 88) / 0.4 = 595
    //   exhaust: efficiency 600 × 1.5 / 2500 = 0.36;         (93 + 150) / 0.36 = 675
    unit.Portata = 7200;
    unit.Portatarip = 5400;
    MediumStage();
    Fan(true, 2.5, 600.0, 40, 160.0);
    auto *rotary = static_cast<TestRotaryRecovery *>(Add(SECT_ROTARY_RECOVERY));
    rotary->m_bCalculated = 1;
    unit.PosRipresa = 2;
    FineStage();
    Fan(false, 4.0, 800.0, 50, 300.0);
    const double sfp = unit.CalcSfpInt(0, 0);
    const infoSfpFigures &f = unit.m_sfp;
    EXPECT_DOUBLE_EQ(f.dpRecoverySupply, 150.0);
    EXPECT_DOUBLE_EQ(f.dpRecoveryExhaust, 150.0);
    EXPECT_DOUBLE_EQ(f.dpInternalSupply, 238.0);
    EXPECT_DOUBLE_EQ(f.dpInternalExhaust, 243.0);
    EXPECT_DOUBLE_EQ(f.effSystemSupply, 0.4);
    EXPECT_DOUBLE_EQ(f.effSystemExhaust, 0.36);
    EXPECT_DOUBLE_EQ(f.sfpSupply, 595.0);
    EXPECT_NEAR(f.sfpExhaust, 675.0, 1e-9);
    EXPECT_DOUBLE_EQ(f.powerSupply, 4.0);
    EXPECT_DOUBLE_EQ(f.powerExhaust, 2.5);
    EXPECT_DOUBLE_EQ(f.extPressureSupply, 350.0);
    EXPECT_DOUBLE_EQ(f.extPressureExhaust, 200.0);
    EXPECT_NEAR(sfp, 1270.0, 1e-9);
    EXPECT_DOUBLE_EQ(f.sfpInt, sfp);
    // Given drops are taken as they are.
    EXPECT_NEAR(unit.CalcSfpInt(100, 50), (150 + 100) / 0.4 + (50 + 150) / 0.36, 1e-9);
}

TEST_F(Ecodesign, SfpIntOfSupplyOnlyExhaustWithoutPowerAndOneFanForBoth)
{
    // Supply only, no filter: SFPint does not apply.
    Fan(false, 3.0, 500.0);
    EXPECT_DOUBLE_EQ(unit.CalcSfpInt(0, 0), -1.0);
    // With a fine stage it is the supply part: 88 / (500 × 1 / 3000).
    FineStage();
    EXPECT_NEAR(unit.CalcSfpInt(0, 0), 88.0 / (500.0 / 3000.0), 1e-9);

    // An exhaust fan without power: its part is 9999.
    unit.DeleteAllSections();
    FineStage();
    Fan(true, 0.0, 400.0);
    Fan(false, 2.0, 500.0);
    unit.CalcSfpInt(0, 0);
    EXPECT_DOUBLE_EQ(unit.m_sfp.sfpExhaust, 9999.0);
    // No return flow to divide by: the same, never infinite.
    unit.DeleteAllSections();
    FineStage();
    Fan(true, 2.0, 400.0);
    unit.Portatarip = 0;
    EXPECT_TRUE(std::isfinite(unit.CalcSfpInt(0, 0)));
    EXPECT_DOUBLE_EQ(unit.m_sfp.sfpExhaust, 9999.0);
    unit.Portatarip = 3600;

    // Exhaust fan, supply fan, a three-damper box last without own flow:
    // the supply fan moves both lines, (500 + 300) Pa over 3 + 2 kW.
    unit.DeleteAllSections();
    Fan(true, 2.0, 400.0, 100, 200.0);
    Fan(false, 3.0, 500.0, 10, 20.0);
    FineStage();
    CBaseSect *box = Add(SECT_MIXING_BOX_3);
    unit.CalcSfpInt(0, 0);
    EXPECT_DOUBLE_EQ(unit.m_sfp.powerSupply, 5.0);
    EXPECT_DOUBLE_EQ(unit.m_sfp.effSystemSupply, 800.0 / 5000.0);
    EXPECT_DOUBLE_EQ(unit.m_sfp.extPressureSupply, 330.0);
    EXPECT_DOUBLE_EQ(unit.m_sfp.sfpSupply, 88.0 / 0.16);
    // With a flow of its own the box is no combination.
    dynamic_cast<CCamereMiscela *>(box)->m_dPortata = 1000.0;
    unit.CalcSfpInt(0, 0);
    EXPECT_DOUBLE_EQ(unit.m_sfp.powerSupply, 3.0);
    EXPECT_DOUBLE_EQ(unit.m_sfp.sfpSupply, 88.0 / (500.0 / 3000.0));
}

TEST_F(Ecodesign, SfpIntOfAPairUnitTakesThePartnersExhaust)
{
    // One kind-0 coil (drops 100 / 120 Pa) with its partner: supply
    // 188 / (500 × 1 / 2000) = 752; exhaust (90 + 120) / (1 × 600 / 1500) = 525.
    FineStage();
    TestErpRecoveryCoil *coil = Coil(0);
    coil->DPESTERNAERP = 100.0;
    coil->DPESPULSAERP = 120.0;
    infoErpPartner &p = unit.m_erpPartner;
    p.partnerSectionId = 7;
    p.Portata = 3600;
    p.PresStatTotMac = 600.0;
    p.PotAssInv = 1.5;
    p.DPM5 = 90.0;
    p.PresStatVent = 30.0;
    p.PresStatAgg = 5.0;
    Fan(false, 2.0, 500.0);
    ASSERT_EQ(unit.GetErpUnitCategory(), 1);
    EXPECT_NEAR(unit.CalcSfpInt(0, 0), 752.0 + 525.0, 1e-9);
    EXPECT_DOUBLE_EQ(unit.m_sfp.powerExhaust, 1.5);
    EXPECT_DOUBLE_EQ(unit.m_sfp.extPressureExhaust, 35.0);
    // A partner without power: its part too large for any limit.
    p.PotAssInv = 0.0;
    unit.CalcSfpInt(0, 0);
    EXPECT_DOUBLE_EQ(unit.m_sfp.sfpExhaust, 9999.0);
    // A kind-1 coil without its pair: a supply-only unit without a filter,
    // for which SFPint does not apply.
    unit.DeleteAllSections();
    Coil(1);
    Fan(false, 2.0, 500.0);
    EXPECT_DOUBLE_EQ(unit.CalcSfpInt(0, 0), -1.0);
}

TEST_F(Ecodesign, FanSpecificPowerClassesAndTheTwentyEighteenTarget)
{
    unit.Portata = 7200;
    TestFan *first = Fan(false, 2.5, 500.0);
    first->m_dAirFlow = 7200.0;
    TestFan *second = Fan(true, 1.504, 500.0);
    EXPECT_DOUBLE_EQ(unit.CalcFanSpecificPower(3, 1), 1.25);     // 2.5 / 2
    // The powers as computed, not rounded to 10 W: (2.5 + 1.504) / 2.
    EXPECT_DOUBLE_EQ(unit.CalcFanSpecificPower(3, -1), 2.002);
    EXPECT_DOUBLE_EQ(unit.CalcTotalSpecificFanPower(false), 4.004 / 2.0);
    second->m_dPotAssSelected = 2.0;
    EXPECT_DOUBLE_EQ(unit.CalcTotalSpecificFanPower(true), 1.0);
    second->m_bCalculated = 0;
    EXPECT_DOUBLE_EQ(unit.CalcFanSpecificPower(3, -1), 0.0);
    EXPECT_DOUBLE_EQ(unit.CalcFanSpecificPower(3, 1), 1.25); // the other fan is skipped
    second->m_bCalculated = 1;
    Fan(false, 1.0, 100.0); // a third fan
    EXPECT_DOUBLE_EQ(unit.CalcFanSpecificPower(3, -1), 0.0);
    unit.Portata = 0;
    unit.Portatarip = 0;
    EXPECT_DOUBLE_EQ(unit.CalcTotalSpecificFanPower(false), 0.0);
    unit.DeleteAllSections();
    Fan(false, 2.0, 100.0);
    EXPECT_DOUBLE_EQ(unit.CalcFanSpecificPower(3, -1), 0.0); // no flow to divide by

    struct Sfp {
        double sfp;
        int cls;
    } classes[] = {{499.99, 1}, {500, 2}, {749.9, 2}, {750, 3}, {1999, 4}, {2999, 5}, {4499.99, 6}, {4500, 7}};
    for (const Sfp &c : classes)
        EXPECT_EQ(GetSfpClass(c.sfp), c.cls) << c.sfp;

    // Targets at 5, 30 and 30.01 kW. The system efficiency is the air power
    // over the electrical input as fitted, whatever drives the fan: motor,
    // belt and inverter losses are in that input already.
    struct Target {
        const char *name;
        double power, inverterPower; // kW: the first electric power, the one with the inverter (0 none)
        int fanType;
        FanSupplier supplier;
        double flow, target, system;
    } targets[] = {
        {"belt", 5.0, 0.0, 146, FAN_COMEFRI, 25200.0, 6.2 * std::log(5.0) + 42.0, 70.0},
        {"belt, inverter", 28.0, 30.0, 146, FAN_COMEFRI, 151200.0, 6.2 * std::log(30.0) + 42.0, 70.0},
        {"direct", 30.01, 0.0, 855, FAN_COMEFRI, 36000.0, 63.1, 36000.0 / 3600.0 * 500.0 / 30010.0 * 100.0},
        {"EC", 5.0, 0.0, 855, FAN_EBM_PAPST, 18000.0, 6.2 * std::log(5.0) + 42.0, 50.0},
    };
    for (const Target &c : targets) {
        SCOPED_TRACE(c.name);
        TestFan *fan = Fan(false, c.power, 500.0);
        fan->m_dPowerInverter = c.inverterPower;
        fan->m_dAirFlow = c.flow;
        fan->m_nFanType = c.fanType;
        fan->m_nSupplier = c.supplier;
        fan->m_fan.fanEfficiency = 99.0; // a maker's figure: not what the check reads
        const int met = unit.CalcFanEfficiencyTarget(*fan);
        EXPECT_NEAR(unit.FanErpFigures.minEfficiency, c.target, 1e-9);
        EXPECT_NEAR(unit.FanErpFigures.systemEfficiency, c.system, 1e-9);
        EXPECT_EQ(met, c.system >= c.target ? 2 : 0);
    }
    EXPECT_NEAR(6.2 * std::log(30.0) + 42.0, 63.087, 1e-3);
    TestFan *idle = Fan(false, 0.0, 500.0);
    EXPECT_EQ(unit.CalcFanEfficiencyTarget(*idle), 0);
    EXPECT_DOUBLE_EQ(unit.FanErpFigures.minEfficiency, 0.0);
}

TEST_F(Ecodesign, TierDateByTheClockAndTheProfile)
{
    UseTestProfile();
    SetClock(QDate(2017, 11, 27), QTime(23, 59, 59));
    EXPECT_FALSE(unit.IsErp2018TierInForce());
    SetClock(QDate(2017, 11, 27), QTime(23, 59, 59, 600)); // within half a second
    EXPECT_TRUE(unit.IsErp2018TierInForce());
    SetClock(QDate(2017, 11, 28), QTime(0, 0));
    EXPECT_TRUE(unit.IsErp2018TierInForce());
    theApp.WriteProfileInt(QStringLiteral("Options"), QStringLiteral("ERP2016VALID"), 1);
    EXPECT_FALSE(unit.IsErp2018TierInForce());
    SetClock(QDate(2099, 1, 1), QTime(0, 0));
    EXPECT_TRUE(unit.IsErp2018TierInForce());
    theApp.WriteProfileInt(QStringLiteral("Options"), QStringLiteral("ERP2016VALID"), 0);
}

TEST_F(Ecodesign, TierLimitsByFlowRecoveryAndFilterStages)
{
    // 80 % plate, both stages: E = 390 (2016) and 210 (2018), 300 qnom / 2.
    struct Case {
        const char *name;
        int flow;
        double efficiency;
        bool filters;
        double limit2016, limit2018;
    } cases[] = {
        {"qnom 1", 3600, 80.0, true, 1440.0, 1160.0},
        {"qnom 2", 7200, 80.0, true, 1290.0, 1010.0},
        {"no filter stages", 3600, 80.0, false, 1440.0 - 360.0, 1160.0 - 340.0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        unit.DeleteAllSections();
        unit.Portata = unit.Portatarip = c.flow;
        SplitPlateUnit(c.efficiency, c.filters);
        unit.MeetsErp2016();
        unit.MeetsErp2018();
        EXPECT_NEAR(unit.ErpLimit2016, c.limit2016, 1e-9);
        EXPECT_NEAR(unit.ErpLimit2018, c.limit2018, 1e-9);
        EXPECT_DOUBLE_EQ(unit.m_dErpRecoveryEfficiency, c.efficiency);
    }
    // A run-around pair (two coils, the first at 70 %): E' = 210 and 60.
    unit.DeleteAllSections();
    unit.PosRipresa = -1;
    unit.Portata = unit.Portatarip = 3600;
    FineStage();
    Coil(0, 70.0);
    Coil(1, 70.0);
    Fan(false, 1.0, 500.0);
    unit.MeetsErp2016();
    unit.MeetsErp2018();
    EXPECT_EQ(unit.RunAroundCoilCount, 2);
    EXPECT_NEAR(unit.ErpLimit2016, 1700.0 + 210.0 - 150.0, 1e-9);
    EXPECT_NEAR(unit.ErpLimit2018, 1600.0 + 60.0 - 150.0, 1e-9);
    // No heat recovery: fixed limits; a supply-only unit without filter has
    // no SFPint and passes both.
    unit.DeleteAllSections();
    Fan(false, 1.0, 500.0);
    EXPECT_TRUE(unit.MeetsErp2016());
    EXPECT_TRUE(unit.MeetsErp2018());
    EXPECT_DOUBLE_EQ(unit.ErpLimit2016, 250.0);
    EXPECT_DOUBLE_EQ(unit.ErpLimit2018, 230.0);
    EXPECT_DOUBLE_EQ(unit.m_sfp.sfpInt, -1.0);
}

TEST_F(Ecodesign, TierEfficiencyFloorsAndPassTests)
{
    struct Case {
        const char *name;
        bool plate;
        double efficiency;
        bool floor2016, floor2018;
    } cases[] = {
        {"plate 66", true, 66.0, false, false}, {"plate 67", true, 67.0, true, false},
        {"plate 73", true, 73.0, true, true},   {"coil 62", false, 62.0, false, false},
        {"coil 63", false, 63.0, true, false},  {"coil 68", false, 68.0, true, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        unit.DeleteAllSections();
        unit.PosRipresa = -1;
        if (c.plate) {
            SplitPlateUnit(c.efficiency);
        } else {
            FineStage();
            Coil(0, c.efficiency);
            Coil(1, c.efficiency);
            Fan(false, 1.0, 500.0);
        }
        unit.MeetsErp2016();
        EXPECT_EQ(unit.ErpLimit2016 != 0.0, c.floor2016);
        if (!c.floor2016) {
            EXPECT_DOUBLE_EQ(unit.m_sfp.sfpInt, 0.0);
        }
        unit.m_sfp.sfpInt = 123.0;
        unit.MeetsErp2018();
        EXPECT_EQ(unit.ErpLimit2018 != 0.0, c.floor2018);
        if (!c.floor2018) {
            EXPECT_DOUBLE_EQ(unit.m_sfp.sfpInt, 123.0); // the 2018 failure leaves SFPint
        }
    }

    // The pass tests: 2016 strict and unrounded, 2018 on two decimals.
    // Split plate unit at 80 %: limits 1440 and 1160; the supply part is
    // 228 / 0.5 = 456 (2 kW, 1000 Pa, 1 m³/s), the exhaust part is set by
    // the exhaust fan's total pressure.
    const auto build = [&](double exhaustPart) {
        unit.DeleteAllSections();
        TestPlateRecovery *plate = SplitPlateUnit(80.0);
        plate->erpPressureDrop = {140.0, 140.0, 0, 0, 0, 0}; // at standard air density
        for (int i = 0; i < unit.GetSectionCount(); ++i)
            if (auto *fan = dynamic_cast<TestFan *>(unit.GetSection(i))) {
                fan->m_dPotAss = fan->m_bReturnFan ? 1.0 : 2.0;
                fan->m_dTotalPressure = fan->m_bReturnFan ? 233.0 * 1000.0 / exhaustPart : 1000.0;
            }
    };
    struct Pass {
        double exhaustPart;
        bool pass2016, pass2018;
    } passes[] = {
        {1160.004 - 456.0, true, true},  // 1160.00 against 1160.00
        {1160.006 - 456.0, true, false}, // 1160.01 above 1160.00
        {1439.999 - 456.0, true, false},
        {1440.001 - 456.0, false, false}, // above 1440, though 1440.00 when rounded
    };
    for (const Pass &c : passes) {
        SCOPED_TRACE(c.exhaustPart + 456.0);
        build(c.exhaustPart);
        EXPECT_EQ(unit.MeetsErp2016(), c.pass2016);
        EXPECT_NEAR(unit.m_sfp.sfpInt, c.exhaustPart + 456.0, 1e-6);
        EXPECT_EQ(unit.MeetsErp2018(), c.pass2018);
    }
}

TEST_F(Ecodesign, FilterRuleWithTheControlsAccessory)
{
    SetSectionCreator(SECT_BAG_FILTER, [](int) -> std::unique_ptr<CBaseSect> { return std::make_unique<CFiltriATasca>(); });
    CBaseSect *bag = unit.AddSection(SECT_BAG_FILTER, -1);
    auto *filter = dynamic_cast<CFiltri *>(bag);
    ASSERT_TRUE(filter);
    const CFiltri::ErpPair pair = filter->GetErpPair();
    EXPECT_EQ(pair.accessory1, 131);
    EXPECT_EQ(pair.value1, 340);
    EXPECT_EQ(pair.accessory2, 200);
    EXPECT_EQ(pair.value2, 831);
    bag->SetAccessoryValue(131, 339);
    EXPECT_FALSE(unit.FailsErpFilterRule(*bag)); // the rule does not apply
    bag->SetAccessoryValue(131, 340);
    bag->SetAccessoryValue(200, 830);
    EXPECT_TRUE(unit.FailsErpFilterRule(*bag));
    bag->SetAccessoryValue(200, 831);
    EXPECT_FALSE(unit.FailsErpFilterRule(*bag));
    bag->SetAccessoryValue(200, 830);
    // With controls, the linked controls object decides by accessory 322.
    SetOptionValue(QStringLiteral("REGOLAZIONE"), 1.0);
    unit.REGOLAZIONE = 1;
    bag->m_pControlsOptions = std::make_unique<TestSection>(SECT_BAG_FILTER);
    bag->m_pControlsOptions->SetAccessoryValue(322, 1037);
    EXPECT_FALSE(unit.FailsErpFilterRule(*bag));
    bag->m_pControlsOptions->SetAccessoryValue(322, 1038);
    EXPECT_TRUE(unit.FailsErpFilterRule(*bag));
    bag->m_pControlsOptions->SetAccessoryValue(322, 1037);
    bag->m_pControlsOptions->m_mapAccessori[322].m_bEnabled = 0;
    EXPECT_TRUE(unit.FailsErpFilterRule(*bag)); // 322 not enabled: the flag stays
    unit.REGOLAZIONE = 0;
    bag->m_pControlsOptions->m_mapAccessori[322].m_bEnabled = 1;
    EXPECT_TRUE(unit.FailsErpFilterRule(*bag)); // no controls on the unit
    g_mapOptionValues.remove(QStringLiteral("REGOLAZIONE"));
    bag->m_pControlsOptions.reset();
}

TEST_F(Ecodesign, ComplianceLevels)
{
    // A supply-only unit: level by the fan target and the tiers.
    const auto supplyOnly = [&](double efficiency, int maxQui) {
        unit.DeleteAllSections();
        unit.PosRipresa = -1;
        TestFan *fan = Fan(false, 5.0, 500.0);
        fan->m_dAirFlow = efficiency / 100.0 * 5000.0 / 500.0 * 3600.0; // air power over 5 kW
        fan->m_nMaxQui = maxQui;
    };
    supplyOnly(70.0, 2016);
    EXPECT_EQ(unit.CheckErpCompliance(), 2);
    supplyOnly(50.0, 2016); // below 6.2 ln 5 + 42 = 51.98
    EXPECT_EQ(unit.CheckErpCompliance(), 0);
    supplyOnly(70.0, 2014);
    EXPECT_EQ(unit.CheckErpCompliance(), 0);
    unit.ECO = 0;
    supplyOnly(70.0, 2016);
    EXPECT_EQ(unit.CheckErpCompliance(), 0);
    unit.ECO = 1;
    // No fan, no heat recovery: 0.
    unit.DeleteAllSections();
    EXPECT_EQ(unit.CheckErpCompliance(), 0);

    // A run-around coil without its pair in a supply unit: a unidirectional
    // unit, judged as one (its fan at 70 % meets the target), not excused.
    Coil(1);
    TestFan *alone = Fan(false, 5.0, 500.0);
    alone->m_dAirFlow = 0.7 * 5000.0 / 500.0 * 3600.0;
    EXPECT_FALSE(unit.IsErpBidirectional());
    EXPECT_EQ(unit.CheckErpCompliance(), 2);
    EXPECT_EQ(unit.ErpUnitKindTexts(), (std::vector<int>{911101, 979803, 979805}));

    // A bidirectional unit (a split with a return fan) without heat
    // recovery: -99, never compliant, ECO on or off.
    unit.DeleteAllSections();
    Fan(true, 2.0, 400.0);
    unit.PosRipresa = 1;
    FineStage();
    Fan(false, 2.0, 500.0);
    EXPECT_TRUE(unit.IsErpBidirectional());
    EXPECT_EQ(unit.CheckErpCompliance(), -99);
    unit.ECO = 0;
    EXPECT_EQ(unit.CheckErpCompliance(), -99);
    unit.ECO = 1;
    EXPECT_EQ(unit.ErpUnitKindTexts(), (std::vector<int>{911101, 979804, 911102}));
    unit.PosRipresa = -1;

    // Plate recovery at 70 %: the 2016 floor only, so 1 before the 2018
    // tier and 0 after it; at 80 % it meets 2018.
    unit.DeleteAllSections();
    SplitPlateUnit(70.0);
    SetClock(QDate(2017, 1, 1));
    EXPECT_EQ(unit.CheckErpCompliance(), 1);
    SetClock(QDate(2020, 1, 1));
    EXPECT_EQ(unit.CheckErpCompliance(), 0);
    unit.DeleteAllSections();
    SplitPlateUnit(80.0);
    EXPECT_EQ(unit.CheckErpCompliance(), 2);
    EXPECT_GT(unit.ErpLimit2018, 0.0);
    // A fan of an older Ecodesign year, or a three-damper box: 0.
    for (int i = 0; i < unit.GetSectionCount(); ++i)
        if (auto *fan = dynamic_cast<TestFan *>(unit.GetSection(i)))
            fan->m_nMaxQui = 2013;
    EXPECT_EQ(unit.CheckErpCompliance(), 0);
    unit.DeleteAllSections();
    SplitPlateUnit(80.0);
    Add(SECT_MIXING_BOX_3);
    EXPECT_EQ(unit.CheckErpCompliance(), 0);
}

TEST_F(Ecodesign, InstalledHookAnswersWithTheUnitsFigures)
{
    InstallEcodesign();
    unit.Portata = 7200;
    unit.Portatarip = 5400;
    SplitPlateUnit(80.0);
    CEcodesignHooks &eco = EcodesignHooks();
    EXPECT_EQ(eco.CheckErpCompliance(unit), unit.CheckErpCompliance());
    const double sfp = eco.CalcSfpInt(unit, 0, 0);
    EXPECT_GT(sfp, 0.0);
    const ErpFigures f = eco.Figures(unit);
    EXPECT_DOUBLE_EQ(f.sfpFirst + f.sfpSecond, sfp);
    EXPECT_DOUBLE_EQ(f.powerFirst, 1.0);
    EXPECT_DOUBLE_EQ(eco.CalcReferenceFilterDpF7(unit), 88.0);
    EXPECT_DOUBLE_EQ(eco.CalcFanSpecificPower(unit, 3, -1), unit.CalcFanSpecificPower(3, -1));
    EXPECT_GT(eco.CalcFanSpecificPower(unit, 3, -1), 0.0);
    SetEcodesignHooks(nullptr);
}

// ---- the partner record from the offers database ------------------------------------

class ErpPartnerRecord : public ::testing::TestWithParam<Engine> {};

TEST_P(ErpPartnerRecord, LoadsBothRowsOrStaysReset)
{
    OfferteDatabase db(GetParam());
    if (!db.IsReady())
        GTEST_SKIP() << db.SkipReason().toStdString();
    ASSERT_TRUE(db.Exec(QStringLiteral(
        "INSERT INTO [OFFERTE_RIGHE] (IDOffer, IDOfferRighe, Portata, PresStatTotMac, PresStatAgg, PresStatVent, PotAssInv, "
        "DPM5, DPF7, EFFERP, MAXQUI, PotAss, PresStaticaMacchina, MinTgIn, GetTempIn, MixFactor, BaseInterna, AltInterna, "
        "IsBrushless) VALUES (3, 41, 5400, 610.5, 50, 250.25, 2.75, 93, 88, 76.5, 2016, 2.5, 420, 18.5, -5, 0.3, 1400, 1200, 1)")));
    ASSERT_TRUE(db.Exec(QStringLiteral("INSERT INTO [SEZIONE_BATTERIERECUPERO] (IDOffer, IDSezOfferta, DPAIR, EFFRECUPERO, "
                                       "DPOUTRIS, TGOUTRIS, DPESTERNAERP, DPESPULSAERP, EFFRECUPEROERP) VALUES "
                                       "(41, 9, 120, 0.55, 1, 2, 3, 4, 0.6)")));
    COffer unit;
    unit.LoadRecoveryCoilErpData(0, 1, 9, 3, 41);
    const infoErpPartner &p = unit.m_erpPartner;
    EXPECT_EQ(p.offerId, 3);
    EXPECT_EQ(p.partnerRowId, 41);
    EXPECT_EQ(p.partnerSectionId, 9);
    EXPECT_EQ(p.Portata, 5400);
    EXPECT_DOUBLE_EQ(p.PresStatTotMac, 610.5);
    EXPECT_DOUBLE_EQ(p.PresStatVent, 250.25);
    EXPECT_DOUBLE_EQ(p.PotAssInv, 2.75);
    EXPECT_DOUBLE_EQ(p.DPM5, 93.0);
    EXPECT_EQ(p.MAXQUI, 2016);
    EXPECT_DOUBLE_EQ(p.MinTgIn, 18.5);
    EXPECT_DOUBLE_EQ(p.AltInterna, 1200.0);
    EXPECT_TRUE(p.IsBrushless);
    EXPECT_DOUBLE_EQ(p.DPAIR, 120.0);
    EXPECT_DOUBLE_EQ(p.EFFRECUPERO, 0.55);
    EXPECT_DOUBLE_EQ(p.EFFRECUPEROERP, 0.6);
    // Kind 1, no partner chosen, or a missing coil row: reset.
    struct Case {
        int kind, selection, section, offer, row;
    } resets[] = {{1, 1, 9, 3, 41}, {0, -1, 9, 3, 41}, {0, 1, -1, 3, 41}, {0, 1, 10, 3, 41}, {0, 1, 9, 3, 42}};
    for (const Case &c : resets) {
        unit.LoadRecoveryCoilErpData(c.kind, c.selection, c.section, c.offer, c.row);
        EXPECT_EQ(unit.m_erpPartner.partnerRowId, -1);
        EXPECT_EQ(unit.m_erpPartner.Portata, 0);
        EXPECT_DOUBLE_EQ(unit.m_erpPartner.MinTgIn, 9999.0);
    }
    unit.LoadRecoveryCoilErpData(0, 1, 9, 3, 41);
    unit.ClearRecoveryCoilErpData();
    EXPECT_EQ(unit.m_erpPartner.partnerSectionId, -1);
}

INSTANTIATE_TEST_SUITE_P(Engines, ErpPartnerRecord, ::testing::Values(Engine::Sqlite, Engine::Postgres),
                         [](const auto &info) { return EngineName(info.param).toStdString(); });

TEST_F(Ecodesign, UnitResetClearsThePartnerFanFiguresAndLimitsOnly)
{
    unit.m_erpPartner.partnerSectionId = 7;
    unit.m_erpPartner.MinTgIn = 12.0;
    unit.FanErpFigures = {55.0, 60.0};
    unit.ErpLimit2016 = 1440.0;
    unit.ErpLimit2018 = 1160.0;
    unit.m_sfp.sfpInt = 922.0;
    unit.m_dErpRecoveryEfficiency = 80.0;
    unit.RunAroundCoilCount = 2;
    unit.ResetUnit(false);
    EXPECT_EQ(unit.m_erpPartner.partnerSectionId, -1);
    EXPECT_DOUBLE_EQ(unit.m_erpPartner.MinTgIn, 9999.0);
    EXPECT_DOUBLE_EQ(unit.FanErpFigures.minEfficiency, 0.0);
    EXPECT_DOUBLE_EQ(unit.FanErpFigures.systemEfficiency, 0.0);
    EXPECT_DOUBLE_EQ(unit.ErpLimit2016, 0.0);
    EXPECT_DOUBLE_EQ(unit.ErpLimit2018, 0.0);
    // Kept until the next computation.
    EXPECT_DOUBLE_EQ(unit.m_sfp.sfpInt, 922.0);
    EXPECT_DOUBLE_EQ(unit.m_dErpRecoveryEfficiency, 80.0);
    EXPECT_EQ(unit.RunAroundCoilCount, 2);
}
