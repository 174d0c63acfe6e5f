#include "TurbeloClient.h"

#include <dlfcn.h>

#include <stdexcept>

namespace turbelo::test {

namespace {

template <class F>
void Find(void *handle, const char *name, F &function)
{
    function = reinterpret_cast<F>(dlsym(handle, name));
    if (!function)
        throw std::runtime_error(std::string("missing export ") + name);
}

TurbeloApi Open(const std::string &folder)
{
    TurbeloApi api;
    const std::string path = folder + "/libTurbeloLib.so";
    api.handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!api.handle)
        throw std::runtime_error("cannot load " + path + ": " + dlerror());
    Find(api.handle, "TurbeloLibVersion", api.TurbeloLibVersion);
    Find(api.handle, "DiaToDime", api.DiaToDime);
    Find(api.handle, "GeoRotaNew", api.GeoRotaNew);
    Find(api.handle, "Torna_OACF_EATR", api.Torna_OACF_EATR);
    Find(api.handle, "Torna_ClasseEnergetica", api.Torna_ClasseEnergetica);
    Find(api.handle, "Sigla", api.Sigla);
    Find(api.handle, "SeleRota", api.SeleRota);
    return api;
}

} // namespace

std::string InstalledFolder() { return ZOLVA_DEMO_DIR; }
std::string FolderWithoutSupplier() { return TURBELO_NO_SUPPLIER_DIR; }

const TurbeloApi &InstalledLibrary()
{
    static const TurbeloApi api = Open(InstalledFolder());
    return api;
}

const TurbeloApi &LibraryWithoutSupplier()
{
    static const TurbeloApi api = Open(FolderWithoutSupplier());
    return api;
}

Selection Select(const TurbeloApi &api, const Unit &u)
{
    Selection s;
    s.status = api.SeleRota(u.pressureDifference, u.customerCode, u.modelText, u.supplierOptionCode, u.casingOptionB,
                            u.driveOption, u.modelVariant, u.extraOption, u.supplierValue, u.mode, u.summerFlag,
                            u.criterion, u.driveKind, u.casingFlag, u.casingCheckFlag, u.waveCode, u.material,
                            u.purgeFlag, u.casingOptionA, u.optionCode, u.diameter, u.speed, u.flow1, u.t1, u.rh1,
                            u.flow2, u.t2, u.rh2, u.pressure, u.requiredEfficiency, u.maxPressureDrop,
                            u.summerFlow1, u.summerT1, u.summerRh1, u.summerFlow2, u.summerT2, u.summerRh2,
                            u.minWidth, u.minHeight, u.maxWidth, u.maxHeight, u.checkWidth, u.checkHeight,
                            u.efficiencyFactor, s.candidates.data(), s.codes.data());
    return s;
}

} // namespace turbelo::test
