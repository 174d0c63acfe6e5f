#pragma once

// Operations on the module-wide calculation context (ModuleState.h): the
// pack geometry of a model, a plate pitch and a side-panel code, the cut of
// the large packs and the run settings. Lengths mm.

#include "Norbato/ModuleState.h"

#include <cstdint>

namespace norbato {

std::int16_t PrepareModel(int model);
std::int16_t PrepareLargeModelDefaults();
std::int16_t PreparePitch(int model, int pitchCode, int thickPlates);
void ApplySidePanel(int model, int variant, int sidePanelCode, int forceCode4);
void SetCutPackMode(int code, int model, int mode);
int IsCutPack();
double FreeWidth(int series, int model, double width, int mode);
void SetCutSize(double x);
void SetAuxMode(int mode);
void SetPaintedDamper(int code);
void SetSafetyMultiplier(double safetyFactor);
void SetCustomer840(bool on);
// Safety multiplier of a safety factor in percent: 1 - f/100 inside -50..50, else 1.
double SafetyMultiplierOf(double safetyFactor);
// The per-metre surcharges of materials 2 and 3 (series 10 and 11 packs).
double MaterialSurcharge2();
double MaterialSurcharge3();

} // namespace norbato
