// The plate heat recovery's form offscreen: the tab view of type 22, a whole
// "Calcola" through the installed library and Norbato, ticking another row,
// Enter, bad input, the column widths kept at 96 dpi, the stored choice
// ticked again after a load, the rows over the allowance and the frost note.

#include "RecoveryFormFixture.h"

#include "db/Language.h"
#include "model/Offer.h"
#include "model/WindowMessages.h"
#include "platform/Helpers.h"
#include "platform/Notifier.h"
#include "sections/recovery/RecupStaticoSect.h"
#include "sections/recovery/SerrandeSect.h"
#include "sections/recovery/forms/RecupStaticoView.h"
#include "ui/DAOCombo.h"
#include "ui/DocView.h"
#include "ui/MainFrame.h"
#include "ui/SectionGrid.h"
#include "ui/ZolvaDoc.h"

#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

using namespace zolva::platform;
using zolva::test::RecoveryFormFixture;

namespace {

class PlateForm : public RecoveryFormFixture<CRecupStaticoSect, CRecupStaticoView> {
protected:
    void SetUp() override
    {
        RecoveryFormFixture::SetUp();
        CRecupStaticoView::SetDpi(96);
        if (HasFatalFailure())
            return;
        demo.Recalculate();
        section.Calculate(unit().IDMacchina);
        section.m_dPortEsterna = section.m_dPortEspulsa = 5000;
        section.m_dTempEspulsa = 22;
        section.m_dUrelEspulsa = 40;
        section.m_dMinRend = 50;
    }
    void TearDown() override
    {
        RecoveryFormFixture::TearDown();
        CRecupStaticoView::SetDpi(0);
    }
    CRecupTabView &Host() { return OpenHost(1200, 800); }
    QLineEdit *EditOf(int id) { return Form().findChild<QLineEdit *>(QStringLiteral("id%1").arg(id)); }
};

} // namespace

TEST_F(PlateForm, CalcolaListsByPriceAndAppliesTheWidestWithinTheAllowance)
{
    CRecupTabView &view = Host();
    ASSERT_EQ(view.count(), 2);
    EXPECT_EQ(view.tabText(0), QStringLiteral("T10410"));
    EXPECT_EQ(section.m_pDamperForm, dynamic_cast<CRecupSerrandeTab *>(view.GetTabView(1)));
    CRecupStaticoView &form = Form();
    EXPECT_EQ(form.m_pSupplier->count(), 3);
    EXPECT_EQ(form.m_pSupplier->GetSelectedData(), PLATE_TERVALO);
    EXPECT_EQ(form.m_pKind->count(), 5);
    EditOf(1032)->setText(QStringLiteral("50"));
    form.m_pCalcola->click();
    CPlateResultsGrid *grid = form.ResultsGrid();
    const auto &rows = form.Selection()->Rows();
    ASSERT_GT(rows.size(), 1u) << demo.boxes.texts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(grid->GetRowCount(), int(rows.size()));
    EXPECT_EQ(grid->GetColCount(), 14);
    const auto &results = form.Selection()->Results();
    int ticked = -1, widest = 0;
    for (int r = 1; r <= grid->GetRowCount(); ++r) {
        if (grid->GetValueRowCol(r, 1) == QStringLiteral("1"))
            ticked = r;
        // The widest of the rows within the largest drop, winter and summer.
        if (!rows[size_t(r - 1)].OverAllowance())
            widest = std::max(widest, results[size_t(grid->GetValueRowCol(r, 8).toInt())].larghezza);
        if (r > 1) {
            EXPECT_LE(results[size_t(grid->GetValueRowCol(r - 1, 8).toInt())].TotalPrice(),
                      results[size_t(grid->GetValueRowCol(r, 8).toInt())].TotalPrice());
        }
    }
    ASSERT_GT(ticked, 0);
    EXPECT_EQ(section.m_risultato.larghezza, widest);
    EXPECT_EQ(grid->GetValueRowCol(ticked, 2), section.m_risultato.Code());
    EXPECT_NE(form.Shown(1015), QStringLiteral("0.00")); // the summer check
    // Ticking another row applies it.
    const int other = ticked == 1 ? 2 : 1;
    const QString before = form.Shown(1015);
    grid->OnCheckClicked(other, 1);
    EXPECT_EQ(grid->GetValueRowCol(other, 1), QStringLiteral("1"));
    EXPECT_EQ(grid->GetValueRowCol(ticked, 1), QStringLiteral("0"));
    EXPECT_EQ(section.m_nPos, grid->GetValueRowCol(other, 8).toInt());
    EXPECT_EQ(section.m_risultato.Code(), grid->GetValueRowCol(other, 2));
    (void)before;

    // Hint 5 then 4: the stored choice is ticked again.
    const int stored = section.m_nPos;
    doc->UpdateAllViews(nullptr, HINT_UNIT_LOADED);
    doc->UpdateAllViews(nullptr, HINT_VIEWS_RELOAD);
    EXPECT_EQ(section.m_nPos, stored);
    int again = -1;
    for (int r = 1; r <= grid->GetRowCount(); ++r)
        if (grid->GetValueRowCol(r, 1) == QStringLiteral("1"))
            again = grid->GetValueRowCol(r, 8).toInt();
    EXPECT_EQ(again, stored);
}

// A supplier that refuses the efficiency kind shows its own (ERI "Rendimento
// EN 308"); the kind the user chose comes back with a supplier that takes it.
TEST_F(PlateForm, TheEfficiencyKindFollowsTheSupplierAndComesBack)
{
    Host();
    CRecupStaticoView &form = Form();
    const auto choose = [](CDAOCombo *combo, int data) {
        combo->SelectByData(data);
        emit combo->activated(combo->currentIndex());
    };
    ASSERT_EQ(form.m_pKind->GetSelectedData(), 1);
    choose(form.m_pSupplier, PLATE_ERI);
    EXPECT_EQ(form.m_pKind->GetSelectedData(), 4);
    EXPECT_EQ(section.m_nTipoRend, 4);
    choose(form.m_pSupplier, PLATE_TERVALO);
    EXPECT_EQ(form.m_pKind->GetSelectedData(), 1);
    EXPECT_EQ(section.m_nTipoRend, 1);
    // A kind of the user's own: Hoval keeps it, ERI has its own, Tervalo gives it back.
    choose(form.m_pKind, 2);
    choose(form.m_pSupplier, PLATE_HOVAL);
    EXPECT_EQ(form.m_pKind->GetSelectedData(), 2);
    choose(form.m_pSupplier, PLATE_ERI);
    EXPECT_EQ(form.m_pKind->GetSelectedData(), 4);
    choose(form.m_pSupplier, PLATE_TERVALO);
    EXPECT_EQ(form.m_pKind->GetSelectedData(), 2);
    EXPECT_EQ(section.m_nTipoRend, 2);
}

TEST_F(PlateForm, BadInputGivesItsMessageAndNoChoice)
{
    Host();
    CRecupStaticoView &form = Form();
    EditOf(1032)->setText(QStringLiteral("50"));
    EditOf(1011)->setText(QStringLiteral("22"));
    EditOf(1012)->setText(QStringLiteral("22"));
    demo.boxes.clear();
    form.m_pCalcola->click();
    ASSERT_FALSE(demo.boxes.texts().isEmpty());
    EXPECT_EQ(demo.boxes.texts().front(), AppLanguage().GetText(30070));
    EXPECT_EQ(section.m_nPos, -1);
    EXPECT_EQ(form.ResultsGrid()->GetRowCount(), 0);

    // Enter is taken by the form (the focus moves on), nothing closes.
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    EXPECT_TRUE(QCoreApplication::sendEvent(&form, &enter));
    EXPECT_TRUE(enter.isAccepted());
}

TEST_F(PlateForm, ColumnWidthsAreScaledFrom96Dpi)
{
    CRecupStaticoView::SetDpi(120);
    Host();
    CPlateResultsGrid *grid = Form().ResultsGrid();
    EXPECT_EQ(grid->Grid().GetColWidth(0), 62); // 50 at 96 dpi
    EXPECT_EQ(grid->Grid().GetColWidth(9), 0);  // the total price stays hidden
}

// In a cold winter the exhaust frosts: the frost start of the rows that have
// one, blank for the others (never the library's "none", -99.9), the note
// under the results for the applied exchanger; the drops of a row over the
// allowance in either season stand out.
TEST_F(PlateForm, FrostStartsAndRowsOverTheAllowanceAreShown)
{
    Host();
    CRecupStaticoView &form = Form();
    EditOf(1032)->setText(QStringLiteral("50"));
    EditOf(1011)->setText(QStringLiteral("-20"));
    form.m_pCalcola->click();
    CPlateResultsGrid *grid = form.ResultsGrid();
    const auto &rows = form.Selection()->Rows();
    const auto &results = form.Selection()->Results();
    ASSERT_GT(rows.size(), 1u);
    int frostRows = 0, marked = 0;
    for (int r = 1; r <= grid->GetRowCount(); ++r) {
        const SRecuResult &x = results[size_t(grid->GetValueRowCol(r, 8).toInt())];
        const QString start = grid->GetValueRowCol(r, 13);
        if (x.valoreAggiuntivo > -99) {
            ++frostRows;
            EXPECT_EQ(start, QString::number(RoundValue(x.valoreAggiuntivo, 0), 'f', 0));
        } else {
            EXPECT_TRUE(start.isEmpty()) << start.toStdString();
        }
        zolva::platform::CGridStyle drop, code;
        grid->OnComposeStyle(r, 4, drop);
        grid->OnComposeStyle(r, 3, code);
        EXPECT_EQ(drop.HasInterior(), rows[size_t(r - 1)].OverAllowance());
        EXPECT_FALSE(code.HasInterior());
        marked += rows[size_t(r - 1)].OverAllowance() ? 1 : 0;
    }
    EXPECT_GT(frostRows, 0);
    EXPECT_GT(marked, 0);
    ASSERT_GE(section.m_nPos, 0);
    EXPECT_EQ(form.Shown(1298), PlateFrostNote(section.m_risultato));
    if (section.m_risultato.valoreAggiuntivo > -99 || section.m_risultato.tEspulsa < 0) {
        EXPECT_TRUE(form.Shown(1298).startsWith(AppLanguage().GetText(973105)));
    }
    // A mild winter: no frost, no note.
    EditOf(1011)->setText(QStringLiteral("5"));
    form.m_pCalcola->click();
    ASSERT_GE(section.m_nPos, 0);
    EXPECT_GT(section.m_risultato.tEspulsa, 0);
    EXPECT_TRUE(form.Shown(1298).isEmpty());
}
