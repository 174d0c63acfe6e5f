// Moist air and the coil liquids.

#include "suppliers/coilmodel/CoilModel.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>

namespace zolva::coilmodel {

namespace {
constexpr double kRatio = 0.621945; // molar masses of water vapour and dry air
constexpr double kCpAir = 1006.0, kCpVapour = 1860.0, kLatent0 = 2501000.0;
} // namespace

// Hyland and Wexler, ASHRAE Fundamentals 2017 ch. 1 eqs. 5 and 6.
double SaturationPressure(double t)
{
    const double T = t + 273.15;
    if (t < 0.0)
        return std::exp(-5.6745359e3 / T + 6.3925247 - 9.6778430e-3 * T + 6.2215701e-7 * T * T
                        + 2.0747825e-9 * T * T * T - 9.4840240e-13 * T * T * T * T + 4.1635019 * std::log(T));
    return std::exp(-5.8002206e3 / T + 1.3914993 - 4.8640239e-2 * T + 4.1764768e-5 * T * T - 1.4452093e-8 * T * T * T
                    + 6.5459673 * std::log(T));
}

double HumidityRatio(double pw, double p) { return pw >= p ? 1.0 : kRatio * pw / (p - pw); }
double SaturationHumidity(double t, double p) { return HumidityRatio(SaturationPressure(t), p); }

// ch. 1 eq. 32, in J/kg of dry air.
double MoistEnthalpy(double t, double w) { return kCpAir * t + w * (kLatent0 + kCpVapour * t); }

double RelativeHumidity(double t, double w, double p)
{
    const double pw = p * w / (kRatio + w);
    return pw / SaturationPressure(t);
}

double HumidityFromRelative(double t, double rh, double p) { return HumidityRatio(rh * SaturationPressure(t), p); }

// ch. 1 eq. 33 (wet bulb above freezing).
double HumidityFromWetBulb(double t, double twb, double p)
{
    const double ws = SaturationHumidity(twb, p);
    return ((2501.0 - 2.326 * twb) * ws - 1.006 * (t - twb)) / (2501.0 + 1.86 * t - 4.186 * twb);
}

namespace {

// The saturated air's enthalpy, for the search below: every search starts
// from one bracket, and a coil's successive ratings seek nearly the same
// state, so the same midpoints come back over and over. Answers are kept
// per thread, keyed by the exact bits of t and p (a slot a later pair
// takes is worked out again).
class SaturatedEnthalpies {
public:
    double operator()(double t, double p)
    {
        const auto tBits = std::bit_cast<std::uint64_t>(t), pBits = std::bit_cast<std::uint64_t>(p);
        Entry &e = m_kept[((tBits ^ (pBits >> 7)) * 0x9E3779B97F4A7C15u) >> (64 - kBits)];
        if (!e.set || e.t != tBits || e.p != pBits)
            e = {tBits, pBits, MoistEnthalpy(t, SaturationHumidity(t, p)), true};
        return e.h;
    }

private:
    struct Entry {
        std::uint64_t t = 0, p = 0;
        double h = 0.0;
        bool set = false;
    };
    static constexpr int kBits = 10;
    std::array<Entry, 1u << kBits> m_kept;
};

// Kept out of line so that the thread's table is looked up once a search,
// not at every step.
[[gnu::noipa]] double SaturationSearch(SaturatedEnthalpies &saturated, double h, double p)
{
    double lo = -40.0, hi = 100.0;
    for (int i = 0; i < 80; ++i) {
        const double mid = 0.5 * (lo + hi);
        if (saturated(mid, p) > h) {
            if (hi == mid)
                break; // a step that moves nothing repeats itself to the end
            hi = mid;
        } else {
            if (lo == mid)
                break;
            lo = mid;
        }
    }
    return 0.5 * (lo + hi);
}

} // namespace

double SaturationTemperatureFromEnthalpy(double h, double p)
{
    thread_local SaturatedEnthalpies kept;
    return SaturationSearch(kept, h, p);
}

double DewPoint(double w, double p)
{
    // A coil is rated over and over for one inlet air (a flow sought by
    // bisection, a circuit count): the last answer is kept per thread.
    struct Last {
        std::uint64_t w = 0, p = 0;
        double t = 0.0;
        bool set = false;
    };
    thread_local Last last;
    const auto wBits = std::bit_cast<std::uint64_t>(w), pBits = std::bit_cast<std::uint64_t>(p);
    if (last.set && last.w == wBits && last.p == pBits)
        return last.t;
    const double pw = p * w / (kRatio + w);
    double lo = -60.0, hi = 100.0;
    for (int i = 0; i < 80; ++i) {
        const double mid = 0.5 * (lo + hi);
        double &side = SaturationPressure(mid) > pw ? hi : lo;
        if (side == mid)
            break; // as above
        side = mid;
    }
    last = {wBits, pBits, 0.5 * (lo + hi), true};
    return last.t;
}

// ch. 1 eq. 28: specific volume per kg of dry air.
double DryAirDensity(double t, double w, double p)
{
    return p / 1000.0 / (0.287042 * (t + 273.15) * (1.0 + 1.607858 * w));
}

namespace {

// Water: density after Thiesen's fit (Jones and Harris, J. Res. NIST 97,
// 1992), cp, conductivity and viscosity by the fits below (Vogel's
// equation for the viscosity), 0-100 degC.
LiquidProperties Water(double t)
{
    t = std::clamp(t, 0.0, 100.0);
    LiquidProperties w;
    w.density = 1000.0 * (1.0 - (t + 288.9414) / (508929.2 * (t + 68.12963)) * (t - 3.9863) * (t - 3.9863));
    const double t15 = std::pow(t, 1.5); // both fits' t^1.5
    w.cp = 1000.0 * (4.2174 - 0.0056181 * t + 0.0012992 * t15 - 0.00011535 * t * t + 4.14964e-6 * std::pow(t, 2.5));
    w.conductivity = 0.5650285 + 0.0026363895 * t - 0.00012516934 * t15 - 1.5154915e-6 * t * t
                     - 0.0009412945 * std::sqrt(t);
    w.viscosity = 2.414e-5 * std::pow(10.0, 247.8 / (t + 133.15));
    w.freezing = 0.0;
    return w;
}

// Glycol mixtures by mass fraction (rows 0.2, 0.3, 0.4, 0.5) and
// temperature (columns -20, 0, 20, 40, 60, 80 degC), read from the tables
// of ASHRAE Fundamentals 2017 ch. 31 (tables 5-8 and 11-14, rounded).
struct GlycolTable {
    std::array<double, 4> freezing;
    std::array<std::array<double, 6>, 4> density, cp, conductivity, viscosity; // kg/m3, J/kgK, W/mK, mPa s
};

constexpr std::array<double, 4> kFractions{0.2, 0.3, 0.4, 0.5};
constexpr std::array<double, 6> kTemps{-20.0, 0.0, 20.0, 40.0, 60.0, 80.0};

constexpr GlycolTable kEthylene{
    {-7.9, -14.1, -22.3, -33.8},
    {{{1033, 1031, 1026, 1018, 1008, 997}, {1049, 1045, 1039, 1030, 1020, 1009},
      {1065, 1060, 1053, 1043, 1032, 1021}, {1081, 1075, 1067, 1056, 1045, 1033}}},
    {{{3820, 3870, 3910, 3960, 4000, 4050}, {3580, 3640, 3700, 3760, 3820, 3880},
      {3330, 3400, 3480, 3550, 3620, 3700}, {3070, 3150, 3240, 3330, 3420, 3510}}},
    {{{0.49, 0.50, 0.52, 0.54, 0.55, 0.56}, {0.44, 0.46, 0.48, 0.49, 0.50, 0.51},
      {0.40, 0.42, 0.43, 0.44, 0.45, 0.46}, {0.36, 0.37, 0.39, 0.40, 0.41, 0.41}}},
    {{{4.5, 2.6, 1.5, 0.95, 0.66, 0.49}, {6.4, 3.3, 1.9, 1.2, 0.83, 0.61},
      {9.3, 4.5, 2.5, 1.5, 1.0, 0.76}, {14.0, 6.1, 3.3, 2.0, 1.3, 0.95}}},
};

constexpr GlycolTable kPropylene{
    {-7.1, -12.7, -21.1, -33.5},
    {{{1024, 1021, 1017, 1010, 1000, 990}, {1035, 1031, 1026, 1017, 1006, 994},
      {1045, 1041, 1034, 1024, 1012, 999}, {1055, 1050, 1042, 1031, 1018, 1004}}},
    {{{3870, 3910, 3960, 4010, 4060, 4110}, {3690, 3740, 3800, 3870, 3930, 3990},
      {3500, 3560, 3630, 3710, 3780, 3850}, {3280, 3350, 3440, 3530, 3620, 3710}}},
    {{{0.47, 0.49, 0.51, 0.53, 0.54, 0.55}, {0.42, 0.44, 0.45, 0.47, 0.48, 0.49},
      {0.37, 0.39, 0.40, 0.41, 0.42, 0.43}, {0.33, 0.34, 0.35, 0.36, 0.37, 0.37}}},
    {{{7.5, 3.6, 1.9, 1.1, 0.74, 0.52}, {13.0, 5.6, 2.7, 1.5, 0.97, 0.66},
      {22.0, 8.9, 4.0, 2.2, 1.3, 0.88}, {45.0, 16.0, 6.3, 3.2, 1.8, 1.2}}},
};

// Bilinear in the table; below the first fraction towards water.
double Interpolate(const std::array<std::array<double, 6>, 4> &table, double fraction, double t, double waterValue)
{
    t = std::clamp(t, kTemps.front(), kTemps.back());
    size_t j = 0;
    while (j + 2 < kTemps.size() && t > kTemps[j + 1])
        ++j;
    const double ft = (t - kTemps[j]) / (kTemps[j + 1] - kTemps[j]);
    const auto at = [&](size_t row) { return table[row][j] + (table[row][j + 1] - table[row][j]) * ft; };
    fraction = std::clamp(fraction, 0.0, kFractions.back());
    if (fraction <= kFractions.front())
        return waterValue + (at(0) - waterValue) * fraction / kFractions.front();
    size_t i = 0;
    while (i + 2 < kFractions.size() && fraction > kFractions[i + 1])
        ++i;
    const double ff = (fraction - kFractions[i]) / (kFractions[i + 1] - kFractions[i]);
    return at(i) + (at(i + 1) - at(i)) * ff;
}

} // namespace

LiquidProperties Liquid(int kind, double massFraction, double t)
{
    if ((kind != 1 && kind != 2) || massFraction <= 0.0)
        return Water(t);
    const GlycolTable &g = kind == 1 ? kEthylene : kPropylene;
    const LiquidProperties w = Water(std::max(t, 0.0));
    LiquidProperties r;
    r.density = Interpolate(g.density, massFraction, t, w.density);
    r.cp = Interpolate(g.cp, massFraction, t, w.cp);
    r.conductivity = Interpolate(g.conductivity, massFraction, t, w.conductivity);
    r.viscosity = Interpolate(g.viscosity, massFraction, t, w.viscosity * 1000.0) / 1000.0;
    const double f = std::clamp(massFraction, 0.0, kFractions.back());
    if (f <= kFractions.front()) {
        r.freezing = g.freezing[0] * f / kFractions.front();
    } else {
        size_t i = 0;
        while (i + 2 < kFractions.size() && f > kFractions[i + 1])
            ++i;
        r.freezing = g.freezing[i] + (g.freezing[i + 1] - g.freezing[i]) * (f - kFractions[i]) / (kFractions[i + 1] - kFractions[i]);
    }
    return r;
}

double GlycolMassFraction(int kind, double volumePercent)
{
    // Pure glycol at 20 degC: ethylene 1113, propylene 1036 kg/m3.
    const double v = std::clamp(volumePercent / 100.0, 0.0, 1.0);
    const double rho = kind == 2 ? 1036.0 : 1113.0;
    return v * rho / (v * rho + (1.0 - v) * 998.2);
}

} // namespace zolva::coilmodel
