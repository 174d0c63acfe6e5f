// The production drawing and information panes over the two-line demo unit:
// hints, zoom and scroll, printing, the information pane's switches.

#include "FrameFixture.h"

#include "drawings/cad/CadDrawing.h"
#include "drawings/forms/ProduzioneDwgView.h"
#include "drawings/forms/ProduzioneInfoView.h"
#include "model/WindowMessages.h"
#include "platform/Messages.h"
#include "platform/Notifier.h"
#include "platform/Options.h"
#include "pricing/PricingEngine.h"
#include "model/BaseSect.h"
#include "support/ImageProbe.h"
#include "support/PdfProbe.h"
#include "support/ScopedDrawings.h"
#include "support/TestCatalogue.h"
#include "support/TestSections.h"
#include "support/TestUnits.h"
#include "ui/MainFrame.h"
#include "ui/SectionForms.h"
#include "ui/WorkspaceBars.h"
#include "ui/ZolvaDoc.h"
#include "pricing/CasingBuildUp.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include <algorithm>

#include <gtest/gtest.h>

using namespace zolva::test;
using namespace zolva::cad;

namespace {

// Every test starts with the demo unit loaded in a document and a shown drawing pane over it. The
// pane and the tests both reach the drawing through CadSession(), which lives outside the fixture,
// so TearDown resets those references and no drawing carries over from one test to the next.
class ProductionPanes : public FrameFixture {
protected:
    void SetUp() override
    {
        FrameFixture::SetUp();
        COffer &u = *doc.GetOffer();
        BuildTwoLineDemoUnit(u);
        // The number shows up in later results: the save test expects it at the end of
        // Off202415--7.dxf, and the table test counts up from it to make the unit look like
        // another one.
        u.IDOfferRighe = 7;
        u.CalcUnitLength();
        u.CalcUnitHeight();
        zolva::pricing::LayoutModules(u, false);
        pane = std::make_unique<CProduzioneDwgView>(&doc);
        pane->resize(900, 600);
        pane->show();
        // Showing a window is asynchronous, so the tests wait until it is on screen. A fatal
        // failure here keeps the test body from running on a pane that never appeared.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(pane.get()));
    }
    void TearDown() override
    {
        // The pane was made over the document and draws through the CAD session, so it goes first,
        // while both still exist.
        pane.reset();
        ResetCadReferences();
        FrameFixture::TearDown();
    }
    QImage Grab()
    {
        // repaint() paints at once instead of queueing, so the effect of a hint sent just before
        // is in the picture.
        pane->viewport()->repaint();
        return pane->viewport()->grab().toImage();
    }

    // Members are destroyed from the last to the first: the pane would go before the document, and
    // the document before the message recorder, catalogue, drawings and sections declared above
    // it. Keep that order when adding one.
    ScopedTestSections sections;
    ScopedDrawings drawings;
    TestCatalogue catalogue;
    zolva::platform::MessageRecorder messages;
    CZolvaDoc doc;
    std::unique_ptr<CProduzioneDwgView> pane;
};

} // namespace

TEST_F(ProductionPanes, HintsStartTheEngineAndDraw)
{
    // 1053 before the engine runs does nothing.
    doc.UpdateAllViews(nullptr, HINT_PRODUCTION_REDRAW);
    // The hint must neither open a drawing nor leave a mark on the pane: both the session and the
    // pixels are checked.
    EXPECT_FALSE(CadSession().m_pCadDrawing);
    EXPECT_EQ(countPixels(Grab(), isInk), 0);
    // 1052 starts it and draws the layout drawing.
    CProductionHint options(0xFFFFu);
    // The low word 0xFFFF is the value the information pane sends when nothing is chosen in its
    // combo, so this is the ordinary start of the engine. Most tests below begin with it to have a
    // drawing to work on.
    doc.UpdateAllViews(nullptr, HINT_PRODUCTION_OPTIONS, &options);
    ASSERT_TRUE(CadSession().m_pCadDrawing);
    EXPECT_EQ(pane->Drawing().m_nDrawingKind, 2);
    EXPECT_GT(countPixels(Grab(), isInk), 500);
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(QLatin1String(" | ")).toStdString();
}

TEST_F(ProductionPanes, TableAndStructureHints)
{
    CProductionHint on(1u << 16);
    // The switch travels in the high word: 1 << 16 is on, with a low word of 0. No options hint
    // came before, so this hint has to start the engine by itself for the layers to be there.
    doc.UpdateAllViews(nullptr, HINT_PRODUCTION_TABLE, &on);
    ASSERT_TRUE(CadSession().m_pCadLayers);
    EXPECT_NE(CadSession().m_pCadLayers->Item(QStringLiteral("TABELLA"))->Visible(), 0);
    CProductionHint two(2u << 16);
    doc.UpdateAllViews(nullptr, HINT_PRODUCTION_TABLE, &two); // only 1 means on
    EXPECT_EQ(CadSession().m_pCadLayers->Item(QStringLiteral("TABELLA"))->Visible(), 0);
    // Another unit opens the template anew: the table stays as the switch has it.
    for (const std::uint32_t shown : {1u, 0u}) {
        SCOPED_TRACE(shown);
        CProductionHint table(shown << 16);
        doc.UpdateAllViews(nullptr, HINT_PRODUCTION_TABLE, &table);
        // The drawing from before the redraw is kept to compare with the one after it. Without a
        // new drawing the visibility check below would only read the layer that the hint had just
        // set, and would prove nothing about a newly opened template.
        const CadDrawingRef before = CadSession().m_pCadDrawing;
        // The number goes from 7 to 8 in the first round and to 9 in the second, so the redraw
        // meets a different unit each time.
        doc.GetOffer()->IDOfferRighe += 1;
        doc.UpdateAllViews(nullptr, HINT_PRODUCTION_REDRAW);
        ASSERT_NE(CadSession().m_pCadDrawing.get(), before.get()) << "the template was not opened anew";
        EXPECT_EQ(CadSession().m_pCadLayers->Item(QStringLiteral("TABELLA"))->Visible() != 0, shown == 1);
    }
    // 1059 with the value 1: structure mode, both views.
    CProductionHint scale((1u << 16) | 1u);
    doc.UpdateAllViews(nullptr, HINT_PRODUCTION_TWO_VIEWS, &scale);
    EXPECT_TRUE(pane->Drawing().m_bStructureToScale);
    // The switch is kept in two places, the pane's drawing and the unit itself, and one hint has
    // to set both.
    EXPECT_TRUE(doc.GetOffer()->m_bDrawToScale);
    EXPECT_EQ(pane->Drawing().m_nDrawView, 4);
    // Without an object it switches back to the layout.
    doc.UpdateAllViews(nullptr, HINT_PRODUCTION_TWO_VIEWS);
    EXPECT_FALSE(pane->Drawing().m_bStructureToScale);
    EXPECT_EQ(pane->Drawing().m_nDrawingKind, 2);
}

TEST_F(ProductionPanes, ZoomStepsAndScrolls)
{
    CProductionHint options(0xFFFFu);
    doc.UpdateAllViews(nullptr, HINT_PRODUCTION_OPTIONS, &options);
    ASSERT_TRUE(CadSession().m_pCadView);
    // Every click zooms in about the pane's middle, which stays on the
    // drawing, down to a hundredth; then it stays there.
    const QPointF centre = CadSession().m_pCadView->Centre();
    // The box holds its upper corner in `first` and its lower one in `second`, so the check in the
    // loop reads second < middle < first.
    const zolva::cad::CCadBox extents = CadSession().m_pCadGraphics->BoundingBox();
    double z = 1.0, scale = CadSession().m_pCadView->Scale();
    for (int click = 1; click <= 10; ++click) {
        SCOPED_TRACE(click);
        pane->OnZoom();
        // Each step multiplies by 0.5625 as long as the result stays at 0.01 or above. From 1.0
        // that gives 0.5625, 0.3164, 0.1780 and so on to about 0.01002 at the eighth click. The
        // ninth would give 0.0056, so clicks nine and ten leave the zoom alone.
        const double expected = z * 0.5625 >= 0.01 ? z * 0.5625 : z;
        EXPECT_DOUBLE_EQ(pane->Zoom(), expected);
        // Zoom is the part of the sheet shown, so the scale grows as it shrinks: the first click
        // makes it 1 / 0.5625, or about 1.78 times, larger. Once the zoom stays put the factor is
        // 1. The tolerance is relative because the scale itself grows with every step.
        EXPECT_NEAR(CadSession().m_pCadView->Scale(), scale * z / expected, 1e-9 * scale);
        EXPECT_EQ(CadSession().m_pCadView->Centre(), centre);
        const QPointF middle = CadSession().m_pCadView->WindowToDrawing(pane->viewport()->width() / 2.0,
                                                                        pane->viewport()->height() / 2.0);
        EXPECT_TRUE(middle.x() > extents.second.x && middle.x() < extents.first.x && middle.y() > extents.second.y &&
                    middle.y() < extents.first.y);
        scale = CadSession().m_pCadView->Scale();
        z = expected;
    }
    // Six steps leave about 0.032 and seven about 0.018, so this shows that the loop really
    // reached the lower end.
    EXPECT_LT(z, 0.02);
    // From above 1.0 the step starts from the whole sheet.
    pane->SetZoom(3.0);
    // Stepping from 3.0 itself would give 1.6875; the expected 0.5625 is one step from 1.0.
    pane->OnZoom();
    EXPECT_DOUBLE_EQ(pane->Zoom(), 0.5625);
    // A horizontal scroll pans along x only, a diagonal one along y only.
    const QPointF c0 = CadSession().m_pCadView->Centre();
    pane->horizontalScrollBar()->setValue(pane->horizontalScrollBar()->maximum());
    pane->verticalScrollBar()->setValue(pane->verticalScrollBar()->maximum());
    const QPointF c1 = CadSession().m_pCadView->Centre();
    EXPECT_NE(c0, c1);
    // Both bars go back to their start, so the relative scrolls below have room to move right and
    // down.
    pane->horizontalScrollBar()->setValue(0);
    pane->verticalScrollBar()->setValue(0);
    const QPointF before = CadSession().m_pCadView->Centre();
    ASSERT_TRUE(pane->OnScrollBy(QSize(20, 0), true));
    EXPECT_DOUBLE_EQ(CadSession().m_pCadView->Centre().y(), before.y());
    // The scroll is given in pixels and the centre moves in drawing units, hence the division by
    // the scale.
    EXPECT_NEAR(CadSession().m_pCadView->Centre().x() - before.x(), 20 / CadSession().m_pCadView->Scale(), 1e-9);
    const QPointF mid = CadSession().m_pCadView->Centre();
    ASSERT_TRUE(pane->OnScrollBy(QSize(10, 10), true));
    EXPECT_DOUBLE_EQ(CadSession().m_pCadView->Centre().x(), mid.x());
    // The sign is negative because y grows downwards in the pane and upwards in the drawing:
    // scrolling down by 10 pixels lowers the centre by 10 / scale. The 10 pixels along x are
    // dropped.
    EXPECT_NEAR(CadSession().m_pCadView->Centre().y() - mid.y(), -10 / CadSession().m_pCadView->Scale(), 1e-9);
}

TEST_F(ProductionPanes, RefitOnlyOnAWidthChange)
{
    CProductionHint options(0xFFFFu);
    doc.UpdateAllViews(nullptr, HINT_PRODUCTION_OPTIONS, &options);
    ASSERT_TRUE(CadSession().m_pCadView);
    // The pane is painted before each reading of the scale, so a fit that waits for the paint has
    // taken place by then.
    Grab();
    const double scale = CadSession().m_pCadView->Scale();
    pane->resize(900, 700); // the height alone
    Grab();
    EXPECT_DOUBLE_EQ(CadSession().m_pCadView->Scale(), scale);
    pane->resize(600, 700);
    Grab();
    // The narrower pane, 600 instead of 900 pixels, needs a smaller scale to hold the same
    // drawing.
    EXPECT_LT(CadSession().m_pCadView->Scale(), scale);
}

TEST_F(ProductionPanes, PrintsOneLandscapePage)
{
    CProductionHint options(0xFFFFu);
    doc.UpdateAllViews(nullptr, HINT_PRODUCTION_OPTIONS, &options);
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    const QString pdf = m_dir.file(QStringLiteral("dwg.pdf"));
    printer.setOutputFileName(pdf);
    ASSERT_TRUE(pane->Print(printer));
    const std::vector<QImage> pages = pdfPageImages(pdf, 24);
    ASSERT_EQ(pages.size(), 1u);
    // The test leaves the printer at its portrait default, so a page wider than it is high shows
    // that Print turned it.
    EXPECT_GT(pages[0].width(), pages[0].height());
    EXPECT_GT(countPixels(pages[0], isInk), 50);
}

TEST_F(ProductionPanes, OpenDrawingAndPrintIntoACell)
{
    CProductionHint options(0xFFFFu);
    doc.UpdateAllViews(nullptr, HINT_PRODUCTION_OPTIONS, &options);
    doc.GetOffer()->m_strDrawingPath = m_dir.path();
    doc.GetOffer()->IDOfferRighe = 42;
    // The save writes the file that OpenDrawing() without a path then looks for. Its name comes
    // from the two fields set above: the folder, then TEMP/dwg and the number 42.
    ASSERT_FALSE(pane->Drawing().OnSaveDrawing(0).isEmpty());
    ASSERT_TRUE(pane->OpenDrawing());
    EXPECT_EQ(pane->m_pDrawing->FullName(), m_dir.file(QStringLiteral("TEMP/dwg42.tcw")));
    EXPECT_FALSE(pane->OpenDrawing(m_dir.file(QStringLiteral("missing.tcw"))));
    // A failed open does not keep the drawing opened before. The print into the cell below
    // therefore runs with m_pDrawing empty and still has to leave ink.
    EXPECT_FALSE(pane->m_pDrawing);
    // A report cell gets only its own rectangle.
    QImage page(400, 300, QImage::Format_RGB32);
    page.fill(Qt::white);
    {
        // The painter lives in its own block so that it has finished with the image before the
        // pixels are counted.
        QPainter p(&page);
        pane->PrintToDC(p, QRectF(200, 150, 200, 150));
    }
    // The cell is the lower right quarter of a 400 by 300 page, and the whole left half must stay
    // white.
    EXPECT_EQ(countPixels(page, isInk, QRect(0, 0, 200, 300)), 0);
    EXPECT_GT(countPixels(page, isInk, QRect(200, 150, 200, 150)), 20);
    // Through a report cell: the active drawing is put back afterwards.
    const CadDrawingRef active = CadSession().m_pCadDrawing;
    page.fill(Qt::white);
    {
        QPainter p(&page);
        EXPECT_TRUE(pane->RenderDrawingFile(p, m_dir.file(QStringLiteral("TEMP/dwg42.tcw")), QRectF(0, 0, 200, 150)));
        // The missing file gets the cell under the good one: it must report failure, leave its
        // cell white and not disturb the active drawing.
        EXPECT_FALSE(pane->RenderDrawingFile(p, m_dir.file(QStringLiteral("none.tcw")), QRectF(0, 150, 200, 150)));
    }
    EXPECT_EQ(CadSession().m_pCadDrawing, active);
    EXPECT_GT(countPixels(page, isInk, QRect(0, 0, 200, 150)), 20);
    EXPECT_EQ(countPixels(page, isInk, QRect(0, 150, 200, 150)), 0);
}

TEST_F(ProductionPanes, SavesThroughTheModeMessage)
{
    CProductionHint options(0xFFFFu);
    doc.UpdateAllViews(nullptr, HINT_PRODUCTION_OPTIONS, &options);
    COffer &u = *doc.GetOffer();
    u.m_strDrawingPath = m_dir.path();
    u.Anno = 2024;
    u.Progr = 15;
    EXPECT_TRUE(SendViewMessage(pane.get(), UM_PRODUCTION_MODE, 0, 2));
    // Folder and file are named after the year 2024 and the number 15 run together, and the file
    // ends with the 7 given in SetUp.
    EXPECT_TRUE(QFileInfo::exists(m_dir.file(QStringLiteral("Off202415/Off202415--7.dxf"))));
    ASSERT_TRUE(pane->SaveDrawingAs(m_dir.file(QStringLiteral("saved.dxf"))));
    EXPECT_TRUE(QFileInfo::exists(m_dir.file(QStringLiteral("saved.dxf"))));
}

// ---- the information pane ---------------------------------------------------------

namespace {

// Stands in the document as one more view and notes each hint with its value, in the order they
// arrive. 0xDEAD marks a hint that came with no object or with one of another type, so it cannot
// pass for a value of 0.
struct HintSpy : IDocView {
    std::vector<std::pair<int, std::uint32_t>> seen;
    void OnUpdate(IDocView *, int hint, CHintObj *object) override
    {
        const auto *h = dynamic_cast<CProductionHint *>(object);
        seen.emplace_back(hint, h ? h->m_nValue : 0xDEADu);
    }
};

} // namespace

TEST_F(ProductionPanes, InformationPaneVisibilityByLevel)
{
    // The two levels lie on either side of the limit: 9 hides the five controls and 10 shows them.
    // The two checked after them do not depend on the level.
    for (const unsigned level : {9u, 10u}) {
        SetLevels(level, 0);
        CProduzioneInfoView info(&doc);
        info.show();
        const bool shown = level >= 10;
        for (const char *id : {"id1", "id1144", "id1241", "id1064", "id3"})
            EXPECT_EQ(info.findChild<QWidget *>(QLatin1String(id))->isVisible(), shown) << id << " " << level;
        EXPECT_TRUE(info.findChild<QWidget *>(QStringLiteral("id1242"))->isVisible());
        EXPECT_FALSE(info.findChild<QWidget *>(QStringLiteral("id1233"))->isVisible());
        EXPECT_EQ(info.findChild<QPushButton *>(QStringLiteral("id1"))->text(), QStringLiteral("T43030"));
        // In a tall pane the text size's label stays on its field, the
        // length grid shown or not.
        info.resize(300, 900);
        // The resize lays the pane out through events, so the positions below are valid only after
        // these have run.
        QApplication::processEvents();
        const QWidget *label = info.findChild<QWidget *>(QStringLiteral("id1307"));
        const QWidget *field = info.findChild<QWidget *>(QStringLiteral("id1306"));
        // At most 12 pixels may lie between label and field, and the label may not grow past twice
        // its natural height, so spare room in the tall pane must go elsewhere.
        EXPECT_LE(field->geometry().top() - label->geometry().bottom(), 12) << level;
        EXPECT_LE(label->height(), 2 * label->sizeHint().height()) << level;
    }
}

TEST_F(ProductionPanes, InformationPaneHintsAndLengths)
{
    SetLevels(10, 0);
    CProduzioneInfoView info(&doc);
    HintSpy spy;
    doc.AddView(&spy);
    doc.m_dDimTextHeight = 55.0;
    // Sections count from 0 and grid rows from 1: this section is row 2, and column 4 holds the
    // lengths.
    doc.GetOffer()->GetSection(1)->m_bLengthEditable = 0;
    // The activation does several things at once, checked one by one below: it fills the grid,
    // sets the dimension text height from 55 to 20, turns manual dimensions on and sends the
    // options hint.
    SendViewMessage(&info, UM_VIEW_ACTIVATED, 0, 1001);
    // A length the section does not let edit: disabled, yellow.
    EXPECT_TRUE(info.LengthGrid()->ComposeStyleRowCol(1, 4).GetEnabled());
    EXPECT_EQ(info.LengthGrid()->ComposeStyleRowCol(1, 4).GetInterior(), QColor(Qt::white));
    EXPECT_FALSE(info.LengthGrid()->ComposeStyleRowCol(2, 4).GetEnabled());
    EXPECT_EQ(info.LengthGrid()->ComposeStyleRowCol(2, 4).GetInterior(), QColor(255, 255, 0));
    EXPECT_DOUBLE_EQ(doc.m_dDimTextHeight, 20.0);
    EXPECT_TRUE(doc.GetOffer()->m_bManualDims);
    ASSERT_FALSE(spy.seen.empty());
    EXPECT_EQ(spy.seen.back(), (std::pair{HINT_PRODUCTION_OPTIONS, 0xFFFFu})); // nothing in the combo
    EXPECT_EQ(info.LengthGrid()->GetRowCount(), doc.GetOffer()->GetSectionCount());
    // The standard lengths became the manual ones.
    CBaseSect *first = doc.GetOffer()->GetSection(0);
    EXPECT_EQ(first->m_dManualLength, info.LengthGrid()->GetValueRowCol(1, 4).toDouble());
    // An edited length: "Applica" does not apply it, "Ricalcolo struttura" does.
    info.LengthGrid()->SetValueRowCol(1, 4, QStringLiteral("1234abc"));
    // The value is set from code rather than typed, so the grid's modified flag is set along with
    // it. Of "1234abc" only the leading number, 1234, is to be taken.
    info.LengthGrid()->m_bModified = true;
    info.findChild<QPushButton *>(QStringLiteral("id1145"))->click();
    EXPECT_NE(first->m_dManualLength, 1234.0);
    info.findChild<QPushButton *>(QStringLiteral("id1"))->click();
    EXPECT_EQ(first->m_dManualLength, 1234.0);
    // The switches.
    spy.seen.clear();
    // Each box sends its own hint: the table one carries only the switch in the high word, the
    // two-views one a 1 in both words. The spy was cleared before, so these are the first two
    // entries.
    info.findChild<QCheckBox *>(QStringLiteral("id1241"))->click();
    info.findChild<QCheckBox *>(QStringLiteral("id1242"))->click();
    ASSERT_GE(spy.seen.size(), 2u);
    EXPECT_EQ(spy.seen[0], (std::pair{HINT_PRODUCTION_TABLE, 1u << 16}));
    EXPECT_EQ(spy.seen[1].first, HINT_PRODUCTION_TWO_VIEWS);
    EXPECT_EQ(spy.seen[1].second, (1u << 16) | 1u);
    // After a deactivation both hidden views are on: 1001 in the high word.
    SendViewMessage(&info, UM_VIEW_DEACTIVATED, 0, 1000);
    EXPECT_FALSE(doc.GetOffer()->m_bManualDims);
    spy.seen.clear();
    info.RequestRedraw();
    ASSERT_EQ(spy.seen.size(), 1u);
    // The same request carried 0xFFFF while the pane was active; now the high word is 1001, which
    // makes 0x03E9FFFF.
    EXPECT_EQ(spy.seen[0].second, (1001u << 16) | 0xFFFFu);
    // The document outlives the local spy, so the spy leaves its list of views here.
    doc.RemoveView(&spy);
}

// ---- in the main window -------------------------------------------------------------

// The program's own frame makes the hidden information pane after its
// first paint on screen, or when a view switch asks for it before that.
TEST_F(ProductionPanes, TheProgramsFrameMakesTheInformationPaneAfterItsFirstPaint)
{
    // The frames below make their own panes from the registered forms, so the fixture's pane goes
    // and the registry is left with the drawing panes alone.
    pane.reset();
    section_forms::Clear();
    RegisterDrawingPanes();
    const auto info = [](const CMainFrame &frame) {
        return dynamic_cast<CProduzioneInfoView *>(frame.findChild<QWidget *>(QStringLiteral("id59654")));
    };
    // The view has no meta-object of its own: counted by its C++ type.
    const auto infoViews = [](const CMainFrame &frame) {
        const QList<QWidget *> all = frame.findChildren<QWidget *>();
        return std::count_if(all.begin(), all.end(), [](QWidget *w) { return dynamic_cast<CProduzioneInfoView *>(w); });
    };
    {
        // Without the second argument the hidden pane exists as soon as the constructor returns.
        CMainFrame now(&doc);
        EXPECT_NE(info(now), nullptr);
    }
    {
        CMainFrame frame(&doc, CMainFrame::HiddenPanes::AfterFirstPaint);
        EXPECT_EQ(info(frame), nullptr);
        frame.resize(1200, 800);
        frame.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));
        // The wait runs the event loop, which the first paint and the making of the pane both
        // depend on, for at most three seconds. The pane must then exist but stay hidden.
        ASSERT_TRUE(QTest::qWaitFor([&] { return info(frame) != nullptr; }, 3000));
        EXPECT_FALSE(info(frame)->isVisible());
    }
    {
        // The switch trades the panes' ids: a second switch finds the one pane.
        CMainFrame frame(&doc, CMainFrame::HiddenPanes::AfterFirstPaint);
        // This frame is never shown, so only the view switch can make the pane. The count is taken
        // by type because the ids change places with the switch, and a search by id could find
        // another pane or none.
        const auto before = infoViews(frame);
        frame.ShowPaletteBarView(1001, 0);
        EXPECT_EQ(infoViews(frame), before + 1);
        frame.ShowPaletteBarView(0, 1);
        frame.ShowPaletteBarView(1001, 0);
        EXPECT_EQ(infoViews(frame), before + 1);
    }
}

TEST_F(ProductionPanes, TheMainWindowShowsTheLayoutDrawing)
{
    pane.reset();
    // With the session emptied, the drawing checked below can only be one that the main window
    // opened itself.
    ResetCadReferences();
    SetLevels(10, 0);
    section_forms::Clear();
    RegisterDrawingPanes();
    {
        CMainFrame frame(&doc);
        frame.resize(1600, 1000);
        frame.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));
        frame.OnViewCad();
        ASSERT_TRUE(frame.m_bCadMode);
        auto *dwg = dynamic_cast<CProduzioneDwgView *>(frame.centralWidget());
        ASSERT_NE(dwg, nullptr);
        QApplication::processEvents();
        // The picture saved to the build folder shows the whole frame, but only the drawing pane's
        // viewport is returned, so the ink counts leave out text and icons of the other panes.
        const auto shot = [&](const char *name) {
            dwg->viewport()->repaint();
            const QImage image = frame.grab().toImage();
            image.save(QStringLiteral(ZOLVA_BINARY_DIR "/production-%1.png").arg(QLatin1String(name)));
            return dwg->viewport()->grab().toImage();
        };
        // The information pane's activation drew the layout drawing.
        EXPECT_EQ(dwg->Drawing().m_nDrawingKind, 2);
        const QImage layout = shot("layout");
        EXPECT_GT(countPixels(layout, isInk), 2000);
        CProduzioneInfoView *info = nullptr;
        // The view is looked for by its C++ type, the first match winning, since its id changes
        // with the view switch.
        for (QWidget *w : frame.findChildren<QWidget *>())
            if (!info)
                info = dynamic_cast<CProduzioneInfoView *>(w);
        ASSERT_NE(info, nullptr);
        EXPECT_TRUE(info->isVisible());
        // The table shows; structure to scale draws views 1 and 4.
        info->findChild<QCheckBox *>(QStringLiteral("id1241"))->click();
        EXPECT_NE(CadSession().m_pCadLayers->Item(QStringLiteral("TABELLA"))->Visible(), 0);
        info->findChild<QCheckBox *>(QStringLiteral("id1242"))->click();
        EXPECT_TRUE(dwg->Drawing().m_bStructureToScale);
        const QImage structure = shot("structure");
        EXPECT_GT(countPixels(structure, isInk), 2000);
        EXPECT_NE(structure, layout);
        // Zoom three times and back to the fit through the CAD bar's command.
        for (int i = 0; i < 4; ++i)
            section_forms::RunCommand(32857, frame);
        EXPECT_DOUBLE_EQ(dwg->Zoom(), 1.0);
        EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(QLatin1String(" | ")).toStdString();
    }
    // The registry is shared by the tests, and it is emptied only after the frame in the block
    // above is gone.
    section_forms::Clear();
}

TEST_F(ProductionPanes, DrawsTheControlsWiringDrawing)
{
    ScopedPricingEngine engine;
    // The option sits in a global map, so the destructor takes it out again even when an ASSERT
    // ends the test early.
    struct Option {
        Option() { SetOptionValue(QStringLiteral("REGOLAZIONE"), 1.0); }
        ~Option() { g_mapOptionValues.remove(QStringLiteral("REGOLAZIONE")); }
    } option;
    COffer &u = *doc.GetOffer();
    const auto row = [](int section, const char *name, const char *file, const char *layers) {
        InfoDwgBloccoRegElement b;
        b.IDSEZIONE = section;
        b.NOMEBLOCCO = QString::fromLatin1(name);
        b.FILEDWG = QString::fromLatin1(file);
        b.LAYER = QStringLiteral("REG");
        b.CONDLAYER = QString::fromLatin1(layers);
        return b;
    };
    // These rows replace whatever block table the catalogue cache held, so the wiring drawing is
    // built from known entries.
    catalogue.cache.m_arrDwgBlocchiReg = {row(-1, "QUADRO-REG", "REGQUADRO.DWG", "REG_INVERTER;"),
                                          row(-3, "FINE-REG", "REGQUADRO.DWG", ""),
                                          row(99, "SONDA-T", "REG99.DWG", "")};
    QAction *command = pane->findChild<QAction *>(QStringLiteral("command32912"));
    ASSERT_NE(command, nullptr);
    // Without the unit's controls the command stays off.
    pane->OnUpdate(nullptr, HINT_PRODUCTION_REDRAW, nullptr);
    EXPECT_FALSE(command->isEnabled());
    u.REGOLAZIONE = 1;
    u.m_controls.m_bValid = 1;
    // Manual dimensions and the calculated mark on every section are set together with the
    // controls; the test does not tell which of them the command would miss.
    u.m_bManualDims = 1;
    for (int i = 0; i < u.GetSectionCount(); ++i)
        u.GetSection(i)->m_bCalculated = 1;
    pane->OnUpdate(nullptr, HINT_PRODUCTION_REDRAW, nullptr);
    ASSERT_TRUE(command->isEnabled());
    command->trigger();
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join('|').toStdString();
    ASSERT_TRUE(CadSession().m_pCadDrawing);
    EXPECT_TRUE(CadSession().m_pCadDrawing->FullName().endsWith(QLatin1String("EsecutivoReg.dwg")));
    EXPECT_EQ(u.m_nDrawingRestart, 1);
    const QImage image = Grab();
    image.save(QStringLiteral(ZOLVA_BINARY_DIR "/production-controls.png"));
    EXPECT_GT(countPixels(image, isInk), 1000);
}
