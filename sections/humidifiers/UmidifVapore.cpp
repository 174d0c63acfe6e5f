// The steam humidifier: weights, drops, lengths, prices, texts and its row
// of SEZIONE_UMIDVAPORE. The selection is in UmidifVaporeSelect.cpp.

#include "sections/humidifiers/Umidificatore.h"

#include "db/DBCmdBase.h"
#include "db/DynamicCommand.h"
#include "platform/Helpers.h"
#include "db/Language.h"
#include "model/Offer.h"
#include "model/SectionPersistence.h"
#include "platform/Notifier.h"
#include "pricing/RowQuery.h"
#include "pricing/SectionPriceItems.h"
#include "pricing/SheetLines.h"
#include "sections/common/LengthFactor.h"
#include "sections/common/SectionCommon.h"

#include <algorithm>
#include <cmath>

using zolva::pricing::ColumnAsDouble;
using zolva::sections::CodeNumber;
using zolva::sections::GetText;

namespace {
// Save deletes from and inserts into this table, while Load spells the same name out inside its
// query, so a rename has to touch both places.
const QString kTable = QStringLiteral("SEZIONE_UMIDVAPORE");
// The shared weight, drop, length and text helpers get this set of separator ids.
// GetFormulaVariable sorts the same six ids into two groups by hand, so an id changed here has to
// be changed there too.
const CUmidificatore::SeparatorIds kSteamSeparators{214, 215, 216, 217, 844, 875};
} // namespace

CUmidifVapore::CUmidifVapore()
    : CUmidificatore(SECT_STEAM_HUMIDIFIER)
{
    m_strTemplate = QStringLiteral("umidifvapore.ogl");
    m_nTypeTextId = 10360;
    m_strTypeText = AppLanguage().GetText(10360);
    m_nPictureWidthShare = 20;
    // Two blank items stand here until CalcPrice resets the list to one item for kind 537 and to
    // none for the other kinds.
    m_arrPriceItems.assign(2, priceInfo());
    m_nPressureDropIndex = 14;
    LoadCatalogueAccessories(m_nType);
}

// Kind 537 sprays liquid water instead of steam, so its enthalpy is the specific heat of water
// times m_dTgIn: 20 degrees give 4186 * 20 = 83720 J/kg. The water is thereby taken to enter at
// the temperature of the inlet air.
double CUmidifVapore::AddedMoistureEnthalpy() const
{
    if (Kind() != 537)
        return CUmidificatore::AddedMoistureEnthalpy();
    return 4186.0 * m_dTgIn; // J/kg of liquid water
}

// The three kinds fed with steam (210, 716, 306) follow the offer's connection side, the rest its
// inspection side. Without an offer the result is 0.
int CUmidifVapore::GetServiceSide()
{
    if (!m_pOffer)
        return 0;
    const int k = Kind();
    return (k == 210 || k == 716 || k == 306) ? m_pOffer->latoattacchi : m_pOffer->latoispezione;
}

// Placeholder words in a price code are swapped for the codes that SelectProducers copied from the
// chosen producer row. PROD is tested first, so a code holding both words gets a producer code
// chosen by the control kind. ResetEquipment blanks these codes, hence they mean something only
// after a producer has been selected.
QString CUmidifVapore::GetSizedPriceCode(const QString &code)
{
    if (code.contains(QLatin1String("PROD")))
        return m_nControlKind == 1 ? m_strProducerCodes[0] : m_strProducerCodes[1];
    if (code.contains(QLatin1String("EXTRAMONT")))
        return m_strProducerCodes[2];
    return ISectionPricing::GetSizedPriceCode(code);
}

// Both arguments are ignored. With a drop separator the base class is asked with a fixed 100.0 and
// false; without one nothing is loaded and the attenuation stays as it was.
void CUmidifVapore::LoadAttenuation(double, bool)
{
    if (HasDropSeparator())
        CUmidificatore::LoadAttenuation(100.0, false);
}

// Keys are matched by containment and the first hit wins. A new key that contains an existing one
// has to be tested before it, or the shorter key would answer for it. Names that match none go to
// the base class, the one place where argument is used.
double CUmidifVapore::GetFormulaVariable(const QString &name, double argument)
{
    const auto has = [&name](const char *key) { return name.contains(QLatin1String(key)); };
    // After ResetEquipment this is -1, not 0, so a price formula can meet a negative count.
    if (has("NLANCE"))
        return m_nTubes;
    if (has("PORTATAUMID"))
        return m_dLanceFlow;
    if (has("ONOFF"))
        return m_nControlKind;
    if (has("INSTALLAZIONE"))
        return m_nSupplyScope;
    if (has("PORTVAP"))
        return m_dSteamFlow;
    if (has("H2ONATURALE"))
        return m_nWaterKind;
    // Price formulas see two separator groups, 0 and 1. An id outside both gives -1, which keeps
    // it apart from group 0.
    if (has("SEPHE")) {
        const int v = Separator();
        return (v == 214 || v == 215 || v == 844) ? 0 : (v == 216 || v == 217 || v == 875) ? 1 : -1;
    }
    // m_nHoles changes meaning with the kind: holes in the distributor tubes for 210, producers
    // for 306, distributors for 537. This key is useful for the kinds where it counts units.
    if (has("NCABINET"))
        return m_nHoles;
    if (has("NNOZZLE"))
        return m_nNozzles;
    return CUmidificatore::GetFormulaVariable(name, argument);
}

// Accessory 78 is the one whose change rebuilds the description. The fan update needs an offer,
// but the options flag is raised even without one.
void CUmidifVapore::OnAccessoryChanged(long accessoryId, long)
{
    if (accessoryId == 78)
        zolva::sections::UpdateDescription(*this);
    if (m_pOffer)
        m_pOffer->PostFanUpdateAt(std::int16_t(m_nPosition));
    m_bOptionsChanged = 1;
}

// ---- state, weight, drop and length ------------------------------------------------

bool CUmidifVapore::IsCalculated()
{
    // Asking for the state also writes it: m_bChanged is refreshed on each call, before
    // m_bCalculated is looked at. A caller must not expect this query to leave the section
    // untouched.
    const int k = Kind();
    // These are the kinds SelectSteamHumidifier can find equipment for, and they need a valid
    // selection on top of m_bCalculated. Another kind, such as 209, counts as calculated on
    // m_bCalculated alone.
    const bool selecting = k == 210 || k == 306 || k == 716 || k == 537;
    // The changed flag says that a selection is missing.
    m_bChanged = selecting && !m_bSelectionValid ? 1 : 0;
    if (!m_bCalculated)
        return false;
    return selecting ? m_bSelectionValid != 0 : true;
}

// The section's own weight is read from its weight row by tube count or kind, then the separator
// and the CBaseSect weight are added. m_dWeight is cleared before the checks so that an early
// return can't leave the previous weight standing.
double CUmidifVapore::GetWeight()
{
    m_dWeight = 0.0;
    if (!IsCalculated() || !m_pOffer)
        return 0.0;
    QVariantList row;
    if (!WeightRow(row))
        return 0.0;
    const int k = Kind();
    double w = 0.0;
    if (k == 210 || k == 306) {
        const int n = m_nTubes;
        // Columns cover tube counts in steps: three tubes read column 8, five read column 9. A
        // count outside 1 to 6, such as the -1 set by ResetEquipment, maps to 0, which means no
        // column and no weight from here.
        const int column = n == 1 ? 7 : (n == 2 || n == 3) ? 8 : (n == 4 || n == 5) ? 9 : n == 6 ? 10 : 0;
        w = column ? ColumnAsDouble(row, column) : 0.0;
    } else if (k == 716) {
        w = ColumnAsDouble(row, 13);
    }
    if (k == 306) {
        QVariantList producer, second;
        if (!zolva::sections::MachineRow(QStringLiteral("SELECT * FROM [PESI_PRODUTTORI] WHERE IDPRODUTTORE = ?"), m_nProducerId,
                                         producer))
            return w;
        const int control = m_nControlKind == 1 ? 2 : 3;
        w = ColumnAsDouble(producer, control);
        // 130 kg/h is also the limit above which SelectProducers counts two units, so the two
        // places have to change together.
        if (m_dSteamFlow <= 130.0)
            second = producer;
        else if (!zolva::sections::MachineRow(QStringLiteral("SELECT * FROM [PESI_PRODUTTORI] WHERE IDPRODUTTORE = ?"), 12,
                                              second))
            return w;
        w += m_nSupplyScope != 1 ? ColumnAsDouble(second, 4) : ColumnAsDouble(second, control);
    }
    // A column of 0 means that the separator has no weight of its own in the row, and nothing is
    // added.
    if (const int column = SeparatorWeightColumn(kSteamSeparators, Separator()))
        w += ColumnAsDouble(row, column);
    m_dWeight = w + CBaseSect::GetWeight();
    return m_dWeight;
}

// The separator is the sole source of drop here, growing with the square of the velocity: a factor
// of 4 at a velocity of 2.5 gives 4 * 6.25 = 25. A result of -1 tells the caller that nothing is
// calculated yet. The member keeps the unrounded drop, and just the returned value is rounded.
double CUmidifVapore::GetPressureDrop(int)
{
    if (!IsCalculated())
        return -1.0;
    const double v2 = AirVelocity() * AirVelocity();
    m_dSeparatorDrop = SeparatorDropFactor(kSteamSeparators, Separator()) * v2;
    return RoundValue(m_dSeparatorDrop, 1);
}

int CUmidifVapore::GetLength()
{
    // A preset length ends the method at once, so neither the separator's length nor
    // m_nLengthAddition is added to it here.
    if (int preset = 0; zolva::sections::PresetLength(*this, IsCalculated(), preset))
        return preset;
    const int k = Kind();
    int length = 0;
    if (k == 210 || k == 306 || k == 716) {
        // The three lengths come from the selection and depend on the section that follows
        // directly: index 0 is the normal case, 1 applies before a cell filter, 2 before a bag,
        // cell-bag, absolute or carbon filter. The last section in the list has no successor and
        // keeps index 0.
        length = m_anLengths[0];
        if (const CBaseSect *next = NextInList()) {
            const int t = next->m_nType;
            if (t == SECT_CELL_FILTER)
                length = m_anLengths[1];
            else if (t == SECT_BAG_FILTER || t == SECT_CELL_BAG_FILTER || t == SECT_ABSOLUTE_FILTER || t == SECT_CARBON_FILTER)
                length = m_anLengths[2];
        }
    } else if (k == 537) {
        // Lengths are tabulated at velocities 2.0, 2.5, 3.0 and 3.5 in size columns 32 to 35. The
        // clamp keeps the interpolation inside the table: slower or faster air uses the first or
        // last column.
        const double v = std::clamp(AirVelocity(), 2.0, 3.5);
        // Picks the lower table step: 2.7 gives trunc(1.4) = 1, so the length lies between columns
        // 33 and 34. At 3.5 the index is 3 and both ends are column 35, which avoids reading past
        // the table.
        const int i = std::clamp(int(std::trunc(2.0 * (v - 2.0))), 0, 3);
        const double a = SizeLength(32 + i), b = SizeLength(32 + std::min(i + 1, 3));
        // Interpolates, then goes to a multiple of ten, mostly upwards because of the 0.4. With a
        // = 600, b = 680 and a velocity of 2.7 the length is 600 + 2 * 80 * 0.2 = 632; 63.2 + 0.4
        // rounds to 64, so 640 results.
        length = int(10.0 * RoundValue((a + 2.0 * (b - a) * (v - (2.0 + 0.5 * i))) / 10.0 + 0.4, 0));
    }
    length += SeparatorLength(kSteamSeparators, Separator());
    // The stored length leaves m_nLengthAddition out, and the addition goes into the returned
    // value alone, so repeated calls don't pile it up.
    m_nComputedLength = ApplyLengthFactor(length);
    return m_nComputedLength + m_nLengthAddition;
}

// FillPriceBreakdown prints the result as the square metres of the internal metal parts.
// m_dSectionValue is refreshed before the base call: kind 210 sets it to zero, the others take
// size value 14.
double CUmidifVapore::GetPartValue()
{
    m_dSectionValue = Kind() == 210 ? 0.0 : SizeValue(14);
    return CBaseSect::GetPartValue();
}

// ---- price ----------------------------------------------------------------------

void CUmidifVapore::CalcPrice()
{
    // Cleared for all kinds, since a section switched away from 537 would otherwise keep the
    // system number of its earlier price run.
    m_nAtomisedSystem = 0;
    const bool atomised = Kind() == 537;
    // For 537 the nozzle item comes first; other kinds start with an empty list.
    // FillPriceBreakdown counts on this order when it looks for the metal price at index 1 or 0.
    m_arrPriceItems.assign(atomised ? 1 : 0, priceInfo());
    if (atomised) {
        zolva::pricing::LoadPriceItems(*this, {QStringLiteral("UGELLIARIAATOM")}, false);
        priceInfo &item = m_arrPriceItems[0];
        item.m_dQuantity = m_nNozzles;
        elemdistbase line;
        line.m_strDescription = m_strAtomised[0];
        line.m_strUnit = m_strAtomised[1];
        line.m_curItemPrice = item.m_curPrice;
        line.m_dQuantity = m_nNozzles;
        // An item that already points to a line of the list overwrites it. A negative or too large
        // index appends a line and stores its position, which keeps the item and its line tied
        // together.
        if (item.m_nBomLine >= 0 && size_t(item.m_nBomLine) < m_arrBomLines.size())
            m_arrBomLines[size_t(item.m_nBomLine)] = line;
        else {
            m_arrBomLines.push_back(line);
            item.m_nBomLine = std::int16_t(m_arrBomLines.size() - 1);
        }
        const double q = m_dSteamFlow;
        // The limits belong to the lower step: 60 gives 1, 230 gives 2, 290 gives 3 and 290.1
        // gives 5. The value 4 is not produced, and GetReportVariable has no text for it either.
        m_nAtomisedSystem = q <= 60.0 ? 1 : q <= 230.0 ? 2 : q <= 290.0 ? 3 : 5;
    }
    m_curSheetMetalCost = COleCurrency();
    CalcSheetMetalCost(-1, 0.0, nullptr, -1);
}

// ---- texts -----------------------------------------------------------------------

int CUmidifVapore::GetCodeSuffix(QStringList &lines)
{
    // Kinds without a text of their own add just the closing line below.
    switch (Kind()) {
    case 210: lines.append(GetText(101160)); break;
    case 209: lines.append(GetText(102230)); break;
    case 306: lines.append(GetText(102240)); break;
    default: break;
    }
    // The placeholder is cut out of the closing text. The result of the method is the index of the
    // last line, not the count: kind 210 on an empty list adds two lines and returns 1.
    lines.append(GetText(102400).replace(QLatin1String("(V1)"), QString()));
    return int(lines.size()) - 1;
}

QString &CUmidifVapore::GetDescriptionText(int pos, const QString &text, QString &out)
{
    return GetAccessoryValueText(pos, text, out);
}

namespace {

// "%d + %d" or "%d" of the tube rows by count and flow.
QString TubeCountText(int t, double flow)
{
    // Two tubes are settled first, because the general rule below would turn them into "2 + 0"
    // from 240 kg/h on.
    if (t == 2)
        return flow >= 120.0 ? QStringLiteral("1 + 1") : QStringLiteral("2");
    if (t < 2)
        return QString::number(t);
    // From 120 kg/h one tube is listed apart, from 240 two: three tubes read "3" at 100 kg/h, "1 +
    // 2" at 150 and "2 + 1" at 250. The 240 test has to come first, since such a flow passes the
    // 120 test as well.
    if (flow >= 240.0)
        return QStringLiteral("2 + %1").arg(t - 2);
    if (flow >= 120.0)
        return QStringLiteral("1 + %1").arg(t - 1);
    return QString::number(t);
}

} // namespace

// The variable's number decides what is printed, and numbers unknown here go to the base class.
// The text is written to out, which is also what the cases below return.
QString &CUmidifVapore::GetReportVariable(int pos, const QString &text, QString &out)
{
    const int n = CodeNumber(pos, text);
    const int k = Kind();
    const int material = m_pOffer ? m_pOffer->matBacinella : 0;
    // A single blank is the default answer, so a variable that doesn't apply to the current kind
    // prints as empty space.
    out = QStringLiteral(" ");
    switch (n) {
    case 1:
        switch (k) {
        case 209: {
            const QString mat = material == 1 ? GetText(98160) : material == 2 ? GetText(98170) : material == 3 ? GetText(98150) : QString();
            out = GetText(101070).replace(QLatin1String("(V2)"), mat).replace(QLatin1String("(V3)"), QString());
            return out;
        }
        case 210:
            out = GetText(101110)
                      .replace(QLatin1String("(V1)"), QString::asprintf("%.2f", m_dSteamFlow))
                      .replace(QLatin1String("(V2)"), QStringLiteral(" "));
            return out;
        case 306: {
            const QString control = m_nControlKind == 0 ? GetText(101130) : m_nControlKind == 1 ? GetText(101140) : GetText(101150);
            out = GetText(101120)
                      .replace(QLatin1String("(V1)"), QString::number(int(m_dProducerCapacity)))
                      .replace(QLatin1String("(V2)"), GetText(90375))
                      .replace(QLatin1String("(V3)"), control)
                      .replace(QLatin1String("(V4)"), QStringLiteral(" "));
            return out;
        }
        case 537: out = GetText(20313); return out;
        case 716:
            out = GetText(130970)
                      .replace(QLatin1String("(V1)"), QString::asprintf("%.2f", m_dSteamFlow))
                      .replace(QLatin1String("(V2)"), QStringLiteral(" "));
            return out;
        default: break;
        }
        // Kinds without an opening text of their own arrive here and share the tray text of case
        // 2.
        [[fallthrough]];
    case 2:
        if (m_pOffer && m_pOffer->TIPObac == 1) {
            const QString mat = material == 1 ? GetText(26110) : material == 3 ? GetText(26105) : material == 8 ? GetText(26108) : QString();
            out = GetText(100915).replace(QLatin1String("(V1)"), mat);
        }
        return out;
    case 5:
        if (HasDropSeparator()) {
            // The drop of the chosen separator, selected or not.
            m_dSeparatorDrop = SeparatorDropFactor(kSteamSeparators, Separator()) * AirVelocity() * AirVelocity();
            // Worked out here and not through GetPressureDrop, which answers -1 as long as the
            // section isn't calculated. An empty separator line leaves the blank in place.
            if (const QString line = SeparatorLine(kSteamSeparators, Separator(), m_dSeparatorDrop); !line.isEmpty())
                out = line;
        }
        return out;
    case 7: out = QString::asprintf("%.1f", m_dSteamFlow); return out;
    // A section without distributors or nozzles (one made ready for them)
    // prints no count, no diameter and no caption for them.
    case 10:
        if ((k == 537 ? m_nNozzles : m_nTubes) <= 0)
            return out;
        if (k == 716)
            out = m_nTubes == 1 ? GetText(130951) : GetText(130961);
        else if (k == 537)
            out = m_nNozzles == 1 ? GetText(131230) : GetText(131240);
        else
            out = m_nTubes == 1 ? GetText(130950) : GetText(130960);
        return out;
    case 11:
        if ((k == 537 ? m_nNozzles : m_nTubes) > 0)
            out = k == 537 ? QString::number(m_nNozzles) : TubeCountText(m_nTubes, m_dSteamFlow);
        return out;
    case 12:
        // For 537 m_dHoleDiameter doesn't hold a diameter: SelectAtomisedWater stores the output
        // of one nozzle in it.
        if ((k == 537 ? m_dHoleDiameter : m_dTubeDiameter) <= 0.0)
            return out;
        if (k == 537)
            out = QString::asprintf("%.1f", m_dHoleDiameter);
        else if (m_nTubes >= 2 && m_dSteamFlow >= 120.0)
            out = QString::asprintf("%.1f - %.1f", 60.3, m_dTubeDiameter);
        else
            out = QString::asprintf("%.1f", m_dTubeDiameter);
        return out;
    case 13:
        out = k == 537 ? GetText(131210)
                       : GetText(103010).replace(QLatin1String("(V1)"), k == 716 ? QString::asprintf("%.1f Bar", m_dPressure)
                                                                               : QStringLiteral("Atm."));
        return out;
    case 15:
        if (k == 716)
            out = QString::asprintf("%.1f", m_dPressure);
        return out;
    case 20: if (k == 306) out = GetText(131190); return out;
    case 21: if (k == 306) out = QString::number(m_nHoles); return out;
    case 22: if (k == 306) out = GetText(131200); return out;
    // With two producers the first is the 130 kg/h unit, and m_dProducerCapacity belongs to the
    // second: a capacity of 45 prints as "130+45.0".
    case 23:
        if (k == 306)
            out = m_nHoles == 1 ? QString::asprintf("%.1f", m_dProducerCapacity) : QString::asprintf("130+%.1f", m_dProducerCapacity);
        return out;
    case 24:
        if (k == 306 || k == 537)
            out = GetText(130540) + QStringLiteral("   ") + (m_nSupplyScope == 1 ? GetText(130510) : GetText(130520));
        return out;
    case 25:
        if (k == 306)
            out = GetText(130530) + QStringLiteral("   ") + (m_nControlKind == 1 ? GetText(130490) : GetText(130500));
        else if (k == 537)
            out = GetText(130570) + QStringLiteral("   ") + (m_nWaterKind == 1 ? GetText(130580) : GetText(130590));
        return out;
    case 26: if (k == 537 || k == 306) out = GetText(131250); return out;
    case 30:
        // CalcPrice sets the system number, so this text stays blank until the price has been
        // calculated.
        if (k == 537) {
            switch (m_nAtomisedSystem) {
            case 1: out = GetText(131310); break;
            case 2: out = GetText(131320); break;
            case 3: out = GetText(131330); break;
            case 5: out = GetText(131350); break;
            default: break;
            }
        }
        return out;
    case 102995: out = k == 537 ? GetText(102996) : GetText(102995); return out;
    case 131180: if (k == 716) out = GetText(131180); return out;
    default: return CUmidificatore::GetReportVariable(pos, text, out);
    }
}

// Writes a heading for the kind, its equipment lines, the metal parts and at last the accessories
// into the grid. It calculates no prices itself and shows what CalcPrice left in m_arrPriceItems,
// so that has to run first.
void CUmidifVapore::FillPriceBreakdown(CCoreGrid *grid)
{
    if (!grid)
        return;
    zolva::pricing::CSheetLines lines(*grid);
    const int k = Kind();
    const double q = m_dSteamFlow;
    switch (k) {
    case 210: lines.Add(QStringLiteral("Steam humidification with steam distributor ")); break;
    case 716: lines.Add(QStringLiteral("Steam humidification Pressure with steam distributor ")); break;
    case 306: lines.Add(QStringLiteral("Steam humidification with producer")); break;
    case 537: lines.Add(QStringLiteral("Steam nozzle humification")); break;
    default: lines.Add(QString()); break;
    }
    if (k == 210) {
        lines.Add(QString::asprintf("Steam qty%.2f kg/h - Number of holes %d - Diameter %.0f", q, m_nHoles, m_dHoleDiameter));
        // The limits of 120 and 240 kg/h match those of TubeCountText, so sheet and report split
        // the tubes alike. The last two branches write out three tubes, the most
        // SelectDistributorTubes chooses.
        if (m_nTubes == 1 || q < 120.0)
            lines.Add(QString::asprintf("Number of tubes %d - Diameter %.1f", m_nTubes, m_dTubeDiameter));
        else if (m_nTubes == 2)
            lines.Add(QString::asprintf("Number of tubes %d - Diameter 60.3-%.1f", m_nTubes, m_dTubeDiameter));
        else if (q >= 240.0)
            lines.Add(QString::asprintf("Number of tubes 2+1 - Diameter 60.3-%.1f", m_dTubeDiameter));
        else
            lines.Add(QString::asprintf("Number of tubes 1+2 - Diameter 60.3-%.1f", m_dTubeDiameter));
    } else if (k == 716) {
        lines.Add(QString::asprintf("Steam flow %.2f kg/h - Pressure %.2f Bar", q, m_dPressure));
        // For 716 the hole count sits in m_nNozzles, because SelectPressureNozzles doesn't fill
        // m_nHoles.
        lines.Add(QString::asprintf("Number of vert. tubes %d  - Total number of holes %d", m_nTubes, int(m_nNozzles)));
        lines.Add(QString::asprintf("Diameter tubes %.1f - Diameter holes %.1f", m_dTubeDiameter, m_dHoleDiameter));
    } else if (k == 537) {
        lines.Add(QString::asprintf("Flow H2O %.2f l/h- Number of holes %d - Flow %.1f", q, int(m_nNozzles), m_dHoleDiameter));
        lines.Add(QString::asprintf("Number of tubes %d - N\u00b0 Distributors %d", m_nTubes, m_nHoles));
        lines.Add(QString::asprintf("N\u00b0 %d water and air compr. nozzles", int(m_nNozzles)),
                  zolva::pricing::EuroAmount(m_arrPriceItems.empty() ? COleCurrency() : m_arrPriceItems[0].m_curPrice));
    } else if (k == 306) {
        // SelectProducers adds the two tubes of the 130 kg/h unit to those of the second one. The
        // split line takes them off again: a second unit with 3 tubes is stored as 5 and prints as
        // "2 + 3".
        if (m_nHoles <= 1)
            lines.Add(QString::asprintf("N\u00b0 %d producers N\u00b0%d tubes %s/%.0f kg/h", m_nHoles, m_nTubes,
                                        qUtf8Printable(FormatNumber(q, 0)), m_dProducerCapacity));
        else
            lines.Add(QString::asprintf("N\u00b0 %d producers N\u00b0%d + %d tubes %d/%.0f kg/h", m_nHoles, 2, m_nTubes - 2, 130,
                                        m_dProducerCapacity));
    }
    // The nozzle item of 537 occupies index 0 and pushes the metal price to index 1. A list too
    // short for that index shows a blank amount.
    const size_t metal = k == 537 ? 1 : 0;
    lines.Add(QString::asprintf("Internal metal parts mq. %.2f ", GetPartValue()),
              zolva::pricing::EuroAmount(metal < m_arrPriceItems.size() ? m_arrPriceItems[metal].m_curPrice : COleCurrency()));
    zolva::pricing::FillAccessoryPriceGrid(*this, grid);
}

// ---- SEZIONE_UMIDVAPORE --------------------------------------------------------------

bool CUmidifVapore::Save(int offerRowId, int sectionId, int third, CDBCmdBase &db)
{
    // The row of the last save goes first; a failed delete fails the save.
    if (!zolva::offerte::DeleteSectionRows(db, kTable, *this))
        return false;
    if (!CUmidificatore::Save(offerRowId, sectionId, third, db))
        return false;
    // The inputs are kept whether or not a selection stands, so that the
    // reopened section can be selected again.
    return zolva::offerte::InsertSectionRow(db, kTable,
                                            {{QStringLiteral("IDOFFER"), offerRowId},
                                             {QStringLiteral("IDSEZOFFERTA"), sectionId},
                                             {QStringLiteral("IdProduttore"), m_nProducerId},
                                             {QStringLiteral("portataVapore"), RoundValue(m_dSteamFlow, 2)},
                                             {QStringLiteral("posComboProduttori"), m_nWaterKind},
                                             {QStringLiteral("tipoControllo"), m_nControlKind},
                                             {QStringLiteral("tipoUmidif"), m_nGroup},
                                             {QStringLiteral("TGIN"), RoundValue(m_dTgIn, 2)},
                                             {QStringLiteral("UMGIN"), RoundValue(m_dUmIn, 2)},
                                             {QStringLiteral("FORNITURA"), m_nSupplyScope},
                                             {QStringLiteral("PRESS"), RoundValue(m_dPressure, 2)}});
}

// Restores the inputs, while tubes, nozzles and lengths aren't columns of this table and come from
// a new selection. A section without a row in the table fails to load.
bool CUmidifVapore::Load(CDynamicCommand &rows, int offerRowId, int sectionId)
{
    if (!CUmidificatore::Load(rows, offerRowId, sectionId))
        return false;
    CDynamicCommand cmd;
    if (!zolva::sections::OpenOfferRows(*this, cmd, QStringLiteral("SELECT * FROM SEZIONE_UMIDVAPORE WHERE IDSEZOFFERTA = ?"),
                                        {sectionId})
        || cmd.IsEOF())
        return false;
    // Columns are read by position, in the order of Save's list: 4 is IdProduttore and 12 is
    // PRESS. A column put in front of these would shift all the reads. Names and members differ in
    // places: posComboProduttori carries m_nWaterKind and tipoUmidif carries m_nGroup.
    m_nProducerId = cmd.GetLong(4);
    m_dSteamFlow = cmd.GetDouble(5);
    m_nWaterKind = cmd.GetLong(6);
    m_nControlKind = cmd.GetLong(7);
    m_nGroup = cmd.GetLong(8);
    m_dTgIn = cmd.GetDouble(9);
    m_dUmIn = cmd.GetDouble(10);
    // A row without a supply scope counts as scope 1. A missing pressure becomes 0.0, which
    // SelectPressureNozzles turns down, so a 716 section needs one entered before it can be
    // selected.
    m_nSupplyScope = cmd.IsNull(11) ? 1 : cmd.GetLong(11);
    m_dPressure = cmd.IsNull(12) ? 0.0 : cmd.GetDouble(12);
    cmd.Close();
    m_nIdSezOfferta = sectionId;
    return true;
}
