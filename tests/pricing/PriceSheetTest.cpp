// The unit cost and price sheet over the demo catalogue: its phases, its
// failure states, its dump files and the whole sheet of a three-section
// unit against the sheet worked out by hand (data/pricesheet/).

#include "db/CachedTables.h"
#include "platform/Options.h"
#include "db/Prezzi.h"
#include "app/ZolvaApp.h"
#include "model/EngineHooks.h"
#include "model/Offer.h"
#include "platform/Messages.h"
#include "platform/Notifier.h"
#include "platform/CoreGrid.h"
#include "platform/StatusWindow.h"
#include "pricing/PriceSheet.h"
#include "support/ImageProbe.h"
#include "support/PdfProbe.h"
#include "support/TextFitProbe.h"
#include "support/TempDir.h"

#include "PricedUnit.h"
#include "support/QtPrinters.h"
#include "pricing/CasingBuildUp.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QSqlQuery>
#include <QLocale>
#include <QMap>

#include <gtest/gtest.h>

#include <optional>

using zolva::platform::MessageRecorder;
using zolva::platform::NotifierRecorder;

namespace {

const COleCurrency kNoPrice(-1, -1);
const COleCurrency kPriceMissing(-1, 0);

// The edition's price chain of the sheet's tests: consumables 2, 1, 1 %,
// general costs 5 % four times, gross margin 20 %, no internal-use share,
// series multipliers 2.0 and 2.2, feet turn into a base frame beyond
// 6000 mm, controls surcharge 10 %; the unit multiplier 1.25 and no machine
// multiplier for the first list.
const QString kPriceChainSql = QStringLiteral(
    "UPDATE [MOLTIPLICATORI Pelva] SET P2 = 2, P3 = 1, P4 = 1, P5 = 5, P6 = 5, P7 = 5, P8 = 5, P9 = 20, P11 = 0, "
    "P12 = 2.0, P13 = 2.2, P29 = 6000, P34 = 10;"
    "UPDATE MOLTIPLICATORIADD SET MOLTCENTRALI = 1.25 WHERE TIPO = 0;"
    "UPDATE MOLTIPLICATORI SET MOLTIPLICATORE = 0 WHERE TIPO = 0");

class CompanyDocument : public IOfferDocument {
public:
    void NotifyFanViews(std::uint8_t, int, std::uint8_t) override {}
    void NotifyFanViewsAt(std::int16_t) override {}
    QString CompanyName() const override { return QStringLiteral("Zolva Demo AHU"); }
};

class PriceSheet : public ::testing::Test {
protected:
    void SetUp() override
    {
        QLocale::setDefault(QLocale::c());
        previousData = qgetenv("XDG_DATA_HOME");
        previousRegistry = qgetenv("ZOLVA_REGISTRY");
        qputenv("XDG_DATA_HOME", home.path().toUtf8());
        qputenv("ZOLVA_REGISTRY", home.file(QStringLiteral("registry.ini")).toUtf8());
        GrantInternalAccess(true);
        previousReport = theApp.m_strReportPath;
        theApp.m_strReportPath = QStringLiteral(ZOLVA_SOURCE_DIR "/data/templates/");
    }
    void TearDown() override
    {
        CPrezzi::SetSecondPriceListFlag(nullptr);
        theApp.m_strReportPath = previousReport;
        theApp.m_bSecondPriceList = false;
        SetOptionValue(QStringLiteral("REGOLAZIONE"), 0);
        qputenv("XDG_DATA_HOME", previousData);
        if (previousRegistry.isEmpty())
            qunsetenv("ZOLVA_REGISTRY");
        else
            qputenv("ZOLVA_REGISTRY", previousRegistry);
    }

    // The level that shows the internal costs, in the machine-wide store.
    void GrantInternalAccess(bool granted)
    {
        QFile file(home.file(QStringLiteral("registry.ini")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(granted ? "[Software\\375116\\Options]\n\"KEY001\"=dword:0000000a\n" : "");
    }

    // A cooling coil, a fan and a cell filter on machine 1 (real id 101),
    // 1000 x 1000 mm (face 900 x 900), execution type 0, on feet.
    COffer &Open(const QString &pricesSql = kPriceChainSql, const QString &machinesSql = QString())
    {
        EXPECT_TRUE(priced.open({{SECT_COOLING_COIL, 600}, {SECT_FAN, 900}, {SECT_CELL_FILTER, 500}}, machinesSql,
                                pricesSql));
        CPrezzi::SetSecondPriceListFlag(&theApp.m_bSecondPriceList);
        COffer &unit = *priced.unit;
        unit.ESECUZIONE = 0;
        unit.basebkp = unit.Base;
        unit.altbkp = unit.Altezza;
        unit.m_nBaseSerie = 1;
        unit.m_nBasePanelCode = 1;
        unit.NumeroMacchina = 10;
        unit.sigla = QStringLiteral("AHU-01");
        unit.Portata = 5000;
        unit.Velgas = 1.71; // 5000 m3/h through the 900 x 900 face
        unit.OfferHeaderTexts[0] = QStringLiteral("ACME Srl");
        unit.RIFERIMENTO = QStringLiteral("Ref 7");
        unit.chiusure = 1;
        unit.OCCHIELLI = 1;
        unit.VITERIAEBULL = 2;
        unit.IMBALLO = 2;
        unit.matBacinella = 3;
        unit.Sconto = 0.6;
        unit.m_pDoc = &document;
        // The fan's sound power on each side.
        // The sections' labour records, as their kinds' calculations load
        // them; the filter's own records count its cells, which only the
        // filter kinds know, so it keeps the records of every section.
        for (int i = 0; i < 3; ++i) {
            CBaseSect &s = priced.section(i);
            s.LoadTimes(s.m_nType == SECT_CELL_FILTER ? 99 : s.m_nType, false);
            if (s.m_nType != SECT_CELL_FILTER)
                s.LoadTimes(99, true);
        }
        auto &fan = dynamic_cast<zolva::test::TestFan &>(priced.section(1));
        fan.inletPower = {0.0, 78.0, 80.0, 82.0, 80.0, 77.0, 73.0, 68.0};
        fan.outletPower = {0.0, 81.0, 83.0, 85.0, 83.0, 80.0, 76.0, 71.0};
        fan.m_dOverallLevels = {88.0, 85.0, 0.0, 0.0};
        // As the unit's load does.
        PricingHooks().LoadStructurePrices(unit);
        return unit;
    }

    // The text dump of the last detail run, one line a row.
    std::optional<QStringList> TextDump(const COffer &unit) const
    {
        QFile file(COffer::GetDumpFolder() + QStringLiteral("/") + unit.GetDumpFileName(false));
        if (!file.open(QIODevice::ReadOnly))
            return std::nullopt;
        return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    }

    zolva::test::TempDir home;
    QByteArray previousData, previousRegistry;
    QString previousReport;
    zolva::test::PricedUnit priced;
    CompanyDocument document;
    MessageRecorder boxes;
    NotifierRecorder notes;
};

} // namespace

// Every line of the sheet against the sheet worked out by hand from the
// demo rows (data/pricesheet/three-sections.md). The C locale gives "." and
// "," in amounts; the text export separates cells with tabs.
TEST_F(PriceSheet, WholeSheetOfThreeSectionsMatchesTheWorkedSheet)
{
    COffer &unit = Open();
    EXPECT_EQ(QLocale().decimalPoint(), QStringLiteral("."));
    EXPECT_EQ(QLocale().groupSeparator(), QStringLiteral(","));
    EXPECT_EQ(zolva::pricing::CalcPriceSheet(unit, true, nullptr).m_cur, COleCurrency(2643, 0).m_cur);
    const auto dump = TextDump(unit);
    ASSERT_TRUE(dump.has_value());
    QFile expectedFile(QStringLiteral(ZOLVA_TEST_DATA_DIR "/pricesheet/three-sections.txt"));
    ASSERT_TRUE(expectedFile.open(QIODevice::ReadOnly));
    const QStringList expected = QString::fromUtf8(expectedFile.readAll()).split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < std::min(expected.size(), dump->size()); ++i)
        EXPECT_EQ((*dump)[i], expected[i]) << "line " << i + 1;
    EXPECT_EQ(dump->size(), expected.size());
    EXPECT_TRUE(boxes.texts().isEmpty());

    // The stored prices agree with the lines, and a second run adds nothing.
    EXPECT_DOUBLE_EQ(unit.TRANSFERPRICE, 1762.0);
    EXPECT_DOUBLE_EQ(unit.PrezzoMacchina, 4405.0);
    EXPECT_DOUBLE_EQ(unit.m_dLabourHours, 2.33);
    EXPECT_EQ(zolva::pricing::CalcPriceSheet(unit, false, nullptr).m_cur, COleCurrency(2643, 0).m_cur);
    EXPECT_EQ(unit.m_curTransferPrice.m_cur, COleCurrency(1762, 0).m_cur);
}

// The machine multiplier of the price list, as the unit's opening reads it
// (COffer::LoadMachineMultiplier, through the engine), raises the transfer
// price by its percentage.
TEST_F(PriceSheet, TheMachineMultiplierTheUnitOpensWithRaisesTheTransferPrice)
{
    COffer &unit = Open(kPriceChainSql + QStringLiteral(";UPDATE MOLTIPLICATORI SET MOLTIPLICATORE = 10 WHERE TIPO = 0"));
    unit.Moltiplicatore = 1.0; // as a fresh unit holds it
    unit.LoadMachineMultiplier();
    EXPECT_DOUBLE_EQ(unit.Moltiplicatore, 10.0);
    ASSERT_GT(zolva::pricing::CalcPriceSheet(unit, false, nullptr).m_cur, 0);
    // 1762 without a multiplier (the worked sheet): 10 % more, to the rounding.
    EXPECT_NEAR(unit.TRANSFERPRICE, 1762.0 * 1.10, 1.0);
    // Without a machine there is no multiplier.
    unit.IDMacchina = -1;
    unit.LoadMachineMultiplier();
    EXPECT_DOUBLE_EQ(unit.Moltiplicatore, -1.0);
}

// The ways a sheet ends without a price, each from the demo unit with one
// thing taken away.
namespace {
struct FailureCase {
    const char *name;
    const char *pricesSql;          // on top of the price chain
    void (*change)(COffer &);       // after the unit is opened
    bool detail;
    std::int64_t result;            // raw currency
    bool message;                   // a message box is shown
};
constexpr std::int64_t kNone = -10001, kMissing = -10000;

class PriceSheetFailure : public PriceSheet, public ::testing::WithParamInterface<FailureCase> {};
} // namespace

TEST_P(PriceSheetFailure, EndsWithoutAPrice)
{
    const FailureCase &c = GetParam();
    COffer &unit = Open(*c.pricesSql ? kPriceChainSql + QStringLiteral(";") + QString::fromUtf8(c.pricesSql)
                                     : kPriceChainSql);
    if (c.change)
        c.change(unit);
    EXPECT_EQ(zolva::pricing::CalcPriceSheet(unit, c.detail, nullptr).m_cur, c.result);
    EXPECT_EQ(unit.m_curControlsPrice.m_cur, kMissing);
    EXPECT_EQ(!boxes.texts().isEmpty(), c.message) << boxes.texts().join(QLatin1Char('|')).toStdString();
    // A failing sheet refreshes nothing.
    EXPECT_TRUE(notes.entries().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PriceSheetFailure,
    ::testing::Values(
        FailureCase{"NotCalculated", "", [](COffer &u) { u.GetSection(1)->m_bCalculated = 0; }, false, kNone, false},
        FailureCase{"NoLabourRate", "DELETE FROM PREZZI WHERE CODINTERNO = 'MANODOP'", nullptr, false, kNone, false},
        FailureCase{"NoFeetPrice", "DELETE FROM PREZZI WHERE CODINTERNO = 'PIEDINIREG2'", nullptr, false, kMissing,
                    true},
        FailureCase{"NoEyeBoltPrice", "DELETE FROM PREZZI WHERE CODINTERNO = 'OCCHIELLI2'", nullptr, false, kMissing,
                    true},
        FailureCase{"NoPackagingRowOfTheForcedType", "DELETE FROM MOLTIPLICATORIADD WHERE TIPO = 1", nullptr, false,
                    kMissing, false},
        FailureCase{"GeneralCostsOfOneHundredPercent", "UPDATE [MOLTIPLICATORI Pelva] SET P5 = 40, P6 = 50", nullptr,
                    false, kMissing, true},
        FailureCase{"GrossMarginOfOneHundredPercent", "UPDATE [MOLTIPLICATORI Pelva] SET P9 = 100", nullptr, false,
                    kMissing, true},
        FailureCase{"QuietRunRefusesWithoutABox", "UPDATE [MOLTIPLICATORI Pelva] SET P9 = 120",
                    [](COffer &u) { u.m_bQuiet = 1; }, false, kMissing, false},
        FailureCase{"NoDripTrayPrice", "DELETE FROM [COMPONENTI STRUTTURA] WHERE CODICE = 'BAC-LAMINOX'", nullptr,
                    false, kMissing, true},
        FailureCase{"ModuleAccessoryWithoutAPrice", "",
                    [](COffer &u) {
                        zolva::pricing::LayoutModules(
                            u, false); // one accessory section a module, kept by the sheet's layout
                        ASSERT_FALSE(u.ModuleAccessories().empty());
                        ModuleAccessory(u, 0)->m_bCalculated = 0;
                    },
                    false, kMissing, true},
        FailureCase{"NoEnclosureRowInDetail", "DELETE FROM [PREZZI PLENUM]", nullptr, true, -1110111, false}),
    [](const ::testing::TestParamInfo<FailureCase> &info) { return std::string(info.param.name); });

// The sheet as the price-detail print reads it back from its layout dump,
// painted to PDF: the net price is on the page that holds its row, and no
// page comes out blank.
TEST_F(PriceSheet, PaintedSheetShowsTheNetPriceOnItsPage)
{
    COffer &unit = Open();
    ASSERT_EQ(zolva::pricing::CalcPriceSheet(unit, true, nullptr).m_cur, COleCurrency(2643, 0).m_cur);
    zolva::platform::CCoreGrid grid;
    ASSERT_TRUE(grid.LoadLayout(COffer::GetDumpFolder() + QStringLiteral("/") + unit.GetDumpFileName(true)).ok());
    int netRow = 0;
    for (int r = 1; r <= grid.GetRowCount() && netRow == 0; ++r)
        if (grid.GetValueRowCol(r, 3) == QStringLiteral("Unit selling price"))
            netRow = r;
    ASSERT_GT(netRow, 0);
    EXPECT_EQ(grid.GetValueRowCol(netRow, 18), QStringLiteral("€ 2,643.00"));

    const auto pages = grid.Paginate();
    ASSERT_GE(pages.size(), 2u); // the summaries start pages of their own
    int netPage = 0;
    for (size_t p = 0; p < pages.size(); ++p)
        if (pages[p].firstRow <= netRow && netRow <= pages[p].lastRow)
            netPage = int(p) + 1;
    ASSERT_GT(netPage, 0);

    const QString pdf = home.file(QStringLiteral("sheet.pdf"));
    ASSERT_TRUE(grid.PrintToPdf(pdf, QStringLiteral("AHU-01")).ok());
    const QString page = zolva::test::pdfText(pdf, netPage, netPage);
    EXPECT_TRUE(page.contains(QStringLiteral("Unit selling price"))) << page.toStdString();
    EXPECT_TRUE(page.contains(QStringLiteral("2,643.00"))) << page.toStdString();

    const std::vector<QImage> images = zolva::test::pdfPageImages(pdf);
    ASSERT_EQ(images.size(), pages.size());
    for (size_t p = 0; p < images.size(); ++p)
        EXPECT_GT(zolva::test::countPixels(images[p], zolva::test::isInk), 200) << "page " << p + 1;
}

// Every text of the painted sheet shows whole on its page: the header, the
// technical sheets, the panel summary and the sound bands included.
TEST_F(PriceSheet, PaintedSheetShowsEveryCellTextWhole)
{
    COffer &unit = Open();
    ASSERT_EQ(zolva::pricing::CalcPriceSheet(unit, true, nullptr).m_cur, COleCurrency(2643, 0).m_cur);
    zolva::platform::CCoreGrid grid;
    ASSERT_TRUE(grid.LoadLayout(COffer::GetDumpFolder() + QStringLiteral("/") + unit.GetDumpFileName(true)).ok());
    const auto pages = grid.Paginate();
    for (int p = 0; p < int(pages.size()); ++p) {
        SCOPED_TRACE(p + 1);
        const QStringList faults = zolva::test::TextsThatDoNotFit(grid, p);
        EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
    }
}

// The cost build-up of a unit whose controls module is priced and quoted
// apart, worked by hand from the price chain of the fixture (m[0..2] 2, 1,
// 1 %; general costs 20 %; margin 20 %; series 2.0; controls surcharge 10 %;
// unit multiplier 1.25; selling level 0.6):
//   unit: 1000 x 1.04 = 1040; + 2 h x 30 = 1100; / 0.8 = 1375; / 0.8 =
//   1718.75; transfer 1719; list 1719 x 1.25 x 2.0 = 4297.50; net x 0.6.
//   controls: 400 x 1.04 = 416; / 0.8 = 520; / 0.8 = 650; transfer 650;
//   list 650 x 2.0 x 1.1 + 2 x 50 extras = 1530 (no unit multiplier);
//   net 0.6 x 1530 = 918.
TEST_F(PriceSheet, CostBuildUpOfTheControlsModule)
{
    COffer &unit = Open();
    zolva::pricing::CPriceSheetRun run;
    zolva::pricing::SellingInputs &in = run.selling;
    in.unitCost = COleCurrency(1000, 0);
    in.controlsCost = COleCurrency(400, 0);
    in.labourRate = COleCurrency(30, 0);
    in.labourHours = 2.0;
    in.edition = CatalogueBlocks().m_dMoltPelva;
    in.unitMultiplier = 1.25;
    in.controlsChain = true;
    in.controlsApart = true;
    in.controlsExtras.push_back({COleCurrency(50, 0), 2.0, {1, 0, 0, 0}});
    in.sconto = 0.6;
    QString refusal;
    ASSERT_TRUE(zolva::pricing::ComputeSellingPrices(in, run.pass, refusal)) << refusal.toStdString();
    EXPECT_EQ(run.pass.controlsNet.m_cur, COleCurrency(918, 0).m_cur);
    run.totalOfCosts = in.unitCost;
    run.casingCost = COleCurrency(600, 0);
    unit.REGOLAZIONEPRZSEP = 1;
    unit.m_curUnitPrice = run.pass.unitNet;
    unit.m_curControlsPrice = run.pass.controlsNet;

    zolva::platform::CCoreGrid grid;
    ASSERT_TRUE(zolva::pricing::WriteCostBuildUp(unit, grid, run));
    QMap<QString, QString> amounts;
    for (int r = 1; r <= grid.GetRowCount(); ++r)
        if (!grid.GetValueRowCol(r, 3).isEmpty())
            amounts.insert(grid.GetValueRowCol(r, 3), grid.GetValueRowCol(r, 18)); // the last of a label wins
    const QString euro = QStringLiteral("€ ");
    EXPECT_EQ(amounts.value(QStringLiteral("Transfer Price")), euro + QStringLiteral("1,719.00"));
    EXPECT_EQ(amounts.value(QStringLiteral("List Price")), euro + QStringLiteral("4,297.50"));
    EXPECT_EQ(amounts.value(QStringLiteral("Net Price")), euro + QStringLiteral("2,578.50"));
    EXPECT_EQ(amounts.value(QStringLiteral("Transfer Price Control Module")), euro + QStringLiteral("650.00"));
    EXPECT_EQ(amounts.value(QStringLiteral("Extra costs Control Module")), euro + QStringLiteral("60.00"));
    EXPECT_EQ(amounts.value(QStringLiteral("List Price Control Module")), euro + QStringLiteral("1,530.00"));
    EXPECT_EQ(amounts.value(QStringLiteral("Net Price Control Module")), euro + QStringLiteral("918.00"));
    EXPECT_EQ(amounts.value(QStringLiteral("Ulvo selling price")), euro + QStringLiteral("918.00"));
    // The casing less the demo enclosure of machine 101 (450).
    EXPECT_EQ(amounts.value(QStringLiteral("Detail - manufacturing options")), QStringLiteral("150.00"));
}

TEST_F(PriceSheet, UnitWithoutSectionsCostsNothing)
{
    COffer &unit = Open();
    while (unit.GetSectionCount() > 0)
        unit.RemoveSectionAt(0);
    unit.PrezzoMacchina = 99.0;
    EXPECT_EQ(zolva::pricing::CalcPriceSheet(unit, true, nullptr).m_cur, 0);
    EXPECT_EQ(unit.PrezzoMacchina, 0.0);
    EXPECT_FALSE(TextDump(unit).has_value());
}

// The dumps hold internal costs: only with internal access, in the user's
// own folder, readable by the owner alone; a packaging code outside 1-6
// adds nothing of an earlier run.
TEST_F(PriceSheet, DumpsAndPackagingCodes)
{
    COffer &unit = Open();
    zolva::pricing::CalcPriceSheet(unit, true, nullptr);
    const QString text = COffer::GetDumpFolder() + QStringLiteral("/offerdmp.txt");
    EXPECT_TRUE(text.startsWith(home.path()));
    ASSERT_TRUE(QFileInfo::exists(text));
    const auto others = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup |
                        QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
    EXPECT_TRUE(QFile::permissions(text).testFlag(QFileDevice::ReadOwner));
    EXPECT_FALSE(QFile::permissions(text) & others);
    EXPECT_FALSE(QFile::permissions(COffer::GetDumpFolder()) & others);
    const COleCurrency packed = unit.m_curPackagingCost;
    EXPECT_GT(packed.m_cur, 0);

    unit.IMBALLO = 7;
    zolva::pricing::CalcPriceSheet(unit, false, nullptr);
    EXPECT_EQ(unit.m_curPackagingCost.m_cur, 0);

    unit.RemovePriceDumps();
    EXPECT_FALSE(QFileInfo::exists(text));
    GrantInternalAccess(false);
    zolva::pricing::CalcPriceSheet(unit, true, nullptr);
    EXPECT_FALSE(QFileInfo::exists(text));
}

// The controls check of each run: the unit's controls set is judged afresh
// (a set refused before is priced again once its rule passes), and a rule
// of severity 1 refuses it, with the error box only outside detail runs.
// The demo sections bring no controls cost; one extra line of 100 makes
// the module's list price 100, which joins the unit's list price of 4405:
// net 0.6 x 4505 = 2703, the module's net 0.6 x 100 = 60.
namespace {
struct ControlsCase {
    const char *name;
    std::int16_t severity; // -1: no rule message
    bool showMessages;     // the option set's show-messages flag
    bool detail;
    bool priced;
    bool box;
};
class PriceSheetControls : public PriceSheet, public ::testing::WithParamInterface<ControlsCase> {};
} // namespace

TEST_P(PriceSheetControls, ModuleAfterTheControlsCheck)
{
    const ControlsCase &c = GetParam();
    COffer &unit = Open();
    SetOptionValue(QStringLiteral("REGOLAZIONE"), 1);
    unit.REGOLAZIONE = 1;
    unit.m_controls.m_bValid = 0; // as an earlier refusal left it
    unit.m_controls.m_bShowErrors = c.showMessages ? 1 : 0;
    // A unit rule of the case's severity that always holds.
    CCachedTables *cache = ActiveCachedTables();
    ASSERT_NE(cache, nullptr);
    const auto savedRules = cache->m_arrRegValidityRules;
    cache->m_arrRegValidityRules.clear();
    if (c.severity >= 0) {
        InfoRegolazioneValidityRulesElement rule;
        rule.IDREGVALIDITY = 90;
        rule.IDSEZIONE = 100;
        rule.TYPEWARNING = c.severity;
        rule.IDDESCRWARNING = 911184;
        cache->m_arrRegValidityRules.push_back(rule);
    }
    auto extra = std::make_unique<przextraReg>();
    extra->m_curPrezzo = COleCurrency(100, 0);
    extra->m_dQta = 1.0;
    extra->m_nPuntiAI = 3;
    unit.m_controls.m_arrExtraPrices.push_back(std::move(extra));

    const COleCurrency price = zolva::pricing::CalcPriceSheet(unit, c.detail, nullptr);
    EXPECT_EQ(unit.m_controls.m_bValid != 0, c.priced);
    EXPECT_EQ(price.m_cur, COleCurrency(c.priced ? 2703 : 2643, 0).m_cur);
    EXPECT_EQ(unit.m_curControlsPrice.m_cur, COleCurrency(c.priced ? 60 : 0, 0).m_cur);
    EXPECT_EQ(unit.m_controls.m_nPointsAI, c.priced ? 3 : 0);
    EXPECT_EQ(!boxes.texts().isEmpty(), c.box) << boxes.texts().join(QLatin1Char('|')).toStdString();
    cache->m_arrRegValidityRules = savedRules;
}

INSTANTIATE_TEST_SUITE_P(Cases, PriceSheetControls,
                         ::testing::Values(ControlsCase{"NoRuleMessage", -1, true, false, true, false},
                                           ControlsCase{"WarningShown", 0, true, false, true, true},
                                           ControlsCase{"WarningNotAskedFor", 0, false, false, true, false},
                                           ControlsCase{"Refused", 1, false, false, false, true},
                                           ControlsCase{"RefusedInDetail", 1, false, true, false, false}),
                         [](const ::testing::TestParamInfo<ControlsCase> &info) { return std::string(info.param.name); });

// A unit on a base frame under a sloped roof, with a coil connection
// cabinet (its own module of 600 x 1100 mm beside the 2090 x 1000 mm one,
// allowance 50, base-frame sheet 3 mm):
//   base-frame profiles (2 x 2037 + 2 x 997) + (2 x 547 + 2 x 1097) = 9356 mm,
//   area 9.356 x 0.237 = 2.217372 m², weight 3 x 7.9 x that = 52.5517 kg;
//   roof (1.05 + 0.1) x (2.09 + 0.1) x 1.15 + 2 x 0.2 x 2.09 x 1.15 = 3.857675 m²,
//   its line adds the cabinet's 1.1 x 0.8 x 1.15 = 1.012 m²: "Mq 4.87".
// The status window names each section as it is priced, and the workspace
// is refreshed by a sent message.
TEST_F(PriceSheet, BaseFrameRoofAndCabinet)
{
    COffer &unit = Open();
    unit.Basamento = 3;
    unit.TETTOINCLINATO = 1;
    unit.Costruzione = 1;
    unit.VanoTecnico = 1;
    zolva::platform::StatusTextRecorder status;
    ASSERT_GT(zolva::pricing::CalcPriceSheet(unit, true, &status).m_cur, 0);

    EXPECT_EQ(status.texts.size(), 3);
    EXPECT_EQ(status.texts.value(0), QStringLiteral("Water coil"));
    ASSERT_EQ(notes.find(UM_REFRESH_WORKSPACE).size(), 1u);
    const auto refresh = notes.find(UM_REFRESH_WORKSPACE).front();
    EXPECT_FALSE(refresh.posted);
    EXPECT_EQ(refresh.target, zolva::platform::Window::MainFrame);
    EXPECT_EQ(refresh.wParam, 1u);
    EXPECT_EQ(refresh.lParam, 2);

    ASSERT_EQ(unit.m_arrModules.size(), 2u);
    EXPECT_NEAR(unit.m_dBaseFrameLength, 9.356, 1e-9);
    EXPECT_NEAR(unit.m_dBaseFrameArea, 2.217372, 1e-9);
    EXPECT_NEAR(unit.m_dBaseFrameWeight, 52.551716, 1e-6);
    EXPECT_NEAR(unit.StructureComponents[8].m_dValue4, 3.857675, 1e-9);
    EXPECT_EQ(unit.StructureComponents[18].m_dValue4, 0.0); // no feet under a base frame
    EXPECT_EQ(unit.StructureComponents[17].m_dValue4, 8.0); // eye bolts, four a module
    EXPECT_GT(unit.m_curRoofPrice.m_cur, 0);

    const auto dump = TextDump(unit);
    ASSERT_TRUE(dump.has_value());
    const auto line = [&](const QString &label) {
        for (const QString &l : *dump)
            if (l.section(QLatin1Char('\t'), 2, 2) == label)
                return l.split(QLatin1Char('\t'));
        return QStringList();
    };
    EXPECT_EQ(line(QStringLiteral("Baseframe total length m")).value(17), QStringLiteral("9.36"));
    EXPECT_EQ(line(QStringLiteral("Baseframe weigth Kg")).value(17), QStringLiteral("52.55"));
    const QStringList roof = line(QStringLiteral("Galvanized Unit Sloped Roof"));
    EXPECT_EQ(roof.value(23), QStringLiteral("Mq 4.87  -  Cover supplied in kit"));
    EXPECT_FALSE(line(QStringLiteral("Coil conn. cabinet")).isEmpty());
    EXPECT_EQ(line(QStringLiteral("Eyes bolts N°8")).value(17), QStringLiteral("€ 144.00"));
}

// Every run of the sheet, with or without detail, computes SFPint and the
// tier limits again; the 2016 tier only before the 2018 one is in force.
namespace {
QDateTime g_sheetClock;
QDateTime SheetClock() { return g_sheetClock; }
} // namespace

TEST_F(PriceSheet, EveryRunRefreshesTheEcodesignFigures)
{
    COffer &unit = Open();
    struct Case {
        QDate date;
        bool detail, tier2016;
    } cases[] = {{QDate(2017, 1, 1), false, true}, {QDate(2020, 1, 1), false, false}, {QDate(2020, 1, 1), true, false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.date.year() << " detail " << c.detail);
        g_sheetClock = QDateTime(c.date, QTime(12, 0));
        SetEcodesignClock(&SheetClock);
        unit.ErpLimit2016 = unit.ErpLimit2018 = -1.0;
        unit.m_sfp = infoSfpFigures();
        unit.m_sfp.sfpInt = 12345.0;
        unit.m_dErpRecoveryEfficiency = 55.0;
        EXPECT_EQ(zolva::pricing::CalcPriceSheet(unit, c.detail, nullptr).m_cur, COleCurrency(2643, 0).m_cur);
        // No heat recovery: the fixed limits of both tiers.
        EXPECT_DOUBLE_EQ(unit.ErpLimit2018, 230.0);
        EXPECT_DOUBLE_EQ(unit.ErpLimit2016, c.tier2016 ? 250.0 : -1.0);
        EXPECT_NE(unit.m_sfp.sfpInt, 12345.0);
        EXPECT_DOUBLE_EQ(unit.m_dErpRecoveryEfficiency, 0.0);
    }
    SetEcodesignClock(nullptr);
}
