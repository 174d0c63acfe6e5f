#pragma once

// Property models of a base gas carrying a condensable vapour: humid air
// (CGas), nitrogen with water vapour (CAzoto), air carrying a solvent vapour
// (CEtilAcetato ... CAcetone) and mixtures built from these (CMiscela).
//
// Units of every operation unless it says otherwise:
//   t   temperature, degC            phi  relative humidity, %
//   p   total pressure, bar (callers pass 1.013 for the standard atmosphere)
//   x   humidity ratio, g of vapour per kg of base gas
//   saturation and vapour pressures, kPa
//   enthalpy, J per kg of base gas   specific heat, J/(kg K)
//   density, kg/m3                   dynamic viscosity, Pa s
//   thermal conductivity, W/(m K)    latent heat, J/kg
//   molar mass, g/mol
//
// Results outside the valid range come back as sentinels (never thrown):
//   -99   humidity ratio of a relative humidity outside the accepted range,
//         wet bulb of such a state, saturation temperature and latent heat of
//         humid air, a bisection that cannot end (NaN input)
//   -999  density when the humidity ratio is negative; humidity ratio from a
//         wet bulb whose saturation pressure exceeds the total pressure
//   -50   dew point from an enthalpy whose vapour pressure is below 1e-5 Pa
//
// The objects are values without shared state: any thread may use its own.

#include <memory>
#include <string>
#include <vector>

// Kind codes accepted by CMiscela::AddComponent. There is no code 106.
enum class GasKindCode : int {
    Aria = 1,              // CGas, humid air
    Azoto = 2,             // CAzoto
    EtilAcetato = 100,     // CEtilAcetato
    DMF = 101,             // CDMF
    MetilAcetato = 102,    // CMetilAcetato
    Metanolo = 103,        // CMetanolo
    Etanolo = 104,         // CEtanolo
    Acetone = 105,         // CAcetone
    PercloroEtilene = 107, // CPercloroEtilene
};

class CGas
{
public:
    static constexpr double kOutOfRange = -99.0;
    static constexpr double kNotComputable = -999.0;
    static constexpr double kDewPointTooDry = -50.0;

    CGas() = default;
    virtual ~CGas() = default;

    // (o) g/mol of the base gas
    virtual double GetMolarMass() const;
    // (i) t degC; (o) W/(m K)
    virtual double GetThermalConductivity(double t) const;
    // (i) t degC, phi %, p bar; (o) J/(kg K) of the humid gas, dry when phi = 0
    virtual double GetSpecificHeat(double t, double phi, double p) const;
    // (i) t degC, phi %, p bar; (o) kg/m3 of the humid gas, -999 when x < 0
    virtual double GetDensity(double t, double phi, double p) const;
    // (i) t degC, a second value that is not used; (o) Pa s
    virtual double GetViscosity(double t, double unused) const;
    // (i) t degC, x kg/kg, p bar; (o) J/kg of base gas
    virtual double GetEnthalpy(double t, double x, double p) const;
    // (i) t degC; (o) saturation pressure of the vapour, kPa; water vapour
    // saturates over ice below 0 degC
    virtual double GetSaturationPressure(double t) const;
    // (i) p kPa; (o) saturation temperature of the vapour, degC (-99 for water)
    virtual double GetSaturationTemperature(double p) const;
    // (i) t degC, phi %, p bar; (o) x g/kg; -99 for a negative phi
    virtual double GetHumidityRatio(double t, double phi, double p) const;
    // (i) t degC, h J/kg, p bar; (o) dew point degC; -50 when too dry
    virtual double GetDewPointFromEnthalpy(double t, double h, double p) const;
    // (i) x g/kg, p bar; (o) dew point degC, searched in [-50, 80]
    virtual double GetDewPoint(double x, double p) const;
    // (o) J/kg of the vapour (-99 for water)
    virtual double GetLatentHeat() const;
    // (i) h J/kg, t degC, p bar; (o) phi %
    virtual double GetRelativeHumidityFromEnthalpy(double h, double t, double p) const;
    // (o) normal boiling point of the vapour, degC
    virtual double GetBoilingPoint() const;
    // (o) molar mass of the vapour over that of the base gas
    virtual double GetMolarMassRatio() const;

    // (i) t degC, x g/kg, p bar; (o) phi %
    double GetRelativeHumidity(double t, double x, double p) const;
    // (i) twb wet bulb degC, tdb dry bulb degC, p bar; (o) x g/kg, -999 when
    // the saturation pressure at twb exceeds p
    double GetHumidityRatioFromWetBulb(double twb, double tdb, double p) const;
    // (i) t dry bulb degC, phi %, p bar; (o) wet bulb degC; 0 for phi = 0,
    // -99 when the humidity ratio is out of range or the input is NaN
    double GetWetBulbTemperature(double t, double phi, double p) const;
    // (i) t degC, phi %, p bar; (o) J/kg
    double GetEnthalpyFromRelativeHumidity(double t, double phi, double p) const;
    // (i) t degC, tdew degC, p bar; (o) J/kg
    double GetEnthalpyFromDewPoint(double t, double tdew, double p) const;
    // (i) t degC, phi %, p bar; (o) dew point degC
    double GetDewPointFromRelativeHumidity(double t, double phi, double p) const;
    // (i) h J/kg, phi %, tLow and tHigh degC bounds, p bar; (o) degC at which
    // the gas at phi has enthalpy h; -99 when the search cannot end
    double GetTemperatureForEnthalpy(double h, double phi, double tLow, double tHigh, double p) const;
    // (i) h J/kg, states (t1 degC, x1 g/kg) and (t2, x2) on a straight line,
    // p bar; (o) degC on that line with enthalpy h; -99 when the search
    // cannot end
    double GetTemperatureOnLineForEnthalpy(double h, double t1, double t2, double x1, double x2,
                                           double p) const;

    // Bookkeeping of a mixture component.
    double GetMoleFraction() const { return m_dMoleFraction; }
    void SetMoleFraction(double v) { m_dMoleFraction = v; }
    double GetMassFraction() const { return m_dMassFraction; }
    void SetMassFraction(double v) { m_dMassFraction = v; }
    // mass fraction over molar mass, mol/g
    double GetMoles() const { return m_dMoles; }
    void SetMoles(double v) { m_dMoles = v; }
    const std::string &GetName() const { return m_strName; }
    void SetName(std::string name) { m_strName = std::move(name); }

private:
    double m_dMoleFraction = 0.0;
    double m_dMassFraction = 0.0;
    double m_dMoles = 0.0;
    std::string m_strName;
};

// Nitrogen carrying water vapour.
class CAzoto : public CGas
{
public:
    double GetMolarMass() const override;
    double GetThermalConductivity(double t) const override;
    double GetSpecificHeat(double t, double phi, double p) const override;
    double GetDensity(double t, double phi, double p) const override;
    double GetViscosity(double t, double unused) const override;
    // -99 for phi above 100.1 or below 0 (no cap at 100)
    double GetHumidityRatio(double t, double phi, double p) const override;
    double GetMolarMassRatio() const override;
};

// Air carrying a solvent vapour: Antoine saturation line, constant vapour
// specific heat, latent heat and boiling point of the solvent.
class CSolventVapour : public CGas
{
public:
    struct Data {
        double molarMass;    // g/mol
        double specificHeat; // J/(kg K)
        double a, b, c;      // Antoine constants, mmHg and degC
        double latentHeat;   // J/kg
        double boilingPoint; // degC
    };

    double GetMolarMass() const override;
    // the solvent's constant value; all arguments are ignored
    double GetSpecificHeat(double t, double phi, double p) const override;
    double GetSaturationPressure(double t) const override;
    double GetSaturationTemperature(double p) const override;
    double GetLatentHeat() const override;
    double GetBoilingPoint() const override;

protected:
    explicit CSolventVapour(const Data &data) : m_data(data) {}

private:
    Data m_data;
};

class CEtilAcetato : public CSolventVapour { public: CEtilAcetato(); };
class CMetilAcetato : public CSolventVapour { public: CMetilAcetato(); };
class CDMF : public CSolventVapour { public: CDMF(); };
class CMetanolo : public CSolventVapour { public: CMetanolo(); };
class CEtanolo : public CSolventVapour { public: CEtanolo(); };
class CPercloroEtilene : public CSolventVapour { public: CPercloroEtilene(); };
class CAcetone : public CSolventVapour { public: CAcetone(); };

// A mixture of components: the first added is the base gas, the second the
// vapour. The mixture owns its components. Operations that need a base gas
// or a vapour the mixture does not have yet return -99.
class CMiscela : public CGas
{
public:
    CMiscela();

    // (i) kind code (GasKindCode), w mass fraction; (o) false for an unknown
    // code, which adds and changes nothing
    bool AddComponent(int code, double w);
    bool AddComponent(GasKindCode code, double w) { return AddComponent(static_cast<int>(code), w); }
    // every mole fraction = n_i / sum n
    void NormaliseFractions();
    // sum of the components' moles per unit mass, mol/g
    double GetTotalMoles() const;
    double GetTotalMassFraction() const;
    // empty for an index outside the list
    std::string GetComponentName(int i) const;
    int GetComponentCount() const { return static_cast<int>(m_components.size()); }
    const CGas *GetComponent(int i) const;
    // the first component added, null while there is none
    const CGas *GetBaseGas() const { return GetComponent(0); }
    // the second component added, null while there is none
    const CGas *GetVapour() const { return GetComponent(1); }

    double GetMolarMass() const override;
    double GetThermalConductivity(double t) const override;
    double GetSpecificHeat(double t, double phi, double p) const override;
    double GetDensity(double t, double phi, double p) const override;
    double GetViscosity(double t, double unused) const override;
    double GetEnthalpy(double t, double x, double p) const override;
    double GetSaturationPressure(double t) const override;
    // phi enters without a cap or a range test
    double GetHumidityRatio(double t, double phi, double p) const override;
    double GetDewPointFromEnthalpy(double t, double h, double p) const override;
    double GetRelativeHumidityFromEnthalpy(double h, double t, double p) const override;
    double GetBoilingPoint() const override;
    double GetMolarMassRatio() const override;

private:
    // vapour pressure (kPa) at t with enthalpy h; needs base gas and vapour
    double VapourPressureFromEnthalpy(double t, double h, double p) const;

    std::vector<std::unique_ptr<CGas>> m_components;
};

// Pure water vapour, not attached to a kind.
namespace WaterVapour {
// (i) t degC; (o) kPa, over ice below 0 degC
double SaturationPressure(double t);
// (i) p Pa; (o) degC, the frost point below 0 degC
double SaturationTemperature(double p);
// (o) J/kg
double LatentHeat();
// (i) t degC; (o) W/(m K)
double ThermalConductivity(double t);
// (i) t degC, p bar; (o) kg/m3
double Density(double t, double p);
// (i) t degC; (o) Pa s
double Viscosity(double t);
// (i) t degC; (o) J/(kg K)
double SpecificHeat(double t);
} // namespace WaterVapour
