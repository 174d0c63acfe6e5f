// What the unit asks of a coil to lay it out, weigh and price it: the
// header connection diameter, the depth and length along the unit, the
// height and width allowances, the air pressure drop, the weight, the two
// price items and their breakdown, the formula variables and the valve
// price tokens. Every coil kind takes these.

#include "sections/coils/BatteriaSect.h"

#include "db/CachedTables.h"
#include "platform/ConstantTables.h"
#include "db/DatabaseHolders.h"
#include "platform/Helpers.h"
#include "platform/Options.h"
#include "db/PriceLists.h"
#include "db/Prezzi.h"
#include "platform/AppState.h"
#include "model/Offer.h"
#include "pricing/PriceLookups.h"
#include "pricing/RowQuery.h"
#include "pricing/SectionPriceItems.h"
#include "pricing/SheetLines.h"
#include "sections/common/LengthFactor.h"
#include "sections/humidifiers/Umidificatore.h"

#include <cmath>

namespace {

constexpr QChar kInch = QLatin1Char('"');

// Coil depth (mm) of geometry 94 by header and rows 1-15.
struct DepthRow {
    const char *header;
    std::array<std::int16_t, 15> depth;
};
constexpr std::array<DepthRow, 8> kDepths{{
    {"1", {100, 160, 190, 220, 250, 280, 320, 350, 390, 410, 450, 480, 520, 550, 590}},
    {"1 1/4", {100, 160, 190, 220, 250, 280, 320, 350, 390, 410, 450, 480, 520, 550, 590}},
    {"1 1/2", {130, 160, 190, 220, 250, 280, 320, 350, 390, 410, 450, 480, 520, 550, 590}},
    {"2", {130, 160, 190, 220, 250, 280, 320, 350, 390, 410, 450, 480, 520, 550, 590}},
    {"2 1/2", {160, 160, 190, 220, 250, 280, 320, 350, 390, 410, 450, 480, 520, 550, 590}},
    // 6 rows deeper than 7: the catalogue's own figure.
    {"3", {190, 190, 190, 220, 250, 390, 320, 350, 390, 410, 450, 480, 520, 550, 590}},
    {"4", {250, 250, 250, 250, 280, 320, 340, 370, 410, 440, 480, 510, 550, 580, 620}},
    {"5", {300, 300, 300, 300, 300, 320, 390, 390, 420, 460, 500, 530, 570, 600, 640}},
}};

// The header comes without its inch mark, and one that is not in the table uses the first line,
// that of 1 inch. Fewer than one row gives 0. Past 15 rows each further row adds 35 mm: header 2
// with 17 rows gives 590 + 2 * 35 = 660.
int Geometry94Depth(const QString &header, int rows)
{
    const DepthRow *row = &kDepths[0];
    for (const DepthRow &r : kDepths)
        if (header == QLatin1String(r.header))
            row = &r;
    if (rows < 1)
        return 0;
    const int capped = std::min(rows, 15);
    return row->depth[size_t(capped - 1)] + 35 * std::max(0, rows - 15);
}

std::vector<double> RowOf(const QVariantList &values)
{
    std::vector<double> row;
    for (int c = 1; c <= values.size(); ++c)
        row.push_back(zolva::pricing::ColumnAsDouble(values, c));
    return row;
}

// Columns count from 1, and one outside the row reads as 0, so a table with fewer columns adds
// nothing to the weight.
double Column(const std::vector<double> &row, int column)
{
    return column >= 1 && size_t(column) <= row.size() ? row[size_t(column - 1)] : 0.0;
}

// Returns false without a database or a matching row and then leaves the caller's row untouched,
// so the result must be checked before the row is used.
bool ReadMachinesRow(const QString &sql, int id, std::vector<double> &row)
{
    CDatabaseHolders *db = ActiveDatabases();
    QVariantList values;
    if (!db || zolva::pricing::ReadFirstRowOncePerSession(db->m_dbMacchine, sql, {id}, values) != zolva::pricing::RowOutcome::Row)
        return false;
    row = RowOf(values);
    return true;
}

} // namespace

// Turns the connection text into a diameter. Text with an inch mark is looked up by what stands
// before the mark, so 2 1/2" looks up 2 1/2; text with DN is looked up whole; anything else is
// read as millimetres. A direct-expansion coil has no inlet size and gives 0.
double CBatteriaSect::GetConnectionSize(bool inlet)
{
    if (m_nType == SECT_DX_COIL && inlet)
        return 0.0;
    // This changes the section itself: an empty outlet connection takes the inlet's text and keeps
    // it after the call.
    if (COLLOUT.isEmpty())
        COLLOUT = Collin;
    const QString text = inlet ? Collin : COLLOUT;
    qsizetype mark = text.indexOf(kInch);
    if (mark < 0)
        mark = text.indexOf(QLatin1Char('\''));
    QString key;
    if (mark >= 0) {
        key = text.left(mark);
    } else if (text.contains(QStringLiteral("DN"))) {
        key = text;
    } else {
        // A size in mm ("54 mm"): its leading whole number.
        qsizetype i = 0;
        while (i < text.size() && text[i].isSpace())
            ++i;
        qsizetype j = i;
        while (j < text.size() && text[j].isDigit())
            ++j;
        // Without a leading digit the size is 0. Reading stops at the first character that is not
        // a digit, so decimals are dropped.
        return j > i ? text.mid(i, j - i).toDouble() : 0.0;
    }
    return GetConnectionDiameter(key);
}

// Prefers the inlet text and falls back on the outlet. For a multiple header it drops the first
// two characters, so 2x5" becomes 5"; this fits only a one-digit count directly followed by the x.
QString CBatteriaSect::HeaderText() const
{
    QString header = Collin.trimmed();
    if (header.isEmpty())
        header = COLLOUT.trimmed();
    if (header.contains(QLatin1Char('x')))
        header = header.mid(2).trimmed();
    return header;
}

// Starts from the coil depth and adds allowances that depend on the neighbours and the separator.
// Example: geometry 94, header 2", 4 rows, cooling duty, no widening or separator, first on the
// line with a fan after it: 220 + (135 - 50) + 85 + 80 = 470 mm before the length factor.
int CBatteriaSect::GetLength()
{
    // Set before the first exit, so an uncalculated coil leaves no old length behind. With manual
    // dimensions the field also stays at -1 while the manual length is returned.
    m_nComputedLength = -1;
    if (!IsCalculated())
        return -1;
    if (m_pOffer && m_pOffer->m_bManualDims)
        return int(m_dManualLength);

    // The depth is brought up to date before it is used: a coil just loaded
    // has none yet.
    const QString header = HeaderText();
    // Above 10 rows the depth is 30 mm a row plus a header allowance: 12 rows with a 3" header
    // give 360 + 70 = 430. With fewer rows Spessore keeps the value it had, unless the geometry is
    // 94.
    if (Ranghi > 10) {
        int extra = 40;
        if (header == QStringLiteral("2 1/2\"") || header == QStringLiteral("3\""))
            extra = 70;
        else if (header == QStringLiteral("4\"") || header == QStringLiteral("5\""))
            extra = 100;
        Spessore = std::int16_t(30 * Ranghi + extra);
    }
    // Comes after the general rule because the table has the last word for this geometry, also
    // above 10 rows.
    if (TipoBatt == 94)
        Spessore = std::int16_t(Geometry94Depth(header.left(header.size() - 1).trimmed(), Ranghi));
    int length = Spessore;

    CBaseSect *prev = m_pOffer ? m_pOffer->GetPrevSectionOnLine(m_nPosition, 1) : nullptr;
    CBaseSect *next = m_pOffer ? m_pOffer->GetNextSectionOnLine(m_nPosition, 1) : nullptr;
    const bool separator = HasSeparatorOption();
    const int separatorValue = OptionValue(coil_option::kSeparator);
    // Entries equal to kNone are skipped; otherwise a coil without a separator, whose value is
    // also kNone, would match an unused entry.
    const auto valueIs = [&](std::initializer_list<int> entries) {
        for (int e : entries)
            if (m_aOptionIds[size_t(e)] != coil_option::kNone && separatorValue == m_aOptionIds[size_t(e)])
                return true;
        return false;
    };
    // a. the widened section
    if (OptionIs(coil_option::kWidening, coil_option::kWideningValue))
        length += separator ? 50 : (next && IsCoilSection(next) ? 165 : 115);
    // b. the separator itself
    if (separator)
        length += 80 + (next && IsCoilSection(next) ? 150 : 0);
    // c. the inlet side
    if (IsFirstInModule() || !prev || !IsCoilOrHumidifierSection(prev)) {
        // Needed only where the coil does not directly follow another coil or a humidifier in the
        // same module. At the start of the line or after a plenum 135 - 50 = 85 mm remain.
        length += 135;
        if (IsFirstOfLine() || (prev && prev->m_nType == SECT_PLENUM))
            length -= 50;
    }
    // d. the outlet side
    if (IsLastInModule() || !next || !IsCoilOrHumidifierSection(next)) {
        // A fan behind the coil needs 50 mm less than other sections. The deduction below for a
        // line end or a plenum is separate and comes on top.
        length += next && next->m_nType == SECT_FAN ? 85 : 135;
        if (IsLastOfLine() || (next && next->m_nType == SECT_PLENUM))
            length -= 50;
        // Applies to cooling duty without a separator, and only inside this branch, so a coil
        // followed by another coil in its module does not get it.
        if (IsCoolingDuty() && (separatorValue == coil_option::kNone || valueIs({coil_option::kNoSeparator})))
            length += 80;
    }
    // e. the separator kinds
    if (valueIs({18, 19, 30}))
        length += 120;
    else if (valueIs({20, 21, 31}))
        length += 160;

    // The factor scales the depth and the allowances together, so every allowance has to be added
    // before it.
    length = ApplyLengthFactor(length);
    // Called for its effects, as its result is dropped. The field is set afterwards so that it
    // ends up with the length worked out here.
    CBaseSect::GetLength();
    m_nComputedLength = length;
    // The addition goes into the returned length only; m_nComputedLength stays without it.
    return length + m_nLengthAddition;
}

// The report layout starts from a figure by series and adds one for the humidifier: series 4 with
// a steam humidifier gives 315 + 50 = 365. The other layout starts at 280 and rises to 360, or 380
// above machine 22, if any pack or nozzle humidifier of the unit has its pump option.
int CBatteriaSect::GetHeightAllowance(AllowanceLayout layout)
{
    if (!m_pOffer)
        return 280;
    COffer &u = *m_pOffer;
    if (layout == AllowanceLayout::Report) {
        // A series outside 1 to 8 keeps 0 and gets the humidifier's share alone.
        int allowance = 0;
        if (u.Serie == 1 || u.Serie == 2 || u.Serie == 3 || u.Serie == 8)
            allowance = 265;
        else if (u.Serie >= 4 && u.Serie <= 7)
            allowance = 315;
        for (int i = 0; i < u.GetSectionCount(); ++i) {
            CBaseSect *s = u.GetSection(i);
            if (!s || !IsHumidifierType(s->m_nType))
                continue;
            if (s->m_nType == SECT_STEAM_HUMIDIFIER)
                allowance += 50;
            else if (s->m_nType == SECT_PACK_HUMIDIFIER)
                allowance += s->GetAccessoryValue(humidifier_option::kPackPump) == 180 ? 180 : 100;
            else
                allowance += s->GetAccessoryValue(humidifier_option::kNozzlePump) == 193 ? 180 : 100;
            // Only the first humidifier of the unit counts; further ones add nothing.
            break;
        }
        return allowance;
    }
    for (int i = 0; i < u.GetSectionCount(); ++i) {
        CBaseSect *s = u.GetSection(i);
        if (s && ((s->m_nType == SECT_PACK_HUMIDIFIER && s->GetAccessoryValue(humidifier_option::kPackPump) == 180)
                  || (s->m_nType == SECT_NOZZLE_HUMIDIFIER && s->GetAccessoryValue(humidifier_option::kNozzlePump) == 193)))
            return m_nLastMachineId > 22 ? 380 : 360;
    }
    return 280;
}

// The report layout returns how far the coil, with its allowance, exceeds the width at its
// position: series 5, a 1500 mm coil and a width of 1400 give 121 + 1500 - 1400 = 221. The other
// layout depends on the inlet header alone, plus 100 mm for direct expansion. The first argument
// is ignored.
int CBatteriaSect::GetWidthAllowance(bool, AllowanceLayout layout)
{
    if (!IsCalculated())
        return -1;
    if (m_pOffer && layout == AllowanceLayout::Report) {
        const COffer &u = *m_pOffer;
        // 1 mm over the series' allowance, as the report's layout has always added.
        int allowance = 1;
        if (u.Serie == 1 || u.Serie == 2 || u.Serie == 3 || u.Serie == 8)
            allowance += 70;
        else if (u.Serie >= 4 && u.Serie <= 7)
            allowance += 120;
        return allowance + m_nCoilOverallLength - u.GetWidthAt(m_nPosition);
    }
    // Cuts the last character, the inch mark, before comparing. Unlike HeaderText this keeps the
    // multiple form, which is why 2x5 is listed beside 5.
    const QString header = Collin.left(Collin.size() - 1);
    int allowance = 290;
    if (header == QStringLiteral("2 1/2") || header == QStringLiteral("3") || header == QStringLiteral("4"))
        allowance = 340;
    else if (header == QStringLiteral("5") || header == QStringLiteral("2x5"))
        allowance = 440;
    return allowance + (m_nType == SECT_DX_COIL ? 100 : 0);
}

// Adds the separator's drop, velocity squared times a factor per kind, to the corrected coil drop.
// At 2.5 m/s entry 18 gives 6.25 * 2.75 = 17.19; with a coil drop of 60 and a correction of 1 the
// result is 77.2.
double CBatteriaSect::GetPressureDrop(int)
{
    // Cleared before the check, so an uncalculated coil returns -1 and does not keep the separator
    // drop of an earlier call.
    m_dSeparatorDp = 0.0;
    if (!IsCalculated())
        return -1.0;
    double separatorDp = 0.0;
    if (HasSeparatorOption()) {
        const double v = m_pOffer ? m_pOffer->GetAirVelocityAt(m_nPosition) : 0.0;
        const int value = OptionValue(coil_option::kSeparator);
        const auto is = [&](int entry) { return m_aOptionIds[size_t(entry)] == value; };
        double k = 0.0;
        if (is(18) || is(30))
            k = 2.75;
        else if (is(19))
            k = 3.0;
        else if (is(20) || is(31))
            k = 3.5;
        else if (is(21))
            k = 3.8;
        separatorDp = v * v * k;
    }
    // The correction depends on the duty and acts on the coil's drop only; the separator's share
    // is added uncorrected.
    const double factor = IsCoolingDuty() ? CatalogueBlocks().m_dPerdite[20] : CatalogueBlocks().m_dPerdite[21];
    const double coilDp = m_pOffer && m_pOffer->STATOFILTRI == 1 ? m_dDpAirAlt : DpAir;
    m_dSeparatorDp = separatorDp;
    return RoundValue(factor * coilDp + separatorDp, 1);
}

double CBatteriaSect::GetWeight()
{
    if (!IsCalculated() || Ranghi == 0 || !m_pOffer)
        return 0.0;
    // A side effect of weighing: the unit's tray material is copied into the coil, and Save of the
    // direct-expansion coil stores this field.
    MATBAC = m_pOffer->matBacinella;
    double w = m_dCoilWeight;
    std::vector<double> row;
    if (!ReadMachinesRow(QStringLiteral("SELECT * FROM [PESI sezione baTTERIE]  WHERE IDMACCHINA = ?"),
                         m_pOffer->IDMacchinaReale, row))
        return w;
    w += Column(row, IsCoolingDuty() ? 2 : 3);
    if (!ReadMachinesRow(QStringLiteral("SELECT * FROM [PESI UMIDIFICAZIONI]  WHERE IDMACCHINA = ?"),
                         m_pOffer->IDMacchinaReale, row))
        return w;
    double separator = 0.0;
    if (HasSeparatorOption()) {
        const int value = OptionValue(coil_option::kSeparator);
        // Pairs an option entry with its weight column. The order is not regular, as entry 19
        // belongs to column 16 and entry 20 to column 15, so the columns cannot be computed from
        // the entries.
        for (const auto &[entry, column] : {std::pair{18, 14}, std::pair{20, 15}, std::pair{19, 16},
                                            std::pair{21, 17}, std::pair{30, 24}, std::pair{31, 25}})
            if (m_aOptionIds[size_t(entry)] == value) {
                separator = Column(row, column);
                break;
            }
    }
    return CBaseSect::GetWeight() + w + separator;
}

namespace {
// MOLTFORN1, BATVERN, BATVERN2, MOLTARI of the edition; false when the row is missing.
bool ReadCoilMultipliers(std::array<double, 4> &m)
{
    QVariantList row;
    if (!zolva::pricing::PricesRowOncePerSession(
            QStringLiteral("SELECT MOLTFORN1, BATVERN, BATVERN2, MOLTARI FROM MOLTIPLICATORIADD where IDBRAND = ? "
                           "and tipo = ?"),
            {AppState().m_nBrand, 1}, true, row))
        return false;
    // The array follows the order of the SELECT list, and callers use fixed indexes: 0 supplier, 1
    // and 2 frame, 3 ARI. Reordering the columns in the query would silently swap the factors.
    for (int i = 0; i < 4; ++i)
        m[size_t(i)] = zolva::pricing::ColumnAsDouble(row, i + 1);
    return true;
}
} // namespace

// Item 0 is the coil and item 1 the sheet metal. Without a selected price or a multiplier row,
// item 0 gets a negative amount and the method ends there. Otherwise the factors multiply: a price
// of 1000, coating 1.1 and supplier factor 1.2, with the rest at 1, give 1320.
void CBatteriaSect::CalcPrice()
{
    // Replaces both items on each call, so recalculating does not pile up old prices.
    m_arrPriceItems.assign(2, priceInfo());
    if (m_dSelectedPrice <= 0.0) {
        m_arrPriceItems[0].SetPrice(COleCurrency(-1, -1));
        return;
    }
    std::array<double, 4> m{};
    if (!ReadCoilMultipliers(m)) {
        m_arrPriceItems[0].SetPrice(COleCurrency(-1, -1));
        return;
    }
    m_dSupplierFactor = m[0];
    // Stays at 1 for no frame option or the plain frame. The coated frame takes the second
    // multiplier and any other choice the third.
    double coating = 1.0;
    const int frame = OptionValue(coil_option::kFrame);
    if (OptionIs(coil_option::kFrame, coil_option::kCoatedValue))
        coating = m[1];
    else if (frame != coil_option::kNone && frame != m_aOptionIds[coil_option::kPlainFrameValue])
        coating = m[2];
    double price = m_dSelectedPrice;
    if ((m_nType == SECT_COOLING_COIL || m_nType == SECT_HEATING_COIL) && m_pOffer && m_pOffer->ARI)
        price *= m[3];
    double item = price * coating * m_dSupplierFactor * CatalogueBlocks().m_dMoltVari[0] * PriceListBlocks().m_dScontiSecondo[21];
    // Fin types 2 and 6 share one surcharge, 3 and 7 another. The breakdown names them by the
    // remainder of 4, copper and Cu-SN, and calls tubes 1 to 3 copper; other tubes carry no fin
    // surcharge.
    if (TipoTubo >= 1 && TipoTubo <= 3) {
        if (TipoAletta == 2 || TipoAletta == 6)
            item *= CatalogueBlocks().m_dMoltVari[25];
        if (TipoAletta == 3 || TipoAletta == 7)
            item *= CatalogueBlocks().m_dMoltVari[26];
    }
    m_arrPriceItems[0].SetPrice(DoubleToCurrency(item));
    AddBomLine(QString::asprintf("%s - FTA : %d", qUtf8Printable(Sigla), m_nCoilOverallLength), nullptr, nullptr,
               nullptr, 1.0);
    // back() has to mean the line added just above, so nothing may add another line in between.
    m_arrBomLines.back().m_strArticleCode = QStringLiteral("105");
    m_arrPriceItems[1].SetPrice(CalcSheetMetalCost(m_pOffer ? m_pOffer->Viteria : 1, 0.0, nullptr, -1));
    m_curSubassemblyPrice = COleCurrency();
}

void CBatteriaSect::FillPriceBreakdown(CCoreGrid *grid)
{
    if (!grid)
        return;
    constexpr int kLabel = 3, kValue = 11, kWide = 18;
    zolva::pricing::CSheetLines lines(*grid);
    // Gives a zero amount when the items are not there yet, so the breakdown can be filled before
    // CalcPrice has run.
    const auto item = [this](size_t i) {
        return i < m_arrPriceItems.size() ? m_arrPriceItems[i].m_curPrice : COleCurrency();
    };
    const auto row = [&](const QString &label) {
        const int r = lines.Add();
        lines.Text(r, kLabel, label);
        return r;
    };
    lines.Text(row(QStringLiteral("Coil type ")), kValue, Sigla);
    lines.Text(row(QStringLiteral("Coil Price ")), kValue, zolva::pricing::EuroAmount(item(0)));
    // Selected price times the discount only. Coating, supplier and fin factors are left out, so
    // this figure differs from the coil price above it.
    const double cost = m_dSelectedPrice * PriceListBlocks().m_dScontiSecondo[21];
    row(QStringLiteral("COST \u20ac ") + FormatNumber(cost, 2));
    if ((m_nType == SECT_COOLING_COIL || m_nType == SECT_HEATING_COIL) && m_pOffer && m_pOffer->ARI) {
        std::array<double, 4> m{};
        // Without a multiplier row this is 0, and both the cost and the percentage print as 0. A
        // multiplier of 1.2 prints as 120%.
        const double ari = ReadCoilMultipliers(m) ? m[3] : 0.0;
        lines.Text(row(QStringLiteral("COST \u20ac ") + FormatNumber(cost * ari, 2)), kValue,
                   QString::asprintf("ARI multiplier %.0f%%", ari * 100.0));
    }
    lines.Text(row(QStringLiteral("Thickness mm")), kValue, QString::number(Spessore));
    QString tube;
    if (TipoTubo >= 1 && TipoTubo <= 3)
        tube = QString::asprintf("Copper tube %.2f mm ", m_dTubeWall);
    else if (TipoTubo == 4 && TipoBatt != 2 && TipoBatt != 13)
        tube = QString::asprintf("Steel tube %.2f mm ", m_dTubeWall);
    // Added even when the text is empty, so an unlisted tube type leaves a blank line; the frame
    // line below does the same.
    row(tube);
    static const char *const fins[] = {"Aluminium fins", "Al-Prepainted fins", "Copper fins", "Cu-SN Fins"};
    // Types 4 to 7 reuse the names of 0 to 3, so 6 prints as copper fins. The clamp matters for a
    // negative type, whose remainder is negative in C++ and would index before the array.
    row(QString::asprintf("%s Thick. %.2f", fins[std::clamp(TipoAletta % 4, 0, 3)], m_dFinThickness));
    int frame = TEL;
    // A recovery coil numbers its frames differently: 0, 1 and 2 become 11, 16 and 25, and
    // anything else 15. Other coils already hold the codes used in the switch.
    if (m_nType == SECT_RECOVERY_COIL)
        frame = TEL == 0 ? 11 : TEL == 1 ? 16 : TEL == 2 ? 25 : 15;
    QString frameText;
    switch (frame) {
    case 11: frameText = QString::asprintf("Frame FeZn %.1f mm", m_dFrameThickness); break;
    case 15: frameText = QString::asprintf("Frame Al %.1f mm", m_dFrameThickness); break;
    case 16: frameText = QString::asprintf("Frame Inox304 %.1f mm", m_dFrameThickness); break;
    case 25: frameText = QString::asprintf("Frame Inox316L %.1f mm", m_dFrameThickness); break;
    default: break;
    }
    row(frameText);
    lines.Text(row(QStringLiteral("Number of coils ")), kWide, QString::number(NBatt));
    lines.Text(row(QStringLiteral("Coil Height mm")), kWide, FormatNumber(m_dCoilHeight, 0));
    lines.Text(row(QStringLiteral("Coil Overall length mm")), kWide, QString::number(m_nCoilOverallLength));
    lines.Text(row(QString::asprintf("Interal metal parts mq %.2f", GetPartValue())), kWide,
               zolva::pricing::EuroAmount(item(1)));
    if (OptionIs(coil_option::kFrame, coil_option::kCoatedValue))
        row(QStringLiteral("With complete painting"));
    zolva::pricing::FillAccessoryPriceGrid(*this, grid);
}

// Answers the names that price formulas ask a coil for and passes the rest to ISectionPricing. The
// first two tests match any name containing the word, so they take precedence over the named ones
// below.
double CBatteriaSect::GetFormulaVariable(const QString &name, double argument)
{
    if (name.contains(QStringLiteral("TIPOCALCOLO")))
        return m_nCoilDuty;
    const int separatorValue = OptionValue(coil_option::kSeparator);
    const auto valueIs = [&](std::initializer_list<int> entries) {
        for (int e : entries)
            if (m_aOptionIds[size_t(e)] != coil_option::kNone && separatorValue == m_aOptionIds[size_t(e)])
                return true;
        return false;
    };
    // 0 and 1 are the two groups of separator kinds that GetLength gives 120 and 160 mm; -1 means
    // neither.
    if (name.contains(QStringLiteral("SEPHE")))
        return valueIs({18, 19, 30}) ? 0.0 : valueIs({20, 21, 31}) ? 1.0 : -1.0;
    const auto is = [&name](const char *n) { return IsNamed(name, QLatin1StringView(n)); };
    // The answer concerns the whole unit: one drop separator on any coil, or one pack humidifier,
    // makes it 2 for every coil.
    if (is("QTACOMPOSIZIONE")) {
        if (HasDropSeparator())
            return 2.0;
        if (m_pOffer)
            for (int i = 0; i < m_pOffer->GetSectionCount(); ++i) {
                CBaseSect *s = m_pOffer->GetSection(i);
                if (s && (s->m_nType == SECT_PACK_HUMIDIFIER || (IsCoilSection(s) && s->HasDropSeparator())))
                    return 2.0;
            }
        return 1.0;
    }
    if (is("CDOWN")) {
        // Without an offer the id is 0, which ends at 32, as do ids 2 to 8 and 10.
        const int id = m_pOffer ? m_pOffer->IDMacchina : 0;
        if (id == 1)
            return 56.0;
        if (id == 9 || (id >= 11 && id <= 16))
            return 35.0;
        return id >= 17 ? 38.0 : 32.0;
    }
    if (is("ISVALVE"))
        return m_valve.IDVALVOLA != -1 ? 1.0 : 0.0;
    if (is("IDDESCVALVE"))
        return m_valve.IDDESCRVALVE;
    if (is("IDDESCVALVE2"))
        return m_valve.IDDESCRVALVE2;
    if (is("IDDESCVALVE3"))
        return m_valve.IDDESCRVALVE3;
    if (is("IDDESCVALVE4"))
        return m_valve.IDDESCRVALVE4;
    // The valve defaults are given only when the section has the option and the offer has controls
    // enabled. Otherwise MODVALVE, PNVALVE and TIPOVIEVALVE return -1; the last two also need a
    // valid linked section.
    const bool controls = GetOptionValue(QStringLiteral("REGOLAZIONE")) > 0.0 && m_pOffer && m_pOffer->REGOLAZIONE;
    if (is("MODVALVE")) {
        int v = -1;
        if (controls)
            GetValveDefaultA(v);
        return v;
    }
    if (is("PNVALVE")) {
        int v = -1;
        if (controls && HasValidLinkedSection())
            GetValveDefaultB(v);
        return v;
    }
    if (is("TIPOVIEVALVE")) {
        int v = -1;
        if (controls && HasValidLinkedSection())
            GetValveWays(v);
        return v;
    }
    if (is("NCGAS")) {
        if (m_nType == SECT_DX_COIL)
            return m_nGasCircuits;
        if (m_nType == SECT_CONDENSER_COIL) {
            if (TipoLiq == 9)
                return NCircuiti;
            // A condenser without a gas circuit count falls back on its circuits: 0 and 6 give 6.
            return m_nGasCircuits != 0 ? m_nGasCircuits : NCircuiti;
        }
        return 0.0;
    }
    if (is("COOLANT")) {
        // Fluid 1 splits by its glycol share into 0 for none and 2 for some, and fluid 9 becomes
        // 1. Other ids pass unchanged, so a new direct-expansion coil returns 4.
        if (TipoLiq == 1)
            return PercGlicole <= 0.0 ? 0.0 : 2.0;
        if (TipoLiq == 9)
            return 1.0;
        return TipoLiq;
    }
    return ISectionPricing::GetFormulaVariable(name, argument);
}

// A token is replaced only when it is the whole code, in upper or lower case; a code that merely
// contains one goes to ISectionPricing. The three texts come straight from the coil's valve
// record, so the valve must be chosen before the codes are resolved.
QString CBatteriaSect::GetSizedPriceCode(const QString &code)
{
    if (code.compare(QStringLiteral("@VALVE@"), Qt::CaseInsensitive) == 0)
        return m_valve.MATNr;
    if (code.compare(QStringLiteral("@VALVE_ATT@"), Qt::CaseInsensitive) == 0)
        return m_valve.ATTUATORE_ASSOCIATO;
    if (code.compare(QStringLiteral("@VALVE_INST@"), Qt::CaseInsensitive) == 0)
        return m_valve.INSTALLAZIONE;
    return ISectionPricing::GetSizedPriceCode(code);
}
