/*
 * Resolves a printer name to the driver, device and output names and the page layout a print job
 * needs, without a dialog.
 */
#include "ui/PrinterDevice.h"

#include "platform/PdfPrinter.h"

#include <QPrinter>
#include <QPrinterInfo>

bool GetPrinterDevice(const QString &printerName, PrinterDeviceNames *names, QPageLayout *pageLayout)
{
    if (!names || !pageLayout)
        return false;
    // Matched first and in any case: this name stands for Qt's own PDF output, so it is not looked
    // up among the installed printers.
    if (printerName.compare(g_szPdfPrinterName, Qt::CaseInsensitive) == 0) {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        *names = {QStringLiteral("Qt PDF"), g_szPdfPrinterName, g_szPdfPrinterPort};
        *pageLayout = printer.pageLayout();
        return true;
    }
    const QPrinterInfo info = QPrinterInfo::printerInfo(printerName);
    if (info.isNull())
        return false;
    QPrinter printer(info, QPrinter::HighResolution);
    *names = {info.makeAndModel(), info.printerName(), info.printerName()};
    *pageLayout = printer.pageLayout();
    return true;
}
