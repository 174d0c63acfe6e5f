#include "db/DatabaseHolders.h"
#include "db/ModuleVersion.h"
#include "db/DatabaseVersion.h"
#include "platform/Messages.h"

#include "support/TempDir.h"
#include "support/TestDatabase.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <functional>

using zolva::test::ExecOnDatabase;
using zolva::test::TempDir;

namespace {

const QString kDemo = QStringLiteral(ZOLVA_DEMO_DIR);
const QString kPlateStandIn = QStringLiteral(ZOLVA_TEST_NORBATO);

void link(const QString &target, const QString &at)
{
    ASSERT_TRUE(QDir().mkpath(QFileInfo(at).path()));
    ASSERT_TRUE(QFile::link(target, at)) << at.toStdString();
}

TEST(ModuleVersion, ReadsWhatEachLibraryReports)
{
    CModuleVersion mv;
    ASSERT_TRUE(mv.GetFileVersionInfo(kDemo + QStringLiteral("/libsirelib.so")));
    EXPECT_EQ(mv.VersionText(), QStringLiteral("1.0.0.0"));
    EXPECT_EQ(mv.dwSignature, CModuleVersion::kSignature);
    EXPECT_EQ(mv.m_fileDate, QFileInfo(kDemo + QStringLiteral("/libsirelib.so")).lastModified());
    // TurbeloLib under the common name, the plate library under its own.
    ASSERT_TRUE(mv.ReadVersionOnly(kDemo + QStringLiteral("/libTurbeloLib.so")));
    EXPECT_EQ(mv.VersionText(), QStringLiteral("1.0.0.0"));
    ASSERT_TRUE(mv.GetFileVersionInfo(kPlateStandIn));
    EXPECT_EQ(mv.VersionText(), QStringLiteral("21.0.3.0"));
    EXPECT_EQ(mv.dwFileVersionMS, (21u << 16) | 0u);
    EXPECT_EQ(mv.dwFileVersionLS, (3u << 16) | 0u);
    // The program's own file answers with the program's version.
    ASSERT_TRUE(mv.GetFileVersionInfo(QCoreApplication::applicationFilePath()));
    EXPECT_EQ(mv.VersionText(), QLatin1String(CModuleVersion::kProgramVersion));
}

TEST(ModuleVersion, FailsWithoutAVersionAndClearsTheLastOne)
{
    CModuleVersion mv;
    ASSERT_TRUE(mv.GetFileVersionInfo(kDemo + QStringLiteral("/libsirelib.so")));
    // A library without a version function.
    EXPECT_FALSE(mv.GetFileVersionInfo(QStringLiteral(ZOLVA_INCOMPLETE_STAND_INS "/noversion/libsirelib.so")));
    EXPECT_EQ(mv.dwSignature, 0u);
    EXPECT_EQ(mv.VersionText(), QStringLiteral("0.0.0.0"));
    // No such file: the date is the date-time origin.
    EXPECT_FALSE(mv.GetFileVersionInfo(kDemo + QStringLiteral("/libnothing.so")));
    EXPECT_EQ(mv.m_fileDate, DateTimeOrigin());
    // Never through the library search path.
    EXPECT_FALSE(mv.ReadVersionOnly(QStringLiteral("libsirelib.so")));
}

// The five databases of the demo, copied, with their sessions.
struct Databases {
    TempDir dir;
    CDataSource ds[5];
    CDatabaseHolders db;

    QString file(const char *name) const { return dir.file(QStringLiteral("archivi/") + QLatin1String(name)); }
    bool open(const std::function<void(Databases &)> &prepare)
    {
        QDir().mkpath(dir.file(QStringLiteral("archivi")));
        for (const char *f : {"MACCHINE.MDB", "OFFERTE.MDB", "LANGUAGE.MDB", "PREZZI.MDB"})
            if (!QFile::copy(kDemo + QStringLiteral("/archivi/") + QLatin1String(f), file(f)))
                return false;
        // The second price list on a copy of its own, so the two can differ.
        QFile::copy(file("PREZZI.MDB"), file("PREZZI2.MDB"));
        if (prepare)
            prepare(*this);
        const struct {
            const char *file;
            CDBCmdBase *session;
        } all[] = {{"MACCHINE.MDB", &db.m_dbMacchine}, {"LANGUAGE.MDB", &db.m_dbLanguage},
                   {"OFFERTE.MDB", &db.m_dbOfferte},   {"PREZZI.MDB", &db.m_dbPrezzi},
                   {"PREZZI2.MDB", &db.m_dbPrezzi2}};
        for (int i = 0; i < 5; ++i)
            if (!OpenDataSource(file(all[i].file), ds[i], QString(), QString()) || !all[i].session->Open(ds[i]))
                return false;
        return true;
    }
    VersionCheckInput input() const
    {
        VersionCheckInput in;
        in.exeVer = in.dbVer = in.dbOffVer = QStringLiteral("3.3.1.43");
        in.macchine = const_cast<CDBMacchine *>(&db.m_dbMacchine);
        in.language = const_cast<CDBLanguage *>(&db.m_dbLanguage);
        in.offerte = const_cast<CDBOfferte *>(&db.m_dbOfferte);
        in.prezzi = const_cast<CDBPrezzi *>(&db.m_dbPrezzi);
        in.prezzi2 = const_cast<CDBPrezzi *>(&db.m_dbPrezzi2);
        in.installationFolder = dir.path();
        return in;
    }
};

QString fileDate(const QString &path)
{
    return QFileInfo(path).lastModified().toString(QStringLiteral("yyyy-MM-dd"));
}

struct CheckCase {
    const char *name;
    std::function<void(Databases &)> prepare;
    std::function<void(VersionCheckInput &)> input;
    qint16 code;
    const char *errorFile;
};

class VersionCheck : public ::testing::TestWithParam<CheckCase> {};

TEST_P(VersionCheck, GivesItsCode)
{
    const CheckCase &c = GetParam();
    zolva::platform::MessageRecorder boxes;
    Databases d;
    ASSERT_TRUE(d.open([&](Databases &db) {
        // The installation's libraries.
        link(kDemo + QStringLiteral("/COMEFRI/libaeobb32.so"), db.dir.file(QStringLiteral("COMEFRI/libaeobb32.so")));
        link(kDemo + QStringLiteral("/data/plug_fans/libEbmPapstFan.so"),
             db.dir.file(QStringLiteral("data/plug_fans/libEbmPapstFan.so")));
        link(kDemo + QStringLiteral("/libsirelib.so"), db.dir.file(QStringLiteral("libsirelib.so")));
        link(kDemo + QStringLiteral("/libTurbeloLib.so"), db.dir.file(QStringLiteral("libTurbeloLib.so")));
        link(kDemo + QStringLiteral("/Files.dll/libNorbato.so"), db.dir.file(QStringLiteral("Files.dll/libNorbato.so")));
        if (c.prepare)
            c.prepare(db);
    }));
    VersionCheckInput in = d.input();
    if (c.input)
        c.input(in);
    const VersionCheckResult r = CheckVersions(in);
    EXPECT_EQ(r.code, c.code);
    EXPECT_EQ(r.errorFile, QLatin1String(c.errorFile));
    EXPECT_TRUE(boxes.texts().isEmpty());
}

auto sql(const char *database, QString statement)
{
    return [database, statement](Databases &d) { ASSERT_TRUE(ExecOnDatabase(d.file(database), statement)); };
}

// A [VERSIONE DLL] of one row.
auto onlyRow(int id, const QString &file, const QString &version, const std::function<QString(Databases &)> &date)
{
    return [=](Databases &d) {
        ASSERT_TRUE(ExecOnDatabase(d.file("MACCHINE.MDB"),
                                   QStringLiteral("DELETE FROM [VERSIONE DLL]; INSERT INTO [VERSIONE DLL] VALUES "
                                                  "(%1, '%2', '%3', '%4')")
                                       .arg(id)
                                       .arg(file, version, date(d))));
    };
}

INSTANTIATE_TEST_SUITE_P(
    Table, VersionCheck,
    ::testing::Values(
        CheckCase{"EverythingMatches", {}, {}, 0, ""},
        CheckCase{"NoExeVerEvenWhenSkipping", {}, [](VersionCheckInput &in) { in.exeVer.clear(); in.skipDatabases = true; }, -30, ""},
        CheckCase{"SkipIgnoresTheDatabases", sql("LANGUAGE.MDB", QStringLiteral("UPDATE VERSIONE SET VERSIONE = 'x'")),
                  [](VersionCheckInput &in) { in.skipDatabases = true; }, 0, ""},
        CheckCase{"NoDbVer", {}, [](VersionCheckInput &in) { in.dbVer.clear(); }, -20, ""},
        CheckCase{"Language", sql("LANGUAGE.MDB", QStringLiteral("UPDATE VERSIONE SET VERSIONE = '3.3.1.44'")), {}, 2, "LANGUAGE.MDB"},
        CheckCase{"OffersAgainstTheirOwnVersion", {}, [](VersionCheckInput &in) { in.dbOffVer = QStringLiteral("3.3.1.40"); }, 3, "OFFERTE.MDB"},
        CheckCase{"FirstPricesWithoutARow", sql("PREZZI.MDB", QStringLiteral("DELETE FROM VERSIONE")), {}, 4, "PREZZI.MDB"},
        CheckCase{"SecondPrices", sql("PREZZI2.MDB", QStringLiteral("UPDATE VERSIONE SET VERSIONE = 'old'")), {}, 5, "PREZZI.MDB"},
        CheckCase{"LibraryTableMissing", sql("MACCHINE.MDB", QStringLiteral("DROP TABLE [VERSIONE DLL]")), {}, 0, ""},
        CheckCase{"LibraryOfAnotherVersion", onlyRow(5, QStringLiteral("libsirelib.so"), QStringLiteral("2.0.0.0"),
                                                     [](Databases &) { return QStringLiteral("2001-01-01"); }),
                  {}, -305, "libsirelib.so"},
        CheckCase{"LibraryPassesByItsDate", onlyRow(5, QStringLiteral("libsirelib.so"), QStringLiteral("2.0.0.0"),
                                                    [](Databases &d) { return fileDate(d.dir.file(QStringLiteral("libsirelib.so"))); }),
                  {}, 0, ""},
        CheckCase{"EmptyVersionPassesOnlyByDate", onlyRow(6, QStringLiteral("libsirelib.so"), QString(),
                                                          [](Databases &) { return QStringLiteral("2001-01-01"); }),
                  {}, -306, "libsirelib.so"},
        CheckCase{"MissingLibraryAtTheOrigin", onlyRow(7, QStringLiteral("libREcalc.so"), QStringLiteral("1.0.0.0"),
                                                       [](Databases &) { return QStringLiteral("1899-12-30"); }),
                  {}, 0, ""},
        CheckCase{"MissingLibrary", onlyRow(7, QStringLiteral("libREcalc.so"), QStringLiteral("1.0.0.0"),
                                            [](Databases &) { return QString(); }),
                  {}, -307, "libREcalc.so"},
        // A file outside the installation is never opened.
        CheckCase{"OutsideTheInstallation", onlyRow(8, QStringLiteral("../libsirelib.so"), QStringLiteral("1.0.0.0"),
                                                    [](Databases &) { return QString(); }),
                  [](VersionCheckInput &in) { in.installationFolder += QStringLiteral("/archivi"); }, -308, "../libsirelib.so"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(DatabaseVersion, TellsAMissingTableARowlessOneAndNoSession)
{
    Databases d;
    ASSERT_TRUE(d.open(nullptr));
    EXPECT_EQ(GetDatabaseVersion(&d.db.m_dbMacchine), QStringLiteral("3.3.1.43"));
    EXPECT_EQ(GetDatabaseVersion(nullptr), QStringLiteral("-23"));
    ASSERT_TRUE(d.db.m_dbPrezzi.Execute(QStringLiteral("DELETE FROM VERSIONE")));
    EXPECT_EQ(GetDatabaseVersion(&d.db.m_dbPrezzi), QStringLiteral("-22"));
    ASSERT_TRUE(d.db.m_dbOfferte.Execute(QStringLiteral("DROP TABLE VERSIONE")));
    EXPECT_EQ(GetDatabaseVersion(&d.db.m_dbOfferte), QStringLiteral("-21"));
    CDBMacchine closed;
    EXPECT_EQ(GetDatabaseVersion(&closed), QStringLiteral("-221"));
}

TEST(LibraryVersions, ReadEachGroupFromTheInstallation)
{
    TempDir inst;
    link(kPlateStandIn, inst.file(QStringLiteral("Files.dll/libNorbato.so")));
    link(kDemo + QStringLiteral("/libTurbeloLib.so"), inst.file(QStringLiteral("libTurbeloLib.so")));
    link(kDemo + QStringLiteral("/libKLINGENBURG_CPQ.so"), inst.file(QStringLiteral("libKLINGENBURG_CPQ.so")));
    link(kDemo + QStringLiteral("/data/plug_fans/libEbmPapstFan.so"), inst.file(QStringLiteral("data/plug_fans/libEbmPapstFan.so")));
    // Two of the three water-coil libraries (any library with a version stands in).
    link(kDemo + QStringLiteral("/libsirelib.so"), inst.file(QStringLiteral("libCalculoAguaFria.so")));
    link(kDemo + QStringLiteral("/libTurbeloLib.so"), inst.file(QStringLiteral("libCalculoRecuperadora.so")));
    const char *expected[] = {"N.A.", "21.0.3.0", "1.0.0.0", "N.A.", "1.0.0.0", "N.A.", "1.0.0.0 - 1.0.0.0", "N.A.", "1.0.0.0"};
    for (int g = 0; g < kLibraryGroups; ++g)
        EXPECT_EQ(CollectLibraryVersions(g, inst.path()), QLatin1String(expected[g])) << LibraryGroupName(g).toStdString();
    EXPECT_EQ(CollectLibraryVersions(9, inst.path()), QStringLiteral("N.A."));
    // The ebm-papst library where it was loaded from.
    EXPECT_EQ(CollectLibraryVersions(8, inst.path(), kDemo + QStringLiteral("/libsirelib.so")), QStringLiteral("1.0.0.0"));
    EXPECT_EQ(CollectLibraryVersions(8, inst.path(), kDemo + QStringLiteral("/none.so")), QStringLiteral("N.A."));
}

} // namespace
