#pragma once

// The section factory: one creator per section class, by type code. A type
// whose class is not built creates nothing; the subsystems enter their
// creators here as they complete their classes, and tests put test sections
// in place of them (tests/support/TestSections.h).

#include <memory>

class CBaseSect;

// Makes the section of a type code with its defaults.
using SectionCreator = std::unique_ptr<CBaseSect> (*)(int type);

// The creator of a type code, null when the type creates nothing.
SectionCreator GetSectionCreator(int type);
// Replaces the creator of a type code (null: the type creates nothing) and
// returns the previous one. Codes outside 1 to 35 keep creating nothing.
SectionCreator SetSectionCreator(int type, SectionCreator creator);
// Puts back the program's own creators.
void ResetSectionCreators();

// A bag (type 11) or cell (type 10) filter laid out as the reference stage
// of the Ecodesign figures; it is the unit's but never one of its sections,
// and the program's own kind whatever creator the type has.
std::unique_ptr<CBaseSect> MakeReferenceFilter(int type);

// What the offer reads of the coil kinds, answered where they are created.
// The coil's recovery efficiency in percent, 0 for other kinds.
double CoilRecoveryEfficiencyPercent(CBaseSect &section);
// A run-around recovery coil: its recovery kind (TipoRecupero) and its
// calculated air flow (m³/h); false for other kinds.
bool GetRecoveryCoil(CBaseSect &section, int &kind, double &airflow);
// The inlet air temperatures a coil stores for the unit row (°C); false
// for other kinds. The electric heater gives its inlet air temperature.
struct CoilInlet {
    double tgin = 0.0;
    bool secondSet = false;
    double tgin2 = 0.0;
    bool heater = false;
    double heaterInlet = 0.0;
};
bool GetCoilInlet(CBaseSect &section, CoilInlet &inlet);
// A coil rated again as it was stored when its unit is opened; false for
// other kinds.
bool RecalculateOpenedCoil(CBaseSect &section);
