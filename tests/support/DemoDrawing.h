#pragma once

// The two-line demo unit (or the long test unit) of tests/support with its
// casing laid out, the drawings installed, the QUOTE rows of the sheet
// texts and a production drawing of the unit, for the drawings' tests, the
// DXF read-back and the benchmarks.

#include "drawings/ProduzioneDwg.h"
#include "model/Offer.h"
#include "platform/Messages.h"
#include "support/ScopedDrawings.h"
#include "support/TestCatalogue.h"
#include "support/TestSections.h"
#include "support/TestUnits.h"

#include <map>
#include <memory>

namespace zolva::test {

struct DemoDrawing {
    // The two-line demo unit, or the long test unit of that many sections.
    explicit DemoDrawing(int longSections = 0);
    // Composes view v (DrawAll); false when the composition failed.
    bool Compose(int view);
    // Graphics of the drawing per layer (a group counts its pieces).
    std::map<QString, int> CountPerLayer() const;

    ScopedTestSections sections;
    ScopedDrawings drawings;
    TestCatalogue catalogue;
    zolva::platform::MessageRecorder messages;
    COffer unit;
    std::unique_ptr<CProduzioneDwg> dwg;
};

} // namespace zolva::test
