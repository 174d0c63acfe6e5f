#pragma once

// Units as the window builds them from its palette: the wizard's execution
// types with the casing each gives a size, the demo sizes of a series, and
// a unit of given section kinds added one by one as the palette adds them.
// The catalogue walk and the drawing sweep walk them.

#include <QString>

#include <vector>

class COffer;

namespace zolva::test {

// The wizard's execution types (the machine series each lists comes from
// the construction code table) and the casing the wizard gives a size of
// each: its series, panel code, thermal break and base frame.
struct Execution {
    int code;
    const char *name;
    int serie, panels;
    bool thermalBreak;
    int base;
};
extern const Execution kExecutions[4];

// The machine of demo size n of a series, as the wizard lists it.
struct PaletteSize {
    int realId = 0;
    QString code;
    int flow = 0; // 60 % of the size's largest flow, in hundreds
    bool sizeOption = false;
};
bool ReadPaletteSize(int series, int n, PaletteSize &size);

// A kind alone in its unit: a split kind between a return and a supply
// filter, a joint or an inspection section between two plenums (alone the
// layout takes it away again). A negative type stands on the upper line.
std::vector<int> SectionsAlone(int type);

// The unit of execution `e` at `size` (demo size n) with the sections
// `types` (a negative type on the upper line) added as the palette adds
// them, its sides `side` (inspection and connections, 1 or 2) and its
// reference `reference`. False when the size or a section could not be set.
bool BuildPaletteUnit(COffer &u, const Execution &e, int n, const PaletteSize &size, const std::vector<int> &types,
                      int side, const QString &reference);

} // namespace zolva::test
