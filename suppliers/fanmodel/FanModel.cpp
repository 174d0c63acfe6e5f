#include "suppliers/fanmodel/FanModel.h"

#include "suppliers/IecMotors.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zolva::fanmodel {

namespace {

constexpr double kPi = std::numbers::pi;

double Area(double d) { return kPi * d * d / 4.0; }

bool Positive(double v) { return std::isfinite(v) && v > 0.0; }

} // namespace

const FamilyData &Data(Family family)
{
    static const FamilyData forward{2.4, 0.95, 0.66, 1.0, 37.0, {25.0, 32.0, 40.0}, 3};
    static const FamilyData backward{1.1, 0.45, 0.82, 0.7, 33.0, {45.0, 56.0, 70.0}, 3};
    static const FamilyData plug{1.05, 0.42, 0.74, 1.5, 35.0, {65.0, 65.0, 65.0}, 1};
    switch (family) {
    case Family::Forward:
        return forward;
    case Family::Plug:
        return plug;
    case Family::Backward:
        break;
    }
    return backward;
}

Family FamilyOfFanType(int fanType)
{
    if (fanType == 146)
        return Family::Forward;
    if (fanType == 855)
        return Family::Plug;
    return Family::Backward;
}

double TotalEfficiencyAt(Family family, double x)
{
    const double r = (x - 0.55) / 0.55;
    return Data(family).etaMax * (1.0 - r * r);
}

double DynamicPressure(Family family, double diameter, double flow, double density)
{
    const double v = flow / (Data(family).kappa * diameter * diameter);
    return density / 2.0 * v * v;
}

double SystemX(Family family, double diameter, double flow, double totalPressure, double density)
{
    const FamilyData &f = Data(family);
    const double a = Area(diameter);
    const double c = 2.0 * totalPressure * a * a / (density * flow * flow);
    return std::sqrt(f.psi0 / (f.psi0 + c * f.phiMax * f.phiMax));
}

Duty Solve(Family family, int tipClass, double diameter, const Request &request)
{
    Duty d;
    d.diameter = diameter;
    if (!Positive(diameter) || !Positive(request.flow) || !Positive(request.pressure) || !Positive(request.density))
        return d;
    const FamilyData &f = Data(family);
    const double a = Area(diameter);
    const double q = request.flow;
    d.dynamicPressure = DynamicPressure(family, diameter, q, request.density);
    d.totalPressure = request.staticPressure ? request.pressure + d.dynamicPressure : request.pressure;
    d.staticPressure = d.totalPressure - d.dynamicPressure;
    d.x = SystemX(family, diameter, q, d.totalPressure, request.density);
    d.phi = f.phiMax * d.x;
    d.psi = f.psi0 * (1.0 - d.x * d.x);
    d.tipSpeed = q / (a * d.phi);
    d.speed = 60.0 * d.tipSpeed / (kPi * diameter);
    const int k = std::clamp(tipClass, 1, f.classes) - 1;
    d.maxSpeed = 60.0 * f.tipLimits[size_t(k)] / (kPi * diameter);
    d.totalEfficiency = TotalEfficiencyAt(family, d.x);
    d.staticEfficiency = d.totalEfficiency * d.staticPressure / d.totalPressure;
    d.shaftPower = q * d.totalPressure / d.totalEfficiency / 1000.0;
    const double ratio = d.maxSpeed / d.speed;
    d.maxPower = d.shaftPower * ratio * ratio * ratio;
    d.outletVelocity = q / (f.kappa * diameter * diameter);
    d.offered = d.x >= kMinX && d.x <= kMaxX && d.dynamicPressure <= 0.3 * d.totalPressure && d.speed <= d.maxSpeed
                && d.totalEfficiency > 0.0;
    return d;
}

// ---- sound ---------------------------------------------------------------------

double SoundPower(Family family, double flow, double totalPressure, double totalEfficiency)
{
    if (!Positive(flow) || !Positive(totalPressure) || !Positive(totalEfficiency))
        return 0.0;
    const FamilyData &f = Data(family);
    return f.ks + 10.0 * std::log10(flow) + 20.0 * std::log10(totalPressure)
           + 10.0 * std::log10(f.etaMax / totalEfficiency);
}

double EnergySum(const std::array<double, 8> &bands)
{
    double e = 0.0;
    for (double b : bands)
        e += std::pow(10.0, b / 10.0);
    return e > 0.0 ? 10.0 * std::log10(e) : 0.0;
}

std::array<double, 8> Bands(double lw)
{
    static const double shift = -EnergySum(kBandShape);
    std::array<double, 8> out{};
    for (size_t i = 0; i < 8; ++i)
        out[i] = lw + kBandShape[i] + shift;
    return out;
}

double AWeighted(const std::array<double, 8> &bands)
{
    std::array<double, 8> a{};
    for (size_t i = 0; i < 8; ++i)
        a[i] = bands[i] + kAWeights[i];
    return EnergySum(a);
}

// ---- motors and Ecodesign ---------------------------------------------------------

Motor BuiltInMotor(double shaftPower, double marginPercent, bool ec)
{
    Motor m;
    m.ieClass = ec ? 4 : 3;
    if (!Positive(shaftPower))
        return m;
    const double need = shaftPower * std::max(1.15, 1.0 + marginPercent / 100.0);
    for (size_t k = 0; k < iec::kPowers.size(); ++k)
        if (iec::kPowers[k] >= need - 1e-12) {
            m.powerSlot = int(k);
            m.ratedPower = iec::kPowers[k];
            break;
        }
    if (m.powerSlot < 0)
        return m;
    m.efficiency = iec::Efficiency(m.ratedPower, m.ieClass);
    m.inputPower = shaftPower / m.efficiency;
    return m;
}

Motor EcMotor(double shaftPower, double marginPercent)
{
    Motor m;
    m.ieClass = 4;
    if (!Positive(shaftPower))
        return m;
    const double factor = 1.0 + std::max(0.0, marginPercent) / 100.0;
    // A larger motor is more efficient and takes less: the first size that
    // covers its own input is the smallest that can.
    for (size_t k = 0; k < iec::kPowers.size(); ++k) {
        const double eta = iec::Efficiency(iec::kPowers[k], 4);
        const double input = shaftPower / (eta * kEcElectronics);
        if (iec::kPowers[k] >= input * factor - 1e-12) {
            m.powerSlot = int(k);
            m.ratedPower = iec::kPowers[k];
            m.efficiency = eta;
            m.inputPower = input;
            return m;
        }
    }
    return m;
}

double EfficiencyTarget(int fanType, double p)
{
    if (!Positive(p))
        return 0.0;
    const double l = std::log(p);
    if (fanType == 855 || fanType == 147 || fanType == 561) {
        const double base = fanType == 855 ? 58.0 : 61.0;
        return p <= 10.0 ? 4.56 * l - 10.5 + base : 1.1 * l - 2.6 + base;
    }
    if (fanType == 146)
        return p <= 10.0 ? 2.74 * l - 6.33 + 42.0 : 0.78 * l - 1.88 + 42.0;
    return 0.0;
}

double BeltEfficiency(double p) { return std::max(0.89, std::min(0.94, 0.0175 * p + 0.8725)); }

int ErpTier(int fanType, double fanEfficiency, double motorEfficiency, bool beltDrive, double shaftPower)
{
    const double eta = fanEfficiency * motorEfficiency * (beltDrive ? BeltEfficiency(shaftPower) : 1.0) * 100.0;
    const double target = EfficiencyTarget(fanType, shaftPower);
    if (eta >= target)
        return 2015;
    if (eta >= target - 4.0)
        return 2013;
    return 0;
}

// ---- curves ---------------------------------------------------------------------------

std::vector<Quadratic> SpeedCurves(Family family, double diameter, double density, double maxSpeed,
                                   bool staticPressure)
{
    std::vector<Quadratic> out;
    if (!Positive(diameter) || !Positive(maxSpeed))
        return out;
    const FamilyData &f = Data(family);
    const double a = Area(diameter);
    double a2 = -f.psi0 * density / (2.0 * a * a * f.phiMax * f.phiMax) / (3600.0 * 3600.0);
    if (staticPressure) {
        const double k2 = f.kappa * diameter * diameter;
        a2 -= density / (2.0 * k2 * k2) / (3600.0 * 3600.0);
    }
    for (int i = 0; i < 15; ++i) {
        Quadratic c;
        c.speed = i == 14 ? maxSpeed : maxSpeed * (0.40 + 0.60 * i / 14.0);
        const double u = kPi * diameter * c.speed / 60.0;
        c.a0 = f.psi0 * density * u * u / 2.0;
        c.a2 = a2;
        out.push_back(c);
    }
    return out;
}

double IsoParabola(Family family, double diameter, double density, double x)
{
    const FamilyData &f = Data(family);
    const double a = Area(diameter);
    const double phi = f.phiMax * x;
    // p = psi0 (1 - x^2) rho/2 (q / (A phi))^2
    return f.psi0 * (1.0 - x * x) * density / 2.0 / (a * phi * a * phi) / (3600.0 * 3600.0);
}

namespace {

template <class SpeedOfX>
std::vector<Sample> SamplesAcrossWindow(Family family, double diameter, double density, int count, SpeedOfX tipSpeed)
{
    std::vector<Sample> out;
    const FamilyData &f = Data(family);
    const double a = Area(diameter);
    for (int i = 0; i < count; ++i) {
        const double x = kMinX + (kMaxX - kMinX) * i / (count - 1);
        const double u = tipSpeed(x);
        if (!Positive(u))
            continue;
        out.push_back({a * f.phiMax * x * u * 3600.0, f.psi0 * (1.0 - x * x) * density * u * u / 2.0});
    }
    return out;
}

} // namespace

std::vector<Sample> IsoPowerSamples(Family family, double diameter, double density, double power, int count)
{
    if (!Positive(diameter) || !Positive(power) || count < 2)
        return {};
    const FamilyData &f = Data(family);
    const double a = Area(diameter);
    return SamplesAcrossWindow(family, diameter, density, count, [&](double x) {
        // P = A phiMax x u psi0 (1 - x^2) rho u^2 / (2 eta)
        const double k = a * f.phiMax * x * f.psi0 * (1.0 - x * x) * density / (2.0 * TotalEfficiencyAt(family, x));
        return std::cbrt(power * 1000.0 / k);
    });
}

std::vector<Sample> IsoSoundSamples(Family family, double diameter, double density, double lw, int count)
{
    if (!Positive(diameter) || count < 2)
        return {};
    const FamilyData &f = Data(family);
    const double a = Area(diameter);
    return SamplesAcrossWindow(family, diameter, density, count, [&](double x) {
        // lw = Ks + 10 lg(A phi) + 20 lg(psi rho / 2) + 10 lg(etaMax/eta) + 50 lg u
        const double rest = f.ks + 10.0 * std::log10(a * f.phiMax * x)
                            + 20.0 * std::log10(f.psi0 * (1.0 - x * x) * density / 2.0)
                            + 10.0 * std::log10(f.etaMax / TotalEfficiencyAt(family, x));
        return std::pow(10.0, (lw - rest) / 50.0);
    });
}

double EvaluatePolynomial(const std::vector<double> &c, double q)
{
    double v = 0.0;
    for (size_t k = c.size(); k-- > 0;)
        v = v * q + c[k];
    return v;
}

bool FitPolynomial(const std::vector<Sample> &samples, int degree, bool singlePrecision, std::vector<double> &c)
{
    c.clear();
    const int n = degree + 1;
    if (degree < 0 || int(samples.size()) < n)
        return false;
    // Fit in t = q / scale for a well-conditioned system, then scale back.
    double scale = 0.0;
    for (const Sample &s : samples)
        scale = std::max(scale, std::abs(s.q));
    if (!Positive(scale))
        return false;
    std::vector<double> m(size_t(n * (n + 1)), 0.0);
    for (const Sample &s : samples) {
        std::vector<double> pw(static_cast<size_t>(n));
        const double t = s.q / scale;
        pw[0] = 1.0;
        for (int k = 1; k < n; ++k)
            pw[size_t(k)] = pw[size_t(k - 1)] * t;
        for (int r = 0; r < n; ++r) {
            for (int k = 0; k < n; ++k)
                m[size_t(r * (n + 1) + k)] += pw[size_t(r)] * pw[size_t(k)];
            m[size_t(r * (n + 1) + n)] += pw[size_t(r)] * s.p;
        }
    }
    // Gaussian elimination with partial pivoting.
    for (int col = 0; col < n; ++col) {
        int pivot = col;
        for (int r = col + 1; r < n; ++r)
            if (std::abs(m[size_t(r * (n + 1) + col)]) > std::abs(m[size_t(pivot * (n + 1) + col)]))
                pivot = r;
        if (std::abs(m[size_t(pivot * (n + 1) + col)]) < 1e-300)
            return false;
        for (int k = 0; k <= n; ++k)
            std::swap(m[size_t(col * (n + 1) + k)], m[size_t(pivot * (n + 1) + k)]);
        for (int r = 0; r < n; ++r) {
            if (r == col)
                continue;
            const double f = m[size_t(r * (n + 1) + col)] / m[size_t(col * (n + 1) + col)];
            for (int k = col; k <= n; ++k)
                m[size_t(r * (n + 1) + k)] -= f * m[size_t(col * (n + 1) + k)];
        }
    }
    c.resize(size_t(n));
    double s = 1.0;
    for (int k = 0; k < n; ++k) {
        double v = m[size_t(k * (n + 1) + n)] / m[size_t(k * (n + 1) + k)] / s;
        if (singlePrecision)
            v = double(float(v));
        c[size_t(k)] = v;
        s *= scale;
    }
    for (const Sample &smp : samples) {
        const double v = EvaluatePolynomial(c, smp.q);
        if (!std::isfinite(v) || std::abs(v - smp.p) > 0.01 * std::abs(smp.p)) {
            c.clear();
            return false;
        }
    }
    return true;
}

} // namespace zolva::fanmodel
