// The run-around coil pair form, offscreen: two views of one unit (a
// supply-side and a return-side coil), the return side handing the rating
// to its partner's view and showing the results, the geometry hint, the
// kind-2 refusal, and the form registered as type 29's first tab.

#include "FrameFixture.h"
#include "RunAroundSteps.h"

#include "sections/common/SupplierLibraries.h"
#include "model/Offer.h"
#include "model/SectionFactory.h"
#include "model/WindowMessages.h"
#include "platform/Messages.h"
#include "platform/Notifier.h"
#include "sections/coils/BatteriaSect.h"
#include "sections/coils/forms/BatteriaBaseView.h"
#include "sections/coils/forms/BatteriaRecuperoView.h"
#include "support/TestSections.h"
#include "ui/MyTabFormView.h"
#include "ui/EditControls.h"
#include "ui/MainFrame.h"
#include "ui/SectionForms.h"
#include "ui/ZolvaDoc.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

using namespace zolva::platform;
using zolva::test::ChooseKind;
using zolva::test::Type;
using zolva::test::FrameFixture;

namespace {

// Registered by SetUp for SECT_RECOVERY_COIL, so that AddSection builds the real coil class and
// the dynamic_cast in Add succeeds. The int argument is ignored.
std::unique_ptr<CBaseSect> CreateRecovery(int) { return std::make_unique<CBatteriaRecuperoSect>(); }

QString Shown(const CBatteriaRecuperoView &view, int id)
{
    if (auto *l = qobject_cast<QLabel *>(view.Control(id)))
        return l->text();
    if (auto *e = qobject_cast<QLineEdit *>(view.Control(id)))
        return e->text();
    return QStringLiteral("<none>");
}

// Fixture for one document with one unit. Tests add coils with Add, set stored fields where the
// case needs them, then open views with Form. That order matters, because opening a view fills its
// lists from the section and can write defaults back into it.
class RunAroundForm : public FrameFixture {
protected:
    // Runs once before the first test of the suite, so the tests share one loaded library.
    static void SetUpTestSuite() { zolva::suppliers::LoadCalcLibrary(QStringLiteral(ZOLVA_DEMO_DIR)); }
    void SetUp() override
    {
        FrameFixture::SetUp();
        // Must come before the first Add, which relies on this creator when it calls AddSection.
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
        // Air speed over the 1.65 by 1.2 m opening given by Base1 and Alt1: 10000 per hour is 2.78
        // per second, and over 1.98 square metres that is about 1.40 m/s. The 3600.0 keeps the
        // division in floating point.
        unit.Velgas = unit.VelgasRip = 10000 / 3600.0 / (1.65 * 1.2);
        // The override is static and would outlast the test, so TearDown sets it back to 0.
        CMainFrame::SetDpiOverride(96);
    }
    void TearDown() override
    {
        // The views were built on the raw document pointer and point at its sections, so they have
        // to go before the document does.
        views.clear();
        doc.reset();
        CMainFrame::SetDpiOverride(0);
        FrameFixture::TearDown();
    }
    // Appends a recovery coil to the unit and brings it to a calculated state: layout first, then
    // Calculate. The returned plain pointer is never deleted by the tests. A test that moves the
    // coil afterwards has to repeat both steps, as the supply and return line test does.
    CBatteriaRecuperoSect *Add()
    {
        COffer &unit = *doc->GetOffer();
        auto *s = dynamic_cast<CBatteriaRecuperoSect *>(unit.AddSection(SECT_RECOVERY_COIL, -1));
        unit.UpdateSectionLayout(false);
        s->Calculate(unit.IDMacchina);
        return s;
    }
    // Opens a view on a coil and keeps it alive until TearDown. The returned reference stays valid
    // when more views are added, because the vector holds pointers and growing it does not move
    // the views themselves.
    CBatteriaRecuperoView &Form(CBatteriaRecuperoSect *c)
    {
        views.push_back(std::make_unique<CBatteriaRecuperoView>(doc.get()));
        CBatteriaRecuperoView &view = *views.back();
        // The section is bound before the initial update, since that update is what fills the
        // lists from it.
        view.SetSection(c, c->m_nType);
        view.OnInitialUpdate();
        view.SetPairLibrary(zolva::coils::LoadedPairLibrary());
        return view;
    }

    // Declared before the views, so the reverse order of member destruction also drops the views
    // first.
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
    // Kind 0 makes this the supply side and kind 1 the return side. Choosing a side is also what
    // enables the calculate button, which is disabled for the initial kind 2.
    ChooseKind(a, 0);
    ChooseKind(b, 1);
    EXPECT_TRUE(a.m_pCalculate->isEnabled());
    Type(a.m_pTgin[0], -5.0);
    Type(a.m_pUmgin[0], 80.0);
    Type(b.m_pTgin[0], 20.0);
    Type(b.m_pUmgin[0], 50.0);
    // Typed in the supply form alone, although the click below is on the return form: the rating
    // has to find the flow, and the supply inlet values, through the partner.
    Type(a.m_pLoopFlow, 2800.0);
    ASSERT_EQ(supply->TipoRecupero, 0);
    ASSERT_EQ(ret->TipoRecupero, 1);

    a.resize(1000, 900);
    b.resize(1000, 900);
    a.show();
    b.show();
    // Clicking on the return side is the point of the test. The supply coil can only become rated
    // here if the request is passed on to its view.
    QTest::mouseClick(b.m_pCalculate, Qt::LeftButton);
    ASSERT_TRUE(supply->m_bPairCalculated) << b.StatusText().toStdString() << " / " << a.StatusText().toStdString();
    ASSERT_TRUE(ret->m_bPairCalculated);
    // Both forms show the pair: the return side after hint 1083.
    EXPECT_FALSE(Shown(a, 10681).isEmpty());
    EXPECT_FALSE(Shown(b, 10681).isEmpty());
    // The label holds rounded text while Tgout is the full value. A figure with one decimal can be
    // off by 0.05, hence the 0.06 tolerance.
    EXPECT_NEAR(Shown(b, 10520).toDouble(), ret->Tgout, 0.06);
    EXPECT_LT(ret->Tgout, 20.0);
    EXPECT_GT(supply->Tgout, -5.0);
    EXPECT_FALSE(Shown(a, 10750).isEmpty());
    EXPECT_FALSE(Shown(b, 10760).isEmpty());
    EXPECT_TRUE(supply->IsCalculated());
    EXPECT_TRUE(ret->IsCalculated());
    // The images are written for viewing and are not compared with anything; the test fails only
    // if one cannot be saved.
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
    // Qt emits activated only for a choice made by the user, not for setCurrentIndex, so the
    // signal is raised by hand to run the form's handler.
    emit a.m_pGeometry[0]->activated(a.m_pGeometry[0]->currentIndex());
    // The rows cross over: index 0 in one form is the coil itself, and the same coil is index 1 in
    // the partner's form. The partner's section keeps it in TIPOBATT1.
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
    // The form registry is shared by the whole process, so it is emptied before the test registers
    // its forms and again at the end.
    section_forms::Clear();
    section_forms::RegisterMainWindowForms();
    RegisterCoilForms();
    CZolvaDoc frameDoc;
    // The frame keeps to its own document, declared first so that it is destroyed after the frame.
    CMainFrame frame(&frameDoc);
    // The first parameter packs the section type in the low 16 bits and 0xFFFF in the high 16
    // bits: type 29 gives 0xFFFF001D. The value is built unsigned so that widening it to quintptr
    // does not fill the upper half with ones.
    ASSERT_EQ(frame.send(Window::MainFrame, UM_ADD_SECTION, quintptr(0xFFFF0000u | unsigned(SECT_RECOVERY_COIL)), 65000), 1);
    auto *host = dynamic_cast<CMyTabFormView *>(frame.SectionViews().back());
    ASSERT_TRUE(host);
    // Index 0 is the first tab of the host, so the cast checks both the order of the tabs and the
    // class of the page.
    auto *page = dynamic_cast<CBatteriaRecuperoView *>(host->widget(0));
    ASSERT_TRUE(page);
    EXPECT_EQ(page->m_pKind->count(), 3);
    EXPECT_EQ(page->m_pGeometry[0]->count(), 2);
    section_forms::Clear();
}

// ---- the stored makes 5 and 9, the bound hidden boxes, Enter, option 29 --------

namespace {

// Returns the item texts in list order, so comparing the result checks the order of the entries as
// well as their wording.
QStringList Entries(const QComboBox *list)
{
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out << list->itemText(i);
    return out;
}

// A view that stores each hint it receives with the id of the hint object, or -1 when there is
// none. The sender is not recorded.
struct HintRecorder : IDocView {
    void OnUpdate(IDocView *, int hint, CHintObj *object) override
    {
        hints.push_back({hint, object ? object->m_nId : -1});
    }
    std::vector<std::pair<int, int>> hints;
};

} // namespace

TEST_F(RunAroundForm, Make5ListsTakeTheStoredChoicesOnlyWhileTheUnitLoads)
{
    CBatteriaRecuperoSect *c = Add();
    c->marca = 5;
    c->TipoBatt = 1;
    c->PassoAlette = 3.5;
    c->telaio = 12;
    c->TipoTubo = 2;
    c->TipoAletta = 0;
    c->TipoGlic = 2;
    COffer &unit = *doc->GetOffer();
    // The flag is set just around the opening of the form, because the initial update reads it to
    // choose between the stored values and the make's defaults.
    unit.m_bLoading = true;
    CBatteriaRecuperoView &loaded = Form(c);
    unit.m_bLoading = false;
    EXPECT_EQ(Entries(loaded.m_pGeometry[0]), (QStringList{QStringLiteral("6030V"), QStringLiteral("3329S")}));
    EXPECT_EQ(loaded.m_pGeometry[0]->currentData().toInt(), 1);
    EXPECT_EQ(loaded.m_pPitch[0]->currentText(), QStringLiteral("3.5 mm"));
    EXPECT_EQ(loaded.m_pPitch[0]->count(), 15);
    EXPECT_EQ(loaded.m_pFrame[0]->count(), 25);
    EXPECT_EQ(loaded.m_pFrame[0]->currentIndex(), 12);
    EXPECT_EQ(loaded.m_pTube[0]->count(), 2); // geometry 1: 0.40 and 0.70 mm
    // TipoTubo was stored as 2 but the list has only positions 0 and 1, so the stored value is not
    // the position in this list.
    EXPECT_EQ(loaded.m_pTube[0]->currentIndex(), 1);
    EXPECT_EQ(loaded.m_pFin[0]->count(), 5);
    EXPECT_EQ(loaded.m_pGlycol->count(), 2);
    EXPECT_EQ(loaded.m_pGlycol->currentData().toInt(), 2);
    EXPECT_FALSE(loaded.Control(10572)->isHidden()); // the minimum-efficiency controls come with the make

    // Saved back: the make and the glycol kind stay what they are (neither is
    // an entry's position).
    loaded.UpdateData(true);
    EXPECT_EQ(c->marca, 5);
    EXPECT_EQ(c->TipoGlic, 2);
    EXPECT_EQ(c->telaio, 12);

    // The 0.12 mm fin at 3.5 mm: the first fin of 0.20 mm or more, of any code.
    loaded.m_pFin[0]->setCurrentIndex(0);
    // Called directly for row 1, since setCurrentIndex alone does not raise the signal of a user's
    // choice.
    loaded.ApplyFinRules(0);
    EXPECT_EQ(loaded.m_pFin[0]->currentIndex(), 3);
    // The selection packs a code in the high 16 bits and the thickness in thousandths of a
    // millimetre in the low 16: code 2 and 0.20 mm give 131272.
    EXPECT_EQ(c->SELALETTA, 2 * 65536 + 200);

    // Opened outside a load: the make's defaults.
    CBatteriaRecuperoView &fresh = Form(c);
    EXPECT_EQ(fresh.m_pGeometry[0]->currentData().toInt(), 2);
    EXPECT_EQ(c->TipoBatt, 2);
    EXPECT_EQ(fresh.m_pPitch[0]->currentText(), QStringLiteral("2.0 mm"));
    EXPECT_EQ(c->PassoAlette, 2.0);
    EXPECT_EQ(fresh.m_pFrame[0]->currentIndex(), 9);
    EXPECT_EQ(fresh.m_pTube[0]->count(), 3); // geometry 2: 0.35, 0.40, 0.70 mm
    EXPECT_EQ(fresh.m_pTube[0]->currentIndex(), 0);
    EXPECT_EQ(fresh.m_pFin[0]->currentIndex(), 1);
    EXPECT_EQ(c->TipoGlic, 0);
}

TEST_F(RunAroundForm, Make9ListsCountFinsPerInchAndShowTheHeaderLists)
{
    CBatteriaRecuperoSect *c = Add();
    c->marca = 9;
    // The two rows get different geometries, code 3 for 5/8" and code 2 for 1/2", so that each
    // row's lists must follow its own geometry.
    c->TipoBatt = 3;
    c->TIPOBATT1 = 2;
    c->PassoAlette = 0.0; // no stored pitch: the geometry's first entry
    c->PASSOALETTE1 = 9.0;
    c->TipoGlic = 3;
    COffer &unit = *doc->GetOffer();
    unit.m_bLoading = true;
    CBatteriaRecuperoView &view = Form(c);
    unit.m_bLoading = false;
    view.resize(1000, 900);
    view.show();
    EXPECT_EQ(Entries(view.m_pGeometry[0]), (QStringList{QStringLiteral("1/2inch"), QStringLiteral("5/8inch")}));
    // 5/8": 4 to 12 fins per inch; 1/2": 6 to 12.
    EXPECT_EQ(view.m_pPitch[0]->itemText(0), QStringLiteral("4 by inch"));
    // Both ends count: 4 to 12 gives 9 entries, and 6 to 12 in the other row gives 7.
    EXPECT_EQ(view.m_pPitch[0]->count(), 9);
    EXPECT_EQ(view.m_pPitch[1]->itemText(0), QStringLiteral("6 by inch"));
    EXPECT_EQ(view.m_pPitch[1]->count(), 7);
    EXPECT_EQ(view.m_pPitch[0]->currentText(), QStringLiteral("4 by inch"));
    EXPECT_EQ(c->PassoAlette, 4.0);
    EXPECT_EQ(view.m_pPitch[1]->currentText(), QStringLiteral("9 by inch"));
    EXPECT_EQ(view.m_pTube[0]->count(), 1);
    EXPECT_EQ(view.m_pTube[0]->currentData().toInt(), 410); // 0.41 mm on 5/8"
    EXPECT_EQ(view.m_pTube[1]->currentData().toInt(), 350);
    EXPECT_EQ(view.m_pFin[0]->count(), 4);
    EXPECT_EQ(view.m_pFrame[0]->count(), 3);
    EXPECT_EQ(view.m_pGlycol->currentData().toInt(), 3);
    EXPECT_TRUE(view.m_pHeader[0]->isVisible());
    EXPECT_TRUE(view.m_pHeader[1]->isVisible());
    EXPECT_TRUE(view.m_pHeaderCaption->isVisible());
    EXPECT_FALSE(view.m_pHeaderCaption->text().isEmpty());
    // The header lists have no entries: saved as -1.
    view.UpdateData(true);
    // An empty QComboBox reports -1 as its current index, and saving passes that on unchanged.
    EXPECT_EQ(c->DIMCOLLMAN, -1);
    EXPECT_EQ(c->DIMCOLLRIP, -1);
    EXPECT_EQ(c->marca, 9);
    EXPECT_EQ(c->PassoAlette, 4.0);

    // Outside a load a 1/2" row defaults to 6 fins per inch.
    c->TipoBatt = 2;
    c->PassoAlette = 0.0;
    CBatteriaRecuperoView &fresh = Form(c);
    EXPECT_EQ(c->TipoBatt, 3); // the make's default geometry, 5/8"
    EXPECT_EQ(fresh.m_pGeometry[0]->currentData().toInt(), 3);
    // Going from 5/8" to 1/2" through the user signal rebuilds the row: the first pitch goes from
    // 4 to 6 fins per inch and the tube from 410 to 350 thousandths of a millimetre.
    fresh.m_pGeometry[0]->setCurrentIndex(fresh.m_pGeometry[0]->findData(2));
    emit fresh.m_pGeometry[0]->activated(fresh.m_pGeometry[0]->currentIndex());
    EXPECT_EQ(fresh.m_pPitch[0]->itemText(0), QStringLiteral("6 by inch"));
    EXPECT_EQ(fresh.m_pTube[0]->currentData().toInt(), 350);
}

TEST_F(RunAroundForm, HiddenBoxesAreBoundToTheSection)
{
    CBatteriaRecuperoSect *c = Add();
    // The three flags start as 1, 0, 1 and are all flipped below, so loading and saving are both
    // seen with checked and unchecked boxes.
    c->Predisp = 1;
    c->CONVASCA = 0;
    c->TermostatoRec = 1;
    c->APPSPEC = QStringLiteral("coated for sea air");
    c->APPSPEC1 = QStringLiteral("second coil note");
    CBatteriaRecuperoView &view = Form(c);
    view.resize(1000, 900);
    // The form is shown first because a child of an unshown window is never visible in Qt; only
    // then does the loop prove that these controls are hidden themselves.
    view.show();
    for (int id : {12270, 12271, 12272, 12273, 10571, 10551, 1097, 1098, 12380, 10540, 1161})
        EXPECT_FALSE(view.Control(id)->isVisible()) << id;
    EXPECT_TRUE(view.m_pPredisp->isChecked());
    EXPECT_FALSE(view.m_pDrainPan->isChecked());
    EXPECT_TRUE(view.m_pFrost->isChecked());
    EXPECT_EQ(view.m_pAppSpec[0]->text(), c->APPSPEC);
    EXPECT_EQ(view.m_pAppSpec[1]->text(), c->APPSPEC1);
    view.m_pPredisp->setChecked(false);
    view.m_pDrainPan->setChecked(true);
    view.m_pFrost->setChecked(false);
    view.m_pAppSpec[0]->setText(QStringLiteral("plain"));
    view.m_pAppSpec[1]->setText(QStringLiteral("other"));
    // True copies the controls into the section; the false further down copies the section into
    // the controls.
    view.UpdateData(true);
    EXPECT_EQ(c->Predisp, 0);
    EXPECT_EQ(c->CONVASCA, 1);
    EXPECT_EQ(c->TermostatoRec, 0);
    EXPECT_EQ(c->APPSPEC, QStringLiteral("plain"));
    EXPECT_EQ(c->APPSPEC1, QStringLiteral("other"));
    // The hidden price label carries the coil's price.
    c->m_dSelectedPrice = 1234.4;
    view.UpdateData(false);
    // 1234.4 is shown without decimals. Only the end of the text is compared, which leaves room
    // for something in front of the number.
    EXPECT_TRUE(Shown(view, 1097).endsWith(QStringLiteral("1234"))) << Shown(view, 1097).toStdString();
}

TEST_F(RunAroundForm, EnterMovesToTheNextControl)
{
    CBatteriaRecuperoView &view = Form(Add());
    view.resize(1000, 900);
    view.show();
    view.activateWindow();
    // hasFocus is true only inside the active window, so the view is made active before the field
    // is given the focus.
    QApplication::setActiveWindow(&view);
    view.m_pTgin[0]->setFocus();
    ASSERT_TRUE(view.m_pTgin[0]->hasFocus());
    QTest::keyClick(view.m_pTgin[0], Qt::Key_Return);
    EXPECT_FALSE(view.m_pTgin[0]->hasFocus());
    // Together with the check above, this shows that the focus moved to another widget and was not
    // simply dropped.
    EXPECT_NE(QApplication::focusWidget(), nullptr);
}

TEST_F(RunAroundForm, KindChangeTellsTheControlsTabOnlyWhenItIsActive)
{
    CBatteriaRecuperoSect *c = Add();
    CBatteriaRecuperoView &view = Form(c);
    HintRecorder recorder;
    doc->AddView(&recorder);
    // Counts the recorded broadcasts of hint 1095 for object 29. The recording is not cleared
    // between steps, so the expected numbers are running totals.
    const auto broadcasts = [&] {
        return std::count(recorder.hints.begin(), recorder.hints.end(), std::pair<int, int>{1095, 29});
    };
    ChooseKind(view, 0);
    EXPECT_EQ(broadcasts(), 0); // no controls holder

    // A second coil section serves as the controls holder; the test gives it just a ready flag and
    // type 200. With it in place, a change of side is broadcast once.
    c->m_pControlsOptions = std::make_unique<CBatteriaRecuperoSect>();
    c->m_pControlsOptions->m_bReady = 1;
    c->m_pControlsOptions->m_nType = 200;
    ChooseKind(view, 1);
    EXPECT_EQ(broadcasts(), 1);
    ChooseKind(view, 1); // the same side again: nothing changed
    EXPECT_EQ(broadcasts(), 1);
    doc->GetOffer()->m_bLoading = true;
    // This is a real change, from kind 1 back to 0, but the total stays at 1 because the unit is
    // loading.
    ChooseKind(view, 0);
    doc->GetOffer()->m_bLoading = false;
    EXPECT_EQ(broadcasts(), 1);
    // The recorder lives on the stack while the document outlasts the test body, so it has to be
    // unregistered before it goes out of scope.
    doc->RemoveView(&recorder);
    c->m_pControlsOptions.reset();
}

TEST_F(RunAroundForm, MinimumEfficiencyStaysBetweenTheFloorAndAHundred)
{
    CBatteriaRecuperoSect *c = Add();
    COffer &unit = *doc->GetOffer();
    unit.ECO = 1;
    CBatteriaRecuperoView &view = Form(c);
    // The floor depends on the tier in force, 68 or 63, so the test asks the unit instead of
    // fixing one number. Opening the form with ECO set is enough to put the floor into EFFMIN.
    const double floor = unit.IsErp2018TierInForce() ? 68.0 : 63.0;
    EXPECT_EQ(c->EFFMIN, floor);
    struct Case {
        QString typed;
        double stored;
    };
    // One value below the range, one inside and one above: 50 rises to the floor, 75 is kept and
    // 140 drops to 100. The box must then show the corrected number, not the typed one.
    for (const Case &k : {Case{QStringLiteral("50"), floor}, Case{QStringLiteral("75"), 75.0},
                          Case{QStringLiteral("140"), 100.0}}) {
        view.m_pEffMin->setText(k.typed);
        // Called directly because setText does not emit the signals of an edit made by the user.
        view.OnMinimumEfficiencyEdited();
        EXPECT_EQ(c->EFFMIN, k.stored) << k.typed.toStdString();
        EXPECT_EQ(view.m_pEffMin->text(), QString::number(k.stored)) << k.typed.toStdString();
    }
    // With ECO off no minimum applies: 70 would be a valid entry, yet 0 is stored.
    unit.ECO = 0;
    view.m_pEffMin->setText(QStringLiteral("70"));
    view.OnMinimumEfficiencyEdited();
    EXPECT_EQ(c->EFFMIN, 0.0);
}

// A unit with a supply line and a return line above it: the supply-side coil
// below, the return-side coil on the return line with its own air flow. The
// pair rates from either form; both forms show the efficiency and the drops
// of both coils, and both coils carry a price.
TEST_F(RunAroundForm, PairOnTheSupplyAndReturnLinesRatesFromEitherForm)
{
    COffer &unit = *doc->GetOffer();
    unit.Portatarip = 8000;
    CBatteriaRecuperoSect *supply = Add();
    CBatteriaRecuperoSect *ret = Add();
    // Add has already laid out and calculated this coil on the lower line with the supply flow.
    // After the move, both steps are repeated so that it takes up the return flow of 8000.
    ret->SetUpperLevel(true);
    unit.UpdateSectionLayout(false);
    supply->Calculate(unit.IDMacchina);
    ret->Calculate(unit.IDMacchina);
    ASSERT_EQ(supply->m_dCalcAirflow, 10000.0);
    ASSERT_EQ(ret->m_dCalcAirflow, 8000.0);
    CBatteriaRecuperoView &a = Form(supply);
    CBatteriaRecuperoView &b = Form(ret);
    ChooseKind(a, 0);
    ChooseKind(b, 1);
    Type(a.m_pTgin[0], -5.0);
    Type(a.m_pUmgin[0], 80.0);
    Type(b.m_pTgin[0], 22.0);
    Type(b.m_pUmgin[0], 45.0);
    Type(a.m_pLoopFlow, 2500.0);
    // The same checks run for a click in each form, and the trace names the form in a failure
    // message.
    for (CBatteriaRecuperoView *from : {&a, &b}) {
        SCOPED_TRACE(from == &a ? "from the supply form" : "from the return form");
        QTest::mouseClick(from->m_pCalculate, Qt::LeftButton);
        ASSERT_TRUE(supply->m_bPairCalculated) << qPrintable(from->StatusText());
        ASSERT_TRUE(ret->m_bPairCalculated);
        // Both coils carry one duty: the supply air warms, the return air cools.
        EXPECT_GT(supply->Tgout, -5.0);
        EXPECT_LT(ret->Tgout, 22.0);
        EXPECT_GT(supply->EFFRECUPERO, 0.0);
        // The section keeps the efficiency as a fraction between 0 and 1, while control 10681
        // shows it as a percentage.
        EXPECT_LT(supply->EFFRECUPERO, 1.0);
        for (CBatteriaRecuperoView *v : {&a, &b}) {
            EXPECT_TRUE(Shown(*v, 10681).endsWith(QStringLiteral("%"))) << Shown(*v, 10681).toStdString();
            EXPECT_GT(Shown(*v, 10750).toDouble(), 0.0);
            EXPECT_GT(Shown(*v, 10760).toDouble(), 0.0);
        }
        // Row 2 of each form is the other coil.
        EXPECT_EQ(Shown(a, 10760), QString::asprintf("%.0f", ret->DpAir));
        EXPECT_EQ(Shown(b, 10760), QString::asprintf("%.0f", supply->DpAir));
        EXPECT_GT(supply->m_dSelectedPrice, 0.0);
        EXPECT_GT(ret->m_dSelectedPrice, 0.0);
        EXPECT_TRUE(supply->IsCalculated());
        EXPECT_TRUE(ret->IsCalculated());
        // The return air's own flow went into the rating.
        EXPECT_EQ(ret->m_dCalcAirflow, 8000.0);
    }
}
