#include "Norbato/ModuleState.h"

#include <type_traits>

namespace norbato {

// The state lives in the library's own storage: zero at load, gone at
// unload, so a client that loads and unloads the library loses nothing.
static_assert(std::is_trivially_destructible_v<ModuleState>);

ModuleState &module()
{
    static ModuleState state{};
    return state;
}

std::recursive_mutex &moduleMutex()
{
    static std::recursive_mutex m;
    return m;
}

} // namespace norbato
