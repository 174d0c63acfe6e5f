#pragma once

// Page 1 of the new-unit wizard: the air flows of both lines, the list of
// the sizes for the supply flow (one is ticked) and the construction
// options. Option rules write the unit at once; OK writes the chosen size
// and the remaining lists.

#include "dialogs/SelAHUDlgSheet.h"
#include "ui/GenGridWnd.h"

#include <map>

class COffer;
class CDAOCombo;
class CEditHNum;
class CNumberEntry;
class QCheckBox;
class QLabel;
class QPushButton;
class CSelAHUDlgPage1;

// The size grid: 17 columns, a tick box in column 1.
class CGrid1 : public CGenGridWnd {
public:
    explicit CGrid1(CSelAHUDlgPage1 *page, QWidget *parent = nullptr);
    void OnCheckClicked(int row, int col) override;
    // Ticks one row (the others are cleared) and paints columns 1 to 3.
    void TickRow(int row);
    int m_nLastTicked = 0;

private:
    CSelAHUDlgPage1 *m_pPage;
};

class CSelAHUDlgPage1 : public CSheetPage {
public:
    // The grid's columns.
    enum Col {
        ColTick = 1, ColCode, ColVelocity, ColMachineId, ColInnerHeight, ColInnerWidth, ColMachineNumber,
        ColFaceHeight, ColFaceWidth, Col15, Col16, ColPackTime, ColVariant, ColRealId, ColSizeOption, ColHeight,
        ColWidth
    };

    explicit CSelAHUDlgPage1(CZolvaDoc &document, QWidget *parent = nullptr);

    void OnInitDialog() override;
    bool OnKillActive() override;
    void OnOK() override;

    // Data exchange: save reads the controls into the page values and the
    // unit's check-box fields; false (with a message, the edit focused)
    // when a flow is no number a unit can have.
    bool UpdateData(bool save);

    void InitSizeGrid();
    void FitColumnsToTexts(int rows);
    void ListUnitSizes();
    // No size takes the flow typed: the box says so, with the largest flow
    // of the series, and what to change.
    void TellWhyNoSizeFits();
    // asked: the user pressed "Seleziona" (an empty list then says why).
    void OnSelect(bool asked = false);
    void OnSizeRowChecked(int row);

    void SetTexts();
    void FillSeriesCombo();
    void FillPanelCombo();
    void FillMaterialCombos(int previousType, int sizeOption);

    // Option handlers.
    void OnSupplyFlowChanged();
    void OnSupplyFlowKillFocus();
    void OnSupplyAltChanged();
    void OnSupplyUnitChanged();
    void OnReturnFlowChanged();
    void OnReturnAltChanged();
    void OnReturnUnitChanged();
    void OnSeriesChanged();
    void OnPanelChanged();
    void OnExecutionTypeChanged();
    void OnOuterMaterialChanged();
    void OnRoofChanged();
    void OnRoofTypeChanged();
    void OnFilterStateChanged();
    void OnThermalBreakClicked();
    void OnRoundedProfileClicked() { FillSeriesCombo(); }
    void OnComfortClicked();
    void OnHygieneClicked();
    void OnAriClicked();
    void OnEcodesignClicked();

    QWidget *Control(int id) const;
    // The figure entry of a flow or velocity edit.
    CNumberEntry *Entry(int id) const;
    CDAOCombo *List(int id) const;
    QCheckBox *Check(int id) const;
    CGrid1 *Grid() const { return m_pGrid; }

    int m_nResultMachineId = -1;
    int m_nTickedRow = 0;
    int m_nSupplyFlow = 0, m_nReturnFlow = 0;
    double m_dSupplyAlt = 0.0, m_dReturnAlt = 0.0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    COffer &U() const;
    int TickedMachineId() const;
    int ListType() const;
    void Select(int list, int data);
    void StoreSeriesAndPanel();
    void StorePanelAndSeries();
    void ApplyComfortHygiene();
    void CopyMaterialSelections();
    void HideMaxVelocity();
    void LockProfilesForType3();
    void SetFlowText(CEditHNum *edit, double value, bool integer);
    QLabel *AddLabel(int id, int textId);
    // The steps of OnInitDialog.
    void BuildControls();
    void ConnectHandlers();
    void OpenOptions();
    void OpenExecutionType3();
    void OpenSizes(int entrySerie, int entryPanel);
    void ApplyExecutionType();

    CZolvaDoc &m_doc;
    CGrid1 *m_pGrid = nullptr;
    std::map<int, QWidget *> m_controls;
    bool m_bBuilt = false;
};
