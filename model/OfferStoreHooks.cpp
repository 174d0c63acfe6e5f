#include "model/OfferStoreHooks.h"

namespace {
COfferStoreHooks g_defaults;
COfferStoreHooks *g_hooks = nullptr;
} // namespace

COfferStoreHooks::~COfferStoreHooks() = default;
bool COfferStoreHooks::SaveControls(COffer &, CDBCmdBase &, int, int) { return true; }
bool COfferStoreHooks::LoadControls(COffer &, int) { return true; }
void COfferStoreHooks::LoadMachineMultiplier(COffer &) {}

COfferStoreHooks &OfferStoreHooks() { return g_hooks ? *g_hooks : g_defaults; }
void SetOfferStoreHooks(COfferStoreHooks *hooks) { g_hooks = hooks; }
