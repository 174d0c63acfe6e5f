#pragma once

// What saving and loading a unit asks of the external order system's
// exchange (exchange/): clearing the order system's set files when a new
// offer starts or an imported unit is loaded. The exchange installs its
// implementation at start-up (InstallOrderSystemFiles); until one is
// installed nothing is cleared.
//
// Not owned; tests install theirs for their own life.

class COrderSystemHooks {
public:
    virtual ~COrderSystemHooks();
    // Deletes the order system's "*.set" files.
    virtual void ClearQuadrelUdfSets();
};

COrderSystemHooks &OrderSystemHooks();
void SetOrderSystemHooks(COrderSystemHooks *hooks); // nullptr: the defaults

// The order system's set files cleared through the installed hooks.
void ClearQuadrelUdfSets();
