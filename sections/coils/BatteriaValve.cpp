// The control valve of a water coil: the KVS the coil needs at its liquid
// flow and pressure drop (mode 1) or the catalogue KVS at 0.25 bar
// (mode 2), then the smallest valve of the family that covers it and
// suits the coil's connection size. A coil without a valve loses its
// selection, so that the unit cannot be completed unnoticed.

#include "sections/coils/BatteriaSect.h"

#include "db/CachedTables.h"
#include "db/DatabaseHolders.h"
#include "db/DynamicCommand.h"
#include "platform/Helpers.h"
#include "db/Language.h"
#include "platform/Options.h"
#include "model/Offer.h"
#include "platform/Messages.h"
#include "pricing/RowQuery.h"

#include <cmath>

namespace {

// Ascending, and it must contain each size DnForDiameter can return: SelectControlValve looks its
// result up here and steps one entry back.
constexpr std::array<int, 12> kDnSeries{10, 15, 20, 25, 32, 40, 50, 65, 80, 100, 125, 150};

// Without a cache the callers get a shared empty list, so their loops find nothing and need no
// null test.
const std::vector<InfoValveSelectionElement> &Families()
{
    static const std::vector<InfoValveSelectionElement> none;
    CCachedTables *cache = ActiveCachedTables();
    return cache ? cache->m_arrValveSelection : none;
}

const std::vector<InfoValveTypeElement> &Valves()
{
    static const std::vector<InfoValveTypeElement> none;
    CCachedTables *cache = ActiveCachedTables();
    return cache ? cache->m_arrValveTypes : none;
}

// First exact match on four keys, or null. The pointer leads into the cached list and is not owned
// by the caller.
const InfoValveSelectionElement *FindFamily(int typology, int pressureClass, int ways, double maker)
{
    for (const InfoValveSelectionElement &f : Families())
        if (f.TIPOLOGIA == typology && f.MODELLO == pressureClass && f.TIPOVIE == ways && f.COSTRUTTORE == maker)
            return &f;
    return nullptr;
}

} // namespace

// Returns the nominal size of the first bound that is not below d: 33.7 gives 25, 34 gives 32.
// Above the last bound it is 150, and a zero or negative diameter gives -1, which the caller takes
// as size unknown.
int CBatteriaSect::DnForDiameter(double d)
{
    if (d <= 0.0)
        return -1;
    constexpr std::array<double, 11> bounds{17.2, 21.3, 26.9, 33.7, 42.4, 48.3, 60.3, 76.1, 88.9, 114.3, 141.3};
    for (size_t i = 0; i < bounds.size(); ++i)
        if (d <= bounds[i])
            return kDnSeries[i];
    return 150;
}

void CBatteriaSect::OnValveSelected(int, int, int) {}

// The code is the negated result of the KVS search: 98 for a KVS outside the family's range, 99
// for no family. Any other code gets the general text.
void CBatteriaSect::GetValveKindText(int code)
{
    m_strWarningText = AppLanguage().GetText(code == 98 ? 1143060 : code == 99 ? 1143070 : 1143050);
}

bool CBatteriaSect::HasWaterValve()
{
    return m_nType != SECT_ELECTRIC_HEATER && m_nType != SECT_RECOVERY_COIL && m_nType != SECT_CONDENSER_COIL
           && m_nType != SECT_DX_COIL;
}

double CBatteriaSect::GetHydraulicAssemblyMode()
{
    return GetOptionValue(QStringLiteral("TIPOCALCOLOASSIEMEIDRAULICO"));
}

// Leaves ways at -1 without controls or with another option value. GetValveClassDefaults then
// treats it like a three-way valve, because it tests for 2 alone.
void CBatteriaSect::GetValveWays(int &ways)
{
    ways = -1;
    if (!m_pControlsOptions)
        return;
    const int value = m_pControlsOptions->GetAccessoryValue(326);
    if (value == 1046)
        ways = 2;
    else if (value == 1047)
        ways = 3;
}

// The step argument works both ways. Zero asks for the first class and comes back as the number of
// classes to try, 3 for two-way valves and 4 otherwise; a higher value selects that class and is
// clamped to the last. A two-way valve thus tries {2, 40}, {2, 25} and {1, 6}, while the others go
// on to {1, 16}.
void CBatteriaSect::GetValveClassDefaults(int &typology, int &pressureClass, int ways, int &step)
{
    static constexpr std::array<std::pair<int, int>, 4> kClasses{{{2, 40}, {2, 25}, {1, 6}, {1, 16}}};
    int index = std::clamp(step, 0, 3);
    if (step == 0)
        step = ways == 2 ? 3 : 4;
    typology = kClasses[size_t(index)].first;
    pressureClass = kClasses[size_t(index)].second;
}

void CBatteriaSect::CalcSteamValveKvs(int kind, double &kvs, int typology, int, int, int, const std::vector<double> &)
{
    if (kind == 2)
        kvs = -1.0;
    else if (kind == 1 && typology == 4)
        kvs = PortataLiq * 1.05 / 60.0;
}

// Computes the KVS and looks for a valve class whose family range covers it. Typology 0 walks the
// default classes, any other value tries just the given one. Results of -1 or lower are failures,
// and familyId is set to the last family found.
double CBatteriaSect::FindValveKvs(int typology, int pressureClass, int ways, int &familyId)
{
    const double maker = m_pOffer ? m_pOffer->m_dValveMaker : 0.0;
    const bool automatic = typology == 0;
    int count = 1;
    if (automatic) {
        count = 0;
        GetValveClassDefaults(typology, pressureClass, ways, count);
    }
    double kvsMin = 0.0, kvsMax = 0.0;
    for (int i = 0; i < count; ++i) {
        if (const InfoValveSelectionElement *f = FindFamily(typology, pressureClass, ways, maker)) {
            kvsMin = f->KVSMIN;
            kvsMax = f->KVSMAX;
            familyId = f->IDFAMIGLIAVALVOLA;
        } else if (i == 0) {
            m_valve.Reset();
            return -1.0;
        }
        double kv = -1.0;
        // KVS is the flow in m3/h divided by the root of the pressure drop in bar: 5000 l/h at 25
        // kPa give 5 / 0.5 = 10. Without a pressure drop kv stays -1, which the range test
        // refuses.
        if (DpLiq / 100.0 > 0.0)
            kv = (PortataLiq / 1000.0) / std::sqrt(DpLiq / 100.0);
        CalcSteamValveKvs(1, kv, typology, pressureClass, ways, familyId, {});
        if (kv > -1.0 && kvsMin <= kv && kv <= kvsMax)
            return kv;
        if (count < 2) {
            m_valve.Reset();
            return -98.0;
        }
        if (automatic) {
            int next = i + 1;
            GetValveClassDefaults(typology, pressureClass, ways, next);
        }
    }
    return -1.0;
}

// Takes the first default class that has a family for this maker, reads the distinct KVS values of
// that family and picks one next to the requirement. Returns -99 without a family and -98 when the
// requirement lies outside the family's limits.
double CBatteriaSect::LoadKvsList(int typology, int pressureClass, int ways, int &familyId)
{
    const double maker = m_pOffer ? m_pOffer->m_dValveMaker : 0.0;
    int t = typology, p = pressureClass, count = 0;
    GetValveClassDefaults(t, p, ways, count);
    count = std::max(count, 1);
    const InfoValveSelectionElement *family = nullptr;
    for (int i = 0; i < count && !family; ++i) {
        if (i > 0) {
            int step = i;
            GetValveClassDefaults(t, p, ways, step);
        }
        family = FindFamily(t, p, ways, maker);
    }
    if (!family) {
        m_valve.Reset();
        return -99.0;
    }
    std::vector<double> a{family->KVSMAX};
    const double lower = family->KVSMIN;
    std::vector<double> b;
    CDatabaseHolders *db = ActiveDatabases();
    CDynamicCommand cmd;
    if (db && zolva::pricing::RunRows(db->m_dbMacchine,
                                      QStringLiteral("SELECT DISTINCT KVS FROM [VALVE_TYPE] WHERE ValveSelectionTabID = ? "
                                                     "ORDER BY KVS"),
                                      {family->IDFAMIGLIAVALVOLA}, cmd)) {
        for (; !cmd.IsEOF(); cmd.MoveNext()) {
            if (!b.empty() && b.back() >= 9999.0) {
                a.back() = b.back();
                break;
            }
            b.push_back(cmd.GetDouble(1));
        }
    }
    // The drop is fixed at 0.25 bar, whose root is 0.5, hence the factor 2: 5000 l/h need a KVS of
    // 10.
    const double kvReq = RoundValue(2.0 * PortataLiq / 1000.0, 2);
    if (kvReq < lower || kvReq > a.back()) {
        m_valve.Reset();
        return -98.0;
    }
    double low = -1.0, high = -1.0;
    // Brackets the requirement between two neighbours of the ascending list; at either end of the
    // list both sides are the same entry. If no entry is larger, both stay -1 and the caller sees
    // a failure.
    for (size_t i = 0; i < b.size(); ++i) {
        if (b[i] > kvReq) {
            if (i == 0 || i + 1 == b.size()) {
                low = high = b[i];
            } else {
                low = b[i - 1];
                high = b[i];
            }
            break;
        }
    }
    // The smaller neighbour is kept up to a quarter of the gap. Between 16 and 25 the threshold is
    // 18.25, so 18 takes 16 and 20 takes 25.
    const double threshold = RoundValue(low + (high - low) * 0.25, 2);
    const double chosen = threshold < kvReq ? high : low;
    // The chosen catalogue KVS, searched in the family its list came from.
    familyId = family->IDFAMIGLIAVALVOLA;
    return chosen;
}

// Starts by clearing the previous valve and text, so an early return leaves no old selection
// behind. After that it finds the required KVS, picks a valve from that family and fills in limits
// the valve does not state itself.
void CBatteriaSect::SelectControlValve()
{
    m_valve.Reset();
    m_strWarningText.clear();
    if (!IsCalculated() || GetOptionValue(QStringLiteral("REGOLAZIONE")) <= 0.0 || !m_pOffer || !m_pOffer->REGOLAZIONE
        || !(m_pOffer->m_dValveMaker > 0.0) || !HasWaterValve())
        return;
    const bool quiet = m_pOffer->m_bTestRunning != 0;
    int typology = -1, pressureClass = -1, ways = -1, familyId = -1;
    GetValveDefaultA(typology);
    GetValveDefaultB(pressureClass);
    GetValveWays(ways);
    const int connectionCount = Collin.contains(QLatin1Char('x')) ? 2 : 1;
    const int dn = DnForDiameter(GetConnectionSize(true));
    int minimumDn = -1;
    if (dn != -1) {
        const auto it = std::find(kDnSeries.begin(), kDnSeries.end(), dn);
        // Goes one size below the connection, so 50 gives 40. Sizes 10 and 150 are kept as they
        // are, which also keeps the iterator from stepping in front of the first entry.
        minimumDn = dn == 10 || dn == 150 ? dn : *(it - 1);
    }
    if (GetOptionValue(QStringLiteral("ESCLUDIDNMINCALCOLOASSIEME")) == 1.0)
        minimumDn = 0;

    // Setting Ranghi to 0 is what takes the coil's selection away. A quiet run skips the message
    // box but still gets m_strWarningText.
    const auto fail = [&](int code) {
        m_valve.Reset();
        Ranghi = 0;
        GetValveKindText(code);
        if (!quiet)
            zolva::platform::MessageBox(m_strWarningText);
    };
    const int mode = int(GetHydraulicAssemblyMode());
    double kv = -1.0;
    if (mode == 1) {
        kv = FindValveKvs(typology, pressureClass, ways, familyId);
    } else if (mode == 2) {
        kv = LoadKvsList(typology, pressureClass, ways, familyId);
    } else {
        // Shown to a user only: the regression run has no one to answer it.
        if (!quiet)
            zolva::platform::MessageBox(
                AppLanguage().GetText(1143040).replace(QStringLiteral("(V1)"), QString::asprintf("%d", mode)));
        m_valve.Reset();
        Ranghi = 0;
        return;
    }
    // The negative results become message codes, so -98 calls fail(98).
    if (kv <= -1.0) {
        fail(int(-kv));
        return;
    }

    const double maxLimit = GetOptionValue(QStringLiteral("MAXLIMITEKVSVALVOLA"));
    const std::vector<InfoValveTypeElement> &valves = Valves();
    bool found = false, success = false;
    // Relies on the list keeping each family together with KVS ascending. The first valve that
    // covers kv is taken, and the loop ends at the next larger KVS or at the next family.
    for (size_t i = 0; i < valves.size(); ++i) {
        const InfoValveTypeElement &v = valves[i];
        if (v.ValveSelectionTabID != familyId) {
            if (m_valve.KVS > 0.0) {
                success = true;
                break;
            }
            continue;
        }
        if (v.KVS < kv) {
            // A valve half a step short is taken from the option's KVS on.
            const bool nearly = typology != 4 && maxLimit <= v.KVS && i + 1 < valves.size()
                                && kv <= v.KVS + (valves[i + 1].KVS - v.KVS) * 0.5;
            if (!nearly)
                continue;
        }
        // Among valves of equal KVS, later entries replace the choice until one exceeds minimumDn.
        // With sizes 15, 20 and 25 and a minimumDn of 20, the 20 is kept; with minimumDn 0, the
        // first stays.
        if (m_valve.KVS > 0.0 && (v.KVS > m_valve.KVS || (v.KVS == m_valve.KVS && v.DN > minimumDn))) {
            if (m_valve.IDVALVOLA == -1)
                m_valve = v;
            found = true;
            break;
        }
        m_valve = v;
        // No later entry can end the loop for the last valve of the list, so it is marked as found
        // here.
        if (i + 1 == valves.size())
            found = true;
    }
    if ((!success && !found) || m_valve.IDVALVOLA == -1) {
        fail(1);
        return;
    }
    double tempMin = -10000.0, tempMax = 10000.0, kvsMin = 0.0, kvsMax = 10000.0;
    for (const InfoValveSelectionElement &f : Families())
        if (f.IDFAMIGLIAVALVOLA == familyId) {
            tempMin = f.TEMPMIN;
            tempMax = f.TEMPMAX;
            kvsMin = f.KVSMIN;
            kvsMax = f.KVSMAX;
            break;
        }
    // A limit still at its extreme value counts as not given and takes the family's value; the
    // valve's own limits have priority.
    if (m_valve.TEMPMINVALVOLA <= -10000.0)
        m_valve.TEMPMINVALVOLA = tempMin;
    if (m_valve.TEMPMAXVALVOLA >= 10000.0)
        m_valve.TEMPMAXVALVOLA = tempMax;
    if (m_valve.KvsRangeMin <= 0.0)
        m_valve.KvsRangeMin = kvsMin;
    if (m_valve.KvsRangeMax >= 10000.0)
        m_valve.KvsRangeMax = kvsMax;
    m_valve.ValveDp = GetValveExtra(typology, pressureClass, ways);
    OnValveSelected(m_valve.ValveSelectionTabID, dn, connectionCount);
    // Success fills the text too, so a non-empty m_strWarningText does not by itself mean a
    // failure.
    m_strWarningText = QStringLiteral("%1\n\n%2%3")
                           .arg(AppLanguage().GetText(220345), AppLanguage().GetText(m_valve.IDDESCRVALVE),
                                m_valve.ValveDp > 0.0 ? QString::asprintf(" (%.1f kPa)", m_valve.ValveDp) : QString());
}
