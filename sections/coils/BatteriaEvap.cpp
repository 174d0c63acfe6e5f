// The direct-expansion coil section: defaults, its row of
// SEZIONE_BATTERIEEVAP (read back by position) and its report variables.
// The form rates it and writes the results into the fields.

#include "sections/coils/BatteriaSect.h"

#include "db/Language.h"
#include "model/Offer.h"
#include "model/SectionPersistence.h"
#include "platform/Helpers.h"

#include <cmath>

namespace {

const QString kTable = QStringLiteral("SEZIONE_BATTERIEEVAP");

constexpr std::array<std::int32_t, 34> kDxOptions{
    217, 218, -99, 219, 220, 229, 230, 296,
    643, 644, 645, 646, -99, -99, -99, -99, -99,
    647, 648, 649, 650, 651, 654, 653, 652,
    687, 691, 692, 693, 694, 838, 873, 920, 920};

class CBatterieEvapAccessor : public CColumnStatus<46> {
public:
    qint32 idSez = 0, potenza = 0, nbatt = 0, separatore = 0, matbac = 0, tiposelezione = 0, valore43 = 0;
    qint16 ranghi = 0, tipoLiq = 0, tipoUmgin = 0, tipoPortLiq = 0, tipoBatt = 0, tipoTubo = 0, tipoAletta = 0,
           tipoPotenza = 0, ncircuiti = 0, ncgas = 0, tel = 0;
    double dpAir = 0, dpLiq = 0, portataLiq = 0, tgin = 0, umgin = 0, tlin = 0, tlout = 0, tgout = 0, umgout = 0,
           passoAlette = 0, velliq = 0, velgas = 0, presCond = 0, presEvap = 0, condensa = 0, rappST = 0,
           superficie = 0, surrisc = 0, sottoraff = 0, diametroDistr = 0, dpliqc = 0, safety = 0;
    QString sigla, collout;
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
                B::Real(25, &velgas, St(25)),       B::Real(26, &presCond, St(26)),
                B::Real(27, &presEvap, St(27)),     B::Real(28, &condensa, St(28)),
                B::Real(29, &rappST, St(29)),       B::Long(30, &nbatt, St(30)),
                B::Long(31, &separatore, St(31)),   B::Real(32, &superficie, St(32)),
                B::Short(33, &ncircuiti, St(33)),   B::Real(35, &surrisc, St(35)),
                B::Real(36, &sottoraff, St(36)),    B::Real(37, &diametroDistr, St(37)),
                B::Real(38, &dpliqc, St(38)),       B::Real(39, &safety, St(39)),
                B::Str(40, &collout, 15, St(40)),   B::Long(41, &matbac, St(41)),
                B::Long(42, &tiposelezione, St(42)), B::Long(43, &valore43, St(43)),
                B::Short(45, &ncgas, St(45)),       B::Short(46, &tel, St(46))};
    }
};

} // namespace

CBatteriaEvapSect::CBatteriaEvapSect()
{
    m_nType = SECT_DX_COIL;
    CBaseSect::LoadPicture(1);
    m_nTypeTextId = 10200;
    m_strTypeText = AppLanguage().GetText(10200);
    m_strTemplate = QStringLiteral("BatteriaRaffreddamentoEspDiretta.ogl");
    m_nCoilDuty = 2;
    m_dCalcAirflow = 0.0;
    m_dSelectedPrice = 0.0;
    m_dDpAirAlt = 0.0;
    TipoLiq = 4;
    Tgin = 32.0;
    Umgin = 50.0;
    TipoUmgin = 1;
    TipoPortLiq = 1;
    Tlin = 5.0;
    Tlout = 50.0;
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
    const int n = StringToInt(QStringView(text).mid(pos + 2));
    switch (n) {
    case 13: out = FormatNumber(Tlin, 1) + QLatin1Char('/') + FormatNumber(Tlout, 1); break;
    case 26: out = QString::asprintf("%.0f", StringToDouble(COLLOUT)); break;
    case 27: out = FormatNumber(Tlin, 2); break;
    case 28: out = FormatNumber(Tlout, 2); break;
    case 29: out = FormatNumber(Surrisc, 2); break;
    case 30: out = FormatNumber(Sottoraff, 2); break;
    case 32: out = FormatNumber(DPLIQC, 2); break;
    case 33: out = RefrigerantText; break;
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
        // The designation is made again by the next rating.
        {QStringLiteral("Sigla"), QStringLiteral(" ")},
        {QStringLiteral("Tlin"), r2(Tlin)},
        {QStringLiteral("Tlout"), r2(Tlout)},
        {QStringLiteral("Tgout"), r2(Tgout)},
        {QStringLiteral("Umgout"), r2(Umgout)},
        {QStringLiteral("TipoBatt"), int(TipoBatt)},
        {QStringLiteral("PassoAlette"), r2(PassoAlette)},
        {QStringLiteral("TipoTubo"), int(TipoTubo)},
        {QStringLiteral("TipoAletta"), int(TipoAletta)},
        {QStringLiteral("TipoPotenza"), int(TipoPotenza)},
        {QStringLiteral("Velliq"), r2(Velliq)},
        {QStringLiteral("Velgas"), r2(Velgas)},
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
        {QStringLiteral("NCGAS"), int(NCGAS)},
        {QStringLiteral("TEL"), int(TEL)}};
    return zolva::offerte::InsertSectionRow(db, kTable, row);
}

bool CBatteriaEvapSect::Load(CDynamicCommand &rows, int offerRowId, int sectionId)
{
    if (!CBaseSect::Load(rows, offerRowId, sectionId))
        return false;
    CBatterieEvapAccessor r;
    const bool found = zolva::offerte::LoadSectionRow(*this, kTable, sectionId, r);
    // A missing row loads what a new coil of this kind has.
    const CBatteriaEvapSect d;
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
    Tlout = num(16, r.tlout, d.Tlout);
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
    PresCond = num(26, r.presCond, d.PresCond);
    PresEvap = num(27, r.presEvap, d.PresEvap);
    Condensa = num(28, r.condensa, d.Condensa);
    RappST = num(29, r.rappST, d.RappST);
    NBatt = in(30, r.nbatt, d.NBatt);
    Separatore = in(31, r.separatore, d.Separatore);
    Superficie = num(32, r.superficie, d.Superficie);
    NCircuiti = sh(33, r.ncircuiti, d.NCircuiti);
    CIRCUITIDPMAX = found && !r.IsNull(33) ? double(NCircuiti) : d.CIRCUITIDPMAX;
    Surrisc = num(35, r.surrisc, d.Surrisc);
    Sottoraff = num(36, r.sottoraff, d.Sottoraff);
    DiametroDistr = num(37, r.diametroDistr, d.DiametroDistr);
    DPLIQC = num(38, r.dpliqc, d.DPLIQC);
    safety = num(39, r.safety, d.safety);
    COLLOUT = found ? r.collout : d.COLLOUT;
    MATBAC = in(41, r.matbac, d.MATBAC);
    TIPOSELEZIONE = in(42, r.tiposelezione, d.TIPOSELEZIONE);
    NCGAS = sh(45, r.ncgas, d.NCGAS);
    if (NCGAS > 2)
        NCGAS = 4;
    TEL = found && !r.IsNull(46) ? std::int16_t(r.tel) : std::int16_t(11);
    DeriveDesignValue();
    m_nIdSezOfferta = sectionId;
    return true;
}
