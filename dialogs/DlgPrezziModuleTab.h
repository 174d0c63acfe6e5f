#pragma once

// The module page of the price calculation sheet: for each casing module
// its accessories (the section grid of its module-accessory section, with
// a quantity per accessory row), its own extra price lines below them, and
// whether every section gets a drip tray.

#include "dialogs/PropertySheet.h"
#include "ui/SectionGrid.h"

class COffer;
class CAccessoriModuloSect;
class CDAOCombo;
class CTrackLookButton;
class QCheckBox;

// The accessory grid: quantities and prices are checked when their edit ends.
class CModuleAccessoryGrid : public CSectionGrid {
public:
    explicit CModuleAccessoryGrid(QWidget *parent = nullptr);
    // The accepted number of a quantity or price cell.
    double NumberAt(int row, int col) const;
    void SetNumber(int row, int col, double value, bool amount);
    void OnEndEditing(int row, int col) override;
    void OnComposeStyle(int row, int col, zolva::platform::CGridStyle &style) const override;
    int m_nAccessoryRows = 0;
};

class CDlgPrezziModuleTab : public CPropertyPage {
public:
    explicit CDlgPrezziModuleTab(COffer &offer, QWidget *parent = nullptr);

    void OnInitDialog() override;
    void OnOK() override;
    void StoreModule();
    void StoreExtraRows();
    // part 0: the accessory rows, 1: the extra price rows.
    void FillModule(int index, int part);
    void OnModuleChanged();
    void AppendExtraRow();
    void OnDeleteRow();

    CModuleAccessoryGrid *Grid() const { return m_pGrid; }
    CDAOCombo *ModuleList() const { return m_pModules; }
    QCheckBox *DripTray() const { return m_pDripTray; }
    int ShownModule() const { return m_nShownModule; }

    int m_bDripTray = 0;

private:
    CAccessoriModuloSect *Module(int index) const;
    void StoreQuantities();

    COffer &m_offer;
    CModuleAccessoryGrid *m_pGrid = nullptr;
    CDAOCombo *m_pModules = nullptr;
    CTrackLookButton *m_pAdd = nullptr, *m_pDelete = nullptr;
    QCheckBox *m_pDripTray = nullptr;
    int m_nShownModule = -1;
};
