// The electric heater without its form: the sizing and its limits, weight
// column, price step and code, multipliers, length, texts, and its row of
// SEZIONE_BATTELETTRICA on both engines.

#include "db/CachedTables.h"
#include "db/DynamicCommand.h"
#include "model/Offer.h"
#include "model/SectionFactory.h"
#include "platform/Helpers.h"
#include "sections/coils/BatteriaSect.h"
#include "sections/coils/HeaterSizing.h"
#include "support/AshraePsychrometrics.h"
#include "support/OfferteFixture.h"
#include "support/TestSections.h"

#include "../other/DemoSections.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include <memory>

using namespace zolva::test;
using zolva::coils::CheckHeaterInputs;
using zolva::coils::SizeHeater;

namespace {

std::unique_ptr<CBaseSect> CreateHeater(int) { return std::make_unique<CBatteriaElettricaSect>(); }
std::unique_ptr<CBaseSect> CreateWaterCoil(int type)
{
    auto coil = std::make_unique<CBatteriaSect>();
    coil->SetCoilType(type);
    return coil;
}

// A unit of the demo catalogue (size 3, 10000 m3/h) with the program's
// heaters and water coils; every other type is a test section.
class Heaters : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(demo.open());
        SetSectionCreator(SECT_ELECTRIC_HEATER, &CreateHeater);
        SetSectionCreator(SECT_HEATING_COIL, &CreateWaterCoil);
        SetSectionCreator(SECT_COOLING_COIL, &CreateWaterCoil);
    }
    COffer &unit() { return *demo.unit; }
    CBaseSect *Add(int type, int length = 500)
    {
        CBaseSect *s = unit().AddSection(type, -1);
        if (!dynamic_cast<CBatteriaSect *>(s))
            SetTestLength(*s, length);
        unit().UpdateSectionLayout(false);
        return s;
    }
    CBatteriaElettricaSect *AddHeater() { return dynamic_cast<CBatteriaElettricaSect *>(Add(SECT_ELECTRIC_HEATER)); }
    // A rated water coil as its form leaves it.
    static void Rate(CBatteriaSect &coil, double outlet)
    {
        coil.Calculate(coil.GetOffer()->IDMacchina);
        coil.Ranghi = 2;
        coil.Collin = QStringLiteral("1\"");
        coil.Tgout = outlet;
    }
    static void Size(CBatteriaElettricaSect &h, double kw, double rise)
    {
        h.potenza = kw;
        h.DELTA = rise;
        ASSERT_TRUE(SizeHeater(h, 0).accepted);
    }
    DemoSections demo;
};

} // namespace

TEST(HeaterSection, Defaults)
{
    CBatteriaElettricaSect h;
    EXPECT_EQ(h.m_nType, SECT_ELECTRIC_HEATER);
    EXPECT_EQ(h.m_nTypeTextId, 10240);
    EXPECT_EQ(h.m_strTemplate, QStringLiteral("BattElet.ogl"));
    EXPECT_EQ(h.m_nPressureDropIndex, 20);
    EXPECT_EQ(h.nstadi, 1);
    EXPECT_EQ(h.Materiale, 9);
    EXPECT_EQ(h.Materialetel, 9);
    EXPECT_EQ(h.termostato, 1);
    EXPECT_EQ(h.m_aOptionIds[1], -99);
    EXPECT_EQ(h.m_aOptionIds[10], 999);
    EXPECT_EQ(h.m_aOptionIds[18], 9999);
    EXPECT_EQ(h.m_aOptionIds[31], 9999);
    EXPECT_EQ(h.GetInletAirTemp(), -999.0);
    EXPECT_FALSE(h.IsCalculated());
}

TEST(HeaterSection, PriceStepAndWeightColumn)
{
    struct Case {
        double rise;
        int material, step, column;
    };
    const Case cases[] = {{12.0, 9, 3, 4}, {12.0, 3, 3, 10}, {10.0, 9, 2, 4}, {31.0, 9, 6, 7},
                          {0.0, 9, 1, 2},  {5.0, 9, 1, 3},   {50.0, 3, 6, 13}};
    for (const Case &c : cases) {
        CBatteriaElettricaSect h;
        h.DELTA = c.rise;
        h.Materiale = c.material;
        EXPECT_EQ(h.PriceStep(), c.step) << c.rise;
        EXPECT_EQ(h.WeightColumn(), c.column) << c.rise << " " << c.material;
    }
}

// The power and the rise are the moist-air enthalpy rise of the heater's
// inlet air at its real density, checked against the ASHRAE formulas (the
// program's dry-air heat capacity, a fit of 1006 to 1008 J/(kg K) from -20
// to 60 degC, lies up to 0.25 % above ASHRAE's 1.006 + 1.86 W;
// 1.2 kg/m3 and 0.24 kcal/(kg K) lay 0.6 % under it at 20 degC and 12 %
// at -15 degC): a unit without a design climate gives the heater room air
// (20 degC, 50 %), one with a climate its winter outdoor air; a heater
// after another gets that one's outlet.
TEST_F(Heaters, SizingBothWays)
{
    namespace ashrae = zolva::test::ashrae;
    constexpr double kPa = 101300.0;
    struct Case {
        int flow;
        double kw, rise;
        double winter; // the design climate's winter temperature; -99 none
    };
    const Case cases[] = {
        {3600, 0.0, 20.0, -99.0},
        {1000, 10.0, 0.0, -99.0},
        {2000, 15.0, 0.0, -99.0},
        {2000, 15.0, 5.0, -99.0}, // the power wins over a typed rise
        {3600, 0.0, 20.0, -15.0},
        {5000, 40.0, 0.0, -5.0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.flow << " m3/h, " << c.kw << " kW, " << c.rise << " K, " << c.winter);
        unit().DeleteAllSections();
        demo.SetSize(3, c.flow);
        unit().TEMPDRYSUM = c.winter == -99.0 ? -99.0 : 32.0;
        unit().TEMPDEWSUM = 20.0;
        unit().TEMPWDRYSUM = c.winter;
        Add(SECT_FAN);
        CBatteriaElettricaSect *h = AddHeater();
        h->Calculate(unit().IDMacchina);
        h->potenza = c.kw;
        h->DELTA = c.rise;
        const auto check = SizeHeater(*h, 0);
        EXPECT_TRUE(check.accepted);
        const double t = c.winter == -99.0 ? 20.0 : c.winter, phi = c.winter == -99.0 ? 0.5 : 0.8;
        EXPECT_DOUBLE_EQ(h->Tgin, t);
        const double w = ashrae::HumidityRatioAt(t, phi, kPa);
        const double dryAir = c.flow / 3600.0 / ashrae::SpecificVolume(t, w, kPa); // kg/s
        if (c.kw > 0.0) {
            EXPECT_DOUBLE_EQ(h->potenza, c.kw);
            const double rise = ashrae::TemperatureFromEnthalpy(ashrae::Enthalpy(t, w) + c.kw / dryAir, w) - t;
            EXPECT_NEAR(h->DELTA, rise, 0.005 + 0.003 * rise);
        } else {
            EXPECT_DOUBLE_EQ(h->DELTA, c.rise);
            const double kw = dryAir * (ashrae::Enthalpy(t + c.rise, w) - ashrae::Enthalpy(t, w));
            EXPECT_NEAR(h->potenza, kw, 0.005 + 0.003 * kw);
        }
        EXPECT_EQ(h->potenza, RoundValue(h->potenza, 2));
        EXPECT_EQ(h->DELTA, RoundValue(h->DELTA, 2));
        EXPECT_TRUE(h->HeaterCalculated);
        EXPECT_TRUE(h->IsCalculated());
    }

    // A second heater takes the first one's outlet: the air warmed by its rise.
    unit().DeleteAllSections();
    demo.SetSize(3, 3600);
    unit().TEMPDRYSUM = 32.0;
    unit().TEMPWDRYSUM = -10.0;
    Add(SECT_FAN);
    CBatteriaElettricaSect *first = AddHeater();
    CBatteriaElettricaSect *second = AddHeater();
    for (CBatteriaElettricaSect *h : {first, second}) {
        h->Calculate(unit().IDMacchina);
        h->DELTA = 12.0;
        ASSERT_TRUE(SizeHeater(*h, 0).accepted);
    }
    EXPECT_DOUBLE_EQ(second->Tgin, -10.0 + 12.0);
    EXPECT_NEAR(second->InletHumidityRatio(), first->InletHumidityRatio(), 1e-9);
    EXPECT_LT(second->potenza, first->potenza) << "warmer air is lighter";
}

TEST_F(Heaters, RefusalsAndNotes)
{
    CBatteriaSect *coil = dynamic_cast<CBatteriaSect *>(Add(SECT_HEATING_COIL));
    CBatteriaElettricaSect *h = AddHeater();
    demo.Recalculate();
    Rate(*coil, 40.0);
    h->Calculate(unit().IDMacchina);

    // Nothing to size: refused without a text, nothing changes.
    auto check = SizeHeater(*h, 0);
    EXPECT_FALSE(check.accepted);
    EXPECT_EQ(check.messageId, 0);
    EXPECT_FALSE(h->HeaterCalculated);

    struct Case {
        double rise;
        unsigned level;
        bool accepted;
        int message;
    };
    // The coil upstream leaves the air at 40 °C and no fan lies upstream.
    const Case cases[] = {{45.0, 0, false, 130760}, {45.0, 10, true, 130760}, {10.0, 0, true, 30120},
                          {9.99, 0, true, 0}};
    for (const Case &c : cases) {
        h->potenza = 0.0;
        h->DELTA = c.rise;
        check = SizeHeater(*h, c.level);
        EXPECT_EQ(check.accepted, c.accepted) << c.rise << " " << c.level;
        EXPECT_EQ(check.messageId, c.message) << c.rise << " " << c.level;
        EXPECT_EQ(h->HeaterCalculated, c.accepted);
        // A refused rise keeps the inputs.
        EXPECT_DOUBLE_EQ(h->DELTA, c.rise);
    }
    // Without the coil's rating the outlet is the rise alone.
    coil->Ranghi = 0;
    h->potenza = 0.0;
    h->DELTA = 45.0;
    EXPECT_TRUE(CheckHeaterInputs(*h, 0).accepted);
    EXPECT_EQ(CheckHeaterInputs(*h, 0).messageId, 0);

    // Execution type 3: above 30 K refused, silently.
    unit().ESECUZIONE = 3;
    h->DELTA = 31.0;
    check = CheckHeaterInputs(*h, 10);
    EXPECT_FALSE(check.accepted);
    EXPECT_EQ(check.messageId, 0);
    h->DELTA = 30.0;
    EXPECT_TRUE(CheckHeaterInputs(*h, 0).accepted);
}

TEST_F(Heaters, FanUpstreamSilencesTheFiftyDegreeNote)
{
    Add(SECT_FAN);
    CBatteriaElettricaSect *h = AddHeater();
    demo.Recalculate();
    h->DELTA = 60.0;
    const auto check = CheckHeaterInputs(*h, 0);
    EXPECT_TRUE(check.accepted);
    EXPECT_EQ(check.messageId, 0);
}

TEST_F(Heaters, AnotherSizeForgetsTheSizing)
{
    CBatteriaElettricaSect *h = AddHeater();
    h->Calculate(unit().IDMacchina);
    Size(*h, 0.0, 12.0);
    h->Calculate(unit().IDMacchina);
    EXPECT_TRUE(h->IsCalculated());
    h->Calculate(unit().IDMacchina + 1);
    EXPECT_FALSE(h->IsCalculated());
    EXPECT_EQ(h->GetLength(), -1);
}

TEST_F(Heaters, WeightPriceCodeAndMultipliers)
{
    CBatteriaElettricaSect *h = AddHeater();
    demo.Recalculate();
    Size(*h, 0.0, 12.0);
    h->nstadi = 2;
    // Demo size 3: column 4 of its weights is 26 + 18 kg, the stainless column 15 % more.
    EXPECT_DOUBLE_EQ(h->GetWeight(), 44.0);
    h->Materiale = 3;
    EXPECT_NEAR(h->GetWeight(), 50.6, 1e-9);
    EXPECT_EQ(h->PriceCode(), QStringLiteral("BATTEL-3-103-2-INOX"));
    h->Materiale = 9;
    EXPECT_EQ(h->PriceCode(), QStringLiteral("BATTEL-3-103-2"));

    // (900 + 3 x 120) x (1 + 0.45 x 3) x 1.08 = 3197.88, stored whole.
    h->CalcPrice();
    ASSERT_EQ(h->m_arrPriceItems.size(), 2u);
    EXPECT_EQ(h->m_arrPriceItems[0].m_curPrice.m_cur, 3198LL * 10000);
    h->Materialetel = 3; // TELELET304 1.3
    h->CalcPrice();
    EXPECT_EQ(h->m_arrPriceItems[0].m_curPrice.m_cur, CurrencyTimesFactor(1.3, COleCurrency(3198, 0)).m_cur);
    h->Materialetel = 8; // TELELET316 1.45
    h->CalcPrice();
    EXPECT_EQ(h->m_arrPriceItems[0].m_curPrice.m_cur, CurrencyTimesFactor(1.45, COleCurrency(3198, 0)).m_cur);

    // No weight row: 0; a code without a price keeps the missing marker.
    unit().IDMacchinaReale = 999;
    EXPECT_EQ(h->GetWeight(), 0.0);
    h->m_nLastRealMachineId = 999;
    h->CalcPrice();
    EXPECT_EQ(h->m_arrPriceItems[0].m_curPrice.m_cur, MissingPriceMarker().m_cur);
}

TEST_F(Heaters, LengthBesideWaterCoilsAndFirstOfLine)
{
    auto *first = dynamic_cast<CBatteriaSect *>(Add(SECT_HEATING_COIL));
    CBatteriaElettricaSect *h = AddHeater();
    auto *after = dynamic_cast<CBatteriaSect *>(Add(SECT_COOLING_COIL));
    demo.Recalculate();
    Rate(*first, 30.0);
    Rate(*after, 12.0);
    Size(*h, 0.0, 10.0);
    for (int pass = 0; pass < 2; ++pass)
        for (int i = 0; i < unit().GetSectionCount(); ++i)
            unit().GetSection(i)->GetLength();
    EXPECT_EQ(h->GetLength(), 300); // 75 + 75 + 150

    unit().DeleteAllSections();
    h = AddHeater();
    after = dynamic_cast<CBatteriaSect *>(Add(SECT_COOLING_COIL));
    demo.Recalculate();
    Rate(*after, 12.0);
    Size(*h, 0.0, 10.0);
    for (int pass = 0; pass < 2; ++pass)
        for (int i = 0; i < unit().GetSectionCount(); ++i)
            unit().GetSection(i)->GetLength();
    EXPECT_EQ(h->GetLength(), 235); // 135 - 50 + 150

    unit().m_bManualDims = 1;
    h->m_dManualLength = 412.7;
    EXPECT_EQ(h->GetLength(), 412);
}

TEST_F(Heaters, TextsAndVariables)
{
    CBatteriaElettricaSect *h = AddHeater();
    demo.Recalculate();
    Size(*h, 9.5, 0.0);
    h->nstadi = 3;
    h->termostato = 2;
    h->m_strReportText1 = QStringLiteral("ABCDEFGHIJ");
    EXPECT_EQ(ReportCode(*h, 1), QStringLiteral("ABCDEF"));
    h->potenza = 10.0;
    EXPECT_EQ(ReportCode(*h, 1), QStringLiteral("ABCDEFG"));
    EXPECT_EQ(ReportCode(*h, 2), QStringLiteral("3"));
    EXPECT_EQ(ReportCode(*h, 11), QStringLiteral("3"));
    EXPECT_EQ(ReportCode(*h, 3), QStringLiteral("0.00"));
    EXPECT_EQ(ReportCode(*h, 5), QStringLiteral("10.00"));
    EXPECT_EQ(ReportCode(*h, 8), QStringLiteral("Power supply 400 V. 50 Hz"));
    EXPECT_EQ(ReportCode(*h, 9), QStringLiteral("Heating elements in Carbon steel"));
    h->Materialetel = 8;
    EXPECT_EQ(ReportCode(*h, 10), QStringLiteral("Frame in Stainless steel AISI 316"));
    EXPECT_EQ(ReportCode(*h, 12), QStringLiteral("Safety thermostat, manual reset"));
    h->termostato = 7;
    EXPECT_EQ(ReportCode(*h, 12), QString());

    EXPECT_EQ(h->GetFormulaVariable(QStringLiteral("NSTADI"), 0.0), 3.0);
    EXPECT_EQ(h->GetFormulaVariable(QStringLiteral("nstadi"), 0.0), 3.0);
    EXPECT_EQ(h->GetFormulaVariable(QStringLiteral("XTEMOSTATOELETT"), 0.0), 7.0);

    QStringList lines;
    EXPECT_EQ(h->GetCodeSuffix(lines), 0);
    EXPECT_EQ(lines.value(0), QStringLiteral("Electric heater KW 10.00 N° 3 stages"));
}

TEST_F(Heaters, PartitionTowardsTheNextSection)
{
    CBatteriaElettricaSect *h = AddHeater();
    Add(SECT_COOLING_COIL);
    EXPECT_EQ(h->GetPartitionKind(1), 2);
    EXPECT_EQ(h->GetPartitionKind(2), 0);
    unit().DeleteAllSections();
    h = AddHeater();
    Add(SECT_FAN);
    EXPECT_EQ(h->GetPartitionKind(1), 0);

    // Of every kind the palette offers, only a coil, a humidifier or the
    // recovery coil after the heater takes the partition.
    for (const int type : kPaletteSectionTypes) {
        unit().DeleteAllSections();
        h = AddHeater();
        ASSERT_TRUE(unit().AddSection(type, -1)) << "type " << type;
        unit().UpdateSectionLayout(false);
        const bool partitioned = (type >= SECT_DX_COIL && type <= SECT_ELECTRIC_HEATER) ||
                                 type == SECT_STEAM_HUMIDIFIER || type == SECT_PACK_HUMIDIFIER ||
                                 type == SECT_NOZZLE_HUMIDIFIER || type == SECT_RECOVERY_COIL;
        EXPECT_EQ(h->GetPartitionKind(1), partitioned ? 2 : 0) << "type " << type;
    }
}

namespace {

class HeaterStore : public OfferteTest {};

} // namespace

TEST_P(HeaterStore, RowRoundTripAndNotSizedLeavesNoRow)
{
    COffer unit;
    unit.m_bNewOffer = unit.m_bNewUnit = 0;
    unit.IDMacchina = 3;
    unit.Alt1 = unit.Alt1Rip = 900;
    unit.Base1 = unit.Base1Rip = 1350;
    unit.Portata = unit.Portatarip = 5000;
    CBatteriaElettricaSect h;
    h.SetOffer(&unit);
    h.m_bCalculated = 1;
    h.HeaterCalculated = true;
    h.nstadi = 3;
    h.potenza = 24.114;
    h.DELTA = 19.996;
    h.IdBatteria = 0;
    h.Materiale = 3;
    h.Materialetel = 8;
    h.termostato = 2;
    ASSERT_TRUE(h.Save(1, 601, 0, m_db->Db())) << qPrintable(boxes());

    CBatteriaElettricaSect back;
    back.SetOffer(&unit);
    CDynamicCommand none;
    ASSERT_TRUE(back.Load(none, 1, 601));
    EXPECT_EQ(back.m_nIdSezOfferta, 601);
    EXPECT_EQ(back.nstadi, 3);
    EXPECT_DOUBLE_EQ(back.potenza, 24.11);
    EXPECT_DOUBLE_EQ(back.DELTA, 20.0);
    EXPECT_EQ(back.Materiale, 3);
    EXPECT_EQ(back.Materialetel, 8);
    EXPECT_EQ(back.termostato, 2);
    // Sized for the unit's size: the calculation after the load keeps it.
    back.Calculate(unit.IDMacchina);
    EXPECT_TRUE(back.IsCalculated());

    // Saved again not sized: the old row goes and none comes.
    h.HeaterCalculated = false;
    EXPECT_TRUE(h.Save(1, 602, 0, m_db->Db()));
    EXPECT_EQ(m_db->Value(QStringLiteral("SELECT COUNT(*) FROM SEZIONE_BATTELETTRICA")).toInt(), 0);
    // It loads back as it was stored: not sized, and nothing reads as lost.
    CBatteriaElettricaSect missing;
    missing.SetOffer(&unit);
    EXPECT_TRUE(missing.Load(none, 1, 602));
    EXPECT_EQ(missing.nstadi, 1);
    EXPECT_FALSE(missing.HeaterCalculated);
    missing.SetOffer(nullptr);
    h.SetOffer(nullptr);
    back.SetOffer(nullptr);
}

ZOLVA_OFFERTE_ENGINES(HeaterStore);

TEST_F(Heaters, PowersAndRisesOutsideTheirRangeAreRefusedWithTheirText)
{
    Add(SECT_FAN);
    CBatteriaElettricaSect *h = AddHeater();
    demo.Recalculate();
    h->Calculate(unit().IDMacchina);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        double kw, rise;
    } cases[] = {{-20.0, 0.0}, {0.0, -5.0}, {nan, 0.0}, {0.0, nan}, {1e9, 0.0}, {0.0, 400.0}};
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.kw << " kW, " << c.rise << " K");
        h->potenza = c.kw;
        h->DELTA = c.rise;
        const auto check = SizeHeater(*h, 0);
        EXPECT_FALSE(check.accepted);
        EXPECT_EQ(check.messageId, 979315);
        EXPECT_FALSE(h->HeaterCalculated);
        EXPECT_TRUE(std::isnan(c.kw) ? std::isnan(h->potenza) : h->potenza == c.kw); // nothing computed
    }
}
