#include "NorbatoClient.h"

#include "platform/registry/RegistryStore.h"

#include <cstdlib>
#include <cstring>
#include <stdexcept>

#include <dlfcn.h>
#include <ftw.h>
#include <unistd.h>

namespace norbato::test {

using namespace abi;

namespace {

int removeEntry(const char *path, const struct stat *, int, struct FTW *)
{
    return ::remove(path);
}

} // namespace

TempRegistry::TempRegistry()
{
    char tmpl[] = "/tmp/norbato-test-XXXXXX";
    if (!::mkdtemp(tmpl))
        throw std::runtime_error("mkdtemp failed");
    m_dir = tmpl;
    m_store = m_dir + "/registry.ini";
    if (const char *p = std::getenv("ZOLVA_REGISTRY")) {
        m_hadPrevious = true;
        m_previous = p;
    }
    ::setenv("ZOLVA_REGISTRY", m_store.c_str(), 1);
}

TempRegistry::~TempRegistry()
{
    if (m_hadPrevious)
        ::setenv("ZOLVA_REGISTRY", m_previous.c_str(), 1);
    else
        ::unsetenv("ZOLVA_REGISTRY");
    ::nftw(m_dir.c_str(), removeEntry, 8, FTW_DEPTH | FTW_PHYS);
}

bool Library::load(const std::string &path)
{
    handle = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle)
        return false;
    auto sym = [&](const char *name) { return ::dlsym(handle, name); };
    getClassObject = reinterpret_cast<decltype(getClassObject)>(sym("DllGetClassObject"));
    canUnloadNow = reinterpret_cast<decltype(canUnloadNow)>(sym("DllCanUnloadNow"));
    registerServer = reinterpret_cast<decltype(registerServer)>(sym("DllRegisterServer"));
    unregisterServer = reinterpret_cast<decltype(unregisterServer)>(sym("DllUnregisterServer"));
    allocString = reinterpret_cast<decltype(allocString)>(sym("NorbatoSysAllocString"));
    freeString = reinterpret_cast<decltype(freeString)>(sym("NorbatoSysFreeString"));
    variantClear = reinterpret_cast<decltype(variantClear)>(sym("NorbatoVariantClear"));
    versionString = reinterpret_cast<decltype(versionString)>(sym("NorbatoVersionString"));
    fileVersion = reinterpret_cast<decltype(fileVersion)>(sym("NorbatoFileVersion"));
    return getClassObject && canUnloadNow && allocString && registerServer && unregisterServer && freeString && variantClear &&
           versionString && fileVersion;
}

void Library::unload()
{
    if (handle)
        ::dlclose(handle);
    handle = nullptr;
}

std::string RegisteredServerPath(const std::string &storePath)
{
    zolva::registry::Store store(storePath);
    if (!store.load())
        return {};
    const auto progClsid = store.getString("Software\\Classes\\Norbato.Piastre\\CLSID", "");
    if (!progClsid)
        return {};
    const auto path = store.getString("Software\\Classes\\CLSID\\" + *progClsid + "\\InprocServer32", "");
    return path ? *path : std::string();
}

Client::Client(const std::string &libraryPath)
{
    // Registration as Zolva's start-up does it: load, DllRegisterServer, unload.
    {
        Library boot;
        if (!boot.load(libraryPath) || boot.registerServer() != S_OK) {
            boot.unload();
            return;
        }
        boot.unload();
    }
    const std::string registered = RegisteredServerPath(m_registry.storePath());
    if (registered.empty() || !m_lib.load(registered))
        return;
    IClassFactory *factory = nullptr;
    if (m_lib.getClassObject(CLSID_Piastre, IID_IClassFactory, reinterpret_cast<void **>(&factory)) != S_OK)
        return;
    factory->CreateInstance(nullptr, IID_IDispatch, reinterpret_cast<void **>(&m_disp));
    factory->Release();
}

Client::~Client()
{
    releaseObject();
    m_lib.unload();
}

void Client::releaseObject()
{
    if (m_disp)
        m_disp->Release();
    m_disp = nullptr;
}

VARIANT MakeVariant(Value v)
{
    VARIANT x{};
    x.vt = v.vt;
    if (v.vt == VT_I2)
        x.iVal = std::int16_t(v.number);
    else
        x.dblVal = v.number;
    return x;
}

DISPID Client::id(const char *name)
{
    DISPID d = DISPID_UNKNOWN;
    const char *names[] = {name};
    m_disp->GetIDsOfNames(IID_NULL, names, 1, 0x409, &d);
    return d;
}

HRESULT Client::invoke(DISPID d, WORD flags, std::vector<VARIANT> &args, VARIANT *result)
{
    DISPPARAMS p{args.data(), nullptr, UINT(args.size()), 0};
    DISPID named = DISPID_PROPERTYPUT;
    if (flags == DISPATCH_PROPERTYPUT) {
        p.rgdispidNamedArgs = &named;
        p.cNamedArgs = 1;
    }
    UINT argErr = 0;
    return m_disp->Invoke(d, IID_NULL, 0x409, flags, &p, result, nullptr, &argErr);
}

HRESULT Client::put(const char *name, Value v)
{
    std::vector<VARIANT> args{MakeVariant(v)};
    return invoke(id(name), DISPATCH_PROPERTYPUT, args, nullptr);
}

HRESULT Client::putAll(std::initializer_list<Input> inputs)
{
    return putAll(std::vector<Input>(inputs));
}

HRESULT Client::putAll(const std::vector<Input> &inputs)
{
    for (const Input &in : inputs) {
        const HRESULT hr = put(in.name, in.value);
        if (hr != S_OK)
            return hr;
    }
    return S_OK;
}

HRESULT Client::putIndexed(const char *name, int index, Value v)
{
    std::vector<VARIANT> args{MakeVariant(Value::i2(index)), MakeVariant(v)};
    return invoke(id(name), DISPATCH_PROPERTYPUT, args, nullptr);
}

namespace {

double numberOf(const VARIANT &v)
{
    return v.vt == VT_I2 ? v.iVal : v.vt == VT_R8 ? v.dblVal : -1e300;
}

} // namespace

double Client::get(const char *name)
{
    std::vector<VARIANT> args;
    VARIANT r{};
    if (invoke(id(name), DISPATCH_PROPERTYGET, args, &r) != S_OK)
        return -1e300;
    return numberOf(r);
}

double Client::getIndexed(const char *name, int index)
{
    std::vector<VARIANT> args{MakeVariant(Value::i2(index))};
    VARIANT r{};
    if (invoke(id(name), DISPATCH_PROPERTYGET, args, &r) != S_OK)
        return -1e300;
    return numberOf(r);
}

HRESULT Client::call(const char *name, std::initializer_list<Value> in, VARIANT &result)
{
    std::vector<VARIANT> args;
    for (const Value &v : in)
        args.push_back(MakeVariant(v));
    return invoke(id(name), DISPATCH_METHOD, args, &result);
}

double Client::callNumber(const char *name, std::initializer_list<Value> in)
{
    VARIANT r{};
    if (call(name, in, r) != S_OK)
        return -1e300;
    return numberOf(r);
}

std::vector<Input> NeutralCommercialInputs()
{
    std::vector<Input> v;
    for (const char *name : {"Sconto_F07_12", "Sconto_F14_16", "Sconto_F18_24", "Sconto_B03_06", "Sconto_Z07_12",
                             "Sconto_E0706_1211", "Sconto_Z14_17", "Sconto_E1413_1614", "Sconto_Z18_24",
                             "Sconto_E1816_2422", "Sconto_A03_06"})
        v.push_back({name, Value::r8(1)});
    v.push_back({"MoltiplicatorePrezzi", Value::r8(1)});
    v.push_back({"f_trsp", Value::r8(0)});
    v.push_back({"f_cambio", Value::r8(1)});
    v.push_back({"GruppoCommerciale", Value::i2(1)});
    v.push_back({"Materiale", Value::i2(1)});
    return v;
}

std::vector<Input> WinterPoint(double flow)
{
    return {{"PortataAriaRinnovo", Value::r8(flow)}, {"TempInAriaRinnovo", Value::r8(-5)},
            {"UmidRelRinnovoIN", Value::r8(80)},     {"PortataAriaEspulsa", Value::r8(flow)},
            {"TempInAriaEspulsa", Value::r8(22)},    {"UmidRelEspulsaIn", Value::r8(40)},
            {"PressioneAtmosferica", Value::r8(1013)}};
}

} // namespace norbato::test
