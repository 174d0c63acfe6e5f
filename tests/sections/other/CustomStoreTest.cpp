// The custom section and the module accessories in the offers database, on
// both engines: their rows written with the unit, read back on reopening,
// a custom section kept also while it is not calculated, texts with quotes
// and beyond their columns, a module accessories row that is missing; the
// unit's controls choices and extra lines, and a failed controls row.

#include "db/TextLookup.h"
#include "model/UnitLoader.h"
#include "platform/Helpers.h"
#include "platform/Options.h"
#include "sections/controls/ControlsStore.h"
#include "sections/accessories/AccessoriModuloSect.h"
#include "sections/custom/CustomSect.h"
#include "support/OfferteFixture.h"

#include <gtest/gtest.h>

using namespace zolva::test;
using zolva::platform::OfferSaveChoice;

namespace {

// The creator signature hands over the section type; this one is registered for a single type, so
// it ignores it.
std::unique_ptr<CBaseSect> MakeCustom(int) { return std::make_unique<CCustomSect>(); }

class CustomStore : public OfferteTest {
protected:
    void SetUp() override
    {
        OfferteTest::SetUp();
        // Without this creator the casts to CCustomSect, in the tests and in Customs, would find
        // no custom section.
        SetSectionCreator(SECT_CUSTOM, &MakeCustom);
    }
    // Uses EXPECT because ASSERT cannot stand in a function that returns a value. A failed load is
    // therefore reported and the offer still returned, never null.
    std::unique_ptr<COffer> Reopened(int offerId, int unitRowId)
    {
        auto o = std::make_unique<COffer>();
        EXPECT_TRUE(o->OpenOffer(offerId, unitRowId)) << qPrintable(boxes());
        EXPECT_TRUE(LoadCurrentUnit(*o)) << qPrintable(boxes());
        return o;
    }
    // The pointers belong to the offer and hold only while it lives and keeps its sections. They
    // come in unit order, so the tests tell sections apart by index.
    static std::vector<CCustomSect *> Customs(COffer &o)
    {
        std::vector<CCustomSect *> list;
        for (int i = 0; i < o.GetSectionCount(); ++i)
            if (auto *c = dynamic_cast<CCustomSect *>(o.GetSection(i)))
                list.push_back(c);
        return list;
    }
};

} // namespace

TEST_P(CustomStore, CustomSectionsComeBackWithTheirTexts)
{
    auto a = std::make_unique<COffer>();
    BuildPersistenceUnit(*a);
    auto *custom = dynamic_cast<CCustomSect *>(a->AddSection(SECT_CUSTOM, -1));
    auto *blank = dynamic_cast<CCustomSect *>(a->AddSection(SECT_CUSTOM, -1));
    ASSERT_TRUE(custom && blank);
    // 8 characters and 300 more make 308, beyond the 254 that come back; the apostrophe and the
    // accented letter must survive as well.
    const QString longText = QStringLiteral("L'unità ") + QString(300, QLatin1Char('x'));
    custom->SetDescription(longText);
    custom->SetCustomLength(1500);
    // Money and weight come back to two decimals: 1234.567 as 1234.57 here, 80.404 as 80.4 on the
    // next line.
    custom->m_dPrice = 1234.567;
    custom->m_dWeight = 80.404;
    custom->m_dPressureDrop = 45.5;
    // Slots 1 and 12 are filled and those between left empty, so a text that moved to another
    // column would show on reading.
    custom->m_strAccessories[1] = QStringLiteral("Porta d'ispezione");
    custom->m_strAccessories[12] = QStringLiteral("Lamp");
    custom->m_strTfnCode = QStringLiteral("TFN-'7'");
    // Not calculated (no length): the user's texts and price are kept all the same.
    blank->SetDescription(QStringLiteral("Da definire"));
    blank->m_dPrice = 99.0;
    a->UpdateSectionLayout(false);
    a->RecalculateAllSections();
    ASSERT_TRUE(custom->IsCalculated());
    ASSERT_FALSE(blank->IsCalculated());

    a->ApplySaveChoice(OfferSaveChoice::NewOffer);
    ASSERT_TRUE(a->SaveOffer(nullptr)) << qPrintable(boxes());
    // The IDOFFER column is matched with the unit's row id, IDOfferRighe, not with the offer's own
    // id.
    EXPECT_EQ(m_db->Count(QStringLiteral("SEZIONE_CUSTOM"), QStringLiteral("IDOFFER = ?"), {a->IDOfferRighe}), 2);

    // Round 0 reads what the first offer wrote, round 1 what the reopened offer wrote over it. The
    // same expectations hold in both, so saving texts already cut and figures already rounded
    // changes nothing more.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        auto b = Reopened(a->IDOffer, a->IDOfferRighe);
        const std::vector<CCustomSect *> list = Customs(*b);
        ASSERT_EQ(list.size(), 2u);
        const CCustomSect &c = *list[0];
        EXPECT_EQ(c.GetDescription(), longText.left(254));
        EXPECT_EQ(c.GetCustomLength(), 1500);
        EXPECT_DOUBLE_EQ(c.m_dPrice, 1234.57);
        EXPECT_DOUBLE_EQ(c.m_dWeight, 80.4);
        EXPECT_DOUBLE_EQ(c.m_dPressureDrop, 45.5);
        EXPECT_EQ(c.m_strAccessories[1], QStringLiteral("Porta d'ispezione"));
        // An empty and a null QString compare equal, so this accepts either.
        EXPECT_EQ(c.m_strAccessories[2], QString());
        EXPECT_EQ(c.m_strAccessories[12], QStringLiteral("Lamp"));
        EXPECT_EQ(c.m_strTfnCode, QStringLiteral("TFN-'7'"));
        EXPECT_EQ(list[1]->GetDescription(), QStringLiteral("Da definire"));
        EXPECT_DOUBLE_EQ(list[1]->m_dPrice, 99.0);
        EXPECT_EQ(list[1]->GetCustomLength(), 0);
        // Over itself: the old rows go.
        b->ApplySaveChoice(OfferSaveChoice::CurrentUnit);
        ASSERT_TRUE(b->SaveOffer(nullptr)) << qPrintable(boxes());
        // Counted over the whole table: rows left behind under an earlier unit id would make it 4.
        EXPECT_EQ(m_db->Count(QStringLiteral("SEZIONE_CUSTOM")), 2);
        // The next round must reopen the unit just saved, whose ids may differ from those before
        // the save.
        a->IDOffer = b->IDOffer;
        a->IDOfferRighe = b->IDOfferRighe;
    }
}

TEST_P(CustomStore, ModuleAccessoriesKeepTheirQuantities)
{
    auto a = std::make_unique<COffer>();
    BuildPersistenceUnit(*a);
    a->ApplySaveChoice(OfferSaveChoice::NewOffer);
    ASSERT_TRUE(a->SaveOffer(nullptr)) << qPrintable(boxes());
    ASSERT_FALSE(a->ModuleAccessories().empty());
    CAccessoriModuloSect &m = *ModuleAccessory(*a, 0);
    // Only 1.234 and 5.678 have more than two decimals; they return as 1.23 and 5.68, the other
    // nine unchanged. The zero in third place checks that an empty quantity keeps its position.
    m.m_adQuantities = {1.0, 2.0, 0.0, 1.234, 5.678, 3.0, 1.0, 1.0, 2.0, 4.0, 6.0};
    a->ApplySaveChoice(OfferSaveChoice::CurrentUnit);
    ASSERT_TRUE(a->SaveOffer(nullptr)) << qPrintable(boxes());
    // One row for each module accessory, again found by the unit's row id, which is read after the
    // second save.
    EXPECT_EQ(m_db->Count(QStringLiteral("SEZIONE_ACCMODULO"), QStringLiteral("IDOFFER = ?"), {a->IDOfferRighe}),
              int(a->ModuleAccessories().size()));

    auto b = Reopened(a->IDOffer, a->IDOfferRighe);
    ASSERT_EQ(b->ModuleAccessories().size(), a->ModuleAccessories().size());
    const CAccessoriModuloSect &r = *ModuleAccessory(*b, 0);
    const std::array<double, 11> expected{1.0, 2.0, 0.0, 1.23, 5.68, 3.0, 1.0, 1.0, 2.0, 4.0, 6.0};
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_DOUBLE_EQ(r.m_adQuantities[i], expected[i]) << i;

    // A module whose row is missing loads nothing and says so.
    CAccessoriModuloSect missing;
    missing.SetOffer(b.get());
    // Filled with a value that neither a cleared array nor the stored rows would give, so the
    // check below proves that the failed load left the quantity alone.
    missing.m_adQuantities.fill(7.0);
    CDynamicCommand none;
    EXPECT_FALSE(missing.Load(none, b->IDOfferRighe, 987654));
    EXPECT_EQ(missing.m_adQuantities[0], 7.0);
}

ZOLVA_OFFERTE_ENGINES(CustomStore);

namespace {

// Adds the controls hooks and the option that lets them write; the custom section creator still
// comes from the base fixture.
class ControlsStore : public CustomStore {
protected:
    void SetUp() override
    {
        CustomStore::SetUp();
        SetOfferStoreHooks(&hooks);
        SetOptionValue(QStringLiteral("REGOLAZIONE"), 1.0);
    }
    // Undoes SetUp in reverse. The store keeps a pointer to the hooks member, so it must be
    // cleared before the fixture is destroyed, and the option is global and would reach later
    // tests.
    void TearDown() override
    {
        SetOfferStoreHooks(nullptr);
        g_mapOptionValues.remove(QStringLiteral("REGOLAZIONE"));
        CustomStore::TearDown();
    }
    CControlsStoreHooks hooks;
};

} // namespace

TEST_P(ControlsStore, ChoicesFlagsAndExtraLinesComeBack)
{
    auto a = std::make_unique<COffer>();
    BuildPersistenceUnit(*a);
    // The unit's own mark. It is not enough alone: with the option at 0 the last test sets it too
    // and no row is written.
    a->REGOLAZIONE = 1;
    CControlsOptionSet &c = a->m_controls;
    c.IDCOMBOLINGUA = 3;
    // -1 stands for no choice. It must survive as a stored value, and a NULL column reads back as
    // the same -1.
    c.IDCOMBODISPLAYREMOTO = -1;
    c.IDCOMBOTERVALOI = 7;
    c.CONTROLLER = 2;
    c.PREZZOSEPARATO = 1;
    c.QE_TROPICAL = 1;
    c.QE_SEZIONEINDIPENDENTE = 0;
    auto line = std::make_unique<przextraReg>();
    // 20 characters and 300 more make 320; 255 come back, the last 235 of them the letter q.
    line->m_strDescr = QStringLiteral("Quadro d'espansione ") + QString(300, QLatin1Char('q'));
    line->m_curPrezzo = DoubleToCurrency(1234.5);
    line->m_dQta = 2.0;
    line->m_nPuntiAI = 3;
    line->m_nPuntiDO = 4;
    // The option set takes ownership; line is null from here on.
    c.m_arrExtraPrices.push_back(std::move(line));
    a->ApplySaveChoice(OfferSaveChoice::NewOffer);
    ASSERT_TRUE(a->SaveOffer(nullptr)) << qPrintable(boxes());
    EXPECT_EQ(m_db->Count(QStringLiteral("OFFERTE_REGOLAZIONE"), QStringLiteral("IDOFFERRIGHE = ?"), {a->IDOfferRighe}), 1);

    // A flag stored as 2 and a choice without a value.
    ASSERT_TRUE(m_db->Exec(QStringLiteral("UPDATE OFFERTE_REGOLAZIONE SET QE_OPPOSTOISPEZIONE = 2, COOLINGFAN = NULL")));
    // Reopened only after the UPDATE, so that the load meets the altered row.
    auto b = Reopened(a->IDOffer, a->IDOfferRighe);
    const CControlsOptionSet &r = b->m_controls;
    EXPECT_EQ(r.IDCOMBOLINGUA, 3);
    EXPECT_EQ(r.IDCOMBODISPLAYREMOTO, -1);
    EXPECT_EQ(r.IDCOMBOTERVALOI, 7);
    EXPECT_EQ(r.CONTROLLER, 2);
    EXPECT_EQ(r.COOLINGFAN, -1);
    EXPECT_EQ(r.PREZZOSEPARATO, 1);
    EXPECT_EQ(r.QE_TROPICAL, 1);
    // The stored 2 reads as 0, while the 1 in QE_TROPICAL stays 1: a flag is not set by just any
    // nonzero value.
    EXPECT_EQ(r.QE_OPPOSTOISPEZIONE, 0);
    ASSERT_EQ(r.m_arrExtraPrices.size(), 1u);
    EXPECT_EQ(r.m_arrExtraPrices[0]->m_strDescr, (QStringLiteral("Quadro d'espansione ") + QString(300, QLatin1Char('q'))).left(255));
    EXPECT_EQ(r.m_arrExtraPrices[0]->m_curPrezzo, DoubleToCurrency(1234.5));
    EXPECT_EQ(r.m_arrExtraPrices[0]->m_dQta, 2.0);
    EXPECT_EQ(r.m_arrExtraPrices[0]->m_nPuntiAI, 3);
    EXPECT_EQ(r.m_arrExtraPrices[0]->m_nPuntiDO, 4);
}

TEST_P(ControlsStore, AFailedControlsRowFailsTheSaveAndKeepsTheStoredOffer)
{
    auto a = std::make_unique<COffer>();
    BuildPersistenceUnit(*a);
    a->REGOLAZIONE = 1;
    a->ApplySaveChoice(OfferSaveChoice::NewOffer);
    ASSERT_TRUE(a->SaveOffer(nullptr)) << qPrintable(boxes());
    // Taken after the good save, as the state that the failed one must leave behind.
    const int units = m_db->Count(QStringLiteral("OFFERTE_RIGHE"));
    const int sections = m_db->Count(QStringLiteral("OFFERTA_SEZIONI"));
    // With its table gone the controls row cannot be written, while the tables of the unit and its
    // sections still can.
    ASSERT_TRUE(m_db->ExecRaw(QStringLiteral("DROP TABLE OFFERTE_REGOLAZIONE")));
    a->m_controls.CONTROLLER = 5;
    a->ApplySaveChoice(OfferSaveChoice::CurrentUnit);
    // Emptied so that the last text checked below can only come from the failing save.
    m_boxes.clear();
    EXPECT_FALSE(a->SaveOffer(nullptr));
    // last() needs a list that is not empty, so the test stops here if no message was shown.
    ASSERT_FALSE(m_boxes.texts().isEmpty());
    EXPECT_EQ(m_boxes.texts().last(), LookupText(30000));
    // Equal counts show that the failed save neither removed the stored rows nor left new ones
    // beside them.
    EXPECT_EQ(m_db->Count(QStringLiteral("OFFERTE_RIGHE")), units);
    EXPECT_EQ(m_db->Count(QStringLiteral("OFFERTA_SEZIONI")), sections);
}

TEST_P(ControlsStore, WithoutTheOptionNothingIsWritten)
{
    // Overrides the 1 from SetUp; TearDown removes the entry whatever its value.
    SetOptionValue(QStringLiteral("REGOLAZIONE"), 0.0);
    auto a = std::make_unique<COffer>();
    BuildPersistenceUnit(*a);
    a->REGOLAZIONE = 1;
    a->ApplySaveChoice(OfferSaveChoice::NewOffer);
    ASSERT_TRUE(a->SaveOffer(nullptr)) << qPrintable(boxes());
    EXPECT_EQ(m_db->Count(QStringLiteral("OFFERTE_REGOLAZIONE")), 0);
}

ZOLVA_OFFERTE_ENGINES(ControlsStore);
