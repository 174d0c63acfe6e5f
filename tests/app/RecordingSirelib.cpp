// A heat-recovery supplier library that keeps the Hoval set-up's texts as
// the program handed them over, byte for byte, for the tests to read back.

#include "suppliers/StandInExport.h"

#include <string>

namespace {
std::string g_texts[4];
}

ZOLVA_SUPPLIER_API int SetCustomerCodeHoval(const char *mainPass, const char *ptPass, const char *folder,
                                            const char *rtnPass)
{
    const char *in[] = {mainPass, ptPass, folder, rtnPass};
    for (int i = 0; i < 4; ++i)
        g_texts[i] = in[i] ? in[i] : "(null)";
    return 0;
}

// 0 main, 1 PT, 2 folder, 3 RTN access text.
ZOLVA_SUPPLIER_API const char *RecordedHovalText(int which)
{
    return which >= 0 && which < 4 ? g_texts[which].c_str() : "";
}

ZOLVA_SUPPLIER_API const char *ZolvaLibraryVersion(void)
{
    return "0.0.0.0";
}
