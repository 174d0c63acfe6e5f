#include "Norbato/ModuleState.h"

namespace norbato {

ModuleState &module()
{
    // Zero at load: value-initialised on first use, never freed.
    static ModuleState *state = new ModuleState();
    return *state;
}

std::recursive_mutex &moduleMutex()
{
    static std::recursive_mutex *m = new std::recursive_mutex();
    return *m;
}

} // namespace norbato
