#include "Norbato/AuxRoutines.h"

#include "Norbato/Bypass.h"
#include "Norbato/Catalogue.h"
#include "Norbato/Correlations.h"
#include "Norbato/DamperCost.h"
#include "Norbato/ModuleState.h"
#include "Norbato/PriceComponents.h"
#include "Norbato/Psychrometrics.h"
#include "Norbato/RatingCore.h"
#include "Norbato/SearchSupport.h"
#include "Norbato/ThermalFormulas.h"
#include "Norbato/UnitPrice.h"
#include "Norbato/WeightTables.h"
#include "Norbato/WetGrid.h"

#include <algorithm>
#include <cmath>

namespace norbato {

double LatentHeat(double t)
{
    return 60.23 * std::pow(418.28 - t, 0.38);
}

double KcalToKw(double q)
{
    return q * 1.16222 / 1000.0;
}

double HeatCapacityFlow(double flow)
{
    return flow * 0.288;
}

double CrossflowEffectiveness(double n, double e, double k, double r)
{
    if (n <= 0)
        return 0.0;
    if (r == 1.0)
        r = 1.0001;
    const double z = std::pow(n, e - 1) * k * (1 - r) / (1 + std::pow(r, e));
    const double ez = std::exp(z);
    return (ez - 1) / (ez - r);
}

double EfficiencyFromTemperatures(int s, double t1in, double t1out, double q1, double t2in, double t2out, double q2,
                                  double &ratio, double &heat1, double &heat2)
{
    const double d = (t2in - t1in) * s;
    if (d == 0) {
        ratio = heat1 = heat2 = 0;
        return 0;
    }
    ratio = (t1out - t1in) / d * s * 100.0;
    const double eff = s * ((t1out - t1in) * 0.288 * q1) / (0.288 * std::min(q1, q2) * d) * 100.0;
    if (s >= 0) {
        heat1 = (t1out - t1in) * 0.288 * q1;
        heat2 = (t2in - t2out) * 0.288 * q2;
    } else {
        heat1 = (t1in - t1out) * 0.288 * q1;
        heat2 = (t2out - t2in) * 0.288 * q2;
    }
    return eff;
}

double FilmCoefficientOfSide(int series, int model, int pitch, double flow, double w, double L)
{
    double exponent = 0, coefficient = 0, factor = 1;
    if (series == 1 || series == 4 || series == 5 || series == 9) {
        coefficient = FilmCoefficientLawByPitch(model, pitch, exponent);
    } else {
        coefficient = FilmCoefficientLawB(pitch, w, exponent);
        factor = 1.085;
    }
    if (w <= 0 || L <= 0)
        return 0.0;
    return std::pow(flow / (w / 1000.0 * L / 1000.0 * 0.5 * 3600.0), exponent) * coefficient * factor;
}

double AirViscosityCorrection(double x, double t)
{
    return std::pow(AirViscosity(t) / AirViscosity(0), 0.3) * 1.225 / ((288.14 / (t + 273.14)) * 1.225 * x);
}

double VelocityFactor(double v)
{
    return v < 5.8 ? 0.984 : v < 6.7 ? 0.75 : 0.576156;
}

int GroupValue2(int group)
{
    return int(GroupTable(2, group));
}

int GroupValue3(int group)
{
    return int(GroupTable(3, group));
}

double GroupRowRatio(int group, int series)
{
    double a = 0, b = 0, c = 0;
    switch (series) {
    case 1:
    case 9:
        GroupFactors(0, group, a, b, c);
        return c != 0 ? a * b / c : 0.0;
    case 5:
        GroupFactors(1, group, a, b, c);
        return c != 0 ? a * b / c : 0.0;
    case 2:
    case 7:
    case 10:
    case 11: {
        const double v4 = GroupTable(4, group);
        return v4 != 0 ? GroupTable(5, group) / v4 : 0.0;
    }
    default:
        return 0.0;
    }
}

int ModelMapping(int series, int model)
{
    switch (series) {
    case 1: {
        int m = model + 2;
        if (m >= 11 && m <= 15)
            m -= 5;
        else if (m >= 16 && m <= 18)
            m -= 8;
        return m;
    }
    case 2: return model - 1;
    case 6:
    case 7: return model + 1;
    case 9: return model + 4;
    default: return series;
    }
}

int IsFramedSeries(int series)
{
    switch (series) {
    case 2:
    case 3:
    case 6:
    case 8:
    case 9:
    case 10: return 0;
    default: return 1;
    }
}

double CodeSeriesFactor(int code, int series)
{
    const bool k12 = code == 1 || code == 2;
    if (series == 1 || series == 4 || series == 5 || series == 9)
        return k12 ? 0.966 : 1.0;
    return k12 ? 0.8924 : 1.0;
}

double SeriesTwoGroupFactor(int group)
{
    static constexpr double k[28] = {1.0,  0.94, 1.24, 0.83, 0.0,  0.88, 1.0,  1.0,  0.96, 1.0,
                                     0.87, 1.0,  0.94, 1.0,  1.04, 1.0,  0.8,  1.01, 1.01, 1.0,
                                     1.0,  0.83, 1.12, 0.82, 0.82, 0.87, 1.12, 1.0};
    return group >= 1 && group <= 28 ? k[group - 1] : 1.0;
}

double SurfaceFactorByGroup(int groupValue, int series, int model, int pitch, double multiplier)
{
    double f = 0;
    const bool framed = series == 1 || series == 4 || series == 5 || series == 9;
    if (framed)
        f = groupValue == 3 ? 1.2546 : groupValue == 4 ? 1.3974 : 1.1475;
    else
        f = groupValue == 2 ? 1.18125 : groupValue == 3 ? 1.2915 : groupValue == 4 ? 1.4385 : 1.05;
    if (series == 1) {
        if (model == 5 && pitch == 2)
            f *= 0.93;
        if ((model == 4 && pitch >= 3) || (model == 9 && (pitch == 9 || pitch == 10)))
            f *= 1.05;
        if (module().customerMarker == 3078 && model == 7 && pitch == 8)
            multiplier = 0.87;
    }
    return f * multiplier;
}

double SurfaceEnlargementByGroup(int groupValue, double second)
{
    double f = groupValue == 3 ? 1.35 : groupValue == 4 ? 1.5 : 1.165;
    if (second != 0)
        f *= second;
    return f;
}

double FrameAllowanceSum(int series, int model, int rf, int az, int pv, int af, int bypassType, double length)
{
    const double w = QuotaTelaio(series, model, rf, az, pv, af);
    return w * (IsDoubleBypassType(bypassType) ? 3 : 2) + length;
}

double FreeSideOf(double x, int series, int model, int rf)
{
    const int code = DoubleModelCode(series, model);
    const int k = code == 1 ? 4 : code == 2 ? 6 : 2;
    return x - k * QuotaProfilo(series, model, rf);
}

double DamperCostPerArea(int group, int /*series*/, int sizeIndex, double width, double height, double side,
                         int bypassType)
{
    const double v4 = GroupTable(4, group);
    if (v4 == 0)
        return 0.0;
    const double bom = DamperBomCost(IsDoubleBypassType(bypassType), bypassType == 8 || bypassType == 9 ? 1 : 0,
                                     width, height, side, sizeIndex);
    return bom * GroupTable(6, group) / v4;
}

double PitchScaling(int model, int pitch, double x)
{
    const double p = PlatePitchBySeries(2, model, pitch);
    switch (pitch) {
    case 3:
    case 6:
    case 7:
        if (model == 6) {
            const double p3 = PlatePitchOf(6, pitch);
            return p3 > 0 ? 7.14 * 0.95 * x / p3 : x;
        }
        return p > 0 ? x * PlatePitchBySeries(2, model, 3) / p : x;
    case 4:
    case 5:
    case 8:
    case 9:
        return p > 0 ? x * PlatePitchBySeries(2, model, 1) / p : x;
    default:
        return x;
    }
}

double BypassCost(int code, int series, int model, double side, double width, double height, double molt, double d,
                  int plainFlag, int group, int paintedCode, int option)
{
    if (code == 7 || code == 11)
        return 0.0;
    if (series == 10)
        series = 2;
    double part1 = DamperDrivePrice(group, series, model, width, option) * SeriesPriceFactor(1, series, 0) * molt * d;
    if ((code == 1 || code == 4) && plainFlag)
        part1 *= 1.5;
    if (code != 1 && code != 4) {
        double damper = BypassDamperPrice(group, series, model, height, width, side, code, paintedCode) * molt;
        if (molt > 1)
            damper *= d;
        part1 += damper;
    }
    return part1;
}

void CellGridDivisions(int code, std::int16_t &n1, std::int16_t &n2)
{
    n1 = n2 = code == 1 ? 5 : code == 2 ? 10 : 2;
}

double FrostShareOfGrid()
{
    const WetGrid &g = module().wet;
    int frozen = 0;
    for (int i = 0; i < g.n1; ++i)
        for (int j = 0; j < g.n2; ++j)
            if (g.WallTemp[i][j] < -1.8 && g.CellWet[i][j])
                ++frozen;
    return g.n1 * g.n2 > 0 ? 100.0 * frozen / (g.n1 * g.n2) : 0.0;
}

double HalfValueRule(int series, int model, int pitch, double factor)
{
    return PitchWeightTable(series, model, pitch) * (series == 5 ? 0.25 : 0.5) * factor;
}

SegmentBlock SegmentingRule(double L, double F, double a, int c, int n)
{
    SegmentBlock b;
    if (n < 2) {
        b.count = 1;
        b.seg[0] = {L, F, c};
        return b;
    }
    b.count = 2;
    b.seg[0].external = b.seg[1].external = L / 2;
    if (c == 0) {
        b.seg[0].finned = b.seg[1].finned = F / 2;
        return b;
    }
    b.seg[1].mark = 1;
    b.seg[0].finned = L / 2 - 2 * a;
    b.seg[1].finned = F - b.seg[0].finned;
    if (c == 1 || c == 4)
        b.plainBypass = 1;
    if (c == 11)
        b.seg[0].finned = b.seg[1].finned = F / 2;
    return b;
}

double FrameWeight(int series, int model, int pitch, double length, int rf, int sc, int xs, int sideOption)
{
    const double factor = model < 9 ? 1 : model <= 13 ? 4 : 9;
    const double n = PlateCountBySeries(length, series, model, pitch);
    double w = VolumeTiranti(model, length, n, sc, xs) * 1.04 / 1000.0 +
               (rf == 1 ? 2.81 : 0.885) * length / 1000.0 * 4 + PesoPiastra(model, pitch) * n +
               2 * PesoFianco(model, sideOption, rf);
    if (model > 8)
        w += VolumeTirantiGrandi(model, length) * 1.04 / 1000.0;
    return w * factor;
}

int WallCondensationTest(double P, double t1, double rh1, double t2, double rh2, double v, double exponent,
                         double ua, double r)
{
    (void)rh1;
    if (rh2 <= 0)
        return 201;
    const double eps = CrossflowEffectiveness(v, exponent, ua, r);
    const double t2out = t2 - eps * (t2 - t1) * r;
    const double hr = std::pow(r, -exponent); // warm-side film coefficient over the cold-side one
    const double wall = (t1 + t2out * hr) / (1 + hr);
    if (wall >= DewPoint(P, t2, rh2 / 100.0))
        return 201;
    if (SaturationSensibleHeatRatio(P, wall) < 0)
        return 203;
    if (HumidityRatio(P, wall, 1.0) - HumidityRatio(P, t2, rh2 / 100.0) >= 0)
        return 204;
    return 0;
}

DryOutlet DryOutletState(int stagedFlag, int sideSelector, double P, double q1, double t1, double rh1, double q2,
                         double t2, double rh2, double n, double e, double k, double r)
{
    DryOutlet o;
    const double A = 0.288 * q1, B = 0.288 * q2;
    double Q = 0, E = 0;
    if (t2 != t1) {
        double eps = CrossflowEffectiveness(n, e, k, r);
        if (stagedFlag == 1)
            eps = StagedCrossflowEffectiveness(eps, r, 1);
        Q = eps * (t2 - t1) * A;
        E = sideSelector == 1 ? eps : eps * r;
        o.efficiency = (sideSelector == 1 ? A : B) * E / std::min(A, B);
    }
    o.t1 = t1 + Q / A;
    o.t2 = t2 - Q / B;
    o.rh1 = UmiditaDopoMiscela(1, 1, P, t1, rh1, o.t1, Q, q1);
    o.rh2 = UmiditaDopoMiscela(1, 2, P, t2, rh2, o.t2, Q, q2);
    if (o.rh2 > 100) {
        const double h = MoistAirEnthalpy(P, t2, rh2 / 100.0) - Q / (1.2 * q2);
        o.t2 = SaturationTemperatureBelow(P, t2, t1, h);
        o.rh2 = 100;
    }
    o.powerKw = Q * 1.16222 / 1000.0;
    o.ratio = E * 100.0;
    o.efficiency *= 100.0;
    return o;
}

Performance SinglePackRating(double P, int series, int model, double geometry, int pitch, double pitchMm, int units,
                             double length, double qFresh, double tFresh, double rhFresh, double qExhaust,
                             double tExhaust, double rhExhaust, int groupValue)
{
    Performance r;
    const int n = std::max(units, 1);
    const double q1 = qFresh / n, q2 = qExhaust / n;
    const int sign = tExhaust > tFresh ? 1 : -1;
    const int plates = PlateCountBySeries(length, series, model, pitch);
    const double h1 = FilmCoefficientOfSide(series, model, pitch, q1, geometry, length);
    const double h2 = FilmCoefficientOfSide(series, model, pitch, q2, geometry, length);
    const DryPackResult dry = PackDryRating(P, series, model, pitch, sign, tFresh, rhFresh, tExhaust, rhExhaust, q1,
                                            q2, h1, h2, geometry, length, groupValue);
    r.dryEfficiency = dry.efficiency;
    r.dryRatio = dry.ratio;
    if (!CondensaPossibile(tFresh, rhFresh, tExhaust, rhExhaust)) {
        r.efficiency = dry.efficiency;
        r.ratio = dry.ratio;
        r.tFreshOut = dry.t1o;
        r.rhFreshOut = dry.rh1o;
        r.tExhaustOut = dry.t2o;
        r.rhExhaustOut = dry.rh2o;
        r.power = r.sensible = dry.heatKw;
    } else {
        const CoreResult wet = NucleoCalcoloUmido(P, series, model, pitch, q1, tFresh, rhFresh, q2, tExhaust,
                                                  rhExhaust, geometry, length, plates, groupValue, sign);
        r.efficiency = wet.efficiency;
        r.ratio = wet.ratio;
        r.tFreshOut = wet.tFreshOut;
        r.rhFreshOut = wet.rhFreshOut;
        r.tExhaustOut = wet.tExhaustOut;
        r.rhExhaustOut = wet.rhExhaustOut;
        r.power = wet.totalKw;
        r.sensible = wet.sensibleKw;
        r.dx = wet.condensate;
        r.frost = wet.frost;
    }
    if (ctx().Customer840) {
        r.efficiency *= 0.98;
        r.ratio *= 0.98;
        const bool freshCold = sign > 0;
        const OutletStates o =
            freshCold ? StatoConEfficienza(r.dx > 0, P, q1, tFresh, rhFresh, q2, tExhaust, rhExhaust, r.efficiency, 1)
                      : StatoConEfficienza(r.dx > 0, P, q2, tExhaust, rhExhaust, q1, tFresh, rhFresh, r.efficiency, 1);
        r.power = o.powerKw;
    }
    const double tmF = (tFresh + r.tFreshOut) / 2, tmE = (tExhaust + r.tExhaustOut) / 2;
    r.dpFresh = SeriesPressureDrop(series, model, geometry, pitchMm, q1, length, P, tmF, groupValue) * 9.80638;
    r.dpExhaust = SeriesPressureDrop(series, model, geometry, pitchMm, q2, length, P, tmE, groupValue) * 9.80638;
    r.refFlow = std::min(q1, q2);
    return r;
}

Performance StagedRating(int mode, double P, int series, int model, double geometry, int pitch, double pitchMm,
                         int stages, double length, double qFresh, double tFresh, double rhFresh, double qExhaust,
                         double tExhaust, double rhExhaust, int groupValue)
{
    Performance total;
    const int n = std::max(1, std::min(stages, 10));
    const bool freshStaged = mode == 3; // the exhaust is split, the fresh air passes in turn
    const double qF = freshStaged ? qFresh : qFresh / n;
    const double qE = freshStaged ? qExhaust / n : qExhaust;
    double tF = tFresh, rhF = rhFresh, tE = tExhaust, rhE = rhExhaust;
    double sumTF = 0, sumRhF = 0, sumTE = 0, sumRhE = 0;
    for (int u = 0; u < n; ++u) {
        const Performance p = SinglePackRating(P, series, model, geometry, pitch, pitchMm, 1, length, qF,
                                               freshStaged ? tF : tFresh, freshStaged ? rhF : rhFresh, qE,
                                               freshStaged ? tExhaust : tE, freshStaged ? rhExhaust : rhE,
                                               groupValue);
        total.power += p.power;
        total.sensible += p.sensible;
        total.dx += p.dx;
        total.frost += p.frost / n;
        if (freshStaged) {
            total.dpFresh += p.dpFresh;
            total.dpExhaust = p.dpExhaust;
            tF = p.tFreshOut;
            rhF = p.rhFreshOut;
            sumTE += p.tExhaustOut;
            sumRhE += p.rhExhaustOut;
        } else {
            total.dpExhaust += p.dpExhaust;
            total.dpFresh = p.dpFresh;
            tE = p.tExhaustOut;
            rhE = p.rhExhaustOut;
            sumTF += p.tFreshOut;
            sumRhF += p.rhFreshOut;
        }
        total.dryEfficiency = p.dryEfficiency;
        total.dryRatio = p.dryRatio;
    }
    if (freshStaged) {
        total.tFreshOut = tF;
        total.rhFreshOut = rhF;
        total.tExhaustOut = sumTE / n;
        total.rhExhaustOut = sumRhE / n;
    } else {
        total.tExhaustOut = tE;
        total.rhExhaustOut = rhE;
        total.tFreshOut = sumTF / n;
        total.rhFreshOut = sumRhF / n;
    }
    const int sign = tExhaust > tFresh ? 1 : -1;
    double heat1 = 0, heat2 = 0;
    total.efficiency = EfficiencyFromTemperatures(sign, tFresh, total.tFreshOut, qFresh, tExhaust, total.tExhaustOut,
                                                  qExhaust, total.ratio, heat1, heat2);
    if (total.efficiency > 96.5) {
        const bool freshCold = sign > 0;
        const OutletStates o = freshCold
                                   ? StatoLimite(total.dx > 0, P, qFresh, tFresh, rhFresh, qExhaust, tExhaust, rhExhaust)
                                   : StatoLimite(total.dx > 0, P, qExhaust, tExhaust, rhExhaust, qFresh, tFresh, rhFresh);
        total.power = o.powerKw;
        total.efficiency = 96.5;
        // The outlets of the capped heat (the other side's inlet would be a
        // heat of 100 %, with no condensate).
        total.tFreshOut = freshCold ? o.t1 : o.t2;
        total.rhFreshOut = freshCold ? o.rh1 : o.rh2;
        total.tExhaustOut = freshCold ? o.t2 : o.t1;
        total.rhExhaustOut = freshCold ? o.rh2 : o.rh1;
        total.dx = o.condensate;
        const double warmFlow = freshCold ? qExhaust : qFresh, warmIn = freshCold ? tExhaust : tFresh;
        total.sensible = (warmIn - (freshCold ? o.t2 : o.t1)) * 0.288 * warmFlow * 1.16222 / 1000;
        total.ratio = (total.tFreshOut - tFresh) / (tExhaust - tFresh) * 100;
    }
    total.refFlow = std::min(qFresh, qExhaust);
    return total;
}

double ExpDecay(double a, double b, double c)
{
    return std::exp(-a * b / c);
}

double ZeroCrossing(double ta, double tb)
{
    double a = ta + 273, b = tb + 273;
    double lo = 0, hi = 100, mid = 50;
    for (int i = 0; i < 10; ++i) {
        mid = (lo + hi) / 2;
        const double m = (a == b) ? a : (a - b) / std::log(a / b);
        if (m >= 273) {
            a = m;
            lo = mid;
        } else {
            b = m;
            hi = mid;
        }
    }
    return mid;
}

double SheetWeight(int model, double x)
{
    double a = 0;
    switch (model) {
    case 16: a = 575; break;
    case 18: a = 675; break;
    case 19: a = 775; break;
    case 20: a = 975; break;
    default: a = 0; break;
    }
    return ((x / 60 - 1) * a + x) / 1000 * a / 1000 * 0.8 / 1000 * 7850;
}

double EuroventFlowSearch(int series, int model, double side, double pitchMm, int groupValue, double target)
{
    return DecimalRefine(0.0, 10000.0, 5, +1, [&](double q) {
        return SeriesPressureDrop(series, model, side, pitchMm, q, 1000, 1, 20, groupValue) * 9.80638 > target;
    });
}

} // namespace norbato
