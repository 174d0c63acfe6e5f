#pragma once

// The progress window of long operations on the user-interface thread: two
// text lines, two bars from 0 to 100 and a Cancel button that clears the
// caller's continue flag. While it is up the main window is disabled; the
// operation calls PumpMessages between its steps so the window stays alive.

#include <QPointer>
#include <QString>

class QDialog;
class QLabel;
class QProgressBar;
class QPushButton;

class CWaitDialog {
public:
    // A null title or text means the default, in the interface language
    // ("Working", "Click Cancel to cancel the operation" in English).
    explicit CWaitDialog(bool *continueFlag, const QString &title = QString(), const QString &text = QString());
    ~CWaitDialog();
    CWaitDialog(const CWaitDialog &) = delete;
    CWaitDialog &operator=(const CWaitDialog &) = delete;

    // The second bar takes `second` when it is 0..100 (others leave it); the
    // main bar takes `main` clamped to 0..100.
    void SetProgress(int second, int main);
    // A null text leaves its line as it is.
    void SetTexts(const QString &line1 = QString(), const QString &line2 = QString());
    // Handles every pending event; false when the program was asked to quit
    // (the request stays posted for the main loop).
    static bool PumpMessages();
    void OnCancel();
    void Close();

    bool IsOpen() const { return !m_dialog.isNull(); }
    QDialog *Dialog() const { return m_dialog.data(); }
    QLabel *TextLine1() const { return m_text1; }  // control 300
    QLabel *TextLine2() const { return m_text2; }  // control 301
    QProgressBar *MainBar() const { return m_bar1; }   // control 200
    QProgressBar *SecondBar() const { return m_bar2; } // control 201
    QPushButton *CancelButton() const { return m_cancel; }

private:
    void Close(bool deferred);

    bool *m_pContinue;
    QPointer<QDialog> m_dialog;
    QLabel *m_text1 = nullptr;
    QLabel *m_text2 = nullptr;
    QProgressBar *m_bar1 = nullptr;
    QProgressBar *m_bar2 = nullptr;
    QPushButton *m_cancel = nullptr;
};
