// An opened plate unit is settled before its first price: the first sheet
// after the opening gives what every later one gives, in the window just
// after the load and without a window (as the offer walk opens it). The
// units are the demo installation's plate offer and a plate unit built in
// the window from scratch, stored and opened again.

#include "DemoFrameFixture.h"

#include "model/EngineHooks.h"
#include "model/Offer.h"
#include "model/UnitOpening.h"
#include "platform/Helpers.h"
#include "pricing/PriceSheet.h"
#include "pricing/PricingEngine.h"
#include "sections/common/SupplierLibraries.h"
#include "sections/recovery/RecupStaticoSect.h"

#include <vector>

using namespace zolva::platform;
using zolva::platform::OfferSaveChoice;

namespace {

CRecupStaticoSect *PlateOf(COffer &u)
{
    for (int i = 0; i < u.GetSectionCount(); ++i)
        if (auto *p = dynamic_cast<CRecupStaticoSect *>(u.GetSection(i)))
            return p;
    return nullptr;
}

double Sheet(COffer &u) { return CurrencyToDouble(zolva::pricing::CalcPriceSheet(u, false, nullptr)); }

class PlateFirstPrice : public zolva::test::DemoFrameTest {
protected:
    void RegisterForms() override { RegisterPlateUnitForms(); }
    void SetUp() override
    {
        DemoFrameTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        LoadDemoSuppliers();
        if (HasFatalFailure())
            return;
        AllowSizesUpTo(40);
    }
    void TearDown() override
    {
        DemoFrameTest::TearDown();
        zolva::suppliers::UnloadSupplierLibraries();
    }
    CBaseSect *Add(int type)
    {
        EXPECT_EQ(frame->send(Window::MainFrame, UM_ADD_SECTION, quintptr(0xFFFF0000u | unsigned(type)), 65000), 1);
        COffer &u = Unit();
        for (int i = u.GetSectionCount() - 1; i >= 0; --i)
            if (u.GetSection(i)->m_nType == type)
                return u.GetSection(i);
        return nullptr;
    }
    // The stored unit's price just after the window's load, then a sheet
    // once and twice more; and the same without a window: all one figure.
    void ExpectSettledOnOpening(int offerId)
    {
        COffer &u = Unit();
        ASSERT_TRUE(u.OpenOffer(offerId, -1)) << qPrintable(boxes());
        ASSERT_TRUE(frame->LoadCurrentUnit(nullptr)) << qPrintable(boxes());
        ASSERT_NE(PlateOf(u), nullptr);
        const double loaded = CurrencyToDouble(u.m_curUnitPrice);
        ASSERT_GT(loaded, 0.0) << qPrintable(boxes());
        const double once = Sheet(u);
        const double twice = Sheet(u);
        EXPECT_DOUBLE_EQ(once, loaded) << "the window's first price after the load";
        EXPECT_DOUBLE_EQ(twice, once);

        COffer walked;
        ASSERT_TRUE(walked.OpenOffer(offerId, -1)) << qPrintable(boxes());
        ASSERT_TRUE(OpenStoredUnit(walked)) << qPrintable(boxes());
        const double opened = CurrencyToDouble(walked.m_curUnitPrice);
        EXPECT_DOUBLE_EQ(opened, once) << "opened without a window";
        EXPECT_DOUBLE_EQ(Sheet(walked), once);
        EXPECT_DOUBLE_EQ(Sheet(walked), once);
    }

    ScopedPricingEngine engine;
};

} // namespace

ZOLVA_OFFERTE_ENGINES(PlateFirstPrice);

TEST_P(PlateFirstPrice, TheDemoPlateUnitIsPricedSettledOnItsFirstSheet)
{
    LoadDemoOffersAsCurrent();
    if (HasFatalFailure())
        return;
    const int offer = DemoOfferId("Demo plate heat recovery");
    ASSERT_GT(offer, 0);
    ExpectSettledOnOpening(offer);
}

TEST_P(PlateFirstPrice, APlateUnitBuiltInTheWindowIsPricedSettledOnItsFirstSheet)
{
    StartSizedUnit(QStringLiteral("Bianchi Impianti"), 0, 4, 14000);
    COffer &u = Unit();
    for (int type : {SECT_CELL_FILTER, SECT_PLATE_RECOVERY, SECT_FAN, SECT_FAN})
        ASSERT_NE(Add(type), nullptr) << type;
    u.UpdateSectionLayout(false);
    zolva::test::RunDesignerCommands(u, {});
    ASSERT_GT(Sheet(u), 0.0) << qPrintable(boxes());
    u.ApplySaveChoice(OfferSaveChoice::NewOffer);
    ASSERT_TRUE(u.SaveOffer(nullptr)) << qPrintable(boxes());
    ExpectSettledOnOpening(u.IDOffer);
}
