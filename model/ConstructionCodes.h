#pragma once

// The unit's construction codes and what each one means: the sheet
// materials (MatEsterno, MatInterno, Viteria), the insulation (Isolante)
// and the execution type (ESECUZIONE). The wizard's lists, the price sheet,
// the data sheet and the drawings' title block all read them from here, so
// that a code shown as one thing is priced and printed as that thing.

#include <QString>

#include <span>

namespace zolva::construction {

// A text id named as such (the language check finds it).
constexpr int TextId(int id) { return id; }

struct SheetMaterial {
    int code;
    int wizardText;        // the wizard's list entry (interface language); 0: not offered there
    int printText;         // the data sheet's and the drawings' text (print language)
    const char *sheetWord; // the word of the sheet-metal price codes ("LAMZN-12")
    bool compact;          // offered in the compact execution too
};

struct InsulationCode {
    int code;
    int text;    // the wizard's entry and the data sheet's text
    bool foamed; // foamed-in panels, priced by weight of their two components
};

struct ExecutionCode {
    int code;
    int wizardText;    // the wizard's list entry
    int shortText;     // the size list's and the unit designation's word
    int machineSeries; // the MACCHINE series its sizes are listed from
};

// In the wizard's list order.
std::span<const SheetMaterial> SheetMaterials();
std::span<const InsulationCode> InsulationCodes();
std::span<const ExecutionCode> ExecutionCodes();

// Null for a code not in the table.
const SheetMaterial *FindSheetMaterial(int code);
const InsulationCode *FindInsulation(int code);
const ExecutionCode *FindExecution(int code);

// "LAMZN" for a code not in the table (the sheet prices' fallback).
QString SheetWord(int material);
// 0 for a code not in the table (it prints empty).
int MaterialPrintText(int material);
// Any code other than the foamed one is wool.
bool IsFoamedInsulation(int code);
int InsulationText(int code);
// 0 for a code not in the table.
int ExecutionShortText(int execution);
// The series of the standard execution for a code not in the table.
int ExecutionMachineSeries(int execution);

} // namespace zolva::construction
