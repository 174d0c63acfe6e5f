#pragma once

// The pricing engine's bodies of the model's pricing hooks: the defaults of
// every hooks object, installed once at start-up (InstallPricingEngineHooks,
// called by zolva::sections::RegisterSectionKinds).

#include "model/EngineHooks.h"

class CPricingEngineHooks final : public CPricingHooks {
public:
    bool CalculateAllSections(COffer &unit, int machineId, int returnMachineId, int split) override;
    bool CanEndModuleAfter(CBaseSect &section, double runningLength, int level) override;
    bool LayoutModules(COffer &unit, bool keepExtraLengths) override;
};

void InstallPricingEngineHooks();
