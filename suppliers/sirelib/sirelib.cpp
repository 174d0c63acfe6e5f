#include "suppliers/sirelib/sirelib.h"

#include "suppliers/StandInSupport.h"

#include <climits>
#include <mutex>
#include <string>

static_assert(SIRELIB_NOT_FOUND == zolva::standin::FolderNotFound);
static_assert(SIRELIB_NULL == zolva::standin::FolderNullArgument);
static_assert(SIRELIB_TOO_LONG == zolva::standin::FolderTooLong);

namespace {

struct HovalSetup {
    std::mutex mutex;
    std::string mainPass, ptPass, folder, rtnPass;
};

HovalSetup &hoval()
{
    static HovalSetup h;
    return h;
}

} // namespace

ZOLVA_SUPPLIER_API const char *ZolvaLibraryVersion(void)
{
    return ZOLVA_LIBRARY_VERSION;
}

ZOLVA_SUPPLIER_API int SetCustomerCodeHoval(const char *mainPass, const char *ptPass, const char *folder,
                                            const char *rtnPass)
{
    if (!mainPass || !ptPass || !rtnPass)
        return SIRELIB_NULL;
    const int check = zolva::standin::checkFolder(folder, PATH_MAX);
    if (check != zolva::standin::FolderOk)
        return check;
    try {
        HovalSetup &h = hoval();
        std::lock_guard lock(h.mutex);
        h.mainPass = mainPass;
        h.ptPass = ptPass;
        h.folder = folder;
        h.rtnPass = rtnPass;
        return SIRELIB_OK;
    } catch (...) {
        return SIRELIB_NOT_FOUND;
    }
}
