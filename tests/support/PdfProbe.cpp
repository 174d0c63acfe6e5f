#include "PdfProbe.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <algorithm>
#include <cmath>
#include <set>

namespace zolva::test {

QString pdfText(const QString &pdf, int from, int to, bool layout)
{
    QStringList args;
    if (layout)
        args << QStringLiteral("-layout");
    if (from > 0)
        args << QStringLiteral("-f") << QString::number(from) << QStringLiteral("-l") << QString::number(to);
    args << pdf << QStringLiteral("-");
    QProcess p;
    p.start(QStringLiteral("pdftotext"), args);
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return QStringLiteral("<pdftotext failed: %1>").arg(QString::fromUtf8(p.readAllStandardError()));
    return QString::fromUtf8(p.readAllStandardOutput());
}

std::vector<QImage> pdfPageImages(const QString &pdf, int dpi)
{
    QTemporaryDir dir;
    if (!dir.isValid())
        return {};
    QProcess p;
    p.start(QStringLiteral("pdftoppm"),
            {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-png"), pdf, dir.filePath(QStringLiteral("page"))});
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return {};
    // pdftoppm pads the page numbers to the width of the last one, so the
    // names sort in page order.
    std::vector<QImage> pages;
    const QStringList names = QDir(dir.path()).entryList({QStringLiteral("page-*.png")}, QDir::Files, QDir::Name);
    for (const QString &name : names)
        pages.emplace_back(dir.filePath(name));
    return pages;
}

namespace {

constexpr int kRuleDpi = 96;
constexpr double kPixel = 72.0 / kRuleDpi;

// `image` in Format_Grayscale8.
bool dark(const QImage &image, int x, int y)
{
    return x >= 0 && y >= 0 && x < image.width() && y < image.height() && image.constScanLine(y)[x] < 128;
}

// Straight dark runs at least `length` pixels long, at most three pixels
// thick: the lines of one direction.
std::vector<QLineF> strokes(const QImage &image, bool vertical, int length)
{
    const int outer = vertical ? image.width() : image.height();
    const int inner = vertical ? image.height() : image.width();
    const auto at = [&](int o, int i) { return vertical ? dark(image, o, i) : dark(image, i, o); };
    std::vector<QLineF> found;
    std::set<std::pair<int, int>> taken; // (start, end) of runs kept, against the rows of one thick line
    for (int o = 0; o < outer; ++o) {
        int i = 0;
        while (i < inner) {
            if (!at(o, i)) {
                ++i;
                continue;
            }
            const int start = i;
            while (i < inner && at(o, i))
                ++i;
            const int end = i;
            if (end - start < length)
                continue;
            // Thin: the rows a few pixels away on both sides are mostly light
            // along the run (the edge of a filled band is none).
            int beside = 0;
            for (int k = start; k < end; ++k)
                beside += at(o - 3, k) || at(o + 3, k) ? 1 : 0;
            if (beside > (end - start) / 4 || taken.count({start, end}) != 0)
                continue;
            taken.insert({start, end});
            const double c = (o + 0.5) * kPixel;
            found.push_back(vertical ? QLineF(c, start * kPixel, c, end * kPixel) : QLineF(start * kPixel, c, end * kPixel, c));
        }
    }
    return found;
}

} // namespace

std::vector<PdfPage> pdfPages(const QString &pdf)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return {};
    std::vector<PdfPage> pages;
    QXmlStreamReader xml(p.readAllStandardOutput());
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const auto a = xml.attributes();
        const auto number = [&](const char *name) { return a.value(QLatin1String(name)).toDouble(); };
        if (xml.name() == QLatin1String("page")) {
            pages.push_back({QSizeF(number("width"), number("height")), {}, {}});
        } else if (xml.name() == QLatin1String("word") && !pages.empty()) {
            const QRectF box(QPointF(number("xMin"), number("yMin")), QPointF(number("xMax"), number("yMax")));
            pages.back().words.push_back({xml.readElementText(), box});
        }
    }
    // Grey pictures with the lines drawn crisp: a one-pixel rule stays dark.
    QTemporaryDir dir;
    QProcess raster;
    raster.start(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QString::number(kRuleDpi), QStringLiteral("-gray"),
                                              QStringLiteral("-aaVector"), QStringLiteral("no"), pdf,
                                              dir.filePath(QStringLiteral("page"))});
    if (!dir.isValid() || !raster.waitForFinished(60000) || raster.exitCode() != 0)
        return {};
    const QStringList names = QDir(dir.path()).entryList({QStringLiteral("page-*.pgm")}, QDir::Files, QDir::Name);
    if (names.size() != qsizetype(pages.size()))
        return {};
    const int length = int(PdfPage::kRuleLength / kPixel);
    for (size_t i = 0; i < pages.size(); ++i) {
        const QImage grey = QImage(dir.filePath(names[qsizetype(i)])).convertToFormat(QImage::Format_Grayscale8);
        for (bool vertical : {false, true})
            for (const QLineF &l : strokes(grey, vertical, length))
                pages[i].rules.push_back(l);
    }
    return pages;
}

PdfLayoutFigures &PdfLayoutFigures::operator+=(const PdfLayoutFigures &o)
{
    pages += o.pages;
    boxes += o.boxes;
    outside += o.outside;
    crossings += o.crossings;
    shortPages += o.shortPages;
    return *this;
}

QStringList pdfLayoutFaults(const QString &pdf, PdfLayoutFigures &figures, double edge, int fewestLines, double footer)
{
    const std::vector<PdfPage> pages = pdfPages(pdf);
    if (pages.empty())
        return {QStringLiteral("%1: no pages read").arg(pdf)};
    QStringList faults;
    for (size_t n = 0; n < pages.size(); ++n) {
        const PdfPage &page = pages[n];
        const QString where = QStringLiteral("page %1").arg(n + 1);
        const QRectF printable = QRectF(QPointF(0, 0), page.size).adjusted(edge, edge, -edge, -edge);
        std::vector<double> middles; // of the words above the footer
        ++figures.pages;
        for (const PdfWord &w : page.words) {
            ++figures.boxes;
            if (!printable.contains(w.box)) {
                ++figures.outside;
                faults << QStringLiteral("%1: \"%2\" outside the printable area at %3,%4-%5,%6")
                              .arg(where, w.text)
                              .arg(w.box.left(), 0, 'f', 1)
                              .arg(w.box.top(), 0, 'f', 1)
                              .arg(w.box.right(), 0, 'f', 1)
                              .arg(w.box.bottom(), 0, 'f', 1);
            }
            // Upright words only: a drawing's figure turned along its
            // dimension stands by its lines by design.
            const bool upright = w.box.width() >= w.box.height() || w.text.size() < 2;
            // A rule may touch a word's box (a cell's edge, an underline in
            // the room below the baseline) but not run through its letters.
            const double h = w.box.height();
            const QRectF inner = w.box.adjusted(0.5, 0.1 * h, -0.5, -0.15 * h);
            for (const QLineF &r : upright ? page.rules : std::vector<QLineF>{}) {
                const bool crosses = r.y1() == r.y2()
                                         ? r.y1() > inner.top() && r.y1() < inner.bottom() &&
                                               std::min(r.x1(), r.x2()) < inner.right() && std::max(r.x1(), r.x2()) > inner.left()
                                         : r.x1() > inner.left() && r.x1() < inner.right() &&
                                               std::min(r.y1(), r.y2()) < inner.bottom() && std::max(r.y1(), r.y2()) > inner.top();
                if (crosses) {
                    ++figures.crossings;
                    faults << QStringLiteral("%1: a ruled line runs through \"%2\"").arg(where, w.text);
                    break;
                }
            }
            if (w.box.top() < page.size.height() - footer)
                middles.push_back(w.box.center().y());
        }
        // Words whose middles lie within a few points of each other share a line.
        std::sort(middles.begin(), middles.end());
        int lines = 0;
        for (size_t k = 0; k < middles.size(); ++k)
            lines += k == 0 || middles[k] - middles[k - 1] > 3.0 ? 1 : 0;
        if (n + 1 < pages.size() && lines < fewestLines) {
            ++figures.shortPages;
            QStringList text;
            for (const PdfWord &w : page.words)
                text << w.text;
            faults << QStringLiteral("%1: %2 lines only: %3").arg(where).arg(lines).arg(text.join(QLatin1Char(' ')));
        }
    }
    return faults;
}

} // namespace zolva::test
