// The run-around recovery coil section (type 29): defaults, the calculated
// state and the fit of the pair, its Ecodesign answers and efficiency
// figures, the copy of another unit row's coil, the code-suffix line and the
// report variables. Its row of SEZIONE_BATTERIERECUPERO: BatteriaRecuperoStore.cpp.

#include "sections/coils/BatteriaSect.h"

#include "platform/AppState.h"
#include "db/DatabaseHolders.h"
#include "db/DynamicCommand.h"
#include "db/Language.h"
#include "platform/Gas.h"
#include "model/Offer.h"
#include "platform/Helpers.h"
#include "pricing/SheetMetalParts.h"
#include "sections/coils/RecuperoRow.h"

#include <cmath>
#include <limits>

namespace {

// The position in this table carries the meaning: entries are read through the coil_option
// indices, such as kFrame and kPlainFrameValue, after the constructor copies the table into
// m_aOptionIds. The ids are deliberately not in numeric order (976 stands before 975, 982 before
// 979), so sorting them would attach the wrong id to an option.
constexpr std::array<std::int32_t, 34> kRecoveryOptions{
    307, 308, 309, 310, 311, 312, 313, 314,
    976, 975, 977, 978, 982, 979, 980, 983, 981,
    987, 988, 985, 990, 984, 991, 992, 9999999,
    99999999, 993, 994, 995, 996, 986, 989, 998, 998};

// The reference air density that GetPairStdDensityPressureDrop converts to, in kg/m3.
constexpr double kStdDensity = 1.20433;

// Entry k of the summer results, 0 when missing.
double Summer(const CBatteriaRecuperoSect &c, int k)
{
    // The constructor fills the array with NaN to mark results not yet worked out; turning that
    // into 0 here keeps NaN out of the printed figures.
    const double v = c.m_aSummerResults[size_t(k)];
    return std::isfinite(v) ? v : 0.0;
}

} // namespace

// The base constructor has already run, so these values replace its own. The row count of 8 is a
// starting value: Calculate sets it to 0 as soon as the unit's airflow differs from the stored 0.
CBatteriaRecuperoSect::CBatteriaRecuperoSect()
{
    m_nType = SECT_RECOVERY_COIL;
    m_strTemplate = QStringLiteral("BRecupero.ogl");
    m_nTypeTextId = 10440;
    m_strTypeText = AppLanguage().GetText(10440);
    m_nPictureWidthShare = 60;
    ISectionDrawing::LoadPicture(1);
    m_aOptionIds = kRecoveryOptions;
    Ranghi = 8;
    TipoBatt = 2;
    TipoTubo = 1;
    TipoAletta = 0;
    NBatt = 1;
    marca = 1;
    TIPOSELEZIONE = 10;
    m_nFinnedLength = m_nFinnedHeight = 0;
    m_dCalcAirflow = 0.0;
    Tgin = -5.0;
    Umgin = 80.0;
    PercGlicole = 20.0;
    CIRCUITIDPMAX = 50.0;
    DpAir = 0.0;
    m_nCoilDuty = 2;
    // NaN stands for "no summer result yet", which a plain 0 could not be told apart from;
    // Summer() reads it as 0.
    m_aSummerResults.fill(std::numeric_limits<double>::quiet_NaN());
}

CBatteriaRecuperoSect::~CBatteriaRecuperoSect() = default;

// Returns the first other recovery coil of the same unit, or null. The optional index is
// zero-based and is the section count (0 without a unit) when there is no partner, so a caller can
// test it against the count.
CBatteriaRecuperoSect *CBatteriaRecuperoSect::FindPartner(int *index) const
{
    if (index)
        *index = m_pOffer ? m_pOffer->GetSectionCount() : 0;
    if (!m_pOffer)
        return nullptr;
    for (int i = 0; i < m_pOffer->GetSectionCount(); ++i) {
        CBaseSect *s = m_pOffer->GetSection(i);
        // m_nPosition counts from 1 while i counts from 0, hence i + 1. A section at this coil's
        // own position is skipped even when it is another object.
        if (s && s != this && s->m_nType == SECT_RECOVERY_COIL && i + 1 != m_nPosition) {
            if (index)
                *index = i;
            return dynamic_cast<CBatteriaRecuperoSect *>(s);
        }
    }
    return nullptr;
}

// Brings the coil's stored airflow and face size in line with the unit. It does not rate the coil:
// it clears the row count or the pair flag when their basis has changed, and IsCalculated then
// answers false until a rating sets them again.
void CBatteriaRecuperoSect::Calculate(int machineId)
{
    if (!m_pOffer)
        return;
    COffer &u = *m_pOffer;
    const int flow = u.GetAirflowAt(m_nPosition);
    // A new airflow makes the selected rows meaningless. Ranghi at 0 fails the range test of
    // PairFitsUnit, so the old selection cannot pass as valid.
    if (m_dCalcAirflow != flow) {
        Ranghi = 0;
        m_dCalcAirflow = flow;
    }
    // With the same machine as last time the parts and times need no rebuilding, and just the face
    // size is compared.
    if (machineId == m_nLastMachineId && m_bCalculated && u.IDMacchinaReale == m_nLastRealMachineId) {
        // While the unit is loading, the face size read from the row is kept and the pair flag is
        // left as it is.
        if (u.m_bLoading)
            return;
        if (m_nFinnedLength != u.GetFaceWidthAt(m_nPosition)) {
            // A changed width or height invalidates the pair's rating, though the section itself
            // still counts as calculated.
            m_nFinnedLength = std::int16_t(u.GetFaceWidthAt(m_nPosition));
            m_bPairCalculated = false;
        }
        if (m_nFinnedHeight != u.GetFaceHeightAt(m_nPosition)) {
            m_nFinnedHeight = std::int16_t(u.GetFaceHeightAt(m_nPosition));
            m_bPairCalculated = false;
        }
        // A face without area clears the flag, which also makes the next call take the full path
        // below instead of this short one.
        if (double(m_nFinnedLength) * m_nFinnedHeight <= 0.0)
            m_bCalculated = 0;
        return;
    }
    m_nLastMachineId = machineId;
    m_nLastRealMachineId = u.IDMacchinaReale;
    zolva::pricing::BuildSectionParts(u, *this, -1, 1);
    LoadTimes(-1, false);
    m_dCalcAirflow = flow;
    m_bCalculated = 1;
    m_nLimits[2] = u.m_nSizeLimit;
    m_nFinnedLength = std::int16_t(u.GetFaceWidthAt(m_nPosition));
    m_nFinnedHeight = std::int16_t(u.GetFaceHeightAt(m_nPosition));
    if (double(m_nFinnedLength) * m_nFinnedHeight <= 0.0)
        m_bCalculated = 0;
    // A new machine means that the pair has to be rated again, whatever was selected before.
    m_bPairCalculated = false;
}

// More than a question: when the partner's stored data for its second coil no longer fits this
// section's face, the row count is set to 0 and the selection is lost. The answer then needs 1 to
// 16 rows, no pending change and no blocked frame.
bool CBatteriaRecuperoSect::PairFitsUnit()
{
    if (CBatteriaRecuperoSect *partner = FindPartner(); partner && !FUORITUTTO && m_pOffer) {
        // RoundHeightFor rounds type 94 to the nearest 40, so such a height can exceed the face by
        // up to 20; the margin allows for just that. A face of 670 then accepts 680, where another
        // type is refused above 670.
        const double margin = partner->TipoBatt == 94 ? 20.0 : 0.0;
        if (partner->BASE1 > m_pOffer->GetFaceWidthAt(m_nPosition))
            Ranghi = 0;
        else if (partner->ALTEZZA1 > m_pOffer->GetFaceHeightAt(m_nPosition) + margin)
            Ranghi = 0;
    }
    const int frame = OptionValue(coil_option::kFrame);
    // A frame option other than the plain one is refused as soon as either coil of the pair has
    // frame 1 or 2.
    const bool blocked = frame != coil_option::kNone && frame != m_aOptionIds[coil_option::kPlainFrameValue]
                         && (telaio == 1 || telaio == 2 || telaioRec == 1 || telaioRec == 2);
    return Ranghi >= 1 && Ranghi <= 16 && !m_bChanged && !blocked;
}

// The two flags are tested first, so PairFitsUnit, which can clear the rows, runs only for a pair
// that has been rated. Kind 2 does not pass, and a selection without a price above 0 does not
// count as calculated.
bool CBatteriaRecuperoSect::IsCalculated()
{
    return m_bCalculated && m_bPairCalculated && PairFitsUnit() && TipoRecupero != 2
           && (!(Velgas > m_dMaxAirVelocity) || m_bIgnoreVelocityLimit) && m_dSelectedPrice > 0.0;
}

bool CBatteriaRecuperoSect::IsErpCheckActive() const { return m_pOffer && m_pOffer->ECO != 0; }

double CBatteriaRecuperoSect::ErpRecoveryValue(int line, const QString &libraryVersion) const
{
    // Part by part: "1.10.0.0" is older than "2.0.0.2".
    const QStringList parts = libraryVersion.trimmed().split(QLatin1Char('.'));
    // A version that does not have four numeric parts counts as old, since newRule is set only
    // after a clean comparison.
    bool newRule = false;
    if (parts.size() == 4) {
        const int want[4] = {2, 0, 0, 2};
        bool ok = true;
        int cmp = 0;
        for (int i = 0; i < 4 && ok && cmp == 0; ++i) {
            const int v = parts[i].toInt(&ok);
            cmp = v < want[i] ? -1 : v > want[i] ? 1 : 0;
        }
        newRule = ok && cmp >= 0;
    }
    if (!newRule)
        return (TipoRecupero == 0 && line == 0) || (TipoRecupero == 1 && line == 1) ? DpAir : -1.0;
    // A line figure of 0 or less means that there is none, and the coil's own DpAir takes its
    // place.
    const double v = line != 0 ? DPESPULSAERP : DPESTERNAERP;
    return v > 0.0 ? v : DpAir;
}

double CBatteriaRecuperoSect::GetErpRecoveryValue(int line)
{
    return ErpRecoveryValue(line, AppState().CollectLibraryVersions(0));
}

// The Ecodesign efficiency has precedence when it is above 0; otherwise the coil's kind picks the
// figure. The fields hold fractions, so 0.68 is returned as 68.
double CBatteriaRecuperoSect::GetRecoveryEfficiencyPercent()
{
    if (EFFRECUPEROERP > 0.0)
        return 100.0 * EFFRECUPEROERP;
    return 100.0 * (TipoRecupero == 1 ? m_dEffRecuperoRip : EFFRECUPERO);
}

// Gives the airflow stored by the last calculation, which can differ from the unit's present one
// until Calculate has run again.
bool CBatteriaRecuperoSect::GetRecoveryCoil(int &kind, double &airflow) const
{
    kind = TipoRecupero;
    airflow = m_dCalcAirflow;
    return true;
}

// Converts the pair's pressure drop DPOUTRIS from the density at its mean air temperature to the
// standard density. At 1.25 kg/m3 a drop of 100 becomes 100 / (1.25 / 1.20433), about 96.3. A
// density that is not positive leaves the drop as it is.
double CBatteriaRecuperoSect::GetPairStdDensityPressureDrop() const
{
    // Pascal to bar: the standard 101325 used without a unit becomes 1.01325.
    const double p = (m_pOffer ? m_pOffer->m_dAmbientPressure : 101325.0) * 1e-5;
    const double rho = CGas().GetDensity(0.5 * (TGOUTRIS + TGIN1), UMGIN1, p);
    return rho > 0.0 ? DPOUTRIS / (rho / kStdDensity) : DPOUTRIS;
}

// Corrects the efficiency for unequal airflows by the square root of this coil's flow over the
// other one. With 10000 here and 8000 there the ratio is 1.25 and the factor about 1.118.
double CBatteriaRecuperoSect::GetRecoveryEfficiency(int summer, int kind) const
{
    // The unit's airflow at position -1 is the starting value; a coil of kind 1 in the unit
    // replaces it, the last one found if there are several. For that coil itself both flows are
    // then equal and the factor is 1.
    double other = m_pOffer ? m_pOffer->GetAirflowAt(-1) : 0.0;
    if (m_pOffer)
        for (int i = 0; i < m_pOffer->GetSectionCount(); ++i) {
            const auto *c = dynamic_cast<const CBatteriaRecuperoSect *>(m_pOffer->GetSection(i));
            if (c && c->m_nType == SECT_RECOVERY_COIL && c->TipoRecupero == 1)
                other = c->m_dCalcAirflow;
        }
    double f = 1.0;
    if (other > 0.0 && m_dCalcAirflow > 0.0) {
        double r = m_dCalcAirflow / other;
        const double q = other / m_dCalcAirflow;
        // The correction is limited to flow ratios q from 0.6 to 1.2. A q of 0.5 is treated as
        // 0.6, so the factor stays between about 0.91 and 1.29.
        if (q < 0.6)
            r = 1.0 / 0.6;
        if (q > 1.2)
            r = 1.0 / 1.2;
        f = std::sqrt(r);
    }
    if (kind == 1)
        return 0.0; // no humidity recovery
    return (summer ? m_dSummerEfficiency : EFFRECUPERO) * f;
}

// Type 94 goes to the nearest multiple of 40, the others down to a whole step of 60, 30 or 40. A
// height of 670 gives 680 for type 94, 660 for types 1, 2 and 13, and 640 for the rest.
double CBatteriaRecuperoSect::RoundHeightFor(double h, int g)
{
    if (g == 94)
        return RoundValue(h / 40.0, 0) * 40.0;
    const int step = g == 1 ? 60 : (g == 2 || g == 13) ? 30 : 40;
    // Integer division drops the remainder, so the result is not above the given height.
    return double(int(h) / step * step);
}

// Writes the rounded height into the caller's block, at entry 13 for this coil (modes 1 and 3) or
// entry 23 for the second one (mode 2). False means that the block is untouched; the array must
// reach the entry written.
bool CBatteriaRecuperoSect::RoundCoilHeight(double *block, std::int16_t mode) const
{
    if (!block || (m_pOffer && m_pOffer->m_bOverallCoilSize))
        return false;
    if (mode == 1 || mode == 3) {
        block[13] = RoundHeightFor(m_nFinnedHeight, TipoBatt);
        return true;
    }
    if (mode == 2) {
        block[23] = RoundHeightFor(ALTEZZA1, TIPOBATT1);
        return true;
    }
    return false;
}

// A fin choice packs two numbers: the upper part is choice / 65536, the lower 16 bits are the
// thickness in thousandths. With marca 1 and type 2, 131272 is 2 and 0.20; the rule lowers that to
// 0.11 and returns 131182. Callers must keep out -1, whose lower bits would read as a thickness.
std::int32_t CBatteriaRecuperoSect::FinThicknessRule(std::int32_t choice) const
{
    const int h = choice / 65536;
    double t = RoundValue((choice & 0xFFFF) / 1000.0, 2);
    if (marca == 1) {
        if (TipoBatt == 1 && h > 1 && t >= 0.2)
            t = 0.11;
        if (TipoBatt != 94 && h == 2 && t >= 0.2)
            t = 0.11;
    }
    // The small addend keeps a product just below a whole number from losing one when it is cut to
    // int.
    return h * 65536 + (int(1000.0 * t + 1e-6) & 0xFFFF);
}

// Old tube types 4, 5 and 6 become 7, 9 and 11, but only when neither a tube nor a fin choice is
// stored. Callers must therefore settle both choices, including their -1, before this call.
void CBatteriaRecuperoSect::LegacyTubeRule(std::int32_t tubeChoice, std::int32_t finChoice, std::int16_t &tubeType)
{
    if (tubeChoice != -1 || finChoice != -1)
        return;
    if (tubeType == 4)
        tubeType = 7;
    else if (tubeType == 5)
        tubeType = 9;
    else if (tubeType == 6)
        tubeType = 11;
}

double CBatteriaRecuperoSect::FinPitchInRange(double p, int g)
{
    if (p > 10.0 && g == 1)
        p = 10.0;
    if (p > 6.0 && g == 2)
        p = 6.0;
    if (std::abs(p - 1.6) < 1e-9)
        p = 2.0;
    if (std::abs(p - 7.0) < 1e-9 && g == 1)
        p = 8.0;
    return p;
}

// Copies the coil of another unit row into this one's second-coil fields: the row's own type, rows
// and inlet air land in TIPOBATT1, RANGHI1, TGIN1 and so on. The result is 1 on every path, so it
// does not tell whether a row was found.
int CBatteriaRecuperoSect::LoadSecondCoil(int, int otherId, int kind)
{
    if (otherId == -1 || kind == 2)
        return 1;
    zolva::coils::RecuperoRow row;
    const bool found = zolva::offerte::LoadSectionRow(*this, zolva::coils::RecuperoRow::kTable, otherId, row);
    if (found) {
        const bool erpOff = !IsErpCheckActive();
        if (!row.SecondCoilMissing()) {
            TIPOBATT1 = row.Short(5);
            TGIN1 = row.Num(15);
            RANGHI1 = row.Short(4);
            UMGIN1 = row.Num(16);
            PASSOALETTE1 = row.Num(6);
            if (erpOff && EFFMIN == 0.0)
                NCRIPRESA = row.Short(36);
            TIPOTUBO1 = row.Short(7);
            TIPOALETTA1 = row.Short(8);
            SELTUBOREC = !row.IsNull(46) && SELTUBOREC != 0 ? row.Int(44) : -1;
            if (row.IsNull(47) || row.Int(47) <= 0 || row.Int(45) <= 0)
                SELALETTAREC = SELTUBOREC = -1;
            else
                SELALETTAREC = FinThicknessRule(row.Int(45));
            LegacyTubeRule(SELTUBOREC, SELALETTAREC, TIPOTUBO1);
            telaioRec = row.Int(14);
            PORTATA1 = row.Num(13);
            BASE1 = row.Num(11);
            ALTEZZA1 = row.Num(12);
        } else {
            // Without second-coil data the pair gets standard values, with the inlet air of the
            // opposite side: 20 degrees and 50 % for kind 0, otherwise -5 degrees and 80 %.
            TIPOBATT1 = 1;
            TGIN1 = TipoRecupero != 0 ? -5.0 : 20.0;
            UMGIN1 = TipoRecupero != 0 ? 80.0 : 50.0;
            RANGHI1 = std::int16_t(m_nDefaultRows);
            TIPOTUBO1 = 1;
            telaioRec = 1;
            PASSOALETTE1 = 2.5;
            TIPOALETTA1 = 0;
            SELTUBOREC = SELALETTAREC = -1;
            if (m_pOffer) {
                PORTATA1 = m_pOffer->GetAirflowAt(m_nPosition);
                BASE1 = m_pOffer->GetFaceWidthAt(m_nPosition);
                ALTEZZA1 = m_pOffer->GetFaceHeightAt(m_nPosition);
            }
        }
        // With kind 1 this coil also takes over the rows and what the loop shares: liquid, glycol,
        // circuits and selection mode.
        if (kind == 1) {
            Ranghi = RANGHI1;
            if (erpOff && EFFMIN == 0.0)
                NCMANDATA = NCRIPRESA;
            // Must stay below the two tests of EFFMIN == 0.0, which ask for the value held before
            // the copy.
            EFFMIN = row.Num(51);
            TipoLiq = row.Short(18);
            PercGlicole = row.Num(20);
            TipoGlic = row.Short(19);
            PORTATA = row.Num(38);
            TipoCircuiti = row.Short(21);
            CIRCUITIDPMAX = row.Num(22);
            TIPOSELEZIONE = row.Int(40);
        }
    }
    // The other coil's unit model: its place in the machine list of the series.
    CDBCmdBase *db = m_pOffer ? m_pOffer->OffersDatabase() : nullptr;
    CDatabaseHolders *dbs = ActiveDatabases();
    // 0 means that the machine could not be looked up; the early returns below leave it so.
    SELAHU = 0;
    if (!db || !dbs)
        return 1;
    CDynamicCommand cmd;
    QSqlError error;
    if (!cmd.Prepare(db->SessionName(),
                     db->Translate(QStringLiteral("SELECT IDMacchinaReale FROM OFFERTE_RIGHE WHERE IDOfferRighe = "
                                                  "(SELECT IDOFFER FROM SEZIONE_BATTERIERECUPERO WHERE IDSEZOFFERTA = ?)")),
                     &error)
        || !cmd.Execute({otherId}, &error) || cmd.IsEOF() || cmd.IsNull(1))
        return 1;
    const int machine = cmd.GetLong(1);
    const int series = m_pOffer->ESECUZIONE == 2 ? 3 : m_pOffer->ESECUZIONE == 3 ? 2 : 1;
    // A column name cannot be bound as a parameter, so it is put into the text from these two
    // fixed names. SELAHU is a position in this order and would point to another machine under a
    // different one.
    const QString order = series == 2 ? QStringLiteral("idmacchina") : QStringLiteral("numeromacchina");
    CDBCmdBase &mdb = dbs->m_dbMacchine;
    CDynamicCommand list;
    if (!list.Prepare(mdb.SessionName(),
                      mdb.Translate(QStringLiteral("SELECT IDMACCHINA FROM macchine WHERE SERIE = ? ORDER BY %1").arg(order)),
                      &error)
        || !list.Execute({series}, &error))
        return 1;
    // Counts from 1: a machine in the third record gives 3.
    for (; !list.IsEOF(); list.MoveNext()) {
        ++SELAHU;
        if (list.GetLong(1) == machine)
            break;
    }
    return 1;
}

// Adds one line with the row count; counts below 2 take a text of their own, so 1 and 8 rows read
// differently.
int CBatteriaRecuperoSect::GetCodeSuffix(QStringList &lines)
{
    lines.append(AppPrintLanguage().GetText(102170) + QString::asprintf(" %d ", int(Ranghi))
                 + AppPrintLanguage().GetText(Ranghi < 2 ? 102160 : 98140));
    return 1;
}

namespace {

// The summer check's figures of the data sheet.
QString SummerReportValue(CBatteriaRecuperoSect &c, int n, bool k1)
{
    const auto inletOutlet = [&](double t, double h) {
        // A heating duty prints the temperature alone, any other adds the humidity: 26 and 50 come
        // out as "26.0-50".
        return c.m_nCoilDuty == 1 ? QString::asprintf("%.1f", t)
                                : QString::asprintf("%.1f-%.0f", RoundValue(t, 1), RoundValue(h, 0));
    };
    const auto pct = [](double x) { return FormatNumber(std::abs(100.0 * x), 1); };
    switch (n) {
    case 109: return k1 ? inletOutlet(c.TGINRECSUMMER, c.UMINRECSUMMER) : inletOutlet(c.TGINSUMMER, c.UMINSUMMER);
    case 110: return k1 ? inletOutlet(Summer(c, 28), Summer(c, 29)) : inletOutlet(Summer(c, 9), Summer(c, 10));
    case 111: {
        // Entries 7 and 8 change places with the kind, so that each coil prints them in its own
        // order.
        const double a = k1 ? Summer(c, 8) : Summer(c, 7), b = k1 ? Summer(c, 7) : Summer(c, 8);
        return FormatNumber(a, 1) + QLatin1Char('/') + FormatNumber(b, 1);
    }
    case 112: return QString::asprintf("%.0f", Summer(c, 6));
    case 113: {
        const double a = k1 ? Summer(c, 30) : Summer(c, 11), b = k1 ? Summer(c, 67) : Summer(c, 66);
        return FormatNumber(a, 0) + QLatin1Char('/') + FormatNumber(b, 0);
    }
    case 114: return FormatNumber(Summer(c, 5), 1);
    case 115: return QString::asprintf("%.2f", k1 ? Summer(c, 34) : Summer(c, 15));
    case 116: return QString::asprintf("%.1f", Summer(c, 20));
    case 117: return QString::asprintf("%.0f", RoundValue(std::abs(100.0 * (k1 ? Summer(c, 19) : Summer(c, 0))), 0));
    case 200: return pct(c.m_dSummerEfficiency);
    case 201: return pct(c.GetRecoveryEfficiency(1, 1));
    case 203: return pct(c.GetRecoveryEfficiency(1, 0));
    default: return QString();
    }
}

} // namespace

// Handles the recovery coil's own numbers and passes the rest to the base class. The text is
// cleared first, so a figure whose condition is not met prints as blank.
QString &CBatteriaRecuperoSect::GetReportVariable(int pos, const QString &text, QString &out)
{
    // The variable's number starts two characters after pos.
    const int n = StringToInt(QStringView(text).mid(pos + 2));
    const bool k1 = TipoRecupero == 1;
    const auto pct = [](double x) { return FormatNumber(std::abs(100.0 * x), 1); };
    out.clear();
    switch (n) {
    case 103: out = AppPrintLanguage().GetText(TipoRecupero == 0 ? 98290 : 98300); break;
    case 104: out = QString::asprintf("%.0f", RoundValue(100.0 * (k1 ? m_dEffRecuperoRip : EFFRECUPERO), 0)); break;
    // Unlike 104, this one prefers the Ecodesign efficiency when there is one.
    case 105: out = QString::asprintf("%.0f", RoundValue(GetRecoveryEfficiencyPercent(), 0)); break;
    case 106:
        if (m_pOffer && m_pOffer->GetErpUnitCategory() == 1)
            out = AppPrintLanguage().GetText(97115);
        break;
    case 107:
        if (m_pOffer && m_pOffer->GetErpUnitCategory() == 1)
            out = QString::asprintf("%.0f", RoundValue(m_pOffer->m_dErpRecoveryEfficiency, 0));
        break;
    case 108:
        // A negative value means that there is no drop at standard density; 0 is still printed.
        if (m_dStdDensityDpAir >= 0.0) {
            out = AppPrintLanguage().GetText(148140);
            ReplaceInString(QStringLiteral("(V1)"), out, QString::asprintf("%.0f", RoundValue(m_dStdDensityDpAir, 0)));
        }
        break;
    // The summer figures only with the summer check: none otherwise, not 0.
    case 109: case 110: case 111: case 112: case 113: case 114: case 115: case 116: case 117:
    case 200: case 201: case 203:
        if (VERIFICAESTIVA)
            out = SummerReportValue(*this, n, k1);
        break;
    case 202: out = pct(GetRecoveryEfficiency(0, 0)); break;
    case 204:
        // Winter and summer, the winter one alone without the summer check.
        out = AppPrintLanguage().GetText(99510) + QLatin1Char(' ') + pct(GetRecoveryEfficiency(0, 0));
        if (VERIFICAESTIVA)
            out += QLatin1Char('/') + pct(GetRecoveryEfficiency(1, 0));
        break;
    case 205:
        // The second figure is the humidity recovery, for which GetRecoveryEfficiency returns 0.
        if (VERIFICAESTIVA)
            out = QStringLiteral("%1 %2/%3").arg(AppPrintLanguage().GetText(99500), pct(m_dSummerEfficiency),
                                                 pct(GetRecoveryEfficiency(1, 1)));
        break;
    case 330: out = FormatNumber(DpAir, 0) + QLatin1Char('/') + FormatNumber(m_dDpAirAlt, 0); break;
    default: return CBatteriaSect::GetReportVariable(pos, text, out);
    }
    return out;
}
