#pragma once

// Cost of a plate pack: bill of materials plus labour at 26 per hour for
// the framed large packs (series 2, 3, 9 from model 7), cost pairs per
// length for the small packs, the bypass section, and the series-3 bypass
// and frame weights. Money in the library's cost unit; lengths mm; kg.

namespace norbato {

double ComponentCostValue(int series, int model, int row);
double MaterialPriceFactor(int code);
double ProfileFactor(int code);
double SeriesComponentFactor(int series, int model);
double FrameProfileHeight(int series, int model);
double SeriesCostFactorTable(double x, int series);
double AirOpeningCost(int kind, int option, int series, int model);
int LabourKindOfSeries(int series);

// (i) multiUnit 1 prices a double model from its single pack.
double LargePackCost(int series, int model, int plates, double packLength, int bypassCode, double bypassLength,
                     int material, int profileKind, int multiUnit);
double CutPackCost(int model, double length, int profileKind, int count);
double CutExtraCost(int model);
double ComponentTimeCost(int part, int series, int model, int supports, double length);
// (i) kind 1 or 2 (the material), packCode the model code, sideGroup 0 or 1,
// options f and g the two surcharges.
double SmallPackCost(int kind, int packCode, int pitch, int sideGroup, double length, int optionF, int optionG);
double BypassSectionLabour(int model, double bypassLength, int bypassCode, int sideOption);
double BypassSectionCost(int series, int model, double finned, double bypassLength, int bypassCode, int sideOption,
                         int group, int part);
double SeriesThreeBypassWeight(int bypassCode, int model, double length, int option);
double SeriesThreeFrameWeight(int model, int pitch, double length, double outerLength, int bypassCode, int option,
                              int count);

} // namespace norbato
