#pragma once

// The physical range of the numeric inputs that the section forms, the
// dialogs and their commands take (flows, temperatures, humidities,
// pressures, counts, offer numbers): a value outside it is refused before
// anything takes it, with a message that names the quantity, the value and
// its range, in the interface language.

#include <QString>

#include <initializer_list>
#include <utility>

namespace zolva::sections {

struct InputRange {
    int nameTextId;         // language text of the quantity
    double lowest, highest; // inclusive
    const char *unit;       // shown after the figures, may be empty
    // A text of its own that refuses any value outside the range (one that
    // states the range); 0: the general text naming quantity and range.
    int refusalTextId = 0;
    bool whole = false; // whole numbers only
};

// Whether the value lies in its range; NaN and the infinities lie outside
// every range, a fraction outside a whole range.
bool IsInRange(double value, const InputRange &range);
bool AllInRange(std::initializer_list<std::pair<double, InputRange>> inputs);
// The message that refuses a value outside its range (empty inside it).
QString InputRangeMessage(double value, const InputRange &range);
// The message of the first input outside its range; empty when all hold.
QString InputRangeMessage(std::initializer_list<std::pair<double, InputRange>> inputs);

// A figure as the user types it: blanks around it, "," or "." before its
// decimals. NaN when the text is no figure, or no whole number for a
// whole range.
double TypedFigure(const QString &text, bool whole);
// Whether a typed text is a figure its range takes, then in value;
// otherwise *refusal holds the message that refuses it.
bool ReadTypedFigure(const QString &text, const InputRange &range, double &value, QString *refusal = nullptr);

// The language text a refused input leaves as a section's status message.
constexpr int kInputOutOfRangeTextId = 979315;

// Ranges the forms and dialogs share.
namespace ranges {
inline constexpr InputRange kAirTemperature{979303, -40.0, 80.0, "\u00b0C"};
inline constexpr InputRange kRelativeHumidity{979304, 0.0, 100.0, "%"};
inline constexpr InputRange kSteamFlow{979302, 0.1, 1000.0, "kg/h"};
inline constexpr InputRange kSteamPressure{979305, 0.0, 20.0, "bar"};
// An electric heater's power and the air's temperature rise through it.
inline constexpr InputRange kHeaterPower{979313, 0.0, 5000.0, "kW"};
inline constexpr InputRange kHeaterRise{979312, 0.0, 150.0, "K"};
// An offer's number is a 16-bit column; its text states the range.
inline constexpr InputRange kOfferNumber{28010, 1.0, 32767.0, "", 28015, true};
// The copies of a unit in its offer row (16-bit).
inline constexpr InputRange kUnitCopies{979320, 1.0, 32767.0, "", 27175, true};
// A unit's air flows; the return line may have none.
inline constexpr InputRange kSupplyFlow{26000, 1.0, 999999.0, "m\u00b3/h", 0, true};
inline constexpr InputRange kReturnFlow{26270, 0.0, 999999.0, "m\u00b3/h", 0, true};
inline constexpr InputRange kSectionAirFlow{1570111, 0.0, 2.0e5, "m\u00b3/h"};
// A heat recovery's streams, its allowed pressure drop and its least efficiency.
inline constexpr InputRange kRecoveryFlow{1570111, 1.0, 2.0e5, "m\u00b3/h"};
inline constexpr InputRange kRecoveryPressureDrop{979333, 0.0, 5000.0, "Pa"};
inline constexpr InputRange kMinimumEfficiency{979332, 0.0, 100.0, "%"};
// The fan's pressures beyond the unit's own and its motor margin.
inline constexpr InputRange kUsefulPressure{979321, 1.0, 10000.0, "Pa"};
inline constexpr InputRange kExtraPressure{979322, 0.0, 10000.0, "Pa", 0, true};
inline constexpr InputRange kMotorMargin{979323, 0.0, 100.0, "%"};
// The factor the offer's list prices are sold at (at most three decimals).
inline constexpr InputRange kSellingLevel{27310, 0.0, 999.999, ""};
} // namespace ranges

} // namespace zolva::sections
