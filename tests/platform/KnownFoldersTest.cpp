// The common application-data folder: where the machine registry store says
// (a relative path in the store's own folder), else the machine-wide XDG one.
#include "platform/KnownFolders.h"

#include "support/TempDir.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <gtest/gtest.h>

TEST(KnownFolders, TheCommonAppDataFolderIsTheOneTheInstallationsStoreNames)
{
    zolva::test::TempDir dir;
    const QByteArray previous = qgetenv("ZOLVA_REGISTRY");
    const QString store = dir.file(QStringLiteral("registry.ini"));
    qputenv("ZOLVA_REGISTRY", store.toLocal8Bit());
    const auto write = [&](const QByteArray &text) {
        QFile f(store);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(text);
    };
    const QString key = QStringLiteral("[SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders]\n");
    write((key + QStringLiteral("\"Common AppData\"=\"ProgramData\"\n")).toUtf8());
    EXPECT_EQ(zolva::platform::commonAppDataFolder(), QDir(dir.path()).absoluteFilePath(QStringLiteral("ProgramData")));
    write((key + QStringLiteral("\"common appdata\"=\"/srv/zolva/data\"\n")).toUtf8());
    EXPECT_EQ(zolva::platform::commonAppDataFolder(), QStringLiteral("/srv/zolva/data"));
    // Without the value (or the store): the machine-wide data folder of XDG.
    write("[Software\\375116]\n\"BRAND\"=dword:00000001\n");
    const QStringList dirs = QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation);
    if (dirs.size() >= 2) {
        EXPECT_EQ(zolva::platform::commonAppDataFolder(), dirs.at(1));
    }
    if (previous.isNull())
        qunsetenv("ZOLVA_REGISTRY");
    else
        qputenv("ZOLVA_REGISTRY", previous);
}
