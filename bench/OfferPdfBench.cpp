// The complete offer exported to PDF (the offer print's "Export to PDF") for
// an offer of 10, 20 and 40 copies of the demo plate unit, in the program's
// own window on the full-scale catalogue: the report built once by the
// print command, then written as PDF; beside it, its floor: the same text
// items (text, font, place on the page) replayed into a plain QPdfWriter.
// Targets (median): the offer's PDF within 1.2 times its floor; twice the
// units at most twice the time. The text floor leaves out the pictures and
// the lines the report draws as well (the unit drawings, the fan charts, the
// cell borders and fills): a second floor replays every drawing call of the
// pages (text, pictures, lines, fills, with their pens, brushes and clips)
// into a plain QPdfWriter, the work no report of these pages can leave out.
// What that work is made of, kind by kind: the calls of one kind alone
// replayed (20 units). And what of the PDF's time is the report's own: its
// pages painted into an engine that writes nothing (20 units).
#include "BenchSmoke.h"
#include "ProgramBench.h"
#include "RealUnits.h"

#include "model/Offer.h"
#include "platform/Messages.h"
#include "reports/PrnGridView.h"
#include "ui/MainFrame.h"
#include "ui/OfferOutputs.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFileInfo>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <QSaveFile>
#include <QSet>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <iterator>
#include <map>
#include <memory>
#include <vector>

using namespace zolva::platform;

namespace {

// What a report paints, page by page: every drawing call with the painter's
// state it was made in. The text floor replays the text items alone.
class PaintRecorder : public QPaintEngine {
public:
    struct State {
        QPen pen;
        QBrush brush;
        QPointF brushOrigin;
        QBrush background;
        Qt::BGMode backgroundMode = Qt::TransparentMode;
        QFont font;
        QTransform transform;
        QPainter::RenderHints hints;
        qreal opacity = 1.0;
        QPainter::CompositionMode composition = QPainter::CompositionMode_SourceOver;
        // The clip in page coordinates; none when clipping is off.
        bool clipped = false;
        QPainterPath clip;
    };
    enum class Kind { Text, Image, Pixmap, TiledPixmap, Path, Polygon, Rects, Lines, Ellipse, Points };
    struct Item {
        Kind kind;
        int state;
        QTransform transform;
        QPointF at;
        QFont font;
        QString text;
        QRectF rect, source;
        QImage image;
        QPixmap pixmap;
        Qt::ImageConversionFlags flags;
        QPainterPath path;
        std::vector<QPointF> points;
        PolygonDrawMode mode = OddEvenMode;
        std::vector<QRectF> rects;
        std::vector<QLineF> lines;
    };
    struct Page {
        QPageLayout layout;
        std::vector<Item> items;
    };

    PaintRecorder() : QPaintEngine(QPaintEngine::AllFeatures) {}
    bool begin(QPaintDevice *device) override
    {
        pages.push_back({static_cast<QPagedPaintDevice *>(device)->pageLayout(), {}});
        states.push_back({});
        return true;
    }
    bool end() override { return true; }
    void updateState(const QPaintEngineState &s) override
    {
        State next = states.back();
        const DirtyFlags dirty = s.state();
        if (dirty & DirtyPen)
            next.pen = s.pen();
        if (dirty & DirtyBrush)
            next.brush = s.brush();
        if (dirty & DirtyBrushOrigin)
            next.brushOrigin = s.brushOrigin();
        if (dirty & DirtyBackground)
            next.background = s.backgroundBrush();
        if (dirty & DirtyBackgroundMode)
            next.backgroundMode = s.backgroundMode();
        if (dirty & DirtyFont)
            next.font = s.font();
        if (dirty & DirtyTransform)
            next.transform = s.transform();
        if (dirty & DirtyHints)
            next.hints = s.renderHints();
        if (dirty & DirtyOpacity)
            next.opacity = s.opacity();
        if (dirty & DirtyCompositionMode)
            next.composition = s.compositionMode();
        if (dirty & (DirtyClipPath | DirtyClipRegion)) {
            QPainterPath clip;
            if (dirty & DirtyClipPath)
                clip = s.transform().map(s.clipPath());
            else
                clip.addRegion(s.transform().map(s.clipRegion()));
            switch (s.clipOperation()) {
            case Qt::NoClip:
                next.clipped = false;
                next.clip = {};
                break;
            case Qt::ReplaceClip:
                next.clipped = true;
                next.clip = clip;
                break;
            case Qt::IntersectClip:
                next.clip = next.clipped ? next.clip.intersected(clip) : clip;
                next.clipped = true;
                break;
            }
        }
        if ((dirty & DirtyClipEnabled) && !s.isClipEnabled())
            next.clipped = false;
        states.push_back(std::move(next));
    }
    void drawPixmap(const QRectF &r, const QPixmap &pm, const QRectF &sr) override
    {
        Item &i = add(Kind::Pixmap);
        i.rect = r;
        i.pixmap = pm;
        i.source = sr;
    }
    void drawTiledPixmap(const QRectF &r, const QPixmap &pm, const QPointF &offset) override
    {
        Item &i = add(Kind::TiledPixmap);
        i.rect = r;
        i.pixmap = pm;
        i.at = offset;
    }
    void drawImage(const QRectF &r, const QImage &image, const QRectF &sr, Qt::ImageConversionFlags flags) override
    {
        Item &i = add(Kind::Image);
        i.rect = r;
        i.image = image;
        i.source = sr;
        i.flags = flags;
    }
    void drawPath(const QPainterPath &path) override { add(Kind::Path).path = path; }
    void drawPolygon(const QPointF *points, int count, PolygonDrawMode mode) override
    {
        Item &i = add(Kind::Polygon);
        i.points.assign(points, points + count);
        i.mode = mode;
    }
    void drawPoints(const QPointF *points, int count) override
    {
        add(Kind::Points).points.assign(points, points + count);
    }
    void drawRects(const QRectF *rects, int count) override { add(Kind::Rects).rects.assign(rects, rects + count); }
    void drawLines(const QLineF *lines, int count) override { add(Kind::Lines).lines.assign(lines, lines + count); }
    void drawEllipse(const QRectF &r) override { add(Kind::Ellipse).rect = r; }
    void drawTextItem(const QPointF &at, const QTextItem &item) override
    {
        Item &i = add(Kind::Text);
        i.transform = state->transform();
        i.at = at;
        i.font = item.font();
        i.text = item.text();
    }
    // The pages draw as they draw for a PDF writer: a fan chart picks its
    // curves' pens by it.
    Type type() const override { return QPaintEngine::Pdf; }

    std::vector<Page> pages;
    std::vector<State> states;

private:
    Item &add(Kind kind)
    {
        pages.back().items.push_back({});
        Item &i = pages.back().items.back();
        i.kind = kind;
        i.state = int(states.size()) - 1;
        return i;
    }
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
    const std::vector<PaintRecorder::Page> &Pages() const { return m_recorder.pages; }
    const std::vector<PaintRecorder::State> &States() const { return m_recorder.states; }

private:
    mutable PaintRecorder m_recorder;
};

// The painter brought from the state `from` (null: unknown) to `to`,
// changing only what differs, as the report's own painter does.
void ApplyState(QPainter &painter, const PaintRecorder::State *from, const PaintRecorder::State &to)
{
    if (!from || from->clipped != to.clipped || from->clip != to.clip) {
        painter.setTransform(QTransform());
        if (to.clipped)
            painter.setClipPath(to.clip);
        else
            painter.setClipping(false);
        from = nullptr;
    }
    if (!from || from->transform != to.transform)
        painter.setTransform(to.transform);
    if (!from || from->pen != to.pen)
        painter.setPen(to.pen);
    if (!from || from->brush != to.brush)
        painter.setBrush(to.brush);
    if (!from || from->brushOrigin != to.brushOrigin)
        painter.setBrushOrigin(to.brushOrigin);
    if (!from || from->background != to.background)
        painter.setBackground(to.background);
    if (!from || from->backgroundMode != to.backgroundMode)
        painter.setBackgroundMode(to.backgroundMode);
    if (!from || from->font != to.font)
        painter.setFont(to.font);
    if (!from || from->hints != to.hints)
        painter.setRenderHints(to.hints);
    if (!from || from->opacity != to.opacity)
        painter.setOpacity(to.opacity);
    if (!from || from->composition != to.composition)
        painter.setCompositionMode(to.composition);
}

// One recorded call replayed.
void Replay(QPainter &painter, const PaintRecorder::Item &item)
{
    using Kind = PaintRecorder::Kind;
    switch (item.kind) {
    case Kind::Text:
        painter.setTransform(item.transform);
        painter.setFont(item.font);
        painter.drawText(item.at, item.text);
        break;
    case Kind::Image:
        painter.drawImage(item.rect, item.image, item.source, item.flags);
        break;
    case Kind::Pixmap:
        painter.drawPixmap(item.rect, item.pixmap, item.source);
        break;
    case Kind::TiledPixmap:
        painter.drawTiledPixmap(item.rect, item.pixmap, item.at);
        break;
    case Kind::Path:
        painter.drawPath(item.path);
        break;
    case Kind::Polygon: {
        const int n = int(item.points.size());
        if (item.mode == QPaintEngine::PolylineMode)
            painter.drawPolyline(item.points.data(), n);
        else if (item.mode == QPaintEngine::ConvexMode)
            painter.drawConvexPolygon(item.points.data(), n);
        else
            painter.drawPolygon(item.points.data(), n,
                                item.mode == QPaintEngine::WindingMode ? Qt::WindingFill : Qt::OddEvenFill);
        break;
    }
    case Kind::Points:
        painter.drawPoints(item.points.data(), int(item.points.size()));
        break;
    case Kind::Rects:
        painter.drawRects(item.rects.data(), int(item.rects.size()));
        break;
    case Kind::Lines:
        painter.drawLines(item.lines.data(), int(item.lines.size()));
        break;
    case Kind::Ellipse:
        painter.drawEllipse(item.rect);
        break;
    }
}

// The recorded pages replayed into a plain PDF writer, written as the
// program writes its PDFs: their text items only, or every call in its state
// (of the kind `onlyKind` alone when it is one).
bool ReplayPages(const RecordingWriter &recording, bool everything, const QString &path, int onlyKind = -1)
{
    const std::vector<PaintRecorder::Page> &pages = recording.Pages();
    QSaveFile out(path);
    if (pages.empty() || !out.open(QIODevice::WriteOnly))
        return false;
    {
        QPdfWriter writer(&out);
        writer.setResolution(600);
        writer.setCreator(QStringLiteral("Zolva"));
        writer.setPageLayout(pages.front().layout);
        QPainter painter(&writer);
        PaintRecorder::State textState;
        const PaintRecorder::State *applied = nullptr;
        for (std::size_t i = 0; i < pages.size(); ++i) {
            if (i > 0) {
                writer.setPageLayout(pages[i].layout);
                writer.newPage();
                applied = nullptr;
            }
            for (const PaintRecorder::Item &item : pages[i].items) {
                if (!everything) {
                    if (item.kind == PaintRecorder::Kind::Text)
                        Replay(painter, item);
                    continue;
                }
                if (onlyKind >= 0 && int(item.kind) != onlyKind)
                    continue;
                const PaintRecorder::State &state = recording.States()[std::size_t(item.state)];
                if (&state != applied) {
                    ApplyState(painter, applied, state);
                    applied = &state;
                }
                Replay(painter, item);
                // The text item set its own transform and font.
                if (item.kind == PaintRecorder::Kind::Text) {
                    PaintRecorder::State &drawn = textState;
                    drawn = state;
                    drawn.transform = item.transform;
                    drawn.font = item.font;
                    applied = &drawn;
                }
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

// An engine that draws nothing, taken for a PDF writer's: what painting the
// pages costs the report itself (its cells' styles, layout, text shaping,
// charts and pictures), without the PDF.
class DiscardingEngine : public QPaintEngine {
public:
    DiscardingEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}
    bool begin(QPaintDevice *) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState &) override {}
    void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override {}
    void drawTiledPixmap(const QRectF &, const QPixmap &, const QPointF &) override {}
    void drawImage(const QRectF &, const QImage &, const QRectF &, Qt::ImageConversionFlags) override {}
    void drawPath(const QPainterPath &) override {}
    void drawPolygon(const QPointF *, int, PolygonDrawMode) override {}
    void drawPoints(const QPointF *, int) override {}
    void drawRects(const QRectF *, int) override {}
    void drawLines(const QLineF *, int) override {}
    void drawEllipse(const QRectF &) override {}
    void drawTextItem(const QPointF &, const QTextItem &) override {}
    Type type() const override { return QPaintEngine::Pdf; }
};

class DiscardingWriter : public QPdfWriter {
public:
    explicit DiscardingWriter(QIODevice *device) : QPdfWriter(device) { setResolution(600); }
    QPaintEngine *paintEngine() const override { return &m_engine; }
    bool newPage() override { return true; }

private:
    mutable DiscardingEngine m_engine;
};

// The offer's pages painted as its PDF export paints them, into the engine
// that draws nothing: the part of the PDF's time that is the report's own.
void BM_OfferPdfPlateCopiesPaintOnly(benchmark::State &state)
{
    QString error;
    CPrnGridView *report = PrintedOffer(int(state.range(0)), error);
    if (!report) {
        state.SkipWithError(qPrintable(error));
        return;
    }
    for (auto _ : state) {
        report->PreparePrinting();
        QBuffer sink;
        DiscardingWriter writer(&sink);
        if (!PaintReportPages(report->Grid(), writer).ok()) {
            state.SkipWithError("the pages were not painted");
            break;
        }
    }
}
BENCHMARK(BM_OfferPdfPlateCopiesPaintOnly)->Arg(20)->Unit(benchmark::kMillisecond)->Repetitions(BenchRepetitions(5));

// The pages of the offer's print of `units` copies, recorded once for the
// process: the replays of a unit count (the text, every call, each kind)
// share them, so a run pays the recording once per unit count. Null, the
// benchmark skipped, when they could not be recorded.
const RecordingWriter *RecordedOffer(benchmark::State &state, int units)
{
    struct Recorded {
        QBuffer sink;
        RecordingWriter recording{&sink};
        QString error;
    };
    static std::map<int, std::unique_ptr<Recorded>> offers;
    // Their pictures and fonts go while the program still runs.
    [[maybe_unused]] static const QMetaObject::Connection dropped =
        QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, [] { offers.clear(); });
    std::unique_ptr<Recorded> &kept = offers[units];
    if (!kept) {
        kept = std::make_unique<Recorded>();
        if (CPrnGridView *report = PrintedOffer(units, kept->error)) {
            report->PreparePrinting();
            if (!PaintReportPages(report->Grid(), kept->recording).ok() || kept->recording.Pages().empty())
                kept->error = QStringLiteral("the report's pages were not recorded");
        }
    }
    if (!kept->error.isEmpty()) {
        state.SkipWithError(qPrintable(kept->error));
        return nullptr;
    }
    return &kept->recording;
}

// The recorded pages of the offer's print replayed, `everything` or the
// text alone.
void ReplayFloor(benchmark::State &state, bool everything)
{
    const RecordingWriter *recorded = RecordedOffer(state, int(state.range(0)));
    if (!recorded)
        return;
    const RecordingWriter &recording = *recorded;
    std::size_t texts = 0, calls = 0;
    for (const auto &page : recording.Pages())
        for (const auto &item : page.items) {
            ++calls;
            texts += item.kind == PaintRecorder::Kind::Text ? 1 : 0;
        }
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("replay.pdf"));
    for (auto _ : state) {
        if (!ReplayPages(recording, everything, pdf)) {
            state.SkipWithError("the pages were not written");
            break;
        }
    }
    state.counters["pages"] = double(recording.Pages().size());
    state.counters["texts"] = double(texts);
    if (everything)
        state.counters["calls"] = double(calls);
    state.counters["kB"] = double(QFileInfo(pdf).size()) / 1024.0;
}

void BM_OfferPdfPlateCopiesTextReplayFloor(benchmark::State &state) { ReplayFloor(state, false); }
BENCHMARK(BM_OfferPdfPlateCopiesTextReplayFloor)
    ->Arg(10)
    ->Arg(20)
    ->Arg(40)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(BenchRepetitions(5));

void BM_OfferPdfPlateCopiesAllCallsReplayFloor(benchmark::State &state) { ReplayFloor(state, true); }
BENCHMARK(BM_OfferPdfPlateCopiesAllCallsReplayFloor)
    ->Arg(10)
    ->Arg(20)
    ->Arg(40)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(BenchRepetitions(5));

// What each kind of drawing call of the pages costs: the calls of one kind
// alone replayed in their states onto the pages (the last, no kind: the
// empty pages alone, which every kind's time includes), with how many calls,
// points or rectangles, and distinct pictures they are.
const char *const kKindNames[] = {"text",  "images", "pixmaps",  "tiled pixmaps", "paths",   "polygons",
                                  "rects", "lines",  "ellipses", "points",        "no call"};
constexpr int kKinds = int(std::size(kKindNames));

void BM_OfferPdfPlateCopiesOneKindReplay(benchmark::State &state)
{
    const RecordingWriter *recorded = RecordedOffer(state, int(state.range(0)));
    if (!recorded)
        return;
    const RecordingWriter &recording = *recorded;
    const int kind = int(state.range(1));
    std::size_t calls = 0, elements = 0;
    QSet<qint64> pictures;
    for (const auto &page : recording.Pages())
        for (const auto &item : page.items) {
            if (int(item.kind) != kind)
                continue;
            ++calls;
            elements += item.points.size() + item.rects.size() + item.lines.size() + std::size_t(item.path.elementCount());
            if (!item.image.isNull())
                pictures.insert(item.image.cacheKey());
            if (!item.pixmap.isNull())
                pictures.insert(item.pixmap.cacheKey());
        }
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("replay.pdf"));
    for (auto _ : state) {
        if (!ReplayPages(recording, true, pdf, kind)) {
            state.SkipWithError("the pages were not written");
            break;
        }
    }
    state.SetLabel(kKindNames[kind]);
    state.counters["calls"] = double(calls);
    state.counters["elements"] = double(elements);
    state.counters["pictures"] = double(pictures.size());
    state.counters["kB"] = double(QFileInfo(pdf).size()) / 1024.0;
}
BENCHMARK(BM_OfferPdfPlateCopiesOneKindReplay)
    ->ArgsProduct({{20}, benchmark::CreateDenseRange(0, kKinds - 1, 1)})
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(BenchRepetitions(5));

} // namespace
