#include "suppliers/fanselect/FanSelect.h"

#include "suppliers/IecMotors.h"
#include "suppliers/fanselect/FanSelectRequest.h"
#include "suppliers/fanselect/ZiehlCatalogue.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace {

using namespace zolva::ziehl;
namespace fanmodel = zolva::fanmodel;
using Members = std::map<std::string, std::string>;

constexpr double kPi = 3.14159265358979323846;

struct State {
    std::mutex mutex;
    std::u16string reply; // the last reply, owned until the next call
};

State &state()
{
    static State s;
    return s;
}

std::string get(const Members &m, const char *key)
{
    const auto it = m.find(key);
    return it == m.end() ? std::string() : it->second;
}

// A request number ("5000", 5000): 0 when it is none or not finite.
double number(const Members &m, const char *key)
{
    const std::string t = get(m, key);
    char *end = nullptr;
    const double v = std::strtod(t.c_str(), &end);
    return end != t.c_str() && std::isfinite(v) ? v : 0.0;
}

std::string fixed(double v, int decimals)
{
    char t[64];
    std::snprintf(t, sizeof t, "%.*f", decimals, std::isfinite(v) ? v : 0.0);
    return t;
}

std::string error(const std::string &message)
{
    return "{\"IS_VALID\":0,\"ERROR_JSON\":" + zolva::fanselect::Quote(message) + "}";
}

// Builds one reply object, its members written "key":value without blanks:
// the program reads a bare value from just after the key's closing quote.
class Object {
public:
    void text(const char *key, const std::string &value) { add(key, zolva::fanselect::Quote(value)); }
    void num(const char *key, double value, int decimals) { add(key, fixed(value, decimals)); }
    std::string done() const { return m_body + "}"; }

private:
    void add(const char *key, const std::string &value)
    {
        m_body += m_body.size() > 1 ? "," : "";
        m_body += std::string("\"") + key + "\":" + value;
    }
    std::string m_body = "{";
};

std::string bandList(const std::array<double, 8> &bands)
{
    std::string t;
    for (size_t k = 0; k < bands.size(); ++k)
        t += (k ? "," : "") + fixed(bands[k], 1);
    return t;
}

bool inRanges(const Article &a, const std::string &ranges)
{
    if (ranges.empty())
        return true;
    size_t from = 0;
    for (;;) {
        const size_t bar = ranges.find('|', from);
        if (ranges.compare(from, bar == std::string::npos ? std::string::npos : bar - from, a.range) == 0
            && !a.range.empty())
            return true;
        if (bar == std::string::npos)
            return false;
        from = bar + 1;
    }
}

struct Point {
    fanmodel::Duty duty;
    fanmodel::Motor motor;
    double systemEfficiency = 0.0; // motor (and controller) efficiency, fraction
    double inputPower = 0.0;       // kW
};

// The duty of an article at qv (m3/h) and psf (Pa); false when it does not
// reach it or its motor lies above the IEC range.
bool solve(const Article &a, double qv, double psf, double density, double margin, Point &p)
{
    fanmodel::Request r;
    r.flow = qv / 3600.0;
    r.pressure = psf;
    r.density = density;
    r.staticPressure = true;
    p.duty = fanmodel::Solve(fanmodel::Family::Plug, 1, a.size / 1000.0, r);
    if (!p.duty.offered || !(p.duty.shaftPower > 0.0))
        return false;
    // An EC motor is sized on the input it takes, an AC motor on its shaft.
    p.motor = IsEc(a) ? fanmodel::EcMotor(p.duty.shaftPower, margin)
                      : fanmodel::BuiltInMotor(p.duty.shaftPower, margin, false);
    if (p.motor.powerSlot < 0 || !(p.motor.efficiency > 0.0))
        return false;
    p.systemEfficiency = p.motor.efficiency * (IsEc(a) ? fanmodel::kEcElectronics : 1.0);
    p.inputPower = p.duty.shaftPower / p.systemEfficiency;
    return std::isfinite(p.inputPower);
}

std::string fanObject(const Article &a, const Point &p, double qv)
{
    const fanmodel::Duty &d = p.duty;
    const bool ec = IsEc(a);
    const double lw = fanmodel::SoundPower(fanmodel::Family::Plug, qv / 3600.0, d.totalPressure, d.totalEfficiency);
    const std::array<double, 8> bands = fanmodel::Bands(lw);
    const double lwa = fanmodel::AWeighted(bands);
    const double etaS = d.staticEfficiency, etaSys = p.systemEfficiency;
    const int tier = fanmodel::ErpTier(855, etaS, p.motor.efficiency * (ec ? fanmodel::kEcElectronics : 1.0), false, d.shaftPower);
    const double rated = p.motor.ratedPower;
    const double current = zolva::iec::RatedCurrent(rated, p.motor.efficiency);
    const double nozzle = d.dynamicPressure * 1.1;
    const double amps = p.inputPower * 1000.0 / (std::sqrt(3.0) * 400.0 * 0.85);
    Object o;
    o.num("IS_VALID", 1, 0);
    o.text("ARTICLE_NO", a.answered);
    o.text("TYPE", a.type);
    o.text("PRODUCT_RANGE", a.range);
    o.text("MOTOR_TECHNOLOGY", Technology(a));
    o.text("PRODUCT_DESIGN", Design(a));
    o.num("ZA_QV", qv, 0);
    o.num("ZA_PSF", d.staticPressure, 1);
    o.num("ZA_ETAF_L_MAINS_OPERATED", etaS * 100.0, 1);
    o.num("ZA_ETASF_L", etaS * 100.0, 1);
    o.num("ZA_ETAF_SYS", ec ? etaS * etaSys * 100.0 : 0.0, 1);
    o.num("ZA_LWA6", lwa, 1);
    o.num("ZA_LWA5", lwa, 1);
    o.text("ERP_CLASS", tier == 2015 ? "ErP 2015" : tier == 2013 ? "ErP 2013" : "nein");
    o.num("ERP_N_ACTUAL", etaS * etaSys * 100.0, 1);
    o.num("ZA_PL", d.shaftPower * 1000.0, 0);
    // To 0.1 W: a small fan's efficiency read back from them keeps its tenth of a point.
    o.num("ZA_PSYS", ec ? p.inputPower * 1000.0 : 0.0, 1);
    o.num("ZA_P1", p.inputPower * 1000.0, 1);
    o.num("ZA_PF", d.totalPressure, 1);
    o.num("ZA_PD", d.dynamicPressure, 1);
    o.num("ZA_N", d.speed, 1);
    o.num("ZA_FBP", d.x, 3);
    o.num("ZA_BG", a.size, 0);
    o.num("ZA_NMAX", std::floor(d.maxSpeed), 0);
    o.num("INSTALLATION_WIDTH_MM", InstallWidth(a), 0);
    o.num("INSTALLATION_HEIGHT_MM", InstallHeight(a), 0);
    o.num("INSTALLATION_LENGTH_MM", InstallLength(a), 0);
    o.num("ZA_WEIGHT", Weight(a) + zolva::iec::kWeights[size_t(p.motor.powerSlot)] * (ec ? 0.7 : 1.0), 1);
    o.num("ZA_ETASF_SYS_MAINS_OPERATED", ec ? d.totalEfficiency * etaSys * 100.0 : 0.0, 1);
    o.num("ZA_ETASF_L_MAINS_OPERATED", d.totalEfficiency * 100.0, 1);
    o.num("MAX_FREQUENCY", ec ? 50.0 : 60.0, 0);
    o.num("POWER_INPUT_KW", rated, 2);
    o.num("POWER_OUTPUT_KW", rated, 2);
    o.num("NOMINAL_SPEED", ec ? std::floor(d.maxSpeed) : 1450.0, 0);
    o.num("NOMINAL_IECMOTOR_EFFICIENCY", p.motor.efficiency, 4);
    o.num("ZA_ETAF_SYS_MAINS_OPERATED", ec ? etaSys : 0.0, 4);
    o.num("NOMINAL_CURRENT", current, 2);
    o.num("MIN_CURRENT", current * 0.9, 2);
    o.num("MAX_CURRENT", current * 1.1, 2);
    o.num("CALC_N_RATED", d.tipSpeed * 10.0, 1);
    o.text("CIRCUIT", ec ? "EC" : "D/Y");
    o.text("PROTECTION_CLASS_IP", "IP55");
    o.text("MOTOR_IE_CLASS", ec ? "IE4" : "IE3");
    o.num("MOTOR_SIZE", std::atof(zolva::iec::kFrames[size_t(p.motor.powerSlot)]), 0);
    o.num("ZA_SFP", p.inputPower / (qv / 3600.0), 2);
    o.num("NOMINAL_VOLTAGE", 400, 0);
    o.num("CURRENT_PHASE", 3, 0);
    o.num("NOMINAL_FREQUENCY", 50, 0);
    o.num("CALC_NOZZLE_PRESSURE", nozzle, 1);
    o.num("KFACTOR", nozzle > 0.0 ? qv / std::sqrt(nozzle) : 0.0, 2);
    o.text("CALC_LW5_OKT", bandList(bands));
    o.text("CALC_LW6_OKT", bandList(bands));
    o.num("MIN_TEMPERATURE_C", -25, 0);
    o.num("MAX_TEMPERATURE_C", ec ? 60 : 40, 0);
    o.num("ZA_I", amps, 2);
    o.num("ZA_U", 400, 0);
    return o.done();
}

double densityOf(const Members &m)
{
    const double rho = number(m, "air_density");
    return rho > 0.5 && rho < 2.0 ? rho : 1.204;
}

std::string search(const Members &m)
{
    const double qv = number(m, "qv"), psf = number(m, "psf");
    if (!(qv > 0.0) || !(psf > 0.0))
        return "[]";
    const double density = densityOf(m);
    const double margin = std::max(0.0, number(m, "motor_safety_margin"));
    const double width = number(m, "installation_width_mm"), height = number(m, "installation_height_mm");
    const std::string article = get(m, "article_no"), ranges = get(m, "product_range");
    const std::string technology = get(m, "motor_technology"), design = get(m, "product_design");
    const std::string fanType = get(m, "fan_type");
    std::string out = "[";
    for (const Article &a : Articles()) {
        if (!article.empty()) {
            if (a.article != article && a.answered != article)
                continue;
        } else if (a.special || !inRanges(a, ranges) || (!technology.empty() && technology != Technology(a))
                   || (!design.empty() && design != Design(a)) || a.type.compare(0, fanType.size(), fanType) != 0) {
            continue;
        }
        if ((width > 0.0 && InstallWidth(a) > width) || (height > 0.0 && InstallHeight(a) > height))
            continue;
        Point p;
        if (!solve(a, qv, psf, density, margin, p))
            continue;
        out += (out.size() > 1 ? "," : "") + fanObject(a, p, qv);
    }
    return out + "]";
}

// Text for an SVG text node.
std::string svgText(const std::string &text)
{
    std::string out;
    for (const char ch : text)
        out += ch == '<' ? "&lt;" : ch == '>' ? "&gt;" : ch == '&' ? "&amp;" : std::string(1, ch);
    return out;
}

// A polyline of p(q) from 0 to qMax, cut where it falls below 0.
template <typename F>
std::string polyline(F pressure, double qMax, const std::function<double(double)> &X,
                     const std::function<double(double)> &Y, const char *style)
{
    std::string points;
    for (int i = 0; i <= 60; ++i) {
        const double q = qMax * i / 60.0, pa = pressure(q);
        if (!(pa >= 0.0))
            break;
        points += fixed(X(q), 1) + "," + fixed(Y(pa), 1) + " ";
    }
    return "<polyline fill=\"none\" " + std::string(style) + " points=\"" + points + "\"/>\n";
}

// The characteristic at the fan's highest speed and at the working speed,
// the system curve through the working point and the point itself, in
// "chart_width" x "chart_height" points (600 x 400 when absent).
std::string chart(const Members &m)
{
    const std::string number_ = get(m, "article_no");
    const Article *a = FindArticle(number_);
    // The program tests the whole reply against this text.
    if (!a)
        return "ERROR_JSONG";
    const double qv = number(m, "qv"), psf = number(m, "psf");
    Point p;
    const bool working = qv > 0.0 && psf > 0.0 && solve(*a, qv, psf, densityOf(m), 0.0, p);
    const double d = a->size / 1000.0, density = densityOf(m);
    const fanmodel::FamilyData &f = fanmodel::Data(fanmodel::Family::Plug);
    const double nMax = 60.0 * f.tipLimits[0] / (kPi * d);
    const fanmodel::Quadratic c = fanmodel::SpeedCurves(fanmodel::Family::Plug, d, density, nMax, true).back();
    const double qMax = c.a2 < 0.0 ? std::sqrt(-c.a0 / c.a2) : 1.0;
    const double pMax = std::max(1.0, c.a0);
    const double askedW = number(m, "chart_width"), askedH = number(m, "chart_height");
    const double W = askedW >= 200.0 && askedW <= 4000.0 ? std::floor(askedW) : 600.0;
    const double H = askedH >= 150.0 && askedH <= 4000.0 ? std::floor(askedH) : 400.0;
    const double left = 80.0, right = W - 30.0, top = 60.0, bottom = H - 50.0;
    const std::function<double(double)> X = [&](double q) { return left + (right - left) * q / qMax; };
    const std::function<double(double)> Y = [&](double pa) { return bottom - (bottom - top) * pa / pMax; };
    const std::string w = fixed(W, 0), h = fixed(H, 0);
    std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + w + "\" height=\"" + h
                      + "\" viewBox=\"0 0 " + w + " " + h + "\" font-family=\"sans-serif\" font-size=\"18\">\n";
    svg += "<title>" + svgText(a->type) + "</title>\n<rect width=\"100%\" height=\"100%\" fill=\"white\"/>\n";
    svg += "<text x=\"" + fixed(left, 0) + "\" y=\"28\" font-size=\"22\" font-weight=\"bold\">" + svgText(a->type) + " ("
           + svgText(a->answered) + ")</text>\n";
    svg += "<path d=\"M" + fixed(left, 0) + " " + fixed(top, 0) + " V" + fixed(bottom, 0) + " H" + fixed(right, 0)
           + "\" stroke=\"black\" fill=\"none\"/>\n";
    svg += "<text x=\"" + fixed(right, 0) + "\" y=\"" + fixed(bottom + 36, 0) + "\" text-anchor=\"end\">qv [m3/h] 0 - "
           + fixed(qMax, 0) + "</text>\n";
    svg += "<text x=\"" + fixed(left, 0) + "\" y=\"" + fixed(top - 8, 0) + "\">psf [Pa] 0 - " + fixed(pMax, 0) + "</text>\n";
    svg += polyline([&](double q) { return c.a0 + c.a2 * q * q; }, qMax, X, Y, "stroke=\"blue\" stroke-width=\"2\"");
    if (working) {
        // Fan laws: the working speed's curve has the same q^2 term.
        const double r = p.duty.speed / nMax;
        svg += polyline([&](double q) { return c.a0 * r * r + c.a2 * q * q; }, qMax, X, Y, "stroke=\"blue\"");
        svg += polyline([&](double q) { return psf * (q / qv) * (q / qv); }, std::min(qMax, qv * 1.4), X, Y,
                        "stroke=\"gray\" stroke-dasharray=\"6,4\"");
        svg += "<circle cx=\"" + fixed(X(qv), 1) + "\" cy=\"" + fixed(Y(psf), 1) + "\" r=\"5\" fill=\"red\"/>\n";
        svg += "<text x=\"" + fixed(X(qv) + 10, 1) + "\" y=\"" + fixed(Y(psf) - 10, 1) + "\" fill=\"red\">" + fixed(qv, 0)
               + " m3/h, " + fixed(psf, 0) + " Pa, " + fixed(p.duty.speed, 0) + " rpm</text>\n";
    }
    svg += "</svg>\n";
    std::error_code ec;
    std::filesystem::path folder = get(m, "chart_folder");
    if (folder.empty())
        folder = std::filesystem::temp_directory_path(ec);
    if (ec || !std::filesystem::is_directory(folder, ec))
        return error("chart folder not found");
    std::string name = "ZA_" + a->article + ".svg";
    for (char &ch : name)
        if (ch == '/' || ch == '\\')
            ch = '_';
    const std::filesystem::path file = folder / name;
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << svg;
    out.close();
    if (!out)
        return error("chart not written");
    Object o;
    o.num("IS_VALID", 1, 0);
    o.text("ARTICLE_NO", a->answered);
    o.text("CHART_FILE", file.string());
    return o.done();
}

std::string answer(const char16_t *request)
{
    if (!request)
        return error("no request");
    Members m;
    if (!zolva::fanselect::ParseFlatObject(zolva::fanselect::ToUtf8(request), m))
        return error("malformed request");
    if (get(m, "username").empty() || get(m, "password").empty())
        return error("user name and password required");
    const std::string cmd = get(m, "cmd");
    if (cmd == "search")
        return search(m);
    if (cmd == "get_chart")
        return chart(m);
    return error("unknown cmd");
}

} // namespace

ZOLVA_SUPPLIER_API const char *ZolvaLibraryVersion(void)
{
    return ZOLVA_LIBRARY_VERSION;
}

ZOLVA_SUPPLIER_API const char16_t *FanSelectJson(const char16_t *request)
{
    State &s = state();
    std::lock_guard lock(s.mutex);
    try {
        s.reply = zolva::fanselect::ToUtf16(answer(request));
    } catch (...) {
        s.reply = u"{\"IS_VALID\":0,\"ERROR_JSON\":\"internal error\"}";
    }
    return s.reply.c_str();
}
