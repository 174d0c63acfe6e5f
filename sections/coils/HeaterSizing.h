#pragma once

// The electric heater form's "&Calcola" without its widgets: the outlet
// temperature check and the sizing of the power from the temperature rise
// or the other way round, on the air the unit gives the heater: its dry air
// at its real density, at the moist air's heat capacity.

class CBatteriaElettricaSect;

namespace zolva::coils {

struct HeaterCheck {
    bool accepted = false;
    int messageId = 0; // the text to show (0: none)
};

// The rise the inputs give, K: DELTA when no power is set, else the rise of
// the power in the section's air flow at its inlet state (2 decimals).
double HeaterRise(const CBatteriaElettricaSect &heater);
// Whether the heater may be sized: the rise against the limits, with the
// outlet of the farthest rated heating coil upstream. `userLevel` is the
// user level (10 and above accepts an outlet of 85 °C or more).
HeaterCheck CheckHeaterInputs(const CBatteriaElettricaSect &heater, unsigned userLevel);
// Runs the check and, when it passes, computes the missing value (power or
// rise) and marks the heater sized when its rise is positive.
HeaterCheck SizeHeater(CBatteriaElettricaSect &heater, unsigned userLevel);

} // namespace zolva::coils
