/*
 * Works out mass, casing, price and drive motor of a wheel from its diameter and option codes, and
 * checks a wheel against a given opening. WheelMassPriceDrive refuses bad codes first, because the
 * wave code indexes two tables, then turns it into the wave height that feeds both the foil mass
 * and the matrix price. The casing has to be settled before the price, which depends on its larger
 * side. A diameter of 2500 mm divides the formulas: above it the mass is a linear fit and the list
 * price stays 0. The functions share constant tables only, so results depend on the arguments
 * alone.
 */
#include "WheelGeometry.h"

#include "TurbeloLib.h"
#include "Inputs.h"

#include <algorithm>
#include <cmath>

namespace turbelo {

namespace {

struct Foil {
    double flat, corrugated, pitch; // mm
};

constexpr double kWaveHeight[5] = {1.4, 1.55, 1.7, 2.0, 2.7}; // mm, by wave code
constexpr double kEdge = 0.055;                                // mm of foil kept clear at the rim
constexpr double kAluminium = 2.7;                             // kg/dm3

Foil FoilData(int material, int waveCode)
{
    Foil f{};
    if (material == 2 || material == 4) {
        f.flat = 0.05;
        f.corrugated = 0.05;
    } else if (material == 3 || material == 6) {
        f.flat = 0.05;
        f.corrugated = 0.055;
    } else {
        f.flat = 0.055;
        f.corrugated = 0.055;
    }
    // The pitch follows the wave code alone: 3.78 mm for codes 1 and 2, 4.24 mm for 3 to 5.
    f.pitch = waveCode <= 2 ? 3.78 : 4.24;
    return f;
}

// Length of the foil spiral (pitch a per turn) up to the angle theta, mm.
double SpiralLength(double a, double theta)
{
    // Closed-form arc length of the spiral r = a * theta / (2 pi), measured from the centre.
    // Callers therefore subtract the length already covered by the hub.
    const double root = std::sqrt(1 + theta * theta);
    return (a / 6.28318 * 0.5) * (theta * root + std::log(theta + root));
}

double MatrixMass(double D, double a, const Foil &foil, double hub)
{
    // Each turn adds a to the radius, so radius / a counts the turns: D = 1000 and a = 1.4 give
    // about 357 turns, a 100 mm hub takes up 35.7 of them.
    const double thetaOut = ((D - 2 * kEdge) / 2 / a) * 2 * 3.14159;
    const double thetaOut3 = ((D - 2 * kEdge) / 2 / a + 3) * 2 * 3.14159;
    const double thetaHub = (hub / 2 / a) * 2 * 3.14159;
    // Height left for the wave once both foils have taken their thickness, e.g. 1.4 - 0.055 -
    // 0.055 = 1.29 mm.
    const double h = a - foil.flat - foil.corrugated;
    const double hubLength = SpiralLength(a, thetaHub);
    // Spiral length / pitch is the number of waves, and each wave is two straight flanks. With
    // pitch 3.78 and h 1.29 that is about 4.58 mm of foil per 3.78 mm of spiral. The 1e-6 turns
    // mm3 into dm3 to match the density.
    const double corrugated = (SpiralLength(a, thetaOut) - hubLength) / foil.pitch
                              * (2 * h * std::sqrt(std::pow(foil.pitch / h * 0.5, 2) + 1)) * 200 * 1e-6
                              * foil.corrugated * kAluminium;
    // The flat foil has three extra turns.
    const double flat = (SpiralLength(a, thetaOut3) - hubLength) * 198 * 1e-6 * foil.flat * kAluminium;
    return corrugated + flat;
}

// Linear in D per size band: D = 1000 gives 29.3 - 0.7 = 28.6 kg. Option B adds 2 kg whatever the
// size.
double CasingExtraMass(double D, int optionB)
{
    double mass = 0;
    if (D < 1400)
        mass = 0.0293 * D - 0.7;
    else if (D < 1900)
        mass = 0.0385 * D + 1;
    else if (D <= 2500)
        mass = 0.046 * D + 3.7;
    return mass + (optionB == 1 ? 2 : 0);
}

double DriveMass(int driveKind)
{
    switch (driveKind) {
    case 2: case 5: case 6: case 8: return 11;
    case 1: case 3: case 4: case 7: return 8;
    default: return 0;
    }
}

double LargeWheelMass(double D)
{
    // Exact sizes are tested before the ranges, so the order matters: 2600 gives 0.76 * 2600 -
    // 1096 = 880 kg, while 2650 falls through to 0.22 * 2650 + 362 = 945 kg.
    if (D == 2500)
        return 0.36 * D - 414;
    if (D == 2600 || D == 2700)
        return 0.76 * D - 1096;
    if (D == 2800 || D < 2900)
        return 0.22 * D + 362;
    if (D >= 3000 && D <= 3800)
        return 0.3043 * D + 293.24;
    return 0.323 * D + 540.1;
}

// Standard means a multiple of 50 from 450 to 2500. The whole test is negated so that a NaN counts
// as non-standard.
bool IsNonStandardDiameter(double D) { return !(D >= 450 && D <= 2500 && std::fmod(D, 50) == 0); }

bool IsNonStandardCasing(double D, double W, double H)
{
    // A single given side stands for a square casing; with neither given the standard casing
    // applies and the answer is false.
    if (W == 0)
        W = H;
    if (H == 0)
        H = W;
    if (!(W > 0) || !(H > 0))
        return false;
    if (W != H)
        return true;
    const bool standardSide = W >= 550 && W <= 2550 && std::fmod(W, 50) == 0;
    // For D = 1000 only 1100 x 1100 is standard; 1150 x 1150 is a multiple of 50 but 150 mm over
    // the wheel.
    return !(standardSide && W - D == 100);
}

// Quadratic in D whose three coefficients are themselves curves over the wave height a. Material 1
// with a = 1.4 and D = 1000 gives about 246 - 81 + 47 = 212; material 5 uses the same curves and
// then costs half as much again, about 318.
double MatrixPrice(double D, double a, int material)
{
    double f, e, d;
    switch (material) {
    case 2:
        f = 21.294 * a - 3.6764 * a * a + 18.194;
        e = 0.0042 * a * a - 0.0228 * a - 0.0411;
        d = 3.81e-4 * std::pow(a, -0.556);
        break;
    case 3: case 6:
        f = 32.927 * a - 5.7494 * a * a - 10.313;
        e = 0.0086 * a * a - 0.00485 * a - 0.0237;
        d = 3.25e-4 * std::pow(a, -0.63);
        break;
    case 4:
        f = 22.362 * a - 3.8712 * a * a + 22.019;
        e = 0.0024 * a * a - 0.0143 * a - 0.064;
        d = 4.33e-4 * std::pow(a, -0.567);
        break;
    default:
        f = 14.309 * a - 2.4324 * a * a + 32.061;
        e = 9e-4 * a * a - 0.0045 * a - 0.0766;
        d = 2.92e-4 * std::pow(a, -0.51);
        break;
    }
    const double price = d * D * D + e * D + f;
    return material == 5 ? price * 1.5 : price;
}

// Price factor by wave code (rows) and material group 0 (materials 1, 5),
// 1 (2, 4), 2 (3).
constexpr double kPriceFactor[5][3] = {
    {0.04, 0.02, 0}, {0, 0, -0.03}, {-0.07, 0, -0.07}, {-0.11, 0.01, -0.135}, {-0.11, 0.04, -0.135},
};

int MaterialGroup(int material) { return (material == 2 || material == 4) ? 1 : material == 3 ? 2 : 0; }

// S is the larger casing side and must exceed 100, since S - 100 is raised to a fractional power.
// The wave code must already be checked as 1 to 5, because it selects the factor row.
double WheelPrice(double S, double D, double a, const WheelOptions &o, int material, bool nonStdCasing,
                  bool nonStdDiameter)
{
    if (D > 2500)
        return 0;
    const int drive = o.driveKind;
    // Drive kind 6 always counts as having drive option 1, so it takes both the 10 here and the 5
    // further down.
    const int driveOption = drive == 6 ? 1 : o.driveOption;
    const double wheel = MatrixPrice(D, a, material) + (nonStdDiameter ? 39 : 0);
    double casing = o.casingFlag != 0 ? 1.16 * std::pow(S - 100, 0.715) : 0;
    if (o.casingOptionB == 1)
        casing *= 1.22 - 7.21e-5 * (S - 100);
    if (o.casingOptionA == 1)
        casing *= 1.5;
    if (o.optionCode >= 200 && S - 100 > 1951)
        casing += 136.7;
    // Comes after the other casing steps, so the 10 % also covers the 136.7 surcharge.
    if (nonStdCasing)
        casing = casing * 1.1 + 39;
    double driveParts = (drive >= 1 && drive <= 8) ? 0.0611 * D + 75.249 : 0;
    if (driveOption == 1)
        driveParts += 10;
    const double seal = 3.46e-3 * D + 1.9e-6 * D * D + 1.79;
    // Without the casing flag the casing, drive parts and seal stay out of the sum, and a separate
    // formula plus 90 is used.
    double sum = o.casingFlag != 0 ? casing + wheel + driveParts + seal + (1.49e-2 * D + 6.62e-6 * D * D + 18.8)
                                   : 5.73e-3 * D + 2.04e-6 * D * D + 7.15 + wheel + 90;
    sum *= 1 + kPriceFactor[o.waveCode - 1][MaterialGroup(material)];
    // Added after the wave and material factor, so these drive amounts are not scaled by it.
    if (drive == 2 || drive == 6)
        sum += 135 + (driveOption == 1 ? 5 : 0);
    else if (drive == 5)
        sum += 280;
    return sum;
}

struct Step {
    double below, power, current;
};

// The first row whose limit lies above D wins, so rows must be in ascending order of below. Limits
// are exclusive: 551 keeps a 550 mm wheel in the first row. Without a match m stays untouched and
// the result is false.
template <int N>
bool FromSteps(const Step (&steps)[N], double D, Motor &m)
{
    for (const Step &s : steps) {
        if (D < s.below) {
            m.power = s.power;
            m.current = s.current;
            return true;
        }
    }
    return false;
}

} // namespace

// The side is the diameter plus an allowance that grows in steps: 2500 gives 2600, 2600 gives
// 2760, 3000 gives 3240.
Casing StandardCasing(double D)
{
    Casing c;
    const double side = D <= 2500 ? D + 100 : D <= 2840 ? D + 160 : D <= 4761 ? D + 240 : D + 400;
    c.width = side;
    c.height = side;
    c.depth = D <= 2500 ? 290 : D <= 3200 ? 350 : 505;
    return c;
}

double HubDiameter(double D) { return D <= 1350 ? 100 : D <= 1950 ? 300 : 500; }

bool IsDriveKind(int driveKind) { return driveKind >= 0 && driveKind <= 8; }

// A diameter beyond the table leaves power and current at 0, while voltage and phases are still
// set for the kind.
Motor DriveMotor(double D, int kind)
{
    Motor m;
    switch (kind) {
    case 1: {
        static constexpr Step steps[] = {{551, 25, 0.14}, {1051, 40, 0.18}, {1151, 90, 0.45}, {1651, 180, 0.6},
                                         {2501, 370, 1}, {2601, 180, 0.6}, {4201, 750, 1.9}};
        FromSteps(steps, D, m);
        m.voltage = 400;
        m.phases = 3;
        break;
    }
    case 4: {
        static constexpr Step steps[] = {{551, 25, 0.27}, {1051, 40, 0.39}, {1151, 90, 1.6}, {1651, 180, 1.8},
                                         {2501, 370, 3.6}};
        FromSteps(steps, D, m);
        m.voltage = 230;
        m.phases = 1;
        break;
    }
    case 5: {
        static constexpr Step steps[] = {{1301, 42, 0.7}, {2401, 100, 1.3}};
        FromSteps(steps, D, m);
        m.voltage = 230;
        m.phases = 1;
        break;
    }
    case 6: case 8: {
        static constexpr Step steps[] = {{1251, 55, 0.6}, {1851, 110, 1.2}, {2501, 260, 2.4}};
        FromSteps(steps, D, m);
        m.voltage = 230;
        m.phases = 1;
        break;
    }
    case 2: case 3: case 7: {
        static constexpr Step steps[] = {{551, 25, 0.28}, {1051, 40, 0.32}, {1451, 90, 0.8}, {2251, 180, 1.1},
                                         {2501, 370, 1.8}};
        // Past the shared table the kinds part: at D = 3000 kind 3 gets 750 W, kinds 2 and 7 get
        // 160 W. From 4201 on power and current stay 0.
        if (!FromSteps(steps, D, m) && D < 4201) {
            if (kind == 3) {
                m.power = D < 2601 ? 180 : 750;
                m.current = D < 2601 ? 1.1 : 3.3;
            } else {
                m.power = D < 3401 ? 160 : 750;
                m.current = D < 3401 ? 1.5 : 3.5;
            }
        }
        m.voltage = 230;
        m.phases = kind == 2 ? 1 : 3;
        break;
    }
    default: // kind 0, and kinds outside 0..8: no motor
        break;
    }
    return m;
}

int WheelMassPriceDrive(double D, const WheelOptions &options, WheelData &out)
{
    // Cleared first, so the early returns hand back zeros rather than an earlier wheel's figures.
    out = WheelData{};
    WheelOptions o = options;
    if (o.material < 1 || o.material > 5)
        return TURBELO_MATERIAL_NOT_AVAILABLE;
    if (o.waveCode < 1 || o.waveCode > 5)
        return TURBELO_BAD_WAVE_CODE;
    // Foil thickness and price factor are the same for materials 2 and 4, so this swap changes
    // only the matrix price.
    if (o.customerCode == 2516 && o.material == 4)
        o.material = 2;
    const double a = kWaveHeight[o.waveCode - 1];
    const Casing standard = StandardCasing(D);
    const Foil foil = FoilData(o.material, o.waveCode);
    const bool nonStdCasing = IsNonStandardCasing(D, o.casingWidth, o.casingHeight);
    const bool nonStdDiameter = IsNonStandardDiameter(D);

    if (D <= 2500)
        out.mass = MatrixMass(D, a, foil, HubDiameter(D)) + (o.casingFlag != 0 ? CasingExtraMass(D, o.casingOptionB) : 0)
                   + DriveMass(o.driveKind);
    else
        out.mass = LargeWheelMass(D);

    out.casing = standard;
    // A given side replaces the standard one, and a lone side is used for both: width 1200 with
    // height 0 gives 1200 x 1200. The depth stays standard.
    if (o.casingWidth > 0) {
        out.casing.width = o.casingWidth;
        if (o.casingHeight == 0)
            out.casing.height = o.casingWidth;
    }
    if (o.casingHeight > 0) {
        out.casing.height = o.casingHeight;
        if (o.casingWidth == 0)
            out.casing.width = o.casingHeight;
    }

    const double S = std::max(out.casing.width, out.casing.height);
    if (!(S > 100)) {
        // The casing's price starts at 100 mm: a given casing that small holds no wheel.
        out = WheelData{};
        return TURBELO_BAD_NUMBER;
    }
    out.price = WheelPrice(S, D, a, o, o.material, nonStdCasing, nonStdDiameter);
    // Option 2 pays on top of the base amount: at D = 2000 that is 1425 + 166 = 1591.
    if (o.extraOption > 0 && D <= 2500) {
        out.price += D > 1900 ? 1425 : 1047;
        if (o.extraOption == 2)
            out.price += D > 1900 ? 166 : 120;
    }
    // Runs after the extras, so the 1.5 % applies to them too.
    if (o.customerCode == 417 && D >= 2000)
        out.price *= 1.015;

    out.motor = DriveMotor(D, o.driveKind);
    // A casing or diameter at the edge of the number range overflows the price
    // formula: no figure rather than an infinite one.
    if (!AllFinite({out.price, out.mass, out.motor.power, out.motor.current})) {
        out = WheelData{};
        return TURBELO_BAD_NUMBER;
    }
    // An unknown drive kind is reported only here, with mass, casing and price filled in and the
    // motor left at 0.
    return IsDriveKind(o.driveKind) ? TURBELO_OK : TURBELO_BAD_DRIVE_KIND;
}

int CheckCasing(double D, int driveKind, double W, double H, double &reduced)
{
    reduced = 0;
    const double margin = ((driveKind == 6 || driveKind == 8) && D >= 800) ? 50 : 85;
    if (W == 0 && H == 0)
        return D > 2500 ? TURBELO_WHEEL_ABOVE_2500 : TURBELO_OK;
    if (W > 2650 || H > 2600)
        return TURBELO_CASING_TOO_LARGE;
    // Squaring makes the limit work both ways: the sides may differ by at most 750 mm, whichever
    // is longer.
    if ((W - H) * (W - H) > 750.0 * 750.0)
        return TURBELO_CASING_SIDES_DIFFER;
    if (std::max(W, H) - D > 900)
        return TURBELO_CASING_TOO_WIDE;
    int result = TURBELO_OK;
    // Largest diameter the shorter side takes. For 1000 x 1100 and drive kind 1 it is 1000 - 85 =
    // 915, so a 950 wheel is too large and the proposal, rounded down to a multiple of 50, is 900.
    const double m = std::min(W, H) - margin;
    if (D > m) {
        reduced = std::min(2500.0, std::floor(m / 50) * 50);
        result = TURBELO_WHEEL_TOO_LARGE;
    }
    return D > 2500 ? TURBELO_WHEEL_ABOVE_2500 : result;
}

} // namespace turbelo
