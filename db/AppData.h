#pragma once

// The application object's data that the layers from here up read: its data
// sources, the catalogue's blocks and price lists and the two languages. The
// application object installs them once at start-up; the accessors are
// DataSources() (db/DBCmdBase.h), CatalogueBlocks() (db/CachedTables.h),
// PriceListBlocks() (db/PriceLists.h), AppLanguage() and AppPrintLanguage()
// (db/Language.h).

class CCatalogueBlocks;
class CLanguage;
class CLocalDataSources;
class CPriceListBlocks;

struct AppData {
    CLocalDataSources *dataSources = nullptr;
    CCatalogueBlocks *catalogueBlocks = nullptr;
    CPriceListBlocks *priceListBlocks = nullptr;
    CLanguage *language = nullptr;
    CLanguage *printLanguage = nullptr;
};

void InstallAppData(const AppData &data);
