#include "Norbato/SeriesCandidates.h"

#include "Norbato/Bypass.h"
#include "Norbato/Catalogue.h"
#include "Norbato/LengthLimits.h"
#include "Norbato/ModuleState.h"
#include "Norbato/PackLengths.h"

#include <cmath>

namespace norbato {

namespace {

struct Range {
    int first = 0, last = 0;
};

int lookup(int series, int rf, int first, int last, int kind, double limit, int bypass, int &exact)
{
    if (series == 3)
        return ModelForSize(first, last, kind == 1 ? 1 : 0, limit, bypass, exact);
    return ModelForDimension(series, rf, first, last, kind, limit, bypass, exact);
}

// The default range [first, last] limited by height: a loose (negative)
// limit keeps every model up to it, a strict one only a model of that height.
Range heightLimited(int series, int rf, Range def, int kind, double limit, int bypass, bool forceExact = false)
{
    if (limit == 0 || def.last <= 0)
        return def;
    int exact = 0;
    const int found = lookup(series, rf, def.first, def.last, kind, std::fabs(limit), bypass, exact);
    if (forceExact && found != 0)
        exact = 1;
    if (limit < 0)
        return found == 0 ? Range{} : Range{def.first, found};
    return exact ? Range{found, found} : Range{};
}

void store(VoceSerieCandidata &e, Range r)
{
    e.abilitata = 1;
    e.ultimoModello = std::int16_t(r.last);
    e.primoModello = std::int16_t(r.last != 0 ? r.first : 0);
}

} // namespace

bool AmmessaSerie1(int az, int pv, int cs)
{
    return az != 1 && pv != 1 && cs != 1;
}

bool AmmessaSerie2(int teRange, int bypassType, int rf, int xs, int hospital, int pitch)
{
    if (pitch == 11)
        return false;
    bool ok = true;
    if (teRange > 1)
        ok = false;
    if (rf == 1)
        ok = false;
    if (hospital == 1)
        ok = true;
    else if (xs == 1)
        ok = false;
    if (IsDoubleBypassType(bypassType))
        ok = false;
    return ok;
}

bool AmmessaSerie3(int az, int pv, int cs, int rf, int xs, int hospital)
{
    if (az == 1 || pv == 1 || cs == 1 || rf == 1)
        return false;
    if (hospital == 1)
        return true;
    return xs != 1;
}

bool AmmessaSerie12(int az, int pv, int cs, int rf, int xs, int hospital, int bypassType)
{
    if (bypassType == 3 || bypassType == 4 || (bypassType >= 20 && bypassType <= 25))
        return false;
    const int painted = ctx().PaintedDamper;
    if (painted == 3 || painted >= 5)
        return false;
    return AmmessaSerie3(az, pv, cs, rf, xs, hospital);
}

bool PreparaSerieCandidate(const SeriesRequest &r, TabellaSerieCandidate &t)
{
    for (int k = 0; k < 12; ++k) {
        t[k] = VoceSerieCandidata{};
        t[k].serie = std::int16_t(k + 1);
    }
    auto any = [&] {
        for (const auto &e : t)
            if (e.abilitata && e.ultimoModello > 0)
                return true;
        return false;
    };
    const bool special = IsDoubleBypassType(r.bypassType);
    if (r.material == 4) {
        store(t[4], heightLimited(5, 0, {1, 6}, r.heightKind, r.heightLimit, r.bypassType));
        return any();
    }
    if (r.material < 1 || r.material > 3)
        return false;
    if (r.chosenSeries == 0) {
        if (AmmessaSerie1(r.az, r.pv, r.cs)) {
            Range g = heightLimited(1, r.rf, {(r.rf == 1 || special) ? 4 : 3, 16}, r.heightKind, r.heightLimit,
                                    r.bypassType);
            if (r.cp == 1 && g.last > 7)
                g.last = 7;
            store(t[0], g);
        }
        if (AmmessaSerie2(r.teRange, r.bypassType, r.rf, r.xs, r.hospital, r.chosenPitch))
            store(t[1], heightLimited(2, r.rf, {3, 6}, r.heightKind, r.heightLimit, r.bypassType));
        if (AmmessaSerie3(r.az, r.pv, r.cs, r.rf, r.xs, r.hospital)) {
            Range def = r.rf == 1 ? Range{} : Range{8, 20};
            if (r.chosenPitch == 11)
                def = {14, 14};
            store(t[2], heightLimited(3, 0, def, r.heightKind, r.heightLimit, r.bypassType));
        }
        if (r.chosenPitch != 11 && OptionsPermitSeries(r.pv, r.cs, r.rf, r.xs, r.bypassType == 1 ? 1 : 0, 10))
            store(t[9], heightLimited(10, r.rf, {3, 6}, r.heightKind, r.heightLimit, r.bypassType));
        if (AmmessaSerie12(r.az, r.pv, r.cs, r.rf, r.xs, r.hospital, r.bypassType)) {
            const Range a = heightLimited(12, 0, {9, 13}, r.heightKind, r.heightLimit, r.bypassType);
            const Range b = heightLimited(12, 0, {9, 20}, r.heightKind + 2, r.heightLimit, r.bypassType);
            store(t[11], a);
            t[11].ultimoModello2 = std::int16_t(b.last);
            t[11].primoModello2 = std::int16_t(b.last != 0 ? b.first : 0);
        }
        return any();
    }
    const int s = r.chosenSeries;
    if (s < 1 || s > 12)
        return false; // no entry: nothing is written outside the table
    VoceSerieCandidata &e = t[s - 1];
    e.abilitata = 1;
    if (s == 2) {
        t[2].abilitata = 1;
        t[9].abilitata = 1;
    } else if (s == 10) {
        t[1].abilitata = 1;
        t[2].abilitata = 1;
    }
    Range def;
    switch (s) {
    case 1: def = {3, r.cp == 1 ? 7 : 16}; break;
    case 2: def = r.chosenPitch == 11 ? Range{14, 14} : Range{3, 20}; break;
    case 3: def = {7, 20}; break;
    case 6:
    case 7: def = {1, 4}; break;
    case 9: def = {1, r.cp == 1 ? 5 : 11}; break;
    case 10:
        if (r.chosenPitch == 11)
            return false;
        def = {3, 6};
        break;
    case 12:
        if (r.bypassType == 3 || r.bypassType == 4)
            return false;
        def = {9, 13};
        break;
    default:
        // A series without a range of its own offers nothing.
        return false;
    }
    const double limit = std::fabs(r.heightLimit) >= 12000 ? 0 : r.heightLimit;
    Range g;
    if (s == 3) {
        g = heightLimited(3, 0, def, r.heightKind, limit, r.bypassType);
    } else if (s == 2) {
        g = heightLimited(2, r.rf, {def.first, std::min(def.last, 6)}, r.heightKind, limit, r.bypassType);
        if (limit != 0 && def.last > 6) {
            int exact = 0;
            const int found = lookup(2, r.rf, def.first, 6, r.heightKind, std::fabs(limit), r.bypassType, exact);
            if (!exact && found == 6) {
                const Range g3 = heightLimited(3, 0, {7, 20}, r.heightKind, limit, r.bypassType);
                if (g3.last > 0)
                    g = g3;
            }
        } else if (limit == 0) {
            g = def;
        }
    } else if (s == 12) {
        g = heightLimited(12, 0, def, r.heightKind, limit, r.bypassType);
        const Range b = heightLimited(12, 0, {9, 20}, r.heightKind + 2, limit, r.bypassType, g.last != 0);
        e.ultimoModello2 = std::int16_t(b.last);
        e.primoModello2 = std::int16_t(b.last != 0 ? b.first : 0);
    } else {
        g = heightLimited(s, r.rf, def, r.heightKind, limit, r.bypassType);
    }
    if (r.cp == 1 && g.last > 7)
        g.last = 7;
    e.ultimoModello = std::int16_t(g.last);
    e.primoModello = std::int16_t(g.last != 0 ? g.first : 0);
    return any();
}

} // namespace norbato
