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

int MessageBox(const QString &text, unsigned flags, const QString &caption)
{
    const QString cap = caption.isNull() ? defaultCaption() : caption;
    if (g_sink)
        return g_sink->show(text, cap, flags);
    std::fprintf(stderr, "%s: %s\n", cap.toLocal8Bit().constData(), text.toLocal8Bit().constData());
    return defaultAnswer(flags);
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
