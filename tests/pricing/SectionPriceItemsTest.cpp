// Price items, bill-of-materials lines and totals of the demo inspection
// section (type 26), worked out by hand from the demo rows.
//
// The unit: real machine 101, 1000 x 1000 mm (face 900), panel code 1,
// closure kind 1, two units on the offer row. The inspection section (500
// mm) stands second, after a cell filter, and carries:
//   accessory 1  value 11, price code LAMINOX-10            5.90
//   accessory 48 value 480, no price code, checked (CHK48: the window is priced apart)
//   accessory 60 value 600, =PRTABLE(PREZZI;CERNIERA;0;0)    6.20 (row AC01, text 700103)
//   accessory 70 value 700, MAN42, excluded                  9.80 (priced apart)
// Its parts (LAMIERATI 20001-20006, then PROFILO of every section, then the
// infill record):
//   VITI-ISP  kind 1, 8 pieces of VITI-INOX at 0.35           2.7999
//             (0.35 x 8 is 2.79999... as a double, cut at the fourth decimal)
//   PAN-ISP   kind 0, "-1": (900+25-0.5) x (500+25-0.5) mm     0.48490025 m2 at 0
//   OBLO-ISP  kind 1, priced apart under accessory 48         48.00
//   SEP-ISP   kind 1, ?SEPINOXSTD -> SEPINOXSTD101            120.00
//   LAM-ISP   kind 2, costed by weight elsewhere
//   GUARN-ISP kind 3, "-1", 500/1000*2 = 1 m                   0
//   PROFILO   kind 0, "-1", 500 x 50 x 4 pieces = 0.1 m2        0
// Door fittings (unit height 1000 <= 1800): 2 handles MAN25 at 8.50 and 2
// hinges CERNIERA at 6.20.
// Section price: 5.90 + 2.7999 + 120.00 + 17.00 + 12.40 + 6.20 = 164.2999.

#include "PricedUnit.h"
#include "db/Language.h"
#include "platform/Options.h"
#include "platform/Messages.h"
#include "platform/CoreGrid.h"
#include "model/FormulaEvaluator.h"
#include "pricing/SectionPriceItems.h"
#include "pricing/SheetMetalParts.h"

#include "PricingPrinters.h"

#include <gtest/gtest.h>

using zolva::test::PricedUnit;

namespace {

void setAccessory(CBaseSect &s, int id, int value, const char *priceCode, bool excluded = false, int textId = 0)
{
    CAccessorioInfo a;
    a.m_nIdValAccessorio = value;
    a.m_strCodPrezzo = QString::fromLatin1(priceCode);
    a.m_nEscluso = excluded ? 1 : 0;
    s.m_mapAccessori.insert(id, a);
    if (textId)
        s.m_mapValueTextIds.insert(value, textId);
}

struct InspectionSection : ::testing::Test {
    PricedUnit p;
    CBaseSect *inspection = nullptr;
    QuietFormulaMessages quiet;

    void SetUp() override
    {
        ASSERT_TRUE(p.open({{SECT_CELL_FILTER, 300}, {SECT_INSPECTION, 500}}));
        p.unit->NMACCHINE = 2;
        inspection = &p.section(1);
        setAccessory(*inspection, 70, 700, "MAN42", true, 700102);
        setAccessory(*inspection, 60, 600, "=PRTABLE(PREZZI;CERNIERA;0;0)", false, 700103);
        setAccessory(*inspection, 48, 480, "", true); // checked: the window is priced apart
        setAccessory(*inspection, 1, 11, "LAMINOX-10", false, 700120);
        p.buildParts(*inspection);
        quiet.Take();
    }
};

} // namespace

TEST_F(InspectionSection, PartsAreBuiltAndEvaluatedFromTheDemoRows)
{
    QStringList codes;
    for (const CQuotaLamiera &part : inspection->m_arrSheetParts)
        codes << part.m_strCode;
    // The section's own rows in their order, the rows of every section, the infill record last.
    EXPECT_EQ(codes, (QStringList{QStringLiteral("VITI-ISP"), QStringLiteral("PAN-ISP"), QStringLiteral("OBLO-ISP"),
                                  QStringLiteral("SEP-ISP"), QStringLiteral("LAM-ISP"), QStringLiteral("GUARN-ISP"),
                                  QStringLiteral("PROFILO"), QStringLiteral("TAMPONAMENTI")}));
    const CQuotaLamiera &panel = inspection->m_arrSheetParts[1];
    EXPECT_DOUBLE_EQ(panel.m_dDevelopedX, 924.5);
    EXPECT_DOUBLE_EQ(panel.m_dDevelopedY, 524.5);
    EXPECT_DOUBLE_EQ(panel.m_dAmount, 924.5 * 524.5 / 1e6);
    const CQuotaLamiera &sheet = inspection->m_arrSheetParts[4];
    EXPECT_DOUBLE_EQ(sheet.m_dAmount, 2.0); // 1000 x 1000, 2 pieces
    EXPECT_EQ(sheet.m_strParamText, QStringLiteral("      Foro maniglia 500 -Fori fissaggio 8"));
    EXPECT_DOUBLE_EQ(inspection->m_arrSheetParts[6].m_dAmount, 0.1);
    // The part value is the kind-2 sheet: 2 m2, the infill adds its area (0).
    EXPECT_DOUBLE_EQ(inspection->GetPartValue(), 2.0);
}

TEST_F(InspectionSection, PriceItemsLinesAndTotal)
{
    EXPECT_EQ(zolva::pricing::PricingOf(*inspection)->GetTotalPrice(), COleCurrency(164, 2999));
    EXPECT_TRUE(quiet.Take().isEmpty());

    const auto &items = inspection->m_arrAccessoryPriceItems;
    ASSERT_EQ(items.size(), 9u);
    const struct {
        qint64 price; // ten-thousandths
        double quantity;
        const char *priceCode;
    } expected[] = {
        {59000, 1, "LAMINOX-10"},     // accessory 1
        {3500, 8, "VITI-INOX"},       // screws
        {0, 924.5 * 524.5 / 1e6, ""}, // door panel, "-1"
        {1200000, 1, "SEPINOXSTD101"},
        {0, 1, ""},                   // gasket, kind 3
        {0, 0.1, ""},                 // PROFILO
        {85000, 2, "MAN25"},          // handles
        {62000, 2, "CERNIERA"},       // hinges
        {62000, 1, "AC01"},           // formula accessory 60: the row's article code
    };
    for (size_t i = 0; i < items.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(items[i].m_curPrice.m_cur, expected[i].price);
        EXPECT_DOUBLE_EQ(items[i].m_dQuantity, expected[i].quantity);
        EXPECT_EQ(items[i].m_strPriceCode, QString::fromLatin1(expected[i].priceCode));
    }
    EXPECT_DOUBLE_EQ(items[8].m_dWeightPerUnit, 0.25);

    // Priced apart: the excluded accessory, then the window under accessory 48.
    const auto &apart = inspection->m_arrSeparateItems;
    ASSERT_EQ(apart.size(), 2u);
    EXPECT_EQ(apart[0].m_curPrice, COleCurrency(9, 8000));
    EXPECT_EQ(apart[0].m_nTextId, 70);
    EXPECT_EQ(apart[1].m_curPrice, COleCurrency(48, 0));
    EXPECT_EQ(apart[1].m_nTextId, 48);
    EXPECT_TRUE(zolva::pricing::HasPriceLines(*inspection));

    // Lines for the whole offer row (2 units), descriptions from the texts.
    const auto &lines = inspection->m_arrBomLines;
    ASSERT_EQ(lines.size(), 5u);
    const struct {
        const char *description, *priceCode;
        double quantity;
        qint64 price;
    } bom[] = {
        {"Stainless screws", "VITI-INOX", 16, 3500},
        {"Stainless drip separator", "SEPINOXSTD101", 2, 1200000},
        {"Handle for 25 mm panels (V1) pcs.", "MAN25", 4, 85000},
        {"Hinge (V1) pcs.", "CERNIERA", 4, 62000},
        {"Hinge (V1) pcs.", "AC01", 2, 62000},
    };
    for (size_t i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(lines[i].m_strDescription, QString::fromLatin1(bom[i].description));
        EXPECT_EQ(lines[i].m_strPriceCode, QString::fromLatin1(bom[i].priceCode));
        EXPECT_DOUBLE_EQ(lines[i].m_dQuantity, bom[i].quantity);
        EXPECT_EQ(lines[i].m_curItemPrice.m_cur, bom[i].price);
    }
    EXPECT_EQ(lines[0].m_strUnit, QStringLiteral("N."));

    // The parts carry what their items gave them.
    EXPECT_EQ(inspection->m_arrSheetParts[0].m_curCost, COleCurrency(2, 7999));
    EXPECT_EQ(inspection->m_arrSheetParts[3].m_strCode, QStringLiteral("SEPINOXSTD101"));
    EXPECT_EQ(inspection->m_arrSheetParts[3].m_curCost, COleCurrency(120, 0));
    EXPECT_TRUE(inspection->m_arrSheetParts[2].m_bAlternative);
    EXPECT_EQ(inspection->m_nHandles, 2);
}

TEST_F(InspectionSection, DoorFittingsArePricedWhereTheSectionHasThem)
{
    // The inspection section's constructor gives it handles and hinges.
    ASSERT_TRUE(inspection->m_bHasHandles && inspection->m_bHasHinges);
    inspection->m_bHasHinges = 0; // handles only: 164.2999 less the hinges' 12.40
    EXPECT_EQ(zolva::pricing::PricingOf(*inspection)->GetTotalPrice(), COleCurrency(151, 8999));
    const auto &items = inspection->m_arrAccessoryPriceItems;
    ASSERT_EQ(items.size(), 8u);
    EXPECT_EQ(items[6].m_strPriceCode, QStringLiteral("MAN25"));
    EXPECT_DOUBLE_EQ(items[6].m_dQuantity, 2.0);
    inspection->m_bHasHandles = 0; // neither
    EXPECT_EQ(zolva::pricing::PricingOf(*inspection)->GetTotalPrice(), COleCurrency(134, 8999));
    EXPECT_EQ(inspection->m_arrAccessoryPriceItems.size(), 7u);
}

TEST_F(InspectionSection, MissingPricesFailTheSection)
{
    // A code the list lacks: the section has no price, and the message
    // names the section, the code and its place.
    setAccessory(*inspection, 1, 11, "NOSUCHCODE");
    EXPECT_EQ(zolva::pricing::PricingOf(*inspection)->GetTotalPrice(), COleCurrency(-1, -1));
    const QString said = QStringList(quiet.Take()).join(QLatin1Char('\n'));
    EXPECT_TRUE(said.startsWith(QStringLiteral("MISSING PRICE: SECTION:"))) << qPrintable(said);
    EXPECT_TRUE(said.contains(QStringLiteral("CODE:NOSUCHCODE"))) << qPrintable(said);

    // A formula accessory 2.0 or more away from the row it looked up.
    setAccessory(*inspection, 1, 11, "LAMINOX-10");
    setAccessory(*inspection, 60, 600, "=PRTABLE(PREZZI;CERNIERA;0;0)*3");
    EXPECT_EQ(zolva::pricing::PricingOf(*inspection)->GetTotalPrice(), COleCurrency(-1, -1));
    EXPECT_EQ(inspection->m_arrAccessoryPriceItems.back().m_curPrice, COleCurrency(-1, -1));
    // ... excluded, it is dropped instead.
    setAccessory(*inspection, 60, 600, "=PRTABLE(PREZZI;CERNIERA;0;0)*3", true);
    EXPECT_EQ(zolva::pricing::PricingOf(*inspection)->GetTotalPrice(), COleCurrency(158, 999));

    // A section not calculated prices at -1.0001 and its controls share at -1.
    inspection->m_bCalculated = 0;
    EXPECT_EQ(zolva::pricing::PricingOf(*inspection)->GetTotalPrice(), COleCurrency(-1, -1));
    EXPECT_EQ(zolva::pricing::ControlsShare(*inspection), COleCurrency(-1, 0));
}

TEST_F(InspectionSection, AccessoryPriceGridFollowsTheItemOrder)
{
    ASSERT_EQ(zolva::pricing::PricingOf(*inspection)->GetTotalPrice(), COleCurrency(164, 2999));
    zolva::platform::CCoreGrid grid;
    grid.SetRowCount(2);
    grid.SetColCount(31);
    zolva::pricing::FillAccessoryPriceGrid(*inspection, &grid);
    ASSERT_EQ(grid.GetRowCount(), 6);
    const struct {
        const char *description, *total, *unit, *quantity, *shown;
    } rows[] = {
        {"Damper actuator", "\u20ac 5.90", "\u20ac 5.90", "Qty. N. 1.00 ", "LAMINOX-10"},
        {"Hinge (V1) pcs.", "\u20ac 6.20", "\u20ac 6.20", "Qty. N. 1.00 ", "AC01"},
        {"Handle for 25 mm panels 2 pcs.", "\u20ac 17.00", "\u20ac 8.50", "Qty. N. 2.00 ", "MAN25"},
        {"Hinge 2 pcs.", "\u20ac 12.40", "\u20ac 6.20", "Qty. N. 2.00 ", "CERNIERA"},
    };
    for (int r = 0; r < 4; ++r) {
        SCOPED_TRACE(r);
        const int row = 3 + r;
        EXPECT_EQ(grid.GetValueRowCol(row, 3), QString::fromUtf8(rows[r].description));
        EXPECT_EQ(grid.GetValueRowCol(row, 18), QString::fromUtf8(rows[r].total));
        EXPECT_EQ(grid.GetValueRowCol(row, 22), QString::fromUtf8(rows[r].unit));
        EXPECT_EQ(grid.GetValueRowCol(row, 26), QString::fromUtf8(rows[r].quantity));
        EXPECT_EQ(grid.GetValueRowCol(row, 31), QString::fromUtf8(rows[r].shown));
    }
}

TEST_F(InspectionSection, ItemsPricedApartAreSoldInReverseOrder)
{
    ASSERT_EQ(zolva::pricing::PricingOf(*inspection)->GetTotalPrice(), COleCurrency(164, 2999));
    zolva::platform::CCoreGrid grid;
    grid.SetRowCount(1);
    grid.SetColCount(30);
    zolva::pricing::PricingOf(*inspection)->CalcSectionPrice(&grid, true, 1, -1, -1, 0);
    ASSERT_EQ(grid.GetRowCount(), 5);
    // Demo parameters (consumables 1+1+1 %, overheads 2+5+8+2 %, margin
    // 25 %, series 1.0), packaging kind 3 at 1.5 %, no labour, worked in
    // SectionPriceRulesTest's way: 48.00 x 1.015 x 1.03 / 0.83 / 0.75 =
    // 80.61 -> 81; 9.80 -> 16.46 -> 17.
    EXPECT_EQ(grid.GetValueRowCol(2, 30), QStringLiteral("N\u00b0 1.00      \u20ac 81.00"));
    EXPECT_EQ(grid.GetValueRowCol(4, 30), QStringLiteral("N\u00b0 1.00      \u20ac 17.00"));
    EXPECT_TRUE(grid.GetValueRowCol(3, 30).isEmpty());
    EXPECT_EQ(grid.GetRowHeight(2), 18);
}

TEST_F(InspectionSection, DoorFittingsFollowTheUnit)
{
    const struct {
        int height, panels, closure, fittings;
        const char *handle, *hinge;
    } cases[] = {{1800, 1, 1, 2, "MAN25", "CERNIERA"},
                 {1801, 2, 2, 3, "MAN42", "CERNASPORT"},
                 {1000, 0, 3, 2, "MAN25", "CERNNONINTR"},
                 {1000, 5, 4, 2, "MAN25", ""}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.height);
        p.unit->Altezza = p.unit->AltezzaRip = std::int16_t(c.height);
        p.unit->SpessorePannelli = std::int16_t(c.panels);
        p.unit->chiusure = std::int16_t(c.closure);
        zolva::pricing::SetDoorFittings(*inspection);
        EXPECT_EQ(inspection->m_nHandles, c.fittings);
        EXPECT_EQ(inspection->m_nHinges, c.fittings);
        EXPECT_EQ(zolva::pricing::DoorHandleCode(*inspection), QString::fromLatin1(c.handle));
        EXPECT_EQ(zolva::pricing::DoorHingeCode(*inspection), QString::fromLatin1(c.hinge));
    }
    // Sized codes: the separator codes of the unit's real machine, "-1" else.
    EXPECT_EQ(zolva::pricing::SizedPriceCode(*inspection, QStringLiteral("sepinoxhe")), QStringLiteral("SEPINOXHE101"));
    EXPECT_EQ(zolva::pricing::SizedPriceCode(*inspection, QStringLiteral("VALVOLA")), QStringLiteral("-1"));
}

namespace {

// A section whose own price calculation gives stated items.
class OwnItems : public zolva::test::TestSection, public ISectionPricing {
public:
    explicit OwnItems(int type) : TestSection(type) {}
    void CalcPrice() override
    {
        m_arrPriceItems = items;
        m_arrPricedPositions = priced;
        if (IsFilterType(m_nType))
            zolva::pricing::RebuildPriceItems(*this);
    }
    std::vector<priceInfo> items;
    std::vector<std::int32_t> priced;
};

priceInfo item(qint64 price, double quantity, int controls = 0, const char *code = "")
{
    priceInfo i(COleCurrency::fromRaw(price));
    i.m_dQuantity = quantity;
    i.m_nControls = controls;
    i.m_strItemCode = QString::fromLatin1(code);
    return i;
}

struct OwnPrice : ::testing::Test {
    PricedUnit p;
    void SetUp() override { ASSERT_TRUE(p.open({{SECT_CELL_FILTER, 300}, {SECT_INSPECTION, 500}})); }
    // A section of the unit's at a position, outside its list.
    std::unique_ptr<OwnItems> section(int type, int position)
    {
        auto s = std::make_unique<OwnItems>(type);
        s->SetOffer(p.unit.get());
        s->SetPosition(position);
        s->m_bCalculated = 1;
        return s;
    }
};

// The numeric option "REGOLAZIONE" for one test.
struct ControlsOption {
    explicit ControlsOption(double v) { SetOptionValue(QStringLiteral("REGOLAZIONE"), v); }
    ~ControlsOption() { g_mapOptionValues.remove(QStringLiteral("REGOLAZIONE")); }
};

} // namespace

TEST_F(OwnPrice, ControlsItemsGoToTheControlsShareOnlyWithTheWholeChain)
{
    auto s = section(SECT_PLENUM, 1);
    s->items = {item(100000, 2.5), item(300000, 1, 1)}; // 10.00 x 2.5 and a controls item of 30.00
    const struct {
        double option;
        int unitControls;
        bool valid;
        qint64 share;
    } cases[] = {{1, 1, true, 300000}, {0, 1, true, 0}, {1, 0, true, 0}, {1, 1, false, 0}};
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.option << c.unitControls << c.valid);
        ControlsOption option(c.option);
        p.unit->REGOLAZIONE = c.unitControls;
        p.unit->m_controls.m_bValid = c.valid ? 1 : 0;
        EXPECT_EQ(s->GetTotalPrice(), COleCurrency(25, 0));
        EXPECT_EQ(zolva::pricing::ControlsShare(*s).m_cur, c.share);
    }
}

TEST_F(OwnPrice, AFilterSumsItsRebuiltItems)
{
    auto s = section(SECT_CELL_FILTER, 1);
    s->items = {item(100000, 1), item(200000, 1), item(400000, 1)};
    s->priced = {0, 2};
    // 10.00 and 40.00 (the second item is not priced), and the filter's door
    // fittings: 2 x 8.50 + 2 x 6.20.
    EXPECT_EQ(s->GetTotalPrice(), COleCurrency(79, 4000));
}

TEST_F(OwnPrice, AMissingOwnPriceIsReportedWithTheSectionsLine)
{
    // A unit without a split has its supply line alone.
    auto only = section(SECT_PLENUM, 1);
    only->items = {item(100000, 1), item(-10001, 2, 0, "VALV-X")};
    {
        QuietFormulaMessages quiet;
        EXPECT_EQ(only->GetTotalPrice(), COleCurrency(-1, -1));
        const QStringList messages = quiet.Take();
        ASSERT_EQ(messages.size(), 1);
        // Type name (none for a test section), the price in its own text form,
        // quantity, item code, position and the line's text.
        EXPECT_EQ(messages[0], QStringLiteral("MISSING PRICE: SECTION:  PRICE:-1.0001 QTY:2.00 CODE:VALV-X "
                                              "POSITION SECTION:N\u00b01 supply section\n"));
    }
    // Split at index 1: the section before it is on the return line, the
    // split section and those after it on the supply line.
    p.unit->PosRipresa = 1;
    auto split = section(SECT_PLENUM, 2);
    split->items = {item(-10001, 1)};
    {
        QuietFormulaMessages quiet;
        EXPECT_EQ(only->GetTotalPrice(), COleCurrency(-1, -1));
        EXPECT_TRUE(quiet.Take().value(0).contains(QStringLiteral("N\u00b01 return section")));
    }
    {
        QuietFormulaMessages quiet;
        EXPECT_EQ(split->GetTotalPrice(), COleCurrency(-1, -1));
        EXPECT_TRUE(quiet.Take().value(0).contains(QStringLiteral("N\u00b02 supply section")));
    }
    auto &returnSection = only;
    // A regression run's unit is never shown; the run collects it.
    p.unit->m_bTestRunning = 1;
    zolva::platform::MessageRecorder boxes;
    EXPECT_EQ(returnSection->GetTotalPrice(), COleCurrency(-1, -1));
    QuietFormulaMessages run;
    EXPECT_EQ(returnSection->GetTotalPrice(), COleCurrency(-1, -1));
    EXPECT_TRUE(boxes.texts().isEmpty());
    EXPECT_EQ(run.Take().size(), 1);
}

// Lines priced apart count for the data sheet and the excluded-accessories
// pages when the section or one it holds has them: a mixing box's linked
// boxes, a recovery's dampers; nothing else a section holds counts.
TEST(TestSectionsPriceLines, TheSectionsHeldByAMixingBoxOrARecoveryCount)
{
    const auto priceApart = [](CBaseSect &s) { s.m_arrSeparateItems.emplace_back(); };

    zolva::test::TestMixingBox box(SECT_MIXING_BOX_3);
    EXPECT_FALSE(zolva::pricing::HasPriceLines(box));
    ASSERT_NE(box.LinkedBox(1), nullptr);
    priceApart(*box.LinkedBox(1));
    EXPECT_TRUE(zolva::pricing::HasPriceLines(box));
    EXPECT_FALSE(zolva::pricing::HasPriceLines(*box.LinkedBox(0)));

    zolva::test::TestRotaryRecovery rotary;
    EXPECT_FALSE(zolva::pricing::HasPriceLines(rotary));
    ASSERT_NE(rotary.Dampers()[2], nullptr);
    priceApart(*rotary.Dampers()[2]);
    EXPECT_TRUE(zolva::pricing::HasPriceLines(rotary));

    zolva::test::TestPlateRecovery plate;
    EXPECT_FALSE(zolva::pricing::HasPriceLines(plate));
    priceApart(plate);
    EXPECT_TRUE(zolva::pricing::HasPriceLines(plate));

    // A fan's own lines alone.
    zolva::test::TestSection fan(SECT_FAN);
    EXPECT_FALSE(zolva::pricing::HasPriceLines(fan));
    priceApart(fan);
    EXPECT_TRUE(zolva::pricing::HasPriceLines(fan));
}

// A section's items loaded from the demo price list: "-1" is no item, a
// code the list lacks carries the missing-price marker and its code, a row
// with a text id gives a bill-of-materials line in the language's text,
// one without none; the extra weight is that of the rows loaded, again
// the same when loaded again.
TEST(SectionPriceLoad, ItemsOfBothListsFromTheDemoPriceList)
{
    PricedUnit p;
    ASSERT_TRUE(p.open({{SECT_INSPECTION, 500}}));
    CBaseSect &s = p.section(0);
    p.unit->NMACCHINE = 2;
    p.unit->IDOfferRighe = 31;
    s.m_strTypeText = QStringLiteral("Inspection");
    s.m_arrBomLines.clear();
    s.m_arrArticleCodes.clear();
    s.m_arrPriceItems.assign(3, priceInfo());
    for (priceInfo &item : s.m_arrPriceItems)
        item.m_dQuantity = 0.0;
    zolva::pricing::LoadPriceItems(s, {QStringLiteral("-1"), QStringLiteral("MAN42"), QStringLiteral("NOSUCH")}, false);
    const auto &items = s.m_arrPriceItems;
    EXPECT_EQ(items[0].m_curPrice, COleCurrency());
    EXPECT_EQ(items[0].m_dQuantity, 1.0);
    EXPECT_EQ(items[0].m_nBomLine, -1);
    EXPECT_EQ(items[1].m_curPrice, COleCurrency(9, 8000));
    EXPECT_EQ(items[1].m_nTextId, 700102);
    EXPECT_EQ(items[1].m_nBomLine, 0);
    EXPECT_EQ(items[2].m_curPrice, MissingPriceMarker());
    EXPECT_EQ(items[2].m_strItemCode, QStringLiteral("NOSUCH"));
    EXPECT_EQ(s.m_arrArticleCodes, (QStringList{QString(), QStringLiteral("AM42"), QString()}));
    EXPECT_DOUBLE_EQ(s.m_dExtraWeight, 0.35);
    ASSERT_EQ(s.m_arrBomLines.size(), 1u);
    const elemdistbase &line = s.m_arrBomLines[0];
    EXPECT_EQ(line.m_strDescription, QStringLiteral("Handle for 42 mm panels (V1) pcs."));
    EXPECT_EQ(line.m_dQuantity, 2.0); // one item times the two identical units
    EXPECT_EQ(line.m_strUnit, QStringLiteral("N."));
    EXPECT_EQ(line.m_nRowId, 31);
    EXPECT_EQ(line.m_curItemPrice, COleCurrency(9, 8000));
    EXPECT_EQ(line.m_strArticleCode, QStringLiteral("AM42"));
    EXPECT_EQ(line.m_strPriceCode, QStringLiteral("MAN42"));
    EXPECT_EQ(line.m_strSectionTypeText, QStringLiteral("Inspection"));

    // The second list: its own texts, no line for a row without a text id;
    // the weight counts both lists.
    s.m_arrAccessoryPriceItems.assign(1, priceInfo());
    zolva::pricing::LoadPriceItems(s, {QStringLiteral("MOTORE-4P-1.5")}, true);
    const priceInfo &motor = s.m_arrAccessoryPriceItems[0];
    EXPECT_EQ(motor.m_curPrice, COleCurrency(420, 0));
    EXPECT_EQ(motor.m_strPriceCode, QStringLiteral("MOTORE-4P-1.5"));
    EXPECT_EQ(motor.m_dQuantity, 1.0);
    EXPECT_EQ(motor.m_nBomLine, -1);
    EXPECT_EQ(s.m_arrArticleCodes, QStringList{QStringLiteral("M4P15")});
    EXPECT_EQ(s.m_arrBomLines.size(), 1u);
    EXPECT_DOUBLE_EQ(s.m_dExtraWeight, 0.35 + 14.5);
    zolva::pricing::LoadPriceItems(s, {QStringLiteral("MOTORE-4P-1.5")}, true);
    EXPECT_DOUBLE_EQ(s.m_dExtraWeight, 0.35 + 14.5);
    zolva::pricing::LoadPriceItems(s, {}, true); // nothing
    EXPECT_EQ(s.m_arrArticleCodes.size(), 1);
    // More codes than items is an index error.
    EXPECT_THROW(zolva::pricing::LoadPriceItems(s, {QStringLiteral("-1"), QStringLiteral("-1")}, true), std::out_of_range);
}

// The text of an item's line: the language's text of its id; without an id
// the language's "Item" with the two codes.
TEST(SectionPriceLoad, BillOfMaterialsTextsInTheLanguage)
{
    PricedUnit p;
    ASSERT_TRUE(p.open({{SECT_INSPECTION, 500}}));
    EXPECT_EQ(zolva::pricing::BomLineText(700102, QStringLiteral("A1"), QStringLiteral("P1")),
              QStringLiteral("Handle for 42 mm panels (V1) pcs."));
    for (int none : {0, -1})
        EXPECT_EQ(zolva::pricing::BomLineText(none, QStringLiteral("A1"), QStringLiteral("P1")),
                  QStringLiteral("Item CODART:A1 - CODPREZZO:P1"));
}
