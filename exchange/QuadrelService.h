#pragma once

// The order-configuration system's service on the session bus: bus name
// and interface as the profile value Options/QUADRELID names them (default
// "Quadrel.VyxService"), object "/", methods Import(s) -> i, GetStatus() -> s
// and Register(s, s) -> i. Calls block while serving our own events, so the
// service's call back into the program is answered while ours is pending.

#include "platform/Result.h"

#include <QDBusConnection>
#include <QString>

#include <optional>

class CDBCmdBase;
class COffer;

namespace zolva::exchange {

struct TransferContext;

class CQuadrelServiceDriver {
public:
    // The service named by `identity` (a bus name, or a class id in braces
    // looked up in the registry store): one with an owner, or one the bus
    // can start; nullopt when there is neither.
    static std::optional<CQuadrelServiceDriver> Bind(const QString &identity, const QDBusConnection &bus);

    Result<int> Import(const QString &path);
    Result<QString> GetStatus();
    Result<int> Register(const QString &classId, const QString &product);
    QString Name() const { return m_name; }

private:
    CQuadrelServiceDriver(QString name, QDBusConnection bus) : m_name(std::move(name)), m_bus(std::move(bus)) {}
    template <typename T>
    Result<T> Call(const QString &method, const QVariantList &args);

    QString m_name;
    QDBusConnection m_bus;
};

// The bus name of a service identity: a braced class id through the
// registry store (CLSID\{...}\ProgID), anything else as it stands.
QString QuadrelBusName(const QString &identity);

// The way out: binds and registers, checks the service is idle, exports
// the offer's transfer file and project document and hands the document
// over. Shows the command's messages; a failed call shows its error text.
void RunQuadrelExport(COffer &offer, CDBCmdBase &db, const TransferContext &context, const QDBusConnection &bus);

} // namespace zolva::exchange
