/*
 * Keeps the two process-wide pieces behind the controls rows: the installed hooks object and the
 * update function. The base SaveControls and LoadControls report success without touching
 * anything, so a unit saves and loads without the controls code.
 */
#include "model/OfferStoreHooks.h"

#include "platform/HookSlot.h"

namespace {
zolva::platform::HookSlot<COfferStoreHooks> g_hooks;
void (*g_controlsUpdate)(COffer &, bool, int) = nullptr;
} // namespace

COfferStoreHooks::~COfferStoreHooks() = default;
bool COfferStoreHooks::SaveControls(COffer &, CDBCmdBase &, int, int) { return true; }
bool COfferStoreHooks::LoadControls(COffer &, int) { return true; }
void COfferStoreHooks::UpdateControls(COffer &unit, bool notify, int fullCheck)
{
    if (g_controlsUpdate)
        g_controlsUpdate(unit, notify, fullCheck);
}

COfferStoreHooks &OfferStoreHooks() { return g_hooks.get(); }
void SetOfferStoreHooks(COfferStoreHooks *hooks) { g_hooks.installed = hooks; }
void SetControlsUpdate(void (*update)(COffer &, bool, int)) { g_controlsUpdate = update; }
