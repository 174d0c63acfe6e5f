#include "platform/registry/RegistryStore.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <QFile>

#include <sys/wait.h>
#include <unistd.h>

using zolva::registry::Store;

namespace {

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
    const auto path = writeFile(dir, "reg.ini",
                                "[Software\\375116]\n"
                                "\"BRAND\"=dword:00000004\n"
                                "@=\"default\"\n"
                                "\"Text\"=\"a \\\"quoted\\\" \\\\ path\"\n");
    Store s(path);
    ASSERT_TRUE(s.load());
    EXPECT_EQ(s.getDword("software\\375116", "brand"), 4u);
    EXPECT_EQ(s.getDword("SOFTWARE/375116/", "Brand"), 4u);
    EXPECT_EQ(s.getString("Software\\375116", ""), "default");
    EXPECT_EQ(s.getString("Software\\375116", "TEXT"), "a \"quoted\" \\ path");
    // A value read with the wrong kind is absent.
    EXPECT_FALSE(s.getString("Software\\375116", "BRAND"));
    EXPECT_FALSE(s.getDword("Software\\Wow6432Node\\375116", "BRAND"));
}

TEST(RegistryStore, MissingFileIsEmptyAndMalformedFileFails)
{
    zolva::test::TempDir dir;
    Store missing(dir.file(QStringLiteral("none.ini")).toStdString());
    EXPECT_TRUE(missing.load());
    EXPECT_FALSE(missing.keyExists("Software"));

    for (const char *bad : {"\"BRAND\"=dword:1\n", "[Key\n", "[K]\n\"A\"=dword:zz\n", "[K]\n\"A\"=\"open\n",
                            "[K]\n\"A\"=dword:100000000\n"}) {
        SCOPED_TRACE(bad);
        Store s(writeFile(dir, "bad.ini", bad));
        EXPECT_FALSE(s.load());
        EXPECT_FALSE(s.keyExists("K"));
    }
}

TEST(RegistryStore, RoundTripAndTreeDeletion)
{
    zolva::test::TempDir dir;
    const std::string path = dir.file(QStringLiteral("reg.ini")).toStdString();
    {
        Store s(path);
        s.setString("CLSID\\{ABC}", "", "Piastre Class");
        s.setString("CLSID\\{ABC}\\InprocServer32", "", "/opt/x/libNorbato.so");
        s.setString("CLSID\\{ABC}\\InprocServer32", "ThreadingModel", "Apartment");
        s.setString("CLSID\\{DEF}", "", "other");
        s.setDword("Software\\375116", "BRAND", 0xFFFFFFFFu);
        s.setString("Software\\375116", "Multi", "line one\nline two");
        ASSERT_TRUE(s.save());
    }
    Store s(path);
    ASSERT_TRUE(s.load());
    EXPECT_EQ(s.getDword("Software\\375116", "BRAND"), 0xFFFFFFFFu);
    EXPECT_EQ(s.getString("Software\\375116", "Multi"), "line one\nline two");
    EXPECT_EQ(s.getString("clsid\\{abc}\\inprocserver32", "threadingmodel"), "Apartment");
    auto subs = s.subKeys("CLSID");
    ASSERT_EQ(subs.size(), 2u);
    EXPECT_EQ(subs[0], "{ABC}");
    EXPECT_TRUE(s.deleteTree("clsid\\{ABC}"));
    EXPECT_FALSE(s.keyExists("CLSID\\{ABC}\\InprocServer32"));
    EXPECT_TRUE(s.keyExists("CLSID\\{DEF}"));
    EXPECT_FALSE(s.deleteTree("CLSID\\{ABC}"));
}

TEST(RegistryStore, ConcurrentUpdatesLoseNothing)
{
    zolva::test::TempDir dir;
    const std::string path = dir.file(QStringLiteral("reg.ini")).toStdString();
    constexpr int kWriters = 4, kEach = 25;
    std::vector<pid_t> children;
    for (int w = 0; w < kWriters; ++w) {
        pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            for (int i = 0; i < kEach; ++i) {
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
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    Store s(path);
    ASSERT_TRUE(s.load());
    for (int w = 0; w < kWriters; ++w)
        for (int i = 0; i < kEach; ++i)
            EXPECT_EQ(s.getDword("K", "w" + std::to_string(w) + "_" + std::to_string(i)), std::uint32_t(i));
}
