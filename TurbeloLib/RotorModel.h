#pragma once

#include <array>

// The library's empirical model of one rotary wheel (up to 2500 mm) at one
// operating point: efficiency and pressure-drop curves quadratic in the face
// velocity, by foil material and wave code, with their corrections.

namespace turbelo {

struct RotorInput {
    int variant = 0;          // 1 = the variant with its own correction factors
    double coldFlow = 0;      // m3/h
    double coldT = 0;         // degC
    double coldRh = 0;        // %
    double warmFlow = 0;      // m3/h
    double warmT = 0;         // degC
    double warmRh = 0;        // %
    double supplySide = 1;    // 1 = the cold stream is the supply air, else the warm one
    double speed = 0;         // rpm
    int material = 1;         // 1..5
    int waveCode = 1;         // 1..5
    double diameter = 0;      // m
    double hubDiameter = 0;   // m
    double pressure = 101300; // Pa
};

// Result indexes ("supply" is the cold stream when supplySide is 1).
enum RotorIndex {
    kTotalHeat = 0,        // kW
    kSensibleHeat = 1,     // kW
    kTemperatureEff = 2,   // %
    kHumidityEff = 3,      // %
    kSupplyOutT = 4,       // degC
    kSupplyOutRh = 5,      // %
    kExhaustOutT = 6,      // degC
    kExhaustOutRh = 7,     // %
    kSupplyVelocity = 8,   // m/s at actual density
    kExhaustVelocity = 9,  // m/s
    kSupplyDrop = 10,      // Pa, corrected for density and viscosity
    kExhaustDrop = 11,     // Pa
    kMoisture = 12,        // kg/h
    kCondensate = 13,      // kg/h
    kFrostRisk = 21,       // 1 or 0
    kHalfDiameter = 22,    // m, only on a face-velocity failure
    kSupplyDropStd = 23,   // Pa at standard density
    kExhaustDropStd = 24,  // Pa
    kStatus = 25,          // 0, 1105 or 1106 (1201/1208 for codes the tables lack)
    kRotorValues = 26
};

using RotorResult = std::array<double, kRotorValues>;

RotorResult CalculateRotor(const RotorInput &in);

// One operating point with the streams ordered as every caller orders them:
// the colder inlet is the cold stream (stream 1 on a tie), and the supply side
// says whether that was stream 1 (the supply air).
struct StreamPoint {
    double flow1 = 0, t1 = 0, rh1 = 0; // supply air: m3/h, degC, %
    double flow2 = 0, t2 = 0, rh2 = 0; // exhaust air
};

RotorResult RateAtPoint(int variant, const StreamPoint &point, double speed, int material, int waveCode,
                        double diameterM, double hubM, double pressurePa);

} // namespace turbelo
