#include "Norbato/Bypass.h"

#include "Norbato/AuxRoutines.h"
#include "Norbato/CostCoefficients.h"
#include "Norbato/Correlations.h"
#include "Norbato/FilmCoefficients.h"
#include "Norbato/ModuleState.h"
#include "Norbato/PackLengths.h"
#include "Norbato/PressureDropLaws.h"
#include "Norbato/Psychrometrics.h"
#include "Norbato/PriceComponents.h"
#include "Norbato/UnitPrice.h"

#include <cmath>

namespace norbato {

bool IsDoubleBypassType(int code)
{
    switch (code) {
    case 3:
    case 4:
    case 6:
    case 7:
    case 9:
    case 12:
    case 22:
    case 25: return true;
    default: return false;
    }
}

double FaceLoss(double v)
{
    return 0.6 * v * v;
}

double DamperLoss(double v)
{
    return 0.1776 * std::pow(v, 2.27);
}

double BypassFaceVelocity(double flow, int series, int model, int /*pitch*/, double catalogueLength,
                          double bypassLength)
{
    const double w = FreeSideOf(catalogueLength, series, model, 0);
    if (w <= 0 || bypassLength <= 0)
        return 0.0;
    return flow / 3600.0 / (w / 1000.0 * bypassLength / 1000.0);
}

double DamperPassageWidth(double side, double bypassLength)
{
    if (side < 700)
        return bypassLength - 23;
    if (side < 900)
        return bypassLength - 8;
    return bypassLength + 3;
}

double DamperVelocity(double flow, double side, double bypassLength)
{
    const double a = DamperPassageWidth(side, bypassLength) / 1000.0 * (side - 90) / 1000.0;
    return a > 0 ? flow / 3600.0 / a : 0.0;
}

double BypassPressureDrop(int series, int pitch, int model, double side, double flow, double bypassLength)
{
    const int g = DoubleModelCode(series, model);
    double face = FaceLoss(BypassFaceVelocity(flow, series, model, pitch, side, bypassLength));
    if (g == 1)
        face *= FattoreModelloDoppio();
    const double m = g == 1 ? 2 : 1;
    return DamperLoss(DamperVelocity(flow / m, side / m, bypassLength)) + face;
}

double BypassPressureDrop3(double flow, double bypassLength, int model, int bypassCode)
{
    const bool dbl = ctx().DoublePack != 0;
    const double f = dbl ? 2 : 1;
    double face = FaceLoss(FaceVelocityThroughFreeSide(flow, bypassLength));
    if (dbl)
        face *= FattoreModelloDoppio();
    return DamperLoss(FaceVelocityThroughFace(flow / f, model, bypassLength, bypassCode)) + face;
}

double PackPowerLawDrop(double flow, double width, int series, int model, double length, double platePitch,
                        int option)
{
    if (width <= 0 || length <= 0)
        return 0.0;
    const double v = flow / 3600.0 / (width / 1000.0 * length / 1000.0);
    const double k = EsponentePerdita(series, model, platePitch);
    const double c = CoefficientePerdita(series, model, width, option, platePitch);
    return std::pow(2 * v, k) * c;
}

namespace {

// Bypass-path loss of a trial bypass length t (Pa).
double bypassPathLoss(double flow, int series, int model, int pitch, double side, double t, int g)
{
    const double m = g == 2 ? 3 : g == 1 ? 2 : 1;
    const double faceFactor = g == 2 ? 3 : g == 1 ? FattoreModelloDoppio() : 1;
    return DamperLoss(DamperVelocity(flow / m, side / m, t)) +
           FaceLoss(BypassFaceVelocity(flow, series, model, pitch, side, t)) * faceFactor;
}

double packDropPa(double flow, int series, int model, double side, double length, double platePitch, int option)
{
    if (series == 10)
        return PressureDrop1011(10, model, 1, 1, 20, 50, 20, 50, flow, model * 100.0, length);
    return PackPowerLawDrop(flow, side, series, model, length, platePitch, option) * 9.80638;
}

} // namespace

double BypassLengthForBalance(double flow, int series, int pitch, double side, double length, int model,
                              double platePitch, int option)
{
    const int g = DoubleModelCode(series, model) == 1 ? 1 : 0;
    const double dp = packDropPa(flow, series, model, side, length, platePitch, option);
    const double t = DecimalRefine(100.0, 100.0, 4, +1, [&](double trial) {
        return dp >= bypassPathLoss(flow, series, model, pitch, side, trial, g);
    });
    return RoundToPowerOfTen(t, 1);
}

double BypassLengthForBalanceExt(int series, int rf, double externalLength, int model, double side, int bypassType,
                                 double flow, double platePitch, int option, int az, int pv, int af)
{
    const int g = DoubleModelCode(series, model);
    const double t = DecimalRefine(100.0, 100.0, 4, +1, [&](double trial) {
        const double rest = externalLength - SideFrameAdjust(1, series, model, rf, az, pv, trial, bypassType, af);
        const double finned = SideFrameAdjust(2, series, model, rf, az, pv, rest, bypassType, af);
        if (finned <= 0)
            return true;
        const double dp = packDropPa(flow, series, model, side, finned, platePitch, option);
        return dp >= bypassPathLoss(flow, series, model, 0, side, trial, g);
    });
    return RoundToPowerOfTen(t, 1);
}

namespace {

double packDrop3(double P, double t, int model, int pitch, double packLength, double flow, double hd)
{
    ctx().PlateCountStored = PlateCount(model, pitch, packLength);
    return PressureDrop3(model, pitch, P, t, 0, t, 0, flow, packLength, ctx().PackSide, hd);
}

double bypassDrop3(double flow, double t, int model, int code)
{
    return BypassPressureDrop3(flow, t, SinglePackModel(model), code);
}

// The shortest bypass (10 mm steps) whose loss does not exceed that of the
// pack left beside it; packOf gives the pack length for a bypass length.
template <typename PackOf>
double balanceBypass(double P, double t, int model, int pitch, int bypassCode, double flow, double hd, PackOf packOf,
                     double &packLength)
{
    const double r = DecimalRefine(100.0, 100.0, 4, +1, [&](double trial) {
        const double pl = packOf(trial);
        if (pl <= 0)
            return true;
        return bypassDrop3(flow, trial, model, bypassCode) <= packDrop3(P, t, model, pitch, pl, flow, hd);
    });
    const double bl = RoundToPowerOfTen(r, 1);
    packLength = packOf(bl);
    return bl;
}

} // namespace

double BypassLengthForBalance3(double P, double t, double length, int model, int pitch, int bypassCode, double flow,
                               double hd, double &packLength)
{
    const CalcContext &c = ctx();
    const double s = c.EndAllowance4;
    auto packOf = [&](double trial) {
        double l = length - c.EndAllowance - trial - s;
        if (IsDoubleBypassType(bypassCode))
            l -= s;
        return l;
    };
    return balanceBypass(P, t, model, pitch, bypassCode, flow, hd, packOf, packLength);
}

double BypassLengthForBalance3Fixed(double P, double t, int model, int pitch, double packLength, int bypassCode,
                                    double flow, double hd)
{
    const double dp = packDrop3(P, t, model, pitch, packLength, flow, hd);
    const double r = DecimalRefine(100.0, 100.0, 4, +1,
                                   [&](double trial) { return dp >= bypassDrop3(flow, trial, model, bypassCode); });
    return RoundToPowerOfTen(r, 1);
}

double BypassLengthForBalance3Ext(double P, double t, int model, int pitch, double externalLength, int bypassCode,
                                  double flow, double hd, double &packLength)
{
    const CalcContext &c = ctx();
    auto packOf = [&](double trial) {
        return externalLength - 2 * c.EndAllowance4 - (IsDoubleBypassType(bypassCode) ? 2 : 1) * c.EndAllowance4 -
               trial;
    };
    return balanceBypass(P, t, model, pitch, bypassCode, flow, hd, packOf, packLength);
}

double ExternalLength(int mode, double length, int bypassCode, double bypassLength, double frame, double separator)
{
    const bool bypass = bypassCode != 0;
    const bool dbl = IsDoubleBypassType(bypassCode);
    if (mode == 0) {
        double e = length + 2 * frame;
        if (bypass)
            e += bypassLength + (dbl ? 2 : 1) * separator;
        return e;
    }
    double f = length - 2 * frame;
    if (bypass)
        f -= bypassLength + (dbl ? 2 : 1) * separator;
    return f;
}

int IsLargeSeries2Model(int series, int model)
{
    return series == 2 && model >= 7 && model <= 20 ? 1 : 0;
}

int SplitLength(int model, double length, double &piece)
{
    const double limit = model == 6 ? 1440 : 2000;
    int n = 1;
    while (length / n > limit && n < 100)
        ++n;
    piece = length / n;
    return n;
}

int SinglePackModel(int model)
{
    return model >= 14 && model <= 20 ? model - 7 : model;
}

int SeriesNineCostModel(int model)
{
    switch (model) {
    case 7: return 2;
    case 8: return 3;
    case 10: return 5;
    case 11: return 6;
    default: return model;
    }
}

double LengthAllowance(int /*unused*/, int index, int set, int model)
{
    LoadLengthAllowances(set == 1 || model < 2 || model > 20 ? 1 : 2);
    return index >= 0 && index < 9 ? module().cost.allowances[index] : 0.0;
}

} // namespace norbato
