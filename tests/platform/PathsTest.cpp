#include "platform/Paths.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include <ctime>

#include <sys/time.h>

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

// The folder listings are kept between lookups: a file added, renamed or
// removed after its folder was listed is seen at once, whether the folder
// had been unchanged for long or was changed a moment before.
TEST(Paths, AFolderListedBeforeShowsItsLaterChanges)
{
    zolva::test::TempDir dir;
    const auto touch = [&](const char *name) {
        QFile f(dir.file(QString::fromLatin1(name)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    };
    const auto age = [&] {
        // The folder as one unchanged for an hour.
        const timeval old[2] = {{std::time(nullptr) - 3600, 0}, {std::time(nullptr) - 3600, 0}};
        ASSERT_EQ(::utimes(QFile::encodeName(dir.path()).constData(), old), 0);
    };
    touch("Disegno.SVG");
    age();
    const QString svg = dir.file(QStringLiteral("Disegno.SVG"));
    const QString png = dir.file(QStringLiteral("Disegno.PNG"));
    EXPECT_EQ(resolveNoCase(dir.path() + QStringLiteral("/disegno.svg")), svg);
    EXPECT_EQ(resolveNoCase(dir.path() + QStringLiteral("/disegno.png")), dir.path() + QStringLiteral("/disegno.png"));

    // Added just after the folder was listed, in the same moment.
    touch("Disegno.PNG");
    EXPECT_EQ(resolveNoCase(dir.path() + QStringLiteral("/disegno.png")), png);
    EXPECT_EQ(resolveNoCase(dir.path() + QStringLiteral("/disegno.png")), png);

    // Renamed and removed in a folder unchanged for long before.
    age();
    EXPECT_EQ(resolveNoCase(dir.path() + QStringLiteral("/disegno.png")), png);
    ASSERT_TRUE(QFile::rename(png, dir.file(QStringLiteral("Pianta.png"))));
    ASSERT_TRUE(QFile::remove(svg));
    EXPECT_EQ(resolveNoCase(dir.path() + QStringLiteral("/PIANTA.PNG")), dir.file(QStringLiteral("Pianta.png")));
    EXPECT_EQ(resolveNoCase(dir.path() + QStringLiteral("/disegno.png")), dir.path() + QStringLiteral("/disegno.png"));
    EXPECT_EQ(resolveNoCase(dir.path() + QStringLiteral("/disegno.svg")), dir.path() + QStringLiteral("/disegno.svg"));
}
