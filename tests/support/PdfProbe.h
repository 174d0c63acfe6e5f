#pragma once

// Looking into PDF files in tests through poppler's command-line tools.

#include <QImage>
#include <QString>

#include <vector>

namespace zolva::test {

// Text of a PDF, or of its pages from..to (1-based), through pdftotext; a
// text saying so when the tool fails. With `layout` each printed line is
// one line of text, its columns apart (pdftotext -layout).
QString pdfText(const QString &pdf, int from = 0, int to = 0, bool layout = false);

// Every page of a PDF rasterised by pdftoppm at `dpi`; empty when the tool
// fails.
std::vector<QImage> pdfPageImages(const QString &pdf, int dpi = 24);

} // namespace zolva::test
