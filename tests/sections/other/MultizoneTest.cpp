// The multizone section with test zone coils: calculated state, prices by
// arrangement, pressure drops of the coils in use, per-size length and
// height, forwarded report codes, and its rows with the zone coils' on
// both engines (ids with gaps included).

#include "DemoSections.h"
#include "pricing/SectionPriceItems.h"
#include "../SectionStoreFixture.h"

#include "model/SectionFactory.h"
#include "platform/Helpers.h"
#include "model/UnitLoader.h"
#include "pricing/SectionReport.h"
#include "sections/multizone/MultizonaSect.h"
#include "support/OfferteFixture.h"
#include "support/QtPrinters.h"

#include <QDateTime>

#include <gtest/gtest.h>

using namespace zolva::test;

namespace {

std::unique_ptr<CBaseSect> CreateMultizone(int) { return std::make_unique<CMultizonaSect>(); }

// A test coil that takes its catalogue options, as the coil kinds do.
std::unique_ptr<CBaseSect> CreateCatalogueCoil(int type)
{
    std::unique_ptr<CBaseSect> coil = TestSectionCreator(type)(type);
    coil->LoadCatalogueAccessories(type);
    return coil;
}

struct Multizone : ::testing::Test {
    void SetUp() override
    {
        ASSERT_TRUE(demo.open());
        SetSectionCreator(SECT_MULTIZONE, &CreateMultizone);
        zone = dynamic_cast<CMultizonaSect *>(demo.Add(SECT_MULTIZONE));
        ASSERT_TRUE(zone);
        for (int c = 0; c < 4; ++c)
            ASSERT_TRUE(zone->GetCoil(CMultizonaSect::Coil(c))) << c;
        zone->SetAccessoryValue(57, 126);
        zone->SetAccessoryValue(118, 264);
        zone->SetAccessoryValue(119, 266);
        demo.Recalculate();
    }
    CBaseSect &coil(CMultizonaSect::Coil c) { return *zone->GetCoil(c); }
    COffer &unit() { return *demo.unit; }
    DemoSections demo;
    CMultizonaSect *zone = nullptr;
};

} // namespace

TEST_F(Multizone, CalculatedStateByArrangementZonesAndSize)
{
    ASSERT_TRUE(zone->IsCalculated());
    EXPECT_EQ(zone->GetLength(), 1100); // MULTIZONA of machine 3
    EXPECT_EQ(zone->GetHeight(), 1040);
    EXPECT_EQ(zone->m_anSizeValues[0], 1000); // the zone heating coils' face
    EXPECT_EQ(zone->m_anSizeValues[1], 600);
    // Every coil took the multizone's place and size.
    for (int c = 0; c < 4; ++c) {
        EXPECT_EQ(coil(CMultizonaSect::Coil(c)).GetPosition(), zone->GetPosition());
        EXPECT_EQ(coil(CMultizonaSect::Coil(c)).m_nLastMachineId, unit().IDMacchina);
    }

    coil(CMultizonaSect::Condensing).m_bCalculated = 0;
    EXPECT_TRUE(zone->IsCalculated()); // the heating water coil serves
    zone->SetAccessoryValue(118, 265);
    EXPECT_FALSE(zone->IsCalculated());
    zone->SetAccessoryValue(57, 125); // no heating coil
    EXPECT_TRUE(zone->IsCalculated());
    coil(CMultizonaSect::CoolingWater).m_bCalculated = 0;
    EXPECT_FALSE(zone->IsCalculated());
    coil(CMultizonaSect::CoolingWater).m_bCalculated = 1;
    zone->m_nZones = 6;
    EXPECT_FALSE(zone->IsCalculated());
    zone->m_nZones = 5;
    EXPECT_TRUE(zone->IsCalculated());
    zone->SetAccessoryValue(57, 0);
    EXPECT_FALSE(zone->IsCalculated());

    // Sizes from machine 16 on: warning 30040, never calculated.
    zone->SetAccessoryValue(57, 125);
    zone->m_nLastMachineId = 16;
    EXPECT_FALSE(zone->IsCalculated());
    EXPECT_EQ(zone->GetWarningTextId(), 30040);
    EXPECT_TRUE(zone->IsChanged());
    EXPECT_EQ(zone->GetLength(), -1);

    // A size without a row.
    demo.SetSize(5, 10000);
    unit().IDMacchina = 7;
    zone->Calculate(7);
    EXPECT_FALSE(zone->m_bCalculated);
    EXPECT_EQ(zone->m_anSizeValues[5], 0);
}

TEST_F(Multizone, PricesByArrangement)
{
    const COleCurrency heating = zolva::pricing::PricingOf(coil(CMultizonaSect::HeatingWater))->GetTotalPrice();
    const COleCurrency cooling = zolva::pricing::PricingOf(coil(CMultizonaSect::CoolingWater))->GetTotalPrice();
    // Whatever multiplier the unit last held (the selling prices leave the
    // machine's there, a new unit has 1.0), the section reads its machine's.
    for (double stale : {1.0, 104.0, 250.0}) {
        unit().Moltiplicatore = stale;
        zone->CalcPrice();
        ASSERT_EQ(zone->m_arrPriceItems.size(), 3u);
        // 2450.00 of machine 3 at the 104 % of real machine 103, whole units.
        EXPECT_EQ(zone->m_arrPriceItems[0].m_curPrice, COleCurrency(2548, 0)) << stale;
        EXPECT_DOUBLE_EQ(unit().Moltiplicatore, 104.0);
    }
    EXPECT_EQ(zone->m_arrPriceItems[1].m_curPrice, heating);
    EXPECT_EQ(zone->m_arrPriceItems[2].m_curPrice, cooling);

    zone->SetAccessoryValue(57, 125);
    zone->CalcPrice();
    ASSERT_EQ(zone->m_arrPriceItems.size(), 3u);
    EXPECT_EQ(zone->m_arrPriceItems[1].m_curPrice.m_cur, 0); // an empty item for the heating coil
    EXPECT_EQ(zone->m_arrPriceItems[2].m_curPrice, cooling);

    CCoreGrid grid;
    zone->FillPriceBreakdown(&grid);
    ASSERT_GE(grid.GetRowCount(), 1);
    EXPECT_EQ(grid.GetValueRowCol(1, 3), QStringLiteral("Multi zone section"));
    EXPECT_TRUE(grid.GetValueRowCol(1, 36).startsWith(QStringLiteral("\u20ac ")));

    const int row = grid.GetRowCount();
    zone->FillPriceBreakdown(&grid);
    EXPECT_EQ(grid.GetValueRowCol(row + 1, 26), QStringLiteral("\u20ac 2,450.00")) << grid.GetValueRowCol(row + 1, 26).toStdString();

    // A machine without a multiplier and one without a price: one missing
    // price and nothing else.
    const int real = unit().IDMacchinaReale;
    unit().IDMacchinaReale = 999;
    zone->CalcPrice();
    ASSERT_EQ(zone->m_arrPriceItems.size(), 1u);
    EXPECT_EQ(zone->m_arrPriceItems[0].m_curPrice, MissingPriceMarker());
    unit().IDMacchinaReale = real;
    zone->m_nLastMachineId = 9;
    zone->CalcPrice();
    ASSERT_EQ(zone->m_arrPriceItems.size(), 1u);
    EXPECT_EQ(zone->m_arrPriceItems[0].m_curPrice, MissingPriceMarker());
}

TEST_F(Multizone, EveryPartOfTheDemoCatalogueHasItsPrice)
{
    // The screws at the stainless screws' price, the zone-divider panel by
    // its area (0.8 x 0.6 m at 11.06 a square metre): nothing missing.
    zone->GetPartValue(); // the parts' amounts, as the unit's weighing leaves them
    const COleCurrency total = zone->GetTotalPrice();
    EXPECT_GT(CurrencyToDouble(total), 0.0);
    const auto item = [&](const char *code) -> const priceInfo * {
        for (const priceInfo &i : zone->m_arrAccessoryPriceItems)
            if (i.m_strPriceCode == QLatin1String(code))
                return &i;
        ADD_FAILURE() << "no item " << code;
        return nullptr;
    };
    for (const priceInfo &i : zone->m_arrAccessoryPriceItems)
        EXPECT_FALSE(i.m_curPrice < COleCurrency()) << i.m_strItemCode.toStdString();
    if (const priceInfo *screws = item("VITI-INOX")) {
        EXPECT_DOUBLE_EQ(screws->m_dQuantity, 4.0);
        EXPECT_DOUBLE_EQ(CurrencyToDouble(screws->m_curPrice), 0.35);
    }
    if (const priceInfo *panel = item("PAN-MZ")) {
        EXPECT_NEAR(panel->m_dQuantity, 0.48, 1e-9);
        EXPECT_DOUBLE_EQ(CurrencyToDouble(panel->m_curPrice), 11.06);
    }
}

namespace {

// A zone coil that notes the opening's work asked of it, with the place it had then.
struct OpenedCoil : TestSection {
    using TestSection::TestSection;
    void RecalculateOpened() override { opened.push_back({GetOffer(), GetPosition()}); }
    std::vector<std::pair<COffer *, int>> opened;
};

} // namespace

TEST_F(Multizone, OpeningRatesEveryZoneCoilAgainInItsPlace)
{
    // The zone coils are in no section list: the unit's opening reaches
    // them through the multizone alone.
    for (int type : CMultizonaSect::kCoilTypes)
        SetSectionCreator(type, [](int t) -> std::unique_ptr<CBaseSect> { return std::make_unique<OpenedCoil>(t); });
    CMultizonaSect opened;
    opened.SetOffer(&unit());
    opened.SetPosition(3);
    opened.RecalculateOpened();
    for (int c = 0; c < 4; ++c) {
        auto *coil = dynamic_cast<OpenedCoil *>(opened.GetCoil(CMultizonaSect::Coil(c)));
        ASSERT_TRUE(coil) << c;
        ASSERT_EQ(coil->opened.size(), 1u) << c;
        EXPECT_EQ(coil->opened[0].first, &unit());
        EXPECT_EQ(coil->opened[0].second, 3);
    }
}

TEST_F(Multizone, PressureDropOfTheCoilsInUse)
{
    coil(CMultizonaSect::HeatingWater).m_nPressureDropIndex = 1;    // 25 Pa
    coil(CMultizonaSect::CoolingWater).m_nPressureDropIndex = 2;    // 40 Pa
    coil(CMultizonaSect::DirectExpansion).m_nPressureDropIndex = 3; // 60 Pa
    coil(CMultizonaSect::Condensing).m_nPressureDropIndex = 21;     // 1 Pa
    EXPECT_DOUBLE_EQ(zone->GetPressureDrop(0), 65.0);
    zone->SetAccessoryValue(57, 125);
    EXPECT_DOUBLE_EQ(zone->GetPressureDrop(0), 40.0);
    // The direct-expansion coil when it is the one chosen.
    zone->SetAccessoryValue(119, 267);
    EXPECT_DOUBLE_EQ(zone->GetPressureDrop(0), 60.0);
    zone->SetAccessoryValue(57, 126);
    zone->SetAccessoryValue(118, 265);
    EXPECT_DOUBLE_EQ(zone->GetPressureDrop(0), 61.0);
}

TEST_F(Multizone, ReportCodesGoToTheCoils)
{
    QString expected;
    zolva::pricing::ReportVariable(coil(CMultizonaSect::CoolingWater), 0, QStringLiteral("XX3"), expected);
    EXPECT_EQ(ReportCode(*zone, 1003), expected);
    zolva::pricing::ReportVariable(coil(CMultizonaSect::HeatingWater), 0, QStringLiteral("XX1001"), expected);
    EXPECT_FALSE(expected.isEmpty());
    EXPECT_EQ(ReportCode(*zone, 3001), expected);
    zone->m_nZones = 3;
    zone->SetAccessoryValue(62, 134);
    EXPECT_TRUE(ReportCode(*zone, 2).contains(QStringLiteral("3 ")));
    EXPECT_EQ(ReportCode(*zone, 5), QString());
    EXPECT_FALSE(ReportCode(*zone, 1).isEmpty());
}

// ---- SEZIONE_MULTIZONA -----------------------------------------------------------

namespace {

class MultizoneStore : public OfferteTest {
protected:
    void SetUp() override
    {
        catalogue = std::make_unique<PricingCatalogue>();
        // An option of every coil kind, to tell the reloaded coils apart.
        QString sql = QStringLiteral("INSERT INTO ACCESSORI (IDAccessorio, IDValAccessorio, [Default], IDDescr, ORDERACC, DefaultPelva) "
                                     "VALUES (990, 9900, -1, 0, 1, '1'), (990, 9901, 0, 0, 2, '0'), (990, 9902, 0, 0, 3, '0'),"
                                     " (990, 9903, 0, 0, 4, '0'), (990, 9904, 0, 0, 5, '0')");
        for (int type : {1, 2, 3, 4})
            sql += QStringLiteral(";INSERT INTO ACCESSORI_PER_SEZIONE (IDAccessorio, IDSezione, [Order]) VALUES (990, %1, 1)").arg(type);
        ASSERT_TRUE(catalogue->open(sql));
        ASSERT_TRUE(catalogue->openLanguages());
        OfferteTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        CDatabaseHolders &h = m_db->Holders();
        ASSERT_TRUE(h.m_dbMacchine.Open(catalogue->machines) && h.m_dbPrezzi.Open(catalogue->prices)
                    && h.m_dbPrezzi2.Open(catalogue->prices2));
        SetSectionCreator(SECT_MULTIZONE, &CreateMultizone);
        for (int type : {1, 2, 3, 4})
            SetSectionCreator(type, &CreateCatalogueCoil);
    }
    void TearDown() override
    {
        m_db.reset();
        catalogue.reset();
    }
    std::unique_ptr<COffer> BuildUnit()
    {
        auto o = NewStoredUnit();
        SetDemoSize(*o, 3, 8000);
        o->AddSection(SECT_BAG_FILTER, -1);
        o->AddSection(SECT_MULTIZONE, -1);
        o->UpdateSectionLayout(false);
        o->RecalculateAllSections();
        auto *z = dynamic_cast<CMultizonaSect *>(o->GetSection(1));
        z->SetAccessoryValue(57, 126);
        z->m_nZones = 3;
        for (int c = 0; c < 4; ++c)
            z->GetCoil(CMultizonaSect::Coil(c))->SetAccessoryValue(990, 9901 + c);
        return o;
    }
    void ExpectKept(COffer &o)
    {
        ASSERT_EQ(o.GetSectionCount(), 2);
        auto *z = dynamic_cast<CMultizonaSect *>(o.GetSection(1));
        ASSERT_TRUE(z);
        EXPECT_EQ(z->m_nZones, 3);
        EXPECT_EQ(z->GetAccessoryValue(57), 126);
        for (int c = 0; c < 4; ++c)
            EXPECT_EQ(z->GetCoil(CMultizonaSect::Coil(c))->GetAccessoryValue(990), 9901 + c) << c;
    }
    std::unique_ptr<COffer> Reopened(int offerId, int unitRowId)
    {
        auto o = std::make_unique<COffer>();
        EXPECT_TRUE(o->OpenOffer(offerId, unitRowId)) << qPrintable(boxes());
        EXPECT_TRUE(LoadCurrentUnit(*o)) << qPrintable(boxes());
        return o;
    }
    std::unique_ptr<PricingCatalogue> catalogue;
    ScopedPricingEngine engine;
    ScopedTestSections sections;
};

} // namespace

TEST_P(MultizoneStore, ZoneCountAndCoilsComeBack)
{
    auto a = BuildUnit();
    a->ApplySaveChoice(zolva::platform::OfferSaveChoice::NewOffer);
    ASSERT_TRUE(a->SaveOffer(nullptr)) << qPrintable(boxes());
    EXPECT_EQ(m_db->Count(QStringLiteral("OFFERTA_SEZIONI"), QStringLiteral("IDOfferRighe = ? AND Crea = 1"), {a->IDOfferRighe}), 4);
    EXPECT_EQ(m_db->Count(QStringLiteral("SEZIONE_MULTIZONA"), QStringLiteral("IDOFFERRIGHE = ? AND NPARTENZE = 3"), {a->IDOfferRighe}),
              1);
    ExpectKept(*Reopened(a->IDOffer, a->IDOfferRighe));

    // The coils' rows far from the multizone's id, in another order.
    int shift = 5000;
    for (int type : {2, 4, 1, 3}) {
        QVariantList ids;
        CDBOfferte &db = m_db->Db();
        if (db.OpenQuery(QStringLiteral("SELECT IDSezOfferta FROM offerta_sezioni WHERE Crea = 1 AND IDSezione = ?"), {type}))
            for (; !db.m_cmd.IsEOF(); db.m_cmd.MoveNext())
                ids << db.m_cmd.GetLong(1);
        db.m_cmd.Close();
        ASSERT_EQ(ids.size(), 1);
        for (const char *table : {"offerta_sezioni", "SEZIONE_ACCESSORI"})
            ASSERT_TRUE(m_db->Exec(QStringLiteral("UPDATE %1 SET IDSezOfferta = IDSezOfferta + %2 WHERE IDSezOfferta = ?")
                                       .arg(QLatin1String(table))
                                       .arg(shift),
                                   {ids[0]}));
        shift += 1000;
    }
    auto b = Reopened(a->IDOffer, a->IDOfferRighe);
    ExpectKept(*b);

    // Over itself: the old multizone row goes.
    b->ApplySaveChoice(zolva::platform::OfferSaveChoice::CurrentUnit);
    ASSERT_TRUE(b->SaveOffer(nullptr)) << qPrintable(boxes());
    EXPECT_EQ(m_db->Count(QStringLiteral("SEZIONE_MULTIZONA")), 1);
    ExpectKept(*Reopened(b->IDOffer, b->IDOfferRighe));
}

ZOLVA_OFFERTE_ENGINES(MultizoneStore);
