// Main of the windows' test runner: a widgets application on the offscreen
// platform, the C numeric locale, and GoogleTest.
#include "platform/InstallationFonts.h"
#include "sections/KindRegistration.h"

#include <QApplication>
#include <QLocale>

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>

int main(int argc, char **argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    // Pages are measured with the fonts the installation carries.
    zolva::platform::RegisterInstallationFonts(QStringLiteral(ZOLVA_DEMO_DIR "/fonts"));
    std::setlocale(LC_NUMERIC, "C");
    QLocale::setDefault(QLocale::c());
    zolva::sections::RegisterSectionKinds();
    return RUN_ALL_TESTS();
}
