#pragma once

// Wet-surface rating on the fine N x N cell grid (module-wide WetGrid), for
// one exchanger or a chain of identical ones, with a dry reference run.
// Temperatures C, RH %, flows m3/h, heats kcal/h inside, kW in results.

namespace norbato {

int WarmSideSign(double a, double b);
void InitWetGrid(double t1, double phi1, double t2, double phi2);
int CellCondenses(double P, double t1, double phi1, double t2, double phi2, double h1, double h2);
double DryCellStep(int i, int j, int dir, double P, double A, double h1, double h2, double C1, double C2);
double WetCellStep(int i, int j, int dir, double P, double A, double h1, double h2, double C1, double C2, double m,
                   double k, double &sensible);
double DryReferenceCellStep(int i, int j, int dir, double A, double h1, double h2, double C1, double C2);
double MeanOutlet(int q);
double MeanOverUnits(int q, int n);
double MaxHeat(double P, double flow1, double flow2, int dir, double t1, double phi1, double t2, double phi2);

struct ChainResult {
    double efficiency = 0, ratio = 0;
    double t1 = 0, rh1 = 0, t2 = 0, rh2 = 0; // outlets of stream 1 and 2 as given
    double dp1 = 0, dp2 = 0;                 // Pa
    double dryEfficiency = 0, dryRatio = 0;
    double heatKw = 0, sensibleKw = 0;
    double condensate = 0, frost = 0;
};
// (i) arrangement 3 splits stream 2 over the n exchangers, any other splits stream 1.
ChainResult RateChain(int arrangement, double P, int series, int model, int pitch, double plateSide, int n,
                      double packLength, double q1, double t1, double phi1, double q2, double t2, double phi2,
                      int surfaceCode, int groupValue);
void RateGridOnly(double P, int series, int model, int pitch, double plateSide, double packLength, double q1,
                  double t1, double phi1, double q2, double t2, double phi2, int surfaceCode);
double RateSingleFiveByFive(double P, int series, int model, int pitch, double plateSide, double packLength,
                            double q1, double t1, double phi1, double q2, double t2, double phi2, double &ratio);
double GridEfficiency(double P, int dir, double Adry, double Awet, double h1, double h2, double C1, double C2,
                      double m, double k, double maxHeat);
double CondensateFlow(double flow1, double t1, double phi1, double t1o, double phi1o, double flow2, double t2,
                      double phi2, double t2o, double phi2o, double P);
double DryEfficiencyFromOutlet(double flow1, double t1, double t1o, double flow2, double t2, double &ratio);

struct DryPackResult {
    double t1o = 0, rh1o = 0, t2o = 0, rh2o = 0; // fresh and exhaust outlets
    double heatKw = 0, efficiency = 0, ratio = 0;
};
// Whole-pack dry rating: stream 1 the fresh air, stream 2 the exhaust;
// orientation +1 when the exhaust is the warmer.
DryPackResult PackDryRating(double P, int series, int model, int pitch, int orientation, double t1, double rh1,
                            double t2, double rh2, double q1, double q2, double ref1, double ref2, double geometry,
                            double length, int groupValue);

} // namespace norbato
