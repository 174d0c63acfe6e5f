#pragma once

// What a section's data sheet asks of the reports (reports/): the fan-curve
// chart of a "/G" cell. The reports install their implementation at
// start-up (InstallReportSheets); until one is installed a chart cell is
// left empty. The sheets go to the report's print grid through
// IReportPages (ReportPages.h).
//
// Not owned; tests install theirs for their own life.

#include <QString>

class CBaseSect;
namespace zolva::platform {
class CCoreGrid;
struct CGridRange;
} // namespace zolva::platform

class CReportHooks {
public:
    virtual ~CReportHooks();
    // Puts the section's fan-curve chart in the cell, or the supplier's
    // ready chart picture when the section names one that exists; returns
    // the text the cell now holds (the picture's path, else empty).
    virtual QString PlaceFanChart(CBaseSect &section, zolva::platform::CCoreGrid &grid,
                                  const zolva::platform::CGridRange &cell);
};

CReportHooks &ReportHooks();
void SetReportHooks(CReportHooks *hooks); // nullptr: the defaults
