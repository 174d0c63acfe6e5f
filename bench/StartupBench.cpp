// InitInstance to the shown main window, headless (offscreen platform), one
// fresh process per iteration on a copy of the demo installation: both
// start-up stages, databases, supplier libraries and cached tables included.
// The painted window also on the full-scale catalogue, beside a bare Qt
// window. Targets (median): the full-scale start to the painted window
// < 150 ms and within 1.5 times the bare window.
// Each repetition has its own copy; the everyday start follows one earlier
// start of that copy (untimed), the first start has none.

#include "BenchInstallation.h"
#include "BenchSmoke.h"

#include <QProcess>

#include <benchmark/benchmark.h>

#include <optional>
#include <string>

namespace {

// A figure the probe printed ("KEY <microseconds>" on a line of its own), in
// seconds; negative when it is missing.
double probeSeconds(const QByteArray &out, const QByteArray &key)
{
    for (const QByteArray &line : out.split('\n'))
        if (line.startsWith(key + ' '))
            return line.mid(key.size() + 1).trimmed().toDouble() / 1e6;
    return -1.0;
}

// One start of `program` on a fresh copy of the demo installation (with the
// full-scale catalogue or the demo's) with the given platform: the figure
// the probe printed under `key`, or why there is none. With `warm` the copy
// has been started once before.
std::optional<double> probeOnce(const QString &program, BenchInstallation::Catalogue catalogue, const QString &platform,
                                const QString &display, const QByteArray &key, bool warm, std::string &error)
{
    const BenchInstallation inst(catalogue);
    if (!inst.ok()) {
        error = "cannot copy the demo installation";
        return std::nullopt;
    }
    QProcessEnvironment env = inst.environment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
    if (!display.isEmpty())
        env.insert(QStringLiteral("DISPLAY"), display);

    const auto start = [&](QProcess &p) {
        p.setProcessEnvironment(env);
        p.setWorkingDirectory(inst.folder());
        p.start(program, {});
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
void runProbe(benchmark::State &state, bool onX, const QByteArray &key, bool warm,
              BenchInstallation::Catalogue catalogue = BenchInstallation::Catalogue::Demo,
              const QString &program = QStringLiteral(ZOLVA_STARTUP_PROBE))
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
            probeOnce(program, catalogue, onX ? QStringLiteral("xcb") : QStringLiteral("offscreen"), display, key, warm, error);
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
// The same start on the full-scale catalogue, and its yardstick: a bare Qt
// main window with a menu bar and a dock, started the same way.
void BM_StartupToPaintedWindowFullScaleXvfb(benchmark::State &state)
{
    runProbe(state, true, "PAINTED_US", true, BenchInstallation::Catalogue::FullScale);
}
void BM_BareQtWindowToPaintedXvfb(benchmark::State &state)
{
    runProbe(state, true, "PAINTED_US", true, BenchInstallation::Catalogue::Demo, QStringLiteral(ZOLVA_BARE_WINDOW_PROBE));
}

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
BENCHMARK(BM_StartupToPaintedWindowFullScaleXvfb)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(BenchRepetitions(15));
BENCHMARK(BM_BareQtWindowToPaintedXvfb)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(BenchRepetitions(15));
