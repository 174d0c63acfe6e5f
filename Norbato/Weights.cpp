#include "Norbato/Weights.h"

#include "Norbato/AuxRoutines.h"
#include "Norbato/Bypass.h"
#include "Norbato/CalcContext.h"
#include "Norbato/Catalogue.h"
#include "Norbato/Correlations.h"
#include "Norbato/ModuleState.h"
#include "Norbato/PackCost.h"
#include "Norbato/ResultTable.h"
#include "Norbato/SearchSupport.h"
#include "Norbato/UnitPrice.h"
#include "Norbato/WeightTables.h"

#include <cmath>

namespace norbato {

double FrameAllowanceC(int model)
{
    if (model >= 2 && model <= 6)
        return 20;
    if (model == 12 || model == 13 || model == 19 || model == 20)
        return 40;
    return 30;
}

double FrameAllowanceD(int model)
{
    if (model == 2 || model == 3)
        return 20;
    if (model >= 4 && model <= 6)
        return 30;
    return 43;
}

double PlateMassCoefficient(int model, int pitch)
{
    return PesoPiastra(model, pitch);
}

int FrameMemberCount(int model)
{
    return int(std::trunc((PackSideOfModel(model) - 90) / 100)) - 1;
}

double ModelDepth(int model, int units)
{
    return PackSideOfModel(model) + (units >= 2 ? 125 : 0);
}

int BypassCounts(int modules, int arrangement, int type, int side, int &flag, int &sections)
{
    const int m = arrangement == 2 ? 2 : modules;
    flag = 0;
    sections = 0;
    if (type == 0 || type == 11 || type == 12)
        return 0;
    if (type == 1 || type == 4) {
        sections = m;
        flag = 1;
        return 0;
    }
    int count = m;
    if (arrangement == 2)
        count = 1;
    else if (arrangement == 3)
        count = side == 0 ? 1 : side == 1 ? m : 0;
    else if (arrangement == 4)
        count = side == 0 ? m : side == 1 ? 1 : 0;
    sections = (type == 7 || count == 0) ? 0 : m;
    return count;
}

double ModuleWeight(int group, int model, int pitch, double L)
{
    double c[9];
    SeriesTwoWeightRows(model, c);
    if (c[0] == 0 && c[4] == 0)
        return 0.0;
    const double p = (group == 10 || group == 11) ? PlatesPerMetreTable1011(group, model)
                                                  : PlatesPerMetreOfSeries(group, model, pitch);
    const double e = (p * c[0] + c[1] + c[2] + p * c[3]) * L / 1000 + c[4] + c[5];
    double frame = 0;
    if (model == 1)
        frame = L <= 250 ? 0.2 : 0.4;
    else
        frame = c[6] * L / 1000 + c[7] + (L / 1000 + 0.04) * c[8];
    return e + frame;
}

double SeriesFiveWeight(int group, int model, int pitch, double L, int sideOption, int frameOption, int halfOption,
                        int /*catalogueSeries*/)
{
    if (group != 5)
        return 0.0;
    const double k = PlatePitchBySeries(5, model, pitch);
    if (k <= 0)
        return 0.0;
    double r[7];
    SeriesFiveWeightRows(model, r);
    double h = r[0], w = r[1] * r[2] / k;
    if (sideOption) {
        h += r[4];
        w += r[5];
    }
    if (!halfOption)
        w /= r[3];
    if (frameOption)
        w = w / 0.15 * 0.2;
    // Rounded to the nearest 5 kg.
    return std::trunc((w * L + h + 2.5) / 5) * 5;
}

double SingleBypassWeight(int group, int model, double x)
{
    const int k = ModelMapping(group, model);
    const double a = MaterialTable(0, k);
    const double b = MaterialTable((group == 1 || group == 9) ? 15 : 14, k);
    const double c = MaterialTable(7, k);
    const double f = model < 9 ? 1 : model <= 13 ? 4 : 9;
    return ((b + x) * (a + 0.1) / 1000 * 1.5 * 8 * 2 + c) * f;
}

double MultiBypassWeight(int group, int model, double L, double x)
{
    const int k = ModelMapping(group, model);
    const double a = MaterialTable(0, k), b = MaterialTable(3, k), c = MaterialTable(4, k), d = MaterialTable(23, k);
    const double g = a - 0.09;
    const double m = std::trunc(10 * a) - 1;
    const double f = model < 9 ? 1 : model <= 13 ? 2 : 3;
    double W = ((L + x + c) * 1.04 / 1000 * 2 + g * 1.175 * 1.1 * 2 + g * 1.575 * 1.1 +
                m * 0.795 * 1.1 * (L + x) / 1000 + (b / 1000 + a) * x / 1000 * 1.5 * 8 * 2 + d) *
               f;
    if (model > 8) {
        const double bs = MaterialTable((group == 1 || group == 9) ? 15 : 14, k);
        W += ((bs + x) * (a + 0.1) / 1000 * 1.5 * 8 * 2 + MaterialTable(7, k)) * (model < 14 ? 2 : 6);
    }
    return W;
}

double BypassFrameWeight(int model, int bypassType, double L, double x, int set)
{
    const int N = FrameMemberCount(model);
    const bool flagged = IsDoubleBypassType(bypassType);
    if (flagged)
        L /= 2;
    const double a0 = LengthAllowance(0, 0, set, model), a1 = LengthAllowance(0, 1, set, model);
    const double a7 = LengthAllowance(0, 7, set, model), a8 = LengthAllowance(0, 8, set, model);
    const double w = a0 + a1 + L;
    // Face length of the bypass opening (alternative allowances 0 and 2).
    const double D = IsDoubleBypassType(bypassType) ? x + 2 * LengthAllowance(0, 2, 2, model)
                                                    : x + LengthAllowance(0, 0, 2, model) + LengthAllowance(0, 2, 2, model);
    const double E = w + D + (flagged ? w : 0);
    const double S = w + a7 + a8 + D + (flagged ? a8 + w : 0);
    const double H = flagged ? 2 : 1;
    return (PackSideOfModel(model) - 10) / 1000 * (1.95 * H + 3.196) + E / 1000 * 0.987 * N +
           2 * (S + a7) / 1000 * 1.022 + 1.8;
}

double TotalWeight(const PlateResultRecord &r, int n, const WeightOptions &o)
{
    if (n < 1)
        n = 1;
    const int series = r.CodiceSerie, model = r.CodiceModello, pitch = r.CodicePasso;
    int group = series;
    if ((series == 2 && model >= 7) || series == 12)
        group = 3;
    if (o.material == 4)
        group = 5;
    const double perUnit = r.LunghezzaTotale / n;
    double a = 0;
    if (group == 3)
        a = series == 12 ? 30 : FrameAllowanceC(model);
    else if (group == 10 && o.bypassType == 0)
        a = 1;
    else
        a = QuotaTelaio(series, model, r.OpzRFselected, r.OpzAZselected, 0, o.af);
    CalcContext &c = ctx();
    const double savedCut = c.CutSize;
    const int savedPack = c.CutPack;
    if (group == 3) {
        SetCutSize(r.TaglioDimensionamento);
        PrepareModel(model);
        if (r.CutPackMark == 1)
            SetCutPackMode(0, model, 2);
        ApplySidePanel(model, 0, r.OpzioneFiancoSelected > 0 ? r.OpzioneFiancoSelected : 3, 0);
    }
    double ext = perUnit, finned = r.LunghezzaAlettata;
    const int pieces = ContaModuli(group == 3 ? 3 : series, model, pitch, o.bypassType, ext, r.OpzAZselected,
                                   r.OpzRFselected, o.xs, a, finned, 0, r.OpzioneFiancoSelected, 0, o.twoModules,
                                   o.sc, o.tv);
    const SegmentBlock seg = SegmentingRule(perUnit, r.LunghezzaAlettata, a, o.bypassType, pieces);
    const int dbl = DoubleModelCode(group == 3 ? 3 : series, model);
    double sum = 0;
    for (int i = 0; i < seg.count; ++i) {
        const double fin = seg.seg[i].finned;
        switch (group) {
        case 1:
            sum += FrameWeight(series, model, pitch, fin, r.OpzRFselected, o.sc, o.xs, r.OpzioneFiancoSelected);
            break;
        case 2:
        case 6:
        case 7:
        case 10:
            sum += ModuleWeight(group, model, pitch, fin);
            break;
        case 3:
            sum += SeriesThreeFrameWeight(model, pitch, fin, seg.seg[i].external, o.bypassType, o.xs, dbl);
            break;
        case 5:
            sum += SeriesFiveWeight(5, model, pitch, fin, r.OpzAZselected, o.af, 0, 5);
            break;
        default:
            break;
        }
        const int mark = seg.seg[i].mark;
        if (mark >= 1 && mark <= 10) {
            const double bl = r.LunghezzaByPass;
            if (group == 1 || group == 2) {
                sum += mark == 1 ? SingleBypassWeight(group, model, bl) : MultiBypassWeight(group, model, fin, bl);
            } else if (group == 3) {
                if (dbl == 1)
                    sum += 4 * SeriesThreeBypassWeight(o.bypassType, SinglePackModel(model), fin, o.xs);
                else
                    sum += SeriesThreeBypassWeight(o.bypassType, model, fin, o.xs);
                if (o.bypassType >= 2)
                    sum += BypassFrameWeight(model, o.bypassType, fin, bl, 1) * (dbl == 1 ? 2 : 1);
            }
        }
    }
    c.CutSize = savedCut;
    c.CutPack = savedPack;
    return sum * n;
}

} // namespace norbato
