/*
 * Hands an offer to the order-configuration service over D-Bus. The export run resolves the
 * configured identity to a bus name, binds to the service, registers, and asks for its status
 * before any file is written. It then writes the transfer file and the project document that
 * embeds it, asks for the status again and passes on the document's path. The remote methods share
 * one template call, which turns a timeout, an error reply or a wrong answer type into an Error.
 * The program's busy flag is raised only while the files are made and must be put back on every
 * way out.
 */
#include "exchange/QuadrelService.h"

#include "platform/AppState.h"
#include "db/ModuleVersion.h"
#include "db/TextLookup.h"
#include "exchange/QuadrelProject.h"
#include "exchange/TransferFile.h"
#include "model/Offer.h"
#include "platform/Messages.h"
#include "platform/SaveFile.h"
#include "platform/registry/RegistryStore.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QDBusPendingCallWatcher>
#include <QDBusReply>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QTimer>

using zolva::platform::MB_ICONERROR;
using zolva::platform::MB_OK;
using zolva::platform::MessageBox;

namespace zolva::exchange {

namespace {

constexpr char kProgramClassId[] = "{24253486-DE24-459D-8823-F9359947AB7D}";
// Two minutes, in milliseconds, given to D-Bus as the call's timeout. The local loop in Call waits
// one second longer, so D-Bus normally reports the timeout itself and the loop's deadline is a
// last resort.
constexpr int kCallTimeoutMs = 120000;

} // namespace

QString QuadrelBusName(const QString &identity)
{
    const QString id = identity.trimmed();
    if (!(id.startsWith(QLatin1Char('{')) && id.endsWith(QLatin1Char('}'))))
        return id;
    zolva::registry::View view;
    view.load();
    const auto progId = view.getString("Software\\Classes\\CLSID\\" + id.toStdString() + "\\ProgID", "");
    // Without a ProgID the name comes back empty, which Bind treats as no service.
    return progId ? QString::fromStdString(*progId) : QString();
}

std::optional<CQuadrelServiceDriver> CQuadrelServiceDriver::Bind(const QString &identity, const QDBusConnection &bus)
{
    const QString name = QuadrelBusName(identity);
    // The bus interface is asked for only on a live connection; a null daemon ends the bind just
    // as an empty name does.
    QDBusConnectionInterface *daemon = bus.isConnected() ? bus.interface() : nullptr;
    if (name.isEmpty() || !daemon)
        return std::nullopt;
    // A running service, else one the bus starts from its activation file.
    if (!daemon->isServiceRegistered(name).value()) {
        const QDBusReply<void> started = daemon->startService(name);
        // A successful start is not taken as enough: the name must also have an owner by now,
        // since the calls are addressed to it.
        if (!started.isValid() || !daemon->isServiceRegistered(name).value())
            return std::nullopt;
    }
    return CQuadrelServiceDriver(name, bus);
}

template <typename T>
Result<T> CQuadrelServiceDriver::Call(const QString &method, const QVariantList &args)
{
    // The bus name serves twice, as destination and as interface name.
    QDBusMessage call = QDBusMessage::createMethodCall(m_name, QStringLiteral("/"), m_name, method);
    call.setArguments(args);
    // While the call is pending our own events are served: the service
    // calls the program back before it answers. The wait is our own loop
    // with its own deadline: Qt's blocking call with events could miss a
    // quick reply and then wait for ever, past its own timeout.
    QDBusPendingCall pending = m_bus.asyncCall(call, kCallTimeoutMs);
    // A call that has already finished skips the loop. Otherwise the reply or the deadline,
    // whichever comes first, quits it, and the check after the loop tells the two apart.
    if (!pending.isFinished()) {
        QDBusPendingCallWatcher watcher(pending);
        QEventLoop loop;
        QTimer deadline;
        deadline.setSingleShot(true);
        QObject::connect(&watcher, &QDBusPendingCallWatcher::finished, &loop, &QEventLoop::quit);
        QObject::connect(&deadline, &QTimer::timeout, &loop, &QEventLoop::quit);
        deadline.start(kCallTimeoutMs + 1000);
        // The reply may have come in while the watcher was being set up.
        if (!pending.isFinished())
            loop.exec();
    }
    if (!pending.isFinished())
        return Error::literal(QStringLiteral("%1: no answer from the service"), {method});
    const QDBusMessage reply = pending.reply();
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return Error::literal(QStringLiteral("%1: %2"), {reply.errorName(), reply.errorMessage()});
    const QVariant value = reply.arguments().constFirst();
    // The type is checked first because value<T>() would quietly give a default such as 0 for an
    // answer it cannot convert.
    if (!value.canConvert<T>())
        return Error::literal(QStringLiteral("%1: unexpected answer"), {method});
    return value.value<T>();
}

Result<int> CQuadrelServiceDriver::Import(const QString &path) { return Call<int>(QStringLiteral("Import"), {path}); }
Result<QString> CQuadrelServiceDriver::GetStatus() { return Call<QString>(QStringLiteral("GetStatus"), {}); }
Result<int> CQuadrelServiceDriver::Register(const QString &classId, const QString &product)
{
    return Call<int>(QStringLiteral("Register"), {classId, product});
}

void RunQuadrelExport(COffer &offer, CDBCmdBase &db, const TransferContext &context, const QDBusConnection &bus)
{
    auto failed = [](const Error &error) { MessageBox(error.message(), MB_OK | MB_ICONERROR); };
    const QString identity = AppState().GetProfileString(QStringLiteral("Options"), QStringLiteral("QUADRELID"),
                                                         QStringLiteral("Quadrel.VyxService"));
    auto service = CQuadrelServiceDriver::Bind(identity, bus);
    if (!service) {
        MessageBox(LookupText(60340), MB_OK | MB_ICONERROR);
        return;
    }
    const auto registered = service->Register(QLatin1String(kProgramClassId), QStringLiteral("PelvaWin"));
    if (!registered)
        return failed(registered.error());
    if (*registered == 0) {
        MessageBox(LookupText(60390), MB_OK | MB_ICONERROR);
        return;
    }
    auto status = service->GetStatus();
    if (!status)
        return failed(status.error());
    if (*status != QLatin1String("IDLE")) {
        MessageBox(LookupText(60370), MB_OK | MB_ICONERROR);
        return;
    }
    const std::vector<ProjectRow> rows = ReadProjectRows(db, offer.IDOffer);
    // An offer without rows gives the service nothing to configure.
    if (rows.empty()) {
        MessageBox(LookupText(60000), MB_OK | MB_ICONERROR);
        return;
    }
    TransferContext silent = context;
    // Works on a copy, so the caller's context keeps its own setting. ExportOffer then shows no
    // success box but still reports a failure, which is why an empty path below returns without
    // another message.
    silent.silent = true;
    // The earlier value is kept and restored instead of plain false, so a caller that was already
    // busy stays so.
    const bool busy = AppState().m_bBusy;
    AppState().m_bBusy = true;
    const QString transfer = ExportOffer(offer, db, silent);
    if (transfer.isEmpty()) {
        AppState().m_bBusy = busy;
        return;
    }
    const QDir folder(context.folder);
    folder.mkpath(QStringLiteral("XML"));
    // The document takes the transfer file's name: "EXPORT/USER2024-17.txp" leads to
    // "XML/USER2024-17.xml".
    const QString base = QFileInfo(transfer).completeBaseName();
    const QString projectFile = folder.filePath(QStringLiteral("XML/") + base + QStringLiteral(".xml"));
    // An earlier document of the same offer goes first, so a failed save cannot leave it behind to
    // be mistaken for the new one.
    QFile::remove(projectFile);
    ProjectSource source;
    source.binaryVersion = QLatin1String(CModuleVersion::kProgramVersion);
    source.dataVersion = AppState().m_strExeVer;
    source.customerReference = offer.OfferHeaderTexts[COffer::HDR_RIFERIMENTO];
    source.transferPath = QDir::toNativeSeparators(transfer);
    {
        QFile f(transfer);
        if (f.open(QIODevice::ReadOnly))
            source.transferFile = f.readAll();
    }
    source.udfFolder = folder.filePath(QStringLiteral("QUADREL"));
    if (!zolva::platform::SaveWholeFile(projectFile, BuildQuadrelProject(rows, source))) {
        AppState().m_bBusy = busy;
        MessageBox(LookupText(60000), MB_OK | MB_ICONERROR);
        return;
    }
    // The service's call back must find the program free.
    AppState().m_bBusy = busy;
    // Asked a second time because the service may have taken up other work while the files were
    // being written.
    status = service->GetStatus();
    if (!status)
        return failed(status.error());
    if (*status != QLatin1String("IDLE")) {
        MessageBox(LookupText(60370), MB_OK | MB_ICONERROR);
        return;
    }
    const auto accepted = service->Import(QDir::toNativeSeparators(projectFile));
    if (!accepted)
        return failed(accepted.error());
    MessageBox(LookupText(*accepted != 0 ? 60350 : 60360), MB_OK);
}

} // namespace zolva::exchange
