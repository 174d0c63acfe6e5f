#pragma once

// Wet re-rating of a stored candidate, the frost shares of the wall and the
// frosting-exchanger (defrost) model. Temperatures C, RH %, flows m3/h,
// enthalpies kcal/kg, heats kW, P atm.

namespace norbato {

struct PlateResultRecord;

struct DefrostResult {
    int code = 0; // 0, or 206 when the frost march leaves its range
    double t1 = 0, rh1 = 0, t2 = 0, rh2 = 0;
    double condensate = 0, totalKw = 0, sensibleKw = 0;
    double efficiency = 0, ratio = 0; // percent
    double frost = 0;                 // percent of the length frozen
    double factor = 0;                // the fresh-side temperature factor found
};
// Counter-flow dry zone then wet zone model of one exchanger; stream 1 the
// colder (fresh), stream 2 the warmer. (i) w face velocity, m velocity-law
// coefficient, q exponent, k transfer factor, C capacity ratio q1/q2, N total
// length (area units), u transfer per unit length, v area for the wet outlet.
DefrostResult DefrostModel(int mode, int ratioSide, double P, double q1, double t1, double rh1, double q2, double t2,
                           double rh2, double w, double m, double q, double k, double C, double N, double u,
                           double v);

// (i) mode 1 writes record `rec`; side 1 stores the streams as they are.
// Returns 1 when frost forms; t1out is the fresh outlet temperature.
int WetRateResult(int mode, int series, int model, int pitch, double length, double dryEfficiency, double P,
                  int side, double q1, double t1, double rh1, double q2, double t2, double rh2,
                  PlateResultRecord *rec, double &t1out);
double SeriesThreeFrostShare(int model, int pitch, double length, double P, double q1, double t1, double rh1,
                             double t1out, double q2, double t2, double rh2, double t2out);
double FrostShareBySeries(int series, int model, int pitch, double q1, double t1, double t1out, double q2, double t2,
                          double t2out, double length);

} // namespace norbato
