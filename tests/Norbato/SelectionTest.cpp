// Selezione through the late-bound client: the search's invariants, a dry
// rating of series 2 checked against an independent 5 x 5 cell grid, the
// result codes of impossible requests, and the module-wide table.
#include "NorbatoClient.h"
#include "Norbato/Psychrometrics.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <thread>
#include <vector>

using namespace norbato::abi;
using norbato::test::Client;
using norbato::test::Input;
using norbato::test::Value;

namespace {

class NorbatoSelection : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(c.ok());
        ASSERT_EQ(c.putAll(norbato::test::NeutralCommercialInputs()), S_OK);
    }
    int run()
    {
        VARIANT r{};
        const HRESULT hr = c.call("Selezione", {}, r);
        return hr == S_OK ? r.iVal : int(hr);
    }
    double rec(const char *name, int i) { return c.getIndexed(name, i); }
    Client c;
};

// The fully specified search case: 5000 m3/h balanced, winter design point.
std::vector<Input> searchCase(double lengthLimit)
{
    std::vector<Input> v = norbato::test::WinterPoint(5000);
    const std::vector<Input> more = {
        {"SelezioneVerifica", Value::i2(1)},     {"ModoCalcolo", Value::i2(1)},
        {"TipoRendimentoMin", Value::i2(3)},     {"RendimentoMinimo", Value::r8(60)},
        {"MaxPerditaCaricoAmmessa", Value::r8(150)}, {"LimiteLunghezzaEsterna", Value::r8(lengthLimit)},
        {"MoltiplicatorePrezzi", Value::r8(1.1)}, {"f_cambio", Value::r8(1)},
    };
    v.insert(v.end(), more.begin(), more.end());
    return v;
}

} // namespace

TEST_F(NorbatoSelection, SearchAtAGivenLengthKeepsEveryLimit)
{
    ASSERT_EQ(c.putAll(searchCase(2500)), S_OK);
    const int n = run();
    ASSERT_GT(n, 0);
    ASSERT_LE(n, 500);
    int seriesSeen[13] = {};
    for (int i = 0; i < n; ++i) {
        SCOPED_TRACE(i);
        const double dpF = rec("DPaRinnovo", i), dpE = rec("DPaEspulsa", i);
        EXPECT_DOUBLE_EQ(rec("PerditaCarico", i), std::max(dpF, dpE));
        // G = 150 x 1.03; one module may reach G x 1.02, two G x 1.1.
        EXPECT_LE(rec("PerditaCarico", i), 150 * 1.03 * 1.1 + 1e-9);
        EXPECT_GT(dpF, 0);
        EXPECT_GE(rec("Rendimento", i), 60 / 1.01 - 1e-9);
        EXPECT_LE(rec("LunghezzaTotale", i), 2500 + 1e-6);
        EXPECT_GT(rec("LunghezzaAlettata", i), 0);
        const double tF = rec("TempRinnovoOut", i), tE = rec("TempEspulsaOut", i);
        EXPECT_GT(tF, -5);
        EXPECT_LT(tF, 22);
        EXPECT_GT(tE, -5);
        EXPECT_LT(tE, 22);
        EXPECT_GT(rec("Potenza", i), 0);

        const short units = short(rec("NumeroRecuperatori", i));
        EXPECT_GE(units, 1);
        const double weight = c.callNumber("CalcolaPeso", {Value::i2(i), Value::i2(units)});
        EXPECT_GT(weight, 0);
        EXPECT_DOUBLE_EQ(weight, c.getIndexed("PesoTotale", i));

        const double price = rec("Prezzo", i);
        EXPECT_GT(price, 0);
        // A rounded unit price times the multiplier.
        EXPECT_NEAR(price / 1.1, std::round(price / 1.1), 1e-6);
        const int s = int(rec("CodiceSerie", i));
        ASSERT_GE(s, 1);
        ASSERT_LE(s, 12);
        ++seriesSeen[s];
    }
    EXPECT_GT(seriesSeen[1], 0);
    EXPECT_GT(seriesSeen[2], 0);
    // Records past the last one are empty.
    if (n < 500) {
        EXPECT_EQ(rec("CodiceSerie", n), 0);
        EXPECT_EQ(rec("Rendimento", n), 0);
    }
}

TEST_F(NorbatoSelection, SearchWithSizedLengthsMeetsTheEfficiency)
{
    ASSERT_EQ(c.putAll(searchCase(0)), S_OK);
    const int n = run();
    ASSERT_GT(n, 0);
    ASSERT_LE(n, 500);
    struct Sized {
        short series, model, pitch;
        double finned;
    };
    std::vector<Sized> single;
    for (int i = 0; i < n; ++i) {
        SCOPED_TRACE(i);
        const int s = int(rec("CodiceSerie", i));
        const double finned = rec("LunghezzaAlettata", i);
        EXPECT_GT(finned, 0);
        // Sized lengths are built in steps of 20 mm (series 10 and the
        // series-3 packs size by their own rules).
        const int m = int(rec("CodiceModello", i)), pitch = int(rec("CodicePasso", i));
        const bool seriesThreePath =
            s == 3 || s == 12 || (s == 2 && (m >= 7 || (m == 6 && (pitch == 3 || pitch == 6 || pitch == 7))));
        if (s != 10 && !seriesThreePath) {
            EXPECT_EQ(std::fmod(finned, 20.0), 0.0);
        }
        EXPECT_DOUBLE_EQ(c.callNumber("CalcolaPeso", {Value::i2(i), Value::i2(short(rec("NumeroRecuperatori", i)))}),
                         c.getIndexed("PesoTotale", i));
        if (rec("NumeroRecuperatori", i) == 1 && (s == 1 || s == 2) && single.size() < 4)
            single.push_back({short(s), short(rec("CodiceModello", i)), short(rec("CodicePasso", i)), finned});
    }
    ASSERT_FALSE(single.empty());
    // The sizing stops within 0.4 % of the target and the length is rounded
    // to 20 mm: one step longer always meets the target (less 0.4 %).
    for (const Sized &k : single) {
        SCOPED_TRACE(k.model * 100 + k.pitch);
        ASSERT_EQ(c.putAll({{"SelezioneVerifica", Value::i2(2)},
                            {"SerieScelta", Value::i2(k.series)},
                            {"ModelloScelto", Value::i2(k.model)},
                            {"CodiceDelPassoScelto", Value::i2(k.pitch)},
                            {"LunghezzaScelta", Value::r8(k.finned + 20)},
                            {"TipoLunghezzaScelta", Value::i2(0)},
                            {"NumeroApparecchiInSerie", Value::i2(1)},
                            {"NrApp_AHU", Value::i2(1)}}),
                  S_OK);
        ASSERT_EQ(run(), 1);
        EXPECT_GE(rec("Rendimento", 0), 60 / 1.01 * 0.996);
    }
}

TEST_F(NorbatoSelection, SearchWithABypassBalancesAndWeighsIt)
{
    for (short type : {short(1), short(3)}) {
        SCOPED_TRACE(type);
        ASSERT_EQ(c.putAll(searchCase(2500)), S_OK);
        ASSERT_EQ(c.putAll({{"CodiceTipoByPass", Value::i2(type)}, {"LatoByPass", Value::i2(0)}}), S_OK);
        const int n = run();
        ASSERT_GT(n, 0);
        ASSERT_LE(n, 500);
        for (int i = 0; i < n; ++i) {
            SCOPED_TRACE(i);
            const double units = rec("NumeroRecuperatori", i);
            EXPECT_GT(rec("LunghezzaByPass", i), 0);
            EXPECT_GT(rec("DP_ByPass", i), 0);
            // Pack and bypass side by side within one exchanger's length.
            EXPECT_LT(rec("LunghezzaAlettata", i) + rec("LunghezzaByPass", i), rec("LunghezzaTotale", i) / units);
            EXPECT_LE(rec("PerditaCarico", i), 150 * 1.03 * 1.1 + 1e-9);
            EXPECT_DOUBLE_EQ(c.callNumber("CalcolaPeso", {Value::i2(i), Value::i2(short(units))}),
                             c.getIndexed("PesoTotale", i));
        }
    }
}

TEST_F(NorbatoSelection, TheTableIsSharedByEveryObject)
{
    ASSERT_EQ(c.putAll(searchCase(2500)), S_OK);
    ASSERT_GT(run(), 0);
    const double first = rec("Rendimento", 0);
    ASSERT_GT(first, 0);

    // A second object's run replaces the records the first one reads.
    IClassFactory *f = nullptr;
    ASSERT_EQ(c.library().getClassObject(CLSID_Piastre, IID_IClassFactory, reinterpret_cast<void **>(&f)), S_OK);
    IPiastre *other = nullptr;
    ASSERT_EQ(f->CreateInstance(nullptr, IID_IPiastre, reinterpret_cast<void **>(&other)), S_OK);
    f->Release();
    other->put_SelezioneVerifica(0);
    short nrec = -1;
    ASSERT_EQ(other->Selezione(&nrec), S_OK);
    EXPECT_EQ(nrec, 0);
    EXPECT_EQ(rec("Rendimento", 0), 0);
    other->Release();
}

TEST_F(NorbatoSelection, RunsFromManyThreadsAgreeWithASerialRun)
{
    ASSERT_EQ(c.putAll(searchCase(2500)), S_OK);
    const int serial = run();
    ASSERT_GT(serial, 0);
    const double lastEfficiency = rec("Rendimento", serial - 1);

    IClassFactory *f = nullptr;
    ASSERT_EQ(c.library().getClassObject(CLSID_Piastre, IID_IClassFactory, reinterpret_cast<void **>(&f)), S_OK);
    std::vector<std::thread> threads;
    std::vector<int> counts(4, -1);
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&, t] {
            IDispatch *d = nullptr;
            if (f->CreateInstance(nullptr, IID_IDispatch, reinterpret_cast<void **>(&d)) != S_OK)
                return;
            IPiastre *p = nullptr;
            d->QueryInterface(IID_IPiastre, reinterpret_cast<void **>(&p));
            // The same inputs through the vtable.
            p->put_Sconto_F07_12(1), p->put_Sconto_F14_16(1), p->put_Sconto_F18_24(1), p->put_Sconto_B03_06(1);
            p->put_Sconto_Z07_12(1), p->put_Sconto_E0706_1211(1), p->put_Sconto_Z14_17(1);
            p->put_Sconto_E1413_1614(1), p->put_Sconto_Z18_24(1), p->put_Sconto_E1816_2422(1);
            p->put_Sconto_A03_06(1);
            p->put_MoltiplicatorePrezzi(1.1), p->put_f_trsp(0), p->put_f_cambio(1), p->put_GruppoCommerciale(1);
            p->put_Materiale(1), p->put_PortataAriaRinnovo(5000), p->put_TempInAriaRinnovo(-5);
            p->put_UmidRelRinnovoIN(80), p->put_PortataAriaEspulsa(5000), p->put_TempInAriaEspulsa(22);
            p->put_UmidRelEspulsaIn(40), p->put_PressioneAtmosferica(1013), p->put_SelezioneVerifica(1);
            p->put_ModoCalcolo(1), p->put_TipoRendimentoMin(3), p->put_RendimentoMinimo(60);
            p->put_MaxPerditaCaricoAmmessa(150), p->put_LimiteLunghezzaEsterna(2500);
            short nrec = -1;
            for (int k = 0; k < 3; ++k)
                p->Selezione(&nrec);
            counts[t] = nrec;
            p->Release();
            d->Release();
        });
    }
    for (std::thread &t : threads)
        t.join();
    f->Release();
    for (int n : counts)
        EXPECT_EQ(n, serial);
    EXPECT_DOUBLE_EQ(rec("Rendimento", serial - 1), lastEfficiency);
}

namespace {

// A dry series-2 pack on the 5 x 5 grid, computed from the published rules:
// plates per metre 240 (model 4, pitch 1), cell area w^2 n 1.165, the film
// law 15.69865 v^0.78 x 1.085 of a 400 mm side, cross-flow effectiveness
// per cell, columns swept outside rows; stream 1 the cold fresh air.
struct HandRating {
    double efficiency, tFreshOut, tExhaustOut, powerKw;
};

// q1 and q2 are standard flows (1.2 kg of dry air a cubic metre).
HandRating DrySeriesTwo(double length, double q1, double t1, double q2, double t2)
{
    const double side = 400;
    const int plates = int(240 * length / 1000); // even already
    const double w = side / 5 / 1000;
    const double area = w * w * plates * 1.165;
    auto film = [&](double q) {
        const double v = q * 1.2 / 1.225 / (side / 1000 * length / 1000 * 0.5 * 3600);
        return 15.69865 * std::pow(v, 0.78) * 1.085;
    };
    const double a1 = film(q1), a2 = film(q2);
    const double c1 = 0.288 * q1 / 5, c2 = 0.288 * q2 / 5;
    const double cmin = std::min(c1, c2), cr = cmin / std::max(c1, c2);
    const double ntu = area / (1 / a1 + 1 / a2) / cmin;
    const double g = cr * std::pow(ntu, -0.22);
    const double e = 1 - std::exp((std::exp(-ntu * g) - 1) / g);
    double T1[6][6], T2[6][6];
    for (auto &row : T1)
        std::fill(row, row + 6, t1);
    for (auto &row : T2)
        std::fill(row, row + 6, t2);
    for (int col = 0; col < 5; ++col)
        for (int r = 0; r < 5; ++r) {
            const double q = e * cmin * (T2[r][col] - T1[r][col]);
            T1[r][col + 1] = T1[r][col] + q / c1;
            T2[r + 1][col] = T2[r][col] - q / c2;
        }
    double out1 = 0, out2 = 0;
    for (int k = 0; k < 5; ++k) {
        out1 += T1[k][5] / 5;
        out2 += T2[5][k] / 5;
    }
    const double eff = (out1 - t1) * q1 / ((t2 - t1) * std::min(q1, q2)) * 100;
    return {eff, out1, out2, (t2 - out2) * 0.288 * q2 * 1.16222 / 1000};
}

} // namespace

TEST_F(NorbatoSelection, DryRatingOfSeriesTwoMatchesTheCellGridByHand)
{
    // The streams by their dry air: the volumes put are those of that air
    // at each inlet, which the library rates by its mass.
    struct Case {
        double qFresh, qExhaust;
    };
    const double P = 1013.25 / 1013.25;
    const auto volume = [P](double standard, double t) { return standard * 1.2 / norbato::MoistAirDensity(P, t, 0); };
    for (const Case k : {Case{2000, 2000}, Case{1800, 2700}}) {
        SCOPED_TRACE(k.qExhaust);
        ASSERT_EQ(c.putAll({{"SelezioneVerifica", Value::i2(2)},
                            {"SerieScelta", Value::i2(2)},
                            {"ModelloScelto", Value::i2(4)},
                            {"CodiceDelPassoScelto", Value::i2(1)},
                            {"LunghezzaScelta", Value::r8(1000)},
                            {"TipoLunghezzaScelta", Value::i2(0)},
                            {"ModoCalcolo", Value::i2(1)},
                            {"NumeroApparecchiInSerie", Value::i2(1)},
                            {"NrApp_AHU", Value::i2(1)},
                            {"PortataAriaRinnovo", Value::r8(volume(k.qFresh, -5))},
                            {"TempInAriaRinnovo", Value::r8(-5)},
                            {"UmidRelRinnovoIN", Value::r8(0)},
                            {"PortataAriaEspulsa", Value::r8(volume(k.qExhaust, 22))},
                            {"TempInAriaEspulsa", Value::r8(22)},
                            {"UmidRelEspulsaIn", Value::r8(0)},
                            {"PressioneAtmosferica", Value::r8(1013.25)}}),
                  S_OK);
        ASSERT_EQ(run(), 1);
        const HandRating h = DrySeriesTwo(1000, k.qFresh, -5, k.qExhaust, 22);
        ASSERT_LT(h.efficiency, 96.5); // below the cap: the grid alone decides
        EXPECT_EQ(rec("CodiceSerie", 0), 2);
        EXPECT_EQ(rec("CodiceModello", 0), 4);
        EXPECT_DOUBLE_EQ(rec("LunghezzaAlettata", 0), 1000);
        EXPECT_NEAR(rec("Rendimento", 0), h.efficiency, 1e-9);
        EXPECT_NEAR(rec("EtaDry", 0), h.efficiency, 1e-9);
        EXPECT_NEAR(rec("TempRinnovoOut", 0), h.tFreshOut, 1e-9);
        EXPECT_NEAR(rec("TempEspulsaOut", 0), h.tExhaustOut, 1e-9);
        EXPECT_NEAR(rec("Potenza", 0), h.powerKw, 1e-9);
        EXPECT_NEAR(rec("UReRinnovoOut", 0), 0, 1e-3);
        EXPECT_EQ(rec("DxEspulsa", 0), 0);
        EXPECT_EQ(rec("PercentFrostEspulsa", 0), 0);
        // Warm air is lighter and more viscous: at equal mass the exhaust
        // side loses more.
        if (k.qFresh == k.qExhaust) {
            EXPECT_GT(rec("DPaEspulsa", 0), rec("DPaRinnovo", 0));
        }
        EXPECT_GT(rec("DPaRinnovo", 0), 0);
    }
}

TEST_F(NorbatoSelection, ImpossibleRequestsGiveTheirCodes)
{
    struct Case {
        const char *what;
        std::vector<Input> inputs;
        int code;
    };
    const std::vector<Case> cases = {
        {"no series permitted (material 5)", {{"Materiale", Value::i2(5)}}, 922},
        {"chosen series without a range", {{"SerieScelta", Value::i2(4)}}, 917},
        {"chosen series outside the table", {{"SerieScelta", Value::i2(13)}}, 917},
        {"pressure drop too high at the length", {{"MaxPerditaCaricoAmmessa", Value::r8(0.5)}}, 901},
        {"efficiency out of reach at the length", {{"RendimentoMinimo", Value::r8(99.9)}}, 902},
        // Sized packs for a tiny drop are longer than a negative limit allows.
        {"sized packs beyond a negative limit",
         {{"MaxPerditaCaricoAmmessa", Value::r8(0.5)}, {"LimiteLunghezzaEsterna", Value::r8(-2500)}},
         904},
        {"efficiency out of reach, free length",
         {{"RendimentoMinimo", Value::r8(99.9)}, {"LimiteLunghezzaEsterna", Value::r8(0)}},
         906},
        {"mode 2: series outside the table gives an empty run",
         {{"SelezioneVerifica", Value::i2(2)}, {"SerieScelta", Value::i2(13)}, {"ModelloScelto", Value::i2(4)},
          {"CodiceDelPassoScelto", Value::i2(1)}, {"NumeroApparecchiInSerie", Value::i2(1)}},
         0},
        {"mode 2: units in series below 1",
         {{"SelezioneVerifica", Value::i2(2)}, {"SerieScelta", Value::i2(2)}, {"ModelloScelto", Value::i2(4)},
          {"CodiceDelPassoScelto", Value::i2(1)}, {"NumeroApparecchiInSerie", Value::i2(0)}},
         931},
        {"mode 2: units in series above 9",
         {{"SelezioneVerifica", Value::i2(2)}, {"SerieScelta", Value::i2(2)}, {"ModelloScelto", Value::i2(4)},
          {"CodiceDelPassoScelto", Value::i2(1)}, {"NumeroApparecchiInSerie", Value::i2(10)}},
         931},
        {"mode 2: longer than one exchanger can be",
         {{"SelezioneVerifica", Value::i2(2)}, {"SerieScelta", Value::i2(2)}, {"ModelloScelto", Value::i2(4)},
          {"CodiceDelPassoScelto", Value::i2(1)}, {"NumeroApparecchiInSerie", Value::i2(1)},
          {"LunghezzaScelta", Value::r8(5000)}, {"TipoLunghezzaScelta", Value::i2(0)}},
         915},
        {"mode 2: model outside 1..20",
         {{"SelezioneVerifica", Value::i2(2)}, {"SerieScelta", Value::i2(2)}, {"ModelloScelto", Value::i2(0)},
          {"CodiceDelPassoScelto", Value::i2(1)}, {"NumeroApparecchiInSerie", Value::i2(1)}},
         int(E_INVALIDARG)},
        {"mode 2: pitch outside 1..12",
         {{"SelezioneVerifica", Value::i2(2)}, {"SerieScelta", Value::i2(2)}, {"ModelloScelto", Value::i2(4)},
          {"CodiceDelPassoScelto", Value::i2(13)}, {"NumeroApparecchiInSerie", Value::i2(1)}},
         int(E_INVALIDARG)},
        {"commercial group 0", {{"GruppoCommerciale", Value::i2(0)}}, int(E_INVALIDARG)},
        // Physical inputs without meaning: a code, never a result of no number.
        {"no fresh air", {{"PortataAriaRinnovo", Value::r8(0)}}, NREC_NO_AIR_FLOW},
        {"negative exhaust flow", {{"PortataAriaEspulsa", Value::r8(-5000)}}, NREC_NO_AIR_FLOW},
        {"no pressure", {{"PressioneAtmosferica", Value::r8(0)}}, NREC_NO_PRESSURE},
        {"fresh temperature not a number", {{"TempInAriaRinnovo", Value::r8(std::nan(""))}}, NREC_NOT_A_NUMBER},
        {"infinite exhaust humidity", {{"UmidRelEspulsaIn", Value::r8(INFINITY)}}, NREC_NOT_A_NUMBER},
        {"price multiplier not a number", {{"MoltiplicatorePrezzi", Value::r8(std::nan(""))}}, NREC_NOT_A_NUMBER},
        {"mode 2: no exhaust air",
         {{"SelezioneVerifica", Value::i2(2)}, {"SerieScelta", Value::i2(2)}, {"ModelloScelto", Value::i2(4)},
          {"CodiceDelPassoScelto", Value::i2(1)}, {"NumeroApparecchiInSerie", Value::i2(1)},
          {"PortataAriaEspulsa", Value::r8(0)}},
         NREC_NO_AIR_FLOW},
        {"mode 2: more units than 16 bits hold",
         {{"SelezioneVerifica", Value::i2(2)}, {"SerieScelta", Value::i2(2)}, {"ModelloScelto", Value::i2(4)},
          {"CodiceDelPassoScelto", Value::i2(1)}, {"NumeroApparecchiInSerie", Value::i2(1)},
          {"LunghezzaScelta", Value::r8(1e9)}},
         NREC_TOO_LONG},
        // Inputs beyond what the model rates: no record of no number.
        {"fresh air below absolute zero", {{"TempInAriaRinnovo", Value::r8(-300)}}, NREC_NO_NUMBER_OUT},
        {"mode 2: exhaust at 500 C",
         {{"SelezioneVerifica", Value::i2(2)}, {"SerieScelta", Value::i2(3)}, {"ModelloScelto", Value::i2(9)},
          {"CodiceDelPassoScelto", Value::i2(1)}, {"NumeroApparecchiInSerie", Value::i2(1)},
          {"TempInAriaEspulsa", Value::r8(500)}},
         NREC_NO_NUMBER_OUT},
        // Temperature-range codes that no price rule knows.
        {"range code 5", {{"TemperatureRange", Value::i2(5)}}, NREC_RANGE_WITHOUT_PRICE},
        {"range code -1", {{"TemperatureRange", Value::i2(-1)}}, NREC_RANGE_WITHOUT_PRICE},
        {"mode 2: series 1 at range 3",
         {{"SelezioneVerifica", Value::i2(2)}, {"SerieScelta", Value::i2(1)}, {"ModelloScelto", Value::i2(4)},
          {"CodiceDelPassoScelto", Value::i2(1)}, {"NumeroApparecchiInSerie", Value::i2(1)},
          {"TemperatureRange", Value::i2(3)}},
         NREC_RANGE_WITHOUT_PRICE},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.what);
        ASSERT_EQ(c.putAll(searchCase(2500)), S_OK);
        ASSERT_EQ(c.putAll({{"SerieScelta", Value::i2(0)},
                            {"TemperatureRange", Value::i2(0)},
                            {"Materiale", Value::i2(1)},
                            {"GruppoCommerciale", Value::i2(1)},
                            {"LunghezzaScelta", Value::r8(1000)},
                            {"TipoLunghezzaScelta", Value::i2(0)}}),
                  S_OK);
        ASSERT_EQ(c.putAll(k.inputs), S_OK);
        EXPECT_EQ(run(), k.code);
        if (k.code > 900 || k.code == 0) {
            EXPECT_EQ(rec("CodiceSerie", 0), 0); // nothing stored
        }
    }
}

namespace {

// The operating point a balance is checked against.
struct Point {
    double qF, tF, rhF, qE, tE, rhE, hPa;
};

std::vector<Input> inputsOf(const Point &p)
{
    return {{"PortataAriaRinnovo", Value::r8(p.qF)}, {"TempInAriaRinnovo", Value::r8(p.tF)},
            {"UmidRelRinnovoIN", Value::r8(p.rhF)},  {"PortataAriaEspulsa", Value::r8(p.qE)},
            {"TempInAriaEspulsa", Value::r8(p.tE)},  {"UmidRelEspulsaIn", Value::r8(p.rhE)},
            {"PressioneAtmosferica", Value::r8(p.hPa)}};
}

// Heat and moisture balance of record i, its outlets taken for the unit's
// whole flows, each stream's mass its dry air at its inlet's density: the
// cold stream's gain is the warm stream's loss, condensate included (water
// that leaves below 0 C as ice, its heat of fusion of 79.7 kcal/kg given to
// the air);
// Potenza is that heat and PotenzaSensibile the warm side's sensible part;
// the warm side's lost water is the condensate, the cold side keeps its
// own; no outlet passes the other stream's inlet.
void ExpectBalanced(Client &c, int i, const Point &p)
{
    const double P = p.hPa / 1013.25;
    const double tFo = c.getIndexed("TempRinnovoOut", i), rhFo = c.getIndexed("UReRinnovoOut", i);
    const double tEo = c.getIndexed("TempEspulsaOut", i), rhEo = c.getIndexed("UReEspulsaOut", i);
    const bool winter = p.tE > p.tF;
    EXPECT_GE(std::min(tFo, tEo), std::min(p.tF, p.tE) - 1e-9);
    EXPECT_LE(std::max(tFo, tEo), std::max(p.tF, p.tE) + 1e-9);
    EXPECT_LE(std::max(rhFo, rhEo), 100.0);
    auto kw = [](double kcalPerHour) { return kcalPerHour * 1.16222 / 1000; };
    auto h = [&](double t, double rh) { return norbato::MoistAirEnthalpy(P, t, rh / 100); };
    auto x = [&](double t, double rh) { return norbato::HumidityRatio(P, t, rh / 100); };
    auto hx = [](double t, double xx) { return xx * (0.435 * t + 597.35) + 0.24 * t; };
    const double mF = p.qF * norbato::MoistAirDensity(P, p.tF, p.rhF / 100);
    const double mE = p.qE * norbato::MoistAirDensity(P, p.tE, p.rhE / 100);
    const double gainF = kw(mF * (h(tFo, rhFo) - h(p.tF, p.rhF)));
    const double gainE = kw(mE * (h(tEo, rhEo) - h(p.tE, p.rhE)));
    const double tWo = winter ? tEo : tFo;
    const double ice = tWo <= 0 ? kw(c.getIndexed(winter ? "DxEspulsa" : "DxRinnovo", i) * (79.7 - 0.5 * tWo)) : 0.0;
    const double coldGain = winter ? gainF : gainE, airLoss = winter ? -gainE : -gainF;
    const double heat = std::max(std::fabs(coldGain), std::fabs(airLoss));
    // At 0 C itself part of the water froze: the gain lies between.
    const double warmLoss = tWo < 0 ? airLoss + ice : std::clamp(coldGain, airLoss, airLoss + ice);
    EXPECT_NEAR(coldGain, warmLoss, 0.01 * heat) << "cold side's gain against warm side's loss, kW";
    EXPECT_NEAR(c.getIndexed("Potenza", i), coldGain, 0.01 * heat) << "Potenza";
    const double sensible = winter ? kw(mE * (hx(p.tE, x(tEo, rhEo)) - hx(tEo, x(tEo, rhEo))))
                                   : kw(mF * (hx(p.tF, x(tFo, rhFo)) - hx(tFo, x(tFo, rhFo))));
    EXPECT_NEAR(c.getIndexed("PotenzaSensibile", i), sensible, 0.01 * heat) << "PotenzaSensibile";
    const double condensed = winter ? mE * (x(p.tE, p.rhE) - x(tEo, rhEo)) : mF * (x(p.tF, p.rhF) - x(tFo, rhFo));
    const double dx = c.getIndexed(winter ? "DxEspulsa" : "DxRinnovo", i);
    EXPECT_NEAR(dx, condensed, 0.01 * std::fabs(condensed) + 1e-3) << "condensate, kg/h";
    const double xColdIn = winter ? x(p.tF, p.rhF) : x(p.tE, p.rhE);
    const double xColdOut = winter ? x(tFo, rhFo) : x(tEo, rhEo);
    EXPECT_NEAR(xColdOut, xColdIn, 1e-4 * xColdIn + 1e-9) << "the cold side keeps its water";
}

} // namespace

TEST_F(NorbatoSelection, EveryRecordOfASearchBalancesHeatAndMoisture)
{
    struct Case {
        const char *what;
        Point p;
        double lengthLimit;
    };
    const Case cases[] = {
        {"balanced, given length", {5000, -5, 80, 5000, 22, 40, 1013}, 2500},
        {"balanced, sized lengths", {5000, -5, 80, 5000, 22, 40, 1013}, 0},
        {"unbalanced, cold, given length", {3000, -20, 80, 5000, 22, 40, 1013}, 2500},
        {"unbalanced, cold, sized lengths", {3000, -20, 80, 5000, 22, 40, 1013}, 0},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.what);
        ASSERT_EQ(c.putAll(searchCase(k.lengthLimit)), S_OK);
        ASSERT_EQ(c.putAll(inputsOf(k.p)), S_OK);
        const int n = run();
        ASSERT_GT(n, 0);
        ASSERT_LE(n, 500);
        for (int i = 0; i < n; ++i) {
            SCOPED_TRACE(testing::Message() << "record " << i << ": series " << rec("CodiceSerie", i) << " model "
                                            << rec("CodiceModello", i) << " pitch " << rec("CodicePasso", i) << ", "
                                            << rec("NumeroRecuperatori", i) << " exchangers");
            ExpectBalanced(c, i, k.p);
        }
    }
}

TEST_F(NorbatoSelection, ChosenRatingsBalanceAndKeepTheEfficiencyBound)
{
    struct Case {
        const char *what;
        short series, model, pitch, modoCalcolo, inSeries;
        double length;
        Point p;
    };
    const Point deepWinter{3000, -20, 80, 5000, 22, 40, 1013};
    const Case cases[] = {
        // Rated dry, then wet: the exhaust's latent heat must not all reach
        // the fresh air (it gave 103 % and a fresh outlet above 22 C).
        {"dry then wet, less fresh air", 3, 9, 1, 2, 1, 1200, deepWinter},
        {"dry then wet, less exhaust", 3, 9, 1, 2, 1, 1200, {5000, -20, 80, 3000, 22, 40, 1013}},
        {"dry then wet, summer", 3, 9, 1, 2, 1, 1200, {5000, 32, 50, 3000, 24, 50, 1013}},
        {"dry then wet, series 2", 2, 5, 1, 2, 1, 1000, {2000, -15, 80, 3500, 22, 50, 1013}},
        // Two exchangers: the condensate of both counted once.
        {"two exchangers side by side", 3, 9, 1, 1, 2, 1200, deepWinter},
        {"two exchangers in a chain", 3, 9, 1, 3, 2, 1200, deepWinter},
        {"series 1, a chain above the cap", 1, 8, 1, 3, 3, 1200, {600, -5, 80, 5000, 22, 40, 1013}},
        {"series 1, two above the cap", 1, 8, 1, 4, 2, 1200, {600, -5, 80, 5000, 22, 40, 1013}},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.what);
        ASSERT_EQ(c.putAll({{"SelezioneVerifica", Value::i2(2)},
                            {"SerieScelta", Value::i2(k.series)},
                            {"ModelloScelto", Value::i2(k.model)},
                            {"CodiceDelPassoScelto", Value::i2(k.pitch)},
                            {"LunghezzaScelta", Value::r8(k.length)},
                            {"TipoLunghezzaScelta", Value::i2(0)},
                            {"ModoCalcolo", Value::i2(k.modoCalcolo)},
                            {"NumeroApparecchiInSerie", Value::i2(k.inSeries)},
                            {"NrApp_AHU", Value::i2(1)}}),
                  S_OK);
        ASSERT_EQ(c.putAll(inputsOf(k.p)), S_OK);
        ASSERT_EQ(run(), 1);
        EXPECT_GT(rec("Rendimento", 0), 0);
        EXPECT_LE(rec("Rendimento", 0), 96.5 + 1e-9);
        EXPECT_LE(rec("EtaDry", 0), 96.5 + 1e-9);
        ExpectBalanced(c, 0, k.p);
    }
}

TEST_F(NorbatoSelection, ARangeCodeWithoutPriceLeavesTheSeriesOut)
{
    // Series 1 prices ranges 0 to 2; range 3 would price its packs in part.
    for (short range : {short(0), short(3)}) {
        SCOPED_TRACE(range);
        ASSERT_EQ(c.putAll(searchCase(2500)), S_OK);
        ASSERT_EQ(c.put("TemperatureRange", Value::i2(range)), S_OK);
        const int n = run();
        ASSERT_GT(n, 0);
        ASSERT_LE(n, 500);
        int seriesOne = 0;
        for (int i = 0; i < n; ++i) {
            seriesOne += rec("CodiceSerie", i) == 1 ? 1 : 0;
            EXPECT_GT(rec("Prezzo", i), 0);
        }
        if (range == 0) {
            EXPECT_GT(seriesOne, 0);
        } else {
            EXPECT_EQ(seriesOne, 0);
        }
    }
    // Chosen: the series-1 pack at range 2 has its price, at 3 none.
    ASSERT_EQ(c.putAll({{"SelezioneVerifica", Value::i2(2)}, {"SerieScelta", Value::i2(1)},
                        {"ModelloScelto", Value::i2(4)}, {"CodiceDelPassoScelto", Value::i2(1)},
                        {"LunghezzaScelta", Value::r8(1000)}, {"TipoLunghezzaScelta", Value::i2(0)},
                        {"NumeroApparecchiInSerie", Value::i2(1)}, {"TemperatureRange", Value::i2(2)}}),
              S_OK);
    ASSERT_EQ(run(), 1);
    EXPECT_GT(rec("Prezzo", 0), 0);
    ASSERT_EQ(c.put("TemperatureRange", Value::i2(3)), S_OK);
    EXPECT_EQ(run(), NREC_RANGE_WITHOUT_PRICE);
    EXPECT_EQ(rec("Prezzo", 0), 0);
}

namespace {

// The plate stand-in's search: sized lengths within a casing (negative
// limits), the temperature ratio as the criterion.
std::vector<Input> casingSearch(const Point &p, double maxDrop, double minimum)
{
    std::vector<Input> v = inputsOf(p);
    const std::vector<Input> more = {
        {"SelezioneVerifica", Value::i2(1)},       {"ModoCalcolo", Value::i2(1)},
        {"TipoRendimentoMin", Value::i2(1)},       {"RendimentoMinimo", Value::r8(minimum)},
        {"MaxPerditaCaricoAmmessa", Value::r8(maxDrop)}, {"LimiteLunghezzaEsterna", Value::r8(-1500)},
        {"LimiteAltezzaRecuperatore", Value::r8(-1500)}, {"TipoAltezzaLimite", Value::i2(0)},
        {"SerieScelta", Value::i2(0)},             {"CodiceTipoByPass", Value::i2(0)},
        {"LatoByPass", Value::i2(0)},              {"DataLunghezzaByPass", Value::r8(0)},
        {"TemperatureRange", Value::i2(0)},
    };
    v.insert(v.end(), more.begin(), more.end());
    return v;
}

} // namespace

// Every record of a search keeps the pressure-drop allowance it was searched
// with (the loosest, two modules: 1.1 x 1.03 x the limit; a sized pack once
// listed 287.6 Pa at 250), its exhaust outlet agrees with its heat and
// moisture figures within 0.5 %, and no stream that flows leaves at a
// humidity of 0.
TEST_F(NorbatoSelection, SizedRecordsKeepTheirAllowanceAndTheirExhaustStateCloses)
{
    int records = 0;
    for (const Point &p : {Point{3000, -15, 80, 3000, 22, 40, 1013}, Point{3000, -15, 80, 2400, 22, 40, 1013},
                           Point{5000, -5, 80, 5000, 22, 40, 1013}, Point{5000, -5, 80, 4000, 24, 50, 1013},
                           Point{4000, 5, 60, 4000, 20, 30, 1013}})
        for (const double maxDrop : {150.0, 250.0}) {
            SCOPED_TRACE(testing::Message() << p.qF << "/" << p.qE << " at " << p.tF << " C, " << maxDrop << " Pa");
            ASSERT_EQ(c.putAll(casingSearch(p, maxDrop, 50)), S_OK);
            const int n = run();
            if (n <= 0 || n > 500)
                continue;
            const double P = p.hPa / 1013.25;
            auto h = [&](double t, double rh) { return norbato::MoistAirEnthalpy(P, t, rh / 100); };
            auto x = [&](double t, double rh) { return norbato::HumidityRatio(P, t, rh / 100); };
            const double mF = p.qF * norbato::MoistAirDensity(P, p.tF, p.rhF / 100);
            const double mE = p.qE * norbato::MoistAirDensity(P, p.tE, p.rhE / 100);
            for (int i = 0; i < n; ++i) {
                SCOPED_TRACE(testing::Message() << "record " << i << ": series " << rec("CodiceSerie", i) << " model "
                                                << rec("CodiceModello", i) << " pitch " << rec("CodicePasso", i) << ", "
                                                << rec("NumeroRecuperatori", i) << " exchangers, "
                                                << rec("LunghezzaAlettata", i) << " mm");
                EXPECT_LE(std::max(rec("DPaRinnovo", i), rec("DPaEspulsa", i)), maxDrop * 1.03 * 1.1 + 1e-9);
                const double tEo = rec("TempEspulsaOut", i), rhEo = rec("UReEspulsaOut", i);
                EXPECT_GT(rhEo, 0.0);
                EXPECT_GT(rec("UReRinnovoOut", i), 0.0);
                // The exhaust's loss of enthalpy is the recovered heat, its loss
                // of water the condensate (below 0 C ice, whose heat of fusion
                // stays in the air; at 0 C itself part of it).
                const double ice = tEo <= 0 ? rec("DxEspulsa", i) * (79.7 - 0.5 * tEo) * 1.16222 / 1000 : 0.0;
                const double air = mE * (h(p.tE, p.rhE) - h(tEo, rhEo)) * 1.16222 / 1000;
                const double gain = mF * (h(rec("TempRinnovoOut", i), rec("UReRinnovoOut", i)) - h(p.tF, p.rhF)) * 1.16222 / 1000;
                const double tolerance = 0.005 * rec("Potenza", i);
                if (tEo < 0) {
                    EXPECT_NEAR(air + ice, rec("Potenza", i), tolerance) << "exhaust enthalpy against Potenza";
                } else {
                    EXPECT_GE(rec("Potenza", i), air - tolerance) << "exhaust enthalpy against Potenza";
                    EXPECT_LE(rec("Potenza", i), air + ice + tolerance) << "exhaust enthalpy against Potenza";
                }
                EXPECT_NEAR(gain, rec("Potenza", i), 0.005 * rec("Potenza", i)) << "fresh enthalpy against Potenza";
                const double water = mE * (x(p.tE, p.rhE) - x(tEo, rhEo));
                EXPECT_NEAR(water, rec("DxEspulsa", i), 0.005 * std::max(1.0, rec("DxEspulsa", i))) << "kg/h";
                ++records;
            }
        }
    EXPECT_GT(records, 20);
}
