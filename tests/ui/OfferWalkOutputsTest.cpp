// The offer-output walk over an offer of three calculated units on the demo
// catalogue (coils, an electric heater, a steam humidifier, filters, a
// mixing box, a silencer and fans): the prices it writes, the transport list
// rows and the offer report's pages are those of each unit opened in the
// main window and given the same work, and the unit the user had open is
// shown again afterwards, with its views.

#include "DemoFrameFixture.h"
#include "sections/common/SupplierLibraries.h"
#include "app/ZolvaApp.h"
#include "db/CachedTables.h"
#include "model/Offer.h"
#include "model/UnitOpening.h"
#include "platform/AppState.h"
#include "platform/Helpers.h"
#include "pricing/PriceSheet.h"
#include "pricing/PricingEngine.h"
#include "pricing/SheetTexts.h"
#include "reports/PrnGridView.h"
#include "reports/ReportSheets.h"
#include "sections/coils/forms/BatteriaBaseView.h"
#include "sections/fans/forms/VentilView.h"
#include "sections/mixing/forms/CameraMiscelaView.h"
#include "sections/filters/forms/FiltriView.h"
#include "sections/forms/OtherSectionForms.h"
#include "sections/plenums/forms/PlenumView.h"
#include "support/HeadlessBuild.h"
#include "support/PdfProbe.h"
#include "ui/FrameIds.h"
#include "ui/OfferOutputs.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <memory>
#include <vector>

using namespace zolva::platform;

namespace {

// Every report row that holds text, its cells joined.
QStringList ReportRows(const CCoreGrid &grid, int from, int to)
{
    QStringList rows;
    for (int r = from; r < to; ++r) {
        QStringList cells;
        for (int c = 1; c <= grid.GetColCount(); ++c)
            cells << grid.GetValueRowCol(r, c);
        const QString row = cells.join(QLatin1Char('|'));
        if (!row.trimmed().remove(QLatin1Char('|')).isEmpty())
            rows << row;
    }
    return rows;
}

QString Contents(QFile &file)
{
    file.flush();
    QFile read(file.fileName());
    return read.open(QIODevice::ReadOnly) ? QString::fromUtf8(read.readAll()) : QString();
}

class OfferWalkOutputs : public zolva::test::DemoFrameTest {
protected:
    void RegisterForms() override
    {
        RegisterOtherSectionForms();
        RegisterCoilForms();
        section_forms::RegisterFanForms();
        section_forms::RegisterFilterForms();
        RegisterMixingBoxForms();
        RegisterPlenumForms();
    }
    void SetUp() override
    {
        DemoFrameTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        ASSERT_TRUE(zolva::suppliers::LoadCalcLibrary(QStringLiteral(ZOLVA_DEMO_DIR)));
        ASSERT_TRUE(zolva::suppliers::LoadComefriLibrary(QString(), QStringLiteral(ZOLVA_DEMO_DIR)));
        m_reports = theApp.m_strReportPath;
        theApp.m_strReportPath = QStringLiteral(ZOLVA_SOURCE_DIR "/data/templates/");
        InstallReportSheets();
        m_maxMachine = CatalogueBlocks().m_nMaxIdMacchina;
        CatalogueBlocks().m_nMaxIdMacchina = std::max(m_maxMachine, 200);
        offer_outputs::SetPrintDialog([](CMainFrame &, bool, bool, offer_outputs::PrintChoice &) { return true; });
        SetReportOutput(&m_output);
    }
    void TearDown() override
    {
        SetReportOutput(nullptr);
        offer_outputs::SetPrintDialog({});
        CatalogueBlocks().m_nMaxIdMacchina = m_maxMachine;
        theApp.m_strReportPath = m_reports;
        DemoFrameTest::TearDown();
        zolva::suppliers::UnloadSupplierLibraries();
    }

    // Three units of one offer, no unit shown.
    void StoreOffer()
    {
        StoreDesignedOffer(
            {
                {"Supply", 8000, 1, {SECT_MIXING_BOX_2, SECT_CELL_FILTER, SECT_COOLING_COIL, SECT_HEATING_COIL, SECT_FAN}},
                {"Humidified", 6000, 2, {SECT_CELL_FILTER, SECT_ELECTRIC_HEATER, SECT_STEAM_HUMIDIFIER, SECT_SILENCER, SECT_FAN}},
                {"Direct expansion", 7000, 1, {SECT_CELL_FILTER, SECT_DX_COIL, SECT_SILENCER, SECT_FAN}},
            },
            m_offerId);
    }

    struct Prices {
        double transfer, unit, controls;
        bool operator==(const Prices &) const = default;
    };
    std::vector<Prices> StoredPrices()
    {
        std::vector<Prices> prices;
        CDynamicCommand q;
        EXPECT_TRUE(Unit().OffersDatabase()->QueryQuietly(
            q,
            QStringLiteral("SELECT TRANSFERPRICE, PREZZOMACCHINA, PREZZOREGOLAZIONE FROM OFFERTE_RIGHE WHERE IDOFFER = ? "
                           "ORDER BY POSMACCHINA"),
            {m_offerId}));
        for (; !q.IsEOF(); q.MoveNext())
            prices.push_back({q.GetDouble(1), q.GetDouble(2), q.GetDouble(3)});
        return prices;
    }

    struct ListFiles {
        QTemporaryDir dir;
        std::shared_ptr<QFile> transport = std::make_shared<QFile>(dir.filePath(QStringLiteral("transport.csv")));
        std::shared_ptr<QFile> control = std::make_shared<QFile>(dir.filePath(QStringLiteral("control.csv")));
        bool Open() { return transport->open(QIODevice::WriteOnly) && control->open(QIODevice::WriteOnly); }
    };

    class Previews : public IReportOutput {
    public:
        bool Preview(CCoreGrid &, const QString &) override { return true; }
        bool PrintOnPrinter(CCoreGrid &, const QString &) override { return true; }
    } m_output;
    ScopedPricingEngine engine;
    QString m_reports;
    qint32 m_maxMachine = 0;
    int m_offerId = -1;
};

} // namespace

ZOLVA_OFFERTE_ENGINES(OfferWalkOutputs);

TEST_P(OfferWalkOutputs, WrittenPricesAreTheWindowsPrices)
{
    StoreOffer();
    ASSERT_FALSE(HasFatalFailure());
    COffer &u = Unit();
    // Stored prices that the walk has to write over.
    ASSERT_TRUE(m_db->Exec(QStringLiteral("UPDATE OFFERTE_RIGHE SET TRANSFERPRICE = 1, PREZZOMACCHINA = 1, "
                                          "PREZZOREGOLAZIONE = 1 WHERE IDOFFER = ?"),
                           {m_offerId}));
    ASSERT_TRUE(frame->ProduceOfferOutputs(3)) << qPrintable(boxes());
    const std::vector<Prices> written = StoredPrices();

    std::vector<Prices> window;
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        OpenInTheWindow(i);
        window.push_back({u.TRANSFERPRICE, RoundValue(u.PrezzoMacchina, 0), RoundValue(u.PREZZOREGOLAZIONE, 0)});
        EXPECT_GT(window.back().unit, 1.0);
    }
    ASSERT_EQ(written.size(), window.size());
    for (size_t i = 0; i < window.size(); ++i) {
        EXPECT_DOUBLE_EQ(written[i].transfer, window[i].transfer) << i;
        EXPECT_DOUBLE_EQ(written[i].unit, window[i].unit) << i;
        EXPECT_DOUBLE_EQ(written[i].controls, window[i].controls) << i;
    }
}

TEST_P(OfferWalkOutputs, ListRowsAreTheWindowsRows)
{
    StoreOffer();
    ASSERT_FALSE(HasFatalFailure());
    COffer &u = Unit();
    ListFiles walked;
    ASSERT_TRUE(walked.Open());
    frame->SetListFilesForTest(walked.transport, walked.control);
    u.m_strListText.clear();
    ASSERT_TRUE(frame->ProduceOfferOutputs(1)) << qPrintable(boxes());
    const QString walkedText = u.m_strListText;

    ListFiles window;
    ASSERT_TRUE(window.Open());
    frame->SetListFilesForTest(window.transport, window.control);
    u.m_strListText.clear();
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        OpenInTheWindow(i);
        frame->BuildTransportList(i, true, nullptr, true);
    }
    frame->SetListFilesForTest(nullptr, nullptr);
    // Every unit's modules are in the list, the second unit's two copies too.
    EXPECT_TRUE(walkedText.contains(QStringLiteral("Mac :Humidified Sez :1;2;"))) << qPrintable(walkedText);
    EXPECT_TRUE(walkedText.contains(QStringLiteral("Mac :Direct expansion Sez :"))) << qPrintable(walkedText);
    EXPECT_EQ(walkedText, u.m_strListText);
    EXPECT_EQ(Contents(*walked.transport), Contents(*window.transport));
    EXPECT_EQ(Contents(*walked.control), Contents(*window.control));
}

// The print dialog's choices are the print's: the walk loads each unit
// again, and every unit prints with them, the price summary at the end too.
TEST_P(OfferWalkOutputs, TheDialogsChoicesHoldForEveryWalkedUnit)
{
    StoreOffer();
    ASSERT_FALSE(HasFatalFailure());
    // Shown: the second unit, so the walk loads the first and the third again.
    OpenInTheWindow(1);
    // As the print dialog leaves them: the summary on, "Stampa disegno" off.
    offer_outputs::SetPrintDialog([](CMainFrame &f, bool, bool, offer_outputs::PrintChoice &) {
        f.m_printJob.options.summary = 1;
        f.m_printJob.options.summaryOnly = 0;
        f.m_printJob.options.drawing = 0;
        return true;
    });
    const QString summaryRow = zolva::pricing::PrintLanguage::GetText(977037); // a heading of the summary's table
    ASSERT_FALSE(summaryRow.isEmpty());
    const auto printed = [&] {
        frame->m_printJob.outputMode = 1;
        frame->PrintCompleteOffer(true, 2);
        const CPrnGridView *report = frame->OfferReportView();
        EXPECT_NE(report, nullptr) << qPrintable(boxes());
        return report ? std::pair{report->m_arrTempPictures.filter(QStringLiteral("disegno")),
                                  ReportRows(report->Grid(), 1, report->Grid().GetRowCount() + 1)}
                      : std::pair{QStringList(), QStringList()};
    };
    const auto [pictures, rows] = printed();
    EXPECT_TRUE(pictures.isEmpty()) << qPrintable(pictures.join(QLatin1Char(' ')));
    EXPECT_FALSE(rows.filter(summaryRow).isEmpty());
    ASSERT_NE(frame->OfferReportView(), nullptr);
    EXPECT_EQ(frame->OfferReportView()->m_job.units.size(), 3u); // the print's units, once each

    // With the drawing on, each unit's pages show its own.
    offer_outputs::SetPrintDialog([](CMainFrame &f, bool, bool, offer_outputs::PrintChoice &) {
        f.m_printJob.options.summary = 1;
        f.m_printJob.options.drawing = 1;
        return true;
    });
    const auto [drawn, rowsDrawn] = printed();
    EXPECT_EQ(drawn.size(), 3) << qPrintable(drawn.join(QLatin1Char(' ')));
    // The print's choices end with it: the summary is asked for by each dialog.
    EXPECT_EQ(frame->m_printJob.options.summary, 0);
}

// Whether every unit has panel code 1 (the summary then prints without its
// logo) is found by the walk of one whole-offer print and kept by that
// print alone: the frame's choices for the next print do not carry it.
TEST_P(OfferWalkOutputs, ThePanelCodeOfTheWalkedUnitsIsThePrintsOwn)
{
    StoreOffer();
    ASSERT_FALSE(HasFatalFailure());
    OpenInTheWindow(1);
    offer_outputs::SetPrintDialog([](CMainFrame &f, bool, bool, offer_outputs::PrintChoice &) {
        f.m_printJob.options.summary = 1;
        return true;
    });
    const auto printed = [&] {
        frame->m_printJob.outputMode = 1;
        frame->PrintCompleteOffer(true, 2);
        const CPrnGridView *report = frame->OfferReportView();
        EXPECT_NE(report, nullptr) << qPrintable(boxes());
        EXPECT_FALSE(frame->m_printJob.everyUnitPanelCode1);
        return report && report->m_job.everyUnitPanelCode1;
    };
    const int offerId = Unit().IDOffer;
    const auto count = [&](const char *where) {
        return m_db->Value(QStringLiteral("SELECT COUNT(*) FROM OFFERTE_RIGHE WHERE IDOffer = ? AND ") + QLatin1String(where),
                           {offerId}).toInt();
    };
    ASSERT_EQ(count("SpessorePannelli = 1"), 3);
    EXPECT_TRUE(printed());
    // A unit the walk loads again with another code.
    const int first = m_db->Value(QStringLiteral("SELECT MIN(IDOfferRighe) FROM OFFERTE_RIGHE WHERE IDOffer = ?"), {offerId}).toInt();
    ASSERT_NE(first, Unit().IDOfferRighe);
    ASSERT_TRUE(m_db->Exec(QStringLiteral("UPDATE OFFERTE_RIGHE SET SpessorePannelli = 2 WHERE IDOfferRighe = ?"), {first}));
    EXPECT_FALSE(printed());
}

// Each print reports its own units: a whole-offer print after another, with
// a unit print between, has the same pages (its price summary lists each
// unit once), and the unit print after a whole-offer print has the pages and
// footers (the check code of the unit's own price) of the unit printed first.
TEST_P(OfferWalkOutputs, EachPrintReportsItsOwnUnitsWhateverWasPrintedBefore)
{
    StoreOffer();
    ASSERT_FALSE(HasFatalFailure());
    OpenInTheWindow(0);
    offer_outputs::SetPrintDialog([](CMainFrame &f, bool, bool, offer_outputs::PrintChoice &) {
        f.m_printJob.options.summary = 1;
        f.m_printJob.options.prices = 1;
        return true;
    });
    // The previews printed to files, read back.
    struct ToFile : IReportOutput {
        QTemporaryDir dir;
        QStringList texts;
        bool Preview(CCoreGrid &grid, const QString &) override
        {
            const QString pdf = dir.filePath(QStringLiteral("%1.pdf").arg(texts.size()));
            EXPECT_TRUE(grid.PrintToPdf(pdf).ok());
            texts << zolva::test::pdfText(pdf, 0, 0, true);
            return true;
        }
        bool PrintOnPrinter(CCoreGrid &, const QString &) override { return true; }
    } files;
    SetReportOutput(&files);
    const auto unitPrint = [&] {
        frame->OnOutputCommand(frame_ids::ID_UNIT_PRINT_PREVIEW);
        return files.texts.isEmpty() ? QString() : files.texts.back();
    };
    const auto offerPrint = [&] {
        frame->m_printJob.outputMode = 1;
        frame->PrintCompleteOffer(true, 2);
        const CPrnGridView *report = frame->OfferReportView();
        EXPECT_NE(report, nullptr) << qPrintable(boxes());
        return report ? ReportRows(report->Grid(), 1, report->Grid().GetRowCount() + 1) : QStringList();
    };
    const QString unitFirst = unitPrint();
    ASSERT_FALSE(unitFirst.isEmpty());
    const QStringList offerFirst = offerPrint();
    ASSERT_EQ(files.texts.size(), 2);
    const QString offerFirstText = files.texts.back();
    ASSERT_FALSE(offerFirst.isEmpty());
    EXPECT_EQ(unitPrint().toStdString(), unitFirst.toStdString());
    EXPECT_EQ(offerPrint(), offerFirst);
    EXPECT_EQ(files.texts.back().toStdString(), offerFirstText.toStdString());
    SetReportOutput(&m_output);
}

TEST_P(OfferWalkOutputs, ReportPagesAreTheWindowsPagesAndTheShownUnitComesBack)
{
    StoreOffer();
    ASSERT_FALSE(HasFatalFailure());
    COffer &u = Unit();
    // The user has the second unit open.
    OpenInTheWindow(1);
    const int shown = u.IDOfferRighe;
    const double shownPrice = u.PrezzoMacchina;
    const int shownSections = u.GetSectionCount();

    frame->m_printJob.outputMode = 1;
    frame->PrintCompleteOffer(true, 2);
    ASSERT_NE(frame->OfferReportView(), nullptr) << qPrintable(boxes());
    const CCoreGrid &report = frame->OfferReportView()->Grid();
    const std::vector<int> starts = frame->OfferReportView()->m_arrDocumentStarts;
    ASSERT_EQ(starts.size(), 3u);

    // Shown again as it was, with its views.
    EXPECT_EQ(u.IDOfferRighe, shown);
    EXPECT_EQ(u.GetSectionCount(), shownSections);
    EXPECT_DOUBLE_EQ(u.PrezzoMacchina, shownPrice);
    EXPECT_EQ(frame->SectionViewCount(), shownSections);

    int from = 1;
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        OpenInTheWindow(i);
        CPrnGridView view;
        view.m_job.wholeOffer = true;
        view.SetOffer(&u);
        view.OnInitialUpdate();
        view.ClearPages();
        doc->BuildUnitReport(&view, 2);
        const QStringList expected = ReportRows(view.Grid(), 1, view.Grid().GetRowCount() + 1);
        EXPECT_GT(expected.size(), 10);
        const QStringList walked = ReportRows(report, from, starts[size_t(i)]);
        EXPECT_EQ(walked.size(), expected.size());
        // Row by row, so that a difference names the row it is in.
        for (qsizetype r = 0; r < std::min(walked.size(), expected.size()); ++r)
            EXPECT_EQ(walked[r].toStdString(), expected[r].toStdString()) << "row " << r;
        from = starts[size_t(i)];
    }
}

// A walk loads each stored unit into the window's offer and calculates it
// there, which asks the window for a re-layout once idle; the walk lets the
// window's events run. That re-layout is the shown unit's: run on a walked
// unit it took out the stored junction and put a new one with its default
// options in its place, so the price written was not the stored unit's.
TEST_P(OfferWalkOutputs, TheWindowsDeferredRelayoutLeavesAWalkedUnitAsStored)
{
    StoreDesignedOffer({{"Shown", 8000, 1, {SECT_CELL_FILTER, SECT_BAG_FILTER, SECT_FAN, SECT_SILENCER}},
                        {"Walked", 12000, 1, {SECT_CELL_FILTER, SECT_INSPECTION, SECT_BAG_FILTER, SECT_FAN, SECT_SILENCER}}},
                       m_offerId);
    ASSERT_FALSE(HasFatalFailure());
    COffer &u = Unit();
    OpenInTheWindow(0);
    const auto joint = [&u]() -> CBaseSect * {
        for (int k = 0; k < u.GetSectionCount(); ++k)
            if (u.GetSection(k)->m_nType == SECT_JOINT)
                return u.GetSection(k);
        return nullptr;
    };
    {
        const CMainFrame::UnitWalk walk(*frame);
        // The second unit as the walk loads and calculates it.
        const int row = u.m_arrRigheOfferta[1].m_nIdOfferRighe;
        u.ResetUnit(false);
        ASSERT_TRUE(u.LoadUnit(row));
        u.IDOfferRighe = row;
        ASSERT_TRUE(OpenStoredUnit(u, nullptr, {}, false)) << qPrintable(boxes());
        CBaseSect *stored = joint();
        ASSERT_NE(stored, nullptr);
        // The junction's option as its unit stores it, not its default.
        stored->SetAccessoryValue(601, 6012);
        frame->RequestRelayout();
        QCoreApplication::processEvents();
        ASSERT_EQ(joint(), stored);
        EXPECT_EQ(stored->GetAccessoryValue(601), 6012);
    }
    // The shown unit back, as the walk ends: laid out as it was, unchanged.
    OpenInTheWindow(0);
    const int sections = u.GetSectionCount();
    const double price = u.PrezzoMacchina;
    QCoreApplication::processEvents();
    EXPECT_EQ(u.GetSectionCount(), sections);
    EXPECT_DOUBLE_EQ(u.PrezzoMacchina, price);
    EXPECT_FALSE(doc->IsModified());
}
