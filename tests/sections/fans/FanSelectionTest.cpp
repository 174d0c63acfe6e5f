// The fan form's selection run headless: Comefri candidates for the demo
// unit, their evaluation, the grid, the sort, the stored choice, and the
// Ecodesign and motor rules.
#include "FanFixture.h"

#include "sections/common/SupplierLibraries.h"
#include "app/ZolvaApp.h"
#include "db/Language.h"
#include "db/TextLookup.h"
#include "platform/Helpers.h"
#include "platform/Messages.h"
#include "pricing/SheetTexts.h"
#include "model/SectionFactory.h"
#include "reports/FanChartControl.h"
#include "sections/fans/VentilSelection.h"
#include "sections/recovery/RecupStaticoSect.h"
#include "suppliers/ebmpapst/EbmCatalogue.h"
#include "support/ScopedState.h"
#include "reports/ReportCodes.h"

#include <QFileInfo>
#include <QTemporaryDir>

#include <cmath>
#include <cstring>

#include <gtest/gtest.h>

using namespace zolva::test;
using zolva::platform::CCoreGrid;
using zolva::platform::CGridRange;
using Sel = CVentilSelection;

namespace {

class FanSelection : public DemoFanUnit {
protected:
    void SetUp() override
    {
        DemoFanUnit::SetUp();
        ASSERT_TRUE(zolva::suppliers::LoadComefriLibrary(QString(), QStringLiteral(ZOLVA_DEMO_DIR)));
        fan->m_nSupplier = FAN_COMEFRI;
        fan->m_nSelPos = fan->m_nResultIndex = fan->m_nSortColumn = -1;
        fan->m_nInternalPressure = 0;
        fan->m_dStaticPressure = 400.0;
        sel = std::make_unique<CVentilSelection>(fan, &form);
    }
    void TearDown() override
    {
        sel.reset();
        zolva::suppliers::UnloadSupplierLibraries();
        DemoFanUnit::TearDown(); // ::testing::Test
    }
    // ebm-papst EC plug fans, coated (58 = 161), up to the demo's plug-fan size.
    void UseEbmPapst()
    {
        ASSERT_TRUE(zolva::suppliers::LoadEbmLibrary(QString(), QStringLiteral(ZOLVA_DEMO_DIR)));
        fan->m_nSupplier = FAN_EBM_PAPST;
        fan->m_nSeries = 2;
        SetOption(*fan, 51, 855);
        SetOption(*fan, 58, 161);
        fan->m_nMaxPeaf = 900;
    }
    int Rows() const { return sel->m_grid.GetRowCount(); }
    QString Cell(int r, int c) const { return sel->m_grid.GetValueRowCol(r, c); }

    IVentilForm form;
    std::unique_ptr<CVentilSelection> sel;
};

} // namespace

TEST_F(FanSelection, ComefriListsSortedByEfficiencyAndAppliesRowOne)
{
    ASSERT_GT(fan->m_dAirFlow, 0.0);
    sel->OnSeleziona();
    ASSERT_GT(Rows(), 2);
    for (int r = 2; r <= Rows(); ++r)
        EXPECT_GE(Cell(r - 1, Sel::ColEfficiency).toDouble(), Cell(r, Sel::ColEfficiency).toDouble());
    EXPECT_EQ(Cell(1, Sel::ColChosen), QStringLiteral("1"));
    EXPECT_TRUE(Cell(2, Sel::ColChosen).isEmpty());
    EXPECT_EQ(fan->m_nSelPos, 1);
    EXPECT_EQ(fan->m_nResultIndex, Cell(1, Sel::ColIndex).toInt());
    const infoVentResult &chosen = *sel->m_arrResults[size_t(fan->m_nResultIndex)];
    EXPECT_EQ(std::memcmp(&fan->m_fan, &chosen, offsetof(infoVentResult, erpYear)), 0);
    EXPECT_TRUE(fan->IsCalculated());
    EXPECT_GE(fan->m_motor.powerKw, fan->m_fan.power);
    EXPECT_GT(fan->m_dPotAss, fan->m_fan.power);
    EXPECT_GT(fan->m_dSpecificFanPower, 0.0);
    EXPECT_EQ(form.Text(1277), QStringLiteral("%1 %2 kW/(m³/s)").arg(LookupText(135400)).arg(fan->m_dSpecificFanPower, 0, 'f', 1));
    EXPECT_EQ(fan->m_nMachineFanId, 630); // IdVentilatore of size 3
    EXPECT_EQ(form.Text(1140), QString::asprintf("%.2f kW", fan->m_motor.powerKw));
    // Every listed row fits the size and runs below its highest speed.
    for (int r = 1; r <= Rows(); ++r) {
        const infoVentResult &c = *sel->m_arrResults[size_t(Cell(r, Sel::ColIndex).toInt())];
        EXPECT_LE(c.fanSize, fan->m_nMachineFanId);
        EXPECT_LT(c.speed, c.maxSpeed);
        const QString model = Cell(r, Sel::ColModel);
        EXPECT_FALSE(model.endsWith(QStringLiteral(" -")) || model.endsWith(QStringLiteral(" B")) || model.contains(QStringLiteral("GAL"))
                     || model.endsWith(QStringLiteral("T7D")))
            << model.toStdString();
    }
    // The cheapest complete row shows 100, the others their ratio.
    bool hundred = false;
    for (int r = 1; r <= Rows(); ++r)
        if (Cell(r, Sel::ColRelativePrice) == QStringLiteral("100"))
            hundred = true;
    EXPECT_TRUE(hundred);
}

TEST_F(FanSelection, NoFlowOrPressureEmptiesTheList)
{
    fan->m_dStaticPressure = 0.0;
    sel->OnSeleziona();
    EXPECT_EQ(Rows(), 0);
    EXPECT_FALSE(fan->IsCalculated());
    fan->m_dStaticPressure = 400.0;
    sel->OnSeleziona();
    EXPECT_GT(Rows(), 0);
}

TEST_F(FanSelection, AMissingLibraryLeavesTheListEmptyAndTheInputs)
{
    zolva::suppliers::ComefriLibrary none;
    sel->m_pComefri = &none;
    sel->OnSeleziona();
    EXPECT_EQ(Rows(), 0);
    EXPECT_TRUE(sel->m_arrResults.empty());
    EXPECT_FALSE(fan->IsCalculated());
    EXPECT_EQ(fan->m_dStaticPressure, 400.0);
}

TEST_F(FanSelection, SortingByAColumnIsStoredAndRowsFollowTheStoredChoice)
{
    sel->OnSeleziona();
    ASSERT_GT(Rows(), 3);
    sel->OnSortResults(0, Sel::ColPressure);
    EXPECT_EQ(fan->m_nSortColumn, Sel::ColPressure);
    for (int r = 2; r <= Rows(); ++r)
        EXPECT_LE(Cell(r - 1, Sel::ColPressure).toDouble(), Cell(r, Sel::ColPressure).toDouble());
    sel->OnSortResults(0, Sel::ColEfficiency);
    sel->OnSortResults(0, Sel::ColEfficiency);
    EXPECT_EQ(fan->m_nSortColumn, -1);
    for (int r = 2; r <= Rows(); ++r)
        EXPECT_GE(Cell(r - 1, Sel::ColEfficiency).toDouble(), Cell(r, Sel::ColEfficiency).toDouble());

    // Choose row 3 and reopen: the loading run takes the same candidate again.
    const int index = Cell(3, Sel::ColIndex).toInt();
    ASSERT_TRUE(sel->ApplyChosenFan(index, 3));
    EXPECT_EQ(fan->m_nSelPos, 3);
    EXPECT_EQ(fan->m_nResultIndex, index);
    const QString code = QString::fromLatin1(fan->m_fan.productCode);
    CVentilSelection reopened(fan, &form);
    reopened.m_bLoading = true;
    fan->m_nInternalPressure = 0;
    reopened.OnSeleziona();
    EXPECT_EQ(fan->m_nResultIndex, index);
    EXPECT_EQ(QString::fromLatin1(fan->m_fan.productCode), code);
    EXPECT_EQ(reopened.m_grid.GetValueRowCol(fan->m_nSelPos, Sel::ColIndex).toInt(), index);
}

TEST_F(FanSelection, TwinFansNeedTheirWidth)
{
    sel->OnSeleziona();
    ASSERT_GT(Rows(), 0);
    demo.unit->TIPOVENT = 2;
    const int width = demo.unit->GetUnitWidthAt(fan->GetPosition());
    for (int i = 0; i < int(sel->m_arrResults.size()); ++i) {
        const double size = sel->m_arrResults[size_t(i)]->fanSize;
        EXPECT_EQ(sel->CheckFanFit(i), width >= 4.5 * size) << size;
    }
    demo.unit->TIPOVENT = 1;
}

TEST_F(FanSelection, RelativePricesAndEqualLowestTotals)
{
    SetTextLookup([](int id) { return AppLanguage().GetText(id); });
    CCoreGrid &g = sel->m_grid;
    g.SetRowCount(4);
    const double totals[4] = {1200.0, 1000.0, 1000.0, -1.0};
    for (int r = 1; r <= 4; ++r)
        g.SetValueRange(CGridRange::Cell(r, Sel::ColTotalPrice), totals[r - 1]);
    sel->UpdateRelativePrices();
    EXPECT_EQ(Cell(1, Sel::ColRelativePrice), QStringLiteral("120"));
    EXPECT_EQ(Cell(2, Sel::ColRelativePrice), QStringLiteral("100"));
    EXPECT_EQ(Cell(3, Sel::ColRelativePrice), QStringLiteral("100"));
    EXPECT_EQ(Cell(4, Sel::ColRelativePrice), QStringLiteral("N/A")); // the English text of a price that cannot be had
    EXPECT_EQ(sel->m_dRefPrice, 1000.0);
    SetTextLookup({});
}

TEST_F(FanSelection, EcodesignFigures)
{
    struct Case {
        int type;
        double p, target;
    } cases[] = {{855, 10.0, 57.9998}, {855, 10.0001, 57.933}, {147, 10.0, 60.9998}, {146, 10.0, 41.9788}, {816, 5.0, 0.0}};
    for (const Case &c : cases) {
        SetOption(*fan, 51, c.type);
        EXPECT_NEAR(sel->GetFanEfficiencyTarget(c.p), c.target, 1e-3) << c.type << " " << c.p;
    }
    SetOption(*fan, 51, 146);
    // The part-load factor caps at 0.962 from about 5.04 kW.
    EXPECT_NEAR(sel->ApplyPartLoadFactor(1.0, 6.0), 0.962, 1e-12);
    EXPECT_LT(sel->ApplyPartLoadFactor(1.0, 4.9), 0.962);
    // Without an inverter (174 = 520) a belt fan's figure is fan x motor x belt.
    SetOption(*fan, 174, 520);
    EXPECT_NEAR(sel->CalcOverallEfficiency(70.0, 0.5, 0.85, 1.0, false), 70.0 * 0.85 * 0.89, 1e-9);
    EXPECT_NEAR(sel->CalcOverallEfficiency(70.0, 5.0, 0.85, 1.0, false), 70.0 * 0.85 * 0.94, 1e-9);
    // A motor efficiency of exactly 1.0 means the default formula.
    EXPECT_NE(sel->CalcOverallEfficiency(70.0, 5.0, 1.0, 1.0, false), 70.0 * 0.94);
}

TEST_F(FanSelection, MotorsComeFromTheCatalogueOnePerPoleCountWithTheInverterRule)
{
    sel->OnSeleziona();
    ASSERT_FALSE(sel->m_arrMotors.empty());
    for (size_t i = 1; i < sel->m_arrMotors.size(); ++i)
        EXPECT_NE(sel->m_arrMotors[i].polesText, sel->m_arrMotors[i - 1].polesText);
    const double need = fan->m_fan.power * (fan->m_dMotorMargin / 100.0 + (fan->m_fan.power <= 10.0 ? 1.17 : 1.12));
    for (const infoVentMotor &m : sel->m_arrMotors) {
        EXPECT_GE(m.powerKw, need);
        EXPECT_DOUBLE_EQ(m.inverterEfficiency, m.powerKw <= 7.5 ? 0.95 : 0.9625);
        EXPECT_DOUBLE_EQ(m.transmissionEfficiency, 0.92);
    }
}

TEST(CoreGridSort, NumericSortKeepsTheOrderOfEqualValues)
{
    CCoreGrid g;
    g.SetColCount(2);
    g.SetRowCount(5);
    const char *keys[5] = {"2", "10", "2", "x", "1.5"};
    for (int r = 1; r <= 5; ++r) {
        g.SetValueRange(CGridRange::Cell(r, 1), QString::fromLatin1(keys[r - 1]));
        g.SetValueRange(CGridRange::Cell(r, 2), QString::number(r));
    }
    g.SortRowsNumeric(1, 5, 1, false);
    QStringList order;
    for (int r = 1; r <= 5; ++r)
        order << g.GetValueRowCol(r, 2);
    EXPECT_EQ(order.join(QLatin1Char(',')), QStringLiteral("4,5,1,3,2"));
    g.SortRowsNumeric(1, 5, 1, true);
    order.clear();
    for (int r = 1; r <= 5; ++r)
        order << g.GetValueRowCol(r, 2);
    EXPECT_EQ(order.join(QLatin1Char(',')), QStringLiteral("2,1,3,5,4"));
}

TEST_F(FanSelection, EbmPapstListsAdmittedPlugFansWithTheirBuiltInMotor)
{
    ASSERT_NO_FATAL_FAILURE(UseEbmPapst());
    sel->OnSeleziona();
    ASSERT_GT(Rows(), 0);
    for (int r = 1; r <= Rows(); ++r) {
        const infoVentResult &c = *sel->m_arrResults[size_t(Cell(r, Sel::ColIndex).toInt())];
        EXPECT_STREQ(c.supplierTag, "EBM");
        EXPECT_STRNE(c.productCode, "300280"); // not admitted
        EXPECT_NEAR(c.staticPressure, fan->m_dTotalPressure, 1e-9);
        EXPECT_GT(c.totalPressure, c.staticPressure);
        EXPECT_EQ(QString::fromLatin1(c.itemCode).endsWith(QStringLiteral("-V")), true); // coated: column 20
        EXPECT_EQ(c.ipClass, 54.0);
        EXPECT_EQ(c.nominalVoltage, 400.0);
        EXPECT_EQ(c.minVoltage, 380.0);
        EXPECT_EQ(c.maxVoltage, 480.0);
    }
    EXPECT_TRUE(fan->IsCalculated());
    EXPECT_EQ(fan->m_motor.motorId, 1111);
    EXPECT_GT(fan->m_motor.powerKw, 0.0);
    EXPECT_DOUBLE_EQ(fan->m_dPotAss, fan->m_fan.power); // the input as the maker gives it
    EXPECT_TRUE(form.Text(1140).startsWith(QStringLiteral("K3G")));
    // The -8 product is read like any other.
    bool warned = false;
    for (const auto &c : sel->m_arrResults)
        warned = warned || std::strcmp(c->productCode, "300500") == 0;
    EXPECT_TRUE(warned);
}

// An ebm-papst row's power is the electrical input, which the motor it
// shows carries; its SFP rests on it. Each wheel comes with three motors.
TEST_F(FanSelection, EbmPapstRowsShowTheMotorThatCarriesTheirInput)
{
    ASSERT_NO_FATAL_FAILURE(UseEbmPapst());
    QStringList models;
    for (const double flow : {2000.0, 5000.0})
        for (const double pressure : {150.0, 500.0}) {
            SelectAt(*sel, *fan, 855, pressure, flow);
            ASSERT_GT(Rows(), 0) << flow << " " << pressure;
            for (int r = 1; r <= Rows(); ++r) {
                const double power = Cell(r, Sel::ColPower).toDouble(), motor = Cell(r, Sel::ColMotorPower).toDouble();
                ASSERT_TRUE(sel->ApplyChosenFan(Cell(r, Sel::ColIndex).toInt(), r));
                EXPECT_GE(motor, power) << Cell(r, Sel::ColModel).toStdString();
                // The input and the SFP as they are, not rounded to 10 W nor
                // truncated to a tenth.
                EXPECT_DOUBLE_EQ(fan->m_dPotAss, fan->m_fan.power);
                EXPECT_NEAR(fan->m_dSpecificFanPower, fan->m_fan.power / (flow / 3600.0), 1e-12);
                models << Cell(r, Sel::ColModel);
                // The module holds the fan's own length and its free inlet and outlet.
                const zolva::ebm::Product *p = zolva::ebm::FindProduct(std::atoi(fan->m_fan.productCode));
                ASSERT_TRUE(p) << fan->m_fan.productCode;
                EXPECT_GE(fan->GetLength(),
                          zolva::ebm::InletClearance(*p) + zolva::ebm::InstallLength(*p) + zolva::ebm::OutletClearance(*p));
            }
        }
    // The wheel's smaller motors are listed where they carry the duty.
    EXPECT_TRUE(models.contains(QStringLiteral("K3G355-AE-V")) || models.contains(QStringLiteral("K3G400-AE-V")));
}

TEST_F(FanSelection, RepricingTheInverterColumnKeepsTheChosenRowAndItsPower)
{
    sel->OnSeleziona();
    ASSERT_GT(Rows(), 2);
    const int chosen = fan->m_nResultIndex;
    const double before = fan->m_dPotAss;
    SetOption(*fan, 174, 520);
    EXPECT_EQ(sel->OnPriceColumnChanged(0, 0), 1);
    EXPECT_EQ(fan->m_nResultIndex, chosen);
    EXPECT_EQ(Cell(fan->m_nSelPos, Sel::ColIndex).toInt(), chosen); // stored from 1, as in the list
    EXPECT_GT(fan->m_dPotAss, 0.0);
    // Without an inverter the fan draws what its motor takes: no inverter loss in either figure.
    EXPECT_DOUBLE_EQ(fan->m_dPowerInverter, fan->m_dPotAss);
    EXPECT_DOUBLE_EQ(fan->GetElectricPower(), fan->m_dPotAss);
    EXPECT_LE(fan->m_dPotAss, before + 1e-9);
    double lowest = 1e9;
    for (int r = 1; r <= Rows(); ++r)
        if (Cell(r, Sel::ColTotalPrice).toDouble() > 0.0) {
            EXPECT_EQ(Cell(r, Sel::ColInverterPrice).toDouble(), 0.0);
            // Still relative to the cheapest row, whichever row comes first.
            EXPECT_GE(Cell(r, Sel::ColRelativePrice).toDouble(), 100.0) << r;
            lowest = std::min(lowest, Cell(r, Sel::ColRelativePrice).toDouble());
        }
    EXPECT_EQ(lowest, 100.0);
    EXPECT_EQ(sel->OnPriceColumnChanged(0, 7), 1); // no such column: nothing changes
}

TEST_F(FanSelection, HighPressureInTheSmallSizesAsksForTheThermalBreakCasing)
{
    struct Case {
        int machine;
        double useful;
        bool flag;
    } cases[] = {{15, 1300.0, true}, {13, 1200.0, true}, {19, 1250.0, true}, {12, 1300.0, false}, {20, 1300.0, false},
                 {15, 200.0, false}};
    const int machine = demo.unit->IDMacchina;
    for (const Case &c : cases) {
        demo.unit->IDMacchina = c.machine;
        fan->m_dStaticPressure = c.useful;
        fan->m_nInternalPressure = 0;
        fan->m_bConnection = c.flag ? 0 : 1;
        sel->OnSeleziona();
        EXPECT_EQ(fan->m_bConnection != 0, c.flag) << c.machine << " " << c.useful;
    }
    demo.unit->IDMacchina = machine;
}

TEST(EbmReplies, DecimalCommasAndMalformedRepliesReadSafely)
{
    infoVentResult r;
    std::memset(&r, 0, sizeof r);
    ReadEbmWorkingPoint(QStringLiteral("1450;2200,5;880,3;62,1;38,2;0;55,4;81,2;80,1;81,2;70;72;75;77;76;74;70;65;71;73;"
                                       "76;78;77;75;71;66;512,7;0;0;0;0;0;0;0;3,2;0;0;"),
                        400.0, r);
    EXPECT_EQ(r.speed, 1450);
    EXPECT_DOUBLE_EQ(r.power, 2.2005);
    EXPECT_DOUBLE_EQ(r.fanEfficiency, 62.1);
    EXPECT_DOUBLE_EQ(r.inletOctaves[0], 70.0);
    EXPECT_DOUBLE_EQ(r.outletOctaves[7], 66.0);
    EXPECT_DOUBLE_EQ(r.totalPressure, 512.7);
    EXPECT_NEAR(r.dynamicPressure, 112.7, 1e-9);
    EXPECT_DOUBLE_EQ(r.nozzlePressure, 3.2);
    // Cut short, with words and an absurd speed: what is missing or no number reads 0.
    std::memset(&r, 0, sizeof r);
    ReadEbmWorkingPoint(QStringLiteral("9e300;abc;;1e999"), 400.0, r);
    EXPECT_EQ(r.speed, 1000000000);
    EXPECT_EQ(r.power, 0.0);
    EXPECT_EQ(r.fanEfficiency, 0.0);
    EXPECT_EQ(r.totalPressure, 0.0);
    EXPECT_EQ(r.dynamicPressure, -400.0);
    const QString volts = ReadEbmTechnicalData(QStringLiteral("380-480;2500;4,1;2350;K3G400AB2307RA;0;50;0;IP54;IP 54;ERP2015;"),
                                               QStringLiteral("300400"), r);
    EXPECT_EQ(volts, QStringLiteral("380-480"));
    EXPECT_EQ(r.fanSize, 400);
    EXPECT_EQ(r.maxSpeed, 2350);
    EXPECT_DOUBLE_EQ(r.nominalCurrent, 4.1);
    EXPECT_EQ(r.ipClass, 54.0);
    EXPECT_STREQ(r.productCode, "300400");
    EXPECT_STREQ(r.supplierTag, "EBM");
    std::memset(&r, 0, sizeof r);
    ReadEbmTechnicalData(QStringLiteral(";;"), QStringLiteral("300400"), r);
    EXPECT_EQ(r.fanSize, 0);
    EXPECT_EQ(r.maxSpeed, 0);
}

TEST_F(FanSelection, TheChosenComefriFanDrawsItsCurvesWithTheWorkingPointLast)
{
    sel->OnSeleziona();
    ASSERT_TRUE(fan->IsCalculated());
    CFanChartControl chart(nullptr);
    fan->LoadPerformanceCurves(&chart, 0);
    const auto &curves = chart.Curves();
    ASSERT_GT(curves.size(), 2u);
    EXPECT_FALSE(AppState().m_bStaticPressureCurves); // a housed fan: total pressure
    int speed = 0, efficiency = 0;
    for (size_t i = 0; i + 1 < curves.size(); ++i) {
        const auto &c = curves[i];
        ASSERT_FALSE(c.points.empty());
        if (c.kind == 0) {
            ++speed;
            EXPECT_EQ(c.points.size(), 15u);
            for (const QPointF &pt : c.points)
                EXPECT_GE(pt.y(), 100.0);
        }
        efficiency += c.kind == 2 ? 1 : 0;
        EXPECT_TRUE(c.kind == 0 || c.kind == 2 || c.kind == 3 || c.kind == 4) << c.kind;
    }
    EXPECT_GT(speed, 3);
    EXPECT_GT(efficiency, 0);
    const auto &point = curves.back();
    ASSERT_EQ(point.points.size(), 1u);
    EXPECT_EQ(point.color, 0xFFu);
    EXPECT_FALSE(point.showLabel);
    const int twin = std::max(1, demo.unit->TIPOVENT);
    EXPECT_EQ(point.points[0].x(), std::trunc(double(demo.unit->GetAirflowAt(fan->GetPosition())) / twin));
    EXPECT_EQ(point.points[0].y(), std::trunc(fan->m_fan.staticPressure + fan->m_fan.dynamicPressure));
    // The working point lies within the highest-speed curve.
    const auto &top = curves[size_t(speed - 1)];
    EXPECT_LE(point.points[0].x(), top.points.back().x());
}

TEST_F(FanSelection, AnEbmPapstFanDrawsItsPressureCurveToItsScaleAndAWallShareOfTheFlow)
{
    ASSERT_NO_FATAL_FAILURE(UseEbmPapst());
    sel->OnSeleziona();
    ASSERT_TRUE(fan->IsCalculated());
    fan->m_fan.standardsA = 12345.0;
    CFanChartControl chart(nullptr);
    fan->LoadPerformanceCurves(&chart, 0);
    ASSERT_EQ(chart.Curves().size(), 2u);
    EXPECT_EQ(chart.m_nChartKind, 3);
    const auto &c = chart.Curves()[0];
    ASSERT_EQ(c.points.size(), 200u);
    EXPECT_EQ(c.minX, 100.0);
    EXPECT_EQ(c.maxX, 12300.0);
    EXPECT_EQ(c.points.front().x(), 100.0);
    EXPECT_GT(c.points.front().y(), c.points.back().y()); // pressure falls with the flow
    // A wall of four fans: a quarter of the flow each, whatever TIPOVENT is.
    fan->m_nWallFans = 4;
    chart.ClearCurves();
    fan->LoadPerformanceCurves(&chart, 0);
    ASSERT_FALSE(chart.Curves().empty());
    EXPECT_EQ(chart.Curves().back().points[0].x(), std::trunc(demo.unit->GetAirflowAt(fan->GetPosition()) / 4.0));
    // An uncalculated fan: nothing drawn, and the user is told.
    zolva::platform::MessageRecorder boxes;
    fan->m_nWallFans = 1;
    fan->m_bCalculated = 0;
    chart.ClearCurves();
    fan->LoadPerformanceCurves(&chart, 0);
    EXPECT_TRUE(chart.Curves().empty());
    EXPECT_EQ(boxes.texts(), QStringList{LookupText(136400)});
}

TEST_F(FanSelection, AnEbmPapstFanLeavesTheSuppliersChartUnderTheDrawingsFolder)
{
    ASSERT_NO_FATAL_FAILURE(UseEbmPapst());
    QTemporaryDir drawings;
    ASSERT_TRUE(drawings.isValid());
    const zolva::test::ScopedState savedDrawings(AppState().m_strDisegniPath);
    AppState().m_strDisegniPath = drawings.path() + QLatin1Char('/');
    sel->OnSeleziona();
    ASSERT_TRUE(fan->IsCalculated());
    QString reply;
    ASSERT_TRUE(fan->GetSupplierChart(reply, 0));
    const QString file = fan->EbmChartFile();
    EXPECT_TRUE(file.startsWith(drawings.path() + QStringLiteral("/EBMGraphic/")));
    EXPECT_TRUE(file.endsWith(QStringLiteral("-%1-%2.svg").arg(fan->GetPosition()).arg(demo.unit->IDOfferRighe)));
    EXPECT_TRUE(QFileInfo::exists(file));
    // The library's own picture was moved, not copied.
    const QStringList fields = reply.split(QLatin1Char(';'));
    ASSERT_GE(fields.size(), 30);
    EXPECT_FALSE(QFileInfo::exists(fields[29]));
    // Only with flag 0; and a second ebm-papst return fan removes its chart and takes none.
    EXPECT_FALSE(fan->GetSupplierChart(reply, 1));
    EXPECT_TRUE(QFileInfo::exists(file));
    fan->m_bReturnFan = 1;
    EXPECT_FALSE(fan->SkipsSupplierChart()); // a return fan, but the unit's only fan section
    // A second ebm-papst fan on the return line takes none and removes the one it had.
    auto *other = dynamic_cast<CVentMandata *>(demo.unit->AddSection(SECT_FAN, -1));
    ASSERT_TRUE(other);
    other->m_nSupplier = FAN_EBM_PAPST;
    other->m_bReturnFan = 0;
    EXPECT_TRUE(fan->SkipsSupplierChart());
    EXPECT_FALSE(fan->GetSupplierChart(reply, 0));
    EXPECT_FALSE(QFileInfo::exists(file));
    // Its own chart window open, or the other fan neither ebm-papst nor on the return line: a chart.
    fan->m_bChartOpen = 1;
    EXPECT_FALSE(fan->SkipsSupplierChart());
    fan->m_bChartOpen = 0;
    other->m_nSupplier = FAN_COMEFRI;
    EXPECT_FALSE(fan->SkipsSupplierChart());
    other->m_bReturnFan = 1;
    EXPECT_TRUE(fan->SkipsSupplierChart());
    fan->m_bReturnFan = 0;
    // Another supplier draws no supplier chart here.
    fan->m_nSupplier = FAN_COMEFRI;
    EXPECT_FALSE(fan->GetSupplierChart(reply, 0));
}

TEST_F(FanSelection, AnUnbalancedPlateRecoveryStopsTheRunWithItsMessage)
{
    // The plate after the fan: a fan of the lower level before a plate is
    // the return fan.
    const SectionCreator keep = SetSectionCreator(SECT_PLATE_RECOVERY, &CreateCalculatedPlate);
    auto *plate = dynamic_cast<CRecupStaticoSect *>(demo.unit->AddSection(SECT_PLATE_RECOVERY, -1));
    SetSectionCreator(SECT_PLATE_RECOVERY, keep);
    ASSERT_TRUE(plate);
    demo.unit->UpdateSectionLayout(false);
    plate->m_nPos = 0;
    plate->m_risultato.dpEsterna = 120;
    plate->m_risultato.dpEspulsa = 100;
    // Plates' limit, automatic test run -> box shown, list kept.
    struct Case {
        int limit;
        bool autoTest;
        bool box, listed;
        const char *what;
    };
    const Case cases[] = {
        {10, false, true, false, "the plates cannot take it: told, nothing listed"},
        {10, true, false, false, "the same in an automatic test run: no box"},
        {100000, false, false, true, "within the plates' limit: listed"},
    };
    const zolva::test::ScopedState savedAutoTest(AppState().m_bAutoTest);
    for (const Case &c : cases) {
        plate->m_risultato.dpMaxDifferenziale = c.limit;
        AppState().m_bAutoTest = c.autoTest;
        fan->m_nInternalPressure = 0;
        zolva::platform::MessageRecorder boxes;
        sel->OnSeleziona();
        EXPECT_EQ(boxes.texts(), c.box ? QStringList{AppLanguage().GetText(132210)} : QStringList()) << c.what;
        EXPECT_EQ(Rows() > 0, c.listed) << c.what;
        EXPECT_EQ(fan->IsCalculated(), c.listed) << c.what;
        if (!c.listed) {
            // Computed again by the next run.
            EXPECT_EQ(fan->m_nInternalPressure, 0) << c.what;
        }
    }
}

TEST_F(FanSelection, AnEbmPapstFanWallListsOnlyWallsThatFitTheUnitsFace)
{
    ASSERT_NO_FATAL_FAILURE(UseEbmPapst());
    fan->m_nWallFans = 4;
    sel->OnSeleziona();
    ASSERT_FALSE(sel->m_arrResults.empty());
    std::vector<bool> listed(sel->m_arrResults.size(), false);
    for (int r = 1; r <= Rows(); ++r)
        listed[size_t(Cell(r, Sel::ColIndex).toInt())] = true;
    int fits = 0, misfits = 0;
    for (size_t i = 0; i < sel->m_arrResults.size(); ++i) {
        const infoVentResult &c = *sel->m_arrResults[i];
        fan->m_fan = c;
        int rows = 0, columns = 0;
        double hGap = 0.0, vGap = 0.0;
        fan->ComputeFanWallLayout(int(c.fanCount), rows, columns, c.fanSize, hGap, vGap);
        const bool fit = rows > 0 && columns > 0;
        (fit ? fits : misfits) += 1;
        if (!fit) {
            EXPECT_FALSE(listed[i]) << c.productCode << " " << c.fanCount;
        } else if (c.speed < c.maxSpeed) {
            EXPECT_TRUE(listed[i]) << c.productCode << " " << c.fanCount;
        }
    }
    // The demo unit's face takes some of the walls and refuses others.
    EXPECT_GT(fits, 0);
    EXPECT_GT(misfits, 0);
    EXPECT_TRUE(fan->IsCalculated());
}

TEST_F(FanSelection, ComefriPlugFansArePricedWithTheirMotorsFromTheDemoCatalogue)
{
    struct Duty {
        int motors; // standard and high-efficiency motors
        double pressure, flow;
    };
    for (const Duty &d : {Duty{152, 200, 3000}, Duty{152, 400, 10000}, Duty{517, 200, 10000}, Duty{517, 400, 3000}}) {
        SetOption(*fan, 54, d.motors);
        SelectAt(*sel, *fan, 855, d.pressure, d.flow);
        ASSERT_GT(Rows(), 0) << d.motors << " " << d.pressure << " " << d.flow;
        for (int r = 1; r <= Rows(); ++r) {
            bool number = false;
            EXPECT_GE(Cell(r, Sel::ColRelativePrice).toDouble(&number), 100.0) << Cell(r, Sel::ColModel).toStdString();
            EXPECT_TRUE(number) << Cell(r, Sel::ColModel).toStdString() << " " << d.motors << " " << d.pressure << " " << d.flow;
        }
        // The chosen fan: its motor, its size and weight rows and its price.
        EXPECT_TRUE(fan->IsCalculated());
        EXPECT_NE(fan->m_motor.motorId, -1);
        EXPECT_GT(fan->m_nFanDim4, 0);
        EXPECT_GT(fan->m_dFanWeight, 0.0);
        EXPECT_TRUE(fan->m_strFanArticleCode.startsWith(QStringLiteral("CF"))) << qPrintable(fan->m_strFanArticleCode);
        EXPECT_EQ(fan->m_strFanDescription, AppLanguage().GetText(997900));
        EXPECT_GT(CurrencyToDouble(fan->GetFanResultPrice(fan->m_fan)), 0.0);
    }
}

// The motor limit of a fan is the fan laws' power at its highest speed on
// its system curve, P (n_max / n)^3: a motor above it is refused (133420)
// and the row is not priced; every other row takes its motor and is priced.
TEST_F(FanSelection, EveryListedComefriFanTakesItsMotorOrIsRefusedAboveItsLimit)
{
    int refused = 0, priced = 0;
    for (int type : {146, 147, 561, 816, 855})
        for (double pressure : {400.0, 800.0})
            for (double flow : {3000.0, 10000.0}) {
                SelectAt(*sel, *fan, type, pressure, flow);
                ASSERT_GT(Rows(), 0) << type << " " << pressure << " " << flow;
                for (int r = 1; r <= Rows(); ++r) {
                    const infoVentResult c = *sel->m_arrResults[size_t(Cell(r, Sel::ColIndex).toInt())];
                    const double ratio = double(c.maxSpeed) / c.speed;
                    // speeds are whole rpm
                    EXPECT_NEAR(c.maxPower, c.power * ratio * ratio * ratio, 0.002 + 3.5 * c.maxPower / c.speed);
                    const bool applied = sel->ApplyChosenFan(Cell(r, Sel::ColIndex).toInt(), r);
                    const double total = Cell(r, Sel::ColTotalPrice).toDouble();
                    if (!applied && fan->GetWarningTextId() == 133420) {
                        ++refused;
                        EXPECT_EQ(fan->m_motor.motorId, -1);
                        EXPECT_LE(total, 0.0);
                        EXPECT_FALSE(fan->IsCalculated());
                        continue;
                    }
                    // No belt drive for any of its motors: not priced either.
                    if (fan->GetWarningTextId() == 133425) {
                        EXPECT_LE(total, 0.0);
                        EXPECT_FALSE(fan->IsCalculated());
                        continue;
                    }
                    ++priced;
                    EXPECT_LE(fan->m_motor.powerKw, c.maxPower + 1e-6) << Cell(r, Sel::ColModel).toStdString();
                    EXPECT_GT(total, 0.0) << Cell(r, Sel::ColModel).toStdString() << " " << type << " " << pressure << " " << flow;
                }
            }
    EXPECT_GT(refused, 0);
    EXPECT_GT(priced, 10 * refused);
}

// The Ecodesign page names the fan's own drive and prints its own power: a
// fan "Senza inverter" is an AC motor started direct on line and draws what
// its motor takes; with an inverter it draws the inverter's losses too; an
// EC fan has its own controller.
TEST_F(FanSelection, TheEcodesignPageNamesTheFansOwnDriveWithItsPower)
{
    COffer &unit = *demo.unit;
    const auto code = [&](int n) {
        QString value;
        zolva::reports::GetReportValue(unit, 0, QStringLiteral("/v%1").arg(n), value);
        return value;
    };
    struct Case {
        int inverter, text;
        bool losses;
        const char *what;
    } cases[] = {{520, 979755, false, "without inverter: direct on line"}, {522, 911107, true, "with its inverter"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        SetOption(*fan, 174, c.inverter);
        SelectAt(*sel, *fan, 146, 400.0, 10000.0);
        ASSERT_TRUE(fan->IsCalculated());
        EXPECT_EQ(fan->HasInverter(), c.losses);
        const infoVentMotor &m = fan->m_motor;
        const double motor = fan->m_fan.power / m.efficiency / 0.92; // RENDTRASM
        const double inverter = (m.powerKwAlt != 0.0 ? m.powerKwAlt : m.powerKw) <= 7.5 ? 0.95 : 0.9625;
        EXPECT_NEAR(fan->GetElectricPower(), c.losses ? motor / inverter : motor, 1e-9);
        EXPECT_DOUBLE_EQ(fan->GetElectricPower(), fan->m_dPotAss); // one figure
        EXPECT_FALSE(code(9112).trimmed().isEmpty());
        EXPECT_EQ(code(9112), zolva::pricing::PrintLanguage::GetText(c.text));
        unit.CalcSfpInt(0, 0);
        EXPECT_EQ(code(9114), QString::asprintf("%.1f", fan->GetElectricPower()));
    }
    ASSERT_NO_FATAL_FAILURE(UseEbmPapst());
    SelectAt(*sel, *fan, 855, 400.0, 5000.0);
    ASSERT_TRUE(fan->IsCalculated());
    EXPECT_FALSE(fan->HasInverter());
    EXPECT_EQ(code(9112), zolva::pricing::PrintLanguage::GetText(911106));
}

// "Seleziona" weighs the unit as it stands: a filter added since the last
// run is in the internal pressure; with nothing changed the choice stays.
TEST_F(FanSelection, EachRunCarriesTheUnitAsItStandsAndKeepsAChoiceNothingMoved)
{
    ASSERT_TRUE(demo.unit->AddSection(SECT_CELL_FILTER, 0));
    demo.Recalculate();
    sel->OnSeleziona();
    ASSERT_GT(Rows(), 2);
    const int before = fan->m_nInternalPressure;
    ASSERT_GT(before, 0);
    int other = -1; // a row the user may choose instead: priced, not the first choice
    for (int r = 1; r <= Rows() && other == -1; ++r)
        if (r != fan->m_nSelPos && Cell(r, Sel::ColTotalPrice).toDouble() > 0.0)
            other = r;
    ASSERT_NE(other, -1);
    ASSERT_TRUE(sel->ApplyChosenFan(Cell(other, Sel::ColIndex).toInt(), other));
    const int chosen = fan->m_nResultIndex;
    sel->OnSeleziona();
    EXPECT_EQ(fan->m_nInternalPressure, before);
    EXPECT_EQ(fan->m_nResultIndex, chosen);

    CBaseSect *bag = demo.unit->AddSection(SECT_BAG_FILTER, 1);
    ASSERT_TRUE(bag);
    demo.Recalculate();
    const double drop = bag->GetPressureDrop(0);
    ASSERT_GT(drop, 1.0);
    sel->OnSeleziona();
    EXPECT_NEAR(fan->m_nInternalPressure, before + drop, 1.0);
    EXPECT_EQ(form.Text(1169), QString::number(fan->m_nInternalPressure));
    EXPECT_DOUBLE_EQ(fan->m_dTotalPressure, fan->m_nInternalPressure + fan->m_dStaticPressure + fan->m_nExtraPressure);
}
