#pragma once

// Rating of series 3, 10 and 11 candidates on the fixed 5 x 5 grid, for one
// exchanger or a chain, with condensation, frost share and frost start.
// Temperatures C, RH %, flows m3/h, P atm.

#include "Norbato/ThermalModel.h"

namespace norbato {

// The performance point of the chain (outlets, side powers and condensate of
// all n exchangers together) with the grid's own figures.
struct FiveResult : PerformancePoint {
    double efficiency = 0;           // percent, at most 98.7
    double sensible = 0, latent = 0; // kcal/h per exchanger
    double frostStart = -99.9;
};
// (i) arrangement 3 splits stream 2 over the n exchangers; stream 1 is the
// fresh air, stream 2 the exhaust.
FiveResult RateFiveByFive(int arrangement, double P, int series, int model, double side, int pitch, int n,
                          double length, double q1, double t1, double phi1, double q2, double t2, double phi2);
double DefrostDryEfficiency(double P, int model, int pitch, double length, double q1, double t1, double rh1,
                            double q2, double t2, double rh2, double area);

} // namespace norbato
