/*
 * Creates uniquely named test folders under the system's temporary folder, and redirects
 * XDG_CACHE_HOME to one for a scope.
 */
#include "support/TempDir.h"

#include <QFile>

namespace zolva::test {

TempDir::TempDir() : m_dir(QDir::tempPath() + QStringLiteral("/zolva-test-XXXXXX")) {}

PrivateCacheFolder::PrivateCacheFolder()
    : m_previous(qgetenv("XDG_CACHE_HOME")), m_wasSet(qEnvironmentVariableIsSet("XDG_CACHE_HOME"))
{
    qputenv("XDG_CACHE_HOME", QFile::encodeName(m_dir.path()));
}

PrivateCacheFolder::~PrivateCacheFolder()
{
    // An empty value is not an unset one, hence the flag.
    if (m_wasSet)
        qputenv("XDG_CACHE_HOME", m_previous);
    else
        qunsetenv("XDG_CACHE_HOME");
}

} // namespace zolva::test
