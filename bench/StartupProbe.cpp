// The program as it starts, stopped once its main window is on screen: the
// start-up benchmarks run one of these per iteration. Prints the time from
// entering main() to the exposed main window as "SHOWN_US <microseconds>",
// then to the end of the window's first paint on screen as "PAINTED_US
// <microseconds>", and each message box as "BOX <text>" on standard error
// (answered at once with its default button, as a user would).

#include "platform/Messages.h"
#include "app/forms/ZolvaMain.h"
#include "FirstPaint.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>

#include <cstdio>

namespace {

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
