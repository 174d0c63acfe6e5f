#pragma once

// CPiastre, the calculation object behind CLSID_Piastre: IPiastre (dual),
// IDispatch with late binding by name, IUnknown with aggregation.

#include "Norbato/Norbato.h"
#include "Norbato/PiastreData.h"

#include <atomic>

namespace norbato {

struct PlateResultRecord;

class CPiastre final : public abi::IPiastre {
public:
    // (i) outer: the aggregating object, or null.
    explicit CPiastre(abi::IUnknown *outer);
    ~CPiastre();
    CPiastre(const CPiastre &) = delete;
    CPiastre &operator=(const CPiastre &) = delete;

    // The object's own (non-delegating) IUnknown.
    abi::IUnknown *innerUnknown() { return &m_inner; }
    const PiastreData &data() const { return m_data; }

    abi::HRESULT QueryInterface(abi::REFIID riid, void **ppv) override;
    abi::ULONG AddRef() override;
    abi::ULONG Release() override;

    abi::HRESULT GetTypeInfoCount(abi::UINT *pctinfo) override;
    abi::HRESULT GetTypeInfo(abi::UINT iTInfo, abi::LCID lcid, abi::ITypeInfo **ppTInfo) override;
    abi::HRESULT GetIDsOfNames(abi::REFIID riid, const char **rgszNames, abi::UINT cNames, abi::LCID lcid,
                               abi::DISPID *rgDispId) override;
    abi::HRESULT Invoke(abi::DISPID dispIdMember, abi::REFIID riid, abi::LCID lcid, abi::WORD wFlags,
                        abi::DISPPARAMS *pDispParams, abi::VARIANT *pVarResult, abi::EXCEPINFO *pExcepInfo,
                        abi::UINT *puArgErr) override;

#define NORBATO_OVR_RW(id, name, T, help)                                                                          \
    abi::HRESULT get_##name(T *pVal) override;                                                                     \
    abi::HRESULT put_##name(T newVal) override;
#define NORBATO_OVR_RWI(id, name, T, help)                                                                         \
    abi::HRESULT get_##name(short Index, T *pVal) override;                                                        \
    abi::HRESULT put_##name(short Index, T newVal) override;
#define NORBATO_OVR_RO(id, name, params, help) abi::HRESULT get_##name params override;
#define NORBATO_OVR_WO(id, name, T, help) abi::HRESULT put_##name(T newVal) override;
#define NORBATO_OVR_FN(id, name, params, help) abi::HRESULT name params override;
    NORBATO_IPIASTRE_MEMBERS(NORBATO_OVR_RW, NORBATO_OVR_RWI, NORBATO_OVR_RO, NORBATO_OVR_WO, NORBATO_OVR_FN)
#undef NORBATO_OVR_RW
#undef NORBATO_OVR_RWI
#undef NORBATO_OVR_RO
#undef NORBATO_OVR_WO
#undef NORBATO_OVR_FN

private:
    struct Inner final : abi::IUnknown {
        CPiastre *self = nullptr;
        abi::HRESULT QueryInterface(abi::REFIID riid, void **ppv) override;
        abi::ULONG AddRef() override;
        abi::ULONG Release() override;
    };

    template <typename T, typename Read>
    abi::HRESULT getResult(short index, T *pVal, Read read);

    Inner m_inner;
    abi::IUnknown *m_outer;
    std::atomic<abi::ULONG> m_ref{1};
    PiastreData m_data;
};

// Live objects and server locks, for DllCanUnloadNow.
void ObjectCreated();
void ObjectDestroyed();

} // namespace norbato
