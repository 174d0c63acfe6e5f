#pragma once

// A throw-away installation for one start-up run in a process of its own:
// its own HOME, XDG folders, registry store, deployment settings and
// installation folder (the working folder of the run).

#include "support/TempDir.h"

#include <QByteArray>
#include <QMap>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

namespace zolva::test {

// The pass phrase of the test deployment settings; it holds "é" and "€" so
// that every run goes through the Windows-1252 conversion.
QString testBrandPassphrase();

// A brand configuration (CR LF lines, [KEY] first): the given keys replace
// or add to the defaults of a good brand-type-1 edition; a key mapped to a
// null string is left out.
QByteArray brandConfig(const QMap<QString, QString> &keys = {});

struct StartupRun {
    int exitCode = -1;
    bool crashed = false;
    QString out;
    QString err;
    QStringList boxes;  // texts of the message boxes, "\n" restored
    QString result;     // the RESULT line
    // The value of `key` in the RESULT line.
    QString value(const QString &key) const;
};

class StartupInstallation {
public:
    StartupInstallation();

    QString root() const { return m_dir.path(); }
    QString folder() const { return m_dir.file(QStringLiteral("inst")); }
    QString home() const { return m_dir.file(QStringLiteral("home")); }
    QString configHome() const { return m_dir.file(QStringLiteral("config")); }
    QString dataHome() const { return m_dir.file(QStringLiteral("data")); }
    QString runtimeDir() const { return m_dir.file(QStringLiteral("run")); }

    // nullopt: no "Software\375116" key at all.
    void setRegistryBrand(std::optional<std::uint32_t> brand);
    void writeDeployment(const QByteArray &text);
    // Enciphers `plain` into the installation folder.
    void writeBrandFile(const QString &name, const QByteArray &plain, const QString &passphrase = testBrandPassphrase());
    void writeRawFile(const QString &name, const QByteArray &bytes);
    // A value of the per-user profile of the test edition (BRAND_REG "TestBrand").
    void writeProfile(const QString &section, const QString &key, const QString &value);
    QString profileFile() const;

    QProcessEnvironment environment() const;
    void setEnv(const QString &name, const QString &value) { m_extraEnv.insert(name, value); }

    StartupRun run(const QStringList &args = {}) const;
    static StartupRun parse(int exitCode, bool crashed, const QByteArray &out, const QByteArray &err);

private:
    void writeRawFileAt(const QString &path, const QByteArray &bytes);

    TempDir m_dir;
    QProcessEnvironment m_extraEnv;
};

} // namespace zolva::test
