// An opened plate unit is settled before its first price: the first sheet
// after the opening gives what every later one gives, in the window just
// after the load and without a window (as the offer walk opens it). The
// units are the demo installation's plate offer and a plate unit built in
// the window from scratch, stored and opened again. A unit opened again in
// the session takes the maker's list its first opening was given and keeps
// every figure and price of that opening.

#include "DemoFrameFixture.h"

#include "model/EngineHooks.h"
#include "model/Offer.h"
#include "sections/UnitOpening.h"
#include "platform/Helpers.h"
#include "pricing/PriceSheet.h"
#include "pricing/PricingEngine.h"
#include "sections/common/SupplierLibraries.h"
#include "sections/recovery/PlateSelection.h"
#include "sections/recovery/RecupStaticoSect.h"
#include "UnitFigures.h"

#include <sstream>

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

    // A plate unit built in the window from scratch, priced and saved as a new offer.
    void StorePlateUnitBuiltInTheWindow()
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
    }
    // The unit's figures with its plate's chosen exchanger, winter and summer.
    static std::vector<std::string> PlateFigures(COffer &u)
    {
        std::vector<std::string> lines = zolva::test::Figures(u);
        if (CRecupStaticoSect *p = PlateOf(u)) {
            std::ostringstream plate;
            plate.precision(17);
            for (const SRecuResult *r : {&p->m_risultato, &p->m_risultatoEstivo})
                plate << r->Code().toStdString() << ' ' << r->prezzo << ' ' << r->potenza << ' ' << r->dpEsterna << ' '
                      << r->dpEspulsa << ' ' << r->tEsterna << ' ' << r->tEspulsa << ' ' << r->rendimento << ' '
                      << r->rendimentoErp << ' ' << r->peso << ' ' << r->lunghezza << ' ' << r->TotalPrice() << " | ";
            plate << "pos " << p->m_nPos << ' ' << p->m_strBottomLine.toStdString();
            lines.push_back(plate.str());
        }
        return lines;
    }
    // The stored unit opened in the window with the library asked, then again
    // in the window and without one from the session's list: one set of figures.
    void ExpectReopenedAsFirstOpened(int offerId, bool plate)
    {
        COffer &u = Unit();
        ForgetPlateListings();
        const std::uint64_t before = PlateListingsAsked();
        ASSERT_TRUE(u.OpenOffer(offerId, -1)) << qPrintable(boxes());
        ASSERT_TRUE(frame->LoadCurrentUnit(nullptr)) << qPrintable(boxes());
        const std::vector<std::string> first = PlateFigures(u);
        ASSERT_GT(CurrencyToDouble(u.m_curUnitPrice), 0.0) << first[0];
        const std::uint64_t asked = PlateListingsAsked();
        EXPECT_EQ(asked > before, plate) << "the first opening asks the library for its plate's list";

        ASSERT_TRUE(u.OpenOffer(offerId, -1)) << qPrintable(boxes());
        ASSERT_TRUE(frame->LoadCurrentUnit(nullptr)) << qPrintable(boxes());
        zolva::test::ExpectSame(PlateFigures(u), first, "opened again in the window");
        COffer walked;
        ASSERT_TRUE(walked.OpenOffer(offerId, -1)) << qPrintable(boxes());
        ASSERT_TRUE(OpenStoredUnit(walked)) << qPrintable(boxes());
        zolva::test::ExpectSame(PlateFigures(walked), first, "opened again without a window");
        EXPECT_EQ(PlateListingsAsked(), asked) << "a unit opened again asks the library nothing";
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
    StorePlateUnitBuiltInTheWindow();
    if (!HasFatalFailure())
        ExpectSettledOnOpening(Unit().IDOffer);
}

TEST_P(PlateFirstPrice, TheDemoUnitsOpenedAgainKeepTheFiguresOfTheirFirstOpening)
{
    LoadDemoOffersAsCurrent();
    if (HasFatalFailure())
        return;
    for (const auto &[name, plate] : {std::pair{"Demo plate heat recovery", true}, std::pair{"Demo rotary heat recovery", false}}) {
        SCOPED_TRACE(name);
        const int offer = DemoOfferId(name);
        ASSERT_GT(offer, 0);
        ExpectReopenedAsFirstOpened(offer, plate);
    }
}

TEST_P(PlateFirstPrice, APlateUnitBuiltInTheWindowOpenedAgainKeepsTheFiguresOfItsFirstOpening)
{
    StorePlateUnitBuiltInTheWindow();
    if (!HasFatalFailure())
        ExpectReopenedAsFirstOpened(Unit().IDOffer, true);
}
