#pragma once

// The commercial terms page of the offer information sheet.

#include "dialogs/PropertySheet.h"

#include <QPlainTextEdit>

class COffer;
class CEditH;

// A multi-line edit with a length limit (the plain text edit has none).
class CNotesEdit : public QPlainTextEdit {
public:
    explicit CNotesEdit(QWidget *parent = nullptr);
    void SetLimitText(int limit);
    int LimitText() const { return m_nLimit; }

private:
    int m_nLimit = 1000;
};

class CInfoOfferPage2 : public CPropertyPage {
public:
    CInfoOfferPage2(COffer &offer, QWidget *parent = nullptr);

    void OnInitDialog() override;
    void SetTexts();
    void DoDataExchange();

private:
    COffer &m_offer;
    CEditH *m_pValidity = nullptr, *m_pGuarantee = nullptr, *m_pTransport = nullptr, *m_pDelivery = nullptr,
           *m_pPayment = nullptr;
    CNotesEdit *m_pNotes = nullptr;
};
