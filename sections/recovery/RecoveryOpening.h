#pragma once

// A loaded heat recovery takes its stored choice again (the selection's
// figures are not all kept in its rows): the plate the exchanger its code
// names, the rotary the wheel of its stored result index.

#include <functional>
#include <vector>

class CRecuperatoreSect;

void RestoreStoredRecovery(CRecuperatoreSect &recovery);

// The fin pitches a wheel maker lists, as text ids, in the list's order;
// none for a maker the list does not show.
std::vector<int> FinPitchTexts(int supplier);

// What a window's opening does to a heat recovery beyond the opening
// without one, at the steps its forms heard of it: the unit read (the
// supplier's option rows, a stacked unit's end dampers, the rotary's
// selection again for its supplier's fin pitches), the grids applied and
// the views reloaded (the plate's exchanger chosen again with its options
// applied). The controls' damper rules at the first and the last step.
enum class RecoveryWindowStep { UnitRead, GridsApplied, ViewsReloaded };
void ApplyWindowOpening(CRecuperatoreSect &recovery, RecoveryWindowStep step);

// The section's dampers' options kept consistent with the unit's controls:
// `set` chooses damper d's option (the damper form through its grids, the
// opening through the option rows).
void ApplyDamperControlsRules(CRecuperatoreSect &recovery, const std::function<void(int d, int accessory, int value)> &set);

// After a selection changed the section, its dampers are sized for it, the
// unit's length and weight are summed again and the main window's header
// told, as after a new unit size.
void RefreshUnitFigures(CRecuperatoreSect *section);
