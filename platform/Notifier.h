#pragma once

// Window messages between the engine and the windows. What the engine
// *sends* (and needs answered before it goes on) is delivered synchronously
// through the installed notifier; what it *posts* becomes a
// WindowMessageEvent (type QEvent::User + n for WM_USER + n) queued to the
// window. The windows install the notifier at start-up; tests install a
// NotifierRecorder. Without a notifier nothing is delivered and sends answer 0.

#include <QEvent>
#include <QtGlobal>

#include <mutex>
#include <vector>

namespace zolva::platform {

constexpr unsigned WM_USER = 0x400;

// The windows a message can address.
enum class Window { MainFrame, Document, ActiveView };

class WindowNotifier {
public:
    virtual ~WindowNotifier() = default;
    virtual qintptr send(Window target, unsigned msg, quintptr wParam, qintptr lParam) = 0;
    virtual void post(Window target, unsigned msg, quintptr wParam, qintptr lParam) = 0;
};

void setNotifier(WindowNotifier *notifier);
WindowNotifier *notifier();

qintptr SendMessage(Window target, unsigned msg, quintptr wParam = 0, qintptr lParam = 0);
void PostMessage(Window target, unsigned msg, quintptr wParam = 0, qintptr lParam = 0);

// The event a posted message becomes: WM_USER + n arrives as QEvent::User + n.
class WindowMessageEvent : public QEvent {
public:
    WindowMessageEvent(unsigned msg, quintptr wParam, qintptr lParam);
    static QEvent::Type typeFor(unsigned msg);
    unsigned message() const { return m_msg; }
    quintptr wParam() const { return m_wParam; }
    qintptr lParam() const { return m_lParam; }

private:
    unsigned m_msg;
    quintptr m_wParam;
    qintptr m_lParam;
};

class NotifierRecorder : public WindowNotifier {
public:
    struct Entry {
        bool posted;
        Window target;
        unsigned msg;
        quintptr wParam;
        qintptr lParam;
    };
    NotifierRecorder();  // installs itself
    ~NotifierRecorder() override; // restores the previous notifier

    qintptr send(Window target, unsigned msg, quintptr wParam, qintptr lParam) override;
    void post(Window target, unsigned msg, quintptr wParam, qintptr lParam) override;

    std::vector<Entry> entries() const;
    // The messages (sent or posted) with this number, in order.
    std::vector<Entry> find(unsigned msg) const;
    void clear();
    // The answer every send returns.
    void setSendAnswer(qintptr answer) { m_answer = answer; }

private:
    mutable std::mutex m_mutex;
    std::vector<Entry> m_entries;
    qintptr m_answer = 0;
    WindowNotifier *m_previous = nullptr;
};

} // namespace zolva::platform
