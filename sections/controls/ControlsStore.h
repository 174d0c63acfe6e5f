#pragma once

// The controls option set of a unit row in the offers database:
// OFFERTE_REGOLAZIONE (the user's choices and flags) and
// EXTRA_PREZZI_REGOLAZIONE (its extra price lines). Installed as the offer
// store's controls hooks.

#include "model/OfferStoreHooks.h"

class CControlsStoreHooks : public COfferStoreHooks {
public:
    // Writes the set under the new unit row id; false when a statement
    // failed (the offer save then fails and rolls back).
    bool SaveControls(COffer &unit, CDBCmdBase &db, int newId, int oldId) override;
    // Reads the set of a unit row; a row that is not there changes nothing.
    bool LoadControls(COffer &unit, int unitRowId) override;
};

namespace zolva::sections {
// Installs the controls store for the life of the process (once).
void InstallControlsStore();
} // namespace zolva::sections
