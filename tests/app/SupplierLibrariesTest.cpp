#include "sections/common/SupplierLibraries.h"

#include "platform/Messages.h"
#include "support/TempDir.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <array>
#include <cstring>
#include <vector>

using namespace zolva::suppliers;
using zolva::platform::MessageRecorder;

namespace {

const QString kDemo = QStringLiteral(ZOLVA_DEMO_DIR);
const QString kIncomplete = QStringLiteral(ZOLVA_INCOMPLETE_STAND_INS);

enum class Lib { Present, Missing, LacksEntryPoint, NoDataFolder };

// Members left out of an initialiser stay Present, so a case spells out the libraries up to the
// one it breaks: {Lib::Present, Lib::Missing} breaks ebm and leaves sire whole.
struct Layout {
    Lib comefri = Lib::Present;
    Lib ebm = Lib::Present;
    Lib sire = Lib::Present;
};

// Every test starts and ends with nothing loaded: the libraries are
// process-wide, and the runner may run the cases in one process.
class SupplierLibrariesTest : public ::testing::Test {
protected:
    void SetUp() override { UnloadSupplierLibraries(); }
    void TearDown() override { UnloadSupplierLibraries(); }

    QString inst() const { return m_install.path(); }
    QString at(const QString &relative) const { return m_install.file(relative); }

    // The ASSERT in this helper returns from the helper alone. The calling test carries on with a
    // fatal failure recorded, so later failures in the same test may just be consequences of this
    // one.
    void makeFolder(const QString &relative) { ASSERT_TRUE(QDir().mkpath(at(relative))); }

    void place(const QString &source, const QString &relative)
    {
        ASSERT_TRUE(QFileInfo::exists(source)) << source.toStdString();
        ASSERT_TRUE(QDir().mkpath(QFileInfo(at(relative)).path()));
        // QFile::copy does not overwrite, so a test can place a given relative path once; a second
        // attempt fails here.
        ASSERT_TRUE(QFile::copy(source, at(relative))) << relative.toStdString();
    }

    // An installation folder holding the stand-ins as the layout says. A
    // missing library keeps its data folder; a library without its data
    // folder keeps its file (ebm-papst's in its fallback place, since it
    // normally sits in its data folder).
    void lay(const Layout &l)
    {
        place(kDemo + QStringLiteral("/libcalcdll.so"), QStringLiteral("libcalcdll.so")); // loaded first, always here
        if (l.comefri != Lib::Missing)
            place(l.comefri == Lib::LacksEntryPoint ? kIncomplete + QStringLiteral("/comefri/libaeobb32.so")
                                                    : kDemo + QStringLiteral("/COMEFRI/libaeobb32.so"),
                  QStringLiteral("COMEFRI/libaeobb32.so"));
        // For NoDataFolder the copy above has already created COMEFRI itself, so what is absent is
        // just the database folder inside it. For Missing this line creates both, so the library
        // file is the one thing absent.
        if (l.comefri != Lib::NoDataFolder)
            makeFolder(QStringLiteral("COMEFRI/database"));

        const QString ebm = l.ebm == Lib::LacksEntryPoint ? kIncomplete + QStringLiteral("/ebmpapst/libEbmPapstFan.so")
                                                          : kDemo + QStringLiteral("/data/plug_fans/libEbmPapstFan.so");
        // place() creates the parent of its target. Putting the file directly in data therefore
        // leaves data/plug_fans absent, while the normal place creates that folder as a side
        // effect. That is why the Missing branch has to make it explicitly.
        if (l.ebm == Lib::NoDataFolder)
            place(ebm, QStringLiteral("data/libEbmPapstFan.so"));
        else if (l.ebm != Lib::Missing)
            place(ebm, QStringLiteral("data/plug_fans/libEbmPapstFan.so"));
        else
            makeFolder(QStringLiteral("data/plug_fans"));

        if (l.sire != Lib::Missing)
            place(l.sire == Lib::LacksEntryPoint ? kIncomplete + QStringLiteral("/sirelib/libsirelib.so")
                                                 : kDemo + QStringLiteral("/libsirelib.so"),
                  QStringLiteral("libsirelib.so"));
        if (l.sire != Lib::NoDataFolder)
            makeFolder(QStringLiteral("HOVAL"));
    }

    // Sets the installation folder and nothing else, so the loaders work out the supplier folders
    // from it.
    SupplierStartup startup() const
    {
        SupplierStartup s;
        s.installationFolder = inst();
        return s;
    }

    zolva::test::TempDir m_install;
    MessageRecorder m_boxes;
};

// Looks the symbol up on the given handle, since it is not a member of the library structures. A
// library without it gives a null QString, which then fails the version pattern instead of
// crashing.
QString versionOf(void *handle)
{
    auto fn = reinterpret_cast<const char *(*)()>(::dlsym(handle, "ZolvaLibraryVersion"));
    return fn ? QString::fromLatin1(fn()) : QString();
}

bool stillLoaded(const QString &path)
{
    // RTLD_NOLOAD returns a handle only if the library is already mapped, so the probe does not
    // load what it is looking for. A successful probe still adds a reference; without the dlclose
    // below, the library would stay mapped because of the check itself.
    void *h = ::dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_NOLOAD);
    if (h)
        ::dlclose(h);
    return h != nullptr;
}

} // namespace

TEST_F(SupplierLibrariesTest, DemoInstallationLoadsEveryLibraryWithItsEntryPoints)
{
    SupplierStartup s;
    s.installationFolder = kDemo; // every folder defaulted, empty Hoval access texts
    ASSERT_TRUE(InitSupplierLibraries(s));
    EXPECT_TRUE(m_boxes.texts().isEmpty()) << m_boxes.texts().join(QLatin1Char('|')).toStdString();

    const ComefriLibrary &c = comefri();
    ASSERT_TRUE(c.ready);
    EXPECT_EQ(c.databaseFolder, kDemo + QStringLiteral("/COMEFRI/database"));
    // The entry points have different signatures, so they are cast to one pointer type to be
    // checked in a loop. A failure prints the position in this list: entry 9 is get_inverter_data.
    const void *comefriEntries[] = {
        (void *)c.InitODBC, (void *)c.CloseODBC, (void *)c.calc_fan, (void *)c.get_working_data,
        (void *)c.get_working_data_est, (void *)c.get_drawing, (void *)c.calc_motors, (void *)c.get_motor_data,
        (void *)c.get_erp, (void *)c.get_inverter_data, (void *)c.get_configuration, (void *)c.call_catalogue,
        (void *)c.get_catalogue, (void *)c.calc_trans, (void *)c.get_trans_data, (void *)c.calc_fan_wi,
        (void *)c.calc_eff_performance, (void *)c.get_fan_cometer_data, (void *)c.calc_fan_w,
        (void *)c.GET_GRAPH_RPM, (void *)c.GET_GRAPH_ETA, (void *)c.GET_GRAPH_SOUND, (void *)c.GET_GRAPH_POWER,
        (void *)c.GET_GRAPH_AREA, (void *)c.SETDLLPATH,
    };
    for (std::size_t i = 0; i < std::size(comefriEntries); ++i)
        EXPECT_NE(comefriEntries[i], nullptr) << "Comefri entry " << i;

    const EbmLibrary &e = ebmPapst();
    ASSERT_TRUE(e.ready);
    EXPECT_EQ(e.dataFolder, kDemo + QStringLiteral("/data/plug_fans"));
    // Same scheme as above: entry 3 is GET_TECHNICAL_DATA_PC.
    const void *ebmEntries[] = {
        (void *)e.SET_XML_PATH, (void *)e.GET_PRODUCTS_PC, (void *)e.GET_CALCULATION_FAN_ALONE_PC,
        (void *)e.GET_TECHNICAL_DATA_PC, (void *)e.GET_GRAPH_PFA_PC, (void *)e.GET_FAN_CURVE,
        (void *)e.SEARCH_PRODUCTS, (void *)e.CALCULATE_FANGRID, (void *)e.GET_GRAPH_N_PC,
        (void *)e.GET_GRAPH_ETA_PC, (void *)e.GET_GRAPH_POWER_PC, (void *)e.GET_GRAPH_SOUND_PC,
        (void *)e.GET_STANDARDS_FANMOTOR,
    };
    for (std::size_t i = 0; i < std::size(ebmEntries); ++i)
        EXPECT_NE(ebmEntries[i], nullptr) << "ebm-papst entry " << i;

    ASSERT_TRUE(sirelib().ready);
    EXPECT_NE(sirelib().SetCustomerCodeHoval, nullptr);

    // Each reports its version as the version check reads it.
    const QRegularExpression version(QStringLiteral("^\\d+\\.\\d+\\.\\d+\\.\\d+$"));
    // The pattern wants four dot-separated numbers, such as 1.2.3.4. An empty string, which
    // versionOf returns when the symbol is absent, does not match.
    for (void *h : {c.handle, e.handle, sirelib().handle})
        EXPECT_TRUE(version.match(versionOf(h)).hasMatch()) << versionOf(h).toStdString();
}

TEST_F(SupplierLibrariesTest, SelectionCallsAnswerThroughTheLoadedEntryPoints)
{
    // An empty folder argument makes the loader fall back on the places inside the installation
    // folder given second.
    ASSERT_TRUE(LoadComefriLibrary(QString(), kDemo));
    ASSERT_TRUE(LoadEbmLibrary(QString(), kDemo));

    // An empty request asks for no air: refused, and no curve for a fan it does not know.
    std::array<char, COMEFRI_REQUEST_SIZE> request{};
    EXPECT_EQ(comefri().calc_fan(request.data()), COMEFRI_BAD_DUTY);
    // Rounds 1148 bytes up to whole doubles: with 8-byte doubles, 1148 / 8 gives 143, and one more
    // makes 144, or 1152 bytes. An array of double also gives the block double alignment.
    std::array<double, 1148 / sizeof(double) + 1> unknown{};
    std::array<double, COMEFRI_GRAPH_VALUES> curves{};
    int a = 0, b = 0;
    EXPECT_EQ(comefri().GET_GRAPH_RPM(unknown.data(), &a, &b, curves.data()), COMEFRI_NO_CANDIDATE);
    EXPECT_EQ(curves[0], 0.0);

    // Filled with 'x' so that a terminator found afterwards must have been written by the call.
    std::vector<char> reply(EBM_LIST_BUFFER, 'x');
    char *replyText = reply.data();
    EXPECT_GT(ebmPapst().SEARCH_PRODUCTS("1000;200;20;1.204;10000;10000;20;;ebmpapst;0;F;40000;F;", &replyText), 0);
    EXPECT_EQ(replyText, reply.data()) << "the reply pointer is never replaced";
    // memchr is bounded by the buffer size; strlen would run past the end if the reply were not
    // terminated.
    EXPECT_NE(std::memchr(reply.data(), '\0', reply.size()), nullptr);
}

TEST_F(SupplierLibrariesTest, StandInsRefuseBadArguments)
{
    ASSERT_TRUE(LoadComefriLibrary(QString(), kDemo));
    ASSERT_TRUE(LoadEbmLibrary(QString(), kDemo));
    ASSERT_TRUE(SetupHoval({}, kDemo));

    EXPECT_EQ(comefri().SETDLLPATH(nullptr), COMEFRI_NULL);
    // Holds no terminator in its whole length, so the call has to stop at the buffer size and
    // report the text as too long.
    std::array<char, COMEFRI_PATH_BUFFER> unterminated;
    unterminated.fill('a');
    EXPECT_EQ(comefri().SETDLLPATH(unterminated.data()), COMEFRI_TOO_LONG);
    EXPECT_EQ(comefri().SETDLLPATH("/no/such/folder"), COMEFRI_NOT_FOUND);
    EXPECT_EQ(comefri().calc_fan(nullptr), COMEFRI_NULL);

    EXPECT_EQ(ebmPapst().SET_XML_PATH(nullptr), EBM_NULL);
    // The address passed is valid but the buffer it points to is null, a different case from the
    // null argument above.
    char *none = nullptr;
    EXPECT_EQ(ebmPapst().GET_PRODUCTS_PC(&none), EBM_NULL);

    // A null text is refused, while an empty one is accepted: the next call passes empty texts and
    // gets as far as the folder check.
    EXPECT_EQ(sirelib().SetCustomerCodeHoval("", nullptr, "/tmp", ""), SIRELIB_NULL);
    EXPECT_EQ(sirelib().SetCustomerCodeHoval("", "", "/no/such/folder", ""), SIRELIB_NOT_FOUND);
}

struct FailureCase {
    const char *name;
    Layout layout;
    int failingStage; // 0 Comefri, 1 ebm-papst, 2 Hoval: later ones stay untouched
    QStringList boxes; // "<inst>" stands for the installation folder
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// FailureCase. Without it, a failing case would be printed as raw bytes.
void PrintTo(const FailureCase &c, std::ostream *os)
{
    *os << c.name;
}

class SupplierFailureTest : public SupplierLibrariesTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(SupplierFailureTest, ShowsTheBoxesAndStopsStartUp)
{
    const FailureCase &fc = GetParam();
    lay(fc.layout);
    EXPECT_FALSE(InitSupplierLibraries(startup()));

    QStringList expected;
    // Copied by value because replace() changes the string in place and the parameter is const.
    for (QString t : fc.boxes)
        expected << t.replace(QStringLiteral("<inst>"), inst());
    // Compares whole lists, so a missing, extra or reordered box fails too.
    EXPECT_EQ(m_boxes.texts(), expected);
    for (const auto &box : m_boxes.entries()) {
        EXPECT_EQ(box.caption, QStringLiteral("LOAD DLL"));
        EXPECT_EQ(box.flags, unsigned(zolva::platform::MB_OK | zolva::platform::MB_ICONWARNING));
    }
    // With failingStage 1, Comefri must be ready, ebm-papst must not be, and sirelib must have no
    // handle. The handle of the failing library itself is not checked, since a library that lacks
    // an entry point keeps its handle until unload.
    EXPECT_EQ(comefri().ready, fc.failingStage > 0);
    if (fc.failingStage > 0) {
        EXPECT_EQ(ebmPapst().ready, fc.failingStage > 1);
    }
    if (fc.failingStage < 1) {
        EXPECT_EQ(ebmPapst().handle, nullptr);
    }
    if (fc.failingStage < 2) {
        EXPECT_EQ(sirelib().handle, nullptr);
    }
}

// Closing box of a failed stage. Where a more specific text is shown, it comes before this one.
const QString kNoComefri = QStringLiteral("Could not Initialize COMEFRI calculation library");
const QString kNoEbm = QStringLiteral("Could not Initialize EBM calculation library");
const QString kNoHoval = QStringLiteral("Could not Initialize HOVAL calculation library");

// The last argument turns the case name into part of the test name, so names must be unique and
// made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    EveryFailure, SupplierFailureTest,
    ::testing::Values(
        FailureCase{"ComefriMissing", {Lib::Missing}, 0,
                    {QStringLiteral("Could not load comefri\\Aeobb32.dll"), kNoComefri}},
        FailureCase{"ComefriLacksInverterData", {Lib::LacksEntryPoint}, 0, {kNoComefri}},
        FailureCase{"ComefriDatabaseFolderMissing", {Lib::NoDataFolder}, 0,
                    {QStringLiteral("COMEFRI database not found or Failed to open"), kNoComefri}},
        FailureCase{"EbmMissing", {Lib::Present, Lib::Missing}, 1,
                    {QStringLiteral("Could not load data\\EbmPapstFan.dll"), kNoEbm}},
        FailureCase{"EbmLacksTechnicalData", {Lib::Present, Lib::LacksEntryPoint}, 1,
                    {QStringLiteral("Could not load function EbmPapstFan: GET_TECHNICAL_DATA"), kNoEbm}},
        FailureCase{"EbmDataFolderMissing", {Lib::Present, Lib::NoDataFolder}, 1,
                    {QStringLiteral("EbmPapstFan fan error, data file not found in <inst>/data/plug_fans"), kNoEbm}},
        FailureCase{"SirelibMissing", {Lib::Present, Lib::Present, Lib::Missing}, 2,
                    {QStringLiteral("Could not load libsirelib.so"), kNoHoval}},
        FailureCase{"SirelibLacksHovalSetUp", {Lib::Present, Lib::Present, Lib::LacksEntryPoint}, 2,
                    {QStringLiteral("Could not load function sirelib: SetCustomerCodeHoval"), kNoHoval}},
        FailureCase{"HovalFolderMissing", {Lib::Present, Lib::Present, Lib::NoDataFolder}, 2, {kNoHoval}}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(SupplierLibrariesTest, FallbackPlacesInsideTheInstallation)
{
    // The profile's folders hold data but no library: each library comes
    // from its fallback place; Comefri's folder follows it, ebm-papst's does not.
    makeFolder(QStringLiteral("elsewhere/database"));
    place(kDemo + QStringLiteral("/COMEFRI/libaeobb32.so"), QStringLiteral("comefri/libaeobb32.so"));
    makeFolder(QStringLiteral("comefri/database"));
    makeFolder(QStringLiteral("plug"));
    place(kDemo + QStringLiteral("/data/plug_fans/libEbmPapstFan.so"), QStringLiteral("data/libEbmPapstFan.so"));

    // The folder is passed with backslashes to show that a profile path in Windows form is
    // understood. It does contain a database folder, yet the result below is the one beside the
    // library that was found.
    ASSERT_TRUE(LoadComefriLibrary(at(QStringLiteral("elsewhere")).replace(QLatin1Char('/'), QLatin1Char('\\')), inst()));
    // "COMEFRI\" found without regard to case
    EXPECT_EQ(comefri().databaseFolder, at(QStringLiteral("comefri/database")));
    // A relative folder with a trailing backslash is resolved against the installation folder and
    // comes back without the separator.
    ASSERT_TRUE(LoadEbmLibrary(QStringLiteral("plug\\"), inst()));
    EXPECT_EQ(ebmPapst().dataFolder, at(QStringLiteral("plug")));
    EXPECT_TRUE(m_boxes.texts().isEmpty());
}

TEST_F(SupplierLibrariesTest, FolderTooLongForTheLibrarysBufferIsRefused)
{
    // 5 x 60 characters: the folder exists, but not within 260 bytes.
    QString deep = QStringLiteral("x");
    // Adds 5 x 61 characters to the first one, so the relative part alone is 306 long and exceeds
    // 260 wherever the temporary folder lies. Single names of 60 stay within file system limits.
    for (int i = 0; i < 5; ++i)
        deep += QLatin1Char('/') + QString(60, QLatin1Char('d'));
    place(kDemo + QStringLiteral("/COMEFRI/libaeobb32.so"), deep + QStringLiteral("/libaeobb32.so"));
    makeFolder(deep + QStringLiteral("/database"));
    place(kDemo + QStringLiteral("/data/plug_fans/libEbmPapstFan.so"), deep + QStringLiteral("/libEbmPapstFan.so"));

    // The loaders are called directly, not through InitSupplierLibraries, so the closing "Could
    // not Initialize" boxes are not expected below.
    EXPECT_FALSE(LoadComefriLibrary(at(deep), inst()));
    EXPECT_FALSE(LoadEbmLibrary(at(deep), inst()));
    EXPECT_EQ(m_boxes.texts(),
              (QStringList{QStringLiteral("COMEFRI database not found or Failed to open"),
                           QStringLiteral("EbmPapstFan fan error, data file not found in ") + at(deep)}));
}

TEST_F(SupplierLibrariesTest, ExitClosesTheComefriDatabaseThenUnloadsEveryLibrary)
{
    const char *const files[] = {"/COMEFRI/libaeobb32.so", "/data/plug_fans/libEbmPapstFan.so", "/libsirelib.so"};
    // A library an earlier test of this process opened by its own handle
    // (the heat-recovery tests open the plate library) stays mapped for it.
    std::vector<bool> heldElsewhere;
    // Has to be sampled before the load below; afterwards the probe would report these libraries
    // as mapped in any case.
    for (const char *file : files)
        heldElsewhere.push_back(stillLoaded(kDemo + QLatin1String(file)));
    SupplierStartup s;
    s.installationFolder = kDemo;
    ASSERT_TRUE(InitSupplierLibraries(s));
    std::array<char, COMEFRI_REQUEST_SIZE> request{};
    ASSERT_EQ(comefri().calc_fan(request.data()), COMEFRI_BAD_DUTY);

    // Closes the database but leaves the library mapped, so calc_fan can still be called and its
    // answer changes from COMEFRI_BAD_DUTY to COMEFRI_NOT_OPEN.
    CloseComefriDatabase();
    EXPECT_EQ(comefri().calc_fan(request.data()), COMEFRI_NOT_OPEN);
    EXPECT_FALSE(comefri().ready);

    UnloadSupplierLibraries();
    EXPECT_EQ(comefri().handle, nullptr);
    EXPECT_EQ(comefri().calc_fan, nullptr);
    EXPECT_EQ(ebmPapst().handle, nullptr);
    EXPECT_EQ(sirelib().handle, nullptr);
    for (size_t i = 0; i < std::size(files); ++i) {
        if (!heldElsewhere[i]) {
            EXPECT_FALSE(stillLoaded(kDemo + QLatin1String(files[i]))) << files[i];
        }
    }

    // A fresh load starts from a fresh library state.
    ASSERT_TRUE(InitSupplierLibraries(s));
    // COMEFRI_BAD_DUTY and not COMEFRI_NOT_OPEN: loading again has also opened the database again.
    EXPECT_EQ(comefri().calc_fan(request.data()), COMEFRI_BAD_DUTY);
}

TEST_F(SupplierLibrariesTest, TheZiehlAbeggLibraryIsBoundAtFirstUseOnlyAndUnloadedAtExit)
{
    SupplierStartup s;
    s.installationFolder = kDemo;
    ASSERT_TRUE(InitSupplierLibraries(s));
    EXPECT_EQ(fanSelectState().handle, nullptr); // not at start-up
    const QString file = kDemo + QStringLiteral("/libFANSELECT.so");
    EXPECT_FALSE(stillLoaded(file));

    // A folder without it: no box, nothing bound, the next call tries again.
    EXPECT_FALSE(BindFanSelectLibrary(inst()));
    EXPECT_EQ(fanSelectState().FanSelectJson, nullptr);
    EXPECT_TRUE(m_boxes.texts().isEmpty());

    ASSERT_TRUE(BindFanSelectLibrary(kDemo));
    EXPECT_NE(fanSelectState().FanSelectJson, nullptr);
    EXPECT_EQ(fanSelectState().path, file);
    UnloadSupplierLibraries();
    EXPECT_EQ(fanSelectState().handle, nullptr);
    EXPECT_EQ(fanSelectState().FanSelectJson, nullptr);
    EXPECT_FALSE(stillLoaded(file));
}

TEST_F(SupplierLibrariesTest, LibraryLackingAnEntryPointIsStillUnloadedAtExit)
{
    lay({Lib::LacksEntryPoint});
    EXPECT_FALSE(LoadComefriLibrary(QString(), inst()));
    // The failed load keeps its handle, which is what lets the unload below release the library.
    EXPECT_NE(comefri().handle, nullptr);
    EXPECT_NE(comefri().CloseODBC, nullptr); // resolved before the missing one
    UnloadSupplierLibraries();
    EXPECT_EQ(comefri().handle, nullptr);
    EXPECT_FALSE(stillLoaded(at(QStringLiteral("COMEFRI/libaeobb32.so"))));
}

TEST_F(SupplierLibrariesTest, HovalAccessTextsGoOverInTheWindowsCodePage)
{
    place(kIncomplete + QStringLiteral("/recording/libsirelib.so"), QStringLiteral("libsirelib.so"));
    makeFolder(QStringLiteral("HOVAL"));
    HovalSetup h;
    h.mainPass = QString::fromUtf8("Chiave-€-è");
    h.ptPass = QString::fromUtf8("pt-ü…");
    h.rtnPass = QString::fromUtf8("rtn-Ω"); // not in the code page
    ASSERT_TRUE(SetupHoval(h, inst()));
    auto recorded = reinterpret_cast<const char *(*)(int)>(::dlsym(sirelib().handle, "RecordedHovalText"));
    ASSERT_NE(recorded, nullptr);
    // One byte per character: the euro sign becomes 0x80 and è becomes 0xE8. In UTF-8 they would
    // take three and two bytes.
    EXPECT_EQ(QByteArray(recorded(0)), QByteArray("Chiave-\x80-\xe8"));
    EXPECT_EQ(QByteArray(recorded(1)), QByteArray("pt-\xfc\x85"));
    EXPECT_EQ(QByteArray(recorded(3)), QByteArray("rtn-?"));
    // The folder is a file name of this system, not a Windows text.
    EXPECT_EQ(QByteArray(recorded(2)), QFile::encodeName(at(QStringLiteral("HOVAL"))));
}
