// Imports and exports in a process of its own, for the tests that kill one
// half-way: at its first table block it prints "INSIDE" and waits for
// standard input, which never comes; the test then kills it there (inside
// the import's transaction, or before the export has written its file).
//
//   zolva_import_driver <database> offer <file.txp> <passphrase> <company>
//   zolva_import_driver <database> project <project.xml> <passphrase> <company> <set folder>
//   zolva_import_driver <database> export <folder> <passphrase> <company> <offer id>
//
// <database> is what OpenDataSource takes: an SQLite file or a data-link file.

#include "db/DBCmdBase.h"
#include "db/DatabaseHolders.h"
#include "exchange/QuadrelProject.h"
#include "exchange/TransferFile.h"
#include "model/Offer.h"
#include "support/DriverProgram.h"

#include <QCoreApplication>
#include <QDir>
#include <QStringList>

#include <cstdio>

namespace {

class HaltInside : public zolva::exchange::ITransferProgress {
public:
    bool Continue() override
    {
        std::puts("INSIDE");
        std::fflush(stdout);
        while (std::fgetc(stdin) != EOF) {
        }
        return false;
    }
};

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.size() < 5)
        return 2;
    CDatabaseHolders holders;
    if (!zolva::test::OpenDriverDatabase(args[0], holders))
        return 3;
    HaltInside halt;
    zolva::exchange::TransferContext context;
    context.passphrase = args[3];
    context.companyCode = args[4].toInt();
    context.userName = QStringLiteral("Driver");
    context.today = QDate(2026, 3, 1);
    context.progress = &halt;
    const QString &what = args[1];
    if (what == QLatin1String("offer"))
        return zolva::exchange::ImportOffer(args[2], 6, 1, holders.m_dbOfferte, context) == -1 ? 1 : 0;
    if (what == QLatin1String("project") && args.size() > 5) {
        context.silent = true;
        return zolva::exchange::ImportQuadrelProjectFile(QDir(args[5]).filePath(QStringLiteral("QUADREL.TXP")), args[2],
                                                         holders.m_dbOfferte, context, args[5], {})
                   ? 0
                   : 1;
    }
    if (what == QLatin1String("export") && args.size() > 5) {
        context.folder = args[2];
        context.silent = true;
        COffer offer;
        offer.IDOffer = args[5].toInt();
        offer.Anno = 2026;
        offer.Progr = 4;
        return zolva::exchange::ExportOffer(offer, holders.m_dbOfferte, context).isEmpty() ? 1 : 0;
    }
    return 2;
}
