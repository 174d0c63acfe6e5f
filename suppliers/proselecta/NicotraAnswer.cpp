#include "NicotraAnswer.h"

#include "NicotraCatalogue.h"
#include "ServiceCommon.h"
#include "suppliers/fanmodel/FanModel.h"
#include "suppliers/IecMotors.h"

#include <algorithm>
#include <charconv>
#include <cmath>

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
    Item(r, "PW", Fixed(d.shaftPower, 3));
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

std::string Answer(const Request &request)
{
    if (request.texts.size() != size_t(kRequestTexts))
        return Failure("Anfrage unvollstaendig");
    const std::string &type = Text(request, 4);
    const bool twinRequest = type == "AT";
    const Series *series = nullptr;
    for (const Series &s : kSeries)
        if (type == s.request || (twinRequest && s.fanType == 146))
            series = &s;
    if (!series)
        return Failure("Typ unbekannt");
    const double flowM3h = Number(Text(request, 10));
    const double pressure = Number(Text(request, 13));
    if (!(flowM3h > 0.0) || !(pressure > 0.0))
        return Failure("Betriebspunkt ungueltig");
    double density = Number(Text(request, 16));
    if (!(density > 0.5 && density < 2.0))
        density = 1.2;
    const double margin = std::clamp(Number(Text(request, 22)), 0.0, 100.0);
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
    const fanmodel::Family family = fanmodel::FamilyOfFanType(series->fanType);
    std::string out;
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
        if (!d.offered)
            continue;
        out += Record(a, d, r.flow, density, margin);
    }
    if (out.empty())
        return Failure("Kein Ventilator gefunden");
    return out + BearingRecord();
}

std::string SocketPath()
{
    const std::string dir = proselecta::pidFolder();
    return dir.empty() ? std::string() : dir + "/service.sock";
}

} // namespace zolva::nicotra
