// Runs the headless start-up in a process of its own, for the start-up
// tests: InitInstance with a shell without windows, then one line per
// message box and a RESULT line on standard output.
//   --zd-hold   after a good start, keep running until standard input closes
//   --zd-crash  after a good start, die by SIGKILL (no clean-up at all)
//   --zd-paints the shell paints its window, as the program's does: "LOOP"
//               as its event loop starts, what start-up leaves for after the
//               first paint runs in that loop, then "PAINTED pending=<tables still loading before>
//               plate=<plate library registered before>/<after the paint's
//               step, before the loop reads anything else> status=<the
//               loop's exit status>"

#include "db/CachedTables.h"
#include "pricing/PriceLookups.h"
#include "pricing/PricingEngine.h"
#include "app/CloudManager.h"
#include "db/EditionStrings.h"
#include "db/Language.h"
#include "platform/Options.h"
#include "sections/common/SupplierLibraries.h"
#include "app/ZolvaApp.h"
#include "app/ZolvaShell.h"
#include "platform/DeploymentSettings.h"
#include "platform/Messages.h"
#include "platform/registry/RegistryStore.h"

#include <QDir>
#include <QGuiApplication>
#include <QTimer>

#include <clocale>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace {

QByteArray escaped(const QString &s)
{
    QString t = s;
    t.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    t.replace(QLatin1Char('\n'), QStringLiteral("\\n"));
    return t.toUtf8();
}

class PrintingSink : public zolva::platform::MessageSink {
public:
    int show(const QString &text, const QString &caption, unsigned flags) override
    {
        std::printf("BOX\t%s\t%s\n", escaped(caption).constData(), escaped(text).constData());
        std::fflush(stdout);
        return zolva::platform::defaultAnswer(flags);
    }
};

class HeadlessShell : public CZolvaShell {
public:
    bool splash = false, created = false, shown = false;
    void EnableSplash(bool enable) override { splash = enable; }
    bool ProcessShellCommand(const CCommandLineInfo &cmd, const CSingleDocTemplate &) override
    {
        if (cmd.m_nShellCommand == CCommandLineInfo::AppUnregister)
            return false;
        created = !(cmd.m_bRunEmbedded || cmd.m_bRunAutomated);
        return true;
    }
    bool HasMainWindow() const override { return created; }
    void ShowMainWindow() override { shown = true; }
    bool RunAfterFirstPaint(std::function<void()> then) override
    {
        if (!paints)
            return false;
        afterPaint = std::move(then);
        return true;
    }
    bool paints = false;
    std::function<void()> afterPaint;
    void UpdateMainWindow() override {}
};

QByteArray txpSource()
{
    if (AppState().m_strTxpPassphrase == GetOptionString(QStringLiteral("BRAND_ENCRYPTPWDTXP")))
        return "brand";
    for (int id : {2, 5, 7}) {
        const auto v = zolva::platform::deploymentSettings().value(QStringLiteral("Passphrases"),
                                                                   QStringLiteral("TxpPassphraseByBrand%1").arg(id));
        if (v && *v == AppState().m_strTxpPassphrase)
            return "deploy" + QByteArray::number(id);
    }
    return "other";
}

// What is still open: data sources, sessions, cached tables, language
// readers and supplier libraries.
int openResources()
{
    int n = 0;
    for (const CDataSource *ds : {&DataSources().m_dsMacchine, &DataSources().m_dsPrezzi, &DataSources().m_dsOfferte, &DataSources().m_dsLanguage, &DataSources().m_dsPrezzi2, &DataSources().m_dsOfferteTest})
        n += ds->IsOpen();
    for (const CDBCmdBase *db : {static_cast<const CDBCmdBase *>(&theApp.m_dbMacchine), static_cast<const CDBCmdBase *>(&theApp.m_dbOfferte),
                                 static_cast<const CDBCmdBase *>(&theApp.m_dbPrezzi), static_cast<const CDBCmdBase *>(&theApp.m_dbPrezzi2),
                                 static_cast<const CDBCmdBase *>(&theApp.m_dbLanguage), static_cast<const CDBCmdBase *>(&theApp.m_dbOfferteTest)})
        n += db->IsOpen();
    n += theApp.m_Prezzi.IsOpen() + theApp.m_Prezzi2.IsOpen() + theApp.m_Accessori.IsOpen() + theApp.m_InfoLen.IsOpen();
    n += AppLanguage().IsOpen() + AppPrintLanguage().IsOpen();
    n += zolva::suppliers::comefri().handle != nullptr;
    n += zolva::suppliers::ebmPapst().handle != nullptr;
    n += zolva::suppliers::sirelib().handle != nullptr;
    return n;
}

// The plate library's class as the registration writes it, in either store.
bool plateLibraryRegistered()
{
    zolva::registry::View view;
    return view.load()
           && view.keyExists("Software\\Classes\\CLSID\\{7819A0A7-B315-4107-B35F-6ECC2D4317A2}\\InprocServer32");
}

QByteArray word(const QString &s)
{
    QString t = s;
    t.replace(QLatin1Char(' '), QLatin1Char('_'));
    return t.isEmpty() ? QByteArray("-") : t.toUtf8();
}

} // namespace

int main(int argc, char **argv)
{
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QGuiApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");

    QStringList args = QCoreApplication::arguments().mid(1);
    const bool hold = args.removeAll(QStringLiteral("--zd-hold")) > 0;
    const bool crash = args.removeAll(QStringLiteral("--zd-crash")) > 0;
    const bool paints = args.removeAll(QStringLiteral("--zd-paints")) > 0;

    PrintingSink sink;
    zolva::platform::setMessageSink(&sink);
    HeadlessShell shell;
    shell.paints = paints;
    theApp.SetShell(&shell);
    theApp.SetArguments(args);
    static bool autotestRan = false;
    theApp.SetStartupAutoTestHook([](CZolvaApp &) { autotestRan = true; });

    const bool ok = theApp.InitInstance();
    if (ok && shell.afterPaint) {
        const bool pending = CachedTablesPending();
        const bool plateBefore = plateLibraryRegistered();
        bool plateAfter = false;
        QTimer::singleShot(0, &app, [&] {
            shell.afterPaint();
            plateAfter = plateLibraryRegistered();
            QTimer::singleShot(0, &app, [] { QCoreApplication::exit(0); });
        });
        std::printf("LOOP\n");
        std::fflush(stdout);
        const int status = app.exec();
        std::printf("PAINTED pending=%d plate=%d/%d status=%d\n", pending, plateBefore, plateAfter, status);
    }
    std::printf("RESULT ok=%d shown=%d splash=%d brand=%d quiet=%d regolazione=%g valutaprezzi=%g "
                "usaportata=%g nocloud=%d cloud=%d txp=%s pdf=%d autotest=%d cwd=%s\n",
                ok, shell.shown, shell.splash, theApp.m_nBrand, theApp.m_bQuiet,
                GetOptionValue(QStringLiteral("REGOLAZIONE")), GetOptionValue(QStringLiteral("VALUTAPREZZI")),
                GetOptionValue(QStringLiteral("USAPORTATAEFFETTIVA")), AppState().m_bNoCloud, theApp.m_CloudManager.ConnectAttempts(),
                txpSource().constData(), AppState().m_bPdfPrinterActive, autotestRan, QDir::currentPath().toUtf8().constData());
    std::printf("STAGE2 language=%s print=%s internaluse=%s marked=%d prices=%d prices2=%d standard=%g sections=%d "
                "comefri=%d ebm=%d sirelib=%d testoffers=%d pricing=%d excel=%s\n",
                word(AppLanguage().TableName()).constData(), word(AppPrintLanguage().TableName()).constData(),
                word(theApp.m_strInternalUse).constData(), zolva::pricing::MarkedForInternalUse(theApp.m_strInternalUse),
                theApp.m_Prezzi.GetRecordCount(),
                theApp.m_Prezzi2.GetRecordCount(), GetOptionValue(QStringLiteral("MOLT_LUNGHEZZE")),
                int(CatalogueBlocks().m_arrSectionConfig.size()), zolva::suppliers::comefri().ready, zolva::suppliers::ebmPapst().ready,
                zolva::suppliers::sirelib().ready, theApp.m_dbOfferteTest.IsOpen(),
                dynamic_cast<CPricingEngine *>(&PricingHooks()) != nullptr,
                word(theApp.m_strExcelPath).constData());
    std::printf("TITLE\t%s\n", MainFrameTitle(theApp.m_nBrand).toUtf8().constData());
    std::fflush(stdout);
    if (ok && crash)
        ::raise(SIGKILL);
    if (ok && hold) {
        char buf[64];
        while (::read(0, buf, sizeof buf) > 0) {
        }
    }
    theApp.ExitInstance();
    std::printf("EXIT open=%d\n", openResources());
    std::fflush(stdout);
    theApp.SetShell(nullptr);
    zolva::platform::setMessageSink(nullptr);
    return !ok && !theApp.StartupError().isEmpty() ? 1 : 0;
}
