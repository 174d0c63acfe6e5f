#pragma once

// A catalogue folder (the demo installation's archivi/ or the full-scale
// one) with its machines and prices databases opened and loaded into the
// caches as start-up loads them, registered as the application's sessions,
// caches and price-list flag for the life of the object.

#include "db/CachedTables.h"
#include "db/DatabaseHolders.h"

#include <QString>

struct BenchCatalogue {
    explicit BenchCatalogue(const QString &folder); // with its trailing "/"
    ~BenchCatalogue();
    BenchCatalogue(const BenchCatalogue &) = delete;
    BenchCatalogue &operator=(const BenchCatalogue &) = delete;

    CDataSource machines, prices, prices2;
    CDatabaseHolders db;
    CCachedTables cache;
    bool secondList = false;
    bool ok = false;
};
