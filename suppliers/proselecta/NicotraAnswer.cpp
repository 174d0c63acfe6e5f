#include "NicotraAnswer.h"

#include "NicotraCatalogue.h"
#include "ServiceCommon.h"
#include "suppliers/fanmodel/FanModel.h"
#include "suppliers/IecMotors.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>

namespace zolva::nicotra {

namespace {

// Locale-free number texts: the service and the program must agree whatever
// the process's locale says.
std::string Fixed(double v, int decimals)
{
    if (!std::isfinite(v))
        v = 0.0;
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, decimals);
    return r.ec == std::errc() ? std::string(buf, r.ptr) : std::string("0");
}

std::string Comma(double v, int decimals)
{
    std::string s = Fixed(v, decimals);
    std::replace(s.begin(), s.end(), '.', ',');
    return s;
}

// A request number: leading blanks skipped, a decimal comma read as a point;
// anything else gives 0.
double Number(std::string text)
{
    text.erase(0, text.find_first_not_of(' '));
    std::replace(text.begin(), text.end(), ',', '.');
    double v = 0.0;
    const auto r = std::from_chars(text.data(), text.data() + text.size(), v);
    return r.ec == std::errc() && std::isfinite(v) ? v : 0.0;
}

std::vector<std::string> Split(const std::string &text, char sep)
{
    std::vector<std::string> out;
    size_t from = 0;
    for (;;) {
        const size_t at = text.find(sep, from);
        out.push_back(text.substr(from, at == std::string::npos ? std::string::npos : at - from));
        if (at == std::string::npos)
            return out;
        from = at + 1;
    }
}

void Item(std::string &out, const char *key, const std::string &value)
{
    out += key;
    out += '\t';
    out += value;
    out += ';';
}

const std::string &Text(const Request &r, int argument) // argument 3..34
{
    static const std::string empty;
    const size_t i = size_t(argument - 3);
    return i < r.texts.size() ? r.texts[i] : empty;
}

std::string Failure(const char *why)
{
    std::string out;
    Item(out, "FEHLER", why);
    out += ';';
    return out;
}

std::string Record(const Article &a, const fanmodel::Duty &d, double flow, double density, double margin)
{
    const fanmodel::Family family = fanmodel::FamilyOfFanType(a.series->fanType);
    const fanmodel::Motor m = fanmodel::BuiltInMotor(d.shaftPower, margin, false);
    const double belt = fanmodel::BeltEfficiency(d.shaftPower);
    const double motorEta = m.efficiency > 0.0 ? m.efficiency : 1.0;
    const double input = d.shaftPower / (motorEta * belt);
    const int tier = fanmodel::ErpTier(a.series->fanType, d.totalEfficiency, motorEta, true, d.shaftPower);
    const double lw = fanmodel::SoundPower(family, flow, d.totalPressure, d.totalEfficiency);
    const std::array<double, 8> outlet = fanmodel::Bands(lw);
    std::array<double, 8> inlet = outlet;
    for (double &b : inlet)
        b -= 3.0;
    const int slot = m.powerSlot >= 0 ? m.powerSlot : int(iec::kFrames.size()) - 1;
    const double current = m.ratedPower * 1000.0 / (std::sqrt(3.0) * 400.0 * motorEta * 0.82);
    const long speed = std::lround(d.speed);

    std::string r;
    Item(r, "KENNUNG", "NG");
    Item(r, "VERSION", "4.15");
    Item(r, "GEWICHT", Fixed(Weight(a), 1));
    if (d.speed > 0.95 * d.maxSpeed)
        Item(r, "WARNUNG", "Drehzahl nahe der Grenze");
    Item(r, "MOTOR_PN", Fixed(m.ratedPower, 2));
    Item(r, "FAKTOR", Comma(belt, 3));

    Item(r, "AUSFUEHRUNG", a.variant);
    Item(r, "BEZEICHNUNG", a.code);
    Item(r, "TYP", a.series->code);
    Item(r, "BAUGROESSE", std::to_string(a.size));
    Item(r, "ERP", tier == 2015 ? "ErP 2015" : tier == 2013 ? "ErP 2013" : "-");
    Item(r, "PREIS", Fixed(ListPrice(a), 2));
    Item(r, "DPFA_X", Fixed(d.staticPressure, 1));
    Item(r, "DPT_X", Fixed(d.totalPressure, 1));
    Item(r, "ETA_FA", Fixed(d.staticEfficiency * 100.0, 2));
    Item(r, "ETA_T", Fixed(d.totalEfficiency * 100.0, 2));
    Item(r, "SFP", Fixed(input / flow, 3));
    Item(r, "DREHZAHL", std::to_string(speed));
    // To 0.1 W: a small fan's efficiency read back from its power keeps its tenth of a point.
    Item(r, "PW", Fixed(d.shaftPower, 4));
    Item(r, "LWA_DRUCK", Fixed(fanmodel::AWeighted(outlet), 1));
    Item(r, "LWA_SAUG", Fixed(fanmodel::AWeighted(inlet), 1));
    static const char *kOutlet[8] = {"LWOKT_DRUCK_63", "LWOKT_DRUCK_125", "LWOKT_DRUCK_250", "LWOKT_DRUCK_500",
                                     "LWOKT_DRUCK_1000", "LWOKT_DRUCK_2000", "LWOKT_DRUCK_4000", "LWOKT_DRUCK_8000"};
    static const char *kInlet[8] = {"LWOKT_SAUG_63", "LWOKT_SAUG_125", "LWOKT_SAUG_250", "LWOKT_SAUG_500",
                                    "LWOKT_SAUG_1000", "LWOKT_SAUG_2000", "LWOKT_SAUG_4000", "LWOKT_SAUG_8000"};
    for (size_t k = 0; k < 8; ++k)
        Item(r, kOutlet[k], Fixed(outlet[k], 1));
    for (size_t k = 0; k < 8; ++k)
        Item(r, kInlet[k], Fixed(inlet[k], 1));
    Item(r, "U2", Fixed(d.tipSpeed, 2));
    Item(r, "C2", Fixed(d.outletVelocity, 2));
    Item(r, "MAX_PM", Fixed(d.maxPower, 3));
    Item(r, "T_MIN", "-20");
    Item(r, "T_MAX", "60");
    Item(r, "P1S", Fixed(input, 3));
    Item(r, "NV_MAX", std::to_string(long(std::floor(d.maxSpeed))));
    Item(r, "B_MAX", Fixed(HousingWidth(a), 0));
    Item(r, "H_MAX", Fixed(HousingHeight(a), 0));
    Item(r, "BAUGROESSE_POLZAHL", std::string(iec::kFrames[size_t(slot)]) + "-4");
    Item(r, "NENNDREHZAHL", "1450");
    Item(r, "NENNSTROM", Comma(current * 400.0 / 230.0, 1) + "/" + Comma(current, 1));
    Item(r, "EFF_M", Fixed(motorEta * 100.0, 1));
    Item(r, "MAX_FREQUENZ", Fixed(std::min(87.0, 50.0 * d.maxSpeed / std::max(1.0, d.speed)), 1));
    Item(r, "TEMPERATURBEREICH", "80");
    // The conditions the figures hold for, as the request gave them.
    Item(r, "EINBAUART", "B");
    Item(r, "DICHTE", Fixed(density, 3));
    Item(r, "LUFTTEMPERATUR", "20");
    Item(r, "ANTRIEB", "RIEMEN");
    Item(r, "NETZ", "3-400-50");
    Item(r, "LAUFRAD", a.series->fanType == 146 ? "vorwaertsgekruemmt" : "rueckwaertsgekruemmt");
    Item(r, "GEHAEUSE", "Stahlblech verzinkt");
    Item(r, "NORM", "ISO 5801 / ISO 13348 / EN ISO 5136");
    r += ';';
    return r;
}

// The bearing record every answer carries (the program reads no fan from it).
std::string BearingRecord()
{
    std::string r;
    Item(r, "KENNUNG", "NG");
    Item(r, "VERSION", "4.15");
    Item(r, "GEWICHT", "0");
    Item(r, "AUSFUEHRUNG", "L");
    Item(r, "BEZEICHNUNG", "LAGERUNG STANDARD");
    Item(r, "BAUGROESSE", "0");
    r += ';';
    return r;
}

} // namespace

std::string EncodeRequest(const Request &request)
{
    std::string payload(1, request.polynomials ? '1' : '0');
    for (int i = 0; i < kRequestTexts; ++i) {
        if (size_t(i) < request.texts.size())
            payload += request.texts[size_t(i)];
        payload += '\0';
    }
    return payload;
}

bool DecodeRequest(const std::string &payload, Request &request)
{
    request = Request();
    if (payload.empty() || (payload[0] != '0' && payload[0] != '1'))
        return false;
    request.polynomials = payload[0] == '1';
    size_t from = 1;
    for (int i = 0; i < kRequestTexts; ++i) {
        const size_t end = payload.find('\0', from);
        if (end == std::string::npos)
            return false;
        request.texts.push_back(payload.substr(from, end - from));
        from = end + 1;
    }
    return from == payload.size();
}

namespace {

struct Offer {
    Article article;
    fanmodel::Duty duty;
};

struct Selection {
    const char *failure = nullptr; // set when the request cannot be selected for
    double flow = 0.0;             // m3/s of one fan
    double density = 1.2;
    double margin = 0.0;
    std::vector<Offer> offers;
};

Selection Select(const Request &request)
{
    Selection out;
    if (request.texts.size() != size_t(kRequestTexts)) {
        out.failure = "Anfrage unvollstaendig";
        return out;
    }
    const std::string &type = Text(request, 4);
    const bool twinRequest = type == "AT";
    const Series *series = nullptr;
    for (const Series &s : kSeries)
        if (type == s.request || (twinRequest && s.fanType == 146))
            series = &s;
    if (!series) {
        out.failure = "Typ unbekannt";
        return out;
    }
    const double flowM3h = Number(Text(request, 10));
    const double pressure = Number(Text(request, 13));
    if (!(flowM3h > 0.0) || !(pressure > 0.0)) {
        out.failure = "Betriebspunkt ungueltig";
        return out;
    }
    double density = Number(Text(request, 16));
    if (!(density > 0.5 && density < 2.0))
        density = 1.2;
    out.density = density;
    out.margin = std::clamp(Number(Text(request, 22)), 0.0, 100.0);
    const std::vector<std::string> variants = Split(Text(request, 5), '|');
    const bool anyVariant = Text(request, 5).empty();

    // Argument 18 names one size (or an "AT" size text); "0": every size up to argument 19's.
    int onlySize = 0, maxSize = 0;
    std::string twinSize;
    if (twinRequest && Text(request, 18).find('/') != std::string::npos)
        twinSize = Text(request, 18);
    else
        onlySize = int(Number(Text(request, 18)));
    if (onlySize == 0 && twinSize.empty())
        maxSize = int(Number(Text(request, 19)));

    fanmodel::Request r;
    r.flow = flowM3h / 3600.0;
    r.pressure = pressure;
    r.density = density;
    out.flow = r.flow;
    const fanmodel::Family family = fanmodel::FamilyOfFanType(series->fanType);
    for (const Article &a : Articles()) {
        if (a.series != series)
            continue;
        if (!anyVariant && std::find(variants.begin(), variants.end(), a.variant) == variants.end())
            continue;
        if (!twinSize.empty()) {
            std::string text = TwinSize(a.size);
            std::replace(text.begin(), text.end(), '-', '/');
            if (!a.twin || text != twinSize)
                continue;
        } else if (onlySize > 0 ? a.size != onlySize : (maxSize > 0 && a.size > maxSize)) {
            continue;
        }
        const fanmodel::Duty d = fanmodel::Solve(family, a.tipClass, a.size / 1000.0, r);
        if (d.offered)
            out.offers.push_back({a, d});
    }
    return out;
}

void PutRecord(float *records, int &n, int capacity, double value, const std::vector<double> &c, double from,
               double to)
{
    if (n >= capacity)
        return;
    float *rec = records + size_t(n) * kCurveValues;
    rec[0] = float(value);
    for (size_t k = 0; k < 7; ++k)
        rec[1 + k] = k < c.size() ? float(c[k]) : 0.0f;
    rec[8] = float(from);
    rec[9] = float(to);
    ++n;
}

} // namespace

std::string Answer(const Request &request)
{
    const Selection s = Select(request);
    if (s.failure)
        return Failure(s.failure);
    std::string out;
    for (const Offer &o : s.offers)
        out += Record(o.article, o.duty, s.flow, s.density, s.margin);
    if (out.empty())
        return Failure("Kein Ventilator gefunden");
    return out + BearingRecord();
}

Curves ChosenCurves(const Request &request)
{
    Curves out;
    const Selection s = Select(request);
    if (s.failure || s.offers.empty())
        return out;
    const Article &a = s.offers.front().article;
    const fanmodel::Duty &d = s.offers.front().duty;
    const fanmodel::Family family = fanmodel::FamilyOfFanType(a.series->fanType);
    const fanmodel::FamilyData &f = fanmodel::Data(family);
    const double rho = s.density;
    const double D = a.size / 1000.0;
    const double area = M_PI * D * D / 4.0;
    const double nMax = d.maxSpeed;
    const double uMax = M_PI * D * nMax / 60.0;
    const auto flowAt = [&](double x, double u) { return area * f.phiMax * x * u * 3600.0; };
    const std::vector<fanmodel::Quadratic> speeds = fanmodel::SpeedCurves(family, D, rho, nMax, false);
    if (speeds.empty())
        return out;
    // Iso-lines end at the highest speed: a point under that curve runs slower.
    const fanmodel::Quadratic &top = speeds.back();
    const auto inside = [&](const std::vector<fanmodel::Sample> &samples) {
        std::vector<fanmodel::Sample> kept;
        for (const fanmodel::Sample &p : samples)
            if (p.p <= top.a0 + top.a2 * p.q * p.q * (1.0 + 1e-9))
                kept.push_back(p);
        return kept;
    };

    int n = 0;
    for (const fanmodel::Quadratic &q : speeds) {
        const double u = M_PI * D * q.speed / 60.0;
        PutRecord(out.speed.data(), n, kCurveRecords, q.speed, {q.a0, 0.0, q.a2}, flowAt(fanmodel::kMinX, u),
                  flowAt(fanmodel::kMaxX, u));
    }
    n = 0;
    for (int i = 0; i < 9; ++i) {
        const double x = fanmodel::kMinX + (fanmodel::kMaxX - fanmodel::kMinX) * i / 8.0;
        PutRecord(out.efficiency.data(), n, kCurveRecords, fanmodel::TotalEfficiencyAt(family, x) * 100.0,
                  {0.0, 0.0, fanmodel::IsoParabola(family, D, rho, x)}, flowAt(x, 0.4 * uMax), flowAt(x, uMax));
    }
    // Fits kept only where they stay within 1 % of the model, read back in single precision.
    const auto fitted = [&](float *records, double level, const std::vector<fanmodel::Sample> &all, int &count) {
        const std::vector<fanmodel::Sample> samples = inside(all);
        std::vector<double> c;
        if (samples.size() < 10 || !fanmodel::FitPolynomial(samples, 6, true, c))
            return;
        PutRecord(records, count, kCurveRecords, level, c, samples.front().q, samples.back().q);
    };
    n = 0;
    for (int i = 1; i <= 6; ++i) {
        const double level = d.maxPower * i / 6.0;
        fitted(out.power.data(), level, fanmodel::IsoPowerSamples(family, D, rho, level, 40), n);
    }
    n = 0;
    const double lw = fanmodel::SoundPower(family, s.flow, d.totalPressure, d.totalEfficiency);
    for (int i = 0; i <= 6; ++i) {
        const double level = std::floor(lw) + 6.0 - 3.0 * i;
        fitted(out.sound.data(), level, fanmodel::IsoSoundSamples(family, D, rho, level, 40), n);
    }
    n = 0;
    for (double x : {fanmodel::kMinX, fanmodel::kMaxX})
        PutRecord(out.limits.data(), n, 2, x, {0.0, 0.0, fanmodel::IsoParabola(family, D, rho, x)}, 0.0,
                  flowAt(x, uMax));
    out.present = true;
    return out;
}

namespace {

template <size_t N>
void PutFloats(std::string &out, const std::array<float, N> &values)
{
    for (float v : values) {
        std::uint32_t bits = 0;
        std::memcpy(&bits, &v, sizeof bits);
        for (int b = 0; b < 4; ++b)
            out += char((bits >> (8 * b)) & 0xFFu);
    }
}

template <size_t N>
void GetFloats(const std::string &in, size_t &at, std::array<float, N> &values)
{
    for (float &v : values) {
        std::uint32_t bits = 0;
        for (int b = 0; b < 4; ++b)
            bits |= std::uint32_t(static_cast<unsigned char>(in[at++])) << (8 * b);
        std::memcpy(&v, &bits, sizeof v);
        if (!std::isfinite(v))
            v = 0.0f;
    }
}

constexpr size_t kCurveBytes = 4u * (4u * kGraphValues + kLimitValues);

} // namespace

std::string EncodeCurves(const Curves &curves)
{
    std::string out;
    if (!curves.present)
        return out;
    out.reserve(kCurveBytes);
    PutFloats(out, curves.speed);
    PutFloats(out, curves.efficiency);
    PutFloats(out, curves.power);
    PutFloats(out, curves.sound);
    PutFloats(out, curves.limits);
    return out;
}

bool DecodeCurves(const std::string &payload, Curves &curves)
{
    curves = Curves();
    if (payload.empty())
        return true;
    if (payload.size() != kCurveBytes)
        return false;
    size_t at = 0;
    GetFloats(payload, at, curves.speed);
    GetFloats(payload, at, curves.efficiency);
    GetFloats(payload, at, curves.power);
    GetFloats(payload, at, curves.sound);
    GetFloats(payload, at, curves.limits);
    curves.present = true;
    return true;
}

std::string SocketPath()
{
    const std::string dir = proselecta::pidFolder();
    return dir.empty() ? std::string() : dir + "/service.sock";
}

} // namespace zolva::nicotra
