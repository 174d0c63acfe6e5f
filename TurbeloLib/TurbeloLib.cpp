// The exported functions: argument conversion, the output places and the
// status codes; the calculations are in the other files of this folder.
#include "TurbeloLib.h"

#include "Designation.h"
#include "EnergyClass.h"
#include "Inputs.h"
#include "Selection.h"
#include "WheelGeometry.h"

#include <algorithm>
#include <climits>
#include <iterator>
#include <cmath>
#include <cstdint>
#include <cstring>

using namespace turbelo;

namespace {

static_assert(sizeof(CandidateRecord) == 544);
static_assert(sizeof(SupplierCodeRecord) == 160);

// Shorts travel in int slots; only the low 16 bits count (65535 is -1).
int Short(int slot) { return static_cast<int16_t>(static_cast<uint16_t>(static_cast<unsigned>(slot) & 0xFFFFu)); }

template <class T>
void Put(T *place, T value)
{
    if (place)
        *place = value;
}

short SaturatedShort(long value)
{
    return static_cast<short>(value < SHRT_MIN ? SHRT_MIN : value > SHRT_MAX ? SHRT_MAX : value);
}

// Nothing may cross the C boundary as an exception.
template <class Body>
int Guarded(Body body) noexcept
{
    try {
        return body();
    } catch (...) {
        return TURBELO_INTERNAL_FAILURE;
    }
}

double SearchSpeed(double speed, int material)
{
    if (!(speed >= 15))
        return (material == 2 || material == 4) ? 20 : 15;
    return speed;
}

double GivenWheelSpeed(double speed, int material)
{
    if (!(speed >= 2 && speed <= 20))
        return (material == 2 || material == 4) ? 20 : 15;
    return speed;
}

// Numbers SeleRota cannot rate with: 0, or the status that refuses them.
// Summer values count only with the summer flag, the checked casing only with
// the casing check; a rotor speed that is not a number is replaced like any
// other speed outside the range.
int RefusedNumbers(const SelectionArgs &a)
{
    if (!IsPressure(a.pressure))
        return TURBELO_BAD_PRESSURE;
    if (!(a.diameter >= 0 && std::isfinite(a.diameter)))
        return TURBELO_BAD_DIAMETER;
    const bool summer = a.summerFlag == 1;
    if (!AllFinite({a.winter.flow1, a.winter.flow2}) || (summer && !AllFinite({a.summer.flow1, a.summer.flow2})))
        return TURBELO_BAD_FLOW;
    const StreamPoint &w = a.winter, &s = a.summer;
    const double P = a.pressure;
    if (!IsAir(w.t1, w.rh1, P) || !IsAir(w.t2, w.rh2, P)
        || (summer && !(IsAir(s.t1, s.rh1, P) && IsAir(s.t2, s.rh2, P)))
        || !AllFinite({a.pressureDifference, a.requiredEfficiency, a.maxPressureDrop, a.minWidth, a.minHeight,
                       a.maxWidth, a.maxHeight, a.checkWidth, a.checkHeight, a.efficiencyFactor}))
        return TURBELO_BAD_NUMBER;
    return TURBELO_OK;
}

} // namespace

extern "C" {

const char *TurbeloLibVersion(void) { return TURBELOLIB_VERSION_TEXT; }
const char *ZolvaLibraryVersion(void) { return TURBELOLIB_VERSION_TEXT; }

int DiaToDime(double diameter, int driveKind, double casingWidth, double casingHeight, double *reducedDiameter)
{
    return Guarded([&] {
        double reduced = 0;
        int status = TURBELO_BAD_DIAMETER;
        if (IsDiameter(diameter))
            status = AllFinite({casingWidth, casingHeight})
                         ? CheckCasing(diameter, Short(driveKind), casingWidth, casingHeight, reduced)
                         : static_cast<int>(TURBELO_BAD_NUMBER);
        Put(reducedDiameter, reduced);
        return status;
    });
}

int GeoRotaNew(int customerCode, int extraOption, double diameter, int material, int waveCode, int casingFlag,
               int casingOptionA, int casingOptionB, int driveKind, int driveOption, int optionCode,
               double casingWidth, double casingHeight, int /*ignored*/, double *mass, double *outCasingWidth,
               double *outCasingHeight, double *casingDepth, double *price, double *motorPower, double *motorCurrent,
               short *motorVoltage, short *motorPhases)
{
    return Guarded([&] {
        WheelOptions o;
        o.customerCode = Short(customerCode);
        o.extraOption = Short(extraOption);
        o.material = Short(material);
        o.waveCode = Short(waveCode);
        o.casingFlag = Short(casingFlag);
        o.casingOptionA = Short(casingOptionA);
        o.casingOptionB = Short(casingOptionB);
        o.driveKind = Short(driveKind);
        o.driveOption = Short(driveOption);
        o.optionCode = Short(optionCode);
        o.casingWidth = casingWidth;
        o.casingHeight = casingHeight;
        WheelData w;
        int status = TURBELO_BAD_DIAMETER;
        if (IsDiameter(diameter))
            status = AllFinite({casingWidth, casingHeight}) ? WheelMassPriceDrive(diameter, o, w)
                                                            : static_cast<int>(TURBELO_BAD_NUMBER);
        Put(mass, w.mass);
        Put(outCasingWidth, w.casing.width);
        Put(outCasingHeight, w.casing.height);
        Put(casingDepth, w.casing.depth);
        Put(price, w.price);
        Put(motorPower, w.motor.power);
        Put(motorCurrent, w.motor.current);
        Put(motorVoltage, static_cast<short>(w.motor.voltage));
        Put(motorPhases, static_cast<short>(w.motor.phases));
        return status;
    });
}

int Torna_OACF_EATR(double diameter, double flow, double pressureDifference, int rotorSpeed, int purgeFlag,
                    double *oacf, double *eatr)
{
    return Guarded([&] {
        double o = 0, e = 0;
        int status = TURBELO_BAD_DIAMETER;
        if (IsDiameter(diameter))
            status = std::isnan(pressureDifference)
                         ? static_cast<int>(TURBELO_BAD_NUMBER)
                         : LeakageFigures(diameter, flow, pressureDifference, Short(rotorSpeed), Short(purgeFlag), o, e);
        Put(oacf, o);
        Put(eatr, e);
        return status;
    });
}

int Torna_ClasseEnergetica(int modelVariant, int summerFlag, int rotorSpeed, int waveCode, int material,
                           int wheelCount, double diameter, double flow, double pressure, double motorPower,
                           double winterT1, double winterT2, double winterRh1, double winterRh2, double summerFlow,
                           double summerT1, double summerT2, double summerRh1, double summerRh2,
                           double *electricalPower, double *cop, double *energyEfficiency, double *pressureDropSum,
                           double *energyClass, double *sensibleHeat, double *winterTemperatureEfficiency,
                           double *winterHumidityEfficiency, double *summerTemperatureEfficiency,
                           double *summerHumidityEfficiency)
{
    return Guarded([&] {
        EnergyInput in;
        in.variant = Short(modelVariant);
        in.summerFlag = Short(summerFlag);
        in.material = Short(material);
        in.speed = EnergyClassSpeed(Short(rotorSpeed), in.material);
        in.waveCode = Short(waveCode);
        in.wheels = Short(wheelCount);
        in.diameter = diameter;
        in.flow = flow;
        in.pressure = pressure;
        in.motorPower = motorPower;
        in.winter = StreamPoint{0, winterT1, winterRh1, 0, winterT2, winterRh2};
        in.summerFlow = summerFlow;
        in.summer = StreamPoint{0, summerT1, summerRh1, 0, summerT2, summerRh2};
        EnergyResult r;
        const int status = EnergyClass(in, r);
        Put(electricalPower, r.electricalPower);
        Put(cop, r.cop);
        Put(energyEfficiency, r.energyEfficiency);
        Put(pressureDropSum, r.dropSum);
        Put(energyClass, r.energyClass);
        Put(sensibleHeat, r.sensibleHeat);
        Put(winterTemperatureEfficiency, r.winterTemperatureEff);
        Put(winterHumidityEfficiency, r.winterHumidityEff);
        Put(summerTemperatureEfficiency, r.summerTemperatureEff);
        Put(summerHumidityEfficiency, r.summerHumidityEff);
        return status;
    });
}

int Sigla(int number, int seriesIndex, int material, double diameter, int constructionCode, int longFormCode,
          int rotorCode, int variantFlag, int driveKind, double firstDimension, double secondDimension,
          int orientation, int firstNumber, int secondNumber, int suffixFlag, int numberingRule, int suffixCode,
          int wheelCountCode, int sectionCode, short *outNumber, char **text)
{
    return Guarded([&] {
        DesignationInput in;
        in.number = number;
        in.series = Short(seriesIndex);
        in.material = Short(material);
        in.diameter = diameter;
        in.construction = Short(constructionCode);
        in.longForm = Short(longFormCode);
        in.rotor = Short(rotorCode);
        in.variant = Short(variantFlag);
        in.driveKind = Short(driveKind);
        in.firstDimension = firstDimension;
        in.secondDimension = secondDimension;
        in.orientation = Short(orientation);
        in.firstNumber = Short(firstNumber);
        in.secondNumber = Short(secondNumber);
        in.suffixFlag = Short(suffixFlag);
        in.numberingRule = Short(numberingRule);
        in.suffixCode = Short(suffixCode);
        in.wheelCount = Short(wheelCountCode);
        in.sectionCode = Short(sectionCode);
        char designation[TURBELO_DESIGNATION_BUFFER_SIZE];
        int n = 0;
        const int status = BuildDesignation(in, designation, n);
        Put(outNumber, SaturatedShort(n));
        if (text == nullptr || *text == nullptr)
            return status == TURBELO_OK ? static_cast<int>(TURBELO_NO_BUFFER) : status;
        std::memcpy(*text, designation, std::strlen(designation) + 1);
        return status;
    });
}

int SeleRota(double pressureDifference, int customerCode, const char *modelText, int supplierOptionCode,
             int casingOptionB, int driveOption, int modelVariant, int extraOption, int supplierValue, int mode,
             int summerFlag, int criterion, int driveKind, int casingFlag, int casingCheckFlag, int waveCode,
             int material, int purgeFlag, int casingOptionA, int optionCode, double diameter, double rotorSpeed,
             double winterFlow1, double winterT1, double winterRh1, double winterFlow2, double winterT2,
             double winterRh2, double pressure, double requiredEfficiency, double maxPressureDrop,
             double summerFlow1, double summerT1, double summerRh1, double summerFlow2, double summerT2,
             double summerRh2, double minCasingWidth, double minCasingHeight, double maxCasingWidth,
             double maxCasingHeight, double checkCasingWidth, double checkCasingHeight, double efficiencyFactor,
             CandidateRecord *candidates, SupplierCodeRecord *codes)
{
    if (candidates)
        std::memset(candidates, 0, sizeof(CandidateRecord) * TURBELO_MAX_RECORDS);
    if (codes)
        std::memset(codes, 0, sizeof(SupplierCodeRecord) * TURBELO_MAX_RECORDS);
    if (!candidates || !codes)
        return TURBELO_NO_BUFFER;
    int status = Guarded([&] {
        SelectionArgs a;
        a.pressureDifference = pressureDifference;
        a.customerCode = Short(customerCode);
        a.modelText = modelText;
        a.supplierOptionCode = Short(supplierOptionCode);
        a.casingOptionB = Short(casingOptionB);
        a.driveOption = Short(driveOption);
        a.modelVariant = Short(modelVariant);
        a.extraOption = Short(extraOption);
        a.supplierValue = supplierValue;
        a.mode = Short(mode);
        a.summerFlag = Short(summerFlag);
        a.criterion = Short(criterion);
        a.driveKind = Short(driveKind);
        a.casingFlag = Short(casingFlag);
        a.casingCheckFlag = Short(casingCheckFlag);
        a.waveCode = Short(waveCode);
        a.material = Short(material);
        a.purgeFlag = Short(purgeFlag);
        a.casingOptionA = Short(casingOptionA);
        a.optionCode = Short(optionCode);
        a.diameter = diameter;
        a.winter = StreamPoint{winterFlow1, winterT1, winterRh1, winterFlow2, winterT2, winterRh2};
        a.summer = StreamPoint{summerFlow1, summerT1, summerRh1, summerFlow2, summerT2, summerRh2};
        a.pressure = pressure;
        a.requiredEfficiency = requiredEfficiency;
        a.maxPressureDrop = maxPressureDrop;
        a.minWidth = minCasingWidth;
        a.minHeight = minCasingHeight;
        a.maxWidth = maxCasingWidth;
        a.maxHeight = maxCasingHeight;
        a.checkWidth = a.casingCheckFlag != 0 ? checkCasingWidth : 0;
        a.checkHeight = a.casingCheckFlag != 0 ? checkCasingHeight : 0;
        a.efficiencyFactor = efficiencyFactor;

        if (const int bad = RefusedNumbers(a); bad != TURBELO_OK)
            return bad;
        if (!IsDriveKind(a.driveKind))
            return static_cast<int>(TURBELO_BAD_DRIVE_KIND);
        const Outputs out{candidates, codes};
        if (a.diameter == 0) {
            a.speed = SearchSpeed(rotorSpeed, a.material);
            return SelectWheels(a, out);
        }
        a.speed = GivenWheelSpeed(rotorSpeed, a.material);
        if (a.mode < 0 || a.mode > 2)
            return static_cast<int>(TURBELO_BAD_MODE);
        if (a.waveCode < 1 || a.waveCode > 6)
            return static_cast<int>(TURBELO_BAD_WAVE_CODE);
        switch (a.mode) {
        case 0:
            return VerifyWheel(a, 1, out);
        case 1:
            // Two half wheels side by side: each sees half of every flow.
            for (StreamPoint *p : {&a.winter, &a.summer}) {
                p->flow1 /= 2;
                p->flow2 /= 2;
            }
            return VerifyWheel(a, 2, out);
        default:
            return VerifyWheelsInSeries(a, out);
        }
    });
    // A wheel the model cannot rate at this air (a figure of its record that
    // is not a number or infinite, as far outside the model's range) is no
    // candidate: the others keep their order.
    if (status > 0 && status <= TURBELO_MAX_RECORDS) {
        const auto rated = [](const CandidateRecord &c) {
            return std::all_of(std::begin(c.value), std::end(c.value), [](double v) { return std::isfinite(v); });
        };
        int kept = 0;
        for (int i = 0; i < status; ++i) {
            if (!rated(candidates[i]))
                continue;
            if (kept != i) {
                candidates[kept] = candidates[i];
                codes[kept] = codes[i];
            }
            ++kept;
        }
        for (int i = kept; i < status; ++i) {
            candidates[i] = CandidateRecord{};
            codes[i] = SupplierCodeRecord{};
        }
        status = kept;
    }
    // The status travels as a short, sign-extended.
    return Short(status);
}

} // extern "C"

CTurbeloLib::CTurbeloLib() = default;
CTurbeloLib &CTurbeloLib::operator=(CTurbeloLib &&) noexcept { return *this; }
CTurbeloLib &CTurbeloLib::operator=(const CTurbeloLib &) { return *this; }
