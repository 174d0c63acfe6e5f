// The filter bank a heat recovery carries fills the outdoor-air damper's
// face, not the unit's: it is laid out for every demo size and flow the
// dampers pass, within the recovery's face-velocity limit.

#include "../other/DemoSections.h"

#include "model/Offer.h"
#include "sections/filters/Filtri.h"
#include "sections/recovery/RecupRotativoSect.h"
#include "sections/recovery/RecupStaticoSect.h"
#include "sections/recovery/SerrandeSect.h"

#include <gtest/gtest.h>

using namespace zolva::test;

TEST(RecoveryBank, TheRotarysBankIsLaidOutInItsDamperFaceAndTheSectionIsAvailable)
{
    struct Case {
        int size, flow;
    };
    for (const Case c : {Case{3, 5000}, Case{3, 3000}, Case{2, 4000}, Case{4, 10000}}) {
        SCOPED_TRACE(testing::Message() << "size " << c.size << ", " << c.flow << " m3/h");
        DemoSections demo;
        ASSERT_TRUE(demo.open());
        demo.SetSize(c.size, c.flow);
        CRecupRotativoSect rotary;
        rotary.SetOffer(demo.unit.get());
        rotary.SetPosition(1);
        rotary.Calculate(demo.unit->IDMacchina);
        rotary.m_chosen.valid = 1;
        rotary.m_chosen.designation = QStringLiteral("RT 0900");
        rotary.m_chosen.price = 1000;
        ASSERT_NE(rotary.GetAccessoryValue(184), 742) << "the demo's rotary carries a bank";
        const double before = CatalogueBlocks().m_dMoltVari[10];

        EXPECT_TRUE(rotary.IsAvailable(true));
        auto &bank = static_cast<CFiltri &>(*rotary.m_pFilterBank);
        ASSERT_TRUE(bank.IsCalculated());
        EXPECT_GT(bank.m_dFaceArea, 0);
        EXPECT_LE(c.flow / bank.m_dFaceArea / 3600, std::min(before, CatalogueBlocks().m_dMoltVari[41]) + 1e-9);
        EXPECT_GT(bank.m_aCelle[0].nCelle + bank.m_aCelle[1].nCelle, 0);
        EXPECT_EQ(CatalogueBlocks().m_dMoltVari[10], before) << "the cell-filter limit is restored";
    }
}

namespace {

// A plate of demo size 3 at the flow given, an exchanger chosen, calculated
// for the size and allowed any length.
void SetUpPlate(DemoSections &demo, CRecupStaticoSect &plate, int flow)
{
    demo.SetSize(3, flow);
    plate.SetOffer(demo.unit.get());
    plate.SetPosition(1);
    plate.Calculate(demo.unit->IDMacchina);
    plate.m_nPos = 0;
    plate.m_anLimiti[6] = plate.m_anLimiti[7] = 99999;
    plate.m_dPortEsterna = flow;
}

} // namespace

// The plate gives the bank its damper's height as the width (a narrow room).
TEST(RecoveryBank, ThePlatesBankIsLaidOutInItsDamperFace)
{
    DemoSections demo;
    ASSERT_TRUE(demo.open());
    CRecupStaticoSect plate;
    SetUpPlate(demo, plate, 3000);
    plate.m_bCalculated = 1;
    plate.SetAccessoryValue(152, 392);
    ASSERT_TRUE(plate.IsAvailable(true));
    auto &bank = static_cast<CFiltri &>(*plate.m_pFilterBank);
    ASSERT_TRUE(bank.IsCalculated());
    EXPECT_LE(3000 / bank.m_dFaceArea / 3600, CatalogueBlocks().m_dMoltVari[41] + 1e-9);
}

// The bank's drop follows the recovery's outdoor flow, which the user may set
// apart from the unit's: a smaller outdoor flow through the same face is a
// smaller drop, the unit's flow unchanged.
TEST(RecoveryBank, TheBankDropFollowsTheOutdoorFlowNotTheUnits)
{
    DemoSections demo;
    ASSERT_TRUE(demo.open());
    demo.SetSize(3, 5000);
    CRecupRotativoSect rotary;
    rotary.SetOffer(demo.unit.get());
    rotary.SetPosition(1);
    rotary.Calculate(demo.unit->IDMacchina);
    rotary.m_chosen.valid = 1;
    rotary.m_chosen.designation = QStringLiteral("RT 0900");
    rotary.m_chosen.price = 1000;
    rotary.m_chosen.supplyPressureDrop = 100;
    ASSERT_TRUE(rotary.IsAvailable(true));
    auto &bank = static_cast<CFiltri &>(*rotary.m_pFilterBank);
    const double area = bank.m_dFaceArea;
    ASSERT_GT(area, 0);

    const double atUnitFlow = rotary.GetPressureDrop(0);
    rotary.m_dPortEsterna = 2500;
    const double atHalf = rotary.GetPressureDrop(0);
    EXPECT_LT(atHalf, atUnitFlow - 1.0) << "the bank passes 2500 m3/h, not the unit's 5000";
    EXPECT_DOUBLE_EQ(bank.FaceVelocity(bank.m_nAirflow, 99), 2500 / area / 3600);
    EXPECT_EQ(bank.m_dFaceArea, area) << "the drop does not lay the bank out again";
    rotary.m_dPortEsterna = 5000;
    EXPECT_DOUBLE_EQ(rotary.GetPressureDrop(0), atUnitFlow);
}

// A plate's bank that cannot pass the flow within the limit still fills its
// damper's face, its face velocity taken at the limit: the bank is laid out
// and priced (a bank left without layout gave the plate a missing price that
// named no code), and its drop adds to the plate's.
TEST(RecoveryBank, APlateBankPastTheLimitFillsItsDampersFace)
{
    DemoSections demo;
    ASSERT_TRUE(demo.open());
    CRecupStaticoSect plate;
    SetUpPlate(demo, plate, 9000);
    plate.m_risultato.dpEsterna = 120;
    plate.SetAccessoryValue(152, 699);
    plate.IsAvailable(true);
    const double withoutFilter = plate.GetPressureDrop(0);
    plate.SetAccessoryValue(152, 392);
    plate.IsAvailable(true);
    auto &bank = static_cast<CFiltri &>(*plate.m_pFilterBank);
    ASSERT_TRUE(bank.IsCalculated());
    EXPECT_TRUE(bank.m_bPastLimit);
    EXPECT_GT(9000 / bank.m_dFaceArea / 3600, CatalogueBlocks().m_dMoltVari[41]); // past the limit
    EXPECT_GT(bank.m_aCelle[0].nCelle + bank.m_aCelle[1].nCelle, 0);
    EXPECT_GT(plate.GetPressureDrop(0), withoutFilter);
    EXPECT_FALSE(bank.GetTotalPrice() < COleCurrency());
    // Within the limit it is laid out as ever.
    SetUpPlate(demo, plate, 2000);
    plate.IsAvailable(true);
    ASSERT_TRUE(bank.IsCalculated());
    EXPECT_FALSE(bank.m_bPastLimit);
}

// The plate's dampers are its own: their losses count whether or not a
// window has opened their form (the builder and the headless road gave the
// return fan 15 Pa less than the window did).
TEST(RecoveryBank, APlatesDamperLossesCountWithoutTheirForm)
{
    DemoSections demo;
    ASSERT_TRUE(demo.open());
    CRecupStaticoSect plate;
    SetUpPlate(demo, plate, 4000);
    ASSERT_EQ(plate.m_pDamperForm, nullptr);
    plate.m_risultato.dpEspulsa = 80;
    plate.Damper(2).SetAccessoryValue(227, 743);
    const double without = plate.GetPressureDrop(1);
    EXPECT_DOUBLE_EQ(without, 80.0);
    plate.Damper(2).SetAccessoryValue(227, 742);
    const double damperLoss = CatalogueBlocks().m_dPerdite[24]; // the standard loss 25
    EXPECT_DOUBLE_EQ(plate.GetPressureDrop(1) - without, damperLoss);
    EXPECT_GT(damperLoss, 0.0);
}
