#pragma once

// Moist air as the ASHRAE Handbook, Fundamentals (2017, chapter 1) gives it,
// written out from its equations for the tests: an outside reference to hold
// the wheels' figures against, not the libraries' own formulas.
//   saturation pressure: Hyland-Wexler, over ice below 0 degC (eq. 5), over
//   water from 0 degC (eq. 6); humidity ratio W = 0.621945 pw / (p - pw)
//   (eq. 22); enthalpy h = 1.006 t + W (2501 + 1.86 t) kJ/kg dry air (eq. 32);
//   specific volume v = 0.287042 (t + 273.15)(1 + 1.607858 W) / p m3/kg dry
//   air, p in kPa (eq. 26); condensate as water 4.186 t, as ice
//   -333.4 + 2.1 t kJ/kg (table 3 fits).

#include <algorithm>
#include <cmath>

namespace ashrae {

// (i) t degC; (o) Pa
inline double SaturationPressure(double t)
{
    const double T = t + 273.15;
    const double lnp = t < 0 ? -5.6745359e3 / T + 6.3925247 - 9.677843e-3 * T + 6.2215701e-7 * T * T
                                   + 2.0747825e-9 * T * T * T - 9.4840240e-13 * T * T * T * T + 4.1635019 * std::log(T)
                             : -5.8002206e3 / T + 1.3914993 - 4.8640239e-2 * T + 4.1764768e-5 * T * T
                                   - 1.4452093e-8 * T * T * T + 6.5459673 * std::log(T);
    return std::exp(lnp);
}

// (i) t degC, rh %, p Pa; (o) kg/kg dry air
inline double HumidityRatio(double t, double rh, double p)
{
    const double pw = SaturationPressure(t) * rh / 100;
    return 0.621945 * pw / (p - pw);
}

// (i) t degC, W kg/kg, p Pa; (o) % (over ice below 0 degC)
inline double RelativeHumidity(double t, double W, double p)
{
    return W * p / (0.621945 + W) / SaturationPressure(t) * 100;
}

// (i) t degC, W kg/kg; (o) kJ/kg dry air
inline double Enthalpy(double t, double W) { return 1.006 * t + W * (2501 + 1.86 * t); }

// (i) flow m3/h of moist air at t degC, W kg/kg, p Pa; (o) kg/s of dry air
inline double DryAirMass(double flow, double t, double W, double p)
{
    return flow / 3600 / (0.287042 * (t + 273.15) * (1 + 1.607858 * W) / (p / 1000));
}

// (i) t degC; (o) kJ/kg of the condensate, frost below 0 degC
inline double CondensateEnthalpy(double t) { return t < 0 ? -333.4 + 2.1 * t : 4.186 * t; }

struct Stream {
    double flow, t, rh; // m3/h, degC, %
};

// How far a wheel's outlets are from closing the heat and the water of the
// two streams, the condensate leaving at the exhaust outlet: each as a share
// of the largest flow in its balance (the water one never below 0.1 % of the
// water the air brings in, so that a wheel that moves nothing reads 0).
// An exhaust outlet of exactly 0 degC holds water and frost in any share.
struct BalanceError {
    double heat = 0, moisture = 0;
    double supplyGain = 0; // kW, enthalpy the supply air gains (negative: it gives up)
};

inline BalanceError Balance(const Stream &supplyIn, double supplyT, double supplyRh, const Stream &exhaustIn,
                            double exhaustT, double exhaustRh, double condensateKgH, double p)
{
    const double w1 = HumidityRatio(supplyIn.t, supplyIn.rh, p), w2 = HumidityRatio(exhaustIn.t, exhaustIn.rh, p);
    const double m1 = DryAirMass(supplyIn.flow, supplyIn.t, w1, p), m2 = DryAirMass(exhaustIn.flow, exhaustIn.t, w2, p);
    const double w1o = HumidityRatio(supplyT, supplyRh, p), w2o = HumidityRatio(exhaustT, exhaustRh, p);
    const double c = condensateKgH / 3600;
    const double q1 = m1 * (Enthalpy(supplyT, w1o) - Enthalpy(supplyIn.t, w1));
    const double q2 = m2 * (Enthalpy(exhaustT, w2o) - Enthalpy(exhaustIn.t, w2));
    double qc = c * CondensateEnthalpy(exhaustT);
    // At exactly 0 degC the condensate is part water, part frost.
    if (exhaustT == 0 && c > 0)
        qc = std::clamp(-(q1 + q2), c * CondensateEnthalpy(-0.0 - 1e-9), 0.0);
    BalanceError e;
    e.supplyGain = q1;
    const double heatScale = std::max(std::fabs(q1), std::fabs(q2));
    e.heat = heatScale > 0 ? std::fabs(q1 + q2 + qc) / heatScale : 0;
    const double d1 = m1 * (w1o - w1), d2 = m2 * (w2o - w2);
    const double waterScale = std::max({std::fabs(d1), std::fabs(d2), c, 1e-3 * (m1 * w1 + m2 * w2)});
    e.moisture = std::fabs(d1 + d2 + c) / waterScale;
    return e;
}

} // namespace ashrae
