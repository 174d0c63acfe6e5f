/*
 * Tests the offer number dialog without an offers database: the fixture replaces the lookup of
 * taken numbers with a callback that answers yes for 12 alone and records the year and number it
 * was asked about. One test calls UpdateData on a dialog that is never shown; the other goes
 * through COfferDialogsUi, queueing its clicks on a zero timer before the blocking call so that
 * they run inside the modal loop. The callback is static and captures the fixture, so TearDown
 * must clear it.
 */
#include "FrameFixture.h"

#include "dialogs/DlgNumeroOfferta.h"
#include "dialogs/OfferDialogsUi.h"
#include "platform/Messages.h"
#include "ui/EditControls.h"

#include <QApplication>
#include <QDate>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

using namespace zolva::platform;
using zolva::test::FrameFixture;

namespace {

class DlgNumeroOffertaTest : public FrameFixture {
protected:
    void SetUp() override
    {
        FrameFixture::SetUp();
        CDlgNumeroOfferta::SetNumberTaken([this](int year, int number) {
            asked.push_back({year, number});
            return number == 12;
        });
    }
    void TearDown() override
    {
        CDlgNumeroOfferta::SetNumberTaken({});
        FrameFixture::TearDown();
    }
    // Runs `act` on the number dialog once it shows.
    static void WhenShown(std::function<void(CDlgNumeroOfferta &)> act)
    {
        // The action is captured by copy because WhenShown has returned by the time the timer
        // fires.
        QTimer::singleShot(0, [act] {
            auto *dialog = dynamic_cast<CDlgNumeroOfferta *>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            act(*dialog);
        });
    }

    MessageRecorder boxes;
    std::vector<std::pair<int, int>> asked;
};

} // namespace

TEST_F(DlgNumeroOffertaTest, RangeTakenAndBadText)
{
    CDlgNumeroOfferta d;
    EXPECT_EQ(d.windowTitle(), QStringLiteral("T12520"));
    EXPECT_EQ(d.findChild<QLabel *>(QStringLiteral("id1164"))->text(), QStringLiteral("T28010"));
    struct Case {
        const char *text;
        const char *message; // empty: taken
    };
    // The accepted range is 1 to 32767, so 32768 fails by one. 12 lies in the range and fails on
    // the lookup, hence its different message.
    const Case cases[] = {
        {"abc", "T28015"}, {"", "T28015"}, {"0", "T28015"}, {"-3", "T28015"},
        {"70000", "T28015"}, {"32768", "T28015"}, {"12", "T28016"}, {"32767", ""}, {"1", ""},
    };
    for (const Case &c : cases) {
        boxes.clear();
        // A known start value shows that a refused text leaves the member alone: after "70000" it
        // is still 5, after "32767" it is 32767.
        d.m_nNumber = 5;
        d.Edit()->setText(QString::fromLatin1(c.text));
        const bool taken = d.UpdateData();
        EXPECT_EQ(taken, *c.message == 0) << c.text;
        EXPECT_EQ(boxes.texts(), *c.message ? QStringList{QString::fromLatin1(c.message)} : QStringList()) << c.text;
        EXPECT_EQ(d.m_nNumber, taken ? QString::fromLatin1(c.text).toInt() : 5) << c.text;
    }
    // The year asked is this year.
    ASSERT_FALSE(asked.empty());
    EXPECT_EQ(asked.front().first, QDate::currentDate().year());
}

TEST_F(DlgNumeroOffertaTest, TheSaveAsksThroughTheDialog)
{
    COfferDialogsUi ui;
    // OK without typing keeps the proposal.
    WhenShown([](CDlgNumeroOfferta &d) {
        EXPECT_EQ(d.Edit()->text(), QStringLiteral("58"));
        d.findChild<QPushButton *>(QStringLiteral("id1"))->click();
    });
    int number = 0;
    EXPECT_TRUE(ui.AskOfferNumber(58, number));
    EXPECT_EQ(number, 58);
    // A taken number keeps the dialog open; another one is taken.
    WhenShown([this](CDlgNumeroOfferta &d) {
        d.Edit()->setText(QStringLiteral("12"));
        d.findChild<QPushButton *>(QStringLiteral("id1"))->click();
        EXPECT_TRUE(d.isVisible());
        // The recorder was empty until now, so the count of one belongs to the refusal of 12.
        EXPECT_EQ(boxes.texts().size(), 1);
        d.Edit()->setText(QStringLiteral("13"));
        d.findChild<QPushButton *>(QStringLiteral("id1"))->click();
    });
    EXPECT_TRUE(ui.AskOfferNumber(58, number));
    EXPECT_EQ(number, 13);
    // Cancel abandons the save.
    number = -1;
    WhenShown([](CDlgNumeroOfferta &d) { d.findChild<QPushButton *>(QStringLiteral("id2"))->click(); });
    EXPECT_FALSE(ui.AskOfferNumber(58, number));
    // The -1 set before the call survives, so a cancelled dialog doesn't write to the output
    // argument.
    EXPECT_EQ(number, -1);
    // Without the information sheet the offer's state gives the choice.
    EXPECT_EQ(ui.ChooseSave(true, false), OfferSaveChoice::CurrentUnit);
    EXPECT_EQ(ui.ChooseSave(false, false), OfferSaveChoice::NewOffer);
}
