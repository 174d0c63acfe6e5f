#pragma once

// The motor catalogue's rule: the Motori rows of the demo catalogue and the
// motors the supplier stand-ins fit to their fans. Maker kinds 1 to 7, 2, 4
// and 6 poles, the 21 IEC powers from 0.37 to 110 kW on their frames.
// Plain header (no Qt): the database tool that writes the rows, the tests
// that check them and the stand-ins share it.
//
// Efficiency: IE2 is the default efficiency formula of the Ecodesign
// figures; IE1, IE3 and IE4 have 1.25, 0.85 and 0.68 times its losses.
// Kinds 5 and 7 are IE3, the others IE2. Speed 2900, 1450 or 960 rpm (1.2
// times for the 60 Hz kinds 6 and 7); rated current P / (sqrt 3 x 400 V x
// efficiency x 0.82).

#include <array>
#include <cmath>
#include <cstdio>
#include <string>

namespace zolva::iec {

inline constexpr int kKinds = 7;
inline constexpr std::array<int, 3> kPoles{2, 4, 6};
inline constexpr std::array<double, 21> kPowers{0.37, 0.55, 0.75, 1.1, 1.5, 2.2, 3,  4,  5.5, 7.5, 11,
                                                15,   18.5, 22,   30,  37,  45,  55, 75, 90,  110};
inline constexpr std::array<const char *, 21> kFrames{"71",   "80",   "80",   "90S",  "90L",  "100L", "100L",
                                                      "112M", "132S", "132M", "160M", "160L", "180M", "180L",
                                                      "200L", "225S", "225M", "250M", "280S", "280M", "315S"};
// By frame index: motor weight (kg, 4 poles), slide-rail length (mm), motor width (mm).
inline constexpr std::array<double, 21> kWeights{6,   9,   10,  14,  17,  24,  27,  34,  48,  58,  100,
                                                 120, 155, 175, 230, 290, 320, 400, 540, 610, 900};
inline constexpr std::array<int, 21> kSlides{250, 250, 250, 300, 300, 340, 340, 380, 420, 420, 500,
                                             500, 560, 560, 630, 710, 710, 800, 900, 900, 1000};
inline constexpr std::array<int, 21> kWidths{140, 160, 160, 180, 180, 200, 200, 230, 260, 260, 320,
                                             320, 360, 360, 400, 450, 450, 500, 560, 560, 630};

// By frame index: shaft diameter, mm (the motor pulley's bore).
inline constexpr std::array<int, 21> kShafts{14, 19, 19, 24, 24, 28, 28, 28, 38, 38, 42,
                                             42, 48, 48, 55, 60, 60, 65, 75, 75, 80};

// The efficiency class digit of a maker kind.
inline int EfficiencyClass(int kind) { return kind == 5 || kind == 7 ? 3 : 2; }

// The IE2 efficiency (fraction) of a rated power in kW.
inline double Ie2Efficiency(double kW)
{
    if (kW < 0.75)
        return 0.1462 * std::log(kW) + 0.8381;
    const double x = std::log10(kW);
    return 0.000278 * x * x * x - 0.019247 * x * x + 0.104395 * x + 0.809761;
}

inline double Efficiency(double kW, int ieClass)
{
    static constexpr double lossFactor[5] = {1.0, 1.25, 1.0, 0.85, 0.68};
    const double f = ieClass >= 1 && ieClass <= 4 ? lossFactor[ieClass] : 1.0;
    return 1.0 - f * (1.0 - Ie2Efficiency(kW));
}

inline int Speed(int kind, int poles)
{
    const int base = poles == 2 ? 2900 : poles == 4 ? 1450 : 960;
    return kind == 6 || kind == 7 ? int(std::lround(base * 1.2)) : base;
}

inline double RatedCurrent(double kW, double efficiency)
{
    return kW * 1000.0 / (std::sqrt(3.0) * 400.0 * efficiency * 0.82);
}

// One Motori row, columns 1 to 21, then DITTA and IDTIPOMOTORE.
struct MotorRow {
    int id;              // 1
    std::string text;    // 2
    double kW;           // 3
    std::string poles;   // 4
    double kW2;          // 5: 0, single speed
    int speed;           // 6, rpm
    int speedLimit;      // 7, rpm
    int value8;          // 8
    std::string frame;   // 9: the IEC frame
    int poleIndex;       // 10: 0, 1, 2 for 2, 4, 6 poles
    double weight;       // 11, kg
    int slideLength;     // 12, mm
    double current;      // 13, A
    double value14;      // 14
    double value15;      // 15
    double inertia;      // 16, kg m2
    double shaft;        // 17, mm: the shaft diameter
    int width;           // 18, mm
    double slideWeight;  // 19, kg
    double value20;      // 20
    double efficiency;   // 21, fraction
    int kind;            // DITTA
    int motorTypeId;     // IDTIPOMOTORE: one per kind and pole count
};

// The row of maker kind 1-7, pole slot 0-2 and power slot 0-20.
inline MotorRow Row(int kind, int poleSlot, int powerSlot)
{
    MotorRow r{};
    const int poles = kPoles[size_t(poleSlot)];
    const double kW = kPowers[size_t(powerSlot)];
    r.id = (kind - 1) * 63 + poleSlot * 21 + powerSlot + 1;
    r.kW = kW;
    r.poles = std::to_string(poles);
    char text[64];
    std::snprintf(text, sizeof text, "%s %gkW %dP IE%d", kFrames[size_t(powerSlot)], kW, poles, EfficiencyClass(kind));
    r.text = text;
    r.speed = Speed(kind, poles);
    r.speedLimit = r.speed * 2;
    r.frame = kFrames[size_t(powerSlot)];
    r.poleIndex = poleSlot;
    // Fewer poles, a lighter motor of the same power.
    r.weight = kWeights[size_t(powerSlot)] * (poles == 2 ? 0.9 : poles == 6 ? 1.15 : 1.0);
    r.slideLength = kSlides[size_t(powerSlot)];
    r.efficiency = Efficiency(kW, EfficiencyClass(kind));
    r.current = RatedCurrent(kW, r.efficiency);
    r.value14 = r.current;
    // Rotor inertia grows with the mass and the square of the frame radius.
    r.inertia = 0.0003 * r.weight * (kWidths[size_t(powerSlot)] / 200.0) * (kWidths[size_t(powerSlot)] / 200.0);
    r.shaft = kShafts[size_t(powerSlot)];
    r.width = kWidths[size_t(powerSlot)];
    r.slideWeight = 0.08 * r.slideLength / 10.0;
    r.kind = kind;
    r.motorTypeId = (kind - 1) * 3 + poleSlot + 1;
    return r;
}

inline constexpr int kRowCount = kKinds * 3 * 21;

} // namespace zolva::iec
