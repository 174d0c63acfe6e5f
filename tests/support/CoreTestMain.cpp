// Main of the engine's test runner: a GUI application object on the
// offscreen platform (painting, fonts and PDF work headless), the C numeric
// locale, and GoogleTest.
#include "platform/InstallationFonts.h"
#include "sections/KindRegistration.h"

#include <QGuiApplication>
#include <QLocale>

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>

int main(int argc, char **argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QGuiApplication app(argc, argv);
    // Pages are measured with the fonts the installation carries.
    zolva::platform::RegisterInstallationFonts(QStringLiteral(ZOLVA_DEMO_DIR "/fonts"));
    std::setlocale(LC_NUMERIC, "C");
    QLocale::setDefault(QLocale::c());
    zolva::sections::RegisterSectionKinds();
    return RUN_ALL_TESTS();
}
