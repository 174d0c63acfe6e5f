#include "Norbato/Dispatch.h"

#include <cmath>
#include <limits>
#include <tuple>
#include <utility>

namespace norbato {

using namespace abi;

namespace {

VARIANT dereferenced(const VARIANT &a)
{
    VARIANT v{};
    if (!(a.vt & VT_BYREF))
        return a;
    switch (a.vt & ~VT_BYREF) {
    case VT_I2:
        if (a.piVal) {
            v.vt = VT_I2;
            v.iVal = *a.piVal;
        }
        break;
    case VT_R8:
        if (a.pdblVal) {
            v.vt = VT_R8;
            v.dblVal = *a.pdblVal;
        }
        break;
    default:
        v.vt = VT_EMPTY;
        break;
    }
    return v;
}

HRESULT toShort(const VARIANT &a, short &out)
{
    const VARIANT v = dereferenced(a);
    switch (v.vt) {
    case VT_I2:
        out = v.iVal;
        return S_OK;
    case VT_I4:
        if (v.lVal < std::numeric_limits<short>::min() || v.lVal > std::numeric_limits<short>::max())
            return DISP_E_OVERFLOW;
        out = short(v.lVal);
        return S_OK;
    case VT_R8: {
        const double r = std::nearbyint(v.dblVal);
        if (!std::isfinite(r) || r < std::numeric_limits<short>::min() || r > std::numeric_limits<short>::max())
            return DISP_E_OVERFLOW;
        out = short(r);
        return S_OK;
    }
    default:
        return DISP_E_TYPEMISMATCH;
    }
}

HRESULT toDouble(const VARIANT &a, double &out)
{
    const VARIANT v = dereferenced(a);
    switch (v.vt) {
    case VT_I2: out = v.iVal; return S_OK;
    case VT_I4: out = v.lVal; return S_OK;
    case VT_R8: out = v.dblVal; return S_OK;
    default: return DISP_E_TYPEMISMATCH;
    }
}

template <typename T>
struct Arg;

template <>
struct Arg<short> {
    static constexpr bool out = false;
    static constexpr VARTYPE vt = VT_I2;
    short v = 0;
    HRESULT in(const VARIANT &a) { return toShort(a, v); }
    short get() const { return v; }
    void finish(VARIANT *) {}
};

template <>
struct Arg<double> {
    static constexpr bool out = false;
    static constexpr VARTYPE vt = VT_R8;
    double v = 0;
    HRESULT in(const VARIANT &a) { return toDouble(a, v); }
    double get() const { return v; }
    void finish(VARIANT *) {}
};

// An out argument: by reference in the arguments, or returned in pVarResult.
// A member that leaves its output untouched leaves the caller's value.
template <typename T, VARTYPE VT, T VARIANT::*ByVal, T *VARIANT::*ByRef>
struct OutArg {
    static constexpr bool out = true;
    static constexpr VARTYPE vt = VT;
    T local{};
    T *target = &local;
    HRESULT bind(VARIANT *a)
    {
        if (a->vt != (VT_BYREF | VT) || !(a->*ByRef))
            return DISP_E_TYPEMISMATCH;
        target = a->*ByRef;
        return S_OK;
    }
    void preset(const VARIANT *r)
    {
        if (r && r->vt == VT)
            local = r->*ByVal;
    }
    T *get() { return target; }
    void finish(VARIANT *r)
    {
        if (!r || target != &local)
            return;
        if (r->vt == VT && r->*ByVal == local)
            return;
        NorbatoVariantClear(r);
        r->vt = VT;
        r->*ByVal = local;
    }
};

template <>
struct Arg<short *> : OutArg<short, VT_I2, &VARIANT::iVal, &VARIANT::piVal> {};
template <>
struct Arg<double *> : OutArg<double, VT_R8, &VARIANT::dblVal, &VARIANT::pdblVal> {};
template <>
struct Arg<BSTR *> : OutArg<BSTR, VT_BSTR, &VARIANT::bstrVal, &VARIANT::pbstrVal> {};

template <typename A>
HRESULT loadOne(Arg<A> &arg, DISPPARAMS *p, VARIANT *result, bool outsGiven, UINT i)
{
    if constexpr (Arg<A>::out) {
        if (outsGiven)
            return arg.bind(&p->rgvarg[i]);
        arg.preset(result);
        return S_OK;
    } else {
        return arg.in(p->rgvarg[i]);
    }
}

template <typename F, F Fn>
struct Call;

template <typename... A, HRESULT (IPiastre::*Fn)(A...)>
struct Call<HRESULT (IPiastre::*)(A...), Fn> {
    static constexpr UINT count = sizeof...(A);
    static constexpr UINT outs = (0u + ... + (Arg<A>::out ? 1u : 0u));

    template <std::size_t... I>
    static HRESULT load(std::tuple<Arg<A>...> &args, DISPPARAMS *p, VARIANT *result, bool outsGiven, UINT *argErr,
                        std::index_sequence<I...>)
    {
        HRESULT hr = S_OK;
        auto step = [&](auto &arg, UINT i) {
            if (FAILED(hr))
                return;
            hr = loadOne(arg, p, result, outsGiven, i);
            if (FAILED(hr) && argErr)
                *argErr = i;
        };
        (step(std::get<I>(args), UINT(I)), ...);
        return hr;
    }

    static HRESULT invoke(IPiastre *self, DISPPARAMS *p, VARIANT *result, UINT *argErr)
    {
        const UINT given = p ? p->cArgs : 0;
        if (given != count && given != count - outs)
            return DISP_E_BADPARAMCOUNT;
        if (given > 0 && (!p || !p->rgvarg))
            return E_INVALIDARG;
        std::tuple<Arg<A>...> args;
        HRESULT hr = load(args, p, result, given == count && outs > 0, argErr, std::index_sequence_for<A...>{});
        if (FAILED(hr))
            return hr;
        hr = std::apply([&](auto &...a) { return (self->*Fn)(a.get()...); }, args);
        if (SUCCEEDED(hr))
            std::apply([&](auto &...a) { (a.finish(result), ...); }, args);
        return hr;
    }

    static MemberEntry entry(DISPID id, const char *name, WORD kind, const char *help)
    {
        MemberEntry e{id, name, kind, &invoke, help, count, {}};
        const VARTYPE types[] = {VARTYPE(Arg<A>::vt | (Arg<A>::out ? NORBATO_OUT : 0))..., 0};
        for (UINT i = 0; i < count; ++i)
            e.params[i] = types[i];
        return e;
    }
};

#define NB_ENTRY(kind, fn, id, name, help) Call<decltype(&IPiastre::fn), &IPiastre::fn>::entry(id, #name, kind, help)
#define NB_TAB_RW(id, name, T, help)                                                                               \
    NB_ENTRY(INVOKE_PROPERTYGET, get_##name, id, name, help), NB_ENTRY(INVOKE_PROPERTYPUT, put_##name, id, name, help),
#define NB_TAB_RWI(id, name, T, help) NB_TAB_RW(id, name, T, help)
#define NB_TAB_RO(id, name, params, help) NB_ENTRY(INVOKE_PROPERTYGET, get_##name, id, name, help),
#define NB_TAB_WO(id, name, T, help) NB_ENTRY(INVOKE_PROPERTYPUT, put_##name, id, name, help),
#define NB_TAB_FN(id, name, params, help) NB_ENTRY(INVOKE_FUNC, name, id, name, help),

const MemberEntry *table()
{
    static const MemberEntry entries[] = {
        NORBATO_IPIASTRE_MEMBERS(NB_TAB_RW, NB_TAB_RWI, NB_TAB_RO, NB_TAB_WO, NB_TAB_FN)};
    static_assert(sizeof(entries) / sizeof(entries[0]) == 298, "IPiastre has 298 members");
    return entries;
}

bool sameName(const char *a, const char *b)
{
    for (; *a && *b; ++a, ++b) {
        char x = *a, y = *b;
        if (x >= 'A' && x <= 'Z')
            x = char(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z')
            y = char(y - 'A' + 'a');
        if (x != y)
            return false;
    }
    return *a == *b;
}

class TypeInfo final : public ITypeInfo {
public:
    HRESULT QueryInterface(REFIID riid, void **ppv) override
    {
        if (!ppv)
            return E_POINTER;
        if (IsEqualGUID(riid, IID_IUnknown) || IsEqualGUID(riid, IID_ITypeInfo)) {
            *ppv = static_cast<ITypeInfo *>(this);
            return S_OK;
        }
        *ppv = nullptr;
        return E_NOINTERFACE;
    }
    // A static object: references do not own it.
    ULONG AddRef() override { return 1; }
    ULONG Release() override { return 1; }
    HRESULT GetFuncCount(UINT *pc) override
    {
        if (!pc)
            return E_POINTER;
        *pc = UINT(MemberCount());
        return S_OK;
    }
    HRESULT GetFuncDesc(UINT index, FUNCDESC *d) override
    {
        if (!d)
            return E_POINTER;
        if (index >= MemberCount())
            return DISP_E_BADINDEX;
        const MemberEntry &e = table()[index];
        d->memid = e.dispid;
        d->invkind = e.invkind;
        d->name = e.name;
        d->helpString = e.help;
        d->cParams = e.cParams;
        for (UINT i = 0; i < NORBATO_MAX_PARAMS; ++i)
            d->paramTypes[i] = i < e.cParams ? e.params[i] : VARTYPE(0);
        return S_OK;
    }
};

} // namespace

const MemberEntry *MemberTable()
{
    return table();
}

std::size_t MemberCount()
{
    return 298;
}

const MemberEntry *FindMember(DISPID dispid, WORD flags)
{
    const MemberEntry *get = nullptr, *put = nullptr, *func = nullptr;
    for (std::size_t i = 0; i < MemberCount(); ++i) {
        const MemberEntry &e = table()[i];
        if (e.dispid != dispid)
            continue;
        if (e.invkind == INVOKE_PROPERTYGET)
            get = &e;
        else if (e.invkind == INVOKE_PROPERTYPUT)
            put = &e;
        else
            func = &e;
    }
    if (flags & (DISPATCH_PROPERTYPUT | DISPATCH_PROPERTYPUTREF))
        return put;
    if ((flags & DISPATCH_METHOD) && func)
        return func;
    if (flags & (DISPATCH_PROPERTYGET | DISPATCH_METHOD))
        return get;
    return nullptr;
}

DISPID FindDispid(const char *name)
{
    if (!name)
        return DISPID_UNKNOWN;
    for (std::size_t i = 0; i < MemberCount(); ++i)
        if (sameName(table()[i].name, name))
            return table()[i].dispid;
    return DISPID_UNKNOWN;
}

ITypeInfo *PiastreTypeInfo()
{
    static TypeInfo info;
    return &info;
}

} // namespace norbato
