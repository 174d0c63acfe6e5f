// The silencer form, the pack and nozzle humidifier form and the steam
// humidifier form, offscreen: the silencer's pair rules and band edits,
// the humidifiers' pump rules, execution-type-3 rules and switch-off
// display, the steam form's controls by kind, its select and warnings.

#include "FrameFixture.h"

#include "model/Offer.h"
#include "model/SectionFactory.h"
#include "platform/Messages.h"
#include "sections/silencers/Silenziatore.h"
#include "sections/humidifiers/Umidificatore.h"
#include "sections/forms/OtherSectionForms.h"
#include "sections/multizone/forms/MultizonaTabView.h"
#include "sections/humidifiers/forms/UmidifVaporeView.h"
#include "sections/coils/BatteriaSect.h"
#include "sections/multizone/MultizonaSect.h"
#include "ui/SectionForms.h"
#include "ui/DAOCombo.h"
#include "support/TestCatalogue.h"
#include "support/TestSections.h"
#include "ui/EditControls.h"
#include "ui/MainFrame.h"
#include "ui/SectionGrid.h"
#include "ui/ZolvaDoc.h"

#include <QLabel>
#include <QPushButton>

using zolva::test::FrameFixture;

namespace {

// Value rows of the accessory catalogue: accessory, value, section, default.
struct Acc {
    int accessory, value, section;
    bool isDefault = false;
};

void FillAccessories(zolva::test::TestCatalogue &catalogue, const std::vector<Acc> &rows)
{
    std::vector<QVariantList> data;
    for (const Acc &a : rows)
        data.push_back({a.accessory, a.value, a.isDefault ? -1 : 0, 900000 + a.value, a.section, 0, 0, QVariant(), QString(), 0, 0,
                        QString(), QString(), QString(), QString(), 0, 0.0, 0.0, QString(), QString(),
                        a.isDefault ? QStringLiteral("1") : QStringLiteral("0"), 0});
    catalogue.cache.m_Accessori.OpenRows(
        {QStringLiteral("IDAccessorio"), QStringLiteral("IDValAccessorio"), QStringLiteral("Default"),
         QStringLiteral("IDDescr"), QStringLiteral("IDSEZIONE"), QStringLiteral("PrintAlways"), QStringLiteral("tipo"),
         QStringLiteral("CHECK"), QStringLiteral("FILE"), QStringLiteral("select"), QStringLiteral("ORDERACC"),
         QStringLiteral("Abilita"), QStringLiteral("Disabilita"), QStringLiteral("CodPrezzo"), QStringLiteral("tempo"),
         QStringLiteral("IDDescrDB"), QStringLiteral("VAL1"), QStringLiteral("VAL2"), QStringLiteral("VISIBILESEZ"),
         QStringLiteral("VISIBILE"), QStringLiteral("DefaultPelva"), QStringLiteral("ESCLUSO")},
        std::move(data));
}

std::unique_ptr<CBaseSect> CreateKind(int type)
{
    switch (type) {
    case SECT_SILENCER: return std::make_unique<CSilenziatore>();
    case SECT_PACK_HUMIDIFIER: return std::make_unique<CUmidifPacco>();
    case SECT_NOZZLE_HUMIDIFIER: return std::make_unique<CUmidifUgelli>();
    default: return nullptr;
    }
}

class OtherForms : public FrameFixture {
protected:
    void SetUp() override
    {
        FrameFixture::SetUp();
        FillAccessories(catalogue, {{83, 224, 20}, {83, 225, 20, true}, {83, 226, 20}, {84, 228, 20}, {84, 227, 20, true},
                                    {84, 526, 20}, {66, 179, 18, true}, {66, 180, 18}, {118, 678, 18, true}, {118, 308, 18},
                                    {118, 309, 18}, {118, 819, 18}, {68, 675, 18, true}, {68, 184, 18}, {71, 192, 19, true},
                                    {71, 193, 19}, {76, 677, 19, true}, {76, 205, 19}, {76, 206, 19}, {73, 676, 19, true}});
        for (int type : {SECT_SILENCER, SECT_PACK_HUMIDIFIER, SECT_NOZZLE_HUMIDIFIER})
            SetSectionCreator(type, &CreateKind);
        offer.IDMacchina = 3;
        offer.ESECUZIONE = 0;
        CMainFrame::SetDpiOverride(96);
    }
    void TearDown() override
    {
        CMainFrame::SetDpiOverride(0);
        FrameFixture::TearDown();
    }
    // The user picks a value in the accessory's row.
    static void Pick(CBaseGrid &view, int accessory, int value)
    {
        const int row = view.Grid().RowOfAccessory(accessory);
        ASSERT_GT(row, 0) << accessory;
        view.Grid().SetValueRowCol(row, 1, QString::number(value));
        view.Grid().ApplyRow(row, false, true);
        view.OnGridValueChanged(quintptr(row), 1);
    }
    static int Shown(CBaseGrid &view, int accessory)
    {
        return view.Grid().GetValueRowCol(view.Grid().RowOfAccessory(accessory), 1).toInt();
    }

    zolva::test::ScopedTestSections sections;
    zolva::test::TestCatalogue catalogue;
    COffer offer;
};

} // namespace

TEST_F(OtherForms, SilencerKeepsModelAndClassAPairAndShowsTheBands)
{
    auto *silencer = dynamic_cast<CSilenziatore *>(offer.AddSection(SECT_SILENCER, -1));
    ASSERT_TRUE(silencer);
    CSilenziatoreView view(nullptr);
    view.SetSection(silencer, SECT_SILENCER);
    view.OnInitialUpdate();
    EXPECT_EQ(view.m_pBaffleLabel->text(), QStringLiteral("T130820"));
    const auto bands = [&] {
        QStringList texts;
        for (CEditH *edit : view.m_pBands)
            texts << edit->text();
        return texts.join(QLatin1Char(' '));
    };
    EXPECT_EQ(bands(), QStringLiteral("4 5 18 23 33 37 30 19")); // 225 medium: row 1

    Pick(view, 83, 224); // the short model is low attenuation only
    EXPECT_EQ(Shown(view, 84), 228);
    EXPECT_EQ(bands(), QStringLiteral("5 8 13 19 29 30 23 13"));
    Pick(view, 84, 526); // a class the short model has not: model 225
    EXPECT_EQ(Shown(view, 83), 225);
    EXPECT_EQ(bands(), QStringLiteral("4 9 18 23 30 30 22 16"));
    Pick(view, 84, 228); // the low class is the short model's
    EXPECT_EQ(Shown(view, 83), 224);
    Pick(view, 83, 226); // another model leaves the low class: medium
    EXPECT_EQ(Shown(view, 84), 227);
    EXPECT_EQ(bands(), QStringLiteral("6 8 22 36 44 41 39 26"));
    EXPECT_EQ(silencer->GetAccessoryValue(83), 226);
    EXPECT_EQ(silencer->GetAccessoryValue(84), 227);
}

TEST_F(OtherForms, PackPumpFollowsThePack)
{
    auto *pack = dynamic_cast<CUmidifPacco *>(offer.AddSection(SECT_PACK_HUMIDIFIER, -1));
    ASSERT_TRUE(pack);
    CUmidificatoriView view(nullptr);
    view.SetSection(pack, SECT_PACK_HUMIDIFIER);
    view.OnInitialUpdate();
    Pick(view, 118, 309); // a pumped pack turns the pump on
    EXPECT_EQ(Shown(view, 66), 180);
    Pick(view, 118, 819);
    Pick(view, 66, 179); // no pump: the 100-mm pack of 50 %
    EXPECT_EQ(Shown(view, 118), 678);
    EXPECT_TRUE(pack->m_bCalculated);
}

TEST_F(OtherForms, PumpedPackOfASmallUnitInExecutionTypeThree)
{
    offer.ESECUZIONE = 3;
    offer.IDMacchina = 9;
    auto *pack = dynamic_cast<CUmidifPacco *>(offer.AddSection(SECT_PACK_HUMIDIFIER, -1));
    CUmidificatoriView view(nullptr);
    view.SetSection(pack, SECT_PACK_HUMIDIFIER);
    view.OnInitialUpdate();
    Pick(view, 118, 309);
    Pick(view, 118, 309); // the pack is pumped now: switched off below machine 10
    EXPECT_EQ(pack->GetWarningTextId(), 134920);
    EXPECT_EQ(view.TitleLabel()->text(), QStringLiteral("T134920"));
    EXPECT_FALSE(pack->m_bCalculated);
    // Hint 22 takes the bound 8: machine 9 shows nothing switched off.
    pack->SetStatusMessage(0);
    view.OnUpdate(nullptr, 22, nullptr);
    EXPECT_EQ(view.TitleLabel()->text(), QString());
    // With the size flag every pack of execution type 3 is off.
    offer.OPZIONEGRANDEZZA = 1;
    view.OnUpdate(nullptr, HINT_REFILL_GRIDS, nullptr);
    EXPECT_EQ(view.TitleLabel()->text(), QStringLiteral("T134920"));
}

TEST_F(OtherForms, NozzlesInExecutionTypeThreeEndWithoutPumpOnOneTube)
{
    offer.ESECUZIONE = 3;
    auto *nozzles = dynamic_cast<CUmidifUgelli *>(offer.AddSection(SECT_NOZZLE_HUMIDIFIER, -1));
    CUmidificatoriView view(nullptr);
    view.SetSection(nozzles, SECT_NOZZLE_HUMIDIFIER);
    view.OnInitialUpdate();
    EXPECT_EQ(view.TitleLabel()->text(), QStringLiteral("T134920"));
    Pick(view, 76, 206);
    EXPECT_EQ(Shown(view, 71), 192);
    EXPECT_EQ(Shown(view, 76), 677);
    EXPECT_EQ(nozzles->GetAccessoryValue(76), 677);

    offer.ESECUZIONE = 0;
    Pick(view, 76, 205); // a pumped tube turns the pump on
    EXPECT_EQ(Shown(view, 71), 193);
    Pick(view, 71, 192); // no pump: the single tube
    EXPECT_EQ(Shown(view, 76), 677);
}

// ---- the steam humidifier's form ----------------------------------------------------


namespace {

class SteamForm : public OtherForms {
protected:
    void SetUp() override
    {
        OtherForms::SetUp();
        FillAccessories(catalogue, {{78, 209, 17, true}, {78, 210, 17}, {78, 716, 17}, {78, 306, 17}, {78, 537, 17},
                                    {80, 674, 17, true}, {80, 214, 17}, {80, 216, 17}, {80, 217, 17}});
        SetSectionCreator(SECT_STEAM_HUMIDIFIER, [](int) -> std::unique_ptr<CBaseSect> { return std::make_unique<CUmidifVapore>(); });
        offer.Base1 = offer.Base1Rip = 1350;
        offer.Alt1 = offer.Alt1Rip = 900;
        offer.Portata = 5000;
        offer.Velgas = 5000 / 3600.0 / (1.35 * 0.9);
        steam = dynamic_cast<CUmidifVapore *>(offer.AddSection(SECT_STEAM_HUMIDIFIER, -1));
        ASSERT_TRUE(steam);
        offer.UpdateSectionLayout(false);
        view = std::make_unique<CUmidifVaporeView>(nullptr);
        view->SetSection(steam, SECT_STEAM_HUMIDIFIER);
        view->OnInitialUpdate();
    }
    void TearDown() override
    {
        view.reset();
        OtherForms::TearDown();
    }
    CUmidifVapore *steam = nullptr;
    std::unique_ptr<CUmidifVaporeView> view;
};

} // namespace

TEST_F(SteamForm, KindsShowTheirControlsAndKeepOrZeroTheFlow)
{
    EXPECT_TRUE(view->Control(1032)->isHidden()); // kind 209: nothing to enter
    Pick(*view, 78, 306);
    EXPECT_FALSE(view->Control(1032)->isHidden());
    EXPECT_FALSE(view->Control(1014)->isHidden());
    EXPECT_TRUE(view->Control(1034)->isHidden());
    steam->m_dSteamFlow = 40.0;
    Pick(*view, 78, 537); // within the producer group: the flow stays
    EXPECT_DOUBLE_EQ(steam->m_dSteamFlow, 40.0);
    EXPECT_EQ(Shown(*view, 80), 216); // atomised water needs a double separator
    EXPECT_FALSE(view->Control(1016)->isHidden());
    Pick(*view, 78, 716); // the other group zeroes flow and pressure
    EXPECT_DOUBLE_EQ(steam->m_dSteamFlow, 0.0);
    EXPECT_FALSE(view->Control(1034)->isHidden());
    EXPECT_EQ(steam->m_nGroup, 1);
    steam->m_dSteamFlow = 25.0;
    Pick(*view, 78, 306);
    EXPECT_DOUBLE_EQ(steam->m_dSteamFlow, 0.0);
    EXPECT_EQ(steam->m_nGroup, 2);
}

TEST_F(SteamForm, SelectShowsDeltaXOrTheWarning)
{
    Pick(*view, 78, 210);
    view->m_pFlow->setText(QStringLiteral("30"));
    view->m_pTgIn->setText(QStringLiteral("20"));
    view->m_pUmIn->setText(QStringLiteral("50"));
    view->OnSelect();
    EXPECT_EQ(view->m_pDeltaX->text(), QStringLiteral("5"));
    EXPECT_DOUBLE_EQ(steam->m_dSteamFlow, 30.0);
    // No tube catalogue here: no equipment for the flow.
    EXPECT_EQ(view->TitleLabel()->text(), QStringLiteral("T30165"));

    // A flow that oversaturates the air selects nothing.
    view->m_pUmIn->setText(QStringLiteral("95"));
    view->OnSelect();
    EXPECT_EQ(view->TitleLabel()->text(), QStringLiteral("T30163"));
    EXPECT_FALSE(steam->m_bSelectionValid);

    // Typing after a selection asks for a new one, and the figures of the
    // last one leave the form.
    steam->m_bSelectionValid = 1;
    view->m_pDeltaX->setText(QStringLiteral("5"));
    view->LengthEdit()->setText(QStringLiteral("950"));
    view->m_pFlow->setText(QStringLiteral("31"));
    view->OnInputChanged();
    EXPECT_FALSE(steam->m_bSelectionValid);
    EXPECT_FALSE(steam->IsCalculated());
    EXPECT_TRUE(view->m_pDeltaX->text().isEmpty());
    EXPECT_TRUE(view->LengthEdit()->text().isEmpty());
    EXPECT_EQ(view->m_pFlow->text(), QStringLiteral("31")); // what the user typed stays
}

// A refused edit gives back the selection its typing had put aside: the
// section is as it was before the user typed.
TEST_F(SteamForm, ARefusedFlowKeepsTheSelection)
{
    zolva::platform::MessageRecorder boxes;
    Pick(*view, 78, 210);
    steam->m_dSteamFlow = 30.0;
    steam->m_bSelectionValid = 1;
    steam->m_dShownDeltaX = 5.0;
    view->UpdateData(false);
    view->m_pFlow->setText(QStringLiteral("-5"));
    view->OnInputChanged();
    ASSERT_FALSE(steam->m_bSelectionValid);
    view->OnSelect();
    EXPECT_EQ(boxes.texts().size(), 1);
    EXPECT_TRUE(steam->m_bSelectionValid);
    EXPECT_DOUBLE_EQ(steam->m_dSteamFlow, 30.0);
    EXPECT_EQ(view->m_pFlow->text(), QStringLiteral("30"));
    EXPECT_EQ(view->m_pDeltaX->text(), QStringLiteral("5"));
    // A later accepted edit does not bring an old selection back.
    view->m_pFlow->setText(QStringLiteral("31"));
    view->OnInputChanged();
    view->m_pFlow->setText(QStringLiteral("0"));
    view->OnSelect();
    EXPECT_FALSE(steam->m_bSelectionValid);
}

// An inlet the unit gives (here its winter design air) is shown rounded
// and cannot be typed; a selection keeps the state itself, not the figures
// shown.
TEST_F(SteamForm, TheUnitsInletShownRoundedAndKept)
{
    offer.TEMPDRYSUM = 31.0;
    offer.TEMPDEWSUM = 18.0;
    offer.TEMPWDRYSUM = 21.234;
    Pick(*view, 78, 210);
    steam->UpdateAirStates(); // as the unit's calculation takes it
    view->UpdateData(false);
    EXPECT_EQ(view->m_pTgIn->text(), QStringLiteral("21.2"));
    EXPECT_EQ(view->m_pUmIn->text(), QStringLiteral("80.0"));
    EXPECT_TRUE(view->m_pTgIn->isReadOnly());
    EXPECT_TRUE(view->m_pUmIn->isReadOnly());
    view->m_pFlow->setText(QStringLiteral("10"));
    view->OnSelect();
    EXPECT_DOUBLE_EQ(steam->m_dSteamFlow, 10.0);
    EXPECT_DOUBLE_EQ(steam->m_dTgIn, 21.234);
    EXPECT_DOUBLE_EQ(steam->m_dUmIn, 80.0);
}

TEST_F(SteamForm, SizeFlagAndMachineRules)
{
    Pick(*view, 78, 306);
    steam->m_nSupplyScope = 2;
    view->UpdateData(false);
    offer.OPZIONEGRANDEZZA = 1;
    view->OnUpdate(nullptr, HINT_VIEWS_RELOAD, nullptr);
    EXPECT_EQ(view->m_pSupplyScope->GetSelectedData(), 1);
    EXPECT_EQ(steam->m_nSupplyScope, 1);
    offer.OPZIONEGRANDEZZA = 0;
    offer.IDMacchina = -1;
    offer.Velgas = 2.0;
    view->OnUpdate(nullptr, HINT_VIEWS_RELOAD, nullptr);
    EXPECT_FALSE(view->m_pSelect->isEnabled());
    // A fast face without separator warns.
    offer.IDMacchina = 3;
    offer.Velgas = 3.0;
    view->OnUpdate(nullptr, HINT_VIEWS_RELOAD, nullptr);
    EXPECT_EQ(steam->GetWarningTextId(), 102750);
}

// ---- the multizone's tab view -------------------------------------------------------

TEST_F(OtherForms, MultizoneShowsItsPageAndItsFourCoils)
{
    SetSectionCreator(SECT_MULTIZONE, [](int) -> std::unique_ptr<CBaseSect> { return std::make_unique<CMultizonaSect>(); });
    const section_forms::FormFactory *generic = section_forms::GenericForm();
    const section_forms::FormFactory previous = generic ? *generic : section_forms::FormFactory();
    section_forms::SetGenericForm([](QWidget *parent, CZolvaDoc *doc) -> QWidget * { return new CBaseGrid(doc, parent); });
    auto *zone = dynamic_cast<CMultizonaSect *>(offer.AddSection(SECT_MULTIZONE, -1));
    ASSERT_TRUE(zone);
    CMultizonaTabView view(nullptr);
    view.SetSection(zone, SECT_MULTIZONE);
    view.OnInitialUpdate();
    ASSERT_EQ(view.count(), 5);
    const char *const titles[5] = {"T13010", "T13020", "T13030", "T13040", "T13050"};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(view.tabText(i), QLatin1String(titles[i])) << i;
    // Each coil page shows its coil.
    const CMultizonaSect::Coil coils[4] = {CMultizonaSect::HeatingWater, CMultizonaSect::CoolingWater,
                                           CMultizonaSect::Condensing, CMultizonaSect::DirectExpansion};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(dynamic_cast<ISectionForm *>(view.GetTabView(i + 1))->GetSection(), zone->GetCoil(coils[i])) << i;
    // Typing 3 zones and leaving the page stores them.
    auto *first = dynamic_cast<CMultizonaTab1 *>(view.GetTabView(0));
    ASSERT_TRUE(first);
    EXPECT_EQ(first->m_pZones->text(), QStringLiteral("2"));
    first->m_pZones->setText(QStringLiteral("3"));
    view.SetActiveTab(2);
    EXPECT_EQ(zone->m_nZones, 3);
    section_forms::SetGenericForm(previous);
}

TEST_F(OtherForms, MultizoneGivesItsWaterCoilsTheirKindsAndItsTabsTheirImages)
{
    SetSectionCreator(SECT_MULTIZONE, [](int) -> std::unique_ptr<CBaseSect> { return std::make_unique<CMultizonaSect>(); });
    const section_forms::FormFactory *generic = section_forms::GenericForm();
    const section_forms::FormFactory previous = generic ? *generic : section_forms::FormFactory();
    section_forms::SetGenericForm([](QWidget *parent, CZolvaDoc *doc) -> QWidget * { return new CBaseGrid(doc, parent); });
    auto *zone = dynamic_cast<CMultizonaSect *>(offer.AddSection(SECT_MULTIZONE, -1));
    ASSERT_TRUE(zone);
    auto *heating = dynamic_cast<CBatteriaSect *>(zone->GetCoil(CMultizonaSect::HeatingWater));
    auto *cooling = dynamic_cast<CBatteriaSect *>(zone->GetCoil(CMultizonaSect::CoolingWater));
    ASSERT_TRUE(heating && cooling);
    // A heating coil not yet of its kind gets it (and its defaults); a
    // cooling coil of its kind keeps what was entered.
    heating->m_nType = SECT_CONDENSER_COIL;
    heating->Tlin = 55.0;
    cooling->m_nType = SECT_COOLING_COIL;
    cooling->Tlin = 6.0;
    {
        CMultizonaTabView view(nullptr);
        view.SetSection(zone, SECT_MULTIZONE);
        view.OnInitialUpdate();
        ASSERT_EQ(view.count(), 5);
        EXPECT_EQ(heating->m_nType, SECT_HEATING_COIL);
        EXPECT_EQ(heating->m_strTemplate, QStringLiteral("bRiscaldamento.ogl"));
        EXPECT_DOUBLE_EQ(heating->Tlin, 80.0);
        EXPECT_EQ(cooling->m_nType, SECT_COOLING_COIL);
        EXPECT_DOUBLE_EQ(cooling->Tlin, 6.0);
        // Five images, each its own: the green around them left out.
        QList<QImage> images;
        for (int i = 0; i < 5; ++i) {
            ASSERT_FALSE(view.tabIcon(i).isNull()) << i;
            images.append(view.tabIcon(i).pixmap(16, 16).toImage().convertToFormat(QImage::Format_ARGB32));
            EXPECT_EQ(qAlpha(images.back().pixel(0, 0)), 0) << i;
            EXPECT_EQ(qAlpha(images.back().pixel(8, 8)), 255) << i;
        }
        for (int i = 1; i < 5; ++i)
            EXPECT_NE(images[i].pixel(8, 8), images[i - 1].pixel(8, 8)) << i;
    }
    // Opened again: the heating coil is of its kind now and keeps its entries.
    heating->Tlin = 60.0;
    CMultizonaTabView again(nullptr);
    again.SetSection(zone, SECT_MULTIZONE);
    again.OnInitialUpdate();
    EXPECT_DOUBLE_EQ(heating->Tlin, 60.0);
    section_forms::SetGenericForm(previous);
}

TEST_F(SteamForm, RoofConstructionSuppliesProducersAndAtomisedWaterOnBoard)
{
    struct Case {
        int kind, roof;
        int scope;
    } cases[] = {{306, 1, 1}, {537, 1, 1}, {306, 0, 2}, {210, 1, 2}, {716, 1, 2}};
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.kind << " roof " << c.roof);
        Pick(*view, 78, c.kind);
        offer.TETTOINCLINATO = std::int16_t(c.roof);
        steam->m_nSupplyScope = 2;
        view->UpdateData(false);
        view->OnUpdate(nullptr, HINT_VIEWS_RELOAD, nullptr);
        EXPECT_EQ(steam->m_nSupplyScope, c.scope);
    }
    // Choosing the second scope in the box goes back to the first.
    Pick(*view, 78, 537);
    offer.TETTOINCLINATO = 1;
    view->m_pSupplyScope->SelectByData(2);
    view->OnSupplyScopeChanged();
    EXPECT_EQ(view->m_pSupplyScope->GetSelectedData(), 1);
    EXPECT_EQ(steam->m_nSupplyScope, 1);
    offer.TETTOINCLINATO = 0;
    view->m_pSupplyScope->SelectByData(2);
    view->OnSupplyScopeChanged();
    EXPECT_EQ(steam->m_nSupplyScope, 2);
}

TEST_F(SteamForm, ANegativeOrNoNumberFlowIsRefusedAndTheSectionKeepsItsInputs)
{
    zolva::platform::MessageRecorder boxes;
    Pick(*view, 78, 537);
    steam->m_dSteamFlow = 20.0;
    steam->m_dTgIn = 20.0;
    steam->m_dUmIn = 50.0;
    view->UpdateData(false);
    for (const char *typed : {"-30", "abc", "1e12"}) {
        SCOPED_TRACE(typed);
        boxes.clear();
        view->m_pFlow->setText(QString::fromLatin1(typed));
        view->OnSelect();
        EXPECT_EQ(boxes.texts().size(), 1);
        EXPECT_DOUBLE_EQ(steam->m_dSteamFlow, 20.0); // the section never took it
        EXPECT_EQ(view->m_pFlow->text(), QStringLiteral("20")); // the form shows what the section holds
        EXPECT_FALSE(steam->m_bSelectionValid);
    }
    // So is an inlet humidity above 100 %.
    boxes.clear();
    view->m_pUmIn->setText(QStringLiteral("120"));
    view->OnSelect();
    EXPECT_EQ(boxes.texts().size(), 1);
    EXPECT_DOUBLE_EQ(steam->m_dUmIn, 50.0);
}
