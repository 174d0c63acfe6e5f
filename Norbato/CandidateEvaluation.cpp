#include "Norbato/CandidateEvaluation.h"

#include "Norbato/Bypass.h"
#include "Norbato/CalcContext.h"
#include "Norbato/Correlations.h"
#include "Norbato/FilmCoefficients.h"
#include "Norbato/LengthLimits.h"
#include "Norbato/ModuleState.h"
#include "Norbato/ResultTable.h"
#include "Norbato/RunSettings.h"
#include "Norbato/Series3Evaluation.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace norbato {

namespace {

bool meets(int kind, double minimum, const PlateResultRecord &r)
{
    return WithinLimit(kind, minimum, r.TemperatureRatio, r.RTdry, r.Rendimento, r.EtaDry);
}

// The case rated into w: 1, or the candidate's result code (915 and 913
// kept, any other failure 2).
int rateOrCode(const RunSettings &run, Series3Case &sc, PlateResultRecord &w)
{
    const int code = RateSeries3Record(run, sc, w);
    if (code == 1 || code == 915 || code == 913)
        return code;
    return 2;
}

Series3Case caseOf(const RunSettings &run, const Candidate &c, double finned, int count, int sideCode)
{
    Series3Case s;
    s.variant = 1;
    s.gridCode = 1;
    s.model = c.model;
    s.pitch = c.pitch;
    s.lengthKind = 0;
    s.chosenLength = finned;
    s.count = count;
    s.arrangement = 1;
    s.bypassType = run.bypassType;
    s.givenBypass = c.bypassLength;
    s.rf = c.rf;
    s.xs = run.xs;
    s.az = c.az;
    s.sideCode = sideCode;
    s.qF = run.qF;
    s.tF = run.tF;
    s.rhF = run.rhF;
    s.qE = run.qE;
    s.tE = run.tE;
    s.rhE = run.rhE;
    return s;
}

// Steps 5 to 12: limits, price, copy into the table.
int testPriceStore(const RunSettings &run, const Candidate &c, Series3Case &sc, PlateResultRecord &w, double minimum,
                   int units, int &index)
{
    const double allow = run.maxDp * (w.NumeroModuli >= 2 ? 1.1 : 1.0);
    if (std::max(w.DPaRinnovo, w.DPaEspulsa) > allow)
        return 1;
    if (!meets(run.minKind, minimum, w))
        return 2;
    if (run.minKind == 5) {
        Series3Case real = sc;
        real.qF = run.qF;
        real.tF = run.tF;
        real.rhF = run.rhF;
        real.qE = run.qE;
        real.tE = run.tE;
        real.rhE = run.rhE;
        real.lengthKind = 0;
        real.chosenLength = w.LunghezzaAlettata;
        real.checkLength = false;
        const std::int16_t modules = w.NumeroModuli;
        RateSeries3Record(run, real, w);
        w.NumeroModuli = modules;
    }
    const Series3Price price = PriceSeries3(run, c.model, c.pitch, w.LunghezzaAlettata, w.LunghezzaTotale,
                                            w.LunghezzaByPass, run.bypassType, units, w.NumeroModuli, sc.sideCode,
                                            c.discount, 0);
    if (index + 1 >= kResultCapacity)
        return 4;
    ++index;
    PlateResultRecord &r = run.table->write(index);
    r = w;
    r.OpzioneFiancoSelected = std::int16_t(sc.sideCode);
    r.OpzioneCDselected = std::int16_t(sc.sideCode == 1 || sc.sideCode == 2 ? 1 : 0);
    r.PrezzoUnitario = price.total;
    r.ScontoEffettivo = c.discount;
    r.P_mm = ctx().PlatePitch;
    return 0;
}

} // namespace

int EvaluateLimitedCandidate(const RunSettings &run, const Candidate &c, double length, double bypassOverride,
                             int &index)
{
    CalcContext &x = ctx();
    const int sideCode = UnitsForLength(c.model < 7 ? 1 : 3, 3, 3, c.model, c.pitch, run.material, 0, c.rf, run.xs,
                                        run.bypassType, length, c.az);
    ApplySidePanel(c.model, 0, sideCode, 0);
    PreparePitch(c.model, c.pitch, 0);
    if (x.PlatePitch <= 0)
        return 913;
    int units = 1;
    double perUnit = length;
    if (run.bypassType == 0) {
        if (length > 2000)
            units = SplitLength(c.model, length, perUnit);
    } else {
        units = SplitLength(c.model, length, perUnit);
    }
    if (units > 2)
        return 3;
    double finned = 0, bl = bypassOverride >= 0 ? bypassOverride : c.bypassLength;
    if (run.bypassType == 0) {
        finned = ExternalLength(1, perUnit, 0, 0, x.EndAllowance, x.EndAllowance4);
        bl = 0;
    } else if (bl > 0) {
        finned = ExternalLength(1, perUnit, run.bypassType, bl, x.EndAllowance, x.EndAllowance4);
    } else {
        bl = BypassLengthForBalance3Ext(run.P, run.bypassSide ? run.tE : run.tF, c.model, c.pitch, perUnit,
                                        run.bypassType, run.bypassSideFlow() / units, x.HydraulicDiameter, finned);
    }
    if (finned <= 0)
        return 3;
    Candidate cc = c;
    cc.bypassLength = bl;
    Series3Case sc = caseOf(run, cc, finned, units, sideCode);
    if (run.minKind == 5) {
        sc.qF = run.qF;
        sc.tF = 5;
        sc.rhF = 80;
        sc.qE = run.qF;
        sc.tE = 25;
        sc.rhE = 50;
    }
    PlateResultRecord w{};
    if (const int code = rateOrCode(run, sc, w); code != 1)
        return code;
    // The standard point (second minimum 0: always met in the search).
    return testPriceStore(run, cc, sc, w, run.minEff, units, index);
}

int EvaluateSeriesThreeCandidate(const RunSettings &run, const Candidate &c, double length, int &index)
{
    CalcContext &x = ctx();
    const int firstCode = c.model < 7 ? 1 : 2;
    ApplySidePanel(c.model, 0, 3, 0);
    PreparePitch(c.model, c.pitch, 0);
    if (x.PlatePitch <= 0)
        return 913;
    const double maxOne = MaxPackLength(3, run.material, c.model, c.pitch, run.bypassType, c.az, c.rf, run.xs, 3);
    if (maxOne <= 0)
        return 915;
    double minimum = run.minEff;
    // The finned length: the pressure-drop minimum, lengthened until the
    // efficiency target is met (our sizing of the free-length search).
    auto measureAt = [&](double L, int count) {
        double dry = 0, ratio = 0, ref = 0;
        const bool dryKind = run.minKind == 2 || run.minKind == 4 || run.minKind == 5;
        const double e = QuickRating3(c.model, c.pitch, L, count, run.P, 0, run.qF, run.minKind == 5 ? 5 : run.tF,
                                      dryKind ? 0 : run.rhF, run.minKind == 5 ? run.qF : run.qE,
                                      run.minKind == 5 ? 25 : run.tE, dryKind ? 0 : run.rhE, 1, dry, ratio, ref);
        switch (run.minKind) {
        case 1:
        case 2:
        case 4: return ratio;
        case 3: return e;
        default: return dry;
        }
    };
    int count = 1;
    double L = 0;
    for (count = 1; count <= 2; ++count) {
        const double lp = LengthForPressureDrop3(c.model, c.pitch, run.P, run.qF / count, run.qE / count, run.tF,
                                                 run.rhF, run.tE, run.rhE, run.maxDp, minimum, 100);
        double lo = std::max(100.0, lp), hi = maxOne;
        if (lo > hi)
            continue;
        if (measureAt(hi, count) < minimum)
            continue;
        if (measureAt(lo, count) >= minimum) {
            L = lo;
        } else {
            for (int i = 0; i < 14 && hi - lo > 5; ++i) {
                const double mid = (lo + hi) / 2;
                if (measureAt(mid, count) >= minimum)
                    hi = mid;
                else
                    lo = mid;
            }
            L = hi;
        }
        L = std::min(10 * std::ceil(L / 10), maxOne);
        break;
    }
    if (L <= 0)
        return 2;
    if (run.minKind == 5 && c.model == 7) {
        const bool special = run.bypassType == 3 || run.bypassType == 4 || run.bypassType == 6 || run.bypassType == 7 ||
                             run.bypassType == 21 || run.bypassType == 22 || run.bypassType == 25;
        if (L <= 900 || (run.bypassType != 0 && L <= 1100) || (special && L <= 2100))
            minimum = 72.955;
    }
    int sideCode = UnitsForLength(firstCode, 3, 3, c.model, c.pitch, run.material, 0, c.rf, run.xs, run.bypassType, L,
                                  c.az);
    ApplySidePanel(c.model, 0, sideCode, 0);
    Series3Case sc = caseOf(run, c, L, count, sideCode);
    PlateResultRecord w{};
    if (const int code = rateOrCode(run, sc, w); code != 1)
        return code;
    if (run.lengthFlag == 2 && length > 0 && w.LunghezzaTotale > length)
        return 3;
    return testPriceStore(run, c, sc, w, minimum, count, index);
}

int EvaluateCandidate(const RunSettings &run, const Candidate &c, int &index)
{
    if (run.lengthFlag != 1)
        return EvaluateSeriesThreeCandidate(run, c, std::fabs(run.lengthLimit), index);
    const bool search2516 =
        run.customerCode == 2516 && run.minKind == 5 && run.bypassType != 0 && !(c.bypassLength > 0);
    if (!search2516)
        return EvaluateLimitedCandidate(run, c, run.lengthLimit, -1, index);
    // Largest bypass length, in 10 mm steps above the computed one, that still passes.
    int code = EvaluateLimitedCandidate(run, c, run.lengthLimit, 0, index);
    if (code != 0)
        return code;
    double bl = run.table->read(index).LunghezzaByPass;
    for (int guard = 0; guard < 500; ++guard) {
        --index;
        const double next = bl + 10;
        code = EvaluateLimitedCandidate(run, c, run.lengthLimit, next, index);
        if (code != 0)
            break;
        bl = next;
    }
    return EvaluateLimitedCandidate(run, c, run.lengthLimit, bl, index);
}

int SearchResultCode(int index, int code, int kind)
{
    if (code > 900 && index < 0)
        return code;
    if (index != -1)
        return index + 1;
    if (code == 1 || code == 2) {
        if (kind == 1)
            return code == 1 ? 901 : 902;
        if (kind == 2)
            return code == 1 ? 903 : 904;
        return code == 1 ? 905 : 906;
    }
    return -1;
}

int PitchOrderUp(int pitch)
{
    static constexpr int k[12] = {0, 11, 10, 9, 8, 4, 5, 1, 2, 3, 6, 7};
    return pitch >= 1 && pitch <= 11 ? k[pitch] : pitch;
}

int PitchOrderDown(int code)
{
    static constexpr int k[12] = {0, 7, 8, 9, 5, 6, 10, 11, 4, 3, 2, 1};
    return code >= 1 && code <= 11 ? k[code] : code;
}

void ClearSearchSlots(short slots[12])
{
    for (int i = 0; i < 12; ++i)
        slots[i] = 0;
}

int SignCode(double x)
{
    return x < 0 ? 2 : x > 0 ? 1 : 0;
}

int LengthUnitCount(int series, int material, int model, int pitch, int bypass, int az, int rf, int xs,
                    int sideCode, double length)
{
    const double max = MaxPackLength(series, material, model, pitch, bypass, az, rf, xs, sideCode);
    if (max <= 0)
        return 1;
    // A count beyond the 16-bit results reads as one more than they hold.
    const double u = std::ceil(length / max);
    return u <= INT16_MAX ? int(u) : INT16_MAX + 1;
}

double DifferentialPressureIncrement(const PlateResultRecord &r, int mode, double dp)
{
    const double p = PlatePitchBySeries(r.CodiceSerie == 12 ? 3 : r.CodiceSerie, r.CodiceModello, r.CodicePasso);
    double v = 0;
    switch (r.CodiceSerie) {
    case 1: v = dp * std::exp(-0.242 * p) * 0.7643 * 0.95 / 1000; break;
    case 2:
    case 3:
    case 12: v = dp * std::exp(-0.149 * p) * 0.2861 * 0.95 / 1000; break;
    case 10: v = dp * 2e-5; break;
    default: return 0;
    }
    return mode == 1 ? v / 3 : v;
}

} // namespace norbato
