// The inspection section (type 26).

#include "sections/joints/GiunzioneSect.h"

#include "platform/Helpers.h"
#include "db/Language.h"
#include "model/Offer.h"
#include "pricing/RowQuery.h"
#include "pricing/SectionPriceItems.h"
#include "pricing/SheetMetalParts.h"
#include "sections/common/LengthFactor.h"
#include "sections/common/SectionCommon.h"

#include <algorithm>
#include <cmath>
#include <limits>

using zolva::sections::CodeNumber;
using zolva::sections::GetText;

CIspezione::CIspezione()
    : CBaseSectGrid(SECT_INSPECTION)
{
    m_bHasHandles = m_bHasHinges = 1; // its door
    m_nTypeTextId = 10430;
    m_strTypeText = AppLanguage().GetText(10430);
    m_strTemplate = QStringLiteral("Ispezione.ogl");
    m_nPressureDropIndex = 0;
    m_arrPriceItems.clear();
    m_bDrawsStartPanel = m_bDrawsEndPanel = true;
    // The catalogue options are loaded by type, which the base constructor has already set.
    LoadCatalogueAccessories(m_nType);
}

CIspezione::~CIspezione()
{
    // Without a unit there is no list to leave; otherwise the raw pointer must go before the
    // object does.
    if (!m_pOffer)
        return;
    auto &list = m_pOffer->m_arrExtraInspections;
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
    list.shrink_to_fit();
}

// The argument is ignored. All shares are reset from 0 and then 100 is added to one slot: slot 2
// when the unit's inspection side is not 0, slot 4 when it is 0 or there is no unit.
void CIspezione::ResetPercentages(double)
{
    CBaseSect::ResetPercentages(0.0);
    if (m_pOffer && m_pOffer->latoispezione != 0)
        m_dPercentages[2] += 100.0;
    else
        m_dPercentages[4] += 100.0;
}

void CIspezione::Calculate(int machineId)
{
    if (!m_pOffer)
        return;
    COffer &u = *m_pOffer;
    // The saved pair of ids alone does not end the call: after a failed read the calculated flag
    // is 0, so the next call tries the table again.
    if (machineId == m_nLastMachineId && m_bCalculated && u.IDMacchinaReale == m_nLastRealMachineId)
        return;
    m_nLastMachineId = machineId;
    m_nLastRealMachineId = u.IDMacchinaReale;
    QVariantList row;
    // The table is keyed by the real machine, as the filters read it.
    if (zolva::sections::MachineRow(QStringLiteral("SELECT L13,L14 FROM SEZIONI_FILTRANTI  WHERE IDMacchina = ?"),
                                    u.IDMacchinaReale, row)) {
        // Columns are counted from 1 in the order of the query, so 1 is L13 and 2 is L14.
        m_nL13 = std::int16_t(zolva::pricing::ColumnAsInt(row, 1));
        m_nL14 = std::int16_t(zolva::pricing::ColumnAsInt(row, 2));
        m_bCalculated = 1;
    } else {
        // Clearing the flag makes GetLength answer -1 and GetWeight 0 until a later read succeeds.
        m_bCalculated = 0;
        m_nL13 = 0;
        zolva::sections::InfoUnavailable(*this, QStringLiteral("CIspezione: Info unavailable"));
    }
    m_nLimits[2] = u.m_nSizeLimit;
    // Parts and times are built after either outcome of the read, and after the size limit is set.
    zolva::pricing::BuildSectionParts(u, *this, -1, machineId);
    LoadTimes(-1, false);
}

int CIspezione::GetLength()
{
    // The stored length is cleared first, so an uncalculated section does not keep an old one. A
    // fixed length comes next and skips both the filter allowance and the length factor.
    m_nComputedLength = 0;
    if (!m_bCalculated)
        return -1;
    if (m_nFixedLength != -1) {
        m_nComputedLength = m_nFixedLength;
        return m_nFixedLength;
    }
    int length = m_nL13;
    // The section's position, counted from 1, is also the index of the section after it. In
    // execution type 3, a filter there with inspection access 2 needs 50 mm more: an L13 of 300
    // becomes 350 before the length factor.
    if (m_pOffer && m_pOffer->IsExecutionType3(false)) {
        const CBaseSect *next = m_pOffer->GetSection(m_nPosition);
        if (next && IsFilterType(next->m_nType) && next->m_nInspectionAccess == 2)
            length += 50;
    }
    // The per-size length stands: the base's length rules would rebuild it from 0.
    m_nComputedLength = ApplyLengthFactor(length);
    return m_nComputedLength + m_nLengthAddition;
}

double CIspezione::GetWeight()
{
    // The stored weight is cleared first, so each early return leaves 0 and not the weight of an
    // earlier machine.
    m_nWeight = 0;
    if (!m_bCalculated || !m_pOffer)
        return 0.0;
    QVariantList row;
    if (!zolva::sections::MachineRow(QStringLiteral("SELECT * FROM [PESI PLENUM] WHERE IDMACCHINA = ?"),
                                     m_pOffer->IDMacchinaReale, row))
        return 0.0;
    double w = zolva::pricing::ColumnAsDouble(row, 2);
    const int L = GetLength();
    // Below 800 mm the table weight is scaled by length and a fifth of it is added: 80 kg at 400
    // mm gives 40 + 16 = 56 kg. From 800 mm on the table weight stands.
    if (L < 800)
        w = w * L / 800.0 + 0.2 * w;
    const int own = int(std::trunc(w));
    // The section's own weight is cut to whole kilograms before the base weight is added, and the
    // sum is cut again. The clamp keeps it within 16 bits, as the cast below could not hold a
    // larger one.
    const double total = std::clamp(std::trunc(CBaseSect::GetWeight() + own), double(std::numeric_limits<std::int16_t>::min()),
                                    double(std::numeric_limits<std::int16_t>::max()));
    m_nWeight = std::int16_t(total);
    return m_nWeight;
}

void CIspezione::CalcPrice() {}

int CIspezione::GetCodeSuffix(QStringList &lines)
{
    // The return value is the index of the line just added: with three lines already in the list
    // it is 3.
    lines.append(GetText(102340));
    return int(lines.size()) - 1;
}

QString &CIspezione::GetDescriptionText(int pos, const QString &text, QString &out)
{
    return zolva::pricing::BaseDescriptionText(*this, pos, text, out);
}

QString &CIspezione::GetReportVariable(int pos, const QString &text, QString &out)
{
    // Codes 1 to 3 are the door, the lamp and the handles; other numbers go to the common report
    // variables.
    switch (CodeNumber(pos, text)) {
    case 1:
        out.clear();
        // The text appears only if the door is not excluded and has value 104; otherwise the
        // variable stays empty.
        if (!IsAccessoryExcluded(inspection_option::kDoor) && GetAccessoryValue(inspection_option::kDoor) == 104)
            out = GetText(100100);
        return out;
    case 2: {
        out.clear();
        if (IsAccessoryExcluded(inspection_option::kLamp))
            return out;
        const int v = GetAccessoryValue(inspection_option::kLamp);
        // Value 420 leaves the text empty. Values 421 and 940 have texts of their own, and
        // whatever else is set falls to 102450.
        if (v != 420)
            out = GetText(v == 421 ? 102440 : v == 940 ? 102445 : 102450);
        return out;
    }
    case 3:
        // Without value 424 the result is one blank, not an empty string, unlike the door and the
        // lamp.
        out = GetAccessoryValue(inspection_option::kHandles) == 424 ? GetText(12900) : QStringLiteral(" ");
        return out;
    default: return zolva::pricing::BaseReportVariable(*this, pos, text, out);
    }
}

void CIspezione::FillPriceBreakdown(CCoreGrid *grid)
{
    if (grid)
        zolva::pricing::FillAccessoryPriceGrid(*this, grid);
}

int CIspezione::GetPartitionKind(int side)
{
    // Only side 2, towards the next section, can have a partition. It is 1 when a section other
    // than a joint follows, and 0 before a joint or when nothing follows.
    if (side != 2 || !m_pOffer)
        return 0;
    const CBaseSect *next = m_pOffer->GetSection(m_nPosition);
    return next && next->m_nType != SECT_JOINT ? 1 : 0;
}

QString CIspezione::GetBlockFileName(int view)
{
    // Without a unit the block is drawn as for inspection side 1.
    return zolva::sections::SideBlockFileName(*this, view, m_pOffer ? m_pOffer->latoispezione : 1);
}
