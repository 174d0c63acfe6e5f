#pragma once

// List price of a pack segment and the damper, drive and series factors.
// Prices in the price-list currency (list 1 = euro); lengths mm unless said.

namespace norbato {

struct PriceOptions {
    int sc = 0, tv = 0, rf = 0, xs = 0, az = 0, cp = 0, ns = 0;
};

double UnitPrice(int list, int material, int series, int model, int pitch, int teRange, int bypassType,
                 double segmentLength, const PriceOptions &o, int group);
double SeriesPriceFactor(int series, int base, int flag);
double ModularPriceCorrection(int series, int model, int code, int sections, double x, int units);
double BypassDamperPrice(int list, int series, int model, double h, double w, double d, int type, int painted);
double DamperDrivePrice(int list, int series, int model, double x, int option);
// Component price of a series-3 path segment (s the list series factor code).
double ComponentPrice(int s, int material, int teRange, int model, int pitch, double finned, double external,
                      int bypassType, double bypassLength, int sideCode, int units, double f1, double f2, int group);
double SeriesListFactor(int series, double x);
double RoundToUnit(double x);
double RoundToMultiple(double a, double b);
double RoundToPowerOfTen(double x, int n);
int CatalogueSizeIndex(int series, int model);
int DoubleModelCode(int series, int model);
int PriceCountRule(int mode, int code, int n, int &count);

} // namespace norbato
