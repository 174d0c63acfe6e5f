#pragma once

// The automation layer: what COM gave the Windows program, on D-Bus.
//   - initialisation: the runtime folder (for the instance lock) must be
//     usable; a session bus is used when one is advertised
//     (DBUS_SESSION_BUS_ADDRESS or $XDG_RUNTIME_DIR/bus), none is required;
//   - class registration (/Register, /Unregister): a D-Bus activation file
//     <XDG data>/dbus-1/services/<ProgID>.service that starts the program
//     with /Automation, and for the type library an interface description
//     <XDG data>/dbus-1/interfaces/<ProgID>.xml;
//   - class factories as running (/Embedding, /Automation) and the running
//     object: the bus name <ProgID> on the session bus;
//   - the running-object lookup of the single-instance rule: the instance
//     lock (see InstanceLock) or, with a bus, the bus name owned by another
//     process.

#include "platform/InstanceLock.h"
#include "platform/Result.h"

#include <QString>

#include <memory>

class QObject;
class QDBusConnection;

namespace zolva::platform {

struct AutomationIds {
    QString clsid;      // "{24253486-...}"
    QString progId;     // also the bus name
    QString libId;
    QString libVersion; // "1.0"
};

class AutomationServer {
public:
    explicit AutomationServer(AutomationIds ids);
    ~AutomationServer();

    Status initialize();
    bool initialized() const { return m_initialized; }
    QString runtimeFolder() const { return m_runtimeFolder; }
    bool hasSessionBus() const;
    // Tests hand in a private bus.
    void useConnection(const QDBusConnection &connection);

    bool updateRegistry(const QString &exePath);
    bool removeRegistry();
    bool registerTypeLib();
    bool unregisterTypeLib();
    bool registerClassFactories();

    // True when another instance runs. When none does, this instance now
    // holds the lock until it ends.
    bool isRunningObjectActive();
    // Publishes `object` as the running automation object (the document).
    bool registerRunningObject(QObject *object);

    static QString servicesFolder();
    static QString interfacesFolder();
    QString serviceFile() const;
    QString interfaceFile() const;
    const AutomationIds &ids() const { return m_ids; }

private:
    bool claimBusName();

    AutomationIds m_ids;
    bool m_initialized = false;
    QString m_runtimeFolder;
    InstanceLock m_lock;
    std::unique_ptr<QDBusConnection> m_bus;
    bool m_nameClaimed = false;
};

} // namespace zolva::platform
