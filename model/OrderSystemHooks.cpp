#include "model/OrderSystemHooks.h"

bool g_bOrderImport = false;

namespace {
COrderSystemHooks g_defaults;
COrderSystemHooks *g_hooks = nullptr;
} // namespace

COrderSystemHooks::~COrderSystemHooks() = default;
void COrderSystemHooks::ClearQuadrelUdfSets() {}

COrderSystemHooks &OrderSystemHooks() { return g_hooks ? *g_hooks : g_defaults; }
void SetOrderSystemHooks(COrderSystemHooks *hooks) { g_hooks = hooks; }

void ClearQuadrelUdfSets() { OrderSystemHooks().ClearQuadrelUdfSets(); }
