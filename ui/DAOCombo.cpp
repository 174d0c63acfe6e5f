/*
 * Fills a combo box from an SQL query run on a database connection of its own. AttachSession has
 * to succeed first; OpenQuery then copies all rows to m_rows and the column kinds to m_kinds, and
 * FillFromQuery makes one item a row with the row's id as item data. The rows stay in memory so
 * that GetSelectedColumnValue can look up other columns of the selected item. These methods share
 * the row cursor m_nRow, which is -1 when it is on no row. Columns count from 1.
 */
#include "ui/DAOCombo.h"

#include "db/DataSource.h"
#include "platform/Helpers.h"
#include "platform/Messages.h"

#include <QDateTime>
#include <QLineEdit>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>

namespace {

// The order of the tests matters: SMALLINT and BIGINT both contain INT, so they are picked out by
// exact name before the general INT test would make them Long.
CDAOCombo::ColumnKind KindOfDeclared(const QString &declared)
{
    const QString t = declared.trimmed().toUpper();
    using K = CDAOCombo::ColumnKind;
    if (t.contains(QLatin1String("DATE")) || t.contains(QLatin1String("TIME")))
        return K::Timestamp;
    if (t == QLatin1String("SMALLINT") || t == QLatin1String("SHORT") || t == QLatin1String("TINYINT")
        || t == QLatin1String("BIT") || t == QLatin1String("BOOLEAN") || t == QLatin1String("YESNO"))
        return K::Short;
    if (t == QLatin1String("BIGINT") || t == QLatin1String("INT8"))
        return K::BigInt;
    if (t.contains(QLatin1String("INT")) || t == QLatin1String("LONG") || t == QLatin1String("COUNTER")
        || t == QLatin1String("AUTOINCREMENT"))
        return K::Long;
    // SQLite's REAL is an 8-byte real.
    if (t == QLatin1String("FLOAT4") || t == QLatin1String("SINGLE"))
        return K::Single;
    if (t == QLatin1String("REAL") || t.contains(QLatin1String("DOUBLE")) || t.contains(QLatin1String("FLOAT")) || t.contains(QLatin1String("NUMERIC"))
        || t.contains(QLatin1String("DECIMAL")) || t.contains(QLatin1String("CURRENCY")) || t == QLatin1String("MONEY"))
        return K::Double;
    if (t.contains(QLatin1String("CHAR")) || t.contains(QLatin1String("TEXT")) || t.contains(QLatin1String("MEMO"))
        || t.contains(QLatin1String("CLOB")) || t.isEmpty())
        return K::Text;
    return K::Other;
}

CDAOCombo::ColumnKind KindOfMetaType(const QMetaType &type)
{
    using K = CDAOCombo::ColumnKind;
    switch (type.id()) {
    case QMetaType::Short:
    case QMetaType::Bool: return K::Short;
    case QMetaType::Int:
    case QMetaType::UInt: return K::Long;
    case QMetaType::LongLong:
    case QMetaType::ULongLong: return K::BigInt;
    case QMetaType::Float: return K::Single;
    case QMetaType::Double: return K::Double;
    case QMetaType::QString: return K::Text;
    case QMetaType::QDateTime:
    case QMetaType::QDate: return K::Timestamp;
    default: return K::Other;
    }
}

} // namespace

CDAOCombo::CDAOCombo(QWidget *parent) : CFlatComboBox(parent)
{
    m_bBorder = true;
    SetBackColor(palette().color(QPalette::Light));
}

CDAOCombo::~CDAOCombo()
{
    m_rows.clear();
    // The handle must be gone before removeDatabase, which warns about a connection still in use;
    // false keeps the lookup from opening it again.
    if (!m_strSession.isEmpty()) {
        { QSqlDatabase::database(m_strSession, false).close(); }
        QSqlDatabase::removeDatabase(m_strSession);
    }
}

bool CDAOCombo::AttachSession(CDataSource *dataSource, int idColumn, int textColumn)
{
    // The first binding stays: a later call returns true and ignores its arguments. The members
    // are set only after the clone succeeds, so a failed call can be repeated.
    if (m_bBound)
        return true;
    if (!dataSource || !dataSource->IsOpen())
        return false;
    QSqlError error;
    const QString session = dataSource->CloneConnection(&error);
    if (session.isEmpty())
        return false;
    m_nIdColumn = idColumn;
    m_nTextColumn = textColumn;
    m_pDataSource = dataSource;
    m_strSession = session;
    m_bBound = true;
    return true;
}

bool CDAOCombo::OpenQuery(const QString &sql, int, int)
{
    // Cleared before anything can fail, so a false return leaves no rows of the previous query.
    m_rows.clear();
    m_kinds.clear();
    m_nRow = -1;
    if (!m_bBound)
        return false;
    QSqlDatabase db = QSqlDatabase::database(m_strSession);
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (!query.exec(sql))
        return false;
    const QSqlRecord shape = query.record();
    // The declared types: SQLite hands out values of any type, so they come
    // from the table the column belongs to.
    QHash<QString, QHash<QString, QString>> declared;
    const bool sqlite = db.driverName() == QLatin1String("QSQLITE");
    for (int c = 0; c < shape.count(); ++c) {
        const QSqlField field = shape.field(c);
        ColumnKind kind = KindOfMetaType(field.metaType());
        if (sqlite) {
            const QString table = field.tableName();
            if (!table.isEmpty() && !declared.contains(table)) {
                QSqlQuery info(db);
                QHash<QString, QString> types;
                if (info.exec(QStringLiteral("PRAGMA table_info(\"%1\")").arg(QString(table).replace(QLatin1Char('"'), QLatin1String("\"\"")))))
                    while (info.next())
                        types.insert(info.value(1).toString().toUpper(), info.value(2).toString());
                declared.insert(table, types);
            }
            const auto types = declared.value(table);
            const auto it = types.constFind(field.name().toUpper());
            // A computed column has no table and an alias may not be found in it; such columns
            // keep the kind taken from the field's own type.
            if (it != types.constEnd())
                kind = KindOfDeclared(*it);
        }
        m_kinds.push_back(kind);
    }
    while (query.next())
        m_rows.push_back(query.record());
    MoveFirst();
    return true;
}

bool CDAOCombo::MoveFirst()
{
    m_nRow = m_rows.empty() ? -1 : 0;
    return m_nRow >= 0;
}

bool CDAOCombo::MoveNext()
{
    if (m_nRow < 0)
        return false;
    // Running past the last row sets the cursor to -1, so further calls return false until
    // MoveFirst.
    if (++m_nRow >= int(m_rows.size())) {
        m_nRow = -1;
        return false;
    }
    return true;
}

CDAOCombo::ColumnKind CDAOCombo::KindOf(int column) const
{
    return column >= 1 && column <= int(m_kinds.size()) ? m_kinds[std::size_t(column - 1)] : ColumnKind::Other;
}

QString &CDAOCombo::GetColumnText(int column, int, QString &text)
{
    // Leaves the caller's text as it was when there is no current row or no such column; a column
    // of kind Other does the same below.
    if (m_nRow < 0 || column < 1 || column > int(m_kinds.size()))
        return text;
    const QVariant v = m_rows[std::size_t(m_nRow)].value(column - 1);
    switch (KindOf(column)) {
    case ColumnKind::Short:
    case ColumnKind::Long: text = QString::number(v.toInt()); break;
    case ColumnKind::BigInt: text = QString::number(qint32(v.toLongLong())); break;
    case ColumnKind::Single:
    // Two decimals, so 3.14159 becomes 3.14 and a null becomes 0.00.
    case ColumnKind::Double: text = QString::asprintf("%.2f", v.toDouble()); break;
    case ColumnKind::Text: text = v.toString(); break;
    case ColumnKind::Timestamp: {
        if (v.isNull()) {
            text = QStringLiteral("#12-31-88#");
            break;
        }
        QDateTime dt = v.toDateTime();
        // A date that does not convert directly is tried as ISO text, and if that fails too the
        // stored value is shown unchanged.
        if (!dt.isValid())
            dt = QDateTime::fromString(v.toString(), Qt::ISODate);
        text = dt.isValid() ? dt.toString(QStringLiteral("MM-dd-yyyy HH:mm:ss")) : v.toString();
        break;
    }
    case ColumnKind::Other: break;
    }
    return text;
}

void CDAOCombo::FillFromQuery(int columnCount, const std::vector<int> &columns, const QStringList &formats)
{
    clear();
    for (bool on = MoveFirst(); on; on = MoveNext()) {
        QString text;
        // Without a column count the item text is the bound text column alone, with no format
        // applied.
        if (columnCount <= 0) {
            GetColumnText(m_nTextColumn, 0, text);
        } else {
            for (int k = 0; k < columnCount && k < int(columns.size()); ++k) {
                QString t;
                GetColumnText(columns[std::size_t(k)], 0, t);
                const QString f = formats.value(k);
                // A format is a prefix and a suffix split by a semicolon. With DN;mm and the value
                // 25 the text grows to DN, then DN 25, then DN 25 mm, with a space after each
                // part. The last space stays in the item, and SelectByText compares exactly.
                const int split = f.indexOf(QLatin1Char(';'));
                const QString prefix = split < 0 ? f : f.left(split);
                if (!f.isEmpty() && !prefix.isEmpty())
                    text += prefix + QLatin1Char(' ');
                text += t + QLatin1Char(' ');
                if (split >= 0)
                    text += f.mid(split + 1) + QLatin1Char(' ');
            }
        }
        const QVariant id = m_rows[std::size_t(m_nRow)].value(m_nIdColumn - 1);
        addItem(text, qint32(id.toLongLong()));
    }
    setCurrentIndex(count() > 0 ? 0 : -1);
    // The loop left the cursor at -1; this puts it on the first row again for GetColumnText.
    MoveFirst();
}

int CDAOCombo::GetSelectedData() const
{
    const int i = currentIndex();
    return i < 0 ? -1 : itemData(i).toInt();
}

QString CDAOCombo::GetSelectedText() const
{
    const int i = currentIndex();
    return i < 0 ? QString() : itemText(i).left(79);
}

int CDAOCombo::SelectByData(int id)
{
    // The first item with the id wins; without one the selection is cleared.
    for (int i = 0; i < count(); ++i)
        if (itemData(i).toInt() == id) {
            setCurrentIndex(i);
            return i;
        }
    setCurrentIndex(-1);
    return -1;
}

int CDAOCombo::SelectByNumber(double value)
{
    // Compares with the number read from the item text, which may have been rounded to two
    // decimals, so the full column value need not match.
    for (int i = 0; i < count(); ++i)
        if (StringToDouble(itemText(i)) == value) {
            setCurrentIndex(i);
            return i;
        }
    setCurrentIndex(-1);
    return -1;
}

int CDAOCombo::SelectByText(const QString &text)
{
    for (int i = 0; i < count(); ++i)
        if (itemText(i) == text) {
            setCurrentIndex(i);
            return i;
        }
    // Unlike the other two searches, a miss keeps the current index: the box becomes editable,
    // stays so, and shows the text in its edit line.
    if (!isEditable())
        setEditable(true);
    if (QLineEdit *edit = lineEdit()) {
        const int keep = currentIndex();
        edit->setText(text);
        Q_UNUSED(keep);
    }
    return -1;
}

QVariant CDAOCombo::GetSelectedColumnValue(int column)
{
    const QVariant none(-999.9);
    const int id = GetSelectedData();
    // The index is tested rather than the id, because -1 could also be the id of a row.
    if (currentIndex() < 0 || !MoveFirst())
        return none;
    for (bool on = true; on; on = MoveNext()) {
        const QSqlRecord &row = m_rows[std::size_t(m_nRow)];
        // The id is narrowed to 32 bits exactly as FillFromQuery did for the item data, otherwise
        // large ids would not match. The cursor stays on the row found, or at -1 when there is
        // none.
        if (qint32(row.value(m_nIdColumn - 1).toLongLong()) != id)
            continue;
        const QVariant v = row.value(column - 1);
        // The variant carries the column's own number type. Kinds not listed give the same -999.9
        // as a missing selection, so a caller cannot tell these cases apart.
        switch (KindOf(column)) {
        case ColumnKind::Short: return QVariant::fromValue(qint16(v.toInt()));
        case ColumnKind::Long: return QVariant::fromValue(qint32(v.toInt()));
        case ColumnKind::Single: return QVariant::fromValue(float(v.toDouble()));
        case ColumnKind::Double: return QVariant::fromValue(v.toDouble());
        case ColumnKind::Text: return v.toString();
        default: return none;
        }
    }
    return none;
}
