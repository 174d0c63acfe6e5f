#include "EnergyClass.h"

#include "Inputs.h"
#include "TurbeloLib.h"
#include "WheelGeometry.h"

#include <cmath>

namespace turbelo {

namespace {

RotorResult StandardPoint(int variant, int waveCode, int material, double diameter, double hubM, double flow,
                          double pressureMbar, double speed)
{
    RotorInput in;
    in.variant = variant;
    in.coldFlow = flow;
    in.coldT = 5;
    in.coldRh = 0.00377;
    in.warmFlow = flow;
    in.warmT = 25;
    in.warmRh = 0.00788;
    in.supplySide = 1;
    in.speed = speed;
    in.material = material;
    in.waveCode = waveCode;
    in.diameter = diameter / 1000;
    in.hubDiameter = hubM;
    in.pressure = pressureMbar * 100;
    return CalculateRotor(in);
}

// Dry and humid efficiency of one point; flow per wheel.
void PointEfficiencies(const EnergyInput &in, const StreamPoint &given, double flowPerWheel, double &temperatureEff,
                       double &humidityEff)
{
    StreamPoint p = given;
    p.flow1 = flowPerWheel;
    p.flow2 = flowPerWheel;
    const double hub = HubDiameter(in.diameter) / 1000;
    StreamPoint dryPoint = p;
    dryPoint.rh1 = 1e-5;
    dryPoint.rh2 = 1e-5;
    temperatureEff = RateAtPoint(in.variant, dryPoint, in.speed, in.material, in.waveCode, in.diameter / 1000, hub,
                                 in.pressure * 100)[kTemperatureEff];
    humidityEff = RateAtPoint(in.variant, p, in.speed, in.material, in.waveCode, in.diameter / 1000, hub,
                              in.pressure * 100)[kHumidityEff];
}

} // namespace

double EnergyClassOf(double e) { return e >= 74 ? 1 : e >= 70 ? 2 : e >= 65 ? 3 : e >= 60 ? 4 : 5; }

int EnergyClassSpeed(int speed, int material)
{
    if (speed < 2 || speed > 20)
        return (material == 2 || material == 4) ? 20 : 15;
    return speed;
}

double StandardTemperatureEfficiency(int variant, int waveCode, int material, double diameter, double hubM,
                                     double flow, double pressureMbar, double speed)
{
    if (diameter > 2500)
        return 0;
    return StandardPoint(variant, waveCode, material, diameter, hubM, flow, pressureMbar, speed)[kTemperatureEff];
}

int EnergyClass(const EnergyInput &in, EnergyResult &out)
{
    out = EnergyResult{};
    if (in.material < 1 || in.material > 5)
        return TURBELO_MATERIAL_NOT_AVAILABLE;
    if (in.waveCode < 1 || in.waveCode > 5)
        return TURBELO_BAD_WAVE_CODE;
    if (in.wheels < 1)
        return TURBELO_BAD_WHEEL_COUNT;
    if (!IsFlow(in.flow) || (in.summerFlag == 1 && !std::isfinite(in.summerFlow)))
        return TURBELO_BAD_FLOW;
    if (!IsDiameter(in.diameter))
        return TURBELO_BAD_DIAMETER;
    if (!IsPressure(in.pressure))
        return TURBELO_BAD_PRESSURE;
    const StreamPoint &w = in.winter, &s = in.summer;
    const double P = in.pressure;
    if (!IsAir(w.t1, w.rh1, P) || !IsAir(w.t2, w.rh2, P) || !std::isfinite(in.motorPower)
        || (in.summerFlag == 1 && !(IsAir(s.t1, s.rh1, P) && IsAir(s.t2, s.rh2, P))))
        return TURBELO_BAD_NUMBER;

    double dpS = 0, dpE = 0, etaT = 0, Qs = 0;
    if (in.diameter <= 2500) {
        const RotorResult r = StandardPoint(in.variant, in.waveCode, in.material, in.diameter,
                                            HubDiameter(in.diameter) / 1000, in.flow, in.pressure, in.speed);
        dpS = r[kSupplyDrop];
        dpE = r[kExhaustDrop];
        etaT = r[kTemperatureEff];
        Qs = r[kSensibleHeat];
    }
    const double N = in.wheels;
    out.dropSum = dpS + dpE;
    out.electricalPower = in.flow / N / 3600 * 1.2 * (dpS + dpE) / 0.6 + N * in.motorPower;
    // A motor power that is a number may still not add up over the wheels.
    if (!std::isfinite(out.electricalPower)) {
        out = EnergyResult{};
        return TURBELO_BAD_NUMBER;
    }
    // A wheel that is not rated (above 2500 mm, or outside the face-velocity
    // range) has no heat: its COP and energy efficiency are 0, not a division by 0.
    out.cop = out.electricalPower > 0 ? N * Qs * 1000 / out.electricalPower : 0;
    out.sensibleHeat = N * Qs;
    out.energyEfficiency = out.cop > 0 ? (1 - 1 / out.cop) * etaT : 0;
    out.energyClass = EnergyClassOf(out.energyEfficiency);

    if (in.diameter <= 2500) {
        PointEfficiencies(in, in.winter, in.flow / N, out.winterTemperatureEff, out.winterHumidityEff);
        if (in.summerFlag == 1)
            PointEfficiencies(in, in.summer, in.summerFlow / N, out.summerTemperatureEff, out.summerHumidityEff);
    }
    return TURBELO_OK;
}

int LeakageFigures(double diameter, double flow, double dp, int speed, int purge, double &oacf, double &eatr)
{
    oacf = 0;
    eatr = 0;
    if (dp < -500)
        return TURBELO_PRESSURE_DIFFERENCE_LOW;
    if (dp > 500)
        return TURBELO_PRESSURE_DIFFERENCE_HIGH;
    if (!IsFlow(flow))
        return TURBELO_BAD_FLOW;
    const double absDp = dp < 0 ? -dp : dp;
    const double leakage = ((absDp * 0.000238 + 1.0242) - 1) * 4383 / 1.25 * (diameter / 1000);
    if (dp < 0) {
        oacf = (flow - leakage) / flow;
        eatr = leakage / flow * 100;
    } else {
        oacf = (flow + leakage) / flow + (purge == 1 ? 0.09 : 0);
        double k, c;
        if (speed == 15) {
            k = purge == 1 ? -0.0073 : -0.0036;
            c = purge == 1 ? 1.8377 : 2.8358;
        } else {
            k = purge == 1 ? -0.0099 : -0.0048;
            c = purge == 1 ? 2.8188 : 3.7811;
        }
        eatr = k * dp + c;
        if (eatr <= 0)
            eatr = 0;
    }
    // A leakage beyond all measure against a flow next to nothing.
    if (!AllFinite({oacf, eatr})) {
        oacf = 0;
        eatr = 0;
        return TURBELO_BAD_NUMBER;
    }
    return TURBELO_OK;
}

} // namespace turbelo
