// InitInstance to the shown main window, headless (offscreen platform), one
// fresh process per iteration on a copy of the demo installation.

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

void BM_StartupToShownMainWindow(benchmark::State &state)
{
    QTemporaryDir root;
    const QString inst = root.filePath(QStringLiteral("inst"));
    QDir().mkpath(inst);
    QDir().mkpath(root.filePath(QStringLiteral("run")));
    QFile::setPermissions(root.filePath(QStringLiteral("run")), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    for (const char *f : {"ZolvaMirtenAhu.cfg", "registry.ini", "deployment.ini"})
        QFile::copy(QStringLiteral(ZOLVA_DEMO_DIR "/") + QLatin1String(f), inst + QLatin1Char('/') + QLatin1String(f));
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
            state.SkipWithError("the start-up probe failed");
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
    ->Repetitions(15)
    ->ReportAggregatesOnly(true);
