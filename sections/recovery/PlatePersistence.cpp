// The plate section's rows: its SEZIONE_RECUP_STATICO row (inputs and the
// stored part of the chosen exchanger, values bound) and one offerta_sezioni
// row for each of its three dampers, with their accessory rows.

#include "sections/recovery/RecupStaticoSect.h"

#include "db/DBCmdBase.h"
#include "db/DynamicCommand.h"
#include "model/Offer.h"
#include "model/SectionPersistence.h"
#include "sections/recovery/RecoveryPersistence.h"

namespace {

// Shared by the insert, the common save helper and the load helper, so the three address the same
// table.
const QString kTable = QStringLiteral("SEZIONE_RECUP_STATICO");
// Save cuts the code to 29 characters and Load accepts up to 30, so a code written here comes back
// uncut.
constexpr int kStoredCodeChars = 29;

// The file-name rule of the offer: separators become a hyphen, the other
// characters a file name cannot hold go.
QString FileNameSafe(QString text)
{
    // "A/B:C" becomes "A-BC": both kinds of slash turn into a hyphen first, then the listed
    // characters are dropped without a substitute.
    text.replace(QLatin1Char('\\'), QLatin1Char('-')).replace(QLatin1Char('/'), QLatin1Char('-'));
    for (const QChar c : {u':', u'*', u'?', u'\'', u'<', u'>', u'|', u'"'})
        text.remove(c);
    return text;
}

} // namespace

QString CRecupStaticoSect::StoredCode(const QString &code)
{
    // The cut comes before the cleaning, so dropped characters are not made up from further along:
    // a 31-character code with one colon among its first 29 is stored with 28.
    QString text = code.left(kStoredCodeChars);
    text = FileNameSafe(text);
    text.remove(QLatin1Char('"'));
    // Trimming last also takes the blanks that the cut or a removed character left at either end.
    return text.trimmed();
}

// Lets the common helper do its part of the save first, then adds the plate's own row if the
// section has been calculated. An uncalculated section returns true without that row, which is the
// case Load meets as an empty result set. A failure of the helper ends the save before the insert.
bool CRecupStaticoSect::Save(int offerRowId, int sectionId, int position, CDBCmdBase &db)
{
    if (!zolva::recovery::SaveUpToOwnRow(*this, offerRowId, sectionId, position, db, kTable))
        return false;
    // The section keeps the id it was saved under: the next save deletes by it.
    if (!m_bCalculated)
        return true;
    const SRecuResult &r = m_risultato;
    const QString code = StoredCode(r.Code());
    // Each value is paired with its column name, so this list may be in another order than the
    // table. Load reads by column number and does depend on the table's order: MINREND is column 8
    // there although it is listed here after the two humidities.
    return zolva::offerte::InsertSectionRow(
        db, kTable,
        {{QStringLiteral("IDOFFERRIGHE"), offerRowId},
         {QStringLiteral("IDSEZOFFERTA"), sectionId},
         {QStringLiteral("PORTESTERNA"), m_dPortEsterna},
         {QStringLiteral("PORTESPULSA"), m_dPortEspulsa},
         {QStringLiteral("TEMPESTERNA"), m_dTempEsterna},
         {QStringLiteral("TEMPESPULSA"), m_dTempEspulsa},
         {QStringLiteral("URELESTERNA"), m_dUrelEsterna},
         {QStringLiteral("URELESPULSA"), m_dUrelEspulsa},
         {QStringLiteral("MINREND"), m_dMinRend},
         {QStringLiteral("LARGHBYPASS"), int(std::int16_t(m_nLarghBypass))},
         {QStringLiteral("rSINGDOPP"), r.singDopp},
         {QStringLiteral("rTESPULSA"), r.tEspulsa},
         // Integer columns: a humidity comes back whole.
         {QStringLiteral("rURESPULSA"), qint32(r.urEspulsa)},
         {QStringLiteral("rTESTERNA"), r.tEsterna},
         {QStringLiteral("rURESTERNA"), qint32(r.urEsterna)},
         {QStringLiteral("rVESPULSA"), r.vEspulsa},
         {QStringLiteral("rDPESPULSA"), r.dpEspulsa},
         {QStringLiteral("rVESTERNA"), r.vEsterna},
         {QStringLiteral("rDPESTERNA"), r.dpEsterna},
         {QStringLiteral("rPESO"), r.peso},
         {QStringLiteral("rLUNGHEZZA"), r.lunghezza},
         {QStringLiteral("rALTEZZA"), r.altezza},
         {QStringLiteral("rLUNGHALETTATA"), r.lunghAlettata},
         {QStringLiteral("rLUNGHBYPASS"), r.lunghBypass},
         {QStringLiteral("rPOTENZA"), r.potenza},
         {QStringLiteral("rPREZZO"), r.prezzo},
         {QStringLiteral("rCODICE"), code},
         {QStringLiteral("rRENDIMENTO"), r.rendimento},
         {QStringLiteral("rRAPPTEMP"), r.rappTemp},
         {QStringLiteral("DPMAX"), m_dDpImpostata},
         {QStringLiteral("POS"), m_nPos},
         {QStringLiteral("TEMPESTE"), m_dTempEste},
         {QStringLiteral("UMESTE"), m_dUmEste},
         {QStringLiteral("TEMPESTR"), m_dTempEstr},
         {QStringLiteral("UMESTR"), m_dUmEstr},
         {QStringLiteral("STAMPAVERIFICA"), m_nStampaVerifica},
         {QStringLiteral("MARCA"), m_nMarca},
         {QStringLiteral("TIPOREND"), int(m_nTipoRend)}});
}

// Fills the section from its row by column number, then corrects stored values the section cannot
// work with. The brand is settled before the efficiency type, because the type's default depends
// on it.
bool CRecupStaticoSect::Load(CDynamicCommand &rows, int offerRowId, int sectionId)
{
    // Cleared before anything can return, so a section without a row does not keep the figures of
    // an earlier exchanger.
    m_risultato.Zero();
    CDynamicCommand cmd;
    if (!zolva::recovery::LoadUpToOwnRow(*this, rows, offerRowId, sectionId, kTable, cmd))
        return false;
    // Saved before it was calculated: no row, the constructor's values stay.
    if (cmd.IsEOF())
        return true;
    SRecuResult &r = m_risultato;
    // The numbers follow the table's column order; 21, 28, 29 and 36 are skipped. A column
    // inserted in the middle of the table would shift the later reads without an error.
    m_nIdSezOfferta = cmd.GetLong(3);
    m_dPortEsterna = cmd.GetDouble(4);
    m_dPortEspulsa = cmd.GetDouble(5);
    m_dTempEsterna = cmd.GetDouble(6);
    m_dTempEspulsa = cmd.GetDouble(7);
    m_dMinRend = cmd.GetDouble(8);
    m_dUrelEsterna = cmd.GetDouble(9);
    m_dUrelEspulsa = cmd.GetDouble(10);
    m_nLarghBypass = cmd.GetShort(11);
    r.singDopp = cmd.GetLong(12);
    r.tEspulsa = cmd.GetDouble(13);
    // Save truncates the humidity to an integer, so 54.7 is stored as 54 and returns as 54.0.
    r.urEspulsa = double(cmd.GetLong(14));
    r.tEsterna = cmd.GetDouble(15);
    r.urEsterna = double(cmd.GetLong(16));
    r.vEspulsa = cmd.GetDouble(17);
    r.dpEspulsa = cmd.GetLong(18);
    r.vEsterna = cmd.GetDouble(19);
    r.dpEsterna = cmd.GetLong(20);
    r.peso = cmd.GetLong(22);
    r.lunghezza = cmd.GetLong(23);
    r.altezza = cmd.GetLong(24);
    r.lunghAlettata = cmd.GetLong(25);
    r.lunghBypass = cmd.GetLong(26);
    r.potenza = cmd.GetDouble(27);
    r.prezzo = cmd.GetDouble(30);
    // A null code is read as empty text instead of being fetched.
    r.SetCode(cmd.IsNull(31) ? QString() : cmd.GetString(31).left(30));
    r.rendimento = cmd.GetDouble(32);
    r.rappTemp = cmd.GetDouble(33);
    m_dDpImpostata = cmd.GetDouble(34);
    m_nPos = cmd.GetLong(35);
    m_dTempEste = cmd.GetDouble(37);
    m_dUmEste = cmd.GetDouble(38);
    m_dTempEstr = cmd.GetDouble(39);
    m_dUmEstr = cmd.GetDouble(40);
    // Null and 0 give 0, anything else becomes 1.
    m_nStampaVerifica = !cmd.IsNull(41) && cmd.GetLong(41) != 0 ? 1 : 0;
    // A null, zero or negative brand falls back to PLATE_TERVALO.
    m_nMarca = !cmd.IsNull(42) && cmd.GetLong(42) > 0 ? cmd.GetLong(42) : PLATE_TERVALO;
    if (m_nMarca == PLATE_KLINGENBURG) {
        // The plate form offers no Klingenburg: the stored choice goes.
        m_nMarca = PLATE_NONE;
        // IsCalculated takes position -1 as no exchanger chosen, so the section needs a new
        // selection although the figures read above stay in the record.
        m_nPos = -1;
    }
    // Without a positive stored type the brand decides: 2 for Hoval, 4 for ERI, 1 otherwise. A row
    // whose Klingenburg was just dropped therefore gets 1.
    if (!cmd.IsNull(43) && cmd.GetShort(43) > 0)
        m_nTipoRend = cmd.GetShort(43);
    else
        m_nTipoRend = m_nMarca == PLATE_HOVAL ? 2 : m_nMarca == PLATE_ERI ? 4 : 1;
    cmd.Close();
    return true;
}
