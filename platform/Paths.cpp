#include "platform/Paths.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

namespace zolva::platform {

QString toNativePath(const QString &path)
{
    QString p = path;
    p.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // Fold runs of separators, but keep a leading "//" out of it: there is no
    // network share on this side.
    QString out;
    out.reserve(p.size());
    for (QChar c : p) {
        if (c == QLatin1Char('/') && out.endsWith(QLatin1Char('/')))
            continue;
        out += c;
    }
    return out;
}

QString joinPath(const QString &folder, const QString &name)
{
    QString f = toNativePath(folder);
    QString n = toNativePath(name);
    if (f.isEmpty())
        return n;
    while (n.startsWith(QLatin1Char('/')))
        n.remove(0, 1);
    if (!f.endsWith(QLatin1Char('/')))
        f += QLatin1Char('/');
    return f + n;
}

QString resolveNoCase(const QString &path)
{
    const QString p = toNativePath(path);
    if (p.isEmpty() || QFileInfo::exists(p))
        return p;
    const bool absolute = p.startsWith(QLatin1Char('/'));
    const QStringList parts = p.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    QString current = absolute ? QStringLiteral("/") : QString();
    for (int i = 0; i < parts.size(); ++i) {
        const QString &part = parts[i];
        const QString dirPath = current.isEmpty() ? QStringLiteral(".") : current;
        QString next = current.isEmpty() ? part : joinPath(current, part);
        if (part != QLatin1String(".") && part != QLatin1String("..") && !QFileInfo::exists(next)) {
            const QStringList entries =
                QDir(dirPath).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
            bool found = false;
            for (const QString &e : entries) {
                if (e.compare(part, Qt::CaseInsensitive) == 0) {
                    next = current.isEmpty() ? e : joinPath(current, e);
                    found = true;
                    break;
                }
            }
            if (!found)
                return p;
        }
        current = next;
    }
    return current;
}

} // namespace zolva::platform
