// The water coil's row of SEZIONE_BATTERIE. Only a coil with a valid
// selection is stored; the row is read back by column position. Numbers
// go in bound, rounded to the decimals the table's figures have always had.

#include "sections/coils/BatteriaSect.h"

#include "db/CachedTables.h"
#include "db/DBCmdBase.h"
#include "db/DatabaseHolders.h"
#include "db/DynamicCommand.h"
#include "platform/Helpers.h"
#include "model/Offer.h"
#include "model/SectionPersistence.h"

#include <QSqlError>

#include <algorithm>
#include <cmath>

namespace {

const QString kTable = QStringLiteral("SEZIONE_BATTERIE");

const QStringList &Columns()
{
    // Save pairs these names with its values by index, so a new column needs its value at the same
    // place in that list. Load counts the table's own columns instead: Ranghi is third here but is
    // read at position 4, and TEL follows VALORE45 here but is read at 48.
    static const QStringList columns = QStringLiteral(
        "IDOffer,IDSezOfferta,Ranghi,DpAir,DpLiq,PortataLiq,TipoLiq,PercGlicole,Tgin,Umgin,TipoUmgin,TipoPortLiq,Potenza,"
        "Sigla,Tlin,Tlout,Tgout,Umgout,TipoBatt,PassoAlette,TipoTubo,TipoAletta,TipoPotenza,Velliq,Velgas,TipoGlic,"
        "CIRCUITIDPMAX,TipoCircuiti,Condensa,RappST,NBatt,Spessore,Separatore,Collin,NCircuiti,Superficie,"
        "PORTATALIQKG,safety,TERMOSTATO,UMGIN1,TLOUT1,MATBAC,TIPOSELEZIONE,VALORE45,TEL")
                                          .split(QLatin1Char(','));
    return columns;
}

double R2(double v) { return RoundValue(v, 2); }
// Three decimals, used for Superficie and PORTATALIQKG; the other rounded figures keep two.
double R3(double v) { return RoundValue(v, 3); }

} // namespace

// Replaces the coil's row: the old one is deleted, the base part saved, then a new row inserted.
// The first step that fails ends the save with false.
bool CBatteriaSect::Save(int offerRowId, int sectionId, int sectionIndex, CDBCmdBase &db)
{
    // Reports success, so an unselected coil does not stop its caller; neither the base Save nor
    // the table is reached.
    if (!m_bCalculated || Ranghi == 0)
        return true;
    if (!zolva::offerte::DeleteSectionRows(db, kTable, *this))
        return false;
    if (!CBaseSect::Save(offerRowId, sectionId, sectionIndex, db))
        return false;
    m_nIdSezOfferta = sectionId;
    // In this project mode a coil sized by outlet temperature stores the requested outlet in the
    // Tgout column, not the rated one, and Load then reads the request back as Tgout.
    const double tgout = AppState().m_nIndiaProject && TipoPotenza == 3 ? m_dDesignValue : Tgout;
    const QVariantList values{offerRowId,       sectionId,      int(Ranghi),       R2(DpAir),
                              R2(DpLiq),        R2(PortataLiq), int(TipoLiq),      R2(PercGlicole),
                              R2(Tgin),         R2(Umgin),      int(TipoUmgin),    int(TipoPortLiq),
                              Potenza,          QStringLiteral(" "), R2(Tlin),     R2(Tlout),
                              R2(tgout),        R2(Umgout),     int(TipoBatt),     R2(PassoAlette),
                              int(TipoTubo),    int(TipoAletta), int(TipoPotenza), R2(Velliq),
                              R2(Velgas),       int(TipoGlic),  R2(CIRCUITIDPMAX), int(TipoCircuiti),
                              R2(Condensa),     R2(RappST),     NBatt,             int(Spessore),
                              Separatore,       Collin,         int(NCircuiti),    R3(Superficie),
                              R3(PORTATALIQKG), R2(safety),     TERMOSTATO,        R2(UMGIN1),
                              R2(TLOUT1),       MATBAC,         TIPOSELEZIONE,     StoredRequest(), int(TEL)};
    std::vector<zolva::offerte::ColumnValue> row;
    // The loop runs over the names, so the value list must hold at least as many entries.
    for (qsizetype i = 0; i < Columns().size(); ++i)
        row.push_back({Columns()[i], values[i]});
    return zolva::offerte::InsertSectionRow(db, kTable, row);
}

// Reads Potenza, Tgout and Ranghi, so these must be loaded first. An unlisted TipoPotenza leaves
// the design value as it was.
void CBatteriaSect::DeriveDesignValue()
{
    switch (TipoPotenza) {
    case 1: m_dDesignValue = Potenza; break;
    // Potenza is whole kcal/h and the request is kW: 8600 gives 10.0.
    case 2: m_dDesignValue = RoundValue(Potenza / 860.0, 2); break;
    case 3: m_dDesignValue = Tgout; break;
    case 4: m_dDesignValue = Ranghi; break;
    default: break;
    }
}

qint32 CBatteriaSect::StoredRequest() const
{
    // A request of 12.5 is kept as 1250, and TakeStoredRequest divides it back to 12.5. Negative
    // outlet temperatures keep their sign.
    const double h = std::round(m_dDesignValue * 100.0);
    // The clamp comes before the cast because converting a double outside the qint32 range is
    // undefined; requests beyond about 21.4 million are stored at the limit.
    return qint32(std::clamp(h, -2147483647.0, 2147483647.0));
}

void CBatteriaSect::TakeStoredRequest(bool stored, qint32 hundredths)
{
    // No kind asks for 0 (kcal/h, kW, rows or an outlet at the freezing
    // point): a 0 is a column another writer filled, not a request.
    m_bDesignValueDerived = !stored || hundredths == 0;
    if (!m_bDesignValueDerived)
        m_dDesignValue = hundredths / 100.0;
    else
        DeriveDesignValue();
}

// A missing row is not a failure: the fields take their defaults and the result is still true.
// Only the base Load can make it false.
bool CBatteriaSect::Load(CDynamicCommand &rows, int offerRowId, int sectionId)
{
    if (!CBaseSect::Load(rows, offerRowId, sectionId))
        return false;
    CDBCmdBase *db = m_pOffer ? m_pOffer->OffersDatabase() : nullptr;
    if (!db && ActiveDatabases())
        db = &ActiveDatabases()->m_dbOfferte;
    CDynamicCommand cmd;
    QSqlError error;
    // The tests short-circuit, so without a database nothing is prepared, and the readers below
    // touch the command only when a row was found.
    const bool found = db
                       && cmd.Prepare(db->SessionName(),
                                      db->Translate(QStringLiteral("SELECT * FROM SEZIONE_BATTERIE WHERE IDSEZOFFERTA=?")),
                                      &error)
                       && cmd.Execute({sectionId}, &error) && !cmd.IsEOF();
    // The record starts from what a new coil of this type has.
    CBatteriaSect d;
    if (m_nType == SECT_COOLING_COIL || m_nType == SECT_HEATING_COIL)
        d.m_aOptionIds = m_aOptionIds;
    const auto num = [&](int c, double fallback) { return found && !cmd.IsNull(c) ? cmd.GetDouble(c) : fallback; };
    const auto sh = [&](int c, std::int16_t fallback) {
        return found && !cmd.IsNull(c) ? std::int16_t(cmd.GetLong(c)) : fallback;
    };
    const auto in = [&](int c, std::int32_t fallback) { return found && !cmd.IsNull(c) ? cmd.GetLong(c) : fallback; };
    // Unlike the numeric readers, a NULL gives an empty string, and longer text is cut to the
    // given size.
    const auto text = [&](int c, int size) { return found && !cmd.IsNull(c) ? cmd.GetString(c).left(size) : QString(); };
    // By its position in the row.
    Ranghi = sh(4, d.Ranghi);
    DpAir = num(5, d.DpAir);
    DpLiq = num(6, d.DpLiq);
    PortataLiq = num(7, d.PortataLiq);
    TipoLiq = sh(8, d.TipoLiq);
    PercGlicole = num(9, d.PercGlicole);
    Tgin = num(10, d.Tgin);
    Umgin = num(11, d.Umgin);
    TipoUmgin = sh(12, d.TipoUmgin);
    TipoPortLiq = sh(13, d.TipoPortLiq);
    Potenza = in(14, d.Potenza);
    Sigla = text(15, 50);
    Tlin = num(16, d.Tlin);
    Tlout = num(17, d.Tlout);
    Tgout = num(18, d.Tgout);
    Umgout = num(19, d.Umgout);
    TipoBatt = sh(20, d.TipoBatt);
    PassoAlette = num(21, d.PassoAlette);
    TipoTubo = sh(22, d.TipoTubo);
    TipoAletta = sh(23, d.TipoAletta);
    TipoPotenza = sh(24, d.TipoPotenza);
    Velliq = num(25, d.Velliq);
    Velgas = num(26, d.Velgas);
    TipoGlic = sh(27, d.TipoGlic);
    CIRCUITIDPMAX = num(28, d.CIRCUITIDPMAX);
    TipoCircuiti = sh(29, d.TipoCircuiti);
    Condensa = num(30, d.Condensa);
    RappST = num(31, d.RappST);
    NBatt = in(32, d.NBatt);
    // The depth is recomputed by the next length, except for the coils whose
    // depth no rule gives again (10 rows or fewer, not geometry 94).
    Spessore = Ranghi <= 10 && TipoBatt != 94 && TipoBatt != 1 ? sh(33, 0) : std::int16_t(0);
    Separatore = in(34, d.Separatore);
    Collin = text(35, 10);
    NCircuiti = sh(36, d.NCircuiti);
    Superficie = num(37, d.Superficie);
    PORTATALIQKG = num(38, d.PORTATALIQKG);
    safety = num(39, d.safety);
    TERMOSTATO = in(40, d.TERMOSTATO);
    UMGIN1 = num(41, d.UMGIN1);
    TLOUT1 = num(42, d.TLOUT1);
    MATBAC = in(43, d.MATBAC);
    // These flags are also set when there is no row at all. For column 46 only the NULL test is
    // made; its value is not read.
    m_anLoadNull[0] = !found || cmd.IsNull(44);
    m_anLoadNull[1] = !found || cmd.IsNull(45);
    m_anLoadNull[2] = !found || cmd.IsNull(46);
    m_anLoadNull[3] = !found || cmd.IsNull(48);
    // The fallback inside the reader is never used here, as a NULL has already taken the catalogue
    // branch, where the sum is cut toward zero.
    TIPOSELEZIONE = m_anLoadNull[0] ? int(std::trunc(10.0 + CatalogueBlocks().m_dMoltPelva[31])) : in(44, d.TIPOSELEZIONE);
    TEL = m_anLoadNull[3] ? std::int16_t(11) : sh(48, d.TEL);
    const qint32 request = in(45, 0);
    if (found)
        cmd.Close();

    // Done after Spessore is read, whose condition accepts both 1 and 94. The next save writes 94.
    if (TipoBatt == 1)
        TipoBatt = 94;
    // With TipoUmgin 1, a stored UMGIN1 of 0 beside an Umgin of 80 becomes 80; for other kinds the
    // stored figure stands.
    if ((UMGIN1 <= 0.0 || UMGIN1 > 100.0) && TipoUmgin == 1)
        UMGIN1 = Umgin;
    // Comes after the fields above because a row without a request derives it from the loaded
    // TipoPotenza and results.
    TakeStoredRequest(!m_anLoadNull[1], request);
    m_nIdSezOfferta = sectionId;
    return true;
}
