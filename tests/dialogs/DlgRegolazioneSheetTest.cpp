// The controls sheet: the electrical-box rules, the apply box's messages,
// the frame's option messages, Cancel and OK, the extra-price grid read in
// the user's locale, and the frame keeping one sheet at a time.

#include "../ui/FrameFixture.h"
#include "dialogs/DialogForms.h"
#include "dialogs/DlgRegolazioneSheet.h"
#include "dialogs/RegToolTipCtrl.h"
#include "model/Offer.h"
#include "model/WindowMessages.h"
#include "platform/Helpers.h"
#include "platform/Notifier.h"
#include "ui/DAOCombo.h"
#include "ui/FrameDialogs.h"
#include "ui/MainFrame.h"
#include "ui/SectionForms.h"
#include "ui/WorkspaceBars.h"
#include "ui/ZolvaDoc.h"

#include <QApplication>
#include <QCheckBox>
#include <QHelpEvent>
#include <QToolButton>
#include <QLocale>
#include <QPushButton>
#include <QTabWidget>

#include <memory>

using namespace zolva::platform;

namespace {

// Gives each test a document whose offer has the controls on, machine id 50 and both box fields at
// 0, so a test sets only what departs from that. Choices made in the sheet are read back from the
// offer through U(), and notes keeps the messages sent meanwhile.
class DlgRegolazioneSheetTest : public zolva::test::FrameFixture {
protected:
    void SetUp() override
    {
        FrameFixture::SetUp();
        doc = std::make_unique<CZolvaDoc>();
        U().IDMacchinaReale = 50;
        U().REGOLAZIONE = 1;
        U().m_controls.QE_SEZIONEINDIPENDENTE = 0;
        U().m_controls.CONECTIONBOX = 0;
    }
    void TearDown() override
    {
        // The sheet is built on the document, so it goes first. A sheet that has already deleted
        // itself leaves this pointer null, and deleting null does nothing.
        delete sheet.data();
        doc.reset();
        // The default locale belongs to the whole process. It is set here and not at the end of
        // the test that changes it, because a failed ASSERT leaves the test body early.
        QLocale::setDefault(QLocale::c());
        FrameFixture::TearDown();
    }
    COffer &U() { return *doc->GetOffer(); }
    // The sheet has no parent, so the test owns it through the pointer. A second call overwrites
    // that pointer, so the earlier sheet must be gone by then or nothing would delete it.
    CDlgRegolazione &Open()
    {
        sheet = new CDlgRegolazioneSheet(*doc, nullptr);
        return *sheet->OptionsPage();
    }
    // Chooses a value in a list as the user does.
    static void Choose(CDlgRegolazione &p, int id, int value)
    {
        CDAOCombo *list = p.List(id);
        const int index = list->findData(value);
        ASSERT_GE(index, 0) << id << " " << value;
        // Setting the index from code does not make a combo box emit activated; Qt keeps that
        // signal for the user's own choice. It is therefore emitted by hand, after the index, so
        // that a handler reading the list finds the new value.
        list->setCurrentIndex(index);
        emit list->activated(index);
    }

    std::unique_ptr<CZolvaDoc> doc;
    QPointer<CDlgRegolazioneSheet> sheet;
    NotifierRecorder notes;
};

} // namespace

TEST_F(DlgRegolazioneSheetTest, TheElectricalBoxRules)
{
    // A machine whose panel must lie in an independent section.
    U().IDMacchinaReale = 100;
    CDlgRegolazione &p = Open();
    // The list holds the field plus one: the field's 0 shows as 1, and its 1 shows as 2.
    EXPECT_EQ(p.List(1841)->currentData().toInt(), 1);
    // The value 1 is already the current one, so only the activated signal carries this choice.
    // The page turns it into 2 because of the machine.
    Choose(p, 1841, 1);
    EXPECT_EQ(p.List(1841)->currentData().toInt(), 2);
    EXPECT_EQ(U().m_controls.QE_SEZIONEINDIPENDENTE, 1);
    // One redraw in all, although the choice was both made and corrected.
    EXPECT_EQ(notes.find(UM_REDRAW_SCHEMATIC).size(), 1u);

    // Elsewhere: the connection box alone never stands with box type 1.
    U().IDMacchinaReale = 50;
    // The machine id was changed with the sheet open, and the rule follows the new one: the choice
    // that became 2 for machine 100 now stands, and the field goes back to 0.
    Choose(p, 1841, 1);
    EXPECT_EQ(U().m_controls.QE_SEZIONEINDIPENDENTE, 0);
    // With box type 1 in place it is the connection box that gives way: the field stays 0 and the
    // list returns to 0.
    Choose(p, 1846, 1);
    EXPECT_EQ(U().m_controls.CONECTIONBOX, 0);
    EXPECT_EQ(p.List(1846)->currentData().toInt(), 0);
    U().m_controls.CONECTIONBOX = 1;
    // The field was written directly, since the list refuses it beside type 1. Passing false loads
    // the page's controls from the offer, so the next choice starts from a connection box that is
    // on.
    p.DoDataExchange(false);
    // Now the order is reversed and the box type gives way: 1 is chosen, 2 is shown and 1 is
    // stored.
    Choose(p, 1841, 1);
    EXPECT_EQ(p.List(1841)->currentData().toInt(), 2);
    EXPECT_EQ(U().m_controls.QE_SEZIONEINDIPENDENTE, 1);
    // Box type 2 is never tropical.
    p.Check(1847)->click();
    // The click by itself ticks the box, so the page has to take the tick off again as well as
    // keep the field at 0.
    EXPECT_FALSE(p.Check(1847)->isChecked());
    EXPECT_EQ(U().m_controls.QE_TROPICAL, 0);
    // Another choice is stored as it stands.
    Choose(p, 1832, 5);
    EXPECT_EQ(U().m_controls.IDCOMBOINTERFACCIA, 5);
}

TEST_F(DlgRegolazioneSheetTest, TheApplyBoxAndTheFramesOptionMessages)
{
    CDlgRegolazione &p = Open();
    // The 100 is only a marker: a price that reads 0 after the click shows that switching the
    // controls drops the unit's price. It is set again before the second click for the same
    // reason.
    U().PrezzoMacchina = 100;
    // The box opens ticked because the fixture sets REGOLAZIONE to 1, so this click switches the
    // controls off and the next one switches them on.
    p.Check(1827)->click();
    EXPECT_EQ(U().REGOLAZIONE, 0);
    ASSERT_EQ(notes.find(UM_OPTION_CHANGED).size(), 1u);
    EXPECT_EQ(notes.find(UM_OPTION_CHANGED)[0].wParam, 4u);
    EXPECT_EQ(notes.find(UM_OPTION_CHANGED)[0].lParam, 0);
    EXPECT_EQ(U().PrezzoMacchina, 0.0);
    U().PrezzoMacchina = 100;
    p.Check(1827)->click();
    // The recorder was not cleared, so the second click's message is entry 1. Off is told as 4 and
    // 0, on as 0 and 3.
    ASSERT_EQ(notes.find(UM_OPTION_CHANGED).size(), 2u);
    EXPECT_EQ(notes.find(UM_OPTION_CHANGED)[1].wParam, 0u);
    EXPECT_EQ(notes.find(UM_OPTION_CHANGED)[1].lParam, 3);
    EXPECT_EQ(U().PrezzoMacchina, 0.0);

    // Option 2 on a listed machine, then option 5, as the frame sends them.
    U().IDMacchinaReale = 180;
    EXPECT_TRUE(SendViewMessage(sheet, UM_CONTROLS_OPTION_CHANGED, 2, 0));
    EXPECT_EQ(U().m_controls.QE_SEZIONEINDIPENDENTE, 1);
    EXPECT_EQ(p.List(1841)->currentData().toInt(), 2);
    // The second click left the controls on, so the 0 found below comes from this message, and the
    // tick has to follow the field.
    EXPECT_TRUE(SendViewMessage(sheet, UM_CONTROLS_OPTION_CHANGED, 5, 0));
    EXPECT_EQ(U().REGOLAZIONE, 0);
    EXPECT_FALSE(p.Check(1827)->isChecked());
}

TEST_F(DlgRegolazioneSheetTest, CancelPutsTheOptionsBackAndOkTakesOnlyThePagesShown)
{
    // These values differ from the ones chosen below (1 and 5), so a field that was not put back
    // would show.
    U().m_controls.CONTROLLER = 2;
    U().m_controls.IDCOMBOSETPOINT = 4;
    auto line = std::make_unique<przextraReg>();
    line->m_strDescr = QStringLiteral("Sonda");
    U().m_controls.m_arrExtraPrices.push_back(std::move(line));
    // Cleared before opening, so that the modified state seen after the edits comes from them, and
    // its absence after Cancel shows that Cancel restored the flag as well.
    doc->SetModifiedFlag(false);
    CDlgRegolazione &p = Open();
    // This list holds the field's value unchanged, unlike the box type list, where the value is
    // one higher.
    EXPECT_EQ(p.List(1839)->currentData().toInt(), 2);
    Choose(p, 1839, 1);
    Choose(p, 1828, 5);
    p.Check(1838)->click();
    p.Check(1827)->click(); // the controls off: the frame and the forms hear it
    EXPECT_EQ(U().m_controls.CONTROLLER, 1);
    EXPECT_EQ(U().REGOLAZIONE, 0);
    EXPECT_TRUE(doc->IsModified());
    // Forgets the message sent when the controls went off, so that the single one found below is
    // from Cancel.
    notes.clear();
    sheet->reject();
    EXPECT_EQ(U().m_controls.CONTROLLER, 2);
    EXPECT_EQ(U().m_controls.IDCOMBOSETPOINT, 4);
    EXPECT_EQ(U().m_controls.PREZZOSEPARATO, 0);
    EXPECT_EQ(U().REGOLAZIONE, 1);
    // On again, as the apply box tells it; priced as it opened, not modified.
    ASSERT_EQ(notes.find(UM_OPTION_CHANGED).size(), 1u);
    EXPECT_EQ(notes.find(UM_OPTION_CHANGED)[0].wParam, 0u);
    EXPECT_EQ(notes.find(UM_OPTION_CHANGED)[0].lParam, 3);
    EXPECT_FALSE(doc->IsModified());
    // The closed sheet is deleted through a posted event. No event loop runs here to deliver it,
    // so it is sent by hand, and the null pointer then lets Open be called again.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(sheet.isNull());

    // Reopened: the offer's values; OK without the price page leaves its list.
    CDlgRegolazione &q = Open();
    EXPECT_EQ(q.List(1828)->currentData().toInt(), 4);
    Choose(q, 1828, 2);
    // The price page was never shown, so OK stores the setpoint choice but must not replace the
    // stored price lines with those of an unfilled grid.
    sheet->OkButton()->click();
    EXPECT_EQ(U().m_controls.IDCOMBOSETPOINT, 2);
    ASSERT_EQ(U().m_controls.m_arrExtraPrices.size(), 1u);
    EXPECT_EQ(U().m_controls.m_arrExtraPrices[0]->m_strDescr, QStringLiteral("Sonda"));
}

TEST_F(DlgRegolazioneSheetTest, ExtraPricesAreReadInTheUsersLocale)
{
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    auto line = std::make_unique<przextraReg>();
    line->m_strDescr = QStringLiteral("Kept");
    line->m_curPrezzo = DoubleToCurrency(1250.5);
    line->m_dQta = 2;
    line->m_nPuntiAI = 3;
    U().m_controls.m_arrExtraPrices.push_back(std::move(line));
    Open();
    // Showing the page matters: OK takes over only pages that were shown, so without this step the
    // typed prices would not reach the offer.
    sheet->Tabs()->setCurrentIndex(1);
    CDlgRegolazioneExtraPrezzi &p = *sheet->PricesPage();
    CGenGridWnd &grid = *p.Grid();
    ASSERT_EQ(grid.GetRowCount(), 1);
    // The price is formatted by the default locale set above: 1250.5 becomes 1.250,50, with a
    // point between thousands and two decimals.
    EXPECT_EQ(grid.GetValueRowCol(1, 2), QStringLiteral("1.250,50"));
    // A new row: quantity 1 that the user cannot change.
    p.Button(1397)->click();
    p.Button(1397)->click();
    p.Button(1397)->click();
    ASSERT_EQ(grid.GetRowCount(), 4);
    EXPECT_EQ(grid.GetValueRowCol(2, 3), QStringLiteral("1"));
    EXPECT_TRUE(grid.ComposeStyleRowCol(2, 3).GetReadOnly());
    EXPECT_FALSE(grid.ComposeStyleRowCol(2, 2).GetReadOnly());
    struct Typed {
        const char *text, *price, *count;
    };
    // Each entry tries one rule of reading: separators and an apostrophe in a text, a decimal
    // comma, grouped thousands, a decimal point under a locale that uses the comma, and counts
    // with a fraction.
    const Typed typed[] = {{"a;b,c'd", "12,5", "2.7"}, {"Due", "1.250,00", "4"}, {"Tre", "12.5", "0.2"}};
    for (int i = 0; i < 3; ++i) {
        // Row 1 is the stored line, so entry 0 goes to row 2. Column 3 is skipped because the
        // quantity is read-only.
        grid.SetValueRowCol(i + 2, 1, QLatin1String(typed[i].text));
        grid.SetValueRowCol(i + 2, 2, QLatin1String(typed[i].price));
        grid.SetValueRowCol(i + 2, 4, QLatin1String(typed[i].count));
    }
    // Deleting with no current cell changes nothing.
    grid.setCurrentIndex(QModelIndex());
    p.Button(1398)->click();
    ASSERT_EQ(grid.GetRowCount(), 4);
    sheet->OkButton()->click();
    const auto &lines = U().m_controls.m_arrExtraPrices;
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0]->m_strDescr, QStringLiteral("Kept"));
    EXPECT_EQ(CurrencyToDouble(lines[0]->m_curPrezzo), 1250.5);
    // The stored line keeps its quantity of 2; the fixed 1 is for rows added in the grid.
    EXPECT_EQ(lines[0]->m_dQta, 2.0);
    EXPECT_EQ(lines[0]->m_nPuntiAI, 3);
    // From "a;b,c'd" the semicolon and the comma become blanks and the apostrophe is dropped.
    EXPECT_EQ(lines[1]->m_strDescr, QStringLiteral("a b cd"));
    EXPECT_EQ(CurrencyToDouble(lines[1]->m_curPrezzo), 12.5);
    // The fraction is cut and not rounded: 2.7 gives 2, and 0.2 in the last line gives 0.
    EXPECT_EQ(lines[1]->m_nPuntiAI, 2);
    EXPECT_EQ(lines[1]->m_dQta, 1.0);
    EXPECT_EQ(CurrencyToDouble(lines[2]->m_curPrezzo), 1250.0);
    // Typed as 12.5: the point is taken as a decimal point here and not as a thousands separator,
    // which would have given 125.
    EXPECT_EQ(CurrencyToDouble(lines[3]->m_curPrezzo), 12.5);
    EXPECT_EQ(lines[3]->m_nPuntiAI, 0);
}

TEST_F(DlgRegolazioneSheetTest, TheFrameKeepsOneSheetAtATime)
{
    section_forms::Clear();
    section_forms::RegisterMainWindowForms();
    dialog_forms::InstallDialogs();
    SetOptionValue(QStringLiteral("REGOLAZIONE"), 1);
    {
        // The frame lives in its own block so that it is destroyed before the dialogs and the
        // section forms are taken out again.
        CMainFrame frame(doc.get());
        frame.OnControlsSheet();
        QPointer<QWidget> first = frame.ControlsSheet();
        ASSERT_FALSE(first.isNull());
        // With a sheet already open, the command must leave that one in place and not build
        // another.
        frame.OnControlsSheet();
        EXPECT_EQ(frame.ControlsSheet(), first.data());
        first->close();
        // Delivers the deferred delete of the closed sheet. The frame's pointer must be null
        // afterwards, so that the next command opens a new sheet.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(first.isNull());
        EXPECT_EQ(frame.ControlsSheet(), nullptr);
        frame.OnControlsSheet();
        EXPECT_NE(frame.ControlsSheet(), nullptr);
        delete frame.ControlsSheet();
    }
    SetFrameDialogs(nullptr);
    section_forms::Clear();
}

TEST_F(DlgRegolazioneSheetTest, InfoButtonTipsShowTitleDescriptionAndPicture)
{
    CDlgRegolazione &p = Open();
    // The two tabs carry their own, different pictures.
    const QImage options = sheet->Tabs()->tabIcon(0).pixmap(16, 16).toImage();
    const QImage prices = sheet->Tabs()->tabIcon(1).pixmap(16, 16).toImage();
    ASSERT_FALSE(options.isNull());
    ASSERT_FALSE(prices.isNull());
    // QImage compares the pixels, so two copies of one picture would fail here.
    EXPECT_NE(options, prices);
    CRegToolTipCtrl *tips = p.ToolTips();
    ASSERT_NE(tips, nullptr);
    struct Case {
        int button, title, description;
    };
    // The last two buttons share description 221631 but have titles of their own, so title and
    // description are looked up separately.
    for (const Case &c : {Case{1893, 221000, 221510}, Case{1900, 221005, 221630}, Case{1902, 221007, 221631},
                          Case{1903, 221008, 221631}}) {
        auto *button = qobject_cast<QToolButton *>(p.Control(c.button));
        ASSERT_NE(button, nullptr) << c.button;
        EXPECT_FALSE(button->icon().isNull()) << c.button;
        EXPECT_TRUE(button->text().isEmpty()) << c.button;
        // The help event is sent straight to the button, which avoids waiting for a real pointer
        // to rest on it.
        QHelpEvent help(QEvent::ToolTip, QPoint(2, 2), button->mapToGlobal(QPoint(2, 2)));
        QApplication::sendEvent(button, &help);
        EXPECT_EQ(tips->ShownId(), c.button);
        EXPECT_EQ(tips->ShownTitle(), QStringLiteral("T%1").arg(c.title));
        EXPECT_EQ(tips->ShownDescription(), QStringLiteral("T%1").arg(c.description));
        EXPECT_TRUE(tips->ShowsPicture()) << c.button;
        ASSERT_NE(tips->TipWindow(), nullptr);
        EXPECT_TRUE(tips->TipWindow()->isVisible());
        // The description is 300 px wide at 96 dpi, the picture beside it.
        EXPECT_GE(tips->TipWindow()->width(), int(300 * button->logicalDpiX() / 96.0) + 54);
        // As tall as its picture or its text, not a window's 100-pixel minimum.
        EXPECT_EQ(tips->TipWindow()->size(), tips->TipWindow()->sizeHint());
        EXPECT_LT(tips->TipWindow()->height(), 100);
        // Leaving the button must hide the tip again, so that the next button in the loop starts
        // with no tip on screen.
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(button, &leave);
        EXPECT_FALSE(tips->TipWindow()->isVisible());
    }
    // Any other tool: no description and no picture.
    EXPECT_EQ(CRegToolTipCtrl::DescriptionTextId(1895), 0);
    EXPECT_EQ(CRegToolTipCtrl::DescriptionTextId(1839), 0);
    // A local child of the sheet: it is destroyed when the test body ends, before TearDown deletes
    // the sheet, so the parent never deletes it.
    QWidget other(sheet);
    other.setObjectName(QStringLiteral("id1839"));
    tips->AddTool(&other, QStringLiteral("Controller"));
    tips->ShowTip(&other, QPoint(10, 10));
    // The control's id comes from the object name, id1839 giving 1839.
    EXPECT_EQ(tips->ShownId(), 1839);
    EXPECT_TRUE(tips->ShownDescription().isEmpty());
    EXPECT_FALSE(tips->ShowsPicture());
}
