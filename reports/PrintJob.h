#pragma once

// One print's own state, handed down the print with its view: the dialog's
// choices it is made with, which print it is, where its PDF goes, and the
// cursors the report codes read while its pages are filled. Nothing of it is
// stored with the offer.

#include <QString>

#include <cstdint>

namespace zolva::reports {

// The print dialog's choices. The frame keeps the last ones for the next
// dialog; a unit made or opened in the window starts again from these.
struct PrintOptions {
    int prices = 0;          // "Stampa prezzi"
    int summary = 0;         // the offer's price summary after its units' pages
    int summaryOnly = 0;     // the price summary alone: the units give their records, no pages
    int cadSheet = 0;        // the production drawing's sheet
    int saveCadFile = 0;     // the production drawing saved as a file
    int fanGraph = 0;        // the fans' performance charts
    int controlsDiagram = 0; // the controls' functional diagram
    int coilOption = 2;      // the coils' print option the dialog lists
    int coilResidual = 0;
    int drawing = 1;         // "Stampa disegno": the pages show the unit's drawing

    // A new unit or offer begun in the window starts from these; the
    // others hold for the session.
    void StartNewUnit()
    {
        drawing = 1;
        coilOption = 2;
        coilResidual = summary = summaryOnly = 0;
    }
};

struct PrintJob {
    PrintOptions options;
    bool wholeOffer = false; // the whole offer is printed: the footer's check code sums its units
    // Every unit the whole-offer walk has met so far has panel code 1: the
    // price summary prints without its logo.
    bool everyUnitPanelCode1 = false;
    int outputMode = 0;      // 0 one unit, 1 the whole offer, 4 PDF files under a prepared name
    QString outputFileName;  // below the PDF folder, for output mode 4
    int currentUnit = -1;    // the record of COffer::m_arrQuote1 a price summary line prints
    std::int16_t currentModule = 0;        // the print-order module the excluded accessories page lists
    std::int16_t currentControlsLine = -1; // the controls line a controls page row prints; -1 none
    int reportPage = 0;                    // the page the footer is written for
};

} // namespace zolva::reports
