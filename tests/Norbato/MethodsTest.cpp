// IPiastre members on an object of the engine linked in: result getters over
// the module-wide table, the object's slots, the calculation methods and the
// range checks that keep client codes inside the tables.
#include "Norbato/ModuleState.h"
#include "Norbato/Piastre.h"
#include "Norbato/Psychrometrics.h"
#include "Norbato/ResultTable.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

using namespace norbato;
using namespace norbato::abi;

namespace {

class NorbatoMethods : public ::testing::Test {
protected:
    void SetUp() override { module().table.clear(); }
    void TearDown() override
    {
        module().table.clear();
        p->Release();
    }
    CPiastre *p = new CPiastre(nullptr);
    PlateResultRecord &rec(int i) { return module().table.write(i); }
};

} // namespace

TEST_F(NorbatoMethods, PriceAndPowerScaleWithTheUnitsOfTheUnit)
{
    rec(0).PrezzoUnitario = 1000;
    rec(0).Potenza = 5;
    p->put_MoltiplicatorePrezzi(1.2);
    p->put_NrApp_AHU(3);
    double v = 0;
    p->put_OpzioneSC(3);
    ASSERT_EQ(p->get_Prezzo(0, &v), S_OK);
    EXPECT_DOUBLE_EQ(v, 3600 - 2 * 76 * 1.2 * 3);
    p->put_OpzioneSC(2);
    p->get_Prezzo(0, &v);
    EXPECT_DOUBLE_EQ(v, 3600);
    p->put_NrApp_AHU(2);
    p->get_Potenza(0, &v);
    EXPECT_DOUBLE_EQ(v, 10);
    p->put_NrApp_AHU(0); // no units given reads as one
    p->get_Potenza(0, &v);
    EXPECT_DOUBLE_EQ(v, 5);
    p->get_Prezzo(0, &v);
    EXPECT_DOUBLE_EQ(v, 1200);
}

TEST_F(NorbatoMethods, ResultPutsWriteTheSlotNotTheRecord)
{
    rec(0).Rendimento = 71.5;
    double v = 0;
    EXPECT_EQ(p->put_Rendimento(0, 50.0), S_OK);
    p->get_Rendimento(0, &v);
    EXPECT_DOUBLE_EQ(v, 71.5);
    EXPECT_DOUBLE_EQ(p->data().slot[0].Rendimento, 50.0);
    // A slot outside 0..3 changes nothing.
    EXPECT_EQ(p->put_TempRinnovoOut(4, 9.0), S_OK);
    for (const SlotCopy &s : p->data().slot)
        EXPECT_EQ(s.TempRinnovoOut, 0);
    EXPECT_EQ(p->put_ApparecchiModulari(1), S_OK);
    short m = 0;
    p->get_ApparecchiModulari(&m);
    EXPECT_EQ(m, 1);
    EXPECT_EQ(p->data().Sconto_B03_06, 0); // 0 until put
    p->put_f_trsp(0.05);
    EXPECT_DOUBLE_EQ(p->data().f_trsp, 1.05);
}

TEST_F(NorbatoMethods, ClientCodesOutsideTheTablesAreRefused)
{
    double d = 0;
    short s = 0;
    const std::vector<std::pair<const char *, std::function<HRESULT()>>> refused = {
        {"record -1", [&] { return p->get_Rendimento(-1, &d); }},
        {"record 500", [&] { return p->get_CodiceSerie(500, &s); }},
        {"weight of record 500", [&] { return p->CalcolaPeso(500, 1, &d); }},
        {"dimension C of record -1", [&] { return p->QuotaC(-1, &d); }},
        {"dehumidification slot 4", [&] { return p->Deumidifica(4, &d); }},
        {"dehumidification slot -1", [&] { return p->Deumidifica(-1, &d); }},
        {"modular model 3", [&] { return p->ValoriDeiModulari(3, 0, &d); }},
        {"modular item 19", [&] { return p->ValoriDeiModulari(0, 19, &d); }},
        {"series E model 6", [&] { return p->get_NewGeo_SERIE_E(100, 6, 0, &d); }},
        {"series E model 21", [&] { return p->get_NewGeo_SERIE_E(100, 21, 0, &d); }},
        {"pitch check, series 13", [&] { return p->PassoEsiste(13, 4, 1, 1, &s); }},
        {"pitch check, pitch 0", [&] { return p->PassoEsiste(2, 4, 0, 1, &s); }},
        {"release of group 0", [&] { return p->ReleaseNumber(0, &s); }},
        {"release of group 29", [&] { return p->ReleaseNumber(29, &s); }},
        {"price of group 0",
         [&] {
             return p->PriceCalc(0, 1, 2, 0, 4, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1040, 0, 0, 1, 0, 1,
                                 &d);
         }},
        {"damper cost of model 2", [&] { return p->CostoSerranda_Z(1, 2, 1000, 300, 1, &d); }},
        {"damper price of group 30", [&] { return p->PrezzoSerranda_Z(30, 5, 1000, 300, 1, 0, &d); }},
    };
    for (const auto &[what, call] : refused)
        EXPECT_EQ(call(), E_INVALIDARG) << what;

    const std::vector<std::pair<const char *, std::function<HRESULT()>>> nullOut = {
        {"Selezione", [&] { return p->Selezione(nullptr); }},
        {"getter", [&] { return p->get_Rendimento(0, nullptr); }},
        {"scalar getter", [&] { return p->get_Materiale(nullptr); }},
        {"CalcolaPeso", [&] { return p->CalcolaPeso(0, 1, nullptr); }},
        {"CallVersion", [&] { return p->CallVersion(nullptr); }},
        {"SiglaModello", [&] { return p->SiglaModello(0, nullptr); }},
    };
    for (const auto &[what, call] : nullOut)
        EXPECT_EQ(call(), E_POINTER) << what;
}

TEST_F(NorbatoMethods, NumbersWithoutMeaningAreRefused)
{
    const double nan = std::nan(""), inf = INFINITY;
    // A rating state the methods accept.
    p->put_PressioneAtmosferica(1013);
    p->put_TempInAriaRinnovo(-10);
    p->put_UmidRelRinnovoIN(80);
    p->put_TempInAriaEspulsa(22);
    p->put_UmidRelEspulsaIn(40);
    p->put_GruppoCommerciale(1);
    p->put_SerieScelta(2);
    p->put_ModelloScelto(4);
    p->put_CodiceDelPassoScelto(1);
    rec(0).CodiceSerie = 2;
    rec(0).CodiceModello = 4;
    rec(0).CodicePasso = 1;
    rec(0).LunghezzaAlettata = rec(0).LunghezzaTotale = 1000;
    double d = -7;
    short s = -7;
    auto price = [&](short series, short range, double trsp, double luExt) {
        return p->PriceCalc(1, 1, series, 0, 4, 1, range, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 500, 1, 1, luExt, 0, 0, 1,
                            trsp, 1, &d);
    };
    const std::vector<std::pair<const char *, std::function<HRESULT()>>> refused = {
        // A bypass extra divided by 1 + f_trsp = 0 was an infinite price.
        {"price, f_trsp -1", [&] { return price(2, 0, -1, 1040); }},
        {"price, length not a number", [&] { return price(2, 0, 0, nan); }},
        // Temperature-range codes without a factor in the series' price rule.
        {"price, series 1 at range 3", [&] { return price(1, 3, 0, 1040); }},
        {"price, series 2 at range 3", [&] { return price(2, 3, 0, 1040); }},
        {"price, series 5 at range 5", [&] { return price(5, 5, 0, 1040); }},
        {"price, series 3 at range -1", [&] { return price(3, -1, 0, 1040); }},
        {"weight of no units", [&] { return p->CalcolaPeso(0, 0, &d); }},
        {"weight of -1 units", [&] { return p->CalcolaPeso(0, -1, &d); }},
        {"units beyond 16 bits", [&] { return p->NrApparecchi(2, 1, 4, 1, 0, 0, 0, 0, 3, 1e9, &s); }},
        {"units of no length", [&] { return p->NrApparecchi(2, 1, 4, 1, 0, 0, 0, 0, 3, nan, &s); }},
        {"defrost, no fresh flow", [&] { return p->DefrostBP(1000, 0, 2000, &d); }},
        {"defrost, negative exhaust flow", [&] { return p->DefrostBP(1000, 2000, -1, &d); }},
        {"defrost, no pack length", [&] { return p->DefrostBP(0, 2000, 2000, &d); }},
        {"defrost, infinite flow", [&] { return p->DefrostBP(1000, inf, 2000, &d); }},
        {"humidifier at no pressure", [&] { return p->AdiabaticCooling(0, 0, 50, 30, 40, &d); }},
        {"humidifier, no temperature", [&] { return p->AdiabaticCooling(0, 1013, 50, nan, 40, &d); }},
        {"pressure above the atmosphere", [&] { return p->AltitudePressAmb(1, 50000, &d); }},
        {"altitude of no pressure", [&] { return p->AltitudePressAmb(2, 0, &d); }},
        {"altitude of no number", [&] { return p->AltitudePressAmb(1, nan, &d); }},
        {"Eurovent flow of no pressure drop", [&] { return p->ValoriTabEurovent(2, 4, 1, 0, 0, &d); }},
        {"Eurovent flow, no number", [&] { return p->ValoriTabEurovent(3, 9, 1, nan, 0, &d); }},
        {"bypass length, no flow number", [&] { return p->Lungh_BP(2, 4, 1, 0, nan, 1000, 1, 0, 1, &d); }},
        {"damper cost, no width", [&] { return p->CostoSerranda_Z(1, 5, 1000, inf, 1, &d); }},
    };
    for (const auto &[what, call] : refused) {
        d = -7;
        s = -7;
        EXPECT_EQ(call(), E_INVALIDARG) << what;
        EXPECT_EQ(d, -7) << what;
        EXPECT_EQ(s, -7) << what;
    }
    // The same object's state in the defrost rating.
    p->put_PressioneAtmosferica(0);
    EXPECT_EQ(p->DefrostBP(1000, 2000, 2000, &d), E_INVALIDARG);
    p->put_PressioneAtmosferica(1013);
    p->put_TempInAriaRinnovo(nan);
    EXPECT_EQ(p->DefrostBP(1000, 2000, 2000, &d), E_INVALIDARG);
    p->put_TempInAriaRinnovo(-10);
    ASSERT_EQ(p->DefrostBP(1000, 2000, 2000, &d), S_OK);
    EXPECT_TRUE(std::isfinite(d));

    // A transport factor of -1 is not kept.
    EXPECT_EQ(p->put_f_trsp(0.1), S_OK);
    EXPECT_EQ(p->put_f_trsp(-1), E_INVALIDARG);
    EXPECT_EQ(p->put_f_trsp(nan), E_INVALIDARG);
    EXPECT_DOUBLE_EQ(p->data().f_trsp, 1.1);

    // The codes the rules do price.
    for (const auto &[series, range] : {std::pair{1, 2}, {2, 2}, {5, 4}, {3, 4}}) {
        d = -7;
        EXPECT_EQ(price(short(series), short(range), -0.5, 1040), S_OK) << series << "/" << range;
        EXPECT_GT(d, 0) << series << "/" << range;
    }
    EXPECT_EQ(p->CalcolaPeso(0, 2, &d), S_OK);
    EXPECT_GT(d, 0);
}

TEST_F(NorbatoMethods, UnitsAltitudeReleaseAndDehumidification)
{
    short n = 0;
    // Material 4 packs are at most 1280 mm long.
    ASSERT_EQ(p->NrApparecchi(2, 4, 4, 1, 0, 0, 0, 0, 3, 2500, &n), S_OK);
    EXPECT_EQ(n, 2);
    p->NrApparecchi(2, 4, 4, 1, 0, 0, 0, 0, 3, 2561, &n);
    EXPECT_EQ(n, 3);
    // No maximum for the arguments (series 1 with side code 1): one unit.
    p->NrApparecchi(1, 1, 4, 1, 0, 0, 0, 0, 1, 2500, &n);
    EXPECT_EQ(n, 1);

    double v = 0;
    ASSERT_EQ(p->AltitudePressAmb(1, 0, &v), S_OK);
    EXPECT_NEAR(v, 1013.25, 1e-9);
    ASSERT_EQ(p->AltitudePressAmb(2, 1013.25, &v), S_OK);
    EXPECT_NEAR(v, 0, 0.01);
    p->AltitudePressAmb(1, 1500, &v);
    const double hPa = v;
    p->AltitudePressAmb(2, hPa, &v);
    EXPECT_NEAR(v, 1500, 0.01);
    p->AltitudePressAmb(5, hPa / 1013.25, &v); // atm
    EXPECT_NEAR(v, 1500, 0.01);

    // Release class 3 (group 3) gives 2; classes 1 and 2 give 0.
    ASSERT_EQ(p->ReleaseNumber(3, &n), S_OK);
    EXPECT_EQ(n, 2);
    p->ReleaseNumber(2, &n);
    EXPECT_EQ(n, 0);
    p->ReleaseNumber(1, &n);
    EXPECT_EQ(n, 0);

    // Outlet humidity ratio equal to the inlet one: no water taken out.
    p->put_PortataAriaRinnovo(3000);
    p->put_TempInAriaRinnovo(30);
    p->put_UmidRelRinnovoIN(50);
    p->put_PressioneAtmosferica(1013.25);
    p->put_TempRinnovoOut(0, 20);
    p->put_UReRinnovoOut(0, 50);
    double dry = -1;
    ASSERT_EQ(p->Deumidifica(0, &dry), S_OK);
    EXPECT_GT(dry, 0); // cooled at the same relative humidity: water out
    // Sensible cooling only: the humidity ratio stays, nothing condenses.
    const double rhSame = RelativeHumidityFromHumidityRatio(1, 20, HumidityRatio(1, 30, 0.5));
    p->put_UReRinnovoOut(0, rhSame);
    ASSERT_EQ(p->Deumidifica(0, &dry), S_OK);
    EXPECT_NEAR(dry, 0, 1e-9);
    v = -1;
    p->AdiabaticCooling(0, 1013.25, 0, 30, 40, &v);
    EXPECT_NEAR(v, 30, 1e-9);
}

TEST_F(NorbatoMethods, ARunWithoutModeClearsTheTable)
{
    rec(3).Rendimento = 60;
    p->put_SelezioneVerifica(0);
    p->put_GruppoCommerciale(1);
    p->put_SafetyFactor(60);
    p->put_OpzioneFiancoCliente(0);
    p->put_FiancoForzato(1);
    short nrec = -1;
    ASSERT_EQ(p->Selezione(&nrec), S_OK);
    EXPECT_EQ(nrec, 0);
    EXPECT_EQ(rec(3).Rendimento, 0);
    short s = 0;
    p->get_Precision(&s);
    EXPECT_EQ(s, 1);
    p->get_FiancoForzato(&s);
    EXPECT_EQ(s, 0);
}

TEST_F(NorbatoMethods, VersionMembers)
{
    double v = 0;
    ASSERT_EQ(p->CallVersion(&v), S_OK);
    EXPECT_EQ(v, 250521.0);
    short s = 5;
    p->get_Versione_Norbato(0, &s);
    EXPECT_EQ(s, 21);
    s = 5;
    p->get_Versione_Norbato(4, &s);
    EXPECT_EQ(s, 5);
}
