#include "platform/OlePicture.h"

#include "platform/Messages.h"
#include "platform/Paths.h"
#include "platform/SaveFile.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QPainter>
#include <QSvgRenderer>
#include <QtEndian>

#include <cmath>
#include <mutex>

namespace zolva::platform {

namespace {

// A vector picture's renderer: copies, and files of the same bytes, share
// it, whatever thread draws them.
struct SvgPicture {
    explicit SvgPicture(const QByteArray &bytes) : renderer(bytes) {}
    QSvgRenderer renderer;
    mutable std::mutex drawing;
};

} // namespace

struct COlePicture::Data {
    QString file;
    QImage image;                      // raster pictures
    std::shared_ptr<SvgPicture> svg;   // vector pictures
    QSizeF natural;
};

namespace {

constexpr double kLogicalDpi = 96.0;

double deviceScale(const QPaintDevice *device)
{
    return device ? device->logicalDpiX() / kLogicalDpi : 1.0;
}

bool looksLikeSvg(const QString &file, const QByteArray &bytes)
{
    if (file.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive))
        return true;
    const QByteArray head = bytes.left(256).trimmed();
    return head.startsWith("<svg") || (head.startsWith("<?xml") && bytes.left(1024).contains("<svg"));
}

void put16(QByteArray &out, quint16 v)
{
    const quint16 le = qToLittleEndian(v);
    out.append(reinterpret_cast<const char *>(&le), 2);
}

void put32(QByteArray &out, quint32 v)
{
    const quint32 le = qToLittleEndian(v);
    out.append(reinterpret_cast<const char *>(&le), 4);
}

} // namespace

COlePicture::COlePicture(const QColor &background) : m_background(background) {}
COlePicture::~COlePicture() = default;
COlePicture::COlePicture(const COlePicture &) = default;
COlePicture &COlePicture::operator=(const COlePicture &) = default;

QString COlePicture::ResolveFileName(const QString &path)
{
    const QString p = toNativePath(path);
    if (p.isEmpty())
        return {};
    const QString suffix = QFileInfo(p).suffix().toLower();
    const QString base = suffix.isEmpty() ? p : p.left(p.size() - suffix.size() - 1);
    const QString svg = base + QStringLiteral(".svg");
    const QString png = base + QStringLiteral(".png");
    QStringList candidates;
    if (suffix == QLatin1String("emf") || suffix == QLatin1String("wmf"))
        candidates = {svg, png};
    else if (suffix == QLatin1String("bmp"))
        candidates = {p, png, svg};
    else
        candidates = {p, svg, png};
    for (const QString &c : candidates) {
        const QString found = resolveNoCase(c);
        if (QFileInfo(found).isFile())
            return found;
    }
    return {};
}

bool COlePicture::LoadFile(const QString &path)
{
    m_data.reset();
    const QString file = ResolveFileName(path);
    if (file.isEmpty())
        return false;
    // A raster picture read before, its file unchanged, is that very image:
    // a print that shows it on every page decodes it once and a PDF holds it
    // once.
    struct Kept {
        QDateTime modified;
        qint64 size = -1;
        std::shared_ptr<const Data> data;
    };
    static std::mutex keptMutex;
    static QHash<QString, Kept> kept;
    const QFileInfo info(file);
    {
        const std::lock_guard<std::mutex> lock(keptMutex);
        const auto it = kept.constFind(file);
        if (it != kept.cend() && it->size == info.size() && it->modified == info.lastModified()) {
            m_data = it->data;
            return true;
        }
    }
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = f.readAll();
    // A file of the same bytes as one read before (the drawings of copies of
    // a unit, each unit's own file) is that very picture: its images are
    // decoded once, and a PDF writer, which knows an image by its key, holds
    // each once.
    static QHash<QByteArray, std::shared_ptr<const Data>> sameBytes;
    {
        const std::lock_guard<std::mutex> lock(keptMutex);
        if (const auto it = sameBytes.constFind(bytes); it != sameBytes.cend()) {
            auto data = std::make_shared<Data>(**it);
            data->file = file;
            m_data = std::move(data);
        }
    }
    if (!m_data) {
        m_data = decode(bytes, file);
        if (!m_data)
            return true;
        const std::lock_guard<std::mutex> lock(keptMutex);
        if (sameBytes.size() >= 64)
            sameBytes.clear();
        sameBytes.insert(bytes, m_data);
    }
    // A vector picture is read again each time: its file is only looked up
    // by its bytes.
    if (!m_data->svg) {
        const std::lock_guard<std::mutex> lock(keptMutex);
        if (kept.size() >= 256)
            kept.clear();
        kept.insert(file, {info.lastModified(), info.size(), m_data});
    }
    return true;
}

std::shared_ptr<const COlePicture::Data> COlePicture::decode(const QByteArray &bytes, const QString &name)
{
    auto data = std::make_shared<Data>();
    data->file = name;
    if (looksLikeSvg(name, bytes)) {
        data->svg = std::make_shared<SvgPicture>(bytes);
        QSvgRenderer &svg = data->svg->renderer;
        if (svg.isValid()) {
            svg.setAspectRatioMode(Qt::IgnoreAspectRatio);
            data->natural = svg.defaultSize();
            if (data->natural.isEmpty())
                data->natural = svg.viewBoxF().size();
        }
    } else {
        data->image = QImage::fromData(bytes);
        data->natural = data->image.size();
    }
    if (data->natural.isEmpty())
        return nullptr;
    return data;
}

COlePicture COlePicture::FromData(const QByteArray &bytes, const QString &name)
{
    COlePicture p;
    p.m_data = decode(bytes, name);
    return p;
}

COlePicture COlePicture::FromImage(const QImage &image)
{
    COlePicture p;
    if (!image.isNull()) {
        auto data = std::make_shared<Data>();
        data->image = image;
        data->natural = image.size();
        p.m_data = std::move(data);
    }
    return p;
}

QString COlePicture::FileName() const
{
    return m_data ? m_data->file : QString();
}

QSizeF COlePicture::NaturalSize() const
{
    return m_data ? m_data->natural : QSizeF(0, 0);
}

QSizeF COlePicture::GetImageSize(const QPaintDevice *device) const
{
    return NaturalSize() * deviceScale(device);
}

void COlePicture::GetHimetricSize(long &width, long &height) const
{
    const QSizeF n = NaturalSize();
    width = std::lround(n.width() / kLogicalDpi * 2540.0);
    height = std::lround(n.height() / kLogicalDpi * 2540.0);
}

bool COlePicture::Render(QPainter &painter, const QRectF &rect, double srcX, double srcY, const QRectF &) const
{
    if (!m_data)
        return false;
    QRectF dest = rect;
    if (rect.x() == 0 && rect.y() == 0 && rect.width() == 0 && rect.height() == 0)
        dest = QRectF(QPointF(0, 0), GetImageSize(painter.device()));
    const double s = deviceScale(painter.device());
    const QSizeF n = NaturalSize();
    const double sx = std::max(srcX / s, 0.0);
    const double sy = std::max(srcY / s, 0.0);
    if (sx >= n.width() || sy >= n.height())
        return true;
    // The y offset cuts at the bottom edge: metafile y runs upward.
    return RenderSource(painter, dest, QRectF(sx, 0, n.width() - sx, n.height() - sy));
}

bool COlePicture::RenderSource(QPainter &painter, const QRectF &dest, const QRectF &source) const
{
    if (!m_data)
        return false;
    if (dest.isEmpty())
        return true;
    const QSizeF n = NaturalSize();
    const QRectF src = source.isEmpty() ? QRectF(QPointF(0, 0), n) : source;
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    if (m_data->svg) {
        const double kx = dest.width() / src.width();
        const double ky = dest.height() / src.height();
        const QRectF whole(dest.x() - src.x() * kx, dest.y() - src.y() * ky, n.width() * kx, n.height() * ky);
        if (src != QRectF(QPointF(0, 0), n))
            painter.setClipRect(dest, Qt::IntersectClip);
        const std::lock_guard<std::mutex> hold(m_data->svg->drawing);
        m_data->svg->renderer.render(&painter, whole);
    } else {
        painter.drawImage(dest, m_data->image, src);
    }
    painter.restore();
    return true;
}

QImage COlePicture::ToImage(const QSize &size) const
{
    if (!m_data || size.isEmpty())
        return {};
    QImage img(size, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    RenderSource(p, QRectF(QPointF(0, 0), QSizeF(size)));
    p.end();
    return img;
}

bool COlePicture::SaveBitmapToFile(const QImage &bitmap, const QString &path)
{
    if (bitmap.isNull()) {
        MessageBox(QStringLiteral("Invalid bitmap"));
        return false;
    }
    QImage img;
    int bpp = 32;
    switch (bitmap.format()) {
    case QImage::Format_Mono:
    case QImage::Format_MonoLSB:
        img = bitmap.convertToFormat(QImage::Format_Mono);
        bpp = 1;
        break;
    case QImage::Format_Indexed8:
        img = bitmap;
        bpp = 8;
        break;
    case QImage::Format_RGB888:
    case QImage::Format_BGR888:
        img = bitmap.convertToFormat(QImage::Format_RGB32);
        bpp = 24;
        break;
    default:
        img = bitmap.convertToFormat(bitmap.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
        bpp = 32;
        break;
    }
    const int w = img.width();
    const int h = img.height();
    const quint32 entries = bpp <= 16 ? (1u << bpp) : (bpp == 32 ? 1u : 0u);
    const quint32 rowSize = quint32(((w * bpp + 31) / 32) * 4);
    const quint32 imageSize = rowSize * quint32(h);
    const quint32 offset = 14 + 40 + 4 * entries;

    QByteArray out;
    out.reserve(int(offset + imageSize));
    out.append("BM", 2);
    put32(out, offset + imageSize);
    put16(out, 0);
    put16(out, 0);
    put32(out, offset);
    put32(out, 40);
    put32(out, quint32(w));
    put32(out, quint32(h));
    put16(out, 1);
    put16(out, quint16(bpp));
    put32(out, 0); // BI_RGB
    put32(out, imageSize);
    put32(out, 0);
    put32(out, 0);
    put32(out, 0);
    put32(out, 0);
    const QList<QRgb> table = img.colorTable();
    for (quint32 i = 0; i < entries; ++i) {
        const QRgb c = bpp <= 8 && i < quint32(table.size()) ? table[int(i)] : 0;
        out.append(char(qBlue(c)));
        out.append(char(qGreen(c)));
        out.append(char(qRed(c)));
        out.append(char(0));
    }
    for (int y = h - 1; y >= 0; --y) {
        QByteArray row;
        row.reserve(int(rowSize));
        if (bpp <= 8) {
            row.append(reinterpret_cast<const char *>(img.constScanLine(y)), int((w * bpp + 7) / 8));
        } else {
            const QRgb *px = reinterpret_cast<const QRgb *>(img.constScanLine(y));
            for (int x = 0; x < w; ++x) {
                row.append(char(qBlue(px[x])));
                row.append(char(qGreen(px[x])));
                row.append(char(qRed(px[x])));
                if (bpp == 32)
                    row.append(char(qAlpha(px[x])));
            }
        }
        row.append(QByteArray(int(rowSize) - int(row.size()), '\0'));
        out.append(row);
    }

    const QString file = toNativePath(path);
    if (!SaveWholeFile(file, out)) {
        MessageBox(QStringLiteral("Unable to open bmp %1").arg(file));
        return false;
    }
    return true;
}

} // namespace zolva::platform
