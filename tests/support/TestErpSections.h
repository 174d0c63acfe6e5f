#pragma once

// Stand-ins of the Ecodesign tests for a section kind whose own figures are
// not built yet: a run-around recovery coil (type 29) with stated ErP
// answers. Re-check the tests that use it once the coil kind answers
// IsErpRecovery, GetErpRecoveryValue and GetRecoveryEfficiencyPercent.

#include "support/TestSections.h"

namespace zolva::test {

class TestErpRecoveryCoil : public TestSectionOf<CBatteriaRecuperoSect> {
public:
    TestErpRecoveryCoil() : TestSectionOf<CBatteriaRecuperoSect>(SECT_RECOVERY_COIL) { TipoRecupero = 0; }
    bool IsCalculated() override { return CBaseSect::IsCalculated(); }
    bool IsErpRecovery() override { return TipoRecupero == 0 || TipoRecupero == 1; }
    double GetErpRecoveryValue(int which) override { return which == 0 ? dpSupply : dpExhaust; }
    double GetRecoveryEfficiencyPercent() override { return efficiencyPercent; }

    double dpSupply = 0.0, dpExhaust = 0.0; // Pa
    double efficiencyPercent = 0.0;
};

} // namespace zolva::test
