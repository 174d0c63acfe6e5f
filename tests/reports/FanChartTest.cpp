#include "platform/AppState.h"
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

#include <QFile>
#include <QImage>
#include <QPageSize>
#include <QPaintEngine>
#include <QPainter>
#include <QPdfWriter>
#include <QTextItem>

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

// A paint device that keeps every text drawn on it with its box.
class TextRecorder : public QPaintDevice {
public:
    struct Text {
        QString text;
        QRectF box;
    };
    explicit TextRecorder(QSize size) : m_size(size) {}
    QPaintEngine *paintEngine() const override { return &m_engine; }
    const std::vector<Text> &Texts() const { return m_engine.texts; }

protected:
    int metric(PaintDeviceMetric m) const override
    {
        switch (m) {
        case PdmWidth: return m_size.width();
        case PdmHeight: return m_size.height();
        case PdmDpiX: case PdmDpiY: case PdmPhysicalDpiX: case PdmPhysicalDpiY: return 96;
        case PdmDepth: return 32;
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return int(QPaintDevice::devicePixelRatioFScale());
        default: return QPaintDevice::metric(m);
        }
    }

private:
    class Engine : public QPaintEngine {
    public:
        Engine() : QPaintEngine(QPaintEngine::AllFeatures) {}
        bool begin(QPaintDevice *) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState &state) override
        {
            if (state.state() & QPaintEngine::DirtyTransform)
                transform = state.transform();
        }
        void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override {}
        void drawPolygon(const QPointF *, int, PolygonDrawMode) override {}
        void drawTextItem(const QPointF &p, const QTextItem &item) override
        {
            const QFontMetricsF fm(item.font());
            const QRectF box(p.x(), p.y() - item.ascent(), item.width(), item.ascent() + item.descent());
            texts.push_back({item.text(), transform.mapRect(box)});
        }
        Type type() const override { return User; }
        QTransform transform;
        std::vector<Text> texts;
    };
    QSize m_size;
    mutable Engine m_engine;
};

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

// The demo fan's chart (ten speeds, eight efficiencies, five powers, four
// sound levels and the working point) drawn linear and logarithmic, and a
// logarithmic chart whose curves start well above its lowest decade: no
// text goes over another or out of the chart, the axis labels stay beside
// the frame, and every family keeps labels of its own.
TEST(FanChart, LabelsNeitherCollideNorLeaveTheChart)
{
    QFile file(QStringLiteral(ZOLVA_SOURCE_DIR "/tests/data/reports/demo-fan-chart.txt"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QString demo = QString::fromUtf8(file.readAll()).trimmed();
    ASSERT_TRUE(demo.endsWith(QLatin1String("0;")));
    QString demoLog = demo;
    demoLog.replace(demoLog.size() - 2, 2, QStringLiteral("1;"));
    CFanChartControl high(nullptr);
    for (int k = 0; k < 4; ++k) {
        auto c = Curve({{3000, 900.0 - 100 * k}, {6000, 700.0 - 100 * k}, {9000, 400.0 - 80 * k}}, 1200 + 150 * k, 1, 3000, 9000);
        c.labelPos = 1;
        high.AddCurve(c);
    }
    high.m_bLogScale = true;
    struct Case {
        const char *name;
        QString text;
        QSize size;
        int speeds, decimals, wholes; // labels each family keeps at least
    };
    for (const Case &c : {Case{"demo linear", demo, {700, 460}, 5, 5, 8}, Case{"demo logarithmic", demoLog, {700, 460}, 5, 4, 5},
                          Case{"high logarithmic", high.GetCurvesText(), {500, 360}, 4, 0, 0}}) {
        SCOPED_TRACE(c.name);
        CFanChartControl chart(nullptr);
        ASSERT_TRUE(chart.SetCurvesText(c.text));
        chart.m_nMarginRight = 100; // as a cell of the report
        TextRecorder device(c.size);
        {
            QPainter painter(&device);
            chart.DrawChart(painter, QRectF(QPointF(0, 0), QSizeF(c.size)));
        }
        const auto &texts = device.Texts();
        ASSERT_GT(texts.size(), 10u);
        const QRectF chartRect(QPointF(0, 0), QSizeF(c.size));
        const QRectF frame(chart.m_nMarginLeft, chart.m_nMarginTop, c.size.width() - chart.m_nMarginLeft - 100,
                           c.size.height() - chart.m_nMarginTop - chart.m_nMarginBottom);
        for (size_t i = 0; i < texts.size(); ++i) {
            EXPECT_TRUE(chartRect.contains(texts[i].box)) << qPrintable(texts[i].text);
            for (size_t j = i + 1; j < texts.size(); ++j)
                EXPECT_FALSE(texts[i].box.adjusted(0.5, 0.5, -0.5, -0.5).intersects(texts[j].box))
                    << qPrintable(texts[i].text) << " over " << qPrintable(texts[j].text);
            // A y label (right of it the frame) stands beside its line in the frame.
            if (std::abs(texts[i].box.right() - (frame.left() - 10)) < 1.0) {
                EXPECT_GE(texts[i].box.center().y(), frame.top() - 1) << qPrintable(texts[i].text);
                EXPECT_LE(texts[i].box.center().y(), frame.bottom() + 1) << qPrintable(texts[i].text);
            }
        }
        // The families are told apart by their labels' forms: speeds and
        // powers with one decimal, efficiencies and sound levels whole.
        int speeds = 0, decimals = 0, wholes = 0;
        for (const auto &t : texts) {
            bool isNumber = false;
            const double v = t.text.toDouble(&isNumber);
            if (!isNumber || t.box.left() < frame.left())
                continue; // axis labels and titles
            if (t.box.top() > frame.bottom())
                continue;
            if (v > 1000)
                ++speeds;
            else if (t.text.contains(QLatin1Char('.')))
                ++decimals;
            else
                ++wholes;
        }
        EXPECT_GE(speeds, c.speeds);
        EXPECT_GE(decimals, c.decimals);
        EXPECT_GE(wholes, c.wholes);
    }
}

// A fan working low in its field: its lowest sound level ends at any height
// over the frame's foot, down to the foot itself. The sound family keeps its
// "[dB]" title, and no frame line runs through the letters of a text (below
// its box's top tenth, above the room under its baseline): the title stands
// under its label where there is room, else beside it or under the foot.
TEST(FanChart, TheSoundTitleKeepsOffTheFrame)
{
    const QSize size(700, 460);
    int elsewhere = 0; // titles not under their label inside the frame
    for (int end = 10; end <= 1000; end += 10) {
        SCOPED_TRACE(end);
        CFanChartControl chart(nullptr);
        chart.AddCurve(Curve({{1000, 9000}, {3000, 7000}, {5000, 3000}}, 1800, 0, 1000, 5000));
        auto sound = Curve({{1500, 4000}, {2500, 2000}, {3500, double(end)}}, 78, 4, 1500, 3500);
        sound.labelPos = 1;
        chart.AddCurve(sound);
        TextRecorder device(size);
        {
            QPainter painter(&device);
            chart.DrawChart(painter, QRectF(QPointF(0, 0), QSizeF(size)));
        }
        const double left = chart.m_nMarginLeft, top = chart.m_nMarginTop;
        const double right = size.width() - chart.m_nMarginRight, bottom = size.height() - chart.m_nMarginBottom;
        const TextRecorder::Text *title = nullptr, *label = nullptr;
        for (const auto &t : device.Texts()) {
            if (t.text == QLatin1String("[dB]"))
                title = &t;
            if (t.text == QLatin1String("78"))
                label = &t;
            // The letters: the box less a tenth at the top and its descent.
            const double capitals = t.box.top() + 0.1 * t.box.height(), baseline = t.box.bottom() - 0.15 * t.box.height();
            const bool across = t.box.left() < right && t.box.right() > left;
            const bool along = capitals < bottom && baseline > top;
            EXPECT_FALSE(across && ((capitals < top && top < baseline) || (capitals < bottom && bottom < baseline)))
                << qPrintable(t.text) << " on a horizontal frame line";
            EXPECT_FALSE(along && ((t.box.left() < left && left < t.box.right()) || (t.box.left() < right && right < t.box.right())))
                << qPrintable(t.text) << " on an upright frame line";
        }
        EXPECT_NE(label, nullptr);
        EXPECT_NE(title, nullptr);
        if (label && title && (title->box.top() < label->box.bottom() || title->box.top() > bottom))
            ++elsewhere;
    }
    // The sweep takes the title both under its label and elsewhere.
    EXPECT_GT(elsewhere, 0);
    EXPECT_LT(elsewhere, 100);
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

// A chart's curves written into a PDF and read back by a PDF reader's
// rasteriser lie, column by column, where the curve's own points put them,
// and a curve of width 0 stays a hairline: a curve drawn from fewer points
// than it bends at, or a hairline given a width, shows here.
TEST(FanChart, CurvesInAPdfLieOnTheirPointsAndStayHairlines)
{
    const QSize size(600, 400);
    CFanChartControl chart(nullptr);
    auto axes = Curve({{4500, 600}, {12000, 100}}, 1200, 1, 4500, 12000);
    axes.color = 0x00FF00;
    axes.showLabel = false;
    chart.AddCurve(axes);
    // Two straight legs of many points each, with a bend between them.
    std::vector<QPointF> points;
    for (int i = 0; i <= 20; ++i)
        points.emplace_back(4500 + 175.0 * i, 420 + 3.0 * i);
    for (int i = 1; i <= 20; ++i)
        points.emplace_back(8000 + 200.0 * i, 480 - 12.0 * i);
    auto bent = Curve(points, 900, 1, 4500, 12000);
    bent.color = 0x0000FF;
    bent.showLabel = false;
    chart.AddCurve(bent);

    zolva::test::TempDir dir;
    const QString pdf = dir.file(QStringLiteral("chart.pdf"));
    {
        QPdfWriter writer(pdf);
        writer.setResolution(96);
        writer.setPageSize(QPageSize(QSizeF(size.width() * 72.0 / 96, size.height() * 72.0 / 96), QPageSize::Point));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        QPainter painter(&writer);
        chart.DrawChart(painter, QRectF(QPointF(0, 0), QSizeF(size)));
    }
    const std::vector<QImage> pages = zolva::test::pdfPageImages(pdf, 96);
    ASSERT_EQ(pages.size(), 1u);
    const QImage read = pages[0].convertToFormat(QImage::Format_RGB32);

    // Where the chart puts a flow and a pressure (its plot area and scales).
    const auto a = CFanChartControl::ComputeAxes({axes, bent}, false);
    const int W = size.width() - chart.m_nMarginRight - chart.m_nMarginLeft - 20;
    const int H = size.height() - chart.m_nMarginBottom - chart.m_nMarginTop;
    const double sx = (a.x1 - a.x0) / W, sy = (a.y1 - a.y0) / H;
    const auto pressureAt = [&points](double flow) {
        for (size_t i = 1; i < points.size(); ++i)
            if (flow <= points[i].x()) {
                const QPointF p = points[i - 1], q = points[i];
                return p.y() + (q.y() - p.y()) * (flow - p.x()) / (q.x() - p.x());
            }
        return points.back().y();
    };
    const auto red = zolva::test::near(QColor(255, 0, 0), 90);
    const int from = int((points.front().x() - a.x0) / sx) + chart.m_nMarginLeft + 20 + 2;
    const int to = int((points.back().x() - a.x0) / sx) + chart.m_nMarginLeft + 20 - 2;
    ASSERT_GT(to - from, 300);
    ASSERT_LT(to, read.width());
    for (int x = from; x <= to; ++x) {
        SCOPED_TRACE(x);
        int n = 0;
        double sum = 0;
        for (int y = 0; y < read.height(); ++y)
            if (red(read.pixel(x, y))) {
                ++n;
                sum += y;
            }
        ASSERT_GT(n, 0);
        EXPECT_LE(n, 3);
        const double expected = H - (pressureAt((x - chart.m_nMarginLeft - 20) * sx + a.x0) - a.y0) / sy + chart.m_nMarginTop;
        // Points are whole pixels (cut, not rounded) and the line is antialiased.
        EXPECT_NEAR(sum / n, expected, 2.5);
    }
}
