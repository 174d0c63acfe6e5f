#include "platform/registry/RegistryStore.h"

#include <cstdio>
#include <string>
#include <unistd.h>

// The registry store reads a file an administrator edits: any bytes must
// load or fail cleanly, and what loads must survive a save and reload.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const std::string path = "/tmp/zolva-fuzz-registry-" + std::to_string(::getpid()) + ".ini";
    FILE *f = std::fopen(path.c_str(), "wb");
    if (!f)
        return 0;
    std::fwrite(data, 1, size, f);
    std::fclose(f);
    zolva::registry::Store s(path);
    if (s.load()) {
        if (!s.save())
            __builtin_trap();
        zolva::registry::Store again(path);
        if (!again.load())
            __builtin_trap();
    }
    return 0;
}
