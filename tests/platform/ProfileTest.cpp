/*
 * Runs the platform layer against real files, environment variables and a D-Bus daemon: the ini
 * profile, the deployment settings, the Windows-1252 conversion and the registration of the
 * automation server. Tests that write under the XDG folders create an XdgHome first, so that paths
 * resolve inside a temporary folder. Whether a write was skipped is read from the file's inode, as
 * the contents would look the same either way. The environment belongs to the whole process, so
 * each variable a test sets is unset again when the test runs to its end.
 */
#include "platform/Ansi.h"
#include "platform/AutomationServer.h"
#include "platform/DeploymentSettings.h"
#include "platform/Profile.h"
#include "support/TempDir.h"

#include <QDBusConnection>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace zolva::platform;

namespace {
// Points the XDG folders at a fresh folder for one test.
struct XdgHome {
    zolva::test::TempDir dir;
    // Tests declare this object before the Profile or server they check, so the variables are in
    // place first. The member dir is already built when its paths are used here.
    XdgHome()
    {
        qputenv("XDG_CONFIG_HOME", dir.file(QStringLiteral("config")).toUtf8());
        qputenv("XDG_DATA_HOME", dir.file(QStringLiteral("data")).toUtf8());
    }
    // Unsets the variables and does not restore earlier values, so a later test that needs private
    // folders has to create its own XdgHome.
    ~XdgHome()
    {
        qunsetenv("XDG_CONFIG_HOME");
        qunsetenv("XDG_DATA_HOME");
    }
};
// The file's inode: a rewrite (a new file renamed over it) changes it.
ino_t inodeOf(const QString &path)
{
    // Zero means that stat failed. A caller comparing two results has to rule zero out first, or
    // two failures would look like an unchanged file.
    struct stat st {};
    return ::stat(path.toLocal8Bit().constData(), &st) == 0 ? st.st_ino : 0;
}
} // namespace

TEST(Profile, SectionsAndNamesMatchWithoutCase)
{
    XdgHome xdg;
    Profile p;
    // Without a key a read gives the caller's default, while a write reports false.
    EXPECT_EQ(p.getString(QStringLiteral("Options"), QStringLiteral("UserName"), QStringLiteral("d")), QStringLiteral("d"));
    EXPECT_FALSE(p.writeString(QStringLiteral("Options"), QStringLiteral("UserName"), QStringLiteral("x"))); // no key yet
    p.setRegistryKey(QStringLiteral("Orvel\\Mirten"));
    // The backslash in the key becomes a folder level below XDG_CONFIG_HOME.
    EXPECT_EQ(p.filePath(), xdg.dir.file(QStringLiteral("config/Orvel/Mirten/Zolva.ini")));
    ASSERT_TRUE(p.writeString(QStringLiteral("Options"), QStringLiteral("UserName"), QStringLiteral("Anna")));
    // The same entry in other letters: this has to replace Anna, not add a line. The count of 2
    // below, UserName and the Skip value, depends on it.
    ASSERT_TRUE(p.writeString(QStringLiteral("OPTIONS"), QStringLiteral("username"), QStringLiteral("Bea")));
    ASSERT_TRUE(p.writeInt(QStringLiteral("options"), QStringLiteral("Skip defval on reports"), 0));
    EXPECT_EQ(p.getString(QStringLiteral("oPtIoNs"), QStringLiteral("USERNAME")), QStringLiteral("Bea"));
    // A stored 0 has to come back as 0; taking it for a missing value would give the default 5.
    EXPECT_EQ(p.getInt(QStringLiteral("Options"), QStringLiteral("skip DEFVAL on reports"), 5), 0);
    EXPECT_EQ(p.getInt(QStringLiteral("Options"), QStringLiteral("UserName"), 5), 5); // not a number
    EXPECT_EQ(p.entries(QStringLiteral("OPTIONS")).size(), 2);
    // One section and one value in the file, spelled as first written.
    QSettings s(p.filePath(), QSettings::IniFormat);
    EXPECT_EQ(s.childGroups(), QStringList{QStringLiteral("Options")});
    EXPECT_EQ(s.value(QStringLiteral("Options/UserName")).toString(), QStringLiteral("Bea"));
    // Values with commas come back whole.
    ASSERT_TRUE(p.writeString(QStringLiteral("Path"), QStringLiteral("DocPath"), QStringLiteral("/a,b/c")));
    // QSettings reads an unquoted ini value with commas as a list, and toString() on a list of
    // several items is empty, so the path must be stored and read in a way that avoids this.
    EXPECT_EQ(p.getString(QStringLiteral("path"), QStringLiteral("docpath")), QStringLiteral("/a,b/c"));
}

TEST(Profile, AValueAlreadyStoredLeavesTheFileAsItIs)
{
    XdgHome xdg;
    Profile p;
    p.setRegistryKey(QStringLiteral("Orvel\\Mirten"));
    ASSERT_TRUE(p.writeString(QStringLiteral("Options"), QStringLiteral("Nation"), QStringLiteral("IT")));
    // An empty value counts as stored. The repeat below has to tell it from a missing one, or the
    // file would be rewritten.
    ASSERT_TRUE(p.writeString(QStringLiteral("Options"), QStringLiteral("Empty"), QString()));
    const ino_t written = inodeOf(p.filePath());
    ASSERT_NE(written, ino_t(0));
    EXPECT_TRUE(p.writeString(QStringLiteral("OPTIONS"), QStringLiteral("nation"), QStringLiteral("IT")));
    EXPECT_TRUE(p.writeString(QStringLiteral("Options"), QStringLiteral("Empty"), QString()));
    // Both repeats report success without a rewrite, the first although its section and name are
    // spelled in other case than the stored ones.
    EXPECT_EQ(inodeOf(p.filePath()), written);
    // A changed value, and a new one, reach the file.
    // (Checked after one rewrite: a second may reuse the first file's inode.)
    EXPECT_TRUE(p.writeString(QStringLiteral("Options"), QStringLiteral("Nation"), QStringLiteral("DE")));
    EXPECT_NE(inodeOf(p.filePath()), written);
    // The name is not in the file yet, so even an empty value must be written. Comparing values
    // alone would find empty equal to empty and skip it.
    EXPECT_TRUE(p.writeString(QStringLiteral("Options"), QStringLiteral("New"), QString()));
    QSettings s(p.filePath(), QSettings::IniFormat);
    EXPECT_EQ(s.value(QStringLiteral("Options/Nation")).toString(), QStringLiteral("DE"));
    EXPECT_TRUE(s.contains(QStringLiteral("Options/New")));
}

TEST(Profile, KeysNeverLeaveTheConfigFolder)
{
    // Each ".." turns into "_", so the key cannot climb out of its parent folder.
    EXPECT_EQ(Profile::keyFolder(QStringLiteral("../../etc")), QStringLiteral("_/_/etc"));
    // Separators at either end fall away and a backslash counts as one, so an absolute path turns
    // into a relative one.
    EXPECT_EQ(Profile::keyFolder(QStringLiteral("/abs\\Mirten/")), QStringLiteral("abs/Mirten"));
    // An empty key still names a folder of its own, not the config folder itself.
    EXPECT_EQ(Profile::keyFolder(QString()), QStringLiteral("_"));
}

TEST(DeploymentSettings, ReadsSecretsWithoutCaseAndWithQuotes)
{
    DeploymentSettings s;
    // The bytes are UTF-8. Only the first "=" separates name and value, so "=x" stays in the
    // value, while the blank at the end of the unquoted value is trimmed.
    s.parse("; comment\n[Passphrases]\nBrandConfigPassphrase = p\xc3\xa9 \xe2\x82\xac=x \n"
            "Quoted=\"  keep blanks  \"\n[databases]\nMacchine=pw\n");
    EXPECT_EQ(s.value(QStringLiteral("PASSPHRASES"), QStringLiteral("brandconfigpassphrase")),
              std::optional<QString>(QString::fromUtf8("pé €=x")));
    // The quotes are removed, but they protect the blanks inside them.
    EXPECT_EQ(s.value(QStringLiteral("Passphrases"), QStringLiteral("Quoted")), std::optional<QString>(QStringLiteral("  keep blanks  ")));
    EXPECT_EQ(s.value(QStringLiteral("Databases"), QStringLiteral("MACCHINE")), std::optional<QString>(QStringLiteral("pw")));
    EXPECT_FALSE(s.value(QStringLiteral("Passphrases"), QStringLiteral("Missing")).has_value());
    zolva::test::TempDir dir;
    // An absent file loads successfully as an empty set, and the values parsed before are gone, as
    // the next check shows.
    EXPECT_TRUE(s.load(dir.file(QStringLiteral("absent.ini"))));
    EXPECT_FALSE(s.value(QStringLiteral("Databases"), QStringLiteral("MACCHINE")).has_value());
    // The variable wins over the built-in path, which comes back once it is unset.
    qputenv("ZOLVA_DEPLOYMENT", "/somewhere/d.ini");
    EXPECT_EQ(DeploymentSettings::defaultPath(), QStringLiteral("/somewhere/d.ini"));
    qunsetenv("ZOLVA_DEPLOYMENT");
    EXPECT_EQ(DeploymentSettings::defaultPath(), QStringLiteral("/etc/zolva/deployment.ini"));
}

// inih's own habits (inline comments, ":" as a separator, indented lines
// continuing a value, lines cut at its buffer) are not this file's reading.
TEST(DeploymentSettings, ReadsEveryLineAsItStands)
{
    DeploymentSettings s;
    const QByteArray longValue(300, 'k');
    // The text opens with a UTF-8 byte order mark. Unless it is skipped, the first line is no
    // section header and the names below it lose their section.
    EXPECT_TRUE(s.parse("\xef\xbb\xbf[Databases]\n"
                        "Semicolon = pa ;ss # word\n"
                        "Quoted=\"with ;semicolon\"\n"
                        "Key:Colon=v:w\n"
                        "Indented=first\n"
                        "   Second=indented\n"
                        "noequals\n"
                        "=novalue\n"
                        "Empty=\n"));
    // std::nullopt marks a name that must be absent, an empty QString one that is present without
    // text; the comparison tells them apart. "Key" must be absent because "Key:Colon" is one whole
    // name.
    const struct {
        const char *key;
        std::optional<QString> value;
    } cases[] = {
        {"Semicolon", QStringLiteral("pa ;ss # word")},
        {"Quoted", QStringLiteral("with ;semicolon")},
        {"Key:Colon", QStringLiteral("v:w")},
        {"Key", std::nullopt},
        {"Indented", QStringLiteral("first")},
        {"Second", QStringLiteral("indented")},
        {"noequals", std::nullopt},
        {"Empty", QString()},
    };
    for (const auto &c : cases)
        EXPECT_EQ(s.value(QStringLiteral("databases"), QLatin1String(c.key)), c.value) << c.key;

    // A line too long for inih is dropped whole, never cut, and said so.
    DeploymentSettings big;
    // The result false reports the dropped line, yet parsing goes on and Short, which follows it,
    // is stored.
    EXPECT_FALSE(big.parse("[Passphrases]\nLong=" + longValue + "\nShort=s\n"));
    EXPECT_FALSE(big.value(QStringLiteral("Passphrases"), QStringLiteral("Long")).has_value());
    EXPECT_EQ(big.value(QStringLiteral("Passphrases"), QStringLiteral("Short")), std::optional<QString>(QStringLiteral("s")));
    zolva::test::TempDir dir;
    QFile file(dir.file(QStringLiteral("d.ini")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[Passphrases]\nLong=" + longValue + "\n");
    file.close();
    // load() passes on the failure for the long line, although it returns true for a file that
    // does not exist.
    EXPECT_FALSE(big.load(file.fileName()));
}

TEST(Ansi, IsWindows1252)
{
    // Between 0x80 and 0x9F Windows-1252 has characters where Latin-1 has control codes, so the
    // last three letters tell the two apart; é is 0xE9 in both.
    EXPECT_EQ(toAnsi(QString::fromUtf8("é€Š™")), QByteArray("\xe9\x80\x8a\x99"));
    // The emoji takes two UTF-16 units in a QString, so five units come out as four bytes.
    EXPECT_EQ(toAnsi(QString::fromUtf8("a日😀b")), QByteArray("a??b")); // one "?" per code point
    EXPECT_EQ(fromAnsi("\x80\xe0\x9c"), QString::fromUtf8("€àœ"));
    EXPECT_EQ(ansiRoundTrip(QString::fromUtf8("Città 日")), QString::fromUtf8("Città ?"));
}

TEST(AutomationServer, RegistrationFilesComeAndGo)
{
    XdgHome xdg;
    zolva::test::TempDir run;
    // initialize() depends on this folder being there; the server named broken, at the end, fails
    // without it.
    qputenv("XDG_RUNTIME_DIR", run.path().toUtf8());
    AutomationServer server({QStringLiteral("{1}"), QStringLiteral("Zolva.Test"), QStringLiteral("{2}"), QStringLiteral("1.0")});
    ASSERT_TRUE(server.initialize().ok());
    ASSERT_TRUE(server.updateRegistry(QStringLiteral("/opt/zolva/Zolva")));
    ASSERT_TRUE(server.registerTypeLib());
    QFile service(server.serviceFile());
    ASSERT_TRUE(service.open(QIODevice::ReadOnly));
    EXPECT_TRUE(service.readAll().contains("Exec=\"/opt/zolva/Zolva\" /Automation"));
    // The same QFile is opened again after the rewrite, and open() fails on a file that is still
    // open.
    service.close();
    // The next start finds its file as it would write it and leaves it; a
    // moved program rewrites it.
    const ino_t written = inodeOf(server.serviceFile());
    ASSERT_TRUE(server.updateRegistry(QStringLiteral("/opt/zolva/Zolva")));
    EXPECT_EQ(inodeOf(server.serviceFile()), written);
    ASSERT_TRUE(server.updateRegistry(QStringLiteral("/opt/zolva2/Zolva")));
    ASSERT_TRUE(service.open(QIODevice::ReadOnly));
    EXPECT_TRUE(service.readAll().contains("Exec=\"/opt/zolva2/Zolva\" /Automation"));
    service.close();
    EXPECT_TRUE(QFile::exists(server.interfaceFile()));
    EXPECT_TRUE(server.removeRegistry());
    EXPECT_TRUE(server.unregisterTypeLib());
    EXPECT_FALSE(QFile::exists(server.serviceFile()));
    EXPECT_TRUE(server.removeRegistry()); // nothing there is fine
    // The running-object rule: the first asker holds the lock, a second object is refused.
    EXPECT_FALSE(server.isRunningObjectActive());
    AutomationServer other({QStringLiteral("{1}"), QStringLiteral("Zolva.Test"), QStringLiteral("{2}"), QStringLiteral("1.0")});
    ASSERT_TRUE(other.initialize().ok());
    // Both servers live in this one process, so the lock has to hold between objects, not only
    // between processes.
    EXPECT_TRUE(other.isRunningObjectActive());
    qputenv("XDG_RUNTIME_DIR", (run.path() + QStringLiteral("/missing")).toUtf8());
    AutomationServer broken({QStringLiteral("{1}"), QStringLiteral("Zolva.Test"), QStringLiteral("{2}"), QStringLiteral("1.0")});
    EXPECT_FALSE(broken.initialize().ok());
    qunsetenv("XDG_RUNTIME_DIR");
}

TEST(AutomationServer, BusNameMarksTheRunningObject)
{
    if (QStandardPaths::findExecutable(QStringLiteral("dbus-daemon")).isEmpty())
        GTEST_SKIP() << "dbus-daemon is not installed";
    QProcess bus;
    // With --nofork the daemon stays the direct child, so terminate() reaches it. Its address goes
    // to standard output, where readLine() picks it up. A bus of its own keeps the test away from
    // the names on the user's session bus.
    bus.start(QStringLiteral("dbus-daemon"), {QStringLiteral("--session"), QStringLiteral("--nofork"),
                                              QStringLiteral("--print-address=1")});
    ASSERT_TRUE(bus.waitForReadyRead(10000));
    const QString address = QString::fromUtf8(bus.readLine()).trimmed();
    zolva::test::TempDir run;
    qputenv("XDG_RUNTIME_DIR", run.path().toUtf8());
    {
        // Two connection names give two separate clients on the bus, so a name owned through one
        // is seen as taken from the other. The block ends the servers before the connections are
        // closed.
        QDBusConnection a = QDBusConnection::connectToBus(address, QStringLiteral("zolva-a"));
        QDBusConnection b = QDBusConnection::connectToBus(address, QStringLiteral("zolva-b"));
        ASSERT_TRUE(a.isConnected() && b.isConnected());
        AutomationServer first({QStringLiteral("{A}"), QStringLiteral("Zolva.BusTest"), QStringLiteral("{L}"), QStringLiteral("1.0")});
        AutomationServer second({QStringLiteral("{B}"), QStringLiteral("Zolva.BusTest"), QStringLiteral("{L}"), QStringLiteral("1.0")});
        first.useConnection(a);
        second.useConnection(b);
        ASSERT_TRUE(first.initialize().ok() && second.initialize().ok());
        // The class id {B} has a lock file of its own and nobody owns the bus name yet, so nothing
        // marks the object as running.
        EXPECT_FALSE(second.isRunningObjectActive());
        QObject document;
        ASSERT_TRUE(first.registerRunningObject(&document));
        // Another lock file (other class id), but the bus name is taken.
        AutomationServer third({QStringLiteral("{C}"), QStringLiteral("Zolva.BusTest"), QStringLiteral("{L}"), QStringLiteral("1.0")});
        third.useConnection(b);
        ASSERT_TRUE(third.initialize().ok());
        EXPECT_TRUE(third.isRunningObjectActive());
    }
    // Qt keeps named connections in a process-wide list, so they outlive the local variables until
    // they are removed by name.
    QDBusConnection::disconnectFromBus(QStringLiteral("zolva-a"));
    QDBusConnection::disconnectFromBus(QStringLiteral("zolva-b"));
    bus.terminate();
    bus.waitForFinished(5000);
    qunsetenv("XDG_RUNTIME_DIR");
}
