#include "support/TextIdScanner.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>

namespace zolva::test {

std::vector<TextIdUse> ScanTextIds(const QString &source, const QString &file)
{
    static const QRegularExpression re(QStringLiteral("\\b(?:GetText|LookupText|byId|TextId)\\s*\\(\\s*(\\d+)\\s*[,)]"));
    std::vector<TextIdUse> out;
    QRegularExpressionMatchIterator it = re.globalMatch(source);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        const int line = int(source.left(m.capturedStart()).count(QLatin1Char('\n'))) + 1;
        out.push_back({m.captured(1).toInt(), file, line});
    }
    return out;
}

std::vector<TextIdUse> ScanSourceTree(const QString &root, const QStringList &folders)
{
    std::vector<TextIdUse> out;
    for (const QString &folder : folders) {
        QDirIterator it(root + QLatin1Char('/') + folder, {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            QFile f(path);
            if (!f.open(QIODevice::ReadOnly))
                continue;
            const std::vector<TextIdUse> found = ScanTextIds(QString::fromUtf8(f.readAll()), path.mid(root.size() + 1));
            out.insert(out.end(), found.begin(), found.end());
        }
    }
    return out;
}

} // namespace zolva::test
