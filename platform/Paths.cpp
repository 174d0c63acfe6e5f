#include "platform/Paths.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QStringList>

#include <mutex>

namespace zolva::platform {

namespace {

// A folder's entries, kept while the folder is unchanged: a picture found
// again lists nothing. A folder's time changes when an entry is added,
// removed or renamed; a listing taken within two seconds of that time (the
// coarsest stamps of the file systems met) is not trusted, since an entry
// may have come in the same tick.
class FolderListings {
public:
    QStringList Entries(const QString &folder)
    {
        // Kept by absolute path: a relative one means another folder once
        // the current folder changes.
        const QFileInfo info(folder);
        const QString key = info.absoluteFilePath();
        const QDateTime modified = info.lastModified();
        const std::lock_guard<std::mutex> lock(m_mutex);
        const auto it = m_listings.constFind(key);
        if (it != m_listings.cend() && modified.isValid() && it->modified == modified && it->settled)
            return it->entries;
        const QDateTime now = QDateTime::currentDateTimeUtc();
        Listing listing;
        listing.modified = modified;
        listing.settled = modified.isValid() && modified.toUTC().msecsTo(now) > 2000;
        listing.entries =
            QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        if (m_listings.size() > 256)
            m_listings.clear();
        m_listings.insert(key, listing);
        return listing.entries;
    }

private:
    struct Listing {
        QDateTime modified;
        bool settled = false;
        QStringList entries;
    };
    std::mutex m_mutex;
    QHash<QString, Listing> m_listings;
};

FolderListings &Listings()
{
    static FolderListings listings;
    return listings;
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
            const QStringList entries = Listings().Entries(dirPath);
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
