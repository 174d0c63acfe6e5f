#pragma once

// The document's automation methods on the session bus, interface
// "PelvaWin.Application" at /Application: GetStatus ("BUSY" while an
// import, print or production runs, else "IDLE"), Import (takes an order
// file to import after the call returned) and TestLong (1). Only the
// user's own processes are answered.

#include <QDBusContext>
#include <QObject>
#include <QString>

#include <functional>

class CQuadrelService : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "PelvaWin.Application")
public:
    // `accepted` receives the path of an accepted import.
    explicit CQuadrelService(std::function<void(const QString &)> accepted, QObject *parent = nullptr);

public slots:
    Q_SCRIPTABLE QString GetStatus();
    Q_SCRIPTABLE bool Import(const QString &path);
    Q_SCRIPTABLE int TestLong();

private:
    bool CallerIsUser();
    std::function<void(const QString &)> m_accepted;
};

// An order file the import may open: an existing regular file the user can
// read (a folder, a device or a FIFO is refused: a FIFO would block).
bool IsImportableFile(const QString &path);
