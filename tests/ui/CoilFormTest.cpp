// The water coil form, offscreen: its fields and lists (India or not,
// heating or cooling), the fin rules, the limited coil choice, one
// invalidation per change, "&Calcola" through a test library whose figures
// follow the inputs, bad input and library failures with their messages,
// the hints, and its registration as the first tab of types 3 and 4.

#include "FrameFixture.h"

#include "sections/common/SupplierLibraries.h"
#include "model/Offer.h"
#include "model/SectionFactory.h"
#include "model/WindowMessages.h"
#include "platform/Helpers.h"
#include "platform/Messages.h"
#include "platform/Notifier.h"
#include "sections/coils/BatteriaSect.h"
#include "sections/coils/forms/BatteriaBaseView.h"
#include "ui/MyTabFormView.h"
#include "pricing/PricingCatalogue.h"
#include "support/TestSections.h"
#include "ui/DAOCombo.h"
#include "ui/EditControls.h"
#include "ui/MainFrame.h"
#include "ui/SectionForms.h"
#include "ui/SectionGrid.h"
#include "ui/ZolvaDoc.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <cstdlib>
#include <cstring>

using namespace zolva::platform;
using namespace zolva::coils;
using zolva::test::FrameFixture;

namespace {

std::unique_ptr<CBaseSect> CreateCoil(int type)
{
    auto coil = std::make_unique<CBatteriaSect>();
    coil->SetCoilType(type);
    return coil;
}

// The test library: a coil whose capacity follows the air's temperature
// drop, so that a changed input shows changed figures; or a stated failure.
struct Library {
    int answer = 1;
    double status = 0.0;
    int calls = 0;
    CoilRatingInput last{};
};
Library g_lib;

std::int32_t Rate(const double *in, CalcVariant *out, void *)
{
    ++g_lib.calls;
    std::memcpy(g_lib.last.data(), in, sizeof(double) * CALC_INPUT_SLOTS);
    const auto number = [out](int k, double v) {
        out[k].vt = CALC_VT_R8;
        out[k].value = v;
    };
    number(24, g_lib.status);
    if (g_lib.answer == 0)
        return 0;
    const double airIn = in[1], airOut = in[22];
    const double kcal = in[5] * 1.2 * 0.24 * (airIn - airOut); // sensible part only: enough for the form
    number(1, kcal);
    number(2, airOut);
    number(3, 90.0);
    number(5, in[27]);
    number(6, kcal / 5.0);
    number(10, 80.0);
    number(11, 15.0);
    number(14, 200.0);
    number(17, 1.1);
    number(22, 75.0);
    number(25, 4.0);
    number(26, 12.0);
    number(27, 1000.0);
    out[29].vt = CALC_VT_BSTR;
    const char *sigla = "94-4R-12C";
    out[29].text = static_cast<char *>(std::malloc(std::strlen(sigla) + 1));
    std::strcpy(out[29].text, sigla);
    return 1;
}

CoilRatingLibrary TestLibrary() { return {&Rate, [](char *t) { std::free(t); }}; }

// The coil accessories of both option tables, in place of the demo's:
// cooling 212 coated fins, 213 frame (625 painted, 626 plain), 215 separator
// (629 none, 630); heating 209 coated fins, 210 frame.
const char *const kCoilAccessories = R"(
DELETE FROM ACCESSORI WHERE IDAccessorio IN (209, 210, 212, 213, 215);
DELETE FROM ACCESSORI_PER_SEZIONE WHERE IDAccessorio IN (209, 210, 212, 213, 215);
INSERT INTO ACCESSORI (IDAccessorio, IDValAccessorio, [Default], IDDescr, DefaultPelva) VALUES
  (212, 623, 0, 900623, '0'), (212, 624, -1, 900624, '1'), (213, 625, 0, 900625, '0'), (213, 626, -1, 900626, '1'),
  (215, 629, -1, 900629, '1'), (215, 630, 0, 900630, '0'), (209, 617, 0, 900617, '0'), (209, 618, -1, 900618, '1'),
  (210, 619, 0, 900619, '0'), (210, 620, -1, 900620, '1');
INSERT INTO ACCESSORI_PER_SEZIONE (IDAccessorio, IDSezione, [Order]) VALUES
  (212, 3, 1), (213, 3, 2), (215, 3, 3), (209, 4, 1), (210, 4, 2);
)";

QString Shown(CBatteriaBaseView &view, int id)
{
    QWidget *w = view.Control(id);
    if (auto *l = qobject_cast<QLabel *>(w))
        return l->text();
    if (auto *e = qobject_cast<QLineEdit *>(w))
        return e->text();
    if (auto *c = qobject_cast<QComboBox *>(w))
        return c->currentText();
    return QStringLiteral("<no control %1>").arg(id);
}

QStringList Entries(QComboBox *list)
{
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out << list->itemText(i);
    return out;
}

std::string Ids(const CBatteriaBaseView &view)
{
    std::string out;
    for (int id : view.LastMessageIds())
        out += std::to_string(id) + " ";
    return out;
}

// A user's pick in a list: the entry and the list's "activated".
void Pick(QComboBox *list, int entry)
{
    ASSERT_GE(entry, 0);
    ASSERT_LT(entry, list->count());
    list->setCurrentIndex(entry);
    emit list->activated(entry);
}

// A user's new text in an edit.
void Type(QLineEdit *edit, const QString &text)
{
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, text);
}

// The user leaves the edit: what he typed is committed.
void Leave(QLineEdit *edit) { emit edit->editingFinished(); }

class CoilForm : public FrameFixture {
protected:
    void SetUp() override
    {
        FrameFixture::SetUp();
        g_lib = Library{};
        AppState().m_nIndiaProject = 0;
        ASSERT_TRUE(catalogue.open(QString::fromLatin1(kCoilAccessories)));
        SetSectionCreator(SECT_COOLING_COIL, &CreateCoil);
        SetSectionCreator(SECT_HEATING_COIL, &CreateCoil);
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
        AppState().m_nIndiaProject = 0;
        CMainFrame::SetDpiOverride(0);
        FrameFixture::TearDown();
    }
    CBatteriaSect *AddCoil(int type)
    {
        auto *coil = dynamic_cast<CBatteriaSect *>(unit.AddSection(type, -1));
        unit.UpdateSectionLayout(false);
        coil->Calculate(unit.IDMacchina);
        return coil;
    }
    // The form of a coil, initialised as the frame does.
    CBatteriaBaseView &Form(CBatteriaSect *coil)
    {
        views.push_back(std::make_unique<CBatteriaBaseView>(nullptr));
        CBatteriaBaseView &view = *views.back();
        view.SetRatingLibrary(TestLibrary());
        view.SetSection(coil, coil->m_nType);
        view.OnInitialUpdate();
        return view;
    }
    // 27 degC / 50 %, outlet air 13 degC, water 7/12 degC.
    CBatteriaBaseView &CoolingForm()
    {
        cooling = AddCoil(SECT_COOLING_COIL);
        cooling->Tgin = 27.0;
        cooling->Umgin = 50.0;
        cooling->TipoPotenza = 3;
        cooling->m_dDesignValue = 13.0;
        cooling->Tlin = 7.0;
        cooling->Tlout = 12.0;
        cooling->TIPOSELEZIONE = 10;
        cooling->PassoAlette = 2.5;
        return Form(cooling);
    }
    size_t Redraws() const { return messages.find(UM_REDRAW_SCHEMATIC).size(); }

    zolva::test::ScopedTestSections sections;
    zolva::test::PricingCatalogue catalogue;
    MessageRecorder boxes;
    NotifierRecorder messages;
    COffer unit;
    CBatteriaSect *cooling = nullptr;
    std::vector<std::unique_ptr<CBatteriaBaseView>> views;
};

} // namespace

TEST_F(CoilForm, ShowsTheCoilsFieldsListsAndGrid)
{
    CBatteriaBaseView &view = CoolingForm();
    EXPECT_EQ(Shown(view, 1009), QStringLiteral("27"));
    EXPECT_EQ(Shown(view, 1011), QStringLiteral("50"));
    EXPECT_EQ(Shown(view, 1010), QStringLiteral("13"));
    EXPECT_EQ(Shown(view, 1012), QStringLiteral("7"));
    EXPECT_EQ(Shown(view, 1013), QStringLiteral("12"));
    EXPECT_EQ(Shown(view, 1032), QStringLiteral("50"));
    EXPECT_EQ(Shown(view, 1029), QStringLiteral("T47250")); // design kind 3: outlet air temperature
    EXPECT_EQ(Shown(view, 1020), QStringLiteral("T47710"));
    EXPECT_EQ(Shown(view, 1023), QStringLiteral("T47000"));
    EXPECT_EQ(view.m_pCalcola->text(), QStringLiteral("T47090"));
    EXPECT_EQ(Entries(view.m_pGeometry), (QStringList{QStringLiteral("P3012"), QStringLiteral("P40")}));
    EXPECT_EQ(view.m_pGeometry->currentData().toInt(), 94);
    EXPECT_EQ(Entries(view.m_pFinPitch).size(), 10); // 2.0 to 5.0 mm and the five wide pitches of P40
    EXPECT_EQ(Shown(view, 1015), QStringLiteral("2.5 mm"));
    EXPECT_EQ(Entries(view.m_pTube).size(), 4);
    EXPECT_EQ(Entries(view.m_pFin).size(), 8);
    EXPECT_EQ(Entries(view.m_pQuantity).size(), 5);
    EXPECT_EQ(Entries(view.m_pFrame),
              (QStringList{QStringLiteral("T47810"), QStringLiteral("T47820"), QStringLiteral("T47830")}));
    EXPECT_TRUE(view.m_pGeometry->isEnabled()); // selection mode 10: the user picks the geometry
    for (int accessory : {212, 213, 215})
        EXPECT_GT(view.Grid().RowOfAccessory(accessory), 0) << accessory;
    EXPECT_LT(view.Grid().RowOfAccessory(209), 0);
    EXPECT_TRUE(view.TitleLabel()->font().bold());
    EXPECT_FALSE(view.Control(1161)->isHidden());
    EXPECT_TRUE(view.m_pTube->isHidden()); // WINVER below 3

    CBatteriaBaseView &heating = Form(AddCoil(SECT_HEATING_COIL));
    EXPECT_EQ(Shown(heating, 1012), QStringLiteral("80"));
    EXPECT_EQ(Shown(heating, 1013), QStringLiteral("70"));
    EXPECT_TRUE(heating.Control(1161)->isHidden());
    EXPECT_GT(heating.Grid().RowOfAccessory(209), 0);
    EXPECT_FALSE(heating.TitleLabel()->font().bold());
}

TEST_F(CoilForm, IndiaListsOfferTheCatalogueOnly)
{
    AppState().m_nIndiaProject = 1;
    struct Case {
        int type;
        QStringList pitches;
    };
    const QStringList heatingPitches{QStringLiteral("8 fpi"), QStringLiteral("10 fpi"), QStringLiteral("11 fpi"),
                                     QStringLiteral("12 fpi")};
    for (const Case &c : {Case{SECT_HEATING_COIL, heatingPitches},
                          Case{SECT_COOLING_COIL, heatingPitches + QStringList{QStringLiteral("14 fpi")}}}) {
        SCOPED_TRACE(c.type);
        CBatteriaBaseView &view = Form(AddCoil(c.type));
        EXPECT_EQ(Entries(view.m_pGeometry), QStringList{QStringLiteral("P3012")});
        EXPECT_FALSE(view.m_pGeometry->isEnabled());
        EXPECT_EQ(Entries(view.m_pFinPitch), c.pitches);
        EXPECT_EQ(Entries(view.m_pFin).size(), 1);
        EXPECT_FALSE(view.m_pFin->isEnabled());
        EXPECT_FALSE(view.m_pGlycol->isEnabled());
        EXPECT_FALSE(view.m_pGlycolPercent->isEnabled());
        EXPECT_EQ(Entries(view.m_pQuantity).size(), 1);
        EXPECT_EQ(Entries(view.m_pCircuitKind).size(), 1);
    }
}

TEST_F(CoilForm, FinRules)
{
    struct Case {
        int geometry;
        double pitch;
        int fin, tube;
        bool coated, limited;
        int finAfter, pitchAfter;
    };
    const Case cases[] = {
        {94, 8.0, 0, 0, false, false, 4, -1}, // wide pitch on aluminium: the thick fin
        {94, 3.0, 0, 0, false, false, 0, -1}, // up to 4 mm the thin one holds
        {94, 6.0, 0, 0, false, false, 4, -1},
        {94, 5.0, 1, 0, false, false, 5, -1},
        {94, 2.5, 0, 0, true, false, 1, -1},  // a painted coil gets the coated fin
        {94, 2.5, 3, 0, false, true, 0, -1},  // limited choice: no copper
        {94, 2.5, 7, 0, false, true, 4, -1},
        {2, 5.0, 1, 0, false, false, 1, 3},   // P3012 coated above 4 mm: back to 4 mm
        {2, 5.0, 2, 0, false, false, 6, 3},
        {1, 5.0, 2, 0, false, false, 2, 3},
        {1, 2.5, 6, 0, false, false, 2, -1},
        {13, 2.5, 0, 3, false, false, 4, -1}, // the fourth tube asks the thick fin
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.geometry << " " << c.pitch << " fin " << c.fin);
        const FinChoice out = CheckFinChoice(c.geometry, c.pitch, c.fin, c.tube, c.coated, c.limited);
        EXPECT_EQ(out.finEntry, c.finAfter);
        EXPECT_EQ(out.pitchEntry, c.pitchAfter);
    }

    // The same rule from the form: 8.0 mm on P40 with the first fin moves the fin list.
    CBatteriaBaseView &view = CoolingForm();
    Pick(view.m_pFinPitch, view.m_pFinPitch->findText(QStringLiteral("8.0 mm")));
    EXPECT_EQ(view.m_pFin->currentIndex(), 4);
    EXPECT_EQ(cooling->TipoAletta, 4);
    EXPECT_DOUBLE_EQ(cooling->PassoAlette, 8.0);
}

TEST_F(CoilForm, GeometryChangeKeepsThePitchWhenItCan)
{
    CBatteriaBaseView &view = CoolingForm();
    Pick(view.m_pFinPitch, view.m_pFinPitch->findText(QStringLiteral("3.0 mm")));
    Pick(view.m_pGeometry, view.m_pGeometry->findData(2));
    EXPECT_EQ(Shown(view, 1015), QStringLiteral("3.0 mm"));
    EXPECT_EQ(Entries(view.m_pFinPitch).size(), 5);
    EXPECT_EQ(Entries(view.m_pFin).size(), 7); // no 133850 for P3012
    Pick(view.m_pGeometry, view.m_pGeometry->findData(94));
    Pick(view.m_pFinPitch, view.m_pFinPitch->findText(QStringLiteral("10.0 mm")));
    Pick(view.m_pGeometry, view.m_pGeometry->findData(2));
    EXPECT_EQ(view.m_pFinPitch->currentIndex(), 1); // 10 mm is not a P3012 pitch
    EXPECT_EQ(cooling->TipoBatt, 2);
}

TEST_F(CoilForm, LimitedCoilChoiceFallsBack)
{
    unit.OPZIONEGRANDEZZA = 1;
    cooling = AddCoil(SECT_COOLING_COIL);
    cooling->TIPOSELEZIONE = 10;
    CBatteriaBaseView &view = Form(cooling);
    Pick(view.m_pTube, 3);
    EXPECT_EQ(view.m_pTube->currentIndex(), 2);
    EXPECT_EQ(cooling->TipoTubo, 3);
    Pick(view.m_pSelectionMode, view.m_pSelectionMode->findData(11));
    EXPECT_EQ(view.m_pSelectionMode->currentData().toInt(), 10);
    EXPECT_EQ(cooling->TIPOSELEZIONE, 10);
    EXPECT_TRUE(view.m_pGeometry->isEnabled());
    Pick(view.m_pGeometry, view.m_pGeometry->findData(2));
    EXPECT_EQ(cooling->TipoBatt, 94);
}

TEST_F(CoilForm, SelectionModeElevenLocksTheGeometryAndCoatsTheFins)
{
    CBatteriaBaseView &view = CoolingForm();
    Pick(view.m_pSelectionMode, view.m_pSelectionMode->findData(11));
    EXPECT_EQ(cooling->TIPOSELEZIONE, 11);
    for (QWidget *w : {static_cast<QWidget *>(view.m_pGeometry), static_cast<QWidget *>(view.m_pFinPitch),
                       static_cast<QWidget *>(view.m_pTube), static_cast<QWidget *>(view.m_pFin)})
        EXPECT_FALSE(w->isEnabled());
    EXPECT_EQ(cooling->GetAccessoryValue(212), 623);
    Pick(view.m_pSelectionMode, view.m_pSelectionMode->findData(10));
    EXPECT_TRUE(view.m_pGeometry->isEnabled());
}

TEST_F(CoilForm, CalcolaRatesAndAnEditRatesAgainWithNewFigures)
{
    CBatteriaBaseView &view = CoolingForm();
    QTest::mouseClick(view.m_pCalcola, Qt::LeftButton);
    ASSERT_EQ(g_lib.calls, 1) << Ids(view);
    EXPECT_EQ(cooling->Ranghi, 4);
    EXPECT_DOUBLE_EQ(g_lib.last[1], 27.0);
    EXPECT_DOUBLE_EQ(g_lib.last[22], 13.0);
    EXPECT_DOUBLE_EQ(g_lib.last[27], 12.0);
    const int first = int(10000 * 1.2 * 0.24 * 14.0);
    EXPECT_EQ(Shown(view, 1067), QString::number(first));
    EXPECT_EQ(Shown(view, 1046), QStringLiteral("94-4R-12C"));
    EXPECT_EQ(Shown(view, 1052), QStringLiteral("13.0"));
    EXPECT_EQ(Shown(view, 1108), QString::asprintf("%.0f", first / 5.0));
    EXPECT_EQ(Shown(view, 1109), QStringLiteral("15.0"));
    EXPECT_EQ(Shown(view, 1075), QStringLiteral("80"));
    EXPECT_EQ(Shown(view, 1111), QStringLiteral("10000"));
    EXPECT_TRUE(cooling->IsCalculated());
    EXPECT_FALSE(view.m_pPrice->text().isEmpty());
    EXPECT_NE(view.m_pPrice->text(), FormatCurrency(DoubleToCurrency(0.0))); // the coil's price with its multipliers

    // Editing an input clears the selection and tells the unit once.
    messages.clear();
    Type(view.m_pTgin, QStringLiteral("30"));
    EXPECT_EQ(cooling->Ranghi, 4); // nothing is taken while the user types
    Leave(view.m_pTgin);
    EXPECT_EQ(cooling->Ranghi, 0);
    EXPECT_EQ(Redraws(), 1u);
    Type(view.m_pUmgin, QStringLiteral("45"));
    Leave(view.m_pUmgin);
    EXPECT_EQ(Redraws(), 1u); // nothing selected any more: nothing to tell
    QTest::mouseClick(view.m_pCalcola, Qt::LeftButton);
    ASSERT_EQ(g_lib.calls, 2);
    EXPECT_DOUBLE_EQ(cooling->Tgin, 30.0);
    EXPECT_DOUBLE_EQ(g_lib.last[1], 30.0);
    EXPECT_DOUBLE_EQ(g_lib.last[2], 45.0);
    EXPECT_EQ(cooling->Ranghi, 4);
    EXPECT_EQ(Shown(view, 1067), QString::number(int(10000 * 1.2 * 0.24 * 17.0)));
    EXPECT_TRUE(boxes.texts().isEmpty()) << boxes.texts().join(QLatin1Char('|')).toStdString();

    // A list change after a selection invalidates it too.
    messages.clear();
    Pick(view.m_pDesignKind, 1);
    EXPECT_EQ(cooling->Ranghi, 0);
    EXPECT_EQ(Redraws(), 1u);
}

TEST_F(CoilForm, BadInputGetsItsMessageAndKeepsTheInputs)
{
    // A figure the rating refuses with the others was taken, and voided
    // the earlier selection; one refused where it is typed was not taken
    // and leaves the coil as it was, the edit showing its figure again.
    struct Case {
        const char *name;
        int edit;
        const char *text;
        double airflow;
        int textId; // 0: the number box
        int rows;   // the coil's rows afterwards
        const char *shown;
    };
    const Case cases[] = {
        {"water warmer than the air", 1012, "30", 10000, 47470, 0, "30"},
        {"outlet air above the inlet", 1010, "28", 10000, 47470, 0, "28"},
        {"outlet water not above the inlet", 1013, "6", 10000, 47490, 0, "6"},
        {"no air flow, the inlet typed again", 1009, "27", 0, 47620, 3, "27"},
        {"a field left empty", 1009, "", 10000, 0, 3, "27"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        views.clear();
        unit.DeleteAllSections();
        boxes.clear();
        g_lib.calls = 0;
        CBatteriaBaseView &view = CoolingForm();
        cooling->Ranghi = 3; // an earlier selection
        cooling->m_dCalcAirflow = c.airflow;
        auto *edit = qobject_cast<QLineEdit *>(view.Control(c.edit));
        ASSERT_TRUE(edit);
        Type(edit, QString::fromLatin1(c.text));
        QTest::mouseClick(view.m_pCalcola, Qt::LeftButton);
        EXPECT_EQ(g_lib.calls, 0);
        EXPECT_EQ(cooling->Ranghi, c.rows);
        EXPECT_EQ(edit->text(), QString::fromLatin1(c.shown));
        ASSERT_EQ(boxes.texts().size(), 1);
        if (c.textId)
            EXPECT_EQ(view.LastMessageIds(), QList<int>{c.textId});
        else
            EXPECT_EQ(boxes.texts().front(), QStringLiteral("T979301")); // the number box's text in the interface language
    }
    EXPECT_DOUBLE_EQ(cooling->Tgin, 27.0); // the bad number never reached the section
}

TEST_F(CoilForm, LibraryFailureShowsItsTextAndLeavesTheCoilUnselected)
{
    CBatteriaBaseView &view = CoolingForm();
    g_lib.answer = 0;
    g_lib.status = 150.0;
    QTest::mouseClick(view.m_pCalcola, Qt::LeftButton);
    EXPECT_EQ(g_lib.calls, 1);
    EXPECT_EQ(view.LastMessageIds(), QList<int>{47415});
    EXPECT_EQ(cooling->Ranghi, 0);
    EXPECT_FALSE(cooling->IsCalculated());
    EXPECT_EQ(Shown(view, 1009), QStringLiteral("27"));

    // During the automatic test no box, the same outcome.
    unit.m_bTestRunning = 1;
    boxes.clear();
    QTest::mouseClick(view.m_pCalcola, Qt::LeftButton);
    EXPECT_TRUE(boxes.texts().isEmpty());
    EXPECT_EQ(view.LastMessageIds(), QList<int>{47415});
    EXPECT_EQ(cooling->Ranghi, 0);
}

TEST_F(CoilForm, HintsOfTheDocument)
{
    CBatteriaBaseView &view = CoolingForm();
    QTest::mouseClick(view.m_pCalcola, Qt::LeftButton);
    ASSERT_EQ(cooling->Ranghi, 4);
    messages.clear();
    view.OnUpdate(nullptr, HINT_COIL_RATING_CHANGED, nullptr); // 15
    EXPECT_EQ(cooling->Ranghi, 0);
    EXPECT_EQ(Redraws(), 1u);

    // 5 locks the grid against hint 3 until 4 ends the load.
    const int row = view.Grid().RowOfAccessory(215);
    ASSERT_GT(row, 0);
    view.OnUpdate(nullptr, HINT_UNIT_LOADED, nullptr);
    view.Grid().SetValueRowCol(row, 1, QStringLiteral("630"));
    view.OnUpdate(nullptr, HINT_APPLY_GRIDS, nullptr);
    EXPECT_EQ(cooling->GetAccessoryValue(215), 629);
    view.OnUpdate(nullptr, HINT_VIEWS_RELOAD, nullptr);
    view.Grid().SetValueRowCol(row, 1, QStringLiteral("630"));
    view.OnUpdate(nullptr, HINT_APPLY_GRIDS, nullptr);
    EXPECT_EQ(cooling->GetAccessoryValue(215), 630);

    // 1072 shows the section's results.
    cooling->Potenza = 12345;
    view.OnUpdate(nullptr, 1072, nullptr);
    EXPECT_EQ(Shown(view, 1067), QStringLiteral("12345"));
}

TEST_F(CoilForm, FastAirWithoutSeparatorFlashesTheTitle)
{
    CBatteriaBaseView &view = CoolingForm();
    cooling->Velgas = 2.8;
    view.ShowResults();
    EXPECT_EQ(cooling->GetWarningTextId(), 102750);
    EXPECT_EQ(view.TitleLabel()->GetFlashKind(), CLabel::FlashTextKind);
    // A separator chosen in the grid clears the note.
    const int row = view.Grid().RowOfAccessory(215);
    view.Grid().SetValueRowCol(row, 1, QStringLiteral("630"));
    view.Grid().OnListSelChange(row, 1);
    EXPECT_EQ(cooling->GetWarningTextId(), 0);
    EXPECT_EQ(view.TitleLabel()->GetFlashKind(), CLabel::FlashNone);
}

TEST_F(CoilForm, EnterMovesToTheNextControlExceptOnCalcola)
{
    CBatteriaBaseView &view = CoolingForm();
    view.resize(1000, 800);
    view.show();
    QApplication::setActiveWindow(&view);
    for (QWidget *from : {static_cast<QWidget *>(view.m_pTgin), static_cast<QWidget *>(view.m_pGeometry)}) {
        from->setFocus();
        QApplication::processEvents();
        ASSERT_TRUE(from->hasFocus());
        QTest::keyClick(from, Qt::Key_Return);
        EXPECT_FALSE(from->hasFocus());
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        EXPECT_TRUE(view.isAncestorOf(QApplication::focusWidget()));
    }
    view.m_pCalcola->setFocus();
    QTest::keyClick(view.m_pCalcola, Qt::Key_Return);
    EXPECT_TRUE(view.m_pCalcola->hasFocus());
}

TEST_F(CoilForm, FirstTabOfBothCoilTypes)
{
    section_forms::Clear();
    section_forms::RegisterMainWindowForms();
    RegisterCoilForms();
    CZolvaDoc doc;
    CMainFrame frame(&doc);
    for (int type : {SECT_COOLING_COIL, SECT_HEATING_COIL}) {
        SCOPED_TRACE(type);
        ASSERT_EQ(frame.send(Window::MainFrame, UM_ADD_SECTION, quintptr(0xFFFF0000u | unsigned(type)), 65000), 1);
        auto *host = dynamic_cast<CMyTabFormView *>(frame.SectionViews().back());
        ASSERT_TRUE(host);
        auto *page = dynamic_cast<CBatteriaBaseView *>(host->widget(0));
        ASSERT_TRUE(page);
        EXPECT_EQ(page->GetSection(), doc.GetOffer()->GetSection(-1));
        EXPECT_EQ(page->m_pGeometry->count(), 2); // the lists were filled by the initial update
        EXPECT_FALSE(page->m_pTgin->text().isEmpty());
    }
    section_forms::Clear();
}

// The road of the demo with the real rating library: a cooling coil 27 degC
// / 50 %, outlet air 13 degC, water 7/12 degC, then a heating coil 80/60
// degC; a picture of the rated cooling form is kept beside the build
// (coil-form.png).
TEST_F(CoilForm, RealLibraryRatesThroughTheForm)
{
    ASSERT_TRUE(zolva::suppliers::LoadCalcLibrary(QStringLiteral(ZOLVA_DEMO_DIR)));
    CBatteriaBaseView &view = CoolingForm();
    view.SetRatingLibrary(LoadedCoilLibrary());
    view.resize(900, 760);
    view.show();
    QTest::mouseClick(view.m_pCalcola, Qt::LeftButton);
    ASSERT_GT(cooling->Ranghi, 0) << Ids(view);
    EXPECT_FALSE(Shown(view, 1046).isEmpty());
    EXPECT_EQ(Shown(view, 1046), cooling->Sigla);
    EXPECT_LE(Shown(view, 1052).toDouble(), 13.0);
    EXPECT_NEAR(Shown(view, 1068).toDouble(), cooling->Potenza / 860.0, 0.01);
    EXPECT_GT(Shown(view, 1068).toDouble(), 0.0);
    EXPECT_GT(Shown(view, 1108).toDouble(), 0.0); // l/h
    EXPECT_GT(Shown(view, 1109).toDouble(), 0.0); // kPa
    EXPECT_GT(Shown(view, 1075).toDouble(), 0.0); // Pa
    EXPECT_NEAR(Shown(view, 1112).toDouble(), 12.0, 0.1);
    EXPECT_TRUE(boxes.texts().isEmpty()) << boxes.texts().join(QLatin1Char('|')).toStdString();
    QApplication::processEvents();
    const QImage picture = view.grab().toImage();
    EXPECT_TRUE(picture.save(QStringLiteral(ZOLVA_BINARY_DIR "/coil-form.png")));

    auto *heating = AddCoil(SECT_HEATING_COIL);
    heating->Tgin = 5.0;
    heating->TipoPotenza = 3;
    heating->m_dDesignValue = 30.0;
    heating->Tlin = 80.0;
    heating->Tlout = 60.0;
    heating->TIPOSELEZIONE = 10;
    CBatteriaBaseView &warm = Form(heating);
    warm.SetRatingLibrary(LoadedCoilLibrary());
    QTest::mouseClick(warm.m_pCalcola, Qt::LeftButton);
    ASSERT_GT(heating->Ranghi, 0) << Ids(warm);
    EXPECT_GE(Shown(warm, 1052).toDouble(), 30.0);
    EXPECT_NEAR(Shown(warm, 1112).toDouble(), 60.0, 0.1);
}

// A reopened unit's coil whose row kept no request is rated again from the
// request read back: the rounded outlet temperature of the last rating. The
// coil found must be the one that was saved, also when it missed that
// rounded figure by a hair.
TEST_F(CoilForm, AReloadedCoilIsSelectedAgainAsSaved)
{
    ASSERT_TRUE(zolva::suppliers::LoadCalcLibrary(QStringLiteral(ZOLVA_DEMO_DIR)));
    unit.IDMacchina = 3;
    unit.IDMacchinaReale = 103;
    unit.Alt1 = unit.Alt1Rip = 900;
    unit.Base1 = unit.Base1Rip = 1350;
    unit.Velgas = unit.VelgasRip = 10000 / 3600.0 / (1.35 * 0.9);
    for (const double asked : {25.0, 27.0, 30.0, 33.0}) {
        SCOPED_TRACE(asked);
        auto *heating = AddCoil(SECT_HEATING_COIL);
        heating->Tgin = -5.0;
        heating->TipoPotenza = 3;
        heating->m_dDesignValue = asked;
        heating->Tlin = 80.0;
        heating->Tlout = 70.0;
        heating->TIPOSELEZIONE = 11;
        CBatteriaBaseView &view = Form(heating);
        view.SetRatingLibrary(LoadedCoilLibrary());
        QTest::mouseClick(view.m_pCalcola, Qt::LeftButton);
        ASSERT_GT(heating->Ranghi, 0) << Ids(view);
        const QString saved = heating->Sigla;
        const double price = heating->m_dSelectedPrice, outlet = heating->Tgout;

        // What the load of such a row leaves: the request from the stored
        // outlet temperature; the unit's opening rates the coil, the form's
        // first reload shows it.
        heating->m_dDesignValue = heating->Tgout;
        heating->m_bDesignValueDerived = true;
        heating->Sigla.clear();
        ASSERT_TRUE(zolva::coils::RateLoadedCoil(*heating));
        EXPECT_EQ(heating->Sigla.toStdString(), saved.toStdString());
        EXPECT_DOUBLE_EQ(heating->m_dSelectedPrice, price);
        EXPECT_DOUBLE_EQ(heating->Tgout, outlet);
        EXPECT_DOUBLE_EQ(heating->m_dDesignValue, outlet); // the request shown is what was read back
        const int rows = heating->Ranghi;
        const double pitch = heating->PassoAlette;
        unit.m_bLoading = unit.m_bCreatingViews = 1;
        view.OnUpdate(nullptr, HINT_VIEWS_RELOAD, nullptr);
        unit.m_bLoading = unit.m_bCreatingViews = 0;
        EXPECT_EQ(Shown(view, 1046).toStdString(), saved.toStdString());
        EXPECT_EQ(heating->Ranghi, rows);
        EXPECT_DOUBLE_EQ(heating->PassoAlette, pitch);
        EXPECT_DOUBLE_EQ(heating->m_dSelectedPrice, price);
    }
}

TEST_F(CoilForm, AnInvalidatedCoilShowsNoFiguresOfItsLastRating)
{
    CBatteriaBaseView &view = CoolingForm();
    QTest::mouseClick(view.m_pCalcola, Qt::LeftButton);
    ASSERT_EQ(cooling->Ranghi, 4);
    ASSERT_FALSE(Shown(view, 1046).isEmpty());
    ASSERT_FALSE(view.m_pPrice->text().isEmpty());
    const int results[] = {1046, 1067, 1068, 1052, 1146, 1069, 1147, 1112, 1107, 1108, 1109, 1110, 1075, 1111};
    const auto cleared = [&] {
        for (int id : results)
            EXPECT_TRUE(Shown(view, id).isEmpty()) << id << ": " << Shown(view, id).toStdString();
        EXPECT_TRUE(view.m_pPrice->text().isEmpty());
    };
    // Inlet air at 6 degC: the selection goes and so do its figures.
    Type(view.m_pTgin, QStringLiteral("6"));
    Leave(view.m_pTgin);
    EXPECT_EQ(cooling->Ranghi, 0);
    cleared();
    // "Calcola" refuses the inputs (water warmer than the air): still nothing shown.
    QTest::mouseClick(view.m_pCalcola, Qt::LeftButton);
    EXPECT_EQ(view.LastMessageIds(), QList<int>{47470});
    cleared();
    // Back at 27 degC the coil is rated and shown again.
    Type(view.m_pTgin, QStringLiteral("27"));
    QTest::mouseClick(view.m_pCalcola, Qt::LeftButton);
    EXPECT_EQ(cooling->Ranghi, 4);
    EXPECT_EQ(Shown(view, 1046), QStringLiteral("94-4R-12C"));
    EXPECT_FALSE(view.m_pPrice->text().isEmpty());
}
