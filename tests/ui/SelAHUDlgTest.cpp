// The new-unit wizard over a machines fixture of stated sizes and climates:
// the size list by execution type and air flow, the tick and OK, the air
// flow pairs, the option rules, the casing page, the climate page, Cancel
// and bad input; and a picture of every page with the English texts.

#include "FrameFixture.h"

#include "../pricing/PricingCatalogue.h"
#include "app/ZolvaApp.h"
#include "db/Language.h"
#include "dialogs/DialogForms.h"
#include "dialogs/SelAHUDlgPage1.h"
#include "dialogs/SelAHUDlgPage2.h"
#include "dialogs/SelAHUDlgPage4.h"
#include "dialogs/SelAHUDlgSheet.h"
#include "model/Offer.h"
#include "model/WindowMessages.h"
#include "platform/Messages.h"
#include "platform/Notifier.h"
#include "platform/Options.h"
#include "pricing/StructurePrices.h"
#include "ui/DAOCombo.h"
#include "ui/DocView.h"
#include "ui/EditControls.h"
#include "ui/FrameDialogs.h"
#include "ui/MainFrame.h"
#include "ui/SectionForms.h"
#include "support/TestSections.h"
#include "ui/ZolvaDoc.h"
#include "reports/ReportCodes.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <map>
#include <memory>
#include <set>

using namespace zolva::platform;
using zolva::test::FrameFixture;
using zolva::test::PricingCatalogue;

namespace {

// SERIE 1: twelve sizes, machine ids 10 to 21, WBATT 2000 per id (size 9
// stops at 9000 m³/h); size 10 has a face of 1000 x 1000 mm with a face
// deduction of 100 mm. SERIE 2: codes with a four-character prefix, a " FC"
// size and a " LW" alternative code, machine ids 12 and 20. SERIE 3: one.
QString MachinesSql()
{
    // The id 9 row sits outside the loop because its values don't follow the loop's pattern: its
    // WBATT is 9000, not 2000 times the id. A flow of 10000 therefore skips it, while 7200 or 8000
    // makes it the first size listed.
    QString sql = QStringLiteral(
        "DELETE FROM MACCHINE;\n"
        "INSERT INTO MACCHINE (IDMACCHINAREALE, IDMACCHINA, SIGLA, ALTEZZA, BASE, VALORE6, VALORE7, ALT1, BASE1, "
        "DEDUZIONEBASE1, SERIE, WBATT, NUMEROMACCHINA, DESCR, VALORE15, VALORE16, TEMPOIMBALLO, VALORE18, WCZOLVA0, "
        "VALORE20, VALORE21, VALORE22, SIGLAALT) VALUES\n"
        "(1009, 9, 'S1 09', 1090, 1290, 0, 0, 900, 900, 0, 1, 9000, 9, '', 0, 0, 29, 0, 0, 0, 0, 0, 'A09')");
    // Each id gives a row whose figures can be worked out by hand. Id 12 becomes real id 1012,
    // height 1120, base 1320, a square face of 1100 x 1100, WBATT 24000 and a packing time of 36.
    // The expected values in the tests below come from these formulas, so a change here changes
    // them too.
    for (int id = 10; id <= 21; ++id)
        sql += QStringLiteral(",\n(%1, %2, 'S1 %2', %3, %4, 0, 0, %5, %5, %6, 1, %7, %2, '', 15, 16, %8, 0, 0, 0, 0, 0, 'A%2')")
                   .arg(1000 + id)
                   .arg(id)
                   .arg(1000 + 10 * id)
                   .arg(1200 + 10 * id)
                   .arg(id == 10 ? 1000 : 1000 + 50 * (id - 10))
                   .arg(id == 10 ? 100 : 0)
                   .arg(2000 * id)
                   .arg(30 + id * 0.5);
    // Rows 2020 and 2021 share machine id 20 and differ in WCZOLVA0, 0 against 1. A machine id
    // alone doesn't name a row here, and the reopening test needs that to tell the two variants
    // apart. The last row closes the INSERT with its semicolon.
    sql += QStringLiteral(
        ",\n(2012, 12, 'CMP ZV 12', 1300, 1500, 0, 0, 1100, 1200, 0, 2, 30000, 12, '', 0, 0, 40, 0, 0, 0, 0, 0, 'CMP A12')"
        ",\n(2020, 20, 'CMP ZV 20 FC', 1900, 2100, 0, 0, 1700, 1800, 0, 2, 40000, 20, '', 0, 0, 50, 0, 0, 0, 0, 0, 'CMP A20')"
        ",\n(2021, 20, 'CMP ZV 20', 1900, 2100, 0, 0, 1700, 1800, 0, 2, 40000, 20, '', 0, 0, 50, 0, 1, 0, 0, 0, 'CMP A20 LW')"
        ",\n(3014, 14, 'EXT 14', 1500, 1700, 0, 0, 1300, 1400, 0, 3, 30000, 14, '', 0, 0, 45, 0, 0, 0, 0, 0, 'E14');\n");
    return sql;
}

// Attached to the document as one more view, it keeps every hint in order of arrival. Tests clear
// the list just before the step they watch, so that hints from opening or listing don't count.
class HintSpy : public IDocView {
public:
    void OnUpdate(IDocView *, int hint, CHintObj *) override { hints.push_back(hint); }
    int count(int hint) const { return int(std::count(hints.begin(), hints.end(), hint)); }
    std::vector<int> hints;
};

// Each test runs on a fresh document over the machines fixture: Unit sets the unit, Open builds
// the sheet on it, then the page's controls are driven and the unit, the grid, the message boxes
// and the hints are compared. Unit has to come before Open, because the page takes its first
// values from the unit while it is built.
class SelAHUDlgTest : public FrameFixture {
protected:
    void SetUp() override
    {
        FrameFixture::SetUp();
        ASSERT_TRUE(cat.open(MachinesSql()));
        // The option outlives a single test, so its value is kept here and put back in TearDown.
        // With -1 the list shows at most ten sizes, which is why many expected columns below have
        // ten entries.
        m_maxSizes = GetOptionValue(QStringLiteral("MAXNUMTAGLIEAHU"));
        SetOptionValue(QStringLiteral("MAXNUMTAGLIEAHU"), -1);
        doc = std::make_unique<CZolvaDoc>();
        doc->AddView(&spy);
        theApp.m_nBrand = 1;
    }
    void TearDown() override
    {
        // The sheet was built on the document and goes first. The spy is then taken out of the
        // document's views before the document is destroyed, so no hint can reach a view that is
        // no longer registered.
        sheet.reset();
        doc->RemoveView(&spy);
        doc.reset();
        SetOptionValue(QStringLiteral("MAXNUMTAGLIEAHU"), m_maxSizes);
        FrameFixture::TearDown();
    }
    COffer &U() { return *doc->GetOffer(); }
    // A unit of execution type `type` with supply flow `flow`.
    void Unit(int type, int flow)
    {
        // The field is 16 bits wide, hence the cast. A flow of 0 leaves the page without a size
        // list until a test asks for one.
        U().ESECUZIONE = std::int16_t(type);
        U().Portata = flow;
    }
    CSelAHUDlgPage1 &Open()
    {
        // The returned page belongs to the sheet, so a reference from an earlier call is dead once
        // Open runs again. The new sheet is built before the assignment destroys the old one,
        // which means two exist for a moment.
        sheet = std::make_unique<CSelAHUDlgSheet>(*doc);
        return *sheet->Page1();
    }
    // Types the supply flow and presses Select.
    void List(CSelAHUDlgPage1 &p, int flow)
    {
        // Calling setText emits no textEdited, so this is not the same as typing. Tests that care
        // about what happens during typing send key clicks instead.
        auto *e = static_cast<QLineEdit *>(p.Control(1009));
        e->setText(QString::number(flow));
        p.OnSelect();
    }
    QStringList Column(CSelAHUDlgPage1 &p, int col)
    {
        // Data rows count from 1 up to and including GetRowCount, as row 0 holds the headers. An
        // empty grid gives an empty list.
        QStringList values;
        for (int r = 1; r <= p.Grid()->GetRowCount(); ++r)
            values << p.Grid()->GetValueRowCol(r, col);
        return values;
    }
    // The entries of a list as item data.
    static std::vector<int> Entries(CDAOCombo *list)
    {
        // Compares lists by their stored codes and not by their texts, so the expectations don't
        // depend on the language.
        std::vector<int> data;
        for (int i = 0; i < list->count(); ++i)
            data.push_back(list->itemData(i).toInt());
        return data;
    }
    void Choose(CDAOCombo *list, int data)
    {
        // Qt sends activated for a user's choice, so the signal is emitted by hand after the
        // selection to make the page react. A failed assertion here leaves only this helper; the
        // calling test goes on.
        ASSERT_GE(list->SelectByData(data), 0) << data;
        emit list->activated(list->currentIndex());
    }

    // Members are destroyed in reverse order, which would take the spy before the document.
    // TearDown therefore releases the sheet and the document explicitly.
    PricingCatalogue cat;
    std::unique_ptr<CZolvaDoc> doc;
    std::unique_ptr<CSelAHUDlgSheet> sheet;
    HintSpy spy;
    MessageRecorder boxes;
    double m_maxSizes = -1;
};

} // namespace

// A size is listed only if its WBATT is above the flow, not equal to it. Id 21 has 42000, so 41000
// still lists it and 42000 lists nothing. At 8000 id 9 joins with its 9000 and pushes id 19 out of
// the ten rows. Types 0 and 4 list SERIE 1, type 3 lists SERIE 2 and type 2 lists SERIE 3.
TEST_F(SelAHUDlgTest, SizesBySeriesOfTheExecutionTypeAndTheirAirFlowLimit)
{
    const struct {
        int type, flow;
        QStringList ids;
    } cases[] = {
        {0, 10000, {"10", "11", "12", "13", "14", "15", "16", "17", "18", "19"}},
        {4, 8000, {"9", "10", "11", "12", "13", "14", "15", "16", "17", "18"}},
        {0, 41000, {"21"}},
        {0, 42000, {}},
        {2, 10000, {"14"}},
        {3, 10000, {"12", "20", "20"}},
    };
    for (const auto &c : cases) {
        Unit(c.type, 0);
        CSelAHUDlgPage1 &p = Open();
        List(p, c.flow);
        EXPECT_EQ(Column(p, CSelAHUDlgPage1::ColMachineId), c.ids) << c.type << " " << c.flow;
        // The unit starts each case with Portata 0. A listing that finds sizes writes the flow
        // into it, and one that finds none leaves the 0.
        EXPECT_EQ(U().Portata, c.ids.isEmpty() ? 0 : c.flow) << c.type << " " << c.flow;
    }
}

// A flow no size takes lists nothing and says why: the largest flow of the
// series, and what to change.
TEST_F(SelAHUDlgTest, AFlowNoSizeTakesSaysWhy)
{
    // The lookup gives this one message a short pattern with two places, so the test can check the
    // figures put into it without depending on the wording of a real text.
    SetTextLookup([](int id) { return id == 1570130 ? QStringLiteral("%1 above %2") : QStringLiteral("T%1").arg(id); });
    Unit(0, 0);
    CSelAHUDlgPage1 &p = Open();
    List(p, 41000);
    EXPECT_TRUE(boxes.texts().isEmpty()) << qPrintable(boxes.texts().join(u'|'));
    ASSERT_EQ(p.Grid()->GetRowCount(), 1);
    List(p, 42000);
    // 42000 equals the WBATT of the largest size in the series and is refused, where 41000 just
    // before listed one row without a message. Only the start of the second figure is compared.
    EXPECT_EQ(p.Grid()->GetRowCount(), 0);
    ASSERT_EQ(boxes.texts().size(), 1);
    EXPECT_TRUE(boxes.texts()[0].startsWith(QStringLiteral("42000 above 4"))) << qPrintable(boxes.texts()[0]);
}

// Uses the real language texts, because the short T-plus-id texts would fit in almost any column.
// Each header is measured in the font the model reports for it, and the column must be at least
// that wide.
TEST_F(SelAHUDlgTest, TheEmptySizeGridShowsItsHeadersWhole)
{
    ASSERT_TRUE(cat.openLanguages());
    SetTextLookup([](int id) { return AppLanguage().GetText(id); });
    Unit(0, 0);
    CSelAHUDlgPage1 &p = Open();
    CCoreGrid &c = p.Grid()->Grid();
    QAbstractItemModel *model = p.Grid()->model();
    for (int col : {CSelAHUDlgPage1::ColCode, CSelAHUDlgPage1::ColVelocity, CSelAHUDlgPage1::ColFaceHeight,
                    CSelAHUDlgPage1::ColFaceWidth}) {
        const QString text = c.GetValueRowCol(0, col);
        ASSERT_FALSE(text.isEmpty()) << col;
        // The grid numbers its columns from 1 for data, while the Qt model counts from 0, hence
        // col - 1 in each call that goes to the model or the table view.
        const QFontMetrics metrics(model->headerData(col - 1, Qt::Horizontal, Qt::FontRole).value<QFont>());
        EXPECT_GE(c.GetColWidth(col), metrics.horizontalAdvance(text)) << qPrintable(text);
    }
    // The inner measures, of no width before the first listing, show no
    // sliver of a cut heading; the listing shows them.
    for (int col : {CSelAHUDlgPage1::ColInnerHeight, CSelAHUDlgPage1::ColInnerWidth}) {
        // Both sides are checked, the grid's own width and the Qt view's hidden state, because
        // they have to change together: width 0 and hidden before the first listing, the same
        // non-zero width and visible after it.
        EXPECT_EQ(c.GetColWidth(col), 0) << col;
        EXPECT_TRUE(p.Grid()->isColumnHidden(col - 1)) << col;
    }
    List(p, 5000);
    ASSERT_GT(p.Grid()->GetRowCount(), 0);
    for (int col : {CSelAHUDlgPage1::ColInnerHeight, CSelAHUDlgPage1::ColInnerWidth}) {
        EXPECT_FALSE(p.Grid()->isColumnHidden(col - 1)) << col;
        EXPECT_EQ(p.Grid()->columnWidth(col - 1), c.GetColWidth(col)) << col;
    }
}

TEST_F(SelAHUDlgTest, ZeroFlowListsNothingAndTheOptionSetsTheRowLimit)
{
    // The row limit is read at each listing, so changing the option acts on the page that is
    // already open. At 10000 twelve SERIE 1 sizes qualify, ids 10 to 21: the default shows ten of
    // them, a limit of 20 shows all twelve and a limit of 3 shows the first three.
    Unit(0, 0);
    CSelAHUDlgPage1 &p = Open();
    List(p, 10000);
    ASSERT_EQ(p.Grid()->GetRowCount(), 10);
    // Select with flow 0 empties the list; the listing itself leaves it.
    List(p, 0);
    EXPECT_EQ(p.Grid()->GetRowCount(), 0);
    EXPECT_EQ(p.m_nTickedRow, 0);
    // Sets the flow directly and calls the listing without the Select step. With flow 0 it must
    // add no rows.
    p.m_nSupplyFlow = 0;
    p.ListUnitSizes();
    EXPECT_EQ(p.Grid()->GetRowCount(), 0);

    SetOptionValue(QStringLiteral("MAXNUMTAGLIEAHU"), 20);
    List(p, 10000);
    EXPECT_EQ(p.Grid()->GetRowCount(), 12); // size 9 stops below the flow
    SetOptionValue(QStringLiteral("MAXNUMTAGLIEAHU"), 3);
    List(p, 10000);
    EXPECT_EQ(Column(p, CSelAHUDlgPage1::ColMachineId), QStringList({"10", "11", "12"}));
}

// Row 1 is id 10, so each figure follows from the fixture: 10000 / (1.0 x 1.0) / 3600 = 2.78 m/s,
// height 1000 + 100, packing time 30 + 5. The code column is the text of the execution type
// followed by the stored code.
TEST_F(SelAHUDlgTest, RowShowsVelocityMeasuresAndCodes)
{
    Unit(0, 0);
    CSelAHUDlgPage1 &p = Open();
    List(p, 10000);
    CGrid1 &g = *p.Grid();
    EXPECT_EQ(g.GetValueRowCol(1, CSelAHUDlgPage1::ColVelocity), QStringLiteral("2.78"));
    EXPECT_EQ(g.GetValueRowCol(1, CSelAHUDlgPage1::ColCode), QStringLiteral("T26344 S1 10"));
    EXPECT_EQ(g.GetValueRowCol(1, CSelAHUDlgPage1::ColFaceWidth), QStringLiteral("1000"));
    EXPECT_EQ(g.GetValueRowCol(1, CSelAHUDlgPage1::ColHeight), QStringLiteral("1100"));
    EXPECT_EQ(g.GetValueRowCol(1, CSelAHUDlgPage1::ColRealId), QStringLiteral("1010"));
    EXPECT_EQ(g.GetValueRowCol(1, CSelAHUDlgPage1::ColPackTime), QStringLiteral("35.0"));
    EXPECT_EQ(g.GetValueRowCol(1, CSelAHUDlgPage1::Col15), QStringLiteral("15"));
    // Inner measures: less two panels, plus the profile allowance.
    const int deduction = int(2 * U().GetPanelThickness(true)) - U().GetProfileAllowance();
    EXPECT_EQ(g.GetValueRowCol(1, CSelAHUDlgPage1::ColInnerHeight), QString::number(1100 - deduction));
    EXPECT_EQ(g.GetValueRowCol(1, CSelAHUDlgPage1::ColInnerWidth), QString::number(1300 - deduction));
    EXPECT_TRUE(g.Grid().IsColHidden(CSelAHUDlgPage1::ColMachineId));
    EXPECT_GT(g.Grid().GetColWidth(CSelAHUDlgPage1::ColInnerHeight), 0);

    // Brand 2: the alternative code and the face width less its deduction;
    // the velocity still on the stored face.
    theApp.m_nBrand = 2;
    List(p, 10000);
    EXPECT_EQ(g.GetValueRowCol(1, CSelAHUDlgPage1::ColCode), QStringLiteral("T26344 A10"));
    EXPECT_EQ(g.GetValueRowCol(1, CSelAHUDlgPage1::ColFaceWidth), QStringLiteral("900"));
    EXPECT_EQ(g.GetValueRowCol(1, CSelAHUDlgPage1::ColVelocity), QStringLiteral("2.78"));
}

// In type 3 the first four characters of the code are cut, so "CMP ZV 12" shows as "ZV 12" after
// the type's text. The size option is 1 for a " FC" ending under brand 1 and for a " LW" ending of
// the alternative code under brand 2; brand 3 flags neither.
TEST_F(SelAHUDlgTest, CompactExecutionDropsThePrefixAndFlagsTheSizeOption)
{
    const struct {
        int brand;
        QStringList codes, options;
    } cases[] = {
        {1, {"T26349 ZV 12", "T26349 ZV 20 FC", "T26349 ZV 20"}, {"0", "1", "0"}},
        {2, {"T26349 A12", "T26349 A20", "T26349 A20 LW"}, {"0", "0", "1"}},
        {3, {"T26349 ZV 12", "T26349 ZV 20 FC", "T26349 ZV 20"}, {"0", "0", "0"}},
    };
    for (const auto &c : cases) {
        theApp.m_nBrand = c.brand;
        Unit(3, 0);
        CSelAHUDlgPage1 &p = Open();
        List(p, 10000);
        EXPECT_EQ(Column(p, CSelAHUDlgPage1::ColCode), c.codes) << c.brand;
        EXPECT_EQ(Column(p, CSelAHUDlgPage1::ColSizeOption), c.options) << c.brand;
        // Stored measures, without panel deductions.
        EXPECT_EQ(p.Grid()->GetValueRowCol(1, CSelAHUDlgPage1::ColInnerHeight), QStringLiteral("1300"));
    }
}

// Row 3 is id 12. The tick marks that row alone, and OK then copies the row into the unit,
// including the backup height and base.
TEST_F(SelAHUDlgTest, TickAndOkWriteTheSizeIntoTheUnit)
{
    Unit(0, 0);
    U().SpessorePannelli = 1;
    CSelAHUDlgPage1 &p = Open();
    List(p, 10000);
    p.Grid()->OnCheckClicked(3, CSelAHUDlgPage1::ColTick);
    EXPECT_EQ(Column(p, CSelAHUDlgPage1::ColTick), QStringList({"0", "0", "1", "0", "0", "0", "0", "0", "0", "0"}));
    // The ticked row is coloured in column 2 but not in column 4, where it must look like the
    // unticked row next to it.
    EXPECT_EQ(p.Grid()->ComposeStyleRowCol(3, 2).GetInterior(), QColor(0, 0, 128));
    EXPECT_EQ(p.Grid()->ComposeStyleRowCol(2, 2).GetInterior(), QColor(Qt::white));
    EXPECT_EQ(p.Grid()->ComposeStyleRowCol(3, 4).GetInterior(), p.Grid()->ComposeStyleRowCol(2, 4).GetInterior());
    // Size 12 with panel code 1: the 45-mm series.
    EXPECT_EQ(U().Serie, 1);
    EXPECT_EQ(p.List(1014)->currentText(), QStringLiteral("45 mm"));
    // Cleared after the tick, so that the size hint counted below can only come from OK.
    spy.hints.clear();
    ASSERT_TRUE(sheet->OnOK());
    EXPECT_EQ(sheet->ResultMachineId(), 12);
    EXPECT_EQ(U().IDMacchina, 12);
    EXPECT_EQ(U().IDMacchinaReale, 1012);
    EXPECT_EQ(U().NumeroMacchina, 12);
    EXPECT_EQ(U().sigla, QStringLiteral("T26344 S1 12"));
    EXPECT_EQ(U().Altezza, 1120);
    EXPECT_EQ(U().Base, 1320);
    EXPECT_EQ(U().altbkp, 1120);
    EXPECT_EQ(U().basebkp, 1320);
    EXPECT_EQ(U().Alt1, 1100);
    EXPECT_EQ(U().Base1, 1100);
    // 10000 / 1.21 / 3600 is about 2.296. The tolerance of 0.005 also accepts that value rounded
    // to two decimals, 2.30.
    EXPECT_NEAR(U().Velgas, 10000 / (1.1 * 1.1) / 3600, 0.005);
    EXPECT_EQ(U().m_dPackagingTime, 36.0);
    // No return position was set, so the return flow stays 0 after OK. The next test sets one and
    // gets the return line filled.
    EXPECT_EQ(U().Portatarip, 0);
    EXPECT_EQ(U().ESECUZIONE, 0);
    EXPECT_GE(spy.count(HINT_UNIT_SIZE_APPLIED), 1);
}

// With PosRipresa set, OK also fills the return flow, velocity and size. All three are written
// from the same listed size: 7200 is below the 9000 of id 9, which is therefore row 1, and 7200 /
// 0.81 / 3600 gives about 2.47 m/s.
TEST_F(SelAHUDlgTest, OkWithASplitSetsTheReturnLine)
{
    Unit(0, 10000);
    U().PosRipresa = 1;
    CSelAHUDlgPage1 &p = Open();
    // The return flow follows the supply flow while it is typed.
    auto *supply = static_cast<QLineEdit *>(p.Control(1009));
    // Real key clicks are needed, as the return edit has to follow at each key and not only at
    // Select.
    supply->clear();
    QTest::keyClicks(supply, "7200");
    EXPECT_EQ(static_cast<QLineEdit *>(p.Control(1026))->text(), QStringLiteral("7200"));
    p.OnSelect();
    p.Grid()->OnCheckClicked(1, CSelAHUDlgPage1::ColTick);
    ASSERT_TRUE(sheet->OnOK());
    // Size 9 (face 900 x 900) is the first for 7200 m³/h.
    EXPECT_EQ(U().Portatarip, 7200);
    EXPECT_NEAR(U().VelgasRip, 7200 / 0.81 / 3600, 0.001);
    EXPECT_EQ(U().IDAhuRip, 9);
}

// Opening lists the sizes by itself when the unit has a flow, and ticks the row that matches both
// the machine id and WCZolva0. Id 20 with WCZolva0 1 is row 3, not row 2. Its code has no " FC",
// so the unit's flag drops from 1 to 0.
TEST_F(SelAHUDlgTest, ReopeningTicksTheUnitsSizeAndVariant)
{
    Unit(3, 10000);
    U().IDMacchina = 20;
    U().WCZolva0 = 1;
    U().OPZIONEGRANDEZZA = 1;
    CSelAHUDlgPage1 &p = Open();
    EXPECT_EQ(p.m_nTickedRow, 3);
    EXPECT_EQ(Column(p, CSelAHUDlgPage1::ColTick), QStringList({"0", "0", "1"}));
    // Row 3 is no size-option row: the unit's flag follows it, without a hint.
    EXPECT_EQ(U().OPZIONEGRANDEZZA, 0);
    EXPECT_EQ(spy.count(HINT_REFILL_GRIDS), 0);
}

// Leaving the first page needs a ticked size. Without one the page change and OK are both refused,
// the unit's size becomes -1 and no size hint is sent.
TEST_F(SelAHUDlgTest, NoTickKeepsThePageWithItsMessageAndCancelReturnsNoSize)
{
    // A size the list holds, in another variant: nothing is ticked.
    Unit(0, 0);
    U().IDMacchina = 12;
    // Id 12 is in the list, but its row has WCZOLVA0 0. The value 7 matches no row, so the page
    // must not tick the size on its id alone.
    U().WCZolva0 = 7;
    CSelAHUDlgPage1 &p = Open();
    List(p, 10000);
    ASSERT_EQ(p.m_nTickedRow, 0);
    spy.hints.clear();
    boxes.clear();
    EXPECT_FALSE(sheet->SetActivePage(1));
    EXPECT_EQ(sheet->GetActiveIndex(), 0);
    EXPECT_EQ(boxes.texts(), QStringList{QStringLiteral("T102005")});
    EXPECT_EQ(U().IDMacchina, -1);
    EXPECT_FALSE(sheet->OnOK());
    EXPECT_EQ(sheet->result(), 0);
    EXPECT_EQ(spy.count(HINT_UNIT_SIZE_APPLIED), 0);

    // Cancel through the frame's entry: no size, and an untouched unit stays.
    struct : IFrameDialogs {
        bool RunCalcParameters(CZolvaDoc *, bool) override { return false; }
    } none;
    dialog_forms::InstallDialogs();
    U().IDMacchina = 14;
    U().Portata = 0;
    const int serie = U().Serie, panel = U().SpessorePannelli;
    // The wizard call below blocks until the sheet closes, so the click is queued first and runs
    // inside the wizard's own event loop. The visibility test skips the fixture's own sheet, which
    // still exists but was never shown.
    QTimer::singleShot(0, [] {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *s = dynamic_cast<CSelAHUDlgSheet *>(w); s && s->isVisible())
                s->CancelButton()->click();
    });
    // -1 means that no size was chosen. The unit must also keep its size, series and panel
    // thickness, which the wizard can change while it is open.
    EXPECT_EQ(RunUnitSizeWizard(*doc), -1);
    EXPECT_EQ(U().IDMacchina, 14);
    EXPECT_EQ(U().Serie, serie);
    EXPECT_EQ(U().SpessorePannelli, panel);
    SetFrameDialogs(&none);
    EXPECT_EQ(RunUnitSizeWizard(*doc), -1);
    // The frame holds a pointer to the local object above, so it has to be cleared before the test
    // returns.
    SetFrameDialogs(nullptr);
}

// The unit already has size 15 and a flow, so the sheet opens with that row ticked and OK can be
// pressed at once. The entry answers the machine id, 15, while the real id 1015 goes into the
// unit.
TEST_F(SelAHUDlgTest, OkThroughTheFrameEntryAnswersTheMachineId)
{
    dialog_forms::InstallDialogs();
    Unit(0, 10000);
    U().IDMacchina = 15;
    QTimer::singleShot(0, [] {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *s = dynamic_cast<CSelAHUDlgSheet *>(w); s && s->isVisible())
                s->OkButton()->click();
    });
    EXPECT_EQ(RunUnitSizeWizard(*doc), 15);
    EXPECT_EQ(U().IDMacchinaReale, 1015);
    SetFrameDialogs(nullptr);
}

// Return must move the focus and not press a default button: the sheet stays open with no result.
// Focus works only in an active, shown window, hence the activation and the event processing
// before the key.
TEST_F(SelAHUDlgTest, EnterMovesToTheNextControl)
{
    Unit(0, 10000);
    CSelAHUDlgPage1 &p = Open();
    sheet->show();
    QApplication::setActiveWindow(sheet.get());
    p.Control(1009)->setFocus();
    QApplication::processEvents();
    ASSERT_TRUE(p.Control(1009)->hasFocus());
    QTest::keyClick(p.Control(1009), Qt::Key_Return);
    EXPECT_FALSE(p.Control(1009)->hasFocus());
    EXPECT_TRUE(sheet->isVisible());
    EXPECT_EQ(sheet->result(), 0);
}

// Each line has an edit in m³/h and an alternative one whose unit is chosen in a list; typing in
// either updates the flow. The return line follows the supply line, but typing in the return line
// leaves the supply alone.
TEST_F(SelAHUDlgTest, AirFlowPairs)
{
    Unit(0, 10000);
    U().PosRipresa = 1;
    U().Portatarip = 10000;
    CSelAHUDlgPage1 &p = Open();
    auto edit = [&](int id) { return static_cast<QLineEdit *>(p.Control(id)); };
    EXPECT_EQ(edit(1010)->text(), QStringLiteral("5886"));
    // To m³/s: 2.78, which is 10008 m³/h.
    Choose(p.List(1033), 2);
    EXPECT_EQ(edit(1010)->text(), QStringLiteral("2.78"));
    // Changing the unit takes the rounded figure back as the flow: 10000 / 3600 shows as 2.78, and
    // 2.78 x 3600 is 10008. The m³/h edit shows the new flow too.
    EXPECT_EQ(p.m_nSupplyFlow, 10008);
    EXPECT_EQ(edit(1009)->text(), QStringLiteral("10008"));
    // "2." waits for its decimals, on both lines.
    edit(1010)->clear();
    QTest::keyClicks(edit(1010), "2");
    EXPECT_EQ(p.m_nSupplyFlow, 7200);
    QTest::keyClicks(edit(1010), ".");
    // The flow stays 2 x 3600 = 7200 and the text keeps its point. If the edit were rewritten from
    // the flow at this key, the point would vanish and 2.5 could not be typed.
    EXPECT_EQ(p.m_nSupplyFlow, 7200);
    EXPECT_EQ(edit(1010)->text(), QStringLiteral("2."));
    QTest::keyClicks(edit(1010), "5");
    EXPECT_EQ(p.m_nSupplyFlow, 9000);
    EXPECT_EQ(p.m_nReturnFlow, 9000);
    Choose(p.List(1034), 2);
    edit(1028)->clear();
    QTest::keyClicks(edit(1028), "1.");
    EXPECT_EQ(p.m_nReturnFlow, 3600);
    EXPECT_EQ(edit(1028)->text(), QStringLiteral("1."));
    QTest::keyClicks(edit(1028), "5");
    EXPECT_EQ(p.m_nReturnFlow, 5400);
    // An emptied supply edit is no flow: nothing follows it, and leaving it
    // says so once and shows the flow again.
    edit(1009)->selectAll();
    QTest::keyClick(edit(1009), Qt::Key_Backspace);
    EXPECT_EQ(p.m_nSupplyFlow, 9000);
    EXPECT_EQ(p.m_nReturnFlow, 5400);
    EXPECT_TRUE(boxes.texts().isEmpty());
    // Sent by hand, as the sheet isn't shown and the edit never loses a real focus. Before this
    // the emptied edit kept the last flow of 9000 without a message.
    emit edit(1009)->editingFinished();
    EXPECT_EQ(boxes.texts().size(), 1);
    EXPECT_EQ(edit(1009)->text(), QStringLiteral("9000"));
    EXPECT_EQ(p.m_nSupplyFlow, 9000);
    EXPECT_EQ(p.m_nReturnFlow, 5400);
}

// A refused flow gives one message, and the edit, the flow and the list go back to the last good
// state. "12a" has its own text; a negative flow, zero and a figure too large for a 32-bit int
// share another.
TEST_F(SelAHUDlgTest, AFlowThatIsNoNumberGetsItsMessageAndListsNothing)
{
    Unit(0, 0);
    CSelAHUDlgPage1 &p = Open();
    List(p, 10000);
    ASSERT_EQ(p.Grid()->GetRowCount(), 10);
    const struct {
        const char *typed, *box;
    } cases[] = {{"12a", "T29705"}, {"99999999999", "T979300"}, {"-5", "T979300"}, {"0", "T979300"}};
    for (const auto &[text, box] : cases) {
        boxes.clear();
        auto *flow = static_cast<QLineEdit *>(p.Control(1009));
        flow->selectAll();
        flow->insert(QString::fromLatin1(text)); // typed
        // Called with true, a bad flow is refused and the ten rows stay. The List helper calls it
        // without the argument, and there a flow of 0 empties the list.
        p.OnSelect(true);
        EXPECT_EQ(boxes.texts(), QStringList{QString::fromLatin1(box)}) << text;
        EXPECT_EQ(flow->text(), QStringLiteral("10000")) << text;
        EXPECT_EQ(p.m_nSupplyFlow, 10000) << text;
        EXPECT_EQ(p.Grid()->GetRowCount(), 10) << text;
    }
    // An alternative figure no flow follows from: nothing followed while
    // typed, refused once when left.
    boxes.clear();
    auto *alt = static_cast<QLineEdit *>(p.Control(1010));
    const QString shown = alt->text();
    alt->selectAll();
    // 9e999 has the form of a number but lies beyond the range of a double, so no flow can be
    // worked out from it. Typing it changes nothing, and leaving the edit gives the message and
    // the former figure.
    alt->insert(QStringLiteral("9e999"));
    p.OnSupplyAltChanged();
    EXPECT_TRUE(boxes.texts().isEmpty());
    emit alt->editingFinished();
    EXPECT_EQ(boxes.texts(), QStringList{QStringLiteral("T979301")});
    EXPECT_EQ(alt->text(), shown);
    EXPECT_EQ(p.m_nSupplyFlow, 10000);
}

// Typing says nothing, whatever the text is on its way (a sign, a figure
// below the range); "Seleziona" says it once. With no flow at all the list
// is empty and says why.
TEST_F(SelAHUDlgTest, AFlowIsJudgedOnceWhenSelectedAndAnEmptyListSaysWhy)
{
    Unit(0, 0);
    CSelAHUDlgPage1 &p = Open();
    auto *flow = static_cast<QLineEdit *>(p.Control(1009));
    auto *select = static_cast<QPushButton *>(p.Control(1080));
    ASSERT_EQ(flow->text(), QStringLiteral("0"));
    boxes.clear();
    // The real button is clicked here, so its connection to the page is tested as well.
    select->click();
    EXPECT_EQ(boxes.texts(), QStringList{QStringLiteral("T979300")}); // no flow: no size, and why
    EXPECT_EQ(p.Grid()->GetRowCount(), 0);

    List(p, 10000);
    ASSERT_EQ(p.Grid()->GetRowCount(), 10);
    boxes.clear();
    flow->selectAll();
    // The text passes through "-", "-4", "-40" and so on, none of them a flow. The page must stay
    // silent at each key and keep 10000 until Select judges the whole text.
    QTest::keyClicks(flow, QStringLiteral("-4000"));
    EXPECT_TRUE(boxes.texts().isEmpty()) << boxes.texts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(p.m_nSupplyFlow, 10000);
    select->click();
    EXPECT_EQ(boxes.texts(), QStringList{QStringLiteral("T979300")});
    EXPECT_EQ(flow->text(), QStringLiteral("10000"));
    EXPECT_EQ(p.m_nSupplyFlow, 10000);
    EXPECT_EQ(p.Grid()->GetRowCount(), 10);
}

// The type and the ticked size together decide the one series offered and the panels that go with
// it. In type 0, id 12 gives 45 mm with panels 1 and 2, while id 20 gives 65 mm with panel 2 only,
// so the unit's panel 1 is no longer offered.
TEST_F(SelAHUDlgTest, SeriesAndPanelListsByTypeAndSize)
{
    const struct {
        int type, panel, tickedRow;
        QString series;
        int serie;
        std::vector<int> panels;
    } cases[] = {
        {0, 1, 3, "45 mm", 1, {1, 2}},  // machine id 12
        {0, 1, 11, "65 mm", 4, {2}},    // machine id 20
        {2, 4, 3, "60 mm TT", 6, {4}},
        {4, 2, 3, "65 mm TT", 6, {2}},
    };
    for (const auto &c : cases) {
        Unit(c.type, 0);
        U().SpessorePannelli = std::int16_t(c.panel);
        // Id 20 is row 11 at this flow, one past the default ten rows, so the limit has to be
        // raised before the listing.
        SetOptionValue(QStringLiteral("MAXNUMTAGLIEAHU"), 12);
        CSelAHUDlgPage1 &p = Open();
        List(p, 10000);
        p.Grid()->OnCheckClicked(c.tickedRow, CSelAHUDlgPage1::ColTick);
        EXPECT_EQ(p.List(1014)->count(), 1) << c.type;
        EXPECT_EQ(p.List(1014)->currentText(), c.series) << c.type;
        EXPECT_EQ(p.List(1014)->GetSelectedData(), c.serie) << c.type;
        EXPECT_EQ(Entries(p.List(1015)), c.panels) << c.type;
    }
}

// Type 3 fixes the panel at 2, locks the panel and series lists and turns comfort on; going back
// to type 0 restores panel 1 and clears comfort and hygiene. Messages to the frame go out at once,
// but hints to the document's views are held until SendHeldHints.
TEST_F(SelAHUDlgTest, ExecutionTypeSwitches)
{
    Unit(0, 10000);
    U().SpessorePannelli = 1;
    U().IMBALLO = 3;
    CSelAHUDlgPage1 &p = Open();
    NotifierRecorder sent;
    Choose(p.List(1047), 3);
    EXPECT_EQ(U().ESECUZIONE, 3);
    EXPECT_FALSE(p.List(1015)->isEnabled());
    EXPECT_FALSE(p.List(1014)->isEnabled());
    EXPECT_EQ(U().SpessorePannelli, 2);
    EXPECT_TRUE(p.Check(1334)->isChecked());
    EXPECT_FALSE(p.Check(1334)->isHidden());
    EXPECT_EQ(U().COMFORT, 1);
    EXPECT_EQ(U().IMBALLO, 3);
    EXPECT_EQ(p.List(1210)->GetSelectedData(), 3);
    EXPECT_EQ(Entries(p.List(1020)), (std::vector<int>{1, 5, 3}));
    EXPECT_FALSE(sent.find(UM_PRICE_LIST_CHANGED).empty());
    EXPECT_FALSE(sent.find(UM_REDRAW_SCHEMATIC).empty());
    // The forms refill their grids when the sheet's OK sends what it held.
    EXPECT_EQ(spy.count(HINT_REFILL_GRIDS), 0);
    doc->SendHeldHints();
    EXPECT_EQ(spy.count(HINT_REFILL_GRIDS), 1);

    // Hygiene, then back to type 0 and to type 3 again: packing 6.
    p.Check(1335)->click();
    // Hygiene sets packing 6, which type 0 doesn't offer. The switch back must therefore return
    // the unit to packing 3, the value it had before.
    EXPECT_EQ(U().IMBALLO, 6);
    Choose(p.List(1047), 0);
    EXPECT_EQ(U().SpessorePannelli, 1);
    EXPECT_TRUE(p.List(1015)->isEnabled());
    EXPECT_TRUE(p.Check(1334)->isHidden());
    EXPECT_EQ(U().COMFORT, 0);
    EXPECT_EQ(U().HYGIENE, 0);
    EXPECT_EQ(U().IMBALLO, 3);
    EXPECT_EQ(Entries(p.List(1020)), (std::vector<int>{1, 5, 2, 3, 8}));
    EXPECT_FALSE(p.Check(1239)->isEnabled());

    // Types 2 and 4 have the thermal-break profile.
    for (int type : {2, 4}) {
        // The box is checked but disabled: the type decides the profile, and the user can't change
        // it. The " TT" in the series text has to agree with it.
        Choose(p.List(1047), type);
        EXPECT_TRUE(p.Check(1239)->isChecked()) << type;
        EXPECT_FALSE(p.Check(1239)->isEnabled()) << type;
        EXPECT_EQ(U().TAGLIOTERMICO, 1) << type;
        EXPECT_TRUE(p.List(1014)->currentText().contains(QStringLiteral(" TT"))) << type;
    }
}

// Each case gives the execution type, the size option, the id of a list and the codes it must
// offer, in that order. A type that drops a code from a list also needs a fallback for units that
// still hold it, which the second half checks.
TEST_F(SelAHUDlgTest, MaterialListsByTypeAndSizeOption)
{
    const struct {
        int type, option;
        int list;
        std::vector<int> entries;
    } cases[] = {
        {0, 0, 1215, {1, 3, 8}}, {3, 1, 1215, {1, 3}},       {0, 0, 1031, {0, 2}},    {3, 0, 1031, {0, 1, 2}},
        {3, 1, 1031, {0}},       {0, 0, 1210, {1, 2, 4, 3}}, {3, 0, 1210, {3, 5}},    {3, 1, 1210, {3}},
        {0, 0, 1038, {1, 3, 8}}, {3, 0, 1038, {1, 3}},       {0, 0, 1040, {1}},       {3, 0, 1040, {1, 4}},
        {3, 0, 1022, {6, 1, 3}}, {0, 0, 1022, {6, 1, 2, 3, 8}},
    };
    for (const auto &c : cases) {
        Unit(c.type, 0);
        U().OPZIONEGRANDEZZA = c.option;
        CSelAHUDlgPage1 &p = Open();
        EXPECT_EQ(Entries(p.List(c.list)), c.entries) << c.type << " " << c.option << " " << c.list;
    }
    // Kept values that a type no longer offers fall back.
    Unit(0, 0);
    U().CLASSESERRANDE = 4;
    U().Viteria = 8;
    CSelAHUDlgPage1 &p = Open();
    // The unit holds 4, which list 1040 offers in type 3 but not in type 0, so the list falls back
    // to 1. The same happens below with 8 in list 1038 once the type is 3.
    p.FillMaterialCombos(0, 0);
    EXPECT_EQ(p.List(1040)->GetSelectedData(), 1);
    U().ESECUZIONE = 3;
    p.FillMaterialCombos(3, 0);
    EXPECT_EQ(p.List(1038)->GetSelectedData(), 1);
    // In type 3 the inner material follows an outer 1 or 3.
    Choose(p.List(1018), 3);
    EXPECT_EQ(p.List(1020)->GetSelectedData(), 3);
}

// The ticked box is disabled, so the pair can't be cleared; one can only be exchanged for the
// other. Hygiene brings its own materials, damper class 4 and packing 6, and returning to comfort
// sets 1 and 3 again.
TEST_F(SelAHUDlgTest, ComfortAndHygieneActAsAPair)
{
    Unit(3, 0);
    U().COMFORT = 1;
    CSelAHUDlgPage1 &p = Open();
    EXPECT_FALSE(p.Check(1334)->isEnabled());
    p.Check(1335)->click();
    EXPECT_EQ(p.List(1018)->GetSelectedData(), 5);
    EXPECT_EQ(p.List(1020)->GetSelectedData(), 5);
    EXPECT_EQ(p.List(1215)->GetSelectedData(), 3);
    EXPECT_EQ(p.List(1040)->GetSelectedData(), 4);
    EXPECT_EQ(U().IMBALLO, 6);
    EXPECT_EQ(U().HYGIENE, 1);
    EXPECT_EQ(U().COMFORT, 0);
    EXPECT_FALSE(p.Check(1335)->isEnabled());
    EXPECT_TRUE(p.Check(1334)->isEnabled());
    p.Check(1334)->click();
    EXPECT_EQ(p.List(1040)->GetSelectedData(), 1);
    EXPECT_EQ(U().IMBALLO, 3);
    EXPECT_EQ(U().COMFORT, 1);
    EXPECT_EQ(U().HYGIENE, 0);
}

// Choosing 0 in list 1031 forces list 1022 to 1 and locks it. The second half makes three changes
// that write to the unit at once, while the views hear of them only later.
TEST_F(SelAHUDlgTest, RoofTypeRulesAndTheNoticesTheSheetHoldsForItsOk)
{
    Unit(0, 0);
    U().TETTOINCLINATO = 2;
    CSelAHUDlgPage1 &p = Open();
    EXPECT_TRUE(p.List(1022)->isEnabled());
    Choose(p.List(1031), 0);
    EXPECT_EQ(p.List(1022)->GetSelectedData(), 1);
    EXPECT_FALSE(p.List(1022)->isEnabled());

    NotifierRecorder sent;
    spy.hints.clear();
    Choose(p.List(1044), 3);
    EXPECT_EQ(U().STATOFILTRI, 3);
    p.Check(1284)->click();
    EXPECT_EQ(U().ARI, 1);
    p.Check(1283)->click();
    EXPECT_EQ(U().ECO, 1);
    // The notices wait for the sheet's OK (Cancel drops them with the unit's changes).
    EXPECT_TRUE(spy.hints.empty());
    doc->SendHeldHints();
    // Three changes lead to four kinds of hint, each of them sent once when the held ones are
    // released.
    EXPECT_EQ(spy.count(HINT_FILTER_STATE_CHANGED), 1);
    EXPECT_EQ(spy.count(HINT_COIL_RATING_CHANGED), 1);
    EXPECT_EQ(spy.count(HINT_ECODESIGN_RUNAROUND), 1);
    EXPECT_EQ(spy.count(HINT_ECODESIGN_RECOVERY), 1);
}

// A packing the type doesn't offer falls back to one it does: 2 shows as 3 in type 3. Leaving the
// page then writes the shown value into the unit, so the fallback isn't only on screen.
TEST_F(SelAHUDlgTest, CasingPageListsByExecutionType)
{
    const struct {
        int type, packing, option;
        std::vector<int> packings, screws;
        int shownPacking;
        bool doors;
    } cases[] = {
        {0, 2, 0, {1, 2, 3, 4, 5}, {1, 2, 3}, 2, true},
        {3, 2, 0, {1, 3, 4, 5, 6}, {1, 3}, 3, true},
        {3, 3, 1, {1, 3, 4, 5, 6}, {1, 3}, 3, false},
    };
    for (const auto &c : cases) {
        Unit(c.type, 0);
        U().IMBALLO = c.packing;
        U().OPZIONEGRANDEZZA = c.option;
        U().Tamponamenti = 2;
        Open();
        // The page is driven by hand and not through the tabs: create, activate, then leave. The
        // controls must exist before OnSetActive can fill them.
        sheet->Page2()->EnsureCreated();
        sheet->Page2()->OnSetActive();
        CSelAHUDlgPage2 &p2 = *sheet->Page2();
        EXPECT_EQ(Entries(p2.List(1215)), c.packings) << c.type;
        EXPECT_EQ(Entries(p2.List(1228)), c.screws) << c.type;
        EXPECT_EQ(p2.List(1215)->GetSelectedData(), c.shownPacking) << c.type;
        EXPECT_EQ(p2.List(1226)->isEnabled(), c.doors) << c.type;
        EXPECT_EQ(p2.List(1225)->isEnabled(), c.type != 3) << c.type;
        EXPECT_EQ(p2.List(1224)->GetSelectedData(), 2);
        EXPECT_FALSE(p2.List(1224)->isEnabled());
        p2.List(1212)->SelectByData(0);
        // The unit takes the page's choices here. The 0 selected in list 1212 just before arrives
        // as latoattacchi.
        EXPECT_TRUE(p2.OnKillActive());
        EXPECT_EQ(U().IMBALLO, c.shownPacking) << c.type;
        EXPECT_EQ(U().latoattacchi, 0);
    }
}

// A dry summer temperature of -99 marks a unit without a climate. The page then shows the first
// place but keeps its controls disabled, and leaving it must not write that place into the unit:
// COUNTRY stays -1 and the temperature -99.
TEST_F(SelAHUDlgTest, ClimatePage)
{
    Unit(0, 0);
    U().TEMPDRYSUM = -99.0;
    U().TEMPWDRYSUM = -4.3;
    Open();
    CSelAHUDlgPage4 &p4 = *sheet->Page4();
    p4.EnsureCreated();
    for (int id : {1049, 1344, 1027, 1028, 1029, 1030})
        EXPECT_FALSE(p4.Control(id)->isEnabled()) << id;
    // The first place and its first station.
    EXPECT_EQ(p4.List(1049)->currentText(), QStringLiteral("Cote d'Ivoire"));
    EXPECT_EQ(p4.List(1344)->currentText(), QStringLiteral("Abidjan Port Bouet"));
    EXPECT_EQ(static_cast<QLineEdit *>(p4.Control(1030))->text(), QStringLiteral("-4.3"));
    EXPECT_TRUE(p4.OnKillActive());
    EXPECT_EQ(U().COUNTRY, -1);
    EXPECT_EQ(U().TEMPDRYSUM, -99.0);

    // A unit with a climate: another place takes its first station's values.
    sheet.reset();
    U().TEMPDRYSUM = 33.2;
    U().COUNTRY = U().PLACE = 1;
    Open();
    CSelAHUDlgPage4 &q = *sheet->Page4();
    q.EnsureCreated();
    EXPECT_TRUE(q.List(1049)->isEnabled());
    EXPECT_FALSE(q.Control(1030)->isEnabled());
    EXPECT_EQ(q.List(1049)->currentText(), QStringLiteral("Milano Linate"));
    // Choosing a place selects its first station and writes that station's temperatures straight
    // into the unit. PLACE takes the entry's data, 5, while COUNTRY becomes 6, so the two fields
    // are not interchangeable although both started at 1.
    Choose(q.List(1049), 5);
    ASSERT_EQ(q.List(1344)->count(), 2);
    EXPECT_EQ(q.List(1344)->currentText(), QStringLiteral("Torino Bric della Croce"));
    EXPECT_EQ(U().COUNTRY, 6);
    EXPECT_EQ(U().PLACE, 5);
    EXPECT_EQ(U().TEMPDRYSUM, 29.8);
    EXPECT_EQ(U().TEMPWETSUM, 21.0);
    EXPECT_EQ(U().TEMPDEWSUM, 19.6);
    EXPECT_EQ(U().TEMPWDRYSUM, -7.9);
    // The place with an apostrophe lists its station.
    Choose(q.List(1049), 7);
    EXPECT_EQ(q.List(1344)->currentText(), QStringLiteral("Abidjan Port Bouet"));
    EXPECT_EQ(U().TEMPDRYSUM, 33.0);
    // A temperature that is no number, or past any climate's, keeps the page.
    for (const char *typed : {"3x", "120", "-150"}) {
        boxes.clear();
        static_cast<QLineEdit *>(q.Control(1027))->setText(QString::fromLatin1(typed));
        // The page stays open with one message per attempt, and the unit keeps the 33.0 of the
        // last good station. "3x" fails as a number; 120 and -150 are numbers outside the accepted
        // range.
        EXPECT_FALSE(q.OnKillActive()) << typed;
        EXPECT_EQ(boxes.texts().size(), 1) << typed;
        EXPECT_EQ(U().TEMPDRYSUM, 33.0) << typed;
    }
}

// Checks the layout with the real English texts: no visible label or check box may be narrower
// than its text needs, and no list entry may be empty. Type 3 is used with a size and a climate
// already set, so the pages can be switched.
TEST_F(SelAHUDlgTest, EveryPageShowsItsTextsWhole)
{
    ASSERT_TRUE(cat.openLanguages());
    SetTextLookup([](int id) { return AppLanguage().GetText(id); });
    Unit(3, 10000);
    U().IDMacchina = 12;
    U().TEMPDRYSUM = 33.2;
    U().COUNTRY = U().PLACE = 1;
    Open();
    sheet->show();
    QApplication::processEvents();
    // The apply-to-all page is a fourth tab once the program's dialogs are registered.
    const char *names[] = {"size", "casing", "climate", "all-units"};
    // The names array is indexed by tab number below, so the sheet must not have more tabs than
    // names.
    ASSERT_LE(sheet->Tabs()->count(), int(std::size(names)));
    for (int tab = 0; tab < sheet->Tabs()->count(); ++tab) {
        ASSERT_TRUE(sheet->SetActivePage(tab)) << tab;
        QApplication::processEvents();
        sheet->grab().toImage().save(
            QStringLiteral(ZOLVA_BINARY_DIR "/unit-wizard-%1.png").arg(QLatin1String(names[tab])));
        EXPECT_FALSE(sheet->Tabs()->tabText(tab).isEmpty()) << tab;
        int shown = 0;
        for (QWidget *w : sheet->Tabs()->widget(tab)->findChildren<QWidget *>()) {
            // Controls that the execution type hides may have any size or text, so they are left
            // out. This works only after the tab has been made active, since widgets on other tabs
            // aren't visible.
            if (!w->isVisible())
                continue;
            ++shown;
            if (auto *label = qobject_cast<QLabel *>(w)) {
                EXPECT_FALSE(label->text().isEmpty()) << qPrintable(label->objectName());
                EXPECT_GE(label->width(), label->sizeHint().width()) << qPrintable(label->objectName());
            } else if (auto *box = qobject_cast<QCheckBox *>(w)) {
                EXPECT_FALSE(box->text().isEmpty()) << qPrintable(box->objectName());
                EXPECT_GE(box->width(), box->sizeHint().width()) << qPrintable(box->objectName());
            } else if (auto *list = qobject_cast<QComboBox *>(w)) {
                for (int i = 0; i < list->count(); ++i)
                    EXPECT_FALSE(list->itemText(i).isEmpty()) << qPrintable(list->objectName()) << " " << i;
            }
        }
        // Without this a page that showed nothing would pass, as the loop would have nothing to
        // check.
        EXPECT_GT(shown, 5) << tab;
    }
}

// A construction code means one thing wherever it shows: the wizard's
// entry, the data sheet's and drawings' text (the report codes 21, 22 and
// 18), the size list's execution word and what the price sheet costs (the
// sheet-metal word, the insulation components), in both languages and in
// every execution type's lists.
TEST_F(SelAHUDlgTest, EachConstructionCodeMeansOneThingInTheWizardTheReportAndThePrices)
{
    ASSERT_TRUE(cat.openLanguages());
    SetTextLookup([](int id) { return AppLanguage().GetText(id); });
    // What the English texts name, and what that thing is priced as.
    const std::map<QString, QString> sheetWords = {
        {QStringLiteral("Galvanised steel"), QStringLiteral("LAMZN")},
        {QStringLiteral("Pre-painted steel"), QStringLiteral("LAMPREV")},
        {QStringLiteral("Aluminium"), QStringLiteral("LAMAL")},
        {QStringLiteral("AISI 304 stainless steel"), QStringLiteral("LAMINOX")},
        {QStringLiteral("AISI 316 stainless steel"), QStringLiteral("LAMINOX316")},
    };
    const std::map<QString, QString> insulationCodes = {
        {QStringLiteral("Polyurethane"), QStringLiteral("ISP-POLIOLO")},
        {QStringLiteral("Mineral wool"), QStringLiteral("ISL-50")},
    };
    // Reads one value the way the report does, by a key such as "/v22", from the unit as it stands
    // at the time of the call. Each code must therefore be written into the unit first.
    const auto report = [this](int code) {
        QString v;
        zolva::reports::GetReportValue(U(), 0, QStringLiteral("/v%1").arg(code), v);
        return v;
    };
    // These collect the codes the loops really met. The comparison at the end makes sure that no
    // expected code was missing from the lists and that none was added unnoticed.
    std::set<int> materials, executions;
    for (const char *language : {"English", "Italiano"}) {
        // Both languages are switched together: the wizard's texts and the printed texts are
        // compared below, and would differ if only one of them changed.
        ASSERT_TRUE(AppLanguage().Open(QLatin1String(language)) && AppPrintLanguage().Open(QLatin1String(language)));
        const bool english = QLatin1String(language) == QLatin1String("English");
        for (const int type : {0, 4, 2, 3}) {
            SCOPED_TRACE(QStringLiteral("%1, execution %2").arg(QLatin1String(language)).arg(type).toStdString());
            sheet.reset();
            Unit(type, 10000);
            CSelAHUDlgPage1 &p = Open();
            for (const int listId : {1018, 1020}) {
                CDAOCombo *list = p.List(listId);
                ASSERT_GT(list->count(), 0);
                for (int i = 0; i < list->count(); ++i) {
                    const int code = list->itemData(i).toInt();
                    const QString shown = list->itemText(i);
                    SCOPED_TRACE(shown.toStdString());
                    materials.insert(code);
                    // Written straight into the unit, past the list, so the page's rules linking
                    // the outer and inner material don't interfere. Both fields get the same code
                    // because report values 22 and 21 must then show the same text.
                    U().MatEsterno = U().MatInterno = std::int16_t(code);
                    EXPECT_EQ(report(22), shown);
                    EXPECT_EQ(report(21), shown);
                    if (english) {
                        ASSERT_TRUE(sheetWords.count(shown));
                        // The thickness of 1.0 appears as the ending "-10", so Galvanised steel
                        // must be priced as LAMZN-10. The maps hold English words, which is why
                        // the prices are checked in that language only.
                        EXPECT_EQ(zolva::pricing::SheetCodeText(code, 1.0), sheetWords.at(shown) + QStringLiteral("-10"));
                    }
                }
            }
            CDAOCombo *insulation = p.List(1016);
            ASSERT_EQ(insulation->count(), 2);
            for (int i = 0; i < insulation->count(); ++i) {
                const QString shown = insulation->itemText(i);
                SCOPED_TRACE(shown.toStdString());
                U().Isolante = std::int16_t(insulation->itemData(i).toInt());
                EXPECT_EQ(report(18), shown);
                if (english) {
                    zolva::pricing::StructureConstruction c;
                    c.panelCode = 2;
                    c.insulation = U().Isolante;
                    ASSERT_TRUE(insulationCodes.count(shown));
                    EXPECT_EQ(zolva::pricing::StructureCodes(c)[15], insulationCodes.at(shown));
                }
            }
            // The execution chosen, and the word its sizes are listed with.
            CDAOCombo *execution = p.List(1047);
            ASSERT_GE(execution->SelectByData(type), 0);
            executions.insert(type);
            // The entry may say more than the word used in the size list, so containing it is
            // enough, whatever the case of the letters.
            EXPECT_TRUE(execution->currentText().contains(U().GetExecutionTypeText(), Qt::CaseInsensitive))
                << qPrintable(execution->currentText()) << " / " << qPrintable(U().GetExecutionTypeText());
        }
    }
    EXPECT_EQ(materials, (std::set<int>{1, 2, 3, 5, 8}));
    EXPECT_EQ(executions, (std::set<int>{0, 2, 3, 4}));
}

// The program's road on the demo catalogue: the frame's unit-size command
// opens the wizard, the user lists the sizes for 10000 m³/h, ticks the
// first and confirms; the frame then works on the chosen size.
TEST(SelAHUDlgWalk, TheFramesUnitSizeCommandSizesTheUnit)
{
    zolva::test::TempDir dir;
    // This test has no fixture, so it saves the variable itself and points the program's settings
    // at a temporary folder. Nothing is then read from or written to the user's own settings.
    const QByteArray registry = qgetenv("ZOLVA_REGISTRY");
    qputenv("ZOLVA_REGISTRY", dir.file(QStringLiteral("registry.ini")).toLocal8Bit());
    PricingCatalogue demo;
    ASSERT_TRUE(demo.open());
    ASSERT_TRUE(demo.openLanguages());
    SetTextLookup([](int id) { return AppLanguage().GetText(id); });
    MessageRecorder boxes;
    dialog_forms::InstallDialogs();
    theApp.m_nBrand = 1;
    {
        // The inner block destroys the frame, then the document and the test sections, before the
        // dialogs and the text lookup are removed below. The frame was built on the document, so
        // it has to be declared after it.
        section_forms::Clear();
        section_forms::RegisterMainWindowForms();
        zolva::test::ScopedTestSections sections;
        CZolvaDoc doc;
        COffer &u = *doc.GetOffer();
        u.ESECUZIONE = 3;
        CMainFrame frame(&doc);
        frame.resize(1200, 800);
        frame.show();
        QApplication::processEvents();
        // A filter and a fan (its plenum follows), from the menu.
        for (int add : {31010, 31015}) {
            QAction *action = frame.Action(add);
            ASSERT_NE(action, nullptr) << add;
            action->trigger();
        }
        // Two commands give three sections, because the fan command also adds the plenum.
        ASSERT_EQ(u.GetSectionCount(), 3);
        bool shown = false;
        // Queued before the command, since the command blocks while the wizard is open. The steps
        // then run in the wizard's event loop as a user would take them, ending with OK, which
        // lets the command return.
        QTimer::singleShot(0, [&] {
            for (QWidget *w : QApplication::topLevelWidgets()) {
                auto *s = dynamic_cast<CSelAHUDlgSheet *>(w);
                if (!s || !s->isVisible())
                    continue;
                shown = true;
                CSelAHUDlgPage1 &p = *s->Page1();
                auto *flow = static_cast<QLineEdit *>(p.Control(1009));
                flow->clear();
                QTest::keyClicks(flow, "10000");
                static_cast<QPushButton *>(p.Control(1080))->click();
                p.Grid()->OnCheckClicked(1, CSelAHUDlgPage1::ColTick);
                QApplication::processEvents();
                s->grab().toImage().save(QStringLiteral(ZOLVA_BINARY_DIR "/unit-wizard-walk.png"));
                s->OkButton()->click();
            }
        });
        QAction *command = frame.Action(32774);
        ASSERT_NE(command, nullptr);
        // Refreshes the state of the commands first, because triggering a disabled action does
        // nothing and the wizard would never open.
        frame.UpdateCommandUI();
        ASSERT_TRUE(command->isEnabled());
        command->trigger();
        // Fails if no visible wizard was found. Without it the cause would show only indirectly,
        // as wrong sizes in the checks below.
        EXPECT_TRUE(shown);
        // The compact execution's first size for 10000 m³/h: size 3 (203).
        EXPECT_EQ(u.IDMacchina, 3);
        EXPECT_EQ(u.IDMacchinaReale, 203);
        EXPECT_EQ(u.Portata, 10000);
        EXPECT_EQ(u.sigla, QStringLiteral("Compact ZV 30"));
        // The velocity follows from a face of 0.9 x 1.35 m: 10000 / 1.215 / 3600 is about 2.29
        // m/s.
        EXPECT_NEAR(u.Velgas, 10000 / (0.9 * 1.35) / 3600, 0.005);
        EXPECT_TRUE(boxes.texts().isEmpty()) << qPrintable(boxes.texts().join(QLatin1Char('\n')));
        frame.grab().toImage().save(QStringLiteral(ZOLVA_BINARY_DIR "/unit-wizard-frame.png"));
    }
    // The dialogs, the text lookup and the variable are shared by the whole process, so they are
    // put back for the tests that follow. A null saved value means the variable was not set, and
    // it is removed again and not left empty.
    SetFrameDialogs(nullptr);
    SetTextLookup({});
    if (registry.isNull())
        qunsetenv("ZOLVA_REGISTRY");
    else
        qputenv("ZOLVA_REGISTRY", registry);
}
