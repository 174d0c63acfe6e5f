// The plate requests of the heat-recovery library, through its C interface
// and the real Norbato beside it.

#include "model/Gas.h"
#include "suppliers/sirelib/PlateEngine.h"
#include "suppliers/sirelib/sirelib.h"

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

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

} // namespace

TEST(PlateRequest, TervaloRecordsKeepTheirLimitsAndBalance)
{
    const Api &api = Installed();
    const SRecuInput in = Tervalo();
    const int n = api.SelectRec(&in);
    ASSERT_GT(n, 0);
    const auto records = Results(n);
    const CGas gas;
    for (int i = 0; i < n; ++i) {
        SCOPED_TRACE(i);
        const SRecuRawResult &r = records[std::size_t(i)];
        // Norbato allows G x 1.03 and up to 10 % more over two modules.
        EXPECT_LE(At(r, 0x10), 250 * 1.03 * 1.1 + 1e-9);
        EXPECT_LE(At(r, 0x48), 250 * 1.03 * 1.1 + 1e-9);
        EXPECT_GT(At(r, 0x10), 0);
        const double ratio = At(r, 0x328);
        EXPECT_NEAR(At(r, 0x18), -5 + ratio * (22 - -5) / 100, 0.1);
        EXPECT_GT(At(r, 0x18), -5);
        EXPECT_LT(At(r, 0x18), 22);
        EXPECT_GE(At(r, 0x380), 1);
        EXPECT_GT(At(r, 0x98), 0);
        EXPECT_GT(At(r, 0xa8), 0);
        EXPECT_GT(At(r, 0xa0), 0);
        EXPECT_LE(At(r, 0xa0), 2400 + 1e-6);
        EXPECT_GT(At(r, 0xc0), 0);
        EXPECT_GT(At(r, 0x390), 0);
        EXPECT_GT(At(r, 0x1d8), 40);
        EXPECT_LE(At(r, 0x1d8), 96.5);
        // The winter fresh air keeps its moisture; the summer inlet ratios are the inlets'.
        EXPECT_NEAR(At(r, 0x20), gas.GetHumidityRatio(-5, 80, kBar), 1e-9);
        EXPECT_NEAR(At(r, 0x168), gas.GetHumidityRatio(32, 50, kBar), 1e-9);
        // Summer: the warm outdoor air is cooled.
        EXPECT_LT(At(r, 0x160), 32);
        EXPECT_GT(At(r, 0x160), 26);
        EXPECT_TRUE(At(r, 0x290) == -99.9 || At(r, 0x290) < 22);
        // Energy: the fresh air's gain is the exhaust's loss, per kg of dry air.
        const double m1 = 5000 / 3600.0 * gas.GetDensity(-5, 80, kBar) / (1 + At(r, 0x20) / 1000);
        const double m2 = 5000 / 3600.0 * gas.GetDensity(22, 40, kBar) / (1 + gas.GetHumidityRatio(22, 40, kBar) / 1000);
        const double gain = m1 * (gas.GetEnthalpy(At(r, 0x18), At(r, 0x20) / 1000, kBar)
                                  - gas.GetEnthalpy(-5, At(r, 0x20) / 1000, kBar));
        const double loss = m2 * (gas.GetEnthalpy(22, gas.GetHumidityRatio(22, 40, kBar) / 1000, kBar)
                                  - gas.GetEnthalpy(At(r, 0x50), At(r, 0x58) / 1000, kBar));
        EXPECT_NEAR(gain, At(r, 0x78), 1e-6 * gain);
        EXPECT_NEAR(gain, loss, 1e-3 * gain);
        const char16_t *model = api.RecModelInfo(i + 1);
        ASSERT_NE(model, nullptr);
        EXPECT_GE(std::char_traits<char16_t>::length(model), 10u);
    }
    // Same request, same bytes.
    ASSERT_EQ(api.SelectRec(&in), n);
    const auto again = Results(n);
    EXPECT_EQ(std::memcmp(records.data(), again.data(), records.size() * sizeof(SRecuRawResult)), 0);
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

    const std::string file = ::testing::TempDir() + "PriceERI.ceceri";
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
