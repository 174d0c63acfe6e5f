#include "app/CloudStorage.h"

#include <QByteArray>
#include <QStringList>

#include <cstdint>
#include <cstdlib>

// A blob listing of any bytes: a refusal or names and a marker, never a
// crash; an accepted page leaves the names it found behind the earlier ones.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray xml(reinterpret_cast<const char *>(data), qsizetype(size));
    QStringList names{QStringLiteral("earlier")};
    QString marker, error;
    if (zolva::cloud::ParseBlobList(xml, &names, &marker, &error)) {
        if (names.value(0) != QLatin1String("earlier"))
            std::abort();
    } else if (error.isEmpty() || names.size() != 1)
        std::abort();
    return 0;
}
