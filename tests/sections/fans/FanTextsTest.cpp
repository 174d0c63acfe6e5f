// The fan section's cost breakdown, its two data sheets, description codes,
// code suffix and report variables.

#include "FanFixture.h"

#include "platform/AppState.h"
#include "db/Language.h"
#include "db/PriceLists.h"
#include "model/Offer.h"
#include "platform/Helpers.h"
#include "pricing/SheetLines.h"
#include "reports/PrnGridView.h"
#include "support/ScopedState.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace zolva::test;

namespace {

// One row of the price breakdown as text. The columns it is read from, in field order, are 3, 18,
// 22, 25, 30 and 35.
struct Line {
    QString label, value, mark, list, discountLabel, discount;
};

// Fills a fresh grid and copies it out, so tests can search by label instead of by row number.
// Amounts come from m_arrPriceItems, which must be filled first, by CalcPrice or by Items. Grid
// rows count from 1, so element 0 is row 1.
std::vector<Line> Breakdown(CVentMandata &fan)
{
    zolva::platform::CCoreGrid grid;
    grid.SetColCount(40);
    fan.FillPriceBreakdown(&grid);
    std::vector<Line> lines;
    for (int r = 1; r <= grid.GetRowCount(); ++r)
        lines.push_back({grid.GetValueRowCol(r, 3), grid.GetValueRowCol(r, 18), grid.GetValueRowCol(r, 22),
                         grid.GetValueRowCol(r, 25), grid.GetValueRowCol(r, 30), grid.GetValueRowCol(r, 35)});
    return lines;
}

// Gives the first line whose label is exactly equal, or null, which the tests also use to show
// that a line is absent. The pointer leads into the vector and is valid only as long as that
// vector lives.
const Line *Find(const std::vector<Line> &lines, const QString &label)
{
    for (const Line &l : lines)
        if (l.label == label)
            return &l;
    return nullptr;
}

// Expected amounts pass through the same formatter as the sheet, so the tests compare amounts and
// do not depend on separators or currency signs.
QString Euro(double amount) { return zolva::pricing::EuroAmount(DoubleToCurrency(amount)); }

// Adds to the demo fan a price row, an item code and a cleared discount table. The discounts sit
// in a shared block, so they are saved in SetUp and put back in TearDown.
class FanTexts : public DemoFanUnit {
protected:
    // The stored 8000000 means 800.00, with four implied decimals: the belt-fan breakdown shows
    // 720.00 after a discount of 10 % and 800.00 as the list price.
    QString pricesSql() const override
    {
        return QStringLiteral("INSERT INTO PREZZI (IDPREZZO, CODICE, CODINTERNO, PREZZO, UM, PESO, CODARTICOLO, IDDESCR) VALUES "
                              "(32000, 'F1', 'TLZ', 8000000, 'PZ', 0, 'ART-TLZ', 10400);");
    }
    void SetUp() override
    {
        DemoFanUnit::SetUp();
        if (HasFatalFailure())
            return;
        saved = PriceListBlocks().m_dSconti;
        // With no discount in force, a test sees only the ones it sets itself.
        PriceListBlocks().m_dSconti.fill(0.0);
        std::strcpy(fan->m_fan.itemCode, "TLZ400");
    }
    void TearDown() override { PriceListBlocks().m_dSconti = saved; }
    // Asks for one report code. The text is returned by value, so it stays valid when the local
    // buffer is gone.
    QString V(int code)
    {
        QString out;
        return fan->GetReportVariable(0, QStringLiteral("/v%1").arg(code), out);
    }
    // Puts marker amounts in place of a price calculation. Their order matters, as the breakdown
    // takes them one after another: the fan first, then the inverter, switch and box that are
    // present, then the motor and, for a return fan, the sheet metal.
    void Items(std::initializer_list<double> prices)
    {
        fan->m_arrPriceItems.clear();
        for (double p : prices)
            fan->m_arrPriceItems.push_back(priceInfo(DoubleToCurrency(p)));
    }
    std::array<double, 26> saved{};
};

} // namespace

// ---- cost breakdown ----------------------------------------------------------

TEST_F(FanTexts, BreakdownOfABeltFanWithInverterSwitchAndBox)
{
    // Inverter, switch and electrical box are present here and take items 1, 2 and 3, which moves
    // the motor to item 4.
    SetOption(*fan, 174, 522);
    SetOption(*fan, 175, 895);
    SetOption(*fan, 252, 748);
    SetOption(*fan, 54, 516);
    fan->m_motor.motorType = 1;
    // Discounts are set before CalcPrice because the items hold net prices; the breakdown divides
    // by 1 minus the discount to get back to the list price.
    PriceListBlocks().m_dSconti[3] = 0.1;  // Comefri fans
    PriceListBlocks().m_dSconti[0] = 0.25; // motor kind 1
    // The values carry more decimals than the sheet prints: 4.123 becomes 4.12 kW, 600.4 becomes
    // 600 mm and 1675.4 becomes 1675 mm.
    fan->m_dDesignPower = 4.123;
    fan->m_dServiceFactor = 1.3;
    fan->m_dCentreDistance = 600.4;
    fan->m_drive.beltLength = 1675.4;
    fan->m_drive.fanPulleyCode = QStringLiteral("200 2SPA");
    fan->m_drive.motorPulleyCode = QStringLiteral("100 2SPA");
    // This slot has both pulley codes of the fitted drive and so counts as the chosen one. The
    // next slot shares just the fan pulley and must not be marked.
    fan->m_drives[3] = fan->m_drive;
    // Priced after the copy, so the 55 is in the combination and not in m_drive; the printed
    // amount must therefore come from the combination.
    fan->m_drives[3].totalPrice = COleCurrency(55, 0);
    fan->m_drives[4].fanPulleyCode = QStringLiteral("200 2SPA"); // only one text equal
    // Mount ids and quantities go by corner: the third has id 4 and quantity 2, which its load
    // line shows as "ID 4  N°2".
    fan->m_nMountId = {3, 3, 4, 4};
    fan->m_nMountQty = {1, 1, 2, 1};
    fan->m_dCornerLoad = {20.5, 21, 30, 31.25};
    fan->CalcPrice();
    // Asserted before the items are used by index, here and in the checks further down.
    ASSERT_EQ(fan->m_arrPriceItems.size(), 6u);
    // The motor price is taken from the calculation itself, so the later check tests the relation
    // between net and list price and not a fixed amount.
    const double motor = CurrencyToDouble(fan->m_arrPriceItems[4].m_curPrice);
    const auto lines = Breakdown(*fan);

    ASSERT_GT(lines.size(), 2u);
    // The sheet starts with a row that has no label; the title is in the second.
    EXPECT_EQ(lines[0].label, QString());
    EXPECT_EQ(lines[1].label, QStringLiteral("Silent block and pulleys"));
    struct Expect {
        const char *label, *value;
    };
    for (const Expect e : {Expect{"PA", "4.12 kW"}, Expect{"SICAVV", "1.30"}, Expect{"Distance", "600 mm"},
                           Expect{"Belt length", "1675 mm"}, Expect{"Load on absorber n\u00b04", "31.25 Kg"}}) {
        const Line *l = Find(lines, QString::fromUtf8(e.label));
        ASSERT_TRUE(l) << e.label;
        EXPECT_EQ(l->value, QString::fromUtf8(e.value)) << e.label;
    }
    EXPECT_EQ(Find(lines, QStringLiteral("Load on absorber n\u00b03"))->mark, QStringLiteral("ID 4  N\u00b02"));
    // Nine combinations, the chosen one marked.
    int combinations = 0;
    // Combinations are recognised by their mark. Slots the test did not fill print a line too,
    // marked X, and so add to the nine.
    for (const Line &l : lines)
        if (l.mark == QLatin1String("OK") || l.mark == QLatin1String("X"))
            ++combinations;
    EXPECT_EQ(combinations, 9);
    const Line *chosen = Find(lines, QStringLiteral("200 2SPA / 100 2SPA"));
    ASSERT_TRUE(chosen);
    EXPECT_EQ(chosen->mark, QStringLiteral("OK"));
    EXPECT_EQ(chosen->value, Euro(55));
    // An empty motor pulley code leaves the label ending in the slash and a blank.
    EXPECT_EQ(Find(lines, QStringLiteral("200 2SPA / "))->mark, QStringLiteral("X"));

    const Line *fanLine = Find(lines, QStringLiteral("TLZ400 R"));
    ASSERT_TRUE(fanLine);
    EXPECT_EQ(fanLine->value, Euro(720));
    EXPECT_EQ(fanLine->mark, QStringLiteral("List"));
    EXPECT_EQ(fanLine->list, Euro(800)); // 720 / (1 - 0.1)
    EXPECT_EQ(fanLine->discountLabel, QStringLiteral("Discount"));
    EXPECT_EQ(fanLine->discount, QStringLiteral("10.00%"));
    EXPECT_EQ(Find(lines, QStringLiteral("N\u00b0 1 Inverter 4.00 kW with cabling"))->value,
              zolva::pricing::EuroAmount(fan->m_arrPriceItems[1].m_curPrice));
    EXPECT_EQ(Find(lines, QStringLiteral("Disconnecting switch with shielded cables"))->value,
              zolva::pricing::EuroAmount(fan->m_arrPriceItems[2].m_curPrice));
    EXPECT_EQ(Find(lines, QStringLiteral("N\u00b0 1 power electrical box 4.00 kW"))->value,
              zolva::pricing::EuroAmount(fan->m_arrPriceItems[3].m_curPrice));
    const Line *motorLine = Find(lines, QStringLiteral("Motor ABB kW 4.00 4 poli IE1"));
    ASSERT_TRUE(motorLine);
    // With a discount of 0.25 the net price is three quarters of the list price, so dividing by
    // 0.75 restores it.
    EXPECT_EQ(motorLine->list, Euro(motor / 0.75));
    EXPECT_EQ(motorLine->discount, QStringLiteral("25.00%"));
    EXPECT_FALSE(Find(lines, QStringLiteral("Motor 60 Hz")));
}

TEST_F(FanTexts, BreakdownRunningIndexInverterAndMotorRules)
{
    // Inverter excluded, switch present: the switch shows item 1.
    SetOption(*fan, 174, 521);
    // An excluded option prints no line and uses up no item, although its value is still chosen.
    fan->m_mapAccessori[174].m_nEscluso = 1;
    SetOption(*fan, 175, 524);
    // Of these four, the fan takes 100, the switch 11 and the motor 22. Had the excluded inverter
    // been counted, the switch would show 22 and the motor 33.
    Items({100, 11, 22, 33});
    auto lines = Breakdown(*fan);
    EXPECT_FALSE(Find(lines, QStringLiteral("N\u00b01 Inverter 4.00 kW material only")));
    EXPECT_EQ(Find(lines, QStringLiteral("Disconnecting switch with cables"))->value, Euro(11));
    EXPECT_EQ(Find(lines, QStringLiteral("Motor Standard kW 4.00 4 poli"))->value, Euro(22));

    // Two fans: one inverter for two motors up to 37.5 kW, two above.
    fan->m_mapAccessori[174].m_nEscluso = 0;
    SetOption(*fan, 174, 522);
    demo.unit->TIPOVENT = 2;
    // One inverter serves both motors and is rated for their sum, 2 x 30 = 60 kW. At 40 kW each
    // motor has its own, and the label keeps the power of one.
    for (const auto &[power, label] : {std::pair{30.0, "N\u00b0 1 Inverter 60.00 kW with cabling"},
                                       std::pair{40.0, "N\u00b0 2 Inverter 40.00 kW with cabling"}}) {
        fan->m_motor.powerKw = power;
        EXPECT_TRUE(Find(Breakdown(*fan), QString::fromUtf8(label))) << power;
    }

    // A 60 Hz high-efficiency motor of 0.37 kW, with its spare; a return
    // fan's sheet metal after the motor.
    demo.unit->TIPOVENT = 1;
    // These two values leave out inverter and switch, so the motor moves up to item 1 and shows
    // 22, and the sheet metal takes item 2 with 44.
    SetOption(*fan, 174, 520);
    SetOption(*fan, 175, 523);
    SetOption(*fan, 54, 517);
    SetOption(*fan, 291, 912);
    SetOption(*fan, 278, 880);
    fan->m_motor.powerKw = 0.37;
    fan->m_motor.motorType = 7;
    fan->m_bReturnFan = 1;
    Items({100, 22, 44});
    lines = Breakdown(*fan);
    // The position is searched by hand because the order of the three lines after the motor is
    // checked as well.
    size_t at = 0;
    while (at < lines.size() && lines[at].label != QLatin1String("Motor Standard kW 0.37 4 poli IE1"))
        ++at;
    // Stops the test before at + 3 can run past the end, which also covers a motor label that was
    // not found.
    ASSERT_LT(at + 3, lines.size());
    EXPECT_EQ(lines[at].value, Euro(22));
    EXPECT_EQ(lines[at + 1].label, QStringLiteral("Motor 60 Hz"));
    EXPECT_EQ(lines[at + 2].label, QStringLiteral("With included spare motor"));
    // Only the beginning is compared, since the area that follows in the label is calculated from
    // the unit.
    EXPECT_TRUE(lines[at + 3].label.startsWith(QLatin1String("Interal metal parts mq ")));
    EXPECT_EQ(lines[at + 3].value, Euro(44));

    // Items the price calculation did not leave, and a discount of 1.0, show "-".
    PriceListBlocks().m_dSconti[3] = 1.0;
    fan->m_bReturnFan = 0;
    // With the fan's item alone, the motor's index lies past the end of the list, and its value
    // becomes a dash too.
    Items({100});
    lines = Breakdown(*fan);
    EXPECT_EQ(Find(lines, QStringLiteral("TLZ400 R"))->list, QStringLiteral("-"));
    EXPECT_EQ(Find(lines, QStringLiteral("Motor Standard kW 0.37 4 poli IE1"))->value, QStringLiteral("-"));
}

TEST_F(FanTexts, BreakdownOfAnEcPlugFan)
{
    SetOption(*fan, 51, 855);
    SetOption(*fan, 54, 517);
    SetOption(*fan, 58, 715);
    Items({100, 5});
    auto lines = Breakdown(*fan);
    QStringList labels;
    // Blank labels and corner loads are dropped so that the order of the remaining lines can be
    // compared as one list.
    for (const Line &l : lines)
        if (!l.label.isEmpty() && !l.label.startsWith(QLatin1String("Load on")))
            labels << l.label;
    // The accessory lines of the base follow.
    EXPECT_EQ(labels.mid(0, 7), (QStringList{QStringLiteral("Silent block and pulleys"), QStringLiteral("Section weight"),
                                             QStringLiteral("Fan weight"), QStringLiteral("Motor weight"),
                                             QStringLiteral("Fan base weight"), QStringLiteral("Fan number "),
                                             QStringLiteral("TLZ400 RVERN60")}));
    EXPECT_EQ(labels.value(7), QStringLiteral("Motor high eff. kW 4.00 4 poli"));
    // The motor is named but has no amount, although a second item of 5 is there to be shown.
    EXPECT_EQ(Find(lines, labels.value(7))->value, QString());
    // For this supplier the separate motor line disappears, and the fan number follows the wall's
    // count of 4.
    fan->m_nSupplier = FAN_EBM_PAPST;
    fan->m_nWallFans = 4;
    lines = Breakdown(*fan);
    EXPECT_FALSE(Find(lines, QStringLiteral("Motor high eff. kW 4.00 4 poli")));
    EXPECT_EQ(Find(lines, QStringLiteral("Fan number "))->value, QStringLiteral("4"));
}

// ---- data sheets, description codes and suffix --------------------------------

TEST_F(FanTexts, TemplatesBySupplierAndSeries)
{
    // The report path is global state; the guard puts it back when the test ends, also when an
    // assertion leaves early.
    const zolva::test::ScopedState saved(AppState().m_strReportPath);
    AppState().m_strReportPath = QStringLiteral(ZOLVA_SOURCE_DIR "/data/templates/");
    // The series decides only for the first supplier, where 2 selects the EC sheets. The second
    // has the EC sheets with series 0, and the last two keep the ordinary ones even with series 2.
    struct Case {
        FanSupplier supplier;
        int series;
        const char *fanSheet, *motorSheet;
    };
    for (const Case c : {Case{FAN_ZIEHL_ABEGG, 0, "Ventilatore.ogl", "Motore.ogl"},
                         Case{FAN_ZIEHL_ABEGG, 2, "VentilatoreECBlue.ogl", "MotoreECBlue.ogl"},
                         Case{FAN_EBM_PAPST, 0, "VentilatoreECBlue.ogl", "MotoreECBlue.ogl"},
                         Case{FAN_NICOTRA_GEBHARDT, 2, "Ventilatore.ogl", "Motore.ogl"},
                         Case{FAN_COMEFRI, 2, "Ventilatore.ogl", "Motore.ogl"}}) {
        fan->m_nSupplier = c.supplier;
        fan->m_nSeries = c.series;
        ASSERT_TRUE(fan->LoadDataSheetTemplate(0, 0));
        EXPECT_EQ(fan->m_strTemplate, QString::fromLatin1(c.fanSheet));
        EXPECT_EQ(fan->m_strMotorTemplate, QString::fromLatin1(c.motorSheet));
        // A minimum row count shows that a template was really read without tying the test to its
        // exact layout.
        EXPECT_GT(fan->m_grid.GetRowCount(), 10);
        EXPECT_GT(fan->m_motorGrid.GetRowCount(), 5);
    }

    // Filled: no code stays in a cell; both sheets go to the page.
    fan->m_nSupplier = FAN_COMEFRI;
    ASSERT_TRUE(fan->LoadDataSheetTemplate(0, 0));
    // Filling has to follow loading, as it replaces the /v codes in the cells of the loaded
    // sheets.
    fan->FillDataSheet(nullptr);
    for (const auto *grid : {&fan->m_grid, &fan->m_motorGrid})
        for (int r = 1; r <= grid->GetRowCount(); ++r)
            for (int c = 1; c <= grid->GetColCount(); ++c)
                EXPECT_FALSE(grid->GetValueRowCol(r, c).contains(QLatin1String("/v"))) << r << "," << c;
    CPrnGridView view;
    fan->AppendToReport(view);
    // The sheets are placed one below the other, so the page has the rows of both together.
    EXPECT_EQ(view.Grid().GetRowCount(), fan->m_grid.GetRowCount() + fan->m_motorGrid.GetRowCount());

    // An unreadable motor template: an empty motor sheet, the load still true.
    AppState().m_strReportPath = QStringLiteral("/nonexistent/");
    EXPECT_TRUE(fan->LoadDataSheetTemplate(0, 0));
    // The motor grid still held the sheet loaded above, so zero rows also shows that old content
    // does not remain after a failed read.
    EXPECT_EQ(fan->m_motorGrid.GetRowCount(), 0);
    // No template name: no sheet at all.
    fan->m_strTemplate.clear();
    EXPECT_FALSE(fan->LoadDataSheetTemplate(0, 0));
}

TEST_F(FanTexts, DescriptionCodesAndSuffix)
{
    // Counterpart of V for description codes, which start with /d.
    const auto d = [this](int n) {
        QString out;
        return fan->GetDescriptionText(0, QStringLiteral("/d%1").arg(n), out);
    };
    EXPECT_EQ(d(0), QString::number(fan->GetPosition()));
    EXPECT_EQ(d(0), QStringLiteral("2")) << "after the joint";
    SetOption(*fan, 250, 777);
    fan->m_mapAccessori[250].m_nDefault = 1;
    // The text is reached in two steps: accessory 250 has the value 777, and this map leads from
    // 777 to the language text 10403.
    fan->m_mapValueTextIds.insert(777, 10403);
    EXPECT_EQ(d(250), QStringLiteral("Supply fan"));
    // Above 1000 a language text (missing here: the blank), never an accessory.
    fan->m_mapAccessori[1500] = fan->m_mapAccessori[250];
    EXPECT_EQ(d(1500), QStringLiteral(" "));
    // The same text as for code 250, now reached directly by its language id.
    EXPECT_EQ(d(10403), QStringLiteral("Supply fan"));

    // Starts with an empty list on each call, so lines of an earlier call cannot mix in.
    const auto suffix = [this] {
        QStringList lines;
        fan->GetCodeSuffix(lines);
        return lines;
    };
    // An index into the pole texts, not a number of poles: 4 stands for "4/8".
    fan->m_motor.poleIndex = 4;
    fan->m_motor.powerKw = 7.5;
    EXPECT_EQ(suffix(), (QStringList{QStringLiteral("Supply-air fan - Double-inlet fan"), QStringLiteral("Motor 4/8 poles 7.50 kW")}));
    fan->m_bReturnFan = 1;
    SetOption(*fan, 51, 855);
    // An index without a text leaves its place empty, hence the two blanks in "Motor  poles"; the
    // line itself is still written.
    fan->m_motor.poleIndex = 7; // no pole text
    EXPECT_EQ(suffix(), (QStringList{QStringLiteral("Return-air fan - Fan"), QStringLiteral("Motor  poles 7.50 kW")}));
}

// ---- report variables ------------------------------------------------------------

TEST_F(FanTexts, ReportVariablesOfABeltFan)
{
    fan->m_dAirFlow = 10000;
    // The pressure is cut, not rounded, and the extra pressure is added as text: "150+30".
    fan->m_dStaticPressure = 150.7;
    fan->m_nExtraPressure = 30;
    // Code 26 is the air speed through the 500 x 400 mm outlet: 10000 / 3600 = 2.78 m³/s over 0.2
    // m² gives 13.89 m/s.
    fan->m_nFanDim4 = 500;
    fan->m_nFanDim6 = 400;
    fan->m_nFanDim7 = 450;
    fan->m_fan.dynamicPressure = 84.6;
    fan->m_fan.totalEfficiency = 64.4;
    fan->m_fan.fanEfficiency = 58.6;
    fan->m_fan.outletTotal = 81.26;
    // Code 32 prints band 2 of this set as a whole number, 77.6 as 78; code 38 keeps one decimal,
    // 81.26 as 81.3.
    fan->m_fan.outletOctaves2[2] = 77.6;
    fan->m_motor.value17 = 38.6;
    fan->m_drive.fanPulley = 200;
    fan->m_drive.motorPulley = 100;
    fan->m_drive.beltCount = 2;
    fan->m_drive.profile = QStringLiteral("SPA");
    fan->m_drive.beltCode = QStringLiteral("SPA1682");
    fan->m_nMountGroup = 1;
    // Code 901 lists the group and then quantity*id for each corner. An unused corner is not left
    // out; it prints as 0*-1.
    fan->m_nMountId = {3, 3, 4, -1};
    fan->m_nMountQty = {1, 1, 2, 0};
    fan->m_nBaseFrameLength = 1010;
    fan->m_nBaseFrameWidth = 620;
    // Code 17 does not print this figure, which would give 1235. It is worked out from the input
    // power: 3.456 kW over 2.78 m³/s is 1.244, shown as 1244.
    fan->m_dSpecificFanPower = 1.23456; // kW/(m³/s)
    fan->m_dTotalPressure = 301.4;
    // For code 25 the air power is 2.78 m³/s x 301.4 Pa = 837 W, and 837 / 3456 gives 24 %.
    fan->m_dPotAss = 3.456; // 10000 m³/h at 301.4 Pa: a system efficiency of 24.2 %
    // Some codes answer with a single blank and others with an empty text, and the comparison
    // keeps the two apart.
    struct Case {
        int code;
        const char *text;
    };
    for (const Case c : {Case{1, "10000"}, Case{91, "10000"}, Case{2, "150+30"}, Case{26, "13.89"}, Case{227, "L 500 mm - H 400 mm"},
                         Case{9, "TLZ 400 R"}, Case{10, "Double inlet, forward-curved blades"}, Case{11, "Supply fan"},
                         Case{12, "1800"}, Case{13, "85"}, Case{17, "1244"}, Case{25, "24"}, Case{28, "rpm"}, Case{32, "78"},
                         Case{38, "81.3"}, Case{7, "4"}, Case{14, "4"}, Case{70, "IP 55"}, Case{71, "400V/3ph/50Hz"},
                         Case{72, "Direct starting"}, Case{253, "50"}, Case{19, "200 2G SPA - F450"},
                         Case{195, "100 2G SPA - F39"}, Case{196, "SPA1682"}, Case{900, "SL300*200-DM1010*620"},
                         Case{901, "GR1-1*3-1*3-2*4-0*-1"}, Case{201, " "}, Case{304, " "}, Case{307, ""},
                         Case{252, ""}, Case{175, ""}, Case{225, " "}}) {
        EXPECT_EQ(V(c.code), QString::fromUtf8(c.text)) << c.code;
    }
    fan->m_nExtraPressure = 0;
    EXPECT_EQ(V(2), QStringLiteral("150"));
    // Codes the fan does not answer go to the base.
    for (int code : {8, 21, 500}) {
        QString base;
        zolva::pricing::BaseReportVariable(*fan, 0, QStringLiteral("/v%1").arg(code), base);
        EXPECT_EQ(V(code), base) << code;
    }
    // Loose drive: only the designations' tails.
    SetOption(*fan, 124, 322);
    EXPECT_EQ(V(19), QStringLiteral(" - F450"));
    EXPECT_EQ(V(195), QStringLiteral("Motor - F39"));
    EXPECT_EQ(V(196), QStringLiteral("S"));
    EXPECT_EQ(V(124), QStringLiteral("Drive supplied loose"));
    // Fans side by side.
    demo.unit->TIPOVENT = 2;
    fan->m_motor.powerKw = 5.5;
    EXPECT_EQ(V(91), QStringLiteral("2X5000"));
    EXPECT_EQ(V(7), QStringLiteral("2x5.5"));
    EXPECT_EQ(V(124), QStringLiteral("2x Drive supplied loose"));
    SetOption(*fan, 252, 748);
    // The box count follows the same limit as the inverters: 45 kW needs two, and exactly 37.5 kW
    // still gets one.
    fan->m_motor.powerKw = 45;
    EXPECT_EQ(V(252), QStringLiteral("Power electrical box N\u00b02"));
    fan->m_motor.powerKw = 37.5;
    EXPECT_EQ(V(252), QStringLiteral("Power electrical box N\u00b01"));
    // Exclusion wins over the chosen value, and the answer is an empty text.
    fan->m_mapAccessori[252].m_nEscluso = 1;
    EXPECT_EQ(V(252), QString());
}

TEST_F(FanTexts, ReportVariablesOfEcAndWallFans)
{
    SetOption(*fan, 51, 855);
    // The frequency is the speed ratio on a 50 Hz base: 1450 / 1500 x 50 = 48.3.
    fan->m_fan.speed = 1450;
    fan->m_motor.motorSpeed = 1500;
    // Comefri plug fan: the speed against the motor's.
    EXPECT_EQ(V(12), QStringLiteral("1450 rpm / 48.3"));
    EXPECT_EQ(V(121), QStringLiteral("48.3 Hz / 1450"));
    EXPECT_EQ(V(28), QStringLiteral("Hz"));
    EXPECT_EQ(V(26), QStringLiteral(" "));
    EXPECT_EQ(V(227), QString());
    EXPECT_EQ(V(19), QStringLiteral(" "));
    // ebm-papst: the EC rule replaces it.
    fan->m_nSupplier = FAN_EBM_PAPST;
    // Here the figure is a control voltage on a 10 V scale: 1450 / 1600 x 10 = 9.06, printed as
    // 9.1. The motor speed of 1500 no longer enters.
    fan->m_fan.maxSpeed = 1600;
    EXPECT_EQ(V(12), QStringLiteral("1450 rpm / 9.1"));
    EXPECT_EQ(V(121), QStringLiteral("9.1 Hz / 1450"));
    EXPECT_EQ(V(28), QStringLiteral("V"));
    // Without a top speed there is nothing to divide by; code 12 then stays empty and code 121
    // prints a dash.
    fan->m_motor.motorSpeed = 0;
    fan->m_fan.maxSpeed = 0;
    EXPECT_EQ(V(12), QString());
    EXPECT_EQ(V(121), QStringLiteral("-"));
    // A Ziehl-Abegg wall of 4 fans.
    fan->m_nSupplier = FAN_ZIEHL_ABEGG;
    fan->m_nSeries = 2;
    // A wall divides the flow by its fans, 12000 / 4 = 3000, while the powers are those of one fan
    // with the count in front.
    fan->m_nWallFans = 4;
    fan->m_dAirFlow = 12000;
    // For series 2 the protection class prints as IP 54 in spite of this 55; with series 0 further
    // down the 55 appears.
    fan->m_fan.ipClass = 55;
    fan->m_fan.nominalVoltage = 400;
    fan->m_fan.phaseCount = 3;
    fan->m_fan.nominalFrequency = 50;
    fan->m_motor.powerKw = 2.5;
    fan->m_motor.inverterRating = 4.04;
    // This item code has no hyphen, so for series 2 nothing of it is printed and code 9 begins
    // with a blank before the product code.
    std::strcpy(fan->m_fan.itemCode, "GR35C");
    std::strcpy(fan->m_fan.productCode, "ZAPLUS 350");
    struct Case {
        int code;
        const char *text;
    };
    for (const Case c : {Case{91, "4X3000"}, Case{7, "4X2.50"}, Case{74, "4X4.0"}, Case{70, "IP 54"},
                         Case{71, "400V/3ph/50Hz"}, Case{9, " ZAPLUS 350"}, Case{201, "Fan wall"}, Case{304, "4"},
                         Case{305, "Fans of the wall"}, Case{307, "Non-return dampers"}, Case{308, ""},
                         Case{93045, "Direct-drive EC motor"}, Case{176, "Motor EC, electronically commutated"}}) {
        EXPECT_EQ(V(c.code), QString::fromUtf8(c.text)) << c.code;
    }
    // With series 0 the model text goes back to the item code alone.
    fan->m_nSeries = 0;
    EXPECT_EQ(V(70), QStringLiteral("IP 55"));
    EXPECT_EQ(V(9), QStringLiteral("GR35C"));
    // A class text takes the place of the general EC wording in code 176.
    fan->m_motor.classText = QStringLiteral("IE4");
    EXPECT_EQ(V(176), QStringLiteral("Motor Class IE4"));
}

// ---- every report variable on two fans ------------------------------------------

// Every code the fan answers, pinned on a belt-driven Comefri fan with its
// accessories chosen and on a Ziehl-Abegg EC plug-fan wall of four in a unit
// with fans side by side, so that a change of how the codes are looked up
// cannot move a text.
TEST_F(FanTexts, EveryReportVariableOfABeltFanAndOfAnEcPlugFanWall)
{
    // The belt and plug texts belong to two states of the same fan object, set up one after the
    // other below.
    struct Pin {
        int code;
        const char *belt, *plug;
    };
    // In the plug column the multipliers come from different counts: 2 from the fans side by side,
    // as in the flow "2X5000", and 4 from the wall, as in "4X1244". For code 25 the input is 2 x
    // 3.2 kW, so 837 / 6400 gives 13 %.
    static const Pin pins[] = {
    {1, "10000", "10000"},
    {91, "10000", "2X5000"},
    {2, "150+30", "150+30"},
    {3, "120", "120"},
    {4, "301", "301"},
    {26, "13.89", " "},
    {2611, "m/s", ""},
    {227, "L 500 mm - H 400 mm", ""},
    {6025, " ", " "},
    {6026, "Section pressure drop 1 Pa", "Section pressure drop 1 Pa"},
    {0, "Centrifugal fan", "Centrifugal fan"},
    {5, "Model", "Model"},
    {9, "TLZ 400 R", "2xGR35C ZAPLUS 350"},
    {10, "Double inlet, forward-curved blades", "Plug fan, free impeller"},
    {11, "Supply fan", "Return fan"},
    {20, "Supply", "Return"},
    {29, "return section", "return section"},
    {295, "Operating data", "Operating data"},
    {201, " ", "Fan wall"},
    {93045, "Belt drive", "Direct-drive EC motor"},
    {93150, "Outlet air speed m/s", " "},
    {93155, "Outlet size", " "},
    {93270, "Fan pulley", " "},
    {93275, "Motor pulley", " "},
    {131360, " ", "Two fans side by side"},
    {251, "System efficiency %", "System efficiency %"},
    {6, "3.2", "2x3.2"},
    {12, "1800", "1450 rpm / 9.1"},
    {121, "1800", "9.1 Hz / 1450"},
    {13, "85", "85"},
    {16, "3.46", "3.46"},
    {17, "1244", "4X1244"},
    // The air power (10000 m³/h at 301.4 Pa) over the input: 3.456 kW as
    // fitted; twin EC fans of 3.2 kW each.
    {25, "24", "13"},
    {28, "rpm", "V"},
    {38, "81.3", "79.4"},
    {61, "76.5", "76.5"},
    {30, "71", "50"},
    {31, "72", "51"},
    {32, "73", "52"},
    {33, "74", "53"},
    {34, "75", "54"},
    {35, "76", "55"},
    {36, "77", "56"},
    {37, "78", "57"},
    {7, "4", "2x4"},
    {14, "4", "4"},
    {15, "4 kW 4P", "4 kW 4P"},
    {18, "galvanised steel", " "},
    {70, "IP 55", "IP 54"},
    {71, "380V/3ph/60Hz", "400V/3ph/50Hz"},
    {253, "60", "60"},
    {72, "Direct starting", "Direct starting"},
    {73, "Three-phase induction motor", " "},
    {74, "5.5", "4X5.5"},
    {75, "1.2", "1.2"},
    {76, "1450", "1500"},
    {176, "Motor IE3 high efficiency", "Motor EC, electronically commutated"},
    {261, "Insulation class F", ""},
    {262, "Duty S1", ""},
    {902, "Spring mounts", "Spring mounts"},
    {903, "Flexible connection", "Flexible connection"},
    {252, "Power electrical box N°1", "Power electrical box N°1"},
    {175, "Disconnecting switch", "4x Disconnecting switch"},
    {2240, "1 actuators of 4 Nm", "2 actuators of 4 Nm"},
    {2241, "Galvanised steel frame aluminium blades", " "},
    {309, " ", " "},
    {19, "200 2G SPA - F450", " "},
    {195, "100 2G SPA - F39", " "},
    {196, "SPA1682", " "},
    {900, "SL300*200-DM1010*620", "SL300*200-DM1010*620"},
    {901, "GR1-1*3-1*3-2*4-0*-1", "GR1-1*3-1*3-2*4-0*-1"},
    {50, "Inlet guard", "2x Inlet guard"},
    {53, "Scroll inspection door", "2x Scroll inspection door"},
    {55, "Belt guard", "2x Belt guard"},
    {56, "Anti-vibration base", "2x Anti-vibration base"},
    {57, "Outlet damperDamper with one actuator", "2x Backdraught damperDamper with one actuator"},
    {60, "Oversized motor", "2x Oversized motor"},
    {64, "Internal lamp", "2x Internal lamp"},
    {119, "With condensate drain pan", "2x With condensate drain pan"},
    {124, "", ""},
    {159, "Door limit switch", "2x Door limit switch"},
    {160, "Differential pressure switch", "2x Differential pressure switch"},
    {173, "Belt tensioning slides", "2x Belt tensioning slides"},
    {300, "Airflow measuring ring", "2x Airflow measuring ring"},
    {301, "Pressure sensor", "2x Pressure sensor"},
    {302, "Protective grille", "2x Protective grille"},
    {303, "Inlet cone", "2x Inlet cone"},
    {177, "Horizontal outlet", "Horizontal outlet"},
    {223, "Err#3", "Err#3"},
    {224, "Err#3", "Err#3"},
    {225, "Spare motor included", "Spare motor included"},
    {226, "Maintenance kit", "Maintenance kit"},
    {228, "Spare belts", "Spare belts"},
    {229, "Additional spare motor", "Additional spare motor"},
    {304, " ", "4"},
    {305, " ", "Fans of the wall"},
    {306, " ", "Wall on a support frame"},
    {307, "", "Motorised non-return dampers"},
    {308, "", "Blanking panel"},
    };
    // The inputs for both columns. Values sharing a code differ, so that a text taken from the
    // wrong field would not match its pin.
    fan->m_dAirFlow = 10000;
    fan->m_dStaticPressure = 150.7;
    fan->m_nExtraPressure = 30;
    fan->m_nInternalPressure = 120;
    fan->m_dTotalPressure = 301.4;
    fan->m_nFanDim4 = 500;
    fan->m_nFanDim6 = 400;
    fan->m_nFanDim7 = 450;
    fan->m_fan.dynamicPressure = 84.6;
    fan->m_fan.totalEfficiency = 64.4;
    fan->m_fan.totalEfficiencyCopy = 61.2;
    fan->m_fan.fanEfficiency = 58.6;
    fan->m_fan.outletTotal = 81.26;
    // Code 38 prints the outletTotal above for the belt fan, 81.3, and this value for the plug
    // fan, 79.4.
    fan->m_fan.outletSoundPower = 79.44;
    fan->m_fan.inletSoundPower = 76.52;
    fan->m_fan.erpYear = 2015;
    // The sets lie ten apart, so codes 30 to 37 show their source: 71 to 78 come from
    // outletOctaves2 on the belt fan, 50 to 57 from inletOctaves on the plug fan.
    for (int b = 0; b < 8; ++b) {
        fan->m_fan.outletOctaves[b] = 60.4 + b;
        fan->m_fan.outletOctaves2[b] = 70.6 + b;
        fan->m_fan.inletOctaves[b] = 50.2 + b;
    }
    fan->m_motor.value14 = 1.23;
    fan->m_motor.value17 = 38.6;
    fan->m_motor.inverterRating = 5.5;
    fan->m_motor.classText = QStringLiteral("IE3");
    // Does not appear in code 71, which gives 380V/3ph/60Hz for the belt fan and the voltage,
    // phases and frequency set in m_fan for the plug fan.
    fan->m_motor.text2 = QStringLiteral("230V/1ph/50Hz");
    fan->m_drive.fanPulley = 200;
    fan->m_drive.motorPulley = 100;
    fan->m_drive.beltCount = 2;
    fan->m_drive.profile = QStringLiteral("SPA");
    fan->m_drive.beltCode = QStringLiteral("SPA1682");
    fan->m_nMountGroup = 1;
    fan->m_nMountId = {3, 3, 4, -1};
    fan->m_nMountQty = {1, 1, 2, 0};
    fan->m_nBaseFrameLength = 1010;
    fan->m_nBaseFrameWidth = 620;
    fan->m_dSpecificFanPower = 1.23456; // kW/(m³/s)
    fan->m_dPotAss = 3.456;
    // These choices hold for both columns, apart from accessory 57, which is changed for the plug
    // fan.
    for (const auto &[accessory, value] : std::initializer_list<std::pair<int, int>>{
             {50, 145}, {53, 151}, {54, 517}, {55, 155}, {56, 157}, {57, 159}, {58, 162}, {60, 165}, {64, 174},
             {119, 311}, {124, 321}, {159, 411}, {160, 413}, {173, 519}, {174, 520}, {175, 524}, {252, 748},
             {265, 842}, {278, 880}, {279, 882}, {280, 884}, {281, 886}, {289, 907}, {290, 909}, {291, 912},
             {300, 948}, {301, 950}, {302, 952}, {303, 954}, {305, 970}, {306, 972}})
        SetOption(*fan, accessory, value);
    // The belt texts are collected now, because the statements after the loop turn the same fan
    // into the plug-fan wall.
    std::vector<QString> belt;
    for (const Pin &p : pins)
        belt.push_back(V(p.code));

    SetOption(*fan, 51, 855);
    // Changes the damper, so code 57 moves from "Outlet damper" to "Backdraught damper" while the
    // actuator text after it stays.
    SetOption(*fan, 57, 514);
    fan->m_nSupplier = FAN_ZIEHL_ABEGG;
    fan->m_nSeries = 2;
    fan->m_nWallFans = 4;
    fan->m_bReturnFan = 1;
    // Set together with the wall of four to pin which count a code uses when both are present.
    demo.unit->TIPOVENT = 2;
    fan->m_fan.speed = 1450;
    fan->m_fan.maxSpeed = 1600;
    fan->m_motor.motorSpeed = 1500;
    fan->m_fan.ipClass = 55;
    fan->m_fan.nominalVoltage = 400;
    fan->m_fan.phaseCount = 3;
    fan->m_fan.nominalFrequency = 50;
    // The part before the hyphen goes into the model text: "GR35C", a blank and the product code,
    // after the "2x" of the twin fans.
    std::strcpy(fan->m_fan.itemCode, "GR35C-ZIK");
    std::strcpy(fan->m_fan.productCode, "ZAPLUS 350");
    // With this tag on the plug fan, the octave codes read the inlet set, as the outlet side does
    // in the sound tests.
    std::strcpy(fan->m_fan.supplierTag, "PTE");
    // The saved belt texts and the fresh plug texts are compared by the same index, so belt must
    // keep the order of pins.
    for (std::size_t i = 0; i < std::size(pins); ++i) {
        EXPECT_EQ(belt[i], QString::fromUtf8(pins[i].belt)) << pins[i].code;
        EXPECT_EQ(V(pins[i].code), QString::fromUtf8(pins[i].plug)) << pins[i].code;
    }
}
