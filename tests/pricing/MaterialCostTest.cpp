// The unit's own material and labour under catalogue id 11000.

#include "platform/Helpers.h"
#include "platform/Options.h"
#include "model/Offer.h"
#include "pricing/MaterialCost.h"
#include "support/TestSections.h"

#include "PricedUnit.h"

#include <gtest/gtest.h>

using namespace zolva::test;
using zolva::pricing::CalcSectionLabourTime;
using zolva::pricing::CalcSectionMaterialCost;

namespace {

// Parts of the unit: two motors at a factor 1.5; a sheet (never priced here);
// a formula price; a part missing from the price list; an excluded part; a
// valve of the controls equipment with 2 analog inputs and 1 digital output.
const char *const kUnitParts =
    "INSERT INTO LAMIERATI (IDLAMIERATO, IDSEZIONE, TIPO, CODICE, [ORDER], FORMULA0, FORMULA1, FORMULA8, FORMULA14, "
    "MATERIALE, SPESSORE, CODPREZZO, IDDESCR, UM, CONDIZIONE, FATTOREQTA, IDMACCHINA, REGOLAZIONE) VALUES "
    "(110001, 11000, 1, 'MOT', 1, NULL, NULL, NULL, '2', '1', 0, 'MOTORE-4P-1.5', 0, 'N.', NULL, '1.5', 0, 0),"
    "(110002, 11000, 2, 'LAM', 2, '1000', '1000', NULL, '1', '1', 1.2, 'LAMZN-12', 0, 'Kg.', NULL, NULL, 0, 0),"
    "(110003, 11000, 0, 'FORM', 3, NULL, NULL, NULL, '1', '1', 0, '=5', 0, 'N.', NULL, NULL, 0, 0),"
    "(110004, 11000, 0, 'MISS', 4, NULL, NULL, NULL, '1', '1', 0, 'NON-ESISTE', 0, 'N.', NULL, NULL, 0, 0),"
    "(110005, 11000, 3, 'OFF', 5, NULL, NULL, NULL, '1', '1', 0, 'MOTORE-4P-1.5', 0, 'N.', '0', NULL, 0, 0),"
    "(110006, 11000, 1, 'VALV', 6, NULL, '2', '1', '1', '1', 0, 'V3-15-2.5', 0, 'N.', NULL, NULL, 0, 1)";

class UnitMaterial : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(p.open({{SECT_MULTIZONE, 600}}, QString::fromUtf8(kUnitParts))); }
    void TearDown() override { g_mapOptionValues.remove(QStringLiteral("REGOLAZIONE")); }
    PricedUnit p;
};

} // namespace

TEST_F(UnitMaterial, PricedPartsWeightAndLines)
{
    std::vector<CQuotaLamiera> parts;
    COleCurrency cost, controls;
    const double weight = CalcSectionMaterialCost(*p.unit, 11000, parts, cost, -1, controls, false);
    EXPECT_DOUBLE_EQ(weight, 2 * 14.5);
    EXPECT_DOUBLE_EQ(CurrencyToDouble(cost), 2 * 420.0 * 1.5);
    EXPECT_EQ(controls, COleCurrency());
    ASSERT_EQ(p.unit->m_arrBomLines.size(), 1u);
    const elemdistbase &line = p.unit->m_arrBomLines[0];
    EXPECT_DOUBLE_EQ(line.m_dQuantity, 2.0);
    EXPECT_DOUBLE_EQ(CurrencyToDouble(line.m_curItemPrice), 420.0);
    EXPECT_EQ(line.m_strPriceCode, QStringLiteral("MOTORE-4P-1.5"));
    EXPECT_EQ(line.m_nSectionType, 11000);
    EXPECT_EQ(parts[0].m_strCode, QStringLiteral("MOTORE-4P-1.5")); // the price row's price code
    EXPECT_DOUBLE_EQ(CurrencyToDouble(parts[0].m_curCost), 840.0);
    EXPECT_TRUE(p.unit->m_arrControlParts.empty()); // the unit has no controls

    // The costs add up over calls; without lines nothing is appended.
    CalcSectionMaterialCost(*p.unit, 11000, parts, cost, -1, controls, true);
    EXPECT_DOUBLE_EQ(CurrencyToDouble(cost), 2 * 1260.0);
    EXPECT_EQ(p.unit->m_arrBomLines.size(), 1u);
}

TEST_F(UnitMaterial, ControlsPartsOnlyWithACompleteControlsSet)
{
    SetOptionValue(QStringLiteral("REGOLAZIONE"), 1);
    p.unit->REGOLAZIONE = 1;
    std::vector<CQuotaLamiera> parts;
    COleCurrency cost, controls;
    CalcSectionMaterialCost(*p.unit, 11000, parts, cost, -1, controls, false);
    EXPECT_EQ(controls, COleCurrency()); // the set is not complete
    p.unit->m_controls.m_bValid = 1;
    CalcSectionMaterialCost(*p.unit, 11000, parts, cost, -1, controls, false);
    EXPECT_DOUBLE_EQ(CurrencyToDouble(controls), 185.0);
    EXPECT_EQ(p.unit->m_controls.m_nPointsAI, 2);
    EXPECT_EQ(p.unit->m_controls.m_nPointsDO, 1);
    ASSERT_EQ(p.unit->m_arrControlParts.size(), 1u);
    EXPECT_EQ(p.unit->m_arrControlParts[0].m_nOwnerId, 11000);
}

TEST_F(UnitMaterial, LabourTimeRows)
{
    std::vector<tempi> times;
    // The demo rows of 11000: 45 + 20 + 15; the third's condition is 0; the set-aside condition is not read here.
    EXPECT_DOUBLE_EQ(CalcSectionLabourTime(*p.unit, 11000, times, true), 80.0);
    ASSERT_EQ(times.size(), 4u);
    EXPECT_EQ(times[0].m_strFormula, QStringLiteral("45"));
    EXPECT_EQ(times[0].m_nCostCentre, 7);
    EXPECT_EQ(times[2].m_strCondition, QStringLiteral("0")); // listed all the same
    EXPECT_EQ(times[3].m_strAsideCondition, QStringLiteral("1"));
    EXPECT_EQ(times[0].m_nSectionId, 11000);
    EXPECT_DOUBLE_EQ(times[0].m_dTime, 0.0); // the records carry formulas, not times
    EXPECT_DOUBLE_EQ(CalcSectionLabourTime(*p.unit, 11000, times, false), 0.0);
    EXPECT_EQ(times.size(), 4u);
    EXPECT_DOUBLE_EQ(CalcSectionLabourTime(*p.unit, -1, times, true), 0.0);
    EXPECT_EQ(times.size(), 4u); // untouched
    EXPECT_DOUBLE_EQ(CalcSectionLabourTime(*p.unit, 12345, times, true), 0.0);
    EXPECT_TRUE(times.empty());
}
