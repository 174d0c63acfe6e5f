// The offer number dialog on the offers database of each engine: a number
// the year already has is refused, and the save takes the one the user
// types instead.
#include "dialogs/DlgNumeroOfferta.h"
#include "dialogs/OfferDialogsUi.h"
#include "model/Offer.h"
#include "support/OfferteFixture.h"
#include "support/TestUnits.h"
#include "ui/EditControls.h"

#include <QApplication>
#include <QDate>
#include <QPushButton>
#include <QTimer>

using zolva::platform::OfferSaveChoice;

namespace {

// Adds nothing to OfferteTest; it gives the suite its own name, under which the last line of the
// file instantiates it for the engines.
class DlgNumeroOffertaDb : public zolva::test::OfferteTest {};

} // namespace

TEST_P(DlgNumeroOffertaDb, ATakenNumberIsRefusedAndTheSaveTakesAnother)
{
    const int year = QDate::currentDate().year();
    COffer first;
    zolva::test::BuildTestUnit(first, {{SECT_FAN}});
    first.ESECUZIONE = 1;
    first.ApplySaveChoice(OfferSaveChoice::NewOffer);
    // The first save gets its number from the fixture's scripted dialogs, so 7 is in the database
    // before the real dialog is used.
    m_dialogs.queueNumber(7);
    ASSERT_TRUE(first.SaveOffer(nullptr)) << qPrintable(boxes());
    EXPECT_TRUE(CDlgNumeroOfferta::IsNumberTaken(year, 7));
    EXPECT_FALSE(CDlgNumeroOfferta::IsNumberTaken(year, 8));
    EXPECT_FALSE(CDlgNumeroOfferta::IsNumberTaken(year - 1, 7));

    // The program's dialog: 7 is refused with a message, 8 is saved.
    COfferDialogsUi ui;
    zolva::platform::setOfferDialogs(&ui);
    int shown = 0;
    // Has to be queued before SaveOffer, which blocks in the modal dialog; the timer fires inside
    // that dialog's event loop.
    QTimer::singleShot(0, [&] {
        auto *dialog = dynamic_cast<CDlgNumeroOfferta *>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        ++shown;
        // The proposal is one above the 7 just saved.
        EXPECT_EQ(dialog->Edit()->text(), QStringLiteral("8"));
        dialog->Edit()->setText(QStringLiteral("7"));
        dialog->findChild<QPushButton *>(QStringLiteral("id1"))->click();
        EXPECT_TRUE(dialog->isVisible());
        dialog->Edit()->setText(QStringLiteral("9"));
        dialog->findChild<QPushButton *>(QStringLiteral("id1"))->click();
    });
    m_boxes.clear();
    COffer second;
    zolva::test::BuildTestUnit(second, {{SECT_FAN}});
    second.ESECUZIONE = 1;
    second.ApplySaveChoice(OfferSaveChoice::NewOffer);
    const bool saved = second.SaveOffer(nullptr);
    // Put back before the assertion below, which may leave the test while the global pointer still
    // refers to the local ui.
    zolva::platform::setOfferDialogs(&m_dialogs);
    ASSERT_TRUE(saved) << qPrintable(boxes());
    // Shows that the timer really found the dialog, as an assertion failing in the lambda ends the
    // lambda alone.
    EXPECT_EQ(shown, 1);
    // The one message is the refusal of 7; 9 passes without any.
    EXPECT_EQ(m_boxes.texts().size(), 1);
    EXPECT_EQ(second.Progr, 9);
    EXPECT_EQ(m_db->Count(QStringLiteral("OFFERTE"), QStringLiteral("ANNO = ? AND PROGR = ?"), {year, 9}), 1);
}

ZOLVA_OFFERTE_ENGINES(DlgNumeroOffertaDb);
