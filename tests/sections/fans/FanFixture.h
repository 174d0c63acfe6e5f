#pragma once

// The fan tests' pieces: the program's fan section on a demo unit, one
// chosen result and motor row (a Comefri-style belt-driven fan of size 400
// with a 4 kW four-pole motor) and the fan's options put into its maps.

#include "../other/DemoSections.h"

#include "sections/fans/VentMandata.h"

#include <gtest/gtest.h>

#include <memory>

class CVentilSelection;

namespace zolva::test {

// The program's fan (as the unit's factory makes it) for a creator table.
std::unique_ptr<CBaseSect> CreateProgramFan(int type);

// A plate recovery that reads as calculated, for a creator table.
std::unique_ptr<CBaseSect> CreateCalculatedPlate(int type);

// Puts the option with its value into the section's maps (replacing it).
void SetOption(CBaseSect &section, int accessoryId, int valueId);

// The chosen result and motor of the fixture: size 400, 1800 rpm, 3.2 kW
// absorbed, inertia 0.9 kg m²; motor id 7, 4 kW at 1450 rpm, slide rails
// 300 mm, 30 kg with a 4 kg slide, 200 mm wide. Result row 1 chosen, fan
// type 146 with the outlet on the top (52 = 148), without inverter, switch
// or power box.
void ChooseFixtureFan(CVentMandata &fan);

// A fresh selection of the fan's supplier at fan type (accessory 51), static
// pressure and air flow, with no stored choice.
void SelectAt(CVentilSelection &selection, CVentMandata &fan, int fanType, double pressure, double flow);

// Demo size 3 (execution type 0, series 1) with a joint and the program's
// fan after it, calculated for the size and given the fixture's choice.
class DemoFanUnit : public ::testing::Test {
protected:
    void SetUp() override;
    // Extra statements for the demo machines and prices databases.
    virtual QString machinesSql() const { return QString(); }
    virtual QString pricesSql() const { return QString(); }

    DemoSections demo;
    CVentMandata *fan = nullptr;
};

} // namespace zolva::test
