// The second start-up stage through the whole start-up, each run in a
// process of its own on its own installation.

#include "support/ScopedEnv.h"
#include "support/StartupInstallation.h"
#include "support/TestDatabase.h"
#include "platform/registry/RegistryStore.h"

#include <proselecta2_ws.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>

#include <gtest/gtest.h>

#include <functional>

using zolva::test::brandConfig;
using zolva::test::ExecOnDatabase;
using zolva::test::StartupInstallation;
using zolva::test::StartupRun;

namespace {

const QString kMirten = QStringLiteral("ZolvaMirtenAhu.cfg");
const QString kIncomplete = QStringLiteral(ZOLVA_INCOMPLETE_STAND_INS);

StartupRun startWith(const std::function<void(StartupInstallation &)> &prepare, const QStringList &args = {})
{
    StartupInstallation inst;
    inst.writeBrandFile(kMirten, brandConfig());
    prepare(inst);
    return inst.run(args);
}

QString norbatoPath(const StartupInstallation &inst)
{
    return inst.folder() + QStringLiteral("/Files.dll/libNorbato.so");
}

TEST(ExtraInit, TheDemoInstallationStartsToItsMainWindow)
{
    StartupInstallation inst;
    inst.useDemoEdition();
    const StartupRun r = inst.run();
    SCOPED_TRACE(r.out.toStdString() + r.err.toStdString());
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.value(QStringLiteral("ok")), QStringLiteral("1"));
    EXPECT_EQ(r.value(QStringLiteral("shown")), QStringLiteral("1"));
    EXPECT_TRUE(r.boxes.isEmpty());
    EXPECT_EQ(r.title, QString::fromUtf8("Mirten - Progettazione unità di trattamento aria"));
    for (const char *part : {"comefri=1", "ebm=1", "sirelib=1", "language=Italiano", "print=Italiano",
                             "internaluse=-1", "marked=0", "standard=1", "pricing=1", "open=0"}) {
        const QString p = QLatin1String(part);
        EXPECT_EQ(r.value(p.section(QLatin1Char('='), 0, 0)), p.section(QLatin1Char('='), 1)) << part;
    }
    EXPECT_GT(r.value(QStringLiteral("prices")).toInt(), 0);
    EXPECT_GT(r.value(QStringLiteral("sections")).toInt(), 0);

    QSettings profile(inst.demoProfileFile(), QSettings::IniFormat);
    EXPECT_EQ(profile.value(QStringLiteral("Path/SharedMDBPath")).toString(), QStringLiteral("./archivi/"));
    EXPECT_EQ(profile.value(QStringLiteral("Path/ReportPath")).toString(), QStringLiteral("./rpt/"));
    EXPECT_EQ(profile.value(QStringLiteral("Path/Installation")).toString(), inst.folder());
    EXPECT_EQ(profile.value(QStringLiteral("Options/PrintScaled")).toInt(), 1);
    for (const char *folder : {"PDF", "XML", "QUADREL", "DWG/TEMP", "EXPORT"})
        EXPECT_TRUE(QFileInfo(inst.folder() + QLatin1Char('/') + QLatin1String(folder)).isDir()) << folder;
    // The installation file is accepted, and deciphered in memory only.
    EXPECT_FALSE(r.err.contains(QStringLiteral("PelvaWIN.cfg")));
    QDirIterator it(inst.root(), {QStringLiteral("t.tst")}, QDir::Files, QDirIterator::Subdirectories);
    EXPECT_FALSE(it.hasNext());
    // The demo's report layouts and pictures are where the default paths look.
    EXPECT_TRUE(QFileInfo::exists(StartupInstallation::demoFolder() + QStringLiteral("/rpt/Sample.json")));
    EXPECT_TRUE(QFileInfo::exists(StartupInstallation::demoFolder() + QStringLiteral("/bmp/sectok.svg")));
}

enum class Damage { Missing, FolderInItsPlace, NoDatabase };

struct DatabaseCase {
    const char *name;
    const char *file;
    Damage damage;
};

class UnopenableDatabase : public ::testing::TestWithParam<DatabaseCase> {};

TEST_P(UnopenableDatabase, EndsStartUpWithItsMessage)
{
    const DatabaseCase &c = GetParam();
    StartupInstallation inst;
    inst.writeBrandFile(kMirten, brandConfig());
    const QString path = inst.database(QLatin1String(c.file));
    ASSERT_TRUE(QFile::remove(path));
    if (c.damage == Damage::FolderInItsPlace) {
        ASSERT_TRUE(QDir().mkdir(path));
    } else if (c.damage == Damage::NoDatabase) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray("This is not a database file.\n").repeated(200));
    }
    const StartupRun r = inst.run();
    SCOPED_TRACE(r.out.toStdString());
    const QString file = QLatin1String(c.file);
    const QString message = file == QLatin1String("MACCHINE.MDB")   ? QStringLiteral("Unable to open MACCHINE MDB")
                            : file == QLatin1String("OFFERTE.MDB")  ? QStringLiteral("Unable to open OFFERTE MDB")
                            : file == QLatin1String("LANGUAGE.MDB") ? QStringLiteral("Unable to open LANGUAGE.MDB")
                                                                    : QStringLiteral("Unable to open ") + path;
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.value(QStringLiteral("ok")), QStringLiteral("0"));
    ASSERT_GE(r.boxes.size(), 2);
    EXPECT_EQ(r.boxes.last(), message);
    // The database errors come first.
    EXPECT_EQ(r.captions.first(), QStringLiteral("OLE DB Error Message"));
    // Nothing was created in place of the file, and nothing stays open.
    EXPECT_EQ(QFileInfo(path).isDir(), c.damage == Damage::FolderInItsPlace);
    EXPECT_EQ(QFileInfo::exists(path), c.damage != Damage::Missing);
    EXPECT_EQ(r.value(QStringLiteral("open")), QStringLiteral("0"));
}

std::vector<DatabaseCase> databaseCases()
{
    std::vector<DatabaseCase> cases;
    const struct {
        const char *name;
        Damage damage;
    } damages[] = {{"Missing", Damage::Missing}, {"Folder", Damage::FolderInItsPlace}, {"NoDatabase", Damage::NoDatabase}};
    const struct {
        const char *name;
        const char *file;
    } files[] = {{"Machines", "MACCHINE.MDB"}, {"Offers", "OFFERTE.MDB"}, {"Language", "LANGUAGE.MDB"}, {"Prices", "PREZZI.MDB"}};
    static std::vector<std::string> names;
    names.reserve(12);
    for (const auto &f : files)
        for (const auto &d : damages) {
            names.push_back(std::string(f.name) + d.name);
            cases.push_back({names.back().c_str(), f.file, d.damage});
        }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Table, UnopenableDatabase, ::testing::ValuesIn(databaseCases()),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(ExtraInit, AnUnopenableTestOffersDatabaseEndsStartUpAndAGoodOneIsOpened)
{
    const auto withTestOffers = [](bool good) {
        return [good](StartupInstallation &i) {
            const QString test = i.database(QStringLiteral("offerteTest.mdb"));
            if (good) {
                ASSERT_TRUE(QFile::copy(i.database(QStringLiteral("OFFERTE.MDB")), test));
            } else {
                QFile f(test);
                ASSERT_TRUE(f.open(QIODevice::WriteOnly));
                f.write(QByteArray(8192, 'x'));
            }
        };
    };
    StartupRun r = startWith(withTestOffers(true));
    EXPECT_EQ(r.value(QStringLiteral("ok")), QStringLiteral("1"));
    EXPECT_EQ(r.value(QStringLiteral("testoffers")), QStringLiteral("1"));
    EXPECT_EQ(r.value(QStringLiteral("open")), QStringLiteral("0"));

    r = startWith(withTestOffers(false));
    EXPECT_EQ(r.exitCode, 1);
    ASSERT_FALSE(r.boxes.isEmpty());
    EXPECT_EQ(r.boxes.last(), QStringLiteral("Unable to open offerteTest MDB"));
}

struct SupplierCase {
    const char *name;
    const char *library;    // relative to the installation
    const char *replacement; // relative to the incomplete stand-ins; null: removed
    QStringList boxes;
    const char *untouched;  // a later library that was not loaded
};

class SupplierFailure : public ::testing::TestWithParam<SupplierCase> {};

TEST_P(SupplierFailure, EndsStartUpBeforeTheDatabases)
{
    const SupplierCase &c = GetParam();
    const StartupRun r = startWith([&](StartupInstallation &i) {
        const QString lib = i.folder() + QLatin1Char('/') + QLatin1String(c.library);
        ASSERT_TRUE(QFile::remove(lib));
        if (c.replacement) {
            ASSERT_TRUE(QFile::link(kIncomplete + QLatin1Char('/') + QLatin1String(c.replacement), lib));
        }
    });
    SCOPED_TRACE(r.out.toStdString());
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.boxes, c.boxes);
    EXPECT_EQ(r.captions, QStringList(c.boxes.size(), QStringLiteral("LOAD DLL")));
    if (c.untouched) {
        EXPECT_EQ(r.value(QLatin1String(c.untouched)), QStringLiteral("0"));
    }
    EXPECT_EQ(r.value(QStringLiteral("language")), QStringLiteral("-"));
    EXPECT_EQ(r.value(QStringLiteral("open")), QStringLiteral("0"));
}

INSTANTIATE_TEST_SUITE_P(
    Table, SupplierFailure,
    ::testing::Values(
        SupplierCase{"ComefriMissing", "COMEFRI/libaeobb32.so", nullptr,
                     {QStringLiteral("Could not load comefri\\Aeobb32.dll"),
                      QStringLiteral("Could not Initialize COMEFRI calculation library")},
                     "ebm"},
        SupplierCase{"ComefriLacksAnEntryPoint", "COMEFRI/libaeobb32.so", "comefri/libaeobb32.so",
                     {QStringLiteral("Could not Initialize COMEFRI calculation library")}, "ebm"},
        SupplierCase{"EbmLacksTechnicalData", "data/plug_fans/libEbmPapstFan.so", "ebmpapst/libEbmPapstFan.so",
                     {QStringLiteral("Could not load function EbmPapstFan: GET_TECHNICAL_DATA"),
                      QStringLiteral("Could not Initialize EBM calculation library")},
                     "sirelib"},
        SupplierCase{"HeatRecoveryLacksHovalSetUp", "libsirelib.so", "sirelib/libsirelib.so",
                     {QStringLiteral("Could not load function sirelib: SetCustomerCodeHoval"),
                      QStringLiteral("Could not Initialize HOVAL calculation library")},
                     nullptr}),
    [](const auto &info) { return std::string(info.param.name); });

struct VersionCase {
    const char *name;
    const char *database;
    const char *sql;
    QString warning;
};

class VersionMismatch : public ::testing::TestWithParam<VersionCase> {};

TEST_P(VersionMismatch, EndsStartUpExceptInARegressionRun)
{
    const VersionCase &c = GetParam();
    const auto prepare = [&](StartupInstallation &i) {
        ASSERT_TRUE(ExecOnDatabase(i.database(QLatin1String(c.database)), QLatin1String(c.sql)));
    };
    StartupRun r = startWith(prepare);
    SCOPED_TRACE(r.out.toStdString());
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.boxes, QStringList{c.warning});
    EXPECT_EQ(r.captions, QStringList{QStringLiteral("VERSION CHECKING")});
    // The cached tables were not loaded.
    EXPECT_EQ(r.value(QStringLiteral("prices")), QStringLiteral("0"));

    r = startWith(prepare, {QStringLiteral("/F9")});
    EXPECT_TRUE(r.boxes.isEmpty()) << r.out.toStdString();
    EXPECT_EQ(r.value(QStringLiteral("autotest")), QStringLiteral("1"));
    EXPECT_GT(r.value(QStringLiteral("prices")).toInt(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Table, VersionMismatch,
    ::testing::Values(
        VersionCase{"MachinesDatabase", "MACCHINE.MDB", "UPDATE VERSIONE SET VERSIONE = '3.3.1.42'",
                    QStringLiteral("Warning: database version not correct. Error n. 1 - File MACCHINE.MDB")},
        VersionCase{"OffersWithoutVersionTable", "OFFERTE.MDB", "DROP TABLE VERSIONE",
                    QStringLiteral("Warning: database version not correct. Error n. 3 - File OFFERTE.MDB")},
        VersionCase{"Library", "MACCHINE.MDB", "UPDATE [VERSIONE DLL] SET VERSIONE = '9.9.9.9' WHERE ID = 2",
                    QStringLiteral("Warning: DLL Library version not correct. Error n. -302 - File "
                                   "data/plug_fans/libEbmPapstFan.so")},
        // A library row with id 0 is still a library.
        VersionCase{"LibraryRowZero", "MACCHINE.MDB",
                    "INSERT INTO [VERSIONE DLL] (ID, FILEDLL, VERSIONE, DATA) VALUES (0, 'libREcalc.so', '1.0.0.0', NULL)",
                    QStringLiteral("Warning: DLL Library version not correct. Error n. -300 - File libREcalc.so")}),
    [](const auto &info) { return std::string(info.param.name); });

struct InternalUseCase {
    const char *name;
    const char *infoCfg;     // the INTERNALUSE value of the [INFO CFG] row (SQL); null: no row
    const char *internalUse; // as the driver prints it ("-" for an empty text)
    const char *marked;
};

class InternalUse : public ::testing::TestWithParam<InternalUseCase> {};

// One rule: the installation is marked for internal use when its text is empty.
TEST_P(InternalUse, IsMarkedByAnEmptyText)
{
    const InternalUseCase &c = GetParam();
    const StartupRun r = startWith([&](StartupInstallation &i) {
        // An installation code in the installation file plays no part.
        i.writeBrandFile(QStringLiteral("PelvaWIN.cfg"), "User=zolva\r\nABC-1\r\n", QStringLiteral("user-pass"));
        if (c.infoCfg) {
            ASSERT_TRUE(ExecOnDatabase(i.database(QStringLiteral("PREZZI.MDB")),
                                       QStringLiteral("INSERT INTO [INFO CFG] (INTERNALUSE) VALUES (%1)")
                                           .arg(QLatin1String(c.infoCfg))));
        }
    });
    SCOPED_TRACE(r.out.toStdString() + r.err.toStdString());
    EXPECT_EQ(r.value(QStringLiteral("ok")), QStringLiteral("1"));
    EXPECT_TRUE(r.boxes.isEmpty());
    EXPECT_EQ(r.value(QStringLiteral("internaluse")), QLatin1String(c.internalUse));
    EXPECT_EQ(r.value(QStringLiteral("marked")), QLatin1String(c.marked));
}

INSTANTIATE_TEST_SUITE_P(
    Table, InternalUse,
    ::testing::Values(InternalUseCase{"NoRow", nullptr, "-1", "0"},
                      InternalUseCase{"EmptyText", "''", "-", "1"},
                      InternalUseCase{"AnyText", "'ABC-1'", "ABC-1", "0"},
                      InternalUseCase{"Blanks", "'  '", "__", "0"},
                      InternalUseCase{"Null", "NULL", "-1", "0"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(ExtraInit, TheInstallationFilesFirstLineMovesThePricesConnection)
{
    // Another prices file beside the first, with two more price rows.
    auto prepare = [](StartupInstallation &i, const QByteArray &firstLine) {
        ASSERT_TRUE(QFile::copy(i.database(QStringLiteral("PREZZI.MDB")), i.database(QStringLiteral("ALTRI.MDB"))));
        ASSERT_TRUE(ExecOnDatabase(i.database(QStringLiteral("ALTRI.MDB")),
                                   QStringLiteral("INSERT INTO PREZZI (CODINTERNO, PREZZO) VALUES ('ALTRO-1', 1);"
                                                  "INSERT INTO PREZZI (CODINTERNO, PREZZO) VALUES ('ALTRO-2', 2)")));
        i.writeBrandFile(QStringLiteral("PelvaWIN.cfg"), firstLine + "\r\nABC-1\r\n", QStringLiteral("user-pass"));
    };
    const StartupRun same = startWith([&](StartupInstallation &i) { prepare(i, "Options=QSQLITE_BUSY_TIMEOUT=2000"); });
    const StartupRun moved = startWith([&](StartupInstallation &i) { prepare(i, "Database=([V])/ALTRI.MDB"); });
    SCOPED_TRACE(moved.out.toStdString() + moved.err.toStdString());
    ASSERT_EQ(same.value(QStringLiteral("ok")), QStringLiteral("1"));
    ASSERT_EQ(moved.value(QStringLiteral("ok")), QStringLiteral("1"));
    EXPECT_TRUE(moved.boxes.isEmpty());
    const int before = same.value(QStringLiteral("prices")).toInt();
    EXPECT_GT(before, 0);
    EXPECT_EQ(moved.value(QStringLiteral("prices")).toInt(), before + 2);
    EXPECT_EQ(moved.value(QStringLiteral("prices2")).toInt(), before + 2);
}

TEST(ExtraInit, TheFanWebServiceARunStartedEndsWithItAndOneFoundRunningStays)
{
    StartupInstallation inst;
    inst.writeBrandFile(kMirten, brandConfig());
    ASSERT_TRUE(QDir().mkpath(inst.folder() + QStringLiteral("/GOEBHARDT")));
    const QString service = StartupInstallation::demoFolder() + QStringLiteral("/GOEBHARDT/ProSelecta2_webservice");
    ASSERT_TRUE(QFile::link(service, inst.folder() + QStringLiteral("/GOEBHARDT/ProSelecta2_webservice")));
    inst.setEnv(QStringLiteral("PROSELECTA2_WS_NO_SPAWN"), QStringLiteral("0"));
    // This process asks the service's lock in the run's runtime folder.
    zolva::test::ScopedEnv runtime("XDG_RUNTIME_DIR", QFile::encodeName(inst.runtimeDir()));
    char pidFile[512];
    ASSERT_EQ(ProSelecta2PidFile(pidFile, sizeof pidFile), 0);

    StartupRun r = inst.run();
    EXPECT_EQ(r.value(QStringLiteral("ok")), QStringLiteral("1")) << r.out.toStdString();
    // The run started the service (its pid file is there) and ended it.
    EXPECT_TRUE(QFile::exists(QFile::decodeName(pidFile)));
    EXPECT_EQ(IsWebserviceRunning(), 0);

    const QByteArray exe = QFile::encodeName(service);
    ASSERT_EQ(StartWebservice(exe.constData(), "PRO-Selecta2", 1), 0);
    const int pid = ProSelecta2ServicePid();
    ASSERT_GT(pid, 0);
    r = inst.run();
    EXPECT_EQ(r.value(QStringLiteral("ok")), QStringLiteral("1"));
    EXPECT_EQ(ProSelecta2ServicePid(), pid);
    EXPECT_EQ(StopWebservice(pid), 0);
}

TEST(ExtraInit, APlateLibraryThatCannotRegisterOnlyWarns)
{
    StartupInstallation inst;
    inst.writeBrandFile(kMirten, brandConfig());
    ASSERT_TRUE(QFile::remove(norbatoPath(inst)));
    // An installation whose version list does not name the plate library.
    ASSERT_TRUE(ExecOnDatabase(inst.database(QStringLiteral("MACCHINE.MDB")),
                               QStringLiteral("DELETE FROM [VERSIONE DLL] WHERE FILEDLL = 'Files.dll/libNorbato.so'")));
    StartupRun r = inst.run();
    EXPECT_EQ(r.value(QStringLiteral("ok")), QStringLiteral("1"));
    EXPECT_EQ(r.boxes, QStringList({QStringLiteral("Unable to find ") + norbatoPath(inst),
                                    QStringLiteral("Warning: DLL Library Norbato not register correct.")}));
    EXPECT_EQ(r.captions.last(), QStringLiteral("Register Library"));

    StartupInstallation refusing;
    refusing.writeBrandFile(kMirten, brandConfig());
    refusing.setEnv(QStringLiteral("ZOLVA_TEST_REGISTER_RESULT"), QStringLiteral("0x80004005"));
    r = refusing.run();
    EXPECT_EQ(r.value(QStringLiteral("ok")), QStringLiteral("1"));
    EXPECT_EQ(r.boxes, QStringList({QStringLiteral("Unable to register ") + norbatoPath(refusing),
                                    QStringLiteral("Warning: DLL Library Norbato not register correct.")}));

    // A window that paints first has the same boxes, once it is painted, and
    // start-up goes on.
    r = refusing.run({QStringLiteral("--zd-paints")});
    SCOPED_TRACE(r.out.toStdString());
    EXPECT_EQ(r.value(QStringLiteral("ok")), QStringLiteral("1"));
    EXPECT_EQ(r.boxes, QStringList({QStringLiteral("Unable to register ") + norbatoPath(refusing),
                                    QStringLiteral("Warning: DLL Library Norbato not register correct.")}));
    EXPECT_TRUE(r.out.contains(QStringLiteral("PAINTED pending=1 plate=0/0 status=0")));
    EXPECT_GT(r.out.indexOf(QStringLiteral("Warning: DLL Library Norbato")), r.out.indexOf(QStringLiteral("LOOP\n")));
    EXPECT_GE(r.out.indexOf(QStringLiteral("LOOP\n")), 0);
}

// The plate library's registration is no part of the painted window: it is
// written after the first paint, before the loop reads anything else, as it
// is before the regression run or an automation client's first call.
TEST(ExtraInit, ThePlateLibraryIsRegisteredRightAfterTheFirstPaint)
{
    // The demo's store may hold the class from an earlier run of the demo.
    const auto withoutPlateClass = [](StartupInstallation &i) {
        i.useDemoEdition();
        zolva::registry::Store store(i.machineStoreFile().toStdString());
        ASSERT_TRUE(store.load());
        store.deleteTree("Software\\Classes\\CLSID\\{7819A0A7-B315-4107-B35F-6ECC2D4317A2}");
        ASSERT_TRUE(store.save());
    };
    StartupInstallation inst;
    withoutPlateClass(inst);
    StartupRun r = inst.run({QStringLiteral("--zd-paints")});
    SCOPED_TRACE(r.out.toStdString() + r.err.toStdString());
    EXPECT_EQ(r.value(QStringLiteral("ok")), QStringLiteral("1"));
    EXPECT_TRUE(r.boxes.isEmpty());
    EXPECT_TRUE(r.out.contains(QStringLiteral("PAINTED pending=1 plate=0/1 status=0")));

    // Without a window to paint, it is there when start-up returns.
    StartupInstallation headless;
    withoutPlateClass(headless);
    r = headless.run();
    EXPECT_EQ(r.value(QStringLiteral("ok")), QStringLiteral("1"));
    const std::string classKey = "Software\\Classes\\CLSID\\{7819A0A7-B315-4107-B35F-6ECC2D4317A2}\\InprocServer32";
    zolva::registry::View view(headless.machineStoreFile().toStdString(), headless.userStoreFile().toStdString());
    ASSERT_TRUE(view.load());
    EXPECT_EQ(view.getString(classKey, ""), QFileInfo(norbatoPath(headless)).canonicalFilePath().toStdString());
}

TEST(ExtraInit, AUserWhoCannotWriteTheMachineStoreRegistersThePlateLibraryForHimself)
{
    StartupInstallation inst;
    inst.useDemoEdition();
    inst.lockMachineStore();
    const StartupRun r = inst.run();
    SCOPED_TRACE(r.out.toStdString() + r.err.toStdString());
    EXPECT_EQ(r.value(QStringLiteral("ok")), QStringLiteral("1"));
    EXPECT_TRUE(r.boxes.isEmpty());

    const std::string classKey = "Software\\Classes\\CLSID\\{7819A0A7-B315-4107-B35F-6ECC2D4317A2}\\InprocServer32";
    zolva::registry::View view(inst.machineStoreFile().toStdString(), inst.userStoreFile().toStdString());
    ASSERT_TRUE(view.load());
    EXPECT_EQ(view.getString(classKey, ""), QFileInfo(norbatoPath(inst)).canonicalFilePath().toStdString());
    EXPECT_TRUE(view.user().keyExists(classKey));
    // The machine-wide store is as the installation wrote it.
    EXPECT_FALSE(view.machine().keyExists("Software\\Classes"));
    EXPECT_EQ(view.getDword("Software\\375116", "BRAND"), 1u);
}

TEST(ExtraInit, AFolderSetWithoutItsClosingSeparatorStillTakesFileNames)
{
    const StartupRun r = startWith([](StartupInstallation &i) {
        i.writeProfile(QStringLiteral("Path"), QStringLiteral("ExcelPath"), QStringLiteral("C:\\Offerte\\Excel"));
    });
    SCOPED_TRACE(r.out.toStdString());
    EXPECT_EQ(r.value(QStringLiteral("ok")), QStringLiteral("1"));
    EXPECT_EQ(r.value(QStringLiteral("excel")), QStringLiteral("C:/Offerte/Excel/"));
}

TEST(ExtraInit, AnEditionForcesItsFoldersAndEnglishForTheNextStart)
{
    StartupInstallation inst;
    inst.setRegistryBrand(4);
    inst.writeBrandFile(kMirten, brandConfig({{QStringLiteral("BRAND_TYPE"), QStringLiteral("4")},
                                              {QStringLiteral("COMPANY"), QStringLiteral("424")}}));
    inst.addEditionDatabases(QStringLiteral("AMBRIDA"));
    inst.writeProfile(QStringLiteral("Path"), QStringLiteral("SharedMDBPath"), QStringLiteral("/nowhere/"));
    inst.writeProfile(QStringLiteral("Path"), QStringLiteral("ReportPath"), QStringLiteral(".\\rpt\\FESTRA\\"));
    inst.writeProfile(QStringLiteral("Options"), QStringLiteral("StampaLang"), QStringLiteral("Deutsch"));
    const StartupRun r = inst.run({QStringLiteral("2")});
    SCOPED_TRACE(r.out.toStdString());
    EXPECT_EQ(r.value(QStringLiteral("ok")), QStringLiteral("1"));
    EXPECT_EQ(r.value(QStringLiteral("brand")), QStringLiteral("2"));
    // This run keeps the language it read, which the language database lacks.
    EXPECT_EQ(r.value(QStringLiteral("print")), QStringLiteral("-"));
    EXPECT_TRUE(r.boxes.join(QLatin1Char('\n')).contains(QStringLiteral("Deutsch"))) << r.out.toStdString();

    QSettings s(inst.profileFile(), QSettings::IniFormat);
    // Forced into the edition's folder, then reset to the edition's default
    // folder, where the databases are.
    EXPECT_EQ(s.value(QStringLiteral("Path/SharedMDBPath")).toString(), QStringLiteral("./archivi/AMBRIDA/"));
    EXPECT_EQ(s.value(QStringLiteral("Path/ReportPath")).toString(), QStringLiteral("./rpt/AMBRIDA/"));
    EXPECT_EQ(s.value(QStringLiteral("Path/LamDxfPath")).toString(),
              inst.folder() + QStringLiteral("/DWG/AMBRIDA/LamiereDwg/"));
    EXPECT_EQ(s.value(QStringLiteral("Path/PathProgramDataClient")).toString().section(QLatin1Char('/'), -2),
              QStringLiteral("AMBRIDA/"));
    EXPECT_EQ(s.value(QStringLiteral("Options/StampaLang")).toString(), QStringLiteral("English"));
    EXPECT_EQ(s.value(QStringLiteral("Options/Language")).toString(), QStringLiteral("Italiano"));
}

} // namespace

struct CacheFailureCase {
    const char *name;
    const char *database;
    const char *sql;
    bool starts;
    const char *lastBox;
};

class CacheFailure : public ::testing::TestWithParam<CacheFailureCase> {};

// The cached tables load beside the windows, where no box may show: a load
// that has something to say says it, in full, before a window that does not
// paint first shows, and only missing sheet-metal prices end the start.
TEST_P(CacheFailure, IsToldBeforeTheWindowShows)
{
    const CacheFailureCase &c = GetParam();
    const StartupRun r = startWith([&](StartupInstallation &i) {
        ASSERT_TRUE(ExecOnDatabase(i.database(QLatin1String(c.database)), QLatin1String(c.sql)));
    });
    SCOPED_TRACE(r.out.toStdString() + r.err.toStdString());
    EXPECT_EQ(r.value(QStringLiteral("ok")), c.starts ? QStringLiteral("1") : QStringLiteral("0"));
    EXPECT_EQ(r.value(QStringLiteral("shown")), c.starts ? QStringLiteral("1") : QStringLiteral("0"));
    EXPECT_EQ(r.exitCode, c.starts ? 0 : 1);
    ASSERT_FALSE(r.boxes.isEmpty());
    EXPECT_TRUE(r.boxes.last().contains(QLatin1String(c.lastBox))) << qPrintable(r.boxes.last());
    EXPECT_EQ(r.value(QStringLiteral("open")), QStringLiteral("0"));
}

INSTANTIATE_TEST_SUITE_P(
    Table, CacheFailure,
    ::testing::Values(CacheFailureCase{"MissingCache", "MACCHINE.MDB", "DROP TABLE [VENTILATORI ZIEHL]", true,
                                       "VENTILATORI ZIEHL"},
                      CacheFailureCase{"MissingAttenuations", "MACCHINE.MDB", "DROP TABLE [ATTENUAZIONI_SEZ]", true,
                                       "Check database version"},
                      CacheFailureCase{"NoSheetPrice", "PREZZI.MDB", "DELETE FROM PREZZI WHERE CODINTERNO LIKE 'LAM%'",
                                       false, "Sheet price not available"}),
    [](const auto &info) { return std::string(info.param.name); });

// The program's window paints while the tables load: start-up leaves their
// end for after the first paint, where the same boxes show and a load
// without sheet-metal prices ends the program with status 1.
TEST_P(CacheFailure, AWindowThatPaintsFirstHasTheTablesFinishedAfterItsPaint)
{
    const CacheFailureCase &c = GetParam();
    const StartupRun r = startWith(
        [&](StartupInstallation &i) { ASSERT_TRUE(ExecOnDatabase(i.database(QLatin1String(c.database)), QLatin1String(c.sql))); },
        {QStringLiteral("--zd-paints")});
    SCOPED_TRACE(r.out.toStdString() + r.err.toStdString());
    EXPECT_EQ(r.value(QStringLiteral("ok")), QStringLiteral("1"));
    EXPECT_EQ(r.value(QStringLiteral("shown")), QStringLiteral("1"));
    EXPECT_TRUE(r.out.contains(QRegularExpression(QStringLiteral("PAINTED pending=1 plate=\\d/\\d status=%1").arg(c.starts ? 0 : 1))));
    ASSERT_FALSE(r.boxes.isEmpty());
    EXPECT_TRUE(r.boxes.last().contains(QLatin1String(c.lastBox))) << qPrintable(r.boxes.last());
    // The tables are in once the paint is over.
    EXPECT_GT(r.value(QStringLiteral("prices")).toInt(), 0);
}
