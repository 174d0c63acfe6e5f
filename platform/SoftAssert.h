#pragma once

// A programming error that the program survives: the broken condition is
// logged with its file and line, and the caller takes its recovery path
// instead of ending the process.
//
//   ZOLVA_ASSERT(index < count, return 0.0);

#include <QtGlobal>

#define ZOLVA_ASSERT(cond, action)                                                                 \
    do {                                                                                           \
        if (Q_UNLIKELY(!(cond))) {                                                                 \
            qWarning("SOFT ASSERT: \"%s\" in %s:%d", #cond, __FILE__, __LINE__);                   \
            action;                                                                                \
        }                                                                                          \
    } while (false)
