// The plate requests of the heat-recovery library, through its C interface
// and the real Norbato beside it.

#include "Norbato/Norbato.h"
#include "Norbato/Psychrometrics.h"
#include "../TurbeloLib/AshraeAir.h"
#include "suppliers/sirelib/PlateEngine.h"
#include "suppliers/sirelib/sirelib.h"

#include <gtest/gtest.h>

#include <dlfcn.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

using namespace norbato::abi;

namespace {

// ERI's price file, by its own name, in a folder of this test process: the
// tests run side by side, each with its own factors.
std::string OwnPriceFile(const char *test)
{
    const std::string dir = ::testing::TempDir() + "plate-request-" + test + "-" + std::to_string(::getpid());
    std::filesystem::create_directories(dir);
    return dir + "/PriceERI.ceceri";
}

struct Api {
    decltype(&::SelectRec) SelectRec = nullptr;
    decltype(&::GetRecResults) GetRecResults = nullptr;
    decltype(&::RecModelInfo) RecModelInfo = nullptr;
    decltype(&::RecWarningInfo) RecWarningInfo = nullptr;
    decltype(&::SetPricePathERI) SetPricePathERI = nullptr;
};

Api Open(const std::string &folder)
{
    const std::string path = folder + "/libsirelib.so";
    void *h = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!h)
        throw std::runtime_error("cannot load " + path);
    Api a;
    a.SelectRec = reinterpret_cast<decltype(a.SelectRec)>(dlsym(h, "SelectRec"));
    a.GetRecResults = reinterpret_cast<decltype(a.GetRecResults)>(dlsym(h, "GetRecResults"));
    a.RecModelInfo = reinterpret_cast<decltype(a.RecModelInfo)>(dlsym(h, "RecModelInfo"));
    a.RecWarningInfo = reinterpret_cast<decltype(a.RecWarningInfo)>(dlsym(h, "RecWarningInfo"));
    a.SetPricePathERI = reinterpret_cast<decltype(a.SetPricePathERI)>(dlsym(h, "SetPricePathERI"));
    if (!a.SelectRec || !a.GetRecResults || !a.RecModelInfo || !a.RecWarningInfo || !a.SetPricePathERI)
        throw std::runtime_error("missing export");
    return a;
}

const Api &Installed()
{
    static const Api a = Open(ZOLVA_DEMO_DIR);
    return a;
}

constexpr double kBar = 1.01325;

void Set(SRecuInput &in, int offset, double v) { in.field[offset / 8] = v; }
double At(const SRecuRawResult &r, int offset) { return r.value[offset / 8]; }
double At(const SRecuInput &in, int offset) { return in.field[offset / 8]; }

// 5000 m3/h each way, -5 degC/80 % against 22 degC/40 %, summer 32/50
// against 26/50, at most 250 Pa, at least 50 %.
SRecuInput Tervalo()
{
    SRecuInput in{};
    Set(in, 0, 23), Set(in, 8, 5000), Set(in, 16, kBar), Set(in, 24, 22), Set(in, 32, 40);
    Set(in, 40, 5000), Set(in, 48, kBar), Set(in, 56, -5), Set(in, 64, 80);
    Set(in, 128, 250), Set(in, 136, 50), Set(in, 144, 1), Set(in, 152, 1), Set(in, 160, kBar);
    Set(in, 240, -2400), Set(in, 248, -1250);
    Set(in, 320, 5000), Set(in, 328, 32), Set(in, 336, 50), Set(in, 344, 5000), Set(in, 352, 26), Set(in, 360, 50);
    Set(in, 504, 250), Set(in, 608, 1), Set(in, 728, 1), Set(in, 784, 1), Set(in, 792, 2000);
    return in;
}

SRecuInput EriOrHoval(int kind, double outdoor)
{
    SRecuInput in{};
    Set(in, 0, kind), Set(in, 8, 5000), Set(in, 16, kBar), Set(in, 24, 22), Set(in, 32, 40);
    Set(in, 40, 5000), Set(in, 48, kBar), Set(in, 56, outdoor), Set(in, 64, 80);
    Set(in, 112, 1250), Set(in, 120, 2400), Set(in, 128, 250), Set(in, 136, 50), Set(in, 144, 1), Set(in, 160, kBar);
    Set(in, 640, 32), Set(in, 648, 50), Set(in, 656, 26), Set(in, 664, 50);
    return in;
}

std::vector<SRecuRawResult> Results(int n)
{
    std::vector<SRecuRawResult> out(std::size_t(std::max(0, n)));
    for (int i = 1; i <= n; ++i)
        EXPECT_EQ(Installed().GetRecResults(i, &out[std::size_t(i - 1)]), 0);
    return out;
}

// The Norbato the library drives, driven here directly.
class Norbato {
public:
    Norbato()
    {
        void *h = dlopen(ZOLVA_DEMO_DIR "/Files.dll/libNorbato.so", RTLD_NOW | RTLD_LOCAL);
        if (!h)
            throw std::runtime_error("cannot load Norbato");
        auto get = reinterpret_cast<HRESULT (*)(REFCLSID, REFIID, void **)>(dlsym(h, "DllGetClassObject"));
        IClassFactory *f = nullptr;
        if (!get || get(CLSID_Piastre, IID_IClassFactory, reinterpret_cast<void **>(&f)) != S_OK)
            throw std::runtime_error("no class object");
        f->CreateInstance(nullptr, IID_IPiastre, reinterpret_cast<void **>(&m_p));
        f->Release();
        if (!m_p)
            throw std::runtime_error("no object");
        for (auto put : {&IPiastre::put_Sconto_F07_12, &IPiastre::put_Sconto_F14_16, &IPiastre::put_Sconto_F18_24,
                         &IPiastre::put_Sconto_B03_06, &IPiastre::put_Sconto_Z07_12, &IPiastre::put_Sconto_E0706_1211,
                         &IPiastre::put_Sconto_Z14_17, &IPiastre::put_Sconto_E1413_1614, &IPiastre::put_Sconto_Z18_24,
                         &IPiastre::put_Sconto_E1816_2422, &IPiastre::put_Sconto_A03_06, &IPiastre::put_MoltiplicatorePrezzi,
                         &IPiastre::put_f_cambio})
            (m_p->*put)(1);
        m_p->put_f_trsp(0);
        m_p->put_GruppoCommerciale(1);
    }
    ~Norbato() { m_p->Release(); }
    IPiastre &operator*() { return *m_p; }
    IPiastre *operator->() { return m_p; }
    void Air(double qF, double tF, double rhF, double qE, double tE, double rhE)
    {
        m_p->put_PortataAriaRinnovo(qF), m_p->put_TempInAriaRinnovo(tF), m_p->put_UmidRelRinnovoIN(rhF);
        m_p->put_PortataAriaEspulsa(qE), m_p->put_TempInAriaEspulsa(tE), m_p->put_UmidRelEspulsaIn(rhE);
        m_p->put_PressioneAtmosferica(kBar * 1000);
    }
    double get(HRESULT (IPiastre::*getter)(short, double *), short i)
    {
        double v = 0;
        (m_p->*getter)(i, &v);
        return v;
    }
    short get(HRESULT (IPiastre::*getter)(short, short *), short i)
    {
        short v = 0;
        (m_p->*getter)(i, &v);
        return v;
    }
    short Run()
    {
        short n = 0;
        m_p->Selezione(&n);
        return n;
    }

private:
    IPiastre *m_p = nullptr;
};

// The fields of one Norbato record that the library's record shows.
struct Shown {
    double dpF, dpE, tF, tE, power, weight, price, ratio, efficiency, frostStart, finned, width, cut;
    short units, series, model, pitch;
};

Shown ShownOf(Norbato &p, short i)
{
    return {p.get(&IPiastre::get_DPaRinnovo, i),     p.get(&IPiastre::get_DPaEspulsa, i),
            p.get(&IPiastre::get_TempRinnovoOut, i), p.get(&IPiastre::get_TempEspulsaOut, i),
            p.get(&IPiastre::get_Potenza, i),        p.get(&IPiastre::get_PesoTotale, i),
            p.get(&IPiastre::get_Prezzo, i),         p.get(&IPiastre::get_TemperatureRatio, i),
            p.get(&IPiastre::get_Rendimento, i),     p.get(&IPiastre::get_TempStartFrost, i),
            p.get(&IPiastre::get_LunghezzaAlettata, i), p.get(&IPiastre::get_LunghezzaTotale, i),
            p.get(&IPiastre::get_TaglioDimensionamento, i), p.get(&IPiastre::get_NumeroRecuperatori, i), p.get(&IPiastre::get_CodiceSerie, i),
            p.get(&IPiastre::get_CodiceModello, i),  p.get(&IPiastre::get_CodicePasso, i)};
}

} // namespace

// Each record the library lists is one of Norbato's search records, shown as
// it is: the winter figures, the price of one exchanger, the weight and the
// sizes of that record; its summer figures are that same exchanger rated
// alone at the summer inlets (one exchanger rated alone at the winter inlets
// gives back the search record).
TEST(PlateRequest, EveryRecordShowsTheExchangerNorbatoPriced)
{
    struct Case {
        const char *what;
        SRecuInput request;
        short series; // Norbato's search series
        int family;   // ERI's attempt family, -1 for the others
    };
    // ERI's series-2 family in a space low enough for its own packs (a
    // higher one brings the large packs, which family 9 lists).
    SRecuInput eriSmall = EriOrHoval(20, -5), eriLarge = EriOrHoval(20, -5);
    Set(eriSmall, 104, 4), Set(eriSmall, 112, 700), Set(eriLarge, 104, 9);
    const std::string priceFile = OwnPriceFile("records");
    {
        std::ofstream out(priceFile);
        out << "2=1.25\n3=1.5\n";
    }
    const std::u16string wide(priceFile.begin(), priceFile.end());
    ASSERT_EQ(Installed().SetPricePathERI(wide.c_str()), 0);
    const Case cases[] = {
        {"Tervalo, every series", Tervalo(), 0, -1},
        {"ERI, the packs of series 2", eriSmall, 2, 4},
        {"ERI, the large packs", eriLarge, 3, 9},
        {"Hoval", EriOrHoval(17, -15), 0, -1},
    };
    Norbato p;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const SRecuInput &in = c.request;
        const int n = Installed().SelectRec(&in);
        ASSERT_GT(n, 0);
        const auto records = Results(n);
        // Norbato's own search at the request's inlets and limits.
        const double tervalo = At(in, 0) == 23;
        p.Air(At(in, 40), At(in, 56), At(in, 64), At(in, 8), At(in, 24), At(in, 32));
        p->put_Materiale(1), p->put_TemperatureRange(0), p->put_MaxPerditaCaricoAmmessa(250);
        p->put_RendimentoMinimo(50), p->put_SerieScelta(c.series);
        p->put_TipoRendimentoMin(short(tervalo ? 1 : At(in, 0) == 20 ? 3 : 2));
        p->put_LimiteLunghezzaEsterna(-std::fabs(tervalo ? At(in, 240) : At(in, 120)));
        p->put_LimiteAltezzaRecuperatore(-std::fabs(tervalo ? At(in, 248) : At(in, 112)));
        p->put_TipoAltezzaLimite(0), p->put_CodiceTipoByPass(0), p->put_LatoByPass(0), p->put_DataLunghezzaByPass(0);
        p->put_CodiceDelPassoScelto(0), p->put_ModoCalcolo(1), p->put_SelezioneVerifica(1);
        const short found = p.Run();
        ASSERT_GE(found, n);
        std::vector<Shown> search;
        for (short i = 0; i < found; ++i)
            if (c.family != 4 || p.get(&IPiastre::get_CodiceModello, i) < 7) // family 9 lists the large packs
                search.push_back(ShownOf(p, i));
        ASSERT_EQ(search.size(), std::size_t(n)) << "every record listed once";
        for (int i = 0; i < n; ++i) {
            SCOPED_TRACE(testing::Message() << "record " << i);
            const SRecuRawResult &r = records[std::size_t(i)];
            const Shown &s = search[std::size_t(i)];
            // ERI's factor of the record's series (its large packs are Norbato's series 2).
            const double factor = c.family < 0 ? 1 : s.series == 2 ? 1.25 : s.series == 3 ? 1.5 : 1;
            EXPECT_DOUBLE_EQ(At(r, 0x10), s.dpF);
            EXPECT_DOUBLE_EQ(At(r, 0x48), s.dpE);
            EXPECT_DOUBLE_EQ(At(r, 0x18), s.tF);
            EXPECT_DOUBLE_EQ(At(r, 0x50), s.tE);
            EXPECT_DOUBLE_EQ(At(r, 0x78), s.power * 1000);
            EXPECT_DOUBLE_EQ(At(r, 0x98), s.weight);
            EXPECT_NEAR(At(r, 0xa8), s.price * factor / std::max<short>(1, s.units), 1e-9);
            EXPECT_DOUBLE_EQ(At(r, 0x290), s.frostStart);
            EXPECT_DOUBLE_EQ(At(r, tervalo ? 0x328 : At(in, 0) == 20 ? 0x108 : 0xb0), s.ratio);
            EXPECT_DOUBLE_EQ(At(r, tervalo ? 0xa0 : At(in, 0) == 20 ? 0x1a8 : 0xc0), s.width);
            if (tervalo) {
                EXPECT_DOUBLE_EQ(At(r, 0x380), s.units);
                EXPECT_DOUBLE_EQ(At(r, 0x390), s.finned);
            }
        }
        // One exchanger of each record rated alone: at the winter inlets the
        // search record again, at the summer inlets the summer figures shown.
        for (int i = 0; i < n; ++i) {
            SCOPED_TRACE(testing::Message() << "record " << i << " rated alone");
            const SRecuRawResult &r = records[std::size_t(i)];
            const Shown &s = search[std::size_t(i)];
            const double units = std::max<short>(1, s.units);
            for (const bool summer : {false, true}) {
                const double qF = summer && tervalo ? At(in, 320) : At(in, 40);
                const double qE = summer && tervalo ? At(in, 344) : At(in, 8);
                if (summer)
                    p.Air(qF / units, tervalo ? At(in, 328) : At(in, 640), tervalo ? At(in, 336) : At(in, 648),
                          qE / units, tervalo ? At(in, 352) : At(in, 656), tervalo ? At(in, 360) : At(in, 664));
                else
                    p.Air(qF / units, At(in, 56), At(in, 64), qE / units, At(in, 24), At(in, 32));
                p->put_SelezioneVerifica(2), p->put_ModoCalcolo(1), p->put_SerieScelta(s.series);
                p->put_ModelloScelto(s.model), p->put_CodiceDelPassoScelto(s.pitch), p->put_LunghezzaScelta(s.finned);
                p->put_Taglio(s.cut), p->put_TipoLunghezzaScelta(0), p->put_NumeroApparecchiInSerie(1), p->put_NrApp_AHU(1);
                ASSERT_EQ(p.Run(), 1);
                const Shown one = ShownOf(p, 0);
                if (!summer) {
                    EXPECT_NEAR(one.dpF, s.dpF, 1e-6 * s.dpF);
                    EXPECT_NEAR(one.tF, s.tF, 0.05);
                    EXPECT_NEAR(one.ratio, s.ratio, 0.05);
                    EXPECT_NEAR(one.price * units, s.price, units); // each rounded to whole units
                } else {
                    EXPECT_DOUBLE_EQ(At(r, 0x150), one.dpF);
                    EXPECT_DOUBLE_EQ(At(r, 0x158), one.dpE);
                    EXPECT_DOUBLE_EQ(At(r, 0x160), one.tF);
                    EXPECT_DOUBLE_EQ(At(r, 0x170), one.tE);
                    EXPECT_DOUBLE_EQ(At(r, 0x180), tervalo ? one.power * units : one.power * units * 1000);
                }
            }
        }
    }
    std::remove(priceFile.c_str());
}

// The library's own outlets balance at the real inlet densities: the cold
// air's gain is the warm air's loss, the warm air's lost water the
// condensate shown; no outlet holds more water than saturation (over ice
// below 0 C); the fresh air keeps its water. Checked by the ASHRAE formulas
// too, each stream's dry air at its density, condensate that leaves below
// 0 C as ice (its heat of fusion), as the wheels' records count it.
TEST(PlateRequest, TheOutletsShownCloseTheirBalances)
{
    const Api &api = Installed();
    SRecuInput in = Tervalo();
    bool frozen = false;
    for (const double outdoor : {-5.0, -20.0}) {
        SCOPED_TRACE(outdoor);
        Set(in, 56, outdoor);
        const int n = api.SelectRec(&in);
        ASSERT_GT(n, 0);
        const double P = kBar / 1.01325;
        const double mF = 5000 * norbato::MoistAirDensity(P, outdoor, 0.8);
        const double mE = 5000 * norbato::MoistAirDensity(P, 22, 0.4);
        const double xF = norbato::HumidityRatio(P, outdoor, 0.8), xE = norbato::HumidityRatio(P, 22, 0.4);
        const auto h = [](double t, double x) { return x * (0.435 * t + 597.35) + 0.24 * t; };
        for (const SRecuRawResult &r : Results(n)) {
            const double xFo = At(r, 0x20) / 1000, xEo = At(r, 0x58) / 1000;
            // Through Norbato's relative humidity, to a millionth of saturation.
            EXPECT_NEAR(xFo, xF, 2e-6 * norbato::HumidityRatio(P, At(r, 0x18), 1.0));
            EXPECT_LE(xEo, norbato::HumidityRatio(P, At(r, 0x50), 1.0) * (1 + 1e-6));
            const double gain = mF * (h(At(r, 0x18), xFo) - h(outdoor, xF));
            // The water that leaves below 0 C leaves as ice, its heat of
            // fusion given to the air (Norbato's water reference is 0 C).
            const double tEo = At(r, 0x50);
            const double ice = tEo < 0 ? mE * (xE - xEo) * (79.7 - 0.5 * tEo) : 0.0;
            const double loss = mE * (h(22, xE) - h(tEo, xEo)) + ice;
            EXPECT_NEAR(gain, loss, 0.01 * gain);
            EXPECT_NEAR(gain * 1.16222, At(r, 0x78), 0.01 * gain * 1.16222);
            EXPECT_NEAR(mE * (xE - xEo), At(r, 0x88), 0.01 * At(r, 0x88) + 1e-3);
            const double pa = kBar * 1e5;
            const ashrae::BalanceError b = ashrae::Balance(
                {5000, outdoor, 80}, At(r, 0x18), ashrae::RelativeHumidity(At(r, 0x18), xFo, pa),
                {5000, 22, 40}, At(r, 0x50), ashrae::RelativeHumidity(At(r, 0x50), xEo, pa), At(r, 0x88), pa);
            EXPECT_LT(b.heat, 0.01) << "exhaust outlet " << At(r, 0x50) << " C, condensate " << At(r, 0x88) << " kg/h";
            EXPECT_LT(b.moisture, 0.01);
            if (At(r, 0x50) < 0 && At(r, 0x88) > 0)
                frozen = true;
        }
    }
    EXPECT_TRUE(frozen) << "the case needs condensate leaving below 0 C";
    // Same request, same bytes.
    const int n = api.SelectRec(&in);
    const auto first = Results(n);
    ASSERT_EQ(api.SelectRec(&in), n);
    const auto again = Results(n);
    EXPECT_EQ(std::memcmp(first.data(), again.data(), first.size() * sizeof(SRecuRawResult)), 0);
}

TEST(PlateRequest, FailuresGiveTheirCodes)
{
    const Api &api = Installed();
    SRecuInput in = Tervalo();
    Set(in, 136, 99.9); // beyond any pack in the space
    const int code = api.SelectRec(&in);
    EXPECT_LT(code, 0);
    EXPECT_GE(-code, 901);
    EXPECT_LE(-code, 922);

    const Api bare = Open(SIRELIB_NO_TURBELO_DIR);
    const SRecuInput ok = Tervalo();
    EXPECT_EQ(bare.SelectRec(&ok), sirelib::kPlateTervaloNoLibrary);
}

TEST(PlateRequest, EriNeedsItsPriceFileAndFillsItsColumns)
{
    const Api &api = Installed();
    EXPECT_EQ(api.SetPricePathERI(u"/nonexistent/PriceERI.ceceri"), 0);
    SRecuInput in = EriOrHoval(20, -5);
    EXPECT_EQ(api.SelectRec(&in), sirelib::kPlateEriNoPriceFile);

    const std::string file = OwnPriceFile("columns");
    {
        std::ofstream out(file);
        out << "# series=factor\n1=1.5\n";
    }
    const std::u16string wide(file.begin(), file.end());
    ASSERT_EQ(api.SetPricePathERI(wide.c_str()), 0);
    const int n = api.SelectRec(&in);
    ASSERT_GT(n, 0);
    for (const SRecuRawResult &r : Results(n)) {
        EXPECT_GT(At(r, 0x1a8), 0);
        EXPECT_EQ(At(r, 0xd8), 1);
        EXPECT_GT(At(r, 0x198), 0);
        EXPECT_NEAR(At(r, 0x1a0), At(r, 0x198) * std::sqrt(2.0), 1e-9);
        EXPECT_GT(At(r, 0x28), 0);
        EXPECT_GT(At(r, 0x20), 0); // a relative humidity
        EXPECT_LE(At(r, 0x20), 100);
    }
    std::remove(file.c_str());
}

TEST(PlateRequest, HovalWarnsOfFrostWhenItStartsAboveTheOutdoorAir)
{
    const Api &api = Installed();
    SRecuInput cold = EriOrHoval(17, -15);
    const int n = api.SelectRec(&cold);
    ASSERT_GT(n, 0);
    bool warned = false;
    for (int i = 1; i <= n; ++i) {
        SRecuRawResult r{};
        ASSERT_EQ(api.GetRecResults(i, &r), 0);
        char16_t text[SIRELIB_WARNING_UNITS];
        ASSERT_EQ(api.RecWarningInfo(i, text), 0);
        EXPECT_GE(At(r, 0xd8), 1);
        EXPECT_GT(At(r, 0xc0), 0);
        if (At(r, 0x148) == 1) {
            warned = true;
            EXPECT_GT(At(r, 0x290), -15);
            EXPECT_GT(std::char_traits<char16_t>::length(text), 0u);
        } else {
            EXPECT_EQ(text[0], u'\0');
        }
    }
    EXPECT_TRUE(warned);
}
