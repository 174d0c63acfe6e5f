#pragma once

// The section factory: one creator per section class, by type code. The
// model knows no kind's class: the kinds enter their creators here at
// start-up (zolva::sections::RegisterSectionKinds, called by every program
// that creates sections before its first unit). A type without a creator
// creates nothing; tests put test sections in place of the registered
// creators (tests/support/TestSections.h).

#include <memory>

class CBaseSect;

// Makes the section of a type code with its defaults.
using SectionCreator = std::unique_ptr<CBaseSect> (*)(int type);

// The kind's own creator of a type code; codes outside 1 to 35 are ignored.
void RegisterSectionCreator(int type, SectionCreator creator);

// Forgets every registered creator, as in
// a program whose kinds have not registered (a test replacement stays).
void ClearSectionRegistry();

// The creator of a type code, a test's replacement before the registered
// one; null when the type creates nothing.
SectionCreator GetSectionCreator(int type);
// Replaces the creator of a type code (null: the type creates nothing) and
// returns the previous one. Codes outside 1 to 35 keep creating nothing.
SectionCreator SetSectionCreator(int type, SectionCreator creator);
// Drops the replacements: the registered creators create again.
void ResetSectionCreators();

// A bag (type 11) or cell (type 10) filter laid out as the reference stage
// of the Ecodesign figures; it is the unit's but never one of its sections,
// and the registered kind whatever replacement the type has. Null when the
// kinds have not registered.
std::unique_ptr<CBaseSect> MakeReferenceFilter(int type);
