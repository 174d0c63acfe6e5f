#pragma once

// The price calculation sheet: the price page and the module page. OK
// stores both pages, prices the unit once more, updates the price-changed
// flag and tells the views the prices are confirmed; Cancel prices the unit
// as it stands (lines stored by earlier recalculations stay).

#include "dialogs/DlgPrezzi.h"
#include "dialogs/DlgPrezziModuleTab.h"

class CZolvaDoc;

class CDlgPrezziSheet : public CPropertySheet {
public:
    // `document` receives the confirmation hint; it may be null.
    CDlgPrezziSheet(COffer &offer, CZolvaDoc *document, QWidget *parent = nullptr, int selectPage = 0);

    void OnInitDialog() override;
    void OnOK() override;

    CDlgPrezzi *PricePage() { return &m_price; }
    CDlgPrezziModuleTab *ModulePage() { return &m_modules; }

private:
    COffer &m_offer;
    CZolvaDoc *m_pDoc;
    CDlgPrezzi m_price;
    CDlgPrezziModuleTab m_modules;
};
