#pragma once

// The Ecodesign (ErP) figures and checks are members of COffer
// (model/OfferEcodesign.cpp); this header holds what stands beside them.

// The SFP class of a specific fan power in W per m³/s: 1 below 500, 2
// below 750, 3 below 1250, 4 below 2000, 5 below 3000, 6 below 4500, else 7.
int GetSfpClass(double sfp);

// Installs the unit's Ecodesign figures as the hook the windows and the
// reports read (model/EngineHooks.h).
void InstallEcodesign();
