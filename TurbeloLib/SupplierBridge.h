#pragma once

#include "TurbeloLib.h"

#include <array>

// Bridge to the rotor supplier's calculation library, which rates the wheels
// above 2500 mm. The library is looked for once per process, by full path,
// beside this library; never through the search path.

namespace turbelo {

// Output block handed back to the selection: value 0 is the entry point's
// result (1 = rated), values 1..99 are the supplier's values 1..99.
using SupplierValues = std::array<double, 100>;

struct SupplierRequest {
    double pressureDifference = 0; // Pa
    const char *modelText = nullptr;
    int optionCode = 0;            // supplier option code argument (101, 111, ..., 191)
    int supplierValue = 0;
    int summerFlag = 0;
    int driveOption = 0;
    int driveKind = 0;
    int casingOptionB = 0;
    double diameter = 0;           // mm
    double winterSupplyFlow = 0, winterExhaustFlow = 0; // per wheel, m3/h
    double winterSupplyT = 0, winterExhaustT = 0;
    double winterSupplyRh = 0, winterExhaustRh = 0;
    double summerSupplyFlow = 0, summerExhaustFlow = 0;
    double summerSupplyT = 0, summerExhaustT = 0;
    double summerSupplyRh = 0, summerExhaustRh = 0;
    double pressure = 0;           // mbar
    int purgeFlag = 0;
    int waveCode = 0;
    int material = 0;
    double casingWidth = 0, casingHeight = 0; // 0 without the casing check
};

// Fills out (value 0 = the result; 2200 without the library, 2201 for a model
// text it cannot take) and, on a result of 1, the code record.
void CallRotorSupplierCalculation(const SupplierRequest &request, SupplierValues &out, SupplierCodeRecord &codes);

// File name of the supplier's library, looked for in this library's folder.
const char *SupplierLibraryFileName();

} // namespace turbelo
