/*
 * Evaluates a chosen series 3 configuration and rates single candidates against efficiency limits.
 * EvaluateSeries3 settles the side code, RateSeries3Record resolves lengths, module count and
 * performance into the record, PriceSeries3 prices those lengths, and energy class and standard
 * drops follow. The steps share the calculation context behind ctx(): cut size, model, side panel
 * and pitch are set there in that order and read back as allowances, pack side and plate pitch.
 * The cut size is put back to 0 on each way out of EvaluateSeries3, so a new exit needs the same
 * reset.
 */
#include "Norbato/Series3Evaluation.h"

#include "Norbato/AuxRoutines.h"
#include "Norbato/Bypass.h"
#include "Norbato/CalcContext.h"
#include "Norbato/CandidateRecording.h"
#include "Norbato/Catalogue.h"
#include "Norbato/Correlations.h"
#include "Norbato/LengthLimits.h"
#include "Norbato/ModuleState.h"
#include "Norbato/PackCost.h"
#include "Norbato/ResultTable.h"
#include "Norbato/RunSettings.h"
#include "Norbato/SearchSupport.h"
#include "Norbato/Series1011Evaluation.h"
#include "Norbato/ThermalModel.h"
#include "Norbato/UnitPrice.h"
#include "Norbato/Weights.h"

#include <algorithm>
#include <cmath>

namespace norbato {

// Returns 1 on success, 0 if the pitch cannot be prepared, 913 without a positive plate pitch and
// 915 if the finned length is over the limit. It may raise c.sideCode, which the caller then uses
// for the price.
int RateSeries3Record(const RunSettings &run, Series3Case &c, PlateResultRecord &rec)
{
    CalcContext &x = ctx();
    rec.TempStartFrost = -99.9;
    ImpostaGrigliaCalcolo(c.gridCode);
    // The plate pitch and hydraulic diameter read through x below belong to this model and pitch,
    // so this has to come first.
    if (PreparePitch(c.model, c.pitch, 0) == 0)
        return 0;
    double bypassFlow = run.bypassSide != 0 ? c.qE : c.qF;
    const double bypassT = run.bypassSide != 0 ? c.tE : c.tF;
    // A cut pack handles half the air, here as in the face velocities below.
    if (x.CutPack)
        bypassFlow /= 2;
    if (x.PlatePitch <= 0)
        return 913;
    const int count = std::max(c.count, 1);
    double finned = 0, external = 0, bl = c.givenBypass;
    const int t = c.bypassType;
    if (c.lengthKind == 0) {
        finned = c.chosenLength;
        // A bypass length given by the client wins; 0 or less asks for a computed one, at the flow
        // of one exchanger.
        if (t != 0 && bl <= 0)
            bl = BypassLengthForBalance3Fixed(run.P, bypassT, c.model, c.pitch, finned, t, bypassFlow / count,
                                              x.HydraulicDiameter);
        if (t == 0)
            bl = 0;
        external = ExternalLength(0, finned, t, bl, x.EndAllowance, x.EndAllowance4);
    } else {
        external = c.chosenLength;
        if (t == 0) {
            bl = 0;
            finned = ExternalLength(1, external, 0, 0, x.EndAllowance, x.EndAllowance4);
        } else if (bl <= 0) {
            // With only the external length known, finned part and bypass depend on each other, so
            // one call settles both.
            bl = BypassLengthForBalance3(run.P, bypassT, external, c.model, c.pitch, t, bypassFlow / count,
                                         x.HydraulicDiameter, finned);
        } else {
            finned = ExternalLength(1, external, t, bl, x.EndAllowance, x.EndAllowance4);
        }
    }
    if (c.checkLength && finned > MaxPackLength(3, 1, c.model, c.pitch, t, c.az, c.rf, c.xs, c.sideCode))
        return 915;
    int modules = 1;
    // Model 6 is checked for modules only at pitches 4, 5, 8, 9 and 11, or at 3 and 6 without a
    // bypass; pitch 3 with a bypass thus stays one module. The other models are checked at every
    // pitch.
    const bool byRule = (c.model != 6) || c.pitch == 4 || c.pitch == 5 || c.pitch == 8 || c.pitch == 9 ||
                        c.pitch == 11 || ((c.pitch == 3 || c.pitch == 6) && t == 0);
    if (byRule) {
        // Copies, so that nothing the count does to its arguments reaches the lengths that are
        // rated and stored.
        double ext = external, fin = finned;
        modules = ContaModuli(3, c.model, c.pitch, t, ext, c.az, c.rf, c.xs, x.EndAllowance, fin, 3, c.sideCode, 0, 0,
                              run.sc, run.tv);
        // Side code 2 that would need several modules is tried again as 3. If one module then
        // does, the code is switched and the finned part grows by both end allowances, say 2 * 10
        // = 20 mm, within the same external length. This must precede the rating, which uses the
        // new finned length.
        if (modules > 1 && c.sideCode == 2) {
            double ext3 = external, fin3 = finned;
            if (ContaModuli(3, c.model, c.pitch, t, ext3, c.az, c.rf, c.xs, x.EndAllowance, fin3, 3, 3, 0, 0, run.sc,
                            run.tv) == 1) {
                modules = 1;
                c.sideCode = 3;
                rec.TipoFiancoChanged = 1;
                finned += 2 * x.EndAllowance;
            }
        }
    }
    const FrostCase at{.P = run.P, .series = 3, .model = c.model, .pitch = c.pitch, .geometry = x.PackSide,
                       .length = finned, .units = count, .qFresh = c.qF, .tFresh = c.tF, .rhFresh = c.rhF,
                       .qExhaust = c.qE, .tExhaust = c.tE, .rhExhaust = c.rhE, .groupValue = run.groupValue};
    // Only arrangement 3 takes the grid of the chain; the others are rated as a performance point.
    const Performance p = RateGridRecord(at, c.arrangement == 3, 3, count, x.AreaMode, x.SafetyMultiplier,
                                         rec.TempStartFrost);
    rec.DP_ByPass = t != 0 ? BypassPressureDrop3(bypassFlow / count, bl, c.model, t) : 0;
    rec.OpzioneFiancoSelected = std::int16_t(c.sideCode);
    rec.NumeroModuli = std::int16_t(modules);
    rec.Variante = std::int16_t(c.variant);
    rec.CodiceModello = std::int16_t(c.model);
    rec.CodicePasso = std::int16_t(c.pitch);
    // The record shows series 2, or 12 with a cut size, although the calculation runs as series 3.
    rec.CodiceSerie = std::int16_t(x.CutSize > 0 ? 12 : 2);
    rec.LunghezzaAlettata = finned;
    rec.LunghezzaByPass = bl;
    rec.LunghezzaTotale = external;
    rec.NumeroRecuperatori = std::int16_t(count);
    StorePerformance(p, c.tE > c.tF, rec);
    rec.OpzRFselected = std::int16_t(c.rf);
    rec.OpzAZselected = std::int16_t(c.az);
    rec.TaglioDimensionamento = x.CutSize;
    rec.CutPackMark = std::int16_t(x.CutPack);
    double qF = c.qF / 3600, qE = c.qE / 3600;
    if (x.CutPack) {
        qF /= 2;
        qE /= 2;
    }
    // Arrangement 0 stands side by side, as 1 does.
    PerExchangerFlows(c.arrangement == 0 ? 1 : c.arrangement, count, qF, qE);
    const double face = x.FreeSide / 1000 * finned / 1000;
    // The cut narrows the opening and speeds up the air: 200 mm off a 1000 mm side gives 1000 /
    // 800 = 1.25 times the velocity. A cut as large as the side would divide by zero, so the
    // factor then stays 1.
    const double open = x.PackSide > x.CutSize ? x.PackSide / (x.PackSide - x.CutSize) : 1;
    rec.VelocitaFrontaleRinnovo = face > 0 ? qF / face * open : 0;
    rec.VelocitaFrontaleEspulsa = face > 0 ? qE / face * open : 0;
    return 1;
}

// Rates one candidate without filling in a record. If the pitch cannot be prepared it returns 0
// and the three outputs keep the caller's values, so the caller should set them first.
double QuickRating3(int model, int pitch, double length, int count, double P, int thickPlates, double q1, double t1,
                    double rh1, double q2, double t2, double rh2, double surfaceFactor, double &dryEfficiency,
                    double &ratio, double &refFlow)
{
    if (PreparePitch(model, pitch, thickPlates) == 0 || ctx().PlatePitch <= 0)
        return 0;
    PerformancePoint pp;
    const double e = RatePerformancePoint(P, 3, model, ctx().PackSide, pitch, count, length, q1, t1, rh1, q2, t2, rh2,
                                          0, ctx().AreaMode, surfaceFactor, false, pp);
    dryEfficiency = pp.dryEfficiency;
    ratio = pp.ratio;
    refFlow = pp.refFlow;
    return e;
}

// Passes a candidate that meets the limit chosen by `kind` at the given conditions and then the
// Eurovent limit at a fixed point. Returns 1 or 0, but an unlisted kind skips both tests and comes
// back as itself: 6 gives 6.
int MeetsEfficiencyLimits3(int model, int pitch, double length, int count, double P, double q1, double t1,
                           double rh1, double q2, double t2, double rh2, int kind, double limit,
                           double euroventLimit)
{
    double dry = 0, ratio = 0, ref = 0;
    const double e = QuickRating3(model, pitch, length, count, P, 0, q1, t1, rh1, q2, t2, rh2, 1, dry, ratio, ref);
    bool pass = false;
    switch (kind) {
    case 1: pass = limit <= ratio; break;
    case 2: pass = limit <= ref; break;
    case 3: pass = limit <= e; break;
    case 4:
    case 5: pass = limit <= dry; break;
    default: return kind;
    }
    if (!pass)
        return 0;
    // The second test puts the first flow on both sides, 5 C against 25 C, and looks at the dry
    // efficiency alone. It overwrites dry, ratio and ref, so the first test has to be decided by
    // now.
    QuickRating3(model, pitch, length, count, P, 0, q1, 5, 50, q1, 25, 5, 1, dry, ratio, ref);
    return euroventLimit <= dry ? 1 : 0;
}

// Adds up the pack segments, the bypass sections on marked segments and the dampers, then rounds
// the sum once.
Series3Price PriceSeries3(const RunSettings &run, int model, int pitch, double finned, double external,
                          double bypassLength, int bypassType, int units, int modules, int sideCode, double discount,
                          int damperCountWithoutBypass)
{
    Series3Price out;
    const CalcContext &c = ctx();
    int flag = 0, sections = 0, dampers = damperCountWithoutBypass;
    if (bypassType != 0)
        dampers = BypassCounts(units, 0, bypassType, run.bypassSide, flag, sections);
    out.sections = sections;
    const SegmentBlock seg = SegmentingRule(external, finned, c.EndAllowance, bypassType, modules);
    const bool groupCode = bypassType == 3 || bypassType == 4 || bypassType == 6 || bypassType == 22 || bypassType == 25;
    PriceOptions o;
    o.sc = run.sc;
    o.tv = run.tv;
    o.rf = run.rf;
    o.xs = run.xs;
    o.az = run.az;
    double segments = 0;
    for (int i = 0; i < seg.count; ++i) {
        double lf = seg.seg[i].finned;
        // Type 12 makes two packs of a segment: 1000 mm is priced as 500 mm and that price is
        // doubled below.
        if (bypassType == 12)
            lf /= 2;
        double price = 0;
        if (model == 6) {
            price = UnitPrice(1, run.material, 2, 6, pitch, run.teRange, 0, lf, o, run.group) * SeriesPriceFactor(1, 2, 0) *
                    discount;
            // Units are multiplied in here, whereas ComponentPrice on the other branch is handed
            // their number.
            if (units > 1)
                price *= units;
        } else {
            double le = seg.seg[i].external;
            // For these types the external length is rebuilt from the finned part and its two end
            // allowances, and the segment's own value is dropped.
            if (bypassType == 11 || bypassType == 12)
                le = lf + 2 * c.EndAllowance;
            price = ComponentPrice(1, run.material, run.teRange, model, pitch, lf, le, 0, 0, sideCode, units, 1,
                                   discount, run.group);
        }
        if (bypassType == 12)
            price *= 2;
        segments += price;
        if (seg.seg[i].mark != 0) {
            double part = 0;
            if (model == 6) {
                part = BypassCost(groupCode ? 4 : 1, 2, 6, c.PackSide, lf, bypassLength, 1, discount, flag, run.group,
                                  run.painted, 0) *
                       SeriesTwoGroupFactor(run.group);
            } else {
                // Below model 7 a bypass section counts once; from 7 up, types 3, 4, 6, 22 and 25
                // count four times.
                const double factor = model < 7 ? 1 : (groupCode ? 4 : 1);
                part = SeriesListFactor(1, BypassSectionCost(3, model, lf, bypassLength, bypassType, 0, run.group, 1) *
                                               factor) *
                       discount;
            }
            segments += part * sections;
        }
    }
    double damper = 0, second = 0;
    // Dampers are priced over the whole finned length, not per segment; types 1 and 4 have none.
    if (bypassType != 0 && bypassType != 1 && bypassType != 4) {
        if (model == 6)
            damper = BypassDamperPrice(run.group, 2, 6, bypassLength, finned, c.PackSide, bypassType, run.painted) /
                     (run.ftrsp * run.fcambio);
        else
            damper = SeriesListFactor(1, BypassSectionCost(3, model, finned, bypassLength, bypassType, 0, run.group, 2)) *
                     discount;
        damper *= dampers;
        // Types 20 to 22 add a second damper priced at length 0, types 23 to 25 repeat the first.
        // `damper` already includes the count, so two dampers at 100 make 200, and `second`
        // another 200.
        if (bypassType >= 20 && bypassType <= 22)
            second = SeriesListFactor(1, BypassSectionCost(3, model, 0, bypassLength, bypassType, 0, run.group, 2)) *
                     discount * dampers;
        else if (bypassType >= 23 && bypassType <= 25)
            second = damper;
    }
    // The modular correction covers packs and bypass sections; the dampers are added after it.
    if (run.sc > 1)
        segments = ModularPriceCorrection(3, model, run.sc, seg.count, segments, units);
    out.total = RoundToUnit(segments + damper + second);
    return out;
}

int EvaluateSeries3(const RunSettings &run, int model, int pitch, int lengthKind, double chosenLength,
                    double discount, int arrangement, PlateResultRecord &rec)
{
    SetCutSize(run.taglio);
    PrepareModel(model);
    // Without a client choice code 3 applies, and the length checks below, which can only raise
    // the code, are skipped.
    int sideCode = run.sideClient > 0 ? run.sideClient : 3;
    ApplySidePanel(model, model < 7 ? run.rf : 0, sideCode, 0);
    rec.TipoFiancoChanged = 0;
    CalcContext &x = ctx();
    if (lengthKind == 0 && sideCode < 3) {
        PreparePitch(model, pitch, 0);
        // The check needs an external length, so pitch and bypass are worked out here ahead of the
        // rating, which works them out again with the final side code.
        double bl = run.givenBypass;
        if (run.bypassType != 0 && bl <= 0)
            bl = BypassLengthForBalance3Fixed(run.P, run.bypassSide ? run.tE : run.tF, model, pitch, chosenLength,
                                              run.bypassType, run.bypassSideFlow() / std::max(run.nSeries, 1),
                                              x.HydraulicDiameter);
        const double ext = ExternalLength(0, chosenLength, run.bypassType, bl, x.EndAllowance, x.EndAllowance4);
        const int u = UnitsForLength(1, 3, 3, model, pitch, run.material, 0, run.rf, run.xs, run.bypassType, ext, run.az);
        // A client's code 1 with u = 2 becomes 2 and is flagged as changed. The panel is applied
        // again so that the context matches the new code.
        if (u > sideCode) {
            rec.TipoFiancoChanged = 1;
            sideCode = u;
            ApplySidePanel(model, model < 7 ? run.rf : 0, sideCode, 0);
        }
    } else if (lengthKind == 1 && sideCode < 3) {
        // The external length is the client's own here and can be tested directly.
        const int u = UnitsForLength(1, 3, 3, model, pitch, run.material, 0, run.rf, run.xs, run.bypassType,
                                     chosenLength, run.az);
        if (u > sideCode) {
            rec.TipoFiancoChanged = 1;
            sideCode = u;
            ApplySidePanel(model, model < 7 ? run.rf : 0, sideCode, 0);
        }
    }
    Series3Case c;
    c.variant = arrangement;
    c.model = model;
    c.pitch = pitch;
    c.lengthKind = lengthKind;
    c.chosenLength = chosenLength;
    c.count = std::max(run.nSeries, 1);
    c.arrangement = arrangement;
    c.bypassType = run.bypassType;
    c.givenBypass = run.givenBypass;
    c.rf = run.rf;
    c.xs = run.xs;
    c.az = run.az;
    c.sideCode = sideCode;
    c.qF = run.qF;
    c.tF = run.tF;
    c.rhF = run.rhF;
    c.qE = run.qE;
    c.tE = run.tE;
    c.rhE = run.rhE;
    const int code = RateSeries3Record(run, c, rec);
    // A refusal must clear the cut size too, or the next calculation could inherit it.
    if (code != 1) {
        SetCutSize(0);
        return code;
    }
    // Lengths, module count and side code are taken after the rating, which may have changed them.
    const Series3Price price = PriceSeries3(run, model, pitch, rec.LunghezzaAlettata, rec.LunghezzaTotale,
                                            rec.LunghezzaByPass, run.bypassType, c.count, rec.NumeroModuli, c.sideCode,
                                            discount, 0);
    // A cut pack goes in with a fixed side for its model, 1205 unless it is 16, 18 or 19, and with
    // half of each flow.
    const double geometry = x.CutPack ? (model == 16 ? 805 : model == 18 ? 905 : model == 19 ? 1005 : 1205) : x.PackSide;
    const double qF = x.CutPack ? run.qF / 2 : run.qF, qE = x.CutPack ? run.qE / 2 : run.qE;
    const EnergyClass e = EnergyClassBlock(3, model, geometry, pitch, rec.LunghezzaAlettata, run.P, qF, qE, run.tF,
                                           run.tE, run.rhF, run.rhE, arrangement, c.count, run.groupValue);
    StoreEnergyClass(e, rec);
    double exhaust = 0;
    rec.DPr_std = StandardPressureDrops(run.groupValue, 3, model, pitch, x.PackSide, rec.LunghezzaAlettata, run.qF,
                                        run.qE, arrangement, c.count, exhaust);
    rec.DPe_std = exhaust;
    rec.PrezzoUnitario = price.total;
    rec.ScontoEffettivo = discount;
    rec.P_mm = x.PlatePitch;
    // This comes last because the energy class, the standard drops and P_mm still read the context
    // with the cut applied.
    SetCutSize(0);
    return 1;
}

} // namespace norbato
