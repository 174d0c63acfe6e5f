#pragma once

// One print's own state, handed down the print with its view: which print it
// is, where its PDF goes and the unit record a summary line is printing. The
// unit (COffer) keeps only the print options the dialog remembers.

#include <QString>

namespace zolva::reports {

struct PrintJob {
    bool wholeOffer = false; // the whole offer is printed: the footer's check code sums its units
    int outputMode = 0;      // 0 one unit, 1 the whole offer, 4 PDF files under a prepared name
    QString outputFileName;  // below the PDF folder, for output mode 4
    int currentUnit = -1;    // the record of COffer::m_arrQuote1 a price summary line prints
};

} // namespace zolva::reports
