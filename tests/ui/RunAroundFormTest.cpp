// The run-around coil pair form, offscreen: two views of one unit (a
// supply-side and a return-side coil), the return side handing the rating
// to its partner's view and showing the results, the geometry hint, the
// kind-2 refusal, and the form registered as type 29's first tab.

#include "FrameFixture.h"

#include "app/SupplierLibraries.h"
#include "model/Offer.h"
#include "model/SectionFactory.h"
#include "model/WindowMessages.h"
#include "platform/Messages.h"
#include "platform/Notifier.h"
#include "sections/coils/BatteriaSect.h"
#include "sections/coils/forms/BatteriaBaseView.h"
#include "sections/coils/forms/BatteriaRecuperoView.h"
#include "support/TestSections.h"
#include "sections/other/forms/MyTabFormView.h"
#include "ui/EditControls.h"
#include "ui/MainFrame.h"
#include "ui/SectionForms.h"
#include "ui/ZolvaDoc.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

using namespace zolva::platform;
using zolva::test::FrameFixture;

namespace {

std::unique_ptr<CBaseSect> CreateRecovery(int) { return std::make_unique<CBatteriaRecuperoSect>(); }

QString Shown(const CBatteriaRecuperoView &view, int id)
{
    if (auto *l = qobject_cast<QLabel *>(view.Control(id)))
        return l->text();
    if (auto *e = qobject_cast<QLineEdit *>(view.Control(id)))
        return e->text();
    return QStringLiteral("<none>");
}

class RunAroundForm : public FrameFixture {
protected:
    static void SetUpTestSuite() { zolva::suppliers::LoadCalcLibrary(QStringLiteral(ZOLVA_DEMO_DIR)); }
    void SetUp() override
    {
        FrameFixture::SetUp();
        SetSectionCreator(SECT_RECOVERY_COIL, &CreateRecovery);
        doc = std::make_unique<CZolvaDoc>();
        COffer &unit = *doc->GetOffer();
        unit.IDMacchina = 4;
        unit.IDMacchinaReale = 104;
        unit.Base = unit.Baserip = 1770;
        unit.Altezza = unit.AltezzaRip = 1340;
        unit.Alt1 = unit.Alt1Rip = 1200;
        unit.Base1 = unit.Base1Rip = 1650;
        unit.Portata = unit.Portatarip = 10000;
        unit.Velgas = unit.VelgasRip = 10000 / 3600.0 / (1.65 * 1.2);
        CMainFrame::SetDpiOverride(96);
    }
    void TearDown() override
    {
        views.clear();
        doc.reset();
        CMainFrame::SetDpiOverride(0);
        FrameFixture::TearDown();
    }
    CBatteriaRecuperoSect *Add()
    {
        COffer &unit = *doc->GetOffer();
        auto *s = dynamic_cast<CBatteriaRecuperoSect *>(unit.AddSection(SECT_RECOVERY_COIL, -1));
        unit.UpdateSectionLayout(false);
        s->Calculate(unit.IDMacchina);
        return s;
    }
    CBatteriaRecuperoView &Form(CBatteriaRecuperoSect *c)
    {
        views.push_back(std::make_unique<CBatteriaRecuperoView>(doc.get()));
        CBatteriaRecuperoView &view = *views.back();
        view.SetSection(c, c->m_nType);
        view.OnInitialUpdate();
        view.SetPairLibrary(zolva::coils::LoadedPairLibrary());
        return view;
    }
    static void ChooseKind(CBatteriaRecuperoView &view, int kind)
    {
        view.m_pKind->setCurrentIndex(view.m_pKind->findData(kind));
        emit view.m_pKind->activated(view.m_pKind->currentIndex());
    }
    static void Type(QLineEdit *edit, double v)
    {
        edit->setText(QString::number(v));
        emit edit->textEdited(edit->text());
    }

    std::unique_ptr<CZolvaDoc> doc;
    std::vector<std::unique_ptr<CBatteriaRecuperoView>> views;
    zolva::test::ScopedTestSections sections;
    zolva::platform::MessageRecorder boxes;
};

} // namespace

TEST_F(RunAroundForm, ReturnSideHandsTheRatingToItsPartner)
{
    CBatteriaRecuperoSect *supply = Add();
    CBatteriaRecuperoSect *ret = Add();
    CBatteriaRecuperoView &a = Form(supply);
    CBatteriaRecuperoView &b = Form(ret);
    // A new coil: kind 2, nothing to calculate.
    EXPECT_FALSE(a.m_pCalculate->isEnabled());
    ChooseKind(a, 0);
    ChooseKind(b, 1);
    EXPECT_TRUE(a.m_pCalculate->isEnabled());
    Type(a.m_pTgin[0], -5.0);
    Type(a.m_pUmgin[0], 80.0);
    Type(b.m_pTgin[0], 20.0);
    Type(b.m_pUmgin[0], 50.0);
    Type(a.m_pLoopFlow, 2800.0);
    ASSERT_EQ(supply->TipoRecupero, 0);
    ASSERT_EQ(ret->TipoRecupero, 1);

    a.resize(1000, 900);
    b.resize(1000, 900);
    a.show();
    b.show();
    QTest::mouseClick(b.m_pCalculate, Qt::LeftButton);
    ASSERT_TRUE(supply->m_bPairCalculated) << b.StatusText().toStdString() << " / " << a.StatusText().toStdString();
    ASSERT_TRUE(ret->m_bPairCalculated);
    // Both forms show the pair: the return side after hint 1083.
    EXPECT_FALSE(Shown(a, 10681).isEmpty());
    EXPECT_FALSE(Shown(b, 10681).isEmpty());
    EXPECT_NEAR(Shown(b, 10520).toDouble(), ret->Tgout, 0.06);
    EXPECT_LT(ret->Tgout, 20.0);
    EXPECT_GT(supply->Tgout, -5.0);
    EXPECT_FALSE(Shown(a, 10750).isEmpty());
    EXPECT_FALSE(Shown(b, 10760).isEmpty());
    EXPECT_TRUE(supply->IsCalculated());
    EXPECT_TRUE(ret->IsCalculated());
    EXPECT_TRUE(a.grab().toImage().save(QStringLiteral(ZOLVA_BINARY_DIR "/runaround-supply-form.png")));
    EXPECT_TRUE(b.grab().toImage().save(QStringLiteral(ZOLVA_BINARY_DIR "/runaround-return-form.png")));

    // A change in either form clears the pair.
    Type(b.m_pTgin[0], 21.0);
    EXPECT_FALSE(ret->m_bPairCalculated);
}

TEST_F(RunAroundForm, GeometryHintMovesThePartnersRowAndBadInputRefuses)
{
    CBatteriaRecuperoSect *supply = Add();
    CBatteriaRecuperoSect *ret = Add();
    CBatteriaRecuperoView &a = Form(supply);
    CBatteriaRecuperoView &b = Form(ret);
    ChooseKind(a, 0);
    ChooseKind(b, 1);
    // P40 in row 1 of the supply form: the return form's row 2 follows.
    a.m_pGeometry[0]->setCurrentIndex(a.m_pGeometry[0]->findData(94));
    emit a.m_pGeometry[0]->activated(a.m_pGeometry[0]->currentIndex());
    EXPECT_EQ(b.m_pGeometry[1]->currentData().toInt(), 94);
    EXPECT_EQ(ret->TIPOBATT1, 94);

    // Inlets within 5 K: status 166980, nothing rated, the inputs stay.
    Type(a.m_pTgin[0], 18.0);
    Type(b.m_pTgin[0], 20.0);
    QTest::mouseClick(a.m_pCalculate, Qt::LeftButton);
    EXPECT_FALSE(supply->m_bPairCalculated);
    EXPECT_FALSE(a.StatusText().isEmpty());
    EXPECT_TRUE(a.LastMessageIds().contains(166980));
    EXPECT_EQ(supply->Tgin, 18.0);
}

TEST_F(RunAroundForm, FirstTabOfType29)
{
    section_forms::Clear();
    section_forms::RegisterMainWindowForms();
    RegisterCoilForms();
    CZolvaDoc frameDoc;
    CMainFrame frame(&frameDoc);
    ASSERT_EQ(frame.send(Window::MainFrame, UM_ADD_SECTION, quintptr(0xFFFF0000u | unsigned(SECT_RECOVERY_COIL)), 65000), 1);
    auto *host = dynamic_cast<CMyTabFormView *>(frame.SectionViews().back());
    ASSERT_TRUE(host);
    auto *page = dynamic_cast<CBatteriaRecuperoView *>(host->widget(0));
    ASSERT_TRUE(page);
    EXPECT_EQ(page->m_pKind->count(), 3);
    EXPECT_EQ(page->m_pGeometry[0]->count(), 2);
    section_forms::Clear();
}
