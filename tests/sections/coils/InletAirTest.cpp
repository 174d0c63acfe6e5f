// Where a coil or humidifier takes its inlet air: the section upstream on
// its line that changes the air in the season it rates, else the unit's
// design climate, else its own entered inlet.

#include "platform/Gas.h"
#include "model/Offer.h"
#include "model/SectionFactory.h"
#include "platform/Messages.h"
#include "sections/coils/BatteriaSect.h"
#include "sections/coils/InletAir.h"
#include "sections/multizone/MultizonaSect.h"
#include "sections/humidifiers/Umidificatore.h"
#include "sections/recovery/RecupStaticoSect.h"
#include "support/TestSections.h"

#include <gtest/gtest.h>

#include <memory>

using namespace zolva::air;

namespace {

std::unique_ptr<CBaseSect> CreateCoil(int type)
{
    auto coil = std::make_unique<CBatteriaSect>();
    coil->SetCoilType(type);
    return coil;
}
std::unique_ptr<CBaseSect> CreatePlate(int) { return std::make_unique<CRecupStaticoSect>(); }
std::unique_ptr<CBaseSect> CreateSteam(int) { return std::make_unique<CUmidifVapore>(); }

class InletAir : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetSectionCreator(SECT_HEATING_COIL, &CreateCoil);
        SetSectionCreator(SECT_COOLING_COIL, &CreateCoil);
        SetSectionCreator(SECT_PLATE_RECOVERY, &CreatePlate);
        SetSectionCreator(SECT_STEAM_HUMIDIFIER, &CreateSteam);
        SetSectionCreator(SECT_CELL_FILTER, zolva::test::TestSectionCreator(SECT_CELL_FILTER));
        unit.Portata = unit.Portatarip = 5000;
    }
    CBaseSect *Add(int type)
    {
        CBaseSect *s = unit.AddSection(type, -1);
        unit.UpdateSectionLayout(false);
        return s;
    }
    // A heating coil rated from `t` to `tOut`, its moisture kept.
    static void Rate(CBatteriaSect &coil, double tOut)
    {
        coil.m_bCalculated = 1;
        coil.Ranghi = 4;
        coil.Tgout = tOut;
        coil.SetOutletState(tOut, tOut, 0.0);
    }
    zolva::test::ScopedTestSections sections;
    zolva::platform::MessageRecorder boxes;
    COffer unit;
};

} // namespace

TEST_F(InletAir, RecoveryOutletFeedsTheSupplyLineByItsSeason)
{
    Add(SECT_CELL_FILTER);
    auto *plate = dynamic_cast<CRecupStaticoSect *>(Add(SECT_PLATE_RECOVERY));
    auto *heating = dynamic_cast<CBatteriaSect *>(Add(SECT_HEATING_COIL));
    auto *cooling = dynamic_cast<CBatteriaSect *>(Add(SECT_COOLING_COIL));
    ASSERT_EQ(unit.PosRipresa, 1);
    plate->m_risultato.tEsterna = 17.4;
    plate->m_risultato.urEsterna = 31.5;
    plate->m_risultato.tEsternaEst = 28.1;
    plate->m_risultato.urEsternaEst = 58.0;

    // The coil placed after the recovery: its calculation takes the outlet.
    heating->Calculate(4);
    EXPECT_DOUBLE_EQ(heating->Tgin, 17.4);
    EXPECT_DOUBLE_EQ(heating->Umgin, 31.5);
    // The heating coil is off in summer: the cooling coil sees the recovery.
    cooling->Calculate(4);
    EXPECT_DOUBLE_EQ(cooling->Tgin, 28.1);
    EXPECT_DOUBLE_EQ(cooling->Umgin, 58.0);
    // In another humidity kind the same state.
    heating->TipoUmgin = 2;
    ASSERT_TRUE(heating->TakeUnitInlet());
    EXPECT_NEAR(heating->Umgin, CGas().GetHumidityRatio(17.4, 31.5, 1.013), 1e-12);

    // Without a result the recovery's outdoor air passes.
    plate->m_risultato.Reset();
    const auto winter = InletAt(unit, heating->GetPosition(), Season::Winter);
    ASSERT_TRUE(winter);
    EXPECT_DOUBLE_EQ(winter->t, plate->m_dTempEsterna);
    EXPECT_DOUBLE_EQ(winter->rh, plate->m_dUrelEsterna);
    // A section before the split takes the room's air.
    const auto returned = InletAt(unit, 1, Season::Summer);
    ASSERT_TRUE(returned);
    EXPECT_DOUBLE_EQ(returned->t, unit.m_runAround.d4);
}

TEST_F(InletAir, CoilsAndHumidifiersHandTheirOutletOn)
{
    auto *first = dynamic_cast<CBatteriaSect *>(Add(SECT_HEATING_COIL));
    auto *steam = dynamic_cast<CUmidifVapore *>(Add(SECT_STEAM_HUMIDIFIER));
    auto *second = dynamic_cast<CBatteriaSect *>(Add(SECT_HEATING_COIL));
    // No design climate and nothing upstream: the entered inlet stands.
    first->Tgin = -8.0;
    first->Umgin = 85.0;
    EXPECT_FALSE(first->TakeUnitInlet());
    EXPECT_DOUBLE_EQ(first->Tgin, -8.0);
    EXPECT_FALSE(steam->InletFromUnit());

    Rate(*first, 21.0);
    const CGas air;
    const double x = air.GetHumidityRatio(-8.0, 85.0, 1.013);
    steam->Calculate(4);
    EXPECT_DOUBLE_EQ(steam->m_dTgIn, 21.0);
    EXPECT_NEAR(air.GetHumidityRatio(steam->m_dTgIn, steam->m_dUmIn, 1.013), x, 1e-9);

    // The humidifier's selection carries its moisture to the next coil.
    steam->m_dDeltaX = 4.0;
    steam->m_bSelectionValid = 1;
    ASSERT_TRUE(steam->CalcOutletState());
    second->Calculate(4);
    EXPECT_DOUBLE_EQ(second->Tgin, steam->m_dTgOut);
    EXPECT_NEAR(air.GetHumidityRatio(second->Tgin, second->Umgin, 1.013), x + 4.0, 1e-9);
    // Without a valid selection the humidifier leaves the air as it is.
    steam->m_bSelectionValid = 0;
    steam->Calculate(4);
    second->Calculate(4);
    EXPECT_DOUBLE_EQ(second->Tgin, 21.0);
}

TEST_F(InletAir, DesignClimateWhereNothingUpstreamChangesTheAir)
{
    unit.TEMPDRYSUM = 33.0;
    unit.TEMPDEWSUM = 18.0;
    unit.TEMPWDRYSUM = -11.0;
    auto *heating = dynamic_cast<CBatteriaSect *>(Add(SECT_HEATING_COIL));
    auto *cooling = dynamic_cast<CBatteriaSect *>(Add(SECT_COOLING_COIL));
    const CGas air;
    ASSERT_TRUE(heating->TakeUnitInlet());
    EXPECT_DOUBLE_EQ(heating->Tgin, -11.0);
    EXPECT_DOUBLE_EQ(heating->Umgin, 80.0);
    // The (unrated) heating coil does not change the summer air.
    ASSERT_TRUE(cooling->TakeUnitInlet());
    EXPECT_DOUBLE_EQ(cooling->Tgin, 33.0);
    EXPECT_NEAR(air.GetHumidityRatio(33.0, cooling->Umgin, 1.013), air.GetHumidityRatio(18.0, 100.0, 1.013), 1e-9);
}

// A multizone's zone coils take the air that reaches their section, each in
// its own season: the hot deck the coil before it, the cold deck the
// summer design air.
TEST_F(InletAir, ZoneCoilsTakeTheAirReachingTheirMultizone)
{
    unit.TEMPDRYSUM = 33.0;
    unit.TEMPDEWSUM = 18.0;
    unit.TEMPWDRYSUM = -11.0;
    SetSectionCreator(SECT_MULTIZONE, [](int) -> std::unique_ptr<CBaseSect> { return std::make_unique<CMultizonaSect>(); });
    auto *preheat = dynamic_cast<CBatteriaSect *>(Add(SECT_HEATING_COIL));
    auto *zones = dynamic_cast<CMultizonaSect *>(Add(SECT_MULTIZONE));
    ASSERT_TRUE(preheat && zones);
    zones->SetAccessoryValue(119, 266);
    zones->SetAccessoryValue(118, 264);
    auto *cold = dynamic_cast<CBatteriaSect *>(zones->CoolingCoil());
    auto *hot = dynamic_cast<CBatteriaSect *>(zones->HeatingCoil());
    ASSERT_TRUE(cold && hot);
    for (CBatteriaSect *c : {cold, hot}) {
        c->SetOffer(&unit);
        c->SetPosition(zones->GetPosition());
    }
    ASSERT_TRUE(preheat->TakeUnitInlet());
    Rate(*preheat, 12.0);
    const CGas air;
    ASSERT_TRUE(hot->TakeUnitInlet());
    EXPECT_DOUBLE_EQ(hot->Tgin, 12.0);
    EXPECT_NEAR(air.GetHumidityRatio(12.0, hot->Umgin, 1.013), air.GetHumidityRatio(-11.0, 80.0, 1.013), 1e-9);
    ASSERT_TRUE(cold->TakeUnitInlet());
    EXPECT_DOUBLE_EQ(cold->Tgin, 33.0);
}
