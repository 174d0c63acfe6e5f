#pragma once

// A unit over a catalogue folder (see BenchCatalogue), priced by the
// program's engine and built of test sections; the catalogue, the engine and
// the test creators live as long as the unit.

#include "BenchCatalogue.h"
#include "model/Offer.h"
#include "pricing/PricingEngine.h"
#include "support/TestSections.h"

#include <functional>
#include <memory>

struct BenchUnit {
    // `build` fills the new unit (execution 1); false when it could not.
    BenchUnit(const QString &folder, const std::function<bool(COffer &)> &build);

    BenchCatalogue catalogue;
    ScopedPricingEngine engine;
    zolva::test::ScopedTestSections sections;
    std::unique_ptr<COffer> unit; // goes first, while its catalogue and engine are there
    bool ok = false;
};
