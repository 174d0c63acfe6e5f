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
inline constexpr int kPaletteSectionTypes[] = {
    SECT_CELL_FILTER,      SECT_BAG_FILTER,       SECT_CELL_BAG_FILTER,   SECT_ABSOLUTE_FILTER, SECT_ROTARY_FILTER,
    SECT_CARBON_FILTER,    SECT_HEATING_COIL,     SECT_COOLING_COIL,      SECT_ELECTRIC_HEATER, SECT_CONDENSER_COIL,
    SECT_DX_COIL,          SECT_STEAM_HUMIDIFIER, SECT_NOZZLE_HUMIDIFIER, SECT_PACK_HUMIDIFIER, SECT_FAN,
    SECT_MIXING_BOX_1,     SECT_MIXING_BOX_2,     SECT_MIXING_BOX_3,      SECT_PLATE_RECOVERY,  SECT_ROTARY_RECOVERY,
    SECT_MULTIZONE,        SECT_PLENUM,           SECT_SILENCER,          SECT_JOINT,           SECT_INSPECTION,
    SECT_RECOVERY_COIL,    SECT_CUSTOM};
// Whether the palette offers a type to a unit of the execution type given
// (ESECUZIONE) with or without a size option (OPZIONEGRANDEZZA): the rotary
// filter and the multizone section never; the compact execution (3) no
// carbon filter and no nozzle humidifier, and its sizes with a size option
// neither the condensing coil, the absolute filter, the three-damper box,
// the heat recoveries nor the pack humidifier.
bool IsOfferedInPalette(int type, int execution, bool sizeOption);

// Families by type code.
// The water, refrigerant and electric coils: types 1 to 5.
constexpr bool IsInLineCoilType(int t) { return t >= SECT_DX_COIL && t <= SECT_ELECTRIC_HEATER; }
constexpr bool IsCoilType(int t) { return IsInLineCoilType(t) || t == SECT_RECOVERY_COIL; }
constexpr bool IsHeatingCoilType(int t)
{
    return t == SECT_CONDENSER_COIL || t == SECT_HEATING_COIL || t == SECT_ELECTRIC_HEATER || t == SECT_RECOVERY_COIL;
}
constexpr bool IsHumidifierType(int t) { return t >= SECT_STEAM_HUMIDIFIER && t <= SECT_NOZZLE_HUMIDIFIER; }
constexpr bool IsCoilOrHumidifierType(int t) { return IsInLineCoilType(t) || IsHumidifierType(t); }
constexpr bool IsFilterType(int t) { return t >= SECT_CARBON_FILTER && t <= SECT_ROTARY_FILTER; }
constexpr bool IsSplitType(int t) { return t == SECT_MIXING_BOX_3 || t == SECT_PLATE_RECOVERY || t == SECT_ROTARY_RECOVERY; }
constexpr bool IsPlenumType(int t) { return t == SECT_PLENUM || t == SECT_PLENUM_2; }
// The types a section of which the window moves to the upper level.
constexpr bool MayStandOnUpperLevel(int t)
{
    switch (t) {
    case SECT_DX_COIL: case SECT_CONDENSER_COIL: case SECT_COOLING_COIL: case SECT_HEATING_COIL:
    case SECT_ELECTRIC_HEATER: case SECT_MIXING_BOX_1: case SECT_CARBON_FILTER: case SECT_CELL_FILTER:
    case SECT_BAG_FILTER: case SECT_CELL_BAG_FILTER: case SECT_ABSOLUTE_FILTER: case SECT_PLENUM:
    case SECT_PACK_HUMIDIFIER: case SECT_SILENCER: case SECT_FAN: case SECT_JOINT: case SECT_INSPECTION:
    case SECT_RECOVERY_COIL: case SECT_CUSTOM: return true;
    default: return false;
    }
}

// The same families by section; every predicate is false for null.
bool IsCoilSection(const CBaseSect *section);
bool IsHeatingCoilSection(const CBaseSect *section);
bool IsCoilOrHumidifierSection(const CBaseSect *section);
bool IsFilterSectionType(const CBaseSect *section);
bool IsSplitSectionType(const CBaseSect *section);
