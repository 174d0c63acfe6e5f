// The in-process server as a client sees it: registration in the registry
// store, class object, aggregation, late binding by name, texts and version.
#include "NorbatoClient.h"

#include "platform/registry/RegistryStore.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <string>
#include <thread>

using namespace norbato::abi;
using norbato::test::Client;
using norbato::test::Library;
using norbato::test::TempRegistry;
using norbato::test::Value;

namespace {

const std::string kClasses = "Software\\Classes\\";
const std::string kClsid = "{7819A0A7-B315-4107-B35F-6ECC2D4317A2}";
const std::string kLibid = "{B04A8048-A114-480A-AEA0-8AD0F82ACF43}";
const std::string kIid = "{8AE49012-C222-4253-9277-2910BAAA49C2}";

std::string realPath(const std::string &p)
{
    char buf[PATH_MAX];
    return ::realpath(p.c_str(), buf) ? std::string(buf) : p;
}

std::string storeText(const std::string &path)
{
    zolva::registry::Store s(path);
    if (!s.load())
        return {};
    std::string out;
    for (const std::string &key : {kClasses + "Norbato.Piastre.1", kClasses + "Norbato.Piastre",
                                  kClasses + "CLSID\\" + kClsid, kClasses + "TypeLib\\" + kLibid,
                                  kClasses + "Interface\\" + kIid})
        for (const std::string &sub : s.subKeys(key))
            out += key + "\\" + sub + ";";
    return out;
}

} // namespace

TEST(NorbatoServer, RegistrationWritesClassProgIdsAndTypeLibrary)
{
    TempRegistry reg;
    Library lib;
    ASSERT_TRUE(lib.load(NORBATO_LIBRARY_PATH));
    ASSERT_EQ(lib.registerServer(), S_OK);

    zolva::registry::Store s(reg.storePath());
    ASSERT_TRUE(s.load());
    const std::string cls = kClasses + "CLSID\\" + kClsid;
    const std::string path = realPath(NORBATO_LIBRARY_PATH);
    struct Entry {
        std::string key, name, value;
    };
    const Entry expected[] = {
        {kClasses + "Norbato.Piastre.1", "", "Piastre Class"},
        {kClasses + "Norbato.Piastre.1\\CLSID", "", kClsid},
        {kClasses + "Norbato.Piastre", "", "Piastre Class"},
        {kClasses + "Norbato.Piastre\\CLSID", "", kClsid},
        {kClasses + "Norbato.Piastre\\CurVer", "", "Norbato.Piastre.1"},
        {cls, "", "Piastre Class"},
        {cls + "\\ProgID", "", "Norbato.Piastre.1"},
        {cls + "\\VersionIndependentProgID", "", "Norbato.Piastre"},
        {cls + "\\InprocServer32", "", path},
        {cls + "\\InprocServer32", "ThreadingModel", "Apartment"},
        {cls + "\\TypeLib", "", kLibid},
        {kClasses + "TypeLib\\" + kLibid + "\\1.0", "", "Norbato 1.0 Type Library"},
        {kClasses + "TypeLib\\" + kLibid + "\\1.0\\409\\linux", "", path},
        {kClasses + "Interface\\" + kIid, "", "IPiastre"},
        {kClasses + "Interface\\" + kIid + "\\TypeLib", "", kLibid},
    };
    for (const Entry &e : expected)
        EXPECT_EQ(s.getString(e.key, e.name).value_or("<missing>"), e.value) << e.key << " " << e.name;
    EXPECT_TRUE(s.keyExists(cls + "\\Programmable"));
    lib.unload();
}

TEST(NorbatoServer, RegisteringTwiceReplacesAndUnregisteringKeepsTheClsidKey)
{
    TempRegistry reg;
    Library lib;
    ASSERT_TRUE(lib.load(NORBATO_LIBRARY_PATH));
    // A stale value under the class key must not survive a registration.
    {
        zolva::registry::Store s(reg.storePath());
        s.setString(kClasses + "CLSID\\" + kClsid + "\\Stale", "", "x");
        ASSERT_TRUE(s.save());
    }
    ASSERT_EQ(lib.registerServer(), S_OK);
    const std::string once = storeText(reg.storePath());
    ASSERT_EQ(lib.registerServer(), S_OK);
    EXPECT_EQ(storeText(reg.storePath()), once);
    EXPECT_EQ(once.find("Stale"), std::string::npos);

    ASSERT_EQ(lib.unregisterServer(), S_OK);
    zolva::registry::Store s(reg.storePath());
    ASSERT_TRUE(s.load());
    EXPECT_TRUE(s.keyExists(kClasses + "CLSID"));
    for (const std::string &key : {kClasses + "Norbato.Piastre.1", kClasses + "Norbato.Piastre",
                                  kClasses + "CLSID\\" + kClsid, kClasses + "TypeLib\\" + kLibid,
                                  kClasses + "Interface\\" + kIid})
        EXPECT_FALSE(s.keyExists(key)) << key;
    lib.unload();
}

TEST(NorbatoServer, ClientFindsTheLibraryThroughItsRegistryEntry)
{
    Client c;
    ASSERT_TRUE(c.ok());
    EXPECT_STREQ(c.library().versionString(), "21.0.3.0");
    unsigned short v[4] = {9, 9, 9, 9};
    c.library().fileVersion(v);
    EXPECT_EQ(v[0], 21);
    EXPECT_EQ(v[1], 0);
    EXPECT_EQ(v[2], 3);
    EXPECT_EQ(v[3], 0);
}

TEST(NorbatoServer, ClassObjectAndInterfaces)
{
    Client c;
    ASSERT_TRUE(c.ok());
    Library &lib = c.library();
    void *p = reinterpret_cast<void *>(1);
    const GUID other = {0x12345678, 0, 0, {0, 0, 0, 0, 0, 0, 0, 1}};
    EXPECT_EQ(lib.getClassObject(other, IID_IClassFactory, &p), CLASS_E_CLASSNOTAVAILABLE);
    EXPECT_EQ(p, nullptr);
    EXPECT_EQ(lib.getClassObject(CLSID_Piastre, IID_IClassFactory, nullptr), E_POINTER);
    EXPECT_EQ(lib.getClassObject(CLSID_Piastre, IID_IDispatch, &p), E_NOINTERFACE);

    IDispatch *d = c.dispatch();
    IUnknown *unk = nullptr, *unk2 = nullptr;
    IPiastre *piastre = nullptr;
    ASSERT_EQ(d->QueryInterface(IID_IUnknown, reinterpret_cast<void **>(&unk)), S_OK);
    ASSERT_EQ(d->QueryInterface(IID_IPiastre, reinterpret_cast<void **>(&piastre)), S_OK);
    ASSERT_EQ(piastre->QueryInterface(IID_IUnknown, reinterpret_cast<void **>(&unk2)), S_OK);
    EXPECT_EQ(unk, unk2); // one identity
    EXPECT_EQ(d->QueryInterface(IID_IClassFactory, &p), E_NOINTERFACE);
    EXPECT_EQ(p, nullptr);

    // The vtable and Invoke reach the same member.
    EXPECT_EQ(piastre->put_PortataAriaRinnovo(4321.5), S_OK);
    EXPECT_DOUBLE_EQ(c.get("PortataAriaRinnovo"), 4321.5);
    EXPECT_EQ(piastre->get_PortataAriaRinnovo(nullptr), E_POINTER);
    unk->Release();
    unk2->Release();
    piastre->Release();
}

TEST(NorbatoServer, CanUnloadOnlyWithoutObjectsAndLocks)
{
    Client c;
    ASSERT_TRUE(c.ok());
    Library &lib = c.library();
    EXPECT_EQ(lib.canUnloadNow(), S_FALSE); // the client's object is alive
    IClassFactory *f = nullptr;
    ASSERT_EQ(lib.getClassObject(CLSID_Piastre, IID_IClassFactory, reinterpret_cast<void **>(&f)), S_OK);
    IDispatch *second = nullptr;
    ASSERT_EQ(f->CreateInstance(nullptr, IID_IDispatch, reinterpret_cast<void **>(&second)), S_OK);
    c.releaseObject(); // only `second` is left
    EXPECT_EQ(lib.canUnloadNow(), S_FALSE);
    second->Release();
    EXPECT_EQ(lib.canUnloadNow(), S_OK);
    f->LockServer(1);
    EXPECT_EQ(lib.canUnloadNow(), S_FALSE);
    f->LockServer(0);
    EXPECT_EQ(lib.canUnloadNow(), S_OK);
    f->Release();
}

namespace {

// An outer object that counts the references delegated to it.
struct Outer final : IUnknown {
    IUnknown *inner = nullptr;
    ULONG refs = 1;
    HRESULT QueryInterface(REFIID riid, void **ppv) override
    {
        if (IsEqualGUID(riid, IID_IUnknown)) {
            *ppv = this;
            ++refs;
            return S_OK;
        }
        return inner->QueryInterface(riid, ppv);
    }
    ULONG AddRef() override { return ++refs; }
    ULONG Release() override { return --refs; }
};

} // namespace

TEST(NorbatoServer, AggregationDelegatesToTheOuterObject)
{
    Client c;
    ASSERT_TRUE(c.ok());
    IClassFactory *f = nullptr;
    ASSERT_EQ(c.library().getClassObject(CLSID_Piastre, IID_IClassFactory, reinterpret_cast<void **>(&f)), S_OK);
    Outer outer;
    void *p = nullptr;
    EXPECT_EQ(f->CreateInstance(&outer, IID_IDispatch, &p), CLASS_E_NOAGGREGATION);
    EXPECT_EQ(p, nullptr);
    ASSERT_EQ(f->CreateInstance(&outer, IID_IUnknown, reinterpret_cast<void **>(&outer.inner)), S_OK);

    IPiastre *piastre = nullptr;
    const ULONG before = outer.refs;
    ASSERT_EQ(outer.inner->QueryInterface(IID_IPiastre, reinterpret_cast<void **>(&piastre)), S_OK);
    EXPECT_EQ(outer.refs, before + 1); // the interface's AddRef went to the outer object
    IUnknown *viaInterface = nullptr;
    ASSERT_EQ(piastre->QueryInterface(IID_IUnknown, reinterpret_cast<void **>(&viaInterface)), S_OK);
    EXPECT_EQ(viaInterface, &outer); // identity is the outer object's
    viaInterface->Release();
    piastre->Release();
    EXPECT_EQ(outer.refs, before);
    outer.inner->Release();
    f->Release();
    EXPECT_EQ(c.library().canUnloadNow(), S_FALSE); // only the client's own object remains
}

TEST(NorbatoServer, NamesMatchWithoutRegardToCase)
{
    Client c;
    ASSERT_TRUE(c.ok());
    for (const char *name : {"Selezione", "selezione", "SELEZIONE", "sElEzIoNe"})
        EXPECT_EQ(c.id(name), 78) << name;
    EXPECT_EQ(c.id("DxRinnovo"), 83);
    EXPECT_EQ(c.id("sconto_a03_06"), 214);

    DISPID ids[2] = {7, 7};
    const char *unknown[] = {"NoSuchMember"};
    EXPECT_EQ(c.dispatch()->GetIDsOfNames(IID_NULL, unknown, 1, 0, ids), DISP_E_UNKNOWNNAME);
    EXPECT_EQ(ids[0], DISPID_UNKNOWN);
    // Later names are parameter names, which the members do not publish.
    const char *withParameter[] = {"CalcolaPeso", "Index"};
    EXPECT_EQ(c.dispatch()->GetIDsOfNames(IID_NULL, withParameter, 2, 0, ids), DISP_E_UNKNOWNNAME);
    EXPECT_EQ(ids[0], 85);
    EXPECT_EQ(ids[1], DISPID_UNKNOWN);
}

TEST(NorbatoServer, TypeInfoListsTheMembersInDispidOrder)
{
    Client c;
    ASSERT_TRUE(c.ok());
    UINT count = 0;
    ASSERT_EQ(c.dispatch()->GetTypeInfoCount(&count), S_OK);
    EXPECT_EQ(count, 1u);
    ITypeInfo *info = nullptr;
    EXPECT_EQ(c.dispatch()->GetTypeInfo(1, 0, &info), DISP_E_BADINDEX);
    ASSERT_EQ(c.dispatch()->GetTypeInfo(0, 0, &info), S_OK);
    UINT funcs = 0;
    ASSERT_EQ(info->GetFuncCount(&funcs), S_OK);
    ASSERT_GT(funcs, 200u);
    DISPID last = 0;
    bool sawDxHelp = false, sawEffUmid = false;
    for (UINT i = 0; i < funcs; ++i) {
        FUNCDESC fd{};
        ASSERT_EQ(info->GetFuncDesc(i, &fd), S_OK);
        EXPECT_GE(fd.memid, last) << fd.name;
        last = fd.memid;
        if (fd.memid == 83 && fd.invkind == INVOKE_PROPERTYGET)
            sawDxHelp = std::string(fd.helpString) == "property DxRinnoovo" && fd.cParams == 2 &&
                        fd.paramTypes[0] == VT_I2 && fd.paramTypes[1] == (VT_R8 | NORBATO_OUT);
        if (fd.memid == 178)
            sawEffUmid = fd.invkind == INVOKE_PROPERTYPUT && std::string(fd.helpString) == "property m_dEffUmid";
    }
    EXPECT_TRUE(sawDxHelp);
    EXPECT_TRUE(sawEffUmid);
    FUNCDESC fd{};
    EXPECT_EQ(info->GetFuncDesc(funcs, &fd), DISP_E_BADINDEX);
    info->Release();
}

TEST(NorbatoServer, InvokeRejectsWhatDoesNotFitTheMember)
{
    Client c;
    ASSERT_TRUE(c.ok());
    std::vector<VARIANT> none;
    VARIANT r{};
    // Member 11 does not exist; a put-only property has no get.
    EXPECT_EQ(c.invoke(11, DISPATCH_PROPERTYGET, none, &r), DISP_E_MEMBERNOTFOUND);
    EXPECT_EQ(c.invoke(c.id("f_trsp"), DISPATCH_PROPERTYGET, none, &r), DISP_E_MEMBERNOTFOUND);
    EXPECT_EQ(c.invoke(c.id("Selezione"), DISPATCH_PROPERTYGET, none, &r), DISP_E_MEMBERNOTFOUND);

    std::vector<VARIANT> tooMany{norbato::test::MakeVariant(Value::i2(1)), norbato::test::MakeVariant(Value::i2(2))};
    EXPECT_EQ(c.invoke(c.id("CallVersion"), DISPATCH_METHOD, tooMany, &r), DISP_E_BADPARAMCOUNT);

    VARIANT text{};
    text.vt = VT_BSTR;
    text.bstrVal = nullptr;
    std::vector<VARIANT> wrong{text};
    UINT argErr = 99;
    DISPID named = DISPID_PROPERTYPUT;
    DISPPARAMS p{wrong.data(), &named, 1, 1};
    EXPECT_EQ(c.dispatch()->Invoke(c.id("Materiale"), IID_NULL, 0, DISPATCH_PROPERTYPUT, &p, nullptr, nullptr,
                                   &argErr),
              DISP_E_TYPEMISMATCH);
    EXPECT_EQ(argErr, 0u);
    EXPECT_EQ(c.put("Materiale", Value::r8(70000)), DISP_E_OVERFLOW);
    // A double converts to a 16-bit input; an integer to a double input.
    EXPECT_EQ(c.put("Materiale", Value::r8(2)), S_OK);
    EXPECT_EQ(c.get("Materiale"), 2);
    EXPECT_EQ(c.put("PortataAriaRinnovo", Value::i2(1200)), S_OK);
    EXPECT_EQ(c.get("PortataAriaRinnovo"), 1200);
    GUID other = IID_IPiastre;
    EXPECT_EQ(c.dispatch()->Invoke(78, other, 0, DISPATCH_METHOD, nullptr, &r, nullptr, nullptr),
              DISP_E_UNKNOWNINTERFACE);
}

TEST(NorbatoServer, OutArgumentsByReferenceOrInTheResult)
{
    Client c;
    ASSERT_TRUE(c.ok());
    EXPECT_EQ(c.callNumber("CallVersion", {}), 250521.0);
    double v = 0;
    VARIANT ref{};
    ref.vt = VT_R8 | VT_BYREF;
    ref.pdblVal = &v;
    std::vector<VARIANT> args{ref};
    ASSERT_EQ(c.invoke(c.id("CallVersion"), DISPATCH_METHOD, args, nullptr), S_OK);
    EXPECT_EQ(v, 250521.0);

    // Versione_Norbato: 21, 0, 0, 0; any other Index leaves the output as it was.
    const short expected[] = {21, 0, 0, 0};
    for (short i = 0; i < 4; ++i)
        EXPECT_EQ(c.getIndexed("Versione_Norbato", i), expected[i]) << i;
    for (short i : {short(4), short(-1)}) {
        short out = 77;
        VARIANT o{};
        o.vt = VT_I2 | VT_BYREF;
        o.piVal = &out;
        std::vector<VARIANT> a{norbato::test::MakeVariant(Value::i2(i)), o};
        EXPECT_EQ(c.invoke(c.id("Versione_Norbato"), DISPATCH_PROPERTYGET, a, nullptr), S_OK);
        EXPECT_EQ(out, 77) << i;
    }
}

TEST(NorbatoServer, ReturnedTextsBelongToTheCaller)
{
    Client c;
    ASSERT_TRUE(c.ok());
    // The Sigla members leave the caller's text alone.
    BSTR mine = norbato::test::AllocText(c.library(), "keep");
    VARIANT ref{};
    ref.vt = VT_BSTR | VT_BYREF;
    ref.pbstrVal = &mine;
    for (const char *name : {"SiglaValuta", "SiglaGruppo"}) {
        std::vector<VARIANT> args{ref};
        EXPECT_EQ(c.invoke(c.id(name), DISPATCH_METHOD, args, nullptr), S_OK);
        EXPECT_STREQ(mine, "keep") << name;
    }
    c.library().freeString(mine);

    VARIANT r{};
    ASSERT_EQ(c.call("sigla_quessa", {}, r), S_OK);
    ASSERT_EQ(r.vt, VT_BSTR);
    ASSERT_NE(r.bstrVal, nullptr);
    EXPECT_STREQ(r.bstrVal, "dopo lo riceverà direttamente da Sigla Finale");
    c.library().variantClear(&r);
    EXPECT_EQ(r.vt, VT_EMPTY);
}

TEST(NorbatoServer, ReleaseDateIsRestoredByARun)
{
    Client c;
    ASSERT_TRUE(c.ok());
    ASSERT_EQ(c.put("anno_DLL", Value::i2(30)), S_OK);
    ASSERT_EQ(c.put("SelezioneVerifica", Value::i2(0)), S_OK);
    EXPECT_EQ(c.callNumber("Selezione", {}), 0);
    EXPECT_EQ(c.get("anno_DLL"), 25);
    EXPECT_EQ(c.get("mese_DLL"), 5);
    EXPECT_EQ(c.get("giorno_DLL"), 21);
    EXPECT_EQ(c.get("Precision"), 1);
}
