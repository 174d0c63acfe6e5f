#include "Norbato/Methods.h"

#include "Norbato/AuxRoutines.h"
#include "Norbato/Bypass.h"
#include "Norbato/CalcContext.h"
#include "Norbato/CandidateEvaluation.h"
#include "Norbato/Catalogue.h"
#include "Norbato/Correlations.h"
#include "Norbato/DamperCost.h"
#include "Norbato/FiveByFive.h"
#include "Norbato/Frost.h"
#include "Norbato/LengthLimits.h"
#include "Norbato/ModuleState.h"
#include "Norbato/PackCost.h"
#include "Norbato/PackLengths.h"
#include "Norbato/PiastreData.h"
#include "Norbato/PriceComponents.h"
#include "Norbato/Psychrometrics.h"
#include "Norbato/ResultTable.h"
#include "Norbato/SearchSupport.h"
#include "Norbato/Series1011Evaluation.h"
#include "Norbato/ThermalFormulas.h"
#include "Norbato/ThermalModel.h"
#include "Norbato/UnitPrice.h"
#include "Norbato/Weights.h"

#include <algorithm>
#include <cmath>

namespace norbato {

namespace {

int geometrySeries(const PiastreData &d, int series)
{
    return (series == 1 && d.Materiale == 4) ? 5 : series;
}

} // namespace

double Deumidifica(const PiastreData &d, int slot)
{
    const SlotCopy &s = d.slot[slot];
    const double P = d.PressioneAtmosferica / 1013.25;
    double flow, tin, rhin, tout, rhout;
    if (d.TempInAriaEspulsa > d.TempInAriaRinnovo) {
        flow = d.PortataAriaEspulsa;
        tin = d.TempInAriaEspulsa;
        rhin = d.UmidRelEspulsaIn;
        tout = s.TempEspulsaOut;
        rhout = s.UReEspulsaOut;
    } else {
        flow = d.PortataAriaRinnovo;
        tin = d.TempInAriaRinnovo;
        rhin = d.UmidRelRinnovoIN;
        tout = s.TempRinnovoOut;
        rhout = s.UReRinnovoOut;
    }
    const double diff = HumidityRatio(P, tin, rhin / 100) - HumidityRatio(P, tout, rhout / 100);
    // The flow is a volume at the inlet: its dry air at the inlet's density.
    return diff > 0.00001 ? diff * flow * MoistAirDensity(P, tin, rhin / 100) : 0.0;
}

double CalcolaPeso(const PiastreData &d, const PlateResultRecord &r, int n)
{
    WeightOptions o;
    o.af = d.Opz_AF;
    o.xs = d.OpzioneXS;
    o.sc = d.OpzioneSC;
    o.tv = d.OpzioneTV;
    o.bypassType = d.CodiceTipoByPass;
    o.material = d.Materiale;
    o.twoModules = d.DivisioneDueModuli == 1 ? 1 : 0;
    return TotalWeight(r, n, o);
}

bool PressDifferenzialeMax(const PiastreData &d, const PlateResultRecord &r, std::int16_t &out)
{
    int s = r.CodiceSerie == 12 ? 2 : r.CodiceSerie;
    const int model = r.CodiceModello, pitch = r.CodicePasso;
    if (d.Materiale >= 1 && d.Materiale <= 3) {
        if (d.OpzioneXS == 1) {
            out = 10;
            return true;
        }
        if (s == 1) {
            out = d.OpzioneSC == 2 ? 4 : 3;
            return true;
        }
        if (s == 2 || s == 6 || s == 7 || s == 10) {
            if (model <= 6) {
                out = PlatePitchBySeries(2, model, pitch) >= 4.2 ? 6 : 1;
                return true;
            }
            out = 3;
            return true;
        }
        return false;
    }
    if (d.Materiale == 4) {
        if (d.OpzioneXS == 1)
            out = 5;
        else
            out = PlatePitchBySeries(5, model, pitch) > 6.2 ? 4 : 3;
        return true;
    }
    return false;
}

double QuotaC(const PiastreData &d, const PlateResultRecord &r)
{
    if (d.Opz_AF == 1)
        return 20;
    if (d.OpzionePV == 1)
        return 5;
    const int model = r.CodiceModello;
    if (d.slot[0].CodiceSerie == 12 || r.CodiceSerie == 2) {
        if (model >= 6)
            return r.OpzAZselected == 1 ? 1 : FrameAllowanceC(model);
    }
    if (r.OpzAZselected == 1)
        return 1;
    return CatalogueValue(geometrySeries(d, r.CodiceSerie == 12 ? 2 : r.CodiceSerie), model, r.OpzRFselected, 2);
}

double QuotaD(const PiastreData &d, const PlateResultRecord &r)
{
    const int model = r.CodiceModello;
    if ((d.slot[0].CodiceSerie == 12 || r.CodiceSerie == 2) && model > 5)
        return FrameAllowanceD(model);
    return CatalogueValue(geometrySeries(d, r.CodiceSerie == 12 ? 2 : r.CodiceSerie), model, r.OpzRFselected, 3);
}

double ParametriBypass(const PlateResultRecord &r, int riga)
{
    int column = 12;
    switch (riga) {
    case 1: column = 4; break;
    case 2: column = 5; break;
    case 3: column = 8; break;
    case 4: column = 9; break;
    default:
        if (riga >= 6 && riga <= 13)
            column = riga + 7;
        break;
    }
    return CatalogueValue(r.CodiceSerie, r.CodiceModello, r.OpzRFselected, column);
}

double AltezzaModelloScelto(const PiastreData &d, const PlateResultRecord &r)
{
    const int model = r.CodiceModello;
    if (r.CodiceSerie == 2 && model > 5)
        return PackSideOfModel(model);
    if (r.CodiceSerie == 12)
        return SeriesTwelveHeight(model);
    return CatalogueValue(geometrySeries(d, r.CodiceSerie), model, r.OpzRFselected, 1);
}

double DiagonaleModelloScelto(const PiastreData &d, const PlateResultRecord &r)
{
    const int model = r.CodiceModello;
    if (r.CodiceSerie == 2 && model > 5)
        return LargeModelDiagonal(model, d.CodiceTipoByPass);
    return CatalogueValue(geometrySeries(d, r.CodiceSerie), model, r.OpzRFselected, d.CodiceTipoByPass < 2 ? 10 : 11);
}

double ProfonditaModelloScelto(const PiastreData &d, const PlateResultRecord &r)
{
    const int model = r.CodiceModello;
    if (r.CodiceSerie == 2 && model > 5)
        return ModelDepth(model, d.CodiceTipoByPass);
    const int s = geometrySeries(d, r.CodiceSerie);
    double v = CatalogueValue(s, model, r.OpzRFselected, 1);
    const int bp = d.CodiceTipoByPass;
    if (bp != 0 && bp != 1 && bp != 4)
        v += CatalogueValue(s, model, r.OpzRFselected, 9);
    return v;
}

std::int16_t ReleaseNumber(int group)
{
    const int v = int(GroupTable(2, group));
    return std::int16_t(v == 1 || v == 2 ? 0 : 5 - v);
}

double Lungh_BP(int series, int model, int pitch, int rf, double q, double luExt, int bypassType, double lbData,
                int group)
{
    return FinnedFromExternal(series, model, pitch, rf, q, bypassType, lbData, luExt, group, 0);
}

bool PriceCalc(PiastreData &d, const PriceCalcInput &in, double &price)
{
    d.ApparecchiModulari = 0;
    SetCutSize(0);
    int series = in.k_serie == 12 ? 3 : in.k_serie;
    int model = in.k_modello;
    const int units = in.NoUn == 0 ? 1 : in.NoUn;
    double dsc = in.Sconto;
    if (dsc <= 1 && in.k_mate != 1)
        dsc *= 1.026;
    if (d.ScMo == 3519) {
        if (series == 3 && model == 13)
            dsc *= 0.9266;
        if (series == 1) {
            switch (model) {
            case 4: dsc *= 0.6491; break;
            case 5: dsc *= 0.746; break;
            case 8: dsc *= 0.811; break;
            case 13: dsc *= 0.9955; break;
            default: break;
            }
        }
    }
    int count = 0;
    int dampers = 0;
    double percentage = 100, modularFactor = 1;
    const bool modular = in.k_modulari == 1;
    if (!modular) {
        dampers = PriceCountRule(0, in.k_BP, 1, count);
    } else {
        d.ApparecchiModulari = 1;
        series = int(ValoriDeiModulari(in.k_modello, 0));
        model = int(ValoriDeiModulari(in.k_modello, 1));
        percentage = ValoriDeiModulari(in.k_modello, 3);
        if (model == 6)
            modularFactor = 1.05;
        dampers = PriceCountRule(0, in.k_BP, 1, count);
    }
    const int plain = (in.k_BP == 1 || in.k_BP == 4) ? 1 : 0;
    const bool cutPitch = in.k_passo == 3 || in.k_passo == 6 || in.k_passo == 7;
    enum class Path { Three, General, Ten } path = Path::General;
    if (series == 3)
        path = (model == 6 && cutPitch) ? Path::General : Path::Three;
    else if (series == 10)
        path = Path::Ten;
    const int priceSeries = (series == 3 && model == 6) ? 2 : series;
    if (!RangePriced(path == Path::General ? priceSeries : series, in.k_TeRange))
        return false;
    double a = 1, finned = 0;
    if (in.TipoFianco == 1 || modular) {
        finned = in.LuExt - 2;
    } else {
        if (d.Opz_AF == 1)
            a = 20;
        else if (series == 3)
            a = (d.Taglio > 0 && model < 20) ? 30 : FrameAllowanceC(model);
        else
            a = CatalogueValue(series, model, in.OpzRF, 2);
        finned = ExternalLength(1, in.LuExt, in.k_BP, in.LB, a, a);
        if (in.NrMod_PM > 1) {
            finned -= 2 * a;
            if (in.k_BP == 3 || in.k_BP == 4 || in.k_BP == 6 || in.k_BP == 22 || in.k_BP == 25)
                finned += a;
        }
    }
    const SegmentBlock seg = SegmentingRule(in.LuExt, finned, a, in.k_BP, modular ? 1 : in.NrMod_PM);
    PriceOptions o;
    o.sc = in.OpzSC;
    o.tv = in.OpzTV;
    o.rf = in.OpzRF;
    o.xs = in.OpzXS;
    o.az = in.OpzAZ;
    o.cp = in.OpzCP;
    o.ns = in.OpzNS;
    const double trsp = (1 + in.f_trsp) * in.f_cambio;
    double sum = 0, damperParts = 0;
    auto damperPrice = [&](double width) {
        double p = BypassDamperPrice(in.k_gruppo, priceSeries, model, in.LB, width, CatalogueValue(priceSeries, model, 0, 0),
                                     in.k_BP, d.SerrandaVerniciata) *
                   in.Molt;
        if (in.Molt > 1)
            p *= dsc;
        return p * dampers / trsp;
    };
    if (path == Path::Three) {
        if (model == 6)
            dsc *= 0.84;
        PrepareModel(model);
        ApplySidePanel(model, 0, 3, 0);
        PreparePitch(model, in.k_passo, 0);
        for (int i = 0; i < seg.count; ++i) {
            sum += ComponentPrice(1, in.k_mate, in.k_TeRange, model, in.k_passo, seg.seg[i].finned,
                                  seg.seg[i].external, 0, in.LB, 3, units, in.Molt, dsc, in.k_gruppo);
            if (seg.seg[i].mark != 0)
                sum += SeriesListFactor(1, BypassSectionCost(3, model, seg.seg[i].finned, in.LB, in.k_BP, 0,
                                                             in.k_gruppo, 1)) *
                       in.Molt * dsc * dampers;
        }
        if (in.OpzSC > 1)
            sum = ModularPriceCorrection(3, model, in.OpzSC, seg.count, sum, units);
        if (in.k_BP != 0 && in.k_BP != 1 && in.k_BP != 4) {
            const double part =
                SeriesListFactor(1, BypassSectionCost(3, model, finned, in.LB, in.k_BP, 0, in.k_gruppo, 2)) * in.Molt *
                dsc * dampers;
            damperParts += part;
            if (in.k_BP >= 20 && in.k_BP <= 22)
                damperParts += part;
        }
        sum += damperParts;
        if (modular)
            sum *= percentage / 100;
    } else if (path == Path::General) {
        if (priceSeries == 2 && model < 7)
            dsc *= 0.84;
        const double boost = (priceSeries == 1 && model == 4 && in.k_passo == 8) ? 1.2 : 1.0;
        for (int i = 0; i < seg.count; ++i) {
            double p = UnitPrice(1, in.k_mate, priceSeries, model, in.k_passo, in.k_TeRange, seg.seg[i].mark,
                                 seg.seg[i].finned, o, in.k_gruppo) *
                       SeriesPriceFactor(1, priceSeries, 0) * in.Molt * dsc;
            if (modular)
                p *= percentage / 100 * modularFactor;
            else if (units > 1)
                p *= units;
            sum += p * boost;
            if (seg.seg[i].mark != 0) {
                double b = BypassCost(in.k_BP, priceSeries, model, CatalogueValue(priceSeries, model, 0, 0),
                                      seg.seg[i].finned, in.LB, in.Molt, dsc, plain, in.k_gruppo,
                                      d.SerrandaVerniciata, in.OpzRF);
                if (priceSeries == 2)
                    b *= SeriesTwoGroupFactor(in.k_gruppo);
                sum += b * dampers * boost;
            }
        }
        if (in.k_BP != 0 && in.k_BP != 1 && in.k_BP != 4) {
            sum += damperPrice(finned) * boost;
            if (in.k_BP >= 20 && in.k_BP <= 22)
                sum += damperPrice(finned) * boost;
        }
        if (in.OpzSC > 0)
            sum = ModularPriceCorrection(priceSeries, model, in.OpzSC, seg.count, sum, units);
    } else {
        if (model < 7)
            dsc *= 0.78;
        if (modular)
            dsc *= 0.9;
        for (int i = 0; i < seg.count; ++i) {
            sum += RoundToUnit(PackPrice1011(1, 10, model, seg.seg[i].finned, in.k_mate, in.OpzTV) *
                               SeriesPriceFactor(1, 10, 0) * dsc * units);
            if (seg.seg[i].mark != 0)
                sum += BypassCost(in.k_BP, 2, model, CatalogueValue(2, model, 0, 0), seg.seg[i].finned, in.LB,
                                  in.Molt, dsc, plain, in.k_gruppo, d.SerrandaVerniciata, in.OpzRF) *
                       SeriesTwoGroupFactor(in.k_gruppo) * dampers;
        }
        if (in.k_BP != 0 && in.k_BP != 1 && in.k_BP != 4) {
            sum += damperPrice(finned);
            if (in.k_BP >= 20 && in.k_BP <= 22)
                sum += damperPrice(finned);
        }
        if (in.OpzSC > 1)
            sum = ModularPriceCorrection(10, model, in.OpzSC, seg.count, sum, units);
    }
    price = RoundToUnit(sum);
    return true;
}

std::int16_t PassoEsiste(int series, int model, int pitch, int material)
{
    if (material == 4)
        series = 5;
    return PlatePitchBySeries(series, model, pitch) > 0 ? 1 : 0;
}

namespace {

int defrostClass(int series, int model, int pitch)
{
    switch (series) {
    case 1:
    case 4:
    case 5:
    case 9: return 1;
    case 2:
        if (model == 6)
            return (pitch == 3 || pitch == 6 || pitch == 7) ? 3 : 2;
        return model <= 6 ? 2 : 3;
    case 6:
    case 7:
    case 10: return 2;
    case 3:
    case 12: return 3;
    default: return 0;
    }
}

} // namespace

double DefrostBP(PiastreData &d, double luAl, double qar, double qae)
{
    const int series = d.SerieScelta, model = d.ModelloScelto, pitch = d.CodiceDelPassoScelto;
    const int cls = defrostClass(series, model, pitch);
    if (cls == 0 || qar <= 0 || qae <= 0) {
        d.RecOutTemp = 0;
        d.MixTemperature = 0;
        return 0;
    }
    const double P = d.PressioneAtmosferica / 1013.25;
    const double safety = SafetyMultiplierOf(d.SafetyFactor);
    const int gv = int(GroupTable(2, d.GruppoCommerciale));
    const double tF = d.TempInAriaRinnovo, rhF = d.UmidRelRinnovoIN;
    const double tE = d.TempInAriaEspulsa, rhE = d.UmidRelEspulsaIn;
    const int geoSeries = (series == 3 || series == 12 || cls == 3) ? 3 : series;
    double side = 0, coeff = 0, exponent = 0, factor = 0, area = 0;
    if (cls == 1) {
        side = CatalogueValue(series == 4 || series == 9 ? 1 : series, model, 0, 0);
        coeff = FilmCoefficientLawByPitch(model, pitch, exponent);
        const double ppm = PlatesPerMetreOfSeries(series == 4 || series == 9 ? 1 : series, model, pitch);
        const double a = SurfaceFactorByGroup(gv, series, model, pitch, safety) * 1.038;
        double a1 = 0;
        const double B = AreaCorona(a, side, 0, side, ppm, a1);
        factor = PerKcal(coeff) * B;
        area = B;
    } else if (cls == 2) {
        side = CatalogueValue(series == 10 ? 2 : series, model, 0, 0);
        const int plates = PlateCountBySeries(luAl, series, model, pitch);
        area = EnlargedCellArea(side, side, plates, gv, safety);
    } else {
        if (series == 12)
            SetCutSize(0);
        PrepareModel(model);
        ApplySidePanel(model, 0, 3, 0);
        PreparePitch(model, pitch, 0);
        side = SinglePackSideOfModel(model) * (model > 13 ? 2 : 1);
        const int plates = PlateCount(model, pitch, luAl);
        area = CellArea(side / 1000, side / 1000, plates, 0, 3, 1);
    }
    double outlet = tF;
    // Rates the exchanger with bypass flow b; true while it still freezes.
    auto freezes = [&](double b) {
        double q = qar - b;
        if (q <= 0)
            return false;
        if (cls == 1) {
            double ratio = q / qae;
            if (ratio == 1)
                ratio = 1.0001;
            else if (ratio > 0.9999 && ratio < 1)
                ratio = 0.9999;
            else if (ratio > 1 && ratio < 1.0001)
                ratio = 1.0001;
            q = ratio * qae;
        }
        if (series == 12)
            SetCutSize(0);
        if (d.ModoCalcolo == 2) {
            double eff = 0;
            if (cls == 1) {
                const double v = VelocitaCanale(side, luAl, q);
                const double e = CrossflowEffectiveness(v, exponent, factor, q / qae);
                eff = e * 0.288 * q / std::min(0.288 * q, 0.288 * qae) * 100;
            } else if (cls == 2) {
                const double h1 = FilmCoefficientPowerLaw(pitch, q, side, luAl);
                const double h2 = FilmCoefficientPowerLaw(pitch, qae, side, luAl);
                const double c1 = 0.288 * q, c2 = 0.288 * qae;
                const double cmin = std::min(c1, c2), cmax = std::max(c1, c2);
                eff = EfficienzaIncrociata(cmin / cmax, area / (1 / h1 + 1 / h2) / cmin) * 100;
            } else {
                eff = DefrostDryEfficiency(P, model, pitch, luAl, q, tF, rhF, qae, tE, rhE, area);
            }
            double t1out = tF;
            const int frost = WetRateResult(2, geoSeries, model, pitch, luAl, eff, P, 1, q, tF, rhF, qae, tE, rhE,
                                            nullptr, t1out);
            outlet = t1out;
            return frost != 0;
        }
        if (cls == 1) {
            const double v = VelocitaCanale(side, luAl, q);
            const double C = q / qae;
            const int regime = WallCondensationTest(P, tF, rhF, tE, rhE, v, exponent, factor, C);
            if (regime == 201 || regime == 203 || regime == 204) {
                outlet = 1000;
                return false;
            }
            const DefrostResult r = DefrostModel(2, 1, P, q, tF, rhF, qae, tE, rhE, v, coeff, exponent, factor, C, area,
                                                 PerKcal(coeff), area * luAl / 1000);
            outlet = r.t1;
            return r.frost > 0;
        }
        SweepResult sw;
        const double geometry = cls == 3 ? ctx().PackSide : side;
        if (cls == 2 || model < 7) {
            const int flag = SweepCellGrid(1, P, geoSeries, model, geometry, pitch, luAl, q, tF, rhF, qae, tE, rhE,
                                           safety, sw);
            outlet = sw.t1;
            return flag != 0;
        }
        const int flag = SweepCellGrid(0, P, geoSeries, model, geometry, pitch, luAl, q, tF, rhF, qae, tE, rhE, safety,
                                       sw);
        outlet = sw.t1;
        return flag != 0 && sw.frost >= 9;
    };
    double b = 0, step = qar / 10;
    for (int pass = 0; pass < 4; ++pass) {
        if (pass > 0)
            step /= 10;
        for (int k = 0; k < 10; ++k) {
            b += step;
            if (!freezes(b))
                break;
        }
        b -= step;
    }
    d.RecOutTemp = outlet;
    const double qbp = (b + step) * 1.008;
    d.MixTemperature = ((qar - qbp) * d.RecOutTemp + qbp * d.TempInAriaRinnovo) / qar;
    return qbp;
}

double AltitudeOfPressure(double pa)
{
    auto pressureAt = [](double h) { return 101325 * std::pow(1 - 2.25577e-5 * h, 5.2559); };
    double h = -1000, step = 800;
    for (int pass = 0; pass < 6; ++pass) {
        if (pass > 0)
            step /= 10;
        for (int k = 0; k < 10; ++k) {
            h += step;
            if (!(pressureAt(h) >= pa))
                break;
        }
        h -= step;
    }
    return h;
}

bool AltitudePressAmb(int code, double valueIn, double &valueOut)
{
    if (code == 1) {
        valueOut = 101325 * std::pow(1 - 2.25577e-5 * valueIn, 5.2559) / 100;
        return true;
    }
    double pa = valueIn;
    switch (code) {
    case 2: pa = valueIn * 100; break;
    case 3: pa = valueIn * 133.322; break;
    case 5: pa = valueIn * 101325; break;
    default: break;
    }
    valueOut = AltitudeOfPressure(pa);
    return true;
}

double ValoriTabEurovent(PiastreData &d, int series, int model, int pitch, double target, double /*qstd*/)
{
    double dry = 0, wet = 0, q = 0;
    if (series == 1 || series == 2) {
        const int gv = int(GroupTable(2, 6));
        const double geometry = CatalogueValue(series, model, 0, 0);
        const double pp = PlatePitchBySeries(series, model, pitch);
        q = EuroventFlowSearch(series, model, geometry, pp, gv, target);
        if (series == 2) {
            PerformancePoint p;
            dry = RatePerformancePoint(1, 2, model, geometry, pitch, 1, 1000, q, -3, 80, q, 25, 1, gv, 0, 1, false, p);
            wet = RatePerformancePoint(1, 2, model, geometry, pitch, 1, 1000, q, -3, 90, q, 25, 60, gv, 0, 1, false, p);
        } else {
            dry = SinglePackRating(1, 1, model, geometry, pitch, pp, 1, 1000, q, -3, 90, q, 25, 1, gv).efficiency;
            wet = SinglePackRating(1, 1, model, geometry, pitch, pp, 1, 1000, q, -3, 90, q, 25, 60, gv).efficiency;
        }
    } else if (series == 3 || series == 12) {
        SetCutSize(series == 12 ? d.Taglio : 0);
        q = EuroventValues(model, pitch, target, dry, wet);
        SetCutSize(0);
    } else if (series == 10) {
        q = EuroventFlow10(model, pitch, target, dry, wet);
    }
    d.EtaInTabEurovent = dry;
    d.EuroEtaWet = wet;
    return q;
}

int NrApparecchi(int series, int material, int model, int pitch, int bp, int az, int rf, int xs, int sideCode,
                 double length)
{
    if (model == 0)
        return 1;
    return LengthUnitCount(series, material, model, pitch, bp, az, rf, xs, sideCode == 0 ? 3 : sideCode, length);
}

std::int16_t FiancoRinforzo(int series, int model, int pitch, int bp, int az, int rf, int xs, int sideCode,
                            double length)
{
    if (pitch != 4 && pitch != 5 && pitch != 8 && pitch != 9)
        return 0;
    return MaxUnreinforcedLength(series, 1, model, pitch, bp, az, rf, xs, sideCode, 0, 0, 0) < length ? 1 : 0;
}

bool AdiabaticCooling(int cod, double pat, double effUmid, double ti, double ui, double &out)
{
    if (cod != 0 && cod != 1)
        return false;
    const double P = pat / 1013.25;
    const double h = MoistAirEnthalpy(P, ti, ui / 100);
    const double twb = WetBulbFromEnthalpy(P, ti, h);
    const double t = ti - (ti - twb) * effUmid / 100;
    out = cod == 0 ? t : RelativeHumidityFromEnthalpy(P, t, h);
    return true;
}

double NewVelocitaSerranda(const PiastreData &d, int model, int series, int noUn, int nrAppAhu, double lb, double cut)
{
    const int units = noUn == 0 ? 1 : noUn;
    const int ahu = nrAppAhu == 0 ? 1 : nrAppAhu;
    double flow = (d.LatoByPass == 0 ? d.PortataAriaRinnovo : d.PortataAriaEspulsa) / units / ahu;
    if (series == 12 && cut > 0)
        series = 2;
    if (IsLargeSeries2Model(series, model))
        series = 3;
    double dimension = 0;
    if (series == 1 || series == 2 || series == 9 || series == 10)
        dimension = CatalogueValue(series, model, 0, 0);
    else if (series == 3)
        dimension = PackSideOfModel(model);
    else
        return 0;
    if (DoubleModelCode(series, model) == 1) {
        flow /= 2;
        dimension /= 2;
    }
    if (cut > 0) {
        dimension -= cut;
        if (model > 14)
            dimension -= cut;
    }
    if (lb > 0 && series > 0 && model > 0)
        return DamperVelocity(flow, dimension, lb);
    return 0;
}

bool NewGeo_SERIE_E(double cut, int model, int index, double &out)
{
    double a = 0, b = 0, c = SeriesETable(model, 3), K = 0;
    if (cut < 200) {
        a = SeriesETable(model, 1);
        b = SeriesETable(model, 5);
        K = 193;
    } else if (model < 16) {
        a = SeriesETable(model, 2);
        b = SeriesETable(model, 6);
        K = 327;
    } else {
        a = SeriesETable(model, 9);
        b = SeriesETable(model, 8);
        c = SeriesETable(model, 7);
        K = 327;
    }
    const double dd = model < 14 ? b - 43 - 25 : b - 86 - 50;
    switch (index) {
    case 0: out = c; return true;
    case 1: out = a; return true;
    case 2: out = b; return true;
    case 3: out = dd; return true;
    case 4: out = K; return true;
    case 5: out = 43; return true;
    case 6: out = 25; return true;
    case 7: out = SeriesETable(model, 4); return true;
    default: return false;
    }
}

} // namespace norbato
