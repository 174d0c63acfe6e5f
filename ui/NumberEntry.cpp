#include "ui/NumberEntry.h"

#include "platform/Messages.h"

#include <QFocusEvent>
#include <QLineEdit>
#include <QWidget>

#include <cmath>
#include <utility>

namespace {
// A refusal being said: the focus its box takes ends no second one.
bool g_refusing = false;
} // namespace

CNumberEntry::CNumberEntry(QLineEdit *edit, const Range &range)
    : CNumberEntry(edit, std::function<Range()>([range] { return range; }))
{
}

CNumberEntry::CNumberEntry(QLineEdit *edit, std::function<Range()> range)
    : QObject(edit), m_edit(edit), m_range(std::move(range)), m_accepted(edit->text())
{
    setObjectName(QStringLiteral("numberEntry"));
    // setText clears the modified flag before it tells: what the program
    // writes is what a refusal brings back.
    connect(edit, &QLineEdit::textChanged, this, [this] {
        if (!m_edit->isModified())
            m_accepted = m_edit->text();
    });
    // The focus a window loses (Annulla, another program, a box) commits nothing.
    edit->installEventFilter(this);
    connect(edit, &QLineEdit::editingFinished, this, [this] {
        if (!std::exchange(m_bWindowLeft, false))
            (void)Commit();
    });
}

CNumberEntry *CNumberEntry::Of(const QLineEdit *edit)
{
    return edit ? edit->findChild<CNumberEntry *>(QStringLiteral("numberEntry"), Qt::FindDirectChildrenOnly) : nullptr;
}

QString CNumberEntry::TextToRead(const QString &text) const
{
    if (m_empty && text.trimmed().isEmpty())
        return QString::number(*m_empty, 'g', 15);
    return text;
}

bool CNumberEntry::Peek(double &value) const
{
    return zolva::sections::ReadTypedFigure(TextToRead(m_edit->text()), m_range(), value);
}

bool CNumberEntry::Read(double &value, bool quiet)
{
    // What the program wrote is the owner's own figure: read, not judged.
    if (!m_edit->isModified()) {
        const double v = zolva::sections::TypedFigure(TextToRead(m_edit->text()), m_range().whole);
        if (!std::isnan(v)) {
            value = v;
            return true;
        }
    }
    QString refusal;
    if (zolva::sections::ReadTypedFigure(TextToRead(m_edit->text()), m_range(), value, &refusal)) {
        m_accepted = m_edit->text();
        m_edit->setModified(false);
        return true;
    }
    // The last accepted text first: the owner reads its own figure again, whatever the box's focus does.
    m_edit->setText(m_accepted);
    if (m_onRefused)
        m_onRefused();
    if (!g_refusing && !quiet) {
        g_refusing = true;
        zolva::platform::MessageBox(refusal, zolva::platform::MB_ICONWARNING);
        g_refusing = false;
    }
    if (m_edit->isVisible() && m_edit->isEnabled())
        m_edit->setFocus();
    m_edit->selectAll();
    return false;
}

bool CNumberEntry::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_edit && event->type() == QEvent::FocusOut) {
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        m_bWindowLeft = reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason;
    }
    return QObject::eventFilter(watched, event);
}

bool CNumberEntry::Commit()
{
    // Only what the user typed is his to commit.
    if (!m_edit->isModified() || g_refusing)
        return true;
    const double before = zolva::sections::TypedFigure(TextToRead(m_accepted), m_range().whole);
    double now = 0.0;
    if (!Read(now))
        return false;
    if (now != before && m_onCommitted)
        m_onCommitted();
    return true;
}

bool CNumberEntry::CommitAll(const QWidget *form)
{
    for (CNumberEntry *entry : form->findChildren<CNumberEntry *>(QStringLiteral("numberEntry")))
        if (!entry->Commit())
            return false;
    return true;
}

bool CNumberEntry::ReadDialogFigure(QLineEdit *edit, const Range &range, double &value)
{
    QString refusal;
    if (zolva::sections::ReadTypedFigure(edit->text(), range, value, &refusal))
        return true;
    zolva::platform::MessageBox(refusal, zolva::platform::MB_ICONWARNING);
    edit->setFocus();
    edit->selectAll();
    return false;
}
