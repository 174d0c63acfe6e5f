#include "Norbato/PackCost.h"

#include "Norbato/AuxRoutines.h"
#include "Norbato/Bypass.h"
#include "Norbato/CalcContext.h"
#include "Norbato/Catalogue.h"
#include "Norbato/CostCoefficients.h"
#include "Norbato/Correlations.h"
#include "Norbato/DamperCost.h"
#include "Norbato/ModuleState.h"
#include "Norbato/UnitPrice.h"

#include <cmath>

namespace norbato {

namespace {

// Component cost tables: [row][column], column 0 = the row code. The
// quoted rows (sizes, the 0.744 row, the series factors and the telling
// component costs) are kept; the other figures are ours, growing with size.
constexpr double kCost2[12][7] = {
    {0, 0.15, 0.2, 0.3, 0.4, 0.5, 0.6},
    {1, 0.211, 0.291, 0.371, 0.451, 0.531, 0.611},
    {2, 0.194, 0.274, 0.354, 0.434, 0.514, 0.594},
    {3, 0.8, 1.04, 1.33, 2.07, 3.65, 4.7},
    {4, 0.9, 1.2, 1.6, 2.4, 3.9, 5.1},
    {5, 1.1, 1.5, 2.1, 3.0, 4.4, 5.8},
    {6, 1.3, 1.8, 2.6, 3.6, 4.9, 6.4},
    {7, 1.5, 2.1, 3.1, 4.2, 5.5, 7.0},
    {8, 2.0, 2.8, 3.9, 5.1, 6.4, 8.1},
    {9, 3.0, 4.0, 5.0, 5.57, 7.09, 9.79},
    {10, 0.744, 0.744, 0.744, 0.744, 0.744, 0.744},
    {11, 0.19, 0.19, 0.29, 0.39, 0.49, 0.59},
};

constexpr double kCost9[12][12] = {
    {0, 0.6, 0.8, 1.0, 1.2, 1.4, 1.6, 1.8, 2.0, 2.2, 2.3, 2.4},
    {1, 0.6, 0.8, 1.0, 1.2, 1.4, 1.6, 1.8, 2.0, 2.2, 2.3, 2.4},
    {2, 0.5, 0.6, 0.7, 0.8, 0.9, 1.0, 1.1, 1.2, 1.3, 1.35, 1.4},
    {3, 5.0, 6.0, 7.2, 8.5, 9.8, 11.2, 12.6, 14.1, 15.6, 16.4, 17.2},
    {4, 5.82, 8.1, 10.6, 13.2, 16.0, 19.0, 22.4, 26.3, 30.5, 37.1, 44.71},
    {5, 6.4, 8.9, 11.7, 14.5, 17.6, 20.9, 24.6, 28.9, 33.5, 40.8, 49.2},
    {6, 7.0, 9.8, 12.8, 15.9, 19.3, 22.9, 27.0, 31.7, 36.8, 44.8, 54.0},
    {7, 7.7, 10.7, 14.0, 17.4, 21.1, 25.1, 29.6, 34.7, 40.3, 49.0, 59.1},
    {8, 500, 500, 18, 22.4, 26.8, 31.2, 500, 40.1, 44.6, 49.0, 53.16},
    {9, 500, 500, 18, 22.4, 26.8, 31.2, 500, 40.1, 44.6, 49.0, 53.16},
    {10, 0.744, 0.744, 0.744, 0.744, 0.744, 0.744, 0.744, 0.744, 0.744, 0.744, 0.744},
    {11, 0.59, 0.69, 0.79, 0.99, 0.99, 1.19, 0.69, 0.79, 0.99, 0.99, 1.19},
};

// Series 3: columns 1..6 models 8..13, 7..12 models 15..20, 13 model 7, 14 model 14.
constexpr double kCost3[12][15] = {
    {0, 0.755, 0.805, 0.855, 0.905, 1.005, 1.205, 1.51, 1.61, 1.71, 1.81, 2.01, 2.41, 0.75, 1.41},
    {1, 0.755, 0.805, 0.855, 0.905, 1.005, 1.205, 1.51, 1.61, 1.71, 1.81, 2.01, 2.4, 0.75, 1.41},
    {2, 0.66, 0.71, 0.76, 0.81, 0.91, 1.01, 1.32, 1.42, 1.52, 1.62, 1.82, 2.02, 0.61, 1.22},
    {3, 8.6, 9.1, 9.7, 10.3, 11.4, 13.7, 17.2, 18.3, 19.4, 20.6, 22.9, 27.4, 8.3, 16.6},
    {4, 9.5, 10.1, 10.8, 11.4, 12.7, 15.2, 19.0, 20.3, 21.6, 22.8, 25.4, 30.4, 9.2, 18.4},
    {5, 10.4, 11.1, 11.8, 12.5, 13.9, 16.6, 20.8, 22.2, 23.6, 25.0, 27.8, 33.2, 10.1, 20.2},
    {6, 11.4, 12.2, 12.9, 13.7, 15.2, 18.2, 22.8, 24.3, 25.8, 27.4, 30.4, 36.4, 11.0, 22.0},
    {7, 12.5, 13.3, 14.2, 15.0, 16.7, 20.0, 25.0, 26.6, 28.3, 30.0, 33.4, 40.0, 12.1, 24.1},
    {8, 13.7, 14.6, 15.6, 16.5, 18.3, 22.0, 27.4, 29.2, 31.1, 33.0, 36.6, 44.0, 13.3, 26.5},
    {9, 16.5, 17.6, 18.7, 19.8, 22.0, 26.4, 33.0, 35.2, 37.4, 39.6, 44.0, 53.16, 16.0, 31.9},
    {10, 0.744, 0.744, 0.744, 0.744, 0.744, 0.744, 0.744, 0.744, 0.744, 0.744, 0.744, 0.744, 0.744, 0.744},
    {11, 0.754, 0.79, 0.854, 0.89, 0.99, 1.19, 0.754, 0.79, 0.854, 0.89, 0.99, 1.19, 0.69, 0.69},
};

int series3Column(int model)
{
    if (model == 7)
        return 13;
    if (model >= 8 && model <= 13)
        return model - 7;
    if (model == 14)
        return 14;
    if (model >= 15 && model <= 20)
        return model - 8;
    return -1;
}

} // namespace

double ComponentCostValue(int series, int model, int row)
{
    if (series == 2) {
        if (row < 0 || row > 11 || model < 1 || model > 6)
            return 0.0;
        return kCost2[row][model];
    }
    if (series == 9) {
        if (row < 0 || row > 11 || model < 1 || model > 11)
            return 0.0;
        return kCost9[row][model];
    }
    if (series == 3 || series == 12) {
        const int col = series3Column(model);
        if (col < 0 || row < 0 || row > 15)
            return 0.0;
        if (row >= 12) // repeats of row 5 with their surcharges
            return kCost3[5][col] * 1.03 * ((row == 12 || row == 14) ? 1.2 : 1.65);
        return kCost3[row][col];
    }
    return 0.0;
}

double MaterialPriceFactor(int code)
{
    return code == 1 ? 3 : code == 2 ? 4.5 : code == 3 ? 5.75 : 0.0;
}

double ProfileFactor(int code)
{
    return code == 1 ? 3.82 : code == 2 ? 3.9346 : code == 3 ? 4.9646 : 2.79;
}

double SeriesComponentFactor(int series, int model)
{
    if (series == 2) {
        static constexpr double f[7] = {0, 0, 0.19, 0.29, 0.39, 0.49, 0.59};
        return model >= 2 && model <= 6 ? f[model] : 0.0;
    }
    if (series == 9) {
        switch (model) {
        case 1: return 0.59;
        case 2: return 0.69;
        case 3:
        case 8: return 0.79;
        case 4:
        case 5:
        case 9:
        case 10: return 0.99;
        case 6:
        case 11: return 1.19;
        default: return 0.0;
        }
    }
    if (series == 3) {
        static constexpr double f[7] = {0.69, 0.754, 0.79, 0.854, 0.89, 0.99, 1.19};
        const int m = SinglePackModel(model);
        return m >= 7 && m <= 13 ? f[m - 7] : 0.0;
    }
    return 0.0;
}

double FrameProfileHeight(int series, int model)
{
    if (series == 2)
        return 20;
    if (series == 3 && model >= 7 && model <= 20)
        return (model == 12 || model == 13 || model == 19 || model == 20) ? 40 : 30;
    if (series == 9 && model >= 1 && model <= 11) {
        if (model == 1)
            return 20;
        return (model == 5 || model == 6 || model == 10 || model == 11) ? 40 : 30;
    }
    return 0.0;
}

double SeriesCostFactorTable(double x, int series)
{
    switch (series) {
    case 2: return x * 0.9;
    case 3:
    case 6: return x * 1.5;
    case 8: return x * 8;
    case 9: return x * 9;
    case 10: return x * 11;
    case 16: return x * 1.6;
    default: return x;
    }
}

double AirOpeningCost(int kind, int option, int series, int model)
{
    if (option != 2)
        return 0.0;
    auto band = [&](double a, double b, double c) { return model <= 4 ? a : model <= 12 ? b : c; };
    const double first = band(300.5, 123.19318181818181, 50.1375);
    if (series == 2 || series == 3)
        return first;
    if ((series == 5 || series == 6) && kind != 1 && kind != 4)
        return band(689.02, 403, 271.06666666666666);
    if (series == 4 || series == 5 || series == 6)
        return 1.08 * first;
    return 0.0;
}

int LabourKindOfSeries(int series)
{
    return series == 2 ? 2 : (series == 3 || series == 9) ? 5 : 0;
}

double ComponentTimeCost(int part, int series, int model, int supports, double length)
{
    LoadTimeFactors(series, model);
    const double f1 = module().cost.f[1], f2 = module().cost.f[2];
    // Ours: per-metre, fixed and per-support times of the pack assembly.
    const double t1 = 0.8, t0 = 583, ts = 7.89;
    const double L = length;
    if (series == 2) {
        const double whole = (((supports + 1) * ts + L * t1) * f1 * f2 + t0) / 100;
        if (part == 1)
            return L * t1 * f1 * f2 / 100;
        if (part == 2)
            return t0 / 100;
        return whole;
    }
    if (series == 3 || series == 9) {
        if (part == 1)
            return L * t1 * f1 * f2 / 100;
        if (part == 2)
            return t0 * f1 * f2 / 100;
        return (L * t1 * f1 * f2 + t0 * f1 * f2) / 100;
    }
    return 0.0;
}

double CutPackCost(int model, double length, int profileKind, int count)
{
    const double cut = ctx().CutSize;
    const double r = cut > 200 ? 350 : 215;
    const double u = 1e-6 * r * 8 * length * 1.6 * 6.045;
    const int w = cut >= 200 ? 8 : 6;
    const double v = cut >= 200 ? 16 : 12;
    const double d = FreeWidth(3, model, ctx().PackSide, 3) / 1000 * ProfilePriceA(w);
    return 2 * u + 2 * ProfileFactor(profileKind) * d + v * count;
}

double CutExtraCost(int /*model*/)
{
    // Ours: the fittings of the second cut pack.
    return ctx().CutSize >= 200 ? 8 : 6;
}

double LargePackCost(int series, int model, int plates, double packLength, int bypassCode, double bypassLength,
                     int material, int profileKind, int multiUnit)
{
    (void)bypassLength;
    const CalcContext &c = ctx();
    double A = 1;
    int m = model;
    if (multiUnit == 1) {
        A = c.CutSize > 0 ? 1 : 4;
        if (series == 3)
            m = SinglePackModel(model);
        else if (series == 9)
            m = SeriesNineCostModel(model);
    }
    const int supports = SupportCount(series, m, packLength);
    ComponentTimeCost(1, series, m, supports, packLength);
    ComponentTimeCost(2, series, m, supports, packLength);
    const int bypassCount = bypassCode != 0 ? 1 : 0;
    const int kind = LabourKindOfSeries(series);
    double L = 0;
    for (int component : {1, 2, 3, 6, 5})
        L += LabourMinutes(component, series, m, plates, kind, packLength, bypassCount, 0, 0, 0);
    const double I = SealantCost(series, m, packLength, plates, 0.05, material);
    const double J = MaterialPriceFactor(material);
    const double K = FreeWidth(series, m, c.PackSide, 3) / 1000 * (c.CutSize > 0 ? 2 : 4);
    const double O = ProfileFactor(profileKind) * ProfilePriceA(profileKind) * K;
    double P = ProfilePriceB(profileKind) * K;
    if (series == 3 && (model == 7 || model == 14))
        P *= 0.38;
    if (profileKind == 0)
        P *= 6.05;
    else if (profileKind == 1 || profileKind == 2)
        P *= 9.36;
    else
        P = packLength;
    const double Q = SeriesComponentFactor(series, m);
    const double R = ComponentCostValue(series, m, 5);
    const int frameCode = m <= 9 || (m >= 14 && m <= 16) ? 1 : (m == 10 || m == 11 || m == 17 || m == 18) ? 2 : 3;
    const double S = FittingCountA(bypassCode);
    const double U = FittingCountB(frameCode, packLength);
    const double b = FittingCountC(frameCode, packLength, bypassCode);
    const double W = (0.012 * U + O + J * I + P + 2 * R + 0.0156 * b + 0.0604 * S * Q + 0.05425 * 6.05 * S * Q) * A +
                     A * L / 60 * 26;
    double B = 0;
    if (c.CutSize > 0) {
        B = CutPackCost(m, packLength, profileKind, 1);
        if (multiUnit == 1)
            B += CutExtraCost(m);
    }
    const double V = c.CutPack ? (W + B) * 2 + 28.61 : A * B + W;
    const double C = A >= 2 ? SeriesFrameSurcharge(series, model, packLength) / 60 * 26 : 0;
    double cost = (C + V) * 8;
    if (series == 3 && m == 7)
        cost *= 0.85;
    return cost;
}

double SmallPackCost(int kind, int packCode, int pitch, int sideGroup, double length, int optionF, int optionG)
{
    double m = 0;
    if (packCode == 6 || packCode == 9 || packCode == 16)
        m = 1;
    else if (packCode == 7 || packCode == 14)
        m = 4.0 / 3.0;
    else
        return 0.0;
    LoadPackCostPairs(packCode, pitch);
    const int k = (kind == 2) ? 1 : 0;
    const int g = sideGroup ? 1 : 0;
    const int l = length > 1500 ? 1 : 0;
    const double fixed = module().cost.packPairs[k][g][l][0];
    const double perLength = module().cost.packPairs[k][g][l][1];
    const double r = perLength * m;
    const double t = kind == 1 ? 1.1 * r : kind == 2 ? 1.21 * r : r;
    double u = fixed * m;
    if (optionF)
        u *= 1.3;
    double v = t;
    if (optionF)
        v *= 1.1;
    if (optionG)
        v *= 1.5;
    double cost = v * length + u;
    if (packCode == 6) {
        static constexpr double f[10] = {1, 1.092, 1.26445, 1.1766, 1.144, 1.144, 1.06, 1.06, 1.1752, 1.196};
        if (pitch >= 1 && pitch <= 9)
            cost *= f[pitch];
    }
    if (packCode == 16 && pitch == 6)
        cost *= 0.88;
    if (kind == 2)
        cost *= 0.925;
    if (packCode >= 14)
        cost = cost * 4 + 40;
    return cost;
}

double BypassSectionLabour(int model, double bypassLength, int bypassCode, int sideOption)
{
    double r = 8, u = 0;
    if (model >= 7) {
        r = 4;
        u = FittingCountA(bypassCode) * ComponentCostValue(3, model, 5);
    }
    double l = ((0.0241 * bypassLength + 8.8425) * 1.25 + 8.125 + u) * r;
    if ((bypassCode == 1 || bypassCode == 4) && sideOption)
        l *= 1.5;
    return l;
}

double BypassSectionCost(int /*series*/, int model, double finned, double bypassLength, int bypassCode,
                         int sideOption, int group, int part)
{
    int m = model;
    double o = 1, mult = 1;
    if (model >= 14) {
        m = SinglePackModel(model);
        o = 4;
        mult = 2;
    } else if (ctx().CutSize > 0) {
        m = model - 1;
    }
    double labour = 0, damper = 0;
    const double r = m >= 7 ? 4 : 8;
    if ((part == 0 || part == 1) && bypassCode != 7)
        labour = BypassSectionLabour(m, bypassLength, bypassCode, sideOption);
    if ((part == 0 || part == 2) && bypassCode != 0 && bypassCode != 1 && bypassCode != 4)
        damper = r * 5.416666666666666 +
                 DamperPriceZ(group, m, finned, bypassLength, bypassCode, ctx().PaintedDamper);
    return damper * mult + labour * o;
}

double SeriesThreeBypassWeight(int bypassCode, int model, double length, int option)
{
    double perMetre = 0, fixed = 0;
    const int m = SinglePackModel(model);
    if (option && m >= 6 && m <= 9) {
        switch (m) {
        case 6: perMetre = 1.24032; fixed = 2.63; break;
        case 7: perMetre = 1.46832; fixed = 5.517; break;
        default: perMetre = 1.69632; fixed = 7.04; break;
        }
    } else {
        switch (m) {
        case 6: perMetre = 3.6176; fixed = 2.51; break;
        case 7: perMetre = 4.2826; fixed = 5.254; break;
        case 8:
        case 9: perMetre = 4.9476; fixed = 6.835; break;
        case 10:
        case 11: perMetre = 5.6126; fixed = 8.7469; break;
        case 12: perMetre = 6.2776; fixed = 10.786; break;
        case 13: perMetre = 8.2726; fixed = 15.507; break;
        default: return 0.0;
        }
    }
    const double d = option ? 0.07 : 0.2;
    return perMetre * length / 1000 + d + fixed * (IsDoubleBypassType(bypassCode) ? 2 : 1);
}

double SeriesThreeFrameWeight(int model, int pitch, double length, double outerLength, int bypassCode, int option,
                              int count)
{
    const double n = PlateCount(model, pitch, length);
    double l = 0, h = 0;
    switch (model) {
    case 6:
        if (option) {
            l = 0.1539; h = 3.11;
        } else if (bypassCode == 7) {
            l = 0.1466; h = 2.96;
        } else {
            l = 0.117; h = 2.96;
        }
        break;
    case 7:
    case 14:
        if (option) { l = 0.2155; h = 5.92; } else { l = 0.2013; h = 5.75; }
        break;
    case 10:
    case 11:
    case 17:
    case 18: l = 0.3294; h = 9.43; break;
    case 12:
    case 19: l = 0.4068; h = 11.629; break;
    case 13:
    case 20: l = 0.5858; h = 16.7187; break;
    case 8:
    case 9:
    case 15:
    case 16:
        if (option) { l = 0.2698; h = 7.59; } else { l = 0.2569; h = 7.369; }
        break;
    default: break;
    }
    double w = n * l + 2 * h + (model == 6 ? 0.377 : 0.86) * 4 * (outerLength - 2 * ctx().PanelFactor) / 1000 +
               length * 2.149 / 1000 + 0.21 * (IsDoubleBypassType(bypassCode) ? 2 : 1);
    if (ctx().CutPack)
        return (SheetWeight(model, length) + w) * 2;
    if (count > 0)
        w *= 4;
    return w;
}

} // namespace norbato
