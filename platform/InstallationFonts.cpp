#include "platform/InstallationFonts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFontDatabase>
#include <QHash>
#include <QStringList>

#include <array>
#include <utility>

namespace zolva::platform {

namespace {

// Each face the layouts name, and the free family with the same advance
// widths that the installation carries in its place.
constexpr std::array<std::pair<const char *, const char *>, 3> kTwins{{
    {"Arial", "Liberation Sans"},
    {"Calibri", "Carlito"},
    {"Verdana", "DejaVu Sans"},
}};

// Face (lower case) -> registered twin. Filled once at start-up, before any
// page is painted, and read only afterwards.
QHash<QString, QString> &twins()
{
    static QHash<QString, QString> map;
    return map;
}

} // namespace

int RegisterInstallationFonts(const QString &folder)
{
    QStringList registered;
    int files = 0;
    const QDir dir(folder);
    for (const QString &name : dir.entryList({QStringLiteral("*.ttf"), QStringLiteral("*.otf")}, QDir::Files, QDir::Name)) {
        const int id = QFontDatabase::addApplicationFont(dir.filePath(name));
        if (id < 0)
            continue;
        ++files;
        registered << QFontDatabase::applicationFontFamilies(id);
    }
    for (const auto &[face, twin] : kTwins) {
        const QString family = QString::fromLatin1(twin);
        if (!registered.contains(family, Qt::CaseInsensitive))
            continue;
        twins().insert(QString::fromLatin1(face).toLower(), family);
        // Fonts made from the face name elsewhere resolve to the twin too
        // where the machine lacks the face.
        QFont::insertSubstitution(QString::fromLatin1(face), family);
    }
    return files;
}

QString InstallationFontFolder()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/fonts");
}

QString LayoutFontFamily(const QString &face)
{
    const auto it = twins().constFind(face.toLower());
    return it == twins().cend() ? face : *it;
}

QFont LayoutFont(const QString &face)
{
    return QFont(LayoutFontFamily(face));
}

} // namespace zolva::platform
