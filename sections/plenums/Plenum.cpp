#include "sections/plenums/Plenum.h"

#include "platform/Helpers.h"
#include "db/Language.h"
#include "model/OfferRecords.h"
#include "model/Offer.h"
#include "model/OptionChoice.h"
#include "pricing/RowQuery.h"
#include "pricing/SectionPriceItems.h"
#include "pricing/SheetLines.h"
#include "pricing/SheetMetalParts.h"
#include "pricing/UnitStructurePrices.h"
#include "sections/fans/VentMandata.h"
#include "sections/mixing/CamereMiscela.h"
#include "sections/common/LengthFactor.h"
#include "sections/common/SectionCommon.h"
#include "drawings/SectionDrawings.h"

#include <cmath>

namespace {

using zolva::sections::CodeNumber;

// A one-damper box whose damper arrangement leaves no room for a plenum.
bool IsClosingBox(const CBaseSect *s)
{
    if (!s || s->m_nType != SECT_MIXING_BOX_1)
        return false;
    const int v = s->GetAccessoryValue(mixing_option::kOwnPlacement);
    return v == 61 || v == 62 || v == 740;
}

bool EndsPlenumAfterJoint(const CBaseSect *s)
{
    if (!s)
        return false;
    const int t = s->m_nType;
    return t == SECT_MIXING_BOX_2 || t == SECT_MIXING_BOX_3 || t == SECT_PLENUM || t == SECT_PLATE_RECOVERY
           || t == SECT_ROTARY_RECOVERY || IsClosingBox(s);
}

} // namespace

CPlenum::CPlenum()
    : CBaseSectGrid(SECT_PLENUM)
{
    m_nTypeTextId = 10355;
    m_strTypeText = AppLanguage().GetText(10355);
    m_strPictureBaseName = QStringLiteral("vuotaSM");
    m_nPlenumKind = 2;
    m_nType = SECT_PLENUM_2;
    m_arrPriceItems.clear();
    m_strTemplate = QStringLiteral("Plenum.ogl");
    m_nPressureDropIndex = 0;
    LoadCatalogueAccessories(m_nType);
}

void CPlenum::SetPlenumType16()
{
    m_nPlenumKind = 1;
    m_nTypeTextId = 10350;
    m_strTypeText = AppLanguage().GetText(10350);
    m_nType = SECT_PLENUM;
    // The free plenum's own options in place of the type-24 ones.
    m_mapAccessori.clear();
    m_mapValAccessori.clear();
    m_mapValueTextIds.clear();
    LoadCatalogueAccessories(m_nType);
}

bool CPlenum::FilterAfterAsksShortLength()
{
    CBaseSect *next = m_pOffer ? m_pOffer->GetNextSectionOnLine(GetPosition(), 1) : nullptr;
    if (next && next->m_nType == SECT_JOINT)
        next = m_pOffer->GetNextSectionOnLine(GetPosition(), 2);
    if (!next)
        return false;
    // The value of each filter that lets the plenum keep its length.
    struct FilterKeep {
        int type, accessory, value;
    };
    static constexpr FilterKeep keeps[] = {{12, 267, 848}, {13, 268, 850}, {11, 266, 846}, {9, 269, 852}};
    for (const FilterKeep &keep : keeps)
        if (next->m_nType == keep.type)
            return next->GetAccessoryValue(keep.accessory) != keep.value;
    return false;
}

void CPlenum::RecalculateOpened()
{
    using namespace plenum_option;
    const auto choose = [this](int accessory, int value) {
        if (GetAccessoryValue(accessory) != value)
            ChooseOptionValue(*this, accessory, value);
    };
    const int length = GetAccessoryValue(kLength);
    if (m_nPlenumKind == 2) {
        // The fan's plenum has one opening only.
        choose(kLength, 700);
    } else if (m_nPlenumKind == 1) {
        if (length == 700)
            choose(kLength, 717);
        if (length != 717 && length != 706 && FilterAfterAsksShortLength())
            choose(kLength, 706);
    }
    // The rules read the length the plenum was opened with.
    if (length == 701 || length == 702)
        for (const auto &[accessory, value] : {std::pair{162, 418}, {161, 415}, {248, 737}})
            choose(accessory, value);
    choose(kOrientation, OrientationItsFanAllows());
}

int CPlenum::OrientationItsFanAllows()
{
    int orientation = GetAccessoryValue(plenum_option::kOrientation);
    if (!m_pOffer)
        return orientation;
    const int p = GetPosition();
    const auto fanWithOutlet = [](CBaseSect *s, bool up) {
        return s && s->m_nType == SECT_FAN && (s->GetAccessoryValue(fan_option::kOutlet) == 149) == up;
    };
    if (orientation == 686) {
        CBaseSect *s = m_pOffer->GetSection(p - 3);
        if (s && (s->m_nType == SECT_JOINT || s->m_nType == SECT_PLENUM_2))
            s = m_pOffer->GetSection(p - 4);
        if (!fanWithOutlet(s, false))
            orientation = 684;
    }
    if (orientation == 685 && !fanWithOutlet(m_pOffer->GetSection(p - 3), true))
        orientation = 684;
    return orientation;
}

void CPlenum::Calculate(int machineId)
{
    if (!m_pOffer)
        return;
    COffer &u = *m_pOffer;
    if (machineId == m_nLastMachineId && m_bCalculated && u.IDMacchinaReale == m_nLastRealMachineId)
        return;
    m_nLastMachineId = machineId;
    m_nLastRealMachineId = u.IDMacchinaReale;
    m_nCached1 = m_nCached2 = -1;
    m_bCalculated = 1;
    m_nLimits[2] = u.m_nSizeLimit;
    zolva::pricing::BuildSectionParts(u, *this, -1, machineId);
    LoadTimes(-1, false);
}

// ---- length and height -----------------------------------------------------------

int CPlenum::Type24Length()
{
    COffer &u = *m_pOffer;
    m_strTemplate.clear();
    m_infoSection.m_dFlow = 0.0;
    const auto skipJoint = [&](CBaseSect *s) {
        return s && s->m_nType == SECT_JOINT ? u.GetPrevSectionOnLine(s->GetPosition(), 1) : s;
    };
    CBaseSect *prev = skipJoint(u.GetPrevSectionOnLine(m_nPosition, 1));
    if (m_nPosition == u.GetSectionCount() || m_nPosition == u.PosRipresa || IsLastOfLine() || IsLastBeforeSplit()
        || (prev && prev->GetAccessoryValue(fan_option::kFanType) == fan_option::kPlugFan))
        return 0;
    auto *fan = dynamic_cast<CVentMandata *>(u.GetUpstreamFan(m_nPosition));
    if (!fan)
        return 0;
    if (m_bUpperLevel && fan->m_nOwnField1 == 0 && u.PosRipresa != -1 && u.PosRipresa < m_nPosition - 1)
        return 0;
    CBaseSect *next = u.GetNextSectionOnLine(m_nPosition, 1);
    if (!next)
        return 0;
    if (next->m_nType == SECT_JOINT) {
        CBaseSect *after = u.GetNextSectionOnLine(next->GetPosition(), 1);
        if (EndsPlenumAfterJoint(after))
            return 0;
        if (after)
            next = after;
    }
    if (IsClosingBox(next))
        return 0;
    switch (next->m_nType) {
    case SECT_MIXING_BOX_2:
    case SECT_MIXING_BOX_3:
    case SECT_MULTIZONE:
    case SECT_PLENUM:
    case SECT_PLATE_RECOVERY:
    case SECT_ROTARY_RECOVERY: return 0;
    default: break;
    }
    auto *prevFan = dynamic_cast<CVentMandata *>(prev);
    if (!prevFan || prev->m_nType != SECT_FAN)
        return 0;
    const double H = prevFan->m_nCasingDimension;
    const int t = next->m_nType;
    const bool doorlessFilter = (t == SECT_CARBON_FILTER || (t >= SECT_BAG_FILTER && t <= SECT_ROTARY_FILTER))
                                && !next->HasInspectionDoor(1);
    const int length = int(std::trunc(doorlessFilter ? H / 2.0 + 400.0 : H / 2.0));
    m_strTemplate = QStringLiteral("Plenum.ogl");
    m_nPressureDropIndex = 29;
    m_bDrawFlags[0] = 0;
    m_dRunningWeight = 0.0;
    return length + int(u.GetPanelThickness(true));
}

int CPlenum::GetLength()
{
    if (int preset = 0; zolva::sections::PresetLength(*this, m_bCalculated != 0, preset))
        return preset;
    m_nComputedLength = 0;
    m_nPressureDropIndex = 0;
    m_strTemplate = QStringLiteral("Plenum.ogl");
    double length = 0.0;
    if (m_nPlenumKind == 1) {
        switch (GetAccessoryValue(plenum_option::kLength)) {
        case 700:
        case 717: length = 800; break;
        case 701: length = 100; break;
        case 702: length = 200; break;
        case 703: length = 300; break;
        case 704: length = 400; break;
        case 705: length = 500; break;
        case 706: length = 600; break;
        default: length = 0; break;
        }
    } else if (m_pOffer) {
        length = Type24Length();
    }
    m_nComputedLength = int(RoundToFiftyStep(length * LengthFactor()));
    return m_nComputedLength + m_nLengthAddition;
}

int CPlenum::GetHeight()
{
    if (m_pOffer && m_pOffer->m_bManualDims)
        return int(m_dManualHeight);
    int h = CBaseSect::GetHeight();
    if (IsVertical() && m_pOffer) {
        const COffer &u = *m_pOffer;
        h = 2 * u.GetHeightAt(1) + 2 * u.GetProfileAllowance();
    }
    m_nComputedHeight = h;
    return h;
}

infoPannelliSezione &CPlenum::AdjustModuleLayout(infoPannelliSezione &module)
{
    if (!m_bCalculated)
        return module;
    if (module.m_nPart > 0)
        module.m_bActive = 0;
    else if (IsVertical())
        module.m_dHeight = GetHeight();
    return module;
}

bool CPlenum::CanEndModuleAfter(double runningLength, int level)
{
    if (m_pOffer) {
        const COffer &u = *m_pOffer;
        const double M = u.MaxModuleLength;
        if (M > 0) {
            CBaseSect *prev = u.GetPrevSectionOnLine(m_nPosition, 1);
            CBaseSect *next = u.GetNextSectionOnLine(m_nPosition, 1);
            if (m_nType == SECT_PLENUM_2 && m_nComputedLength > 0 && runningLength > M && level > 2) {
                if (prev && prev->m_nType == SECT_FAN && prev->GetLength() + m_nComputedLength > M)
                    return false;
                if (runningLength - (prev ? prev->GetLength() : 0) >= M)
                    return true;
            }
            if (next && next->GetLength() > M && level > 2)
                return true;
            if (level >= 5 && runningLength > M)
                return true;
        }
    }
    return CBaseSect::CanEndModuleAfter(runningLength, level);
}

// ---- picture and layout block ------------------------------------------------------

QString CPlenum::Type24PictureBase(int value)
{
    switch (value) {
    case 176: return QStringLiteral("equil1SM");
    case 148: return QStringLiteral("equil2SM");
    case 149: return QStringLiteral("vuotasmvert");
    default: return QString();
    }
}

int CPlenum::DrawPicture(QPainter *dc, int left, int base, int right, int top, bool oriented)
{
    m_bPictureDrawn = 1;
    if (m_nPlenumKind == 1) {
        // A plenum spanning the levels reaches above the strip.
        if (IsVertical()) {
            m_dOverlap = top < 121 ? 85.0 : 49.0;
            m_bDrawFlags = {0, 0};
        } else {
            m_bDrawFlags = {1, 1};
            m_dOverlap = 0.0;
        }
        return ISectionDrawing::DrawPicture(dc, left, base, right, top, oriented);
    }
    // Without a picture the rectangle stays where the picture would start;
    // a strip that gives no right edge (0) gets no width rather than a
    // rectangle reaching back to its origin.
    const auto keep = [&](bool zeroWidth) {
        const int r = zeroWidth || right <= left ? left : right;
        m_rcPicture = QRect(QPoint(left, top), QPoint(r, base));
        return 0;
    };
    if (!m_pOffer || !m_bCalculated)
        return keep(false);
    COffer &u = *m_pOffer;
    const auto skipJoint = [&](CBaseSect *s) {
        return s && s->m_nType == SECT_JOINT ? u.GetPrevSectionOnLine(s->GetPosition(), 1) : s;
    };
    const int count = u.GetSectionCount();
    const bool atEnd = m_nPosition == count || m_nPosition == u.PosRipresa || IsLastOfLine() || IsLastBeforeSplit();
    if (atEnd && !m_bUpperLevel) {
        m_strTemplate.clear();
        keep(true);
        if (u.Verticale && m_nPosition - 1 <= u.PosRipresa)
            zolva::drawings::DrawStartPanel(*this, dc, left, left, base, top, false, false);
        return 0;
    }
    CBaseSect *prev = skipJoint(u.GetPrevSectionOnLine(m_nPosition, 1));
    auto *fan = dynamic_cast<CVentMandata *>(u.GetUpstreamFan(m_nPosition));
    if (atEnd || (prev && prev->GetAccessoryValue(fan_option::kFanType) == fan_option::kPlugFan) || !fan
        || (m_bUpperLevel && fan->m_nOwnField1 == 0 && u.PosRipresa != -1 && u.PosRipresa < m_nPosition - 1)) {
        m_strTemplate.clear();
        return keep(false);
    }
    CBaseSect *next = u.GetNextSectionOnLine(m_nPosition, 1);
    if (next && next->m_nType == SECT_JOINT) {
        CBaseSect *after = u.GetNextSectionOnLine(next->GetPosition(), 1);
        if (!after || next->GetPosition() == count || EndsPlenumAfterJoint(after)) {
            keep(true);
            zolva::drawings::DrawEndPanel(*this, dc, left, left, base, top, false, false);
            return 0;
        }
        next = after;
    }
    const bool closed = !next || next->m_nType == SECT_MULTIZONE || next->m_nType == SECT_MIXING_BOX_2
                        || next->m_nType == SECT_MIXING_BOX_3 || next->m_nType == SECT_PLENUM
                        || next->m_nType == SECT_INSPECTION || IsClosingBox(next);
    if (prev && prev->m_nType == SECT_FAN && !closed) {
        const QString stem = Type24PictureBase(GetAccessoryValue(fan_option::kOutlet));
        if (!stem.isEmpty()) {
            m_strPictureBaseName = stem;
            return ISectionDrawing::DrawPicture(dc, left, base, right, top, oriented);
        }
    }
    return keep(false);
}

double CPlenum::InsertLayoutBlock(double left, double right, double top, double base, bool oriented)
{
    if (m_nType == SECT_PLENUM_2 && m_pOffer && GetLength() <= 0) {
        // No block: the plenum sits, without width, at the right edges of
        // the section before it.
        const CBaseSect *prev = m_nPosition >= 2 ? m_pOffer->GetSection(m_nPosition - 2) : nullptr;
        m_dLayoutStartX = m_dLayoutEndX = prev ? prev->m_dLayoutEndX : left;
        m_dPlanStartX = m_dPlanEndX = prev ? prev->m_dPlanEndX : left;
        return 0.0;
    }
    return ISectionDrawing::InsertLayoutBlock(left, right, top, base, oriented);
}

// ---- weight and price ------------------------------------------------------------

double CPlenum::DrainPanArea(int length) const
{
    const double W = m_pOffer ? m_pOffer->GetWidthAt(m_nPosition) : 0.0;
    const double L = length;
    return (W * L + 2.0 * 30.0 * W + 2.0 * 30.0 * L) / 1000000.0;
}

double CPlenum::GetWeight()
{
    m_dRunningWeight = 0.0;
    if (!m_bCalculated || !m_pOffer)
        return 0.0;
    const int L = GetLength();
    if (L < 50)
        return 0.0;
    QVariantList row;
    if (!zolva::sections::MachineRow(QStringLiteral("SELECT * FROM [PESI PLENUM] WHERE IDMACCHINA = ?"),
                                     m_pOffer->IDMacchinaReale, row))
        return 0.0;
    double w = zolva::pricing::ColumnAsDouble(row, 2);
    if (L < 800)
        w = w * L / 800.0 + 0.2 * w;
    if (m_nType == SECT_PLENUM_2) {
        const double w3 = zolva::pricing::ColumnAsDouble(row, 3);
        w += L >= 801 ? w3 * (L - 800) / 800.0 + 0.2 * w3 : w3;
    }
    if (HasDrainPan()) {
        double pan = 0.0;
        zolva::pricing::GetDripTrayPrice(*m_pOffer, m_pOffer->matBacinella, DrainPanArea(L), &pan, false);
        w += pan;
    }
    m_dRunningWeight = w + CBaseSect::GetWeight();
    return m_dRunningWeight;
}

void CPlenum::CalcPrice()
{
    m_arrPriceItems.clear();
    m_curDrainPan = COleCurrency();
    if (!m_pOffer || m_nComputedLength <= 0 || !HasDrainPan())
        return;
    COffer &u = *m_pOffer;
    const double factor = u.IsExecutionType3(false) && u.matBacinella == 1 ? 2.67 : 1.0;
    const COleCurrency price =
        zolva::pricing::GetDripTrayPrice(u, u.matBacinella, DrainPanArea(m_nComputedLength), nullptr, false);
    m_curDrainPan = price.m_cur < 0 ? price : CurrencyTimesFactor(factor, price);
    m_arrPriceItems.emplace_back(m_curDrainPan);
}

QString CPlenum::DrainPanMaterialName(int code)
{
    switch (code) {
    case 2: return QStringLiteral("aluminum");
    case 3: return QStringLiteral("Inox 304");
    case 4:
    case 8: return QStringLiteral("Inox 316");
    default: return QStringLiteral("galvanized");
    }
}

void CPlenum::FillPriceBreakdown(CCoreGrid *grid)
{
    if (!grid || m_nComputedLength <= 0)
        return;
    zolva::pricing::FillAccessoryPriceGrid(*this, grid);
    if (!HasDrainPan())
        return;
    zolva::pricing::CSheetLines lines(*grid);
    const int material = m_pOffer ? m_pOffer->matBacinella : 1;
    const COleCurrency price = m_arrPriceItems.empty() ? COleCurrency() : m_arrPriceItems[0].m_curPrice;
    lines.Add(QString::asprintf("With drain pain %s %.2f mq", qUtf8Printable(DrainPanMaterialName(material)),
                                DrainPanArea(m_nComputedLength)),
              zolva::pricing::EuroAmount(price));
}

// ---- texts -------------------------------------------------------------------------

int CPlenum::GetCodeSuffix(QStringList &lines)
{
    if (m_bCalculated && m_nComputedLength > 0)
        lines.append(zolva::sections::GetText(102320));
    return int(lines.size()) - 1;
}

QString &CPlenum::GetReportVariable(int pos, const QString &text, QString &out)
{
    switch (CodeNumber(pos, text)) {
    case 1: out = QString::number(GetLength()); return out;
    case 2: out = QStringLiteral(" "); return out;
    case 3:
        out.clear();
        if (!IsAccessoryExcluded(plenum_option::kCollectingTray) && GetAccessoryValue(plenum_option::kCollectingTray) == 419)
            out = zolva::sections::GetText(12030);
        return out;
    default: return zolva::pricing::BaseReportVariable(*this, pos, text, out);
    }
}
