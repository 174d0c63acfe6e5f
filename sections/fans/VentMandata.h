#pragma once

// The fan section (type 21) as the unit model reads it: the line-end and
// return-fan flags, the pressures, powers, efficiencies and supplier that
// the unit row, the line-end marker and the Ecodesign figures use. The fan
// subsystem completes the class (selection, calculation, persistence,
// drawings); until then it stays abstract.

#include "model/BaseSect.h"

#include <array>
#include <cstdint>

// The supplier whose selection library chose the fan.
enum FanSupplier : std::int32_t {
    FAN_NICOTRA_GEBHARDT = 0,
    FAN_COMEFRI = 1, // the constructor's default
    FAN_ZIEHL_ABEGG = 2,
    FAN_EBM_PAPST = 3,
};

class CVentMandata : public CBaseSectGrid {
public:
    CVentMandata();

    // Added after the base operations; nothing calls it on a fan section.
    virtual void FanHook(std::int32_t) {}

    int GetInternalPressure() const { return m_nInternalPressure; }
    int GetTotalPressure() const { return int(m_dTotalPressure); }
    // kW: the later electric input power when above 0, else the first.
    double GetElectricPower() const { return m_dElectricPower[3] > 0.0 ? m_dElectricPower[3] : m_dElectricPower[0]; }
    // Percent, the static efficiency of the chosen result.
    double GetFanEfficiency() const { return m_dFanEfficiency; }
    bool IsEcMotor(int, int) const
    {
        return m_nSupplier == FAN_EBM_PAPST || (m_nSupplier == FAN_ZIEHL_ABEGG && m_nSeries == 2);
    }
    int IsEcFan() const { return m_nSupplier == FAN_EBM_PAPST ? 1 : (IsEcMotor(0, 0) ? 1 : 0); }

    std::int32_t m_bInverted = 0;
    std::int32_t m_nCasingDimension = 0; // mm, the sixth value of the size row (fans other than 855)
    std::int32_t m_nOwnField1 = 0;       // the fan's first own field; the plenum tests it for 0
    std::int32_t m_bEcoDesign = 0;
    FanSupplier m_nSupplier = FAN_COMEFRI;
    std::int32_t m_nSeries = 2;
    std::int16_t m_nWallFans = 1;
    std::uint8_t m_bReturnFan = 0;      // serves the return line; set by COffer::LocateLineEndMarker
    std::int32_t m_bLineEnd = 0;        // 1 when the fan ends its air line (set by the fan form)
    std::uint8_t m_bLineEndBeforeSplit = 0; // the marked fan stands before the split (COffer::LocateLineEndMarker)
    std::uint8_t m_bExhaustSide = 0;    // moves the exhaust air
    std::int32_t m_nInternalPressure = 0; // Pa; -1 when a section of its line has no pressure drop
    double m_dUpperLevelPressure = 0.0;
    std::int32_t m_nExtraPressure = 0;  // PresStatAgg, Pa
    double m_dStaticPressure = 150.0;   // PresStatVent, Pa
    double m_dTotalPressure = 0.0;      // Pa
    double m_dAirFlow = 0.0;            // m³/h of the fan's own line
    double m_dMotorMargin = 0.0;        // percent
    std::int32_t m_nFanType = 146;      // 855 and 3 are direct-driven kinds
    std::int32_t m_nMotorType = 9999;   // 9999: none
    std::int32_t m_nMaxQui = 0;         // Ecodesign year value (MAXQUI)
    double m_dPotAss = 0.0;             // absorbed power, kW
    double m_dPotAssSelected = 0.0;     // kept when the fan was selected, kW
    std::array<double, 4> m_dElectricPower{}; // kW, before and after drive and inverter efficiencies
    double m_dFanEfficiency = 0.0;      // percent
    double m_dMotorEfficiency = 0.0, m_dDriveEfficiency = 0.0, m_dInverterEfficiency = 0.0; // fractions; 0: none

    // Sound: the unit's sound levels accumulate the attenuation of the
    // sections on each side of the fan here.
    std::int32_t m_bReversedStacked = 0;      // the fan's flow reversal in a stacked unit
    double m_dInletLength = 0.0, m_dOutletLength = 0.0; // mm of sections on each side
    std::array<double, 8> m_dInletBands{}, m_dOutletBands{}; // dB, 63 Hz to 8 kHz
    std::array<double, 8> m_dSoundPower{};    // the side's sound power of the last attenuation load, dB
    std::array<double, 4> m_dOverallLevels{}; // the fan's overall sound levels, dB(A)
};
