// The road of a sales engineer who starts the program for the first time,
// through the main window's commands and the forms' buttons on the demo
// catalogue, on the offers database of each engine: a new offer, a filter,
// the unit sized in the wizard, a two-damper box, a hot-water coil, a fan,
// a plate (or rotary) heat recovery and a silencer added and calculated in
// their forms, the unit priced (F3) and saved (Ctrl+S), the close questions
// before and after, the offer opened again at the same price, and its PDF
// written by "Esporta PDF" and read back. Pictures of each step are kept in
// the folder ZOLVA_ROAD_SHOTS names (none when it is not set).

#include "UserRoadFixture.h"

#include "db/CachedTables.h"
#include "drawings/ProduzioneDwg.h"
#include "drawings/SectionDrawings.h"
#include "drawings/cad/CadGeometry.h"
#include "drawings/forms/ProduzioneInfoView.h"
#include "pricing/CasingBuildUp.h"
#include "pricing/SheetTexts.h"
#include "sections/mixing/CamereMiscela.h"
#include "sections/mixing/forms/CameraMiscelaView.h"
#include "support/DamperFaces.h"
#include "support/DrawingFacts.h"
#include "support/PaletteUnits.h"

#include <QProcess>

#include <cmath>
#include <tuple>

using namespace zolva::platform;
using namespace frame_ids;
using zolva::test::PressOk;
using zolva::test::ShownTexts;
using zolva::test::UserRoad;

void zolva::test::UserRoad::Road(int recoveryType, int execution)
{
    // A new offer, a filter, and the unit sized in the wizard.
    Key(QKeySequence(Qt::CTRL | Qt::Key_N));
    EXPECT_TRUE(m_boxes.texts().isEmpty()) << qPrintable(boxes());
    Shot("01-new-offer");
    Command(31010); // panel filters
    ASSERT_EQ(Unit().GetSectionCount(), 1);
    SizeTheUnit(5000, 3, execution);
    ASSERT_TRUE(driver.Done()) << qPrintable(driver.Pending() + QLatin1Char('\n') + boxes());
    ASSERT_EQ(Unit().IDMacchina, 3);
    EXPECT_TRUE(doc->IsModified());
    Shot("03-sized");

    // The rest of the unit from the section list: each comes in with the
    // unit's size on its air line, whatever the refresh setting.
    for (int command : {31019, 31031, 31015, recoveryType == SECT_PLATE_RECOVERY ? 31004 : 31003, 31020})
        Command(command);
    EXPECT_TRUE(m_boxes.texts().isEmpty()) << qPrintable(boxes());
    for (int i = 0; i < Unit().GetSectionCount(); ++i) {
        const int position = Unit().GetSection(i)->GetPosition();
        EXPECT_EQ(Unit().GetAirflowAt(position), 5000) << i;
        EXPECT_GT(Unit().GetMachineNumberAt(position), 0) << i;
    }
    Shot("04-added");

    // Each section that needs its user calculated in its form.
    ASSERT_TRUE(CalculateInTheForms(recoveryType));
    ASSERT_TRUE(Unit().IsUnitCalculated()) << "not calculated: " << qPrintable(NotCalculated()) << "\n"
                                           << qPrintable(boxes());
    EXPECT_TRUE(m_boxes.texts().isEmpty()) << qPrintable(boxes());
    // The options bar follows: the unit's length is known now.
    QApplication::processEvents();
    const auto item = [this](int i) { return frame->OptionsBar()->Items()[size_t(i)].m_strText; };
    EXPECT_TRUE(item(2).endsWith(QStringLiteral("x%1 mm").arg(Unit().CalcUnitLength()))) << qPrintable(item(2));
    Shot("05-calculated");
    // The strip as built: the price lays it out no differently.
    const auto strip = [this] {
        QStringList kinds;
        for (int i = 0; i < Unit().GetSectionCount(); ++i)
            kinds << QString::number(Unit().GetSection(i)->m_nType);
        return kinds.join(QLatin1Char(' ')).toStdString();
    };
    const std::string builtStrip = strip(), builtBar = item(2).toStdString();
    const int builtLength = Unit().CalcUnitLength();

    // Edited and not saved: a new offer asks, and Cancel keeps the unit;
    // so does closing the window.
    const int sections = Unit().GetSectionCount();
    EXPECT_TRUE(doc->IsModified());
    m_boxes.queueAnswer(IDCANCEL);
    Key(QKeySequence(Qt::CTRL | Qt::Key_N));
    EXPECT_EQ(m_boxes.texts(), QStringList{LookupText(130680)});
    EXPECT_EQ(Unit().GetSectionCount(), sections);
    m_boxes.clear();
    m_boxes.queueAnswer(IDCANCEL);
    frame->close();
    EXPECT_EQ(m_boxes.texts(), QStringList{LookupText(130680)});
    EXPECT_TRUE(frame->isVisible());
    EXPECT_EQ(Unit().GetSectionCount(), sections);
    m_boxes.clear();

    // F3: the price sheet shows the unit's price; OK keeps it.
    const QString shown = PriceWithF3();
    EXPECT_EQ(Unit().CalcUnitLength(), builtLength);
    EXPECT_EQ(strip(), builtStrip);
    EXPECT_EQ(item(2).toStdString(), builtBar);
    // Every price the unit asks for is in the demo catalogue.
    EXPECT_TRUE(m_boxes.texts().isEmpty()) << qPrintable(boxes());
    const double price = Unit().PrezzoMacchina;
    ASSERT_GT(price, 0.0) << qPrintable(shown);
    EXPECT_FALSE(shown.isEmpty());
    EXPECT_NE(shown, LookupText(979108));
    EXPECT_TRUE(Unit().IsPriced());
    // The unit's SFP and energy class as the price calculated them.
    const QString figures = m_sheetFigures;
    EXPECT_FALSE(figures.startsWith(QLatin1String("(W/l/s) 0.0|"))) << qPrintable(figures);
    EXPECT_FALSE(figures.endsWith(QLatin1String("W: "))) << qPrintable(figures);
    // The options bar: the unit's length and the weight the price weighed.
    EXPECT_TRUE(item(2).endsWith(QStringLiteral("x%1 mm").arg(Unit().CalcUnitLength()))) << qPrintable(item(2));
    EXPECT_GT(Unit().CalcUnitLength(), 0);
    EXPECT_TRUE(item(3).endsWith(QString::asprintf(" %.0fkg", Unit().m_dUnitWeight))) << qPrintable(item(3));
    EXPECT_GT(Unit().m_dUnitWeight, 100.0);
    const auto drawn = [this] { return StripRects(); };
    const std::vector<QRect> beforeSave = drawn();
    const auto picture = [this] { return StripPicture(); };
    const QImage pricedPicture = picture();
    const QString barBeforeSave = item(2) + QLatin1Char('|') + item(3);
    const int length = Unit().CalcUnitLength();
    const double weight = Unit().m_dUnitWeight;

    // Ctrl+S: the offer information sheet and the number of the new offer;
    // the strip behind the sheet stays as it is.
    QImage behindTheSheet;
    driver.Then("offer information", [&behindTheSheet, &picture](QWidget *modal) {
        behindTheSheet = picture();
        PressOk(modal);
    });
    driver.Then("offer number", [](QWidget *modal) { PressOk(modal); });
    Key(QKeySequence(Qt::CTRL | Qt::Key_S));
    ASSERT_TRUE(driver.Done()) << qPrintable(driver.Pending() + QLatin1Char('\n') + boxes());
    ASSERT_GT(Unit().IDOffer, 0) << qPrintable(boxes());
    EXPECT_FALSE(doc->IsModified());
    const int offerId = Unit().IDOffer, year = Unit().Anno, number = Unit().Progr;
    const int saved = Unit().GetSectionCount(); // with the junctions the price laid out
    Shot("07-saved");
    // Saved unchanged: drawn and described the same.
    EXPECT_EQ(drawn(), beforeSave);
    EXPECT_TRUE(behindTheSheet == pricedPicture) << "the strip drawn otherwise behind the save's sheet";
    EXPECT_TRUE(picture() == pricedPicture) << "the strip drawn otherwise after the save";
    EXPECT_EQ(item(2) + QLatin1Char('|') + item(3), barBeforeSave);

    // Saved: a new offer asks nothing.
    m_boxes.clear();
    Key(QKeySequence(Qt::CTRL | Qt::Key_N));
    EXPECT_TRUE(m_boxes.texts().isEmpty()) << qPrintable(boxes());
    EXPECT_EQ(Unit().GetSectionCount(), 0);

    // Ctrl+O: the chooser finds the offer by its number; it comes back
    // calculated, at the same price, and not modified.
    driver.Then("offer chooser", [year, number](QWidget *modal) {
        auto *chooser = dynamic_cast<CSelOfferDlg *>(modal);
        ASSERT_NE(chooser, nullptr);
        chooser->YearEdit()->setText(QString::number(year));
        chooser->NumberEdit()->setText(QString::number(number));
        PressOk(modal);
    });
    Key(QKeySequence(Qt::CTRL | Qt::Key_O));
    ASSERT_TRUE(driver.Done()) << qPrintable(driver.Pending() + QLatin1Char('\n') + boxes());
    ASSERT_EQ(Unit().IDOffer, offerId) << qPrintable(boxes());
    EXPECT_EQ(Unit().GetSectionCount(), saved);
    EXPECT_TRUE(Unit().IsUnitCalculated()) << "not calculated: " << qPrintable(NotCalculated());
    EXPECT_FALSE(doc->IsModified());
    EXPECT_DOUBLE_EQ(Unit().PrezzoMacchina, price);
    // As long and as heavy as it was saved, and described so.
    EXPECT_EQ(Unit().CalcUnitLength(), length);
    EXPECT_DOUBLE_EQ(Unit().m_dUnitWeight, weight);
    EXPECT_EQ(item(2) + QLatin1Char('|') + item(3), barBeforeSave);
    // The strip draws the unit as priced, not as it was built.
    EXPECT_EQ(drawn(), beforeSave);
    EXPECT_TRUE(picture() == pricedPicture) << "the strip drawn otherwise than after the price";
    Shot("08-reopened");
    // Closing would ask nothing (the window's close hook; the window stays
    // for the rest of the road).
    m_boxes.clear();
    EXPECT_TRUE(doc->SaveModified());
    EXPECT_TRUE(m_boxes.texts().isEmpty()) << qPrintable(boxes());
    EXPECT_EQ(PriceWithF3(), shown);
    EXPECT_EQ(m_sheetFigures, figures);
    EXPECT_DOUBLE_EQ(Unit().PrezzoMacchina, price);

    // "Esporta PDF": the print-all grid lists the unit with its price, and
    // each copy's PDF lands in the offer's folder with the unit's price.
    driver.Then("offer information", [](QWidget *modal) { PressOk(modal); });
    Key(QKeySequence(Qt::CTRL | Qt::Key_S));
    ASSERT_FALSE(doc->IsModified()) << qPrintable(driver.unexpected.join(QLatin1Char(' ')) + boxes());
    EXPECT_EQ(Unit().IDOffer, offerId);
    const auto bar = CMainFrame::ToolbarCommands(frame->MainToolBar());
    EXPECT_NE(std::find(bar.begin(), bar.end(), ID_EXPORT_PDF), bar.end());
    QStringList listed;
    QString netTotal;
    driver.Then("print all", [&listed, &netTotal, this](QWidget *modal) {
        auto *table = modal->findChild<QTableWidget *>(QStringLiteral("grid1047"));
        ASSERT_NE(table, nullptr);
        for (int r = 0; r < table->rowCount(); ++r)
            for (int c = 0; c < table->columnCount(); ++c)
                if (QTableWidgetItem *item = table->item(r, c))
                    listed << item->text();
        if (auto *total = modal->findChild<QLabel *>(QStringLiteral("static1237")))
            netTotal = total->text();
        auto *prices = modal->findChild<QCheckBox *>(QStringLiteral("check1170"));
        ASSERT_TRUE(prices && prices->isVisible() && prices->isEnabled());
        if (!prices->isChecked())
            prices->click(); // "Stampa prezzi"
        Keep(modal, "10-print-all");
        PressOk(modal);
    });
    m_boxes.clear();
    Command(ID_EXPORT_PDF);
    ASSERT_TRUE(driver.Done()) << qPrintable(driver.Pending() + QLatin1Char('\n') + boxes());
    const QString whole = QString::number(std::lround(price));
    EXPECT_TRUE(listed.contains(whole)) << qPrintable(listed.join(QLatin1Char('|')));
    // The offer's net total at its selling level (list prices), not 0.
    EXPECT_EQ(netTotal, QStringLiteral("€ ") + whole);
    const QString folder = m_install.file(QStringLiteral("PDF/Off%1%2").arg(year).arg(number));
    const QStringList files = QDir(folder).entryList({QStringLiteral("*.PDF")}, QDir::Files);
    ASSERT_EQ(files.size(), 1) << qPrintable(folder + QLatin1Char(' ') + boxes());
    // An edit after the save asks again when the window closes.
    m_boxes.clear();
    auto *again = ShownPage<CVentilView>(Last(SECT_FAN));
    ASSERT_NE(again, nullptr);
    again->m_pUseful->selectAll();
    QTest::keyClicks(again->m_pUseful, QStringLiteral("250"));
    QTest::mouseClick(again->m_pSelect, Qt::LeftButton);
    EXPECT_TRUE(doc->IsModified());
    Shot("12-edited");
    m_boxes.queueAnswer(IDCANCEL);
    frame->close();
    EXPECT_EQ(m_boxes.texts(), QStringList{LookupText(130680)});
    EXPECT_TRUE(frame->isVisible());
    EXPECT_TRUE(driver.unexpected.isEmpty()) << qPrintable(driver.unexpected.join(QLatin1Char(' ')));

    // Last, the offer PDF read back: it must name the unit's price.
    const QString text = zolva::test::pdfText(folder + QLatin1Char('/') + files[0]);
    // The price as the report writes it, with or without thousands separators.
    const QRegularExpression amount(whole.size() > 3 ? QStringLiteral("%1[.,' \u00a0]?%2").arg(whole.left(whole.size() - 3),
                                                                                            whole.right(3))
                                                     : whole);
    if (!m_shots.isEmpty()) {
        const auto pages = zolva::test::pdfPageImages(folder + QLatin1Char('/') + files[0], 60);
        if (!pages.empty())
            pages[0].save(m_shots + QStringLiteral("/11-offer-pdf.png"));
    }

    EXPECT_TRUE(text.contains(amount)) << qPrintable(whole) << " not in: " << qPrintable(text.simplified().left(600));
    // The unit's pages, not only their footers.
    EXPECT_TRUE(text.contains(Unit().sigla)) << qPrintable(Unit().sigla);
    // The title's construction word stands apart from the designation.
    EXPECT_FALSE(text.contains(Unit().sigla + QStringLiteral("comfort"))) << qPrintable(text.left(300));
}


ZOLVA_OFFERTE_ENGINES(UserRoad);

TEST_P(UserRoad, APlateUnitFromScratch) { Road(SECT_PLATE_RECOVERY, 0); }
TEST_P(UserRoad, APlateUnitFromScratchCompact) { Road(SECT_PLATE_RECOVERY, 3); }

TEST_P(UserRoad, ARotaryUnitFromScratch) { Road(SECT_ROTARY_RECOVERY, 0); }
TEST_P(UserRoad, ARotaryUnitFromScratchCompact) { Road(SECT_ROTARY_RECOVERY, 3); }

namespace {

// The boxes of the road shown as the program shows them while the road's
// pictures are kept: each is drawn, kept under its name, and answered by the
// recorder's queue.
class PicturedBoxes : public MessageSink {
public:
    PicturedBoxes(MessageRecorder &recorder, std::function<void(QWidget *, const QString &)> keep)
        : m_recorder(recorder), m_keep(std::move(keep)), m_previous(messageSink())
    {
        setMessageSink(this);
    }
    ~PicturedBoxes() override { setMessageSink(m_previous); }
    int show(const QString &text, const QString &caption, unsigned flags) override
    {
        if (!name.isEmpty()) {
            QMessageBox box(QMessageBox::Question, caption, text,
                            (flags & MB_BUTTONMASK) == MB_YESNOCANCEL ? QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel
                            : (flags & MB_BUTTONMASK) == MB_YESNO     ? QMessageBox::Yes | QMessageBox::No
                                                                      : QMessageBox::Ok);
            box.setWindowModality(Qt::NonModal); // the road's driver answers modal windows only
            box.show();
            QApplication::processEvents();
            m_keep(&box, name);
            name.clear();
        }
        return m_recorder.show(text, caption, flags);
    }
    QString name; // the next box's picture, none when empty

private:
    MessageRecorder &m_recorder;
    std::function<void(QWidget *, const QString &)> m_keep;
    MessageSink *m_previous;
};

} // namespace

// The demo installation's two offers, each opened by Ctrl+O, then left by
// NM (a new unit in the offer) and NO (a new offer) and opened again: the
// unit comes back as long and as heavy as it opened the first time.
TEST_P(UserRoad, TheDemoOffersOpenAgainAsLongAndAsHeavyAfterNewUnitAndNewOffer)
{
    ASSERT_TRUE(LoadDemoOffersOfThisVersion());
    // The chooser lists the offers of the user who made them.
    ASSERT_TRUE(m_db->Exec(QStringLiteral("UPDATE OFFERTE SET OPER = ?"), {AppState().m_strUserName}));
    const auto open = [this](int number) { OpenWithTheChooser(number); };
    const auto item = [this](int i) { return frame->OptionsBar()->Items()[size_t(i)].m_strText; };
    for (int number : {1, 2}) {
        SCOPED_TRACE(number);
        open(number);
        if (HasFatalFailure())
            return;
        ASSERT_GT(Unit().GetSectionCount(), 0) << qPrintable(boxes());
        ASSERT_TRUE(Unit().IsUnitCalculated()) << qPrintable(NotCalculated());
        const int length = Unit().CalcUnitLength();
        const double weight = Unit().m_dUnitWeight;
        const QString bar = item(2) + QLatin1Char('|') + item(3);
        EXPECT_GT(length, 0);
        EXPECT_GT(weight, 100.0);
        EXPECT_TRUE(item(3).endsWith(QString::asprintf(" %.0fkg", weight))) << qPrintable(item(3));
        const int offerId = Unit().IDOffer;

        // NM: the offer stays, with no unit shown; opened again, the same unit.
        Command(ID_UNIT_NEW);
        EXPECT_EQ(Unit().GetSectionCount(), 0);
        EXPECT_EQ(Unit().IDOffer, offerId);
        EXPECT_FALSE(doc->IsModified());
        open(number);
        if (HasFatalFailure())
            return;
        EXPECT_EQ(Unit().CalcUnitLength(), length);
        EXPECT_DOUBLE_EQ(Unit().m_dUnitWeight, weight);
        EXPECT_EQ(item(2) + QLatin1Char('|') + item(3), bar);

        // NO: an empty offer; opened again, the same unit.
        Key(QKeySequence(Qt::CTRL | Qt::Key_N));
        EXPECT_TRUE(m_boxes.texts().isEmpty()) << qPrintable(boxes());
        EXPECT_EQ(Unit().GetSectionCount(), 0);
        EXPECT_EQ(Unit().IDOffer, -1);
        open(number);
        if (HasFatalFailure())
            return;
        EXPECT_EQ(Unit().CalcUnitLength(), length);
        EXPECT_DOUBLE_EQ(Unit().m_dUnitWeight, weight);
        EXPECT_EQ(item(2) + QLatin1Char('|') + item(3), bar);
        EXPECT_FALSE(doc->IsModified());
    }
    EXPECT_TRUE(driver.unexpected.isEmpty()) << qPrintable(driver.unexpected.join(QLatin1Char(' ')));
}

// A stored unit priced and saved is drawn as it was opened: the price and
// the save lay out nothing the load did not.
TEST_P(UserRoad, ADemoOfferIsDrawnTheSameAfterItsPriceAndItsSave)
{
    ASSERT_TRUE(LoadDemoOffersOfThisVersion());
    ASSERT_TRUE(m_db->Exec(QStringLiteral("UPDATE OFFERTE SET OPER = ?"), {AppState().m_strUserName}));
    for (int number : {1, 2}) {
        SCOPED_TRACE(number);
        OpenWithTheChooser(number);
        if (HasFatalFailure())
            return;
        ASSERT_GT(Unit().GetSectionCount(), 0) << qPrintable(boxes());
        const std::vector<QRect> opened = StripRects();
        const QImage openedPicture = StripPicture();
        PriceWithF3();
        EXPECT_EQ(StripRects(), opened) << "drawn otherwise after the price";
        EXPECT_TRUE(StripPicture() == openedPicture) << "drawn otherwise after the price";
        driver.Then("offer information", [](QWidget *modal) { PressOk(modal); });
        Key(QKeySequence(Qt::CTRL | Qt::Key_S));
        ASSERT_TRUE(driver.Done()) << qPrintable(driver.Pending() + QLatin1Char('\n') + boxes());
        EXPECT_FALSE(doc->IsModified());
        EXPECT_EQ(StripRects(), opened) << "drawn otherwise after the save";
        EXPECT_TRUE(StripPicture() == openedPicture) << "drawn otherwise after the save";
    }
}

// The commands of the road on a demo offer, in Italian: each menu item and
// form control says what it does and does what it says; a change marks the
// offer, a Cancel does not; and after the switch to English the docks and
// the open form speak English.
TEST_P(UserRoad, EveryCommandOfTheRoadSaysWhatItDoesInOneLanguage)
{
    ASSERT_TRUE(LoadDemoOffersOfThisVersion());
    const zolva::test::ProgramItalian italian;
    ASSERT_FALSE(HasFailure());
    frame->OnLanguageChanged();
    PicturedBoxes pictured(m_boxes, [this](QWidget *w, const QString &name) { Keep(w, qPrintable(name)); });
    if (m_shots.isEmpty())
        pictured.name.clear();

    frame->send(Window::MainFrame, UM_OPEN_OFFER, 1, 0);
    ASSERT_GT(Unit().GetSectionCount(), 0) << qPrintable(boxes());
    ASSERT_FALSE(doc->IsModified());
    const QString unitText = frame->findChild<QComboBox *>(frame_ids::WindowName(ID_UNITS_COMBO))->currentText();
    ASSERT_FALSE(unitText.isEmpty());

    // Macchina: the delete item is named so, and asks before it deletes.
    QMenu *unitMenu = frame->menuBar()->findChild<QMenu *>(QStringLiteral("menuUnit"));
    ASSERT_NE(unitMenu, nullptr);
    EXPECT_EQ(frame->Action(ID_UNIT_DELETE)->text().remove(QLatin1Char('&')), QStringLiteral("Elimina macchina"));
    QStringList unitItems;
    for (QAction *a : unitMenu->actions())
        if (!a->isSeparator())
            unitItems << a->text().remove(QLatin1Char('&'));
    EXPECT_FALSE(unitItems.contains(QStringLiteral("Duplica macchina"))) << qPrintable(unitItems.join(u'|'));
    if (!m_shots.isEmpty()) {
        unitMenu->popup(frame->mapToGlobal(QPoint(60, 20)));
        QApplication::processEvents();
        Keep(unitMenu, "20-unit-menu");
        unitMenu->hide();
    }
    m_boxes.clear();
    m_boxes.queueAnswer(IDNO);
    pictured.name = QStringLiteral("21-delete-unit-question");
    Command(ID_UNIT_DELETE);
    EXPECT_EQ(m_boxes.texts(), QStringList{LookupText(25130) + QLatin1Char('\n') + unitText + QStringLiteral(" ?")});
    EXPECT_EQ(Unit().GetSectionCount() > 0 && Unit().IDOffer == 1, true);

    // F3 and Annulla: nothing changed, nothing to save.
    driver.Then("price sheet, Annulla", [this](QWidget *modal) {
        auto *sheet = dynamic_cast<CDlgPrezziSheet *>(modal);
        ASSERT_NE(sheet, nullptr);
        EXPECT_EQ(sheet->CancelButton()->text(), QStringLiteral("Annulla"));
        Keep(sheet, "22-price-sheet");
        sheet->CancelButton()->click();
    });
    Key(QKeySequence(Qt::Key_F3));
    ASSERT_TRUE(driver.Done()) << qPrintable(driver.Pending() + QLatin1Char('\n') + boxes());
    EXPECT_FALSE(doc->IsModified());
    EXPECT_TRUE(Unit().IsPriced());
    QApplication::processEvents();
    EXPECT_TRUE(frame->OptionsBar()->Items()[3].m_strText.endsWith(QString::asprintf(" %.0fkg", Unit().m_dUnitWeight)))
        << qPrintable(frame->OptionsBar()->Items()[3].m_strText);
    m_boxes.clear();
    EXPECT_TRUE(doc->SaveModified()); // closing asks nothing
    EXPECT_TRUE(m_boxes.texts().isEmpty()) << qPrintable(boxes());
    Shot("22b-after-annulla-nothing-to-save");

    // The wizard, for a flow no size takes: the list stays empty and a box
    // says why.
    driver.Then("wizard, too much air", [this](QWidget *modal) {
        auto *sheet = dynamic_cast<CSelAHUDlgSheet *>(modal);
        ASSERT_NE(sheet, nullptr);
        CSelAHUDlgPage1 &p = *sheet->Page1();
        auto *edit = static_cast<QLineEdit *>(p.Control(1009));
        edit->clear();
        QTest::keyClicks(edit, QStringLiteral("90000"));
        m_boxes.clear();
        p.OnSelect();
        EXPECT_EQ(p.Grid()->GetRowCount(), 0);
        EXPECT_EQ(m_boxes.texts().size(), 1) << qPrintable(boxes());
        EXPECT_TRUE(m_boxes.texts().value(0).contains(QStringLiteral("90000"))) << qPrintable(boxes());
        sheet->CancelButton()->click();
    });
    pictured.name = QStringLiteral("22c-no-size-takes-the-flow");
    const int flow = Unit().Portata;
    Command(ID_UNIT_SIZE_SELECT);
    ASSERT_TRUE(driver.Done()) << qPrintable(driver.Pending() + QLatin1Char('\n') + boxes());
    EXPECT_FALSE(doc->IsModified());
    EXPECT_EQ(Unit().Portata, flow); // Cancel keeps the unit's flow

    // The cell filter's form: the length is shown, not typed; ticking the
    // Eurovent box is a change that closing asks about.
    auto *filter = ShownPage<CFiltriView>(Unit().GetSection(0));
    ASSERT_NE(filter, nullptr);
    EXPECT_TRUE(filter->LengthEdit()->isReadOnly());
    QTest::keyClicks(filter->LengthEdit(), QStringLiteral("9"));
    EXPECT_EQ(filter->LengthEdit()->text(), QString::number(Unit().GetSection(0)->GetLength()));
    ASSERT_TRUE(filter->FiltersCheck()->isVisible());
    filter->FiltersCheck()->click();
    EXPECT_EQ(Unit().GetSection(0)->m_nNoEurovent, 1);
    EXPECT_TRUE(doc->IsModified());
    Shot("23-eurovent-ticked");
    m_boxes.clear();
    m_boxes.queueAnswer(IDCANCEL);
    pictured.name = QStringLiteral("24-close-asks-to-save");
    frame->close();
    EXPECT_EQ(m_boxes.texts(), QStringList{LookupText(130680)});
    EXPECT_TRUE(frame->isVisible());

    // Elimina sezione asks first; No keeps the section.
    const int sections = Unit().GetSectionCount();
    CZolvaView *strip = frame->SchematicView();
    strip->viewport()->grab();
    strip->SetMenuRunner([](QMenu &menu, const QPoint &) { return menu.actions().value(0); });
    const QPoint at = Unit().GetSection(0)->m_rcPicture.center();
    m_boxes.clear();
    m_boxes.queueAnswer(IDNO);
    pictured.name = QStringLiteral("25-delete-section-question");
    QContextMenuEvent right(QContextMenuEvent::Mouse, at, strip->viewport()->mapToGlobal(at));
    QApplication::sendEvent(strip->viewport(), &right);
    ASSERT_EQ(m_boxes.texts().size(), 1);
    EXPECT_TRUE(m_boxes.texts()[0].startsWith(LookupText(1570001) + QLatin1Char('\n'))) << qPrintable(boxes());
    EXPECT_EQ(Unit().GetSectionCount(), sections);

    // A plenum, a hot-water coil and a silencer added: each figure of their
    // forms has its heading and unit, in one language.
    for (int command : {31021, 31031, 31020})
        Command(command);
    auto *plenum = ShownPage<CPlenumView>(Last(SECT_PLENUM));
    ASSERT_NE(plenum, nullptr);
    Shot("26-plenum-form");
    EXPECT_TRUE(plenum->LengthEdit()->isReadOnly());
    // The length shown follows the length option chosen.
    for (const auto &[value, length] : {std::pair{701, 100}, {705, 500}, {700, 800}}) {
        plenum->Grid().SetValueRowCol(1, 1, QString::number(value));
        plenum->Grid().OnListSelChange(1, 1);
        EXPECT_EQ(plenum->LengthEdit()->text(), QString::number(Last(SECT_PLENUM)->GetLength())) << value;
        EXPECT_EQ(Last(SECT_PLENUM)->GetLength(), length) << value;
    }
    CBatteriaBaseView *coil = RateHotWaterCoil();
    ASSERT_NE(coil, nullptr);
    // The pane scrolled down to the results, as the user scrolls to read them.
    if (auto *scroll = frame->SectionPane()->findChild<QScrollArea *>())
        scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum());
    Shot("27-coil-form");
    // Every result beside its caption and unit; the figures and the price
    // with the Italian decimal comma.
    for (int id : {1067, 1068, 1052, 1146, 1069, 1147, 1112, 1107, 1108, 1109, 1110, 1111, 1075, 1097}) {
        auto *figure = qobject_cast<QLabel *>(coil->Control(id));
        ASSERT_NE(figure, nullptr) << id;
        EXPECT_FALSE(figure->text().isEmpty()) << id;
        if (id != 1097) { // the price is grouped, as every amount
            EXPECT_FALSE(figure->text().contains(QLatin1Char('.'))) << id << " " << qPrintable(figure->text());
        }
        // The caption is the label before the figure in its row.
        QLabel *caption = nullptr;
        for (QLabel *l : coil->findChildren<QLabel *>())
            if (l != figure && l->isVisible() && l->geometry().right() < figure->geometry().left()
                && std::abs(l->geometry().center().y() - figure->geometry().center().y()) < 4
                && (!caption || l->geometry().right() > caption->geometry().right()))
                caption = l;
        ASSERT_NE(caption, nullptr) << id;
        EXPECT_FALSE(caption->text().isEmpty()) << id;
        EXPECT_FALSE(caption->text().front().isDigit()) << id << " " << qPrintable(caption->text());
    }
    // The status pane beneath writes the face velocity with the same comma.
    frame->UpdateStatusBar(true);
    const QString face = frame->StatusPane(1)->text();
    EXPECT_TRUE(face.contains(QRegularExpression(QStringLiteral(" \\d+,\\d\\d m/s$")))) << qPrintable(face);
    auto *silencer = ShownPage<CSilenziatoreView>(Last(SECT_SILENCER));
    ASSERT_NE(silencer, nullptr);
    Shot("28-silencer-form");
    // The eight bands evenly spaced, the 1000 Hz one among them.
    std::vector<int> steps;
    for (size_t k = 1; k < 8; ++k)
        steps.push_back(silencer->m_pBands[k]->geometry().left() - silencer->m_pBands[k - 1]->geometry().left());
    EXPECT_LE(*std::max_element(steps.begin(), steps.end()) - *std::min_element(steps.begin(), steps.end()), 2)
        << "band steps " << testing::PrintToString(steps);
    EXPECT_TRUE(silencer->m_pBaffleLength1->isReadOnly() && silencer->m_pBaffleLength2->isReadOnly());

    // The about box, a wait window and the configuration, in Italian.
    {
        CAboutDlg about(AboutBoxContentOf(theApp, QCoreApplication::applicationFilePath()), frame.get());
        about.show();
        QApplication::processEvents();
        Keep(&about, "29-about");
        const QStringList texts = ShownTexts(&about);
        for (const char *english : {"Air handling unit", "Register", "Internal Release", "Not available", " Date "})
            EXPECT_FALSE(texts.join(u'|').contains(QLatin1String(english))) << english << qPrintable(texts.join(u'|'));
        EXPECT_TRUE(texts.contains(LookupText(1570020))) << qPrintable(texts.join(u'|'));
    }
    {
        bool goOn = true;
        CWaitDialog wait(&goOn);
        QApplication::processEvents();
        Keep(wait.Dialog(), "30-wait-dialog");
        EXPECT_EQ(wait.Dialog()->windowTitle(), LookupText(1570010));
        EXPECT_EQ(wait.TextLine1()->text(), LookupText(1570011));
        EXPECT_EQ(wait.CancelButton()->text(), QStringLiteral("Annulla"));
    }

    // Opzioni > Configurazione in Italian; English chosen there re-labels
    // the menus, the docks and the open form (the silencer's).
    const QString profile = AppState().Profile().filePath();
    const QString kept = m_install.file(QStringLiteral("profile-kept.ini"));
    ASSERT_TRUE(QFile::copy(profile, kept));
    std::vector<int> lengths;
    for (int i = 0; i < Unit().GetSectionCount(); ++i)
        lengths.push_back(Unit().GetSection(i)->GetLength());
    driver.Then("configuration", [this](QWidget *modal) {
        auto *languages = modal->findChild<QComboBox *>(QStringLiteral("id1014"));
        ASSERT_NE(languages, nullptr);
        Keep(modal, "31-configuration");
        const QStringList texts = ShownTexts(modal);
        EXPECT_TRUE(texts.contains(LookupText(1570041))) << qPrintable(texts.join(u'|'));
        for (const char *english : {"Country", "Europe"})
            EXPECT_FALSE(texts.contains(QLatin1String(english))) << english;
        const int english = languages->findText(QStringLiteral("English"));
        ASSERT_GE(english, 0);
        languages->setCurrentIndex(english);
        PressOk(modal);
    });
    Command(ID_OPTIONS);
    ASSERT_TRUE(driver.Done()) << qPrintable(driver.Pending() + QLatin1Char('\n') + boxes());
    QFile::remove(profile);
    QFile::copy(kept, profile);
    EXPECT_EQ(AppState().m_strLanguage, QStringLiteral("English"));
    Shot("32-switched-to-english");
    QMenu *menu = frame->menuBar()->findChild<QMenu *>(QStringLiteral("menuUnit"));
    EXPECT_EQ(menu->title(), QStringLiteral("Unit"));
    EXPECT_EQ(frame->Action(ID_UNIT_DELETE)->text(), QStringLiteral("Delete unit"));
    EXPECT_EQ(frame->PalettePane()->windowTitle(), QStringLiteral("Sections"));
    EXPECT_EQ(frame->TabPropPane()->windowTitle(), LookupText(911156));
    EXPECT_NE(frame->TabPropPane()->windowTitle(), QStringLiteral("Proprietà"));
    auto *shown = dynamic_cast<CTabFormView *>(frame->SectionPane()->CurrentView());
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->tabText(0), QStringLiteral("Silencer"));
    auto *form = dynamic_cast<CSilenziatoreView *>(shown->widget(0));
    ASSERT_NE(form, nullptr);
    const QStringList texts = ShownTexts(form);
    for (const char *english : {"Section length", "Attenuation"})
        EXPECT_TRUE(texts.contains(QLatin1String(english))) << english << " " << qPrintable(texts.join(u'|'));
    for (const char *italian : {"Lunghezza sezione", "Attenuazione", "Lunghezza dei setti", "Escluso"})
        EXPECT_FALSE(texts.contains(QLatin1String(italian))) << italian;
    // The forms made again hold the unit as it was.
    EXPECT_EQ(frame->SectionViewCount(), Unit().GetSectionCount());
    for (int i = 0; i < Unit().GetSectionCount(); ++i)
        EXPECT_EQ(Unit().GetSection(i)->GetLength(), lengths[std::size_t(i)]) << i << " type " << Unit().GetSection(i)->m_nType;
    EXPECT_TRUE(driver.unexpected.isEmpty()) << qPrintable(driver.unexpected.join(QLatin1Char(' ')));
}

namespace {

// The road with the production drawing pane the program registers.
class UserRoadCad : public UserRoad {
protected:
    void RegisterForms() override
    {
        UserRoad::RegisterForms();
        RegisterDrawingPanes();
    }
    void OpenDemoOffer(int number)
    {
        frame->send(Window::MainFrame, UM_OPEN_OFFER, quintptr(number), 0);
        QApplication::processEvents();
    }
    // A box's damper put on the top in its form, then the section before the
    // box moved up over it (ASectionMovedOverATopDamperMovesItToAFreeFace).
    struct TopDamper {
        int command, type, page, accessory, top, moved;
    };
    void MoveTheUpperLineOverATopDamper(const TopDamper &c)
    {
        Key(QKeySequence(Qt::CTRL | Qt::Key_N));
        Command(31010); // cell filters
        SizeTheUnit(5000, 2, 3); // Compatta ZV 20
        ASSERT_TRUE(driver.Done()) << qPrintable(driver.Pending() + QLatin1Char('\n') + boxes());
        for (int command : {c.command, 31004, 31031, 31015}) // the box, plate, hot-water coil, fan
            Command(command);
        ASSERT_TRUE(CalculateInTheForms(SECT_PLATE_RECOVERY));
        ASSERT_TRUE(Unit().IsUnitCalculated()) << "not calculated: " << qPrintable(NotCalculated());
        auto *box = dynamic_cast<CCamereMiscela *>(Last(c.type));
        ASSERT_NE(box, nullptr);
        CBaseSect *damper = c.accessory == 41 ? box->LinkedBox(0) : box;
        ASSERT_NE(damper, nullptr);
        ASSERT_FALSE(box->StandsUnderUpperLine());
        // The damper's placement picked in the box's form, on its tab.
        frame->send(Window::MainFrame, UM_SHOW_SECTION_VIEW, quintptr(box->GetPosition() - 1), 0);
        QApplication::processEvents();
        auto *form = dynamic_cast<CCameraMiscelaView *>(frame->SectionViews()[size_t(box->GetPosition() - 1)]);
        ASSERT_NE(form, nullptr);
        CBaseGridRT *tab = form->Page(c.page);
        ASSERT_NE(tab, nullptr);
        const int row = tab->Grid().RowOfAccessory(c.accessory);
        ASSERT_GT(row, 0);
        tab->Grid().SetValueRowCol(row, 1, QString::number(c.top));
        tab->Grid().ApplyRow(row, true, true);
        tab->OnGridValueChanged(quintptr(row), 1);
        QApplication::processEvents();
        ASSERT_EQ(damper->GetAccessoryValue(c.accessory), c.top);
        const int own = box->GetAccessoryValue(26);
        if (c.accessory == 41) {
            ASSERT_EQ(own, 442);
        }
        EXPECT_EQ(zolva::test::DamperFaceFaults(Unit()).join(QLatin1Char('\n')).toStdString(), "");

        CZolvaView *strip = frame->SchematicView();
        strip->SetSelectedSection(0);
        ASSERT_TRUE(strip->CanMoveSectionOnTop());
        strip->OnMoveSectionOnTop();
        QApplication::processEvents();
        ASSERT_TRUE(Unit().GetSection(0)->IsUpperLevel());
        // The casing as the price and the drawings lay it out.
        zolva::pricing::LayoutModules(Unit(), false);
        ASSERT_TRUE(box->StandsUnderUpperLine()) << qPrintable(zolva::test::DamperFaces(Unit()));
        EXPECT_EQ(damper->GetAccessoryValue(c.accessory), c.moved);
        if (c.accessory == 41) {
            EXPECT_EQ(box->GetAccessoryValue(26), own);
        }
        EXPECT_EQ(zolva::test::DamperFaceFaults(Unit()).join(QLatin1Char('\n')).toStdString(), "")
            << qPrintable(zolva::test::DamperFaces(Unit()));
        EXPECT_TRUE(doc->IsModified());
        // The form shows it there, and the price command, which applies the
        // forms' grids, keeps it there.
        frame->send(Window::MainFrame, UM_SHOW_SECTION_VIEW, quintptr(box->GetPosition() - 1), 0);
        QApplication::processEvents();
        form = dynamic_cast<CCameraMiscelaView *>(frame->SectionViews()[size_t(box->GetPosition() - 1)]);
        ASSERT_NE(form, nullptr);
        CBaseGridRT *shown = form->Page(c.page);
        EXPECT_EQ(shown->Grid().GetValueRowCol(shown->Grid().RowOfAccessory(c.accessory), 1).toInt(), c.moved);
        PriceWithF3();
        EXPECT_EQ(damper->GetAccessoryValue(c.accessory), c.moved);
        if (c.accessory == 41) {
            EXPECT_EQ(box->GetAccessoryValue(26), own);
        }
        EXPECT_TRUE(driver.unexpected.isEmpty()) << qPrintable(driver.unexpected.join(QLatin1Char(' ')));
    }
    // A box built in the window after the sections `before` (none: first
    // on the line), a hot-water coil and a fan after it, the box's own
    // damper put in its form at `placement` (-1: where the box puts its
    // dampers): the layout drawing of the priced unit, written as the pane's
    // save writes it and read back with ezdxf, has each damper on the box's
    // top on its roof within its length, their figures and chains at the
    // unit, the unit filling its sheet and no text crossed.
    void DrawABoxWithItsDamperAt(const std::vector<int> &before, int command, int type, int placement)
    {
        BuildABoxWithItsDamperAt(before, command, type, placement);
        if (HasFatalFailure())
            return;
        CheckTheLayoutOfABox(QStringLiteral("box-%1-%2-%3").arg(type).arg(before.size()).arg(placement));
    }
    void BuildABoxWithItsDamperAt(const std::vector<int> &before, int command, int type, int placement)
    {
        Key(QKeySequence(Qt::CTRL | Qt::Key_N));
        std::vector<int> commands = before;
        commands.insert(commands.end(), {command, 31031, 31015}); // the box, a hot-water coil, a fan
        for (size_t i = 0; i < commands.size(); ++i) {
            Command(commands[i]);
            if (i == 0) {
                SizeTheUnit(5000, 2, 0); // Standard ZV 20
                ASSERT_TRUE(driver.Done()) << qPrintable(driver.Pending() + QLatin1Char('\n') + boxes());
            }
        }
        ASSERT_TRUE(RateHotWaterCoil());
        for (int i = 0; i < Unit().GetSectionCount(); ++i)
            if (Unit().GetSection(i)->m_nType == SECT_FAN && !Unit().GetSection(i)->IsCalculated()) {
                auto *fan = ShownPage<CVentilView>(Unit().GetSection(i));
                ASSERT_NE(fan, nullptr);
                QTest::mouseClick(fan->m_pSelect, Qt::LeftButton);
                QApplication::processEvents();
            }
        auto *box = dynamic_cast<CCamereMiscela *>(Last(type));
        ASSERT_NE(box, nullptr);
        // (The window may add what a box needs beside it.)
        ASSERT_EQ(box->GetPosition() == 1, before.empty()) << box->GetPosition();
        if (placement != -1) {
            frame->send(Window::MainFrame, UM_SHOW_SECTION_VIEW, quintptr(box->GetPosition() - 1), 0);
            QApplication::processEvents();
            auto *form = dynamic_cast<CCameraMiscelaView *>(frame->SectionViews()[size_t(box->GetPosition() - 1)]);
            ASSERT_NE(form, nullptr);
            CBaseGridRT *tab = form->Page(0);
            ASSERT_NE(tab, nullptr);
            const int row = tab->Grid().RowOfAccessory(26);
            ASSERT_GT(row, 0);
            tab->Grid().SetValueRowCol(row, 1, QString::number(placement));
            tab->Grid().ApplyRow(row, true, true);
            tab->OnGridValueChanged(quintptr(row), 1);
            QApplication::processEvents();
        }
        PriceWithF3();
        if (placement != -1) {
            ASSERT_EQ(box->GetAccessoryValue(26), placement);
        }
        ASSERT_TRUE(Unit().IsUnitCalculated()) << "not calculated: " << qPrintable(NotCalculated());
    }
    // The layout's check of each damper's chain (check_damper_chains): its
    // face ("side" or "end") and its size and offset as the box sized it.
    static std::function<QString()> DamperChains(const std::vector<std::pair<const char *, CBaseSect *>> &dampers)
    {
        return [dampers] {
            QStringList out;
            for (const auto &[face, d] : dampers) {
                const infoSection &D = d->m_infoSection;
                EXPECT_GT(D.m_dHeight, 0.0) << face;
                EXPECT_GT(D.m_dWidth, 0.0) << face;
                out << QStringLiteral("('%1', %2, %3, %4)")
                           .arg(QLatin1String(face))
                           .arg(std::round(D.m_dHeight))
                           .arg(std::round(D.m_dWidth))
                           .arg(std::round(D.m_arrOffsetY.empty() ? 0.0 : D.m_arrOffsetY.front()));
            }
            return QStringLiteral("c.check_damper_chains('layout', doc, [%1])\n").arg(out.join(QStringLiteral(", ")));
        };
    }
    // `check`: what the layout must show of the box's dampers besides
    // (Python, with the drawing as `doc`, the unit's facts as `unit`), as
    // the unit stands once drawn.
    void CheckTheLayoutOfABox(const QString &name, const std::function<QString()> &check = [] {
        return QStringLiteral("if unit['face-dampers'][0] < 1: c.fail('no damper on a box top')\n");
    })
    {
        const QString base = m_install.file(name);
        {
            CProduzioneDwg dwg(&Unit());
            dwg.m_bStructureToScale = 0;
            ASSERT_TRUE(dwg.Redraw());
            ASSERT_FALSE(dwg.WriteDrawing(base + QStringLiteral("-layout.dxf")).isEmpty());
            ASSERT_TRUE(zolva::test::WriteDrawingFacts(Unit(), dwg, base + QStringLiteral(".txt"),
                                                       zolva::test::HiddenCadLayers(), QString()));
        }
        QProcess p;
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(QStringLiteral("/usr/bin/python3"),
                {QStringLiteral("-c"),
                 QStringLiteral("import sys\n"
                                "sys.path.insert(0, sys.argv[1])\n"
                                "import check_offer_drawings as c, dxf_audit, dxf_legibility\n"
                                "doc, problems = dxf_audit.audit(sys.argv[2] + '-layout.dxf')\n"
                                "unit = c.facts(sys.argv[2] + '.txt')\n"
                                "c.check_layout('layout', doc, unit)\n") +
                     check() +
                     QStringLiteral("problems += dxf_legibility.crossings(doc)\n"
                                    "print('\\n'.join(problems + c.FAILURES))\n"
                                    "sys.exit(1 if problems or c.FAILURES else 0)\n"),
                 QStringLiteral(ZOLVA_SOURCE_DIR "/tests/drawings"), base});
        ASSERT_TRUE(p.waitForFinished(180000));
        EXPECT_EQ(p.exitCode(), 0) << qPrintable(QString::fromUtf8(p.readAll()));
        EXPECT_TRUE(driver.unexpected.isEmpty()) << qPrintable(driver.unexpected.join(QLatin1Char(' ')));
    }
    // Each graphic of the drawing: its kind, layer, box (0.01 mm) and text;
    // a dimension its figure.
    static QStringList DrawnEntities()
    {
        QStringList out;
        for (const auto &g : CadSession().m_pCadGraphics->Items()) {
            const zolva::cad::CCadBox b = g->BoundingBox();
            QString text = g->Text();
            zolva::cad::CadDimension dim;
            if (g->Kind() == zolva::cad::CadKind::Dimension && zolva::cad::DescribeDimension(*g, dim))
                text = dim.text;
            out << QStringLiteral("%1 %2 %3 %4 %5 %6 %7 %8")
                       .arg(int(g->Kind()))
                       .arg(g->Layer(), g->blockName)
                       .arg(b.second.x, 0, 'f', 2)
                       .arg(b.second.y, 0, 'f', 2)
                       .arg(b.first.x, 0, 'f', 2)
                       .arg(b.first.y, 0, 'f', 2)
                       .arg(text);
        }
        return out;
    }
};

} // namespace

TEST_P(UserRoadCad, AFirstTwoDamperBoxsOwnTopDamperIsDrawnAtTheUnit)
{
    DrawABoxWithItsDamperAt({}, 31019, SECT_MIXING_BOX_2, 61);
}

TEST_P(UserRoadCad, AFirstOneDamperBoxsTopDamperIsDrawnAtTheUnit)
{
    DrawABoxWithItsDamperAt({}, 31018, SECT_MIXING_BOX_1, 61);
}

TEST_P(UserRoadCad, ATwoDamperBoxsOwnTopDamperAfterAFilterIsDrawnOnItsRoof)
{
    DrawABoxWithItsDamperAt({31010}, 31019, SECT_MIXING_BOX_2, 61);
}

TEST_P(UserRoadCad, AOneDamperBoxsTopDamperAfterAFilterIsDrawnOnItsRoof)
{
    DrawABoxWithItsDamperAt({31010}, 31018, SECT_MIXING_BOX_1, 61);
}

// A box built in the window with its dampers on side or end faces: the
// priced unit's layout, read back with ezdxf, has an end damper's chains
// (its height and offset in the front view, its width across the plan)
// and a side damper's length beside the plan.
TEST_P(UserRoadCad, ATwoDamperBoxsDampersOnBothSidesAreDimensionedAtTheUnit)
{
    // Its own damper put on the other side in its form: the second moves
    // to the inspection side.
    BuildABoxWithItsDamperAt({31010}, 31019, SECT_MIXING_BOX_2, 740);
    if (HasFatalFailure())
        return;
    auto *box = dynamic_cast<CCamereMiscela *>(Last(SECT_MIXING_BOX_2));
    ASSERT_NE(box, nullptr);
    CBaseSect *second = box->LinkedBox(0);
    ASSERT_NE(second, nullptr);
    ASSERT_EQ(second->GetAccessoryValue(41), 94);
    CheckTheLayoutOfABox(QStringLiteral("box-sides"), DamperChains({{"side", box}, {"side", second}}));
}

TEST_P(UserRoadCad, AFirstOneDamperBoxsEndFaceDamperIsDimensionedAtTheUnit)
{
    BuildABoxWithItsDamperAt({}, 31018, SECT_MIXING_BOX_1, 63);
    if (HasFatalFailure())
        return;
    auto *box = dynamic_cast<CCamereMiscela *>(Last(SECT_MIXING_BOX_1));
    ASSERT_NE(box, nullptr);
    CheckTheLayoutOfABox(QStringLiteral("box-end"), DamperChains({{"end", box}}));
}

// A one-damper box's damper put on the bottom in its form stands on the
// casing's floor in the layout: 3.75 over the base line, which is 3 over
// the box's block (drawing units).
TEST_P(UserRoadCad, AOneDamperBoxsBottomDamperStandsOnTheCasingsFloor)
{
    BuildABoxWithItsDamperAt({31010}, 31018, SECT_MIXING_BOX_1, 443);
    if (HasFatalFailure())
        return;
    CBaseSect *box = Last(SECT_MIXING_BOX_1);
    ASSERT_NE(box, nullptr);
    CheckTheLayoutOfABox(QStringLiteral("box-bottom"), [box] {
        return QStringLiteral("c.check_bottom_damper('layout', doc, '%1', 6.75)\n")
            .arg(zolva::drawings::SectionBlockFileName(*box, 1));
    });
}

// Side by side, a three-damper box has both its dampers on the top.
TEST_P(UserRoadCad, AThreeDamperBoxsTopDampersAreDrawnOnItsRoof)
{
    DrawABoxWithItsDamperAt({31010}, 31039, SECT_MIXING_BOX_3, -1);
}

// A drawing is a function of its unit: the layout of a box built in the
// window, drawn again after the layout of a unit with a three-damper box
// and its title block, is entity for entity the layout drawn first; no
// drawing leaves the dimension rows filtered or moved for the next one.
TEST_P(UserRoadCad, ABoxsLayoutIsTheSameAfterAThreeDamperBoxAndATitleBlock)
{
    BuildABoxWithItsDamperAt({31010}, 31018, SECT_MIXING_BOX_1, 61);
    if (HasFatalFailure())
        return;
    CCachedRecordset<CQuoteAccessor> &quote = ActiveCachedTables()->m_Quote;
    const auto table = [&quote] {
        return std::make_tuple(quote.GetFilter(), quote.GetBookmark(), quote.IsEOF());
    };
    const auto before = table();
    const auto layout = [](COffer &unit) {
        CProduzioneDwg dwg(&unit);
        dwg.m_bStructureToScale = 0;
        EXPECT_TRUE(dwg.Redraw());
        return DrawnEntities();
    };
    const QStringList first = layout(Unit());
    ASSERT_GT(first.size(), 20);
    EXPECT_TRUE(table() == before) << qPrintable(quote.GetFilter());
    // A side-by-side unit split by a three-damper box, both its dampers on the top.
    COffer other;
    const zolva::test::Execution &standard = zolva::test::kExecutions[0];
    zolva::test::PaletteSize size;
    ASSERT_TRUE(zolva::test::ReadPaletteSize(standard.serie, 2, size));
    ASSERT_TRUE(zolva::test::BuildPaletteUnit(other, standard, 2, size,
                                              {-SECT_FAN, SECT_MIXING_BOX_3, SECT_BAG_FILTER, SECT_FAN}, 1,
                                              QStringLiteral("three-damper split")));
    ASSERT_NE(other.GetSection(1), nullptr);
    ASSERT_EQ(other.GetSection(1)->m_nType, SECT_MIXING_BOX_3);
    layout(other);
    EXPECT_TRUE(table() == before) << qPrintable(quote.GetFilter());
    const QStringList again = layout(Unit());
    EXPECT_EQ(again.size(), first.size());
    for (qsizetype i = 0; i < std::min(first.size(), again.size()); ++i)
        if (again[i] != first[i]) {
            ADD_FAILURE() << qPrintable(first[i]) << " became " << qPrintable(again[i]);
            break;
        }
    EXPECT_TRUE(table() == before) << qPrintable(quote.GetFilter());
}

// Opening another offer while the CAD pane is shown: the unit comes with its
// own lengths and weight, in the options bar and the unit, and the pane
// draws it, not the unit shown before.
TEST_P(UserRoadCad, AnOfferOpenedInTheCadPaneIsDrawnWithItsOwnFigures)
{
    ASSERT_TRUE(LoadDemoOffersOfThisVersion());
    struct Figures {
        int length = 0;
        double weight = 0;
        QStringList bar;
        bool operator==(const Figures &) const = default;
    };
    const auto figures = [this] {
        Figures f{Unit().CalcUnitLength(), Unit().m_dUnitWeight, {}};
        for (const auto &item : frame->OptionsBar()->Items())
            f.bar << item.m_strText;
        return f;
    };
    const auto drawing = [this] {
        auto *dwg = dynamic_cast<CProduzioneDwgView *>(frame->centralWidget());
        EXPECT_NE(dwg, nullptr);
        if (!dwg)
            return QImage();
        dwg->viewport()->repaint();
        // The ink only: the pane's scroll position may move the sheet.
        const QImage image = dwg->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QRect ink;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixel(x, y) != image.pixel(0, 0))
                    ink |= QRect(x, y, 1, 1);
        return image.copy(ink);
    };
    // Each offer as it opens on the schematic.
    OpenDemoOffer(1);
    const Figures plate = figures();
    OpenDemoOffer(2);
    const Figures rotary = figures();
    ASSERT_NE(plate.length, rotary.length);
    ASSERT_GT(rotary.length, 2000);

    Command(ID_VIEW_CAD);
    ASSERT_TRUE(frame->m_bCadMode);
    const QImage rotaryDrawing = drawing();
    EXPECT_EQ(figures(), rotary);

    for (int number : {1, 2}) {
        SCOPED_TRACE(number);
        OpenDemoOffer(number);
        EXPECT_TRUE(frame->m_bCadMode) << "the pane shown stays shown";
        EXPECT_EQ(figures(), number == 1 ? plate : rotary)
            << Unit().CalcUnitLength() << " mm " << Unit().m_dUnitWeight << " kg";
        const QImage shown = drawing();
        if (!m_shots.isEmpty()) {
            rotaryDrawing.save(m_shots + QStringLiteral("/cad-first-rotary.png"));
            shown.save(m_shots + QStringLiteral("/cad-pane-%1.png").arg(number));
        }
        if (number == 1)
            EXPECT_NE(shown, rotaryDrawing);
        else
            EXPECT_EQ(shown, rotaryDrawing);
        Shot(number == 1 ? "cad-plate" : "cad-rotary");
    }
    // Back on the schematic the unit keeps its own figures.
    Command(ID_VIEW_CAD);
    EXPECT_FALSE(frame->m_bCadMode);
    EXPECT_EQ(figures(), rotary);
    EXPECT_TRUE(driver.unexpected.isEmpty()) << qPrintable(driver.unexpected.join(QLatin1Char(' ')));
}

// The layout drawing is a function of the unit: drawn again after the
// structure to scale (the information pane's switch, on and off), the
// panels view and the offer's DWG export (one box, saying where its files
// are), it is entity for entity the layout drawn first, its fans' outlet
// chains included.
TEST_P(UserRoadCad, TheLayoutDrawingIsTheSameWhateverWasDrawnBefore)
{
    ASSERT_TRUE(LoadDemoOffersOfThisVersion());
    const auto entities = [] { return DrawnEntities(); };
    for (int number : {1, 2}) {
        SCOPED_TRACE(number);
        OpenDemoOffer(number);
        if (!frame->m_bCadMode)
            Command(ID_VIEW_CAD);
        ASSERT_TRUE(frame->m_bCadMode);
        auto *info = zolva::test::DescendantOf<CProduzioneInfoView>(frame.get());
        ASSERT_NE(info, nullptr);
        auto *toScale = info->findChild<QCheckBox *>(QStringLiteral("id1242"));
        ASSERT_NE(toScale, nullptr);
        ASSERT_FALSE(toScale->isChecked());
        const QStringList first = entities();
        ASSERT_GT(first.size(), 20);
        const auto same = [&](const char *after) {
            const QStringList again = entities();
            EXPECT_EQ(again.size(), first.size()) << after;
            for (qsizetype i = 0; i < std::min(first.size(), again.size()); ++i)
                if (again[i] != first[i]) {
                    ADD_FAILURE() << after << ": " << qPrintable(first[i]) << " became " << qPrintable(again[i]);
                    break;
                }
        };
        toScale->click();
        ASSERT_TRUE(toScale->isChecked());
        toScale->click();
        same("the structure drawn and the switch off");
        toScale->click();
        toScale->click();
        same("the structure drawn twice");
        frame->GetDocument()->UpdateAllViews(nullptr, HINT_PRODUCTION_ALL_VIEWS);
        frame->GetDocument()->UpdateAllViews(nullptr, HINT_PRODUCTION_REDRAW);
        same("the panels view");
        // The offer's DWG export: its one box says where the files are.
        m_boxes.clear();
        Command(ID_EXPORT_DWG);
        EXPECT_EQ(m_boxes.texts().size(), 1) << qPrintable(boxes());
        EXPECT_TRUE(m_boxes.texts().value(0).startsWith(LookupText(132800))) << qPrintable(boxes());
        frame->GetDocument()->UpdateAllViews(nullptr, HINT_PRODUCTION_REDRAW);
        same("the offer's DWG export");
    }
    EXPECT_TRUE(driver.unexpected.isEmpty()) << qPrintable(driver.unexpected.join(QLatin1Char(' ')));
}

// A two-level compact unit built in the window as a designer builds it:
// its filter moved up to the upper line, the fan's plenum before a
// silencer (the balancing plenum of the fan's free outlet). Shown in the
// CAD pane and exported as the offer's DXF, it finds every drawing file
// in the installation: no box but the export's own.
TEST_P(UserRoadCad, ATwoLevelUnitBuiltInTheWindowFindsEveryDrawingFile)
{
    Key(QKeySequence(Qt::CTRL | Qt::Key_N));
    Command(31010); // cell filters
    SizeTheUnit(5000, 2, 3); // Compatta ZV 20
    ASSERT_TRUE(driver.Done()) << qPrintable(driver.Pending() + QLatin1Char('\n') + boxes());
    ASSERT_TRUE(Unit().sigla.endsWith(QLatin1String(" ZV 20"))) << qPrintable(Unit().sigla);
    for (int command : {31019, 31031, 31015, 31020, 31004})
        Command(command);
    CZolvaView *strip = frame->SchematicView();
    strip->SetSelectedSection(0);
    ASSERT_TRUE(strip->CanMoveSectionOnTop());
    strip->OnMoveSectionOnTop();
    ASSERT_TRUE(Unit().GetSection(0)->IsUpperLevel());
    ASSERT_TRUE(CalculateInTheForms(SECT_PLATE_RECOVERY));
    ASSERT_TRUE(Unit().IsUnitCalculated()) << "not calculated: " << qPrintable(NotCalculated());
    PriceWithF3();
    driver.Then("offer information", [](QWidget *modal) { PressOk(modal); });
    driver.Then("offer number", [](QWidget *modal) { PressOk(modal); });
    Key(QKeySequence(Qt::CTRL | Qt::Key_S));
    ASSERT_TRUE(driver.Done()) << qPrintable(driver.Pending() + QLatin1Char('\n') + boxes());
    ASSERT_FALSE(doc->IsModified());

    // The header's measures: showing and exporting the drawings moves none.
    const auto header = [this] {
        frame->UpdateStatusBar(false);
        return frame->OptionsBar()->Items().at(2).m_strText.toStdString();
    };
    const std::string before = header();
    const int lower = Unit().m_nLowerHeight, upper = Unit().m_nUpperHeight;
    m_boxes.clear();
    Command(ID_VIEW_CAD);
    ASSERT_TRUE(frame->m_bCadMode);
    EXPECT_TRUE(m_boxes.texts().isEmpty()) << qPrintable(boxes());
    // The pane's height chains add up to the unit's measures (the pane's
    // manual lengths leave every height as calculated), the two-damper
    // box's dampers each on a face of their own.
    const auto [level, casing] = Unit().LevelHeights();
    EXPECT_EQ(level, 990);
    const QStringList chains = zolva::test::HeightChains();
    EXPECT_FALSE(chains.isEmpty());
    EXPECT_EQ(zolva::test::HeightChainFaults(Unit(), level, casing).join(QLatin1Char('\n')).toStdString(), "")
        << qPrintable(chains.join(QLatin1Char(' ')));
    EXPECT_EQ(Unit().m_nLowerHeight, lower);
    EXPECT_EQ(zolva::test::DamperFaceFaults(Unit()).join(QLatin1Char('\n')).toStdString(), "")
        << qPrintable(zolva::test::DamperFaces(Unit()));
    m_boxes.clear();
    Command(ID_EXPORT_DWG);
    EXPECT_EQ(m_boxes.texts().size(), 1) << qPrintable(boxes());
    EXPECT_TRUE(m_boxes.texts().value(0).startsWith(LookupText(132800))) << qPrintable(boxes());
    EXPECT_EQ(header(), before);
    EXPECT_EQ(Unit().m_nLowerHeight, lower);
    EXPECT_EQ(Unit().m_nUpperHeight, upper);
    EXPECT_TRUE(driver.unexpected.isEmpty()) << qPrintable(driver.unexpected.join(QLatin1Char(' ')));
}

// A box whose damper the user put on the top while nothing stood over the
// box, then the filter before it moved up to the upper line, over the box:
// the top is now that line's floor. A two-damper box's linked damper goes
// to the inspection side, as the grid places it under an upper line, its
// own damper staying where the user put it; a one-damper box's damper goes
// to the end face, the line's end, where the grid puts it off the top. The
// drawings and the price show it there.
TEST_P(UserRoadCad, ASectionMovedOverATopDamperMovesItToAFreeFace)
{
    MoveTheUpperLineOverATopDamper({31019, SECT_MIXING_BOX_2, 1, 41, 93, 94});
}

TEST_P(UserRoadCad, ASectionMovedOverABoxsOwnTopDamperMovesItToTheEndFace)
{
    MoveTheUpperLineOverATopDamper({31018, SECT_MIXING_BOX_1, 0, 26, 61, 63});
}

// "Esporta PDF" walks the stored units: a changed unit in the window is not
// exported behind the user's back. Annulla exports nothing; Sì saves it and
// the PDF is the unit shown.
TEST_P(UserRoadCad, ExportingAChangedUnitAsksToSaveItFirst)
{
    ASSERT_TRUE(LoadDemoOffersOfThisVersion());
    OpenDemoOffer(1);
    ASSERT_GT(Unit().GetSectionCount(), 0) << qPrintable(boxes());
    const QString folder = m_install.file(QStringLiteral("PDF/Off%1%2").arg(Unit().Anno).arg(Unit().Progr));
    const auto pdfs = [&folder] { return QDir(folder).entryList({QStringLiteral("*.PDF")}, QDir::Files); };
    const QString changed = QStringLiteral("Changed in the window");
    Unit().RIFERIMENTO = changed;
    doc->SetModifiedFlag(true);

    m_boxes.clear();
    m_boxes.queueAnswer(IDCANCEL);
    Command(ID_EXPORT_PDF);
    EXPECT_EQ(m_boxes.texts(), QStringList{LookupText(130680)});
    EXPECT_TRUE(pdfs().isEmpty());
    EXPECT_TRUE(doc->IsModified());
    EXPECT_EQ(Unit().RIFERIMENTO, changed);

    m_boxes.clear();
    m_boxes.queueAnswer(IDYES);
    driver.Then("offer information", [](QWidget *modal) { PressOk(modal); });
    driver.Then("print all", [](QWidget *modal) { PressOk(modal); });
    Command(ID_EXPORT_PDF);
    ASSERT_TRUE(driver.Done()) << qPrintable(driver.Pending() + QLatin1Char('\n') + boxes());
    EXPECT_EQ(m_boxes.texts().value(0), LookupText(130680));
    EXPECT_FALSE(doc->IsModified());
    const QStringList files = pdfs();
    ASSERT_EQ(files.size(), 1) << qPrintable(folder + QLatin1Char(' ') + boxes());
    const QString text = zolva::test::pdfText(folder + QLatin1Char('/') + files[0]);
    EXPECT_TRUE(text.simplified().contains(changed)) << qPrintable(text.simplified().left(600));

    // Unchanged, nothing is asked.
    m_boxes.clear();
    driver.Then("print all", [](QWidget *modal) { PressOk(modal); });
    Command(ID_EXPORT_PDF);
    EXPECT_TRUE(driver.Done());
    EXPECT_FALSE(m_boxes.texts().contains(LookupText(130680))) << qPrintable(boxes());
    EXPECT_TRUE(driver.unexpected.isEmpty()) << qPrintable(driver.unexpected.join(QLatin1Char(' ')));
}

// "Esporta PDF" writes each unit's own print, after a whole-offer print as
// before one: every page's footer carries the offer number, which only the
// price summary pages in front of a whole-offer print leave out.
TEST_P(UserRoadCad, EachExportedUnitsPagesCarryTheOfferNumberAfterAWholeOfferPrint)
{
    ASSERT_TRUE(LoadDemoOffersOfThisVersion());
    OpenDemoOffer(1);
    ASSERT_GT(Unit().GetSectionCount(), 0) << qPrintable(boxes());
    const QString folder = m_install.file(QStringLiteral("PDF/Off%1%2").arg(Unit().Anno).arg(Unit().Progr));
    ASSERT_FALSE(Unit().OfferNumberText().isEmpty());
    const auto exported = [&] {
        QDir(folder).removeRecursively();
        driver.Then("print all", [](QWidget *modal) { PressOk(modal); });
        Command(ID_EXPORT_PDF);
        EXPECT_TRUE(driver.Done()) << qPrintable(driver.Pending() + QLatin1Char('\n') + boxes());
        const QStringList files = QDir(folder).entryList({QStringLiteral("*.PDF")}, QDir::Files);
        return files.size() == 1 ? folder + QLatin1Char('/') + files[0] : QString();
    };
    for (const char *when : {"first", "after a whole-offer print"}) {
        SCOPED_TRACE(when);
        const QString pdf = exported();
        ASSERT_FALSE(pdf.isEmpty()) << qPrintable(boxes());
        const size_t pages = zolva::test::pdfPageImages(pdf, 8).size();
        ASSERT_GE(pages, 3u);
        // The print language is the print's.
        const QString number = zolva::pricing::PrintLanguage::GetText(28010) + Unit().OfferNumberText();
        for (int page = 1; page <= int(pages); ++page)
            EXPECT_TRUE(zolva::test::pdfText(pdf, page, page).contains(number)) << "page " << page;
        frame->m_printJob.outputMode = 1;
        frame->PrintCompleteOffer(true, 2);
    }
}

ZOLVA_OFFERTE_ENGINES(UserRoadCad);
