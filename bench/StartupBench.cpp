// InitInstance to the shown main window, headless (offscreen platform), one
// fresh process per iteration on a copy of the demo installation: both
// start-up stages, databases, supplier libraries and cached tables included.

#include "BenchSmoke.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// The demo installation without the program itself.
bool copyDemo(const QString &to)
{
    const QDir demo(QStringLiteral(ZOLVA_DEMO_DIR));
    QDirIterator it(demo.path(), QDir::AllEntries | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString source = it.next();
        const QString relative = demo.relativeFilePath(source);
        const QString target = to + QLatin1Char('/') + relative;
        if (relative == QLatin1String("Zolva"))
            continue;
        if (QFileInfo(source).isDir() ? !QDir().mkpath(target) : !QFile::copy(source, target))
            return false;
    }
    return true;
}

void BM_StartupToShownMainWindow(benchmark::State &state)
{
    QTemporaryDir root;
    const QString inst = root.filePath(QStringLiteral("inst"));
    QDir().mkpath(inst);
    QDir().mkpath(root.filePath(QStringLiteral("run")));
    QFile::setPermissions(root.filePath(QStringLiteral("run")), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    if (!copyDemo(inst)) {
        state.SkipWithError("cannot copy the demo installation");
        return;
    }
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("HOME"), root.filePath(QStringLiteral("home")));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), root.filePath(QStringLiteral("config")));
    env.insert(QStringLiteral("XDG_DATA_HOME"), root.filePath(QStringLiteral("data")));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), root.filePath(QStringLiteral("run")));
    env.insert(QStringLiteral("ZOLVA_REGISTRY"), inst + QStringLiteral("/registry.ini"));
    env.insert(QStringLiteral("ZOLVA_DEPLOYMENT"), inst + QStringLiteral("/deployment.ini"));
    env.insert(QStringLiteral("PROSELECTA2_WS_NO_SPAWN"), QStringLiteral("1"));

    for (auto _ : state) {
        QProcess p;
        p.setProcessEnvironment(env);
        p.setWorkingDirectory(inst);
        p.start(QStringLiteral(ZOLVA_STARTUP_PROBE), {});
        if (!p.waitForFinished(30000) || p.exitCode() != 0) {
            state.SkipWithError(("the start-up probe failed: " + p.readAllStandardError().toStdString()).c_str());
            break;
        }
        const QByteArray out = p.readAllStandardOutput();
        const qsizetype at = out.indexOf("SHOWN_US ");
        if (at < 0) {
            state.SkipWithError("the main window was not shown");
            break;
        }
        state.SetIterationTime(out.mid(at + 9).trimmed().toDouble() / 1e6);
    }
}

} // namespace

BENCHMARK(BM_StartupToShownMainWindow)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(BenchRepetitions(15))
    ->ReportAggregatesOnly(true);
