#include "platform/PdfPrinter.h"

const QString g_szPdfPrinterName = QStringLiteral("Orvel PDF PRINTER 400");
const QString g_szPdfPrinterPort = QStringLiteral("ORVEL PDF PRINTER 400");

bool CPdfDriver::BindPrinter(const QString &printerName)
{
    m_printer = printerName;
    return true;
}

void CPdfDriver::Close()
{
    m_printer.clear();
}

void SetupPdfPrinter(std::unique_ptr<CPdfDriver> &driver)
{
    AppState().m_bPdfPrinterActive = false;
    driver = std::make_unique<CPdfDriver>();
    AppState().m_bPdfPrinterActive = driver->BindPrinter(g_szPdfPrinterName);
}
