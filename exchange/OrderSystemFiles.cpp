#include "exchange/OrderSystemFiles.h"

#include "app/ZolvaApp.h"

#include <QDir>
#include <QFile>
#include <QUuid>


void ClearQuadrelUdfSets()
{
    const QString installation = theApp.GetProfileString(QStringLiteral("Path"), QStringLiteral("INSTALLATION"));
    if (installation.isEmpty())
        return;
    const QDir folder(QDir(installation).filePath(QStringLiteral("QUADREL")));
    for (const QString &name : folder.entryList({QStringLiteral("*.set")}, QDir::Files))
        QFile::remove(folder.filePath(name));
}

QString CreateGuidString() { return QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper(); }
