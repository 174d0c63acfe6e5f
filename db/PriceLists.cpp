/*
 * Switches the active discounts between two lists and fills the 30 sheet-metal entries from a
 * cached price table. Loading runs through the codes of SheetMetalPriceCode, seeks each one in the
 * cache and splits it again into material and thickness. Discounts and sheet-metal prices are
 * switched by separate calls, so changing lists completely takes both.
 */
#include "db/PriceLists.h"

#include "db/CachedTables.h"

namespace {

struct Material {
    const char *prefix;
    qint32 code;
};
const Material kMaterials[6] = {{"LAMZN", 1},       {"LAMAL", 2},   {"LAMINOX", 3},
                                {"LAMPREPLAST", 4}, {"LAMPREV", 5}, {"LAMINOX316", 8}};
const char *const kThicknesses[5] = {"-06", "-10", "-12", "-20", "-30"};

qint32 materialOf(const QString &code)
{
    // Dropping the three-character thickness suffix leaves the whole material name to compare, so
    // "LAMINOX316-20" gives 8 and is not taken for LAMINOX.
    const QString prefix = code.left(code.size() - 3);
    for (const Material &m : kMaterials)
        if (prefix.compare(QLatin1String(m.prefix), Qt::CaseInsensitive) == 0)
            return m.code;
    return 0;
}

} // namespace

QString SheetMetalPriceCode(int entry)
{
    if (entry < 0 || entry >= 30)
        return QString();
    // The material changes fastest: entry 11 has material 11 % 6 = 5 and thickness 11 / 6 = 1,
    // hence "LAMINOX316-10".
    return QLatin1String(kMaterials[entry % 6].prefix) + QLatin1String(kThicknesses[entry / 6]);
}

bool SelectPriceListTables(bool second)
{
    // This copies the array, so a later change to either source list shows up only after another
    // call.
    PriceListBlocks().m_dSconti = second ? PriceListBlocks().m_dScontiSecondo : PriceListBlocks().m_dScontiPrimo;
    return true;
}

bool LoadSheetMetalPrices(CCachedRecordset<CPrezziAccessor> &cache)
{
    int found = 0;
    for (int i = 0; i < 30; ++i) {
        const QString code = SheetMetalPriceCode(i);
        infoPrezzoLamiera &entry = PriceListBlocks().m_PrezziLamiera[size_t(i)];
        if (!cache.Seek(code)) {
            entry = infoPrezzoLamiera();
            continue;
        }
        ++found;
        // The last two digits are tenths of a millimetre: "-06" gives 0.6 and "-12" gives 1.2.
        entry.thickness = code.right(2).toInt() / 10.0;
        entry.material = materialOf(code);
        entry.price = cache.m_rec.m_curPrezzo;
        entry.code = cache.m_rec.m_strCodArticolo;
    }
    return found > 0;
}

bool LoadSheetMetalPrices(bool second)
{
    CCachedTables *cache = ActiveCachedTables();
    if (!cache)
        return false;
    return LoadSheetMetalPrices(second ? cache->m_Prezzi2 : cache->m_Prezzi);
}
