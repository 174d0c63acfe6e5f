#pragma once

// A throw-away installation for one start-up run in a process of its own:
// its own HOME, XDG folders, registry store, deployment settings and
// installation folder (the working folder of the run). The folder holds
// what the demo installation holds besides its edition files: copies of the
// databases (archivi/), the suppliers' libraries (linked) with their data
// folders, TurbeloLib, and a stand-in of the plate library in Files.dll/
// whose registration succeeds.

#include "support/TempDir.h"

#include <QByteArray>
#include <QMap>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <utility>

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
    QStringList captions; // the boxes' captions, in the same order
    QString result;     // the RESULT line (first stage), then the STAGE2 and EXIT lines
    QString stage2;
    QString exit;
    QString title;      // the main window's title
    // The value of `key` in the RESULT, STAGE2 or EXIT line.
    QString value(const QString &key) const;
};

class StartupInstallation {
public:
    StartupInstallation();
    ~StartupInstallation();

    // The demo installation of the build.
    static QString demoFolder();

    QString root() const { return m_dir.path(); }
    QString folder() const { return m_dir.file(QStringLiteral("inst")); }
    QString home() const { return m_dir.file(QStringLiteral("home")); }
    QString configHome() const { return m_dir.file(QStringLiteral("config")); }
    QString dataHome() const { return m_dir.file(QStringLiteral("data")); }
    QString runtimeDir() const { return m_dir.file(QStringLiteral("run")); }

    // Fills a folder with the installation's databases and libraries.
    enum class PlateLibrary { StandIn, AsInDemo };
    static void installContents(const QString &folder, PlateLibrary plate = PlateLibrary::StandIn);
    // Makes this the demo edition itself: its brand file, installation file,
    // registry store, deployment settings and plate library.
    void useDemoEdition();
    // A database of archivi/ ("MACCHINE.MDB" ...).
    QString database(const QString &file) const;
    // Copies the databases into archivi/<subfolder>/ (an edition's folder).
    void addEditionDatabases(const QString &subfolder);
    // The profile of the demo edition (BRAND_REG "Mirten").
    QString demoProfileFile() const;

    // nullopt: no "Software\375116" key at all.
    void setRegistryBrand(std::optional<std::uint32_t> brand);
    void writeDeployment(const QByteArray &text);
    // Enciphers `plain` into the installation folder.
    void writeBrandFile(const QString &name, const QByteArray &plain, const QString &passphrase = testBrandPassphrase());
    void writeRawFile(const QString &name, const QByteArray &bytes);
    // A value of the per-user profile of the test edition (BRAND_REG "TestBrand").
    void writeProfile(const QString &section, const QString &key, const QString &value);
    QString profileFile() const;

    // Later runs go as a user who cannot write the machine-wide registry
    // store: as root, the user "nobody" (the installation is handed over to
    // it, the store stays root's); otherwise the store's folder and file
    // become read-only (until this object goes).
    void lockMachineStore();
    QString machineStoreFile() const { return m_dir.file(QStringLiteral("registry.ini")); }
    QString userStoreFile() const { return configHome() + QStringLiteral("/zolva/registry.ini"); }

    QProcessEnvironment environment() const;
    void setEnv(const QString &name, const QString &value) { m_extraEnv.insert(name, value); }

    StartupRun run(const QStringList &args = {}) const;
    // Later runs start the driver from a copy in the installation folder, as
    // an installed program lies in it.
    void placeDriverInInstallation();
    // Later runs start in `folder` (default: the installation folder).
    void setWorkingFolder(const QString &folder) { m_workingFolder = folder; }
    static StartupRun parse(int exitCode, bool crashed, const QByteArray &out, const QByteArray &err);

private:
    void giveRunnerItsOwnCopies();
    void writeRawFileAt(const QString &path, const QByteArray &bytes);

    TempDir m_dir;
    QProcessEnvironment m_extraEnv;
    std::optional<std::pair<unsigned, unsigned>> m_runAs; // uid, gid
    QString m_driver; // what run() starts
    QString m_workingFolder;
    bool m_storeReadOnly = false;
};

} // namespace zolva::test
