#include "platform/Profile.h"
#include "platform/ProfileWrites.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>

#include <atomic>
#include <optional>

namespace zolva::platform {

namespace {
std::atomic<quint64> g_writes{0};
} // namespace

quint64 ProfileWritesSoFar() { return g_writes.load(std::memory_order_acquire); }

Profile::Profile() = default;
Profile::~Profile() = default;

QString Profile::configRoot()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
}

QString Profile::keyFolder(const QString &key)
{
    QString k = key;
    k.replace(QLatin1Char('\\'), QLatin1Char('/'));
    QStringList parts;
    for (QString part : k.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        part = part.trimmed();
        if (part.isEmpty())
            continue;
        if (part == QLatin1String(".") || part == QLatin1String(".."))
            part = QStringLiteral("_");
        parts << part;
    }
    if (parts.isEmpty())
        parts << QStringLiteral("_");
    return parts.join(QLatin1Char('/'));
}

void Profile::setRegistryKey(const QString &key, const QString &appName)
{
    std::lock_guard lock(m_mutex);
    const QString folder = configRoot() + QLatin1Char('/') + keyFolder(key);
    QDir().mkpath(folder);
    m_settings = std::make_unique<QSettings>(folder + QLatin1Char('/') + appName + QStringLiteral(".ini"),
                                             QSettings::IniFormat);
    g_writes.fetch_add(1, std::memory_order_acq_rel);
}

bool Profile::isOpen() const
{
    std::lock_guard lock(m_mutex);
    return m_settings != nullptr;
}

QString Profile::filePath() const
{
    std::lock_guard lock(m_mutex);
    return m_settings ? m_settings->fileName() : QString();
}

namespace {
QString findNoCase(const QStringList &names, const QString &name)
{
    for (const QString &n : names)
        if (n.compare(name, Qt::CaseInsensitive) == 0)
            return n;
    return {};
}
} // namespace

QString Profile::resolveKey(const QString &section, const QString &entry) const
{
    QString group = findNoCase(m_settings->childGroups(), section);
    if (group.isEmpty())
        return section + QLatin1Char('/') + entry;
    m_settings->beginGroup(group);
    QString key = findNoCase(m_settings->childKeys(), entry);
    m_settings->endGroup();
    return group + QLatin1Char('/') + (key.isEmpty() ? entry : key);
}

std::optional<QString> Profile::readRaw(const QString &section, const QString &entry) const
{
    if (!m_settings)
        return std::nullopt;
    const QString key = resolveKey(section, entry);
    if (!m_settings->contains(key))
        return std::nullopt;
    const QVariant v = m_settings->value(key);
    // An unquoted value with commas comes back as a list.
    if (v.typeId() == QMetaType::QStringList)
        return v.toStringList().join(QLatin1Char(','));
    return v.toString();
}

QString Profile::getString(const QString &section, const QString &entry, const QString &def) const
{
    std::lock_guard lock(m_mutex);
    return readRaw(section, entry).value_or(def);
}

int Profile::getInt(const QString &section, const QString &entry, int def) const
{
    std::lock_guard lock(m_mutex);
    const auto raw = readRaw(section, entry);
    if (!raw)
        return def;
    bool ok = false;
    const int v = raw->trimmed().toInt(&ok);
    return ok ? v : def;
}

bool Profile::hasEntry(const QString &section, const QString &entry) const
{
    std::lock_guard lock(m_mutex);
    return readRaw(section, entry).has_value();
}

QStringList Profile::entries(const QString &section) const
{
    std::lock_guard lock(m_mutex);
    if (!m_settings)
        return {};
    const QString group = findNoCase(m_settings->childGroups(), section);
    if (group.isEmpty())
        return {};
    m_settings->beginGroup(group);
    QStringList keys = m_settings->childKeys();
    m_settings->endGroup();
    return keys;
}

bool Profile::writeString(const QString &section, const QString &entry, const QString &value)
{
    std::lock_guard lock(m_mutex);
    if (!m_settings)
        return false;
    // Counted even when nothing is written: the sync below may read another
    // program's changes.
    g_writes.fetch_add(1, std::memory_order_acq_rel);
    // Start-up writes mostly what is stored already: each file write is a
    // synced rewrite of the whole profile. Compared with the file as it is
    // now (re-read only when another program changed it).
    m_settings->sync();
    if (readRaw(section, entry) == value)
        return m_settings->status() == QSettings::NoError;
    m_settings->setValue(resolveKey(section, entry), value);
    m_settings->sync();
    return m_settings->status() == QSettings::NoError;
}

bool Profile::writeInt(const QString &section, const QString &entry, int value)
{
    return writeString(section, entry, QString::number(value));
}

} // namespace zolva::platform
