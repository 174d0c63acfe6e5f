#pragma once

// Accessory ids (and the value ids the rules compare) by name. Ids and
// values are rows of the accessories catalogue; the rules compare the ids
// only, so one name here stands for one id everywhere it is tested.

// The module accessories' own accessories, by name.
namespace module_option {
constexpr int kPressureOutlets = 180;  // 540 fitted
constexpr int kDuctSensor = 181;       // 541 none
constexpr int kExternalSensor = 182;   // 549 none
constexpr int kInternalSensor = 183;   // 553 none
constexpr int kGrille = 208;           // 614 none; 615 stainless 304, 616 stainless 316
constexpr int kSiphon = 234;           // 707 fitted
constexpr int kDrain = 235;            // 709 fitted
constexpr int kLining = 236;           // 711 none
constexpr int kCabling = 250;          // 744 fitted
constexpr int kCableGlands = 251;      // 746 fitted
constexpr int kConnections = 297;      // 935 fitted
} // namespace module_option

// The accessories of the box objects, by what they choose.
namespace mixing_option {
constexpr int kOwnPlacement = 26;    // the listed box's damper: front, top, a side, bottom, full section
constexpr int kOwnKind = 21;         // the listed box's damper kind
constexpr int kOwnGrille = 20;       // the listed box's rain grille
constexpr int kOwnHood = 22;         // the listed box's hood (53 fitted)
constexpr int kOwnJoint = 23;        // the listed box's flexible connection (55 fitted)
constexpr int kLinkedPlacement = 41; // a type-8 object's damper placement
constexpr int kLinkedKind = 205;     // a type-8 object's damper kind
constexpr int kLinkedGrille = 38;    // a type-8 object's rain grille
constexpr int kLinkedJoint = 39;     // a type-8 object's flexible connection (89 fitted)
constexpr int kLinkedHood = 40;      // a type-8 object's hood (91 fitted)
constexpr int kFirstLinkedKind = 225; // the type-28 object's damper kind
// kOwnPlacement values: the faces of the listed box (442 the whole end face)
constexpr int kOwnEnd = 63;
constexpr int kOwnWholeEnd = 442;
constexpr int kOwnTop = 61;
constexpr int kOwnBottom = 443;
constexpr int kOwnInspectionSide = 62;
constexpr int kOwnOtherSide = 740;
// kLinkedPlacement values
constexpr int kLinkedEnd = 229;
constexpr int kLinkedTop = 93;
constexpr int kLinkedBottom = 473;
constexpr int kLinkedInspectionSide = 94;
constexpr int kLinkedOtherSide = 741;
// the damper kinds' bare opening (no damper fitted)
constexpr int kOwnBareOpening = 52;
constexpr int kLinkedBareOpening = 605;
constexpr int kFirstLinkedBareOpening = 672;
} // namespace mixing_option

// The silencer's accessories, by name.
namespace silencer_option {
constexpr int kModel = 83;        // the model: its length (224 800 mm, 225 900 mm, ...)
constexpr int kAttenuation = 84;  // low (228), medium (227) or high (526)
constexpr int kLining = 283;      // the baffles' facing: mineral wool with a veil, perforated sheet, both
} // namespace silencer_option

// The humidifiers' accessories, by name.
namespace humidifier_option {
constexpr int kPackPump = 66;          // pack: 180 with a pump
constexpr int kPackWithPump = 180;
constexpr int kPackSeparator = 68;     // pack: 675 none
constexpr int kPack = 118;             // pack: its depth and efficiency
constexpr int kPackMaterial = 277;     // pack: glass fibre (869) or cellulose
constexpr int kNozzlePump = 71;        // nozzles: 193 with a pump
constexpr int kNozzleWithPump = 193;
constexpr int kNozzleSeparator = 73;   // nozzles: 676 none
constexpr int kNozzleTube = 76;        // nozzles: single or double tube
constexpr int kSteamKind = 78;          // 306 driven through an inverter
constexpr int kSteamInverter = 306;
constexpr int kSteamSeparator = 80;    // steam: 674 none
constexpr int kTank = 150;             // standard (387), with a lamp, with a lamp and a switch
constexpr int kTopUp = 101;            // automatic (273) or manual top-up
} // namespace humidifier_option

// The coils' drop separator accessories, by name (each kind its own).
namespace coil_option {
constexpr int kCoolingSeparator = 215;   // 629 none
constexpr int kDxSeparator = 219;        // 647 none
constexpr int kCondenserSeparator = 237; // 815 none
constexpr int kHeatingSeparator = 239;   // 808 none
} // namespace coil_option

// The inspection section's accessories, by name.
namespace inspection_option {
constexpr int kDoor = 46;     // 104 with a window, 105 blind
constexpr int kLamp = 163;    // 420 none, 421 inside, 940 with a switch
constexpr int kHandles = 164; // 424 inside handles, 425 standard
} // namespace inspection_option

// The filter kinds' accessories, by name ("space only" keeps the bank's
// space with no filters mounted; an extraction draws the filters out at the
// front or through the side door).
namespace filter_option {
constexpr int kCellClass = 1;              // cells: G3, G4, metallic, M5, M6
constexpr int kCellDepth = 165;            // cells: 48 or 98 mm
constexpr int kCellFrame = 284;            // cells: standard or reinforced frame
constexpr int kBagSpaceOnly = 2;           // bags
constexpr int kBagPrefilter = 3;
constexpr int kBagClass = 6;               // M6, F7, F8, F9
constexpr int kBagPrefilterDepth = 206;
constexpr int kBagExtraction = 266;
constexpr int kCellBagSpaceOnly = 7;       // cells followed by bags
constexpr int kCellBagPrefilter = 8;
constexpr int kCellBagClass = 11;
constexpr int kCellBagPrefilterDepth = 207;
constexpr int kCellBagExtraction = 267;
constexpr int kAbsoluteSpaceOnly = 12;     // absolute filters
constexpr int kAbsoluteClass = 13;         // E10, E12, H13, H14
constexpr int kAbsoluteFrame = 247;        // the frame's material
constexpr int kAbsoluteExtraction = 268;
constexpr int kCarbonSpaceOnly = 16;       // activated carbon
constexpr int kCarbonForm = 17;            // panels or cartridges
constexpr int kCarbonGrade = 18;
constexpr int kRotaryExtraction = 270;     // rotary roll filters
} // namespace filter_option

// The multizone section's accessories, by name.
namespace multizone_option {
constexpr int kArrangement = 57;   // 125 cooling only, 126 cooling and heating
constexpr int kZoneDampers = 62;   // 134 motorised, 135 manual
constexpr int kHeatingCoil = 118;  // 264 hot water, 265 condensing
constexpr int kCoolingCoil = 119;  // 266 chilled water, 267 direct expansion
} // namespace multizone_option

// The plenum's accessories, by name.
namespace plenum_option {
constexpr int kOrientation = 228;     // vertical (686), horizontal (687) or a free opening (684)
constexpr int kLength = 233;          // the free plenum's length: 800 (700, 717), 100-300 mm
constexpr int kCollectingTray = 162;  // 419 with a collecting tray
constexpr int kDrainPan = 248;        // 738 with a drain pan
} // namespace plenum_option

// The fan accessories the fan's rules test, by name.
namespace fan_option {
constexpr int kFanType = 51;    // the fan's kind; its value the selection's fan type
constexpr int kPlugFan = 855;   // kFanType: the EC plug fan
constexpr int kInverter = 174;  // the inverter the fan is driven by
constexpr int kNoInverter = 520;
constexpr int kOutlet = 52;             // the outlet: free (176), side (148) or up (149)
constexpr int kMotorKind = 54;          // standard, Siemens, ABB and the others
constexpr int kAntiVibrationJoint = 56; // 157 with, 158 without
constexpr int kOutletDamper = 57;       // 160 none
constexpr int kCasingFinish = 58;       // galvanised or painted
constexpr int kDrive = 124;             // the belt drive fitted (321) or supplied apart
constexpr int kIsolator = 175;          // the isolator switch: 523 none
constexpr int kPowerPanel = 252;        // the power panel: 749 none
constexpr int kStandbyMotor = 278;      // 880 a standby motor included
constexpr int kPlugDischarge = 282;     // a plug fan's discharge without damper: front, side, top
} // namespace fan_option

// The accessories and values the heat-recovery rules test, by name.
namespace recovery_option {
constexpr int kPlateFilter = 152;      // the plate's filter bank
constexpr int kPlateNoFilter = 699;
constexpr int kPlateBypass = 89;
constexpr int kPlateNoBypass = 236;
constexpr int kRotaryFilter = 184;     // the rotary's filter bank
constexpr int kRotaryNoFilter = 742;
constexpr int kRotaryDrive = 197;      // the wheel's drive: 571 a variable-frequency drive (3 x 230 V)
constexpr int kRotaryInverterDrive = 571;
constexpr int kRecirculation = 121;    // on damper 2: what is fitted
constexpr int kRecirculationDamper = 315;
constexpr int kRecirculationNone = 316;
constexpr int kRecirculationVariant = 679; // lengthens the section, adds neither weight nor drop
constexpr int kDamperExecution = 227;  // on dampers 1 and 3
constexpr int kDamperInside = 682;
constexpr int kDamperOutside = 683;
constexpr int kDamperOpeningOnly = 743;
} // namespace recovery_option

// The controls' field devices, on a section's linked controls object: each
// accessory's value id says the device is fitted.
namespace controls_option {
constexpr int kTemperatureProbe = 318;  // 1031 fitted
constexpr int kTemperatureProbeFitted = 1031;
constexpr int kHumidityProbe = 319;     // 1033 fitted
constexpr int kHumidityProbeFitted = 1033;
constexpr int kPressureSwitch = 322;    // the filter's pressure switch: 1039 fitted, 1038 none
constexpr int kPressureSwitchNone = 1038;
} // namespace controls_option
