// The fan section's record: construction, the motor row, the accessors the
// unit reads and the SEZIONE_VENTILATORI row.

#include "sections/fans/VentMandata.h"

#include "db/CachedTables.h"
#include "db/DBCmdBase.h"
#include "db/RecordBindings.h"
#include "platform/AppState.h"
#include "model/Offer.h"
#include "model/OptionChoice.h"
#include "model/SectionPersistence.h"
#include "sections/fans/VentilSelection.h"

#include <algorithm>
#include <utility>
#include <cmath>

using namespace fan_option;

namespace {

// Holds one fan section of a unit: its starting values, its link to the fan selection and the form
// showing it, a few figures worked out from air flow, pressure and power, and its database row.
// The selection is made on first use and works against a headless form until a window's form is
// attached, so the same calculation runs with or without a window. In m_nSelPos and
// m_nResultIndex, -1 means nothing chosen; the first helps decide whether a row is saved, the
// second whether a reopened fan is selected again. Load restores both, so it comes before
// RecalculateOpened.
const QString kTable = QStringLiteral("SEZIONE_VENTILATORI");

// The columns after the three key columns, by position (4 to 16).
class CVentilatoriAccessor : public CColumnStatus<16> {
public:
    qint32 selPos = 0, stautile = 0, incrpotenza = 0, marca = 0, pressagg = 0, motore = 0;
    qint16 invertidis = 0;
    qint32 versprec = 0, posordine = 0, posresarry = 0, ecodesign = 0, zwall = 0, serievent = 0;
    // The entries hold pointers into this object, so it must stay in place while the row is read.
    // Positions follow the column order in BuildInsertSql, from SELPOS at 4 to SERIEVENT at 16; a
    // column added there needs its entry here.
    std::vector<BindingEntry> GetBindingEntries() override
    {
        // Rows older than columns 11-16 read them as NULL: only those carry a status.
        return {BindingEntry::Long(4, &selPos),      BindingEntry::Long(5, &stautile),
                BindingEntry::Long(6, &incrpotenza), BindingEntry::Long(7, &marca),
                BindingEntry::Long(8, &pressagg),    BindingEntry::Long(9, &motore),
                BindingEntry::Bool(10, &invertidis), BindingEntry::Long(11, &versprec, St(11)),
                BindingEntry::Long(12, &posordine, St(12)), BindingEntry::Long(13, &posresarry, St(13)),
                BindingEntry::Long(14, &ecodesign, St(14)), BindingEntry::Long(15, &zwall, St(15)),
                BindingEntry::Long(16, &serievent, St(16))};
    }
    // What a missing row reads: the NULL defaults of every column.
    void SetMissing()
    {
        // Only columns 11 to 16 have a status to mark. The earlier ones are covered in Load, which
        // tests whether a row was found before using them.
        for (int c = 11; c <= 16; ++c)
            *St(c) = adFldNull;
    }
};

} // namespace

// Assigning a fresh object resets the whole structure, so a field added to infoVentMotor is
// covered without a change here.
void ClearVentMotor(infoVentMotor &motor) { motor = infoVentMotor(); }

// The size test comes first, so at(0) is not reached on an empty text.
bool IsSingleCharacter(const QString &text, QChar c) { return text.size() == 1 && text.at(0) == c; }

CVentMandata::CVentMandata()
    : CBaseSectGrid(SECT_FAN)
{
    ClearVentResult(m_fan);
    std::memset(m_fan.productCode, 0, sizeof m_fan.productCode);
    std::memset(m_fan.itemCode, 0, sizeof m_fan.itemCode);
    std::memset(m_fan.motorKind, 0, sizeof m_fan.motorKind);
    std::memset(m_fan.catalogueText, 0, sizeof m_fan.catalogueText);
    std::memset(m_fan.supplierTag, 0, sizeof m_fan.supplierTag);
    // Must run before the assignments below: it sets another supplier and series and zeroes the
    // draw state, and would overwrite the defaults given here.
    ResetFanData();
    m_nWallFans = 1;
    m_nUnitOption = 1;
    m_nMachineFanId = 1;
    m_motor.poleIndex = 1; // four poles
    m_nFanType = 146;
    m_dMotorMargin = CatalogueBlocks().m_dMoltPelva[22];
    m_nTypeTextId = 10400; // the type text is looked up by its id
    m_nExtraPressure = 0;
    m_nInternalPressure = 0;
    m_nComputedLength = 100;
    // No fan is chosen yet, so IsCalculated stays false and Save writes no fan row.
    m_nSelPos = m_nSortColumn = m_nResultIndex = -1;
    m_strTemplate = QStringLiteral("ventilatore.ogl");
    m_dAirTemperature = 20.0;
    m_nAltitude = 0;
    m_nSeries = 2;
    m_nSupplier = FAN_COMEFRI;
    m_bReturnFan = 0;
    m_bInverted = 0;
    m_bEcoDesign = 0;
    m_nDrawState[1] = 0;
    m_nDrawState[2] = 100;
    m_nPictureWidthShare = 120;
    m_nPressureDropIndex = 0;
    m_bSuspendCalc = m_bChartOpen = 0;
    m_bHasHandles = m_bHasHinges = 1; // its inspection door
}

CVentMandata::~CVentMandata() = default;

CVentMandata::KeptSelection::KeptSelection() = default;

CVentMandata::KeptSelection::~KeptSelection()
{
    // A window's form can outlive the selection and is told that it is going. The headless form
    // belongs to this same object and needs no notice.
    if (selection && selection->m_pForm != headless.get())
        selection->m_pForm->SelectionGone();
}

CVentilSelection &CVentMandata::Selection()
{
    // The form is made first because the selection's constructor takes its pointer. Later calls
    // return the same selection, whichever form is attached by then.
    if (!m_selection.selection) {
        m_selection.headless = std::make_unique<IVentilForm>();
        m_selection.selection = std::make_unique<CVentilSelection>(this, m_selection.headless.get());
    }
    return *m_selection.selection;
}

void CVentMandata::AttachForm(IVentilForm *form)
{
    CVentilSelection &selection = Selection();
    // A null form means detaching: the selection falls back to the headless form, so m_pForm still
    // points to a form after a window closes.
    IVentilForm *to = form ? form : m_selection.headless.get();
    IVentilForm *from = selection.m_pForm;
    // Attaching the current form again would copy its texts into itself while they are being
    // iterated.
    if (to == from)
        return;
    to->m_pVent = this;
    // The figures the last run showed stay shown.
    for (const auto &[id, text] : from->m_texts)
        to->SetText(id, text, std::find(from->m_alerts.begin(), from->m_alerts.end(), id) != from->m_alerts.end());
    // The switch comes after the copy, which reads the old form, and before the calls below, which
    // write through the selection to the new one.
    selection.m_pForm = to;
    // Those with words in them, in the language the form is made in.
    if (IsCalculated() && m_nResultIndex >= 0) {
        selection.ShowOutletFigures(GetAccessoryValue(kFanType) == kPlugFan);
        selection.UpdateSfpLabel();
    }
}

void CVentMandata::ResetFanData()
{
    m_nDrawState.fill(0);
    m_nDrawState16 = 0;
    m_nDrawState2.fill(0);
    m_bDrawState = 0;
    m_dDrawState.fill(0.0);
    for (QString &text : m_strDrawTexts)
        text.clear();
    m_dDrawValues.fill(0.0);
    m_nDrawCount = 1;
    m_bDrawFlagA = m_bDrawFlagB = 0;
    m_nSupplier = FAN_NICOTRA_GEBHARDT;
    m_nSeries = 0;
}

// All three must hold: the calculation has run, a fan is chosen and it has a motor. Save and
// AttachForm both rely on this.
bool CVentMandata::IsCalculated() { return m_bCalculated && m_nSelPos != -1 && m_motor.motorId != -1; }

void CVentMandata::SetUpperLevel(bool upper)
{
    m_bUpperLevel = upper ? 1 : 0;
    // The new level is set before this call so that the calculation sees it; the machine id is the
    // last one used, so the unit's size does not change.
    Calculate(m_nLastMachineId);
    if (m_pOffer)
        m_pOffer->m_bReturnFanUpper = (m_bReturnFan && m_bUpperLevel) ? 1 : 0;
}

double CVentMandata::GetPartValue()
{
    // Zeroed first so that the base class starts without the amount of an earlier call.
    m_dSectionValue = 0.0;
    return CBaseSect::GetPartValue();
}

double CVentMandata::NeedsInverter()
{
    // For this type the motor alone decides, and the inverter accessory is not looked at.
    if (m_nFanType == 855)
        return IsEcMotor(0, 0) ? 0.0 : 1.0;
    // An inverter placed in the unit's controls counts as well, even if this section's own
    // accessory says none.
    if (GetAccessoryValue(kInverter) == kNoInverter && !(m_pOffer && m_pOffer->m_bInverterInControls))
        return 0.0;
    return 1.0;
}

bool CVentMandata::HasInverter() const
{
    // An EC motor rules out an inverter before the accessories are read. Otherwise a plug fan
    // counts as having one whatever its inverter accessory says. Unlike NeedsInverter, the unit's
    // controls are not consulted.
    if (IsEcMotor(0, 0))
        return false;
    return GetAccessoryValue(kFanType) == kPlugFan || GetAccessoryValue(kInverter) != kNoInverter;
}

double CVentMandata::SystemEfficiency() const
{
    double input = GetElectricPower();
    // A built-in EC motor: the maker's own input of each fan, not the
    // section's power rounded to 0.01 kW (a small fan would lose points).
    if (IsEcMotor(0, 0) && m_fan.power > 0.0) {
        const int twin = m_pOffer ? m_pOffer->TIPOVENT : 1;
        // m_fan.power is for one fan, so it is multiplied by the number running: two for a twin
        // unit, otherwise the wall count, at least one. Three wall fans of 0.5 give 1.5.
        input = m_fan.power * (twin == 2 ? 2.0 : std::max(1.0, double(m_nWallFans)));
    }
    // Written as negated comparisons so that a NaN is refused along with zero and negative values.
    if (!(input > 0.0) || !(m_dAirFlow > 0.0) || !(m_dTotalPressure > 0.0))
        return 0.0;
    // Air flow per hour becomes per second, and kW become W. For example 3600 m³/h at 500 Pa with
    // 1 kW gives 1 × 500 / 1000 × 100 = 50 percent.
    const double eta = m_dAirFlow / 3600.0 * m_dTotalPressure / (input * 1000.0) * 100.0;
    return std::isfinite(eta) ? eta : 0.0;
}

// ---- SEZIONE_VENTILATORI ---------------------------------------------------

bool CVentMandata::Load(CDynamicCommand &rows, int offerRowId, int sectionId)
{
    if (!CBaseSect::Load(rows, offerRowId, sectionId))
        return false;
    CVentilatoriAccessor row;
    // An uncalculated fan stores no row: it loads with the NULL defaults.
    const bool found = zolva::offerte::LoadSectionRow(*this, kTable, sectionId, row);
    // A missing row is recorded here but is no failure: Load goes on with defaults and returns
    // true.
    m_nLastDbResult = found ? 0 : 1;
    if (!found)
        row.SetMissing();
    m_nIdSezOfferta = sectionId;
    // Any stored position below 1 becomes -1, the value IsCalculated tests for.
    m_nSelPos = found && row.selPos >= 1 ? row.selPos : -1;
    m_dStaticPressure = found && row.stautile >= 1 ? row.stautile : 150.0;
    m_dMotorMargin = found && row.incrpotenza > 0 ? row.incrpotenza : 0.0;
    if (found) {
        // The range is checked before the cast, so an unknown number from the table cannot become
        // an invalid supplier.
        m_nSupplier = (row.marca >= FAN_NICOTRA_GEBHARDT && row.marca <= FAN_EBM_PAPST) ? FanSupplier(row.marca)
                                                                                          : FAN_COMEFRI;
        m_nExtraPressure = row.pressagg;
        m_motor.poleIndex = row.motore == 0 ? 0 : 1;
        m_bInverted = row.invertidis == -1 ? 1 : 0;
    }
    // A row without a usable value takes the user's profile setting. The unit's switch below is
    // applied last and overrides both.
    if (row.IsNull(14) || row.ecodesign < 0)
        m_bEcoDesign = AppState().GetProfileInt(QStringLiteral("Settings"), QStringLiteral("EcoDesign"), 0) == 1 ? 1 : 0;
    else
        m_bEcoDesign = row.ecodesign == 1 ? 1 : 0;
    if (m_pOffer && m_pOffer->m_bEcodesignOff)
        m_bEcoDesign = 0;
    m_nWallFans = !row.IsNull(15) && row.zwall > 0 ? std::int16_t(row.zwall) : std::int16_t(1);
    // The fallback depends on the supplier, so this must stay after the supplier has been read.
    if (!row.IsNull(16) && row.serievent >= 0)
        m_nSeries = row.serievent;
    else
        m_nSeries = (m_nSupplier == FAN_ZIEHL_ABEGG || m_nSupplier == FAN_EBM_PAPST) ? 2 : 0;
    m_nSortColumn = !row.IsNull(12) && row.posordine >= 0 ? row.posordine : -1;
    m_nResultIndex = !row.IsNull(13) && row.posresarry >= 0 ? row.posresarry : -1;
    // The stored choice belongs to the unit's size: the calculation after the load keeps it.
    if (m_pOffer) {
        m_nLastMachineId = m_pOffer->IDMacchina;
        m_nLastRealMachineId = m_pOffer->IDMacchinaReale;
    }
    return true;
}

CVentMandata::Insert CVentMandata::BuildInsertSql(int offerRowId, int sectionId) const
{
    Insert insert;
    insert.columns = {QStringLiteral("IDOfferRighe"), QStringLiteral("IDSezOfferta"), QStringLiteral("SELPOS"),
                      QStringLiteral("stautile"),     QStringLiteral("incrpotenza"),  QStringLiteral("marca"),
                      QStringLiteral("PRESSAGG"),     QStringLiteral("MOTORE"),       QStringLiteral("INVERTIDIS"),
                      QStringLiteral("VERSPREC"),     QStringLiteral("POSORDINE"),    QStringLiteral("POSRESARRY"),
                      QStringLiteral("ECODESIGN"),    QStringLiteral("ZWALL"),        QStringLiteral("SERIEVENT")};
    // Values pair with the columns above by position, so both lists must change together. The int
    // casts drop the fraction: a static pressure of 250.9 is stored as 250.
    insert.values = {offerRowId,
                     sectionId,
                     m_nSelPos,
                     int(m_dStaticPressure),
                     int(m_dMotorMargin),
                     int(m_nSupplier),
                     m_nExtraPressure,
                     m_motor.poleIndex,
                     m_bInverted ? 1 : 0,
                     2000,
                     m_nSortColumn,
                     m_nResultIndex,
                     m_bEcoDesign ? 1 : 0,
                     int(m_nWallFans),
                     m_nSeries};
    return insert;
}

bool CVentMandata::Save(int offerRowId, int sectionId, int third, CDBCmdBase &db)
{
    // A delete that failed would leave the old row beside the new one.
    if (!zolva::offerte::DeleteSectionRows(db, kTable, *this))
        return false;
    if (!CBaseSect::Save(offerRowId, sectionId, third, db))
        return false;
    // The old row is already deleted here, so a fan that is no longer calculated ends up with
    // none, and Load then gives it defaults.
    if (!IsCalculated())
        return true;
    const Insert insert = BuildInsertSql(offerRowId, sectionId);
    std::vector<zolva::offerte::ColumnValue> row;
    for (qsizetype i = 0; i < insert.columns.size(); ++i)
        row.push_back({insert.columns[i], insert.values[i]});
    return zolva::offerte::InsertSectionRow(db, kTable, row);
}

FanFigures CVentMandata::GetFanFigures() const
{
    FanFigures f;
    f.internalPressure = GetInternalPressure();
    // Two total pressures are handed over: the getter's figure here and the stored member below,
    // for callers that need the unrounded value.
    f.totalPressureRounded = GetTotalPressure();
    f.totalPressure = m_dTotalPressure;
    f.extraPressure = m_nExtraPressure;
    f.staticPressure = m_dStaticPressure;
    f.electricPower = GetElectricPower();
    f.absorbedPower = m_dPotAss;
    f.absorbedPowerSelected = m_dPotAssSelected;
    f.airFlow = m_dAirFlow;
    f.fanEfficiency = GetFanEfficiency();
    f.maxQui = m_nMaxQui;
    f.fanType = m_nFanType;
    f.supplier = int(m_nSupplier);
    f.motorType = m_nMotorType;
    f.motorEfficiency = m_dMotorEfficiency;
    f.driveEfficiency = m_dDriveEfficiency;
    f.inverterEfficiency = m_dInverterEfficiency;
    f.ecFan = IsEcFan() != 0;
    f.ecMotor = IsEcMotor(0, 0);
    return f;
}

void CVentMandata::RecalculateOpened() { RecalculateOpenedFan(false); }

void CVentMandata::RecalculateOpenedFan(bool window)
{
    // The controls holder's form gives a supply fan below the upper line
    // the unit's fan control, whenever the unit's controls are worked out.
    if (CBaseSect *holder = m_pControlsOptions.get();
        holder && holder->m_bReady && holder->m_nType != -1 && !m_bReturnFan && !IsUpperLevel()
        && holder->GetAccessoryValue(321) != 1036)
        ChooseOptionValue(*holder, 321, 1036);
    CVentilSelection &selection = Selection();
    const COffer *unit = GetOffer();
    // The window's opening selects, as the fan's form did, the fans of both
    // lines with a split, else the supply line's, a fan never selected too.
    const bool formSelects = unit && (unit->PosRipresa != -1 || !ServesReturnLine());
    if (window) {
        // The rules the fan's form applies to a loaded fan (the user's
        // level, the unit's size option, fan walls).
        selection.ApplyLoadedRules();
        selection.ApplyRecalculatedRules();
    }
    // A fan without a result index is selected only when a window opens and formSelects holds. A
    // return-line fan in a unit whose PosRipresa is -1 therefore stops here, after the rules above
    // have been applied.
    if (m_nResultIndex < 0 && !(window && formSelects))
        return;
    // The previous flag is kept and put back after the selection, so a call made while loading is
    // already on does not switch it off.
    const bool loading = std::exchange(selection.m_bLoading, true);
    m_nInternalPressure = 0;
    const bool formRoad = window && formSelects;
    if (formRoad)
        UpdatePictureMirror();
    selection.OnSeleziona();
    selection.m_bLoading = loading;
    // Applied after the selection has run and the loading flag has its earlier value again.
    if (formRoad)
        selection.ApplyAirLineRule();
}
