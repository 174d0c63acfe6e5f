#include "Norbato/CandidateRecording.h"

#include "Norbato/Bypass.h"
#include "Norbato/Catalogue.h"
#include "Norbato/ModuleState.h"
#include "Norbato/ResultTable.h"
#include "Norbato/RunSettings.h"
#include "Norbato/SearchSupport.h"
#include "Norbato/Series1011Evaluation.h"
#include "Norbato/UnitPrice.h"
#include "Norbato/Weights.h"

#include <algorithm>
#include <cmath>

namespace norbato {

double FaceVelocityOfSeries(int series, int pitch, int model, double flowPerSecond, double length)
{
    (void)pitch;
    const int k = DoubleModelCode(series, model) == 1 ? 4 : 2;
    int s = series;
    if (s == 3)
        s = 12; // the large packs have no series-3 table: face of the single pack
    double face = CatalogueValue(s, model, 0, 1) - k * CatalogueValue(s, model, 0, 3);
    if (series == 3 || series == 12)
        face = SinglePackSideOfModel(model) * (DoubleModelCode(series, model) == 1 ? 2 : 1) - 2 * 43;
    if (face <= 0 || length <= 0)
        return 0.0;
    return flowPerSecond / (face / 1000 * length / 1000);
}

double PriceCandidate(const RunSettings &run, const RecordInput &in)
{
    const bool chosen = in.arrangement >= 0;
    int flag = 0, dampers = 0, extraMult = 0;
    if (in.bypassType != 0) {
        const int arrangement = chosen ? in.arrangement : (in.n > 1 ? 1 : 0);
        extraMult = BypassCounts(in.n, arrangement, in.bypassType, 0, flag, dampers);
    }
    const SegmentBlock seg =
        SegmentingRule(in.extPerExchanger, in.finned, in.allowance, in.bypassType, in.modules);
    PriceOptions o;
    o.sc = run.sc;
    o.tv = run.tv;
    o.rf = in.rfUsed;
    o.xs = run.xs;
    o.az = in.azUsed;
    o.cp = run.cp;
    o.ns = run.ns;
    double modulePrice[2] = {0, 0};
    double damperCost = 0;
    for (int i = 0; i < seg.count; ++i) {
        double l = seg.seg[i].finned;
        if (in.bypassType == 12)
            l /= 2;
        double p = 0;
        if (in.series == 10 && !chosen) {
            int k = 1;
            if (run.modular == 1) {
                k = int(std::ceil(in.totalLength / (in.model == 6 ? 600.0 : 500.0)));
                if (k < 1)
                    k = 1;
                l = in.totalLength / k - 2;
            }
            p = PackPrice1011(1, 10, in.model, l, run.material, run.tv) * in.discount * (run.modular == 1 ? k : 1);
        } else {
            p = UnitPrice(1, run.material, in.series, in.model, in.pitch, run.teRange, seg.seg[i].mark, l, o,
                          run.group) *
                in.priceFactor * in.discount;
        }
        if (in.bypassType == 12)
            p *= 2;
        if (chosen && in.arrangement == 2)
            p *= 2;
        if (in.n > 1)
            p *= in.n;
        modulePrice[i] = p;
        const int mark = seg.seg[i].mark;
        if (mark != 0 && dampers >= 1) {
            const bool big = mark == 3 || mark == 4 || mark == 6 || mark == 22 || mark == 25;
            const int size = chosen ? 1 : (big ? 4 : 1);
            const int group = (chosen || in.series == 1 || in.series == 2) ? 1 : run.group;
            double d = BypassCost(size, in.series, in.model, in.geometry, l, in.bypassLength, in.priceFactor,
                                  in.discount, flag, group, run.painted, in.rfUsed);
            if (in.series == 2)
                d *= SeriesTwoGroupFactor(run.group);
            damperCost = d * dampers;
        } else {
            damperCost = 0;
        }
    }
    double extraA = 0, extraB = 0;
    const int t = in.bypassType;
    const bool noExtras = t == 0 || t == 1 || t == 4 || (chosen && t == 11);
    if (!noExtras) {
        auto extra = [&](double finned) {
            double e = BypassDamperPrice(run.group, in.series, in.model, in.bypassLength, finned, in.geometry, t,
                                         run.painted) *
                       in.priceFactor;
            if (in.priceFactor > 1)
                e *= in.discount;
            return e * extraMult / (run.ftrsp * run.fcambio);
        };
        extraA = extra(in.finned);
        if (t >= 20 && t <= 22)
            extraB = extra(0);
        else if (t >= 23 && t <= 25)
            extraB = extraA;
    }
    if (in.series == 1 && in.model == 4 && in.pitch == 8) {
        damperCost *= 1.2;
        extraA *= 1.2;
        extraB *= 1.2;
    }
    double sum = modulePrice[0] + modulePrice[1] + damperCost;
    if (run.sc > 0)
        sum = ModularPriceCorrection(in.series, in.model, run.sc, in.modules, sum, in.n);
    return RoundToUnit(sum + extraA + extraB);
}

void StorePerformance(const Performance &p, bool exhaustWarm, PlateResultRecord &r)
{
    r.DPaRinnovo = p.dpFresh;
    r.DPaEspulsa = p.dpExhaust;
    r.PerditaCarico = std::max(p.dpFresh, p.dpExhaust);
    r.Rendimento = p.efficiency;
    r.TemperatureRatio = p.ratio;
    r.Potenza = p.power;
    r.PotenzaSensibile = p.sensible;
    r.TempRinnovoOut = p.tFreshOut;
    r.UReRinnovoOut = p.rhFreshOut;
    r.TempEspulsaOut = p.tExhaustOut;
    r.UReEspulsaOut = p.rhExhaustOut;
    r.EtaDry = p.dryEfficiency;
    r.RTdry = p.dryRatio;
    if (exhaustWarm) {
        r.DxEspulsa = p.dx;
        r.PercentFrostEspulsa = p.frost;
        r.DxRinnovo = r.PercentFrostRinnovo = 0;
    } else {
        r.DxRinnovo = p.dx;
        r.PercentFrostRinnovo = p.frost;
        r.DxEspulsa = r.PercentFrostEspulsa = 0;
    }
}

void PerExchangerFlows(int arrangement, int n, double &qF, double &qE)
{
    switch (arrangement) {
    case 1: qF /= n; qE /= n; break;
    case 3: qE /= n; break;
    case 4: qF /= n; break;
    default: break;
    }
}

void FillRecord(const RunSettings &run, const RecordInput &in, double price, PlateResultRecord &r)
{
    const Performance &p = in.perf;
    r.NumeroRecuperatori = std::int16_t(in.n);
    r.CodiceSerie = std::int16_t(in.series == 5 ? 1 : in.series);
    r.Variante = std::int16_t(in.arrangement >= 0 ? in.arrangement : 1);
    r.CodiceModello = std::int16_t(in.model);
    r.LunghezzaAlettata = in.finned;
    r.CodicePasso = std::int16_t(in.pitch);
    r.OpzRFselected = std::int16_t(in.rfRecorded);
    r.OpzAZselected = std::int16_t(in.azUsed);
    r.OpzioneFiancoSelected = std::int16_t(in.sideOption);
    r.TipoFiancoChanged = std::int16_t(in.changedKind);
    r.OpzioneCDselected = std::int16_t(in.sideOption == 1 || in.sideOption == 2 ? 1 : 0);
    r.LunghezzaByPass = in.bypassLength;
    r.LunghezzaTotale = in.extPerExchanger;
    StorePerformance(p, run.tE > run.tF, r);
    double qF = run.qF, qE = run.qE;
    // The search's candidates (-1) stand side by side.
    PerExchangerFlows(in.arrangement == -1 ? 1 : in.arrangement, in.n, qF, qE);
    r.VelocitaFrontaleRinnovo = FaceVelocityOfSeries(in.series, in.pitch, in.model, qF / 3600, in.finned);
    r.VelocitaFrontaleEspulsa = FaceVelocityOfSeries(in.series, in.pitch, in.model, qE / 3600, in.finned);
    r.PrezzoUnitario = price;
    r.ScontoEffettivo = in.discount;
    r.TempStartFrost = p.frost > 0 ? in.frostStart : -99.9;
    r.NumeroModuli = std::int16_t(in.modules);
    r.DP_ByPass = in.bypassType >= 1 ? BypassPressureDrop(in.series, in.pitch, in.model, in.geometry,
                                                           run.bypassSideFlow() / in.n, in.bypassLength)
                                     : 0;
}

int RecordCandidate(const RunSettings &run, const RecordInput &in, int fullCode, int &index)
{
    if (index + 1 >= kResultCapacity)
        return fullCode;
    const double price = PriceCandidate(run, in);
    ++index;
    PlateResultRecord &r = run.table->write(index);
    r = PlateResultRecord{};
    FillRecord(run, in, price, r);
    return 0;
}

} // namespace norbato
