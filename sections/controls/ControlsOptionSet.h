#pragma once

// The unit's controls option set: derived from the sections, checked
// against the validity rules, its I/O points counted and its expansion
// panel chosen. The documents' lists of the set are pricing/ControlsLists.h.

#include <QString>

#include <cstdint>
#include <functional>

class CBaseSect;
class COffer;

namespace zolva::sections {

// Whether the main window is shown; the update tells it of a completed
// check only then. Without a query it counts as shown while it exists.
void SetFrameShownQuery(std::function<bool()> query);

// Nothing changes while the option "REGOLAZIONE" is off. `fullCheck` also
// counts the points and runs the unit's rules.
void UpdateControls(COffer &unit, bool notify, int fullCheck);
void DeriveControlsFromSections(COffer &unit);
void SetIndependentPanelByMachine(COffer &unit);
// True when a blocking rule matched; the warning of the last matching rule
// stays in the set.
bool CheckValidityRules(COffer &unit, int sectionType, CBaseSect *section);
void CountControlsPoints(COffer &unit, std::int16_t counts[5]);
void SelectExpansionPanel(COffer &unit, bool enable, const std::int16_t counts[5]);
void CheckUnitControls(COffer &unit, bool fullCheck);
bool CheckControlsAvailable(COffer &unit, QString &message);

} // namespace zolva::sections
