// The rotary section in the unit: its dampers sized for the unit, its
// height, length, pressure drops and availability.

#include "sections/recovery/RecupRotativoSect.h"

#include "db/CachedTables.h"
#include "db/DatabaseHolders.h"
#include "pricing/RowQuery.h"
#include "model/Offer.h"
#include "model/OfferRecords.h"
#include "sections/filters/Filtri.h"
#include "sections/filters/FiltriKinds.h"
#include "sections/common/LengthFactor.h"
#include "sections/recovery/SerrandeSect.h"
#include "drawings/SectionDrawings.h"

#include <algorithm>
#include <cmath>

using namespace recovery_option;

namespace {


// Standard pressure loss n (from 1) of [PERDITE DI CARICO].
double StandardLoss(int n) { return CatalogueBlocks().m_dPerdite[size_t(n - 1)]; }

} // namespace

bool CRecupRotativoSect::HasFilterBank() const { return GetAccessoryValue(kRotaryFilter) != kRotaryNoFilter; }

void CRecupRotativoSect::SizeDampers(bool place)
{
    if (!m_pOffer)
        return;
    COffer &u = *m_pOffer;
    const int A = u.GetProfileAllowance();
    const int W = u.GetWidthAt(m_nPosition);
    CSerrandeSect &d1 = Damper(0), &d2 = Damper(1), &d3 = Damper(2);
    const double v1 = HasFilterBank() ? 3.0 : CatalogueBlocks().m_dMoltPelva[13];
    zolva::drawings::CalcDamperSize(*this, d1, d1.GetAccessoryValue(kDamperExecution) == kDamperInside ? 1 : 0, 1, v1,
                                    W, GetHeight() - 2 * A - u.GetHeightAt(99), m_dPortEsterna, place, 1);
    if (d2.GetAccessoryValue(kRecirculation) != kRecirculationNone)
        zolva::drawings::CalcDamperSize(*this, d2, d2.GetAccessoryValue(kRecirculation) == kRecirculationDamper ? 1 : 0,
                                        6, CatalogueBlocks().m_dMoltPelva[14], W, 999999, u.Portatarip, place, 2);
    zolva::drawings::CalcDamperSize(*this, d3, d3.GetAccessoryValue(kDamperExecution) == kDamperInside ? 1 : 0, 1,
                                    CatalogueBlocks().m_dMoltPelva[15], W, u.GetHeightAt(99), m_dPortEspulsa, place, 3);
}

int CRecupRotativoSect::GetHeight()
{
    int h = 0, w = 0;
    if (!m_pOffer || !Damper(0).Sides(h, w) || !Damper(2).Sides(h, w))
        return 0;
    m_nComputedHeight = 2 * (m_pOffer->GetHeightAt(m_nPosition) + m_pOffer->GetProfileAllowance());
    return m_nComputedHeight;
}

int CRecupRotativoSect::GetLength()
{
    if (m_pOffer && m_pOffer->IsViewRebuild())
        return 0;
    if (IsCalculated() && !EndDampersSized())
        SizeDampers(false);
    int h = 0, w = 0;
    if (!IsCalculated() || !Damper(0).Sides(h, w) || !Damper(2).Sides(h, w))
        return -1;
    if (m_pOffer && m_pOffer->m_bManualDims)
        return int(m_dManualLength);
    if (m_nFixedLength != -1) {
        m_nComputedLength = m_nFixedLength;
        return m_nFixedLength;
    }
    int L = 510;
    if (Damper(1).GetAccessoryValue(kRecirculation) != kRecirculationNone) {
        int h2 = 0, w2 = 0;
        Damper(1).Sides(h2, w2);
        L = int(h2 + 80.0 + L);
    }
    L += HasFilterBank() ? 220 : 50;
    L = ApplyLengthFactor(L);
    m_nComputedLength = L;
    return m_nLengthAddition + L;
}

double CRecupRotativoSect::GetPressureDrop(int side)
{
    if (m_nLastMachineId == -1)
        return 0.0;
    // The fans carry the wheel's larger drop of the two seasons: the summer
    // air, warmer and thinner, passes it with more.
    const bool summer = m_summer.valid == 1;
    if (side != 0)
        return std::max(m_chosen.exhaustPressureDrop, summer ? m_summer.exhaustPressureDrop : 0.0)
               + (Damper(0).GetAccessoryValue(kDamperExecution) != kDamperOpeningOnly ? StandardLoss(25) : 0.0);
    double drop = std::max(m_chosen.supplyPressureDrop, summer ? m_summer.supplyPressureDrop : 0.0);
    if (HasFilterBank()) {
        // The bank's face velocity is the outdoor flow's through its face.
        auto &bank = static_cast<CFiltri &>(*m_pFilterBank);
        bank.SetPosition(m_nPosition);
        bank.m_nAirflow = int(m_dPortEsterna);
        if (bank.IsCalculated())
            drop += bank.GetPressureDrop(0);
    }
    if (Damper(1).GetAccessoryValue(kRecirculation) == kRecirculationDamper)
        drop += StandardLoss(28);
    if (Damper(2).GetAccessoryValue(kDamperExecution) != kDamperOpeningOnly)
        drop += StandardLoss(25);
    return drop;
}

void CRecupRotativoSect::SetupFilterBank(int a, int x, int b, int y, bool reset)
{
    // Runs in every availability check, also while the unit is priced: the
    // bank's codes only, no option change that would clear the unit's prices.
    auto &bank = static_cast<CFiltriACella &>(*m_pFilterBank);
    if (reset)
        for (const auto &[accessory, value] : {std::pair{127, 330}, std::pair{128, 333}, std::pair{201, 589}})
            bank.SetAccessoryValue(accessory, value);
    bank.m_nDescrId = x == 3 ? 131070 : 130900;
    bank.SetOptionCodes(a, x);
    bank.SetAccessoryValue(a, x);
    bank.SetOptionCodes(b, y);
    bank.SetAccessoryValue(b, y);
}

bool CRecupRotativoSect::IsAvailable(bool)
{
    if (!IsCalculated())
        return false;
    SizeDampers(false);
    SizeDampers(true);
    if (HasFilterBank()) {
        const int z = GetAccessoryValue(188) == 586 ? 440 : 439;
        SetupFilterBank(1, 1, 165, 439, true);
        switch (GetAccessoryValue(kRotaryFilter)) {
        case 575:
            if (GetAccessoryValue(188) == 586)
                SetupFilterBank(1, 1, 165, 440, false);
            break;
        case 577: SetupFilterBank(1, 3, 165, z, false); break;
        case 576: SetupFilterBank(1, 2, 165, z, false); break;
        case 967: SetupFilterBank(1, 959, 165, z, false); break;
        case 968: SetupFilterBank(1, 960, 165, z, false); break;
        default: break;
        }
        // The bank fills the outdoor-air damper's face and takes its flow.
        auto &bank = static_cast<CFiltri &>(*m_pFilterBank);
        int h = 0, w = 0;
        Damper(0).Sides(h, w);
        bank.SetOffer(m_pOffer);
        bank.SetPosition(m_nPosition);
        bank.m_nAvailableHeight = h;
        bank.m_nAvailableWidth = w;
        bank.m_nAirflow = int(m_dPortEsterna);
        bank.m_bInRecovery = true;
        // The recovery's own face-velocity limit holds for this check only.
        double &limit = CatalogueBlocks().m_dMoltVari[10];
        const double before = limit;
        limit = std::min(limit, CatalogueBlocks().m_dMoltVari[41]);
        bank.IsAvailable(true);
        if (!bank.IsCalculated() && h > 0) {
            // One more row of cells: the face rounded up to the next 305 mm.
            bank.m_nAvailableHeight = (h / 305 + 1) * 305;
            bank.IsAvailable(true);
        }
        limit = before;
    }
    return IsCalculated() && m_pFilterBank->IsCalculated();
}

namespace {

// Column n (from 1) of a weight row, or 0 without a row.
double WeightColumn(const QVariantList &row, int n) { return row.isEmpty() ? 0.0 : zolva::pricing::ColumnAsDouble(row, n); }

bool WeightRow(const QString &table, int machineId, QVariantList &row)
{
    row.clear();
    CDatabaseHolders *db = ActiveDatabases();
    // Asked at every weighing of the unit: the machine's row read once.
    return db
           && zolva::pricing::ReadFirstRowOncePerSession(db->m_dbMacchine,
                                                         QStringLiteral("SELECT * FROM %1  WHERE IDMACCHINA = ?").arg(table),
                                                         {machineId}, row)
                  == zolva::pricing::RowOutcome::Row;
}

} // namespace

double CRecupRotativoSect::DamperAccessoryWeights(const CBaseSect &damper, const QVariantList &row, double flow) const
{
    const double q = m_pOffer ? m_pOffer->GetAirflowAt(m_nPosition) : 0.0;
    const bool big = q > 0 && flow / q > 0.5;
    double w = 0;
    const auto add = [&](int accessory, int value, int bigColumn) {
        if (damper.GetAccessoryValue(accessory) == value)
            w = std::trunc(w + WeightColumn(row, big ? bigColumn : bigColumn + 1));
    };
    add(92, 244, 11); // flexible connection
    add(91, 242, 8);  // weather louvre
    add(90, 240, 11); // connection flange
    add(94, 254, 8);  // bird screen
    add(93, 246, 8);  // rain hood
    return w;
}

double CRecupRotativoSect::GetWeight()
{
    if (!IsCalculated() || !m_pOffer)
        return 0.0;
    const COffer &u = *m_pOffer;
    double w = std::trunc(m_chosen.extra1);
    const auto add = [&w](double v) { w = std::trunc(w + v); };
    QVariantList row;
    // A size without filter weights counts no filters; the dampers still count.
    if (HasFilterBank() && WeightRow(QStringLiteral("[PESI FILTRI]"), u.IDMacchinaReale, row)) {
        const bool variant = GetAccessoryValue(188) == 586;
        switch (GetAccessoryValue(kRotaryFilter)) {
        case 575: add(WeightColumn(row, variant ? 4 : 2)); break;
        case 576: add(WeightColumn(row, variant ? 19 : 18)); break;
        case 577: add(WeightColumn(row, variant ? 5 : 3)); break;
        case 967: add(WeightColumn(row, variant ? 28 : 27)); break;
        case 968: add(WeightColumn(row, variant ? 30 : 29)); break;
        default: break;
        }
    }
    if (WeightRow(QStringLiteral("[PESI SERRANDE]"), u.IDMacchinaReale, row)) {
        const double q = u.GetAirflowAt(m_nPosition);
        const auto damperColumn = [&](double flow) { return WeightColumn(row, q > 0 && flow / q > 0.5 ? 3 : 4); };
        const bool recirculation = Damper(1).GetAccessoryValue(kRecirculation) == kRecirculationDamper;
        add(damperColumn(m_dPortEsterna));
        add(DamperAccessoryWeights(Damper(0), row, m_dPortEsterna));
        if (recirculation)
            add(damperColumn(m_dPortEspulsa));
        add(damperColumn(m_dPortEspulsa));
        add(DamperAccessoryWeights(Damper(2), row, m_dPortEspulsa));
        add(Damper(0).GetWeight());
        if (recirculation)
            add(Damper(1).GetWeight());
        add(Damper(2).GetWeight());
        add(CBaseSect::GetWeight());
    }
    m_nWeight = int(w);
    return w;
}

// ---- door panels --------------------------------------------------------------------

void CRecupRotativoSect::AssignDoorPanels(infoPannelliSezione &module)
{
    if (IsCalculated())
        CRecuperatoreSect::AssignDoorPanels(module);
}

void CRecupRotativoSect::AssignDoorPanelsSingleLevel(infoPannelliSezione &module)
{
    if (!m_pOffer)
        return;
    COffer &u = *m_pOffer;
    if (GetHeight() > u.GetOnePieceHeightLimit() || u.Verticale)
        return;
    const double h = u.GetHeightAt(99) + 0.5 * u.GetProfileAllowance();
    const double w = u.GetInnerWidthAt(m_nPosition, 0);
    const auto sameSize = [](double a, double b) { return std::fabs(a - b) < 0.5; };
    const auto door = [&](infoPareteSezione &face) {
        for (svilPann &panel : face.m_arrPanels)
            if (panel.m_nDoor == 0
                && ((sameSize(panel.m_dW, w) && sameSize(panel.m_dH, h)) || (sameSize(panel.m_dW, h) && sameSize(panel.m_dH, w)))) {
                panel.m_nDoor = 1;
                return;
            }
    };
    if (u.GetFirstUpperPos() == -1)
        door(module.m_arrFaces[0]);
    if (u.GetFirstUpperPosAfterSplit() == -1)
        door(module.m_arrFaces[2]);
}

// ---- casing modules --------------------------------------------------------------

void CRecupRotativoSect::AddSplitLayoutEntries(infoPannelliSezione &module)
{
    if (!m_pOffer)
        return;
    COffer &u = *m_pOffer;
    if (u.Verticale || GetHeight() > u.GetOnePieceHeightLimit())
        return;
    const double A = u.GetProfileAllowance();
    infoOmega edge;
    edge.m_dPos = 0.0;
    edge.m_dStart = u.GetHeightAt(99) + A - 0.5 * A;
    edge.m_dLen = u.GetInnerWidthAt(m_nPosition, 0);
    edge.m_bHorizontal = 1;
    edge.m_bNoWidth = 1;
    if (u.GetFirstUpperPos() == -1)
        module.m_arrFaces[0].m_arrOmegas.push_back(edge);
    if (u.GetFirstUpperPosAfterSplit() == -1)
        module.m_arrFaces[2].m_arrOmegas.push_back(edge);
}

void CRecupRotativoSect::ComputeDamperLayoutHeights(double &d1, double &d3)
{
    if (!m_pOffer)
        return;
    COffer &u = *m_pOffer;
    const double A = u.GetProfileAllowance(), T = u.GetPanelThickness(true);
    const double H99 = u.GetHeightAt(99), Wi = u.GetInnerWidthAt(m_nPosition, 0);
    int h1 = 0, w1 = 0, h3 = 0, w3 = 0;
    Damper(0).Sides(h1, w1);
    Damper(2).Sides(h3, w3);
    d1 = Wi == w1 ? H99 + A - h1 - 2 * T : H99 - T - 150 + A - h1;
    const double V = GetHeight() - H99 - A;
    d3 = Wi == w3 ? V - h3 - T : V - T - h3 - 150.0;
    // A damper taller than its room lies at the panel thickness.
    if (d1 < 0)
        d1 = T;
    if (d3 < 0)
        d3 = T;
    for (auto [damper, value] : {std::pair{&Damper(0), d1}, std::pair{&Damper(2), d3}}) {
        auto &list = damper->m_infoSection.m_arrOffsetY;
        if (list.empty())
            list.push_back(0.0);
        list.front() = value;
    }
}

infoPannelliSezione &CRecupRotativoSect::AdjustModuleLayout(infoPannelliSezione &module)
{
    // Only the first piece, and the second of a section in two pieces, are modules.
    module.m_bActive = module.m_nPart == 0 ? 1 : 0;
    if (!m_pOffer)
        return module;
    COffer &u = *m_pOffer;
    const bool type3 = u.IsExecutionType3(false);
    const bool stacked = u.Verticale != 0;
    const double H99 = u.GetHeightAt(99);
    if (!type3)
        ComputeDamperLayoutHeights(m_dDamper1Height, m_dDamper3Height);
    const int L = GetLength();
    const int height = GetHeight();
    const int limit = u.GetOnePieceHeightLimit();
    const double Au = u.GetUnitProfileAllowance();
    if (L < 2400) {
        if (module.m_nPart > 1) {
            module.m_bHasSplit = 0;
            return module;
        }
        if (module.m_nPart == 1 && height < limit) {
            module.m_bHasSplit = 0;
            return module;
        }
        if (height > limit) {
            module.m_bActive = module.m_nPart <= 1 ? 1 : 0;
            module.m_dHeight = module.m_nPart == 0 ? H99 + Au : height - H99 - Au;
            module.m_dLength = L;
            module.m_bHasSplit = 1;
        } else if (stacked) {
            module.m_dHeight = height;
        }
    }
    if (!type3)
        return module;
    const bool X = height > limit && L >= 2400;
    const int part = module.m_nPart;
    std::int16_t face1 = 0, face3 = 0;
    const int p1 = Damper(0).GetAccessoryValue(226), p3 = Damper(2).GetAccessoryValue(226);
    if (!(X && !stacked && part != 1)) {
        SelectDamperFace(p1, module, Damper(0), face1, 1);
        SelectDamperFace(p3, module, Damper(2), face3, 3);
    }
    bool first = true, third = true;
    if (X && stacked) {
        first = part == 1;
        third = part == 0;
    } else if (X) {
        first = third = part == 1;
    }
    if (first)
        AddDamperOpening(p1, module, Damper(0), face1, 1);
    if (third)
        AddDamperOpening(p3, module, Damper(2), face3, 3);
    AddSplitLayoutEntries(module);
    return module;
}

double CRecupRotativoSect::GetLevelOffset(double a, double b, int face)
{
    const double base = CBaseSect::GetLevelOffset(a, b, face);
    if (m_pOffer && !m_pOffer->Verticale && Damper(2).GetAccessoryValue(kDamperExecution) == kDamperOpeningOnly)
        return m_dLevels[2] + std::fabs(m_dLevels[3] - m_dLevels[2]) / 2.0;
    return base;
}
