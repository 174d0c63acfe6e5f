#include "platform/UserLevels.h"

#include "platform/registry/RegistryStore.h"

#include <charconv>
#include <string>

namespace zolva::platform {

namespace {

unsigned levelOf(const zolva::registry::Store &store, const char *name)
{
    if (const auto dword = store.getDword(kUserLevelsKey, name))
        return *dword;
    if (const auto text = store.getString(kUserLevelsKey, name)) {
        unsigned value = 0;
        const char *first = text->data();
        while (first != text->data() + text->size() && *first == ' ')
            ++first;
        const auto [end, error] = std::from_chars(first, text->data() + text->size(), value);
        (void)end;
        return error == std::errc() ? value : 0;
    }
    return 0;
}

} // namespace

UserLevels ReadUserLevels()
{
    zolva::registry::Store store;
    UserLevels levels;
    if (!store.load())
        return levels;
    levels.key001 = levelOf(store, "KEY001");
    levels.kyioPelva = levelOf(store, "KYIOPelva");
    return levels;
}

} // namespace zolva::platform
