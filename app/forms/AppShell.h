#pragma once

// The windows side of start-up: the document and the main frame, created by
// the shell command, and the window shown at the end.

#include "app/ZolvaShell.h"

#include <functional>
#include <memory>

class CMainFrame;
class CZolvaDoc;
class QWidget;

class CAppShell : public CZolvaShell {
public:
    CAppShell();
    ~CAppShell() override;

    void EnableSplash(bool enable) override;
    bool ProcessShellCommand(const CCommandLineInfo &command, const CSingleDocTemplate &docTemplate) override;
    bool HasMainWindow() const override;
    void ShowMainWindow() override;
    void UpdateMainWindow() override;
    void ShowAboutBox() override;
    bool RunAfterFirstPaint(std::function<void()> then) override;

    bool SplashEnabled() const { return m_bSplash; }
    CMainFrame *MainFrame() const { return m_pFrame.get(); }
    // Called once the main window is shown.
    void SetOnShown(std::function<void(QWidget *)> onShown) { m_onShown = std::move(onShown); }

private:
    bool m_bSplash = false;
    // The splash waits for the main window's first paint.
    bool m_bSplashAfterPaint = false;
    std::unique_ptr<CZolvaDoc> m_pDoc;
    std::unique_ptr<CMainFrame> m_pFrame;
    std::function<void(QWidget *)> m_onShown;
};
