#include "app/forms/AppShell.h"
#include "autotest/forms/DlgAutoTestCommon.h"

#include "app/CommandLineInfo.h"
#include "app/ZolvaApp.h"
#include "app/forms/AboutDlg.h"
#include "ui/MainWnd.h"
#include "dialogs/DialogForms.h"
#include "drawings/forms/ProduzioneDwgView.h"
#include "reports/forms/ReportForms.h"
#include "exchange/forms/ExchangeCommands.h"
#include "sections/coils/forms/BatteriaBaseView.h"
#include "sections/fans/forms/VentilView.h"
#include "sections/filters/forms/FiltriView.h"
#include "sections/forms/OtherSectionForms.h"
#include "sections/recovery/forms/RecoveryForms.h"
#include "ui/Buttons.h"
#include "ui/MainFrame.h"
#include "ui/SectionForms.h"
#include "ui/ZolvaDoc.h"

#include <QCoreApplication>

CAppShell::CAppShell() = default;

void CAppShell::EnableSplash(bool enable)
{
    m_bSplash = enable;
    CSplashWnd::EnableSplash(enable);
}

CAppShell::~CAppShell()
{
    AfxSetMainWnd(nullptr);
}

bool CAppShell::ProcessShellCommand(const CCommandLineInfo &command, const CSingleDocTemplate &)
{
    switch (command.m_nShellCommand) {
    case CCommandLineInfo::AppUnregister:
    case CCommandLineInfo::AppRegister:
        return false;
    default:
        break;
    }
    section_forms::RegisterMainWindowForms();
    section_forms::RegisterFilterForms();
    dialog_forms::RegisterDialogForms();
    dialog_forms::InstallDialogs();
    RegisterOtherSectionForms();
    RegisterCoilForms();
    section_forms::RegisterRecoveryForms();
    RegisterDrawingPanes();
    section_forms::RegisterFanForms();
    RegisterReportForms();
    exchange_forms::RegisterExchangeCommands();
    RegisterAutoTestCommands();
    m_pDoc = std::make_unique<CZolvaDoc>();
    m_pDoc->OnNewDocument();
    // A start by automation creates the document only; clients drive it.
    if (command.m_bRunEmbedded || command.m_bRunAutomated)
        return true;
    // The regression run drives the frame before it is ever painted.
    m_pFrame = std::make_unique<CMainFrame>(m_pDoc.get(), AppState().m_bAutoTest ? CMainFrame::HiddenPanes::Now
                                                                                   : CMainFrame::HiddenPanes::AfterFirstPaint);
    AfxSetMainWnd(m_pFrame.get());
    return true;
}

bool CAppShell::HasMainWindow() const
{
    return m_pFrame != nullptr;
}

void CAppShell::ShowMainWindow()
{
    if (!m_pFrame)
        return;
    // Without steps after the first paint, the splash first: a splash window
    // shown before the event loop runs processes the pending events, and
    // with the main window already up that painted the whole frame once
    // more. The frame's native window is made first so that the splash
    // stands over it.
    if (!m_bSplashAfterPaint) {
        m_pFrame->winId();
        CSplashWnd::ShowSplashScreen(m_pFrame.get());
    }
    m_pFrame->ActivateFrame();
    if (m_onShown)
        m_onShown(m_pFrame.get());
}

bool CAppShell::RunAfterFirstPaint(std::function<void()> then)
{
    // The splash goes up over the painted main window, before the other
    // steps and before any input (the first press hides it). Shown before,
    // it was a second window the first paint waited for: its making, its
    // cursor and its own paint, each a round of requests to the display.
    m_bSplashAfterPaint = m_pFrame && m_pFrame->AfterFirstPaint([this, then = std::move(then)] {
        CSplashWnd::ShowSplashScreen(m_pFrame.get());
        then();
    });
    return m_bSplashAfterPaint;
}

void CAppShell::UpdateMainWindow()
{
    // Painted when the window system exposes it: a paint forced now, before
    // it is on screen, would be thrown away.
    if (m_pFrame)
        m_pFrame->update();
}

void CAppShell::ShowAboutBox()
{
    CAboutDlg box(AboutBoxContentOf(theApp, QCoreApplication::applicationFilePath()), m_pFrame.get());
    box.exec();
}
