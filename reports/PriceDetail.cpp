/*
 * Prints a unit's cost and price sheet through a grid whose layout is loaded from a dump file.
 * PrintPriceDetail drives the run: the price calculation comes first, the dump is loaded into the
 * view's grid, and the mode then picks preview, printer or PDF. Print itself tells PDF from paper
 * by the view's printer name alone. The dump is removed after the output.
 */
#include "reports/PriceDetail.h"

#include "platform/AppState.h"
#include "platform/PdfPrinter.h"
#include "model/Offer.h"
#include "platform/Messages.h"
#include "platform/Paths.h"
#include "reports/PrnGridView.h"
#include "reports/ReportSheets.h"

#include <QFileInfo>
#include <QCursor>
#include <QGuiApplication>

using zolva::Error;
using zolva::Status;

void CCustGridView::InitReportGrid()
{
    m_grid.SetMargins(0, 0, 0, 0);
    m_grid.PrintSettings().centerHorizontally = true;
}

QString CCustGridView::PdfFilePath() const
{
    if (!m_pOffer)
        return QString();
    const COffer &offer = *m_pOffer;
    const QString letters = CPrnGridView::UnitLetters(offer.POSMACCHINA);
    const QString installation = AppState().GetProfileString(QStringLiteral("Path"), QStringLiteral("Installation"));
    QString folder = AppState().GetProfileString(QStringLiteral("Path"), QStringLiteral("PDFPath"),
                                                 installation + QStringLiteral("\\PDF"));
    // Just these two exact relative values are moved under the installation folder, since they
    // would otherwise resolve against the process's current directory; another configured value is
    // kept.
    if (folder == QLatin1String(".\\PDF\\"))
        folder = installation + QStringLiteral("\\PDF");
    else if (folder == QLatin1String(".\\RTF\\"))
        folder = installation + QStringLiteral("\\RTF");
    // The name pattern adds its own backslash, so "D:\Out\" is cut to "D:\Out" first.
    if (folder.endsWith(QLatin1Char('\\')))
        folder.chop(1);
    // A "/" of the user name would open a folder of its own.
    QString user = AppState().m_strUserName;
    user.remove(QLatin1Char('/'));
    QString name;
    // The three strings go in with one call, so a percent sign in one is not taken for another's
    // marker. The later calls each fill the lowest marker left: offer number %4, position %5,
    // airflow %6, so their order matters.
    if (offer.m_bAutoTest)
        name = QStringLiteral("%1\\PDF\\%2%3DettaglioPrezzi%4-%5-%6.PDF")
                   .arg(offer.m_strAutoTestFolder, user, letters)
                   .arg(offer.IDOffer)
                   .arg(offer.POSMACCHINA)
                   .arg(offer.GetAirflowAt(99));
    else
        name = QStringLiteral("%1\\%2%3DettaglioPrezzi.PDF").arg(folder, user, letters);
    return name;
}

Status CCustGridView::Print()
{
    if (m_strPrinterName == g_szPdfPrinterName) {
        const QString path = zolva::platform::toNativePath(PdfFilePath());
        const QString folder = QFileInfo(path).absolutePath();
        // The folder is not created here; a missing one ends the print before the grid is asked to
        // write.
        if (!QFileInfo(folder).isDir())
            return Error::literal(QStringLiteral("The PDF folder %1 does not exist"), {folder});
        return m_grid.PrintToPdf(path, QStringLiteral("DettaglioPrezzi"));
    }
    IReportOutput *output = ReportOutput();
    if (!output || !output->PrintOnPrinter(m_grid, m_strPrinterName))
        return Error::literal(QStringLiteral("Unable to print on %1"), {m_strPrinterName});
    return {};
}

bool CCustGridView::Preview()
{
    IReportOutput *output = ReportOutput();
    return output && output->Preview(m_grid, QStringLiteral("DettaglioPrezzi"));
}

void CReportSheets::PrintPriceDetail(COffer &offer, int mode)
{
    // Override cursors form a stack, so the flag is read once and each set is matched by one
    // restore.
    const bool cursor = QGuiApplication::instance() != nullptr;
    if (cursor)
        QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    offer.CalcPriceSheet(true, nullptr);
    if (cursor)
        QGuiApplication::restoreOverrideCursor();
    CCustGridView view;
    view.SetOffer(&offer);
    const QString file = COffer::GetDumpFolder() + QLatin1Char('/') + offer.GetDumpFileName(true);
    if (!view.Grid().LoadLayout(file).ok()) {
        zolva::platform::MessageBox(QStringLiteral("Dettaglio non creato. Operazione annullata"));
        return;
    }
    view.InitReportGrid(); // over the margins the loaded layout brought
    if (mode == 1) {
        view.Preview();
    } else {
        // Mode 4 differs from the other printing modes only by this name; they leave it empty, as
        // the view is new.
        if (mode == 4)
            view.m_strPrinterName = g_szPdfPrinterName;
        const Status done = view.Print();
        if (!done.ok())
            zolva::platform::MessageBox(done.error().message());
    }
    offer.RemovePriceDumps();
}
