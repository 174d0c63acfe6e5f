#pragma once

// The production order ("commessa") of the management database: header,
// one row per unit and its requirement lines, with the articles the
// catalogue lacks created on the way. Everything is written on one session
// of the data link "gestionezolva.udl" in one transaction, every value
// bound; the two procedures of the management database run after the
// commit on a second session of the same link.

#include <QDate>
#include <QString>

#include <vector>

class CDBCmdBase;

namespace zolva::exchange {

// A bill-of-material line of a unit as the price sheet left it.
struct BomLine {
    QString text;          // description;note;...
    double quantity = 0.0; // for all identical units of the row
    QString unit;          // unit-of-measure text
    double price = 0.0;    // unit price
    QString articleCode;   // may be empty
    QString categoryCode;  // may be empty
};

// A casing structure component with its quantity for the unit.
struct StructureComponent {
    QString code, description, unit;
    double quantity = 0.0;
    double price = 0.0;
};

// One unit of the order.
struct OrderRecord {
    std::vector<BomLine> bom;
    std::vector<StructureComponent> components;
    int quantity = 1;   // identical units
    QString reference;
    double price = 0.0; // unit price
    QString model;      // sigla/NN
    QString rowCode;
};

struct ArticleCounters {
    int created = 0;
    int uncoded = 0;
    int uncategorised = 0;
};

// The price-unit code of a unit-of-measure text (exact comparison).
int GetPriceUnitCode(const QString &unit);
// Description and note of a line text "descr;note;...".
void SplitLineText(const QString &text, QString *description, QString *note);
// "sigla/NN" of the unit at a 1-based position.
QString OrderModel(const QString &sigla, const QString &siglaRip, int posRipresa, int position);

// The data link of the management database in the installation folder.
QString ManagementLinkPath(const QString &folder);

// The transfer's trace level: the profile value Options/KEY002 (default 0),
// read anew at every step. At 1 or more every step shows a box naming it.
int OrderTraceLevel();
void TraceOrderStep(const QString &step);
// The header statement as the trace shows it (the insert itself binds its values).
QString HeaderStatementText(int year, int number, const QString &customer, const QString &reference, const QString &user,
                            const QDate &today);

class CManagementOrder {
public:
    explicit CManagementOrder(CDBCmdBase &db) : m_db(db) {}

    // The year's largest order number plus one, 1 for its first; -1 when
    // the database cannot be asked (its errors shown).
    int NextOrderNumber(int year);
    // -1: no such order; 0: stop (refused, not confirmed or the query
    // failed, messages shown); else the id of the order to replace.
    int CheckExistingOrder(int number, int year);
    bool DeleteOrder(int orderId);
    // The new order's id, -1 when the insert fails.
    int ExportOrderHeader(int year, int number, const QString &customer, const QString &reference,
                          const QString &user, const QDate &today);
    bool ExportOrderRows(int orderId, const std::vector<OrderRecord> &records, const QDate &today);

    // The article id (0 or less: failure) with its category and conversion factor.
    int FindOrCreateBomArticle(const BomLine &line, int *category, double *factor);
    int FindOrCreateComponentArticle(const StructureComponent &component, int *category, double *factor);

    ArticleCounters m_counters;

private:
    CDBCmdBase &m_db;
};

// The procedures of the management database on a session of their own;
// false, with the errors shown, when the link cannot be opened or a call fails.
bool RunOrderProcedures(const QString &linkPath, int orderId);

enum class OrderOutcome { Written, WrittenWithoutProcedures, Failed };

// The writing phase: replaces the order `existingId` (when not -1), writes
// the header and the rows in one transaction, then runs the procedures and
// shows the closing messages.
OrderOutcome WriteProductionOrder(CDBCmdBase &db, const QString &linkPath, int existingId, int year, int number,
                                  const QString &customer, const QString &reference, const QString &user,
                                  const std::vector<OrderRecord> &records, const QDate &today,
                                  ArticleCounters *counters = nullptr);

} // namespace zolva::exchange
