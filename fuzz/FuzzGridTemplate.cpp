#include "platform/GridTemplate.h"

#include <QByteArray>

// Grid layout templates and price dumps are files on disk: any bytes must
// load or fail cleanly, and what loads must come back equal from our own
// writing of it.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    using zolva::platform::CGridTemplate;
    const auto loaded = CGridTemplate::FromJson(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    if (!loaded.ok())
        return 0;
    const auto again = CGridTemplate::FromJson(CGridTemplate::ToJson(loaded.value()));
    if (!again.ok() || !(again.value() == loaded.value()))
        __builtin_trap();
    return 0;
}
