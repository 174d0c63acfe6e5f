// The module accessories section (type 31): its defaults, quantity and
// formula answers, calculation and the reset of the unit's module sections.

#include "model/Offer.h"
#include "sections/accessories/AccessoriModuloSect.h"
#include "support/TestCatalogue.h"

#include <gtest/gtest.h>

namespace {

// Builds module accessory sections, alone or inside a unit, and checks their answers and the state
// those calls leave behind. One helper has the unit create the section, the other enters an
// accessory with its chosen value in the section's map. Choices go in before quantities are asked,
// since the chosen value decides whether a quantity counts. Calculation and reset run on a unit,
// because the section takes data from it or is reached through it.
CAccessoriModuloSect *AddModule(COffer &unit)
{
    return dynamic_cast<CAccessoriModuloSect *>(unit.AddSection(SECT_MODULE_ACCESSORIES, -1));
}

// A second call for the same accessory replaces the earlier choice.
void Choose(CBaseSect &s, int accessory, int value)
{
    CAccessorioInfo a;
    a.m_nIdValAccessorio = value;
    s.m_mapAccessori.insert(accessory, a);
}

} // namespace

TEST(ModuleAccessories, Defaults)
{
    CAccessoriModuloSect m;
    EXPECT_EQ(m.GetType(), SECT_MODULE_ACCESSORIES);
    EXPECT_EQ(m.m_strTemplate, QStringLiteral("AccessorixModulo.ogl"));
    EXPECT_EQ(m.GetPosition(), 0);
    EXPECT_TRUE(m.IsCalculated());
    EXPECT_EQ(m.m_nTypeTextId, 0);
    EXPECT_EQ(m.m_nModuleIndex, -1);
    EXPECT_EQ(m.m_adQuantities, (std::array<double, 11>{}));
    EXPECT_EQ(m.GetSectionId(), 11);
    EXPECT_EQ(m.GetLength(), 0);
}

TEST(ModuleAccessories, QuantitiesFollowTheirAccessories)
{
    CAccessoriModuloSect m;
    m.m_adQuantities[CAccessoriModuloSect::QtyCabling] = 3.0;
    m.m_adQuantities[CAccessoriModuloSect::QtyConnections] = 2.0;
    m.m_adQuantities[CAccessoriModuloSect::QtyPressureOutlets] = 4.0;
    Choose(m, 250, 745); // cabling not counted
    Choose(m, 297, 935); // connections counted
    Choose(m, 180, 540);
    // The question itself writes: with value 745 chosen, the stored 3.0 is set to 0. Choosing 744
    // afterwards therefore still gives 0.0, not 3.0.
    EXPECT_EQ(m.GetAccessoryQuantity(QStringLiteral("CABLAGGIO")), 0.0);
    EXPECT_EQ(m.m_adQuantities[CAccessoriModuloSect::QtyCabling], 0.0); // and it stays 0
    Choose(m, 250, 744);
    EXPECT_EQ(m.GetAccessoryQuantity(QStringLiteral("CABLAGGIO")), 0.0);
    EXPECT_EQ(m.GetAccessoryQuantity(QStringLiteral("CONNESSIONE")), 2.0);
    EXPECT_EQ(m.GetAccessoryQuantity(QStringLiteral("CABLAGGIO-X")), 1.0); // compared exactly
    EXPECT_EQ(m.m_adQuantities[CAccessoriModuloSect::QtyPressureOutlets], 4.0);
    EXPECT_EQ(m.GetFormulaVariable(QStringLiteral("NPRESE"), 0), 4.0);
    EXPECT_EQ(m.GetFormulaVariable(QStringLiteral("@NCONN@"), 0), 2.0); // by containment
    m.m_nModuleSections = 5;
    EXPECT_EQ(m.GetFormulaVariable(QStringLiteral("NSEZMOD"), 0), 5.0);
    EXPECT_EQ(m.GetFormulaVariable(QStringLiteral("OTHER"), 0), -1.0); // a name nobody knows, without a unit
}

TEST(ModuleAccessories, CalculateRunsEveryTime)
{
    zolva::test::TestCatalogue catalogue;
    // The first number is the section type. The type 21 row must not reach this section, so a
    // single labour time is expected even after two runs.
    catalogue.SetTimes({{31, 1, QStringLiteral("12"), QString(), 1, QStringLiteral("Cabling"), QString()},
                        {21, 1, QStringLiteral("30"), QString(), 1, QStringLiteral("Fan"), QString()}});
    COffer unit;
    unit.IDMacchinaReale = 44;
    unit.m_nSizeLimit = 2400;
    CAccessoriModuloSect *m = AddModule(unit);
    ASSERT_NE(m, nullptr);
    // Each calculation builds the parts afresh: a stale part goes, the
    // infill record comes back.
    for (int run = 0; run < 2; ++run) {
        CQuotaLamiera stale;
        stale.m_strCode = QStringLiteral("STALE");
        m->m_arrSheetParts.assign(1, stale);
        // The second pass uses the same machine id 9, so a shortcut for unchanged input would
        // leave STALE in place.
        m->Calculate(9);
        ASSERT_EQ(m->m_arrSheetParts.size(), 1u) << run;
        EXPECT_EQ(m->m_arrSheetParts[0].m_strCode, QStringLiteral("TAMPONAMENTI")) << run;
    }
    EXPECT_EQ(m->m_nLastMachineId, 9);
    EXPECT_EQ(m->m_nLastRealMachineId, 44);
    EXPECT_EQ(m->m_nDimensionLimit, 2400);
    ASSERT_EQ(m->m_arrLabourTimes.size(), 1u);
    EXPECT_EQ(m->m_arrLabourTimes[0].m_strDescription, QStringLiteral("Cabling"));
}

TEST(ModuleAccessories, ResetClearsQuantitiesAndReappliesTheValues)
{
    COffer unit;
    CAccessoriModuloSect *a = AddModule(unit);
    CAccessoriModuloSect *b = AddModule(unit);
    ASSERT_TRUE(a && b);
    EXPECT_EQ(b->GetPosition(), 0);
    // Two modules were added, yet the count stays 0: a loop over the counted sections would miss
    // them.
    EXPECT_EQ(unit.GetSectionCount(), 0);
    CValAccessorioInfo value;
    value.m_nIdValAccessorio = 744;
    value.m_strCodPrezzo = QStringLiteral("CABLAGGIO");
    for (CAccessoriModuloSect *m : {a, b}) {
        m->m_mapValAccessori.insert(744, value);
        Choose(*m, 250, 744); // chosen, but its price code not yet taken over
        m->m_adQuantities.fill(2.0);
    }
    unit.ResetModuleAccessories();
    for (CAccessoriModuloSect *m : {a, b}) {
        EXPECT_EQ(m->m_adQuantities, (std::array<double, 11>{}));
        // The reset finds the chosen value 744 in the section's value map and copies its price
        // code into the choice, which itself stays.
        EXPECT_EQ(m->m_mapAccessori.value(250).m_strCodPrezzo, QStringLiteral("CABLAGGIO"));
        EXPECT_EQ(m->GetAccessoryValue(250), 744);
    }
}
