#include "suppliers/comefri/Aeobb32.h"

#include "suppliers/StandInSupport.h"

#include <mutex>
#include <string>

static_assert(COMEFRI_NOT_FOUND == zolva::standin::FolderNotFound);
static_assert(COMEFRI_NULL == zolva::standin::FolderNullArgument);
static_assert(COMEFRI_TOO_LONG == zolva::standin::FolderTooLong);

namespace {

struct State {
    std::mutex mutex;
    std::string databaseFolder; // empty until SETDLLPATH succeeds
    bool open = false;
};

State &state()
{
    static State s;
    return s;
}

// What every selection and data call answers: not open, or no catalogue.
int notAvailable()
{
    State &s = state();
    std::lock_guard lock(s.mutex);
    return s.open ? COMEFRI_NOT_AVAILABLE : COMEFRI_NOT_OPEN;
}

} // namespace

ZOLVA_SUPPLIER_API const char *ZolvaLibraryVersion(void)
{
    return ZOLVA_LIBRARY_VERSION;
}

ZOLVA_SUPPLIER_API int SETDLLPATH(const char *folder)
{
    const int check = zolva::standin::checkFolder(folder, COMEFRI_PATH_BUFFER);
    if (check != zolva::standin::FolderOk)
        return check;
    try {
        State &s = state();
        std::lock_guard lock(s.mutex);
        s.databaseFolder = folder;
        return COMEFRI_OK;
    } catch (...) {
        return COMEFRI_NOT_FOUND;
    }
}

ZOLVA_SUPPLIER_API int InitODBC(void)
{
    State &s = state();
    std::lock_guard lock(s.mutex);
    if (s.databaseFolder.empty())
        return COMEFRI_NOT_OPEN;
    s.open = true;
    return COMEFRI_OK;
}

ZOLVA_SUPPLIER_API int CloseODBC(void)
{
    State &s = state();
    std::lock_guard lock(s.mutex);
    s.open = false;
    return COMEFRI_OK;
}

ZOLVA_SUPPLIER_API int calc_fan(const void *request)
{
    return request ? notAvailable() : COMEFRI_NULL;
}

ZOLVA_SUPPLIER_API int get_working_data(void *, int) { return notAvailable(); }
ZOLVA_SUPPLIER_API int get_working_data_est(void *, int) { return notAvailable(); }
ZOLVA_SUPPLIER_API int get_drawing(const void *, void *) { return notAvailable(); }
ZOLVA_SUPPLIER_API int get_configuration(const void *, void *) { return notAvailable(); }

ZOLVA_SUPPLIER_API int get_erp(const void *, void *, double, double, double, double, int, int, int, int, double,
                               double *, void *, void *, void *, void *)
{
    return notAvailable();
}

ZOLVA_SUPPLIER_API int GET_GRAPH_RPM(const void *, int *, int *, double *) { return notAvailable(); }
ZOLVA_SUPPLIER_API int GET_GRAPH_ETA(const void *, int *, int *, double *) { return notAvailable(); }
ZOLVA_SUPPLIER_API int GET_GRAPH_POWER(const void *, int *, int *, double *) { return notAvailable(); }
ZOLVA_SUPPLIER_API int GET_GRAPH_AREA(const void *, int *, int *, double *) { return notAvailable(); }
ZOLVA_SUPPLIER_API int GET_GRAPH_SOUND(const void *, int, int *, int *, int *, int *, double *) { return notAvailable(); }

ZOLVA_SUPPLIER_API int calc_motors(const void *) { return notAvailable(); }
ZOLVA_SUPPLIER_API int get_motor_data(void *, int) { return notAvailable(); }
ZOLVA_SUPPLIER_API int get_inverter_data(void *, int) { return notAvailable(); }
ZOLVA_SUPPLIER_API int call_catalogue(const void *) { return notAvailable(); }
ZOLVA_SUPPLIER_API int get_catalogue(void *, int) { return notAvailable(); }
ZOLVA_SUPPLIER_API int calc_trans(const void *, void *) { return notAvailable(); }
ZOLVA_SUPPLIER_API int get_trans_data(void *, int) { return notAvailable(); }
ZOLVA_SUPPLIER_API int calc_fan_wi(const void *, void *) { return notAvailable(); }
ZOLVA_SUPPLIER_API int calc_eff_performance(const void *, void *) { return notAvailable(); }
ZOLVA_SUPPLIER_API int calc_fan_w(const void *, void *) { return notAvailable(); }

ZOLVA_SUPPLIER_API int get_fan_cometer_data(const void *, void *, void *, void *, void *, void *, void *, void *,
                                            void *)
{
    return notAvailable();
}
