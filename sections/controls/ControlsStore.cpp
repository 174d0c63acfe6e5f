/*
 * Moves a unit's controls choices, flags and extra price lines between m_controls and two database
 * tables. The arrays kChoices and kFlags pair a column with a member, and both the save and the
 * load walk them, so the two directions stay in step. While the controls are off, both methods do
 * nothing and report success. Both tables are searched by the unit's row id. The offer store
 * reaches this code through the hooks object that InstallControlsStore hands over.
 */
#include "sections/controls/ControlsStore.h"

#include "db/DBCmdBase.h"
#include "db/DynamicCommand.h"
#include "db/TextLookup.h"
#include "model/Offer.h"
#include "model/OfferteSchema.h"
#include "platform/Messages.h"
#include "platform/Options.h"

#include <QSqlError>

namespace {

// Both switches must be on: the program option above 0 and the unit's own REGOLAZIONE field
// nonzero.
bool ControlsOn(const COffer &unit) { return GetOptionValue(QStringLiteral("REGOLAZIONE")) > 0.0 && unit.REGOLAZIONE != 0; }

// The columns of OFFERTE_REGOLAZIONE after IDOFFERRIGHE, with their members.
struct Choice {
    const char *column;
    std::int16_t CControlsOptionSet::*member;
};
// Kept apart from Choice because these members are 32 bits wide and are stored as 0 or 1, while a
// choice has 16 bits and loads as -1 when there is none.
struct Flag {
    const char *column;
    std::int32_t CControlsOptionSet::*member;
};
// An entry added here is both written and read with no other change. Its column must exist in the
// table, or the INSERT fails; on load a missing column just gives -1.
const Choice kChoices[] = {
    {"IDCOMBOLINGUA", &CControlsOptionSet::IDCOMBOLINGUA},
    {"IDCOMBODISPLAYREMOTO", &CControlsOptionSet::IDCOMBODISPLAYREMOTO},
    {"IDCOMBOINTERFACCIA", &CControlsOptionSet::IDCOMBOINTERFACCIA},
    {"IDCOMBOTIPOPORTATA", &CControlsOptionSet::IDCOMBOTIPOPORTATA},
    {"IDCOMBOSETPOINT", &CControlsOptionSet::IDCOMBOSETPOINT},
    {"IDCOMBOFREECOOLING", &CControlsOptionSet::IDCOMBOFREECOOLING},
    {"IDCOMBOSONDAQUALITAARIA", &CControlsOptionSet::IDCOMBOSONDAQUALITAARIA},
    {"IDCOMBOSERVOONOFF", &CControlsOptionSet::IDCOMBOSERVOONOFF},
    {"IDCOMBOMODOOPERATIVO", &CControlsOptionSet::IDCOMBOMODOOPERATIVO},
    {"IDCOMBOBATTERIAFREDDA", &CControlsOptionSet::IDCOMBOBATTERIAFREDDA},
    {"IDCOMBOPOSTRISCALDAMENTO", &CControlsOptionSet::IDCOMBOPOSTRISCALDAMENTO},
    {"IDCOMBODEUMIDIFICATIONE", &CControlsOptionSet::IDCOMBODEUMIDIFICATIONE},
    {"IDCOMBOBATTERIAPROMISCUA", &CControlsOptionSet::IDCOMBOBATTERIAPROMISCUA},
    // The heat recovery's control.
    {"IDCOMBORECUPERATORI", &CControlsOptionSet::IDCOMBOTERVALOI},
    {"IDCOMBOCOMMUTAZIONE", &CControlsOptionSet::IDCOMBOCOMMUTAZIONE},
    {"CONTROLLER", &CControlsOptionSet::CONTROLLER},
    {"COOLINGFAN", &CControlsOptionSet::COOLINGFAN},
    {"CONECTIONBOX", &CControlsOptionSet::CONECTIONBOX},
};
const Flag kFlags[] = {
    {"PREZZOSEPARATO", &CControlsOptionSet::PREZZOSEPARATO},
    {"QE_OPPOSTOISPEZIONE", &CControlsOptionSet::QE_OPPOSTOISPEZIONE},
    {"QE_SEZIONEINDIPENDENTE", &CControlsOptionSet::QE_SEZIONEINDIPENDENTE},
    {"QE_TROPICAL", &CControlsOptionSet::QE_TROPICAL},
};

// The callers test IsEOF and then read the first row straight away, with no MoveNext before it.
bool Open(CDBCmdBase &db, CDynamicCommand &cmd, const QString &sql, const QVariantList &params)
{
    QSqlError error;
    return cmd.Prepare(db.SessionName(), db.Translate(sql), &error) && cmd.Execute(params, &error);
}

// Columns count from 1, so -1 cannot be taken for one. Looking them up by name frees the SELECT *
// load from the table's column order.
int ColumnOf(const CDynamicCommand &cmd, const char *name)
{
    for (int c = 1; c <= cmd.GetColumnCount(); ++c)
        if (cmd.GetColumnName(c).compare(QLatin1String(name), Qt::CaseInsensitive) == 0)
            return c;
    return -1;
}

} // namespace

bool CControlsStoreHooks::SaveControls(COffer &unit, CDBCmdBase &db, int newId, int)
{
    if (!ControlsOn(unit))
        return true;
    // Tested after ControlsOn, so a unit without controls saves quietly even with no row id.
    if (newId == -1) {
        zolva::platform::MessageBox(LookupText(29909));
        return false;
    }
    const CControlsOptionSet &c = unit.m_controls;
    QStringList columns{QStringLiteral("IDOFFERRIGHE")};
    QVariantList values{newId};
    // Name and value are appended together, so they pair up by position: the id, 18 choices and 4
    // flags make 23 of each.
    for (const Choice &ch : kChoices) {
        columns << QLatin1String(ch.column);
        values << int(c.*ch.member);
    }
    for (const Flag &f : kFlags) {
        columns << QLatin1String(f.column);
        values << ((c.*f.member) != 0 ? 1 : 0);
    }
    const QString marks = QStringList(columns.size(), QStringLiteral("?")).join(QLatin1Char(','));
    // A lost row would lose the user's choices: the save fails with it.
    if (!db.Execute(QStringLiteral("INSERT INTO OFFERTE_REGOLAZIONE (%1) VALUES (%2)").arg(columns.join(QLatin1Char(',')), marks),
                    values))
        return false;
    if (c.m_arrExtraPrices.empty())
        return true;
    // Clears what is stored under this id, so the lines inserted below are its whole list. A set
    // without lines has returned above and leaves this table alone.
    if (!db.Execute(QStringLiteral("DELETE FROM EXTRA_PREZZI_REGOLAZIONE WHERE IDOFFERTA = ?"), {newId}))
        return false;
    for (const auto &line : c.m_arrExtraPrices) {
        if (!line)
            continue;
        // The values follow the column order of the INSERT below, and IDOFFERTA takes the unit's
        // row id. The quantity is stored as a whole number: 2.6 goes in as 3.
        const QVariantList row{
            zolva::offerte::BindValue(QStringLiteral("EXTRA_PREZZI_REGOLAZIONE"), QStringLiteral("DESCR"),
                                      line->m_strDescr.left(255), db.Dialect()),
            zolva::offerte::CurrencyParam(line->m_curPrezzo, db.Dialect()),
            qlonglong(std::llround(line->m_dQta)),
            newId,
            line->m_nPuntiAI,
            line->m_nPuntiAO,
            line->m_nPuntiDI,
            line->m_nPuntiDO};
        if (!db.Execute(QStringLiteral("INSERT INTO EXTRA_PREZZI_REGOLAZIONE (DESCR, PREZZO, QTA, IDOFFERTA, PUNTIAI, PUNTIAO, "
                                       "PUNTIDI, PUNTIDO) VALUES (?,?,?,?,?,?,?,?)"),
                        row))
            return false;
    }
    return true;
}

bool CControlsStoreHooks::LoadControls(COffer &unit, int unitRowId)
{
    if (!ControlsOn(unit))
        return true;
    CDBCmdBase *db = unit.OffersDatabase();
    if (!db)
        return false;
    CControlsOptionSet &c = unit.m_controls;
    CDynamicCommand cmd;
    if (!Open(*db, cmd, QStringLiteral("SELECT * FROM OFFERTE_REGOLAZIONE WHERE IDOFFERRIGHE = ?"), {unitRowId}))
        return false;
    if (cmd.IsEOF())
        return true; // nothing stored: the set stays as it is
    // A missing column, a NULL and a negative value all become -1, while 0 is kept as a real
    // choice.
    for (const Choice &ch : kChoices) {
        const int col = ColumnOf(cmd, ch.column);
        const bool none = col < 0 || cmd.IsNull(col) || cmd.GetLong(col) < 0;
        c.*ch.member = none ? std::int16_t(-1) : std::int16_t(cmd.GetLong(col));
    }
    // Only a stored 1 sets a flag. The test col > 0 rules out the -1 ColumnOf gives for a missing
    // column.
    for (const Flag &f : kFlags) {
        const int col = ColumnOf(cmd, f.column);
        c.*f.member = col > 0 && !cmd.IsNull(col) && cmd.GetLong(col) == 1 ? 1 : 0;
    }
    // The same command object runs the next query, so the first result is closed here. By now the
    // choices are replaced, and they stay so even if the query for the price lines fails.
    cmd.Close();
    c.m_arrExtraPrices.clear();
    // From the database the set was read from.
    if (!Open(*db, cmd,
              QStringLiteral("SELECT DESCR, PREZZO, QTA, IDOFFERTA, IDEXTRAPREZZI, PUNTIAI, PUNTIAO, PUNTIDI, PUNTIDO FROM "
                             "EXTRA_PREZZI_REGOLAZIONE WHERE IDOFFERTA = ? ORDER BY IDEXTRAPREZZI"),
              {unitRowId}))
        return false;
    // The numbers follow the SELECT list above: 4 and 5 are the two ids, which are not kept, so
    // the points start at 6.
    for (; !cmd.IsEOF(); cmd.MoveNext()) {
        auto line = std::make_unique<przextraReg>();
        if (!cmd.IsNull(1))
            line->m_strDescr = cmd.GetString(1);
        line->m_curPrezzo = cmd.GetCurrency(2);
        line->m_dQta = cmd.IsNull(3) ? 0.0 : double(cmd.GetLong(3));
        line->m_nPuntiAI = cmd.IsNull(6) ? 0 : cmd.GetLong(6);
        line->m_nPuntiAO = cmd.IsNull(7) ? 0 : cmd.GetLong(7);
        line->m_nPuntiDI = cmd.IsNull(8) ? 0 : cmd.GetLong(8);
        line->m_nPuntiDO = cmd.IsNull(9) ? 0 : cmd.GetLong(9);
        c.m_arrExtraPrices.push_back(std::move(line));
    }
    cmd.Close();
    return true;
}

namespace zolva::sections {

void InstallControlsStore()
{
    static CControlsStoreHooks *installed = nullptr;
    if (installed)
        return;
    // Created on the first call and never deleted; a later call returns above and leaves the hooks
    // as they are.
    installed = new CControlsStoreHooks;
    SetOfferStoreHooks(installed);
}

} // namespace zolva::sections
