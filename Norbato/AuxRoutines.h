#pragma once

// Small routines of the plate engine shared across its parts: conversions,
// effectiveness formulas, factor tables by commercial group and series, the
// single-pack and staged ratings, the segmenting rule, the frame weight and
// a few helpers. Units: C, m3/h, kcal/h (kW at the interfaces), mm, atm.

#include <cstdint>

namespace norbato {

// Outcome of a pack rating, in fresh/exhaust terms, per exchanger.
struct Performance {
    double efficiency = 0; // percent
    double ratio = 0;      // temperature ratio, percent
    double tFreshOut = 0, rhFreshOut = 0;
    double tExhaustOut = 0, rhExhaustOut = 0;
    double dpFresh = 0, dpExhaust = 0; // Pa
    double power = 0, sensible = 0;    // kW
    double dx = 0;                     // condensate, kg/h
    double frost = 0;                  // percent
    double dryEfficiency = 0, dryRatio = 0;
    double refFlow = 0;
};

double LatentHeat(double t);
double KcalToKw(double q);
double HeatCapacityFlow(double flow);
// Cross-flow effectiveness of the legacy law: z = n^(e-1) k (1-r)/(1+r^e), (e^z-1)/(e^z-r).
double CrossflowEffectiveness(double n, double e, double k, double r);
// (i) sign +1/-1; (o) ratio percent and the two stream heats kcal/h; returns the efficiency percent.
double EfficiencyFromTemperatures(int s, double t1in, double t1out, double q1, double t2in, double t2out, double q2,
                                  double &ratio, double &heat1, double &heat2);
double FilmCoefficientOfSide(int series, int model, int pitch, double flow, double w, double L);
double AirViscosityCorrection(double x, double t);
double VelocityFactor(double v);
int GroupValue2(int group);
int GroupValue3(int group);
double GroupRowRatio(int group, int series);
int ModelMapping(int series, int model);
int IsFramedSeries(int series);
double CodeSeriesFactor(int code, int series);
double SeriesTwoGroupFactor(int group);
double SurfaceFactorByGroup(int groupValue, int series, int model, int pitch, double multiplier);
double SurfaceEnlargementByGroup(int groupValue, double second);
double FrameAllowanceSum(int series, int model, int rf, int az, int pv, int af, int bypassType, double length);
double FreeSideOf(double x, int series, int model, int rf);
double DamperCostPerArea(int group, int series, int sizeIndex, double width, double height, double side,
                         int bypassType);
double PitchScaling(int model, int pitch, double x);
// Bypass cost of a pack segment: part 1 (drive) and, for codes other than 1
// and 4, the damper. 0 for codes 7 and 11.
double BypassCost(int code, int series, int model, double side, double width, double height, double molt, double d,
                  int plainFlag, int group, int paintedCode, int option);
void CellGridDivisions(int code, std::int16_t &n1, std::int16_t &n2);
double FrostShareOfGrid();
double HalfValueRule(int series, int model, int pitch, double factor);

// Pack-segment block of the segmenting rule.
struct PackSegment {
    double external = 0, finned = 0;
    int mark = 0;
};
struct SegmentBlock {
    PackSegment seg[2];
    int count = 0;
    int plainBypass = 0;
};
SegmentBlock SegmentingRule(double L, double F, double a, int c, int n);

// Weight of one series-1 exchanger (plates, side panels, profiles, rods).
double FrameWeight(int series, int model, int pitch, double length, int rf, int sc, int xs, int sideOption);

// Condensation test of a wall: 201 dry, 203 wet-side factor negative, 204
// wet correction not negative, 0 wet.
int WallCondensationTest(double P, double t1, double rh1, double t2, double rh2, double v, double exponent,
                         double ua, double r);

// Dry outlet state of a stream pair (stream 1 colder): returns the efficiency
// percent; writes the outlets, the ratio (percent) and the power (kW).
struct DryOutlet {
    double t1 = 0, rh1 = 0, t2 = 0, rh2 = 0, ratio = 0, powerKw = 0, efficiency = 0;
};
DryOutlet DryOutletState(int stagedFlag, int sideSelector, double P, double q1, double t1, double rh1, double q2,
                         double t2, double rh2, double n, double e, double k, double r);

// Single-pack rating of series 1 and 5 (the wet-surface performance routine):
// flows are totals over `units` exchangers.
Performance SinglePackRating(double P, int series, int model, double geometry, int pitch, double pitchMm, int units,
                             double length, double qFresh, double tFresh, double rhFresh, double qExhaust,
                             double tExhaust, double rhExhaust, int groupValue);
// Staged rating: `stages` exchangers in a chain; mode 3 splits the exhaust
// and passes the fresh air through them in turn, other modes the opposite.
Performance StagedRating(int mode, double P, int series, int model, double geometry, int pitch, double pitchMm,
                         int stages, double length, double qFresh, double tFresh, double rhFresh, double qExhaust,
                         double tExhaust, double rhExhaust, int groupValue);

double ExpDecay(double a, double b, double c);
double ZeroCrossing(double ta, double tb);
double SheetWeight(int model, double x);
// Flow of series 1 and 2 whose pressure drop over 1000 mm at 1 atm and 20 C
// reaches the target (Pa).
double EuroventFlowSearch(int series, int model, double side, double pitchMm, int groupValue, double target);

} // namespace norbato
