#pragma once

// A run-around recovery coil (type 29) for the Ecodesign tests: its
// Ecodesign figures are the section's own members (EFFRECUPEROERP,
// DPESTERNAERP, DPESPULSAERP) as a pair rating stores them; it counts as
// calculated by the base's flag alone (no pair rating runs) and reads its
// drops by the rule of the current rating library.

#include "support/TestSections.h"

namespace zolva::test {

class TestErpRecoveryCoil : public TestSectionOf<CBatteriaRecuperoSect> {
public:
    TestErpRecoveryCoil() : TestSectionOf<CBatteriaRecuperoSect>(SECT_RECOVERY_COIL) { TipoRecupero = 0; }
    bool IsCalculated() override { return CBaseSect::IsCalculated(); }
    double GetErpRecoveryValue(int which) override { return ErpRecoveryValue(which, QStringLiteral("2.0.0.2")); }
};

} // namespace zolva::test
