#include "Norbato/DamperCost.h"

#include "Norbato/Bypass.h"
#include "Norbato/ModuleState.h"

#include <cmath>

namespace norbato {

namespace {

// Cost coefficients (lire, g/m, hours), reloaded at every call.
struct DamperCoefficients {
    double frameAllowance = 0.035; // m
    double bladeMassPerMetre = 987;
    double materialPrice = 6000;
    double labourRate = 2000;
    double labourPerKg = 0.02;
    double sealPricePerMetre = 300;
    double sideProfileMass = 1598;
    double sideProfileMass2 = 1598;
    double frameProfileMass = 1022;
    double crossProfileMass = 1950;
    double pinPrice = 2700;
    double linkagePrice = 35000;
};

constexpr double kSides[11] = {300, 400, 500, 600, 700, 750, 800, 850, 900, 1000, 1200};

// Price table: rows by pack side 300..2100, columns widths 200..2200, then
// slope, intercept and height code. Rows 300, 400, 1200 and 2100 at widths
// 200, 300, 1700, 1800, 2200 and their lines are quoted; the rest is ours
// (linear between the quoted values).
constexpr double kTable[19][24] = {
    {29.15, 32.66, 36.17, 39.67, 43.18, 46.68, 50.19, 53.69, 57.20, 60.71, 64.21, 67.72, 71.22, 74.73, 78.23, 81.74, 105.62, 109.02, 112.42, 115.82, 119.22, 0.03399, 44.486, 2},  // 300
    {36.05, 40.10, 44.07, 48.04, 52.01, 55.97, 59.94, 63.91, 67.88, 71.85, 75.82, 79.79, 83.75, 87.72, 91.69, 95.66, 125.13, 129.13, 133.13, 137.13, 141.13, 0.03990, 53.374, 3},  // 400
    {42.09, 46.65, 51.02, 55.39, 59.76, 64.13, 68.50, 72.87, 77.24, 81.61, 85.98, 90.35, 94.72, 99.09, 103.47, 107.84, 142.14, 146.67, 151.20, 155.72, 160.25, 0.04513, 61.013, 4},  // 500
    {48.13, 53.20, 57.97, 62.74, 67.51, 72.29, 77.06, 81.83, 86.60, 91.38, 96.15, 100.92, 105.69, 110.47, 115.24, 120.01, 159.15, 164.21, 169.26, 174.32, 179.37, 0.05036, 68.651, 5},  // 600
    {54.17, 59.74, 64.92, 70.09, 75.27, 80.44, 85.62, 90.79, 95.97, 101.14, 106.32, 111.49, 116.66, 121.84, 127.01, 132.19, 176.16, 181.75, 187.33, 192.91, 198.49, 0.05559, 76.290, 6},  // 700
    {60.21, 66.29, 71.87, 77.44, 83.02, 88.60, 94.17, 99.75, 105.33, 110.90, 116.48, 122.06, 127.63, 133.21, 138.79, 144.37, 193.18, 199.28, 205.39, 211.50, 217.61, 0.06082, 83.928, 7},  // 800
    {66.26, 72.84, 78.82, 84.80, 90.77, 96.75, 102.73, 108.71, 114.69, 120.67, 126.65, 132.63, 138.60, 144.58, 150.56, 156.54, 210.19, 216.82, 223.46, 230.09, 236.73, 0.06605, 91.567, 8},  // 900
    {72.30, 79.38, 85.77, 92.15, 98.53, 104.91, 111.29, 117.67, 124.05, 130.43, 136.81, 143.19, 149.57, 155.96, 162.34, 168.72, 227.20, 234.36, 241.52, 248.69, 255.85, 0.07128, 99.205, 9},  // 1000
    {78.34, 85.93, 92.72, 99.50, 106.28, 113.06, 119.85, 126.63, 133.41, 140.20, 146.98, 153.76, 160.54, 167.33, 174.11, 180.89, 244.21, 251.90, 259.59, 267.28, 274.97, 0.07651, 106.844, 10},  // 1100
    {84.38, 92.48, 99.67, 106.85, 114.03, 121.22, 128.41, 135.59, 142.77, 149.96, 157.14, 164.33, 171.51, 178.70, 185.88, 193.07, 261.22, 269.44, 277.65, 285.87, 294.09, 0.08174, 114.482, 11},  // 1200
    {92.16, 100.67, 108.37, 116.07, 123.76, 131.46, 139.16, 146.86, 154.55, 162.25, 169.95, 177.64, 185.34, 193.04, 200.74, 208.43, 282.93, 291.81, 300.69, 309.58, 318.46, 0.08845, 124.069, 12},  // 1300
    {99.94, 108.87, 117.08, 125.29, 133.49, 141.70, 149.91, 158.12, 166.33, 174.54, 182.75, 190.96, 199.17, 207.38, 215.59, 223.80, 304.63, 314.18, 323.74, 333.29, 342.84, 0.09516, 133.656, 13},  // 1400
    {107.72, 117.06, 125.78, 134.50, 143.22, 151.95, 160.67, 169.39, 178.11, 186.83, 195.55, 204.27, 213.00, 221.72, 230.44, 239.16, 326.34, 336.56, 346.77, 356.99, 367.21, 0.10187, 143.243, 14},  // 1500
    {115.50, 125.25, 134.49, 143.72, 152.95, 162.19, 171.42, 180.65, 189.89, 199.12, 208.36, 217.59, 226.82, 236.06, 245.29, 254.52, 348.05, 358.93, 369.82, 380.70, 391.58, 0.10858, 152.830, 15},  // 1600
    {123.27, 133.45, 143.19, 152.94, 162.68, 172.43, 182.18, 191.92, 201.67, 211.41, 221.16, 230.90, 240.65, 250.40, 260.14, 269.89, 369.75, 381.30, 392.86, 404.41, 415.96, 0.11528, 162.418, 16},  // 1700
    {131.05, 141.64, 151.90, 162.16, 172.41, 182.67, 192.93, 203.19, 213.44, 223.70, 233.96, 244.22, 254.48, 264.73, 274.99, 285.25, 391.46, 403.68, 415.90, 428.11, 440.33, 0.12199, 172.005, 17},  // 1800
    {138.83, 149.83, 160.60, 171.37, 182.14, 192.91, 203.68, 214.45, 225.22, 235.99, 246.76, 257.53, 268.30, 279.07, 289.84, 300.61, 413.17, 426.05, 438.94, 451.82, 464.70, 0.12870, 181.592, 18},  // 1900
    {146.61, 158.03, 169.31, 180.59, 191.87, 203.16, 214.44, 225.72, 237.00, 248.28, 259.57, 270.85, 282.13, 293.41, 304.69, 315.98, 434.87, 448.42, 461.98, 475.53, 489.08, 0.13541, 191.179, 19},  // 2000
    {154.39, 166.22, 178.01, 189.81, 201.60, 213.40, 225.19, 236.99, 248.78, 260.57, 272.37, 284.16, 295.96, 307.75, 319.55, 331.34, 456.58, 470.80, 485.01, 499.23, 513.45, 0.14212, 200.766, 20},  // 2100
};

} // namespace

bool DamperModelKnown(int model)
{
    return model >= 3 && model <= 13;
}

double DamperBomCost(int doubleFlag, int wideFlag, double width, double height, double side, int modelIndex)
{
    const DamperCoefficients k;
    const double nb = std::trunc(side / 100) - 1;
    const double n = std::trunc(side / 100);
    double h = 0;
    if (doubleFlag) {
        h = height + (modelIndex <= 3 ? -16 : modelIndex <= 8 ? -6 : 6);
        width /= 2;
    } else {
        h = height + (modelIndex <= 3 ? -23 : modelIndex <= 8 ? -8 : 3);
    }
    double wmm = 0;
    if (modelIndex <= 3)
        wmm = width - 22;
    else if (modelIndex == 4 || modelIndex == 6 || modelIndex == 8)
        wmm = width - 7;
    else
        wmm = width + 2;
    double w = wmm / 1000;
    if (doubleFlag)
        w *= 2;
    const double m = h / 1000;
    const double o = w + m + k.frameAllowance * (doubleFlag ? 4 : 3);
    const int s1 = side - 90 <= 800 ? 1 : side - 90 <= 1500 ? 2 : 4;
    const double oo = (o - 0.07) * 1000;
    const int s2 = oo <= 800 ? 1 : oo <= 1500 ? 2 : oo <= 2000 ? 3 : 4;
    const double linkage = (s1 > s2 ? s1 : s2) * k.linkagePrice;
    auto byMass = [&](double q) { return q * k.labourPerKg * k.labourRate + q * k.materialPrice; };
    const double bladeMass = nb * k.bladeMassPerMetre / 1000 * (w - 0.002) + nb * k.bladeMassPerMetre / 1000 * (m - 0.002);
    const double blades = byMass(bladeMass);
    const double seals = (n * w + n * m) * k.sealPricePerMetre;
    const double frame = byMass(2 * o * k.frameProfileMass / 1000);
    double profileMass = k.sideProfileMass2 + k.sideProfileMass + k.crossProfileMass;
    if (doubleFlag)
        profileMass += k.crossProfileMass;
    double profileQ = (side - 90) / 1000 * profileMass / 1000;
    if (wideFlag)
        profileQ += k.sideProfileMass2 / 1000 * 0.2;
    const double profiles = byMass(profileQ);
    const double pins = nb * (doubleFlag + 2) * k.pinPrice;
    return linkage + blades + seals + frame + profiles + pins + (wideFlag ? 15000 : 0);
}

bool DamperTableWidthKnown(double finned, double bypassLength)
{
    const double w = finned + bypassLength;
    return w >= 200;
}

double DamperTablePrice(int group, double side, double finned, double bypassLength, int bypassType)
{
    const double w = finned + bypassLength;
    const int row = int(std::trunc(side / 100 - 1)) - 2;
    if (row < 0 || row > 18 || w < 200)
        return 0.0;
    const double *r = kTable[row];
    double price = 0;
    if (w > 2200) {
        price = r[22] + r[21] * w;
    } else {
        const int col = int(std::trunc(w / 100)) - 2;
        const double frac = w / 100 - std::trunc(w / 100);
        price = r[col];
        if (frac > 0 && col + 1 <= 20)
            price += (r[col + 1] - r[col]) * frac;
    }
    price += 25 + 5 * r[23];
    if (bypassType == 5)
        price += 25;
    if (group == 25)
        price *= 1.3;
    return price;
}

double DamperCostZ(int group, int model, double finned, double bypassLength, int bypassType, int paintedCode)
{
    if (!DamperModelKnown(model))
        return 0.0;
    const int index = model - 3;
    const double side = kSides[index];
    if (paintedCode > 1) {
        const double t = DamperTablePrice(group, side, finned, bypassLength, bypassType);
        return t * (paintedCode == 3 ? 1.4 : paintedCode == 4 ? 1.3 : 0.64);
    }
    double cost = DamperBomCost(IsDoubleBypassType(bypassType), bypassType == 8 || bypassType == 9 ? 1 : 0, finned,
                                bypassLength, side, index);
    if (paintedCode == 1)
        cost *= 1.4;
    return cost / 1936.27 * 0.8666666666666667;
}

double DamperPriceZ(int group, int model, double finned, double bypassLength, int bypassType, int paintedCode)
{
    const double c = DamperCostZ(group, model, finned, bypassLength, bypassType, paintedCode);
    return (model > 6 || ctx().CutSize > 0) ? c * 8 : c * 5.020080321285141;
}

} // namespace norbato
