// The complete offer exported to PDF (the offer print's "Export to PDF") for
// an offer of 10, 20 and 40 copies of the demo plate unit, in the program's
// own window on the full-scale catalogue: the report built once by the
// print command, then written as PDF; beside it, its floor: the same text
// items (text, font, place on the page) replayed into a plain QPdfWriter.
// Targets (median): the offer's PDF within 1.2 times its floor; twice the
// units at most twice the time.
#include "BenchSmoke.h"
#include "ProgramBench.h"
#include "RealUnits.h"

#include "model/Offer.h"
#include "platform/Messages.h"
#include "reports/PrnGridView.h"
#include "ui/MainFrame.h"
#include "ui/OfferOutputs.h"

#include <QBuffer>
#include <QFileInfo>
#include <QPaintEngine>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <vector>

using namespace zolva::platform;

namespace {

// The text items a report paints, page by page; nothing else is kept.
class TextRecorder : public QPaintEngine {
public:
    struct Item {
        QTransform transform;
        QPointF at;
        QFont font;
        QString text;
    };
    struct Page {
        QPageLayout layout;
        std::vector<Item> items;
    };

    TextRecorder() : QPaintEngine(QPaintEngine::AllFeatures) {}
    bool begin(QPaintDevice *device) override
    {
        pages.push_back({static_cast<QPagedPaintDevice *>(device)->pageLayout(), {}});
        return true;
    }
    bool end() override { return true; }
    void updateState(const QPaintEngineState &) override {}
    void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override {}
    void drawImage(const QRectF &, const QImage &, const QRectF &, Qt::ImageConversionFlags) override {}
    void drawPath(const QPainterPath &) override {}
    void drawPolygon(const QPointF *, int, PolygonDrawMode) override {}
    void drawRects(const QRectF *, int) override {}
    void drawLines(const QLineF *, int) override {}
    void drawEllipse(const QRectF &) override {}
    void drawTextItem(const QPointF &at, const QTextItem &item) override
    {
        pages.back().items.push_back({state->transform(), at, item.font(), item.text()});
    }
    Type type() const override { return QPaintEngine::User; }

    std::vector<Page> pages;
};

// A PDF writer whose pages go to the recorder: its metrics are the PDF's.
class RecordingWriter : public QPdfWriter {
public:
    explicit RecordingWriter(QIODevice *device) : QPdfWriter(device) { setResolution(600); }
    QPaintEngine *paintEngine() const override { return &m_recorder; }
    bool newPage() override
    {
        m_recorder.pages.push_back({pageLayout(), {}});
        return true;
    }
    const std::vector<TextRecorder::Page> &Pages() const { return m_recorder.pages; }

private:
    mutable TextRecorder m_recorder;
};

// The text items replayed into a plain PDF writer, written as the program
// writes its PDFs.
bool ReplayText(const std::vector<TextRecorder::Page> &pages, const QString &path)
{
    QSaveFile out(path);
    if (pages.empty() || !out.open(QIODevice::WriteOnly))
        return false;
    {
        QPdfWriter writer(&out);
        writer.setResolution(600);
        writer.setCreator(QStringLiteral("Zolva"));
        writer.setPageLayout(pages.front().layout);
        QPainter painter(&writer);
        for (std::size_t i = 0; i < pages.size(); ++i) {
            if (i > 0) {
                writer.setPageLayout(pages[i].layout);
                writer.newPage();
            }
            for (const TextRecorder::Item &item : pages[i].items) {
                painter.setTransform(item.transform);
                painter.setFont(item.font);
                painter.drawText(item.at, item.text);
            }
        }
    }
    return out.commit();
}

// The offer of `units` copies of the demo plate unit opened in the window
// and printed as a complete offer to PDF, as the print command does it;
// null when it could not be.
CPrnGridView *PrintedOffer(int units, QString &error)
{
    const int offerId = real_units::PlateCopies(units);
    if (offerId < 0 || !real_units::OpenInWindow(offerId, error)) {
        if (offerId < 0)
            error = QStringLiteral("the units were not stored");
        return nullptr;
    }
    offer_outputs::SetPrintDialog([](CMainFrame &, bool, bool, offer_outputs::PrintChoice &choice) {
        choice.exportPdf = true;
        return true;
    });
    MessageRecorder boxes;
    ProgramFrame().PrintCompleteOffer(false, 2);
    CPrnGridView *report = ProgramFrame().OfferReportView();
    if (!report || report->m_arrDocumentStarts.size() != std::size_t(units)) {
        error = QStringLiteral("the offer print has not every unit: ") + boxes.texts().join(u'|');
        return nullptr;
    }
    return report;
}

void BM_OfferPdfPlateCopies(benchmark::State &state)
{
    QString error;
    CPrnGridView *report = PrintedOffer(int(state.range(0)), error);
    if (!report) {
        state.SkipWithError(qPrintable(error));
        return;
    }
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("offer.pdf"));
    for (auto _ : state) {
        if (!report->WritePdf(pdf).ok()) {
            state.SkipWithError("the PDF was not written");
            break;
        }
    }
    state.counters["pages"] = double(report->Grid().Paginate().size());
    state.counters["kB"] = double(QFileInfo(pdf).size()) / 1024.0;
}
BENCHMARK(BM_OfferPdfPlateCopies)->Arg(10)->Arg(20)->Arg(40)->Unit(benchmark::kMillisecond)->Repetitions(BenchRepetitions(5));

void BM_OfferPdfPlateCopiesTextReplayFloor(benchmark::State &state)
{
    QString error;
    CPrnGridView *report = PrintedOffer(int(state.range(0)), error);
    if (!report) {
        state.SkipWithError(qPrintable(error));
        return;
    }
    QBuffer sink;
    RecordingWriter recording(&sink);
    report->PreparePrinting();
    if (!PaintReportPages(report->Grid(), recording).ok() || recording.Pages().empty()) {
        state.SkipWithError("the report's text was not recorded");
        return;
    }
    std::size_t items = 0;
    for (const auto &page : recording.Pages())
        items += page.items.size();
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("text.pdf"));
    for (auto _ : state) {
        if (!ReplayText(recording.Pages(), pdf)) {
            state.SkipWithError("the text was not written");
            break;
        }
    }
    state.counters["pages"] = double(recording.Pages().size());
    state.counters["texts"] = double(items);
    state.counters["kB"] = double(QFileInfo(pdf).size()) / 1024.0;
}
BENCHMARK(BM_OfferPdfPlateCopiesTextReplayFloor)
    ->Arg(10)
    ->Arg(20)
    ->Arg(40)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(BenchRepetitions(5));

} // namespace
