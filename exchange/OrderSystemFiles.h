#pragma once

// The order system's files that saving and loading an offer touch: the
// model calls them through its order-system hooks (model/OrderSystemHooks.h),
// which the program installs at start-up.

#include "model/OrderSystemHooks.h"

class COrderSystemFiles : public COrderSystemHooks {
public:
    // Deletes every "*.set" file in the external order system's folder
    // ("QUADREL" under the installation folder, profile value
    // Path/INSTALLATION); files that cannot be deleted are left.
    void ClearQuadrelUdfSets() override;
};

// Makes the order system's files the ones the model's save and load use.
void InstallOrderSystemFiles();
