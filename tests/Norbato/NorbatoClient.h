#pragma once

// Test helpers: a registry store file of one test, and a late-bound client
// that registers libNorbato.so, finds it again through its registry entry,
// creates Piastre through DllGetClassObject and talks IDispatch by name.

#include "Norbato/Norbato.h"

#include <initializer_list>
#include <string>
#include <vector>

namespace norbato::test {

// A fresh folder with ZOLVA_REGISTRY pointing at a store file inside it.
class TempRegistry {
public:
    TempRegistry();
    ~TempRegistry();
    TempRegistry(const TempRegistry &) = delete;
    TempRegistry &operator=(const TempRegistry &) = delete;
    const std::string &storePath() const { return m_store; }

private:
    std::string m_dir, m_store, m_previous;
    bool m_hadPrevious = false;
};

// One argument of a late-bound call.
struct Value {
    abi::VARTYPE vt;
    double number;
    static Value i2(int v) { return {abi::VT_I2, double(v)}; }
    static Value r8(double v) { return {abi::VT_R8, v}; }
};

// The loaded library's exports.
struct Library {
    void *handle = nullptr;
    abi::HRESULT (*getClassObject)(abi::REFCLSID, abi::REFIID, void **) = nullptr;
    abi::HRESULT (*canUnloadNow)() = nullptr;
    abi::HRESULT (*registerServer)() = nullptr;
    abi::HRESULT (*unregisterServer)() = nullptr;
    abi::BSTR (*allocString)(const char *) = nullptr;
    void (*freeString)(abi::BSTR) = nullptr;
    void (*variantClear)(abi::VARIANT *) = nullptr;
    const char *(*versionString)() = nullptr;
    void (*fileVersion)(unsigned short *) = nullptr;
    bool load(const std::string &path);
    void unload();
};

inline abi::BSTR AllocText(Library &lib, const char *text)
{
    return lib.allocString(text);
}

// The library path that the registry store gives for CLSID_Piastre.
std::string RegisteredServerPath(const std::string &storePath);

// An input put by name.
struct Input {
    const char *name;
    Value value;
};

class Client {
public:
    // Registers the library, then loads it from its registry entry.
    explicit Client(const std::string &libraryPath = NORBATO_LIBRARY_PATH);
    ~Client();
    Client(const Client &) = delete;
    Client &operator=(const Client &) = delete;

    bool ok() const { return m_disp != nullptr; }
    Library &library() { return m_lib; }
    abi::IDispatch *dispatch() { return m_disp; }
    void releaseObject();

    abi::DISPID id(const char *name);
    abi::HRESULT put(const char *name, Value v);
    // Puts every input in order; the first failure is returned.
    abi::HRESULT putAll(std::initializer_list<Input> inputs);
    abi::HRESULT putAll(const std::vector<Input> &inputs);
    abi::HRESULT putIndexed(const char *name, int index, Value v);
    double get(const char *name);
    double getIndexed(const char *name, int index);
    // Calls a method with inputs; its out value comes back in pVarResult.
    abi::HRESULT call(const char *name, std::initializer_list<Value> args, abi::VARIANT &result);
    double callNumber(const char *name, std::initializer_list<Value> args);
    abi::HRESULT invoke(abi::DISPID id, abi::WORD flags, std::vector<abi::VARIANT> &args, abi::VARIANT *result);

private:
    TempRegistry m_registry;
    Library m_lib;
    abi::IDispatch *m_disp = nullptr;
};

abi::VARIANT MakeVariant(Value v);

// The inputs every case needs before a run: neutral discounts (1), the
// price factors and the standard settings.
std::vector<Input> NeutralCommercialInputs();
// The winter design point of a balanced unit: flow m3/h each side, fresh
// -5 C / 80 %, exhaust 22 C / 40 %, 1013 hPa.
std::vector<Input> WinterPoint(double flow);

} // namespace norbato::test
