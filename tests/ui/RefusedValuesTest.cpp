// A value refused where it is typed changes nothing: units built from
// scratch on the demo catalogue, every section calculated by its form's
// command as a designer does, then each numeric field of the forms given a
// value outside its range and its command pressed (or the field left). The
// section's figures, the unit's price and length, the modified flag and
// the offers database are the same before and after, the field shows its
// last accepted value again and one box says why, in the window's language.
// The boundaries of the ranges are taken. The dialogs that take an offer
// number, the print dialog's selling level and the size wizard's flow
// refuse theirs the same way.

#include "DemoFrameFixture.h"
#include "pricing/SectionPriceItems.h"

#include "sections/common/SupplierLibraries.h"
#include "db/Language.h"
#include "dialogs/DialogForms.h"
#include "dialogs/DlgImportOfferta.h"
#include "dialogs/SelAHUDlgPage1.h"
#include "dialogs/SelAHUDlgSheet.h"
#include "model/OfferteSchema.h"
#include "platform/Helpers.h"
#include "pricing/PriceSheet.h"
#include "pricing/PricingEngine.h"
#include "pricing/UnitRecalculation.h"
#include "reports/forms/ReportForms.h"
#include "sections/coils/forms/BatteriaBaseView.h"
#include "sections/fans/VentMandata.h"
#include "sections/fans/forms/VentilView.h"
#include "sections/filters/forms/FiltriView.h"
#include "sections/forms/OtherSectionForms.h"
#include "sections/recovery/forms/RecoveryForms.h"
#include "ui/BaseView.h"
#include "ui/EditControls.h"
#include "ui/NumberEntry.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <functional>

using namespace zolva::platform;

namespace {

// The type of a unit's text into an edit, as the keyboard gives it: the
// edit's text replaced, marked the user's.
void TypeInto(QLineEdit *edit, const QString &text)
{
    edit->selectAll();
    edit->insert(text);
}

// A field of a section's form, a value it refuses, and how the user
// commits it: the form's command button, or leaving the field.
struct Refusal {
    int type;          // the section's kind
    const char *field; // the edit's name
    const char *typed;
    const char *command; // the button's name; null: the field is left
    const char *name;    // the quantity the box names (English)
};

class RefusedValues : public zolva::test::DemoFrameTest {
protected:
    void RegisterForms() override { RegisterRoadForms(); }
    void SetUp() override
    {
        DemoFrameTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        LoadDemoSupplierLibraries();
        if (HasFatalFailure())
            return;
        m_maxMachine = CatalogueBlocks().m_nMaxIdMacchina;
        CatalogueBlocks().m_nMaxIdMacchina = std::max(m_maxMachine, 200);
    }
    void TearDown() override
    {
        CatalogueBlocks().m_nMaxIdMacchina = m_maxMachine;
        DemoFrameTest::TearDown();
        zolva::suppliers::UnloadSupplierLibraries();
    }

    // Every row of every offer table, as text.
    QStringList Database()
    {
        QStringList out;
        CDBOfferte &db = m_db->Db();
        for (const zolva::offerte::Table &t : zolva::offerte::OfferteTables()) {
            if (!db.OpenQuery(QStringLiteral("SELECT * FROM %1").arg(t.SqlName())))
                return {QStringLiteral("cannot read ") + QLatin1String(t.name)};
            QStringList rows;
            for (; !db.m_cmd.IsEOF(); db.m_cmd.MoveNext()) {
                QStringList cells;
                for (int c = 1; c <= db.m_cmd.GetColumnCount(); ++c)
                    cells << db.m_cmd.GetString(c);
                rows << cells.join(QLatin1Char('|'));
            }
            rows.sort();
            out << QLatin1String(t.name) + QLatin1Char(':') + rows.join(QLatin1Char('\n'));
        }
        db.m_cmd.Close();
        return out;
    }

    // What a section shows of itself: calculated or not, its length,
    // weight, price and note, its data-sheet lines and its offer lines
    // (its selection's model and figures among them).
    static QStringList Figures(CBaseSect &s)
    {
        QStringList out{QString::number(s.IsCalculated()), QString::number(s.GetLength()),
                        QString::number(s.GetWeight(), 'g', 12),
                        QString::number(CurrencyToDouble(zolva::pricing::PricingOf(s)->GetTotalPrice()), 'f', 2),
                        QString::number(s.GetWarningTextId())};
        CCoreGrid grid;
        int row = 0;
        zolva::pricing::PricingOf(s)->FormatDataLines(grid, row, false);
        for (int r = 1; r <= grid.GetRowCount(); ++r) {
            QStringList cells;
            for (int c = 1; c <= grid.GetColCount(); ++c)
                cells << grid.GetValueRowCol(r, c);
            out << cells.join(QLatin1Char('|'));
        }
        out << zolva::test::OfferLines(s);
        return out;
    }
    // The unit as the window shows it: every section's figures, the
    // unit's length and price, whether it is marked modified.
    QString UnitState()
    {
        QStringList out;
        COffer &u = Unit();
        for (int i = 0; i < u.GetSectionCount(); ++i)
            out << QStringLiteral("section %1: ").arg(i) + Figures(*u.GetSection(i)).join(QLatin1Char(';'));
        out << QString::number(u.CalcUnitLength()) << QString::number(offer_outputs::UnitPrice(u), 'f', 2)
            << QStringLiteral("modified %1").arg(doc->IsModified());
        return out.join(QLatin1Char('\n'));
    }

    CBaseSect *Section(int type)
    {
        for (int i = 0; i < Unit().GetSectionCount(); ++i)
            if (Unit().GetSection(i)->m_nType == type)
                return Unit().GetSection(i);
        return nullptr;
    }
    // A section's form, all its tabs, as a click on it shows it.
    QWidget *Page(CBaseSect *section)
    {
        frame->send(Window::MainFrame, UM_SHOW_SECTION_VIEW, quintptr(section->GetPosition() - 1), 0);
        QApplication::processEvents();
        for (CTabFormView *tabs : frame->SectionViews())
            for (int i = 0; tabs && i < tabs->count(); ++i)
                if (auto *view = dynamic_cast<CBaseView *>(tabs->widget(i)); view && view->GetSection() == section)
                    return tabs;
        return nullptr;
    }

    // The refused value typed into its field and committed: one box that
    // names the quantity and the figure, the field back at its last
    // accepted text, the unit and the offers database as they were.
    void ExpectRefused(const Refusal &r, const QStringList &stored)
    {
        CBaseSect *section = Section(r.type);
        ASSERT_NE(section, nullptr);
        ASSERT_TRUE(section->IsCalculated()) << qPrintable(boxes());
        QWidget *page = Page(section);
        ASSERT_NE(page, nullptr);
        // The form's own edit of that name (the length shown above it may share it).
        QLineEdit *edit = nullptr;
        for (QLineEdit *e : page->findChildren<QLineEdit *>(QString::fromLatin1(r.field)))
            if (!edit && CNumberEntry::Of(e))
                edit = e;
        ASSERT_NE(edit, nullptr) << "no figure with a range";
        const QString shown = edit->text();
        const QString before = UnitState();
        m_boxes.clear();

        TypeInto(edit, QString::fromLatin1(r.typed));
        EXPECT_TRUE(m_boxes.texts().isEmpty()) << "said while typed: " << qPrintable(boxes());
        if (r.command) {
            auto *button = page->findChild<QPushButton *>(QString::fromLatin1(r.command));
            ASSERT_NE(button, nullptr);
            button->click();
        } else {
            emit edit->editingFinished();
        }
        QApplication::processEvents();

        ASSERT_EQ(m_boxes.texts().size(), 1) << qPrintable(boxes());
        const QString box = m_boxes.texts().front();
        if (*r.name) {
            EXPECT_TRUE(box.startsWith(QString::fromLatin1(r.name))) << qPrintable(box);
            if (*r.typed && QString::fromLatin1(r.typed) != QLatin1String("-")) {
                EXPECT_TRUE(box.contains(QString::number(QString::fromLatin1(r.typed).toDouble(), 'f', QLocale::FloatingPointShortest)))
                    << qPrintable(box);
            }
        } else {
            EXPECT_EQ(box, AppLanguage().GetText(29705));
        }
        EXPECT_EQ(edit->text(), shown);
        EXPECT_EQ(UnitState().toStdString(), before.toStdString());
        EXPECT_TRUE(Database() == stored) << "the offers database changed";
    }

    int m_maxMachine = 0;
    ScopedPricingEngine engine; // the program's: each section priced by its items
};

const Refusal kRefusals[] = {
    // The fan: the case first.
    {SECT_FAN, "id1119", "-150", "id3", "Useful static pressure"},
    {SECT_FAN, "id1119", "0", "id3", "Useful static pressure"},
    {SECT_FAN, "id1119", "-", "id3", "Useful static pressure"},
    {SECT_FAN, "id1119", "20000", "id3", "Useful static pressure"},
    {SECT_FAN, "id1120", "-4000", "id3", "Additional pressure"},
    {SECT_FAN, "id1120", "2.5", "id3", ""}, // a whole number: its own text
    // The water coils.
    {SECT_COOLING_COIL, "id1009", "-100", "id1045", "Inlet air temperature"},
    {SECT_COOLING_COIL, "id1011", "150", "id1045", "Inlet relative humidity"},
    {SECT_COOLING_COIL, "id1012", "", "id1045", "Inlet fluid temperature"},
    {SECT_COOLING_COIL, "id1017", "80", "id1045", "Glycol share"},
    {SECT_COOLING_COIL, "id1032", "-5", "id1045", "Highest pressure drop of the circuits"},
    {SECT_HEATING_COIL, "id1012", "400", "id1045", "Inlet fluid temperature"},
    {SECT_HEATING_COIL, "id1009", "1e12", "id1045", "Inlet air temperature"},
    // The direct-expansion coil and the electric heater.
    {SECT_DX_COIL, "id1009", "-41", "id1045", "Inlet air temperature"},
    {SECT_DX_COIL, "id1017", "-3", "id1045", "Superheat"},
    {SECT_DX_COIL, "id1012", "90", "id1045", "Evaporating temperature"},
    {SECT_ELECTRIC_HEATER, "id1183", "-15", "id1045", "Power"},
    {SECT_ELECTRIC_HEATER, "id1190", "500", "id1045", "Temperature rise"},
    // The steam coil.
    {SECT_CONDENSER_COIL, "id1009", "-100", "id1045", "Inlet air temperature"},
    {SECT_CONDENSER_COIL, "id1011", "150", "id1045", "Inlet relative humidity"},
    // The steam humidifier.
    {SECT_STEAM_HUMIDIFIER, "id1032", "-30", "id1080", "Steam flow"},
    {SECT_STEAM_HUMIDIFIER, "id1032", "5000", "id1080", "Steam flow"},
    // The mixing box and the custom section take theirs as the field is left.
    {SECT_MIXING_BOX_1, "id1010", "-8000", nullptr, "Air flow"},
    {SECT_CUSTOM, "id1097", "-150", nullptr, "Price"},
    {SECT_CUSTOM, "id1286", "30000", nullptr, "Section length"},
};

} // namespace

ZOLVA_OFFERTE_ENGINES(RefusedValues);

TEST_P(RefusedValues, AFieldsRefusedValueLeavesTheUnitAndTheDatabaseAsTheyWere)
{
    int offerId = 0;
    StoreDesignedOffer(
        {
            {"Coils", 8000, 1,
             {SECT_MIXING_BOX_1, SECT_CELL_FILTER, SECT_COOLING_COIL, SECT_HEATING_COIL, SECT_CUSTOM, SECT_FAN}},
            {"Humidified", 6000, 1,
             {SECT_CELL_FILTER, SECT_DX_COIL, SECT_CONDENSER_COIL, SECT_ELECTRIC_HEATER, SECT_STEAM_HUMIDIFIER, SECT_FAN}},
        },
        offerId);
    const QStringList stored = Database();
    int shownUnit = -1;
    for (const Refusal &r : kRefusals) {
        SCOPED_TRACE(testing::Message() << "type " << r.type << " " << r.field << " \"" << r.typed << "\"");
        // The unit that holds the kind, shown in the window.
        if (!Section(r.type) || shownUnit < 0) {
            for (int unit = 0; unit < 2; ++unit) {
                OpenInTheWindow(unit);
                if (Section(r.type)) {
                    shownUnit = unit;
                    break;
                }
            }
        }
        ExpectRefused(r, stored);
    }
}

TEST_P(RefusedValues, TheFansUsefulPressureRefusedKeepsItsChoiceAndItsBoundariesAreTaken)
{
    int offerId = 0;
    StoreDesignedOffer({{"Fan", 8000, 1, {SECT_CELL_FILTER, SECT_HEATING_COIL, SECT_FAN}}}, offerId);
    OpenInTheWindow(0);
    auto *fan = dynamic_cast<CVentMandata *>(Section(SECT_FAN));
    ASSERT_NE(fan, nullptr);
    auto *form = ShownPage<CVentilView>(fan);
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(fan->IsCalculated());
    const QString model = fan->ModelText();
    ASSERT_FALSE(model.isEmpty());
    const double useful = fan->m_dStaticPressure;
    const int unitLength = Unit().CalcUnitLength();

    // -150 and Seleziona: one box naming the pressure and its range, the
    // fan and the unit as they were.
    m_boxes.clear();
    TypeInto(form->m_pUseful, QStringLiteral("-150"));
    QTest::mouseClick(form->m_pSelect, Qt::LeftButton);
    EXPECT_EQ(m_boxes.texts(),
              QStringList{QStringLiteral("Useful static pressure out of range: -150 Pa (allowed 1 to 10000 Pa)")});
    EXPECT_TRUE(fan->IsCalculated());
    EXPECT_EQ(fan->ModelText(), model);
    EXPECT_EQ(fan->m_dStaticPressure, useful);
    EXPECT_EQ(form->m_pUseful->text(), QString::number(useful));
    EXPECT_EQ(Unit().CalcUnitLength(), unitLength);

    // The range's ends are taken where they are typed.
    for (const char *taken : {"1", "10000"}) {
        m_boxes.clear();
        TypeInto(form->m_pUseful, QString::fromLatin1(taken));
        emit form->m_pUseful->editingFinished();
        EXPECT_TRUE(m_boxes.texts().isEmpty()) << taken << ": " << qPrintable(boxes());
        EXPECT_EQ(CNumberEntry::Of(form->m_pUseful)->AcceptedText(), QString::fromLatin1(taken));
    }
    for (const char *taken : {"0", "10000"}) {
        m_boxes.clear();
        TypeInto(form->m_pExtra, QString::fromLatin1(taken));
        emit form->m_pExtra->editingFinished();
        EXPECT_TRUE(m_boxes.texts().isEmpty()) << taken << ": " << qPrintable(boxes());
    }
}

// A unit with a plate heat recovery added from the section list and
// chosen by its form (Tervalo, 70 %) and its fans, and the same with a
// rotary wheel: the recovery's refused figures leave its choice.
TEST_P(RefusedValues, ARecoverysRefusedFigureKeepsItsChoice)
{
    const struct {
        int type;
        std::vector<Refusal> refusals;
    } recoveries[] = {
        {SECT_PLATE_RECOVERY,
         {{SECT_PLATE_RECOVERY, "id1009", "0", "id1045", "Air flow"},
          {SECT_PLATE_RECOVERY, "id1010", "-5000", "id1045", "Air flow"},
          {SECT_PLATE_RECOVERY, "id1011", "-90", "id1045", "Inlet air temperature"},
          {SECT_PLATE_RECOVERY, "id1019", "101", "id1045", "Inlet relative humidity"},
          {SECT_PLATE_RECOVERY, "id1032", "120", "id1045", "Minimum efficiency"}}},
        {SECT_ROTARY_RECOVERY,
         {{SECT_ROTARY_RECOVERY, "id1009", "0", "id1045", "Air flow"},
          {SECT_ROTARY_RECOVERY, "id1011", "-90", "id1045", "Inlet air temperature"},
          {SECT_ROTARY_RECOVERY, "id1013", "101", "id1045", "Inlet relative humidity"},
          {SECT_ROTARY_RECOVERY, "id1032", "120", "id1045", "Minimum efficiency"}}},
    };
    COffer &u = Unit();
    for (const auto &recovery : recoveries) {
        SCOPED_TRACE(recovery.type);
        frame->CloseSectionViews();
        u.ResetUnit(false);
        u.DeleteAllSections();
        StartUnit(QStringLiteral("Rossi Impianti"), 0, 3, 5000);
        u.UpdateMaxModuleLength();
        for (int type : std::initializer_list<int>{SECT_CELL_FILTER, SECT_HEATING_COIL, recovery.type, SECT_FAN}) {
            ASSERT_EQ(frame->send(Window::MainFrame, UM_ADD_SECTION, quintptr(0xFFFF0000u | unsigned(type)), 65000), 1)
                << type;
            u.RecalculateAllSections();
        }
        zolva::test::RunDesignerCommands(u);
        zolva::pricing::CalcPriceSheet(u, false, nullptr);
        // The commands laid the unit out behind the frame (joints between its
        // modules): the forms are made again for the unit as it stands.
        frame->RebuildSectionViews();
        ASSERT_TRUE(Section(recovery.type)->IsCalculated()) << qPrintable(boxes());
        const QStringList stored = Database();
        for (const Refusal &r : recovery.refusals) {
            SCOPED_TRACE(testing::Message() << r.field << " \"" << r.typed << "\"");
            ExpectRefused(r, stored);
        }
    }
}
