#include "db/Recordset.h"

#include "db/DBCmdBase.h"
#include "db/DynamicCommand.h"
#include "db/OleDbErrors.h"
#include "db/TableSerial.h"

#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlQuery>
#include <QSqlRecord>

#include <sqlite3.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <limits>
#include <map>
#include <mutex>

namespace zolva::db {

struct Recordset::Table {
    QStringList columns;
    QHash<QString, int> columnIndex; // case-folded name -> first 0-based column of that name
    int columnCount = 0;
    int rowCount = 0;

    // A cell by its type, as SQLite gives it: numbers as numbers, a text as
    // its UTF-8 bytes until it is first read, any other value (a blob, rows
    // given in memory or read through the driver) as the QVariant it came as.
    enum class Kind : quint8 { NullText, Integer, Real, Text, Variant };
    struct Cell {
        union {
            qint64 integer;
            double real;
            struct {
                quint32 at, bytes;
            } utf8;
        };
        quint32 slot = 0; // Text: into the chunk's texts; Variant: into its variants
        Kind kind = Kind::NullText;
        quint8 made = 0; // Text: texts[slot] holds the text (read and set atomically)
    };
    // The bytes of a chunk's texts, one after another; appended without
    // being cleared first.
    struct Bytes {
        std::unique_ptr<char[]> data;
        size_t size = 0, capacity = 0;
        void append(const char *chars, size_t n)
        {
            if (size + n > capacity) {
                const size_t grown = std::max({size + n, 2 * capacity, size_t(4096)});
                auto bigger = std::make_unique_for_overwrite<char[]>(grown);
                if (size)
                    std::memcpy(bigger.get(), data.get(), size);
                data = std::move(bigger);
                capacity = grown;
            }
            if (n)
                std::memcpy(data.get() + size, chars, n);
            size += n;
        }
    };
    // Row after row, in chunks of a fixed number of rows.
    static constexpr int kChunkRows = 1024;
    struct Chunk {
        std::vector<Cell> cells;
        Bytes utf8;
        quint32 textCount = 0;
        // Made on the first read of one of the chunk's texts.
        mutable std::unique_ptr<QString[]> texts;
        std::vector<QVariant> variants;
    };
    std::vector<Chunk> chunks;
    // Guards the making of texts: readers of a shared table may race.
    mutable std::mutex textsMutex;

    QHash<QString, std::shared_ptr<Index>> indexes;
    // The rows of each filter text already applied: walkers set the same few
    // filters over and over. Bounded; cleared when full.
    std::mutex filtersMutex;
    QHash<QString, std::shared_ptr<const View>> filters;
    size_t filteredRows = 0;
    // What readers derived from the rows (Recordset::Derived), by kind.
    std::recursive_mutex derivedMutex;
    std::map<std::type_index, std::shared_ptr<void>> derived;

    void setColumns(const QStringList &names)
    {
        columns = names;
        columnCount = int(names.size());
        columnIndex.clear();
        for (int i = 0; i < columnCount; ++i) {
            const QString key = names[i].toCaseFolded();
            if (!columnIndex.contains(key))
                columnIndex.insert(key, i);
        }
    }
    int columnOf(const QString &name) const { return columnIndex.value(name.trimmed().toCaseFolded(), -1); }

    // The chunk that takes the next row.
    Chunk &rowChunk()
    {
        if (chunks.empty() || chunks.back().cells.size() >= size_t(kChunkRows) * size_t(columnCount)) {
            chunks.emplace_back();
            chunks.back().cells.reserve(size_t(kChunkRows) * size_t(std::max(columnCount, 1)));
        }
        return chunks.back();
    }
    // The cells of one more row, NULL until set.
    Cell *addRow(Chunk &chunk) const
    {
        const size_t start = chunk.cells.size();
        chunk.cells.resize(start + size_t(columnCount));
        return chunk.cells.data() + start;
    }
    static void setVariant(Chunk &chunk, Cell &cell, QVariant value)
    {
        cell.kind = Kind::Variant;
        cell.slot = quint32(chunk.variants.size());
        chunk.variants.push_back(std::move(value));
    }
    static void setText(Chunk &chunk, Cell &cell, const char *chars, qsizetype bytes)
    {
        if (chunk.utf8.size + size_t(bytes) > std::numeric_limits<quint32>::max()) {
            setVariant(chunk, cell, QString::fromUtf8(chars, bytes));
            return;
        }
        cell.kind = Kind::Text;
        cell.utf8 = {quint32(chunk.utf8.size), quint32(bytes)};
        cell.slot = chunk.textCount++;
        chunk.utf8.append(chars, size_t(bytes));
    }

    const Chunk &chunkOf(int row) const { return chunks[size_t(row / kChunkRows)]; }
    const Cell &cellOf(const Chunk &chunk, int row, int column) const
    {
        return chunk.cells[size_t(row % kChunkRows) * size_t(columnCount) + size_t(column)];
    }
    // A text cell's UTF-8 bytes, where the chunk holds them now.
    static QByteArrayView utf8Bytes(const Chunk &chunk, const Cell &cell)
    {
        return {chunk.utf8.data.get() + cell.utf8.at, qsizetype(cell.utf8.bytes)};
    }
    static QString utf8Text(const Chunk &chunk, const Cell &cell) { return QString::fromUtf8(utf8Bytes(chunk, cell)); }
    // A text cell's text, made once.
    const QString &text(const Chunk &chunk, const Cell &cell) const
    {
        std::atomic_ref<quint8> made(const_cast<quint8 &>(cell.made));
        if (!made.load(std::memory_order_acquire)) {
            const std::lock_guard lock(textsMutex);
            if (!made.load(std::memory_order_relaxed)) {
                if (!chunk.texts)
                    chunk.texts = std::make_unique<QString[]>(chunk.textCount);
                chunk.texts[cell.slot] = utf8Text(chunk, cell);
                made.store(1, std::memory_order_release);
            }
        }
        return chunk.texts[cell.slot];
    }
    // The cell as the driver gives it (0-based column).
    QVariant value(int row, int column) const
    {
        const Chunk &chunk = chunkOf(row);
        const Cell &cell = cellOf(chunk, row, column);
        switch (cell.kind) {
        case Kind::NullText:
            return QVariant(QMetaType::fromType<QString>());
        case Kind::Integer:
            return QVariant(cell.integer);
        case Kind::Real:
            return QVariant(cell.real);
        case Kind::Text:
            return QVariant(text(chunk, cell));
        case Kind::Variant:
            break;
        }
        return chunk.variants[cell.slot];
    }
    bool isNull(int row, int column) const
    {
        const Chunk &chunk = chunkOf(row);
        const Cell &cell = cellOf(chunk, row, column);
        if (cell.kind == Kind::Variant) {
            const QVariant &v = chunk.variants[cell.slot];
            return !v.isValid() || v.isNull();
        }
        return cell.kind == Kind::NullText;
    }
};

namespace {

// The hash of a text without regard to case: case-folded code units;
// halves of a surrogate pair are left out, so texts equal without regard to
// case always hash alike. An ASCII text's UTF-8 bytes (textKey) go through
// the same steps and hash as its QString.
constexpr size_t kFoldedHashStart = 0xcbf29ce484222325u;
constexpr size_t foldedHashStep(size_t h, char32_t folded) { return (h ^ folded) * 0x100000001b3u; }
constexpr char32_t foldedAscii(char32_t c) { return c >= U'A' && c <= U'Z' ? c + 32 : c; }

size_t foldedHash(const QString &text)
{
    size_t h = kFoldedHashStart;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (QChar::isSurrogate(u))
            continue;
        h = foldedHashStep(h, u < 0x80 ? foldedAscii(u) : QChar::toCaseFolded(char32_t(u)));
    }
    return h;
}

// A value of an index: texts without regard to case, 12 and 12.0 one key,
// NULL a key of its own. An ASCII text cell is hashed and compared as its
// UTF-8 bytes (`inCell`), so building an index over codes makes no QString
// per row; any other value is keyed by its text.
struct IndexKey {
    QString text;
    QLatin1StringView ascii; // an inCell key looked up or added; a kept one finds its bytes in its first row
    bool null = false;
    bool inCell = false;
    size_t hash = 0;

    IndexKey(QString t, bool isNull) : text(std::move(t)), null(isNull), hash(isNull ? 0x9e3779b9u : foldedHash(text)) {}
    IndexKey(QLatin1StringView bytes, size_t h) : ascii(bytes), inCell(true), hash(h) {}
};

// The key of a text cell's UTF-8 bytes: hashed as they stand when they are
// ASCII (as foldedHash hashes the same text), else made a QString.
IndexKey textKey(QByteArrayView bytes)
{
    size_t h = kFoldedHashStart;
    unsigned char high = 0;
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        high |= b;
        h = foldedHashStep(h, foldedAscii(b));
    }
    if (high & 0x80)
        return {QString::fromUtf8(bytes), false};
    return {QLatin1StringView(bytes.data(), bytes.size()), h};
}

// Two texts of an index equal without regard to case; an ASCII text's bytes
// fold as its UTF-16 would.
bool sameText(const IndexKey &a, const IndexKey &b)
{
    if (a.inCell && b.inCell)
        return a.ascii.compare(b.ascii, Qt::CaseInsensitive) == 0;
    if (a.inCell)
        return b.text == a.ascii || QString::compare(b.text, a.ascii, Qt::CaseInsensitive) == 0;
    if (b.inCell)
        return a.text == b.ascii || QString::compare(a.text, b.ascii, Qt::CaseInsensitive) == 0;
    return a.text == b.text || QString::compare(a.text, b.text, Qt::CaseInsensitive) == 0;
}

} // namespace

namespace {

// The serial of every table's rows, beside the tables so that their layout
// stays as it is.
struct RowSerials {
    std::mutex mutex;
    QHash<const Recordset *, quint64> of;
    quint64 last = 0;
    // Counts every change of `of`: a reader's memo of it holds until then.
    std::atomic<quint64> changes{0};
};

RowSerials &rowSerials()
{
    // Never destroyed: tables of static lifetime outlive any static here.
    static RowSerials *serials = new RowSerials;
    return *serials;
}

void renewRows(const Recordset *table)
{
    RowSerials &s = rowSerials();
    const std::lock_guard lock(s.mutex);
    s.of.insert(table, ++s.last);
    s.changes.fetch_add(1, std::memory_order_release);
}

void forgetRows(const Recordset *table)
{
    RowSerials &s = rowSerials();
    const std::lock_guard lock(s.mutex);
    s.of.remove(table);
    s.changes.fetch_add(1, std::memory_order_release);
}

IndexKey indexKey(const QVariant &v)
{
    if (!v.isValid() || v.isNull())
        return {QString(), true};
    if (IsNumberVariant(v))
        return {QString::number(v.toDouble(), 'g', 17), false};
    if (v.metaType().id() == QMetaType::QString)
        return {*static_cast<const QString *>(v.constData()), false};
    return {v.toString(), false};
}

} // namespace

// Rows of equal key chained in table order: the first row of each distinct
// key, and next[row] the one after it. The keys are found through an open
// table of (hash, key) slots: eight bytes a slot keep a price list's index
// within the processor's cache while it is built, and a key's text is only
// compared when its hash matches. An ASCII text key stays in the cell of
// its first row, which never changes.
struct Recordset::Index {
    struct Slot {
        quint32 hash = 0;
        qint32 key = -1; // into keys; -1 for an empty slot
    };
    int column = -1; // 0-based, in the table indexed
    std::vector<Slot> buckets; // a power of two, at most half full
    std::vector<IndexKey> keys;
    std::vector<int> first; // by key
    std::vector<int> next;  // by row
    // While building: the last row of each key so far.
    std::vector<int> last;

    explicit Index(int indexed) : column(indexed) {}

    // The key of the cell of that row.
    static IndexKey keyOf(const Table &table, int row, int col)
    {
        const Table::Chunk &chunk = table.chunkOf(row);
        const Table::Cell &cell = table.cellOf(chunk, row, col);
        if (cell.kind == Table::Kind::Text)
            return textKey(Table::utf8Bytes(chunk, cell));
        return indexKey(table.value(row, col));
    }
    bool equals(const Table &table, size_t key, const IndexKey &k) const
    {
        const IndexKey &kept = keys[key];
        if (kept.hash != k.hash || kept.null != k.null)
            return false;
        if (kept.null)
            return true;
        if (!kept.inCell)
            return sameText(kept, k);
        const int row = first[key];
        const Table::Chunk &chunk = table.chunkOf(row);
        const QByteArrayView bytes = Table::utf8Bytes(chunk, table.cellOf(chunk, row, column));
        return sameText(IndexKey(QLatin1StringView(bytes.data(), bytes.size()), kept.hash), k);
    }

    void reserve(int rows)
    {
        next.reserve(size_t(rows));
        size_t n = 16;
        while (n < 2 * size_t(rows))
            n *= 2;
        buckets.assign(n, Slot{});
    }
    // The slot of the key: its own, or the empty one where it belongs.
    size_t slotOf(const Table &table, const IndexKey &k) const
    {
        const size_t mask = buckets.size() - 1;
        const quint32 h = quint32(k.hash ^ (k.hash >> 32));
        for (size_t i = k.hash & mask;; i = (i + 1) & mask) {
            const Slot &s = buckets[i];
            if (s.key < 0 || (s.hash == h && equals(table, size_t(s.key), k)))
                return i;
        }
    }
    void grow()
    {
        std::vector<Slot> old(std::max<size_t>(16, buckets.size() * 2));
        old.swap(buckets);
        const size_t mask = buckets.size() - 1;
        for (const Slot &s : old) {
            if (s.key < 0)
                continue;
            size_t i = keys[size_t(s.key)].hash & mask;
            while (buckets[i].key >= 0)
                i = (i + 1) & mask;
            buckets[i] = s;
        }
    }
    // Rows are added in table order, each once its cells are in the table.
    void add(const Table &table, IndexKey k)
    {
        if (2 * (keys.size() + 1) > buckets.size())
            grow();
        const int r = int(next.size());
        next.push_back(-1);
        Slot &s = buckets[slotOf(table, k)];
        if (s.key < 0) {
            s = {quint32(k.hash ^ (k.hash >> 32)), qint32(keys.size())};
            // An ASCII text's bytes may move while the table grows: found again from its row.
            k.ascii = {};
            keys.push_back(std::move(k));
            first.push_back(r);
            last.push_back(r);
            return;
        }
        next[size_t(last[size_t(s.key)])] = r;
        last[size_t(s.key)] = r;
    }
    void finish() { std::vector<int>().swap(last); }
    // The first row of the key, -1 when no row has it.
    int find(const Table &table, const IndexKey &k) const
    {
        if (buckets.empty())
            return -1;
        const Slot &s = buckets[slotOf(table, k)];
        return s.key < 0 ? -1 : first[size_t(s.key)];
    }
};

// An SQLite session's rows read straight from its handle, with the values
// Qt's driver gives (64-bit integers, doubles, texts, byte arrays, and a null
// text for NULL) but without its row cache and UTF-16 conversion in SQLite:
// most of a large table's load. Empty for another driver.
namespace {

// Binds the values the way Qt's driver does; false, with nothing bound, for
// a value of another kind, which then goes through the driver.
bool bindableInSqlite(const QVariantList &params)
{
    for (const QVariant &v : params) {
        if (!v.isValid() || v.isNull())
            continue;
        switch (v.metaType().id()) {
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::Bool:
        case QMetaType::Double:
        case QMetaType::QString:
            break;
        default:
            return false;
        }
    }
    return true;
}

int bindInSqlite(sqlite3_stmt *stmt, const QVariantList &params)
{
    if (sqlite3_bind_parameter_count(stmt) != int(params.size()))
        return SQLITE_RANGE;
    for (int i = 0; i < int(params.size()); ++i) {
        const QVariant &v = params[i];
        int rc;
        if (!v.isValid() || v.isNull()) {
            rc = sqlite3_bind_null(stmt, i + 1);
        } else {
            switch (v.metaType().id()) {
            case QMetaType::Int:
            case QMetaType::Bool:
                rc = sqlite3_bind_int(stmt, i + 1, v.toInt());
                break;
            case QMetaType::UInt:
            case QMetaType::LongLong:
                rc = sqlite3_bind_int64(stmt, i + 1, v.toLongLong());
                break;
            case QMetaType::Double:
                rc = sqlite3_bind_double(stmt, i + 1, v.toDouble());
                break;
            default: {
                const QString *text = static_cast<const QString *>(v.constData());
                rc = sqlite3_bind_text16(stmt, i + 1, text->utf16(), int(text->size() * sizeof(QChar)), SQLITE_TRANSIENT);
                break;
            }
            }
        }
        if (rc != SQLITE_OK)
            return rc;
    }
    return SQLITE_OK;
}

} // namespace

std::optional<bool> Recordset::readSqlite(const QSqlDatabase &session, const QString &sql, const QVariantList &params,
                                          const QString &indexColumn, Table &table, QSqlError *error)
{
    if (!session.isOpen() || session.driverName() != QLatin1String("QSQLITE") || !bindableInSqlite(params))
        return std::nullopt;
    const QVariant handle = session.driver()->handle();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return std::nullopt;
    sqlite3 *db = *static_cast<sqlite3 *const *>(handle.constData());
    if (!db)
        return std::nullopt;
    const auto fail = [&](int code) {
        if (error)
            *error = QSqlError(QStringLiteral("Unable to execute statement"), QString::fromUtf8(sqlite3_errmsg(db)),
                               QSqlError::StatementError, QString::number(code));
        return false;
    };
    const QByteArray text = sql.toUtf8();
    sqlite3_stmt *stmt = nullptr;
    int rc = sqlite3_prepare_v2(db, text.constData(), int(text.size()), &stmt, nullptr);
    if (rc != SQLITE_OK || !stmt) {
        sqlite3_finalize(stmt);
        return fail(rc);
    }
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt *)> owner(stmt, sqlite3_finalize);
    if ((rc = bindInSqlite(stmt, params)) != SQLITE_OK)
        return fail(rc);
    const int cols = sqlite3_column_count(stmt);
    QStringList names;
    for (int i = 0; i < cols; ++i)
        names << QString::fromUtf8(sqlite3_column_name(stmt, i));
    table.setColumns(names);
    // The index is fed each row as it is read, while its key is still in
    // the cache.
    const int indexCol = indexColumn.isEmpty() ? -1 : table.columnOf(indexColumn);
    std::shared_ptr<Index> index;
    if (indexCol >= 0)
        index = table.indexes[table.columns[indexCol].toCaseFolded()] = std::make_shared<Index>(indexCol);
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        Table::Chunk &chunk = table.rowChunk();
        Table::Cell *cells = table.addRow(chunk);
        for (int i = 0; i < cols; ++i) {
            // One call under the connection's lock per cell; the value is read
            // on this thread, the connection's only user.
            sqlite3_value *value = sqlite3_column_value(stmt, i);
            Table::Cell &cell = cells[i];
            switch (sqlite3_value_type(value)) {
            case SQLITE_INTEGER:
                cell.kind = Table::Kind::Integer;
                cell.integer = sqlite3_value_int64(value);
                break;
            case SQLITE_FLOAT:
                cell.kind = Table::Kind::Real;
                cell.real = sqlite3_value_double(value);
                break;
            case SQLITE_NULL:
                break;
            case SQLITE_BLOB: {
                const auto *bytes = static_cast<const char *>(sqlite3_value_blob(value));
                Table::setVariant(chunk, cell, QByteArray(bytes, sqlite3_value_bytes(value)));
                break;
            }
            default: {
                const auto *chars = reinterpret_cast<const char *>(sqlite3_value_text(value));
                Table::setText(chunk, cell, chars, sqlite3_value_bytes(value));
                break;
            }
            }
        }
        if (index)
            index->add(table, Index::keyOf(table, table.rowCount, indexCol));
        ++table.rowCount;
    }
    if (index)
        index->finish();
    if (rc != SQLITE_DONE) {
        table.indexes.clear();
        return fail(rc);
    }
    return true;
}

quint64 RowsSerial(const Recordset &table)
{
    RowSerials &s = rowSerials();
    // The few tables a calculation asks about over and over (a price list
    // at every price item), answered without the lock while no table was
    // opened, closed or destroyed since.
    struct Memo {
        quint64 changes = ~quint64(0);
        const Recordset *table[4] = {};
        quint64 serial[4] = {};
        unsigned next = 0;
    };
    thread_local Memo memo;
    const quint64 changes = s.changes.load(std::memory_order_acquire);
    if (memo.changes != changes)
        memo = Memo{changes};
    for (int i = 0; i < 4; ++i)
        if (memo.table[i] == &table)
            return memo.serial[i];
    quint64 serial;
    {
        const std::lock_guard lock(s.mutex);
        serial = s.of.value(&table, 0);
    }
    const unsigned i = memo.next++ % 4;
    memo.table[i] = &table;
    memo.serial[i] = serial;
    return serial;
}

Recordset::Recordset() = default;

Recordset::~Recordset() { forgetRows(this); }

bool Recordset::Open(CDBCmdBase &session, const QString &sql, QSqlError *error)
{
    return open(session, sql, {}, QString(), error);
}

bool Recordset::Open(CDBCmdBase &session, const QString &sql, const QVariantList &params, QSqlError *error)
{
    return open(session, sql, params, QString(), error);
}

bool Recordset::open(CDBCmdBase &session, const QString &sql, const QVariantList &params, const QString &indexColumn,
                     QSqlError *error)
{
    Close();
    if (!session.IsOpen()) {
        if (error)
            *error = MakeDbError(QStringLiteral("The session is not open."));
        return false;
    }
    return read(session.Session(), session.Translate(sql), params, indexColumn, error);
}

bool Recordset::OpenOn(const QSqlDatabase &connection, const QString &statement, const QVariantList &params,
                       QSqlError *error)
{
    Close();
    if (!connection.isOpen()) {
        if (error)
            *error = MakeDbError(QStringLiteral("The session is not open."));
        return false;
    }
    return read(connection, statement, params, QString(), error);
}

bool Recordset::read(const QSqlDatabase &connection, const QString &statement, const QVariantList &params,
                     const QString &indexColumn, QSqlError *error)
{
    auto table = std::make_shared<Table>();
    if (const std::optional<bool> read = readSqlite(connection, statement, params, indexColumn, *table, error)) {
        if (!*read)
            return false;
    } else {
        QSqlQuery q(connection);
        q.setForwardOnly(true);
        bool ran;
        if (params.isEmpty()) {
            ran = q.exec(statement);
        } else {
            ran = q.prepare(statement);
            for (const QVariant &p : params)
                q.addBindValue(p);
            ran = ran && q.exec();
        }
        if (!ran) {
            if (error)
                *error = q.lastError();
            return false;
        }
        const QSqlRecord rec = q.record();
        QStringList names;
        for (int i = 0; i < rec.count(); ++i)
            names << rec.fieldName(i);
        table->setColumns(names);
        const int cols = table->columnCount;
        while (q.next()) {
            Table::Chunk &chunk = table->rowChunk();
            Table::Cell *cells = table->addRow(chunk);
            for (int i = 0; i < cols; ++i)
                Table::setVariant(chunk, cells[i], q.value(i));
            ++table->rowCount;
        }
        if (q.lastError().isValid()) {
            if (error)
                *error = q.lastError();
            return false;
        }
    }
    m_data = std::move(table);
    renewRows(this);
    applyFilter(CriteriaExpression());
    return true;
}

bool Recordset::OpenTable(CDBCmdBase &session, const QString &table, QSqlError *error, const QString &indexColumn)
{
    const QString quoted = QuoteIdentifier(table, SqlDialect::Sqlite);
    if (quoted.isEmpty()) {
        if (error)
            *error = MakeDbError(QStringLiteral("Invalid table name \"%1\".").arg(table), QSqlError::StatementError);
        return false;
    }
    return open(session, QStringLiteral("SELECT * FROM ") + quoted, {}, indexColumn, error);
}

void Recordset::OpenRows(const QStringList &columns, std::vector<QVariantList> rows)
{
    Close();
    auto table = std::make_shared<Table>();
    table->setColumns(columns);
    for (const QVariantList &r : rows) {
        Table::Chunk &chunk = table->rowChunk();
        Table::Cell *cells = table->addRow(chunk);
        for (int i = 0; i < table->columnCount; ++i)
            Table::setVariant(chunk, cells[i], i < r.size() ? r[i] : QVariant());
        ++table->rowCount;
    }
    m_data = std::move(table);
    renewRows(this);
    applyFilter(CriteriaExpression());
}

void Recordset::OpenShared(const Recordset &other)
{
    Close();
    m_data = other.m_data;
    renewRows(this);
    if (m_data)
        applyFilter(CriteriaExpression());
}

void Recordset::Close()
{
    m_data.reset();
    m_kept.clear();
    renewRows(this);
    m_filterText.clear();
    m_view.reset();
    m_pos = -1;
    ++m_moves;
    m_indexColumn.clear();
    m_index.reset();
}

int Recordset::GetColumnCount() const
{
    return m_data ? m_data->columnCount : 0;
}

QString Recordset::GetColumnName(int column) const
{
    return m_data && column >= 1 && column <= m_data->columnCount ? m_data->columns[column - 1] : QString();
}

int Recordset::GetColumnIndex(const QString &name) const
{
    return m_data ? m_data->columnOf(name) + 1 : 0;
}

const Recordset::View &Recordset::view() const
{
    static const View none;
    return m_view ? *m_view : none;
}

int Recordset::placeOf(int row) const
{
    const View &v = view();
    if (int(v.size()) == (m_data ? m_data->rowCount : 0))
        return row; // every row
    const auto it = std::lower_bound(v.begin(), v.end(), row);
    return it != v.end() && *it == row ? int(it - v.begin()) : -1;
}

bool Recordset::IsEOF() const
{
    return view().empty() || m_pos >= int(view().size());
}

bool Recordset::IsBOF() const
{
    return view().empty() || m_pos < 0;
}

bool Recordset::matches(const CriteriaExpression &expr, int row) const
{
    struct At {
        const Table *table;
        int row;
    } at{m_data.get(), row};
    return expr.Matches([](const void *p, int column) {
        const At &a = *static_cast<const At *>(p);
        return a.table->value(a.row, column);
    }, &at);
}

void Recordset::setPosition(int viewPos)
{
    m_pos = qBound(-1, viewPos, int(view().size()));
    ++m_moves;
    fillBinding();
}

bool Recordset::MoveFirst()
{
    setPosition(0);
    return !IsEOF();
}

bool Recordset::MoveLast()
{
    setPosition(int(view().size()) - 1);
    return !IsBOF();
}

bool Recordset::MoveNext()
{
    if (IsEOF())
        return false;
    setPosition(m_pos + 1);
    return !IsEOF();
}

bool Recordset::MovePrevious()
{
    if (IsBOF())
        return false;
    setPosition(m_pos - 1);
    return !IsBOF();
}

int Recordset::GetRecordCount() const
{
    return int(view().size());
}

int Recordset::GetAbsolutePosition() const
{
    return IsEOF() || IsBOF() ? -1 : m_pos;
}

void Recordset::applyFilter(const CriteriaExpression &expr)
{
    const int rows = m_data ? m_data->rowCount : 0;
    auto rowsThrough = std::make_shared<View>();
    for (int r = 0; r < rows; ++r)
        if (matches(expr, r))
            rowsThrough->push_back(r);
    rowsThrough->shrink_to_fit();
    m_view = std::move(rowsThrough);
    MoveFirst();
}

std::shared_ptr<void> Recordset::derived(std::type_index kind, const std::function<std::shared_ptr<void>()> &make) const
{
    if (!m_data)
        return nullptr;
    // Held: `make` reads the rows through this table's own cursor.
    const std::shared_ptr<Table> table = m_data;
    const std::lock_guard lock(table->derivedMutex);
    if (const auto found = table->derived.find(kind); found != table->derived.end())
        return found->second;
    std::shared_ptr<void> made = make();
    table->derived[kind] = made;
    return made;
}

std::optional<CriteriaExpression> Recordset::parse(const QString &criteria, QString *error) const
{
    if (!m_data) {
        if (error)
            *error = QStringLiteral("The table is not open.");
        return std::nullopt;
    }
    Result<CriteriaExpression> expr =
        CriteriaExpression::Parse(criteria, [this](const QString &name) { return m_data->columnOf(name); });
    if (!expr) {
        if (error)
            *error = expr.error().message();
        return std::nullopt;
    }
    return expr.value();
}

bool Recordset::SetFilter(const QString &criteria, QString *error)
{
    if (m_data) {
        const std::lock_guard lock(m_data->filtersMutex);
        const auto known = m_data->filters.constFind(criteria);
        if (known != m_data->filters.cend()) {
            m_filterText = criteria;
            m_view = *known;
            MoveFirst();
            return true;
        }
    }
    const std::optional<CriteriaExpression> expr = parse(criteria, error);
    if (!expr)
        return false;
    m_filterText = criteria;
    applyFilter(*expr);
    Table &table = *m_data;
    const std::lock_guard lock(table.filtersMutex);
    // At most a few times the table's rows, over at most 4096 filters.
    constexpr qsizetype kMaxFilters = 4096;
    if (table.filters.size() >= kMaxFilters || table.filteredRows + m_view->size() > 4 * size_t(table.rowCount) + 65536) {
        table.filters.clear();
        table.filteredRows = 0;
    }
    table.filters.insert(criteria, m_view);
    table.filteredRows += m_view->size();
    return true;
}

bool Recordset::Find(const QString &criteria, int skip, QString *error)
{
    const std::optional<CriteriaExpression> expr = parse(criteria, error);
    if (!expr)
        return false;
    const View &rows = view();
    const int size = int(rows.size());
    for (int p = qMax(m_pos, 0) + qMax(skip, 0); p < size; ++p) {
        if (matches(*expr, rows[size_t(p)])) {
            setPosition(p);
            return true;
        }
    }
    setPosition(size);
    return false;
}

bool Recordset::SetIndex(const QString &column)
{
    if (!m_data)
        return false;
    const int col = m_data->columnOf(column);
    if (col < 0)
        return false;
    const QString key = m_data->columns[col].toCaseFolded();
    std::shared_ptr<Index> &idx = m_data->indexes[key];
    if (!idx) {
        idx = std::make_shared<Index>(col);
        idx->reserve(m_data->rowCount);
        for (int r = 0; r < m_data->rowCount; ++r)
            idx->add(*m_data, Index::keyOf(*m_data, r, col));
        idx->finish();
    }
    m_index = idx;
    m_indexColumn = m_data->columns[col];
    return true;
}

bool Recordset::Seek(const QVariant &key)
{
    if (!m_index) {
        setPosition(int(view().size()));
        return false;
    }
    int r = m_index->find(*m_data, indexKey(key));
    int place = r >= 0 ? placeOf(r) : -1;
    while (r >= 0 && place < 0) {
        r = m_index->next[size_t(r)];
        place = r >= 0 ? placeOf(r) : -1;
    }
    setPosition(r >= 0 ? place : int(view().size()));
    return r >= 0;
}

Bookmark Recordset::GetBookmark() const
{
    // Asked at every price seek: the view read once.
    if (!m_view || m_pos < 0 || m_pos >= int(m_view->size()))
        return {};
    return {(*m_view)[size_t(m_pos)]};
}

bool Recordset::SetBookmark(Bookmark bookmark)
{
    if (!m_data || bookmark.row < 0 || bookmark.row >= m_data->rowCount)
        return false;
    const int place = placeOf(bookmark.row);
    if (place < 0)
        return false;
    m_pos = place;
    ++m_moves;
    fillBindingKept();
    return true;
}

Recordset::State Recordset::SaveState() const
{
    return State{m_filterText, GetBookmark(), IsEOF(), IsBOF()};
}

void Recordset::RestoreState(const State &state)
{
    if (!m_data)
        return;
    if (state.filter != m_filterText && !SetFilter(state.filter))
        return;
    if (state.bookmark.IsValid() && SetBookmark(state.bookmark))
        return;
    setPosition(state.bof && !state.eof ? -1 : int(view().size()));
}

QVariant Recordset::GetValue(int column) const
{
    if (!m_data || IsEOF() || IsBOF() || column < 1 || column > m_data->columnCount)
        return QVariant();
    return m_data->value(view()[size_t(m_pos)], column - 1);
}

QVariant Recordset::GetValue(const QString &column) const
{
    return GetValue(GetColumnIndex(column));
}

bool Recordset::IsNull(int column) const
{
    if (!m_data || IsEOF() || IsBOF() || column < 1 || column > m_data->columnCount)
        return true;
    return m_data->isNull(view()[size_t(m_pos)], column - 1);
}

bool Recordset::GetInteger(int column, qint64 &value) const
{
    if (!m_data || IsEOF() || IsBOF() || column < 1 || column > m_data->columnCount)
        return false;
    const int row = view()[size_t(m_pos)];
    const Table::Cell &cell = m_data->cellOf(m_data->chunkOf(row), row, column - 1);
    if (cell.kind != Table::Kind::Integer)
        return false;
    value = cell.integer;
    return true;
}

void Recordset::Bind(CADORecordBinding *binding)
{
    m_binding = binding;
    m_entries = binding ? binding->GetBindingEntries() : std::vector<BindingEntry>();
    m_kept.clear();
    fillBinding();
}

namespace {

// A bound text field takes at most its capacity of characters.
void assignText(const BindingEntry &e, const QString &text, qint32 &status)
{
    QString &f = *static_cast<QString *>(e.field);
    f = text;
    if (e.capacity >= 0 && f.size() > e.capacity) {
        f.truncate(e.capacity);
        status = adFldTruncated;
    }
}

} // namespace

void Recordset::fillBinding()
{
    if (!m_binding || !m_data || IsEOF() || IsBOF())
        return;
    const Table &table = *m_data;
    const int row = view()[size_t(m_pos)];
    const Table::Chunk &chunk = table.chunkOf(row);
    static const QVariant missing;
    static const QVariant nullText{QMetaType::fromType<QString>()};
    for (const BindingEntry &e : m_entries) {
        if (e.column < 1 || e.column > table.columnCount) {
            FillBoundField(e, missing);
            if (e.status)
                *e.status = adFldCantConvertValue;
            continue;
        }
        // Every move fills every field: cells are read in place where their
        // kind allows, without a QVariant made for them.
        const Table::Cell &cell = table.cellOf(chunk, row, e.column - 1);
        switch (cell.kind) {
        case Table::Kind::NullText:
            FillBoundField(e, nullText);
            break;
        case Table::Kind::Variant:
            FillBoundField(e, chunk.variants[cell.slot]);
            break;
        case Table::Kind::Text:
            if (e.kind == BindingEntry::Text) {
                qint32 status = adFldOK;
                assignText(e, table.text(chunk, cell), status);
                if (e.status)
                    *e.status = status;
                break;
            }
            [[fallthrough]];
        default:
            FillBoundField(e, table.value(row, e.column - 1));
            break;
        }
    }
}

// A row's cells never change and neither do the entries, so what one fill
// wrote is what the next fill at that row would write.
void Recordset::fillBindingKept()
{
    if (!m_binding || !m_data || IsEOF() || IsBOF())
        return;
    // One bound field and its kept value, copied one way or the other.
    const auto transfer = [](const BindingEntry &e, BoundValue &v, bool toField) {
        const auto copy = [toField](auto &field, auto &kept) {
            if (toField)
                field = kept;
            else
                kept = field;
        };
        switch (e.kind) {
        case BindingEntry::Int32:
            copy(*static_cast<qint32 *>(e.field), v.int32);
            break;
        case BindingEntry::Int16:
        case BindingEntry::Bool16:
            copy(*static_cast<qint16 *>(e.field), v.int16);
            break;
        case BindingEntry::Double:
            copy(*static_cast<double *>(e.field), v.real);
            break;
        case BindingEntry::Currency:
            copy(*static_cast<COleCurrency *>(e.field), v.money);
            break;
        case BindingEntry::Text:
            copy(*static_cast<QString *>(e.field), v.text);
            break;
        }
        if (toField && e.status)
            *e.status = v.status;
        else if (!toField)
            v.status = e.status ? *e.status : adFldOK;
    };
    const int row = view()[size_t(m_pos)];
    if (const auto it = m_kept.find(row); it != m_kept.end()) {
        for (size_t i = 0; i < m_entries.size(); ++i)
            transfer(m_entries[i], it->second[i], true);
        return;
    }
    fillBinding();
    // Bounded: a walk that bookmarks every row of a large table keeps no more.
    if (m_kept.size() >= kMaxKeptRows)
        m_kept.clear();
    std::vector<BoundValue> &values = m_kept[row];
    values.resize(m_entries.size());
    for (size_t i = 0; i < m_entries.size(); ++i)
        transfer(m_entries[i], values[i], false);
}

void FillBoundField(const BindingEntry &e, const QVariant &cell)
{
    const bool null = !cell.isValid() || cell.isNull();
    qint32 status = null ? adFldNull : adFldOK;
    bool ok = true;
    switch (e.kind) {
    case BindingEntry::Int32:
        *static_cast<qint32 *>(e.field) = null ? 0 : VariantToLong(cell, &ok);
        break;
    case BindingEntry::Int16:
        *static_cast<qint16 *>(e.field) = null ? 0 : qint16(VariantToLong(cell, &ok));
        break;
    case BindingEntry::Bool16:
        *static_cast<qint16 *>(e.field) = null ? 0 : (VariantToLong(cell, &ok) != 0 ? -1 : 0);
        break;
    case BindingEntry::Double:
        *static_cast<double *>(e.field) = null ? 0.0 : VariantToDouble(cell, &ok);
        break;
    case BindingEntry::Currency:
        *static_cast<COleCurrency *>(e.field) = COleCurrency::fromRaw(null ? 0 : VariantToCurrency(cell, &ok));
        break;
    case BindingEntry::Text:
        assignText(e, null ? QString() : cell.toString(), status);
        break;
    }
    if (!null && !ok)
        status = adFldCantConvertValue;
    if (e.status)
        *e.status = status;
}

} // namespace zolva::db
