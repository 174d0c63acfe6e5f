// The Nicotra/Gebhardt service stand-in against its contract: the answer's
// records and their physics, the request's wire form, and the client
// library talking to a running service.
#include "suppliers/fanmodel/FanModel.h"
#include "suppliers/proselecta/NicotraAnswer.h"
#include "suppliers/proselecta/NicotraCatalogue.h"
#include "../support/ScopedEnv.h"

#include <proselecta2_ws.h>

#include <QTemporaryDir>

#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

using namespace zolva::nicotra;

namespace {

Request Selection(const char *type, const char *variants, double flow, double pressure, const char *maxSize = "630")
{
    Request r;
    r.texts.assign(kRequestTexts, "0");
    auto set = [&r](int argument, std::string text) { r.texts[size_t(argument - 3)] = std::move(text); };
    set(3, "RIEMEN");
    set(4, type);
    set(5, variants);
    set(10, std::to_string(std::lround(flow)));
    set(13, std::to_string(std::lround(pressure)));
    set(15, "B");
    set(16, "1.200");
    set(18, "0");
    set(19, maxSize);
    set(22, "15");
    return r;
}

// The records of an answer as key -> value maps (positional items under their keys too).
std::vector<std::map<std::string, std::string>> Records(const std::string &answer)
{
    std::vector<std::map<std::string, std::string>> out;
    size_t from = 0;
    while (from < answer.size()) {
        const size_t end = answer.find(";;", from);
        if (end == std::string::npos)
            break;
        std::map<std::string, std::string> rec;
        const std::string body = answer.substr(from, end - from + 1);
        size_t p = 0;
        while (p < body.size()) {
            const size_t semi = body.find(';', p);
            const std::string item = body.substr(p, semi - p);
            const size_t tab = item.find('\t');
            if (tab != std::string::npos)
                rec[item.substr(0, tab)] = item.substr(tab + 1);
            p = semi + 1;
        }
        out.push_back(rec);
        from = end + 2;
    }
    return out;
}

double Num(const std::map<std::string, std::string> &r, const char *key) { return std::stod(r.at(key)); }

} // namespace

TEST(NicotraAnswer, RecordsCloseTheirPowerBalanceAndKeepToTheRequest)
{
    const double flow = 10000.0, pressure = 600.0;
    const std::string answer = Answer(Selection("RDH 00", "E4|K|K1", flow, pressure));
    ASSERT_GT(answer.size(), 1000u);
    const auto records = Records(answer);
    ASSERT_GE(records.size(), 2u);
    // One bearing record ("L"), the rest fans of the asked variants up to argument 19's size.
    int bearings = 0;
    for (const auto &r : records) {
        if (r.at("AUSFUEHRUNG") == "L") {
            ++bearings;
            continue;
        }
        const std::string v = r.at("AUSFUEHRUNG");
        EXPECT_TRUE(v == "E4" || v == "K" || v == "K1") << v;
        EXPECT_LE(Num(r, "BAUGROESSE"), 630.0);
        EXPECT_EQ(r.at("TYP"), "RDH");
        const double q = flow / 3600.0;
        const double pt = Num(r, "DPT_X");
        // On the system curve through the request, and P eta_t = Q p_t.
        EXPECT_NEAR(pt, pressure, 0.005 * pressure);
        EXPECT_NEAR(Num(r, "PW") * Num(r, "ETA_T") / 100.0, q * pt / 1000.0, 0.01 * q * pt / 1000.0);
        EXPECT_NEAR(Num(r, "ETA_FA"), Num(r, "ETA_T") * Num(r, "DPFA_X") / pt, 0.01 * Num(r, "ETA_FA"));
        EXPECT_LE(Num(r, "DREHZAHL"), Num(r, "NV_MAX"));
        // The motor is an IEC power with the margin over the shaft power.
        EXPECT_GE(Num(r, "MOTOR_PN"), Num(r, "PW") * 1.15 - 1e-9);
        EXPECT_NE(r.at("NENNSTROM").find('/'), std::string::npos);
    }
    EXPECT_EQ(bearings, 1);

    // One fan of one size and variant still answers more than 1000 characters.
    Request one = Selection("RDH 00", "E4", flow, pressure);
    one.texts[size_t(18 - 3)] = "500";
    const auto single = Records(Answer(one));
    ASSERT_EQ(single.size(), 2u);
    EXPECT_GT(Answer(one).size(), 1000u);
}

TEST(NicotraAnswer, BadRequestsAnswerShortFailures)
{
    const struct {
        Request request;
        const char *why;
    } cases[] = {
        {Selection("RDH 00", "E2|R", 0.0, 600.0), "no flow"},
        {Selection("RDH 00", "E2|R", 10000.0, -5.0), "negative pressure"},
        {Selection("XYZ 00", "E2|R", 10000.0, 600.0), "unknown type"},
        {Selection("RDH 00", "E2|R", 1e9, 600.0), "no size reaches it"},
        {Request{}, "no texts"},
    };
    for (const auto &c : cases) {
        const std::string a = Answer(c.request);
        EXPECT_LT(a.size(), 1000u) << c.why;
        EXPECT_EQ(a.rfind("FEHLER\t", 0), 0u) << c.why;
    }
}

TEST(NicotraAnswer, TwinInletFansAnswerToTheirSizeText)
{
    Request r = Selection("AT", "", 2500.0, 300.0, "12/12");
    r.texts[size_t(18 - 3)] = "12/12";
    const auto records = Records(Answer(r));
    ASSERT_GE(records.size(), 2u);
    for (const auto &rec : records)
        if (rec.at("AUSFUEHRUNG") != "L") {
            EXPECT_EQ(rec.at("BEZEICHNUNG").rfind("AT 12-12 ", 0), 0u) << rec.at("BEZEICHNUNG");
        }
}

TEST(NicotraAnswer, RequestWireFormRoundTripsAndRefusesMalformedBytes)
{
    Request r = Selection("ADH 00", "E2|R", 5000.0, 400.0);
    r.polynomials = true;
    Request back;
    ASSERT_TRUE(DecodeRequest(EncodeRequest(r), back));
    EXPECT_TRUE(back.polynomials);
    EXPECT_EQ(back.texts, r.texts);
    const std::string good = EncodeRequest(r);
    for (const std::string &bad : {std::string(), std::string("2") + good.substr(1), good.substr(0, good.size() - 1),
                                   good + "x"})
        EXPECT_FALSE(DecodeRequest(bad, back));
}

namespace {

// A service of this test's own, in a runtime folder of its own, ended by its pid.
class NicotraService : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        const QByteArray exe = QByteArray(ZOLVA_DEMO_DIR) + "/GOEBHARDT/ProSelecta2_webservice";
        ASSERT_EQ(StartWebservice(exe.constData(), "PRO-Selecta2", 1), 0);
        pid = ProSelecta2ServicePid();
        ASSERT_GT(pid, 0);
    }
    void TearDown() override
    {
        if (pid > 0) {
            EXPECT_EQ(StopWebservice(pid), 0);
        }
    }
    int Send(const Request &r, std::vector<char16_t> &buffer)
    {
        const auto a = [&r](int argument) { return r.texts[size_t(argument - 3)].c_str(); };
        return Blackbox(buffer.data(), int(buffer.size()), a(3), a(4), a(5), a(6), a(7), a(8), a(9), a(10), a(11),
                        a(12), a(13), a(14), a(15), a(16), a(17), a(18), a(19), a(20), a(21), a(22), a(23), a(24),
                        a(25), a(26), a(27), a(28), a(29), a(30), a(31), a(32), a(33), a(34));
    }

    QTemporaryDir dir;
    zolva::test::ScopedEnv runtime{"XDG_RUNTIME_DIR", dir.path().toLocal8Bit()};
    zolva::test::ScopedEnv spawn{"PROSELECTA2_WS_NO_SPAWN", std::nullopt};
    int pid = 0;
};

} // namespace

TEST_F(NicotraService, ARequestAnswersTheServicesTextIntoAnyBufferTerminated)
{
    const Request r = Selection("RDH 00", "E2|R", 10000.0, 600.0);
    std::vector<char16_t> status(4, u'x');
    const int n = Send(r, status);
    EXPECT_EQ(std::size_t(n), Answer(r).size());
    EXPECT_EQ(std::u16string(status.data()), u"OK");
    // The whole answer, and a short buffer still terminated.
    std::vector<char> all(size_t(n) + 1, 'x');
    GetWebserviceLastResult(all.data(), int(all.size()));
    EXPECT_EQ(std::string(all.data()), Answer(r));
    char shortBuffer[8];
    std::memset(shortBuffer, 'x', sizeof shortBuffer);
    GetWebserviceLastResult(shortBuffer, int(sizeof shortBuffer));
    EXPECT_EQ(std::string(shortBuffer), Answer(r).substr(0, 7));
    char16_t two[2] = {u'x', u'x'};
    GetWebserviceStatus(two, 2);
    EXPECT_EQ(two[0], u'O');
    EXPECT_EQ(two[1], u'\0');
    EXPECT_EQ(Blackbox(nullptr, 0, "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "",
                       "", "", "", "", "", "", "", "", "", "", "", ""),
              -3);

    // Ended, the service answers nothing and the last answer is gone.
    ASSERT_EQ(StopWebservice(pid), 0);
    pid = 0;
    std::vector<char16_t> buffer(1000);
    EXPECT_EQ(Send(r, buffer), -1);
    GetWebserviceLastResult(all.data(), int(all.size()));
    EXPECT_STREQ(all.data(), "");
}

TEST(NicotraCatalogue, EveryArticleHasAPriceRowInTheDemoPrices)
{
    FILE *f = std::fopen(ZOLVA_SOURCE_DIR "/data/databases/prezzi/demo.sql", "rb");
    ASSERT_TRUE(f);
    std::string sql;
    char buf[65536];
    for (size_t n; (n = std::fread(buf, 1, sizeof buf, f)) > 0;)
        sql.append(buf, n);
    std::fclose(f);
    const auto articles = Articles();
    EXPECT_EQ(articles.size(), 3u * kSizes.size() * kVariants.size());
    for (const Article &a : articles) {
        // The program prices a fan by the first 15 characters of its code.
        EXPECT_LE(a.code.size(), 15u) << a.code;
        EXPECT_NE(sql.find("'" + a.code + "', '" + a.code + "'"), std::string::npos) << a.code;
    }
}

namespace {

// The request of one chosen fan: the first fan of the selection's answer, by size and variant.
Request ChosenFan(const char *type, const char *variants, double flow, double pressure)
{
    const Request selection = Selection(type, variants, flow, pressure);
    const auto records = Records(Answer(selection));
    Request r = selection;
    if (records.empty())
        return r;
    r.texts[size_t(5 - 3)] = records.front().at("AUSFUEHRUNG");
    r.texts[size_t(18 - 3)] = records.front().at("BAUGROESSE");
    r.texts[size_t(19 - 3)] = "";
    r.polynomials = true;
    return r;
}

struct ReadCurve {
    double value, from, to;
    std::vector<double> c; // c0..c6 as the program reads them: floats made doubles
    double operator()(double q) const { return zolva::fanmodel::EvaluatePolynomial(c, q); }
};

std::vector<ReadCurve> ReadRecords(const float *v, int records)
{
    std::vector<ReadCurve> out;
    for (int k = 0; k < records; ++k) {
        const float *r = v + k * kCurveValues;
        if (r[8] == 0.0f && r[9] == 0.0f)
            continue;
        ReadCurve c{double(r[0]), double(r[8]), double(r[9]), {}};
        for (int i = 1; i <= 7; ++i)
            c.c.push_back(double(r[i]));
        out.push_back(c);
    }
    return out;
}

} // namespace

TEST(NicotraAnswer, ChosenFanCurvesFollowTheModelAsTheProgramReadsThem)
{
    namespace fm = zolva::fanmodel;
    struct Case {
        const char *type, *variants;
        double flow, pressure;
    };
    for (const Case &k : {Case{"RDH 00", "E4|K|K1", 10000.0, 600.0}, Case{"ADH 00", "E2|R", 6000.0, 400.0},
                          Case{"RDA 00", "E6|K2", 20000.0, 1400.0}}) {
        SCOPED_TRACE(k.type);
        const Request r = ChosenFan(k.type, k.variants, k.flow, k.pressure);
        const auto fans = Records(Answer(r));
        ASSERT_EQ(fans.size(), 2u); // the fan and the bearing record
        const Curves curves = ChosenCurves(r);
        ASSERT_TRUE(curves.present);
        const fm::Family family = fm::FamilyOfFanType(std::string(k.type) == "ADH 00" ? 146 : 147);
        const fm::FamilyData &f = fm::Data(family);
        const double D = Num(fans[0], "BAUGROESSE") / 1000.0, area = M_PI * D * D / 4.0, rho = 1.2;
        const double nMax = Num(fans[0], "NV_MAX");
        // The model's state at a point of the chart (q m3/h, p Pa).
        const auto xAt = [&](double q, double p) { return fm::SystemX(family, D, q / 3600.0, p, rho); };
        const auto speedAt = [&](double q, double p) {
            return q / 3600.0 / (area * f.phiMax * xAt(q, p)) * 60.0 / (M_PI * D);
        };

        // Speed curves: 15 exact quadratics, 40 % to 100 % of the highest speed.
        const auto speed = ReadRecords(curves.speed.data(), kCurveRecords);
        ASSERT_EQ(speed.size(), 15u);
        EXPECT_NEAR(speed.front().value, 0.4 * nMax, 0.4 * 1.0 + 1e-3 * nMax);
        EXPECT_NEAR(speed.back().value, nMax, 1.0);
        for (const ReadCurve &c : speed)
            for (int j = 0; j <= 14; ++j) {
                const double q = c.from + j * (c.to - c.from) / 14.0;
                EXPECT_NEAR(speedAt(q, c(q)), c.value, 1e-4 * c.value);
                const double x = xAt(q, c(q));
                EXPECT_GE(x, fm::kMinX - 1e-4);
                EXPECT_LE(x, fm::kMaxX + 1e-4);
            }
        // Efficiency curves: parabolas of constant x, value the total efficiency in %.
        const auto eta = ReadRecords(curves.efficiency.data(), kCurveRecords);
        ASSERT_GE(eta.size(), 5u);
        for (const ReadCurve &c : eta)
            for (double q : {c.from, 0.5 * (c.from + c.to), c.to})
                EXPECT_NEAR(fm::TotalEfficiencyAt(family, xAt(q, c(q))) * 100.0, c.value, 1e-3);
        // Iso-power and iso-sound fits: within 1 % of the model's pressure, so the power
        // read at the drawn points is within 1.5 % and the sound power within 0.15 dB.
        const auto power = ReadRecords(curves.power.data(), kCurveRecords);
        const auto sound = ReadRecords(curves.sound.data(), kCurveRecords);
        EXPECT_GE(power.size(), 3u);
        EXPECT_GE(sound.size(), 3u);
        for (const ReadCurve &c : power)
            for (int j = 0; j <= 14; ++j) {
                const double q = c.from + j * (c.to - c.from) / 14.0, p = c(q);
                const double shaft = q / 3600.0 * p / fm::TotalEfficiencyAt(family, xAt(q, p)) / 1000.0;
                EXPECT_NEAR(shaft, c.value, 0.015 * c.value) << q;
            }
        for (const ReadCurve &c : sound)
            for (int j = 0; j <= 14; ++j) {
                const double q = c.from + j * (c.to - c.from) / 14.0, p = c(q);
                const double lw = fm::SoundPower(family, q / 3600.0, p, fm::TotalEfficiencyAt(family, xAt(q, p)));
                EXPECT_NEAR(lw, c.value, 0.15) << q;
            }
        // Limits: the window's two edge parabolas from the origin.
        const auto limits = ReadRecords(curves.limits.data(), 2);
        ASSERT_EQ(limits.size(), 2u);
        EXPECT_EQ(limits[0].from, 0.0);
        EXPECT_NEAR(xAt(limits[0].to, limits[0](limits[0].to)), fm::kMinX, 1e-4);
        EXPECT_NEAR(xAt(limits[1].to, limits[1](limits[1].to)), fm::kMaxX, 1e-4);
        // The request's working point lies inside the window.
        const double q0 = k.flow, p0 = Num(fans[0], "DPT_X");
        EXPECT_GE(p0, limits[1](q0));
        EXPECT_LE(p0, limits[0](q0));
    }
    // A request that offers no fan has no curves.
    EXPECT_FALSE(ChosenCurves(Selection("RDH 00", "E4", 0.0, 600.0)).present);
}

TEST(NicotraAnswer, CurveWireFormRoundTripsAndRefusesMalformedBytes)
{
    const Curves curves = ChosenCurves(ChosenFan("RDH 00", "E4|K|K1", 10000.0, 600.0));
    ASSERT_TRUE(curves.present);
    Curves back;
    ASSERT_TRUE(DecodeCurves(EncodeCurves(curves), back));
    EXPECT_TRUE(back.present);
    EXPECT_EQ(back.speed, curves.speed);
    EXPECT_EQ(back.sound, curves.sound);
    EXPECT_EQ(back.limits, curves.limits);
    // No curves travel as an empty frame; a frame of another length is refused.
    EXPECT_TRUE(EncodeCurves(Curves()).empty());
    ASSERT_TRUE(DecodeCurves(std::string(), back));
    EXPECT_FALSE(back.present);
    EXPECT_FALSE(DecodeCurves(EncodeCurves(curves).substr(1), back));
    EXPECT_FALSE(back.present);
}

TEST_F(NicotraService, APolynomialRequestLeavesTheChosenFansCurvesInTheClient)
{
    const Request chosen = ChosenFan("RDH 00", "E4|K|K1", 10000.0, 600.0);
    const Curves expected = ChosenCurves(chosen);
    ASSERT_TRUE(expected.present);
    std::vector<char16_t> status(500);
    std::array<float, kGraphValues> rpm{}, eta{}, power{}, sound{};
    std::array<float, kLimitValues> limits{};
    SetWebserviceCalculatePolynomials(1);
    EXPECT_GT(Send(chosen, status), 1000);
    SetWebserviceCalculatePolynomials(0);
    EXPECT_EQ(GetWebserviceGraphRpm(rpm.data(), 1), 0);
    EXPECT_EQ(GetWebserviceGraphEta(eta.data(), 1), 0);
    EXPECT_EQ(GetWebserviceGraphPower(power.data(), 1), 0);
    EXPECT_EQ(GetWebserviceGraphSound(sound.data(), 1), 0);
    EXPECT_EQ(GetWebserviceGraphLimits(limits.data(), 1), 0);
    EXPECT_EQ(rpm, expected.speed);
    EXPECT_EQ(eta, expected.efficiency);
    EXPECT_EQ(power, expected.power);
    EXPECT_EQ(sound, expected.sound);
    EXPECT_EQ(limits, expected.limits);
    // A selection without polynomials keeps them; a bad flag or buffer writes nothing.
    Request selection = chosen;
    selection.texts[size_t(18 - 3)] = "0";
    selection.texts[size_t(19 - 3)] = "630";
    EXPECT_GT(Send(selection, status), 1000);
    std::array<float, kGraphValues> again{};
    EXPECT_EQ(GetWebserviceGraphRpm(again.data(), 1), 0);
    EXPECT_EQ(again, expected.speed);
    again.fill(7.0f);
    EXPECT_EQ(GetWebserviceGraphRpm(again.data(), 0), -3);
    EXPECT_EQ(again[0], 7.0f);
    EXPECT_EQ(GetWebserviceGraphRpm(nullptr, 1), -3);
    // A polynomial request that finds no fan, or no service, leaves no curves.
    Request none = chosen;
    none.texts[size_t(13 - 3)] = "0";
    SetWebserviceCalculatePolynomials(1);
    Send(none, status);
    EXPECT_EQ(GetWebserviceGraphRpm(again.data(), 1), -1);
    EXPECT_EQ(again, (std::array<float, kGraphValues>{}));
    Send(chosen, status);
    EXPECT_EQ(GetWebserviceGraphRpm(again.data(), 1), 0);
    ASSERT_EQ(StopWebservice(pid), 0);
    pid = 0;
    EXPECT_EQ(Send(chosen, status), -1);
    SetWebserviceCalculatePolynomials(0);
    EXPECT_EQ(GetWebserviceGraphLimits(limits.data(), 1), -1);
    EXPECT_EQ(limits, (std::array<float, kLimitValues>{}));
}
