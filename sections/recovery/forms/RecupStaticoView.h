#pragma once

// The plate heat recovery's selection form (template 146): the air data and
// limits, the section's options, supplier and efficiency kind, the results
// grid with the exchangers found and the summer check of the chosen one.

#include "sections/recovery/PlateSelection.h"
#include "sections/recovery/forms/RecoveryForms.h"
#include "ui/GenGridWnd.h"

#include <array>
#include <memory>
#include <utility>

class CRecupStaticoSect;
class CRecupStaticoView;

// The results grid: 14 columns, a tick in column 1, the code in bold.
class CPlateResultsGrid : public CGenGridWnd {
public:
    explicit CPlateResultsGrid(CRecupStaticoView *form, QWidget *parent = nullptr);
    void Initialize() override;
    void OnCheckClicked(int row, int col) override;
    void OnComposeStyle(int row, int col, zolva::platform::CGridStyle &style) const override;
    // Column widths at 96 dpi from the profile ("Recuperatore", "C<n>"), scaled to the display.
    void SetUpResultGrid(double dpi);
    void StoreWidths(double dpi) const;

private:
    CRecupStaticoView *m_pForm;
    // Each column's width as shown and the width at 96 dpi it came from.
    std::array<std::pair<int, int>, 15> m_shownWidths{};
};

class CRecupStaticoView : public QWidget, public CBaseView, public IDocView, public IDialogData, public IPlateSelectionView {
public:
    explicit CRecupStaticoView(CZolvaDoc *document, QWidget *parent = nullptr);
    ~CRecupStaticoView() override;

    // The library the selection calls (tests give their own); null the program's.
    static void SetLibrary(const zolva::suppliers::SireLibrary *library);
    // The display's dots per inch the grid widths are scaled by (tests set it).
    static void SetDpi(double dpi);

    void OnInitialUpdate();
    bool UpdateData(bool saveAndValidate) override;
    void OnUpdate(IDocView *sender, int hint, CHintObj *object) override;

    void SelectPlateRecovery();
    void OnSupplierChanged();
    // `keepSection`: the controls follow the section and write nothing into it.
    void SyncEfficiencyKind(bool reselect, bool keepSection = false);
    void ApplySupplierRows(bool keepSection = false);
    qintptr OnGridValueChanged(int row);
    qintptr OnResultChosen(int gridRow);

    // IPlateSelectionView
    void TakeValues() override { UpdateData(true); }
    void ShowValues() override { UpdateData(false); }
    void RedrawUnitStrip() override;
    void UpdateTitle() override { CBaseView::UpdateTitle(0, true); }
    void FlashTitle(bool on) override { SetTitleHighlight(on); }
    void SetWaitCursor(bool on) override;
    void GridChanged() override;

    QWidget *Control(int id) const;
    QString Shown(int id) const;
    CPlateSelection *Selection() const { return m_pSelection.get(); }
    CRecupStaticoSect *Plate() const;
    CPlateResultsGrid *ResultsGrid() const { return m_pResults; }

    CDAOCombo *m_pSupplier, *m_pKind; // 1350, 1352
    // The efficiency kind the user chose (or the form first showed): a
    // supplier that refuses it shows its own, and it returns with one that
    // takes it. -1 until known.
    int m_nChosenKind = -1;
    CSectionGrid *m_pGrid;            // 1064
    CPlateResultsGrid *m_pResults;    // 1065
    QPushButton *m_pCalcola;          // 1045
    QCheckBox *m_pPrintCheck;         // 1281
    QLabel *m_pBottomLine;            // 1231
    QLabel *m_pFrostNote;             // 1298: where the exhaust air frosts

protected:
    bool event(QEvent *e) override;
    void closeEvent(QCloseEvent *e) override;

private:
    CEditHNum *Edit(int id) const;
    void SetValue(int id, const QString &text);
    CRecupSerrandeTab *DamperForm() const;
    void SetDamper(int grid, int accessory, int value);

    CZolvaDoc *m_pDoc;
    std::unique_ptr<CPlateSelection> m_pSelection;
    bool m_bFilling = false;
    bool m_bWidthsStored = false;
};

namespace section_forms {
// The heat-recovery tab view as the host of type 22.
void RegisterPlateRecoveryForm();
} // namespace section_forms
