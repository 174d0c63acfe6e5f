#pragma once

// One print's own state, handed down the print with its view: the dialog's
// choices it is made with, which print it is, where its PDF goes, the units
// it has reported and the cursors the report codes read while its pages are
// filled. Nothing of it is stored with the offer.

#include "model/OfferRecords.h"
#include "platform/OleCurrency.h"

#include <QString>

#include <cstdint>
#include <vector>

// What the unit report records of a unit it has printed, for the price
// summary and the footers.
struct infoQuota1 {
    std::int32_t m_nPage = -1; // the page (1-based) the unit's rows end on (PrintJob::AssignUnitPages)
    std::int32_t m_nRow = 0;   // the unit's last report row
    std::vector<elemdistbase> m_arrBom;
    std::int32_t m_nSplitPos = -1, m_nUpperLength = 0, m_nLength = 0, m_nHeight = 0;
    std::int32_t m_nLineHeight = 0, m_nLineHeightRip = 0;
    std::uint8_t m_bVertical = 0;
    std::int32_t m_nUnitRow = 0;
    QString m_strReference, m_strCode;
    std::int32_t m_nPosition = 1;
    COleCurrency m_curPrice;
    double m_dTransferPrice = 0.0, m_dTransferNeighbour = 0.0, m_dExtraPrice = 0.0, m_dFlow = 0.0;
    std::int32_t m_nMachines = 1;
    std::int32_t m_nCurrency = 0;
    std::uint8_t m_bHasControls = 0, m_bSeparateControls = 0;
    double m_dControlsPrice = 0.0;
};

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
    // The units this print has reported, in the order it reported them.
    std::vector<infoQuota1> units;
    int currentUnit = -1;    // the record of `units` a price summary line prints
    std::int16_t currentModule = 0;        // the print-order module the excluded accessories page lists
    std::int16_t currentControlsLine = -1; // the controls line a controls page row prints; -1 none
    int reportPage = 0;                    // the page the footer is written for

    // Each unit's page from the pages' first rows: the page its last row
    // is on; a unit after the last page's first row keeps its page.
    void AssignUnitPages(const std::vector<int> &pageFirstRows)
    {
        for (infoQuota1 &unit : units)
            for (size_t i = 0; i < pageFirstRows.size(); ++i)
                if (pageFirstRows[i] > unit.m_nRow) {
                    unit.m_nPage = int(i);
                    break;
                }
    }
};

} // namespace zolva::reports
