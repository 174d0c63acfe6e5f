/*
 * Holds the fixed tables of sheet materials, insulations and execution types, and answers lookups
 * by code from them. The Find functions return a pointer to a row or null, and the helpers below
 * them turn a missing row into a fallback value, so their callers need no null check. The tables
 * are constant, so the spans and row pointers stay valid for the whole run.
 */
#include "model/ConstructionCodes.h"

#include <algorithm>
#include <iterator>

namespace zolva::construction {

namespace {

// Codes 4 (plastic-coated) and 7 (anodised aluminium) are not offered by
// the wizard, but stored units and transfer files may carry them.
constexpr SheetMaterial kMaterials[] = {
    {1, TextId(26140), TextId(90390), "LAMZN", true},        // galvanised steel
    {5, TextId(26167), TextId(90400), "LAMPREV", true},      // pre-painted steel
    {2, TextId(26150), TextId(90370), "LAMAL", false},       // aluminium
    {3, TextId(26160), TextId(90380), "LAMINOX", true},      // AISI 304 stainless steel
    {8, TextId(26163), TextId(26163), "LAMINOX316", false},  // AISI 316 stainless steel
    {4, 0, TextId(90360), "LAMPL", false},                   // plastic-coated steel
    {7, 0, TextId(26165), "LAMZN", false},                   // anodised aluminium
};

// InsulationText searches by the foamed flag, so the table needs one row with it set and one
// without.
constexpr InsulationCode kInsulations[] = {
    {1, TextId(26120), true},  // polyurethane foam
    {2, TextId(26130), false}, // mineral wool
};

// Row order is visible to callers through ExecutionCodes.
constexpr ExecutionCode kExecutions[] = {
    {0, TextId(26344), TextId(26344), 1}, // standard
    {4, TextId(26343), TextId(26348), 1}, // thermal break
    {2, TextId(26347), TextId(26348), 3}, // outdoor (thermal break too)
    {3, TextId(26349), TextId(26349), 2}, // compact
};

// A linear search in which the first row wins, so a duplicate code further down would never be
// found. The table size is deduced, so a new row needs no other change here.
template <typename T, size_t N>
const T *Find(const T (&table)[N], int code)
{
    const auto it = std::find_if(std::begin(table), std::end(table), [code](const T &e) { return e.code == code; });
    return it == std::end(table) ? nullptr : &*it;
}

} // namespace

std::span<const SheetMaterial> SheetMaterials() { return kMaterials; }
std::span<const InsulationCode> InsulationCodes() { return kInsulations; }
std::span<const ExecutionCode> ExecutionCodes() { return kExecutions; }

const SheetMaterial *FindSheetMaterial(int code) { return Find(kMaterials, code); }
const InsulationCode *FindInsulation(int code) { return Find(kInsulations, code); }
const ExecutionCode *FindExecution(int code) { return Find(kExecutions, code); }

QString SheetWord(int material)
{
    const SheetMaterial *m = FindSheetMaterial(material);
    return QLatin1String(m ? m->sheetWord : "LAMZN");
}

int MaterialPrintText(int material)
{
    const SheetMaterial *m = FindSheetMaterial(material);
    return m ? m->printText : 0;
}

// An unknown code answers false, the same as mineral wool.
bool IsFoamedInsulation(int code)
{
    const InsulationCode *i = FindInsulation(code);
    return i && i->foamed;
}

// Matches on the flag rather than the code, so an unknown code still gets a text: 9 is not foamed,
// which selects the row of code 2 and its text 26130.
int InsulationText(int code)
{
    for (const InsulationCode &i : kInsulations)
        if (i.foamed == IsFoamedInsulation(code))
            return i.text;
    return 0;
}

int ExecutionShortText(int execution)
{
    const ExecutionCode *e = FindExecution(execution);
    return e ? e->shortText : 0;
}

int ExecutionMachineSeries(int execution)
{
    const ExecutionCode *e = FindExecution(execution);
    // Falls back to 1, not 0, so an unknown execution still names a series.
    return e ? e->machineSeries : 1;
}

} // namespace zolva::construction
