#pragma once

// Units of every palette kind and execution built in the main window from
// scratch, as a designer builds them (the section list, the size wizard, the
// forms, F3 and Ctrl+S), and what their forms show, every tab entered.

#include "RunAroundSteps.h"
#include "UserRoadFixture.h"

#include "platform/Options.h"
#include "sections/filters/forms/FiltriView.h"
#include "sections/recovery/forms/RecoveryForms.h"
#include "sections/recovery/forms/RecupStaticoView.h"
#include "ui/SectionGrid.h"

#include <QScopeGuard>

#include <functional>
#include <string>
#include <vector>

namespace zolva::test {

class BuiltUnits : public UserRoad {
protected:
    // The edition with controls for the rest of the test (every unit has its
    // controls sheet); the option is put back however the test ends.
    [[nodiscard]] static auto WithControls()
    {
        const double controls = GetOptionValue(QStringLiteral("REGOLAZIONE"));
        SetOptionValue(QStringLiteral("REGOLAZIONE"), 1.0);
        return qScopeGuard([controls] { SetOptionValue(QStringLiteral("REGOLAZIONE"), controls); });
    }
    // The section-list command that adds a kind.
    static int CommandOf(int type)
    {
        for (int command = 31000; command < 31040; ++command)
            if (CMainFrame::SectionTypeOfCommand(command) == type)
                return command;
        return type == SECT_CUSTOM ? 32872 : 0;
    }
    // Ctrl+S: the offer's information confirmed (and, the first time, its
    // number).
    void Save()
    {
        driver.Then("offer information", [](QWidget *modal) { PressOk(modal); });
        if (Unit().IDOffer <= 0)
            driver.Then("offer number", [](QWidget *modal) { PressOk(modal); });
        Key(QKeySequence(Qt::CTRL | Qt::Key_S));
        ASSERT_TRUE(driver.Done()) << qPrintable(driver.Pending() + QLatin1Char('\n') + boxes());
        ASSERT_GT(Unit().IDOffer, 0) << qPrintable(boxes());
        ASSERT_FALSE(doc->IsModified());
    }
    // The other of two values of an option, chosen in the form's grid.
    static void ChooseTheOther(CSectionGrid &grid, CBaseSect &s, int accessory, int one, int other)
    {
        const int row = grid.RowOfAccessory(accessory);
        ASSERT_GT(row, 0) << accessory;
        const int chosen = s.GetAccessoryValue(accessory) == one ? other : one;
        grid.SetValueRowCol(row, 1, QString::number(chosen));
        grid.OnListSelChange(row, 1);
        ASSERT_EQ(s.GetAccessoryValue(accessory), chosen);
    }
    // A heat recovery's efficiency kind other than the one it has
    // (Ecodesign's, or under it the temperature ratio's), chosen in its list.
    static void ChooseTheOtherKind(CDAOCombo &kinds, const std::int16_t &held)
    {
        const int kind = held == 5 ? 1 : 5;
        ASSERT_GE(kinds.SelectByData(kind), 0);
        emit kinds.activated(kinds.currentIndex());
        ASSERT_EQ(held, kind);
    }
    // The user's own choices, other than a new section's: each cell filter
    // in the other of G3 and G4, each run-around coil's minimum efficiency
    // above its floor, each plate exchanger and rotary wheel chosen in its
    // form for an efficiency kind it did not show (Ecodesign's, or the
    // temperature ratio's under Ecodesign's) and with the filters the
    // execution does not default to.
    void ChooseOwnValues()
    {
        for (int i = 0; i < Unit().GetSectionCount(); ++i) {
            CBaseSect *s = Unit().GetSection(i);
            if (s->m_nType == SECT_CELL_FILTER) {
                auto *form = ShownPage<CFiltriView>(s);
                ASSERT_NE(form, nullptr);
                ChooseTheOther(form->Grid(), *s, filter_option::kCellClass, 1, 2);
            } else if (auto *coil = dynamic_cast<CBatteriaRecuperoSect *>(s); coil && Unit().IsErpCheckOn()) {
                auto *form = ShownPage<CBatteriaRecuperoView>(coil);
                ASSERT_NE(form, nullptr);
                form->m_pEffMin->setText(QStringLiteral("75"));
                form->OnMinimumEfficiencyEdited();
                ASSERT_EQ(coil->EFFMIN, 75.0);
            } else if (auto *plate = dynamic_cast<CRecupStaticoSect *>(s)) {
                auto *form = ShownPage<CRecupStaticoView>(plate);
                ASSERT_NE(form, nullptr);
                ChooseTheOtherKind(*form->m_pKind, plate->m_nTipoRend);
                ASSERT_GE(plate->m_nPos, 0) << qPrintable(boxes());
                ChooseTheOther(*form->m_pGrid, *plate, recovery_option::kPlateFilter, 392, 393);
            } else if (auto *rotary = dynamic_cast<CRecupRotativoSect *>(s)) {
                auto *form = ShownPage<CRecupRotativoView>(rotary);
                ASSERT_NE(form, nullptr);
                ChooseTheOther(*form->m_pGrid, *rotary, recovery_option::kRotaryFilter, 575, 576);
                ChooseTheOtherKind(*form->m_pKind, rotary->m_nTipoRend);
                ASSERT_GE(rotary->m_nResultIndex, 0) << qPrintable(boxes());
            }
        }
    }
    // Each section's form shown in turn and every tab of it entered: `visit`
    // with the section's index, the tab's and the tab's page.
    void ForEachFormPage(const std::function<void(size_t, int, QWidget *)> &visit)
    {
        const std::vector<CTabFormView *> views = frame->SectionViews();
        for (size_t i = 0; i < views.size(); ++i) {
            frame->send(Window::MainFrame, UM_SHOW_SECTION_VIEW, quintptr(i), 0);
            QApplication::processEvents();
            for (int tab = 0; views[i] && tab < views[i]->count(); ++tab) {
                views[i]->setCurrentIndex(tab);
                QApplication::processEvents();
                visit(i, tab, views[i]->widget(tab));
            }
        }
    }
    // What each section form shows, every tab of it entered: each edit's
    // text, each list's items and choice, each label, check box and grid
    // cell, by section, tab and widget.
    std::vector<std::string> Shown()
    {
        std::vector<std::string> lines;
        ForEachFormPage([&lines](size_t i, int tab, QWidget *page) {
            int n = 0;
            for (QWidget *w : page->findChildren<QWidget *>()) {
                QString text;
                if (auto *e = qobject_cast<QLineEdit *>(w)) {
                    text = QStringLiteral("edit ") + e->text();
                } else if (auto *c = qobject_cast<QComboBox *>(w)) {
                    QStringList items;
                    for (int k = 0; k < c->count(); ++k)
                        items << c->itemText(k);
                    text = QStringLiteral("list %1 of [%2]").arg(c->currentText(), items.join(u'|'));
                } else if (auto *l = qobject_cast<QLabel *>(w)) {
                    text = QStringLiteral("label ") + l->text();
                } else if (auto *b = qobject_cast<QAbstractButton *>(w); b && b->isCheckable()) {
                    text = QStringLiteral("check %1").arg(b->isChecked());
                } else if (auto *v = qobject_cast<QAbstractItemView *>(w); v && v->model()) {
                    QStringList cells;
                    for (int r = 0; r < v->model()->rowCount(); ++r)
                        for (int k = 0; k < v->model()->columnCount(); ++k)
                            cells << v->model()->index(r, k).data().toString();
                    text = QStringLiteral("rows %1 [%2]").arg(v->model()->rowCount()).arg(cells.join(u'|'));
                } else {
                    continue;
                }
                lines.push_back(QStringLiteral("%1/%2 %3#%4 %5%6")
                                    .arg(i)
                                    .arg(tab)
                                    .arg(w->objectName())
                                    .arg(n++)
                                    .arg(text, w->isVisibleTo(page) ? QString() : QStringLiteral(" (hidden)"))
                                    .toStdString());
            }
        });
        return lines;
    }

    struct UnitCase {
        const char *name;
        std::vector<int> types;
        int execution;
        bool ecodesign;
    };
    // Every kind the palette offers, in units of the kinds that go together
    // (the one-line kinds, each split kind, the run-around coil), in each
    // execution.
    static std::vector<UnitCase> Units()
    {
        const std::vector<int> oneLine{SECT_CELL_FILTER,      SECT_MIXING_BOX_1,     SECT_BAG_FILTER,     SECT_CELL_BAG_FILTER,
                                       SECT_ABSOLUTE_FILTER,  SECT_CARBON_FILTER,    SECT_COOLING_COIL,   SECT_HEATING_COIL,
                                       SECT_ELECTRIC_HEATER,  SECT_CONDENSER_COIL,   SECT_DX_COIL,        SECT_STEAM_HUMIDIFIER,
                                       SECT_PACK_HUMIDIFIER,  SECT_NOZZLE_HUMIDIFIER, SECT_SILENCER,      SECT_PLENUM,
                                       SECT_JOINT,            SECT_INSPECTION,       SECT_CUSTOM,         SECT_FAN};
        return {
            {"one-line kinds", oneLine, 0, false},
            // Execution 3 has filter defaults of its own.
            {"filters, execution 3",
             {SECT_CELL_FILTER, SECT_BAG_FILTER, SECT_CELL_BAG_FILTER, SECT_COOLING_COIL, SECT_HEATING_COIL, SECT_FAN}, 3,
             false},
            {"plate", {SECT_CELL_FILTER, SECT_MIXING_BOX_2, SECT_HEATING_COIL, SECT_FAN, SECT_PLATE_RECOVERY, SECT_SILENCER}, 0, true},
            {"rotary", {SECT_CELL_FILTER, SECT_MIXING_BOX_2, SECT_HEATING_COIL, SECT_FAN, SECT_ROTARY_RECOVERY, SECT_SILENCER}, 3, true},
            {"three dampers", {SECT_CELL_FILTER, SECT_MIXING_BOX_3, SECT_HEATING_COIL, SECT_FAN}, 2, false},
            {"run-around coil", {SECT_CELL_FILTER, SECT_RECOVERY_COIL, SECT_FAN}, 4, true},
        };
    }
    // A unit of the case's kinds built in the window from scratch (the
    // first added, the unit sized in the wizard, the others added from the
    // section list), calculated as a designer would (a run-around coil in
    // its form), given the user's own choices, priced with F3 and saved.
    void BuildCase(const UnitCase &c)
    {
        Key(QKeySequence(Qt::CTRL | Qt::Key_N));
        for (size_t i = 0; i < c.types.size(); ++i) {
            ASSERT_NE(CommandOf(c.types[i]), 0) << c.types[i];
            Command(CommandOf(c.types[i]));
            if (i == 0) {
                SizeTheUnit(5000, 3, c.execution, c.ecodesign);
                ASSERT_TRUE(driver.Done()) << qPrintable(driver.Pending() + QLatin1Char('\n') + boxes());
            }
        }
        // Each kind is in the unit (the window adds what they need beside them).
        for (int type : c.types)
            ASSERT_NE(Last(type), nullptr) << type << " " << qPrintable(boxes());
        if (auto *coil = dynamic_cast<CBatteriaRecuperoSect *>(Last(SECT_RECOVERY_COIL))) {
            // The supply side of a loop whose other coil is in another unit:
            // its air and size typed in its form, Calcola; the fan selected
            // in its form.
            auto *form = ShownPage<CBatteriaRecuperoView>(coil);
            ASSERT_NE(form, nullptr);
            zolva::test::ChooseKind(*form, 0);
            for (const auto &[edit, value] : {std::pair{form->m_pTgin[0], -5.0}, {form->m_pUmgin[0], 80.0},
                                              {form->m_pTgin[1], 22.0}, {form->m_pUmgin[1], 45.0},
                                              {form->m_pFlow[1], 4000.0}, {form->m_pWidth[1], 1050.0},
                                              {form->m_pHeight[1], 750.0}})
                zolva::test::Type(edit, value);
            QTest::mouseClick(form->m_pCalculate, Qt::LeftButton);
            ASSERT_TRUE(coil->m_bPairCalculated) << qPrintable(form->StatusText()) << qPrintable(boxes());
        } else {
            // The designer's calculation and lay-out work on the unit alone
            // (they may replace sections): the window shows the unit again.
            frame->CloseSectionViews();
            zolva::test::RunDesignerCommands(Unit());
            frame->RebuildSectionViews();
        }
        // Each fan selected in its form.
        for (int i = 0; i < Unit().GetSectionCount(); ++i)
            if (Unit().GetSection(i)->m_nType == SECT_FAN) {
                auto *fan = ShownPage<CVentilView>(Unit().GetSection(i));
                ASSERT_NE(fan, nullptr);
                QTest::mouseClick(fan->m_pSelect, Qt::LeftButton);
                ASSERT_GT(fan->m_pResults->model()->rowCount(), 0) << i << " " << qPrintable(boxes());
            }
        ChooseOwnValues();
        if (HasFatalFailure())
            return;
        ASSERT_FALSE(PriceWithF3().isEmpty());
        ASSERT_TRUE(Unit().IsUnitCalculated()) << "not calculated: " << qPrintable(NotCalculated()) << "\n"
                                               << qPrintable(boxes());
        ASSERT_TRUE(Unit().IsPriced());
        Save();
    }
};

} // namespace zolva::test
