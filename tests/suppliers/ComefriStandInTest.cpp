// The Comefri stand-in against its contract: record layout and offsets,
// result codes, the series' candidates, estimates, drawing and curves.
#include "suppliers/FanRecords.h"
#include "suppliers/comefri/Aeobb32.h"
#include "suppliers/comefri/ComefriCatalogue.h"
#include "suppliers/fanmodel/FanModel.h"

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Loads the Comefri fan library afresh for each fixture test and checks it through its exported
// functions. The fixture gives it the database folder and then initialises it, after which
// calc_fan takes a request as raw bytes and returns the number of candidates. These are read by an
// index that starts at 0, and a record read this way is the input for the curves and supplies the
// product code for the drawing. The last test does not load the library: it compares the article
// catalogue with the demo price list.
struct Lib {
    void *handle = nullptr;
    decltype(&::SETDLLPATH) setPath = nullptr;
    decltype(&::InitODBC) init = nullptr;
    decltype(&::calc_fan) calcFan = nullptr;
    decltype(&::get_working_data) data = nullptr;
    decltype(&::get_working_data_est) est = nullptr;
    decltype(&::get_drawing) drawing = nullptr;
    decltype(&::get_erp) erp = nullptr;
    decltype(&::GET_GRAPH_RPM) rpm = nullptr;
    decltype(&::GET_GRAPH_POWER) power = nullptr;
    decltype(&::GET_GRAPH_AREA) area = nullptr;
};

// Loaded for one test and unloaded after it: other tests load the same file
// and expect a fresh library.
Lib Load()
{
    {
        Lib l;
        l.handle = dlopen(ZOLVA_DEMO_DIR "/COMEFRI/libaeobb32.so", RTLD_NOW | RTLD_LOCAL);
        // Returns the empty table instead of throwing, so that SetUp can fail with the loader's
        // own message.
        if (!l.handle)
            return l;
        l.setPath = reinterpret_cast<decltype(l.setPath)>(dlsym(l.handle, "SETDLLPATH"));
        l.init = reinterpret_cast<decltype(l.init)>(dlsym(l.handle, "InitODBC"));
        l.calcFan = reinterpret_cast<decltype(l.calcFan)>(dlsym(l.handle, "calc_fan"));
        l.data = reinterpret_cast<decltype(l.data)>(dlsym(l.handle, "get_working_data"));
        l.est = reinterpret_cast<decltype(l.est)>(dlsym(l.handle, "get_working_data_est"));
        l.drawing = reinterpret_cast<decltype(l.drawing)>(dlsym(l.handle, "get_drawing"));
        l.erp = reinterpret_cast<decltype(l.erp)>(dlsym(l.handle, "get_erp"));
        l.rpm = reinterpret_cast<decltype(l.rpm)>(dlsym(l.handle, "GET_GRAPH_RPM"));
        l.power = reinterpret_cast<decltype(l.power)>(dlsym(l.handle, "GET_GRAPH_POWER"));
        l.area = reinterpret_cast<decltype(l.area)>(dlsym(l.handle, "GET_GRAPH_AREA"));
        return l;
    }
}

std::vector<unsigned char> Request(double flow, double pressure, const char *series, bool plug = false)
{
    std::vector<unsigned char> r(COMEFRI_REQUEST_SIZE, 0);
    const double rho = 1.204;
    const std::int32_t p = plug ? 1 : 0;
    // Fields are copied to fixed byte offsets, because places such as 79 for the series fit no
    // aligned member: flow at 0, pressure at 8, the density twice at 16 and 24, the plug flag at
    // 36.
    std::memcpy(r.data(), &flow, 8);
    std::memcpy(r.data() + 8, &pressure, 8);
    std::memcpy(r.data() + 16, &rho, 8);
    std::memcpy(r.data() + 24, &rho, 8);
    std::memcpy(r.data() + 36, &p, 4);
    // Copies exactly three letters without a terminator, so the series must have at least three;
    // the zeroed buffer ends the text.
    std::memcpy(r.data() + 79, series, 3);
    return r;
}

class ComefriStandIn : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Stored in the member before anything is checked, since gtest runs TearDown even after a
        // fatal failure here and the library must then still be closed.
        lib = Load();
        Lib &l = lib;
        ASSERT_TRUE(l.handle) << dlerror();
        ASSERT_EQ(l.setPath(ZOLVA_DEMO_DIR "/COMEFRI/database"), 0);
        ASSERT_EQ(l.init(), 0);
    }
    void TearDown() override
    {
        if (lib.handle)
            dlclose(lib.handle);
    }
    Lib lib;
};

} // namespace

TEST_F(ComefriStandIn, CandidatesMeetTheDutyOnTheirSystemCurve)
{
    const auto req = Request(10000.0, 600.0, "TPF");
    const int n = lib.calcFan(req.data());
    ASSERT_GT(n, 3);
    for (int i = 0; i < n; ++i) {
        infoVentResult r;
        // Filled with a pattern, so that a member the library leaves unwritten does not pass for a
        // zero.
        std::memset(&r, 0x5a, sizeof r);
        ASSERT_EQ(lib.data(&r, i), 0);
        EXPECT_STREQ(r.supplierTag, "TPF");
        EXPECT_NEAR(r.totalPressure, 600.0, 3.0);
        EXPECT_LE(r.speed, r.maxSpeed);
        // Shaft power times efficiency must equal the air power, flow times pressure: 10000 / 3600
        // * 600 = 1667 W, within 1 %.
        EXPECT_NEAR(r.power * 1000.0 * r.totalEfficiency / 100.0, 10000.0 / 3600.0 * 600.0, 0.01 * 1667.0);
        EXPECT_NEAR(r.fanEfficiency, r.totalEfficiency * r.staticPressure / r.totalPressure, 1e-6);
        // Housed fans: outlet bands at 572, inlet 3 dB lower at 636, totals at 292, 340 and 356.
        std::array<double, 8> out{}, in{};
        std::memcpy(out.data(), reinterpret_cast<const char *>(&r) + 572, 64);
        std::memcpy(in.data(), reinterpret_cast<const char *>(&r) + 636, 64);
        EXPECT_NEAR(in[3], out[3] - 3.0, 1e-9);
        EXPECT_NEAR(r.outletSoundPower, zolva::fanmodel::AWeighted(out), 1e-9);
        EXPECT_DOUBLE_EQ(r.outletTotal, r.outletSoundPower);
        EXPECT_NEAR(r.soundPowerInlet, r.outletSoundPower - 3.0, 1e-9);
        EXPECT_GT(r.inertia, 0.0f);
        EXPECT_TRUE(std::isfinite(r.maxPower) && r.maxPower >= r.power);
    }
    infoVentResult r{};
    EXPECT_EQ(lib.data(&r, n), COMEFRI_NO_CANDIDATE);
    EXPECT_EQ(lib.data(&r, -1), COMEFRI_NO_CANDIDATE);
    unsigned char est[COMEFRI_ESTIMATE_SIZE];
    // If the flag were not written it would read 0x7f7f, which is neither 0 nor 1.
    std::memset(est, 0x7f, sizeof est);
    ASSERT_EQ(lib.est(est, 0), 0);
    std::int16_t flag = -1;
    std::memcpy(&flag, est, 2);
    EXPECT_TRUE(flag == 0 || flag == 1);
}

TEST_F(ComefriStandIn, BadDutiesAndUnknownSeries)
{
    // No flow, no pressure, a negative flow and one that is no number. The last needs its own
    // care, as every ordering comparison with NaN is false.
    for (const auto &req : {Request(0.0, 600.0, "TLZ"), Request(5000.0, 0.0, "TLZ"), Request(-5.0, 600.0, "TLZ"),
                            Request(std::nan(""), 600.0, "TLZ")})
        EXPECT_EQ(lib.calcFan(req.data()), -1);
    // A series that is not known is no error but a search without candidates, so the answer is 0
    // and not -1.
    EXPECT_EQ(lib.calcFan(Request(5000.0, 600.0, "XYZ").data()), 0);
    // A duty no size of the series reaches.
    EXPECT_EQ(lib.calcFan(Request(900000.0, 600.0, "NTH").data()), 0);
    EXPECT_EQ(lib.calcFan(nullptr), COMEFRI_NULL);
}

TEST_F(ComefriStandIn, PlugFansAnswerTheStaticPressureWithTheirBandsAtTheirOwnPlaces)
{
    const int n = lib.calcFan(Request(8000.0, 500.0, "NPL", true).data());
    ASSERT_GT(n, 0);
    infoVentResult r;
    ASSERT_EQ(lib.data(&r, 0), 0);
    // With the plug flag the asked pressure is the static one; the total pressure lies above it by
    // the velocity pressure.
    EXPECT_NEAR(r.staticPressure, 500.0, 1e-6);
    EXPECT_GT(r.totalPressure, 500.0);
    EXPECT_NE(std::string(r.motorKind).find("S4"), std::string::npos);
    EXPECT_DOUBLE_EQ(r.outletOctaves[2], r.inletOctaves[2]); // plug fans: inlet equals outlet
    EXPECT_EQ(r.outletOctaves2[2], 0.0);
}

TEST_F(ComefriStandIn, DrawingGivesTheDiameterEntryAndCurvesFillTheirRecords)
{
    ASSERT_GT(lib.calcFan(Request(10000.0, 600.0, "TLZ").data()), 0);
    infoVentResult r;
    ASSERT_EQ(lib.data(&r, 0), 0);
    std::vector<unsigned char> req(COMEFRI_DRAWING_REQUEST_SIZE, 0), out(COMEFRI_DRAWING_RESULT_SIZE, 0xee);
    std::memcpy(req.data(), r.productCode, std::strlen(r.productCode));
    ASSERT_EQ(lib.drawing(req.data(), out.data()), 3);
    // The third entry: past the 4 bytes at the head and two whole entries.
    const unsigned char *dd = out.data() + 4 + 2 * COMEFRI_DRAWING_ENTRY_SIZE;
    EXPECT_STREQ(reinterpret_cast<const char *>(dd + COMEFRI_DRAWING_NAME_AT), "Dd");
    double d = 0.0;
    std::memcpy(&d, dd + COMEFRI_DRAWING_VALUE_AT, 8);
    // The diameter is 1.1 times the fan size, so 550 for a size of 500.
    EXPECT_NEAR(d, 1.1 * r.fanSize, 1e-9);
    std::vector<unsigned char> unknown(COMEFRI_DRAWING_REQUEST_SIZE, 0);
    std::memcpy(unknown.data(), "NOFAN", 5);
    EXPECT_LT(lib.drawing(unknown.data(), out.data()), 0);

    std::vector<double> curves(COMEFRI_GRAPH_VALUES, 0.0);
    int a = 0, b = 0;
    ASSERT_EQ(lib.rpm(&r, &a, &b, curves.data()), 15);
    EXPECT_EQ(curves[0], 0.0); // the status the program reads: 0, curves present
    // Each curve takes 9 values after the status and begins with its speed, so the fifteenth
    // starts at 1 + 14 * 9 = 127.
    EXPECT_DOUBLE_EQ(curves[1 + 14 * 9], double(r.maxSpeed)); // the last speed curve is the highest speed
    // The working point lies between the curves of the speeds around it.
    const double q = 10000.0;
    for (int k = 0; k < 14; ++k) {
        // Two neighbouring curves. For the pair whose speeds enclose the fan's own, the pressure
        // at flow q, entry 1 plus entry 3 times q squared, must be at most 600 Pa on the slower
        // and at least 600 Pa on the faster.
        const double *lo = &curves[size_t(1 + k * 9)], *hi = &curves[size_t(1 + (k + 1) * 9)];
        if (lo[0] <= r.speed && r.speed <= hi[0]) {
            EXPECT_LE(lo[1] + lo[3] * q * q, 600.0 + 1e-6);
            EXPECT_GE(hi[1] + hi[3] * q * q, 600.0 - 1e-6);
        }
    }
    std::fill(curves.begin(), curves.end(), 0.0);
    EXPECT_GT(lib.power(&r, &a, &b, curves.data()), 0);
    EXPECT_EQ(lib.area(&r, &a, &b, curves.data()), 2);
    EXPECT_EQ(lib.rpm(&r, &a, &b, nullptr), COMEFRI_NULL);
}

TEST(ComefriCatalogue, EveryHousedArticleHasAPriceRowInTheDemoPrices)
{
    // The price list's rows are written from the same catalogue.
    FILE *f = std::fopen(ZOLVA_SOURCE_DIR "/data/databases/prezzi/demo.sql", "rb");
    ASSERT_TRUE(f);
    std::string sql;
    char buf[65536];
    // The pieces are joined before anything is searched, so a row that crosses a buffer's edge is
    // still found.
    for (size_t n; (n = std::fread(buf, 1, sizeof buf, f)) > 0;)
        sql.append(buf, n);
    std::fclose(f);
    int housed = 0;
    for (const zolva::comefri::Article &a : zolva::comefri::Articles()) {
        if (a.series->fanType == 855)
            continue;
        ++housed;
        // The quotes belong to the searched text, so a model whose name is only the beginning of a
        // longer one does not match that one's row.
        EXPECT_NE(sql.find("'" + a.model + "', '" + a.model + "'"), std::string::npos) << a.model;
    }
    // Keeps the test from passing on an empty or nearly empty catalogue.
    EXPECT_GT(housed, 100);
}
