#include "autotest/HeadlessAutoTestHost.h"
#include "autotest/StartupAutoTest.h"
#include "autotest/forms/FrameAutoTestHost.h"
#include "ui/MainFrame.h"
#include "app/forms/ZolvaMain.h"

#include "app/ZolvaApp.h"
#include "app/forms/AppShell.h"
#include "ui/MessageBoxSink.h"
#include "platform/FileEncryption.h"
#include "platform/InstallationFonts.h"

#include <QApplication>
#include <QDBusConnection>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QImageReader>
#include <QSocketNotifier>

#include <clocale>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>

#include <sys/socket.h>
#include <unistd.h>

namespace {

constexpr int kNoDisplayExit = 2;

const char *const kPlatformHint =
    "Start it from a desktop session, or choose a Qt platform with QT_QPA_PLATFORM "
    "(for example QT_QPA_PLATFORM=offscreen).\n";

// What the program says when the windows cannot open where the environment
// points them.
void reportNoWindows()
{
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    const QByteArray display = qgetenv("DISPLAY");
    const QByteArray wayland = qgetenv("WAYLAND_DISPLAY");
    if (!platform.isEmpty())
        std::fprintf(stderr, "Zolva cannot open its windows: the Qt platform \"%s\" (QT_QPA_PLATFORM) could not be started.\n",
                     platform.constData());
    else if (!display.isEmpty())
        std::fprintf(stderr, "Zolva cannot open its windows: the display \"%s\" (DISPLAY) does not answer.\n",
                     display.constData());
    else
        std::fprintf(stderr, "Zolva cannot open its windows: the display \"%s\" (WAYLAND_DISPLAY) does not answer.\n",
                     wayland.constData());
    std::fputs(kPlatformHint, stderr);
    std::fflush(stderr);
}

QtMessageHandler g_qtHandler = nullptr;

// While the application object is being made, Qt gives up on a display it
// cannot reach by aborting the process; that is the user's setting, not a
// crash, so the program says so and ends with its own status.
void onStartupMessage(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtFatalMsg) {
        // Qt's own text advises reinstalling: what Qt warned before it, and
        // this, say what is wrong.
        reportNoWindows();
        std::_Exit(kNoDisplayExit);
    }
    if (g_qtHandler)
        g_qtHandler(type, context, message);
    else
        std::fprintf(stderr, "%s\n", qFormatLogMessage(type, context, message).toLocal8Bit().constData());
}

// Platforms on which no one can answer a box: the failure's text on
// standard error is all there is.
bool headlessPlatform()
{
    const QString name = QGuiApplication::platformName();
    return name == QLatin1String("offscreen") || name == QLatin1String("minimal");
}

// SIGTERM, SIGINT and SIGHUP end the program as closing its window does, so
// that the exit steps run (the web service it started ends with it).
int g_signalPipe[2] = {-1, -1};

void onSignal(int)
{
    const char byte = 1;
    if (::write(g_signalPipe[1], &byte, 1) < 0) {
    }
}

void quitOnSignals(QCoreApplication &app)
{
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, g_signalPipe) != 0)
        return;
    auto *notifier = new QSocketNotifier(g_signalPipe[0], QSocketNotifier::Read, &app);
    QObject::connect(notifier, &QSocketNotifier::activated, &app, [notifier, &app] {
        notifier->setEnabled(false);
        // Queued: a signal that arrives while start-up still runs ends the
        // program as soon as the event loop starts, not never.
        QMetaObject::invokeMethod(&app, &QCoreApplication::quit, Qt::QueuedConnection);
    });
    struct sigaction sa {};
    sa.sa_handler = &onSignal;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESTART;
    for (int sig : {SIGTERM, SIGINT, SIGHUP})
        ::sigaction(sig, &sa, nullptr);
}

// The first text laid out reads every font the system has and matches the
// application's font with its fallbacks: done here, on a thread of its own,
// while the main thread reads the installation. So are the other faces the
// main window draws with: the bold of its labels and the options bar's face
// in its two weights.
void PrepareFonts()
{
    QFontDatabase::families();
    QFont bold = QApplication::font();
    bold.setBold(true);
    QFont bar = zolva::platform::LayoutFont(QStringLiteral("Verdana"));
    bar.setPointSize(8);
    QFont barBold = bar;
    barBold.setBold(true);
    for (const QFont &font : {QApplication::font(), bold, bar, barBold})
        QFontMetricsF(font).horizontalAdvance(QStringLiteral("Zolva"));
}

// Two waits of the toolkit on the way to the first paint, met here on a
// thread of their own while the installation is read: on a desktop
// platform the theme asks the session bus for a global menu bar as the
// window's menu bar is made (where no bus is advertised, the bus library
// first tries to start one), and the first picture read loads the image
// plugins.
void PrepareToolkitServices(bool desktop)
{
    if (desktop)
        QDBusConnection::sessionBus();
    QImageReader::supportedImageFormats();
}

} // namespace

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
        std::fputs("Zolva needs a graphical display: none was found (DISPLAY and WAYLAND_DISPLAY are not set).\n",
                   stderr);
        std::fputs(kPlatformHint, stderr);
        return kNoDisplayExit;
    }
    // The cipher library the brand configuration is read with loads while
    // Qt starts.
    std::jthread cipher(&zolva::crypto::PrepareLibrary);
    g_qtHandler = qInstallMessageHandler(&onStartupMessage);
    QApplication app(argc, argv);
    qInstallMessageHandler(g_qtHandler);
    // Qt set the C library's locale from the environment; numbers are read
    // and written with "." everywhere.
    std::setlocale(LC_NUMERIC, "C");
    // Before any page or window is painted: the faces the layouts name
    // resolve to the fonts the installation carries.
    zolva::platform::RegisterInstallationFonts(zolva::platform::InstallationFontFolder());
    std::jthread fonts(&PrepareFonts);
    std::jthread toolkit(&PrepareToolkitServices, !headlessPlatform());
    QCoreApplication::setApplicationName(QString::fromLatin1(CZolvaApp::kAppName));
    quitOnSignals(app);

    // Offscreen, a modal box would wait for ever: the boxes go to standard
    // error with their default answers instead.
    MessageBoxSink sink;
    zolva::platform::setMessageSink(messages ? messages : headlessPlatform() ? nullptr : &sink);
    CAppShell shell;
    shell.SetOnShown(onShown);
    theApp.SetShell(&shell);
    // Qt has taken its own options out of argc/argv by now.
    theApp.SetArguments(QCoreApplication::arguments().mid(1));

    // "/F9": the unattended regression run, on the main window's document
    // and views as the tester's dialog runs it (headless before the frame
    // exists); its exit status is kept for the end of main.
    theApp.SetStartupAutoTestHook([&shell](CZolvaApp &) {
        std::unique_ptr<IAutoTestHost> host;
        if (CMainFrame *frame = shell.MainFrame(); frame && frame->GetDocument())
            host = std::make_unique<FrameAutoTestHost>(*frame);
        else
            host = std::make_unique<HeadlessAutoTestHost>();
        AppState().m_nStartupAutoTestExitStatus = zolva::autotest::StartupAutoTestExitStatus(
            zolva::autotest::RunStartupAutoTest(*host, zolva::autotest::ApplicationEnvironment()));
    });
    const bool started = theApp.InitInstance();
    int rc = started ? app.exec() : 0;
    theApp.ExitInstance();
    if (!started && !theApp.StartupError().isEmpty())
        rc = 1;
    else if (!started && AppState().m_bAutoTest)
        rc = AppState().m_nStartupAutoTestExitStatus;
    theApp.SetShell(nullptr);
    zolva::platform::setMessageSink(nullptr);
    return rc;
}
