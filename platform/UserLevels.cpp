#include "platform/UserLevels.h"

#include "platform/registry/RegistryStore.h"

#include <charconv>
#include <optional>
#include <string>

#include <sys/stat.h>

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
    // Read again only when the store's file is another or has changed: the
    // forms ask at every rule they run.
    struct Read {
        std::string path;
        bool exists = false;
        dev_t device = 0;
        ino_t inode = 0;
        off_t size = 0;
        timespec modified{};
        UserLevels levels;
    };
    static std::optional<Read> last;
    struct stat st {};
    Read now;
    now.path = store.path();
    now.exists = ::stat(now.path.c_str(), &st) == 0;
    if (now.exists) {
        now.device = st.st_dev;
        now.inode = st.st_ino;
        now.size = st.st_size;
        now.modified = st.st_mtim;
    }
    if (last && last->path == now.path && last->exists == now.exists && last->device == now.device
        && last->inode == now.inode && last->size == now.size && last->modified.tv_sec == now.modified.tv_sec
        && last->modified.tv_nsec == now.modified.tv_nsec)
        return last->levels;
    if (!store.load()) {
        last.reset();
        return now.levels;
    }
    now.levels.key001 = levelOf(store, "KEY001");
    now.levels.kyioPelva = levelOf(store, "KYIOPelva");
    last = now;
    return now.levels;
}

} // namespace zolva::platform
