#include "Norbato/PackLengths.h"

#include "Norbato/AuxRoutines.h"
#include "Norbato/Bypass.h"
#include "Norbato/CalcContext.h"
#include "Norbato/Catalogue.h"
#include "Norbato/Correlations.h"
#include "Norbato/FilmCoefficients.h"
#include "Norbato/LengthLimits.h"
#include "Norbato/PressureDropLaws.h"
#include "Norbato/Psychrometrics.h"
#include "Norbato/SearchSupport.h"
#include "Norbato/ThermalModel.h"

#include <algorithm>
#include <cmath>

namespace norbato {

double EuroventValues(int model, int pitch, double dp, double &dryEfficiency, double &wetEfficiency)
{
    PrepareModel(model);
    ApplySidePanel(model, 0, 3, 0);
    PreparePitch(model, pitch, 0);
    const CalcContext &c = ctx();
    const double q = FlowForPressureDrop(model, pitch, c.PackSide, 1000, c.HydraulicDiameter, dp);
    const int option = int(GroupTable(2, 6));
    PerformancePoint p;
    dryEfficiency = RatePerformancePoint(1, 3, model, c.PackSide, pitch, 1, 1000, q, -3, 90, q, 25, 1, option, 0, 1,
                                         false, p);
    wetEfficiency = RatePerformancePoint(1, 3, model, c.PackSide, pitch, 1, 1000, q, -3, 90, q, 25, 60, option, 0, 1,
                                         false, p);
    return q;
}

double FlowForPressureDrop(int model, int pitch, double side, double packLength, double hd, double target)
{
    return DecimalRefine(0.0, 10000.0, 5, +1, [&](double q) {
        return PressureDrop3(model, pitch, 1, 20, 0, 20, 0, q, packLength, side, hd) > target;
    });
}

double SideFrameAdjust(int mode, int series, int model, int rf, int az, int pv, double length, int bypassType, int af)
{
    const double w = QuotaTelaio(series, model, rf, az, pv, af);
    if (mode == 1)
        return bypassType != 0 ? length + w : 0.0;
    if (mode == 2)
        return length - 2 * w - (IsDoubleBypassType(bypassType) ? w : 0);
    return 0.0;
}

double FinnedFromExternal(int series, int model, int pitch, int rf, double flow, int bypassType, double bypassLength,
                          double externalLength, int group, int af)
{
    double rest = externalLength;
    if (bypassType > 0) {
        double bl = bypassLength;
        if (bl <= 0)
            bl = BypassLengthForBalanceExt(series, rf, externalLength, model, CatalogueValue(series, model, rf, 0),
                                           bypassType, flow, PlatePitchBySeries(series, model, pitch),
                                           int(GroupTable(2, group)), 0, 0, af);
        rest -= SideFrameAdjust(1, series, model, rf, 0, 0, bl, bypassType, af);
    }
    return SideFrameAdjust(2, series, model, rf, 0, 0, rest, bypassType, af);
}

double SplitExternal(int series, int model, int rfRequest, int az, int pv, double platePitch, double flow,
                     int bypassType, double bypassLength, double externalLength, int option, double &finned,
                     int &rfVariant, int af)
{
    const int rfNew = (rfRequest == 1 && series != 10) ? 1 : 0;
    if (bypassType == 0) {
        finned = SideFrameAdjust(2, series, model, rfRequest, az, pv, externalLength, bypassType, af);
        rfVariant = rfNew;
        return 0.0;
    }
    double bl = bypassLength;
    if (bl <= 0)
        bl = BypassLengthForBalanceExt(series, rfVariant, externalLength, model,
                                       CatalogueValue(series, model, rfVariant, 0), bypassType, flow, platePitch, option,
                                       az, pv, af);
    finned = SideFrameAdjust(2, series, model, rfVariant, az, pv,
                             externalLength - SideFrameAdjust(1, series, model, rfVariant, az, pv, bl, bypassType, af),
                             bypassType, af);
    rfVariant = rfNew;
    return bl;
}

double ExternalFromFinned(int series, int az, int pv, int model, double finned, int bypassType, double bypassLength,
                          double flow, double platePitch, int option, double &bypassOut, int rfVariant, int af)
{
    double e = FrameAllowanceSum(series, model, rfVariant, az, pv, af, bypassType, finned);
    bypassOut = 0;
    if (bypassType != 0) {
        double bl = bypassLength;
        if (bl <= 0)
            bl = BypassLengthForBalance(flow, series, 0, CatalogueValue(series, model, rfVariant, 0), finned, model,
                                        platePitch, option);
        bypassOut = bl;
        e += bl + QuotaTelaio(series, model, rfVariant, az, pv, af);
    }
    return e;
}

double BypassForFinned(int series, int rfRequest, int az, int pv, int model, double finned, int bypassType,
                       double bypassLength, double flow, double platePitch, int option, int &rfVariant, int af)
{
    if (bypassType == 0) {
        rfVariant = (rfRequest == 1 && series != 10) ? 1 : 0;
        return 0.0;
    }
    (void)FrameAllowanceSum(series, model, rfVariant, az, pv, af, bypassType, finned);
    if (bypassLength > 0)
        return SideFrameAdjust(1, series, model, rfVariant, az, pv, bypassLength, bypassType, af);
    double bl = BypassLengthForBalance(flow, series, 0, CatalogueValue(series, model, rfVariant, 0), finned, model,
                                       platePitch, option);
    if (series != 10 && rfRequest == 1) {
        rfVariant = 1;
        bl = BypassLengthForBalance(flow, series, 0, CatalogueValue(series, model, rfVariant, 0), finned, model,
                                    platePitch, option);
    }
    return bl;
}

int HalveIfTooLong(LayoutBlock &b, double allowed, double required)
{
    int code = 0;
    double r = required;
    if (allowed >= r) {
        code = 1;
    } else {
        r /= 2;
        if (allowed >= r) {
            code = 2;
            b.rfVariant = (b.series != 10 && (b.rfVariant == 1 || b.rfRequest == 1)) ? 1 : 0;
        }
    }
    b.finned = SideFrameAdjust(2, b.series, b.model, b.rfVariant, b.az, b.pv, r, b.bypassType, b.af);
    return code;
}

int SplitIntoUnits(LayoutBlock &b, double allowed, double &required, double &packPart)
{
    const double r = required;
    if (allowed >= r || (b.bypassType == 7 && allowed >= r / 2))
        return 1;
    if (allowed <= 0)
        return 0;
    const int k = int(std::trunc(r / allowed + 1));
    const double u = r / k;
    auto bypassFor = [&](int variant) {
        if (b.givenBypass > 0)
            return b.givenBypass / k;
        return BypassLengthForBalanceExt(b.series, variant, u, b.model, b.side, b.bypassType, b.flow / k,
                                         b.platePitch, b.option, b.az, b.pv, b.af);
    };
    double bl = bypassFor(b.rfVariant);
    const int newVariant = (b.rfRequest == 1 && b.series != 10) ? 1 : 0;
    if (newVariant != b.rfVariant) {
        b.rfVariant = newVariant;
        bl = bypassFor(b.rfVariant);
    }
    const double B = SideFrameAdjust(1, b.series, b.model, b.rfVariant, b.az, b.pv, bl, b.bypassType, b.af);
    packPart = u - B;
    b.finned = SideFrameAdjust(2, b.series, b.model, b.rfVariant, b.az, b.pv, u - B, b.bypassType, b.af);
    b.bypassLength = bl;
    required = 2 * u;
    return k;
}

int LayoutChosenLength(LayoutBlock &b, double r)
{
    auto maxLength = [&] {
        return MaxPackLength(b.series, b.material, b.model, b.pitch, b.bypassType, b.az, b.rfVariant, b.xs, b.sideCode);
    };
    double m = maxLength();
    if (m <= r / 2 || b.rfRequest == 1)
        b.rfVariant = (b.rfRequest == 1 && b.series != 10) ? 1 : 0;
    double rest = r;
    if (b.bypassType != 0) {
        b.bypassLength = b.givenBypass > 0
                             ? b.givenBypass
                             : BypassLengthForBalanceExt(b.series, b.rfVariant, r, b.model, b.side, b.bypassType, b.flow,
                                                         b.platePitch, b.option, b.az, b.pv, b.af);
        rest -= SideFrameAdjust(1, b.series, b.model, b.rfVariant, b.az, b.pv, b.bypassLength, b.bypassType, b.af);
    }
    b.finned = SideFrameAdjust(2, b.series, b.model, b.rfVariant, b.az, b.pv, rest, b.bypassType, b.af);
    m = maxLength();
    const double a = std::min(r, m);
    int code = 0;
    if (b.bypassType != 0) {
        double req = r, part = 0;
        code = SplitIntoUnits(b, a, req, part);
    } else {
        code = HalveIfTooLong(b, a, r);
    }
    if (code == 2 && b.forbidHalving)
        code = 915;
    if (code == 0 && b.finned > a)
        code = 915;
    if (code == 0 || code == 915)
        b.finned = 0;
    return code;
}

int LayoutChosenLengthB(LayoutBlock &b, double F, double allowed)
{
    double E = FrameAllowanceSum(b.series, b.model, b.rfVariant, b.az, b.pv, b.af, b.bypassType, F);
    if (b.bypassType != 0) {
        const double bl = b.givenBypass > 0 ? b.givenBypass
                                            : BypassLengthForBalance(b.flow, b.series, b.pitch, b.side, F, b.model,
                                                                     b.platePitch, b.option);
        b.bypassLength = bl;
        E += SideFrameAdjust(1, b.series, b.model, b.rfVariant, b.az, b.pv, bl, b.bypassType, b.af);
    } else {
        b.rfVariant = 0;
        b.bypassLength = 0;
    }
    auto fail = [&] {
        b.bypassLength = b.total = 0;
        b.rfVariant = 0;
        return 0;
    };
    if (E > 2 * allowed)
        return fail();
    if (b.lengthFlag == 2 && E > std::fabs(b.externalLimit))
        return fail();
    int code = 0;
    if (b.bypassType == 0) {
        const double finned = b.finned;
        code = HalveIfTooLong(b, allowed, E);
        b.finned = finned;
    } else {
        double req = E, part = 0;
        const double bl = b.bypassLength;
        code = SplitIntoUnits(b, allowed, req, part);
        if (code == 1)
            b.bypassLength = bl;
    }
    if (code == 0)
        return fail();
    b.total = E;
    return code;
}

double MinimumLengthForPressureDrop(int series, int model, double side, double platePitch, double P, double q1,
                                    double q2, double t1, double t2, double limit, int groupValue)
{
    const double mm = limit / 9.80638;
    const double n = EsponentePerdita(series, model, platePitch);
    const double k = CoefficientePerdita(series, model, side, groupValue, platePitch);
    if (n <= 0 || k <= 0 || side <= 0)
        return 100;
    const double tm = (t1 + t2) / 2;
    const double visc = AirViscosityCorrection(P, tm);
    const double v = std::pow(mm / (k * visc), 1 / n);
    double L = 0;
    for (double q : {q1, q2})
        L = std::max(L, q / (v * side * 0.5 * 3.6));
    return std::max(100.0, L * 1000);
}

int ModelForDimension(int series, int variant, int firstModel, int lastModel, int kind, double value, double extra,
                      int &exact)
{
    int column = kind == 0 ? 1 : (extra > 0 ? 11 : 10);
    if (series == 12) {
        static constexpr int k12[4] = {14, 10, 15, 11};
        column = kind >= 0 && kind <= 3 ? k12[kind] : 14;
    }
    if (series == 2 && lastModel > 5)
        lastModel = std::min(lastModel, 6);
    exact = 0;
    auto skip = [&](int m) { return series == 12 && (m == 10 || m == 14 || m == 15 || m == 17); };
    int found = 0;
    for (int m = firstModel; m <= lastModel; ++m) {
        if (skip(m))
            continue;
        const double v = CatalogueValue(series, m, variant, column);
        if (m == firstModel && v > value) {
            exact = v == value ? 1 : 0;
            return 0;
        }
        if (v <= value && v > 0)
            found = m;
        else if (v > value)
            break;
    }
    if (series == 12 && found > 0) {
        if (found == 14 && (column == 11 || column == 2))
            found = 13;
        else if (found == 10 || found == 14 || found == 17)
            found -= 1;
        else if (found == 15)
            found -= 2;
    }
    if (found > 0 && CatalogueValue(series, found, variant, column) == 0)
        return 0;
    exact = found > 0 && CatalogueValue(series, found, variant, column) == value ? 1 : 0;
    return found;
}

} // namespace norbato
