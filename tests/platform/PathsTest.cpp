/*
 * Checks how paths spelled the Windows way are turned into paths that exist on a file system where
 * case matters. toNativePath and joinPath work on the text alone, while resolveNoCase looks into
 * folders and returns the spelling found on disk. Because it keeps folder listings between calls,
 * the last test changes a folder between look-ups and sets the folder's time by hand to bring a
 * kept listing into play.
 */
#include "platform/Paths.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include <sys/time.h>

#include <ctime>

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
    // Both parts bring a separator at the joint, "archivi\" and "\MACCHINE", yet one slash
    // remains. An empty folder adds none, so "x" does not turn into a path from the root.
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
    // The folder and the file are both spelled wrongly here, so each part of the path has to be
    // matched, not just the last one.
    EXPECT_EQ(resolveNoCase(dir.path() + QStringLiteral("\\ARCHIVI\\MACCHINE.MDB")), want);
    EXPECT_EQ(resolveNoCase(dir.path() + QStringLiteral("/archivi/Macchine.mdb")), want);
    // Nothing matches: the converted path comes back unchanged.
    EXPECT_EQ(resolveNoCase(dir.path() + QStringLiteral("\\archivi\\prezzi.mdb")), dir.path() + QStringLiteral("/archivi/prezzi.mdb"));
}

// A folder's listing is kept between look-ups: a file added or removed
// since is seen all the same, also in a folder unchanged for long before.
TEST(Paths, SeesAFolderChangedSinceItsLastLookUp)
{
    zolva::test::TempDir dir;
    const QString folder = dir.file(QStringLiteral("Disegni"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const auto touch = [](const QString &file) {
        QFile f(file);
        // The file is closed when f goes out of scope. Creating it also sets the folder's
        // modification time to now, which is why age() has to run after touch().
        return f.open(QIODevice::WriteOnly);
    };
    ASSERT_TRUE(touch(folder + QStringLiteral("/Stat1SM.svg")));
    const auto age = [&] {
        // An hour old: its listing is kept as read.
        const timeval old[2] = {{time(nullptr) - 3600, 0}, {time(nullptr) - 3600, 0}};
        return ::utimes(QFile::encodeName(folder).constData(), old) == 0;
    };
    ASSERT_TRUE(age());
    EXPECT_EQ(resolveNoCase(folder + QStringLiteral("/STAT1sm.SVG")), folder + QStringLiteral("/Stat1SM.svg"));
    // A miss on purpose: the listing in use at this point does not hold the name that is created
    // next.
    EXPECT_EQ(resolveNoCase(folder + QStringLiteral("/vent1asm.svg")), folder + QStringLiteral("/vent1asm.svg"));

    ASSERT_TRUE(touch(folder + QStringLiteral("/Vent1ASM.svg")));
    EXPECT_EQ(resolveNoCase(folder + QStringLiteral("/vent1asm.svg")), folder + QStringLiteral("/Vent1ASM.svg"));
    // This puts the folder's time back to about the value it had at the first look-up. The listing
    // from then lacks Vent1ASM.svg, so it must not be the one that answers now.
    ASSERT_TRUE(age());
    EXPECT_EQ(resolveNoCase(folder + QStringLiteral("/VENT1ASM.svg")), folder + QStringLiteral("/Vent1ASM.svg"));
    ASSERT_TRUE(QFile::remove(folder + QStringLiteral("/Stat1SM.svg")));
    // The name comes back as it was asked for, not as "Stat1SM.svg", which shows that the removed
    // file is no longer found in a listing.
    EXPECT_EQ(resolveNoCase(folder + QStringLiteral("/STAT1sm.SVG")), folder + QStringLiteral("/STAT1sm.SVG"));
}
