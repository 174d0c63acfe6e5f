#include "EnergyClass.h"
#include "Selection.h"
#include "WheelGeometry.h"

namespace turbelo {

namespace {

WheelOptions OptionsOf(const SelectionArgs &a, int waveCode)
{
    WheelOptions o;
    o.customerCode = a.customerCode;
    o.extraOption = a.extraOption;
    o.material = a.material;
    o.waveCode = waveCode;
    o.casingFlag = a.casingFlag;
    o.casingOptionA = a.casingOptionA;
    o.casingOptionB = a.casingOptionB;
    o.driveKind = a.driveKind;
    o.driveOption = a.driveOption;
    o.optionCode = a.optionCode;
    o.casingWidth = a.checkWidth;
    o.casingHeight = a.checkHeight;
    return o;
}

} // namespace

int WholeRpm(double speed)
{
    if (!(speed > -1000))
        return -1000;
    if (!(speed < 1000))
        return 1000;
    return static_cast<int>(speed);
}

void StoreWheelAndEnergy(const SelectionArgs &a, double D, int waveCode, int wheels, const StreamPoint &wheelWinter,
                         const StreamPoint &wheelSummer, double *rec)
{
    const int speed = WholeRpm(a.speed);
    WheelData wheel;
    WheelMassPriceDrive(D, OptionsOf(a, waveCode), wheel);
    rec[46] = wheel.mass;
    rec[47] = wheel.casing.width;
    rec[48] = wheel.casing.height;
    rec[49] = wheel.casing.depth;
    rec[50] = wheel.price;
    rec[51] = wheel.motor.power;
    rec[52] = wheel.motor.current;
    rec[53] = wheel.motor.voltage;
    rec[54] = wheel.motor.phases;

    // The energy figures of the wheels the record describes: each one at its
    // own flow, the power and the heat of all of them, so that they agree
    // with the record's efficiencies and with the export called for one wheel.
    EnergyInput e;
    e.variant = a.modelVariant;
    e.summerFlag = a.summerFlag;
    e.speed = EnergyClassSpeed(speed, a.material);
    e.waveCode = waveCode;
    e.material = a.material;
    e.wheels = 1;
    e.diameter = D;
    e.flow = wheelWinter.flow1;
    e.pressure = a.pressure;
    e.motorPower = rec[51];
    e.winter = wheelWinter;
    e.summerFlow = wheelSummer.flow1;
    e.summer = wheelSummer;
    EnergyResult energy;
    EnergyClass(e, energy);
    rec[55] = wheels * energy.electricalPower;
    rec[56] = energy.cop;
    rec[57] = energy.energyEfficiency;
    rec[58] = energy.dropSum;
    rec[59] = energy.energyClass;
    rec[60] = wheels * energy.sensibleHeat;
    rec[61] = energy.winterTemperatureEff;
    rec[62] = energy.winterHumidityEff;
    rec[63] = energy.summerTemperatureEff;
    rec[64] = energy.summerHumidityEff;
}

void StoreModelCandidate(const SelectionArgs &a, const StreamPoint &wheelWinter, const StreamPoint &wheelSummer,
                         const RotorResult &winter, double standardEff, double D, int waveCode, int n, bool checked,
                         CandidateRecord &record, const RotorResult *summerRated)
{
    double *rec = record.value;
    const int speed = WholeRpm(a.speed);
    RotorResult R = winter;
    rec[0] = R[kTotalHeat] * n;
    rec[1] = R[kSensibleHeat] * n;
    for (int i = 2; i <= 13; ++i)
        rec[i] = R[i];
    rec[14] = standardEff;

    double oacf = 0, eatr = 0;
    LeakageFigures(D, wheelWinter.flow1, 250, speed, a.purgeFlag, oacf, eatr);
    R[15] = oacf;
    R[17] = eatr;
    if (a.purgeFlag == 1) {
        R[16] = oacf;
        R[18] = eatr;
    }
    for (int i = 15; i <= 24; ++i)
        rec[i] = R[i];
    rec[25] = D;
    rec[26] = waveCode;
    rec[27] = checked ? 1 : n;

    const double hub = HubDiameter(D) / 1000;
    if (a.summerFlag == 1) {
        const RotorResult S = summerRated ? *summerRated
                                          : RateAtPoint(a.modelVariant, wheelSummer, a.speed, a.material, waveCode,
                                                        D / 1000, hub, a.pressure * 100);
        rec[28] = S[kTotalHeat] * n;
        rec[29] = S[kSensibleHeat] * n;
        for (int i = 2; i <= 13; ++i)
            rec[28 + i] = S[i];
        rec[42] = S[kFrostRisk];
        rec[43] = S[kSupplyDropStd];
        rec[44] = S[kExhaustDropStd];
        rec[45] = standardEff;
    }

    StoreWheelAndEnergy(a, D, waveCode, n, wheelWinter, wheelSummer, rec);

    LeakageFigures(D, wheelWinter.flow1, a.pressureDifference, speed, a.purgeFlag, oacf, eatr);
    rec[66] = eatr;
    rec[67] = oacf;
}

void StoreSupplierCandidate(int summerFlag, int n, const SupplierValues &v, CandidateRecord &record)
{
    // Record index <- supplier value, winter point and wheel data.
    static constexpr int kWinter[][2] = {
        {2, 17},  {3, 18},  {4, 1},   {5, 2},   {6, 8},   {7, 9},   {8, 3},   {9, 10},  {10, 4},  {11, 11},
        {12, 21}, {13, 22}, {14, 36}, {15, 27}, {16, 28}, {17, 24}, {18, 25}, {19, 29}, {20, 30}, {21, 23},
        {23, 5},  {24, 12}, {25, 37}, {26, 38}, {46, 35}, {47, 31}, {48, 32}, {49, 33}, {50, 34}, {51, 46},
        {52, 47}, {53, 48}, {54, 49}, {57, 40}, {59, 39}, {61, 44}, {62, 45}, {65, 51}, {66, 55}, {67, 56},
    };
    static constexpr int kSummer[][2] = {
        {30, 84}, {31, 85}, {32, 70}, {33, 71}, {34, 76}, {35, 77}, {36, 72}, {37, 78}, {38, 73},
        {39, 79}, {40, 90}, {41, 91}, {42, 92}, {43, 74}, {44, 80}, {45, 93}, {63, 88}, {64, 89},
    };
    double *rec = record.value;
    rec[0] = n * v[15];
    rec[1] = n * v[16];
    for (const auto &m : kWinter)
        rec[m[0]] = v[m[1]];
    rec[27] = n;
    if (summerFlag == 1) {
        rec[28] = n * v[82];
        rec[29] = n * v[83];
        for (const auto &m : kSummer)
            rec[m[0]] = v[m[1]];
    }
}

} // namespace turbelo
