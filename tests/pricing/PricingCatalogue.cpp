#include "PricingCatalogue.h"

#include "db/Language.h"
#include "db/Prezzi.h"
#include "db/PriceLists.h"
#include "pricing/TableQuery.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

namespace zolva::test {

PricingCatalogue::~PricingCatalogue()
{
    if (m_languages) {
        AppLanguage().Close();
        AppPrintLanguage().Close();
        SetLanguageSettingsProvider(nullptr);
    }
    if (!m_registered)
        return;
    SetActiveDatabases(nullptr);
    SetActiveCachedTables(nullptr);
    CPrezzi::SetSecondPriceListFlag(nullptr);
    zolva::pricing::TableSchema::Clear();
}

bool PricingCatalogue::open(const QString &machinesSql, const QString &pricesSql,
                            const std::optional<QString> &secondPricesSql)
{
    const QString m = dir.file(QStringLiteral("MACCHINE.MDB"));
    const QString p = dir.file(QStringLiteral("PREZZI.MDB"));
    const QString p2 = secondPricesSql ? dir.file(QStringLiteral("PREZZI2.MDB")) : p;
    const QStringList pricesScripts{DataScript(QStringLiteral("prezzi/schema.sql")),
                                    DataScript(QStringLiteral("prezzi/demo.sql"))};
    const bool built =
        BuildTestDatabase(m, {DataScript(QStringLiteral("macchine/schema.sql")), DataScript(QStringLiteral("macchine/demo.sql"))},
                          machinesSql)
        && BuildTestDatabase(p, pricesScripts, pricesSql)
        && (!secondPricesSql || BuildTestDatabase(p2, pricesScripts, *secondPricesSql));
    if (!built)
        return false;
    if (!OpenDataSource(m, machines, QString(), QString()) || !OpenDataSource(p, prices, QString(), QString())
        || !OpenDataSource(p2, prices2, QString(), QString()) || !db.m_dbMacchine.Open(machines)
        || !db.m_dbPrezzi.Open(prices) || !db.m_dbPrezzi2.Open(prices2)) {
        ADD_FAILURE() << "the test databases did not open";
        return false;
    }

    CacheLoadSettings s;
    s.brand = 1;
    s.currentYear = 2030;
    s.setOptionValue = [](const QString &, double) {};
    s.writeProfileString = [](const QString &, const QString &, const QString &) {};
    s.secondPriceList = &secondPriceList;
    SetActiveDatabases(&db);
    SetActiveCachedTables(&cache);
    CPrezzi::SetSecondPriceListFlag(&secondPriceList);
    m_registered = true;
    if (!LoadCachedTables(cache, db.m_dbMacchine, db.m_dbPrezzi, db.m_dbPrezzi2, s)) {
        ADD_FAILURE() << "the caches did not load";
        return false;
    }
    secondPriceList = false;
    return true;
}

} // namespace zolva::test

namespace zolva::test {

bool PricingCatalogue::openLanguages()
{
    const QString file = dir.file(QStringLiteral("LANGUAGE.MDB"));
    if (!BuildTestDatabase(file, {DataScript(QStringLiteral("language/schema.sql")),
                                  DataScript(QStringLiteral("language/texts.sql"))}))
        return false;
    const QString folder = dir.path();
    SetLanguageSettingsProvider([folder] {
        LanguageDatabaseSettings s;
        s.sharedMdbPath = folder;
        return s;
    });
    m_languages = true;
    const bool ok = AppLanguage().Open(QStringLiteral("English")) && AppPrintLanguage().Open(QStringLiteral("English"));
    if (!ok)
        ADD_FAILURE() << "the language texts did not open";
    return ok;
}

} // namespace zolva::test
