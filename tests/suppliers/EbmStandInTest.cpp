// The ebm-papst stand-in against its contract: the replies' layouts and
// decimal commas, result codes, terminated short buffers, the -8 product.
#include "suppliers/ebmpapst/EbmCatalogue.h"
#include "suppliers/ebmpapst/EbmPapstFan.h"

#include <QFile>
#include <QSvgRenderer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

struct Lib {
    void *handle = nullptr;
    template <class F>
    F get(const char *name) const
    {
        return reinterpret_cast<F>(dlsym(handle, name));
    }
};

// The library of the current test (loaded for it alone: other tests load the
// same file and expect a fresh library).
Lib g_lib;
Lib &Open() { return g_lib; }

std::vector<std::string> Split(const std::string &s)
{
    std::vector<std::string> out;
    std::string cur;
    for (char c : s) {
        if (c == ';') {
            out.push_back(cur);
            cur.clear();
        } else {
            cur += c;
        }
    }
    if (!cur.empty())
        out.push_back(cur);
    return out;
}

class EbmStandIn : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_lib.handle = dlopen(ZOLVA_DEMO_DIR "/data/plug_fans/libEbmPapstFan.so", RTLD_NOW | RTLD_LOCAL);
        ASSERT_TRUE(Open().handle) << dlerror();
        std::string folder = ZOLVA_DEMO_DIR "/data/plug_fans";
        char *f = folder.data();
        ASSERT_EQ(Open().get<decltype(&::SET_XML_PATH)>("SET_XML_PATH")(&f), 0);
    }
    void TearDown() override
    {
        if (g_lib.handle)
            dlclose(g_lib.handle);
        g_lib.handle = nullptr;
    }
    std::string Call(const char *name, const std::string &request, int &result, size_t size = EBM_REPLY_BUFFER)
    {
        std::vector<char> buffer(size, 'x');
        char *p = buffer.data();
        char *const before = p;
        result = Open().get<decltype(&::GET_TECHNICAL_DATA_PC)>(name)(request.c_str(), &p);
        EXPECT_EQ(p, before); // the caller's buffer stays the caller's
        EXPECT_NE(std::memchr(buffer.data(), '\0', buffer.size()), nullptr);
        return std::string(buffer.data());
    }
};

} // namespace

TEST_F(EbmStandIn, SearchWorkingPointAndTechnicalData)
{
    int n = 0;
    const std::string list = Call("SEARCH_PRODUCTS", "8000;500;25.00;1.20;10000;10000;25.00;;ebmpapst;0;F;40000;F;", n,
                                  EBM_LIST_BUFFER);
    ASSERT_GT(n, 0);
    const auto items = Split(list);
    ASSERT_EQ(items.size(), size_t(n) * 8);
    const std::string code = items[0], key = items[1];
    EXPECT_EQ(code.size(), 6u);

    int r = 0;
    const std::string a = Call("GET_CALCULATION_FAN_ALONE_PC",
                               "300450;0;0;1,2;;20.00;500.0000;1.1111;10000.00;10000.00;ebmpapst;0;F;4000;;K300450;;", r);
    ASSERT_EQ(r, 0);
    const auto wp = Split(a);
    ASSERT_EQ(wp.size(), 37u);
    EXPECT_NE(wp[1].find(','), std::string::npos); // decimal commas
    EXPECT_EQ(wp[0].find('.'), std::string::npos);
    const std::string b = Call("GET_TECHNICAL_DATA_PC", "300450;F;4000;K300450", r);
    ASSERT_EQ(r, 0);
    EXPECT_NE(b.find(";IP "), std::string::npos);
    EXPECT_GT(b.find(";ERP"), b.find(";IP "));
    EXPECT_EQ(Split(b)[4].substr(0, 6), "K3G450");

    // The warning product, an unknown product, a duty out of reach.
    Call("GET_CALCULATION_FAN_ALONE_PC", "300500;0;0;1,2;;20.00;400.0000;2.7000;10000.00;10000.00;ebmpapst;0;F;4000;;K;;", r);
    EXPECT_EQ(r, EBM_WARNING);
    EXPECT_TRUE(Call("GET_CALCULATION_FAN_ALONE_PC", "999999;0;0;1,2;;20;400;0.8;1;1;", r).empty());
    EXPECT_EQ(r, EBM_UNKNOWN_PRODUCT);
    Call("GET_CALCULATION_FAN_ALONE_PC", "300250;0;0;1,2;;20;3000;9.0;1;1;", r);
    EXPECT_EQ(r, EBM_OUT_OF_RANGE);
}

// A working point's power is the electrical input (shaft power over the IE4
// motor's and the controller's efficiency), which the product's built-in
// motor carries; a duty it does not carry is out of range.
TEST_F(EbmStandIn, TheWorkingPointsPowerIsTheInputTheProductsMotorCarries)
{
    int points = 0, beyond = 0;
    for (const zolva::ebm::Product &p : zolva::ebm::Products())
        for (const double flow : {1500.0, 4000.0, 9000.0})
            for (const double pressure : {150.0, 400.0, 900.0}) {
                char request[256];
                std::snprintf(request, sizeof request, "%d;0;0;1,2;;20.00;%.4f;%.4f;10000.00;10000.00;ebmpapst;0;F;4000;;K%d;;",
                              p.number, pressure, flow / 3600.0, p.number);
                int r = 0;
                const auto wp = Split(Call("GET_CALCULATION_FAN_ALONE_PC", request, r));
                if (r != 0 && r != EBM_WARNING) {
                    ++beyond;
                    continue;
                }
                auto number = [](std::string t) {
                    for (char &c : t)
                        if (c == ',')
                            c = '.';
                    return std::atof(t.c_str());
                };
                const double input = number(wp[1]) / 1000.0; // kW
                // Each efficiency of the point is its air power over that
                // input: Q p_t over field 6, Q p_s over field 4.
                const double q = flow / 3600.0;
                EXPECT_NEAR(input, q * number(wp[26]) / (number(wp[5]) / 100.0) / 1000.0, 0.002 + 0.002 * input) << p.number;
                EXPECT_NEAR(input, q * pressure / (number(wp[3]) / 100.0) / 1000.0, 0.002 + 0.002 * input) << p.number;
                EXPECT_LE(input, zolva::ebm::MotorPower(p) + 1e-6) << p.number;
                EXPECT_LE(number(wp[0]), zolva::ebm::MaxSpeed(p) + 0.5) << p.number;
                ++points;
            }
    EXPECT_GT(points, 50);
    EXPECT_GT(beyond, 0); // the smaller motors leave the high duties
}

TEST_F(EbmStandIn, WallsCarryTheirLayoutAndShortBuffersStayTerminated)
{
    int n = 0;
    const std::string walls = Call("CALCULATE_FANGRID",
                                   "20000;500;100000;;;;;;;;;;;;;0;3000;3000;F;4;4;4;;F;T;T;1.20;0;20.00;F;1000000;;;;2;0;", n,
                                   EBM_LIST_BUFFER);
    ASSERT_GT(n, 0);
    // code; key; 18 fields; 40 fields; "|"
    const size_t bar = walls.find('|');
    ASSERT_NE(bar, std::string::npos);
    const auto first = Split(walls.substr(0, bar));
    ASSERT_EQ(first.size(), 60u);
    EXPECT_EQ(first[2 + 12], "4");
    EXPECT_TRUE(first[2 + 17] == "T" || first[2 + 17] == "F");
    EXPECT_EQ(Call("CALCULATE_FANGRID", "20000;500;100000;;;;;;;;;;;;;0;3000;3000;F;5;5;5;", n, EBM_LIST_BUFFER), "");
    EXPECT_EQ(n, 0);
    // A buffer too short for the list: nothing past its end, still a text.
    std::vector<char> small(EBM_LIST_BUFFER, 0);
    char *p = small.data();
    std::memset(small.data() + 64, 0x7f, small.size() - 64);
    const int r = Open().get<decltype(&::GET_TECHNICAL_DATA_PC)>("GET_TECHNICAL_DATA_PC")("300450;F;4000;K", &p);
    EXPECT_EQ(r, 0);
    EXPECT_LT(std::strlen(small.data()), size_t(EBM_REPLY_BUFFER));
    unsigned char standards[EBM_STANDARDS_SIZE];
    std::vector<char> t(4 * EBM_TEXT_BUFFER, 'y');
    ASSERT_EQ(Open().get<decltype(&::GET_STANDARDS_FANMOTOR)>("GET_STANDARDS_FANMOTOR")(
                  "300450", t.data(), t.data() + EBM_TEXT_BUFFER, t.data() + 2 * EBM_TEXT_BUFFER, t.data() + 3 * EBM_TEXT_BUFFER,
                  standards),
              0);
    double volts = 0, weight = 0;
    std::memcpy(&volts, standards + 48, 8);
    std::memcpy(&weight, standards + 120, 8);
    EXPECT_EQ(volts, 400.0);
    EXPECT_NEAR(weight, zolva::ebm::Weight(*zolva::ebm::FindProduct(300450)), 1e-9);
}

TEST_F(EbmStandIn, FanCurveWritesAnSvgChartIntoTheRequestsFolder)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string folder = dir.path().toStdString() + "/";
    const auto request = [&](const std::string &product, const std::string &where) {
        return product + ";0;0;1,2;;20.00;600.0000;1,38889;;;psf;;;;;;;;" + where + ";600;800;F;1000000;";
    };
    int r = 0;
    const auto fields = Split(Call("GET_FAN_CURVE", request("300450", folder), r));
    ASSERT_EQ(r, 0);
    ASSERT_EQ(fields.size(), 30u);
    EXPECT_EQ(fields[0], "300450");
    EXPECT_EQ(fields[2], "5000,0"); // the working point, in m3/h
    const std::string path = fields[29];
    EXPECT_EQ(path.rfind(folder, 0), 0u) << path;
    QFile file(QString::fromStdString(path));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray svg = file.readAll();
    // A chart a renderer reads, with its curves and the working point.
    EXPECT_TRUE(QSvgRenderer(svg).isValid());
    EXPECT_EQ(svg.count("stroke=\"#008000\""), 15);
    EXPECT_EQ(svg.count("<circle"), 1);
    EXPECT_TRUE(svg.contains("width=\"800\" height=\"600\""));

    // An unknown product or a folder that does not exist: no picture, an error code.
    EXPECT_TRUE(Call("GET_FAN_CURVE", request("999999", folder), r).empty());
    EXPECT_EQ(r, EBM_UNKNOWN_PRODUCT);
    Call("GET_FAN_CURVE", request("300450", folder + "missing/"), r);
    EXPECT_EQ(r, EBM_NOT_FOUND);
    Call("GET_FAN_CURVE", request("300450", ""), r);
    EXPECT_EQ(r, EBM_NOT_FOUND);
}

TEST(EbmCatalogue, EveryProductHasItsMachinesAndPriceRows)
{
    auto read = [](const char *path) {
        std::string s;
        if (FILE *f = std::fopen(path, "rb")) {
            char buf[65536];
            for (size_t n; (n = std::fread(buf, 1, sizeof buf, f)) > 0;)
                s.append(buf, n);
            std::fclose(f);
        }
        return s;
    };
    const std::string machines = read(ZOLVA_SOURCE_DIR "/data/databases/macchine/demo.sql");
    const std::string prices = read(ZOLVA_SOURCE_DIR "/data/databases/prezzi/demo.sql");
    for (const zolva::ebm::Product &p : zolva::ebm::Products()) {
        const std::string code = std::to_string(p.number);
        EXPECT_NE(machines.find("'" + code + "', '" + p.item + "'"), std::string::npos) << code;
        EXPECT_NE(prices.find("'EBM-" + code + "'"), std::string::npos) << code;
        EXPECT_NE(prices.find("'EBM-" + code + "-VERN'"), std::string::npos) << code;
        const bool admitted = machines.find("3, 2, '" + code + "'") != std::string::npos;
        EXPECT_EQ(admitted, p.number != zolva::ebm::kNotAdmitted) << code;
    }
}
