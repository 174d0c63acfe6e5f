/*
 * Builds a private copy of the demo installation under a temporary folder and the environment that
 * points a program start at it. The constructor does all the copying and records success in one
 * flag, which callers must check before using the folder.
 */
#include "BenchInstallation.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace {

// The demo installation without the program itself.
bool copyDemo(const QString &to)
{
    const QDir demo(QStringLiteral(ZOLVA_DEMO_DIR));
    // A folder comes up before its contents, so it exists when its files are copied. Hidden
    // entries are not listed.
    QDirIterator it(demo.path(), QDir::AllEntries | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString source = it.next();
        const QString relative = demo.relativeFilePath(source);
        const QString target = to + QLatin1Char('/') + relative;
        // Only the entry at the top level matches; one of that name in a subfolder is copied.
        if (relative == QLatin1String("Zolva"))
            continue;
        if (QFileInfo(source).isDir() ? !QDir().mkpath(target) : !QFile::copy(source, target))
            return false;
    }
    return true;
}

bool useFullScale(const QString &inst)
{
    for (const char *file : {"MACCHINE.MDB", "PREZZI.MDB", "LANGUAGE.MDB", "OFFERTE.MDB"}) {
        const QString to = inst + QStringLiteral("/archivi/") + QLatin1String(file);
        // QFile::copy does not overwrite, so the demo's file has to go first. Its -wal and -shm
        // companions go too, as SQLite could otherwise apply an old log to the new database.
        for (const char *part : {"", "-wal", "-shm"})
            QFile::remove(to + QLatin1String(part));
        if (!QFile::copy(QStringLiteral(ZOLVA_FULLSCALE_DIR "/") + QLatin1String(file), to))
            return false;
    }
    return true;
}

} // namespace

BenchInstallation::BenchInstallation(Catalogue catalogue)
{
    const QString inst = folder();
    // The order matters: the folders must exist before permissions are set and files copied, and
    // the full-scale databases replace files copyDemo has just placed. The runtime folder is
    // limited to its owner, as XDG_RUNTIME_DIR demands.
    m_ok = m_root.isValid() && QDir().mkpath(inst) && QDir().mkpath(m_root.filePath(QStringLiteral("run")))
           && QFile::setPermissions(m_root.filePath(QStringLiteral("run")),
                                    QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner)
           && copyDemo(inst) && (catalogue == Catalogue::Demo || useFullScale(inst));
}

QProcessEnvironment BenchInstallation::environment() const
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("HOME"), m_root.filePath(QStringLiteral("home")));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_root.filePath(QStringLiteral("config")));
    env.insert(QStringLiteral("XDG_DATA_HOME"), m_root.filePath(QStringLiteral("data")));
    env.insert(QStringLiteral("XDG_CACHE_HOME"), m_root.filePath(QStringLiteral("cache")));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_root.filePath(QStringLiteral("run")));
    env.insert(QStringLiteral("ZOLVA_REGISTRY"), folder() + QStringLiteral("/registry.ini"));
    env.insert(QStringLiteral("ZOLVA_DEPLOYMENT"), folder() + QStringLiteral("/deployment.ini"));
    env.insert(QStringLiteral("PROSELECTA2_WS_NO_SPAWN"), QStringLiteral("1"));
    return env;
}

void BenchInstallation::applyToThisProcess() const
{
    // The loop below can only set variables, so the one that environment() leaves out has to be
    // unset separately.
    const QProcessEnvironment env = environment();
    ::unsetenv("DBUS_SESSION_BUS_ADDRESS");
    for (const QString &key : env.keys())
        qputenv(key.toLocal8Bit().constData(), env.value(key).toLocal8Bit());
}
