#pragma once

// Moist-air and dry-air properties of the plate engine, in its technical
// units: t in C with T = t + 273.16; P in atm; humidity ratio x in kg/kg of
// dry air; enthalpy h in kcal/kg of dry air (dry air 0.24 t, vapour
// 597.35 + 0.435 t). Relative humidity is a fraction where the argument says
// "phi" and percent where the name ends in "Percent" or says so.
// Stateless; no function fails (out-of-range input yields what the formula
// gives).

namespace norbato {

double SaturationPressure(double t);                                     // (o) atm
double HumidityRatio(double P, double t, double phi);                    // (i) phi fraction
double MoistAirEnthalpy(double P, double t, double phi);                 // kcal/kg
double HumidityRatioFromWetBulb(double P, double t, double tw);
double EnthalpyFromWetBulb(double P, double t, double tw);
double WetBulbFromEnthalpy(double P, double t, double h);
double DewPointFromHumidityRatio(double P, double t, double x);
double DewPoint(double P, double t, double phi);
int IsBelowDewPoint(double P, double t, double phi, double ts);
double RelativeHumidityFromHumidityRatio(double P, double t, double x);  // (o) percent
double RelativeHumidityFromEnthalpy(double P, double t, double h);       // (o) percent, may exceed 100
double MoistAirDensity(double P, double t, double phi);                  // kg/m3
double SaturationSensibleHeatRatio(double P, double t);
double SaturationTemperatureBelow(double P, double start, double lower, double h);
double SaturationTemperatureAbove(double P, double start, double upper, double h);
// (i) eff percent, t, phiPercent; (o) phiOutPercent; returns the outlet temperature.
double AdiabaticHumidify(double P, double eff, double &phiOutPercent, double t, double phiPercent);
double AirSpecificHeat(double t);  // kcal/(kg K)
double AirConductivity(double t);  // kcal/(h m K)
double AirViscosity(double t);     // mPa s
double AirPrandtl(double t);

// Decimal refinement: from `start`, steps of `step` (shrinking tenfold each
// pass) in `direction` (+1 up, -1 down), at most 10 per pass, each pass ending
// at the first point where `cond` holds and undoing that step. Returns the
// value one step beyond the last undone step.
template <typename Cond>
double DecimalRefine(double start, double step, int passes, int direction, Cond &&cond)
{
    double v = start;
    for (int pass = 0; pass < passes; ++pass) {
        if (pass > 0)
            step /= 10.0;
        for (int k = 0; k < 10; ++k) {
            v += direction * step;
            if (cond(v))
                break;
        }
        v -= direction * step;
    }
    return v + direction * step;
}

} // namespace norbato
