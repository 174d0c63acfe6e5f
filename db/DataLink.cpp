/*
 * Turns a "Key=Value;..." text into a checked DataLink, and a DataLink back into such a text. The
 * parser maps each key's spelling to one canonical name and yields key and value pairs;
 * ExtendDataLink lays them over a base link and then checks the result as a whole. Links built
 * from a string or a file take that same step over an empty base. No database is opened here, and
 * no state is kept between calls.
 */
#include "db/DataLink.h"

#include "platform/Paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

namespace zolva::db {

namespace {

// Canonical key for each accepted spelling.
QString canonicalKey(const QString &key)
{
    // Aliases must be lower case, because the key is lowered before the comparison. The second
    // column must be a name ExtendDataLink tests for, or the value would be parsed and then
    // silently dropped.
    static const struct {
        const char *alias;
        const char *key;
    } aliases[] = {
        {"driver", "Driver"},     {"provider", "Driver"},      {"database", "Database"},
        {"data source", "Database"}, {"dbname", "Database"},   {"initial catalog", "Database"},
        {"dsn", "Database"},      {"host", "Host"},            {"server", "Host"},
        {"port", "Port"},         {"user", "User"},            {"user id", "User"},
        {"uid", "User"},          {"password", "Password"},    {"pwd", "Password"},
        {"options", "Options"},
    };
    const QString k = key.trimmed().toLower();
    for (const auto &a : aliases)
        if (k == QLatin1String(a.alias))
            return QLatin1String(a.key);
    return QString();
}

// Gives Qt's own driver name, which other code compares exactly, so "Postgres" becomes "QPSQL". An
// unknown name gives an empty string, which ExtendDataLink reports as an error.
QString canonicalDriver(const QString &value)
{
    const QString v = value.trimmed().toLower();
    if (v == QLatin1String("qsqlite") || v == QLatin1String("sqlite") || v == QLatin1String("sqlite3"))
        return QStringLiteral("QSQLITE");
    if (v == QLatin1String("qpsql") || v == QLatin1String("postgresql") || v == QLatin1String("postgres"))
        return QStringLiteral("QPSQL");
    if (v == QLatin1String("qodbc") || v == QLatin1String("odbc"))
        return QStringLiteral("QODBC");
    return QString();
}

// Quotes only what the parser would misread bare: a ";" would end the value, a leading "{" would
// open a braced one, and outer spaces would be trimmed. Inner quotes are doubled, so a;"b becomes
// "a;""b".
QString quoteValue(const QString &v)
{
    if (!v.contains(QLatin1Char(';')) && !v.contains(QLatin1Char('"')) && !v.startsWith(QLatin1Char('{')) && v.trimmed() == v)
        return v;
    QString q = v;
    q.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + q + QLatin1Char('"');
}

} // namespace

Result<QList<QPair<QString, QString>>> ParseConnectionString(const QString &text)
{
    QList<QPair<QString, QString>> out;
    const int n = text.size();
    int i = 0;
    while (i < n) {
        // key
        const int eq = text.indexOf(QLatin1Char('='), i);
        const int semi = text.indexOf(QLatin1Char(';'), i);
        // Without an "=" before the next ";" the segment has no value. A blank one, as between two
        // semicolons, is skipped; one with text is an error.
        if (eq < 0 || (semi >= 0 && semi < eq)) {
            const QString rest = text.mid(i, semi < 0 ? -1 : semi - i).trimmed();
            if (!rest.isEmpty())
                return Error::literal(QStringLiteral("Connection string: \"%1\" has no value").arg(rest));
            i = semi < 0 ? n : semi + 1;
            continue;
        }
        const QString rawKey = text.mid(i, eq - i).trimmed();
        const QString key = canonicalKey(rawKey);
        if (key.isEmpty())
            return Error::literal(QStringLiteral("Connection string: unknown key \"%1\"").arg(rawKey));
        // value
        int j = eq + 1;
        while (j < n && text[j] == QLatin1Char(' '))
            ++j;
        QString value;
        if (j < n && (text[j] == QLatin1Char('"') || text[j] == QLatin1Char('{'))) {
            const QChar close = text[j] == QLatin1Char('"') ? QLatin1Char('"') : QLatin1Char('}');
            ++j;
            bool closed = false;
            while (j < n) {
                if (text[j] == close) {
                    // A doubled quote stands for one, so "a""b" yields a"b. Braces have no such
                    // escape: the first "}" ends the value.
                    if (close == QLatin1Char('"') && j + 1 < n && text[j + 1] == close) {
                        value += close;
                        j += 2;
                        continue;
                    }
                    closed = true;
                    ++j;
                    break;
                }
                value += text[j++];
            }
            if (!closed)
                return Error::literal(QStringLiteral("Connection string: unterminated value of \"%1\"").arg(rawKey));
            while (j < n && text[j] == QLatin1Char(' '))
                ++j;
            if (j < n && text[j] != QLatin1Char(';'))
                return Error::literal(QStringLiteral("Connection string: text after the value of \"%1\"").arg(rawKey));
        } else {
            // A bare value runs to the next ";", so it may hold "=" itself: Options=a=b gives a=b.
            const int end = text.indexOf(QLatin1Char(';'), j);
            value = text.mid(j, end < 0 ? -1 : end - j).trimmed();
            j = end < 0 ? n : end;
        }
        // Canonical names are compared, so Server=a;Host=b is refused as Host given twice.
        for (const auto &kv : out)
            if (kv.first == key)
                return Error::literal(QStringLiteral("Connection string: \"%1\" given twice").arg(key));
        out.append({key, value});
        i = j < n ? j + 1 : n;
    }
    return out;
}

Result<DataLink> DataLinkFromConnectionString(const QString &text, const QString &baseFolder)
{
    return ExtendDataLink(DataLink{}, text, baseFolder);
}

Result<DataLink> ExtendDataLink(const DataLink &base, const QString &text, const QString &baseFolder)
{
    Result<QList<QPair<QString, QString>>> parsed = ParseConnectionString(text);
    if (!parsed)
        return parsed.error();
    // A key with nothing after its "=" still replaces the base's value with an empty one; for
    // Driver, Database or Port that ends in an error.
    DataLink link = base;
    // These tell a value named in this text from one kept from the base: over a QSQLITE base,
    // Driver=QPSQL alone is refused, while Driver=sqlite alone is no change of driver.
    bool driverGiven = false, databaseGiven = false;
    for (const auto &[key, value] : parsed.value()) {
        if (key == QLatin1String("Driver")) {
            link.driver = canonicalDriver(value);
            if (link.driver.isEmpty())
                return Error::literal(QStringLiteral("Data link: unknown driver \"%1\"").arg(value));
            driverGiven = true;
        } else if (key == QLatin1String("Database")) {
            link.database = value;
            databaseGiven = true;
        } else if (key == QLatin1String("Host")) {
            link.host = value;
        } else if (key == QLatin1String("Port")) {
            bool ok = false;
            link.port = value.toInt(&ok);
            if (!ok || link.port <= 0 || link.port > 65535)
                return Error::literal(QStringLiteral("Data link: invalid port \"%1\"").arg(value));
        } else if (key == QLatin1String("User")) {
            link.user = value;
        } else if (key == QLatin1String("Password")) {
            link.password = value;
        } else if (key == QLatin1String("Options")) {
            link.options = value;
        }
    }
    if (link.driver.isEmpty())
        return Error::literal(QStringLiteral("Data link: no Driver given"));
    // Another driver never takes the database of the one it replaces.
    if (driverGiven && link.driver != base.driver && !base.driver.isEmpty() && !databaseGiven)
        return Error::literal(QStringLiteral("Data link: the driver %1 needs its own Database").arg(link.driver));
    if (link.database.isEmpty())
        return Error::literal(QStringLiteral("Data link: no Database given"));
    // A host or port kept from the base counts here just like one in the text.
    if (link.driver == QLatin1String("QSQLITE")) {
        if (!link.host.isEmpty() || link.port != -1)
            return Error::literal(QStringLiteral("Data link: an SQLite link takes no Host or Port"));
        QString path = platform::toNativePath(link.database);
        // With an empty baseFolder a relative path stays relative.
        if (QFileInfo(path).isRelative() && !baseFolder.isEmpty())
            path = platform::joinPath(baseFolder, path);
        // Tidies the text only, data/../a.db to a.db; whether the file exists is not checked here.
        link.database = QDir::cleanPath(path);
    }
    return link;
}

Result<DataLink> ReadDataLink(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return Error::literal(QStringLiteral("Could not open the data link file '%1'.").arg(path));
    // A connection string beyond the first 64 KiB is not found.
    const QByteArray bytes = f.read(64 * 1024);
    QString text;
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")) {
        auto dec = QStringDecoder(QStringDecoder::Utf16);
        text = dec(bytes);
    } else {
        auto dec = QStringDecoder(QStringDecoder::Utf8);
        text = dec(bytes);
        if (dec.hasError())
            return Error::literal(QStringLiteral("The data link file '%1' is not text.").arg(path));
    }
    // U+FEFF is not white space, so trimmed() would leave it in place and the first key would not
    // be recognised.
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    // A relative SQLite path counts from the link file's own folder, not from the current one.
    const QString folder = QFileInfo(path).absolutePath();
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (const QString &raw : lines) {
        // Trimming also drops the "\r" of Windows line ends.
        const QString line = raw.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char(';')) || line.startsWith(QLatin1Char('#'))
            || line.startsWith(QLatin1Char('[')))
            continue;
        // The first such line decides: an error in it is returned, and later lines are not tried.
        return DataLinkFromConnectionString(line, folder);
    }
    return Error::literal(QStringLiteral("The data link file '%1' holds no connection string.").arg(path));
}

// Unset optional fields are left out; for the port this is needed, as Port=-1 would be refused on
// reading.
QString ToConnectionString(const DataLink &link)
{
    QStringList parts;
    parts << QStringLiteral("Driver=") + link.driver;
    parts << QStringLiteral("Database=") + quoteValue(link.database);
    if (!link.host.isEmpty())
        parts << QStringLiteral("Host=") + quoteValue(link.host);
    if (link.port > 0)
        parts << QStringLiteral("Port=%1").arg(link.port);
    if (!link.user.isEmpty())
        parts << QStringLiteral("User=") + quoteValue(link.user);
    if (!link.password.isEmpty())
        parts << QStringLiteral("Password=") + quoteValue(link.password);
    if (!link.options.isEmpty())
        parts << QStringLiteral("Options=") + quoteValue(link.options);
    return parts.join(QLatin1Char(';'));
}

} // namespace zolva::db
