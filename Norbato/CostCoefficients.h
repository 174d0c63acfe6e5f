#pragma once

// Module-wide cost coefficient sets of the pack cost model and their
// setters, the labour-time components of the framed series 2, 3 and 9, the
// small count and price tables, and the two sets of length allowances.
// Times in hundredths of a minute inside the sets; LabourMinutes returns
// minutes. Lengths mm.

namespace norbato {

void LoadPackCostPairs(int series, int pitch);
void LoadTimeFactors(int series, int model);
void LoadComponentTimes(int series, int model, int pitch, int plates, int supports, int bypassCount, int options,
                        double length);
void LoadDamperTimes(int series, int model, int bypassCount);
void LoadOptionTimes(int model, int code);
void LoadOptionPair(int model);
void LoadFrameProfileSet(int series, int model);
void LoadLengthAllowances(int set);
void ResetCostCoefficients();

// (i) component 1 pack, 2 frame, 3 bypass, 5 second damper, 6 series-9 options.
double LabourMinutes(int component, int series, int model, int plates, int damperRows, double length,
                     int bypassCount, int option1, int option2, int optionCode);
int SupportCount(int series, int model, double length);
int FittingCountA(int code);
int FittingCountB(int code, double length);
int FittingCountC(int code, double length, int bypassCode);
double SealantCost(int series, int model, double length, double count, double price, int code);
double ProfilePriceA(int code);
double ProfilePriceB(int code);
double MaterialFactor(int code);
double SeriesFrameSurcharge(int series, int model, double length);

} // namespace norbato
