#pragma once

// An independent moist-air reference for tests, written from the ASHRAE
// Handbook Fundamentals 2017 (SI), chapter 1 "Psychrometrics". Nothing in
// the program links it: tests compare the program's air states with it.
//
// Units: t in degC, pressures in Pa, humidity ratio W in kg/kg of dry air,
// enthalpy in kJ/kg of dry air, relative humidity as a fraction.

namespace zolva::test::ashrae {

// Eq. (5), Hyland-Wexler, saturation pressure over ice, -100 to 0 degC.
double SaturationPressureOverIce(double t);
// Eq. (6), Hyland-Wexler, saturation pressure over liquid water, 0 to 200 degC.
double SaturationPressureOverWater(double t);
// Over ice below 0 degC, over water from 0 degC, as the chapter's tables.
double SaturationPressure(double t);

// Eq. (20): W = 0.621945 pw / (p - pw).
double HumidityRatio(double pw, double p);
// Eq. (20) solved for pw.
double VapourPressure(double W, double p);
// Eq. (12) with (20): relative humidity of (t, W) at p.
double RelativeHumidity(double t, double W, double p);
// W of air at t with relative humidity phi (fraction).
double HumidityRatioAt(double t, double phi, double p);
// Eq. (32): h = 1.006 t + W (2501 + 1.86 t).
double Enthalpy(double t, double W);
// Eq. (32) solved for t.
double TemperatureFromEnthalpy(double h, double W);
// Eq. (26): the moist air's volume per kg of its dry air, m³/kg, at p Pa.
double SpecificVolume(double t, double W, double p);
// Eq. (32)'s vapour term: the enthalpy of water vapour at t, kJ/kg.
double VapourEnthalpy(double t);
// Thermodynamic wet bulb t* of (t, W) at p: eq. (33) above 0 degC and
// eq. (35) over ice below, solved by bisection.
double WetBulb(double t, double W, double p);

} // namespace zolva::test::ashrae
