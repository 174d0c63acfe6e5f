// The fan section's formula variables and the unit's fan values that read
// the chosen motor.

#include "FanFixture.h"

#include "model/Offer.h"
#include "pricing/FormulaVariables.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace zolva::test;

namespace {

class FanVariables : public DemoFanUnit {
protected:
    // Every lookup below goes through the fan itself, so a changed field or option shows at the
    // next call without any refresh step.
    double Var(const char *name) { return fan->GetFormulaVariable(QLatin1String(name), 0.0); }
};

} // namespace

TEST_F(FanVariables, NamesIgnoreCaseAndBasmotIsFoundInside)
{
    EXPECT_EQ(Var("nvent"), 1.0);
    EXPECT_EQ(Var("NVENT"), 1.0);
    EXPECT_EQ(fan->GetFanCount(), 1.0);
    EXPECT_EQ(Var("XBASMOTY"), 1.0);
    // Unlike the whole names above, the search for BASMOT inside a name minds the case: the
    // lower-case spelling gets the base class's answer, reached here by the qualified call that
    // bypasses the fan's override.
    EXPECT_EQ(Var("basmoty"), fan->ISectionPricing::GetFormulaVariable(QStringLiteral("basmoty"), 0.0));
    EXPECT_EQ(Var("DITTA"), 1.0);
    EXPECT_EQ(Var("IDMOTORE"), 7.0);
    EXPECT_EQ(Var("DIAMVENT"), 400.0);
    EXPECT_EQ(Var("SLITTA"), 300.0);
    EXPECT_EQ(Var("PRESSSTA"), 150.0);
    EXPECT_EQ(Var("QTACINGHIA"), 0.0); // the reset belt count of -1
    EXPECT_EQ(Var("PRZTRASM1"), -1.0);
    EXPECT_EQ(Var("TRASCALC"), 0.0);
    EXPECT_EQ(Var("XVENT"), 0.0);
    EXPECT_EQ(Var("WALL"), 1.0);
    EXPECT_EQ(Var("LBOCCA"), 507.0);
    struct Kind {
        const char *text;
        double value;
    };
    // The kind's text is compared with its case: "T" gives 2, but "t" falls to the same 1 as "R".
    for (const Kind k : {Kind{"T", 2.0}, Kind{"T1", 3.0}, Kind{"T2", 4.0}, Kind{"t", 1.0}, Kind{"R", 1.0}}) {
        std::strcpy(fan->m_fan.motorKind, k.text);
        EXPECT_EQ(Var("TIPOTEL"), k.value) << k.text;
    }
    SetOption(*fan, 51, 855);
    EXPECT_EQ(Var("SLITTA"), -1.0);
    EXPECT_EQ(Var("TRASCALC"), 1.0);
    EXPECT_EQ(Var("TYPEFAN"), 1.0);
    fan->m_nSupplier = FAN_EBM_PAPST;
    EXPECT_EQ(Var("TYPEFAN"), 2.0);
}

TEST_F(FanVariables, DamperSizesAndBlades)
{
    struct Case {
        int dim6, hserr, blades;
    };
    // The height changes between Dim 6 of 1010 and 1011: 1010 still gives 1050 mm and 10 blades,
    // 1011 gives 1060 mm and 11.
    for (const Case c : {Case{1007, 1050, 10}, Case{1010, 1050, 10}, Case{1011, 1060, 11}}) {
        fan->m_nFanDim6 = c.dim6;
        EXPECT_EQ(Var("HSERR"), c.hserr) << c.dim6;
        EXPECT_EQ(Var("NPALE"), c.blades) << c.dim6;
    }
    fan->m_nFanDim4 = 1007;
    EXPECT_EQ(Var("LSERR"), 1050.0);
    // LSERV is LSERR in metres, 1050 mm to 1.05, compared with a tolerance because the quotient
    // need not be exact in binary.
    EXPECT_NEAR(Var("LSERV"), 1.05, 1e-12);
}

TEST_F(FanVariables, ActuatorsBySizeAndFans)
{
    // L and H in mm of the outlet (Dim 4 and Dim 6 within 45 mm below).
    struct Case {
        int length, height, one;
    };
    for (int fans : {1, 2}) {
        demo.unit->TIPOVENT = fans;
        // Neighbouring cases enclose the limits: at 2500 long, 1000 high needs one actuator and
        // 1100 needs two; at 2700 long, 1200 needs two and 1300 four. At 1400 long even a height
        // of 2000 needs one.
        for (const Case c : {Case{1500, 1300, 2}, Case{1500, 1200, 1}, Case{2500, 1100, 2}, Case{2500, 1000, 1},
                             Case{2700, 1200, 2}, Case{2700, 1300, 4}, Case{1400, 2000, 1}}) {
            // Taking off 40 mm makes the outlet come out at exactly the wanted size; the two
            // asserts stop the test if it does not, since the count would then belong to another
            // case.
            fan->m_nFanDim4 = c.length - 40;
            fan->m_nFanDim6 = c.height - 40;
            ASSERT_EQ(Var("LSERR"), c.length);
            ASSERT_EQ(Var("HSERR"), c.height);
            EXPECT_EQ(Var("NSERV"), c.one * fans) << c.length << " " << c.height << " " << fans;
        }
    }
}

TEST_F(FanVariables, QuantitiesAndBaseFrameClass)
{
    demo.unit->TIPOVENT = 2;
    SetOption(*fan, 278, 880);
    SetOption(*fan, 281, 886);
    EXPECT_EQ(Var("QTAPROT"), 5.0);
    EXPECT_EQ(Var("SLITTAQTA"), 4.0);
    struct Case {
        double kw;
        int size, expected;
    };
    // Power and size both count: 1.0 kW at size 710 reaches class 5 just as 15 kW at size 400
    // does.
    for (const Case c : {Case{2.0, 200, 1}, Case{3.0, 200, 2}, Case{5.5, 250, 3}, Case{9.0, 600, 4}, Case{15.0, 400, 5},
                         Case{1.0, 710, 5}}) {
        fan->m_motor.powerKw = c.kw;
        fan->m_fan.fanSize = c.size;
        EXPECT_EQ(Var("BASMOTC"), c.expected) << c.kw << " " << c.size;
    }
    // The last case's power and size are still set, so the 0 comes from the supplier alone.
    fan->m_nSupplier = FAN_ZIEHL_ABEGG;
    EXPECT_EQ(Var("BASMOTC"), 0.0);
}

TEST_F(FanVariables, OutletTowardsTheLineWithoutASplit)
{
    // The fan is the last section of its line.
    EXPECT_EQ(Var("COU"), 0.0);
    fan->m_bInverted = 1;
    EXPECT_EQ(Var("COU"), 1.0);
    fan->m_bInverted = 0;
    SetOption(*fan, 51, 855);
    EXPECT_EQ(Var("COU"), 1.0);
    // A fan just before the last section still ends its line.
    demo.Add(SECT_PLENUM_2, 400);
    demo.Add(SECT_PLENUM_2, 400);
    SetOption(*fan, 51, 146);
    EXPECT_EQ(Var("COU"), 1.0);
}

TEST_F(FanVariables, TheUnitsFanValuesReadTheChosenMotor)
{
    // A value different from powerKw, so that MANVENT1 (4.0) and MANVENT2 (4.4) cannot be mixed up
    // unnoticed.
    fan->m_motor.powerKwAlt = 4.4;
    const auto unitVar = [this](const char *name) {
        return zolva::pricing::UnitFormulaVariable(*demo.unit, QLatin1String(name));
    };
    EXPECT_EQ(unitVar("MANVENT1"), 4.0);
    EXPECT_EQ(unitVar("MANVENT2"), 4.4);
    EXPECT_EQ(unitVar("MANVENT3"), 30.0);
    EXPECT_EQ(unitVar("RIPVENT1"), 0.0);
    EXPECT_EQ(unitVar("TOTKWMOT"), 4.0);
    // A return fan answers the return line's names; the installed power
    // counts it all the same.
    fan->m_bReturnFan = 1;
    EXPECT_EQ(unitVar("MANVENT1"), 0.0);
    EXPECT_EQ(unitVar("RIPVENT3"), 30.0);
    EXPECT_EQ(unitVar("TOTKWMOT"), 4.0);
}
