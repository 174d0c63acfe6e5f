// Every road that replaces or clears the unit, taken while the forms of a
// heat recovery (its damper tab entered), a fan and a water coil are open:
// new unit, new offer, open, the offer's own reset and clear, the wizard's
// "apply to all units" and the output walks. The units are the demo
// installation's two ready-made offers (a plate and a rotary recovery), on
// the offers database of each engine. A form that read its section after
// the section had gone is what the sanitizer build reports here.

#include "DemoFrameFixture.h"

#include "sections/common/SupplierLibraries.h"
#include "dialogs/SelAHUDlgPage3.h"
#include "model/BaseSect.h"
#include "model/SectionHostView.h"
#include "pricing/PricingEngine.h"
#include "sections/coils/forms/BatteriaBaseView.h"
#include "sections/fans/forms/VentilView.h"
#include "sections/mixing/forms/CameraMiscelaView.h"
#include "sections/filters/forms/FiltriView.h"
#include "sections/forms/OtherSectionForms.h"
#include "sections/plenums/forms/PlenumView.h"
#include "sections/recovery/RecuperatoreSect.h"
#include "sections/recovery/forms/RecoveryForms.h"

#include <QCheckBox>
#include <QFile>
#include <QTabWidget>

#include <functional>

using namespace zolva::platform;

namespace {

class UnitRoads : public zolva::test::DemoFrameTest {
protected:
    void RegisterForms() override
    {
        RegisterOtherSectionForms();
        RegisterCoilForms();
        section_forms::RegisterFilterForms();
        section_forms::RegisterRecoveryForms();
        section_forms::RegisterFanForms();
    }
    void SetUp() override
    {
        DemoFrameTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        ASSERT_TRUE(zolva::suppliers::SetupHoval({}, QStringLiteral(ZOLVA_DEMO_DIR)));
        AllowSizesUpTo(40);
        LoadDemoOffersAsCurrent();
    }
    void TearDown() override
    {
        page.reset();
        DemoFrameTest::TearDown();
        zolva::suppliers::UnloadSupplierLibraries();
    }
    // The demo offer opened through the frame, a water coil added, and the
    // forms of its recovery (damper tab entered), first fan and coil shown.
    void OpenWithForms(int offer)
    {
        frame->send(Window::MainFrame, UM_OPEN_OFFER, quintptr(offer), 0);
        ASSERT_GT(Unit().GetSectionCount(), 0) << qPrintable(boxes());
        ASSERT_EQ(frame->SectionViewCount(), Unit().GetSectionCount());
        frame->send(Window::MainFrame, UM_ADD_SECTION, quintptr(0xFFFF0000u | unsigned(SECT_HEATING_COIL)), 65000);
        CBaseSect *recovery = nullptr, *fan = nullptr, *coil = nullptr;
        for (int i = 0; i < Unit().GetSectionCount(); ++i) {
            CBaseSect *s = Unit().GetSection(i);
            if (!recovery && (s->m_nType == SECT_PLATE_RECOVERY || s->m_nType == SECT_ROTARY_RECOVERY))
                recovery = s;
            if (!fan && s->m_nType == SECT_FAN)
                fan = s;
            if (!coil && s->m_nType == SECT_HEATING_COIL)
                coil = s;
        }
        ASSERT_TRUE(recovery && fan && coil);
        ASSERT_NE(ShownPage<CVentilView>(fan), nullptr);
        ASSERT_NE(ShownPage<CBatteriaBaseView>(coil), nullptr);
        frame->send(Window::MainFrame, UM_SHOW_SECTION_VIEW, quintptr(recovery->GetPosition() - 1), 0);
        QApplication::processEvents();
        auto *tabs = dynamic_cast<CRecupTabView *>(frame->SectionViews()[size_t(recovery->GetPosition() - 1)]);
        ASSERT_NE(tabs, nullptr);
        ASSERT_GT(tabs->count(), 1);
        tabs->setCurrentIndex(1); // the dampers
        QApplication::processEvents();
        ASSERT_NE(dynamic_cast<CRecuperatoreSect *>(recovery)->m_pDamperForm, nullptr);
    }
    // After a road: the frame holds no view without its section.
    void ExpectViewsMatchTheUnit()
    {
        EXPECT_EQ(frame->SectionViewCount(), Unit().GetSectionCount());
        for (int i = 0; i < Unit().GetSectionCount(); ++i) {
            if (ISectionHostView *host = Unit().GetSection(i)->m_pHostView) {
                EXPECT_TRUE(i < frame->SectionViewCount()
                            && dynamic_cast<ISectionHostView *>(frame->SectionViews()[size_t(i)]) == host)
                    << i;
            }
        }
    }

    std::unique_ptr<CSelAHUDlgPage3> page;
    ScopedPricingEngine engine;
};

struct Road {
    const char *name;
    std::function<void()> take;
};

} // namespace

ZOLVA_OFFERTE_ENGINES(UnitRoads);

TEST_P(UnitRoads, EveryRoadThatReplacesTheUnitClosesItsFormsFirst)
{
    const std::vector<Road> roads{
        {"new unit", [this] { frame->OnUnitNew(); }},
        {"new offer", [this] { frame->OnOfferNew(); }},
        {"open the other offer",
         [this] {
             const int plate = DemoOfferId("Demo plate heat recovery"), rotary = DemoOfferId("Demo rotary heat recovery");
             frame->send(Window::MainFrame, UM_OPEN_OFFER, quintptr(Unit().IDOffer == plate ? rotary : plate), 0);
         }},
        {"the offer's unit reset", [this] { Unit().ResetUnit(false); }},
        {"the offer's unit cleared", [this] { Unit().ClearUnit(); }},
        {"the unit loaded again", [this] { Unit().LoadUnit(Unit().IDOfferRighe); }},
        {"apply the options to all units",
         [this] {
             page = std::make_unique<CSelAHUDlgPage3>(*doc);
             page->EnsureCreated();
             page->Check(1110)->setChecked(true); // the filters' state
             page->OnApplyToAllUnits();
         }},
        {"the list walk",
         [this] {
             Unit().IDOfferRighe = -1; // every unit loaded again, as after a version change
             frame->ProduceOfferOutputs(1);
         }},
        {"the price walk",
         [this] {
             Unit().IDOfferRighe = -1;
             frame->ProduceOfferOutputs(3);
         }},
    };
    for (const char *demo : {"Demo plate heat recovery", "Demo rotary heat recovery"}) {
        for (const Road &road : roads) {
            SCOPED_TRACE(std::string(demo) + ", " + road.name);
            const int offer = DemoOfferId(demo);
            ASSERT_GT(offer, 0);
            OpenWithForms(offer);
            if (HasFatalFailure())
                return;
            doc->SetModifiedFlag(false); // no question on these roads
            road.take();
            QApplication::processEvents();
            ExpectViewsMatchTheUnit();
            page.reset();
        }
    }
}

// The two demo offers in one, so that the walk computes the second unit
// while the forms of the first are open.
TEST_P(UnitRoads, TheWalkLoadsTheNextUnitOverTheOpenForms)
{
    const int plate = DemoOfferId("Demo plate heat recovery"), rotary = DemoOfferId("Demo rotary heat recovery");
    ASSERT_TRUE(m_db->Exec(QStringLiteral("UPDATE OFFERTE_RIGHE SET IDOffer = ? WHERE IDOffer = ?"), {plate, rotary}));
    OpenWithForms(plate);
    if (HasFatalFailure())
        return;
    ASSERT_EQ(Unit().m_arrRigheOfferta.size(), 2u);
    doc->SetModifiedFlag(false);
    // The added coil has no rating, so the first unit has no price: the walk
    // still loads the next unit before it ends.
    frame->ProduceOfferOutputs(3);
    ExpectViewsMatchTheUnit();
    // The walk computed the second unit without its forms and shows the one
    // the user had open again, with its forms.
    EXPECT_EQ(Unit().IDOfferRighe, Unit().m_arrRigheOfferta.front().m_nIdOfferRighe);
    EXPECT_GT(frame->SectionViewCount(), 0);
}
