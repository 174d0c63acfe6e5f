#include "platform/DeploymentSettings.h"

#include <QByteArrayView>
#include <QFile>

#include <ini.h>

#include <mutex>

namespace zolva::platform {

namespace {
QString foldedKey(const QString &section, const QString &key)
{
    return section.trimmed().toLower() + QLatin1Char('\n') + key.trimmed().toLower();
}
} // namespace

QString DeploymentSettings::defaultPath()
{
    const QString env = qEnvironmentVariable("ZOLVA_DEPLOYMENT");
    return env.isEmpty() ? QStringLiteral("/etc/zolva/deployment.ini") : env;
}

bool DeploymentSettings::load(const QString &path)
{
    m_values.clear();
    m_path = path;
    QFile f(path);
    if (!f.exists())
        return true;
    if (!f.open(QIODevice::ReadOnly))
        return false;
    return parse(f.readAll());
}

namespace {

// inih, as the distribution builds it, ends a value at " ;" (an inline
// comment), splits a line at ":" as well as "=", and reads an indented line
// as more of the value before it; this file has none of these. The reader
// therefore hands inih each line without its indentation, with "=" the only
// separator and no inline comment: ";" and ":" travel as control characters
// the handler turns back.
constexpr char kSemicolon = '\x1f';
constexpr char kColon = '\x1e';

struct LineSource {
    const QByteArray &text;
    qsizetype pos = 0;
    bool dropped = false; // a line inih could not take whole
};

char *nextLine(char *out, int size, void *stream)
{
    auto &src = *static_cast<LineSource *>(stream);
    if (src.pos >= src.text.size())
        return nullptr;
    qsizetype end = src.text.indexOf('\n', src.pos);
    if (end < 0)
        end = src.text.size();
    QByteArrayView line(src.text.constData() + src.pos, end - src.pos);
    src.pos = end + 1;
    while (!line.isEmpty() && (line.front() == ' ' || line.front() == '\t' || line.front() == '\r'))
        line = line.sliced(1);
    // A cut value would be a wrong secret: such a line is dropped whole.
    if (line.size() + 2 > size || line.contains(kSemicolon) || line.contains(kColon)) {
        src.dropped = true;
        line = {};
    }
    const bool comment = !line.isEmpty() && (line.front() == ';' || line.front() == '#');
    char *p = out;
    for (const char c : line)
        *p++ = comment ? c : c == ';' ? kSemicolon : c == ':' ? kColon : c;
    *p++ = '\n';
    *p = '\0';
    return out;
}

QString restored(const char *text)
{
    QByteArray bytes(text);
    bytes.replace(kSemicolon, ';').replace(kColon, ':');
    return QString::fromUtf8(bytes);
}

int storeValue(void *user, const char *section, const char *name, const char *value)
{
    auto &values = *static_cast<QHash<QString, QString> *>(user);
    const QString key = restored(name).trimmed();
    if (key.isEmpty() || !value)
        return 1;
    QString text = restored(value).trimmed();
    if (text.size() >= 2 && text.startsWith(QLatin1Char('"')) && text.endsWith(QLatin1Char('"')))
        text = text.mid(1, text.size() - 2);
    values.insert(foldedKey(restored(section), key), text);
    return 1;
}

} // namespace

bool DeploymentSettings::parse(const QByteArray &text)
{
    // A line without "=" is skipped, as inih reports and goes on.
    LineSource src{text};
    ini_parse_stream(&nextLine, &src, &storeValue, &m_values);
    return !src.dropped;
}

std::optional<QString> DeploymentSettings::value(const QString &section, const QString &key) const
{
    const auto it = m_values.constFind(foldedKey(section, key));
    if (it == m_values.constEnd())
        return std::nullopt;
    return *it;
}

namespace {
std::mutex g_mutex;
DeploymentSettings &store()
{
    static DeploymentSettings s;
    return s;
}
bool g_loaded = false;
} // namespace

const DeploymentSettings &deploymentSettings()
{
    std::lock_guard lock(g_mutex);
    if (!g_loaded) {
        store().load(DeploymentSettings::defaultPath());
        g_loaded = true;
    }
    return store();
}

void reloadDeploymentSettings()
{
    std::lock_guard lock(g_mutex);
    store().load(DeploymentSettings::defaultPath());
    g_loaded = true;
}

} // namespace zolva::platform
