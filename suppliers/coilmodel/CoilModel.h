#pragma once

// The physical model of a finned-tube coil the coil stand-ins rate with:
// plain continuous fins on staggered round tubes, the air crossing the
// rows against the liquid (cross-counterflow), water or a glycol mixture
// inside. Dry and wet (dehumidifying) surfaces; SI units throughout
// except where a name says otherwise. Plain C++, no state shared between
// threads: any thread. What a thread keeps from one call for the next (a
// rating's inlet block, a dew point, saturated enthalpies) is keyed by the
// exact bits of the inputs it rests on, so every answer is the one a fresh
// thread gives.

#include <array>

namespace zolva::coilmodel {

// Moist air, ASHRAE Fundamentals 2017 ch. 1. t degC, p Pa, w kg/kg dry air.
double SaturationPressure(double t);                 // Pa, over water (ice below 0)
double HumidityRatio(double pw, double p);           // from the vapour pressure
double SaturationHumidity(double t, double p);
double MoistEnthalpy(double t, double w);            // J/kg dry air
double RelativeHumidity(double t, double w, double p); // 0..1
double HumidityFromRelative(double t, double rh, double p);
double HumidityFromWetBulb(double t, double twb, double p);
double SaturationTemperatureFromEnthalpy(double h, double p); // degC
double DewPoint(double w, double p);
double DryAirDensity(double t, double w, double p);  // kg of dry air per m3 of moist air

// Liquids: 0 water, 1 ethylene glycol, 2 propylene glycol; massFraction 0..0.6.
struct LiquidProperties {
    double density = 0.0;      // kg/m3
    double cp = 0.0;           // J/(kg K)
    double conductivity = 0.0; // W/(m K)
    double viscosity = 0.0;    // Pa s
    double freezing = 0.0;     // degC
};
LiquidProperties Liquid(int kind, double massFraction, double t);
// Volume percent of glycol to a mass fraction at 20 degC.
double GlycolMassFraction(int kind, double volumePercent);

// Tube and row pitch, tube outer diameter and standard wall, mm.
struct Geometry {
    int code = 0;
    double tubePitch = 0.0, rowPitch = 0.0, tubeOd = 0.0, standardWall = 0.0;
};
// False for a code without a geometry. Code 0 is the India catalogue coil.
bool FindGeometry(int code, Geometry &out);

struct CoilSpec {
    Geometry geometry;
    int rows = 1;
    int tubesPerRow = 1;
    int circuits = 1;
    double finnedLength = 1.0; // m, along the tubes
    double finPitch = 2.0;     // mm
    double finThickness = 0.12; // mm
    int finMaterial = 1;       // 1 Al, 2 coated Al, 3 Cu, 4 tinned Cu
    int tubeMaterial = 0;      // 0 Cu, 1 tinned Cu, 2 AISI 304, 3 316L, 4 steel
    double tubeWall = 0.4;     // mm
    double airSideFactor = 1.0; // multiplies the air-side coefficient
};

struct Conditions {
    double airVolumeFlow = 0.0;   // m3/s at the inlet state
    double airTemperature = 0.0;  // degC
    double airHumidity = 0.0;     // kg/kg
    double pressure = 101325.0;   // Pa
    double liquidTemperature = 0.0; // inlet, degC
    double liquidMassFlow = 0.0;  // kg/s
    int liquidKind = 0;
    double glycolMassFraction = 0.0;
    // Above 0: the tubes hold a fluid changing phase at liquidTemperature
    // (an evaporating or condensing refrigerant, steam): a uniform surface
    // with this inside coefficient, W/(m2 K); liquidMassFlow is not read and
    // the liquid figures of the rating stay 0.
    double uniformInsideCoefficient = 0.0;
};

struct Rating {
    bool ok = false;
    bool wet = false;
    double capacity = 0.0;        // W taken from the air (negative when heating it)
    double sensible = 0.0;        // W
    double airOutTemperature = 0.0, airOutHumidity = 0.0, airOutRelative = 0.0;
    double liquidOutTemperature = 0.0;
    double condensate = 0.0;      // kg/s
    double airPressureDrop = 0.0; // Pa, the surface as it works
    double dryAirPressureDrop = 0.0; // Pa, the dry surface
    double liquidPressureDrop = 0.0; // Pa
    double liquidVelocity = 0.0;  // m/s
    double faceVelocity = 0.0;    // m/s
    double outsideArea = 0.0;     // m2
    double internalVolume = 0.0;  // m3
    double dryAirMassFlow = 0.0;  // kg/s
    double liquidCp = 0.0;        // J/(kg K) at the mean liquid temperature
};

// Rates the coil; ok false for a geometry that cannot be built or flows
// that are not positive.
Rating Rate(const CoilSpec &coil, const Conditions &in);

// Face, depth and material figures of a coil (mm, kg).
struct Build {
    double finnedHeight = 0.0, depth = 0.0;
    double tubeMass = 0.0, finMass = 0.0, frameMass = 0.0, headerMass = 0.0;
    double weight = 0.0;
    double price = 0.0; // list price, euro
};
// frameCode 11 galvanised, 15 aluminium, 16 AISI 304, 25 316L; header
// outer diameter in mm (both headers).
Build BuildFigures(const CoilSpec &coil, int frameCode, double headerOd, double frameThickness);

// Refrigerants of the direct-expansion and condensing coils, by the codes
// of the coil forms' refrigerant list (Refrigerants.cpp has the sources).
struct Refrigerant {
    int code = 0;
    const char *name = "";
    double criticalTemperature = 0.0; // degC
    double molarMass = 0.0;           // g/mol
    // ln(p / bar) = a - b / T on the bubble and the dew line, T in K.
    double bubbleA = 0.0, bubbleB = 0.0, dewA = 0.0, dewB = 0.0;
    double latentAt0 = 0.0;           // J/kg at 0 degC
    double cpLiquid = 0.0, cpVapour = 0.0; // J/(kg K)
    double liquidDensity = 0.0;       // kg/m3
};
bool FindRefrigerant(int code, Refrigerant &out);
double BubblePressure(const Refrigerant &r, double t); // bar abs
double DewPressure(const Refrigerant &r, double t);    // bar abs
double MeanSaturationPressure(const Refrigerant &r, double t); // bar abs, the mean of both lines
// The dew (or, for the mean, the mean-line) temperature at p bar abs.
double DewTemperature(const Refrigerant &r, double p);
double MeanSaturationTemperature(const Refrigerant &r, double p);
// Latent heat by Watson's relation from its value at 0 degC, J/kg.
double LatentHeat(const Refrigerant &r, double t);
// Saturated vapour density at the dew line, kg/m3 (compressibility 0.88).
double VapourDensity(const Refrigerant &r, double t);
// Enthalpies, J/kg, from saturated liquid at 0 degC.
double LiquidEnthalpy(const Refrigerant &r, double t);
double VapourEnthalpy(const Refrigerant &r, double tSaturation, double superheat);

// Water steam on the IAPWS-IF97 saturation line (region 4).
double SteamSaturationPressure(double t);    // MPa
double SteamSaturationTemperature(double p); // degC from MPa
// Watson's relation r = 2257 ((374.15 - t) / 274.15)^0.38 kJ/kg, in J/kg.
double SteamLatentHeat(double t);

} // namespace zolva::coilmodel
