#pragma once

// Weights (kg) and dimensions (mm) of a stored candidate and its parts.

namespace norbato {

struct PlateResultRecord;

// Options that the weight rules read beside the record.
struct WeightOptions {
    int af = 0, xs = 0, sc = 0, tv = 0;
    int bypassType = 0;
    int material = 0;
    int twoModules = 0; // DivisioneDueModuli
};
// Weight of the record's candidate for n exchangers.
double TotalWeight(const PlateResultRecord &r, int n, const WeightOptions &o);
int BypassCounts(int modules, int arrangement, int type, int side, int &flag, int &sections);
double ModuleWeight(int group, int model, int pitch, double L);
double SeriesFiveWeight(int group, int model, int pitch, double L, int sideOption, int frameOption, int halfOption,
                        int catalogueSeries);
double SingleBypassWeight(int group, int model, double x);
double MultiBypassWeight(int group, int model, double L, double x);
double BypassFrameWeight(int model, int bypassType, double L, double x, int set);
int FrameMemberCount(int model);
double ModelDepth(int model, int units);
double FrameAllowanceC(int model);
double FrameAllowanceD(int model);
double PlateMassCoefficient(int model, int pitch);

} // namespace norbato
