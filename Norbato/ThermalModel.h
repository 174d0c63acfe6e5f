#pragma once

// Rating of one plate pack at one operating point on the module-wide 5 x 5
// cell grid (FiveGrid). Inside, stream 1 is the colder inlet stream.
// Temperatures C, RH %, flows m3/h, P atm, lengths mm, heats kcal/h inside.

#include "Norbato/AuxRoutines.h"

namespace norbato {

struct SweepResult {
    double t1 = 0, rh1 = 0, t2 = 0, rh2 = 0; // mean outlets
    double heat = 0, dryHeat = 0;           // kcal/h
    double condensate = 0;                  // kg/h
    double frost = 0;                       // percent
};

// Film coefficients, cell areas (m2), wet factor and counterflow share of the
// 5 x 5 cells of a pack (series 2, 3, 10, 11; context geometry for series 3).
struct CellSetup {
    double a1 = 0, a2 = 0, areaDry = 0, areaWet = 0, wetFactor = 0, share = 0;
    int plates = 0;
};
CellSetup CellSetupOf(double P, int series, int model, double side, int pitch, double length, double q1, double t1,
                      double rh1, double q2, double t2, double rh2, double surfaceFactor);

void InitFiveGrid(double P, double t1, double phi1, double t2, double phi2);
void SetFiveGridTemperatures(double t1, double t2);
// Codes 1 and 2: the mean outlet temperature of stream 1 / 2.
double GridOutletAverage(int code);
// The relative humidity (%) of a stream's mixed outlet: its mean humidity
// ratio at its mean temperature, so that the outlet state carries exactly the
// water the cells left in it (a mean of the cells' humidities does not).
double GridOutletHumidity(double P, int stream);
// Relative humidity (%) of air at t with humidity ratio x; 0 for dry air.
double MixedHumidity(double P, double t, double x);
double GridWarmMoistureLoss();
double FrostShare(double a, double b, double w1, double d, double e, double w2);

double DryCell(double t1, double rh1, double a1, double q1, double t2, double rh2, double a2, double q2, double P,
               double area, double &t1o, double &rh1o, double &t2o, double &rh2o, double share);
double WetCell(double t1, double rh1, double a1, double q1, double t2, double rh2, double a2, double q2,
               double wetFactor, double P, double area, double &t1o, double &rh1o, double &t2o, double &rh2o,
               double &sensible, double share);
// Mode 0 full rating; modes 1 and 2 stop at the first frosted cell.
// Returns 1 when frost was found (or ended the sweep).
// A sweep asked again with the same arguments on the same pack geometry
// (context and series 10/11 geometry, to the bit) gives the answer and leaves
// the grid and the geometry as the first one did; the sweeps are kept from
// one search to the next (the ratings after a search rate its packs again).
int SweepCellGrid(int mode, double P, int series, int model, double side, int pitch, double length, double q1,
                  double t1, double rh1, double q2, double t2, double rh2, double surfaceFactor, SweepResult &out);
// The sweep itself, nothing kept.
int SweepCellGridOnce(int mode, double P, int series, int model, double side, int pitch, double length, double q1,
                      double t1, double rh1, double q2, double t2, double rh2, double surfaceFactor, SweepResult &out);
// Drops the kept sweeps of this thread (a search begins).
void ForgetCellSweeps();
// (o) eff1: the stream-1 temperature efficiency (%); returns eff1 x C1 / Cmin.
double DryTemperatureEfficiency(int series, int model, double side, int pitch, double length, double surfaceFactor,
                                double P, double q1, double t1, double rh1, double q2, double t2, double rh2,
                                double &eff1);

struct PerformancePoint {
    double ratio = 0;
    double tFreshOut = 0, rhFreshOut = 0, tExhaustOut = 0, rhExhaustOut = 0;
    double dpFresh = 0, dpExhaust = 0; // Pa
    // kW: each side's temperature change times its capacity flow.
    double powerFresh = 0, powerExhaust = 0;
    double condensate = 0, frost = 0;
    double dryEfficiency = 0, dryRatio = 0, refFlow = 0;
    bool freshCold = true; // the fresh air is the colder inlet
};
// Series 2 (and 6, 7), 3, 10 and 11. Flows are totals over `units`.
// withPressureDrops false: condensate, frost, pressure drops and powers are
// not computed (the out values keep what they had).
double RatePerformancePoint(double P, int series, int model, double side, int pitch, int units, double length,
                            double qFresh, double tFresh, double rhFresh, double qExhaust, double tExhaust,
                            double rhExhaust, int dpOption, int areaFlag, double surfaceFactor, bool withPressureDrops,
                            PerformancePoint &out);
// The evaluators' view of a performance point, the same for every rating:
// power is the heat the cold stream takes up (all that is transferred,
// condensation included), sensible power the warm stream's sensible loss;
// both unsigned.
Performance PerformanceOf(double efficiency, const PerformancePoint &pp);

} // namespace norbato
