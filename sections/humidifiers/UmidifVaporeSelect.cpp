// The steam humidifier's selection: the humidity-ratio increase of the
// entered flow, the outlet check and the equipment of its kind from the
// machines database's catalogue (distributor tubes and lances, pressurised
// nozzle layouts, atomised-water nozzles, steam producers).

#include "sections/humidifiers/Umidificatore.h"

#include "db/DatabaseHolders.h"
#include "db/DynamicCommand.h"
#include "platform/Helpers.h"
#include "model/Offer.h"
#include "platform/Notifier.h"
#include "pricing/RowQuery.h"
#include "sections/coils/InletAir.h"
#include "sections/common/InputRanges.h"
#include "sections/common/SectionCommon.h"

#include <algorithm>
#include <cmath>
#include <vector>

using zolva::pricing::ColumnAsDouble;
using zolva::pricing::ColumnAsInt;
using zolva::pricing::ColumnAsText;

namespace {

// Every row of a machines-database query, in the query's order.
std::vector<QVariantList> CatalogueRows(const QString &jetSql, const QVariantList &params = {})
{
    // A missing database, a failed query and a query without hits all end in an empty list, so
    // callers can test for nothing but emptiness.
    std::vector<QVariantList> rows;
    CDatabaseHolders *db = ActiveDatabases();
    CDynamicCommand cmd;
    if (!db || !zolva::pricing::RunRows(db->m_dbMacchine, jetSql, params, cmd))
        return rows;
    for (; !cmd.IsEOF(); cmd.MoveNext()) {
        QVariantList row;
        for (int c = 1; c <= cmd.GetColumnCount(); ++c)
            row << cmd.GetValue(c);
        rows.push_back(std::move(row));
    }
    cmd.Close();
    return rows;
}

// The ORDER BY of the query decides which row is first. The callers ask for values at or above a
// limit in ascending order and so get the smallest size that suffices.
bool FirstCatalogueRow(const QString &jetSql, const QVariantList &params, QVariantList &row)
{
    CDatabaseHolders *db = ActiveDatabases();
    return db && zolva::pricing::FirstRowSilently(db->m_dbMacchine, jetSql, params, row);
}

void RedrawSchematic(quintptr w, qintptr l) { zolva::platform::SendMessage(zolva::platform::Window::MainFrame, UM_REDRAW_SCHEMATIC, w, l); }

} // namespace

// Brings the equipment to its blank state after a failed search, so that no half-filled result is
// left, and doesn't touch the entered values. Tube count, lance id and lance flow go to -1, which
// tells "nothing found" from a real zero.
void CUmidifVapore::ResetEquipment()
{
    m_nTubes = -1;
    m_nHoles = 0;
    m_nNozzles = 0;
    m_nNozzleRows = 0;
    m_dTubeDiameter = m_dHoleDiameter = 0.0;
    m_anLengths = {};
    m_nLanceId = -1;
    m_dLanceFlow = -1.0;
    m_strLance = {};
    m_strAtomised = {};
    m_strProducerCodes = {};
}

// Pairs the values with the same ranges as InputsInRange. The two lists have to stay alike, or the
// message would not fit the check.
QString CUmidifVapore::InputsMessage(double flow, double inletTemperature, double inletHumidity)
{
    using namespace zolva::sections::ranges;
    return zolva::sections::InputRangeMessage(
        {{flow, kSteamFlow}, {inletTemperature, kAirTemperature}, {inletHumidity, kRelativeHumidity}});
}

bool CUmidifVapore::InputsInRange(double flow, double inletTemperature, double inletHumidity)
{
    using namespace zolva::sections::ranges;
    return zolva::sections::AllInRange(
        {{flow, kSteamFlow}, {inletTemperature, kAirTemperature}, {inletHumidity, kRelativeHumidity}});
}

// Takes the inlet air from the offer, turns the steam flow into a humidity increase, checks the
// outlet state and then lets the method for the kind find the equipment. The outcome is left in
// m_bSelectionValid and the status message, as nothing is returned.
void CUmidifVapore::SelectSteamHumidifier()
{
    if (!m_pOffer) {
        m_bSelectionValid = 0;
        return;
    }
    // Zero flow is treated apart from the range check: it drops the standing selection without a
    // message, whereas an out-of-range value keeps it.
    if (m_dSteamFlow == 0.0) {
        m_bSelectionValid = 0;
        return;
    }
    // A flow, an inlet state outside their physical range: nothing is
    // selected and nothing the last selection found changes, its validity
    // included.
    if (!InputsInRange(m_dSteamFlow, m_dTgIn, m_dUmIn)) {
        SetStatusMessage(zolva::sections::kInputOutOfRangeTextId);
        zolva::sections::UpdateDescription(*this);
        RedrawSchematic(0, 0);
        return;
    }
    // Both flags go down before the work starts, so the early return below can't leave an old
    // selection marked as valid.
    m_bSelectionValid = 0;
    m_bOutletValid = 0;
    COffer &u = *m_pOffer;
    // The winter inlet state at this position replaces the entered values. If none is available,
    // the entered ones stay in use.
    if (const auto in = zolva::air::InletAt(u, m_nPosition, zolva::air::Season::Winter)) {
        m_dTgIn = in->t;
        m_dUmIn = in->rh;
    }
    const double Q = u.GetAirflowAt(m_nPosition);
    SetStatusMessage(0);
    // Without air to humidify every flow oversaturates it. The steam is
    // shared by the inlet's dry air at its real density; the outlet carries
    // all of it, the form shows it to one decimal.
    const double dryAir = Q > 0.0 ? DryAirMassFlow(Q) : 0.0;
    const bool air = dryAir > 0.0;
    // The factor 1000 turns kilograms of steam into grams: 50 kg/h of steam in 10000 kg/h of dry
    // air raises the humidity ratio by 50 * 1000 / 10000 = 5 g/kg. The air test guards the
    // division.
    m_dDeltaX = air ? m_dSteamFlow * 1000.0 / dryAir : 0.0;
    m_dShownDeltaX = RoundValue(m_dDeltaX, 1);
    // The outlet state is tried when there is air, and after m_dDeltaX has been set.
    if (!air || !CalcOutletState()) {
        SetStatusMessage(30163);
        zolva::sections::UpdateDescription(*this);
        RedrawSchematic(1, 1);
        return;
    }
    bool valid = false;
    switch (Kind()) {
    case 210:
        valid = SelectDistributorTubes();
        if (!valid)
            SetStatusMessage(30165);
        break;
    case 716:
        valid = SelectPressureNozzles();
        // The first two tests repeat the pressure limits of SelectPressureNozzles to tell a
        // pressure that is too high from one that is absent. Writing !(p > 0.0) lets a NaN count
        // as absent.
        if (!valid)
            SetStatusMessage(m_dPressure > 1.5 ? 30167 : !(m_dPressure > 0.0) ? 30168 : m_nTubes != 0 ? 30166 : 30165);
        break;
    case 537:
        valid = SelectAtomisedWater();
        if (!valid)
            SetStatusMessage(30165);
        break;
    case 306: {
        // Both searches run before the results are combined, and their order matters:
        // SelectProducers overwrites the hole count, tube count, tube diameter and lengths found
        // here, while the hole diameter remains from the tube search.
        const bool tubes = SelectDistributorTubes();
        const bool producers = SelectProducers();
        valid = tubes && producers;
        if (!valid)
            SetStatusMessage(30165);
        break;
    }
    default: break;
    }
    if (valid)
        SetStatusMessage(0);
    zolva::sections::UpdateDescription(*this);
    // Prices are reset and the fan update is posted just for a successful selection. After a
    // failed one the schematic is redrawn and nothing more.
    if (valid) {
        u.ResetPrices();
        m_bSelectionValid = 1;
        RedrawSchematic(0, 0);
        u.PostFanUpdateAt(std::int16_t(m_nPosition));
    } else {
        RedrawSchematic(0, 0);
    }
}

// Tries one, two and three tubes, each with the three largest hole sizes, and stops at the first
// layout that carries the flow. A lance is then picked for the share of the flow that the 120 kg/h
// steps leave over.
bool CUmidifVapore::SelectDistributorTubes()
{
    if (!m_pOffer)
        return false;
    const COffer &u = *m_pOffer;
    const int W = u.GetFaceWidthAt(m_nPosition);
    m_nFaceDimension = W;
    // Rows with FORO 9999 aren't hole sizes; SelectProducers reads its lengths from them.
    // Ascending order puts the largest holes last, which is why the search counts back from the
    // end.
    const std::vector<QVariantList> rows =
        CatalogueRows(QStringLiteral("SELECT * FROM [UMIDIFICAZIONE TUBO DIFFUSORE] WHERE FORO <> 9999 order by FORO"));
    m_nTubeTableHeight = 0;
    const double flow = m_dSteamFlow;
    const int room = u.GetFaceHeightAt(1) + 100;
    int chosen = -1, t = 1;
    for (; t <= 3 && chosen < 0; ++t) {
        for (int c = 0; c < 3 && chosen < 0; ++c) {
            const int index = int(rows.size()) - 1 - c;
            if (index < 0)
                break;
            const QVariantList &row = rows[size_t(index)];
            const int L = ColumnAsInt(row, 3);
            const double q = ColumnAsDouble(row, 2);
            // W / L is a whole-number division, done before the multiplication: a width of 1000
            // and a pitch of 150 give 6 holes per tube, 12 on two tubes. A pitch of zero yields no
            // holes instead of a division by zero.
            const int n = L > 0 ? (W / L) * t : 0;
            m_nHoles = n;
            if (n * q > flow) {
                int count = n;
                // Drops holes as long as the rest still carries more than the flow: 12 holes of 5
                // kg/h for 50 kg/h shrink to 11, since 10 would give exactly 50 and the comparison
                // is strict.
                while (count > 1 && (count - 1) * q > flow)
                    --count;
                m_nHoles = count;
                m_nTubeTableHeight = ColumnAsInt(row, t + 3);
                // A layout that is too high makes the search go on to the next smaller hole. At
                // the third hole size it is accepted regardless of height.
                if (m_nTubeTableHeight <= room || c == 2)
                    chosen = index;
            }
        }
        // Leaves before the loop raises t, because t is used below as the tube count of the chosen
        // layout.
        if (chosen >= 0)
            break;
    }
    if (chosen < 0) {
        ResetEquipment();
        return false;
    }
    const QVariantList &row = rows[size_t(chosen)];
    m_nTubes = t;
    // One tube reads its three lengths from columns 7 to 9, two or three tubes from 10 to 12.
    // GetLength picks among them by the section that follows.
    const int first = t == 1 ? 7 : 10;
    for (int i = 0; i < 3; ++i)
        m_anLengths[size_t(i)] = ColumnAsInt(row, first + i);
    m_dHoleDiameter = ColumnAsDouble(row, 1);

    // X is the flow one lance from the table must carry. Two tubes at 150 kg/h leave 30; three
    // tubes at 150 leave 15 for each of two; three at 260 leave 20. At 120 or below, the full flow
    // is looked up.
    double X = flow;
    if (t == 2 && flow > 120.0)
        X = flow - 120.0;
    else if (t == 3 && flow > 120.0 && flow < 240.0)
        X = (flow - 120.0) / 2.0;
    else if (t == 3 && flow >= 240.0)
        X = flow - 240.0;
    QVariantList lance;
    if (!FirstCatalogueRow(QStringLiteral("SELECT * FROM [LANCE_UMIDIFICAZIONE] where PORTATA >= ? ORDER BY PORTATA"),
                           {RoundValue(X, 2)}, lance)) {
        ResetEquipment();
        return false;
    }
    m_nLanceId = ColumnAsInt(lance, 1);
    m_dLanceFlow = ColumnAsDouble(lance, 2);
    m_strLance = {ColumnAsText(lance, 5), ColumnAsText(lance, 6)};
    m_dTubeDiameter = (t == 2 || t == 3) && flow <= 120.0 ? ColumnAsDouble(lance, 4) : ColumnAsDouble(lance, 3);
    return true;
}

bool CUmidifVapore::SelectPressureNozzles()
{
    m_nTubes = 0;
    m_nNozzles = 0;
    m_dHoleDiameter = m_dTubeDiameter = 0.0;
    const double p = m_dPressure;
    // A pressure that is no number is no pressure.
    if (!(p > 0.0) || p > 1.5 || !m_pOffer)
        return false;
    struct Layout {
        double q, w, h, hole, tube;
    };
    // The five values are the flow of one hole, the width per tube, the height per hole, the hole
    // diameter and the tube diameter. At a pressure of 1.0 the first layout gives about 4.10 kg/h
    // per hole.
    const Layout layouts[3] = {
        {4.2619 * p - 1.297 * p * p + 1.1341, 60.571 * p - 14.863 * p * p + 156.58, 31.299 * p + 59.972, 2.5, 42},
        {6.796 * p - 1.9683 * p * p + 1.0, 59.629 * p - 13.479 * p * p + 193.6, 35.31 * p - 4.5985 * p * p + 69.799, 3.25, 42},
        {8.3653 * p - 2.6774 * p * p + 2.303, 75.109 * p - 22.499 * p * p + 235.67, 46.211 * p - 11.956 * p * p + 112.97, 3.25, 60},
    };
    const double H = m_pOffer->GetFaceHeightAt(m_nPosition), W = m_pOffer->GetFaceWidthAt(m_nPosition);
    int accepted = -1, best = 999;
    for (int i = 0; i < 3; ++i) {
        const Layout &l = layouts[i];
        const int k = int(std::trunc(m_dSteamFlow / l.q)) + 1;
        int r = int(std::trunc((H - 350.0) / l.h));
        if (r <= 0) // a face too low for a row: one tube holds them all
            r = k;
        // Rounds the division up: 50 kg/h at 4.10 per hole needs 13 holes, and with 7 on a tube
        // (13 + 6) / 7 = 2 tubes.
        const int T = (k + r - 1) / r;
        // The tubes must fit the width, and fewer tubes win. A single tube is taken only while no
        // other layout has been accepted, so it can't displace an earlier one with several.
        if (T <= int(std::trunc(W / l.w)) && T < best && (T > 1 || accepted == -1)) {
            accepted = i;
            best = T;
            m_nTubes = T;
            m_nNozzles = std::int16_t(k);
        }
    }
    if (accepted < 0)
        return false;
    m_dHoleDiameter = layouts[accepted].hole;
    m_dTubeDiameter = layouts[accepted].tube;
    const double lengths[3][3] = {
        {982.14 * p - 340.85 * p * p + 258.44, 561.17 * p - 170.18 * p * p + 98.953, 1095.4 * p - 376.78 * p * p + 310.01},
        {1078.5 * p - 410.14 * p * p + 290.93, 1677.0 * p - 591.65 * p * p + 268.43, 266.6 * p - 768.21 * p * p + 337.2},
        {1157.2 * p - 358.34 * p * p + 273.32, 648.67 * p + 630.56, 2637.5 * p - 958.95 * p * p + 457.67},
    };
    // Goes to tens and stops at 1900: 899.73 becomes 900. The rows of lengths have to keep the
    // order of layouts, as accepted indexes both.
    for (int j = 0; j < 3; ++j)
        m_anLengths[size_t(j)] = std::min(int(10.0 * RoundValue(lengths[accepted][j] / 10.0, 0)), 1900);
    return true;
}

bool CUmidifVapore::SelectAtomisedWater()
{
    m_nTubes = -1;
    m_dHoleDiameter = 0.0;
    m_nNozzles = 0;
    const double flow = m_dSteamFlow;
    if (flow > 460.0 || !m_pOffer)
        return false;
    const int H = m_pOffer->GetFaceHeightAt(m_nPosition);
    m_nFaceDimension = H;
    QVariantList row;
    // The lowest HMAX that covers the face is used. Its nozzle output has to be positive because
    // the flow is divided by it below.
    if (!FirstCatalogueRow(QStringLiteral("SELECT * FROM [UMIDIFICAZIONE ACQUA ATOMIZZATA] WHERE HMAX >= ? ORDER BY HMAX"), {H}, row)
        || !(ColumnAsDouble(row, 2) > 0.0)) {
        ResetEquipment();
        return false;
    }
    const double q = ColumnAsDouble(row, 2);
    m_dHoleDiameter = q;
    m_strAtomised = {ColumnAsText(row, 3), ColumnAsText(row, 4)};
    m_nHoles = flow > 230.0 ? 2 : 1;
    // The 0.1 spares an extra nozzle when the flow is a multiple of the output or barely above it:
    // 80 / 8 gives trunc(9.9) + 1 = 10, while 100 / 8 gives trunc(12.4) + 1 = 13.
    const int k = int(std::trunc(flow / q - 0.1)) + 1;
    m_nNozzles = std::int16_t(k);
    // About one row per 150 of height, rounded up with the same small tolerance: 1000 / -150 + 0.1
    // = -6.57 truncates to -6, which makes 7 rows.
    const int r = 1 - int(std::trunc(H / -150.0 + 0.1));
    m_nNozzleRows = r;
    if (flow <= 230.0)
        m_nTubes = k / r + 1;
    else if (flow <= 290.0)
        m_nTubes = int(std::trunc((flow - r * q) / (k * q))) + 2;
    else
        m_nTubes = int(std::trunc(flow / (k * q))) + 1;
    return true;
}

bool CUmidifVapore::SelectProducers()
{
    m_strProducerCodes = {};
    const double flow = m_dSteamFlow;
    // The limit is two units of 130 kg/h, the most this method plans for.
    if (flow > 260.0) {
        m_nTubes = -1;
        return false;
    }
    m_nHoles = 1;
    double X = flow;
    // Above 130 kg/h a first unit takes 130 and the table is searched for the rest: 200 kg/h looks
    // for a producer of at least 70.
    if (flow > 130.0) {
        m_nHoles = 2;
        X = flow - 130.0;
    }
    QVariantList row;
    if (!FirstCatalogueRow(QStringLiteral("SELECT * FROM [PRODUTTORI] WHERE POTENZA >= ? ORDER BY POTENZA"), {RoundValue(X, 2)}, row)) {
        ResetEquipment();
        return false;
    }
    m_nProducerId = ColumnAsInt(row, 1);
    m_nTubes = ColumnAsInt(row, 9);
    m_dProducerCapacity = m_dProducerCapacityText = ColumnAsDouble(row, 7);
    m_dTubeDiameter = ColumnAsDouble(row, 10);
    m_strProducerCodes = {ColumnAsText(row, 11), ColumnAsText(row, 12), ColumnAsText(row, 13)};
    // Adds the tubes of the first unit, as the row describes the second one alone.
    // FillPriceBreakdown subtracts the same 2 for its text.
    if (m_nHoles == 2)
        m_nTubes += 2;
    const std::vector<QVariantList> lengths =
        CatalogueRows(QStringLiteral("SELECT * FROM [UMIDIFICAZIONE TUBO DIFFUSORE] WHERE FORO = 9999"));
    // Must come before lengths.back(), which is undefined on an empty vector.
    if (lengths.empty()) {
        ResetEquipment();
        return false;
    }
    const int first = m_nTubes < 2 ? 7 : 10;
    for (int i = 0; i < 3; ++i)
        m_anLengths[size_t(i)] = ColumnAsInt(lengths.back(), first + i);
    return true;
}
