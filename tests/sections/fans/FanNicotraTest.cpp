// The Nicotra/Gebhardt selection: the answer text read into candidates (its
// filters and odd values), and the run through a running service of the
// test's own on the demo unit.
#include "FanFixture.h"

#include "db/TextLookup.h"
#include "model/Offer.h"
#include "platform/Messages.h"
#include "reports/FanChartControl.h"
#include "sections/fans/VentCurves.h"
#include "sections/fans/VentilSelection.h"
#include "support/NicotraService.h"

#include <cmath>
#include <map>

#include <gtest/gtest.h>

using namespace zolva::test;
using Sel = CVentilSelection;

namespace {

// One record as the selection hands it to the reader (tabs already " = ").
QString Rec(int size, int speed, int maxSpeed, const QString &extra = QString(), const QString &variant = QStringLiteral("E4"))
{
    return QStringLiteral("KENNUNG = NG;VERSION = 4.15;GEWICHT = 42.5;%5MOTOR_PN = 5.50;FAKTOR = 0,930;"
                          "AUSFUEHRUNG = %4;BEZEICHNUNG = RDH %1 %4;TYP = RDH;BAUGROESSE = %1;ERP = ErP 2015;"
                          "PREIS = 812.5;DPFA_X = 520.0;DPT_X = 600.0;ETA_FA = 65.00;ETA_T = 75.00;SFP = 1.250;"
                          "DREHZAHL = %2;PW = 2.222;LWA_DRUCK = 80.1;LWA_SAUG = 77.1;U2 = 30.5;C2 = 9.1;"
                          "MAX_PM = 3.5;T_MIN = -20;T_MAX = 60;P1S = 2.8;NV_MAX = %3;B_MAX = 620;H_MAX = 560;"
                          "BAUGROESSE_POLZAHL = 112M-4;NENNDREHZAHL = 1450;NENNSTROM = 12,5/7,2;"
                          "EFF_M = 89.0;MAX_FREQUENZ = 60.0;TEMPERATURBEREICH = 80;\r\n\r\n")
        .arg(size)
        .arg(speed)
        .arg(maxSpeed)
        .arg(variant, extra);
}

std::vector<std::unique_ptr<infoVentResult>> Read(const QString &text, bool erp = true)
{
    std::vector<std::unique_ptr<infoVentResult>> list;
    ReadNicotraAnswer(text, erp, list);
    return list;
}

} // namespace

TEST(NicotraAnswerReading, FieldsPositionalItemsAndOddValues)
{
    auto list = Read(Rec(400, 1500, 2000));
    ASSERT_EQ(list.size(), 1u);
    const infoVentResult &r = *list[0];
    EXPECT_STREQ(r.productCode, "RDH 400 E4");
    EXPECT_STREQ(r.motorKind, "E4");
    EXPECT_STREQ(r.supplierTag, "RDH");
    EXPECT_EQ(r.fanSize, 400);
    EXPECT_EQ(r.erpYear, 2015);
    EXPECT_DOUBLE_EQ(r.dynamicPressure, 80.0);
    EXPECT_DOUBLE_EQ(r.fanEfficiency, 65.0);
    EXPECT_DOUBLE_EQ(r.totalEfficiency, 75.0);
    // "DREHZAHL" reads its own value, not "NENNDREHZAHL"'s; "PW" not "MAX_PM".
    EXPECT_EQ(r.speed, 1500);
    EXPECT_DOUBLE_EQ(r.nominalSpeed, 1450.0);
    EXPECT_DOUBLE_EQ(r.power, 2.222);
    EXPECT_DOUBLE_EQ(r.motorFrameSize, 112.0);
    EXPECT_DOUBLE_EQ(r.fanWeight, 42.5);         // item 3
    EXPECT_DOUBLE_EQ(r.motorInputPower, 5.5);    // the item after the first three
    EXPECT_DOUBLE_EQ(r.extraFigure, 0.93);       // the next, decimal comma read
    EXPECT_DOUBLE_EQ(r.nominalCurrent, 7.2);     // after the slash
    EXPECT_DOUBLE_EQ(r.outletTotal, 80.1);

    // A warning shifts the positional items by one.
    list = Read(Rec(400, 1500, 2000, QStringLiteral("WARNUNG = nahe Grenze;")));
    ASSERT_EQ(list.size(), 1u);
    EXPECT_DOUBLE_EQ(list[0]->motorInputPower, 5.5);
    // Without a slash a decimal comma ends the current; with accessory 54 at 172 no tier.
    QString text = Rec(400, 1500, 2000);
    text.replace(QStringLiteral("12,5/7,2"), QStringLiteral("12,5"));
    list = Read(text, false);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_DOUBLE_EQ(list[0]->nominalCurrent, 12.0);
    EXPECT_EQ(list[0]->erpYear, 0);
    // Numbers that are no numbers read as 0, never as infinite.
    text = Rec(400, 1500, 2000);
    text.replace(QStringLiteral("PW = 2.222"), QStringLiteral("PW = inf")).replace(QStringLiteral("DPT_X = 600.0"), QStringLiteral("DPT_X = 1e999"));
    list = Read(text);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0]->power, 0.0);
    EXPECT_EQ(list[0]->totalPressure, 0.0);
}

TEST(NicotraAnswerReading, FiltersSizesAndCounts)
{
    const struct {
        QString text;
        std::vector<int> sizes;
        const char *what;
    } cases[] = {
        {Rec(400, 2001, 2000) + Rec(450, 2000, 2000), {450}, "speed above its maximum dropped, equal kept"},
        {Rec(400, 1500, 2000, QString(), QStringLiteral("L")) + Rec(450, 1, 9, QString(), QStringLiteral("E0"))
             + Rec(500, 1, 9, QString(), QStringLiteral("11")) + Rec(560, 1, 9),
         {560}, "variants L, E0 and 11 dropped"},
        {Rec(400, 1, 9, QString(), QStringLiteral("E2")) + Rec(400, 1, 9, QString(), QStringLiteral("R")) + Rec(450, 1, 9),
         {400, 450}, "a size already listed is discarded"},
        {Rec(400, 1, 9).remove(QLatin1Char('\n')), {400}, "no line feed: one record"},
        {QString(), {}, "empty"},
        {QStringLiteral("\n") + Rec(400, 1, 9), {}, "an empty line ends the answer"},
    };
    for (const auto &c : cases) {
        std::vector<int> got;
        for (const auto &r : Read(c.text))
            got.push_back(r->fanSize);
        EXPECT_EQ(got, c.sizes) << c.what;
    }
    // At most 30 a call; the dropped and discarded do not count.
    QString many = Rec(200, 5, 4) + Rec(200, 1, 9);
    for (int s = 201; s < 240; ++s)
        many += Rec(s, 1, 9);
    std::vector<std::unique_ptr<infoVentResult>> list;
    EXPECT_EQ(ReadNicotraAnswer(many, true, list), 30);
    ASSERT_EQ(list.size(), 30u);
    EXPECT_EQ(list.back()->fanSize, 229);
    // A second answer adds only sizes not yet listed.
    EXPECT_EQ(ReadNicotraAnswer(Rec(229, 1, 9) + Rec(300, 1, 9), true, list), 1);
}

namespace {

class NicotraSelection : public DemoFanUnit {
protected:
    void SetUp() override
    {
        DemoFanUnit::SetUp();
        fan->m_nSupplier = FAN_NICOTRA_GEBHARDT;
        fan->m_nSelPos = fan->m_nResultIndex = fan->m_nSortColumn = -1;
        fan->m_nInternalPressure = 0;
        fan->m_dStaticPressure = 400.0;
        sel = std::make_unique<CVentilSelection>(fan, &form);
    }
    void TearDown() override
    {
        sel.reset();
        EXPECT_TRUE(service.Stop());
        DemoFanUnit::TearDown();
    }
    // The selection itself must start nothing: only the test's own start spawns.
    void StartService() { ASSERT_TRUE(service.Start()); }
    int Rows() const { return sel->m_grid.GetRowCount(); }
    QString Cell(int r, int c) const { return sel->m_grid.GetValueRowCol(r, c); }

    NicotraService service;
    IVentilForm form;
    std::unique_ptr<CVentilSelection> sel;
};

} // namespace

TEST_F(NicotraSelection, ListsOneFanASizeSortedByEfficiencyWithMotorAndPrices)
{
    StartService();
    for (int type : {146, 147}) {
        SetOption(*fan, 51, type);
        fan->m_nSelPos = fan->m_nResultIndex = fan->m_nSortColumn = -1;
        fan->m_nInternalPressure = 0;
        sel->OnSeleziona();
        ASSERT_GT(Rows(), 1) << type;
        EXPECT_EQ(Cell(1, Sel::ColChosen), QStringLiteral("1"));
        EXPECT_EQ(fan->m_nSelPos, 1);
        EXPECT_TRUE(fan->IsCalculated());
        std::vector<int> sizes;
        int cheapest = 0;
        for (int r = 1; r <= Rows(); ++r) {
            if (r > 1) {
                EXPECT_GE(Cell(r - 1, Sel::ColEfficiency).toDouble(), Cell(r, Sel::ColEfficiency).toDouble());
            }
            const infoVentResult &c = *sel->m_arrResults[size_t(Cell(r, Sel::ColIndex).toInt())];
            EXPECT_LE(c.fanSize, fan->m_nMachineFanId);
            EXPECT_EQ(std::count(sizes.begin(), sizes.end(), c.fanSize), 0);
            sizes.push_back(c.fanSize);
            // The working point asked: the flow of one fan at the total pressure.
            EXPECT_NEAR(c.totalPressure, fan->m_dTotalPressure, 0.005 * fan->m_dTotalPressure);
            EXPECT_GT(Cell(r, Sel::ColMotorPower).toDouble(), c.power);
            if (Cell(r, Sel::ColRelativePrice) == QStringLiteral("100"))
                ++cheapest;
        }
        // The fans are priced from their rows: the cheapest complete one shows 100.
        EXPECT_GE(cheapest, 1);
        EXPECT_GE(fan->m_motor.powerKw, fan->m_fan.power);
        EXPECT_GT(fan->m_dSpecificFanPower, 0.0);
        EXPECT_STREQ(fan->m_fan.supplierTag, type == 146 ? "ADH" : "RDH");
    }
}

TEST_F(NicotraSelection, AMissingServiceSaysSoAndKeepsTheInputs)
{
    zolva::platform::MessageRecorder boxes;
    sel->OnSeleziona();
    EXPECT_EQ(Rows(), 0);
    EXPECT_FALSE(fan->IsCalculated());
    EXPECT_EQ(fan->m_dStaticPressure, 400.0);
    EXPECT_EQ(boxes.texts(), QStringList{QStringLiteral("GEBHARDT selection software is not running")});
    // A fan type the service has no series for: no request, no list, and
    // the user asked, so one box says the duty lies outside the maker's
    // curves and what to change.
    StartService();
    SetTextLookup([](int id) { return QStringLiteral("T%1").arg(id); });
    boxes.clear();
    SetOption(*fan, 51, 855);
    fan->m_nInternalPressure = 0;
    sel->OnSeleziona();
    EXPECT_EQ(Rows(), 0);
    EXPECT_FALSE(fan->IsCalculated());
    EXPECT_EQ(boxes.texts(), QStringList{QStringLiteral("T979740 T979743")});
    SetTextLookup({});
}

TEST_F(NicotraSelection, GraficoDrawsTheChosenFansCurvesWithItsWorkingPoint)
{
    StartService();
    SetOption(*fan, 51, 147);
    sel->OnSeleziona();
    ASSERT_GT(Rows(), 0);
    ASSERT_TRUE(fan->IsCalculated());
    ASSERT_TRUE(sel->PrepareFanGraph());
    CFanChartControl chart(nullptr);
    fan->LoadPerformanceCurves(&chart, 0);
    EXPECT_EQ(chart.m_nChartKind, 2);
    const auto &curves = chart.Curves();
    ASSERT_GT(curves.size(), 20u);
    std::map<int, int> kinds;
    for (size_t i = 0; i + 1 < curves.size(); ++i) {
        const CFanChartControl::Curve &c = curves[i];
        ++kinds[c.kind];
        static const std::map<int, std::uint32_t> colour{{1, 0x8000}, {2, 0xFF00}, {3, 0x800000}, {4, 0xFF}, {5, 0x800000}};
        EXPECT_EQ(c.color, colour.at(c.kind)) << c.kind;
        EXPECT_EQ(c.points.size(), 15u);
        EXPECT_EQ(c.showLabel, c.kind != 5);
        EXPECT_EQ(c.labelPos, c.kind == 1 || c.kind == 4 ? 1 : 0);
    }
    EXPECT_EQ(kinds[1], 15);
    EXPECT_GE(kinds[2], 5);
    EXPECT_GE(kinds[3], 3);
    EXPECT_GE(kinds[4], 3);
    EXPECT_EQ(kinds[5], 2);
    // The working point last: one fan's flow at the chosen fan's total pressure, inside the window.
    const CFanChartControl::Curve &point = curves.back();
    ASSERT_EQ(point.points.size(), 1u);
    const COffer *unit = fan->GetOffer();
    const double q = std::trunc(double(unit->GetAirflowAt(fan->GetPosition())) / std::max(1, int(unit->TIPOVENT)));
    EXPECT_EQ(point.points[0], QPointF(q, std::trunc(fan->m_fan.totalPressure)));
    EXPECT_EQ(point.kind, 3);
    EXPECT_EQ(point.color, 0xFFu);
    EXPECT_FALSE(point.showLabel);
    const auto at = [](const CFanChartControl::Curve &c, double x) {
        // Limits are parabolas through the origin: y / x² is constant.
        const QPointF &e = c.points.back();
        return e.y() / (e.x() * e.x()) * x * x;
    };
    std::vector<const CFanChartControl::Curve *> limits;
    for (const auto &c : curves)
        if (c.kind == 5)
            limits.push_back(&c);
    ASSERT_EQ(limits.size(), 2u);
    EXPECT_LE(point.points[0].y(), at(*limits[0], q));
    EXPECT_GE(point.points[0].y(), at(*limits[1], q));

    // Without the service the graph is refused and the chart gets no curves.
    ASSERT_TRUE(service.Stop());
    EXPECT_FALSE(sel->PrepareFanGraph());
}

TEST(NicotraCurveRecords, EmptyWideAndOutOfRangeRecords)
{
    using namespace zolva::fans;
    // A record: value, c0..c6, from, to.
    using Rec = std::array<float, 10>;
    struct Case {
        Rec r;
        bool limit;
        size_t curves;
        double from, to;
        const char *what;
    };
    const Case cases[] = {
        {{1000, 500, 0, 0, 0, 0, 0, 0, 0, 0}, false, 0, 0, 0, "from and to 0: empty"},
        {{1000, 500, 0, 0, 0, 0, 0, 0, 500, 500}, false, 1, 500, 500, "from = to = 500: fifteen equal x"},
        {{1000, 500, 0, 0, 0, 0, 0, 0, -200, 4000}, false, 1, 0, 4000, "a negative from starts at 0"},
        {{1000, 500, 0, 0, 0, 0, 0, 0, 100, 3e10f}, false, 1, 100, 1e10, "to above 1e10 drawn to 1e10"},
        {{1000, 3600, 0, 0, 0, 0, 0, 0, 0, 100}, false, 0, 0, 0, "above 3500 Pa: dropped"},
        {{1000, 100, -0.1f, 0, 0, 0, 0, 0, 0, 2000}, false, 0, 0, 0, "below 0 Pa: dropped"},
        {{0.3f, 0, 0, 1e-4f, 0, 0, 0, 0, 0, 10000}, true, 1, 0, 10000, "limits are not tested for range"},
    };
    for (const Case &c : cases) {
        NicotraFamilies families{};
        NicotraLimits limits{};
        if (c.limit)
            std::copy(c.r.begin(), c.r.end(), limits.begin());
        else
            std::copy(c.r.begin(), c.r.end(), families[0].begin());
        CFanChartControl chart(nullptr);
        AppendNicotraCurves(chart, families, limits);
        ASSERT_EQ(chart.Curves().size(), c.curves) << c.what;
        if (!c.curves)
            continue;
        const auto &curve = chart.Curves()[0];
        ASSERT_EQ(curve.points.size(), 15u) << c.what;
        EXPECT_DOUBLE_EQ(curve.points.front().x(), c.from) << c.what;
        EXPECT_DOUBLE_EQ(curve.points.back().x(), c.to) << c.what;
        EXPECT_EQ(curve.minX, c.from) << c.what;
        EXPECT_EQ(curve.kind, c.limit ? 5 : 1) << c.what;
    }
    // Each family in its own colour and type, from the first record to the last.
    NicotraFamilies families{};
    for (size_t f = 0; f < 4; ++f)
        for (int k : {0, 14}) {
            float *r = &families[f][size_t(k * 10)];
            r[0] = float(k + 1);
            r[1] = 200.0f;
            r[9] = 1000.0f;
        }
    CFanChartControl chart(nullptr);
    AppendNicotraCurves(chart, families, NicotraLimits{});
    ASSERT_EQ(chart.Curves().size(), 8u);
    const std::uint32_t colours[4] = {0x8000, 0xFF00, 0x800000, 0xFF};
    for (size_t i = 0; i < 8; ++i) {
        EXPECT_EQ(chart.Curves()[i].kind, int(i / 2) + 1);
        EXPECT_EQ(chart.Curves()[i].color, colours[i / 2]);
        EXPECT_EQ(chart.Curves()[i].value, i % 2 ? 15.0 : 1.0);
    }
}

// The service's MAX_PM is the fan laws' power at the fan's highest speed on
// its system curve: a row whose motor lies above it is refused (133420, not
// priced), every other row takes its motor and is priced.
TEST_F(NicotraSelection, EveryListedFanTakesItsMotorOrIsRefusedAboveItsLimit)
{
    StartService();
    int refused = 0, priced = 0;
    for (int type : {146, 147, 561})
        for (double pressure : {200.0, 400.0, 800.0})
            for (double flow : {3000.0, 10000.0}) {
                SelectAt(*sel, *fan, type, pressure, flow);
                for (int r = 1; r <= Rows(); ++r) {
                    const QString model = Cell(r, Sel::ColModel);
                    const int index = Cell(r, Sel::ColIndex).toInt();
                    const infoVentResult c = *sel->m_arrResults[size_t(index)];
                    const double ratio = double(c.maxSpeed) / c.speed;
                    EXPECT_NEAR(c.maxPower, c.power * ratio * ratio * ratio, 0.002 + 3.5 * c.maxPower / c.speed) << qPrintable(model);
                    const double total = Cell(r, Sel::ColTotalPrice).toDouble();
                    if (!sel->ApplyChosenFan(index, r) && fan->GetWarningTextId() == 133420) {
                        ++refused;
                        EXPECT_LE(total, 0.0) << qPrintable(model);
                        continue;
                    }
                    // No belt drive for any of its motors: not priced either.
                    if (fan->GetWarningTextId() == 133425) {
                        EXPECT_LE(total, 0.0) << qPrintable(model);
                        EXPECT_FALSE(fan->IsCalculated()) << qPrintable(model);
                        continue;
                    }
                    ++priced;
                    EXPECT_GT(total, 0.0) << qPrintable(model) << " " << type << " " << pressure << " " << flow;
                    EXPECT_NE(Cell(r, Sel::ColMotorId).toInt(), 65535) << qPrintable(model);
                }
            }
    EXPECT_GT(refused, 0);
    EXPECT_GT(priced, 2 * refused);
}
