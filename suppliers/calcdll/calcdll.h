#pragma once

// The coil rating library: our stand-in for the supplier's library the
// coil forms rate with. Four entry points, by the ordinals of the Windows
// library (2, 6, 7, 11), each returning a 32-bit integer; the texts of a
// result are allocated here and freed by the caller with CalcFreeString.
// Slots, statuses and constants: suppliers/calcdll/README.md.

#include "suppliers/StandInExport.h"

#include <stdint.h>

#define CALC_VT_EMPTY 0
#define CALC_VT_R8 5
#define CALC_VT_BSTR 8
#define CALC_VT_ERROR 10
#define CALC_DISP_E_PARAMNOTFOUND ((int32_t)0x80020004u)

#define CALC_INPUT_SLOTS 100
#define CALC_RESULT_SLOTS 100
#define CALC_PAIR_SLOTS 80

// One result element. A number is always read from `value`, whatever `vt`
// says; `text` (Windows-1252, zero-terminated) only for CALC_VT_BSTR.
typedef struct CalcVariant {
    uint16_t vt;
    double value;
    int32_t scode;
    char *text;
} CalcVariant;

// Ordinal 2: rates (or selects) one coil. Nonzero: rated; 0: failed, the
// status in out[24] (a near miss leaves the largest coil's results too).
ZOLVA_SUPPLIER_API int32_t RateCoil(const double in[CALC_INPUT_SLOTS], CalcVariant out[CALC_RESULT_SLOTS], void *scratch);
// Ordinal 6: checks a run-around pair's input; below 0 an error.
ZOLVA_SUPPLIER_API int32_t CheckCoilPair(const double in[CALC_PAIR_SLOTS]);
// Ordinal 7: rates the pair checked last; 0 failed.
ZOLVA_SUPPLIER_API int32_t RateCoilPair(double *state, CalcVariant out[CALC_PAIR_SLOTS]);
// Ordinal 11: the pair's summer check; 0 failed.
ZOLVA_SUPPLIER_API int32_t RateCoilPairSummer(double *state, CalcVariant out[CALC_RESULT_SLOTS]);
// Frees a result text (null is allowed).
ZOLVA_SUPPLIER_API void CalcFreeString(char *text);
