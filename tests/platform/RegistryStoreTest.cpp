/*
 * Checks the file-backed registry on real temporary files. A Store keeps its keys in memory, where
 * the set calls change them; load() and save() move them from and to the file, and update() joins
 * reading, changing and saving in one step that parallel processes can share. A View combines a
 * machine-wide and a per-user store, and updateClasses() chooses which of the two takes a
 * registration. Results are mostly read back through a fresh Store, so that the file is tested and
 * not the memory of the writer.
 */
#include "platform/registry/RegistryStore.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include <algorithm>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using zolva::registry::Store;

namespace {

// Replaces any file of the same name, which the loop over malformed texts relies on. The check is
// an EXPECT because ASSERT cannot be used in a function that returns a value. The QFile closes on
// return, so the text is on disk before a Store opens the path.
std::string writeFile(const zolva::test::TempDir &dir, const char *name, const char *text)
{
    const QString path = dir.file(QString::fromLatin1(name));
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text);
    return path.toStdString();
}

} // namespace

TEST(RegistryStore, ReadsKeysAndValuesWithoutRegardToCase)
{
    zolva::test::TempDir dir;
    // "@" is the key's default value, asked for below with an empty name. Inside a quoted string a
    // backslash escapes a quote or another backslash.
    const auto path = writeFile(dir, "reg.ini",
                                "[Software\\375116]\n"
                                "\"BRAND\"=dword:00000004\n"
                                "@=\"default\"\n"
                                "\"Text\"=\"a \\\"quoted\\\" \\\\ path\"\n");
    Store s(path);
    ASSERT_TRUE(s.load());
    EXPECT_EQ(s.getDword("software\\375116", "brand"), 4u);
    // A slash separates keys as a backslash does, and one at the end is ignored.
    EXPECT_EQ(s.getDword("SOFTWARE/375116/", "Brand"), 4u);
    EXPECT_EQ(s.getString("Software\\375116", ""), "default");
    EXPECT_EQ(s.getString("Software\\375116", "TEXT"), "a \"quoted\" \\ path");
    // A value read with the wrong kind is absent.
    EXPECT_FALSE(s.getString("Software\\375116", "BRAND"));
    // Wow6432Node gets no special mapping: it is a key name like any other, and no such key exists
    // here.
    EXPECT_FALSE(s.getDword("Software\\Wow6432Node\\375116", "BRAND"));
}

TEST(RegistryStore, MissingFileIsEmptyAndMalformedFileFails)
{
    zolva::test::TempDir dir;
    Store missing(dir.file(QStringLiteral("none.ini")).toStdString());
    EXPECT_TRUE(missing.load());
    EXPECT_FALSE(missing.keyExists("Software"));

    // In turn: a value before any key, an unclosed key header, a dword that is not hexadecimal, an
    // unclosed string, and a dword of nine hexadecimal digits, which is 2^32 and one more than 32
    // bits can hold.
    for (const char *bad : {"\"BRAND\"=dword:1\n", "[Key\n", "[K]\n\"A\"=dword:zz\n", "[K]\n\"A\"=\"open\n",
                            "[K]\n\"A\"=dword:100000000\n"}) {
        SCOPED_TRACE(bad);
        Store s(writeFile(dir, "bad.ini", bad));
        EXPECT_FALSE(s.load());
        // A failed load keeps nothing of what came before the bad line: three of the texts open
        // [K] correctly, and still the key is absent.
        EXPECT_FALSE(s.keyExists("K"));
    }
}

TEST(RegistryStore, RoundTripAndTreeDeletion)
{
    zolva::test::TempDir dir;
    const std::string path = dir.file(QStringLiteral("reg.ini")).toStdString();
    {
        // The writing Store ends with this block, so the values checked below can only come from
        // the file.
        Store s(path);
        s.setString("CLSID\\{ABC}", "", "Piastre Class");
        s.setString("CLSID\\{ABC}\\InprocServer32", "", "/opt/x/libNorbato.so");
        s.setString("CLSID\\{ABC}\\InprocServer32", "ThreadingModel", "Apartment");
        s.setString("CLSID\\{DEF}", "", "other");
        s.setDword("Software\\375116", "BRAND", 0xFFFFFFFFu);
        // The line break has to survive a format that is read line by line.
        s.setString("Software\\375116", "Multi", "line one\nline two");
        ASSERT_TRUE(s.save());
    }
    Store s(path);
    ASSERT_TRUE(s.load());
    EXPECT_EQ(s.getDword("Software\\375116", "BRAND"), 0xFFFFFFFFu);
    EXPECT_EQ(s.getString("Software\\375116", "Multi"), "line one\nline two");
    EXPECT_EQ(s.getString("clsid\\{abc}\\inprocserver32", "threadingmodel"), "Apartment");
    auto subs = s.subKeys("CLSID");
    // Only direct children are listed: InprocServer32 lies one level deeper and is not counted.
    ASSERT_EQ(subs.size(), 2u);
    EXPECT_EQ(subs[0], "{ABC}");
    // Deletion takes the keys below with it and leaves the sibling {DEF} alone. A second attempt,
    // further down, returns false because the key is gone.
    EXPECT_TRUE(s.deleteTree("clsid\\{ABC}"));
    EXPECT_FALSE(s.keyExists("CLSID\\{ABC}\\InprocServer32"));
    EXPECT_TRUE(s.keyExists("CLSID\\{DEF}"));
    EXPECT_FALSE(s.deleteTree("CLSID\\{ABC}"));
}

// An update that sets what the store holds leaves its file untouched (every
// start registers the same libraries); one that changes a value writes it.
TEST(RegistryStore, AnUpdateThatChangesNothingLeavesTheFileAsItIs)
{
    zolva::test::TempDir dir;
    const std::string path = dir.file(QStringLiteral("reg.ini")).toStdString();
    Store first(path);
    first.setString("CLSID\\{ABC}\\InprocServer32", "", "/opt/x/libNorbato.so");
    first.setDword("Software\\375116", "BRAND", 3);
    ASSERT_TRUE(first.save());
    // A write puts a new file in place of the old one and so changes the inode. Unlike the
    // modification time, this does not depend on how fine the clock is.
    const auto inode = [&path] {
        struct stat st {};
        EXPECT_EQ(::stat(path.c_str(), &st), 0);
        return st.st_ino;
    };
    const ino_t written = inode();
    Store s(path);
    // The lower-case key finds the existing one, so both calls set what is already there. The
    // callback still returns true, so the skipped write has to come from comparing contents.
    ASSERT_TRUE(s.update([](Store &st) {
        st.setString("clsid\\{abc}\\InprocServer32", "", "/opt/x/libNorbato.so");
        st.setDword("Software\\375116", "BRAND", 3);
        return true;
    }));
    EXPECT_EQ(inode(), written);
    ASSERT_TRUE(s.update([](Store &st) {
        st.setDword("Software\\375116", "BRAND", 4);
        return true;
    }));
    EXPECT_NE(inode(), written);
    Store read(path);
    ASSERT_TRUE(read.load());
    EXPECT_EQ(read.getDword("Software\\375116", "BRAND"), 4u);
    EXPECT_EQ(read.getString("CLSID\\{ABC}\\InprocServer32", ""), "/opt/x/libNorbato.so");
}

TEST(RegistryStore, ConcurrentUpdatesLoseNothing)
{
    zolva::test::TempDir dir;
    const std::string path = dir.file(QStringLiteral("reg.ini")).toStdString();
    // Four writers with 25 values each make 100 distinct names. If one process saved over
    // another's change, some of them would be missing at the end.
    constexpr int kWriters = 4, kEach = 25;
    std::vector<pid_t> children;
    for (int w = 0; w < kWriters; ++w) {
        pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        // The child must leave through _exit(). Returning would run the rest of the test in the
        // child and destroy its copy of dir, removing the folder the other writers still use.
        if (pid == 0) {
            for (int i = 0; i < kEach; ++i) {
                // A new Store for each round holds nothing from the last one, so the other
                // writers' values survive only if update() reads the file first.
                Store s(path);
                bool ok = s.update([&](Store &st) {
                    st.setDword("K", "w" + std::to_string(w) + "_" + std::to_string(i), std::uint32_t(i));
                    return true;
                });
                if (!ok)
                    ::_exit(1);
            }
            ::_exit(0);
        }
        children.push_back(pid);
    }
    for (pid_t pid : children) {
        int status = 0;
        ::waitpid(pid, &status, 0);
        // The exit code is valid only after a normal exit, hence WIFEXITED first. A child whose
        // update failed ends with 1.
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    Store s(path);
    ASSERT_TRUE(s.load());
    for (int w = 0; w < kWriters; ++w)
        for (int i = 0; i < kEach; ++i)
            EXPECT_EQ(s.getDword("K", "w" + std::to_string(w) + "_" + std::to_string(i)), std::uint32_t(i));
}

TEST(RegistryView, ClassKeysComeFromTheUserFirstEverythingElseFromTheMachine)
{
    zolva::test::TempDir dir;
    const std::string machine = writeFile(dir, "machine.ini",
                                          "[Software\\375116]\n\"BRAND\"=dword:00000001\n"
                                          "[Software\\375116\\Options]\n\"KEY001\"=dword:00000000\n"
                                          "[Software\\Classes\\CLSID\\{A}]\n@=\"machine A\"\n"
                                          "[Software\\Classes\\CLSID\\{A}\\InprocServer32]\n"
                                          "@=\"/machine/libA.so\"\n\"ThreadingModel\"=\"Apartment\"\n"
                                          "[Software\\Classes\\CLSID\\{B}]\n@=\"machine B\"\n");
    // Overlaps the machine's file on purpose: BRAND and KEY001 carry other numbers that must not
    // count, {A} is registered again in lower case, and {C} exists only here.
    const std::string user = writeFile(dir, "user.ini",
                                       "[Software\\375116]\n\"BRAND\"=dword:00000007\n"
                                       "[Software\\375116\\Options]\n\"KEY001\"=dword:00000063\n"
                                       "[software\\classes\\clsid\\{a}\\inprocserver32]\n@=\"/user/libA.so\"\n"
                                       "[Software\\Classes\\CLSID\\{C}]\n@=\"user C\"\n");
    zolva::registry::View view(machine, user);
    ASSERT_TRUE(view.load());

    // A user can neither change the edition nor grant himself a level.
    EXPECT_EQ(view.getDword("Software\\375116", "BRAND"), 1u);
    EXPECT_EQ(view.getDword("Software\\375116\\Options", "KEY001"), 0u);
    // The user's class key stands whole over the machine's: no value of the
    // other registration shows through.
    const std::string a = "Software\\Classes\\CLSID\\{A}\\InprocServer32";
    EXPECT_EQ(view.getString(a, ""), "/user/libA.so");
    EXPECT_FALSE(view.getString(a, "ThreadingModel"));
    EXPECT_EQ(view.getString("Software\\Classes\\CLSID\\{B}", ""), "machine B");
    EXPECT_EQ(view.getString("Software\\Classes\\CLSID\\{C}", ""), "user C");
    // {A} is in both stores but must be listed once, whatever its case. Sorting keeps the check
    // independent of the order.
    std::vector<std::string> subs = view.subKeys("Software\\Classes\\CLSID");
    std::sort(subs.begin(), subs.end());
    EXPECT_EQ(subs, (std::vector<std::string>{"{A}", "{B}", "{C}"}));
    // "Software" itself is not a class key, so its children come from the machine's store alone.
    EXPECT_EQ(view.subKeys("Software"), view.machine().subKeys("Software"));

    EXPECT_TRUE(zolva::registry::isClassesKey("SOFTWARE/classes"));
    // The match has to end at a whole key name; ClassesX merely begins with the same letters.
    EXPECT_FALSE(zolva::registry::isClassesKey("Software\\ClassesX"));

    // A malformed per-user store fails the load; the machine's keys still read.
    zolva::registry::View broken(machine, writeFile(dir, "broken.ini", "[open\n"));
    EXPECT_FALSE(broken.load());
    EXPECT_EQ(broken.getString("Software\\Classes\\CLSID\\{B}", ""), "machine B");
}

TEST(RegistryView, ClassRegistrationsGoPerUserWhenTheMachineStoreCannotBeWritten)
{
    zolva::test::TempDir dir;
    // The folder config/zolva does not exist yet, so the fallback to the user's store has to
    // create it.
    const std::string user = dir.file(QStringLiteral("config/zolva/registry.ini")).toStdString();
    auto registerA = [](Store &s) {
        s.setString("Software\\Classes\\CLSID\\{A}", "", "registered");
        return true;
    };

    // Writable: the machine-wide store takes it and the user's stays unmade.
    const std::string writable = writeFile(dir, "machine.ini", "[Software\\375116]\n\"BRAND\"=dword:00000001\n");
    ASSERT_TRUE(zolva::registry::updateClasses(registerA, writable, user));
    Store m(writable);
    ASSERT_TRUE(m.load());
    EXPECT_EQ(m.getString("Software\\Classes\\CLSID\\{A}", ""), "registered");
    EXPECT_FALSE(QFile::exists(QString::fromStdString(user)));

    // A store in a folder nobody may write (here: one that does not exist;
    // for an ordinary user also a read-only folder) sends it to the user's.
    std::vector<std::string> unwritable = {dir.file(QStringLiteral("missing/registry.ini")).toStdString()};
    // Permission bits do not stop root, for whom a read-only folder would still be writable, so
    // this case is left out there.
    if (::geteuid() != 0) {
        ASSERT_TRUE(QDir().mkpath(dir.file(QStringLiteral("ro"))));
        unwritable.push_back(writeFile(dir, "ro/registry.ini", "[Software\\375116]\n\"BRAND\"=dword:00000001\n"));
        // Done last, since the file could not be created afterwards. Read and search permission
        // remain, so the store can still be read.
        QFile::setPermissions(dir.file(QStringLiteral("ro")), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    }
    for (const std::string &machine : unwritable) {
        SCOPED_TRACE(machine);
        // Each round starts without the user's file, so a registration found below cannot be left
        // over from the round before.
        QFile::remove(QString::fromStdString(user));
        EXPECT_FALSE(Store(machine).writable());
        ASSERT_TRUE(zolva::registry::updateClasses(registerA, machine, user));
        Store u(user);
        ASSERT_TRUE(u.load());
        EXPECT_EQ(u.getString("Software\\Classes\\CLSID\\{A}", ""), "registered");
        zolva::registry::View view(machine, user);
        // This also holds where the machine's store does not exist, as a missing file counts as
        // empty.
        EXPECT_TRUE(view.load());
        EXPECT_EQ(view.getString("Software\\Classes\\CLSID\\{A}", ""), "registered");
    }
    // The user's folder is his alone.
    EXPECT_EQ(QFile::permissions(dir.file(QStringLiteral("config/zolva"))) & 0x0077, 0);
    // Gives back write permission so that the temporary folder can be emptied. For root the folder
    // was never made, and the failed call changes nothing.
    QFile::setPermissions(dir.file(QStringLiteral("ro")), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}
