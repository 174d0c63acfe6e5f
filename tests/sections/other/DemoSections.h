#pragma once

// The filter and mixing-box tests' unit: the demo catalogue opened and
// loaded as start-up does (with the test's own SQL), the English texts, the
// pricing engine, the program's box and filter kinds (every other type a
// test section of stated length) and a unit of a demo size, execution type
// 0, series 1, panel code 1 (panels 34 inner / 45 outer, allowance 50).

#include "model/Offer.h"
#include "platform/Messages.h"
#include "platform/Notifier.h"
#include "pricing/PricingCatalogue.h"
#include "pricing/PricingEngine.h"
#include "support/TestSections.h"

#include <memory>

namespace zolva::test {

// The demo sizes (real machine id 100 + n).
struct DemoSize {
    int height, width, faceHeight, faceWidth;
};
DemoSize DemoSizeOf(int n);
// Both air lines of a unit at demo size n with the supply flow given and
// the return flow 80 % of it.
void SetDemoSize(COffer &unit, int n, int flow);
// The program's box and filter kinds (types 6 to 14), for a creator table.
std::unique_ptr<CBaseSect> CreateBoxOrFilter(int type);

// A "/vN" data-sheet code of a section.
QString ReportCode(CBaseSect &section, int n);
// The column-3 texts of a section's offer lines.
QStringList OfferLines(CBaseSect &section);

class DemoSections {
public:
    DemoSections();
    ~DemoSections();
    bool open(const QString &machinesSql = QString(), const QString &pricesSql = QString());
    // Both air lines of demo size n (1-5) with the supply flow given and the
    // return flow 80 % of it.
    void SetSize(int n, int flow);
    // A section at the end of the unit: the program's kind for 6-14, a test
    // section of the stated length for the others.
    CBaseSect *Add(int type, int length = 500);
    template <typename T>
    T *AddAs(int type)
    {
        return dynamic_cast<T *>(Add(type));
    }
    // Calculates every section for the unit's size, asks each whether it is
    // available and takes its length, as the unit's recalculation does.
    void Recalculate();

    PricingCatalogue catalogue;
    ScopedPricingEngine engine;
    ScopedTestSections sections;
    zolva::platform::MessageRecorder boxes;
    std::unique_ptr<COffer> unit;
};

} // namespace zolva::test
