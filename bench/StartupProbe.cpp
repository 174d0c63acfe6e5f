// The program as it starts, stopped once its main window is on screen: the
// start-up benchmarks run one of these per iteration. Prints the time from
// entering main() to the exposed main window as "SHOWN_US <microseconds>",
// then to the end of the window's first paint after that as "PAINTED_US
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

// Ends the program after the window's first paint once it is exposed.
class FirstPaint : public QObject {
public:
    FirstPaint(QWidget *window, QElapsedTimer &clock) : QObject(window), m_window(window), m_clock(clock) {}
    // From the exposed window on; one already painted is painted again.
    void Arm()
    {
        m_armed = true;
        m_window->update();
    }
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_window && event->type() == QEvent::Paint && m_armed && !m_done) {
            m_done = true;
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
    bool m_armed = false;
    bool m_done = false;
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
        QObject::connect(poll, &QTimer::timeout, window, [&clock, window, poll, paint] {
            if (!window->windowHandle() || !window->windowHandle()->isExposed())
                return;
            poll->stop();
            std::printf("SHOWN_US %lld\n", static_cast<long long>(clock.nsecsElapsed() / 1000));
            std::fflush(stdout);
            paint->Arm();
        });
        poll->start(0);
    }, &messages);
}
