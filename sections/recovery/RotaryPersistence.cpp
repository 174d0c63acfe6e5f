// The rotary section's rows: its own row of SEZIONE_RECUP_ROTATIVO (only the
// selection inputs and the chosen index) and one offerta_sezioni row for
// each of its three dampers, with their accessory rows.

#include "sections/recovery/RecupRotativoSect.h"

#include "db/DBCmdBase.h"
#include "db/DynamicCommand.h"
#include "platform/Options.h"
#include "model/Offer.h"
#include "model/SectionPersistence.h"
#include "sections/recovery/RecoveryPersistence.h"

namespace {

const QString kTable = QStringLiteral("SEZIONE_RECUP_ROTATIVO");
constexpr int kModelChars = 49;

} // namespace

bool CRecupRotativoSect::Save(int offerRowId, int sectionId, int position, CDBCmdBase &db)
{
    if (!zolva::recovery::SaveUpToOwnRow(*this, offerRowId, sectionId, position, db, kTable))
        return false;
    // The section keeps the id it was saved under: the next save deletes by it.
    if (!m_bCalculated)
        return true;
    return zolva::offerte::InsertSectionRow(
        db, kTable,
        {{QStringLiteral("IDOFFER"), offerRowId},
         {QStringLiteral("IDSEZOFFERTA"), sectionId},
         {QStringLiteral("PORTESTERNA"), m_dPortEsterna},
         {QStringLiteral("PORTESPULSA"), m_dPortEspulsa},
         {QStringLiteral("TEMPESTERNA"), m_dTempEsterna},
         {QStringLiteral("TEMPESPULSA"), m_dTempEspulsa},
         {QStringLiteral("URESTERNA"), m_dUrEsterna},
         {QStringLiteral("URESPULSA"), m_dUrEspulsa},
         {QStringLiteral("DPESTERNA"), 0.0},
         {QStringLiteral("DPESPULSA"), 0.0},
         {QStringLiteral("POTENZA"), 0.0},
         {QStringLiteral("MODELLO"), m_chosen.designation.left(kModelChars)},
         {QStringLiteral("RENDIMENTO"), 0.0},
         {QStringLiteral("POSIZIONE"), int(static_cast<std::int16_t>(m_nResultIndex))},
         {QStringLiteral("DPIMPOSTATA"), m_dDpImpostata},
         {QStringLiteral("VERIFICA"), 0},
         {QStringLiteral("TEMPESTE"), m_dTempEste},
         {QStringLiteral("UMESTE"), m_dUmEste},
         {QStringLiteral("TEMPESTR"), m_dTempEstr},
         {QStringLiteral("UMESTR"), m_dUmEstr},
         {QStringLiteral("STAMPAVERIFICA"), double(m_nStampaVerifica)},
         {QStringLiteral("PASSOALETTE"), int(m_nPassoAlette)},
         {QStringLiteral("MARCA"), m_nMarca},
         {QStringLiteral("MINREND"), m_dMinRend},
         {QStringLiteral("TIPOREND"), int(m_nTipoRend)}});
}

bool CRecupRotativoSect::Load(CDynamicCommand &rows, int offerRowId, int sectionId)
{
    CDynamicCommand cmd;
    if (!zolva::recovery::LoadUpToOwnRow(*this, rows, offerRowId, sectionId, kTable, cmd))
        return false;
    // Saved before it was calculated: no row, the constructor's values stay.
    if (cmd.IsEOF())
        return true;
    m_nIdSezOfferta = cmd.GetLong(3);
    m_dPortEsterna = cmd.GetDouble(4);
    m_dPortEspulsa = cmd.GetDouble(5);
    m_dTempEsterna = cmd.GetDouble(6);
    m_dTempEspulsa = cmd.GetDouble(7);
    m_dUrEsterna = cmd.GetDouble(8);
    m_dUrEspulsa = cmd.GetDouble(9);
    m_strLoadedModel = cmd.IsNull(13) ? QString() : cmd.GetString(13).left(kModelChars);
    m_nResultIndex = cmd.GetShort(15);
    m_dDpImpostata = cmd.GetDouble(16);
    m_dTempEste = cmd.GetDouble(18);
    m_dUmEste = cmd.GetDouble(19);
    m_dTempEstr = cmd.GetDouble(20);
    m_dUmEstr = cmd.GetDouble(21);
    m_chosen.valid = 0;
    m_nStampaVerifica = !cmd.IsNull(22) && cmd.GetDouble(22) != 0.0 ? 1 : 0;
    m_nPassoAlette = cmd.IsNull(23) ? std::int16_t(1) : cmd.GetShort(23);
    m_nMarca = !cmd.IsNull(24) && cmd.GetLong(24) > 0 ? cmd.GetLong(24) : RECOVERY_TERVALO;
    m_dMinRend = !cmd.IsNull(25) && cmd.GetDouble(25) > 0.0 ? cmd.GetDouble(25)
                                                              : GetOptionValue(QStringLiteral("MINRENDROTATIVO"));
    if (m_nMarca == 2) {
        m_nMarca = -1;
        m_nResultIndex = -1;
    }
    m_nTipoRend = !cmd.IsNull(26) && cmd.GetShort(26) > 0 ? cmd.GetShort(26) : std::int16_t(1);
    cmd.Close();
    return true;
}
