#include "EnergyClass.h"
#include "Selection.h"
#include "WheelGeometry.h"

#include <algorithm>
#include <cmath>

namespace turbelo {

namespace {

constexpr double kLastDiameter = 4000; // mm: the search tries up to the first diameter of 4000 or more

double Step(double D) { return D >= 2500 ? 100 : 50; }

bool IsSupplierOption(int code) { return code >= 101 && code <= 191 && (code - 101) % 10 == 0; }

struct Rated {
    double tempEff, humEff, stdEff, dropS, dropE;
    double summerDrop = 0; // the larger summer drop, when a summer point is rated
};

int CriterionCode(const SelectionArgs &a, const Rated &r)
{
    const double allowedDrop = a.maxPressureDrop * 1.03;
    double required = a.requiredEfficiency / 1.01;
    double eff = r.tempEff;
    if (a.criterion == 2) {
        eff = r.humEff;
    } else if (a.criterion == 3) {
        eff = r.stdEff;
        required = 72.96;
    }
    // The wheel carries its drop in both seasons: the summer air, warmer and
    // thinner, passes it with the larger one.
    const bool dropOk = std::max({r.dropS, r.dropE, r.summerDrop}) <= allowedDrop;
    const bool effOk = eff >= required;
    if (dropOk)
        return effOk ? 0 : TURBELO_EFFICIENCY_TOO_LOW;
    return effOk ? TURBELO_DROP_TOO_HIGH : TURBELO_DROP_AND_EFFICIENCY;
}

StreamPoint PerWheel(StreamPoint p, int n)
{
    p.flow1 /= n;
    p.flow2 /= n;
    return p;
}

// Smallest diameter (mm) whose face velocity lies inside 0.5..8 m/s, or a
// status: 1106 when even the smallest wheel is too slow (the velocity only
// falls as the diameter grows), 1105 when a 4000 mm wheel is still too fast.
int StartDiameter(const SelectionArgs &a, double &start)
{
    const double q = std::max(a.winter.flow1 / 3600, a.winter.flow2 / 3600);
    double D = 450;
    for (;;) {
        D += Step(D);
        const double area = std::pow(D / 1000 * 0.5, 2) * 3.14159 * 0.5 / 1.06;
        const double v = q / area;
        if (!(v > 0.5))
            return TURBELO_FACE_VELOCITY_LOW;
        if (v < 8) {
            start = D;
            return TURBELO_OK;
        }
        if (D >= kLastDiameter)
            return TURBELO_FACE_VELOCITY_HIGH;
    }
}

} // namespace

int CheckWheelFit(const SelectionArgs &a, double D, int waveCode, int n)
{
    double maxW = a.maxWidth, maxH = a.maxHeight;
    if (maxW != 0 || maxH != 0) {
        if (maxW == 0)
            maxW = 9999;
        if (maxH == 0)
            maxH = 9999;
    }
    const double single = D + 100;
    const double total = n * (D + 100);
    const bool sideBySide = maxW > maxH;
    const double widthNeed = sideBySide ? total : single;
    const double heightNeed = sideBySide ? single : total;
    const double minW = std::fabs(a.minWidth), minH = std::fabs(a.minHeight);
    maxW = std::fabs(maxW);
    maxH = std::fabs(maxH);
    if ((minW != 0 && minW > widthNeed) || (minH != 0 && minH > heightNeed) || (maxW != 0 && widthNeed > maxW)
        || (maxH != 0 && heightNeed > maxH))
        return TURBELO_DIMENSIONS_NOT_MET;

    if (a.material < 1 || a.material > 5)
        return TURBELO_MATERIAL_NOT_AVAILABLE;
    if (D > 2500) {
        if (a.material == 2)
            return TURBELO_MATERIAL_NOT_AVAILABLE;
        if (a.casingOptionA != 0)
            return TURBELO_CASING_OPTION_NOT_AVAILABLE;
    }

    if (a.casingFlag == 0 && D > 2500)
        return TURBELO_NO_CASING_NOT_AVAILABLE;
    if (a.extraOption == 1 && D < 1200)
        return TURBELO_EXTRA_OPTION_NOT_AVAILABLE;
    if (waveCode == 6 && D <= 2500)
        return TURBELO_WAVE_NOT_AVAILABLE;
    if (a.driveKind == 5)
        return TURBELO_DRIVE_NOT_AVAILABLE;
    // The supplier's option code (the only one with the values 101..191), not
    // the option code that prices the casing.
    if (!IsSupplierOption(a.supplierOptionCode) && D > 2500)
        return TURBELO_OPTION_NOT_AVAILABLE;

    // Any casing check flag that makes SeleRota price the given casing checks it too.
    if (a.casingCheckFlag != 0) {
        double W = a.checkWidth, H = a.checkHeight;
        if (W == 0 && H > 0)
            W = H;
        if (H == 0 && W > 0)
            H = W;
        double reduced = 0;
        return CheckCasing(D, a.driveKind, W, H, reduced);
    }
    return TURBELO_OK;
}

SupplierRequest MakeSupplierRequest(const SelectionArgs &a, double D, int waveCode, const StreamPoint &winter,
                                    const StreamPoint &summer, int summerFlag)
{
    SupplierRequest rq;
    rq.pressureDifference = a.pressureDifference;
    rq.modelText = a.modelText;
    rq.optionCode = a.supplierOptionCode;
    rq.supplierValue = a.supplierValue;
    rq.summerFlag = summerFlag;
    rq.driveOption = a.driveOption;
    rq.driveKind = a.driveKind;
    rq.casingOptionB = a.casingOptionB;
    rq.diameter = D;
    rq.winterSupplyFlow = winter.flow1;
    rq.winterSupplyT = winter.t1;
    rq.winterSupplyRh = winter.rh1;
    rq.winterExhaustFlow = winter.flow2;
    rq.winterExhaustT = winter.t2;
    rq.winterExhaustRh = winter.rh2;
    rq.summerSupplyFlow = summer.flow1;
    rq.summerSupplyT = summer.t1;
    rq.summerSupplyRh = summer.rh1;
    rq.summerExhaustFlow = summer.flow2;
    rq.summerExhaustT = summer.t2;
    rq.summerExhaustRh = summer.rh2;
    rq.pressure = a.pressure;
    rq.purgeFlag = a.purgeFlag;
    rq.waveCode = waveCode;
    rq.material = a.material;
    rq.casingWidth = a.checkWidth;
    rq.casingHeight = a.checkHeight;
    return rq;
}

int SelectWheels(const SelectionArgs &a, const Outputs &out)
{
    double start = 0;
    if (const int status = StartDiameter(a, start); status != TURBELO_OK)
        return status;

    int j = 0;
    int lastCriterion = 0;
    int lastStatus = -1;
    for (int n = 1; n <= 2 && j < TURBELO_MAX_RECORDS; ++n) {
        const StreamPoint winter = PerWheel(a.winter, n);
        const StreamPoint summer = PerWheel(a.summer, n);
        if (start >= kLastDiameter)
            continue;
        for (double D = start + Step(start); j < TURBELO_MAX_RECORDS; D += Step(D)) {
            const double hub = HubDiameter(D) / 1000;
            for (int wave = 1; wave <= 5 && j < TURBELO_MAX_RECORDS; ++wave) {
                int s = CheckWheelFit(a, D, wave, n);
                RotorResult rotor{};
                double standardEff = 0;
                SupplierValues values{};
                SupplierCodeRecord codes{};
                if (s == 0 && D <= 2500) {
                    rotor = RateAtPoint(a.modelVariant, winter, a.speed, a.material, wave, D / 1000, hub,
                                        a.pressure * 100);
                    standardEff = StandardTemperatureEfficiency(a.modelVariant, wave, a.material, D, hub,
                                                                winter.flow1, a.pressure, a.speed);
                    s = static_cast<int>(rotor[kStatus]);
                } else if (s == 0) {
                    CallRotorSupplierCalculation(MakeSupplierRequest(a, D, wave, winter, summer, a.summerFlag),
                                                 values, codes);
                    if (values[0] != 1)
                        s = TURBELO_DIMENSIONS_NOT_MET;
                }
                lastStatus = s;
                if (s != 0)
                    continue;
                Rated rated = D <= 2500 ? Rated{rotor[kTemperatureEff] * a.efficiencyFactor, rotor[kHumidityEff],
                                                standardEff, rotor[kSupplyDrop], rotor[kExhaustDrop]}
                                        : Rated{values[19], values[20], values[36], values[4], values[11]};
                RotorResult summerRotor{};
                if (a.summerFlag == 1) {
                    if (D <= 2500) {
                        summerRotor = RateAtPoint(a.modelVariant, summer, a.speed, a.material, wave, D / 1000, hub,
                                                  a.pressure * 100);
                        rated.summerDrop = std::max(summerRotor[kSupplyDrop], summerRotor[kExhaustDrop]);
                    } else {
                        rated.summerDrop = std::max(values[73], values[79]);
                    }
                }
                lastCriterion = CriterionCode(a, rated);
                if (lastCriterion != 0)
                    continue;
                if (D <= 2500) {
                    StoreModelCandidate(a, winter, summer, rotor, standardEff, D, wave, n, false, out.candidates[j],
                                        &summerRotor);
                } else {
                    StoreSupplierCandidate(a.summerFlag, n, values, out.candidates[j]);
                    out.codes[j] = codes;
                }
                ++j;
            }
            if (D >= kLastDiameter)
                break;
        }
    }
    return j > 0 ? j : std::max(lastCriterion, lastStatus);
}

} // namespace turbelo
