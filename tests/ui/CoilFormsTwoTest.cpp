// The electric heater, direct-expansion and condensing coil forms,
// offscreen: their lists, "&Calcola" with what it shows, refusals that keep
// the inputs, the grid rows and fin rules, the hints, and their registration
// as the first tab of types 5, 1 and 2.

#include "FrameFixture.h"

#include "sections/common/SupplierLibraries.h"
#include "model/Offer.h"
#include "model/SectionFactory.h"
#include "model/WindowMessages.h"
#include "platform/Messages.h"
#include "platform/Notifier.h"
#include "pricing/PricingCatalogue.h"
#include "sections/coils/BatteriaSect.h"
#include "sections/coils/forms/BatteriaBaseView.h"
#include "sections/coils/forms/BatteriaCondView.h"
#include "sections/coils/forms/BatteriaElettricaView.h"
#include "sections/coils/forms/BatteriaEvapView.h"
#include "sections/coils/forms/CoilFormSupport.h"
#include "ui/Label.h"
#include "support/AshraePsychrometrics.h"
#include "support/TestSections.h"
#include "ui/DAOCombo.h"
#include "ui/EditControls.h"
#include "ui/MainFrame.h"
#include "ui/SectionForms.h"
#include "ui/SectionGrid.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

using namespace zolva::platform;
using zolva::coils::forms::SelectData;
using zolva::test::FrameFixture;

namespace {

// The creators ignore their argument. SetUp registers them for the three section types, and Add
// casts the section it gets back to one of these classes.
std::unique_ptr<CBaseSect> CreateHeater(int) { return std::make_unique<CBatteriaElettricaSect>(); }
std::unique_ptr<CBaseSect> CreateDx(int) { return std::make_unique<CBatteriaEvapSect>(); }
std::unique_ptr<CBaseSect> CreateCond(int) { return std::make_unique<CBatteriaCondSect>(); }

QString Shown(QWidget *w)
{
    if (auto *l = qobject_cast<QLabel *>(w))
        return l->text();
    if (auto *e = qobject_cast<QLineEdit *>(w))
        return e->text();
    if (auto *c = qobject_cast<QComboBox *>(w))
        return c->currentText();
    return QStringLiteral("<none>");
}

// Goes through key events so that the edit's own key handling runs, which setText would bypass. No
// Enter is sent, so the text is typed but not yet committed: Leave or a click on the calculate
// button follows.
void Type(QLineEdit *edit, const QString &text)
{
    edit->setFocus();
    edit->selectAll();
    // Backspace removes the whole selection, so the old figure is gone even when the new text is
    // empty.
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, text);
}

// The user leaves the edit: what he typed is committed.
void Leave(QLineEdit *edit) { emit edit->editingFinished(); }

// The grid options of the direct-expansion coil (217 fins, 643 rated with a
// negative pitch; 218 frame, 645 painted, 646 plain; 219 separator, 647
// none) and of the condensing coil (221, 655; 222, 657 painted, 658 plain;
// 237 separator, 815 none).
const char *const kDxCondAccessories = R"(
DELETE FROM ACCESSORI WHERE IDAccessorio IN (217, 218, 219, 221, 222, 237);
DELETE FROM ACCESSORI_PER_SEZIONE WHERE IDAccessorio IN (217, 218, 219, 221, 222, 237);
INSERT INTO ACCESSORI (IDAccessorio, IDValAccessorio, [Default], IDDescr, DefaultPelva) VALUES
  (217, 643, 0, 900643, '0'), (217, 644, -1, 900644, '1'), (218, 645, 0, 900645, '0'), (218, 646, -1, 900646, '1'),
  (219, 647, -1, 900647, '1'), (219, 648, 0, 900648, '0'), (221, 655, 0, 900655, '0'), (221, 656, -1, 900656, '1'),
  (222, 657, 0, 900657, '0'), (222, 658, -1, 900658, '1'), (237, 815, -1, 900815, '1'), (237, 809, 0, 900809, '0');
INSERT INTO ACCESSORI_PER_SEZIONE (IDAccessorio, IDSezione, [Order]) VALUES
  (217, 1, 1), (218, 1, 2), (219, 1, 3), (221, 2, 1), (222, 2, 2), (237, 2, 3);
)";

// A user's choice in a grid row: the value cell and the list's change.
void ChooseInGrid(CSectionGrid &grid, int accessory, int value)
{
    // The assertion leaves this helper only. After a missing row the calling test goes on, and its
    // own checks then fail too.
    const int row = grid.RowOfAccessory(accessory);
    ASSERT_GT(row, 0) << accessory;
    // Writing the cell does not stand for the user's choice by itself. The change call after it
    // does, and it must find the new value already in the cell.
    grid.SetValueRowCol(row, 1, QString::number(value));
    grid.OnListSelChange(row, 1);
}

// Gives each test a fresh unit with the three coil types registered, and keeps the forms it builds
// alive until TearDown. A test normally sets the unit's air flow, adds a section, fills its fields
// and then opens the form on it.
class CoilFormsTwo : public FrameFixture {
protected:
    // Runs once before the first test of the suite, since the loaded library serves all the tests
    // that rate a coil.
    static void SetUpTestSuite() { zolva::suppliers::LoadCalcLibrary(QStringLiteral(ZOLVA_DEMO_DIR)); }
    void SetUp() override
    {
        FrameFixture::SetUp();
        // The extra rows give the grid its accessories 217 to 219, 221, 222 and 237 with their
        // defaults. A fatal failure here keeps the test body from running.
        ASSERT_TRUE(catalogue.open(QString::fromLatin1(kDxCondAccessories)));
        SetSectionCreator(SECT_ELECTRIC_HEATER, &CreateHeater);
        SetSectionCreator(SECT_DX_COIL, &CreateDx);
        SetSectionCreator(SECT_CONDENSER_COIL, &CreateCond);
        unit.ESECUZIONE = 0;
        // The two machine numbers differ on purpose of the price code check: 104 is the one that
        // turns up in it, while 4 is what Calculate receives.
        unit.IDMacchina = 4;
        unit.IDMacchinaReale = 104;
        unit.Base = unit.Baserip = 1770;
        unit.Altezza = unit.AltezzaRip = 1340;
        unit.Alt1 = unit.Alt1Rip = 1200;
        unit.Base1 = unit.Base1Rip = 1650;
        unit.Portata = unit.Portatarip = 2000;
        // Air speed through the opening of 1.65 m by 1.2 m: 2000 m3/h is 0.556 m3/s, over 1.98 m2
        // about 0.28 m/s. A test that changes the flow and needs the matching speed has to set
        // both again.
        unit.Velgas = unit.VelgasRip = 2000 / 3600.0 / (1.65 * 1.2);
        // A fixed 96 dpi keeps the forms independent of the screen they run on; TearDown sets the
        // override back to 0.
        CMainFrame::SetDpiOverride(96);
    }
    void TearDown() override
    {
        // The forms hold pointers to sections of the unit and were built on top of the base
        // fixture, so they go before the base is torn down.
        heaterViews.clear();
        dxViews.clear();
        condViews.clear();
        CMainFrame::SetDpiOverride(0);
        FrameFixture::TearDown();
    }
    // Adds a section of the given type, lays the unit out and calculates the section before
    // handing it over, so unit figures must be set beforehand. T must match the creator registered
    // for the type: otherwise the cast gives null and the next use of it crashes.
    template <typename T>
    T *Add(int type)
    {
        auto *s = dynamic_cast<T *>(unit.AddSection(type, -1));
        unit.UpdateSectionLayout(false);
        s->Calculate(unit.IDMacchina);
        return s;
    }
    // The section is set before OnInitialUpdate, which fills the lists and shows the section's
    // values. The vector holds pointers, so the returned reference stays valid when more forms are
    // added.
    CBatteriaElettricaView &HeaterForm(CBatteriaElettricaSect *h)
    {
        heaterViews.push_back(std::make_unique<CBatteriaElettricaView>(nullptr));
        CBatteriaElettricaView &view = *heaterViews.back();
        view.SetSection(h, h->m_nType);
        view.OnInitialUpdate();
        return view;
    }
    CBatteriaEvapView &DxForm(CBatteriaEvapSect *c)
    {
        dxViews.push_back(std::make_unique<CBatteriaEvapView>(nullptr));
        CBatteriaEvapView &view = *dxViews.back();
        view.SetSection(c, c->m_nType);
        view.OnInitialUpdate();
        return view;
    }

    CBatteriaCondView &CondForm(CBatteriaCondSect *c)
    {
        condViews.push_back(std::make_unique<CBatteriaCondView>(nullptr));
        CBatteriaCondView &view = *condViews.back();
        view.SetSection(c, c->m_nType);
        view.OnInitialUpdate();
        return view;
    }

    // Members are destroyed in reverse order: any forms left go first, then the unit, then the
    // recorders, the catalogue and the registered sections. Keep the forms declared after the
    // unit.
    zolva::test::ScopedTestSections sections;
    zolva::test::PricingCatalogue catalogue;
    MessageRecorder boxes;
    NotifierRecorder messages;
    COffer unit;
    std::vector<std::unique_ptr<CBatteriaElettricaView>> heaterViews;
    std::vector<std::unique_ptr<CBatteriaEvapView>> dxViews;
    std::vector<std::unique_ptr<CBatteriaCondView>> condViews;
};

} // namespace

TEST_F(CoilFormsTwo, HeaterListsAndSizing)
{
    auto *h = Add<CBatteriaElettricaSect>(SECT_ELECTRIC_HEATER);
    CBatteriaElettricaView &view = HeaterForm(h);
    // Four stages, listed from "1", so the list index is one less than the number of stages.
    EXPECT_EQ(view.m_pStages->count(), 4);
    EXPECT_EQ(view.m_pStages->itemText(0), QStringLiteral("1"));
    EXPECT_EQ(view.m_pModel->count(), 1);
    EXPECT_EQ(view.m_pModel->currentData().toInt(), 0);
    EXPECT_EQ(view.m_pElement->count(), 2);
    EXPECT_EQ(view.m_pThermostat->count(), 3);
    EXPECT_EQ(view.m_pFrame->currentData().toInt(), 9);

    // Power and rise 0: nothing but a redraw.
    const size_t before = messages.find(UM_REDRAW_SCHEMATIC).size();
    // The redraw count is compared with the one taken just before, because building the section
    // and the form may already have sent some.
    QTest::mouseClick(view.m_pCalcola, Qt::LeftButton);
    EXPECT_FALSE(h->IsCalculated());
    EXPECT_EQ(messages.find(UM_REDRAW_SCHEMATIC).size(), before + 1);
    EXPECT_TRUE(boxes.texts().isEmpty());

    // 15 kW at 2000 m3/h: the rise of the inlet's dry air at its real
    // density (ASHRAE), three stages kept.
    Type(view.m_pPower, QStringLiteral("15"));
    view.m_pStages->setCurrentIndex(2);
    QTest::mouseClick(view.m_pCalcola, Qt::LeftButton);
    namespace ashrae = zolva::test::ashrae;
    // The section's humidity ratio is divided by 1000 to suit the ASHRAE functions, which work per
    // kilogram of dry air.
    const double w = h->InletHumidityRatio() / 1000.0;
    // Volume flow over specific volume gives the dry air in kg/s. With a volume of 0.85 m3/kg, for
    // example, 0.556 / 0.85 is 0.65 kg/s, and 15 kW then adds about 23 kJ/kg.
    const double dryAir = 2000.0 / 3600.0 / ashrae::SpecificVolume(h->Tgin, w, 101300.0);
    // The heater adds no moisture, so the outlet temperature is found from the raised enthalpy at
    // the same humidity ratio.
    const double rise = ashrae::TemperatureFromEnthalpy(ashrae::Enthalpy(h->Tgin, w) + 15.0 / dryAir, w) - h->Tgin;
    // The tolerance is half a unit of the second decimal plus 0.3 % of the rise: for a rise of 23
    // K about 0.07 K.
    EXPECT_NEAR(h->DELTA, rise, 0.005 + 0.003 * rise);
    EXPECT_EQ(Shown(view.m_pRise), QString::asprintf("%.2f", h->DELTA));
    EXPECT_TRUE(h->IsCalculated());
    // Index 2 in the list means three stages.
    EXPECT_EQ(h->nstadi, 3);
    // The code ends in the section type 5, the unit's IDMacchinaReale 104 and the three stages, so
    // it changes when the stage choice does.
    EXPECT_EQ(h->PriceCode(), QStringLiteral("BATTEL-5-104-3"));

    // Hint 4 with both figures set sizes again, silently.
    h->HeaterCalculated = false;
    // The flag was cleared by hand just before, so a calculated heater afterwards can only come
    // from the hint's own sizing.
    view.OnUpdate(nullptr, HINT_VIEWS_RELOAD, nullptr);
    EXPECT_TRUE(h->IsCalculated());
    EXPECT_TRUE(boxes.texts().isEmpty());
}

// A rise of 90 is refused with exactly one message. The typed rise stays in the edit for the user
// to correct, and the power that would have followed from it is not stored.
TEST_F(CoilFormsTwo, HeaterOutletLimitShowsItsText)
{
    auto *h = Add<CBatteriaElettricaSect>(SECT_ELECTRIC_HEATER);
    CBatteriaElettricaView &view = HeaterForm(h);
    Type(view.m_pRise, QStringLiteral("90"));
    QTest::mouseClick(view.m_pCalcola, Qt::LeftButton);
    EXPECT_EQ(view.LastMessageIds(), QList<int>{130760});
    EXPECT_FALSE(h->IsCalculated());
    EXPECT_EQ(Shown(view.m_pRise), QStringLiteral("90"));
    EXPECT_EQ(h->potenza, 0.0);
}

TEST_F(CoilFormsTwo, DxFormRatesWithTheLibrary)
{
    // Flow and air speed are set before Add, which calculates the section with them. 10000 m3/h
    // through 1.98 m2 is about 1.4 m/s.
    unit.Portata = unit.Portatarip = 10000;
    unit.Velgas = unit.VelgasRip = 10000 / 3600.0 / (1.65 * 1.2);
    auto *c = Add<CBatteriaEvapSect>(SECT_DX_COIL);
    // These inputs go straight into the section before the form opens, so the form starts from
    // them; the refrigerant and its two temperatures are entered through the controls below.
    c->Tgin = 27.0;
    c->Umgin = 50.0;
    c->m_dDesignValue = 14.0;
    c->TIPOSELEZIONE = 10;
    CBatteriaEvapView &view = DxForm(c);
    EXPECT_EQ(view.m_pRefrigerant->count(), 12);
    EXPECT_EQ(Shown(view.m_pRefrigerant), QStringLiteral("R134A"));
    EXPECT_EQ(view.m_pConnections->count(), 4);
    EXPECT_EQ(view.m_pGeometry->currentData().toInt(), 94);
    // Picked by the stored number and not by position, so the test does not depend on the order of
    // the list. The coil must end up with the same 16 and the text R410A.
    view.m_pRefrigerant->setCurrentIndex(view.m_pRefrigerant->findData(16));
    Type(view.m_pTlin, QStringLiteral("5"));
    Type(view.m_pTlout, QStringLiteral("45"));
    QTest::mouseClick(view.m_pCalcola, Qt::LeftButton);
    // On failure the last message number is printed, or 0 if there was none, which tells a refusal
    // from a silent miss.
    ASSERT_GT(c->Ranghi, 0) << (view.LastMessageIds().isEmpty() ? 0 : view.LastMessageIds().back());
    EXPECT_EQ(c->TipoLiq, 16);
    EXPECT_EQ(c->RefrigerantText, QStringLiteral("R410A"));
    EXPECT_FALSE(Shown(view.Control(1067)).isEmpty());
    EXPECT_FALSE(Shown(view.Control(1108)).isEmpty());
    EXPECT_FALSE(Shown(view.Control(1109)).isEmpty());
    // The figure may come out below the 14 asked for, but not above it: the rating has to reach
    // the design value.
    EXPECT_LE(Shown(view.Control(1052)).toDouble(), 14.0);

    // Condensing at the evaporating temperature: 47490, not rated, inputs kept.
    Type(view.m_pTlout, QStringLiteral("5"));
    // The coil still holds the rows of the first rating here, so the 0 below shows that a refused
    // calculation drops an earlier result, while the typed 5 is taken.
    QTest::mouseClick(view.m_pCalcola, Qt::LeftButton);
    EXPECT_EQ(view.LastMessageIds(), QList<int>{47490});
    EXPECT_EQ(c->Ranghi, 0);
    EXPECT_DOUBLE_EQ(c->Tlout, 5.0);
}

// For steam, temperature and pressure describe the same state, so entering one replaces the other.
// This follows both directions: a committed temperature sets the pressure to 0, and a pressure
// typed later determines the temperature.
TEST_F(CoilFormsTwo, SteamCoilTemperatureThenPressure)
{
    unit.Portata = unit.Portatarip = 10000;
    auto *c = Add<CBatteriaCondSect>(SECT_CONDENSER_COIL);
    c->Umgin = 80.0;
    c->m_dDesignValue = 30.0;
    c->TIPOSELEZIONE = 10;
    condViews.push_back(std::make_unique<CBatteriaCondView>(nullptr));
    CBatteriaCondView &view = *condViews.back();
    view.SetSection(c, c->m_nType);
    view.OnInitialUpdate();
    EXPECT_EQ(view.m_pFluid->currentData().toInt(), 9);
    EXPECT_EQ(view.m_pFluid->count(), 13);
    EXPECT_FALSE(view.m_pTube->isEnabled()); // steam takes its tube
    // The temperature typed first clears the pressure; the pressure then wins.
    Type(view.m_pPressure, QStringLiteral("2"));
    Type(view.m_pTlin, QStringLiteral("130"));
    // Committing the 130 is what clears the 2 typed before; typing alone is not relied on.
    Leave(view.m_pTlin);
    EXPECT_EQ(Shown(view.m_pPressure), QStringLiteral("0"));
    Type(view.m_pPressure, QStringLiteral("3"));
    QTest::mouseClick(view.m_pCalcola, Qt::LeftButton);
    ASSERT_GT(c->Ranghi, 0) << (view.LastMessageIds().isEmpty() ? 0 : view.LastMessageIds().back());
    // Steam at 3 bar absolute condenses at about 133.5 °C, so the 130 typed earlier has been
    // replaced.
    EXPECT_NEAR(c->Tlin, 133.5, 0.05);
    // Shown with up to ten significant digits, not cut to two decimals as the heater's rise is.
    EXPECT_EQ(Shown(view.m_pTlin), QString::number(c->Tlin, 'g', 10));
    EXPECT_FALSE(Shown(view.Control(1108)).isEmpty());
    EXPECT_GT(c->PortataLiq, 0.0);
}

// Enter moves on from an edit or a list as Tab would; on the calculate
// button it is left to the button.
TEST_F(CoilFormsTwo, EnterMovesToTheNextControlExceptOnCalcola)
{
    // The three forms are opened on sections of the same unit, then go through one common loop.
    CBatteriaElettricaView &heater = HeaterForm(Add<CBatteriaElettricaSect>(SECT_ELECTRIC_HEATER));
    CBatteriaEvapView &dx = DxForm(Add<CBatteriaEvapSect>(SECT_DX_COIL));
    CBatteriaCondView &cond = CondForm(Add<CBatteriaCondSect>(SECT_CONDENSER_COIL));
    struct Case {
        const char *what;
        QWidget *form;
        QWidget *edit, *list;
        QPushButton *calcola;
    };
    for (const Case &k : {Case{"heater", &heater, heater.m_pPower, heater.m_pStages, heater.m_pCalcola},
                          Case{"direct expansion", &dx, dx.m_pTgin, dx.m_pRefrigerant, dx.m_pCalcola},
                          Case{"condensing", &cond, cond.m_pTgin, cond.m_pFluid, cond.m_pCalcola}}) {
        SCOPED_TRACE(k.what);
        // Keyboard focus needs a visible form in the active window, so the form is shown and
        // activated before any control is given the focus.
        k.form->resize(1000, 800);
        k.form->show();
        QApplication::setActiveWindow(k.form);
        for (QWidget *from : {k.edit, k.list, static_cast<QWidget *>(k.calcola)}) {
            from->setFocus();
            // Lets the pending show and activation events arrive. Without the assertion that
            // follows, a control that never got the focus would pass the "moved on" check below.
            QApplication::processEvents();
            ASSERT_TRUE(from->hasFocus()) << from->objectName().toStdString();
            QTest::keyClick(from, Qt::Key_Return);
            if (from == k.calcola) {
                EXPECT_TRUE(from->hasFocus());
            } else {
                EXPECT_FALSE(from->hasFocus());
                // Leaving the control is not enough: the focus must land on another control inside
                // the same form.
                ASSERT_NE(QApplication::focusWidget(), nullptr);
                EXPECT_TRUE(k.form->isAncestorOf(QApplication::focusWidget()));
            }
        }
        // Hidden again so that the next form alone competes for the active window.
        k.form->hide();
    }
}

TEST_F(CoilFormsTwo, RegisteredAsFirstTabs)
{
    // The registry is shared by the whole program. It is emptied first so that an earlier
    // registration cannot satisfy the checks, and again at the end so that nothing leaks into
    // other tests.
    section_forms::Clear();
    RegisterCoilForms();
    EXPECT_NE(section_forms::FirstTab(SECT_ELECTRIC_HEATER), nullptr);
    EXPECT_NE(section_forms::FirstTab(SECT_DX_COIL), nullptr);
    EXPECT_NE(section_forms::FirstTab(SECT_CONDENSER_COIL), nullptr);
    section_forms::Clear();
}

TEST_F(CoilFormsTwo, DxGridRowsRuleTheFinsTheFrameTheRatingAndTheSeparatorNote)
{
    auto *c = Add<CBatteriaEvapSect>(SECT_DX_COIL);
    CBatteriaEvapView &view = DxForm(c);
    for (int accessory : {217, 218, 219})
        EXPECT_GT(view.Grid().RowOfAccessory(accessory), 0) << accessory;

    // 217: any change drops the rating.
    c->Ranghi = 6;
    ChooseInGrid(view.Grid(), 217, 643);
    EXPECT_EQ(c->Ranghi, 0);
    EXPECT_EQ(c->GetAccessoryValue(217), 643);

    // 218 painted: the coated fins, no stainless frame, the rating dropped.
    c->Ranghi = 6;
    // Both the field and the list start on 16, so the move to 11 has to show in each of them.
    c->TEL = 16;
    SelectData(view.m_pFrame, 16);
    view.m_pFin->setCurrentIndex(0);
    ChooseInGrid(view.Grid(), 218, 645);
    EXPECT_EQ(view.m_pFin->currentIndex(), 1); // P40: the second fin kind
    EXPECT_EQ(c->TipoAletta, 1);
    EXPECT_EQ(c->TEL, 11);
    EXPECT_EQ(view.m_pFrame->currentData().toInt(), 11);
    EXPECT_EQ(c->Ranghi, 0);
    // Back to the plain frame: the fin stays where it is.
    ChooseInGrid(view.Grid(), 218, 646);
    EXPECT_EQ(view.m_pFin->currentIndex(), 1);

    // 219: a rated coil's fast face without a separator warns, one with a
    // separator does not.
    EXPECT_EQ(c->GetAccessoryValue(219), 647);
    c->Ranghi = 6;
    // The speed is written into the coil directly, so ShowResults is called to bring the warning
    // up to date. The later grid changes do that without such a call.
    c->Velgas = 2.8;
    view.ShowResults();
    EXPECT_EQ(c->GetWarningTextId(), 102750);
    ChooseInGrid(view.Grid(), 219, 648);
    EXPECT_EQ(c->GetWarningTextId(), 0);
    // Besides the warning number, the title must no longer flash its text once a separator is
    // chosen.
    EXPECT_NE(view.TitleLabel()->GetFlashKind(), CLabel::FlashTextKind);
    ChooseInGrid(view.Grid(), 219, 647);
    EXPECT_EQ(c->GetWarningTextId(), 102750);
}

// Runs the fin rules of both forms through one table. Each case sets geometry, pitch and fin,
// applies the rules once and compares the fin and pitch that come out.
TEST_F(CoilFormsTwo, DxAndCondensingFinRules)
{
    auto *dx = Add<CBatteriaEvapSect>(SECT_DX_COIL);
    CBatteriaEvapView &dxView = DxForm(dx);
    auto *cond = Add<CBatteriaCondSect>(SECT_CONDENSER_COIL);
    CBatteriaCondView &condView = CondForm(cond);
    struct Case {
        const char *what;
        bool condensing;
        int fluid; // condensing: 9 steam, 16 R410A
        int geometry;
        const char *pitch;
        int fin;
        int wantFin;
        const char *wantPitch;
    };
    // Fins are list positions: 0 and 1 are the two thin kinds, 4 and 5 their thick variants. On
    // P40 a wide pitch moves 0 to 4 or 1 to 5. On P3012 the second kind stays at 1 and the pitch
    // gives way instead, from 5.0 to 4.0 mm. Steam moves 1 to 0 and 5 to 4, while a refrigerant
    // keeps 1.
    const Case cases[] = {
        {"P40, first fin at 8 mm: its thick variant", false, 0, 94, "8.0 mm", 0, 4, "8.0 mm"},
        {"P40, second fin at 5 mm: its thick variant", false, 0, 94, "5.0 mm", 1, 5, "5.0 mm"},
        {"P3012, second fin at 5 mm: back to 4 mm", false, 0, 2, "5.0 mm", 1, 1, "4.0 mm"},
        {"P3012, thick second fin at 3 mm: the thin one", false, 0, 2, "3.0 mm", 5, 1, "3.0 mm"},
        {"P40, thin first fin at 2.5 mm: kept", false, 0, 94, "2.5 mm", 0, 0, "2.5 mm"},
        {"steam, second fin: the first", true, 9, 94, "2.5 mm", 1, 0, "2.5 mm"},
        {"steam, second thick fin: the first thick", true, 9, 94, "2.5 mm", 5, 4, "2.5 mm"},
        {"refrigerant, second fin at 2.5 mm: kept", true, 16, 94, "2.5 mm", 1, 1, "2.5 mm"},
    };
    for (const Case &k : cases) {
        QComboBox *geometry = k.condensing ? condView.m_pGeometry : dxView.m_pGeometry;
        QComboBox *pitch = k.condensing ? condView.m_pFinPitch : dxView.m_pFinPitch;
        QComboBox *fin = k.condensing ? condView.m_pFin : dxView.m_pFin;
        if (k.condensing) {
            // The fluid is set in the coil and in the list, so the rule meets the same one
            // wherever it reads it.
            cond->TipoLiq = std::int16_t(k.fluid);
            SelectData(condView.m_pFluid, k.fluid);
        }
        // The geometry comes first because the lists that depend on it are rebuilt next; a pitch
        // picked earlier could be lost in the refill. The assertions stop the test if the lists
        // lack an entry the case needs.
        geometry->setCurrentIndex(geometry->findData(k.geometry));
        ASSERT_GE(geometry->currentIndex(), 0) << k.what;
        if (k.condensing)
            condView.FillGeometryLists();
        else
            dxView.FillGeometryLists();
        pitch->setCurrentIndex(pitch->findText(QString::fromLatin1(k.pitch)));
        ASSERT_GE(pitch->currentIndex(), 0) << k.what;
        // The rules are called by hand once all three choices stand, since setCurrentIndex does
        // not emit activated as a user's pick does.
        fin->setCurrentIndex(k.fin);
        if (k.condensing)
            condView.ApplyFinRules();
        else
            dxView.ApplyFinRules();
        EXPECT_EQ(fin->currentIndex(), k.wantFin) << k.what;
        EXPECT_EQ(pitch->currentText(), QString::fromLatin1(k.wantPitch)) << k.what;
        // The coil stores the fin as the list position itself, from 0, whereas the tube is stored
        // as position plus one.
        EXPECT_EQ(k.condensing ? cond->TipoAletta : dx->TipoAletta, k.wantFin) << k.what;
    }
}

TEST_F(CoilFormsTwo, CondensingGridRowsAndTheLoadedSteamCoil)
{
    auto *c = Add<CBatteriaCondSect>(SECT_CONDENSER_COIL);
    CBatteriaCondView &view = CondForm(c);
    for (int accessory : {221, 222, 237})
        EXPECT_GT(view.Grid().RowOfAccessory(accessory), 0) << accessory;
    c->Ranghi = 4;
    ChooseInGrid(view.Grid(), 221, 655);
    EXPECT_EQ(c->Ranghi, 0);
    c->Ranghi = 4;
    // Starts from a frame other than 11, in the coil and in the list, so that the painted frame's
    // effect is visible in both.
    c->TEL = 25;
    SelectData(view.m_pFrame, 25);
    view.m_pFin->setCurrentIndex(0);
    c->TipoLiq = 16; // not steam: the coated fin is not moved back
    SelectData(view.m_pFluid, 16);
    view.m_pTube->setCurrentIndex(0); // a refrigerant may take the copper tube again
    ChooseInGrid(view.Grid(), 222, 657);
    EXPECT_EQ(view.m_pFin->currentIndex(), 1);
    EXPECT_EQ(c->TEL, 11);
    EXPECT_EQ(view.m_pFrame->currentData().toInt(), 11);
    EXPECT_EQ(c->Ranghi, 0);
    c->Ranghi = 4;
    ChooseInGrid(view.Grid(), 237, 809);
    EXPECT_EQ(c->GetAccessoryValue(237), 809);
    EXPECT_EQ(c->Ranghi, 4); // the separator does not drop the rating

    // A steam coil saved on P3012: the unit's opening gives it P40 and the
    // steel tube; hint 5 shows them and locks the tube list.
    c->TipoLiq = 9;
    // The saved state is one that steam does not keep: P3012 with the first tube.
    c->TipoBatt = 2;
    c->TipoTubo = 1;
    c->TIPOSELEZIONE = 10;
    c->Ranghi = 0;
    EXPECT_FALSE(zolva::coils::RateLoadedCoil(*c)); // nothing rated to rate again
    view.OnUpdate(nullptr, HINT_UNIT_LOADED, nullptr);
    EXPECT_EQ(c->TipoBatt, 94);
    EXPECT_EQ(view.m_pGeometry->currentData().toInt(), 94);
    // Tube position 3 is stored as 4, the same offset by one as for the other tubes.
    EXPECT_EQ(view.m_pTube->currentIndex(), 3);
    EXPECT_EQ(c->TipoTubo, 4);
    EXPECT_FALSE(view.m_pTube->isEnabled());
    // A refrigerant coil: the tube list is free again, unless the selection
    // method picks the geometry.
    c->TipoLiq = 16;
    view.OnUpdate(nullptr, HINT_UNIT_LOADED, nullptr);
    EXPECT_TRUE(view.m_pTube->isEnabled());
    EXPECT_EQ(c->TipoBatt, 94);
    c->TIPOSELEZIONE = 11;
    // The list was left enabled by the previous hint. It is locked by hand so that the check shows
    // the hint does not free it under selection method 11.
    view.m_pTube->setEnabled(false);
    view.OnUpdate(nullptr, HINT_UNIT_LOADED, nullptr);
    EXPECT_FALSE(view.m_pTube->isEnabled());
}

// An input change after a rating empties the result labels and the price of
// the direct-expansion and the condensing coil forms; a refused "Calcola"
// shows none either.
TEST_F(CoilFormsTwo, AnInvalidatedCoilShowsNoFiguresOfItsLastRating)
{
    unit.Portata = unit.Portatarip = 10000;
    unit.Velgas = unit.VelgasRip = 10000 / 3600.0 / (1.65 * 1.2);
    const auto empty = [](QWidget *w) { return Shown(w).isEmpty(); };
    auto *dx = Add<CBatteriaEvapSect>(SECT_DX_COIL);
    dx->Tgin = 27.0;
    dx->Umgin = 50.0;
    dx->m_dDesignValue = 14.0;
    dx->TIPOSELEZIONE = 10;
    CBatteriaEvapView &dxView = DxForm(dx);
    dxView.m_pRefrigerant->setCurrentIndex(dxView.m_pRefrigerant->findData(16));
    Type(dxView.m_pTlin, QStringLiteral("5"));
    Type(dxView.m_pTlout, QStringLiteral("45"));
    QTest::mouseClick(dxView.m_pCalcola, Qt::LeftButton);
    // The rating must have filled the labels and the price first; otherwise finding them empty
    // later would prove nothing.
    ASSERT_GT(dx->Ranghi, 0);
    ASSERT_FALSE(empty(dxView.Control(1067)));
    ASSERT_FALSE(dxView.m_pPrice->text().isEmpty());
    // Inlet air at 3 degrees is colder than both the 5 typed for the refrigerant and the design
    // value of 14, so no cooling can be rated and the second "Calcola" is refused.
    Type(dxView.m_pTgin, QStringLiteral("3"));
    // Committing the edit is enough to drop the rating; the button has not been pressed again yet.
    Leave(dxView.m_pTgin);
    EXPECT_EQ(dx->Ranghi, 0);
    for (int id : {1046, 1067, 1068, 1052, 1108, 1109, 1110, 1111, 1147})
        EXPECT_TRUE(empty(dxView.Control(id))) << id;
    EXPECT_TRUE(dxView.m_pPrice->text().isEmpty());
    QTest::mouseClick(dxView.m_pCalcola, Qt::LeftButton);
    EXPECT_EQ(dx->Ranghi, 0);
    EXPECT_TRUE(empty(dxView.Control(1067)));
    EXPECT_TRUE(dxView.m_pPrice->text().isEmpty());

    auto *cond = Add<CBatteriaCondSect>(SECT_CONDENSER_COIL);
    cond->Umgin = 80.0;
    cond->m_dDesignValue = 30.0;
    cond->TIPOSELEZIONE = 10;
    CBatteriaCondView &condView = CondForm(cond);
    Type(condView.m_pPressure, QStringLiteral("3"));
    QTest::mouseClick(condView.m_pCalcola, Qt::LeftButton);
    ASSERT_GT(cond->Ranghi, 0);
    ASSERT_FALSE(empty(condView.Control(1108)));
    // A valid new pressure also empties the results: the figures belong to the old input, whether
    // or not the new one could be rated.
    Type(condView.m_pPressure, QStringLiteral("4"));
    Leave(condView.m_pPressure);
    EXPECT_EQ(cond->Ranghi, 0);
    for (int id : {1046, 1067, 1068, 1052, 1108, 1109, 1110, 1111, 1147})
        EXPECT_TRUE(empty(condView.Control(id))) << id;
    EXPECT_TRUE(condView.m_pPrice->text().isEmpty());
}

namespace {

// What the direct-expansion and condensing coil forms do alike: the inputs
// both ways and a refused number, the selection mode's lock, the geometry
// pick under the limited choice, the tab's first entry and the hints.
template <typename View, typename Coil>
void CheckSharedFormPaths(View &view, Coil *c, COffer &unit, int frameAccessory, int paintedFrame)
{
    // The section's inputs shown, then typed ones taken.
    c->Tgin = 21.5;
    // Every number in this group differs from the others, so two fields exchanged on the way to
    // the form would be noticed.
    c->Umgin = 44.0;
    c->m_dDesignValue = 12.0;
    c->Surrisc = 6.0;
    c->Sottoraff = 4.0;
    c->safety = 7.0;
    // The kind fields count from 1 and the lists from 0: 2 shows position 1, and 1 shows position
    // 0. On the way back, position 3 is stored as 4.
    c->TipoUmgin = 2;
    c->TipoPotenza = 1;
    c->TipoBatt = 2;
    c->TipoTubo = 2;
    c->PassoAlette = 3.0;
    // With false the coil's values go to the controls, with true the controls' values go to the
    // coil.
    view.UpdateData(false);
    EXPECT_EQ(Shown(view.m_pTgin), QStringLiteral("21.5"));
    EXPECT_EQ(Shown(view.m_pUmgin), QStringLiteral("44"));
    EXPECT_EQ(Shown(view.m_pDesign), QStringLiteral("12"));
    EXPECT_EQ(Shown(view.m_pSuperheat), QStringLiteral("6"));
    EXPECT_EQ(Shown(view.m_pSubcooling), QStringLiteral("4"));
    EXPECT_EQ(Shown(view.m_pSafety), QStringLiteral("7"));
    EXPECT_EQ(view.m_pHumidityKind->currentIndex(), 1);
    EXPECT_EQ(view.m_pDesignKind->currentIndex(), 0);
    EXPECT_EQ(view.m_pGeometry->currentData().toInt(), 2);
    EXPECT_EQ(view.m_pTube->currentIndex(), 1);
    EXPECT_EQ(Shown(view.m_pFinPitch), QStringLiteral("3.0 mm"));
    // A decimal comma is accepted: "18,5" is stored as 18.5.
    view.m_pTgin->setText(QStringLiteral("18,5"));
    view.m_pSafety->setText(QStringLiteral("3"));
    view.m_pDesignKind->setCurrentIndex(3);
    EXPECT_TRUE(view.UpdateData(true));
    EXPECT_DOUBLE_EQ(c->Tgin, 18.5);
    EXPECT_DOUBLE_EQ(c->safety, 3.0);
    EXPECT_EQ(c->TipoPotenza, 4);
    // The inlet temperature of 30 is valid by itself, yet it must not be stored while the humidity
    // cannot be read: the form is taken as a whole or not at all.
    view.m_pUmgin->setText(QStringLiteral("x"));
    view.m_pTgin->setText(QStringLiteral("30"));
    EXPECT_FALSE(view.UpdateData(true));
    EXPECT_DOUBLE_EQ(c->Tgin, 18.5); // nothing taken from a refused form
    // Puts the coil's values back into the edits, so the unreadable "x" does not spoil the steps
    // that follow.
    view.UpdateData(false);

    // The selection mode: the automatic one locks the geometry lists.
    SelectData(view.m_pSelectionMode, 11);
    // Setting a list from code does not emit activated, so the signal is sent by hand to run the
    // handler a user's pick would reach.
    emit view.m_pSelectionMode->activated(view.m_pSelectionMode->currentIndex());
    EXPECT_EQ(c->TIPOSELEZIONE, 11);
    EXPECT_FALSE(view.m_pGeometry->isEnabled());
    EXPECT_FALSE(view.m_pFinPitch->isEnabled());
    SelectData(view.m_pSelectionMode, 10);
    emit view.m_pSelectionMode->activated(view.m_pSelectionMode->currentIndex());
    EXPECT_EQ(c->TIPOSELEZIONE, 10);
    EXPECT_TRUE(view.m_pGeometry->isEnabled());

    // The frame list keeps stainless only on the plain frame of the grid.
    c->SetAccessoryValue(frameAccessory, paintedFrame);
    c->TEL = 16;
    SelectData(view.m_pFrame, 16);
    view.OnUpdate(nullptr, HINT_REFILL_GRIDS, nullptr);
    EXPECT_EQ(view.m_pFrame->currentData().toInt(), 11);
    EXPECT_EQ(view.m_pFrame->count(), 3);

    // A changed rating drops the coil's; hint 1072 shows the results.
    c->Ranghi = 5;
    // Potenza is in kcal/h: 8600 is shown as it stands and, divided by 860, as 10.00 kW.
    c->Potenza = 8600;
    c->Sigla = QStringLiteral("SIGLA-5");
    view.OnUpdate(nullptr, 1072, nullptr);
    EXPECT_EQ(Shown(view.Control(1067)), QStringLiteral("8600"));
    EXPECT_EQ(Shown(view.Control(1068)), QStringLiteral("10.00"));
    EXPECT_EQ(Shown(view.m_pDesignation), QStringLiteral("SIGLA-5"));
    view.OnUpdate(nullptr, HINT_COIL_RATING_CHANGED, nullptr);
    EXPECT_EQ(c->Ranghi, 0);

    // The views' reload while the unit's opening creates them: the coil as
    // loaded is shown, nothing written back.
    unit.m_bLoading = unit.m_bCreatingViews = 1;
    c->Tgin = 26.0;
    c->TipoBatt = 113;
    view.OnUpdate(nullptr, HINT_VIEWS_RELOAD, nullptr);
    EXPECT_EQ(Shown(view.m_pTgin), QStringLiteral("26"));
    EXPECT_EQ(view.m_pGeometry->currentData().toInt(), 113);
    EXPECT_EQ(view.m_pTube->count(), 2); // P25's tubes
    EXPECT_TRUE(view.m_pCalcola->isEnabled());
    // Cleared again because the unit is shared with the steps after this one.
    unit.m_bLoading = unit.m_bCreatingViews = 0;

    // The tab entered with empty lists fills them first.
    view.m_pGeometry->clear();
    WindowMessageEvent tab(UM_TAB_ENTERED, 0, 0);
    // sendEvent delivers the message before it returns, so the refilled list can be checked at
    // once. The refill must also select the coil's own geometry again.
    QApplication::sendEvent(&view, &tab);
    EXPECT_EQ(view.m_pGeometry->count(), 3);
    EXPECT_EQ(view.m_pGeometry->currentData().toInt(), c->TipoBatt);
}

} // namespace

TEST_F(CoilFormsTwo, DxAndCondensingFormsShareTheirInputsListsAndHints)
{
    {
        // The trace names the form in a failure message, since both forms run through the same
        // lines of the shared check.
        SCOPED_TRACE("direct expansion");
        auto *c = Add<CBatteriaEvapSect>(SECT_DX_COIL);
        CBatteriaEvapView &view = DxForm(c);
        CheckSharedFormPaths(view, c, unit, 218, 645);
        // The geometry and the tube under the limited choice: P40 and the third tube at most.
        unit.OPZIONEGRANDEZZA = 1;
        // Selecting P3012 alone changes nothing in the coil; the activated signal is what brings
        // the limit in and turns 2 into 94.
        SelectData(view.m_pGeometry, 2);
        emit view.m_pGeometry->activated(view.m_pGeometry->currentIndex());
        EXPECT_EQ(view.m_pGeometry->currentData().toInt(), 94);
        EXPECT_EQ(c->TipoBatt, 94);
        // This time no signal is sent, so P3012 stays selected and its longer tube list is filled.
        // The sixth tube can then be picked, and the limit brings it down to position 2, stored as
        // 3.
        SelectData(view.m_pGeometry, 2);
        view.FillGeometryLists();
        view.m_pTube->setCurrentIndex(5);
        emit view.m_pTube->activated(view.m_pTube->currentIndex());
        EXPECT_EQ(view.m_pTube->currentIndex(), 2);
        EXPECT_EQ(c->TipoTubo, 3);
        // The condensing part below uses the same unit and must start without the limit.
        unit.OPZIONEGRANDEZZA = 0;
    }
    {
        SCOPED_TRACE("condensing");
        auto *c = Add<CBatteriaCondSect>(SECT_CONDENSER_COIL);
        // Set before the form is opened, so the form never starts out as a steam coil's with its
        // tube list locked.
        c->TipoLiq = 16; // a refrigerant: steam would take its own geometry
        CheckSharedFormPaths(CondForm(c), c, unit, 222, 657);
    }
}
