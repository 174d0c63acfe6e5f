/*
 * Keeps a pointer to a session owned elsewhere; InstallCadSession must run before the first
 * CadSession() call.
 */
#include "drawings/CadSession.h"

namespace {
CCadSession *g_cadSession = nullptr;
} // namespace

void InstallCadSession(CCadSession &session) { g_cadSession = &session; }
CCadSession &CadSession() { return *g_cadSession; }
