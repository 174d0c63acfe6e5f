// The water coil on the demo catalogue: its weight rows, its price with the
// coil multipliers, and its valve from the demo families in both modes.

#include "db/CachedTables.h"
#include "db/PriceLists.h"
#include "db/Prezzi.h"
#include "model/Offer.h"
#include "model/SectionFactory.h"
#include "platform/Helpers.h"
#include "platform/Options.h"
#include "pricing/PricingCatalogue.h"
#include "sections/coils/BatteriaSect.h"
#include "sections/coils/CoilRating.h"
#include "support/TestSections.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Weighs, prices and picks a valve for one water coil placed in a unit, on catalogue data opened
// afresh by the fixture. SetUp opens the catalogue, fills in the unit, registers CreateCoil and
// lets the unit add the coil; each test then edits fields of that coil or its unit and runs the
// real calculation. Options live outside the fixture, so SetUp saves the two it touches and
// TearDown puts them back.
std::unique_ptr<CBaseSect> CreateCoil(int type)
{
    auto coil = std::make_unique<CBatteriaSect>();
    coil->SetCoilType(type);
    return coil;
}

class CoilCatalogue : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(catalogue.open());
        unit = std::make_unique<COffer>();
        unit->IDMacchina = 4;
        unit->IDMacchinaReale = 104;
        unit->Base = unit->Baserip = 1770;
        unit->Altezza = unit->AltezzaRip = 1340;
        unit->Alt1 = unit->Alt1Rip = 1200;
        unit->Base1 = unit->Base1Rip = 1650;
        unit->Portata = unit->Portatarip = 10000;
        // Registered before AddSection, so that the section added is one CreateCoil built and the
        // cast below finds a CBatteriaSect.
        SetSectionCreator(SECT_COOLING_COIL, &CreateCoil);
        coil = dynamic_cast<CBatteriaSect *>(unit->AddSection(SECT_COOLING_COIL, -1));
        unit->UpdateSectionLayout(false);
        coil->Calculate(unit->IDMacchina);
        coil->Ranghi = 6;
        coil->Collin = QStringLiteral("2\"");
        coil->m_mapAccessori[215].m_nIdValAccessorio = 629;
        // The order of the keys matters: TearDown reads REGOLAZIONE from saved[0] and the other
        // from saved[1].
        for (const char *key : {"REGOLAZIONE", "TIPOCALCOLOASSIEMEIDRAULICO"})
            saved.push_back(GetOptionValue(QLatin1String(key)));
    }
    void TearDown() override
    {
        SetOptionValue(QStringLiteral("REGOLAZIONE"), saved[0]);
        SetOptionValue(QStringLiteral("TIPOCALCOLOASSIEMEIDRAULICO"), saved[1]);
        // Drops the unit while the catalogue and the section registrations still stand; coil must
        // not be used after this.
        unit.reset();
    }

    zolva::test::ScopedTestSections sections;
    zolva::test::PricingCatalogue catalogue;
    std::unique_ptr<COffer> unit;
    CBatteriaSect *coil = nullptr;
    std::vector<double> saved;
};

TEST_F(CoilCatalogue, WeightFromTheSizeRows)
{
    coil->m_dCoilWeight = 120.0;
    // The qualified call bypasses the coil's own GetWeight, so base holds only the common
    // section's share.
    const double base = coil->CBaseSect::GetWeight();
    EXPECT_DOUBLE_EQ(coil->GetWeight(), base + 120.0 + 50.0); // column 2 of size 104, no separator
    coil->m_mapAccessori[215].m_nIdValAccessorio = 630;        // separator entry 18: column 14
    EXPECT_DOUBLE_EQ(coil->GetWeight(), base + 120.0 + 50.0 + 16.0);
    // Base was taken under size 104; with no row for 999 the expected weight leaves it out too, as
    // well as the 50 and the 16.
    unit->IDMacchinaReale = 999; // no row: the coil alone
    EXPECT_DOUBLE_EQ(coil->GetWeight(), 120.0);
}

TEST_F(CoilCatalogue, PriceWithTheCoilMultipliers)
{
    coil->m_dSelectedPrice = 1000.0;
    coil->m_mapAccessori[213].m_nIdValAccessorio = 626; // plain frame (option entry 11)
    coil->Sigla = QStringLiteral("94-6R-30T-1650-2.5");
    coil->m_nCoilOverallLength = 1800;
    coil->CalcPrice();
    ASSERT_EQ(coil->m_arrPriceItems.size(), 2u);
    const double expected = 1000.0 * 1.12 * CatalogueBlocks().m_dMoltVari[0] * PriceListBlocks().m_dScontiSecondo[21];
    EXPECT_NEAR(CurrencyToDouble(coil->m_arrPriceItems[0].m_curPrice), expected, 0.01);
    EXPECT_DOUBLE_EQ(coil->m_dSupplierFactor, 1.12);
    ASSERT_FALSE(coil->m_arrBomLines.empty());
    EXPECT_EQ(coil->m_arrBomLines.back().m_strDescription, QStringLiteral("94-6R-30T-1650-2.5 - FTA : 1800"));
    EXPECT_EQ(coil->m_arrBomLines.back().m_strArticleCode, QStringLiteral("105"));

    unit->ARI = 1; // the AHRI multiplier on a water coil
    // The first item is read again after each CalcPrice, so a call must rebuild the list: an
    // appended item would leave the earlier price at index 0.
    coil->CalcPrice();
    EXPECT_NEAR(CurrencyToDouble(coil->m_arrPriceItems[0].m_curPrice), expected * 1.08, 0.01);

    // Back to 0 first, so that 1.15 is seen alone; with both in force the factor would be 1.08 x
    // 1.15 = 1.242.
    unit->ARI = 0;
    coil->m_mapAccessori[213].m_nIdValAccessorio = 625; // complete painting (entry 10)
    coil->CalcPrice();
    EXPECT_NEAR(CurrencyToDouble(coil->m_arrPriceItems[0].m_curPrice), expected * 1.15, 0.01);

    coil->m_dSelectedPrice = 0.0; // unpriced
    coil->CalcPrice();
    // An unpriced coil still has its item, marked by the pair -1, -1 instead of a price of zero.
    EXPECT_EQ(coil->m_arrPriceItems[0].m_curPrice, COleCurrency(-1, -1));
}

// The price a rating shows takes the brand's multipliers as the price list
// holds them: one written since shows at the next rating.
TEST_F(CoilCatalogue, TheShownPriceTakesTheMultipliersAsTheyStand)
{
    coil->m_dSelectedPrice = 1000.0;
    coil->m_mapAccessori[213].m_nIdValAccessorio = 626; // plain frame
    const double blocks = CatalogueBlocks().m_dMoltVari[0] * PriceListBlocks().m_dScontiSecondo[21];
    // Builds a new rating at each call, so no state of the rating object itself carries over; the
    // call also rewrites the coil's m_dSupplierFactor.
    const auto shown = [&] { return zolva::coils::CCoilRating(*coil, zolva::coils::LoadedCoilLibrary()).DisplayPrice(); };
    EXPECT_DOUBLE_EQ(shown(), RoundValue(1000.0 * 1.12 * blocks * 5.34, 2));
    // The same price twice: a factor piling up on the coil would give 1.12 x 1.12 = 1.2544 here.
    EXPECT_DOUBLE_EQ(shown(), RoundValue(1000.0 * 1.12 * blocks * 5.34, 2));
    EXPECT_DOUBLE_EQ(coil->m_dSupplierFactor, 1.12);

    CDBCmdBase *prices = CPrezzi::SessionFor(true);
    ASSERT_NE(prices, nullptr);
    ASSERT_TRUE(prices->Execute(QStringLiteral("UPDATE MOLTIPLICATORIADD SET MOLTFORN1 = 1.5")));
    EXPECT_DOUBLE_EQ(shown(), RoundValue(1000.0 * 1.5 * blocks * 5.34, 2));
    EXPECT_DOUBLE_EQ(coil->m_dSupplierFactor, 1.5);
    ASSERT_TRUE(prices->Execute(QStringLiteral("DELETE FROM MOLTIPLICATORIADD")));
    EXPECT_DOUBLE_EQ(shown(), RoundValue(1000.0 * blocks * 5.34, 2)); // no row: no multiplier
    // The factor falls back to 1.0 and does not stay at the 1.5 of the rating before.
    EXPECT_DOUBLE_EQ(coil->m_dSupplierFactor, 1.0);
}

TEST_F(CoilCatalogue, ValveFromTheDemoFamiliesInBothModes)
{
    SetOptionValue(QStringLiteral("REGOLAZIONE"), 1.0);
    unit->REGOLAZIONE = 1;
    unit->m_dValveMaker = 1.0;
    coil->PortataLiq = 7000.0;
    coil->DpLiq = 25.0; // 7 m3/h at 0.25 bar: 14 m3/h at 1 bar
    SetOptionValue(QStringLiteral("TIPOCALCOLOASSIEMEIDRAULICO"), 1.0);
    coil->SelectControlValve();
    // 7 / sqrt(0.25) = 14, and the next size up is 16.
    EXPECT_DOUBLE_EQ(coil->m_valve.KVS, 16.0);
    EXPECT_EQ(coil->m_valve.ValveSelectionTabID, 4); // no linked section: ways -1
    EXPECT_EQ(coil->Ranghi, 6);

    // Mode 2: 2 x 7 m3/h = 14 -> between 10 and 16, a quarter step above 10.
    SetOptionValue(QStringLiteral("TIPOCALCOLOASSIEMEIDRAULICO"), 2.0);
    int family = -1;
    // 14 lies above the quarter step at 11.5, so the larger size is taken; family is filled in by
    // the call.
    EXPECT_DOUBLE_EQ(coil->LoadKvsList(0, 40, -1, family), 16.0);
    EXPECT_EQ(family, 4);
    coil->PortataLiq = 5400.0; // 10.8: below 10 + 6 x 0.25 = 11.5, so 10
    EXPECT_DOUBLE_EQ(coil->LoadKvsList(0, 40, -1, family), 10.0);
    // The whole selection must land on the size LoadKvsList just gave, replacing the 16 left in
    // m_valve by mode 1.
    coil->SelectControlValve();
    EXPECT_DOUBLE_EQ(coil->m_valve.KVS, 10.0);
    EXPECT_EQ(coil->m_valve.DN, 32);
}

} // namespace
