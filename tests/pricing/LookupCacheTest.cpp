// The price rows and labour-time rows that pricing keeps between two price
// sheets: a priced module accessory sees a changed price row, changed time
// rows, another filter and another accessory value at its next price, and
// the price list stays on the row each seek found, or where another road
// moved it since.

#include "db/CachedTables.h"
#include "platform/Helpers.h"
#include "pricing/PriceLookups.h"
#include "sections/accessories/AccessoriModuloSect.h"

#include "../sections/other/DemoSections.h"

#include <gtest/gtest.h>

using namespace zolva::test;

namespace {

const QString kModuleTimes = QStringLiteral(
    "INSERT INTO [TEMPI MANODOPERA] (IDTEMPO, IDSEZIONE, CENTROCOSTO, FORMULA, CONDIZIONE, ORDINE, DESCR, CONDACCANTONA) "
    "VALUES (9001, 311, 1, '7', '', 1, 'Module handling', ''), (9002, 312, 2, '3', '', 1, 'Module sealing', ''), "
    "(9003, 31, 1, '5', '', 1, 'Module sensors', '')");

void Choose(CBaseSect &s, int accessory, int value)
{
    CAccessorioInfo a = s.m_mapAccessori.value(accessory);
    a.m_nIdValAccessorio = value;
    s.m_mapAccessori.insert(accessory, a);
}

QStringList Formulas(const CBaseSect &s)
{
    QStringList out;
    for (const tempi &t : s.m_arrLabourTimes)
        out << QStringLiteral("%1:%2").arg(t.m_nSectionId).arg(t.m_strFormula);
    return out;
}

struct LookupCache : ::testing::Test {
    void SetUp() override
    {
        ASSERT_TRUE(demo.open(kModuleTimes));
        module = dynamic_cast<CAccessoriModuloSect *>(demo.unit->AddSection(SECT_MODULE_ACCESSORIES, -1));
        ASSERT_NE(module, nullptr);
        module->m_nModuleIndex = 0;
        demo.unit->Base = 1500;
        demo.unit->Altezza = 1000;
        demo.unit->m_nUnitLength = 2000;
        Choose(*module, 235, 709); // a drain
        Choose(*module, 234, 706); // no siphon
        module->m_adQuantities[CAccessoriModuloSect::QtyDrain] = 2.0;
        module->m_adQuantities[CAccessoriModuloSect::QtySiphon] = 1.0;
    }
    COleCurrency ItemPrice(size_t i) const
    {
        return i < module->m_arrPriceItems.size() ? module->m_arrPriceItems[i].m_curPrice : COleCurrency();
    }
    // The table read again from its database, as a catalogue reload does.
    void Reload(zolva::db::Recordset &table, CDBCmdBase &db, const QString &sql, const QString &index = QString())
    {
        ASSERT_TRUE(table.Open(db, sql));
        if (!index.isEmpty()) {
            ASSERT_TRUE(table.SetIndex(index));
        }
    }
    DemoSections demo;
    CAccessoriModuloSect *module = nullptr;
};

} // namespace

TEST_F(LookupCache, AChangedPriceRowIsPricedAtTheNextSheet)
{
    module->CalcPrice();
    ASSERT_EQ(ItemPrice(7), CurrencyTimesFactor(2.0, COleCurrency(22, 0))); // SCARICO at 22.00
    module->CalcPrice();
    ASSERT_EQ(ItemPrice(7), CurrencyTimesFactor(2.0, COleCurrency(22, 0)));

    CCachedTables &cache = demo.catalogue.cache;
    CDBCmdBase &prices = demo.catalogue.db.m_dbPrezzi;
    ASSERT_TRUE(prices.Execute(QStringLiteral("UPDATE PREZZI SET PREZZO = 250000 WHERE CODINTERNO = 'SCARICO'")));
    Reload(cache.m_Prezzi, prices, QStringLiteral("SELECT * FROM PREZZI"), QStringLiteral("CODINTERNO"));
    module->CalcPrice();
    EXPECT_EQ(ItemPrice(7), CurrencyTimesFactor(2.0, COleCurrency(25, 0)));

    // A code gone from the list is a missing price, not the one seen before.
    ASSERT_TRUE(prices.Execute(QStringLiteral("DELETE FROM PREZZI WHERE CODINTERNO = 'SCARICO'")));
    Reload(cache.m_Prezzi, prices, QStringLiteral("SELECT * FROM PREZZI"), QStringLiteral("CODINTERNO"));
    module->CalcPrice();
    EXPECT_LT(ItemPrice(7), COleCurrency());
}

TEST_F(LookupCache, AnotherAccessoryValueIsPricedByItsOwnRow)
{
    module->CalcPrice();
    ASSERT_EQ(module->PriceCodes().value(7), QStringLiteral("SCARICO"));
    ASSERT_EQ(module->PriceCodes().value(6), QStringLiteral("-1"));
    Choose(*module, 235, 708); // no drain
    Choose(*module, 234, 707); // a siphon
    module->m_adQuantities[CAccessoriModuloSect::QtySiphon] = 1.0;
    module->CalcPrice();
    EXPECT_EQ(module->PriceCodes().value(7), QStringLiteral("-1"));
    EXPECT_EQ(ItemPrice(7), COleCurrency());
    EXPECT_EQ(module->PriceCodes().value(6), QStringLiteral("SIFONE"));
    EXPECT_EQ(ItemPrice(6), COleCurrency(35, 0));
}

TEST_F(LookupCache, TimeRowsFollowTheTableAndItsFilter)
{
    const QStringList rows{QStringLiteral("31:7"), QStringLiteral("31:3"), QStringLiteral("31:5")};
    module->CalcPrice();
    ASSERT_EQ(Formulas(*module), rows);
    module->CalcPrice();
    ASSERT_EQ(Formulas(*module), rows);

    // Under a filter of the shared table only its rows are read.
    CCachedTables &cache = demo.catalogue.cache;
    ASSERT_TRUE(cache.m_TempiManod.SetFilter(QStringLiteral("CENTROCOSTO = 1")));
    module->CalcPrice();
    EXPECT_EQ(Formulas(*module), (QStringList{QStringLiteral("31:7"), QStringLiteral("31:5")}));
    ASSERT_TRUE(cache.m_TempiManod.SetFilter(QString()));
    module->CalcPrice();
    EXPECT_EQ(Formulas(*module), rows);

    CDBCmdBase &machines = demo.catalogue.db.m_dbMacchine;
    ASSERT_TRUE(machines.Execute(QStringLiteral("UPDATE [TEMPI MANODOPERA] SET FORMULA = '9' WHERE IDTEMPO = 9001")));
    ASSERT_TRUE(machines.Execute(QStringLiteral("DELETE FROM [TEMPI MANODOPERA] WHERE IDTEMPO = 9002")));
    Reload(cache.m_TempiManod, machines, QStringLiteral("SELECT * FROM [TEMPI MANODOPERA] ORDER BY IDSEZIONE, ORDINE"));
    module->CalcPrice();
    EXPECT_EQ(Formulas(*module), (QStringList{QStringLiteral("31:9"), QStringLiteral("31:5")}));

    // A closed table has no rows to give.
    cache.m_TempiManod.Close();
    module->CalcPrice();
    EXPECT_TRUE(module->m_arrLabourTimes.empty());
}

TEST_F(LookupCache, ASeekFoundBeforeStillLeavesTheListOnItsRow)
{
    zolva::pricing::PriceRow row, current;
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass);
        ASSERT_TRUE(zolva::pricing::SeekPriceRow(false, QStringLiteral("SCARICO"), row));
        ASSERT_TRUE(zolva::pricing::SeekPriceRow(false, QStringLiteral("SIFONE"), row));
        ASSERT_TRUE(zolva::pricing::CurrentPriceRow(false, current));
        EXPECT_EQ(current.priceCode, QStringLiteral("SIFONE"));
        EXPECT_EQ(current.price, row.price);
        EXPECT_FALSE(zolva::pricing::SeekPriceRow(false, QStringLiteral("NOSUCHCODE"), row));
        EXPECT_FALSE(zolva::pricing::CurrentPriceRow(false, current));
        // Sought again where the list stands, then after it moved on.
        ASSERT_TRUE(zolva::pricing::SeekPriceRow(false, QStringLiteral("SIFONE"), row));
        ASSERT_TRUE(zolva::pricing::SeekPriceRow(false, QStringLiteral("SIFONE"), row));
        ASSERT_TRUE(zolva::pricing::CurrentPriceRow(false, current));
        EXPECT_EQ(current.priceCode, QStringLiteral("SIFONE"));
        demo.catalogue.cache.m_Prezzi.MoveNext();
        ASSERT_TRUE(zolva::pricing::SeekPriceRow(false, QStringLiteral("SIFONE"), row));
        ASSERT_TRUE(zolva::pricing::CurrentPriceRow(false, current));
        EXPECT_EQ(current.priceCode, QStringLiteral("SIFONE"));
    }
}

// A list another road moves after a seek stands where that road left it,
// as if each seek had moved it at once; a seek after that move moves it again.
TEST_F(LookupCache, AListMovedAfterASeekStandsWhereItWasMoved)
{
    zolva::pricing::PriceRow row, current, first;
    auto &list = demo.catalogue.cache.m_Prezzi;
    ASSERT_TRUE(list.MoveFirst());
    ASSERT_TRUE(zolva::pricing::CurrentPriceRow(false, first));
    ASSERT_NE(first.priceCode, QStringLiteral("SIFONE"));
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass);
        // Two kept seeks, then the list moved to its first row.
        ASSERT_TRUE(zolva::pricing::SeekPriceRow(false, QStringLiteral("SCARICO"), row));
        ASSERT_TRUE(zolva::pricing::SeekPriceRow(false, QStringLiteral("SIFONE"), row));
        ASSERT_TRUE(list.MoveFirst());
        ASSERT_TRUE(zolva::pricing::CurrentPriceRow(false, current));
        EXPECT_EQ(current.priceCode, first.priceCode);
        // A seek, the list moved, another seek: the last seek's row.
        ASSERT_TRUE(zolva::pricing::SeekPriceRow(false, QStringLiteral("SCARICO"), row));
        ASSERT_TRUE(list.MoveFirst());
        ASSERT_TRUE(zolva::pricing::SeekPriceRow(false, QStringLiteral("SIFONE"), row));
        ASSERT_TRUE(zolva::pricing::CurrentPriceRow(false, current));
        EXPECT_EQ(current.priceCode, QStringLiteral("SIFONE"));
        // A code not in the list leaves it after its end, whatever stood before.
        ASSERT_TRUE(list.MoveFirst());
        EXPECT_FALSE(zolva::pricing::SeekPriceRow(false, QStringLiteral("NOSUCHCODE"), row));
        EXPECT_FALSE(zolva::pricing::CurrentPriceRow(false, current));
        EXPECT_TRUE(list.IsEOF());
        ASSERT_TRUE(list.MoveFirst());
    }
}

TEST_F(LookupCache, ASeekFollowsTheListsIndex)
{
    zolva::pricing::PriceRow row;
    auto &list = demo.catalogue.cache.m_Prezzi;
    ASSERT_TRUE(zolva::pricing::SeekPriceRow(false, QStringLiteral("SCARICO"), row));
    EXPECT_FALSE(zolva::pricing::SeekPriceRow(false, QStringLiteral("SCAR"), row));

    // On the article code the same list finds the row by its article only.
    ASSERT_TRUE(list.SetIndex(QStringLiteral("CODARTICOLO")));
    EXPECT_FALSE(zolva::pricing::SeekPriceRow(false, QStringLiteral("SCARICO"), row));
    ASSERT_TRUE(zolva::pricing::SeekPriceRow(false, QStringLiteral("SCAR"), row));
    EXPECT_EQ(row.priceCode, QStringLiteral("SCARICO"));

    ASSERT_TRUE(list.SetIndex(QStringLiteral("CODINTERNO")));
    EXPECT_TRUE(zolva::pricing::SeekPriceRow(false, QStringLiteral("SCARICO"), row));
    EXPECT_FALSE(zolva::pricing::SeekPriceRow(false, QStringLiteral("SCAR"), row));
}
