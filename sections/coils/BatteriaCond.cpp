// The condensing coil section (steam or a condensing refrigerant):
// defaults, its row of SEZIONE_BATTERIECOND (read back by position), its
// code-suffix line and report variables. The form rates it.

#include "sections/coils/BatteriaSect.h"

#include "db/CachedTables.h"
#include "db/Language.h"
#include "db/TextLookup.h"
#include "model/Offer.h"
#include "model/SectionPersistence.h"
#include "platform/Helpers.h"
#include "sections/coils/PhaseChangeCoilRow.h"

#include <cmath>

namespace {

// Sets up, stores and describes the condensing coil on top of CBatteriaSect; no rating happens
// here. Save writes one row by column name, while Load reads it back by column position, so the
// order of the table's columns matters as much as their names. The columns shared with other
// phase-change coils come from PhaseChangeCoilRow.h, and this file adds the coil's own. Load
// builds a fresh section and uses its values as fallbacks, so changing a constructor default also
// changes what an incomplete stored row loads as.
const QString kTable = QStringLiteral("SEZIONE_BATTERIECOND");

// The place in the array is the option slot, since the constructor copies the array whole into
// m_aOptionIds. Inserting or dropping an entry would shift the slots after it.
constexpr std::array<std::int32_t, 34> kCondOptions{
    221, 222, -99, 237, 238, 241, 242, 295,
    655, 656, 657, 658, -99, -99, -99, -99, -99,
    815, 809, 810, 811, 812, 814, 813, -99,
    -99, 720, 721, 723, 722, 837, 874, 918, 918};

// Adds columns 26 to 38 and 41 to the shared entries. Each number must stay the same in the
// binding, its St() status and the matching read in Load, or a null flag would be tested for the
// wrong column.
class CBatterieCondAccessor : public zolva::coils::CPhaseChangeCoilRow<41> {
public:
    qint32 nbatt = 0, tiposelezione = 0, valore38 = 0;
    qint16 ncircuiti = 0, ncimp = 0, tel = 0;
    double tempCond = 0, superficie = 0, surrisc = 0, sottoraff = 0, dpliqc = 0, safety = 0;
    QString collin, collout;
    std::vector<BindingEntry> GetBindingEntries() override
    {
        using B = BindingEntry;
        std::vector<BindingEntry> entries = SharedEntries();
        entries.insert(entries.end(),
                       {B::Long(26, &nbatt, St(26)),        B::Real(27, &tempCond, St(27)),
                        B::Real(28, &superficie, St(28)),   B::Short(29, &ncircuiti, St(29)),
                        B::Real(30, &surrisc, St(30)),      B::Real(31, &sottoraff, St(31)),
                        B::Real(32, &dpliqc, St(32)),       B::Real(33, &safety, St(33)),
                        B::Short(34, &ncimp, St(34)),       B::Str(35, &collin, 15, St(35)),
                        B::Str(36, &collout, 15, St(36)),   B::Long(37, &tiposelezione, St(37)),
                        B::Long(38, &valore38, St(38)),     B::Short(41, &tel, St(41))});
        return entries;
    }
};

} // namespace

CBatteriaCondSect::CBatteriaCondSect()
{
    m_nType = SECT_CONDENSER_COIL;
    ISectionDrawing::LoadPicture(1);
    m_nTypeTextId = 10210;
    m_strTypeText = AppLanguage().GetText(10210);
    m_strTemplate = QStringLiteral("BattRiscCondensaz.ogl");
    m_valve.Reset();
    // A new coil starts on steam: 9 is the value the description and report methods test for their
    // steam texts.
    TipoLiq = 9;
    Tgin = -5.0;
    TipoBatt = 94;
    PassoAlette = 2.5;
    TipoTubo = 2;
    TipoUmgin = 1;
    TipoPortLiq = 1;
    TipoPotenza = 3;
    m_nCoilDuty = 1;
    NBatt = 1;
    // Zero rows means no coil has been chosen yet, and Save writes nothing while it stays so.
    Ranghi = 0;
    Potenza = 0;
    Umgin = Tgout = Umgout = PortataLiq = DpLiq = DpAir = m_dDpAirAlt = Tlin = Velliq = Velgas = 0.0;
    m_dDesignValue = m_dCalcAirflow = m_dSelectedPrice = 0.0;
    m_aOptionIds = kCondOptions;
}

CBatteriaCondSect::~CBatteriaCondSect() = default;

int CBatteriaCondSect::GetCodeSuffix(QStringList &lines)
{
    // One row, or none, takes text 102160; two or more take 98140. The result is the index of the
    // line just appended.
    lines.append(AppPrintLanguage().GetText(102190) + QString::asprintf(" %d ", int(Ranghi))
                 + AppPrintLanguage().GetText(Ranghi > 1 ? 98140 : 102160));
    return int(lines.size()) - 1;
}

// Steam is no liquid: its velocity and drop go under their own labels.
QString &CBatteriaCondSect::GetDescriptionText(int pos, const QString &text, QString &out)
{
    if (TipoLiq == 9) {
        // The number begins two characters after pos, so with pos 4 it is read from character 6
        // on.
        const int n = StringToInt(QStringView(text).mid(pos + 2));
        if (n == 147095 || n == 147800) {
            out = AppPrintLanguage().GetText(n == 147095 ? 979845 : 979846);
            return out;
        }
    }
    return CBatteriaSect::GetDescriptionText(pos, text, out);
}

QString &CBatteriaCondSect::GetReportVariable(int pos, const QString &text, QString &out)
{
    const int n = StringToInt(QStringView(text).mid(pos + 2));
    switch (n) {
    // The condensing temperature and the pressure it condenses at.
    case 13: out = FormatNumber(TempCond, 1) + QStringLiteral(" / ") + FormatNumber(m_dCondPressure, 1); break;
    case 27: out = FormatNumber(TempCond, 2); break;
    // Steam condenses saturated: no superheat or subcooling to state.
    case 29: out = TipoLiq == 9 ? QString() : FormatNumber(Surrisc, 2); break;
    case 30: out = TipoLiq == 9 ? QString() : FormatNumber(Sottoraff, 2); break;
    case 33: {
        // From the stored fluid id: the name the form keeps is not stored.
        out = TipoLiq == 9 ? AppPrintLanguage().GetText(47290) : m_strFluidName;
        // A match in the refrigerant list replaces the name chosen above; without one, the steam
        // text or m_strFluidName stands.
        for (const auto &[name, id] : Refrigerants())
            if (id == TipoLiq)
                out = QString::fromLatin1(name);
        break;
    }
    case 131: out = FormatNumber(TempCond, 1); break;
    case 132: out = FormatNumber(m_dCondPressure, 1); break;
    default: return CBatteriaSect::GetReportVariable(pos, text, out);
    }
    return out;
}

bool CBatteriaCondSect::Save(int offerRowId, int sectionId, int sectionIndex, CDBCmdBase &db)
{
    // A coil that is not calculated, or has no rows, counts as a successful save and returns
    // before any database work.
    if (!m_bCalculated || Ranghi == 0)
        return true;
    // The delete comes first so that saving again replaces the row instead of adding a second one.
    // It is given the section itself and runs before m_nIdSezOfferta takes the new id.
    if (!zolva::offerte::DeleteSectionRows(db, kTable, *this))
        return false;
    if (!CBaseSect::Save(offerRowId, sectionId, sectionIndex, db))
        return false;
    m_nIdSezOfferta = sectionId;
    const auto r2 = [](double v) { return RoundValue(v, 2); };
    std::vector<zolva::offerte::ColumnValue> row =
        zolva::coils::PhaseChangeCoilColumns(*this, offerRowId, sectionId, m_dFluidPressure);
    // Values are rounded on the way out, so a reloaded coil can differ slightly from the one
    // saved. The cut to 15 characters matches the length bound for both texts in the accessor.
    row.insert(row.end(), {
        {QStringLiteral("NBatt"), NBatt},
        {QStringLiteral("TempCond"), RoundValue(TempCond, 5)},
        {QStringLiteral("Superficie"), RoundValue(Superficie, 3)},
        {QStringLiteral("Surrisc"), r2(Surrisc)},
        {QStringLiteral("Sottoraff"), r2(Sottoraff)},
        {QStringLiteral("Dpliqc"), r2(Dpliqc)},
        {QStringLiteral("NCircuiti"), int(NCircuiti)},
        {QStringLiteral("Safety"), r2(safety)},
        {QStringLiteral("NCimp"), int(NCimp)},
        {QStringLiteral("CollIn"), Collin.left(15)},
        {QStringLiteral("CollOut"), COLLOUT.left(15)},
        {QStringLiteral("TIPOSELEZIONE"), TIPOSELEZIONE},
        {QStringLiteral("VALORE38"), StoredRequest()},
        {QStringLiteral("tel"), int(TEL)}});
    return zolva::offerte::InsertSectionRow(db, kTable, row);
}

bool CBatteriaCondSect::Load(CDynamicCommand &rows, int offerRowId, int sectionId)
{
    if (!CBaseSect::Load(rows, offerRowId, sectionId))
        return false;
    CBatterieCondAccessor r;
    // Holds the constructor's values, which serve below as fallbacks.
    const CBatteriaCondSect d;
    const bool found = r.Read(*this, kTable, sectionId, d);
    // Remembers which of columns 37, 38 and 41 had no value, in that order; a missing row counts
    // as null for all three.
    m_anCondLoadNull = {!found || r.IsNull(37), !found || r.IsNull(38), !found || r.IsNull(41)};
    // Without a stored value the type is derived from a catalogue multiplier: an entry of 2.7
    // gives 12.7, cut to 12.
    TIPOSELEZIONE = m_anCondLoadNull[0] ? int(std::trunc(10.0 + CatalogueBlocks().m_dMoltPelva[31])) : r.tiposelezione;
    // The fallback here is a fixed 11, not the constructor's value as for the fields below.
    TEL = m_anCondLoadNull[2] ? std::int16_t(11) : std::int16_t(r.tel);
    // Column 16 is bound under the name tlout, but this coil takes its fluid pressure from it.
    m_dFluidPressure = r.Num(16, r.tlout, d.m_dFluidPressure);
    NBatt = r.Long(26, r.nbatt, d.NBatt);
    TempCond = r.Num(27, r.tempCond, d.TempCond);
    Superficie = r.Num(28, r.superficie, d.Superficie);
    NCircuiti = r.Short(29, r.ncircuiti, d.NCircuiti);
    Surrisc = r.Num(30, r.surrisc, d.Surrisc);
    Sottoraff = r.Num(31, r.sottoraff, d.Sottoraff);
    Dpliqc = r.Num(32, r.dpliqc, d.Dpliqc);
    safety = r.Num(33, r.safety, d.safety);
    NCimp = r.Short(34, r.ncimp, d.NCimp);
    Collin = found ? r.collin : d.Collin;
    COLLOUT = found ? r.collout : d.COLLOUT;
    // The flag says whether column 38 held a value, so a stored zero can be told from a null.
    TakeStoredRequest(!m_anCondLoadNull[1], r.valore38);
    m_nIdSezOfferta = sectionId;
    // A missing row is no failure: the section then loads with the fallbacks.
    return true;
}
