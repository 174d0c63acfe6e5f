#pragma once

// Whole units of test sections that the casing and pricing tests and the
// benchmarks share, each with stated sizes, lengths, heights and weights.

class COffer;

namespace zolva::test {

// A two-line unit (side by side, rotary recovery split), execution type 0,
// series 1 with panel code 1 (panels 34 inner / 45 outer, allowance 50),
// foamed panels, 1500 x 1000 on both lines (faces 1400 x 900), machine 5 on
// a base frame (Basamento 2), module limit 3000, largest panel 1200 x 1000,
// size number 10. Sections (position, type, line, length mm, weight kg):
//   1 cell filter     upper  600   35
//   2 cell filter     lower  600   40
//   3 rotary recovery lower  800  150   the split
//   4 fan             upper  900  180
//   5 cooling coil    lower  700  120   1100 mm high
//   6 junction        lower   90    5
//   7 fan             lower 1000  200   ends the supply line
//   8 plenum (24)     lower  500   30
// Every other height is the unit's (1000 + allowance). The sections are
// calculated for machine 5 and the joint records are current; the casing is
// not laid out. Needs ScopedTestSections.
void BuildTwoLineDemoUnit(COffer &unit);

// n sections on one line (cell filters, coils, fans, a junction after every
// fifth), for the benchmarks; calculated and laid out as above.
void BuildLongTestUnit(COffer &unit, int n);

// The size the coil tests rate on: machine 4 (real 104), 1650 x 1200 face
// in a 1770 x 1340 casing, 10000 m3/h on both lines, in test mode.
void SizeForCoilTests(COffer &unit);

} // namespace zolva::test
