#pragma once

// Looking into PDF files in tests through poppler's command-line tools.

#include <QImage>
#include <QLineF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include <vector>

namespace zolva::test {

// Text of a PDF, or of its pages from..to (1-based), through pdftotext; a
// text saying so when the tool fails. With `layout` each printed line is
// one line of text, its columns apart (pdftotext -layout).
QString pdfText(const QString &pdf, int from = 0, int to = 0, bool layout = false);

// Every page of a PDF rasterised by pdftoppm at `dpi`; empty when the tool
// fails.
std::vector<QImage> pdfPageImages(const QString &pdf, int dpi = 24);

// A word as pdftotext -bbox places it, in points from the page's top left.
struct PdfWord {
    QString text;
    QRectF box;
};
// A page's words and the ruled lines a reader sees on it: straight dark
// strokes, horizontal or vertical, at least kRuleLength long and thin
// (filled bands and letters are none), found on the page's picture.
struct PdfPage {
    QSizeF size; // points
    std::vector<PdfWord> words;
    std::vector<QLineF> rules;
    static constexpr double kRuleLength = 20.0;
};
// Every page of a PDF; empty when the tools fail.
std::vector<PdfPage> pdfPages(const QString &pdf);

// What pdfLayoutFaults counts, over all the pages it was given.
struct PdfLayoutFigures {
    int pages = 0;
    int boxes = 0;      // words checked
    int outside = 0;    // words not wholly inside the printable area
    int crossings = 0;  // words a ruled line runs through
    int shortPages = 0; // pages (not the last) of fewer lines than `fewestLines`
    PdfLayoutFigures &operator+=(const PdfLayoutFigures &o);
};
// The layout faults of a PDF, one line each naming page and words: a word
// box closer than `edge` points to a side of the sheet, a ruled line through
// an upright word (not along its edge), a page but the last with fewer than
// `fewestLines` lines of text above its footer (the bottom `footer` points).
QStringList pdfLayoutFaults(const QString &pdf, PdfLayoutFigures &figures, double edge, int fewestLines,
                            double footer);

} // namespace zolva::test
