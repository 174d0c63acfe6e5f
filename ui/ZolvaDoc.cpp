/*
 * Ties the offer to the views that edit it: changes go out as numbered hints, and questions about
 * closing or saving are settled before the offer is touched. Views are plain pointers in a list
 * that may change while a hint is being delivered, so broadcasts walk a copy and check each entry
 * against the live list. An order import arrives in two steps, a path stored by the automation
 * callback and a posted message that leads to the import itself. The closing questions run from
 * QuerySaveUnit through QuerySaveChanges to SaveOffer, and a refusal at any step returns false to
 * the caller.
 */
#include "ui/ZolvaDoc.h"

#include "db/EditionStrings.h"
#include "db/TextLookup.h"
#include "platform/AppState.h"
#include "model/BaseSect.h"
#include "platform/Messages.h"
#include "platform/OfferDialogs.h"
#include "exchange/OrderSystemFiles.h"
#include "model/OrderSystemHooks.h"
#include "reports/ReportSheets.h"
#include "platform/Notifier.h"
#include "ui/ProgressBar.h"
#include "ui/QuadrelService.h"

#include <QApplication>
#include <QCursor>

#include <algorithm>
#include <utility>

using namespace zolva::platform;

CZolvaDoc::CZolvaDoc()
{
    ApplyEditionStrings(AppState().m_nBrand);
    m_pOffer = std::make_unique<COffer>();
    m_pOffer->m_pDoc = this;
    m_pAutomation = new CQuadrelService(
        [this](const QString &path) {
            // The callback only stores the path and posts a message, so the import does not run
            // inside the automation call. A second path arriving before the import starts replaces
            // the first.
            m_strImportPath = path;
            PostMessage(Window::MainFrame, UM_IMPORT_ORDER_FILE);
        },
        this);
    // Without a session bus the order system cannot find the program.
    AppState().RegisterRunningObject(m_pAutomation);
}

void CZolvaDoc::ImportOrderFile()
{
    ClearQuadrelUdfSets();
    const QString defaultPath = AppState().GetProfileString(QStringLiteral("PATH"), QStringLiteral("INSTALLATION"))
                                + QStringLiteral("/QUADREL/QUADREL.TXP");
    // The earlier flag value is put back rather than false, so an import started inside an order
    // session leaves that session marked. The busy flag, by contrast, is always cleared.
    const bool previous = AppState().m_bOrderImport;
    AppState().m_bOrderImport = true;
    m_pOffer->ImportQuadrelProject(defaultPath, m_strImportPath);
    AppState().m_bOrderImport = previous;
    AppState().m_bBusy = false;
}

CZolvaDoc::~CZolvaDoc()
{
    ClearQuadrelUdfSets();
    // The offer goes first: its sections may still reach the views.
    m_views.clear();
    // The offer is declared before the view list, so default destruction would remove it last.
    // Resetting it here destroys it while the document's other members still exist for its
    // callbacks.
    m_pOffer.reset();
}

bool CZolvaDoc::OnNewDocument()
{
    // The existing offer is kept, not replaced; only the document's own state is reset.
    m_dDimTextHeight = 20.0;
    m_pOffer->m_pDoc = this;
    m_bModified = false;
    return true;
}

CBaseSect *CZolvaDoc::AddSection(int type, int position)
{
    CBaseSect *section = m_pOffer->AddSection(type, position);
    if (!section) {
        MessageBox(QStringLiteral("Impossibile aggiungere nuova sezione"), MB_OK);
        return nullptr;
    }
    UpdateAllViews(nullptr, HINT_SECTIONS_CHANGED);
    return section;
}

bool CZolvaDoc::QuerySaveUnit(bool forbidNewOffer)
{
    // Any answer but Yes stops here. After Yes the save question may still follow, so the user can
    // see two boxes in a row.
    if (m_pOffer->Progr == -999 && MessageBox(LookupText(60310), MB_YESNO | MB_ICONQUESTION) != IDYES)
        return false;
    return QuerySaveChanges(forbidNewOffer);
}

bool CZolvaDoc::QuerySaveChanges(bool forbidNewOffer)
{
    // One of these conditions is enough to close without asking: a modified unit with 3 sections
    // but a negative IDMacchina gets no question.
    if (m_pOffer->GetSectionCount() <= 0 || m_pOffer->IDMacchina < 0 || !m_bModified)
        return true;
    switch (MessageBox(LookupText(130680), MB_YESNOCANCEL | MB_ICONQUESTION)) {
    case IDCANCEL: return false;
    case IDNO: return true;
    default:
        // A cancelled sheet or a failed save keeps the unit open.
        if (!SaveOffer(forbidNewOffer))
            return false;
        // SaveOffer does not touch the modified flag, so other callers of it must clear the flag
        // themselves.
        SetModifiedFlag(false);
        return true;
    }
}

bool CZolvaDoc::SaveOffer(bool forbidNewOffer)
{
    const OfferSaveChoice choice = ChooseOfferSave(m_pOffer->IDOffer != -1, forbidNewOffer);
    if (choice == OfferSaveChoice::Cancelled)
        return false;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    UpdateAllViews(nullptr, HINT_APPLY_GRIDS);
    m_pOffer->ApplySaveChoice(choice);
    bool saved = false;
    {
        // The inner block destroys the progress bar before the cursor is restored. With 4 sections
        // the range is 0 to 5.
        CStatusProgressBar progress(QString(), 40, 100, false, 0);
        progress.SetRange(0, m_pOffer->GetSectionCount() + 1);
        progress.SetStep(1);
        saved = m_pOffer->SaveOffer(&progress);
    }
    QApplication::restoreOverrideCursor();
    return saved;
}

void CZolvaDoc::AddView(IDocView *view)
{
    if (view && std::find(m_views.begin(), m_views.end(), view) == m_views.end())
        m_views.push_back(view);
}

void CZolvaDoc::RemoveView(IDocView *view)
{
    m_views.erase(std::remove(m_views.begin(), m_views.end(), view), m_views.end());
}

void CZolvaDoc::UpdateViewsAddedSince(std::size_t count, int hint, CHintObj *object)
{
    // The count is clamped, so a count of 5 with 3 views gives an empty copy instead of an
    // iterator past the end. With a count of 2, only the third view is called.
    const std::vector<IDocView *> views(m_views.begin() + std::ptrdiff_t(std::min(count, m_views.size())), m_views.end());
    for (IDocView *view : views)
        if (std::find(m_views.begin(), m_views.end(), view) != m_views.end())
            view->OnUpdate(nullptr, hint, object);
}

void CZolvaDoc::SendHeldHints()
{
    const std::vector<int> held = std::exchange(m_heldHints, {});
    // Holding must be off during the loop, or UpdateAllViews would queue the same hints again. The
    // old state returns afterwards, so a dialog still open goes on holding.
    const bool holding = std::exchange(m_bHoldHints, false);
    for (int hint : held)
        UpdateAllViews(nullptr, hint);
    m_bHoldHints = holding;
}

void CZolvaDoc::UpdateAllViews(IDocView *sender, int hint, CHintObj *object)
{
    // A hint object may live on the caller's stack, as in NotifyFanViews, so such a hint cannot
    // wait in the queue.
    if (m_bHoldHints && !object && !sender) {
        if (std::find(m_heldHints.begin(), m_heldHints.end(), hint) == m_heldHints.end())
            m_heldHints.push_back(hint);
        return;
    }
    // A form not made yet holds nothing to apply, shows nothing to relabel
    // and reads its section (and the unit just opened) when it is made; any
    // other hint may change what a form writes into its section, so every
    // form is made first.
    const bool nothingForUnmadeForms = hint == HINT_APPLY_GRIDS || hint == HINT_UNIT_LOADED
                                    || hint == HINT_UNIT_LOADED_2 || hint == HINT_UNIT_OPENED
                                    || hint == HINT_LANGUAGE_CHANGED
                                    || hint == HINT_PRICE_CALC || (hint == HINT_VIEWS_RELOAD && m_pOffer->m_bLoading);
    // Runs before the list is copied, so that the forms it makes receive this hint too.
    if (m_makePendingViews && !nothingForUnmadeForms)
        m_makePendingViews();
    // A view may add or remove views while it handles the hint.
    const std::vector<IDocView *> views = m_views;
    for (IDocView *view : views)
        if (view != sender && std::find(m_views.begin(), m_views.end(), view) != m_views.end())
            view->OnUpdate(sender, hint, object);
}

void CZolvaDoc::NotifyFanViews(std::uint8_t airLine, int, std::uint8_t third)
{
    if (!AppState().m_bViewsReady)
        return;
    if (airLine && m_pOffer->PosRipresa == -1)
        return;
    CVentHint hint(airLine != 0, false, third != 0);
    UpdateAllViews(nullptr, HINT_FAN_AIR_CHANGED, &hint);
}

void CZolvaDoc::NotifyFanViewsAt(std::int16_t sectionIndex)
{
    if (!AppState().m_bViewsReady)
        return;
    CVentHint hint(m_pOffer->GetAirLineValue(7, sectionIndex) != 0.0, false, true);
    UpdateAllViews(nullptr, HINT_FAN_AIR_CHANGED, &hint);
}

QString CZolvaDoc::CompanyName() const
{
    const EditionStrings *edition = EditionStringsFor(AppState().m_nBrand);
    return edition ? edition->companyLine : QString();
}

bool CZolvaDoc::UnitPricedOrGlossary() const
{
    // Glossary entries count only while there are no sections; with one section the unit must be
    // priced.
    return m_pOffer->IsPriced() || (m_pOffer->GetSectionCount() == 0 && !m_pOffer->m_arrGlossary.empty());
}

bool CZolvaDoc::CanCalcPrice() const
{
    return m_pOffer && m_pOffer->IsUnitCalculated() && !m_pOffer->m_bProductionMode;
}

bool CZolvaDoc::CanPrintPreview() const
{
    // Stricter than the accelerator rule: price calculation mode and a run-around unit block the
    // preview but not the accelerator.
    return UnitPricedOrGlossary() && !m_pOffer->m_bProductionMode && !m_pOffer->m_bPriceCalc
           && !m_pOffer->m_bRunAround;
}

bool CZolvaDoc::CanPrintAccelerator() const
{
    return UnitPricedOrGlossary() && !m_pOffer->m_bProductionMode;
}

void CZolvaDoc::BuildUnitReport(CPrnGridView *printView, int mode)
{
    UpdateAllViews(nullptr, HINT_REPORT_PREPARE);
    zolva::reports::BuildUnitReport(*m_pOffer, printView, mode);
}

void CZolvaDoc::PrintPriceDetail(int mode) { zolva::reports::PrintPriceDetail(*m_pOffer, mode); }
