#pragma once

// The cached tables: a table or query read once into memory and then
// positioned by its users the way the program used its read-only recordsets
// (move, filter, find, seek on an index, bookmarks). A record binding copies
// the current row into its fields at every move. Users share one cursor, so
// each positions the table itself before it reads.

#include "db/Criteria.h"
#include "platform/OleCurrency.h"

#include <QHash>
#include <QSqlError>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

class CDBCmdBase;
class QSqlDatabase;

// The status a bound field receives with its column.
enum FieldStatus : qint32 {
    adFldOK = 0,
    adFldCantConvertValue = 2,
    adFldNull = 3,
    adFldTruncated = 4,
};

// One column bound to one field of a record-binding object.
struct BindingEntry {
    enum Kind { Int32, Int16, Bool16, Double, Currency, Text };
    int column;         // 1-based, in the order of the table or select list
    Kind kind;
    void *field;        // qint32, qint16, qint16 (0 / -1), double, COleCurrency, QString
    int capacity;       // characters of a Text field
    qint32 *status;     // receives the column's FieldStatus; may be null

    static BindingEntry Long(int c, qint32 *f, qint32 *s = nullptr) { return {c, Int32, f, 0, s}; }
    static BindingEntry Short(int c, qint16 *f, qint32 *s = nullptr) { return {c, Int16, f, 0, s}; }
    static BindingEntry Bool(int c, qint16 *f, qint32 *s = nullptr) { return {c, Bool16, f, 0, s}; }
    static BindingEntry Real(int c, double *f, qint32 *s = nullptr) { return {c, Double, f, 0, s}; }
    static BindingEntry Money(int c, COleCurrency *f, qint32 *s = nullptr) { return {c, Currency, f, 0, s}; }
    static BindingEntry Str(int c, QString *f, int capacity, qint32 *s = nullptr) { return {c, Text, f, capacity, s}; }
};

// A record-binding class: its one operation lists its column bindings.
class CADORecordBinding {
public:
    virtual ~CADORecordBinding() = default;
    virtual std::vector<BindingEntry> GetBindingEntries() = 0;
};

namespace zolva::db {

// A row by its place in the table, stable under filters.
struct Bookmark {
    int row = -1;
    bool IsValid() const { return row >= 0; }
    bool operator==(const Bookmark &) const = default;
};

class Recordset {
public:
    Recordset();
    virtual ~Recordset();
    Recordset(const Recordset &) = delete;
    Recordset &operator=(const Recordset &) = delete;

    // Reads every row of a query (Jet SQL) on the session; on success the
    // table stands on its first row. On failure it stays closed and the
    // error is returned for the caller to show.
    bool Open(CDBCmdBase &session, const QString &sql, QSqlError *error = nullptr);
    // The same with values bound to the statement's "?" marks, in order.
    bool Open(CDBCmdBase &session, const QString &sql, const QVariantList &params, QSqlError *error = nullptr);
    // A table opened directly: all its rows and columns in table order. With
    // an index column, that column's index is built as the rows are read, so
    // SetIndex on it later costs nothing.
    bool OpenTable(CDBCmdBase &session, const QString &table, QSqlError *error = nullptr,
                   const QString &indexColumn = QString());
    // A statement already in the connection's dialect, its values bound to
    // its "?" marks (a command's rows kept whole; see CDynamicCommand).
    bool OpenOn(const QSqlDatabase &connection, const QString &statement, const QVariantList &params,
                QSqlError *error = nullptr);
    // Rows given in memory (fixtures, generated tables).
    void OpenRows(const QStringList &columns, std::vector<QVariantList> rows);
    // The same rows as another open table, with a cursor of its own.
    void OpenShared(const Recordset &other);
    void Close();
    bool IsOpen() const { return bool(m_data); }
    // The rows read, shared with OpenShared copies; they never change once
    // read, so what is derived from them holds while this stays alive.
    std::weak_ptr<const void> RowsIdentity() const { return m_data; }
    // What a reader derives from the rows (its own index of them, a digest),
    // kept with them: made by `make` on the first ask for a T and dropped
    // with the rows, so a table read again makes it again. Shared with the
    // OpenShared copies; null while the table is closed. `make` may move
    // the cursor and ask for another kind of derived data.
    template <typename T, typename Make> std::shared_ptr<T> Derived(const Make &make) const
    {
        return std::static_pointer_cast<T>(derived(typeid(T), [&make]() -> std::shared_ptr<void> { return make(); }));
    }

    int GetColumnCount() const;
    QString GetColumnName(int column) const;      // 1-based
    int GetColumnIndex(const QString &name) const; // 1-based, 0 when absent; without regard to case

    // Navigation over the rows the filter lets through.
    bool IsEOF() const;
    bool IsBOF() const;
    bool MoveFirst();
    bool MoveLast();
    bool MoveNext();     // false when it reaches the end
    bool MovePrevious(); // false when it passes the first row
    int GetRecordCount() const;
    // The 0-based place of the current row among the filtered rows, -1 off them.
    int GetAbsolutePosition() const;

    // Lets through only the rows that satisfy the criteria (see Criteria.h),
    // until the next call; "" lets every row through. Stands on the first
    // row. A bad criteria text leaves the filter as it was.
    bool SetFilter(const QString &criteria, QString *error = nullptr);
    const QString &GetFilter() const { return m_filterText; }

    // Searches from the current row (skipping `skip` rows) forward for the
    // first row that satisfies the criteria; ends at the end of the rows
    // when none does.
    bool Find(const QString &criteria, int skip = 0, QString *error = nullptr);

    // The index Seek uses: the values of one column.
    bool SetIndex(const QString &column);
    const QString &GetIndex() const { return m_indexColumn; }
    // Stands on the first row, in table order, whose index value equals the
    // key (texts without regard to case) among the filtered rows; at the
    // end of the rows when there is none.
    bool Seek(const QVariant &key);

    Bookmark GetBookmark() const;
    // False (position unchanged) when the row is not among the filtered rows.
    bool SetBookmark(Bookmark bookmark);
    // Counts every placing of the cursor, onto the row it stood on too: a
    // reader tells by it whether anything moved the cursor since.
    std::uint64_t Moves() const { return m_moves; }

    // Filter and position, for a walker that must leave the table as it
    // found it.
    struct State {
        QString filter;
        Bookmark bookmark;
        bool eof = true;
        bool bof = true;
    };
    State SaveState() const;
    void RestoreState(const State &state);

    // The current row's columns (1-based); invalid off the rows.
    QVariant GetValue(int column) const;
    QVariant GetValue(const QString &column) const;
    bool IsNull(int column) const;
    // The column when it holds an integer as SQLite gave it, read in place;
    // false (value untouched) for any other cell or off the rows.
    bool GetInteger(int column, qint64 &value) const;

    // Every move copies the current row into the binding's fields. Not owned.
    void Bind(CADORecordBinding *binding);

private:
    struct Table;
    struct Index;

    using View = std::vector<int>;

    bool open(CDBCmdBase &session, const QString &sql, const QVariantList &params, const QString &indexColumn,
              QSqlError *error);
    bool read(const QSqlDatabase &connection, const QString &statement, const QVariantList &params,
              const QString &indexColumn, QSqlError *error);
    static std::optional<bool> readSqlite(const QSqlDatabase &session, const QString &sql, const QVariantList &params,
                                          const QString &indexColumn, Table &table, QSqlError *error);

    std::shared_ptr<void> derived(std::type_index kind, const std::function<std::shared_ptr<void>()> &make) const;
    std::optional<CriteriaExpression> parse(const QString &criteria, QString *error) const;
    void applyFilter(const CriteriaExpression &expr);
    const View &view() const;
    int placeOf(int row) const; // the row's place in the view, -1 when filtered out
    void setPosition(int viewPos);
    void fillBinding();
    void fillBindingKept();
    bool matches(const CriteriaExpression &expr, int row) const;

    std::shared_ptr<Table> m_data;
    QString m_filterText;
    // Rows the filter lets through, in table order; shared with the table's
    // memo of the filters it has seen, as its rows never change.
    std::shared_ptr<const View> m_view;
    int m_pos = -1; // place in the view; its size past the end, -1 before the start
    std::uint64_t m_moves = 0;
    QString m_indexColumn;
    std::shared_ptr<Index> m_index;
    CADORecordBinding *m_binding = nullptr;
    std::vector<BindingEntry> m_entries;
    // What the binding received at rows a bookmark went back to, by row:
    // copying it back costs far less than converting the cells again.
    struct BoundValue {
        union {
            double real = 0.0;
            qint32 int32;
            qint16 int16;
        };
        COleCurrency money;
        QString text;
        qint32 status = adFldOK;
    };
    static constexpr size_t kMaxKeptRows = 4096;
    std::unordered_map<int, std::vector<BoundValue>> m_kept;
};

// Keeps a cached table's filter and position while a walker uses it.
class RecordsetStateGuard {
public:
    explicit RecordsetStateGuard(Recordset &rs) : m_rs(rs), m_state(rs.SaveState()) {}
    ~RecordsetStateGuard() { m_rs.RestoreState(m_state); }
    RecordsetStateGuard(const RecordsetStateGuard &) = delete;
    RecordsetStateGuard &operator=(const RecordsetStateGuard &) = delete;

private:
    Recordset &m_rs;
    Recordset::State m_state;
};

// Copies one cell into a bound field, the same way for every binding.
void FillBoundField(const BindingEntry &entry, const QVariant &cell);

} // namespace zolva::db

// A cached table with its record-binding object: the binding follows every
// move, and readers take the current row from m_rec.
template <typename Binding>
class CCachedRecordset : public zolva::db::Recordset {
public:
    CCachedRecordset() { Bind(&m_rec); }
    Binding m_rec;
};
