// The job request's unit grid and flags, and the offer import's proposed
// number, the number it takes and its agency list, on the offers database
// of each engine.

#include "db/TextLookup.h"
#include "dialogs/DlgCommessa.h"
#include "dialogs/DlgImportOfferta.h"
#include "model/Offer.h"
#include "support/OfferteFixture.h"
#include "ui/FrameDialogs.h"

#include <QDate>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

using namespace zolva::platform;

// Covers the unit labels first, then one offer under two dialogs: one is cancelled in a real modal
// loop, the other is driven by direct calls and accepted.
TEST(DlgCommessaTest, JobLabelsAndTheSelectionFlags)
{
    struct Case {
        int position;
        const char *label;
    };
    // The letters do not count on like spreadsheet columns: each full 26 positions puts one more A
    // in front. Position 28 has 27 before it, one full round and one over, giving AB; position 53
    // has 52, two full rounds, giving AAA and not BA.
    for (const Case c : {Case{1, "0045-23/A"}, Case{26, "0045-23/Z"}, Case{27, "0045-23/AA"}, Case{28, "0045-23/AB"},
                         Case{52, "0045-23/AZ"}, Case{53, "0045-23/AAA"}})
        EXPECT_EQ(CDlgCommessa::JobLabel(45, 2023, c.position), QLatin1String(c.label)) << c.position;

    COffer offer;
    offer.Progr = 45;
    offer.Anno = 2023;
    for (int i = 1; i <= 3; ++i) {
        RigheOffertaS row;
        // The row ids (101 to 103) differ from the positions (1 to 3), so mixing them up would
        // show in the grid.
        row.m_nIdOfferRighe = 100 + i;
        row.m_nPosMacchina = i;
        row.m_strRiferimento = QStringLiteral("Ref %1").arg(i);
        row.m_strSigla = QStringLiteral("S %1").arg(i);
        row.m_bSelected = 1;
        offer.m_arrRigheOfferta.push_back(row);
    }
    {
        // Cancelled: the ticks the opening cleared and the user set are
        // taken back.
        offer.m_arrRigheOfferta[1].m_bSelected = 0;
        CDlgCommessa dialog(offer);
        // The shot fires once DoModal runs its event loop, after the opening has cleared the
        // ticks. The ticks are written to the offer's rows while the dialog is open, which is why
        // Cancel has to put them back.
        QTimer::singleShot(0, &dialog, [&dialog, &offer] {
            EXPECT_EQ(offer.m_arrRigheOfferta[0].m_bSelected, 0);
            dialog.OnRowChecked(2, 1);
            dialog.reject();
        });
        EXPECT_EQ(dialog.DoModal(), IDCANCEL);
        // The rows return to 1, 0, 1, neither the cleared state nor the one with row 2 ticked by
        // the user.
        EXPECT_EQ(offer.m_arrRigheOfferta[0].m_bSelected, 1);
        EXPECT_EQ(offer.m_arrRigheOfferta[1].m_bSelected, 0);
        EXPECT_EQ(offer.m_arrRigheOfferta[2].m_bSelected, 1);
    }
    CDlgCommessa dialog(offer);
    dialog.m_nJobNumber = 777;
    // Called directly, with no modal loop, so the buttons and cells below can be driven in plain
    // sequence.
    dialog.OnInitDialog();
    CGenGridWnd &grid = *dialog.Grid();
    ASSERT_EQ(grid.GetRowCount(), 3);
    EXPECT_EQ(grid.GetValueRowCol(2, 2), QStringLiteral("0045-23/B"));
    EXPECT_EQ(grid.GetValueRowCol(2, 3), QStringLiteral("Ref 2"));
    EXPECT_EQ(grid.GetValueRowCol(2, 4), QStringLiteral("S 2"));
    // The row's database id travels in the hidden fifth column.
    EXPECT_EQ(grid.GetValueRowCol(2, 5), QStringLiteral("102"));
    EXPECT_TRUE(grid.Grid().IsColHidden(5));

    // Ticks all rows; the click on the second box then leaves 1, 0, 1. The model counts from 0, so
    // its index (1, 0) is the grid's row 2, column 1.
    dialog.Button(1080)->click();
    // One click on the second row's box.
    grid.model()->setData(grid.model()->index(1, 0), Qt::Unchecked, Qt::CheckStateRole);
    EXPECT_EQ(offer.m_arrRigheOfferta[0].m_bSelected, 1);
    EXPECT_EQ(offer.m_arrRigheOfferta[1].m_bSelected, 0);
    EXPECT_EQ(offer.m_arrRigheOfferta[2].m_bSelected, 1);
    // A ticked row is painted dark blue, an unticked one white.
    EXPECT_EQ(grid.ComposeStyleRowCol(1, 2).GetInterior(), QColor(0, 0, 128));
    EXPECT_EQ(grid.ComposeStyleRowCol(2, 2).GetInterior(), QColor(Qt::white));
    dialog.OnOK();
    EXPECT_EQ(dialog.m_nJobNumber, 777);
    // The year is today's, not the offer's 2023.
    EXPECT_EQ(dialog.m_nYear, QDate::currentDate().year());
}

namespace {

// Adds offers by year and number only, which is what the number proposal depends on.
class DlgImportOffertaTest : public zolva::test::OfferteTest {
protected:
    void AddOffers(int year, std::initializer_list<int> numbers)
    {
        for (int n : numbers)
            ASSERT_TRUE(m_db->Exec(QStringLiteral("INSERT INTO OFFERTE (Anno, Progr) VALUES (?, ?)"), {year, n}));
    }
};

} // namespace

TEST_P(DlgImportOffertaTest, TheProposedNumberIsTheYearsNextFreeOne)
{
    const int year = QDate::currentDate().year();
    EXPECT_EQ(CDlgImportOfferta::ProposeNumber(year), 1);
    AddOffers(year, {1, 2, 57});
    AddOffers(year - 1, {300});
    // The year's highest number plus one: 57 gives 58. The gap from 3 to 56 is not filled, and the
    // other year's 300 does not count.
    EXPECT_EQ(CDlgImportOfferta::ProposeNumber(year), 58);
    AddOffers(year, {10000});
    EXPECT_EQ(CDlgImportOfferta::ProposeNumber(year), 10001);
    // Above 10000 counts as 0: 1 and 2 are taken, so 3.
    AddOffers(year, {10001});
    EXPECT_EQ(CDlgImportOfferta::ProposeNumber(year), 3);
    // A query that fails proposes 0.
    ASSERT_TRUE(m_db->ExecRaw(QStringLiteral("ALTER TABLE offerte RENAME TO offerte_old")));
    EXPECT_EQ(CDlgImportOfferta::ProposeNumber(year), 0);
    ASSERT_TRUE(m_db->ExecRaw(QStringLiteral("ALTER TABLE offerte_old RENAME TO offerte")));
}

// The engines are combined with the suite's tests when the program starts, so the test defined
// below this line runs on each of them too.
ZOLVA_OFFERTE_ENGINES(DlgImportOffertaTest);

// The number the imported offer is stored under: the save's rule and
// message; the dialog stays open on a refused one, the ends of the range
// are taken.
TEST_P(DlgImportOffertaTest, AnOfferNumberOutsideOneTo32767IsRefusedAndTheDialogStaysOpen)
{
    // Texts become T and their id, so the refusal can be recognised as text 28015.
    SetTextLookup([](int id) { return QStringLiteral("T%1").arg(id); });
    struct Case {
        const char *typed;
        int taken; // 0: refused
    };
    for (const Case c : {Case{"-5", 0}, Case{"0", 0}, Case{"32768", 0}, Case{"70000", 0}, Case{"abc", 0}, Case{"", 0},
                         Case{"2.5", 0}, Case{"1", 1}, Case{"32767", 32767}}) {
        SCOPED_TRACE(c.typed);
        m_boxes.clear();
        CDlgImportOfferta dialog;
        bool stayed = false;
        // Capturing locals by reference holds because DoModal returns only after this has run,
        // while they are still in scope.
        QTimer::singleShot(0, &dialog, [&] {
            auto *number = dialog.findChild<QLineEdit *>(QStringLiteral("id1010"));
            ASSERT_NE(number, nullptr);
            // Selecting everything first makes the insertion replace the proposed number instead
            // of adding digits to it.
            number->selectAll();
            number->insert(QString::fromLatin1(c.typed));
            dialog.findChild<QPushButton *>(QStringLiteral("id1"))->click();
            // Read right after OK: a refused number leaves the dialog visible, and it must then be
            // rejected here or DoModal would not return.
            stayed = dialog.isVisible();
            if (stayed)
                dialog.reject();
        });
        const int answer = dialog.DoModal();
        EXPECT_EQ(stayed, c.taken == 0);
        EXPECT_EQ(answer, c.taken ? IDOK : IDCANCEL);
        // Exactly one message for a refused number, none for an accepted one.
        EXPECT_EQ(m_boxes.texts(), c.taken ? QStringList() : QStringList{QStringLiteral("T28015")});
        if (c.taken) {
            EXPECT_EQ(dialog.m_nNumber, c.taken);
        }
    }
    SetTextLookup({});
}
