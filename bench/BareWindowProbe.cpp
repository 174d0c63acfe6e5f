// The yardstick of the start-up benchmark: a bare Qt main window with a
// menu bar and a dock, started and measured as the start-up probe measures
// the program: "PAINTED_US <microseconds>" from entering main() to the end
// of the window's first paint on screen, then it ends.

#include <QApplication>
#include <QDockWidget>
#include <QElapsedTimer>
#include <QEvent>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QTimer>
#include <QWindow>

#include <cstdio>

namespace {

class FirstPaint : public QObject {
public:
    FirstPaint(QWidget *window, QElapsedTimer &clock) : QObject(window), m_window(window), m_clock(clock) {}
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_window && event->type() == QEvent::Paint && !m_painted && m_window->windowHandle()
            && m_window->windowHandle()->isExposed()) {
            m_painted = true;
            QTimer::singleShot(0, m_window, [this] {
                std::printf("PAINTED_US %lld\n", static_cast<long long>(m_clock.nsecsElapsed() / 1000));
                std::fflush(stdout);
                QCoreApplication::quit();
            });
        }
        return false;
    }

private:
    QWidget *m_window;
    QElapsedTimer &m_clock;
    bool m_painted = false;
};

} // namespace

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
    window.installEventFilter(new FirstPaint(&window, clock));
    window.show();
    // Offscreen, the window may be painted before the filter saw it exposed.
    QTimer::singleShot(0, &window, [&window] { window.update(); });
    return app.exec();
}
