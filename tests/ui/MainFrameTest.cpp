/*
 * Checks the main frame together with the bars, panes, trees and dialogs it hosts, and the
 * document's rules for printing, pricing and closing. Much of what is tested is decided while a
 * CMainFrame is constructed, so tests first set the process-wide state (brand, levels, options,
 * text lookup, hooks) and then build the frame. In the fixture's tests a looked-up text reads as
 * "T" and its id, which makes the expected labels independent of a language. Whatever a test
 * registers globally by pointer has to be withdrawn before the local object behind it goes away.
 */
#include "FrameFixture.h"

#include "app/CommandLineInfo.h"
#include "app/SingleDocTemplate.h"
#include "app/forms/AppShell.h"
#include "db/CachedTables.h"
#include "db/EditionStrings.h"
#include "model/EngineHooks.h"
#include "platform/Messages.h"
#include "platform/OfferDialogs.h"
#include "support/ImageProbe.h"
#include "support/KeptImages.h"
#include "support/TempDir.h"
#include "support/TestSections.h"
#include "support/WindowMessages.h"
#include "ui/Buttons.h"
#include "ui/FrameDialogs.h"
#include "ui/FrameIds.h"
#include "ui/MainFrame.h"
#include "ui/ProgressBar.h"
#include "ui/WorkspaceBars.h"
#include "ui/ZolvaDoc.h"

#include "ui/MainWnd.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QScopeGuard>
#include <QScrollArea>
#include <QSet>
#include <QScrollBar>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTest>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

using namespace zolva::platform;
using zolva::test::FrameFixture;

namespace {

// Translates positions in the full, unpruned toolbar into command ids, with 0 for a separator: {3,
// 4, 5} gives 32776, 0, 32774. Positions run from 0 to 25 and are not checked.
std::vector<int> CommandsAt(std::initializer_list<int> indexes)
{
    static const int all[] = {32777, 32878, 32775, 32776, 0,     32774, 32778, 0,     32822,
                              32894, 32885, 32831, 0,     32887, 0,     32888, 32889, 32890,
                              32891, 32892, 32893, 0,     32903, 32905, 32906, 32909};
    std::vector<int> commands;
    for (int i : indexes)
        commands.push_back(all[i]);
    return commands;
}

// Both ends are included: Range(19, 22) gives 19, 20, 21, 22. With `from` above `to` the result is
// empty.
std::vector<int> Range(int from, int to)
{
    std::vector<int> r;
    for (int i = from; i <= to; ++i)
        r.push_back(i);
    return r;
}

// Does the same for a list built at run time. CommandsAt takes an initializer_list, which cannot
// be made from a vector, so the positions are passed one at a time.
std::vector<int> CommandsOf(const std::vector<int> &indexes)
{
    std::vector<int> out;
    for (int i : indexes) {
        const auto one = CommandsAt({i});
        out.push_back(one[0]);
    }
    return out;
}

class MainFrameTest : public FrameFixture {};

} // namespace

TEST(MainFrame, TitleIsBrandAndText25010)
{
    // A plain TEST has no fixture to put the brand and the text lookup back, so both are restored
    // by hand at the end.
    const int brand = theApp.m_nBrand;
    // Text 25010 alone gets an answer, so the title can only have come from that id.
    SetTextLookup([](int id) { return id == 25010 ? QStringLiteral("Unità di trattamento aria") : QString(); });
    theApp.m_nBrand = 5;
    // The title is composed in the constructor; the brand and the lookup must be in place before
    // this line.
    CMainFrame frame(nullptr);
    EXPECT_EQ(frame.windowTitle(), QString::fromUtf8("Dunel - Unità di trattamento aria"));
    SetTextLookup({});
    theApp.m_nBrand = brand;
}

// The toolbar tiles come from the user's cache after the first frame: each
// button keeps its own tile, and a damaged file is drawn over.
TEST(MainFrame, ToolbarTilesFromTheCacheMatchTheDrawnOnes)
{
    // Keeps the test away from the real cache folder. It must outlive the frames below, which read
    // and write tiles there.
    const zolva::test::PrivateCacheFolder privateCache;
    // A function and not a list, because the comparison has to build fresh frames later, with the
    // cache already written. Each tile is paired with its action's name, so two tiles that changed
    // places would show up as a difference.
    const std::function<std::vector<std::pair<QString, QImage>>()> tiles = [] {
        CMainFrame frame(nullptr);
        std::vector<std::pair<QString, QImage>> shown;
        for (const char *bar : {"id59392", "id59392cad"})
            for (QAction *action : frame.findChild<QToolBar *>(QLatin1String(bar))->actions())
                if (!action->icon().isNull())
                    shown.emplace_back(action->objectName(), action->icon().pixmap(32, 30).toImage());
        return shown;
    };
    const auto drawn = tiles();
    // More than ten tiles are needed before the next check may index the first two, and an empty
    // list would make the comparison meaningless.
    ASSERT_GT(drawn.size(), 10u);
    // If neighbouring buttons looked the same, a cache that hands one tile to several buttons
    // would go unnoticed.
    EXPECT_NE(drawn[0].second, drawn[1].second);
    zolva::test::ExpectKeptAlike(QStringLiteral("toolbar-"), tiles, drawn);
}

// The window's icon comes from the user's cache after the first frame, as
// the brand's picture draws it at each size the window system takes.
TEST(MainFrame, TheKeptWindowIconMatchesTheDrawnBrandIcon)
{
    const zolva::test::PrivateCacheFolder privateCache;
    const QIcon drawn = CMainFrame::BrandIcon(theApp.m_nBrand);
    ASSERT_FALSE(drawn.isNull());
    // QImage equality also compares the pixel format, and a pixmap may be stored in different
    // ones. Converting to one format at a fixed pixel ratio of 1.0 leaves real differences in the
    // picture as the reason for a mismatch.
    const auto images = [](const QIcon &icon) {
        std::vector<QImage> out;
        for (int size : {16, 32, 64, 128})
            out.push_back(icon.pixmap(QSize(size, size), 1.0).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied));
        return out;
    };
    const std::vector<QImage> want = images(drawn);
    // The first frame finds an empty cache, draws the icon and keeps it. The file count that
    // follows proves the writing, and the next frame, compared again, then has the kept file to
    // read.
    EXPECT_EQ(images(CMainFrame(nullptr).windowIcon()), want);
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    ASSERT_EQ(QDir(cache).entryList({QStringLiteral("windowicon-*")}, QDir::Files).size(), 1);
    EXPECT_EQ(images(CMainFrame(nullptr).windowIcon()), want);
    EXPECT_EQ(CMainFrame(nullptr).windowIcon().availableSizes(),
              (QList<QSize>{QSize(16, 16), QSize(32, 32), QSize(64, 64), QSize(128, 128)}));
}

// The status panes' icons come from the user's cache after the first frame,
// as the 16-colour strip draws them; a damaged file is drawn over.
TEST(MainFrame, KeptStatusIconsMatchTheDrawnStrip)
{
    const zolva::test::PrivateCacheFolder privateCache;
    // The results are matched by position, so the kept images must come back in this order and not
    // sorted by index.
    const std::vector<int> strip = {16, 13, 14, 3};
    std::vector<QImage> want;
    for (int image : strip)
        want.push_back(CMainFrame::StripImage(image, true).pixmap(16, 16).toImage().convertToFormat(
            QImage::Format_ARGB32_Premultiplied));
    const std::function<std::vector<QImage>()> kept = [&strip] {
        std::vector<QImage> out;
        for (const QPixmap &pixmap : CMainFrame::KeptSixteenColourImages(strip))
            out.push_back(pixmap.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied));
        return out;
    };
    // This first call fills the cache from an empty folder; the helper at the end repeats it with
    // the files present.
    EXPECT_EQ(kept(), want);
    // Guards the comparison: with two equal images, a mix-up between them could not be seen.
    EXPECT_NE(want[0], want[1]);
    zolva::test::ExpectKeptAlike(QStringLiteral("strip16-"), kept, want);
}

TEST(MainFrame, StatusPaneWidthsFollowTheClientWidth)
{
    struct Case {
        int width;
        std::array<int, 5> panes;
    };
    // On a narrow window the first pane gives way most, from 701 to 68, while the second shrinks
    // from 614 to 500. The last three keep the ratio 2:2:1, as in 192, 192, 96 and 168, 168, 84.
    for (const Case &c : {Case{1920, {701, 614, 192, 192, 96}}, Case{1000, {68, 500, 168, 168, 84}}})
        EXPECT_EQ(CMainFrame::StatusPaneWidths(c.width), c.panes) << c.width;
}

TEST(MainFrame, PositionLettersOfTheUnitRows)
{
    // This is not spreadsheet counting, where 53 would be BA. After each 26 rows one more A is put
    // in front and the last letter starts over: 52 is A and Z, 53 is two A's and A again.
    const std::pair<int, const char *> cases[] = {{1, "A"}, {26, "Z"}, {27, "AA"}, {52, "AZ"}, {53, "AAA"}};
    for (const auto &[n, letters] : cases)
        EXPECT_EQ(CMainFrame::PositionLetters(n), QLatin1String(letters)) << n;
}

TEST_F(MainFrameTest, ToolbarsArePrunedByLevelEditionAndControls)
{
    // One edition of the program and the toolbar positions that must survive in it. The two levels
    // are set separately through SetLevels.
    struct Case {
        int brand;
        unsigned key001, kyio;
        double regolazione;
        const char *internal; // the INTERNALUSE text: empty marks internal use
        std::vector<int> left;
    };
    // Takes the first list by value, so the result is built in the copy and the arguments can be
    // reused.
    auto join = [](std::vector<int> a, const std::vector<int> &b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    // In the first case positions 15 to 18 and 23 to 25 are gone. The second differs only in
    // REGOLAZIONE, and gains position 25, command 32909.
    const std::vector<Case> cases = {
        {1, 4, 0, 0, "-1", join(Range(0, 14), Range(19, 22))},
        {1, 4, 0, 1, "-1", join(join(Range(0, 14), Range(19, 22)), {25})},
        // Expert of brand 3: 22 and 23 go, 15 unless marked for internal use.
        {3, 10, 0, 1, "-1", join(join(Range(0, 14), Range(16, 21)), {24, 25})},
        {3, 10, 0, 0, "", join(Range(0, 21), {24})},
        // Brand 2, level 7, second-list level 5: the PDF export stays.
        {2, 7, 5, 0, "-1", join(join(Range(0, 14), {16}), join(Range(19, 21), {24}))},
        {2, 7, 5, 0, "", join(join(Range(0, 16), Range(19, 21)), {24})},
    };
    for (const Case &c : cases) {
        // Brand, internal-use text, option and levels are all set before the frame, which prunes
        // its toolbars while it is constructed. Changing them later would not be seen by this
        // frame.
        theApp.m_nBrand = c.brand;
        theApp.m_strInternalUse = QString::fromLatin1(c.internal);
        SetOptionValue(QStringLiteral("REGOLAZIONE"), c.regolazione);
        SetLevels(c.key001, c.kyio);
        CMainFrame frame(nullptr);
        EXPECT_EQ(CMainFrame::ToolbarCommands(frame.MainToolBar()), CommandsOf(c.left))
            << "brand " << c.brand << " KEY001 " << c.key001 << " KYIOPelva " << c.kyio << " REGOLAZIONE "
            << c.regolazione;
        const std::vector<int> cad = {32848, 32855, 32856, 32857, 0, 32859};
        // The CAD bar depends on one thing here: 32912 is appended as the last command when
        // REGOLAZIONE is above 0.
        EXPECT_EQ(CMainFrame::ToolbarCommands(frame.CadBar()), c.regolazione > 0 ? join(cad, {32912}) : cad);
    }
}

TEST_F(MainFrameTest, OptionsBarItemsByEdition)
{
    // Expected x positions of the items, and the colours of the first and last one. Brand 4 has no
    // items, so its colours are left invalid and not compared.
    struct Case {
        int brand;
        std::vector<int> xs;
        QColor first, last;
    };
    const std::vector<Case> cases = {
        {1, {10, 90, 250, 465, 695, 820, 1140}, QColor(255, 255, 255), QColor(255, 0, 0)},
        {2, {10, 90, 250, 465, 695, 820, 1140}, QColor(255, 123, 33), QColor(255, 0, 0)},
        {3, {10, 90, 250, 465, 695, 820, 1140}, QColor(0, 128, 255), QColor(255, 0, 0)},
        {7, {10, 110, 260, 465, 695, 820, 1140}, QColor(21, 44, 114), QColor(255, 0, 0)},
        {4, {}, QColor(), QColor()},
    };
    for (const Case &c : cases) {
        theApp.m_nBrand = c.brand;
        CMainFrame frame(nullptr);
        const auto &items = frame.OptionsBar()->Items();
        // Must be an ASSERT: the loop below indexes `xs` by the item number, and unequal lengths
        // would read past its end.
        ASSERT_EQ(items.size(), c.xs.size()) << c.brand;
        for (std::size_t i = 0; i < items.size(); ++i) {
            EXPECT_EQ(items[i].m_nValue1, c.xs[i]);
            EXPECT_EQ(items[i].m_nValue2, 8);
            EXPECT_TRUE(items[i].m_nBarValue);
        }
        // front() and back() on an empty list are undefined, and brand 4 gives such a list.
        if (!items.empty()) {
            // The colour is kept as a plain number. Building a QColor from a QRgb ignores the
            // alpha bits, so just red, green and blue are compared.
            EXPECT_EQ(QColor(QRgb(items.front().m_nValue3)), c.first);
            EXPECT_EQ(QColor(QRgb(items.back().m_nValue3)), c.last);
        }
    }
    // The brand 1 red items: dimensions and weight.
    theApp.m_nBrand = 1;
    CMainFrame frame(nullptr);
    EXPECT_EQ(QColor(QRgb(frame.OptionsBar()->Items()[2].m_nValue3)), QColor(255, 0, 0));
    EXPECT_EQ(QColor(QRgb(frame.OptionsBar()->Items()[4].m_nValue3)), QColor(255, 255, 255));
    // An index beyond the items changes nothing.
    frame.OptionsBar()->SetItemText(7, QStringLiteral("x"));
    // Seven items have the indexes 0 to 6, so 7 is the first one out of range; it must neither
    // fail nor append an item.
    EXPECT_EQ(frame.OptionsBar()->Items().size(), 7u);
}

TEST_F(MainFrameTest, StatusBarAndOptionsBarShowTheUnit)
{
    theApp.m_nBrand = 1;
    CZolvaDoc doc;
    CMainFrame frame(&doc);
    COffer &offer = *doc.GetOffer();
    frame.UpdateStatusBar(false);
    // Looks the item up on each call instead of holding a reference, so it shows the text as it
    // stands after the latest UpdateStatusBar.
    const auto text = [&](int i) { return frame.OptionsBar()->Items()[std::size_t(i)].m_strText; };
    // Without a machine.
    EXPECT_EQ(text(0), QString());
    EXPECT_EQ(text(1), QString());
    // Without a machine the dimensions and the weight are shown as zeros, while the code, the
    // customer and the offer number stay blank.
    EXPECT_EQ(text(2), QStringLiteral("T130860 0x0x0 mm"));
    EXPECT_EQ(text(3), QStringLiteral("T90097 0kg"));
    EXPECT_EQ(text(5), QString());
    EXPECT_EQ(frame.StatusPane(1)->text(), QString());
    EXPECT_EQ(frame.StatusPane(4)->text(), QString());

    // Unit rows: positions 26, 27 and 53; the current row is selected.
    offer.Anno = 2026;
    offer.Progr = 42;
    offer.IDOffer = 7;
    offer.m_strCustomerName = QStringLiteral("Rossi S.p.A.");
    // The three positions are the borders of the letter scheme: 26 is Z, 27 is AA, 53 is AAA.
    for (const auto &[pos, id] : {std::pair{26, 100}, std::pair{27, 101}, std::pair{53, 102}}) {
        RigheOffertaS row;
        row.m_nPosMacchina = pos;
        row.m_nIdOfferRighe = id;
        row.m_strSigla = QStringLiteral("ZV%1").arg(pos);
        row.m_strRiferimento = QStringLiteral("ref");
        offer.m_arrRigheOfferta.push_back(row);
    }
    // The current row is named by its id and not by its index; 101 belongs to the second row, so
    // the combo must stand on index 1.
    offer.IDOfferRighe = 101;
    frame.UpdateStatusBar(false);
    QComboBox *units = frame.UnitsCombo();
    ASSERT_EQ(units->count(), 3);
    // The label is put together from the running number, the last two digits of the year, the
    // offer number padded to four digits, the position letters, the code and the reference. The
    // third row gives 3, 26, 0042, AAA, ZV53 and ref.
    EXPECT_EQ(units->itemText(0), QStringLiteral("1:26-0042/Z - ZV26/ ref"));
    EXPECT_EQ(units->itemText(1), QStringLiteral("2:26-0042/AA - ZV27/ ref"));
    EXPECT_EQ(units->itemText(2), QStringLiteral("3:26-0042/AAA - ZV53/ ref"));
    EXPECT_EQ(units->currentIndex(), 1);
    // The row id is stored as item data, which is how a choice in the combo leads back to its row.
    EXPECT_EQ(units->itemData(2).toInt(), 102);
    EXPECT_EQ(units->width(), 230);
    EXPECT_EQ(frame.StatusPane(2)->text(), QStringLiteral("Rossi S.p.A."));
    EXPECT_EQ(frame.StatusPane(4)->text(), QStringLiteral("7"));

    // While the unit strip is rebuilt nothing changes.
    offer.m_bRebuilding = 1;
    // The offer now holds no rows and no id, the half-built state a refresh might meet. The bar
    // must keep showing the old three units until the flag is cleared.
    offer.m_arrRigheOfferta.clear();
    offer.IDOffer = -1;
    frame.UpdateStatusBar(false);
    EXPECT_EQ(units->count(), 3);
    EXPECT_EQ(frame.StatusPane(4)->text(), QStringLiteral("7"));
    offer.m_bRebuilding = 0;
    frame.UpdateStatusBar(false);
    // With the flag cleared the same call takes over the empty offer, which proves that the flag
    // alone held it back before.
    EXPECT_EQ(units->count(), 0);
    EXPECT_EQ(units->currentIndex(), -1);
}

// The program's window paints without waiting for the cached tables: the
// currency of the options bar, which comes from them, is written after the
// first paint, once what start-up left for then has run.
TEST_F(MainFrameTest, TheFirstPaintDoesNotWaitForTheCachedTables)
{
    // Declared outside the inner blocks because the active pointer refers to it; it must live
    // until the previous tables are put back at the end.
    CCachedTables tables;
    infoPriceXml nation;
    nation.strNazione = QStringLiteral("ITALIA");
    nation.strValuta = QStringLiteral("EUR");
    tables.m_arrPriceXml.push_back(nation);
    CCachedTables *const before = ActiveCachedTables();
    SetActiveCachedTables(&tables);
    bool waited = false, ran = false;
    // The hook stands in for the blocking wait and just notes that someone asked for the tables.
    SetCachedTablesWait([&] { waited = true; });
    {
        CZolvaDoc doc;
        CMainFrame now(&doc);
        // A frame made without the deferred option refuses the step and returns false, so a caller
        // has to be ready to run the work itself.
        EXPECT_FALSE(now.AfterFirstPaint([] {}));
    }
    EXPECT_FALSE(waited);
    {
        CZolvaDoc doc;
        // The second argument postpones the work on the hidden panes, and with it the reading of
        // the tables. The next two checks show that constructing the frame neither waited nor
        // filled in the currency.
        CMainFrame frame(&doc, CMainFrame::HiddenPanes::AfterFirstPaint);
        EXPECT_FALSE(waited);
        EXPECT_EQ(frame.OptionsBar()->Items()[4].m_strText, QString());
        // Asserted because the rest depends on the step being accepted. The step asks for the
        // tables itself, so `waited` can turn true only by way of it.
        ASSERT_TRUE(frame.AfterFirstPaint([&] {
            ran = true;
            WaitForCachedTables();
        }));
        frame.resize(1200, 800);
        frame.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));
        // The step runs from the event loop at some point after the first paint. Polling with a
        // limit of 3000 ms copes with a slow machine, and a step that never runs fails here
        // instead of hanging.
        ASSERT_TRUE(QTest::qWaitFor([&] { return ran; }, 3000));
        EXPECT_TRUE(waited);
        // Item 4 was empty before the paint. It has its text now without another call from the
        // test, so the frame refreshed the bar once the step had run.
        EXPECT_EQ(frame.OptionsBar()->Items()[4].m_strText, QStringLiteral(" EUR"));
    }
    // Both registrations point at locals of this test and are undone before these disappear.
    SetCachedTablesWait(nullptr);
    SetActiveCachedTables(before);
}

// The program's splash goes up over its painted main window: not on the way
// to the first paint, but in the step that follows it, before the start's
// other steps and before any input, which hides it.
TEST_F(MainFrameTest, TheSplashGoesUpOverThePaintedWindowBeforeAnyInput)
{
    // The brand decides which picture the splash uses, so it is set before the shell starts.
    theApp.m_nBrand = 1;
    // The folder and the splash switch go back however the test ends.
    const auto restore = qScopeGuard([previous = QDir::currentPath()] {
        // The previous folder was captured when the guard was made, ahead of the setCurrent call
        // below. The guard runs on every way out, including a failed ASSERT.
        CSplashWnd::EnableSplash(false);
        QDir::setCurrent(previous);
    });
    // The picture is written into the test's own folder, which then becomes the current one, so
    // the splash finds it by its relative path.
    ASSERT_TRUE(QDir().mkpath(m_dir.file(QStringLiteral("bmp"))));
    QFile svg(m_dir.file(QStringLiteral("bmp/Mirten.svg")));
    ASSERT_TRUE(svg.open(QIODevice::WriteOnly));
    svg.write("<svg xmlns='http://www.w3.org/2000/svg' width='300' height='200'><rect width='300' height='200' "
              "fill='navy'/></svg>");
    // Closing flushes the file; the picture has to be complete on disk before the shell loads it.
    svg.close();
    QDir::setCurrent(m_dir.path());
    {
        CAppShell shell;
        shell.EnableSplash(true);
        const CSingleDocTemplate docTemplate(128, QStringLiteral("CZolvaDoc"), QStringLiteral("CMainFrame"),
                                             QStringLiteral("CZolvaView"));
        ASSERT_TRUE(shell.ProcessShellCommand(CCommandLineInfo(), docTemplate));
        bool ran = false, splashUp = false;
        // The step has to be handed over before the window is shown. It samples the splash at the
        // moment it runs, which shows that the splash was already up ahead of the start's other
        // steps.
        ASSERT_TRUE(shell.RunAfterFirstPaint([&] {
            ran = true;
            splashUp = CSplashWnd::Current() && CSplashWnd::Current()->isVisible();
        }));
        shell.ShowMainWindow();
        CMainFrame *frame = shell.MainFrame();
        ASSERT_NE(frame, nullptr);
        // Showing the window does not paint it yet, since no events have been processed, so there
        // must be no splash at this point.
        EXPECT_EQ(CSplashWnd::Current(), nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(frame));
        ASSERT_TRUE(QTest::qWaitFor([&] { return ran; }, 3000));
        EXPECT_TRUE(splashUp);
        ASSERT_NE(CSplashWnd::Current(), nullptr);
        // With the frame's window as transient parent the window system keeps the splash above it,
        // and the equal centres show it was placed over the frame.
        EXPECT_EQ(CSplashWnd::Current()->windowHandle()->transientParent(), frame->windowHandle());
        EXPECT_EQ(CSplashWnd::Current()->geometry().center(), frame->geometry().center());
        // The key goes to the frame and not to the splash: input anywhere in the program has to
        // take it down.
        QTest::keyClick(frame, Qt::Key_Escape);
        // Accepts a splash that is already destroyed as well as one that is merely hidden.
        EXPECT_FALSE(CSplashWnd::Current() && CSplashWnd::Current()->isVisible());
        CSplashWnd::HideSplashScreen();
    }
}

// The options bar gives the unit's outer height as the data sheet does:
// the casing's height, never a line's inner one, and the base frame beside
// it when the unit stands on one.
TEST_F(MainFrameTest, OptionsBarShowsTheOuterHeightWithItsBaseFrame)
{
    theApp.m_nBrand = 1;
    CZolvaDoc doc;
    CMainFrame frame(&doc);
    COffer &u = *doc.GetOffer();
    u.IDMacchina = 12;
    // The casing height and the height of the second line are equal here, so the expected figure
    // does not depend on which of the two is read.
    u.Altezza = u.AltezzaRip = 1830;
    u.Base = u.Baserip = 1500;
    const struct {
        int base;
        const char *height;
    } cases[] = {
        {1, "1830"},
        {2, "1830+100"},
        {3, "1830+100"},
    };
    // One frame and one offer serve all cases; the refresh alone must pick up the changed base.
    // Base 1 adds nothing, 2 and 3 add "+100" as separate text and not as a sum of 1930.
    for (const auto &c : cases) {
        u.Basamento = c.base;
        frame.UpdateStatusBar(false);
        // The width is worked out from the same unit functions and not written as a number, so the
        // test stays on the height. The dash after it stands where no length is known.
        const int w = u.GetUnitWidthAt(99) + u.GetProfileAllowance(-1.0);
        EXPECT_EQ(frame.OptionsBar()->Items()[2].m_strText,
                  QStringLiteral("T130860 %1x%2x- mm").arg(w).arg(QLatin1String(c.height)))
            << c.base;
    }
}

TEST_F(MainFrameTest, MenuTextsAndPopupPruning)
{
    theApp.m_nBrand = 1;
    CMainFrame frame(nullptr);
    // The action is found by its command id, and its label is the text of a different id: command
    // 32777 shows text 12500.
    EXPECT_EQ(frame.Action(32777)->text(), QStringLiteral("T12500"));
    EXPECT_EQ(frame.Action(31031)->text(), QStringLiteral("T10230"));
    EXPECT_EQ(frame.Action(57664)->text(), QStringLiteral("T12640"));
    EXPECT_EQ(frame.menuBar()->findChild<QMenu *>(QStringLiteral("menuFile"))->title(), QStringLiteral("T12501"));
    EXPECT_EQ(frame.menuBar()->findChild<QMenu *>(QStringLiteral("menuSections10020"))->title(),
              QStringLiteral("T10020"));

    // Collects the command ids a popup really offers. Separators are skipped, as they carry no
    // command.
    auto commandsOf = [](QMenu *menu) {
        std::vector<int> ids;
        for (QAction *a : menu->actions())
            if (!a->isSeparator())
                ids.push_back(a->data().toInt());
        return ids;
    };
    // Two levels act independently: 32842 appears with a first level of 10 and not with 9, and
    // 32901 with a second level of 5. The last case has both.
    struct Case {
        unsigned key001, kyio;
        std::vector<int> options;
    };
    // The archives and the glossary are for every user.
    for (const Case &c : {Case{0, 0, {32773, 32907, 32828, 32835}}, Case{10, 0, {32773, 32842, 32907, 32828, 32835}},
                          Case{9, 5, {32773, 32901, 32907, 32828, 32835}},
                          Case{10, 5, {32773, 32842, 32901, 32907, 32828, 32835}}}) {
        SetLevels(c.key001, c.kyio);
        // A new frame for each pair of levels starts with an unpruned menu, so one case cannot
        // pass on what an earlier one removed.
        CMainFrame levels(nullptr);
        QMenu *options = levels.menuBar()->findChild<QMenu *>(QStringLiteral("menuOptions"));
        // The pruning happens when a popup is about to open, so the test makes that call itself;
        // before it the menu still holds its full list.
        levels.OnShowPopupMenu(options);
        EXPECT_EQ(commandsOf(options), c.options) << c.key001 << " " << c.kyio;
    }
    QMenu *filters = frame.menuBar()->findChild<QMenu *>(QStringLiteral("menuSections10010"));
    frame.OnShowPopupMenu(filters);
    EXPECT_EQ(commandsOf(filters), (std::vector<int>{31010, 31011, 31012, 31013, 31009}));
    QMenu *view = frame.menuBar()->findChild<QMenu *>(QStringLiteral("menuView"));
    frame.OnShowPopupMenu(view);
    EXPECT_EQ(commandsOf(view), (std::vector<int>{59392, 59393}));
}

TEST(MainFrame, ToolbarTooltipsAreLanguageTexts)
{
    SetTextLookup([](int id) { return QStringLiteral("T%1").arg(id); });
    const std::pair<int, int> cases[] = {{32777, 12500}, {57665, 240}, {32909, 13486}, {32848, 13380}, {57664, 135070}};
    for (const auto &[command, id] : cases) {
        QString text;
        // The result says whether the command has a tooltip text, and the text itself comes back
        // through the second argument. Command 32887 has none and gives false.
        EXPECT_TRUE(CMainFrame::GetToolbarButtonToolTipText(command, text));
        EXPECT_EQ(text, QStringLiteral("T%1").arg(id));
    }
    QString none;
    EXPECT_FALSE(CMainFrame::GetToolbarButtonToolTipText(32887, none));
    // The frame is made while the lookup is set, because its actions take their tooltips at
    // construction.
    CMainFrame frame(nullptr);
    EXPECT_EQ(frame.Action(32776)->toolTip(), QStringLiteral("T12520"));
    SetTextLookup({});
}

TEST_F(MainFrameTest, DocksAndIdsAreWhereUsersFindThem)
{
    CZolvaDoc doc;
    CMainFrame frame(&doc);
    EXPECT_EQ(frame.dockWidgetArea(frame.SectionPane()), Qt::BottomDockWidgetArea);
    EXPECT_EQ(frame.SectionPane()->allowedAreas(), Qt::BottomDockWidgetArea);
    EXPECT_EQ(frame.dockWidgetArea(frame.PalettePane()), Qt::LeftDockWidgetArea);
    EXPECT_EQ(frame.dockWidgetArea(frame.TabPropPane()), Qt::RightDockWidgetArea);
    // The ids live on as object names, so a widget that loses its name cannot be found by code
    // that still asks for the number.
    for (int id : {59648, 59649, 59650, 119, 59392, 59393, 59397, 59398, 113})
        EXPECT_NE(frame.findChild<QWidget *>(frame_ids::WindowName(id)), nullptr) << id;
    EXPECT_EQ(frame.PalettePane()->windowTitle(), QStringLiteral("T40010"));
    EXPECT_EQ(frame.TabPropPane()->windowTitle(), QStringLiteral("T911156"));
    EXPECT_EQ(frame.SectionPane()->windowTitle(), EditionStringsFor(theApp.m_nBrand)->companyLine);
    // "Toolbar" left of the "CAD bar", the options bar on the row below.
    frame.show();
    // Positions are meaningless until the window is shown and its layout events have been handled.
    QApplication::processEvents();
    EXPECT_LT(frame.MainToolBar()->x(), frame.CadBar()->x());
    EXPECT_EQ(frame.MainToolBar()->y(), frame.CadBar()->y());
    EXPECT_GT(frame.OptionsToolBar()->y(), frame.MainToolBar()->y());
}

// The controls tab is not the one shown at start: its tree is filled when
// it is shown, never shown stale.
TEST_F(MainFrameTest, ControlsTreeFilledWhenItsTabIsShown)
{
    // Decides whether the controls tab exists, so it must be set before the frame is made.
    SetOptionValue(QStringLiteral("REGOLAZIONE"), 1.0);
    CZolvaDoc doc;
    CMainFrame frame(&doc);
    frame.show();
    QTabWidget *tabs = frame.TabPropPane()->Tabs();
    ASSERT_EQ(tabs->count(), 2);
    auto *tree = static_cast<QTreeWidget *>(tabs->widget(1));
    // The tree is taken straight from the tab widget and is still empty, although the frame is
    // already on screen.
    EXPECT_EQ(tree->topLevelItemCount(), 0);
    // Changing the tab is the only thing done between the empty and the filled state, so the
    // showing of the tree must trigger the fill.
    tabs->setCurrentIndex(1);
    ASSERT_TRUE(tree->isVisible());
    ASSERT_EQ(tree->topLevelItemCount(), 1);
    EXPECT_EQ(tree->topLevelItem(0)->text(0), QStringLiteral("T911168"));
    // Shown, it follows each refresh at once.
    tree->clear();
    // The tree was emptied by hand just before, so the item found afterwards can only come from
    // this refresh.
    frame.TabPropPane()->Refresh(true, 2);
    EXPECT_EQ(tree->topLevelItemCount(), 1);
    SetOptionValue(QStringLiteral("REGOLAZIONE"), 0.0);
}

TEST_F(MainFrameTest, ControlsTabOnlyWithControls)
{
    // Without controls the tab is not made at all, rather than hidden; ControlsTree() then returns
    // null and callers have to expect that.
    for (double regolazione : {0.0, 1.0}) {
        SetOptionValue(QStringLiteral("REGOLAZIONE"), regolazione);
        CZolvaDoc doc;
        CMainFrame frame(&doc);
        QTabWidget *tabs = frame.TabPropPane()->Tabs();
        ASSERT_EQ(tabs->count(), regolazione > 0 ? 2 : 1);
        EXPECT_EQ(tabs->tabText(0), QStringLiteral("T911166"));
        if (regolazione > 0) {
            EXPECT_EQ(tabs->tabText(1), QStringLiteral("T911167"));
            // An uncalculated unit: one header.
            CFoldersTreeRegolazione *tree = frame.TabPropPane()->ControlsTree();
            // The accessor gives a filled tree although neither the frame nor the tab was shown,
            // whereas the widget fetched from the tabs in the previous test was still empty.
            ASSERT_EQ(tree->topLevelItemCount(), 1);
            EXPECT_EQ(tree->topLevelItem(0)->text(0), QStringLiteral("T911168"));
            EXPECT_EQ(tree->topLevelItem(0)->data(0, Qt::UserRole).toInt(), 11000);
            // Qt::UserRole holds the item's id, and the role after it a number that depends on the
            // kind of node, 19 for this header.
            EXPECT_EQ(tree->topLevelItem(0)->data(0, Qt::UserRole + 1).toInt(), 19);
        } else {
            EXPECT_EQ(frame.TabPropPane()->ControlsTree(), nullptr);
        }
    }
}

namespace {
// Ecodesign answers fixed in advance. The level and the tier are open members, so a test can
// change them between two fills and reach each verdict without a real calculation.
struct FixedEcodesign : CEcodesignHooks {
    int level = 2;
    bool tier2018 = true;
    int CheckErpCompliance(COffer &) override { return level; }
    bool IsErp2018TierInForce(COffer &) override { return tier2018; }
    int HasHeatRecovery(COffer &) override { return 1; }
    std::vector<int> ErpUnitKindTexts(COffer &) override { return {911101, 979804, 911103}; }
    bool MeetsErp2018(COffer &, double) override { return true; }
    double CalcSfpInt(COffer &, double, double) override { return 210.5; }
    double CalcReferenceFilterDpF7(COffer &) override { return 120.0; }
    double CalcReferenceFilterDpM5(COffer &) override { return 80.0; }
    ErpFigures Figures(COffer &) override
    {
        ErpFigures f;
        // The scales differ: the recovery efficiency is already a percentage and shows as 76.50 %,
        // while the two efficiencies below are fractions, so 0.6 shows as 60.00 %.
        f.recoveryEfficiency = 76.5;
        f.sfpFirst = 900;
        f.sfpSecond = 800;
        f.powerFirst = 2.5;
        f.powerSecond = 1.5;
        f.effFirst = 0.6;
        f.effSecond = 0.5;
        return f;
    }
};

// The names in their order are enough to see which rows a case adds or drops.
QStringList RowNames(QTreeWidgetItem *group)
{
    QStringList names;
    for (int i = 0; i < group->childCount(); ++i)
        names << group->child(i)->text(0);
    return names;
}
} // namespace

TEST_F(MainFrameTest, ErpPaneWithEcodesignOffAndOn)
{
    COffer offer;
    CWorkspacePropsBar pane;
    pane.FillErpProperties(&offer, true);
    ASSERT_EQ(pane.topLevelItemCount(), 1);
    EXPECT_EQ(pane.topLevelItem(0)->text(0), QStringLiteral("T99285"));
    // Check off: "not requested", as on the data sheet, and not in the warning colour.
    EXPECT_EQ(pane.topLevelItem(0)->child(0)->text(1), QStringLiteral("T911160"));
    // No brush means the cell keeps the normal text colour; a check that was not requested must
    // not look like a failed one.
    EXPECT_EQ(pane.topLevelItem(0)->child(0)->foreground(1).style(), Qt::NoBrush);

    FixedEcodesign eco;
    // The pane reaches the figures through this global pointer. It refers to a local, so it is set
    // back to null at the end of the test.
    SetEcodesignHooks(&eco);
    offer.ECO = 1;
    pane.FillErpProperties(&offer, true);
    // The verdict group stays first and the figures follow as a second group, which exists while
    // the check is on.
    ASSERT_EQ(pane.topLevelItemCount(), 2);
    EXPECT_EQ(pane.topLevelItem(0)->child(0)->text(1), QStringLiteral("T911165"));
    EXPECT_EQ(pane.topLevelItem(0)->child(0)->foreground(1).color(), QColor(0, 128, 0));
    QTreeWidgetItem *group = pane.topLevelItem(1);
    EXPECT_EQ(group->text(0), QStringLiteral("T911114"));
    // No split: no second-line rows and no M5 row; tier 2018: no first SFP row.
    EXPECT_EQ(RowNames(group), (QStringList{QStringLiteral("T911082"), QStringLiteral("T911149"),
                                            QStringLiteral("T911151"), QStringLiteral("T911152"),
                                            QStringLiteral("T911153 - T911154"), QStringLiteral("T911093 - T911154"),
                                            QStringLiteral("T14630 F7")}));
    // An invisible break after each semicolon lets the pane wrap the kinds.
    EXPECT_EQ(group->child(0)->text(1), QStringLiteral("T911101;\u200BT979804;\u200BT911103"));
    // The tooltip has the same list without the invisible breaks, as nothing needs to wrap there.
    EXPECT_EQ(group->child(0)->toolTip(1), QStringLiteral("T911101;T979804;T911103"));
    EXPECT_EQ(group->child(1)->text(1), QStringLiteral("76.50 %"));
    EXPECT_EQ(group->child(3)->text(1), QString::fromUtf8("210.50 W/(m³/s)"));
    EXPECT_EQ(group->child(5)->text(1), QStringLiteral("60.00 %"));
    EXPECT_EQ(group->child(6)->text(1), QStringLiteral("120.00 Pa"));

    // With a split the second line's rows and M5 join; refilling keeps one group.
    offer.PosRipresa = 2;
    // With the earlier tier the row for the first SFP comes in too. Together with the split the
    // seven rows become eleven, and the M5 filter is the last, at index 10.
    eco.tier2018 = false;
    eco.level = 1;
    pane.FillErpProperties(&offer, true);
    // Still two groups after a second fill: the old ones are replaced and not added to.
    ASSERT_EQ(pane.topLevelItemCount(), 2);
    EXPECT_EQ(pane.topLevelItem(0)->child(0)->text(1), QStringLiteral("T911146"));
    EXPECT_EQ(RowNames(pane.topLevelItem(1)).size(), 11);
    EXPECT_EQ(pane.topLevelItem(1)->child(10)->text(1), QStringLiteral("80.00 Pa"));
    // Level -99, a bidirectional unit without heat recovery: not compliant,
    // its figures shown.
    eco.level = -99;
    pane.FillErpProperties(&offer, true);
    EXPECT_EQ(pane.topLevelItemCount(), 2);
    EXPECT_EQ(pane.topLevelItem(0)->child(0)->text(1), QStringLiteral("T911148"));
    // The verdict by level and tier in force: green exactly when the unit
    // meets the tier in force.
    offer.PosRipresa = -1;
    // The level alone does not decide. Level 1 is green under the earlier tier and red under the
    // 2018 one, while level 2 is green under both.
    struct Case {
        int level;
        bool tier2018;
        const char *status;
        bool green;
    };
    const Case cases[] = {{2, true, "T911165", true},   {1, true, "T911148", false}, {0, true, "T911148", false},
                          {2, false, "T911147", true},  {1, false, "T911146", true}, {0, false, "T911148", false},
                          {-99, true, "T911148", false}};
    for (const Case &c : cases) {
        // The pane holds a pointer to this object, so changing its members is enough; it need not
        // be registered again.
        eco.level = c.level;
        eco.tier2018 = c.tier2018;
        pane.FillErpProperties(&offer, true);
        // Fetched again after each fill, because a refill replaces the items and an older pointer
        // would no longer be valid.
        QTreeWidgetItem *status = pane.topLevelItem(0)->child(0);
        EXPECT_EQ(status->text(1), QString::fromLatin1(c.status)) << c.level << " " << c.tier2018;
        EXPECT_EQ(status->foreground(1).color(), c.green ? QColor(0, 128, 0) : QColor(128, 0, 0))
            << c.level << " " << c.tier2018;
    }
    // Switching the check off again drops the figures and the verdict.
    offer.ECO = 0;
    // The hooks are still registered here, so it is the offer's own switch that removes the
    // figures.
    pane.FillErpProperties(&offer, true);
    EXPECT_EQ(pane.topLevelItemCount(), 1);
    EXPECT_EQ(pane.topLevelItem(0)->child(0)->text(1), QStringLiteral("T911160"));
    SetEcodesignHooks(nullptr);
}

namespace {
using CatcherView = zolva::test::MessageCatcher<QWidget>;
}

// A form taller than the section pane scrolls: its lower controls stay
// reachable, and a short one needs no scroll bar.
TEST_F(MainFrameTest, ATallFormScrollsInTheSectionPane)
{
    CZolvaDoc doc;
    CMainFrame frame(&doc);
    frame.resize(1000, 700);
    frame.show();
    CWorkspaceBar *pane = frame.SectionPane();
    // The section pane puts its view inside a scroll area, and that area is the dock's widget; the
    // view itself has to be asked for separately.
    auto *scroll = qobject_cast<QScrollArea *>(pane->widget());
    ASSERT_NE(scroll, nullptr);

    auto *tall = new QWidget;
    auto *column = new QVBoxLayout(tall);
    auto *last = new QLineEdit;
    // Forty rows and one field after them. The field is the control that would be cut off first if
    // the form were squeezed into the pane.
    for (int i = 0; i < 40; ++i)
        column->addWidget(new QLabel(QStringLiteral("row %1").arg(i)));
    column->addWidget(last);
    pane->SwitchView(tall, 0);
    QApplication::processEvents();
    // Makes sure the form really is too tall with the fonts of this machine, since otherwise the
    // scroll checks would prove nothing.
    ASSERT_GT(tall->minimumSizeHint().height(), scroll->viewport()->height());
    EXPECT_GT(scroll->verticalScrollBar()->maximum(), 0);
    EXPECT_GE(tall->height(), tall->minimumSizeHint().height()); // nothing squeezed off
    scroll->ensureWidgetVisible(last);
    QApplication::processEvents();
    // A widget scrolled out of sight has an empty visible region even though isVisible() is true,
    // so the region is what has to be tested.
    EXPECT_TRUE(last->visibleRegion().boundingRect().height() > 0);

    // Passing null brings the placeholder back. It fits the pane, so the scroll range must fall to
    // 0 again.
    pane->SwitchView(nullptr, 0);
    QApplication::processEvents();
    EXPECT_EQ(scroll->verticalScrollBar()->maximum(), 0);
}

TEST_F(MainFrameTest, SectionPaneSwitchHints)
{
    CZolvaDoc doc;
    CMainFrame frame(&doc);
    CWorkspaceBar *pane = frame.SectionPane();
    auto *a = new CatcherView;
    a->setObjectName(QStringLiteral("id32007"));
    auto *b = new CatcherView;
    b->setObjectName(QStringLiteral("id32008"));

    // Hint 0: shown without messages; the view takes the pane's id.
    pane->SwitchView(a, 0);
    // Pane and view trade names: the shown view answers to id113 and the placeholder takes over
    // id32007. Code that looks for the pane's id therefore finds whatever is on show.
    EXPECT_EQ(pane->CurrentView(), a);
    EXPECT_TRUE(a->messages.empty());
    EXPECT_EQ(a->objectName(), QStringLiteral("id113"));
    EXPECT_EQ(pane->Placeholder()->objectName(), QStringLiteral("id32007"));
    EXPECT_EQ(frame.ActiveView(), a);

    // Hint -99: the old view gets no deactivation, the new one its activation.
    pane->SwitchView(b, -99);
    // The old view is hidden without being told, which is what sets this hint apart from hint 1
    // below.
    EXPECT_TRUE(a->messages.empty());
    EXPECT_EQ(b->messages, (std::vector<unsigned>{unsigned(UM_VIEW_ACTIVATED)}));
    EXPECT_TRUE(a->isHidden());

    // Hint 1: both messages.
    pane->SwitchView(a, 1);
    // The lists add up over the whole test: the first entry of b is from the earlier switch, the
    // second from this one. For a this is its very first message.
    EXPECT_EQ(b->messages, (std::vector<unsigned>{unsigned(UM_VIEW_ACTIVATED), unsigned(UM_VIEW_DEACTIVATED)}));
    EXPECT_EQ(a->messages, (std::vector<unsigned>{unsigned(UM_VIEW_ACTIVATED)}));

    // Hint 1000 while the placeholder is current: only the active view changes.
    pane->SwitchView(nullptr, 0);
    // The list is emptied after the placeholder is back, so that a message caused by the next
    // switch would stand alone.
    a->messages.clear();
    // With no active view beforehand, the placeholder found below must have been activated by the
    // hint itself, though the view passed in was a.
    frame.SetActiveView(nullptr);
    pane->SwitchView(a, 1000);
    EXPECT_EQ(pane->CurrentView(), pane->Placeholder());
    EXPECT_EQ(frame.ActiveView(), pane->Placeholder());
    EXPECT_TRUE(a->messages.empty());
}

TEST(EmptyView, NeverShowsItsMessageField)
{
    QWidget pane;
    // The view becomes a child of the pane and takes the id and size expected below, so it is
    // deleted with the pane.
    CEmptyView *view = CEmptyView::CreateInPane(&pane);
    EXPECT_EQ(view->objectName(), QStringLiteral("id113"));
    EXPECT_EQ(view->geometry(), QRect(0, 0, 300, 300));
    pane.show();
    view->MessageField()->setText(QStringLiteral("x"));
    for (unsigned msg : {unsigned(UM_PLACEHOLDER_TEXT), unsigned(UM_VIEW_ACTIVATED), unsigned(UM_VIEW_DEACTIVATED)}) {
        // Shown again on each round, because the round before has hidden it; otherwise later
        // messages would pass without doing anything.
        view->MessageField()->show();
        EXPECT_TRUE(SendViewMessage(view, msg, 2, 0));
        EXPECT_TRUE(view->MessageField()->isHidden());
        EXPECT_TRUE(view->MessageField()->text().isEmpty());
    }
    // Another text id: still hidden.
    SendViewMessage(view, UM_PLACEHOLDER_TEXT, 5, 0);
    // The loop left the field hidden, and a text id other than 2 must not bring it up.
    EXPECT_TRUE(view->MessageField()->isHidden());
}

TEST_F(MainFrameTest, DocumentCommandRules)
{
    zolva::test::ScopedTestSections sections;
    CZolvaDoc doc;
    COffer &offer = *doc.GetOffer();
    // An empty unit: nothing to price or print.
    EXPECT_FALSE(doc.CanCalcPrice());
    // Two different rules for printing: one for the preview and one for the accelerator. The steps
    // below change one condition at a time to show where they part.
    EXPECT_FALSE(doc.CanPrintPreview());
    EXPECT_FALSE(doc.CanPrintAccelerator());
    // Without sections, a glossary line allows printing.
    offer.m_arrGlossary.push_back(std::make_unique<przgloss>());
    EXPECT_TRUE(doc.CanPrintPreview());
    EXPECT_TRUE(doc.CanPrintAccelerator());
    offer.m_bRunAround = 1;
    // A run-around unit loses the preview but keeps the accelerator, which goes only when
    // production mode is added.
    EXPECT_FALSE(doc.CanPrintPreview());
    EXPECT_TRUE(doc.CanPrintAccelerator());
    offer.m_bProductionMode = 1;
    EXPECT_FALSE(doc.CanPrintAccelerator());
    offer.m_bRunAround = 0;
    offer.m_bProductionMode = 0;
    // A calculated unit can be priced, not in production mode.
    auto *fan = zolva::test::AddTestSection<zolva::test::TestFan>(offer, SECT_FAN);
    ASSERT_NE(fan, nullptr);
    // Pricing needs a calculated unit, so the section is calculated and the unit given a width
    // before the rule is asked.
    fan->Calculate(1);
    offer.Base = 1200;
    EXPECT_TRUE(doc.CanCalcPrice());
    EXPECT_FALSE(doc.CanPrintPreview()); // sections and not priced
    // Changing this flag alone turns the answer from yes to no, with the calculated unit left as
    // it is.
    offer.m_bProductionMode = 1;
    EXPECT_FALSE(doc.CanCalcPrice());
}

TEST_F(MainFrameTest, CloseQuestions)
{
    zolva::test::ScopedTestSections sections;
    CZolvaDoc doc;
    COffer &offer = *doc.GetOffer();
    // The recorders take the place of the message boxes and the offer sheets. Answers are queued
    // before the call that asks, because QuerySaveUnit does not return until it has one.
    MessageRecorder boxes;
    OfferDialogsRecorder sheets;

    // Not modified: nothing asked.
    EXPECT_TRUE(doc.QuerySaveUnit(false));
    EXPECT_TRUE(boxes.texts().isEmpty());

    // An imported offer without number asks 60310 first, even unmodified.
    offer.Progr = -999;
    boxes.queueAnswer(IDNO);
    // The result means that closing may go on. Here No stops it, and Yes lets it continue.
    EXPECT_FALSE(doc.QuerySaveUnit(false));
    EXPECT_EQ(boxes.texts(), QStringList{QStringLiteral("T60310")});
    boxes.clear();
    boxes.queueAnswer(IDYES);
    EXPECT_TRUE(doc.QuerySaveUnit(false));
    // An ordinary number again, so that this question does not come ahead of the ones tested next.
    offer.Progr = 1;
    boxes.clear();

    // Modified without sections or machine: never offered for saving.
    doc.SetModifiedFlag();
    // The modified flag is set from here on, so each silent pass below is due to a missing section
    // or machine and not to an unchanged unit.
    EXPECT_TRUE(doc.QuerySaveUnit(false));
    zolva::test::AddTestSection<zolva::test::TestFan>(offer, SECT_FAN);
    offer.IDMacchina = -1;
    EXPECT_TRUE(doc.QuerySaveUnit(false));
    EXPECT_TRUE(boxes.texts().isEmpty());

    // A modified unit with machine and sections asks 130680.
    offer.IDMacchina = 3;
    // Cancel and No differ: Cancel keeps the program open, No lets it close without saving, and
    // neither brings up a sheet.
    boxes.queueAnswer(IDCANCEL);
    EXPECT_FALSE(doc.QuerySaveUnit(false));
    EXPECT_EQ(boxes.texts(), QStringList{QStringLiteral("T130680")});
    boxes.queueAnswer(IDNO);
    EXPECT_TRUE(doc.QuerySaveUnit(false));
    EXPECT_EQ(sheets.choicesAsked(), 0);
    // Yes with a cancelled sheet keeps the program open.
    boxes.queueAnswer(IDYES);
    // Yes goes through two separate queues, first the message box and then the sheet. Cancelling
    // the sheet counts as not saved, so the answer is false.
    sheets.queueChoice(OfferSaveChoice::Cancelled);
    EXPECT_FALSE(doc.QuerySaveUnit(true));
    EXPECT_EQ(sheets.choicesAsked(), 1);
    ASSERT_EQ(sheets.forbidFlags().size(), 1u);
    // The argument given to QuerySaveUnit is handed on to the sheet as its flag.
    EXPECT_TRUE(sheets.forbidFlags()[0]);
}

// In the second case the bar starts at 60 + 4 * 4 + 16 = 92 and at 100 % takes all that is left of
// the 400 pixels, 308. A height of 20 loses 2 at the top and 2 at the bottom, which leaves 16.
TEST(ProgressBar, RectangleInThePane)
{
    // 50 % of a 400-pixel pane, empty message: the left 200 pixels, a tenth
    // of the height off the top and the bottom.
    EXPECT_EQ(CStatusProgressBar::BarRect(QRect(10, 0, 400, 20), 0, 4, 50, false), QRect(10, 2, 200, 16));
    // A message moves the bar right by its width, four blanks and 16.
    EXPECT_EQ(CStatusProgressBar::BarRect(QRect(0, 0, 400, 20), 60, 4, 100, true), QRect(92, 2, 308, 16));
}

TEST_F(MainFrameTest, ProgressBarFindsTheStatusBar)
{
    {
        // No main window: nothing at all.
        AfxSetMainWnd(nullptr);
        // The bar looks for the status bar through the program's main window. With none it stays
        // uncreated, and its methods must do nothing instead of failing, as long calculations may
        // also run without a window.
        CStatusProgressBar none(QString(), 40, 100, false, 0);
        EXPECT_FALSE(none.IsCreated());
        EXPECT_FALSE(none.SetRange(0, 3));
        none.StepIt();
    }
    CZolvaDoc doc;
    CMainFrame frame(&doc);
    // Registers the frame as the main window, which is how the bar created below can find its
    // status bar without being given the frame.
    AfxSetMainWnd(&frame);
    frame.resize(1000, 700);
    frame.show();
    QApplication::processEvents();
    {
        CStatusProgressBar bar(QString(), 40, 100, false, 0);
        ASSERT_TRUE(bar.IsCreated());
        EXPECT_TRUE(bar.SetRange(0, 3));
        // The bar starts at 0 and advances one step a call, so two calls in a range of 0 to 3
        // leave it at 2.
        bar.StepIt();
        bar.StepIt();
        EXPECT_EQ(bar.Bar()->value(), 2);
        EXPECT_TRUE(bar.Bar()->isVisible());
        const QRect pane = frame.StatusPane(0)->geometry();
        EXPECT_EQ(bar.LastRect().left(), pane.left());
        // Forty per cent, computed by taking 60 per cent off, and the rounding makes the order
        // matter: for a width of 68 this gives 68 - 40 = 28, while 40 * 68 / 100 would give 27.
        EXPECT_EQ(bar.LastRect().width(), pane.width() - (60 * pane.width()) / 100);
    }
    // The inner block has ended, and the widget must be gone at once, without an event loop turn
    // to delete it later.
    EXPECT_EQ(frame.statusBar()->findChildren<QProgressBar *>().size(), 0);
    // The pane it used says "ready" in the window's language again.
    EXPECT_EQ(frame.StatusPane(0)->text(), LookupText(1570004));
    // The frame is about to be destroyed, so the global pointer is cleared before it can dangle.
    AfxSetMainWnd(nullptr);
}

namespace {
// Records which dialog was asked for and with what argument, and shows nothing. Its answer of
// false stands for Cancel.
struct FakeFrameDialogs : IFrameDialogs {
    std::vector<bool> runs;
    std::vector<QString> editors;
    bool RunCalcParameters(CZolvaDoc *, bool pelva) override
    {
        runs.push_back(pelva);
        return false;
    }
    void RunArchives(QWidget *parent) override { editors.push_back(parent ? parent->objectName() : QString()); }
    void RunGlossary(CZolvaDoc &) override { editors.push_back(QStringLiteral("glossary")); }
};
} // namespace

TEST_F(MainFrameTest, PriceMultiplierCommandsCheckTheLevels)
{
    FakeFrameDialogs dialogs;
    SetFrameDialogs(&dialogs);
    CZolvaDoc doc;
    CMainFrame frame(&doc);
    // The limits are tested from both sides: a first level of 9 is refused and 10 accepted, and a
    // second level of 4 is refused and 5 accepted. Neither level opens the other's dialog.
    struct Case {
        unsigned key001, kyio;
        bool first, second;
    };
    for (const Case &c : {Case{9, 4, false, false}, Case{10, 4, true, false}, Case{0, 5, false, true}}) {
        SetLevels(c.key001, c.kyio);
        dialogs.runs.clear();
        // The command's result tells whether the dialog was opened and not how it was closed: the
        // fake always answers false, yet the command returns true where the level allows it.
        EXPECT_EQ(frame.OnCalcParameters(false), c.first);
        EXPECT_EQ(frame.OnCalcParameters(true), c.second);
        std::vector<bool> expected;
        if (c.first)
            expected.push_back(false);
        if (c.second)
            expected.push_back(true);
        // Compares the arguments in order, so a command that opened the other multiplier's dialog
        // would be caught as well as one that opened none.
        EXPECT_EQ(dialogs.runs, expected);
    }
    SetFrameDialogs(nullptr);
    // Without dialogs: Cancel.
    EXPECT_FALSE(RunCalcParameters(&doc, false));
}

TEST_F(MainFrameTest, TheOptionsMenuReachesTheArchivesAndTheGlossary)
{
    FakeFrameDialogs dialogs;
    SetFrameDialogs(&dialogs);
    CZolvaDoc doc;
    CMainFrame frame(&doc);
    // Gives the frame a name the fake can record, which shows that the archives dialog gets the
    // frame as its parent.
    frame.setObjectName(QStringLiteral("frame"));
    // Both levels at 0, the lowest case, since these two commands must be there for every user.
    SetLevels(0, 0);
    QMenu *options = frame.menuBar()->findChild<QMenu *>(QStringLiteral("menuOptions"));
    frame.OnShowPopupMenu(options);
    for (int command : {32828, 32835}) {
        QAction *action = frame.Action(command);
        ASSERT_NE(action, nullptr) << command;
        EXPECT_TRUE(options->actions().contains(action)) << command;
        EXPECT_EQ(action->text(), QStringLiteral("T%1").arg(command == 32828 ? 996000 : 996001));
        // Goes through the action and not through a method call, so the link from the menu entry
        // to the dialog is tested too.
        action->trigger();
    }
    EXPECT_EQ(dialogs.editors, (std::vector<QString>{QStringLiteral("frame"), QStringLiteral("glossary")}));
    SetFrameDialogs(nullptr);
}

TEST_F(MainFrameTest, ControlsTreeItemsOnAFixtureOffer)
{
    zolva::test::ScopedTestSections sections;
    COffer offer;
    CFoldersTreeRegolazione tree;
    // Gives text and id of a top item, or of its child when `child` is 0 or more. The item must
    // exist, as the pointers are not checked.
    auto data = [&tree](int top, int child = -1) {
        QTreeWidgetItem *item = tree.topLevelItem(top);
        if (child >= 0)
            item = item->child(child);
        return std::pair{item->text(0), item->data(0, Qt::UserRole).toInt()};
    };
    // A calculated unit with modules but without controls: the header, and the message.
    auto *fan = zolva::test::AddTestSection<zolva::test::TestFan>(offer, SECT_FAN);
    // Calculation, width and one module make the unit count as calculated; without them the tree
    // would show just the single header of an uncalculated one.
    fan->Calculate(1);
    offer.Base = 1000;
    offer.m_arrModules.resize(1);
    offer.m_controls.m_nWarningTextId = 4711;
    tree.FillControlsTree(&offer, true);
    ASSERT_EQ(tree.topLevelItemCount(), 2);
    EXPECT_EQ(data(0), (std::pair{QStringLiteral("T911182"), 11000}));
    EXPECT_EQ(data(1), (std::pair{QStringLiteral("T911183"), 11000}));
    EXPECT_EQ(data(1, 0), (std::pair{QStringLiteral("T4711"), 11000}));
    EXPECT_TRUE(tree.topLevelItem(1)->isExpanded());
    // Controls chosen: the controller with its connection line and the five counters.
    offer.REGOLAZIONE = 1;
    offer.m_controls.m_bValid = 1;
    // These values are chosen so that the lines can be told apart: 4 for the AI counter, -2 for
    // the DO counter, and the others left alone.
    offer.m_controls.CONTROLLER = 2;
    offer.m_controls.m_nExpansionPanel = 3;
    offer.m_controls.m_nPointsAI = 4;
    offer.m_controls.m_nPointsDO = -2;
    tree.FillControlsTree(&offer, true);
    ASSERT_EQ(tree.topLevelItemCount(), 2);
    EXPECT_EQ(data(0), (std::pair{QStringLiteral("T911170"), 6000}));
    EXPECT_EQ(data(0, 0), (std::pair{QStringLiteral("T220072"), 6001}));
    EXPECT_EQ(data(0, 1).second, 6001);
    EXPECT_EQ(data(1), (std::pair{QStringLiteral("T911171"), 11000}));
    // The five counters have the ids 6002 to 6006 in order, whatever their values are, so a
    // child's index plus 6002 is its id.
    EXPECT_EQ(data(1, 0), (std::pair{QStringLiteral("T911172 4"), 6002}));
    EXPECT_EQ(data(1, 3), (std::pair{QStringLiteral("T911175 0"), 6005})); // a negative counter shows 0
    EXPECT_EQ(data(1, 4).second, 6006);
    EXPECT_EQ(tree.topLevelItem(1)->child(0)->data(0, Qt::UserRole + 1).toInt(), 22);
    EXPECT_TRUE(tree.topLevelItem(0)->isExpanded());
    // A flag false changes nothing.
    tree.FillControlsTree(nullptr, true);
    // A null offer is accepted and leaves the tree as it was, just like a false flag; the last
    // check covers both calls.
    tree.FillControlsTree(&offer, false);
    EXPECT_EQ(tree.topLevelItemCount(), 2);
}

TEST(OptionsBar, ALongTextPushesTheNextOneAlongInsteadOfUnderIt)
{
    // Ink columns of one colour in the painted bar.
    const auto inkColumns = [](const QImage &image, bool red) {
        // Starts as an inverted span, from the width down to -1. A colour that is not found leaves
        // -1 as the end, which the later check for 0 or more relies on.
        std::pair<int, int> span{image.width(), -1};
        for (int x = 0; x < image.width(); ++x)
            for (int y = 0; y < image.height(); ++y) {
                const QColor c = image.pixelColor(x, y);
                // The bar's colours as they read on it: a red that may be lighter or darker.
                const bool hit = red ? c.red() > 150 && c.red() - c.green() > 60 && c.red() - c.blue() > 60
                                     : c.green() > 150 && c.green() - c.red() > 60 && c.green() - c.blue() > 60;
                if (hit) {
                    span.first = std::min(span.first, x);
                    span.second = std::max(span.second, x);
                }
            }
        return span;
    };
    const QString code = QStringLiteral("Esecuzione compatta ZV 30 FC");
    // The text is painted alone first to learn where its ink lies when nothing competes with it.
    CMyDialogBar alone;
    alone.resize(1200, 30);
    alone.AddItem(code, 10, 8, Qt::red, true);
    const auto codeInk = inkColumns(alone.grab().toImage(), true);
    // A precondition: if a font drew the code so narrow that it ended before 110, the two texts
    // would not meet and the test would show nothing.
    ASSERT_GT(codeInk.second, 110); // longer than the room before the next item

    CMyDialogBar bar;
    bar.resize(1200, 30);
    bar.AddItem(code, 10, 8, Qt::red, true);
    bar.AddItem(QStringLiteral("Portata 10000 m³/h"), 110, 8, Qt::green, true);
    const QImage painted = bar.grab().toImage();
    // The same first and last red column as when painted alone, so the second item neither cut the
    // code nor moved it.
    EXPECT_EQ(inkColumns(painted, true), codeInk); // the code is whole
    const auto flowInk = inkColumns(painted, false);
    ASSERT_GE(flowInk.second, 0);
    // The second text asked for x = 110 but has to start beyond the code's last column.
    EXPECT_GT(flowInk.first, codeInk.second);
}

// The status panes and, on a low-colour display, the controls tree take the
// 16-colour strip: every pixel one of the 16 colours or transparent.
TEST_F(MainFrameTest, StatusPanesAndALowColourTreeUseTheSixteenColourStrip)
{
    // The palette as opaque values. The pixels compared with it must have full alpha, so a
    // half-transparent one would fail even with the right red, green and blue.
    static const QList<QRgb> sixteen = {0xff000000, 0xff800000, 0xff008000, 0xff808000, 0xff000080, 0xff800080,
                                        0xff008080, 0xffc0c0c0, 0xff808080, 0xffff0000, 0xff00ff00, 0xffffff00,
                                        0xff0000ff, 0xffff00ff, 0xff00ffff, 0xffffffff};
    const auto colours = [](const QIcon &icon) {
        QSet<QRgb> found;
        const QImage image = icon.pixmap(16, 16).toImage().convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (qAlpha(image.pixel(x, y)) > 0)
                    found.insert(image.pixel(x, y));
        return found;
    };
    for (int image : {3, 13, 14, 16, 19, 20, 21, 22}) {
        const QSet<QRgb> low = colours(CMainFrame::StripImage(image, true));
        // An image with no visible pixel would pass the loop below without a single check.
        EXPECT_FALSE(low.isEmpty()) << image;
        for (QRgb c : low)
            EXPECT_TRUE(sixteen.contains(c)) << image << " " << std::hex << c;
    }
    // The full-colour folder is not one of them: the conversion took place.
    bool outside = false;
    // The full-colour image may have soft edges. Setting the alpha to full compares the colour
    // alone, so transparency is not mistaken for a colour outside the palette.
    for (QRgb c : colours(CMainFrame::StripImage(19, false)))
        outside = outside || !sixteen.contains(c | 0xff000000);
    EXPECT_TRUE(outside);

    const bool high = AppState().m_bHighColorDisplay;
    // Switched off before the tree is made and filled, so that it takes its images from the
    // 16-colour strip; the old value is put back afterwards.
    AppState().m_bHighColorDisplay = false;
    CFoldersTreeRegolazione tree;
    COffer offer;
    tree.FillControlsTree(&offer, true);
    ASSERT_GT(tree.topLevelItemCount(), 0);
    for (QRgb c : colours(tree.topLevelItem(0)->icon(0)))
        EXPECT_TRUE(sixteen.contains(c)) << std::hex << c;
    AppState().m_bHighColorDisplay = high;

    CZolvaDoc doc;
    CMainFrame frame(&doc);
    frame.resize(1000, 700);
    frame.show();
    QApplication::processEvents();
    // The icon sits at the left edge of a pane, so the first 18 columns are searched. Pane 1 is
    // missing from the list because it has no icon.
    for (int pane : {0, 2, 3, 4}) {
        const QImage shot = frame.StatusPane(pane)->grab().toImage();
        EXPECT_GT(zolva::test::countPixels(shot, zolva::test::isInk, QRect(0, 0, 18, shot.height())), 10) << pane;
    }
    const QImage plain = frame.StatusPane(1)->grab().toImage();
    // Two pixels are left out on each side to keep the pane's border from being counted. The limit
    // of 3 instead of 0 allows for a stray pixel.
    EXPECT_LT(zolva::test::countPixels(plain, zolva::test::isInk, QRect(2, 2, 14, plain.height() - 4)), 3);
}
