#pragma once

// The offer information sheet the document shows before a save: the offer's
// header, the unit's reference and notes, the commercial terms and the save
// choice. Only OK writes into the offer; the unit drawing's print-to-scale
// setting, which the sheet turns off when it opens, is the unit's again
// after Cancel.

#include "dialogs/InfoOfferPage1.h"
#include "dialogs/InfoOfferPage2.h"

class CInfoOfferSheet : public CPropertySheet {
public:
    CInfoOfferSheet(COffer &offer, bool forbidNewOffer, QWidget *parent = nullptr);

    void OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

    CInfoOfferPage1 *Page1() { return &m_page1; }
    CInfoOfferPage2 *Page2() { return &m_page2; }
    // The save choice after OK: the radio chosen, else what the offer's
    // save flags hold.
    zolva::platform::OfferSaveChoice Choice() const { return m_choice; }

private:
    COffer &m_offer;
    bool m_bScaledPrint;
    bool m_bScaledWidth;
    CInfoOfferPage1 m_page1;
    CInfoOfferPage2 m_page2;
    zolva::platform::OfferSaveChoice m_choice = zolva::platform::OfferSaveChoice::Cancelled;
};
