/*
 * Connects reports to the user interface through three pieces that RegisterReportForms installs:
 * an output that previews or prints a report grid, a pane listing a bill of materials, and the
 * dialog that asks what to print. The dialog's constructor builds its widgets and runs
 * OnInitDialog, which loads the offer's rows into m_grid and shows them with their totals.
 * m_dSellingLevel is the value its handlers share: typing changes it, OnCalcola recomputes rows
 * and totals with it, and leaving the edit writes it back as text. After an accepted exec the
 * caller must run ApplyChoices before it reads Options(), since the check boxes are copied only
 * there.
 */
#include "reports/forms/ReportForms.h"

#include "platform/AppState.h"
#include "db/DBCmdBase.h"
#include "db/Language.h"
#include "model/Offer.h"
#include "platform/Messages.h"
#include "platform/Paths.h"
#include "platform/Helpers.h"
#include "pricing/SheetTexts.h"
#include "pricing/UnitPrices.h"
#include "model/WindowMessages.h"
#include "platform/Notifier.h"
#include "reports/BomGrid.h"
#include "reports/OfferWorkbooks.h"
#include "reports/PrnGridView.h"
#include "ui/GenGridWnd.h"
#include "ui/MainFrame.h"
#include "ui/NumberEntry.h"
#include "ui/OfferOutputs.h"
#include "ui/DAOCombo.h"
#include "ui/SectionForms.h"
#include "ui/ZolvaDoc.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QTableWidget>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

using zolva::pricing::UiLanguage;

// A caption: its language text, or the template's own while the text is missing.
QString Caption(const QString &text, const char *fallback)
{
    // Trimming serves the test only: a text of nothing but spaces gives the fallback, while a real
    // text is returned with its spaces kept.
    return text.trimmed().isEmpty() ? QString::fromUtf8(fallback) : text;
}

class CReportOutput : public IReportOutput {
public:
    // Runs modally and answers true once the window is closed, whether or not the user printed
    // from it. The grid is captured by reference, which holds because exec() returns before the
    // caller's grid can go away.
    bool Preview(zolva::platform::CCoreGrid &grid, const QString &) override
    {
        QPrinter printer(QPrinter::HighResolution);
        printer.setFullPage(true);
        QPrintPreviewDialog dialog(&printer, QApplication::activeWindow());
        // Its title in the interface language, as the menu item that opens it.
        dialog.setWindowTitle(QStringLiteral("%1 - %2").arg(QApplication::applicationName(),
                                                            Caption(UiLanguage::GetText(12550), "Print preview")
                                                                .remove(QLatin1Char('&'))));
        // Printing from the preview (to a printer or to a PDF file) paints
        // the same vector pages the preview shows.
        QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                         [&grid](QPrinter *p) { (void)PaintReportOnPrinter(grid, *p); }); // shows what it painted
        dialog.resize(1100, 900);
        dialog.exec();
        return true;
    }

    bool PrintOnPrinter(zolva::platform::CCoreGrid &grid, const QString &name) override
    {
        // An empty name asks for the system's default printer. The result is null when there is no
        // default or no printer of that name, and the name must also match exactly, so a job is
        // refused rather than sent to another device.
        const QPrinterInfo info = name.isEmpty() ? QPrinterInfo::defaultPrinter() : QPrinterInfo::printerInfo(name);
        if (info.isNull() || (!name.isEmpty() && info.printerName() != name))
            return false;
        QPrinter printer(info, QPrinter::HighResolution);
        return PaintReportOnPrinter(grid, printer).ok();
    }
};

// The bill of materials of the unit, rebuilt each time the pane is shown.
class CDistBaseView : public CGenGridWnd {
public:
    CDistBaseView(QWidget *parent, CZolvaDoc *doc) : CGenGridWnd(parent), m_pDoc(doc) { Initialize(); }

protected:
    bool event(QEvent *e) override
    {
        // The cast gives null for ordinary Qt events, which go on to the base class. The
        // activation message is consumed here even when there is no document or offer; the grid
        // then keeps what it held.
        if (auto *m = dynamic_cast<zolva::platform::WindowMessageEvent *>(e); m && m->message() == unsigned(UM_VIEW_ACTIVATED)) {
            if (m_pDoc && m_pDoc->GetOffer()) {
                // Updates are locked around the whole fill, so the grid is not redrawn row by row;
                // the layout is synchronised only after the lock is released.
                LockUpdate(true);
                // The last argument is the screen scale against 96 dpi: 1.0 at 96, 1.5 at 144.
                FillBillOfMaterials(*m_pDoc->GetOffer(), Grid(), logicalDpiX() / 96.0);
                LockUpdate(false);
                SyncLayout();
            }
            e->accept();
            return true;
        }
        return CGenGridWnd::event(e);
    }

private:
    CZolvaDoc *m_pDoc;
};

} // namespace

// ---------------------------------------------------------------- print-all dialog

zolva::Status PaintReportOnPrinter(zolva::platform::CCoreGrid &grid, QPrinter &printer)
{
    // From the sheet's corner, whatever margins the printer keeps.
    printer.setFullPage(true);
    return PaintReportPages(grid, printer);
}

// The handlers are connected and every widget exists before OnInitDialog runs as the last step,
// because it fills, hides and disables them. The options are taken as a copy, so a cancelled
// dialog leaves the caller's set untouched.
CDlgStampaTutti::CDlgStampaTutti(bool currentUnit, bool noPdf, COffer *offer,
                                 const zolva::reports::PrintOptions &options, QWidget *parent, int outputMode)
    : QDialog(parent), m_bCurrentUnit(currentUnit), m_bNoPdf(noPdf), m_nOutputMode(outputMode), m_pOffer(offer),
      m_options(options)
{
    setObjectName(QStringLiteral("dialog267"));
    setWindowTitle(Caption(UiLanguage::GetText(102730), "Stampa"));
    auto *layout = new QVBoxLayout(this);
    auto *grid = new QGridLayout;
    layout->addLayout(grid);
    // Makes one option box, named "check" plus its id, and puts it in the given row and column of
    // the grid.
    const auto check = [&](int id, const QString &text, const char *caption, int row, int col) {
        auto *box = new QCheckBox(Caption(text, caption), this);
        box->setObjectName(QStringLiteral("check%1").arg(id));
        grid->addWidget(box, row, col);
        return box;
    };
    m_pDrawing = check(1168, UiLanguage::GetText(27250), "Stampa disegno", 0, 0);
    m_pPdf = check(1169, UiLanguage::GetText(27280), "Export to PDF", 0, 1);
    m_pPrices = check(1170, UiLanguage::GetText(27260), "Stampa prezzi", 0, 2);
    m_pResidual = check(1173, UiLanguage::GetText(133680), "Residuo Batteria", 1, 0);
    m_pCad = check(1174, UiLanguage::GetText(135230), "Stampa tavola Cad", 1, 1);
    m_pSaveCad = check(1175, UiLanguage::GetText(135240), "Salva file Cad", 2, 1);
    m_pFanGraph = check(1346, UiLanguage::GetText(135225), "Stampa grafico vent", 1, 2);
    m_pDiagram = check(1176, UiLanguage::GetText(135235), "Stampa schema funzionale regolazione", 2, 0);
    grid->addWidget(new QLabel(Caption(UiLanguage::GetText(29520), "Linguaggio stampa"), this), 3, 0);
    m_pLanguage = new CDAOCombo(this);
    m_pLanguage->setObjectName(QStringLiteral("combo1023"));
    grid->addWidget(m_pLanguage, 3, 1);
    m_pCoilOption = new QComboBox(this);
    m_pCoilOption->setObjectName(QStringLiteral("combo1024"));
    // The item data 1 to 3 is the option's value, not the index 0 to 2; ShowOptions looks it up
    // and ApplyChoices reads it back.
    m_pCoilOption->addItem(UiLanguage::GetText(133600), 1);
    m_pCoilOption->addItem(UiLanguage::GetText(133610), 2);
    m_pCoilOption->addItem(UiLanguage::GetText(133620), 3);
    grid->addWidget(m_pCoilOption, 3, 2);
    grid->addWidget(new QLabel(Caption(UiLanguage::GetText(27310), "Selling level"), this), 4, 0);
    m_pSellingLevel = new QLineEdit(this);
    m_pSellingLevel->setObjectName(QStringLiteral("edit1009"));
    m_pSellingLevel->setMaxLength(50);
    // A level typed is judged when the user leaves the edit or asks for the totals.
    new CNumberEntry(m_pSellingLevel, zolva::sections::ranges::kSellingLevel);
    grid->addWidget(m_pSellingLevel, 4, 1);
    m_pCalcola = new QPushButton(Caption(UiLanguage::GetText(47090), "&Calcola"), this);
    m_pCalcola->setObjectName(QStringLiteral("button1045"));
    grid->addWidget(m_pCalcola, 4, 2);
    auto *createXls = new QPushButton(Caption(UiLanguage::GetText(135620), "&Crea Xls Offer"), this);
    createXls->setObjectName(QStringLiteral("button1048"));
    grid->addWidget(createXls, 4, 3);
    connect(createXls, &QPushButton::clicked, this, [this] {
        if (!m_pOffer)
            return;
        // The workbook speaks the print language the dialog shows, not the last print's.
        if (const QString language = m_pLanguage->currentText(); !language.isEmpty())
            AppPrintLanguage().Open(language, -1);
        zolva::reports::CreateOfferWorkbook(*m_pOffer, 1);
    });

    m_pTable = new QTableWidget(this);
    m_pTable->setObjectName(QStringLiteral("grid1047"));
    m_pTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_pTable->verticalHeader()->hide();
    m_pTable->setMinimumSize(1150, 160);
    layout->addWidget(m_pTable);

    auto *totals = new QGridLayout;
    layout->addLayout(totals);
    totals->addWidget(new QLabel(Caption(UiLanguage::GetText(134160), "Calculation Detail:"), this), 0, 0);
    m_pTotalCaption = new QLabel(this);
    m_pTotal = new QLabel(this);
    m_pTotal->setObjectName(QStringLiteral("static1237"));
    m_pControlsCaption = new QLabel(this);
    m_pControlsTotal = new QLabel(this);
    m_pControlsTotal->setObjectName(QStringLiteral("static1239"));
    for (QLabel *label : {m_pTotal, m_pControlsTotal})
        label->setStyleSheet(QStringLiteral("font-weight: bold"));
    totals->addWidget(m_pTotalCaption, 0, 1);
    totals->addWidget(m_pTotal, 0, 2);
    totals->addWidget(m_pControlsCaption, 0, 3);
    totals->addWidget(m_pControlsTotal, 0, 4);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Cancel)->setText(Caption(UiLanguage::GetText(40000), "Annulla"));
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &CDlgStampaTutti::OnIdOk);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_pCalcola, &QPushButton::clicked, this, &CDlgStampaTutti::OnCalcola);
    // textEdited is sent for the user's typing only, so the setText calls in the handlers below do
    // not start this one again.
    connect(m_pSellingLevel, &QLineEdit::textEdited, this, &CDlgStampaTutti::OnChangeSellingLevel);
    connect(m_pSellingLevel, &QLineEdit::editingFinished, this, &CDlgStampaTutti::OnKillFocusSellingLevel);
    OnInitDialog();
}

void CDlgStampaTutti::OnInitDialog()
{
    if (!m_pOffer)
        return;
    COffer &offer = *m_pOffer;
    m_grid.m_dMultiplier = zolva::pricing::GetUnitMultiplier(offer);
    // The user's price level; a missing setting counts as 0. Below 2 the dialog hides prices and
    // amounts.
    m_grid.m_nPriceLevel = AppState().GetProfileInt(QStringLiteral("Options"), QStringLiteral("WINVER"), 0);
    // Validity and the offending row are reset together before loading, as OnIdOk tests the first
    // and names the second in its message.
    m_grid.m_bValid = true;
    m_grid.m_bHeaderMode = m_bCurrentUnit;
    m_grid.m_strOffendingRow.clear();
    // The euro sign stands in when the offer has no currency text, and also for currency id 11
    // whatever its text says.
    m_grid.m_strCurrency = offer.PRICECURR.trimmed().isEmpty() || offer.IDValuta == 11 ? QStringLiteral("€")
                                                                                       : offer.PRICECURR.trimmed();
    // An offer not yet saved has no rows to list.
    m_bLoaded = offer.IDOffer < 0 || m_grid.Load(offer);
    // The offer's own selling level, which OK gives back to it: the net
    // prices shown are the offer's, not those of a level 0.
    if (m_grid.m_nPriceLevel >= 2 && offer.Sconto > 0.0)
        m_dSellingLevel = offer.Sconto;
    // The grid gets its rate before the rows are shown and before RowPass, the same order as in
    // OnCalcola.
    m_grid.m_dRate = m_dSellingLevel;
    ShowRows();
    m_totals = m_grid.RowPass(offer, m_dSellingLevel);
    ShowTotals();

    m_pLanguage->AttachSession(&DataSources().m_dsLanguage, 1, 2);
    if (m_pLanguage->OpenQuery(QStringLiteral("SELECT * FROM LINGUAGGI")))
        m_pLanguage->FillFromQuery();
    // Reached with an empty list when the query fails or returns no rows; two built-in names then
    // keep the choice usable.
    if (m_pLanguage->count() == 0)
        m_pLanguage->addItems({QStringLiteral("Italiano"), QStringLiteral("English")});
    m_pLanguage->SelectByText(
        AppState().GetProfileString(QStringLiteral("Options"), QStringLiteral("StampaLang"), QStringLiteral("Italiano")));

    // Must come before the price level is judged: the branch below unticks the price box, which
    // ShowOptions would tick again from the options passed in.
    ShowOptions();
    // These two are fixed here, whatever the caller's options held.
    m_options.summary = 1;
    m_options.summaryOnly = 0;
    const int level = m_grid.m_nPriceLevel;
    if (level < 2) {
        m_dSellingLevel = 0.0;
        m_options.prices = 0;
        // The box is unticked as well as hidden because OnIdOk reads m_options.prices from it
        // again; a tick left behind would bring the prices back.
        m_pPrices->setChecked(false);
        m_pPrices->hide();
        for (QWidget *w : std::initializer_list<QWidget *>{m_pSellingLevel, m_pCalcola})
            w->setEnabled(false);
    } else {
        m_pPrices->show();
        // When only the current unit is printed, the level and the price choice are shown but
        // cannot be changed.
        m_pSellingLevel->setEnabled(!m_bCurrentUnit);
        m_pPrices->setEnabled(!m_bCurrentUnit);
        m_pCalcola->setEnabled(!m_bCurrentUnit);
    }
    if (m_nOutputMode == 4)
        for (QWidget *w : std::initializer_list<QWidget *>{m_pCad, m_pSaveCad, m_pPdf, m_pDiagram})
            w->hide();
    // A command that cannot write a PDF (the preview) does not offer it.
    if (m_bNoPdf)
        m_pPdf->hide();
    OnKillFocusSellingLevel();
}

// Returns what the label shows, so the text is empty whenever ShowTotals has withheld the amount.
QString CDlgStampaTutti::NetTotalText() const { return m_pTotal->text(); }
QString CDlgStampaTutti::NetControlsTotalText() const { return m_pControlsTotal->text(); }

// Rebuilds the whole table from m_grid. The grid counts rows and columns from 1 and keeps the
// titles in row 0, while the table counts from 0, hence the "- 1" in the table calls. clear()
// drops the titles too, so they are set on every run.
void CDlgStampaTutti::ShowRows()
{
    const int rows = m_grid.RowCount();
    m_pTable->clear();
    m_pTable->setColumnCount(CPrintAllGrid::kColumns);
    m_pTable->setRowCount(rows);
    QStringList titles;
    for (int c = 1; c <= CPrintAllGrid::kColumns; ++c)
        titles << m_grid.CellText(0, c);
    m_pTable->setHorizontalHeaderLabels(titles);
    // Widths in pixels at 96 dpi, scaled in whole numbers: 65 at 144 dpi becomes 65 * 144 / 96 =
    // 97. A 0 sets no width.
    const int widths[CPrintAllGrid::kColumns] = {65, 200, 80, 35, 100, 100, 0, 0, 50, 0, 80, 100, 100};
    for (int c = 1; c <= CPrintAllGrid::kColumns; ++c) {
        m_pTable->setColumnHidden(c - 1, !CPrintAllGrid::IsColumnShown(c));
        if (widths[c - 1] > 0)
            m_pTable->setColumnWidth(c - 1, widths[c - 1] * logicalDpiX() / 96);
    }
    for (int r = 1; r <= rows; ++r)
        for (int c = 1; c <= CPrintAllGrid::kColumns; ++c) {
            auto *item = new QTableWidgetItem(m_grid.CellText(r, c));
            item->setTextAlignment((c == 9 ? Qt::AlignHCenter : Qt::AlignRight) | Qt::AlignVCenter);
            // The table takes ownership of the item, and clear() deletes it on the next run.
            m_pTable->setItem(r - 1, c - 1, item);
        }
    // A title or a cell longer than its column widens the column: nothing is cut.
    for (int c = 1; c <= CPrintAllGrid::kColumns; ++c) {
        if (!CPrintAllGrid::IsColumnShown(c))
            continue;
        // Starts from the width the title needs and takes the longest cell text plus 12 pixels if
        // that is more. The column is only ever widened here.
        int needed = m_pTable->horizontalHeader()->sectionSizeHint(c - 1);
        for (int r = 0; r < rows; ++r)
            if (const QTableWidgetItem *item = m_pTable->item(r, c - 1))
                needed = std::max(needed, m_pTable->fontMetrics().horizontalAdvance(item->text()) + 12);
        if (m_pTable->columnWidth(c - 1) < needed)
            m_pTable->setColumnWidth(c - 1, needed);
    }
}

void CDlgStampaTutti::ShowTotals()
{
    // A level of exactly 1 selects the list captions, any other level the net ones; the captions
    // alone depend on this, not the amounts.
    const bool net = m_dSellingLevel != 1.0;
    m_pTotalCaption->setText(Caption(net ? UiLanguage::GetText(90775) : UiLanguage::GetText(90770), "Total List"));
    m_pControlsCaption->setText(
        Caption(net ? UiLanguage::GetText(90777) : UiLanguage::GetText(90776), "Total List Ulvo"));
    // A user without the price access level sees no amount.
    if (m_grid.m_dMultiplier > 0.0 && m_grid.m_nPriceLevel >= 2) {
        // Needs a multiplier above 0 as well as the price level; otherwise both amounts are
        // cleared, so no earlier figure stays visible.
        m_pTotal->setText(QString::asprintf("€ %.0f", RoundValue(m_totals.net, 0)));
        m_pControlsTotal->setText(QString::asprintf("€ %.0f", RoundValue(m_totals.netControls, 0)));
    } else {
        m_pTotal->clear();
        m_pControlsTotal->clear();
    }
}

void CDlgStampaTutti::OnCalcola()
{
    // A refused level leaves the totals as they were.
    double level = m_dSellingLevel;
    // The checks run in this order and stop at the first failure. The level is read into a local,
    // so m_dSellingLevel changes only after all of them pass.
    if (!m_pOffer || !CNumberEntry::CommitAll(this) || !CNumberEntry::Of(m_pSellingLevel)->Read(level))
        return;
    m_dSellingLevel = level;
    // Header mode, set at the start for a current-unit print, is switched off before the rows are
    // read again.
    m_grid.m_bHeaderMode = false;
    m_grid.m_dRate = m_dSellingLevel;
    m_grid.m_dMultiplier = zolva::pricing::GetUnitMultiplier(*m_pOffer);
    ShowRows();
    m_totals = m_grid.RowPass(*m_pOffer, m_dSellingLevel);
    ShowTotals();
    OnKillFocusSellingLevel();
}

void CDlgStampaTutti::OnChangeSellingLevel()
{
    QString text = m_pSellingLevel->text();
    // A lone dot is the start of an entry such as ".5": it is left alone and the previous level
    // stays in force.
    if (text == QLatin1String("."))
        return;
    const int dot = int(text.indexOf(QLatin1Char('.')));
    const QString decimals = dot >= 0 ? text.mid(dot + 1) : text;
    // At most three decimals: "1.2345" has the dot at 1 and "2345" after it, four characters, so
    // after the message the last one is cut and "1.234" remains.
    if (decimals.size() > 3) {
        zolva::platform::MessageBox(UiLanguage::GetText(135200));
        text.chop(1);
        m_pSellingLevel->setText(text);
    }
    // Followed as it is typed only while its range takes it.
    if (double level = 0.0; CNumberEntry::Of(m_pSellingLevel)->Peek(level))
        m_dSellingLevel = level;
}

void CDlgStampaTutti::OnKillFocusSellingLevel()
{
    // Shows the level in force, not the text typed, so an entry that Peek did not take is replaced
    // by the last good one. A level of 0.5 reads "0.500".
    m_pSellingLevel->setText(QString::asprintf("%.3f", m_dSellingLevel));
}

void CDlgStampaTutti::ShowOptions()
{
    const zolva::reports::PrintOptions &o = m_options;
    m_pDrawing->setChecked(o.drawing != 0);
    m_pResidual->setChecked(o.coilResidual != 0);
    m_pPrices->setChecked(o.prices != 0);
    m_pCad->setChecked(o.cadSheet != 0);
    m_pSaveCad->setChecked(o.saveCadFile != 0);
    // findData gives -1 for a value not in the list, which leaves the combo with no selection;
    // ApplyChoices then stores -1.
    m_pCoilOption->setCurrentIndex(m_pCoilOption->findData(o.coilOption));
    m_pFanGraph->setChecked(o.fanGraph != 0);
    m_pDiagram->setChecked(o.controlsDiagram != 0);
}

void CDlgStampaTutti::OnIdOk()
{
    // A number entry that is refused keeps the dialog open.
    if (!CNumberEntry::CommitAll(this))
        return;
    m_strPrintLanguage = m_pLanguage->currentText();
    // isVisible() is true only while the dialog itself is shown, so this must be read before
    // accept() closes it. A hidden PDF box, ticked or not, means no export.
    m_bExportPdf = m_pPdf->isChecked() && m_pPdf->isEnabled() && m_pPdf->isVisible();
    m_options.prices = m_pPrices->isChecked() ? 1 : 0;
    // An invalid grid blocks OK only for a user with price level 2 or more who prints more than
    // the current unit. Otherwise the message names the offending row in place of "(V1)" and the
    // dialog stays open.
    if (m_bCurrentUnit || m_grid.m_nPriceLevel < 2 || m_grid.m_bValid) {
        accept();
        return;
    }
    QString text = UiLanguage::GetText(135350);
    ReplaceInString(QStringLiteral("(V1)"), text, m_grid.m_strOffendingRow);
    zolva::platform::MessageBox(text);
}

// Call after exec() has been accepted and while the dialog still exists, since the boxes are read
// directly. The price choice is not copied here, because OnIdOk has already stored it.
void CDlgStampaTutti::ApplyChoices()
{
    if (!m_strPrintLanguage.isEmpty())
        AppPrintLanguage().Open(m_strPrintLanguage, -1);
    zolva::reports::PrintOptions &o = m_options;
    o.drawing = m_pDrawing->isChecked() ? 1 : 0;
    o.coilResidual = m_pResidual->isChecked() ? 1 : 0;
    o.cadSheet = m_pCad->isChecked() ? 1 : 0;
    o.saveCadFile = m_pSaveCad->isChecked() ? 1 : 0;
    o.coilOption = m_pCoilOption->currentIndex() < 0 ? -1 : m_pCoilOption->currentData().toInt();
    o.fanGraph = m_pFanGraph->isChecked() ? 1 : 0;
    o.controlsDiagram = m_pDiagram->isChecked() ? 1 : 0;
}

// When the rows could not be loaded the dialog is never shown, and the caller sees the same result
// as a cancel.
int CDlgStampaTutti::exec()
{
    if (!m_bLoaded)
        return QDialog::Rejected;
    return QDialog::exec();
}

void RegisterReportForms()
{
    // Static because its address is handed over and must stay valid after this function returns.
    static CReportOutput output;
    SetReportOutput(&output);
    offer_outputs::SetPrintDialog([](CMainFrame &frame, bool currentUnit, bool preview, offer_outputs::PrintChoice &choice) {
        COffer *offer = frame.GetDocument() ? frame.GetDocument()->GetOffer() : nullptr;
        if (!offer)
            return false;
        // The preview flag is passed as "no PDF", so a preview does not offer the export.
        CDlgStampaTutti dialog(currentUnit, preview, offer, frame.m_printJob.options, &frame,
                               frame.m_printJob.outputMode);
        if (dialog.exec() != QDialog::Accepted)
            return false;
        // Fills the dialog's options from its boxes, so it must precede the copy back to the print
        // job on the next line.
        dialog.ApplyChoices();
        frame.m_printJob.options = dialog.Options();
        choice.exportPdf = dialog.m_bExportPdf;
        // The selling level is the dialog's only for users who may set it.
        choice.discount = dialog.m_dSellingLevel > 0.0 ? dialog.m_dSellingLevel : -1.0;
        return true;
    });
    // The pane is created on request, with the given parent as its Qt owner.
    section_forms::RegisterPane(1002, [](QWidget *parent, CZolvaDoc *doc) -> QWidget * {
        return new CDistBaseView(parent, doc);
    });
}
