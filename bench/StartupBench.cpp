// InitInstance to the shown main window, headless (offscreen platform), one
// fresh process per iteration on a copy of the demo installation: both
// start-up stages, databases, supplier libraries and cached tables included.
// Each repetition has its own copy; the everyday start follows one earlier
// start of that copy (untimed), the first start has none.

#include "BenchSmoke.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <optional>
#include <string>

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

// A figure the probe printed ("KEY <microseconds>" on a line of its own), in
// seconds; negative when it is missing.
double probeSeconds(const QByteArray &out, const QByteArray &key)
{
    for (const QByteArray &line : out.split('\n'))
        if (line.startsWith(key + ' '))
            return line.mid(key.size() + 1).trimmed().toDouble() / 1e6;
    return -1.0;
}

// One start on a fresh copy of the demo with the given platform: the figure
// the probe printed under `key`, or why there is none. With `warm` the copy
// has been started once before.
std::optional<double> probeOnce(const QString &platform, const QString &display, const QByteArray &key, bool warm,
                                std::string &error)
{
    QTemporaryDir root;
    const QString inst = root.filePath(QStringLiteral("inst"));
    QDir().mkpath(inst);
    QDir().mkpath(root.filePath(QStringLiteral("run")));
    QFile::setPermissions(root.filePath(QStringLiteral("run")), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    if (!copyDemo(inst)) {
        error = "cannot copy the demo installation";
        return std::nullopt;
    }
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
    if (!display.isEmpty())
        env.insert(QStringLiteral("DISPLAY"), display);
    env.insert(QStringLiteral("HOME"), root.filePath(QStringLiteral("home")));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), root.filePath(QStringLiteral("config")));
    env.insert(QStringLiteral("XDG_DATA_HOME"), root.filePath(QStringLiteral("data")));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), root.filePath(QStringLiteral("run")));
    env.insert(QStringLiteral("ZOLVA_REGISTRY"), inst + QStringLiteral("/registry.ini"));
    env.insert(QStringLiteral("ZOLVA_DEPLOYMENT"), inst + QStringLiteral("/deployment.ini"));
    env.insert(QStringLiteral("PROSELECTA2_WS_NO_SPAWN"), QStringLiteral("1"));

    const auto start = [&](QProcess &p) {
        p.setProcessEnvironment(env);
        p.setWorkingDirectory(inst);
        p.start(QStringLiteral(ZOLVA_STARTUP_PROBE), {});
        return p.waitForFinished(30000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    };
    if (warm) {
        QProcess p;
        if (!start(p)) {
            error = "the earlier start failed: " + p.readAllStandardError().toStdString();
            return std::nullopt;
        }
    }
    QProcess p;
    if (!start(p)) {
        error = "the start-up probe failed: " + p.readAllStandardError().toStdString();
        return std::nullopt;
    }
    const double seconds = probeSeconds(p.readAllStandardOutput(), key);
    if (seconds < 0) {
        error = "the probe gave no " + key.toStdString();
        return std::nullopt;
    }
    return seconds;
}

// An X server (Xvfb) on a free display, for one start.
class XServer {
public:
    XServer()
    {
        // The server picks a free display and writes its number.
        m_server.start(QStringLiteral("Xvfb"), {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                                                QStringLiteral("0"), QStringLiteral("1600x1000x24"),
                                                QStringLiteral("-nolisten"), QStringLiteral("tcp")});
        QByteArray number;
        while (m_server.waitForReadyRead(10000)) {
            number += m_server.readAllStandardOutput();
            if (number.contains('\n'))
                break;
        }
        number = number.trimmed();
        if (!number.isEmpty())
            m_display = QStringLiteral(":") + QString::fromLatin1(number);
    }
    ~XServer()
    {
        m_server.terminate();
        if (!m_server.waitForFinished(5000)) {
            m_server.kill();
            m_server.waitForFinished();
        }
    }
    QString display() const { return m_display; }

private:
    QProcess m_server;
    QString m_display;
};

// Every failure is reported from inside the timed loop: a repetition that
// stops before it would report other iterations than the rest, and the
// library aborts on that while it sums the repetitions up.
void runProbe(benchmark::State &state, bool onX, const QByteArray &key, bool warm)
{
    for (auto _ : state) {
        std::optional<XServer> server;
        QString display;
        if (onX) {
            server.emplace();
            display = server->display();
            if (display.isEmpty()) {
                state.SkipWithError("Xvfb did not start");
                break;
            }
        }
        std::string error;
        const std::optional<double> seconds =
            probeOnce(onX ? QStringLiteral("xcb") : QStringLiteral("offscreen"), display, key, warm, error);
        if (!seconds) {
            state.SkipWithError(error.c_str());
            break;
        }
        state.SetIterationTime(*seconds);
    }
}

void BM_StartupToShownMainWindow(benchmark::State &state)
{
    runProbe(state, false, "SHOWN_US", true);
}

// The real window: launch to the main window mapped on an X server (Xvfb)
// and painted once. The first start also writes the new profile and has the
// server compile its keymap for its first client.
void BM_StartupToPaintedWindowXvfb(benchmark::State &state) { runProbe(state, true, "PAINTED_US", true); }
void BM_FirstStartToPaintedWindowXvfb(benchmark::State &state) { runProbe(state, true, "PAINTED_US", false); }

} // namespace

BENCHMARK(BM_StartupToShownMainWindow)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(BenchRepetitions(15));
BENCHMARK(BM_StartupToPaintedWindowXvfb)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(BenchRepetitions(15));
BENCHMARK(BM_FirstStartToPaintedWindowXvfb)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(BenchRepetitions(15));
