#pragma once

// The price lists and multipliers of the two prices databases: a price code
// sought in the in-memory PREZZI of the first or the second list, the unit
// and machine multipliers, and the rule of who may see the internal price
// detail. The unit's operations (COffer lookups, multipliers, access) call
// these with the unit's list: the second one for execution type 3.

#include "platform/OleCurrency.h"
#include "platform/UserLevels.h"

#include <QString>
#include <QVariantList>

class CPrezziAccessor;
template <typename Binding>
class CCachedRecordset;

namespace zolva::pricing {

// A price row as a lookup reads it. Article code empty and text id -1 when
// the row holds none; weight 0.0 and the two further numbers -1.0 when null.
struct PriceRow {
    COleCurrency price;
    QString priceCode;   // CODINTERNO as the list holds it
    QString articleCode;
    int textId = -1;
    double weight = 0.0;
    double extra1 = -1.0;
    double extra2 = -1.0;
};

// The in-memory price list of the application's caches; null without one.
CCachedRecordset<CPrezziAccessor> *PriceList(bool second);

// Seeks the code (first equal row of the index CODINTERNO). The list then
// stands on the row found, or after its last row: later readers of the
// current row rely on that. A code sought before moves the list only when
// CurrentPriceRow reads it (unless the list was moved meanwhile), so the
// current row is read there, not from the list's record. False, and `row`
// untouched, when absent.
bool SeekPriceRow(bool second, const QString &code, PriceRow &row);
// The same seek, the row found handed out in place (null when absent):
// valid until the next seek, for a reader that copies what it needs.
const PriceRow *FindPriceRow(bool second, const QString &code);
// The row the list stands on after its last lookup; false off the rows.
bool CurrentPriceRow(bool second, PriceRow &row);

// The first row of a prices statement on the session CPrezzi runs it on,
// read once per session while nothing is written (ReadFirstRowOncePerSession):
// the multipliers every section and price sheet asks again. False without
// a row; a refused statement shows the database errors, as CPrezzi does.
bool PricesRowOncePerSession(const QString &sql, const QVariantList &params, bool second, QVariantList &row);

// MOLTCENTRALI of the brand and list, read silently; -1.0 without a row.
double UnitMultiplier(int brand, bool second);
// Column 2 of MOLTIPLICATORI for the real machine, brand and list; -1.0
// without a row (a refused query shows the database errors). A negative
// machine id (none chosen) gives -1.0 without a query.
double MachineMultiplier(int machineId, int realMachineId, int brand, bool second);

// The one rule for internal use: an installation is marked for internal use
// when the INTERNALUSE text of its [INFO CFG] is empty (CZolvaApp::
// m_strInternalUse; "-1" stands for none read).
bool MarkedForInternalUse(const QString &internalUse);

// Whether the internal price detail may be shown: never for a unit without
// sections or in an installation not marked for internal use; otherwise for
// a user level of 10 or more, or for a unit of execution type 3 a
// second-list level of 5 or more (not in the editions of brand 2, 3 and 7).
bool InternalAccessAllowed(int sectionCount, const QString &internalUse, const zolva::platform::UserLevels &levels,
                           int executionType, int brand);

} // namespace zolva::pricing
