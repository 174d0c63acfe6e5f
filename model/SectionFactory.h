#pragma once

// The section factory: one creator per section class, by type code. A type
// whose class is not built creates nothing; the subsystems enter their
// creators here as they complete their classes, and tests put test sections
// in place of them (tests/support/TestSections.h).

#include <memory>

class CBaseSect;

// Makes the section of a type code with its defaults.
using SectionCreator = std::unique_ptr<CBaseSect> (*)(int type);

// The creator of a type code, null when the type creates nothing.
SectionCreator GetSectionCreator(int type);
// Replaces the creator of a type code (null: the type creates nothing) and
// returns the previous one. Codes outside 1 to 35 keep creating nothing.
SectionCreator SetSectionCreator(int type, SectionCreator creator);
// Puts back the program's own creators.
void ResetSectionCreators();

// A bag (type 11) or cell (type 10) filter laid out as the reference stage
// of the Ecodesign figures; it is the unit's but never one of its sections,
// and the program's own kind whatever creator the type has.
std::unique_ptr<CBaseSect> MakeReferenceFilter(int type);
