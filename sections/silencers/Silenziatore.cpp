/*
 * Computes a silencer section's length, weight, price, attenuation and report texts from two
 * chosen options, the model and the attenuation class. Calculate reads the size's row into member
 * fields, and the other methods work from those fields and the options. Execution type 3 takes a
 * separate path in which the silencer is priced per baffle, so PriceCode counts the baffles as
 * well as building the code. CalcPrice has to run before FillPriceBreakdown, which only displays
 * the stored price items.
 */
#include "sections/silencers/Silenziatore.h"

#include "platform/Helpers.h"
#include "db/Language.h"
#include "model/Offer.h"
#include "pricing/RowQuery.h"
#include "pricing/SectionPriceItems.h"
#include "pricing/SheetLines.h"
#include "pricing/SheetMetalParts.h"
#include "sections/common/LengthFactor.h"
#include "sections/common/SectionCommon.h"

#include <algorithm>
#include <cmath>

using zolva::pricing::ColumnAsDouble;
using zolva::pricing::ColumnAsInt;
using zolva::sections::CodeNumber;
using zolva::sections::GetText;

namespace {

// Rows follow RowIndex: 1 to 4 are class 227 and 5 to 8 class 526, each in the order of models
// 225, 226, 525 and 817. Row 0 is what remains when neither class nor a listed model applies.
// kReportValue below uses the same order, so the two tables must change together.
const std::array<std::array<int, 8>, 9> kAttenuation{{
    {5, 8, 13, 19, 29, 30, 23, 13},
    {4, 5, 18, 23, 33, 37, 30, 19},
    {6, 8, 22, 36, 44, 41, 39, 26},
    {8, 11, 29, 42, 46, 46, 44, 32},
    {3, 4, 14, 18, 25, 27, 22, 15},
    {4, 9, 18, 23, 30, 30, 22, 16},
    {6, 18, 26, 34, 41, 39, 29, 19},
    {8, 28, 32, 41, 45, 43, 39, 24},
    {4, 6, 14, 16, 21, 22, 19, 15},
}};
const std::array<int, 9> kReportValue{0, 23, 36, 42, 18, 23, 34, 41, 17};

} // namespace

CSilenziatore::CSilenziatore()
    : CBaseSectGrid(SECT_SILENCER)
{
    m_nTypeTextId = 10390;
    m_strTypeText = AppLanguage().GetText(10390);
    m_arrPriceItems.assign(1, priceInfo());
    m_strTemplate = QStringLiteral("Silenziatore.ogl");
    m_nPressureDropIndex = 17;
    LoadCatalogueAccessories(m_nType);
}

int CSilenziatore::ModelIndex() const
{
    switch (Model()) {
    case 226: return 1;
    case 525: return 2;
    case 817: return 3;
    default: return 0;
    }
}

// Model 525 in class 526 gives 2 + 5 = 7; model 225 in class 227 gives 0 + 1 = 1.
int CSilenziatore::RowIndex() const
{
    const int a = Attenuation();
    return ModelIndex() + (a == 227 ? 1 : a == 526 ? 5 : 0);
}

int CSilenziatore::ModelLength() const
{
    // Class 228 fixes the length by itself, so this test must come before the model is looked at.
    if (Attenuation() == 228)
        return 800;
    switch (Model()) {
    case 224: return 800;
    case 225: return 900;
    case 226: return 1500;
    case 525: return 2100;
    case 817: return 600;
    default: return 0;
    }
}

const std::array<int, 8> &CSilenziatore::AttenuationRow(int row)
{
    // The clamp keeps an index outside 0 to 8 from reading past the table.
    return kAttenuation[size_t(std::clamp(row, 0, 8))];
}

// In execution type 3 Calculate sets m_dShortModelArea to 0, so there only models 225 and 226 can
// give an area.
double CSilenziatore::InternalArea() const
{
    switch (Model()) {
    case 225: return m_dArea225;
    case 226: return m_dArea226;
    default: return m_dShortModelArea;
    }
}

// ---- calculation and length ------------------------------------------------------

void CSilenziatore::Calculate(int machineId)
{
    if (!m_pOffer)
        return;
    COffer &u = *m_pOffer;
    // The row is read again only when the real machine id changes or m_bCalculated is 0. A size
    // without a row leaves the flag at 0, so the next call repeats the query.
    if (m_bCalculated && u.IDMacchinaReale == m_nLastRealMachineId)
        return;
    m_nLastMachineId = machineId;
    m_nLastRealMachineId = u.IDMacchinaReale;
    QVariantList row;
    // A size without a row has no silencer: its previous size's values go.
    const bool found =
        zolva::sections::MachineRow(QStringLiteral("SELECT * FROM `SILENZIATORE`  WHERE IDMacchina = ?"), u.IDMacchinaReale, row);
    // The cleared row still goes through all the column reads below, so every field of the
    // previous size is overwritten.
    if (!found)
        row.clear();
    const bool type3 = u.IsExecutionType3(false);
    // Column 2 has two meanings: a baffle height in execution type 3, an area otherwise. The field
    // that does not apply is set to 0, and PriceCode relies on that to detect a size without
    // baffles.
    m_dBaffleHeight = type3 ? ColumnAsDouble(row, 2) : 0.0;
    m_dShortModelArea = type3 ? 0.0 : ColumnAsDouble(row, 2);
    for (int c = 3; c <= 6; ++c)
        m_dValues3to6[size_t(c - 3)] = ColumnAsDouble(row, c);
    m_dArea225 = ColumnAsDouble(row, 7);
    m_dArea226 = ColumnAsDouble(row, 8);
    m_dArea9 = ColumnAsDouble(row, 9);
    m_dValue10 = ColumnAsDouble(row, 10);
    m_nMax200 = ColumnAsInt(row, 11);
    m_nMax350 = ColumnAsInt(row, 12);
    m_bCalculated = found ? 1 : 0;
    m_nLimits[2] = u.m_nSizeLimit;
    zolva::pricing::BuildSectionParts(u, *this, -1, machineId);
    LoadTimes(-1, false);
}

// Returns the length and, on the way, updates m_nPressureDropIndex, m_nLengthBeforeFactor and
// m_nComputedLength, which other methods read. A preset length returns early and leaves these as
// they stand, apart from the -1 set for an uncalculated section.
int CSilenziatore::GetLength()
{
    if (!m_bCalculated)
        m_nComputedLength = -1;
    if (int preset = 0; zolva::sections::PresetLength(*this, m_bCalculated != 0, preset))
        return preset;
    if (Attenuation() == 228) {
        m_nPressureDropIndex = 16;
    } else {
        // When the model has no entry, or its VAL1 is not positive, the index keeps the value it
        // had.
        const auto value = m_mapValAccessori.constFind(Model());
        // The model's value keeps its row of [PERDITE DI CARICO] in VAL1.
        if (value != m_mapValAccessori.cend() && value->m_dVal1 > 0.0)
            m_nPressureDropIndex = int(value->m_dVal1);
    }
    int length = ModelLength();
    if (m_pOffer) {
        // The 150 mm are added once even if both conditions hold. Model 225 in execution type 3
        // gives 900 + 150 = 1050 before the factor.
        const CBaseSect *prev = m_pOffer->GetPrevSectionOnLine(m_nPosition, 1);
        if (m_pOffer->IsExecutionType3(false) || (prev && IsFilterType(prev->m_nType)))
            length += 150;
    }
    m_nLengthBeforeFactor = length;
    m_nComputedLength = ApplyLengthFactor(length);
    return m_nComputedLength + m_nLengthAddition;
}

bool CSilenziatore::CanEndModuleAfter(double runningLength, int level)
{
    if (m_pOffer) {
        const COffer &u = *m_pOffer;
        const CBaseSect *next = u.GetNextSectionOnLine(m_nPosition, 1);
        // A module may end here only after a silencer longer than 2000 mm, once the running length
        // exceeds a limit that is set and the level is at least 4. A following SECT_MIXING_BOX_1
        // rules this out; having no following section does not. Every other case is left to the
        // base class.
        if (m_nComputedLength > 2000 && u.MaxModuleLength > 0 && runningLength > u.MaxModuleLength && level >= 4
            && !(next && next->m_nType == SECT_MIXING_BOX_1))
            return true;
    }
    return CBaseSect::CanEndModuleAfter(runningLength, level);
}

int CSilenziatore::GetPartitionKind(int side)
{
    // Only side 1 can have a partition, and only when a section other than a joint follows.
    if (side != 1 || !m_pOffer)
        return 0;
    const CBaseSect *next = m_pOffer->GetSection(m_nPosition);
    return next && next->m_nType != SECT_JOINT ? 2 : 0;
}

infoPannelliSezione &CSilenziatore::AdjustModuleLayout(infoPannelliSezione &module)
{
    return m_bCalculated ? CBaseSect::AdjustModuleLayout(module) : module;
}

// ---- options and attenuation -------------------------------------------------------

void CSilenziatore::OnAccessoryChanged(long, long)
{
    // Stored offers with the low class or the short model read as their
    // successors (the record itself is rewritten); no message to the frame.
    if (Attenuation() == 228)
        SetAccessoryValue(silencer_option::kAttenuation, 227);
    // Both replacements run on any option change, since the arguments are ignored. The new values
    // also change the length: model 224 gives 800 mm, model 225 gives 900.
    if (Model() == 224)
        SetAccessoryValue(silencer_option::kModel, 225);
}

// Both arguments are ignored: the eight bands are overwritten, not added to.
void CSilenziatore::LoadAttenuation(double, bool)
{
    const std::array<int, 8> &row = AttenuationRow(RowIndex());
    for (size_t k = 0; k < 8; ++k)
        m_dAttenuation[k] = row[k];
}

double CSilenziatore::GetFormulaVariable(const QString &name, double argument)
{
    if (name == QLatin1String("HSETTO"))
        return m_dBaffleHeight;
    // The count is the one left by the last PriceCode call; a negative count is reported as 0.
    if (name == QLatin1String("NSETTO"))
        return m_nBaffles > 0 ? m_nBaffles : 0;
    return ISectionPricing::GetFormulaVariable(name, argument);
}

// ---- weight and price --------------------------------------------------------------

double CSilenziatore::GetWeight()
{
    if (!m_bCalculated || !m_pOffer)
        return 0.0;
    QVariantList row;
    // A size without a weight row gives 0 for the whole section, base weight included.
    if (!zolva::sections::MachineRow(QStringLiteral("SELECT * FROM [PESI SILENZIATORI] WHERE IDMACCHINA = ?"),
                                     m_pOffer->IDMacchinaReale, row))
        return 0.0;
    const bool high = Attenuation() == 526;
    int column = 0;
    switch (Model()) {
    case 224: column = 2; break;
    case 225: column = 3; break;
    case 226: column = 4; break;
    case 525: column = 5; break;
    case 817: column = 11; break;
    default: break;
    }
    // The high class has its own columns: model 225 moves from 3 to 6, and model 817 from 11 to
    // 12.
    if (high)
        column = column == 11 ? 12 : column > 0 ? column + 3 : 3;
    const double own = column > 0 ? ColumnAsDouble(row, column) : 0.0;
    return CBaseSect::GetWeight() + own;
}

// Builds the code and also sets m_nBaffles, which stays 0 outside execution type 3. There, machine
// id 12 with model 225 and class 227 gives SIL-12-900-M.
QString CSilenziatore::PriceCode()
{
    m_nBaffles = 0;
    const int attenuation = Attenuation();
    if (!m_pOffer || !m_pOffer->IsExecutionType3(false)) {
        QString code = QStringLiteral("SIL-%1-%2").arg(m_nLastMachineId).arg(ModelLength());
        if (attenuation == 526)
            code += QStringLiteral("-A");
        else if (attenuation == 227)
            code += QStringLiteral("-M");
        return code;
    }
    COffer &u = *m_pOffer;
    const bool thick = attenuation == 526;
    // T is the baffle thickness and G the air gap beside it, in mm. Report variables 3 and 2 print
    // the same figures as fixed texts, so a change here must be made there too.
    const double T = thick ? 350.0 : 200.0, G = thick ? 120.0 : 100.0;
    const int most = thick ? m_nMax350 : m_nMax200;
    const double W = u.GetWidthAt(m_nPosition), Q = u.GetAirflowAt(m_nPosition), H = m_dBaffleHeight;
    // With W = 1500, T = 200 and G = 100 this is 1200 / 300 + 1 = 5 baffles.
    m_nBafflesByWidth = std::int16_t(RoundValue((W - (T + G)) / (T + G) + 1.0, 0));
    // A size without a baffle height has no baffles.
    if (H > 0.0) {
        // Converts m³/h into the mm² of passage needed at 12 m/s. For Q = 10000, H = 600 and G =
        // 100 the area is about 231481, or 3.86 gaps, so byFlow is 4. The smallest of the width
        // count, the flow count and the size's maximum wins.
        const double area = Q / 3600.0 / 12.0 * 1000000.0;
        const int byFlow = int(std::trunc(area / H / G)) + 1;
        m_nBaffles = std::int16_t(std::min({int(m_nBafflesByWidth), byFlow, most}));
    }
    QString code = thick ? QStringLiteral("SETTOth.350-") : attenuation == 227 ? QStringLiteral("SETTOth.200-") : QString();
    // GetLength refreshes m_nLengthBeforeFactor, so it must run before the next line. Execution
    // type 3 always adds 150 mm there; taking it off gives the model's own length again, 1050 -
    // 150 = 900.
    GetLength();
    code += QString::asprintf("L%d H%.0f ", m_nLengthBeforeFactor - 150, H);
    switch (GetAccessoryValue(silencer_option::kLining)) {
    case 890: code += QStringLiteral("FG"); break;
    case 891: code += QStringLiteral("DR"); break;
    case 892: code += QStringLiteral("DR+F"); break;
    default: break;
    }
    return code;
}

void CSilenziatore::CalcPrice()
{
    m_arrPriceItems.clear();
    // PriceCode must come before the quantities are set, because it counts the baffles.
    const QString code = PriceCode();
    const bool type3 = m_pOffer && m_pOffer->IsExecutionType3(false);
    m_arrPriceItems.assign(1, priceInfo());
    m_arrPriceItems[0].m_dQuantity = type3 ? m_nBaffles : 1.0;
    zolva::pricing::LoadPriceItems(*this, {code}, false);
    // Set again so that the first item ends with this quantity whatever the load left in it.
    m_arrPriceItems[0].m_dQuantity = type3 ? m_nBaffles : 1.0;
    m_arrPriceItems.emplace_back(CalcSheetMetalCost(m_pOffer ? m_pOffer->MatInterno : 1, GetPartValue(), nullptr, -1));
}

double CSilenziatore::GetPartValue()
{
    // The base method is called only after the area has been stored in m_dSectionValue.
    m_dSectionValue = InternalArea();
    return CBaseSect::GetPartValue();
}

void CSilenziatore::FillPriceBreakdown(CCoreGrid *grid)
{
    if (!grid)
        return;
    zolva::pricing::CSheetLines lines(*grid);
    const int attenuation = Attenuation();
    lines.Add(attenuation == 526   ? QStringLiteral("High attenuation silencer")
              : attenuation == 227 ? QStringLiteral("Medium attenuation silencer")
                                   : QStringLiteral("Low attenuation silencer"));
    // The fallbacks here and for the second item let the sheet be filled before any price has been
    // calculated.
    const priceInfo first = m_arrPriceItems.empty() ? priceInfo() : m_arrPriceItems[0];
    const bool type3 = m_pOffer && m_pOffer->IsExecutionType3(false);
    const int row = lines.Add(type3 ? QString::asprintf("Price for each piece length %d number : %d", m_nComputedLength, int(m_nBaffles))
                                    : QString::asprintf("Silencer length %d", m_nComputedLength),
                              zolva::pricing::EuroAmount(first.m_curPrice));
    lines.Text(row, zolva::pricing::SheetCol::PiecePrice,
               zolva::pricing::EuroAmount(CurrencyTimesFactor(first.m_dQuantity, first.m_curPrice)));
    lines.Add(QString::asprintf("Internal metal parts mq %.2f", InternalArea()),
              zolva::pricing::EuroAmount(m_arrPriceItems.size() > 1 ? m_arrPriceItems[1].m_curPrice : COleCurrency()));
    zolva::pricing::FillAccessoryPriceGrid(*this, grid);
}

// ---- texts -------------------------------------------------------------------------

int CSilenziatore::GetCodeSuffix(QStringList &lines)
{
    lines.append(GetText(102330));
    // The result is the index of the line just appended.
    return int(lines.size()) - 1;
}

QString &CSilenziatore::GetDescriptionText(int pos, const QString &text, QString &out)
{
    return GetAccessoryValueText(pos, text, out);
}

QString &CSilenziatore::GetReportVariable(int pos, const QString &text, QString &out)
{
    const int n = CodeNumber(pos, text);
    const int attenuation = Attenuation();
    const bool type3 = m_pOffer && m_pOffer->IsExecutionType3(false);
    if (n >= 30 && n <= 37) {
        // Codes 30 to 37 are the bands in table order. Code 33 for model 225 in class 227 reads
        // row 1, band 3, which is 23.
        out = QString::number(AttenuationRow(RowIndex())[size_t(n - 30)]);
        return out;
    }
    switch (n) {
    // This is the model's own length, without the 150 mm, the length factor or the addition.
    case 1: out = QString::asprintf("%.0f", double(ModelLength())); return out;
    case 2:
        out = attenuation == 228 ? QStringLiteral(" ")
              : attenuation == 227 ? QStringLiteral("100")
              : attenuation == 526 ? QStringLiteral("120")
                                   : QStringLiteral("/");
        return out;
    case 3:
        out = attenuation == 228 ? QStringLiteral(" ")
              : attenuation == 227 ? QStringLiteral("200")
              : attenuation == 526 ? QStringLiteral("350")
                                   : QStringLiteral("/");
        return out;
    case 4: out = QString::number(kReportValue[size_t(std::clamp(RowIndex(), 0, 8))]); return out;
    case 15: {
        QString cls;
        if (attenuation == 227 || attenuation == 526)
            cls = type3 ? GetText(130132) : GetText(130131);
        else if (attenuation == 228)
            cls = type3 ? GetText(130132) : GetText(130130);
        const int option = GetAccessoryValue(silencer_option::kLining);
        const QString opt = option == 890   ? GetText(133520)
                            : option == 891 ? GetText(133530)
                            : option == 892 ? GetText(133540)
                                            : QString();
        // The two-argument form of arg fills both places in one pass, so a percent sign in the
        // first text cannot be taken for a placeholder.
        out = QStringLiteral("%1, %2").arg(cls, opt);
        return out;
    }
    case 38: out = attenuation == 227 ? GetText(13130) : attenuation == 526 ? GetText(13145) : QString(); return out;
    case 130140: out = attenuation == 228 ? QStringLiteral(" ") : GetText(130140); return out;
    case 130145: out = attenuation == 228 ? QStringLiteral(" ") : GetText(130145); return out;
    default: return zolva::pricing::BaseReportVariable(*this, pos, text, out);
    }
}
