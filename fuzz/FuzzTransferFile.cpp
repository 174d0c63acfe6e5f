#include "db/DBCmdBase.h"
#include "db/DataSource.h"
#include "exchange/TransferFile.h"
#include "model/OfferteSchema.h"
#include "platform/Messages.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QSqlDatabase>
#include <QTemporaryDir>

#include <memory>

namespace {

// Every box answers at once.
class Quiet : public zolva::platform::MessageSink {
public:
    int show(const QString &, const QString &, unsigned flags) override { return zolva::platform::defaultAnswer(flags); }
};

struct Target {
    std::unique_ptr<QCoreApplication> app;
    QTemporaryDir dir;
    CDataSource source;
    CDBCmdBase db;
    Quiet quiet;
    bool ready = false;

    Target()
    {
        static int argc = 1;
        static char name[] = "fuzz_transferfile";
        static char *argv[] = {name, nullptr};
        app = std::make_unique<QCoreApplication>(argc, argv);
        zolva::platform::setMessageSink(&quiet);
        const QString path = dir.filePath(QStringLiteral("OFFERTE.MDB"));
        {
            QSqlDatabase create = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("fuzz_create"));
            create.setDatabaseName(path);
            create.open();
            create.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("fuzz_create"));
        ready = OpenDataSource(path, source, QString(), QString()) && db.Open(source)
                && zolva::offerte::CreateOfferteTables(db).ok();
    }
};

} // namespace

// Transfer files come from other installations: any bytes must import whole
// or leave the database as it was, and never reach it as SQL.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static Target target;
    if (!target.ready)
        __builtin_trap();
    zolva::exchange::TransferContext context;
    context.companyCode = 421;
    context.userName = QStringLiteral("fuzz");
    context.today = QDate(2026, 1, 1);
    context.silent = true;
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    (void)zolva::exchange::ImportTransferBytes(bytes, -999, 1, target.db, context);
    return 0;
}
