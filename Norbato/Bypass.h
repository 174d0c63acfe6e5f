#pragma once

// Bypass hydraulics beside the plate pack and the length bookkeeping:
// face and damper losses, bypass pressure drops, the bypass length that
// balances the pack, and finned <-> external length. Lengths mm, flows m3/h,
// velocities m/s, pressure drops Pa (PackPowerLawDrop: mm of water).

namespace norbato {

bool IsDoubleBypassType(int code);
double FaceLoss(double v);
double DamperLoss(double v);
double BypassFaceVelocity(double flow, int series, int model, int pitch, double catalogueLength, double bypassLength);
double DamperPassageWidth(double side, double bypassLength);
double DamperVelocity(double flow, double side, double bypassLength);
double BypassPressureDrop(int series, int pitch, int model, double side, double flow, double bypassLength);
double BypassPressureDrop3(double flow, double bypassLength, int model, int bypassCode);
double PackPowerLawDrop(double flow, double width, int series, int model, double length, double platePitch,
                        int option);
double BypassLengthForBalance(double flow, int series, int pitch, double side, double length, int model,
                              double platePitch, int option);
// At each trial the finned length follows from the external length less the bypass.
double BypassLengthForBalanceExt(int series, int rf, double externalLength, int model, double side, int bypassType,
                                 double flow, double platePitch, int option, int az, int pv, int af);
double BypassLengthForBalance3(double P, double t, double length, int model, int pitch, int bypassCode, double flow,
                               double hd, double &packLength);
double BypassLengthForBalance3Fixed(double P, double t, int model, int pitch, double packLength, int bypassCode,
                                    double flow, double hd);
double BypassLengthForBalance3Ext(double P, double t, int model, int pitch, double externalLength, int bypassCode,
                                  double flow, double hd, double &packLength);
double ExternalLength(int mode, double length, int bypassCode, double bypassLength, double frame, double separator);
int IsLargeSeries2Model(int series, int model);
int SplitLength(int model, double length, double &piece);
int SinglePackModel(int model);
int SeriesNineCostModel(int model);
double LengthAllowance(int unused, int index, int set, int model);

} // namespace norbato
