#pragma once

// The engine's way of telling or asking the user. Core code calls
// MessageBox(); the program installs a sink that shows a real box, tests
// install a MessageRecorder that records the text and answers from a script,
// and without any sink the text goes to standard error with the default answer.

#include <QString>
#include <QStringList>

#include <deque>
#include <mutex>
#include <vector>

namespace zolva::platform {

// Button sets and icons, with the values the Windows program used.
enum MessageFlags : unsigned {
    MB_OK = 0x0,
    MB_OKCANCEL = 0x1,
    MB_YESNOCANCEL = 0x3,
    MB_YESNO = 0x4,
    MB_ICONERROR = 0x10,
    MB_ICONQUESTION = 0x20,
    MB_ICONWARNING = 0x30,
    MB_ICONINFORMATION = 0x40,
    MB_BUTTONMASK = 0xF,
    MB_ICONMASK = 0xF0,
};

enum MessageAnswer : int { IDOK = 1, IDCANCEL = 2, IDYES = 6, IDNO = 7 };

class MessageSink {
public:
    virtual ~MessageSink() = default;
    virtual int show(const QString &text, const QString &caption, unsigned flags) = 0;
};

// Installs the sink (nullptr: standard error). Not owned.
void setMessageSink(MessageSink *sink);
MessageSink *messageSink();

// The caption used when a call gives none (the program's title).
void setDefaultCaption(const QString &caption);
QString defaultCaption();

// Shows the text and returns the button chosen (IDOK for a held box).
int MessageBox(const QString &text, unsigned flags = MB_OK, const QString &caption = QString());

// While a hold lives on a thread, the boxes that thread raises with the OK
// button alone are kept and shown, in order, when its last hold ends: a box
// waiting for the user must not keep a database write transaction open (and
// the database locked for the other users). A question needs its answer at
// once: the boxes held before it are shown first, then it. Database
// transactions hold from their start to their commit or rollback.
class MessageHold {
public:
    MessageHold();
    ~MessageHold() { release(); }
    MessageHold(const MessageHold &) = delete;
    MessageHold &operator=(const MessageHold &) = delete;
    // Ends this hold now (a no-op the second time).
    void release();

private:
    bool m_active = true;
};

// The default answer of a button set: OK for MB_OK / MB_OKCANCEL, YES for the others.
int defaultAnswer(unsigned flags);

// Records every box; answers with the queued answers, then the default one.
class MessageRecorder : public MessageSink {
public:
    struct Entry {
        QString text;
        QString caption;
        unsigned flags;
    };
    MessageRecorder();  // installs itself
    ~MessageRecorder() override; // restores the previous sink

    int show(const QString &text, const QString &caption, unsigned flags) override;
    void queueAnswer(int answer);

    std::vector<Entry> entries() const;
    QStringList texts() const;
    void clear();

private:
    mutable std::mutex m_mutex;
    std::vector<Entry> m_entries;
    std::deque<int> m_answers;
    MessageSink *m_previous = nullptr;
};

} // namespace zolva::platform
