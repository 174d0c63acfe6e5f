#pragma once

// One row of the rotary heat-recovery selection: a wheel the heat-recovery
// supplier library proposed, reduced to what the form lists and the section
// uses. Rows are copied field by field.

#include <QString>

#include <array>
#include <cstdint>

enum : std::int32_t { kOverInWinter = 1, kOverInSummer = 2 };

struct sRecup {
    std::int32_t wheelCount = 0;
    std::int32_t wheelSize = 0;  // mm
    std::int32_t secondSize = 0; // mm
    double supplyPressureDrop = 0, exhaustPressureDrop = 0; // Pa
    double efficiency = 0;    // temperature efficiency, %
    double recoveryPower = 0; // kW
    std::int32_t price = 0;   // of the wheel
    double extra1 = 0;        // wheel weight, kg
    double supplyOutletTemp = 0, exhaustOutletRh = 0, supplyOutletRh = 0;
    double extra0 = 0;
    double temperatureRatio = 0, humidityEfficiency = 0, exhaustOutletTemp = 0;
    QString designation;
    std::int32_t valid = -1;
    QString motorText;
    double extra2 = 0;
    double extra3 = 0; // wheel diameter, mm
    double widthSteps = 0;
    double extra4 = 0, extra5 = 0, extra6 = 0, extra7 = 0, extra8 = 0, extra9 = 0, extra10 = 0, extra11 = 0;
    double extra12 = 0, extra13 = 0, extra14 = 0, extra15 = 0, extra16 = 0, extra17 = 0;
    double erpEfficiency2 = 0.5;
    double extra18 = 0;
    double recoveryClass = 0;
    double extra19 = 0;
    double extra20 = -99;
    double summerExtra = 0;
    double erpEfficiency = 0;
    double extra21 = 0, extra22 = 0, extra23 = 0, extra24 = 0, extra25 = 0, extra26 = 0, extra27 = 0, extra28 = 0;
    double extra29 = 0, extra30 = 0, extra31 = 0, extra32 = 0;
    double extra33 = 0; // second power figure, kW
    double tervaloDimension = 0;
    double extra34 = 0, extra35 = 0, extra36 = 0, extra37 = 0, extra38 = 0;
    std::int32_t warningCount = 0;
    std::array<char16_t, 102> warningText{};
    // Not the library's: the seasons whose drop lies above the section's
    // allowance (DPIMPOSTATA), kOverInWinter | kOverInSummer.
    std::int32_t overAllowance = 0;

    QString WarningText() const;
};

// The reset values: every number 0 and the texts empty, but valid -1,
// erpEfficiency2 0.5 and extra20 -99.
void ResetRotaryRow(sRecup &row);
