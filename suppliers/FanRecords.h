#pragma once

// One fan result of any supplier, as the Comefri library reads and writes
// it byte for byte: 1148 bytes, packed, little-endian. The other suppliers'
// results are mapped into the same layout. Plain header (no Qt): the fan
// section and the supplier stand-ins share it.
//
// Texts are narrow and NUL-terminated. The reserved members are the
// library's own values, carried along unchanged. Where the fan form names
// an offset differently its name follows in the comment.

#include <cstddef>
#include <cstdint>
#include <cstring>

#pragma pack(push, 1)
struct infoVentResult {
    char productCode[32];          //    0 code: product code or article number
    char itemCode[16];             //   32 typeCode: the maker's item code; empty: no price row
    char motorKind[10];            //   48 variant: motor kind ("EC"), the arrangement/version text
    char catalogueText[26];        //   58 model: second catalogue text, the model text
    char supplierTag[4];           //   84 seriesCode: "EBM" for ebm-papst; "PTE" plug-fan bands
    std::int32_t comefriValues[2]; //   88 reserved
    std::int32_t maxSpeed;         //   96 rpm
    std::int32_t speed;            //  100 rpm at the working point
    std::int32_t erpYear;          //  104 Ecodesign tier met: 2015, 2013 or 0
    std::int32_t reserved108;      //  108
    std::int32_t fanSize;          //  112 size: impeller diameter, mm
    float inertia;                 //  116 moment of inertia of the impeller, kg m²
    double listPrice;              //  120 price
    double standardsB;             //  128
    double totalEfficiency;        //  136 efficiencyTotal, %
    double fanEfficiency;          //  144 efficiencyStatic, %
    double reserved152[2];         //  152
    double totalEfficiencyCopy;    //  168 efficiencyTotal2
    double pointValueU;            //  176 tipSpeed
    float maxPower;                //  184 kW (-999 when the supplier's details are invalid)
    double power;                  //  188 shaftPower: kW at the working point
    double reserved196[2];         //  196
    double pointValueUCopy;        //  212 motorPower
    double reserved220;            //  220
    double totalPressure;          //  228 Pa
    double staticPressure;         //  236 Pa
    double dynamicPressure;        //  244 Pa
    double standardsA;             //  252 graphScale
    double reserved260[2];         //  260
    double pointValueC;            //  276 outletVelocity
    double reserved284;            //  284
    double outletSoundPower;       //  292 soundPower, dB(A)
    double reserved300;            //  300
    double soundPower2;            //  308 a further total of the sound summary, dB(A)
    double outletSoundPowerPair[2]; // 316 soundPower6b, soundPower6a
    double reserved332;            //  332
    double outletTotal;            //  340 soundPowerOutlet, dB(A)
    double inletSoundPower;        //  348 first of the inlet pair; soundPower5a
    double soundPowerInlet;        //  356 inlet-side total, dB(A)
    double reserved364;            //  364
    double pointValueS;            //  372
    double inletOctaves[8];        //  380 bandsA, 63 to 8000 Hz
    double reserved444[8];         //  444
    double outletOctaves[8];       //  508 bandsOutlet
    // 572 bandsComefri: Comefri's outlet bands; the other suppliers keep
    // voltage, current (604, 612) and the highest and lowest air
    // temperature (620, 628) in its last four slots.
    double outletOctaves2[8];
    double inletOctaves2[8];       //  636 bandsInlet
    double inputPowerCopy;         //  700 inputPowerSystem (P1S)
    double supplierInputPower;     //  708 inputPower2, kW
    double reserved716[2];         //  716
    double motorFrameSize;         //  732
    double reserved740;            //  740
    double estFlag;                //  748 1.0: working data estimated
    double erpMark;                //  756 -1.0: fails the Ecodesign check
    double fanWidth;               //  764 maxWidth, mm
    double fanHeight;              //  772 maxHeight, mm
    double fanLength;              //  780 maxLength, mm
    double fanWeight;              //  788 weight, kg
    double motorInputPower;        //  796 ratedPower, kW
    double nominalSpeed;           //  804 ratedSpeed, rpm
    double motorEfficiency;        //  812
    double nominalCurrent;         //  820 ratedCurrent, A
    double fbpValue;               //  828
    double maxFrequency;           //  836 Hz
    double speedLimit;             //  844 maxSpeedMotor, rpm
    double reserved852;            //  852
    double nominalVoltage;         //  860 ratedVoltage, V
    double phaseCount;             //  868 phases
    double catalogueValue;         //  876 frameSize
    double nominalCurrentCopy;     //  884 ratedCurrent2
    double erpEfficiency;          //  892
    double reserved900;            //  900
    double temperatureRange;       //  908
    double extraFigure;            //  916
    double fanCount;               //  924 fans of a fan-wall result
    double reserved932[17];        //  932
    double minVoltage;             // 1068 V
    double maxVoltage;             // 1076 V
    double sfp;                    // 1084 specific fan power of the supplier
    double inputPower;             // 1092 kW (-999 when the details are invalid)
    double nominalFrequency;       // 1100 ratedFrequency, Hz
    double nozzlePressure;         // 1108 Pa
    double ipClass;                // 1116
    double ieClass;                // 1124 motor efficiency class digit
    double motorSize;              // 1132 motor frame size
    double kFactor;                // 1140 inlet nozzle k factor
};
#pragma pack(pop)

// The slots of outletOctaves2 that the suppliers other than Comefri use.
inline constexpr int kVentVoltageSlot = 4, kVentCurrentSlot = 5, kVentMaxTemperatureSlot = 6,
                     kVentMinTemperatureSlot = 7;

static_assert(sizeof(infoVentResult) == 1148);
static_assert(offsetof(infoVentResult, itemCode) == 32 && offsetof(infoVentResult, motorKind) == 48
              && offsetof(infoVentResult, catalogueText) == 58 && offsetof(infoVentResult, supplierTag) == 84
              && offsetof(infoVentResult, comefriValues) == 88);
static_assert(offsetof(infoVentResult, maxSpeed) == 96 && offsetof(infoVentResult, speed) == 100
              && offsetof(infoVentResult, erpYear) == 104 && offsetof(infoVentResult, fanSize) == 112
              && offsetof(infoVentResult, inertia) == 116 && offsetof(infoVentResult, listPrice) == 120);
static_assert(offsetof(infoVentResult, standardsB) == 128 && offsetof(infoVentResult, totalEfficiency) == 136
              && offsetof(infoVentResult, fanEfficiency) == 144 && offsetof(infoVentResult, totalEfficiencyCopy) == 168
              && offsetof(infoVentResult, pointValueU) == 176 && offsetof(infoVentResult, maxPower) == 184
              && offsetof(infoVentResult, power) == 188 && offsetof(infoVentResult, pointValueUCopy) == 212);
static_assert(offsetof(infoVentResult, totalPressure) == 228 && offsetof(infoVentResult, staticPressure) == 236
              && offsetof(infoVentResult, dynamicPressure) == 244 && offsetof(infoVentResult, standardsA) == 252
              && offsetof(infoVentResult, pointValueC) == 276 && offsetof(infoVentResult, outletSoundPower) == 292
              && offsetof(infoVentResult, soundPower2) == 308 && offsetof(infoVentResult, outletSoundPowerPair) == 316
              && offsetof(infoVentResult, outletTotal) == 340 && offsetof(infoVentResult, inletSoundPower) == 348
              && offsetof(infoVentResult, soundPowerInlet) == 356 && offsetof(infoVentResult, pointValueS) == 372);
static_assert(offsetof(infoVentResult, inletOctaves) == 380 && offsetof(infoVentResult, outletOctaves) == 508
              && offsetof(infoVentResult, outletOctaves2) == 572 && offsetof(infoVentResult, inletOctaves2) == 636
              && offsetof(infoVentResult, inputPowerCopy) == 700 && offsetof(infoVentResult, supplierInputPower) == 708
              && offsetof(infoVentResult, motorFrameSize) == 732 && offsetof(infoVentResult, estFlag) == 748
              && offsetof(infoVentResult, erpMark) == 756);
static_assert(offsetof(infoVentResult, fanWidth) == 764 && offsetof(infoVentResult, fanHeight) == 772
              && offsetof(infoVentResult, fanLength) == 780 && offsetof(infoVentResult, fanWeight) == 788
              && offsetof(infoVentResult, motorInputPower) == 796 && offsetof(infoVentResult, nominalSpeed) == 804
              && offsetof(infoVentResult, motorEfficiency) == 812 && offsetof(infoVentResult, nominalCurrent) == 820
              && offsetof(infoVentResult, fbpValue) == 828 && offsetof(infoVentResult, maxFrequency) == 836
              && offsetof(infoVentResult, speedLimit) == 844 && offsetof(infoVentResult, nominalVoltage) == 860
              && offsetof(infoVentResult, phaseCount) == 868 && offsetof(infoVentResult, catalogueValue) == 876
              && offsetof(infoVentResult, nominalCurrentCopy) == 884 && offsetof(infoVentResult, erpEfficiency) == 892);
static_assert(offsetof(infoVentResult, temperatureRange) == 908 && offsetof(infoVentResult, extraFigure) == 916
              && offsetof(infoVentResult, fanCount) == 924 && offsetof(infoVentResult, minVoltage) == 1068
              && offsetof(infoVentResult, maxVoltage) == 1076 && offsetof(infoVentResult, sfp) == 1084
              && offsetof(infoVentResult, inputPower) == 1092 && offsetof(infoVentResult, nominalFrequency) == 1100
              && offsetof(infoVentResult, nozzlePressure) == 1108 && offsetof(infoVentResult, ipClass) == 1116
              && offsetof(infoVentResult, ieClass) == 1124 && offsetof(infoVentResult, motorSize) == 1132
              && offsetof(infoVentResult, kFactor) == 1140);

// Prepares a new record: the first byte of each text and every byte from
// offset 88 on become 0; the other text bytes stay as they were.
inline void ClearVentResult(infoVentResult &r)
{
    r.productCode[0] = r.itemCode[0] = r.motorKind[0] = r.catalogueText[0] = r.supplierTag[0] = '\0';
    auto *bytes = reinterpret_cast<unsigned char *>(&r);
    std::memset(bytes + offsetof(infoVentResult, comefriValues), 0,
                sizeof(infoVentResult) - offsetof(infoVentResult, comefriValues));
}
