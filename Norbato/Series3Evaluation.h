#pragma once

// Evaluation of the framed series 3 (the large packs 6 to 20, double packs
// from 14, optionally cut): rating into a record, pricing by segments, and
// the quick ratings the candidate evaluation uses. mm, m3/h, C, %, Pa.

namespace norbato {

struct RunSettings;
struct PlateResultRecord;

struct Series3Case {
    int variant = 0;
    int gridCode = 1;      // precision code of the cell grid
    int model = 0, pitch = 0;
    int lengthKind = 0;    // 0 the chosen length is finned, 1 external
    double chosenLength = 0;
    int count = 1;         // exchangers side by side
    int arrangement = 0;
    int bypassType = 0;
    double givenBypass = 0;
    int rf = 0, xs = 0, az = 0;
    int sideCode = 3;
    bool checkLength = true;
    // Inlet states (the run's unless the caller rates at fixed states).
    double qF = 0, tF = 0, rhF = 0, qE = 0, tE = 0, rhE = 0;
};
// Returns 1 rated, 913 no plates for the pitch, 915 longer than one unit
// allows, 0 pitch not preparable. Writes the performance fields.
int RateSeries3Record(const RunSettings &run, Series3Case &c, PlateResultRecord &rec);
double QuickRating3(int model, int pitch, double length, int count, double P, int thickPlates, double q1, double t1,
                    double rh1, double q2, double t2, double rh2, double surfaceFactor, double &dryEfficiency,
                    double &ratio, double &refFlow);
// Returns 1 when the limits are met, 0 when not, the kind for an unknown kind.
int MeetsEfficiencyLimits3(int model, int pitch, double length, int count, double P, double q1, double t1,
                           double rh1, double q2, double t2, double rh2, int kind, double limit,
                           double euroventLimit);
// Chosen series-3 configuration into the record; returns RateSeries3Record's code.
int EvaluateSeries3(const RunSettings &run, int model, int pitch, int lengthKind, double chosenLength,
                    double discount, int arrangement, PlateResultRecord &rec);

// Price of the segments, bypass parts and dampers of a series-3 pack.
struct Series3Price {
    double total = 0;
    int sections = 0;
};
Series3Price PriceSeries3(const RunSettings &run, int model, int pitch, double finned, double external,
                          double bypassLength, int bypassType, int units, int modules, int sideCode, double discount,
                          int damperCountWithoutBypass);

} // namespace norbato
