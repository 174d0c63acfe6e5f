#pragma once

// The two price lists of the prices database: which one the process-wide
// discount and sheet-metal tables follow.

#include "db/RecordBindings.h"
#include "platform/OleCurrency.h"

#include <QString>

#include <array>

// One sheet-metal price: material code (1 LAMZN, 2 LAMAL, 3 LAMINOX,
// 4 LAMPREPLAST, 5 LAMPREV, 8 LAMINOX316), thickness in mm, price per kg
// and the price row's code text.
struct infoPrezzoLamiera {
    qint32 material = 0;
    double thickness = 0.0;
    COleCurrency price;
    QString code;
};

// The sheet-metal prices and the discounts the loading stage reads.
struct CPriceListBlocks {
    std::array<infoPrezzoLamiera, 30> m_PrezziLamiera;
    std::array<double, 26> m_dSconti{};        // active discounts
    std::array<double, 26> m_dScontiPrimo{};   // first price list
    std::array<double, 26> m_dScontiSecondo{}; // second price list
};

// The application object's price lists.
CPriceListBlocks &PriceListBlocks();

// The price code of sheet-metal entry i (0-29): for each thickness "-06",
// "-10", "-12", "-20", "-30" the materials LAMZN, LAMAL, LAMINOX,
// LAMPREPLAST, LAMPREV, LAMINOX316.
QString SheetMetalPriceCode(int entry);

// Makes the first (false) or second (true) list's discounts active. Always true.
bool SelectPriceListTables(bool second);

// Fills PriceListBlocks().m_PrezziLamiera from the first or second cached price table of the
// application's caches (SetActiveCachedTables). An entry whose code the list
// lacks is reset, so no price of the other list stays behind; false only when
// the list has none of the 30 codes (or there is no cache).
bool LoadSheetMetalPrices(bool second);
bool LoadSheetMetalPrices(CCachedRecordset<CPrezziAccessor> &priceCache);
