// The demo's ready-made offers (data/databases/offerte/demo.sql) as a new
// user prints them: opened in the main window with the program's forms, the
// unit report written as PDF in Italian and in English, and read back by
// pdftotext. Each print speaks one language (no word that only the other
// language's texts use), the Ecodesign page says what the ErP pane says,
// the transport pieces add up to the unit's weight, and no page carries a
// placeholder figure. With ZOLVA_REPORT_SHOTS set, the PDFs are kept there.

#include "../ui/DemoFrameFixture.h"
#include "LanguageWords.h"
#include "sections/common/SupplierLibraries.h"
#include "app/ZolvaApp.h"
#include "model/Offer.h"
#include "model/TransportPieces.h"
#include "platform/Helpers.h"
#include "pricing/PricingEngine.h"
#include "reports/PrnGridView.h"
#include "reports/ReportSheets.h"
#include "reports/forms/ReportForms.h"
#include "sections/coils/BatteriaSect.h"
#include "sections/coils/forms/BatteriaBaseView.h"
#include "sections/fans/forms/VentilView.h"
#include "sections/mixing/forms/CameraMiscelaView.h"
#include "sections/filters/forms/FiltriView.h"
#include "sections/plenums/forms/PlenumView.h"
#include "support/HeadlessBuild.h"
#include "support/ImageProbe.h"
#include "sections/forms/OtherSectionForms.h"
#include "sections/recovery/forms/RecoveryForms.h"
#include "support/PdfProbe.h"
#include "support/ScopedDrawings.h"
#include "support/TestDatabase.h"
#include "drawings/forms/ProduzioneDwgView.h"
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
#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QTreeWidget>

#include <cmath>

namespace {

using zolva::platform::OfferSaveChoice;

// "Stampa su file" of the preview: the previewed pages on a printer in PDF mode.
class PrintToFile : public IReportOutput {
public:
    bool Preview(zolva::platform::CCoreGrid &grid, const QString &) override
    {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(file);
        return PaintReportOnPrinter(grid, printer).ok();
    }
    bool PrintOnPrinter(zolva::platform::CCoreGrid &, const QString &) override { return false; }
    QString file;
};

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
    void RegisterForms() override
    {
        RegisterOtherSectionForms();
        RegisterCoilForms();
        section_forms::RegisterFanForms();
        section_forms::RegisterFilterForms();
        RegisterMixingBoxForms();
        RegisterPlenumForms();
        section_forms::RegisterRecoveryForms();
        RegisterDrawingPanes();
    }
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
        ASSERT_TRUE(zolva::suppliers::LoadCalcLibrary(QStringLiteral(ZOLVA_DEMO_DIR)));
        ASSERT_TRUE(zolva::suppliers::LoadComefriLibrary(QString(), QStringLiteral(ZOLVA_DEMO_DIR)));
        ASSERT_TRUE(zolva::suppliers::SetupHoval({}, QStringLiteral(ZOLVA_DEMO_DIR)));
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
    // Opens the unit of the given row id.
    void OpenRow(int unitRow)
    {
        COffer &o = Unit();
        const int offerId = m_db->Value(QStringLiteral("SELECT IDOffer FROM OFFERTE_RIGHE WHERE IDOfferRighe = ?"),
                                        {unitRow}).toInt();
        ASSERT_TRUE(o.OpenOffer(offerId, unitRow)) << qPrintable(boxes());
        ASSERT_TRUE(frame->LoadCurrentUnit(nullptr)) << qPrintable(boxes());
        ASSERT_TRUE(o.IsUnitCalculated()) << qPrintable(boxes());
    }
    // The unit report in a print language, as a PDF; its text.
    QString Print(const QString &language, const QString &name)
    {
        COffer &o = Unit();
        EXPECT_TRUE(AppPrintLanguage().Open(language));
        o.m_bPrintFanGraph = 1; // the print dialog's choices of a unit print with its fan pages
        o.m_bPrintDrawing = 1;
        o.m_bPrintPrices = 0;
        o.m_arrQuote1.clear();
        CPrnGridView view;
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
    QString PrintOffer(const QString &language, bool preview)
    {
        COffer &o = Unit();
        for (const char *section : {"PATH", "Path"})
            theApp.WriteProfileString(QString::fromLatin1(section), QStringLiteral("Installation"), m_out);
        theApp.WriteProfileString(QStringLiteral("Path"), QStringLiteral("PdfPath"), m_out + QStringLiteral("/pdf"));
        theApp.WriteProfileString(QStringLiteral("Options"), QStringLiteral("WINVER"), QStringLiteral("2"));
        offer_outputs::SetPrintDialog([language](CMainFrame &f, bool, bool, offer_outputs::PrintChoice &c) {
            COffer &offer = *f.GetDocument()->GetOffer();
            EXPECT_TRUE(AppPrintLanguage().Open(language));
            offer.m_bPrintPrices = 1;
            offer.m_bPrintSummary = 1;
            offer.m_bPrintFanGraph = 1;
            offer.m_bPrintCadSheet = 1;
            offer.m_bPrintDrawing = 1;
            c.exportPdf = true;
            return true;
        });
        const QString kept = m_out + QStringLiteral("/offer-%1-%2%3.pdf")
                                         .arg(o.Progr)
                                         .arg(language, preview ? QStringLiteral("-preview") : QString());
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
    // A unit of the kinds given on demo size 3 (5000 m³/h), built and
    // calculated as a designer would (the sections with an upper mark on
    // the return line), saved in the offer of the first one and opened
    // again through the window: its unit row.
    int StoreUnit(const QString &reference, const std::vector<std::pair<int, bool>> &kinds)
    {
        COffer &u = Unit();
        const bool first = m_storedOffer < 0;
        if (!first) {
            EXPECT_TRUE(u.OpenOffer(m_storedOffer, -1));
            u.DeleteAllSections();
        }
        StartUnit(QStringLiteral("Bianchi Clima"), 0, 3, 5000);
        u.RIFERIMENTO = reference;
        u.sigla = u.siglaRip = QStringLiteral("ZV 30"); // the wizard's code of size 3
        u.OfferTerms = {}; // the defaults, in the print language
        u.UpdateMaxModuleLength();
        for (const auto &[type, upper] : kinds) {
            CBaseSect *s = u.AddSection(type, -1);
            EXPECT_NE(s, nullptr) << type;
            if (!s)
                continue;
            s->SetUpperLevel(upper);
            u.UpdateSectionLayout(false);
            if (auto *coil = dynamic_cast<CBatteriaRecuperoSect *>(s))
                zolva::test::SetUpRunAroundCoil(*coil, 0, 4000.0);
        }
        zolva::test::RunDesignerCommands(u);
        zolva::pricing::CalcPriceSheet(u, false, nullptr);
        u.ApplySaveChoice(first ? OfferSaveChoice::NewOffer : OfferSaveChoice::NewUnitInOffer);
        EXPECT_TRUE(u.SaveOffer(nullptr)) << qPrintable(boxes());
        m_storedOffer = u.IDOffer;
        return u.IDOfferRighe;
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
    PrintToFile m_printToFile;
    int m_storedOffer = -1;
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
                ASSERT_EQ(o.m_arrQuote1.size(), 1u);
                const QString price = QString::asprintf("%.0f €", RoundValue(CurrencyToDouble(o.m_arrQuote1[0].m_curPrice), 0));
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
    const int rows[] = {
        StoreUnit(QStringLiteral("Every kind: boxes and filters"),
                  {{SECT_MIXING_BOX_1, false}, {SECT_CARBON_FILTER, false}, {SECT_CELL_FILTER, false},
                   {SECT_BAG_FILTER, false}, {SECT_CELL_BAG_FILTER, false}, {SECT_ABSOLUTE_FILTER, false},
                   {SECT_SILENCER, false}, {SECT_PLENUM, false}, {SECT_INSPECTION, false}, {SECT_CUSTOM, false},
                   {SECT_FAN, false}}),
        StoreUnit(QStringLiteral("Every kind: coils and humidifiers"),
                  {{SECT_MIXING_BOX_2, false}, {SECT_COOLING_COIL, false}, {SECT_HEATING_COIL, false},
                   {SECT_DX_COIL, false}, {SECT_CONDENSER_COIL, false}, {SECT_ELECTRIC_HEATER, false},
                   {SECT_RECOVERY_COIL, false}, {SECT_STEAM_HUMIDIFIER, false}, {SECT_PACK_HUMIDIFIER, false},
                   {SECT_NOZZLE_HUMIDIFIER, false}, {SECT_FAN, false}}),
        StoreUnit(QStringLiteral("Every kind: three-damper box"),
                  {{SECT_FAN, true}, {SECT_CELL_FILTER, true}, {SECT_MIXING_BOX_3, false}, {SECT_BAG_FILTER, false},
                   {SECT_FAN, false}}),
    };
    if (HasFailure())
        return;
    for (int row : rows) {
        SCOPED_TRACE(row);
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
// charts), and one quantity has one value on every page: the Ecodesign
// page's SFPint is its own internal drops over its own system efficiencies,
// its recovery drops and efficiency are the recovery sheet's, its fans'
// electrical power the fan sheets'.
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
    int sfpChecked = 0, recoveryChecked = 0;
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
                    for (qsizetype c = 1; c < cells.size(); ++c)
                        if (codeLetter.match(cells[c]).hasMatch())
                            ADD_FAILURE() << "a code letter for a figure: " << qPrintable(line.simplified());
                }
            }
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
            const std::vector<double> efficiency = FiguresAfter(text, 979808), sheet = FiguresAfter(text, 979619);
            if (!efficiency.empty() && !sheet.empty())
                EXPECT_NEAR(efficiency[0], sheet[0], 0.05 + 1e-9) << "the Ecodesign recovery efficiency";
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
        o.ECO = 0;
    }
    // Both demo units, in both languages, have the figures compared.
    EXPECT_GE(sfpChecked, 4);
    EXPECT_GE(recoveryChecked, 4);
}
