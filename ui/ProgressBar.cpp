/*
 * Shows a progress bar inside a pane of the main window's status bar, beside a message. The
 * constructor finds the pane, saves its text and lays the widget out; Resize works out the place
 * again when the text changes, and StepIt moves the value on. Clear, which the destructor also
 * runs, hides the widget and gives the pane a text again. Without a main window, status bar or
 * pane no widget is made, and the drawing steps here return early.
 */
#include "ui/ProgressBar.h"

#include "ui/MainWnd.h"
#include "ui/FrameIds.h"

#include "db/TextLookup.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QMainWindow>
#include <QProgressBar>
#include <QStatusBar>

#include <algorithm>

namespace {
QStatusBar *FindStatusBar()
{
    QWidget *main = AfxGetMainWnd();
    if (!main)
        return nullptr;
    if (auto *frame = qobject_cast<QMainWindow *>(main))
        return frame->findChild<QStatusBar *>(frame_ids::WindowName(frame_ids::kStatusBar));
    return main->findChild<QStatusBar *>(frame_ids::WindowName(frame_ids::kStatusBar));
}
} // namespace

CStatusProgressBar::CStatusProgressBar(const QString &message, int sizePercent, int maximum, bool smooth, int pane)
    : m_nSize(sizePercent), m_nPane(pane), m_strMessage(message)
{
    m_statusBar = FindStatusBar();
    QLabel *label = Pane();
    if (!m_statusBar || !label)
        return;
    m_bar = new QProgressBar(m_statusBar);
    m_bar->setObjectName(QStringLiteral("id1"));
    m_bar->setTextVisible(false);
    m_bar->setRange(0, maximum);
    m_bar->setValue(0);
    m_bar->setProperty("smooth", smooth);
    // Saved before Resize writes the message into the pane, so that Clear can restore it.
    m_strPrevText = label->text();
    m_bar->setGeometry(label->geometry());
    m_bar->show();
    Resize();
}

CStatusProgressBar::~CStatusProgressBar()
{
    Clear();
    delete m_bar.data();
}

QLabel *CStatusProgressBar::Pane() const
{
    if (!m_statusBar)
        return nullptr;
    static const int ids[] = {0, 129, 59147, 59142, 59143};
    if (m_nPane < 0 || m_nPane >= 5)
        return nullptr;
    return m_statusBar->findChild<QLabel *>(frame_ids::WindowName(ids[m_nPane]));
}

// The bar takes sizePercent of the width left after the message and is inset by a tenth of the
// height. A pane at 0,0 of 200 by 20, message 40, blank 4 and 50 percent give left 72, right 136,
// top 2 and bottom 18. A message wider than the pane gives an empty width, as right is held at
// left.
QRect CStatusProgressBar::BarRect(const QRect &pane, int messageWidth, int blankWidth, int sizePercent, bool hasMessage)
{
    QRect r = pane;
    int left = r.left(), right = r.left() + r.width(), top = r.top(), bottom = r.top() + r.height();
    if (hasMessage)
        left += messageWidth + 4 * blankWidth + 16;
    right = std::max(left, right - ((100 - sizePercent) * (right - left)) / 100);
    const int d = (bottom - top) / 10;
    top += d;
    bottom -= d;
    return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
}

void CStatusProgressBar::Resize()
{
    QLabel *label = Pane();
    if (!m_bar || !label)
        return;
    if (m_bar->isVisible()) {
        // The pane's text at once: the rest of the bar shows nothing new.
        label->setText(m_strMessage);
        label->repaint();
    }
    const QFontMetrics metrics(m_statusBar->font());
    const QRect r = BarRect(label->geometry(), metrics.horizontalAdvance(m_strMessage),
                            metrics.horizontalAdvance(QLatin1Char(' ')), m_nSize, !m_strMessage.isEmpty());
    if (r != m_lastRect) {
        m_bar->setGeometry(r);
        m_bar->raise();
        m_lastRect = r;
    }
}

bool CStatusProgressBar::SetRange(int lower, int upper, int step)
{
    if (!m_bar)
        return false;
    m_bar->setRange(lower, upper);
    m_bar->setProperty("step", step);
    return true;
}

void CStatusProgressBar::SetText(const QString &message)
{
    CProgressBar::SetText(message);
    m_strMessage = message;
    Resize();
}

void CStatusProgressBar::SetStep(int step)
{
    if (!m_bar)
        return;
    m_bar->show();
    m_bar->setProperty("step", step);
}

void CStatusProgressBar::StepIt()
{
    CProgressBar::StepIt();
    if (!m_bar)
        return;
    m_bar->show();
    // The step is kept as a property of the widget and counts as 1 until SetStep or SetRange
    // stores one. The value stops at the maximum: 95 plus 10 with maximum 100 gives 100.
    const int step = m_bar->property("step").isValid() ? m_bar->property("step").toInt() : 1;
    m_bar->setValue(std::min(m_bar->maximum(), m_bar->value() + step));
    // Painted at once; no events run in the middle of the save.
    m_bar->repaint();
}

QString StatusReadyText()
{
    const QString ready = LookupText(1570004);
    return ready.isEmpty() ? QStringLiteral("Pronto") : ready;
}

void CStatusProgressBar::Clear()
{
    if (!m_bar)
        return;
    m_bar->hide();
    if (QLabel *label = Pane()) {
        // Pane 0 gets the ready text whatever it showed before; the other panes get their saved
        // text.
        label->setText(m_nPane == 0 ? StatusReadyText() : m_strPrevText);
        label->repaint(); // the bar lay inside the pane
    }
}
