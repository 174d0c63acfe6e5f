#include "platform/Notifier.h"

namespace zolva::platform {

namespace {
WindowNotifier *g_notifier = nullptr;
}

void setNotifier(WindowNotifier *n) { g_notifier = n; }
WindowNotifier *notifier() { return g_notifier; }

qintptr SendMessage(Window target, unsigned msg, quintptr wParam, qintptr lParam)
{
    return g_notifier ? g_notifier->send(target, msg, wParam, lParam) : 0;
}

void PostMessage(Window target, unsigned msg, quintptr wParam, qintptr lParam)
{
    if (g_notifier)
        g_notifier->post(target, msg, wParam, lParam);
}

QEvent::Type WindowMessageEvent::typeFor(unsigned msg)
{
    const int offset = msg >= WM_USER ? int(msg - WM_USER) : int(msg);
    return QEvent::Type(QEvent::User + offset);
}

WindowMessageEvent::WindowMessageEvent(unsigned msg, quintptr wParam, qintptr lParam)
    : QEvent(typeFor(msg)), m_msg(msg), m_wParam(wParam), m_lParam(lParam)
{
}

NotifierRecorder::NotifierRecorder() : m_previous(g_notifier) { g_notifier = this; }
NotifierRecorder::~NotifierRecorder() { g_notifier = m_previous; }

qintptr NotifierRecorder::send(Window target, unsigned msg, quintptr wParam, qintptr lParam)
{
    std::lock_guard lock(m_mutex);
    m_entries.push_back({false, target, msg, wParam, lParam});
    return m_answer;
}

void NotifierRecorder::post(Window target, unsigned msg, quintptr wParam, qintptr lParam)
{
    std::lock_guard lock(m_mutex);
    m_entries.push_back({true, target, msg, wParam, lParam});
}

std::vector<NotifierRecorder::Entry> NotifierRecorder::entries() const
{
    std::lock_guard lock(m_mutex);
    return m_entries;
}

std::vector<NotifierRecorder::Entry> NotifierRecorder::find(unsigned msg) const
{
    std::lock_guard lock(m_mutex);
    std::vector<Entry> out;
    for (const auto &e : m_entries)
        if (e.msg == msg)
            out.push_back(e);
    return out;
}

void NotifierRecorder::clear()
{
    std::lock_guard lock(m_mutex);
    m_entries.clear();
}

} // namespace zolva::platform
