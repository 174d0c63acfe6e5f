#pragma once

// The heat-recovery supplier library (stand-in): libsirelib.so.
// Rotary wheels of three suppliers are selected through one entry point; the
// request kind says which supplier's rules apply. README.md lists every
// request field read, every result offset written and every code.
//
// Result codes of the set-up calls:
//   0                   success
//   SIRELIB_NOT_FOUND   the Hoval data folder does not exist
//   SIRELIB_NULL        an argument is null
//   SIRELIB_TOO_LONG    the folder is longer than a path can be (PATH_MAX)
//
// Texts handed in are narrow (Windows-1252); texts handed out are UTF-16 as
// char16_t. Every call may come from any thread: the state is behind a lock.

#include "suppliers/StandInExport.h"

#include <stdint.h>

enum {
    SIRELIB_OK = 0,
    SIRELIB_NOT_FOUND = -1,
    SIRELIB_NULL = -2,
    SIRELIB_TOO_LONG = -3,
};

// Request kinds (field 0 of the input record).
enum {
    SIRELIB_KIND_KLINGENBURG = 5,
    SIRELIB_KIND_HOVAL = 19,
    SIRELIB_KIND_TERVALO = 31,
};

#define SIRELIB_INPUT_FIELDS 100
#define SIRELIB_RESULT_FIELDS 143
#define SIRELIB_WARNING_UNITS 102

// The selection request: 100 little-endian doubles, 800 bytes.
typedef struct SRecuInput {
    double field[SIRELIB_INPUT_FIELDS];
} SRecuInput;

// One result: 143 doubles, 1144 bytes; a value's byte offset is 8 x index.
typedef struct SRecuRawResult {
    double value[SIRELIB_RESULT_FIELDS];
} SRecuRawResult;

#ifdef __cplusplus
static_assert(sizeof(SRecuInput) == 800, "the request record is 800 bytes");
static_assert(sizeof(SRecuRawResult) == 1144, "the result record is 1144 bytes");
#endif

// Hoval set-up: the edition's access texts and the Hoval data folder, as
// zero-terminated narrow texts, in this order. Empty access texts are
// accepted and kept for the next selection. 0 when the folder exists.
ZOLVA_SUPPLIER_API int SetCustomerCodeHoval(const char *mainPass, const char *ptPass, const char *folder,
                                            const char *rtnPass);
// Tervalo set-up: pass phrase and three further texts ("", "", "0"). 0, or
// SIRELIB_NULL.
ZOLVA_SUPPLIER_API int SetCustomerCodeHE(const char *pass, const char *second, const char *third,
                                         const char *fourth);
// Klingenburg set-up: pass phrase ("-1" when the edition has none).
ZOLVA_SUPPLIER_API int SetCustomerCodeOrvel(const char *pass);
// Folder of the supplier price lists (UTF-16, zero-terminated); kept, not read.
ZOLVA_SUPPLIER_API int SetPricePathERI(const char16_t *folder);

// Runs a selection: the number of results (0 or more) or a negative code of
// the supplier the request kind names. The results replace those of the
// previous selection.
ZOLVA_SUPPLIER_API int SelectRec(const SRecuInput *request);
// Result `index` (from 1) of the last selection, all 1144 bytes written
// (zeros outside 1..n). 0, or SIRELIB_NULL, or -4 outside 1..n.
ZOLVA_SUPPLIER_API int GetRecResults(int index, SRecuRawResult *result);
// Model and drive texts of result `index`: valid until the next SelectRec,
// null outside 1..n.
ZOLVA_SUPPLIER_API const char16_t *RecModelInfo(int index);
ZOLVA_SUPPLIER_API const char16_t *RecMotorModelInfo(int index);
// Warning text of result `index` into the caller's 102 units, zero-terminated
// (empty when there is none). 0, SIRELIB_NULL, or -4 outside 1..n (buffer
// emptied).
ZOLVA_SUPPLIER_API int RecWarningInfo(int index, char16_t *text);
