// Refrigerant and steam saturation. Each refrigerant's bubble and dew lines
// are the two-constant fit ln p = a - b / T through its saturation
// pressures at 0 and 40 degC, read from the published saturation tables
// (ASHRAE Fundamentals 2017 ch. 30 for R22, R134a, R32, R404A, R407C,
// R410A, R507A; the makers' tables for R407F, R448A, R449A, R452A, R513A).
// Latent heat at 0 degC from the same tables, carried to other
// temperatures by Watson's relation (exponent 0.38) with the critical
// temperature; liquid and vapour cp are mean values of 0-40 degC. Steam:
// IAPWS-IF97 region 4.

#include "suppliers/coilmodel/CoilModel.h"

#include <cmath>

namespace zolva::coilmodel {

namespace {

constexpr double kT0 = 273.15;
constexpr double kR = 8.314462618; // J/(mol K)
constexpr double kVapourCompressibility = 0.88;

struct Row {
    int code;
    const char *name;
    double tc, molarMass;
    double bubble0, bubble40, dew0, dew40; // bar abs
    double latent0;                        // kJ/kg
    double cpL, cpV;                       // kJ/(kg K)
    double rhoL;                           // kg/m3
};

constexpr Row kRows[] = {
    {5, "R22", 96.15, 86.47, 4.98, 15.34, 4.98, 15.34, 205.0, 1.17, 0.74, 1282.0},
    {4, "R134A", 101.06, 102.03, 2.93, 10.17, 2.93, 10.17, 198.6, 1.36, 0.90, 1295.0},
    {12, "R407C", 86.0, 86.2, 5.65, 17.45, 4.60, 15.35, 213.0, 1.42, 0.98, 1240.0},
    {13, "R404A", 72.1, 97.6, 6.10, 18.25, 5.98, 18.05, 164.0, 1.35, 0.98, 1150.0},
    {16, "R410A", 71.36, 72.58, 8.00, 24.25, 7.98, 24.15, 221.0, 1.55, 1.20, 1170.0},
    {15, "R507A", 70.6, 98.86, 6.22, 18.60, 6.22, 18.60, 160.0, 1.38, 1.00, 1160.0},
    {72, "R407F", 82.6, 82.1, 6.40, 19.40, 5.35, 17.30, 230.0, 1.45, 1.02, 1200.0},
    {78, "R448A", 83.7, 86.3, 5.95, 18.45, 4.80, 16.20, 205.0, 1.40, 0.98, 1200.0},
    {79, "R449A", 81.5, 87.2, 5.90, 18.35, 4.75, 16.10, 203.0, 1.40, 0.98, 1200.0},
    {81, "R452A", 75.0, 103.5, 6.40, 19.30, 5.80, 17.90, 162.0, 1.36, 0.98, 1230.0},
    {80, "R513A", 94.9, 108.4, 3.27, 10.90, 3.27, 10.90, 185.0, 1.36, 0.93, 1220.0},
    {82, "R32", 78.1, 52.02, 8.13, 24.78, 8.13, 24.78, 315.3, 1.85, 1.47, 1055.0},
};

void Fit(double p0, double p40, double &a, double &b)
{
    const double t1 = kT0, t2 = kT0 + 40.0;
    b = std::log(p40 / p0) / (1.0 / t1 - 1.0 / t2);
    a = std::log(p0) + b / t1;
}

double Pressure(double a, double b, double t) { return std::exp(a - b / (t + kT0)); }
double Temperature(double a, double b, double p) { return b / (a - std::log(p)) - kT0; }

// IAPWS-IF97 region 4 coefficients.
constexpr double n[11] = {0.0,
                          0.11670521452767e4,
                          -0.72421316703206e6,
                          -0.17073846940092e2,
                          0.12020824702470e5,
                          -0.32325550322333e7,
                          0.14915108613530e2,
                          -0.48232657361591e4,
                          0.40511340542057e6,
                          -0.23855557567849,
                          0.65017534844798e3};

} // namespace

bool FindRefrigerant(int code, Refrigerant &out)
{
    for (const Row &row : kRows) {
        if (row.code != code)
            continue;
        out.code = row.code;
        out.name = row.name;
        out.criticalTemperature = row.tc;
        out.molarMass = row.molarMass;
        Fit(row.bubble0, row.bubble40, out.bubbleA, out.bubbleB);
        Fit(row.dew0, row.dew40, out.dewA, out.dewB);
        out.latentAt0 = row.latent0 * 1000.0;
        out.cpLiquid = row.cpL * 1000.0;
        out.cpVapour = row.cpV * 1000.0;
        out.liquidDensity = row.rhoL;
        return true;
    }
    return false;
}

double BubblePressure(const Refrigerant &r, double t) { return Pressure(r.bubbleA, r.bubbleB, t); }
double DewPressure(const Refrigerant &r, double t) { return Pressure(r.dewA, r.dewB, t); }
double MeanSaturationPressure(const Refrigerant &r, double t) { return 0.5 * (BubblePressure(r, t) + DewPressure(r, t)); }
double DewTemperature(const Refrigerant &r, double p) { return Temperature(r.dewA, r.dewB, p); }

double MeanSaturationTemperature(const Refrigerant &r, double p)
{
    // The mean line is not of the fit's form: Newton on it from the dew line.
    double t = DewTemperature(r, p);
    for (int i = 0; i < 30; ++i) {
        const double f = MeanSaturationPressure(r, t) - p;
        const double d = (MeanSaturationPressure(r, t + 0.01) - MeanSaturationPressure(r, t - 0.01)) / 0.02;
        if (d <= 0.0)
            break;
        const double step = f / d;
        t -= step;
        if (std::abs(step) < 1e-7)
            break;
    }
    return t;
}

double LatentHeat(const Refrigerant &r, double t)
{
    if (t >= r.criticalTemperature)
        return 0.0;
    return r.latentAt0 * std::pow((r.criticalTemperature - t) / r.criticalTemperature, 0.38);
}

double VapourDensity(const Refrigerant &r, double t)
{
    const double p = DewPressure(r, t) * 1.0e5;
    return p * r.molarMass / 1000.0 / (kVapourCompressibility * kR * (t + kT0));
}

double LiquidEnthalpy(const Refrigerant &r, double t) { return r.cpLiquid * t; }

double VapourEnthalpy(const Refrigerant &r, double tSaturation, double superheat)
{
    return LiquidEnthalpy(r, tSaturation) + LatentHeat(r, tSaturation) + r.cpVapour * superheat;
}

double SteamSaturationPressure(double t)
{
    const double T = t + kT0;
    const double theta = T + n[9] / (T - n[10]);
    const double A = theta * theta + n[1] * theta + n[2];
    const double B = n[3] * theta * theta + n[4] * theta + n[5];
    const double C = n[6] * theta * theta + n[7] * theta + n[8];
    return std::pow(2.0 * C / (-B + std::sqrt(B * B - 4.0 * A * C)), 4.0);
}

double SteamSaturationTemperature(double p)
{
    const double beta = std::pow(p, 0.25);
    const double E = beta * beta + n[3] * beta + n[6];
    const double F = n[1] * beta * beta + n[4] * beta + n[7];
    const double G = n[2] * beta * beta + n[5] * beta + n[8];
    const double D = 2.0 * G / (-F - std::sqrt(F * F - 4.0 * E * G));
    const double T = (n[10] + D - std::sqrt((n[10] + D) * (n[10] + D) - 4.0 * (n[9] + n[10] * D))) / 2.0;
    return T - kT0;
}

double SteamLatentHeat(double t)
{
    if (t >= 374.15)
        return 0.0;
    return 2257.0e3 * std::pow((374.15 - t) / 274.15, 0.38);
}

} // namespace zolva::coilmodel
