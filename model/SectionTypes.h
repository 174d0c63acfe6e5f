#pragma once

// Section type codes and the families that group them. A type code is held
// by every section, stored in the offer's section rows and carried by the
// add-section message; it is not the catalogue id (CBaseSect::GetSectionId).

class CBaseSect;

enum SectionType : int {
    SECT_DX_COIL = 1,
    SECT_CONDENSER_COIL = 2,
    SECT_COOLING_COIL = 3,
    SECT_HEATING_COIL = 4,
    SECT_ELECTRIC_HEATER = 5,
    SECT_MIXING_BOX_1 = 6,
    SECT_MIXING_BOX_2 = 7,
    SECT_MIXING_BOX_3 = 8, // marks the split position
    SECT_CARBON_FILTER = 9,
    SECT_CELL_FILTER = 10,
    SECT_BAG_FILTER = 11,
    SECT_CELL_BAG_FILTER = 12,
    SECT_ABSOLUTE_FILTER = 13,
    SECT_ROTARY_FILTER = 14,
    SECT_MULTIZONE = 15,
    SECT_PLENUM = 16,
    SECT_STEAM_HUMIDIFIER = 17,
    SECT_PACK_HUMIDIFIER = 18,
    SECT_NOZZLE_HUMIDIFIER = 19,
    SECT_SILENCER = 20,
    SECT_FAN = 21,
    SECT_PLATE_RECOVERY = 22,  // marks the split position
    SECT_ROTARY_RECOVERY = 23, // marks the split position
    SECT_PLENUM_2 = 24,
    SECT_JOINT = 25,
    SECT_INSPECTION = 26,
    SECT_DAMPER = 27,            // a heat recovery's outdoor-air or exhaust damper, never listed
    SECT_MIXING_BOX_LINKED = 28, // the first linked box of a three-damper box, never listed
    SECT_RECOVERY_COIL = 29,
    SECT_RECIRCULATION_DAMPER = 30, // a heat recovery's recirculation damper, never listed
    SECT_MODULE_ACCESSORIES = 31, // kept in the unit's own list, never in the section list
    SECT_CUSTOM = 35,
    SECT_ADVANCED_OPTIONS = 100, // option holders: never positioned, never drawn
    SECT_CONTROLS = 200,
};

// Catalogue rows keyed by IDSEZIONE use this id for "any section".
constexpr int kAnySectionId = 99;

// The types the section palette lists, in the order of its table.
inline constexpr int kPaletteSectionTypes[] = {10, 11, 12, 13, 14, 9, 4, 3, 5, 2, 1, 17, 19, 18,
                                               21, 6, 7, 8, 22, 23, 15, 16, 20, 25, 26, 29, 35};
// Whether the palette offers a type to a unit of the execution type given
// (ESECUZIONE) with or without a size option (OPZIONEGRANDEZZA): the rotary
// filter and the multizone section never; the compact execution (3) no
// carbon filter and no nozzle humidifier, and its sizes with a size option
// neither the condensing coil, the absolute filter, the three-damper box,
// the heat recoveries nor the pack humidifier.
bool IsOfferedInPalette(int type, int execution, bool sizeOption);

// Families by type code.
constexpr bool IsCoilType(int t) { return (t >= 1 && t <= 5) || t == SECT_RECOVERY_COIL; }
constexpr bool IsHeatingCoilType(int t) { return t == 2 || t == 4 || t == 5 || t == SECT_RECOVERY_COIL; }
constexpr bool IsHumidifierType(int t) { return t >= 17 && t <= 19; }
constexpr bool IsCoilOrHumidifierType(int t) { return (t >= 1 && t <= 5) || IsHumidifierType(t); }
constexpr bool IsFilterType(int t) { return t >= 9 && t <= 14; }
constexpr bool IsSplitType(int t) { return t == SECT_MIXING_BOX_3 || t == SECT_PLATE_RECOVERY || t == SECT_ROTARY_RECOVERY; }
constexpr bool IsPlenumType(int t) { return t == SECT_PLENUM || t == SECT_PLENUM_2; }
// The types a section of which the window moves to the upper level.
constexpr bool MayStandOnUpperLevel(int t)
{
    switch (t) {
    case 1: case 2: case 3: case 4: case 5: case 6: case 9: case 10: case 11: case 12: case 13: case 16: case 18:
    case 20: case 21: case 25: case 26: case 29: case 35: return true;
    default: return false;
    }
}

// The same families by section; every predicate is false for null.
bool IsCoilSection(const CBaseSect *section);
bool IsHeatingCoilSection(const CBaseSect *section);
bool IsCoilOrHumidifierSection(const CBaseSect *section);
bool IsFilterSectionType(const CBaseSect *section);
bool IsSplitSectionType(const CBaseSect *section);
