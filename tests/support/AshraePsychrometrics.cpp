#include "AshraePsychrometrics.h"

#include <cmath>

namespace zolva::test::ashrae {

namespace {

double Kelvin(double t) { return t + 273.15; }

// Eq. (33) (water, t* >= 0) and eq. (35) (ice, t* < 0): the humidity ratio
// that a wet bulb t* gives for dry bulb t.
double HumidityRatioFromWetBulb(double t, double tw, double p)
{
    const double ws = HumidityRatio(SaturationPressure(tw), p);
    if (tw >= 0.0)
        return ((2501.0 - 2.326 * tw) * ws - 1.006 * (t - tw)) / (2501.0 + 1.86 * t - 4.186 * tw);
    return ((2830.0 - 0.24 * tw) * ws - 1.006 * (t - tw)) / (2830.0 + 1.86 * t - 2.1 * tw);
}

} // namespace

double SaturationPressureOverIce(double t)
{
    const double T = Kelvin(t);
    return std::exp(-5.6745359e3 / T + 6.3925247 - 9.6778430e-3 * T + 6.2215701e-7 * T * T
                    + 2.0747825e-9 * T * T * T - 9.4840240e-13 * T * T * T * T + 4.1635019 * std::log(T));
}

double SaturationPressureOverWater(double t)
{
    const double T = Kelvin(t);
    return std::exp(-5.8002206e3 / T + 1.3914993 - 4.8640239e-2 * T + 4.1764768e-5 * T * T
                    - 1.4452093e-8 * T * T * T + 6.5459673 * std::log(T));
}

double SaturationPressure(double t) { return t < 0.0 ? SaturationPressureOverIce(t) : SaturationPressureOverWater(t); }

double HumidityRatio(double pw, double p) { return 0.621945 * pw / (p - pw); }

double VapourPressure(double W, double p) { return p * W / (0.621945 + W); }

double RelativeHumidity(double t, double W, double p) { return VapourPressure(W, p) / SaturationPressure(t); }

double HumidityRatioAt(double t, double phi, double p) { return HumidityRatio(phi * SaturationPressure(t), p); }

double Enthalpy(double t, double W) { return 1.006 * t + W * VapourEnthalpy(t); }

double TemperatureFromEnthalpy(double h, double W) { return (h - 2501.0 * W) / (1.006 + 1.86 * W); }

double VapourEnthalpy(double t) { return 2501.0 + 1.86 * t; }

double SpecificVolume(double t, double W, double p) { return 287.042 * Kelvin(t) * (1.0 + 1.607858 * W) / p; }

double WetBulb(double t, double W, double p)
{
    double low = -60.0, high = t;
    for (int i = 0; i < 200; ++i) {
        const double mid = 0.5 * (low + high);
        if (HumidityRatioFromWetBulb(t, mid, p) > W)
            high = mid;
        else
            low = mid;
    }
    return 0.5 * (low + high);
}

} // namespace zolva::test::ashrae
