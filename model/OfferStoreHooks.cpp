#include "model/OfferStoreHooks.h"

#include "platform/HookSlot.h"

namespace {
zolva::platform::HookSlot<COfferStoreHooks> g_hooks;
} // namespace

COfferStoreHooks::~COfferStoreHooks() = default;
bool COfferStoreHooks::SaveControls(COffer &, CDBCmdBase &, int, int) { return true; }
bool COfferStoreHooks::LoadControls(COffer &, int) { return true; }
void COfferStoreHooks::LoadMachineMultiplier(COffer &) {}

COfferStoreHooks &OfferStoreHooks() { return g_hooks.get(); }
void SetOfferStoreHooks(COfferStoreHooks *hooks) { g_hooks.installed = hooks; }
