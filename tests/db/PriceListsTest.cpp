/*
 * Checks how sheet-metal prices and discounts reach the global price blocks from a chosen list.
 * Each test fills cached price tables in memory, without a database, runs the loader and reads the
 * entries back by position. The blocks outlive a test and a load, so what an earlier load left
 * behind is part of what is checked.
 */
#include "db/PriceLists.h"

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

// Builds a price table with the given codes in CODINTERNO and ids counted from 1. The article code
// gets the prefix ART-, so a test can see which of the two codes was copied.
void openPrices(CCachedRecordset<CPrezziAccessor> &cache, const QList<QPair<QString, qint64>> &rows)
{
    std::vector<QVariantList> data;
    int id = 1;
    for (const auto &[code, price] : rows)
        data.push_back({id++, QString(), code, price, QString(), QVariant(), QVariant(), QVariant(),
                        QStringLiteral("ART-") + code, 0});
    cache.OpenRows({QStringLiteral("IDPREZZO"), QStringLiteral("CODICE"), QStringLiteral("CODINTERNO"), QStringLiteral("PREZZO"),
                    QStringLiteral("UM"), QStringLiteral("PESO"), QStringLiteral("VALORE1"), QStringLiteral("VALORE2"),
                    QStringLiteral("CODARTICOLO"), QStringLiteral("IDDESCR")},
                   std::move(data));
    // The index is set on the code column after the rows are in, leaving the table ready for
    // lookups by code.
    cache.SetIndex(QStringLiteral("CODINTERNO"));
}

} // namespace

TEST(PriceLists, SheetMetalEntriesFollowTheirCodes)
{
    EXPECT_EQ(SheetMetalPriceCode(0), QStringLiteral("LAMZN-06"));
    EXPECT_EQ(SheetMetalPriceCode(17), QStringLiteral("LAMINOX316-12"));
    EXPECT_EQ(SheetMetalPriceCode(29), QStringLiteral("LAMINOX316-30"));

    CCachedRecordset<CPrezziAccessor> list;
    // The second code is in lower case and must still fill entry 20. The other entries have no row
    // here, and the load succeeds all the same.
    openPrices(list, {{QStringLiteral("LAMINOX316-12"), 750000}, {QStringLiteral("laminox-20"), 570000}});
    ASSERT_TRUE(LoadSheetMetalPrices(list));
    const infoPrezzoLamiera &e17 = PriceListBlocks().m_PrezziLamiera[17];
    EXPECT_EQ(e17.material, 8);
    // The end of the code gives the thickness in tenths: 12 becomes 1.2 and 20 becomes 2.0.
    EXPECT_DOUBLE_EQ(e17.thickness, 1.2);
    EXPECT_EQ(e17.price, COleCurrency(75, 0));
    EXPECT_EQ(e17.code, QStringLiteral("ART-LAMINOX316-12"));
    // The prefix is compared as a whole: LAMINOX-20 is material 3, not 8.
    EXPECT_EQ(PriceListBlocks().m_PrezziLamiera[20].material, 3);
    EXPECT_DOUBLE_EQ(PriceListBlocks().m_PrezziLamiera[20].thickness, 2.0);
}

TEST(PriceLists, ACodeMissingFromTheChosenListLeavesNoStalePrice)
{
    CCachedRecordset<CPrezziAccessor> first, second;
    openPrices(first, {{QStringLiteral("LAMZN-06"), 14500}, {QStringLiteral("LAMAL-06"), 52000}});
    // The second list lacks LAMZN-06, the code of entry 0, but has LAMAL-06, the code of entry 1.
    // Loading it must empty the first entry and replace the price of the other.
    openPrices(second, {{QStringLiteral("LAMAL-06"), 60000}});
    ASSERT_TRUE(LoadSheetMetalPrices(first));
    EXPECT_EQ(PriceListBlocks().m_PrezziLamiera[0].price.m_cur, 14500);
    ASSERT_TRUE(LoadSheetMetalPrices(second));
    EXPECT_EQ(PriceListBlocks().m_PrezziLamiera[0].material, 0);
    EXPECT_EQ(PriceListBlocks().m_PrezziLamiera[0].price.m_cur, 0);
    EXPECT_TRUE(PriceListBlocks().m_PrezziLamiera[0].code.isEmpty());
    EXPECT_EQ(PriceListBlocks().m_PrezziLamiera[1].price.m_cur, 60000);

    CCachedRecordset<CPrezziAccessor> none;
    openPrices(none, {{QStringLiteral("MANODOP"), 350000}});
    // With no sheet-metal code at all the load reports false, but it still clears the 60000 left
    // by the load before.
    EXPECT_FALSE(LoadSheetMetalPrices(none));
    EXPECT_EQ(PriceListBlocks().m_PrezziLamiera[1].price.m_cur, 0);
}

TEST(PriceLists, SelectPriceListTablesCopiesTheChosenDiscounts)
{
    // The two tables get different values, so a copy from the wrong one would be noticed. Choosing
    // the second and then the first also shows that the switch works both ways.
    PriceListBlocks().m_dScontiPrimo.fill(1.0);
    PriceListBlocks().m_dScontiSecondo.fill(0.8);
    EXPECT_TRUE(SelectPriceListTables(true));
    EXPECT_EQ(PriceListBlocks().m_dSconti, PriceListBlocks().m_dScontiSecondo);
    EXPECT_TRUE(SelectPriceListTables(false));
    EXPECT_EQ(PriceListBlocks().m_dSconti, PriceListBlocks().m_dScontiPrimo);
}
