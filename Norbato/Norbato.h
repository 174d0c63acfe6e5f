#pragma once

// Client header of libNorbato.so, the plate heat-exchanger calculation
// library: a COM-shaped in-process server of our own for Linux.
//
// What a client needs is all here: the HRESULT values, the GUIDs, the small
// variant type, the interfaces IUnknown, IClassFactory, IDispatch, ITypeInfo
// and IPiastre, and the exported functions. The library is plain C++; the
// interfaces are C++ abstract structs whose vtables are the ABI.
//
// Rules of the ABI:
// - Every interface pointer handed out has been AddRef'ed; the receiver
//   releases it.
// - Texts (BSTR) are UTF-8, allocated with NorbatoSysAllocString. A text an
//   out argument returns belongs to the caller, who frees it with
//   NorbatoSysFreeString (or NorbatoVariantClear for a variant).
// - IDispatch::Invoke takes its arguments in declaration order (rgvarg[0] is
//   the first argument; not reversed as on Windows). An indexed property takes
//   Index first; a put takes the new value last. An out argument is passed
//   by reference (VT_BYREF | type); when it is left out, the value comes back
//   in pVarResult. A property get returns its value in pVarResult.
// - Names in GetIDsOfNames match without regard to case.
// - Units of IPiastre: flows m3/h, temperatures C, relative humidities %,
//   pressures hPa (PressioneAtmosferica) and Pa (pressure drops), lengths mm,
//   powers kW, condensate kg/h, weights kg, prices in the price-list currency.
//
// Registration (DllRegisterServer) writes the class into the machine-wide
// registry store (platform/registry, file named by ZOLVA_REGISTRY) under
// "Software\Classes": the two ProgIDs "Norbato.Piastre.1" and
// "Norbato.Piastre", "CLSID\{CLSID_Piastre}" with InprocServer32 = the
// library's full path, and the type library's entries ("TypeLib\{LIBID}",
// "Interface\{IID_IPiastre}"). See Norbato/README.md.

#include <cstdint>
#include <cstring>

#if defined(NORBATO_BUILDING_LIBRARY)
#define NORBATO_API __attribute__((visibility("default")))
#else
#define NORBATO_API
#endif

namespace norbato::abi {

using HRESULT = std::int32_t;
using ULONG = std::uint32_t;
using UINT = std::uint32_t;
using DISPID = std::int32_t;
using LCID = std::uint32_t;
using WORD = std::uint16_t;
using VARTYPE = std::uint16_t;
using BSTR = char *; // UTF-8, owned as described above

inline constexpr bool SUCCEEDED(HRESULT hr) { return hr >= 0; }
inline constexpr bool FAILED(HRESULT hr) { return hr < 0; }

// HRESULT values (the Windows numbers, so that logs read the same).
inline constexpr HRESULT S_OK = 0;
inline constexpr HRESULT S_FALSE = 1;
inline constexpr HRESULT E_NOTIMPL = HRESULT(0x80004001u);
inline constexpr HRESULT E_NOINTERFACE = HRESULT(0x80004002u);
inline constexpr HRESULT E_POINTER = HRESULT(0x80004003u);
inline constexpr HRESULT E_FAIL = HRESULT(0x80004005u);
inline constexpr HRESULT E_UNEXPECTED = HRESULT(0x8000FFFFu);
inline constexpr HRESULT E_OUTOFMEMORY = HRESULT(0x8007000Eu);
inline constexpr HRESULT E_INVALIDARG = HRESULT(0x80070057u);
inline constexpr HRESULT CLASS_E_NOAGGREGATION = HRESULT(0x80040110u);
inline constexpr HRESULT CLASS_E_CLASSNOTAVAILABLE = HRESULT(0x80040111u);
inline constexpr HRESULT SELFREG_E_TYPELIB = HRESULT(0x80040200u);
inline constexpr HRESULT SELFREG_E_CLASS = HRESULT(0x80040201u);
inline constexpr HRESULT DISP_E_UNKNOWNINTERFACE = HRESULT(0x80020001u);
inline constexpr HRESULT DISP_E_MEMBERNOTFOUND = HRESULT(0x80020003u);
inline constexpr HRESULT DISP_E_PARAMNOTFOUND = HRESULT(0x80020004u);
inline constexpr HRESULT DISP_E_TYPEMISMATCH = HRESULT(0x80020005u);
inline constexpr HRESULT DISP_E_UNKNOWNNAME = HRESULT(0x80020006u);
inline constexpr HRESULT DISP_E_NONAMEDARGS = HRESULT(0x80020007u);
inline constexpr HRESULT DISP_E_BADVARTYPE = HRESULT(0x80020008u);
inline constexpr HRESULT DISP_E_OVERFLOW = HRESULT(0x8002000Au);
inline constexpr HRESULT DISP_E_BADINDEX = HRESULT(0x8002000Bu);
inline constexpr HRESULT DISP_E_BADPARAMCOUNT = HRESULT(0x8002000Eu);
inline constexpr HRESULT DISP_E_PARAMNOTOPTIONAL = HRESULT(0x8002000Fu);

// Result codes of IPiastre::Selezione (Nrec). A run gives the number of
// records (mode 1: 1 to 500) or the count for record 0 (mode 2); otherwise one
// of these says why nothing usable came out. Codes 932 to 935 are given
// before anything is calculated, with the result table empty.
inline constexpr short NREC_NOTHING_EVALUATED = 0;
inline constexpr short NREC_NO_CANDIDATE = -1;            // no candidate, with another last status
inline constexpr short NREC_EVALUATOR = 900;              // as the evaluators give it
inline constexpr short NREC_DROP_AT_LIMIT = 901;          // no candidate at a positive length limit, pressure drop
inline constexpr short NREC_EFFICIENCY_AT_LIMIT = 902;    //   ... efficiency
inline constexpr short NREC_DROP_NEGATIVE_LIMIT = 903;    // the same with a negative length limit
inline constexpr short NREC_EFFICIENCY_NEGATIVE_LIMIT = 904;
inline constexpr short NREC_DROP_FREE_LENGTH = 905;       // the same without a length limit
inline constexpr short NREC_EFFICIENCY_FREE_LENGTH = 906;
inline constexpr short NREC_PITCH_WITHOUT_PLATES = 913;
inline constexpr short NREC_TOO_LONG = 915;               // mode 2: more than one exchanger, or too long
inline constexpr short NREC_SERIES_WITHOUT_RANGE = 917;   // mode 1
inline constexpr short NREC_NO_SERIES = 922;              // no permitted series
inline constexpr short NREC_UNITS_IN_SERIES = 931;        // mode 2: NumeroApparecchiInSerie outside 1..9
inline constexpr short NREC_NOT_A_NUMBER = 932;           // an input is not a finite number
inline constexpr short NREC_NO_AIR_FLOW = 933;            // an air flow of zero or less
inline constexpr short NREC_NO_PRESSURE = 934;            // an atmospheric pressure of zero or less
inline constexpr short NREC_RANGE_WITHOUT_PRICE = 935;    // a TemperatureRange code with no price (mode 2:
                                                          // for the chosen series; any mode: outside 0..4)
inline constexpr short NREC_NO_NUMBER_OUT = 936;          // inputs outside what the model rates: a result
                                                          // came out as no number (the table is emptied)

inline constexpr DISPID DISPID_UNKNOWN = -1;
inline constexpr DISPID DISPID_PROPERTYPUT = -3;

inline constexpr WORD DISPATCH_METHOD = 1;
inline constexpr WORD DISPATCH_PROPERTYGET = 2;
inline constexpr WORD DISPATCH_PROPERTYPUT = 4;
inline constexpr WORD DISPATCH_PROPERTYPUTREF = 8;

struct GUID {
    std::uint32_t Data1;
    std::uint16_t Data2;
    std::uint16_t Data3;
    std::uint8_t Data4[8];
};
using IID = GUID;
using CLSID = GUID;
using REFIID = const GUID &;
using REFCLSID = const GUID &;

inline bool IsEqualGUID(const GUID &a, const GUID &b) { return std::memcmp(&a, &b, sizeof(GUID)) == 0; }
inline bool operator==(const GUID &a, const GUID &b) { return IsEqualGUID(a, b); }

// The well-known interface ids keep their usual values.
inline constexpr IID IID_IUnknown = {0x00000000, 0x0000, 0x0000, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};
inline constexpr IID IID_IClassFactory = {0x00000001, 0x0000, 0x0000, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};
inline constexpr IID IID_IDispatch = {0x00020400, 0x0000, 0x0000, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};
inline constexpr IID IID_ITypeInfo = {0x00020401, 0x0000, 0x0000, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};
inline constexpr IID IID_NULL = {0, 0, 0, {0, 0, 0, 0, 0, 0, 0, 0}};

// The library's own three, fixed for every build.
// LIBID_NORBATOLib {B04A8048-A114-480A-AEA0-8AD0F82ACF43}
inline constexpr GUID LIBID_NORBATOLib = {0xB04A8048, 0xA114, 0x480A, {0xAE, 0xA0, 0x8A, 0xD0, 0xF8, 0x2A, 0xCF, 0x43}};
// CLSID_Piastre {7819A0A7-B315-4107-B35F-6ECC2D4317A2}
inline constexpr CLSID CLSID_Piastre = {0x7819A0A7, 0xB315, 0x4107, {0xB3, 0x5F, 0x6E, 0xCC, 0x2D, 0x43, 0x17, 0xA2}};
// IID_IPiastre {8AE49012-C222-4253-9277-2910BAAA49C2}
inline constexpr IID IID_IPiastre = {0x8AE49012, 0xC222, 0x4253, {0x92, 0x77, 0x29, 0x10, 0xBA, 0xAA, 0x49, 0xC2}};

// Variant: the three value types of IPiastre and references to them.
inline constexpr VARTYPE VT_EMPTY = 0;
inline constexpr VARTYPE VT_I2 = 2;
inline constexpr VARTYPE VT_I4 = 3;
inline constexpr VARTYPE VT_R8 = 5;
inline constexpr VARTYPE VT_BSTR = 8;
inline constexpr VARTYPE VT_BYREF = 0x4000;

struct VARIANT {
    VARTYPE vt;
    std::uint16_t reserved1, reserved2, reserved3;
    union {
        std::int16_t iVal;
        std::int32_t lVal;
        double dblVal;
        BSTR bstrVal;
        std::int16_t *piVal;
        double *pdblVal;
        BSTR *pbstrVal;
    };
};

struct DISPPARAMS {
    VARIANT *rgvarg;           // arguments in declaration order
    DISPID *rgdispidNamedArgs; // only DISPID_PROPERTYPUT is understood
    UINT cArgs;
    UINT cNamedArgs;
};

struct EXCEPINFO {
    WORD wCode;
    WORD wReserved;
    BSTR bstrSource;
    BSTR bstrDescription;
    HRESULT scode;
};

// Description of one interface member (the replacement of a type library).
inline constexpr WORD INVOKE_FUNC = 1;
inline constexpr WORD INVOKE_PROPERTYGET = 2;
inline constexpr WORD INVOKE_PROPERTYPUT = 4;
inline constexpr VARTYPE NORBATO_OUT = 0x8000; // flag on a parameter type: out argument
inline constexpr UINT NORBATO_MAX_PARAMS = 28;

struct FUNCDESC {
    DISPID memid;
    WORD invkind;           // INVOKE_FUNC, INVOKE_PROPERTYGET or INVOKE_PROPERTYPUT
    const char *name;       // member name (static text of the library)
    const char *helpString; // "property X" or "method X"
    UINT cParams;
    VARTYPE paramTypes[NORBATO_MAX_PARAMS]; // VT_I2, VT_R8 or VT_BSTR, | NORBATO_OUT for outs
};

struct IUnknown {
    virtual HRESULT QueryInterface(REFIID riid, void **ppv) = 0;
    virtual ULONG AddRef() = 0;
    virtual ULONG Release() = 0;

protected:
    ~IUnknown() = default;
};

struct IClassFactory : IUnknown {
    virtual HRESULT CreateInstance(IUnknown *pUnkOuter, REFIID riid, void **ppv) = 0;
    virtual HRESULT LockServer(int fLock) = 0;

protected:
    ~IClassFactory() = default;
};

// Our reduced type information: the member table of IPiastre in dispid order.
struct ITypeInfo : IUnknown {
    virtual HRESULT GetFuncCount(UINT *pcFuncs) = 0;
    virtual HRESULT GetFuncDesc(UINT index, FUNCDESC *pDesc) = 0;

protected:
    ~ITypeInfo() = default;
};

struct IDispatch : IUnknown {
    virtual HRESULT GetTypeInfoCount(UINT *pctinfo) = 0;
    virtual HRESULT GetTypeInfo(UINT iTInfo, LCID lcid, ITypeInfo **ppTInfo) = 0;
    virtual HRESULT GetIDsOfNames(REFIID riid, const char **rgszNames, UINT cNames, LCID lcid,
                                  DISPID *rgDispId) = 0;
    virtual HRESULT Invoke(DISPID dispIdMember, REFIID riid, LCID lcid, WORD wFlags, DISPPARAMS *pDispParams,
                           VARIANT *pVarResult, EXCEPINFO *pExcepInfo, UINT *puArgErr) = 0;

protected:
    ~IDispatch() = default;
};

} // namespace norbato::abi

// The 298 members of IPiastre in dispid order; each property get comes
// before its put. Shapes:
//   RW(dispid, Name, T, help)      get_Name(T *pVal), put_Name(T newVal)
//   RWI(dispid, Name, T, help)     get_Name(short Index, T *pVal), put_Name(short Index, T newVal)
//   RO(dispid, Name, (params), help)  get_Name(params)
//   WO(dispid, Name, T, help)      put_Name(T newVal)
//   FN(dispid, Name, (params), help)  Name(params)
// RWI gets read record Index (0..499) of the module-wide result table; their
// puts write the object's configuration slot Index (0..3).
#define NORBATO_IPIASTRE_MEMBERS(RW, RWI, RO, WO, FN)                                                             \
    RW(1, CodiceCliente, short, "property CodiceCliente")                                                        \
    RW(2, SelezioneVerifica, short, "property SelezioneVerifica")                                                \
    RW(3, PressioneAtmosferica, double, "property PressioneAtmosferica")                                          \
    RW(4, AltitudineSulMare, double, "property AltitudineSulMare")                                                \
    RW(5, SerieScelta, short, "property SerieScelta")                                                            \
    RW(6, TemperatureRange, short, "property TemperatureRange")                                                  \
    RW(7, Materiale, short, "property Materiale")                                                                \
    RW(8, MaxPerditaCaricoAmmessa, double, "property MaxPerditaCaricoAmmessa")                                    \
    RW(9, RendimentoMinimo, double, "property RendimentoMinimo")                                                  \
    RW(10, PortataAriaRinnovo, double, "property PortataAriaRinnovo")                                             \
    RW(12, TempInAriaRinnovo, double, "property TempInAriaRinnovo")                                               \
    RW(18, LimiteAltezzaRecuperatore, double, "property LimiteAltezzaRecuperatore")                               \
    RW(19, TipoAltezzaLimite, short, "property TipoAltezzaLimite")                                               \
    RW(20, LimiteLunghezzaEsterna, double, "property LimiteLunghezzaEsterna")                                     \
    RW(21, CodiceDelPassoScelto, short, "property CodiceDelPassoScelto")                                         \
    RW(22, OpzioneSC, short, "property OpzioneSC")                                                               \
    RW(23, OpzioneTV, short, "property OpzioneTV")                                                               \
    RW(24, OpzioneRF, short, "property OpzioneRF")                                                               \
    RW(26, OpzioneAZ, short, "property OpzioneAZ")                                                               \
    RW(27, OpzioneCP, short, "property OpzioneCP")                                                               \
    RW(28, OpzioneCS, short, "property OpzioneCS")                                                               \
    RW(29, OpzioneNS, short, "property OpzioneNS")                                                               \
    RW(30, MoltiplicatorePrezzi, double, "property MoltiplicatorePrezzi")                                         \
    RW(31, GruppoCommerciale, short, "property GruppoCommerciale")                                               \
    RW(32, NumeroApparecchiInSerie, short, "property NumeroApparecchiInSerie")                                   \
    RW(33, DataLunghezzaByPass, double, "property DataLunghezzaByPass")                                           \
    RW(34, LatoByPass, short, "property LatoByPass")                                                             \
    RW(35, CodiceTipoByPass, short, "property CodiceTipoByPass")                                                 \
    RW(37, ApparecchiModulari, short, "property ApparecchiModulari")                                             \
    RW(38, ScontoSerieK, double, "property ScontoSerieK")                                                         \
    RW(39, ScontoSerieB, double, "property ScontoSerieB")                                                         \
    RW(40, ScontoSerieF, double, "property ScontoSerieF")                                                         \
    RW(41, ScontoSerieH, double, "property ScontoSerieH")                                                         \
    RW(42, ScontoSerieC, double, "property ScontoSerieC")                                                         \
    RW(43, ScontoSerieD, double, "property ScontoSerieD")                                                         \
    RW(44, ScontoSerieS, double, "property ScontoSerieS")                                                         \
    RW(45, ScontoModulari, double, "property ScontoModulari")                                                     \
    RWI(46, NumeroRecuperatori, short, "property NumeroRecuperatori")                                            \
    RWI(47, CodiceSerie, short, "property CodiceSerie")                                                          \
    RWI(48, CodiceModello, short, "property CodiceModello")                                                      \
    RWI(49, CodicePasso, short, "property CodicePasso")                                                          \
    RWI(50, PerditaCarico, double, "property PerditaCarico")                                                      \
    RWI(51, Rendimento, double, "property Rendimento")                                                            \
    RWI(52, Potenza, double, "property Potenza")                                                                  \
    RWI(53, TempRinnovoOut, double, "property TempRinnovoOut")                                                    \
    RWI(54, UReRinnovoOut, double, "property UReRinnovoOut")                                                      \
    RWI(55, DPaRinnovo, double, "property DPaRinnovo")                                                            \
    RWI(56, TempEspulsaOut, double, "property TempEspulsaOut")                                                    \
    RWI(57, UReEspulsaOut, double, "property UReEspulsaOut")                                                      \
    RWI(58, DPaEspulsa, double, "property DPaEspulsa")                                                            \
    RWI(59, LunghezzaAlettata, double, "property LunghezzaAlettata")                                              \
    RWI(60, LunghezzaByPass, double, "property LunghezzaByPass")                                                  \
    RWI(61, Prezzo, double, "property Prezzo")                                                                    \
    RWI(62, ModelloDoppio, short, "property ModelloDoppio")                                                      \
    RW(63, OpzionePV, short, "property OpzionePV")                                                               \
    RWI(64, TemperatureRatio, double, "property TemperatureRatio")                                                \
    RWI(65, LunghezzaTotale, double, "property LunghezzaTotale")                                                  \
    RW(66, ScontoSerieInox, double, "property ScontoSerieInox")                                                   \
    RWI(67, VelocitaFrontaleRinnovo, double, "property VelocitaFrontaleRinnovo")                                  \
    RWI(68, VelocitaFrontaleEspulsa, double, "property VelocitaFrontaleEspulsa")                                  \
    FN(70, SiglaModello, (short Index, norbato::abi::BSTR *pVal), "method SiglaModello")                         \
    FN(71, SiglaPasso, (short Index, norbato::abi::BSTR *pVal), "method SiglaPasso")                             \
    FN(72, SiglaValuta, (norbato::abi::BSTR * pVal), "method SiglaValuta")                                       \
    FN(73, SiglaSerie, (short Index, norbato::abi::BSTR *pVal), "method SiglaSerie")                             \
    FN(74, SiglaGruppo, (norbato::abi::BSTR * pVal), "method SiglaGruppo")                                       \
    FN(75, SiglaFinale, (short Index, norbato::abi::BSTR *pVal), "method SiglaFinale")                           \
    RW(77, OpzioneXS, short, "property OpzioneXS")                                                               \
    FN(78, Selezione, (short *Nrec), "method Selezione")                                                         \
    FN(80, Deumidifica, (short Index, double *Dxu), "method Deumidifica")                                        \
    RWI(81, PercentFrostRinnovo, double, "property PercentFrostRinnovo")                                          \
    RWI(82, PercentFrostEspulsa, double, "property PercentFrostEspulsa")                                          \
    RWI(83, DxRinnovo, double, "property DxRinnoovo")                                                             \
    RWI(84, DxEspulsa, double, "property DxEspulsa")                                                              \
    FN(85, CalcolaPeso, (short Index, short NrApparecchi, double *Peso), "method CalcolaPeso")                   \
    FN(87, PressDifferenzialeMax, (short Index, short *StringIndex), "method PressDifferenzialeMax")             \
    FN(94, QuotaC, (short Index, double *C), "method QuotaC")                                                    \
    FN(95, QuotaD, (short Index, double *D), "method QuotaD")                                                    \
    FN(96, ParametriBypass, (short Index, short Riga, double *valore), "method ParametriBypass")                 \
    RW(97, ModoCalcolo, short, "property ModoCalcolo")                                                           \
    RW(98, ModelloScelto, short, "property ModelloScelto")                                                       \
    RW(99, LunghezzaScelta, double, "property LunghezzaScelta")                                                   \
    RW(100, TipoLunghezzaScelta, short, "property TipoLunghezzaScelta")                                          \
    RWI(101, OpzRFselected, short, "property OpzRFselected")                                                     \
    FN(102, AltezzaModelloScelto, (short Index, double *Hext), "method AltezzaModelloScelto")                    \
    FN(103, DiagonaleModelloScelto, (short Index, double *diagp), "method DiagonaleModelloScelto")               \
    FN(104, ProfonditaModelloScelto, (short Index, double *profond), "method ProfonditaModelloScelto")           \
    RW(105, Precision, short, "property Precision")                                                              \
    RW(106, UmidRelRinnovoIN, double, "property UmidRelRinnovoIN")                                                \
    RW(107, PortataAriaEspulsa, double, "property PortataAriaEspulsa")                                            \
    RW(109, TempInAriaEspulsa, double, "property TempInAriaEspulsa")                                              \
    RW(110, UmidRelEspulsaIn, double, "property UmidRelEspulsaIn")                                                \
    FN(112, ReleaseNumber, (short Gruppo, short *num_rele), "method ReleaseNumber")                              \
    FN(113, Lungh_BP,                                                                                              \
       (short k_serie, short k_modello, short k_passo, short OpzRF, double Q, double LuExt, short k_BPtipo,       \
        double LBdata, short Gruppo, double *LuAl),                                                                \
       "method Lungh_BP")                                                                                          \
    FN(114, PriceCalc,                                                                                             \
       (short k_gruppo, short k_mate, short k_serie, short k_modulari, short k_modello, short k_passo,            \
        short k_TeRange, short NrMod_PM, short OpzSC, short OpzTV, short OpzRF, short OpzXS, short OpzPV,         \
        short OpzAZ, short OpzCP, short OpzCS, short OpzNS, short k_BP, double LB, double Sconto, double Molt,    \
        double LuExt, short TipoFianco, short Installazione, short NoUn, double f_trsp, double f_cambio,          \
        double *Prezzo),                                                                                           \
       "method PriceCalc")                                                                                         \
    RWI(115, ScontoEffettivo, double, "property ScontoEffettivo")                                                 \
    RW(117, NumeroDiSerrande, short, "property NumeroDiSerrande")                                                \
    RWI(118, OpzAZselected, short, "property OpzAZselected")                                                     \
    FN(119, PassoEsiste, (short k_serie, short k_modello, short k_passo, short k_mate, short *OK),                \
       "method PassoEsiste")                                                                                       \
    RW(120, OpzioneOspedale, short, "property OpzioneOspedale")                                                  \
    FN(121, DefrostBP, (double LuAl, double Qar, double Qae, double *Qbp), "method DefrostBP")                   \
    RW(122, MixTemperature, double, "property MixTemperature")                                                    \
    RW(123, RecOutTemp, double, "property RecOutTemp")                                                            \
    RW(127, anno_DLL, short, "property anno_DLL")                                                                \
    RW(128, mese_DLL, short, "property mese_DLL")                                                                \
    RW(129, giorno_DLL, short, "property giorno_DLL")                                                            \
    RWI(130, EtaDry, double, "property EtaDry")                                                                   \
    RWI(131, RTdry, double, "property RTdry")                                                                     \
    RWI(132, TempStartFrost, double, "property TempStartFrost")                                                   \
    RW(133, PermessoPassiEstesi, short, "property PermessoPassiEstesi")                                          \
    RW(134, TipoRendimentoMin, short, "property TipoRendimentoMin")                                              \
    RW(135, ScontoSerieZ, double, "property ScontoSerieZ")                                                        \
    RWI(136, PotenzaSensibile, double, "property PotenzaSensibile")                                               \
    FN(137, CostoSerranda_Z, (short k_gruppo, short k_modello, double LuAl, double LB, short k_BPtipo, double *CoSe), \
       "method CostoSerranda_Z")                                                                                   \
    FN(138, PrezzoSerranda_Z,                                                                                      \
       (short k_gruppo, short k_modello, double LuAl, double LB, short k_BPtipo, double Sconto, double *PrSe),    \
       "method PrezzoSerranda_Z")                                                                                  \
    FN(139, ValoriDeiModulari, (short k_modello, short item, double *valore), "method ValoriDeiModulari")         \
    FN(140, LunghezzaMaxPiastre,                                                                                   \
       (short k_serie, short k_mate, short k_model, short k_passo, short k_BP, short OpzAZ, short OpzRF,          \
        short OpzXS, short CodeFianco, double *LuExtMax),                                                          \
       "method LunghezzaMaxPiastre")                                                                               \
    RW(141, OpzioneCD, short, "property OpzioneCD")                                                              \
    RWI(143, OpzioneFiancoSelected, short, "property OpzioneFiancoSelected")                                     \
    RW(144, TipoFiancoChanged, short, "property TipoFiancoChanged")                                              \
    RW(145, OpzioneFiancoCliente, short, "property OpzioneFiancoCliente")                                        \
    RWI(146, OpzioneCDselected, short, "property OpzioneCDselected")                                             \
    RW(147, IsDralo, short, "property IsDralo")                                                                  \
    RW(148, SerrandaVerniciata, short, "property SerrandaVerniciata")                                            \
    FN(153, AltitudePressAmb, (short code, double valueIn, double *valueOut), "method AltitudePressAmb")          \
    RW(154, SafetyFactor, double, "property SafetyFactor")                                                        \
    FN(155, ValoriTabEurovent,                                                                                     \
       (short k_serie, short k_modello, short k_passo, double DPaTarget, double Qstd_perF, double *Qa),           \
       "method ValoriTabEurovent")                                                                                 \
    RW(156, EtaInTabEurovent, double, "property EtaInTabEurovent")                                                \
    RW(157, ScontoSerieA, double, "property ScontoSerieA")                                                        \
    RW(158, ExtraAirOpeningPrice, short, "property ExtraAirOpeningPrice")                                        \
    RWI(162, CalcCOP_DPa, double, "property CalcCOP_DPa")                                                         \
    RWI(163, CalcCOP, double, "property CalcCOP")                                                                 \
    RWI(164, CalcCOP_H, short, "property CalcCOP_H")                                                             \
    RWI(165, CalcCOP_Eff, double, "property CalcCOP_Eff")                                                         \
    RWI(166, CalcCOP_Potv, double, "property CalcCOP_Potv")                                                       \
    RWI(167, CalcCOP_DryEta, double, "property CalcCOP_DryEta")                                                   \
    RWI(168, CalcCOP_Pot, double, "property CalcCOP_Pot")                                                         \
    RW(170, DeltaLungh, short, "property DeltaLungh")                                                            \
    RWI(171, NumeroModuli, short, "property NumeroModuli")                                                       \
    FN(172, CallVersion, (double *pVal), "method CallVersion")                                                   \
    FN(174, NrApparecchi,                                                                                          \
       (short k_serie, short k_mate, short k_model, short k_passo, short k_BP, short OpzAZ, short OpzRF,          \
        short OpzXS, short CodeFianco, double LuScelta, short *Nr),                                                \
       "method NrApparecchi")                                                                                      \
    RW(175, NrApp_AHU, short, "property NrApp_AHU")                                                              \
    RW(176, FiancoForzato, short, "property FiancoForzato")                                                      \
    WO(178, EffUmid, double, "property m_dEffUmid")                                                               \
    RWI(179, DP_ByPass, double, "property DP_ByPass")                                                             \
    FN(180, FiancoRinforzo,                                                                                        \
       (short k_serie, short k_model, short k_passo, short k_BP, short OpzAZ, short OpzRF, short OpzXS,           \
        short CodeFianco, double LuExt, short *flag),                                                              \
       "method FiancoRinforzo")                                                                                    \
    FN(181, AdiabaticCooling, (short cod, double pat, double EffUmid, double Ti, double Ui, double *kval_out),     \
       "method AdiabaticCooling")                                                                                  \
    RWI(182, Calc_DryEta_bal_designT, double, "property Calc_DryEta_bal_designT")                                 \
    WO(183, PermessoSerieLeA, short, "property PermessoSerieLeA")                                                \
    RO(184, DPr_std, (short Index, double *pVal), "property DPr_std")                                            \
    RO(185, DPe_std, (short Index, double *pVal), "property DPe_std")                                            \
    WO(186, Opz_AF, short, "property Opz_AF")                                                                    \
    WO(187, beta, short, "property beta")                                                                        \
    RO(188, EuroEtaWet, (double *pVal), "property EuroEtaWet")                                                   \
    WO(189, ScontoSerieZH, double, "property ScontoSerieZH")                                                      \
    WO(190, DivisioneDueModuli, short, "property DivisioneDueModuli")                                            \
    WO(191, Erp, short, "property Erp")                                                                          \
    WO(192, Taglio, double, "property Taglio")                                                                    \
    FN(194, sigla_quessa, (norbato::abi::BSTR * pVal), "method sigla_quessa")                                    \
    RO(196, TaglioDimensionamento, (short Index, double *pVal), "property TaglioDimensionamento")                \
    RO(197, P_mm, (double *pVal), "property P_mm")                                                               \
    RO(198, Eta_dry_Qae_bal, (double *pVal), "property Eta_dry_Qae_bal")                                         \
    WO(199, ScMo, short, "property ScMo")                                                                        \
    RO(200, Eta_wet_Qar_bal_designT, (short Index, double *pVal), "property Eta_wet_Qar_bal_designT")            \
    WO(201, OrigineCliente, short, "property OrigineCliente")                                                    \
    RO(202, NewGeo_SERIE_E, (double dTaglio, short Mod, short Index, double *pVal), "property NewGeo_SERIE_E")   \
    FN(203, NewVelocitaSerranda,                                                                                   \
       (short k_modello, short k_serie, short NoUn, short NrApp_AHU, double LB, double dTaglio, double *Vserr),   \
       "method NewVelocitaSerranda")                                                                               \
    WO(204, Sconto_F07_12, double, "property Sconto_F07_12")                                                      \
    WO(205, Sconto_F14_16, double, "property Sconto_F14_16")                                                      \
    WO(206, Sconto_F18_24, double, "property Sconto_F18_24")                                                      \
    WO(207, Sconto_B03_06, double, "property Sconto_B03_06")                                                      \
    WO(208, Sconto_Z07_12, double, "property Sconto_Z07_12")                                                      \
    WO(209, Sconto_E0706_1211, double, "property Sconto_E0706_1211")                                              \
    WO(210, Sconto_Z14_17, double, "property Sconto_Z14_17")                                                      \
    WO(211, Sconto_E1413_1614, double, "property Sconto_E1413_1614")                                              \
    WO(212, Sconto_Z18_24, double, "property Sconto_Z18_24")                                                      \
    WO(213, Sconto_E1816_2422, double, "property Sconto_E1816_2422")                                              \
    WO(214, Sconto_A03_06, double, "property Sconto_A03_06")                                                      \
    RO(215, PesoTotale, (short Index, double *pVal), "property PesoTotale")                                      \
    RO(216, Versione_Norbato, (short Index, short *pVal), "property Versione_Norbato")                           \
    WO(217, DP_diff_int, double, "property DP_diff_int")                                                          \
    RO(219, DP_diff_incremento, (short Index, double *pVal), "property DP_diff_incremento")                      \
    WO(220, f_trsp, double, "property f_trsp")                                                                    \
    WO(221, f_cambio, double, "property f_cambio")

namespace norbato::abi {

#define NORBATO_DECL_RW(id, name, T, help)                                                                         \
    virtual HRESULT get_##name(T *pVal) = 0;                                                                       \
    virtual HRESULT put_##name(T newVal) = 0;
#define NORBATO_DECL_RWI(id, name, T, help)                                                                        \
    virtual HRESULT get_##name(short Index, T *pVal) = 0;                                                          \
    virtual HRESULT put_##name(short Index, T newVal) = 0;
#define NORBATO_DECL_RO(id, name, params, help) virtual HRESULT get_##name params = 0;
#define NORBATO_DECL_WO(id, name, T, help) virtual HRESULT put_##name(T newVal) = 0;
#define NORBATO_DECL_FN(id, name, params, help) virtual HRESULT name params = 0;

// Dual interface: the three IUnknown entries, the four IDispatch entries, then
// the 298 members above in dispid order.
struct IPiastre : IDispatch {
    NORBATO_IPIASTRE_MEMBERS(NORBATO_DECL_RW, NORBATO_DECL_RWI, NORBATO_DECL_RO, NORBATO_DECL_WO, NORBATO_DECL_FN)

protected:
    ~IPiastre() = default;
};

#undef NORBATO_DECL_RW
#undef NORBATO_DECL_RWI
#undef NORBATO_DECL_RO
#undef NORBATO_DECL_WO
#undef NORBATO_DECL_FN

} // namespace norbato::abi

extern "C" {

// Standard self-registration and class-object exports.
NORBATO_API norbato::abi::HRESULT DllGetClassObject(norbato::abi::REFCLSID rclsid, norbato::abi::REFIID riid,
                                                    void **ppv);
NORBATO_API norbato::abi::HRESULT DllCanUnloadNow();
NORBATO_API norbato::abi::HRESULT DllRegisterServer();
NORBATO_API norbato::abi::HRESULT DllUnregisterServer();

// Texts: allocate a UTF-8 copy (null for null), free one (null is fine).
NORBATO_API norbato::abi::BSTR NorbatoSysAllocString(const char *text);
NORBATO_API void NorbatoSysFreeString(norbato::abi::BSTR text);
// Frees a text the variant holds by value and empties the variant.
NORBATO_API void NorbatoVariantClear(norbato::abi::VARIANT *v);

// File version of the library, 21.0.3.0: parts[0..3] = major, minor, build,
// revision. NorbatoVersionString gives "21.0.3.0" (static text, not freed).
NORBATO_API void NorbatoFileVersion(unsigned short parts[4]);
NORBATO_API const char *NorbatoVersionString();

} // extern "C"
