/*
 * Runs against the database files in the demo folder itself, not scratch copies. A small table
 * ties each file name to its data source and its session in the holders, and one loop opens them
 * all. The cached tables are then filled from three of those sessions, brand after brand, into the
 * same cache.
 */
#include "db/CachedTables.h"
#include "db/DatabaseHolders.h"
#include "platform/Messages.h"
#include "platform/Paths.h"

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

// The databases the build installs into the demo: each opens under the
// spelling the program uses, says the release start-up expects, and the
// catalogue loads without a message.
TEST(DemoDatabases, OpenAtTheirVersionAndLoadTheCatalogue)
{
    const QString archivi = QStringLiteral(ZOLVA_DEMO_DIR "/archivi/");
    // Made before the first open, so that messages from any later step are gathered and printed by
    // the last check.
    zolva::platform::MessageRecorder boxes;
    CDataSource machines, offers, language, prices, prices2;
    CDatabaseHolders db;
    struct Database {
        const char *file;
        CDataSource *ds;
        CDBCmdBase *session;
    } databases[] = {
        {"macchine.mdb", &machines, &db.m_dbMacchine}, {"Offerte.mdb", &offers, &db.m_dbOfferte},
        {"language.mdb", &language, &db.m_dbLanguage}, {"PREZZI.MDB", &prices, &db.m_dbPrezzi},
        {"prezzi.mdb", &prices2, &db.m_dbPrezzi2},
    };
    for (const Database &d : databases) {
        SCOPED_TRACE(d.file);
        ASSERT_TRUE(OpenDataSource(archivi + QLatin1String(d.file), *d.ds, QString(), QString()));
        ASSERT_TRUE(d.session->Open(*d.ds));
        ASSERT_TRUE(d.session->OpenQuery(QStringLiteral("SELECT VERSIONE FROM VERSIONE")));
        EXPECT_EQ(d.session->m_cmd.GetString(1), QStringLiteral("3.3.1.43"));
    }
    CCachedTables cache;
    CacheLoadSettings settings;
    // The cache and settings are reused, so each later brand loads over the tables the one before
    // it left.
    for (int brand : {1, 2, 5, 7}) {
        SCOPED_TRACE(brand);
        settings.brand = brand;
        EXPECT_TRUE(LoadCachedTables(cache, db.m_dbMacchine, db.m_dbPrezzi, db.m_dbPrezzi2, settings));
        EXPECT_TRUE(cache.m_Quote.GetRecordCount() > 0);
        // This value sits in a shared block outside the cache, so it is checked again after each
        // load.
        EXPECT_DOUBLE_EQ(CatalogueBlocks().m_dMoltVari[10], 2.5);
        EXPECT_TRUE(cache.m_Prezzi.Seek(QStringLiteral("MANODOP")));
    }
    EXPECT_TRUE(boxes.texts().isEmpty()) << qPrintable(boxes.texts().join(QLatin1Char('\n')));
}
