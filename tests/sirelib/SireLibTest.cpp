// The heat-recovery supplier library through its C interface, loaded by full
// path as the program loads it.

#include "TurbeloLib/TurbeloLib.h"
#include "../TurbeloLib/AshraeAir.h"
#include "platform/Gas.h"
#include "suppliers/sirelib/sirelib.h"

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Loads the heat-recovery library at run time, resolves its exports into a table of function
// pointers and checks what they return. A test fills a request of doubles by index and passes it
// to SelectRec, which gives the number of results or a negative code. Records and texts are then
// fetched by a number that starts at 1, and a record's figures are read by byte offset. These
// calls name no request, so they refer to the list of the latest SelectRec, and a test must read
// its results before it selects again. Several tests recompute the figures independently, from
// TurbeloLib's own search or from moist-air balances.
struct SireApi {
    // decltype takes the signature from the header without using the function itself, so the test
    // needs no link against the library, and a changed declaration changes the pointer's type with
    // it.
    decltype(&::SelectRec) SelectRec = nullptr;
    decltype(&::GetRecResults) GetRecResults = nullptr;
    decltype(&::RecModelInfo) RecModelInfo = nullptr;
    decltype(&::RecMotorModelInfo) RecMotorModelInfo = nullptr;
    decltype(&::RecWarningInfo) RecWarningInfo = nullptr;
    decltype(&::SetCustomerCodeHE) SetCustomerCodeHE = nullptr;
    decltype(&::SetCustomerCodeOrvel) SetCustomerCodeOrvel = nullptr;
    decltype(&::SetPricePathERI) SetPricePathERI = nullptr;
};

// F is deduced from the member passed in, so the cast always has that member's type. A missing
// export throws here with its name, instead of leaving a null pointer that would crash in some
// later test.
template <class F>
void Find(void *handle, const char *name, F &f)
{
    f = reinterpret_cast<F>(dlsym(handle, name));
    if (!f)
        throw std::runtime_error(std::string("missing export ") + name);
}

SireApi Open(const std::string &folder)
{
    const std::string path = folder + "/libsirelib.so";
    // RTLD_NOW makes unresolved symbols fail at the load rather than at a first call. RTLD_LOCAL
    // keeps the exports out of the global scope, so a copy loaded from another folder does not mix
    // with this one. The handle is not closed, which keeps the pointers in the returned table
    // valid.
    void *h = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!h)
        throw std::runtime_error("cannot load " + path);
    SireApi a;
    Find(h, "SelectRec", a.SelectRec);
    Find(h, "GetRecResults", a.GetRecResults);
    Find(h, "RecModelInfo", a.RecModelInfo);
    Find(h, "RecMotorModelInfo", a.RecMotorModelInfo);
    Find(h, "RecWarningInfo", a.RecWarningInfo);
    Find(h, "SetCustomerCodeHE", a.SetCustomerCodeHE);
    Find(h, "SetCustomerCodeOrvel", a.SetCustomerCodeOrvel);
    Find(h, "SetPricePathERI", a.SetPricePathERI);
    return a;
}

const SireApi &Installed()
{
    // Loaded at the first call and shared by the tests that use it, together with the list the
    // library remembers. If Open throws, the static stays uninitialised and the next call tries
    // again.
    static const SireApi a = Open(ZOLVA_DEMO_DIR);
    return a;
}

// One standard atmosphere in bar. TurbeloLib is given kBar * 1000 (1013.25 mbar) and the ASHRAE
// balance kBar * 1e5 (101325 Pa).
constexpr double kBar = 1.01325;

// The unit of the examples: 5000 m3/h each way, -5 degC/80 % against
// 22 degC/40 %, summer 32/50 against 26/50, at most 250 Pa and 70 %.
SRecuInput Tervalo()
{
    // The braces zero the whole request, so a field not named below reaches the library as 0.
    SRecuInput in{};
    double *f = in.field;
    f[0] = SIRELIB_KIND_TERVALO;
    // The extract air comes first, in fields 1 to 4 (flow, pressure, temperature, humidity), and
    // the outdoor air follows in 5 to 8.
    f[1] = 5000, f[2] = kBar, f[3] = 22, f[4] = 40;
    f[5] = 5000, f[6] = kBar, f[7] = -5, f[8] = 80;
    f[10] = 15, f[11] = 1.7, f[16] = 250, f[17] = 70, f[18] = 1, f[19] = 1, f[20] = kBar;
    f[25] = 1, f[26] = 121, f[27] = 1, f[29] = 1, f[30] = 2800, f[31] = 2800;
    // The summer point has the opposite order: outdoor air in 40 to 42, extract air in 43 to 45. A
    // test that changes both seasons must mind the swap.
    f[40] = 5000, f[41] = 32, f[42] = 50, f[43] = 5000, f[44] = 26, f[45] = 50;
    f[50] = 50, f[63] = 250, f[76] = 1, f[97] = 1, f[99] = 1000;
    return in;
}

SRecuInput Hoval(double outdoor)
{
    SRecuInput in{};
    double *f = in.field;
    f[0] = SIRELIB_KIND_HOVAL;
    f[1] = 5000, f[2] = kBar, f[3] = 22, f[4] = 40;
    f[5] = 5000, f[6] = kBar, f[7] = outdoor, f[8] = 80;
    f[10] = 10, f[11] = 0, f[13] = 50, f[16] = 250, f[17] = 70, f[19] = 1, f[20] = kBar;
    // The summer temperatures and humidities of this kind sit in 80 to 83, outdoor air first, and
    // not in 40 to 45 as for Tervalo.
    f[80] = 32, f[81] = 50, f[82] = 26, f[83] = 50, f[87] = 70, f[88] = -1;
    return in;
}

SRecuInput Klingenburg()
{
    SRecuInput in{};
    double *f = in.field;
    const CGas gas;
    f[0] = SIRELIB_KIND_KLINGENBURG;
    // Fields 4 and 8 hold humidity ratios for this kind, not percentages, so the relative
    // humidities are converted at the temperature of their own stream.
    f[1] = 5000, f[2] = kBar, f[3] = 22, f[4] = gas.GetHumidityRatio(22, 40, kBar);
    f[5] = 5000, f[6] = kBar, f[7] = -5, f[8] = gas.GetHumidityRatio(-5, 80, kBar);
    f[11] = 2.0, f[16] = 250, f[17] = 70, f[19] = 1, f[20] = kBar, f[25] = 2;
    return in;
}

// Offsets are in bytes and the record is read as doubles: offset 200 is value[25]. They must be
// multiples of 8, since the division would silently round others down.
double At(const SRecuRawResult &r, int offset) { return r.value[offset / 8]; }

// The relative humidity a record's humidity ratio stands for (the stand-in
// writes it from the wheel's own relative humidity).
double Rh(const SRecuRawResult &r, int tOffset, int xOffset, double bar = kBar)
{
    // A humidity ratio gives a relative humidity only together with its temperature, so both
    // offsets must belong to the same outlet: 24 with 32 and 80 with 88 in winter, 352 with 360
    // and 368 with 376 in summer.
    return CGas().GetRelativeHumidity(At(r, tOffset), At(r, xOffset), bar);
}

// The wheels TurbeloLib finds for the Tervalo unit of the examples, asked as
// the stand-in asks it (drive kind 1, the summer point, wave code 3 for the
// 1.7 mm fin pitch).
std::vector<CandidateRecord> LibrarySearch(int &found)
{
    const std::string path = std::string(ZOLVA_DEMO_DIR) + "/libTurbeloLib.so";
    void *h = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    // A library or export that is not found leaves this null and found becomes -1, which the
    // caller's check for a positive count catches.
    auto seleRota = h ? reinterpret_cast<decltype(&::SeleRota)>(dlsym(h, "SeleRota")) : nullptr;
    std::vector<CandidateRecord> c(TURBELO_MAX_RECORDS);
    std::vector<SupplierCodeRecord> codes(TURBELO_MAX_RECORDS);
    // The outdoor air goes first here (5000, -5, 80) and the extract air second, the reverse of
    // the request's winter fields. These values must stay equal to those of Tervalo(), or the two
    // searches would no longer describe the same unit.
    found = seleRota ? seleRota(250, 0, "", 101, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 0, 3, 1, 0, 0, 101, 0, 0, 5000, -5, 80,
                                5000, 22, 40, kBar * 1000, 70, 250, 5000, 32, 50, 5000, 26, 50, 0, 0, 0, 0, 0, 0, 1,
                                c.data(), codes.data())
                     : -1;
    // The vector keeps its full length; only its first found entries are results.
    return c;
}

std::vector<SRecuRawResult> Results(const SireApi &api, int count)
{
    // The count must not be negative: the cast would turn it into a huge size. Callers check it
    // first, and zero gives an empty vector.
    std::vector<SRecuRawResult> out(static_cast<std::size_t>(count));
    // The library counts from 1 and the vector from 0. EXPECT is used because gtest's ASSERT
    // macros cannot stand in a function that returns a value.
    for (int i = 1; i <= count; ++i)
        EXPECT_EQ(api.GetRecResults(i, &out[static_cast<std::size_t>(i - 1)]), 0);
    return out;
}

// Copies the text, so that it can be compared after another selection. Null and an empty text look
// alike here, so a test that must tell them apart compares the pointer itself.
std::u16string Text(const char16_t *p) { return p ? std::u16string(p) : std::u16string(); }


TEST(SireLib, RecordsHaveTheirFixedSizesAndAResultIsWrittenWhole)
{
    // 800 bytes are 100 doubles, so field[99] is the last one; 1144 bytes are 143 doubles, the
    // last at offset 1136.
    EXPECT_EQ(sizeof(SRecuInput), 800u);
    EXPECT_EQ(sizeof(SRecuRawResult), 1144u);
    const SireApi &api = Installed();
    SRecuInput in = Tervalo();
    ASSERT_GT(api.SelectRec(&in), 0);
    // The 16 extra bytes behind the record keep the pattern 0xCD unless a write runs past its end.
    std::vector<unsigned char> buffer(1144 + 16, 0xCD);
    auto *rec = reinterpret_cast<SRecuRawResult *>(buffer.data());
    ASSERT_EQ(api.GetRecResults(1, rec), 0);
    for (std::size_t i = 1144; i < buffer.size(); ++i)
        EXPECT_EQ(buffer[i], 0xCD) << "written past the record at " << i;
    // Outside the list every byte is zeroed.
    EXPECT_EQ(api.GetRecResults(0, rec), -4);
    // The buffer still held record 1 from the call before, so zeros here show that the failing
    // call cleared it.
    for (std::size_t i = 0; i < 1144; ++i)
        ASSERT_EQ(buffer[i], 0) << i;
}

// The stand-in shows each wheel as TurbeloLib rated it: the same outlets,
// powers, condensate, efficiencies and drops, winter and summer; the exhaust
// ratio from the library's own exhaust outlet.
TEST(SireLib, TervaloResultsAreTheLibrarysOwnFigures)
{
    int found = 0;
    const std::vector<CandidateRecord> wheels = LibrarySearch(found);
    ASSERT_GT(found, 0);
    std::vector<const double *> listed; // the wheels the stand-in may list: wave 3, casing within 2800
    // The filter keeps TurbeloLib's order, because the comparison below pairs the two lists by
    // position.
    for (int i = 0; i < found; ++i) {
        const double *v = wheels[static_cast<std::size_t>(i)].value;
        if (v[TURBELO_CR_WAVE_CODE] == 3 && v[TURBELO_CR_CASING_WIDTH] <= 2800 && v[TURBELO_CR_CASING_HEIGHT] <= 2800)
            listed.push_back(v);
    }
    const SireApi &api = Installed();
    SRecuInput in = Tervalo();
    const int n = api.SelectRec(&in);
    // Stops the test on unequal counts, as the loop indexes listed by the library's number of
    // results.
    ASSERT_EQ(n, static_cast<int>(listed.size()));
    const std::vector<SRecuRawResult> results = Results(api, n);
    for (int i = 0; i < n; ++i) {
        const SRecuRawResult &r = results[static_cast<std::size_t>(i)];
        const double *v = listed[static_cast<std::size_t>(i)];
        const double wheelCount = v[TURBELO_CR_WHEELS];
        SCOPED_TRACE(testing::Message() << At(r, 200) << " mm, " << wheelCount << " wheels");
        // Diameter and wheel count are compared exactly and first: if the pair were two different
        // wheels, every later comparison would be meaningless.
        ASSERT_EQ(At(r, 200), v[TURBELO_CR_DIAMETER]);
        ASSERT_EQ(At(r, 896), wheelCount);
        // What the request asks.
        EXPECT_GE(At(r, 40), 70 / 1.01);
        // The limits are met with some tolerance: an efficiency of at least 70 / 1.01, about 69.3
        // %, and no winter or summer drop above 250 * 1.03 = 257.5 Pa.
        EXPECT_LE(std::max({At(r, 16), At(r, 72), At(r, 336), At(r, 344)}), 250 * 1.03);
        // The record has watts where TurbeloLib has kilowatts, hence the factor 1000, and totals
        // of the unit where TurbeloLib has some figures per wheel, hence wheelCount. The exhaust
        // ratios are recomputed: an exhaust leaving at 3 degC in winter gives (22 - 3) / 27 = 70.4
        // %, and one leaving at 30.2 degC in summer gives -4.2 / -6 = 70 %.
        const struct {
            int offset;
            double value;
        } same[] = {
            {24, v[4]}, {80, v[6]}, {16, v[10]}, {72, v[11]}, {40, v[2]}, {176, v[3]},
            {120, v[0] * 1000}, {128, v[1] * 1000}, {136, v[13] * wheelCount}, {480, v[21]},
            {152, v[46] * wheelCount}, {168, v[50] * wheelCount}, {464, v[14]}, {496, v[23]}, {504, v[24]},
            {800, (22 - v[6]) / (22 - -5) * 100},
            {352, v[32]}, {368, v[34]}, {336, v[38]}, {344, v[39]}, {320, v[30]}, {704, v[31]},
            {384, v[28]}, {392, v[29]}, {1000, v[41] * wheelCount}, {816, (26 - v[34]) / (26 - 32) * 100},
        };
        // The tolerance is relative for large figures and absolute below 1: 50000 W may differ by
        // 5e-5, an efficiency of 0 by 1e-9.
        for (const auto &f : same)
            EXPECT_NEAR(At(r, f.offset), f.value, 1e-9 * std::max(1.0, std::fabs(f.value))) << "offset " << f.offset;
        // Looser than the figures above, because the relative humidity has been turned into a
        // humidity ratio and back.
        EXPECT_NEAR(Rh(r, 24, 32), v[5], 1e-4 * v[5]);
        EXPECT_NEAR(Rh(r, 80, 88), v[7], 1e-4 * v[7]);
        EXPECT_NEAR(Rh(r, 352, 360), v[33], 1e-4 * v[33]);
        EXPECT_NEAR(Rh(r, 368, 376), v[35], 1e-4 * v[35]);
    }
}

TEST(SireLib, AHumidityRatioOfTheRecordGivesBackTheWheelsRelativeHumidity)
{
    // TurbeloLib's own outlet humidity for the first wheel of the same search.
    const std::string path = std::string(ZOLVA_DEMO_DIR) + "/libTurbeloLib.so";
    void *h = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(h, nullptr);
    auto seleRota = reinterpret_cast<decltype(&::SeleRota)>(dlsym(h, "SeleRota"));
    ASSERT_NE(seleRota, nullptr);
    std::vector<CandidateRecord> c(TURBELO_MAX_RECORDS);
    std::vector<SupplierCodeRecord> codes(TURBELO_MAX_RECORDS);
    const int found = seleRota(250, 0, "", 101, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 0, 3, 1, 0, 0, 101, 0, 0, 5000, -5, 80,
                               5000, 22, 40, kBar * 1000, 70, 250, 5000, 32, 50, 5000, 26, 50, 0, 0, 0, 0, 0, 0, 1,
                               c.data(), codes.data());
    ASSERT_GT(found, 0);
    int first = 0;
    // Record 1 should be the first wheel with wave code 3, so others are passed over. The bound is
    // tested before the element is read; with no such wheel the loop ends at found and the check
    // below fails.
    while (first < found && c[static_cast<std::size_t>(first)].value[TURBELO_CR_WAVE_CODE] != 3)
        ++first;
    ASSERT_LT(first, found);

    const SireApi &api = Installed();
    SRecuInput in = Tervalo();
    ASSERT_GT(api.SelectRec(&in), 0);
    SRecuRawResult r{};
    ASSERT_EQ(api.GetRecResults(1, &r), 0);
    const CandidateRecord &w = c[static_cast<std::size_t>(first)];
    ASSERT_EQ(At(r, 200), w.value[TURBELO_CR_DIAMETER]);
    const CGas gas;
    const double rh1 = w.value[TURBELO_CR_SUPPLY_OUT_RH], rh2 = w.value[TURBELO_CR_EXHAUST_OUT_RH];
    EXPECT_NEAR(gas.GetRelativeHumidity(At(r, 24), At(r, 32), kBar), rh1, 1e-4 * rh1);
    EXPECT_NEAR(gas.GetRelativeHumidity(At(r, 80), At(r, 88), kBar), rh2, 1e-4 * rh2);
}

TEST(SireLib, TextsExistOnlyForListedResults)
{
    const SireApi &api = Installed();
    SRecuInput in = Tervalo();
    const int n = api.SelectRec(&in);
    ASSERT_GT(n, 0);
    EXPECT_FALSE(Text(api.RecModelInfo(1)).empty());
    EXPECT_FALSE(Text(api.RecMotorModelInfo(n)).empty());
    // The three nearest misses: 0, because numbering starts at 1, a negative number, and the one
    // just past the end.
    for (int outside : {0, -1, n + 1}) {
        EXPECT_EQ(api.RecModelInfo(outside), nullptr) << outside;
        EXPECT_EQ(api.RecMotorModelInfo(outside), nullptr) << outside;
        // Starts with a letter, so an empty text afterwards proves that the failing call wrote the
        // terminator.
        char16_t warning[SIRELIB_WARNING_UNITS] = {u'x'};
        EXPECT_EQ(api.RecWarningInfo(outside, warning), -4);
        EXPECT_EQ(warning[0], u'\0');
    }
    EXPECT_EQ(api.SelectRec(nullptr), SIRELIB_NULL);
    EXPECT_EQ(api.GetRecResults(1, nullptr), SIRELIB_NULL);
    EXPECT_EQ(api.RecWarningInfo(1, nullptr), SIRELIB_NULL);
}

TEST(SireLib, TheSameRequestGivesTheSameBytes)
{
    const SireApi &api = Installed();
    SRecuInput in = Tervalo();
    const int n = api.SelectRec(&in);
    ASSERT_GT(n, 0);
    const std::vector<SRecuRawResult> first = Results(api, n);
    const std::u16string model = Text(api.RecModelInfo(n));
    // A selection of another kind replaces the list, so the second answer to the first request has
    // to be built anew and would show any state left over.
    SRecuInput other = Hoval(-5);
    api.SelectRec(&other);
    ASSERT_EQ(api.SelectRec(&in), n);
    const std::vector<SRecuRawResult> second = Results(api, n);
    // Comparing bytes is stricter than comparing numbers: it would also tell 0.0 from -0.0. Both
    // vectors hold n records, so one size serves for both.
    EXPECT_EQ(std::memcmp(first.data(), second.data(), first.size() * sizeof(SRecuRawResult)), 0);
    EXPECT_EQ(Text(api.RecModelInfo(n)), model);
}

TEST(SireLib, WithoutTurbeloLibTervaloAnswers2200)
{
    // A table of its own from another folder, so the one shared through Installed() stays as it
    // is.
    const SireApi api = Open(SIRELIB_NO_TURBELO_DIR);
    SRecuInput in = Tervalo();
    EXPECT_EQ(api.SelectRec(&in), -2200);
    EXPECT_EQ(api.RecModelInfo(1), nullptr);
}

TEST(SireLib, FailuresComeInEachSuppliersCodes)
{
    const SireApi &api = Installed();
    struct Case {
        const char *name;
        SRecuInput in;
        int code;
    };
    // Takes the request by value and returns a changed copy. Both flows are raised together, so
    // the failure comes from their size and not from a difference between them.
    auto huge = [](SRecuInput in) {
        in.field[1] = in.field[5] = 2e6;
        return in;
    };
    auto unknown = Tervalo();
    unknown.field[0] = 7;
    // The same excessive flow gives three different codes, one for each supplier: Tervalo passes
    // on TurbeloLib's own code with its sign turned, the others have their own numbers.
    const Case cases[] = {
        {"Tervalo, flows too large", huge(Tervalo()), -TURBELO_FACE_VELOCITY_HIGH},
        {"Hoval, flows too large", huge(Hoval(-5)), -2},
        {"Klingenburg, flows too large", huge(Klingenburg()), -201001},
        {"unknown kind", unknown, -1},
    };
    for (const Case &c : cases)
        EXPECT_EQ(api.SelectRec(&c.in), c.code) << c.name;
}

TEST(SireLib, HovalAndKlingenburgWriteTheirOwnColumns)
{
    const SireApi &api = Installed();
    SRecuInput hoval = Hoval(-5);
    const int nh = api.SelectRec(&hoval);
    ASSERT_GT(nh, 0);
    for (const SRecuRawResult &r : Results(api, nh)) {
        EXPECT_GE(At(r, 216), 1);              // its wheel count
        EXPECT_GT(At(r, 32), 0);               // relative humidity, %
        EXPECT_LE(At(r, 32), 100);
        EXPECT_EQ(At(r, 896), 0);              // not Tervalo's count
        // Relative humidities at the outlets, which close the wheel's balance.
        const ashrae::BalanceError b = ashrae::Balance({5000, -5, 80}, At(r, 24), At(r, 32), {5000, 22, 40}, At(r, 80),
                                                       At(r, 88), At(r, 136) / At(r, 216), kBar * 1e5);
        EXPECT_LT(b.heat, 0.01);
        EXPECT_LT(b.moisture, 0.01);
        EXPECT_NEAR(At(r, 120), b.supplyGain * 1000, 0.01 * b.supplyGain * 1000);
    }
    // Searching backwards from position 0 can match only at the start, so this tests for a prefix.
    EXPECT_EQ(Text(api.RecModelInfo(1)).rfind(u"HOVAL ", 0), 0u);

    SRecuInput kl = Klingenburg();
    const int nk = api.SelectRec(&kl);
    ASSERT_GT(nk, 0);
    SRecuRawResult r{};
    ASSERT_EQ(api.GetRecResults(1, &r), 0);
    // Power 128 in kW, humidity ratios at the standard atmosphere.
    EXPECT_NEAR(At(r, 128) * 1000, At(r, 120), 0.5 * At(r, 120));
    EXPECT_LT(At(r, 128), 1000);
    // Offset 32 is a humidity ratio for this supplier, while Hoval's records have the relative
    // humidity itself at the same place.
    const double rh = CGas().GetRelativeHumidity(At(r, 24), At(r, 32), kBar);
    EXPECT_GT(rh, 0);
    EXPECT_LT(rh, 100);
}

// Summer inlets a denormal apart: the ratios over their difference are none, not infinite.
TEST(SireLib, SummerInletsAtOneTemperatureGiveFiniteRatios)
{
    const SireApi &api = Installed();
    SRecuInput hoval = Hoval(-5);
    hoval.field[80] = 0, hoval.field[81] = 0, hoval.field[83] = 0;
    // The value differs from field 80, so a test for equal temperatures would not catch it. Yet
    // even 0.001 divided by it is about 8e317, beyond the largest double, and becomes infinite.
    hoval.field[82] = 1.22528e-321;
    const int n = api.SelectRec(&hoval);
    ASSERT_GT(n, 0);
    for (const SRecuRawResult &r : Results(api, n)) {
        for (double v : r.value)
            ASSERT_TRUE(std::isfinite(v));
        EXPECT_EQ(At(r, 696), 0);
        // The wheel's own summer efficiency, which does not depend on the inlets.
        EXPECT_GT(At(r, 712), 0);
        EXPECT_LT(At(r, 712), 100);
    }
}

// An exhaust at 110 degC, 40 %: air the wheel model rates some wheels of
// with figures that are no numbers. Those wheels are not listed; every wheel
// listed holds finite figures.
TEST(SireLib, AWheelTheModelCannotRateAtThisAirIsNotListed)
{
    const SireApi &api = Installed();
    SRecuInput in{};
    double *f = in.field;
    f[0] = SIRELIB_KIND_TERVALO;
    f[1] = 5000, f[2] = kBar, f[3] = 110.47532482109204, f[4] = 40;
    f[5] = 5000, f[6] = kBar, f[7] = -5, f[8] = 80;
    f[11] = 1.7, f[16] = 250, f[17] = 70, f[20] = kBar;
    const int n = api.SelectRec(&in);
    // An empty list is accepted, a negative code is not: wheels that cannot be rated drop out
    // without failing the request.
    ASSERT_GE(n, 0);
    for (const SRecuRawResult &r : Results(api, n))
        for (std::size_t i = 0; i < std::size(r.value); ++i)
            ASSERT_TRUE(std::isfinite(r.value[i])) << "offset " << i * 8;
}

TEST(SireLib, KlingenburgRatesAGivenWheelForTheSummerCheck)
{
    const SireApi &api = Installed();
    SRecuInput winter = Klingenburg();
    ASSERT_GT(api.SelectRec(&winter), 0);
    SRecuRawResult chosen{};
    ASSERT_EQ(api.GetRecResults(1, &chosen), 0);

    SRecuInput summer = Klingenburg();
    const CGas gas;
    // The streams keep their fields and take summer values, so the outdoor air is now the warmer
    // one. The humidities must again be converted to ratios at the new temperatures.
    summer.field[7] = 32, summer.field[8] = gas.GetHumidityRatio(32, 50, kBar);
    summer.field[3] = 26, summer.field[4] = gas.GetHumidityRatio(26, 50, kBar);
    // Field 9 names the diameter of the wheel to rate, taken from the winter record, and so
    // exactly one result is expected.
    summer.field[9] = At(chosen, 200);
    // The limits are opened to 5000 Pa and 0 %, so that the given wheel is rated even where it
    // would miss the winter demands.
    summer.field[16] = 5000, summer.field[17] = 0;
    ASSERT_EQ(api.SelectRec(&summer), 1);
    SRecuRawResult rated{};
    ASSERT_EQ(api.GetRecResults(1, &rated), 0);
    EXPECT_EQ(At(rated, 200), At(chosen, 200));
    // The supply air is cooled from 32 degC towards the extract air at 26 degC, and must end
    // between the two.
    EXPECT_LT(At(rated, 24), 32);
    EXPECT_GT(At(rated, 24), 26);
}

TEST(SireLib, AHovalWheelAtFrostRiskCarriesAWarning)
{
    const SireApi &api = Installed();
    SRecuInput cold = Hoval(-15);
    const int n = api.SelectRec(&cold);
    ASSERT_GT(n, 0);
    int warned = 0;
    for (int i = 1; i <= n; ++i) {
        SRecuRawResult r{};
        ASSERT_EQ(api.GetRecResults(i, &r), 0);
        char16_t text[SIRELIB_WARNING_UNITS] = {};
        ASSERT_EQ(api.RecWarningInfo(i, text), 0);
        // Ties the two signs of frost together in both directions: a figure above 0 at offset 328
        // needs a text, and a figure of 0 needs an empty one.
        EXPECT_EQ(At(r, 328) > 0, text[0] != u'\0');
        warned += At(r, 328) > 0;
    }
    // Without this the loop would also pass if no wheel carried a warning.
    EXPECT_GT(warned, 0);

    SRecuInput mild = Hoval(10);
    const int m = api.SelectRec(&mild);
    ASSERT_GT(m, 0);
    SRecuRawResult r{};
    ASSERT_EQ(api.GetRecResults(1, &r), 0);
    EXPECT_EQ(At(r, 328), 0);
}

TEST(SireLib, TheLargestCasingShortensTheListAndSetUpsAreKept)
{
    const SireApi &api = Installed();
    SRecuInput a = Tervalo();
    const int all = api.SelectRec(&a);
    ASSERT_GT(all, 0);
    SRecuInput small = Tervalo();
    // The casing limits fall from 2800 to 1200 mm. The shorter list may be empty, but it must be
    // shorter.
    small.field[30] = small.field[31] = 1200;
    const int fewer = api.SelectRec(&small);
    ASSERT_GE(fewer, 0);
    EXPECT_LT(fewer, all);
    for (const SRecuRawResult &r : Results(api, fewer))
        EXPECT_LE(At(r, 192), 1200);
    EXPECT_EQ(api.SetCustomerCodeHE("pass", "", "", "0"), 0);
    EXPECT_EQ(api.SetCustomerCodeOrvel("-1"), 0);
    EXPECT_EQ(api.SetPricePathERI(u"/tmp"), 0);
    EXPECT_EQ(api.SetCustomerCodeHE(nullptr, "", "", "0"), SIRELIB_NULL);
}

} // namespace

// The condensate of every record is the wheel's moisture balance, and its
// power the supply air's gain, at the streams' real densities (it was once
// TurbeloLib's own figure: 1.90 kg/h where about 4.1 condensed).
TEST(SireLib, EveryRotaryRecordsCondensateIsItsMoistureBalance)
{
    const SireApi &api = Installed();
    int records = 0, condensing = 0;
    // Eighteen requests: three outdoor temperatures, two humidities and three flow ratios. Some
    // may find no wheel and are skipped, so the totals at the end make sure that enough records
    // were really checked.
    for (const double outdoor : {-15.0, -5.0, 5.0})
        for (const double rh : {40.0, 80.0})
            for (const double ratio : {0.8, 1.0, 1.25}) {
                SRecuInput in = Tervalo();
                // Field 1 is the extract flow, so a ratio of 0.8 means 4000 m3/h against 5000 of
                // outdoor air. The summer flows are not touched, which is why the summer balance
                // below uses 5000 on both sides.
                in.field[7] = outdoor, in.field[8] = rh, in.field[1] = 5000 * ratio;
                const int n = api.SelectRec(&in);
                if (n <= 0)
                    continue;
                for (const SRecuRawResult &r : Results(api, n)) {
                    SCOPED_TRACE(testing::Message() << outdoor << " degC " << rh << " %, exhaust x " << ratio << ", "
                                                    << At(r, 200) << " mm");
                    // The record describes the whole unit and the balance one wheel. With two
                    // wheels each takes 2500 m3/h and half the condensate, and the gain is
                    // multiplied by two again before it is compared with the power.
                    const double wheels = At(r, 896);
                    const ashrae::BalanceError winter =
                        ashrae::Balance({5000 / wheels, outdoor, rh}, At(r, 24), Rh(r, 24, 32),
                                        {5000 * ratio / wheels, 22, 40}, At(r, 80), Rh(r, 80, 88), At(r, 136) / wheels,
                                        kBar * 1e5);
                    EXPECT_LT(winter.heat, 0.01);
                    EXPECT_LT(winter.moisture, 0.01);
                    EXPECT_NEAR(At(r, 120), winter.supplyGain * wheels * 1000, 0.01 * winter.supplyGain * wheels * 1000);
                    const ashrae::BalanceError summer =
                        ashrae::Balance({5000 / wheels, 32, 50}, At(r, 352), Rh(r, 352, 360), {5000 / wheels, 26, 50},
                                        At(r, 368), Rh(r, 368, 376), At(r, 1000) / wheels, kBar * 1e5);
                    EXPECT_LT(summer.heat, 0.01);
                    EXPECT_LT(summer.moisture, 0.01);
                    condensing += At(r, 136) > 0.1 ? 1 : 0;
                    ++records;
                }
            }
    EXPECT_GT(records, 50);
    EXPECT_GT(condensing, 10);
}

// A summer duty close to the extract air (45000 m3/h, 28 degC/70 % against
// 26.7/50): each record's humidity ratios, read back by the ASHRAE
// formulas, close the wheel's heat and water (the moist-air line that
// wrote them once held 0.46 % more vapour than the wheel's, and the
// enthalpy balance of a 1.3 K duty was 27 % off).
TEST(SireLib, ASmallSummerDutyClosesItsBalanceOnTheRecordsHumidityRatios)
{
    const SireApi &api = Installed();
    int records = 0;
    for (const double kind : {1.0, 3.0}) {
        SRecuInput in = Tervalo();
        in.field[1] = in.field[5] = in.field[40] = in.field[43] = 45000;
        in.field[41] = 28, in.field[42] = 70, in.field[44] = 26.7, in.field[45] = 50;
        in.field[19] = kind, in.field[30] = in.field[31] = 0;
        const int n = api.SelectRec(&in);
        ASSERT_GT(n, 0) << kind;
        const double pa = kBar * 1e5;
        const auto rh = [&](const SRecuRawResult &r, int t, int x) {
            // The record gives grams of water per kilogram of air and the formula takes kilograms,
            // hence the division by 1000.
            return ashrae::RelativeHumidity(At(r, t), At(r, x) / 1000, pa); // %
        };
        for (const SRecuRawResult &r : Results(api, n)) {
            SCOPED_TRACE(testing::Message() << "kind " << kind << ", " << At(r, 200) << " mm");
            const double wheels = At(r, 896);
            const ashrae::BalanceError summer = ashrae::Balance(
                {45000 / wheels, 28, 70}, At(r, 352), rh(r, 352, 360), {45000 / wheels, 26.7, 50}, At(r, 368),
                rh(r, 368, 376), At(r, 1000) / wheels, pa);
            EXPECT_LT(summer.heat, 0.01);
            EXPECT_LT(summer.moisture, 0.01);
            ++records;
        }
    }
    EXPECT_GT(records, 4);
}

// The drive line of the data sheet reads the wheel's motor from its record
// (it printed "kW 0.00"): a motor for every wheel, a larger wheel's no weaker.
TEST(SireLib, TervaloAndHovalRecordsGiveTheirDriveMotorsPower)
{
    const SireApi &api = Installed();
    SRecuInput t = Tervalo();
    SRecuInput h = Hoval(-5);
    for (SRecuInput *in : {&t, &h}) {
        const int n = api.SelectRec(in);
        ASSERT_GT(n, 0);
        // The map sorts by diameter, so the walk below goes from the smallest wheel to the largest
        // in whatever order they were listed.
        std::map<double, double> byDiameter;
        for (const SRecuRawResult &r : Results(api, n)) {
            EXPECT_GT(At(r, 648), 0.0) << At(r, 200);
            // The upper bound also guards the unit: a motor's power written in watts would exceed
            // 3.
            EXPECT_LT(At(r, 648), 3.0) << At(r, 200);
            byDiameter[At(r, 200)] = At(r, 648);
        }
        double last = 0;
        for (const auto &[diameter, kW] : byDiameter) {
            EXPECT_GE(kW, last) << diameter;
            last = kW;
        }
    }
}

// One sign for the recovered power of every supplier, in winter and summer.
TEST(SireLib, TheSameWheelsSummerPowerHasOneSignForEverySupplier)
{
    const SireApi &api = Installed();
    SRecuInput t = Tervalo();
    const int nt = api.SelectRec(&t);
    ASSERT_GT(nt, 0);
    // Copied out before Hoval's selection replaces the list.
    const std::vector<SRecuRawResult> tervalo = Results(api, nt);
    SRecuInput h = Hoval(-5);
    h.field[11] = 1.7; // the same fin pitch: the same wheels
    const int nh = api.SelectRec(&h);
    ASSERT_GT(nh, 0);
    const std::vector<SRecuRawResult> hoval = Results(api, nh);
    int same = 0;
    for (const SRecuRawResult &a : tervalo)
        for (const SRecuRawResult &b : hoval) {
            EXPECT_GT(At(b, 384), 0.0);
            EXPECT_GT(At(b, 392), 0.0);
            // The same wheels are those of equal diameter and equal count, and the count is at 896
            // in one supplier's record and at 216 in the other's.
            if (At(a, 200) == At(b, 200) && At(a, 896) == At(b, 216)) {
                EXPECT_NEAR(At(a, 384), At(b, 384), 0.02 * At(a, 384)) << At(a, 200);
                ++same;
            }
        }
    for (const SRecuRawResult &a : tervalo)
        EXPECT_GT(At(a, 384), 0.0);
    // At least one pair must have matched, or the powers would never have been compared.
    EXPECT_GT(same, 0);
}

// Hoval's frost warning in the language of the messages.
TEST(SireLib, TheFrostWarningSpeaksTheLanguageOfTheMessages)
{
    const SireApi &api = Installed();
    const char *was = std::getenv("LANGUAGE");
    // Copied at once, because setenv may invalidate the pointer that getenv returned. Afterwards
    // the pointer only tells whether the variable was set.
    const std::string previous = was ? was : "";
    std::u16string texts[2];
    for (int k = 0; k < 2; ++k) {
        ::setenv("LANGUAGE", k == 0 ? "it" : "en", 1);
        SRecuInput in = Hoval(-20);
        const int n = api.SelectRec(&in);
        ASSERT_GT(n, 0);
        // Stops at the first wheel with a warning, as one text for each language is enough.
        for (int i = 1; i <= n && texts[k].empty(); ++i) {
            char16_t buffer[102] = {};
            SRecuRawResult r{};
            api.GetRecResults(i, &r);
            if (At(r, 328) > 0) {
                api.RecWarningInfo(i, buffer);
                texts[k] = buffer;
            }
        }
    }
    // The variable belongs to the whole process, so later tests would see the change. One that was
    // not set is removed again rather than left empty.
    if (was)
        ::setenv("LANGUAGE", previous.c_str(), 1);
    else
        ::unsetenv("LANGUAGE");
    EXPECT_EQ(texts[0], u"Rischio di brina sul lato espulsione: preriscaldare l'aria esterna");
    EXPECT_EQ(texts[1], u"Frost risk on the exhaust side: preheat the outdoor air");
}
