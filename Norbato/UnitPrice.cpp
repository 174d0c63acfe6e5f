#include "Norbato/UnitPrice.h"

#include "Norbato/AuxRoutines.h"
#include "Norbato/Bypass.h"
#include "Norbato/Catalogue.h"
#include "Norbato/Correlations.h"
#include "Norbato/DamperCost.h"
#include "Norbato/ModuleState.h"
#include "Norbato/PackCost.h"
#include "Norbato/PriceComponents.h"

#include <cmath>

namespace norbato {

double UnitPrice(int list, int material, int series, int model, int pitch, int teRange, int bypassType,
                 double segmentLength, const PriceOptions &o, int group)
{
    const double v = (IsDoubleBypassType(bypassType) && bypassType != 12) ? 2 : 1;
    const double x = segmentLength / v / 1000.0;
    double k = 0, F = 0, P = 0;
    int ok = 0;
    switch (series) {
    case 1:
        ok = PriceCoefficients1(model, pitch, k, F, P);
        break;
    case 2:
    case 6:
    case 7:
        ok = PriceCoefficients2(model, pitch, k, F, P);
        if (model == 6 && group == 27)
            k *= 1.1;
        break;
    case 5:
        ok = PriceCoefficients5(model, pitch, k, F, P);
        break;
    default:
        return 0.0;
    }
    if (!ok)
        return 0.0;
    double E = 0;
    if (series == 1) {
        if (o.cp) {
            F *= 1.015;
            P *= 1.025;
        }
        E = PrezzoSerieF(material, teRange, o.sc, P, x);
        if (model >= 14 && material >= 2)
            E *= 1.1;
    } else if (series == 5) {
        E = PrezzoSerie5(teRange, o.sc, P, x);
    } else {
        P = PitchScaling(model, pitch, P);
        if (model == 6 && pitch == 3 && group == 27)
            P *= 0.94;
        if (o.cp) {
            P *= 1.025;
            F *= 1.015;
        }
        if (series == 2 && o.az && model <= 3)
            F -= 0.038 * P;
        E = PrezzoSerieB(material, teRange, P, x);
    }
    double H = E * (o.ns ? 1.01 : 1.0) + F;
    if (material == 4)
        H *= 1.3;
    switch (o.tv) {
    case 1: H += 0.3 * F; break;
    case 2: H = (H + 0.3 * F) * 1.03; break;
    case 3: H = (H + 0.3 * F) * 1.03 + 0.3 * F; break;
    default: break;
    }
    if (o.rf)
        H = x * 0.1 * P + 0.3 * F + H;
    if (o.xs)
        H += HalfValueRule(series, model, pitch, x);
    if (series == 2 && model > 3)
        k *= 0.9;
    if (series == 2 && model == 3 && (group == 23 || group == 27))
        k *= 0.9;
    double M = PrezzoInValuta(list, H * 1000 * k * GroupRowRatio(list, series));
    if (series == 1 && material == 2) {
        if (model == 4 && pitch == 8)
            M *= 1.1;
        else if (model == 4 && pitch == 4)
            M *= 1.05;
        else if (model == 11)
            M *= 1.05;
        else if (model == 12)
            M *= 1.1;
        else if (model == 13)
            M *= 1.12;
    }
    return M * v;
}

double SeriesPriceFactor(int series, int base, int flag)
{
    if (series == 18 || series == 19) {
        double f = 1;
        if (base == 1 || base == 9)
            f = 0.86;
        else if (base == 2 || base == 6 || base == 7)
            f = flag ? 0.78 : 0.71;
        return f * 0.9 * 2;
    }
    if (series == 3 && (base == 1 || base == 2))
        return 1.12;
    return 1.0;
}

double ModularPriceCorrection(int series, int model, int code, int sections, double x, int units)
{
    const double e = ((DoubleModelCode(series, model) == 1 ? 4 : 1) * 50.0 * sections * units + 76) * 3;
    switch (code) {
    case 1: return series == 1 ? x * 0.99 : x;
    case 2:
    case 3: return x * 1.02;
    case 4: return (series == 1 ? x * 0.99 : x) + e;
    case 5:
    case 6: return x * 1.02 + e;
    default: return x;
    }
}

double BypassDamperPrice(int list, int series, int model, double h, double w, double d, int type, int painted)
{
    double dampers = 1;
    if ((series == 1 || series == 9) && model >= 9) {
        if (model <= 13) {
            dampers = 2;
            h /= 2;
        } else {
            dampers = 3;
            h /= 3;
        }
        switch (model) {
        case 9: model = 4; break;
        case 10: model = 6; break;
        case 12:
        case 15: model = 9; break;
        case 13:
        case 16: model = 10; break;
        case 11:
        case 14: model = 8; break;
        default: break;
        }
    }
    if (painted < 2) {
        double p = DamperCostPerArea(list, series, CatalogueSizeIndex(series, model), w, h, d, type);
        if (painted == 1)
            p *= 1.4;
        return PrezzoInValuta(list, p * dampers);
    }
    const double f = painted == 3 ? 1.4 : painted == 4 ? 1.3 : 0.64;
    return DamperTablePrice(list, d, w, h, type) * dampers * f * GroupTable(6, list) * 1.4;
}

double DamperDrivePrice(int list, int series, int model, double x, int option)
{
    const DriveRow r = DriveRowOf(ModelMapping(series, model), option);
    const double a1 = DriveConstant(1), a2 = DriveConstant(2), a3 = DriveConstant(3), a4 = DriveConstant(4);
    const double xp = (2 * r.b[4] + x) * (r.b[1] + r.b[6]) / 1000 * a1 * a2 * a3 * r.n;
    double g = 1;
    if (series == 1 || series == 9)
        g = model >= 14 ? 9 : model >= 9 ? 4 : 1;
    return PrezzoInValuta(list, (g * xp + 1000 * r.b[3] * g + g * r.b[5] * a4) * r.b[2] * GroupRowRatio(list, 9));
}

double ComponentPrice(int s, int material, int /*teRange*/, int model, int pitch, double finned, double external,
                      int bypassType, double bypassLength, int sideCode, int units, double f1, double f2, int group)
{
    (void)external;
    double C = 0;
    if (model < 7) {
        const int sideGroup = (sideCode == 1 || sideCode == 3) ? 1 : 0;
        C = SmallPackCost(material, model, pitch, sideGroup, finned, 0, 0);
        if (bypassType != 0)
            C += BypassSectionCost(3, model, finned, bypassLength, bypassType, 0, group, 0);
    } else {
        const int plates = PlateCount(model, pitch, finned);
        C = LargePackCost(3, model, plates, finned, bypassType, bypassLength, material < 1 ? 1 : material, 0,
                          model >= 14 ? 1 : 0);
        if (s == 19)
            C *= 1.15;
    }
    if (model == 6 && group == 27)
        f2 *= 0.78;
    double x = C * f1 * f2;
    if (units >= 2)
        x *= units;
    return RoundToUnit(SeriesListFactor(s, x));
}

double SeriesListFactor(int series, double x)
{
    switch (series) {
    case 2:
    case 24: return x * 0.9;
    case 3:
    case 6: return x * 1.5;
    case 9: return x * 8;
    case 10:
    case 11: return x * 9;
    case 12:
    case 13: return x * 11;
    default: return x;
    }
}

double RoundToUnit(double x)
{
    return std::trunc((100 * x + 50) / 100);
}

double RoundToMultiple(double a, double b)
{
    return std::trunc((a + b / 2) / b) * b;
}

double RoundToPowerOfTen(double x, int n)
{
    const double p = std::pow(10.0, n);
    return p * std::trunc(x / p + 0.5);
}

int CatalogueSizeIndex(int series, int model)
{
    switch (series) {
    case 1: return model;
    case 2:
    case 10: return model - 3;
    case 6:
    case 7: return model - 1;
    case 9: return model + 2;
    default: return series;
    }
}

int DoubleModelCode(int series, int model)
{
    switch (series) {
    case 1:
    case 9: return model >= 14 ? 2 : model >= 9 ? 1 : 0;
    case 2:
    case 3:
    case 12: return model >= 14 ? 1 : 0;
    default: return 0;
    }
}

int PriceCountRule(int mode, int code, int n, int &count)
{
    if (code == 0) {
        count = 0;
        return 0;
    }
    switch (mode) {
    case 1: count = n; return 0;
    case 2: count = n; return 1;
    case 3: count = n; return n;
    case 4: count = n; return n / 2;
    default: count = 1; return (code == 1 || code == 4) ? 0 : 1;
    }
}

} // namespace norbato
