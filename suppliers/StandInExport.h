#pragma once

// Shared by the suppliers' stand-in libraries and by the program that loads
// them. A stand-in is built with hidden visibility; only what carries
// ZOLVA_SUPPLIER_API is exported, with C linkage and a plain ELF name.

#define ZOLVA_SUPPLIER_API extern "C" __attribute__((visibility("default")))

// The library's version text, "%d.%d.%d.%d" (what a version resource gives
// on Windows). Static storage; never freed by the caller.
ZOLVA_SUPPLIER_API const char *ZolvaLibraryVersion(void);
