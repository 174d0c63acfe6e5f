#include "Norbato/ThermalModel.h"

#include "Norbato/AuxRoutines.h"
#include "Norbato/CalcContext.h"
#include "Norbato/Correlations.h"
#include "Norbato/FilmCoefficients.h"
#include "Norbato/ModuleState.h"
#include "Norbato/Psychrometrics.h"
#include "Norbato/ThermalFormulas.h"
#include "Norbato/WetGrid.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <type_traits>
#include <unordered_map>

namespace norbato {

namespace {

FiveGrid &grid()
{
    return module().five;
}

void fill(double (&m)[6][6], double v)
{
    for (auto &row : m)
        for (double &x : row)
            x = v;
}

double mixedEffectiveness(double ntu, double cr, double share)
{
    const double cross = EfficienzaIncrociata(cr, ntu);
    if (share <= 0)
        return cross;
    return share * EfficienzaControcorrente(cr, ntu) + (1 - share) * cross;
}

} // namespace

CellSetup CellSetupOf(double P, int series, int model, double side, int pitch, double length, double q1, double t1,
                    double rh1, double q2, double t2, double rh2, double sf)
{
    CellSetup s;
    CalcContext &c = ctx();
    const double w = side / 5 / 1000;
    if (series == 3 || series == 12) {
        if (c.HydraulicDiameter == 0)
            PreparePitch(model, pitch, 0);
        s.plates = PlateCount(model, pitch, length);
        c.PlateCountStored = std::int16_t(s.plates);
        const double side0 = CellArea(w, w, s.plates, 0, 3, sf);
        s.areaDry = side0;
        s.areaWet = CellArea(w, w, s.plates, 1, 3, sf);
        if (model >= 7)
            s.areaWet *= 1.16;
        if (model == 9 && pitch == 8)
            s.areaWet *= 0.65;
        if (c.DoublePack && !c.CutPack)
            s.areaWet *= 1.4;
        if (model == 11 && pitch == 1)
            s.areaWet *= 0.8;
        if (c.CutPack) {
            s.areaDry = 1.1 * side0;
            if (model == 16 && pitch == 5) {
                s.areaWet *= 0.7;
                s.areaDry = 0.9 * side0;
            }
        }
        s.wetFactor = CellTransferFactor(3, model, pitch);
        s.a1 = FilmCoefficients3(model, pitch, P, length, q1, t1, rh1, q2, t2, rh2, c.HydraulicDiameter, s.a2);
        const double cut = c.CutSize;
        double F = (cut / 5 / 1000) * (cut / 5 / 1000) * s.plates;
        if (c.DoublePack && !c.CutPack)
            F *= 2;
        s.areaDry -= F;
        s.areaWet -= F;
        s.share = s.areaWet > 0 ? (side - cut) * cut * 1.4142 / 1e6 * 1.05 * 1.16 * s.plates / 25 / s.areaWet * 0.8 : 0;
        if (cut > 0) {
            s.areaWet /= (1 - s.share);
            if (model == 7 && pitch == 5)
                s.areaWet *= 0.9;
        }
    } else if (series == 10 || series == 11) {
        s.plates = PlateCountBySeries(length, series, model, pitch);
        s.areaDry = CellArea(w, w, s.plates, 0, 10, sf);
        s.areaWet = CellArea(w, w, s.plates, 1, 10, sf);
        s.wetFactor = CellTransferFactor(10, model, pitch);
        s.a1 = FilmCoefficients1011(series, model, pitch, P, length, q1, t1, rh1, q2, t2, rh2, s.a2);
    } else {
        // Series 2 and the packs that share its tables (6, 7).
        s.plates = PlateCountBySeries(length, series, model, pitch);
        s.areaDry = CellArea(w, w, s.plates, 0, 2, sf);
        s.areaWet = CellArea(w, w, s.plates, 1, 2, sf);
        s.wetFactor = CellTransferFactor(2, model, pitch);
        s.a1 = FilmCoefficientPowerLaw(pitch, q1, side, length);
        s.a2 = FilmCoefficientPowerLaw(pitch, q2, side, length);
    }
    return s;
}

void InitFiveGrid(double P, double t1, double phi1, double t2, double phi2)
{
    FiveGrid &g = grid();
    fill(g.t1, t1);
    fill(g.phi1, phi1);
    fill(g.x1, HumidityRatio(P, t1, phi1 / 100.0));
    fill(g.t2, t2);
    fill(g.phi2, phi2);
    fill(g.x2, HumidityRatio(P, t2, phi2 / 100.0));
}

void SetFiveGridTemperatures(double t1, double t2)
{
    fill(grid().t1, t1);
    fill(grid().t2, t2);
}

double GridOutletAverage(int code)
{
    const FiveGrid &g = grid();
    double s = 0;
    for (int i = 0; i < 5; ++i)
        s += code == 1 ? g.t1[i][5] : g.t2[5][i];
    return s / 5;
}

double MixedHumidity(double P, double t, double x)
{
    return x > 0 ? RelativeHumidityFromHumidityRatio(P, t, x) : 0;
}

double GridOutletHumidity(double P, int stream)
{
    const FiveGrid &g = grid();
    double x = 0;
    for (int i = 0; i < 5; ++i)
        x += stream == 1 ? g.x1[i][5] : g.x2[5][i];
    return MixedHumidity(P, GridOutletAverage(stream), x / 5);
}

double GridWarmMoistureLoss()
{
    const FiveGrid &g = grid();
    double s = 0;
    for (int c = 0; c < 5; ++c)
        s += g.x2[0][c] - g.x2[5][c];
    return s;
}

double FrostShare(double a, double b, double w1, double d, double e, double w2)
{
    const double T1 = (b * w1 + d * w2) / (w1 + w2);
    const double T2 = (a * w1 + e * w2) / (w1 + w2);
    if (T2 < -1.8)
        return std::max(0.0, 100 - ZeroCrossing(T1, T2));
    return 0.0;
}

double DryCell(double t1, double rh1, double a1, double q1, double t2, double rh2, double a2, double q2, double P,
               double area, double &t1o, double &rh1o, double &t2o, double &rh2o, double share)
{
    const double C1 = 0.288 * q1, C2 = 0.288 * q2;
    const double cmin = std::min(C1, C2), cmax = std::max(C1, C2);
    double ntu = area / (1 / a1 + 1 / a2) / cmin;
    if (share > 0)
        ntu *= 1.03;
    const double e = mixedEffectiveness(ntu, cmin / cmax, share);
    const double Q = e * cmin * (t2 - t1);
    t1o = t1 + Q / C1;
    t2o = t2 - Q / C2;
    rh1o = rh1 > 0 ? RelativeHumidityFromEnthalpy(P, t1o, MoistAirEnthalpy(P, t1, rh1 / 100) + Q / (C1 / 0.24)) : 0;
    rh2o = rh2 > 0 ? RelativeHumidityFromEnthalpy(P, t2o, MoistAirEnthalpy(P, t2, rh2 / 100) - Q / (C2 / 0.24)) : 0;
    return Q;
}

double WetCell(double t1, double rh1, double a1, double q1, double t2, double rh2, double a2, double q2,
               double wetFactor, double P, double area, double &t1o, double &rh1o, double &t2o, double &rh2o,
               double &sensible, double share)
{
    const double C1 = 0.288 * q1, C2 = 0.288 * q2;
    const double cmin = std::min(C1, C2), cmax = std::max(C1, C2);
    const double h2 = MoistAirEnthalpy(P, t2, rh2 / 100);
    const double h1 = MoistAirEnthalpy(P, t1, rh1 / 100);
    const double h1s = MoistAirEnthalpy(P, t1, 1);
    const double tw = (t1 * a1 + t2 * a2) / (a1 + a2);
    const double B = SaturationSensibleHeatRatio(P, tw);
    double ntu = area / (1 / (B * a1) + 1 / (a2 * wetFactor)) / cmin;
    if (share > 0)
        ntu *= 1.03;
    const double e = mixedEffectiveness(ntu, cmin / cmax, share);
    const double Q = std::min((t2 - t1) * cmin, e * (h2 - h1s) * cmin / 0.24);
    const double J = std::exp(-a2 * wetFactor * area / C2);
    const double ts = SaturationTemperatureBelow(P, t2, t1, h2 - Q / ((1 - J) * C2 / 0.24));
    if (IsBelowDewPoint(P, t2, rh2 / 100, ts)) {
        t1o = t1 + Q / C1;
        rh1o = rh1 > 0 ? RelativeHumidityFromEnthalpy(P, t1o, h1 + Q / (C1 / 0.24)) : 0;
        const double M = (t2 - ts) * (1 - J);
        sensible = M * C2;
        t2o = t2 - M;
        const double h2o = h2 - Q / (C2 / 0.24);
        rh2o = RelativeHumidityFromEnthalpy(P, t2o, h2o);
        if (rh2o > 100) {
            t2o = SaturationTemperatureAbove(P, t1, t2, h2o);
            sensible = (t2 - t2o) * C2;
            rh2o = 100;
        }
        return Q;
    }
    sensible = 0;
    t1o = t1;
    t2o = t2;
    rh1o = rh1;
    rh2o = rh2;
    return 0;
}

namespace {

// What a sweep leaves: its answer, the grid it filled and the geometry after
// it (the pack's setup may prepare the pitch).
struct KeptSweep {
    int flag = 0;
    SweepResult out;
    double t1[6][6], phi1[6][6], x1[6][6], t2[6][6], phi2[6][6], x2[6][6];
    CalcContext ctx;
    Geometry1011 geo;
};

// The sweeps of a search and the ratings after it: a search asks the same
// pack at the same airs again (the frost start's steps, the chosen pack's
// rating), each sweep some 25 cells of psychrometric searches.
constexpr std::size_t kKeptSweeps = 1024;
thread_local std::unordered_map<std::string, KeptSweep> t_sweeps;

template <typename T>
void append(std::string &key, const T &v)
{
    key.append(reinterpret_cast<const char *>(&v), sizeof v);
}

void copyGrid(double (&to)[6][6], const double (&from)[6][6]) { std::memcpy(to, from, sizeof to); }

// The key holds their bytes: nothing in them may point elsewhere.
static_assert(std::is_trivially_copyable_v<CalcContext> && std::is_trivially_copyable_v<Geometry1011>);

} // namespace

void ForgetCellSweeps() { t_sweeps.clear(); }

int SweepCellGrid(int mode, double P, int series, int model, double side, int pitch, double length, double q1,
                  double t1, double rh1, double q2, double t2, double rh2, double surfaceFactor, SweepResult &out)
{
    // The key: every argument's bits, and the whole context and series 10/11
    // geometry the setup reads (their bytes as they stand).
    std::string key;
    key.reserve(4 * sizeof(int) + 10 * sizeof(double) + sizeof(CalcContext) + sizeof(Geometry1011));
    for (int code : {mode, series, model, pitch})
        append(key, code);
    for (double v : {P, side, length, q1, t1, rh1, q2, t2, rh2, surfaceFactor})
        append(key, v);
    ModuleState &m = module();
    append(key, m.ctx);
    append(key, m.geo1011);
    FiveGrid &g = m.five;
    if (const auto kept = t_sweeps.find(key); kept != t_sweeps.end()) {
        const KeptSweep &k = kept->second;
        copyGrid(g.t1, k.t1), copyGrid(g.phi1, k.phi1), copyGrid(g.x1, k.x1);
        copyGrid(g.t2, k.t2), copyGrid(g.phi2, k.phi2), copyGrid(g.x2, k.x2);
        m.ctx = k.ctx;
        m.geo1011 = k.geo;
        out = k.out;
        return k.flag;
    }
    KeptSweep k;
    k.flag = SweepCellGridOnce(mode, P, series, model, side, pitch, length, q1, t1, rh1, q2, t2, rh2, surfaceFactor,
                               k.out);
    out = k.out;
    copyGrid(k.t1, g.t1), copyGrid(k.phi1, g.phi1), copyGrid(k.x1, g.x1);
    copyGrid(k.t2, g.t2), copyGrid(k.phi2, g.phi2), copyGrid(k.x2, g.x2);
    k.ctx = m.ctx;
    k.geo = m.geo1011;
    if (t_sweeps.size() >= kKeptSweeps)
        t_sweeps.clear();
    t_sweeps.emplace(std::move(key), k);
    return k.flag;
}

int SweepCellGridOnce(int mode, double P, int series, int model, double side, int pitch, double length, double q1,
                      double t1, double rh1, double q2, double t2, double rh2, double surfaceFactor, SweepResult &out)
{
    out = SweepResult{};
    const CellSetup s = CellSetupOf(P, series, model, side, pitch, length, q1, t1, rh1, q2, t2, rh2, surfaceFactor);
    InitFiveGrid(P, t1, rh1, t2, rh2);
    FiveGrid &g = grid();
    int flag = 0, frosted = 0;
    bool ended = false;
    const double cq1 = q1 / 5, cq2 = q2 / 5;
    for (int c = 0; c < 5 && !ended; ++c) {
        for (int r = 0; r < 5; ++r) {
            const double ct1 = g.t1[r][c], crh1 = g.phi1[r][c], cx1 = g.x1[r][c];
            const double ct2 = g.t2[r][c], crh2 = g.phi2[r][c];
            double cx2 = g.x2[r][c];
            double t1o = ct1, rh1o = crh1, t2o = ct2, rh2o = crh2, q = 0, sens = 0;
            if (CellCondenses(P, ct1, crh1, ct2, crh2, s.a1, s.a2)) {
                q = WetCell(ct1, crh1, s.a1, cq1, ct2, crh2, s.a2, cq2, s.wetFactor, P, s.areaWet, t1o, rh1o, t2o,
                            rh2o, sens, s.share);
                if (q != 0 || sens != 0) {
                    cx2 = HumidityRatio(P, t2o, rh2o / 100);
                } else {
                    q = DryCell(ct1, crh1, s.a1, cq1, ct2, crh2, s.a2, cq2, P, s.areaDry, t1o, rh1o, t2o, rh2o,
                                s.share);
                    sens = q;
                }
            } else {
                q = DryCell(ct1, crh1, s.a1, cq1, ct2, crh2, s.a2, cq2, P, s.areaDry, t1o, rh1o, t2o, rh2o, s.share);
                sens = q;
            }
            out.heat += q;
            out.dryHeat += sens;
            g.t1[r][c + 1] = t1o;
            g.phi1[r][c + 1] = rh1o;
            g.x1[r][c + 1] = cx1;
            g.t2[r + 1][c] = t2o;
            g.phi2[r + 1][c] = rh2o;
            g.x2[r + 1][c] = cx2;
            if (t2o < -1.8) {
                flag = 1;
                if (mode == 0) {
                    ++frosted;
                } else {
                    ended = true;
                    break;
                }
            }
        }
    }
    if (mode == 0) {
        out.t1 = GridOutletAverage(1);
        out.t2 = GridOutletAverage(2);
        out.rh1 = GridOutletHumidity(P, 1);
        out.rh2 = GridOutletHumidity(P, 2);
        out.condensate = GridWarmMoistureLoss() * cq2 * 1.2;
        if (out.condensate > 0) {
            if (model >= 7 && frosted < 3) {
                out.frost = 0;
                flag = 0;
            } else {
                out.frost = frosted / 25.0 * 100;
            }
        } else {
            out.frost = 0;
            flag = 0;
        }
    } else {
        out.t1 = (mode == 1 && ended) ? t1 : GridOutletAverage(1);
        out.t2 = GridOutletAverage(2);
        out.rh1 = GridOutletHumidity(P, 1);
        out.rh2 = GridOutletHumidity(P, 2);
    }
    if (model >= 7) {
        const CalcContext &c = ctx();
        double t1o, rh1o, t2o, rh2o;
        const double blockArea = 25 * s.areaDry;
        const double share = blockArea > 0 ? (side - c.CutSize) * c.CutSize * 1.4142 / 1e6 * s.plates / blockArea : 0;
        const double q = DryCell(t1, rh1, s.a1, q1, t2, rh2, s.a2, q2, P, blockArea, t1o, rh1o, t2o, rh2o, share);
        if (q > out.heat || out.condensate <= 0) {
            out.t1 = t1o;
            out.rh1 = rh1o;
            out.t2 = t2o;
            out.rh2 = rh2o;
            out.condensate = 0;
            out.frost = 0;
            out.heat += q;
            out.dryHeat += q;
            flag = 0;
        }
    }
    if (ctx().CutPack) {
        out.heat *= 2;
        out.dryHeat *= 2;
        out.condensate *= 2;
    }
    return flag;
}

double DryTemperatureEfficiency(int series, int model, double side, int pitch, double length, double surfaceFactor,
                                double P, double q1, double t1, double rh1, double q2, double t2, double rh2,
                                double &eff1)
{
    CalcContext &c = ctx();
    const bool block = model >= 7 || series == 11;
    const double v = block ? side / 1000 : side / 5 / 1000;
    double area = 0, a1 = 0, a2 = 0, share = 0;
    if (series == 3 || series == 12) {
        const int n = PlateCount(model, pitch, length);
        c.PlateCountStored = std::int16_t(n);
        double cutTerm = c.CutSize * c.CutSize * n / 1e6;
        if (c.DoublePack && !c.CutPack)
            cutTerm *= 2;
        area = 1.05 * surfaceFactor * v * v * n - cutTerm;
        if (c.CutPack)
            area *= (model == 16 && pitch == 5) ? 0.9 : 1.1;
        a1 = FilmCoefficients3(model, pitch, P, length, q1, t1, rh1, q2, t2, rh2, c.HydraulicDiameter, a2);
        share = area > 0 ? (side - c.CutSize) * c.CutSize * 1.4142 * n / 1e6 / area : 0;
    } else if (series == 10 || series == 11) {
        const int n = PlateCountBySeries(length, series, model, pitch);
        area = CellArea(v, v, n, 0, 10, surfaceFactor);
        a1 = FilmCoefficients1011(series, model, pitch, P, length, q1, t1, rh1, q2, t2, rh2, a2);
    } else {
        const int n = PlateCountBySeries(length, series, model, pitch);
        area = SeriesThreeCellArea(v, v, n, 0, surfaceFactor);
        a1 = FilmCoefficientPowerLaw(pitch, q1, side, length);
        a2 = FilmCoefficientPowerLaw(pitch, q2, side, length);
    }
    const double C1full = 0.288 * q1, C2full = 0.288 * q2;
    double t1out = t1;
    if (block) {
        const double cmin = std::min(C1full, C2full), cmax = std::max(C1full, C2full);
        double ntu = area / (1 / a1 + 1 / a2) / cmin;
        if (share > 0)
            ntu *= 1.03;
        const double e = mixedEffectiveness(ntu, cmin / cmax, share);
        t1out = t1 + e * cmin * (t2 - t1) / C1full;
    } else {
        const double C1 = C1full / 5, C2 = C2full / 5;
        const double cmin = std::min(C1, C2), cmax = std::max(C1, C2);
        const double e = EfficienzaIncrociata(cmin / cmax, area / (1 / a1 + 1 / a2) / cmin);
        SetFiveGridTemperatures(t1, t2);
        FiveGrid &g = grid();
        for (int r = 0; r < 5; ++r)
            for (int cc = 0; cc < 5; ++cc) {
                const double Q = e * cmin * (g.t2[r][cc] - g.t1[r][cc]);
                g.t1[r][cc + 1] = g.t1[r][cc] + Q / C1;
                g.t2[r + 1][cc] = g.t2[r][cc] - Q / C2;
            }
        t1out = GridOutletAverage(1);
    }
    (void)rh1;
    (void)rh2;
    eff1 = t2 != t1 ? std::fabs(t1out - t1) / std::fabs(t2 - t1) * 100 : 0;
    return eff1 * C1full / std::min(C1full, C2full);
}

double RatePerformancePoint(double P, int series, int model, double side, int pitch, int units, double length,
                            double qFresh, double tFresh, double rhFresh, double qExhaust, double tExhaust,
                            double rhExhaust, int dpOption, int areaFlag, double surfaceFactor, bool withPressureDrops,
                            PerformancePoint &out)
{
    CalcContext &c = ctx();
    const int n = std::max(units, 1);
    double qF = qFresh / n, qE = qExhaust / n;
    if (c.CutPack) {
        qF /= 2;
        qE /= 2;
    }
    out.refFlow = std::min(qF, qE);
    c.AreaMode = areaFlag;
    const int orientation = tExhaust > tFresh ? 1 : -1;
    out.freshCold = orientation > 0;
    const double q1 = orientation > 0 ? qF : qE, t1 = orientation > 0 ? tFresh : tExhaust;
    const double rh1 = orientation > 0 ? rhFresh : rhExhaust;
    const double q2 = orientation > 0 ? qE : qF, t2 = orientation > 0 ? tExhaust : tFresh;
    const double rh2 = orientation > 0 ? rhExhaust : rhFresh;
    out.condensate = 0;
    out.frost = 0;
    SweepResult sw;
    SweepCellGrid(0, P, series, model, side, pitch, length, q1, t1, rh1, q2, t2, rh2, surfaceFactor, sw);
    double t1o = sw.t1, rh1o = sw.rh1, t2o = sw.t2, rh2o = sw.rh2, condensate = sw.condensate;
    const double qmin = std::min(q1, q2);
    double E = (t2 != t1 && qmin > 0) ? (t1o - t1) * q1 / ((t2 - t1) * qmin) : 0;
    if (E > 0.965) {
        const OutletStates o = StatoLimite(condensate > 0, P, q1, t1, rh1, q2, t2, rh2);
        t1o = o.t1;
        rh1o = o.rh1;
        t2o = o.t2;
        rh2o = o.rh2;
        condensate = o.condensate;
        if (c.CutPack)
            condensate *= 2;
        E = 0.965;
    }
    double dryEff1 = 0;
    out.dryEfficiency = DryTemperatureEfficiency(series, model, side, pitch, length, surfaceFactor, P, qF, tFresh,
                                                 rhFresh, qE, tExhaust, rhExhaust, dryEff1);
    if (c.Customer840Thermal) {
        double k = 0.98;
        if (c.CutSize == 0 && (series == 3 || series == 12) && pitch == 8 && model >= 8 && model <= 20) {
            if (model == 9 || model == 16)
                k = 0.8869;
            else if (model == 12 || model == 19)
                k = 0.931;
            else if (model == 13 || model == 20)
                k = 0.9506;
            else if (model == 14)
                k = 0.98;
            else
                k = 0.9212;
        } else if (c.CutSize > 0 && (series == 3 || series == 12) && model == 9) {
            k = 0.931;
        }
        const OutletStates o = StatoConEfficienza(condensate > 0, P, q1, t1, rh1, q2, t2, rh2, E, k);
        t1o = o.t1;
        rh1o = o.rh1;
        t2o = o.t2;
        rh2o = o.rh2;
        if (condensate > 0)
            condensate = o.condensate;
        out.dryEfficiency *= k;
        dryEff1 *= k;
        out.refFlow *= k;
    }
    out.dryRatio = dryEff1;
    out.tFreshOut = orientation > 0 ? t1o : t2o;
    out.rhFreshOut = orientation > 0 ? rh1o : rh2o;
    out.tExhaustOut = orientation > 0 ? t2o : t1o;
    out.rhExhaustOut = orientation > 0 ? rh2o : rh1o;
    double heatF = 0, heatE = 0;
    const double eff = EfficiencyFromTemperatures(orientation, tFresh, out.tFreshOut, qF, tExhaust, out.tExhaustOut,
                                                  qE, out.ratio, heatF, heatE);
    if (c.CutPack) {
        heatF *= 2;
        heatE *= 2;
    }
    if (withPressureDrops) {
        out.condensate = n * condensate;
        out.frost = out.condensate > 0 ? sw.frost : 0;
        if (series == 3 || series == 12) {
            out.dpFresh = PressureDrop3(model, pitch, P, tFresh, rhFresh, out.tFreshOut, out.rhFreshOut, qF, length,
                                        c.PackSide, c.HydraulicDiameter);
            out.dpExhaust = PressureDrop3(model, pitch, P, tExhaust, rhExhaust, out.tExhaustOut, out.rhExhaustOut, qE,
                                          length, c.PackSide, c.HydraulicDiameter);
        } else if (series == 10 || series == 11) {
            out.dpFresh = PressureDrop1011(series, model, pitch, P, tFresh, rhFresh, out.tFreshOut, out.rhFreshOut,
                                           qF, side, length);
            out.dpExhaust = PressureDrop1011(series, model, pitch, P, tExhaust, rhExhaust, out.tExhaustOut,
                                             out.rhExhaustOut, qE, side, length);
        } else {
            const double pp = PlatePitchBySeries(series, model, pitch);
            out.dpFresh = SeriesPressureDrop(series, model, side, pp, qF, length, P, (tFresh + out.tFreshOut) / 2,
                                             dpOption) * 9.80638;
            out.dpExhaust = SeriesPressureDrop(series, model, side, pp, qE, length, P,
                                               (tExhaust + out.tExhaustOut) / 2, dpOption) * 9.80638;
        }
        out.powerFresh = heatF * 1.16222 / 1000;
        out.powerExhaust = heatE * 1.16222 / 1000;
    }
    return eff;
}

Performance PerformanceOf(double efficiency, const PerformancePoint &pp)
{
    Performance p;
    p.efficiency = efficiency;
    p.ratio = pp.ratio;
    p.tFreshOut = pp.tFreshOut;
    p.rhFreshOut = pp.rhFreshOut;
    p.tExhaustOut = pp.tExhaustOut;
    p.rhExhaustOut = pp.rhExhaustOut;
    p.dpFresh = pp.dpFresh;
    p.dpExhaust = pp.dpExhaust;
    p.power = std::fabs(pp.freshCold ? pp.powerFresh : pp.powerExhaust);
    p.sensible = std::fabs(pp.freshCold ? pp.powerExhaust : pp.powerFresh);
    p.dx = pp.condensate;
    p.frost = pp.frost;
    p.dryEfficiency = pp.dryEfficiency;
    p.dryRatio = pp.dryRatio;
    p.refFlow = pp.refFlow;
    return p;
}

} // namespace norbato
