#pragma once

// The small rules of a section's price items that need no section: door
// fittings, sized price codes, the code a price grid shows, and the selling
// price of an item priced apart.

#include "platform/OleCurrency.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace zolva::pricing {

// Handles and hinges: 2 each up to a unit height of 1800 mm, 3 above.
int DoorFittingCount(int unitHeight);
// The handle code by panel-thickness code: 2, 3 and 4 "MAN42", any other
// "MAN25".
QString HandleCode(int panelCode);
// The hinge code by closure kind: 1 "CERNIERA", 2 "CERNASPORT",
// 3 "CERNNONINTR"; none for any other kind.
QString HingeCode(int closureKind);

// The base answer for a generic code: SEPINOXSTD and SEPINOXHE (any case)
// with the real machine id appended, "-1" for any other.
QString BaseSizedPriceCode(const QString &code, int realMachineId);

// The code a price grid shows for an item: the first function name the
// item's code contains; otherwise, for a formula code ("="), the code
// without "@" and "="; otherwise the code itself.
QString ShownPriceCode(const QString &priceCode, const QStringList &functionNames);

// The figures of the price build-up of an item priced apart.
struct SeparatePriceFactors {
    int packagingKind = 1;          // IMBALLO
    double packagingPercent = 0.0;  // the MOLTIPLICATORIADD column of the kind
    std::array<double, 33> edition{}; // the edition parameters m[0..32]
    double labourMinutes = 0.0;     // set-aside minutes of the item
    COleCurrency labourRate;        // MANODOP per hour
    bool hygienic = false;          // HYGIENE
    double discount = 1.0;          // Sconto
};

// The selling price of price × quantity: packaging (kinds 2, 3 and 6 add
// their percentage), consumables, gaskets and fittings, labour, then the
// overheads and the gross margin as 1 / (1 - m / 100), rounding to whole
// units after adding 0.45, the series multiplier and the discount. None
// when the overheads or the margin reach 100 % (a division by zero or a
// negative price), as the price sheet refuses them.
std::optional<COleCurrency> SeparateItemSellingPrice(const COleCurrency &price, double quantity,
                                                     const SeparatePriceFactors &f);

} // namespace zolva::pricing
