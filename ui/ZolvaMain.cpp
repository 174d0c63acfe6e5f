#include "ui/ZolvaMain.h"

#include "app/ZolvaApp.h"
#include "ui/AppShell.h"
#include "ui/MessageBoxSink.h"

#include <QApplication>

#include <clocale>
#include <cstdio>
#include <cstring>

bool DisplayAvailable(int argc, char **argv)
{
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") || !qEnvironmentVariableIsEmpty("DISPLAY")
        || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        return true;
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "-platform") == 0 || std::strncmp(argv[i], "-platform=", 10) == 0)
            return true;
    return false;
}

int ZolvaMain(int &argc, char **argv, const std::function<void(QWidget *)> &onShown,
              zolva::platform::MessageSink *messages)
{
    if (!DisplayAvailable(argc, argv)) {
        std::fputs("Zolva needs a graphical display: none was found (DISPLAY and WAYLAND_DISPLAY are not set).\n"
                   "Start it from a desktop session, or choose a Qt platform with QT_QPA_PLATFORM "
                   "(for example QT_QPA_PLATFORM=offscreen).\n",
                   stderr);
        return 2;
    }
    QApplication app(argc, argv);
    // Qt set the C library's locale from the environment; numbers are read
    // and written with "." everywhere.
    std::setlocale(LC_NUMERIC, "C");
    QCoreApplication::setApplicationName(QString::fromLatin1(CZolvaApp::kAppName));

    MessageBoxSink sink;
    zolva::platform::setMessageSink(messages ? messages : &sink);
    CAppShell shell;
    shell.SetOnShown(onShown);
    theApp.SetShell(&shell);
    // Qt has taken its own options out of argc/argv by now.
    theApp.SetArguments(QCoreApplication::arguments().mid(1));

    const bool started = theApp.InitInstance();
    int rc = started ? app.exec() : 0;
    theApp.ExitInstance();
    if (!started && !theApp.StartupError().isEmpty())
        rc = 1;
    theApp.SetShell(nullptr);
    zolva::platform::setMessageSink(nullptr);
    return rc;
}
