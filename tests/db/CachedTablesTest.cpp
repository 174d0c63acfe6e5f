#include "db/AccessoryRows.h"
#include "db/CachedTables.h"
#include "db/DatabaseHolders.h"
#include "platform/Messages.h"
#include "support/TempDir.h"
#include "support/TestDatabase.h"

#include <QMap>

#include <thread>

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

using zolva::platform::MessageRecorder;
using zolva::test::DataScript;

namespace {

// The demo machines and prices databases, changed by each test's SQL, opened
// and loaded as start-up does.
struct Catalogue {
    zolva::test::TempDir dir;
    CDataSource machines, prices, prices2;
    CDatabaseHolders db;
    CCachedTables cache;
    QMap<QString, double> options;
    QStringList profileWrites;
    bool secondPriceList = false;
    QString xmlVersion = QStringLiteral("old"), priceXmlVersion = QStringLiteral("old");

    bool open(const QString &machinesSql = QString(), const QString &pricesSql = QString())
    {
        const QString m = dir.file(QStringLiteral("MACCHINE.MDB"));
        const QString p = dir.file(QStringLiteral("PREZZI.MDB"));
        return zolva::test::BuildTestDatabase(m, {DataScript(QStringLiteral("macchine/schema.sql")), DataScript(QStringLiteral("macchine/demo.sql"))},
                                              machinesSql)
               && zolva::test::BuildTestDatabase(p, {DataScript(QStringLiteral("prezzi/schema.sql")), DataScript(QStringLiteral("prezzi/demo.sql"))},
                                                 pricesSql)
               && OpenDataSource(m, machines, QString(), QString()) && OpenDataSource(p, prices, QString(), QString())
               && OpenDataSource(p, prices2, QString(), QString()) && db.m_dbMacchine.Open(machines) && db.m_dbPrezzi.Open(prices)
               && db.m_dbPrezzi2.Open(prices2);
    }

    bool load(int year = 2030)
    {
        CacheLoadSettings s;
        s.brand = 1;
        s.currentYear = year;
        s.setOptionValue = [this](const QString &k, double v) { options[k] = v; };
        s.writeProfileString = [this](const QString &section, const QString &key, const QString &value) {
            profileWrites << section + QLatin1Char('/') + key + QLatin1Char('=') + value;
        };
        s.secondPriceList = &secondPriceList;
        s.xmlVersion = &xmlVersion;
        s.priceXmlVersion = &priceXmlVersion;
        return LoadCachedTables(cache, db.m_dbMacchine, db.m_dbPrezzi, db.m_dbPrezzi2, s);
    }
};

} // namespace

TEST(CachedTables, TheDemoCatalogueLoadsEveryCache)
{
    Catalogue c;
    ASSERT_TRUE(c.open(QStringLiteral("INSERT INTO [VALORI STANDARD] (NOME, VALORE) VALUES ('HPANNELLOMAX', 2500.5)")));
    MessageRecorder boxes;
    ASSERT_TRUE(c.load());
    EXPECT_TRUE(boxes.texts().isEmpty()) << qPrintable(boxes.texts().join(QLatin1Char('\n')));

    EXPECT_TRUE(c.secondPriceList);
    EXPECT_TRUE(c.xmlVersion.isEmpty());
    EXPECT_TRUE(c.priceXmlVersion.isEmpty());
    // Both price caches stand on CODINTERNO and read the same rows.
    ASSERT_TRUE(c.cache.m_Prezzi.Seek(QStringLiteral("manodop")));
    EXPECT_EQ(c.cache.m_Prezzi.m_rec.m_curPrezzo, COleCurrency(35, 0));
    ASSERT_TRUE(c.cache.m_Prezzi2.Seek(QStringLiteral("LAMAL-20")));
    EXPECT_EQ(c.cache.m_Prezzi2.m_rec.m_strCodArticolo, QStringLiteral("LAL20"));
    EXPECT_TRUE(c.cache.m_Prezzi.Seek(QStringLiteral("MANODOP"))); // the other cursor did not move it
    EXPECT_TRUE(c.cache.m_TempiComponenti.Seek(QStringLiteral("valvola")));
    EXPECT_DOUBLE_EQ(c.cache.m_TempiComponenti.m_rec.m_dTMax, 40.0);

    // The accessory rows, with the reserved-name columns read.
    ASSERT_TRUE(c.cache.m_Accessori.SetFilter(QStringLiteral("IDSEZIONE = 21")));
    EXPECT_EQ(c.cache.m_Accessori.GetRecordCount(), 37); // 998's two values, the options 607 and 608, the fan's accessories
    EXPECT_EQ(c.cache.m_Accessori.m_rec.m_nIdAccessorio, 998);
    EXPECT_EQ(c.cache.m_Accessori.m_rec.m_bDefault, -1);
    // The option grid's accessories of a type, kept with the rows: the
    // filter's rows in order, a run of one accessory once, made once.
    std::vector<int> walked;
    for (bool on = c.cache.m_Accessori.MoveFirst(); on; on = c.cache.m_Accessori.MoveNext())
        if (walked.empty() || walked.back() != c.cache.m_Accessori.m_rec.m_nIdAccessorio)
            walked.push_back(c.cache.m_Accessori.m_rec.m_nIdAccessorio);
    const zolva::db::AccessoryRowsById &byId = zolva::db::AccessoryRowsOf(c.cache.m_Accessori);
    ASSERT_TRUE(byId.usable);
    EXPECT_EQ(byId.AccessoriesOf(21), walked);
    EXPECT_LT(walked.size(), 37u); // 998's two values are one row
    EXPECT_EQ(&zolva::db::AccessoryRowsOf(c.cache.m_Accessori).AccessoriesOf(21), &byId.AccessoriesOf(21));
    EXPECT_TRUE(byId.AccessoriesOf(999).empty());

    EXPECT_EQ(c.cache.m_arrPulegge.size(), 371u); // the R20 and R40 steps; ABILITATA 0 left out
    EXPECT_EQ(CatalogueBlocks().m_arrSectionConfig.size(), 35u); // up to the custom section
    EXPECT_EQ(CatalogueBlocks().m_arrSectionConfig[20].IDSEZIONE, 21);
    EXPECT_EQ(CatalogueBlocks().m_arrSectionConfig[20].strNomeBase, QStringLiteral("ventilatore"));
    EXPECT_EQ(CatalogueBlocks().m_arrSectionConfig[26].IDSEZIONE, 0); // a reset entry: type 27 is never listed
    EXPECT_EQ(CatalogueBlocks().m_nMaxIdMacchina, 5);
    EXPECT_DOUBLE_EQ(CatalogueBlocks().m_dMoltVari[10], 2.5);  // column 12
    EXPECT_DOUBLE_EQ(CatalogueBlocks().m_dPerdite[24], 15.0);  // column 25
    EXPECT_DOUBLE_EQ(CatalogueBlocks().m_dMoltPelva[13], 2.5); // column 15
    EXPECT_EQ(PriceListBlocks().m_dSconti, PriceListBlocks().m_dScontiPrimo);
    EXPECT_EQ(PriceListBlocks().m_PrezziLamiera[0].code, QStringLiteral("LZN06"));
    EXPECT_EQ(c.cache.m_arrValveTypes.size(), 26u); // two of family 1, eight of each coil valve family
    EXPECT_EQ(c.cache.m_arrRptStampa, (std::vector<qint32>{1, 2, 99}));
    EXPECT_EQ(CatalogueBlocks().m_arrEuroventCoeff.size(), 1u);
    // One of the test rows, 26 admitted ebm-papst fans (nine wheels with three
    // motors, one left out), 40 admitted Ziehl-Abegg fans.
    EXPECT_EQ(CatalogueBlocks().m_arrExcludedFans.size(), 67u);
    EXPECT_TRUE(c.cache.m_InfoLen.IsOpen());
    EXPECT_EQ(c.cache.m_Ziehl.GetRecordCount(), 42); // ATTIVO <> 0 only: one test row, 41 articles

    EXPECT_DOUBLE_EQ(c.options.value(QStringLiteral("HPANNELLOMAX")), 2500.5);
    EXPECT_EQ(c.profileWrites, (QStringList{QStringLiteral("Options/PROJECTNATION="), QStringLiteral("Options/PassPelva=")}));
}

TEST(CachedTables, LoadedCopiesFollowTheirRules)
{
    Catalogue c;
    QString sql = QStringLiteral(
        // Rows in the order 1, 2, 5, 3 (no key to sort them by).
        "DROP TABLE [SEZIONI];"
        "CREATE TABLE [SEZIONI] (IDSEZIONE INTEGER, DESCR TEXT, IDDESCR INTEGER, VALORE4 INTEGER, VALORE5 INTEGER, VALORE6 INTEGER,"
        " VALORE7 INTEGER, NOMEBASE TEXT, VALORE9 INTEGER, VALORE10 INTEGER, VALORE11 INTEGER, IDSEZLENCUSTADVOPTION INTEGER);"
        "INSERT INTO [SEZIONI] (IDSEZIONE, NOMEBASE, IDSEZLENCUSTADVOPTION) VALUES (1, 'a', 7);"
        "INSERT INTO [SEZIONI] (IDSEZIONE, NOMEBASE, IDSEZLENCUSTADVOPTION) VALUES (2, 'b', NULL);"
        "INSERT INTO [SEZIONI] (IDSEZIONE, NOMEBASE) VALUES (5, 'e');"
        "INSERT INTO [SEZIONI] (IDSEZIONE, NOMEBASE) VALUES (3, 'c');"
        "UPDATE [SEZIONI] SET VALORE4 = 1;"
        "DELETE FROM [REGOLAZIONE_STAMPA_SELECT];"
        "INSERT INTO [REGOLAZIONE_STAMPA_SELECT] (IDREGSTAMPA, ORDERSTAMPA, RPTSTAMPA, IDSEZIONE) VALUES (1, 1, 4, NULL), (2, 2, 4, 3),"
        " (3, 3, NULL, 3), (4, 4, 0, 3), (5, 5, 2, 3);"
        "DELETE FROM [REGOLAZIONE_VALIDITY_RULES] WHERE IDREGVALIDITY <> 1;"
        "INSERT INTO [REGOLAZIONE_VALIDITY_RULES] (IDREGVALIDITY, ORDERRULES, CONTROLLORE, TYPEWARNING) VALUES (2, NULL, 1, 1);"
        "DELETE FROM [COEFFICIENTI_EUROVENT];"
        "INSERT INTO [COEFFICIENTI_EUROVENT] (IDCOEFFEURO, ANNO, PORTATAMIN, PORTATAMAX, POT_VENT) VALUES (1, 2024, 1, 5000, 1.1),"
        " (2, 2026, 1, 9000, NULL);"
        "DELETE FROM [ATTENUAZIONI_SEZ];");
    // 60 attenuation rows: only the first 57 reach the block.
    for (int i = 1; i <= 60; ++i)
        sql += QStringLiteral("INSERT INTO [ATTENUAZIONI_SEZ] (idatt, B63, VALORE10) VALUES (%1, %2, 1);").arg(i).arg(i * 10);
    ASSERT_TRUE(c.open(sql));
    MessageRecorder boxes;
    ASSERT_TRUE(c.load(2025));

    // Codes 1, 2, 5 then 3: 3 goes in at index 2 and moves 5 to index 5.
    ASSERT_EQ(CatalogueBlocks().m_arrSectionConfig.size(), 6u);
    const QList<int> codes{1, 2, 3, 0, 0, 5};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(CatalogueBlocks().m_arrSectionConfig[size_t(i)].IDSEZIONE, codes[i]) << i;
    EXPECT_EQ(CatalogueBlocks().m_arrSectionConfig[0].IDSEZLENCUSTADVOPTION, 7);
    EXPECT_EQ(CatalogueBlocks().m_arrSectionConfig[1].IDSEZLENCUSTADVOPTION, -1); // null keeps -1
    EXPECT_EQ(CatalogueBlocks().m_arrSectionConfig[3].IDSEZLENCUSTADVOPTION, -1);

    // Row 57 (idatt 57) is the last in the block.
    EXPECT_DOUBLE_EQ(CatalogueBlocks().m_dAttenuazioni[56 * 10], 57.0);
    EXPECT_DOUBLE_EQ(CatalogueBlocks().m_dAttenuazioni[56 * 10 + 1], 570.0);
    EXPECT_DOUBLE_EQ(CatalogueBlocks().m_dAttenuazioni[56 * 10 + 9], 1.0);

    // Null and 0 are left out of the report list; a repeated value is listed once.
    std::vector<qint32> reports = c.cache.m_arrRptStampa;
    std::sort(reports.begin(), reports.end());
    EXPECT_EQ(reports, (std::vector<qint32>{2, 4}));
    ASSERT_EQ(c.cache.m_arrRegStampaSelect.size(), 5u);
    EXPECT_EQ(c.cache.m_arrRegStampaSelect[0].IDSEZIONE, 0); // null keeps 0
    EXPECT_EQ(c.cache.m_arrRegStampaSelect[2].RPTSTAMPA, 0);
    ASSERT_EQ(c.cache.m_arrRegValidityRules.size(), 2u);
    EXPECT_EQ(c.cache.m_arrRegValidityRules[1].ORDERRULES, 0);
    EXPECT_EQ(c.cache.m_arrRegValidityRules[1].IDSEZIONE, -1);

    // Only the coefficients of this year or later; a null factor keeps 1.0.
    ASSERT_EQ(CatalogueBlocks().m_arrEuroventCoeff.size(), 1u);
    EXPECT_EQ(CatalogueBlocks().m_arrEuroventCoeff[0].IDCOEFFEURO, 2);
    EXPECT_DOUBLE_EQ(CatalogueBlocks().m_arrEuroventCoeff[0].POT_VENT, 1.0);
    EXPECT_EQ(CatalogueBlocks().m_arrEuroventCoeff[0].PORTATAMAX, 9000);
    EXPECT_TRUE(boxes.texts().isEmpty());
}

TEST(CachedTables, AFailingCacheEndsTheStageButStartUpGoesOn)
{
    Catalogue c;
    ASSERT_TRUE(c.open(QStringLiteral("DROP TABLE [VENTILATORI ZIEHL]; DROP TABLE [VALVE_TYPE]")));
    MessageRecorder boxes;
    EXPECT_TRUE(c.load());
    ASSERT_EQ(boxes.texts().size(), 2);
    EXPECT_TRUE(boxes.texts()[1].contains(QLatin1String("VENTILATORI ZIEHL"))) << qPrintable(boxes.texts()[1]);
    // Loaded before the failure...
    EXPECT_TRUE(c.cache.m_QuotePF.IsOpen());
    EXPECT_FALSE(PriceListBlocks().m_PrezziLamiera[0].code.isEmpty());
    // ...and nothing after it.
    EXPECT_FALSE(c.cache.m_Telai.IsOpen());
    EXPECT_FALSE(c.cache.m_Filtri.IsOpen());
    EXPECT_FALSE(c.cache.m_InfoLen.IsOpen());
    EXPECT_TRUE(CatalogueBlocks().m_arrExcludedFans.empty());
    EXPECT_TRUE(c.profileWrites.isEmpty());
}

TEST(CachedTables, AMissingControlsTableIsSilentAndTheLoadsAfterItRun)
{
    Catalogue c;
    ASSERT_TRUE(c.open(QStringLiteral("DROP TABLE [VALVE_TYPE]; DROP TABLE [ATTENUAZIONI_SEZ]")));
    MessageRecorder boxes;
    EXPECT_TRUE(c.load());
    EXPECT_EQ(boxes.texts(), QStringList{QStringLiteral("Check database version")});
    EXPECT_TRUE(c.cache.m_arrValveTypes.empty());
    EXPECT_FALSE(c.cache.m_arrRegStampaSelect.empty());
    EXPECT_TRUE(c.cache.m_InfoLen.IsOpen());
}

TEST(CachedTables, NoSheetPriceEndsStartUp)
{
    Catalogue c;
    ASSERT_TRUE(c.open(QString(), QStringLiteral("DELETE FROM PREZZI WHERE CODINTERNO LIKE 'LAM%'")));
    MessageRecorder boxes;
    EXPECT_FALSE(c.load());
    EXPECT_EQ(boxes.texts(), QStringList{QStringLiteral("Sheet price not available")});
}

// Loaded where no box may show, the stage shows none, says whether it would
// have, and loads what it loads where boxes show.
TEST(CachedTables, AQuietLoadShowsNothingAndSaysItWould)
{
    const struct {
        const char *machinesSql;
        const char *pricesSql;
        bool loaded;
        bool wouldTell;
        bool infoLen;
    } cases[] = {
        {"", "", true, false, true},
        {"DROP TABLE [VENTILATORI ZIEHL]", "", true, true, false},
        {"DROP TABLE [ATTENUAZIONI_SEZ]", "", true, true, true},
        {"", "DELETE FROM PREZZI WHERE CODINTERNO LIKE 'LAM%'", false, true, false},
    };
    for (const auto &t : cases) {
        SCOPED_TRACE(std::string(t.machinesSql) + t.pricesSql);
        Catalogue c;
        ASSERT_TRUE(c.open(QLatin1String(t.machinesSql), QLatin1String(t.pricesSql)));
        MessageRecorder boxes;
        bool wouldTell = false;
        CacheLoadSettings s;
        s.brand = 1;
        s.currentYear = 2030;
        s.wouldTell = &wouldTell;
        EXPECT_EQ(LoadCachedTables(c.cache, c.db.m_dbMacchine, c.db.m_dbPrezzi, c.db.m_dbPrezzi2, s), t.loaded);
        EXPECT_TRUE(boxes.texts().isEmpty()) << qPrintable(boxes.texts().join(QLatin1Char('|')));
        EXPECT_EQ(wouldTell, t.wouldTell);
        EXPECT_EQ(c.cache.m_InfoLen.IsOpen(), t.infoLen);
        // Quiet for that load only: the stage shows its boxes again after it.
        EXPECT_TRUE(c.load() || !t.loaded);
        EXPECT_EQ(boxes.texts().isEmpty(), !t.wouldTell);
    }
}

// Readers wait for a load on another thread once, on their first read; the
// loading thread reads what it loads without waiting for itself.
TEST(CachedTables, ReadersWaitOnceForALoadButTheLoaderNever)
{
    int waits = 0;
    SetCachedTablesWait([&waits] {
        ++waits;
        // Finishing a load reads the tables.
        ActiveCachedTables();
    });
    std::thread([] {
        CachedTablesLoader loading;
        ActiveCachedTables();
    }).join();
    EXPECT_EQ(waits, 0);
    ActiveCachedTables();
    ActiveCachedTables();
    EXPECT_EQ(waits, 1);
    SetCachedTablesWait(nullptr);
}

TEST(CachedTables, FilterRecordAndFrame)
{
    Catalogue c;
    ASSERT_TRUE(c.open(QStringLiteral("INSERT INTO INFOFILTRI (IDFILTRO, IDDIMTELAIO, TIPO, EFFICIENZA, DIMA, DIMB, DIMC, DIMENSIONI) "
                                      "VALUES (900, 1, 11, 9, 592, 592, 120, '592X592X48');"
                                      "INSERT INTO [TELAI PER FILTRI] (IDTELAIO, DIMENSIONE) VALUES (900, 'X592X120')")));
    MessageRecorder boxes;
    ASSERT_TRUE(c.load());
    CCachedTables &t = c.cache;

    // Any mode but 2 searches from the first row.
    ASSERT_TRUE(t.FindFilterRecord(QStringLiteral("IDFILTRO = 2"), 0));
    EXPECT_EQ(t.m_Filtri.m_rec.m_nIdFiltro, 2);
    ASSERT_TRUE(t.FindFilterRecord(QStringLiteral("IDFILTRO = 1"), 0));
    // 592x592x48 with depth 120: DIMENSIONE = 'x592x120'.
    EXPECT_TRUE(t.FindFilterFrame(120));
    EXPECT_EQ(t.m_Telai.GetFilter(), QStringLiteral("DIMENSIONE = 'x592x120'"));
    EXPECT_EQ(t.m_Telai.m_rec.m_nIdTelaio, 1);
    EXPECT_FALSE(t.FindFilterFrame(96));

    ASSERT_TRUE(t.FindFilterRecord(QStringLiteral("IDFILTRO = 900"), 0));
    EXPECT_TRUE(t.FindFilterFrame(120));
    EXPECT_EQ(t.m_Telai.GetFilter(), QStringLiteral("DIMENSIONE = 'X592X120'"));

    // Mode 2 filters; a criteria that matches nothing leaves the empty set in force.
    EXPECT_FALSE(t.FindFilterRecord(QStringLiteral("TIPO = 99 AND EFFICIENZA = 1"), 2));
    EXPECT_FALSE(t.FindFilterRecord(QStringLiteral("IDFILTRO = 1"), 0));
    EXPECT_TRUE(t.FindFilterRecord(QStringLiteral("TIPO = 1 and EFFICIENZA = 7"), 2));
    EXPECT_EQ(t.m_Filtri.GetRecordCount(), 3); // the G4 cells of 48 mm: 592x592, 592x287, 287x592
    EXPECT_TRUE(boxes.texts().isEmpty());

    EXPECT_FALSE(t.FindFilterRecord(QStringLiteral("IDFILTRO ="), 0));
    ASSERT_EQ(boxes.texts().size(), 1);
    EXPECT_TRUE(boxes.texts()[0].startsWith(QLatin1String(" Error: ")));

    CCachedTables never;
    EXPECT_FALSE(never.FindFilterFrame(120));
    EXPECT_FALSE(never.FindFilterRecord(QStringLiteral("IDFILTRO = 1"), 2));
}

TEST(CachedTables, StandardValuesOverrideAndTellAMissingTable)
{
    Catalogue c;
    ASSERT_TRUE(c.open(QStringLiteral("INSERT INTO [VALORI STANDARD] (NOME, VALORE) VALUES ('%1', 1), ('MOLT_LUNGHEZZE', 1.25)")
                           .arg(QString(60, QLatin1Char('N')))));
    QMap<QString, double> map{{QStringLiteral("MOLT_LUNGHEZZE"), 3.0}};
    auto set = [&](const QString &k, double v) { map[k] = v; };
    EXPECT_TRUE(LoadStandardValues(c.db.m_dbMacchine, set));
    EXPECT_DOUBLE_EQ(map.value(QStringLiteral("MOLT_LUNGHEZZE")), 1.25);
    EXPECT_TRUE(map.contains(QString(49, QLatin1Char('N')))); // a long name is cut to 49 characters
    ASSERT_TRUE(c.db.m_dbMacchine.Execute(QStringLiteral("DROP TABLE [VALORI STANDARD]")));
    MessageRecorder boxes;
    EXPECT_FALSE(LoadStandardValues(c.db.m_dbMacchine, set));
    EXPECT_TRUE(boxes.texts().isEmpty());
}
