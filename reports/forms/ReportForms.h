#pragma once

// The windows of the reports: the print-all dialog that the print commands
// show first, and the preview and the printers the report print view prints
// through. The print commands themselves are the main window's.

#include <QDialog>
#include <QString>

#include <cstdint>

#include "platform/Result.h"
#include "reports/PrintAllGrid.h"
#include "reports/PrintJob.h"

class CDAOCombo;
class COffer;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPrinter;
class QPushButton;
class QTableWidget;

class CDlgStampaTutti : public QDialog {
public:
    // `currentUnit`: the report of the current unit; `noPdf`: the PDF
    // choice is disabled (the previews); `outputMode` the print's
    // (zolva::reports::PrintJob): 4, a PDF file per copy, offers no CAD,
    // PDF or diagram choice. `options` are the choices it shows first.
    CDlgStampaTutti(bool currentUnit, bool noPdf, COffer *offer, const zolva::reports::PrintOptions &options = {},
                    QWidget *parent = nullptr, int outputMode = 0);
    // False when the offer's unit rows could not be read (the dialog then
    // ends as cancelled).
    bool IsLoaded() const { return m_bLoaded; }
    int exec() override;
    // The print language opened and the boxes' choices taken into Options().
    void ApplyChoices();
    // The choices the print is made with once OK is pressed (Cancel leaves
    // the caller's as they were: the dialog works on its own copy).
    const zolva::reports::PrintOptions &Options() const { return m_options; }

    QString m_strPrintLanguage;
    bool m_bExportPdf = false;
    double m_dSellingLevel = 0.0;
    CPrintAllGrid::Totals m_totals;
    // The recalculation of the button "&Calcola".
    void OnCalcola();
    CPrintAllGrid &Grid() { return m_grid; }
    QString NetTotalText() const;
    QString NetControlsTotalText() const;

private:
    void OnInitDialog();
    void OnIdOk();
    void OnChangeSellingLevel();
    void OnKillFocusSellingLevel();
    void ShowRows();
    void ShowTotals();
    void ShowOptions();

    bool m_bCurrentUnit;
    bool m_bNoPdf;
    int m_nOutputMode;
    QCheckBox *m_pDrawing, *m_pPdf, *m_pPrices, *m_pResidual, *m_pCad, *m_pSaveCad, *m_pFanGraph, *m_pDiagram;
    QComboBox *m_pCoilOption; // item data 1, 2, 3
    CDAOCombo *m_pLanguage;
    QLineEdit *m_pSellingLevel;
    QPushButton *m_pCalcola;
    QLabel *m_pTotalCaption, *m_pTotal, *m_pControlsCaption, *m_pControlsTotal;
    QTableWidget *m_pTable;
    CPrintAllGrid m_grid;
    COffer *m_pOffer = nullptr;
    bool m_bLoaded = false;
    zolva::reports::PrintOptions m_options;
};

namespace zolva::platform {
class CCoreGrid;
}

// The report's pages on a printer as the preview shows them: vector pages
// with their text (a printer in PDF mode, "print to file", writes a PDF
// whose text can be searched and copied).
zolva::Status PaintReportOnPrinter(zolva::platform::CCoreGrid &grid, QPrinter &printer);

// Installs the print-all dialog of the print commands, the preview and
// printers and the bill-of-materials pane.
void RegisterReportForms();
