// The steam humidifier over the demo catalogue: the selection of each kind
// with its failures, the calculated state, weights, drops, lengths,
// formula and data-sheet variables and offer lines; its SEZIONE_UMIDVAPORE
// row on both engines.

#include "DemoSections.h"

#include "platform/Helpers.h"
#include "platform/Gas.h"
#include "model/SectionFactory.h"
#include "model/UnitLoader.h"
#include "sections/humidifiers/Umidificatore.h"
#include "../SectionStoreFixture.h"
#include "support/AshraePsychrometrics.h"
#include "support/OfferteFixture.h"
#include "support/QtPrinters.h"

#include <QDateTime>

#include <limits>

#include <gtest/gtest.h>

using namespace zolva::test;

namespace {

std::unique_ptr<CBaseSect> CreateSteam(int) { return std::make_unique<CUmidifVapore>(); }

struct Steam : ::testing::Test {
    void SetUp() override
    {
        ASSERT_TRUE(demo.open(machinesSql()));
        SetSectionCreator(SECT_STEAM_HUMIDIFIER, &CreateSteam);
        for (int type = SECT_CARBON_FILTER; type <= SECT_ROTARY_FILTER; ++type)
            SetSectionCreator(type, TestSectionCreator(type));
        demo.SetSize(3, 5000); // face 1350 x 900
        steam = dynamic_cast<CUmidifVapore *>(demo.Add(SECT_STEAM_HUMIDIFIER));
        steam->SetAccessoryValue(80, 674);
        demo.Recalculate();
    }
    // Size 103's humidifier weights: column k holds k kg.
    virtual QString machinesSql() const { return QStringLiteral("UPDATE [PESI UMIDIFICAZIONI] SET VALORE2 = 2, VALORE3 = 3, VALORE4 = 4, VALORE5 = 5, VALORE6 = 6, VALORE7 = 7, VALORE8 = 8, VALORE9 = 9, VALORE10 = 10, VALORE11 = 11, VALORE12 = 12, VALORE13 = 13, VALORE14 = 14, VALORE15 = 15, VALORE16 = 16, VALORE17 = 17, VALORE18 = 18, VALORE19 = 19, VALORE20 = 20, VALORE21 = 21, VALORE22 = 22, VALORE23 = 23, VALORE24 = 24, VALORE25 = 25 WHERE IDMACCHINA = 103"); }
    // The form's inputs, then its select button.
    void Select(int kind, double flow, double t = 20.0, double rh = 50.0, double pressure = 0.0)
    {
        steam->SetAccessoryValue(78, kind);
        steam->m_dSteamFlow = flow;
        steam->m_dTgIn = t;
        steam->m_dUmIn = rh;
        steam->m_dPressure = pressure;
        steam->SelectSteamHumidifier();
    }
    COffer &unit() { return *demo.unit; }
    DemoSections demo;
    CUmidifVapore *steam = nullptr;
};

} // namespace

TEST_F(Steam, DistributorTubesForThirtyKilogramsAnHour)
{
    Select(210, 30.0);
    // 30 kg/h into the dry air of 5000 m3/h at 20 degC, 50 % and 1.013 bar:
    // (p - p_w) / (R_da T) kg/m3 by the ASHRAE formulas, not 1.2.
    namespace ashrae = zolva::test::ashrae;
    const double pw = 0.5 * ashrae::SaturationPressure(20.0);
    const double dryAir = 5000.0 * (101300.0 - pw) / (287.042 * 293.15);
    EXPECT_NEAR(steam->m_dDeltaX, 30.0 * 1000.0 / dryAir, 0.001 * 30.0 * 1000.0 / dryAir);
    EXPECT_DOUBLE_EQ(steam->m_dShownDeltaX, RoundValue(steam->m_dDeltaX, 1));
    ASSERT_TRUE(steam->m_bSelectionValid);
    EXPECT_EQ(steam->GetWarningTextId(), 0);
    EXPECT_TRUE(steam->IsCalculated());
    // The widest holes (5 mm, 3.5 kg/h each, 40-mm pitch): 33 fit, 9 suffice.
    EXPECT_EQ(steam->m_nTubes, 1);
    EXPECT_EQ(steam->m_nHoles, 9);
    EXPECT_EQ(steam->m_dHoleDiameter, 5.0);
    EXPECT_EQ(steam->m_nLanceId, 2); // the smallest lance of 30 kg/h or more
    EXPECT_DOUBLE_EQ(steam->m_dTubeDiameter, 42.4);
    EXPECT_EQ(steam->GetLength(), 950);
    EXPECT_EQ(steam->GetFormulaVariable(QStringLiteral("NLANCE"), 0.0), 1.0);
    EXPECT_EQ(steam->GetFormulaVariable(QStringLiteral("PORTATAUMID"), 0.0), 50.0);
    // The outlet air holds the steam: x_out - x_in is the increase itself,
    // not the one decimal the form shows; the steam's enthalpy warms it a
    // little.
    const CGas air;
    EXPECT_GT(steam->m_dTgOut, 20.0);
    EXPECT_LT(steam->m_dTgOut, 21.0);
    EXPECT_NEAR(air.GetHumidityRatio(steam->m_dTgOut, steam->m_dUmOut, 1.013) - air.GetHumidityRatio(20.0, 50.0, 1.013),
                steam->m_dDeltaX, 1e-9);

    const QStringList lines = OfferLines(*steam);
    ASSERT_GE(lines.size(), 3);
    EXPECT_EQ(lines[0], QStringLiteral("Steam humidification with steam distributor "));
    EXPECT_EQ(lines[1], QStringLiteral("Steam qty30.00 kg/h - Number of holes 9 - Diameter 5"));
    EXPECT_EQ(lines[2], QStringLiteral("Number of tubes 1 - Diameter 42.4"));

    // A new air flow at the next calculation asks for a new selection.
    unit().Portata = 6000;
    steam->Calculate(unit().IDMacchina);
    EXPECT_FALSE(steam->m_bSelectionValid);
    EXPECT_FALSE(steam->IsCalculated());
    EXPECT_TRUE(steam->IsChanged());
    EXPECT_EQ(steam->GetLength(), -1);
    EXPECT_EQ(steam->GetWeight(), 0.0);
}

TEST_F(Steam, OversaturationAndAZeroFlowSelectNothing)
{
    Select(210, 30.0, 20.0, 95.0);
    EXPECT_EQ(steam->GetWarningTextId(), 30163);
    EXPECT_FALSE(steam->m_bSelectionValid);
    EXPECT_FALSE(steam->IsCalculated());
    EXPECT_EQ(steam->m_nTubes, 0); // nothing chosen

    steam->SetStatusMessage(1);
    Select(210, 0.0);
    EXPECT_EQ(steam->GetWarningTextId(), 1); // untouched
    EXPECT_FALSE(steam->m_bSelectionValid);

    // No air at all: every flow oversaturates it, no division by zero.
    unit().Portata = 0;
    Select(210, 30.0);
    EXPECT_EQ(steam->GetWarningTextId(), 30163);
    EXPECT_EQ(steam->m_dShownDeltaX, 0.0);
}

TEST_F(Steam, PressurisedSteamUpToOneAndAHalfBar)
{
    Select(716, 30.0, 20.0, 50.0, 1.0);
    ASSERT_TRUE(steam->m_bSelectionValid);
    // Layout 0 at 1 bar: 4.099 kg/h a nozzle, 8 nozzles, 6 a tube, 2 tubes.
    EXPECT_EQ(steam->m_nTubes, 2);
    EXPECT_EQ(steam->m_nNozzles, 8);
    EXPECT_EQ(steam->m_dHoleDiameter, 2.5);
    EXPECT_EQ(steam->m_dTubeDiameter, 42.0);
    EXPECT_EQ(steam->m_anLengths, (std::array<std::int32_t, 3>{900, 490, 1030}));
    EXPECT_EQ(steam->GetLength(), 900);
    EXPECT_EQ(ReportCode(*steam, 15), QStringLiteral("1.0"));

    Select(716, 30.0, 20.0, 50.0, 1.5);
    EXPECT_TRUE(steam->m_bSelectionValid);
    for (int j = 0; j < 3; ++j) {
        EXPECT_LE(steam->m_anLengths[size_t(j)], 1900);
        EXPECT_EQ(steam->m_anLengths[size_t(j)] % 10, 0);
    }
    Select(716, 30.0, 20.0, 50.0, 1.51);
    EXPECT_FALSE(steam->m_bSelectionValid);
    EXPECT_EQ(steam->GetWarningTextId(), 30167);
    Select(716, 30.0, 20.0, 50.0, 0.0);
    EXPECT_EQ(steam->GetWarningTextId(), 30168);
}

TEST_F(Steam, ProducersUpToTwoHundredAndSixtyKilograms)
{
    unit().Portata = 30000; // room for the large flows
    Select(306, 130.0);
    ASSERT_TRUE(steam->m_bSelectionValid);
    EXPECT_EQ(steam->m_nHoles, 1);
    EXPECT_EQ(steam->m_nProducerId, 7);
    EXPECT_EQ(steam->m_nTubes, 3);
    EXPECT_EQ(steam->m_anLengths, (std::array<std::int32_t, 3>{1200, 1100, 1400})); // the 9999 row, more tubes
    EXPECT_EQ(steam->GetSizedPriceCode(QStringLiteral("PROD")), QStringLiteral("PROD130"));
    steam->m_nControlKind = 2;
    EXPECT_EQ(steam->GetSizedPriceCode(QStringLiteral("XPRODX")), QStringLiteral("PROD130M"));
    EXPECT_EQ(steam->GetSizedPriceCode(QStringLiteral("EXTRAMONT")), QStringLiteral("EXTRAMONT3"));
    steam->m_nControlKind = 1;

    Select(306, 131.0);
    ASSERT_TRUE(steam->m_bSelectionValid);
    EXPECT_EQ(steam->m_nHoles, 2);
    EXPECT_EQ(steam->m_nProducerId, 1); // the second sized for 1 kg/h
    EXPECT_EQ(steam->m_nTubes, 1 + 2);
    EXPECT_EQ(ReportCode(*steam, 23), QStringLiteral("130+8.0"));

    Select(306, 261.0);
    EXPECT_FALSE(steam->m_bSelectionValid);
    EXPECT_EQ(steam->m_nTubes, -1);
    EXPECT_EQ(steam->GetWarningTextId(), 30165);
}

TEST_F(Steam, AtomisedWaterUpToFourHundredSixtyLitres)
{
    unit().Portata = 60000;
    steam->SetAccessoryValue(80, 216);
    // Atomised water evaporates adiabatically: dry air has room for it.
    Select(537, 200.0, 24.0, 30.0);
    ASSERT_TRUE(steam->m_bSelectionValid);
    EXPECT_LT(steam->m_dTgOut, 24.0 - 5.0);
    // The 4 l/h nozzle serves faces up to 900 mm: 50 nozzles in 6 rows.
    EXPECT_EQ(steam->m_dHoleDiameter, 4.0);
    EXPECT_EQ(steam->m_nHoles, 1);
    EXPECT_EQ(steam->m_nNozzles, 50);
    EXPECT_EQ(steam->m_nNozzleRows, 6);
    EXPECT_EQ(steam->m_nTubes, 9);
    EXPECT_TRUE(steam->IsCalculated()); // once selected, priced like the other kinds
    steam->CalcPrice();
    ASSERT_EQ(steam->m_arrPriceItems.size(), 1u);
    EXPECT_EQ(steam->m_arrPriceItems[0].m_dQuantity, 50.0);
    EXPECT_GT(steam->m_arrPriceItems[0].m_curPrice.m_cur, 0);
    EXPECT_EQ(steam->m_nAtomisedSystem, 2);
    EXPECT_EQ(OfferLines(*steam).value(3), QStringLiteral("N\u00b0 50 water and air compr. nozzles"));

    Select(537, 461.0, 35.0, 10.0);
    EXPECT_FALSE(steam->m_bSelectionValid);
    EXPECT_EQ(steam->m_nTubes, -1);
    EXPECT_EQ(steam->GetWarningTextId(), 30165);
}

namespace {
struct EmptyCatalogue : Steam {
    QString machinesSql() const override
    {
        return Steam::machinesSql()
               + QStringLiteral(";DELETE FROM [LANCE_UMIDIFICAZIONE]; DELETE FROM [UMIDIFICAZIONE ACQUA ATOMIZZATA]; DELETE FROM [PRODUTTORI]");
    }
};
} // namespace

TEST_F(EmptyCatalogue, AKindWithoutRowsFailsAndKeepsNoEquipment)
{
    for (int kind : {210, 537, 306}) {
        SCOPED_TRACE(kind);
        steam->m_nTubes = 7;
        steam->m_dTubeDiameter = 99.0;
        Select(kind, 30.0, 35.0, 10.0); // dry air: atomised water has room to evaporate
        EXPECT_FALSE(steam->m_bSelectionValid);
        EXPECT_EQ(steam->GetWarningTextId(), 30165);
        EXPECT_EQ(steam->m_nTubes, -1);
        EXPECT_EQ(steam->m_dTubeDiameter, 0.0);
        EXPECT_EQ(steam->m_nLanceId, -1);
    }
}

TEST_F(Steam, WeightsOfProducersAndSeparators)
{
    steam->SetAccessoryValue(78, 306);
    steam->m_bSelectionValid = 1;
    steam->m_nProducerId = 7;
    const double own = steam->CBaseSect::GetWeight();
    steam->m_dSteamFlow = 130.0;
    EXPECT_NEAR(steam->GetWeight(), own + 130 + 130, 1e-9); // both from producer 7
    steam->m_dSteamFlow = 130.01;
    EXPECT_NEAR(steam->GetWeight(), own + 130 + 60, 1e-9); // the second from row 12
    steam->m_nSupplyScope = 2;
    EXPECT_NEAR(steam->GetWeight(), own + 130 + 9, 1e-9);
    steam->m_nSupplyScope = 1;
    steam->SetAccessoryValue(80, 875);
    EXPECT_NEAR(steam->GetWeight(), own + 130 + 60 + 25, 1e-9); // column 25

    steam->SetAccessoryValue(78, 210);
    steam->m_nTubes = 3;
    EXPECT_NEAR(steam->GetWeight(), own + 8 + 25, 1e-9);        // column 8 for 2 or 3 tubes
    steam->SetAccessoryValue(78, 716);
    EXPECT_NEAR(steam->GetWeight(), own + 13 + 25, 1e-9);       // column 13
}

TEST_F(Steam, SeparatorDropsAndLengths)
{
    steam->SetAccessoryValue(78, 210);
    steam->m_bSelectionValid = 1;
    steam->m_anLengths = {950, 850, 1150};
    unit().Velgas = 2.0;
    const std::tuple<int, double, int> cases[] = {
        {674, 0.0, 950}, {214, 11.0, 950 + 230}, {844, 11.0, 950 + 330}, {215, 12.0, 950 + 330},
        {216, 14.0, 950 + 460}, {875, 14.0, 950 + 660}, {217, 15.2, 950 + 660},
    };
    for (const auto &[separator, drop, length] : cases) {
        steam->SetAccessoryValue(80, separator);
        EXPECT_DOUBLE_EQ(steam->GetPressureDrop(0), drop) << separator;
        EXPECT_EQ(steam->GetLength(), length) << separator;
    }
    EXPECT_EQ(steam->GetFormulaVariable(QStringLiteral("SEPHE"), 0.0), 1.0); // 217
    steam->SetAccessoryValue(80, 844);
    EXPECT_EQ(steam->GetFormulaVariable(QStringLiteral("SEPHE"), 0.0), 0.0);
    steam->SetAccessoryValue(80, 217);
    EXPECT_TRUE(ReportCode(*steam, 5).endsWith(QStringLiteral(" Dp 15 Pa")));

    // Atomised water between its four columns: at 2.25 m/s, a quarter of the
    // way from 1500 (2.0 m/s) to 1270 (2.5 m/s), + 0.4 cm, whole cm.
    steam->SetAccessoryValue(78, 537);
    steam->SetAccessoryValue(80, 674);
    unit().Velgas = 2.25;
    EXPECT_EQ(steam->GetLength(), 1390);
    unit().Velgas = 5.0; // clamped to 3.5 m/s: column 35
    EXPECT_EQ(steam->GetLength(), 10 * int(RoundValue(steam->SizeLength(35) / 10.0 + 0.4, 0)));

    // A section ready for humidification has no equipment: its separator's
    // length only, whatever lengths a selection left (a unit of it alone is
    // its two end panels long).
    steam->SetAccessoryValue(78, 209);
    for (const auto &[separator, length] : {std::pair{674, 0}, std::pair{214, 230}, std::pair{217, 660}}) {
        steam->SetAccessoryValue(80, separator);
        EXPECT_EQ(steam->GetLength(), length) << separator;
    }
    steam->SetAccessoryValue(80, 674);

    // The free outlet, a cell filter or a bag filter next.
    steam->SetAccessoryValue(78, 210);
    demo.Add(SECT_CELL_FILTER);
    EXPECT_EQ(steam->GetLength(), 850);
    unit().DeleteAllSections();
}

TEST_F(Steam, CalculatedStateByKind)
{
    for (int kind : {210, 306, 716, 537}) {
        steam->SetAccessoryValue(78, kind);
        steam->m_bSelectionValid = 0;
        EXPECT_FALSE(steam->IsCalculated()) << kind;
        EXPECT_TRUE(steam->IsChanged()) << kind;
        steam->m_bSelectionValid = 1;
        EXPECT_TRUE(steam->IsCalculated()) << kind;
        EXPECT_FALSE(steam->IsChanged()) << kind;
    }
    steam->SetAccessoryValue(78, 209);
    steam->m_bSelectionValid = 0;
    EXPECT_TRUE(steam->IsCalculated());
    EXPECT_FALSE(steam->IsChanged());
}

TEST_F(Steam, DataSheetCodesOfTheTubes)
{
    steam->SetAccessoryValue(78, 210);
    steam->m_nTubes = 2;
    steam->m_dTubeDiameter = 42.4;
    steam->m_dSteamFlow = 120.0;
    EXPECT_EQ(ReportCode(*steam, 11), QStringLiteral("1 + 1"));
    EXPECT_EQ(ReportCode(*steam, 12), QStringLiteral("60.3 - 42.4"));
    steam->m_dSteamFlow = 119.9;
    EXPECT_EQ(ReportCode(*steam, 11), QStringLiteral("2"));
    EXPECT_EQ(ReportCode(*steam, 12), QStringLiteral("42.4"));
    steam->m_nTubes = 3;
    steam->m_dSteamFlow = 240.0;
    EXPECT_EQ(ReportCode(*steam, 11), QStringLiteral("2 + 1"));
    steam->m_dSteamFlow = 150.0;
    EXPECT_EQ(ReportCode(*steam, 11), QStringLiteral("1 + 2"));
    EXPECT_EQ(ReportCode(*steam, 7), QStringLiteral("150.0"));
    EXPECT_EQ(ReportCode(*steam, 20), QStringLiteral(" ")); // producers only
    EXPECT_EQ(steam->GetExtraReportRows(), 2);
    QStringList lines;
    steam->GetCodeSuffix(lines);
    EXPECT_EQ(lines.size(), 2);
}

// ---- SEZIONE_UMIDVAPORE ----------------------------------------------------------------

namespace {

class SteamStore : public SectionStoreFixture {
protected:
    void InstallSections() override { SetSectionCreator(SECT_STEAM_HUMIDIFIER, &CreateSteam); }
    std::unique_ptr<COffer> BuildUnit(bool select)
    {
        auto o = NewStoredUnit();
        SetDemoSize(*o, 3, 5000);
        o->AddSection(SECT_STEAM_HUMIDIFIER, -1);
        o->UpdateSectionLayout(false);
        o->RecalculateAllSections();
        auto *s = dynamic_cast<CUmidifVapore *>(o->GetSection(0));
        s->SetAccessoryValue(78, 306);
        s->SetAccessoryValue(80, 674);
        s->m_dSteamFlow = 30.25;
        s->m_dTgIn = 18.5;
        s->m_dUmIn = 42.75;
        s->m_nControlKind = 2;
        s->m_nSupplyScope = 2;
        s->m_nWaterKind = 2;
        s->m_nGroup = 2;
        s->m_dPressure = 0.75;
        if (select)
            s->SelectSteamHumidifier();
        return o;
    }
};

} // namespace

TEST_P(SteamStore, InputsComeBackSelectedOrNot)
{
    for (bool select : {true, false}) {
        SCOPED_TRACE(select);
        auto a = BuildUnit(select);
        ASSERT_EQ(dynamic_cast<CUmidifVapore *>(a->GetSection(0))->m_bSelectionValid != 0, select);
        const int producer = dynamic_cast<CUmidifVapore *>(a->GetSection(0))->m_nProducerId;
        a->ApplySaveChoice(zolva::platform::OfferSaveChoice::NewOffer);
        ASSERT_TRUE(a->SaveOffer(nullptr)) << qPrintable(boxes());
        EXPECT_EQ(m_db->Count(QStringLiteral("SEZIONE_UMIDVAPORE"), QStringLiteral("IDOFFER = ?"), {a->IDOfferRighe}), 1);
        auto b = Reopened(a->IDOffer, a->IDOfferRighe);
        ASSERT_EQ(b->GetSectionCount(), 1);
        auto *s = dynamic_cast<CUmidifVapore *>(b->GetSection(0));
        ASSERT_TRUE(s);
        EXPECT_DOUBLE_EQ(s->m_dSteamFlow, 30.25);
        EXPECT_DOUBLE_EQ(s->m_dTgIn, 18.5);
        EXPECT_DOUBLE_EQ(s->m_dUmIn, 42.75);
        EXPECT_EQ(s->m_nControlKind, 2);
        EXPECT_EQ(s->m_nSupplyScope, 2);
        EXPECT_EQ(s->m_nWaterKind, 2);
        EXPECT_EQ(s->m_nGroup, 2);
        EXPECT_DOUBLE_EQ(s->m_dPressure, 0.75);
        EXPECT_EQ(s->m_nProducerId, producer);
        EXPECT_EQ(s->GetAccessoryValue(78), 306);

        // Over itself: one row again.
        b->ApplySaveChoice(zolva::platform::OfferSaveChoice::CurrentUnit);
        ASSERT_TRUE(b->SaveOffer(nullptr)) << qPrintable(boxes());
        EXPECT_EQ(m_db->Count(QStringLiteral("SEZIONE_UMIDVAPORE"), QStringLiteral("IDOFFER = ?"), {b->IDOfferRighe}), 1);
    }
}

TEST_P(SteamStore, NullScopeAndPressureLoadAsTheirDefaults)
{
    auto a = BuildUnit(false);
    a->ApplySaveChoice(zolva::platform::OfferSaveChoice::NewOffer);
    ASSERT_TRUE(a->SaveOffer(nullptr)) << qPrintable(boxes());
    ASSERT_TRUE(m_db->Exec(QStringLiteral("UPDATE SEZIONE_UMIDVAPORE SET FORNITURA = NULL, PRESS = NULL"), {}));
    auto b = Reopened(a->IDOffer, a->IDOfferRighe);
    auto *s = dynamic_cast<CUmidifVapore *>(b->GetSection(0));
    ASSERT_TRUE(s);
    EXPECT_EQ(s->m_nSupplyScope, 1);
    EXPECT_EQ(s->m_dPressure, 0.0);
    EXPECT_DOUBLE_EQ(s->m_dSteamFlow, 30.25);
}

ZOLVA_OFFERTE_ENGINES(SteamStore);

TEST_F(Steam, InputsOutsideTheirRangeAreRefusedAndChangeNothing)
{
    // A selection stands; each bad input is refused before any calculation.
    Select(537, 30.0, 35.0, 10.0);
    ASSERT_TRUE(steam->m_bSelectionValid);
    const int nozzles = steam->m_nNozzles, tubes = steam->m_nTubes;
    const double deltaX = steam->m_dShownDeltaX, outlet = steam->m_dUmOut;
    const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
    struct Case {
        const char *what;
        double flow, t, rh;
    } cases[] = {
        {"negative flow", -30.0, 20.0, 50.0}, {"flow no number", nan, 20.0, 50.0},
        {"huge flow", 1e12, 20.0, 50.0},      {"infinite flow", inf, 20.0, 50.0},
        {"air at -60", 30.0, -60.0, 50.0},    {"air no number", 30.0, nan, 50.0},
        {"humidity -5 %", 30.0, 20.0, -5.0},  {"humidity 140 %", 30.0, 20.0, 140.0},
        {"humidity no number", 30.0, 20.0, nan},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Select(537, c.flow, c.t, c.rh);
        // The last selection is not lost to a refused input.
        EXPECT_TRUE(steam->m_bSelectionValid);
        EXPECT_EQ(steam->GetWarningTextId(), 979315);
        EXPECT_FALSE(CUmidifVapore::InputsInRange(c.flow, c.t, c.rh));
        EXPECT_FALSE(CUmidifVapore::InputsMessage(c.flow, c.t, c.rh).isEmpty());
        // What the last selection found stays as it was.
        EXPECT_EQ(steam->m_nNozzles, nozzles);
        EXPECT_EQ(steam->m_nTubes, tubes);
        EXPECT_EQ(steam->m_dShownDeltaX, deltaX);
        EXPECT_EQ(steam->m_dUmOut, outlet);
    }
    // The message names the quantity, the value and the range.
    EXPECT_EQ(CUmidifVapore::InputsMessage(-30.0, 20.0, 50.0),
              QStringLiteral("Steam flow out of range: -30 kg/h (allowed 0.1 to 1000 kg/h)"));
    // Zero is no flow yet: nothing selected, nothing said (the section is untouched).
    steam->SetStatusMessage(0);
    Select(537, 0.0);
    EXPECT_EQ(steam->GetWarningTextId(), 0);
    EXPECT_FALSE(steam->m_bSelectionValid);
    // The pressurised distributor takes a pressure that is a number.
    Select(716, 30.0, 20.0, 50.0, nan);
    EXPECT_FALSE(steam->m_bSelectionValid);
    EXPECT_EQ(steam->GetWarningTextId(), 30168);
    Select(537, 30.0, 35.0, 10.0);
    EXPECT_TRUE(steam->m_bSelectionValid);
}
