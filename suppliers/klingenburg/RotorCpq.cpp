// Stand-in for the rotor supplier's verification library: a small
// effectiveness-NTU model of large aluminium and sorption wheels, with its own
// moist-air formulas (Hyland-Wexler, over ice below 0 degC), deterministic
// and without state.
#include "RotorCpq.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace {

constexpr int kOutputTextSize = 70;
constexpr double kHub = 0.5;   // m, hub of every large wheel
constexpr double kRho = 1.2;   // kg/m3, standard air (the standard point)
constexpr double kCp = 1.006;  // kJ/kgK, dry air
constexpr double kCpVapour = 1.86; // kJ/kgK
constexpr double kCpWater = 4.19;  // kJ/kgK, the condensate
constexpr double kLatent = 2501;   // kJ/kg at 0 degC
constexpr double kIceAt0 = -333.4; // kJ/kg, frost at 0 degC against water
constexpr double kCpIce = 2.1;     // kJ/kgK

// By profile 1..6 (wave codes 14..24): NTU at 2.5 m/s, and the pressure-drop
// line dp = a v + b v^2 (Pa at standard density). Fitted to typical catalogue
// figures of 200 mm deep wheels, and to the smaller wheels of the same
// profiles, so that a range runs on across 2500 mm.
constexpr double kNtu[6] = {4.5, 4.1, 3.1, 2.9, 2.0, 1.7};
constexpr double kDropA[6] = {60, 52, 45, 38, 32, 27};
constexpr double kDropB[6] = {2.5, 2.2, 2.0, 1.8, 1.6, 1.4};
// By profile: matrix mass (kg) and matrix list price per m2 of wheel face,
// aluminium foil; the price of the other foils by material factor.
constexpr double kMatrixMass[6] = {46.9, 43.3, 39.3, 34.8, 28.4, 24.0};
constexpr double kMatrixPrice[6] = {311, 277, 236, 198, 164, 140};

// Pa, Hyland-Wexler as ASHRAE publishes it: over ice below 0 degC, over
// water from 0 degC.
double SaturationPressure(double t)
{
    const double T = t + 273.15;
    const double lnp = t < 0 ? -5674.5359 / T + 6.3925247 - 0.009677843 * T + 6.2215701e-7 * T * T
                                   + 2.0747825e-9 * T * T * T - 9.484024e-13 * T * T * T * T + 4.1635019 * std::log(T)
                             : -5800.2206 / T + 1.3914993 - 0.048640239 * T + 4.1764768e-5 * T * T
                                   - 1.4452093e-8 * T * T * T + 6.5459673 * std::log(T);
    return std::exp(lnp);
}
double RatioAt(double P, double pv) { return 0.622 * pv / (P - pv); }                      // kg/kg
double SaturationRatio(double P, double t) { return RatioAt(P, SaturationPressure(t)); }
double RelativeHumidity(double P, double x, double t) { return x * P / (0.622 + x) / SaturationPressure(t) * 100; }
double Enthalpy(double t, double x) { return kCp * t + x * (kLatent + kCpVapour * t); } // kJ/kg dry air
double TemperatureAt(double h, double x) { return (h - kLatent * x) / (kCp + kCpVapour * x); }
// kJ/kg of the water that leaves the air: frost below 0 degC.
double CondensateEnthalpy(double t) { return t < 0 ? kIceAt0 + kCpIce * t : kCpWater * t; }

// Temperature at which air of humidity ratio x is saturated (the frost point
// below 0 degC), by bisection within -100..200 degC.
double DewPoint(double P, double x)
{
    const double pv = x * P / (0.622 + x);
    double lo = -100, hi = 200;
    for (int i = 0; i < 60; ++i) {
        const double mid = (lo + hi) / 2;
        (SaturationPressure(mid) < pv ? lo : hi) = mid;
    }
    return (lo + hi) / 2;
}

// kg/s of dry air in a flow (m3/h) of moist air of humidity ratio x at t:
// ideal gases, 287.042 J/kgK, the vapour by the molar-mass ratio 1.607858.
double DryAir(double flow, double t, double x, double P)
{
    return flow / 3600 * P / (287.042 * (t + 273.15) * (1 + 1.607858 * x));
}

double Effectiveness(double ntu, double cr)
{
    if (cr >= 1 - 1e-9)
        return ntu / (1 + ntu);
    const double e = std::exp(-ntu * (1 - cr));
    return (1 - e) / (1 - cr * e);
}

struct Inlet {
    double flow, t, rh; // m3/h, degC, %
};

struct Point {
    double supplyT, supplyRh, exhaustT, exhaustRh;
    double supplyVelocity, exhaustVelocity;
    double supplyDrop, supplyDropStd, exhaustDrop, exhaustDropStd;
    double totalHeat, sensibleHeat, tempEff, humEff;
    double moisture, condensate, frost, standardEff;
};

struct Wheel {
    double diameter; // mm
    double area;     // m2, one air side
    int profile;     // 0..5
    bool sorption;
    double P;        // Pa
};

double Ntu(const Wheel &w, double v) { return kNtu[w.profile] * std::pow(2.5 / v, 0.6); }

double DropStd(const Wheel &w, double v) { return kDropA[w.profile] * v + kDropB[w.profile] * v * v; }

double Ratio(double a, double b) { return b == 0 ? 0 : a / b; }

// A value as a whole number within lo..hi (not a number: lo).
int Whole(double v, int lo, int hi) { return v >= lo ? (v <= hi ? static_cast<int>(v) : hi) : lo; }

// The state of an outlet that holds the enthalpy h and the water x (both per
// kg of dry air; the water as vapour or condensate). Water above saturation
// condenses, or freezes below 0 degC, and its latent heat stays in the air;
// the condensate leaves at the outlet temperature. At exactly 0 degC the
// balance may fall within the heat of freezing: part water, part frost.
struct Outlet {
    double t, x, condensed; // degC, kg/kg, kg/kg
};

Outlet SettleOutlet(double P, double h, double x)
{
    const double unsaturated = TemperatureAt(h, x);
    if (x <= SaturationRatio(P, unsaturated))
        return Outlet{unsaturated, x, 0};
    // Saturated: the outlet lies between the all-vapour temperature and the
    // dew point of x, where the balance below rises steadily with t.
    auto excess = [&](double t, double condensateH) {
        const double xs = std::min(SaturationRatio(P, t), x);
        return Enthalpy(t, xs) + (x - xs) * condensateH - h;
    };
    double lo = unsaturated, hi = std::max(DewPoint(P, x), unsaturated);
    if (lo < 0 && hi >= 0) {
        if (excess(0, kIceAt0) <= 0 && excess(0, 0) >= 0) {
            const double xs = std::min(SaturationRatio(P, 0), x);
            return Outlet{0, xs, x - xs};
        }
        (excess(0, kIceAt0) > 0 ? hi : lo) = 0;
    }
    for (int i = 0; i < 80; ++i) {
        const double mid = (lo + hi) / 2;
        (excess(mid, CondensateEnthalpy(mid)) > 0 ? hi : lo) = mid;
    }
    const double t = (lo + hi) / 2;
    const double xs = std::min(SaturationRatio(P, t), x);
    return Outlet{t, xs, x - xs};
}

bool RatePoint(const Wheel &w, const Inlet &s, const Inlet &e, Point &p)
{
    p = Point{};
    // The moist-air formulas hold from -100 to 200 degC.
    auto air = [](const Inlet &i) { return i.t >= -100 && i.t <= 200 && std::isfinite(i.rh); };
    if (!air(s) || !air(e))
        return false;
    const double vs = s.flow / 3600 / w.area;
    const double ve = e.flow / 3600 / w.area;
    if (!(vs >= 0.5 && vs <= 8 && ve >= 0.5 && ve <= 8))
        return false;
    const double minFlow = std::min(s.flow, e.flow);
    const double eps = Effectiveness(Ntu(w, std::min(vs, ve)), minFlow / std::max(s.flow, e.flow));
    const double etaS = eps * minFlow / s.flow;
    p.supplyT = s.t + etaS * (e.t - s.t);

    const double xs = RatioAt(w.P, SaturationPressure(s.t) * s.rh / 100);
    const double xe = RatioAt(w.P, SaturationPressure(e.t) * e.rh / 100);
    // Each stream carries the dry air of its inlet.
    const double ms = DryAir(s.flow, s.t, xs, w.P), me = DryAir(e.flow, e.t, xe, w.P);
    const double r = ms / me;
    // The sensible balance alone tells whether the exhaust cools below its dew point.
    const double exhaustDry = e.t - r * (p.supplyT - s.t);
    // Sorption foils move moisture always; plain foils only what condenses.
    const double share = w.sorption ? 0.9 : (exhaustDry < DewPoint(w.P, xe) ? 0.25 : 0);
    double xso = xs + share * eps * minFlow / s.flow * (xe - xs);
    xso = std::min(xso, SaturationRatio(w.P, p.supplyT));

    // The exhaust gives what the supply takes, heat and water alike.
    const Outlet out = SettleOutlet(w.P, Enthalpy(e.t, xe) - r * (Enthalpy(p.supplyT, xso) - Enthalpy(s.t, xs)),
                                    xe - r * (xso - xs));
    p.exhaustT = out.t;
    p.condensate = me * 3600 * out.condensed;
    p.supplyRh = std::min(100.0, RelativeHumidity(w.P, xso, p.supplyT));
    p.exhaustRh = std::min(100.0, RelativeHumidity(w.P, out.x, p.exhaustT));
    p.supplyVelocity = vs;
    p.exhaustVelocity = ve;
    p.supplyDropStd = DropStd(w, vs);
    p.exhaustDropStd = DropStd(w, ve);
    // Laminar channels: the drop follows the kinematic viscosity, ~ T^1.7.
    p.supplyDrop = p.supplyDropStd * std::pow(((s.t + p.supplyT) / 2 + 273.15) / 293.15, 1.7);
    p.exhaustDrop = p.exhaustDropStd * std::pow(((e.t + p.exhaustT) / 2 + 273.15) / 293.15, 1.7);
    p.sensibleHeat = std::fabs(ms * (kCp + kCpVapour * xs) * (p.supplyT - s.t));
    p.totalHeat = std::fabs(ms * (Enthalpy(p.supplyT, xso) - Enthalpy(s.t, xs)));
    p.tempEff = Ratio(std::fabs(p.supplyT - s.t), std::fabs(e.t - s.t)) * 100;
    p.humEff = Ratio(std::fabs(xso - xs), std::fabs(xe - xs)) * 100;
    p.moisture = ms * 3600 * std::fabs(xso - xs);
    p.frost = (p.exhaustT <= 0 && p.condensate > 0) ? 1 : 0;
    p.standardEff = Effectiveness(Ntu(w, vs), 1) * 100;
    return true;
}

// Leakage through the seals grows with the rim and the pressure difference.
void Leakage(const Wheel &w, double flow, double dp, bool purge, double &oacf, double &eatr)
{
    const double leak = 9 * std::sqrt(std::fabs(dp)) * w.diameter / 1000; // m3/h
    const double carryOver = purge ? 0.3 : 1.6;                           // %
    if (dp >= 0) {
        oacf = (flow + leak) / flow + (purge ? 0.05 : 0);
        eatr = carryOver;
    } else {
        oacf = (flow - leak) / flow;
        eatr = carryOver + leak / flow * 100;
    }
}

int Segments(double D) { return D <= 3000 ? 6 : D <= 3600 ? 8 : D <= 4000 ? 10 : 12; }

char DriveLetter(double code)
{
    if (code == 1100) return 'K';
    if (code == 1111) return 'P';
    if (code == 1101) return 'E';
    if (code == 1141) return 'B';
    return 'N';
}

char ControlLetter(double code)
{
    if (code == 1111) return 'V';
    if (code == 1141) return 'C';
    if (code == 1100 || code == 1101) return 'R';
    return '0';
}

// Type text: "RT" kind '-' drive ' ' diameter '/' profile ' ' material ' ' casing
// ... (fixed to position 29), segments (1 or 2 digits), '-', then the tail.
void TypeText(const double *in, const double *out, char *text)
{
    const double D = in[21];
    const char kind = in[23] == 6 ? 'S' : in[23] == 1 ? 'U' : 'E';
    char head[40];
    std::snprintf(head, sizeof head, "RT%c-%c %04d/%02d M%02d C%04d/%04d", kind, DriveLetter(in[34]),
                  Whole(D, 0, 9999), Whole(in[28], 0, 99), Whole(in[23], 0, 99), Whole(out[31], 0, 9999),
                  Whole(out[32], 0, 9999));
    char tail[32];
    const int cls = Whole(out[39], 1, 7);
    std::snprintf(tail, sizeof tail, "-%c--%c%d--%c--%c--%c--%c--%c%c--%c%c", in[31] == 1 ? 'B' : 'A',
                  'A' + cls - 1, Whole(out[38], 0, 9), in[33] == 1 ? 'S' : 'N', in[35] != 0 ? 'R' : 'S',
                  'L', static_cast<char>('A' + (Whole(in[37], 100, 199) - 100) / 10),
                  in[29] == 1 ? 'G' : '0', ControlLetter(in[34]),
                  in[41] == 1 ? '1' : in[41] == 2 ? 'P' : '0', (in[39] > 0 || in[40] > 0) ? '1' : '0');
    std::snprintf(text, kOutputTextSize, "%-29.29s %d%s", head, Segments(D), tail);
}

} // namespace

extern "C" int ROTOR_CPQ_CALCULATION_VERIFICATION(char **inTexts, double *in, double *out, char **outTexts)
{
    if (!in || !out)
        return 0;
    std::fill(out, out + 100, 0.0);
    const double D = in[21];
    const int waveCode = Whole(in[28], 0, 99);
    const double material = in[23];
    const double P = in[19] * 100;
    if (!(D >= 2000 && D <= 6000) || waveCode < 14 || waveCode > 24 || waveCode % 2 != 0 || !(P > 0)
        || !std::isfinite(P) || !(material == 1 || material == 2 || material == 3 || material == 6))
        return 0;
    for (int i : {39, 40, 50})
        if (!std::isfinite(in[i]))
            return 0;
    const double hub = kHub;
    Wheel w{D, 3.14159265358979 / 8 * ((D / 1000) * (D / 1000) - hub * hub), (waveCode - 14) / 2, material == 6, P};

    Point winter;
    if (!RatePoint(w, Inlet{in[1], in[2], in[3]}, Inlet{in[7], in[8], in[9]}, winter))
        return 0;
    const bool purge = in[33] == 1;
    out[0] = 1;
    out[1] = winter.supplyT;
    out[2] = winter.supplyRh;
    out[3] = winter.supplyVelocity;
    out[4] = winter.supplyDrop;
    out[5] = winter.supplyDropStd;
    out[8] = winter.exhaustT;
    out[9] = winter.exhaustRh;
    out[10] = winter.exhaustVelocity;
    out[11] = winter.exhaustDrop;
    out[12] = winter.exhaustDropStd;
    out[15] = winter.totalHeat;
    out[16] = winter.sensibleHeat;
    out[17] = out[19] = out[44] = winter.tempEff;
    out[18] = out[20] = out[45] = winter.humEff;
    out[21] = winter.moisture;
    out[22] = winter.condensate;
    out[23] = winter.frost;
    out[36] = winter.standardEff;

    double oacf, eatr;
    Leakage(w, in[1], 250, purge, oacf, eatr);
    out[27] = oacf;
    out[24] = eatr;
    out[28] = purge ? oacf : 0;
    out[25] = purge ? eatr : 0;
    Leakage(w, in[1], in[50], purge, oacf, eatr);
    out[55] = eatr;
    out[56] = oacf;

    const double side = D + 200;
    out[31] = in[39] > 0 ? in[39] : side;
    out[32] = in[40] > 0 ? in[40] : side;
    out[33] = D <= 3200 ? 350 : 505;
    // Matrix by face area, casing by side and depth, drive by diameter.
    const double face = 3.14159265358979 / 4 * ((D / 1000) * (D / 1000) - hub * hub); // m2
    const double casingSide = std::max(out[31], out[32]);
    // Panels by the side, the band around them also by the depth.
    const double depthFactor = (2 + out[33] / 290) / 3;
    const bool drive = in[34] != 0;
    const double materialFactor = material == 2 ? 1.2 : material == 3 ? 1.5 : material == 6 ? 1.65 : 1;
    out[34] = kMatrixPrice[w.profile] * materialFactor * face + 0.166 * casingSide * depthFactor
              + (drive ? 0.0611 * D + 75 : 0) + (purge ? 180 : 0);
    out[35] = kMatrixMass[w.profile] * face + 0.0458 * casingSide * depthFactor + (drive ? 11 : 0);
    out[37] = D;
    out[38] = (waveCode - 12) / 2;
    if (in[34] != 0) {
        out[46] = D <= 3400 ? 370 : 750;
        out[47] = D <= 3400 ? 1.1 : 1.9;
        out[48] = 400;
        out[49] = 3;
    }

    // Energy class at 5/25 degC with balanced flows.
    const double flow = in[1];
    const double dropStd = DropStd(w, winter.supplyVelocity);
    const double fanPower = 2 * flow / 3600 * dropStd / 0.6; // W
    const double heat = kRho * flow / 3600 * kCp * 20 * winter.standardEff / 100; // kW
    const double cop = heat * 1000 / (fanPower + out[46]);
    const double eta = cop > 0 ? (1 - 1 / cop) * winter.standardEff : 0;
    out[40] = eta;
    out[39] = eta >= 74 ? 1 : eta >= 70 ? 2 : eta >= 65 ? 3 : eta >= 60 ? 4 : 5;
    out[51] = Segments(D);

    if (in[38] == 1) {
        Point summer;
        if (RatePoint(w, Inlet{in[4], in[5], in[6]}, Inlet{in[10], in[11], in[12]}, summer)) {
            out[70] = summer.supplyT;
            out[71] = summer.supplyRh;
            out[72] = summer.supplyVelocity;
            out[73] = summer.supplyDrop;
            out[74] = summer.supplyDropStd;
            out[76] = summer.exhaustT;
            out[77] = summer.exhaustRh;
            out[78] = summer.exhaustVelocity;
            out[79] = summer.exhaustDrop;
            out[80] = summer.exhaustDropStd;
            out[82] = summer.totalHeat;
            out[83] = summer.sensibleHeat;
            out[84] = out[88] = summer.tempEff;
            out[85] = out[89] = summer.humEff;
            out[90] = summer.moisture;
            out[91] = summer.condensate;
            out[92] = summer.frost;
            out[93] = summer.standardEff;
        }
    }
    if (outTexts && outTexts[0])
        TypeText(in, out, outTexts[0]);
    (void)inTexts;
    return 1;
}

const char *ZolvaLibraryVersion(void)
{
    return ZOLVA_LIBRARY_VERSION;
}
