#pragma once

// What the print asks of a section: its data sheet read from its
// template, its codes answered, and the sheet appended to the report's
// print grid. Every kind has the base data sheet and the base answers; the
// kinds with sheets or answers of their own, or further report rows,
// implement ISectionReport (its defaults are the base's).
// The report's print grid is the reports' (IReportPages).

#include "pricing/ReportPages.h"

class CBaseSect;

class ISectionReport {
public:
    // The template(s) read into the sheet(s); false without one.
    virtual bool LoadDataSheetTemplate(int a, int b);
    // The codes of the sheet(s) resolved; grid null: the section's own.
    virtual void FillDataSheet(zolva::platform::CCoreGrid *grid);
    virtual void AppendToReport(IReportPages &pages);
    // The text of the "/v" code at `pos` of a sheet cell's `text`.
    virtual QString &GetReportVariable(int pos, const QString &text, QString &out);
    // The text of the "/d" code at `pos` of a sheet cell's `text`.
    virtual QString &GetDescriptionText(int pos, const QString &text, QString &out);

protected:
    ~ISectionReport() = default;

private:
    CBaseSect &Reported(); // the section that implements it
};

namespace zolva::pricing {

// The section's data sheet(s): the kind's own, else the base sheet.
bool LoadSectionDataSheet(CBaseSect &section, int a, int b);
void FillSectionDataSheet(CBaseSect &section, zolva::platform::CCoreGrid *grid);
// The base data sheet: the section's template from the report folder, its
// codes resolved into `grid` (null: the section's own).
bool LoadBaseDataSheet(CBaseSect &section);
void FillBaseDataSheet(CBaseSect &section, zolva::platform::CCoreGrid *grid);

// The answer of a "/v" or "/d" code of the section's sheets (the data
// sheet, the drawings' title blocks, the fan report): the kind's own, else
// the base's.
QString &ReportVariable(CBaseSect &section, int pos, const QString &text, QString &out);
QString &DescriptionText(CBaseSect &section, int pos, const QString &text, QString &out);
// The base answers of a "/v" code: 1001 the position and type, 1002 the
// length, 6023 and 6024 the pressure drops; a blank for any other.
QString &BaseReportVariable(CBaseSect &section, int pos, const QString &text, QString &out);
// The base answer of a "/d" code: the position for 0, else the language
// text of that id. A grid-edited section (CBaseSectGrid) answers 1 to 2000
// with the text of the accessory's chosen value.
QString &BaseDescriptionText(const CBaseSect &section, int pos, const QString &text, QString &out);
QString &GridDescriptionText(CBaseSect &section, int pos, const QString &text, QString &out);

// The section's sheets appended to the report: the kind's own, else its
// data sheet.
void AppendSectionToReport(CBaseSect &section, IReportPages &pages);
// The section's data sheet with `extraRows` further report rows, a page
// break allowed before it.
void AppendDataSheetToReport(CBaseSect &section, IReportPages &pages, int extraRows = 0);
// A heading row at the end of the section's data sheet: the text, with
// "N° n" before it when number is above 1, in the edition's font.
void AddReportHeadingRow(CBaseSect &section, int textId, int number);

} // namespace zolva::pricing
