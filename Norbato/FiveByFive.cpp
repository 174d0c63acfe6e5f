#include "Norbato/FiveByFive.h"

#include "Norbato/AuxRoutines.h"
#include "Norbato/Correlations.h"
#include "Norbato/FilmCoefficients.h"
#include "Norbato/ModuleState.h"
#include "Norbato/Psychrometrics.h"
#include "Norbato/ThermalFormulas.h"
#include "Norbato/ThermalModel.h"
#include "Norbato/WetGrid.h"

#include <algorithm>
#include <cmath>

namespace norbato {

namespace {

struct PassResult {
    double heat = 0, latent = 0, dx = 0, frost = 0;
    bool frostFound = false;
};

double dryReferenceFiveCell(int r, int c, double A, double h1, double h2, double C1, double C2)
{
    FiveGrid &g = module().five;
    const double cmin = std::min(C1, C2), cmax = std::max(C1, C2);
    const double U = 1 / (1 / h1 + 1 / h2);
    const double Q = EfficienzaIncrociata(cmin / cmax, U * A / cmin) * cmin * (g.t2Dry[r][c] - g.t1Dry[r][c]);
    g.t1Dry[r][c + 1] = g.t1Dry[r][c] + Q / C1;
    g.t2Dry[r + 1][c] = g.t2Dry[r][c] - Q / C2;
    return Q;
}

// One pass over the 25 cells (stream 1 the colder). stopAtFrost ends at the
// first condensing cell whose wall is below -1.8 C.
PassResult fiveGridPass(double P, const CellSetup &s, double q1, double q2, bool stopAtFrost)
{
    FiveGrid &g = module().five;
    PassResult p;
    const double cq1 = q1 / 5, cq2 = q2 / 5;
    const double C1 = cq1 * 0.288, C2 = cq2 * 0.288;
    int frozen = 0;
    for (int c = 0; c < 5; ++c) {
        for (int r = 0; r < 5; ++r) {
            dryReferenceFiveCell(r, c, s.areaDry, s.a1, s.a2, C1, C2);
            const double t1 = g.t1[r][c], rh1 = g.phi1[r][c], t2 = g.t2[r][c], rh2 = g.phi2[r][c];
            double x2 = g.x2[r][c];
            double t1o, rh1o, t2o, rh2o, q = 0, sens = 0;
            const bool wet = CellCondenses(P, t1, rh1, t2, rh2, s.a1, s.a2) != 0;
            if (wet) {
                q = WetCell(t1, rh1, s.a1, cq1, t2, rh2, s.a2, cq2, s.wetFactor, P, s.areaWet, t1o, rh1o, t2o, rh2o,
                            sens, s.share);
                if (q == 0 && q - sens == 0) {
                    q = DryCell(t1, rh1, s.a1, cq1, t2, rh2, s.a2, cq2, P, s.areaDry, t1o, rh1o, t2o, rh2o, s.share);
                    sens = q;
                } else {
                    x2 = HumidityRatio(P, t2o, rh2o / 100);
                }
            } else {
                q = DryCell(t1, rh1, s.a1, cq1, t2, rh2, s.a2, cq2, P, s.areaDry, t1o, rh1o, t2o, rh2o, s.share);
                sens = q;
            }
            p.heat += q;
            p.latent += q - sens;
            g.t1[r][c + 1] = t1o;
            g.phi1[r][c + 1] = rh1o;
            g.x1[r][c + 1] = g.x1[r][c];
            g.t2[r + 1][c] = t2o;
            g.phi2[r + 1][c] = rh2o;
            g.x2[r + 1][c] = x2;
            const double wall = (t1o * s.a1 + t2o * s.a2) / (s.a1 + s.a2);
            if (wall < -1.8) {
                ++frozen;
                if (stopAtFrost && wet) {
                    p.frostFound = true;
                    return p;
                }
            }
        }
    }
    p.dx = GridWarmMoistureLoss();
    p.frost = p.dx > 0 ? frozen / 25.0 * 100 : 0;
    return p;
}

// The mixed outlets of one exchanger (humidity ratios averaged, humidities
// from them).
struct ColumnMeans {
    double t1, x1, rh1, t2, x2, rh2, t1Dry, t2Dry;
};

ColumnMeans columnMeans(double P)
{
    const FiveGrid &g = module().five;
    ColumnMeans m{0, 0, 0, 0, 0, 0, 0, 0};
    for (int i = 0; i < 5; ++i) {
        m.t1 += g.t1[i][5] / 5;
        m.x1 += g.x1[i][5] / 5;
        m.t1Dry += g.t1Dry[i][5] / 5;
        m.t2 += g.t2[5][i] / 5;
        m.x2 += g.x2[5][i] / 5;
        m.t2Dry += g.t2Dry[5][i] / 5;
    }
    m.rh1 = MixedHumidity(P, m.t1, m.x1);
    m.rh2 = MixedHumidity(P, m.t2, m.x2);
    return m;
}

void initDryReference(double t1, double t2)
{
    FiveGrid &g = module().five;
    for (int r = 0; r < 6; ++r)
        for (int c = 0; c < 6; ++c) {
            g.t1Dry[r][c] = t1;
            g.t2Dry[r][c] = t2;
        }
}

// Carries the outlets of the stream in series into the next exchanger and
// resets the split stream to its inlet.
void chainNext(bool stream1InSeries, double P, double t1, double rh1, double t2, double rh2)
{
    FiveGrid &g = module().five;
    const double x1 = HumidityRatio(P, t1, rh1 / 100), x2 = HumidityRatio(P, t2, rh2 / 100);
    for (int i = 0; i < 6; ++i)
        for (int j = 0; j < 6; ++j) {
            if (stream1InSeries) {
                if (j == 0) {
                    g.t1[i][0] = g.t1[i][5];
                    g.phi1[i][0] = g.phi1[i][5];
                    g.x1[i][0] = g.x1[i][5];
                    g.t1Dry[i][0] = g.t1Dry[i][5];
                }
                g.t2[i][j] = g.t2Dry[i][j] = t2;
                g.phi2[i][j] = rh2;
                g.x2[i][j] = x2;
            } else {
                if (i == 0) {
                    g.t2[0][j] = g.t2[5][j];
                    g.phi2[0][j] = g.phi2[5][j];
                    g.x2[0][j] = g.x2[5][j];
                    g.t2Dry[0][j] = g.t2Dry[5][j];
                }
                g.t1[i][j] = g.t1Dry[i][j] = t1;
                g.phi1[i][j] = rh1;
                g.x1[i][j] = x1;
            }
        }
}

} // namespace

FiveResult RateFiveByFive(int arrangement, double P, int series, int model, double side, int pitch, int n,
                          double length, double qFresh, double tFresh, double phiFresh, double qExhaust,
                          double tExhaust, double phiExhaust)
{
    FiveResult r;
    n = std::max(1, std::min(n, 10));
    // The grid's stream 1 is the colder one.
    const int dir = tExhaust > tFresh ? 1 : -1;
    const bool freshCold = dir > 0;
    const double qa = freshCold ? qFresh : qExhaust, ta = freshCold ? tFresh : tExhaust;
    const double pa = freshCold ? phiFresh : phiExhaust;
    const double qb = freshCold ? qExhaust : qFresh, tb = freshCold ? tExhaust : tFresh;
    const double pb = freshCold ? phiExhaust : phiFresh;
    // Arrangement 3 splits the exhaust, others the fresh air.
    const bool splitExhaust = arrangement == 3;
    const bool splitA = freshCold ? !splitExhaust : splitExhaust;
    const double fa = splitA ? qa / n : qa, fb = splitA ? qb : qb / n;
    const double xaIn = HumidityRatio(P, ta, pa / 100), xbIn = HumidityRatio(P, tb, pb / 100);
    InitFiveGrid(P, ta, pa, tb, pb);
    initDryReference(ta, tb);
    const CellSetup s = CellSetupOf(P, series, model, side, pitch, length, fa, ta, pa, fb, tb, pb, 1);
    double heat = 0, latent = 0, frost = 0;
    double dpA = 0, dpB = 0;
    double sumA[3] = {0, 0, 0}, sumB[3] = {0, 0, 0}; // t, x, dry t
    ColumnMeans m{};
    for (int u = 0; u < n; ++u) {
        if (u > 0)
            chainNext(!splitA, P, ta, pa, tb, pb);
        const double tinA = module().five.t1[0][0], tinB = module().five.t2[0][0];
        const double rhinA = module().five.phi1[0][0], rhinB = module().five.phi2[0][0];
        const PassResult p = fiveGridPass(P, s, fa, fb, false);
        m = columnMeans(P);
        heat += p.heat;
        latent += p.latent;
        frost = std::max(frost, p.frost);
        if (series == 3 || series == 12) {
            dpA += PressureDrop3(model, pitch, P, tinA, rhinA, m.t1, m.rh1, fa, length, ctx().PackSide, 0);
            dpB += PressureDrop3(model, pitch, P, tinB, rhinB, m.t2, m.rh2, fb, length, ctx().PackSide, 0);
        } else if (series == 10 || series == 11) {
            dpA += PressureDrop1011(series, model, pitch, P, tinA, rhinA, m.t1, m.rh1, fa, side, length);
            dpB += PressureDrop1011(series, model, pitch, P, tinB, rhinB, m.t2, m.rh2, fb, side, length);
        }
        sumA[0] += m.t1;
        sumA[1] += m.x1;
        sumA[2] += m.t1Dry;
        sumB[0] += m.t2;
        sumB[1] += m.x2;
        sumB[2] += m.t2Dry;
    }
    // The stream in series leaves the last exchanger; the split one is the mean.
    double tao, rhao, taDry, tbo, rhbo;
    if (splitA) {
        tao = sumA[0] / n;
        rhao = MixedHumidity(P, tao, sumA[1] / n);
        taDry = sumA[2] / n;
        tbo = m.t2;
        rhbo = m.rh2;
    } else {
        tao = m.t1;
        rhao = m.rh1;
        taDry = m.t1Dry;
        tbo = sumB[0] / n;
        rhbo = MixedHumidity(P, tbo, sumB[1] / n);
    }
    r.sensible = (heat - latent) / n;
    r.latent = latent / n;
    double heatA = 0, heatB = 0, ratioA = 0;
    double eff = EfficiencyFromTemperatures(1, ta, tao, qa, tb, tbo, qb, ratioA, heatA, heatB);
    double dryRatio = 0;
    double dryEff = DryEfficiencyFromOutlet(qa, ta, taDry, qb, tb, dryRatio);
    eff = std::min(eff, 98.7);
    dryEff = std::min(dryEff, 98.7);
    // Condensate: the warm stream's own loss of humidity ratio and flow.
    const double xbOut = HumidityRatio(P, tbo, rhbo / 100);
    r.condensate = std::max(0.0, (xbIn - xbOut) * qb * 1.2);
    (void)xaIn;
    r.frost = r.condensate > 0 ? frost : 0;
    r.efficiency = eff;
    r.dryEfficiency = dryEff;
    r.dryRatio = dryRatio;
    const double dpa = dpA / n, dpb = dpB / n;
    r.freshCold = freshCold;
    if (freshCold) {
        r.tFreshOut = tao; r.rhFreshOut = rhao; r.tExhaustOut = tbo; r.rhExhaustOut = rhbo;
        r.dpFresh = dpa; r.dpExhaust = dpb;
        r.powerFresh = heatA * 1.16222 / 1000;
        r.powerExhaust = heatB * 1.16222 / 1000;
    } else {
        r.tFreshOut = tbo; r.rhFreshOut = rhbo; r.tExhaustOut = tao; r.rhExhaustOut = rhao;
        r.dpFresh = dpb; r.dpExhaust = dpa;
        r.powerFresh = heatB * 1.16222 / 1000;
        r.powerExhaust = heatA * 1.16222 / 1000;
    }
    r.ratio = tExhaust != tFresh ? (r.tFreshOut - tFresh) / (tExhaust - tFresh) * 100 : 0;
    if (r.frost > 0 && dir == 1) {
        // Frost start: the lowest fresh inlet temperature without a frozen wet cell.
        auto frosts = [&](double t) {
            InitFiveGrid(P, t, pa, tb, pb);
            initDryReference(t, tb);
            for (int u = 0; u < n; ++u) {
                if (u > 0)
                    chainNext(!splitA, P, t, pa, tb, pb);
                if (fiveGridPass(P, s, fa, fb, true).frostFound)
                    return true;
            }
            return false;
        };
        r.frostStart = ta == 0 ? ta : DecimalRefine(ta, -ta / 10, 4, +1, [&](double t) { return !frosts(t); });
    }
    return r;
}

double DefrostDryEfficiency(double P, int model, int pitch, double length, double q1, double t1, double rh1,
                            double q2, double t2, double rh2, double area)
{
    const double hd = ctx().HydraulicDiameter;
    const double h1 = SideCoefficient(model, pitch, length, P, q1, t1, rh1, hd);
    const double h2 = SideCoefficient(model, pitch, length, P, q2, t2, rh2, hd);
    const double C1 = q1 * 0.288, C2 = q2 * 0.288;
    const double cmin = std::min(C1, C2), cmax = std::max(C1, C2);
    if (h1 <= 0 || h2 <= 0 || cmin <= 0)
        return 0;
    return EfficienzaIncrociata(cmin / cmax, 1 / (1 / h1 + 1 / h2) * area / cmin) * 100;
}

} // namespace norbato
