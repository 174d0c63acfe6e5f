#include "Norbato/WetGrid.h"

#include "Norbato/AuxRoutines.h"
#include "Norbato/Correlations.h"
#include "Norbato/ModuleState.h"
#include "Norbato/Psychrometrics.h"
#include "Norbato/ThermalFormulas.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace norbato {

namespace {

WetGrid &wg()
{
    return module().wet;
}

double humidityAfter(double P, double t, double phi, double tOut, double dh)
{
    if (phi <= 0)
        return 0;
    return RelativeHumidityFromEnthalpy(P, tOut, MoistAirEnthalpy(P, t, phi / 100) + dh);
}

// One stream of a cell: its inlet state and capacity flow, and the cells its
// outlet state goes to.
struct CellStream {
    double t, phi, C;
    double &tOut, &phiOut;
};

// A condensing cell seen from its warm side: the warm stream gives Q (kcal/h)
// to the cold one and cools towards the wall by `contact` of the way, down to
// saturation at most. 0 and nothing written when the wall stays above the warm
// stream's dew point.
double condensingStep(double P, double Q, double contact, double Hwarm, CellStream warm, CellStream cold,
                      double &wallTemp, double &sensible)
{
    const double ts = SaturationTemperatureBelow(P, warm.t, cold.t, Hwarm - Q / (contact * warm.C / 0.24));
    if (!IsBelowDewPoint(P, warm.t, warm.phi / 100, ts))
        return 0;
    cold.tOut = cold.t + Q / cold.C;
    cold.phiOut = humidityAfter(P, cold.t, cold.phi, cold.tOut, Q / (cold.C / 0.24));
    const double dT = (warm.t - ts) * contact;
    sensible = dT * warm.C;
    double tOut = warm.t - dT;
    const double hOut = Hwarm - Q / (warm.C / 0.24);
    double phiOut = RelativeHumidityFromEnthalpy(P, tOut, hOut);
    if (phiOut > 100) {
        tOut = SaturationTemperatureAbove(P, cold.t, warm.t, hOut);
        sensible = (warm.t - tOut) * warm.C;
        phiOut = 100;
    }
    warm.tOut = tOut;
    warm.phiOut = phiOut;
    wallTemp = ts;
    return Q;
}

} // namespace

int WarmSideSign(double a, double b)
{
    return a > b ? 1 : -1;
}

void InitWetGrid(double t1, double phi1, double t2, double phi2)
{
    WetGrid &g = wg();
    const int n = std::min(g.n1, 11);
    for (int i = 0; i <= n; ++i) {
        for (int j = 0; j <= g.n2 && j < 12; ++j) {
            g.WallTemp[i][j] = g.CellHeat[i][j] = g.CellSensible[i][j] = g.CellDryHeat[i][j] = 0;
            g.CellWet[i][j] = 0;
            g.T1[i][j] = g.T1Dry[i][j] = t1;
            g.T2[i][j] = g.T2Dry[i][j] = t2;
            g.Phi1[i][j] = phi1;
            g.Phi2[i][j] = phi2;
        }
    }
}

int CellCondenses(double P, double t1, double phi1, double t2, double phi2, double h1, double h2)
{
    const bool warm2 = t2 > t1;
    const double tw = warm2 ? t2 : t1, phiw = warm2 ? phi2 : phi1;
    if (phiw <= 0)
        return 0;
    const double wall = (t1 * h1 + t2 * h2) / (h1 + h2);
    const double x = HumidityRatio(P, tw, phiw / 100);
    return wall < DewPointFromHumidityRatio(P, tw, x) ? 1 : 0;
}

double DryCellStep(int i, int j, int dir, double P, double A, double h1, double h2, double C1, double C2)
{
    WetGrid &g = wg();
    const double t1 = g.T1[i][j], t2 = g.T2[i][j];
    const double U = 1 / (1 / h1 + 1 / h2);
    const double cmin = std::min(C1, C2), cmax = std::max(C1, C2);
    const double eps = EfficienzaIncrociata(cmin / cmax, U * A / cmin);
    const double Q = eps * cmin * (t2 - t1) * dir;
    g.T1[i][j + 1] = t1 + dir * Q / C1;
    g.Phi1[i][j + 1] = humidityAfter(P, t1, g.Phi1[i][j], g.T1[i][j + 1], dir * Q / (C1 / 0.24));
    g.T2[i + 1][j] = t2 - dir * Q / C2;
    g.Phi2[i + 1][j] = humidityAfter(P, t2, g.Phi2[i][j], g.T2[i + 1][j], -dir * Q / (C2 / 0.24));
    g.WallTemp[i][j] = (t1 * h1 + t2 * h2) / (h1 + h2);
    return Q;
}

double DryReferenceCellStep(int i, int j, int dir, double A, double h1, double h2, double C1, double C2)
{
    WetGrid &g = wg();
    const double t1 = g.T1Dry[i][j], t2 = g.T2Dry[i][j];
    const double U = 1 / (1 / h1 + 1 / h2);
    const double cmin = std::min(C1, C2), cmax = std::max(C1, C2);
    const double Q = EfficienzaIncrociata(cmin / cmax, U * A / cmin) * cmin * (t2 - t1) * dir;
    g.T1Dry[i][j + 1] = t1 + dir * Q / C1;
    g.T2Dry[i + 1][j] = t2 - dir * Q / C2;
    g.CellDryHeat[i][j] = Q;
    return Q;
}

double WetCellStep(int i, int j, int dir, double P, double A, double h1, double h2, double C1, double C2, double m,
                   double k, double &sensible)
{
    WetGrid &g = wg();
    const double t1 = g.T1[i][j], t2 = g.T2[i][j], phi1 = g.Phi1[i][j], phi2 = g.Phi2[i][j];
    const double Hw = MoistAirEnthalpy(P, t2, phi2 / 100), Hc = MoistAirEnthalpy(P, t1, phi1 / 100);
    const double wall = (t1 * h1 + t2 * h2) / (h1 + h2);
    const double B = SaturationSensibleHeatRatio(P, wall);
    const bool warm2 = dir == 1;
    const double tCold = warm2 ? t1 : t2;
    const double hsat = MoistAirEnthalpy(P, tCold, 1);
    const double hWarm = warm2 ? h2 : h1, hCold = warm2 ? h1 : h2;
    const double U = 1 / (1 / (k * hWarm) + 1 / (B * m * hCold));
    const double cmin = std::min(C1, C2), cmax = std::max(C1, C2);
    const double eps = EfficienzaIncrociata(cmin / cmax, U * A / cmin);
    const double enthWarm = warm2 ? Hw : Hc;
    const double Q = std::min(cmin * std::fabs(t2 - t1), eps * cmin / 0.24 * (enthWarm - hsat));
    sensible = 0;
    if (Q <= 0)
        return 0;
    CellStream s1{t1, phi1, C1, g.T1[i][j + 1], g.Phi1[i][j + 1]};
    CellStream s2{t2, phi2, C2, g.T2[i + 1][j], g.Phi2[i + 1][j]};
    // Each side keeps its own law of wall contact.
    if (warm2)
        return condensingStep(P, Q, 1 - std::exp(-(k * h2) * A / C2), Hw, s2, s1, g.WallTemp[i][j], sensible);
    return condensingStep(P, Q, 1 - std::exp(-h1 * A * g.n2 / C1), Hc, s1, s2, g.WallTemp[i][j], sensible);
}

double MeanOutlet(int q)
{
    const WetGrid &g = wg();
    double s = 0;
    const int n = (q == 1 || q == 3 || q == 5) ? g.n1 : g.n2;
    for (int i = 0; i < n; ++i) {
        switch (q) {
        case 1: s += g.T1[i][g.n2]; break;
        case 2: s += g.T2[g.n1][i]; break;
        case 3: s += g.Phi1[i][g.n2]; break;
        case 4: s += g.Phi2[g.n1][i]; break;
        case 5: s += g.T1Dry[i][g.n2]; break;
        case 6: s += g.T2Dry[g.n1][i]; break;
        default: break;
        }
    }
    return n > 0 ? s / n : 0;
}

double MeanOverUnits(int q, int n)
{
    const WetGrid &g = wg();
    if (q < 1 || q > 6 || n < 1)
        return 0;
    double s = 0;
    for (int u = 1; u <= n && u < 10; ++u)
        s += g.UnitOutlets[q - 1][u];
    return s / std::min(n, 9);
}

double MaxHeat(double P, double flow1, double flow2, int dir, double t1, double phi1, double t2, double phi2)
{
    const double C1 = flow1 * 0.288, C2 = flow2 * 0.288;
    const double cmin = std::min(C1, C2);
    const double dt = std::fabs(t2 - t1);
    double q = cmin * dt;
    const bool warm2 = dir > 0;
    const double phiWarm = warm2 ? phi2 : phi1;
    const double xWarm = HumidityRatio(P, warm2 ? t2 : t1, phiWarm / 100);
    const double xCold = HumidityRatio(P, warm2 ? t1 : t2, (warm2 ? phi1 : phi2) / 100);
    if (phiWarm > 0 && xWarm > xCold) {
        const double dh = std::fabs(MoistAirEnthalpy(P, t2, phi2 / 100) - MoistAirEnthalpy(P, t1, phi1 / 100));
        const double qe = dh * cmin / 0.24;
        const double cCold = warm2 ? C1 : C2;
        q = qe / cCold > dt ? cCold * dt : qe;
    }
    return q;
}

namespace {

struct ChainSetup {
    int dir;
    double A, h1, h2, C1, C2;
};

ChainSetup chainSetup(double P, int series, int model, int pitch, double plateSide, double packLength, double q1,
                      double t1, double q2, double t2, int surfaceCode)
{
    (void)P;
    WetGrid &g = wg();
    ChainSetup s;
    s.dir = t1 < t2 ? 1 : -1;
    const int plates = PlateCountBySeries(packLength, series, model, pitch);
    s.A = EnlargedCellArea(plateSide / g.n1, plateSide / g.n2, plates, surfaceCode, ctx().SafetyMultiplier);
    s.h1 = FilmCoefficientOfSide(series, model, pitch, q1, plateSide, packLength);
    s.h2 = FilmCoefficientOfSide(series, model, pitch, q2, plateSide, packLength);
    s.C1 = q1 / g.n1 * 0.288;
    s.C2 = q2 / g.n2 * 0.288;
    return s;
}

void sweepCells(double P, const ChainSetup &s, bool withDry, double &heat, double &sens, double &dryHeat)
{
    WetGrid &g = wg();
    for (int i = 0; i < g.n1; ++i) {
        for (int j = 0; j < g.n2; ++j) {
            if (withDry)
                dryHeat += DryReferenceCellStep(i, j, s.dir, s.A, s.h1, s.h2, s.C1, s.C2);
            g.CellWet[i][j] =
                std::int16_t(CellCondenses(P, g.T1[i][j], g.Phi1[i][j], g.T2[i][j], g.Phi2[i][j], s.h1, s.h2));
            double q = 0, sn = 0;
            if (g.CellWet[i][j]) {
                q = WetCellStep(i, j, s.dir, P, s.A, s.h1, s.h2, s.C1, s.C2, 1, 0.85, sn);
                if (q == 0 && sn == 0) {
                    g.CellWet[i][j] = 0;
                    q = DryCellStep(i, j, s.dir, P, s.A, s.h1, s.h2, s.C1, s.C2);
                    sn = q;
                }
            } else {
                q = DryCellStep(i, j, s.dir, P, s.A, s.h1, s.h2, s.C1, s.C2);
                sn = q;
            }
            g.CellHeat[i][j] = q;
            g.CellSensible[i][j] = sn;
            heat += q;
            sens += sn;
        }
    }
}

double MeanInletOfStream1()
{
    const WetGrid &g = wg();
    double s = 0;
    for (int i = 0; i < g.n1; ++i)
        s += g.T1[i][0];
    return g.n1 > 0 ? s / g.n1 : 0;
}

double MeanInletOfStream2()
{
    const WetGrid &g = wg();
    double s = 0;
    for (int j = 0; j < g.n2; ++j)
        s += g.T2[0][j];
    return g.n2 > 0 ? s / g.n2 : 0;
}

} // namespace

ChainResult RateChain(int arrangement, double P, int series, int model, int pitch, double plateSide, int n,
                      double packLength, double q1, double t1, double phi1, double q2, double t2, double phi2,
                      int surfaceCode, int groupValue)
{
    ChainResult r;
    WetGrid &g = wg();
    n = std::max(1, std::min(n, 9));
    const bool split2 = arrangement == 3;
    const double f1 = split2 ? q1 : q1 / n, f2 = split2 ? q2 / n : q2;
    const ChainSetup s = chainSetup(P, series, model, pitch, plateSide, packLength, f1, t1, f2, t2, surfaceCode);
    InitWetGrid(t1, phi1, t2, phi2);
    double heat = 0, sens = 0, dryHeat = 0, dpSeries = 0;
    const double pp = PlatePitchBySeries(series, model, pitch);
    for (int u = 1; u <= n; ++u) {
        if (u > 1) {
            for (int i = 0; i <= g.n1; ++i)
                for (int j = 0; j <= g.n2; ++j) {
                    if (split2) {
                        if (j == 0) {
                            g.T1[i][0] = g.T1[i][g.n2];
                            g.Phi1[i][0] = g.Phi1[i][g.n2];
                            g.T1Dry[i][0] = g.T1Dry[i][g.n2];
                        }
                        g.T2[i][j] = g.T2Dry[i][j] = t2;
                        g.Phi2[i][j] = phi2;
                    } else {
                        if (i == 0) {
                            g.T2[0][j] = g.T2[g.n1][j];
                            g.Phi2[0][j] = g.Phi2[g.n1][j];
                            g.T2Dry[0][j] = g.T2Dry[g.n1][j];
                        }
                        g.T1[i][j] = g.T1Dry[i][j] = t1;
                        g.Phi1[i][j] = phi1;
                    }
                }
        }
        const double tin = split2 ? MeanInletOfStream1() : MeanInletOfStream2();
        sweepCells(P, s, true, heat, sens, dryHeat);
        for (int q = 1; q <= 6; ++q)
            g.UnitOutlets[q - 1][std::min(u, 9)] = MeanOutlet(q);
        const double tout = split2 ? MeanOutlet(1) : MeanOutlet(2);
        const double flow = split2 ? f1 : f2;
        dpSeries += SeriesPressureDrop(series, model, plateSide, pp, flow, packLength, P, (tin + tout) / 2, groupValue);
    }
    if (split2) {
        r.t1 = MeanOutlet(1);
        r.rh1 = MeanOutlet(3);
        r.t2 = MeanOverUnits(2, n);
        r.rh2 = MeanOverUnits(4, n);
    } else {
        r.t2 = MeanOutlet(2);
        r.rh2 = MeanOutlet(4);
        r.t1 = MeanOverUnits(1, n);
        r.rh1 = MeanOverUnits(3, n);
    }
    const double t1dry = split2 ? MeanOutlet(5) : MeanOverUnits(5, n);
    const double dpSplit =
        SeriesPressureDrop(series, model, plateSide, pp, split2 ? f2 : f1, packLength, P,
                           split2 ? (t2 + r.t2) / 2 : (t1 + r.t1) / 2, groupValue);
    r.dp1 = (split2 ? dpSeries : dpSplit) * 9.80638;
    r.dp2 = (split2 ? dpSplit : dpSeries) * 9.80638;
    const int sign = s.dir;
    double h1 = 0, h2 = 0;
    r.efficiency = EfficiencyFromTemperatures(sign, t1, r.t1, q1, t2, r.t2, q2, r.ratio, h1, h2);
    const double dt = std::fabs(t2 - t1);
    const double cmin = std::min(q1, q2) * 0.288;
    if (dt > 0) {
        r.dryRatio = std::fabs(t1dry - t1) / dt * 100;
        r.dryEfficiency = std::fabs(t1dry - t1) * q1 * 0.288 / (cmin * dt) * 100;
    }
    r.heatKw = heat * 1.16222 / 1000; // the sweeps total every exchanger
    r.sensibleKw = sens * 1.16222 / 1000;
    r.condensate = CondensateFlow(q1, t1, phi1, r.t1, r.rh1, q2, t2, phi2, r.t2, r.rh2, P);
    if (r.efficiency > 96.5) {
        const OutletStates o = sign > 0 ? StatoLimite(r.condensate > 0, P, q1, t1, phi1, q2, t2, phi2)
                                        : StatoLimite(r.condensate > 0, P, q2, t2, phi2, q1, t1, phi1);
        if (sign > 0) {
            r.t1 = o.t1; r.rh1 = o.rh1; r.t2 = o.t2; r.rh2 = o.rh2;
        } else {
            r.t1 = o.t2; r.rh1 = o.rh2; r.t2 = o.t1; r.rh2 = o.rh1;
        }
        r.heatKw = o.powerKw;
        r.efficiency = 96.5;
    }
    r.frost = FrostShareOfGrid();
    return r;
}

void RateGridOnly(double P, int series, int model, int pitch, double plateSide, double packLength, double q1,
                  double t1, double phi1, double q2, double t2, double phi2, int surfaceCode)
{
    const ChainSetup s = chainSetup(P, series, model, pitch, plateSide, packLength, q1, t1, q2, t2, surfaceCode);
    InitWetGrid(t1, phi1, t2, phi2);
    double heat = 0, sens = 0, dry = 0;
    sweepCells(P, s, false, heat, sens, dry);
}

double GridEfficiency(double P, int dir, double Adry, double Awet, double h1, double h2, double C1, double C2,
                      double m, double k, double maxHeat)
{
    WetGrid &g = wg();
    double total = 0;
    for (int i = 0; i < g.n1; ++i)
        for (int j = 0; j < g.n2; ++j) {
            double q = 0, sn = 0;
            if (CellCondenses(P, g.T1[i][j], g.Phi1[i][j], g.T2[i][j], g.Phi2[i][j], h1, h2))
                q = WetCellStep(i, j, dir, P, Awet, h1, h2, C1, C2, m, k, sn);
            if (q == 0 && sn == 0)
                q = DryCellStep(i, j, dir, P, Adry, h1, h2, C1, C2);
            total += q;
        }
    return maxHeat > 0 ? std::min(0.99, total / maxHeat) * 100 : 0;
}

double RateSingleFiveByFive(double P, int series, int model, int pitch, double plateSide, double packLength,
                            double q1, double t1, double phi1, double q2, double t2, double phi2, double &ratio)
{
    WetGrid &g = wg();
    g.n1 = g.n2 = 5;
    const int dir = t1 < t2 ? 1 : -1;
    const double maxHeat = MaxHeat(P, q1, q2, dir, t1, phi1, t2, phi2);
    const int plates = PlateCountBySeries(packLength, series, model, pitch);
    const double w = plateSide / 5 / 1000;
    const double Ad = CellArea(w, w, plates, 0, series, ctx().SafetyMultiplier);
    const double Aw = CellArea(w, w, plates, 1, series, ctx().SafetyMultiplier);
    const double h1 = FilmCoefficientPowerLaw(pitch, q1, plateSide, packLength);
    const double h2 = FilmCoefficientPowerLaw(pitch, q2, plateSide, packLength);
    InitWetGrid(t1, phi1, t2, phi2);
    GridEfficiency(P, dir, Ad, Aw, h1, h2, q1 / 5 * 0.288, q2 / 5 * 0.288, 1, CellTransferFactor(series, model, pitch),
                   maxHeat);
    double heat1 = 0, heat2 = 0;
    return EfficiencyFromTemperatures(dir, t1, MeanOutlet(1), q1, t2, MeanOutlet(2), q2, ratio, heat1, heat2);
}

double CondensateFlow(double flow1, double t1, double phi1, double t1o, double phi1o, double flow2, double t2,
                      double phi2, double t2o, double phi2o, double P)
{
    const bool warm2 = t1 <= t2;
    const double d = warm2 ? HumidityRatio(P, t2, phi2 / 100) - HumidityRatio(P, t2o, phi2o / 100)
                           : HumidityRatio(P, t1, phi1 / 100) - HumidityRatio(P, t1o, phi1o / 100);
    return d > 1e-5 ? d * (warm2 ? flow2 : flow1) * 1.2 : 0;
}

double DryEfficiencyFromOutlet(double flow1, double t1, double t1o, double flow2, double t2, double &ratio)
{
    const double dt = std::fabs(t2 - t1);
    if (dt == 0) {
        ratio = 0;
        return 0;
    }
    ratio = std::fabs(t1o - t1) / dt * 100;
    return std::fabs(t1o - t1) * flow1 * 0.288 / (std::min(flow1, flow2) * 0.288 * dt) * 100;
}

DryPackResult PackDryRating(double P, int series, int model, int pitch, int orientation, double t1, double rh1,
                            double t2, double rh2, double q1, double q2, double /*ref1*/, double /*ref2*/,
                            double geometry, double length, int groupValue)
{
    DryPackResult r;
    const double C1 = q1 * 0.288, C2 = q2 * 0.288;
    const double dT = (t2 - t1) * orientation;
    r.t1o = t1;
    r.rh1o = rh1;
    r.t2o = t2;
    r.rh2o = rh2;
    if (dT == 0)
        return r;
    const double cmin = std::min(C1, C2);
    const double eps = EfficienzaSecca(series, model, pitch, geometry, length, q1 / q2, q1, groupValue);
    const double u = eps * C1 / cmin;
    double Q = 0;
    if (u > 0.965) {
        const OutletStates o = orientation > 0 ? StatoLimite(false, P, q1, t1, rh1, q2, t2, rh2)
                                               : StatoLimite(false, P, q2, t2, rh2, q1, t1, rh1);
        Q = o.powerKw * 1000 / 1.16222;
    } else {
        Q = u * cmin * dT;
    }
    // The colder stream (named by the orientation) gains Q.
    if (orientation > 0) {
        r.t1o = t1 + Q / C1;
        r.t2o = t2 - Q / C2;
    } else {
        r.t2o = t2 + Q / C2;
        r.t1o = t1 - Q / C1;
    }
    r.rh1o = UmiditaDopoMiscela(1, orientation > 0 ? 1 : 2, P, t1, rh1, r.t1o, Q, q1);
    r.rh2o = UmiditaDopoMiscela(1, orientation > 0 ? 2 : 1, P, t2, rh2, r.t2o, Q, q2);
    r.heatKw = Q * 1.16222 / 1000;
    r.ratio = (r.t1o - t1) * orientation / dT * 100;
    r.efficiency = r.ratio * C1 / cmin;
    return r;
}

} // namespace norbato
