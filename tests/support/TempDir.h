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

// The user's cache folder (QStandardPaths::CacheLocation) moved to a fresh
// folder of this test while it lives: test processes running side by side
// never share, or remove, each other's cache files.
class PrivateCacheFolder {
public:
    PrivateCacheFolder();
    ~PrivateCacheFolder();
    PrivateCacheFolder(const PrivateCacheFolder &) = delete;
    PrivateCacheFolder &operator=(const PrivateCacheFolder &) = delete;

private:
    TempDir m_dir;
    QByteArray m_previous;
    bool m_wasSet;
};

} // namespace zolva::test
