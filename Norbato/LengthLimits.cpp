#include "Norbato/LengthLimits.h"

#include "Norbato/Bypass.h"
#include "Norbato/CalcContext.h"
#include "Norbato/Catalogue.h"
#include "Norbato/Correlations.h"
#include "Norbato/UnitPrice.h"

#include <cmath>

namespace norbato {

namespace {

int mapBypass(int code)
{
    return code == 11 ? 1 : code == 12 ? 4 : code;
}

bool plainBypassGroup(int code) // 1, 2, 5, 20, 21, 23, 24
{
    return code == 1 || code == 2 || code == 5 || code == 20 || code == 21 || code == 23 || code == 24;
}

// Row of the length tables by bypass code: none, the plain group, the
// 3/4/6/22/25 group, any other.
int bypassRow(int bypass)
{
    if (bypass == 0)
        return 0;
    if (plainBypassGroup(bypass))
        return 1;
    if (bypass == 3 || bypass == 4 || bypass == 6 || bypass == 22 || bypass == 25)
        return 2;
    return 3;
}

bool reinforcedGroup(int code) // 3, 4, 6, 7, 22, 25
{
    return code == 3 || code == 4 || code == 6 || code == 7 || code == 22 || code == 25;
}

struct Pairs {
    double threshold;
    double p[3][2]; // [pair][at or above, below]
};

double pick(const Pairs &t, double pitch, int sideCode, int sideOption)
{
    const int pair = (sideCode == 1 || sideOption == 1) ? 0 : sideCode == 2 ? 1 : 2;
    return pitch >= t.threshold ? t.p[pair][0] : t.p[pair][1];
}

Pairs flat(double threshold, double p1, double p2, double p3)
{
    return {threshold, {{p1, p1}, {p2, p2}, {p3, p3}}};
}

double series2(int model, double pitch, int bypass, int xs, int sideCode, int sideOption)
{
    const double t34 = xs == 1 ? 4 : 3.125;
    if (bypass == 0) {
        switch (model) {
        case 2: return pick({3.125, {{702, 502}, {0, 0}, {0, 0}}}, pitch, sideCode, sideOption);
        case 3: return pick(flat(t34, 702, 940, 940), pitch, sideCode, sideOption);
        case 4: return pick(flat(t34, 702, 1240, 1240), pitch, sideCode, sideOption);
        case 5: return pick(flat(3.8, 702, 1340, 1340), pitch, sideCode, sideOption);
        case 6: return pick({3.8, {{702, 502}, {1440, 1440}, {1440, 1440}}}, pitch, sideCode, sideOption);
        default: return 0;
        }
    }
    if (model == 3 || model == 4)
        return pick(flat(t34, 0, 1200, 1500), pitch, sideCode, sideOption);
    if (model == 5 || model == 6)
        return pick(flat(3.8, 0, 1600, 1700), pitch, sideCode, sideOption);
    return 0;
}

double series1(int model, int bypass, int sideCode, int sideOption)
{
    if (sideCode == 1 || sideOption == 1)
        return 0;
    const bool pair2 = sideCode == 2;
    if (bypass == 0) {
        if (model == 3)
            return 1540;
        if (model >= 4 && model <= 6)
            return pair2 ? 1760 : 2460;
        return pair2 ? 0 : 2500;
    }
    if (IsDoubleBypassType(bypass))
        return model == 3 ? 0 : (pair2 ? 0 : 3000);
    if (model == 3)
        return 2000;
    if (model >= 4 && model <= 6)
        return pair2 ? 2000 : 2800;
    return pair2 ? 0 : 2800;
}

double series3(int model, double pitch, int bypass, int xs, int sideCode, int sideOption)
{
    const bool m714 = model == 7 || model == 14;
    if (bypass == 0) {
        static constexpr double d[6] = {702, 940, 1240, 1340, 1440, 1800};
        if ((model >= 2 && model <= 6) || m714) {
            const double dd = m714 ? d[5] : d[model - 2];
            return pick({xs == 1 ? 6.25 : 4.55, {{702, 502}, {dd, dd}, {dd, dd}}}, pitch, sideCode, sideOption);
        }
        return pick(flat(5.56, 2800, 2800, 2800), pitch, sideCode, sideOption);
    }
    const double t55 = xs == 1 ? 7.1 : 5.5;
    if (IsDoubleBypassType(bypass)) {
        if (m714)
            return pick(flat(t55, 0, 0, 3000), pitch, sideCode, sideOption);
        if (model >= 8 && model <= 20)
            return pick(flat(5.56, 0, 2100, 2100), pitch, sideCode, sideOption);
        return 0;
    }
    switch (model) {
    case 3: return pick(flat(t55, 0, 940, 940), pitch, sideCode, sideOption);
    case 4: return pick(flat(t55, 0, 1240, 1240), pitch, sideCode, sideOption);
    case 5: return pick(flat(t55, 0, 1340, 1340), pitch, sideCode, sideOption);
    case 6: return pick(flat(t55, 0, 1700, 1700), pitch, sideCode, sideOption);
    default: break;
    }
    if (m714)
        return pick({t55, {{0, 0}, {2000, 1740}, {2400, 2400}}}, pitch, sideCode, sideOption);
    if (model >= 8 && model <= 20)
        return pick(flat(t55, 0, 2800, 2800), pitch, sideCode, sideOption);
    return 0;
}

// Models 8..13 and 15..20 of series 3 and 12: by bypass code and pitch code.
double largeTable(int bypass, int pitch)
{
    const int row = bypassRow(bypass);
    static constexpr double t[4][5] = {
        {2800, 2200, 2600, 1800, 0},
        {2800, 2600, 2800, 2200, 0},
        {2800, 2400, 2800, 2100, 0},
        {0, 0, 0, 0, 0},
    };
    const int col = (pitch >= 1 && pitch <= 3) ? 0 : pitch == 4 ? 1 : pitch == 5 ? 2 : pitch == 8 ? 3 : 4;
    return t[row][col];
}

double reinforcement2(int model, int pitch, int bypass, int sideCode)
{
    if (sideCode == 1 && bypass > 0)
        return 0;
    if (model == 2)
        return pitch == 5 ? 502 : 702;
    const double p = PlatePitchBySeries(2, model, pitch);
    if (model == 3 || model == 4) {
        const double ref = PlatePitchBySeries(2, model, model == 3 ? 1 : 5);
        int g = sideCode == 2 ? 1 : sideCode == 3 ? 2 : 0;
        if (plainBypassGroup(bypass))
            g += 2;
        if (g > 4)
            g = 4;
        static constexpr double hi[2][5] = {{702, 940, 940, 1200, 1200}, {702, 1240, 1240, 1500, 1500}};
        static constexpr double lo[2][5] = {{502, 540, 540, 800, 800}, {502, 840, 840, 1100, 1100}};
        return p >= ref ? hi[model - 3][g] : lo[model - 3][g];
    }
    if (model == 5 || model == 6) {
        if (sideCode == 1)
            return (pitch == 4 || pitch == 8 || pitch == 9) ? 502 : 702;
        const double ref = PlatePitchBySeries(2, model, 1);
        int f = 0;
        if (reinforcedGroup(bypass))
            f = 4;
        else
            f = (sideCode == 3 ? 1 : 0) + (plainBypassGroup(bypass) ? 2 : 0);
        static constexpr double hi[2][5] = {{1340, 1340, 1600, 1600, 0}, {1440, 1440, 1700, 1700, 1700}};
        static constexpr double lo[2][5] = {{940, 940, 1200, 1200, 0}, {1040, 1040, 1300, 1300, 1300}};
        return p >= ref ? hi[model - 5][f] : lo[model - 5][f];
    }
    return 0;
}

double reinforcement1(int model, int pitch, int bypass, int rf, int xs, int sideCode, int option10)
{
    if (option10 == 1 && sideCode == 3)
        return model < 9 ? 2000 : 1800;
    if (sideCode == 1)
        return 0;
    double pr = PlatePitchBySeries(1, model, xs == 1 ? 5 : 1);
    double p = PlatePitchBySeries(1, model, pitch);
    if (model == 3 || model == 4) {
        pr = RoundUpHundredth(pr);
        p = RoundUpHundredth(p);
    }
    if (rf == 1) {
        if (pr <= p)
            return 3000;
        return bypass == 0 ? 2500 : 3000;
    }
    int h = 0;
    if (reinforcedGroup(bypass))
        h = 4;
    else
        h = (sideCode == 3 ? 1 : 0) + (plainBypassGroup(bypass) ? 2 : 0);
    static constexpr double hi[4][5] = {
        {1640, 1940, 2000, 2000, 0}, {1640, 2460, 1700, 2500, 2100}, {0, 2460, 0, 2500, 2100}, {0, 2500, 0, 2500, 2100}};
    static constexpr double lo[4][5] = {
        {1140, 1140, 1600, 1600, 0}, {1160, 1660, 1300, 2100, 2100}, {0, 1660, 0, 2100, 2100}, {0, 1900, 0, 2400, 2100}};
    int row = -1;
    if (model == 3)
        row = 0;
    else if (model == 4 || model == 5)
        row = 1;
    else if (model == 6)
        row = 2;
    else if (model >= 7 && model <= 16)
        row = 3;
    if (row < 0)
        return 0; // models 1 and 2 have no reinforcement rule
    return pr <= p ? hi[row][h] : lo[row][h];
}

double reinforcement3(int model, int pitch, int bypass, int sideCode)
{
    double pr = PlatePitchOf(model, 1), p = PlatePitchOf(model, pitch);
    if (model == 7) {
        pr = std::trunc(pr);
        p = std::trunc(p);
    }
    if (sideCode == 1) {
        if (model >= 7)
            return 0;
        if (model == 6)
            return pr <= p ? 702 : 502;
        return 0;
    }
    if (model == 6) {
        int h = 0;
        if (bypass == 3 || bypass == 4 || bypass == 6 || bypass == 7)
            h = 4;
        else
            h = (sideCode == 3 ? 1 : 0) + ((bypass == 1 || bypass == 2 || bypass == 5) ? 2 : 0);
        static constexpr double hi[5] = {1440, 1440, 1700, 1700, 1700};
        static constexpr double lo[5] = {1040, 1040, 1300, 1300, 1300};
        return pr <= p ? hi[h] : lo[h];
    }
    if (model >= 7) {
        const int row = bypassRow(bypass);
        static constexpr double t[4][6] = {{1500, 1600, 1100, 1300, 900, 0},
                                           {1700, 1800, 1300, 1500, 1100, 0},
                                           {2100, 2100, 2100, 2100, 2100, 0},
                                           {0, 0, 0, 0, 0, 0}};
        const int col = pitch == 1 ? 0 : (pitch == 2 || pitch == 3) ? 1 : pitch == 4 ? 2 : pitch == 5 ? 3 : pitch == 8 ? 4 : 5;
        return t[row][col];
    }
    return 0; // models below 6 have no reinforcement rule
}

} // namespace

double MaxPackLength(int series, int material, int model, int pitch, int bypassCode, int sideOption, int rfFlag,
                     int xsFlag, int sideCode)
{
    if ((series == 2 || series == 3) && model == 6)
        series = (pitch == 3 || pitch == 6 || pitch == 7) ? 3 : 2;
    if (material == 4)
        return 1280;
    if (rfFlag == 1)
        return 2500;
    const int bypass = mapBypass(bypassCode);
    if (sideCode == 1)
        sideOption = 1;
    switch (series) {
    case 1:
        return series1(model, bypass, sideCode, sideOption);
    case 2:
        return series2(model, PlatePitchBySeries(2, model, pitch), bypass, xsFlag, sideCode, sideOption);
    case 3:
    case 12: {
        if (model >= 7 && (sideCode == 1 || sideOption == 1))
            return 0;
        if ((model >= 8 && model <= 13) || (model >= 15 && model <= 20))
            return largeTable(bypass, pitch);
        return series3(model, PlatePitchOf(model, pitch), bypass, xsFlag, sideCode, sideOption);
    }
    case 10:
    case 11: {
        if (sideCode == 1)
            return 500;
        static constexpr double without[4] = {540, 740, 940, 1040};
        static constexpr double with[4] = {600, 1000, 1200, 1300};
        if (model < 3 || model > 6)
            return 0;
        return bypass == 0 ? without[model - 3] : with[model - 3];
    }
    default:
        return 0;
    }
}

int UnitsForLength(int firstCount, int lastCount, int series, int model, int pitch, int material, int unitOption,
                   int rfFlag, int xsFlag, int bypassCode, double length, int az)
{
    if (series == 10)
        return bypassCode > 0 ? 3 : 1;
    if (unitOption == 1)
        return 3;
    if (series == 1 || ((series == 2 || series == 3) && model > 7))
        return 3;
    for (int m = firstCount; m <= lastCount; ++m) {
        const double max = MaxPackLength(series, material, model, pitch, bypassCode, m == 1 ? 1 : az, rfFlag, xsFlag, m);
        if (length <= max)
            return m;
    }
    return 3;
}

double MaxUnreinforcedLength(int series, int material, int model, int pitch, int bypassCode, int /*sideOption*/,
                             int rfFlag, int xsFlag, int sideCode, int option10, int option11, int option12)
{
    if (material == 4)
        return 1280;
    const int bypass = mapBypass(bypassCode);
    double v = 0;
    switch (series) {
    case 10: v = model == 3 ? 1000 : 1400; break;
    case 2: v = reinforcement2(model, pitch, bypass, sideCode); break;
    case 1: v = reinforcement1(model, pitch, bypass, rfFlag, xsFlag, sideCode, option10); break;
    case 3:
    case 12: v = reinforcement3(model, pitch, bypass, sideCode); break;
    default: return 0;
    }
    if (option10 == 1 || option12 > 1 || option11 == 3 || option11 == 6) {
        if (v > 1500)
            v = bypass > 0 ? 1600 : 1500;
    }
    return v;
}

double ExternalLengthForFinned(double P, int series, int model, int pitch, double finned, double q1, double t1,
                               double q2, double t2, int bypassCode, double givenBypass, int sideFlag, int material,
                               int rfFlag, int xsFlag, double &bypassLength)
{
    bypassLength = givenBypass;
    if (bypassCode > 0 && givenBypass <= 0)
        bypassLength = BypassLengthForSide(model, pitch, P, q1, t1, q2, t2, bypassCode, sideFlag, finned);
    const CalcContext &c = ctx();
    double ext = ExternalLength(0, finned, bypassCode, bypassLength, c.EndAllowance, c.EndAllowance4);
    const int units = UnitsForLength(model < 7 ? 1 : 2, 3, series, model, pitch, material, 0, rfFlag, xsFlag,
                                     bypassCode, ext);
    ApplySidePanel(model, 0, units, 0);
    ext = ExternalLength(0, finned, bypassCode, bypassLength, c.EndAllowance, c.EndAllowance4);
    return RoundToMultiple(ext, 10);
}

int OptionsPermitSeries(int o1, int o2, int o3, int o4, int o5, int series)
{
    if (series == 11)
        return 0;
    const int flag = module().seriesPermissionFlag;
    if (flag != 0 && flag != 1)
        return 0;
    return (o1 == 1 || o2 == 1 || o3 == 1 || o4 == 1 || o5 == 1) ? 0 : 1;
}

bool WithinLimit(int kind, double value, double l1, double l2, double l3, double l4)
{
    switch (kind) {
    case 1: return value <= l1;
    // The EN 308 kind is the supply side's dry temperature ratio, as the
    // dry kind: the figure the program lists against the minimum.
    case 2:
    case 4: return value <= l2;
    case 3: return value <= l3;
    case 5: return value <= l4;
    default: return false;
    }
}

bool AtMost(double a, double b)
{
    return a <= b;
}

} // namespace norbato
