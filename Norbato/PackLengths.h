#pragma once

// Finned, bypass and external lengths of a plate unit, their splitting into
// units or halves, the Eurovent table values of series 3 and the model
// lookups by dimension. Lengths mm, flows m3/h, pressure drops Pa.

namespace norbato {

double EuroventValues(int model, int pitch, double dp, double &dryEfficiency, double &wetEfficiency);
double FlowForPressureDrop(int model, int pitch, double side, double packLength, double hd, double target);
double SideFrameAdjust(int mode, int series, int model, int rf, int az, int pv, double length, int bypassType, int af);
double FinnedFromExternal(int series, int model, int pitch, int rf, double flow, int bypassType, double bypassLength,
                          double externalLength, int group, int af);
// (o) finned length; rfVariant in and out.
double SplitExternal(int series, int model, int rfRequest, int az, int pv, double platePitch, double flow,
                     int bypassType, double bypassLength, double externalLength, int option, double &finned,
                     int &rfVariant, int af);
double ExternalFromFinned(int series, int az, int pv, int model, double finned, int bypassType, double bypassLength,
                          double flow, double platePitch, int option, double &bypassOut, int rfVariant, int af);
double BypassForFinned(int series, int rfRequest, int az, int pv, int model, double finned, int bypassType,
                       double bypassLength, double flow, double platePitch, int option, int &rfVariant, int af);

// The search's layout of a candidate at a length.
struct LayoutBlock {
    int series = 0, model = 0, pitch = 0, material = 1;
    int rfRequest = 0, rfVariant = 0, az = 0, pv = 0, af = 0, xs = 0;
    int bypassType = 0;
    double givenBypass = 0;
    double flow = 0;       // bypass-side flow
    double side = 0;       // plate side (catalogue column 0)
    double platePitch = 0;
    int option = 0;        // the group value (pressure-drop option)
    int sideCode = 3;
    bool forbidHalving = false;
    int lengthFlag = 0;
    double externalLimit = 0;
    // Results.
    double bypassLength = 0, finned = 0, total = 0;
};
int HalveIfTooLong(LayoutBlock &b, double allowed, double required);
int SplitIntoUnits(LayoutBlock &b, double allowed, double &required, double &packPart);
// From a required external length r: 0 does not fit, 1 fits, 2 fits
// halved, a unit count, or 915.
int LayoutChosenLength(LayoutBlock &b, double r);
// From a finned length F and the largest length allowed.
int LayoutChosenLengthB(LayoutBlock &b, double F, double allowed);
double MinimumLengthForPressureDrop(int series, int model, double side, double platePitch, double P, double q1,
                                    double q2, double t1, double t2, double limit, int groupValue);
int ModelForDimension(int series, int variant, int firstModel, int lastModel, int kind, double value, double extra,
                      int &exact);

} // namespace norbato
