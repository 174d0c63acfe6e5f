#pragma once

// Opening a stored unit: one sequence, whichever road opens it (the main
// window, the regression run and its set builder, a transfer-file import,
// the offer-output walk, the demo-offer builder). It loads the unit's rows
// (LoadCurrentUnit), does the work a section's opening asks for in the
// order the forms did it (coils rated as they were stored, the steam
// humidifier, the heat recoveries' stored choices, then the fans' stored
// choices for the unit as it now stands) and prices it.
// The window's road only adds the views: they show what the sequence left
// and write nothing back.

#include "model/UnitLoader.h"

#include <functional>

class COffer;
class CBaseSect;

// The calculation a loaded section's opening does (none for most kinds):
// what the section had when it was saved, computed again where its rows
// keep the inputs but not every figure of the result.
void RecalculateOpenedSection(CBaseSect &section);

// Every section's opening calculation, in the unit's order, fans last (their
// pressure follows the other sections), each line's sections calculated
// between. A fan `selectedLater` names is left to whoever selects it after
// (the window's fan forms select theirs once their views are up).
void RecalculateOpenedSections(COffer &offer, const std::function<bool(CBaseSect &)> &selectedLater = {});

// The opened unit's sections calculated again, its controls option and its
// price sheet (when every section is available, as the price command asks; `priced` false leaves the sheet to a caller that prices
// the unit itself). Its strip stays as it was stored (the regression run lays it out again when it evaluates it).
void FinishOpenedUnit(COffer &offer, bool priced = true);

// The whole sequence on the unit row the offer points at (COffer::LoadUnit
// has read it): false when its rows could not be read or a section failed
// to load (the unit is then recalculated as far as it loaded).
bool OpenStoredUnit(COffer &offer, CProgressBar *progress = nullptr, const SectionAddedCallback &added = {}, bool priced = true);
