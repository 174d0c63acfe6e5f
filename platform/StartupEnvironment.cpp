#include "platform/StartupEnvironment.h"

#include <QStringList>

namespace {

const QStringList &editionSubfolders()
{
    static const QStringList names = {QStringLiteral("AMBRIDA/"), QStringLiteral("FESTRA/"),
                                      QStringLiteral("DUNELAHU/"), QStringLiteral("Torvane/")};
    return names;
}

// Removes a subfolder wherever it stands as a whole path component.
void removeSubfolder(QString &path, const QString &subfolder)
{
    const QString component = QLatin1Char('/') + subfolder;
    qsizetype at;
    while ((at = path.indexOf(component)) >= 0)
        path.remove(at + 1, subfolder.size());
    if (path.startsWith(subfolder))
        path.remove(0, subfolder.size());
}

} // namespace

QString EditionDataFolderName(int brand)
{
    switch (brand) {
    case 2: return QStringLiteral("AMBRIDA");
    case 3: return QStringLiteral("FESTRA");
    case 5: return QStringLiteral("DUNELAHU");
    case 7: return QStringLiteral("Torvane");
    default: return QStringLiteral("MIRTEN");
    }
}

QString EditionSubfolder(int brand)
{
    switch (brand) {
    case 2: return editionSubfolders()[0];
    case 3: return editionSubfolders()[1];
    case 5: return editionSubfolders()[2];
    case 7: return editionSubfolders()[3];
    default: return QString();
    }
}

std::optional<QString> ForceEditionPath(const QString &path, int brand, bool sheetMetalFolder)
{
    QString p = path;
    if (brand == 1 || brand == 4) {
        bool any = false;
        for (const QString &e : editionSubfolders())
            any = any || p.contains(QLatin1Char('/') + e);
        if (!any)
            return std::nullopt;
        for (const QString &e : editionSubfolders())
            removeSubfolder(p, e);
        return p;
    }
    const QString own = EditionSubfolder(brand);
    if (own.isEmpty() || p.contains(QLatin1Char('/') + own))
        return std::nullopt;
    for (const QString &e : editionSubfolders())
        if (e != own)
            removeSubfolder(p, e);
    if (sheetMetalFolder) {
        p.replace(QStringLiteral("LamiereDwg/"), own + QStringLiteral("LamiereDwg/"));
    } else {
        // A folder without its closing "/" still gets a subfolder, not a longer name.
        if (!p.isEmpty() && !p.endsWith(QLatin1Char('/')))
            p += QLatin1Char('/');
        p += own;
    }
    return p;
}
