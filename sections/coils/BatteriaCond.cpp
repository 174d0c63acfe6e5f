// The condensing coil section (steam or a condensing refrigerant):
// defaults, its row of SEZIONE_BATTERIECOND (read back by position), its
// code-suffix line and report variables. The form rates it.

#include "sections/coils/BatteriaSect.h"

#include "db/CachedTables.h"
#include "db/Language.h"
#include "model/Offer.h"
#include "model/SectionPersistence.h"
#include "platform/Helpers.h"

#include <cmath>

namespace {

const QString kTable = QStringLiteral("SEZIONE_BATTERIECOND");

constexpr std::array<std::int32_t, 34> kCondOptions{
    221, 222, -99, 237, 238, 241, 242, 295,
    655, 656, 657, 658, -99, -99, -99, -99, -99,
    815, 809, 810, 811, 812, 814, 813, -99,
    -99, 720, 721, 723, 722, 837, 874, 918, 918};

class CBatterieCondAccessor : public CColumnStatus<41> {
public:
    qint32 idSez = 0, potenza = 0, nbatt = 0, tiposelezione = 0, valore38 = 0;
    qint16 ranghi = 0, tipoLiq = 0, tipoUmgin = 0, tipoPortLiq = 0, tipoBatt = 0, tipoTubo = 0, tipoAletta = 0,
           tipoPotenza = 0, ncircuiti = 0, ncimp = 0, tel = 0;
    double dpAir = 0, dpLiq = 0, portataLiq = 0, tgin = 0, umgin = 0, tlin = 0, tlout = 0, tgout = 0, umgout = 0,
           passoAlette = 0, velliq = 0, velgas = 0, tempCond = 0, superficie = 0, surrisc = 0, sottoraff = 0,
           dpliqc = 0, safety = 0;
    QString sigla, collin, collout;
    std::vector<BindingEntry> GetBindingEntries() override
    {
        using B = BindingEntry;
        return {B::Long(3, &idSez, St(3)),          B::Short(4, &ranghi, St(4)),
                B::Real(5, &dpAir, St(5)),          B::Real(6, &dpLiq, St(6)),
                B::Real(7, &portataLiq, St(7)),     B::Short(8, &tipoLiq, St(8)),
                B::Real(9, &tgin, St(9)),           B::Real(10, &umgin, St(10)),
                B::Short(11, &tipoUmgin, St(11)),   B::Short(12, &tipoPortLiq, St(12)),
                B::Long(13, &potenza, St(13)),      B::Str(14, &sigla, 50, St(14)),
                B::Real(15, &tlin, St(15)),         B::Real(16, &tlout, St(16)),
                B::Real(17, &tgout, St(17)),        B::Real(18, &umgout, St(18)),
                B::Short(19, &tipoBatt, St(19)),    B::Real(20, &passoAlette, St(20)),
                B::Short(21, &tipoTubo, St(21)),    B::Short(22, &tipoAletta, St(22)),
                B::Short(23, &tipoPotenza, St(23)), B::Real(24, &velliq, St(24)),
                B::Real(25, &velgas, St(25)),       B::Long(26, &nbatt, St(26)),
                B::Real(27, &tempCond, St(27)),     B::Real(28, &superficie, St(28)),
                B::Short(29, &ncircuiti, St(29)),   B::Real(30, &surrisc, St(30)),
                B::Real(31, &sottoraff, St(31)),    B::Real(32, &dpliqc, St(32)),
                B::Real(33, &safety, St(33)),       B::Short(34, &ncimp, St(34)),
                B::Str(35, &collin, 15, St(35)),    B::Str(36, &collout, 15, St(36)),
                B::Long(37, &tiposelezione, St(37)), B::Long(38, &valore38, St(38)),
                B::Short(41, &tel, St(41))};
    }
};

} // namespace

CBatteriaCondSect::CBatteriaCondSect()
{
    m_nType = SECT_CONDENSER_COIL;
    CBaseSect::LoadPicture(1);
    m_nTypeTextId = 10210;
    m_strTypeText = AppLanguage().GetText(10210);
    m_strTemplate = QStringLiteral("BattRiscCondensaz.ogl");
    m_valve.Reset();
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
    Ranghi = 0;
    Potenza = 0;
    Umgin = Tgout = Umgout = PortataLiq = DpLiq = DpAir = m_dDpAirAlt = Tlin = Velliq = Velgas = 0.0;
    m_dDesignValue = m_dCalcAirflow = m_dSelectedPrice = 0.0;
    m_aOptionIds = kCondOptions;
}

CBatteriaCondSect::~CBatteriaCondSect() = default;

int CBatteriaCondSect::GetCodeSuffix(QStringList &lines)
{
    lines.append(AppPrintLanguage().GetText(102190) + QString::asprintf(" %d ", int(Ranghi))
                 + AppPrintLanguage().GetText(Ranghi > 1 ? 98140 : 102160));
    return int(lines.size()) - 1;
}

QString &CBatteriaCondSect::GetReportVariable(int pos, const QString &text, QString &out)
{
    const int n = StringToInt(QStringView(text).mid(pos + 2));
    switch (n) {
    case 13: out = FormatNumber(TempCond, 1) + QLatin1Char('/') + FormatNumber(m_dFluidPressure, 1); break;
    case 27: out = FormatNumber(TempCond, 2); break;
    case 29: out = FormatNumber(Surrisc, 2); break;
    case 30: out = FormatNumber(Sottoraff, 2); break;
    case 33: out = m_strFluidName; break;
    case 131: out = FormatNumber(TempCond, 1); break;
    case 132: out = FormatNumber(m_dFluidPressure, 1); break;
    default: return CBatteriaSect::GetReportVariable(pos, text, out);
    }
    return out;
}

bool CBatteriaCondSect::Save(int offerRowId, int sectionId, int sectionIndex, CDBCmdBase &db)
{
    if (!m_bCalculated || Ranghi == 0)
        return true;
    if (!zolva::offerte::DeleteSectionRows(db, kTable, *this))
        return false;
    if (!CBaseSect::Save(offerRowId, sectionId, sectionIndex, db))
        return false;
    m_nIdSezOfferta = sectionId;
    const auto r2 = [](double v) { return RoundValue(v, 2); };
    const std::vector<zolva::offerte::ColumnValue> row{
        {QStringLiteral("IDOffer"), offerRowId},
        {QStringLiteral("IDSezOfferta"), sectionId},
        {QStringLiteral("Ranghi"), int(Ranghi)},
        {QStringLiteral("DpAir"), r2(DpAir)},
        {QStringLiteral("DpLiq"), r2(DpLiq)},
        {QStringLiteral("PortataLiq"), r2(PortataLiq)},
        {QStringLiteral("TipoLiq"), int(TipoLiq)},
        {QStringLiteral("Tgin"), r2(Tgin)},
        {QStringLiteral("Umgin"), r2(Umgin)},
        {QStringLiteral("TipoUmgin"), int(TipoUmgin)},
        {QStringLiteral("TipoPortLiq"), int(TipoPortLiq)},
        {QStringLiteral("Potenza"), Potenza},
        {QStringLiteral("Sigla"), QStringLiteral(" ")},
        {QStringLiteral("Tlin"), r2(Tlin)},
        {QStringLiteral("Tlout"), r2(m_dFluidPressure)},
        {QStringLiteral("Tgout"), r2(Tgout)},
        {QStringLiteral("Umgout"), r2(Umgout)},
        {QStringLiteral("TipoBatt"), int(TipoBatt)},
        {QStringLiteral("PassoAlette"), r2(PassoAlette)},
        {QStringLiteral("TipoTubo"), int(TipoTubo)},
        {QStringLiteral("TipoAletta"), int(TipoAletta)},
        {QStringLiteral("TipoPotenza"), int(TipoPotenza)},
        {QStringLiteral("Velliq"), r2(Velliq)},
        {QStringLiteral("Velgas"), r2(Velgas)},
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
        {QStringLiteral("tel"), int(TEL)}};
    return zolva::offerte::InsertSectionRow(db, kTable, row);
}

bool CBatteriaCondSect::Load(CDynamicCommand &rows, int offerRowId, int sectionId)
{
    if (!CBaseSect::Load(rows, offerRowId, sectionId))
        return false;
    CBatterieCondAccessor r;
    const bool found = zolva::offerte::LoadSectionRow(*this, kTable, sectionId, r);
    const CBatteriaCondSect d;
    const auto num = [&](int c, double v, double fallback) { return found && !r.IsNull(c) ? v : fallback; };
    const auto sh = [&](int c, qint16 v, std::int16_t fallback) {
        return found && !r.IsNull(c) ? std::int16_t(v) : fallback;
    };
    const auto in = [&](int c, qint32 v, std::int32_t fallback) { return found && !r.IsNull(c) ? v : fallback; };
    Ranghi = sh(4, r.ranghi, d.Ranghi);
    DpAir = num(5, r.dpAir, d.DpAir);
    DpLiq = num(6, r.dpLiq, d.DpLiq);
    PortataLiq = num(7, r.portataLiq, d.PortataLiq);
    TipoLiq = sh(8, r.tipoLiq, d.TipoLiq);
    Tgin = num(9, r.tgin, d.Tgin);
    Umgin = num(10, r.umgin, d.Umgin);
    UMGIN1 = Umgin;
    TipoUmgin = sh(11, r.tipoUmgin, d.TipoUmgin);
    TipoPortLiq = sh(12, r.tipoPortLiq, d.TipoPortLiq);
    Potenza = in(13, r.potenza, d.Potenza);
    Sigla = found ? r.sigla : d.Sigla;
    Tlin = num(15, r.tlin, d.Tlin);
    m_dFluidPressure = num(16, r.tlout, d.m_dFluidPressure);
    Tgout = num(17, r.tgout, d.Tgout);
    Umgout = num(18, r.umgout, d.Umgout);
    TipoBatt = sh(19, r.tipoBatt, d.TipoBatt);
    if (TipoBatt == 1)
        TipoBatt = 94;
    PassoAlette = num(20, r.passoAlette, d.PassoAlette);
    TipoTubo = sh(21, r.tipoTubo, d.TipoTubo);
    TipoAletta = sh(22, r.tipoAletta, d.TipoAletta);
    TipoPotenza = sh(23, r.tipoPotenza, d.TipoPotenza);
    Velliq = num(24, r.velliq, d.Velliq);
    Velgas = num(25, r.velgas, d.Velgas);
    NBatt = in(26, r.nbatt, d.NBatt);
    TempCond = num(27, r.tempCond, d.TempCond);
    Superficie = num(28, r.superficie, d.Superficie);
    NCircuiti = sh(29, r.ncircuiti, d.NCircuiti);
    Surrisc = num(30, r.surrisc, d.Surrisc);
    Sottoraff = num(31, r.sottoraff, d.Sottoraff);
    Dpliqc = num(32, r.dpliqc, d.Dpliqc);
    safety = num(33, r.safety, d.safety);
    NCimp = sh(34, r.ncimp, d.NCimp);
    Collin = found ? r.collin : d.Collin;
    COLLOUT = found ? r.collout : d.COLLOUT;
    m_anCondLoadNull = {!found || r.IsNull(37), !found || r.IsNull(38), !found || r.IsNull(41)};
    TIPOSELEZIONE = m_anCondLoadNull[0] ? int(std::trunc(10.0 + CatalogueBlocks().m_dMoltPelva[31])) : r.tiposelezione;
    TEL = m_anCondLoadNull[2] ? std::int16_t(11) : std::int16_t(r.tel);
    DeriveDesignValue();
    m_nIdSezOfferta = sectionId;
    return true;
}
