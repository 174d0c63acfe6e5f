#pragma once

// What the offer reads and sets of a section kind beyond CBaseSect: one
// small interface per kind, answered by the kind through CBaseSect's As...
// queries (null for every other kind). The model never names the kinds'
// classes; only the factory creates them.

#include "model/SectionRecords.h"
#include "platform/OleCurrency.h"

#include <array>
#include <cstdint>
#include <vector>

class CBaseSect;

// The values of a fan the unit row and the Ecodesign figures read.
struct FanFigures {
    int internalPressure = 0;       // Pa; -1 when a section of its line has no pressure drop
    int totalPressureRounded = 0;   // Pa, as the energy class reads it
    double totalPressure = 0.0;     // Pa
    int extraPressure = 0;          // Pa
    double staticPressure = 0.0;    // Pa
    double electricPower = 0.0;     // kW: the inverter's when above 0, else the first electric power
    double absorbedPower = 0.0;     // kW
    double absorbedPowerSelected = 0.0;
    double airFlow = 0.0;           // m³/h of the fan's own line
    double fanEfficiency = 0.0;     // percent: air power over electrical input of the fan as fitted
    int maxQui = 0;                 // the result's ErP year
    int fanType = 0;
    int supplier = 0;
    int motorType = 0;
    double motorEfficiency = 0.0, driveEfficiency = 0.0, inverterEfficiency = 0.0;
    bool ecFan = false;
    bool ecMotor = false;
};

// The module accessories (type 31), one per casing module in the offer's
// list of its own.
class IModuleAccessorySection {
public:
    virtual std::vector<przextra> &ExtraPrices() = 0; // lines of kind 1
    // Its place in the unit's module list and the number of the module's sections.
    virtual void SetModuleNumber(int index, std::int16_t sections) = 0;
    virtual COleCurrency ExtraTotal() const = 0;
    // Quantities back to 0, then every accessory applied again with its
    // current value.
    virtual void ResetModuleValues() = 0;

protected:
    ~IModuleAccessorySection() = default;
};

class IFanSection {
public:
    // The fan ends its air line (the fan form's choice).
    virtual bool EndsItsLine() const = 0;
    virtual bool ServesReturnLine() const = 0;
    virtual void SetServesReturnLine() = 0;
    virtual FanFigures GetFanFigures() const = 0;

protected:
    ~IFanSection() = default;
};

class IRecoverySection {
public:
    // The embedded dampers, as the unit numbers them, and the three the
    // section owns.
    virtual std::array<CBaseSect *, 3> Dampers() const = 0;
    virtual CBaseSect &OwnedDamper(int i) const = 0;
    virtual double GetErpEfficiency() = 0;
    virtual double GetErpPressureDrop(std::int16_t which, std::int16_t set) = 0;
    // The pass's recovery efficiency (kind 0 sensible, 1 humidity); false
    // for a kind that has none.
    virtual bool GetPassEfficiency(int pass, int kind, double &efficiency) const = 0;
    virtual double ExhaustAirflow() const = 0; // m³/h
    // Whether the split section fits its level; no kind limits it yet.
    virtual bool CheckSplitLevel() const { return false; }

protected:
    ~IRecoverySection() = default;
};

class IMixingBoxSection {
public:
    // The linked boxes (0 and 1), null where absent.
    virtual CBaseSect *LinkedBox(int i) const = 0;
    virtual double DamperAirflow() const = 0; // m³/h through this box's damper
    // A damper on the top the upper line now stands on moves to a face that
    // is free; true when one moved (the box is then sized again).
    virtual bool MoveCoveredTopDamper() = 0;

protected:
    ~IMixingBoxSection() = default;
};

class IPlenumSection {
public:
    virtual int PlenumKind() const = 0; // 2 after a fan, 1 free

protected:
    ~IPlenumSection() = default;
};

class IJointSection {
public:
    // The length of the module that ends at the joint, mm.
    virtual std::int16_t ModuleLength() const = 0;
    virtual void SetModuleLength(std::int16_t length) = 0;
    virtual std::uint8_t ExtraFlag() const = 0;
    virtual void SetExtraFlag(std::uint8_t flag) = 0;

protected:
    ~IJointSection() = default;
};

// The accessory pair of the Ecodesign filter rule: the first accessory with
// the value that makes the rule apply, the second with the value that
// satisfies it (-1 for the rotary kind).
struct FilterErpPair {
    int accessory1 = -1, value1 = -1, accessory2 = -1, value2 = -1;
};

// The maximum face velocities of bag and of cell filters that the whole
// program uses (elements 8 and 10 of the edition's list), m/s.
double BagFilterMaxVelocity();
double CellFilterMaxVelocity();

class IFilterSection {
public:
    virtual const FilterErpPair &GetErpPair() const = 0;
    // A reference bank: the efficiency class and the face velocity limit
    // it is laid out for, then the bank and its face area.
    virtual void SetReferenceStage(int efficiency, double maxVelocity) = 0;
    virtual void CalcReferenceBank() = 0;
    virtual double FaceArea() const = 0; // m²

protected:
    ~IFilterSection() = default;
};

// The inlet air temperatures a coil stores for the unit row, °C.
struct CoilInlet {
    double tgin = 0.0;
    bool secondSet = false; // tgin2 is set
    double tgin2 = 0.0;
    bool heater = false;    // an electric heater: heaterInlet is its inlet air temperature
    double heaterInlet = 0.0;
};

// Every coil kind: water, direct-expansion, condensing and run-around
// recovery coils and the electric heater.
class ICoilSection {
public:
    // Percent; 0 for the coils that recover nothing.
    virtual double GetRecoveryEfficiencyPercent() = 0;
    // A run-around recovery coil: its recovery kind (TipoRecupero) and its
    // calculated air flow (m³/h); false for the other coils.
    virtual bool GetRecoveryCoil(int &kind, double &airflow) const = 0;
    virtual CoilInlet GetInlet() const = 0;

protected:
    ~ICoilSection() = default;
};
