// Main of the engine benchmarks: a headless GUI application object and the C
// numeric locale, then Google Benchmark.
#include "platform/InstallationFonts.h"
#include "sections/KindRegistration.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include <clocale>
#include <cstdlib>

int main(int argc, char **argv)
{
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QGuiApplication app(argc, argv);
    // Pages are measured with the fonts the installation carries.
    zolva::platform::RegisterInstallationFonts(QStringLiteral(ZOLVA_DEMO_DIR "/fonts"));
    std::setlocale(LC_NUMERIC, "C");
    zolva::sections::RegisterSectionKinds();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
