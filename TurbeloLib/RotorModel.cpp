#include "RotorModel.h"

#include "Psychrometrics.h"
#include "StepSearch.h"
#include "TurbeloLib.h"

#include <algorithm>
#include <cmath>

namespace turbelo {

namespace {

struct Curve {
    double a, b, c;
};

// Sensible efficiency eff = A v^2 + B v + C (%, v face velocity m/s), by wave
// code 1..5; catalogue fits. Row 0: materials 1 and 2, then 3, 4, 5.
constexpr Curve kSensible[4][5] = {
    {{-0.15, -1.75, 87.1}, {-0.2544, -0.817, 84.6138}, {-0.2, -4.8, 89.2}, {-0.2537, -3.1678, 84.839},
     {0.49, -7.22, 81.61}},
    {{0.05, -2.9329, 87.44}, {-0.0365, -2.2106, 85.554}, {0, -4.75, 87.967}, {0.4996, -7.877, 87},
     {0.49, -7.22, 80.2}},
    {{0.503, -5.582, 91.373}, {-0.2544, -0.817, 84.6138}, {-0.0059, -3.6786, 86.412}, {-0.2537, -3.1678, 84.839},
     {0.49, -7.22, 81.61}},
    {{-0.4231, -1.5312, 86.556}, {-0.522, -0.7341, 84.558}, {-0.0059, -3.6786, 86.412}, {0.4996, -7.877, 87},
     {0.49, -7.22, 81.61}},
};

// Humidity efficiency lat = B V + C (%) of the hygroscopic materials 2, 4, 3.
struct Line {
    double b, c;
};
constexpr Line kLatent2[5] = {{-6.5524, 100.15}, {-8.2464, 100.38}, {-8.7137, 97.84}, {-9.7997, 92.771},
                              {-8.5173, 85.037}};
constexpr Line kLatent4[5] = {{-6.5524, 97.15}, {-8.2464, 100.38}, {-8.7137, 97.84}, {-9.7997, 92.771},
                              {-8.5173, 85.037}};
constexpr Line kLatent3[5] = {{-12.117, 93.312}, {-10.79, 84.388}, {-12.105, 85.361}, {-11.28, 77.862},
                              {-12.172, 76.722}};

// Pressure drop dp = Q2 v^2 + Q1 v + Q0 (Pa) by wave code 1..5.
constexpr double kQ2[5] = {0, 1.9713, 2.0061, 3.6733, 0};
constexpr double kQ1[5] = {78.307, 68.465, 56.589, 34.167, 24.418};
constexpr double kQ0[5] = {-4.85, -2.0911, -0.4656, -0.4976, 0.1732};

// Wave height of the model, mm (the geometry uses 2.7 for code 5).
constexpr double kModelWaveHeight[5] = {1.4, 1.55, 1.7, 2.0, 2.65};

// Condensate search: 0.001 K steps, at most 200 K above the start.
constexpr long kCondensateSteps = 200000;

const Curve &SensibleCurve(int material, int code)
{
    const int row = material == 3 ? 1 : material == 4 ? 2 : material == 5 ? 3 : 0;
    return kSensible[row][code - 1];
}

double SaturatedEnthalpy(double P, double t) { return AirStateFromRelativeHumidity(P, 1, t, kBasicParts).enthalpy; }

// First X + k * 0.001 (k >= 1) whose saturated enthalpy is at least M.
double RaiseToEnthalpy(double P, double X, double M)
{
    auto reached = [&](long k) { return SaturatedEnthalpy(P, X + 0.001 * k) >= M; };
    return X + 0.001 * FirstStep(1, kCondensateSteps, reached);
}

// Moist-air density, kg/m3; x in g/kg, T in K, P in Pa.
double Density(double xIn, double xOut, double T, double P)
{
    return 1.0 / (((xIn + xOut) / 2.0 / 1000.0 / 0.018 + 34.72222222222222) * 8.314 * T / P);
}

// Sutherland's law, Pa s.
double Viscosity(double T) { return 1.458e-6 * std::pow(T, 1.5) / (T + 110.4); }

double Ratio(double numerator, double denominator) { return denominator == 0 ? 0.0 : numerator / denominator; }

// Enthalpy of moist air, kJ per kg of dry air (x in g/kg), with the constants
// of the library's moist-air package.
double EnthalpyOf(double t, double xg) { return (1.86 * t + 2501.0) * xg / 1000.0 + 1.006 * t; }

// Temperature of air holding x (g/kg) with enthalpy h (kJ/kg), all as vapour.
double TemperatureOf(double h, double xg) { return (h - 2.501 * xg) / (1.006 + 0.00186 * xg); }

// Saturated humidity ratio, g/kg (over ice below 0 degC).
double SaturatedRatio(double P, double t) { return AirStateFromRelativeHumidity(P, 1, t, kBasicParts).humidityRatio; }

// Enthalpy of the water that leaves the air, kJ/kg: frost below 0 degC.
double CondensateEnthalpy(double t) { return t < 0 ? -333.4 + 2.1 * t : 4.186 * t; }

// Dry air carried by a flow of moist air at its inlet state, kg/s.
double DryAirFlow(double flow, double t, double xg, double P) { return flow / 3600 / SpecificVolume(P, t, xg); }

} // namespace

namespace {

// The operating point as the model reads it: the inlet conditions, the face
// velocities and what the corrections depend on.
struct Point {
    int m = 0, code = 0, variant = 0;
    double P = 0, n = 0, tc = 0, tw = 0, phic = 0, phiw = 0, s = 1.4;
    double D = 0, area = 0, F = 0, G = 0, tm = 0, vm = 0;
    bool balanced = false, dry = false;
};

Point ReadPoint(const RotorInput &in)
{
    Point p;
    p.m = in.material;
    p.code = in.waveCode;
    p.variant = in.variant;
    p.P = in.pressure;
    p.n = in.speed;
    p.tc = in.coldT;
    p.tw = in.warmT;
    p.phic = in.coldRh;
    p.phiw = in.warmRh;

    p.D = in.diameter;
    const double d = in.hubDiameter;
    p.area = 3.14 * 0.5 * ((p.D / 2) * (p.D / 2) - (d / 2) * (d / 2));
    p.F = in.warmFlow / 3600.0 / p.area;
    p.G = in.coldFlow / 3600.0 / p.area;
    p.tm = (p.tc + p.tw) / 2;
    p.vm = (p.F + p.G) / 2;

    if (in.variant == 1) {
        p.s = 0.83;
        if (p.m == 4 && p.F != p.G)
            p.s = 0.2;
    }
    if (p.phic == 0 || p.phiw == 0) {
        p.phic = 0.1;
        p.phiw = 0.1;
    }
    p.dry = p.phic == 0.1 || p.phiw == 0.1;
    p.balanced = p.F == p.G;
    return p;
}

// Inlet states and the figures the later steps share.
struct Inlets {
    bool needWetBulb = false;
    AirState warm, cold;
    double xw = 0, hw = 0, dpw = 0, xc = 0, hc = 0, hsc = 0, cpw = 0, cpc = 0, minFG = 0;
};

Inlets ReadInlets(const Point &p)
{
    Inlets i;
    const int m = p.m;
    i.needWetBulb = m == 3 || m == 5 || (m == 4 && p.code == 1);
    const unsigned inletParts = kDewPoint | (i.needWetBulb ? kWetBulb : 0u);
    i.warm = AirStateFromRelativeHumidity(p.P, p.phiw / 100.0, p.tw, inletParts);
    i.cold = AirStateFromRelativeHumidity(p.P, p.phic / 100.0, p.tc, inletParts);
    i.xw = i.warm.humidityRatio;
    i.hw = i.warm.enthalpy;
    i.dpw = i.warm.dewPoint;
    i.xc = i.cold.humidityRatio;
    i.hc = i.cold.enthalpy;
    i.hsc = SaturatedEnthalpy(p.P, p.tc);
    i.cpw = i.xw / 1000.0 * 1.85 + 1.005;
    i.cpc = i.xc / 1000.0 * 1.85 + 1.005;
    i.minFG = std::min(p.F, p.G);
    return i;
}

// Sensible efficiency from the curves, mixed towards counterflow on unequal
// flows; ratio is how much the mixing raised it.
double SensibleEfficiency(const Point &p, double minFG, double &ratio)
{
    const int m = p.m;
    const int code = p.code;
    const double F = p.F;
    const double tc = p.tc;
    const Curve &curve = SensibleCurve(m, code);
    const double S = p.balanced ? F : minFG;
    const double Cr = p.balanced ? 1.0 : minFG / std::max(F, p.G);
    double value = curve.a * S * S + curve.b * S + curve.c;
    if (m == 1 && code == 2) {
        if (p.tm < 18)
            value = F > 2.8 ? 83.797 - 2.3333 * F : -0.5752 * F * F - 2.8754 * F + 90.091;
        if (F > 2.7) {
            if (tc < -8)
                value *= 1.045712;
            else if (tc < 0)
                value *= 1 - tc * 0.5714 / 100;
        } else if (F > 2.5) {
            if (tc < -8)
                value *= 1.028568;
            else if (tc < 0)
                value *= 1 - tc * 0.3571 / 100;
        }
    }
    if (m == 3 && code == 2)
        value = p.tm < 18 ? 84.067 - 2.8 * F : 84.13 - 4.15 * F;
    double eff = value;
    ratio = 1;
    if (!p.balanced) {
        const double eff0 = value;
        const double e0 = eff0 / 100;
        const double ntu = e0 / (1 - e0);
        const double E = std::exp(-ntu * (1 - Cr));
        const double ecf = (1 - E) * 100 / (1 - Cr * E);
        eff = eff0 + p.s * (ecf - eff0);
        ratio = eff / eff0;
        if (eff > 99.5) {
            eff = 99.5;
            ratio = 99.5 / eff0;
        }
    }
    return eff;
}

// Rotor speed: no change from 15 rpm on.
double SpeedCorrected(double n, double eff)
{
    if (n < 7)
        eff *= (std::log(n) * 0.088067 + 0.565133) / 0.75413;
    else if (n <= 15)
        eff *= (0.01021 * n - 0.00034 * n * n + 0.67748) / 0.75413;
    return eff;
}

// Temperature-level corrections; the result is capped at 96.5 %.
double TemperatureEfficiency(const Point &p, const Inlets &i, double eff)
{
    const int m = p.m;
    const int code = p.code;
    const double tm = p.tm;
    const double vm = p.vm;
    double w;
    if (i.needWetBulb) {
        const double dd = std::min(10.3, std::fabs(i.warm.wetBulb - i.cold.wetBulb)) * 0.0044;
        double ap = 0;
        if (tm > 30)
            ap = 0.0381 - 0.017 * vm - dd;
        else if (tm > 25)
            ap = (0.0381 - 0.017 * vm) * (0.2 * tm - 5) - dd;
        if (code == 1 && m == 4)
            ap *= 1.4;
        else if (code == 3)
            ap = m == 3 ? ap * 1.5 : ap / 1.5;
        else if (code == 5 && m == 3)
            ap *= 0.8;
        w = (m == 3 && code == 2) ? eff : eff * (1 + ap);
    } else if (m == 4 && tm > 25) {
        const double a2 = 0.0038 - 0.0062 * std::min(3.3, vm);
        w = eff * (1 + a2);
        if (code == 3)
            w += a2 * w;
        else if (code == 4)
            w += a2 * w / 2;
    } else {
        w = eff;
    }
    if (p.variant == 1) {
        if (m == 3 && code == 4)
            w *= 0.937;
        if (m == 1 && code == 2)
            w *= 0.97;
    }
    return std::min(96.5, w);
}

// Outlet states and the moisture each stream gives up or takes (kg/h).
// Humidity ratios K and x in kg/kg, warmOutX and coldOutX in g/kg.
struct Moisture {
    double J = 0, K = 0, x = 0;
    double H = 0, L = 0;
    double hwo = 0, hco = 0;
    double warmOutRh = 0, coldOutRh = 0;
    double warmOutX = 0, coldOutX = 0;
    bool saturated = false;
};

// Non-hygroscopic foil: no transfer above the warm dew point; below it the
// warm stream condenses and the cold side takes up to its humidity limit.
void CondensingMoisture(const Point &p, const Inlets &i, double X, double Y, Moisture &mo)
{
    const double P = p.P, F = p.F, G = p.G, tc = p.tc, tw = p.tw, area = p.area;
    const double xw = i.xw, xc = i.xc, hw = i.hw, hc = i.hc, dpw = i.dpw, hsc = i.hsc;
    if (X >= dpw) {
        const AirState wo = AirStateFromHumidityRatio(P, xw / 1000, X, kBasicParts);
        const AirState co = AirStateFromHumidityRatio(P, xc / 1000, Y, kBasicParts);
        mo.hwo = wo.enthalpy;
        mo.hco = co.enthalpy;
        mo.warmOutRh = wo.relativeHumidity;
        mo.coldOutRh = co.relativeHumidity;
        mo.warmOutX = xw;
        mo.coldOutX = xc;
        return;
    }
    const AirState dew = AirStateFromRelativeHumidity(P, 1, dpw, kBasicParts);
    const double xdp = dew.humidityRatio, hdp = dew.enthalpy;
    double M = hdp - ((hdp - hsc) / (dpw - tc) * 0.8446 + 0.1224) * 0.98 * (dpw - X);
    mo.J = RaiseToEnthalpy(P, X, M);
    double xsJ = AirStateFromRelativeHumidity(P, 1, mo.J, kBasicParts).humidityRatio;
    mo.K = xsJ / 1000; // kept from this first search
    const double hl = 4.186 * mo.J;
    const double Yh = (hw - M) * F / G + hc;
    const double Z = (xdp / 1000 - mo.K) * F;
    const double xci = xc / 1000;
    double x = (Yh - 1.005 * Y) / (2501 + 1.85 * Y);
    for (int k = 0; k < 10; ++k)
        x = (Yh - (Z - (x - xci) * G) * hl / G - 1.005 * Y) / (2501 + 1.85 * Y);
    const double xlimRh = (89.89 - (tw - Y) * 0.3578) / 100;
    const double xlim = AirStateFromRelativeHumidity(P, xlimRh, Y, kBasicParts).humidityRatio;
    if (x > xlim / 1000) {
        const double hcoLim = AirStateFromHumidityRatio(P, xlim / 1000, Y, kBasicParts).enthalpy;
        M = hw + (hc - hcoLim) * G / F - ((xdp / 1000 - xsJ / 1000) * F - (xlim / 1000 - xci) * G) * hl / F;
        mo.J = RaiseToEnthalpy(P, X, M);
        xsJ = AirStateFromRelativeHumidity(P, 1, mo.J, kBasicParts).humidityRatio;
        x = xlim / 1000;
    }
    mo.x = x;
    const AirState co = AirStateFromHumidityRatio(P, x, Y, kBasicParts);
    mo.hwo = M;
    mo.hco = co.enthalpy;
    mo.warmOutRh = 100;
    mo.coldOutRh = co.relativeHumidity;
    mo.warmOutX = xsJ;
    mo.coldOutX = x * 1000;
    if (Ratio((x - xci) * G * 100, (xw / 1000 - xci) * i.minFG) > 0) {
        mo.H = (xw / 1000 - xsJ / 1000) * F * area * 1.2 * 3600;
        mo.L = (x - xci) * G * area * 1.2 * 3600;
    }
}

// Humidity efficiency of a hygroscopic foil (%), with its speed and
// temperature-level corrections.
double HumidityEfficiency(const Point &p, double minFG, double ratio)
{
    const int m = p.m;
    const int code = p.code;
    const double n = p.n, tm = p.tm, vm = p.vm;
    const double V = std::max(p.F, p.G);
    double lat;
    if (m == 2) {
        lat = kLatent2[code - 1].b * V + kLatent2[code - 1].c;
    } else if (m == 4) {
        lat = (kLatent4[code - 1].b * V + kLatent4[code - 1].c) * (1 - std::max(0.0, 0.0607 - 0.0199 * minFG));
    } else {
        lat = std::max(0.0, kLatent3[code - 1].b * V + kLatent3[code - 1].c);
    }
    if (!p.balanced)
        lat = std::min(99.5, ratio * lat);
    lat = std::max(0.0, (0.0008 - 0.0025 * vm) * tm * tm + (0.0251 * vm - 0.0225) * tm + lat);
    double E;
    if (p.variant == 1 && m == 4 && !p.balanced)
        E = n > 15 ? (0.046 * n + 0.08) * lat : (std::log(n) * 0.3747 - 0.2447) * lat * 0.94;
    else
        E = n > 15 ? (0.0071 * n + 0.3032) * lat / 0.4452 : (std::log(n) * 0.1989 - 0.1299) * lat / 0.4452;
    if (m == 4 && code == 1)
        E *= tm > 25 ? 0.6 : 0.9;
    if (m == 3 && tm > 25) {
        if (code == 3)
            E *= 0.88;
        else if (code == 5)
            E *= 0.91;
    }
    return E;
}

// Hygroscopic foil: the moisture moves by the humidity efficiency, neither
// outlet above saturation.
void HygroscopicMoisture(const Point &p, const Inlets &i, double X, double Y, double ratio, Moisture &mo)
{
    const double P = p.P, F = p.F, G = p.G, area = p.area;
    const double xw = i.xw, xc = i.xc;
    const double E = HumidityEfficiency(p, i.minFG, ratio);
    const double transfer = (xw / 1000 - xc / 1000) * i.minFG * (E / 100);
    mo.K = xw / 1000 - transfer / F;
    AirState wo = AirStateFromHumidityRatio(P, mo.K, X, kBasicParts);
    if (wo.relativeHumidity > 100) {
        wo = AirStateFromRelativeHumidity(P, 1, X, kBasicParts);
        mo.K = wo.humidityRatio / 1000;
        mo.saturated = true;
    }
    mo.H = (xw / 1000 - mo.K) * F * area * 1.2 * 3600;
    mo.x = xc / 1000 + transfer / G;
    AirState co = AirStateFromHumidityRatio(P, mo.x, Y, kBasicParts);
    if (co.relativeHumidity > 100) {
        // The cold outlet cannot hold more than saturation.
        co = AirStateFromRelativeHumidity(P, 1, Y, kBasicParts);
        mo.x = co.humidityRatio / 1000;
    }
    mo.L = (mo.x - xc / 1000) * G * area * 1.2 * 3600;
    mo.hwo = wo.enthalpy;
    mo.hco = co.enthalpy;
    mo.warmOutRh = wo.relativeHumidity;
    mo.coldOutRh = co.relativeHumidity;
    mo.warmOutX = wo.humidityRatio;
    mo.coldOutX = co.humidityRatio;
}

// Pressure drop of one stream at standard density, Pa.
double StandardDrop(const Point &p, double v)
{
    const int m = p.m;
    const int code = p.code;
    double dp = (m == 3 && code == 5) ? 43.86 * v - 2.866 * v * v - 15.139
                                      : kQ2[code - 1] * v * v + kQ1[code - 1] * v + kQ0[code - 1];
    if (m == 5 && code == 4)
        dp *= 1.1;
    if (m == 4 && code == 1)
        dp *= 1.05 * 1.1;
    if (m == 1 && code == 3)
        dp *= 0.9;
    if (p.variant == 1) {
        if (m == 3 && code == 4)
            dp *= 1.3;
        if (m == 1 && code == 2)
            dp *= 1.1;
    }
    return dp;
}

// One air side's state: degC and g/kg.
struct Air {
    double t = 0, xg = 0;
};

// The outlets the record gives and the water that leaves the air.
struct Outlets {
    Air supplyIn, supplyOut, exhaustIn, exhaustOut;
    double supplyOutRh = 0, exhaustOutRh = 0;
    double supplyMass = 0, exhaustMass = 0;   // kg/s of dry air
    double supplyCondensate = 0;              // kg/s, water the supply air gives up that the exhaust does not take
    double exhaustCondensate = 0;             // kg/s, water (frost below 0 degC) beyond the exhaust's saturation
    bool exhaustSaturated = false;
};

// Temperature at which saturated air, with the water beyond saturation left
// as condensate (frost below 0 degC), holds the enthalpy h and the water x:
// between the all-vapour temperature and the dew point of x, where the
// enthalpy rises with the temperature. Exactly 0 degC when the balance falls
// in the latent heat of freezing (part water, part frost).
double SaturatedOutlet(double P, double h, double xg, double tVapour)
{
    auto excess = [&](double t, double condensateH) {
        const double xs = std::min(SaturatedRatio(P, t), xg);
        return EnthalpyOf(t, xs) + (xg - xs) / 1000 * condensateH - h;
    };
    double lo = tVapour;
    double hi = std::max(tVapour, SaturationTemperature(xg * P / (xg + 622.0)));
    if (lo < 0 && hi >= 0) {
        const double frozen = excess(0, -333.4); // all of it frost
        const double liquid = excess(0, 0);     // all of it water
        if (frozen <= 0 && liquid >= 0)
            return 0;
        (frozen > 0 ? hi : lo) = 0;
    }
    for (int i = 0; i < 100 && hi - lo > 1e-10; ++i) {
        const double mid = (lo + hi) / 2;
        (excess(mid, CondensateEnthalpy(mid)) > 0 ? hi : lo) = mid;
    }
    return (lo + hi) / 2;
}

// The model gives the supply outlet; the exhaust gives up exactly the heat
// and the water the supply takes, each stream with the dry air it carries at
// its own inlet. Water the model keeps out of the exhaust (a warm supply that
// condenses on the foil) leaves as condensate at the supply outlet; vapour
// the exhaust cannot hold condenses, or freezes below 0 degC, and its latent
// heat stays in the exhaust air.
Outlets BalanceOutlets(const Point &p, const Inlets &i, const Moisture &mo, double Y, bool supplyIsCold,
                       double coldFlow, double warmFlow)
{
    const double P = p.P;
    const bool dry = p.dry;
    // A dry calculation moves no water: every humidity ratio counts as 0.
    const Air cold{p.tc, dry ? 0 : i.xc}, warm{p.tw, dry ? 0 : i.xw};
    const Air coldOut{Y, dry ? 0 : mo.coldOutX}, warmOut{mo.J, dry ? 0 : mo.warmOutX};
    Outlets o;
    o.supplyIn = supplyIsCold ? cold : warm;
    o.exhaustIn = supplyIsCold ? warm : cold;
    o.supplyOut = supplyIsCold ? coldOut : warmOut;
    o.supplyOutRh = dry ? 0 : supplyIsCold ? mo.coldOutRh : mo.warmOutRh;
    const Air exhaustModel = supplyIsCold ? warmOut : coldOut;
    o.supplyMass = DryAirFlow(supplyIsCold ? coldFlow : warmFlow, o.supplyIn.t, o.supplyIn.xg, P);
    o.exhaustMass = DryAirFlow(supplyIsCold ? warmFlow : coldFlow, o.exhaustIn.t, o.exhaustIn.xg, P);

    const double gained = o.supplyMass * (o.supplyOut.xg - o.supplyIn.xg) / 1000; // kg/s
    if (gained < 0) {
        const double taken = std::max(0.0, o.exhaustMass * (exhaustModel.xg - o.exhaustIn.xg) / 1000);
        o.supplyCondensate = std::max(0.0, -gained - taken);
    }
    const double supplyRise = EnthalpyOf(o.supplyOut.t, o.supplyOut.xg) - EnthalpyOf(o.supplyIn.t, o.supplyIn.xg);
    const double supplyHeat = o.supplyMass * supplyRise + o.supplyCondensate * CondensateEnthalpy(o.supplyOut.t);
    const double x = std::max(0.0, o.exhaustIn.xg - (gained + o.supplyCondensate) / o.exhaustMass * 1000);
    const double h = EnthalpyOf(o.exhaustIn.t, o.exhaustIn.xg) - supplyHeat / o.exhaustMass;
    const double tVapour = TemperatureOf(h, x);
    if (dry || x <= SaturatedRatio(P, tVapour)) {
        o.exhaustOut = Air{tVapour, x};
    } else {
        const double t = SaturatedOutlet(P, h, x, tVapour);
        const double xs = std::min(SaturatedRatio(P, t), x);
        o.exhaustOut = Air{t, xs};
        o.exhaustCondensate = o.exhaustMass * (x - xs) / 1000;
        o.exhaustSaturated = true;
    }
    const AirState out = AirStateFromHumidityRatio(P, o.exhaustOut.xg / 1000, o.exhaustOut.t, kBasicParts);
    o.exhaustOutRh = dry ? 0 : o.exhaustSaturated ? 100 : std::min(100.0, out.relativeHumidity);
    return o;
}

// Outlet, velocity and drops of each stream.
struct Outlet {
    double t, rh, velocity, drop, dropStd;
};

// Both outlets with their velocities and drops at the actual densities of
// the mean stream temperatures.
void RateOutlets(const Point &p, const Inlets &i, const Air &coldOutlet, const Air &warmOutlet, double coldRh,
                 double warmRh, Outlet &coldOut, Outlet &warmOut)
{
    const int m = p.m;
    const double Tw = (warmOutlet.t + p.tw) / 2 + 273.15;
    const double Tc = (coldOutlet.t + p.tc) / 2 + 273.15;
    const double rhoW = Density(i.xw, warmOutlet.xg, Tw, p.P);
    const double rhoC = Density(i.xc, coldOutlet.xg, Tc, p.P);

    // Pressure drops at standard density, then corrected.
    const double wh = kModelWaveHeight[p.code - 1];
    const double Dk = m == 1 ? 0.0852 * wh - 0.0144 * wh * wh + 0.8397
                      : m == 3 ? 0.0457 * wh - 0.0087 * wh * wh + 0.9155
                               : 1.0;
    const double dpW = StandardDrop(p, Dk * p.F);
    const double dpC = StandardDrop(p, Dk * p.G);
    constexpr double kViscosity20 = 1.8134058821488238e-5; // Sutherland at 293.15 K
    const double dpWc = Viscosity(Tw) * dpW / rhoW * 1.2 / kViscosity20;
    const double dpCc = Viscosity(Tc) * dpC / rhoC * 1.2 / kViscosity20;

    coldOut = Outlet{coldOutlet.t, coldRh, p.G * 1.2 / rhoC, dpCc, dpC};
    warmOut = Outlet{warmOutlet.t, warmRh, p.F * 1.2 / rhoW, dpWc, dpW};
}

// The efficiencies of the supply stream, the heats it gains, both outlets and
// the water that moved or left the air.
void FillResult(const Point &p, const Inlets &i, const Moisture &mo, double Y, bool supplyIsCold, const Outlets &o,
                const Outlet &supply, const Outlet &exhaust, RotorResult &r)
{
    const double F = p.F, G = p.G, tc = p.tc, tw = p.tw, minFG = i.minFG;
    const double xw = i.xw, xc = i.xc;
    const bool dry = p.dry;
    if (supplyIsCold) {
        r[kTemperatureEff] = Ratio(std::fabs(Y - tc), tw - tc) * 100;
        r[kHumidityEff] = dry ? 0 : std::fabs(Ratio((mo.x - xc / 1000) * G * 100, (xw / 1000 - xc / 1000) * minFG));
    } else {
        r[kTemperatureEff] = Ratio(std::fabs(tw - mo.J), tw - tc) * 100;
        const double he =
            dry ? 0 : std::fabs(Ratio((mo.K - xw / 1000) * F * 100, (xw / 1000 - xc / 1000) * minFG));
        r[kHumidityEff] = he < 0.5 ? 0 : he;
    }
    // Heats at the supply air's real mass flow; without moisture the total is the sensible heat.
    const Air &in = o.supplyIn, &out = o.supplyOut;
    r[kSensibleHeat] = std::fabs(o.supplyMass * (EnthalpyOf(out.t, in.xg) - EnthalpyOf(in.t, in.xg)));
    r[kTotalHeat] =
        dry ? r[kSensibleHeat] : std::fabs(o.supplyMass * (EnthalpyOf(out.t, out.xg) - EnthalpyOf(in.t, in.xg)));
    r[kSupplyOutT] = supply.t;
    r[kSupplyOutRh] = supply.rh;
    r[kExhaustOutT] = exhaust.t;
    r[kExhaustOutRh] = exhaust.rh;
    r[kSupplyVelocity] = supply.velocity;
    r[kExhaustVelocity] = exhaust.velocity;
    r[kSupplyDrop] = supply.drop;
    r[kExhaustDrop] = exhaust.drop;
    r[kSupplyDropStd] = supply.dropStd;
    r[kExhaustDropStd] = exhaust.dropStd;
    // Vapour carried from one stream into the other; condensate and frost, kg/h.
    const double supplyVapour = o.supplyMass * (out.xg - in.xg) / 1000;
    const double exhaustVapour = o.exhaustMass * (o.exhaustOut.xg - o.exhaustIn.xg) / 1000;
    const bool moved = supplyVapour * exhaustVapour < 0;
    r[kMoisture] = moved ? std::min(std::fabs(supplyVapour), std::fabs(exhaustVapour)) * 3600 : 0;
    const double condensate = (o.supplyCondensate + o.exhaustCondensate) * 3600;
    r[kCondensate] = condensate < 1e-5 ? 0 : condensate;
    // Frost: water deposited where the exhaust leaves at or below 0 degC, or
    // the wheel's own risk rule (the cold face below -5 degC on average).
    const bool deposits = o.exhaustCondensate * 3600 >= 1e-5 && o.exhaustOut.t <= 0;
    const bool risk = r[kCondensate] > 0 && (r[kExhaustOutT] + tc) / 2 < -5
                      && (mo.saturated || o.exhaustSaturated || p.m == 1);
    r[kFrostRisk] = deposits || risk ? 1.0 : 0.0;
}

} // namespace

RotorResult CalculateRotor(const RotorInput &in)
{
    RotorResult r{};
    const int m = in.material;
    const int code = in.waveCode;
    if (m < 1 || m > 5) {
        r[kStatus] = TURBELO_MATERIAL_NOT_AVAILABLE;
        return r;
    }
    if (code < 1 || code > 5) {
        r[kStatus] = TURBELO_BAD_WAVE_CODE;
        return r;
    }
    const Point p = ReadPoint(in);
    const double D = p.D, F = p.F, G = p.G;

    if (F > 8 || G > 8) {
        r[kStatus] = TURBELO_FACE_VELOCITY_HIGH;
        r[kHalfDiameter] = std::trunc((D / 2 + 0.05) / 0.05) * 0.05;
        return r;
    }
    // Written so that a velocity that is not a number counts as too slow.
    if (!(F >= 0.5) || !(G >= 0.5)) {
        r[kStatus] = TURBELO_FACE_VELOCITY_LOW;
        r[kHalfDiameter] = std::trunc((D / 2) / 0.05) * 0.05;
        return r;
    }

    const Inlets i = ReadInlets(p);
    double ratio = 1;
    const double eff = SpeedCorrected(p.n, SensibleEfficiency(p, i.minFG, ratio));
    const double et = TemperatureEfficiency(p, i, eff);

    const double X = p.tw - (et / 100) * i.minFG * (p.tw - p.tc) / F;
    const double Y = (p.tw - X) * F / G + p.tc;

    Moisture mo;
    mo.J = X;
    mo.K = i.xw / 1000; // warm outlet ratio used by the warm-side humidity efficiency
    mo.x = i.xc / 1000; // cold outlet ratio
    mo.warmOutX = i.xw;
    mo.coldOutX = i.xc;
    if (p.dry) {
        // Nothing moves: the outlet ratios stay the inlet ones.
    } else if (m == 1 || m == 5) {
        CondensingMoisture(p, i, X, Y, mo);
    } else {
        HygroscopicMoisture(p, i, X, Y, ratio, mo);
    }

    // The supply side picks which stream is which.
    const bool supplyIsCold = in.supplySide == 1;
    const Outlets o = BalanceOutlets(p, i, mo, Y, supplyIsCold, in.coldFlow, in.warmFlow);
    const Air &coldOutlet = supplyIsCold ? o.supplyOut : o.exhaustOut;
    const Air &warmOutlet = supplyIsCold ? o.exhaustOut : o.supplyOut;
    Outlet coldOut{}, warmOut{};
    RateOutlets(p, i, coldOutlet, warmOutlet, supplyIsCold ? o.supplyOutRh : o.exhaustOutRh,
                supplyIsCold ? o.exhaustOutRh : o.supplyOutRh, coldOut, warmOut);
    const Outlet &supply = supplyIsCold ? coldOut : warmOut;
    const Outlet &exhaust = supplyIsCold ? warmOut : coldOut;
    FillResult(p, i, mo, Y, supplyIsCold, o, supply, exhaust, r);
    r[kStatus] = 0;
    return r;
}

RotorResult RateAtPoint(int variant, const StreamPoint &p, double speed, int material, int waveCode, double diameterM,
                        double hubM, double pressurePa)
{
    RotorInput in;
    in.variant = variant;
    const bool supplyIsCold = p.t1 <= p.t2;
    in.coldFlow = supplyIsCold ? p.flow1 : p.flow2;
    in.coldT = supplyIsCold ? p.t1 : p.t2;
    in.coldRh = supplyIsCold ? p.rh1 : p.rh2;
    in.warmFlow = supplyIsCold ? p.flow2 : p.flow1;
    in.warmT = supplyIsCold ? p.t2 : p.t1;
    in.warmRh = supplyIsCold ? p.rh2 : p.rh1;
    in.supplySide = supplyIsCold ? 1 : 2;
    in.speed = speed;
    in.material = material;
    in.waveCode = waveCode;
    in.diameter = diameterM;
    in.hubDiameter = hubM;
    in.pressure = pressurePa;
    return CalculateRotor(in);
}

} // namespace turbelo
