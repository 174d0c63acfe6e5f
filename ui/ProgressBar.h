#pragma once

// The progress bar a long operation places in a pane of the main window's
// status bar: the pane shows the message, the bar covers the given share of
// the rest of the pane. Without a main window or status bar every operation
// does nothing.

#include "platform/OfferDialogs.h"

#include <QPointer>
#include <QProgressBar>
#include <QStatusBar>
#include <QRect>
#include <QString>

class QLabel;

// What the status bar's first pane says while nothing runs, in the window's language.
QString StatusReadyText();

class CStatusProgressBar : public CProgressBar {
public:
    CStatusProgressBar(const QString &message, int sizePercent, int maximum, bool smooth, int pane);
    ~CStatusProgressBar() override;
    CStatusProgressBar(const CStatusProgressBar &) = delete;
    CStatusProgressBar &operator=(const CStatusProgressBar &) = delete;

    bool SetRange(int lower, int upper, int step = 1);
    void SetText(const QString &message) override;
    void SetStep(int step);
    void StepIt() override;
    // Hides the bar and gives the pane its text back.
    void Clear();

    bool IsCreated() const { return !m_bar.isNull(); }
    QProgressBar *Bar() const { return m_bar.data(); }
    QRect LastRect() const { return m_lastRect; }
    // The bar's rectangle in a pane (status-bar coordinates) for a message
    // of `messageWidth` pixels and blanks of `blankWidth`.
    static QRect BarRect(const QRect &pane, int messageWidth, int blankWidth, int sizePercent, bool hasMessage);

private:
    void Resize();
    QLabel *Pane() const;

    int m_nSize;
    int m_nPane;
    QString m_strMessage;
    QString m_strPrevText;
    QRect m_lastRect;
    QPointer<QStatusBar> m_statusBar;
    QPointer<QProgressBar> m_bar;
};
