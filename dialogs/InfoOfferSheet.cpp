/*
 * Runs a two-page sheet over a live offer: OK checks the first page, then writes the pages into
 * the offer and settles the save choice, while Cancel puts back the two drawing-scale flags copied
 * at construction, before the pages exist.
 */
#include "dialogs/InfoOfferSheet.h"

#include "db/TextLookup.h"
#include "model/Offer.h"

#include <QPushButton>
#include <QTabWidget>

using zolva::platform::OfferSaveChoice;

CInfoOfferSheet::CInfoOfferSheet(COffer &offer, bool forbidNewOffer, QWidget *parent)
    : CPropertySheet(LookupText(27000), parent), m_offer(offer), m_bScaledPrint(offer.m_bSchemaScaledPrint),
      m_bScaledWidth(offer.m_bSchemaScaledWidth),
      m_page1(offer), m_page2(offer)
{
    setObjectName(QStringLiteral("InfoOfferSheet"));
    m_page1.m_bForbidNewOffer = forbidNewOffer;
    AddPage(&m_page1);
    AddPage(&m_page2);
    SetTabText(0, LookupText(27170));
    SetTabImage(0, 13);
    SetTabText(1, LookupText(27180));
    SetTabImage(1, 9);
    CancelButton()->setText(LookupText(40000));
    resize(560, 520);
}

void CInfoOfferSheet::OnInitDialog()
{
    setWindowTitle(LookupText(27000));
}

void CInfoOfferSheet::OnOK()
{
    if (!m_page1.CheckFields()) {
        SetActivePage(0);
        return;
    }
    m_page1.DoDataExchange();
    m_offer.DataOfferta = QDateTime(m_page1.SelectedDate(), QTime(0, 0));
    m_choice = m_page1.SelectedChoice();
    // With no radio chosen the offer's flags decide, and a new offer outranks a new unit.
    if (m_choice == OfferSaveChoice::Cancelled)
        m_choice = m_offer.m_bNewOffer ? OfferSaveChoice::NewOffer
                   : m_offer.m_bNewUnit ? OfferSaveChoice::NewUnitInOffer
                                        : OfferSaveChoice::CurrentUnit;
    m_offer.ApplySaveChoice(m_choice);
    // A page never shown has null control pointers, so it is skipped and the offer keeps its
    // terms.
    if (m_page2.IsCreated())
        m_page2.DoDataExchange();
    accept();
}

// Reached from reject(), which closes the dialog afterwards; nothing here needs to.
void CInfoOfferSheet::OnCancel()
{
    m_offer.m_bSchemaScaledPrint = m_bScaledPrint;
    m_offer.m_bSchemaScaledWidth = m_bScaledWidth;
    CPropertySheet::OnCancel();
}
