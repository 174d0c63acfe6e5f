#pragma once

// Moist-air states of the rotary library: its own small package, with its own
// constants (1.006 kJ/kgK dry air, 1.86 kJ/kgK vapour, 2501 kJ/kg).

namespace turbelo {

struct AirState {
    double humidityRatio = 0;    // x, g of water per kg of dry air
    double enthalpy = 0;         // h, kJ per kg of dry air
    double dewPoint = 0;         // degC
    double wetBulb = 0;          // degC, adiabatic saturation found by 0.01 K steps
    double relativeHumidity = 0; // %
};

// Which of the costly outputs to compute; the others are always filled.
enum AirStateParts : unsigned { kBasicParts = 0, kDewPoint = 1, kWetBulb = 2, kAllParts = 3 };

// (i) t degC -> saturation pressure of water vapour, Pa (Hyland-Wexler, ASHRAE;
// over ice below 0 degC).
double SaturationPressure(double t);

// (i) p Pa -> temperature degC whose saturation pressure is p (bisection within
// -100..200 degC, so it never leaves that range).
double SaturationTemperature(double p);

// (i) P total pressure Pa, phi relative humidity as a fraction 0..1, t degC.
AirState AirStateFromRelativeHumidity(double P, double phi, double t, unsigned parts = kAllParts);

// (i) P Pa, x humidity ratio kg/kg, t degC. The relative humidity is not
// clipped: above saturation it exceeds 100 %.
AirState AirStateFromHumidityRatio(double P, double x, double t, unsigned parts = kAllParts);

// (i) P Pa, t degC, xg humidity ratio g/kg -> m3 of moist air per kg of dry
// air (ideal gases: 287.042 J/kgK for dry air, vapour by the molar-mass ratio
// 1.607858; ASHRAE).
double SpecificVolume(double P, double t, double xg);

// Wet bulb of a state with humidity ratio xg (g/kg) and enthalpy h (kJ/kg) at t:
// the first of t + 0.01, t, t - 0.01, ... at which the saturated humidity ratio
// is no longer above the ratio the enthalpy gives there.
double WetBulbTemperature(double P, double h, double t);

} // namespace turbelo
