#include "support/TempDir.h"

namespace zolva::test {

TempDir::TempDir() : m_dir(QDir::tempPath() + QStringLiteral("/zolva-test-XXXXXX")) {}

} // namespace zolva::test
