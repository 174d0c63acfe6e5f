#pragma once

// The physical range of the numeric inputs that the section forms and their
// commands take (flows, temperatures, humidities, pressures, counts): a
// value outside it is refused before any calculation, with a message that
// names the quantity, the value and its range.

#include <QString>

#include <initializer_list>
#include <utility>

namespace zolva::sections {

struct InputRange {
    int nameTextId;        // language text of the quantity
    double lowest, highest; // inclusive
    const char *unit;      // shown after the figures, may be empty
};

// Whether the value lies in its range; NaN and the infinities lie outside
// every range.
bool IsInRange(double value, const InputRange &range);
bool AllInRange(std::initializer_list<std::pair<double, InputRange>> inputs);
// The message that refuses a value outside its range (empty inside it).
QString InputRangeMessage(double value, const InputRange &range);
// The message of the first input outside its range; empty when all hold.
QString InputRangeMessage(std::initializer_list<std::pair<double, InputRange>> inputs);

// The language text a refused input leaves as a section's status message.
constexpr int kInputOutOfRangeTextId = 979315;

// Ranges the forms share.
namespace ranges {
inline constexpr InputRange kAirTemperature{979303, -40.0, 80.0, "\u00b0C"};
inline constexpr InputRange kRelativeHumidity{979304, 0.0, 100.0, "%"};
inline constexpr InputRange kSteamFlow{979302, 0.1, 1000.0, "kg/h"};
inline constexpr InputRange kSteamPressure{979305, 0.0, 20.0, "bar"};
} // namespace ranges

} // namespace zolva::sections
