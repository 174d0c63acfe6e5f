#pragma once

// The demo language texts (data/databases/language), with a test's own
// rows added, opened in English as the user-interface and the print
// language for the life of the object.

#include "support/TempDir.h"

#include <QString>

namespace zolva::test {

class SheetLanguages {
public:
    explicit SheetLanguages(const QString &extraSql = QString());
    ~SheetLanguages();
    SheetLanguages(const SheetLanguages &) = delete;
    SheetLanguages &operator=(const SheetLanguages &) = delete;

    bool ok() const { return m_ok; }

private:
    TempDir m_dir;
    bool m_ok = false;
};

} // namespace zolva::test
