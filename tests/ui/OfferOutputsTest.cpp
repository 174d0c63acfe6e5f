// The main frame's print drivers and the offer's outputs: the walk over
// stored fixture offers in a temporary installation writing drawing files
// and PDF files per copy (numbered per machine, single copies renamed), the
// transport list and its CSV files, the busy flag and the last print kind
// with a recording print output, the folder and file names, and the
// enabling rules of the print and export commands.

#include "platform/AppState.h"
#include "platform/PdfPrinter.h"
#include "app/ZolvaApp.h"
#include "db/CachedTables.h"
#include "db/TextLookup.h"
#include "model/BaseSect.h"
#include "model/Offer.h"
#include "model/WindowMessages.h"
#include "platform/Notifier.h"
#include "platform/Paths.h"
#include "reports/PrnGridView.h"
#include "pricing/ReportHooks.h"
#include "reports/ReportSheets.h"
#include "support/OfferteFixture.h"
#include "support/PdfProbe.h"
#include "support/TempDir.h"
#include "support/ImageProbe.h"
#include "support/ScopedDrawings.h"
#include "support/TestCatalogue.h"
#include "support/TestSections.h"
#include "support/TestUnits.h"
#include "drawings/ProduzioneDwg.h"
#include "drawings/forms/ProduzioneDwgView.h"
#include "platform/GridStyle.h"
#include "FrameFixture.h"
#include "ui/FrameDialogs.h"
#include "ui/FrameIds.h"
#include "ui/MainFrame.h"
#include "ui/OfferOutputs.h"
#include "ui/SectionForms.h"
#include "ui/ZolvaDoc.h"
#include "pricing/CasingBuildUp.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <memory>

using namespace zolva::platform;
using namespace frame_ids;
using zolva::platform::OfferSaveChoice;

namespace {

constexpr int C = SECT_COOLING_COIL, F = SECT_CELL_FILTER;

// What reached the printers: previews (with the busy flag while shown) and
// print jobs.
class RecordingOutput : public IReportOutput {
public:
    // Records the row count and the busy flag at the moment of the call, since the frame has
    // cleared the flag again by the time a test regains control. Returning previewShows lets a
    // test play a preview window that did not come up.
    bool Preview(CCoreGrid &grid, const QString &) override
    {
        previews.push_back(grid.GetRowCount());
        busyWhileShown.push_back(AppState().m_bBusy);
        return previewShows;
    }
    // Notes the printer name, which is empty when the caller names none, and reports success, so
    // the frame continues as after a finished job.
    bool PrintOnPrinter(CCoreGrid &grid, const QString &printer) override
    {
        jobs.push_back(printer);
        (void)grid;
        return true;
    }
    std::vector<int> previews;
    std::vector<bool> busyWhileShown;
    QStringList jobs;
    bool previewShows = true;
};

// The production drawing pane: writes the file the offer names when the
// frame asks it to save (mode 1), and records every mode asked.
class FakeDrawingPane : public QWidget {
public:
    // Both pointers are borrowed: the document and the vector of modes must outlive the pane,
    // which is why the fixture resets the frame before the document.
    FakeDrawingPane(QWidget *parent, CZolvaDoc *doc, std::vector<int> *modes) : QWidget(parent), m_doc(doc), m_modes(modes) {}

protected:
    // Handles the UM_PRODUCTION_MODE message alone and passes other events on to QWidget. The mode
    // is noted before the save check, so requests that write nothing are counted too.
    bool event(QEvent *e) override
    {
        auto *m = dynamic_cast<WindowMessageEvent *>(e);
        if (!m || m->message() != unsigned(UM_PRODUCTION_MODE))
            return QWidget::event(e);
        m_modes->push_back(int(m->lParam()));
        const COffer &offer = *m_doc->GetOffer();
        // Without the explicit-file flag the path is not a file name: the drawing test finds it to
        // be plain "dwg" after an export. The flag keeps the pane from writing there.
        if (m->lParam() == 1 && offer.m_bExplicitDrawingFile) {
            QString path = toNativePath(offer.m_strDrawingPath);
            // Cuts the last four characters, so the path has to end in a dot and a three-letter
            // extension, whatever that extension is.
            path = path.left(path.size() - 4) + QStringLiteral(".dxf");
            QFile file(path);
            // QFile creates no folders. If the target folder is not there before the message
            // arrives, nothing is written and the file is absent from the list the test compares.
            if (file.open(QIODevice::WriteOnly))
                file.write(("drawing of " + offer.RIFERIMENTO).toUtf8());
        }
        e->accept();
        return true;
    }

private:
    CZolvaDoc *m_doc;
    std::vector<int> *m_modes;
};

// One stored unit: OpenOffer writes these to RIFERIMENTO, IDMacchinaReale and NMACCHINE. The file
// numbering runs per machine and not per unit, so two rows with the same machine share one
// sequence.
struct UnitRow {
    QString reference;
    int machine;
    int copies;
};

// Runs the walk against a real offers database with the dialog, the pricing, the drawing pane and
// the report output replaced by recorders. SetUp changes a good deal of process-wide state
// (profile, current folder, lookups, hooks), so whatever is added there needs its counterpart in
// TearDown.
class OfferOutputsTest : public zolva::test::OfferteTest {
protected:
    void SetUp() override
    {
        OfferteTest::SetUp();
        // A skip or fatal failure in the base SetUp returns from that function alone, so it has to
        // be tested here before the database is relied on.
        if (IsSkipped() || HasFatalFailure())
            return;
        // Turns a text id into "T" and its number, so the tests recognise a message by id, such as
        // T132800, and need no language table.
        SetTextLookup([](int id) { return QStringLiteral("T%1").arg(id); });
        section_forms::Clear();
        section_forms::RegisterMainWindowForms();
        // The factory captures this fixture to reach modes, so it must not stay registered after
        // the test; TearDown clears the registry.
        section_forms::RegisterPane(kProductionDwg, [this](QWidget *parent, CZolvaDoc *d) -> QWidget * {
            return new FakeDrawingPane(parent, d, &modes);
        });
        m_previousMax = CatalogueBlocks().m_nMaxIdMacchina;
        CatalogueBlocks().m_nMaxIdMacchina = 5; // machine ids above it still count their copies
        m_previousDir = QDir::currentPath();
        // Relative paths are resolved in the temporary installation from here on, so output does
        // not land in the folder the tests were started from.
        QDir::setCurrent(m_install.path());
        m_previousReports = theApp.m_strReportPath;
        theApp.m_strReportPath = QStringLiteral(ZOLVA_SOURCE_DIR "/data/templates/");
        InstallReportSheets();
        // The installation path is written under three spellings of section and key, so a lookup
        // with one of them finds the temporary folder even where the profile store distinguishes
        // case. TearDown empties the same three.
        for (const char *section : {"PATH", "Path"})
            theApp.WriteProfileString(QString::fromLatin1(section), QStringLiteral("Installation"), m_install.path());
        theApp.WriteProfileString(QStringLiteral("PATH"), QStringLiteral("INSTALLATION"), m_install.path());
        // The slash is deliberate: the user name becomes part of the list files' names, where
        // "an/na" has to turn into "an-na".
        theApp.WriteProfileString(QStringLiteral("Options"), QStringLiteral("UserName"), QStringLiteral("an/na"));
        SetReportOutput(&output);
        // Answers in place of the print dialog: notes how it was opened, hands over the PDF choice
        // and selling level set by the test, and returns false to play a cancel.
        offer_outputs::SetPrintDialog([this](CMainFrame &, bool currentUnit, bool preview, offer_outputs::PrintChoice &c) {
            dialogRuns.push_back({currentUnit, preview});
            c.exportPdf = dialogPdf;
            c.discount = dialogDiscount;
            return dialogAnswer;
        });
        // Prices a unit without calculating: notes its reference and the discount in force at that
        // moment, then returns 1000, or -1 for a reference listed in failing, which the walk takes
        // as a unit without a price.
        CMainFrame::SetUnitPricer([this](COffer &o) {
            priced << o.RIFERIMENTO;
            discounts.push_back(o.Sconto);
            // The sections get their template here because pricing comes before the unit's report
            // is built, and the report takes its pages from the templates.
            for (int i = 0; i < o.GetSectionCount(); ++i)
                o.GetSection(i)->m_strTemplate = QStringLiteral("Sample.ogl");
            return failing.contains(o.RIFERIMENTO) ? -1.0 : 1000.0;
        });
        doc = std::make_unique<CZolvaDoc>();
        frame = std::make_unique<CMainFrame>(doc.get());
    }
    void TearDown() override
    {
        // The frame was built on the document's pointer, so it goes first.
        frame.reset();
        doc.reset();
        // The pricer and the dialog are lambdas holding this fixture, and the report output is one
        // of its members. They are unhooked so that a later test cannot call into a destroyed
        // object.
        CMainFrame::SetUnitPricer({});
        offer_outputs::SetPrintDialog({});
        SetReportOutput(nullptr);
        SetReportHooks(nullptr); // the report sheets SetUp installed
        for (const char *section : {"PATH", "Path"})
            theApp.WriteProfileString(QString::fromLatin1(section), QStringLiteral("Installation"), QString());
        theApp.WriteProfileString(QStringLiteral("PATH"), QStringLiteral("INSTALLATION"), QString());
        theApp.WriteProfileString(QStringLiteral("Path"), QStringLiteral("PdfPath"), QString());
        theApp.WriteProfileString(QStringLiteral("Options"), QStringLiteral("UserName"), QString());
        theApp.m_strReportPath = m_previousReports;
        QDir::setCurrent(m_previousDir);
        section_forms::Clear();
        SetTextLookup({});
        CatalogueBlocks().m_nMaxIdMacchina = m_previousMax;
        OfferteTest::TearDown();
    }
    COffer &Unit() { return *doc->GetOffer(); }
    // An offer of 2023 number 15 with one stored unit per row, opened.
    void OpenOffer(const std::vector<UnitRow> &rows)
    {
        // The units are built in a separate offer and reach the document through the database, so
        // the walk works on what was really stored.
        COffer stored;
        bool first = true;
        for (const UnitRow &row : rows) {
            // SaveOffer stores the sections the offer holds, so those of the previous row are
            // removed first; otherwise the second unit would carry four sections instead of two.
            if (!first)
                stored.DeleteAllSections();
            // A failing ASSERT leaves this helper but not the test that called it, so a test may
            // go on with an offer that was not opened. The assertions also require the helper to
            // return void.
            ASSERT_TRUE(zolva::test::BuildTestUnit(stored, {{F}, {C}}));
            stored.ESECUZIONE = 1;
            // The first row creates the offer and the later ones add a unit to it, which keeps all
            // rows under one IDOFFER.
            stored.ApplySaveChoice(first ? OfferSaveChoice::NewOffer : OfferSaveChoice::NewUnitInOffer);
            ASSERT_TRUE(stored.SaveOffer(nullptr)) << qPrintable(boxes());
            // Reference, copies, machine and designation are set directly in the stored row,
            // because the walk reads them from there when it loads a unit.
            ASSERT_TRUE(m_db->Exec(QStringLiteral("UPDATE OFFERTE_RIGHE SET RIFERIMENTO = ?, NMACCHINE = ?, "
                                                  "IDMacchinaReale = ?, sigla = ? WHERE IDOFFERRIGHE = ?"),
                                   {row.reference, row.copies, row.machine, QStringLiteral("AHU 1200"),
                                    stored.IDOfferRighe}));
            first = false;
        }
        // A fixed year and number make the names predictable: 2023 and 15 give the folder and file
        // prefix "Off202315".
        ASSERT_TRUE(m_db->Exec(QStringLiteral("UPDATE OFFERTE SET Anno = 2023, Progr = 15 WHERE IDOFFER = ?"),
                               {stored.IDOffer}));
        ASSERT_TRUE(Unit().OpenOffer(stored.IDOffer, -1));
        Unit().IDOfferRighe = -1;
        // Drops messages from saving and opening, so a test sees those of its own command.
        m_boxes.clear();
    }
    // Returns plain files sorted by name, and an empty list when the folder does not exist. A
    // blank sorts before a hyphen, so "AHU 1200 ABC" comes ahead of "AHU 1200-01 R1" in the
    // expected lists.
    QStringList FilesIn(const QString &folder) const
    {
        return QDir(m_install.file(folder)).entryList(QDir::Files, QDir::Name);
    }

    zolva::test::TempDir m_install;
    RecordingOutput output;
    // The mode of each production message a pane received, in order; 1 is a request to save.
    std::vector<int> modes;
    std::vector<std::pair<bool, bool>> dialogRuns;
    bool dialogAnswer = true;
    bool dialogPdf = false;
    double dialogDiscount = -1.0; // the selling level the dialog gives; below 0 none
    std::vector<double> discounts; // the discount each unit of the walk was priced at
    QStringList priced;
    // References of the units the pricer is to refuse.
    QStringList failing;
    // Declared before the frame: members are destroyed in reverse order, so the document outlives
    // the frame even without the resets in TearDown.
    std::unique_ptr<CZolvaDoc> doc;
    std::unique_ptr<CMainFrame> frame;
    qint32 m_previousMax = 0;
    QString m_previousDir, m_previousReports;
};

} // namespace

// The number counts the copies of one machine across units: R1 and R2 share machine 4 and become
// 01 and 02, while the three copies of R3 become 01 to 03. Machine 3 has a single copy in the
// whole offer, so its file loses the number. Slash and colon are dropped from a drawing's name,
// making "A/B:C" into "ABC".
TEST_P(OfferOutputsTest, DrawingFilesAreNumberedPerMachineAndSingleCopiesRenamed)
{
    // Two units of machine 4 with one copy each, three copies of machine 9
    // (beyond the highest id read at start-up), one unit of machine 3 whose
    // reference names folders.
    OpenOffer({{QStringLiteral("R1"), 4, 1}, {QStringLiteral("R2"), 4, 1}, {QStringLiteral("R3"), 9, 3},
               {QStringLiteral("A/B:C"), 3, 1}});
    frame->OnOutputCommand(ID_EXPORT_DWG);
    EXPECT_EQ(FilesIn(QStringLiteral("export/Off202315")),
              (QStringList{QStringLiteral("Off202315-AHU 1200 ABC.dxf"), QStringLiteral("Off202315-AHU 1200-01 R1.dxf"),
                           QStringLiteral("Off202315-AHU 1200-01 R3.dxf"), QStringLiteral("Off202315-AHU 1200-02 R2.dxf"),
                           QStringLiteral("Off202315-AHU 1200-02 R3.dxf"), QStringLiteral("Off202315-AHU 1200-03 R3.dxf")}));
    // One drawing per unit; the later copies are copies of it.
    EXPECT_EQ(std::count(modes.begin(), modes.end(), 1), 4);
    // The third copy holds the text the pane wrote once for R3, which shows that the file was
    // duplicated and not drawn again.
    QFile copy(m_install.file(QStringLiteral("export/Off202315/Off202315-AHU 1200-03 R3.dxf")));
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
    EXPECT_EQ(copy.readAll(), QByteArray("drawing of R3"));
    // Calling back() on an empty list is undefined, so the test has to stop here if no message
    // came.
    ASSERT_FALSE(m_boxes.texts().isEmpty());
    EXPECT_EQ(m_boxes.texts().back(), QStringLiteral("T132800 %1/export/Off202315").arg(m_install.path()));
    // The walk points the offer at one file after another. Afterwards path and flag must be back
    // at their defaults, or a later save would overwrite the last exported drawing.
    EXPECT_EQ(Unit().m_strDrawingPath, QStringLiteral("dwg"));
    EXPECT_FALSE(Unit().m_bExplicitDrawingFile);
}

// Single copies lose their number after a walk that succeeds. With each machine having one copy,
// the "-01" still present in the expected names shows that a failed walk skips the renaming.
TEST_P(OfferOutputsTest, AUnitWithoutPriceProducesNothingAndFailsTheWalk)
{
    struct Case {
        const char *name;
        QStringList failing;
        QStringList files;
        QStringList priced;
    } const cases[] = {
        // Mid-walk: the walk ends at the next unit.
        {"second of three", {QStringLiteral("R2")}, {QStringLiteral("Off202315-AHU 1200-01 R1.dxf")},
         {QStringLiteral("R1"), QStringLiteral("R2")}},
        // The last unit: no renames, the walk still fails.
        {"last", {QStringLiteral("R3")}, {QStringLiteral("Off202315-AHU 1200-01 R1.dxf"), QStringLiteral("Off202315-AHU 1200-01 R2.dxf")},
         {QStringLiteral("R1"), QStringLiteral("R2"), QStringLiteral("R3")}},
    };
    OpenOffer({{QStringLiteral("R1"), 1, 1}, {QStringLiteral("R2"), 2, 1}, {QStringLiteral("R3"), 3, 1}});
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Files from the previous case would otherwise be listed as output of this one.
        QDir(m_install.file(QStringLiteral("export"))).removeRecursively();
        failing = c.failing;
        priced.clear();
        m_boxes.clear();
        // The preceding walk may have left a stored unit selected, so the state OpenOffer sets up
        // is restored before the next one.
        Unit().IDOfferRighe = -1;
        frame->OnOutputCommand(ID_EXPORT_DWG);
        EXPECT_EQ(FilesIn(QStringLiteral("export/Off202315")), c.files);
        EXPECT_EQ(priced, c.priced);
        // Two messages are required: one about the unit that failed, compared by its beginning
        // since more text may follow the id, and a closing one for the walk as a whole.
        ASSERT_GE(m_boxes.texts().size(), 2);
        EXPECT_TRUE(m_boxes.texts().front().startsWith(QStringLiteral("T135350"))) << qPrintable(boxes());
        EXPECT_EQ(m_boxes.texts().back(), QStringLiteral("T132980"));
    }
}

// In PDF names a slash turns into a hyphen and a colon disappears, so "Hall 2/B:1" becomes "Hall
// 2-B1"; drawing names drop both. The two copies of R1 are numbered, the single unit of machine 3
// is not.
TEST_P(OfferOutputsTest, PdfFilesPerCopyWithSafeNamesAndPages)
{
    OpenOffer({{QStringLiteral("R1"), 4, 2}, {QStringLiteral("Hall 2/B:1"), 3, 1}});
    frame->OnOutputCommand(ID_EXPORT_PDF);
    ASSERT_EQ(dialogRuns.size(), 1u);
    // The first value is currentUnit: the export asks about the whole offer, not the unit on
    // screen.
    EXPECT_FALSE(dialogRuns[0].first);
    const QStringList files = FilesIn(QStringLiteral("PDF/Off202315"));
    EXPECT_EQ(files, (QStringList{QStringLiteral("Off202315-AHU 1200 Hall 2-B1.PDF"), QStringLiteral("Off202315-AHU 1200-01 R1.PDF"),
                                  QStringLiteral("Off202315-AHU 1200-02 R1.PDF")}))
        << qPrintable(boxes());
    for (const QString &file : files) {
        SCOPED_TRACE(qPrintable(file));
        const auto pages = zolva::test::pdfPageImages(m_install.file(QStringLiteral("PDF/Off202315/") + file), 24);
        ASSERT_FALSE(pages.empty());
        // Counts the dark pixels (grey below 160) of the first page. More than 50 proves that the
        // page was really drawn, since an empty one would still be a valid PDF.
        int ink = 0;
        for (int y = 0; y < pages[0].height(); ++y)
            for (int x = 0; x < pages[0].width(); ++x)
                ink += qGray(pages[0].pixel(x, y)) < 160 ? 1 : 0;
        EXPECT_GT(ink, 50);
    }
    ASSERT_FALSE(m_boxes.texts().isEmpty());
    EXPECT_EQ(m_boxes.texts().back(), QStringLiteral("T132805 %1/PDF/Off202315").arg(m_install.path()));
    // The subfolder is set on the offer for the duration of the export and must be gone
    // afterwards, or later PDF files would end up in it.
    EXPECT_TRUE(Unit().m_strPdfSubPath.isEmpty());
    EXPECT_FALSE(AppState().m_bBusy);
}

TEST_P(OfferOutputsTest, CompleteOfferPreviewKeepsBusyAndCancelChangesNothing)
{
    OpenOffer({{QStringLiteral("R1"), 1, 1}, {QStringLiteral("R2"), 2, 1}});
    // Cancel: no walk, the price choice put back, not busy.
    frame->m_printJob.options.prices = 1;
    dialogAnswer = false;
    // The dialog comes before the walk, so a cancel must leave no unit priced, no busy flag and no
    // last print kind.
    frame->PrintCompleteOffer(true, 2);
    EXPECT_TRUE(priced.isEmpty());
    EXPECT_FALSE(AppState().m_bBusy);
    EXPECT_EQ(frame->m_printJob.options.prices, 1);
    EXPECT_EQ(frame->m_nLastPrintKind, 0);

    dialogAnswer = true;
    frame->PrintCompleteOffer(true, 2);
    // Two units give one preview, not two: their pages are collected in one report that is shown
    // when the walk has ended.
    ASSERT_EQ(output.previews.size(), 1u);
    EXPECT_TRUE(output.busyWhileShown[0]);
    EXPECT_EQ(priced, (QStringList{QStringLiteral("R1"), QStringLiteral("R2")}));
    EXPECT_EQ(frame->m_nLastPrintKind, 3);
    EXPECT_FALSE(AppState().m_bBusy);
    // Both units' pages are in the one report.
    ASSERT_NE(frame->OfferReportView(), nullptr);
    // One document start per unit, by which the joined report still knows where the second unit
    // begins.
    EXPECT_EQ(frame->OfferReportView()->m_arrDocumentStarts.size(), 2u);

    // The print button prints what was previewed last.
    frame->OnOutputCommand(ID_FILE_PRINT);
    // Expects one job with an empty printer name, which is not the same as an empty list of jobs.
    EXPECT_EQ(output.jobs, QStringList{QString()});
}

// Walking loads stored units into the offer, which could bring back the discount saved with them.
// Both units must therefore be priced at the dialog's 0.5 instead of the offer's 0.8, and the
// offer keeps 0.5 afterwards.
TEST_P(OfferOutputsTest, TheDialogsSellingLevelPricesTheWholePrintAndBecomesTheOffersDiscount)
{
    OpenOffer({{QStringLiteral("R1"), 1, 1}, {QStringLiteral("R2"), 2, 1}});
    Unit().Sconto = 0.8;
    dialogDiscount = 0.5;
    frame->PrintCompleteOffer(true, 2);
    ASSERT_EQ(output.previews.size(), 1u);
    EXPECT_EQ(discounts, (std::vector<double>{0.5, 0.5}));
    EXPECT_DOUBLE_EQ(Unit().Sconto, 0.5);
    // No selling level from the dialog: the offer's own, kept.
    Unit().Sconto = 0.8;
    discounts.clear();
    // A negative level means the dialog gave none, so the walk has to leave the 0.8 alone and not
    // price at -1.
    dialogDiscount = -1.0;
    frame->PrintCompleteOffer(true, 2);
    EXPECT_EQ(discounts, (std::vector<double>{0.8, 0.8}));
    EXPECT_DOUBLE_EQ(Unit().Sconto, 0.8);
}

TEST_P(OfferOutputsTest, ListFilesOfEveryUnitAndAFileThatCannotBeMade)
{
    OpenOffer({{QStringLiteral("R1"), 1, 1}, {QStringLiteral("R2"), 2, 2}});
    frame->OnOutputCommand(ID_EXPORT_CSV);
    // The name is made of "Trasp", the user name with its slash replaced, the year and the number:
    // "Trasp" + "an-na" + "2023-15".
    QFile list(m_install.file(QStringLiteral("EXPORT/Traspan-na2023-15.csv")));
    ASSERT_TRUE(list.open(QIODevice::ReadOnly | QIODevice::Text)) << qPrintable(boxes());
    const QStringList lines = QString::fromUtf8(list.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_GE(lines.size(), 3);
    // The columns from the language table; no field ends in a blank.
    EXPECT_EQ(lines[0], QStringLiteral("T132810;T132811;T132812;T132813;T132814;T132815"));
    // The fields are put together from several parts, and a blank left at either end would become
    // part of the value when the list is imported.
    for (const QString &line : lines)
        for (const QString &field : line.split(QLatin1Char(';')))
            EXPECT_EQ(field, field.trimmed()) << qPrintable(line);
    // The row starts with the two-digit year and the number padded to four places (2023 and 15
    // give 23-0015), then the unit's reference and the section, then the number of copies, 1 for
    // R1 and 2 for R2.
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("Off :23-0015 Mac :R1 Sez :1;1;"))) << qPrintable(lines[1]);
    EXPECT_TRUE(lines.back().startsWith(QStringLiteral("Off :23-0015 Mac :R2 Sez :"))) << qPrintable(lines.back());
    EXPECT_TRUE(lines.back().contains(QStringLiteral(";2;")));
    EXPECT_TRUE(QFileInfo::exists(m_install.file(QStringLiteral("EXPORT/Controlloan-na2023-15.csv"))));
    EXPECT_EQ(m_boxes.texts().back(),
              QStringLiteral("T132806 %1/EXPORT/Traspan-na2023-15.csv").arg(m_install.path()));

    // A file where the list folder should be: nothing is walked.
    QDir(m_install.file(QStringLiteral("EXPORT"))).removeRecursively();
    // A plain file with the folder's name makes creating the folder fail on any platform, without
    // touching access rights.
    QFile blocker(m_install.file(QStringLiteral("EXPORT")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    priced.clear();
    m_boxes.clear();
    frame->OnOutputCommand(ID_EXPORT_CSV);
    // The folder is tried before the first unit is loaded, so there is one message and no pricing
    // at all.
    EXPECT_EQ(m_boxes.texts(), QStringList{QStringLiteral("T60000")});
    EXPECT_TRUE(priced.isEmpty());
}

ZOLVA_OFFERTE_ENGINES(OfferOutputsTest);

// ---- without the offers database ------------------------------------------------------

namespace {

// A section with stated transport overhangs (LD, LS, WD, H, WS).
class OverhangSection : public zolva::test::TestSection {
public:
    OverhangSection(int type, std::array<double, 5> overhangs) : TestSection(type), m_overhangs(overhangs) {}
    // The base class sets all values to the given default first, then each is raised to the stated
    // overhang. A stated value below the default has no effect, so five zeros behave like a plain
    // section. Overriding the reset is what keeps the stated values when the frame resets the
    // sections.
    void ResetPercentages(double value) override
    {
        CBaseSect::ResetPercentages(value);
        for (int i = 0; i < 5; ++i)
            m_dPercentages[std::size_t(i)] = std::max(m_dPercentages[std::size_t(i)], m_overhangs[std::size_t(i)]);
    }

private:
    std::array<double, 5> m_overhangs;
};

// Works on an offer held in memory: number 15 of 2023, two copies, reference "R". Without stored
// units it covers what the frame derives from the open unit alone.
class FrameOutputs : public ::testing::Test {
protected:
    void SetUp() override
    {
        zolva::test::UseTestProfile();
        SetTextLookup([](int id) { return QStringLiteral("T%1").arg(id); });
        section_forms::Clear();
        doc = std::make_unique<CZolvaDoc>();
        frame = std::make_unique<CMainFrame>(doc.get());
        COffer &o = *doc->GetOffer();
        o.Anno = 2023;
        o.Progr = 15;
        o.NMACCHINE = 2;
        o.RIFERIMENTO = QStringLiteral("R");
        o.SpessorePannelli = 1; // profile allowance 50 mm
        o.ESECUZIONE = 1;
    }
    void TearDown() override
    {
        frame.reset();
        doc.reset();
        SetTextLookup({});
    }
    // One module of 2000 x 1000 x 1200 mm, 150 kg, holding `sections`.
    infoPannelliSezione &AddModule(std::vector<CBaseSect *> sections, int first = 0)
    {
        infoPannelliSezione module;
        module.m_dLength = 2000;
        module.m_dWidth = 1000;
        module.m_dHeight = 1200;
        module.m_dWeight = 150;
        module.m_nFirstSection = std::int16_t(first);
        module.m_arrSections = std::move(sections);
        // The module keeps bare pointers to sections that are locals of the test, so a test clears
        // the offer's modules before those sections go out of scope.
        for (CBaseSect *s : module.m_arrSections)
            s->SetOffer(doc->GetOffer());
        doc->GetOffer()->m_arrModules.push_back(module);
        // Refers to the stored element, not to the local module; use it before another module is
        // added, which may move the elements.
        return doc->GetOffer()->m_arrModules.back();
    }
    // The list files' rows written for unit 0.
    QStringList Rows(int file)
    {
        zolva::test::TempDir dir;
        QStringList rows;
        {
            // The inner block ends the life of both files before one is read back. Together with
            // the null files handed to the frame this drops the last references, so buffered rows
            // are written to disk.
            auto shortList = std::make_shared<QFile>(dir.file(QStringLiteral("1.csv")));
            auto longList = std::make_shared<QFile>(dir.file(QStringLiteral("2.csv")));
            EXPECT_TRUE(shortList->open(QIODevice::WriteOnly) && longList->open(QIODevice::WriteOnly));
            SetListFiles(shortList, longList);
            frame->BuildTransportList(0, true, nullptr, true);
            SetListFiles(nullptr, nullptr);
        }
        QFile f(dir.file(file == 0 ? QStringLiteral("1.csv") : QStringLiteral("2.csv")));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        // Leaves out the first line, which holds the column titles.
        return QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts).mid(1);
    }
    void SetListFiles(std::shared_ptr<QFile> a, std::shared_ptr<QFile> b)
    {
        frame->SetListFilesForTest(std::move(a), std::move(b));
    }

    zolva::test::ScopedTestSections sections;
    MessageRecorder m_boxes;
    std::unique_ptr<CZolvaDoc> doc;
    std::unique_ptr<CMainFrame> frame;
};

} // namespace

// Sizes are worked out in mm and listed in cm. For "none", the length is 200 + 8 + 8 = 216, the
// width 100 + 5 profile allowance + 8 + 8 = 121 and the height 120 + 8 = 128. For "maxima", they
// are 200 + 15 + 30 = 245, 105 + 20 + 12 = 137 and 120 + 9 = 129. A base or execution type 3 makes
// the height 120 + 8 + 10 = 138.
TEST_F(FrameOutputs, TransportRowsOverhangsAndBaseFrames)
{
    struct Case {
        const char *name;
        int base;
        int execution;
        std::array<double, 5> overhangs; // LD, LS, WD, H, WS of the second section
        QString longRow;
        // Counts stated overhangs along the length but not the 8 cm default: "none" stays at 2000,
        // while "maxima" gives 2000 + 300 + 150 = 2450.
        double transport; // mm
    } const cases[] = {
        // No overhangs: 8 cm each, 16 cm on length and width.
        {"none", 1, 1, {0, 0, 0, 0, 0},
         QStringLiteral("Off :23-0015 Mac :R Sez :1;2;216;121;128;150;L = 200 - W = 105 - H = 120;"
                        "LS = 8 - LD = 8 - WS = 8 - WD = 8 - H = 8"),
         2000},
        // The larger overhang of the module's sections counts.
        {"maxima", 1, 1, {300, 150, 120, 90, 200},
         QStringLiteral("Off :23-0015 Mac :R Sez :1;2;245;137;129;150;L = 200 - W = 105 - H = 120;"
                        "LS = 15 - LD = 30 - WS = 20 - WD = 12 - H = 9"),
         2450},
        // Base frame and feet: the base's 100 mm are added back with their text.
        {"base and feet", 5, 1, {0, 0, 0, 0, 0},
         QStringLiteral("Off :23-0015 Mac :R Sez :1;2;216;121;138;150;L = 200 - W = 105 - H = 120;"
                        "LS = 8 - LD = 8 - WS = 8 - WD = 8 - H = 8 + BAS E PIED = 10"),
         2000},
        {"base frame", 3, 1, {0, 0, 0, 0, 0},
         QStringLiteral("Off :23-0015 Mac :R Sez :1;2;216;121;138;150;L = 200 - W = 105 - H = 120;"
                        "LS = 8 - LD = 8 - WS = 8 - WD = 8 - H = 8 + BAS = 10"),
         2000},
        // Execution type 3 adds 10 cm to the height.
        {"execution 3", 1, 3, {0, 0, 0, 0, 0},
         QStringLiteral("Off :23-0015 Mac :R Sez :1;2;216;121;138;150;L = 200 - W = 105 - H = 120;"
                        "LS = 8 - LD = 8 - WS = 8 - WD = 8 - H = 8"),
         2000},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        COffer &o = *doc->GetOffer();
        o.m_arrModules.clear();
        o.Basamento = c.base;
        o.ESECUZIONE = std::int16_t(c.execution);
        o.m_dUnitWeight = 150; // the stand-in sections weigh nothing: the casing is the module's 150 kg
        zolva::test::TestSection plain(F);
        OverhangSection stated(C, c.overhangs);
        AddModule({&plain, &stated});
        EXPECT_EQ(Rows(1), QStringList{c.longRow});
        EXPECT_DOUBLE_EQ(o.m_dTransportLength, c.transport);
        // The module points at plain and stated, which end with this pass of the loop.
        o.m_arrModules.clear();
    }
}

TEST_F(FrameOutputs, TransportLengthLeavesOutExcludedAndLowerModulesAndTheSplit)
{
    COffer &o = *doc->GetOffer();
    o.Basamento = 1;
    zolva::test::TestSection a(F), b(F), c(F), d(F);
    OverhangSection over(C, {100, 200, 0, 0, 0});
    OverhangSection recovery(22, {100, 200, 0, 0, 0});
    // The module starts at section 2 and this section stands at 3, so it is not the module's first
    // and its 300 mm of overhang must not be added.
    recovery.SetPosition(3);
    AddModule({&a, &over});                     // 2000 + 200 + 100
    AddModule({&b}).m_bExcluded = 1;            // left out
    AddModule({&recovery}, 2);                  // split section not first: its length alone
    frame->BuildTransportList(-1, true, nullptr, false);
    // Counting the excluded module would add 2000, and counting the overhangs of the split section
    // another 300.
    EXPECT_DOUBLE_EQ(o.m_dTransportLength, 2300 + 2000);

    // Stacked: the modules below the split are not transported apart.
    o.m_arrModules.clear();
    o.Verticale = 1;
    // The second module starts at section 2, which is the split, so it belongs to the other level
    // and the length stays that of the first module.
    o.PosRipresa = 2;
    AddModule({&c}, 0);
    AddModule({&d}, 2);
    frame->BuildTransportList(-1, true, nullptr, false);
    EXPECT_DOUBLE_EQ(o.m_dTransportLength, 2000);
    o.m_arrModules.clear();
}

// File names keep the whole designation in every edition and execution.
TEST_F(FrameOutputs, FileNamesKeepTheWholeDesignation)
{
    COffer &o = *doc->GetOffer();
    o.siglaRip = QStringLiteral("RET 9999");
    // The designation with outer blanks shows that these are trimmed while the blank inside stays.
    for (const char *sigla : {"ZV 30", " AHUX1200 Y ", "ZVE 50"}) {
        o.sigla = QString::fromLatin1(sigla);
        for (int brand : {1, 2, 3, 5, 7})
            for (int execution : {0, 1, 3}) {
                o.ESECUZIONE = std::int16_t(execution);
                EXPECT_EQ(offer_outputs::DesignationPart(o, brand), QString::fromLatin1(sigla).trimmed())
                    << brand << "/" << execution;
            }
    }
    // Past a split above 99 the return line's designation names the file.
    o.PosRipresa = 100;
    // 100 is the first value past the limit. The offer's own designation is still "ZVE 50" here,
    // so the result can come from siglaRip alone.
    EXPECT_EQ(offer_outputs::DesignationPart(o, 1), QStringLiteral("RET 9999"));
}

// An empty setting and ".\PDF\" in either case lead to the PDF folder below the installation.
// Another path is taken as it is, less a trailing backslash, so "D:\out\" and "D:\out" name the
// same folder.
TEST_F(FrameOutputs, PdfFolderFromTheProfile)
{
    theApp.WriteProfileString(QStringLiteral("Path"), QStringLiteral("Installation"), QStringLiteral("C:\\Zolva"));
    struct Case {
        const char *pdfPath;
        const char *folder;
    } const cases[] = {
        // An empty setting is the default's.
        {"", "C:\\Zolva\\PDF"},          {".\\PDF\\", "C:\\Zolva\\PDF"}, {".\\pdf\\", "C:\\Zolva\\PDF"},
        {"D:\\out\\", "D:\\out"},        {"D:\\out", "D:\\out"},
    };
    for (const Case &c : cases) {
        theApp.WriteProfileString(QStringLiteral("Path"), QStringLiteral("PdfPath"), QString::fromLatin1(c.pdfPath));
        EXPECT_EQ(offer_outputs::PdfFolder(), QString::fromLatin1(c.folder)) << c.pdfPath;
    }
    // The profile is shared with the tests that follow, so both settings are emptied again.
    theApp.WriteProfileString(QStringLiteral("Path"), QStringLiteral("PdfPath"), QString());
    theApp.WriteProfileString(QStringLiteral("Path"), QStringLiteral("Installation"), QString());
}

TEST_F(FrameOutputs, UnitReportPreviewPrintAndTheCadFileMessage)
{
    RecordingOutput output;
    SetReportOutput(&output);
    MessageRecorder &boxes = m_boxes;
    COffer &o = *doc->GetOffer();
    theApp.WriteProfileString(QStringLiteral("PATH"), QStringLiteral("INSTALLATION"), QStringLiteral("/opt/z"));
    // The document builds the report itself: its pages come from the templates.
    const QString reports = theApp.m_strReportPath;
    theApp.m_strReportPath = QStringLiteral(ZOLVA_SOURCE_DIR "/data/templates/");

    // The first argument picks the action: 1 shows the preview, which leaves print kind 2 behind,
    // and 0 sends the report to the named printer.
    frame->PrintReport(1, 100, QString());
    ASSERT_EQ(output.previews.size(), 1u);
    EXPECT_TRUE(output.busyWhileShown[0]);
    EXPECT_EQ(frame->m_nLastPrintKind, 2);
    EXPECT_FALSE(AppState().m_bBusy);

    // No preview window: the message (in the interface language), the last kind kept.
    frame->m_nLastPrintKind = 1;
    // The last kind was set to 1 just before, a value a successful preview would replace by 2, so
    // finding 1 afterwards proves that the failed preview did not touch it.
    output.previewShows = false;
    frame->PrintReport(1, 100, QString());
    EXPECT_EQ(boxes.texts(), QStringList{QStringLiteral("T1570046")});
    EXPECT_EQ(frame->m_nLastPrintKind, 1);

    // Printing, and the CAD file of an offer without an attention text.
    boxes.clear();
    // Stays switched on for both calls below, so each of them reports the CAD file it saved.
    frame->m_printJob.options.saveCadFile = 1;
    frame->PrintReport(0, 100, QStringLiteral("Office"));
    EXPECT_EQ(output.jobs, QStringList{QStringLiteral("Office")});
    EXPECT_EQ(boxes.texts(), QStringList{QStringLiteral("T132800 /opt/z/dwg/Off202315")});
    // An attention text replaces the default name made of year and number, and its slash becomes a
    // hyphen because the text now serves as a file name.
    o.OfferHeaderTexts[COffer::HDR_ATTENZIONE] = QStringLiteral("Mr. A/B");
    boxes.clear();
    frame->PrintReport(2, 100, QString());
    EXPECT_EQ(boxes.texts(), QStringList{QStringLiteral("T132800 /opt/z/dwg/Mr. A-B")});
    theApp.WriteProfileString(QStringLiteral("PATH"), QStringLiteral("INSTALLATION"), QString());
    theApp.m_strReportPath = reports;
    // The recorder is a local of this test, so it is unhooked before it goes out of scope.
    SetReportOutput(nullptr);
}

TEST_F(FrameOutputs, PriceDetailLeavesAnUnpricedUnitUnmodified)
{
    COffer &o = *doc->GetOffer();
    // Set beforehand so that the clearing can be seen. A unit with an empty glossary counts as
    // unpriced, and printing its detail must not leave the document looking changed.
    doc->SetModifiedFlag(true);
    frame->PrintPriceDetail(1);
    EXPECT_FALSE(doc->IsModified());
    EXPECT_EQ(frame->m_nLastPrintKind, 1);
    o.m_arrGlossary.push_back(std::make_unique<przgloss>());
    frame->m_nLastPrintKind = 0;
    frame->PrintPriceDetail(0);
    // The first call cleared the flag, so this one must have set it: with a glossary entry present
    // the run does change the unit.
    EXPECT_TRUE(doc->IsModified());
    EXPECT_EQ(frame->m_nLastPrintKind, 0);
}

// The price-detail command marks the price changed when either price its
// detail run leaves (an empty unit: 0 and 0) differs from the last save.
TEST_F(FrameOutputs, PriceDetailCommandMarksEitherPriceChanged)
{
    // The run leaves 0 for both prices, so the saved values alone decide the result. 0.004 counts
    // as equal to 0, which keeps a tiny rounding difference from marking the price as changed.
    struct Case {
        double unit, controls; // saved
        bool changed;
    } const cases[] = {{0.0, 0.0, false}, {0.004, 0.0, false}, {1.0, 0.0, true}, {0.0, 1.0, true}, {1.0, 1.0, true}};
    COffer &o = *doc->GetOffer();
    for (const Case &c : cases) {
        o.m_dPrezzoMacchinaSaved = c.unit;
        o.m_dRegolazioneSaved = c.controls;
        // Values the run has to replace: if it left 100 and 50 in place, the unchanged cases would
        // fail.
        o.PrezzoMacchina = 100.0;
        o.PREZZOREGOLAZIONE = 50.0;
        // Starts as the opposite of the expected result, so a command that never writes the flag
        // cannot pass.
        o.m_bPriceChanged = c.changed ? 0 : 1;
        ASSERT_TRUE(frame->OnOutputCommand(ID_PRICE_DETAIL_PRINT));
        EXPECT_TRUE(AppState().m_bViewsReady);
        EXPECT_EQ(o.m_bPriceChanged != 0, c.changed) << c.unit << " " << c.controls;
    }
}

TEST_F(FrameOutputs, PrintAndExportCommandsFollowTheOfferFlags)
{
    // All three groups need a price and no production mode. A changed price or a run-around
    // without its pair stops both prints but not the exports. Missing stored units or a pending
    // save as a new offer stop what walks the stored units, the offer print and the exports, but
    // not the print of the open unit.
    struct Case {
        const char *name;
        bool priced, production, priceChanged, runAround, stored, newOffer;
        bool unitPrint, offerPrint, exports;
    } const cases[] = {
        {"priced and stored", true, false, false, false, true, false, true, true, true},
        {"not priced", false, false, false, false, true, false, false, false, false},
        {"production mode", true, true, false, false, true, false, false, false, false},
        // A price changed since saving stops the prints, not the exports.
        {"price changed", true, false, true, false, true, false, false, false, true},
        {"run-around without pair", true, false, false, true, true, false, false, false, true},
        {"no stored units", true, false, false, false, false, false, true, false, false},
        {"to be saved as a new offer", true, false, false, false, true, true, true, false, false},
    };
    COffer &o = *doc->GetOffer();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        o.m_curUnitPrice = c.priced ? COleCurrency(1000, 0) : COleCurrency();
        o.m_bProductionMode = c.production;
        o.m_bPriceChanged = c.priceChanged;
        o.m_bRunAround = c.runAround;
        o.m_bNewOffer = c.newOffer;
        o.m_arrRigheOfferta.clear();
        if (c.stored)
            o.m_arrRigheOfferta.push_back(RigheOffertaS());
        // Brings the actions in line with the flags just set; without it the check of the export
        // action below would see the state of the previous case.
        frame->UpdateCommandUI();
        EXPECT_EQ(frame->OutputCommandEnabled(ID_UNIT_PRINT), c.unitPrint);
        EXPECT_EQ(frame->OutputCommandEnabled(ID_UNIT_PRINT_PREVIEW), c.unitPrint);
        EXPECT_EQ(frame->OutputCommandEnabled(ID_OFFER_PRINT), c.offerPrint);
        EXPECT_EQ(frame->OutputCommandEnabled(ID_OFFER_PDF), c.offerPrint);
        for (int command : {ID_EXPORT_CSV, ID_EXPORT_DWG, ID_EXPORT_PDF})
            EXPECT_EQ(frame->OutputCommandEnabled(command), c.exports) << command;
        // Not calculated: no price detail.
        EXPECT_FALSE(frame->OutputCommandEnabled(ID_PRICE_DETAIL_PRINT));
        // The frame may have no action for the command, in which case the enabling rule above is
        // the whole check.
        if (QAction *action = frame->Action(ID_EXPORT_CSV)) {
            EXPECT_EQ(action->isEnabled(), c.exports);
        }
    }
}

// ---- a report cell drawn from a production drawing file -----------------------------

namespace {

// Uses the real drawing panes with a laid-out demo unit, so the file shown in the cell is one the
// program itself has saved.
class ReportCadCell : public zolva::test::FrameFixture {
protected:
    void SetUp() override
    {
        FrameFixture::SetUp();
        COffer &u = *doc.GetOffer();
        zolva::test::BuildTwoLineDemoUnit(u);
        // The row id goes into the drawing's file name: 42 gives the "dwg42.tcw" the test looks
        // for.
        u.IDOfferRighe = 42;
        u.CalcUnitLength();
        u.CalcUnitHeight();
        zolva::pricing::LayoutModules(u, false);
        section_forms::Clear();
        // Has to come before a frame is built on the document, since the test expects the
        // production pane to exist right after that.
        RegisterDrawingPanes();
    }
    void TearDown() override
    {
        section_forms::Clear();
        ResetCadReferences();
        FrameFixture::TearDown();
    }
    zolva::test::ScopedTestSections sections;
    zolva::test::ScopedDrawings drawings;
    zolva::test::TestCatalogue catalogue;
    MessageRecorder messages;
    CZolvaDoc doc;
};

} // namespace

TEST_F(ReportCadCell, TheCellShowsTheDrawingFileThroughTheFrame)
{
    CMainFrame frame(&doc);
    CProduzioneDwgView *pane = ProductionDrawingPane();
    ASSERT_NE(pane, nullptr);
    CProductionHint options(0xFFFFu);
    doc.UpdateAllViews(nullptr, HINT_PRODUCTION_OPTIONS, &options);
    // Sends the drawing to the fixture's temporary folder, where it appears under TEMP.
    doc.GetOffer()->m_strDrawingPath = m_dir.path();
    ASSERT_FALSE(pane->Drawing().OnSaveDrawing(0).isEmpty()) << qPrintable(messages.texts().join('\n'));

    // The ink of a page whose one cell names `file`, in the program's spelling (Windows separators).
    const auto ink = [&](const QString &file) {
        CPrnGridView view;
        view.OnInitialUpdate();
        // Ties the cells of this view to the frame, through which a cell naming a drawing file
        // gets its picture. It is done for each new view, before the page is rendered.
        frame.AttachCadCells(view);
        CCoreGrid &grid = view.Grid();
        grid.SetRowCount(1);
        grid.SetColCount(1);
        grid.SetRowHeight(1, 1, 300);
        grid.SetColWidth(1, 1, 500);
        QString name = file;
        name.replace(QLatin1Char('/'), QLatin1Char('\\'));
        grid.SetStyleRange(CGridRange::Cell(1, 1), CGridStyle().SetControl(GridControlId::Cad).SetValue(name));
        const QImage page = grid.RenderPage(0, 96);
        // An ASSERT cannot be used here, because the lambda returns a value.
        EXPECT_FALSE(page.isNull());
        return zolva::test::countPixels(page, zolva::test::isInk);
    };
    const int drawn = ink(m_dir.file(QStringLiteral("TEMP/dwg42.tcw")));
    const int missing = ink(m_dir.file(QStringLiteral("TEMP/none.tcw")));
    // A missing file leaves the cell empty; the drawing fills it.
    EXPECT_GT(drawn, missing + 500);
    // A page may carry some ink of its own, so the missing file is compared with an empty name and
    // not with zero.
    EXPECT_EQ(missing, ink(QString()));
}
