#pragma once

// The coil sections as the unit model reads them: the design inlet air
// temperatures, the designation and the run-around coil's recovery data.
// The coil subsystem completes the classes; until then they stay abstract.

#include "model/BaseSect.h"

#include <cstdint>

// The water coil (types 3 and 4) and the base of every coil section.
class CBatteriaSect : public CBaseSect {
public:
    CBatteriaSect();

    // Percent; 0 for the coils that recover nothing.
    virtual double GetRecoveryEfficiencyPercent() { return 0.0; }

    double Tgin = 0.0;            // design inlet air temperature, °C
    double m_dTgin2 = 0.0;        // second inlet air temperature of a cooling coil, °C
    std::uint8_t m_bTgin2Set = 0; // the second inlet temperature is given
    QString Sigla;                // coil designation
    std::int16_t Ranghi = 0;      // tube rows of the chosen coil; 0: no selection
};

class CBatteriaEvapSect : public CBatteriaSect {
public:
    CBatteriaEvapSect() { m_nType = SECT_DX_COIL; }
};

class CBatteriaCondSect : public CBatteriaSect {
public:
    CBatteriaCondSect() { m_nType = SECT_CONDENSER_COIL; }
};

class CBatteriaElettricaSect : public CBatteriaSect {
public:
    CBatteriaElettricaSect() { m_nType = SECT_ELECTRIC_HEATER; }
    double GetInletAirTemp() const { return -999.0; }
};

// The run-around recovery coil (type 29).
class CBatteriaRecuperoSect : public CBatteriaSect {
public:
    CBatteriaRecuperoSect() { m_nType = SECT_RECOVERY_COIL; }

    std::int32_t TipoRecupero = -1; // 0 or 1 for a coil of a pair
    double m_dEfficiency = 0.0;     // stored recovery efficiency, fraction
    double PORTATA = -1.0;          // the coil's stored air flow, m³/h
};
