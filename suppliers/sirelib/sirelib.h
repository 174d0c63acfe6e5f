#pragma once

// The heat-recovery supplier library (stand-in): libsirelib.so.
// So far only the Hoval set-up; the selection entry points come with the
// heat-recovery sections.
//
// Result codes of this build:
//   0                   success
//   SIRELIB_NOT_FOUND   the Hoval data folder does not exist
//   SIRELIB_NULL        an argument is null
//   SIRELIB_TOO_LONG    the folder is longer than a path can be (PATH_MAX)

#include "suppliers/StandInExport.h"

enum {
    SIRELIB_OK = 0,
    SIRELIB_NOT_FOUND = -1,
    SIRELIB_NULL = -2,
    SIRELIB_TOO_LONG = -3,
};

// Hoval set-up: the edition's access texts and the Hoval data folder, as
// zero-terminated narrow texts, in this order. Empty access texts are
// accepted and kept for the next selection. 0 when the folder exists.
ZOLVA_SUPPLIER_API int SetCustomerCodeHoval(const char *mainPass, const char *ptPass, const char *folder,
                                            const char *rtnPass);
