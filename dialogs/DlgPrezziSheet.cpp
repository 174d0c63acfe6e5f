#include "dialogs/DlgPrezziSheet.h"

#include "db/TextLookup.h"
#include "model/Offer.h"
#include "model/WindowMessages.h"
#include "ui/ZolvaDoc.h"

#include <QPushButton>

CDlgPrezziSheet::CDlgPrezziSheet(COffer &offer, CZolvaDoc *document, QWidget *parent, int selectPage)
    : CPropertySheet(QStringLiteral("Calcolo prezzi"), parent, selectPage), m_offer(offer), m_pDoc(document),
      m_opened(offer, CUnitSnapshot::PriceInputs), m_price(offer), m_modules(offer)
{
    setObjectName(QStringLiteral("DlgPrezziSheet"));
    m_price.m_pModulePage = &m_modules;
    AddPage(&m_price);
    AddPage(&m_modules);
    SetTabText(0, LookupText(17000));
    SetTabImage(0, 7);
    SetTabText(1, LookupText(17120));
    SetTabImage(1, 9);
    CancelButton()->setText(LookupText(26005));
    setWindowTitle(LookupText(17130));
    resize(640, 600);
}

void CDlgPrezziSheet::OnInitDialog()
{
    setWindowTitle(LookupText(17130));
}

void CDlgPrezziSheet::OnOK()
{
    // The price page exists from the start (the sheet opens on it or it was
    // built for the calculation).
    m_price.Create();
    // Priced again only when a page changed something since the last
    // calculation.
    if (!m_price.PricedAsShown())
        m_price.PriceQuietly();
    m_offer.UpdatePriceChangedFlag();
    if (m_pDoc)
        m_pDoc->UpdateAllViews(nullptr, HINT_PRICES_CONFIRMED);
    accept();
}

void CDlgPrezziSheet::OnCancel()
{
    m_opened.Restore(m_offer);
    // Priced as it was when the sheet opened; the pages store nothing more.
    m_price.Create();
    m_price.PriceQuietly();
}
