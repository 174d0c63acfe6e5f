/*
 * Forwards each clearing call to the hooks in one file-wide slot; the base class clears nothing,
 * and an installed object must outlive its installation.
 */
#include "model/OrderSystemHooks.h"

#include "platform/HookSlot.h"

namespace {
zolva::platform::HookSlot<COrderSystemHooks> g_hooks;
} // namespace

COrderSystemHooks::~COrderSystemHooks() = default;
void COrderSystemHooks::ClearQuadrelUdfSets() {}

COrderSystemHooks &OrderSystemHooks() { return g_hooks.get(); }
void SetOrderSystemHooks(COrderSystemHooks *hooks) { g_hooks.installed = hooks; }

void ClearQuadrelUdfSets() { OrderSystemHooks().ClearQuadrelUdfSets(); }
