#include "db/AppData.h"

#include "db/CachedTables.h"
#include "db/DBCmdBase.h"
#include "db/Language.h"
#include "db/PriceLists.h"

namespace {
AppData g_appData;
} // namespace

void InstallAppData(const AppData &data) { g_appData = data; }

CLocalDataSources &DataSources() { return *g_appData.dataSources; }
CCatalogueBlocks &CatalogueBlocks()
{
    WaitForCachedTables();
    return *g_appData.catalogueBlocks;
}
CPriceListBlocks &PriceListBlocks()
{
    WaitForCachedTables();
    return *g_appData.priceListBlocks;
}
CLanguage &AppLanguage() { return *g_appData.language; }
CLanguage &AppPrintLanguage() { return *g_appData.printLanguage; }
