#include "suppliers/sirelib/sirelib.h"

#include "suppliers/StandInSupport.h"
#include "suppliers/sirelib/PlateEngine.h"
#include "suppliers/sirelib/RotaryEngine.h"

#include <dlfcn.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <mutex>
#include <string>
#include <vector>

static_assert(SIRELIB_NOT_FOUND == zolva::standin::FolderNotFound);
static_assert(SIRELIB_NULL == zolva::standin::FolderNullArgument);
static_assert(SIRELIB_TOO_LONG == zolva::standin::FolderTooLong);

namespace {

constexpr int kOutsideResults = -4;
constexpr const char *kTurbeloFile = "libTurbeloLib.so";

// Set-up texts are kept for the edition's next selection and never written
// anywhere.
struct State {
    std::mutex mutex;
    std::string hovalMain, hovalPt, hovalFolder, hovalRtn;
    std::string tervaloPass, orvelPass;
    std::u16string priceFolder;
    std::vector<sirelib::Selected> results;
};

State &state()
{
    static State s;
    return s;
}

// Folder of this library's file, noted when it is loaded (a relative load
// path still resolves then). Empty when it cannot be found.
char g_ownFolder[PATH_MAX];

__attribute__((constructor)) void NoteOwnFolder()
{
    Dl_info info{};
    if (dladdr(reinterpret_cast<void *>(&NoteOwnFolder), &info) == 0 || info.dli_fname == nullptr)
        return;
    char resolved[PATH_MAX];
    if (realpath(info.dli_fname, resolved) == nullptr)
        return;
    char *slash = std::strrchr(resolved, '/');
    if (slash == nullptr)
        return;
    slash[slash == resolved ? 1 : 0] = '\0';
    std::memcpy(g_ownFolder, resolved, std::strlen(resolved) + 1);
}

// TurbeloLib beside this library, by full path; looked for once.
sirelib::TurbeloEntryPoints LoadTurbelo()
{
    sirelib::TurbeloEntryPoints t;
    if (g_ownFolder[0] != '/')
        return t;
    const std::string path = std::string(g_ownFolder) + "/" + kTurbeloFile;
    void *handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle)
        return t;
    t.SeleRota = reinterpret_cast<decltype(t.SeleRota)>(dlsym(handle, "SeleRota"));
    t.Sigla = reinterpret_cast<decltype(t.Sigla)>(dlsym(handle, "Sigla"));
    if (!t.SeleRota)
        t.Sigla = nullptr;
    return t;
}

const sirelib::TurbeloEntryPoints &turbelo()
{
    static const sirelib::TurbeloEntryPoints t = LoadTurbelo();
    return t;
}

// Norbato in its own folder under this library's, by full path; looked for once.
sirelib::NorbatoEntryPoints LoadNorbato()
{
    sirelib::NorbatoEntryPoints n;
    if (g_ownFolder[0] != '/')
        return n;
    const std::string path = std::string(g_ownFolder) + "/Files.dll/libNorbato.so";
    void *handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle)
        return n;
    n.DllGetClassObject = reinterpret_cast<decltype(n.DllGetClassObject)>(dlsym(handle, "DllGetClassObject"));
    n.SysFreeString = reinterpret_cast<decltype(n.SysFreeString)>(dlsym(handle, "NorbatoSysFreeString"));
    return n;
}

const sirelib::NorbatoEntryPoints &norbatoLibrary()
{
    static const sirelib::NorbatoEntryPoints n = LoadNorbato();
    return n;
}

// The ERI price file as a path: UTF-8, a relative one inside this library's folder.
std::string PriceFilePath(const std::u16string &file)
{
    std::string path;
    for (char16_t c : file) {
        if (c < 0x80) {
            path += char(c);
        } else if (c < 0x800) {
            path += char(0xC0 | (c >> 6));
            path += char(0x80 | (c & 0x3F));
        } else {
            path += char(0xE0 | (c >> 12));
            path += char(0x80 | ((c >> 6) & 0x3F));
            path += char(0x80 | (c & 0x3F));
        }
    }
    std::replace(path.begin(), path.end(), '\\', '/');
    if (!path.empty() && path[0] != '/' && g_ownFolder[0] == '/')
        path = std::string(g_ownFolder) + "/" + path;
    return path;
}

const sirelib::Selected *resultAt(const State &s, int index)
{
    if (index < 1 || static_cast<std::size_t>(index) > s.results.size())
        return nullptr;
    return &s.results[static_cast<std::size_t>(index - 1)];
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
        State &s = state();
        std::lock_guard lock(s.mutex);
        s.hovalMain = mainPass;
        s.hovalPt = ptPass;
        s.hovalFolder = folder;
        s.hovalRtn = rtnPass;
        return SIRELIB_OK;
    } catch (...) {
        return SIRELIB_NOT_FOUND;
    }
}

ZOLVA_SUPPLIER_API int SetCustomerCodeHE(const char *pass, const char *second, const char *third, const char *fourth)
{
    if (!pass || !second || !third || !fourth)
        return SIRELIB_NULL;
    try {
        State &s = state();
        std::lock_guard lock(s.mutex);
        s.tervaloPass = pass;
        return SIRELIB_OK;
    } catch (...) {
        return SIRELIB_NULL;
    }
}

ZOLVA_SUPPLIER_API int SetCustomerCodeOrvel(const char *pass)
{
    if (!pass)
        return SIRELIB_NULL;
    try {
        State &s = state();
        std::lock_guard lock(s.mutex);
        s.orvelPass = pass;
        return SIRELIB_OK;
    } catch (...) {
        return SIRELIB_NULL;
    }
}

ZOLVA_SUPPLIER_API int SetPricePathERI(const char16_t *folder)
{
    if (!folder)
        return SIRELIB_NULL;
    try {
        State &s = state();
        std::lock_guard lock(s.mutex);
        s.priceFolder = folder;
        return SIRELIB_OK;
    } catch (...) {
        return SIRELIB_NULL;
    }
}

ZOLVA_SUPPLIER_API int SelectRec(const SRecuInput *request)
{
    if (!request)
        return SIRELIB_NULL;
    try {
        State &s = state();
        std::lock_guard lock(s.mutex);
        if (sirelib::IsPlateKind(request->field[0]))
            return sirelib::SelectPlate(*request, norbatoLibrary(), s.priceFolder.empty() ? std::string() : PriceFilePath(s.priceFolder),
                                        s.results);
        return sirelib::Select(*request, turbelo(), s.results);
    } catch (...) {
        state().results.clear();
        return sirelib::kUnknownKind;
    }
}

ZOLVA_SUPPLIER_API int GetRecResults(int index, SRecuRawResult *result)
{
    if (!result)
        return SIRELIB_NULL;
    State &s = state();
    std::lock_guard lock(s.mutex);
    const sirelib::Selected *r = resultAt(s, index);
    *result = r ? r->record : SRecuRawResult{};
    return r ? SIRELIB_OK : kOutsideResults;
}

ZOLVA_SUPPLIER_API const char16_t *RecModelInfo(int index)
{
    State &s = state();
    std::lock_guard lock(s.mutex);
    const sirelib::Selected *r = resultAt(s, index);
    return r ? r->model.c_str() : nullptr;
}

ZOLVA_SUPPLIER_API const char16_t *RecMotorModelInfo(int index)
{
    State &s = state();
    std::lock_guard lock(s.mutex);
    const sirelib::Selected *r = resultAt(s, index);
    return r ? r->motor.c_str() : nullptr;
}

ZOLVA_SUPPLIER_API int RecWarningInfo(int index, char16_t *text)
{
    if (!text)
        return SIRELIB_NULL;
    State &s = state();
    std::lock_guard lock(s.mutex);
    const sirelib::Selected *r = resultAt(s, index);
    text[0] = u'\0';
    if (!r)
        return kOutsideResults;
    const std::size_t n = std::min<std::size_t>(r->warning.size(), SIRELIB_WARNING_UNITS - 1);
    std::memcpy(text, r->warning.data(), n * sizeof(char16_t));
    text[n] = u'\0';
    return SIRELIB_OK;
}
