// The fan-curve dialog on a fan selected with Comefri on the demo catalogue:
// the curves, the note, the language, and the three outputs: print and PDF
// leave the dialog open, the preview closes it first.

#include "FrameFixture.h"

#include "../sections/other/DemoSections.h"
#include "sections/common/SupplierLibraries.h"
#include "ui/TabFormView.h"
#include "db/Language.h"
#include "model/SectionFactory.h"
#include "model/WindowMessages.h"
#include "pricing/SheetTexts.h"
#include "reports/FanChartControl.h"
#include "reports/PrnGridView.h"
#include "sections/fans/forms/DlgVentGraph.h"
#include "sections/fans/VentMandata.h"
#include "sections/fans/forms/VentilView.h"
#include "support/ImageProbe.h"
#include "support/OfferteDatabase.h"
#include "ui/EditControls.h"
#include "ui/MainFrame.h"
#include "ui/SectionForms.h"
#include "ui/ZolvaDoc.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QTest>

using namespace zolva::platform;
using zolva::test::DemoSections;
using zolva::test::FrameFixture;

namespace {

// Takes the fan-curve dialog through its outputs without a printer or a preview window. The
// fixture installs a fan creator, the Comefri library, the forms and a recording output;
// SelectedFan then adds a fan to the unit and runs a selection through its form, and the test
// opens the dialog on that fan. RecordingOutput stands where the report output would, so prints
// and previews become entries in two lists, while the PDF is looked for as a real file. Much of
// this setup is program-wide state, so it has to be in place before the frame is built.
class RecordingOutput : public IReportOutput {
public:
    bool Preview(CCoreGrid &grid, const QString &) override
    {
        // The row count is taken during the call and the grid itself is not kept, so the test can
        // read it after the grid is gone.
        previews.push_back(grid.GetRowCount());
        return true;
    }
    bool PrintOnPrinter(CCoreGrid &, const QString &printer) override
    {
        jobs.push_back(printer);
        return true;
    }
    std::vector<int> previews;
    QStringList jobs;
};

class DlgVentGraphTest : public FrameFixture {
protected:
    void SetUp() override
    {
        FrameFixture::SetUp();
        zolva::test::UseTestProfile(); // the profile values below go to a store of the test's own
        ASSERT_TRUE(demo.open());
        // SelectedFan finds the new section by its dynamic type, so the creator has to build a
        // CVentMandata. The accessories are loaded before ownership passes out through the
        // unique_ptr.
        SetSectionCreator(SECT_FAN, [](int) -> std::unique_ptr<CBaseSect> {
            auto fan = std::make_unique<CVentMandata>();
            fan->LoadCatalogueAccessories(SECT_FAN);
            return fan;
        });
        ASSERT_TRUE(zolva::suppliers::LoadComefriLibrary(QString(), QStringLiteral(ZOLVA_DEMO_DIR)));
        doc = std::make_unique<CZolvaDoc>();
        SetTextLookup([](int id) { return AppLanguage().GetText(id); });
        section_forms::Clear();
        section_forms::RegisterMainWindowForms();
        section_forms::RegisterFanForms();
        // The old path and user name are kept before they are overwritten below; TearDown puts
        // them back.
        m_reports = theApp.m_strReportPath;
        m_user = AppState().m_strUserName;
        theApp.m_strReportPath = QStringLiteral(ZOLVA_SOURCE_DIR "/data/templates/");
        theApp.WriteProfileString(QStringLiteral("Path"), QStringLiteral("PdfPath"), m_dir.path() + QLatin1Char('/'));
        // The language box of the dialog is expected to open on this value.
        theApp.WriteProfileString(QStringLiteral("Options"), QStringLiteral("StampaLang"), QStringLiteral("English"));
        // The user name becomes part of the PDF's file name, as in FANS-User2024-15-Mirten.PDF.
        AppState().m_strUserName = QStringLiteral("User");
        SetReportOutput(&output);
    }
    void TearDown() override
    {
        // The output registered in SetUp is a member of this fixture, so the pointer has to be
        // withdrawn before the fixture is destroyed.
        SetReportOutput(nullptr);
        theApp.WriteProfileString(QStringLiteral("Path"), QStringLiteral("PdfPath"), QString());
        theApp.WriteProfileString(QStringLiteral("Options"), QStringLiteral("StampaLang"), QString());
        theApp.m_strReportPath = m_reports;
        AppState().m_strUserName = m_user;
        zolva::suppliers::UnloadSupplierLibraries();
        section_forms::Clear();
        doc.reset();
        FrameFixture::TearDown();
    }
    // A fan of the unit selected through its form.
    CVentMandata *SelectedFan(CMainFrame &frame)
    {
        COffer &offer = *doc->GetOffer();
        zolva::test::SetDemoSize(offer, 3, 10000);
        frame.resize(1500, 950);
        frame.show();
        QApplication::processEvents();
        // The low bits of the first parameter carry the section type under a high word of all
        // ones. An answer of 1 counts as success.
        EXPECT_EQ(frame.send(Window::MainFrame, UM_ADD_SECTION, quintptr(0xFFFF0000u | unsigned(SECT_FAN)), 65000), 1);
        CVentMandata *fan = nullptr;
        for (int i = 0; i < offer.GetSectionCount() && !fan; ++i)
            fan = dynamic_cast<CVentMandata *>(offer.GetSection(i));
        if (!fan)
            return nullptr;
        offer.RecalculateAllSections();
        // The message takes the position less one: a fan at position 3 is asked for as 2.
        frame.send(Window::MainFrame, UM_SHOW_SECTION_VIEW, quintptr(fan->GetPosition() - 1), 0);
        QApplication::processEvents();
        CVentilView *page = nullptr;
        // Null entries are skipped and only the first tab of each view is looked at, where the fan
        // page sits.
        for (CTabFormView *tabs : frame.SectionViews())
            if (auto *p = tabs ? dynamic_cast<CVentilView *>(tabs->widget(0)) : nullptr)
                page = p;
        if (!page)
            return nullptr;
        // Fills the fields from the data. The 400 has to be typed after this, or the fill would
        // overwrite it.
        page->UpdateData(false);
        page->m_pUseful->setText(QStringLiteral("400"));
        QTest::mouseClick(page->m_pSelect, Qt::LeftButton);
        QApplication::processEvents();
        // Null stands for no fan, no page or a selection without a result, so one check in the
        // test covers all three. The section belongs to the offer; the caller must not delete it.
        return fan->IsCalculated() ? fan : nullptr;
    }

    DemoSections demo;
    std::unique_ptr<CZolvaDoc> doc;
    RecordingOutput output;
    QString m_reports, m_user;
};

} // namespace

TEST_F(DlgVentGraphTest, CurvesNoteLanguageAndTheThreeOutputs)
{
    CMainFrame frame(doc.get());
    CVentMandata *fan = SelectedFan(frame);
    ASSERT_NE(fan, nullptr);
    COffer &offer = *doc->GetOffer();
    // Year and number also go into the PDF's name, here as 2024-15.
    offer.Anno = 2024;
    offer.Progr = 15;
    ASSERT_EQ(fan->m_nSupplier, FAN_COMEFRI);

    // The estimate warning of a Comefri fan, and no note otherwise.
    fan->m_fan.estFlag = 1.0;
    {
        CDlgVentGraph warned(fan, &frame);
        EXPECT_EQ(warned.Note(), zolva::pricing::UiLanguage::GetText(135950));
        // Needed beside the comparison above: if the text were missing, both sides could be empty
        // and still be equal.
        EXPECT_FALSE(warned.Note().trimmed().isEmpty());
    }
    fan->m_fan.estFlag = 0.0;
    MessageRecorder boxes;
    // Declared after the frame that is its parent, so it is destroyed first. In the other order
    // the frame would delete a dialog that lives on the stack.
    CDlgVentGraph dlg(fan, &frame);
    EXPECT_GT(dlg.ChartWidget().Chart().Curves().size(), 1u);
    dlg.show();
    QApplication::processEvents();
    EXPECT_TRUE(dlg.Note().isEmpty());
    auto *note = dlg.findChild<QLabel *>(QStringLiteral("static1228"));
    ASSERT_NE(note, nullptr);
    // Means something only once the dialog is shown, since a child of a hidden window is never
    // visible.
    EXPECT_FALSE(note->isVisible());
    auto *language = dlg.findChild<QComboBox *>(QStringLiteral("combo1014"));
    ASSERT_NE(language, nullptr);
    QStringList items;
    // The entries are gathered only to be printed if the check on the current language fails.
    for (int i = 0; i < language->count(); ++i)
        items << language->itemText(i);
    EXPECT_EQ(language->currentText(), QStringLiteral("English")) << qPrintable(items.join(QLatin1Char(',')));
    for (const char *name : {"static1225", "button1224", "button1226", "button1227"}) {
        auto *w = dlg.findChild<QWidget *>(QString::fromLatin1(name));
        ASSERT_NE(w, nullptr) << name;
        // Reading the text as a property serves the label and the buttons alike, without a cast
        // for each class.
        const QString text = w->property("text").toString();
        EXPECT_FALSE(text.trimmed().isEmpty()) << name;
        EXPECT_LE(w->fontMetrics().horizontalAdvance(text), w->width()) << name << " clipped: " << qPrintable(text);
    }
    const QImage chart = dlg.ChartWidget().grab().toImage();
    EXPECT_GT(zolva::test::countPixels(chart, zolva::test::near(QColor(0, 0, 128), 40), chart.rect()), 200);

    // A failed ASSERT in here leaves only the lambda; the test itself goes on with the checks that
    // follow the click.
    const auto click = [&dlg](const char *name) {
        auto *b = dlg.findChild<QPushButton *>(QString::fromLatin1(name));
        ASSERT_NE(b, nullptr) << name;
        QTest::mouseClick(b, Qt::LeftButton);
        QApplication::processEvents();
    };
    click("button1227"); // print: the default printer, the dialog stays
    EXPECT_EQ(output.jobs, QStringList{QString()});
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_TRUE(boxes.texts().isEmpty()) << qPrintable(boxes.texts().join(QLatin1Char('|')));

    click("button1224"); // PDF: under the PDF folder's FANS folder
    const QFileInfo pdf(m_dir.file(QStringLiteral("FANS/FANS-User2024-15-Mirten.PDF")));
    EXPECT_TRUE(pdf.exists()) << qPrintable(QDir(m_dir.file(QStringLiteral("FANS"))).entryList().join(QLatin1Char(' ')));
    EXPECT_GT(pdf.size(), 1000);
    EXPECT_TRUE(boxes.texts().isEmpty()) << qPrintable(boxes.texts().join(QLatin1Char('|')));
    // Still the one job from the print button: writing the PDF must not send anything to the
    // printer.
    EXPECT_EQ(output.jobs.size(), 1);
    EXPECT_TRUE(dlg.isVisible());

    click("button1226"); // preview: the dialog closes first
    EXPECT_EQ(output.previews.size(), 1u);
    EXPECT_GT(output.previews.front(), 0);
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_FALSE(dlg.isVisible());
    // Runs while the frame still exists; TearDown clears again, but only after the test's locals
    // are gone.
    section_forms::Clear();
}
