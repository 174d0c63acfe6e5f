/*
 * Runs CFileSystem against real files in a TempDir: queries, mask searches and copying. The calls
 * answer true or false and hand values back through reference arguments; a search keeps its place
 * in the object between FindFile calls, and a failed copy also raises a message that
 * MessageRecorder collects.
 */
#include "platform/FileSystem.h"
#include "platform/Messages.h"
#include "support/TempDir.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {
void touch(const QString &path, const QByteArray &bytes = "x")
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}
} // namespace

TEST(FileSystem, ExistenceStatusAndAttributes)
{
    zolva::test::TempDir dir;
    CFileSystem fs;
    touch(dir.file(QStringLiteral("a.set")), "hello");
    // A folder counts as existing too.
    EXPECT_TRUE(fs.FileExists(dir.path()));
    EXPECT_TRUE(fs.FileExists(dir.file(QStringLiteral("a.set"))));
    EXPECT_FALSE(fs.FileExists(dir.file(QStringLiteral("none"))));
    std::uint32_t size = 0, attr = 0;
    EXPECT_TRUE(fs.GetFileSize(dir.file(QStringLiteral("a.set")), size));
    EXPECT_EQ(size, 5u);
    EXPECT_TRUE(fs.GetFileAttribute(dir.file(QStringLiteral("a.set")), attr));
    EXPECT_EQ(attr, std::uint32_t(CFileSystem::Normal));
    EXPECT_TRUE(fs.IsDirectory(dir.path()));
    EXPECT_FALSE(fs.IsDirectory(dir.file(QStringLiteral("a.set"))));
    EXPECT_FALSE(fs.GetFileSize(dir.file(QStringLiteral("none")), size));
    QDateTime t;
    EXPECT_TRUE(fs.GetFileModifiedTime(dir.file(QStringLiteral("a.set")), t));
    EXPECT_TRUE(t.isValid());
    EXPECT_TRUE(fs.CreateDir(dir.file(QStringLiteral("sub"))));
    // Only one level is created: the parent x is missing, so this fails.
    EXPECT_FALSE(fs.CreateDir(dir.file(QStringLiteral("x/y"))));
    EXPECT_TRUE(fs.ChangeDrive(QLatin1Char('c')));
    EXPECT_FALSE(fs.ChangeDrive(QLatin1Char('1')));
    EXPECT_EQ(fs.GetDriveType(dir.file(QStringLiteral("none"))), CFileSystem::DriveNoRootDir);
    EXPECT_NE(fs.GetDiskTotalSpace(dir.path()), ~std::uint64_t(0));
    // All bits set is the failure value of the space queries, which leaves 0 free to mean a full
    // disk.
    EXPECT_EQ(fs.GetDiskFreeSpace(dir.file(QStringLiteral("none"))), ~std::uint64_t(0));
}

TEST(FileSystem, FindFileMasks)
{
    zolva::test::TempDir dir;
    CFileSystem fs;
    touch(dir.file(QStringLiteral("one.SET")));
    touch(dir.file(QStringLiteral("two.set")));
    QDir(dir.path()).mkdir(QStringLiteral("folder.set"));
    QStringList names;
    QString name;
    // The first call passes the mask and starts the search; an empty path continues it. All
    // attribute bits are set, so folders come back by name.
    for (bool more = fs.FindFile(name, dir.path() + QStringLiteral("/*.set"), 0xFFFFFFFFu); more;
         more = fs.FindFile(name, QString(), 0xFFFFFFFFu))
        names << name;
    // The mask ignores case, so one.SET matches *.set, and the order of the names is part of the
    // check.
    EXPECT_EQ(names, (QStringList{QStringLiteral("folder.set"), QStringLiteral("one.SET"), QStringLiteral("two.set")}));
    // The call that ends the search clears the name.
    EXPECT_TRUE(name.isEmpty());
    // With the normal-file mask a folder comes back as an empty name.
    QStringList normal;
    for (bool more = fs.FindFile(name, dir.path() + QStringLiteral("/*.set"), CFileSystem::Normal); more;
         more = fs.FindFile(name, QString(), CFileSystem::Normal))
        normal << name;
    // An empty name can arrive while the search still goes on, so a loop must stop on the return
    // value, not on the name.
    EXPECT_EQ(normal, (QStringList{QString(), QStringLiteral("one.SET"), QStringLiteral("two.set")}));
}

TEST(FileSystem, CopyReplacesAndReportsFailures)
{
    zolva::test::TempDir dir;
    CFileSystem fs;
    touch(dir.file(QStringLiteral("src")), "new");
    touch(dir.file(QStringLiteral("dst")), "old");
    EXPECT_TRUE(fs.CopyFile(dir.file(QStringLiteral("src")), dir.file(QStringLiteral("dst"))));
    QFile f(dir.file(QStringLiteral("dst")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("new"));

    // The recorder has to exist before the failing copy; the successful one above lies outside its
    // count.
    zolva::platform::MessageRecorder rec;
    EXPECT_FALSE(fs.CopyFile(dir.file(QStringLiteral("missing")), dir.file(QStringLiteral("dst"))));
    ASSERT_EQ(rec.entries().size(), 1u);
    EXPECT_EQ(rec.entries()[0].caption, QStringLiteral("Error"));
    // Only the start is compared, leaving the wording after the colon open.
    EXPECT_TRUE(rec.entries()[0].text.startsWith(QStringLiteral("CopyFile failed with error 2: ")));
}
