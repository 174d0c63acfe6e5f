/*
 * Drives the unit's section strip through synthetic paints, mouse events and menu commands, and
 * checks what it answers: messages sent, hints broadcast, selection and drag state, painted pixels
 * and the saved bitmap. The fixture builds a document with a view on it, and the tests add
 * sections whose picture widths they choose. A paint lays the sections out and fills their
 * m_rcPicture, so a test paints before it aims at a picture. Commands and mouse events then go in,
 * and the recorders hold what came out, in order. The pixel figures rest on 96 dpi and an 800 by
 * 400 view.
 */
#include "FrameFixture.h"

#include "drawings/SectionDrawings.h"
#include "model/BaseSect.h"
#include "model/WindowMessages.h"
#include "platform/Messages.h"
#include "platform/Notifier.h"
#include "support/ImageProbe.h"
#include "support/ScopedEnv.h"
#include "support/TestDrawingHooks.h"
#include "support/TestSections.h"
#include "ui/FrameIds.h"
#include "ui/MainFrame.h"
#include "ui/SectionForms.h"
#include "ui/ZolvaDoc.h"
#include "ui/ZolvaView.h"
#include "reports/PrnGridView.h"
#include "drawings/OfferLayout.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTemporaryDir>

#include <memory>

using namespace zolva::platform;
using zolva::test::FrameFixture;

namespace {

// Records the hints the document broadcasts.
class HintRecorder : public IDocView {
public:
    // Keeps the hint numbers in the order they arrive; the sender and the hint object are dropped.
    void OnUpdate(IDocView *, int hint, CHintObj *) override { hints.push_back(hint); }
    std::vector<int> hints;
};

// Owns one document and one view per test, with recorders for notifier messages, message boxes and
// document hints.
class SchematicViewTest : public FrameFixture {
protected:
    // The base set-up comes first. The dpi is fixed before the view exists, so margins and row
    // heights come out the same on every screen.
    void SetUp() override
    {
        FrameFixture::SetUp();
        CMainFrame::SetDpiOverride(96);
        doc = std::make_unique<CZolvaDoc>();
        view = std::make_unique<CZolvaView>(doc.get());
        view->resize(800, 400);
        doc->AddView(&hints);
        // Created last, so its entries start after the document and the view have been built.
        recorder = std::make_unique<NotifierRecorder>();
    }
    // Undone in reverse: the recorder goes first, the hint listener is taken off while the
    // document still lives, and the view goes before the document it points to.
    void TearDown() override
    {
        recorder.reset();
        doc->RemoveView(&hints);
        view.reset();
        doc.reset();
        CMainFrame::SetDpiOverride(0);
        FrameFixture::TearDown();
    }
    COffer &Unit() { return *doc->GetOffer(); }
    // Widths are kept per type, not per section: two sections of one type share the width given
    // last. The section goes to the end of the unit, so the tests' indexes follow the order of
    // their Add calls.
    CBaseSect *Add(int type, int width = 60)
    {
        drawing.widths[type] = width;
        return doc->AddSection(type, -1);
    }
    // Brings the unit back to no sections, no split position (-1), not stacked and no upper level,
    // so that one case of a loop leaves nothing to the next.
    void Clear()
    {
        Unit().DeleteAllSections();
        Unit().PosRipresa = -1;
        Unit().Verticale = 0;
        Unit().m_bUpperLevelPresent = 0;
    }
    // The grab paints at once, without an event loop. Many tests want only its side effect, the
    // layout of the sections, and ignore the image.
    QImage Paint() { return view->viewport()->grab().toImage(); }
    // In the strip's own coordinates. It is also a viewport point only while the view is
    // unscrolled and at scale 1, and only after a paint has placed the section.
    QPoint Centre(int index) { return Unit().GetSection(index)->m_rcPicture.center(); }
    // Sent straight to the viewport, so the handler has finished when this returns. As in Qt's own
    // events, a release names its button but no longer counts it among the held ones.
    void Mouse(QEvent::Type type, const QPoint &at, Qt::MouseButton button = Qt::LeftButton)
    {
        const Qt::MouseButtons buttons = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
        QMouseEvent e(type, QPointF(at), view->viewport()->mapToGlobal(QPointF(at)), button, buttons, Qt::NoModifier);
        QApplication::sendEvent(view->viewport(), &e);
    }
    // Message numbers only, in sending order, for comparing a whole sequence; the parameters are
    // looked up through the recorder's find.
    std::vector<unsigned> Sent() const
    {
        std::vector<unsigned> out;
        for (const auto &e : recorder->entries())
            out.push_back(e.msg);
        return out;
    }

    // The section types and drawing hooks are declared before the document and the view, so they
    // are built earlier and outlive both.
    zolva::test::ScopedTestSections sections;
    zolva::test::TestDrawingHooks drawing;
    MessageRecorder boxes;
    HintRecorder hints;
    std::unique_ptr<CZolvaDoc> doc;
    std::unique_ptr<CZolvaView> view;
    std::unique_ptr<NotifierRecorder> recorder;
};

} // namespace

TEST_F(SchematicViewTest, LayoutValuesFollowDpiStackingAndTheProfileAtTheNextPaint)
{
    // One setting and the row height and top margin the next paint must derive from it.
    struct Case {
        double dpi;
        bool stacked;
        int alt, alt1; // 0: not in the profile
        int row, top;
    };
    // Side by side the row comes from Alt (100) under a top margin of 105; stacked it comes from
    // Alt1 (170) under 20. Both scale by dpi / 96 and lose the fraction: at 120 dpi, 170 * 1.25 =
    // 212.5 gives 212 and 105 * 1.25 = 131.25 gives 131. The last two cases change Alt to 140 and
    // Alt1 to 200.
    const Case cases[] = {
        {96, false, 0, 0, 100, 105}, {120, false, 0, 0, 125, 131}, {96, true, 0, 0, 170, 20},
        {120, true, 0, 0, 212, 25},  {96, false, 140, 0, 140, 105}, {96, true, 0, 200, 200, 20},
    };
    // A profile of this test's own.
    zolva::test::ScopedEnv config("XDG_CONFIG_HOME", m_dir.path().toLocal8Bit());
    // The key is set after the configuration directory has been redirected, so the profile is
    // opened there.
    theApp.Profile().setRegistryKey(QStringLiteral("SchematicTest"));
    ASSERT_TRUE(theApp.Profile().isOpen());
    Add(SECT_CELL_FILTER);
    Add(SECT_FAN);
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.dpi << " stacked " << c.stacked << " Alt " << c.alt);
        CMainFrame::SetDpiOverride(c.dpi);
        Unit().Verticale = c.stacked ? 1 : 0;
        // A case with 0 writes the standard 100 or 170, since the value of an earlier case would
        // otherwise still be in the profile.
        theApp.WriteProfileInt(QStringLiteral("Options"), QStringLiteral("Alt"), c.alt ? c.alt : 100);
        theApp.WriteProfileInt(QStringLiteral("Options"), QStringLiteral("Alt1"), c.alt1 ? c.alt1 : 170);
        view->SetLayoutValues(1, 2); // lasts only until the paint
        Paint();
        EXPECT_EQ(view->RowHeight(), c.row);
        EXPECT_EQ(view->TopMargin(), c.top);
        EXPECT_EQ(view->LeftMargin(), 30);
    }
    // The application object outlives this test, and other tests count on a 100-pixel row.
    theApp.WriteProfileInt(QStringLiteral("Options"), QStringLiteral("Alt"), 100);
    theApp.WriteProfileInt(QStringLiteral("Options"), QStringLiteral("Alt1"), 170);
}

TEST_F(SchematicViewTest, ScrollSizesAndTheFitToWindowScale)
{
    // Without sections nothing needs scrolling.
    Paint();
    EXPECT_EQ(view->ScrollSizes(), QSize(0, 0));
    for (int i = 0; i < 3; ++i)
        Add(SECT_CELL_FILTER + i, 400);
    Paint();
    const int drawn = int(Unit().m_dDrawingX);
    ASSERT_GT(drawn, 800);
    // Ten pixels are added to the drawn width; the height is the top margin of 105 plus the row of
    // 100.
    EXPECT_EQ(view->ScrollSizes(), QSize(drawn + 10, 105 + 100));
    EXPECT_GT(view->horizontalScrollBar()->maximum(), 0);

    view->OnToggleFitToWindow();
    const QImage shot = Paint();
    EXPECT_EQ(view->ScrollSizes(), QSize(0, 0));
    // The same ten pixels count in the scale: a drawing 1230 wide would give 800 / 1240, about
    // 0.645. The cap at 1.0 keeps a short strip from being enlarged.
    EXPECT_DOUBLE_EQ(view->FitScale(), std::min(1.0, 800.0 / int(Unit().m_dDrawingX + 10.0)));
    // The whole strip is in the window: the last picture's ink ends inside.
    const QRect ink = zolva::test::boundingBox(shot, zolva::test::isInk);
    EXPECT_LT(ink.right(), 800);
    EXPECT_GT(ink.right(), 700);
    // Hit tests go through the same scale.
    const QRect third = Unit().GetSection(2)->m_rcPicture;
    int index = -1;
    // The picture rectangles stay unscaled when the strip is fitted, so the centre is multiplied
    // by the scale to get the point on the viewport.
    const double s = view->FitScale();
    EXPECT_EQ(view->HitTestSection(QPoint(int(third.center().x() * s), int(third.center().y() * s)), index),
              Unit().GetSection(2));
    EXPECT_EQ(index, 2);
}

TEST_F(SchematicViewTest, HitTestsSkipHiddenSectionsAndAddTheScrollPosition)
{
    Add(SECT_CELL_FILTER, 500);
    Add(SECT_BAG_FILTER, 500);
    Add(SECT_FAN, 500);
    Paint();
    // -7 is neither an index nor the usual -1, so it shows whether the hit test wrote to it.
    int index = -7;
    EXPECT_EQ(view->HitTestSection(QPoint(5, 5), index), nullptr);
    EXPECT_EQ(index, -7); // left alone when nothing is hit
    EXPECT_EQ(view->HitTestSection(Centre(1), index), Unit().GetSection(1));
    EXPECT_EQ(index, 1);
    // No paint follows, so the rectangle is still in place and the miss comes from the flag alone.
    Unit().GetSection(1)->m_bShown = 0;
    index = -7;
    EXPECT_EQ(view->HitTestSection(Centre(1), index), nullptr);
    EXPECT_EQ(index, -7);
    // Scrolled by 300 pixels: the viewport point 300 to the left hits the section.
    ASSERT_GE(view->horizontalScrollBar()->maximum(), 300);
    view->horizontalScrollBar()->setValue(300);
    // The hit test adds the scrolled 300 back. The shifted point still lies beyond the 800-pixel
    // window, which does not matter: it is only calculated with, not clipped.
    const QPoint fan = Centre(2);
    EXPECT_EQ(view->HitTestSection(fan - QPoint(300, 0), index), Unit().GetSection(2));
}

TEST_F(SchematicViewTest, APressOnANonMovableSectionShowsItsFormWithoutADrag)
{
    Add(SECT_CELL_FILTER);
    CBaseSect *joint = Add(SECT_JOINT);
    // Not movable means the press starts no drag, so the drag source stays at -1.
    joint->m_bMovable = joint->m_bRemovable = 0;
    Paint();
    Mouse(QEvent::MouseButtonPress, Centre(1));
    EXPECT_FALSE(view->IsDragging());
    EXPECT_EQ(view->DragSource(), -1);
    Mouse(QEvent::MouseButtonRelease, Centre(1));
    // Looked up after the release, so press and release together must ask for the form exactly
    // once. The message carries the section's index and its pointer.
    const auto shown = recorder->find(UM_SHOW_SECTION_VIEW);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].wParam, 1u);
    EXPECT_EQ(shown[0].lParam, qintptr(joint));
    EXPECT_TRUE(recorder->find(UM_MOVE_SECTION).empty());
    EXPECT_EQ(view->SelectedSection(), 1);
    // The green frame around the selection.
    const QImage shot = Paint();
    const QRect r = joint->m_rcPicture;
    // More green pixels than the picture is high, so a single vertical edge would not be enough.
    EXPECT_GT(zolva::test::countPixels(shot, zolva::test::near(QColor(0, 128, 0), 10), r.adjusted(-1, -1, 1, 1)),
              r.height());
}

TEST_F(SchematicViewTest, DropsOnAnotherSectionOnItselfAndOutside)
{
    Add(SECT_CELL_FILTER);
    Add(SECT_BAG_FILTER);
    Add(SECT_FAN);
    Paint();
    // Onto another section: the move, the refresh, the target's form.
    Mouse(QEvent::MouseButtonPress, Centre(0));
    // The press alone starts the drag on a movable section; no distance has to be covered first.
    EXPECT_TRUE(view->IsDragging());
    Mouse(QEvent::MouseMove, Centre(2));
    EXPECT_EQ(view->DropTarget(), 2);
    const QImage during = Paint();
    const QRect target = Unit().GetSection(2)->m_rcPicture.adjusted(-1, -1, 1, 1);
    EXPECT_GT(zolva::test::countPixels(during, zolva::test::near(QColor(0, 0, 255), 10), target.adjusted(-1, -1, 1, 1)),
              target.height());
    Mouse(QEvent::MouseButtonRelease, Centre(2));
    EXPECT_EQ(Sent(), (std::vector<unsigned>{unsigned(UM_MOVE_SECTION), unsigned(UM_REFRESH_VIEWS),
                                             unsigned(UM_SHOW_SECTION_VIEW)}));
    const auto move = recorder->find(UM_MOVE_SECTION);
    // wParam is the index dropped on, lParam the index dragged.
    EXPECT_EQ(move[0].wParam, 2u);
    EXPECT_EQ(move[0].lParam, 0);
    EXPECT_FALSE(view->IsDragging());

    // Onto itself: no move, its form.
    recorder->clear();
    // No mouse move comes in between: press and release on one section act as a plain click.
    Mouse(QEvent::MouseButtonPress, Centre(1));
    Mouse(QEvent::MouseButtonRelease, Centre(1));
    EXPECT_EQ(Sent(), (std::vector<unsigned>{unsigned(UM_SHOW_SECTION_VIEW)}));

    // Outside every section: the dragged section's form, then a refresh.
    recorder->clear();
    Mouse(QEvent::MouseButtonPress, Centre(1));
    // Left of the 30-pixel margin and below the row, which ends at 205, yet inside the 400-pixel
    // viewport.
    Mouse(QEvent::MouseButtonRelease, QPoint(5, 390));
    EXPECT_EQ(Sent(), (std::vector<unsigned>{unsigned(UM_SHOW_SECTION_VIEW), unsigned(UM_REFRESH_VIEWS)}));
    const auto shown = recorder->find(UM_SHOW_SECTION_VIEW);
    EXPECT_EQ(shown[0].wParam, 1u);
    // The pointer is null here, unlike after a press on a fixed section: a receiver must be able
    // to find the section by its index in wParam.
    EXPECT_EQ(shown[0].lParam, 0);
    EXPECT_EQ(recorder->find(UM_REFRESH_VIEWS)[0].wParam, 1u);
    EXPECT_EQ(view->SelectedSection(), -1);
    // Released with nothing dragged and nothing under the point: nothing.
    recorder->clear();
    Mouse(QEvent::MouseButtonRelease, QPoint(5, 390));
    EXPECT_TRUE(Sent().empty());
}

TEST_F(SchematicViewTest, MoveOnTopFollowsTheTypeAndTheUnit)
{
    struct Case {
        int type;
        bool enabled;
    };
    // Each type stands alone on the lower level of an unstacked unit, so the answer depends on the
    // type only.
    const Case cases[] = {{SECT_COOLING_COIL, true}, {SECT_MIXING_BOX_1, true}, {SECT_CELL_FILTER, true},
                          {SECT_FAN, true},          {SECT_CUSTOM, true},       {SECT_ROTARY_FILTER, false},
                          {SECT_MIXING_BOX_2, false}, {SECT_MULTIZONE, false},  {SECT_STEAM_HUMIDIFIER, false},
                          {SECT_NOZZLE_HUMIDIFIER, false}, {SECT_ROTARY_RECOVERY, false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.type);
        Clear();
        CBaseSect *s = Add(c.type);
        ASSERT_NE(s, nullptr);
        Paint();
        view->SetSelectedSection(0);
        EXPECT_EQ(view->CanMoveSectionOnTop(), c.enabled);
        EXPECT_FALSE(view->CanMoveSectionBottom());
    }
    Clear();
    Add(SECT_CELL_FILTER);
    view->SetSelectedSection(-1);
    EXPECT_FALSE(view->CanMoveSectionOnTop()); // nothing selected
    view->SetSelectedSection(0);
    EXPECT_TRUE(view->CanMoveSectionOnTop());
    // From here the same filter stays selected and one condition changes at a time, each put back
    // before the next.
    Unit().Verticale = 1;
    EXPECT_FALSE(view->CanMoveSectionOnTop());
    Unit().Verticale = 0;
    Unit().GetSection(0)->SetUpperLevel(true);
    EXPECT_FALSE(view->CanMoveSectionOnTop());
    EXPECT_TRUE(view->CanMoveSectionBottom());
    Unit().GetSection(0)->SetUpperLevel(false);
    // A three-damper box as the split section turns it off for every section.
    Add(SECT_MIXING_BOX_3);
    // Adding the box made its index, 1, the split position. The filter at index 0 is still
    // selected, and it is the one that can no longer move up.
    ASSERT_EQ(Unit().PosRipresa, 1);
    EXPECT_FALSE(view->CanMoveSectionOnTop());
}

// With the fan at 1 and the plenum right behind it at 2, moving the fan sets the level of both;
// the filter at 0 stays where it is.
TEST_F(SchematicViewTest, TheFanTakesItsPlenumAlongBetweenTheLevels)
{
    Add(SECT_CELL_FILTER);
    Add(SECT_FAN);
    Add(SECT_PLENUM_2);
    Paint();
    view->SetSelectedSection(1);
    ASSERT_TRUE(view->CanMoveSectionOnTop());
    view->OnMoveSectionOnTop();
    EXPECT_TRUE(Unit().GetSection(1)->IsUpperLevel());
    EXPECT_TRUE(Unit().GetSection(2)->IsUpperLevel());
    EXPECT_FALSE(Unit().GetSection(0)->IsUpperLevel());
    EXPECT_TRUE(Unit().m_bUpperLevelPresent);
    EXPECT_EQ(view->SelectedSection(), -1);
    const auto sent = Sent();
    // The recalculation may come anywhere in the sequence, but the redraw must be last.
    EXPECT_NE(std::find(sent.begin(), sent.end(), unsigned(UM_RECALC_UNIT)), sent.end());
    EXPECT_EQ(sent.back(), unsigned(UM_REDRAW_SCHEMATIC));

    // The move up dropped the selection, so the fan has to be selected again. Once both are down
    // no section is left above, and the unit's upper-level flag goes off.
    view->SetSelectedSection(1);
    view->OnMoveSectionBottom();
    EXPECT_FALSE(Unit().GetSection(1)->IsUpperLevel());
    EXPECT_FALSE(Unit().GetSection(2)->IsUpperLevel());
    EXPECT_FALSE(Unit().m_bUpperLevelPresent);
}

TEST_F(SchematicViewTest, DeleteSendsItsSequenceAndClearsTheDeletingFlag)
{
    Add(SECT_CELL_FILTER);
    Add(SECT_MIXING_BOX_3);
    Add(SECT_FAN);
    ASSERT_EQ(Unit().PosRipresa, 1);
    Paint();
    // Whatever the additions and the paint broadcast is thrown away, so only the deletion's own
    // hint is counted.
    hints.hints.clear();
    view->SetSelectedSection(1);
    view->OnDeleteSection();
    // The order matters to the receivers: the section is gone before the unit is recalculated, and
    // the strip is redrawn last.
    EXPECT_EQ(Sent(), (std::vector<unsigned>{unsigned(UM_DELETE_SECTION), unsigned(UM_RECALC_UNIT),
                                             unsigned(UM_REFRESH_VIEWS), unsigned(UM_REDRAW_SCHEMATIC)}));
    const auto del = recorder->find(UM_DELETE_SECTION);
    EXPECT_EQ(del[0].wParam, 1u);
    EXPECT_EQ(del[0].lParam, 1); // the split section
    EXPECT_EQ(hints.hints, (std::vector<int>{7}));
    // Both flags belong to the unit, not to the command, and have to be clear again when it
    // returns.
    EXPECT_FALSE(Unit().m_bDeleting);
    EXPECT_FALSE(Unit().m_bLoading);
    EXPECT_EQ(view->SelectedSection(), -1);
}

TEST_F(SchematicViewTest, TheContextMenuOnlyForRemovableSections)
{
    Add(SECT_CELL_FILTER);
    CBaseSect *inspection = Add(SECT_INSPECTION);
    inspection->m_bMovable = inspection->m_bRemovable = 0;
    Paint();
    int runs = 0;
    QStringList texts;
    QPoint at;
    // Runs in place of the menu's own blocking loop. It notes the entries, marking disabled ones
    // with (off), and returns null as if the user had chosen nothing, so no command follows.
    view->SetMenuRunner([&](QMenu &menu, const QPoint &screen) -> QAction * {
        ++runs;
        texts.clear();
        for (QAction *a : menu.actions())
            texts << a->text() + (a->isEnabled() ? QString() : QStringLiteral(" (off)"));
        at = screen;
        return nullptr;
    });
    // The right click still selects the fixed section, but no menu opens for it.
    QContextMenuEvent onInspection(QContextMenuEvent::Mouse, Centre(1), view->viewport()->mapToGlobal(Centre(1)));
    QApplication::sendEvent(view->viewport(), &onInspection);
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(view->SelectedSection(), 1);
    QContextMenuEvent onFilter(QContextMenuEvent::Mouse, Centre(0), view->viewport()->mapToGlobal(Centre(0)));
    QApplication::sendEvent(view->viewport(), &onFilter);
    ASSERT_EQ(runs, 1);
    EXPECT_EQ(texts, (QStringList{QStringLiteral("T25140"), QStringLiteral("T979100"), QStringLiteral("T979101 (off)")}));
    const QRect r = Unit().GetSection(0)->m_rcPicture;
    // The menu opens 30 pixels left of and above the picture's centre, wherever the click fell: a
    // picture from x = 30 to 89 gives 119 / 2 = 59, less 30 = 29.
    EXPECT_EQ(at, view->viewport()->mapToGlobal(QPoint((r.left() + r.right()) / 2 - 30, (r.top() + r.bottom()) / 2 - 30)));
}

TEST_F(SchematicViewTest, TheToolTipIsTheCadLabelCutTo79Characters)
{
    CBaseSect *filter = Add(SECT_CELL_FILTER);
    Paint();
    EXPECT_EQ(view->ToolTipText(Centre(0)), zolva::drawings::GetCadLabel(*filter));
    // A type text of one repeated character becomes the label, so the comparison below is about
    // its length: 100 go in, 79 come out.
    filter->m_strTypeText = QString(100, QLatin1Char('x'));
    EXPECT_EQ(view->ToolTipText(Centre(0)), QString(79, QLatin1Char('x')));
    EXPECT_TRUE(view->ToolTipText(QPoint(2, 2)).isEmpty());
}

// The strip bitmap is laid out and measured on its own: a layout pass
// that leaves another width and row offset behind (the screen, a print's
// measuring pass) changes nothing, and the bitmap is cut to its pictures
// with a two-pixel white border.
TEST_F(SchematicViewTest, TheStripBitmapIsMeasuredOnItsOwn)
{
    const QString previous = QDir::currentPath();
    // The bitmap is written under a bare file name into the current directory, hence the change to
    // the test's own one.
    ASSERT_TRUE(QDir::setCurrent(m_dir.path()));
    Unit().IDOfferRighe = 7;
    // Anything but pure white counts as ink, with no tolerance, so that the border can be measured
    // to the pixel. The mask drops the alpha byte.
    const auto exactInk = [](QRgb px) { return (px & 0xffffff) != 0xffffff; };
    struct Case {
        const char *name;
        int split;
        bool vertical;
    };
    for (const Case c : {Case{"plain", 0, false}, Case{"plate split", SECT_PLATE_RECOVERY, false},
                         Case{"stacked", SECT_MIXING_BOX_3, true}}) {
        SCOPED_TRACE(c.name);
        Clear();
        Add(SECT_CELL_FILTER, 120);
        if (c.split) {
            Add(c.split, 90);
            // The split section follows the filter, so it stands at index 1.
            Unit().PosRipresa = 1;
        }
        Add(SECT_FAN, 150);
        Unit().Verticale = c.vertical ? 1 : 0;
        Paint();
        ASSERT_EQ(view->SaveDrawingBitmap(), QStringLiteral("disegno7.bmp"));
        // Loaded into memory now, because the second save writes to the same file name.
        const QImage first = QImage(m_dir.file(QStringLiteral("disegno7.bmp"))).convertToFormat(QImage::Format_RGB32);
        ASSERT_FALSE(first.isNull());
        // The ink must reach exactly to two pixels from each edge: less would be a wider border,
        // more a cut picture.
        EXPECT_EQ(zolva::test::boundingBox(first, exactInk), first.rect().adjusted(2, 2, -2, -2));
        // A pass far to the right on a tall row, then the bitmap again.
        std::array<int, 2> extent{};
        zolva::drawings::DrawUnitLayout(Unit(), extent, nullptr, 5000, 900, 0, 100, false, false, false, 0, 0, 0,
                                        false);
        // A row height and top margin far from the strip's own; if the bitmap used them, its size
        // would change.
        view->SetLayoutValues(400, 300);
        ASSERT_EQ(view->SaveDrawingBitmap(), QStringLiteral("disegno7.bmp"));
        const QImage again = QImage(m_dir.file(QStringLiteral("disegno7.bmp"))).convertToFormat(QImage::Format_RGB32);
        EXPECT_EQ(again.size(), first.size());
        EXPECT_TRUE(again == first);
    }
    QDir::setCurrent(previous);
}

TEST_F(SchematicViewTest, TheStripBitmapFile)
{
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(m_dir.path()));
    Unit().IDOfferRighe = 42;
    // Nothing to draw: the message, an empty name, the flag clear.
    EXPECT_TRUE(view->SaveDrawingBitmap().isEmpty());
    EXPECT_EQ(boxes.texts(), QStringList{QStringLiteral("Unable to create bitmap")});
    // Quiet suppresses the message box but not the failure: the name is still empty and the count
    // of boxes stays at 1.
    Unit().m_bQuiet = 1;
    EXPECT_TRUE(view->SaveDrawingBitmap().isEmpty());
    EXPECT_EQ(boxes.texts().size(), 1);
    Unit().m_bQuiet = 0;
    EXPECT_FALSE(Unit().m_bExportDrawing);

    Add(SECT_CELL_FILTER, 120);
    Add(SECT_FAN, 150);
    Paint();
    EXPECT_EQ(view->SaveDrawingBitmap(), QStringLiteral("disegno42.bmp"));
    EXPECT_FALSE(Unit().m_bExportDrawing);
    QFile file(m_dir.file(QStringLiteral("disegno42.bmp")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // BMP data starts with these two letters, so the content is checked and not just the
    // extension.
    EXPECT_EQ(file.read(2), QByteArray("BM"));
    file.close();
    const QImage written(file.fileName());
    // The two pictures side by side on the strip's 99-pixel row (each drawn
    // a pixel inside its rectangle), within a two-pixel border.
    EXPECT_EQ(written.size(), QSize(120 + 150 - 2 + 4, 99 - 2 + 4));
    // A loose lower bound: 2000 pixels in the pictures' fill colour, out of 272 * 101 = 27472.
    EXPECT_GT(zolva::test::countPixels(written, zolva::test::near(drawing.fill, 10)), 100 * 20);
    QDir::setCurrent(previous);
}

TEST_F(SchematicViewTest, ResetPutsTheStateBack)
{
    Add(SECT_CELL_FILTER);
    Paint();
    view->SetSelectedSection(0);
    view->OnToggleFitToWindow();
    view->SetLayoutValues(300, 40);
    // Sent to the view itself, not to its viewport, which gets the mouse events.
    WindowMessageEvent reset(UM_RESET_SCHEMATIC, 0, 0);
    QCoreApplication::sendEvent(view.get(), &reset);
    EXPECT_EQ(view->SelectedSection(), -1);
    EXPECT_EQ(view->DropTarget(), -1);
    EXPECT_FALSE(view->IsFitToWindow());
    EXPECT_FALSE(view->IsDragging());
    // These are the values of the reset, with no paint after it: the top margin is 0 here and
    // becomes 105 only when the next paint works out the layout.
    EXPECT_EQ(view->RowHeight(), 100);
    EXPECT_EQ(view->TopMargin(), 0);
    EXPECT_EQ(view->LeftMargin(), 30);
}

// While a report page draws the unit the strip neither paints nor erases
// (its painting would lay the sections out anew under the page); after the
// page, and for a unit print's option "Stampa disegno" off, it paints. The
// page's pictures are the test's stand-ins: from within the first the strip
// is shown as the window would then show it.
TEST_F(SchematicViewTest, TheStripWaitsWhileAReportPageDrawsTheUnitAndPaintsAfterIt)
{
    Add(SECT_CELL_FILTER, 400);
    EXPECT_FALSE(zolva::test::boundingBox(Paint(), zolva::test::isInk).isNull());
    struct StripSeenFromThePage : zolva::test::TestDrawingHooks {
        CZolvaView *strip = nullptr;
        QImage seen;
        int DrawPicture(CBaseSect &section, QPainter *dc, int left, int base, int right, int top, bool oriented) override
        {
            // Only the first picture takes the shot. The image is assigned before the strip is
            // rendered, so a strip that did paint, and came back here for its pictures, would not
            // start a second shot.
            if (strip && seen.isNull()) {
                seen = QImage(strip->viewport()->size(), QImage::Format_RGB32);
                // Red is neither the strip's background nor its ink, so painting and erasing would
                // both show.
                seen.fill(Qt::red);
                // Without the window-background flag Qt fills nothing by itself, and what changes
                // the red is the strip's own doing.
                strip->viewport()->render(&seen, QPoint(), QRegion(), QWidget::DrawChildren);
            }
            return TestDrawingHooks::DrawPicture(section, dc, left, base, right, top, oriented);
        }
    };
    QTemporaryDir dir;
    // The second round, with a new report and another picture name, shows that the strip waits
    // again after it has painted in between.
    for (int print = 0; print < 2; ++print) {
        SCOPED_TRACE(print);
        StripSeenFromThePage page;
        page.strip = view.get();
        CPrnGridView report;
        report.SetOffer(&Unit());
        report.Grid().SetRowCount(1);
        report.Grid().SetColCount(1);
        // A picture not drawn yet: the page lays the unit out.
        report.Grid().SetValueRange(CGridRange::Cell(1, 1), dir.filePath(QStringLiteral("unit%1.emf").arg(print)));
        QImage sheet(600, 300, QImage::Format_RGB32);
        sheet.fill(Qt::white);
        {
            // The painter ends with this block, before the sheet's pixels are read.
            QPainter painter(&sheet);
            report.DrawUnitDrawingCell(painter, QRect(0, 0, 600, 300), 1, 1);
        }
        ASSERT_FALSE(page.seen.isNull()) << "the page drew its pictures";
        // Tolerance 0 over the full area: one changed pixel is enough to fail.
        EXPECT_EQ(zolva::test::countPixels(page.seen, zolva::test::near(QColor(Qt::red), 0)),
                  page.seen.width() * page.seen.height())
            << "neither painted nor erased";
        EXPECT_FALSE(zolva::test::boundingBox(sheet, zolva::test::isInk).isNull()) << "the page has the unit";
        // After the page the strip paints the unit again.
        EXPECT_FALSE(zolva::test::boundingBox(Paint(), zolva::test::isInk).isNull());
    }
}
