// The job request's unit grid and flags, and the offer import's proposed
// number and agency list, on the offers database of each engine.

#include "db/TextLookup.h"
#include "dialogs/DlgCommessa.h"
#include "dialogs/DlgImportOfferta.h"
#include "model/Offer.h"
#include "support/OfferteFixture.h"
#include "ui/FrameDialogs.h"

#include <QDate>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

using namespace zolva::platform;

TEST(DlgCommessaTest, JobLabelsAndTheSelectionFlags)
{
    struct Case {
        int position;
        const char *label;
    };
    for (const Case c : {Case{1, "0045-23/A"}, Case{26, "0045-23/Z"}, Case{27, "0045-23/AA"}, Case{28, "0045-23/AB"},
                         Case{52, "0045-23/AZ"}, Case{53, "0045-23/AAA"}})
        EXPECT_EQ(CDlgCommessa::JobLabel(45, 2023, c.position), QLatin1String(c.label)) << c.position;

    COffer offer;
    offer.Progr = 45;
    offer.Anno = 2023;
    for (int i = 1; i <= 3; ++i) {
        RigheOffertaS row;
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
        QTimer::singleShot(0, &dialog, [&dialog, &offer] {
            EXPECT_EQ(offer.m_arrRigheOfferta[0].m_bSelected, 0);
            dialog.OnRowChecked(2, 1);
            dialog.reject();
        });
        EXPECT_EQ(dialog.DoModal(), IDCANCEL);
        EXPECT_EQ(offer.m_arrRigheOfferta[0].m_bSelected, 1);
        EXPECT_EQ(offer.m_arrRigheOfferta[1].m_bSelected, 0);
        EXPECT_EQ(offer.m_arrRigheOfferta[2].m_bSelected, 1);
    }
    CDlgCommessa dialog(offer);
    dialog.m_nJobNumber = 777;
    dialog.OnInitDialog();
    CGenGridWnd &grid = *dialog.Grid();
    ASSERT_EQ(grid.GetRowCount(), 3);
    EXPECT_EQ(grid.GetValueRowCol(2, 2), QStringLiteral("0045-23/B"));
    EXPECT_EQ(grid.GetValueRowCol(2, 3), QStringLiteral("Ref 2"));
    EXPECT_EQ(grid.GetValueRowCol(2, 4), QStringLiteral("S 2"));
    EXPECT_EQ(grid.GetValueRowCol(2, 5), QStringLiteral("102"));
    EXPECT_TRUE(grid.Grid().IsColHidden(5));

    dialog.Button(1080)->click();
    // One click on the second row's box.
    grid.model()->setData(grid.model()->index(1, 0), Qt::Unchecked, Qt::CheckStateRole);
    EXPECT_EQ(offer.m_arrRigheOfferta[0].m_bSelected, 1);
    EXPECT_EQ(offer.m_arrRigheOfferta[1].m_bSelected, 0);
    EXPECT_EQ(offer.m_arrRigheOfferta[2].m_bSelected, 1);
    EXPECT_EQ(grid.ComposeStyleRowCol(1, 2).GetInterior(), QColor(0, 0, 128));
    EXPECT_EQ(grid.ComposeStyleRowCol(2, 2).GetInterior(), QColor(Qt::white));
    dialog.OnOK();
    EXPECT_EQ(dialog.m_nJobNumber, 777);
    EXPECT_EQ(dialog.m_nYear, QDate::currentDate().year());
}

namespace {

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

ZOLVA_OFFERTE_ENGINES(DlgImportOffertaTest);
