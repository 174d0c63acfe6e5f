#pragma once

// The report print view: every printed document of an offer is assembled
// here by appending page templates and the sections' data-sheet grids to
// one print grid, whose codes are resolved on the way; the grid is then
// previewed, printed or written as a PDF, each page carrying its footer.
// A view serves one report: it is made, filled, printed and dropped, and
// the temporary files it names go with it.

#include "platform/CoreGrid.h"
#include "platform/Result.h"
#include "pricing/ReportPages.h"
#include "reports/PrintJob.h"

#include <QRect>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class COffer;
class CFanChartControl;
namespace zolva::model {
struct PrintOrder;
}
class QPagedPaintDevice;
class CPrnGridView;

// The print grid: the grid whose pages turn landscape and carry the
// report's footer through the view.
class CReportPrintGrid : public zolva::platform::CCoreGrid {
public:
    explicit CReportPrintGrid(CPrnGridView &view) : m_view(view) {}

protected:
    void PreparePage(zolva::platform::CGridPageInfo &info) override;
    void DrawPageDecoration(QPainter &painter, const zolva::platform::CGridPageInfo &info) override;

private:
    friend class CPrnGridView;
    void BaseDecoration(QPainter &painter, const zolva::platform::CGridPageInfo &info)
    {
        CCoreGrid::DrawPageDecoration(painter, info);
    }
    CPrnGridView &m_view;
};

// Where a report goes once it is assembled: the windows install theirs
// (a preview dialog, the printers); tests record the calls.
class IReportOutput {
public:
    virtual ~IReportOutput() = default;
    // Shows the pages; false when no preview could be shown.
    virtual bool Preview(zolva::platform::CCoreGrid &grid, const QString &title) = 0;
    // Prints on the printer of that exact name (empty: the default one);
    // false when it is not found or printing failed.
    virtual bool PrintOnPrinter(zolva::platform::CCoreGrid &grid, const QString &printerName) = 0;
};
IReportOutput *ReportOutput();
void SetReportOutput(IReportOutput *output); // not owned; nullptr: none

// Paints the report's pages on a paged device (the PDF writer, a printer,
// the preview's printer) as vector pages with their text: each page on the
// grid's paper in its own orientation, the sheet's corner at the paper's.
// A landscape page (the CAD drawing, the controls diagram) is enlarged to
// fill its sheet. Every output of a report goes through here, so that the
// preview, the printer and the PDF show the same pages.
zolva::Status PaintReportPages(zolva::platform::CCoreGrid &grid, QPagedPaintDevice &device);

class CPrnGridView : public IReportPages {
public:
    // A page holds this many rows before an appended block starts a new one.
    static constexpr int kRowsPerPage = 60;
    // The fewest lines of a block on either side of a page's end (a heading
    // and its first rows), and on a page that is not the report's last.
    static constexpr int kKeepRows = 4;

    CPrnGridView();
    virtual ~CPrnGridView();
    CPrnGridView(const CPrnGridView &) = delete;
    CPrnGridView &operator=(const CPrnGridView &) = delete;

    zolva::platform::CCoreGrid &Grid() { return m_grid; }
    const zolva::platform::CCoreGrid &Grid() const { return m_grid; }
    zolva::platform::CCoreGrid &WorkGrid() { return m_work; }

    void SetOffer(COffer *offer) { m_pOffer = offer; }
    COffer *GetOffer() const { return m_pOffer; }
    // The empty page, the report cells, margins and the fixed footer texts.
    void OnInitialUpdate();

    // ---- assembly ----
    // Empties the print grid (a grid of one row stays as it is).
    void ClearPages();
    // Copies the rows of `grid` into the print grid, at the end (`at` < 1)
    // or before row `at`; with `allowBreak` a block that would fill the
    // page to kRowsPerPage rows starts a new one.
    void AppendReportPage(const zolva::platform::CCoreGrid &grid, bool allowBreak, int at = -1) override;
    // The same with a break allowed, the page counted `extraRows` further rows.
    void AppendDataSheet(const zolva::platform::CCoreGrid &sheet, int extraRows) override;
    // A page break before the next row; `documentStart` also records it
    // as the start of a document of the report.
    void AddPageBreak(bool documentStart);
    // Loads, resolves and inserts a template before row `atRow`.
    void InsertTemplateAt(const QString &path, int atRow);
    // Loads, resolves and appends a template; false (nothing changed) when
    // it cannot be loaded.
    virtual bool AppendTemplateFile(const QString &path, bool newPage, bool landscape, bool breakIfFull);
    // Resolves the codes of a template grid in place.
    void FillTemplateVariables(zolva::platform::CCoreGrid &grid);

    // ---- page builders ----
    void AppendHeaderPages(COffer *offer);
    // The closing pages; the excluded accessories and the fan pages along `order`.
    void AppendClosingPages(const zolva::model::PrintOrder &order);
    void AppendEcodesignPage();
    void AppendFanPages(const zolva::model::PrintOrder &order);
    void AppendPriceSummaryPages();
    // The airflow page of a line (supply or return) and the Eurovent page.
    void AppendAirflowPage(bool supply);
    void AppendEuroventPage();
    // The sections' separately listed price items, one page per casing
    // module of `order`.
    void AppendExcludedAccessoriesPage(const zolva::model::PrintOrder &order);
    // The line that stands for a section whose data sheet cannot be loaded.
    void AppendMissingSheetNotice(const QString &sectionName);

    // ---- controls pages (the last closing pages of a unit with controls) ----
    void AppendControlsPages();
    // 0 when the controls pages print (option and unit's controls on, set derived), else -1.
    int CheckControlsPrint() const;
    void AppendControlsSelectionPage(std::int16_t printNumber, bool flag);
    void AppendSelectedControlsOptions(std::int16_t printNumber, bool flag, const QString &templateName);
    void AppendControlsOptionsPage();
    void AppendControlsPricePages(bool withFooter);
    // Turns the model row of `grid` into as many rows as its texts need, below it
    // (modelRow -1: row 1); with `remove` deletes the model row instead.
    // The print numbers of the controls selection lines, in table order.
    std::vector<int> ControlsPrintNumbers() const;
    void ExpandModelRow(zolva::platform::CCoreGrid &grid, int rowHeight, int defaultWidth, bool remove, bool border,
                        const QString &templateName, int modelRow, bool boldFirst);

    // ---- resolvers a derived report overrides ----
    virtual void FillCharts(CFanChartControl *chart, int kind);
    virtual QString GetPdfFileName();
    virtual void GetVariableValue(int pos, const QString &text, QString &value);
    QString GetDescriptionValue(int pos, const QString &text) const;

    // ---- output ----
    // Column widths, fitted rows and the units' first pages: what is done
    // once before the first page is painted.
    void PreparePrinting();
    // The PDF folder and file name of this report (the folder may not exist).
    QString PdfFolder() const;
    QString PdfFilePath();
    // Writes the report as a PDF at `path`.
    zolva::Status WritePdf(const QString &path);
    // Prints on m_strPrinterName: the PDF printer's name writes the PDF
    // under PdfFilePath(); any other name goes to that printer. Errors
    // carry the message to show.
    zolva::Status Print();
    bool PrintPreview();

    // Draws the unit drawing a unit-drawing cell names into `rect`.
    void DrawUnitDrawingCell(QPainter &painter, const QRect &rect, int row, int col);
    // Letters of a unit position: 1-26 A-Z, 27 AA, 53 AAA.
    static QString UnitLetters(int position);
    // The footer texts of column 1 for a page (1-based) of `pageCount`.
    void UpdateFooterForPage(int page, int pageCount);

    // ---- members ----
    zolva::reports::PrintJob m_job; // the print this view makes
    QString m_strPrinterName;
    QString m_strOfferHeader;
    QString m_strUnitHeader = QStringLiteral("Rephead1.ogl");
    QString m_strFurtherHeader;
    QString m_strFootT = QStringLiteral("repFootT.ogl"), m_strHead0 = QStringLiteral("rephead0.ogl");
    QString m_strClosing = QStringLiteral("repFoot.ogl");
    int m_nPageRows = 0;
    QStringList m_arrTempPictures;
    QStringList m_arrTempDrawings;
    std::vector<int> m_arrLandscapeRows;
    bool m_bPageLandscape = false;
    std::vector<int> m_arrFitRows;
    std::vector<int> m_arrTemplateFitRows;
    std::vector<int> m_arrDocumentStarts;
    // The first row of each appended block (a template, a data sheet), ascending.
    std::vector<int> m_arrBlockStarts;
    int m_nCurrentUnitPos = 0;
    bool m_bVariableFlag = false;
    QString m_strPageHeader = QStringLiteral("paghead.ogl");
    // The two title texts the unit report clears for a unit without sections.
    QString m_strTitle1, m_strTitle2;
    // The last page of the print job (the decoration's "last page").
    int m_nLastPage = 0;
    // The sections printed without their data sheet, by kind name.
    QStringList m_arrMissingSheets;

protected:
    friend class CReportPrintGrid;
    virtual void SetPageOrientation(zolva::platform::CGridPageInfo &info);
    virtual void DrawPageDecoration(QPainter &painter, const zolva::platform::CGridPageInfo &info);
    // The template folder followed by the name.
    static QString TemplatePath(const QString &name);
    bool LoadTemplate(zolva::platform::CCoreGrid &grid, const QString &name) const;
    // No value and no picture in rows first..last of the print grid.
    bool RowsEmpty(int first, int last) const;
    // The rows of first..last that print something.
    int TextRows(int first, int last) const;
    // After pagination: no block's heading is left at the foot of a page
    // without its first rows, no block's last few rows stand alone on the
    // next page, and a page of a few lines is filled by what follows it.
    void KeepBlocksTogether();

    COffer *m_pOffer = nullptr;
    CReportPrintGrid m_grid{*this};
    zolva::platform::CCoreGrid m_work;
    std::vector<zolva::platform::CGridPage> m_pages;
    // The profile's settings the footers print ("Version", "SYSTABLE",
    // "DataVersFix"), read at the first page of a print.
    struct FooterSettings {
        QString version;
        int sysTable = 100;
        QString dateFix;
    };
    std::optional<FooterSettings> m_footerSettings;
    // The footer's texts that follow only from the edition and the print
    // language; a print begins without them.
    struct FooterTexts {
        int brand = -1;
        QString language;
        QString program;
        QString maxRowsKey, headRowsKey;
        QString offerNumber;
    };
    FooterTexts m_footerTexts;
    // While a print is prepared: how many of the rows 1..r print something.
    std::vector<int> m_textRowsUpTo;
private:
    // FillTemplateVariables' cells of the drawing codes ("/Z", "/S"), the fan chart ("/Y")
    // and the unit's drawing ("/w"); the last true when it took out the cell's covered rows.
    void FillDrawingCell(zolva::platform::CCoreGrid &grid, int r, int c, const QString &pattern);
    void FillFanChartCell(zolva::platform::CCoreGrid &grid, int r, int c);
    bool FillUnitDrawingCell(zolva::platform::CCoreGrid &grid, int r, int c, const zolva::platform::CGridRange &covered,
                             bool hasCover, int brand, int &rowCount);
};
