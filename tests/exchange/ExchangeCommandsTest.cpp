// The main window's exchange commands: "Esporta offerta" enabled once the
// offer is saved and writing its file, "Importa offerta" through its
// dialog importing the file as a new offer.

#include "../ui/FrameFixture.h"

#include "app/ZolvaApp.h"
#include "exchange/QuadrelProject.h"
#include "exchange/TransferFile.h"
#include "exchange/forms/ExchangeCommands.h"
#include "model/Offer.h"
#include "model/WindowMessages.h"
#include "platform/Messages.h"
#include "support/OfferteDatabase.h"
#include "ui/MainFrame.h"
#include "ui/SectionForms.h"
#include "ui/ZolvaDoc.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

using zolva::test::Engine;
using zolva::test::OfferteDatabase;

namespace {

// Gives each test a known user name, passphrase and current directory, because the commands take
// these from the application's state and not from arguments. All three belong to the whole
// process, so SetUp keeps the old values and TearDown puts them back for whichever test runs next.
class ExchangeCommands : public zolva::test::FrameFixture {
protected:
    void SetUp() override
    {
        FrameFixture::SetUp();
        zolva::test::UseTestProfile();
        // Registered forms outlive a single test, so the table is emptied before the exchange
        // commands go in and again in TearDown.
        section_forms::Clear();
        exchange_forms::RegisterExchangeCommands();
        m_cwd = QDir::currentPath();
        QDir::setCurrent(m_dir.path());
        m_passphrase = AppState().m_strTxpPassphrase;
        m_user = AppState().m_strUserName;
        AppState().m_strTxpPassphrase = QStringLiteral("chiave di prova");
        AppState().m_strUserName = QStringLiteral("Anna");
        theApp.m_nBrand = 1;
    }
    void TearDown() override
    {
        // A test's dialog may hold references to its own local variables, as the counting one
        // does, so it must not stay installed once that test has returned.
        exchange_forms::SetOfferImportDialog({});
        section_forms::Clear();
        // The test leaves the temporary folder before the base class tears down: on Windows a
        // process's current directory cannot be deleted.
        QDir::setCurrent(m_cwd);
        AppState().m_strTxpPassphrase = m_passphrase;
        AppState().m_strUserName = m_user;
        FrameFixture::TearDown();
    }
    QString m_cwd, m_passphrase, m_user;
    zolva::platform::MessageRecorder m_boxes;
};

TEST_F(ExchangeCommands, ExportOfTheSavedOfferAndItsImportAsANewOne)
{
    OfferteDatabase db(Engine::Sqlite);
    ASSERT_TRUE(db.IsReady());
    // The doubled quote is SQL's spelling of a single one, so the note stored is a'b. It has to
    // come through the export and the import unchanged.
    ASSERT_TRUE(db.Exec(QStringLiteral("INSERT INTO OFFERTE (CLIENTE, Anno, Progr, NOTE) VALUES ('Bianchi', 2025, 3, 'a''b')")));
    const int offer = db.Value(QStringLiteral("SELECT MAX(IDOffer) FROM OFFERTE")).toInt();
    ASSERT_TRUE(db.Exec(QStringLiteral("INSERT INTO OFFERTE_RIGHE (IDOffer, RIFERIMENTO, POSMACCHINA) VALUES (?, 'AHU', 0)"), {offer}));

    CZolvaDoc doc;
    CMainFrame frame(&doc);
    QAction *exportAction = frame.Action(32838);
    ASSERT_NE(exportAction, nullptr);
    QCoreApplication::processEvents();
    EXPECT_FALSE(exportAction->isEnabled());

    // Filling in the row's ID makes the document's offer count as saved; the action follows at the
    // next UpdateCommandUI.
    COffer &current = *doc.GetOffer();
    current.IDOffer = offer;
    current.Anno = 2025;
    current.Progr = 3;
    frame.UpdateCommandUI();
    EXPECT_TRUE(exportAction->isEnabled());
    exportAction->trigger();
    // The name is made of user, year and number: Anna, 2025 and 3 give Anna2025-3.txp.
    const QString file = QDir(m_dir.path()).filePath(QStringLiteral("EXPORT/Anna2025-3.txp"));
    ASSERT_TRUE(QFile::exists(file)) << qPrintable(m_boxes.texts().join('\n'));
    // value(0) yields an empty string when no box appeared, so the check fails with a message
    // instead of reading past the end of the list.
    EXPECT_TRUE(m_boxes.texts().value(0).startsWith(QStringLiteral("T60020"))) << qPrintable(m_boxes.texts().join('\n'));

    int asked = 0;
    // Stands in for the user: it counts its calls, fills in the choice and returns true for OK.
    // Number 9 differs from the source offer's 3, so the query below can only find the imported
    // copy.
    exchange_forms::SetOfferImportDialog([&](CZolvaDoc &, exchange_forms::OfferImportChoice &choice) {
        ++asked;
        choice.path = file;
        choice.offerNumber = 9;
        choice.agencyId = 1;
        return true;
    });
    m_boxes.clear();
    frame.Action(32839)->trigger();
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(db.Count(QStringLiteral("OFFERTE")), 2) << qPrintable(m_boxes.texts().join('\n'));
    EXPECT_EQ(db.Value(QStringLiteral("SELECT NOTE FROM OFFERTE WHERE Progr = 9")).toString(), QStringLiteral("a'b"));
    EXPECT_TRUE(m_boxes.texts().contains(QStringLiteral("T60090")));

    // Cancel in the dialog: nothing imported.
    exchange_forms::SetOfferImportDialog([](CZolvaDoc &, exchange_forms::OfferImportChoice &) { return false; });
    frame.Action(32839)->trigger();
    EXPECT_EQ(db.Count(QStringLiteral("OFFERTE")), 2);
}

TEST_F(ExchangeCommands, DeveloperImportOfAKeptProjectDocument)
{
    OfferteDatabase db(Engine::Sqlite);
    ASSERT_TRUE(db.IsReady());
    ASSERT_TRUE(db.Exec(QStringLiteral("INSERT INTO OFFERTE (CLIENTE, Anno, Progr) VALUES ('Verdi', 2025, 5)")));
    const int offer = db.Value(QStringLiteral("SELECT MAX(IDOffer) FROM OFFERTE")).toInt();
    ASSERT_TRUE(db.Exec(QStringLiteral("INSERT INTO OFFERTE_RIGHE (IDOffer, sigla, RIFERIMENTO, POSMACCHINA, NMACCHINE, ESECUZIONE, UUID) "
                                       "VALUES (?, 'ZV', 'AHU', 0, 1, 1, 'uuid-1')"),
                        {offer}));
    zolva::exchange::InstallQuadrelImporter();
    CZolvaDoc doc;
    CMainFrame frame(&doc);
    QAction *action = frame.Action(32905);
    ASSERT_NE(action, nullptr);
    frame.UpdateCommandUI();
    ASSERT_TRUE(action->isEnabled());

    // Without the developer's document: nothing happens.
    action->trigger();
    // The one row is the source offer inserted above. The busy flag has to be down again on this
    // path too.
    EXPECT_EQ(db.Count(QStringLiteral("OFFERTE")), 1);
    EXPECT_FALSE(AppState().m_bBusy);

    COffer source;
    source.IDOffer = offer;
    source.Anno = 2025;
    source.Progr = 5;
    zolva::exchange::TransferContext context = zolva::exchange::ProgramTransferContext();
    context.silent = true;
    const QString transfer = zolva::exchange::ExportOffer(source, db.Db(), context);
    ASSERT_FALSE(transfer.isEmpty());
    zolva::exchange::ProjectSource project;
    project.transferPath = transfer;
    QFile file(transfer);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    project.transferFile = file.readAll();
    QByteArray document = zolva::exchange::BuildQuadrelProject(zolva::exchange::ReadProjectRows(db.Db(), offer), project);
    // A replace that finds nothing changes nothing, so the text is checked first. The quantity
    // then becomes 6 while the embedded transfer file still says 1: a 6 in the new offer can only
    // have come from the document.
    ASSERT_TRUE(document.contains("<Quantity>1</Quantity>"));
    document.replace("<Quantity>1</Quantity>", "<Quantity>6</Quantity>");
    const QString kept = exchange_forms::DeveloperProjectFile(m_dir.path());
    ASSERT_TRUE(QDir().mkpath(QFileInfo(kept).path()));
    QFile out(kept);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(document);
    out.close();

    action->trigger();
    EXPECT_FALSE(AppState().m_bBusy);
    EXPECT_EQ(db.Count(QStringLiteral("OFFERTE")), 2) << qPrintable(m_boxes.texts().join('\n'));
    // The developer's import stores its offer under number -999, which keeps it apart from the
    // source offer's 5.
    EXPECT_EQ(db.Value(QStringLiteral("SELECT NMACCHINE FROM OFFERTE_RIGHE r JOIN OFFERTE o ON o.IDOffer = r.IDOffer "
                                      "WHERE o.Progr = -999"))
                  .toInt(),
              6);
    EXPECT_FALSE(QFile::exists(QDir(m_dir.path()).filePath(QStringLiteral("QUADREL/QUADRELTEST.TXP"))));

    // The program's own import: into the application's offers database when none is named.
    const int imported = zolva::exchange::ImportOfferIntoProgram(transfer, 11, 2);
    ASSERT_GT(imported, 0) << qPrintable(m_boxes.texts().join('\n'));
    EXPECT_EQ(db.Value(QStringLiteral("SELECT IDAGENZIA FROM OFFERTE WHERE IDOffer = ? AND Progr = 11"), {imported}).toInt(), 2);
    // A file that does not exist gives -1 and adds no row, so the final count is three: the source
    // offer, the developer's import and the import under number 11.
    EXPECT_EQ(zolva::exchange::ImportOfferIntoProgram(QDir(m_dir.path()).filePath(QStringLiteral("none.txp")), 12, 1,
                                                      &db.Db()),
              -1);
    EXPECT_EQ(db.Count(QStringLiteral("OFFERTE")), 3);
}

} // namespace
