#include "suppliers/ebmpapst/EbmPapstFan.h"

#include "suppliers/StandInSupport.h"

#include <mutex>
#include <string>

static_assert(EBM_NOT_FOUND == zolva::standin::FolderNotFound);
static_assert(EBM_NULL == zolva::standin::FolderNullArgument);
static_assert(EBM_TOO_LONG == zolva::standin::FolderTooLong);

namespace {

struct State {
    std::mutex mutex;
    std::string dataFolder; // empty until SET_XML_PATH succeeds
};

State &state()
{
    static State s;
    return s;
}

// What every selection and data call answers, with an empty reply.
int notAvailable(char **reply)
{
    zolva::standin::clearReply(reply);
    State &s = state();
    std::lock_guard lock(s.mutex);
    return s.dataFolder.empty() ? EBM_NO_DATA_PATH : EBM_NOT_AVAILABLE;
}

int answer(const char *request, char **reply)
{
    if (!request || !reply || !*reply)
        return EBM_NULL;
    return notAvailable(reply);
}

} // namespace

ZOLVA_SUPPLIER_API const char *ZolvaLibraryVersion(void)
{
    return ZOLVA_LIBRARY_VERSION;
}

ZOLVA_SUPPLIER_API int SET_XML_PATH(char **folder)
{
    if (!folder)
        return EBM_NULL;
    const int check = zolva::standin::checkFolder(*folder, EBM_PATH_BUFFER);
    if (check != zolva::standin::FolderOk)
        return check;
    try {
        State &s = state();
        std::lock_guard lock(s.mutex);
        s.dataFolder = *folder;
        return EBM_OK;
    } catch (...) {
        return EBM_NOT_FOUND;
    }
}

ZOLVA_SUPPLIER_API int GET_PRODUCTS_PC(char **reply)
{
    if (!reply || !*reply)
        return EBM_NULL;
    return notAvailable(reply);
}

ZOLVA_SUPPLIER_API int GET_CALCULATION_FAN_ALONE_PC(const char *request, char **reply) { return answer(request, reply); }
ZOLVA_SUPPLIER_API int GET_TECHNICAL_DATA_PC(const char *request, char **reply) { return answer(request, reply); }
ZOLVA_SUPPLIER_API int GET_GRAPH_PFA_PC(const char *request, char **reply) { return answer(request, reply); }
ZOLVA_SUPPLIER_API int GET_GRAPH_N_PC(const char *request, char **reply) { return answer(request, reply); }
ZOLVA_SUPPLIER_API int GET_GRAPH_ETA_PC(const char *request, char **reply) { return answer(request, reply); }
ZOLVA_SUPPLIER_API int GET_GRAPH_POWER_PC(const char *request, char **reply) { return answer(request, reply); }
ZOLVA_SUPPLIER_API int GET_GRAPH_SOUND_PC(const char *request, char **reply) { return answer(request, reply); }
ZOLVA_SUPPLIER_API int GET_FAN_CURVE(const char *request, char **reply) { return answer(request, reply); }
ZOLVA_SUPPLIER_API int SEARCH_PRODUCTS(const char *request, char **reply) { return answer(request, reply); }
ZOLVA_SUPPLIER_API int CALCULATE_FANGRID(const char *request, char **reply) { return answer(request, reply); }

ZOLVA_SUPPLIER_API int GET_STANDARDS_FANMOTOR(const char *productCode, char *text1, char *text2, char *text3,
                                              char *text4, void *standards)
{
    if (!productCode || !text1 || !text2 || !text3 || !text4 || !standards)
        return EBM_NULL;
    for (char *t : {text1, text2, text3, text4})
        t[0] = '\0';
    return notAvailable(nullptr);
}
