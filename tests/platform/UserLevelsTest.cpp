#include "platform/UserLevels.h"

#include "support/TempDir.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

// A registry store file of the test's own, named by ZOLVA_REGISTRY.
struct RegistryFile {
    zolva::test::TempDir dir;
    QByteArray previous = qgetenv("ZOLVA_REGISTRY");
    QString path = dir.file(QStringLiteral("registry.ini"));

    RegistryFile() { qputenv("ZOLVA_REGISTRY", path.toLocal8Bit()); }
    ~RegistryFile()
    {
        if (previous.isNull())
            qunsetenv("ZOLVA_REGISTRY");
        else
            qputenv("ZOLVA_REGISTRY", previous);
    }
    void write(const char *text)
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(text);
    }
};

} // namespace

TEST(UserLevels, ComeFromTheMachineWideStore)
{
    RegistryFile registry;
    // No store at all: level 0.
    EXPECT_EQ(zolva::platform::ReadUserLevels().key001, 0u);
    EXPECT_EQ(zolva::platform::ReadUserLevels().kyioPelva, 0u);

    registry.write("[Software\\375116\\OPTIONS]\n\"key001\"=dword:0000000a\n\"KYIOPelva\"=\"5\"\n");
    const auto levels = zolva::platform::ReadUserLevels();
    EXPECT_EQ(levels.key001, 10u);
    EXPECT_EQ(levels.kyioPelva, 5u);

    // A value that is no number, and a value under another key, read as 0.
    registry.write("[Software\\375116\\Options]\n\"KEY001\"=\"ten\"\n[Software\\375116]\n\"KYIOPelva\"=dword:00000009\n");
    EXPECT_EQ(zolva::platform::ReadUserLevels().key001, 0u);
    EXPECT_EQ(zolva::platform::ReadUserLevels().kyioPelva, 0u);
}
