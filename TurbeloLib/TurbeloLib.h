/*
 * TurbeloLib: selection and rating of rotary (wheel) heat exchangers.
 *
 * Client header of libTurbeloLib.so. Every function is stateless, writes its
 * results only into the caller's places and throws nothing; the result is a
 * status code (TurbeloStatus below).
 *
 * Argument conventions:
 *  - Arguments documented as "short" are passed as int and only their low
 *    16 bits count, so 65535 acts as -1.
 *  - Units: lengths and diameters mm, temperatures degC, relative humidities
 *    %, flows m3/h, atmospheric pressure mbar, pressure drops and pressure
 *    differences Pa, heats kW, masses kg, motor power W, motor current A,
 *    motor voltage V, rotor speed rpm, face velocities m/s, moisture kg/h.
 *  - Stream 1 is the supply (outdoor) air, stream 2 the exhaust air.
 *  - Scalar output pointers may be null; that output is then not written.
 */
#ifndef TURBELOLIB_H
#define TURBELOLIB_H

#if defined(__GNUC__)
#define TURBELOLIB_API __attribute__((visibility("default")))
#else
#define TURBELOLIB_API
#endif

/* Records SeleRota writes at most, and the size of its two output arrays. */
#define TURBELO_MAX_RECORDS 100
#define TURBELO_CANDIDATE_VALUES 68
#define TURBELO_SUPPLIER_CODE_VALUES 20

/* Longest designation Sigla writes (characters, terminator excluded). The
 * caller's buffer must hold TURBELO_DESIGNATION_BUFFER_SIZE bytes; Sigla never
 * copies more. */
#define TURBELO_DESIGNATION_MAX_LENGTH 67
#define TURBELO_DESIGNATION_BUFFER_SIZE (TURBELO_DESIGNATION_MAX_LENGTH + 1)

/* Longest model text the rotor supplier's library accepts (SeleRota). */
#define TURBELO_MODEL_TEXT_MAX_LENGTH 49

/* Status codes. Codes marked "(library)" are this library's own additions for
 * inputs the calculations cannot take; every other code keeps its historical
 * meaning. */
enum TurbeloStatus {
    TURBELO_OK = 0,                      /* done; SeleRota: search found nothing and met no failure */
    TURBELO_BAD_MODE = -1,               /* SeleRota: given diameter with a mode other than 0, 1, 2 */
    /* 1..100: SeleRota's number of candidate records written (search), or 1 when
     * the given wheel was rated, in every mode and with the supplier too. */
    TURBELO_PRESSURE_DIFFERENCE_LOW = 100,  /* Torna_OACF_EATR: difference below -500 Pa; outputs 0 */
    TURBELO_PRESSURE_DIFFERENCE_HIGH = 101, /* Torna_OACF_EATR: difference above 500 Pa; outputs 0 */
    TURBELO_DIMENSIONS_NOT_MET = 1104,   /* casing limits not met, or the supplier calculation failed */
    TURBELO_FACE_VELOCITY_HIGH = 1105,   /* face velocity above 8 m/s (also: search flows too large
                                            for a 4000 mm wheel) */
    TURBELO_FACE_VELOCITY_LOW = 1106,    /* face velocity below 0.5 m/s (also: search flows so small
                                            that no wheel reaches 0.5 m/s) */
    TURBELO_SERIES_NOT_CONVERGED = 1107, /* (library) SeleRota mode 2: the two wheels in series did not
                                            settle within 100 passes (the supply state between them:
                                            temperature and relative humidity each within 0.01 % of the
                                            last pass, or 0 in both); records stay cleared */
    TURBELO_CASING_OPTION_NOT_AVAILABLE = 1119, /* casing option A above 2500 mm */
    TURBELO_OPTION_NOT_AVAILABLE = 1121, /* SeleRota above 2500 mm: supplier option code not one of
                                            101, 111, ..., 191 */
    TURBELO_EXTRA_OPTION_NOT_AVAILABLE = 1122, /* extra option 1 below 1200 mm */
    TURBELO_MATERIAL_NOT_AVAILABLE = 1201, /* material outside 1..5, or material 2 above 2500 mm.
                                              (library) also returned by GeoRotaNew and
                                              Torna_ClasseEnergetica for material outside 1..5,
                                              all outputs then 0 */
    TURBELO_NO_CASING_NOT_AVAILABLE = 1202, /* wheel without casing above 2500 mm */
    TURBELO_DRIVE_NOT_AVAILABLE = 1203,  /* drive kind 5 in a selection */
    TURBELO_WAVE_NOT_AVAILABLE = 1207,   /* wave code 6 up to 2500 mm */
    TURBELO_BAD_WAVE_CODE = 1208,        /* (library) wave code outside 1..5 (GeoRotaNew,
                                            Torna_ClasseEnergetica: all outputs 0) or outside 1..6
                                            (SeleRota given wheel); refused before any table is read */
    TURBELO_BAD_DRIVE_KIND = 1209,       /* (library) drive kind outside 0..8. GeoRotaNew: mass,
                                            casing and price computed without a drive, motor power,
                                            current, voltage and phases 0. SeleRota refuses it. */
    TURBELO_BAD_FLOW = 1210,             /* (library) flow 0 or below, or not a finite number
                                            (Torna_ClasseEnergetica, Torna_OACF_EATR; SeleRota: a flow
                                            that is not a finite number, 0 or below being the face
                                            velocity's 1106); all outputs 0 */
    TURBELO_BAD_WHEEL_COUNT = 1211,      /* (library) number of wheels below 1 (Torna_ClasseEnergetica);
                                            all outputs 0 */
    TURBELO_BAD_NUMBER = 1212,           /* (library) air moist air cannot be: a temperature outside
                                            -100..200 degC, a relative humidity outside 0..100 %, or
                                            more vapour pressure than the atmospheric pressure (not a
                                            number included); or a
                                            motor power, pressure difference, casing size, limit or
                                            factor that the call uses and that is not a finite number;
                                            GeoRotaNew: also a given casing of 100 mm or less, or one
                                            so large that its price overflows; all
                                            outputs 0 */
    TURBELO_BAD_PRESSURE = 1213,         /* (library) atmospheric pressure outside 300..2000 mbar (0 or
                                            below included) or not a number; all outputs 0 */
    TURBELO_BAD_DIAMETER = 1214,         /* (library) wheel diameter 0 or below, or not a finite number
                                            (SeleRota: below 0, since 0 asks for a search); all outputs 0 */
    TURBELO_CASING_TOO_LARGE = 1997,     /* DiaToDime: casing width over 2650 or height over 2600 */
    TURBELO_WHEEL_TOO_LARGE = 1998,      /* DiaToDime: wheel too large for the casing; reduced
                                            diameter proposed */
    TURBELO_WHEEL_ABOVE_2500 = 1999,     /* DiaToDime: wheel above 2500 mm */
    TURBELO_CASING_SIDES_DIFFER = 2000,  /* DiaToDime: casing sides differ by more than 750 */
    TURBELO_CASING_TOO_WIDE = 2001,      /* DiaToDime: casing more than 900 larger than the wheel */
    TURBELO_SUPPLIER_MISSING = 2200,     /* rotor supplier's library not found beside this library
                                            (given wheels above 2500 mm) */
    TURBELO_MODEL_TEXT_TOO_LONG = 2201,  /* (library) SeleRota given wheel above 2500 mm: model text
                                            longer than TURBELO_MODEL_TEXT_MAX_LENGTH; a search rejects
                                            such wheels with 1104 instead */
    TURBELO_DROP_TOO_HIGH = 2501,        /* search: pressure drop over the limit, efficiency met */
    TURBELO_EFFICIENCY_TOO_LOW = 2502,   /* search: pressure drop within, efficiency too low */
    TURBELO_DROP_AND_EFFICIENCY = 2503,  /* search: both */
    TURBELO_BAD_SERIES = 2601,           /* (library) Sigla: series index outside 1..28; the text is
                                            empty and the output number 0 */
    TURBELO_NO_BUFFER = 2602,            /* (library) a required output buffer is null (Sigla's text,
                                            SeleRota's arrays); nothing is written there */
    TURBELO_INTERNAL_FAILURE = 2603      /* (library) unexpected internal failure */
};

/* One candidate wheel written by SeleRota: 68 doubles (544 bytes). */
typedef struct CandidateRecord {
    double value[TURBELO_CANDIDATE_VALUES];
} CandidateRecord;

/* Index of each value of a CandidateRecord. Heats are of all wheels, moisture
 * and condensate of one wheel. Wheels up to 2500 mm are rated by the library's
 * own model, larger wheels by the rotor supplier's library. The energy figures
 * 55..64 of a model wheel are those of the wheels the record describes, each
 * with its own flow (in a search and in mode 1, the unit's flow divided among
 * them): what Torna_ClasseEnergetica gives for one such wheel, with the
 * electrical power and the standard-point heat of all of them. Mass, casing,
 * price and motor (46..54) are of one wheel. */
enum TurbeloCandidateIndex {
    TURBELO_CR_TOTAL_HEAT = 0,            /* kW, winter point: the supply air's enthalpy rise at its real mass flow */
    TURBELO_CR_SENSIBLE_HEAT = 1,         /* kW */
    TURBELO_CR_TEMPERATURE_EFFICIENCY = 2, /* % */
    TURBELO_CR_HUMIDITY_EFFICIENCY = 3,   /* % */
    TURBELO_CR_SUPPLY_OUT_T = 4,          /* degC */
    TURBELO_CR_SUPPLY_OUT_RH = 5,         /* % */
    TURBELO_CR_EXHAUST_OUT_T = 6,         /* degC */
    TURBELO_CR_EXHAUST_OUT_RH = 7,        /* % */
    TURBELO_CR_SUPPLY_VELOCITY = 8,       /* m/s */
    TURBELO_CR_EXHAUST_VELOCITY = 9,      /* m/s */
    TURBELO_CR_SUPPLY_DROP = 10,          /* Pa, corrected for density and viscosity */
    TURBELO_CR_EXHAUST_DROP = 11,         /* Pa */
    TURBELO_CR_MOISTURE = 12,             /* kg/h, vapour carried from one stream into the other */
    TURBELO_CR_CONDENSATE = 13,           /* kg/h, water (frost below 0 degC) that leaves the air */
    TURBELO_CR_STANDARD_EFFICIENCY = 14,  /* %, temperature efficiency at 5/25 degC */
    TURBELO_CR_OACF_250 = 15,             /* OACF at 250 Pa */
    TURBELO_CR_OACF_250_PURGE = 16,       /* the same when the purge flag is 1, else 0 */
    TURBELO_CR_EATR_250 = 17,             /* %, EATR at 250 Pa */
    TURBELO_CR_EATR_250_PURGE = 18,       /* the same when the purge flag is 1, else 0 */
    TURBELO_CR_FROST_RISK = 21,           /* 1: frost on an exhaust leaving at or below 0 degC, or the
                                             wheel's frost risk; else 0 */
    TURBELO_CR_SUPPLY_DROP_STANDARD = 23, /* Pa at standard density */
    TURBELO_CR_EXHAUST_DROP_STANDARD = 24, /* Pa */
    TURBELO_CR_DIAMETER = 25,             /* mm */
    TURBELO_CR_WAVE_CODE = 26,
    TURBELO_CR_WHEELS = 27,               /* wheel count; 1 for a given wheel rated by the model */
    TURBELO_CR_SUMMER_FIRST = 28,         /* 28..45: summer point, as 0, 1, 2..13, 21, 23, 24, 14 */
    TURBELO_CR_MASS = 46,                 /* kg */
    TURBELO_CR_CASING_WIDTH = 47,         /* mm */
    TURBELO_CR_CASING_HEIGHT = 48,        /* mm */
    TURBELO_CR_CASING_DEPTH = 49,         /* mm */
    TURBELO_CR_PRICE = 50,                /* list price */
    TURBELO_CR_MOTOR_POWER = 51,          /* W */
    TURBELO_CR_MOTOR_CURRENT = 52,        /* A */
    TURBELO_CR_MOTOR_VOLTAGE = 53,        /* V */
    TURBELO_CR_MOTOR_PHASES = 54,
    TURBELO_CR_ELECTRICAL_POWER = 55,     /* W, at the standard point, all wheels */
    TURBELO_CR_COP = 56,                  /* coefficient of performance */
    TURBELO_CR_ENERGY_EFFICIENCY = 57,    /* % */
    TURBELO_CR_STANDARD_DROP_SUM = 58,    /* Pa, both sides at the standard point */
    TURBELO_CR_ENERGY_CLASS = 59,         /* 1..5 */
    TURBELO_CR_STANDARD_SENSIBLE_HEAT = 60, /* kW, all wheels, standard point */
    TURBELO_CR_WINTER_DRY_EFFICIENCY = 61, /* %, temperature efficiency, dry */
    TURBELO_CR_WINTER_HUMIDITY_EFFICIENCY = 62, /* % */
    TURBELO_CR_SUMMER_DRY_EFFICIENCY = 63, /* % */
    TURBELO_CR_SUMMER_HUMIDITY_EFFICIENCY = 64, /* % */
    TURBELO_CR_SUPPLIER_VALUE = 65,       /* 0; supplier wheels: the supplier's value 51 */
    TURBELO_CR_EATR = 66,                 /* %, at SeleRota's pressure difference */
    TURBELO_CR_OACF = 67                  /* at SeleRota's pressure difference */
};

/* Codes of a supplier wheel's type text: 20 doubles (160 bytes), written only
 * for wheels above 2500 mm. 0 kind (U 1, S 2, other 3); 1 drive letter (P 1,
 * K 2, E 3, other 4); 2 1 when the drive letter is B, else 2; 3 supplier value
 * 38; 4..6 supplier values 31..33; 7 supplier value 37; 8 supplier value 51;
 * 9, 11, 13, 14, 15 character codes of the type text; 10 class letter (A..G
 * 1..7, other 8); 12 N 1, S 2, other 3; 16..19 small codes of the text. */
typedef struct SupplierCodeRecord {
    double value[TURBELO_SUPPLIER_CODE_VALUES];
} SupplierCodeRecord;

#ifdef __cplusplus
extern "C" {
#endif

/* Version of this library as "major.minor.patch.build". */
TURBELOLIB_API const char *TurbeloLibVersion(void);
/* The same text under the name the program reads every library's version by. */
TURBELOLIB_API const char *ZolvaLibraryVersion(void);

/* Checks a wheel against a casing opening.
 * (i) diameter mm, driveKind short, casingWidth and casingHeight mm (both 0 = no casing given)
 * (o) reducedDiameter: the proposed diameter (mm) with 1998, else 0
 * Returns 0 fits, 1997, 1998, 1999, 2000 or 2001; 1214 (diameter 0 or below or not a number) or
 * 1212 (a casing size not a number), the reduced diameter then 0. */
TURBELOLIB_API int DiaToDime(double diameter, int driveKind, double casingWidth, double casingHeight,
                             double *reducedDiameter);

/* Mass, casing, list price and drive motor of a wheel.
 * (i) customerCode short (2516 and 417 have their own rules), extraOption short (price adders),
 *     diameter mm, material short 1..5, waveCode short 1..5, casingFlag short (0 = no casing),
 *     casingOptionA, casingOptionB, driveKind short 0..8, driveOption, optionCode short,
 *     casingWidth, casingHeight mm (0 = standard), ignored
 * (o) mass kg, outCasingWidth/outCasingHeight/casingDepth mm, price, motorPower W,
 *     motorCurrent A, motorVoltage V, motorPhases
 * Returns 0; 1201, 1208, 1212 (a casing size not a number, or a given casing whose larger side is
 * 100 mm or less) or 1214 (diameter 0 or below or not a number), all outputs then 0; 1209 (motor
 * outputs 0, the rest computed). */
TURBELOLIB_API int GeoRotaNew(int customerCode, int extraOption, double diameter, int material, int waveCode,
                              int casingFlag, int casingOptionA, int casingOptionB, int driveKind, int driveOption,
                              int optionCode, double casingWidth, double casingHeight, int ignored, double *mass,
                              double *outCasingWidth, double *outCasingHeight, double *casingDepth, double *price,
                              double *motorPower, double *motorCurrent, short *motorVoltage, short *motorPhases);

/* Leakage of a wheel between its air sides.
 * (i) diameter mm, flow m3/h, pressureDifference Pa, rotorSpeed short rpm (15 has its own EATR
 *     lines), purgeFlag short (1 = purge sector)
 * (o) oacf (outdoor-air correction factor), eatr % (exhaust-air transfer ratio)
 * Returns 0, 100 (difference below -500), 101 (above 500), 1210 (flow 0 or below or not a finite
 * number), 1212 (difference not a number, or a leakage so large against the flow that the figures
 * overflow), 1214 (diameter 0 or below or not a number); outputs 0 on failure. */
TURBELOLIB_API int Torna_OACF_EATR(double diameter, double flow, double pressureDifference, int rotorSpeed,
                                   int purgeFlag, double *oacf, double *eatr);

/* Energy class at the standard point (5/25 degC, equal flows, dry air) and efficiencies at the
 * caller's winter and summer points.
 * (i) modelVariant, summerFlag (1 = summer efficiencies too), rotorSpeed rpm (outside 2..20: 20 for
 *     materials 2 and 4, else 15), waveCode 1..5, material 1..5, wheelCount (all short); diameter mm,
 *     flow m3/h (all wheels), pressure mbar, motorPower W per wheel, winter T1/T2 degC, RH1/RH2 %,
 *     summerFlow m3/h, summer T1/T2, RH1/RH2
 * (o) electricalPower W, cop, energyEfficiency %, pressureDropSum Pa, energyClass 1..5,
 *     sensibleHeat kW (all wheels), winter temperature and humidity efficiency %, summer
 *     temperature and humidity efficiency % (0 unless summerFlag is 1)
 * Above 2500 mm the wheel is not rated: heat, drops, COP, energy efficiency and the winter and
 * summer efficiencies are 0, the class is 5 and the electrical power is the motors' alone. A wheel
 * whose standard point is outside the face-velocity range gets COP 0, energy efficiency 0, class 5.
 * Returns 0, or (all outputs 0) 1201, 1208, 1210 (flow 0 or below or not a number; summer flow not
 * a number), 1211, 1212 (a winter air state moist air cannot have, see the code, or the motor power
 * not a number; with the summer flag the same for the summer point), 1213 (pressure outside
 * 300..2000 mbar or not a number) or 1214 (diameter 0 or below or not a number). The summer values
 * are not read without the summer flag. */
TURBELOLIB_API int Torna_ClasseEnergetica(int modelVariant, int summerFlag, int rotorSpeed, int waveCode, int material,
                                          int wheelCount, double diameter, double flow, double pressure,
                                          double motorPower, double winterT1, double winterT2, double winterRh1,
                                          double winterRh2, double summerFlow, double summerT1, double summerT2,
                                          double summerRh1, double summerRh2, double *electricalPower, double *cop,
                                          double *energyEfficiency, double *pressureDropSum, double *energyClass,
                                          double *sensibleHeat, double *winterTemperatureEfficiency,
                                          double *winterHumidityEfficiency, double *summerTemperatureEfficiency,
                                          double *summerHumidityEfficiency);

/* Order designation of a wheel, e.g. "RI AL 1200 N 1 TN".
 * (i) number: written in the designation above 2500 mm; the other arguments are shorts:
 *     seriesIndex 1..28, material, (double) diameter mm, constructionCode, longFormCode (0 = short
 *     designation), rotorCode, variantFlag, driveKind, (double) firstDimension and secondDimension
 *     mm, orientation (2 = H), firstNumber, secondNumber, suffixFlag, numberingRule, suffixCode,
 *     wheelCountCode (2 = two wheels), sectionCode
 * (o) outNumber: the number of the designation's fifth field (saturated to the short range);
 *     *text: the designation, at most TURBELO_DESIGNATION_MAX_LENGTH characters and a terminator
 * Four-digit fields (diameter, dimensions): the value rounded to whole mm, at least four digits
 * with leading zeros ("0080", "1200"); 0 or below "0000"; from 10000 the whole number ("12000"),
 * at most "99999".
 * The diameter must be above 0: otherwise (or not a number) the text is empty, outNumber 0.
 * Returns 0, 2601 (series outside 1..28: empty text, outNumber 0), 1214 (diameter 0 or below or
 * not a number), 2602 (text or *text null). */
TURBELOLIB_API int Sigla(int number, int seriesIndex, int material, double diameter, int constructionCode,
                         int longFormCode, int rotorCode, int variantFlag, int driveKind, double firstDimension,
                         double secondDimension, int orientation, int firstNumber, int secondNumber, int suffixFlag,
                         int numberingRule, int suffixCode, int wheelCountCode, int sectionCode, short *outNumber,
                         char **text);

/* Searches wheels (diameter 0) or rates a given wheel.
 * (i) pressureDifference Pa (for OACF/EATR), customerCode, modelText (supplier's model text, null =
 *     empty), supplierOptionCode (101, 111, ..., 191: every wheel above 2500 mm needs one of these,
 *     else 1121), casingOptionB, driveOption, modelVariant, extraOption, supplierValue (int,
 *     forwarded to the supplier), mode (0 one wheel, 1 two half
 *     wheels, 2 two wheels in series), summerFlag, criterion (2 humidity efficiency, 3 standard-point
 *     efficiency, other temperature efficiency), driveKind 0..8, casingFlag, casingCheckFlag
 *     (non-zero: checkCasingWidth/Height are checked with DiaToDime and priced), waveCode (given wheel), material 1..5, purgeFlag,
 *     casingOptionA, optionCode (prices the casing, GeoRotaNew's option code; not checked against the
 *     supplier's codes) (all short); diameter mm (0 = search), rotorSpeed rpm, winter flow
 *     m3/h, T degC, RH % of streams 1 and 2, pressure mbar, requiredEfficiency %, maxPressureDrop Pa
 *     per side, summer flow, T, RH of streams 1 and 2, min/max casing width and height mm (0 = none),
 *     check casing width and height mm, efficiencyFactor (multiplies the temperature efficiency before
 *     it is compared with the requirement)
 * (o) candidates: TURBELO_MAX_RECORDS records; codes: TURBELO_MAX_RECORDS records (supplier wheels
 *     only). Both are cleared first, and stay cleared when nothing is found or a given wheel fails.
 * Numbers: the pressure must lie within 300..2000 mbar (else 1213), the diameter 0 or above (else
 * 1214), the flows finite (else 1210), the air states possible (temperatures within -100..200 degC,
 * humidities within 0..100 %, vapour pressure below the pressure), and the pressure difference,
 * casing limits, requirement, pressure-drop limit and efficiency factor finite (else 1212); the
 * summer values count only with the summer flag, the check casing sizes only with the casing
 * check. A rotor speed that is not a number is replaced like any other outside the range.
 * Returns the number of records (search), 1 (given wheel rated), 0 (search found nothing), or a
 * failure: -1, 1104, 1105, 1106, 1107, 1119, 1121, 1122, 1201, 1202, 1203, 1207, 1208, 1209, 1210,
 * 1212, 1213, 1214, 1997..2001, 2200, 2201, 2501, 2502, 2503, 2602, or a failure code of the
 * supplier's own. */
TURBELOLIB_API int SeleRota(double pressureDifference, int customerCode, const char *modelText, int supplierOptionCode,
                            int casingOptionB, int driveOption, int modelVariant, int extraOption, int supplierValue,
                            int mode, int summerFlag, int criterion, int driveKind, int casingFlag,
                            int casingCheckFlag, int waveCode, int material, int purgeFlag, int casingOptionA,
                            int optionCode, double diameter, double rotorSpeed, double winterFlow1,
                            double winterT1, double winterRh1, double winterFlow2, double winterT2,
                            double winterRh2, double pressure, double requiredEfficiency, double maxPressureDrop,
                            double summerFlow1, double summerT1, double summerRh1, double summerFlow2,
                            double summerT2, double summerRh2, double minCasingWidth, double minCasingHeight,
                            double maxCasingWidth, double maxCasingHeight, double checkCasingWidth,
                            double checkCasingHeight, double efficiencyFactor, CandidateRecord *candidates,
                            SupplierCodeRecord *codes);

#ifdef __cplusplus
} /* extern "C" */

/* Exported for clients that expect it; it holds nothing and does nothing. */
class TURBELOLIB_API CTurbeloLib {
public:
    CTurbeloLib();
    CTurbeloLib(const CTurbeloLib &) = default;
    CTurbeloLib &operator=(CTurbeloLib &&) noexcept;
    CTurbeloLib &operator=(const CTurbeloLib &);
};
#endif

#endif /* TURBELOLIB_H */
