#pragma once

// What the main frame's print drivers and its output walk share: the names
// an offer's output files are made of, the PDF folder, and the print-all
// dialog as one installable call (the reports' forms install the dialog at
// start-up, tests answer for it).

#include <QString>

#include <functional>

class CMainFrame;
class COffer;

namespace offer_outputs {

// The offer's code text, else "Off" with the year and the number
// ("Off202312"); safe for a file name.
QString OfferName(COffer &offer);
// The unit's designation (the return line's past the split) without its
// series prefix: 4 characters, 5 for execution type 3; editions 2 and 3
// cut 3 for execution type 0, else 4; edition 7 cuts 5. Blanks trimmed.
QString DesignationPart(const COffer &offer, int brand);
// Path/PdfPath (default Path/Installation + "\PDF"); ".\PDF\" in any case
// means the installation's; no trailing separator, in the program's spelling (Windows separators).
QString PdfFolder();
// The print language's text, the interface text while it has none.
QString PrintText(int id);
// The profile's PATH/INSTALLATION followed by "\".
QString InstallationPrefix();

// The print-all dialog's answer beyond what it writes into the offer.
struct PrintChoice {
    bool exportPdf = false;  // "Export to PDF"
    double discount = -1.0;  // below 0: the dialog gave none
};
// Shows the dialog (single unit or whole offer, preview or not); on OK it
// has reopened the print language and copied its choices into the offer.
using PrintDialogRunner = std::function<bool(CMainFrame &frame, bool currentUnit, bool preview, PrintChoice &choice)>;
// Without a runner the print commands end as cancelled.
void SetPrintDialog(PrintDialogRunner runner);
bool RunPrintDialog(CMainFrame &frame, bool currentUnit, bool preview, PrintChoice &choice);

// The unit price the walk goes by: zolva::pricing::CalcPriceSheet, or the
// pricer a test gave (CMainFrame::SetUnitPricer).
double UnitPrice(COffer &offer);

} // namespace offer_outputs
