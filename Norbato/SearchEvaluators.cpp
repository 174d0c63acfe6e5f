#include "Norbato/SearchEvaluators.h"

#include "Norbato/Bypass.h"
#include "Norbato/CandidateRecording.h"
#include "Norbato/FilmCoefficients.h"
#include "Norbato/LengthLimits.h"
#include "Norbato/ModuleState.h"
#include "Norbato/PackLengths.h"
#include "Norbato/RunSettings.h"
#include "Norbato/SearchSupport.h"
#include "Norbato/ThermalModel.h"

#include <algorithm>
#include <cmath>

namespace norbato {

Performance RateCandidate(const RunSettings &run, const Candidate &c, int n, double finned, double qF, double tF,
                          double rhF, double qE, double tE, double rhE, bool withPressureDrops)
{
    n = std::max(n, 1);
    Performance p;
    if (c.series == 1 || c.series == 5) {
        p = SinglePackRating(run.P, c.series, c.model, c.geometry, c.pitch, c.pitchMm, n, finned, qF, tF, rhF, qE, tE,
                             rhE, run.groupValue);
        p.dx *= n;
    } else {
        PerformancePoint pp;
        const double e = RatePerformancePoint(run.P, c.series, c.model, c.geometry, c.pitch, n, finned, qF, tF, rhF,
                                              qE, tE, rhE, run.groupValue, ctx().AuxMode, ctx().SafetyMultiplier,
                                              withPressureDrops, pp);
        p = PerformanceOf(e, pp);
    }
    p.power *= n;
    p.sensible *= n;
    return p;
}

namespace {

// The record input of a search candidate: its codes, geometry and length.
RecordInput recordInputOf(const Candidate &c, int n, double finned)
{
    RecordInput in;
    in.series = c.series;
    in.model = c.model;
    in.pitch = c.pitch;
    in.geometry = c.geometry;
    in.pitchMm = c.pitchMm;
    in.n = n;
    in.finned = finned;
    return in;
}

LayoutBlock layoutOf(const RunSettings &run, const Candidate &c, int az, int bypassType)
{
    LayoutBlock b;
    b.series = c.series;
    b.model = c.model;
    b.pitch = c.pitch;
    b.material = run.material;
    b.rfRequest = c.rf;
    b.az = az;
    b.pv = run.pv;
    b.xs = run.xs;
    b.bypassType = bypassType;
    b.givenBypass = c.bypassLength;
    b.flow = run.bypassSideFlow();
    b.side = c.geometry;
    b.platePitch = c.pitchMm;
    b.option = run.groupValue;
    b.sideCode = c.sideCode;
    b.lengthFlag = run.lengthFlag;
    b.externalLimit = run.lengthLimit;
    return b;
}

bool reachesMinimum(int kind, double minimum, const Performance &p)
{
    return WithinLimit(kind, minimum, p.ratio, p.dryRatio, p.efficiency, p.dryEfficiency);
}

} // namespace

int ValutaCandidatoLunghezzaData(const RunSettings &run, const Candidate &c, int &index)
{
    const double L = run.lengthLimit;
    int azUsed = c.sideCode == 1 ? 1 : c.az;
    int bypassType = run.bypassType;
    LayoutBlock b = layoutOf(run, c, azUsed, bypassType);
    int n = LayoutChosenLength(b, L);
    if (n > 1 && bypassType != 0 && (bypassType == 3 || bypassType == 4 || bypassType == 6)) {
        bypassType = bypassType == 3 ? 2 : bypassType == 4 ? 1 : 5;
        b = layoutOf(run, c, azUsed, bypassType);
        n = LayoutChosenLength(b, L);
    }
    const int f1 = b.rfVariant;
    const int rfUsed = f1 == 1 ? 1 : c.rf;
    if (c.model == 3 && run.sideClient == 3 && n > 1 && n != 915 && bypassType == 0) {
        const int opt = UnitsForLength(1, 3, c.series, 3, c.pitch, run.material, rfUsed, 0, run.xs, 0, L / n, azUsed);
        if (opt == 1) {
            azUsed = 1;
            b = layoutOf(run, c, azUsed, 0);
            b.flow = 0;
            b.givenBypass = 0;
            n = LayoutChosenLength(b, L);
        }
    }
    if (n >= 4 && n != 915)
        b.finned = 0; // more units than the length rules lay out
    const int code = n == 0 ? 3 : 0;
    if (n == 0 || n == 915 || b.finned <= 0)
        return code;
    const double a = QuotaTelaio(c.series, c.model, rfUsed, azUsed, 0, 0);
    double ext = L / n;
    double finned = b.finned;
    int modules = 1, changed = 0;
    if (rfUsed || f1) {
        modules = 1;
    } else if (run.twoModules) {
        modules = ContaModuli(c.series, c.model, c.pitch, bypassType, ext, azUsed, rfUsed, run.xs, a, finned, 1,
                              c.sideCode, 0, 1, run.sc, run.tv);
    } else if (c.pitch == 4 || c.pitch == 5 || (c.pitch >= 8 && c.pitch <= 12)) {
        modules = ContaModuli(c.series, c.model, c.pitch, bypassType, ext, azUsed, rfUsed, run.xs, a, finned, 1,
                              c.sideCode, 0, 0, run.sc, run.tv);
        if (modules == 2 && !run.forcedSide) {
            double copy = b.finned, ext3 = L / n;
            modules = ContaModuli(c.series, c.model, c.pitch, bypassType, ext3, azUsed, rfUsed, run.xs, a, copy, 1, 3,
                                  0, 0, run.sc, run.tv);
            finned = copy;
            changed = 1;
        }
    } else if (bypassType == 3 || bypassType == 4 || bypassType == 6) {
        modules = ContaModuli(c.series, c.model, c.pitch, bypassType, ext, azUsed, rfUsed, run.xs, a, finned, 1,
                              c.sideCode, 0, 0, run.sc, run.tv);
    }
    Candidate cc = c;
    cc.rf = rfUsed;
    const bool standard = run.minKind == 5;
    Performance p = standard ? RateCandidate(run, cc, n, finned, run.qF, 5, 80, run.qF, 25, 60, true)
                             : RateCandidate(run, cc, n, finned, run.qF, run.tF, run.rhF, run.qE, run.tE, run.rhE, true);
    const double allow = run.maxDp * (modules >= 2 ? 1.1 : 1.02);
    if (std::max(p.dpFresh, p.dpExhaust) > allow)
        return 1;
    if (!reachesMinimum(run.minKind, run.minEff, p))
        return 2;
    if (standard)
        p = RateCandidate(run, cc, n, finned, run.qF, run.tF, run.rhF, run.qE, run.tE, run.rhE, true);
    RecordInput in = recordInputOf(c, n, finned);
    in.bypassLength = b.bypassLength;
    in.extPerExchanger = L / n;
    in.modules = modules;
    in.allowance = a;
    in.bypassType = bypassType;
    in.rfUsed = rfUsed;
    in.azUsed = azUsed;
    in.rfRecorded = f1;
    in.discount = c.discount;
    in.perf = p;
    in.sideOption =
        UnitsForLength(1, 3, c.series, c.model, c.pitch, run.material, f1, 0, run.xs, bypassType, L / n, azUsed);
    in.changedKind = changed;
    if (p.frost > 0)
        in.frostStart = TemperaturaInizioBrina(FrostCaseOf(run, cc.series, cc.model, cc.pitch, cc.geometry, finned, n));
    return RecordCandidate(run, in, 4, index);
}

double DimensionaLunghezzaAlettata(const RunSettings &run, const Candidate &c, int /*sign*/, double e, double f,
                                   double g, int kind, double target, double standardMinimum, int &found)
{
    found = 0;
    if (kind < 1 || kind > 5)
        return 0;
    const bool dryKind = kind == 2 || kind == 4 || kind == 5;
    const double rhF = dryKind ? 0 : run.rhF, rhE = dryKind ? 0 : run.rhE;
    const bool std5 = kind == 5;
    const double tF = std5 ? 5 : run.tF, tE = std5 ? 25 : run.tE, qE = std5 ? run.qF : run.qE;
    double measure = 0, lastStandard = 0;
    auto met = [&](double x) {
        const Performance p = RateCandidate(run, c, 1, x, run.qF, tF, rhF, qE, tE, rhE, false);
        measure = (kind == 1 || kind == 2) ? p.ratio : p.efficiency;
        return target <= measure;
    };
    auto standardOk = [&](double x) {
        if (standardMinimum <= 0)
            return true;
        const Performance p = RateCandidate(run, c, 1, x, run.qF, 5, 50, run.qF, 25, 5, false);
        lastStandard = p.efficiency;
        return standardMinimum <= p.efficiency;
    };
    if (met(e) && standardOk(e)) {
        found = 1;
        return e;
    }
    bool ok = false;
    if (e < f) {
        if (!met(f))
            e = f;
        else
            ok = standardOk(f);
    }
    if (g < 0 && e > std::fabs(g))
        return 0;
    if (!ok) {
        const double f2 = 50 * std::trunc((1.7 * f + 25) / 50);
        if (!met(f2) || !standardOk(f2))
            return 0;
        f = f2;
    }
    if (g < 0 && e > std::fabs(g))
        return 0;
    double y = e;
    for (int i = 0; i < 10; ++i) {
        y = e + (f - e) / 2;
        const bool m = met(y);
        const bool s = m && standardOk(y);
        if (m && s)
            found = 1;
        const double a = (measure - target) / target * 100;
        const double mm = standardMinimum < 67 ? 99 : (lastStandard - standardMinimum) / standardMinimum * 100;
        if (a > 0 && mm > 0)
            f = y;
        else
            e = y;
        if ((a == 0 && mm == 0) || (a < mm ? std::fabs(a) <= 0.4 : std::fabs(mm) <= 0.4))
            break;
    }
    return y;
}

int ValutaCandidatoDimensionato(const RunSettings &run, const Candidate &c, int sign, int &index, double &bestTotal,
                                int recordCount, double U, double standardMinimum)
{
    int n = 1;
    const double bestBefore = bestTotal;
    const int startOption = (c.series == 5 || run.bypassType != 0) ? 3 : 1;
    int bypassType = run.bypassType;
    double est = 0;
    if (c.series == 10) {
        est = MinimumLength10(c.model, c.pitch, run.P, run.qF, run.qE, run.tF, run.tE, run.maxDp);
        if (run.modular == 1)
            est = 100 * std::ceil(est / 100);
    } else {
        est = MinimumLengthForPressureDrop(c.series, c.model, c.geometry, c.pitchMm, run.P, run.qF, run.qE, run.tF,
                                           run.tE, run.maxDp, run.groupValue);
    }
    LayoutBlock b = layoutOf(run, c, c.az, bypassType);
    if (LayoutChosenLengthB(b, est, c.maxLength) == 0)
        return 1;
    int found = 0;
    const double s = DimensionaLunghezzaAlettata(run, c, sign, est, c.maxLength, run.lengthLimit, run.minKind,
                                                 run.minEff, standardMinimum, found);
    if (!found || s <= 0)
        return 2;
    double L = 0;
    if (run.modular == 1) {
        L = 100 * std::trunc((s + 50) / 100);
        if (c.model == 6 && L == 700)
            L = 800;
    } else {
        L = U * std::trunc((s + U / 2) / U);
    }
    auto round10 = [&](double x) {
        x = 20 * std::trunc((x + 10) / 20);
        return bypassType == 0 ? x - 2 : x;
    };
    if (c.series == 10)
        L = round10(L);
    if (recordCount > 2 && L >= bestTotal)
        return -99;
    b = layoutOf(run, c, c.az, bypassType);
    const int fit = LayoutChosenLengthB(b, L, c.maxLength);
    if (fit == 0 || fit > 2)
        return 2;
    int rfRecorded = b.rfVariant;
    double finned = L, total = b.total, bl = b.bypassLength;
    const int sideKind = 0;
    double a = QuotaTelaio(c.series, c.model, c.rf, c.az, run.pv, sideKind);
    if (fit == 2) {
        if (bypassType == 3 || bypassType == 4 || bypassType == 6)
            bypassType = bypassType == 3 ? 2 : bypassType == 4 ? 1 : 5;
        if (run.modular == 1)
            return 2;
        n = 2;
        double h = U * std::trunc((L / 2 + U / 2) / U);
        if (c.series == 10)
            h = round10(h);
        bestTotal = 2 * h;
        const int rf0 = (c.rf == 1 && c.series != 10) ? 0 : c.rf;
        const double unit = FrameAllowanceSum(c.series, c.model, rf0, c.az, run.pv, sideKind, bypassType, h);
        const double part = bypassType != 0 ? SideFrameAdjust(1, c.series, c.model, rf0, c.az, run.pv, bl, bypassType, 0) : 0;
        if (bypassType == 0)
            bl = 0;
        total = 2 * (unit + part);
        rfRecorded = 0;
        if (run.lengthFlag == 2 && total > std::fabs(run.lengthLimit))
            return 2;
        if (total > 2 * c.maxLength)
            return 1;
        finned = h;
    } else {
        bestTotal = L;
    }
    double ext = total / n;
    int modules = 1;
    int moduleOption = run.sideClient != 0 ? run.sideClient : 3;
    const int rfGiven = c.rf;
    if (rfGiven != 0 || b.rfVariant != 0) {
        modules = 1;
    } else if (run.twoModules) {
        modules = ContaModuli(c.series, c.model, c.pitch, bypassType, ext, c.az, rfGiven, run.xs, a, finned, 1,
                              moduleOption, sideKind, 1, run.sc, run.tv);
    } else if (c.pitch == 4 || c.pitch == 5 || (c.pitch >= 8 && c.pitch <= 12)) {
        modules = ContaModuli(c.series, c.model, c.pitch, bypassType, ext, c.az, rfGiven, run.xs, a, finned, 1,
                              moduleOption, sideKind, 0, run.sc, run.tv);
    } else if (bypassType == 3 || bypassType == 4 || bypassType == 6) {
        moduleOption = 3;
        modules = ContaModuli(c.series, c.model, c.pitch, bypassType, ext, c.az, rfGiven, run.xs, a, finned, 1, 3,
                              sideKind, 0, run.sc, run.tv);
    }
    Performance p = RateCandidate(run, c, n, finned, run.qF, run.tF, run.rhF, run.qE, run.tE, run.rhE, true);
    // A sized pack keeps the allowance a pack of a given length keeps: its
    // estimate aims at the limit, its rating can pass it. The next pitch goes
    // on, against the best length before this one.
    if (std::max(p.dpFresh, p.dpExhaust) > run.maxDp * (modules >= 2 ? 1.1 : 1.02)) {
        bestTotal = bestBefore;
        return 2;
    }
    // Side-panel option of the price and of the record.
    int azPrice = c.az;
    int priceOption = moduleOption;
    if (modules == 1 && run.sideClient != 3)
        priceOption = UnitsForLength(startOption, 3, c.series, c.model, c.pitch, run.material, c.rf, 0, run.xs,
                                     bypassType, total / n, c.az);
    if (priceOption == 1) {
        azPrice = 1;
        total = n * (FrameAllowanceSum(c.series, c.model, c.rf, 1, run.pv, sideKind, bypassType, finned) +
                     (bypassType != 0 ? SideFrameAdjust(1, c.series, c.model, c.rf, 1, run.pv, bl, bypassType, 0) : 0));
    }
    int recorded = 3;
    double recordedExt = total / n;
    if (run.sideClient != 3) {
        recorded = UnitsForLength(startOption, 3, c.series, c.model, c.pitch, run.material, c.rf, 0, run.xs,
                                  bypassType, total / n, c.az);
        if (recorded == 1)
            recordedExt = FrameAllowanceSum(c.series, c.model, c.rf, 1, run.pv, sideKind, bypassType, finned) +
                          (bypassType != 0 ? SideFrameAdjust(1, c.series, c.model, c.rf, 1, run.pv, bl, bypassType, 0) : 0);
    }
    RecordInput in = recordInputOf(c, n, finned);
    in.bypassLength = bl;
    in.extPerExchanger = recordedExt;
    in.modules = modules;
    in.allowance = a;
    in.bypassType = bypassType;
    in.rfUsed = c.rf;
    in.azUsed = azPrice;
    in.rfRecorded = rfRecorded;
    in.discount = c.discount;
    in.totalLength = total;
    in.perf = p;
    in.sideOption = recorded;
    in.changedKind = 0;
    if (p.frost > 0)
        in.frostStart = TemperaturaInizioBrina(FrostCaseOf(run, c.series, c.model, c.pitch, c.geometry, finned, n));
    const int code = RecordCandidate(run, in, 0, index);
    (void)code;
    return 0;
}

} // namespace norbato
