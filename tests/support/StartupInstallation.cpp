/*
 * Builds a disposable installation in a temporary folder, starts the start-up driver there as a
 * separate process and turns the lines it prints into a StartupRun. The constructor lays out the
 * folders, the registry store, the deployment settings and the databases and libraries; a test
 * then adds a brand file, or switches to the demo edition, before it calls run(). environment() is
 * what ties the driver to this folder: it points the home, the XDG folders and both settings files
 * into it. lockMachineStore() belongs after the files are written, because it removes write access
 * or hands the tree to another user.
 */
#include "support/StartupInstallation.h"

#include "platform/FileEncryption.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>

#include <gtest/gtest.h>

#include <grp.h>
#include <pwd.h>
#include <unistd.h>

namespace zolva::test {

QString testBrandPassphrase()
{
    return QString::fromUtf8("prova-é-€-chiave 2025");
}

// Writes the defaults in their fixed order, the caller's value taking the place of a default where
// the map has the key. Null and empty differ: COMPANY mapped to QString() drops the line, mapped
// to "" it gives "COMPANY=".
QByteArray brandConfig(const QMap<QString, QString> &keys)
{
    QList<std::pair<QString, QString>> entries = {
        {QStringLiteral("BRAND_TYPE"), QStringLiteral("1")},
        {QStringLiteral("COMPANY"), QStringLiteral("421")},
        {QStringLiteral("BRAND_REG"), QStringLiteral("TestBrand")},
        {QStringLiteral("BRAND_ENCRYPTPWDUSER"), QStringLiteral("user-pass")},
        {QStringLiteral("BRAND_ENCRYPTPWDTXP"), QStringLiteral("txp-pass")},
        {QStringLiteral("BRAND_NAMEC"), QStringLiteral("Prova")},
        {QStringLiteral("BRAND_DITTADISP"), QStringLiteral("Prova S.r.l.")},
        {QStringLiteral("BRAND_NAMEF"), QStringLiteral("Prova")},
        {QStringLiteral("BRAND_ISREGOLAZIONE"), QStringLiteral("1")},
    };
    QByteArray out = "[KEY]\r\n";
    for (const auto &[k, v] : entries) {
        const QString value = keys.contains(k) ? keys.value(k) : v;
        if (!value.isNull())
            out += k.toUtf8() + '=' + value.toUtf8() + "\r\n";
    }
    // Keys without a default follow in the map's sorted order. They have to be written before
    // [OPTIONS], or they would land in that section.
    for (auto it = keys.begin(); it != keys.end(); ++it) {
        const bool known = std::any_of(entries.begin(), entries.end(), [&](const auto &e) { return e.first == it.key(); });
        if (!known && !it.value().isNull())
            out += it.key().toUtf8() + '=' + it.value().toUtf8() + "\r\n";
    }
    out += "[OPTIONS]\r\nVALUTAPREZZI=3\r\nSHOWADVOPTION=1\r\n";
    return out;
}

// Takes the first blank-separated word that begins with "key=", so the RESULT line wins over
// STAGE2, and STAGE2 over EXIT. From "RESULT code=3" the key "code" gives "3". A value ends at its
// first blank; a key found nowhere gives a null string.
QString StartupRun::value(const QString &key) const
{
    for (const QString &part : (result + QLatin1Char(' ') + stage2 + QLatin1Char(' ') + exit).split(QLatin1Char(' ')))
        if (part.startsWith(key + QLatin1Char('=')))
            return part.mid(key.size() + 1);
    return {};
}

QString StartupInstallation::demoFolder()
{
    return QStringLiteral(ZOLVA_DEMO_DIR);
}

namespace {

// Copies a tree; libraries are linked, not copied.
void copyTree(const QString &from, const QString &to)
{
    // A failing ASSERT_ records the failure and returns from this function only; the caller runs
    // on with an incomplete tree.
    ASSERT_TRUE(QDir().mkpath(to)) << to.toStdString();
    QDirIterator it(from, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString source = it.next();
        const QString target = to + QLatin1Char('/') + QDir(from).relativeFilePath(source);
        const QFileInfo fi(source);
        // A database another test process has open leaves its journal beside
        // it for a while: it is that connection's, not the installation's.
        const QString name = fi.fileName();
        if (name.endsWith(QLatin1String("-wal")) || name.endsWith(QLatin1String("-shm"))
            || name.endsWith(QLatin1String("-journal")))
            continue;
        if (fi.isDir()) {
            ASSERT_TRUE(QDir().mkpath(target));
        } else if (fi.suffix() == QLatin1String("so")) {
            // suffix() is what follows the last dot: libx.so is linked, while libx.so.1 has the
            // suffix "1" and is copied. The target is absolute because a relative one would be
            // resolved from the link's own folder.
            ASSERT_TRUE(QFile::link(fi.absoluteFilePath(), target)) << target.toStdString();
        } else {
            ASSERT_TRUE(QFile::copy(source, target)) << target.toStdString();
            // QFile::copy carries the permissions over, so the copy of a read-only file needs the
            // owner's write bit before a run can change it.
            QFile::setPermissions(target, QFile::permissions(target) | QFileDevice::WriteOwner);
        }
    }
}

} // namespace

// Neither QFile::copy nor QFile::link replaces an existing file, so the folder must not hold any
// of these names yet.
void StartupInstallation::installContents(const QString &folder, PlateLibrary plate)
{
    const QString demo = demoFolder();
    for (const char *tree : {"archivi", "COMEFRI", "HOVAL", "data"})
        copyTree(demo + QLatin1Char('/') + QLatin1String(tree), folder + QLatin1Char('/') + QLatin1String(tree));
    for (const char *lib : {"libcalcdll.so", "libsirelib.so", "libTurbeloLib.so", "libKLINGENBURG_CPQ.so"})
        ASSERT_TRUE(QFile::link(demo + QLatin1Char('/') + QLatin1String(lib), folder + QLatin1Char('/') + QLatin1String(lib)));
    if (plate == PlateLibrary::StandIn) {
        // Files.dll is a folder, despite its name. AsInDemo leaves it out when the demo has none.
        QDir().mkpath(folder + QStringLiteral("/Files.dll"));
        ASSERT_TRUE(QFile::link(QStringLiteral(ZOLVA_TEST_NORBATO), folder + QStringLiteral("/Files.dll/libNorbato.so")));
    } else if (QFileInfo::exists(demo + QStringLiteral("/Files.dll"))) {
        copyTree(demo + QStringLiteral("/Files.dll"), folder + QStringLiteral("/Files.dll"));
    }
}

// Needs a folder without the two .cfg files, since the copy fails on an existing name; for the
// same reason it works once per object.
void StartupInstallation::useDemoEdition()
{
    QDir(folder() + QStringLiteral("/Files.dll")).removeRecursively();
    if (QFileInfo::exists(demoFolder() + QStringLiteral("/Files.dll")))
        copyTree(demoFolder() + QStringLiteral("/Files.dll"), folder() + QStringLiteral("/Files.dll"));
    for (const char *f : {"ZolvaMirtenAhu.cfg", "PelvaWIN.cfg"})
        ASSERT_TRUE(QFile::copy(demoFolder() + QLatin1Char('/') + QLatin1String(f), folder() + QLatin1Char('/') + QLatin1String(f)));
    QFile registry(demoFolder() + QStringLiteral("/registry.ini"));
    QFile deployment(demoFolder() + QStringLiteral("/deployment.ini"));
    ASSERT_TRUE(registry.open(QIODevice::ReadOnly) && deployment.open(QIODevice::ReadOnly));
    // Replaces the whole store, so a brand set earlier with setRegistryBrand() is lost, and one
    // set later discards the demo's store in turn.
    writeRawFileAt(m_dir.file(QStringLiteral("registry.ini")), registry.readAll());
    writeDeployment(deployment.readAll());
    // The common application-data folder the demo's store names, beside it.
    if (QFileInfo::exists(demoFolder() + QStringLiteral("/ProgramData")))
        copyTree(demoFolder() + QStringLiteral("/ProgramData"), m_dir.file(QStringLiteral("ProgramData")));
}

QString StartupInstallation::database(const QString &file) const
{
    return folder() + QStringLiteral("/archivi/") + file;
}

// Takes the files directly in archivi/ only. Folders are filtered out, so the subfolder just made
// is not copied into itself. Changes a test makes to a database afterwards do not reach the other
// copy.
void StartupInstallation::addEditionDatabases(const QString &subfolder)
{
    const QString to = folder() + QStringLiteral("/archivi/") + subfolder;
    ASSERT_TRUE(QDir().mkpath(to));
    for (const QString &f : QDir(folder() + QStringLiteral("/archivi")).entryList(QDir::Files))
        ASSERT_TRUE(QFile::copy(database(f), to + QLatin1Char('/') + f));
}

QString StartupInstallation::demoProfileFile() const
{
    return configHome() + QStringLiteral("/Mirten/Zolva.ini");
}

// Leaves an installation with brand 1 in the store but no brand file: the test supplies that
// through writeBrandFile() or useDemoEdition().
StartupInstallation::StartupInstallation()
    : m_driver(QStringLiteral(ZOLVA_STARTUP_DRIVER))
{
    QDir d(m_dir.path());
    for (const char *sub : {"inst", "home", "config", "data", "run", "tmp"})
        d.mkpath(QString::fromLatin1(sub));
    // A runtime folder under XDG_RUNTIME_DIR is expected to be open to its owner alone (0700).
    QFile::setPermissions(runtimeDir(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    writeDeployment("[Passphrases]\nBrandConfigPassphrase=" + testBrandPassphrase().toUtf8()
                    + "\nTxpPassphraseByBrand2=txp-two\nTxpPassphraseByBrand5=txp-five\n"
                      "TxpPassphraseByBrand7=txp-seven\n");
    setRegistryBrand(1);
    installContents(folder());
}

// Runs before m_dir is destroyed, which is what lets the temporary folder be removed: its entries
// cannot be deleted while the folder itself is read-only. After a lock as root the flag is false
// and nothing has to be undone.
StartupInstallation::~StartupInstallation()
{
    if (m_storeReadOnly) {
        QFile::setPermissions(m_dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QFile::setPermissions(machineStoreFile(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
}

// Set the store, the deployment settings and the brand files before this call. Without root,
// writeBrandFile() can no longer create its temporary file in the locked folder, and
// setRegistryBrand() can no longer open the store.
void StartupInstallation::lockMachineStore()
{
    // Permission bits do not hold root back, so only an ordinary user can be stopped by them; root
    // has to run the driver as somebody else.
    if (::geteuid() != 0) {
        ASSERT_TRUE(QFile::setPermissions(machineStoreFile(), QFileDevice::ReadOwner));
        // The folder is locked as well as the file. With a writable folder the store could still
        // be replaced by renaming a new file over it.
        ASSERT_TRUE(QFile::setPermissions(m_dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        m_storeReadOnly = true;
        return;
    }
    const passwd *nobody = ::getpwnam("nobody");
    ASSERT_NE(nobody, nullptr) << "no user \"nobody\" to run as";
    m_runAs = std::make_pair(unsigned(nobody->pw_uid), unsigned(nobody->pw_gid));
    // The other user may not enter the checkout (a home or a mktemp -d
    // folder is 0700): what the driver runs and loads is copied here, into
    // a folder under the temporary folder that he can enter.
    giveRunnerItsOwnCopies();
    // Everything but the store (and the folder that holds it) becomes nobody's.
    ASSERT_TRUE(QFile::setPermissions(m_dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                                        | QFileDevice::ReadGroup | QFileDevice::ExeGroup
                                                        | QFileDevice::ReadOther | QFileDevice::ExeOther));
    // The folder "bin" exists only since giveRunnerItsOwnCopies(), and the copies made there are
    // root's until this loop, hence the order of the two steps.
    for (const char *sub : {"inst", "home", "config", "data", "run", "tmp", "bin"}) {
        const QString top = m_dir.file(QLatin1String(sub));
        QStringList paths{top};
        QDirIterator it(top, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                        QDirIterator::Subdirectories);
        while (it.hasNext())
            paths << it.next();
        // lchown changes a link itself and not the file it points at, so a link left in the tree
        // cannot pass a file outside it to the other user.
        for (const QString &path : paths)
            ASSERT_EQ(::lchown(QFile::encodeName(path).constData(), nobody->pw_uid, nobody->pw_gid), 0)
                << path.toStdString();
    }
    // This file stays root's, so the driver running as nobody reads it through the bit for others.
    QFile::setPermissions(m_dir.file(QStringLiteral("deployment.ini")), QFileDevice::ReadOwner | QFileDevice::ReadOther);
}

void StartupInstallation::giveRunnerItsOwnCopies()
{
    // Links into the build tree become copies of what they point at.
    for (const char *sub : {"inst", "home", "config", "data"}) {
        QDirIterator it(m_dir.file(QLatin1String(sub)), QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                        QDirIterator::Subdirectories);
        // The links are gathered first and replaced afterwards, so the folders do not change while
        // the iterator is walking them.
        QStringList links;
        while (it.hasNext()) {
            const QString path = it.next();
            if (QFileInfo(path).isSymLink())
                links << path;
        }
        for (const QString &link : links) {
            // Follows a chain of links to its end; a link whose target does not exist gives an
            // empty path.
            const QString target = QFileInfo(link).canonicalFilePath();
            ASSERT_FALSE(target.isEmpty()) << link.toStdString();
            ASSERT_TRUE(QFile::remove(link)) << link.toStdString();
            ASSERT_TRUE(QFile::copy(target, link)) << link.toStdString();
        }
    }
    // The driver and the libraries of the demo folder it links.
    const QString bin = m_dir.file(QStringLiteral("bin"));
    ASSERT_TRUE(QDir().mkpath(bin));
    // Starts again from the built driver, so a copy made earlier by placeDriverInInstallation() is
    // no longer what run() starts.
    m_driver = bin + QLatin1Char('/') + QFileInfo(QStringLiteral(ZOLVA_STARTUP_DRIVER)).fileName();
    ASSERT_TRUE(QFile::copy(QStringLiteral(ZOLVA_STARTUP_DRIVER), m_driver));
    // The content comes from the end of the link but keeps the link's name, so a library is found
    // under each name the demo folder offers.
    for (const QFileInfo &lib : QDir(demoFolder()).entryInfoList({QStringLiteral("*.so"), QStringLiteral("*.so.*")}, QDir::Files))
        ASSERT_TRUE(QFile::copy(lib.canonicalFilePath(), bin + QLatin1Char('/') + lib.fileName())) << lib.fileName().toStdString();
    // Makes the loader look among the copies. Being in m_extraEnv, it replaces an inherited
    // LD_LIBRARY_PATH.
    m_extraEnv.insert(QStringLiteral("LD_LIBRARY_PATH"), bin);
}

// Rewrites the whole store. The number is written as eight hexadecimal digits: brand 26 becomes
// dword:0000001a.
void StartupInstallation::setRegistryBrand(std::optional<std::uint32_t> brand)
{
    QByteArray text = "; test store\n";
    if (brand)
        text += "[Software\\375116]\n\"BRAND\"=dword:" + QByteArray::number(*brand, 16).rightJustified(8, '0') + "\n";
    writeRawFileAt(m_dir.file(QStringLiteral("registry.ini")), text);
}

void StartupInstallation::writeDeployment(const QByteArray &text)
{
    writeRawFileAt(m_dir.file(QStringLiteral("deployment.ini")), text);
}

void StartupInstallation::writeRawFile(const QString &name, const QByteArray &bytes)
{
    writeRawFileAt(folder() + QLatin1Char('/') + name, bytes);
}

// Replaces the file's former content; the folder must exist already. The file is closed when f
// goes out of scope, so the bytes are there for the next run.
void StartupInstallation::writeRawFileAt(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    f.write(bytes);
}

// The clear text goes to the root of the temporary folder, so the installation folder receives
// only the enciphered file.
void StartupInstallation::writeBrandFile(const QString &name, const QByteArray &plain, const QString &passphrase)
{
    const QString clear = m_dir.file(QStringLiteral("plain.tmp"));
    writeRawFileAt(clear, plain);
    ASSERT_EQ(EncryptFileWithPassphrase(clear, folder() + QLatin1Char('/') + name, passphrase), 1);
    QFile::remove(clear);
}

QString StartupInstallation::profileFile() const
{
    return configHome() + QStringLiteral("/TestBrand/Zolva.ini");
}

void StartupInstallation::writeProfile(const QString &section, const QString &key, const QString &value)
{
    QDir().mkpath(configHome() + QStringLiteral("/TestBrand"));
    // QSettings writes its changes out in its destructor at the latest, so the value is on disk
    // when this returns.
    QSettings s(profileFile(), QSettings::IniFormat);
    s.setValue(section + QLatin1Char('/') + key, value);
}

// Starts from the test process's own environment and removes what would tie the driver to the
// desktop session.
QProcessEnvironment StartupInstallation::environment() const
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char *v : {"DISPLAY", "WAYLAND_DISPLAY", "DBUS_SESSION_BUS_ADDRESS", "XDG_DATA_DIRS"})
        env.remove(QString::fromLatin1(v));
    env.insert(QStringLiteral("HOME"), home());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), configHome());
    env.insert(QStringLiteral("XDG_DATA_HOME"), dataHome());
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeDir());
    env.insert(QStringLiteral("TMPDIR"), m_dir.file(QStringLiteral("tmp")));
    env.insert(QStringLiteral("ZOLVA_REGISTRY"), m_dir.file(QStringLiteral("registry.ini")));
    env.insert(QStringLiteral("ZOLVA_DEPLOYMENT"), m_dir.file(QStringLiteral("deployment.ini")));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("PROSELECTA2_WS_NO_SPAWN"), QStringLiteral("1"));
    // Inserted last, so a variable given to setEnv() wins over the ones above, HOME included.
    for (const QString &k : m_extraEnv.keys())
        env.insert(k, m_extraEnv.value(k));
    return env;
}

// Sorts the output by the start of each line; a line with another start is kept in `out` alone. If
// RESULT, STAGE2, EXIT or TITLE comes twice, the later line stays.
StartupRun StartupInstallation::parse(int exitCode, bool crashed, const QByteArray &out, const QByteArray &err)
{
    StartupRun r;
    r.exitCode = exitCode;
    r.crashed = crashed;
    r.out = QString::fromUtf8(out);
    r.err = QString::fromUtf8(err);
    for (const QString &line : r.out.split(QLatin1Char('\n'))) {
        if (line.startsWith(QStringLiteral("BOX\t"))) {
            // Fields are BOX, caption, text. Taking everything from the third field on keeps tabs
            // inside the text.
            QString text = line.section(QLatin1Char('\t'), 2);
            text.replace(QStringLiteral("\\n"), QStringLiteral("\n"));
            text.replace(QStringLiteral("\\\\"), QStringLiteral("\\"));
            r.boxes << text;
            r.captions << line.section(QLatin1Char('\t'), 1, 1);
        } else if (line.startsWith(QStringLiteral("RESULT "))) {
            r.result = line;
        } else if (line.startsWith(QStringLiteral("STAGE2 "))) {
            r.stage2 = line;
        } else if (line.startsWith(QStringLiteral("EXIT "))) {
            r.exit = line;
        } else if (line.startsWith(QStringLiteral("TITLE\t"))) {
            r.title = line.mid(6);
        }
    }
    return r;
}

// Copies whatever run() would start now, which after a lock as root is the copy in "bin". A second
// call fails, as the file is already there.
void StartupInstallation::placeDriverInInstallation()
{
    const QString copy = folder() + QLatin1Char('/') + QFileInfo(m_driver).fileName();
    ASSERT_TRUE(QFile::copy(m_driver, copy));
    m_driver = copy;
}

StartupRun StartupInstallation::run(const QStringList &args) const
{
    QProcess p;
    p.setProcessEnvironment(environment());
    p.setWorkingDirectory(m_workingFolder.isEmpty() ? folder() : m_workingFolder);
    if (m_runAs) {
        // Copied into the lambda, which runs in the child between fork and exec. The groups and
        // the gid go before the uid: after setuid the process has no right to change them. If a
        // step fails the child leaves with 126 and the driver does not run as root.
        const unsigned uid = m_runAs->first, gid = m_runAs->second;
        p.setChildProcessModifier([uid, gid] {
            if (::setgroups(0, nullptr) != 0 || ::setgid(gid) != 0 || ::setuid(uid) != 0)
                ::_exit(126);
        });
    }
    p.start(m_driver, args);
    p.closeWriteChannel();
    // Waits up to 60 seconds. It also returns false when the driver could not be started.
    if (!p.waitForFinished(60000)) {
        p.kill();
        p.waitForFinished();
        ADD_FAILURE() << "start-up driver did not end";
    }
    // After a time-out the killed driver counts as crashed, and what it had printed is still
    // parsed.
    return parse(p.exitCode(), p.exitStatus() == QProcess::CrashExit, p.readAllStandardOutput(),
                 p.readAllStandardError());
}

} // namespace zolva::test
