#include "platform/Paths.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

using namespace zolva::platform;

TEST(Paths, ConvertsTheProgramsBackslashPaths)
{
    struct Case { const char *in, *out; };
    const Case cases[] = {
        {".\\archivi\\", "./archivi/"},
        {"a\\\\b", "a/b"},
        {"Files.dll\\Norbato.dll", "Files.dll/Norbato.dll"},
        {"/opt//zolva/", "/opt/zolva/"},
        {"", ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(toNativePath(QString::fromLatin1(c.in)), QString::fromLatin1(c.out));
    }
    EXPECT_EQ(joinPath(QStringLiteral(".\\archivi\\"), QStringLiteral("\\MACCHINE.MDB")), QStringLiteral("./archivi/MACCHINE.MDB"));
    EXPECT_EQ(joinPath(QString(), QStringLiteral("x")), QStringLiteral("x"));
}

TEST(Paths, FindsOneFileWhateverTheCaseOfItsSpelling)
{
    zolva::test::TempDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("Archivi")));
    QFile f(dir.file(QStringLiteral("Archivi/macchine.mdb")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    const QString want = dir.file(QStringLiteral("Archivi/macchine.mdb"));
    EXPECT_EQ(resolveNoCase(dir.path() + QStringLiteral("\\ARCHIVI\\MACCHINE.MDB")), want);
    EXPECT_EQ(resolveNoCase(dir.path() + QStringLiteral("/archivi/Macchine.mdb")), want);
    // Nothing matches: the converted path comes back unchanged.
    EXPECT_EQ(resolveNoCase(dir.path() + QStringLiteral("\\archivi\\prezzi.mdb")), dir.path() + QStringLiteral("/archivi/prezzi.mdb"));
}
