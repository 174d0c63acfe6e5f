#include "Norbato/Piastre.h"

#include "Norbato/Catalogue.h"
#include "Norbato/DamperCost.h"
#include "Norbato/Dispatch.h"
#include "Norbato/LengthLimits.h"
#include "Norbato/Methods.h"
#include "Norbato/ModuleState.h"
#include "Norbato/ResultTable.h"
#include "Norbato/Selection.h"
#include "Norbato/UnitPrice.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <mutex>
#include <new>

namespace norbato {

using namespace abi;

namespace {

using Lock = std::lock_guard<std::recursive_mutex>;

bool groupKnown(int g)
{
    return g >= 1 && g <= 28;
}

bool recordIndex(int i)
{
    return i >= 0 && i < kResultCapacity;
}

// Every argument is a finite number (a NaN or an infinity given in would
// come back out as a result).
bool finite(std::initializer_list<double> values)
{
    for (double v : values)
        if (!std::isfinite(v))
            return false;
    return true;
}

// The object's state the rating methods read: finite numbers and a pressure
// above zero.
bool ratingState(const PiastreData &d)
{
    return InputsFinite(d) && d.PressioneAtmosferica > 0;
}

// Runs a member body; an exception never crosses the ABI.
template <typename Body>
HRESULT guarded(Body &&body)
{
    try {
        return body();
    } catch (const std::bad_alloc &) {
        return E_OUTOFMEMORY;
    } catch (...) {
        return E_FAIL;
    }
}

// Plain stores and loads of the scalar inputs, with the few that differ.
template <int Id>
struct Scalar {
    template <typename T>
    static HRESULT get(const T &field, T *p)
    {
        if (!p)
            return E_POINTER;
        *p = field;
        return S_OK;
    }
    template <typename T>
    static HRESULT put(T &field, T v)
    {
        field = v;
        return S_OK;
    }
};

template <>
struct Scalar<144> { // TipoFiancoChanged: the put stores, the get reads record 0
    static HRESULT get(const short &, short *p)
    {
        if (!p)
            return E_POINTER;
        const Lock lock(moduleMutex());
        *p = module().table.read(0).TipoFiancoChanged;
        return S_OK;
    }
    static HRESULT put(short &field, short v)
    {
        field = v;
        return S_OK;
    }
};

template <>
struct Scalar<220> { // f_trsp is kept as 1 + the factor
    static HRESULT put(double &field, double v)
    {
        // The stored factor divides the bypass extras: -1 and below, or no
        // number, have no price.
        if (!std::isfinite(v) || v <= -1)
            return E_INVALIDARG;
        field = 1 + v;
        return S_OK;
    }
};

std::atomic<long> &liveObjects()
{
    static std::atomic<long> n{0};
    return n;
}

} // namespace

void ObjectCreated()
{
    ++liveObjects();
}

void ObjectDestroyed()
{
    --liveObjects();
}

long LiveObjectCount()
{
    return liveObjects().load();
}

CPiastre::CPiastre(IUnknown *outer)
    : m_outer(outer)
{
    m_inner.self = this;
    // The eleven range discounts start at 0 (the rest is zero too).
    m_data.Sconto_F07_12 = m_data.Sconto_F14_16 = m_data.Sconto_F18_24 = m_data.Sconto_B03_06 = 0;
    m_data.Sconto_Z07_12 = m_data.Sconto_E0706_1211 = m_data.Sconto_Z14_17 = m_data.Sconto_E1413_1614 = 0;
    m_data.Sconto_Z18_24 = m_data.Sconto_E1816_2422 = m_data.Sconto_A03_06 = 0;
    ObjectCreated();
}

CPiastre::~CPiastre()
{
    ObjectDestroyed();
}

HRESULT CPiastre::Inner::QueryInterface(REFIID riid, void **ppv)
{
    if (!ppv)
        return E_POINTER;
    *ppv = nullptr;
    if (IsEqualGUID(riid, IID_IUnknown))
        *ppv = static_cast<IUnknown *>(this);
    else if (IsEqualGUID(riid, IID_IDispatch) || IsEqualGUID(riid, IID_IPiastre))
        *ppv = static_cast<IPiastre *>(self);
    else
        return E_NOINTERFACE;
    static_cast<IUnknown *>(*ppv)->AddRef();
    return S_OK;
}

ULONG CPiastre::Inner::AddRef()
{
    return ++self->m_ref;
}

ULONG CPiastre::Inner::Release()
{
    const ULONG n = --self->m_ref;
    if (n == 0)
        delete self;
    return n;
}

HRESULT CPiastre::QueryInterface(REFIID riid, void **ppv)
{
    return m_outer ? m_outer->QueryInterface(riid, ppv) : m_inner.QueryInterface(riid, ppv);
}

ULONG CPiastre::AddRef()
{
    return m_outer ? m_outer->AddRef() : m_inner.AddRef();
}

ULONG CPiastre::Release()
{
    return m_outer ? m_outer->Release() : m_inner.Release();
}

HRESULT CPiastre::GetTypeInfoCount(UINT *pctinfo)
{
    if (!pctinfo)
        return E_POINTER;
    *pctinfo = 1;
    return S_OK;
}

HRESULT CPiastre::GetTypeInfo(UINT iTInfo, LCID, ITypeInfo **ppTInfo)
{
    if (!ppTInfo)
        return E_POINTER;
    *ppTInfo = nullptr;
    if (iTInfo != 0)
        return DISP_E_BADINDEX;
    *ppTInfo = PiastreTypeInfo();
    return S_OK;
}

HRESULT CPiastre::GetIDsOfNames(REFIID riid, const char **rgszNames, UINT cNames, LCID, DISPID *rgDispId)
{
    if (!IsEqualGUID(riid, IID_NULL))
        return DISP_E_UNKNOWNINTERFACE;
    if (!rgszNames || !rgDispId)
        return E_POINTER;
    if (cNames == 0)
        return E_INVALIDARG;
    HRESULT hr = S_OK;
    rgDispId[0] = FindDispid(rgszNames[0]);
    if (rgDispId[0] == DISPID_UNKNOWN)
        hr = DISP_E_UNKNOWNNAME;
    // Parameters have no names of their own.
    for (UINT i = 1; i < cNames; ++i) {
        rgDispId[i] = DISPID_UNKNOWN;
        hr = DISP_E_UNKNOWNNAME;
    }
    return hr;
}

HRESULT CPiastre::Invoke(DISPID dispIdMember, REFIID riid, LCID, WORD wFlags, DISPPARAMS *pDispParams,
                         VARIANT *pVarResult, EXCEPINFO *, UINT *puArgErr)
{
    if (!IsEqualGUID(riid, IID_NULL))
        return DISP_E_UNKNOWNINTERFACE;
    const MemberEntry *e = FindMember(dispIdMember, wFlags);
    if (!e)
        return DISP_E_MEMBERNOTFOUND;
    if (pDispParams && pDispParams->cNamedArgs > 0) {
        const bool put = e->invkind == INVOKE_PROPERTYPUT;
        if (!put || pDispParams->cNamedArgs != 1 || !pDispParams->rgdispidNamedArgs ||
            pDispParams->rgdispidNamedArgs[0] != DISPID_PROPERTYPUT)
            return DISP_E_NONAMEDARGS;
    }
    if (e->invkind == INVOKE_PROPERTYPUT && (!pDispParams || pDispParams->cArgs == 0))
        return DISP_E_PARAMNOTOPTIONAL;
    return e->invoke(this, pDispParams, pVarResult, puArgErr);
}

// Scalar inputs.
#define NB_IMPL_RW(id, name, T, help)                                                                              \
    HRESULT CPiastre::get_##name(T *pVal) { return Scalar<id>::get(m_data.name, pVal); }                            \
    HRESULT CPiastre::put_##name(T newVal) { return Scalar<id>::put(m_data.name, newVal); }
#define NB_IMPL_WO(id, name, T, help)                                                                              \
    HRESULT CPiastre::put_##name(T newVal) { return Scalar<id>::put(m_data.name, newVal); }
#define NB_NONE(...)
NORBATO_IPIASTRE_MEMBERS(NB_IMPL_RW, NB_NONE, NB_NONE, NB_IMPL_WO, NB_NONE)
#undef NB_IMPL_RW
#undef NB_IMPL_WO
#undef NB_NONE

template <typename T, typename Read>
HRESULT CPiastre::getResult(short index, T *pVal, Read read)
{
    if (!pVal)
        return E_POINTER;
    if (!recordIndex(index))
        return E_INVALIDARG;
    const Lock lock(moduleMutex());
    *pVal = T(read(module().table.read(index)));
    return S_OK;
}

// Indexed results: the get reads record Index, the put writes slot Index.
#define NB_RESULT(name, T, expr)                                                                                   \
    HRESULT CPiastre::get_##name(short Index, T *pVal)                                                             \
    {                                                                                                              \
        return getResult(Index, pVal, [&](const PlateResultRecord &r) { return (expr); });                          \
    }                                                                                                              \
    HRESULT CPiastre::put_##name(short Index, T newVal)                                                            \
    {                                                                                                              \
        if (Index >= 0 && Index < 4)                                                                               \
            m_data.slot[Index].name = newVal;                                                                      \
        return S_OK;                                                                                               \
    }
#define NB_PLAIN(name, T) NB_RESULT(name, T, r.name)
// Powers and frost figures are per exchanger in the table; NrApp_AHU of 0 counts as 1.
#define NB_SCALED(name) NB_RESULT(name, double, r.name * (m_data.NrApp_AHU > 0 ? m_data.NrApp_AHU : 1))

NB_PLAIN(NumeroRecuperatori, short)
NB_PLAIN(CodiceSerie, short)
NB_PLAIN(CodiceModello, short)
NB_PLAIN(CodicePasso, short)
NB_PLAIN(PerditaCarico, double)
NB_PLAIN(Rendimento, double)
NB_SCALED(Potenza)
NB_PLAIN(TempRinnovoOut, double)
NB_PLAIN(UReRinnovoOut, double)
NB_PLAIN(DPaRinnovo, double)
NB_PLAIN(TempEspulsaOut, double)
NB_PLAIN(UReEspulsaOut, double)
NB_PLAIN(DPaEspulsa, double)
NB_PLAIN(LunghezzaAlettata, double)
NB_PLAIN(LunghezzaByPass, double)
NB_RESULT(Prezzo, double, [&] {
    const int n = m_data.NrApp_AHU > 0 ? m_data.NrApp_AHU : 1;
    const double molt = m_data.MoltiplicatorePrezzi;
    double p = r.PrezzoUnitario * molt * n;
    if (m_data.OpzioneSC > 2 && n > 1)
        p -= (n - 1) * 76 * molt * 3;
    return p;
}())
NB_RESULT(ModelloDoppio, short, short(DoubleModelCode(r.CodiceSerie, r.CodiceModello)))
NB_PLAIN(TemperatureRatio, double)
NB_PLAIN(LunghezzaTotale, double)
NB_PLAIN(VelocitaFrontaleRinnovo, double)
NB_PLAIN(VelocitaFrontaleEspulsa, double)
NB_SCALED(PercentFrostRinnovo)
NB_SCALED(PercentFrostEspulsa)
NB_SCALED(DxRinnovo)
NB_SCALED(DxEspulsa)
NB_PLAIN(OpzRFselected, short)
NB_PLAIN(ScontoEffettivo, double)
NB_PLAIN(OpzAZselected, short)
NB_PLAIN(EtaDry, double)
NB_PLAIN(RTdry, double)
NB_PLAIN(TempStartFrost, double)
NB_SCALED(PotenzaSensibile)
NB_PLAIN(OpzioneFiancoSelected, short)
NB_PLAIN(OpzioneCDselected, short)
NB_PLAIN(CalcCOP_DPa, double)
NB_PLAIN(CalcCOP, double)
NB_PLAIN(CalcCOP_H, short)
NB_PLAIN(CalcCOP_Eff, double)
NB_SCALED(CalcCOP_Potv)
NB_PLAIN(CalcCOP_DryEta, double)
NB_SCALED(CalcCOP_Pot)
NB_PLAIN(NumeroModuli, short)
NB_PLAIN(DP_ByPass, double)
NB_PLAIN(Calc_DryEta_bal_designT, double)

#undef NB_SCALED
#undef NB_PLAIN
#undef NB_RESULT

// Read-only properties.
#define NB_RECORD_RO(name, field)                                                                                  \
    HRESULT CPiastre::get_##name(short Index, double *pVal)                                                        \
    {                                                                                                              \
        return getResult(Index, pVal, [](const PlateResultRecord &r) { return r.field; });                          \
    }
NB_RECORD_RO(DPr_std, DPr_std)
NB_RECORD_RO(DPe_std, DPe_std)
NB_RECORD_RO(TaglioDimensionamento, TaglioDimensionamento)
NB_RECORD_RO(PesoTotale, PesoTotale)
NB_RECORD_RO(DP_diff_incremento, DP_diff_incremento)
#undef NB_RECORD_RO

HRESULT CPiastre::get_EuroEtaWet(double *pVal)
{
    return Scalar<188>::get(m_data.EuroEtaWet, pVal);
}

HRESULT CPiastre::get_P_mm(double *pVal)
{
    return getResult(0, pVal, [](const PlateResultRecord &r) { return r.P_mm; });
}

HRESULT CPiastre::get_Eta_dry_Qae_bal(double *pVal)
{
    return Scalar<198>::get(m_data.Eta_dry_Qae_bal, pVal);
}

HRESULT CPiastre::get_Eta_wet_Qar_bal_designT(short Index, double *pVal)
{
    if (!pVal)
        return E_POINTER;
    if (Index >= 0 && Index < 4)
        *pVal = m_data.slot[Index].EtaWetBal;
    return S_OK;
}

HRESULT CPiastre::get_NewGeo_SERIE_E(double dTaglio, short Mod, short Index, double *pVal)
{
    if (!pVal)
        return E_POINTER;
    if (Mod < 7 || Mod > 20 || !finite({dTaglio}))
        return E_INVALIDARG;
    double v = 0;
    if (NewGeo_SERIE_E(dTaglio, Mod, Index, v))
        *pVal = v;
    return S_OK;
}

HRESULT CPiastre::get_Versione_Norbato(short Index, short *pVal)
{
    if (!pVal)
        return E_POINTER;
    if (Index == 0)
        *pVal = 21;
    else if (Index >= 1 && Index <= 3)
        *pVal = 0;
    return S_OK;
}

// Methods.
HRESULT CPiastre::SiglaModello(short, BSTR *pVal)
{
    return pVal ? S_OK : E_POINTER;
}

HRESULT CPiastre::SiglaPasso(short, BSTR *pVal)
{
    return pVal ? S_OK : E_POINTER;
}

HRESULT CPiastre::SiglaValuta(BSTR *pVal)
{
    return pVal ? S_OK : E_POINTER;
}

HRESULT CPiastre::SiglaSerie(short, BSTR *pVal)
{
    return pVal ? S_OK : E_POINTER;
}

HRESULT CPiastre::SiglaGruppo(BSTR *pVal)
{
    return pVal ? S_OK : E_POINTER;
}

HRESULT CPiastre::SiglaFinale(short, BSTR *pVal)
{
    return pVal ? S_OK : E_POINTER;
}

HRESULT CPiastre::sigla_quessa(BSTR *pVal)
{
    if (!pVal)
        return E_POINTER;
    BSTR s = NorbatoSysAllocString("dopo lo riceverà direttamente da Sigla Finale");
    if (!s)
        return E_OUTOFMEMORY;
    *pVal = s;
    return S_OK;
}

HRESULT CPiastre::Selezione(short *Nrec)
{
    if (!Nrec)
        return E_POINTER;
    const int mode = m_data.SelezioneVerifica;
    if ((mode == 1 || mode == 2) && !groupKnown(m_data.GruppoCommerciale))
        return E_INVALIDARG;
    if (mode == 2 && (m_data.ModelloScelto < 1 || m_data.ModelloScelto > 20 || m_data.CodiceDelPassoScelto < 1 ||
                      m_data.CodiceDelPassoScelto > 12))
        return E_INVALIDARG;
    return guarded([&] {
        const Lock lock(moduleMutex());
        *Nrec = norbato::Selezione(m_data);
        return S_OK;
    });
}

HRESULT CPiastre::Deumidifica(short Index, double *Dxu)
{
    if (!Dxu)
        return E_POINTER;
    if (Index < 0 || Index > 3)
        return E_INVALIDARG;
    *Dxu = norbato::Deumidifica(m_data, Index);
    return S_OK;
}

HRESULT CPiastre::CalcolaPeso(short Index, short NrApparecchi, double *Peso)
{
    if (!Peso)
        return E_POINTER;
    if (!recordIndex(Index) || NrApparecchi <= 0)
        return E_INVALIDARG;
    return guarded([&] {
        const Lock lock(moduleMutex());
        *Peso = 0;
        *Peso = norbato::CalcolaPeso(m_data, module().table.read(Index), NrApparecchi);
        return S_OK;
    });
}

HRESULT CPiastre::PressDifferenzialeMax(short Index, short *StringIndex)
{
    if (!StringIndex)
        return E_POINTER;
    if (!recordIndex(Index))
        return E_INVALIDARG;
    const Lock lock(moduleMutex());
    std::int16_t v = 0;
    if (norbato::PressDifferenzialeMax(m_data, module().table.read(Index), v))
        *StringIndex = v;
    return S_OK;
}

#define NB_RECORD_METHOD(name, out)                                                                                \
    HRESULT CPiastre::name(short Index, double *out)                                                               \
    {                                                                                                              \
        if (!out)                                                                                                  \
            return E_POINTER;                                                                                      \
        if (!recordIndex(Index))                                                                                   \
            return E_INVALIDARG;                                                                                   \
        const Lock lock(moduleMutex());                                                                            \
        *out = norbato::name(m_data, module().table.read(Index));                                                   \
        return S_OK;                                                                                               \
    }
NB_RECORD_METHOD(QuotaC, C)
NB_RECORD_METHOD(QuotaD, D)
NB_RECORD_METHOD(AltezzaModelloScelto, Hext)
NB_RECORD_METHOD(DiagonaleModelloScelto, diagp)
NB_RECORD_METHOD(ProfonditaModelloScelto, profond)
#undef NB_RECORD_METHOD

HRESULT CPiastre::ParametriBypass(short Index, short Riga, double *valore)
{
    if (!valore)
        return E_POINTER;
    if (!recordIndex(Index))
        return E_INVALIDARG;
    const Lock lock(moduleMutex());
    *valore = norbato::ParametriBypass(module().table.read(Index), Riga);
    return S_OK;
}

HRESULT CPiastre::ReleaseNumber(short Gruppo, short *num_rele)
{
    if (!num_rele)
        return E_POINTER;
    if (!groupKnown(Gruppo))
        return E_INVALIDARG;
    *num_rele = norbato::ReleaseNumber(Gruppo);
    return S_OK;
}

HRESULT CPiastre::Lungh_BP(short k_serie, short k_modello, short k_passo, short OpzRF, double Q, double LuExt,
                           short k_BPtipo, double LBdata, short Gruppo, double *LuAl)
{
    if (!LuAl)
        return E_POINTER;
    if (!groupKnown(Gruppo) || !finite({Q, LuExt, LBdata}))
        return E_INVALIDARG;
    return guarded([&] {
        const Lock lock(moduleMutex());
        *LuAl = norbato::Lungh_BP(k_serie, k_modello, k_passo, OpzRF, Q, LuExt, k_BPtipo, LBdata, Gruppo);
        return S_OK;
    });
}

HRESULT CPiastre::PriceCalc(short k_gruppo, short k_mate, short k_serie, short k_modulari, short k_modello,
                            short k_passo, short k_TeRange, short NrMod_PM, short OpzSC, short OpzTV, short OpzRF,
                            short OpzXS, short OpzPV, short OpzAZ, short OpzCP, short OpzCS, short OpzNS, short k_BP,
                            double LB, double Sconto, double Molt, double LuExt, short TipoFianco,
                            short Installazione, short NoUn, double f_trsp, double f_cambio, double *Prezzo)
{
    if (!Prezzo)
        return E_POINTER;
    if (!groupKnown(k_gruppo))
        return E_INVALIDARG;
    if (k_modulari == 1 ? (k_modello < 0 || k_modello > 2) : (k_modello < 1 || k_modello > 20))
        return E_INVALIDARG;
    // f_trsp -1 would divide the bypass extras by zero.
    if (!finite({LB, Sconto, Molt, LuExt, f_trsp, f_cambio}) || f_trsp <= -1)
        return E_INVALIDARG;
    PriceCalcInput in;
    in.k_gruppo = k_gruppo;
    in.k_mate = k_mate;
    in.k_serie = k_serie;
    in.k_modulari = k_modulari;
    in.k_modello = k_modello;
    in.k_passo = k_passo;
    in.k_TeRange = k_TeRange;
    in.NrMod_PM = NrMod_PM;
    in.OpzSC = OpzSC;
    in.OpzTV = OpzTV;
    in.OpzRF = OpzRF;
    in.OpzXS = OpzXS;
    in.OpzPV = OpzPV;
    in.OpzAZ = OpzAZ;
    in.OpzCP = OpzCP;
    in.OpzCS = OpzCS;
    in.OpzNS = OpzNS;
    in.k_BP = k_BP;
    in.LB = LB;
    in.Sconto = Sconto;
    in.Molt = Molt;
    in.LuExt = LuExt;
    in.TipoFianco = TipoFianco;
    in.Installazione = Installazione;
    in.NoUn = NoUn;
    in.f_trsp = f_trsp;
    in.f_cambio = f_cambio == 0 ? 1 : f_cambio;
    return guarded([&] {
        const Lock lock(moduleMutex());
        double price = 0;
        if (!norbato::PriceCalc(m_data, in, price))
            return E_INVALIDARG;
        *Prezzo = price;
        return S_OK;
    });
}

HRESULT CPiastre::PassoEsiste(short k_serie, short k_modello, short k_passo, short k_mate, short *OK)
{
    if (!OK)
        return E_POINTER;
    if (k_serie < 1 || k_serie > 12 || k_modello < 1 || k_modello > 20 || k_passo < 1 || k_passo > 12)
        return E_INVALIDARG;
    *OK = norbato::PassoEsiste(k_serie, k_modello, k_passo, k_mate);
    return S_OK;
}

HRESULT CPiastre::DefrostBP(double LuAl, double Qar, double Qae, double *Qbp)
{
    if (!Qbp)
        return E_POINTER;
    // A pack of no length rates as no number.
    if (!groupKnown(m_data.GruppoCommerciale) || !finite({LuAl, Qar, Qae}) || !(LuAl > 0 && Qar > 0 && Qae > 0) ||
        !ratingState(m_data))
        return E_INVALIDARG;
    return guarded([&] {
        const Lock lock(moduleMutex());
        const double bypass = norbato::DefrostBP(m_data, LuAl, Qar, Qae);
        if (!finite({bypass, m_data.RecOutTemp, m_data.MixTemperature})) {
            m_data.RecOutTemp = m_data.MixTemperature = 0;
            return E_INVALIDARG;
        }
        *Qbp = bypass;
        return S_OK;
    });
}

namespace {

// The damper methods price models 3..13; the table path needs a width column.
bool damperArgsKnown(int group, int model, double luAl, double lb, int painted)
{
    if (!groupKnown(group) || !DamperModelKnown(model) || !finite({luAl, lb}))
        return false;
    return painted <= 1 || DamperTableWidthKnown(luAl, lb);
}

} // namespace

HRESULT CPiastre::CostoSerranda_Z(short k_gruppo, short k_modello, double LuAl, double LB, short k_BPtipo,
                                  double *CoSe)
{
    if (!CoSe)
        return E_POINTER;
    if (!damperArgsKnown(k_gruppo, k_modello, LuAl, LB, m_data.SerrandaVerniciata))
        return E_INVALIDARG;
    const Lock lock(moduleMutex());
    *CoSe = DamperCostZ(k_gruppo, k_modello, LuAl, LB, k_BPtipo, m_data.SerrandaVerniciata);
    return S_OK;
}

HRESULT CPiastre::PrezzoSerranda_Z(short k_gruppo, short k_modello, double LuAl, double LB, short k_BPtipo,
                                   double Sconto, double *PrSe)
{
    if (!PrSe)
        return E_POINTER;
    if (!damperArgsKnown(k_gruppo, k_modello, LuAl, LB, m_data.SerrandaVerniciata) || !finite({Sconto}))
        return E_INVALIDARG;
    const Lock lock(moduleMutex());
    *PrSe = DamperPriceZ(k_gruppo, k_modello, LuAl, LB, k_BPtipo, m_data.SerrandaVerniciata) * (1 - Sconto / 100);
    return S_OK;
}

HRESULT CPiastre::ValoriDeiModulari(short k_modello, short item, double *valore)
{
    if (!valore)
        return E_POINTER;
    if (!ValoriDeiModulariInRange(k_modello, item))
        return E_INVALIDARG;
    *valore = norbato::ValoriDeiModulari(k_modello, item);
    return S_OK;
}

HRESULT CPiastre::LunghezzaMaxPiastre(short k_serie, short k_mate, short k_model, short k_passo, short k_BP,
                                      short OpzAZ, short OpzRF, short OpzXS, short CodeFianco, double *LuExtMax)
{
    if (!LuExtMax)
        return E_POINTER;
    *LuExtMax = MaxPackLength(k_serie, k_mate, k_model, k_passo, k_BP, OpzAZ, OpzRF, OpzXS, CodeFianco);
    return S_OK;
}

HRESULT CPiastre::AltitudePressAmb(short code, double valueIn, double *valueOut)
{
    if (!valueOut)
        return E_POINTER;
    // An altitude gives a pressure, any other code a pressure an altitude.
    if (!finite({valueIn}) || (code != 1 && valueIn <= 0))
        return E_INVALIDARG;
    double v = 0;
    if (norbato::AltitudePressAmb(code, valueIn, v)) {
        if (!std::isfinite(v)) // above the standard atmosphere
            return E_INVALIDARG;
        *valueOut = v;
    }
    return S_OK;
}

HRESULT CPiastre::ValoriTabEurovent(short k_serie, short k_modello, short k_passo, double DPaTarget, double Qstd_perF,
                                    double *Qa)
{
    if (!Qa)
        return E_POINTER;
    if (!finite({DPaTarget, Qstd_perF}) || DPaTarget <= 0)
        return E_INVALIDARG;
    return guarded([&] {
        const Lock lock(moduleMutex());
        const double q = norbato::ValoriTabEurovent(m_data, k_serie, k_modello, k_passo, DPaTarget, Qstd_perF);
        if (!finite({q, m_data.EtaInTabEurovent, m_data.EuroEtaWet})) {
            m_data.EtaInTabEurovent = m_data.EuroEtaWet = 0;
            return E_INVALIDARG;
        }
        *Qa = q;
        return S_OK;
    });
}

HRESULT CPiastre::CallVersion(double *pVal)
{
    if (!pVal)
        return E_POINTER;
    const ModuleState &m = module();
    *pVal = m.releaseYear * 10000.0 + m.releaseMonth * 100.0 + m.releaseDay;
    return S_OK;
}

HRESULT CPiastre::NrApparecchi(short k_serie, short k_mate, short k_model, short k_passo, short k_BP, short OpzAZ,
                               short OpzRF, short OpzXS, short CodeFianco, double LuScelta, short *Nr)
{
    if (!Nr)
        return E_POINTER;
    if (!finite({LuScelta}) || LuScelta < 0)
        return E_INVALIDARG;
    const int n = norbato::NrApparecchi(k_serie, k_mate, k_model, k_passo, k_BP, OpzAZ, OpzRF, OpzXS, CodeFianco,
                                        LuScelta);
    if (n > INT16_MAX)
        return E_INVALIDARG;
    *Nr = std::int16_t(n);
    return S_OK;
}

HRESULT CPiastre::FiancoRinforzo(short k_serie, short k_model, short k_passo, short k_BP, short OpzAZ, short OpzRF,
                                 short OpzXS, short CodeFianco, double LuExt, short *flag)
{
    if (!flag)
        return E_POINTER;
    if (!finite({LuExt}))
        return E_INVALIDARG;
    *flag = norbato::FiancoRinforzo(k_serie, k_model, k_passo, k_BP, OpzAZ, OpzRF, OpzXS, CodeFianco, LuExt);
    return S_OK;
}

HRESULT CPiastre::AdiabaticCooling(short cod, double pat, double EffUmid, double Ti, double Ui, double *kval_out)
{
    if (!kval_out)
        return E_POINTER;
    if (!finite({pat, EffUmid, Ti, Ui}) || pat <= 0)
        return E_INVALIDARG;
    double v = 0;
    if (norbato::AdiabaticCooling(cod, pat, EffUmid, Ti, Ui, v))
        *kval_out = v;
    return S_OK;
}

HRESULT CPiastre::NewVelocitaSerranda(short k_modello, short k_serie, short NoUn, short NrApp_AHU, double LB,
                                      double dTaglio, double *Vserr)
{
    if (!Vserr)
        return E_POINTER;
    if (!finite({LB, dTaglio}) || !InputsFinite(m_data))
        return E_INVALIDARG;
    *Vserr = norbato::NewVelocitaSerranda(m_data, k_modello, k_serie, NoUn, NrApp_AHU, LB, dTaglio);
    return S_OK;
}

} // namespace norbato
