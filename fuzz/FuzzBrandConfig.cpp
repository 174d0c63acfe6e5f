// The brand configuration parser over arbitrary deciphered bytes (single
// byte or UTF-16, any line ends, embedded NULs).
#include "platform/Options.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    LoadOptionsData(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    GetOptionString(QStringLiteral("BRAND_TYPE"));
    GetOptionValue(QStringLiteral("BRAND"));
    g_mapOptionValues.clear();
    return 0;
}
