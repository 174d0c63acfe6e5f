#include "suppliers/sirelib/PlateEngine.h"

#include "suppliers/StandInSupport.h"
#include "suppliers/sirelib/PlateModelCodes.h"

#include "Norbato/Psychrometrics.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>

namespace sirelib {

using namespace norbato::abi;
using zolva::standin::wholeSlot;

namespace {

enum class Plate { Tervalo, Eri, Hoval };

struct Air {
    double flow = 0, t = 0, rh = 0;
};

// A request as the engine reads it, whatever the supplier's layout.
struct PlateRequest {
    Plate supplier = Plate::Tervalo;
    double bar = 1.01325;
    Air fresh, exhaust;              // winter inlets
    Air summerFresh, summerExhaust;
    double maxDrop = 0, minEfficiency = 0;
    int efficiencyKind = 1;
    int series = 0;                  // 0: every series
    int material = 1;
    int temperatureRange = 0;
    double width = 0, height = 0;    // the space of the casing, mm (0: none)
    bool bypass = false;
    int bypassCode = 0;
    int family = 0;                  // ERI: the attempt's series family
    int hovalModel = 1;              // Hoval accessory 315 code
};

double At(const SRecuInput &in, int offset) { return in.field[offset / 8]; }
void Put(SRecuRawResult &rec, int offset, double value) { rec.value[offset / 8] = value; }

PlateRequest Parse(const SRecuInput &in, Plate s)
{
    PlateRequest r;
    r.supplier = s;
    r.bar = At(in, 16) > 0 ? At(in, 16) : 1.01325;
    r.exhaust = {At(in, 8), At(in, 24), At(in, 32)};
    r.fresh = {At(in, 40), At(in, 56), At(in, 64)};
    r.maxDrop = At(in, 128);
    r.minEfficiency = At(in, 136);
    switch (s) {
    case Plate::Tervalo: {
        r.series = std::clamp(wholeSlot(At(in, 88)), 0, 12);
        r.material = std::clamp(wholeSlot(At(in, 152)), 1, 3);
        r.temperatureRange = wholeSlot(At(in, 272)) == 1 ? 1 : 0;
        r.width = std::fabs(At(in, 240));
        r.height = std::fabs(At(in, 248));
        r.bypass = At(in, 488) >= 1;
        r.bypassCode = r.bypass ? std::max(1, wholeSlot(At(in, 288))) : 0;
        const double kind = At(in, 608);
        r.efficiencyKind = kind >= 1 && kind <= 5 ? wholeSlot(kind) : 1;
        r.summerFresh = {At(in, 320), At(in, 328), At(in, 336)};
        r.summerExhaust = {At(in, 344), At(in, 352), At(in, 360)};
        break;
    }
    case Plate::Eri:
    case Plate::Hoval: {
        r.height = At(in, 112);
        r.width = At(in, 120);
        r.material = wholeSlot(At(in, 264)) == 1 ? 2 : 1;
        r.temperatureRange = wholeSlot(At(in, 272)) >= 1 ? 1 : 0;
        const int kind = wholeSlot(At(in, 472));
        if (s == Plate::Eri) {
            r.bypass = At(in, 288) >= 1;
            r.family = wholeSlot(At(in, 104));
            r.efficiencyKind = kind == 2018 ? 5 : kind == 1 ? 4 : 3;
        } else {
            r.bypass = wholeSlot(At(in, 288)) >= 1;
            r.hovalModel = wholeSlot(At(in, 280));
            r.efficiencyKind = kind == 2018 ? 5 : 2;
        }
        r.bypassCode = r.bypass ? (s == Plate::Hoval ? std::max(1, wholeSlot(At(in, 344))) : 1) : 0;
        r.summerFresh = {r.fresh.flow, At(in, 640), At(in, 648)};
        r.summerExhaust = {r.exhaust.flow, At(in, 656), At(in, 664)};
        break;
    }
    }
    // Summer flows not given: the winter ones.
    if (!(r.summerFresh.flow > 0))
        r.summerFresh.flow = r.fresh.flow;
    if (!(r.summerExhaust.flow > 0))
        r.summerExhaust.flow = r.exhaust.flow;
    return r;
}

// ERI attempt families (offset 104): 0 and 2 the single packs of series 1,
// 4 and 7 those of series 2, 9 the large packs of series 3. A series-2
// search goes on into the large packs (models from 7); family 4 comes with
// family 9 in one selection (without bypass), so it keeps the packs of
// series 2 below them; family 7 is the last of its selection and keeps all.
int EriSeries(int family)
{
    switch (family) {
    case 0: case 2: return 1;
    case 4: case 7: return 2;
    case 9: return 3;
    default: return 1;
    }
}

bool EriFamilyLists(int family, short model)
{
    return family != 4 || model < 7;
}

// One record of Norbato: its exchanger and that exchanger's figures at the
// inlets it was rated for. A search's records are copied before any rating
// rewrites record 0.
struct PlateRecord {
    short units = 0, series = 0, model = 0, pitch = 0;
    double dpFresh = 0, dpExhaust = 0, tFreshOut = 0, tExhaustOut = 0, rhFreshOut = 0, rhExhaustOut = 0;
    double power = 0, condensateFresh = 0, condensateExhaust = 0, frostFresh = 0, frostExhaust = 0;
    double vFresh = 0, vExhaust = 0, weight = 0, totalLength = 0, finned = 0, bypassLength = 0;
    double price = 0, efficiency = 0, ratio = 0, dryRatio = 0, dpFreshStd = 0, dpExhaustStd = 0, dpBypass = 0, height = 0;
    double frostStart = -99.9;
    double cut = 0; // the pass a series-3 pack was cut to, mm (0: none)
    short pressureIndex = 0;
};

// One exchanger of a record rated again: its own record, and its balanced
// dry efficiency.
struct Rating {
    bool ok = false;
    PlateRecord r;
    double dryBalanced = 0;
};

class Piastra {
public:
    explicit Piastra(const NorbatoEntryPoints &n)
    {
        IClassFactory *factory = nullptr;
        if (!n.DllGetClassObject || n.DllGetClassObject(CLSID_Piastre, IID_IClassFactory, reinterpret_cast<void **>(&factory)) != S_OK
            || !factory)
            return;
        factory->CreateInstance(nullptr, IID_IPiastre, reinterpret_cast<void **>(&m_p));
        factory->Release();
    }
    ~Piastra()
    {
        if (m_p)
            m_p->Release();
    }
    Piastra(const Piastra &) = delete;
    Piastra &operator=(const Piastra &) = delete;
    IPiastre *operator->() const { return m_p; }
    IPiastre &operator*() const { return *m_p; }
    explicit operator bool() const { return m_p != nullptr; }

private:
    IPiastre *m_p = nullptr;
};

// Inputs every run needs that Norbato leaves unset: the range discounts
// start at 0, which would price every exchanger at 0.
void PutCommercial(IPiastre &p)
{
    p.put_Sconto_F07_12(1), p.put_Sconto_F14_16(1), p.put_Sconto_F18_24(1), p.put_Sconto_B03_06(1);
    p.put_Sconto_Z07_12(1), p.put_Sconto_E0706_1211(1), p.put_Sconto_Z14_17(1), p.put_Sconto_E1413_1614(1);
    p.put_Sconto_Z18_24(1), p.put_Sconto_E1816_2422(1), p.put_Sconto_A03_06(1);
    p.put_MoltiplicatorePrezzi(1);
    p.put_f_trsp(0);
    p.put_f_cambio(1);
    p.put_GruppoCommerciale(1);
}

void PutAir(IPiastre &p, const PlateRequest &r, const Air &fresh, const Air &exhaust)
{
    p.put_PortataAriaRinnovo(fresh.flow);
    p.put_TempInAriaRinnovo(fresh.t);
    p.put_UmidRelRinnovoIN(fresh.rh);
    p.put_PortataAriaEspulsa(exhaust.flow);
    p.put_TempInAriaEspulsa(exhaust.t);
    p.put_UmidRelEspulsaIn(exhaust.rh);
    p.put_PressioneAtmosferica(r.bar * 1000);
}

void PutSearch(IPiastre &p, const PlateRequest &r, int series)
{
    PutCommercial(p);
    PutAir(p, r, r.fresh, r.exhaust);
    p.put_Materiale(short(r.material));
    p.put_TemperatureRange(short(r.temperatureRange));
    p.put_MaxPerditaCaricoAmmessa(r.maxDrop);
    p.put_RendimentoMinimo(r.minEfficiency);
    p.put_TipoRendimentoMin(short(r.efficiencyKind));
    p.put_SerieScelta(short(series));
    // A negative space: every pack up to it.
    p.put_LimiteLunghezzaEsterna(r.width > 0 ? -r.width : 0);
    p.put_LimiteAltezzaRecuperatore(r.height > 0 ? -r.height : 0);
    p.put_TipoAltezzaLimite(0);
    p.put_CodiceTipoByPass(short(r.bypassCode));
    p.put_LatoByPass(short(r.bypass ? 1 : 0));
    p.put_DataLunghezzaByPass(0);
    p.put_ModoCalcolo(1);
    p.put_SelezioneVerifica(1);
}

PlateRecord Copy(IPiastre &p, short i)
{
    PlateRecord s;
    p.get_NumeroRecuperatori(i, &s.units);
    p.get_CodiceSerie(i, &s.series);
    p.get_CodiceModello(i, &s.model);
    p.get_CodicePasso(i, &s.pitch);
    p.get_DPaRinnovo(i, &s.dpFresh);
    p.get_DPaEspulsa(i, &s.dpExhaust);
    p.get_TempRinnovoOut(i, &s.tFreshOut);
    p.get_TempEspulsaOut(i, &s.tExhaustOut);
    p.get_UReRinnovoOut(i, &s.rhFreshOut);
    p.get_UReEspulsaOut(i, &s.rhExhaustOut);
    p.get_Potenza(i, &s.power);
    p.get_DxRinnovo(i, &s.condensateFresh);
    p.get_DxEspulsa(i, &s.condensateExhaust);
    p.get_PercentFrostRinnovo(i, &s.frostFresh);
    p.get_PercentFrostEspulsa(i, &s.frostExhaust);
    p.get_VelocitaFrontaleRinnovo(i, &s.vFresh);
    p.get_VelocitaFrontaleEspulsa(i, &s.vExhaust);
    p.get_PesoTotale(i, &s.weight);
    p.get_LunghezzaTotale(i, &s.totalLength);
    p.get_LunghezzaAlettata(i, &s.finned);
    p.get_LunghezzaByPass(i, &s.bypassLength);
    p.get_Prezzo(i, &s.price);
    p.get_Rendimento(i, &s.efficiency);
    p.get_TemperatureRatio(i, &s.ratio);
    p.get_RTdry(i, &s.dryRatio);
    p.get_DPr_std(i, &s.dpFreshStd);
    p.get_DPe_std(i, &s.dpExhaustStd);
    p.get_DP_ByPass(i, &s.dpBypass);
    p.get_TempStartFrost(i, &s.frostStart);
    p.get_TaglioDimensionamento(i, &s.cut);
    p.AltezzaModelloScelto(i, &s.height);
    p.PressDifferenzialeMax(i, &s.pressureIndex);
    return s;
}

// One exchanger of a search record (its share of each stream) rated in
// mode 2 at the given inlets. Rated one by one (ModoCalcolo 1) it is the
// exchanger the search priced: at the search's inlets its record is the
// search's, at the summer inlets it is the same exchanger in summer.
Rating Rate(IPiastre &p, const PlateRequest &r, const PlateRecord &s, Air fresh, Air exhaust)
{
    Rating out;
    const int units = std::max<short>(1, s.units);
    fresh.flow /= units;
    exhaust.flow /= units;
    PutAir(p, r, fresh, exhaust);
    p.put_SelezioneVerifica(2);
    p.put_ModoCalcolo(1);
    p.put_SerieScelta(s.series);
    p.put_ModelloScelto(s.model);
    p.put_CodiceDelPassoScelto(s.pitch);
    p.put_LunghezzaScelta(s.finned);
    p.put_Taglio(s.cut);
    p.put_TipoLunghezzaScelta(0);
    p.put_NumeroApparecchiInSerie(1);
    p.put_NrApp_AHU(1);
    short n = 0;
    if (p.Selezione(&n) != S_OK || n < 1 || n >= 900)
        return out;
    out.ok = true;
    out.r = Copy(p, 0);
    p.get_Eta_dry_Qae_bal(&out.dryBalanced);
    // Every exchanger of the record alike: the streams' totals.
    out.r.power *= units;
    out.r.condensateFresh *= units;
    out.r.condensateExhaust *= units;
    return out;
}

// Humidity ratio, g/kg, of a state Norbato gives: its own moist-air
// formulas, saturation over ice below 0 C.
double HumidityRatio(double bar, double t, double rh)
{
    return norbato::HumidityRatio(bar / 1.01325, t, std::clamp(rh, 0.0, 100.0) / 100) * 1000;
}

// A record's exhaust air deposits ice: Norbato reports frost on its surface,
// a frost start above the outdoor air, or its outlet below 0 C.
bool Frosts(const PlateRecord &r, double outdoor)
{
    const double frostStart = r.frostStart > -99 ? r.frostStart : -1e9;
    return r.frostExhaust > 0 || frostStart > outdoor || (r.tExhaustOut < 0 && r.condensateExhaust > 0);
}

std::string ModelCode(const PlateRecord &s)
{
    static constexpr int sides[] = {0, 0, 200, 300, 400, 500, 600, 705, 755, 805, 855, 905, 1005, 1205};
    const int single = s.model >= 14 ? s.model - 7 : s.model;
    const int side = single >= 2 && single <= 13 ? sides[single] : 0;
    char text[64];
    if (s.series == plate_codes::kDiagonalModelSeries && s.model == plate_codes::kDiagonalModelModel)
        std::snprintf(text, sizeof text, "%s%04d", plate_codes::kDiagonalModelWithoutSize, int(std::lround(s.finned)));
    else
        std::snprintf(text, sizeof text, "%s%02d-%02d-P%02d-%04d", plate_codes::SeriesPrefix(s.series), s.series % 100,
                      (side / 100) % 100, s.pitch % 100, int(std::lround(s.finned)) % 10000);
    return text;
}

std::u16string Wide(const std::string &s) { return std::u16string(s.begin(), s.end()); }

// ERI's price factors: "series=factor" lines of its price file; a series
// without a line keeps 1.
double EriPriceFactor(const std::string &file, int series, bool &readable)
{
    std::ifstream in(file);
    readable = bool(in);
    double factor = 1;
    std::string line;
    while (readable && std::getline(in, line)) {
        if (line.empty() || line[0] == '#')
            continue;
        std::istringstream fields(line);
        int s = 0;
        char eq = 0;
        double f = 0;
        if (fields >> s >> eq >> f && eq == '=' && s == series && f > 0)
            factor = f;
    }
    return factor;
}

int FailureCode(Plate s, int norbatoCode)
{
    switch (s) {
    case Plate::Tervalo: return norbatoCode == -1 ? -906 : -norbatoCode;
    case Plate::Eri: return kPlateEriNoExchanger;
    case Plate::Hoval: return norbatoCode == 922 || norbatoCode == 917 ? kPlateHovalBadInput : kPlateHovalNoExchanger;
    }
    return kUnknownKind;
}

} // namespace

bool IsPlateKind(double kind)
{
    const int k = wholeSlot(kind);
    return k == SIRELIB_KIND_PLATE_TERVALO || k == SIRELIB_KIND_PLATE_ERI || k == SIRELIB_KIND_PLATE_HOVAL;
}

double MaxPressureDifference(int messageIndex)
{
    switch (messageIndex) {
    case 1: return 800;
    case 3: return 1000;
    case 4: return 1200;
    case 5: return 1600;
    case 6: return 1400;
    case 10: return 2500;
    default: return 0;
    }
}

int SelectPlate(const SRecuInput &request, const NorbatoEntryPoints &norbato, const std::string &eriPriceFile,
                std::vector<Selected> &out)
{
    out.clear();
    Plate s;
    switch (wholeSlot(request.field[0])) {
    case SIRELIB_KIND_PLATE_TERVALO: s = Plate::Tervalo; break;
    case SIRELIB_KIND_PLATE_ERI: s = Plate::Eri; break;
    case SIRELIB_KIND_PLATE_HOVAL: s = Plate::Hoval; break;
    default: return kUnknownKind;
    }
    const auto noLibrary = s == Plate::Tervalo ? kPlateTervaloNoLibrary
                           : s == Plate::Eri   ? kPlateEriNoLibrary
                                               : kPlateHovalNoLibrary;
    Piastra p(norbato);
    if (!p)
        return noLibrary;
    const PlateRequest r = Parse(request, s);
    bool priceReadable = true;
    if (s == Plate::Eri) {
        EriPriceFactor(eriPriceFile, 1, priceReadable);
        if (eriPriceFile.empty() || !priceReadable)
            return kPlateEriNoPriceFile;
    }

    const int series = s == Plate::Tervalo ? r.series : s == Plate::Eri ? EriSeries(r.family) : 0;
    PutSearch(*p, r, series);
    short n = 0;
    if (p->Selezione(&n) != S_OK)
        return noLibrary;
    if (n < 1 || n >= 900)
        return FailureCode(s, n == 0 ? -1 : n);

    // Norbato keeps one table and a rating rewrites record 0: copy them all first.
    std::vector<PlateRecord> found;
    found.reserve(std::size_t(n));
    for (short i = 0; i < n; ++i)
        found.push_back(Copy(*p, i));

    for (const PlateRecord &rec : found) {
        if (s == Plate::Eri && !EriFamilyLists(r.family, rec.model))
            continue;
        // The winter figures are the search record's own; the same exchanger
        // rated again gives its balanced dry efficiency and, at the summer
        // inlets, its summer figures. An exchanger Norbato cannot rate in
        // summer is not offered: its summer drops would go unchecked.
        const Rating winter = Rate(*p, r, rec, r.fresh, r.exhaust);
        const Rating summer = Rate(*p, r, rec, r.summerFresh, r.summerExhaust);
        if (!winter.ok || !summer.ok)
            continue;
        const PlateRecord &su = summer.r;

        Selected sel;
        SRecuRawResult &o = sel.record;
        const int units = std::max<int>(1, rec.units);
        const double width = rec.totalLength;
        double price = rec.price;
        if (s == Plate::Eri)
            price *= EriPriceFactor(eriPriceFile, rec.series, priceReadable);
        const double ecodesign = winter.dryBalanced > 0 ? std::min(96.5, winter.dryBalanced) : rec.efficiency;
        // Common to the three layouts.
        Put(o, 0x10, rec.dpFresh);
        Put(o, 0x18, rec.tFreshOut);
        Put(o, 0x30, rec.vFresh);
        Put(o, 0x48, rec.dpExhaust);
        Put(o, 0x50, rec.tExhaustOut);
        Put(o, 0x68, rec.vExhaust);
        Put(o, 0x78, rec.power * 1000);
        Put(o, 0x88, rec.condensateFresh + rec.condensateExhaust);
        Put(o, 0x98, rec.weight);
        Put(o, 0xa8, price / units);
        Put(o, 0x150, su.dpFresh);
        Put(o, 0x158, su.dpExhaust);
        Put(o, 0x160, su.tFreshOut);
        Put(o, 0x170, su.tExhaustOut);
        Put(o, 0x1d0, 0);
        Put(o, 0x1d8, ecodesign);
        Put(o, 0x1f0, rec.dpFreshStd);
        Put(o, 0x1f8, rec.dpExhaustStd);
        Put(o, 0x230, su.dpFreshStd);
        Put(o, 0x238, su.dpExhaustStd);
        Put(o, 0x290, rec.frostStart);
        Put(o, 0x2b0, std::min(96.5, su.ratio));
        Put(o, 0x3e8, su.condensateFresh + su.condensateExhaust);
        Put(o, 0x3f0, rec.dryRatio);
        if (r.bypass) {
            Put(o, 0x360, rec.dpBypass);
            Put(o, 0x398, rec.dpBypass);
        }
        const std::string code = ModelCode(rec);
        switch (s) {
        case Plate::Tervalo:
            Put(o, 0x20, HumidityRatio(r.bar, rec.tFreshOut, rec.rhFreshOut));
            Put(o, 0x58, HumidityRatio(r.bar, rec.tExhaustOut, rec.rhExhaustOut));
            Put(o, 0xa0, width);
            Put(o, 0xb0, rec.efficiency);
            Put(o, 0xc0, rec.height);
            Put(o, 0x168, HumidityRatio(r.bar, su.tFreshOut, su.rhFreshOut));
            Put(o, 0x178, HumidityRatio(r.bar, su.tExhaustOut, su.rhExhaustOut));
            Put(o, 0x180, su.power);
            Put(o, 0x2c0, su.efficiency);
            Put(o, 0x328, rec.ratio);
            Put(o, 0x338, su.ratio);
            Put(o, 0x350, rec.bypassLength);
            Put(o, 0x378, MaxPressureDifference(rec.pressureIndex));
            Put(o, 0x380, units);
            Put(o, 0x390, rec.finned);
            sel.model = Wide(code);
            break;
        case Plate::Eri:
        case Plate::Hoval: {
            Put(o, 0x20, rec.rhFreshOut);
            Put(o, 0x58, rec.rhExhaustOut);
            Put(o, 0x28, rec.efficiency);
            Put(o, 0x168, su.rhFreshOut);
            Put(o, 0x178, su.rhExhaustOut);
            Put(o, 0x180, su.power * 1000);
            Put(o, 0x198, rec.height);
            Put(o, 0x1a0, rec.height * std::sqrt(2.0));
            Put(o, 0xe8, rec.bypassLength);
            Put(o, 0x220, 0);
            if (s == Plate::Eri) {
                Put(o, 0x1a8, width);
                Put(o, 0xd8, 1);
                Put(o, 0x108, rec.ratio);
                Put(o, 0x118, su.efficiency);
                Put(o, 0x140, su.ratio);
                Put(o, 0x120, rec.dpFreshStd);
                Put(o, 0x128, rec.dpExhaustStd);
                sel.model = Wide("ERI " + code);
            } else {
                Put(o, 0xb0, rec.ratio);
                Put(o, 0xc0, width);
                Put(o, 0xc8, su.efficiency);
                Put(o, 0xd8, units);
                Put(o, 0xe0, su.ratio);
                Put(o, 0x2a0, r.hovalModel == 3 ? width : 0);
                const bool frost = Frosts(rec, r.fresh.t);
                Put(o, 0x148, frost ? 1 : 0);
                if (frost)
                    sel.warning = FrostWarning();
                sel.model = Wide("HOVAL " + code);
            }
            break;
        }
        }
        out.push_back(std::move(sel));
    }
    if (out.empty())
        return FailureCode(s, -1);
    return static_cast<int>(out.size());
}

} // namespace sirelib
