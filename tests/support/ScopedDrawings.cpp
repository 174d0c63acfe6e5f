/*
 * Sets up the drawing code for a test with the demo's files and puts the global state back
 * afterwards. The constructor installs an engine, settings, picture folder and section names; the
 * destructor detaches them before the engine is deleted.
 */
#include "support/ScopedDrawings.h"

#include "db/CachedTables.h"
#include "app/ZolvaApp.h"
#include "drawings/DrawingEngine.h"
#include "drawings/ProduzioneDwg.h"

#include <QDir>
#include <QSqlDatabase>
#include <QSqlQuery>

namespace zolva::test {

namespace {
// The demo's [SEZIONI] picture names, as start-up reads them.
void loadSectionNames()
{
    const QString name = QStringLiteral("zolva_drawings_sections");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(QStringLiteral(ZOLVA_DEMO_DIR "/archivi/MACCHINE.MDB"));
        // Read-only also means that a missing file fails to open instead of being created empty.
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (db.open()) {
            CatalogueBlocks().m_arrSectionConfig.clear();
            QSqlQuery q(QStringLiteral("SELECT IDSEZIONE, NOMEBASE FROM [SEZIONI] ORDER BY IDSEZIONE"), db);
            while (q.next()) {
                infoCfgSezione rec;
                rec.IDSEZIONE = q.value(0).toInt();
                rec.strNomeBase = q.value(1).toString();
                // Keeps record n at index n - 1, filling gaps with blank records: after ids 1 and
                // 2, id 4 first grows the list to 3. This relies on the ascending order and on ids
                // from 1.
                CatalogueBlocks().m_arrSectionConfig.resize(size_t(rec.IDSEZIONE - 1));
                CatalogueBlocks().m_arrSectionConfig.push_back(rec);
            }
        }
    }
    QSqlDatabase::removeDatabase(name);
}
} // namespace

QString ScopedDrawings::DemoDwgFolder() { return QStringLiteral(ZOLVA_DEMO_DIR "/dwg/"); }
QString ScopedDrawings::DemoPicturesFolder() { return QStringLiteral(ZOLVA_DEMO_DIR "/disegni/"); }

ScopedDrawings::ScopedDrawings() : m_engine(new CDrawingEngine()), m_keepPictures(AppState().m_strDisegniPath)
{
    SetDrawingHooks(m_engine);
    settings.dwgPath = DemoDwgFolder();
    settings.currentDir = QDir::currentPath();
    settings.brand = 1;
    settings.testFiltri = 0;
    settings.userName = QStringLiteral("Tester");
    // Captures this, so the destructor must replace the settings before log is gone.
    settings.writeLog = [this](const QString &text) { log << text; };
    SetDrawingSettings(settings);
    AppState().m_strDisegniPath = DemoPicturesFolder();
    loadSectionNames();
    ResetCadReferences();
}

ScopedDrawings::~ScopedDrawings()
{
    ResetCadReferences();
    CadSession().m_pEngine.reset();
    SetDrawingHooks(nullptr);
    CDrawingSettings plain;
    SetDrawingSettings(plain);
    AppState().m_strDisegniPath = m_keepPictures;
    // Last, once hooks and session no longer refer to the engine.
    delete m_engine;
}

} // namespace zolva::test
