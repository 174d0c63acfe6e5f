// What the user cancels, switches or types and is refused changes nothing:
// a unit built from scratch in the window with a hot-water coil, a steam
// coil, a DX coil and a fan, calculated, priced and saved; every dialog that
// edits it left with Annulla leaves the unit, its price, the offer and the
// offers database as they were, and the next save stores what was saved;
// the working language switched to English and back re-labels the window
// and moves no figure; a figure refused in any form's field is said in the
// window's language.

#include "BuiltUnitsFixture.h"
#include "UnitFigures.h"
#include "WindowTexts.h"
#include "../reports/LanguageWords.h"

#include "db/DynamicCommand.h"
#include "db/EditionStrings.h"
#include "dialogs/DlgImportOfferta.h"
#include "dialogs/DlgParam.h"
#include "dialogs/DlgRegolazioneSheet.h"
#include "platform/Options.h"
#include "dialogs/InfoOfferSheet.h"
#include "dialogs/SelAHUDlgPage3.h"
#include "dialogs/SelAHUDlgPage4.h"
#include "exchange/forms/ExchangeCommands.h"
#include "model/SectionHostView.h"
#include "sections/coils/forms/BatteriaCondView.h"
#include "sections/coils/forms/BatteriaEvapView.h"
#include "sections/filters/Filtri.h"
#include "sections/filters/forms/FiltriView.h"
#include "sections/recovery/forms/RecoveryForms.h"
#include "sections/recovery/forms/RecupStaticoView.h"
#include "ui/BaseGrid.h"
#include "ui/NumberEntry.h"
#include "ui/SectionGrid.h"

#include <QScopeGuard>

#include <map>
#include <optional>

using namespace zolva::platform;
using namespace frame_ids;
using zolva::test::PressOk;
using zolva::test::ExpectSame;
using zolva::test::Figures;

namespace {

class NothingChanges : public zolva::test::BuiltUnits {
protected:
    // In the program's Italian, as a new user starts it; the profile the
    // configuration writes is put back after the test.
    void SetUp() override
    {
        BuiltUnits::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        m_italian.emplace();
        frame->OnLanguageChanged();
        m_profile = AppState().Profile().filePath();
        m_keptProfile = m_install.file(QStringLiteral("profile-kept.ini"));
        ASSERT_TRUE(QFile::copy(m_profile, m_keptProfile));
    }
    void TearDown() override
    {
        if (!m_keptProfile.isEmpty()) {
            QFile::remove(m_profile);
            QFile::copy(m_keptProfile, m_profile);
        }
        m_italian.reset();
        BuiltUnits::TearDown();
    }
    // Opzioni > Configurazione: the working language chosen, OK.
    void SwitchLanguage(const QString &language)
    {
        driver.Then("configuration", [language](QWidget *modal) {
            auto *languages = modal->findChild<QComboBox *>(QStringLiteral("id1014"));
            ASSERT_NE(languages, nullptr);
            const int index = languages->findText(language);
            ASSERT_GE(index, 0) << qPrintable(language);
            languages->setCurrentIndex(index);
            PressOk(modal);
        });
        Command(ID_OPTIONS);
        ASSERT_TRUE(driver.Done()) << qPrintable(driver.Pending() + QLatin1Char('\n') + boxes());
        ASSERT_EQ(AppState().m_strLanguage, language);
    }
    static void Type(QWidget *form, const char *id, const QString &text)
    {
        auto *edit = form->findChild<QLineEdit *>(QLatin1String(id));
        ASSERT_NE(edit, nullptr) << id;
        edit->selectAll();
        QTest::keyClicks(edit, text);
        QTest::keyClick(edit, Qt::Key_Tab);
    }
    // The issue's unit: built from scratch, each section calculated in its
    // form, priced with F3 and saved with Ctrl+S as a new offer.
    void BuildAndSave()
    {
        Key(QKeySequence(Qt::CTRL | Qt::Key_N));
        Command(31031); // hot-water coil
        SizeTheUnit(5000, 3, 0);
        ASSERT_TRUE(driver.Done()) << qPrintable(driver.Pending() + QLatin1Char('\n') + boxes());
        for (int command : {31027, 31032, 31015}) // steam coil, DX coil, fan
            Command(command);
        ASSERT_NE(RateHotWaterCoil(), nullptr);

        auto *steam = ShownPage<CBatteriaCondView>(Last(SECT_CONDENSER_COIL));
        ASSERT_NE(steam, nullptr);
        for (const auto &[id, text] : {std::pair{"id1009", "5"}, {"id1011", "80"}, {"id1010", "30"}, {"id1013", "3"}})
            Type(steam, id, QLatin1String(text));
        QTest::mouseClick(steam->m_pCalcola, Qt::LeftButton);
        ASSERT_TRUE(Last(SECT_CONDENSER_COIL)->IsCalculated()) << qPrintable(boxes());

        auto *dx = ShownPage<CBatteriaEvapView>(Last(SECT_DX_COIL));
        ASSERT_NE(dx, nullptr);
        dx->m_pRefrigerant->setCurrentIndex(dx->m_pRefrigerant->findData(16));
        for (const auto &[id, text] :
             {std::pair{"id1009", "27"}, {"id1011", "50"}, {"id1010", "14"}, {"id1012", "5"}, {"id1013", "45"}})
            Type(dx, id, QLatin1String(text));
        QTest::mouseClick(dx->m_pCalcola, Qt::LeftButton);
        ASSERT_TRUE(Last(SECT_DX_COIL)->IsCalculated()) << qPrintable(boxes());

        auto *fan = ShownPage<CVentilView>(Last(SECT_FAN));
        ASSERT_NE(fan, nullptr);
        QTest::mouseClick(fan->m_pSelect, Qt::LeftButton);
        QApplication::processEvents();
        ASSERT_TRUE(Unit().IsUnitCalculated()) << "not calculated: " << qPrintable(NotCalculated()) << "\n"
                                               << qPrintable(boxes());
        ASSERT_FALSE(PriceWithF3().isEmpty());
        driver.Then("offer information", [](QWidget *modal) { PressOk(modal); });
        driver.Then("offer number", [](QWidget *modal) { PressOk(modal); });
        Key(QKeySequence(Qt::CTRL | Qt::Key_S));
        ASSERT_TRUE(driver.Done()) << qPrintable(driver.Pending() + QLatin1Char('\n') + boxes());
        ASSERT_GT(Unit().IDOffer, 0) << qPrintable(boxes());
        ASSERT_FALSE(doc->IsModified());
    }
    // The wizard: another execution, flow and size, the casing, the options
    // for all units ticked (not stored) and the climate, Annulla.
    void EditTheWizardThenAnnulla()
    {
        const int execution = Unit().ESECUZIONE == 3 ? 0 : 3;
        driver.Then("wizard", [this, execution](QWidget *modal) {
            auto *sheet = dynamic_cast<CSelAHUDlgSheet *>(modal);
            ASSERT_NE(sheet, nullptr);
            CSelAHUDlgPage1 &p = *sheet->Page1();
            CDAOCombo *kind = p.List(1047);
            ASSERT_GE(kind->SelectByData(execution), 0);
            emit kind->activated(kind->currentIndex());
            auto *flow = static_cast<QLineEdit *>(p.Control(1009));
            flow->setText(QStringLiteral("7000"));
            p.OnSelect();
            ASSERT_GT(p.Grid()->GetRowCount(), 0);
            p.Grid()->OnCheckClicked(p.Grid()->GetRowCount(), CSelAHUDlgPage1::ColTick);
            p.Check(1284)->click(); // the coils' rating standard: their ratings void on OK
            for (int page = 1; page < sheet->Tabs()->count(); ++page) {
                ASSERT_TRUE(sheet->SetActivePage(page)) << page << " " << qPrintable(boxes());
                if (auto *options = dynamic_cast<CSelAHUDlgPage3 *>(sheet->Tabs()->widget(page)))
                    for (int id : {1138, 1102, 1104, 1110})
                        options->Check(id)->setChecked(true);
            }
            // The pages wrote the unit as they went.
            EXPECT_EQ(Unit().ESECUZIONE, execution);
            EXPECT_EQ(Unit().Portata, 7000);
            CSelAHUDlgPage4 &climate = *sheet->Page4();
            if (climate.List(1049)->isEnabled() && climate.List(1049)->count() > 1)
                climate.List(1049)->setCurrentIndex(1);
            Keep(sheet, "annulla-3-wizard");
            sheet->CancelButton()->click();
        });
        Command(ID_UNIT_SIZE_SELECT);
    }
    QString Bar(int i) const { return frame->OptionsBar()->Items()[size_t(i)].m_strText; }

    // What the window says: its title, the options bar and each section
    // form's tabs.
    QStringList Labels() const
    {
        QStringList labels{frame->windowTitle(), Bar(2).section(QLatin1Char(' '), 0, 0),
                           Bar(3).section(QLatin1Char(' '), 0, 0)};
        for (CTabFormView *view : frame->SectionViews())
            for (int tab = 0; view && tab < view->count(); ++tab)
                labels << view->tabText(tab);
        return labels;
    }
    // Each plate form's results grid, its form shown: its columns' widths;
    // no heading and no cell cut by its column, the last column whole in
    // view once scrolled to.
    std::vector<std::string> PlateColumns()
    {
        std::vector<std::string> lines;
        const std::vector<CTabFormView *> views = frame->SectionViews();
        for (size_t i = 0; i < views.size(); ++i) {
            auto *form = views[i] ? dynamic_cast<CRecupStaticoView *>(views[i]->widget(0)) : nullptr;
            if (!form)
                continue;
            frame->send(Window::MainFrame, UM_SHOW_SECTION_VIEW, quintptr(i), 0);
            views[i]->setCurrentIndex(0);
            QApplication::processEvents();
            CPlateResultsGrid &grid = *form->ResultsGrid();
            EXPECT_TRUE(grid.isVisible());
            QFont bold = grid.horizontalHeader()->font();
            bold.setBold(true);
            const QFontMetrics heading(bold);
            int last = -1;
            for (int c = 1; c <= grid.GetColCount(); ++c) {
                if (grid.isColumnHidden(c - 1))
                    continue;
                last = c;
                const int width = grid.columnWidth(c - 1);
                lines.push_back(QStringLiteral("%1: column %2 width %3").arg(i).arg(c).arg(width).toStdString());
                const QString title = grid.model()->headerData(c - 1, Qt::Horizontal).toString();
                EXPECT_LE(heading.horizontalAdvance(title), width) << c << " " << qPrintable(title);
                for (int r = 1; r <= grid.GetRowCount(); ++r)
                    EXPECT_TRUE(grid.CellTipText(r, c).isEmpty()) << r << "/" << c << " " << qPrintable(grid.CellTipText(r, c));
            }
            EXPECT_GT(grid.GetRowCount(), 0);
            if (last < 0 || grid.GetRowCount() == 0)
                continue;
            const QModelIndex end = grid.model()->index(0, last - 1);
            grid.scrollTo(end);
            QApplication::processEvents();
            const QRect cell = grid.visualRect(end);
            EXPECT_GE(cell.left(), 0);
            EXPECT_LE(cell.right(), grid.viewport()->width()) << qPrintable(grid.model()->headerData(last - 1, Qt::Horizontal).toString());
        }
        return lines;
    }

    // A language switch changes nothing of the case's unit, nor of it
    // opened again.
    void SwitchKeepsTheUnit(const UnitCase &c)
    {
        SCOPED_TRACE(c.name);
        BuildCase(c);
        if (HasFatalFailure())
            return;
        SwitchChangesNothing("built");
        if (HasFatalFailure())
            return;
        // The saved unit opened again and saved with no change stores the
        // rows of its first save; its forms show what the load gives.
        const std::vector<std::string> first = m_db->Rows(true);
        OpenRow(Unit().IDOfferRighe);
        if (HasFatalFailure())
            return;
        const std::vector<std::string> openedFigures = Figures(Unit());
        const std::vector<std::string> opened = Shown();
        frame->RebuildSectionViews();
        ExpectSame(Shown(), opened, "the forms made again over the opened unit");
        Save();
        if (HasFatalFailure())
            return;
        ExpectSame(m_db->Rows(true), first, "saved again as opened");
        ExpectSame(Figures(Unit()), openedFigures, "the save of the opened unit");
        SwitchChangesNothing("opened again");
    }
    // Switched to English and back, the unit, the offers database and every
    // form's shown values as they were, every label in the language chosen;
    // the forms made once more change nothing either.
    void SwitchChangesNothing(const char *unit)
    {
        SCOPED_TRACE(unit);
        const std::vector<std::string> figures = Figures(Unit());
        const std::vector<std::string> rows = m_db->Rows();
        const std::vector<std::string> saved = m_db->Rows(true);
        const std::vector<std::string> shown = Shown();
        // The fan's form shows its candidates and the unit's internal pressure.
        auto *fan = dynamic_cast<CVentMandata *>(Last(SECT_FAN));
        ASSERT_NE(fan, nullptr);
        ASSERT_GT(fan->GetInternalPressure(), 0);
        ASSERT_NE(std::find_if(shown.begin(), shown.end(),
                               [&](const std::string &line) {
                                   return line.find("id1169#") != std::string::npos
                                       && line.find(" label " + std::to_string(fan->GetInternalPressure()))
                                              != std::string::npos;
                               }),
                  shown.end());
        for (CTabFormView *view : frame->SectionViews())
            if (auto *form = view ? dynamic_cast<CVentilView *>(view->widget(0)) : nullptr) {
                EXPECT_GT(form->m_pResults->model()->rowCount(), 0);
            }
        const QStringList italian = Labels();
        EXPECT_EQ(italian[0], MainFrameTitle(AppState().m_nBrand));
        const std::vector<std::string> columns = PlateColumns();

        SwitchLanguage(QStringLiteral("English"));
        Shot("language-english");
        ExpectSame(Figures(Unit()), figures, "English");
        EXPECT_FALSE(doc->IsModified());
        const QStringList english = Labels();
        ASSERT_EQ(english.size(), italian.size()) << qPrintable(italian.join(u'|')) << "\n" << qPrintable(english.join(u'|'));
        EXPECT_EQ(english[0], MainFrameTitle(AppState().m_nBrand));
        // Every label read again: none stays as the Italian had it, but the
        // words the two languages share.
        const QStringList shared{QStringLiteral("Plenum")};
        for (qsizetype i = 0; i < english.size(); ++i)
            if (!shared.contains(italian[i])) {
                EXPECT_NE(english[i], italian[i]) << i;
            }

        PlateColumns(); // none cut in English either
        SwitchLanguage(QStringLiteral("Italiano"));
        ExpectSame(Figures(Unit()), figures, "Italiano again");
        // The plate's results grid with the widths it had.
        ExpectSame(PlateColumns(), columns, "the plate's columns, Italiano again");
        ExpectSame(Shown(), shown, "the forms, Italiano again");
        EXPECT_EQ(Labels().join(u'|').toStdString(), italian.join(u'|').toStdString());
        EXPECT_FALSE(doc->IsModified());
        EXPECT_EQ(m_db->Rows(), rows);
        // The forms made once more, as any remaking makes them.
        frame->RebuildSectionViews();
        ExpectSame(Figures(Unit()), figures, "the forms made again");
        ExpectSame(Shown(), shown, "the forms made again");
        // F3 prices it as before, and the save stores what was saved.
        EXPECT_FALSE(PriceWithF3().isEmpty());
        ExpectSame(Figures(Unit()), figures, "priced again");
        Save();
        EXPECT_EQ(m_db->Rows(true), saved);
        EXPECT_TRUE(driver.unexpected.isEmpty()) << qPrintable(driver.unexpected.join(QLatin1Char(' ')));
    }

    std::optional<zolva::test::ProgramItalian> m_italian;
    QString m_profile, m_keptProfile;
};

} // namespace

ZOLVA_OFFERTE_ENGINES(NothingChanges);

// Each dialog that edits the unit or the offer, edited and left with
// Annulla: the unit's figures, the offer's rows and the multipliers' row as
// they were, nothing to save; the save after them stores what was saved.
TEST_P(NothingChanges, EveryDialogsAnnullaLeavesTheUnitAndTheOfferAsTheyWere)
{
    BuildAndSave();
    if (HasFatalFailure())
        return;
    const std::vector<std::string> figures = Figures(Unit());
    const std::vector<std::string> rows = m_db->Rows();
    const std::vector<std::string> saved = m_db->Rows(true);
    const QString bar = Bar(2) + QLatin1Char('|') + Bar(3);
    const double price = Unit().PrezzoMacchina;
    const auto unchanged = [&](const char *dialog) {
        SCOPED_TRACE(dialog);
        ASSERT_TRUE(driver.Done()) << qPrintable(driver.Pending() + QLatin1Char('\n') + boxes());
        ExpectSame(Figures(Unit()), figures, dialog);
        EXPECT_EQ(m_db->Rows(), rows);
        EXPECT_FALSE(doc->IsModified());
        EXPECT_EQ(Bar(2) + QLatin1Char('|') + Bar(3), bar);
        EXPECT_TRUE(Unit().m_arrExtraPrices.empty());
        EXPECT_TRUE(driver.unexpected.isEmpty()) << qPrintable(driver.unexpected.join(QLatin1Char(' ')));
    };
    const auto priceSheet = [this](std::function<void(CDlgPrezziSheet &)> edit) {
        driver.Then("price sheet", [edit](QWidget *modal) {
            auto *sheet = dynamic_cast<CDlgPrezziSheet *>(modal);
            ASSERT_NE(sheet, nullptr);
            edit(*sheet);
            sheet->CancelButton()->click();
        });
        Key(QKeySequence(Qt::Key_F3));
    };
    const auto edit = [](CGenGridWnd &grid, int row, int col, const QVariant &value, int role = Qt::EditRole) {
        grid.model()->setData(grid.model()->index(row - 1, col - 1), value, role);
    };

    // The price sheet: an empty row added.
    priceSheet([this](CDlgPrezziSheet &sheet) {
        sheet.PricePage()->findChild<QAbstractButton *>(QStringLiteral("id1397"))->click();
        EXPECT_EQ(sheet.PricePage()->Grid()->GetRowCount(), 1);
        Keep(&sheet, "annulla-1-price-sheet-row");
    });
    unchanged("price sheet, an empty row");
    // A row "Prova" of 1000 in the price: the sheet prices it, Annulla takes it back.
    priceSheet([&](CDlgPrezziSheet &sheet) {
        sheet.PricePage()->findChild<QAbstractButton *>(QStringLiteral("id1397"))->click();
        CGenGridWnd &grid = *sheet.PricePage()->Grid();
        edit(grid, 1, 1, QStringLiteral("Prova"));
        edit(grid, 1, 2, QStringLiteral("1000"));
        edit(grid, 1, 3, Qt::Checked, Qt::CheckStateRole);
        EXPECT_DOUBLE_EQ(Unit().PrezzoMacchina, price + 1000.0);
    });
    unchanged("price sheet, a row in the price");
    // The module page: a quantity, a line of the module, the drip tray.
    priceSheet([&](CDlgPrezziSheet &sheet) {
        ASSERT_TRUE(sheet.SetActivePage(1));
        CDlgPrezziModuleTab &page = *sheet.ModulePage();
        ASSERT_GT(page.ModuleList()->count(), 0);
        CModuleAccessoryGrid &grid = *page.Grid();
        edit(grid, 1, 6, QStringLiteral("3"));
        page.AppendExtraRow();
        const int line = grid.GetRowCount();
        edit(grid, line, 1, QStringLiteral("Cablaggio"));
        edit(grid, line, 6, QStringLiteral("2"));
        edit(grid, line, 7, QStringLiteral("500"));
        page.DripTray()->setChecked(!page.DripTray()->isChecked());
        // A line in the price prices what both pages hold.
        ASSERT_TRUE(sheet.SetActivePage(0));
        sheet.PricePage()->findChild<QAbstractButton *>(QStringLiteral("id1397"))->click();
        edit(*sheet.PricePage()->Grid(), 1, 3, Qt::Checked, Qt::CheckStateRole);
        EXPECT_GT(Unit().PrezzoMacchina, price);
        Keep(&sheet, "annulla-2-price-sheet-modules");
    });
    unchanged("price sheet, the module page");

    // Ctrl+S: the offer information sheet, its fields and terms typed, Annulla.
    driver.Then("offer information", [](QWidget *modal) {
        auto *sheet = dynamic_cast<CInfoOfferSheet *>(modal);
        ASSERT_NE(sheet, nullptr);
        static_cast<QLineEdit *>(sheet->Page1()->findChild<QLineEdit *>(QStringLiteral("id1014")))->setText(
            QStringLiteral("Altro riferimento"));
        ASSERT_TRUE(sheet->SetActivePage(1));
        for (QLineEdit *term : sheet->Page2()->findChildren<QLineEdit *>())
            term->setText(QStringLiteral("30 giorni"));
        sheet->CancelButton()->click();
    });
    Key(QKeySequence(Qt::CTRL | Qt::Key_S));
    unchanged("offer information");

    // The multipliers: every value typed over, Esc (the dialog's only way out
    // but OK).
    SetLevels(10, 0);
    const auto multipliers = [this] {
        QStringList values;
        CDynamicCommand q;
        EXPECT_TRUE(m_db->Holders().m_dbPrezzi.QueryQuietly(q, QStringLiteral("SELECT * FROM [MOLTIPLICATORI Pelva]"), {}));
        for (; !q.IsEOF(); q.MoveNext())
            for (int c = 0; c < q.GetColumnCount(); ++c)
                values << q.GetValue(c).toString();
        return values;
    };
    const QStringList factors = multipliers();
    ASSERT_FALSE(factors.isEmpty());
    driver.Then("multipliers", [](QWidget *modal) {
        auto *dialog = dynamic_cast<CDlgParam *>(modal);
        ASSERT_NE(dialog, nullptr);
        for (int k = 0; k < 33; ++k)
            if (dialog->Edit(k))
                dialog->Edit(k)->setText(QStringLiteral("7"));
        dialog->reject();
    });
    ASSERT_TRUE(frame->OnCalcParameters(false));
    unchanged("multipliers");
    EXPECT_EQ(multipliers(), factors);

    EditTheWizardThenAnnulla();
    unchanged("wizard");

    // The options: another language chosen, Annulla.
    const QString language = AppState().m_strLanguage;
    driver.Then("configuration", [](QWidget *modal) {
        auto *languages = modal->findChild<QComboBox *>(QStringLiteral("id1014"));
        ASSERT_NE(languages, nullptr);
        languages->setCurrentIndex(languages->findText(QStringLiteral("English")));
        auto *buttons = modal->findChild<QDialogButtonBox *>();
        ASSERT_NE(buttons, nullptr);
        buttons->button(QDialogButtonBox::Cancel)->click();
    });
    Command(ID_OPTIONS);
    unchanged("configuration");
    EXPECT_EQ(AppState().m_strLanguage, language);

    // What is saved now is what was saved.
    driver.Then("offer information", [](QWidget *modal) { PressOk(modal); });
    Key(QKeySequence(Qt::CTRL | Qt::Key_S));
    ASSERT_TRUE(driver.Done()) << qPrintable(boxes());
    EXPECT_EQ(m_db->Rows(true), saved);
    EXPECT_DOUBLE_EQ(Unit().PrezzoMacchina, price);
}

// A language switch on a unit of every kind and execution.
TEST_P(NothingChanges, ALanguageSwitchChangesNothingOfAnyKindOrExecution)
{
    if (GetParam() != zolva::test::Engine::Sqlite)
        GTEST_SKIP() << "the language switch is the same on every engine";
    for (const UnitCase &c : Units()) {
        SwitchKeepsTheUnit(c);
        if (HasFatalFailure())
            return;
    }
}

// A language switch on units built in Italian with the controls tabs: every
// form's tab, each label, button, list entry, grid heading and cell shown,
// reads in the language switched to, and in Italian again once switched back.
TEST_P(NothingChanges, ALanguageSwitchReLabelsEveryTabOfEveryForm)
{
    if (GetParam() != zolva::test::Engine::Sqlite)
        GTEST_SKIP() << "the language switch is the same on every engine";
    const auto keptControls = WithControls();
    const zolva::test::DemoWordLists words =
        zolva::test::DemoLanguageWords(catalogue->dir.file(QStringLiteral("LANGUAGE.MDB")));
    ASSERT_FALSE(words.italian.isEmpty());
    // What a page shows in words.
    const auto texts = [](QWidget *page) {
        QStringList out;
        for (QWidget *w : page->findChildren<QWidget *>()) {
            // The valve button's and the custom section's RESET captions are
            // their own, in every language.
            if (!w->isVisibleTo(page) || w->objectName() == QLatin1String("id1392")
                || w->objectName() == QLatin1String("id1283"))
                continue;
            if (auto *label = qobject_cast<QLabel *>(w)) {
                out << label->text();
            } else if (auto *button = qobject_cast<QAbstractButton *>(w)) {
                out << button->text();
            } else if (auto *list = qobject_cast<QComboBox *>(w)) {
                for (int k = 0; k < list->count(); ++k)
                    out << list->itemText(k);
            } else if (auto *view = qobject_cast<QAbstractItemView *>(w); view && view->model()) {
                const QAbstractItemModel &m = *view->model();
                for (int c = 0; c < m.columnCount(); ++c) {
                    out << m.headerData(c, Qt::Horizontal).toString();
                    for (int r = 0; r < m.rowCount(); ++r)
                        out << m.index(r, c).data().toString();
                }
            }
        }
        return out.join(QLatin1Char('\n'));
    };
    for (const UnitCase &c : {Units()[0], Units()[3]}) {
        SCOPED_TRACE(c.name);
        BuildCase(c);
        if (HasFatalFailure())
            return;
        const std::vector<std::string> figures = Figures(Unit()), saved = m_db->Rows(true);
        int pages = 0;
        for (const QString &language : {QStringLiteral("English"), QStringLiteral("Italiano")}) {
            SwitchLanguage(language);
            if (HasFatalFailure())
                return;
            const QSet<QString> &foreign = language == QLatin1String("English") ? words.italian : words.english;
            ForEachFormPage([&](size_t i, int tab, QWidget *page) {
                ++pages;
                const QStringList found = zolva::test::ForeignWords(texts(page), foreign, {});
                EXPECT_TRUE(found.isEmpty()) << qPrintable(found.join(QLatin1Char('\n'))) << "\n"
                                             << qPrintable(language) << ": section " << i << " (type "
                                             << Unit().GetSection(int(i))->m_nType << "), tab \""
                                             << qPrintable(frame->SectionViews()[i]->tabText(tab)) << "\"";
            });
            ExpectSame(Figures(Unit()), figures, qPrintable(language));
            EXPECT_FALSE(doc->IsModified());
        }
        EXPECT_GT(pages, 2 * int(frame->SectionViews().size())) << "each form with its controls tab";
        // Saved again in Italian, the unit stores what it stored.
        Save();
        if (HasFatalFailure())
            return;
        EXPECT_EQ(m_db->Rows(true), saved);
    }
}

// A language switch with a form of several tabs on show, its last tab
// chosen (a box's dampers, a recovery's dampers): the same form shows the
// same tab, re-labelled, in English and in Italian again.
TEST_P(NothingChanges, ALanguageSwitchKeepsTheFormAndTheTabOnShow)
{
    if (GetParam() != zolva::test::Engine::Sqlite)
        GTEST_SKIP() << "the language switch is the same on every engine";
    int forms = 0;
    for (const UnitCase &c : {Units()[2], Units()[4]}) {
        SCOPED_TRACE(c.name);
        BuildCase(c);
        if (HasFatalFailure())
            return;
        for (size_t i = 0; i < frame->SectionViews().size(); ++i) {
            frame->send(Window::MainFrame, UM_SHOW_SECTION_VIEW, quintptr(i), 0);
            QApplication::processEvents();
            CTabFormView *view = frame->SectionViews()[i];
            if (!view || view->count() < 2)
                continue;
            SCOPED_TRACE(testing::Message() << "section " << i);
            ++forms;
            const int tab = view->count() - 1;
            view->setCurrentIndex(tab);
            QApplication::processEvents();
            const QString italian = view->tabText(tab);
            for (const QString &language : {QStringLiteral("English"), QStringLiteral("Italiano")}) {
                SwitchLanguage(language);
                if (HasFatalFailure())
                    return;
                CTabFormView *shown = frame->SectionViews()[i];
                ASSERT_NE(shown, nullptr);
                EXPECT_EQ(frame->SectionPane()->CurrentView(), shown) << qPrintable(language);
                EXPECT_EQ(shown->currentIndex(), tab) << qPrintable(language);
                EXPECT_EQ(shown->tabText(tab) == italian, language == QLatin1String("Italiano")) << qPrintable(shown->tabText(tab));
            }
            EXPECT_FALSE(doc->IsModified());
        }
    }
    EXPECT_GE(forms, 3) << "the three-damper box and the plate's forms have tabs of their own";
}

// A refused figure in any field of any form, in Italian and in English, on
// a unit of every kind and execution built in the window: letters, and a
// figure no range takes typed with either decimal separator. One box says
// why in the window's language and writes the figure as that language does;
// the field shows its figure again; the unit, its options, what its forms
// show, the offers database and the modified flag stay as they were.
TEST_P(NothingChanges, ARefusedFigureInAnyFormSaysWhyInTheWindowsLanguageAndChangesNothing)
{
    if (GetParam() != zolva::test::Engine::Sqlite)
        GTEST_SKIP() << "a refusal leaves the database alone on every engine";
    const zolva::test::DemoWordLists words =
        zolva::test::DemoLanguageWords(catalogue->dir.file(QStringLiteral("LANGUAGE.MDB")));
    ASSERT_FALSE(words.italian.isEmpty());
    for (const UnitCase &c : Units()) {
        SCOPED_TRACE(c.name);
        BuildCase(c);
        if (HasFatalFailure())
            return;
        const std::vector<std::string> figures = Figures(Unit()), options = zolva::test::OptionRecords(Unit());
        const std::vector<std::string> rows = m_db->Rows();
        const std::vector<std::string> shown = Shown();
        for (const QString &language : {QStringLiteral("Italiano"), QStringLiteral("English")}) {
            SCOPED_TRACE(qPrintable(language));
            if (AppState().m_strLanguage != language)
                SwitchLanguage(language);
            if (HasFatalFailure())
                return;
            const QSet<QString> &foreign = language == QLatin1String("English") ? words.italian : words.english;
            // The typed figure as the window writes it (no groups of thousands).
            const QString written = QStringLiteral("-99999") + QLocale().decimalPoint() + QLatin1Char('5');
            int fields = 0;
            ForEachFormPage([&](size_t i, int tab, QWidget *page) {
                for (QLineEdit *edit : page->findChildren<QLineEdit *>()) {
                    if (!edit->isVisibleTo(page) || !edit->isEnabled() || edit->isReadOnly() || !CNumberEntry::Of(edit))
                        continue;
                    ++fields;
                    for (const char *typed : {"12a", "-99999,5", "-99999.5"}) {
                        SCOPED_TRACE(testing::Message() << "section " << i << " tab " << tab << " "
                                                        << qPrintable(edit->objectName()) << " \"" << typed << "\"");
                        const QString before = edit->text();
                        m_boxes.clear();
                        edit->setFocus();
                        edit->selectAll();
                        edit->insert(QString::fromLatin1(typed));
                        emit edit->editingFinished();
                        QApplication::processEvents();
                        const QStringList said = m_boxes.texts();
                        EXPECT_EQ(said.size(), 1) << qPrintable(boxes());
                        const QString box = said.value(0);
                        EXPECT_EQ(zolva::test::ForeignWords(box, foreign, {}), QStringList()) << qPrintable(box);
                        EXPECT_EQ(zolva::test::FigureFaults(box, QLocale()), QStringList()) << qPrintable(box);
                        if (box.contains(QStringLiteral("99999"))) {
                            EXPECT_TRUE(box.contains(written)) << qPrintable(box);
                        }
                        EXPECT_EQ(edit->text(), before);
                        ExpectSame(Figures(Unit()), figures, typed);
                        EXPECT_EQ(zolva::test::OptionRecords(Unit()), options);
                        EXPECT_FALSE(doc->IsModified());
                    }
                }
            });
            EXPECT_GT(fields, 0);
            EXPECT_EQ(m_db->Rows(), rows);
        }
        SwitchLanguage(QStringLiteral("Italiano"));
        if (HasFatalFailure())
            return;
        ExpectSame(Shown(), shown, "the forms after the refusals");
        EXPECT_TRUE(driver.unexpected.isEmpty()) << qPrintable(driver.unexpected.join(QLatin1Char(' ')));
    }
}

// The section pane shows a form, not its empty placeholder, while a unit is
// built in the window: the form of the section the user adds (a fan's, not
// the plenum's the window adds after it), and the first section's once the
// size selection finds the pane empty. On a unit of every kind and
// execution, built and saved, each form shown in turn changes nothing of the
// unit, what its forms show or the offers database.
TEST_P(NothingChanges, AFormShownChangesNothingOfAnyKindOrExecution)
{
    if (GetParam() != zolva::test::Engine::Sqlite)
        GTEST_SKIP() << "showing a form is the same on every engine";
    // The form made for the section (a heat recovery's host names it as its
    // form does).
    const auto viewOf = [this](const CBaseSect *section) -> QWidget * {
        for (CTabFormView *view : frame->SectionViews())
            if (auto *form = dynamic_cast<ISectionForm *>(view);
                (section->m_pHostView && dynamic_cast<ISectionHostView *>(view) == section->m_pHostView) || (form && form->GetSection() == section))
                return view;
        return nullptr;
    };
    Key(QKeySequence(Qt::CTRL | Qt::Key_N));
    for (int type : {SECT_CELL_FILTER, SECT_FAN}) {
        Command(CommandOf(type));
        ASSERT_NE(Last(type), nullptr) << type;
        EXPECT_EQ(frame->SectionPane()->CurrentView(), viewOf(Last(type))) << type;
    }
    frame->send(Window::MainFrame, UM_SHOW_SECTION_VIEW, 1000, 0);
    SizeTheUnit(5000, 3, 0);
    ASSERT_TRUE(driver.Done()) << qPrintable(driver.Pending() + QLatin1Char('\n') + boxes());
    EXPECT_EQ(frame->SectionPane()->CurrentView(), viewOf(Unit().GetSection(0)));

    for (const UnitCase &c : Units()) {
        SCOPED_TRACE(c.name);
        BuildCase(c);
        if (HasFatalFailure())
            return;
        const std::vector<std::string> figures = Figures(Unit());
        const std::vector<std::string> rows = m_db->Rows();
        const std::vector<std::string> shown = Shown();
        for (int i = 0; i < Unit().GetSectionCount(); ++i)
            if (frame->ShowSectionForm(Unit().GetSection(i))) {
                QApplication::processEvents();
                EXPECT_EQ(frame->SectionPane()->CurrentView(), viewOf(Unit().GetSection(i))) << i;
            }
        ExpectSame(Figures(Unit()), figures, "each form shown");
        ExpectSame(Shown(), shown, "each form shown");
        EXPECT_EQ(m_db->Rows(), rows);
        EXPECT_FALSE(doc->IsModified());
    }
}


// Every dialog the unit opens, edited and left with Annulla, and an import
// that fails, on a unit of every kind and execution built in the window:
// the unit's figures and options, what its forms show, the offers database
// and the modified flag as they were; the save after them stores what was
// saved.
TEST_P(NothingChanges, AnnullaAndAFailedImportChangeNothingOfAnyKindOrExecution)
{
    if (GetParam() != zolva::test::Engine::Sqlite)
        GTEST_SKIP() << "a failed import's database is compared on every engine by the import's own test";
    // An edition with controls: the unit has its controls sheet.
    const auto keptControls = WithControls();
    exchange_forms::RegisterExchangeCommands(); // the program's import command
    const QString garbage = m_install.file(QStringLiteral("not-an-offer.txp"));
    {
        QFile file(garbage);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("ZOLVA?\x01\x02 this is no offer transfer file");
    }
    const auto import = [this](const QString &path, bool ok) {
        driver.Then("import", [path, ok](QWidget *modal) {
            auto *dialog = dynamic_cast<CDlgImportOfferta *>(modal);
            ASSERT_NE(dialog, nullptr);
            dialog->PathEdit()->setText(path);
            if (ok)
                PressOk(modal);
            else
                dialog->reject();
        });
        Command(ID_OFFER_IMPORT);
    };
    const struct {
        const char *name;
        std::function<void()> run;
    } rows[] = {
        {"wizard", [this] { EditTheWizardThenAnnulla(); }},
        {"price sheet, a row in the price",
         [this] {
             driver.Then("price sheet", [](QWidget *modal) {
                 auto *sheet = dynamic_cast<CDlgPrezziSheet *>(modal);
                 ASSERT_NE(sheet, nullptr);
                 sheet->PricePage()->findChild<QAbstractButton *>(QStringLiteral("id1397"))->click();
                 CGenGridWnd &grid = *sheet->PricePage()->Grid();
                 grid.model()->setData(grid.model()->index(0, 0), QStringLiteral("Prova"));
                 grid.model()->setData(grid.model()->index(0, 1), QStringLiteral("1000"));
                 grid.model()->setData(grid.model()->index(0, 2), Qt::Checked, Qt::CheckStateRole);
                 sheet->CancelButton()->click();
             });
             Key(QKeySequence(Qt::Key_F3));
         }},
        {"controls sheet, two lists and the controls switched",
         [this] {
             Command(ID_CONTROLS_SHEET);
             auto *sheet = frame->findChild<CDlgRegolazioneSheet *>();
             ASSERT_NE(sheet, nullptr);
             ASSERT_TRUE(sheet->isVisible());
             CDlgRegolazione &page = *sheet->OptionsPage();
             for (int id : {1839, 1828}) {
                 CDAOCombo *list = page.List(id);
                 if (list && list->isEnabled() && list->count() > 1) {
                     list->setCurrentIndex(list->currentIndex() == 0 ? 1 : 0);
                     emit list->activated(list->currentIndex());
                 }
             }
             page.Check(1827)->click();
             QApplication::processEvents();
             sheet->reject();
             QApplication::processEvents();
         }},
        {"offer information",
         [this] {
             driver.Then("offer information", [](QWidget *modal) {
                 auto *sheet = dynamic_cast<CInfoOfferSheet *>(modal);
                 ASSERT_NE(sheet, nullptr);
                 sheet->Page1()->findChild<QLineEdit *>(QStringLiteral("id1014"))->setText(QStringLiteral("Altro"));
                 sheet->CancelButton()->click();
             });
             Key(QKeySequence(Qt::CTRL | Qt::Key_S));
         }},
        {"import, Annulla", [&] { import(garbage, false); }},
        {"import of a file that is no offer", [&] { import(garbage, true); }},
    };
    for (const UnitCase &c : Units()) {
        SCOPED_TRACE(c.name);
        BuildCase(c);
        if (HasFatalFailure())
            return;
        const std::vector<std::string> figures = Figures(Unit());
        const std::vector<std::string> database = m_db->Rows();
        const std::vector<std::string> saved = m_db->Rows(true);
        const std::vector<std::string> shown = Shown();
        const int unitRow = Unit().IDOfferRighe;
        for (const auto &row : rows) {
            SCOPED_TRACE(row.name);
            row.run();
            if (HasFatalFailure())
                return;
            ASSERT_TRUE(driver.Done()) << qPrintable(driver.Pending() + QLatin1Char('\n') + boxes());
            EXPECT_EQ(Unit().IDOfferRighe, unitRow);
            ExpectSame(Figures(Unit()), figures, row.name);
            EXPECT_EQ(m_db->Rows(), database);
            EXPECT_FALSE(doc->IsModified());
            ExpectSame(Shown(), shown, row.name);
        }
        Save();
        if (HasFatalFailure())
            return;
        EXPECT_EQ(m_db->Rows(true), saved);
        EXPECT_TRUE(driver.unexpected.isEmpty()) << qPrintable(driver.unexpected.join(QLatin1Char(' ')));
    }
}

// The window lays the unit out again after an edit: it takes out the unit's
// own junctions and puts them back where the new lay-out wants them. One
// that comes back between the same two sections is the one the user chose
// options on: it keeps them.
TEST_P(NothingChanges, AnEditElsewhereKeepsTheOptionsChosenOnTheUnitsOwnJunctions)
{
    if (GetParam() != zolva::test::Engine::Sqlite)
        GTEST_SKIP() << "the re-layout works on the unit in memory alike on every engine";
    const auto automatic = [this](const CBaseSect *s) {
        const auto &users = Unit().m_arrExtraJoints;
        return s->m_nType == SECT_JOINT && std::find(users.begin(), users.end(), s) == users.end();
    };
    // A junction's place: the user's sections before and after it.
    const auto place = [&](int index) {
        const auto user = [&](int i) {
            const CBaseSect *s = Unit().GetSection(i);
            return s->m_nType != SECT_JOINT && s->m_nType != SECT_INSPECTION;
        };
        int before = index - 1, after = index + 1;
        while (before >= 0 && !user(before))
            --before;
        while (after < Unit().GetSectionCount() && !user(after))
            ++after;
        return std::pair{before >= 0 ? Unit().GetSection(before) : nullptr,
                         after < Unit().GetSectionCount() ? Unit().GetSection(after) : nullptr};
    };
    const auto junctions = [&] {
        std::map<std::pair<CBaseSect *, CBaseSect *>, CBaseSect *> at;
        for (int i = 0; i < Unit().GetSectionCount(); ++i)
            if (automatic(Unit().GetSection(i)))
                at[place(i)] = Unit().GetSection(i);
        return at;
    };
    for (const UnitCase &c : Units()) {
        if (std::string(c.name) != "plate" && std::string(c.name) != "rotary")
            continue;
        SCOPED_TRACE(c.name);
        BuildCase(c);
        if (HasFatalFailure())
            return;
        const auto before = junctions();
        ASSERT_FALSE(before.empty()) << "the split puts junctions of its own beside the exchanger";
        std::map<std::pair<CBaseSect *, CBaseSect *>, int> chosen;
        for (const auto &[where, joint] : before) {
            auto *form = ShownPage<CBaseGrid>(joint);
            ASSERT_NE(form, nullptr);
            ChooseTheOther(form->Grid(), *joint, 601, 6011, 6012);
            if (HasFatalFailure())
                return;
            chosen[where] = joint->GetAccessoryValue(601);
        }
        // The last section deleted: the unit is laid out again.
        const int last = Unit().GetSectionCount() - 1;
        ASSERT_NE(Unit().GetSection(last)->m_nType, SECT_JOINT);
        ASSERT_EQ(frame->send(Window::MainFrame, UM_DELETE_SECTION, quintptr(last), 0), 1);
        QApplication::processEvents();
        ASSERT_TRUE(driver.Done()) << qPrintable(driver.Pending() + QLatin1Char('\n') + boxes());
        const auto after = junctions();
        int kept = 0;
        for (const auto &[where, value] : chosen) {
            const auto found = after.find(where);
            if (found == after.end())
                continue; // the new lay-out has no junction there
            ++kept;
            EXPECT_EQ(found->second->GetAccessoryValue(601), value);
            auto *form = ShownPage<CBaseGrid>(found->second);
            ASSERT_NE(form, nullptr);
            EXPECT_EQ(form->Grid().GetValueRowCol(form->Grid().RowOfAccessory(601), 1), QString::number(value));
        }
        EXPECT_GT(kept, 0) << "no junction came back between the same two sections";
        // Priced and saved as the user goes on; the next unit is a new one.
        ASSERT_FALSE(PriceWithF3().isEmpty()) << qPrintable(boxes());
        Save();
        if (HasFatalFailure())
            return;
        EXPECT_TRUE(driver.unexpected.isEmpty()) << qPrintable(driver.unexpected.join(QLatin1Char(' ')));
    }
}

// An Ecodesign plate the user ticked below the tier's floor (a yellow row):
// the language switch keeps that exchanger, in the unit and opened again.
TEST_P(NothingChanges, ALanguageSwitchKeepsAPlateChosenBelowTheEcodesignFloor)
{
    if (GetParam() != zolva::test::Engine::Sqlite)
        GTEST_SKIP() << "the language switch is the same on every engine";
    const UnitCase plate = Units()[2];
    ASSERT_STREQ(plate.name, "plate");
    BuildCase(plate);
    ASSERT_FALSE(HasFatalFailure());
    auto *s = dynamic_cast<CRecupStaticoSect *>(Last(SECT_PLATE_RECOVERY));
    ASSERT_NE(s, nullptr);
    auto *form = ShownPage<CRecupStaticoView>(s);
    ASSERT_NE(form, nullptr);
    const std::vector<PlateGridRow> &rows = form->Selection()->Rows();
    const auto yellow = std::find_if(rows.begin(), rows.end(), [](const PlateGridRow &r) { return r.yellow && !r.ticked; });
    ASSERT_NE(yellow, rows.end()) << "no exchanger below the floor listed";
    form->OnResultChosen(int(yellow - rows.begin()) + 1);
    const QString chosen = s->m_risultato.Code();
    ASSERT_FALSE(PriceWithF3().isEmpty());
    Save();
    SwitchChangesNothing("ticked below the floor");
    EXPECT_EQ(s->m_risultato.Code(), chosen);
    OpenRow(Unit().IDOfferRighe);
    ASSERT_FALSE(HasFatalFailure());
    s = dynamic_cast<CRecupStaticoSect *>(Last(SECT_PLATE_RECOVERY));
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->m_risultato.Code(), chosen);
    SwitchChangesNothing("opened again");
    EXPECT_EQ(s->m_risultato.Code(), chosen);
}

// A plate and a rotary unit built in the window, saved, and opened again
// with none of their forms shown but the one the load shows: the sections'
// figures, every option record (the dampers' too) and, saved again, the
// database rows are those of the unit as it was saved.
TEST_P(NothingChanges, ARecoveryUnitOpenedWithItsFormsNeverShownIsTheUnitSaved)
{
    if (GetParam() != zolva::test::Engine::Sqlite)
        GTEST_SKIP() << "the forms are the same on every engine";
    for (const UnitCase &c : {Units()[2], Units()[3]}) {
        SCOPED_TRACE(c.name);
        BuildCase(c);
        if (HasFatalFailure())
            return;
        const int type = std::string(c.name) == "plate" ? SECT_PLATE_RECOVERY : SECT_ROTARY_RECOVERY;
        ASSERT_NE(Last(type), nullptr);
        const std::vector<std::string> figures = Figures(Unit()), options = zolva::test::OptionRecords(Unit());
        const std::vector<std::string> rows = m_db->Rows(true);
        OpenRow(Unit().IDOfferRighe);
        if (HasFatalFailure())
            return;
        // The recovery's forms were not shown (the load shows the first
        // section's): the load made none of them.
        auto *recovery = dynamic_cast<CRecuperatoreSect *>(Last(type));
        ASSERT_NE(recovery, nullptr);
        ASSERT_GT(recovery->GetPosition(), 1);
        EXPECT_FALSE(frame->IsSectionViewMade(recovery->GetPosition() - 1));
        EXPECT_EQ(recovery->m_pDamperForm, nullptr);
        ExpectSame(Figures(Unit()), figures, "opened");
        ExpectSame(zolva::test::OptionRecords(Unit()), options, "the options opened");
        Save();
        if (HasFatalFailure())
            return;
        ExpectSame(m_db->Rows(true), rows, "saved again as opened");
        OpenRow(Unit().IDOfferRighe);
        if (HasFatalFailure())
            return;
        ExpectSame(Figures(Unit()), figures, "opened once more");
    }
}
