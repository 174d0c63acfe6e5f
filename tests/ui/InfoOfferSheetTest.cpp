// The offer information sheet: the save choice it offers, what OK writes
// into the offer and what Cancel leaves alone; then a real save through the
// sheet and the number dialog on each engine.
#include "FrameFixture.h"

#include "app/ZolvaApp.h"
#include "dialogs/DlgNumeroOfferta.h"
#include "dialogs/InfoOfferSheet.h"
#include "dialogs/OfferDialogsUi.h"
#include "model/Offer.h"
#include "model/UnitLoader.h"
#include "platform/Messages.h"
#include "support/OfferteFixture.h"
#include "support/TempDir.h"
#include "support/TestUnits.h"
#include "ui/EditControls.h"
#include "ui/MainWnd.h"
#include "db/TextLookup.h"
#include "dialogs/DialogForms.h"
#include "dialogs/GXOfferWnd.h"
#include "dialogs/SelOfferDlg.h"
#include "ui/FrameDialogs.h"
#include "ui/FrameIds.h"
#include "ui/MainFrame.h"
#include "ui/SectionForms.h"
#include "ui/ZolvaDoc.h"

#include <QApplication>
#include <QFile>
#include <QDate>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

using zolva::platform::OfferSaveChoice;

namespace {

class InfoOfferSheetTest : public zolva::test::FrameFixture {
protected:
    void SetUp() override
    {
        FrameFixture::SetUp();
        offer.OfferHeaderTexts = {QStringLiteral("ACME"), QStringLiteral("REF-1"), QStringLiteral("copy"),
                                  QStringLiteral("Milano"), QStringLiteral("Sig. Rossi")};
        offer.OfferTerms = {QStringLiteral("30 gg"), QStringLiteral("4 sett."), QStringLiteral("RB 60"),
                            QStringLiteral("1 anno"), QStringLiteral("franco")};
        offer.NOTE = QStringLiteral("offer notes");
        offer.RIFERIMENTO = QStringLiteral("AHU 1");
        offer.NOTETEC = QStringLiteral("line 1\nline 2");
        offer.NMACCHINE = 2;
        offer.DataOfferta = QDateTime(QDate(2020, 5, 6), QTime(0, 0));
        // A saved offer, its unit at position 1.
        offer.IDOffer = 5;
        offer.IDOfferRighe = 9;
        offer.m_bNewOffer = 0;
        offer.m_bNewUnit = 0;
        offer.POSMACCHINA = 1;
    }
    std::unique_ptr<CInfoOfferSheet> Open(bool forbid = false)
    {
        auto sheet = std::make_unique<CInfoOfferSheet>(offer, forbid);
        sheet->show();
        QApplication::processEvents();
        return sheet;
    }
    template <typename T = QWidget>
    static T *Control(QWidget *page, int id)
    {
        auto *w = page->findChild<T *>(QStringLiteral("id%1").arg(id));
        EXPECT_NE(w, nullptr) << id;
        return w;
    }

    COffer offer;
    zolva::platform::MessageRecorder boxes;
};

} // namespace

TEST_F(InfoOfferSheetTest, TheSaveChoiceFollowsTheOffer)
{
    struct Case {
        const char *name;
        int offerId, rowId;
        bool newOffer, forbid;
        int checked; // 1156, 1157 or 1158
        bool enabled[3];
    };
    const Case cases[] = {
        {"never saved", -1, -1, true, false, 1156, {true, false, false}},
        {"no unit row", 5, -1, false, false, 1158, {true, false, true}},
        {"saved", 5, 9, false, false, 1157, {true, true, true}},
        {"saved, forbidden", 5, 9, false, true, 1157, {false, true, true}},
        {"never saved, forbidden", -1, -1, true, true, 1156, {false, false, false}},
    };
    for (const Case &c : cases) {
        offer.IDOffer = c.offerId;
        offer.IDOfferRighe = c.rowId;
        offer.m_bNewOffer = c.newOffer;
        auto sheet = Open(c.forbid);
        QWidget *page = sheet->Page1();
        for (int i = 0; i < 3; ++i) {
            auto *radio = Control<QRadioButton>(page, 1156 + i);
            EXPECT_EQ(radio->isChecked(), 1156 + i == c.checked) << c.name << " " << 1156 + i;
            EXPECT_EQ(radio->isEnabled(), c.enabled[i]) << c.name << " " << 1156 + i;
        }
    }
}

TEST_F(InfoOfferSheetTest, OkWritesThePagesAndTheChoice)
{
    offer.m_bSchemaScaledPrint = true;
    offer.m_bSchemaScaledWidth = true;
    AppState().m_bDrawScaled = true;
    auto sheet = Open();
    QWidget *page = sheet->Page1();
    EXPECT_EQ(sheet->windowTitle(), QStringLiteral("T27000"));
    EXPECT_EQ(sheet->Tabs()->tabText(0), QStringLiteral("T27170"));
    EXPECT_EQ(sheet->Tabs()->tabText(1), QStringLiteral("T27180"));
    EXPECT_FALSE(sheet->Tabs()->tabIcon(0).isNull());
    EXPECT_EQ(sheet->CancelButton()->text(), QStringLiteral("T40000"));
    EXPECT_EQ(Control<QLabel>(page, 1001)->text(), QStringLiteral("T27010"));
    EXPECT_EQ(Control<QGroupBox>(page, 1105)->title(), QStringLiteral("T27120"));
    // The saved offer's own date; the unit's print-to-scale settings switch
    // off, the strip's scaled pictures stay as they are.
    EXPECT_EQ(Control<CDateEdit>(page, 1009)->GetDate().date, QDate(2020, 5, 6));
    EXPECT_FALSE(offer.m_bSchemaScaledPrint);
    EXPECT_FALSE(offer.m_bSchemaScaledWidth);
    EXPECT_TRUE(AppState().m_bDrawScaled);
    EXPECT_TRUE(Control(page, 1013)->isHidden());
    EXPECT_EQ(Control<CEditH>(page, 1010)->maxLength(), 50);
    EXPECT_EQ(Control<CNotesEdit>(page, 1187)->LimitText(), 1000);
    EXPECT_FALSE(sheet->Page2()->IsCreated());

    Control<CEditH>(page, 1010)->setText(QStringLiteral("Beta srl"));
    Control<CEditH>(page, 1016)->setText(QStringLiteral("Torino"));
    Control<CEditH>(page, 1014)->setText(QStringLiteral("AHU 2"));
    Control<QPlainTextEdit>(page, 1187)->setPlainText(QStringLiteral("a\nb"));
    Control<CEditHNum>(page, 1032)->setText(QStringLiteral("3"));
    Control<QRadioButton>(page, 1158)->click();
    sheet->OkButton()->click();
    EXPECT_EQ(sheet->result(), QDialog::Accepted);
    EXPECT_EQ(sheet->Choice(), OfferSaveChoice::NewUnitInOffer);
    EXPECT_EQ(offer.m_bNewOffer, 0);
    EXPECT_EQ(offer.m_bNewUnit, 1);
    EXPECT_EQ(offer.OfferHeaderTexts[COffer::HDR_CLIENTE], QStringLiteral("Beta srl"));
    EXPECT_EQ(offer.OfferHeaderTexts[COffer::HDR_LOCALITA], QStringLiteral("Torino"));
    EXPECT_EQ(offer.OfferHeaderTexts[COffer::HDR_INDIRIZZO], QStringLiteral("copy"));
    EXPECT_EQ(offer.RIFERIMENTO, QStringLiteral("AHU 2"));
    EXPECT_EQ(offer.NOTETEC, QStringLiteral("a\nb"));
    EXPECT_EQ(offer.NMACCHINE, 3);
    EXPECT_EQ(offer.DataOfferta.date(), QDate(2020, 5, 6));
    // The terms page was never shown: the terms keep their values.
    EXPECT_EQ(offer.OfferTerms[COffer::TERM_VALIDITA], QStringLiteral("30 gg"));
    EXPECT_EQ(offer.NOTE, QStringLiteral("offer notes"));
}

// A save keeps the offer's date unless the user changes it; a new offer,
// or saving as one, is dated today.
TEST_F(InfoOfferSheetTest, ASaveKeepsTheOfferDate)
{
    const QDate stored(2020, 5, 6), typed(2021, 2, 3), today = QDate::currentDate();
    struct Case {
        const char *name;
        bool neverSaved;
        int radio;  // clicked before OK, 0 for none
        bool type;  // the user types a date first
        QDate shown, saved;
    };
    const Case cases[] = {
        {"current unit", false, 0, false, stored, stored},
        {"new unit in the offer", false, 1158, false, stored, stored},
        {"as a new offer", false, 1156, false, today, today},
        {"new offer, then back", false, -1, false, stored, stored},
        {"typed, then new offer", false, 1156, true, typed, typed},
        {"never saved", true, 0, false, today, today},
    };
    for (const Case &c : cases) {
        offer.DataOfferta = QDateTime(stored, QTime(0, 0));
        offer.IDOffer = c.neverSaved ? -1 : 5;
        offer.IDOfferRighe = c.neverSaved ? -1 : 9;
        offer.m_bNewOffer = c.neverSaved;
        auto sheet = Open();
        QWidget *page = sheet->Page1();
        auto *date = Control<CDateEdit>(page, 1009);
        if (c.type)
            date->SetDate(typed);
        if (c.radio > 0) {
            Control<QRadioButton>(page, c.radio)->click();
        } else if (c.radio < 0) {
            Control<QRadioButton>(page, 1156)->click();
            EXPECT_EQ(date->GetDate().date, today) << c.name;
            Control<QRadioButton>(page, 1157)->click();
        }
        EXPECT_EQ(date->GetDate().date, c.shown) << c.name;
        sheet->OkButton()->click();
        EXPECT_EQ(offer.DataOfferta.date(), c.saved) << c.name;
    }
}

TEST_F(InfoOfferSheetTest, TheTermsPageWritesOnceShown)
{
    auto sheet = Open();
    sheet->Tabs()->setCurrentIndex(1);
    QWidget *page = sheet->Page2();
    ASSERT_TRUE(sheet->Page2()->IsCreated());
    EXPECT_EQ(Control<QLabel>(page, 1142)->text(), QStringLiteral("T27080"));
    EXPECT_EQ(Control<CEditH>(page, 1011)->text(), QStringLiteral("1 anno"));
    Control<CEditH>(page, 1011)->setText(QStringLiteral("2 anni"));
    Control<CEditH>(page, 1013)->setText(QStringLiteral("subito"));
    Control<QPlainTextEdit>(page, 1017)->setPlainText(QStringLiteral("new notes"));
    sheet->OkButton()->click();
    EXPECT_EQ(offer.OfferTerms[COffer::TERM_GARANZIA], QStringLiteral("2 anni"));
    EXPECT_EQ(offer.OfferTerms[COffer::TERM_CONSEGNA], QStringLiteral("subito"));
    EXPECT_EQ(offer.OfferTerms[COffer::TERM_PAGAMENTO], QStringLiteral("RB 60"));
    EXPECT_EQ(offer.NOTE, QStringLiteral("new notes"));
    EXPECT_EQ(sheet->Choice(), OfferSaveChoice::CurrentUnit);
}

TEST_F(InfoOfferSheetTest, ASecondUnitSharesTheCustomerAndTheTerms)
{
    offer.POSMACCHINA = 2;
    auto sheet = Open();
    QWidget *page = sheet->Page1();
    const int customer[] = {1010, 1011, 1012, 1016};
    for (int id : customer)
        EXPECT_FALSE(Control(page, id)->isEnabled()) << id;
    EXPECT_TRUE(Control(page, 1014)->isEnabled());
    Control<QRadioButton>(page, 1156)->click();
    for (int id : customer)
        EXPECT_TRUE(Control(page, id)->isEnabled()) << id;
    Control<QRadioButton>(page, 1158)->click();
    for (int id : customer)
        EXPECT_FALSE(Control(page, id)->isEnabled()) << id;
    sheet->Tabs()->setCurrentIndex(1);
    for (int id : {1010, 1011, 1012, 1013, 1014, 1017})
        EXPECT_FALSE(Control(sheet->Page2(), id)->isEnabled()) << id;
}

TEST_F(InfoOfferSheetTest, CancelChangesNothingAndEnterMovesOn)
{
    const auto headers = offer.OfferHeaderTexts;
    const QDateTime date = offer.DataOfferta;
    offer.m_bSchemaScaledPrint = true;
    offer.m_bSchemaScaledWidth = true;
    auto sheet = Open();
    // A save never prints to scale; Cancel gives the unit its settings back.
    EXPECT_FALSE(offer.m_bSchemaScaledPrint);
    EXPECT_FALSE(offer.m_bSchemaScaledWidth);
    QWidget *page = sheet->Page1();
    sheet->activateWindow();
    auto *customer = Control<CEditH>(page, 1010);
    customer->setFocus();
    QTest::keyClick(customer, Qt::Key_Return);
    EXPECT_TRUE(sheet->isVisible());
    EXPECT_FALSE(customer->hasFocus());
    // Line breaks stay in the notes.
    auto *notes = Control<QPlainTextEdit>(page, 1187);
    notes->setFocus();
    notes->moveCursor(QTextCursor::End);
    QTest::keyClick(notes, Qt::Key_Return);
    EXPECT_EQ(notes->toPlainText(), QStringLiteral("line 1\nline 2\n"));
    EXPECT_TRUE(sheet->isVisible());

    customer->setText(QStringLiteral("changed"));
    Control<QRadioButton>(page, 1156)->click();
    sheet->Tabs()->setCurrentIndex(1);
    Control<CEditH>(sheet->Page2(), 1010)->setText(QStringLiteral("changed"));
    sheet->CancelButton()->click();
    EXPECT_EQ(sheet->result(), QDialog::Rejected);
    EXPECT_EQ(offer.OfferHeaderTexts, headers);
    EXPECT_EQ(offer.OfferTerms[COffer::TERM_VALIDITA], QStringLiteral("30 gg"));
    EXPECT_EQ(offer.NOTETEC, QStringLiteral("line 1\nline 2"));
    EXPECT_EQ(offer.DataOfferta, date);
    EXPECT_EQ(offer.m_bNewOffer, 0);
    EXPECT_TRUE(offer.m_bSchemaScaledPrint);
    EXPECT_TRUE(offer.m_bSchemaScaledWidth);
}

TEST_F(InfoOfferSheetTest, ABadNumberOfUnitsKeepsTheSheetOpen)
{
    for (const char *text : {"", "0", "40000", "70000", "-1"}) {
        boxes.clear();
        auto sheet = Open();
        auto *units = Control<CEditHNum>(sheet->Page1(), 1032);
        units->setText(QString::fromLatin1(text));
        sheet->Tabs()->setCurrentIndex(1);
        sheet->OkButton()->click();
        EXPECT_TRUE(sheet->isVisible()) << text;
        EXPECT_EQ(sheet->Tabs()->currentIndex(), 0) << text;
        EXPECT_EQ(boxes.texts(), QStringList{QStringLiteral("T27175")}) << text;
        EXPECT_EQ(offer.NMACCHINE, 2) << text;
        EXPECT_EQ(offer.OfferHeaderTexts[0], QStringLiteral("ACME")) << text;
    }
}

TEST_F(InfoOfferSheetTest, PicturesHaveNoEmptyOrClippedLabel)
{
    auto sheet = Open();
    for (int tab = 0; tab < 2; ++tab) {
        sheet->Tabs()->setCurrentIndex(tab);
        QApplication::processEvents();
        sheet->grab().toImage().save(QStringLiteral(ZOLVA_BINARY_DIR "/info-offer-sheet-%1.png").arg(tab + 1));
        int labels = 0;
        for (QLabel *label : sheet->Tabs()->currentWidget()->findChildren<QLabel *>()) {
            if (!label->isVisible())
                continue;
            ++labels;
            EXPECT_FALSE(label->text().isEmpty()) << qPrintable(label->objectName());
            EXPECT_GE(label->width(), label->sizeHint().width()) << qPrintable(label->objectName());
        }
        EXPECT_GE(labels, 6) << tab;
    }
}

namespace {

class InfoOfferSaveDb : public zolva::test::OfferteTest {};

} // namespace

TEST_P(InfoOfferSaveDb, ASaveThroughTheSheetAndTheNumberDialog)
{
    COffer offer;
    zolva::test::BuildTestUnit(offer, {{SECT_FAN}});
    offer.ESECUZIONE = 1;
    COfferDialogsUi ui(&offer);
    zolva::platform::setOfferDialogs(&ui);
    int sheets = 0, numbers = 0;
    std::function<void()> drive;
    // The driver's timers end with the test, also when an assertion ends it early.
    QObject driving;
    drive = [&] {
        QWidget *modal = QApplication::activeModalWidget();
        if (auto *sheet = dynamic_cast<CInfoOfferSheet *>(modal)) {
            ++sheets;
            EXPECT_TRUE(sheet->findChild<QRadioButton *>(QStringLiteral("id1156"))->isChecked());
            sheet->findChild<CEditH *>(QStringLiteral("id1010"))->setText(QStringLiteral("O'Brien Ltd"));
            sheet->findChild<CEditH *>(QStringLiteral("id1011"))->setText(QStringLiteral("their ref"));
            QTimer::singleShot(0, &driving, drive);
            sheet->OkButton()->click();
        } else if (auto *number = dynamic_cast<CDlgNumeroOfferta *>(modal)) {
            ++numbers;
            number->findChild<QPushButton *>(QStringLiteral("id1"))->click();
        } else {
            QTimer::singleShot(10, &driving, drive);
        }
    };
    QTimer::singleShot(0, &driving, drive);
    const bool saved = SaveCurrentOffer(offer);
    zolva::platform::setOfferDialogs(&m_dialogs);
    ASSERT_TRUE(saved) << qPrintable(boxes());
    EXPECT_EQ(sheets, 1);
    EXPECT_EQ(numbers, 1);
    EXPECT_EQ(m_db->Value(QStringLiteral("SELECT CLIENTE FROM OFFERTE WHERE IDOffer = ?"), {offer.IDOffer}).toString(),
              QStringLiteral("O'Brien Ltd"));
    EXPECT_EQ(m_db->Value(QStringLiteral("SELECT RIFERIMENTO FROM OFFERTE WHERE IDOffer = ?"), {offer.IDOffer}).toString(),
              QStringLiteral("their ref"));
    EXPECT_EQ(m_db->Value(QStringLiteral("SELECT OPER FROM OFFERTE WHERE IDOffer = ?"), {offer.IDOffer}).toString(),
              AppState().m_strUserName);
    // Every offer the program inserts is of agency 1.
    EXPECT_EQ(m_db->Value(QStringLiteral("SELECT IDAGENZIA FROM OFFERTE WHERE IDOffer = ?"), {offer.IDOffer}).toInt(), 1);

    // Cancel on the sheet saves nothing.
    const int offers = m_db->Count(QStringLiteral("OFFERTE"));
    zolva::platform::setOfferDialogs(&ui);
    QTimer::singleShot(0, [] {
        if (auto *sheet = dynamic_cast<CInfoOfferSheet *>(QApplication::activeModalWidget()))
            sheet->CancelButton()->click();
    });
    EXPECT_FALSE(SaveCurrentOffer(offer));
    zolva::platform::setOfferDialogs(&m_dialogs);
    EXPECT_EQ(m_db->Count(QStringLiteral("OFFERTE")), offers);
}

ZOLVA_OFFERTE_ENGINES(InfoOfferSaveDb);

namespace {

class OfferRoadDb : public zolva::test::OfferteTest {};

} // namespace

// The main window's road with the program's own dialogs: save a new offer
// through the sheet and the proposed number, start a new offer, then open
// the first one again from the chooser by typing the customer's first
// letters and double-clicking its row.
TEST_P(OfferRoadDb, SaveThenReopenFromTheChooser)
{
    SetTextLookup([](int id) { return QStringLiteral("T%1").arg(id); });
    // An internal user: the save command is on before the unit is priced.
    zolva::test::TempDir home;
    const QByteArray previousRegistry = qgetenv("ZOLVA_REGISTRY");
    qputenv("ZOLVA_REGISTRY", home.file(QStringLiteral("registry.ini")).toLocal8Bit());
    {
        QFile f(home.file(QStringLiteral("registry.ini")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[Software\\375116\\Options]\n\"KEY001\"=dword:0000000a\n");
    }
    section_forms::Clear();
    section_forms::RegisterMainWindowForms();
    CZolvaDoc doc;
    COffer &offer = *doc.GetOffer();
    zolva::test::BuildTestUnit(offer, {{SECT_FAN}});
    offer.ESECUZIONE = 1;
    CMainFrame frame(&doc);
    frame.resize(1200, 800);
    frame.show();
    AfxSetMainWnd(&frame);
    dialog_forms::InstallDialogs();
    int sheets = 0, numbers = 0, choosers = 0;
    std::function<void()> drive;
    // The driver's timers end with the test, also when an assertion ends it early.
    QObject driving;
    drive = [&] {
        QWidget *modal = QApplication::activeModalWidget();
        if (auto *sheet = dynamic_cast<CInfoOfferSheet *>(modal)) {
            ++sheets;
            sheet->findChild<CEditH *>(QStringLiteral("id1010"))->setText(QStringLiteral("Rossi Impianti"));
            QTimer::singleShot(0, &driving, drive);
            sheet->OkButton()->click();
        } else if (auto *number = dynamic_cast<CDlgNumeroOfferta *>(modal)) {
            ++numbers;
            number->findChild<QPushButton *>(QStringLiteral("id1"))->click();
        } else if (auto *chooser = dynamic_cast<CSelOfferDlg *>(modal)) {
            ++choosers;
            QTest::keyClicks(chooser->ClientEdit(), QStringLiteral("ros"));
            EXPECT_EQ(chooser->Grid()->GetRowCount(), 1);
            if (chooser->Grid()->GetRowCount() != 1) {
                chooser->reject();
                return;
            }
            const QRect cell = chooser->Grid()->visualRect(chooser->Grid()->model()->index(0, 3));
            QTest::mouseDClick(chooser->Grid()->viewport(), Qt::LeftButton, {}, cell.center());
        } else {
            QTimer::singleShot(10, &driving, drive);
        }
    };
    QTimer::singleShot(0, &driving, drive);
    QApplication::processEvents();
    ASSERT_TRUE(frame.Action(frame_ids::ID_OFFER_SAVE)->isEnabled());
    frame.Action(frame_ids::ID_OFFER_SAVE)->trigger();
    const int saved = offer.IDOffer;
    EXPECT_EQ(sheets, 1);
    EXPECT_EQ(numbers, 1);
    ASSERT_GT(saved, 0) << qPrintable(boxes());

    frame.Action(frame_ids::ID_OFFER_NEW)->trigger();
    EXPECT_EQ(offer.IDOffer, -1);
    EXPECT_TRUE(offer.OfferHeaderTexts[COffer::HDR_CLIENTE].isEmpty());

    QTimer::singleShot(0, &driving, drive);
    frame.Action(frame_ids::ID_OFFER_OPEN)->trigger();
    QTest::qWait(50);
    EXPECT_EQ(choosers, 1);
    EXPECT_EQ(offer.IDOffer, saved);
    EXPECT_EQ(offer.OfferHeaderTexts[COffer::HDR_CLIENTE], QStringLiteral("Rossi Impianti"));
    EXPECT_EQ(offer.m_arrRigheOfferta.size(), 1u);

    AfxSetMainWnd(nullptr);
    if (previousRegistry.isNull())
        qunsetenv("ZOLVA_REGISTRY");
    else
        qputenv("ZOLVA_REGISTRY", previousRegistry);
    SetFrameDialogs(nullptr);
    zolva::platform::setOfferDialogs(&m_dialogs);
    SetTextLookup({});
}

ZOLVA_OFFERTE_ENGINES(OfferRoadDb);
