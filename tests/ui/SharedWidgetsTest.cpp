/*
 * Checks the small widgets and services the windows share: wait dialog, flashing and link label,
 * tab pages, file box, printer lookup, and the program's start without a display. The tests have
 * no fixture, so each one that sets something global, such as the main window, the text lookup,
 * the URL opener or a posted quit, puts it back itself before it ends. Modal or outside effects
 * are replaced by a queued timer, a recording opener or a child process.
 */
#include "platform/PdfPrinter.h"
#include "ui/FileOpenBox.h"
#include "ui/Label.h"
#include "ui/MainWnd.h"
#include "ui/PrinterDevice.h"
#include "ui/TabFormView.h"
#include "ui/WaitDialog.h"
#include "db/TextLookup.h"
#include "platform/Notifier.h"
#include "support/WindowMessages.h"

#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QLabel>
#include <QMouseEvent>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

TEST(WaitDialog, DefaultsProgressAndCancel)
{
    QWidget main;
    AfxSetMainWnd(&main);
    bool goOn = true;
    {
        // The dialog disables the main window while it is open and keeps a pointer to goOn,
        // through which Cancel reports; the flag has to outlive the dialog.
        CWaitDialog wait(&goOn);
        EXPECT_FALSE(main.isEnabled());
        EXPECT_EQ(wait.Dialog()->windowTitle(), QStringLiteral("Working"));
        EXPECT_EQ(wait.TextLine1()->text(), QStringLiteral("Click Cancel to cancel the operation"));
        // The first value goes to the second bar and the second to the main bar. The main bar
        // clamps to 0..100, so 150 gives 100 and -3 gives 0; the second bar stands at 0 after 150
        // and keeps its 50 after -1.
        wait.SetProgress(150, 150);
        EXPECT_EQ(wait.SecondBar()->value(), 0);
        EXPECT_EQ(wait.MainBar()->value(), 100);
        wait.SetProgress(50, -3);
        EXPECT_EQ(wait.SecondBar()->value(), 50);
        EXPECT_EQ(wait.MainBar()->value(), 0);
        wait.SetProgress(-1, 20);
        EXPECT_EQ(wait.SecondBar()->value(), 50);
        // Giving one text also empties the second line.
        wait.SetTexts(QStringLiteral("uno"));
        EXPECT_EQ(wait.TextLine1()->text(), QStringLiteral("uno"));
        EXPECT_EQ(wait.TextLine2()->text(), QString());
        // Cancel clears the flag, closes the dialog and enables the main window at once, without
        // waiting for the destructor.
        wait.CancelButton()->click();
        EXPECT_FALSE(goOn);
        EXPECT_FALSE(wait.IsOpen());
        EXPECT_TRUE(main.isEnabled());
        // The pump's answer is about a quit request, not about the cancel: it is still true here
        // although goOn is false.
        EXPECT_TRUE(CWaitDialog::PumpMessages());
    }
    // Destroying a dialog that was already closed leaves the main window enabled.
    EXPECT_TRUE(main.isEnabled());
    CWaitDialog titled(&goOn, QStringLiteral("Calcolo"), QStringLiteral("Attendere"));
    EXPECT_EQ(titled.Dialog()->windowTitle(), QStringLiteral("Calcolo"));
    EXPECT_EQ(titled.TextLine1()->text(), QStringLiteral("Attendere"));
    titled.Close();
    EXPECT_TRUE(main.isEnabled());
    // main is a local widget, so the global pointer must be cleared before it goes out of scope.
    AfxSetMainWnd(nullptr);
}

// With the language texts open, the defaults are the interface language's.
TEST(WaitDialog, DefaultsInTheInterfaceLanguage)
{
    // The lookup answers with the id itself, which shows exactly which text each part of the
    // dialog asks for.
    SetTextLookup([](int id) { return QStringLiteral("T%1").arg(id); });
    bool goOn = true;
    {
        CWaitDialog wait(&goOn);
        EXPECT_EQ(wait.Dialog()->windowTitle(), QStringLiteral("T1570010"));
        EXPECT_EQ(wait.TextLine1()->text(), QStringLiteral("T1570011"));
        EXPECT_EQ(wait.CancelButton()->text(), QStringLiteral("T26005"));
        // An empty text asked for stays empty.
        CWaitDialog silent(&goOn, QString(), QStringLiteral(""));
        EXPECT_TRUE(silent.TextLine1()->text().isEmpty());
    }
    // Taking the lookup out again brings back the built-in English defaults that the test above
    // expects.
    SetTextLookup({});
}

TEST(WaitDialog, PumpThatMeetsAQuitLeavesItPosted)
{
    // The queue owns a posted event and deletes it, so it has to be made with new.
    QCoreApplication::postEvent(qApp, new QEvent(QEvent::Quit));
    EXPECT_FALSE(CWaitDialog::PumpMessages());
    // The request is still there for the next pump (and the main loop).
    EXPECT_FALSE(CWaitDialog::PumpMessages());
    // Left in the queue, the request would end the next event loop that a later test runs.
    QCoreApplication::removePostedEvents(qApp, QEvent::Quit);
    EXPECT_TRUE(CWaitDialog::PumpMessages());
}

TEST(Label, FlashingAndColours)
{
    CLabel label;
    label.SetText(QStringLiteral("Avviso")).SetTextColor(Qt::red).SetBkColor(Qt::yellow).SetFontBold(true);
    EXPECT_EQ(label.font().weight(), QFont::Bold);
    EXPECT_EQ(label.CurrentBackground(), std::optional<QColor>(QColor(Qt::yellow)));
    label.FlashText(true);
    EXPECT_EQ(label.GetFlashKind(), CLabel::FlashTextKind);
    // The text disappears first, then comes back.
    QCoreApplication::processEvents();
    label.FlashText(false);
    EXPECT_EQ(label.text(), QStringLiteral("Avviso"));
    label.FlashBackground(true);
    // No events are processed in between: the first toggle to the cleared state happens in the
    // call itself.
    EXPECT_FALSE(label.CurrentBackground().has_value()); // toggle clear: the parent's background
    label.FlashBackground(false);
    EXPECT_TRUE(label.CurrentBackground().has_value());
}

TEST(Label, LinksOpenOnlyWebAndMailAddresses)
{
    // A bare www name gets http and a bare address with an @ gets mailto, while complete web and
    // mail addresses pass unchanged. Local paths, file and smb addresses give no target.
    const std::pair<const char *, const char *> cases[] = {
        {"https://www.example.com/a", "https://www.example.com/a"},
        {"www.example.com", "http://www.example.com"},
        {"info@example.com", "mailto:info@example.com"},
        {"mailto:sales@example.com", "mailto:sales@example.com"},
        {"/etc/passwd", ""},
        {"file:///etc/passwd", ""},
        {"calc.exe", "http://calc.exe"}, // at most a web address, never a program
        {"smb://server/share", ""},
    };
    for (const auto &[text, url] : cases)
        EXPECT_EQ(CLabel::LinkTarget(QString::fromLatin1(text)).toString(), QString::fromLatin1(url)) << text;

    QList<QUrl> opened;
    // Stands in for the desktop's opener, so a click is recorded and no browser starts.
    CLabel::SetUrlOpener([&](const QUrl &u) {
        opened << u;
        return true;
    });
    CLabel label;
    label.SetText(QStringLiteral("https://zolva.example/"));
    // sendEvent does not take ownership, so one event on the stack serves for all three presses.
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(1, 1), QPointF(1, 1), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&label, &press);
    EXPECT_TRUE(opened.isEmpty()); // not a link yet
    label.SetLink(true);
    QCoreApplication::sendEvent(&label, &press);
    // Still a link, but its text is now a local path: the press must open nothing, which leaves
    // one entry in the list.
    label.SetText(QStringLiteral("/bin/sh"));
    QCoreApplication::sendEvent(&label, &press);
    // The opener holds a reference to the local list. It is removed before the assertion, which
    // could leave the function early.
    CLabel::SetUrlOpener({});
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened.first().toString(), QStringLiteral("https://zolva.example/"));
}

using Page = zolva::test::MessageCatcher<QWidget>;

TEST(TabFormView, PagesHearLeavingAndEntering)
{
    CTabFormView tabs;
    // Index -1 asks for the active page, and without pages there is none.
    EXPECT_EQ(tabs.GetTabView(-1), nullptr);
    auto factory = [](QWidget *parent, QObject *) -> QWidget * { return new Page(parent); };
    // The cast holds because the factory makes nothing but Page; the tab view gets each page as a
    // child widget.
    auto *first = static_cast<Page *>(tabs.AddView(QStringLiteral("Uno"), factory, nullptr, QString(80, QLatin1Char('x')), true));
    auto *second = static_cast<Page *>(tabs.AddView(QStringLiteral("Due"), factory, nullptr, QStringLiteral("tip"), false));
    // Adding a page as the active one tells it first that it is entered, then to do its first
    // update. The second page was added in the background and hears nothing yet.
    EXPECT_EQ(first->messages, (std::vector<unsigned>{CTabFormView::kEnterPage, CTabFormView::kInitialUpdate}));
    EXPECT_TRUE(second->messages.empty());
    first->messages.clear();
    tabs.SetActiveTab(1);
    EXPECT_EQ(first->messages, std::vector<unsigned>{CTabFormView::kLeavePage});
    EXPECT_EQ(second->messages, std::vector<unsigned>{CTabFormView::kEnterPage});
    EXPECT_EQ(tabs.GetTabView(-1), second);
    EXPECT_EQ(tabs.GetTabView(0), first);
    EXPECT_EQ(tabs.GetTabView(2), nullptr);
    // The tooltip of 80 characters is cut to 79, and an index without a page gives an empty one.
    EXPECT_EQ(tabs.TabTooltip(0).size(), 79);
    EXPECT_EQ(tabs.TabTooltip(5), QString());
}

TEST(FileOpenBox, CancelKeepsThePathAndFiltersConvert)
{
    // The text is a row of name and pattern pairs split by bars, with a bar at the end. Semicolons
    // between patterns become the spaces Qt expects.
    EXPECT_EQ(CFileOpenBox::NameFilters(QStringLiteral("Transfer files|*.txp|All|*.txp;*.TXP|")),
              (QStringList{QStringLiteral("Transfer files (*.txp)"), QStringLiteral("All (*.txp *.TXP)")}));
    CFileOpenBox box(nullptr, QStringLiteral("Transfer files|*.txp|"));
    // DoModal blocks until the box closes, so the rejection is queued first and runs inside the
    // box's own event loop.
    QTimer::singleShot(0, [] {
        if (auto *dlg = qobject_cast<QDialog *>(QApplication::activeModalWidget()))
            dlg->reject();
    });
    EXPECT_FALSE(box.DoModal());
    EXPECT_TRUE(box.GetPath().isEmpty());
}

TEST(PrinterDevice, ThePdfPrinterIsQtsPdfOutput)
{
    PrinterDeviceNames names;
    QPageLayout layout;
    // The name is right, but without a place for the device names the lookup answers false.
    EXPECT_FALSE(GetPrinterDevice(g_szPdfPrinterName, nullptr, &layout));
    // Asked for in lower case; the answer is checked against the program's own constants.
    ASSERT_TRUE(GetPrinterDevice(QStringLiteral("orvel pdf printer 400"), &names, &layout));
    EXPECT_EQ(names.device, g_szPdfPrinterName);
    EXPECT_EQ(names.output, g_szPdfPrinterPort);
    EXPECT_TRUE(layout.isValid());
    EXPECT_FALSE(GetPrinterDevice(QStringLiteral("no such printer"), &names, &layout));
}

TEST(Program, WithoutADisplayItSaysSoAndStops)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The child inherits this runner's environment, where main sets QT_QPA_PLATFORM to offscreen
    // unless it was set before. Left in, it would give the program a platform to start on.
    for (const char *v : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        env.remove(QString::fromLatin1(v));
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(ZOLVA_DEMO_DIR "/Zolva"), {});
    // A program that started normally would wait for its user; the 30 seconds turn that into a
    // failure.
    ASSERT_TRUE(p.waitForFinished(30000));
    EXPECT_EQ(p.exitCode(), 2);
    EXPECT_TRUE(p.readAllStandardError().contains("needs a graphical display"));
}
