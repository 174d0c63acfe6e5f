/*
 * Clears the order system's set files for the model's hooks; without an installation path nothing
 * is deleted.
 */
#include "exchange/OrderSystemFiles.h"

#include "platform/AppState.h"

#include <QDir>
#include <QFile>

void COrderSystemFiles::ClearQuadrelUdfSets()
{
    const QString installation = AppState().GetProfileString(QStringLiteral("Path"), QStringLiteral("INSTALLATION"));
    if (installation.isEmpty())
        return;
    const QDir folder(QDir(installation).filePath(QStringLiteral("QUADREL")));
    for (const QString &name : folder.entryList({QStringLiteral("*.set")}, QDir::Files))
        QFile::remove(folder.filePath(name));
}

void InstallOrderSystemFiles()
{
    // Static, since the hooks receive only its address and use it after this returns.
    static COrderSystemFiles files;
    SetOrderSystemHooks(&files);
}
