#pragma once

#include <QString>
#include <QTemporaryDir>

namespace zolva::test {

// A fresh folder for one test, removed after it.
class TempDir {
public:
    TempDir();
    QString path() const { return m_dir.path(); }
    QString file(const QString &name) const { return m_dir.filePath(name); }
    bool isValid() const { return m_dir.isValid(); }

private:
    QTemporaryDir m_dir;
};

} // namespace zolva::test
