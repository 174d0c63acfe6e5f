#pragma once

// Where a unit's mixing boxes have put their dampers after the casing was
// laid out: each damper's face and its span there, and the faults a built
// box must not have: two dampers of one box overlapping on one face, a
// top damper under a module of the upper line.

#include <QString>
#include <QStringList>

#include <vector>

class COffer;

namespace zolva::test {

// One line per mixing box: "<type> at <position>: <value> <face> lo..hi | ...".
QString DamperFaces(COffer &u);
QStringList DamperFaceFaults(COffer &u);

// The height chains of the layout on screen (vertical dimensions end to end
// on one line): each "a+b+c=sum", and those whose sum is none of the unit's
// measures across its lines (a level's height, the casing's with or without
// the base frame, the width in the plan), or that leave out a figure.
QStringList HeightChains();
QStringList HeightChainFaults(COffer &u, double level, double casing);

} // namespace zolva::test
