/*
 * Runs the wizard's tabs over one shared document and makes its changes final or takes them back.
 * The constructor takes a snapshot of the unit and starts holding hints before a page exists, then
 * shows page 1; other pages are built when their tab is first selected. Each change of tab asks
 * the page being left for its consent, and OnOK asks the current one. OnOK then releases the
 * hints, whereas reject drops them and restores the snapshot. KeepUnitAsItIs moves the point to
 * which reject returns.
 */
#include "dialogs/SelAHUDlgSheet.h"

#include "platform/AppState.h"
#include "db/TextLookup.h"
#include "dialogs/SelAHUDlgPage1.h"
#include "dialogs/SelAHUDlgPage2.h"
#include "dialogs/SelAHUDlgPage4.h"
#include "dialogs/PropertySheet.h"
#include "dialogs/UnitSnapshot.h"
#include "model/Offer.h"
#include "model/WindowMessages.h"
#include "platform/Messages.h"
#include "platform/Notifier.h"
#include "pricing/UnitStructurePrices.h"
#include "ui/ZolvaDoc.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// A static inside a function is built on the first call, so a page can be registered at any time
// during start-up. Until then the factory is empty and tests false.
CSelAHUDlgSheet::PageFactory &optionsPageFactory()
{
    static CSelAHUDlgSheet::PageFactory factory;
    return factory;
}

} // namespace

void CSelAHUDlgSheet::SetOptionsForAllUnitsPage(PageFactory factory)
{
    optionsPageFactory() = std::move(factory);
}

CSelAHUDlgSheet::CSelAHUDlgSheet(CZolvaDoc &document, QWidget *parent) : QDialog(parent), m_doc(document)
{
    setObjectName(QStringLiteral("SelAHUDlgSheet"));
    // This comes before the pages, since they write straight to the unit and the snapshot must
    // show it untouched.
    KeepUnitAsItIs();
    setWindowTitle(LookupText(26190));
    auto *top = new QVBoxLayout(this);
    m_pTabs = new QTabWidget(this);
    top->addWidget(m_pTabs);
    m_pPage1 = new CSelAHUDlgPage1(document);
    m_pPage2 = new CSelAHUDlgPage2(document);
    m_pPage4 = new CSelAHUDlgPage4(document);
    m_pTabs->addTab(m_pPage1, CPropertySheet::TabImage(10), LookupText(26200));
    m_pTabs->addTab(m_pPage2, CPropertySheet::TabImage(9), LookupText(26210));
    // PageAt uses the tab index on this vector, so pages go in exactly as their tabs do. With the
    // options page the climate page has index 3, without it index 2.
    m_pages = {m_pPage1, m_pPage2};
    if (optionsPageFactory()) {
        if (CSheetPage *page = optionsPageFactory()(document, nullptr)) {
            m_pTabs->addTab(page, CPropertySheet::TabImage(8), LookupText(132940));
            m_pages.push_back(page);
        }
    }
    m_pTabs->addTab(m_pPage4, CPropertySheet::TabImage(5), LookupText(26215));
    m_pages.push_back(m_pPage4);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    m_pOk = new QPushButton(QStringLiteral("OK"), this);
    m_pOk->setObjectName(QStringLiteral("id1"));
    m_pCancel = new QPushButton(LookupText(26005), this);
    m_pCancel->setObjectName(QStringLiteral("id2"));
    // Enter never closes the sheet.
    for (QPushButton *b : {m_pOk, m_pCancel}) {
        b->setAutoDefault(false);
        b->setDefault(false);
        buttons->addWidget(b);
    }
    top->addLayout(buttons);
    connect(m_pOk, &QPushButton::clicked, this, [this] { OnOK(); });
    connect(m_pCancel, &QPushButton::clicked, this, &QDialog::reject);

    m_pPage1->EnsureCreated();
    m_nCurrent = 0;
    m_pPage1->OnSetActive();
    // Connected last: adding the first tab already changes the current index, and OnTabChanged
    // must not run before page 1 is set up.
    connect(m_pTabs, &QTabWidget::currentChanged, this, [this](int index) { OnTabChanged(index); });
}

CSelAHUDlgSheet::~CSelAHUDlgSheet()
{
    // A sheet never run to its end: what the pages told the forms reaches them.
    if (m_doc.HoldsHints()) {
        m_doc.HoldHints(false);
        m_doc.SendHeldHints();
    }
}

CSheetPage *CSelAHUDlgSheet::PageAt(int index) const
{
    return index >= 0 && index < int(m_pages.size()) ? m_pages[size_t(index)] : nullptr;
}

void CSelAHUDlgSheet::OnTabChanged(int index)
{
    if (m_bSwitching || index == m_nCurrent)
        return;
    CSheetPage *old = PageAt(m_nCurrent);
    // The tab widget has already switched when its signal arrives, so a refusal has to switch it
    // back. m_bSwitching keeps that step from being handled as another change of tab.
    if (old && !old->OnKillActive()) {
        m_bSwitching = true;
        m_pTabs->setCurrentIndex(m_nCurrent);
        m_bSwitching = false;
        return;
    }
    m_nCurrent = index;
    if (CSheetPage *page = PageAt(index)) {
        page->EnsureCreated();
        page->OnSetActive();
    }
}

bool CSelAHUDlgSheet::SetActivePage(int index)
{
    if (!PageAt(index))
        return false;
    // OnTabChanged runs inside this call, so m_nCurrent then tells whether the old page let go.
    m_pTabs->setCurrentIndex(index);
    return m_nCurrent == index;
}

bool CSelAHUDlgSheet::OnOK()
{
    // Only the current page is asked, as the others agreed when they were left. Pages never shown
    // are skipped below because their controls do not exist yet.
    CSheetPage *current = PageAt(m_nCurrent);
    if (current && !current->OnKillActive())
        return false;
    for (CSheetPage *page : m_pages)
        if (page->IsCreated())
            page->OnOK();
    // The forms hear now what the pages told them.
    m_doc.HoldHints(false);
    m_doc.SendHeldHints();
    accept();
    return true;
}

void CSelAHUDlgSheet::KeepUnitAsItIs()
{
    // Hints held so far belong to changes that are now kept, so they go out before the new
    // snapshot. Holding then starts afresh for what reject may have to drop.
    m_doc.HoldHints(false);
    m_doc.SendHeldHints();
    if (COffer *unit = m_doc.GetOffer())
        m_pOpened = std::make_unique<CUnitSnapshot>(*unit, CUnitSnapshot::PriceInputs | CUnitSnapshot::UnitRow);
    m_bWasModified = m_doc.IsModified();
    // This setting belongs to the application and not to the unit, so it is kept beside the
    // snapshot.
    m_bSecondPriceList = AppState().m_bSecondPriceList;
    m_doc.HoldHints(true);
}

void CSelAHUDlgSheet::reject()
{
    // Escape and the window's close button also end here, through QDialog. The unit is restored
    // before its prices are loaded and before the frame is told to redraw, since both work from
    // the unit's present state.
    m_doc.HoldHints(false);
    m_doc.DropHeldHints();
    if (COffer *unit = m_doc.GetOffer(); unit && m_pOpened) {
        m_pOpened->Restore(*unit);
        zolva::pricing::LoadStructurePrices(*unit); // those of the size it has again
        AppState().m_bSecondPriceList = m_bSecondPriceList;
        m_doc.SetModifiedFlag(m_bWasModified);
        zolva::platform::SendMessage(zolva::platform::Window::MainFrame, UM_REDRAW_SCHEMATIC);
        zolva::platform::SendMessage(zolva::platform::Window::MainFrame, UM_UPDATE_STATUS);
    }
    QDialog::reject();
}

int CSelAHUDlgSheet::DoModal()
{
    return exec() == QDialog::Accepted ? zolva::platform::IDOK : zolva::platform::IDCANCEL;
}

int CSelAHUDlgSheet::ResultMachineId() const { return m_pPage1->m_nResultMachineId; }

int CSelAHUDlgSheet::Run(CZolvaDoc &document)
{
    // Without an offer there is nothing to edit, and the result is the same -1 as for Cancel.
    if (!document.GetOffer())
        return -1;
    CSelAHUDlgSheet sheet(document);
    if (sheet.DoModal() != zolva::platform::IDOK)
        return -1;
    return sheet.ResultMachineId();
}
