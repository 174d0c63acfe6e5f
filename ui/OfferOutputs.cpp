// The main frame's print drivers (unit report, price detail, complete
// offer), the walk's per-unit work of the drawing, list, page and PDF modes
// with the names of their files, the transport list, and the print and
// export commands with their enabling rules.

#include "ui/OfferOutputs.h"

#include "platform/AppState.h"
#include "platform/PdfPrinter.h"
#include "ui/WaitDialog.h"
#include "db/Language.h"
#include "db/TextLookup.h"
#include "drawings/DrawingServices.h"
#include "model/BaseSect.h"
#include "model/Offer.h"
#include "model/TransportPieces.h"
#include "model/WindowMessages.h"
#include "platform/GXCadControl.h"
#include "platform/GridStyle.h"
#include "platform/Helpers.h"
#include "platform/Messages.h"
#include "platform/Paths.h"
#include "platform/UserLevels.h"
#include "pricing/UnitPrices.h"
#include "reports/PrnGridView.h"
#include "ui/FrameIds.h"
#include "ui/MainFrame.h"
#include "ui/SectionForms.h"
#include "ui/WorkspaceBars.h"
#include "ui/ZolvaDoc.h"
#include "ui/ZolvaView.h"
#include "pricing/PriceSheet.h"
#include "sections/controls/ControlsOptionSet.h"
#include "pricing/CasingBuildUp.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRectF>

#include <algorithm>
#include <cmath>

using namespace zolva::platform;
using namespace frame_ids;

namespace offer_outputs {
namespace {
PrintDialogRunner &dialogRunner()
{
    static PrintDialogRunner runner;
    return runner;
}
std::function<double(COffer &)> &unitPricer()
{
    static std::function<double(COffer &)> pricer;
    return pricer;
}
} // namespace

QString OfferName(COffer &offer)
{
    QString name = offer.m_strOfferFolder.trimmed();
    if (name.isEmpty())
        name = QString::asprintf("Off%d%d", int(offer.Anno), int(offer.Progr));
    offer.MakeFileNameSafe(name);
    return name;
}

QString DesignationPart(const COffer &offer, int)
{
    // The whole designation, whatever the edition: the catalogue's
    // designations are words ("ZV 30") that a cut of the series prefix
    // would leave as a bare digit or half a word in the file name.
    return (offer.PosRipresa > 99 ? offer.siglaRip : offer.sigla).trimmed();
}

QString InstallationPrefix()
{
    return AppState().GetProfileString(QStringLiteral("PATH"), QStringLiteral("INSTALLATION")) + QLatin1Char('\\');
}

QString PdfFolder()
{
    const QString installation = AppState().GetProfileString(QStringLiteral("Path"), QStringLiteral("Installation"));
    QString folder = AppState().GetProfileString(QStringLiteral("Path"), QStringLiteral("PdfPath"),
                                                 installation + QStringLiteral("\\PDF"));
    // An empty setting (the options dialog writes one) is the default.
    if (folder.trimmed().isEmpty())
        folder = installation + QStringLiteral("\\PDF");
    if (folder.compare(QLatin1String(".\\PDF\\"), Qt::CaseInsensitive) == 0 ||
        folder.compare(QLatin1String("./PDF/"), Qt::CaseInsensitive) == 0)
        folder = installation + QStringLiteral("\\PDF");
    if (folder.endsWith(QLatin1Char('\\')) || folder.endsWith(QLatin1Char('/')))
        folder.chop(1);
    return folder;
}

QString PrintText(int id)
{
    const QString text = AppPrintLanguage().GetText(id);
    return text.trimmed().isEmpty() ? LookupText(id) : text;
}

void SetPrintDialog(PrintDialogRunner runner) { dialogRunner() = std::move(runner); }

bool RunPrintDialog(CMainFrame &frame, bool currentUnit, bool preview, PrintChoice &choice)
{
    return dialogRunner() && dialogRunner()(frame, currentUnit, preview, choice);
}

double UnitPrice(COffer &offer)
{
    if (unitPricer())
        return unitPricer()(offer);
    return CurrencyToDouble(zolva::pricing::CalcPriceSheet(offer, false, nullptr));
}

} // namespace offer_outputs

using offer_outputs::PrintText;

void CMainFrame::SetUnitPricer(std::function<double(COffer &)> pricer) { offer_outputs::unitPricer() = std::move(pricer); }

namespace {

// A folder in the program's spelling (Windows separators), made when missing, one level at a time.
bool MakeFolders(const QString &folder)
{
    const QString path = resolveNoCase(toNativePath(folder));
    return QFileInfo(path).isDir() || QDir().mkpath(path);
}

// Copies a file over another (replacing it); a missing source copies nothing.
bool CopyReplacing(const QString &from, const QString &to)
{
    const QString source = resolveNoCase(toNativePath(from));
    const QString target = resolveNoCase(toNativePath(to));
    if (!QFileInfo::exists(source))
        return false;
    if (QFileInfo::exists(target))
        QFile::remove(target);
    return QFile::copy(source, target);
}

// The file a ".DWG" name stands for: the production drawing writes DXF.
QString DrawingFile(const QString &path)
{
    if (path.endsWith(QLatin1String(".dwg"), Qt::CaseInsensitive))
        return path.left(path.size() - 4) + QStringLiteral(".dxf");
    return path;
}

bool IsPriced(const COffer &offer) { return offer.IsPriced(); }

} // namespace

// ---- the print drivers ----------------------------------------------------------

void CMainFrame::PrintReport(int mode, int, const QString &printer)
{
    if (!m_pDoc)
        return;
    COffer &offer = *m_pDoc->GetOffer();
    const bool keepBusy = AppState().m_bBusy && m_pOfferReport;
    AppState().m_bBusy = true;
    {
        CPrnGridView view;
        view.SetOffer(&offer);
        view.m_job = m_printJob;
        const bool cadMode = m_bCadMode;
        m_bCadMode = false;
        const zolva::reports::PrintOptions &options = m_printJob.options;
        m_bDrawingSaveFailed = false;
        if (options.cadSheet || options.saveCadFile) {
            BuildTransportList(-1, true, nullptr, false);
            ShowSchematicView();
        }
        if (options.saveCadFile && !m_bDrawingSaveFailed) {
            QString name = offer.OfferHeaderTexts[COffer::HDR_ATTENZIONE];
            if (name.isEmpty())
                name = QString::asprintf("Off%d%d", int(offer.Anno), int(offer.Progr));
            offer.MakeFileNameSafe(name);
            const QString path =
                QStringLiteral("%1%2\\%3").arg(offer_outputs::InstallationPrefix(), offer.m_strDrawingPath, name);
            MessageBox(QStringLiteral("%1 %2").arg(LookupText(132800), toNativePath(path)));
        }
        // A unit without controls has no diagram (as in the whole offer's walk).
        if (options.controlsDiagram && offer.REGOLAZIONE)
            DrawControlsDiagram();
        m_bCadMode = cadMode;

        view.OnInitialUpdate();
        AttachCadCells(view);
        bool go = true;
        CWaitDialog wait(&go, LookupText(25050));
        CWaitDialog::PumpMessages();
        m_pDoc->BuildUnitReport(&view, mode);
        wait.Close();
        view.m_strPrinterName = printer;
        if (mode == 1) {
            if (!view.PrintPreview())
                MessageBox(LookupText(1570046, "Unable to print. Check for existence of default printer"));
            else
                m_nLastPrintKind = 2;
        } else if (mode == 0) {
            const zolva::Status done = view.Print();
            if (!done.ok())
                MessageBox(done.error().message(), MB_OK | MB_ICONERROR);
        }
    }
    // The view has closed; a complete print in progress stays busy.
    AppState().m_bBusy = keepBusy;
}

void CMainFrame::PrintPriceDetail(int mode)
{
    if (!m_pDoc)
        return;
    if (mode == 1)
        m_nLastPrintKind = 1;
    m_pDoc->PrintPriceDetail(mode);
    const COffer &offer = *m_pDoc->GetOffer();
    m_pDoc->SetModifiedFlag(IsPriced(offer) || !offer.m_arrGlossary.empty());
}

void CMainFrame::PrintCompleteOffer(bool preview, int mode)
{
    if (!m_pDoc)
        return;
    COffer &offer = *m_pDoc->GetOffer();
    zolva::reports::PrintOptions &options = m_printJob.options;
    const auto keptPrices = options.prices;
    offer_outputs::PrintChoice choice;
    AppState().m_bBusy = true;
    if (!offer_outputs::RunPrintDialog(*this, false, preview, choice)) {
        options.prices = keptPrices;
        AppState().m_bBusy = false;
        return;
    }
    m_pOfferReport = std::make_shared<CPrnGridView>();
    m_pOfferReport->SetOffer(&offer);
    m_pOfferReport->OnInitialUpdate();
    AttachCadCells(*m_pOfferReport);
    m_pOfferReport->ClearPages();
    m_pOfferReport->m_strTitle1.clear();
    // Only this report is the whole offer's: the units' own PDFs it writes
    // on the way are unit prints.
    m_pOfferReport->m_job = m_printJob;
    m_pOfferReport->m_job.wholeOffer = true;
    // The dialog shows the offer's discount for the user to change: its level is the offer's from now on.
    if (choice.discount >= 0.0)
        offer.Sconto = choice.discount;

    if (!ProduceOfferOutputs(short(mode))) {
        options.prices = keptPrices;
        m_pOfferReport.reset();
        AppState().m_bBusy = false;
        if (mode == 4)
            MessageBox(LookupText(132980));
        return;
    }
    if (mode == 2) {
        if (options.summary || options.summaryOnly)
            m_pOfferReport->AppendPriceSummaryPages();
        if (choice.exportPdf) {
            m_pOfferReport->m_strPrinterName = g_szPdfPrinterName;
            // The PDF printer writes into the PDF folder: made when missing.
            MakeFolders(offer_outputs::PdfFolder());
        }
        if (preview) {
            AppState().m_bBusy = true;
            if (m_pOfferReport->PrintPreview())
                m_nLastPrintKind = 3;
            else
                MessageBox(LookupText(1570046, "Unable to print. Check for existence of default printer"));
        } else {
            const zolva::Status done = m_pOfferReport->Print();
            if (!done.ok())
                MessageBox(done.error().message(), MB_OK | MB_ICONERROR);
        }
    } else if (mode == 4) {
        MessageBox(QStringLiteral("%1 %2").arg(LookupText(132805),
                                               toNativePath(offer_outputs::PdfFolder() + offer.m_strPdfSubPath)));
    }
    options.summary = 0;
    options.summaryOnly = 0;
    options.prices = keptPrices;
    // The preview is modal: it has closed by now.
    AppState().m_bBusy = false;
}

// ---- the frame services of the walk ---------------------------------------------

void CMainFrame::ShowSchematicView()
{
    if (!m_pDoc)
        return;
    COffer &offer = *m_pDoc->GetOffer();
    QWidget *info = findChild<QWidget *>(WindowName(kProductionInfo));
    SendViewMessage(m_pProductionDwg, UM_VIEW_ACTIVATED, 0, 0);
    SendViewMessage(info, UM_VIEW_ACTIVATED, 0, 1001);
    const auto *pane = dynamic_cast<const IProductionDrawingPane *>(m_pProductionDwg.data());
    const auto save = [&](int mode) {
        SendViewMessage(m_pProductionDwg, UM_PRODUCTION_MODE, 0, mode);
        if (mode != 0 && pane && pane->LastSaveFailed())
            m_bDrawingSaveFailed = true;
    };
    if (offer.m_bExplicitDrawingFile) {
        save(1);
    } else {
        if (m_printJob.options.cadSheet)
            save(0);
        if (m_printJob.options.saveCadFile || offer.m_bTestRunning)
            save(2);
    }
    // The pane the user put in the client area stays there.
    if (m_pProductionDwg && centralWidget() != m_pProductionDwg)
        m_pProductionDwg->hide();
    SendViewMessage(m_pProductionDwg, UM_VIEW_DEACTIVATED, 0, 1000);
    if (info && centralWidget() != m_pProductionDwg)
        info->hide();
    SendViewMessage(info, UM_VIEW_DEACTIVATED, 0, 1000);
    if (centralWidget() == m_pSchematic)
        m_pSchematic->show();
    SendViewMessage(m_pSchematic, UM_VIEW_ACTIVATED, 0, 1000);
}

void CMainFrame::DrawControlsDiagram()
{
    if (!m_pDoc)
        return;
    COffer &offer = *m_pDoc->GetOffer();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    auto *pane = dynamic_cast<IProductionDrawingPane *>(m_pProductionDwg.data());
    offer.m_dDrawingMode = 1.0;
    const double keptScale = offer.m_dDrawingScale;
    if (offer.m_nUnitLength > 7000 || offer.AltezzaMacchina > 3000)
        offer.m_dDrawingScale = 220.0;
    if (pane)
        pane->DrawControlsDrawing();
    offer.m_dDrawingMode = 0.0;
    if (m_printJob.options.controlsDiagram) {
        // Saved as the unit's controls drawing, which the report's diagram
        // page shows, not over its production drawing of the CAD sheet.
        offer.m_bSaveControlsDrawing = 1;
        SendViewMessage(m_pProductionDwg, UM_PRODUCTION_MODE, 0, 888);
        offer.m_bSaveControlsDrawing = 0;
    }
    if (m_pProductionDwg) {
        if (centralWidget() != m_pProductionDwg)
            m_pProductionDwg->hide();
        for (QWidget *child : m_pProductionDwg->findChildren<QWidget *>())
            SendViewMessage(child, UM_VIEW_DEACTIVATED, 0, 0);
        SendViewMessage(m_pProductionDwg, UM_VIEW_DEACTIVATED, 0, 1000);
    }
    if (centralWidget() == m_pSchematic)
        m_pSchematic->show();
    SendViewMessage(m_pSchematic, UM_VIEW_ACTIVATED, 0, 1000);
    offer.m_bProductionMode = 0;
    offer.m_dDrawingScale = keptScale;
    QApplication::restoreOverrideCursor();
}

void CMainFrame::BuildTransportList(int unit, bool goOn, CWaitDialog *dialog, bool writeLists)
{
    if (!m_pDoc)
        return;
    COffer &offer = *m_pDoc->GetOffer();
    offer.m_dTransportLength = 0.0;
    if (dialog && offer.GetSectionCount() > 0)
        dialog->SetProgress(-1, int(std::trunc(double(unit + 1) / offer.GetSectionCount() * 100.0)));
    if (!goOn)
        return;
    QFile *shortList = writeLists ? m_listFiles[0].get() : nullptr;
    QFile *longList = writeLists ? m_listFiles[1].get() : nullptr;
    const auto write = [](QFile *file, const QString &text) {
        if (file)
            file->write(text.toUtf8());
    };
    if (writeLists && unit == 0) {
        // The columns in the language of the documents.
        QStringList columns;
        for (int id : {132810, 132811, 132812, 132813, 132814, 132815})
            columns << PrintText(id).trimmed();
        const QString header = columns.join(QLatin1Char(';')) + QLatin1Char('\n');
        write(shortList, header);
        write(longList, columns.join(QLatin1Char(';')) + QLatin1Char(';') + PrintText(132816).trimmed() +
                            QLatin1Char(';') + PrintText(132817).trimmed() + QLatin1Char('\n'));
        offer.m_strListText += header;
    }
    const auto cm = [](double mm) { return RoundValue(mm / 10.0, 0); };
    const double allowance = offer.GetProfileAllowance();
    const bool baseCode = offer.Basamento == 2 || offer.Basamento == 3 || offer.Basamento == 5;
    const QString reference =
        unit >= 0 && unit < int(offer.m_arrRigheOfferta.size()) ? offer.m_arrRigheOfferta[std::size_t(unit)].m_strRiferimento
                                                                : offer.RIFERIMENTO;
    // Each module with its share of the casing: the rows add up to the unit's weight.
    const std::vector<double> weights = ModuleTransportWeights(offer);
    int number = 0;
    for (const infoPannelliSezione &module : offer.m_arrModules) {
        const double weight = weights[size_t(number)];
        ++number;
        double ld = 0, ls = 0, wd = 0, ws = 0, h = 0;
        bool split = false;
        int splitPosition = 0;
        for (CBaseSect *section : module.m_arrSections) {
            if (!section)
                continue;
            if (section->m_nType == SECT_PLATE_RECOVERY || section->m_nType == SECT_ROTARY_RECOVERY) {
                split = true;
                splitPosition = section->GetPosition();
                // The module holds no recovery value of its own here.
                section->ResetPercentages(0.0);
            } else {
                section->ResetPercentages(0.0);
            }
            const auto &p = section->m_dPercentages; // LD, LS, WD, H, WS
            ld = std::max(ld, p[0]);
            ls = std::max(ls, p[1]);
            wd = std::max(wd, p[2]);
            h = std::max(h, p[3]);
            ws = std::max(ws, p[4]);
        }
        const bool belowSplit = offer.Verticale && module.m_nFirstSection >= 0 && module.m_nFirstSection < offer.PosRipresa;
        const bool counted = !belowSplit && !module.m_bExcluded;
        if (counted) {
            if (split && splitPosition == 1 && !offer.Verticale)
                offer.m_dTransportLength += module.m_dLength + ls;
            else if (split && splitPosition != 1)
                offer.m_dTransportLength += module.m_dLength;
            else
                offer.m_dTransportLength += module.m_dLength + ls + ld;
        }
        if (baseCode)
            h -= 100.0;
        const QString moduleText = QString::asprintf("L = %.0f - W = %.0f - H = %.0f", cm(module.m_dLength),
                                                     cm(module.m_dWidth + allowance), cm(module.m_dHeight));
        ls = std::max(ls, 80.0);
        ld = std::max(ld, 80.0);
        ws = std::max(ws, 80.0);
        wd = std::max(wd, 80.0);
        h = std::max(h, 80.0);
        QString overhangText = QString::asprintf("LS = %.0f - LD = %.0f - WS = %.0f - WD = %.0f - H = %.0f", cm(ls), cm(ld),
                                                 cm(ws), cm(wd), cm(h));
        if (counted && baseCode) {
            overhangText += offer.Basamento == 3   ? QStringLiteral(" + BAS = 10")
                            : offer.Basamento == 2 ? QStringLiteral(" + PIED = 10")
                                                   : QStringLiteral(" + BAS E PIED = 10");
            h += 100.0;
        }
        const double length = cm(module.m_dLength + ls + ld);
        const double width = cm(module.m_dWidth + allowance + ws + wd);
        const double height = cm(module.m_dHeight + h + (offer.ESECUZIONE == 3 ? 100.0 : 0.0));
        if (writeLists) {
            // The offer as every document numbers it; no field ends in a blank.
            const QString head = QStringLiteral("Off :%1 Mac :%2 Sez :%3;%4;")
                                     .arg(offer.OfferNumberText(), reference.trimmed())
                                     .arg(number)
                                     .arg(int(offer.NMACCHINE));
            const QString sizes = QString::asprintf("%.0f;%.0f;%.0f;%.0f", length, width, height, weight);
            const QString shortRow = head + sizes + QLatin1Char('\n');
            write(shortList, shortRow);
            offer.m_strListText += shortRow;
            write(longList, head + sizes + QLatin1Char(';') + moduleText + QLatin1Char(';') + overhangText +
                                QLatin1Char('\n'));
        }
    }
}

void CMainFrame::AppendUnitToOfferReport(int, bool goOn, CWaitDialog *)
{
    if (!m_pDoc)
        return;
    COffer &offer = *m_pDoc->GetOffer();
    send(Window::MainFrame, UM_PREPARE_PRINT, 0, 0);
    const zolva::reports::PrintOptions &options = m_printJob.options;
    if (options.cadSheet || options.saveCadFile) {
        BuildTransportList(-1, true, nullptr, false);
        ShowSchematicView();
    }
    if (options.controlsDiagram && offer.REGOLAZIONE) {
        zolva::sections::UpdateControls(offer, false, 0);
        DrawControlsDiagram();
    }
    if (m_pOfferReport)
        m_pDoc->BuildUnitReport(m_pOfferReport.get(), 2);
    CWaitDialog::PumpMessages();
    if (goOn && !options.summaryOnly && m_pOfferReport)
        m_pOfferReport->AddPageBreak(true);
}

bool CMainFrame::RenderProductionDrawing(QPainter &dc, const QString &file, const QRectF &rect, int)
{
    auto *pane = dynamic_cast<IProductionDrawingPane *>(m_pProductionDwg.data());
    if (!pane || file.trimmed().isEmpty())
        return false;
    // A folder the offer names relatively is one of the installation, where
    // the pane wrote the drawing, whatever folder the program runs in.
    QString path = toNativePath(file);
    if (QDir::isRelativePath(path))
        path = zolva::platform::joinPath(DrawingSettings().currentDir, path);
    return pane->RenderDrawingFile(dc, resolveNoCase(path), rect);
}

void CMainFrame::AttachCadCells(CPrnGridView &view)
{
    CCoreGrid &grid = view.Grid();
    grid.RegisterControl(GridControlId::Cad,
                         std::make_unique<CGXCadControl>(&grid, [this](QPainter &p, const QString &file, const QRectF &r) {
                             RenderProductionDrawing(p, file, r, 0);
                         }));
}

// ---- the walk's copies of modes 0 and 4 -------------------------------------------

void CMainFrame::ProduceDrawingCopies(int unit, bool goOn)
{
    COffer &offer = *m_pDoc->GetOffer();
    const QString name = offer_outputs::OfferName(offer);
    const QString folder = QStringLiteral("export\\") + name;
    const QString design = offer_outputs::DesignationPart(offer, AppState().m_nBrand);
    QString reference = offer.RIFERIMENTO;
    reference.remove(QLatin1Char('/'));
    offer.MakeFileNameSafe(reference);
    riepilogoPdf &entry = offer.m_arrRiepilogoPdf[offer.IDMacchinaReale];
    const QString keptPath = offer.m_strDrawingPath;
    offer.m_bExplicitDrawingFile = 1;
    for (int copy = 1; copy <= offer.NMACCHINE; ++copy) {
        const int n = ++entry.m_nNumber;
        // As the PDF copies: a unit without reference ends its name at the number or the designation.
        const QString numbered =
            QLatin1Char('\\') +
            QStringLiteral("%1-%2-%3 %4").arg(name, design, QString::asprintf("%02d", n), reference).trimmed() +
            QStringLiteral(".DWG");
        const QString plain =
            QLatin1Char('\\') + QStringLiteral("%1-%2 %3").arg(name, design, reference).trimmed() + QStringLiteral(".DWG");
        entry.m_strText1 = numbered;
        entry.m_strText2 = plain;
        if (copy == 1) {
            // The pane writes the file the path names.
            offer.m_strDrawingPath = toNativePath(folder + numbered);
            BuildTransportList(unit, goOn, nullptr, false);
            ShowSchematicView();
        } else {
            CopyReplacing(DrawingFile(offer.m_strDrawingPath), DrawingFile(folder + numbered));
        }
    }
    offer.m_strDrawingPath = keptPath;
    offer.m_bExplicitDrawingFile = 0;
}

void CMainFrame::ProducePdfCopies(int, bool)
{
    COffer &offer = *m_pDoc->GetOffer();
    const QString folder = offer_outputs::PdfFolder();
    const QString keptSubPath = offer.m_strPdfSubPath;
    const QString name = offer_outputs::OfferName(offer);
    const QString design = offer_outputs::DesignationPart(offer, AppState().m_nBrand);
    riepilogoPdf &entry = offer.m_arrRiepilogoPdf[offer.IDMacchinaReale];
    for (int copy = 1; copy <= offer.NMACCHINE; ++copy) {
        const int n = ++entry.m_nNumber;
        QString file = QStringLiteral("%1-%2-%3 %4").arg(name, design, QString::asprintf("%02d", n), offer.RIFERIMENTO).trimmed();
        offer.MakeFileNameSafe(file);
        // The plain name is made safe as the numbered one is.
        QString plainFile = QStringLiteral("%1-%2 %3").arg(name, design, offer.RIFERIMENTO).trimmed();
        offer.MakeFileNameSafe(plainFile);
        const QString numbered = QLatin1Char('\\') + file + QStringLiteral(".PDF");
        entry.m_strText1 = numbered;
        entry.m_strText2 = QLatin1Char('\\') + plainFile + QStringLiteral(".PDF");
        if (copy == 1) {
            m_printJob.outputMode = 4;
            send(Window::MainFrame, UM_PREPARE_PRINT, 0, 0);
            offer.m_strPdfSubPath += numbered;
            // The report view names its file below the PDF folder.
            QString below = offer.m_strPdfSubPath;
            if (below.startsWith(QLatin1Char('\\')))
                below.remove(0, 1);
            m_printJob.outputFileName = below;
            PrintReport(0, 100, g_szPdfPrinterName);
            if (m_pOfferReport)
                m_pOfferReport->m_strPrinterName = m_strReportPrinter;
        } else {
            CopyReplacing(folder + offer.m_strPdfSubPath, folder + keptSubPath + numbered);
        }
    }
    offer.m_strPdfSubPath = keptSubPath;
}

void CMainFrame::RenameSingleCopies(int mode)
{
    COffer &offer = *m_pDoc->GetOffer();
    const QString folder = mode == 0 ? QStringLiteral("export\\") + offer_outputs::OfferName(offer)
                                     : offer_outputs::PdfFolder() + offer.m_strPdfSubPath;
    for (const auto &[machine, entry] : offer.m_arrRiepilogoPdf) {
        (void)machine;
        if (entry.m_nNumber != 1)
            continue;
        QString from = folder + entry.m_strText1;
        QString to = folder + entry.m_strText2;
        if (mode == 0) {
            from = DrawingFile(from);
            to = DrawingFile(to);
        }
        if (CopyReplacing(from, to))
            QFile::remove(resolveNoCase(toNativePath(from)));
    }
}

// ---- commands ------------------------------------------------------------------------

bool CMainFrame::OutputCommandEnabled(int command) const
{
    const COffer *offer = m_pDoc ? m_pDoc->GetOffer() : nullptr;
    if (!offer)
        return false;
    const bool production = offer->m_bProductionMode;
    const bool printable = IsPriced(*offer) && !production && !offer->m_bPriceChanged && !offer->m_bRunAround;
    const bool stored = !offer->m_arrRigheOfferta.empty() && !offer->m_bNewOffer;
    switch (command) {
    case ID_UNIT_PRINT: return printable;
    case ID_UNIT_PRINT_PREVIEW:
        return m_pDoc->CanPrintPreview() && !offer->m_bPriceChanged;
    case ID_PRICE_DETAIL_PRINT:
        return offer->IsUnitCalculated() && !production && zolva::pricing::HasInternalAccess(*offer);
    case ID_OFFER_PRINT:
    case ID_OFFER_PDF: return stored && printable;
    case ID_EXPORT_CSV:
    case ID_EXPORT_DWG:
    case ID_EXPORT_PDF: return stored && IsPriced(*offer) && !production;
    default: return false;
    }
}

void CMainFrame::UpdateOutputCommandUI()
{
    for (int command : {ID_UNIT_PRINT, ID_UNIT_PRINT_PREVIEW, ID_PRICE_DETAIL_PRINT, ID_OFFER_PRINT, ID_OFFER_PDF,
                        ID_EXPORT_CSV, ID_EXPORT_DWG, ID_EXPORT_PDF})
        if (QAction *action = Action(command))
            action->setEnabled(OutputCommandEnabled(command));
}

void CMainFrame::RunUnitPrint(bool preview)
{
    // A new print, with the choices the dialog showed last.
    zolva::reports::PrintJob job;
    job.options = m_printJob.options;
    m_printJob = job;
    AppState().m_bBusy = true;
    offer_outputs::PrintChoice choice;
    if (offer_outputs::RunPrintDialog(*this, true, preview, choice)) {
        send(Window::MainFrame, UM_PREPARE_PRINT, 0, 0);
        if (preview)
            PrintReport(1, 100, QString());
        else
            PrintReport(0, 100, choice.exportPdf ? g_szPdfPrinterName : QString());
    }
    AppState().m_bBusy = false;
}

void CMainFrame::OnPriceDetailPrint()
{
    COffer &offer = *m_pDoc->GetOffer();
    RecalcUnit(false);
    zolva::pricing::SyncModuleAccessorySections(offer);
    AppState().m_bViewsReady = false;
    m_pDoc->UpdateAllViews(nullptr, HINT_PRICE_CALC);
    m_pDoc->UpdateAllViews(nullptr, HINT_PRICES_SHOWN);
    PrintPriceDetail(1);
    AppState().m_bViewsReady = true;
    UpdateStatusBar(false);
    offer.UpdatePriceChangedFlag();
}

void CMainFrame::OnExportCsv()
{
    COffer &offer = *m_pDoc->GetOffer();
    offer.m_strListText.clear();
    offer.m_dTransportLength = 0.0;
    QString user = AppState().GetProfileString(QStringLiteral("Options"), QStringLiteral("UserName"));
    // The user name is part of a file name.
    offer.MakeFileNameSafe(user);
    const QString names[2] = {QStringLiteral("EXPORT\\Trasp%1%2-%3.csv").arg(user).arg(offer.Anno).arg(offer.Progr),
                              QStringLiteral("EXPORT\\Controllo%1%2-%3.csv").arg(user).arg(offer.Anno).arg(offer.Progr)};
    MakeFolders(QStringLiteral("EXPORT"));
    for (int i = 0; i < 2; ++i) {
        auto file = std::make_shared<QFile>(resolveNoCase(toNativePath(names[i])));
        if (!file->open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
            m_listFiles = {};
            MessageBox(LookupText(60000));
            return;
        }
        m_listFiles[std::size_t(i)] = file;
    }
    const bool done = ProduceOfferOutputs(1);
    m_listFiles = {};
    if (done)
        MessageBox(QStringLiteral("%1 %2").arg(LookupText(132806),
                                               toNativePath(offer_outputs::InstallationPrefix() + names[0])));
    else
        MessageBox(LookupText(132980));
}

void CMainFrame::OnExportDwg()
{
    COffer &offer = *m_pDoc->GetOffer();
    const QString name = offer_outputs::OfferName(offer);
    offer.m_strDrawingPath = QStringLiteral("export\\") + name;
    MakeFolders(offer.m_strDrawingPath);
    const bool done = ProduceOfferOutputs(0) && !m_bDrawingSaveFailed;
    if (done)
        MessageBox(QStringLiteral("%1 %2").arg(LookupText(132800),
                                               toNativePath(offer_outputs::InstallationPrefix() + offer.m_strDrawingPath)));
    else
        MessageBox(LookupText(132980));
    offer.m_strDrawingPath = QStringLiteral("dwg");
}

void CMainFrame::OnExportPdf()
{
    COffer &offer = *m_pDoc->GetOffer();
    const QString name = offer_outputs::OfferName(offer);
    // The folder the PDF copies go to: the PDF folder and the offer's name.
    MakeFolders(offer_outputs::PdfFolder() + QLatin1Char('\\') + name);
    offer.m_strPdfSubPath = QLatin1Char('\\') + name;
    m_printJob.outputMode = 4;
    PrintCompleteOffer(false, 4);
    offer.m_strPdfSubPath.clear();
}

bool CMainFrame::SaveChangedUnitBeforeOutput()
{
    // No: the stored offer, as the user chose.
    if (!m_pDoc->QuerySaveChanges(false))
        return false;
    UpdateStatusBar(true);
    return true;
}

bool CMainFrame::OnOutputCommand(int command)
{
    if (!m_pDoc || !m_pDoc->GetOffer())
        return false;
    // These walk every stored unit of the offer, never the window's copy.
    const bool walksStoredUnits = command == ID_OFFER_PRINT || command == ID_OFFER_PDF || command == ID_EXPORT_PDF ||
                                  command == ID_EXPORT_DWG || command == ID_EXPORT_CSV ||
                                  (command == ID_FILE_PRINT && m_nLastPrintKind == 3);
    if (walksStoredUnits && !SaveChangedUnitBeforeOutput())
        return true;
    switch (command) {
    case ID_UNIT_PRINT: RunUnitPrint(false); return true;
    case ID_UNIT_PRINT_PREVIEW: RunUnitPrint(true); return true;
    case ID_PRICE_DETAIL_PRINT: OnPriceDetailPrint(); return true;
    case ID_FILE_PRINT:
        switch (m_nLastPrintKind) {
        case 1: PrintPriceDetail(0); break;
        case 2: RunUnitPrint(false); break;
        case 3:
            m_printJob.outputMode = 1;
            PrintCompleteOffer(false, 2);
            break;
        default: break;
        }
        return true;
    case ID_OFFER_PRINT:
        m_printJob.outputMode = 1;
        PrintCompleteOffer(false, 2);
        return true;
    case ID_OFFER_PDF:
        m_printJob.outputMode = 1;
        PrintCompleteOffer(true, 2);
        return true;
    case ID_EXPORT_PDF: OnExportPdf(); return true;
    case ID_EXPORT_DWG: OnExportDwg(); return true;
    case ID_EXPORT_CSV: OnExportCsv(); return true;
    default: return false;
    }
}
