#include "PdfProbe.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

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

} // namespace zolva::test
