#pragma once

// The fan section's motor row and V-belt drive records. The fan result
// record itself is suppliers/FanRecords.h (shared with the stand-ins).

#include "platform/OleCurrency.h"
#include "suppliers/FanRecords.h"

#include <QString>

#include <cstdint>

// One motor row, read from the Motori table (columns in the comments) or
// built from a supplier result by the motor choice. Not a wire format.
struct infoVentMotor {
    QString code;                 // 2: the motor's designation
    double powerKw = 0.0;         // 3: rated power, kW
    double powerKwAlt = 0.0;      // 5: second rated power, used instead when not 0
    double weightKg = 0.0;        // 11: motor weight, kg
    QString polesText;            // 4
    std::int32_t motorSpeed = 0;  // 6: rpm
    std::int32_t speedLimit = 0;  // 7: rpm
    std::int32_t motorType = 0;   // the maker kind of the catalogue query (1 to 7)
    std::int32_t poleIndex = 0;   // 10: pole class, stored as MOTORE
    QString motorCode;            // 9: the IEC frame
    QString classText;            // efficiency class or execution
    QString text2;
    std::int32_t slideLength = 0; // 12: length of the slide rails, mm
    double inverterRating = 0.0;  // 13: rated current, A; sizes the inverter
    double inverterRatingAlt = 0.0; // 14: second such value, used instead when not 0
    std::int32_t motorId = -1;    // 1: -1 no motor
    double value14 = 0.0;         // 14 again
    double value17 = 0.0;         // 17
    double extraValue = 0.0;
    double inertia = 0.0;         // 16: motor moment of inertia, kg m²
    std::int64_t motorWidth = 0;  // 18: mm
    double slideWeight = 0.0;     // 19: kg
    double efficiency = 0.0;      // 21: fraction
    double ecoEfficiency = 0.0;   // motor efficiency of the Ecodesign figures
    double transmissionEfficiency = 0.0;
    double inverterEfficiency = 0.0;
};

// Texts empty, numbers 0, no motor.
void ClearVentMotor(infoVentMotor &motor);
// Whether the text is exactly the one character.
bool IsSingleCharacter(const QString &text, QChar c);

// One V-belt drive combination.
struct infoDrive {
    std::int32_t fanPulley = -1;  // diameter, mm; -1 none
    std::int32_t grooves = -1;
    std::int32_t motorPulley = -1;
    QString fanPulleyCode;        // "%d %d%s": diameter, grooves, profile
    QString motorPulleyCode;
    double fanPulleyWeight = 0.0, motorPulleyWeight = 0.0; // kg
    std::int32_t beltCount = -1;
    double beltLength = 0.0;      // mm
    QString profile;              // "SPA" or "SPB"
    QString beltCode;             // CODICE of [CINGHIE]
    COleCurrency totalPrice, fanPulleyPrice, motorPulleyPrice, beltPrice;

    void Reset() { *this = infoDrive(); }
};
