// The main frame's command routing: which commands are on, the menu and
// toolbar commands and the frame's window messages, each handed to the part
// of the frame (or the registered subsystem) that does the work.

#include "ui/MainFrame.h"

#include "model/Offer.h"
#include "model/WindowMessages.h"
#include "platform/AppState.h"
#include "platform/Messages.h"
#include "platform/UserLevels.h"
#include "ui/DAOCombo.h"
#include "ui/FrameDialogs.h"
#include "ui/FrameIds.h"
#include "ui/SectionForms.h"
#include "ui/WorkspaceBars.h"
#include "ui/ZolvaDoc.h"
#include "ui/ZolvaView.h"

#include <QCoreApplication>
#include <QTimer>

using namespace frame_ids;
using namespace zolva::platform;

void CMainFrame::UpdateCommandUI()
{
    COffer *offer = m_pDoc ? m_pDoc->GetOffer() : nullptr;
    auto enable = [this](int command, bool on) {
        if (QAction *action = Action(command))
            action->setEnabled(on);
    };
    enable(ID_PRICE_CALC, m_pDoc && m_pDoc->CanCalcPrice());
    enable(ID_UNIT_PRINT_PREVIEW, m_pDoc && m_pDoc->CanPrintPreview());
    enable(ID_VIEW_CAD, offer && (offer->IsUnitCalculated() || offer->GetSectionCount() == 0)
                            && (offer->IsPriced() || offer->m_bProductionMode));
    enable(ID_VIEW_DISTBASE, offer && offer->IsPriced() && section_forms::Pane(1002));
    // Commands of other subsystems: enabled by their own rules once they
    // are registered.
    for (int command : {32908, 32838, 32839, 32890, 32903, 32905, 32912})
        enable(command, section_forms::CommandEnabled(command, *this));
    // The CAD bar's buttons act on the production drawing while it shows; a
    // button that nothing handles stays off.
    for (int command : {32855, 32856, 32857, 32859, 32860, 32863, 1238})
        enable(command, section_forms::CommandEnabled(command, *this));
    UpdateOfferCommandUI();
    UpdateOutputCommandUI();
    FollowUnitDimensions();
}

int CMainFrame::SectionTypeOfCommand(int command)
{
    switch (command) {
    case 31032: return 1;
    case 31027: return 2;
    case 31025: return 3;
    case 31031: return 4;
    case 31024: return 5;
    case 31033: return 29;
    case 31010: return 10;
    case 31011: return 12;
    case 31012: return 11;
    case 31013: return 13;
    case 31009: return 9;
    case 31014: return 14;
    case 31006: return 18;
    case 31005: return 19;
    case 31007: return 17;
    case 31018: return 6;
    case 31019: return 7;
    case 31039: return 8;
    case 31004: return 22;
    case 31003: return 23;
    case 31021: return 16;
    case 31020: return 20;
    case 31015: return 21;
    case 31034: return 25;
    case 31035: return 26;
    case 32872: return 35;
    default: return 0;
    }
}

void CMainFrame::OnSectionListCommand(int command)
{
    const int type = SectionTypeOfCommand(command);
    if (type == 0 || command == ID_ROTARY_FILTERS || !m_pDoc)
        return;
    if ((command == 31005 || command == 31009) && m_pDoc->GetOffer()->IsExecutionType3(false))
        return;
    send(Window::MainFrame, UM_ADD_SECTION, quintptr(0xFFFF0000u | unsigned(type)), 65000);
}

void CMainFrame::OnCommand(int command)
{
    RequestCommandUI();
    // A modal dialog lets the idle update run before the command has ended
    // (a save, a price): the rules run once more after it.
    struct Refresh {
        CMainFrame *frame;
        ~Refresh() { frame->RequestCommandUI(); }
    } refresh{this};
    switch (command) {
    case ID_APP_ABOUT: AppState().ShowAboutBox(); return;
    case ID_APP_EXIT: close(); return;
    case ID_CALC_PARAMETERS: OnCalcParameters(false); return;
    case ID_VIEW_CAD: OnViewCad(); return;
    case ID_VIEW_DISTBASE: OnViewDistBase(); return;
    case ID_CALC_PARAMETERS_PELVA: OnCalcParameters(true); return;
    case ID_SECTION_DELETE: m_pSchematic->OnDeleteSectionAsked(); return;
    case 32891: OnAlignFanPlenums(); return;
    case 32772: m_pSchematic->OnToggleFitToWindow(); return;
    case 32846: m_pSchematic->OnMoveSectionOnTop(); return;
    case 32847: m_pSchematic->OnMoveSectionBottom(); return;
    default: break;
    }
    if (OnOutputCommand(command))
        return;
    // A registered command stands in for the frame's own.
    if (section_forms::RunCommand(command, *this))
        return;
    OnOfferCommand(command);
}

namespace {
void SendToDescendants(QWidget *root, unsigned msg, qintptr hint)
{
    for (QWidget *child : root->findChildren<QWidget *>())
        SendViewMessage(child, msg, 0, hint);
}
} // namespace

void CMainFrame::OnViewCad()
{
    // The production drawing reads the unit's transport length.
    BuildTransportList(-1, true, nullptr, false);
    QWidget *schematic = m_pSchematic;
    QWidget *drawing = m_pProductionDwg;
    QWidget *hide = m_bCadMode ? drawing : schematic;
    QWidget *show = m_bCadMode ? schematic : drawing;
    if (!m_bCadMode && drawing)
        if (auto *pane = dynamic_cast<IProductionDrawingPane *>(drawing); pane && !pane->StartCadEngine())
            return; // the pane has said why
    if (!show || !hide) {
        MessageBox(QStringLiteral("Errore inizializzazione motore CAD di Zolva - OnChangeVista"), MB_OK | MB_ICONERROR);
        return;
    }
    // The shown view takes the first-pane id; the client area keeps the
    // hidden one alive (setCentralWidget would delete it).
    const QString hiddenName = hide->objectName();
    hide->setObjectName(show->objectName());
    show->setObjectName(hiddenName);
    QWidget *taken = takeCentralWidget();
    if (taken) {
        taken->setParent(this);
        taken->hide();
    }
    setCentralWidget(show);
    show->show();
    hide->hide();
    SendToDescendants(hide, UM_VIEW_DEACTIVATED, 1000);
    SendViewMessage(show, UM_VIEW_ACTIVATED, 0, 1000);
    show->update();
    ShowPaletteBarView(m_bCadMode ? 1000 : 1001, 0);
    if (CDAOCombo *nation = m_pOptionsBar->NationCombo()) {
        nation->setEnabled(m_bCadMode);
        nation->hide();
    }
    m_bCadMode = !m_bCadMode;
}

bool CMainFrame::LeaveCadMode()
{
    if (!m_bCadMode)
        return false;
    OnViewCad();
    return !m_bCadMode;
}

void CMainFrame::ResumeCadMode(bool wasOn)
{
    const COffer *offer = m_pDoc ? m_pDoc->GetOffer() : nullptr;
    if (!wasOn || m_bCadMode || !offer)
        return;
    // The command's own rule: a unit that cannot be drawn stays on the schematic.
    if ((offer->IsUnitCalculated() || offer->GetSectionCount() == 0) && (offer->IsPriced() || offer->m_bProductionMode))
        OnViewCad();
}

bool CMainFrame::OnCalcParameters(bool pelva)
{
    // The handlers check the levels themselves: the menu's pruning alone
    // would leave an accelerator or a toolbar reaching them.
    const UserLevels levels = ReadUserLevels();
    if (pelva ? levels.kyioPelva < 5 : levels.key001 < 10)
        return false;
    RunCalcParameters(m_pDoc, pelva);
    return true;
}


qintptr CMainFrame::send(Window target, unsigned msg, quintptr wParam, qintptr lParam)
{
    switch (target) {
    case Window::MainFrame:
    case Window::Document: return OnMessage(msg, wParam, lParam);
    case Window::ActiveView: {
        WindowMessageEvent event(msg, wParam, lParam);
        if (m_pActiveView)
            QCoreApplication::sendEvent(m_pActiveView, &event);
        return event.isAccepted() ? 1 : 0;
    }
    }
    return 0;
}

void CMainFrame::post(Window target, unsigned msg, quintptr wParam, qintptr lParam)
{
    QObject *receiver = this;
    if (target == Window::ActiveView && m_pActiveView)
        receiver = m_pActiveView;
    QCoreApplication::postEvent(receiver, new WindowMessageEvent(msg, wParam, lParam));
}

void CMainFrame::RequestCommandUI()
{
    if (m_bCommandUIPending)
        return;
    m_bCommandUIPending = true;
    QTimer::singleShot(0, this, [this] {
        m_bCommandUIPending = false;
        UpdateCommandUI();
    });
}

qintptr CMainFrame::OnMessage(unsigned msg, quintptr wParam, qintptr lParam)
{
    // The toolbar follows what a message changed, as it follows a command.
    RequestCommandUI();
    if (qintptr result = 1; OnOfferMessage(msg, wParam, lParam, result))
        return result;
    switch (int(msg)) {
    case UM_ADD_SECTION: return OnAddSection(wParam, lParam);
    case UM_SHOW_SECTION_VIEW: return OnShowSectionView(int(wParam), int(wParam));
    case UM_CLOSE_SECTION_VIEWS:
        // An offer that clears its sections names itself; another offer's
        // (a regression run's, say) are not this frame's views.
        if (lParam != 0 && (!m_pDoc || lParam != reinterpret_cast<qintptr>(m_pDoc->GetOffer())))
            return 1;
        return CloseSectionViews();
    case UM_DELETE_SECTION: return OnDeleteSection(int(wParam));
    case UM_MOVE_SECTION: return MoveSection(int(wParam), int(lParam));
    case UM_GRID_VALUE_CHANGED: return 1;
    case UM_REDRAW_SCHEMATIC:
        if (m_pDoc) {
            m_pSchematic->viewport()->update();
            // A section calculated again may change the modules.
            RequestRelayout();
            // The options bar describes what the strip draws (once idle).
            if (!m_bOptionsBarPending) {
                m_bOptionsBarPending = true;
                QTimer::singleShot(0, this, [this] {
                    m_bOptionsBarPending = false;
                    UpdateStatusBar(false);
                });
            }
        }
        return 1;
    case UM_RESET_SCHEMATIC: m_pSchematic->OnResetSchematic(); return 1;
    case UM_PREPARE_PRINT: m_pSchematic->SaveDrawingBitmap(); return 1;
    case UM_REFRESH_VIEWS: RefreshViews(int(wParam), int(lParam)); return 1;
    case UM_REFRESH_OPTIONS_BAR: OnRefreshOptionsBar(int(lParam)); return 1;
    case UM_PRICE_LIST_CHANGED:
        if (m_pDoc) {
            COffer &offer = *m_pDoc->GetOffer();
            offer.m_nPriceListValue = offer.ESECUZIONE == 3 ? 2300 : 2400;
        }
        return 1;
    case UM_SHOW_MESSAGE_VIEW:
        ShowPaletteBarView(1000, 1);
        SendViewMessage(m_pSectionPane->Placeholder(), UM_PLACEHOLDER_TEXT, wParam, 0);
        return 1;
    case UM_UPDATE_STATUS: UpdateStatusBar(true); return 1;
    case UM_IMPORT_ORDER_FILE:
        if (m_pDoc)
            m_pDoc->ImportOrderFile();
        return 1;
    case UM_REFRESH_WORKSPACE:
        m_pTabPropPane->Refresh(wParam == 1, lParam == 1 ? 1 : lParam == 2 ? 2 : 0);
        return 1;
    case UM_RUN_AUTOTEST: section_forms::RunCommand(UM_RUN_AUTOTEST, *this); return 1;
    case UM_EXPORT_OFFER:
        if (lParam == 1)
            section_forms::RunCommand(UM_EXPORT_OFFER, *this);
        return 1;
    default: return 1;
    }
}
