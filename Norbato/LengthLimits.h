#pragma once

// Pack length limits: the longest external length of one unit, the units a
// length needs, and the longest pack without side reinforcement. mm.

namespace norbato {

double MaxPackLength(int series, int material, int model, int pitch, int bypassCode, int sideOption, int rfFlag,
                     int xsFlag, int sideCode);
int UnitsForLength(int firstCount, int lastCount, int series, int model, int pitch, int material, int unitOption,
                   int rfFlag, int xsFlag, int bypassCode, double length, int az = 0);
double MaxUnreinforcedLength(int series, int material, int model, int pitch, int bypassCode, int sideOption,
                             int rfFlag, int xsFlag, int sideCode, int option10, int option11, int option12);
double ExternalLengthForFinned(double P, int series, int model, int pitch, double finned, double q1, double t1,
                               double q2, double t2, int bypassCode, double givenBypass, int sideFlag, int material,
                               int rfFlag, int xsFlag, double &bypassLength);
int OptionsPermitSeries(int o1, int o2, int o3, int o4, int o5, int series);
bool WithinLimit(int kind, double value, double l1, double l2, double l3, double l4);
bool AtMost(double a, double b);

} // namespace norbato
