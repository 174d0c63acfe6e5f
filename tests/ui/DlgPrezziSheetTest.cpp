// The price calculation sheet on a unit priced over the demo catalogue: the
// figures it shows, which edits of the extra lines price the unit again,
// amounts in the user's locale, the price-changed flag of OK and Cancel; the
// module page's modules, quantities and drip tray on a test catalogue.
#include "FrameFixture.h"

#include "../pricing/PricedUnit.h"
#include "app/ZolvaApp.h"
#include "ui/Label.h"
#include "db/Prezzi.h"
#include "dialogs/DlgPrezziSheet.h"
#include "model/EngineHooks.h"
#include "model/WindowMessages.h"
#include "platform/Messages.h"
#include "platform/Options.h"
#include "sections/accessories/AccessoriModuloSect.h"
#include "support/TestCatalogue.h"
#include "ui/DAOCombo.h"
#include "ui/ZolvaDoc.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLocale>
#include <QPushButton>
#include <QTabWidget>

using zolva::platform::MessageRecorder;

namespace {

// The edition's price chain of the price-sheet tests: the unit of three
// sections costs 4405.00, transfer price 1762.00.
const QString kPriceChainSql = QStringLiteral(
    "UPDATE [MOLTIPLICATORI Pelva] SET P2 = 2, P3 = 1, P4 = 1, P5 = 5, P6 = 5, P7 = 5, P8 = 5, P9 = 20, P11 = 0, "
    "P12 = 2.0, P13 = 2.2, P29 = 6000, P34 = 10;"
    "UPDATE MOLTIPLICATORIADD SET MOLTCENTRALI = 1.25 WHERE TIPO = 0;"
    "UPDATE MOLTIPLICATORI SET MOLTIPLICATORE = 0 WHERE TIPO = 0");

// Keeps the hints in order of arrival, so a test can compare both their number and their values.
class HintRecorder : public IDocView {
public:
    void OnUpdate(IDocView *, int hint, CHintObj *) override { hints.push_back(hint); }
    std::vector<int> hints;
};

// Ecodesign figures a test chooses.
class TestEcodesign : public CEcodesignHooks {
public:
    int CheckErpCompliance(COffer &) override { return compliance; }
    // Records the line and fan it was asked for, then returns the figure the test has set,
    // whatever the unit.
    double CalcFanSpecificPower(COffer &, int line, int fan) override
    {
        asked = {line, fan};
        return sfp;
    }
    EnergyClasses GetEnergyClasses(COffer &) override { return classes; }
    int compliance = 0;
    double sfp = 0.0;
    std::pair<int, int> asked{0, 0};
    EnergyClasses classes;
};

class DlgPrezziSheetTest : public zolva::test::FrameFixture {
protected:
    void SetUp() override
    {
        FrameFixture::SetUp();
        // The C locale fixes how amounts are written, as in 4,405.00, whatever the machine's
        // settings; one test switches to Italian and TearDown switches back.
        QLocale::setDefault(QLocale::c());
        // The user's data directory is moved to the fixture's own for the length of a test, so the
        // old value is kept for TearDown.
        m_previousData = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", m_dir.path().toUtf8());
        // With these levels the transfer price is visible on a unit whose ESECUZIONE is 0, the
        // value Open sets.
        SetLevels(10, 0);
        SetEcodesignHooks(&ecodesign);
    }
    void TearDown() override
    {
        // The hooks are a global pointer to a member of this fixture, so they must be cleared
        // before the fixture goes.
        SetEcodesignHooks(nullptr);
        CPrezzi::SetSecondPriceListFlag(nullptr);
        theApp.m_bSecondPriceList = false;
        QLocale::setDefault(QLocale::c());
        qputenv("XDG_DATA_HOME", m_previousData);
        FrameFixture::TearDown();
    }
    // Opens the three-section unit, sets the fields the prices depend on, loads the sections'
    // times and then the structure prices. The text lookup is replaced last. The returned unit
    // belongs to the fixture's priced member.
    COffer &Open(const QString &pricesSql = kPriceChainSql)
    {
        // An EXPECT, because an ASSERT can't be used in a function that returns a value.
        EXPECT_TRUE(priced.open({{SECT_COOLING_COIL, 600}, {SECT_FAN, 900}, {SECT_CELL_FILTER, 500}}, QString(),
                                pricesSql));
        CPrezzi::SetSecondPriceListFlag(&theApp.m_bSecondPriceList);
        COffer &unit = *priced.unit;
        unit.ESECUZIONE = 0;
        unit.basebkp = unit.Base;
        unit.altbkp = unit.Altezza;
        unit.m_nBaseSerie = 1;
        unit.m_nBasePanelCode = 1;
        unit.NumeroMacchina = 10;
        unit.Portata = 5000;
        unit.Velgas = 1.71;
        unit.chiusure = 1;
        unit.OCCHIELLI = 1;
        unit.VITERIAEBULL = 2;
        unit.IMBALLO = 2;
        unit.matBacinella = 3;
        unit.Sconto = 0.6;
        for (int i = 0; i < 3; ++i) {
            CBaseSect &s = priced.section(i);
            // The filter section loads 99 alone; the coil and the fan load their own type first
            // and then 99 with the second argument true, which makes five loads for three
            // sections.
            s.LoadTimes(s.m_nType == SECT_CELL_FILTER ? 99 : s.m_nType, false);
            if (s.m_nType != SECT_CELL_FILTER)
                s.LoadTimes(99, true);
        }
        PricingHooks().LoadStructurePrices(unit);
        // The texts as the tests name them.
        SetTextLookup([](int id) { return QStringLiteral("T%1").arg(id); });
        return unit;
    }
    std::unique_ptr<CDlgPrezziSheet> Sheet(COffer &unit)
    {
        // The sheet refers to the unit and to doc. Both belong to the fixture and outlive the
        // sheet, which the test body destroys.
        auto sheet = std::make_unique<CDlgPrezziSheet>(unit, &doc);
        sheet->show();
        // Lets the pending show and layout events run, so that visibility and widths can be read
        // at once.
        QApplication::processEvents();
        return sheet;
    }
    static QString Shown(CDlgPrezziSheet &sheet, int id) { return sheet.PricePage()->Value(id)->text(); }
    // Grid rows and columns count from 1 and model indexes from 0, so cell (1, 2) is model index
    // (0, 1). Writing through the model runs the same checks and recalculations as an edit in the
    // cell.
    static void Edit(CGenGridWnd &grid, int row, int col, const QString &text)
    {
        grid.model()->setData(grid.model()->index(row - 1, col - 1), text, Qt::EditRole);
    }
    // Model column 2 is grid column 3, the tick that takes a line into the unit's price.
    static void Check(CGenGridWnd &grid, int row, bool on)
    {
        grid.model()->setData(grid.model()->index(row - 1, 2), on ? Qt::Checked : Qt::Unchecked, Qt::CheckStateRole);
    }

    QByteArray m_previousData;
    TestEcodesign ecodesign;
    zolva::test::PricedUnit priced;
    CZolvaDoc doc;
    MessageRecorder boxes;
};

} // namespace

TEST_F(DlgPrezziSheetTest, ShowsThePricesOfThePricedUnit)
{
    COffer &unit = Open();
    auto sheet = Sheet(unit);
    EXPECT_EQ(sheet->windowTitle(), QStringLiteral("T17130"));
    EXPECT_EQ(sheet->Tabs()->tabText(0), QStringLiteral("T17000"));
    EXPECT_EQ(sheet->Tabs()->tabText(1), QStringLiteral("T17120"));
    EXPECT_EQ(sheet->CancelButton()->text(), QStringLiteral("T26005"));
    EXPECT_DOUBLE_EQ(unit.PrezzoMacchina, 4405.0);
    EXPECT_EQ(Shown(*sheet, 1106), QStringLiteral("4,405.00"));
    EXPECT_EQ(Shown(*sheet, 1102), QStringLiteral("1,762.00"));
    EXPECT_EQ(Shown(*sheet, 1152), QStringLiteral("T17030"));
    EXPECT_EQ(Shown(*sheet, 1105), QStringLiteral("T135025"));
    // No controls module: "-".
    EXPECT_EQ(Shown(*sheet, 1112), QStringLiteral("-"));
    EXPECT_EQ(Shown(*sheet, 1108), QStringLiteral("(W/l/s) 0.0"));
    // The recorder starts at (0, 0), so this pair proves that the sheet asked the hook for its fan
    // power figure.
    EXPECT_EQ(ecodesign.asked, std::make_pair(3, -1));
    // Nothing in this test sets ECO; with ECO at 1 the same field is shown, as the Ecodesign test
    // checks.
    EXPECT_TRUE(sheet->PricePage()->Value(1342)->isHidden());
    EXPECT_FALSE(sheet->PricePage()->Value(1102)->isHidden());
    // Row 0 is the heading row.
    EXPECT_EQ(sheet->PricePage()->Grid()->GetValueRowCol(0, 2), QStringLiteral("T17110"));
    EXPECT_TRUE(boxes.texts().isEmpty()) << qPrintable(boxes.texts().join('\n'));
}

TEST_F(DlgPrezziSheetTest, TheTransferPriceIsForInternalUsers)
{
    COffer &unit = Open();
    struct Case {
        int execution;
        unsigned key001, kyio;
        bool shown;
    };
    // For ESECUZIONE 0 the first level decides: 9 hides the price even with 9 in the second, 10
    // shows it. For 3 the second level decides: 4 hides it in spite of a 10 in the first, 5 shows
    // it.
    const Case cases[] = {{0, 9, 9, false}, {0, 10, 0, true}, {3, 10, 4, false}, {3, 0, 5, true}};
    for (const Case &c : cases) {
        unit.ESECUZIONE = std::int16_t(c.execution);
        SetLevels(c.key001, c.kyio);
        // Execution and levels are set first and a new sheet is built for each case, as it is the
        // opening sheet that is checked.
        auto sheet = Sheet(unit);
        EXPECT_EQ(!sheet->PricePage()->Value(1102)->isHidden(), c.shown) << c.execution << " " << c.key001 << " " << c.kyio;
        EXPECT_EQ(!sheet->PricePage()->Value(1101)->isHidden(), c.shown);
    }
}

TEST_F(DlgPrezziSheetTest, ALineInThePriceRecalculates)
{
    COffer &unit = Open();
    auto sheet = Sheet(unit);
    CDlgPrezzi &page = *sheet->PricePage();
    CSelectAddPriceWnd &grid = *page.Grid();
    // Opening the sheet may already have priced the unit, so the counts below are taken relative
    // to this one.
    const int opened = page.RecalculationCount();
    page.OnAddRow();
    ASSERT_EQ(grid.GetRowCount(), 1);
    // A new line starts outside the price, which is why adding it doesn't recalculate.
    EXPECT_EQ(grid.GetValueRowCol(1, 3), QStringLiteral("0"));
    EXPECT_EQ(page.RecalculationCount(), opened);
    // A description and the price of a line apart: nothing recalculates.
    Edit(grid, 1, 1, QStringLiteral("Commissioning"));
    Edit(grid, 1, 2, QStringLiteral("100"));
    EXPECT_EQ(page.RecalculationCount(), opened);
    // The cell rewrites the typed 100 in the locale's form with two decimals.
    EXPECT_EQ(grid.GetValueRowCol(1, 2), QStringLiteral("100.00"));
    // Into the price: the unit is priced again with it.
    Check(grid, 1, true);
    EXPECT_EQ(page.RecalculationCount(), opened + 1);
    // The line reaches the unit with the recalculation, together with the description and price
    // typed before it.
    ASSERT_EQ(unit.m_arrExtraPrices.size(), 1u);
    EXPECT_EQ(unit.m_arrExtraPrices[0]->m_strDescr, QStringLiteral("Commissioning"));
    EXPECT_EQ(unit.m_arrExtraPrices[0]->m_curPrezzo.m_cur, COleCurrency(100, 0).m_cur);
    EXPECT_EQ(unit.m_arrExtraPrices[0]->m_nTotaleSeparato, 1);
    const double withLine = unit.PrezzoMacchina;
    // Only the direction is checked here; the Cancel test pins an exact sum.
    EXPECT_GT(withLine, 4405.0);
    EXPECT_EQ(Shown(*sheet, 1106), ShowAmount(withLine));
    // Its price edited: priced again.
    Edit(grid, 1, 2, QStringLiteral("250.5"));
    EXPECT_EQ(page.RecalculationCount(), opened + 2);
    EXPECT_GT(unit.PrezzoMacchina, withLine);
    // The second argument counts ten-thousandths, so 250.5 is (250, 5000). Comparing the stored
    // numbers avoids any rounding.
    EXPECT_EQ(unit.m_arrExtraPrices[0]->m_curPrezzo.m_cur, COleCurrency(250, 5000).m_cur);
    // A text that is no amount: refused, the cell keeps its amount.
    Edit(grid, 1, 2, QStringLiteral("abc"));
    EXPECT_EQ(boxes.texts(), QStringList{QStringLiteral("T17115")});
    EXPECT_EQ(grid.GetValueRowCol(1, 2), QStringLiteral("250.50"));
    // The refused text doesn't price the unit again, so the count stays at two above the opening
    // one.
    EXPECT_EQ(page.RecalculationCount(), opened + 2);
    // Deleting the line prices the unit without it.
    grid.setCurrentIndex(grid.model()->index(0, 0));
    // Deletes the row of the current cell, so that cell has to be set first.
    page.OnDeleteRow();
    EXPECT_EQ(grid.GetRowCount(), 0);
    EXPECT_TRUE(unit.m_arrExtraPrices.empty());
    // The price returns to exactly its opening value, so nothing of the line is left in the sum.
    EXPECT_DOUBLE_EQ(unit.PrezzoMacchina, 4405.0);
    // With no current cell nothing happens.
    grid.setCurrentIndex(QModelIndex());
    const int count = page.RecalculationCount();
    page.OnDeleteRow();
    EXPECT_EQ(page.RecalculationCount(), count);
}

TEST_F(DlgPrezziSheetTest, AmountsInTheUsersLocale)
{
    // Set before anything is read or shown, because ReadAmount and ShowAmount take no locale
    // argument and follow the default one.
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    struct Case {
        const char *text;
        std::optional<double> amount;
    };
    // In Italian the dot groups and the comma is decimal, so "1.250" is 1250 and not 1.25. Empty
    // text counts as 0 and outer spaces are ignored, while "4x" is refused as a whole and not read
    // as 4.
    const Case cases[] = {{"99,90", 99.90}, {"1.250", 1250.0}, {"1.250,75", 1250.75}, {"", 0.0},
                          {"  12 ", 12.0},  {"abc", std::nullopt}, {"4x", std::nullopt}, {"-5", -5.0}};
    for (const Case &c : cases) {
        const std::optional<double> amount = ReadAmount(QString::fromLatin1(c.text));
        EXPECT_EQ(amount.has_value(), c.amount.has_value()) << c.text;
        // The EXPECT above doesn't stop the loop, so an empty optional must be kept from being
        // dereferenced here.
        if (amount && c.amount) {
            EXPECT_DOUBLE_EQ(*amount, *c.amount) << c.text;
        }
    }
    // A line keeps its amount through every recalculation.
    COffer &unit = Open();
    // The line is put into the unit before the sheet exists, so this also covers the way from the
    // unit into the grid. The unit owns it after the move.
    auto line = std::make_unique<przextra>();
    line->m_strDescr = QStringLiteral("Trasporto");
    line->m_curPrezzo = COleCurrency(1234, 5000);
    unit.m_arrExtraPrices.push_back(std::move(line));
    auto sheet = Sheet(unit);
    CSelectAddPriceWnd &grid = *sheet->PricePage()->Grid();
    EXPECT_EQ(grid.GetValueRowCol(1, 2), QStringLiteral("1.234,50"));
    // A recalculation reads the lines back from the grid's text. If writing and reading used
    // different locales, 1.234,50 would come back as another amount, and a second pass would show
    // a drift.
    sheet->PricePage()->Recalculate();
    sheet->PricePage()->Recalculate();
    EXPECT_EQ(unit.m_arrExtraPrices[0]->m_curPrezzo.m_cur, COleCurrency(1234, 5000).m_cur);
    Edit(grid, 1, 2, QStringLiteral("99,90"));
    sheet->PricePage()->Recalculate();
    EXPECT_EQ(unit.m_arrExtraPrices[0]->m_curPrezzo.m_cur, COleCurrency(99, 9000).m_cur);
    // The fan power beside the amounts has the same decimal comma.
    ecodesign.sfp = 2.57;
    // 2.57 is rounded to one decimal and gets the comma of the Italian locale.
    EXPECT_EQ(Shown(*Sheet(unit), 1108), QStringLiteral("(W/l/s) 2,6"));
}

TEST_F(DlgPrezziSheetTest, ANegativeUnitMultiplierShowsNoPrice)
{
    // The added statement runs after the chain, so its -1 replaces the 1.25 set there. It begins
    // with a semicolon because the chain ends without one.
    COffer &unit = Open(kPriceChainSql + QStringLiteral(";UPDATE MOLTIPLICATORIADD SET MOLTCENTRALI = -1 WHERE TIPO = 0"));
    auto sheet = Sheet(unit);
    EXPECT_EQ(Shown(*sheet, 1106), ShowAmount(0.0));
    EXPECT_EQ(Shown(*sheet, 1112), ShowAmount(0.0));
    // Only the shown figures become zero; the unit keeps its positive price.
    EXPECT_GT(unit.PrezzoMacchina, 0.0);
}

TEST_F(DlgPrezziSheetTest, FanPowerClassesAndEcodesign)
{
    COffer &unit = Open();
    unit.ECO = 1;
    struct Case {
        double sfp;
        const char *sfpText;
        EnergyClasses classes;
        double summerDryBulb;
        const char *classText;
    };
    // The first pair of classes is winter, the second summer, and the second number of a pair adds
    // the letter in brackets: {1, 2, 0, 3} gives A with (N) and A+ with (H). Class 6 reads E in
    // winter but is blank in summer, and -1 is blank too. A dry bulb of -99 drops the summer part
    // altogether, and a negative fan power shows as 0.0.
    const Case cases[] = {
        {-1.5, "(W/l/s) 0.0", {1, 2, 0, 3}, 30.0, "W: A(N) - S: A+(H)"},
        {2.57, "(W/l/s) 2.6", {6, 0, 6, 0}, 30.0, "W: E - S: "}, // rounded, not truncated
        {1.0, "(W/l/s) 1.0", {3, 0, 5, 0}, -99.0, "W: C"},
        {0.0, "(W/l/s) 0.0", {-1, 0, 2, 0}, 25.0, "W:  - S: B"},
    };
    for (const Case &c : cases) {
        // The hook figures are set before the sheet is built, since a new sheet reads them as it
        // opens.
        ecodesign.sfp = c.sfp;
        ecodesign.classes = c.classes;
        unit.TEMPDRYSUM = c.summerDryBulb;
        auto sheet = Sheet(unit);
        EXPECT_EQ(Shown(*sheet, 1108), QString::fromLatin1(c.sfpText));
        EXPECT_EQ(Shown(*sheet, 1110), QString::fromLatin1(c.classText));
    }
    // The Ecodesign line by compliance and whether the 2018 tier is in force:
    // with it in force a compliant unit reads "2018 compliant", as on the data
    // sheet; while 2016 applies level 2 "also" meets 2018 and level 1 says nothing.
    struct Eco {
        int compliance;
        bool tier2018;
        int text;
    };
    // The tier is passed as an argument, so both sides can be checked on any day. Levels 0 and -99
    // have their own texts, while an unknown level such as 7 gives 0, no text.
    const Eco table[] = {{2, true, 911111}, {1, true, 911111}, {2, false, 911112}, {1, false, 0},
                         {0, true, 911113}, {0, false, 911113}, {-99, true, 911162}, {7, false, 0}};
    for (const Eco &e : table)
        EXPECT_EQ(CDlgPrezzi::EcodesignTextId(e.compliance, e.tier2018), e.text) << e.compliance << " " << e.tier2018;
    // The same level is now taken through the whole sheet: the line is visible because ECO is 1,
    // and it shows the text the table gives for -99.
    ecodesign.compliance = -99;
    auto sheet = Sheet(unit);
    EXPECT_FALSE(sheet->PricePage()->Value(1342)->isHidden());
    EXPECT_EQ(Shown(*sheet, 1111), QStringLiteral("T911162"));
}

TEST_F(DlgPrezziSheetTest, OkSetsThePriceChangedFlagCancelLeavesIt)
{
    COffer &unit = Open();
    HintRecorder views;
    // The document gets the address of a local, so the view is removed again at the end of the
    // test.
    doc.AddView(&views);
    struct Case {
        double savedUnit, savedControls;
        bool changed;
    };
    // The controls price of a unit without controls is what the sheet gives it.
    const Case cases[] = {{4405.0, -1.0, false}, {4405.004, -1.0, false}, {4000.0, -1.0, true}, {4405.0, 12.0, true}};
    // The saved 4405.004 counts as unchanged against 4405.00, so differences below a cent are
    // ignored. In the last case the unit price agrees and the controls price of 12 alone raises
    // the flag.
    for (const Case &c : cases) {
        // Starts from the opposite of the expected value, so OK has to write the flag in both
        // directions.
        unit.m_bPriceChanged = !c.changed;
        unit.m_dPrezzoMacchinaSaved = c.savedUnit;
        auto sheet = Sheet(unit);
        // Set after the sheet is built, because building it gives the unit its controls price. -1
        // in the table means that saved and present price are equal.
        unit.m_dRegolazioneSaved = c.savedControls == -1.0 ? unit.PREZZOREGOLAZIONE : c.savedControls;
        views.hints.clear();
        sheet->OkButton()->click();
        EXPECT_EQ(sheet->result(), QDialog::Accepted);
        EXPECT_EQ(unit.m_bPriceChanged != 0, c.changed) << c.savedUnit << " " << c.savedControls;
        // The views get a single hint, whether or not the price has changed.
        EXPECT_EQ(views.hints, std::vector<int>{HINT_PRICES_CONFIRMED});
    }
    // Cancel: the flag and the views are left alone, and the lines the
    // page stored at its recalculations are taken back, the unit priced
    // without them.
    unit.m_bPriceChanged = 0;
    // A saved price this far off would make OK raise the flag, so a flag still at 0 shows that
    // Cancel doesn't compare at all.
    unit.m_dPrezzoMacchinaSaved = 1.0;
    auto sheet = Sheet(unit);
    sheet->PricePage()->OnAddRow();
    Edit(*sheet->PricePage()->Grid(), 1, 2, QStringLiteral("40"));
    Check(*sheet->PricePage()->Grid(), 1, true);
    EXPECT_EQ(unit.m_arrExtraPrices.size(), 1u);
    // 4405 plus the line's 40: the extra amount enters the price without any multiplier.
    EXPECT_DOUBLE_EQ(unit.PrezzoMacchina, 4445.0);
    views.hints.clear();
    sheet->CancelButton()->click();
    EXPECT_EQ(sheet->result(), QDialog::Rejected);
    EXPECT_EQ(unit.m_bPriceChanged, 0);
    EXPECT_TRUE(views.hints.empty());
    EXPECT_TRUE(unit.m_arrExtraPrices.empty());
    EXPECT_DOUBLE_EQ(unit.PrezzoMacchina, 4405.0);
    doc.RemoveView(&views);
}

TEST_F(DlgPrezziSheetTest, PicturesHaveNoEmptyOrClippedLabel)
{
    COffer &unit = Open();
    unit.ECO = 1;
    auto sheet = Sheet(unit);
    sheet->PricePage()->OnAddRow();
    // The picture goes to the build directory for viewing; the checks below work on the labels
    // themselves.
    sheet->grab().toImage().save(QStringLiteral(ZOLVA_BINARY_DIR "/price-sheet-1.png"));
    int labels = 0;
    for (QLabel *label : sheet->PricePage()->findChildren<QLabel *>()) {
        // Hidden labels are passed over, as fields that don't apply to this unit may have no text.
        if (!label->isVisible())
            continue;
        ++labels;
        EXPECT_FALSE(label->text().isEmpty()) << qPrintable(label->objectName());
        // A label narrower than its size hint would cut off its text.
        EXPECT_GE(label->width(), label->sizeHint().width()) << qPrintable(label->objectName());
    }
    // Keeps the loop from passing because it found hardly any labels.
    EXPECT_GE(labels, 10);
}

namespace {

// The module page on a unit of module-accessory sections over a test
// catalogue of the module accessories.
class DlgPrezziModuleTabTest : public zolva::test::FrameFixture {
protected:
    void SetUp() override
    {
        FrameFixture::SetUp();
        QLocale::setDefault(QLocale::c());
        std::vector<QVariantList> rows;
        // Accessories 181, 182, 183, 180, 234, 235, 250, 251, 297 and two
        // more, two values each; the first value is the default.
        const int accessories[][3] = {{181, 540, 541}, {182, 548, 549}, {183, 552, 553}, {190, 560, 561},
                                      {191, 562, 563}, {180, 538, 539}, {234, 707, 708}, {235, 709, 710},
                                      {250, 744, 745}, {251, 746, 747}, {297, 935, 936}};
        int order = 0;
        // Eleven accessories with two values make 22 rows, numbered 1 to 22 in ORDERACC. The first
        // value carries -1 in Default, so 181 starts at 540 and can change to 541; the price code
        // is "P" and the value.
        for (const auto &a : accessories)
            for (int v = 1; v <= 2; ++v)
                rows.push_back({a[0], a[v], v == 1 ? -1 : 0, a[v], 31, 0, 0, QVariant(), QString(), 0, ++order,
                                QString(), QString(), QStringLiteral("P%1").arg(a[v]), QString(), 0, 0.0, 0.0,
                                QString(), QString(), QString(), 0});
        // The names match the row values by position, 22 of each, so a column added here needs a
        // value at the same place in the rows above.
        catalogue.cache.m_Accessori.OpenRows(
            {QStringLiteral("IDAccessorio"), QStringLiteral("IDValAccessorio"), QStringLiteral("Default"),
             QStringLiteral("IDDescr"), QStringLiteral("IDSEZIONE"), QStringLiteral("PrintAlways"), QStringLiteral("tipo"),
             QStringLiteral("CHECK"), QStringLiteral("FILE"), QStringLiteral("select"), QStringLiteral("ORDERACC"),
             QStringLiteral("Abilita"), QStringLiteral("Disabilita"), QStringLiteral("CodPrezzo"), QStringLiteral("tempo"),
             QStringLiteral("IDDescrDB"), QStringLiteral("VAL1"), QStringLiteral("VAL2"), QStringLiteral("VISIBILESEZ"),
             QStringLiteral("VISIBILE"), QStringLiteral("DefaultPelva"), QStringLiteral("ESCLUSO")},
            std::move(rows));
        for (int i = 0; i < 12; ++i) {
            auto module = std::make_unique<CAccessoriModuloSect>();
            module->m_nModuleIndex = i;
            module->SetOffer(&offer);
            // Every quantity starts at 1, which lets the tests tell an untouched quantity from one
            // set to 0.
            module->m_adQuantities.fill(1.0);
            offer.m_arrModuleAccessories.push_back(std::move(module));
        }
        // Only the module with index 9 gets an extra line, so it shows one row more than the
        // others.
        przextra line;
        line.m_strDescr = QStringLiteral("Staffe");
        line.m_nQta = 2;
        line.m_curPrezzo = COleCurrency(35, 0);
        line.m_nTotaleSeparato = 1;
        line.m_nModulo = 9;
        line.m_nTipo = 1;
        ModuleAccessory(offer, 9)->m_arrExtraPrices.push_back(line);
    }
    // Builds the page on its own, without the sheet around it, and lets the events run before a
    // test reads it.
    std::unique_ptr<CDlgPrezziModuleTab> Page()
    {
        auto page = std::make_unique<CDlgPrezziModuleTab>(offer);
        page->resize(600, 500);
        page->Create();
        page->show();
        QApplication::processEvents();
        return page;
    }
    static void Edit(CGenGridWnd &grid, int row, int col, const QString &text)
    {
        grid.model()->setData(grid.model()->index(row - 1, col - 1), text, Qt::EditRole);
    }
    static int ValueOf(CAccessoriModuloSect &module, int accessory) { return module.GetAccessoryValue(accessory); }

    // Declared before offer, so the catalogue is still there while the offer and its modules are
    // destroyed.
    zolva::test::TestCatalogue catalogue;
    COffer offer;
    MessageRecorder boxes;
};

} // namespace

TEST_F(DlgPrezziModuleTabTest, ModulesQuantitiesAndExtraLines)
{
    // TIPObac 1 is an unticked drip tray and 2 a ticked one.
    offer.TIPObac = 1;
    auto page = Page();
    CModuleAccessoryGrid &grid = *page->Grid();
    ASSERT_EQ(page->ModuleList()->count(), 12);
    EXPECT_EQ(page->ModuleList()->itemText(0), QStringLiteral("T131390  1"));
    // Module indexes count from 0 and the labels from 1, so index 11 is shown as 12.
    EXPECT_EQ(page->ModuleList()->itemText(11), QStringLiteral("T131390  12"));
    EXPECT_EQ(page->findChild<QLabel *>(QStringLiteral("id1228"))->text(), QStringLiteral("T131380  12"));
    EXPECT_FALSE(page->DripTray()->isChecked());
    // One row for each accessory of the catalogue; module 0, shown first, has no extra lines.
    EXPECT_EQ(grid.GetRowCount(), 11);
    EXPECT_EQ(grid.m_nRowLimit, 11);
    // Rows 4 and 5: 0, read-only.
    EXPECT_EQ(grid.GetValueRowCol(4, 6), QStringLiteral("0"));
    EXPECT_TRUE(grid.Grid().IsReadOnlyRowCol(5, 6));
    EXPECT_FALSE(grid.Grid().IsReadOnlyRowCol(1, 6));
    // An accessory row has no price of its own; column 7 carries amounts on the extra lines.
    EXPECT_EQ(grid.GetValueRowCol(1, 7), QStringLiteral("-"));

    // The tenth entry shows module index 9 with its own line.
    page->ModuleList()->setCurrentIndex(9);
    EXPECT_EQ(page->ShownModule(), 9);
    // The eleven accessory rows come first, so the module's line is row 12.
    ASSERT_EQ(grid.GetRowCount(), 12);
    EXPECT_EQ(grid.GetValueRowCol(12, 1), QStringLiteral("Staffe"));
    EXPECT_EQ(grid.GetValueRowCol(12, 6), QStringLiteral("2"));
    EXPECT_EQ(grid.GetValueRowCol(12, 7), QStringLiteral("35.00"));
    // A quantity that is no number is refused and kept.
    Edit(grid, 2, 6, QStringLiteral("zz"));
    EXPECT_EQ(boxes.texts(), QStringList{QStringLiteral("T17116")});
    EXPECT_EQ(grid.GetValueRowCol(2, 6), QStringLiteral("1"));
    // Quantity 0 on row 1 gives accessory 181 its value 541; a new line.
    Edit(grid, 1, 6, QStringLiteral("0"));
    Edit(grid, 3, 6, QStringLiteral("2.5"));
    // Goes below the existing line and becomes row 13.
    page->AppendExtraRow();
    Edit(grid, 13, 1, QStringLiteral("Cablaggio"));
    Edit(grid, 13, 6, QStringLiteral("3"));
    Edit(grid, 13, 7, QStringLiteral("12.5"));
    page->DripTray()->setChecked(true);
    // Writes the grid back to the shown module and the drip tray to the offer.
    page->StoreModule();
    CAccessoriModuloSect &module = *ModuleAccessory(offer, 9);
    EXPECT_EQ(ValueOf(module, 181), 541);
    // Quantity 2.5 on row 3 leaves accessory 183 alone.
    EXPECT_NE(ValueOf(module, 183), 553);
    // Row n is quantity n - 1: row 1 gives index 0 and row 3 index 2. Rows 4 and 5 are stored as 0
    // although the module began with 1 there.
    EXPECT_DOUBLE_EQ(module.m_adQuantities[0], 0.0);
    EXPECT_DOUBLE_EQ(module.m_adQuantities[2], 2.5);
    EXPECT_DOUBLE_EQ(module.m_adQuantities[3], 0.0);
    EXPECT_DOUBLE_EQ(module.m_adQuantities[4], 0.0);
    ASSERT_EQ(module.m_arrExtraPrices.size(), 2u);
    EXPECT_EQ(module.m_arrExtraPrices[1].m_strDescr, QStringLiteral("Cablaggio"));
    EXPECT_EQ(module.m_arrExtraPrices[1].m_nQta, 3);
    EXPECT_EQ(module.m_arrExtraPrices[1].m_curPrezzo.m_cur, COleCurrency(12, 5000).m_cur);
    // The new line was given neither module nor type; the page fills in the shown module's index,
    // and the type and price flag that the existing line has.
    EXPECT_EQ(module.m_arrExtraPrices[1].m_nModulo, 9);
    EXPECT_EQ(module.m_arrExtraPrices[1].m_nTipo, 1);
    EXPECT_EQ(module.m_arrExtraPrices[1].m_nTotaleSeparato, 1);
    EXPECT_EQ(offer.TIPObac, 2);
    page->DripTray()->setChecked(false);
    page->StoreModule();
    EXPECT_EQ(offer.TIPObac, 1);

    // An accessory row cannot be deleted; a line row can.
    grid.setCurrentIndex(grid.model()->index(2, 0));
    // Model row 2 is grid row 3, an accessory, so the delete leaves all 13 rows. Model row 11
    // below is grid row 12, the first extra line.
    page->OnDeleteRow();
    EXPECT_EQ(grid.GetRowCount(), 13);
    grid.setCurrentIndex(grid.model()->index(11, 0));
    page->OnDeleteRow();
    EXPECT_EQ(grid.GetRowCount(), 12);
    // The module's own list has shrunk without another StoreModule from the test, so deleting a
    // line stores it at once.
    ASSERT_EQ(module.m_arrExtraPrices.size(), 1u);
    EXPECT_EQ(module.m_arrExtraPrices[0].m_strDescr, QStringLiteral("Cablaggio"));

    page->grab().toImage().save(QStringLiteral(ZOLVA_BINARY_DIR "/price-sheet-2.png"));
}

TEST_F(DlgPrezziModuleTabTest, NoModulesShowsAnEmptyPage)
{
    // Removes the modules SetUp made, before the page is built on the offer.
    offer.m_arrModuleAccessories.clear();
    offer.TIPObac = 2;
    auto page = Page();
    EXPECT_EQ(page->ModuleList()->count(), 0);
    EXPECT_EQ(page->Grid()->GetRowCount(), 0);
    EXPECT_TRUE(page->DripTray()->isChecked());
    // With no module to write to, storing must still work and keep the drip tray, ticked from the
    // 2 set above.
    page->StoreModule();
    EXPECT_EQ(offer.TIPObac, 2);
}
