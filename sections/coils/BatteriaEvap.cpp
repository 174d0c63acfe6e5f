// The direct-expansion coil section: defaults, its row of
// SEZIONE_BATTERIEEVAP (read back by position) and its report variables.
// The form rates it and writes the results into the fields.

#include "sections/coils/BatteriaSect.h"

#include "db/Language.h"
#include "model/Offer.h"
#include "model/SectionPersistence.h"
#include "platform/Helpers.h"
#include "sections/coils/PhaseChangeCoilRow.h"

#include <cmath>

namespace {

// Save writes this table by column name while Load reads it by column position, so a change to the
// column order touches Load and not Save.
const QString kTable = QStringLiteral("SEZIONE_BATTERIEEVAP");

// The position in this list matters, not just the id. GetLength, GetPressureDrop and GetWeight
// look up separator kinds at entries 18 to 21, 30 and 31, counted from 0, which here hold 648,
// 649, 650, 651, 838 and 873. Inserting or removing an id would shift the later ones and give a
// separator another kind's length, pressure drop and weight.
constexpr std::array<std::int32_t, 34> kDxOptions{
    217, 218, -99, 219, 220, 229, 230, 296,
    643, 644, 645, 646, -99, -99, -99, -99, -99,
    647, 648, 649, 650, 651, 654, 653, 652,
    687, 691, 692, 693, 694, 838, 873, 920, 920};

// Landing place for one stored row: the entries carry the addresses of these members, so the
// object has to outlive the read. Load then copies the values into the section one by one,
// replacing absent ones with defaults.
class CBatterieEvapAccessor : public zolva::coils::CPhaseChangeCoilRow<46> {
public:
    qint32 nbatt = 0, separatore = 0, matbac = 0, tiposelezione = 0, valore43 = 0;
    qint16 ncircuiti = 0, ncgas = 0, tel = 0;
    double presCond = 0, presEvap = 0, condensa = 0, rappST = 0, superficie = 0, surrisc = 0, sottoraff = 0,
           diametroDistr = 0, dpliqc = 0, safety = 0;
    QString collout;
    std::vector<BindingEntry> GetBindingEntries() override
    {
        using B = BindingEntry;
        // The entries common to the phase-change coils come first and the ones of this kind are
        // appended. This list has no entry for positions 34 and 44, so keep those gaps when adding
        // a column.
        std::vector<BindingEntry> entries = SharedEntries();
        entries.insert(entries.end(),
                       {B::Real(26, &presCond, St(26)),     B::Real(27, &presEvap, St(27)),
                        B::Real(28, &condensa, St(28)),     B::Real(29, &rappST, St(29)),
                        B::Long(30, &nbatt, St(30)),        B::Long(31, &separatore, St(31)),
                        B::Real(32, &superficie, St(32)),   B::Short(33, &ncircuiti, St(33)),
                        B::Real(35, &surrisc, St(35)),      B::Real(36, &sottoraff, St(36)),
                        B::Real(37, &diametroDistr, St(37)), B::Real(38, &dpliqc, St(38)),
                        B::Real(39, &safety, St(39)),       B::Str(40, &collout, 15, St(40)),
                        B::Long(41, &matbac, St(41)),       B::Long(42, &tiposelezione, St(42)),
                        B::Long(43, &valore43, St(43)),     B::Short(45, &ncgas, St(45)),
                        B::Short(46, &tel, St(46))});
        return entries;
    }
};

} // namespace

// These values serve twice: they start a new coil, and Load builds a second coil with them to
// supply its fallbacks. Changing one here therefore also changes what an old offer shows where its
// row is missing.
CBatteriaEvapSect::CBatteriaEvapSect()
{
    m_nType = SECT_DX_COIL;
    ISectionDrawing::LoadPicture(1);
    m_nTypeTextId = 10200;
    m_strTypeText = AppLanguage().GetText(10200);
    m_strTemplate = QStringLiteral("BatteriaRaffreddamentoEspDiretta.ogl");
    m_nCoilDuty = 2;
    m_dCalcAirflow = 0.0;
    // At zero CalcPrice stops early and gives the coil item a negative amount, so a new coil has
    // no valid price until one is selected.
    m_dSelectedPrice = 0.0;
    m_dDpAirAlt = 0.0;
    TipoLiq = 4;
    Tgin = 32.0;
    Umgin = 50.0;
    TipoUmgin = 1;
    TipoPortLiq = 1;
    Tlin = 5.0;
    Tlout = 50.0;
    // This geometry makes GetLength take the coil depth from its table by header and rows.
    TipoBatt = 94;
    PassoAlette = 2.5;
    TipoTubo = 1;
    TipoAletta = 0;
    TipoPotenza = 3;
    NBatt = 1;
    m_aOptionIds = kDxOptions;
}

CBatteriaEvapSect::~CBatteriaEvapSect() = default;

int CBatteriaEvapSect::GetCodeSuffix(QStringList &lines) { return CBatteriaSect::GetCodeSuffix(lines); }

QString &CBatteriaEvapSect::GetReportVariable(int pos, const QString &text, QString &out)
{
    // The number starts two characters after pos: with pos 0 and a text whose third and fourth
    // characters are 1 and 3, n is 13.
    const int n = StringToInt(QStringView(text).mid(pos + 2));
    switch (n) {
    case 13: out = FormatNumber(Tlin, 1) + QLatin1Char('/') + FormatNumber(Tlout, 1); break;
    // Prints the outlet connection as a bare whole number, whereas variable 39 gives the same
    // field as its full text.
    case 26: out = QString::asprintf("%.0f", StringToDouble(COLLOUT)); break;
    case 27: out = FormatNumber(Tlin, 2); break;
    case 28: out = FormatNumber(Tlout, 2); break;
    case 29: out = FormatNumber(Surrisc, 2); break;
    case 30: out = FormatNumber(Sottoraff, 2); break;
    case 32: out = FormatNumber(DPLIQC, 2); break;
    case 33: {
        // From the stored fluid id: the name the form keeps is not stored.
        out = RefrigerantText;
        // RefrigerantText survives only when no entry has the stored id. The loop runs to the end,
        // so with a repeated id the last name would win.
        for (const auto &[name, id] : Refrigerants())
            if (id == TipoLiq)
                out = QString::fromLatin1(name);
        break;
    }
    case 34: out = QString::asprintf("%.0f", m_dCalcAirflow); break;
    case 39: out = COLLOUT; break;
    case 66: out = FormatNumber(RappST, 2); break;
    case 131: out = FormatNumber(Tlin, 1); break;
    case 132: out = FormatNumber(Tlout, 1); break;
    case 401: out = QString::number(m_nGasCircuits); break;
    default: return CBatteriaSect::GetReportVariable(pos, text, out);
    }
    return out;
}

bool CBatteriaEvapSect::Save(int offerRowId, int sectionId, int sectionIndex, CDBCmdBase &db)
{
    // A coil that was not calculated or has no rows counts as success and returns before the
    // delete, so a row stored earlier stays as it is.
    if (!m_bCalculated || Ranghi == 0)
        return true;
    if (!zolva::offerte::DeleteSectionRows(db, kTable, *this))
        return false;
    if (!CBaseSect::Save(offerRowId, sectionId, sectionIndex, db))
        return false;
    m_nIdSezOfferta = sectionId;
    // Most values lose precision on the way to the table: 7.456 is stored as 7.46 and comes back
    // as that. Superficie keeps three decimals and DiametroDistr none.
    const auto r2 = [](double v) { return RoundValue(v, 2); };
    std::vector<zolva::offerte::ColumnValue> row = zolva::coils::PhaseChangeCoilColumns(*this, offerRowId, sectionId, Tlout);
    row.insert(row.end(), {
        {QStringLiteral("PresCond"), r2(PresCond)},
        {QStringLiteral("PresEvap"), r2(PresEvap)},
        {QStringLiteral("Condensa"), r2(Condensa)},
        {QStringLiteral("RappST"), r2(RappST)},
        {QStringLiteral("NBatt"), NBatt},
        {QStringLiteral("Separatore"), Separatore},
        {QStringLiteral("Superficie"), RoundValue(Superficie, 3)},
        {QStringLiteral("Ncircuiti"), int(NCircuiti)},
        {QStringLiteral("Surrisc"), r2(Surrisc)},
        {QStringLiteral("Sottoraff"), r2(Sottoraff)},
        {QStringLiteral("DiametroDistr"), RoundValue(DiametroDistr, 0)},
        {QStringLiteral("DPLIQC"), r2(DPLIQC)},
        {QStringLiteral("SAFETY"), r2(safety)},
        {QStringLiteral("COLLOUT"), COLLOUT.left(15)},
        {QStringLiteral("MATBAC"), MATBAC},
        {QStringLiteral("TIPOSELEZIONE"), TIPOSELEZIONE},
        {QStringLiteral("VALORE43"), StoredRequest()},
        {QStringLiteral("NCGAS"), int(NCGAS)},
        {QStringLiteral("TEL"), int(TEL)}});
    return zolva::offerte::InsertSectionRow(db, kTable, row);
}

bool CBatteriaEvapSect::Load(CDynamicCommand &rows, int offerRowId, int sectionId)
{
    if (!CBaseSect::Load(rows, offerRowId, sectionId))
        return false;
    CBatterieEvapAccessor r;
    // A missing row loads what a new coil of this kind has.
    const CBatteriaEvapSect d;
    // A missing row is no error: found only steers the fallbacks below, and Load still returns
    // true.
    const bool found = r.Read(*this, kTable, sectionId, d);
    // 11 stands in for a missing or null value; the price breakdown prints that code as the FeZn
    // frame.
    TEL = found && !r.IsNull(46) ? std::int16_t(r.tel) : std::int16_t(11);
    NCGAS = r.Short(45, r.ncgas, d.NCGAS);
    // Stored counts of 1 and 2 stay, and anything higher becomes 4, so a stored 3 loads as 4.
    if (NCGAS > 2)
        NCGAS = 4;
    Tlout = r.Num(16, r.tlout, d.Tlout);
    PresCond = r.Num(26, r.presCond, d.PresCond);
    PresEvap = r.Num(27, r.presEvap, d.PresEvap);
    Condensa = r.Num(28, r.condensa, d.Condensa);
    RappST = r.Num(29, r.rappST, d.RappST);
    NBatt = r.Long(30, r.nbatt, d.NBatt);
    Separatore = r.Long(31, r.separatore, d.Separatore);
    Superficie = r.Num(32, r.superficie, d.Superficie);
    NCircuiti = r.Short(33, r.ncircuiti, d.NCircuiti);
    // Has no column of its own here. It repeats the circuit count just loaded, so this line must
    // follow the one that sets NCircuiti.
    CIRCUITIDPMAX = found && !r.IsNull(33) ? double(NCircuiti) : d.CIRCUITIDPMAX;
    Surrisc = r.Num(35, r.surrisc, d.Surrisc);
    Sottoraff = r.Num(36, r.sottoraff, d.Sottoraff);
    DiametroDistr = r.Num(37, r.diametroDistr, d.DiametroDistr);
    DPLIQC = r.Num(38, r.dpliqc, d.DPLIQC);
    safety = r.Num(39, r.safety, d.safety);
    COLLOUT = found ? r.collout : d.COLLOUT;
    MATBAC = r.Long(41, r.matbac, d.MATBAC);
    TIPOSELEZIONE = r.Long(42, r.tiposelezione, d.TIPOSELEZIONE);
    // Counterpart of StoredRequest in Save; the flag tells whether column 43 really held a value,
    // so that a null is not taken for a stored number.
    TakeStoredRequest(found && !r.IsNull(43), r.valore43);
    m_nIdSezOfferta = sectionId;
    return true;
}
