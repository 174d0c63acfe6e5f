// The yardstick of the start-up benchmark: a bare Qt main window with a
// menu bar and a dock, started and measured as the start-up probe measures
// the program (see FirstPaint.h), over the whole screen as the program
// shows its window.

#include "FirstPaint.h"

#include <QApplication>
#include <QDockWidget>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>

int main(int argc, char **argv)
{
    QElapsedTimer clock;
    clock.start();
    QApplication app(argc, argv);
    QMainWindow window;
    window.resize(1280, 800);
    for (const char *menu : {"&File", "&Edit", "&View", "&Help"})
        window.menuBar()->addMenu(QString::fromLatin1(menu))->addAction(QStringLiteral("Item"));
    auto *dock = new QDockWidget(QStringLiteral("Dock"), &window);
    dock->setWidget(new QLabel(QStringLiteral("Dock"), dock));
    window.addDockWidget(Qt::LeftDockWidgetArea, dock);
    window.setCentralWidget(new QLabel(QStringLiteral("Window"), &window));
    auto *paint = new FirstPaint(&window, clock);
    window.installEventFilter(paint);
    // Shown as the program shows its main window: over the whole screen.
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        window.setGeometry(screen->availableGeometry());
    window.showMaximized();
    // Offscreen, the window may be painted before the filter saw it exposed.
    QTimer::singleShot(0, &window, [paint] {
        paint->Shown();
        paint->RepaintIfMissed();
    });
    return app.exec();
}
