#pragma once

// The detail values a tested section leaves in [TEST ROWS - SECTDETAILS]:
// the key row, then one update of the values its kind gives (filters: the
// four cell records' codes, counts and frames; mixing boxes: each damper's
// size and place; coils: the designation; plate and rotary recoveries: the
// exchanger's model). Other kinds keep the key row alone.

#include <QString>
#include <QVariantList>

#include <optional>

class CBaseSect;
class CDBCmdBase;

namespace zolva::autotest {

struct SectionDetailUpdate {
    QString sql; // SET part and key, with bound values
    QVariantList values;
};

// The update of one section kind, before its three keys; none for a kind
// without detail values. A mixing box missing one of its box parts throws
// std::invalid_argument, which cancels the run.
std::optional<SectionDetailUpdate> SectionDetailValues(CBaseSect &section);

// Writes the section's row; false when the database refused a statement.
// `update` receives the update's text (empty when the kind has none).
bool SaveTestDetails(CDBCmdBase &db, int testId, int testRowId, int module, CBaseSect &section,
                     QString *update = nullptr);

} // namespace zolva::autotest
