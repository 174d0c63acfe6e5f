#include "Norbato/CostCoefficients.h"

#include "Norbato/Catalogue.h"
#include "Norbato/ModuleState.h"
#include "Norbato/PackCost.h"

#include <cmath>
#include <cstring>

namespace norbato {

namespace {

CostCoefficients &cc()
{
    return module().cost;
}

struct PairRow {
    double v[2][2][2][2]; // [kind-1][side group][long][fixed, per mm]
};

// Pitch-1 rows of the pack codes 6, 7 and 9 (quoted).
constexpr PairRow kSeries6 = {{{{{157.17, 1.4252}, {157.17, 1.4252}}, {{227.97, 1.4407}, {227.97, 1.4407}}},
                               {{{157.0, 2.1029}, {157.0, 2.1029}}, {{227.83, 2.1185}, {227.83, 2.1185}}}}};
constexpr PairRow kSeries7 = {{{{{299.6, 0.9128}, {256, 1.1036}}, {{384.1, 0.9436}, {339.5, 1.1344}}},
                               {{{301.5, 1.4404}, {252, 1.6344}}, {{385.9, 1.4716}, {338.5, 1.6636}}}}};
constexpr PairRow kSeries9 = {{{{{466.1, 1.3748}, {417.5, 1.5992}}, {{634.6, 1.4152}, {586, 1.6392}}},
                               {{{465.6, 2.1952}, {418.5, 2.418}}, {{634.9, 2.234}, {585, 2.4592}}}}};

// Ours: the other pitch codes scale the per-mm part of the pitch-1 rows.
double pitchCostFactor(int pitch)
{
    static constexpr double f[12] = {0, 1.0, 0.92, 0.85, 1.08, 1.04, 0.8, 0.78, 1.12, 1.15, 0.75, 0.72};
    return pitch >= 1 && pitch <= 11 ? f[pitch] : 0.0;
}

void loadPairs(const PairRow &row, int pitch)
{
    const double f = pitchCostFactor(pitch);
    for (int a = 0; a < 2; ++a)
        for (int b = 0; b < 2; ++b)
            for (int c = 0; c < 2; ++c) {
                cc().packPairs[a][b][c][0] = row.v[a][b][c][0];
                cc().packPairs[a][b][c][1] = row.v[a][b][c][1] * f;
            }
}

} // namespace

void ResetCostCoefficients()
{
    cc() = CostCoefficients{};
}

void LoadPackCostPairs(int series, int pitch)
{
    switch (series) {
    case 6: loadPairs(kSeries6, pitch); break;
    case 7: loadPairs(kSeries7, pitch); break;
    case 9: loadPairs(kSeries9, pitch); break;
    case 14: loadPairs(kSeries7, pitch + 2); break; // code 1 = series 7 code 3
    case 16: loadPairs(kSeries9, pitch + 2); break; // code 1 = series 9 code 3
    default: return;
    }
    cc().pairsSeries = series;
    cc().pairsPitch = pitch;
}

void LoadTimeFactors(int series, int model)
{
    double *f = cc().f;
    f[0] = 0;
    switch (series) {
    case 2:
        f[1] = 1.05;
        f[4] = 1.08;
        f[2] = model == 2 ? 1.02 : 1.04;
        f[3] = 1.06;
        break;
    case 3:
        f[1] = f[2] = 1.03;
        f[3] = 1.05;
        f[4] = 1.07;
        break;
    case 9:
        f[3] = 1.05;
        f[4] = 1.07;
        if (model == 5 || model == 6) {
            f[1] = 1.04;
            f[2] = 1.03;
        } else {
            f[1] = f[2] = 1.02;
        }
        break;
    default:
        f[1] = f[2] = f[3] = f[4] = 1;
        break;
    }
}

void LoadComponentTimes(int series, int model, int /*pitch*/, int plates, int supports, int bypassCount, int options,
                        double length)
{
    CostCoefficients &c = cc();
    std::memset(c.g, 0, sizeof c.g);
    std::memset(c.k, 0, sizeof c.k);
    std::memset(c.q, 0, sizeof c.q);
    std::memset(c.e, 0, sizeof c.e);
    std::memset(c.c, 0, sizeof c.c);
    std::memset(c.r, 0, sizeof c.r);
    std::memset(c.b, 0, sizeof c.b);
    const int kind = options; // the bypass kind of the framed pack
    if (series == 2) {
        // Quoted for models 2 to 6; ours scale model 4 for the others.
        switch (model) {
        case 2: c.g[0] = 1.9754; c.g[1] = 0.63167; c.g[2] = 1.72436; break;
        case 3: c.g[0] = 2.20531; c.g[1] = 1.2022; c.g[2] = 2.17613; break;
        case 4: c.g[0] = 2.32643; c.g[1] = 1.26965; c.g[2] = 2.54634; break;
        default: c.g[0] = 2.45; c.g[1] = 1.34; c.g[2] = 1.61756; c.g[3] = 1.63; break;
        }
        if (model >= 5)
            c.k[1] = (kind == 6) ? 391.11 : 239.18;
        else
            c.k[1] = kind == 4 ? 201 : kind == 6 ? 265.7 : 237.2;
        c.k[2] = model == 2 ? 120 : (model == 3 || (model == 4 && bypassCount < 2)) ? 160 : 180;
        c.k[3] = (model >= 5 ? 112 : 80) * bypassCount;
        c.k[4] = 589.95;
        c.k[5] = 4.795;
        c.k[6] = 709.42;
        c.q[1] = 2.997875 * (model - 1);
        c.q[2] = kind == 6 ? 73.7 : 67;
        c.q[3] = (kind == 2 || kind == 3 || kind == 6) ? 0 : 18.93;
        c.q[4] = plates > 8 ? 196 : 308;
        c.q[5] = 37.5;
        c.b[1] = 1214 * model / 4.0; // ours, the bypass time grows with the side
    } else if (series == 3 || series == 9) {
        c.e[0] = 3.63;
        c.e[1] = 0.37;
        c.c[0] = 583;
        c.c[1] = 146.0 * plates * (1 + 0.05 * (model % 7)); // 146 x plates quoted for series 9 model 2
        c.r[1] = model >= 12 ? 317 : 282;
        c.r[2] = supports <= 8 ? 456 : supports <= 25 ? 220 : 180;
        c.r[3] = model >= 12 ? 940.6 : 902.35;
        c.r[4] = model >= 12 ? 7.894 * supports + 0.81 * length : 7.89 * supports + 0.8 * length;
        c.r[5] = 197.5;
        const double bsel = bypassCount;
        c.b[2] = bsel > 10 ? 729 : bsel > 4 ? 972 : 1214;
        c.b[3] = bsel > 10 ? 802 : bsel > 4 ? 1069 : 1214;
        if (series == 9) {
            c.b[2] = bsel > 10 ? 607 : bsel > 4 ? 810 : 1012;
        }
    }
}

void LoadDamperTimes(int series, int model, int bypassCount)
{
    CostCoefficients &c = cc();
    static constexpr double rows[6][2] = {{852.83, 872.2},   {878.42, 1037.8}, {895.47, 1203.4},
                                          {921.06, 1369.0}, {938.12, 1534.6}, {963.7, 1700.2}};
    c.d1 = c.d2 = 0;
    int row = -1;
    if (series == 2) {
        c.d1 = (bypassCount >= 2 && model >= 3 && model <= 6) ? 872 : 0;
        return;
    }
    if (series == 9 && model >= 1 && model <= 6)
        row = model - 1;
    else if (series == 3) {
        switch (model) {
        case 9: row = 2; break;
        case 11: row = 3; break;
        case 12: row = 4; break;
        case 13: row = 5; break;
        default: return;
        }
    } else {
        return;
    }
    c.d2 = rows[row][0];
    c.d1 = bypassCount >= 2 ? rows[row][1] : 0;
}

void LoadOptionTimes(int model, int code)
{
    // Ours: the series-9 option pairs grow with the model and the code.
    CostCoefficients &c = cc();
    const double m = model < 1 ? 1 : model;
    const double k = code < 1 ? 1 : code;
    c.o[1] = 0.11 * m * k / 8;
    c.o[2] = 0.05 * m;
    c.o[3] = 12 * k;
    c.o[4] = 0.04 * m;
    c.o[5] = 8 * k;
}

void LoadOptionPair(int model)
{
    static constexpr double p[7][2] = {{0, 0}, {0.23, 0.23}, {0.32, 0.23}, {0.37, 0.24}, {0.47, 0.25}, {0.5, 0.25}, {0.61, 0.26}};
    const int m = model >= 1 && model <= 6 ? model : 0;
    cc().p[1] = p[m][0];
    cc().p[2] = p[m][1];
}

void LoadFrameProfileSet(int series, int model)
{
    double *f = cc().frameProfile;
    f[0] = f[1] = 0;
    f[2] = 160;
    if (series == 2) {
        switch (model) {
        case 2: f[0] = 19.2; f[1] = 45; break;
        case 3: f[0] = 17.54; f[1] = 34; break;
        case 4: f[0] = 21.5; f[1] = 33.5; break;
        case 5:
        case 6: f[0] = 26.7; break;
        default: break;
        }
    } else if (series == 9) {
        f[0] = model == 6 ? 25 : 21.5;
    } else if (series == 3) {
        const bool ten = model == 7 || model == 9 || model == 14 || model == 16 || model >= 18;
        f[0] = ten ? 10 : 0;
    }
}

void LoadLengthAllowances(int set)
{
    static constexpr double standard[9] = {0, 9, 8, 0.25, 0.75, 50, 50, 30, 32.5};
    static constexpr double alternative[9] = {-10, -6, -7, 0.25, 0.75, 20, 20, 30, 32.5};
    std::memcpy(cc().allowances, set == 1 ? standard : alternative, sizeof standard);
}

int SupportCount(int series, int model, double x)
{
    if (series == 2) {
        const double limit = model <= 4 ? 400 : 500;
        if (x <= limit)
            return 0;
        if (x <= 2 * limit)
            return 1;
        if (x <= 3 * limit)
            return 2;
        if (x <= 4 * limit)
            return 3;
        return 4;
    }
    if (series == 3 || series == 9)
        return int(std::trunc(x / 520));
    return 0;
}

double LabourMinutes(int component, int series, int model, int plates, int damperRows, double length,
                     int bypassCount, int option1, int option2, int optionCode)
{
    if (series != 2 && series != 3 && series != 9)
        return 0.0;
    const int s = SupportCount(series, model, length);
    LoadTimeFactors(series, model);
    LoadComponentTimes(series, model, 0, plates, s, bypassCount, damperRows, length);
    if (bypassCount >= 1)
        LoadDamperTimes(series, model, bypassCount);
    else
        cc().d1 = cc().d2 = 0;
    const CostCoefficients &c = cc();
    const double f1 = c.f[1], f2 = c.f[2], f3 = c.f[3], f4 = c.f[4];
    const double n = plates;
    const int A = bypassCount;
    double t = 0;
    switch (component) {
    case 1:
        if (series == 2) {
            if (model <= 4)
                t = n * c.g[1] * f2 * f1 + n * c.g[0] + n * c.g[2] + (c.k[1] + c.k[2] + c.k[3]) * f2;
            else
                t = n * c.g[2] + n * c.g[0] + n * c.g[3] * f2 * f1 + (c.k[3] + c.k[2]) * f2 + f3 * c.k[4] +
                    (n * c.k[5] + c.k[6]) * f4 + (n > 0 ? c.k[1] * f2 : c.k[1] * f4);
            if (A >= 1)
                t += c.k[4] * f3 * f3;
        } else {
            t = n * c.e[1] * f3 * f1 + n * c.e[0] * f3 + c.c[0] * f3 + c.c[1] * f3;
            if (A > 0)
                t += c.d2 * f3;
        }
        break;
    case 2:
        if (series == 2)
            t = (n * c.q[1] + c.q[2]) * f4 + (c.q[3] + c.q[4]) * f3 + c.q[5] * (c.q[3] > 0 ? f4 : f3);
        else {
            double r4 = c.r[4];
            const double cut = ctx().CutSize;
            if (cut > 200)
                r4 = c.r[4] * 0.5 * 10;
            else if (cut > 100)
                r4 = c.r[4] * 0.5 * 6.6;
            t = f4 * c.r[1] + f3 * c.r[2] + c.r[3] * f3 + r4 * f3 + c.r[5] * f4;
        }
        if ((series == 2 || series == 3) && A >= 2)
            t += f3 * c.d1;
        break;
    case 3:
        if (A <= 0)
            break;
        if (series == 2)
            t = c.b[1] * ((model >= 5 && c.q[3] > 0) ? f4 : f3);
        else if (series == 3)
            t = c.b[3] * f3;
        else
            t = c.b[2] * f3;
        break;
    case 5:
        t = A >= 2 ? f3 * c.d1 : 0;
        break;
    case 6:
        if (series == 9) {
            if (option1 == 1) {
                LoadOptionTimes(model, optionCode);
                t += length * c.o[1] * f2 * f3 + (length * c.o[2] + c.o[3]) * f2 + (length * c.o[4] + c.o[5]) * f2;
            }
            if (option2 == 1) {
                LoadOptionPair(model);
                t += length * c.p[2] * f2 + length * c.p[1] * f2;
            }
        }
        break;
    default:
        break;
    }
    return t / 100.0;
}

int FittingCountA(int code)
{
    return (code == 3 || code == 9 || code == 22 || code == 25) ? 8 : 4;
}

int FittingCountB(int code, double x)
{
    switch (code) {
    case 1: return 8;
    case 2: return 16;
    case 3: return x <= 1700 ? 16 : 0;
    default: return code;
    }
}

int FittingCountC(int code, double x, int bypassCode)
{
    int base = 16;
    if (code == 1 || ((code == 2 || code == 3) && x <= 1700))
        base = 0;
    if (bypassCode == 3 || bypassCode == 9 || bypassCode == 22 || bypassCode == 25)
        base += 8;
    else if (bypassCode != 0)
        base += 4;
    return base;
}

double MaterialFactor(int code)
{
    return code == 1 ? 2.75 : (code == 2 || code == 3) ? 2.81875 : 0.0;
}

double SealantCost(int series, int model, double x, double n, double price, int code)
{
    const double g = MaterialFactor(code);
    double h = 0;
    if (series == 2 || series == 3) {
        h = ComponentCostValue(series, model, 1) * ComponentCostValue(series, model, 2);
    } else if (series == 9) {
        const double v = ComponentCostValue(9, model, 1);
        h = ((2 * x + 100) * (v / 0.1 - 2) + (std::sqrt(2.0) * x + (110 - x) + x) * 2) / 1000 * v;
    }
    return h * price * n * g;
}

double ProfilePriceA(int code)
{
    switch (code) {
    case 0: return 0.848;
    case 1: return 0.375;
    case 2: return 0.348;
    case 3: return 1.85;
    case 4: return 0.885;
    case 5: return 2.8;
    case 6: return 2.397;
    case 8: return 4.033;
    default: return 0.0;
    }
}

double ProfilePriceB(int code)
{
    double v = 0;
    switch (code) {
    case 0: v = 0.704; break;
    case 1: v = 0.648; break;
    case 2: v = 0.3483; break;
    case 3:
    case 4: v = 1.2701; break;
    case 5: v = 1.5552; break;
    default: v = 0; break;
    }
    return v * 1.1;
}

double SeriesFrameSurcharge(int series, int model, double x)
{
    if (series != 3 && series != 9)
        return 0.0;
    double a = 0;
    if (series == 9) {
        if (model == 7 || model == 8)
            a = 1;
        else if (model == 9 || model == 10)
            a = 1.08;
        else if (model == 11)
            a = 1.16;
    } else {
        if (model == 14 || model == 16)
            a = 1;
        else if (model == 18 || model == 19)
            a = 1.08;
        else if (model == 20)
            a = 1.16;
    }
    const double b = x < 1500 ? 1 : x <= 2200 ? 1.07 : 1.18;
    return a * 5400 * b / 100;
}

} // namespace norbato
