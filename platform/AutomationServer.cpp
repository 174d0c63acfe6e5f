#include "platform/AutomationServer.h"

#include "platform/KnownFolders.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

namespace zolva::platform {

AutomationServer::AutomationServer(AutomationIds ids) : m_ids(std::move(ids)) {}
AutomationServer::~AutomationServer() = default;

Status AutomationServer::initialize()
{
    auto folder = zolva::platform::runtimeFolder();
    if (!folder)
        return folder.error();
    m_runtimeFolder = *folder;
    if (!m_bus) {
        const bool advertised = !qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")
                                || QFileInfo::exists(m_runtimeFolder + QStringLiteral("/bus"));
        if (advertised) {
            QDBusConnection bus = QDBusConnection::sessionBus();
            if (bus.isConnected())
                m_bus = std::make_unique<QDBusConnection>(bus);
        }
    }
    m_initialized = true;
    return {};
}

void AutomationServer::useConnection(const QDBusConnection &connection)
{
    m_bus = std::make_unique<QDBusConnection>(connection);
}

bool AutomationServer::hasSessionBus() const
{
    return m_bus && m_bus->isConnected();
}

QString AutomationServer::servicesFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/dbus-1/services");
}

QString AutomationServer::interfacesFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/dbus-1/interfaces");
}

QString AutomationServer::serviceFile() const
{
    return servicesFolder() + QLatin1Char('/') + m_ids.progId + QStringLiteral(".service");
}

QString AutomationServer::interfaceFile() const
{
    return interfacesFolder() + QLatin1Char('/') + m_ids.progId + QStringLiteral(".xml");
}

namespace {
bool writeText(const QString &path, const QByteArray &text)
{
    // Written at every start: an unchanged file is left as it is.
    if (QFile same(path); same.open(QIODevice::ReadOnly) && same.size() == text.size() && same.readAll() == text)
        return true;
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    f.write(text);
    return f.commit();
}

bool removeIfThere(const QString &path)
{
    return !QFileInfo::exists(path) || QFile::remove(path);
}
} // namespace

bool AutomationServer::updateRegistry(const QString &exePath)
{
    QByteArray text = "[D-BUS Service]\nName=" + m_ids.progId.toUtf8() + "\nExec=\""
                      + QFileInfo(exePath).absoluteFilePath().toUtf8() + "\" /Automation\n";
    text += "# class " + m_ids.clsid.toUtf8() + "\n";
    return writeText(serviceFile(), text);
}

bool AutomationServer::removeRegistry()
{
    return removeIfThere(serviceFile());
}

bool AutomationServer::registerTypeLib()
{
    const QByteArray iface = m_ids.progId.toUtf8();
    const QByteArray text = "<node>\n  <interface name=\"" + iface + "\">\n"
                            "    <annotation name=\"org.zolva.TypeLibrary\" value=\""
                            + m_ids.libId.toUtf8() + " " + m_ids.libVersion.toUtf8() + "\"/>\n"
                            "    <method name=\"GetStatus\">\n"
                            "      <arg type=\"s\" direction=\"out\"/>\n"
                            "    </method>\n"
                            "    <method name=\"Import\">\n"
                            "      <arg name=\"path\" type=\"s\" direction=\"in\"/>\n"
                            "      <arg type=\"b\" direction=\"out\"/>\n"
                            "    </method>\n"
                            "  </interface>\n</node>\n";
    return writeText(interfaceFile(), text);
}

bool AutomationServer::unregisterTypeLib()
{
    return removeIfThere(interfaceFile());
}

bool AutomationServer::claimBusName()
{
    if (!hasSessionBus())
        return false;
    if (m_nameClaimed)
        return true;
    m_nameClaimed = m_bus->registerService(m_ids.progId);
    return m_nameClaimed;
}

bool AutomationServer::registerClassFactories()
{
    return hasSessionBus() ? claimBusName() : true;
}

bool AutomationServer::isRunningObjectActive()
{
    if (!m_lock.held()) {
        const auto outcome = m_lock.tryAcquire(m_runtimeFolder, QStringLiteral("zolva-") + m_ids.clsid
                                                                   + QStringLiteral(".lock"));
        if (outcome == InstanceLock::Outcome::HeldElsewhere)
            return true;
    }
    if (hasSessionBus() && !m_nameClaimed) {
        QDBusConnectionInterface *iface = m_bus->interface();
        if (iface && iface->isServiceRegistered(m_ids.progId).value())
            return true;
    }
    return false;
}

bool AutomationServer::registerRunningObject(QObject *object)
{
    if (!claimBusName())
        return false;
    return m_bus->registerObject(QStringLiteral("/Application"), object,
                                 QDBusConnection::ExportScriptableContents);
}

} // namespace zolva::platform
