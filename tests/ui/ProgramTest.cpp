// The program itself, started as a user starts it: the demo installation
// moved away from the build tree, what `cmake --install` makes, and the
// starts that cannot show a window.

#include "support/ScopedEnv.h"
#include "support/TempDir.h"

#include <proselecta2_ws.h>

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>
#include <QThread>

#include <gtest/gtest.h>

#include <csignal>

namespace {

const QString kDemo = QStringLiteral(ZOLVA_DEMO_DIR);

// What a run of the demo adds to its folder, SQLite's side files and the
// registry store's lock file: not part of the installation.
bool runArtefact(const QString &relative)
{
    static const QStringList workFolders = {QStringLiteral("PDF"), QStringLiteral("XML"), QStringLiteral("QUADREL"),
                                            QStringLiteral("DWG"), QStringLiteral("EXPORT"), QStringLiteral("Excel")};
    return workFolders.contains(relative.section(QLatin1Char('/'), 0, 0)) || relative.endsWith(QLatin1String("-wal"))
           || relative.endsWith(QLatin1String("-shm")) || relative.endsWith(QLatin1String("-journal"))
           || relative.endsWith(QLatin1String(".ini.lock"));
}

// The files of an installation tree, relative to it.
QStringList filesOf(const QString &root)
{
    QStringList out;
    QDirIterator it(root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString rel = QDir(root).relativeFilePath(it.next());
        if (!runArtefact(rel))
            out << rel;
    }
    out.sort();
    return out;
}

void copyInstallation(const QString &from, const QString &to)
{
    for (const QString &rel : filesOf(from)) {
        ASSERT_TRUE(QDir().mkpath(QFileInfo(to + QLatin1Char('/') + rel).path()));
        // A real copy, permissions included: nothing may lead back here.
        ASSERT_TRUE(QFile::copy(from + QLatin1Char('/') + rel, to + QLatin1Char('/') + rel)) << rel.toStdString();
    }
}

bool isElf(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) && f.read(4) == QByteArray("\x7f" "ELF");
}

QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A user's fresh environment for a start of `installation`: its own home,
// profile, runtime folder, and the installation's registry store and
// deployment settings (as scripts/run-demo sets them).
QProcessEnvironment userEnvironment(const zolva::test::TempDir &dir, const QString &installation)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char *v : {"DISPLAY", "WAYLAND_DISPLAY", "DBUS_SESSION_BUS_ADDRESS", "XDG_DATA_DIRS", "QT_QPA_PLATFORM",
                          "PROSELECTA2_WS_NO_SPAWN", "ZOLVA_USER_REGISTRY"})
        env.remove(QString::fromLatin1(v));
    for (const char *sub : {"home", "config", "data", "run", "tmp"})
        QDir().mkpath(dir.file(QLatin1String(sub)));
    QFile::setPermissions(dir.file(QStringLiteral("run")),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    env.insert(QStringLiteral("HOME"), dir.file(QStringLiteral("home")));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.file(QStringLiteral("config")));
    env.insert(QStringLiteral("XDG_DATA_HOME"), dir.file(QStringLiteral("data")));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), dir.file(QStringLiteral("run")));
    env.insert(QStringLiteral("TMPDIR"), dir.file(QStringLiteral("tmp")));
    env.insert(QStringLiteral("ZOLVA_REGISTRY"), installation + QStringLiteral("/registry.ini"));
    env.insert(QStringLiteral("ZOLVA_DEPLOYMENT"), installation + QStringLiteral("/deployment.ini"));
    return env;
}

// Starts `program` in `folder` with `env`, as a user's desktop would.
void startIn(QProcess &process, const QProcessEnvironment &env, const QString &folder,
             const QString &program = kDemo + QStringLiteral("/Zolva"))
{
    process.setProcessEnvironment(env);
    process.setWorkingDirectory(folder);
    process.start(program, {});
}

TEST(Program, TheDemoInstallationMovedAwayFromTheBuildStartsAndEndsCleanly)
{
    zolva::test::TempDir dir;
    const QString inst = dir.file(QStringLiteral("Zolva demo"));
    copyInstallation(kDemo, inst);
    ASSERT_TRUE(QFileInfo(inst + QStringLiteral("/Zolva")).isExecutable());

    // Every library any of its programs needs is the system's or lies in the
    // installation: none is found in the build or source tree.
    const QString buildTree = QDir(QStringLiteral(ZOLVA_BINARY_DIR)).canonicalPath();
    const QString sourceTree = QDir(QStringLiteral(ZOLVA_SOURCE_DIR)).canonicalPath();
    for (const QString &rel : filesOf(inst)) {
        const QString file = inst + QLatin1Char('/') + rel;
        if (!isElf(file))
            continue;
        QProcess ldd;
        ldd.start(QStringLiteral("ldd"), {file});
        ASSERT_TRUE(ldd.waitForFinished(30000));
        for (const QString &line : QString::fromLocal8Bit(ldd.readAllStandardOutput()).split(QLatin1Char('\n'))) {
            if (!line.contains(QLatin1String("=>")))
                continue;
            const QString target = line.section(QLatin1String("=>"), 1).trimmed().section(QLatin1Char(' '), 0, 0);
            SCOPED_TRACE(rel.toStdString() + ": " + line.trimmed().toStdString());
            EXPECT_FALSE(line.contains(QLatin1String("not found")));
            const QString resolved = QFileInfo(target).canonicalFilePath();
            EXPECT_FALSE(resolved.startsWith(buildTree + QLatin1Char('/')));
            EXPECT_FALSE(resolved.startsWith(sourceTree + QLatin1Char('/')));
        }
    }

    // Both start-up stages: the version override of the profile is written
    // only once the second stage has succeeded.
    QDir().mkpath(dir.file(QStringLiteral("config/Mirten")));
    {
        QSettings profile(dir.file(QStringLiteral("config/Mirten/Zolva.ini")), QSettings::IniFormat);
        profile.setValue(QStringLiteral("Settings/NameVersFix"), QStringLiteral("moved-demo"));
    }
    QProcessEnvironment env = userEnvironment(dir, inst);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    QProcess zolva;
    startIn(zolva, env, inst, inst + QStringLiteral("/Zolva"));
    ASSERT_TRUE(zolva.waitForStarted(30000));
    QElapsedTimer clock;
    clock.start();
    QString version;
    while (clock.elapsed() < 60000 && zolva.state() == QProcess::Running) {
        QSettings profile(dir.file(QStringLiteral("config/Mirten/Zolva.ini")), QSettings::IniFormat);
        version = profile.value(QStringLiteral("Settings/Version")).toString();
        if (version == QLatin1String("moved-demo"))
            break;
        zolva.waitForFinished(100);
    }
    ASSERT_EQ(zolva.state(), QProcess::Running) << zolva.readAllStandardError().toStdString();
    EXPECT_EQ(version, QStringLiteral("moved-demo"));
    QSettings profile(dir.file(QStringLiteral("config/Mirten/Zolva.ini")), QSettings::IniFormat);
    EXPECT_EQ(profile.value(QStringLiteral("Path/Installation")).toString(), inst);

    // Ended as a session ends it: the exit steps run, and the fan web service
    // that this run started ends with it.
    // This process asks the service's lock in the run's runtime folder.
    zolva::test::ScopedEnv runtime("XDG_RUNTIME_DIR", QFile::encodeName(dir.file(QStringLiteral("run"))));
    char pidFile[512];
    ASSERT_EQ(ProSelecta2PidFile(pidFile, sizeof pidFile), 0);
    for (int i = 0; i < 300 && !QFile::exists(QFile::decodeName(pidFile)); ++i)
        QThread::msleep(10);
    ::kill(pid_t(zolva.processId()), SIGTERM);
    ASSERT_TRUE(zolva.waitForFinished(30000));
    EXPECT_EQ(zolva.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(zolva.exitCode(), 0) << zolva.readAllStandardError().toStdString();
    EXPECT_TRUE(QFile::exists(QFile::decodeName(pidFile)));
    EXPECT_EQ(IsWebserviceRunning(), 0);
}

TEST(Program, InstallRulesMakeTheDemoInstallation)
{
    zolva::test::TempDir dir;
    const QString prefix = dir.file(QStringLiteral("opt/zolva"));
    QProcess install;
    install.start(QStringLiteral(ZOLVA_CMAKE_COMMAND),
                  {QStringLiteral("--install"), QStringLiteral(ZOLVA_BINARY_DIR), QStringLiteral("--prefix"), prefix});
    ASSERT_TRUE(install.waitForFinished(120000));
    ASSERT_EQ(install.exitCode(), 0) << install.readAllStandardError().toStdString();

    const QStringList installed = filesOf(prefix);
    const QStringList demo = filesOf(kDemo);
    for (const QString &rel : installed)
        EXPECT_TRUE(demo.contains(rel)) << "installed, not in the demo: " << rel.toStdString();
    for (const QString &rel : demo)
        EXPECT_TRUE(installed.contains(rel)) << "in the demo, not installed: " << rel.toStdString();
    for (const QString &rel : installed) {
        // A demo run may have saved offers into its databases.
        if (rel.startsWith(QLatin1String("archivi/")))
            continue;
        EXPECT_TRUE(readAll(prefix + QLatin1Char('/') + rel) == readAll(kDemo + QLatin1Char('/') + rel)) << rel.toStdString();
        EXPECT_EQ(QFileInfo(prefix + QLatin1Char('/') + rel).isExecutable(),
                  QFileInfo(kDemo + QLatin1Char('/') + rel).isExecutable())
            << rel.toStdString();
    }
    // The deployment settings hold the pass phrases: their owner's only.
    const auto ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser | QFileDevice::WriteUser;
    for (const QString &root : {kDemo, prefix})
        EXPECT_EQ(QFile::permissions(root + QStringLiteral("/deployment.ini")), ownerOnly) << root.toStdString();
}

struct HeadlessCase {
    const char *name;
    const char *platform;
};

class HeadlessStart : public ::testing::TestWithParam<HeadlessCase> {};

TEST_P(HeadlessStart, AFailureGoesToStandardErrorAndEndsTheProgram)
{
    zolva::test::TempDir dir;
    const QString empty = dir.file(QStringLiteral("nothing here"));
    ASSERT_TRUE(QDir().mkpath(empty));
    QProcessEnvironment env = userEnvironment(dir, empty);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QLatin1String(GetParam().platform));
    QProcess zolva;
    startIn(zolva, env, empty);
    const bool ended = zolva.waitForFinished(30000);
    if (!ended) {
        zolva.kill();
        zolva.waitForFinished();
    }
    ASSERT_TRUE(ended) << "a box waited where no one can answer it";
    EXPECT_EQ(zolva.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(zolva.exitCode(), 1);
    const QString err = QString::fromLocal8Bit(zolva.readAllStandardError());
    // Started from elsewhere it reads the brand configuration beside the
    // program, whose pass phrase the settings named here do not hold.
    EXPECT_EQ(err.count(QStringLiteral("Error Code 06: Error!! Read File Configuration Failed")), 1) << err.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Platforms, HeadlessStart,
                         ::testing::Values(HeadlessCase{"Offscreen", "offscreen"}, HeadlessCase{"Minimal", "minimal"}),
                         [](const auto &info) { return std::string(info.param.name); });

// An X server of the test's own.
struct Xvfb {
    QProcess server;
    QString display;
    Xvfb()
    {
        server.start(QStringLiteral("Xvfb"), {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-nolisten"),
                                              QStringLiteral("tcp"), QStringLiteral("-screen"), QStringLiteral("0"),
                                              QStringLiteral("1024x768x24")});
        QByteArray out;
        while (!out.contains('\n') && server.waitForReadyRead(20000))
            out += server.readAllStandardOutput();
        if (!out.trimmed().isEmpty())
            display = QLatin1Char(':') + QString::fromLatin1(out.trimmed());
    }
    ~Xvfb()
    {
        server.terminate();
        server.waitForFinished(10000);
    }
};

TEST(Program, OnAScreenTheFailureReachesStandardErrorWhileItsBoxIsOpen)
{
    Xvfb x;
    ASSERT_FALSE(x.display.isEmpty()) << "Xvfb did not start: " << x.server.readAllStandardError().toStdString();
    zolva::test::TempDir dir;
    const QString empty = dir.file(QStringLiteral("nothing here"));
    ASSERT_TRUE(QDir().mkpath(empty));
    QProcessEnvironment env = userEnvironment(dir, empty);
    env.insert(QStringLiteral("DISPLAY"), x.display);
    QProcess zolva;
    startIn(zolva, env, empty);
    ASSERT_TRUE(zolva.waitForStarted(30000));
    QByteArray err;
    QElapsedTimer clock;
    clock.start();
    while (!err.contains("Error Code 06") && zolva.state() == QProcess::Running && clock.elapsed() < 20000) {
        zolva.waitForReadyRead(200);
        err += zolva.readAllStandardError();
    }
    // The box waits for its OK, and the text is out already.
    EXPECT_EQ(zolva.state(), QProcess::Running);
    EXPECT_TRUE(err.contains("Error Code 06: Error!! Read File Configuration Failed")) << err.toStdString();
    zolva.kill();
    zolva.waitForFinished(10000);
}

TEST(Program, ADisplayThatDoesNotAnswerIsSaidSoAndIsNoCrash)
{
    // A display number no X server listens on.
    int number = 4711;
    while (QFileInfo::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(number)))
        ++number;
    zolva::test::TempDir dir;
    QProcessEnvironment env = userEnvironment(dir, dir.path());
    env.insert(QStringLiteral("DISPLAY"), QStringLiteral(":%1").arg(number));
    QProcess zolva;
    startIn(zolva, env, dir.path());
    ASSERT_TRUE(zolva.waitForFinished(30000));
    EXPECT_EQ(zolva.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(zolva.exitCode(), 2);
    const QString err = QString::fromLocal8Bit(zolva.readAllStandardError());
    EXPECT_TRUE(err.contains(QStringLiteral("the display \":%1\" (DISPLAY) does not answer").arg(number))) << err.toStdString();
}

} // namespace
