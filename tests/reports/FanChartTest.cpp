#include "app/AppState.h"
#include "app/ZolvaApp.h"
#include "model/Offer.h"
#include "reports/FanChartControl.h"
#include "reports/FanCurveReport.h"
#include "sections/fans/VentMandata.h"
#include "../pricing/PricingCatalogue.h"
#include "support/PdfProbe.h"
#include "support/ScopedEnv.h"
#include "support/TempDir.h"
#include "support/TestSections.h"

#include <QFileInfo>
#include "support/ImageProbe.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace {

CFanChartControl::Curve Curve(std::vector<QPointF> points, double value, int kind, double minX, double maxX)
{
    CFanChartControl::Curve c;
    c.points = std::move(points);
    c.value = value;
    c.kind = kind;
    c.minX = minX;
    c.maxX = maxX;
    return c;
}

QImage Render(CFanChartControl &chart, QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    chart.DrawChart(painter, QRectF(QPointF(0, 0), QSizeF(size)));
    return image;
}

} // namespace

TEST(FanChart, TextFormRoundTripAndTheLogFlag)
{
    CFanChartControl chart(nullptr);
    auto pressure = Curve({{4500, 840}, {12000, 120.5}}, 1450.0, 0, 4500, 12000);
    pressure.labelPos = 1;
    pressure.label = QStringLiteral("n1");
    pressure.color = 0x0000FF;
    chart.AddCurve(pressure);
    chart.AddCurve(Curve({}, 1.0, 1, 0, 0)); // no points: ignored
    chart.AddCurve(Curve({{6000, 300}}, 3.25, 3, 6000, 6000));
    const QString text = chart.GetCurvesText();
    EXPECT_TRUE(text.startsWith(QLatin1String("2;1450.00;4500.000000;12000.00;255;0;1;1;1;n1;2;4500.00;840.00;")))
        << qPrintable(text);
    EXPECT_TRUE(text.endsWith(QLatin1String("0;")));

    CFanChartControl copy(nullptr);
    ASSERT_TRUE(copy.SetCurvesText(text));
    ASSERT_EQ(copy.Curves().size(), 2u);
    EXPECT_EQ(copy.Curves()[0].label, QStringLiteral("n1"));
    EXPECT_EQ(copy.Curves()[0].color, 0x0000FFu);
    EXPECT_EQ(copy.Curves()[0].points.at(1), QPointF(12000, 120.5));
    EXPECT_DOUBLE_EQ(copy.Curves()[1].value, 3.25);
    EXPECT_EQ(copy.GetCurvesText(), text);
    EXPECT_FALSE(copy.m_bLogScale);

    struct Case {
        const char *last;
        bool log;
    };
    for (const Case &c : {Case{"0;", false}, Case{"1;", true}, Case{"7;", true}}) {
        SCOPED_TRACE(c.last);
        QString changed = text;
        changed.chop(2);
        ASSERT_TRUE(copy.SetCurvesText(changed + QString::fromLatin1(c.last)));
        EXPECT_EQ(copy.m_bLogScale, c.log);
    }
    EXPECT_FALSE(copy.SetCurvesText(QStringLiteral("0;0;")));
    EXPECT_FALSE(copy.SetCurvesText(QString()));
}

TEST(FanChart, AxesOfLinearAndLogarithmicCharts)
{
    const std::vector<CFanChartControl::Curve> linear = {Curve({{4500, 840}, {12000, 100}}, 1, 0, 4500, 12000)};
    const auto a = CFanChartControl::ComputeAxes(linear, false);
    EXPECT_DOUBLE_EQ(a.x0, 3500);
    EXPECT_DOUBLE_EQ(a.x1, 13300);
    EXPECT_DOUBLE_EQ(a.y0, -100);
    EXPECT_DOUBLE_EQ(a.y1, 900);
    struct Case {
        double xmax, xtop;
    };
    for (const Case &c : {Case{12000, 20000}, Case{400, 1000}, Case{800, 2000}}) {
        SCOPED_TRACE(c.xmax);
        const auto l = CFanChartControl::ComputeAxes({Curve({{100, 200}, {c.xmax, 300}}, 1, 0, 100, c.xmax)}, true);
        EXPECT_DOUBLE_EQ(l.xtop, c.xtop);
        EXPECT_NEAR(l.x1, std::log(c.xtop), 1e-9);
    }
}

TEST(FanChart, OnePointIsAFilledCircleTwoPointsALine)
{
    const auto red = zolva::test::near(QColor(255, 0, 0), 40);
    struct Case {
        std::vector<QPointF> points;
        int min, max;
    };
    // A 10-pixel circle is about 80 pixels; a line across the plot many more and thin.
    for (const Case &c : {Case{{{6000, 400}}, 30, 110}, Case{{{5000, 500}, {11000, 200}}, 150, 100000}}) {
        SCOPED_TRACE(c.points.size());
        CFanChartControl chart(nullptr);
        chart.AddCurve(Curve({{4500, 600}, {12000, 100}}, 1200, 1, 4500, 12000)); // sets the axes
        auto curve = Curve(c.points, 5, 2, 4500, 12000);
        curve.color = 0x0000FF;
        curve.showLabel = false;
        chart.AddCurve(curve);
        const int pixels = zolva::test::countPixels(Render(chart, QSize(600, 400)), red);
        EXPECT_GE(pixels, c.min);
        EXPECT_LE(pixels, c.max);
    }
    // Too small for the margins: nothing at all.
    CFanChartControl chart(nullptr);
    chart.AddCurve(Curve({{4500, 600}, {12000, 100}}, 1200, 0, 4500, 12000));
    const QImage tiny = Render(chart, QSize(150, 70));
    EXPECT_EQ(zolva::test::countPixels(tiny, zolva::test::near(QColor(255, 255, 255), 0)), 150 * 70);
}

TEST(FanCurveReport, CodesFromTheFanAndPdfNamesByEdition)
{
    zolva::test::ScopedTestSections sections;
    COffer offer;
    offer.Anno = 2024;
    offer.Progr = 15;
    offer.RIFERIMENTO = QStringLiteral("Hall 3");
    auto *fan = zolva::test::AddTestSection<CVentMandata>(offer, SECT_FAN);
    ASSERT_NE(fan, nullptr);
    zolva::test::TempDir dir;
    zolva::test::ScopedEnv config("XDG_CONFIG_HOME", dir.path().toLocal8Bit());
    theApp.Profile().setRegistryKey(QStringLiteral("FanCurveReportTest"));
    theApp.WriteProfileString(QStringLiteral("Path"), QStringLiteral("PdfPath"), dir.path() + QLatin1Char('/'));
    CStampaVentGraphRpt report(fan);
    EXPECT_EQ(report.GetOffer(), &offer);

    QString fanOwn, value;
    fan->GetReportVariable(0, QStringLiteral("/v0"), fanOwn);
    report.GetVariableValue(0, QStringLiteral("/v1000"), value);
    EXPECT_EQ(value, fanOwn);
    report.GetVariableValue(0, QStringLiteral("/v5"), value);
    EXPECT_EQ(value, QStringLiteral("Hall 3"));

    const QString user = AppState().m_strUserName;
    AppState().m_strUserName = QStringLiteral("User");
    const int brand = theApp.m_nBrand;
    struct Case {
        int brand;
        bool returnFan;
        const char *name;
    };
    for (const Case &c : {Case{5, true, "\\FANS\\FANR-User2024-15-DunelAHU.PDF"},
                          Case{3, false, "\\FANS\\FANS-User2024-15-Festra.PDF"},
                          Case{4, false, "\\FANS\\FANS-User2024-15-Mirten.PDF"}}) {
        SCOPED_TRACE(c.name);
        theApp.m_nBrand = c.brand;
        fan->m_bReturnFan = c.returnFan ? 1 : 0;
        EXPECT_EQ(report.GetPdfFileName(), QString::fromLatin1(c.name));
    }
    EXPECT_TRUE(QFileInfo(dir.file(QStringLiteral("FANS"))).isDir());
    theApp.m_nBrand = brand;
    AppState().m_strUserName = user;
    theApp.Profile().setRegistryKey(QString());
}

TEST(FanCurveReport, OnePagePdfWithTheChart)
{
    zolva::test::PricingCatalogue catalogue;
    ASSERT_TRUE(catalogue.openLanguages());
    const QString previous = theApp.m_strReportPath;
    theApp.m_strReportPath = QStringLiteral(ZOLVA_SOURCE_DIR "/data/templates/");
    zolva::test::ScopedTestSections sections;
    COffer offer;
    offer.Anno = 2024;
    offer.Progr = 15;
    offer.RIFERIMENTO = QStringLiteral("Hall 3");
    auto *fan = zolva::test::AddTestSection<CVentMandata>(offer, SECT_FAN);
    ASSERT_NE(fan, nullptr);
    CStampaVentGraphRpt report(fan);
    report.OnInitialUpdate();
    report.AppendHeaderPages(report.GetOffer());
    zolva::test::TempDir dir;
    const QString pdf = dir.file(QStringLiteral("fan.pdf"));
    ASSERT_TRUE(report.WritePdf(pdf).ok());
    EXPECT_EQ(zolva::test::pdfPageImages(pdf).size(), 1u);
    const QString text = zolva::test::pdfText(pdf);
    EXPECT_TRUE(text.contains(QLatin1String("Fan characteristic curves"))) << qPrintable(text);
    EXPECT_TRUE(text.contains(QLatin1String("Hall 3")));
    EXPECT_TRUE(text.contains(QLatin1String("24-0015")));
    EXPECT_FALSE(text.contains(QLatin1String("/v")));
    theApp.m_strReportPath = previous;
}
