#pragma once

// The offer data page of the offer information sheet: the offer date, the
// customer's header texts, the unit's reference, technical notes and number
// of identical units, and how the unit is saved.

#include "dialogs/PropertySheet.h"
#include "platform/OfferDialogs.h"

#include <QDate>

class COffer;
class CDateEdit;
class CEditH;
class CEditHNum;
class CNotesEdit;
class QRadioButton;

class CInfoOfferPage1 : public CPropertyPage {
public:
    CInfoOfferPage1(COffer &offer, QWidget *parent = nullptr);

    void OnInitDialog() override;
    void SetTexts();
    void OnSaveModeClicked();
    // Checks what the page holds; false (a message shown, the field focused)
    // when a field cannot be taken.
    bool CheckFields();
    // Writes the controls into the offer.
    void DoDataExchange();
    // The radio chosen; Cancelled when none is.
    zolva::platform::OfferSaveChoice SelectedChoice() const;
    QDate SelectedDate() const;

    bool m_bForbidNewOffer = false;

private:
    void SetCustomerFieldsEnabled(bool enabled);

    COffer &m_offer;
    CDateEdit *m_pDate = nullptr;
    CEditHNum *m_pUnits = nullptr;
    CEditH *m_pCustomer = nullptr, *m_pPlace = nullptr, *m_pReference = nullptr, *m_pAttention = nullptr,
           *m_pCopyTo = nullptr, *m_pUnitReference = nullptr;
    CNotesEdit *m_pNotes = nullptr;
    QRadioButton *m_pNewOffer = nullptr, *m_pCurrentUnit = nullptr, *m_pNewUnit = nullptr;
    QDate m_offerDate; // the offer's stored date
    QDate m_shownDate; // the date the page put in the edit
};
