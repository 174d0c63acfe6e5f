// The custom section (type 35).

#include "sections/custom/CustomSect.h"

#include "db/DBCmdBase.h"
#include "db/DatabaseHolders.h"
#include "db/DynamicCommand.h"
#include "model/Offer.h"
#include "model/SectionPersistence.h"
#include "platform/Helpers.h"
#include "pricing/SectionPriceItems.h"
#include "pricing/SheetLines.h"
#include "pricing/SheetMetalParts.h"
#include "pricing/UnitStructurePrices.h"
#include "sections/common/SectionCommon.h"

#include <cmath>

namespace {
const QString kTable = QStringLiteral("SEZIONE_CUSTOM");
constexpr int kTextCapacity = 254; // characters a stored text keeps
} // namespace

// The type text starts empty because here it holds the user's description; the price sheet puts
// "Custom section" in its place while it is empty.
CCustomSect::CCustomSect()
    : CBaseSectGrid(SECT_CUSTOM)
{
    m_nTypeTextId = 10445;
    m_nPictureWidthShare = 40;
    m_strTemplate = QStringLiteral("Custom.ogl");
    m_strTypeText.clear();
    m_nComputedLength = 0;
}

CCustomSect::~CCustomSect() = default;

// Skips the work when neither machine id has changed and the calculated flag still stands.
// IsCalculated clears that flag when there is no length, so the next call runs in full even for
// the same machine.
void CCustomSect::Calculate(int machineId)
{
    if (!m_pOffer)
        return;
    COffer &u = *m_pOffer;
    if (machineId == m_nLastMachineId && m_bCalculated && u.IDMacchinaReale == m_nLastRealMachineId)
        return;
    m_nLastMachineId = machineId;
    m_nLastRealMachineId = u.IDMacchinaReale;
    m_bCalculated = 1;
    m_nLimits[2] = u.m_nSizeLimit;
    zolva::pricing::BuildSectionParts(u, *this, SECT_CUSTOM, machineId);
    LoadTimes(SECT_CUSTOM, false);
}

// With manual dimensions the base class answers. Otherwise the result is -1 until there is a
// length of at least 1 and Calculate has run with a positive machine id. With a user's length of
// 600, a fixed length of -1 gives 600 and one of 800 gives 800.
int CCustomSect::GetLength()
{
    if (m_pOffer && m_pOffer->m_bManualDims)
        return CBaseSect::GetLength();
    // A length fixed through the advanced options stands over the user's.
    m_nComputedLength = m_nFixedLength != -1 ? m_nFixedLength : m_nLength;
    return IsCalculated() ? m_nComputedLength : -1;
}

// Works the flag out anew on each call and stores it, so asking also changes the state that
// Calculate tests.
bool CCustomSect::IsCalculated()
{
    const int length = m_nFixedLength != -1 ? m_nFixedLength : m_nLength;
    m_bCalculated = length >= 1 && m_nLastMachineId > 0 ? 1 : 0;
    return m_bCalculated != 0;
}

bool CCustomSect::HasDrainPan() const
{
    return const_cast<CCustomSect *>(this)->GetAccessoryValue(304) == 958;
}

double CCustomSect::DripTrayArea()
{
    const double L = m_nLength;
    const double W = m_pOffer ? std::int16_t(m_pOffer->GetWidthAt(m_nPosition)) : 0;
    const double G = GetLength();
    return L * W / 1000000.0 + 2.0 * W * 50.0 / 1000000.0 + 2.0 * G * 50.0 / 1000000.0;
}

// Codes 4 and 8 share a name, and a code not listed, such as 1, reads as galvanized.
QString CCustomSect::DripTrayMaterialName(int code)
{
    switch (code) {
    case 2: return QStringLiteral("aluminum");
    case 3: return QStringLiteral("Inox 304");
    case 4:
    case 8: return QStringLiteral("Inox 316");
    default: return QStringLiteral("galvanized");
    }
}

// The tray is priced here only for its weight, which comes back through the pointer; the price is
// dropped. The weight therefore does not depend on CalcPrice having run before.
double CCustomSect::GetWeight()
{
    double weight = m_dWeight;
    if (m_pOffer && HasDrainPan() && m_nLength > 0) {
        zolva::pricing::GetDripTrayPrice(*m_pOffer, m_pOffer->matBacinella, DripTrayArea(), &m_dDripTrayWeight, true);
        weight = m_dWeight + m_dDripTrayWeight;
    }
    return CBaseSect::GetWeight() + weight;
}

// Item 0 is the section and item 1, if present, its tray; FillPriceBreakdown reads them by these
// positions. Without a length the list holds just the no-price marker.
void CCustomSect::CalcPrice()
{
    m_arrPriceItems.clear();
    if (m_nLength <= 0) {
        m_arrPriceItems.emplace_back(COleCurrency(-1, -1)); // no price
        return;
    }
    m_arrPriceItems.emplace_back(DoubleToCurrency(m_dPrice));
    m_dDripTrayWeight = 0.0;
    if (m_pOffer && HasDrainPan()) {
        COffer &u = *m_pOffer;
        // For tray material 1 the price is multiplied by 2.67, so 100 becomes 267; other materials
        // keep the price as it is.
        const COleCurrency tray =
            zolva::pricing::GetDripTrayPrice(u, u.matBacinella, DripTrayArea(), &m_dDripTrayWeight, true);
        // A missing tray row keeps its no-price marker.
        m_arrPriceItems.emplace_back(tray.m_cur < 0 ? tray : CurrencyTimesFactor(u.matBacinella == 1 ? 2.67 : 1.0, tray));
    }
}

// Prints the items CalcPrice left behind and computes no price itself, so CalcPrice has to run
// first for the figures to be current.
void CCustomSect::FillPriceBreakdown(CCoreGrid *grid)
{
    if (!grid)
        return;
    zolva::pricing::FillAccessoryPriceGrid(*this, grid);
    zolva::pricing::CSheetLines lines(*grid);
    const QString text = m_strTypeText.isEmpty() ? QStringLiteral("Custom section") : m_strTypeText;
    const COleCurrency price = m_arrPriceItems.empty() ? COleCurrency() : m_arrPriceItems[0].m_curPrice;
    lines.Add(text, zolva::pricing::EuroAmount(price));
    // The tray's row only with its price item (a section without length has none).
    if (HasDrainPan() && m_arrPriceItems.size() >= 2) {
        const int material = m_pOffer ? m_pOffer->matBacinella : 1;
        lines.Add(QString::asprintf("With drain pain %s %.2f mq", qUtf8Printable(DripTrayMaterialName(material)),
                                    DripTrayArea()),
                  zolva::pricing::EuroAmount(m_arrPriceItems[1].m_curPrice));
    }
}

QString &CCustomSect::GetReportVariable(int pos, const QString &text, QString &out)
{
    const int n = zolva::sections::CodeNumber(pos, text);
    // A code handled nowhere below prints this single space.
    out = QStringLiteral(" ");
    switch (n) {
    case 1: out = m_strTypeText; break;
    case 2: out = QString::asprintf("%.0f", m_dPrice); break;
    // A figure the user left at 0 is no figure: left out of the sheet.
    case 3: out = m_nLength > 0 ? QString::number(m_nLength) : QString(); break;
    case 4: out = m_dWeight > 0.0 ? QString::asprintf("%.0f", m_dWeight) : QString(); break;
    // Tested after rounding, so a drop of 0.3 Pa is left out instead of printing as 0.
    case 5: out = RoundValue(m_dPressureDrop, 0) > 0.0 ? QString::asprintf("%.0f", m_dPressureDrop) : QString(); break;
    default:
        if (n >= 6 && n <= 17)
            out = m_strAccessories[size_t(n - 5)];
        break;
    }
    return out;
}

// Once the running length exceeds the unit's limit, the module may end here unless the next
// section on the line is a joint. With a limit of 2400, a running length of 2500 qualifies and
// 2400 does not. Everything else is left to the base class.
bool CCustomSect::CanEndModuleAfter(double runningLength, int level)
{
    if (m_pOffer && m_nPosition < m_pOffer->GetSectionCount()) {
        const CBaseSect *next = m_pOffer->GetNextSectionOnLine(m_nPosition, 1);
        if (next && runningLength > m_pOffer->MaxModuleLength && next->m_nType != SECT_JOINT)
            return true;
    }
    return CBaseSect::CanEndModuleAfter(runningLength, level);
}

// The class name in the call matters: without it the method would call itself without end.
int CCustomSect::DrawPicture(QPainter *dc, int left, int base, int right, int top, bool oriented)
{
    return ISectionDrawing::DrawPicture(dc, left, base, right, top, oriented);
}

bool CCustomSect::Save(int offerRowId, int sectionId, int position, CDBCmdBase &db)
{
    // Saved also when not calculated: the user's description, price and
    // weight would be lost with the row.
    if (!zolva::offerte::DeleteSectionRows(db, kTable, *this))
        return false;
    if (!CBaseSect::Save(offerRowId, sectionId, position, db))
        return false;
    // IDSEZOFFERTA is the key Load searches by. Amounts are rounded to two decimals, and texts are
    // cut to kTextCapacity before they reach the database.
    std::vector<zolva::offerte::ColumnValue> row{
        {QStringLiteral("IDOFFER"), offerRowId},
        {QStringLiteral("IDSEZOFFERTA"), sectionId},
        {QStringLiteral("PREZZO"), RoundValue(m_dPrice, 2)},
        {QStringLiteral("PESO"), RoundValue(m_dWeight, 2)},
        {QStringLiteral("LUNGHEZZA"), double(m_nLength)},
        {QStringLiteral("DESCR"), m_strTypeText.left(kTextCapacity)},
        {QStringLiteral("DP"), RoundValue(m_dPressureDrop, 2)}};
    for (int i = 1; i <= 12; ++i)
        row.push_back({QStringLiteral("ACC%1").arg(i), m_strAccessories[size_t(i)].left(kTextCapacity)});
    row.push_back({QStringLiteral("TFN"), m_strTfnCode.left(kTextCapacity)});
    return zolva::offerte::InsertSectionRow(db, kTable, row);
}

bool CCustomSect::Load(CDynamicCommand &rows, int offerRowId, int sectionId)
{
    if (!CBaseSect::Load(rows, offerRowId, sectionId))
        return false;
    // A section that belongs to no offer reads from the active offers database; with no database
    // at all it keeps its defaults and the load still succeeds.
    CDBCmdBase *db = m_pOffer ? m_pOffer->OffersDatabase()
                              : (ActiveDatabases() ? &ActiveDatabases()->m_dbOfferte : nullptr);
    m_nIdSezOfferta = sectionId;
    if (!db)
        return true;
    CDynamicCommand cmd;
    QSqlError error;
    if (!cmd.Prepare(db->SessionName(), db->Translate(QStringLiteral("SELECT * FROM SEZIONE_CUSTOM WHERE IDSEZOFFERTA = ?")),
                     &error)
        || !cmd.Execute({sectionId}, &error) || cmd.IsEOF()) {
        // Without its row the section keeps its defaults.
        cmd.Close();
        return true;
    }
    // The columns are read by their position in SELECT *, so the table's order counts: 3 is the
    // section id, 4 to 8 the figures and the description, 9 to 20 the accessory lines, 21 the TFN
    // code. A column inserted among them would shift the rest.
    const auto text = [&](int column) { return cmd.IsNull(column) ? QString() : cmd.GetString(column).left(kTextCapacity); };
    m_nIdSezOfferta = cmd.IsNull(3) ? sectionId : cmd.GetLong(3);
    m_dPrice = cmd.GetDouble(4);
    m_dWeight = cmd.GetDouble(5);
    // The column holds a decimal number, and its fraction is cut off: 850.9 loads as 850.
    m_nLength = int(std::trunc(cmd.GetDouble(6)));
    m_strTypeText = text(7);
    m_dPressureDrop = cmd.GetDouble(8);
    for (int i = 1; i <= 12; ++i)
        m_strAccessories[size_t(i)] = text(8 + i);
    m_strTfnCode = text(21);
    cmd.Close();
    return true;
}
