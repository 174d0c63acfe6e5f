#include "Norbato/Psychrometrics.h"

#include "Norbato/ExactMemo.h"

#include <cmath>

namespace norbato {

namespace {

constexpr double kT0 = 273.16; // absolute offset of every property formula

// High-temperature coefficients F_0..F_7 (above 100 C).
constexpr double kF[8] = {-741.924, -29.721, -11.5529, -0.868564, 0.10941, 0.439993, 0.252066, 0.0521868};

} // namespace

// The computations behind the kept answers.
static double SaturationPressureOf(double t);
static double DewPointSearch(double P, double t, double x);
static double SaturationTemperatureBelowSearch(double P, double start, double lower, double h);
static double SaturationTemperatureAboveSearch(double P, double start, double upper, double h);

double SaturationPressure(double t)
{
    // Asked most of all, for few temperatures: a table small enough to stay
    // in the processor's cache.
    thread_local ExactMemo<1, 4096> memo;
    return memo.Get({t}, [t] { return SaturationPressureOf(t); });
}

double SaturationPressureOf(double t)
{
    const double T = t + kT0;
    const double b = kT0 / T;
    if (t <= 0.0) {
        const double e = -9.096936 * (b - 1.0) - 3.56654 * std::log10(b) + 0.876817 * (1.0 - 1.0 / b) - 2.2195983;
        return std::pow(10.0, e);
    }
    if (t <= 100.0) {
        const double e = 10.79586 * (1.0 - b) + 5.02808 * std::log10(b) +
                         1.50474e-4 * (1.0 - std::pow(10.0, -8.29692 * (1.0 / b - 1.0))) +
                         0.42873e-3 * (std::pow(10.0, 4.76955 * (1.0 - b)) - 1.0) - 2.2195983;
        return std::pow(10.0, e);
    }
    double s = kF[0];
    double y = 1.0;
    const double u = 0.65 - 0.01 * t;
    for (int k = 1; k < 8; ++k) {
        y *= u;
        s += kF[k] * y;
    }
    return 217.99 * std::exp((0.01 / T) * (374.136 - t) * s);
}

double HumidityRatio(double P, double t, double phi)
{
    const double ps = SaturationPressure(t);
    return 0.622 * phi * ps / (P - phi * ps);
}

double MoistAirEnthalpy(double P, double t, double phi)
{
    const double x = HumidityRatio(P, t, phi);
    return x * (0.435 * t + 597.35) + 0.24 * t;
}

double HumidityRatioFromWetBulb(double P, double t, double tw)
{
    const double pw = SaturationPressure(tw);
    const double e = 0.99967 * tw + 0.06451;
    const double f = 0.435 * t + 597.35 - e;
    return (0.622 * pw / (P - pw) * (0.435 * tw + 597.35 - e) - (0.24 * t - 0.24 * tw)) / f;
}

double EnthalpyFromWetBulb(double P, double t, double tw)
{
    return HumidityRatioFromWetBulb(P, t, tw) * (0.435 * t + 597.35) + 0.24 * t;
}

double WetBulbFromEnthalpy(double P, double t, double h)
{
    return DecimalRefine(t, (std::fabs(t) + 100.0) / 10.0, 6, -1, [&](double tw) {
        return P > SaturationPressure(tw) && h > EnthalpyFromWetBulb(P, t, tw);
    });
}

double DewPointFromHumidityRatio(double P, double t, double x)
{
    thread_local ExactMemo<3> memo;
    return memo.Get({P, t, x}, [&] { return DewPointSearch(P, t, x); });
}

double DewPointSearch(double P, double t, double x)
{
    const double pv = P * x / (x + 0.622);
    return DecimalRefine(t, (std::fabs(t) + 100.0) / 10.0, 6, -1,
                         [&](double td) { return pv >= SaturationPressure(td); });
}

double DewPoint(double P, double t, double phi)
{
    return DewPointFromHumidityRatio(P, t, HumidityRatio(P, t, phi));
}

int IsBelowDewPoint(double P, double t, double phi, double ts)
{
    return ts < DewPoint(P, t, phi) ? 1 : 0;
}

double RelativeHumidityFromHumidityRatio(double P, double t, double x)
{
    const double ps = SaturationPressure(t);
    if (ps < P) {
        double phi = 1.0;
        double step = 0.1;
        for (int pass = 0; pass < 6; ++pass) {
            if (pass > 0)
                step /= 10.0;
            for (int k = 0; k < 10; ++k) {
                phi -= step;
                if (P > phi * ps && x > 0.622 * phi * ps / (P - phi * ps))
                    break;
            }
            phi += step;
        }
        return phi * 100.0;
    }
    const double mu = x / (0.622 * ps / (P - ps));
    const double phi = mu / (1.0 - (ps / P) * (1.0 - mu));
    return phi * 100.0;
}

double RelativeHumidityFromEnthalpy(double P, double t, double h)
{
    return 100.0 / (SaturationPressure(t) / P * ((0.435 * t + 597.35) * 0.622 / (h - 0.24 * t) + 1.0));
}

double MoistAirDensity(double P, double t, double phi)
{
    const double x = HumidityRatio(P, t, phi);
    return 1.0 / ((x / 0.622 + 1.0) * (t + kT0) * 0.00283 / P);
}

double SaturationSensibleHeatRatio(double P, double t)
{
    const double xs0 = HumidityRatio(P, t, 1.0);
    const double xs1 = HumidityRatio(P, t + 0.1, 1.0);
    const double hs0 = MoistAirEnthalpy(P, t, 1.0);
    const double hs1 = MoistAirEnthalpy(P, t + 0.1, 1.0);
    return 1.0 - 60.23 * std::pow(418.28 - t, 0.38) * (xs1 - xs0) / (hs1 - hs0);
}

double SaturationTemperatureBelow(double P, double start, double lower, double h)
{
    thread_local ExactMemo<4> memo;
    return memo.Get({P, start, lower, h}, [&] { return SaturationTemperatureBelowSearch(P, start, lower, h); });
}

double SaturationTemperatureBelowSearch(double P, double start, double lower, double h)
{
    return DecimalRefine(start, (start - lower) / 10.0, 3, -1, [&](double ts) {
        return HumidityRatio(P, ts, 1.0) > 0.0 && h > MoistAirEnthalpy(P, ts, 1.0);
    });
}

double SaturationTemperatureAbove(double P, double start, double upper, double h)
{
    thread_local ExactMemo<4> memo;
    return memo.Get({P, start, upper, h}, [&] { return SaturationTemperatureAboveSearch(P, start, upper, h); });
}

double SaturationTemperatureAboveSearch(double P, double start, double upper, double h)
{
    return DecimalRefine(start, (upper - start) / 10.0, 5, +1,
                         [&](double ts) { return h < MoistAirEnthalpy(P, ts, 1.0); });
}

double AdiabaticHumidify(double P, double eff, double &phiOutPercent, double t, double phiPercent)
{
    if (eff > 0.0 && eff <= 100.0) {
        const double h = MoistAirEnthalpy(P, t, phiPercent / 100.0);
        const double tw = WetBulbFromEnthalpy(P, t, h);
        const double tOut = t - (t - tw) * eff / 100.0;
        phiOutPercent = RelativeHumidityFromEnthalpy(P, tOut, h);
        return tOut;
    }
    phiOutPercent = phiPercent;
    return t;
}

double AirSpecificHeat(double t)
{
    return 0.985 * std::exp(6.7194e-5 * (t + kT0)) / 4.184;
}

double AirConductivity(double t)
{
    return 0.2017 * std::pow(t + kT0, 0.8525) / 1163.0;
}

double AirViscosity(double t)
{
    return 0.2342 * std::pow(t + kT0, 0.7659) / 1000.0;
}

double AirPrandtl(double t)
{
    return AirViscosity(t) * AirSpecificHeat(t) * 3.6 / AirConductivity(t);
}

} // namespace norbato
