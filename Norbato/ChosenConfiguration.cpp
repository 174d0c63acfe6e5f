#include "Norbato/ChosenConfiguration.h"

#include "Norbato/AuxRoutines.h"
#include "Norbato/CandidateRecording.h"
#include "Norbato/ModuleState.h"
#include "Norbato/PackLengths.h"
#include "Norbato/ResultTable.h"
#include "Norbato/RunSettings.h"
#include "Norbato/SearchEvaluators.h"
#include "Norbato/SearchSupport.h"
#include "Norbato/Series1011Evaluation.h"
#include "Norbato/WetGrid.h"

#include <algorithm>
#include <cmath>

namespace norbato {

int ValutaConfigurazioneScelta(const RunSettings &run, const ChosenInput &in, PlateResultRecord &rec)
{
    const int n = std::max(in.n, 1);
    const int gv = run.groupValue;
    const double bypassFlow = run.bypassSideFlow() / n;
    if (in.finned <= 0)
        return 0;
    double bl = 0;
    double ext = ExternalFromFinned(in.series, in.az, run.pv, in.model, in.finned, in.bypassType, in.bypassLength,
                                    bypassFlow, in.pitchMm, gv, bl, in.rfSelected, run.af);
    const double a = QuotaTelaio(in.series, in.model, in.rfSelected, in.az, run.pv, run.af);
    double finned = in.finned;
    int modules = 1, sideOption = in.sideOption, changed = rec.TipoFiancoChanged;
    const int p = in.pitch;
    if (run.rf || in.rfSelected) {
        modules = 1;
    } else if (run.twoModules) {
        modules = ContaModuli(in.series, in.model, p, in.bypassType, ext, in.az, run.rf, run.xs, a, finned,
                              in.moduleMode, sideOption, 0, 1, run.sc, run.tv);
    } else if (p == 4 || p == 5 || (p >= 8 && p <= 12)) {
        double e1 = ext, f1 = finned;
        modules = ContaModuli(in.series, in.model, p, in.bypassType, e1, in.az, run.rf, run.xs, a, f1, in.moduleMode,
                              sideOption, 0, 0, run.sc, run.tv);
        if (modules == 2 && !run.forcedSide && (sideOption == 1 || sideOption == 2)) {
            double e3 = ext, f3 = finned;
            double a3 = a;
            if (sideOption == 1) {
                a3 = QuotaTelaio(in.series, in.model, 0, 0, run.pv, run.af);
                f3 = finned - 2 * (a3 - a);
            }
            if (ContaModuli(in.series, in.model, p, in.bypassType, e3, in.az, run.rf, run.xs, a3, f3, in.moduleMode, 3,
                            0, 0, run.sc, run.tv) == 1) {
                modules = 1;
                sideOption = 3;
                finned = f3;
                changed = 1;
            } else {
                ext = e1;
                finned = f1;
            }
        } else {
            ext = e1;
            finned = f1;
        }
    } else if (in.bypassType == 3 || in.bypassType == 4 || in.bypassType == 6 || run.sc == 3 || run.sc == 6 ||
               run.tv > 1) {
        modules = ContaModuli(in.series, in.model, p, in.bypassType, ext, in.az, run.rf, run.xs, a, finned,
                              in.moduleMode, sideOption, 0, 0, run.sc, run.tv);
    }
    Candidate c;
    c.series = in.series;
    c.model = in.model;
    c.pitch = in.pitch;
    c.geometry = in.geometry;
    c.pitchMm = in.pitchMm;
    c.rf = run.rf;
    Performance perf;
    double frostStart = -99.9;
    const FrostCase fc = FrostCaseOf(run, in.series, in.model, in.pitch, in.geometry, finned, n);
    if (in.arrangement < 3) {
        perf = RateCandidate(run, c, n, finned, run.qF, run.tF, run.rhF, run.qE, run.tE, run.rhE, true);
        if (perf.frost > 0)
            frostStart = TemperaturaInizioBrina(fc);
    } else {
        if (in.series == 1 || in.series == 5) {
            perf = StagedRating(in.arrangement, run.P, in.series, in.model, in.geometry, in.pitch, in.pitchMm, n,
                                finned, run.qF, run.tF, run.rhF, run.qE, run.tE, run.rhE, gv);
        } else {
            const ChainResult r = RateChain(in.arrangement, run.P, in.series, in.model, in.pitch, in.geometry, n,
                                            finned, run.qF, run.tF, run.rhF, run.qE, run.tE, run.rhE, gv, gv);
            perf.efficiency = r.efficiency;
            perf.ratio = r.ratio;
            perf.tFreshOut = r.t1;
            perf.rhFreshOut = r.rh1;
            perf.tExhaustOut = r.t2;
            perf.rhExhaustOut = r.rh2;
            perf.dpFresh = r.dp1;
            perf.dpExhaust = r.dp2;
            perf.power = r.heatKw;
            perf.sensible = r.sensibleKw;
            perf.dryEfficiency = r.dryEfficiency;
            perf.dryRatio = r.dryRatio;
            perf.dx = r.condensate;
            perf.frost = r.condensate > 0 ? r.frost : 0;
        }
        if (perf.frost > 0)
            frostStart = LimiteBrina(fc, in.arrangement, n);
    }
    RecordInput ri;
    ri.series = in.series;
    ri.model = in.model;
    ri.pitch = in.pitch;
    ri.geometry = in.geometry;
    ri.pitchMm = in.pitchMm;
    ri.n = n;
    ri.finned = finned;
    ri.bypassLength = bl;
    ri.extPerExchanger = ext;
    ri.modules = modules;
    ri.allowance = a;
    ri.bypassType = in.bypassType;
    ri.rfUsed = run.rf;
    ri.azUsed = in.az;
    ri.rfRecorded = in.rfSelected;
    ri.discount = in.discount;
    ri.priceFactor = in.priceFactor;
    ri.perf = perf;
    ri.sideOption = sideOption;
    ri.changedKind = changed;
    ri.arrangement = in.arrangement;
    ri.frostStart = frostStart;
    const double price = PriceCandidate(run, ri);
    FillRecord(run, ri, price, rec);
    const EnergyClass e = EnergyClassBlock(in.series, in.model, in.geometry, in.pitch, finned, run.P, run.qF, run.qE,
                                           run.tF, run.tE, run.rhF, run.rhE, in.arrangement, n, gv);
    StoreEnergyClass(e, rec);
    double exhaust = 0;
    rec.DPr_std = StandardPressureDrops(gv, in.series, in.model, in.pitch, in.geometry, finned, run.qF, run.qE,
                                        in.arrangement, n, exhaust);
    rec.DPe_std = exhaust;
    rec.P_mm = in.pitchMm;
    if (in.arrangement > 4) {
        // Other arrangements take the balanced flow of the COP rating (the fresh flow).
        rec.VelocitaFrontaleRinnovo = FaceVelocityOfSeries(in.series, in.pitch, in.model, run.qF / 3600, finned);
        rec.VelocitaFrontaleEspulsa = rec.VelocitaFrontaleRinnovo;
    }
    return 1;
}

} // namespace norbato
