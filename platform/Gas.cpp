#include "platform/Gas.h"

#include <algorithm>
#include <cmath>

namespace {

// An open-ended bisection halves its interval at every step, so from any
// finite interval of doubles (at most 2^1024 wide, at least 2^-1074 at the
// end) it ends within about 2100 steps. The cap lies beyond that and is only
// reached by an input that never lets the search end (NaN, an infinite bound).
constexpr int kBisectionCap = 4096;

// The saturation line of water vapour: Hyland and Wexler (ASHRAE Handbook
// Fundamentals, chapter 1, eqs. 5 and 6), over ice below 0 degC and over
// liquid water from 0 degC, ln(p_s / Pa) = c0 / T + c1 + c2 T + ... + c6 ln T.
// The older Magnus-type line held 0.46 % more vapour at 28 degC than this
// one, so air a supplier's library saturated read back above saturation.
constexpr double kIce[7] = {-5.6745359e3, 6.3925247, -9.677843e-3, 6.2215701e-7, 2.0747825e-9, -9.484024e-13,
                            4.1635019};
constexpr double kWater[7] = {-5.8002206e3, 1.3914993, -4.8640239e-2, 4.1764768e-5, -1.4452093e-8, 0.0, 6.5459673};

// ln(p_s / Pa) at t (degC) and its derivative by t.
double lnSaturation(double t, double *slope = nullptr)
{
    const double *c = t < 0.0 ? kIce : kWater;
    const double T = t + 273.15;
    if (slope)
        *slope = -c[0] / (T * T) + c[2] + 2.0 * c[3] * T + 3.0 * c[4] * T * T + 4.0 * c[5] * T * T * T + c[6] / T;
    return c[0] / T + c[1] + c[2] * T + c[3] * T * T + c[4] * T * T * T + c[5] * T * T * T * T + c[6] * std::log(T);
}

// kcal to J, and the enthalpy of water vapour per kg: (595 + 0.46 t) kcal.
constexpr double kJoulePerKcal = 4185.0;
double vapourEnthalpyFactor(double t) { return (595.0 + 0.46 * t) * kJoulePerKcal; }

// mmHg to kPa as the solvent data have always been converted: 13.596 mm of
// water per mm of mercury, a mm of water taken as 10 Pa (2 % above 0.13332).
constexpr double kSolventPressureFactor = 13.596 / 100.0;

// The humid value of a dry specific heat cp0 (J/(kg K)): the vapour at
// 1835 J/(kg K) per kg of base gas.
double humidSpecificHeat(const CGas &gas, double cp0, double t, double phi, double p)
{
    if (phi == 0.0)
        return cp0;
    const double x = gas.GetHumidityRatio(t, phi, p) / 1000.0;
    return (cp0 + x * (1835.0 - 3.67e-7 * t)) / (1.0 + x);
}

// The humid value of a dry density rho0 (kg/m3), r the molar-mass ratio.
double humidDensity(const CGas &gas, double rho0, double r, double t, double phi, double p)
{
    if (phi == 0.0)
        return rho0;
    const double x = gas.GetHumidityRatio(t, phi, p) / 1000.0;
    if (x < 0.0)
        return CGas::kNotComputable;
    return rho0 * r * (1.0 + x) / (x + r);
}

// Vapour pressure (kPa) of humid gas at t with enthalpy h.
double vapourPressureFromEnthalpy(const CGas &gas, double t, double h, double p)
{
    const double cp0 = gas.GetSpecificHeat(t, 0.0, p);
    const double x = (h - cp0 * t) / vapourEnthalpyFactor(t);
    return 100.0 * p * x / (gas.GetMolarMassRatio() + x);
}

} // namespace

// --- Water vapour -----------------------------------------------------------

double WaterVapour::SaturationPressure(double t)
{
    return std::exp(lnSaturation(t)) / 1000.0;
}

double WaterVapour::SaturationTemperature(double p)
{
    const double target = std::log(p);
    if (!std::isfinite(target))
        return target > 0.0 ? target : -273.15;
    // Newton on the rising line from 20 degC; each side of 0 degC is smooth,
    // and a step that crosses it lands on the other side's line.
    double t = 20.0;
    for (int i = 0; i < 50; ++i) {
        double slope = 0.0;
        const double step = (lnSaturation(t, &slope) - target) / slope;
        t = std::max(t - step, -150.0);
        if (std::fabs(step) < 1e-9)
            break;
    }
    return t;
}

double WaterVapour::LatentHeat()
{
    return 2490075.0; // 595 kcal/kg
}

double WaterVapour::ThermalConductivity(double t)
{
    return (17.41 + 0.0649 * t + 7.1167e-5 * t * t) / 1000.0;
}

double WaterVapour::Density(double t, double p)
{
    return 2.1674 * 100.0 * p / (t + 273.15);
}

double WaterVapour::Viscosity(double t)
{
    return (7.95 + 0.0413 * t) / 1e6;
}

double WaterVapour::SpecificHeat(double t)
{
    return (2.288 - 0.0039187 * t + 1.5141e-5 * t * t - 1.7158e-8 * t * t * t) * 1000.0;
}

// --- Humid air --------------------------------------------------------------

double CGas::GetMolarMass() const
{
    return 29.8;
}

double CGas::GetThermalConductivity(double t) const
{
    const double T = t + 273.16;
    if (T <= 600.0)
        return 9.814e-5 * T - 3.381e-8 * T * T - 1.308e-4;
    return (0.05227 * T + 15.27) * 0.001;
}

double CGas::GetSpecificHeat(double t, double phi, double p) const
{
    const double T = t + 273.15;
    double cp0 = 1168.8 - 1.45 * T + 0.00417 * T * T - 3.798e-6 * T * T * T;
    if (T > 450.0)
        cp0 = 1022.0 * (1.0 + 0.00022 * (t - 200.0));
    return humidSpecificHeat(*this, cp0, t, phi, p);
}

double CGas::GetDensity(double t, double phi, double p) const
{
    const double rho0 = 3.485 * 100.0 * p / (t + 273.15);
    return humidDensity(*this, rho0, GetMolarMassRatio(), t, phi, p);
}

double CGas::GetViscosity(double t, double) const
{
    const double T = t + 273.15;
    if (T < 600.0)
        return 1.2e-6 + 6.605e-8 * T - 2.858e-11 * T * T;
    return 1.4277e-5 + 2.717e-8 * T;
}

double CGas::GetEnthalpy(double t, double x, double p) const
{
    const double cp0 = GetSpecificHeat(t, 0.0, p);
    return cp0 * t + x * vapourEnthalpyFactor(t);
}

double CGas::GetSaturationPressure(double t) const
{
    return WaterVapour::SaturationPressure(t);
}

double CGas::GetSaturationTemperature(double) const
{
    return kOutOfRange;
}

double CGas::GetHumidityRatio(double t, double phi, double p) const
{
    if (phi == 0.0)
        return 0.0;
    if (phi > 100.0)
        phi = 100.0;
    if (phi < 0.0)
        return kOutOfRange;
    const double pv = GetSaturationPressure(t) * phi / 100.0;
    // Vapour at or above the total pressure: no humid air holds it.
    if (!(pv < 100.0 * p))
        return kOutOfRange;
    return GetMolarMassRatio() * pv / (100.0 * p - pv) * 1000.0;
}

double CGas::GetDewPointFromEnthalpy(double t, double h, double p) const
{
    const double pv = vapourPressureFromEnthalpy(*this, t, h, p) * 1000.0; // Pa
    if (pv < 1e-5)
        return kDewPointTooDry;
    const double td = WaterVapour::SaturationTemperature(pv);
    return std::fabs(td - t) < 0.001 ? t : td;
}

double CGas::GetDewPoint(double x, double p) const
{
    double low = -50.0;
    double high = 80.0;
    double t = (low + high) * 0.5;
    for (;;) {
        const double xs = GetHumidityRatio(t, 100.0, p);
        if (std::fabs(xs - x) < 0.01)
            return t;
        if (high - low < 0.001)
            return t;
        if (xs > x)
            high = t;
        else
            low = t;
        t = (low + high) * 0.5;
    }
}

double CGas::GetLatentHeat() const
{
    return kOutOfRange;
}

double CGas::GetRelativeHumidityFromEnthalpy(double h, double t, double p) const
{
    return 100.0 * vapourPressureFromEnthalpy(*this, t, h, p) / GetSaturationPressure(t);
}

double CGas::GetBoilingPoint() const
{
    return 100.0;
}

double CGas::GetMolarMassRatio() const
{
    return 0.621945; // water over dry air (ASHRAE)
}

double CGas::GetRelativeHumidity(double t, double x, double p) const
{
    const double xk = x / 1000.0;
    return 100.0 * (100.0 * p * xk / (GetMolarMassRatio() + xk)) / GetSaturationPressure(t);
}

double CGas::GetHumidityRatioFromWetBulb(double twb, double tdb, double p) const
{
    const double ps = GetSaturationPressure(twb);
    if (ps > 100.0 * p)
        return kNotComputable;
    const double xs = GetMolarMassRatio() * ps / (100.0 * p - ps);
    return (xs * (2501.0 - 2.364 * twb) + 1.006 * (twb - tdb))
           / (2501.0 + 1.83 * tdb - 4.195 * twb) * 1000.0;
}

double CGas::GetWetBulbTemperature(double t, double phi, double p) const
{
    if (phi == 0.0)
        return 0.0;
    const double target = GetHumidityRatio(t, phi, p);
    // A NaN argument gives a NaN target that no bound ever settles on (the
    // search could end at t and report saturated air).
    if (target == kOutOfRange || std::isnan(target))
        return kOutOfRange;
    double low = -30.0;
    double high = t;
    double twb = (low + high) * 0.5;
    for (int i = 0; i < kBisectionCap; ++i) {
        const double x = GetHumidityRatioFromWetBulb(twb, t, p);
        if (std::fabs(x - target) < 0.001)
            return twb;
        if (high == low)
            return twb;
        if (x > target || x == kNotComputable)
            high = twb;
        else
            low = twb;
        twb = (low + high) * 0.5;
    }
    return kOutOfRange;
}

double CGas::GetEnthalpyFromRelativeHumidity(double t, double phi, double p) const
{
    return GetEnthalpy(t, GetHumidityRatio(t, phi, p) / 1000.0, p);
}

double CGas::GetEnthalpyFromDewPoint(double t, double tdew, double p) const
{
    const double phi = 100.0 * GetSaturationPressure(tdew) / GetSaturationPressure(t);
    return GetEnthalpyFromRelativeHumidity(t, phi, p);
}

double CGas::GetDewPointFromRelativeHumidity(double t, double phi, double p) const
{
    return GetDewPointFromEnthalpy(t, GetEnthalpyFromRelativeHumidity(t, phi, p), p);
}

double CGas::GetTemperatureForEnthalpy(double h, double phi, double tLow, double tHigh, double p) const
{
    double low = tLow;
    double high = tHigh;
    for (int i = 0; i < kBisectionCap; ++i) {
        const double t = (low + high) * 0.5;
        const double ht = GetEnthalpyFromRelativeHumidity(t, phi, p);
        if (std::fabs(ht - h) < 50.0)
            return t;
        if (high - low < 0.001)
            return t;
        if (ht > h)
            high = t;
        else
            low = t;
    }
    return kOutOfRange;
}

double CGas::GetTemperatureOnLineForEnthalpy(double h, double t1, double t2, double x1, double x2,
                                             double p) const
{
    double low = -30.0;
    double high = std::max(t1, t2) + 30.0;
    for (int i = 0; i < kBisectionCap; ++i) {
        const double t = (low + high) * 0.5;
        const double x = x1 + (t - t1) / (t2 - t1) * (x2 - x1);
        const double phi = GetRelativeHumidity(t, x, p);
        if (phi < 0.0) {
            low = t;
            continue;
        }
        const double ht = GetEnthalpyFromRelativeHumidity(t, std::min(phi, 100.0), p);
        if (std::fabs(ht - h) < 5.0)
            return t;
        if (high - low < 1e-5)
            return t;
        if (ht > h || ht == kNotComputable)
            high = t;
        else
            low = t;
    }
    return kOutOfRange;
}

// --- Nitrogen with water vapour ---------------------------------------------

double CAzoto::GetMolarMass() const
{
    return 28.0134;
}

double CAzoto::GetThermalConductivity(double t) const
{
    return 0.0242 + 7e-5 * t - 2e-8 * t * t;
}

double CAzoto::GetSpecificHeat(double t, double phi, double p) const
{
    const double cp0 = t < -60.0 ? 1061.0 + 0.65 * t + 0.005 * t * t : 1038.0;
    return humidSpecificHeat(*this, cp0, t, phi, p);
}

double CAzoto::GetDensity(double t, double phi, double p) const
{
    const double rho0 = 3.3694 * 100.0 * p / (t + 273.15);
    return humidDensity(*this, rho0, 0.6432, t, phi, p);
}

double CAzoto::GetViscosity(double t, double) const
{
    return (0.0166 + 5e-5 * t - 5e-8 * t * t) / 1000.0;
}

double CAzoto::GetHumidityRatio(double t, double phi, double p) const
{
    if (phi == 0.0)
        return 0.0;
    if (phi > 100.1 || phi < 0.0)
        return kOutOfRange;
    const double pv = GetSaturationPressure(t) * phi / 100.0;
    return 0.6432 * pv / (100.0 * p - pv) * 1000.0;
}

double CAzoto::GetMolarMassRatio() const
{
    return 0.6432;
}

// --- Solvent vapours ----------------------------------------------------------

double CSolventVapour::GetMolarMass() const
{
    return m_data.molarMass;
}

double CSolventVapour::GetSpecificHeat(double, double, double) const
{
    return m_data.specificHeat;
}

double CSolventVapour::GetSaturationPressure(double t) const
{
    return std::pow(10.0, m_data.a - m_data.b / (t + m_data.c)) * kSolventPressureFactor;
}

double CSolventVapour::GetSaturationTemperature(double p) const
{
    return m_data.b / (m_data.a - std::log10(p / kSolventPressureFactor)) - m_data.c;
}

double CSolventVapour::GetLatentHeat() const
{
    return m_data.latentHeat;
}

double CSolventVapour::GetBoilingPoint() const
{
    return m_data.boilingPoint;
}

// Molar mass, specific heat, Antoine A B C, latent heat, boiling point.
CEtilAcetato::CEtilAcetato()
    : CSolventVapour({88.12, 1918.6790739900134, 7.10179, 1244.95, 217.881, 367778.4838856105, 77.06}) {}
CMetilAcetato::CMetilAcetato()
    : CSolventVapour({74.0, 2284.7837837837837, 7.06524, 1157.63, 219.726, 385127.3076923077, 57.0}) {}
CDMF::CDMF()
    : CSolventVapour({73.0, 2035.1712328767123, 7.1085, 1537.78, 210.39, 577530.0, 153.0}) {}
CMetanolo::CMetanolo()
    : CSolventVapour({32.0, 2550.234375, 8.08097, 1582.271, 239.726, 1101962.8125, 64.0}) {}
CEtanolo::CEtanolo()
    : CSolventVapour({46.0, 2469.15, 8.1122, 1592.864, 226.184, 837000.0, 78.0}) {}
CPercloroEtilene::CPercloroEtilene()
    : CSolventVapour({166.0, 879.8584337349397, 7.6293, 1803.96, 258.976, 756575.2173913044, 121.0}) {}
CAcetone::CAcetone()
    : CSolventVapour({58.0, 1715.85, 7.11714, 1210.596, 229.664, 510570.0, 56.0}) {}

// --- Mixture ------------------------------------------------------------------

namespace {

std::unique_ptr<CGas> createGas(int code)
{
    switch (static_cast<GasKindCode>(code)) {
    case GasKindCode::Aria: return std::make_unique<CGas>();
    case GasKindCode::Azoto: return std::make_unique<CAzoto>();
    case GasKindCode::EtilAcetato: return std::make_unique<CEtilAcetato>();
    case GasKindCode::DMF: return std::make_unique<CDMF>();
    case GasKindCode::MetilAcetato: return std::make_unique<CMetilAcetato>();
    case GasKindCode::Metanolo: return std::make_unique<CMetanolo>();
    case GasKindCode::Etanolo: return std::make_unique<CEtanolo>();
    case GasKindCode::Acetone: return std::make_unique<CAcetone>();
    case GasKindCode::PercloroEtilene: return std::make_unique<CPercloroEtilene>();
    }
    return nullptr;
}

} // namespace

CMiscela::CMiscela()
{
    m_components.reserve(5);
}

bool CMiscela::AddComponent(int code, double w)
{
    std::unique_ptr<CGas> gas = createGas(code);
    if (!gas)
        return false;
    gas->SetMassFraction(w);
    gas->SetMoles(w / gas->GetMolarMass());
    m_components.push_back(std::move(gas));
    NormaliseFractions();
    return true;
}

void CMiscela::NormaliseFractions()
{
    const double total = GetTotalMoles();
    for (auto &c : m_components)
        c->SetMoleFraction(c->GetMoles() / total);
}

double CMiscela::GetTotalMoles() const
{
    double n = 0.0;
    for (const auto &c : m_components)
        n += c->GetMoles();
    return n;
}

double CMiscela::GetTotalMassFraction() const
{
    double w = 0.0;
    for (const auto &c : m_components)
        w += c->GetMassFraction();
    return w;
}

std::string CMiscela::GetComponentName(int i) const
{
    const CGas *c = GetComponent(i);
    return c ? c->GetName() : std::string();
}

const CGas *CMiscela::GetComponent(int i) const
{
    if (i < 0 || i >= GetComponentCount())
        return nullptr;
    return m_components[static_cast<std::size_t>(i)].get();
}

double CMiscela::GetMolarMass() const
{
    double m = 0.0;
    for (const auto &c : m_components)
        m += c->GetMolarMass() * c->GetMoleFraction();
    return m;
}

double CMiscela::GetThermalConductivity(double t) const
{
    const CGas *b = GetBaseGas();
    return b ? b->GetThermalConductivity(t) : kOutOfRange;
}

double CMiscela::GetSpecificHeat(double t, double phi, double p) const
{
    const CGas *b = GetBaseGas();
    const CGas *v = GetVapour();
    if (!b || !v)
        return kOutOfRange;
    const double x = GetHumidityRatio(t, phi, p) / 1000.0;
    return (b->GetSpecificHeat(t, 0.0, p) + x * v->GetSpecificHeat(t, 0.0, p)) / (1.0 + x);
}

double CMiscela::GetDensity(double t, double phi, double p) const
{
    const CGas *b = GetBaseGas();
    if (!b || !GetVapour())
        return kOutOfRange;
    const double r = GetMolarMassRatio();
    const double x = GetHumidityRatio(t, phi, p) / 1000.0;
    return b->GetDensity(t, 0.0, p) * r * (1.0 + x) / (x + r);
}

double CMiscela::GetViscosity(double t, double unused) const
{
    const CGas *b = GetBaseGas();
    return b ? b->GetViscosity(t, unused) : kOutOfRange;
}

double CMiscela::GetEnthalpy(double t, double x, double p) const
{
    const CGas *b = GetBaseGas();
    const CGas *v = GetVapour();
    if (!b || !v)
        return kOutOfRange;
    return b->GetSpecificHeat(t, 0.0, p) * t + x * (v->GetLatentHeat() + v->GetSpecificHeat(t, 0.0, p) * t);
}

double CMiscela::GetSaturationPressure(double t) const
{
    const CGas *v = GetVapour();
    return v ? v->GetSaturationPressure(t) : kOutOfRange;
}

double CMiscela::GetHumidityRatio(double t, double phi, double p) const
{
    const CGas *b = GetBaseGas();
    const CGas *v = GetVapour();
    if (!b || !v)
        return kOutOfRange;
    if (phi == 0.0)
        return 0.0;
    const double pv = v->GetSaturationPressure(t) * phi / 100.0;
    return v->GetMolarMass() / b->GetMolarMass() * pv / (100.0 * p - pv) * 1000.0;
}

double CMiscela::GetDewPointFromEnthalpy(double t, double h, double p) const
{
    const CGas *v = GetVapour();
    if (!GetBaseGas() || !v)
        return kOutOfRange;
    const double pv = VapourPressureFromEnthalpy(t, h, p);
    if (pv < 1e-5)
        return kDewPointTooDry;
    return v->GetSaturationTemperature(pv);
}

double CMiscela::GetRelativeHumidityFromEnthalpy(double h, double t, double p) const
{
    if (!GetBaseGas() || !GetVapour())
        return kOutOfRange;
    if (h == 0.0)
        return 0.0;
    return 100.0 * VapourPressureFromEnthalpy(t, h, p) / GetSaturationPressure(t);
}

double CMiscela::VapourPressureFromEnthalpy(double t, double h, double p) const
{
    const CGas *b = GetBaseGas();
    const CGas *v = GetVapour();
    const double x = (h - b->GetSpecificHeat(t, 0.0, p) * t) / (v->GetSpecificHeat(t, 0.0, p) * t + v->GetLatentHeat());
    return 100.0 * p * x / (GetMolarMassRatio() + x);
}

double CMiscela::GetBoilingPoint() const
{
    const CGas *v = GetVapour();
    return v ? v->GetBoilingPoint() : kOutOfRange;
}

double CMiscela::GetMolarMassRatio() const
{
    const CGas *b = GetBaseGas();
    const CGas *v = GetVapour();
    if (!b || !v)
        return kOutOfRange;
    return v->GetMolarMass() / b->GetMolarMass();
}
