// The main road through the window: sections added from the section-list
// menu, the fan's view shown as the schematic's click shows it, and a
// picture of the whole frame kept beside the build (frame-walk.png).
#include "FrameFixture.h"

#include "db/EditionStrings.h"
#include "ui/TabFormView.h"
#include "model/BaseSect.h"
#include "support/ImageProbe.h"
#include "support/TestCatalogue.h"
#include "support/TestSections.h"
#include "ui/BaseGrid.h"
#include "ui/MainFrame.h"
#include "ui/SectionForms.h"
#include "ui/WorkspaceBars.h"
#include "ui/ZolvaDoc.h"

#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTest>
#include <QToolBar>

using namespace zolva::platform;
using namespace zolva::test;

namespace {
class FrameWalk : public FrameFixture {};
} // namespace

TEST_F(FrameWalk, AddsSectionsFromTheMenuAndShowsTheFansView)
{
    SetTextLookup([](int id) {
        switch (id) {
        case 18200: return QStringLiteral("Escluso");
        case 10400: return QStringLiteral("Sezione ventilante");
        case 10290: return QStringLiteral("Filtri piani");
        case 10420: return QStringLiteral("Giunzione");
        case 130860: return QStringLiteral("Dimensioni");
        case 90097: return QStringLiteral("Peso");
        case 960001: return QStringLiteral("Motore standard");
        case 960002: return QStringLiteral("Motore ad alta efficienza");
        default: return QStringLiteral("T%1").arg(id);
        }
    });
    section_forms::Clear();
    section_forms::RegisterMainWindowForms();
    ScopedTestSections sections;
    TestCatalogue catalogue;
    catalogue.cache.m_Accessori.OpenRows(
        {QStringLiteral("IDAccessorio"), QStringLiteral("IDValAccessorio"), QStringLiteral("Default"),
         QStringLiteral("IDDescr"), QStringLiteral("IDSEZIONE")},
        {{7, 70, -1, 960001, 21}, {7, 71, 0, 960002, 21}});
    theApp.m_nBrand = 1;
    CZolvaDoc doc;
    doc.GetOffer()->ESECUZIONE = 1;
    CMainFrame frame(&doc);
    frame.resize(1400, 900);
    frame.show();
    QApplication::processEvents();

    // From the menu, as a user clicks: filters, fans (its plenum follows), a junction.
    for (int command : {31010, 31015, 31034}) {
        QAction *action = frame.Action(command);
        ASSERT_NE(action, nullptr) << command;
        action->trigger();
    }
    COffer &offer = *doc.GetOffer();
    ASSERT_EQ(offer.GetSectionCount(), 4);
    EXPECT_EQ(offer.GetSection(2)->m_nType, 24); // the plenum came at once after the fan
    ASSERT_EQ(frame.SectionViewCount(), 4);
    // The fan's view, as the schematic's click sends it.
    frame.send(Window::MainFrame, UM_SHOW_SECTION_VIEW, 1, 0);
    QApplication::processEvents();
    QTest::qWait(50);
    QWidget *host = frame.SectionViews()[1];
    EXPECT_EQ(frame.SectionPane()->CurrentView(), host);
    auto *grid = dynamic_cast<CBaseGrid *>(frame.SectionViews()[1]->widget(0));
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->Grid().GetValueRowCol(0, 1), QStringLiteral("Sezione ventilante"));
    EXPECT_EQ(grid->Grid().GetValueRowCol(0, 8), QStringLiteral("Escluso"));
    EXPECT_EQ(grid->Grid().DisplayText(1, 1), QStringLiteral("Motore standard"));
    EXPECT_TRUE(grid->isVisible());

    const QImage shot = frame.grab().toImage();
    shot.save(QStringLiteral(ZOLVA_BINARY_DIR "/frame-walk.png"));
    // The docks and the status panes are there and painted.
    for (QWidget *pane : {static_cast<QWidget *>(frame.SectionPane()), static_cast<QWidget *>(frame.PalettePane()),
                          static_cast<QWidget *>(frame.TabPropPane()), static_cast<QWidget *>(frame.statusBar())}) {
        const QRect r(pane->mapTo(&frame, QPoint(0, 0)), pane->size());
        EXPECT_TRUE(pane->isVisible());
        EXPECT_GT(r.width(), 100);
        EXPECT_GT(countPixels(shot, isInk, r), 0);
    }
    // The grid's header row: the grey header band carries white text.
    const QRect header(grid->Grid().isVisible() ? grid->mapTo(&frame, grid->Grid().pos()) : QPoint(), QSize(300, 40));
    EXPECT_GT(countPixels(shot, near(QColor(128, 128, 128), 10), header), 100);
    EXPECT_GT(countPixels(shot, near(QColor(255, 255, 255), 10), header), 20);
    // The section pane starts near 44 % of the frame's height.
    const int top = frame.SectionPane()->mapTo(&frame, QPoint(0, 0)).y();
    EXPECT_NEAR(top, frame.height() * 44 / 100, 40);
    section_forms::Clear();
}
