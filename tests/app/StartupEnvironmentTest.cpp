#include "platform/FileEncryption.h"
#include "platform/StartupEnvironment.h"
#include "app/ZolvaApp.h"

#include "support/TempDir.h"

#include <QFile>

#include <gtest/gtest.h>

#include <optional>

namespace {

struct ForceCase {
    int brand;
    const char *path;
    bool sheetMetal;
    const char *forced; // null: left as it is
};

TEST(EditionPaths, AreForcedIntoTheEditionsFolder)
{
    const ForceCase cases[] = {
        {3, "./rpt/", false, "./rpt/FESTRA/"},
        {3, "./rpt/FESTRA/", false, nullptr},           // the next start changes nothing
        {3, "./rpt/AMBRIDA/", false, "./rpt/FESTRA/"},  // another edition's folder is replaced
        {1, "./rpt/FESTRA/", false, "./rpt/"},
        {1, "./rpt/", false, nullptr},
        {4, "./archivi/Torvane/", false, "./archivi/"},
        {5, "/inst/DWG/LamiereDwg/", true, "/inst/DWG/DUNELAHU/LamiereDwg/"},
        {5, "/inst/DWG/DUNELAHU/LamiereDwg/", true, nullptr},
        {7, "./rpt", false, "./rpt/Torvane/"},          // a folder without its closing "/"
        {2, "./bmp/XAMBRIDA/", false, "./bmp/XAMBRIDA/AMBRIDA/"}, // only whole folder names count
        {1, "./XFESTRA/", false, nullptr},
        {6, "./rpt/AMBRIDA/", false, nullptr},          // an id without editions
    };
    for (const ForceCase &c : cases) {
        SCOPED_TRACE(std::to_string(c.brand) + " " + c.path);
        const std::optional<QString> r = ForceEditionPath(QLatin1String(c.path), c.brand, c.sheetMetal);
        if (c.forced) {
            ASSERT_TRUE(r.has_value());
            EXPECT_EQ(*r, QLatin1String(c.forced));
        } else {
            EXPECT_FALSE(r.has_value()) << r->toStdString();
        }
    }
}

struct InstallationFileCase {
    const char *name;
    QByteArray plain; // empty: no file
    QString result;
    QString code;
};

TEST(InstallationFile, IsReadInMemoryAndOnlyWithDataLinkKeys)
{
    const InstallationFileCase cases[] = {
        {"Good", "User=zolva\r\nCODE-1\r\n", QStringLiteral("User=zolva"), QStringLiteral("CODE-1")},
        {"DatabaseFolder", "Database=([V])/extra.db\nCODE-2", QStringLiteral("Database=/data/archivi/extra.db"),
         QStringLiteral("CODE-2")},
        {"EmptyFirstLine", "\r\nCODE-3\r\n", QString(), QStringLiteral("CODE-3")},
        {"KeyNoDataLinkAllows", "Jet OLEDB:Database Locking Mode=1\r\nCODE-4\r\n", QStringLiteral(";"), QString()},
        {"ASecondPropertySmuggledIn", "User=zolva;Mode=Share Deny None\r\nCODE-5\r\n", QStringLiteral(";"), QString()},
        {"NoFile", {}, QStringLiteral(";"), QString()},
    };
    for (const InstallationFileCase &c : cases) {
        SCOPED_TRACE(c.name);
        zolva::test::TempDir dir;
        const QString file = dir.file(QStringLiteral("PelvaWIN.cfg"));
        if (!c.plain.isEmpty()) {
            QFile clear(dir.file(QStringLiteral("clear")));
            ASSERT_TRUE(clear.open(QIODevice::WriteOnly));
            clear.write(c.plain);
            clear.close();
            ASSERT_EQ(EncryptFileWithPassphrase(clear.fileName(), file, QStringLiteral("user-pass")), 1);
            QFile::remove(clear.fileName());
        }
        theApp.m_strInstallationCode.clear();
        EXPECT_EQ(theApp.ReadEncryptedSetting(QStringLiteral("/data/archivi/"), file, QStringLiteral("user-pass")), c.result);
        EXPECT_EQ(theApp.m_strInstallationCode, c.code);
        // The clear text is never written.
        EXPECT_FALSE(QFile::exists(QStringLiteral("t.tst")));
    }
    theApp.m_strInstallationCode.clear();
}

} // namespace
