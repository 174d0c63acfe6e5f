#include "Psychrometrics.h"

#include "StepSearch.h"

#include <cmath>

namespace turbelo {

namespace {

// Steps of the downward wet-bulb search: 0.01 K each, at most 300 K.
constexpr long kWetBulbSteps = 30000;

double RatioFromVapourPressure(double P, double pv) { return 622.0 * pv / (P - pv); }

double Enthalpy(double t, double xg) { return (1.86 * t + 2501.0) * xg / 1000.0 + 1.006 * t; }

} // namespace

double SaturationPressure(double t)
{
    const double T = t + 273.15;
    double lnp;
    if (t < 0) {
        lnp = -5674.5359 / T + 6.3925247 - 0.009677843 * T + 6.2215701e-7 * T * T + 2.0747825e-9 * T * T * T
              - 9.484024e-13 * T * T * T * T + 4.1635019 * std::log(T);
    } else {
        lnp = -5800.2206 / T + 1.3914993 - 0.048640239 * T + 4.1764768e-5 * T * T - 1.4452093e-8 * T * T * T
              + 6.5459673 * std::log(T);
    }
    return std::exp(lnp);
}

double SaturationTemperature(double p)
{
    double low, high, trial;
    if (p > SaturationPressure(50)) {
        low = 50;
        high = 200;
        trial = 125;
    } else {
        low = -100;
        high = 50;
        trial = -25;
    }
    // The bracket halves each pass; 40 passes are far more than 0.001 K needs
    // and bound the loop when p is not a number.
    for (int pass = 0; pass < 40 && std::fabs(low - trial) >= 0.001; ++pass) {
        if (p > SaturationPressure(trial)) {
            low = trial;
            trial = (high + trial) / 2;
        } else {
            high = trial;
            trial = (low + trial) / 2;
        }
    }
    return trial;
}

double WetBulbTemperature(double P, double h, double t)
{
    const double start = t + 0.01;
    auto below = [&](long k) {
        const double tw = start - 0.01 * k;
        const double ps = SaturationPressure(tw);
        const double f = RatioFromVapourPressure(P, ps) - (h - 1.006 * tw) * 1000.0 / (1.86 * tw + 2501.0);
        return f < 1e-5;
    };
    return start - 0.01 * FirstStep(0, kWetBulbSteps, below);
}

double SpecificVolume(double P, double t, double xg)
{
    return 287.042 * (t + 273.15) * (1 + 1.607858 * xg / 1000) / P;
}

AirState AirStateFromRelativeHumidity(double P, double phi, double t, unsigned parts)
{
    AirState s;
    const double pv = SaturationPressure(t) * (phi * 100.0) / 100.0;
    s.humidityRatio = RatioFromVapourPressure(P, pv);
    s.enthalpy = Enthalpy(t, s.humidityRatio);
    if (parts & kDewPoint)
        s.dewPoint = SaturationTemperature(pv);
    if (parts & kWetBulb)
        s.wetBulb = WetBulbTemperature(P, s.enthalpy, t);
    s.relativeHumidity = phi * 100.0;
    return s;
}

AirState AirStateFromHumidityRatio(double P, double x, double t, unsigned parts)
{
    AirState s;
    const double xg = 1000.0 * x;
    s.humidityRatio = xg;
    s.enthalpy = Enthalpy(t, xg);
    const double pv = xg * P / (xg + 622.0);
    if (parts & kDewPoint)
        s.dewPoint = SaturationTemperature(pv);
    if (parts & kWetBulb)
        s.wetBulb = WetBulbTemperature(P, s.enthalpy, t);
    s.relativeHumidity = pv / SaturationPressure(t) * 100.0;
    return s;
}

} // namespace turbelo
