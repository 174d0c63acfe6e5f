// The coil rating: surface geometry, air-side j and f, fin efficiency,
// liquid-side coefficient and pressure drop, and the dry and wet
// effectiveness-NTU ratings. Sources are named where they are used.

#include "suppliers/coilmodel/CoilModel.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>

namespace zolva::coilmodel {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kCpAir = 1006.0, kCpVapour = 1860.0;
// Our constant: a wet surface's friction over the dry one's.
constexpr double kWetFriction = 1.2;

double FinConductivity(int material) { return material == 3 || material == 4 ? 386.0 : 204.0; }
double FinDensity(int material) { return material == 3 || material == 4 ? 8940.0 : 2700.0; }
double TubeConductivity(int material)
{
    switch (material) {
    case 2:
    case 3: return 16.0;
    case 4: return 50.0;
    default: return 386.0;
    }
}
double TubeDensity(int material) { return material == 2 || material == 3 ? 8000.0 : material == 4 ? 7850.0 : 8940.0; }

// Air viscosity (Sutherland) and conductivity near ambient.
double AirViscosity(double t)
{
    const double T = t + 273.15;
    return 1.458e-6 * std::pow(T, 1.5) / (T + 110.4);
}
double AirConductivity(double t) { return 0.02436 + 7.8e-5 * t; }

struct Surface {
    double faceArea = 0.0, minArea = 0.0, sigma = 0.0;
    double finArea = 0.0, tubeArea = 0.0, outsideArea = 0.0, insideArea = 0.0;
    double hydraulic = 0.0, collar = 0.0, di = 0.0, depth = 0.0;
    double pt = 0.0, pl = 0.0, fp = 0.0, delta = 0.0;
};

Surface MakeSurface(const CoilSpec &c)
{
    Surface s;
    s.pt = c.geometry.tubePitch / 1000.0;
    s.pl = c.geometry.rowPitch / 1000.0;
    s.fp = c.finPitch / 1000.0;
    s.delta = c.finThickness / 1000.0;
    const double od = c.geometry.tubeOd / 1000.0;
    s.collar = od + 2.0 * s.delta;
    s.di = od - 2.0 * c.tubeWall / 1000.0;
    const double height = c.tubesPerRow * s.pt, length = c.finnedLength;
    s.depth = c.rows * s.pl;
    s.faceArea = height * length;
    const double tubes = double(c.rows) * c.tubesPerRow;
    s.minArea = c.tubesPerRow * (s.pt - s.collar) * length * (s.fp - s.delta) / s.fp;
    s.sigma = s.minArea / s.faceArea;
    s.finArea = 2.0 * (height * s.depth - tubes * kPi * s.collar * s.collar / 4.0) * length / s.fp;
    s.tubeArea = tubes * kPi * s.collar * length * (1.0 - s.delta / s.fp);
    s.outsideArea = s.finArea + s.tubeArea;
    s.insideArea = tubes * kPi * s.di * length;
    s.hydraulic = 4.0 * s.minArea * s.depth / s.outsideArea;
    return s;
}

// Wang, Chi & Chang, Int. J. Heat Mass Transfer 43 (2000) 2693-2700: the
// Colburn j and Fanning f of plain fins; used here also beyond the tested
// range (larger tubes and pitches, wide fins, more than 6 rows).
void WangJF(const Surface &s, int rows, double re, double &j, double &f)
{
    re = std::max(re, 100.0);
    const double lnRe = std::log(re);
    const double N = rows;
    const double fpDc = s.fp / s.collar, fpDh = s.fp / s.hydraulic, fpPt = s.fp / s.pt, ptPl = s.pt / s.pl;
    if (rows == 1) {
        const double p1 = 1.9 - 0.23 * lnRe, p2 = -0.236 + 0.126 * lnRe;
        j = 0.108 * std::pow(re, -0.29) * std::pow(ptPl, p1) * std::pow(fpDc, -1.084) * std::pow(fpDh, -0.786)
            * std::pow(fpPt, p2);
    } else {
        const double p3 = -0.361 - 0.042 * N / lnRe + 0.158 * std::log(N * std::pow(fpDc, 0.41));
        const double p4 = -1.224 - 0.076 * std::pow(s.pl / s.hydraulic, 1.42) / lnRe;
        const double p5 = -0.083 + 0.058 * N / lnRe;
        const double p6 = -5.735 + 1.21 * std::log(re / N);
        j = 0.086 * std::pow(re, p3) * std::pow(N, p4) * std::pow(fpDc, p5) * std::pow(fpDh, p6) * std::pow(fpPt, -0.93);
    }
    const double f1 = -0.764 + 0.739 * ptPl + 0.177 * fpDc - 0.00758 / N;
    const double f2 = -15.689 + 64.021 / lnRe;
    const double f3 = 1.696 - 15.695 / lnRe;
    f = 0.0267 * std::pow(re, f1) * std::pow(ptPl, f2) * std::pow(fpDc, f3);
}

// Schmidt's equivalent circular fin (staggered tubes; a single row as in
// line). m = sqrt(2 h / (k delta)); for a wet fin the caller scales h by
// the saturation slope over cp (Threlkeld's enthalpy form). The fin's
// shape is worked out once per rating, the efficiency for each h.
struct FinShape {
    double r = 0.0, phi = 0.0;
};

FinShape MakeFinShape(const Surface &s, int rows)
{
    FinShape fin;
    fin.r = s.collar / 2.0;
    const double xm = s.pt / 2.0;
    double ratio;
    if (rows == 1) {
        const double xl = s.pl / 2.0;
        ratio = 1.28 * xm / fin.r * std::sqrt(std::max(xl / xm - 0.2, 0.05));
    } else {
        const double xl = std::sqrt(xm * xm + s.pl * s.pl) / 2.0;
        ratio = 1.27 * xm / fin.r * std::sqrt(std::max(xl / xm - 0.3, 0.05));
    }
    ratio = std::max(ratio, 1.0001);
    fin.phi = (ratio - 1.0) * (1.0 + 0.35 * std::log(ratio));
    return fin;
}

double FinEfficiency(const Surface &s, const FinShape &fin, double h, double k)
{
    const double m = std::sqrt(2.0 * h / (k * s.delta));
    const double x = m * fin.r * fin.phi;
    return x < 1e-9 ? 1.0 : std::tanh(x) / x;
}

// Gnielinski (1976) with Petukhov's friction; laminar Nu 4.36 and 64/Re
// below Re 2300, linear between 2300 and 4000. Darcy friction.
void InsideFlow(double re, double pr, double &nu, double &f)
{
    const auto turbulent = [pr](double r, double &n, double &ff) {
        ff = std::pow(0.790 * std::log(r) - 1.64, -2.0);
        n = (ff / 8.0) * (r - 1000.0) * pr / (1.0 + 12.7 * std::sqrt(ff / 8.0) * (std::pow(pr, 2.0 / 3.0) - 1.0));
    };
    if (re < 2300.0) {
        nu = 4.36;
        f = 64.0 / std::max(re, 1.0);
    } else if (re < 4000.0) {
        double n4, f4;
        turbulent(4000.0, n4, f4);
        const double x = (re - 2300.0) / 1700.0;
        nu = 4.36 + (n4 - 4.36) * x;
        f = 64.0 / 2300.0 + (f4 - 64.0 / 2300.0) * x;
    } else {
        turbulent(re, nu, f);
    }
}

// Counterflow from 2 rows; one row is crossflow with the liquid mixed.
double Effectiveness(int rows, double ntu, double cMin, double cMax, bool airIsMin)
{
    const double cr = cMax > 0.0 ? cMin / cMax : 0.0;
    if (ntu <= 0.0)
        return 0.0;
    if (rows == 1) {
        if (cr < 1e-9)
            return 1.0 - std::exp(-ntu);
        if (airIsMin) // the unmixed air is the smaller flow
            return (1.0 - std::exp(-cr * (1.0 - std::exp(-ntu)))) / cr;
        return 1.0 - std::exp(-(1.0 - std::exp(-cr * ntu)) / cr);
    }
    if (std::abs(1.0 - cr) < 1e-6)
        return ntu / (1.0 + ntu);
    const double e = std::exp(-ntu * (1.0 - cr));
    return (1.0 - e) / (1.0 - cr * e);
}

// The wet rating's saturation slope over the liquid's span, from its inlet
// at tIn (saturated enthalpy hsIn) to tl2.
double SaturationSlope(double tIn, double tl2, double hsIn, double p)
{
    const double span = tl2 - tIn;
    const double hs2 = MoistEnthalpy(tl2, SaturationHumidity(tl2, p));
    return std::abs(span) > 0.05 ? (hs2 - hsIn) / span
                                 : (MoistEnthalpy(tIn + 0.05, SaturationHumidity(tIn + 0.05, p)) - hsIn) / 0.05;
}

// A wet surface's overall efficiency: the fin's with h scaled by the slope over cp.
double WetSurfaceEfficiency(const Surface &s, const FinShape &fin, double ho, double cs, double cpMoist, double kFin)
{
    const double etaWet = FinEfficiency(s, fin, ho * cs / cpMoist, kFin);
    return 1.0 - s.finArea / s.outsideArea * (1.0 - etaWet);
}

// What a rating works out from the coil, the inlet air and the liquid's
// inlet state alone, before the liquid flow enters. A flow sought by
// bisection rates one coil in one air some 49 times with only the flow
// changed: the last block is kept per thread, keyed by the exact bits of
// every input it reads.
struct Inlet {
    bool buildable = false;
    Surface s;
    FinShape fin;
    double mDa = 0.0, rhoIn = 0.0, cpMoist = 0.0, cAir = 0.0;
    double g = 0.0, f = 0.0, ho = 0.0, kFin = 0.0, etaoDry = 0.0, wallResistance = 0.0;
    LiquidProperties liqIn; // at the liquid's inlet temperature: the dry rating's first pass
    // The wet rating's first pass: its outlet guess and what follows from it.
    double hIn = 0.0, hsIn = 0.0, tl2 = 0.0, tMean = 0.0, cs = 0.0, etaoWet = 0.0;
    LiquidProperties liqWet;
};

using InletKey = std::array<std::uint64_t, 19>;

InletKey KeyOf(const CoilSpec &c, const Conditions &in)
{
    const auto b = [](double x) { return std::bit_cast<std::uint64_t>(x); };
    const auto n = [](int x) { return std::uint64_t(std::int64_t(x)); };
    return {b(c.geometry.tubePitch), b(c.geometry.rowPitch), b(c.geometry.tubeOd), n(c.rows), n(c.tubesPerRow),
            b(c.finnedLength),       b(c.finPitch),          b(c.finThickness),   b(c.tubeWall), n(c.finMaterial),
            n(c.tubeMaterial),       b(c.airSideFactor),     b(in.airVolumeFlow), b(in.airTemperature),
            b(in.airHumidity),       b(in.pressure),         b(in.liquidTemperature), n(in.liquidKind),
            b(in.glycolMassFraction)};
}

Inlet MakeInlet(const CoilSpec &c, const Conditions &in)
{
    Inlet a;
    a.s = MakeSurface(c);
    const Surface &s = a.s;
    if (s.minArea <= 0.0 || s.finArea <= 0.0)
        return a;
    a.buildable = true;
    const double p = in.pressure;
    const double wIn = in.airHumidity;
    const double rhoDa = DryAirDensity(in.airTemperature, wIn, p);
    a.mDa = in.airVolumeFlow * rhoDa;
    a.rhoIn = rhoDa * (1.0 + wIn);
    a.cpMoist = kCpAir + kCpVapour * wIn;
    a.cAir = a.mDa * a.cpMoist;

    // Air side at the inlet state.
    const double mu = AirViscosity(in.airTemperature);
    a.g = a.mDa * (1.0 + wIn) / s.minArea; // mass velocity in the narrowest section
    const double re = a.g * s.collar / mu;
    const double pr = a.cpMoist * mu / AirConductivity(in.airTemperature);
    double j = 0.0;
    WangJF(s, c.rows, re, j, a.f);
    const double airFactor = c.airSideFactor > 0.0 ? c.airSideFactor : 1.0;
    a.ho = airFactor * j * a.g * a.cpMoist / std::pow(pr, 2.0 / 3.0);
    a.kFin = FinConductivity(c.finMaterial);
    a.fin = MakeFinShape(s, c.rows);
    const double etaDry = FinEfficiency(s, a.fin, a.ho, a.kFin);
    a.etaoDry = 1.0 - s.finArea / s.outsideArea * (1.0 - etaDry);
    a.wallResistance = std::log(c.geometry.tubeOd / 1000.0 / s.di)
                       / (2.0 * kPi * TubeConductivity(c.tubeMaterial) * double(c.rows) * c.tubesPerRow * c.finnedLength);
    a.liqIn = Liquid(in.liquidKind, in.glycolMassFraction, in.liquidTemperature);

    a.hIn = MoistEnthalpy(in.airTemperature, wIn);
    a.hsIn = MoistEnthalpy(in.liquidTemperature, SaturationHumidity(in.liquidTemperature, p));
    a.tl2 = in.liquidTemperature + std::max(0.5, 0.3 * (in.airTemperature - in.liquidTemperature));
    a.cs = SaturationSlope(in.liquidTemperature, a.tl2, a.hsIn, p);
    a.tMean = 0.5 * (in.liquidTemperature + a.tl2);
    a.liqWet = Liquid(in.liquidKind, in.glycolMassFraction, a.tMean);
    a.etaoWet = WetSurfaceEfficiency(s, a.fin, a.ho, a.cs, a.cpMoist, a.kFin);
    return a;
}

// Out of line, so that the rating holds the kept block's address rather
// than look the thread's storage up at every use.
[[gnu::noipa]] const Inlet &InletOf(const CoilSpec &c, const Conditions &in)
{
    struct Kept {
        InletKey key{};
        Inlet inlet;
        bool set = false;
    };
    thread_local Kept kept;
    const InletKey key = KeyOf(c, in);
    if (!kept.set || kept.key != key)
        kept = {key, MakeInlet(c, in), true};
    return kept.inlet;
}

} // namespace

bool FindGeometry(int code, Geometry &g)
{
    switch (code) {
    case 3:
    case 94: g = {code, 40.0, 34.64, 15.88, 0.40}; return true;
    case 1: g = {code, 60.0, 30.0, 15.88, 0.40}; return true;
    case 2: g = {code, 30.0, 26.0, 12.7, 0.35}; return true;
    case 13: g = {code, 30.0, 30.0, 12.7, 0.40}; return true;
    case 113: g = {code, 25.0, 22.0, 9.52, 0.30}; return true;
    case 0: g = {code, 31.75, 27.5, 12.7, 0.40}; return true;
    default: return false;
    }
}

Rating Rate(const CoilSpec &c, const Conditions &in)
{
    Rating r;
    const bool uniform = in.uniformInsideCoefficient > 0.0;
    if (c.rows < 1 || c.tubesPerRow < 1 || c.circuits < 1 || c.finnedLength <= 0.0 || c.finPitch <= c.finThickness
        || c.geometry.tubeOd <= 2.0 * c.tubeWall || in.airVolumeFlow <= 0.0 || (!uniform && in.liquidMassFlow <= 0.0)
        || !std::isfinite(in.airTemperature) || !std::isfinite(in.liquidTemperature) || in.airHumidity < 0.0)
        return r;
    const Inlet &a = InletOf(c, in);
    if (!a.buildable)
        return r;
    const Surface &s = a.s;
    const FinShape &fin = a.fin;

    const double p = in.pressure;
    const double wIn = in.airHumidity;
    const double mDa = a.mDa, rhoIn = a.rhoIn, cpMoist = a.cpMoist, cAir = a.cAir;
    const double g = a.g, f = a.f, ho = a.ho, kFin = a.kFin, etaoDry = a.etaoDry;
    r.faceVelocity = in.airVolumeFlow / s.faceArea;
    r.outsideArea = s.outsideArea;
    r.dryAirMassFlow = mDa;
    r.internalVolume = double(c.rows) * c.tubesPerRow * kPi * s.di * s.di / 4.0 * c.finnedLength;

    // Liquid side, properties at the mean temperature (two passes).
    const double tubesPerCircuit = double(c.rows) * c.tubesPerRow / c.circuits;
    const double circuitLength = tubesPerCircuit * c.finnedLength;
    const double bends = std::max(tubesPerCircuit - 1.0, 0.0);
    const double flowArea = kPi * s.di * s.di / 4.0;
    const double wallResistance = a.wallResistance;
    double tMean = in.liquidTemperature;
    LiquidProperties liq;
    double hi = 0.0, fi = 0.0, velocity = 0.0;
    // A fluid changing phase keeps its temperature: an endless capacity rate.
    const double liquidFlow = uniform ? 1.0e9 : in.liquidMassFlow;
    // `known`: the properties at tMean when the inlet block holds them.
    const auto liquidSide = [&](const LiquidProperties *known) {
        if (uniform) {
            static const LiquidProperties kWater20 = Liquid(0, 0.0, 20.0);
            liq = kWater20;
            hi = in.uniformInsideCoefficient;
            fi = 0.0;
            velocity = 0.0;
            return;
        }
        liq = known ? *known : Liquid(in.liquidKind, in.glycolMassFraction, tMean);
        velocity = in.liquidMassFlow / c.circuits / (liq.density * flowArea);
        const double reL = liq.density * velocity * s.di / liq.viscosity;
        const double prL = liq.cp * liq.viscosity / liq.conductivity;
        double nu = 0.0;
        InsideFlow(reL, prL, nu, fi);
        hi = nu * liq.conductivity / s.di;
    };

    // Dry rating.
    double qDry = 0.0, tlOutDry = in.liquidTemperature;
    for (int pass = 0; pass < 3; ++pass) {
        liquidSide(pass == 0 ? &a.liqIn : nullptr);
        const double ua = 1.0 / (1.0 / (etaoDry * ho * s.outsideArea) + wallResistance + 1.0 / (hi * s.insideArea));
        const double cLiq = liquidFlow * liq.cp;
        const double cMin = std::min(cAir, cLiq), cMax = std::max(cAir, cLiq);
        const double eps = Effectiveness(c.rows, ua / cMin, cMin, cMax, cAir <= cLiq);
        qDry = eps * cMin * (in.airTemperature - in.liquidTemperature);
        tlOutDry = in.liquidTemperature + qDry / cLiq;
        tMean = 0.5 * (in.liquidTemperature + tlOutDry);
    }
    double q = qDry, tlOut = tlOutDry;
    double tOut = in.airTemperature - qDry / cAir, wOut = wIn;
    bool wet = false;

    // Wet rating (Braun, Klein & Mitchell, ASHRAE Trans. 95(2) 1989): air
    // enthalpy as the potential, the saturation slope over the liquid's span.
    // The first pass rests on the inlet block's guess alone.
    const double hIn = a.hIn;
    if (in.liquidTemperature < DewPoint(wIn, p)) {
        const double hsIn = a.hsIn;
        double tl2 = a.tl2;
        double qWet = 0.0, etaoWet = etaoDry, cs = 0.0;
        tMean = in.liquidTemperature;
        for (int pass = 0; pass < 8; ++pass) {
            if (pass == 0) {
                cs = a.cs;
                tMean = a.tMean;
                liquidSide(&a.liqWet);
                etaoWet = a.etaoWet;
            } else {
                cs = SaturationSlope(in.liquidTemperature, tl2, hsIn, p);
                tMean = 0.5 * (in.liquidTemperature + tl2);
                liquidSide(nullptr);
                etaoWet = WetSurfaceEfficiency(s, fin, ho, cs, cpMoist, kFin);
            }
            const double uaStar =
                1.0 / (cpMoist / (etaoWet * ho * s.outsideArea) + cs * (wallResistance + 1.0 / (hi * s.insideArea)));
            const double cAirStar = mDa, cLiqStar = liquidFlow * liq.cp / cs;
            const double cMin = std::min(cAirStar, cLiqStar), cMax = std::max(cAirStar, cLiqStar);
            const double eps = Effectiveness(c.rows, uaStar / cMin, cMin, cMax, cAirStar <= cLiqStar);
            qWet = eps * cMin * (hIn - hsIn);
            tl2 = in.liquidTemperature + qWet / (liquidFlow * liq.cp);
        }
        if (qWet > q) {
            wet = true;
            q = qWet;
            tlOut = tl2;
            const double hOut = hIn - q / mDa;
            // The leaving air from the effective surface state.
            const double ntuO = etaoWet * ho * s.outsideArea / (mDa * cpMoist);
            const double hsEff = hIn - (hIn - hOut) / (1.0 - std::exp(-ntuO));
            const double tsEff = SaturationTemperatureFromEnthalpy(hsEff, p);
            tOut = tsEff + (in.airTemperature - tsEff) * std::exp(-ntuO);
            wOut = (hOut - kCpAir * tOut) / (2501000.0 + kCpVapour * tOut);
            if (wOut > wIn) { // no dehumidification after all: the same enthalpy, dry
                wOut = wIn;
                tOut = (hOut - wIn * 2501000.0) / (kCpAir + kCpVapour * wIn);
            }
            if (wOut > SaturationHumidity(tOut, p)) {
                tOut = SaturationTemperatureFromEnthalpy(hOut, p);
                wOut = SaturationHumidity(tOut, p);
            }
        }
    }
    if (!wet && wOut > SaturationHumidity(tOut, p)) {
        const double hOut = MoistEnthalpy(tOut, wOut);
        tOut = SaturationTemperatureFromEnthalpy(hOut, p);
        wOut = std::min(wIn, SaturationHumidity(tOut, p));
    }

    // Core pressure drop of Kays & London (entrance and exit losses left out).
    const double rhoOut = DryAirDensity(tOut, wOut, p) * (1.0 + wOut);
    const double rhoMean = 0.5 * (rhoIn + rhoOut);
    const double dpDry = g * g / (2.0 * rhoIn)
                         * ((1.0 + s.sigma * s.sigma) * (rhoIn / rhoOut - 1.0) + f * s.outsideArea / s.minArea * rhoIn / rhoMean);

    r.ok = true;
    r.wet = wet;
    r.capacity = q;
    r.sensible = cAir * (in.airTemperature - tOut);
    if (wet)
        r.sensible = mDa * (kCpAir + kCpVapour * wOut) * (in.airTemperature - tOut);
    r.airOutTemperature = tOut;
    r.airOutHumidity = wOut;
    r.airOutRelative = std::min(RelativeHumidity(tOut, wOut, p), 1.0);
    r.liquidOutTemperature = tlOut;
    r.condensate = mDa * std::max(wIn - wOut, 0.0);
    r.dryAirPressureDrop = std::max(dpDry, 0.0);
    r.airPressureDrop = r.dryAirPressureDrop * (wet ? kWetFriction : 1.0);
    r.liquidVelocity = velocity;
    r.liquidPressureDrop = uniform ? 0.0 : (fi * circuitLength / s.di + 1.0 * bends + 1.5) * liq.density * velocity * velocity / 2.0;
    r.liquidCp = uniform ? 0.0 : liq.cp;
    if (uniform)
        r.liquidOutTemperature = in.liquidTemperature;
    return r;
}

// Masses: tubes with their return bends, both fin faces' metal, the frame
// (two side plates and the top and bottom channels), two steel headers.
// The prices per kg and the work per tube are the README's constants.
Build BuildFigures(const CoilSpec &c, int frameCode, double headerOd, double frameThickness)
{
    Build b;
    const Surface s = MakeSurface(c);
    const double od = c.geometry.tubeOd / 1000.0, wall = c.tubeWall / 1000.0;
    const double tubes = double(c.rows) * c.tubesPerRow;
    const double tubeLength = tubes * (c.finnedLength + kPi * s.pt / 2.0);
    b.tubeMass = kPi * (od - wall) * wall * tubeLength * TubeDensity(c.tubeMaterial);
    b.finMass = s.finArea / 2.0 * s.delta * FinDensity(c.finMaterial);
    const double height = c.tubesPerRow * s.pt, depth = s.depth + 0.05;
    const double frameDensity = frameCode == 15 ? 2700.0 : frameCode == 16 || frameCode == 25 ? 8000.0 : 7850.0;
    const double t = (frameThickness > 0.0 ? frameThickness : 1.5) / 1000.0;
    b.frameMass = 2.0 * (height + c.finnedLength) * (depth + 0.04) * t * frameDensity;
    const double hod = std::max(headerOd, 0.0) / 1000.0;
    b.headerMass = hod > 0.0 ? 2.0 * kPi * (hod - 0.002) * 0.002 * (height + 0.1) * 7850.0 : 0.0;
    b.weight = b.tubeMass + b.finMass + b.frameMass + b.headerMass;
    b.finnedHeight = height * 1000.0;
    b.depth = depth * 1000.0;

    double tubeRate = 12.0;
    if (c.tubeMaterial == 2 || c.tubeMaterial == 3)
        tubeRate = 9.0;
    else if (c.tubeMaterial == 4)
        tubeRate = 3.0;
    else if (c.tubeMaterial == 1)
        tubeRate = 13.0;
    const double finRate = c.finMaterial == 2 ? 7.5 : c.finMaterial == 3 ? 13.0 : c.finMaterial == 4 ? 14.0 : 6.0;
    const double frameRate = frameCode == 15 ? 6.0 : frameCode == 16 ? 7.0 : frameCode == 25 ? 9.0 : 2.5;
    b.price = b.tubeMass * tubeRate + b.finMass * finRate + b.frameMass * frameRate + b.headerMass * 4.0
              + 0.9 * tubes + 60.0;
    return b;
}

} // namespace zolva::coilmodel
