// What the user sees on the screen of an X display (the CTest entry
// "demo_screens_xvfb" runs these under xvfb-run on the xcb platform): the
// main window on the demo catalogue with a three-damper box, each of its
// three tabs shown in turn, a custom section typed in, and the unit report's
// preview. Each picture is taken from the screen, kept beside the build
// (demo-screen-*.png) and probed: every tab's caption and the shown page
// carry text, the custom form's fields show what was typed, the preview
// shows a whole first page with text on it. On the offscreen platform the
// window's own picture stands in for the screen.

#include "FrameFixture.h"

#include "../sections/other/DemoSections.h"
#include "platform/AppState.h"
#include "ui/TabFormView.h"
#include "db/Language.h"
#include "model/WindowMessages.h"
#include "reports/PrnGridView.h"
#include "pricing/ReportHooks.h"
#include "reports/ReportSheets.h"
#include "reports/forms/ReportForms.h"
#include "sections/mixing/CamereMiscela.h"
#include "sections/custom/CustomSect.h"
#include "sections/mixing/forms/CameraMiscelaView.h"
#include "sections/custom/forms/CustomView.h"
#include "sections/forms/OtherSectionForms.h"
#include "support/ImageProbe.h"
#include "ui/EditControls.h"
#include "ui/MainFrame.h"
#include "ui/SectionForms.h"
#include "ui/ZolvaDoc.h"

#include <QApplication>
#include <QGuiApplication>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QScreen>
#include <QTabBar>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

using namespace zolva::platform;
using zolva::test::DemoSections;
using zolva::test::FrameFixture;

namespace {

class DemoScreens : public FrameFixture {
protected:
    void SetUp() override
    {
        FrameFixture::SetUp();
        ASSERT_TRUE(demo.open());
        SetTextLookup([](int id) { return AppLanguage().GetText(id); }); // the demo's English texts
        section_forms::Clear();
        section_forms::RegisterMainWindowForms();
        RegisterOtherSectionForms();
        doc = std::make_unique<CZolvaDoc>();
        zolva::test::SetDemoSize(*doc->GetOffer(), 2, 5000);
        frame = std::make_unique<CMainFrame>(doc.get());
        frame->resize(1400, 900);
        frame->move(0, 0);
        frame->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(frame.get()));
    }
    void TearDown() override
    {
        frame.reset();
        doc.reset();
        section_forms::Clear();
        FrameFixture::TearDown();
    }
    CBaseSect *AddFromMenu(int command)
    {
        QAction *action = frame->Action(command);
        if (!action)
            return nullptr;
        const int before = doc->GetOffer()->GetSectionCount();
        action->trigger();
        QApplication::processEvents();
        return doc->GetOffer()->GetSectionCount() > before ? doc->GetOffer()->GetSection(before) : nullptr;
    }
    CTabFormView *Show(CBaseSect *section)
    {
        frame->send(Window::MainFrame, UM_SHOW_SECTION_VIEW, quintptr(section->GetPosition() - 1), 0);
        QApplication::processEvents();
        const int index = section->GetPosition() - 1;
        return index < int(frame->SectionViews().size()) ? frame->SectionViews()[size_t(index)] : nullptr;
    }
    // The window as the screen shows it, kept under `name`.
    QImage Shot(const QString &name, QWidget *window = nullptr)
    {
        if (!window)
            window = frame.get();
        QTest::qWait(50); // let the server paint what Qt has sent
        QApplication::processEvents();
        QImage shot;
        QScreen *screen = window->screen();
        if (QGuiApplication::platformName() == QLatin1String("xcb") && screen)
            shot = screen->grabWindow(window->winId()).toImage();
        if (shot.isNull())
            shot = window->grab().toImage();
        EXPECT_TRUE(shot.save(QStringLiteral(ZOLVA_BINARY_DIR "/demo-screen-%1.png").arg(name)));
        return shot;
    }
    // Ink of a widget's rectangle (or a part of it) in a shot of the frame.
    int Ink(const QImage &shot, QWidget *part, const QRect &local = QRect()) const
    {
        const QRect inPart = local.isNull() ? part->rect() : local;
        const qreal scale = shot.width() / qreal(frame->width());
        const QRect r(part->mapTo(frame.get(), inPart.topLeft()) * scale, inPart.size() * scale);
        return zolva::test::countPixels(shot, zolva::test::isInk, r);
    }

    DemoSections demo;
    std::unique_ptr<CZolvaDoc> doc;
    std::unique_ptr<CMainFrame> frame;
};

} // namespace

TEST_F(DemoScreens, EachTabOfAThreeDamperBoxIsCaptionedAndShowsItsPage)
{
    auto *box = dynamic_cast<CCamereMiscela *>(AddFromMenu(31039));
    ASSERT_NE(box, nullptr);
    auto *tabs = dynamic_cast<CCameraMiscelaView *>(Show(box));
    ASSERT_NE(tabs, nullptr);
    ASSERT_EQ(tabs->count(), 3);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        tabs->setCurrentIndex(i);
        const QImage shot = Shot(QStringLiteral("mixing-box-tab-%1").arg(i + 1));
        ASSERT_FALSE(shot.isNull());
        // Every caption stays readable whichever tab is current.
        for (int t = 0; t < 3; ++t)
            EXPECT_GT(Ink(shot, tabs->tabBar(), tabs->tabBar()->tabRect(t)), 60) << "caption " << t;
        CBaseGridRT *page = tabs->Page(i);
        ASSERT_NE(page, nullptr);
        ASSERT_TRUE(page->isVisible());
        EXPECT_GT(Ink(shot, page), 200); // its rows of options
    }
}

TEST_F(DemoScreens, ACustomSectionShowsWhatWasTypedIn)
{
    auto *custom = dynamic_cast<CCustomSect *>(AddFromMenu(32872));
    ASSERT_NE(custom, nullptr);
    CTabFormView *host = Show(custom);
    ASSERT_NE(host, nullptr);
    auto *form = dynamic_cast<CCustomView *>(host->widget(0));
    ASSERT_NE(form, nullptr);
    const QImage empty = Shot(QStringLiteral("custom-empty"));
    const int blank = Ink(empty, form->m_pDescription);
    QTest::keyClicks(form->m_pDescription, QStringLiteral("Heat pipe battery"));
    QTest::keyClicks(form->m_pPrice, QStringLiteral("1250"));
    form->m_pLengthEdit->clear();
    QTest::keyClicks(form->m_pLengthEdit, QStringLiteral("1200"));
    form->m_pLines->item(0, 0)->setText(QStringLiteral("Bypass damper"));
    const QImage shot = Shot(QStringLiteral("custom-form"));
    ASSERT_FALSE(shot.isNull());
    EXPECT_EQ(custom->GetDescription(), QStringLiteral("Heat pipe battery"));
    EXPECT_GT(Ink(shot, form->m_pDescription), blank + 40); // the typed text is on the screen
    for (QWidget *part : {static_cast<QWidget *>(form->m_pPrice), static_cast<QWidget *>(form->m_pLengthEdit),
                          static_cast<QWidget *>(form->m_pLines)})
        EXPECT_GT(Ink(shot, part), 20) << part->objectName().toStdString();
}

TEST_F(DemoScreens, TheUnitReportPreviewShowsAWholeFirstPageWithText)
{
    const QString reports = theApp.m_strReportPath;
    theApp.m_strReportPath = QStringLiteral(ZOLVA_SOURCE_DIR "/data/templates/");
    InstallReportSheets();
    RegisterReportForms(); // the program's preview dialog
    auto *custom = dynamic_cast<CCustomSect *>(AddFromMenu(32872));
    ASSERT_NE(custom, nullptr);
    custom->m_strTemplate = QStringLiteral("Sample.ogl");

    // The preview is modal: it is taken and closed from inside its loop.
    QImage shot;
    QRect pane; // the pages' pane in the shot
    QString title;
    QTimer poll;
    poll.setInterval(50);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto *dialog = qobject_cast<QPrintPreviewDialog *>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        poll.stop();
        title = dialog->windowTitle();
        if (QTest::qWaitForWindowExposed(dialog)) {
            QTest::qWait(300); // the pages are laid out once the dialog shows
            shot = Shot(QStringLiteral("report-preview"), dialog);
            if (auto *pages = dialog->findChild<QPrintPreviewWidget *>()) {
                const qreal scale = shot.width() / qreal(dialog->width());
                pane = QRect(pages->mapTo(dialog, QPoint()) * scale, pages->size() * scale);
            }
        }
        dialog->reject();
    });
    poll.start();
    frame->PrintReport(1, 100, QString());
    poll.stop();
    SetReportOutput(nullptr);
    SetReportHooks(nullptr);
    theApp.m_strReportPath = reports;

    ASSERT_FALSE(shot.isNull()) << "no preview was shown";
    // Titled in the interface language, as the menu item that opens it.
    EXPECT_EQ(title, QApplication::applicationName() + QStringLiteral(" - Print preview"));
    EXPECT_TRUE(demo.boxes.texts().isEmpty()) << qPrintable(demo.boxes.texts().join(u'|'));
    ASSERT_FALSE(pane.isEmpty());
    // The first page: white paper on the pane's darker ground, upright and
    // most of the pane high, with the report's text on it.
    const QRect paper = zolva::test::boundingBox(shot, zolva::test::near(Qt::white, 6), pane);
    ASSERT_FALSE(paper.isNull());
    EXPECT_GT(paper.height(), pane.height() / 2);
    EXPECT_LT(paper.width(), paper.height());
    EXPECT_GT(zolva::test::countPixels(shot, zolva::test::isInk, paper.adjusted(4, 4, -4, -4)), 500);
    EXPECT_LT(zolva::test::countPixels(shot, zolva::test::near(Qt::white, 6), pane), pane.width() * pane.height() * 9 / 10);
}
