#pragma once

// What a print job needs to go to a named printer without a print dialog:
// its driver, device and output names and its current page set-up. The PDF
// printer is Qt's PDF output.

#include <QPageLayout>
#include <QString>

struct PrinterDeviceNames {
    QString driver;
    QString device;
    QString output;
};

// False when either out-parameter is missing or the printer is unknown.
bool GetPrinterDevice(const QString &printerName, PrinterDeviceNames *names, QPageLayout *pageLayout);
