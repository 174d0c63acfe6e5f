#include "platform/Messages.h"

#include <cstdio>

namespace zolva::platform {

namespace {
MessageSink *g_sink = nullptr;
QString &captionStore()
{
    static QString c = QStringLiteral("Zolva");
    return c;
}
} // namespace

void setMessageSink(MessageSink *sink) { g_sink = sink; }
MessageSink *messageSink() { return g_sink; }
void setDefaultCaption(const QString &caption) { captionStore() = caption; }
QString defaultCaption() { return captionStore(); }

int defaultAnswer(unsigned flags)
{
    switch (flags & MB_BUTTONMASK) {
    case MB_YESNO:
    case MB_YESNOCANCEL:
        return IDYES;
    default:
        return IDOK;
    }
}

namespace {

int show(const QString &text, const QString &caption, unsigned flags)
{
    if (g_sink)
        return g_sink->show(text, caption, flags);
    std::fprintf(stderr, "%s: %s\n", caption.toLocal8Bit().constData(), text.toLocal8Bit().constData());
    return defaultAnswer(flags);
}

struct HeldBox {
    QString text, caption;
    unsigned flags;
};
// A transaction is bound to its thread's connection: so are its holds.
thread_local int t_holds = 0;
thread_local std::vector<HeldBox> t_held;

void showHeld()
{
    // Taken out first: a box shown here may raise another.
    std::vector<HeldBox> boxes;
    boxes.swap(t_held);
    for (const HeldBox &b : boxes)
        show(b.text, b.caption, b.flags);
}

} // namespace

int MessageBox(const QString &text, unsigned flags, const QString &caption)
{
    const QString cap = caption.isNull() ? defaultCaption() : caption;
    if (t_holds > 0) {
        if ((flags & MB_BUTTONMASK) == MB_OK) {
            t_held.push_back({text, cap, flags});
            return IDOK;
        }
        showHeld();
    }
    return show(text, cap, flags);
}

MessageHold::MessageHold() { ++t_holds; }

void MessageHold::release()
{
    if (!m_active)
        return;
    m_active = false;
    if (--t_holds == 0)
        showHeld();
}

MessageRecorder::MessageRecorder() : m_previous(g_sink) { g_sink = this; }
MessageRecorder::~MessageRecorder() { g_sink = m_previous; }

int MessageRecorder::show(const QString &text, const QString &caption, unsigned flags)
{
    std::lock_guard lock(m_mutex);
    m_entries.push_back({text, caption, flags});
    if (!m_answers.empty()) {
        int a = m_answers.front();
        m_answers.pop_front();
        return a;
    }
    return defaultAnswer(flags);
}

void MessageRecorder::queueAnswer(int answer)
{
    std::lock_guard lock(m_mutex);
    m_answers.push_back(answer);
}

std::vector<MessageRecorder::Entry> MessageRecorder::entries() const
{
    std::lock_guard lock(m_mutex);
    return m_entries;
}

QStringList MessageRecorder::texts() const
{
    std::lock_guard lock(m_mutex);
    QStringList out;
    for (const auto &e : m_entries)
        out << e.text;
    return out;
}

void MessageRecorder::clear()
{
    std::lock_guard lock(m_mutex);
    m_entries.clear();
    m_answers.clear();
}

} // namespace zolva::platform
