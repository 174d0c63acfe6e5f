#include "platform/Paths.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QStringList>

#include <mutex>

namespace zolva::platform {

namespace {

// The entry of `folder` named `name` without regard to case, the first in
// the listing's order; empty when none. A folder's listing is read once and
// kept while the folder is unchanged: the forms look their pictures up in
// one folder of many files, one listing per picture otherwise. A listing
// read while the folder had just changed is read again: a change within the
// clock's grain would not show in its time.
QString entryNoCase(const QString &folder, const QString &name)
{
    struct Listing {
        QDateTime modified;
        bool settled = false;
        QHash<QString, QString> byFolded;
    };
    static std::mutex mutex;
    static QHash<QString, Listing> listings;
    const QFileInfo info(folder);
    const QString key = info.absoluteFilePath();
    const QDateTime modified = info.lastModified();
    const std::lock_guard<std::mutex> lock(mutex);
    auto it = listings.find(key);
    if (it == listings.end() || !it->settled || it->modified != modified) {
        if (listings.size() >= 64)
            listings.clear();
        Listing listing{modified,
                        modified.isValid() && modified.msecsTo(QDateTime::currentDateTimeUtc()) > 2000, {}};
        const QStringList entries =
            QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        // Backwards: of names alike but for case, the first listed stays.
        for (auto e = entries.crbegin(); e != entries.crend(); ++e)
            listing.byFolded.insert(e->toCaseFolded(), *e);
        it = listings.insert(key, std::move(listing));
    }
    return it->byFolded.value(name.toCaseFolded());
}

} // namespace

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
            const QString e = entryNoCase(dirPath, part);
            if (e.isEmpty())
                return p;
            next = current.isEmpty() ? e : joinPath(current, e);
        }
        current = next;
    }
    return current;
}

} // namespace zolva::platform
