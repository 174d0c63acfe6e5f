// Start-up paths, each in a process of its own with its own installation.

#include "support/StartupInstallation.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QSettings>

#include <gtest/gtest.h>

#include <functional>

using zolva::test::brandConfig;
using zolva::test::StartupInstallation;
using zolva::test::StartupRun;

namespace {

const QString kMirten = QStringLiteral("ZolvaMirtenAhu.cfg");
const QString kReadFailed = QStringLiteral(": Error!! Read File Configuration Failed");
QString code(const char *c)
{
    return QStringLiteral("Error Code ") + QLatin1String(c) + kReadFailed;
}

QByteArray utf16le(const QByteArray &utf8, bool bom)
{
    QByteArray out = bom ? QByteArray("\xFF\xFE", 2) : QByteArray();
    for (QChar c : QString::fromUtf8(utf8)) {
        out += char(c.unicode() & 0xFF);
        out += char(c.unicode() >> 8);
    }
    return out;
}

QByteArray brandType4()
{
    return brandConfig({{QStringLiteral("BRAND_TYPE"), QStringLiteral("4")}, {QStringLiteral("COMPANY"), QStringLiteral("424")}});
}

struct StartupCase {
    const char *name;
    std::function<void(StartupInstallation &)> prepare;
    QStringList args;
    QString box;          // the one message box expected; empty: none
    bool boxIsPrefix;
    int exitCode;
    QStringList result;   // "key=value" parts of the RESULT line
};

void standardBrand(StartupInstallation &i)
{
    i.writeBrandFile(kMirten, brandConfig());
}

std::function<void(StartupInstallation &)> brandWith(QMap<QString, QString> keys, std::optional<std::uint32_t> registry = 1)
{
    return [keys, registry](StartupInstallation &i) {
        i.setRegistryBrand(registry);
        i.writeBrandFile(kMirten, brandConfig(keys));
    };
}

const QString T = QStringLiteral("BRAND_TYPE");
const QString C = QStringLiteral("COMPANY");
const QString N = QString(); // a key left out

// A brand-type-4 installation whose databases are also in an edition's folder.
std::function<void(StartupInstallation &)> type4WithDatabasesOf(const QString &edition)
{
    return [edition](StartupInstallation &i) {
        brandWith({{T, QStringLiteral("4")}, {C, QStringLiteral("424")}}, 4)(i);
        i.addEditionDatabases(edition);
    };
}

const std::vector<StartupCase> &cases()
{
    static const std::vector<StartupCase> table = {
        {"GoodStart", standardBrand, {}, {}, false, 0,
         {"ok=1", "shown=1", "splash=1", "brand=1", "regolazione=1", "valutaprezzi=11", "usaportata=0", "pdf=1",
          "txp=brand", "quiet=0", "autotest=0", "comefri=1", "ebm=1", "sirelib=1", "language=Italiano",
          "print=Italiano", "standard=1", "testoffers=0", "open=0"}},
        {"NoBrandFile", [](StartupInstallation &) {}, {},
         QStringLiteral("Error Code 01: Error!! File Configuration not found"), false, 1, {"ok=0"}},
        {"FolderInPlaceOfBrandFile", [](StartupInstallation &i) { QDir(i.folder()).mkdir(kMirten); }, {},
         QStringLiteral("Error Code 01: Error!! File Configuration not found"), false, 1, {}},
        {"FirstBrandFileWinsOverABetterOne",
         [](StartupInstallation &i) {
             i.writeBrandFile(QStringLiteral("ZolvaAmbridaAhu.cfg"), brandConfig({{T, QStringLiteral("2")}, {C, QStringLiteral("422")}}));
             i.writeBrandFile(kMirten, brandConfig());
         },
         {}, code("03"), false, 1, {}},
        {"WrongPassphrase", [](StartupInstallation &i) { i.writeBrandFile(kMirten, brandConfig(), QStringLiteral("not it")); },
         {}, code("02"), false, 1, {}},
        {"RandomBytes",
         [](StartupInstallation &i) {
             QByteArray junk(4096, '\0');
             QRandomGenerator gen(1234);
             for (char &c : junk)
                 c = char(gen.bounded(256));
             i.writeRawFile(kMirten, junk);
         },
         {}, code("02"), false, 1, {}},
        {"TruncatedBeforeTheNames",
         [](StartupInstallation &i) {
             const QByteArray plain = brandConfig();
             i.writeBrandFile(kMirten, plain.left(plain.indexOf("BRAND_NAMEC")));
         },
         {}, code("05"), false, 1, {}},
        {"Utf16WithBom", [](StartupInstallation &i) { i.writeBrandFile(kMirten, utf16le(brandConfig(), true)); }, {},
         code("02"), false, 1, {}},
        {"Utf16WithoutBom", [](StartupInstallation &i) { i.writeBrandFile(kMirten, utf16le(brandConfig(), false)); }, {},
         {}, false, 0, {"ok=1", "brand=1"}},
        {"EmptyBrandType", brandWith({{T, QString(QLatin1String(""))}}), {}, code("02"), false, 1, {}},
        {"BlankBeforeEqualsHidesTheKey", brandWith({{T, N}, {QStringLiteral("BRAND_TYPE "), QStringLiteral("1")}}), {},
         code("02"), false, 1, {}},
        {"RegistryIndexDiffers", brandWith({}, 2), {}, code("03"), false, 1, {}},
        {"NoRegistryKey", brandWith({}, std::nullopt), {}, code("03"), false, 1, {}},
        {"CompanyOfAnotherBrandType", brandWith({{C, QStringLiteral("420")}}), {}, code("04"), false, 1, {}},
        {"EmptyBrandReg", brandWith({{QStringLiteral("BRAND_REG"), QString(QLatin1String(""))}}), {}, code("05"), false, 1, {}},
        {"EmptyUserPassphrase", brandWith({{QStringLiteral("BRAND_ENCRYPTPWDUSER"), N}}), {}, code("05"), false, 1, {}},
        {"EmptyTxpPassphrase", brandWith({{QStringLiteral("BRAND_ENCRYPTPWDTXP"), N}}), {}, code("05"), false, 1, {}},
        {"EmptyNameC", brandWith({{QStringLiteral("BRAND_NAMEC"), N}}), {}, code("05"), false, 1, {}},
        {"EmptyDittaDisp", brandWith({{QStringLiteral("BRAND_DITTADISP"), N}}), {}, code("05"), false, 1, {}},
        {"EmptyNameF", brandWith({{QStringLiteral("BRAND_NAMEF"), N}}), {}, code("05"), false, 1, {}},
        {"NoPassphraseInDeployment",
         [](StartupInstallation &i) {
             standardBrand(i);
             i.writeDeployment("[Passphrases]\nTxpPassphraseByBrand2=x\n");
         },
         {}, code("06"), false, 1, {}},
        {"CipherCannotBeSetUp",
         [](StartupInstallation &i) {
             standardBrand(i);
             i.setEnv(QStringLiteral("OPENSSL_MODULES"), i.root() + QStringLiteral("/no-modules"));
         },
         {}, code("06"), false, 1, {}},
        {"BrandTypeZero", brandWith({{T, QStringLiteral("0")}, {C, QStringLiteral("420")}}, 0), {},
         QStringLiteral("Error Code 07: This version has not been installed properly"), true, 1, {}},
        {"BrandTypeThree", brandWith({{T, QStringLiteral("3")}, {C, QStringLiteral("423")}}, 3), {},
         QStringLiteral("Error Code 09: Invalid manufacturer. Error code: 3.\nProgram close now"), false, 1, {}},
        {"SingleBrandWithAnArgument", standardBrand, {QStringLiteral("offer.txp")},
         QStringLiteral("Error Code 10: Invalid manufacturer.\nThe program will now stop execution"), false, 1, {}},
        {"LowerCaseF9IsNoF9", standardBrand, {QStringLiteral("/f9")},
         QStringLiteral("Error Code 10: Invalid manufacturer.\nThe program will now stop execution"), false, 1, {}},
        {"ArgumentStartingWithF9RunsTheRegression", standardBrand, {QStringLiteral("/F9x")}, {}, false, 0,
         {"ok=0", "brand=1", "shown=0", "autotest=1"}},
        {"Type4WithoutArgument", brandWith({{T, QStringLiteral("4")}, {C, QStringLiteral("424")}}, 4), {},
         QStringLiteral("Error Code 08: Invalid brand identifier. Please update command line"), false, 1, {}},
        {"Type4WithBrandThree", brandWith({{T, QStringLiteral("4")}, {C, QStringLiteral("424")}}, 4), {QStringLiteral("3")},
         QStringLiteral("Error Code 08_2: Invalid brand identifier. Please update command line"), false, 1, {}},
        {"Type4WithBrandFour", brandWith({{T, QStringLiteral("4")}, {C, QStringLiteral("424")}}, 4), {QStringLiteral("4")},
         QStringLiteral("Error Code 08_1: Invalid brand identifier. Please update command line"), false, 1, {}},
        {"Type4WithZero", brandWith({{T, QStringLiteral("4")}, {C, QStringLiteral("424")}}, 4), {QStringLiteral("0")},
         QStringLiteral("Error Code 08_1: Invalid brand identifier. Please update command line"), false, 1, {}},
        {"Type4WithText", brandWith({{T, QStringLiteral("4")}, {C, QStringLiteral("424")}}, 4), {QStringLiteral("abc")},
         QStringLiteral("Error Code 08_1: Invalid brand identifier. Please update command line"), false, 1, {}},
        {"Type4WithLowerCaseF9", brandWith({{T, QStringLiteral("4")}, {C, QStringLiteral("424")}}, 4), {QStringLiteral("/f9")},
         QStringLiteral("Error Code 08_1: Invalid brand identifier. Please update command line"), false, 1, {}},
        {"Type4SevenFollowedByLetters", type4WithDatabasesOf(QStringLiteral("Torvane")),
         {QStringLiteral("7abc")}, {}, false, 0, {"ok=1", "brand=7", "txp=deploy7"}},
        {"Type4BrandTwoTakesItsTransferPassphrase", type4WithDatabasesOf(QStringLiteral("AMBRIDA")),
         {QStringLiteral("2")}, {}, false, 0, {"ok=1", "brand=2", "txp=deploy2"}},
        {"Type4BrandOneKeepsTheBrandPassphrase", brandWith({{T, QStringLiteral("4")}, {C, QStringLiteral("424")}}, 4),
         {QStringLiteral("1")}, {}, false, 0, {"ok=1", "brand=1", "txp=brand"}},
        {"Type4F9RunsAsBrandOne", brandWith({{T, QStringLiteral("4")}, {C, QStringLiteral("424")}}, 4),
         {QStringLiteral("/F9")}, {}, false, 0, {"ok=0", "brand=1", "txp=brand", "autotest=1"}},
        {"AutomationLayerUnusable",
         [](StartupInstallation &i) {
             standardBrand(i);
             i.setEnv(QStringLiteral("XDG_RUNTIME_DIR"), i.root() + QStringLiteral("/registry.ini"));
         },
         {}, QStringLiteral("Error Code 00: AfxOleInit failed"), false, 1, {}},
        {"NoCloudOne", [](StartupInstallation &i) { standardBrand(i); i.writeProfile(QStringLiteral("OPTIONS"), QStringLiteral("NOCLOUD"), QStringLiteral("1")); },
         {}, {}, false, 0, {"ok=1", "nocloud=1", "cloud=0"}},
        {"NoCloudTwoKeepsTheCloud", [](StartupInstallation &i) { standardBrand(i); i.writeProfile(QStringLiteral("Options"), QStringLiteral("NOCLOUD"), QStringLiteral("2")); },
         {}, {}, false, 0, {"ok=1", "nocloud=0", "cloud=1"}},
        {"ControlsFlagWithBlanks", brandWith({{QStringLiteral("BRAND_ISREGOLAZIONE"), QStringLiteral("  1  ")}}), {}, {}, false, 0, {"regolazione=1"}},
        {"ControlsFlagTwo", brandWith({{QStringLiteral("BRAND_ISREGOLAZIONE"), QStringLiteral("2")}}), {}, {}, false, 0, {"regolazione=0"}},
        {"ControlsFlagText", brandWith({{QStringLiteral("BRAND_ISREGOLAZIONE"), QStringLiteral("si")}}), {}, {}, false, 0, {"regolazione=0"}},
    };
    return table;
}

class StartupPaths : public ::testing::TestWithParam<StartupCase> {};

TEST_P(StartupPaths, EndsAsSpecified)
{
    const StartupCase &c = GetParam();
    StartupInstallation inst;
    c.prepare(inst);
    const StartupRun r = inst.run(c.args);
    SCOPED_TRACE(r.out.toStdString() + r.err.toStdString());
    ASSERT_FALSE(r.crashed);
    EXPECT_EQ(r.exitCode, c.exitCode);
    if (c.box.isEmpty()) {
        EXPECT_TRUE(r.boxes.isEmpty());
    } else {
        ASSERT_EQ(r.boxes.size(), 1);
        if (c.boxIsPrefix)
            EXPECT_TRUE(r.boxes.first().startsWith(c.box)) << r.boxes.first().toStdString();
        else
            EXPECT_EQ(r.boxes.first(), c.box);
        // The same text reaches standard error.
        EXPECT_TRUE(r.err.contains(r.boxes.first()));
    }
    for (const QString &part : c.result) {
        const QString key = part.section(QLatin1Char('='), 0, 0);
        EXPECT_EQ(r.value(key), part.section(QLatin1Char('='), 1)) << key.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Table, StartupPaths, ::testing::ValuesIn(cases()),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(Startup, GoodStartWritesTheProfileAndTheUserFolders)
{
    StartupInstallation inst;
    inst.writeBrandFile(kMirten, brandConfig());
    inst.writeProfile(QStringLiteral("settings"), QStringLiteral("NameVersFix"), QStringLiteral(" Rel. speciale "));
    const StartupRun r = inst.run();
    ASSERT_EQ(r.value(QStringLiteral("ok")), QStringLiteral("1")) << r.out.toStdString() << r.err.toStdString();

    QSettings s(inst.profileFile(), QSettings::IniFormat);
    EXPECT_EQ(s.value(QStringLiteral("Options/UserName")).toString(), QStringLiteral("User"));
    // "Settings" is the section the file already spells "settings".
    EXPECT_EQ(s.value(QStringLiteral("settings/Brand")).toString(), QStringLiteral("1"));
    EXPECT_EQ(s.value(QStringLiteral("settings/ExeVer")).toString(), QStringLiteral("3.3.1.43"));
    EXPECT_EQ(s.value(QStringLiteral("settings/Version")).toString(), QStringLiteral("Rel. speciale"));
    EXPECT_FALSE(s.childGroups().contains(QStringLiteral("Settings")));
    const QString docPath = inst.home() + QStringLiteral("/Documents/Prova/");
    EXPECT_EQ(s.value(QStringLiteral("Path/DocPath")).toString(), docPath);
    EXPECT_TRUE(QFileInfo(docPath + QStringLiteral("REQUEST")).isDir());
    EXPECT_TRUE(QFileInfo(docPath + QStringLiteral("EXPORT")).isDir());
    // Nothing deciphered is left on disk.
    EXPECT_FALSE(QFileInfo::exists(inst.root() + QStringLiteral("/tmp/t.ust")));
}

TEST(Startup, ADocPathStartingWithADotIsReplaced)
{
    StartupInstallation inst;
    inst.writeBrandFile(kMirten, brandConfig());
    inst.writeProfile(QStringLiteral("Path"), QStringLiteral("DocPath"), QStringLiteral("./docs"));
    ASSERT_EQ(inst.run().value(QStringLiteral("ok")), QStringLiteral("1"));
    QSettings s(inst.profileFile(), QSettings::IniFormat);
    EXPECT_EQ(s.value(QStringLiteral("Path/DocPath")).toString(), inst.home() + QStringLiteral("/Documents/Prova/"));
}

// A profile left by another copy of the installation names that copy's
// folder: the program stays in the one it was started from, and the profile
// names this one from then on.
TEST(Startup, AProfileOfAnotherCopyLeavesTheProgramInItsOwnFolder)
{
    StartupInstallation inst;
    inst.writeBrandFile(kMirten, brandConfig());
    const QString other = inst.root() + QStringLiteral("/elsewhere");
    StartupInstallation::installContents(other);
    inst.writeProfile(QStringLiteral("PATH"), QStringLiteral("INSTALLATION"), other);
    const StartupRun r = inst.run();
    ASSERT_EQ(r.value(QStringLiteral("ok")), QStringLiteral("1")) << r.err.toStdString();
    EXPECT_EQ(r.value(QStringLiteral("cwd")), inst.folder());
    EXPECT_EQ(r.value(QStringLiteral("quiet")), QStringLiteral("0"));
    QSettings profile(inst.profileFile(), QSettings::IniFormat);
    EXPECT_EQ(profile.value(QStringLiteral("PATH/INSTALLATION"), profile.value(QStringLiteral("Path/Installation"))).toString(),
              inst.folder());
}

// Started from another folder (a desktop entry, the automation layer), the
// program works in the folder it lies in, quietly.
TEST(Startup, StartedElsewhereItWorksInItsOwnFolder)
{
    StartupInstallation inst;
    inst.writeBrandFile(kMirten, brandConfig());
    inst.placeDriverInInstallation();
    const QString elsewhere = inst.root() + QStringLiteral("/desktop");
    ASSERT_TRUE(QDir().mkpath(elsewhere));
    inst.setWorkingFolder(elsewhere);
    const StartupRun r = inst.run();
    ASSERT_EQ(r.value(QStringLiteral("ok")), QStringLiteral("1")) << r.err.toStdString();
    EXPECT_EQ(r.value(QStringLiteral("cwd")), inst.folder());
    EXPECT_EQ(r.value(QStringLiteral("quiet")), QStringLiteral("1"));
}

TEST(Startup, RegisterAndUnregisterActOnTheActivationFile)
{
    StartupInstallation inst;
    inst.setRegistryBrand(4);
    inst.writeBrandFile(kMirten, brandType4());
    const QString service = inst.dataHome() + QStringLiteral("/dbus-1/services/PelvaWin.Application.service");

    StartupRun r = inst.run({QStringLiteral("1"), QStringLiteral("/Register")});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_TRUE(r.boxes.isEmpty());
    ASSERT_TRUE(QFileInfo::exists(service));
    QFile f(service);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readAll().contains("Name=PelvaWin.Application"));
    // Registering ends before the profile is read or written.
    EXPECT_FALSE(QFileInfo::exists(inst.profileFile()));

    // Unregistering runs the whole start-up; with two arguments the edition
    // keeps brand id 4, which opens no language database, so it ends there.
    r = inst.run({QStringLiteral("1"), QStringLiteral("-unregserver")});
    EXPECT_EQ(r.value(QStringLiteral("shown")), QStringLiteral("0"));
    EXPECT_EQ(r.value(QStringLiteral("brand")), QStringLiteral("4"));
    EXPECT_FALSE(QFileInfo::exists(service));
}

TEST(Startup, BrandFourOpensNoLanguageDatabaseAndEndsAtItsSession)
{
    StartupInstallation inst;
    inst.setRegistryBrand(4);
    inst.writeBrandFile(kMirten, brandType4());
    const StartupRun r = inst.run({QStringLiteral("1"), QStringLiteral("2")});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.value(QStringLiteral("brand")), QStringLiteral("4"));
    EXPECT_EQ(r.value(QStringLiteral("ok")), QStringLiteral("0"));
    ASSERT_EQ(r.boxes.size(), 2) << r.out.toStdString();
    EXPECT_EQ(r.captions, QStringList(2, QStringLiteral("OLE DB Error Message")));
    EXPECT_TRUE(r.boxes.last().contains(QStringLiteral("The data source is not open.")));
    EXPECT_EQ(r.value(QStringLiteral("open")), QStringLiteral("0"));
}

// A first instance that keeps running until its standard input closes.
struct HeldInstance {
    QProcess process;
    explicit HeldInstance(const StartupInstallation &inst, QStringList args, const char *mode = "--zd-hold")
    {
        process.setProcessEnvironment(inst.environment());
        process.setWorkingDirectory(inst.folder());
        args << QString::fromLatin1(mode);
        process.start(QStringLiteral(ZOLVA_STARTUP_DRIVER), args);
    }
    bool waitStarted()
    {
        QByteArray out;
        while (!out.contains("RESULT ") && process.waitForReadyRead(30000))
            out += process.readAllStandardOutput();
        return out.contains("RESULT ok=1");
    }
    int finish()
    {
        process.closeWriteChannel();
        process.waitForFinished(30000);
        return process.exitCode();
    }
};

TEST(Startup, SecondInstanceIsRefusedAndTheFirstGoesOn)
{
    StartupInstallation inst;
    inst.writeBrandFile(kMirten, brandConfig());
    HeldInstance first(inst, {});
    ASSERT_TRUE(first.waitStarted());

    const StartupRun second = inst.run();
    EXPECT_EQ(second.exitCode, 1);
    ASSERT_EQ(second.boxes.size(), 1);
    EXPECT_EQ(second.boxes.first(),
              QStringLiteral("Error Code 15: It is possible to run only a single instance of Zolva.\nZolva will close."));
    EXPECT_EQ(first.process.state(), QProcess::Running);
    EXPECT_EQ(first.finish(), 0);
}

TEST(Startup, SecondInstanceOfAmbridaNamesItsEdition)
{
    StartupInstallation inst;
    inst.setRegistryBrand(4);
    inst.writeBrandFile(kMirten, brandType4());
    inst.addEditionDatabases(QStringLiteral("AMBRIDA"));
    HeldInstance first(inst, {QStringLiteral("2")});
    ASSERT_TRUE(first.waitStarted());
    const StartupRun second = inst.run({QStringLiteral("2")});
    ASSERT_EQ(second.boxes.size(), 1);
    EXPECT_EQ(second.boxes.first(),
              QStringLiteral("Error Code 12: It is possible to run only a single instance of Ambrida.\nAmbrida will close."));
    first.finish();
}

TEST(Startup, ACrashedInstanceBlocksNothing)
{
    StartupInstallation inst;
    inst.writeBrandFile(kMirten, brandConfig());
    HeldInstance crashed(inst, {}, "--zd-crash");
    ASSERT_TRUE(crashed.waitStarted());
    crashed.process.waitForFinished(30000);
    ASSERT_EQ(crashed.process.exitStatus(), QProcess::CrashExit);
    // Its lock file is still there; the lock itself died with it.
    EXPECT_FALSE(QDir(inst.runtimeDir()).entryList({QStringLiteral("zolva-*.lock")}).isEmpty());

    const StartupRun next = inst.run();
    EXPECT_EQ(next.value(QStringLiteral("ok")), QStringLiteral("1")) << next.out.toStdString();
    EXPECT_TRUE(next.boxes.isEmpty());
}

} // namespace
