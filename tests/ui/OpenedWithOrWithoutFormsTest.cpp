// A unit of every palette kind and execution built in the window from
// scratch, with the controls on and a mixing box's damper motor left out by
// the user, on the demo catalogue with every default option priced and
// timed (as the full-scale catalogue prices them), saved, then opened
// without a window (the walk's and the regression run's road) and in the
// window with every form and tab shown (each form made when first shown):
// the same figures, option records (those of the linked boxes, the
// recoveries' dampers and the controls holders too) and price; the unit saved again as the first road opened
// it, the window saves again the same database rows.

#include "BuiltUnitsFixture.h"
#include "UnitFigures.h"

#include "autotest/HeadlessAutoTestHost.h"
#include "platform/Options.h"
#include "sections/mixing/forms/CameraMiscelaView.h"

#include <QScopeGuard>

using zolva::platform::OfferSaveChoice;
using zolva::test::ExpectSame;
using zolva::test::Figures;
using zolva::test::OptionRecords;

namespace {

class OpenedWithOrWithoutForms : public zolva::test::BuiltUnits {
protected:
    QString CatalogueMachinesSql() const override
    {
        return QStringLiteral("UPDATE ACCESSORI SET CodPrezzo = 'OPT-PRICED', tempo = '0.25' WHERE [Default] <> 0 AND "
                              "(CodPrezzo IS NULL OR CodPrezzo = '')");
    }
    QString CataloguePricesSql() const override
    {
        return QStringLiteral("INSERT INTO PREZZI (IDPREZZO, CODICE, CODINTERNO, PREZZO, UM, PESO, CODARTICOLO, IDDESCR) "
                              "VALUES (32500, 'OPT', 'OPT-PRICED', 120, 'PZ', 0, 'ART-OPT', 10400);");
    }

    struct Opened {
        std::vector<std::string> figures, options, rows;
        double price = 0.0;
        int unitRow = -1; // the row its save stored it under
    };
    // The unit as its last save stored it, then saved again as opened.
    Opened WithoutAWindow(int offerId, int unitRow)
    {
        Opened o;
        HeadlessAutoTestHost host;
        COffer &u = host.Offer();
        EXPECT_TRUE(u.OpenOffer(offerId, unitRow)) << qPrintable(boxes());
        EXPECT_TRUE(host.ReloadUnit()) << qPrintable(boxes());
        o.figures = Figures(u);
        o.options = OptionRecords(u);
        o.price = offer_outputs::UnitPrice(u);
        u.ApplySaveChoice(OfferSaveChoice::CurrentUnit);
        EXPECT_TRUE(u.SaveOffer(nullptr)) << qPrintable(boxes());
        o.rows = m_db->Rows(true);
        o.unitRow = u.IDOfferRighe;
        return o;
    }
    // The unit opened in the main window, every form and tab of it shown,
    // then saved with Ctrl+S.
    Opened InTheWindow(int unitRow)
    {
        Opened o;
        OpenRow(unitRow);
        if (HasFatalFailure())
            return o;
        ShowEachFormInTurn();
        Shown();
        ShowSectionForm(0);
        Shot(("opened-" + std::to_string(unitRow)).c_str());
        o.figures = Figures(Unit());
        o.options = OptionRecords(Unit());
        o.price = offer_outputs::UnitPrice(Unit());
        Save();
        o.rows = m_db->Rows(true);
        return o;
    }
    // The load makes the run-around coils' forms only; each other form is
    // made when its section is first shown, and
    // shows the unit as loaded: the figures, options, price and the
    // modified flag stay as the load left them.
    void ShowEachFormInTurn()
    {
        const std::vector<std::string> figures = Figures(Unit()), options = OptionRecords(Unit());
        const double price = offer_outputs::UnitPrice(Unit());
        ASSERT_FALSE(doc->IsModified());
        for (int i = 0; i < Unit().GetSectionCount(); ++i) {
            CBaseSect *s = Unit().GetSection(i);
            const int type = s->m_nType;
            // The load shows the first section's form.
            const bool atLoad = i == 0 || type == SECT_RECOVERY_COIL;
            if (type != SECT_MODULE_ACCESSORIES) {
                EXPECT_EQ(frame->IsSectionViewMade(i), atLoad) << "section " << i << " of type " << type;
            }
        }
        int made = frame->MadeSectionViewCount();
        EXPECT_LT(made, frame->SectionViewCount());
        for (int i = 0; i < frame->SectionViewCount(); ++i) {
            SCOPED_TRACE("form " + std::to_string(i) + " shown");
            if (!frame->IsSectionViewMade(i))
                ++made;
            ShowSectionForm(i);
            EXPECT_TRUE(frame->IsSectionViewMade(i));
            EXPECT_EQ(frame->MadeSectionViewCount(), made); // no other form made with it
            ExpectSame(figures, Figures(Unit()), "figures");
            ExpectSame(options, OptionRecords(Unit()), "option records");
            EXPECT_EQ(price, offer_outputs::UnitPrice(Unit()));
            EXPECT_FALSE(doc->IsModified());
        }
        EXPECT_EQ(frame->MadeSectionViewCount(), frame->SectionViewCount());
    }
    // A run-around form stores the no choice of its lists that have no
    // entries (the separator, the two collectors) as -1, which the load
    // reads back as 0: the same no choice.
    static std::vector<std::string> NoChoiceAsRead(std::vector<std::string> rows)
    {
        static const std::string table = "SEZIONE_BATTERIERECUPERO: ";
        for (std::string &row : rows) {
            if (row.rfind(table, 0) != 0)
                continue;
            QStringList fields = QString::fromStdString(row.substr(table.size())).split(QLatin1Char('|'));
            for (int field : {35, 48, 49}) // SEPARATORE, DIMCOLLMAN, DIMCOLLRIP
                if (field < fields.size() && fields[field] == QLatin1String("-1"))
                    fields[field] = QStringLiteral("0");
            row = table + fields.join(QLatin1Char('|')).toStdString();
        }
        return rows;
    }
    // The section's form in the section pane, as a click on it shows it.
    void ShowSectionForm(int index)
    {
        frame->send(zolva::platform::Window::MainFrame, UM_SHOW_SECTION_VIEW, quintptr(index), 0);
        QApplication::processEvents();
    }
    // The user's own choice the controls' rules would not make: a mixing
    // box without its damper motor.
    void LeaveOutADamperMotor()
    {
        for (int i = 0; i < Unit().GetSectionCount(); ++i) {
            CBaseSect *s = Unit().GetSection(i);
            if ((s->m_nType != SECT_MIXING_BOX_1 && s->m_nType != SECT_MIXING_BOX_2) || s->GetAccessoryValue(167) != 454)
                continue;
            auto *form = ShownPage<CBaseGridRT>(s);
            ASSERT_NE(form, nullptr);
            ChooseTheOther(form->Grid(), *s, 167, 450, 454);
            EXPECT_FALSE(PriceWithF3().isEmpty());
            Save();
        }
    }
};

} // namespace

ZOLVA_OFFERTE_ENGINES(OpenedWithOrWithoutForms);

TEST_P(OpenedWithOrWithoutForms, AStoredUnitOpensAlikeWithItsFormsOrWithout)
{
    if (GetParam() != zolva::test::Engine::Sqlite)
        GTEST_SKIP() << "the forms are the same on every engine";
    const auto keptControls = WithControls();
    bool motorLeftOut = false, priced = false, holders = false;
    for (const UnitCase &c : Units()) {
        SCOPED_TRACE(c.name);
        BuildCase(c);
        if (HasFatalFailure())
            return;
        LeaveOutADamperMotor();
        if (HasFatalFailure())
            return;
        const int offerId = Unit().IDOffer;
        const int unitRow = Unit().IDOfferRighe;
        const Opened headless = WithoutAWindow(offerId, unitRow);
        const Opened window = InTheWindow(headless.unitRow);
        if (HasFatalFailure())
            return;
        ExpectSame(headless.figures, window.figures, "figures");
        ExpectSame(headless.options, window.options, "option records");
        EXPECT_EQ(headless.price, window.price);
        EXPECT_GT(window.price, 0.0);
        // What the opening without a window saved the window saves again.
        ExpectSame(NoChoiceAsRead(window.rows), NoChoiceAsRead(headless.rows), "saved again from the window");
        for (const std::string &line : window.options) {
            motorLeftOut = motorLeftOut || line.find(" own option 167: value 450 ") != std::string::npos;
            priced = priced || line.find("code \"OPT-PRICED\"") != std::string::npos;
            holders = holders || line.find(" controls option ") != std::string::npos;
        }
    }
    // The comparison reached what it is about.
    EXPECT_TRUE(motorLeftOut);
    EXPECT_TRUE(priced);
    EXPECT_TRUE(holders);
}
