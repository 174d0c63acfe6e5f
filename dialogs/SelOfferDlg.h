#pragma once

// The offer chooser: the current user's offers of the edition's company
// code, newest first, narrowed while the user types a client's first
// letters, a number or a year. OK (or a double click) answers the offer id.

#include <QDialog>

class CDAOCombo;
class CEditH;
class CEditHNum;
class CGXOfferWnd;

class CSelOfferDlg : public QDialog {
public:
    explicit CSelOfferDlg(QWidget *parent = nullptr);

    // IDOK with m_nIdOffer, or IDCANCEL (also when the offers database
    // cannot be read: the dialog then does not show).
    int DoModal();
    // The list and the texts; false when the offers cannot be read.
    bool OnInitDialog();
    void SetTexts();
    void OnClientChanged();
    void OnNumberChanged();
    void OnYearChanged();
    void OnOK();
    // The offer of the typed number and year, else of the current row (the
    // first when none is current); false when there is none.
    bool ChooseOffer();

    CGXOfferWnd *Grid() const { return m_pGrid; }
    CEditHNum *NumberEdit() const { return m_pNumber; }
    CEditHNum *YearEdit() const { return m_pYear; }
    CEditH *ClientEdit() const { return m_pClient; }

    int m_nIdOffer = -1;
    int m_nNumber = 0;
    int m_nYear = 0;
    QString m_strClient;
    int m_nAgency = -1;
    // The InputGuid of the listed offers: the edition's company code.
    int m_nCompanyCode = 0;

private:
    void ReadEdits();
    void SetColumnWidths();

    CEditHNum *m_pNumber;
    CEditHNum *m_pYear;
    CEditH *m_pClient;
    CDAOCombo *m_pAgency;
    CGXOfferWnd *m_pGrid;
    bool m_bInitialised = false;
};
