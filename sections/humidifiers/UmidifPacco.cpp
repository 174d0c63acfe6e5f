// The pack (18) and nozzle (19) humidifiers: lengths, weights, pressure
// drops, formula variables, data-sheet codes and offer lines.

#include "sections/humidifiers/Umidificatore.h"

#include "platform/Helpers.h"
#include "db/Language.h"
#include "model/Offer.h"
#include "pricing/RowQuery.h"
#include "pricing/SectionPriceItems.h"
#include "pricing/SheetLines.h"
#include "sections/common/LengthFactor.h"
#include "sections/common/SectionCommon.h"

using zolva::pricing::ColumnAsDouble;
using zolva::sections::CodeNumber;
using zolva::sections::GetText;

namespace {

// A null neighbour counts as neither coil nor humidifier, so the callers in GetLength need no test
// of their own at the end of a line.
bool IsCoilOrHumidifier(const CBaseSect *s) { return s && IsCoilOrHumidifierType(s->m_nType); }

// The offer lines of both kinds: title, metal parts, accessories.
void AddMetalLine(CBaseSect &s, CCoreGrid &grid, const QString &title, double partValue)
{
    zolva::pricing::CSheetLines lines(grid);
    lines.Add(title);
    // The amount is the first price item's. The array can be empty, since PriceSheetMetalOnly
    // clears it, and the line then shows a zero amount instead of reading past the end.
    lines.Add(QString::asprintf("Internal metal parts mq. %.2f ", partValue),
              zolva::pricing::EuroAmount(s.m_arrPriceItems.empty() ? COleCurrency() : s.m_arrPriceItems[0].m_curPrice));
    zolva::pricing::FillAccessoryPriceGrid(s, &grid);
}

// Both kinds are priced through the price list's formulas: of their own
// only the sheet metal.
void PriceSheetMetalOnly(CBaseSect &s)
{
    COffer *u = s.GetOffer();
    // The items and the cost are reset first so that nothing from an earlier calculation remains.
    // Without a unit the Viteria argument is 1.
    s.m_arrPriceItems.clear();
    s.m_curSheetMetalCost = COleCurrency();
    zolva::pricing::PricingOf(s)->CalcSheetMetalCost(u ? u->Viteria : 1, 0.0, nullptr, -1);
}

// The order of the six ids is significant: the base's length, weight, drop and text helpers take
// either set, so ids at the same position play the same part. 876 of the pack stands where 878 of
// the nozzles does.
const CUmidificatore::SeparatorIds kPackSeparators{184, 185, 186, 187, 843, 876};
const CUmidificatore::SeparatorIds kNozzleSeparators{197, 198, 199, 200, 877, 878};

} // namespace

// ---- pack ----------------------------------------------------------------------

CUmidifPacco::CUmidifPacco()
    : CUmidificatore(SECT_PACK_HUMIDIFIER)
{
    m_nTypeTextId = 10370;
    m_strTypeText = AppLanguage().GetText(10370);
    m_nPictureWidthShare = 20;
    m_arrPriceItems.assign(2, priceInfo());
    m_strTemplate = QStringLiteral("umidifpacco.ogl");
    // The value OnAccessoryChanged gives to a pack without pump, so a new section starts
    // consistent with that rule.
    m_nPressureDropIndex = 10;
    LoadCatalogueAccessories(m_nType);
}

int CUmidifPacco::GetServiceSide() { return m_pOffer ? m_pOffer->latoattacchi : 0; }

double CUmidifPacco::AdiabaticEfficiency() const
{
    switch (Pack()) {
    case 678: return 50.0;
    case 309: return 80.0;
    case 819: return 85.0;
    // Covers pack 308 and any unlisted value; the report and offer texts use the same 60% for
    // their remaining case.
    default: return 60.0;
    }
}

void CUmidifPacco::LoadAttenuation(double, bool)
{
    const int pack = Pack();
    // The arguments received are ignored; the pack alone selects the key: 51 for 309, 52 for 819,
    // 50 for the others. A drop separator adds a second call with key 100, made after the pack's
    // and with the flag set.
    CUmidificatore::LoadAttenuation(pack == 309 ? 51.0 : pack == 819 ? 52.0 : 50.0, false);
    if (HasDropSeparator())
        CUmidificatore::LoadAttenuation(100.0, true);
}

double CUmidifPacco::GetFormulaVariable(const QString &name, double argument)
{
    // Matches by substring, so a longer name that contains DIMPACCO is answered here too, before
    // the tests below. The results are the pack depths that the report gives in mm.
    if (name.contains(QLatin1String("DIMPACCO"))) {
        const int pack = Pack();
        return pack == 309 ? 200 : pack == 819 ? 300 : 100;
    }
    if (name.contains(QLatin1String("SEPHE"))) {
        const int v = Separator();
        // Splits the separators into two groups, 0 and 1; -1 tells the formula that none of the
        // six is chosen.
        return (v == 184 || v == 185 || v == 843) ? 0 : (v == 186 || v == 187 || v == 876) ? 1 : -1;
    }
    if (name == QLatin1String("QTACOMPOSIZIONE")) {
        // The local starts from the separator and the scan is skipped when there is one. The scan
        // covers the whole unit, this section included, so 1 remains for a section without
        // separator whose unit is null or lists no pack humidifier.
        bool pack = HasDropSeparator();
        for (int i = 0; m_pOffer && !pack && i < m_pOffer->GetSectionCount(); ++i)
            pack = m_pOffer->GetSection(i)->m_nType == SECT_PACK_HUMIDIFIER;
        return pack ? 2 : 1;
    }
    return CUmidificatore::GetFormulaVariable(name, argument);
}

void CUmidifPacco::CalcPrice() { PriceSheetMetalOnly(*this); }

void CUmidifPacco::OnAccessoryChanged(long, long)
{
    // Derived from the section's current options, not from the arguments, so the options must be
    // stored before this call. Pack 819 with pump gives 31, other pumped packs 11, and no pump 10
    // whatever the pack.
    m_nPressureDropIndex = !HasPump() ? 10 : Pack() == 819 ? 31 : 11;
    m_bOptionsChanged = 1;
    if (m_pOffer)
        m_pOffer->PostFanUpdateAt(std::int16_t(m_nPosition));
}

// Combines the flag kept by the form with the unit's OPZIONEGRANDEZZA. When this is false,
// GetWeight returns 0 and GetPressureDrop returns -1.
bool CUmidifPacco::IsCalculated() { return m_bCalculated && !(m_pOffer && m_pOffer->OPZIONEGRANDEZZA); }

int CUmidifPacco::GetHeightAllowance(AllowanceLayout)
{
    if (!HasPump())
        return 280;
    // The machine id only matters with a pump: 22 gives 360 and 23 gives 380.
    return m_nLastMachineId < 23 ? 360 : 380;
}

int CUmidifPacco::GetLength()
{
    // A preset length ends the calculation at once, so m_nComputedLength keeps its former value in
    // that case.
    if (int preset = 0; zolva::sections::PresetLength(*this, IsCalculated(), preset))
        return preset;
    const int pack = Pack();
    // The depth beyond the 100 mm pack: 200 - 100 = 100 for 309 and 300 - 100 = 200 for 819.
    const int deeper = pack == 309 ? 100 : pack == 819 ? 200 : 0;
    int length = 0;
    if (m_pOffer && m_pOffer->IsExecutionType3(false)) {
        const COffer &u = *m_pOffer;
        // Under execution type 3 the length is built from the pack and its two sides. For pack 309
        // with a drop separator and 85 on both sides it is SizeLength(2) - 100 + 100 + 120 + 85 +
        // 85, that is SizeLength(2) + 290, before the separator's own length and the factor.
        length = SizeLength(2) - 100 + deeper;
        const CBaseSect *prev = u.GetPrevSectionOnLine(m_nPosition, 1);
        const CBaseSect *next = u.GetNextSectionOnLine(m_nPosition, 1);
        if (HasDropSeparator())
            length += 120;
        // A side gets 135 when the module ends there or the neighbour is neither coil nor
        // humidifier. At the end of the line or against a plenum 50 comes off again, leaving 85.
        // Between two coils or humidifiers inside a module nothing is added.
        if (IsFirstInModule() || !IsCoilOrHumidifier(prev)) {
            length += 135;
            if (IsFirstOfLine() || (prev && prev->m_nType == SECT_PLENUM))
                length -= 50;
        }
        if (IsLastInModule() || !IsCoilOrHumidifier(next)) {
            length += 135;
            if (IsLastOfLine() || (next && next->m_nType == SECT_PLENUM))
                length -= 50;
        }
    } else {
        length = SizeLength(HasPump() ? 3 : 2) + deeper;
    }
    length += SeparatorLength(kPackSeparators, Separator());
    // The factor applies to the computed part only; m_nLengthAddition is added afterwards,
    // unscaled, and is not part of the stored length.
    m_nComputedLength = ApplyLengthFactor(length);
    return m_nComputedLength + m_nLengthAddition;
}

double CUmidifPacco::GetWeight()
{
    if (!IsCalculated())
        return 0.0;
    QVariantList row;
    if (!WeightRow(row))
        return 0.0;
    const int pack = Pack();
    // The numbers are column positions in the weight row, so they depend on the column order of
    // the query behind WeightRow. Column 3 serves 308 and any unlisted pack.
    double w = ColumnAsDouble(row, pack == 678 ? 2 : pack == 309 ? 4 : pack == 819 ? 23 : 3);
    // Column 0 means that the separator has no weight of its own to add.
    if (const int column = SeparatorWeightColumn(kPackSeparators, Separator()))
        w += ColumnAsDouble(row, column);
    m_dWeight = w + CBaseSect::GetWeight();
    return m_dWeight;
}

double CUmidifPacco::GetPressureDrop(int)
{
    if (!IsCalculated())
        return -1.0;
    const double v2 = AirVelocity() * AirVelocity();
    const int pack = Pack();
    // The drop grows with the square of the velocity. At 2.5 the square is 6.25, so pack 309 gives
    // 8.4 * 6.25 = 52.5, and with separator 876 the total is 59.5. Both parts stay in members
    // because the report reads the separator's alone.
    m_dPackDrop = (pack == 678 || pack == 308) ? 4.2 * v2 : pack == 819 ? 12.6 * v2 : 8.4 * v2;
    // Separator 876 drops a fixed 7 Pa.
    m_dSeparatorDrop = Separator() == 876 ? 7.0 : SeparatorDropFactor(kPackSeparators, Separator()) * v2;
    return RoundValue(m_dPackDrop + m_dSeparatorDrop, 1);
}

double CUmidifPacco::GetPartValue()
{
    // Set before the base's GetPartValue is called: the pack contributes no section value, unlike
    // the nozzles, which take theirs from the size table.
    m_dSectionValue = 0.0;
    return CBaseSect::GetPartValue();
}

QString &CUmidifPacco::GetDescriptionText(int pos, const QString &text, QString &out)
{
    return GetAccessoryValueText(pos, text, out);
}

QString &CUmidifPacco::GetReportVariable(int pos, const QString &text, QString &out)
{
    const int n = CodeNumber(pos, text);
    const int pack = Pack();
    const bool pumped = pack != 678 && HasPump();
    // A single blank is the answer for a known code that has nothing to show, such as the pump's
    // data on a pack without pump.
    out = QStringLiteral(" ");
    switch (n) {
    case 1: {
        const QString packText = pack == 309   ? QStringLiteral("200 mm eff. 80%")
                                 : pack == 819 ? QStringLiteral("300 mm eff. 85%")
                                 : pack == 678 ? QStringLiteral("100 mm eff. 50%")
                                 : HasPump()   ? QStringLiteral("100 mm eff. 60%")
                                               : QStringLiteral("100 eff. 60%");
        out = (HasPump() ? GetText(100170) : GetText(100180)).replace(QLatin1String("(V1)"), packText);
        return out;
    }
    case 2:
        if (pumped)
            out = QString::asprintf("%.2f", m_adPump[0]);
        return out;
    case 3:
        if (pumped)
            out = QString::asprintf("%.2f", m_adPump[1]);
        return out;
    case 4:
        if (pumped)
            out = QStringLiteral("400V/3ph/50HZ");
        return out;
    case 5:
        if (HasDropSeparator()) {
            // Called for its side effect: it refreshes m_dSeparatorDrop, which the line below
            // prints. Without it the text could carry the drop of an earlier velocity or
            // separator.
            GetPressureDrop(0);
            if (const QString line = SeparatorLine(kPackSeparators, Separator(), m_dSeparatorDrop); !line.isEmpty())
                out = line;
        }
        return out;
    case 6: {
        const int v = GetAccessoryValue(humidifier_option::kTank);
        // Value 387 leaves the blank; any value other than 388 and 933 falls to text 100110.
        if (v != 387)
            out = v == 388 ? GetText(102440) : v == 933 ? GetText(102445) : GetText(100110);
        return out;
    }
    case 7:
    // Answered with the blank here so that these codes do not reach the base's handling.
    case 8: return out;
    case 9:
        if (GetAccessoryValue(humidifier_option::kTopUp) == 273)
            out = GetText(12090);
        return out;
    case 10: out = GetAccessoryValue(humidifier_option::kPackMaterial) == 869 ? GetText(132870) : GetText(132860); return out;
    case 131150: if (pumped) out = GetText(131150); return out;
    case 131160: if (pumped) out = GetText(131160); return out;
    case 131170: if (pumped) out = GetText(131170); return out;
    case 131171: if (pumped) out = GetText(131171); return out;
    case 131172: if (pumped) out = GetText(131172); return out;
    default: return CUmidificatore::GetReportVariable(pos, text, out);
    }
}

void CUmidifPacco::FillPriceBreakdown(CCoreGrid *grid)
{
    if (!grid)
        return;
    const int pack = Pack();
    const QString title = pack == 678   ? QStringLiteral("Deck humidifer 100 mm eff. 50%")
                          : pack == 309 ? QStringLiteral("Deck humidifer with pump 200 mm eff 80%")
                          : pack == 819 ? QStringLiteral("Deck humidifer with pump 300 mm eff 85%")
                                        : QStringLiteral("Deck humidifer with pump  100 mm eff. 60%");
    AddMetalLine(*this, *grid, title, GetPartValue());
}

// ---- nozzles ---------------------------------------------------------------------

CUmidifUgelli::CUmidifUgelli()
    : CUmidificatore(SECT_NOZZLE_HUMIDIFIER)
{
    m_nTypeTextId = 10380;
    m_strTypeText = AppLanguage().GetText(10380);
    m_nPictureWidthShare = 20;
    m_arrPriceItems.assign(2, priceInfo());
    m_strTemplate = QStringLiteral("UmidifUgelli.ogl");
    m_nPressureDropIndex = 12;
    LoadCatalogueAccessories(m_nType);
}

int CUmidifUgelli::GetServiceSide() { return m_pOffer ? m_pOffer->latoattacchi : 0; }

double CUmidifUgelli::AdiabaticEfficiency() const
{
    switch (Tube()) {
    case 677: return 45.0;
    case 205: return 60.0;
    // Covers tube 206 and any unlisted value, matching the double tube title in
    // FillPriceBreakdown.
    default: return 70.0;
    }
}

void CUmidifUgelli::LoadAttenuation(double, bool)
{
    // Value 676 stands for no separator here and in the report. The tube itself loads no
    // attenuation, so nothing is loaded in that case.
    if (Separator() != 676)
        CUmidificatore::LoadAttenuation(100.0, false);
}

void CUmidifUgelli::CalcPrice() { PriceSheetMetalOnly(*this); }

int CUmidifUgelli::GetHeightAllowance(AllowanceLayout)
{
    if (!HasPump())
        return 280;
    return m_nLastMachineId < 23 ? 360 : 380;
}

int CUmidifUgelli::GetLength()
{
    if (int preset = 0; zolva::sections::PresetLength(*this, IsCalculated(), preset))
        return preset;
    int length = 0;
    // Execution type 3 uses column 4 whatever the tube or pump, in line with the form, which holds
    // such units to tube 677 and 192. Otherwise tube 206 has its own column, and for the other
    // tubes the pump decides between 5 and 4.
    if (m_pOffer && m_pOffer->IsExecutionType3(false))
        length = SizeLength(4);
    else
        length = Tube() == 206 ? SizeLength(6) : SizeLength(HasPump() ? 5 : 4);
    length += SeparatorLength(kNozzleSeparators, Separator());
    m_nComputedLength = ApplyLengthFactor(length);
    return m_nComputedLength + m_nLengthAddition;
}

double CUmidifUgelli::GetWeight()
{
    if (!IsCalculated())
        return 0.0;
    QVariantList row;
    if (!WeightRow(row))
        return 0.0;
    const int tube = Tube();
    double w = ColumnAsDouble(row, tube == 677 ? 5 : tube == 205 ? 6 : 7);
    if (const int column = SeparatorWeightColumn(kNozzleSeparators, Separator()))
        w += ColumnAsDouble(row, column);
    m_dWeight = w + CBaseSect::GetWeight();
    return m_dWeight;
}

double CUmidifUgelli::GetPressureDrop(int)
{
    if (!IsCalculated())
        return -1.0;
    const double v2 = AirVelocity() * AirVelocity();
    // Only the separator resists the air in this calculation; the tube adds nothing, so a zero
    // factor gives a zero drop.
    m_dSeparatorDrop = SeparatorDropFactor(kNozzleSeparators, Separator()) * v2;
    return RoundValue(m_dSeparatorDrop, 1);
}

double CUmidifUgelli::GetPartValue()
{
    // The column depends on the pump and is read before the base's GetPartValue runs.
    m_dSectionValue = SizeValue(HasPump() ? 12 : 11);
    return CBaseSect::GetPartValue();
}

QString &CUmidifUgelli::GetDescriptionText(int pos, const QString &text, QString &out)
{
    return GetAccessoryValueText(pos, text, out);
}

QString &CUmidifUgelli::GetReportVariable(int pos, const QString &text, QString &out)
{
    const int n = CodeNumber(pos, text);
    // The pump pair of the tube: the double tube's or the single tube's.
    const size_t pair = Tube() == 206 ? 4 : 2;
    out = QStringLiteral(" ");
    switch (n) {
    case 1: {
        const int pump = GetAccessoryValue(humidifier_option::kNozzlePump);
        const QString pumpText = pump == 192 ? GetText(99040) : pump == 193 ? GetText(99030) : QString();
        // A pump value other than 192 and 193 gives an empty text, so the placeholder disappears
        // from the sentence instead of being printed. The second and third placeholders are
        // removed in the same way.
        out = GetText(100970)
                  .replace(QLatin1String("(V1)"), pumpText)
                  .replace(QLatin1String("(V2)"), QString())
                  .replace(QLatin1String("(V3)"), QString());
        return out;
    }
    case 2:
        if (HasPump())
            out = QString::asprintf("%.2f", m_adPump[pair]);
        return out;
    case 3:
        if (HasPump())
            out = QString::asprintf("%.2f", m_adPump[pair + 1]);
        return out;
    case 4:
        if (HasPump())
            out = QStringLiteral("400V/3ph/50HZ");
        return out;
    case 5:
        if (Separator() != 676) {
            // Refreshes m_dSeparatorDrop for the text below; an empty line leaves the blank in
            // place.
            GetPressureDrop(0);
            if (const QString line = SeparatorLine(kNozzleSeparators, Separator(), m_dSeparatorDrop); !line.isEmpty())
                out = line;
        }
        return out;
    case 131150: if (HasPump()) out = GetText(131150); return out;
    case 131160: if (HasPump()) out = GetText(131160); return out;
    case 131170: if (HasPump()) out = GetText(131170); return out;
    case 131171: if (HasPump()) out = GetText(131171); return out;
    case 131172: if (HasPump()) out = GetText(131172); return out;
    default: return CUmidificatore::GetReportVariable(pos, text, out);
    }
}

void CUmidifUgelli::FillPriceBreakdown(CCoreGrid *grid)
{
    // Without a grid nothing is computed, not even the part value, which would otherwise update
    // m_dSectionValue.
    if (!grid)
        return;
    const int tube = Tube();
    const QString title = tube == 677   ? QStringLiteral("Nozzle humidifier single tube  eff 45% ")
                          : tube == 205 ? QStringLiteral("Nozzle humidifier with pump single tube eff. 60%")
                                        : QStringLiteral("Nozzle humidifier with pump double tube eff. 70%");
    AddMetalLine(*this, *grid, title, GetPartValue());
}
