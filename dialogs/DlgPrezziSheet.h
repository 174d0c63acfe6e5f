#pragma once

// The price calculation sheet: the price page and the module page. OK
// stores both pages, prices the unit once more, updates the price-changed
// flag and tells the views the prices are confirmed. Cancel puts back the
// extra price lines, the module accessories and the drip tray as they were
// when the sheet opened (the pages store them at every recalculation) and
// prices the unit so again.

#include "dialogs/DlgPrezzi.h"
#include "dialogs/DlgPrezziModuleTab.h"
#include "dialogs/UnitSnapshot.h"

class CZolvaDoc;

class CDlgPrezziSheet : public CPropertySheet {
public:
    // `document` receives the confirmation hint; it may be null.
    CDlgPrezziSheet(COffer &offer, CZolvaDoc *document, QWidget *parent = nullptr, int selectPage = 0);

    void OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

    CDlgPrezzi *PricePage() { return &m_price; }
    CDlgPrezziModuleTab *ModulePage() { return &m_modules; }

private:
    COffer &m_offer;
    CZolvaDoc *m_pDoc;
    CUnitSnapshot m_opened;
    CDlgPrezzi m_price;
    CDlgPrezziModuleTab m_modules;
};
