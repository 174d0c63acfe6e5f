// The program as it starts, stopped once its main window is on screen: the
// start-up benchmarks run one of these per iteration. Prints the time from
// entering main() to the exposed main window as "SHOWN_US <microseconds>",
// then to the end of the window's first paint on screen as "PAINTED_US
// <microseconds>", and each message box as "BOX <text>" on standard error
// (answered at once with its default button, as a user would).

#include "platform/Messages.h"
#include "app/forms/ZolvaMain.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <cstdio>

namespace {

// Ends the program after the window's first paint on screen: the paint
// that answers its expose. A window exposed and painted before this watched
// it (offscreen, where showing exposes at once) is painted again.
class FirstPaint : public QObject {
public:
    FirstPaint(QWidget *window, QElapsedTimer &clock) : QObject(window), m_window(window), m_clock(clock) {}
    void Shown()
    {
        if (m_shownUs < 0) {
            m_shownUs = m_clock.nsecsElapsed() / 1000;
            std::printf("SHOWN_US %lld\n", static_cast<long long>(m_shownUs));
            std::fflush(stdout);
        }
    }
    void RepaintIfMissed()
    {
        if (!m_painted)
            m_window->update();
    }
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_window && event->type() == QEvent::Paint && !m_painted && m_window->windowHandle()
            && m_window->windowHandle()->isExposed()) {
            m_painted = true;
            Shown();
            // After the paint event has been handled and the frame flushed.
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
    qint64 m_shownUs = -1;
    bool m_painted = false;
};

class AnsweringSink : public zolva::platform::MessageSink {
public:
    int show(const QString &text, const QString &, unsigned flags) override
    {
        std::fprintf(stderr, "BOX %s\n", text.toUtf8().constData());
        return zolva::platform::defaultAnswer(flags);
    }
};

} // namespace

int main(int argc, char **argv)
{
    QElapsedTimer clock;
    clock.start();
    AnsweringSink messages;
    return ZolvaMain(argc, argv, [&clock](QWidget *window) {
        auto *paint = new FirstPaint(window, clock);
        window->installEventFilter(paint);
        auto *poll = new QTimer(window);
        QObject::connect(poll, &QTimer::timeout, window, [window, poll, paint] {
            if (!window->windowHandle() || !window->windowHandle()->isExposed())
                return;
            poll->stop();
            paint->Shown();
            paint->RepaintIfMissed();
        });
        poll->start(0);
    }, &messages);
}
