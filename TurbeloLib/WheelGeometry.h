#pragma once

// Casing, hub, foils, drive motor, mass and list price of a wheel; lengths mm,
// masses kg, motor power W, current A, voltage V.

namespace turbelo {

struct Casing {
    double width = 0, height = 0, depth = 0;
};

struct Motor {
    double power = 0, current = 0;
    int voltage = 0, phases = 0;
};

struct WheelData {
    double mass = 0;
    Casing casing;
    double price = 0;
    Motor motor;
};

struct WheelOptions {
    int customerCode = 0;
    int extraOption = 0;
    int material = 1;
    int waveCode = 1;
    int casingFlag = 0;
    int casingOptionA = 0;
    int casingOptionB = 0;
    int driveKind = 0;
    int driveOption = 0;
    int optionCode = 0;
    double casingWidth = 0;  // given, 0 = standard
    double casingHeight = 0; // given, 0 = standard
};

Casing StandardCasing(double D);
double HubDiameter(double D);
bool IsDriveKind(int driveKind);
Motor DriveMotor(double D, int driveKind);

// Mass, casing, price and motor; the status is 0, 1201, 1208, 1209 or 1212 (a
// given casing of 100 mm or less) as the export GeoRotaNew documents.
int WheelMassPriceDrive(double D, const WheelOptions &options, WheelData &out);

// Casing check of a wheel against an opening: 0 or 1997..2001; reduced is the
// proposed diameter with 1998, else 0.
int CheckCasing(double D, int driveKind, double W, double H, double &reduced);

} // namespace turbelo
