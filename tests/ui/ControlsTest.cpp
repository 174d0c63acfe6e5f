/*
 * Exercises the edit, combo, button and splash widgets by sending them key, mouse, enter and leave
 * events and reading back their text, state or grabbed pixels. The combo filled from a query runs
 * over a small database built anew for each fixture test. The beep callback, the raised combo, the
 * current splash and the working folder are shared by the whole process. Tests that change them
 * must therefore put them back, and the order of steps within a test matters.
 */
#include "db/DataSource.h"
#include "support/TempDir.h"
#include "support/TestDatabase.h"
#include "ui/Buttons.h"
#include "ui/DAOCombo.h"
#include "ui/EditControls.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QScreen>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Counts the beeps for the scope.
struct BeepCounter {
    int beeps = 0;
    // The callback holds this object's address, so the destructor removes it before the counter
    // goes out of scope.
    BeepCounter() { CEditH::SetBeep([this] { ++beeps; }); }
    ~BeepCounter() { CEditH::SetBeep({}); }
};

} // namespace

TEST(EditControls, NumericEditRules)
{
    struct Case {
        bool decimals;
        const char *typed, *shown;
    };
    // With decimals allowed a comma becomes a point; without them it is dropped, so 12,5 turns
    // into 125. Characters are filtered one by one and the number as a whole is not judged, which
    // is why 1.2.3 and --4 stay as typed.
    for (const Case &c : {Case{true, "12,5", "12.5"}, Case{false, "12,5", "125"}, Case{true, "1.2.3", "1.2.3"},
                          Case{true, "--4", "--4"}, Case{false, "a1b2", "12"}}) {
        CEditHNum edit;
        edit.m_bAllowDecimal = c.decimals;
        // The keys must arrive as events, because setText() would not go through the key handling
        // under test.
        QTest::keyClicks(&edit, QString::fromLatin1(c.typed));
        EXPECT_EQ(edit.text(), QString::fromLatin1(c.shown)) << c.typed;
    }
}

TEST(EditControls, ColouredEditTakesOneMoreThanItsLimit)
{
    CEditH edit;
    QTest::keyClicks(&edit, QString(50, QLatin1Char('x')));
    QTest::keyClick(&edit, 'y');
    EXPECT_EQ(edit.text().size(), 51);
    QTest::keyClick(&edit, 'z');
    QTest::keyClick(&edit, Qt::Key_Backspace);
    // Only the length after both keys is checked: it is again the 51 reached with the y.
    EXPECT_EQ(edit.text().size(), 51);
    // Focus selects the whole text.
    QWidget window;
    // A second edit holds the focus first, so that the coloured one really receives it afterwards.
    auto *other = new QLineEdit(&window);
    auto *focused = new CEditH(&window);
    focused->setText(QStringLiteral("abc"));
    window.show();
    other->setFocus();
    // Focus events reach a widget only in the active window.
    QApplication::setActiveWindow(&window);
    focused->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    EXPECT_EQ(focused->selectedText(), QStringLiteral("abc"));
}

TEST(EditControls, DateEditMaskAndDateRules)
{
    // Declared before the edit, so it is still counting for as long as the edit exists.
    BeepCounter counter;
    CDateEdit edit;
    edit.SetDate(QDate(2024, 3, 5));
    EXPECT_EQ(edit.text(), QStringLiteral("05/03/2024"));
    EXPECT_EQ(edit.GetDate().date, QDate(2024, 3, 5));
    // Position 0 refuses 4 without a beep.
    edit.setCursorPosition(0);
    QTest::keyClick(&edit, '4');
    // Typing overwrites in place, so a refused key leaves the whole text as it was.
    EXPECT_EQ(edit.text(), QStringLiteral("05/03/2024"));
    EXPECT_EQ(counter.beeps, 0);
    // 3 at position 0, then 2 at position 1: the 2 is dropped without a beep.
    QTest::keyClick(&edit, '3');
    // Each key is judged by its position and the digits before it, not by the date as a whole, so
    // a day of 35 can stand for the moment.
    EXPECT_EQ(edit.text(), QStringLiteral("35/03/2024"));
    QTest::keyClick(&edit, '2');
    // After a 3 the second digit of the day is limited: 2 would make 32 and is refused, while the
    // 1 typed below makes 31.
    EXPECT_EQ(edit.text(), QStringLiteral("35/03/2024"));
    EXPECT_EQ(counter.beeps, 0);
    // A digit at position 1 types the separator after it.
    QTest::keyClick(&edit, '1');
    EXPECT_EQ(edit.text(), QStringLiteral("31/03/2024"));
    // The digit went in at position 1 and the separator at 2 was passed over, so the caret stands
    // on the first digit of the month.
    EXPECT_EQ(edit.cursorPosition(), 3);
    // A letter beeps.
    QTest::keyClick(&edit, 'x');
    EXPECT_EQ(counter.beeps, 1);
    // Backspace restores the set text's character and leaves the caret before it.
    edit.setCursorPosition(2);
    QTest::keyClick(&edit, Qt::Key_Backspace);
    // The character at position 1 goes back to the 5 of the date given to SetDate, 05/03/2024, so
    // 31 becomes 35 again.
    EXPECT_EQ(edit.text(), QStringLiteral("35/03/2024"));
    EXPECT_EQ(edit.cursorPosition(), 1);
    // Delete and Insert do nothing.
    QTest::keyClick(&edit, Qt::Key_Delete);
    QTest::keyClick(&edit, Qt::Key_Insert);
    EXPECT_EQ(edit.text(), QStringLiteral("35/03/2024"));
    // Past the mask: a beep.
    edit.setCursorPosition(10);
    // The text has ten characters, so position 10 lies behind the last one. This is the second
    // beep counted, after the one for the letter.
    QTest::keyClick(&edit, '1');
    EXPECT_EQ(counter.beeps, 2);
    // An edit that never received a date reports an invalid one.
    EXPECT_FALSE(CDateEdit().GetDate().valid);
}

TEST(EditControls, ADateEditNeverSetWritesInsideItsText)
{
    CDateEdit edit;
    // Zero stands for no date and leaves the edit empty.
    edit.SetDate(0.0);
    EXPECT_TRUE(edit.text().isEmpty());
    // Only the eight digits are typed; the edit adds each separator itself. The first pair is the
    // day, so the result is 12 March.
    QTest::keyClicks(&edit, QStringLiteral("12032024"));
    EXPECT_EQ(edit.text(), QStringLiteral("12/03/2024"));
    EXPECT_EQ(edit.CurrentText(), QStringLiteral("12/03/2024"));
    EXPECT_EQ(edit.GetDate().date, QDate(2024, 3, 12));
}

TEST(EditControls, AtMostOneFlatComboIsRaised)
{
    QWidget window;
    auto *a = new CFlatComboBox(&window);
    auto *b = new CFlatComboBox(&window);
    b->move(0, 40);
    window.show();
    // The events are sent directly, so the result does not depend on where the real pointer is.
    QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
    QApplication::sendEvent(a, &enter);
    EXPECT_TRUE(a->IsRaised());
    QApplication::sendEvent(b, &enter);
    EXPECT_TRUE(b->IsRaised());
    // No leave event was sent to the first combo: raising the second is enough to lower it.
    EXPECT_FALSE(a->IsRaised());
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(b, &leave);
    EXPECT_EQ(CFlatComboBox::Raised(), nullptr);
    // A disabled combo ignores the same event that raised it before.
    a->setEnabled(false);
    QApplication::sendEvent(a, &enter);
    EXPECT_FALSE(a->IsRaised());
    CSelEdit sel;
    sel.addItem(QStringLiteral("a"), 4);
    sel.addItem(QStringLiteral("b"), 9);
    // The search compares the number stored with an item, not its index: 9 belongs to the second
    // item. A number that is not found also clears the selection.
    EXPECT_EQ(sel.SelectByData(9), 1);
    EXPECT_EQ(sel.SelectByData(5), -1);
    EXPECT_EQ(sel.currentIndex(), -1);
}

namespace {
class DaoComboTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The rows hold the awkward cases: the id 7 occurs twice, some dates are NULL, and one
        // name, 2.50, reads as a number.
        file = dir.file(QStringLiteral("combo.db"));
        ASSERT_TRUE(zolva::test::BuildTestDatabase(
            file, {},
            QStringLiteral("CREATE TABLE VALUTE (ID INTEGER, NOME TEXT, CAMBIO REAL, DATA DATETIME, CLASSE SMALLINT);"
                           "INSERT INTO VALUTE VALUES (3, 'Euro', 1.0, '2024-03-05 10:30:00', 2);"
                           "INSERT INTO VALUTE VALUES (7, 'Dollaro', 1.085, NULL, 5);"
                           "INSERT INTO VALUTE VALUES (7, 'Secondo', 2.5, NULL, 6);"
                           "INSERT INTO VALUTE VALUES (9, '2.50', 3.0, NULL, 1);")));
        ASSERT_TRUE(OpenDataSource(file, ds, QString(), QString()));
    }
    zolva::test::TempDir dir;
    QString file;
    // Declared after the folder, so the connection is destroyed before the folder that holds its
    // file.
    CDataSource ds;
};
} // namespace

TEST_F(DaoComboTest, FillsSelectsAndReadsTypedColumns)
{
    CDAOCombo combo;
    // Column numbers start at 1: ID gives the data of an item and NOME its text.
    ASSERT_TRUE(combo.AttachSession(&ds, 1, 2));
    ASSERT_TRUE(combo.OpenQuery(QStringLiteral("SELECT * FROM VALUTE")));
    combo.FillFromQuery();
    ASSERT_EQ(combo.count(), 4);
    EXPECT_EQ(combo.currentIndex(), 0);
    EXPECT_EQ(combo.GetSelectedData(), 3);
    EXPECT_EQ(combo.GetSelectedText(), QStringLiteral("Euro"));
    // Types: the declared types, not the values'.
    EXPECT_EQ(combo.KindOf(3), CDAOCombo::ColumnKind::Double);
    EXPECT_EQ(combo.KindOf(4), CDAOCombo::ColumnKind::Timestamp);
    EXPECT_EQ(combo.KindOf(5), CDAOCombo::ColumnKind::Short);
    // A composition: prefix, text, suffix, each followed by a blank.
    combo.FillFromQuery(2, {5, 3}, {QStringLiteral("Size;mm"), QStringLiteral(";kW")});
    EXPECT_EQ(combo.itemText(0), QStringLiteral("Size 2 mm 1.00 kW "));
    combo.FillFromQuery(1, {4}, {QString()});
    // Timestamps are shown with the month first, so 5 March appears as 03-05-2024.
    EXPECT_EQ(combo.itemText(0), QStringLiteral("03-05-2024 10:30:00 "));
    // The second row's date is NULL, and this fixed text is shown in its place.
    EXPECT_EQ(combo.itemText(1), QStringLiteral("#12-31-88# "));
    // Back to the plain list, because the selections below search the names and ids.
    combo.FillFromQuery();
    // Selections: the first of equal ids; numbers exactly; texts exactly.
    EXPECT_EQ(combo.SelectByData(7), 1);
    EXPECT_EQ(combo.GetSelectedColumnValue(3).toDouble(), 1.085);
    EXPECT_EQ(combo.GetSelectedColumnValue(5).typeId(), QMetaType::Short);
    EXPECT_EQ(combo.GetSelectedColumnValue(2).toString(), QStringLiteral("Dollaro"));
    // A NULL column reads as -999.9, and so does any column when no row is selected, as checked
    // below.
    EXPECT_EQ(combo.GetSelectedColumnValue(4).toDouble(), -999.9);
    // The match is the name 2.50 in the last row, read as a number, and not the CAMBIO of 2.5 in
    // the row before it.
    EXPECT_EQ(combo.SelectByNumber(2.5), 3);
    // An unknown id drops the selection, so the data, text and column values read afterwards are
    // the ones for no row.
    EXPECT_EQ(combo.SelectByData(42), -1);
    EXPECT_EQ(combo.GetSelectedData(), -1);
    EXPECT_EQ(combo.GetSelectedText(), QString());
    EXPECT_EQ(combo.GetSelectedColumnValue(3).toDouble(), -999.9);
    combo.SelectByData(3);
    // Unlike SelectByData, a text that is not found keeps the selected row and is itself shown in
    // the edit field. The visible text and the selected data then no longer belong together.
    EXPECT_EQ(combo.SelectByText(QStringLiteral("Sterlina")), -1);
    EXPECT_EQ(combo.GetSelectedData(), 3);
    EXPECT_EQ(combo.currentText(), QStringLiteral("Sterlina"));
    // A second attachment keeps the first ordinals.
    EXPECT_TRUE(combo.AttachSession(&ds, 2, 3));
    combo.OpenQuery(QStringLiteral("SELECT * FROM VALUTE"));
    combo.FillFromQuery();
    EXPECT_EQ(combo.itemText(0), QStringLiteral("Euro"));
    // An empty result: an empty list, nothing selected.
    ASSERT_TRUE(combo.OpenQuery(QStringLiteral("SELECT * FROM VALUTE WHERE ID < 0")));
    combo.FillFromQuery();
    EXPECT_EQ(combo.count(), 0);
    EXPECT_EQ(combo.GetSelectedData(), -1);
    // A query on a table that does not exist is reported by the return value.
    EXPECT_FALSE(combo.OpenQuery(QStringLiteral("SELECT * FROM NESSUNA")));
}

TEST(DaoCombo, UnboundComboOpensNothing)
{
    CDAOCombo combo;
    EXPECT_FALSE(combo.OpenQuery(QStringLiteral("SELECT 1")));
    // A null source is refused and leaves the combo unbound.
    EXPECT_FALSE(combo.AttachSession(nullptr, 1, 2));
    EXPECT_FALSE(combo.IsBound());
}

TEST(Buttons, HoverButtonEntersLeavesAndClicks)
{
    QWidget window;
    auto *button = new CTrackLookButton(&window);
    button->resize(80, 24);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // The hover look reads the application's held buttons: a press another
    // test left unreleased must not make this one look pressed.
    if (QApplication::mouseButtons() != Qt::NoButton)
        QTest::mouseRelease(&window, Qt::LeftButton, {}, QPoint(1, 1));
    ASSERT_EQ(QApplication::mouseButtons(), Qt::NoButton);
    QSignalSpy entered(button, &CTrackLookButton::entered);
    QSignalSpy left(button, &CTrackLookButton::left);
    QSignalSpy clicked(button, &QPushButton::clicked);
    // The second pass shows that leaving resets the button completely: a hover state left behind
    // would swallow the next enter, and the counts below would be less than 2.
    for (int pass = 0; pass < 2; ++pass) {
        QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
        QApplication::sendEvent(button, &enter);
        // Frame state 2 is the hover look and 0 the flat look at rest.
        EXPECT_EQ(button->FrameState(), 2);
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(button, &leave);
        EXPECT_EQ(button->FrameState(), 0);
    }
    EXPECT_EQ(entered.count(), 2);
    EXPECT_EQ(left.count(), 2);
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(10, 10));
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(clicked.count(), 2);
    EXPECT_FALSE(button->SetBitmaps(QStringLiteral("/nowhere/none.bmp")));
}

TEST(Buttons, ColourButtonColours)
{
    CClrButton button;
    // The text colour comes first, then the face colour.
    button.SetColors(QColor(255, 0, 0), QColor(0, 0, 255));
    EXPECT_EQ(button.TextColor(), QColor(255, 0, 0));
    EXPECT_EQ(button.FaceColor(), QColor(0, 0, 255));
    button.setText(QStringLiteral("Calcola"));
    button.setEnabled(false);
    button.resize(80, 24);
    // grab() renders the widget into a picture, so the button need not be on screen.
    const QImage image = button.grab().toImage();
    // The embossed text: white and grey pixels over the face.
    bool white = false, grey = false;
    // The face is blue, so any pure white or mid-grey pixel has to come from what is drawn over
    // it. Every pixel is visited because the place of the text depends on the font.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            white |= c == QColor(255, 255, 255);
            grey |= c == QColor(128, 128, 128);
        }
    EXPECT_TRUE(white);
    EXPECT_TRUE(grey);
}

// The drawn splash is kept in the user's cache: the next start shows the
// same pixels without drawing, and a changed picture file is drawn anew.
TEST(Splash, KeepsTheDrawnPictureUntilTheFileChanges)
{
    // Keeps the test's splash files out of the real user's cache. It must exist before the cache
    // location is asked for below.
    const zolva::test::PrivateCacheFolder privateCache;
    zolva::test::TempDir dir;
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir().mkpath(dir.file(QStringLiteral("bmp"))));
    const auto writeSvg = [&dir](const QByteArray &svg) {
        QFile f(dir.file(QStringLiteral("bmp/Mirten.svg")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(svg);
    };
    writeSvg("<svg xmlns='http://www.w3.org/2000/svg' width='120' height='80'><rect width='60' height='80' "
             "fill='navy'/><circle cx='90' cy='40' r='20' fill='orange'/></svg>");
    // The splash looks for bmp/Mirten.svg relative to the working folder.
    QDir::setCurrent(dir.path());
    CSplashWnd::EnableSplash(true);
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    const auto cacheFiles = [&cache] {
        return QDir(cache).entryList({QStringLiteral("splash-*")}, QDir::Files).size();
    };
    // Files are counted relative to this number, so the check does not assume an empty cache.
    const qsizetype before = cacheFiles();
    const auto shown = [] {
        if (!CSplashWnd::ShowSplashScreen(nullptr))
            return QImage();
        // Converted to one fixed format, because pictures in different formats would not compare
        // as equal.
        const QImage image = CSplashWnd::Current()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        // Removing the splash forces the next call to load or draw the picture again.
        CSplashWnd::HideSplashScreen();
        return image;
    };

    const QImage drawn = shown();
    ASSERT_FALSE(drawn.isNull());
    // One point in the rectangle, one at the centre of the circle, and one outside both, which
    // must show the white background.
    EXPECT_EQ(drawn.pixelColor(10, 10), QColor(0, 0, 128));
    EXPECT_EQ(drawn.pixelColor(90, 40), QColor(255, 165, 0));
    EXPECT_EQ(drawn.pixelColor(118, 2), QColor(Qt::white));
    EXPECT_EQ(cacheFiles(), before + 1);
    EXPECT_EQ(shown(), drawn);

    // A damaged cache file is drawn over, never shown.
    for (const QString &name : QDir(cache).entryList({QStringLiteral("splash-*")}, QDir::Files)) {
        QFile f(cache + QLatin1Char('/') + name);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        // Cut to 40 bytes, the file is still found under its name but no longer holds a whole
        // picture.
        f.resize(40);
    }
    EXPECT_EQ(shown(), drawn);

    // Another size and colour: a new picture, not the kept one.
    writeSvg("<svg xmlns='http://www.w3.org/2000/svg' width='100' height='50'><rect width='100' height='50' "
             "fill='green'/></svg>");
    const QImage changed = shown();
    EXPECT_EQ(changed.size(), QSize(100, 50));
    EXPECT_EQ(changed.pixelColor(50, 25), QColor(0, 128, 0));

    QDir::setCurrent(previous);
    CSplashWnd::EnableSplash(false);
}

TEST(Splash, ShowsTheEditionPictureAndHidesOnInput)
{
    zolva::test::TempDir dir;
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir().mkpath(dir.file(QStringLiteral("bmp"))));
    QFile svg(dir.file(QStringLiteral("bmp/Mirten.svg")));
    ASSERT_TRUE(svg.open(QIODevice::WriteOnly));
    svg.write("<svg xmlns='http://www.w3.org/2000/svg' width='300' height='200'><rect width='300' height='200' fill='navy'/></svg>");
    // Closing writes out the buffered text, so the splash reads a complete file.
    svg.close();
    QDir::setCurrent(dir.path());
    CSplashWnd::EnableSplash(false);
    EXPECT_FALSE(CSplashWnd::ShowSplashScreen(nullptr));
    CSplashWnd::EnableSplash(true);
    QWidget main;
    auto *edit = new QLineEdit(&main);
    main.show();
    edit->setFocus();
    ASSERT_TRUE(CSplashWnd::ShowSplashScreen(&main));
    ASSERT_NE(CSplashWnd::Current(), nullptr);
    EXPECT_EQ(CSplashWnd::Current()->size(), QSize(300, 200));
    EXPECT_TRUE(CSplashWnd::Current()->isVisible());
    // A key hides it and still reaches the focused edit.
    QTest::keyClick(edit, 'k');
    // Input only hides the splash; the object remains until HideSplashScreen() removes it, after
    // which Current() is null.
    EXPECT_FALSE(CSplashWnd::Current()->isVisible());
    EXPECT_EQ(edit->text(), QStringLiteral("k"));
    CSplashWnd::HideSplashScreen();
    EXPECT_EQ(CSplashWnd::Current(), nullptr);
    // The timer hides it after 850 ms.
    ASSERT_TRUE(CSplashWnd::ShowSplashScreen(&main));
    // The limit is well above the timer's delay, so a slow machine does not fail the test.
    EXPECT_TRUE(QTest::qWaitFor([] { return CSplashWnd::Current() == nullptr; }, 3000));
    // Shown before its main window, it stands where that window opens
    // maximised, not over the hidden window's first geometry.
    QWidget hidden;
    // A small window in the corner: centring on it would give a point far from the centre of the
    // screen.
    hidden.setGeometry(0, 0, 100, 80);
    ASSERT_TRUE(CSplashWnd::ShowSplashScreen(&hidden));
    EXPECT_EQ(CSplashWnd::Current()->geometry().center(), QGuiApplication::primaryScreen()->availableGeometry().center());
    CSplashWnd::HideSplashScreen();
    // Over a main window not yet on screen, as start-up shows it: it stands
    // over that window as its transient and goes with it, and its own
    // exposure leaves the main window unmapped (a main window marked mapped
    // is painted before it is on screen, then again once it is).
    auto unshown = std::make_unique<QWidget>();
    // Creates the native window without showing it, so there is a window handle to compare with
    // the transient parent below.
    unshown->winId();
    ASSERT_TRUE(CSplashWnd::ShowSplashScreen(unshown.get()));
    CSplashWnd *splash = CSplashWnd::Current();
    ASSERT_NE(splash, nullptr);
    EXPECT_TRUE(QTest::qWaitForWindowExposed(splash));
    QCoreApplication::processEvents();
    EXPECT_FALSE(unshown->testAttribute(Qt::WA_Mapped));
    ASSERT_NE(splash->windowHandle(), nullptr);
    EXPECT_EQ(splash->windowHandle()->transientParent(), unshown->windowHandle());
    // Destroying the main window destroys the splash too, so the splash pointer must not be used
    // after this.
    unshown.reset();
    EXPECT_EQ(CSplashWnd::Current(), nullptr);
    QDir::setCurrent(previous);
    CSplashWnd::EnableSplash(false);
    // Another brand has no picture.
    EXPECT_TRUE(CSplashWnd::PictureFile(4).isEmpty());
}
