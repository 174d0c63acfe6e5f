#pragma once

// The probes of the start-up benchmark: the time from entering main() to a
// window's exposure ("SHOWN_US <microseconds>") and to the end of its first
// paint on screen ("PAINTED_US <microseconds>"), then the program ends.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <cstdio>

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
