// The program as it starts, stopped once its main window is on screen: the
// start-up benchmark runs one of these per iteration. Prints the time from
// entering main() to the exposed main window as "SHOWN_US <microseconds>",
// and each message box as "BOX <text>" on standard error (answered at once
// with its default button, as a user would).

#include "platform/Messages.h"
#include "ui/ZolvaMain.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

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
        auto *poll = new QTimer(window);
        QObject::connect(poll, &QTimer::timeout, window, [&clock, window, poll] {
            if (!window->windowHandle() || !window->windowHandle()->isExposed())
                return;
            poll->stop();
            std::printf("SHOWN_US %lld\n", static_cast<long long>(clock.nsecsElapsed() / 1000));
            std::fflush(stdout);
            QCoreApplication::quit();
        });
        poll->start(0);
    }, &messages);
}
