#pragma once

// The per-user profile: what the Windows program kept in the current user's
// registry under Software\<BRAND_REG>\Zolva. Here it is one INI file,
// <XDG config folder>/<BRAND_REG>/Zolva.ini, read and written through
// QSettings. Section and value names match without regard to case, as the
// registry's do: "Options" and "OPTIONS" are one section, and a write keeps
// the spelling already in the file.
//
// Until setRegistryKey() names the key, reads give their defaults and writes
// are dropped. Safe to use from several threads.

#include <QString>
#include <QStringList>

#include <memory>
#include <mutex>
#include <optional>

class QSettings;

namespace zolva::platform {

class Profile {
public:
    Profile();
    ~Profile();
    Profile(const Profile &) = delete;
    Profile &operator=(const Profile &) = delete;

    // Makes <root>/<key>/<appName>.ini the profile. Backslashes in the key
    // nest folders as registry keys nest; "." and ".." never leave the root.
    void setRegistryKey(const QString &key, const QString &appName = QStringLiteral("Zolva"));
    bool isOpen() const;
    QString filePath() const;

    // The XDG config folder (XDG_CONFIG_HOME, else ~/.config).
    static QString configRoot();
    // The folder a registry key maps to under the root.
    static QString keyFolder(const QString &key);

    QString getString(const QString &section, const QString &entry, const QString &def = QString()) const;
    // A value that is no whole number reads as the default.
    int getInt(const QString &section, const QString &entry, int def) const;
    bool writeString(const QString &section, const QString &entry, const QString &value);
    bool writeInt(const QString &section, const QString &entry, int value);
    bool hasEntry(const QString &section, const QString &entry) const;
    QStringList entries(const QString &section) const;

private:
    // The spelling of a section and entry already in the file, else the given one.
    QString resolveKey(const QString &section, const QString &entry) const;
    std::optional<QString> readRaw(const QString &section, const QString &entry) const;

    mutable std::mutex m_mutex;
    std::unique_ptr<QSettings> m_settings;
};

} // namespace zolva::platform
