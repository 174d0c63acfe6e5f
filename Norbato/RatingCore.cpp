#include "Norbato/RatingCore.h"

#include "Norbato/AuxRoutines.h"
#include "Norbato/Catalogue.h"
#include "Norbato/Correlations.h"
#include "Norbato/Frost.h"
#include "Norbato/ModuleState.h"
#include "Norbato/Psychrometrics.h"
#include "Norbato/UnitPrice.h"
#include "Norbato/WetGrid.h"

#include <algorithm>
#include <cmath>

namespace norbato {

CoreTransfer CoreTransferFigures(int series, int model, int pitch, double geometry, int groupValue)
{
    CoreTransfer t;
    if (series == 1 || series == 4 || series == 5 || series == 9) {
        t.coefficient = FilmCoefficientLawByPitch(model, pitch, t.exponent);
        t.F = 1.038;
        if (model == 5 && pitch == 8)
            t.F = 1.1435593220338982;
        if (model == 4 && pitch == 8) {
            t.coefficient /= 0.93;
            t.exponent /= 1.045;
        }
    } else {
        t.coefficient = FilmCoefficientLawB(pitch, geometry, t.exponent);
        t.F = 1;
    }
    t.N = PlatesPerMetreOfSeries(series, model, pitch);
    const double d = CatalogueValue(series, model, 0, 0);
    t.D = (d > 0 ? d : geometry) / 1000.0;
    t.c = SurfaceFactorByGroup(groupValue, series, model, pitch, ctx().SafetyMultiplier);
    if (series == 1) {
        if (model == 9 && pitch == 9)
            t.c /= 1.05;
        if (model == 7 && (pitch == 9 || pitch == 4))
            t.c *= 0.98;
        if (model == 8 && pitch == 8)
            t.c *= 0.99;
    }
    t.A = t.c * t.F * t.D * t.D * t.N;
    t.a = t.coefficient / 1036.8;
    t.B = t.D > 0 ? t.A / (t.D / 2) : 0;
    t.ua = t.a * t.B;
    return t;
}

bool CondensaPossibile(double tFresh, double rhFresh, double tExhaust, double rhExhaust)
{
    if (tFresh < tExhaust)
        return rhExhaust > 0;
    return rhFresh > 0;
}

CoreResult NucleoCalcoloUmido(double P, int series, int model, int pitch, double qFresh, double tFresh,
                              double rhFresh, double qExhaust, double tExhaust, double rhExhaust, double geometry,
                              double length, int /*plates*/, int groupValue, int dirFlag)
{
    CoreResult r;
    const bool freshCold = dirFlag == 1;
    const double q1 = freshCold ? qFresh : qExhaust, t1 = freshCold ? tFresh : tExhaust;
    const double rh1 = freshCold ? rhFresh : rhExhaust;
    const double q2 = freshCold ? qExhaust : qFresh, t2 = freshCold ? tExhaust : tFresh;
    const double rh2 = freshCold ? rhExhaust : rhFresh;
    double R = q1 / q2;
    if (R == 1.0)
        R = 1.0001;
    const CoreTransfer tr = CoreTransferFigures(series, model, pitch, geometry, groupValue);
    const double v = (geometry > 0 && length > 0) ? q1 / (geometry / 1000 * length / 1000 * 0.5 * 3600) : 0;
    r.regime = WallCondensationTest(P, t1, rh1, t2, rh2, v, tr.exponent, tr.ua, R);
    const int staged = DoubleModelCode(series, model) >= 1 ? 1 : 0;
    double o1 = t1, orh1 = rh1, o2 = t2, orh2 = rh2;
    auto takeDry = [&] {
        const DryOutlet d = DryOutletState(staged, 1, P, q1, t1, rh1, q2, t2, rh2, v, tr.exponent, tr.ua, R);
        o1 = d.t1;
        orh1 = d.rh1;
        o2 = d.t2;
        orh2 = d.rh2;
        r.efficiency = d.efficiency;
        r.totalKw = r.sensibleKw = d.powerKw;
        r.condensate = 0;
        r.frost = 0;
    };
    if (r.regime == 201) {
        takeDry();
    } else if (r.regime == 203 || r.regime == 204) {
        r.efficiency = r.condensate = r.frost = 0;
    } else {
        const DefrostResult w = DefrostModel(1, 1, P, q1, t1, rh1, q2, t2, rh2, v, tr.coefficient, tr.exponent, tr.ua,
                                             R, tr.B, tr.a, tr.A * length / 1000);
        if (w.code >= 202 && w.code <= 206) {
            r.efficiency = r.condensate = r.frost = 0;
        } else {
            o1 = w.t1;
            orh1 = w.rh1;
            o2 = w.t2;
            orh2 = w.rh2;
            r.efficiency = w.efficiency;
            r.condensate = w.condensate;
            r.frost = w.frost;
            r.totalKw = w.totalKw;
            r.sensibleKw = w.sensibleKw;
            if (w.condensate <= 0) {
                const CoreResult wet = r;
                const double w1 = o1, w2 = o2, wr1 = orh1, wr2 = orh2;
                takeDry();
                if (r.efficiency < wet.efficiency) {
                    r = wet;
                    o1 = w1;
                    o2 = w2;
                    orh1 = wr1;
                    orh2 = wr2;
                }
            }
        }
    }
    r.tFreshOut = freshCold ? o1 : o2;
    r.rhFreshOut = freshCold ? orh1 : orh2;
    r.tExhaustOut = freshCold ? o2 : o1;
    r.rhExhaustOut = freshCold ? orh2 : orh1;
    const double d = tExhaust - tFresh;
    r.ratio = d != 0 ? (r.tFreshOut - tFresh) / d * 100 : 0;
    return r;
}

int ProvaBrinaSingola(double P, int series, int model, int pitch, double geometry, double length, int units,
                      double qFresh, double tFresh, double rhFresh, double qExhaust, double tExhaust,
                      double rhExhaust, int groupValue)
{
    const int n = std::max(units, 1);
    const int dir = tFresh < tExhaust ? 1 : -1;
    const int plates = PlateCountBySeries(length, series, model, pitch);
    if (!CondensaPossibile(tFresh, rhFresh, tExhaust, rhExhaust))
        return 0;
    const CoreResult r = NucleoCalcoloUmido(P, series, model, pitch, qFresh / n, tFresh, rhFresh, qExhaust / n,
                                            tExhaust, rhExhaust, geometry, length, plates, groupValue, dir);
    return r.frost > 0 ? 1 : 0;
}

int ProvaBrinaSerie(int arrangement, double P, int series, int model, int pitch, double geometry, double length,
                    int n, double qFresh, double tFresh, double rhFresh, double qExhaust, double tExhaust,
                    double rhExhaust, int groupValue)
{
    ModuleState &m = module();
    n = std::max(1, std::min(n, 10)); // the state arrays hold ten exchangers
    const bool freshChained = arrangement == 3;
    const double qF = freshChained ? qFresh : qFresh / n;
    const double qE = freshChained ? qExhaust / n : qExhaust;
    const int plates = PlateCountBySeries(length, series, model, pitch);
    m.chainT1[0] = tFresh;
    m.chainPhi1[0] = rhFresh;
    m.chainT2[0] = tExhaust;
    m.chainPhi2[0] = rhExhaust;
    double sum = 0;
    for (int u = 1; u <= n; ++u) {
        const double tf = freshChained ? m.chainT1[u - 1] : tFresh;
        const double rf = freshChained ? m.chainPhi1[u - 1] : rhFresh;
        const double te = freshChained ? tExhaust : m.chainT2[u - 1];
        const double re = freshChained ? rhExhaust : m.chainPhi2[u - 1];
        const int dir = tf < te ? 1 : -1;
        double frost = 0, tfo = tf, rfo = rf, teo = te, reo = re;
        if (CondensaPossibile(tf, rf, te, re)) {
            const CoreResult r =
                NucleoCalcoloUmido(P, series, model, pitch, qF, tf, rf, qE, te, re, geometry, length, plates, groupValue, dir);
            frost = r.frost;
            tfo = r.tFreshOut;
            rfo = r.rhFreshOut;
            teo = r.tExhaustOut;
            reo = r.rhExhaustOut;
        } else {
            const DryPackResult d = PackDryRating(P, series, model, pitch, te > tf ? 1 : -1, tf, rf, te, re, qF, qE, 0,
                                                  0, geometry, length, groupValue);
            tfo = d.t1o;
            rfo = d.rh1o;
            teo = d.t2o;
            reo = d.rh2o;
        }
        m.chainT1[u] = tfo;
        m.chainPhi1[u] = rfo;
        m.chainT2[u] = teo;
        m.chainPhi2[u] = reo;
        m.chainFrost[u] = frost;
        sum += frost;
    }
    return sum > 0 ? 1 : 0;
}

} // namespace norbato
