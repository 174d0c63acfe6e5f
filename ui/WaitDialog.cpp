/*
 * Shows a progress dialog beside an operation that occupies the user-interface thread. The
 * constructor disables the main window and shows the dialog; PumpMessages lets clicks through, and
 * a cancel ends in OnCancel, which clears the caller's flag and closes. Both ways of closing meet
 * in Close(bool), which enables the main window again and has no effect when repeated.
 */
#include "ui/WaitDialog.h"

#include "ui/MainWnd.h"
#include "db/TextLookup.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The window's own texts in the interface language; the English ones
// before the language database is open.
QString Or(const QString &text, const char *beforeTexts)
{
    return text.isEmpty() ? QString::fromLatin1(beforeTexts) : text;
}

} // namespace

// `continueFlag` may be null; otherwise it must stay valid as long as the dialog can be cancelled.
// An empty title that is not null is shown as it is, without the default.
CWaitDialog::CWaitDialog(bool *continueFlag, const QString &title, const QString &text) : m_pContinue(continueFlag)
{
    if (QWidget *main = AfxGetMainWnd())
        main->setEnabled(false);
    auto *dlg = new QDialog(nullptr);
    m_dialog = dlg;
    dlg->setWindowTitle(title.isNull() ? Or(LookupText(1570010), "Working") : title);
    auto *layout = new QVBoxLayout(dlg);
    m_text1 = new QLabel(text.isNull() ? Or(LookupText(1570011), "Click Cancel to cancel the operation") : text, dlg);
    m_bar1 = new QProgressBar(dlg);
    m_bar2 = new QProgressBar(dlg);
    m_text2 = new QLabel(dlg);
    m_cancel = new QPushButton(Or(LookupText(26005), "Cancel"), dlg);
    for (QProgressBar *bar : {m_bar1, m_bar2}) {
        bar->setRange(0, 100);
        bar->setValue(0);
    }
    layout->addWidget(m_text1);
    layout->addWidget(m_bar1);
    layout->addWidget(m_bar2);
    layout->addWidget(m_text2);
    layout->addWidget(m_cancel, 0, Qt::AlignHCenter);
    QObject::connect(m_cancel, &QPushButton::clicked, dlg, &QDialog::reject);
    // Escape and the window's close button also reject a QDialog, so they take the same path as
    // the Cancel button.
    QObject::connect(dlg, &QDialog::rejected, dlg, [this] { OnCancel(); });
    dlg->show();
}

CWaitDialog::~CWaitDialog()
{
    Close(false);
}

void CWaitDialog::SetProgress(int second, int main)
{
    if (!m_dialog)
        return;
    // The cast turns a negative value into a huge one, so this one test covers both ends: -1
    // becomes 4294967295 and the bar stays.
    if (unsigned(second) <= 100u)
        m_bar2->setValue(second);
    m_bar1->setValue(std::clamp(main, 0, 100));
}

void CWaitDialog::SetTexts(const QString &line1, const QString &line2)
{
    if (!m_dialog)
        return;
    if (!line1.isNull())
        m_text1->setText(line1);
    if (!line2.isNull())
        m_text2->setText(line2);
}

namespace {

// Notes a quit request that arrives while the pump runs.
class QuitWatcher : public QObject {
public:
    bool seen = false;
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == QCoreApplication::instance() && event->type() == QEvent::Quit)
            seen = true;
        return false;
    }
};

QuitWatcher &quitWatcher()
{
    static QuitWatcher *w = [] {
        auto *watcher = new QuitWatcher;
        watcher->setParent(QCoreApplication::instance());
        QCoreApplication::instance()->installEventFilter(watcher);
        return watcher;
    }();
    return *w;
}

} // namespace

bool CWaitDialog::PumpMessages()
{
    QuitWatcher &watcher = quitWatcher();
    // Reset for each pump, so the result speaks of this call. A request posted again below is met
    // by the next pump too, which then also returns false.
    watcher.seen = false;
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    if (watcher.seen) {
        QCoreApplication::postEvent(QCoreApplication::instance(), new QEvent(QEvent::Quit));
        return false;
    }
    return true;
}

void CWaitDialog::OnCancel()
{
    if (m_pContinue)
        *m_pContinue = false;
    Close(true);
}

void CWaitDialog::Close()
{
    Close(false);
}

void CWaitDialog::Close(bool deferred)
{
    if (!m_dialog)
        return;
    if (QWidget *main = AfxGetMainWnd())
        main->setEnabled(true);
    QDialog *dlg = m_dialog.data();
    // Cleared before the dialog is hidden or deleted, so a nested Close returns at the guard
    // above. The child widgets die with the dialog, hence their pointers go too.
    m_dialog.clear();
    m_text1 = m_text2 = nullptr;
    m_bar1 = m_bar2 = nullptr;
    m_cancel = nullptr;
    dlg->hide();
    // Inside the dialog's own signal it may only go once the signal is done.
    if (deferred)
        dlg->deleteLater();
    else
        delete dlg;
}
