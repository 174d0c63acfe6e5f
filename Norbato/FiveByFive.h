#pragma once

// Rating of series 3, 10 and 11 candidates on the fixed 5 x 5 grid, for one
// exchanger or a chain, with condensation, frost share and frost start.
// Temperatures C, RH %, flows m3/h, P atm.

#include "Norbato/AuxRoutines.h"

namespace norbato {

struct FiveResult {
    double efficiency = 0, ratio = 0; // percent, at most 98.7
    double t1 = 0, rh1 = 0, t2 = 0, rh2 = 0;
    double sensible = 0, latent = 0;  // kcal/h per exchanger
    double dp1 = 0, dp2 = 0;          // Pa
    double heat1Kw = 0, heat2Kw = 0;
    double dryEfficiency = 0, dryRatio = 0;
    double condensate = 0, frost = 0, frostStart = -99.9;
};
// (i) arrangement 3 splits stream 2 over the n exchangers; stream 1 is the
// fresh air, stream 2 the exhaust.
FiveResult RateFiveByFive(int arrangement, double P, int series, int model, double side, int pitch, int n,
                          double length, double q1, double t1, double phi1, double q2, double t2, double phi2);
// The evaluators' view of a grid result (powers unsigned, per exchanger).
Performance PerformanceOf(const FiveResult &r);
double DefrostDryEfficiency(double P, int model, int pitch, double length, double q1, double t1, double rh1,
                            double q2, double t2, double rh2, double area);

} // namespace norbato
