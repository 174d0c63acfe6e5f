#pragma once

// The price detail of a unit printed through a grid of its own: the cost
// and price sheet that the price sheet's detail run leaves in the dump
// folder, previewed, printed or written as "...DettaglioPrezzi.PDF".

#include "platform/CoreGrid.h"
#include "platform/Result.h"

#include <QString>

class COffer;

// The grid paints straight onto the printer, the preview or the PDF, so it
// needs no report window of its own.
class CCustGridView {
public:
    // No page margins, the cells centred across the page.
    void InitReportGrid();
    zolva::platform::CCoreGrid &Grid() { return m_grid; }
    void SetOffer(COffer *offer) { m_pOffer = offer; }
    // The PDF of the price detail: the PDF folder, the user name, the unit
    // letters and "DettaglioPrezzi.PDF" (the regression test's own name
    // under its folder); every "/" of the name removed.
    QString PdfFilePath() const;
    // The PDF printer's name writes PdfFilePath() (its folder must exist);
    // another name is that printer.
    zolva::Status Print();
    bool Preview();

    QString m_strPrinterName;

private:
    zolva::platform::CCoreGrid m_grid;
    COffer *m_pOffer = nullptr;
};
