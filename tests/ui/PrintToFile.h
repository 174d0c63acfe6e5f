#pragma once

// "Stampa su file" of the print preview: the previewed pages on a printer in
// PDF mode, written to `file`.

#include "reports/PrnGridView.h"
#include "reports/forms/ReportForms.h"

#include <QPrinter>
#include <QString>

namespace zolva::test {

class PrintToFile : public IReportOutput {
public:
    bool Preview(zolva::platform::CCoreGrid &grid, const QString &) override
    {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(file);
        return PaintReportOnPrinter(grid, printer).ok();
    }
    bool PrintOnPrinter(zolva::platform::CCoreGrid &, const QString &) override { return false; }
    QString file;
};

} // namespace zolva::test
