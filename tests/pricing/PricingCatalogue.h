#pragma once

// The demo machines and prices databases of data/databases/, changed by a
// test's own SQL, opened and loaded into the caches the way start-up does,
// and registered as the application's sessions and caches for the life of
// the fixture. A second prices database of its own is built only when the
// test gives its SQL; otherwise both price lists read the one file.

#include "db/CachedTables.h"
#include "db/DatabaseHolders.h"
#include "support/TempDir.h"

#include <QString>

#include <optional>

namespace zolva::test {

class PricingCatalogue {
public:
    PricingCatalogue() = default;
    ~PricingCatalogue();
    PricingCatalogue(const PricingCatalogue &) = delete;
    PricingCatalogue &operator=(const PricingCatalogue &) = delete;

    // Builds, opens and loads; fails the current test and returns false on
    // any error.
    bool open(const QString &machinesSql = QString(), const QString &pricesSql = QString(),
              const std::optional<QString> &secondPricesSql = std::nullopt);

    // The demo language texts in English, opened as the user-interface and
    // the print language for the life of the fixture.
    bool openLanguages();

    TempDir dir;
    CDataSource machines, prices, prices2;
    CDatabaseHolders db;
    CCachedTables cache;
    // CZolvaApp::m_bSecondPriceList as the price sheet sets it.
    bool secondPriceList = false;

private:
    bool m_registered = false;
    bool m_languages = false;
};

} // namespace zolva::test
