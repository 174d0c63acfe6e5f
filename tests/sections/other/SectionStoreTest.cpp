// Mixing boxes and filters in the offers database, on both engines: saved
// as a new offer, over themselves and as a new unit, reopened with their
// flows, their linked boxes' options and the filters' options; linked rows
// found by their rows whatever their ids; offers of the older layout.

#include "DemoSections.h"
#include "pricing/SectionPriceItems.h"

#include "model/UnitLoader.h"
#include "model/UnitRelayout.h"
#include "platform/Helpers.h"
#include "sections/mixing/CamereMiscela.h"
#include "sections/filters/FiltriKinds.h"
#include "../SectionStoreFixture.h"
#include "support/OfferteFixture.h"
#include "pricing/PriceSheet.h"
#include "pricing/CasingBuildUp.h"

#include <QDateTime>

#include <gtest/gtest.h>

using namespace zolva::test;
using zolva::platform::OfferSaveChoice;

namespace {

class SectionStore : public SectionStoreFixture {
protected:
    void InstallSections() override
    {
        for (int type = SECT_MIXING_BOX_1; type <= SECT_ROTARY_FILTER; ++type)
            SetSectionCreator(type, &CreateBoxOrFilter);
    }

    // Size 104 and: a three-damper box, a cell, a bag and an absolute filter,
    // a two-damper box and a fan, each with options of its own and the boxes
    // with flows the user set.
    std::unique_ptr<COffer> BuildUnit()
    {
        auto o = NewStoredUnit();
        o->Verticale = 0;
        o->PosRipresa = -1;
        o->OPZIONEGRANDEZZA = 0;
        SetDemoSize(*o, 4, 10000);
        for (int type : {SECT_MIXING_BOX_3, SECT_CELL_FILTER, SECT_BAG_FILTER, SECT_ABSOLUTE_FILTER, SECT_MIXING_BOX_2})
            o->AddSection(type, -1);
        o->AddSection(SECT_FAN, -1);
        o->UpdateSectionLayout(false);
        o->RecalculateAllSections();
        auto *three = dynamic_cast<CCamereMiscela *>(o->GetSection(0));
        auto *two = dynamic_cast<CCamereMiscela *>(o->GetSection(4));
        choose(*three, 41, 93);
        choose(*three->m_pLinkedBox1, 225, 673);
        choose(*three->m_pLinkedBox2, 41, 741);
        choose(*three->m_pLinkedBox2, 38, 87);
        choose(*two, 26, 61);
        choose(*two->m_pLinkedBox1, 41, 94);
        three->m_dPortata = 7000.4;
        three->m_pLinkedBox1->m_dPortata = 2500;
        three->m_pLinkedBox2->m_dPortata = 6234.6;
        two->m_dPortata = 4100;
        two->m_pLinkedBox1->m_dPortata = 3900;
        CBaseSect *cell = o->GetSection(1), *bag = o->GetSection(2), *absolute = o->GetSection(3);
        choose(*cell, 1, 3);
        choose(*cell, 165, 440);
        choose(*bag, 6, 16);
        choose(*bag, 3, 961);
        choose(*bag, 266, 846);
        choose(*absolute, 13, 597);
        o->RecalculateAllSections(); // the user's flows stay for the same size
        o->ValidateSections();       // banks and dampers
        return o;
    }
    static void choose(CBaseSect &s, int accessory, int value)
    {
        s.SetAccessoryValue(accessory, value);
        s.OnAccessoryChanged(accessory, value);
    }
    // What a reopened unit must have kept.
    void ExpectKept(COffer &o)
    {
        ASSERT_EQ(o.GetSectionCount(), 6);
        EXPECT_TRUE(o.m_arrUnloadedSectionTypes.empty());
        auto *three = dynamic_cast<CCamereMiscela *>(o.GetSection(0));
        auto *two = dynamic_cast<CCamereMiscela *>(o.GetSection(4));
        ASSERT_TRUE(three && two);
        EXPECT_EQ(three->GetAccessoryValue(41), 93);
        EXPECT_EQ(three->m_pLinkedBox1->GetAccessoryValue(225), 673);
        EXPECT_EQ(three->m_pLinkedBox2->GetAccessoryValue(41), 741);
        EXPECT_EQ(three->m_pLinkedBox2->GetAccessoryValue(38), 87);
        EXPECT_EQ(two->GetAccessoryValue(26), 61);
        EXPECT_EQ(two->m_pLinkedBox1->GetAccessoryValue(41), 94);
        EXPECT_DOUBLE_EQ(three->m_dPortata, 7000.0); // whole m3/h
        EXPECT_DOUBLE_EQ(three->m_pLinkedBox1->m_dPortata, 2500.0);
        EXPECT_DOUBLE_EQ(three->m_pLinkedBox2->m_dPortata, 6235.0);
        EXPECT_DOUBLE_EQ(two->m_dPortata, 4100.0);
        EXPECT_DOUBLE_EQ(two->m_pLinkedBox1->m_dPortata, 3900.0);
        auto *cell = dynamic_cast<CFiltriACella *>(o.GetSection(1));
        auto *bag = dynamic_cast<CFiltriATasca *>(o.GetSection(2));
        auto *absolute = dynamic_cast<CFiltriAssoluti *>(o.GetSection(3));
        ASSERT_TRUE(cell && bag && absolute);
        EXPECT_EQ(cell->m_nEfficienza, 5);
        EXPECT_EQ(cell->m_nTipo, 12);
        EXPECT_EQ(bag->m_nEfficienza, 3);
        EXPECT_EQ(bag->m_nEfficienzaPrefiltro, 12);
        EXPECT_EQ(bag->m_nInspectionAccess, 0);
        EXPECT_EQ(bag->m_bLateral, 1);
        EXPECT_EQ(absolute->m_nEfficienza, 10);
    }
    int Count(const QString &table, const QString &where, const QVariantList &params) { return m_db->Count(table, where, params); }

};

} // namespace

TEST_P(SectionStore, BoxesAndFiltersComeBackAfterEverySaveMode)
{
    auto a = BuildUnit();
    ASSERT_EQ(a->GetSectionCount(), 6);
    const std::vector<int> lengths = [&] {
        std::vector<int> l;
        for (int i = 0; i < a->GetSectionCount(); ++i)
            l.push_back(a->GetSection(i)->GetLength());
        return l;
    }();
    a->ApplySaveChoice(OfferSaveChoice::NewOffer);
    ASSERT_TRUE(a->SaveOffer(nullptr)) << qPrintable(boxes());
    // Six rows of the list, three linked boxes (Crea 1, IDSezione 6, the owner's place), five box rows.
    EXPECT_EQ(Count(QStringLiteral("OFFERTA_SEZIONI"), QStringLiteral("IDOfferRighe = ? AND Crea = 0 AND IDSezione <> 31"),
                    {a->IDOfferRighe}),
              6);
    EXPECT_EQ(Count(QStringLiteral("OFFERTA_SEZIONI"), QStringLiteral("IDOfferRighe = ? AND Crea = 1 AND IDSezione = 6"),
                    {a->IDOfferRighe}),
              3);
    EXPECT_EQ(Count(QStringLiteral("OFFERTA_SEZIONI"), QStringLiteral("IDOfferRighe = ? AND Crea = 1 AND Posizione = 0"),
                    {a->IDOfferRighe}),
              2);
    EXPECT_EQ(Count(QStringLiteral("SEZIONE_CAMEREMISCELA"), QStringLiteral("IDOFFERRIGHE = ?"), {a->IDOfferRighe}), 5);
    auto b = Reopened(a->IDOffer, a->IDOfferRighe);
    ExpectKept(*b);
    EXPECT_TRUE(b->ValidateSections());
    for (int i = 0; i < b->GetSectionCount(); ++i)
        EXPECT_EQ(b->GetSection(i)->GetLength(), lengths[size_t(i)]) << i;

    // Over itself: the old rows go, the same rows come back.
    b->ApplySaveChoice(OfferSaveChoice::CurrentUnit);
    ASSERT_TRUE(b->SaveOffer(nullptr)) << qPrintable(boxes());
    EXPECT_EQ(Count(QStringLiteral("SEZIONE_CAMEREMISCELA"), QString(), {}), 5);
    ExpectKept(*Reopened(b->IDOffer, b->IDOfferRighe));

    // As a new unit of the offer.
    b->ApplySaveChoice(OfferSaveChoice::NewUnitInOffer);
    ASSERT_TRUE(b->SaveOffer(nullptr)) << qPrintable(boxes());
    EXPECT_EQ(Count(QStringLiteral("SEZIONE_CAMEREMISCELA"), QString(), {}), 10);
    ExpectKept(*Reopened(b->IDOffer, b->IDOfferRighe));
}

TEST_P(SectionStore, LinkedBoxesAreFoundByTheirRowsWhateverTheirIds)
{
    auto a = BuildUnit();
    a->ApplySaveChoice(OfferSaveChoice::NewOffer);
    ASSERT_TRUE(a->SaveOffer(nullptr)) << qPrintable(boxes());
    // Move every linked box's rows far from its owner's id, the later boxes first.
    const QVariantList ids = [&] {
        QVariantList l;
        CDBOfferte &db = m_db->Db();
        if (db.OpenQuery(QStringLiteral("SELECT IDSezOfferta FROM offerta_sezioni WHERE Crea = 1 ORDER BY IDSezOfferta DESC")))
            for (; !db.m_cmd.IsEOF(); db.m_cmd.MoveNext())
                l << db.m_cmd.GetLong(1);
        db.m_cmd.Close();
        return l;
    }();
    ASSERT_EQ(ids.size(), 3);
    for (const QVariant &id : ids)
        for (const char *table : {"offerta_sezioni", "SEZIONE_ACCESSORI", "SEZIONE_CAMEREMISCELA"})
            ASSERT_TRUE(m_db->Exec(QStringLiteral("UPDATE %1 SET IDSezOfferta = IDSezOfferta + 5000 WHERE IDSezOfferta = ?")
                                       .arg(QLatin1String(table)),
                                   {id}));
    ExpectKept(*Reopened(a->IDOffer, a->IDOfferRighe));
}

TEST_P(SectionStore, OffersOfTheOlderLayoutLoad)
{
    auto a = BuildUnit();
    // A box that is not calculated keeps its row and its linked boxes.
    auto *two = dynamic_cast<CCamereMiscela *>(a->GetSection(4));
    two->m_bCalculated = 0;
    a->ApplySaveChoice(OfferSaveChoice::NewOffer);
    ASSERT_TRUE(a->SaveOffer(nullptr)) << qPrintable(boxes());
    EXPECT_EQ(Count(QStringLiteral("SEZIONE_CAMEREMISCELA"), QString(), {}), 5);

    // An offer stored without the box rows: flows from the unit, every option kept.
    ASSERT_TRUE(m_db->Exec(QStringLiteral("DELETE FROM SEZIONE_CAMEREMISCELA")));
    auto b = Reopened(a->IDOffer, a->IDOfferRighe);
    EXPECT_TRUE(b->m_arrUnloadedSectionTypes.empty());
    auto *three = dynamic_cast<CCamereMiscela *>(b->GetSection(0));
    ASSERT_TRUE(three);
    EXPECT_EQ(three->m_pLinkedBox2->GetAccessoryValue(41), 741);
    EXPECT_DOUBLE_EQ(three->m_dPortata, b->GetAirflowAt(-1)); // the unit's return flow, nothing stored
    // The reopened unit saves over itself again.
    b->ApplySaveChoice(OfferSaveChoice::CurrentUnit);
    EXPECT_TRUE(b->SaveOffer(nullptr)) << qPrintable(boxes());
}

ZOLVA_OFFERTE_ENGINES(SectionStore);

// The walk of a new user: a mixing box and a cell filter on size 30 at
// 10000 m3/h, priced, saved and reopened: every section and the unit keep
// their price, weight and length.
TEST_P(SectionStore, AReopenedUnitKeepsItsPrices)
{
    auto a = std::make_unique<COffer>();
    a->OfferHeaderTexts = {QStringLiteral("Rossi Impianti"), QString(), QString(), QString(), QString()};
    a->ESECUZIONE = 3;
    a->Serie = a->m_nBaseSerie = 1; // as the new-unit wizard leaves them
    a->SpessorePannelli = a->m_nBasePanelCode = 1;
    a->Basamento = 3; // execution type 3 stands on its base frame
    a->PosRipresa = -1;
    SetDemoSize(*a, 3, 10000);
    PricingHooks().LoadStructurePrices(*a); // as applying the size does
    a->AddSection(SECT_MIXING_BOX_1, -1);
    a->AddSection(SECT_CELL_FILTER, -1);
    a->UpdateSectionLayout(false);
    a->RecalculateAllSections();
    ASSERT_TRUE(a->ValidateSections());
    // The price command's way: the unit laid out, its module accessories matched.
    const auto price = [](COffer &o) {
        RelayoutOfferHost host(o);
        RelayoutUnit(o, host, false);
        zolva::pricing::SyncModuleAccessorySections(o);
        zolva::pricing::CalcPriceSheet(o, false, nullptr);
    };
    price(*a);
    ASSERT_GT(a->PrezzoMacchina, 0.0);
    struct Figures {
        double price;
        int length;
    };
    const auto figures = [](COffer &o) {
        std::vector<Figures> f;
        for (int i = 0; i < o.GetSectionCount(); ++i)
            f.push_back({CurrencyToDouble(zolva::pricing::PricingOf(*o.GetSection(i))->GetTotalPrice()), o.GetSection(i)->GetLength()});
        return f;
    };
    const std::vector<Figures> before = figures(*a);
    const double unitPrice = a->PrezzoMacchina;
    a->ApplySaveChoice(OfferSaveChoice::NewOffer);
    ASSERT_TRUE(a->SaveOffer(nullptr)) << qPrintable(boxes());

    auto b = Reopened(a->IDOffer, a->IDOfferRighe);
    ASSERT_EQ(b->GetSectionCount(), 2);
    price(*b);
    const std::vector<Figures> after = figures(*b);
    for (size_t i = 0; i < before.size(); ++i) {
        EXPECT_DOUBLE_EQ(after[i].price, before[i].price) << i;
        EXPECT_EQ(after[i].length, before[i].length) << i;
    }
    EXPECT_DOUBLE_EQ(b->PrezzoMacchina, unitPrice);
}
