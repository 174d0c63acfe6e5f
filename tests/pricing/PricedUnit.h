#pragma once

// A unit of test sections priced by the pricing engine over the demo
// catalogue: machine 1 of real id 101 (the demo size ZV 10), 1000 x 1000 mm
// (face 900 x 900), first price list, with the sections given. The engine
// is installed before the unit exists, as the program does.

#include "PricingCatalogue.h"
#include "model/BaseSect.h"
#include "model/Offer.h"
#include "pricing/PricingEngine.h"
#include "support/TestSections.h"

#include <initializer_list>
#include <memory>

namespace zolva::test {

class PricedUnit {
public:
    // Builds the catalogue (with the test's SQL) and the unit; false, with
    // a test failure, when the catalogue does not open.
    bool open(std::initializer_list<UnitPart> parts, const QString &machinesSql = QString(),
              const QString &pricesSql = QString());

    CBaseSect &section(int index) { return *unit->GetSection(index); }
    // Builds and evaluates the section's sheet-metal parts, as a section's
    // calculation does.
    void buildParts(CBaseSect &section);

    PricingCatalogue catalogue;
    ScopedPricingEngine engine;
    ScopedTestSections sections;
    std::unique_ptr<COffer> unit;
};

} // namespace zolva::test
