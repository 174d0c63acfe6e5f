#pragma once

// Small rules the plenum, inspection section, silencer, multizone and
// humidifiers share.

#include <QString>
#include <QVariantList>

class CBaseSect;
class CDynamicCommand;

namespace zolva::sections {

// The number of a "/vN" or "/dN" data-sheet code that starts at pos.
int CodeNumber(int pos, const QString &code);
// A print-language text (documents and data sheets).
QString GetText(int id);
// An "Info unavailable" box of a per-size read; silent in a regression run
// and in a recalculation without the user.
void InfoUnavailable(const CBaseSect &section, const QString &text);
// The first row of a per-size table of the machines database for an id;
// false without a row or database.
bool MachineRow(const QString &jetSql, int id, QVariantList &row);
// The layout block of the picture: its name up to ".emf", then ".dwg" for
// view 1, else "PT1.dwg" on side 1 and "PT2.dwg" otherwise.
QString SideBlockFileName(CBaseSect &section, int view, int side);
// The rules before a kind's own length: -1 when not calculated, the manual
// length in the unit's manual-dimension mode, a fixed length (then also
// the computed length). True when one of them decided `length`.
bool PresetLength(CBaseSect &section, bool calculated, int &length);
// Sends UM_UPDATE_DESCRIPTION (0, 1) to the section's own form, when it has one.
void UpdateDescription(CBaseSect &section);
// Runs a query on the section's offers database (the test database while
// its unit's test flag is set) into cmd; false when it cannot run.
bool OpenOfferRows(const CBaseSect &section, CDynamicCommand &cmd, const QString &jetSql, const QVariantList &params);

} // namespace zolva::sections
