/*
 * Shows the program's texts side by side, one column per language, on the single page of a
 * property sheet. Run creates the page before the sheet is shown and returns IDCANCEL if the page
 * is not ready. The page's OnInitDialog opens the language database, then the grid's query, and
 * only then fills the language list. OpenTranslations reads m_strLanguage and sets
 * m_nLanguageColumns, on which SizeColumns and HeadColumns depend, so both run after it, at the
 * start and at every change of language.
 */
#include "dialogs/ArchiviSheet.h"

#include "platform/AppState.h"
#include "db/JetSql.h"
#include "db/Language.h"
#include "db/TextLookup.h"
#include "platform/Messages.h"
#include "ui/DAOCombo.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSqlDatabase>
#include <QTabWidget>

using zolva::platform::CGridRange;
using zolva::platform::CGridStyle;

void CArLangGrid::Initialize()
{
    CRecordGridWnd::Initialize();
    Grid().SetStyleRange(CGridRange::Table(), CGridStyle().SetInterior(Qt::white));
}

CArLinguaggi::CArLinguaggi()
{
    setObjectName(QStringLiteral("id157"));
}

CArLinguaggi::~CArLinguaggi()
{
    // Released in the reverse order of opening: the grid was opened on the session, and the
    // session on m_ds. The grid pointer is null when OnInitDialog never ran.
    if (m_pGrid)
        m_pGrid->Close();
    m_pDb.reset();
    m_ds.Release();
}

bool CArLinguaggi::OpenDatabase()
{
    if (m_pDb && m_pDb->IsOpen())
        return true;
    const LanguageDatabaseSettings settings = CurrentLanguageSettings();
    // The file the program reads its texts from; the password goes to the
    // data source alone.
    if (!OpenDataSource(LanguageDatabaseFile(settings), m_ds,
                        AppState().GetProfileString(QStringLiteral("Options"), QStringLiteral("Provider"),
                                                QStringLiteral("Microsoft.JET.OLEDB.4.0")),
                        settings.password))
        return false;
    auto db = std::make_unique<CDBLanguage>();
    if (!db->Open(m_ds)) {
        // Undoes OpenDataSource, so a failed open leaves neither a session nor an open data
        // source. m_pDb is set only after success.
        m_ds.Release();
        return false;
    }
    m_pDb = std::move(db);
    return true;
}

bool CArLinguaggi::OpenTranslations()
{
    if (!m_pDb || !m_pDb->IsOpen())
        return false;
    // Italian and English are in both queries below, so choosing either needs no third column. The
    // comparison is case-sensitive.
    const bool two = m_strLanguage == QLatin1String("Italiano") || m_strLanguage == QLatin1String("English");
    QString third;
    if (!two) {
        // Only a table the database has may enter the statement.
        const QStringList tables = m_pDb->Session().tables();
        if (!tables.contains(m_strLanguage, Qt::CaseInsensitive) || m_strLanguage.contains(QLatin1Char('"'))) {
            zolva::platform::MessageBox(LookupText(975000).arg(m_strLanguage), zolva::platform::MB_ICONWARNING);
            return false;
        }
        // A table name cannot be a bound value, so it becomes part of the statement's text. An
        // empty result counts as a refusal, like an unknown table.
        third = zolva::db::QuoteIdentifier(m_strLanguage, m_pDb->Dialect());
        if (third.isEmpty()) {
            zolva::platform::MessageBox(LookupText(975000).arg(m_strLanguage), zolva::platform::MB_ICONWARNING);
            return false;
        }
    }
    QString sql;
    if (two) {
        // Italiano leads the join: each of its rows under the id limit appears, with a null text
        // where English has no match, while an id found only in English does not appear.
        sql = QStringLiteral("SELECT Italiano.IDGRUPPO, Italiano.IDDESCR, Italiano.DESCR, English.DESCR FROM Italiano "
                             "LEFT JOIN English ON Italiano.IDDESCR = English.IDDESCR WHERE Italiano.IDDESCR < 100000 ");
    } else {
        // Jet wants the first of two joins in parentheses. The one arg call replaces every %1 with
        // the quoted table name.
        sql = QStringLiteral("SELECT Italiano.IDGRUPPO, Italiano.IDDESCR, Italiano.DESCR, English.DESCR, %1.DESCR FROM "
                             "((Italiano LEFT JOIN %1 ON Italiano.IDDESCR = %1.IDDESCR) LEFT JOIN English ON "
                             "Italiano.IDDESCR = English.IDDESCR) WHERE Italiano.IDDESCR < 100000 ")
                  .arg(third);
    }
    sql += QStringLiteral("ORDER BY Italiano.IDGRUPPO, Italiano.IDDESCR");
    // Describes one text column: its row is found through IDDESCR, the second column of the select
    // list. A LEFT JOIN can yield a line with no row in this table, so insertColumns names the two
    // ids that a new row needs and the columns holding them.
    auto text = [](const QString &table) {
        CRecordGridWnd::Field f;
        f.table = table;
        f.column = QStringLiteral("DESCR");
        f.kind = CRecordGridWnd::FieldKind::Memo;
        f.keyCol = 2;
        f.keyColumn = QStringLiteral("IDDESCR");
        f.insertColumns = {{QStringLiteral("IDGRUPPO"), 1}, {QStringLiteral("IDDESCR"), 2}};
        return f;
    };
    // The entries follow the select list by position; the two empty ones stand for IDGRUPPO and
    // IDDESCR. A third language goes last, under its plain name and not the quoted one.
    std::vector<CRecordGridWnd::Field> fields{{}, {}, text(QStringLiteral("Italiano")), text(QStringLiteral("English"))};
    if (!two)
        fields.push_back(text(m_strLanguage));
    if (!m_pGrid->Open(*m_pDb, sql, fields))
        return false;
    // Set only once the grid is open, so a failed switch keeps the former count.
    m_nLanguageColumns = two ? 2 : 3;
    return true;
}

void CArLinguaggi::SizeColumns()
{
    // A viewport of 100 pixels or less is not used as a measure; 900 stands in for it. With three
    // languages that gives 900 / 3 - 15 = 285 for columns 3 to 5, with two 435 for columns 3 and
    // 4.
    const int width = m_pGrid->viewport()->width() > 100 ? m_pGrid->viewport()->width() : 900;
    const int column = width / m_nLanguageColumns - 15;
    m_pGrid->Grid().SetColWidth(3, 2 + m_nLanguageColumns, column);
    // The id columns are hidden but stay in the grid, because the text fields find their rows by
    // them.
    m_pGrid->Grid().HideCols(0, 2, true);
    m_pGrid->SyncLayout();
}

void CArLinguaggi::OnInitDialog()
{
    auto *layout = new QGridLayout(this);
    m_pLabel = new QLabel(this);
    m_pLabel->setObjectName(QStringLiteral("id1355"));
    m_pLanguage = new CDAOCombo(this);
    m_pLanguage->setObjectName(QStringLiteral("id1070"));
    m_pLanguage->setMinimumWidth(180);
    m_pFind = new QPushButton(this);
    m_pFind->setObjectName(QStringLiteral("id1154"));
    m_pFind->setAutoDefault(false);
    m_pGrid = new CArLangGrid(this);
    m_pGrid->setObjectName(QStringLiteral("id1149"));
    layout->addWidget(m_pLabel, 0, 0);
    layout->addWidget(m_pLanguage, 0, 1);
    layout->setColumnStretch(2, 1);
    layout->addWidget(m_pFind, 0, 3);
    layout->addWidget(m_pGrid, 1, 0, 1, 4);
    layout->setRowStretch(1, 1);

    // Must be set before OpenTranslations, which builds its query from it.
    m_strLanguage = AppState().m_strLanguage;
    m_pGrid->Initialize();
    // On failure the page stays without texts, list entries or connected signals, and m_bReady
    // tells of it.
    if (!OpenDatabase() || !OpenTranslations()) {
        m_bReady = false;
        return;
    }
    m_bReady = true;
    m_pFind->setText(LookupText(24010));
    m_pLabel->setText(LookupText(24000));
    m_pLanguage->AttachSession(&m_ds, 1, 2);
    m_pLanguage->OpenQuery(QStringLiteral("SELECT IDLANG, DESCR FROM LINGUAGGI ORDER BY IDLANG"));
    m_pLanguage->FillFromQuery();
    {
        const QSignalBlocker block(m_pLanguage);
        const QString wanted = AppState().GetProfileString(QStringLiteral("Options"), QStringLiteral("Language"));
        // The setting needs to be only the start of an entry, in any case: "eng" selects
        // "English". The first match wins; without one the selection stays as it was.
        for (int i = 0; i < m_pLanguage->count(); ++i)
            if (m_pLanguage->itemText(i).startsWith(wanted, Qt::CaseInsensitive)) {
                m_pLanguage->setCurrentIndex(i);
                break;
            }
    }
    SizeColumns();
    OnResize(m_pGrid, [this] { SizeColumns(); });
    HeadColumns();
    // Connected last, so that filling the list and choosing its first selection do not open the
    // grid's query again.
    connect(m_pLanguage, &QComboBox::currentIndexChanged, this, [this] { OnSelchangeLanguage(); });
    connect(m_pFind, &QPushButton::clicked, this, [this] { OnFind(); });
}

void CArLinguaggi::OnSelchangeLanguage()
{
    const QString chosen = m_pLanguage->GetSelectedText();
    if (chosen.isEmpty())
        return;
    // OpenTranslations takes the language from the member, so the new name goes in first and the
    // old one is put back if the query cannot be opened.
    const QString previous = m_strLanguage;
    m_strLanguage = chosen;
    if (!OpenTranslations()) {
        m_strLanguage = previous;
        return;
    }
    // The switch may have changed the number of text columns between two and three, so widths and
    // headings are both set again.
    SizeColumns();
    HeadColumns();
    m_pGrid->viewport()->update();
}

void CArLinguaggi::HeadColumns()
{
    // Every text column is headed with its language: the fields are all
    // named DESCR.
    m_pGrid->SetValueRowCol(0, 3, QStringLiteral("Italiano"));
    m_pGrid->SetValueRowCol(0, 4, QStringLiteral("English"));
    // Column 5 exists only when a third language was joined.
    if (m_nLanguageColumns == 3)
        m_pGrid->SetValueRowCol(0, 5, m_strLanguage);
}

void CArLinguaggi::OnFind()
{
    m_pGrid->ShowFindDialog(true);
}

CArchiviSheet::CArchiviSheet(const QString &caption, QWidget *parent, int selectPage)
    : CPropertySheet(caption, parent, selectPage)
{
    setObjectName(QStringLiteral("ArchiviSheet"));
    AddPage(&m_page, LookupText(12530));
    resize(980, 640);
}

CArchiviSheet::~CArchiviSheet() = default;

void CArchiviSheet::OnInitDialog()
{
    setWindowTitle(LookupText(12530));
    SetTabText(0, LookupText(12530));
    SetTabImage(0, 9);
}

int CArchiviSheet::Run()
{
    m_page.Create();
    // Stops before the modal loop, so a page that could not open its database or query is not
    // shown.
    if (!m_page.IsReady())
        return zolva::platform::IDCANCEL;
    return DoModal();
}
