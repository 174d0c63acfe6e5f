#pragma once

#include "RotorModel.h"
#include "SupplierBridge.h"
#include "TurbeloLib.h"

// The arguments of SeleRota, shorts already taken from their low 16 bits, and
// the steps that search and rate wheels with them.

namespace turbelo {

struct SelectionArgs {
    double pressureDifference = 0; // Pa, for OACF/EATR
    int customerCode = 0;
    const char *modelText = nullptr;
    int supplierOptionCode = 0;
    int casingOptionB = 0;
    int driveOption = 0;
    int modelVariant = 0;
    int extraOption = 0;
    int supplierValue = 0;
    int mode = 0;
    int summerFlag = 0;
    int criterion = 0;
    int driveKind = 0;
    int casingFlag = 0;
    int casingCheckFlag = 0;
    int waveCode = 0;
    int material = 0;
    int purgeFlag = 0;
    int casingOptionA = 0;
    int optionCode = 0;
    double diameter = 0; // mm, 0 = search
    double speed = 0;    // rpm, replaced by SeleRota
    StreamPoint winter;
    StreamPoint summer;
    double pressure = 0; // mbar
    double requiredEfficiency = 0;
    double maxPressureDrop = 0;
    double minWidth = 0, minHeight = 0, maxWidth = 0, maxHeight = 0;
    double checkWidth = 0, checkHeight = 0; // 0 without the casing check
    double efficiencyFactor = 1;
};

// The rotor speed as a whole number of rpm, as the leakage and energy-class
// figures take it (saturated; a search keeps speeds above 15 rpm as given).
int WholeRpm(double speed);

struct Outputs {
    CandidateRecord *candidates;
    SupplierCodeRecord *codes;
};

// Availability and dimension check of a wheel of diameter D (mm) with wave code
// and wheel count n: 0 or a status code.
int CheckWheelFit(const SelectionArgs &a, double D, int waveCode, int n);

// Search over one and two wheels, diameters and wave codes 1..5.
int SelectWheels(const SelectionArgs &a, const Outputs &out);

// Given wheel, modes 0 and 1 (n = 2 with the flows already halved).
int VerifyWheel(const SelectionArgs &a, int n, const Outputs &out);

// Given wheel, mode 2: two equal wheels in series.
int VerifyWheelsInSeries(const SelectionArgs &a, const Outputs &out);

// Candidate records.
// perWheel: the winter and summer streams one wheel sees; checked: a given
// wheel (modes 0 and 1) rather than a search candidate.
// summerRated: the summer point already rated, else it is rated here.
void StoreModelCandidate(const SelectionArgs &a, const StreamPoint &perWheelWinter,
                         const StreamPoint &perWheelSummer, const RotorResult &winter, double standardEff, double D,
                         int waveCode, int n, bool checked, CandidateRecord &record,
                         const RotorResult *summerRated = nullptr);
// Mass, casing, price, motor (46..54) of one wheel and the energy figures
// (55..64) of the given number of wheels, each with the streams of wheelWinter
// and wheelSummer.
void StoreWheelAndEnergy(const SelectionArgs &a, double D, int waveCode, int wheels, const StreamPoint &wheelWinter,
                         const StreamPoint &wheelSummer, double *rec);
void StoreSupplierCandidate(int summerFlag, int n, const SupplierValues &v, CandidateRecord &record);

// The supplier request for wheel D with the given streams (flows per wheel).
SupplierRequest MakeSupplierRequest(const SelectionArgs &a, double D, int waveCode, const StreamPoint &winter,
                                    const StreamPoint &summer, int summerFlag);

} // namespace turbelo
