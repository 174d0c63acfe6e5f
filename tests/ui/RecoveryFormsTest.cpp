// The rotary heat recovery's forms offscreen: the tab view and its wiring,
// the selection form's supplier, fin-pitch and efficiency rules, a whole
// "Calcola" through the installed heat-recovery library, bad input, and
// the damper form's rules.

#include "RecoveryFormFixture.h"

#include "db/Language.h"
#include "model/Offer.h"
#include "model/WindowMessages.h"
#include "platform/Notifier.h"
#include "sections/recovery/RecupRotativoSect.h"
#include "sections/recovery/SerrandeSect.h"
#include "sections/recovery/forms/RecoveryForms.h"
#include "model/SectionFactory.h"
#include "ui/DAOCombo.h"
#include "ui/SectionForms.h"
#include "ui/MainFrame.h"
#include "ui/SectionGrid.h"
#include "ui/ZolvaDoc.h"

#include <QApplication>
#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>

using namespace zolva::platform;
using zolva::test::RecoveryFormFixture;

namespace {

class RecoveryForms : public RecoveryFormFixture<CRecupRotativoSect, CRecupRotativoView> {
protected:
    void SetUp() override
    {
        RecoveryFormFixture::SetUp();
        CMainFrame::SetDpiOverride(96);
        if (HasFatalFailure())
            return;
        section.m_dPortEsterna = section.m_dPortEspulsa = 5000;
        section.m_dUrEsterna = 80;
        section.m_dUrEspulsa = 40;
        section.m_dTempEspulsa = 22;
    }
    void TearDown() override
    {
        RecoveryFormFixture::TearDown();
        CMainFrame::SetDpiOverride(0);
    }
    CRecupTabView &Host() { return OpenHost(1100, 700); }
    CRecupSerrandeTab &Dampers() { return *dynamic_cast<CRecupSerrandeTab *>(host->GetTabView(1)); }
    static void Pick(CDAOCombo *combo, int index)
    {
        combo->setCurrentIndex(index);
        emit combo->activated(index);
    }
    static void PickData(CDAOCombo *combo, int data) { Pick(combo, combo->findData(data)); }
    static int Shown(CSectionGrid *grid, int accessory)
    {
        return grid->GetValueRowCol(grid->RowOfAccessory(accessory), 1).toInt();
    }
    // A user's choice in a grid: the value into its row, then the grid's notice.
    static void Choose(CSectionGrid *grid, int accessory, int value)
    {
        const int row = grid->RowOfAccessory(accessory);
        ASSERT_GT(row, 0) << accessory;
        grid->SetValueRowCol(row, 1, QString::number(value));
        grid->OnListSelChange(row, 1);
    }
};

} // namespace

TEST_F(RecoveryForms, TheTabViewWiresItsTwoFormsToTheSection)
{
    CRecupTabView &view = Host();
    ASSERT_EQ(view.count(), 2);
    EXPECT_EQ(view.tabText(0), QStringLiteral("T10415"));
    EXPECT_EQ(view.tabText(1), QStringLiteral("T15050"));
    EXPECT_EQ(view.TabTooltip(0), QStringLiteral("T10415"));
    EXPECT_EQ(view.currentIndex(), 0);
    EXPECT_FALSE(view.tabIcon(0).isNull());
    EXPECT_EQ(section.m_pDamperForm, &Dampers());
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Dampers().Grid(i)->m_pSection, section.Dampers()[size_t(i)]);
        EXPECT_EQ(section.Damper(i).m_pRecoverySection, &section);
        EXPECT_EQ(section.Damper(i).m_pOffer, &unit());
    }
    // A rotary section: the titles turned round and 226 at 681 in grids 1 and 3.
    EXPECT_EQ(Dampers().Grid(0)->GetValueRowCol(0, 1), QStringLiteral("T15020"));
    EXPECT_EQ(Dampers().Grid(1)->GetValueRowCol(0, 1), QStringLiteral("T15015"));
    EXPECT_EQ(Dampers().Grid(2)->GetValueRowCol(0, 1), QStringLiteral("T15000"));
    EXPECT_EQ(section.Damper(0).GetAccessoryValue(226), 681);
    EXPECT_EQ(section.Damper(2).GetAccessoryValue(226), 681);
    EXPECT_EQ(section.Damper(1).GetAccessoryValue(121), 316); // the recirculation damper's default

    // WM_USER+17 reaches the first form as (0, 1): its title is highlighted.
    WindowMessageEvent title(UM_UPDATE_DESCRIPTION, 7, 0);
    QCoreApplication::sendEvent(&view, &title);
    EXPECT_TRUE(Form().IsTitleHighlighted());

    // Saving through the tab view stores the first form's controls.
    Form().findChild<QLineEdit *>(QStringLiteral("id1009"))->setText(QStringLiteral("4200"));
    view.UpdateData(true);
    EXPECT_EQ(section.m_dPortEsterna, 4200);
    section.m_dPortEsterna = 4300;
    view.UpdateData(false);
    EXPECT_EQ(Form().Shown(1009), QStringLiteral("4300"));

    // The form goes first: the section forgets it only when it was its own.
    host.reset();
    EXPECT_EQ(section.m_pDamperForm, nullptr);
}

TEST_F(RecoveryForms, CalcolaListsTheWheelsAndShowsTheCheapest)
{
    Host();
    CRecupRotativoView &form = Form();
    EXPECT_EQ(form.m_pSupplier->GetSelectedData(), RECOVERY_TERVALO);
    EXPECT_EQ(form.m_pFinPitch->count(), 5);
    EXPECT_EQ(form.m_pFinPitch->currentText(), QStringLiteral("T14542"));
    EXPECT_EQ(section.GetAccessoryValue(184), 575); // filters of execution type 0
    EXPECT_EQ(section.GetAccessoryValue(333), 1062);
    form.findChild<QLineEdit *>(QStringLiteral("id1032"))->setText(QStringLiteral("70"));
    form.m_pCalcola->click();
    ASSERT_GT(form.m_pResults->count(), 0) << demo.boxes.texts().join(QLatin1Char('|')).toStdString();
    ASSERT_TRUE(section.IsCalculated());
    EXPECT_EQ(form.m_pResults->count(), int(form.Selection()->Rows().size()));
    EXPECT_EQ(form.m_pResults->currentText(), section.m_chosen.designation);
    int cheapest = section.m_chosen.price;
    for (const auto &row : form.Selection()->Rows())
        cheapest = std::min(cheapest, row->price);
    EXPECT_EQ(section.m_chosen.price, cheapest);
    // The shown values are the chosen row's, rounded.
    const sRecup &c = section.m_chosen;
    struct Case {
        int id;
        double value;
        int decimals;
    };
    for (const Case &k : {Case{1079, c.recoveryPower, 2}, Case{1080, c.efficiency, 2}, Case{1052, c.supplyOutletTemp, 1},
                          Case{1083, c.supplyPressureDrop, 0}, Case{1081, c.exhaustPressureDrop, 0},
                          Case{1022, section.m_summer.efficiency, 2}})
        EXPECT_EQ(form.Shown(k.id), QString::number(k.value, 'f', k.decimals)) << k.id;
    // The supply outlet closes the balance of the entered streams.
    EXPECT_NEAR(c.supplyOutletTemp, -5 + c.efficiency / 100 * (22 + 5), 0.06);
    EXPECT_LT(section.m_summer.supplyOutletTemp, 32);

    // Another row of the list: the section takes it.
    if (form.m_pResults->count() > 1) {
        Pick(form.m_pResults, 1);
        EXPECT_EQ(section.m_chosen.designation, form.Selection()->Rows()[1]->designation);
        EXPECT_EQ(section.m_nResultIndex, 1);
        EXPECT_EQ(form.Shown(1080), QString::number(section.m_chosen.efficiency, 'f', 2));
    }

    // A fin-pitch change keeps a stored position beyond the new list out: row 0.
    section.m_nResultIndex = 99;
    Pick(form.m_pFinPitch, 0);
    ASSERT_GT(form.Selection()->Rows().size(), 0u);
    EXPECT_EQ(section.m_nResultIndex, 0);
    EXPECT_EQ(section.m_chosen.designation, form.Selection()->Rows()[0]->designation);
    EXPECT_EQ(section.m_nPassoAlette, 0);
}

// A winter duty whose exhaust leaves the wheel below 0 degC: the form notes
// the frost under the chosen wheel, in the language's words, with the
// outlet and the condensate it shows; a mild duty notes nothing.
TEST_F(RecoveryForms, TheFormNotesFrostOnTheExhaustSide)
{
    SetTextLookup([](int id) { return AppLanguage().GetText(id); });
    CRecupTabView &view = Host();
    view.show();
    CRecupRotativoView &form = Form();
    auto *note = form.findChild<QLabel *>(QStringLiteral("frostNote"));
    ASSERT_NE(note, nullptr);
    form.findChild<QLineEdit *>(QStringLiteral("id1032"))->setText(QStringLiteral("70"));
    form.findChild<QLineEdit *>(QStringLiteral("id1011"))->setText(QStringLiteral("-20"));
    form.findChild<QLineEdit *>(QStringLiteral("id1013"))->setText(QStringLiteral("90"));
    form.findChild<QLineEdit *>(QStringLiteral("id1016"))->setText(QStringLiteral("50"));
    form.m_pCalcola->click();
    QApplication::processEvents();
    ASSERT_TRUE(section.IsCalculated());
    ASSERT_LT(section.m_chosen.exhaustOutletTemp, 0);
    EXPECT_EQ(note->text(), AppLanguage().GetText(14547).arg(QString::number(section.m_chosen.exhaustOutletTemp, 'f', 1),
                                                          QString::number(section.m_chosen.extra27, 'f', 2)));
    EXPECT_TRUE(note->isVisible());
    EXPECT_TRUE(form.findChild<QLabel *>(QStringLiteral("dropNote"))->text().isEmpty());

    form.findChild<QLineEdit *>(QStringLiteral("id1011"))->setText(QStringLiteral("5"));
    form.m_pCalcola->click();
    ASSERT_TRUE(section.IsCalculated());
    EXPECT_GT(section.m_chosen.exhaustOutletTemp, 0);
    EXPECT_TRUE(note->text().isEmpty());
}

// The form as a user sees it after "Calcola", in the demo's English texts;
// kept beside the build (rotary-form.png, rotary-dampers.png).
TEST_F(RecoveryForms, APictureOfTheFormsAfterCalcola)
{
    SetTextLookup([](int id) { return AppLanguage().GetText(id); });
    CRecupTabView &view = Host();
    view.show();
    QApplication::processEvents();
    CRecupRotativoView &form = Form();
    form.findChild<QLineEdit *>(QStringLiteral("id1032"))->setText(QStringLiteral("70"));
    form.m_pCalcola->click();
    QApplication::processEvents();
    ASSERT_TRUE(section.IsCalculated());
    EXPECT_EQ(form.m_pCalcola->text(), AppLanguage().GetText(47090));
    EXPECT_EQ(form.m_pFinPitch->currentText(), AppLanguage().GetText(14542));
    EXPECT_TRUE(form.m_pGrid->isVisible());
    EXPECT_GT(form.m_pGrid->GetRowCount(), 5);
    const QImage shot = view.grab().toImage();
    ASSERT_FALSE(shot.isNull());
    shot.save(QStringLiteral(ZOLVA_BINARY_DIR "/rotary-form.png"));
    view.setCurrentIndex(1);
    QApplication::processEvents();
    EXPECT_TRUE(Dampers().Grid(0)->isVisible());
    view.grab().toImage().save(QStringLiteral(ZOLVA_BINARY_DIR "/rotary-dampers.png"));
}

// Each caption of the form sits on its own row, left of the figures it
// names (the summer check's headings once labelled the winter results), and
// each column heading above its figures; the picture is kept (rotary-form-rows.png).
TEST_F(RecoveryForms, EachCaptionSitsBesideItsOwnFigures)
{
    SetTextLookup([](int id) { return AppLanguage().GetText(id); });
    CRecupTabView &view = Host();
    view.resize(1280, 900);
    view.show();
    QApplication::processEvents();
    CRecupRotativoView &form = Form();
    form.findChild<QLineEdit *>(QStringLiteral("id1032"))->setText(QStringLiteral("70"));
    form.m_pCalcola->click();
    QApplication::processEvents();
    ASSERT_TRUE(section.IsCalculated());
    const auto widget = [&](const QString &name) {
        QWidget *w = form.findChild<QWidget *>(name);
        EXPECT_TRUE(w) << name.toStdString();
        return w;
    };
    const auto id = [](int n) { return QStringLiteral("id%1").arg(n); };
    const auto cap = [](int text) { return QStringLiteral("caption%1").arg(text); };
    const auto rect = [&](QWidget *w) { return QRect(w->mapTo(&form, QPoint(0, 0)), w->size()); };
    struct Row {
        QString caption, text; // the caption's name and its language text
        std::vector<int> figures;
    };
    const std::vector<Row> rows = {
        {id(1067), AppLanguage().GetText(14560), {1079}},      {id(1066), AppLanguage().GetText(14642), {1080}},
        {id(1085), AppLanguage().GetText(979840), {1086}},     {cap(979401), AppLanguage().GetText(979401), {1095}},
        {cap(979402), AppLanguage().GetText(979402), {1099}},  {id(1088), AppLanguage().GetText(132520), {1081}},
        {cap(979403), AppLanguage().GetText(979403), {1052, 1144, 1083}},
        {id(1089), AppLanguage().GetText(132500), {1277, 1027}}, {id(1092), AppLanguage().GetText(132510), {1278, 1028}},
        {id(1078), AppLanguage().GetText(14560), {1021}},      {id(1084), AppLanguage().GetText(979841), {1022}},
        {id(1087), AppLanguage().GetText(979840), {1093}},     {id(1094), AppLanguage().GetText(132565), {1015, 1026, 1018}},
    };
    for (const Row &r : rows) {
        QWidget *c = widget(r.caption);
        ASSERT_TRUE(c);
        EXPECT_EQ(qobject_cast<QLabel *>(c)->text(), r.text) << r.caption.toStdString();
        EXPECT_FALSE(r.text.isEmpty());
        const QRect cr = rect(c);
        for (int f : r.figures) {
            QWidget *v = widget(id(f));
            ASSERT_TRUE(v);
            const QRect vr = rect(v);
            EXPECT_TRUE(cr.center().y() >= vr.top() && cr.center().y() <= vr.bottom())
                << r.caption.toStdString() << " is not on the row of " << f;
            EXPECT_LE(cr.right(), vr.left()) << r.caption.toStdString() << " is not left of " << f;
            EXPECT_FALSE(form.Shown(f).isEmpty()) << f;
        }
    }
    // Each ratio is the one its caption names, from the wheel's own inlets
    // and outlets: the headline the supply side's temperature ratio as EN
    // 308 defines it, (t22 - t21) / (t11 - t21); the exhaust side's
    // (t11 - t12) / (t11 - t21); the summer check's the same at its air.
    const auto shown = [&](int f) { return form.Shown(f).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(); };
    const auto ratio = [](double from, double to, double other) { return 100.0 * (to - from) / (other - from); };
    const sRecup &c = section.m_chosen, &w = section.m_summer;
    EXPECT_NEAR(shown(1080), ratio(section.m_dTempEsterna, c.supplyOutletTemp, section.m_dTempEspulsa), 0.06);
    EXPECT_NEAR(shown(1086), ratio(section.m_dTempEspulsa, c.exhaustOutletTemp, section.m_dTempEsterna), 0.06);
    EXPECT_NEAR(shown(1022), ratio(section.m_dTempEste, w.supplyOutletTemp, section.m_dTempEstr), 0.06);
    EXPECT_NEAR(shown(1093), ratio(section.m_dTempEstr, w.exhaustOutletTemp, section.m_dTempEste), 0.06);

    // The summer inlets' humidity column under its heading, both rows.
    const QRect humidity = rect(widget(id(1091)));
    for (int f : {1027, 1028}) {
        const QRect vr = rect(widget(id(f)));
        EXPECT_TRUE(humidity.center().x() >= vr.left() && humidity.center().x() <= vr.right()) << f;
        EXPECT_LT(humidity.bottom(), vr.top()) << f;
    }
    EXPECT_EQ(qobject_cast<QLabel *>(widget(id(1091)))->text(), AppLanguage().GetText(132490));
    // The picture: every caption's row shows ink beside it (no blank row).
    const QImage shot = form.grab().toImage();
    ASSERT_FALSE(shot.isNull());
    for (const Row &r : rows) {
        const QRect vr = rect(widget(id(r.figures.front())));
        int ink = 0;
        for (int x = vr.left(); x <= vr.right(); ++x)
            for (int y = vr.top(); y <= vr.bottom(); ++y)
                ink += qGray(shot.pixel(x, y)) < 128 ? 1 : 0;
        EXPECT_GT(ink, 10) << r.figures.front();
    }
    shot.save(QStringLiteral(ZOLVA_BINARY_DIR "/rotary-form-rows.png"));
    const QString shots = QString::fromLocal8Bit(qgetenv("ZOLVA_SHOTS"));
    if (!shots.isEmpty())
        shot.save(shots + QStringLiteral("/rotary-form-rows.png"));
}

TEST_F(RecoveryForms, TheSupplierListRefillsTheFinPitchesAndKeepsWhatItCan)
{
    Host();
    CRecupRotativoView &form = Form();
    Pick(form.m_pFinPitch, 2); // T14543
    PickData(form.m_pSupplier, RECOVERY_KLINGENBURG);
    EXPECT_EQ(section.m_nMarca, RECOVERY_KLINGENBURG);
    EXPECT_EQ(form.m_pFinPitch->count(), 4);
    EXPECT_EQ(form.m_pFinPitch->currentText(), QStringLiteral("T14543"));
    // Klingenburg rates by one kind only.
    EXPECT_EQ(section.m_nTipoRend, 1);
    EXPECT_FALSE(form.m_pKind->isEnabled());

    // Hoval: a text its list lacks gives position 0, and 974 becomes 568.
    Choose(form.m_pGrid, 196, 974);
    EXPECT_EQ(section.GetAccessoryValue(196), 974); // Klingenburg keeps it
    PickData(form.m_pSupplier, RECOVERY_HOVAL);
    EXPECT_EQ(form.m_pFinPitch->count(), 7);
    EXPECT_EQ(form.m_pFinPitch->currentIndex(), 0);
    EXPECT_EQ(section.GetAccessoryValue(196), 568);
    EXPECT_TRUE(form.m_pKind->isEnabled());

    // Back to Tervalo: the Hoval text is not in its list, position 1.
    PickData(form.m_pSupplier, RECOVERY_TERVALO);
    EXPECT_EQ(form.m_pFinPitch->count(), 5);
    EXPECT_EQ(form.m_pFinPitch->currentIndex(), 1);
    EXPECT_EQ(section.GetAccessoryValue(333), 1062);
}

TEST_F(RecoveryForms, TheWheelOptionsKeepEachOtherValid)
{
    Host();
    CRecupRotativoView &form = Form();
    struct Case {
        int v196, v198, accessory, value;
        int want196, want198;
    };
    // Epoxy (573) goes with no hygroscopic wheel (568, 973, 974).
    for (const Case &k : {Case{568, 572, 198, 573, 568, 572}, Case{567, 573, 196, 973, 973, 572},
                          Case{567, 572, 198, 573, 567, 573}, Case{569, 573, 196, 567, 567, 573}}) {
        section.SetAccessoryValue(196, k.v196);
        section.SetAccessoryValue(198, k.v198);
        form.m_pGrid->LoadValuesFromSection();
        Choose(form.m_pGrid, k.accessory, k.value);
        EXPECT_EQ(section.GetAccessoryValue(196), k.want196) << k.accessory << " " << k.value;
        EXPECT_EQ(section.GetAccessoryValue(198), k.want198) << k.accessory << " " << k.value;
        // A wheel option changed: the chosen wheel is selected again.
        EXPECT_TRUE(form.Selection()->Rows().size() > 0 || !demo.boxes.texts().isEmpty());
    }
    // Filters F7 come with their pressure switch.
    Choose(form.m_pGrid, 184, 576);
    EXPECT_EQ(section.GetAccessoryValue(188), 585);
}

TEST_F(RecoveryForms, EcodesignForcesTheKindAndTheFloor)
{
    unit().ECO = 1;
    section.m_dMinRend = 80;
    Host();
    CRecupRotativoView &form = Form();
    EXPECT_EQ(section.m_nTipoRend, 5);
    EXPECT_EQ(section.m_dMinRend, 73);
    EXPECT_EQ(form.m_pKind->GetSelectedData(), 5);
    EXPECT_FALSE(form.findChild<QLineEdit *>(QStringLiteral("id1032"))->isEnabled());
    EXPECT_EQ(section.GetAccessoryValue(197), 571);
    // Kind 5 chosen again over a typed 80: back to 73.
    form.findChild<QLineEdit *>(QStringLiteral("id1032"))->setText(QStringLiteral("80"));
    section.m_dMinRend = 80;
    PickData(form.m_pKind, 5);
    EXPECT_EQ(section.m_dMinRend, 73);
    EXPECT_EQ(form.Shown(1032), QStringLiteral("73"));
    // Kind 1 frees the edit.
    PickData(form.m_pKind, 1);
    EXPECT_TRUE(form.findChild<QLineEdit *>(QStringLiteral("id1032"))->isEnabled());
}

TEST_F(RecoveryForms, BadInputSaysWhatItShouldAndChangesNothingElse)
{
    Host();
    CRecupRotativoView &form = Form();
    form.findChild<QLineEdit *>(QStringLiteral("id1032"))->setText(QStringLiteral("70"));
    form.m_pCalcola->click();
    ASSERT_TRUE(section.IsCalculated());
    const double flow = section.m_dPortEspulsa;
    struct Case {
        const char *name;
        std::function<void()> arrange;
        QString box;
        int status;
    };
    const std::vector<Case> cases = {
        {"zero flow", [&] { form.findChild<QLineEdit *>(QStringLiteral("id1009"))->setText(QStringLiteral("0")); },
         QString(), 0},
        {"MINREND 0", [&] { form.findChild<QLineEdit *>(QStringLiteral("id1032"))->setText(QStringLiteral("0")); },
         AppLanguage().GetText(30100), 0},
        {"Hoval fin pitch 4",
         [&] {
             PickData(form.m_pSupplier, RECOVERY_HOVAL);
             Pick(form.m_pFinPitch, 4);
         },
         AppLanguage().GetText(1159999), 0},
        {"locked unit", [&] { unit().m_bSelectionLocked = 1; }, QString(), 134922},
    };
    for (const Case &k : cases) {
        form.findChild<QLineEdit *>(QStringLiteral("id1009"))->setText(QStringLiteral("5000"));
        form.findChild<QLineEdit *>(QStringLiteral("id1032"))->setText(QStringLiteral("70"));
        PickData(form.m_pSupplier, RECOVERY_TERVALO);
        unit().m_bSelectionLocked = 0;
        ASSERT_TRUE(section.IsCalculated()) << k.name;
        k.arrange();
        demo.boxes.clear();
        form.m_pCalcola->click();
        EXPECT_FALSE(section.IsCalculated()) << k.name;
        EXPECT_EQ(form.m_pResults->count(), 0) << k.name;
        EXPECT_EQ(form.Shown(1080), QStringLiteral("0.00")) << k.name;
        EXPECT_EQ(demo.boxes.texts().value(0), k.box) << k.name;
        EXPECT_EQ(section.GetWarningTextId(), k.status) << k.name;
        EXPECT_EQ(section.m_dPortEspulsa, flow) << k.name;
    }
    unit().m_bSelectionLocked = 0;
}

TEST_F(RecoveryForms, TheDamperFormOfAnExecutionType3Unit)
{
    unit().ESECUZIONE = 3;
    ASSERT_TRUE(unit().IsExecutionType3(false));
    Host();
    EXPECT_EQ(section.Damper(0).GetAccessoryValue(262), 826);
    EXPECT_EQ(section.Damper(1).GetAccessoryValue(263), 828);
    EXPECT_EQ(section.Damper(2).GetAccessoryValue(262), 826);

    // While the unit loads the stored values stay.
    CRecupRotativoSect loaded;
    loaded.SetOffer(&unit());
    unit().m_bLoading = 1;
    CRecupTabView other(doc.get());
    other.SetSection(&loaded, loaded.m_nType);
    WindowMessageEvent initial(CTabFormView::kInitialUpdate, 0, 0);
    QCoreApplication::sendEvent(&other, &initial);
    unit().m_bLoading = 0;
    EXPECT_EQ(loaded.Damper(0).GetAccessoryValue(262), 827);
    EXPECT_EQ(loaded.Damper(1).GetAccessoryValue(263), 829);
}

TEST_F(RecoveryForms, TheDamperRules)
{
    unit().Verticale = 0;
    Host();
    CRecupSerrandeTab &form = Dampers();
    unit().Verticale = 0; // the form marks a stacked unit by its 257; this one is not
    // Any change in a rotary unit that is not stacked takes the face dampers off.
    Choose(form.Grid(1), 121, 315);
    EXPECT_EQ(section.Damper(0).GetAccessoryValue(227), 743);
    EXPECT_EQ(section.Damper(2).GetAccessoryValue(227), 743);
    EXPECT_EQ(section.Damper(1).GetAccessoryValue(121), 315);

    // An actuator on damper 1 sets its control; the change was read from grid 1's own row.
    Choose(form.Grid(0), 157, 406);
    EXPECT_EQ(section.Damper(0).GetAccessoryValue(172), 499);
    EXPECT_EQ(section.Damper(2).GetAccessoryValue(172), 498);

    // Class-3 seals want metal gears, unless plastic was just chosen in that row.
    Choose(form.Grid(2), 93, 246);
    EXPECT_EQ(section.Damper(2).GetAccessoryValue(94), 254);
    Choose(form.Grid(2), 94, 253);
    EXPECT_EQ(section.Damper(2).GetAccessoryValue(94), 253);
    Choose(form.Grid(0), 93, 246);
    EXPECT_EQ(section.Damper(2).GetAccessoryValue(94), 254); // another change forces it again

    // Hint 5 then 3: the first apply keeps the dampers, the second stores the grids.
    doc->UpdateAllViews(nullptr, HINT_UNIT_LOADED);
    const int row = form.Grid(0)->RowOfAccessory(91);
    form.Grid(0)->SetValueRowCol(row, 1, QStringLiteral("244"));
    doc->UpdateAllViews(nullptr, HINT_APPLY_GRIDS);
    EXPECT_EQ(section.Damper(0).GetAccessoryValue(91), 243);
    doc->UpdateAllViews(nullptr, HINT_APPLY_GRIDS);
    EXPECT_EQ(section.Damper(0).GetAccessoryValue(91), 244);

    // Entering the tab reloads grids 1 and 3, not 2.
    section.Damper(0).SetAccessoryValue(91, 243);
    section.Damper(1).SetAccessoryValue(121, 316);
    WindowMessageEvent entered(UM_TAB_ENTERED, 0, 0);
    QCoreApplication::sendEvent(&form, &entered);
    EXPECT_EQ(Shown(form.Grid(0), 91), 243);
    EXPECT_EQ(Shown(form.Grid(1), 121), 315);
}

namespace {
std::unique_ptr<CBaseSect> CreateRotary(int) { return std::make_unique<CRecupRotativoSect>(); }
} // namespace

// The road of a user: a rotary heat recovery from the section list, its
// form from the schematic, "Calcola", and the unit priced with the wheel.
TEST_F(RecoveryForms, WalkAddsARotaryRecoveryCalculatesAndPricesIt)
{
    SetTextLookup([](int id) { return AppLanguage().GetText(id); });
    section_forms::Clear();
    section_forms::RegisterMainWindowForms();
    section_forms::RegisterRecoveryForms();
    const SectionCreator previous = SetSectionCreator(SECT_ROTARY_RECOVERY, &CreateRotary);
    COffer &offer = *doc->GetOffer();
    zolva::test::SetDemoSize(offer, 4, 5000);
    offer.Portatarip = 5000;
    {
        CMainFrame frame(doc.get());
        frame.resize(1400, 900);
        frame.show();
        QApplication::processEvents();
        QAction *add = frame.Action(31003);
        ASSERT_NE(add, nullptr);
        add->trigger();
        ASSERT_EQ(offer.GetSectionCount(), 1);
        auto *rotary = dynamic_cast<CRecupRotativoSect *>(offer.GetSection(0));
        ASSERT_NE(rotary, nullptr);
        offer.RecalculateAllSections();
        frame.send(Window::MainFrame, UM_SHOW_SECTION_VIEW, 0, 0);
        QApplication::processEvents();
        ASSERT_FALSE(frame.SectionViews().empty());
        auto *host = dynamic_cast<CRecupTabView *>(frame.SectionViews()[0]);
        ASSERT_NE(host, nullptr);
        auto *form = dynamic_cast<CRecupRotativoView *>(host->GetTabView(0));
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(rotary->m_pDamperForm, host->GetTabView(1));
        EXPECT_EQ(form->Shown(1009), QString::number(offer.GetAirflowAt(99)));
        form->findChild<QLineEdit *>(QStringLiteral("id1032"))->setText(QStringLiteral("70"));
        form->m_pCalcola->click();
        QApplication::processEvents();
        ASSERT_TRUE(rotary->IsCalculated()) << demo.boxes.texts().join(QLatin1Char('|')).toStdString();
        EXPECT_GT(form->m_pResults->count(), 0);
        EXPECT_TRUE(rotary->IsAvailable(true));
        EXPECT_GT(rotary->GetLength(), 0);
        EXPECT_GT(rotary->GetHeight(), 0);
        // Priced: the wheel is the last item and a bill-of-materials line of its own.
        const COleCurrency total = rotary->GetTotalPrice();
        EXPECT_GT(total, COleCurrency()) << demo.boxes.texts().join(QLatin1Char('|')).toStdString();
        ASSERT_FALSE(rotary->m_arrPriceItems.empty());
        EXPECT_GT(rotary->m_arrPriceItems.back().m_curPrice, COleCurrency());
        bool wheelLine = false;
        for (const elemdistbase &line : rotary->m_arrBomLines)
            wheelLine = wheelLine || (line.m_nKindCode == 50 && line.m_strDescription == rotary->m_chosen.designation);
        EXPECT_TRUE(wheelLine);
        frame.grab().toImage().save(QStringLiteral(ZOLVA_BINARY_DIR "/rotary-walk.png"));
        // Another unit loads over this one with its form open: the views close
        // while their sections still exist (the damper tab reads its section).
        offer.ClearUnit();
        EXPECT_TRUE(frame.SectionViews().empty());
        EXPECT_EQ(offer.GetSectionCount(), 0);
    }
    SetSectionCreator(SECT_ROTARY_RECOVERY, previous);
    section_forms::Clear();
}

TEST_F(RecoveryForms, ARebuiltViewKeepsTheTypedMinimumEfficiency)
{
    section.m_dMinRend = 76;
    Host();
    EXPECT_EQ(section.m_dMinRend, 76);
    EXPECT_EQ(Form().Shown(1032), QStringLiteral("76"));
    Host(); // the frame rebuilds the views after a change of the section list
    EXPECT_EQ(section.m_dMinRend, 76);
    EXPECT_EQ(section.m_pDamperForm, &Dampers());
}

TEST_F(RecoveryForms, TheDamperModeMovesTheActuators)
{
    Host();
    section.Damper(1).SetAccessoryValue(121, 315);
    struct Case {
        bool automatic;
        int code;
        int want172, want157, want120, want158;
    };
    // Automatic mode, code 1: actuators on; manual mode, code 4: back off; other pairs change nothing.
    for (const Case &k : {Case{true, 1, 499, 406, 313, 408}, Case{true, 4, 499, 406, 313, 408},
                          Case{false, 4, 498, 494, 507, 504}, Case{false, 1, 498, 494, 507, 504}}) {
        unit().m_bDamperAutoMode = k.automatic ? 1 : 0;
        CHintObj hint(std::int16_t(k.code));
        doc->UpdateAllViews(nullptr, HINT_OPTION_CHANGED, &hint);
        for (int d : {0, 2}) {
            EXPECT_EQ(section.Damper(d).GetAccessoryValue(172), k.want172) << k.code << " damper " << d;
            EXPECT_EQ(section.Damper(d).GetAccessoryValue(157), k.want157) << k.code << " damper " << d;
        }
        EXPECT_EQ(section.Damper(1).GetAccessoryValue(120), k.want120) << k.code;
        EXPECT_EQ(section.Damper(1).GetAccessoryValue(158), k.want158) << k.code;
    }
}
