// Main of zolva_program_bench: the program started as a user starts it, on a
// fresh copy of the demo installation whose catalogue is the full-scale one,
// offscreen; once its main window is shown and the event loop runs, the
// benchmarks run on that window, and the program ends as closing it does.
#include "BenchInstallation.h"
#include "ProgramBench.h"

#include "app/forms/ZolvaMain.h"
#include "platform/Messages.h"
#include "ui/MainFrame.h"

#include <QCoreApplication>
#include <QDir>
#include <QTimer>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>

namespace {

CMainFrame *g_frame = nullptr;

// A box the start-up shows goes to standard error with its default answer.
class ConsoleSink : public zolva::platform::MessageSink {
public:
    int show(const QString &text, const QString &, unsigned flags) override
    {
        std::fprintf(stderr, "BOX %s\n", text.toUtf8().constData());
        return zolva::platform::defaultAnswer(flags);
    }
};

} // namespace

CMainFrame &ProgramFrame()
{
    return *g_frame;
}

int main(int argc, char **argv)
{
    bool listing = false;
    for (int i = 1; i < argc; ++i)
        listing = listing || std::strncmp(argv[i], "--benchmark_list_tests", 22) == 0;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    // Listing the benchmarks starts nothing.
    if (listing) {
        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
        return 0;
    }
    const BenchInstallation installation(BenchInstallation::Catalogue::FullScale);
    if (!installation.ok()) {
        std::fputs("zolva_program_bench: cannot copy the demo installation with the full-scale catalogue\n", stderr);
        return 1;
    }
    installation.applyToThisProcess();
    // The Nicotra-Gebhardt fans of the regression set are chosen through the
    // maker's service, which the program starts and ends.
    qputenv("PROSELECTA2_WS_NO_SPAWN", "0");
    QDir::setCurrent(installation.folder());
    ConsoleSink sink;
    bool ran = false;
    const int rc = ZolvaMain(argc, argv, [&ran](QWidget *window) {
        QTimer::singleShot(0, window, [window, &ran] {
            g_frame = dynamic_cast<CMainFrame *>(window);
            if (g_frame) {
                benchmark::RunSpecifiedBenchmarks();
                ran = true;
            }
            QCoreApplication::quit();
        });
    }, &sink);
    benchmark::Shutdown();
    if (!ran) {
        std::fprintf(stderr, "zolva_program_bench: the program did not show its main window (exit status %d)\n", rc);
        return 1;
    }
    return rc;
}
