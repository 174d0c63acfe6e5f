// The user's road through a run-around pair across two units of one offer,
// on the demo catalogue: the first unit's supply-side coil rated and saved
// as a new offer; a second unit in the same offer whose return-side coil
// picks it from the pair list, rated and saved; each unit reopened through
// the main window with the link in both rows, and the first unit saved
// again (its coil under a new row id) without losing it.

#include "../pricing/PricingCatalogue.h"
#include "../sections/other/DemoSections.h"
#include "RunAroundSteps.h"
#include "sections/common/SupplierLibraries.h"
#include "ui/TabFormView.h"
#include "db/Language.h"
#include "db/TextLookup.h"
#include "model/SectionFactory.h"
#include "model/WindowMessages.h"
#include "sections/coils/BatteriaSect.h"
#include "sections/coils/forms/BatteriaBaseView.h"
#include "sections/coils/forms/BatteriaRecuperoView.h"
#include "DemoFrameFixture.h"
#include "support/OfferteFixture.h"
#include "support/TestDrawingHooks.h"
#include "support/WindowMessages.h"
#include "ui/EditControls.h"
#include "ui/FrameDialogs.h"
#include "ui/MainFrame.h"
#include "ui/SectionForms.h"
#include "ui/ZolvaDoc.h"

#include <QApplication>
#include <QDateTime>
#include <QPushButton>
#include <QTest>

using namespace zolva::platform;
using zolva::test::ChooseKind;
using zolva::test::Type;
using zolva::platform::OfferSaveChoice;

namespace {

class RunAroundUnitsWalk : public zolva::test::DemoFrameTest {
protected:
    static void SetUpTestSuite() { zolva::suppliers::LoadCalcLibrary(QStringLiteral(ZOLVA_DEMO_DIR)); }
    void RegisterForms() override { RegisterCoilForms(); }
    CBatteriaRecuperoSect *AddCoil()
    {
        EXPECT_EQ(frame->send(Window::MainFrame, UM_ADD_SECTION, quintptr(0xFFFF0000u | unsigned(SECT_RECOVERY_COIL)), 65000),
                  1);
        Unit().RecalculateAllSections();
        return dynamic_cast<CBatteriaRecuperoSect *>(Unit().GetSection(-1));
    }
    int StoredLink(int sectionId)
    {
        return m_db->Value(QStringLiteral("SELECT OFFSECONDBATT FROM SEZIONE_BATTERIERECUPERO WHERE IDSEZOFFERTA = ?"),
                           {sectionId})
            .toInt();
    }
    int CoilRowOf(int unitRowId)
    {
        return m_db->Value(QStringLiteral("SELECT IDSEZOFFERTA FROM SEZIONE_BATTERIERECUPERO WHERE IDOffer = ?"), {unitRowId})
            .toInt();
    }
    bool Reopen(int offerId, int unitRowId)
    {
        return Unit().OpenOffer(offerId, unitRowId) && frame->LoadCurrentUnit(nullptr);
    }
};

} // namespace

ZOLVA_OFFERTE_ENGINES(RunAroundUnitsWalk);

TEST_P(RunAroundUnitsWalk, TwoUnitsLinkedThroughThePairListKeepTheLink)
{
    COffer &offer = Unit();
    StartUnit(QStringLiteral("Bianchi Clima"), 1, 2, 5000);
    offer.PosRipresa = -1;

    // Unit 1: the supply side of the loop, outdoor air.
    CBatteriaRecuperoSect *supply = AddCoil();
    ASSERT_NE(supply, nullptr);
    CBatteriaRecuperoView *a = ShownPage<CBatteriaRecuperoView>(supply);
    ASSERT_NE(a, nullptr);
    ChooseKind(*a, 0);
    Type(a->m_pTgin[0], -5.0);
    Type(a->m_pUmgin[0], 80.0);
    // The other unit's coil is not there yet: its air and size as expected.
    Type(a->m_pTgin[1], 22.0);
    Type(a->m_pUmgin[1], 45.0);
    Type(a->m_pFlow[1], 4000.0);
    Type(a->m_pWidth[1], 1050.0);
    Type(a->m_pHeight[1], 750.0);
    QTest::mouseClick(a->m_pCalculate, Qt::LeftButton);
    ASSERT_TRUE(supply->m_bPairCalculated) << qPrintable(a->StatusText()) << qPrintable(boxes());
    offer.ApplySaveChoice(OfferSaveChoice::NewOffer);
    ASSERT_TRUE(offer.SaveOffer(nullptr)) << qPrintable(boxes());
    doc->SetModifiedFlag(false); // saved, as the save command leaves it
    const int offerId = offer.IDOffer, row1 = offer.IDOfferRighe;
    const int coilA = CoilRowOf(row1);
    ASSERT_GT(coilA, 0);

    // Unit 2 in the same offer: its return-side coil picks unit 1's coil.
    frame->OnUnitNew();
    ASSERT_EQ(offer.GetSectionCount(), 0);
    ASSERT_EQ(offer.IDOffer, offerId);
    zolva::test::SetDemoSize(offer, 2, 5000);
    CBatteriaRecuperoSect *ret = AddCoil();
    ASSERT_NE(ret, nullptr);
    CBatteriaRecuperoView *b = ShownPage<CBatteriaRecuperoView>(ret);
    ASSERT_NE(b, nullptr);
    ChooseKind(*b, 1);
    b->FillPairList();
    const int entry = b->m_pPair->findData(coilA);
    ASSERT_GE(entry, 0) << b->m_pPair->count();
    b->m_pPair->setCurrentIndex(entry);
    emit b->m_pPair->activated(entry);
    EXPECT_EQ(ret->OFFSECONDBATT, coilA);
    EXPECT_DOUBLE_EQ(ret->TGIN1, -5.0); // the chosen coil's air, carried in the second-coil fields
    Type(b->m_pTgin[0], 22.0);
    Type(b->m_pUmgin[0], 45.0);
    QTest::mouseClick(b->m_pCalculate, Qt::LeftButton);
    ASSERT_TRUE(ret->m_bPairCalculated) << qPrintable(b->StatusText()) << qPrintable(boxes());
    offer.ApplySaveChoice(OfferSaveChoice::NewUnitInOffer);
    ASSERT_TRUE(offer.SaveOffer(nullptr)) << qPrintable(boxes());
    const int row2 = offer.IDOfferRighe;
    ASSERT_NE(row2, row1);
    const int coilB = CoilRowOf(row2);
    ASSERT_GT(coilB, 0);
    EXPECT_EQ(StoredLink(coilB), coilA);
    EXPECT_EQ(StoredLink(coilA), coilB); // the save of unit 2 wrote into unit 1's row

    // Unit 1 reopened: its coil knows who chose it; saved again under a new
    // row id, unit 2's coil follows.
    ASSERT_TRUE(Reopen(offerId, row1)) << qPrintable(boxes());
    auto *back = dynamic_cast<CBatteriaRecuperoSect *>(offer.GetSection(0));
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->TipoRecupero, 0);
    EXPECT_EQ(back->OFFSECONDBATT, coilB);
    a = ShownPage<CBatteriaRecuperoView>(back);
    ASSERT_NE(a, nullptr);
    QTest::mouseClick(a->m_pCalculate, Qt::LeftButton);
    ASSERT_TRUE(back->m_bPairCalculated) << qPrintable(a->StatusText()) << qPrintable(boxes());
    offer.ApplySaveChoice(OfferSaveChoice::CurrentUnit);
    ASSERT_TRUE(offer.SaveOffer(nullptr)) << qPrintable(boxes());
    const int row1b = offer.IDOfferRighe;
    const int coilA2 = CoilRowOf(row1b);
    ASSERT_GT(coilA2, 0);
    EXPECT_EQ(StoredLink(coilA2), coilB);
    EXPECT_EQ(StoredLink(coilB), coilA2);

    // Unit 2 reopened: the link is intact.
    ASSERT_TRUE(Reopen(offerId, row2)) << qPrintable(boxes());
    ASSERT_EQ(offer.IDOfferRighe, row2);
    auto *back2 = dynamic_cast<CBatteriaRecuperoSect *>(offer.GetSection(0));
    ASSERT_NE(back2, nullptr);
    EXPECT_EQ(back2->TipoRecupero, 1);
    EXPECT_EQ(back2->OFFSECONDBATT, coilA2);
    b = ShownPage<CBatteriaRecuperoView>(back2);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->m_pPair->currentData().toInt(), coilA2);
}
