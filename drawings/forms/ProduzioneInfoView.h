#pragma once

// The production information pane (window 59654) beside the drawing: the
// section lengths of the unit (edited while the unit is in manual-dimension
// mode), the drawing switches (length/thickness table, structure to scale,
// the dimension text size) and the sheet-metal export. It draws nothing:
// every change reaches the drawing pane as a document hint.

#include "ui/DocView.h"
#include "ui/GenGridWnd.h"

#include <QWidget>

#include <functional>

class CZolvaDoc;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The section-length grid: it tells its form of edits and clicks.
class CMyGridWnd : public CGenGridWnd {
public:
    explicit CMyGridWnd(QWidget *parent = nullptr) : CGenGridWnd(parent) {}
    bool m_bModified = false;
    bool m_bClicked = false;
    std::function<void(int row, int col)> onEdited;
    std::function<void(int row, int col)> onClicked;

protected:
    void OnEndEditing(int row, int col) override;
    void mousePressEvent(QMouseEvent *e) override;
};

class CProduzioneInfoView : public QWidget, public IDocView {
public:
    CProduzioneInfoView(CZolvaDoc *document, QWidget *parent = nullptr);
    ~CProduzioneInfoView() override;

    void OnInitialUpdate();
    void OnViewActivated();
    void OnViewDeactivated();
    void OnUpdate(IDocView *, int, CHintObj *) override {}

    // The commands of the form.
    void OnRecalcStructure();   // 1 "Ricalcolo struttura"
    void OnStandardLengths();   // 1144
    void OnStandardOmega();     // 1080
    void OnTableSwitch();       // 1241
    void OnStructureSwitch();   // 1242
    void OnApply();             // 1145
    void OnPanelsView();        // 1342
    void OnExportSheetMetal();  // 3

    void FillLengthGrid();
    void ApplyGridLengths();
    void ApplyEditedLengths();
    void RequestRedraw();
    // The value of the redraw hint's object.
    std::uint32_t OptionsHintValue() const;

    CMyGridWnd *LengthGrid() const { return m_pGrid; }
    bool m_bShowSide = false, m_bShowPlan = false, m_bShowTable = false, m_bStructure = false;

protected:
    bool event(QEvent *e) override;

private:
    void SetCaptions();
    void ApplyUserLevel();
    // Form values into the members (the dimension text size into the document).
    void ReadForm();
    void WriteForm();
    void SetLabelLayer();

    CZolvaDoc *m_pDoc;
    CMyGridWnd *m_pGrid;
    QPushButton *m_pRecalc, *m_pStandard, *m_pOmega, *m_pDeleteOmega, *m_pApply, *m_pPanels, *m_pExport;
    QCheckBox *m_pSide, *m_pPlan, *m_pTable, *m_pStructureBox;
    QComboBox *m_pCombo;
    QLabel *m_pTextLabel;
    QLineEdit *m_pTextSize;
};
