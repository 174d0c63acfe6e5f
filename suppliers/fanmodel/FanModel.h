#pragma once

// The one physical fan model of the fan stand-ins: a dimensionless
// characteristic per fan family, scaled by the fan laws to an impeller size
// and speed. Plain C++ (no Qt); every function is pure and deterministic.
//
//   u = pi D n / 60, A = pi D^2 / 4, phi = Q / (A u), psi = 2 p_t / (rho u^2),
//   x = phi / phiMax, psi = psi0 (1 - x^2),
//   eta_t = etaMax (1 - ((x - 0.55) / 0.55)^2),
//   p_d = rho / 2 (Q / (kappa D^2))^2, p_s = p_t - p_d, eta_s = eta_t p_s / p_t,
//   P = Q p_t / eta_t.
//
// Units: D in m, Q in m3/s of one fan, pressures in Pa, speeds in rpm,
// powers in kW, sound in dB; curve flows in m3/h.

#include <array>
#include <vector>

namespace zolva::fanmodel {

enum class Family { Forward, Backward, Plug };

struct FamilyData {
    double psi0, phiMax, etaMax, kappa, ks;
    std::array<double, 3> tipLimits; // m/s by tip-speed class 1-3
    int classes;                     // how many of them the family has
};

const FamilyData &Data(Family family);
// 146 forward-curved, 855 plug fans, every other type backward-curved.
Family FamilyOfFanType(int fanType);

// The operating window of a size: x between these.
inline constexpr double kMinX = 0.30, kMaxX = 0.85;

struct Request {
    double flow = 0.0;       // m3/s of one fan
    double pressure = 0.0;   // Pa: total, or static for `staticPressure`
    double density = 1.204;  // kg/m3
    bool staticPressure = false; // plug fans: the request is a static pressure
};

struct Duty {
    bool offered = false;    // inside the window and the size's speed limit
    double diameter = 0.0;   // m
    double x = 0.0, phi = 0.0, psi = 0.0;
    double tipSpeed = 0.0;   // m/s
    double speed = 0.0;      // rpm, unrounded
    double maxSpeed = 0.0;   // rpm of the tip-speed class
    double totalPressure = 0.0, dynamicPressure = 0.0, staticPressure = 0.0;
    double totalEfficiency = 0.0, staticEfficiency = 0.0; // fractions
    double shaftPower = 0.0; // kW
    double maxPower = 0.0;   // kW at maxSpeed on the same system curve: P (n_max / n)^3, the
                             // highest shaft power the fan admits on this system
    double outletVelocity = 0.0; // m/s through kappa D^2
};

// The duty of a size on the system parabola through the request, at the
// tip-speed class (1-3; plug fans have one). Not offered for a flow or
// pressure <= 0, outside 0.30 <= x <= 0.85, for p_d > 0.3 p_t, or above the
// class's speed.
Duty Solve(Family family, int tipClass, double diameter, const Request &request);

// The parabola's x: the same at every speed.
double SystemX(Family family, double diameter, double flow, double totalPressure, double density);
double TotalEfficiencyAt(Family family, double x);
double DynamicPressure(Family family, double diameter, double flow, double density);

// ---- sound ---------------------------------------------------------------
inline constexpr std::array<double, 8> kBandShape{-4, -5, -6, -8, -10, -13, -17, -22};
inline constexpr std::array<double, 8> kAWeights{-26.2, -16.1, -8.6, -3.2, 0, 1.2, 1.0, -1.1};
// L_W = Ks + 10 lg Q + 20 lg p_t + 10 lg(etaMax / eta_t).
double SoundPower(Family family, double flow, double totalPressure, double totalEfficiency);
// The eight octave bands 63-8000 Hz whose energy sum is lw.
std::array<double, 8> Bands(double lw);
double EnergySum(const std::array<double, 8> &bands);
double AWeighted(const std::array<double, 8> &bands);

// ---- motors and Ecodesign -----------------------------------------------
struct Motor {
    double ratedPower = 0.0;  // kW, an IEC power
    double efficiency = 0.0;  // fraction
    int ieClass = 0;
    int powerSlot = -1;       // index in iec::kPowers; -1: above the range
    double inputPower = 0.0;  // kW the motor takes at the shaft power
};
// The smallest IEC power >= P x max(1.15, 1 + margin/100); IE4 for EC, IE3 for AC.
// Its input power is the shaft power over the motor's efficiency alone.
Motor BuiltInMotor(double shaftPower, double marginPercent, bool ec);

// An EC drive: an IE4 motor (efficiency of its rated size) with its
// controller, kEcElectronics. The electrical input is
//   P1 = P / (eta_IE4(rated) x kEcElectronics),
// and the motor is the smallest IEC power at or above P1 x (1 + margin/100):
// an EC motor is rated by the input it takes. inputPower is P1.
inline constexpr double kEcElectronics = 0.97;
Motor EcMotor(double shaftPower, double marginPercent);


// Target overall efficiency, %, of a fan type at a shaft power (0 for a type without one).
double EfficiencyTarget(int fanType, double shaftPower);
// The V-belt's efficiency at a shaft power.
double BeltEfficiency(double shaftPower);
// 2015 when eta x motor x (belt) reaches the target, 2013 within 4 points below, else 0.
// `fanEfficiency` is the total efficiency, or the static one for plug fans.
int ErpTier(int fanType, double fanEfficiency, double motorEfficiency, bool beltDrive, double shaftPower);

// ---- curves ----------------------------------------------------------------
// p = a0 + a2 q^2, q in m3/h.
struct Quadratic {
    double speed = 0.0; // rpm
    double a0 = 0.0, a2 = 0.0;
};
// 15 speed curves from 40 % to 100 % of maxSpeed, the last at maxSpeed;
// static pressure when `staticPressure`.
std::vector<Quadratic> SpeedCurves(Family family, double diameter, double density, double maxSpeed,
                                   bool staticPressure);
// The parabola p = k q^2 (q in m3/h) of constant x: constant efficiency.
double IsoParabola(Family family, double diameter, double density, double x);

struct Sample {
    double q, p; // m3/h, Pa
};
// Points of constant shaft power (kW) or of constant sound power (dB) across the window.
std::vector<Sample> IsoPowerSamples(Family family, double diameter, double density, double power, int count = 24);
std::vector<Sample> IsoSoundSamples(Family family, double diameter, double density, double lw, int count = 24);

// Least-squares polynomial p(q) of `degree`, c[0] + c[1] q + ...; false when
// any sample lies more than 1 % off once the coefficients are read back
// (in single precision when `singlePrecision`).
bool FitPolynomial(const std::vector<Sample> &samples, int degree, bool singlePrecision, std::vector<double> &c);
double EvaluatePolynomial(const std::vector<double> &c, double q);

} // namespace zolva::fanmodel
