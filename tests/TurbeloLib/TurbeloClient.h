#pragma once

// TurbeloLib as a client sees it: loaded at run time by full path, functions
// looked up by name.
#include "TurbeloLib.h"

#include <string>
#include <vector>

namespace turbelo::test {

struct TurbeloApi {
    void *handle = nullptr;
    decltype(&::TurbeloLibVersion) TurbeloLibVersion = nullptr;
    decltype(&::DiaToDime) DiaToDime = nullptr;
    decltype(&::GeoRotaNew) GeoRotaNew = nullptr;
    decltype(&::Torna_OACF_EATR) Torna_OACF_EATR = nullptr;
    decltype(&::Torna_ClasseEnergetica) Torna_ClasseEnergetica = nullptr;
    decltype(&::Sigla) Sigla = nullptr;
    decltype(&::SeleRota) SeleRota = nullptr;
};

// The demo installation's library, with the rotor supplier's library beside it.
const TurbeloApi &InstalledLibrary();
// A copy of the same library in a folder without the supplier's library.
const TurbeloApi &LibraryWithoutSupplier();

std::string InstalledFolder();
std::string FolderWithoutSupplier();

// SeleRota's inputs with the values of a typical unit; tests change what they need.
struct Unit {
    double pressureDifference = 250;
    int customerCode = 0;
    const char *modelText = "";
    int supplierOptionCode = 101;
    int casingOptionB = 0;
    int driveOption = 0;
    int modelVariant = 0;
    int extraOption = 0;
    int supplierValue = 0;
    int mode = 0;
    int summerFlag = 0;
    int criterion = 1;
    int driveKind = 1;
    int casingFlag = 1;
    int casingCheckFlag = 0;
    int waveCode = 3;
    int material = 1;
    int purgeFlag = 0;
    int casingOptionA = 0;
    int optionCode = 101;
    double diameter = 0;
    double speed = 15;
    double flow1 = 5000, t1 = -5, rh1 = 80;
    double flow2 = 5000, t2 = 22, rh2 = 40;
    double pressure = 1013;
    double requiredEfficiency = 70;
    double maxPressureDrop = 200;
    double summerFlow1 = 5000, summerT1 = 32, summerRh1 = 45;
    double summerFlow2 = 5000, summerT2 = 26, summerRh2 = 50;
    double minWidth = 0, minHeight = 0, maxWidth = 0, maxHeight = 0;
    double checkWidth = 0, checkHeight = 0;
    double efficiencyFactor = 1;
};

struct Selection {
    int status = 0;
    std::vector<CandidateRecord> candidates = std::vector<CandidateRecord>(TURBELO_MAX_RECORDS);
    std::vector<SupplierCodeRecord> codes = std::vector<SupplierCodeRecord>(TURBELO_MAX_RECORDS);
    const double *record(int i = 0) const { return candidates[i].value; }
};

Selection Select(const TurbeloApi &api, const Unit &u);

} // namespace turbelo::test
