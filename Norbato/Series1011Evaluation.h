#pragma once

// Evaluation of a chosen series 10 or 11 configuration (the small packs of
// 300 to 600 mm), the energy-class block and the standard pressure drops
// that the other evaluations share. Flows m3/h, C, %, P atm, Pa, mm.

namespace norbato {

struct RunSettings;
struct PlateResultRecord;
struct FrostCase;
struct Performance;

struct EnergyClass {
    int cls = 5;
    double power = 0, fanPower = 0; // W
    double cop = 0;
    double netEfficiency = 0;       // percent, rounded up to hundredths of the fraction
    double dryStandard = 0, dryDesign = 0, drop = 0;
    double dryBalancedExhaust = 0, wetBalanced = 0;
};
// (i) arrangement 1 divides both flows by n; 2 rates two packs in series.
EnergyClass EnergyClassBlock(int series, int model, double side, int pitch, double length, double P, double qF,
                             double qE, double tF, double tE, double rhF, double rhE, int arrangement, int n,
                             int groupValue);
void StoreEnergyClass(const EnergyClass &e, PlateResultRecord &rec);
// (o) exhaust drop; returns the fresh drop at 1 atm, 20 C and 50 %.
double StandardPressureDrops(int groupValue, int series, int model, int pitch, double side, double length, double qF,
                             double qE, int arrangement, int n, double &exhaust);
double PackPrice1011(int mode, int series, int model, double length, int material, int tv);
double QuickEfficiency10(double P, int model, int pitch, double length, double qF, double tF, double rhF, double qE,
                         double tE, double rhE, double &ratio);
double EuroventFlow10(int model, int pitch, double target, double &dryEfficiency, double &wetEfficiency);

struct Series1011Input {
    int series = 10, model = 0, pitch = 1;
    int lengthKind = 0;
    double chosenLength = 0;
    double discount = 1;
    int arrangement = 0; // the calculation mode
};
// The performance of a grid-rated record (series 3, 10, 11) at `at`: with
// `onGrid` the 5 x 5 grid of a chain of `chain` exchangers (arrangement 3
// splits the exhaust over them, 4 the fresh air), else the performance point
// of `at.units` exchangers, powers for all of them. Where frost forms,
// frostStart takes the lowest fresh inlet without it; else it is left alone.
Performance RateGridRecord(const FrostCase &at, bool onGrid, int arrangement, int chain, int areaFlag,
                           double surfaceFactor, double &frostStart);
int RateSeries1011Record(const RunSettings &run, int count, int arrangement, int series, int model, int pitch,
                         double finned, double total, PlateResultRecord &rec);
int EvaluateSeries1011(const RunSettings &run, const Series1011Input &in, PlateResultRecord &rec);

} // namespace norbato
