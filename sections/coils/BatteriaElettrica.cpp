// The electric heater section: its row of SEZIONE_BATTELETTRICA, weight,
// length, price code and multipliers, texts and report variables. The form
// sizes it (HeaterSizing); nothing here rates a coil.

#include "sections/coils/BatteriaSect.h"

#include "platform/AppState.h"
#include "db/DBCmdBase.h"
#include "db/DatabaseHolders.h"
#include "db/Language.h"
#include "db/Prezzi.h"
#include "model/Offer.h"
#include "model/SectionPersistence.h"
#include "platform/Helpers.h"
#include "pricing/RowQuery.h"
#include "pricing/SectionPriceItems.h"
#include "pricing/SheetLines.h"
#include "sections/common/LengthFactor.h"

#include <algorithm>
#include <cmath>

namespace {

// Covers what an electric heater does differently from a fluid coil: length, weight, price, texts
// and its stored row. HeaterCalculated ties these together: it says the heater has been sized, is
// dropped when the machine changes, and decides whether the heater has a computed length and is
// saved. The chosen stages, power, DELTA and materials then select a weight column, a price code
// and a frame multiplier. CalcPrice must run before FillPriceBreakdown, which shows the price
// items it left.
const QString kTable = QStringLiteral("SEZIONE_BATTELETTRICA");

QString PrintText(int id) { return AppPrintLanguage().GetText(id); }

// False for null, so a neighbour can be passed without checking it first. Humidifiers count as
// coils here.
bool IsCoilOtherThanHeater(const CBaseSect *s)
{
    return s && IsCoilOrHumidifierSection(s) && s->m_nType != SECT_ELECTRIC_HEATER;
}

// Binds columns 3 to 10 by position; Load asks IsNull with the same numbers, so the two must
// change together.
class CBattElettricaAccessor : public CColumnStatus<10> {
public:
    qint32 idSezOfferta = 0;
    qint16 nstadi = 0;
    double potenza = 0.0, delta = 0.0;
    qint32 idBatteria = 0, materiale = 0, materialetel = 0, termostato = 0;
    std::vector<BindingEntry> GetBindingEntries() override
    {
        return {BindingEntry::Long(3, &idSezOfferta, St(3)),  BindingEntry::Short(4, &nstadi, St(4)),
                BindingEntry::Real(5, &potenza, St(5)),       BindingEntry::Real(6, &delta, St(6)),
                BindingEntry::Long(7, &idBatteria, St(7)),    BindingEntry::Long(8, &materiale, St(8)),
                BindingEntry::Long(9, &materialetel, St(9)),  BindingEntry::Long(10, &termostato, St(10))};
    }
};

} // namespace

CBatteriaElettricaSect::CBatteriaElettricaSect()
{
    m_nType = SECT_ELECTRIC_HEATER;
    ISectionDrawing::LoadPicture(1);
    m_nTypeTextId = 10240;
    m_strTypeText = AppLanguage().GetText(10240);
    m_strTemplate = QStringLiteral("BattElet.ogl");
    m_nPressureDropIndex = 20;
    m_nCoilDuty = 1;
    // Room air, until the unit gives the heater the air that reaches it.
    Tgin = 20.0;
    Umgin = 50.0;
    // No thickness of its own yet; AddModuleCad sets 250 for a heater when it is drawn.
    Spessore = 0;
    // Only the slots named in these loops are overwritten; the others keep what the base class put
    // there.
    for (int slot : {1, 3, 11, 17})
        m_aOptionIds[size_t(slot)] = coil_option::kNone;
    for (int slot : {10, 25})
        m_aOptionIds[size_t(slot)] = 999;
    for (int slot : {18, 19, 20, 21, 30, 31})
        m_aOptionIds[size_t(slot)] = 9999;
}

CBatteriaElettricaSect::~CBatteriaElettricaSect() = default;

// A calculated airflow goes before the unit's airflow at this position; without a unit the result
// is 0.
double CBatteriaElettricaSect::AirFlow() const
{
    if (m_dCalcAirflow > 0.0)
        return m_dCalcAirflow;
    return m_pOffer ? m_pOffer->GetAirflowAt(m_nPosition) : 0.0;
}

CoilInlet CBatteriaElettricaSect::GetInlet() const
{
    // Starts from the coil's inlet and only marks it as a heater's, adding the temperature of the
    // air that reaches it.
    CoilInlet inlet = CBatteriaSect::GetInlet();
    inlet.heater = true;
    inlet.heaterInlet = GetInletAirTemp();
    return inlet;
}

// Both flags are needed: the general one of the section and the heater's own sizing. The call also
// refreshes m_bChanged, so asking for the length or saving has that side effect.
bool CBatteriaElettricaSect::IsCalculated()
{
    m_bChanged = HeaterCalculated ? 0 : 1;
    return m_bCalculated && HeaterCalculated;
}

void CBatteriaElettricaSect::Calculate(int machineId)
{
    // A sizing belongs to one machine. The flag is cleared before the base calculation starts, so
    // that calculation already sees the heater as not sized.
    if (machineId != m_nLastMachineId)
        HeaterCalculated = false;
    CBatteriaSect::Calculate(machineId);
}

int CBatteriaElettricaSect::GetPartitionKind(int side)
{
    // Only side 1 can need a partition, and only when a coil or humidifier follows on the same
    // line; a joint or the end of the line gives 0.
    if (side != 1 || !m_pOffer)
        return 0;
    const CBaseSect *next = m_pOffer->GetNextSectionOnLine(m_nPosition, 1);
    if (!next || next->m_nType == SECT_JOINT)
        return 0;
    return IsCoilType(next->m_nType) || IsHumidifierType(next->m_nType) ? 2 : 0;
}

double CBatteriaElettricaSect::GetPartValue()
{
    // Cleared before the base call so that an earlier figure cannot carry over into the new one.
    m_dSectionValue = 0.0;
    return CBaseSect::GetPartValue();
}

bool CBatteriaElettricaSect::PrepareControls(int context) { return CBatteriaSect::PrepareControls(context); }

double CBatteriaElettricaSect::GetFormulaVariable(const QString &name, double argument)
{
    // The names are matched in different ways: this one anywhere in the text, NSTADI in any case,
    // and the last two exactly. A lower-case "heaterkw" therefore goes on to the general pricing
    // variables.
    if (name.contains(QStringLiteral("TEMOSTATOELETT")))
        return termostato;
    if (name.compare(QStringLiteral("NSTADI"), Qt::CaseInsensitive) == 0)
        return nstadi;
    // What the unit's formulas ask of every heater: its power and its thermostat.
    if (name == QStringLiteral("HEATERKW"))
        return potenza;
    if (name == QStringLiteral("FROSTSET"))
        return termostato;
    return ISectionPricing::GetFormulaVariable(name, argument);
}

int CBatteriaElettricaSect::GetCodeSuffix(QStringList &lines)
{
    lines.append(PrintText(102350)
                 + QString::asprintf(" KW %.2f N° %d %s", potenza, int(nstadi), qUtf8Printable(PrintText(102360))));
    return int(lines.size()) - 1;
}

// ---- weight, length, price ------------------------------------------------

int CBatteriaElettricaSect::WeightColumn() const
{
    // One weight column for every 5 degrees of DELTA: 12 gives 4.4, cut to column 4. The clamp
    // keeps small values at column 2 and large ones at 7, and material 3 uses the same steps six
    // columns further on, 8 to 13.
    const int column = std::clamp(int(std::trunc(DELTA / 5.0 + 2.0)), 2, 7);
    return column + (Materiale == 3 ? 6 : 0);
}

double CBatteriaElettricaSect::GetWeight()
{
    // No database, no unit or no row for the machine all give a weight of 0 rather than an error.
    CDatabaseHolders *db = ActiveDatabases();
    if (!db || !m_pOffer)
        return 0.0;
    QVariantList row;
    if (!zolva::pricing::FirstRowSilently(db->m_dbMacchine,
                                          QStringLiteral("SELECT * FROM [PESI BATTERIE ELETTRICHE]  WHERE IDMACCHINA = ?"),
                                          {m_pOffer->IDMacchinaReale}, row))
        return 0.0;
    return zolva::pricing::ColumnAsDouble(row, WeightColumn());
}

int CBatteriaElettricaSect::GetLength()
{
    // Manual dimensions are tested first, so they hold even for a heater that has not been sized.
    if (m_pOffer && m_pOffer->m_bManualDims)
        return int(m_dManualLength);
    if (!IsCalculated()) {
        // -1 marks a length that is not known yet, both in the member and in the result.
        m_nComputedLength = -1;
        return -1;
    }
    int length = 0;
    CBaseSect *prev = m_pOffer ? m_pOffer->GetPrevSectionOnLine(m_nPosition, 1) : nullptr;
    CBaseSect *next = m_pOffer ? m_pOffer->GetNextSectionOnLine(m_nPosition, 1) : nullptr;
    // The length is made up from what stands on either side. Between two sections that are neither
    // coils nor humidifiers, inside a module and away from silencers and plenums, it is 135 + 135
    // = 270 before the factor. The allowance falls from 135 to 85 at the start of the line or
    // after a plenum.
    if (IsFirstInModule() || !prev || !IsCoilOrHumidifierSection(prev)) {
        length += 135;
        if (IsFirstOfLine() || (prev && prev->m_nType == SECT_PLENUM))
            length -= 50;
    }
    // The same rule for the leaving side, with the end of the line in place of its start.
    if (IsLastInModule() || !next || !IsCoilOrHumidifierSection(next)) {
        length += 135;
        if (IsLastOfLine() || (next && next->m_nType == SECT_PLENUM))
            length -= 50;
    }
    if (prev && IsCoilOrHumidifierSection(prev)) {
        length += 75;
        // Another heater before this one adds 75 in all, any other coil or a humidifier 150.
        // m_pOffer can be used without a test because prev is only found through it.
        if ((IsCoilSection(prev) && prev->m_nType != SECT_ELECTRIC_HEATER) || m_pOffer->IsHumidifierSection(prev))
            length += 75;
    }
    if (IsCoilOtherThanHeater(next))
        length += 150;
    if (prev && prev->m_nType == SECT_SILENCER)
        length += 200;
    // The factor applies to the sum of the allowances. m_nLengthAddition comes on top in the
    // result only, so m_nComputedLength stays free of it.
    length = ApplyLengthFactor(length);
    m_nComputedLength = length;
    return m_nLengthAddition + length;
}

int CBatteriaElettricaSect::PriceStep() const
{
    // Rounds up where WeightColumn cuts off: a DELTA of 12 gives 2.4 and so step 3. Values up to 5
    // give step 1, and those above 25 step 6.
    return std::clamp(int(std::ceil(DELTA / 5.0)), 1, 6);
}

QString CBatteriaElettricaSect::PriceCode() const
{
    // With DELTA 12, machine 40, two stages and material 3 the code is "BATTEL-3-40-2-INOX".
    QString code = QString::asprintf("BATTEL-%d-%d-%d", PriceStep(), int(m_nLastRealMachineId), int(nstadi));
    if (Materiale == 3)
        code += QStringLiteral("-INOX");
    return code;
}

void CBatteriaElettricaSect::CalcPrice()
{
    m_arrPriceItems.clear();
    // One empty item for the one code asked for, so that item 0 is the heater and the sheet metal
    // follows it.
    m_arrPriceItems.assign(1, priceInfo());
    zolva::pricing::LoadPriceItems(*this, {PriceCode()}, false);
    CPrezzi q;
    // The multipliers of execution type 3 (tipo 1) hold for every heater.
    if (!q.Open(QStringLiteral("SELECT TELELET304, TELELET316 FROM MOLTIPLICATORIADD where IDBRAND = ? and tipo = ?"),
                {AppState().m_nBrand, 1}, true)) {
        // Without multipliers the price cannot be formed: the heater gets a negative marker and no
        // sheet-metal item is added.
        m_arrPriceItems[0].m_curPrice = COleCurrency(-1, -1);
        return;
    }
    // Columns count from 1 here: frame material 3 takes TELELET304 and 8 takes TELELET316, while
    // any other leaves the price as it is. The factor applies to the whole heater price, so 1.2
    // turns 100 into 120.
    const double factor = Materialetel == 3 ? q.GetDouble(1) : Materialetel == 8 ? q.GetDouble(2) : 1.0;
    priceInfo &item = m_arrPriceItems[0];
    // A missing code keeps its marker.
    if (item.m_curPrice.m_cur >= 0)
        item.SetPrice(CurrencyTimesFactor(factor, item.m_curPrice));
    // Added after the multiplication, so the frame factor does not touch it. Appending can move
    // the vector's storage, so the item reference must not be used past this point.
    m_arrPriceItems.emplace_back(
        CalcSheetMetalCost(m_pOffer ? m_pOffer->Viteria : 1, GetPartValue(), nullptr, -1));
    m_curSubassemblyPrice = COleCurrency();
}

void CBatteriaElettricaSect::FillPriceBreakdown(CCoreGrid *grid)
{
    if (!grid)
        return;
    zolva::pricing::CSheetLines lines(*grid);
    const QString carbon = QStringLiteral("Carbon steel");
    const QString inox304 = QStringLiteral("Stainless steel Inox 304");
    lines.Add(QStringLiteral("Type "),
              QString::asprintf("KW %.2f N° Rows %d  Delta T %.2f", potenza, int(nstadi), DELTA));
    lines.Add(QStringLiteral("Heater Material"), Materiale == 9 ? carbon : inox304);
    lines.Add(QStringLiteral("Frame material"), Materialetel == 9   ? carbon
                                                : Materialetel == 3 ? inox304
                                                                    : QStringLiteral("Stainless steel Inox 316"));
    // Shows the heater's item alone, or a zero price when no calculation has filled the list.
    const COleCurrency price = m_arrPriceItems.empty() ? COleCurrency() : m_arrPriceItems[0].m_curPrice;
    lines.Add(QStringLiteral("Price "), QStringLiteral("\u20ac ") + FormatCurrency(price));
    zolva::pricing::FillAccessoryPriceGrid(*this, grid);
}

QString &CBatteriaElettricaSect::GetReportVariable(int pos, const QString &text, QString &out)
{
    const int n = StringToInt(QStringView(text).mid(pos + 2));
    switch (n) {
    // The stored text is cut to six characters below 10 kW and to seven from 10 kW on.
    case 1: out = m_strReportText1.left(potenza >= 10.0 ? 7 : 6); break;
    case 2:
    case 11: out = QString::number(nstadi); break;
    case 3: out = QString::asprintf("%.2f", m_dReportValue1); break;
    case 4: out = m_strReportText2; break;
    // Rounded to whole kilowatts before formatting, so 12.4 is printed as "12.00".
    case 5: out = QString::asprintf("%.2f", std::round(potenza)); break;
    case 6: out = QString::asprintf("%.2f", m_dReportValue2); break;
    case 7: out = PrintText(102638); break;
    case 8: out = QString::asprintf("%s %d V. %d Hz", qUtf8Printable(PrintText(131090)), 400, 50); break;
    case 9: out = PrintText(130685) + QLatin1Char(' ') + PrintText(Materiale == 9 ? 130270 : 130280); break;
    case 10:
        // Material 9 and 3 have their own texts and any other value takes the third, the same
        // split as for the frame in the price breakdown.
        out = PrintText(130690) + QLatin1Char(' ')
              + PrintText(Materialetel == 9 ? 130270 : Materialetel == 3 ? 130280 : 130285);
        break;
    case 12:
        switch (termostato) {
        case 1: out = PrintText(132630); break;
        case 2: out = PrintText(132640); break;
        case 3: out = PrintText(132645); break;
        default: out.clear(); break;
        }
        break;
    // Goes straight to the general section variables, not through CBatteriaSect, so the coil's own
    // numbers are not answered for a heater.
    default: return zolva::pricing::BaseReportVariable(*this, pos, text, out);
    }
    return out;
}

// ---- persistence -------------------------------------------------------------

bool CBatteriaElettricaSect::Save(int offerRowId, int sectionId, int, CDBCmdBase &db)
{
    // The old row goes whatever its outcome; a heater not sized stores nothing.
    zolva::offerte::DeleteSectionRows(db, kTable, *this);
    if (!IsCalculated())
        return true;
    m_nIdSezOfferta = sectionId;
    return zolva::offerte::InsertSectionRow(db, kTable,
                                            {{QStringLiteral("IDOffer"), offerRowId},
                                             {QStringLiteral("IDSezOfferta"), sectionId},
                                             {QStringLiteral("nstadi"), int(nstadi)},
                                             {QStringLiteral("potenza"), RoundValue(potenza, 2)},
                                             {QStringLiteral("DELTA"), RoundValue(DELTA, 2)},
                                             {QStringLiteral("IdBatteria"), IdBatteria},
                                             {QStringLiteral("Materiale"), Materiale},
                                             {QStringLiteral("Materialetel"), Materialetel},
                                             {QStringLiteral("termostato"), termostato}});
}

bool CBatteriaElettricaSect::Load(CDynamicCommand &, int, int sectionId)
{
    CBattElettricaAccessor row;
    // A heater saved before it was sized has no row: it loads as it is (not
    // sized), so that the unit is not taken for one that lost a section.
    bool failed = false;
    // The call returns false both for a missing row and for a failed read; only the flag tells
    // them apart, and only a failed read makes the load fail.
    if (!zolva::offerte::LoadSectionRow(*this, kTable, sectionId, row, &failed))
        return !failed;
    // Null columns take usable values: one stage, material 9 (carbon steel) for heater and frame,
    // and thermostat 1.
    m_nIdSezOfferta = row.IsNull(3) ? sectionId : row.idSezOfferta;
    nstadi = row.IsNull(4) ? std::int16_t(1) : row.nstadi;
    potenza = row.IsNull(5) ? 0.0 : row.potenza;
    DELTA = row.IsNull(6) ? 0.0 : row.delta;
    IdBatteria = row.IsNull(7) ? 0 : row.idBatteria;
    Materiale = row.IsNull(8) ? 9 : row.materiale;
    Materialetel = row.IsNull(9) ? 9 : row.materialetel;
    termostato = row.IsNull(10) ? 1 : row.termostato;
    // A stored row is a heater sized for the unit's size: the calculation
    // after the load keeps it, and the next save writes it again.
    HeaterCalculated = DELTA > 0.0;
    // Calculate compares against this id. Without it the first calculation after a load could take
    // the machine for a new one and drop the sizing just restored.
    if (m_pOffer)
        m_nLastMachineId = m_pOffer->IDMacchina;
    return true;
}
