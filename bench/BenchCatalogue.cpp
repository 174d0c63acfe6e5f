/*
 * Opens a catalogue's databases, registers them with the caches and price-list flag, then fills
 * the caches. The registrations are shared by the whole process and cleared on destruction, so two
 * of these objects must not overlap.
 */
#include "BenchCatalogue.h"

#include "db/Prezzi.h"

BenchCatalogue::BenchCatalogue(const QString &folder)
{
    // The chain stops at the first failure, before anything is registered. The prices file is
    // opened twice, once for each price session.
    ok = OpenDataSource(folder + QStringLiteral("MACCHINE.MDB"), machines, QString(), QString()) &&
         OpenDataSource(folder + QStringLiteral("PREZZI.MDB"), prices, QString(), QString()) &&
         OpenDataSource(folder + QStringLiteral("PREZZI.MDB"), prices2, QString(), QString()) &&
         db.m_dbMacchine.Open(machines) && db.m_dbPrezzi.Open(prices) && db.m_dbPrezzi2.Open(prices2);
    if (!ok)
        return;
    SetActiveDatabases(&db);
    SetActiveCachedTables(&cache);
    CPrezzi::SetSecondPriceListFlag(&secondList);
    CacheLoadSettings s;
    s.setOptionValue = [](const QString &, double) {};
    s.writeProfileString = [](const QString &, const QString &, const QString &) {};
    s.secondPriceList = &secondList;
    ok = LoadCachedTables(cache, db.m_dbMacchine, db.m_dbPrezzi, db.m_dbPrezzi2, s);
    // The load was given this flag's address; whatever it left there, work starts with false.
    secondList = false;
}

BenchCatalogue::~BenchCatalogue()
{
    SetActiveDatabases(nullptr);
    SetActiveCachedTables(nullptr);
    CPrezzi::SetSecondPriceListFlag(nullptr);
}
