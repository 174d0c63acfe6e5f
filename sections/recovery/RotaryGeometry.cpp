// The rotary section in the unit: its dampers sized for the unit, its
// height, length, pressure drops and availability.

#include "sections/recovery/RecupRotativoSect.h"

#include "db/CachedTables.h"
#include "db/DatabaseHolders.h"
#include "pricing/RowQuery.h"
#include "model/Offer.h"
#include "sections/other/Filtri.h"
#include "sections/other/LengthFactor.h"
#include "sections/recovery/SerrandeSect.h"

#include <cmath>

namespace {

constexpr int kNoFilterBank = 742;

// The two sides of a sized damper: the height before the "x", the width after.
bool DamperSides(const CBaseSect &damper, int &h, int &w)
{
    const QString &size = damper.m_infoSection.m_strSize;
    if (size.isEmpty())
        return false;
    h = size.section(QLatin1Char('x'), 0, 0).toInt();
    w = size.section(QLatin1Char('x'), 1, 1).toInt();
    return true;
}

// Standard pressure loss n (from 1) of [PERDITE DI CARICO].
double StandardLoss(int n) { return g_dPerdite[size_t(n - 1)]; }

} // namespace

bool CRecupRotativoSect::HasFilterBank() const { return GetAccessoryValue(184) != kNoFilterBank; }

void CRecupRotativoSect::SizeDampers(bool place)
{
    if (!m_pOffer)
        return;
    COffer &u = *m_pOffer;
    const int A = u.GetProfileAllowance();
    const int W = u.GetWidthAt(m_nPosition);
    CSerrandeSect &d1 = Damper(0), &d2 = Damper(1), &d3 = Damper(2);
    const double v1 = HasFilterBank() ? 3.0 : g_dMoltPelva[13];
    CalcDamperSize(d1, d1.GetAccessoryValue(227) == 682 ? 1 : 0, 1, v1, W, GetHeight() - 2 * A - u.GetHeightAt(99),
                   m_dPortEsterna, place, 1);
    if (d2.GetAccessoryValue(121) != 316)
        CalcDamperSize(d2, d2.GetAccessoryValue(121) == 315 ? 1 : 0, 6, g_dMoltPelva[14], W, 999999, u.Portatarip,
                       place, 2);
    CalcDamperSize(d3, d3.GetAccessoryValue(227) == 682 ? 1 : 0, 1, g_dMoltPelva[15], W, u.GetHeightAt(99),
                   m_dPortEspulsa, place, 3);
}

int CRecupRotativoSect::GetHeight()
{
    int h = 0, w = 0;
    if (!m_pOffer || !DamperSides(Damper(0), h, w) || !DamperSides(Damper(2), h, w))
        return 0;
    m_nComputedHeight = 2 * (m_pOffer->GetHeightAt(m_nPosition) + m_pOffer->GetProfileAllowance());
    return m_nComputedHeight;
}

int CRecupRotativoSect::GetLength()
{
    if (m_pOffer && m_pOffer->IsViewRebuild())
        return 0;
    int h = 0, w = 0;
    if (!IsCalculated() || !DamperSides(Damper(0), h, w) || !DamperSides(Damper(2), h, w))
        return -1;
    if (m_pOffer && m_pOffer->m_bManualDims)
        return int(m_dManualLength);
    if (m_nFixedLength != -1) {
        m_nComputedLength = m_nFixedLength;
        return m_nFixedLength;
    }
    int L = 510;
    if (Damper(1).GetAccessoryValue(121) != 316) {
        int h2 = 0, w2 = 0;
        DamperSides(Damper(1), h2, w2);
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
    if (side != 0)
        return m_chosen.exhaustPressureDrop + (Damper(0).GetAccessoryValue(227) != 743 ? StandardLoss(25) : 0.0);
    double drop = m_chosen.supplyPressureDrop;
    if (HasFilterBank() && m_pFilterBank->IsCalculated())
        drop += m_pFilterBank->GetPressureDrop(0);
    if (Damper(1).GetAccessoryValue(121) == 315)
        drop += StandardLoss(28);
    if (Damper(2).GetAccessoryValue(227) != 743)
        drop += StandardLoss(25);
    return drop;
}

void CRecupRotativoSect::SetupFilterBank(int a, int x, int b, int y, bool reset)
{
    auto &bank = static_cast<CFiltri &>(*m_pFilterBank);
    if (reset)
        for (const auto &[accessory, value] : {std::pair{127, 330}, std::pair{128, 333}, std::pair{201, 589}})
            bank.SetAccessoryValue(accessory, value);
    bank.m_nDescrId = x == 3 ? 131070 : 130900;
    bank.OnAccessoryChanged(a, x);
    bank.SetAccessoryValue(a, x);
    bank.OnAccessoryChanged(b, y);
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
        switch (GetAccessoryValue(184)) {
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
        DamperSides(Damper(0), h, w);
        bank.SetOffer(m_pOffer);
        bank.SetPosition(m_nPosition);
        bank.m_nAvailableHeight = h;
        bank.m_nAvailableWidth = w;
        bank.m_nAirflow = int(m_dPortEsterna);
        bank.m_bInRecovery = true;
        bank.IsAvailable(true);
        if (!bank.IsCalculated() && h > 0) {
            // One more row of cells: the face rounded up to the next 305 mm.
            bank.m_nAvailableHeight = (h / 305 + 1) * 305;
            bank.IsAvailable(true);
        }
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
    return db
           && zolva::pricing::ReadFirstRow(db->m_dbMacchine,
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
        switch (GetAccessoryValue(184)) {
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
        const bool recirculation = Damper(1).GetAccessoryValue(121) == 315;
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
    if (!IsCalculated() || !m_pOffer)
        return;
    if (m_pOffer->Verticale)
        AssignDoorPanelsStacked(module);
    else
        AssignDoorPanelsSingleLevel(module);
    for (CBaseSect *damper : m_pDampers)
        damper->AssignDoorPanels(module);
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
