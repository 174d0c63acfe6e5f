#pragma once

// The heat-recovery section's forms: the tab view of types 22 and 23 with
// the rotary selection form (template 144) and the damper form (template
// 237) as its two tabs.

#include "ui/TabFormView.h"
#include "sections/recovery/RecoveryOpening.h"
#include "sections/recovery/RotarySelection.h"
#include "ui/BaseView.h"
#include "ui/DocView.h"

#include <QWidget>

#include <array>
#include <memory>
#include <utility>
#include <vector>

class CDAOCombo;
class CEditHNum;
class CLabel;
class CRecupRotativoSect;
class CRecuperatoreSect;
class CSectionGrid;
class CZolvaDoc;
class COffer;
class QCheckBox;
class QLabel;
class QPushButton;

// The damper form: one parameter grid per damper of the section. The
// dampers belong to the section; the form edits them and keeps their
// options consistent with each other and with the unit.
class CRecupSerrandeTab : public QWidget, public CBaseView, public IDocView {
public:
    explicit CRecupSerrandeTab(CZolvaDoc *document, QWidget *parent = nullptr);
    ~CRecupSerrandeTab() override;

    void OnInitialUpdate();
    void OnUpdate(IDocView *sender, int hint, CHintObj *object) override;
    // The grid that sent the change names the row; 0 for the answer.
    qintptr OnGridValueChanged(CSectionGrid *sender, int row, int column);
    qintptr OnTabEntered();
    void ApplyControlsRules();
    void SetRotaryColumnTitles();

    CSectionGrid *Grid(int i) const { return m_pGrids[std::size_t(i)]; }
    CBaseSect *Damper(int i) const;
    CRecuperatoreSect *Recovery() const;

    std::array<CSectionGrid *, 3> m_pGrids{}; // 1004, 1006, 1008
    bool m_bSkipNextApply = false;

protected:
    bool event(QEvent *e) override;

private:
    COffer *Unit() const;
    bool IsExecutionType3() const;
    bool HasControls() const;
    // The first upper-level section before (after) the split, -1 for none.
    int UpperSectionIndex(bool afterSplit) const;
    void Set(int grid, int accessory, int value);
    int Value(int damper, int accessory) const;
    // Writes a value into a row of a grid and stores the row.
    void WriteRow(int grid, int row, int value);

    CZolvaDoc *m_pDoc;
};

// The rotary form: the air data, the supplier, fin pitch and efficiency
// kind, the wheels found, the chosen wheel's values and the summer check.
class CRecupRotativoView : public QWidget, public CBaseView, public IDocView, public IDialogData, public IRotarySelectionView {
public:
    explicit CRecupRotativoView(CZolvaDoc *document, QWidget *parent = nullptr);
    ~CRecupRotativoView() override;

    // The library the selection calls (tests give their own); null the
    // program's loaded library.
    static void SetLibrary(const zolva::suppliers::SireLibrary *library);

    void OnInitialUpdate();
    bool UpdateData(bool saveAndValidate) override;
    void OnUpdate(IDocView *sender, int hint, CHintObj *object) override;

    void SelectRotaryRecovery();
    void OnRotaryResultChanged();
    void OnRotaryFinPitchChanged();
    void OnRotarySupplierChanged();
    void ApplyRotaryEfficiencyKind(bool run);
    void OnRotaryGridValueChanged(int row);
    // Hint 1094: the dampers' actuator options follow the damper mode.
    void AdjustDamperAccessories(int code);

    // IRotarySelectionView
    void TakeValues() override { UpdateData(true); }
    void ShowValues() override { UpdateData(false); }
    void RedrawUnitStrip() override;
    void UpdateTitle() override { CBaseView::UpdateTitle(0, false); }
    void FlashTitle(bool on) override { SetTitleHighlight(on); }
    void SetWaitCursor(bool on) override;
    void ResultListChanged() override;

    QWidget *Control(int id) const;
    QString Shown(int id) const; // the text of a value label or an edit
    CRotarySelection *Selection() const { return m_pSelection.get(); }
    CRecupRotativoSect *Rotary() const;

    CDAOCombo *m_pResults, *m_pFinPitch, *m_pSupplier, *m_pKind; // 1014, 1019, 1177, 1352
    CSectionGrid *m_pGrid;                                        // 1064
    QPushButton *m_pCalcola;                                      // 1045
    QCheckBox *m_pPrintCheck;                                     // 1281
    QLabel *m_pErpMessage, *m_pWarning;                           // 1232, 1233
    // Under them: frost on the exhaust side, drops above the allowance.
    QLabel *m_pFrostNote, *m_pDropNote;                           // "frostNote", "dropNote"
    // Captions of the form without an id of their own, with their language texts.
    std::vector<std::pair<CLabel *, int>> m_captions;

protected:
    bool event(QEvent *e) override;

private:
    CEditHNum *Edit(int id) const;
    void SetValue(int id, const QString &text);
    void FillFinPitches(int supplier);
    CRecupSerrandeTab *DamperForm() const;
    bool Batch() const;
    void SetExecutionFilter();

    CZolvaDoc *m_pDoc;
    std::unique_ptr<CRotarySelection> m_pSelection;
    bool m_bFilling = false;
    // Made again over its section (a language switch): the views' reload
    // lists its wheels as the load's does.
    bool m_bRelist = false;
};

// Types 22 and 23: the selection form and the damper form.
class CRecupTabView : public CTabFormView, public CBaseView, public IDocView, public IDialogData {
public:
    explicit CRecupTabView(CZolvaDoc *document, QWidget *parent = nullptr);
    ~CRecupTabView() override;

    void OnInitialUpdate();
    bool UpdateData(bool saveAndValidate) override;
    void OnUpdate(IDocView *, int, CHintObj *) override {}

    // The two icons of the tabs, 16 pixels each, on a green key colour.
    static QPixmap TabIcons();

protected:
    bool event(QEvent *e) override;

private:
    CZolvaDoc *m_pDoc;
};

namespace section_forms {
// The heat-recovery tab view as the host of type 23.
void RegisterRecoveryForms();
} // namespace section_forms
