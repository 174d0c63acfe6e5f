// The demo's ready-made offers (data/databases/offerte/demo.sql) as a new
// user prints them: opened in the main window with the program's forms, the
// unit report written as PDF in Italian and in English, and read back by
// pdftotext. Each print speaks one language (no word that only the other
// language's texts use), the Ecodesign page says what the ErP pane says,
// the transport pieces add up to the unit's weight, and no page carries a
// placeholder figure. With ZOLVA_REPORT_SHOTS set, the PDFs are kept there.

#include "../ui/DemoFrameFixture.h"
#include "../ui/PrintOrderProbe.h"
#include "../ui/PrintToFile.h"
#include "../ui/ProgramForms.h"
#include "LanguageWords.h"
#include "sections/common/SupplierLibraries.h"
#include "app/ZolvaApp.h"
#include "app/forms/AboutDlg.h"
#include "db/EditionStrings.h"
#include "model/Ecodesign.h"
#include "model/EngineHooks.h"
#include "model/ConstructionCodes.h"
#include "model/Offer.h"
#include "model/TransportPieces.h"
#include "platform/Helpers.h"
#include "pricing/PricingEngine.h"
#include "reports/PrnGridView.h"
#include "reports/ReportSheets.h"
#include "reports/forms/ReportForms.h"
#include "sections/coils/BatteriaSect.h"
#include "sections/recovery/RecupRotativoSect.h"
#include "sections/recovery/RecupStaticoSect.h"
#include "sections/coils/forms/BatteriaBaseView.h"
#include "sections/coils/forms/BatteriaCondView.h"
#include "sections/coils/forms/BatteriaEvapView.h"
#include "sections/fans/forms/VentilView.h"
#include "sections/mixing/forms/CameraMiscelaView.h"
#include "sections/filters/forms/FiltriView.h"
#include "sections/plenums/forms/PlenumView.h"
#include "support/HeadlessBuild.h"
#include "support/ImageProbe.h"
#include "sections/forms/OtherSectionForms.h"
#include "sections/recovery/forms/RecoveryForms.h"
#include "support/PaletteUnits.h"
#include "support/PdfProbe.h"
#include "support/ScopedDrawings.h"
#include "support/TestDatabase.h"
#include "drawings/forms/ProduzioneDwgView.h"
#include "ui/DAOCombo.h"
#include "ui/FrameIds.h"
#include "ui/OfferOutputs.h"
#include "ui/WorkspaceBars.h"
#include "ui/ZolvaView.h"
#include "platform/GridStyle.h"
#include "pricing/PriceSheet.h"
#include "reports/ReportCodes.h"
#include "drawings/OfferLayout.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPrinter>
#include <QProcess>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QTreeWidget>

#include <cmath>
#include <iostream>
#include <numeric>
#include <utility>

namespace {

// The captions of the templates' optional rows ("/n/d"), which never stand
// alone on a line: a row without its value is left out with them.
QStringList OptionalCaptions()
{
    QSet<int> ids, headings;
    static const QRegularExpression caption(QStringLiteral("(/n)?/([dv])(\\d+)"));
    const QDir dir(QStringLiteral(ZOLVA_SOURCE_DIR "/data/templates"));
    for (const QString &name : dir.entryList({QStringLiteral("*.json")})) {
        QFile f(dir.filePath(name));
        if (!f.open(QIODevice::ReadOnly))
            continue;
        const QJsonArray cells = QJsonDocument::fromJson(f.readAll()).object().value(QStringLiteral("cells")).toArray();
        for (const auto &cell : cells)
            if (const auto m = caption.match(cell.toObject().value(QStringLiteral("value")).toString()); m.hasMatch())
                (m.captured(1).isEmpty() || m.captured(2) == QLatin1String("v") ? headings : ids).insert(m.captured(3).toInt());
    }
    QStringList out;
    for (int id : ids - headings) // a heading somewhere, or a code that prints its own text, may stand alone
        if (const QString text = AppPrintLanguage().GetText(id).trimmed(); text.size() > 2)
            out << text;
    return out;
}

// What no printed page holds: a code or a placeholder of a template or a
// text, a figure standing for no figure, a caption without its value.
void ExpectNoPlaceholders(const QString &text)
{
    static const QRegularExpression placeholders(
        QStringLiteral("\\(V\\d\\)|/[vd]\\d|(^|\\s{2})//?(\\s{2}|$)|\\s/\\s+-|(^|\\s)-(100|99|1|1[.,]0001)(\\s|$)|(^|\\s)0 Pa\\b"));
    for (auto it = placeholders.globalMatch(text); it.hasNext();) {
        const auto m = it.next();
        const qsizetype from = text.lastIndexOf(QLatin1Char('\n'), m.capturedStart()) + 1;
        ADD_FAILURE() << "placeholder \"" << qPrintable(m.captured()) << "\" in: "
                      << qPrintable(text.mid(from, text.indexOf(QLatin1Char('\n'), m.capturedEnd()) - from).simplified());
    }
    const QStringList captions = OptionalCaptions();
    for (const QString &line : text.split(QLatin1Char('\n'))) {
        const QString bare = line.trimmed();
        if (captions.contains(bare))
            ADD_FAILURE() << "a caption without its value: " << qPrintable(bare);
    }
    EXPECT_FALSE(text.contains(AppPrintLanguage().GetText(979726).trimmed())) << "a section printed without its sheet";
}

class DemoOffersPrint : public zolva::test::DemoFrameTest {
protected:
    void RegisterForms() override { zolva::test::RegisterProgramForms(); }
    void SetUp() override
    {
        // The drawings of the installation, written under a folder of
        // the test's own as the program writes them under its folder.
        m_drawings.settings.currentDir = m_dir.path();
        SetDrawingSettings(m_drawings.settings);
        QDir().mkpath(m_dir.file(QStringLiteral("dwg")));
        DemoFrameTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        LoadDemoSuppliers();
        if (HasFatalFailure())
            return;
        m_reports = theApp.m_strReportPath;
        theApp.m_strReportPath = QStringLiteral(ZOLVA_SOURCE_DIR "/data/templates/");
        InstallReportSheets();
        // The interface speaks Italian, as the demo profile has it.
        ASSERT_TRUE(AppLanguage().Open(QStringLiteral("Italiano")));
        QFile script(zolva::test::DataScript(QStringLiteral("offerte/demo.sql")));
        ASSERT_TRUE(script.open(QIODevice::ReadOnly));
        for (const QByteArray &line : script.readAll().split('\n')) {
            if (line.startsWith("INSERT INTO ") && !line.startsWith("INSERT INTO VERSIONE")) {
                ASSERT_TRUE(m_db->ExecRaw(QString::fromUtf8(line)));
            }
        }
        const QString shots = qEnvironmentVariable("ZOLVA_REPORT_SHOTS");
        m_out = shots.isEmpty() ? m_dir.path() : shots;
        QDir().mkpath(m_out);
    }
    void TearDown() override
    {
        SetReportOutput(nullptr);
        offer_outputs::SetPrintDialog({});
        for (const char *section : {"PATH", "Path"})
            theApp.WriteProfileString(QString::fromLatin1(section), QStringLiteral("Installation"), QString());
        theApp.WriteProfileString(QStringLiteral("Path"), QStringLiteral("PdfPath"), QString());
        theApp.WriteProfileString(QStringLiteral("Options"), QStringLiteral("WINVER"), QString());
        theApp.m_strReportPath = m_reports;
        DemoFrameTest::TearDown();
        zolva::suppliers::UnloadSupplierLibraries();
    }

    // Opens the demo's n-th unit (1-based, in the order of the script's
    // rows, whatever ids its builder's saves gave them) as the offer chooser does.
    void Open(int n)
    {
        OpenRow(m_db->Value(QStringLiteral("SELECT IDOfferRighe FROM OFFERTE_RIGHE ORDER BY IDOfferRighe "
                                           "LIMIT 1 OFFSET ?"),
                            {n - 1}).toInt());
    }
    // A unit built from scratch as a designer builds it (StoreUnit) and
    // opened again through the window; null when either failed.
    COffer *StoreAndOpen(const QString &reference, const std::vector<std::pair<int, bool>> &kinds)
    {
        const int row = StoreUnit(reference, kinds);
        if (HasFailure())
            return nullptr;
        OpenRow(row);
        return HasFatalFailure() ? nullptr : &Unit();
    }
    // The unit report in a print language, as a PDF; its text.
    QString Print(const QString &language, const QString &name)
    {
        COffer &o = Unit();
        EXPECT_TRUE(AppPrintLanguage().Open(language));
        CPrnGridView view;
        // The print dialog's choices of a unit print with its fan pages.
        view.m_job.options.fanGraph = 1;
        view.m_job.options.drawing = 1;
        view.m_job.options.prices = 0;
        view.SetOffer(&o);
        view.OnInitialUpdate();
        doc->BuildUnitReport(&view, 0);
        const QString pdf = m_out + QLatin1Char('/') + name + QLatin1Char('-') + language + QStringLiteral(".pdf");
        EXPECT_TRUE(view.WritePdf(pdf).ok());
        return zolva::test::pdfText(pdf, 0, 0, true);
    }
    // The whole offer in a print language with prices, fan pages and the
    // CAD sheet: "Stampa offerta" with "Export to PDF" (the PDF printer), or
    // "PDF offerta" (the preview) printed to a file. The PDF kept.
    QString PrintOffer(const QString &language, bool preview, bool prices = true)
    {
        COffer &o = Unit();
        for (const char *section : {"PATH", "Path"})
            theApp.WriteProfileString(QString::fromLatin1(section), QStringLiteral("Installation"), m_out);
        theApp.WriteProfileString(QStringLiteral("Path"), QStringLiteral("PdfPath"), m_out + QStringLiteral("/pdf"));
        theApp.WriteProfileString(QStringLiteral("Options"), QStringLiteral("WINVER"), QStringLiteral("2"));
        offer_outputs::SetPrintDialog([language, prices](CMainFrame &f, bool, bool, offer_outputs::PrintChoice &c) {
            EXPECT_TRUE(AppPrintLanguage().Open(language));
            zolva::reports::PrintOptions &options = f.m_printJob.options;
            options.prices = prices ? 1 : 0;
            options.summary = 1;
            options.fanGraph = 1;
            options.cadSheet = 1;
            options.drawing = 1;
            c.exportPdf = true;
            return true;
        });
        const QString kept = m_out + QStringLiteral("/offer-%1-%2%3%4.pdf")
                                         .arg(o.Progr)
                                         .arg(language, preview ? QStringLiteral("-preview") : QString(),
                                              prices ? QString() : QStringLiteral("-no-prices"));
        QFile::remove(kept);
        if (preview) {
            m_printToFile.file = kept;
            SetReportOutput(&m_printToFile);
            frame->OnOutputCommand(frame_ids::ID_OFFER_PDF);
            return kept;
        }
        QDir(m_out + QStringLiteral("/pdf")).removeRecursively();
        QDir().mkpath(m_out + QStringLiteral("/pdf"));
        frame->OnOutputCommand(frame_ids::ID_OFFER_PRINT);
        const QStringList files = QDir(m_out + QStringLiteral("/pdf")).entryList(QDir::Files);
        EXPECT_EQ(files.size(), 1) << qPrintable(files.join(QLatin1Char(' '))) << qPrintable(boxes());
        if (files.isEmpty())
            return QString();
        QFile::copy(m_out + QStringLiteral("/pdf/") + files.front(), kept);
        return kept;
    }
    // Each section's data sheet is in the text under its own heading (as
    // many times as the unit has sections of that heading).
    void ExpectEverySectionsSheet(const QString &text)
    {
        COffer &u = Unit();
        std::map<QString, int> headings;
        for (int i = 0; i < u.GetSectionCount(); ++i) {
            CBaseSect *s = u.GetSection(i);
            if (!s || s->m_nType == SECT_JOINT)
                continue;
            QString heading;
            for (int c = 1; c <= s->m_grid.GetColCount() && heading.isEmpty(); ++c)
                heading = s->m_grid.GetValueRowCol(1, c).trimmed();
            EXPECT_FALSE(heading.isEmpty()) << "no sheet for section " << i + 1 << " of type " << s->m_nType;
            if (!heading.isEmpty())
                ++headings[heading];
        }
        for (const auto &[heading, count] : headings)
            EXPECT_GE(text.count(heading), count) << qPrintable(heading);
    }
    // The ErP pane's verdict line.
    QString PaneVerdict()
    {
        auto *pane = frame->findChild<CWorkspacePropsBar *>();
        if (!pane)
            return QString();
        pane->FillErpProperties(&Unit(), true);
        QTreeWidgetItem *first = pane->topLevelItem(0);
        return first && first->childCount() > 0 ? first->child(0)->text(1) : QString();
    }

    zolva::test::TempDir m_dir;
    zolva::test::ScopedDrawings m_drawings;
    QString m_out, m_reports;
    ScopedPricingEngine engine;
    zolva::test::PrintToFile m_printToFile;
};

// "Sezione di trasporto 2  212 kg" and its English twin: the pieces' weights.
std::vector<double> PieceWeights(const QString &text, const QString &label)
{
    std::vector<double> out;
    const QRegularExpression line(QRegularExpression::escape(label) + QStringLiteral(" \\d+\\s+(\\d+) kg"));
    for (auto it = line.globalMatch(text); it.hasNext();)
        out.push_back(it.next().captured(1).toDouble());
    return out;
}

} // namespace

INSTANTIATE_TEST_SUITE_P(Engines, DemoOffersPrint, ::testing::Values(zolva::test::Engine::Sqlite),
                         zolva::test::EngineTestName);

TEST_P(DemoOffersPrint, EachPrintSpeaksOneLanguageAndItsPiecesMakeTheUnit)
{
    const zolva::test::DemoWordLists words =
        zolva::test::DemoLanguageWords(catalogue->dir.file(QStringLiteral("LANGUAGE.MDB")));
    ASSERT_GT(words.italian.size(), 100);
    ASSERT_GT(words.english.size(), 100);
    const struct {
        int row;
        const char *name;
    } units[] = {{1, "plate"}, {2, "rotary"}};
    for (const auto &u : units) {
        SCOPED_TRACE(u.name);
        Open(u.row);
        if (HasFatalFailure())
            return;
        COffer &o = Unit();
        const QStringList userTexts{o.RIFERIMENTO, o.sigla, o.siglaRip};
        const double weight = o.m_dUnitWeight;
        ASSERT_GT(weight, 0.0);
        for (const auto &[language, foreign] : {std::pair{QStringLiteral("Italiano"), &words.english},
                                                std::pair{QStringLiteral("English"), &words.italian}}) {
            SCOPED_TRACE(language.toStdString());
            const QString text = Print(language, QString::fromLatin1(u.name));
            const QStringList found = zolva::test::ForeignWords(text, *foreign, userTexts);
            EXPECT_TRUE(found.isEmpty()) << qPrintable(found.join(QLatin1Char('\n')));

            // The header's transport pieces: every module in one of them.
            const std::vector<double> pieces = PieceWeights(text, AppPrintLanguage().GetText(90998));
            ASSERT_FALSE(pieces.empty()) << qPrintable(text.left(3000));
            double sum = 0.0;
            for (double w : pieces)
                sum += w;
            EXPECT_NEAR(sum, weight, 0.5 * double(pieces.size())) << "pieces of a " << weight << " kg unit";
            EXPECT_TRUE(text.contains(QStringLiteral("%1").arg(std::lround(weight)))) << "the unit's weight is printed";

            // No placeholder figure where a value is not known.
            static const QRegularExpression placeholder(QStringLiteral("(^|\\s)-(100|99|1|1[.,]0001)(\\s|$)"));
            const QRegularExpressionMatch hit = placeholder.match(text);
            EXPECT_FALSE(hit.hasMatch()) << qPrintable(text.mid(std::max<qsizetype>(0, hit.capturedStart() - 80), 160));
        }
    }
}

// Both demo offers printed whole in Italian and in English, through the PDF
// printer and through the preview printed to a file: searchable vector
// pages whose text gives the unit's designation, reference and price (in
// the summary and in the unit's price line, one way of writing it), every
// section's sheet under its heading, no placeholder, and the CAD drawing
// on a landscape page of its own.
TEST_P(DemoOffersPrint, TheOfferPdfTellsEachUnitsPriceAndEverySection)
{
    for (int row : {1, 2}) {
        SCOPED_TRACE(row);
        Open(row);
        if (HasFatalFailure())
            return;
        COffer &o = Unit();
        const QString designation = o.sigla.trimmed(), reference = o.RIFERIMENTO.trimmed();
        for (const QString &language : {QStringLiteral("Italiano"), QStringLiteral("English")}) {
            for (const bool preview : {false, true}) {
                SCOPED_TRACE(language.toStdString() + (preview ? " preview" : " PDF printer"));
                const QString pdf = PrintOffer(language, preview);
                ASSERT_TRUE(QFileInfo::exists(pdf)) << qPrintable(boxes());
                const std::vector<QImage> pages = zolva::test::pdfPageImages(pdf, 12);
                ASSERT_GE(pages.size(), 3u);
                const int last = int(pages.size());
                // The pages before the drawing, whose fields stand in rows.
                const QString text = zolva::test::pdfText(pdf, 1, last - 1, true);
                EXPECT_TRUE(text.contains(designation));
                EXPECT_TRUE(text.contains(reference));
                ASSERT_NE(frame->OfferReportView(), nullptr);
                const std::vector<infoQuota1> &units = frame->OfferReportView()->m_job.units;
                ASSERT_EQ(units.size(), 1u);
                const QString price = QString::asprintf("%.0f €", RoundValue(CurrencyToDouble(units[0].m_curPrice), 0));
                EXPECT_GE(text.count(price), 3) << qPrintable(price) << " in the summary, its total and the unit's line";
                // Every amount written as the summary writes it, never "€ 18.376,00".
                static const QRegularExpression otherAmount(QStringLiteral("€ ?\\d|\\d[.,]\\d\\d ?€"));
                const QRegularExpressionMatch amount = otherAmount.match(text);
                EXPECT_FALSE(amount.hasMatch()) << qPrintable(text.mid(std::max<qsizetype>(0, amount.capturedStart() - 60), 120));
                ExpectEverySectionsSheet(text);
                ExpectNoPlaceholders(text);
                // The drawing's sheet in the print's language: the title
                // block's captions, the note, the unit's own texts.
                const QString sheet = zolva::test::pdfText(pdf, last, last, true);
                EXPECT_TRUE(sheet.contains(designation)) << qPrintable(sheet);
                EXPECT_TRUE(sheet.contains(reference));
                for (int id : {43058, 43059, 43060, 979501}) {
                    const QString caption = AppPrintLanguage().GetText(id).trimmed();
                    EXPECT_TRUE(sheet.contains(caption)) << qPrintable(caption);
                }
                const QString other = language == QLatin1String("English") ? QStringLiteral("Italiano") : QStringLiteral("English");
                ASSERT_TRUE(AppPrintLanguage().Open(other));
                for (int id : {43058, 43059, 979501}) {
                    const QString caption = AppPrintLanguage().GetText(id).trimmed();
                    EXPECT_FALSE(sheet.contains(caption)) << qPrintable(caption);
                }
                ASSERT_TRUE(AppPrintLanguage().Open(language));
                int landscape = 0;
                for (const QImage &page : pages)
                    landscape += page.width() > page.height() ? 1 : 0;
                EXPECT_EQ(landscape, 1) << "the CAD drawing's page alone";
                EXPECT_GT(pages.back().width(), pages.back().height());
            }
        }
    }
}

// The unit picture of the unit's page is drawn anew for each print: after
// the screen, the print's other pages, an earlier print in the other
// language or another unit, the bitmap is the one of the first print, cut
// to what was drawn with nothing of it cut off (the upper filter that lies
// left of the unit's start included), and the page is the same. A unit
// report without the bitmap draws the picture itself, whole and the same.
TEST_P(DemoOffersPrint, EveryPrintDrawsTheWholeUnitPictureIntoItsFrame)
{
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(m_dir.path()));
    const auto exactInk = [](QRgb px) { return (px & 0xffffff) != 0xffffff; };
    // The page with the transport pieces, which the picture follows.
    const auto unitPage = [&](const QString &pdf) {
        const std::vector<QImage> images = zolva::test::pdfPageImages(pdf, 48);
        for (int p = 1; p <= int(images.size()); ++p)
            if (zolva::test::pdfText(pdf, p, p).contains(AppPrintLanguage().GetText(90998)))
                return images[size_t(p - 1)];
        ADD_FAILURE() << "no page with the transport pieces in " << qPrintable(pdf);
        return QImage();
    };
    const QStringList languages{QStringLiteral("Italiano"), QStringLiteral("English"), QStringLiteral("Italiano")};
    for (int row : {1, 2}) {
        SCOPED_TRACE(row);
        Open(row);
        if (HasFatalFailure())
            break;
        CZolvaView *strip = frame->SchematicView();
        ASSERT_NE(strip, nullptr);
        strip->viewport()->grab();
        const QString name = strip->SaveDrawingBitmap();
        ASSERT_FALSE(name.isEmpty());
        const QImage first = QImage(m_dir.file(name)).convertToFormat(QImage::Format_RGB32);
        ASSERT_FALSE(first.isNull());
        EXPECT_EQ(zolva::test::boundingBox(first, exactInk), first.rect().adjusted(2, 2, -2, -2));
        std::vector<QImage> pages;
        for (const QString &language : languages) {
            SCOPED_TRACE(language.toStdString() + " offer print " + std::to_string(pages.size() + 1));
            const QString pdf = PrintOffer(language, false);
            const QImage printed = QImage(m_dir.file(name)).convertToFormat(QImage::Format_RGB32);
            EXPECT_EQ(printed.size(), first.size());
            EXPECT_TRUE(printed == first);
            pages.push_back(unitPage(pdf));
            strip->viewport()->grab();
        }
        EXPECT_FALSE(pages[0].isNull());
        EXPECT_TRUE(pages[0] == pages[2]) << "the unit's page of a later print in the same language";

        // Without the bitmap the page draws the picture itself, into a
        // metafile whose box holds all of it.
        QImage page(800, 600, QImage::Format_RGB32);
        page.fill(Qt::white);
        {
            QPainter painter(&page);
            std::array<int, 2> extent{};
            Unit().m_bQuiet = 1;
            zolva::drawings::DrawUnitToMetafile(Unit(), extent, painter, QRect(100, 100, 500, 300),
                                                QStringLiteral("own-picture.bmp"));
            Unit().m_bQuiet = 0;
        }
        EXPECT_FALSE(zolva::test::boundingBox(page, exactInk).isNull()) << "the picture on the page";
        QSvgRenderer drawn(m_dir.file(QStringLiteral("own-picture.bmp")));
        ASSERT_TRUE(drawn.isValid());
        QImage image(drawn.viewBox().size(), QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            QPainter painter(&image);
            drawn.render(&painter);
        }
        const QRect ink = zolva::test::boundingBox(image, exactInk);
        ASSERT_FALSE(ink.isNull());
        EXPECT_TRUE(image.rect().adjusted(2, 2, -2, -2).contains(ink))
            << "ink at the edge of the metafile's box: " << ink.x() << "," << ink.y() << " " << ink.width() << "x"
            << ink.height() << " in " << image.width() << "x" << image.height();
        QFile::remove(m_dir.file(QStringLiteral("own-picture.bmp")));
    }
    QDir::setCurrent(previous);
}

// A unit of every other kind of the section list (the demo offers hold the
// plate and the rotary recovery), in three units of one offer, each printed
// in both languages: one sheet per section, no field without its value, no
// placeholder, no section left out.
TEST_P(DemoOffersPrint, AUnitOfEveryKindPrintsASheetPerSectionWithNoEmptyField)
{
    const auto units = StoreEveryKindUnits();
    if (HasFailure())
        return;
    for (const auto &[name, row] : units) {
        SCOPED_TRACE(name.toStdString());
        OpenRow(row);
        if (HasFatalFailure())
            return;
        for (const QString &language : {QStringLiteral("Italiano"), QStringLiteral("English")}) {
            SCOPED_TRACE(language.toStdString());
            const QString text = Print(language, QStringLiteral("every-kind-%1").arg(row));
            ExpectEverySectionsSheet(text);
            ExpectNoPlaceholders(text);
            // The default terms, each under its own caption (the columns of
            // a line apart by two blanks or more).
            static const QRegularExpression gap(QStringLiteral("\\s{2,}"));
            const QString columns = QString(text).replace(gap, QStringLiteral("|"));
            for (const auto &[caption, term] : {std::pair{977018, 25060}, std::pair{977019, 25090},
                                                std::pair{977020, 25100}, std::pair{977021, 25070},
                                                std::pair{977022, 25080}})
                EXPECT_TRUE(columns.contains(AppPrintLanguage().GetText(caption) + QLatin1Char('|') +
                                             AppPrintLanguage().GetText(term)))
                    << qPrintable(AppPrintLanguage().GetText(caption));
        }
    }
}

TEST_P(DemoOffersPrint, TheEcodesignPageSaysWhatTheErpPaneSays)
{
    struct Seen {
        int compliance;
        QString pane;
    };
    std::vector<Seen> seen;
    const zolva::test::DemoWordLists words =
        zolva::test::DemoLanguageWords(catalogue->dir.file(QStringLiteral("LANGUAGE.MDB")));
    for (int row : {1, 2}) {
        SCOPED_TRACE(row);
        Open(row);
        if (HasFatalFailure())
            return;
        COffer &o = Unit();
        // The demo offers are stored with the Ecodesign check on.
        EXPECT_EQ(o.ECO, 1);
        // Without the check the page says it was not requested and claims
        // nothing; the pane says the same, not "not compliant".
        o.ECO = 0;
        QString text = Print(QStringLiteral("Italiano"), QStringLiteral("eco-off-%1").arg(row));
        EXPECT_TRUE(text.contains(AppPrintLanguage().GetText(911160)));
        EXPECT_FALSE(text.contains(AppPrintLanguage().GetText(977025)));
        EXPECT_EQ(PaneVerdict(), AppLanguage().GetText(911160));

        // With the check asked for, as the wizard's Ecodesign box sets it.
        o.ECO = 1;
        const int c = o.CheckErpCompliance();
        const bool compliant = c == 2; // the 2018 rules are in force
        seen.push_back({c, PaneVerdict()});
        EXPECT_EQ(seen.back().pane, AppLanguage().GetText(compliant ? 911165 : 911148));
        for (const QString &language : {QStringLiteral("Italiano"), QStringLiteral("English")}) {
            SCOPED_TRACE(language.toStdString());
            text = Print(language, QStringLiteral("eco-on-%1").arg(row));
            const QStringList found = zolva::test::ForeignWords(
                text, language == QLatin1String("English") ? words.italian : words.english, {o.RIFERIMENTO, o.sigla});
            EXPECT_TRUE(found.isEmpty()) << qPrintable(found.join(QLatin1Char('\n')));
            const QString verdict = AppPrintLanguage().GetText(compliant ? 911111 : 911113);
            EXPECT_TRUE(text.contains(verdict)) << qPrintable(verdict);
            EXPECT_EQ(text.contains(AppPrintLanguage().GetText(911159)), compliant);
            EXPECT_FALSE(text.contains(AppPrintLanguage().GetText(compliant ? 911113 : 911111)));
            // The figures the verdict rests on: the recovery efficiency and
            // the SFPint against its limit.
            QString sfp;
            zolva::reports::GetReportValue(o, 0, QStringLiteral("/v9105"), sfp);
            EXPECT_TRUE(text.contains(QString::asprintf("%.1f", o.m_dErpRecoveryEfficiency)));
            EXPECT_TRUE(text.contains(sfp)) << qPrintable(sfp);
            EXPECT_FALSE(sfp.endsWith(QLatin1String("/ 0"))) << "a limit of 0 is no limit";
            EXPECT_TRUE(text.contains(AppPrintLanguage().GetText(979682)));
        }
        o.ECO = 0;
    }
    ASSERT_EQ(seen.size(), 2u);
}

namespace {

// What an office printer prints: 6 mm in from every edge.
constexpr double kPrintableEdge = 6.0 / 25.4 * 72.0;
// The footer's three lines at the foot of a portrait page, in points.
constexpr double kFooterHeight = 57.0;

void ExpectAWellLaidOutPdf(const QString &pdf, zolva::test::PdfLayoutFigures &figures)
{
    SCOPED_TRACE(pdf.toStdString());
    const QStringList faults = zolva::test::pdfLayoutFaults(pdf, figures, kPrintableEdge, CPrnGridView::kKeepRows,
                                                            kFooterHeight);
    EXPECT_TRUE(faults.isEmpty()) << qPrintable(faults.join(QLatin1Char('\n')));
}

} // namespace

// Every document a user prints of the demo offers and of units of every kind,
// in both languages, through the PDF printer and the preview, as pdftotext
// places its words: every word inside the printable area, none struck
// through by a ruled line (the title block's rows, the footer's rule), no
// page but the last with fewer lines than a heading and its first rows.
TEST_P(DemoOffersPrint, EveryPageKeepsItsTextInsideThePrintableAreaAndOffItsRules)
{
    zolva::test::PdfLayoutFigures figures;
    const QStringList languages{QStringLiteral("Italiano"), QStringLiteral("English")};
    for (int row : {1, 2}) {
        SCOPED_TRACE(row);
        Open(row);
        if (HasFatalFailure())
            return;
        for (const QString &language : languages) {
            for (const bool preview : {false, true})
                ExpectAWellLaidOutPdf(PrintOffer(language, preview), figures);
            Print(language, QStringLiteral("unit-%1").arg(row));
            ExpectAWellLaidOutPdf(m_out + QStringLiteral("/unit-%1-%2.pdf").arg(row).arg(language), figures);
        }
    }
    const auto units = StoreEveryKindUnits();
    if (HasFailure())
        return;
    for (const auto &[name, row] : units) {
        SCOPED_TRACE(name.toStdString());
        OpenRow(row);
        if (HasFatalFailure())
            return;
        for (const QString &language : languages) {
            Print(language, QStringLiteral("every-kind-%1").arg(row));
            ExpectAWellLaidOutPdf(m_out + QStringLiteral("/every-kind-%1-%2.pdf").arg(row).arg(language), figures);
        }
    }
    std::cout << "layout figures: pages " << figures.pages << ", boxes checked " << figures.boxes << ", outside "
              << figures.outside << ", crossings " << figures.crossings << ", short pages " << figures.shortPages
              << std::endl;
    EXPECT_GT(figures.pages, 80);
    EXPECT_EQ(figures.outside + figures.crossings + figures.shortPages, 0);
}

// A user without price rights prints the offer: its summary lists each
// unit with its reference and quantity, and no price column, total or
// price note stands in it empty. With the rights the same summary carries them.
TEST_P(DemoOffersPrint, WithoutPricesTheSummaryLeavesOutItsPriceColumns)
{
    Open(1);
    if (HasFatalFailure())
        return;
    const QString reference = Unit().RIFERIMENTO.trimmed();
    for (const QString &language : {QStringLiteral("Italiano"), QStringLiteral("English")}) {
        SCOPED_TRACE(language.toStdString());
        for (const bool prices : {false, true}) {
            SCOPED_TRACE(prices ? "prices" : "no prices");
            const QString pdf = PrintOffer(language, false, prices);
            const QString first = zolva::test::pdfText(pdf, 1, 1, true);
            EXPECT_TRUE(first.contains(AppPrintLanguage().GetText(977003))) << qPrintable(first);
            EXPECT_TRUE(first.contains(reference)) << qPrintable(first);
            for (int id : {977038, 977039, 977040, 977041})
                EXPECT_EQ(first.contains(AppPrintLanguage().GetText(id)), prices)
                    << qPrintable(AppPrintLanguage().GetText(id)) << "\n" << qPrintable(first);
            EXPECT_EQ(zolva::test::pdfText(pdf).contains(QStringLiteral("€")), prices);
        }
    }
}

// The transport lists ("Lista trasporti" of the offer) as a spreadsheet's
// CSV reader reads them, in each print language: the header's columns are
// the language table's, no field carries a trailing blank, each row names
// the offer as the documents number it.
TEST_P(DemoOffersPrint, TheTransportListsSpeakThePrintLanguage)
{
    Open(1);
    if (HasFatalFailure())
        return;
    COffer &o = Unit();
    for (const char *section : {"PATH", "Path"})
        theApp.WriteProfileString(QString::fromLatin1(section), QStringLiteral("Installation"), m_out);
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(m_dir.path()));
    const zolva::test::DemoWordLists words =
        zolva::test::DemoLanguageWords(catalogue->dir.file(QStringLiteral("LANGUAGE.MDB")));
    for (const auto &[language, foreign] : {std::pair{QStringLiteral("Italiano"), &words.english},
                                            std::pair{QStringLiteral("English"), &words.italian}}) {
        SCOPED_TRACE(language.toStdString());
        ASSERT_TRUE(AppPrintLanguage().Open(language));
        m_boxes.clear();
        frame->OnOutputCommand(frame_ids::ID_EXPORT_CSV);
        const QStringList files = QDir(m_dir.file(QStringLiteral("EXPORT"))).entryList({QStringLiteral("*.csv")}, QDir::Files);
        ASSERT_EQ(files.size(), 2) << qPrintable(boxes());
        // The confirmation is on the screen: the window's language.
        EXPECT_TRUE(boxes().contains(AppLanguage().GetText(132806))) << qPrintable(boxes());
        for (const QString &name : files) {
            SCOPED_TRACE(name.toStdString());
            QProcess p;
            p.start(QStringLiteral("/usr/bin/python3"),
                    {QStringLiteral("-c"),
                     QStringLiteral("import csv,json,sys\n"
                                    "print(json.dumps(list(csv.reader(open(sys.argv[1],encoding='utf-8'),delimiter=';'))))\n"),
                     m_dir.file(QStringLiteral("EXPORT/") + name)});
            ASSERT_TRUE(p.waitForFinished(30000) && p.exitCode() == 0) << p.readAllStandardError().constData();
            const QJsonArray rows = QJsonDocument::fromJson(p.readAllStandardOutput()).array();
            ASSERT_GE(rows.size(), 2);
            QStringList header;
            for (const auto &v : rows.at(0).toArray())
                header << v.toString();
            for (int i = 0; i < 6; ++i)
                EXPECT_EQ(header.value(i), AppPrintLanguage().GetText(132810 + i));
            const QStringList found = zolva::test::ForeignWords(header.join(QLatin1Char('\n')), *foreign, {});
            EXPECT_TRUE(found.isEmpty()) << qPrintable(found.join(QLatin1Char('\n')));
            for (qsizetype r = 1; r < rows.size(); ++r) {
                const QJsonArray fields = rows.at(r).toArray();
                EXPECT_TRUE(fields.at(0).toString().startsWith(QStringLiteral("Off :") + o.OfferNumberText() + QLatin1Char(' ')))
                    << qPrintable(fields.at(0).toString());
                for (const auto &f : fields)
                    EXPECT_EQ(f.toString(), f.toString().trimmed());
            }
        }
        QDir(m_dir.file(QStringLiteral("EXPORT"))).removeRecursively();
    }
    QDir::setCurrent(previous);
}

// The program names itself one way: the edition's product name in the about
// box's title, the help menu's about command and every page's footer; the
// name the order system knows the program by stays on its bus only.
TEST_P(DemoOffersPrint, TheWindowTheAboutBoxAndTheFootersNameOneProduct)
{
    Open(1);
    if (HasFatalFailure())
        return;
    ApplyEditionStrings(theApp.m_nBrand);
    const EditionStrings *edition = EditionStringsFor(theApp.m_nBrand);
    ASSERT_NE(edition, nullptr);
    const QString name = edition->productName;
    EXPECT_EQ(AboutBoxContentOf(theApp, QCoreApplication::applicationFilePath()).caption, name);
    QAction *about = frame->Action(frame_ids::ID_APP_ABOUT);
    ASSERT_NE(about, nullptr);
    EXPECT_TRUE(QString(about->text()).remove(QLatin1Char('&')).contains(name)) << qPrintable(about->text());
    for (const QString &language : {QStringLiteral("Italiano"), QStringLiteral("English")}) {
        const QString text = Print(language, QStringLiteral("name"));
        const int pages = int(zolva::test::pdfPageImages(m_out + QStringLiteral("/name-%1.pdf").arg(language), 6).size());
        EXPECT_EQ(text.count(name + QLatin1Char(' ') + theApp.GetProfileString(QStringLiteral("Settings"), QStringLiteral("Version"))),
                  pages);
        EXPECT_FALSE(text.contains(QStringLiteral("PelvaWin")));
    }
}

namespace {

// The numbers of a text, in order ("1.2", "-5", "74.17").
std::vector<double> Numbers(const QString &text)
{
    std::vector<double> out;
    static const QRegularExpression number(QStringLiteral("-?\\d+(\\.\\d+)?"));
    for (auto it = number.globalMatch(text); it.hasNext();)
        out.push_back(it.next().captured().toDouble());
    return out;
}

// The figures of the line that starts with a print text (the columns after it).
std::vector<double> FiguresAfter(const QString &text, int labelId)
{
    const QString label = AppPrintLanguage().GetText(labelId).trimmed();
    for (const QString &line : text.split(QLatin1Char('\n')))
        if (line.trimmed().startsWith(label))
            return Numbers(line.trimmed().mid(label.size()));
    return {};
}

// The number a print text with its (V1) stands for wherever it is printed.
std::vector<double> FiguresOf(const QString &text, int templateId)
{
    QString pattern = QRegularExpression::escape(AppPrintLanguage().GetText(templateId).trimmed());
    pattern.replace(QRegularExpression::escape(QStringLiteral("(V1)")), QStringLiteral("(-?\\d+(?:\\.\\d+)?)"));
    std::vector<double> out;
    for (auto it = QRegularExpression(pattern).globalMatch(text); it.hasNext();)
        out.push_back(it.next().captured(1).toDouble());
    return out;
}

} // namespace

// The demo offers and a unit of coils and humidifiers (every kind of coil, a
// run-around coil without its pair, the three humidifiers), each printed in
// both languages and read back by pdftotext: every figure stands under its
// label (no class code letter, no number alone on its line outside the fan
// charts, no line cut at the page's edge), and one quantity has one value on
// every page: the Ecodesign page's SFPint is its own internal drops over its
// own system efficiencies, its recovery drops and efficiency are the
// recovery sheet's, its fans' electrical power the fan sheets', a recovery's
// filter class its bank's.
TEST_P(DemoOffersPrint, EveryFigureStandsUnderItsLabelAndAgreesAcrossPages)
{
    std::vector<std::pair<int, QString>> units;
    for (int row : {1, 2}) {
        const int id = m_db->Value(QStringLiteral("SELECT IDOfferRighe FROM OFFERTE_RIGHE ORDER BY IDOfferRighe "
                                                  "LIMIT 1 OFFSET ?"),
                                   {row - 1})
                           .toInt();
        units.emplace_back(id, QStringLiteral("demo-%1").arg(row));
    }
    units.emplace_back(StoreUnit(QStringLiteral("Every kind: coils and humidifiers"),
                                 {{SECT_MIXING_BOX_2, false}, {SECT_COOLING_COIL, false}, {SECT_HEATING_COIL, false},
                                  {SECT_DX_COIL, false}, {SECT_CONDENSER_COIL, false}, {SECT_RECOVERY_COIL, false},
                                  {SECT_STEAM_HUMIDIFIER, false}, {SECT_PACK_HUMIDIFIER, false},
                                  {SECT_NOZZLE_HUMIDIFIER, false}, {SECT_FAN, false}}),
                       QStringLiteral("coils"));
    if (HasFailure())
        return;
    static const QRegularExpression columns(QStringLiteral("\\s{2,}"));
    static const QRegularExpression codeLetter(QStringLiteral("^[A-Z]$"));
    static const QRegularExpression bareNumber(QStringLiteral("^-?\\d+([.,]\\d+)?$"));
    int sfpChecked = 0, recoveryChecked = 0, withoutSfpInt = 0;
    for (const auto &[row, name] : units) {
        SCOPED_TRACE(name.toStdString());
        OpenRow(row);
        if (HasFatalFailure())
            return;
        COffer &o = Unit();
        o.ECO = 1;
        for (const QString &language : {QStringLiteral("Italiano"), QStringLiteral("English")}) {
            SCOPED_TRACE(language.toStdString());
            const QString text = Print(language, QStringLiteral("figures-") + name);
            for (const QString &page : text.split(QLatin1Char('\f'))) {
                if (page.contains(QStringLiteral("Qx1000"))) // a fan chart's axes
                    continue;
                for (const QString &line : page.split(QLatin1Char('\n'))) {
                    const QStringList cells = line.trimmed().split(columns, Qt::SkipEmptyParts);
                    if (cells.size() == 1 && bareNumber.match(cells[0]).hasMatch())
                        ADD_FAILURE() << "a number without its label: " << qPrintable(line.simplified());
                    // Headings and footers start at the page's edge with a
                    // capital; a line that starts there in a word's middle
                    // was drawn past the edge and cut.
                    if (const QString t = line.trimmed(); !t.isEmpty() && t[0].isLower() && line.indexOf(t) < 3)
                        ADD_FAILURE() << "a line cut at the page's edge: " << qPrintable(line.simplified());
                    for (qsizetype c = 1; c < cells.size(); ++c)
                        if (codeLetter.match(cells[c]).hasMatch())
                            ADD_FAILURE() << "a code letter for a figure: " << qPrintable(line.simplified());
                }
            }
            // The SFPint line has its figure, or says in words that none
            // applies (a unidirectional unit without a filter), never its
            // label alone.
            const QString sfpLabel = AppPrintLanguage().GetText(911088).trimmed();
            int sfpLines = 0;
            for (const QString &line : text.split(QLatin1Char('\n')))
                if (line.trimmed().startsWith(sfpLabel)) {
                    const QString rest = line.trimmed().mid(sfpLabel.size()).trimmed();
                    EXPECT_FALSE(rest.isEmpty()) << "the SFPint label without its figure";
                    if (o.m_sfp.sfpInt == -1.0) {
                        EXPECT_EQ(rest, AppPrintLanguage().GetText(979844).trimmed());
                    }
                    ++sfpLines;
                }
            EXPECT_EQ(sfpLines, 1);
            // The Ecodesign page against itself and the sections' sheets.
            const std::vector<double> sfp = FiguresAfter(text, 911088);
            const std::vector<double> drop = FiguresAfter(text, 979686), eta = FiguresAfter(text, 979687);
            if (!sfp.empty() && sfp[0] > 0 && !drop.empty() && drop.size() == eta.size()) {
                double own = 0;
                for (size_t i = 0; i < drop.size(); ++i)
                    own += eta[i] > 0 ? drop[i] / (eta[i] / 100) : 0;
                EXPECT_NEAR(sfp[0], own, std::max(1.5, 0.01 * own)) << "SFPint against the page's drops and efficiencies";
                ++sfpChecked;
            }
            const std::vector<double> recovery = FiguresAfter(text, 979689);
            const std::vector<double> outdoor = FiguresOf(text, 148136), exhaust = FiguresOf(text, 148138);
            if (recovery.size() == 2 && !outdoor.empty() && !exhaust.empty()) {
                EXPECT_NEAR(recovery[0], outdoor[0], 0.5 + 1e-9) << "the outdoor side's drop at standard density";
                EXPECT_NEAR(recovery[1], exhaust[0], 0.5 + 1e-9) << "the exhaust side's drop at standard density";
                ++recoveryChecked;
            }
            // The recovery sheet's headline, EN 308's supply-side temperature
            // ratio, is the form's; a wheel's exhaust side has its own line.
            const std::vector<double> headline = FiguresAfter(text, 979800), exhaustSide = FiguresAfter(text, 979842);
            for (int i = 0; i < o.GetSectionCount(); ++i) {
                if (const auto *rotary = dynamic_cast<const CRecupRotativoSect *>(o.GetSection(i))) {
                    ASSERT_FALSE(headline.empty());
                    EXPECT_NEAR(headline[0], rotary->m_chosen.efficiency, 0.05 + 1e-9);
                    ASSERT_FALSE(exhaustSide.empty());
                    EXPECT_NEAR(exhaustSide[0], rotary->m_chosen.temperatureRatio, 0.05 + 1e-9);
                } else if (const auto *plate = dynamic_cast<const CRecupStaticoSect *>(o.GetSection(i))) {
                    ASSERT_FALSE(headline.empty());
                    EXPECT_NEAR(headline[0], plate->m_risultato.rappTempSecco, 0.05 + 1e-9);
                }
            }
            // A recovery's filter bank is one filter with one class: the
            // recovery's sheet names it as the bank's own sheet does.
            {
                const QString filters = AppPrintLanguage().GetText(10010).trimmed();
                const QString classLabel = AppPrintLanguage().GetText(979700).trimmed();
                QStringList banks, classes;
                for (const QString &line : text.split(QLatin1Char('\n'))) {
                    const QStringList cells = line.trimmed().split(columns, Qt::SkipEmptyParts);
                    if (cells.size() == 2 && cells[0] == filters)
                        banks << cells[1];
                    else if (cells.size() == 2 && cells[0] == classLabel)
                        classes << cells[1];
                }
                for (const QString &bank : banks) {
                    EXPECT_TRUE(classes.contains(bank)) << qPrintable(bank) << " on no filter's sheet";
                }
                if (name.startsWith(QStringLiteral("demo"))) {
                    EXPECT_EQ(banks.size(), 1) << "the demo recovery's own bank";
                }
            }
            const std::vector<double> efficiency = FiguresAfter(text, 979808), sheet = FiguresAfter(text, 979619);
            if (!efficiency.empty() && !sheet.empty()) {
                EXPECT_NEAR(efficiency[0], sheet[0], 0.05 + 1e-9) << "the Ecodesign recovery efficiency";
            }
            // Each fan sheet's pressures by what they are: the fan's static
            // and dynamic pressure make its total; the useful static pressure
            // (with any additional one) and the internal losses add up to the
            // static pressure of a plug fan, the total of a housed one.
            {
                const auto labelOf = [](int id) { return AppPrintLanguage().GetText(id).trimmed(); };
                double useful = -1, internal = -1, fanStatic = -1, dynamic = -1;
                int sheets = 0;
                for (const QString &raw : text.split(QLatin1Char('\n'))) {
                    const QString line = raw.trimmed();
                    const auto after = [&](int id) {
                        const QString label = labelOf(id);
                        return line.startsWith(label) ? Numbers(line.mid(label.size())) : std::vector<double>{};
                    };
                    if (const auto v = after(987042); !v.empty())
                        useful = std::accumulate(v.begin(), v.end(), 0.0);
                    else if (const auto v = after(979631); !v.empty())
                        internal = v[0];
                    else if (const auto v = after(979843); !v.empty())
                        fanStatic = v[0];
                    else if (const auto v = after(979617); !v.empty())
                        dynamic = v[0];
                    else if (const auto v = after(979676); !v.empty()) {
                        ASSERT_GE(fanStatic, 0) << qPrintable(line);
                        ASSERT_GE(dynamic, 0) << qPrintable(line);
                        EXPECT_NEAR(v[0], fanStatic + dynamic, 1.0 + 1e-9) << "total = static + dynamic";
                        EXPECT_TRUE(std::fabs(useful + internal - fanStatic) <= 1.0 + 1e-9
                                    || std::fabs(useful + internal - v[0]) <= 1.0 + 1e-9)
                            << useful << " + " << internal << " against " << fanStatic << " / " << v[0];
                        ++sheets;
                        useful = internal = fanStatic = dynamic = -1;
                    }
                }
                EXPECT_GE(sheets, 1) << "a fan sheet with its pressures";
            }
            // Each fan's electrical power (its own sheet, 2 decimals) on the
            // Ecodesign page (1 decimal), supply first.
            const std::vector<double> power = FiguresAfter(text, 979684);
            std::vector<double> fans;
            const QString electric = AppPrintLanguage().GetText(979621).trimmed();
            for (const QString &line : text.split(QLatin1Char('\n')))
                if (line.trimmed().startsWith(electric))
                    for (double v : Numbers(line.trimmed().mid(electric.size())))
                        fans.push_back(v);
            for (double p : power) {
                const bool found = std::any_of(fans.begin(), fans.end(), [p](double f) { return std::fabs(f - p) <= 0.05 + 1e-9; });
                EXPECT_TRUE(found) << p << " kW on the Ecodesign page, on no fan's sheet";
            }
        }
        // The ErP pane says the same of a unit no SFPint applies to.
        if (o.m_sfp.sfpInt == -1.0) {
            ++withoutSfpInt;
            auto *pane = frame->findChild<CWorkspacePropsBar *>();
            ASSERT_NE(pane, nullptr);
            InstallEcodesign(); // as the program's start-up
            pane->FillErpProperties(&o, true);
            SetEcodesignHooks(nullptr);
            const QList<QTreeWidgetItem *> rows = pane->findItems(AppLanguage().GetText(911152),
                                                                  Qt::MatchExactly | Qt::MatchRecursive);
            ASSERT_EQ(rows.size(), 1);
            EXPECT_EQ(rows[0]->text(1), AppLanguage().GetText(979844));
        }
        o.ECO = 0;
    }
    EXPECT_EQ(withoutSfpInt, 1) << "the unit of coils, no filter and one supply fan";
    // Both demo units, in both languages, have the figures compared.
    EXPECT_GE(sfpChecked, 4);
    EXPECT_GE(recoveryChecked, 4);
}

// A transport piece weighs one figure wherever it is printed: the unit's
// report alone, the offer's print (which prices the unit and draws its CAD
// sheet first), the unit's report again after it, in either language; the
// pieces add up to the unit's weight every time.
TEST_P(DemoOffersPrint, EachTransportPieceWeighsTheSameInEveryPrint)
{
    for (int row : {1, 2}) {
        SCOPED_TRACE(row);
        Open(row);
        if (HasFatalFailure())
            return;
        COffer &o = Unit();
        std::vector<double> expected;
        for (const TransportPiece &p : TransportPieces(o))
            expected.push_back(double(std::lround(p.weight)));
        ASSERT_GE(expected.size(), 2u) << "the demo units travel in pieces";
        const auto printed = [&](const QString &text) { return PieceWeights(text, AppPrintLanguage().GetText(90998)); };
        EXPECT_EQ(printed(Print(QStringLiteral("Italiano"), QStringLiteral("pieces"))), expected)
            << "the unit printed alone";
        const QString pdf = PrintOffer(QStringLiteral("English"), false);
        ASSERT_TRUE(QFileInfo::exists(pdf)) << qPrintable(boxes());
        EXPECT_EQ(printed(zolva::test::pdfText(pdf, 0, 0, true)), expected) << "inside the offer's print";
        EXPECT_EQ(printed(Print(QStringLiteral("Italiano"), QStringLiteral("pieces-after"))), expected)
            << "after the offer's print";
        double sum = 0.0;
        for (const TransportPiece &p : TransportPieces(o))
            sum += p.weight;
        EXPECT_NEAR(sum, o.m_dUnitWeight, 1e-6);
        // The modules' own weights are every section's once.
        const double unitWeight = std::exchange(o.m_dUnitWeight, 0.0);
        const std::vector<double> own = ModuleTransportWeights(o);
        o.m_dUnitWeight = unitWeight;
        double sections = 0.0;
        for (int i = 0; i < o.GetSectionCount(); ++i)
            sections += o.GetSection(i)->GetWeight();
        EXPECT_NEAR(std::accumulate(own.begin(), own.end(), 0.0), sections, 1e-6);
    }
}


// The fin pitch of a coil rated as a designer rates it, in its automatic
// mode: the form's greyed list shows the pitch of the coil the rating
// selected, and its data sheet prints the same (a hot-water, a steam and a
// direct-expansion coil in a unit built from scratch, in both languages).
TEST_P(DemoOffersPrint, EachCoilsFinPitchIsTheSelectedCoilsOnItsFormAndSheet)
{
    COffer *unit = StoreAndOpen(QStringLiteral("Fin pitches"), {{SECT_MIXING_BOX_2, false}, {SECT_HEATING_COIL, false},
                                                               {SECT_CONDENSER_COIL, false}, {SECT_DX_COIL, false},
                                                               {SECT_FAN, false}});
    if (!unit)
        return;
    COffer &o = *unit;
    static const QRegularExpression leading(QStringLiteral("^\\s*(\\d+(?:[.,]\\d+)?)"));
    const auto number = [](const QString &text) {
        const QRegularExpressionMatch m = leading.match(text);
        return m.hasMatch() ? m.captured(1).replace(QLatin1Char(','), QLatin1Char('.')).toDouble() : -1.0;
    };
    std::vector<double> selected;
    for (int type : {SECT_HEATING_COIL, SECT_CONDENSER_COIL, SECT_DX_COIL}) {
        SCOPED_TRACE(type);
        CBatteriaSect *coil = nullptr;
        for (int i = 0; i < o.GetSectionCount() && !coil; ++i)
            if (o.GetSection(i)->m_nType == type)
                coil = dynamic_cast<CBatteriaSect *>(o.GetSection(i));
        ASSERT_NE(coil, nullptr);
        ASSERT_TRUE(coil->IsCalculated()) << "the coil is rated";
        ASSERT_GT(coil->m_dFinPitch, 0.0) << "the rating names the selected coil's pitch";
        EXPECT_NE(coil->TIPOSELEZIONE, 10) << "the automatic selection, the list greyed";
        QComboBox *list = nullptr;
        if (type == SECT_HEATING_COIL) {
            if (auto *view = ShownPage<CBatteriaBaseView>(coil))
                list = view->m_pFinPitch;
        } else if (type == SECT_CONDENSER_COIL) {
            if (auto *view = ShownPage<CBatteriaCondView>(coil))
                list = view->m_pFinPitch;
        } else if (auto *view = ShownPage<CBatteriaEvapView>(coil)) {
            list = view->m_pFinPitch;
        }
        ASSERT_NE(list, nullptr) << "the coil's form";
        EXPECT_FALSE(list->isEnabled());
        EXPECT_DOUBLE_EQ(number(list->currentText()), coil->m_dFinPitch) << qPrintable(list->currentText());
        selected.push_back(coil->m_dFinPitch);
    }
    std::sort(selected.begin(), selected.end());
    for (const QString &language : {QStringLiteral("Italiano"), QStringLiteral("English")}) {
        SCOPED_TRACE(language.toStdString());
        const QString text = Print(language, QStringLiteral("fin-pitches"));
        const QString label = AppPrintLanguage().GetText(979628).trimmed();
        std::vector<double> printed;
        for (const QString &line : text.split(QLatin1Char('\n')))
            if (line.trimmed().startsWith(label))
                printed.push_back(number(line.trimmed().mid(label.size())));
        std::sort(printed.begin(), printed.end());
        EXPECT_EQ(printed, selected) << "each coil's sheet";
    }
}

// A unidirectional unit built from scratch (a mixing box and one supply
// fan): its Ecodesign page names its kind and leaves out the heat recovery
// minimum, which binds bidirectional units only, in both languages.
TEST_P(DemoOffersPrint, AUnidirectionalUnitsEcodesignPageHasNoHeatRecoveryMinimum)
{
    COffer *unit = StoreAndOpen(QStringLiteral("Unidirectional"), {{SECT_MIXING_BOX_2, false}, {SECT_FAN, false}});
    if (!unit)
        return;
    COffer &o = *unit;
    o.ECO = 1;
    ASSERT_FALSE(o.IsErpBidirectional());
    ASSERT_NE(o.HasHeatRecovery(), 1);
    for (const QString &language : {QStringLiteral("Italiano"), QStringLiteral("English")}) {
        SCOPED_TRACE(language.toStdString());
        const QString text = Print(language, QStringLiteral("unidirectional"));
        EXPECT_TRUE(text.contains(AppPrintLanguage().GetText(979681))) << "the Ecodesign page";
        EXPECT_TRUE(text.contains(AppPrintLanguage().GetText(979803)));
        EXPECT_FALSE(text.contains(AppPrintLanguage().GetText(979682))) << qPrintable(text);
        EXPECT_FALSE(text.contains(AppPrintLanguage().GetText(979808)));
    }
}

// A steam coil's sheet prints its steam-side velocity and drop under steam's
// own labels, never a liquid's, each with its figure, in both languages.
TEST_P(DemoOffersPrint, ASteamCoilsSheetNamesItsSteamSideFigures)
{
    COffer *unit = StoreAndOpen(QStringLiteral("Steam coil"),
                                {{SECT_MIXING_BOX_2, false}, {SECT_CONDENSER_COIL, false}, {SECT_FAN, false}});
    if (!unit)
        return;
    COffer &o = *unit;
    CBatteriaCondSect *coil = nullptr;
    for (int i = 0; i < o.GetSectionCount() && !coil; ++i)
        coil = dynamic_cast<CBatteriaCondSect *>(o.GetSection(i));
    ASSERT_NE(coil, nullptr);
    ASSERT_TRUE(coil->IsCalculated());
    ASSERT_EQ(coil->TipoLiq, 9);
    for (const QString &language : {QStringLiteral("Italiano"), QStringLiteral("English")}) {
        SCOPED_TRACE(language.toStdString());
        const QString text = Print(language, QStringLiteral("steam-coil"));
        for (const auto &[label, code] : {std::pair{979845, "/v16"}, std::pair{979846, "/v17"}}) {
            QString figure;
            coil->GetReportVariable(0, QString::fromLatin1(code), figure);
            ASSERT_FALSE(figure.trimmed().isEmpty()) << code;
            const QString caption = AppPrintLanguage().GetText(label);
            const qsizetype at = text.indexOf(caption);
            ASSERT_GE(at, 0) << qPrintable(caption) << "\n" << qPrintable(text);
            const QString line = text.mid(at + caption.size(), text.indexOf(QLatin1Char('\n'), at) - at - caption.size());
            EXPECT_EQ(line.trimmed(), figure.trimmed()) << qPrintable(caption);
        }
        for (int liquid : {147095, 147800})
            EXPECT_FALSE(text.contains(AppPrintLanguage().GetText(liquid))) << liquid;
    }
}

// A two-level compact unit built in the window: its upper casing stands on
// the lower one, on one base frame. The data sheet's height gives the levels
// and the base the window's header gives (width x lower+upper+base x length).
TEST_P(DemoOffersPrint, ACompactTwoLevelUnitsSheetGivesTheHeightOfTheHeader)
{
    COffer &u = Unit();
    const zolva::test::Execution &compact = *std::find_if(std::begin(zolva::test::kExecutions),
                                                          std::end(zolva::test::kExecutions),
                                                          [](const auto &e) { return e.code == 3; });
    zolva::test::PaletteSize size;
    ASSERT_TRUE(zolva::test::ReadPaletteSize(zolva::construction::ExecutionMachineSeries(3), 3, size));
    size.flow = 5000;
    ASSERT_TRUE(zolva::test::BuildPaletteUnit(u, compact, 3, size,
                                              {-SECT_CELL_FILTER, SECT_PLATE_RECOVERY, SECT_BAG_FILTER, SECT_FAN}, 1,
                                              QStringLiteral("Compact two levels")));
    zolva::test::RunDesignerCommands(u);
    zolva::pricing::CalcPriceSheet(u, false, nullptr);
    u.ApplySaveChoice(zolva::platform::OfferSaveChoice::NewOffer);
    ASSERT_TRUE(u.SaveOffer(nullptr)) << qPrintable(boxes());
    OpenRow(u.IDOfferRighe);
    if (HasFatalFailure())
        return;
    COffer &o = Unit();
    ASSERT_TRUE(o.IsExecutionType3(false) && o.m_bUpperLevelPresent);
    frame->UpdateStatusBar(false);
    static const QRegularExpression measures(QStringLiteral("(\\d+)x(\\d+)\\+(\\d+)\\+(\\d+)x(\\d+) mm"));
    const QRegularExpressionMatch header = measures.match(frame->OptionsBar()->Items().at(2).m_strText);
    ASSERT_TRUE(header.hasMatch()) << qPrintable(frame->OptionsBar()->Items().at(2).m_strText);
    EXPECT_EQ(header.captured(4).toInt(), o.GetBaseFrameHeight());
    const QString height = QStringLiteral("%1 + %2 + %3").arg(header.captured(2), header.captured(3), header.captured(4));
    for (const QString &language : {QStringLiteral("Italiano"), QStringLiteral("English")}) {
        SCOPED_TRACE(language.toStdString());
        const QString text = Print(language, QStringLiteral("compact-two-levels"));
        EXPECT_TRUE(text.contains(height)) << qPrintable(height);
        // No second base frame between the levels.
        EXPECT_FALSE(text.contains(QStringLiteral("%1 + %2 + %3 + %2").arg(header.captured(2), header.captured(4),
                                                                            header.captured(3))));
    }
}

// The order a print walks a unit in (the controls variables over its lines,
// the sections whose sheets the report prints and their order), for the demo
// offers as opened and priced: each a split unit whose report prints the
// split section ahead of sections before it in the unit.
TEST_P(DemoOffersPrint, EachUnitPrintsAlongItsLines)
{
    const struct {
        int row;
        const char *variables, *sheets;
    } expected[] = {
        {1, "1 2 6 4 -1 -1 1 0 0 1 0 0", "4 1 2 5 6"},
        {2, "2 1 6 4 -1 -1 1 0 0 1 0 0", "1 4 2 5 6"},
    };
    for (const auto &e : expected) {
        SCOPED_TRACE(e.row);
        Open(e.row);
        if (HasFatalFailure())
            return;
        COffer &o = Unit();
        static_cast<void>(zolva::pricing::CalcPriceSheet(o, false, nullptr));
        const QString variables = zolva::test::LineVariables(o);
        const QString sheets = zolva::test::ReportSheets(o);
        EXPECT_EQ(zolva::test::LineVariables(o), variables); // the print's order is the price's
        EXPECT_EQ(variables.toStdString(), e.variables);
        EXPECT_EQ(sheets.toStdString(), e.sheets);
        EXPECT_TRUE(zolva::test::OutOfUnitOrder(sheets));
    }
}

