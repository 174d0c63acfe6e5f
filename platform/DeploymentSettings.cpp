#include "platform/DeploymentSettings.h"

#include <QFile>
#include <QFileInfo>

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
    parse(f.readAll());
    return true;
}

void DeploymentSettings::parse(const QByteArray &text)
{
    QString section;
    const QStringList lines = QString::fromUtf8(text).split(QLatin1Char('\n'));
    for (QString line : lines) {
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char(';')) || line.startsWith(QLatin1Char('#')))
            continue;
        if (line.startsWith(QLatin1Char('['))) {
            const qsizetype end = line.indexOf(QLatin1Char(']'));
            section = line.mid(1, end < 0 ? -1 : end - 1).trimmed();
            continue;
        }
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (eq <= 0)
            continue;
        QString value = line.mid(eq + 1).trimmed();
        if (value.size() >= 2 && value.startsWith(QLatin1Char('"')) && value.endsWith(QLatin1Char('"')))
            value = value.mid(1, value.size() - 2);
        m_values.insert(foldedKey(section, line.left(eq)), value);
    }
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
