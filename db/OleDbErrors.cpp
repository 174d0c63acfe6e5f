/*
 * Turns a QSqlError into message boxes laid out as OLE DB error records. The one-argument
 * ShowOleDbErrors gets a result code from ResultCodeOf and hands it to the two-argument form,
 * which shows a header with that code and then either the record or a notice that there is none.
 */
#include "db/OleDbErrors.h"

#include "platform/Messages.h"

namespace zolva::db {

HRESULT ResultCodeOf(const QSqlError &error)
{
    // Connection, transaction and unknown errors leave the switch and share E_FAIL with any type
    // value not named here.
    switch (error.type()) {
    case QSqlError::NoError:
        return S_OK;
    case QSqlError::StatementError:
        return DB_E_ERRORSINCOMMAND;
    case QSqlError::ConnectionError:
    case QSqlError::TransactionError:
    case QSqlError::UnknownError:
        break;
    }
    return E_FAIL;
}

QSqlError MakeDbError(const QString &description, QSqlError::ErrorType type)
{
    return QSqlError(QStringLiteral("Zolva"), description, type);
}

} // namespace zolva::db

void ShowOleDbErrors(const QSqlError &error)
{
    ShowOleDbErrors(zolva::db::ResultCodeOf(error), error);
}

void ShowOleDbErrors(zolva::db::HRESULT hr, const QSqlError &error)
{
    using zolva::platform::MessageBox;
    const QString caption = QStringLiteral("OLE DB Error Message");
    // Every box is cut to 2047 characters, as the fixed buffer did.
    auto show = [&](QString text) {
        if (text.size() > 2047)
            text.truncate(2047);
        MessageBox(text, zolva::platform::MB_OK, caption);
    };
    // A zero code drops the header, so a NoError without text shows the notice alone.
    if (hr != 0)
        show(QString::asprintf("OLE DB Error Record dump for hr = 0x%x\n", unsigned(hr)));
    // The notice prints S_FALSE, thus 0x1, whatever code the caller passed.
    if (error.databaseText().isEmpty() && error.driverText().isEmpty()) {
        show(QString::asprintf("No OLE DB Error Information found: hr = 0x%x\n", unsigned(zolva::db::S_FALSE)));
        return;
    }
    // The driver's words about the failed operation stand for the record's
    // source, the database's own message (with its code) for the description.
    const QString source = error.driverText().isEmpty() ? QStringLiteral("Zolva") : error.driverText();
    QString full = error.databaseText().isEmpty() ? error.driverText() : error.databaseText();
    // The native code is added unless the text already holds it: "Syntax error" with code 102
    // becomes "Syntax error (102)".
    if (!error.nativeErrorCode().isEmpty() && !full.contains(error.nativeErrorCode()))
        full += QStringLiteral(" (%1)").arg(error.nativeErrorCode());
    show(QStringLiteral("Source:\"%1\"\nDescription:\"%2\"\nHelp File:\"%3\"\nHelp Context:%4\nGUID:%5\n")
             .arg(source, full, QString())
             .arg(0, 4)
             .arg(QStringLiteral("{00000000-0000-0000-0000-000000000000}")));
}
