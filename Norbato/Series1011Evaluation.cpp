/*
 * Rates one chosen series 10 or 11 configuration, prices it and writes both into a result record;
 * the energy-class and standard-drop functions serve the series 3 evaluation too. Control runs
 * through EvaluateSeries1011: it settles the finned and external lengths, has RateSeries1011Record
 * fill in the thermal results, and goes on to price, energy class and standard drops only if that
 * returned 1. Plate size and pitch are read from the module-wide geo1011, so PrepareGeometry1011
 * has to run for the right series and model beforehand.
 */
#include "Norbato/Series1011Evaluation.h"

#include "Norbato/AuxRoutines.h"
#include "Norbato/Bypass.h"
#include "Norbato/CalcContext.h"
#include "Norbato/CandidateRecording.h"
#include "Norbato/Catalogue.h"
#include "Norbato/Correlations.h"
#include "Norbato/FilmCoefficients.h"
#include "Norbato/FiveByFive.h"
#include "Norbato/ModuleState.h"
#include "Norbato/PackLengths.h"
#include "Norbato/PriceComponents.h"
#include "Norbato/RatingCore.h"
#include "Norbato/ResultTable.h"
#include "Norbato/RunSettings.h"
#include "Norbato/SearchSupport.h"
#include "Norbato/ThermalFormulas.h"
#include "Norbato/ThermalModel.h"
#include "Norbato/UnitPrice.h"
#include "Norbato/Weights.h"
#include "Norbato/WetGrid.h"

#include <algorithm>
#include <cmath>

namespace norbato {

namespace {

// Gives the drop of one air side between its inlet and outlet state. Series 3 and 12 take the
// plate side from ctx().PackSide and ignore `side`, so the context must already hold the same
// model.
double dropOfSide(int series, int model, int pitch, double side, double length, double P, double tin, double rhin,
                  double tout, double rhout, double q, int groupValue)
{
    if (series == 3 || series == 12)
        return PressureDrop3(model, pitch, P, tin, rhin, tout, rhout, q, length, ctx().PackSide, 0);
    if (series == 10 || series == 11)
        return PressureDrop1011(series, model, pitch, P, tin, rhin, tout, rhout, q, side, length);
    // This correlation takes a single temperature, so it gets the mean of inlet and outlet, and
    // humidity plays no part.
    const double pp = PlatePitchBySeries(series, model, pitch);
    return SeriesPressureDrop(series, model, side, pp, q, length, P, (tin + tout) / 2, groupValue) * 9.80638;
}

} // namespace

// Rates the pack at a fixed standard point (5 C and 80 % against 25 C and 60 %, the fresh flow on
// both sides) and derives power, fan power and class from it. The design temperatures serve only
// dryDesign, dryBalancedExhaust and wetBalanced.
EnergyClass EnergyClassBlock(int series, int model, double side, int pitch, double length, double P, double qF,
                             double qE, double tF, double tE, double rhF, double rhE, int arrangement, int n,
                             int groupValue)
{
    EnergyClass e;
    if (series == 12)
        series = 3;
    // Equal inlets would make the span t2 - t1 zero, and the wet efficiency is divided by it.
    if (tF == tE)
        tE += 0.01;
    n = std::max(n, 1);
    // Only arrangement 1 splits here: 9000 m3/h over n = 3 is rated as 3000 m3/h each, and the
    // power is multiplied back by n further down.
    if (arrangement == 1) {
        qF /= n;
        qE /= n;
    }
    double Es = 0, Ed = 0, Eb = 0, wet = 0;
    const bool gridSeries = series == 2 || series == 3 || series == 10 || series == 11;
    double outF = 0, outE = 0;
    if (gridSeries) {
        double r = 0;
        // All three dry ratings are balanced: the first two put the fresh flow on both sides, the
        // third the exhaust flow.
        Es = DryTemperatureEfficiency(series, model, side, pitch, length, 1, P, qF, 5, 80, qF, 25, 60, r);
        Ed = DryTemperatureEfficiency(series, model, side, pitch, length, 1, P, qF, tF, rhF, qF, tE, rhE, r);
        Eb = DryTemperatureEfficiency(series, model, side, pitch, length, 1, P, qE, tF, rhF, qE, tE, rhE, r);
        SweepResult sw;
        // The sweep is handed the colder stream first, whichever side it is, so sw.t1 is the
        // outlet of the stream being warmed. Warming from -5 C to 15 C against 20 C gives 20 / 25,
        // or 80 %.
        const bool freshCold = tF < tE;
        if (freshCold)
            SweepCellGrid(0, P, series, model, side, pitch, length, qF, tF, rhF, qF, tE, rhE, 1, sw);
        else
            SweepCellGrid(0, P, series, model, side, pitch, length, qF, tE, rhE, qF, tF, rhF, 1, sw);
        const double t1 = freshCold ? tF : tE, t2 = freshCold ? tE : tF;
        wet = (sw.t1 - t1) / (t2 - t1) * 100;
        // Outlets follow from the efficiency over the 20 K standard span: 75 % gives 20 C fresh
        // and 10 C exhaust.
        outF = 5 + Es / 100 * 20;
        outE = 25 - Es / 100 * 20;
    } else {
        const double geometry = CatalogueValue(series, model, 0, 0);
        const DryPackResult s = PackDryRating(P, series, model, pitch, 1, 5, 80, 25, 60, qF, qF, 0, 0, geometry,
                                              length, groupValue);
        Es = s.efficiency;
        outF = s.t1o;
        outE = s.t2o;
        const int o = tE > tF ? 1 : -1;
        Ed = PackDryRating(P, series, model, pitch, o, tF, rhF, tE, rhE, qF, qF, 0, 0, geometry, length, groupValue)
                 .efficiency;
        Eb = PackDryRating(P, series, model, pitch, o, tF, rhF, tE, rhE, qE, qE, 0, 0, geometry, length, groupValue)
                 .efficiency;
        const int plates = PlateCountBySeries(length, series, model, pitch);
        wet = NucleoCalcoloUmido(P, series, model, pitch, qF, tF, rhF, qF, tE, rhE, geometry, length, plates,
                                 groupValue, tF < tE ? 1 : -1)
                  .efficiency;
    }
    double ts = Es * 20 / 100 + 5;
    // Heat taken up by the fresh air: 3600 m3/h at 75 % is 1 m3/s warmed by 15 K, so 1.2 * 15 *
    // 1004 = 18072 W.
    e.power = qF / 3600 * 1.2 * (ts - 5) * 1004;
    e.drop = dropOfSide(series, model, pitch, side, length, P, 5, 80, outF, 80, qF, groupValue) +
             dropOfSide(series, model, pitch, side, length, P, 25, 60, outE, 60, qF, groupValue);
    if (arrangement == 1) {
        e.power *= n;
    } else if (arrangement == 2) {
        // The two-stage formula works on fractions, hence the 100 either way. The heat is
        // recomputed from the combined efficiency, and the air meets two drops.
        Es = EfficienzaDueStadi(Es / 100, 1) * 100;
        Ed = EfficienzaDueStadi(Ed / 100, 1) * 100;
        e.drop *= 2;
        ts = Es * 20 / 100 + 5;
        e.power = qF / 3600 * 1.2 * (ts - 5) * 1004;
    }
    // 3600 m3/h against a summed drop of 300 Pa gives 1 * 300 / 0.6 = 500 W.
    e.fanPower = qF / 3600 * e.drop / 0.6;
    if (ctx().CutPack && model > 14) {
        e.power *= 2;
        e.fanPower *= 2;
    }
    e.cop = e.fanPower > 0 ? e.power / e.fanPower : 0;
    // The yardstick is the heat of a full 20 K rise, 24096 W at 3600 m3/h. With 18072 W recovered
    // and 500 W for the fans the net is 0.729, rounded up to 0.73, which is class 2.
    const double ref = qF / 3600 * 1.2 * 20 * 1004;
    const double net = ref > 0 ? RoundUpHundredth((e.power - e.fanPower) / ref) : 0;
    // Each limit belongs to the better class, so exactly 0.70 is class 2. A zero flow leaves net
    // at 0 and ends in class 5.
    e.cls = net >= 0.74 ? 1 : net >= 0.70 ? 2 : net >= 0.65 ? 3 : net >= 0.60 ? 4 : 5;
    e.netEfficiency = net * 100;
    e.dryStandard = Es;
    e.dryDesign = Ed;
    e.dryBalancedExhaust = Eb;
    e.wetBalanced = wet;
    return e;
}

void StoreEnergyClass(const EnergyClass &e, PlateResultRecord &r)
{
    // The record keeps powers in kW, while the block works in W.
    r.CalcCOP_Pot = e.power / 1000;
    r.CalcCOP_Potv = e.fanPower / 1000;
    r.CalcCOP_DPa = e.drop;
    r.CalcCOP_Eff = e.netEfficiency;
    r.CalcCOP_DryEta = e.dryStandard;
    r.CalcCOP = e.cop;
    r.CalcCOP_H = std::int16_t(e.cls);
    r.Calc_DryEta_bal_designT = e.dryDesign;
    r.EtaDryQaeBal = e.dryBalancedExhaust;
    r.EtaWetQarBalDesignT = e.wetBalanced;
}

// The run's temperatures and pressure play no part, so records from different operating conditions
// can be compared. The flows are copies, so splitting them per exchanger does not reach the
// caller.
double StandardPressureDrops(int groupValue, int series, int model, int pitch, double side, double length, double qF,
                             double qE, int arrangement, int n, double &exhaust)
{
    PerExchangerFlows(arrangement, std::max(n, 1), qF, qE);
    double f = 0, x = 0;
    if (series == 3 || series == 12) {
        f = PressureDrop3(model, pitch, 1, 20, 50, 20, 50, qF, length, ctx().PackSide, 0);
        x = PressureDrop3(model, pitch, 1, 20, 50, 20, 50, qE, length, ctx().PackSide, 0);
    } else if (series == 10 || series == 11) {
        // Loads this model's plate size into the shared geometry; `side` is not used on this
        // branch.
        PrepareGeometry1011(series, model);
        const double plate = module().geo1011.PlateSize;
        f = PressureDrop1011(series, model, pitch, 1, 20, 50, 20, 50, qF, plate, length);
        x = PressureDrop1011(series, model, pitch, 1, 20, 50, 20, 50, qE, plate, length);
    } else {
        const double pp = PlatePitchBySeries(series, model, pitch);
        f = SeriesPressureDrop(series, model, side, pp, qF, length, 1, 20, groupValue) * 9.80638;
        x = SeriesPressureDrop(series, model, side, pp, qE, length, 1, 20, groupValue) * 9.80638;
    }
    if (arrangement == 2 || arrangement == 4) {
        f *= 2;
        x *= 2;
    } else if (arrangement == 3) {
        exhaust = x;
        return 2 * f;
    }
    exhaust = x;
    return f;
}

// Prices one pack as a rate per metre of length plus a fixed amount, both looked up by model. The
// tables cover models 3 to 6; another model prices at 0.
double PackPrice1011(int /*mode*/, int series, int model, double length, int material, int tv)
{
    static constexpr double k[4] = {226, 292, 334, 397};
    static constexpr double F[4] = {24, 32, 38, 45};
    static constexpr double fin[4] = {2.5, 2.849, 3.45, 3.385};
    static constexpr double a1[4] = {1.4, 1.39, 1.27, 1.25};
    static constexpr double a2[4] = {-0.00024, -0.00018, 0, 0};
    if (model < 3 || model > 6)
        return 0;
    const int i = model - 3;
    // A material surcharge scales the rate per metre only, not the fixed amount.
    double kk = k[i];
    if (material == 2)
        kk *= MaterialSurcharge2();
    else if (material == 3)
        kk *= MaterialSurcharge3();
    double p = kk * length / 1000 + F[i];
    // The extras build on one another. Model 3 at 1000 mm without surcharge starts at 226 + 24 =
    // 250; tv 1 makes it 257.2, tv 2 264.916 and tv 3 272.116.
    switch (tv) {
    case 1: p += 0.3 * F[i]; break;
    case 2: p = (p + 0.3 * F[i]) * 1.03; break;
    case 3: p = (p + 0.3 * F[i]) * 1.03 + 0.3 * F[i]; break;
    default: break;
    }
    // Series 11 bends the series 10 figure by a curve per model: 250 for model 3 becomes (-0.00024
    // * 250 + 1.4) * 250 = 335.
    if (series == 11)
        p = (a2[i] * p + a1[i]) * p;
    const double g = GroupRowRatio(1, series);
    return SeriesListFactor(1, PrezzoInValuta(1, g * p * 1000 * fin[i]));
}

// The efficiency relates to the smaller flow, while `ratio` is the plain temperature rise of the
// colder stream: with 2000 m3/h warmed from 0 to 8 C by 1000 m3/h at 20 C, ratio is 40 % and the
// efficiency 80 %.
double QuickEfficiency10(double P, int model, int pitch, double length, double qF, double tF, double rhF, double qE,
                         double tE, double rhE, double &ratio)
{
    PrepareGeometry1011(10, model);
    const double side = module().geo1011.PlateSize;
    const bool freshCold = tF < tE;
    const double q1 = freshCold ? qF : qE, t1 = freshCold ? tF : tE, r1 = freshCold ? rhF : rhE;
    const double q2 = freshCold ? qE : qF, t2 = freshCold ? tE : tF, r2 = freshCold ? rhE : rhF;
    SweepResult sw;
    SweepCellGrid(0, P, 10, model, side, pitch, length, q1, t1, r1, q2, t2, r2, 1, sw);
    const double c1 = 0.288 * q1, cmin = 0.288 * std::min(q1, q2);
    double E = (t2 != t1) ? (sw.t1 - t1) * c1 / ((t2 - t1) * cmin) : 0;
    ratio = (t2 != t1) ? (sw.t1 - t1) / (t2 - t1) * 100 : 0;
    // Near complete recovery the sweep gives way to the limiting outlet state, and ratio is
    // recomputed to match. Equal inlets leave E at 0, so this division by t2 - t1 is not reached.
    if (E > 0.965) {
        const OutletStates o = StatoLimite(sw.condensate > 0, P, q1, t1, r1, q2, t2, r2);
        E = o.efficiency / 100;
        ratio = (o.t1 - t1) / (t2 - t1) * 100;
    }
    return E * 100;
}

// Works backwards from a pressure drop: finds the flow at which a 1000 mm pack reaches `target`,
// then rates the pack with that flow on both sides.
double EuroventFlow10(int model, int pitch, double target, double &dryEfficiency, double &wetEfficiency)
{
    PrepareGeometry1011(10, model);
    const double plate = module().geo1011.PlateSize;
    const double q = FlowForPressureDrop1011(model, pitch, 1, 1000, plate, target);
    PerformancePoint p;
    // Exhaust at 1 % humidity is too dry to condense on plates cooled by -3 C air, which makes
    // this the dry figure; the next rating differs only in its 60 %.
    dryEfficiency = RatePerformancePoint(1, 10, model, plate, pitch, 1, 1000, q, -3, 90, q, 25, 1, 0, 0, 1, false, p);
    wetEfficiency = RatePerformancePoint(1, 10, model, plate, pitch, 1, 1000, q, -3, 90, q, 25, 60, 0, 0, 1, false, p);
    return q;
}

Performance RateGridRecord(const FrostCase &at, bool onGrid, int arrangement, int chain, int areaFlag,
                           double surfaceFactor, double &frostStart)
{
    // The grid rates the whole chain at once and brings its own frost limit; areaFlag,
    // surfaceFactor and at.units have effect only on the other route.
    if (onGrid) {
        const FiveResult r = RateFiveByFive(arrangement, at.P, at.series, at.model, at.geometry, at.pitch, chain,
                                            at.length, at.qFresh, at.tFresh, at.rhFresh, at.qExhaust, at.tExhaust,
                                            at.rhExhaust);
        if (r.frost > 0)
            frostStart = r.frostStart;
        return PerformanceOf(r.efficiency, r);
    }
    PerformancePoint pp;
    const double eff = RatePerformancePoint(at.P, at.series, at.model, at.geometry, at.pitch, at.units, at.length,
                                            at.qFresh, at.tFresh, at.rhFresh, at.qExhaust, at.tExhaust, at.rhExhaust,
                                            at.groupValue, areaFlag, surfaceFactor, true, pp);
    Performance p = PerformanceOf(eff, pp);
    if (pp.frost > 0)
        frostStart = TemperaturaInizioBrina(at);
    // The point gives the powers of one exchanger and the condensate of all
    // of them; the chain's grid gives everything for the chain.
    p.power *= at.units;
    p.sensible *= at.units;
    return p;
}

// Fills in the thermal part of the record and leaves price and energy class to the caller. Returns
// 1, or 913 without a positive plate pitch, when only the frost marker has been written.
int RateSeries1011Record(const RunSettings &run, int count, int arrangement, int series, int model, int pitch,
                         double finned, double total, PlateResultRecord &rec)
{
    // -99.9 stands for no frost; RateGridRecord replaces it only where frost forms.
    rec.TempStartFrost = -99.9;
    PrepareGeometry1011(series, model);
    const Geometry1011 &g = module().geo1011;
    if (g.PlatePitch1011 <= 0)
        return 913;
    count = std::max(count, 1);
    // Off the grid: one exchanger at the run's flows.
    const Performance p = RateGridRecord(FrostCaseOf(run, series, model, pitch, g.PlateSize, finned, 1),
                                         arrangement == 3 || arrangement == 4, arrangement, count, 0, 1,
                                         rec.TempStartFrost);
    rec.LunghezzaAlettata = finned;
    rec.LunghezzaTotale = total;
    rec.Variante = std::int16_t(arrangement);
    rec.CodiceModello = std::int16_t(model);
    rec.CodicePasso = std::int16_t(pitch);
    StorePerformance(p, run.tE > run.tF, rec);
    rec.CodiceSerie = std::int16_t(series);
    rec.NumeroRecuperatori = std::int16_t(count);
    rec.OpzRFselected = 0;
    rec.OpzAZselected = 0;
    double qF = run.qF / 3600, qE = run.qE / 3600;
    PerExchangerFlows(arrangement, count, qF, qE);
    // With 500 mm free, 1000 mm finned and 3600 m3/h for the exchanger, 1 m3/s through 0.5 m2 is 2
    // m/s.
    const double face = g.FreeSize / 1000 * finned / 1000;
    rec.VelocitaFrontaleRinnovo = face > 0 ? qF / face : 0;
    rec.VelocitaFrontaleEspulsa = face > 0 ? qE / face : 0;
    return 1;
}

int EvaluateSeries1011(const RunSettings &run, const Series1011Input &in, PlateResultRecord &rec)
{
    const int series = in.series, model = in.model, pitch = in.pitch;
    const int bypass = run.bypassType;
    double bl = bypass != 0 ? run.givenBypass : 0;
    PrepareGeometry1011(series, model);
    // Series 11 falls in the first case whatever its bypass; series 10 needs no bypass and a
    // bypassSide other than 3. The first case sets az, and with it a frame of 1 instead of the
    // catalogue value.
    const bool firstCase = (bypass == 0 && run.bypassSide != 3) || series == 11;
    rec.TipoFiancoChanged = std::int16_t(firstCase ? 1 : (run.bypassSide == 1 ? 1 : 0));
    const int az = firstCase ? 1 : 0;
    double finned = in.chosenLength, total = in.chosenLength;
    int rfVariant = 0;
    const int gv = run.groupValue;
    const double pp = module().geo1011.PlatePitch1011;
    // The client gave either the finned length, from which the external one is built up, or the
    // external length, which is split into finned part and bypass. Another lengthKind keeps both
    // equal to chosenLength.
    if (in.lengthKind == 0) {
        double separator = 0;
        if (bypass != 0) {
            bl = BypassForFinned(series, 0, az, 0, model, finned, bypass, bl, run.bypassSideFlow(), pp, gv, rfVariant, 0);
            separator = 20;
        }
        const double frame = az ? 1 : CatalogueValue(series, model, 0, 2);
        total = ExternalLength(0, finned, bypass, bl, frame, separator);
    } else if (in.lengthKind == 1) {
        bl = SplitExternal(series, model, 0, az, 0, pp, run.bypassSideFlow(), bypass, bl, in.chosenLength, gv, finned,
                           rfVariant, 0);
    }
    const int code = RateSeries1011Record(run, run.nSeries, in.arrangement, series, model, pitch, finned, total, rec);
    if (code != 1)
        return code;
    rec.OpzAZselected = std::int16_t(az);
    rec.OpzioneFiancoSelected = 1;
    double discount = in.discount;
    int modules = 1, units = 1;
    double length = finned;
    if (run.modular == 1) {
        // 1200 mm of model 4 gives ceil(2.4) = 3 modules of 400 - 2 = 398 mm. Only the price uses
        // this shortened `length`; the ratings below keep `finned`.
        modules = int(std::ceil(length / (model == 6 ? 600.0 : 500.0)));
        discount *= 0.9;
        length = length / modules - 2;
    } else {
        // Arrangement 2 is priced as two packs, whatever nSeries says.
        units = in.arrangement == 2 ? 2 : run.nSeries;
    }
    double price = PackPrice1011(1, series, model, length, run.material, run.tv) * SeriesPriceFactor(1, 2, 0) * discount;
    if (units > 1)
        price *= units;
    double damper = 0, byp = 0;
    if (bypass != 0) {
        int flag = 0, sections = 0;
        BypassCounts(modules, in.arrangement, bypass, run.bypassSide, flag, sections);
        if (sections > 0)
            damper = DamperDrivePrice(1, series, model, finned, 0) * sections;
        if (bypass != 1 && bypass != 4 && bypass != 11) {
            const double d = BypassDamperPrice(1, series, model, bl, finned, module().geo1011.PlateSize, bypass,
                                               run.painted);
            double t = d * run.ftrsp;
            if (run.ftrsp > 1)
                t *= discount;
            byp = t * units / (run.ftrsp * run.fcambio);
            if (bypass >= 20 && bypass <= 22)
                byp += d * units;
        }
    }
    double sum = damper + price + byp;
    if (modules > 1)
        sum = ModularPriceCorrection(series, model, run.sc, modules, sum, units);
    // Rounding comes last, so that no rounded parts are added up.
    rec.PrezzoUnitario = RoundToUnit(sum);
    rec.ScontoEffettivo = discount;
    const EnergyClass e = EnergyClassBlock(series, model, module().geo1011.PlateSize, pitch, finned, run.P, run.qF,
                                           run.qE, run.tF, run.tE, run.rhF, run.rhE, in.arrangement, run.nSeries, gv);
    StoreEnergyClass(e, rec);
    rec.NumeroModuli = 1;
    double exhaust = 0;
    rec.DPr_std = StandardPressureDrops(gv, series, model, pitch, module().geo1011.PlateSize, finned, run.qF, run.qE,
                                        in.arrangement, run.nSeries, exhaust);
    rec.DPe_std = exhaust;
    rec.LunghezzaByPass = bl;
    rec.DP_ByPass = bypass != 0 ? BypassPressureDrop(series, pitch, model, module().geo1011.PlateSize,
                                                     run.bypassSideFlow(), bl)
                                : 0;
    rec.P_mm = module().geo1011.PlatePitch1011;
    return 1;
}

} // namespace norbato
