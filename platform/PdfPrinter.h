#pragma once

// PDF output. The Windows program printed to a PDF printer driver through
// its automation object; here Qt's own PDF output does the work, so there
// is nothing to install: the "printer" is a name the print code asks for,
// and the driver object only remembers the printer it is bound to.

#include "platform/AppState.h"

#include <QString>

#include <memory>

extern const QString g_szPdfPrinterName; // "Orvel PDF PRINTER 400"
extern const QString g_szPdfPrinterPort; // "ORVEL PDF PRINTER 400"

class CPdfDriver {
public:
    // Binds the driver to the printer by name.
    bool BindPrinter(const QString &printerName);
    // Ends the driver's use (at exit).
    void Close();
    QString PrinterName() const { return m_printer; }
    bool IsBound() const { return !m_printer.isEmpty(); }

private:
    QString m_printer;
};

// Start-up set-up of the PDF printer: creates the driver object into
// `driver`, binds it and sets AppState().m_bPdfPrinterActive.
void SetupPdfPrinter(std::unique_ptr<CPdfDriver> &driver);
