#pragma once

#include "RotorModel.h"

// Energy class at the standard point (5/25 degC, equal flows, practically dry
// air), efficiencies at the caller's winter and summer points, and the leakage
// figures OACF and EATR.

namespace turbelo {

struct EnergyInput {
    int variant = 0;
    int summerFlag = 0;
    int speed = 0;     // rpm, already replaced when outside 2..20
    int waveCode = 1;
    int material = 1;
    int wheels = 1;
    double diameter = 0; // mm
    double flow = 0;     // m3/h, all wheels
    double pressure = 0; // mbar
    double motorPower = 0; // W per wheel
    StreamPoint winter;  // flows unused: flow above
    double summerFlow = 0;
    StreamPoint summer;  // flows unused: summerFlow above
};

struct EnergyResult {
    double electricalPower = 0;  // W
    double cop = 0;
    double energyEfficiency = 0; // %
    double dropSum = 0;          // Pa
    double energyClass = 0;      // 1..5
    double sensibleHeat = 0;     // kW, all wheels
    double winterTemperatureEff = 0, winterHumidityEff = 0; // %
    double summerTemperatureEff = 0, summerHumidityEff = 0; // %
};

// Class 1..5 of an energy efficiency in %.
double EnergyClassOf(double energyEfficiency);

// Speed used by the energy class: outside 2..20, 20 for materials 2 and 4, else 15.
int EnergyClassSpeed(int speed, int material);

// 0, or 1201/1208/1210/1211/1212/1213/1214 for inputs the model cannot take
// (result all 0).
int EnergyClass(const EnergyInput &in, EnergyResult &out);

// Temperature efficiency % at the standard point, 0 above 2500 mm.
double StandardTemperatureEfficiency(int variant, int waveCode, int material, double diameter, double hubM,
                                     double flow, double pressureMbar, double speed);

// 0, 100, 101, 1210 (flow 0 or below, or not a number) or 1212 (figures that
// overflow); oacf and eatr 0 on failure.
int LeakageFigures(double diameter, double flow, double dp, int speed, int purge, double &oacf, double &eatr);

} // namespace turbelo
