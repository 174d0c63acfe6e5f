// A heat-recovery supplier library that keeps the Hoval set-up's texts as
// the program handed them over, byte for byte, for the tests to read back.

#include "suppliers/sirelib/sirelib.h"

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

// The selection entry points the program resolves; this library finds nothing.
ZOLVA_SUPPLIER_API int SetCustomerCodeHE(const char *, const char *, const char *, const char *) { return 0; }
ZOLVA_SUPPLIER_API int SetCustomerCodeOrvel(const char *) { return 0; }
ZOLVA_SUPPLIER_API int SetPricePathERI(const char16_t *) { return 0; }
ZOLVA_SUPPLIER_API int SelectRec(const SRecuInput *) { return 0; }
ZOLVA_SUPPLIER_API int GetRecResults(int, SRecuRawResult *result)
{
    if (result)
        *result = SRecuRawResult{};
    return -4;
}
ZOLVA_SUPPLIER_API const char16_t *RecModelInfo(int) { return nullptr; }
ZOLVA_SUPPLIER_API const char16_t *RecMotorModelInfo(int) { return nullptr; }
ZOLVA_SUPPLIER_API int RecWarningInfo(int, char16_t *text)
{
    if (text)
        text[0] = u'\0';
    return -4;
}
