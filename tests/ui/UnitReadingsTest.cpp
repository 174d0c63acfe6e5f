// What a customer and a user read of a unit built in the window from
// scratch: the ErP pane's figures while the unit is being built, and the
// options bar's measures as the unit's length changes.

#include "UserRoadFixture.h"
#include "WindowTexts.h"
#include "../reports/LanguageWords.h"
#include "support/HeadlessBuild.h"

#include <QDockWidget>
#include <QHeaderView>
#include <QTableView>
#include <QStatusBar>
#include <QTreeWidget>

using namespace zolva::platform;
using namespace frame_ids;
using zolva::test::PressOk;
using zolva::test::ProgramItalian;
using zolva::test::UserRoad;

namespace {

class UnitReadings : public UserRoad {
protected:
    // The value of the ErP pane's row named by text `name`, as the pane
    // shows it now; null when the pane has no such row.
    std::optional<QString> ErpRow(int name)
    {
        QApplication::processEvents();
        auto *pane = frame->findChild<CWorkspacePropsBar *>();
        EXPECT_NE(pane, nullptr);
        if (!pane)
            return std::nullopt;
        const QList<QTreeWidgetItem *> rows = pane->findItems(LookupText(name), Qt::MatchExactly | Qt::MatchRecursive);
        if (rows.isEmpty())
            return std::nullopt;
        return rows[0]->toolTip(1).isEmpty() ? rows[0]->text(1) : rows[0]->toolTip(1);
    }
    // A heat recovery's form: Calcola at the efficiency it proposes.
    void CalculateTheRecovery(CBaseSect &recovery)
    {
        frame->send(Window::MainFrame, UM_SHOW_SECTION_VIEW, quintptr(recovery.GetPosition() - 1), 0);
        QApplication::processEvents();
        QWidget *host = frame->SectionViews()[size_t(recovery.GetPosition() - 1)];
        auto *calcola = host->findChild<QPushButton *>(QStringLiteral("id1045"));
        ASSERT_NE(calcola, nullptr);
        QTest::mouseClick(calcola, Qt::LeftButton);
        ASSERT_TRUE(recovery.IsCalculated()) << qPrintable(boxes());
    }
    void CalculateThePlate()
    {
        ASSERT_NE(Last(SECT_PLATE_RECOVERY), nullptr);
        CalculateTheRecovery(*Last(SECT_PLATE_RECOVERY));
    }
    int CalculatedFans(bool returnLine)
    {
        int n = 0;
        for (int i = 0; i < Unit().GetSectionCount(); ++i)
            if (CBaseSect *s = Unit().GetSection(i); s->m_nType == SECT_FAN && s->IsCalculated()
                                                      && s->AsFan()->ServesReturnLine() == returnLine)
                ++n;
        return n;
    }
    QString Pct(double v) { return QLocale().toString(v, 'f', 2) + QStringLiteral(" %"); }

    // What a reader finds wrong in `window`: its texts' faults and the
    // words of the other language among its texts.
    QStringList Faults(QWidget &window, const QString &where)
    {
        QStringList faults;
        for (const QString &f : zolva::test::WindowTextFaults(window, QLocale()))
            faults << where + QStringLiteral(": ") + f;
        QStringList texts = zolva::test::ShownTexts(&window);
        for (QLineEdit *e : window.findChildren<QLineEdit *>())
            if (e->isVisibleTo(&window))
                texts << e->text();
        for (QComboBox *c : window.findChildren<QComboBox *>())
            if (c->isVisibleTo(&window))
                texts << c->currentText();
        for (QTableView *table : window.findChildren<QTableView *>())
            if (table->isVisibleTo(&window) && table->model() && !table->horizontalHeader()->isHidden())
                for (int c = 0; c < table->model()->columnCount(); ++c)
                    texts << table->model()->headerData(c, Qt::Horizontal).toString();
        for (QTreeWidget *tree : window.findChildren<QTreeWidget *>())
            for (QTreeWidgetItemIterator it(tree); *it; ++it)
                texts << (*it)->text(0) << (*it)->text(1);
        // The custom section's "RESET" is one word in both languages.
        for (const QString &f : zolva::test::ForeignWords(texts.join(QLatin1Char('\n')), m_foreign,
                                                          {Unit().RIFERIMENTO, Unit().sigla, QStringLiteral("RESET")}))
            faults << where + QStringLiteral(": another language: ") + f;
        return faults;
    }
    void Speak(const QString &language)
    {
        m_foreign = SpeakLanguage(language);
        frame->UpdateStatusBar(true);
    }
    // Every form of the unit, tab by tab, with the panes and bars beside it.
    QStringList WalkTheWindow(const QString &name)
    {
        QStringList faults;
        QWidget *pane = frame->findChild<QDockWidget *>(frame_ids::WindowName(frame_ids::kSectionPane));
        auto *props = zolva::test::DescendantOf<CWorkspaceTabPropBar>(frame.get());
        for (int i = 0; i < Unit().GetSectionCount(); ++i) {
            frame->send(Window::MainFrame, UM_SHOW_SECTION_VIEW, quintptr(i), 0);
            QApplication::processEvents();
            CTabFormView *tabs = i < int(frame->SectionViews().size()) ? frame->SectionViews()[size_t(i)] : nullptr;
            for (int t = 0; t < (tabs ? tabs->count() : 1); ++t) {
                if (tabs)
                    tabs->setCurrentIndex(t);
                QApplication::processEvents();
                const QString where = QStringLiteral("%1, section %2 (type %3) tab %4")
                                          .arg(name).arg(i + 1).arg(Unit().GetSection(i)->m_nType).arg(t + 1);
                for (QWidget *part : std::initializer_list<QWidget *>{pane, props, frame->OptionsBar(), frame->statusBar()})
                    if (part)
                        faults << Faults(*part, where);
                Shot(qPrintable(QStringLiteral("%1-%2-%3-%4").arg(AppState().m_strLanguage, name).arg(i + 1, 2, 10, QLatin1Char('0')).arg(t + 1)));
            }
        }
        return faults;
    }
    // Saved (Ctrl+S) and exported by "Esporta PDF" in the print language
    // `language`: the text of the offer's PDF as pdftotext reads it.
    QString ExportedPdf(const QString &language)
    {
        driver.Then("offer information", [](QWidget *modal) { PressOk(modal); });
        if (Unit().IDOffer <= 0)
            driver.Then("offer number", [](QWidget *modal) { PressOk(modal); });
        Key(QKeySequence(Qt::CTRL | Qt::Key_S));
        EXPECT_TRUE(driver.Done()) << qPrintable(driver.Pending() + QLatin1Char('\n') + boxes());
        driver.Then("print all", [language](QWidget *modal) {
            auto *print = modal->findChild<QComboBox *>(QStringLiteral("combo1023"));
            ASSERT_NE(print, nullptr);
            const int at = print->findText(language);
            ASSERT_GE(at, 0) << qPrintable(language);
            print->setCurrentIndex(at);
            emit print->activated(at);
            PressOk(modal);
        });
        const QString folder = m_install.file(QStringLiteral("PDF/Off%1%2").arg(Unit().Anno).arg(Unit().Progr));
        QDir(folder).removeRecursively();
        Command(ID_EXPORT_PDF);
        EXPECT_TRUE(driver.Done()) << qPrintable(driver.Pending() + QLatin1Char('\n') + boxes());
        const QStringList files = QDir(folder).entryList({QStringLiteral("*.PDF")}, QDir::Files);
        EXPECT_EQ(files.size(), 1) << qPrintable(folder + QLatin1Char(' ') + boxes());
        if (files.isEmpty())
            return QString();
        if (!m_shots.isEmpty()) {
            const auto pages = zolva::test::pdfPageImages(folder + QLatin1Char('/') + files[0], 60);
            for (size_t i = 0; i < pages.size(); ++i)
                pages[i].save(QStringLiteral("%1/pdf-%2-%3-%4.png").arg(m_shots, language).arg(Unit().Progr).arg(i + 1));
        }
        const QString text = zolva::test::pdfText(folder + QLatin1Char('/') + files[0]);
        if (!m_shots.isEmpty()) {
            QFile kept(QStringLiteral("%1/pdf-%2-%3.txt").arg(m_shots, language).arg(Unit().Progr));
            if (kept.open(QIODevice::WriteOnly))
                kept.write(text.toUtf8());
        }
        return text;
    }
    // What a reader finds wrong in an offer's printed text: a figure that
    // is not a number, both number formats, the other language's words.
    QStringList PdfFaults(const QString &text, const QString &language, const QString &where)
    {
        QStringList faults;
        static const QRegularExpression notANumber(QStringLiteral("\\b(nan|-?inf)\\b"), QRegularExpression::CaseInsensitiveOption);
        for (const QString &line : text.split(QLatin1Char('\n')))
            if (line.contains(notANumber))
                faults << where + QStringLiteral(": not a number: ") + line.simplified();
        static const QRegularExpression pointDecimal(QStringLiteral("(?<![\\d.,])\\d{1,3}(,\\d{3})*\\.\\d{1,2}(?![\\d.,])"));
        static const QRegularExpression commaDecimal(QStringLiteral("(?<![\\d.,])\\d{1,3}(\\.\\d{3})*,\\d{1,2}(?![\\d.,])"));
        const auto first = [&text](const QRegularExpression &re) { return re.match(text).captured(0); };
        if (!first(pointDecimal).isEmpty() && !first(commaDecimal).isEmpty())
            faults << where + QStringLiteral(": both number formats: %1 and %2").arg(first(pointDecimal), first(commaDecimal));
        // Two texts run together ("airDamper").
        static const QRegularExpression fused(QStringLiteral("\\p{Ll}{2,}\\p{Lu}\\p{Ll}+"));
        for (auto it = fused.globalMatch(text); it.hasNext();)
            faults << where + QStringLiteral(": texts run together: ") + it.next().captured(0);
        const QSet<QString> &foreign = language == QLatin1String("English") ? m_demoWords.italian : m_demoWords.english;
        // The offer's terms are its own texts, as the offer's sheet stored them.
        QStringList own{Unit().RIFERIMENTO, Unit().sigla};
        for (const QString &term : Unit().OfferTerms)
            own << term.trimmed();
        own.removeAll(QString());
        for (const QString &f : zolva::test::ForeignWords(text, foreign, own))
            faults << where + QStringLiteral(": another language: ") + f;
        return faults;
    }
    QSet<QString> m_foreign;
};

} // namespace

ZOLVA_OFFERTE_ENGINES(UnitReadings);

// A two-way plate unit built in Italian with the Ecodesign check: before its
// exchanger is calculated the pane shows no recovery efficiency; once it is,
// the efficiency the tier checks take; while either line's fan is missing
// the SFPint is not yet computable (never a one-way unit's "not applicable",
// nor one line's share); with both it is their sum. In either order of the
// fans, and after the switch to English in English.
TEST_P(UnitReadings, APlateUnitsErpPaneWhileItsFansAreChosen)
{
    const ProgramItalian italian;
    frame->OnLanguageChanged();
    for (const bool returnFanFirst : {true, false}) {
        SCOPED_TRACE(returnFanFirst ? "return fan first" : "supply fan first");
        Key(QKeySequence(Qt::CTRL | Qt::Key_N));
        m_boxes.clear();
        Command(31010);
        SizeTheUnit(5000, 3, 0, true);
        ASSERT_TRUE(driver.Done()) << qPrintable(driver.Pending() + QLatin1Char('\n') + boxes());
        for (int command : returnFanFirst ? std::vector<int>{31015, 31004} : std::vector<int>{31004, 31015})
            Command(command);
        ASSERT_EQ(Unit().ECO, 1);
        EXPECT_TRUE(ErpRow(911082).value_or(QString()).contains(LookupText(979804))) << "two-way";
        EXPECT_FALSE(ErpRow(911149).has_value()) << qPrintable(ErpRow(911149).value_or(QString()));
        EXPECT_EQ(ErpRow(911152), LookupText(979860));

        CalculateThePlate();
        if (HasFatalFailure())
            return;
        const double efficiency = Last(SECT_PLATE_RECOVERY)->AsRecovery()->GetErpEfficiency();
        EXPECT_GT(efficiency, 50.0);
        EXPECT_EQ(ErpRow(911149), Pct(efficiency));
        // One line's fan calculated, the other line has none yet.
        EXPECT_EQ(CalculatedFans(true) + CalculatedFans(false), 1);
        EXPECT_EQ(ErpRow(911152), LookupText(979860));
        EXPECT_EQ(Unit().CalcSfpInt(0, 0), 0.0);

        // The other line's fan: the SFPint is both lines' parts.
        if (returnFanFirst) {
            Command(31015);
        } else {
            // On the return line, before the plate.
            frame->send(Window::MainFrame, UM_ADD_SECTION, quintptr(0xFFFF0000u | unsigned(SECT_FAN)),
                        65000 + Last(SECT_PLATE_RECOVERY)->GetPosition() - 1);
            QApplication::processEvents();
        }
        for (int i = 0; i < Unit().GetSectionCount(); ++i)
            if (CBaseSect *s = Unit().GetSection(i); s->m_nType == SECT_FAN && !s->IsCalculated())
                QTest::mouseClick(ShownPage<CVentilView>(s)->m_pSelect, Qt::LeftButton);
        ASSERT_EQ(CalculatedFans(true), 1) << qPrintable(boxes());
        ASSERT_EQ(CalculatedFans(false), 1) << qPrintable(boxes());
        const double sfp = Unit().CalcSfpInt(0, 0);
        EXPECT_NEAR(sfp, Unit().m_sfp.sfpSupply + Unit().m_sfp.sfpExhaust, 1e-9);
        EXPECT_GT(Unit().m_sfp.sfpSupply, 0.0);
        EXPECT_GT(Unit().m_sfp.sfpExhaust, 0.0);
        frame->UpdateStatusBar(true);
        EXPECT_EQ(ErpRow(911152), QLocale().toString(sfp, 'f', 2) + QStringLiteral(" W/(m³/s)"));
        EXPECT_EQ(ErpRow(911149), Pct(efficiency));
        m_boxes.queueAnswer(IDNO);
    }
    Key(QKeySequence(Qt::CTRL | Qt::Key_N));
    // A unit whose fans are not chosen yet, in English after the switch.
    Command(31010);
    SizeTheUnit(5000, 3, 0, true);
    Command(31004);
    ASSERT_TRUE(AppLanguage().Open(QStringLiteral("English")));
    AppState().m_strLanguage = QStringLiteral("English");
    frame->OnLanguageChanged();
    frame->UpdateStatusBar(true);
    EXPECT_EQ(ErpRow(911152), AppLanguage().GetText(979860));
    EXPECT_TRUE(ErpRow(911152).value_or(QString()).startsWith(QStringLiteral("not yet computable")));
}

// The options bar's measures follow the unit's length however it changed:
// a two-damper box built alone is 250 mm long until the unit's price sizes
// its dampers.
TEST_P(UnitReadings, TheOptionsBarFollowsTheUnitsLength)
{
    const ProgramItalian italian;
    frame->OnLanguageChanged();
    Key(QKeySequence(Qt::CTRL | Qt::Key_N));
    Command(31010);
    SizeTheUnit(5000, 3, 0, true);
    Command(31019);
    const auto bar = [this] {
        QApplication::processEvents();
        return frame->OptionsBar()->Items()[2].m_strText;
    };
    const int built = Unit().CalcUnitLength();
    ASSERT_GT(built, 0);
    EXPECT_TRUE(bar().endsWith(QStringLiteral("x%1 mm").arg(built))) << qPrintable(bar());
    const int box = Last(SECT_MIXING_BOX_2)->GetLength();
    // Priced after the strip is drawn, as the controls sheet prices the
    // unit on its way out; then the command's end.
    frame->send(Window::MainFrame, UM_REDRAW_SCHEMATIC, 0, 0);
    QApplication::processEvents();
    zolva::pricing::CalcPriceSheet(Unit(), false, nullptr);
    frame->RequestCommandUI();
    const int grown = Unit().CalcUnitLength();
    ASSERT_NE(Last(SECT_MIXING_BOX_2)->GetLength(), box) << "the box keeps its length: nothing to follow";
    EXPECT_EQ(grown - built, Last(SECT_MIXING_BOX_2)->GetLength() - box);
    EXPECT_TRUE(bar().endsWith(QStringLiteral("x%1 mm").arg(grown))) << qPrintable(bar());
    // The price list's version; the demo's price list names no currency,
    // and no separator dangles before the version.
    const QString priceList = frame->OptionsBar()->Items()[4].m_strText;
    EXPECT_TRUE(priceList.endsWith(Unit().GetPriceDbVersion())) << qPrintable(priceList);
    EXPECT_FALSE(priceList.trimmed().startsWith(QLatin1Char('-'))) << qPrintable(priceList);
}

// A unit of every palette kind built from the section list as a designer
// builds it, each section calculated, read in Italian and then, after the
// switch to English, in English: every form tab by tab with the ErP pane,
// the options bar and the status bar beside it, and the price sheet. No
// text cut, no figure in another format, no word of the other language;
// the switch changes nothing of the unit.
TEST_P(UnitReadings, UnitsOfEveryPaletteKindReadInTheWindowsLanguage)
{
    const ProgramItalian italian;
    const std::vector<std::pair<QString, std::vector<int>>> units = {
        {QStringLiteral("filters"), {31018, 31009, 31011, 31012, 31013, 31020, 31021, 31035, 32872, 31015}},
        {QStringLiteral("coils"), {31019, 31025, 31031, 31032, 31027, 31024, 31033, 31007, 31006, 31005, 31015}},
        {QStringLiteral("plate"), {31015, 31004, 31015}},
        {QStringLiteral("rotary"), {31015, 31003, 31034, 31015}},
        {QStringLiteral("three-dampers"), {31039, 31015}},
    };
    QStringList faults;
    for (const auto &[name, commands] : units) {
        SCOPED_TRACE(qPrintable(name));
        Speak(QStringLiteral("Italiano"));
        m_boxes.queueAnswer(IDNO);
        Key(QKeySequence(Qt::CTRL | Qt::Key_N));
        m_boxes.clear();
        Command(31010);
        SizeTheUnit(5000, 3, 0, true);
        ASSERT_TRUE(driver.Done()) << qPrintable(driver.Pending() + QLatin1Char('\n') + boxes());
        for (int command : commands)
            Command(command);
        // The run-around coil's own pair, as its form gives it.
        for (int i = 0; i < Unit().GetSectionCount(); ++i)
            if (auto *coil = dynamic_cast<CBatteriaRecuperoSect *>(Unit().GetSection(i)))
                zolva::test::SetUpRunAroundCoil(*coil, 0, 4000.0);
        // A heat recovery calculated in its form at the efficiency it
        // proposes (the tier's floor), its fans selected with it; the other
        // kinds as a designer calculates them.
        if (CBaseSect *recovery = Last(SECT_PLATE_RECOVERY) ? Last(SECT_PLATE_RECOVERY) : Last(SECT_ROTARY_RECOVERY)) {
            CalculateTheRecovery(*recovery);
            for (int i = 0; i < Unit().GetSectionCount(); ++i)
                if (CBaseSect *s = Unit().GetSection(i); s->m_nType == SECT_FAN && !s->IsCalculated())
                    QTest::mouseClick(ShownPage<CVentilView>(s)->m_pSelect, Qt::LeftButton);
        } else {
            // The headless designer lays the unit out behind the window's
            // back: the forms are closed before it and made again after it.
            frame->CloseSectionViews();
            zolva::test::RunDesignerCommands(Unit());
            frame->RebuildSectionViews();
        }
        doc->UpdateAllViews(nullptr, HINT_VIEWS_RELOAD);
        frame->UpdateStatusBar(true);
        EXPECT_TRUE(Unit().IsUnitCalculated()) << "not calculated: " << qPrintable(NotCalculated());
        // The unit as the reader finds it; the switch to English changes
        // none of it.
        const auto state = [this] {
            QStringList s{QString::number(Unit().GetSectionCount()), QString::number(Unit().CalcUnitLength()),
                          QString::number(Unit().PrezzoMacchina, 'f', 2), QString::number(Unit().m_dUnitWeight, 'f', 2),
                          QString::number(Unit().CalcSfpInt(0, 0), 'f', 4), QString::number(doc->IsModified())};
            for (int i = 0; i < Unit().GetSectionCount(); ++i)
                s << QStringLiteral("%1:%2:%3").arg(Unit().GetSection(i)->m_nType).arg(Unit().GetSection(i)->GetLength())
                         .arg(Unit().GetSection(i)->IsCalculated());
            return s.join(QLatin1Char(' ')).toStdString();
        };
        for (const QString &language : {QStringLiteral("Italiano"), QStringLiteral("English")}) {
            if (language == QLatin1String("English")) {
                const std::string before = state();
                Speak(language);
                EXPECT_EQ(state(), before);
            }
            faults << WalkTheWindow(name);
            // F3: the price sheet in the window's language.
            driver.Then("price sheet", [this, &faults, name](QWidget *modal) {
                faults << Faults(*modal, name + QStringLiteral(", price sheet"));
                Keep(modal, qPrintable(QStringLiteral("%1-%2-price").arg(AppState().m_strLanguage, name)));
                auto *sheet = dynamic_cast<CDlgPrezziSheet *>(modal);
                ASSERT_NE(sheet, nullptr);
                sheet->OkButton()->click();
            });
            Key(QKeySequence(Qt::Key_F3));
            EXPECT_TRUE(driver.Done()) << qPrintable(driver.Pending() + QLatin1Char('\n') + boxes());
            // The offer's PDF in the window's language.
            const QString pdf = ExportedPdf(language);
            EXPECT_TRUE(pdf.contains(Unit().sigla)) << qPrintable(pdf.left(300));
            faults << PdfFaults(pdf, language, name + QStringLiteral(", offer PDF"));
        }
    }
    faults.removeDuplicates();
    EXPECT_TRUE(faults.isEmpty()) << faults.size() << " faults:\n" << qPrintable(faults.join(QLatin1Char('\n')));
}
