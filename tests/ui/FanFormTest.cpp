// The road of a user through the fan form on the demo catalogue: a fan
// added from the section list, "Seleziona" with Comefri, the list with row 1
// chosen and the SFP label, another row chosen, the curves of "Grafico".
// Pictures are kept beside the build (fan-form.png, fan-chart.png).

#include "FrameFixture.h"

#include "../sections/other/DemoSections.h"
#include "sections/common/SupplierLibraries.h"
#include "app/ZolvaApp.h"
#include "ui/TabFormView.h"
#include "db/Language.h"
#include "model/SectionFactory.h"
#include "model/WindowMessages.h"
#include "reports/FanChartControl.h"
#include "sections/fans/forms/DlgVentGraph.h"
#include "platform/Helpers.h"
#include "platform/Options.h"
#include "sections/fans/VentMandata.h"
#include "sections/fans/forms/VentilView.h"
#include "support/ImageProbe.h"
#include "support/ScopedState.h"
#include "ui/EditControls.h"
#include "ui/GenGridWnd.h"
#include "ui/MainFrame.h"
#include "ui/SectionForms.h"
#include "ui/ZolvaDoc.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <vector>

using namespace zolva::platform;
using zolva::test::DemoSections;
using zolva::test::FrameFixture;
using zolva::platform::CCoreGrid;

namespace {

// Works the fan form with clicks and window messages in a real frame, then compares what the form
// shows with the fan section and the selection grid behind it. Each test sizes the offer, builds
// the frame and lets AddFanAndShowItsForm add the section and find its page. Three of the four go
// on to the chart through PressGrafico, which reads the modal dialog from a timer and returns what
// it saw as a ChartShown; ExpectWorkingPoint checks that copy where the chart is made of curves.
// The fixture loads Comefri, while the tests for other suppliers bring in their own library before
// they build the frame.
class FanFormTest : public FrameFixture {
protected:
    void SetUp() override
    {
        FrameFixture::SetUp();
        ASSERT_TRUE(demo.open());
        SetSectionCreator(SECT_FAN, [](int) -> std::unique_ptr<CBaseSect> {
            auto fan = std::make_unique<CVentMandata>();
            fan->LoadCatalogueAccessories(SECT_FAN);
            return fan;
        });
        ASSERT_TRUE(zolva::suppliers::LoadComefriLibrary(QString(), QStringLiteral(ZOLVA_DEMO_DIR)));
        doc = std::make_unique<CZolvaDoc>();
        // The lambda asks AppLanguage() on each call and holds no text, so a later change of
        // language reaches the next lookup.
        SetTextLookup([](int id) { return AppLanguage().GetText(id); });
        section_forms::Clear();
        section_forms::RegisterMainWindowForms();
        section_forms::RegisterFanForms();
    }
    void TearDown() override
    {
        // The fixture unloads the suppliers for all tests, including those that loaded a further
        // library themselves.
        zolva::suppliers::UnloadSupplierLibraries();
        section_forms::Clear();
        doc.reset();
        FrameFixture::TearDown();
    }

    // Adds a fan to the unit and shows its form; null (after a failed check) when either fails.
    CVentilView *AddFanAndShowItsForm(CMainFrame &frame, CVentMandata *&fan)
    {
        COffer &offer = *doc->GetOffer();
        frame.resize(1500, 950);
        frame.show();
        QApplication::processEvents();
        // The caller's pointer is cleared first because the search below runs only while it is
        // null.
        fan = nullptr;
        EXPECT_EQ(frame.send(Window::MainFrame, UM_ADD_SECTION, quintptr(0xFFFF0000u | unsigned(SECT_FAN)), 65000), 1);
        for (int i = 0; i < offer.GetSectionCount() && !fan; ++i)
            fan = dynamic_cast<CVentMandata *>(offer.GetSection(i));
        if (!fan) {
            // ASSERT macros return without a value and cannot be used in a function that returns a
            // pointer, so the failure is recorded by hand and null is returned.
            ADD_FAILURE() << "no fan section added";
            return nullptr;
        }
        offer.RecalculateAllSections();
        frame.send(Window::MainFrame, UM_SHOW_SECTION_VIEW, quintptr(fan->GetPosition() - 1), 0);
        QApplication::processEvents();
        CVentilView *page = nullptr;
        for (CTabFormView *tabs : frame.SectionViews())
            if (auto *p = tabs ? dynamic_cast<CVentilView *>(tabs->widget(0)) : nullptr)
                page = p;
        EXPECT_NE(page, nullptr);
        return page;
    }

    DemoSections demo;
    std::unique_ptr<CZolvaDoc> doc;
};

// Presses "Grafico" and takes the fan-curve dialog's picture and curves.
struct ChartShown {
    QImage picture;
    // A copy, since the dialog it comes from is gone by the time the test looks at it.
    std::vector<CFanChartControl::Curve> curves;
    QString supplierPicture; // the supplier's chart file it shows, if any
    // Stays false when the timer finds no fan-curve dialog. It has to be told apart from an empty
    // curve list, which is the right result for a supplier that brings its own chart.
    bool opened = false;
};

// The click opens a modal dialog and returns only when that dialog closes, so the timer must be
// started before it. The timer fires inside the dialog's own event loop, copies what is needed and
// rejects the dialog, which lets the click return. The lambda refers to the local result, so it
// has to run before this function ends.
ChartShown PressGrafico(QPushButton *button)
{
    ChartShown shown;
    QTimer::singleShot(200, [&shown] {
        // With no modal widget, or one of another class, the cast gives null and nothing is read.
        if (auto *d = dynamic_cast<CDlgVentGraph *>(QApplication::activeModalWidget())) {
            shown.opened = true;
            shown.curves = d->ChartWidget().Chart().Curves();
            shown.supplierPicture = d->ChartWidget().Chart().m_strPicture;
            shown.picture = d->grab().toImage();
            d->reject();
        }
    });
    QTest::mouseClick(button, Qt::LeftButton);
    return shown;
}

// The working point is the chart's last curve: one red point at the per-fan
// flow and the fan's pressure.
void ExpectWorkingPoint(const ChartShown &shown, double flow, double pressure)
{
    // Fatal, because back() on an empty list is undefined. More than one curve means that
    // something is drawn besides the working point.
    ASSERT_GT(shown.curves.size(), 1u);
    const CFanChartControl::Curve &point = shown.curves.back();
    ASSERT_EQ(point.points.size(), 1u);
    // Red sits in the low byte of the colour, so 0xFF is pure red.
    EXPECT_EQ(point.color, 0xFFu);
    // The chart keeps whole figures, cut and not rounded: a flow of 3333.7 is expected at 3333.
    EXPECT_DOUBLE_EQ(point.points[0].x(), std::trunc(flow));
    EXPECT_DOUBLE_EQ(point.points[0].y(), std::trunc(pressure));
    // Every curve before the last must be a line of at least two points, so that a lone point can
    // only be the working point. Writing i + 1 on the left avoids a subtraction from an unsigned
    // size.
    for (size_t i = 0; i + 1 < shown.curves.size(); ++i)
        EXPECT_GT(shown.curves[i].points.size(), 1u) << i;
}

} // namespace

TEST_F(FanFormTest, SelezionaListsAppliesAndChartsTheChosenFan)
{
    COffer &offer = *doc->GetOffer();
    zolva::test::SetDemoSize(offer, 3, 10000);
    offer.ECO = 1;
    CMainFrame frame(doc.get());
    CVentMandata *fan = nullptr;
    CVentilView *page = AddFanAndShowItsForm(frame, fan);
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(page->m_pSel);
    // The test has not chosen a supplier; Comefri is what the form proposes for a new fan.
    EXPECT_EQ(page->m_pSupplier->currentData().toInt(), int(FAN_COMEFRI));
    page->UpdateData(false);
    // The proposed value shows that the fields were filled; the 400 is typed only after that, so
    // the fill cannot replace it.
    EXPECT_EQ(page->m_pUseful->text(), QStringLiteral("150"));
    page->m_pUseful->setText(QStringLiteral("400"));

    QTest::mouseClick(page->m_pSelect, Qt::LeftButton);
    QApplication::processEvents();
    // The selection keeps its own grid and the form shows it in a list. Both must have the same
    // number of rows.
    const int rows = page->m_pSel->m_grid.GetRowCount();
    ASSERT_GT(rows, 1);
    EXPECT_EQ(page->m_pResults->model()->rowCount(), rows);
    EXPECT_EQ(page->m_pResults->GetValueRowCol(1, CVentilSelection::ColChosen), QStringLiteral("1"));
    EXPECT_TRUE(fan->IsCalculated());
    EXPECT_TRUE(page->m_pInfo->text().startsWith(QStringLiteral("SFP "))) << page->m_pInfo->text().toStdString();
    EXPECT_TRUE(page->m_pInfo->text().contains(QStringLiteral(" - ERP 2015")));
    EXPECT_TRUE(page->m_pMotorPower->text().endsWith(QStringLiteral(" kW")));
    // The prices read below are worked out by this call.
    fan->CalcPrice();
    EXPECT_GT(CurrencyToDouble(fan->GetTotalPrice()), 0.0);
    EXPECT_GT(CurrencyToDouble(fan->m_curFanListPrice), 0.0);

    // Another row.
    const int second = page->m_pSel->m_grid.GetValueRowCol(2, CVentilSelection::ColIndex).toInt();
    page->OnResultClicked(2);
    EXPECT_EQ(fan->m_nSelPos, 2);
    EXPECT_EQ(fan->m_nResultIndex, second);
    EXPECT_EQ(page->m_pResults->GetValueRowCol(2, CVentilSelection::ColChosen), QStringLiteral("1"));
    QApplication::processEvents();
    const QImage shot = frame.grab().toImage();
    shot.save(QStringLiteral(ZOLVA_BINARY_DIR "/fan-form.png"));
    // The list's rectangle in the frame's coordinates, so that only ink inside the list is counted
    // and not that of the rest of the form.
    const QRect list(page->m_pResults->mapTo(&frame, QPoint(0, 0)), page->m_pResults->size());
    EXPECT_GT(zolva::test::countPixels(shot, zolva::test::isInk, list), 200);

    // The fan-curve dialog: speed curves in black, efficiency curves in light
    // green, and the working point of the chosen row last.
    const ChartShown shown = PressGrafico(page->m_pChart);
    ASSERT_TRUE(shown.opened);
    shown.picture.save(QStringLiteral(ZOLVA_BINARY_DIR "/fan-chart.png"));
    // The chart is for one fan, so the flow is shared out: 10000 with TIPOVENT at 2 gives 5000,
    // and a TIPOVENT of 0 counts as one fan. The pressure is the static and dynamic parts
    // together.
    ExpectWorkingPoint(shown, offer.GetAirflowAt(fan->GetPosition()) / std::max(1, int(offer.TIPOVENT)),
                       fan->m_fan.staticPressure + fan->m_fan.dynamicPressure);
    int speedCurves = 0;
    // Both kind and colour must match, which leaves out the efficiency curves and the red working
    // point.
    for (const auto &c : shown.curves)
        speedCurves += c.kind == 0 && c.color == 0u ? 1 : 0;
    EXPECT_GE(speedCurves, 5);
    EXPECT_GT(zolva::test::countPixels(shown.picture, zolva::test::near(QColor(0, 255, 0), 40), shown.picture.rect()), 100);
    EXPECT_GT(zolva::test::countPixels(shown.picture, zolva::test::near(QColor(0, 0, 0), 40), shown.picture.rect()), 500);
    // The flag that told the chart its window is open is cleared with it.
    EXPECT_FALSE(fan->m_bChartOpen);
    section_forms::Clear();
}

TEST_F(FanFormTest, EbmPapstHidesThePolesShowsTheFanWallAndPricesEveryRow)
{
    COffer &offer = *doc->GetOffer();
    zolva::test::SetDemoSize(offer, 3, 10000);
    offer.ECO = 1;
    // Loaded beside Comefri, before the form is built and the supplier is looked up in its list.
    ASSERT_TRUE(zolva::suppliers::LoadEbmLibrary(QString(), QStringLiteral(ZOLVA_DEMO_DIR)));
    CMainFrame frame(doc.get());
    CVentMandata *fan = nullptr;
    CVentilView *page = AddFanAndShowItsForm(frame, fan);
    ASSERT_NE(page, nullptr);
    page->m_pUseful->setText(QStringLiteral("400"));
    // The entry is found by the supplier's code, so the test does not depend on the order of the
    // list.
    page->m_pSupplier->setCurrentIndex(page->m_pSupplier->findData(int(FAN_EBM_PAPST)));
    // There is no click on "Seleziona" in this test: changing the supplier has to fill the result
    // list by itself.
    page->OnSupplierChanged();
    QApplication::processEvents();
    // Accessory 51 is the fan type; the change of supplier must have moved it to 855.
    EXPECT_EQ(fan->GetAccessoryValue(51), 855);
    EXPECT_FALSE(page->m_pPoles->isVisible());
    EXPECT_TRUE(page->m_pFanWall->isVisible());
    // One row per accessory: an option sharing the fan type's place in the
    // list once split its values over three rows, and the type fell back.
    int typeRows = 0;
    // Column 2 of the accessory grid holds the accessory's number, so this counts the rows that
    // belong to the fan type.
    for (int r = 1; r <= page->Grid().GetRowCount(); ++r)
        typeRows += page->Grid().GetValueRowCol(r, 2).toInt() == 51 ? 1 : 0;
    EXPECT_EQ(typeRows, 1);
    const CCoreGrid &g = page->m_pSel->m_grid;
    // Fatal, since the loop below would pass without checking anything on an empty list.
    ASSERT_GT(g.GetRowCount(), 0);
    for (int r = 1; r <= g.GetRowCount(); ++r) {
        bool number = false;
        // No row may lie below 100. A cell that is blank or holds text converts to 0 and fails
        // here, and the flag then tells that case from a real price that is too low.
        EXPECT_GE(g.GetValueRowCol(r, CVentilSelection::ColRelativePrice).toDouble(&number), 100.0) << r;
        EXPECT_TRUE(number) << g.GetValueRowCol(r, CVentilSelection::ColRelativePrice).toStdString();
    }
    EXPECT_TRUE(fan->IsCalculated());
    EXPECT_TRUE(page->m_pMotorPower->text().startsWith(QStringLiteral("K3G")));
    frame.grab().toImage().save(QStringLiteral(ZOLVA_BINARY_DIR "/fan-form-ebm.png"));

    // The fan-curve dialog: the pressure curve in green and the working point in red.
    const ChartShown shown = PressGrafico(page->m_pChart);
    ASSERT_TRUE(shown.opened);
    shown.picture.save(QStringLiteral(ZOLVA_BINARY_DIR "/fan-chart-ebm.png"));
    // The number of fans in the wall counts unless it is 1; only then does TIPOVENT decide. A wall
    // of 4 divides the flow by 4, a wall of 1 with TIPOVENT at 2 divides it by 2, and a wall of 0
    // is raised to 1 without looking at TIPOVENT.
    const int fans = fan->m_nWallFans != 1 ? std::max(1, int(fan->m_nWallFans)) : std::max(1, int(offer.TIPOVENT));
    ExpectWorkingPoint(shown, offer.GetAirflowAt(fan->GetPosition()) / fans,
                       fan->m_fan.staticPressure + fan->m_fan.dynamicPressure);
    // Exactly the pressure curve and the working point. Fatal, because both are read by index
    // below.
    ASSERT_EQ(shown.curves.size(), 2u);
    EXPECT_EQ(shown.curves[0].points.size(), 200u);
    // Green is the second byte of the colour, so 0x8000 is the (0, 128, 0) looked for in the
    // picture below.
    EXPECT_EQ(shown.curves[0].color, 0x8000u);
    // The highest speed's curve runs above the working point.
    EXPECT_GT(shown.curves[0].points.front().y(), shown.curves[1].points[0].y());
    EXPECT_GT(zolva::test::countPixels(shown.picture, zolva::test::near(QColor(0, 128, 0), 40), shown.picture.rect()), 30);
    EXPECT_GT(zolva::test::countPixels(shown.picture, zolva::test::near(QColor(255, 0, 0), 40), shown.picture.rect()), 20);
    section_forms::Clear();
}

TEST_F(FanFormTest, ZiehlAbeggListsPlugFansThroughItsLibraryBoundAtFirstUse)
{
    COffer &offer = *doc->GetOffer();
    zolva::test::SetDemoSize(offer, 3, 10000);
    offer.ECO = 1;
    ASSERT_TRUE(zolva::suppliers::BindFanSelectLibrary(QStringLiteral(ZOLVA_DEMO_DIR)));
    // These texts live in a global map. They are set before the supplier is chosen, which is when
    // its library is first used, and removed at the end so that later tests do not find them.
    g_mapOptionTexts[QStringLiteral("BRAND_ZIEHLUSERNAME")] = QStringLiteral("ABCD12345");
    g_mapOptionTexts[QStringLiteral("BRAND_ZIEHLPASS")] = QStringLiteral("abc123");
    CMainFrame frame(doc.get());
    CVentMandata *fan = nullptr;
    CVentilView *page = AddFanAndShowItsForm(frame, fan);
    ASSERT_NE(page, nullptr);
    page->m_pUseful->setText(QStringLiteral("400"));
    page->m_pSupplier->setCurrentIndex(page->m_pSupplier->findData(int(FAN_ZIEHL_ABEGG)));
    page->OnSupplierChanged();
    QApplication::processEvents();
    EXPECT_EQ(fan->GetAccessoryValue(51), 855);
    const CCoreGrid &g = page->m_pSel->m_grid;
    ASSERT_GT(g.GetRowCount(), 0);
    EXPECT_EQ(g.GetValueRowCol(1, CVentilSelection::ColChosen), QStringLiteral("1"));
    // Starts at row 2 to compare each row with the one above it: efficiency may stay equal or fall
    // down the list, never rise. The chosen first row is therefore the most efficient one.
    for (int r = 2; r <= g.GetRowCount(); ++r)
        EXPECT_GE(g.GetValueRowCol(r - 1, CVentilSelection::ColEfficiency).toDouble(),
                  g.GetValueRowCol(r, CVentilSelection::ColEfficiency).toDouble());
    EXPECT_TRUE(fan->IsCalculated());
    EXPECT_TRUE(page->m_pMotorPower->text().endsWith(QStringLiteral("kW"))) << qPrintable(page->m_pMotorPower->text());
    frame.grab().toImage().save(QStringLiteral(ZOLVA_BINARY_DIR "/fan-form-ziehl.png"));

    // "Grafico" shows the supplier's own chart with the working point in red, in place of curves.
    QTemporaryDir drawings;
    ASSERT_TRUE(drawings.isValid());
    // Holds the old folder and must be made before the path is changed. As it is declared after
    // the temporary folder, it is destroyed first, so the path is put back before that folder is
    // deleted.
    const zolva::test::ScopedState savedDrawings(AppState().m_strDisegniPath);
    AppState().m_strDisegniPath = drawings.path() + QLatin1Char('/');
    const ChartShown shown = PressGrafico(page->m_pChart);
    ASSERT_TRUE(shown.opened);
    shown.picture.save(QStringLiteral(ZOLVA_BINARY_DIR "/fan-chart-ziehl.png"));
    // ExpectWorkingPoint cannot be used without curves, so the working point is looked for as red
    // pixels in the picture instead.
    EXPECT_TRUE(shown.curves.empty());
    // The chart file must lie in the Z folder below the drawings path set above, which shows that
    // the path was followed.
    EXPECT_TRUE(shown.supplierPicture.startsWith(drawings.path() + QStringLiteral("/Z/"))) << qPrintable(shown.supplierPicture);
    EXPECT_GT(zolva::test::countPixels(shown.picture, zolva::test::near(QColor(255, 0, 0), 40), shown.picture.rect()), 10);
    EXPECT_GT(zolva::test::countPixels(shown.picture, zolva::test::near(QColor(0, 0, 255), 40), shown.picture.rect()), 100);
    g_mapOptionTexts.remove(QStringLiteral("BRAND_ZIEHLUSERNAME"));
    g_mapOptionTexts.remove(QStringLiteral("BRAND_ZIEHLPASS"));
    section_forms::Clear();
}

// The result list's first row lies below its header, as the list is first
// filled and after its header has grown to two lines.
TEST_F(FanFormTest, TheResultListsFirstRowLiesBelowItsHeader)
{
    COffer &offer = *doc->GetOffer();
    zolva::test::SetDemoSize(offer, 3, 10000);
    CMainFrame frame(doc.get());
    CVentMandata *fan = nullptr;
    CVentilView *page = AddFanAndShowItsForm(frame, fan);
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(page->m_pSel);
    // The useful field keeps its proposed value here; the test needs only a list with rows,
    // whichever fans they are.
    QTest::mouseClick(page->m_pSelect, Qt::LeftButton);
    QApplication::processEvents();
    CGenGridWnd *list = page->m_pResults;
    ASSERT_GT(list->model()->rowCount(), 0);
    // A function and not a value, because the position has to be measured again after the header
    // has grown. visualRect answers in the viewport's coordinates and the header's geometry is in
    // the list's, so the point is mapped before the two are compared.
    const auto firstRowTop = [list] {
        // Grid columns count from 1 and model columns from 0, hence the less one. Model row 0 is
        // likewise grid row 1.
        const QRect first = list->visualRect(list->model()->index(0, CVentilSelection::ColModel - 1));
        return list->viewport()->mapTo(list, first.topLeft()).y();
    };
    QHeaderView *header = list->horizontalHeader();
    // QRect::bottom() is the last pixel line inside the header, so the row must start beyond it: a
    // header 24 high from 0 ends at 23, and a row at 24 passes.
    EXPECT_GT(firstRowTop(), header->geometry().bottom());
    const int before = header->height();
    // Row 0 of the selection's grid is its header. Its height is doubled there and not on the
    // visible list, so ShowResults has to carry it over.
    page->m_pSel->m_grid.SetRowHeight(0, 0, 2 * page->m_pSel->m_grid.GetRowHeight(0));
    page->ShowResults();
    QApplication::processEvents();
    EXPECT_EQ(header->height(), 2 * before);
    EXPECT_GT(firstRowTop(), header->geometry().bottom());
    section_forms::Clear();
}
