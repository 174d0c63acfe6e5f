#include "support/TextFitProbe.h"

#include "platform/CoreGrid.h"

#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QTextItem>

#include <algorithm>

namespace zolva::test {

namespace {

constexpr double kTolerance = 0.5; // device pixels: anti-aliasing, rounding

class RecordingEngine : public QPaintEngine {
public:
    RecordingEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}
    bool begin(QPaintDevice *) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState &) override {}
    // Only the texts matter; the rest is drawn nowhere.
    void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override {}
    void drawPolygon(const QPointF *, int, PolygonDrawMode) override {}
    void drawPolygon(const QPoint *, int, PolygonDrawMode) override {}
    void drawPath(const QPainterPath &) override {}
    void drawImage(const QRectF &, const QImage &, const QRectF &, Qt::ImageConversionFlags) override {}
    void drawTextItem(const QPointF &p, const QTextItem &item) override
    {
        // The grid paints without transforms: logical and device coordinates agree.
        DrawnText t;
        t.text = item.text();
        t.extent = QRectF(p.x(), p.y() - item.ascent(), item.width(), item.ascent() + item.descent());
        if (painter() && painter()->hasClipping())
            t.room = painter()->clipBoundingRect();
        texts.push_back(t);
    }
    Type type() const override { return QPaintEngine::User; }

    std::vector<DrawnText> texts;
};

class RecordingDevice : public QPaintDevice {
public:
    explicit RecordingDevice(QSizeF size) : m_size(size) {}
    QPaintEngine *paintEngine() const override { return &m_engine; }
    std::vector<DrawnText> &texts() { return m_engine.texts; }

protected:
    int metric(PaintDeviceMetric m) const override
    {
        switch (m) {
        case PdmWidth: return int(m_size.width());
        case PdmHeight: return int(m_size.height());
        case PdmWidthMM: return int(m_size.width() * 25.4 / 96.0);
        case PdmHeightMM: return int(m_size.height() * 25.4 / 96.0);
        case PdmNumColors: return 0x7fffffff;
        case PdmDepth: return 32;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY: return 96;
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return int(QPaintDevice::devicePixelRatioFScale());
        default: return QPaintDevice::metric(m);
        }
    }

private:
    QSizeF m_size;
    mutable RecordingEngine m_engine;
};

bool inside(const QRectF &extent, const QRectF &room)
{
    return room.isNull()
           || (extent.left() >= room.left() - kTolerance && extent.right() <= room.right() + kTolerance
               && extent.top() >= room.top() - kTolerance && extent.bottom() <= room.bottom() + kTolerance);
}

} // namespace

std::vector<DrawnText> DrawnTexts(zolva::platform::CCoreGrid &grid, int index)
{
    const auto pages = grid.Paginate();
    if (index < 0 || index >= int(pages.size()))
        return {};
    const zolva::platform::CGridPageInfo info = grid.PreparePageInfo(pages, index);
    RecordingDevice device(info.pageRect.size());
    QPainter painter(&device);
    grid.PaintPage(painter, info);
    painter.end();
    return std::move(device.texts());
}

QStringList TextsThatDoNotFit(zolva::platform::CCoreGrid &grid, int index)
{
    const auto pages = grid.Paginate();
    if (index < 0 || index >= int(pages.size()))
        return {QStringLiteral("no page %1").arg(index + 1)};
    const std::vector<DrawnText> drawn = DrawnTexts(grid, index);
    QStringList faults;
    for (const DrawnText &t : drawn)
        if (!inside(t.extent, t.room))
            faults << QStringLiteral("\"%1\" is cut: it needs %2 px, its room holds %3")
                          .arg(t.text)
                          .arg(t.extent.width(), 0, 'f', 1)
                          .arg(std::max(0.0, t.room.right() - t.extent.left()), 0, 'f', 1);
    for (int r = pages[size_t(index)].firstRow; r <= pages[size_t(index)].lastRow; ++r) {
        if (grid.IsRowHidden(r))
            continue;
        for (int c = 1; c <= grid.GetColCount(); ++c) {
            zolva::platform::CGridRange range;
            if (grid.IsColHidden(c) || (grid.GetCoveredCellsRowCol(r, c, range) && (range.top != r || range.left != c)))
                continue;
            // The painter draws a tab as a blank.
            const QString value = QString(grid.GetValueRowCol(r, c)).replace(QLatin1Char('\t'), QLatin1Char(' '));
            if (value.trimmed().isEmpty())
                continue;
            const bool whole = std::any_of(drawn.begin(), drawn.end(), [&](const DrawnText &t) {
                return t.text == value && inside(t.extent, t.room);
            });
            if (!whole)
                faults << QStringLiteral("row %1, column %2: \"%3\" is not drawn whole").arg(r).arg(c).arg(value);
        }
    }
    return faults;
}

} // namespace zolva::test
