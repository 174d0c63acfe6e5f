#include "db/DataLink.h"

#include <QString>

// Data-link files and connection tails come from the installation: any text
// must parse or fail cleanly, and a link that parses must read back the same.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    const auto link = zolva::db::DataLinkFromConnectionString(text, QStringLiteral("/opt/zolva"));
    if (link.ok()) {
        const auto again = zolva::db::DataLinkFromConnectionString(zolva::db::ToConnectionString(link.value()), QString());
        if (!again.ok() || again->password != link->password || again->database != link->database || again->user != link->user)
            __builtin_trap();
    }
    return 0;
}
