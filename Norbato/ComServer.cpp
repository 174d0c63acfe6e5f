#include "Norbato/ComServer.h"

#include "Norbato/ModuleState.h"
#include "Norbato/Piastre.h"
#include "platform/registry/RegistryStore.h"

#include <atomic>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

#include <dlfcn.h>

namespace norbato {

using namespace abi;

namespace {

std::atomic<long> &serverLocks()
{
    static std::atomic<long> n{0};
    return n;
}

class PiastreFactory final : public IClassFactory {
public:
    HRESULT QueryInterface(REFIID riid, void **ppv) override
    {
        if (!ppv)
            return E_POINTER;
        if (IsEqualGUID(riid, IID_IUnknown) || IsEqualGUID(riid, IID_IClassFactory)) {
            *ppv = static_cast<IClassFactory *>(this);
            AddRef();
            return S_OK;
        }
        *ppv = nullptr;
        return E_NOINTERFACE;
    }
    // One static factory: its references do not own it.
    ULONG AddRef() override { return 2; }
    ULONG Release() override { return 1; }

    HRESULT CreateInstance(IUnknown *outer, REFIID riid, void **ppv) override
    {
        if (!ppv)
            return E_POINTER;
        *ppv = nullptr;
        // An aggregating object can only ask for the inner IUnknown.
        if (outer && !IsEqualGUID(riid, IID_IUnknown))
            return CLASS_E_NOAGGREGATION;
        CPiastre *obj = new (std::nothrow) CPiastre(outer);
        if (!obj)
            return E_OUTOFMEMORY;
        IUnknown *inner = obj->innerUnknown();
        const HRESULT hr = inner->QueryInterface(riid, ppv);
        inner->Release(); // the object's first reference
        return hr;
    }

    HRESULT LockServer(int fLock) override
    {
        if (fLock)
            ++serverLocks();
        else
            --serverLocks();
        return S_OK;
    }
};

PiastreFactory &factory()
{
    static PiastreFactory f;
    return f;
}

std::string classKey()
{
    return std::string(kClassesRoot) + "\\CLSID\\" + GuidToString(CLSID_Piastre);
}

std::string typeLibKey()
{
    return std::string(kClassesRoot) + "\\TypeLib\\" + GuidToString(LIBID_NORBATOLib);
}

std::string interfaceKey()
{
    return std::string(kClassesRoot) + "\\Interface\\" + GuidToString(IID_IPiastre);
}

std::string progIdKey(const char *progId)
{
    return std::string(kClassesRoot) + "\\" + progId;
}

} // namespace

std::string GuidToString(const GUID &g)
{
    char buf[40];
    std::snprintf(buf, sizeof buf, "{%08X-%04X-%04X-%02X%02X-%02X%02X%02X%02X%02X%02X}", unsigned(g.Data1),
                  unsigned(g.Data2), unsigned(g.Data3), g.Data4[0], g.Data4[1], g.Data4[2], g.Data4[3], g.Data4[4],
                  g.Data4[5], g.Data4[6], g.Data4[7]);
    return buf;
}

std::string ModulePath()
{
    Dl_info info{};
    if (!dladdr(reinterpret_cast<void *>(&DllRegisterServer), &info) || !info.dli_fname)
        return {};
    char resolved[PATH_MAX];
    if (realpath(info.dli_fname, resolved))
        return resolved;
    return info.dli_fname;
}

} // namespace norbato

using namespace norbato;
using namespace norbato::abi;

extern "C" {

NORBATO_API HRESULT DllGetClassObject(REFCLSID rclsid, REFIID riid, void **ppv)
{
    if (!ppv)
        return E_POINTER;
    *ppv = nullptr;
    if (!IsEqualGUID(rclsid, CLSID_Piastre))
        return CLASS_E_CLASSNOTAVAILABLE;
    return factory().QueryInterface(riid, ppv);
}

NORBATO_API HRESULT DllCanUnloadNow()
{
    return (LiveObjectCount() == 0 && serverLocks().load() == 0) ? S_OK : S_FALSE;
}

NORBATO_API HRESULT DllRegisterServer()
{
    const std::string path = ModulePath();
    if (path.empty())
        return SELFREG_E_CLASS;
    const std::string clsid = GuidToString(CLSID_Piastre), libid = GuidToString(LIBID_NORBATOLib);
    const std::string dir = path.substr(0, path.find_last_of('/') == std::string::npos ? 0 : path.find_last_of('/'));
    // Per user when the machine-wide store cannot be written.
    const bool ok = zolva::registry::updateClasses([&](zolva::registry::Store &s) {
        const std::string versioned = progIdKey(kProgId), independent = progIdKey(kVersionIndependentProgId);
        s.setString(versioned, "", kClassName);
        s.setString(versioned + "\\CLSID", "", clsid);
        s.setString(independent, "", kClassName);
        s.setString(independent + "\\CLSID", "", clsid);
        s.setString(independent + "\\CurVer", "", kProgId);
        s.createKey(std::string(kClassesRoot) + "\\CLSID");
        // The class key is replaced whole.
        const std::string cls = classKey();
        s.deleteTree(cls);
        s.setString(cls, "", kClassName);
        s.setString(cls + "\\ProgID", "", kProgId);
        s.setString(cls + "\\VersionIndependentProgID", "", kVersionIndependentProgId);
        s.createKey(cls + "\\Programmable");
        s.setString(cls + "\\InprocServer32", "", path);
        s.setString(cls + "\\InprocServer32", "ThreadingModel", "Apartment");
        s.setString(cls + "\\TypeLib", "", libid);
        // The type library lives in the library itself.
        const std::string tl = typeLibKey();
        s.deleteTree(tl);
        s.setString(tl + "\\1.0", "", "Norbato 1.0 Type Library");
        s.setString(tl + "\\1.0\\409\\linux", "", path);
        s.setString(tl + "\\1.0\\FLAGS", "", "0");
        s.setString(tl + "\\1.0\\HELPDIR", "", dir);
        const std::string itf = interfaceKey();
        s.deleteTree(itf);
        s.setString(itf, "", "IPiastre");
        s.setString(itf + "\\ProxyStubClsid32", "", "{00020424-0000-0000-C000-000000000046}");
        s.setString(itf + "\\TypeLib", "", libid);
        s.setString(itf + "\\TypeLib", "Version", "1.0");
        return true;
    });
    return ok ? S_OK : SELFREG_E_CLASS;
}

NORBATO_API HRESULT DllUnregisterServer()
{
    const bool ok = zolva::registry::updateClasses([&](zolva::registry::Store &s) {
        s.deleteTree(progIdKey(kProgId));
        s.deleteTree(progIdKey(kVersionIndependentProgId));
        s.deleteTree(classKey());
        s.deleteTree(typeLibKey());
        s.deleteTree(interfaceKey());
        return true;
    });
    return ok ? S_OK : SELFREG_E_CLASS;
}

NORBATO_API BSTR NorbatoSysAllocString(const char *text)
{
    if (!text)
        return nullptr;
    const std::size_t n = std::strlen(text);
    char *s = static_cast<char *>(std::malloc(n + 1));
    if (!s)
        return nullptr;
    std::memcpy(s, text, n + 1);
    return s;
}

NORBATO_API void NorbatoSysFreeString(BSTR text)
{
    std::free(text);
}

NORBATO_API void NorbatoVariantClear(VARIANT *v)
{
    if (!v)
        return;
    if (v->vt == VT_BSTR)
        NorbatoSysFreeString(v->bstrVal);
    std::memset(v, 0, sizeof *v);
}

NORBATO_API void NorbatoFileVersion(unsigned short parts[4])
{
    if (!parts)
        return;
    parts[0] = 21;
    parts[1] = 0;
    parts[2] = 3;
    parts[3] = 0;
}

NORBATO_API const char *NorbatoVersionString()
{
    return "21.0.3.0";
}

} // extern "C"
