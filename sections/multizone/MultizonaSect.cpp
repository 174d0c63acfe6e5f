/*
 * Models a multi-zone section that owns a set of coil sections and uses at most one cooling and
 * one heating coil at a time, picked by accessory values. Calculate passes the offer, position and
 * level to the coils and reads the section's own sizes from the database. The length, height and
 * pressure drop then go through IsCalculated, which also refreshes the status message and the
 * changed flag. Arrangement 125 means cooling only and 126 heating plus cooling; pricing, data
 * sheets and the report branch on it. Save and Load store the section's row and give the coils
 * rows of their own.
 */
#include "sections/multizone/MultizonaSect.h"

#include "db/DBCmdBase.h"
#include "db/DynamicCommand.h"
#include "platform/Helpers.h"
#include "db/Language.h"
#include "db/Prezzi.h"
#include "platform/AppState.h"
#include "model/Offer.h"
#include "model/SectionFactory.h"
#include "model/SectionPersistence.h"
#include "pricing/RowQuery.h"
#include "pricing/SectionPriceItems.h"
#include "pricing/SheetLines.h"
#include "pricing/SheetMetalParts.h"
#include "pricing/UnitPrices.h"
#include "sections/common/SectionCommon.h"

#include <cmath>

using zolva::sections::CodeNumber;
using zolva::sections::GetText;

namespace {
const QString kTable = QStringLiteral("SEZIONE_MULTIZONA");
}

CMultizonaSect::CMultizonaSect()
{
    // Starting length; GetLength replaces it with the size read from the database.
    m_nComputedLength = 100;
    m_strTemplate = QStringLiteral("multizona.ogl");
    m_nTypeTextId = 10340;
    m_strTypeText = AppLanguage().GetText(10340);
    m_dOverlap = 75.0;
    m_nType = SECT_MULTIZONE;
    m_nZones = 2;
    // A coil's index here is its index in kCoilTypes, and the coil names used with GetCoil rely on
    // the same order. A type without a creator leaves its slot empty, which is why the other
    // methods test the coils for null.
    for (size_t i = 0; i < kCoilTypes.size(); ++i)
        if (const SectionCreator create = GetSectionCreator(kCoilTypes[i]))
            m_pCoils[i] = create(kCoilTypes[i]);
    LoadCatalogueAccessories(m_nType);
}

CMultizonaSect::~CMultizonaSect() = default;

// Any value other than 266 selects the refrigerant coil, so an unset accessory does too. The
// result is null when that coil could not be created. LoadDataSheetTemplate tests the same value
// to pick the matching layout, so the two must change together.
CBaseSect *CMultizonaSect::CoolingCoil() const { return GetCoil(GetAccessoryValue(multizone_option::kCoolingCoil) == 266 ? CoolingWater : DirectExpansion); }
CBaseSect *CMultizonaSect::HeatingCoil() const { return GetCoil(GetAccessoryValue(multizone_option::kHeatingCoil) == 264 ? HeatingWater : Condensing); }

void CMultizonaSect::OnAccessoryChanged(long accessoryId, long valueId)
{
    // Other accessories return before the base handler and leave the calculation and prices as
    // they are.
    if (accessoryId != 57)
        return;
    // Clearing the flag defeats the early return in Calculate, so the next call recomputes even
    // for the same machine.
    m_bCalculated = 0;
    if (m_pOffer)
        m_pOffer->ResetPrices();
    CBaseSect::OnAccessoryChanged(accessoryId, valueId);
}

double CMultizonaSect::GetWeight()
{
    CBaseSect::GetPartValue();
    return 0.0;
}

void CMultizonaSect::Calculate(int machineId)
{
    if (!m_pOffer)
        return;
    COffer &u = *m_pOffer;
    // The work is skipped when both machine ids match and the last size lookup succeeded. After a
    // failed lookup the flag stays 0, so each further call tries again.
    if (machineId == m_nLastMachineId && u.IDMacchinaReale == m_nLastRealMachineId && m_bCalculated)
        return;
    m_nLastMachineId = machineId;
    m_nLastRealMachineId = u.IDMacchinaReale;
    // The coils in use and those not in use are calculated alike, so switching the cooling or
    // heating choice finds a coil that already has its offer, position and level.
    for (const auto &coil : m_pCoils)
        if (coil) {
            coil->SetOffer(&u);
            coil->SetPosition(m_nPosition);
            coil->SetUpperLevel(m_bUpperLevel != 0);
            coil->Calculate(machineId);
        }
    QVariantList row;
    if (zolva::sections::MachineRow(QStringLiteral("SELECT * FROM MULTIZONA WHERE IDMacchina = ?"), m_nLastMachineId, row)) {
        // Columns 2 to 7 land in indexes 0 to 5: column 6 becomes index 4, the height, and column
        // 7 becomes index 5, the length.
        for (int c = 2; c <= 7; ++c)
            m_anSizeValues[size_t(c - 2)] = zolva::pricing::ColumnAsInt(row, c);
        m_nSizeValue7 = std::int16_t(zolva::pricing::ColumnAsInt(row, 8));
        m_bCalculated = 1;
    } else {
        // Without a row the old sizes are wiped, so values of the previous machine cannot linger.
        m_anSizeValues = {};
        m_nSizeValue7 = 0;
        m_bCalculated = 0;
    }
    m_nLimits[2] = u.m_nSizeLimit;
    zolva::pricing::BuildSectionParts(u, *this, -1, machineId);
    LoadTimes(-1, false);
}

void CMultizonaSect::RecalculateOpened()
{
    // The context is handed over again before recalculating, because a coil holds its own copy of
    // the offer pointer, position and level. The section's own sizes are not read again here.
    for (const auto &coil : m_pCoils)
        if (coil) {
            coil->SetOffer(m_pOffer);
            coil->SetPosition(m_nPosition);
            coil->SetUpperLevel(m_bUpperLevel != 0);
            coil->RecalculateOpened();
        }
}

// Not a plain query: it rewrites the status message and m_bChanged on each call, and GetLength,
// GetHeight and GetPressureDrop all call it. An arrangement other than 125 or 126 counts as not
// calculated.
bool CMultizonaSect::IsCalculated()
{
    // Machine ids from 16 up are rejected with message 30040 before the coils are looked at; id 15
    // still passes.
    if (m_nLastMachineId >= 16) {
        SetStatusMessage(30040);
        m_bChanged = 1;
        return false;
    }
    SetStatusMessage(0);
    m_bChanged = 0;
    CBaseSect *cooling = CoolingCoil();
    CBaseSect *heating = HeatingCoil();
    // Five zones pass, six do not, even when the sizes were found.
    const bool own = m_bCalculated && m_nZones < 6;
    switch (Arrangement()) {
    case 125:
        m_bChanged = m_bCalculated && cooling && cooling->IsChanged() ? 1 : 0;
        return own && cooling && cooling->IsCalculated();
    // Both coils must exist and be calculated here, while a change in either one marks the section
    // as changed.
    case 126: {
        const bool a = cooling && cooling->IsChanged();
        const bool b = own && cooling && cooling->IsCalculated();
        const bool c = heating && heating->IsChanged();
        m_bChanged = m_bCalculated && (a || c) ? 1 : 0;
        return b && heating && heating->IsCalculated();
    }
    default: return false;
    }
}

int CMultizonaSect::GetLength()
{
    // A preset length wins over the database size and is returned without the addition.
    if (int preset = 0; zolva::sections::PresetLength(*this, IsCalculated(), preset))
        return preset;
    m_nComputedLength = m_anSizeValues.at(5);
    // The addition goes into the result but not into the stored length: a size of 900 with an
    // addition of 50 returns 950 and leaves m_nComputedLength at 900.
    return m_nComputedLength + m_nLengthAddition;
}

int CMultizonaSect::GetHeight()
{
    if (!IsCalculated())
        return 0;
    // Manual dimensions replace the database height, with decimals cut off, but only once the
    // section counts as calculated.
    if (m_pOffer && m_pOffer->m_bManualDims)
        return int(m_dManualHeight);
    m_nComputedHeight = m_anSizeValues.at(4);
    return m_nComputedHeight;
}

double CMultizonaSect::GetPressureDrop(int selector)
{
    // -1 marks a section that is not calculated, as distinct from a real drop of 0.
    if (!IsCalculated())
        return -1.0;
    // The coils in use: the water coils or the refrigerant ones as chosen.
    CBaseSect *cooling = CoolingCoil();
    // The drops add up because the heating coil counts only in arrangement 126: 40 for cooling and
    // 25 for heating give 65.
    double drop = cooling ? cooling->GetPressureDrop(selector) : 0.0;
    if (Arrangement() == 126)
        if (CBaseSect *heating = HeatingCoil())
            drop += heating->GetPressureDrop(selector);
    return drop;
}

// ---- price -------------------------------------------------------------------

void CMultizonaSect::CalcPrice()
{
    // Slot 0 is the section's own price. A full run adds heating in slot 1 and cooling in slot 2,
    // while the early returns leave slot 0 alone.
    m_arrPriceItems.assign(1, priceInfo());
    if (!m_pOffer)
        return;
    COffer &u = *m_pOffer;
    CPrezzi prices;
    if (!prices.Open(QStringLiteral("SELECT * FROM [PREZZI MULTIZONA] WHERE IDMACCHINA = ?"), {m_nLastMachineId},
                     u.IsExecutionType3(false))) {
        m_arrPriceItems[0].m_curPrice = MissingPriceMarker();
        return;
    }
    // The machine multiplier is read here, not left from the last selling
    // prices: the price is the same whenever the section is priced. It is a
    // percentage; a machine without one has no price.
    zolva::pricing::LoadMachineMultiplier(u);
    if (!(u.Moltiplicatore > 0.0)) {
        m_arrPriceItems[0].m_curPrice = MissingPriceMarker();
        return;
    }
    // The multiplier is a percentage and the result is cut to whole units: a list price of 999 at
    // 125 gives 1248.75, stored as 1248.
    const double price = CurrencyToDouble(prices.GetCurrency(2)) * u.Moltiplicatore / 100.0;
    m_arrPriceItems[0].SetPrice(COleCurrency(qint64(std::trunc(price)), 0));
    CBaseSect *cooling = CoolingCoil();
    CBaseSect *heating = HeatingCoil();
    const auto total = [](CBaseSect *coil) {
        return coil ? priceInfo(zolva::pricing::GetInnerSectionPrice(*coil)) : priceInfo();
    };
    switch (Arrangement()) {
    case 126:
        m_arrPriceItems.push_back(total(heating));
        m_arrPriceItems.push_back(total(cooling));
        break;
    case 125:
        // The empty entry holds the heating slot, so the cooling price stays at index 2 in both
        // arrangements.
        m_arrPriceItems.emplace_back();
        m_arrPriceItems.push_back(total(cooling));
        break;
    default:
        m_arrPriceItems.emplace_back();
        m_arrPriceItems.emplace_back();
        break;
    }
}

void CMultizonaSect::FillPriceBreakdown(CCoreGrid *grid)
{
    if (!grid)
        return;
    zolva::pricing::CSheetLines lines(*grid);
    const COleCurrency price = m_arrPriceItems.empty() ? COleCurrency() : m_arrPriceItems[0].m_curPrice;
    // Falls back to 1 without an offer or a positive multiplier, which keeps the division below
    // valid. With 150 the factor is 1.5, so a price of 1500 shows 1000 in the area price column
    // and 1500 in column 36.
    const double multiplier = m_pOffer && m_pOffer->Moltiplicatore > 0.0 ? m_pOffer->Moltiplicatore / 100.0 : 1.0;
    const int row = lines.Add(QStringLiteral("Multi zone section"));
    lines.Text(row, zolva::pricing::SheetCol::AreaPrice,
               zolva::pricing::EuroAmount(COleCurrency(qint64(RoundValue(CurrencyToDouble(price) / multiplier, 0)), 0)));
    lines.Text(row, 36, zolva::pricing::EuroAmount(price));
    if (Arrangement() == 126)
        if (CBaseSect *heating = HeatingCoil())
            zolva::pricing::PricingOf(*heating)->FillPriceBreakdown(grid);
    if (CBaseSect *cooling = CoolingCoil())
        zolva::pricing::PricingOf(*cooling)->FillPriceBreakdown(grid);
}

// ---- data sheets -------------------------------------------------------------

bool CMultizonaSect::LoadDataSheetTemplate(int, int)
{
    // The section's own sheet is loaded first, and an empty template name skips that step without
    // failing.
    if (!m_strTemplate.isEmpty() && !zolva::pricing::LoadBaseDataSheet(*this))
        return false;
    const auto load = [](CCoreGrid &grid, const QString &name) {
        // Reading into a temporary grid keeps the target untouched when the layout cannot be
        // loaded.
        CCoreGrid loaded;
        if (!loaded.LoadLayout(AppState().m_strReportPath + name).ok())
            return false;
        grid.SetParam(loaded.GetParam());
        return true;
    };
    if (Arrangement() != 125
        && !load(m_gridHeating, GetAccessoryValue(multizone_option::kHeatingCoil) == 264 ? QStringLiteral("MultizonaC.ogl") : QStringLiteral("MultizonaC1.ogl")))
        return false;
    if (!load(m_gridCooling, GetAccessoryValue(multizone_option::kCoolingCoil) == 266 ? QStringLiteral("MultizonaF.ogl") : QStringLiteral("MultizonaF1.ogl")))
        return false;
    return load(m_gridThird, QStringLiteral("MultizonaE.ogl"));
}

// Fills the grid passed in plus the member grids whose layouts LoadDataSheetTemplate sets, so that
// call has to come first.
void CMultizonaSect::FillDataSheet(CCoreGrid *grid)
{
    zolva::pricing::FillBaseDataSheet(*this, grid);
    if (Arrangement() != 125)
        zolva::pricing::FillBaseDataSheet(*this, &m_gridHeating);
    zolva::pricing::FillBaseDataSheet(*this, &m_gridCooling);
    zolva::pricing::FillBaseDataSheet(*this, &m_gridThird);
}

// Page order is the main sheet, heating, cooling, then the third sheet. The heating test matches
// the one used for loading and filling, so no page without a layout is added.
void CMultizonaSect::AppendToReport(IReportPages &pages)
{
    pages.AppendReportPage(m_grid, true);
    if (Arrangement() != 125)
        pages.AppendReportPage(m_gridHeating, true);
    pages.AppendReportPage(m_gridCooling, true);
    pages.AppendReportPage(m_gridThird, true);
}

QString &CMultizonaSect::GetReportVariable(int pos, const QString &text, QString &out)
{
    const int n = CodeNumber(pos, text);
    const auto forward = [&out](CBaseSect *coil, int k) -> QString & {
        out.clear();
        if (coil)
            zolva::pricing::ReportVariable(*coil, 0, QStringLiteral("XX%1").arg(k), out);
        return out;
    };
    // The code's range selects the coil and the rest is the coil's own code: 2015 asks the heating
    // coil for XX15, 1015 the cooling coil for XX15. The 2000 test must come first, since those
    // codes also pass the 1000 test. A missing coil gives an empty text.
    if (n >= 2000)
        return forward(HeatingCoil(), n - 2000);
    if (n >= 1000)
        return forward(CoolingCoil(), n - 1000);
    switch (n) {
    case 1: out = GetText(100570); return out;
    case 2:
        out = GetText(100840)
                  .replace(QLatin1String("(V38)"), QStringLiteral("%1 ").arg(m_nZones))
                  .replace(QLatin1String("(V39)"), GetAccessoryValue(multizone_option::kZoneDampers) == 134 ? GetText(91010) : GetText(91000));
        return out;
    default: out.clear(); return out;
    }
}

// ---- SEZIONE_MULTIZONA and the zone coils' rows -------------------------------

bool CMultizonaSect::Save(int offerRowId, int sectionId, int position, CDBCmdBase &db)
{
    // The row of the last save goes first; a failed delete fails the save.
    if (!zolva::offerte::DeleteSectionRows(db, kTable, *this))
        return false;
    if (!CBaseSect::Save(offerRowId, sectionId, position, db))
        return false;
    if (!zolva::offerte::InsertSectionRow(db, kTable,
                                          {{QStringLiteral("IDOFFERRIGHE"), offerRowId},
                                           {QStringLiteral("IDSEZOFFERTA"), sectionId},
                                           {QStringLiteral("NPARTENZE"), m_nZones}}))
        return false;
    // The coils not in use are stored too, so their data survives a later change of choice.
    for (size_t i : {size_t(HeatingWater), size_t(CoolingWater), size_t(Condensing), size_t(DirectExpansion)}) {
        CBaseSect *coil = m_pCoils[i].get();
        if (!coil)
            continue;
        // Each coil gets a section row with Crea set to 1 at this section's position; Load finds
        // it again by that mark, the position and the type. The new id is needed before the coil
        // can save its own data under it.
        const int id = db.InsertGetNewId(
            QStringLiteral("INSERT INTO offerta_sezioni (IDOfferRighe,IDSezione,Posizione,Crea,MTOP) VALUES (?,?,?,?,?)"),
            {offerRowId, kCoilTypes[i], position, 1, m_bUpperLevel ? 1 : 0}, QStringLiteral("offerta_sezioni"),
            QStringLiteral("IDSezOfferta"));
        if (id == -1 || !coil->Save(offerRowId, id, position, db))
            return false;
    }
    return true;
}

bool CMultizonaSect::Load(CDynamicCommand &rows, int offerRowId, int sectionId)
{
    if (!CBaseSect::Load(rows, offerRowId, sectionId))
        return false;
    CDynamicCommand cmd;
    if (!zolva::sections::OpenOfferRows(
            *this, cmd, QStringLiteral("SELECT IDOFFERRIGHE, IDSEZOFFERTA,NPARTENZE FROM SEZIONE_MULTIZONA WHERE IDSEZOFFERTA=?"),
            {sectionId}))
        return false;
    // Columns count from 1, so 3 is NPARTENZE. With no row or a null value the zone count stays as
    // it was, 2 on a new object.
    if (!cmd.IsEOF() && !cmd.IsNull(3))
        m_nZones = cmd.GetLong(3);
    cmd.Close();
    // Each zone coil by its own row: Crea 1 at the multizone's place, by type.
    for (size_t i = 0; i < m_pCoils.size(); ++i) {
        CBaseSect *coil = m_pCoils[i].get();
        if (!coil)
            continue;
        // The section's own row supplies the offer row and position, and the coil is matched by
        // type. If several rows match, the lowest id is used.
        if (!zolva::sections::OpenOfferRows(
                *this, cmd,
                QStringLiteral("SELECT s.IDSezOfferta FROM offerta_sezioni s, offerta_sezioni o WHERE o.IDSezOfferta = ? "
                               "AND s.IDOfferRighe = o.IDOfferRighe AND s.Posizione = o.Posizione AND s.Crea = 1 "
                               "AND s.IDSezione = ? ORDER BY s.IDSezOfferta"),
                {sectionId, kCoilTypes[i]}))
            return false;
        const int id = cmd.IsEOF() ? -1 : cmd.GetLong(1);
        cmd.Close();
        // A coil without a stored row keeps its present state, and loading goes on with the next
        // one.
        if (id == -1)
            continue;
        coil->SetOffer(m_pOffer);
        coil->SetPosition(m_nPosition);
        coil->Load(rows, offerRowId, id);
    }
    m_nIdSezOfferta = sectionId;
    return true;
}
