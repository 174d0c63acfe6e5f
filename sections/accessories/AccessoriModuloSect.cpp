/*
 * Holds, prices and reports the accessories of one module of a unit: sensors, grille, lining,
 * pressure outlets, siphon, drain and free extra lines. The chosen values sit in the accessory map
 * and their counts in m_adQuantities, which pricing, formulas, sheets and the database all share.
 * CalcPrice turns both into eight fixed price items followed by the extras; FillPriceBreakdown
 * reads those items and the lining area, so it has to run afterwards. The data sheet has its own
 * order: layouts loaded, then filled, then appended to the report.
 */
#include "sections/accessories/AccessoriModuloSect.h"

#include "platform/AppState.h"
#include "db/CachedTables.h"
#include "db/DBCmdBase.h"
#include "db/DynamicCommand.h"
#include "db/Language.h"
#include "model/Offer.h"
#include "model/SectionPersistence.h"
#include "platform/Helpers.h"
#include "pricing/SectionPriceItems.h"
#include "pricing/SheetLines.h"
#include "pricing/SheetMetalParts.h"
#include "sections/fans/VentMandata.h"
#include "sections/joints/GiunzioneSect.h"
#include "sections/common/SectionCommon.h"

#include <cmath>

namespace {

// Used for deleting and inserting; Load spells the same table name in its own SELECT, so a rename
// has to touch both.
const QString kTable = QStringLiteral("SEZIONE_ACCMODULO");

// The price codes of a slot by the accessory's value.
struct SlotCode {
    int value;
    const char *code;
};
// The values that mean no accessory (541, 549, 553, 614 and 711) are absent from these tables, so
// CodeOf answers "-1" for them.
const SlotCode kDuctSensors[] = {{542, "CONDT1070"},   {543, "CONDTNTC"},   {544, "CONDTUM1090"}, {545, "CONDTNTCUM1090"},
                                 {546, "CONDTUM0100"}, {547, "CONDUM1090"}, {548, "CONDUM0100"}};
const SlotCode kExternalSensors[] = {{550, "ESTTNTC"}, {551, "ESTTUM1090"}, {552, "ESTTUM0100"}};
const SlotCode kInternalSensors[] = {{554, "INTT1070"},   {555, "INTTNTC"},   {556, "INTTUM1090"}, {557, "INTTNTCUM1090"},
                                     {558, "INTTUM0100"}, {559, "INTUM1090"}, {560, "INTUM0100"}};
const SlotCode kGrilles[] = {{615, "GRIGLINOX304"}, {616, "GRIGLINOX316"}};
const SlotCode kLinings[] = {{712, "RIVBUGNATO"}, {713, "RIVLANA25"}, {714, "RIVLANA50"}};

// The array length is deduced from the argument, so a table can grow without a count to keep in
// step. A value that is not listed gives "-1", the mark for a slot with nothing to price: 543 in
// kDuctSensors gives "CONDTNTC", 541 gives "-1".
template <size_t N>
QString CodeOf(const SlotCode (&table)[N], int value)
{
    for (const SlotCode &c : table)
        if (c.value == value)
            return QString::fromLatin1(c.code);
    return QStringLiteral("-1");
}

// The offer texts of the sensors, in the order of their values (the
// catalogue's wording as it stands).
const char *const kDuctSensorTexts[] = {
    "N°%.1f sensor of conduct temp. 10/70",          "N°%.1f sensor of conduct temp. NTC",
    "N°%.1f sensor of conduct temp. e hum. 10/90%",   "N°%.1f sensor of conduct temp. NTC and hum. 10/90%",
    "N°%.1f sensor of conduct temp. and hum. 0/100%", "N°%.1f sensor of conduct hum. 10/90%",
    "N°%.1f ensor of conduct hum. 0/100%"};
// Indexed by value minus 550, so the order here must follow the values and the length must match
// the count FillPriceBreakdown passes.
const char *const kExternalSensorTexts[] = {"N°%.1f external sensor temp. NTC",
                                            "N°%.1f external sensor temp. and hum. 10/90%",
                                            "N°%.1f external sensor temp. and hum. 0/100%"};
const char *const kInternalSensorTexts[] = {
    "N°%.1f internal sensor temp. 10/70",         "N°%.1f internal sensor temp. NTC",
    "N°%.1f internal sensor temp. and hum. 10/90%", "N°%.1f internal sensor temp. NTC hum. 10/90%",
    "N°%.1f internal sensor temp. and hum. 0/100%", "N°%.1f internal sensor hum. 10/90%",
    "N°%.1f sinternal sensor hum. 0/100%"};
// Indexed by value minus 712. These carry "%.2f" because the number shown is an area, where the
// sensors show a count.
const char *const kLiningTexts[] = {"Internal insulation in waved polyu.mq %.2f",
                                    "Internal sound attenuation wool 25 mq %.2f",
                                    "Internal sound attenuation wool 50 mq %.2f"};

// printf with one number into a Latin-1 pattern that may hold "%" signs of
// its own after the conversion.
QString FormatCount(const char *pattern, double value)
{
    QString text = QString::fromUtf8(pattern);
    const int at = text.indexOf(QLatin1String("%.1f"));
    const int atTwo = text.indexOf(QLatin1String("%.2f"));
    // Only the first conversion is replaced, by its four characters, and "%.1f" wins over "%.2f".
    // With 2 the pattern "N°%.1f sensor of conduct hum. 10/90%" becomes "N°2.0 sensor of conduct
    // hum. 10/90%", the closing percent sign untouched.
    if (at >= 0)
        return text.replace(at, 4, QString::number(value, 'f', 1));
    if (atTwo >= 0)
        return text.replace(atTwo, 4, QString::number(value, 'f', 2));
    return text;
}

} // namespace

// The section counts as calculated from the start, as the body of Calculate does not set that flag
// itself.
CAccessoriModuloSect::CAccessoriModuloSect()
{
    m_nType = SECT_MODULE_ACCESSORIES;
    m_strTemplate = QStringLiteral("AccessorixModulo.ogl");
    m_nPosition = 0;
    m_bCalculated = 1;
    m_nTypeTextId = 0;
}

CAccessoriModuloSect::~CAccessoriModuloSect() = default;

// More than a getter: the counts are tidied before the code is looked at, so asking for one
// quantity can zero the others, and even a code that ends in the base class has this effect.
double CAccessoriModuloSect::GetAccessoryQuantity(const QString &code)
{
    // Quantities whose accessory has no counted value go back to 0.
    if (GetAccessoryValue(module_option::kCabling) != 744)
        m_adQuantities[QtyCabling] = 0.0;
    if (GetAccessoryValue(module_option::kCableGlands) != 746)
        m_adQuantities[QtyCableGlands] = 0.0;
    if (GetAccessoryValue(module_option::kConnections) != 935)
        m_adQuantities[QtyConnections] = 0.0;
    // Outlets need the value 540 and a positive count together, so a negative count also ends as
    // 0.
    if (!(GetAccessoryValue(module_option::kPressureOutlets) == 540 && m_adQuantities[QtyPressureOutlets] > 0.0))
        m_adQuantities[QtyPressureOutlets] = 0.0;

    if (code == QLatin1String("CABLAGGIO"))
        return m_adQuantities[QtyCabling];
    if (code == QLatin1String("PASSACAVO"))
        return m_adQuantities[QtyCableGlands];
    if (code == QLatin1String("CONNESSIONE"))
        return m_adQuantities[QtyConnections];
    return CBaseSect::GetAccessoryQuantity(code);
}

// Names are matched by substring, so a longer name that contains one of these keys is answered
// here as well. Any other name goes to the pricing base, which also gets the argument.
double CAccessoriModuloSect::GetFormulaVariable(const QString &name, double argument)
{
    if (name.contains(QLatin1String("NSEZMOD")))
        return m_nModuleSections;
    if (name.contains(QLatin1String("NPRESE")))
        return m_adQuantities[QtyPressureOutlets];
    if (name.contains(QLatin1String("NPASSACAVO")))
        return m_adQuantities[QtyCableGlands];
    if (name.contains(QLatin1String("NCONN")))
        return m_adQuantities[QtyConnections];
    return ISectionPricing::GetFormulaVariable(name, argument);
}

void CAccessoriModuloSect::Calculate(int machineId)
{
    // Runs on every call.
    m_nLastMachineId = machineId;
    // Without an offer the machine id is still remembered, but no parts are built and no times are
    // loaded.
    if (!m_pOffer)
        return;
    m_nLastRealMachineId = m_pOffer->IDMacchinaReale;
    m_nDimensionLimit = m_pOffer->m_nSizeLimit;
    zolva::pricing::BuildSectionParts(*m_pOffer, *this, SECT_MODULE_ACCESSORIES, machineId);
    LoadTimes(-1, false);
}

// Clears the counts but keeps the choices: each accessory is set again to the value it already
// holds. The ids are copied into a list first, so the loop does not depend on the map staying
// unchanged while SetAccessoryValue runs.
void CAccessoriModuloSect::ResetModuleValues()
{
    m_adQuantities.fill(0.0);
    const QList<int> ids = m_mapAccessori.keys();
    for (const int id : ids)
        SetAccessoryValue(id, m_mapAccessori.value(id).m_nIdValAccessorio);
}

// Dimensions are in millimetres and the results in square metres. The lining area is twice W x L
// plus once H x L, with W x H added for each fan in the module. For W 1000, H 800 and L 1500 the
// face is 1.5 and the lining 3.0 + 1.2 = 4.2; one fan brings it to 5.0. Without an offer both stay
// 0.
void CAccessoriModuloSect::ComputeModuleAreas(double &faceArea, double &liningArea) const
{
    faceArea = liningArea = 0.0;
    if (!m_pOffer)
        return;
    const COffer &u = *m_pOffer;
    const double W = u.GetWidthAt(99);
    const double H = u.GetHeightAt(99);
    const std::vector<infoQuota> &joints = u.m_arrJoints;
    // The joint section's own length comes first; the length recorded in the joint list is used
    // only when the index does not lead to a joint section.
    const auto moduleLengthOf = [&](const infoQuota &q) {
        const auto *joint = dynamic_cast<const CGiunzioneSect *>(u.GetSection(q.m_nSectionIndex));
        return joint ? double(joint->m_nModuleLength) : double(q.m_nModuleLength);
    };
    double L = 0.0;
    int first = 0, end = u.GetSectionCount();
    // A negative module index is treated as the first module.
    const int m = m_nModuleIndex < 0 ? 0 : m_nModuleIndex;
    // Joint m closes module m, so n joints make n + 1 modules. Module m covers the sections from
    // joint m - 1 up to, but not including, joint m.
    if (size_t(m) < joints.size()) {
        L = moduleLengthOf(joints[size_t(m)]);
        first = m == 0 ? 0 : joints[size_t(m - 1)].m_nSectionIndex;
        end = joints[size_t(m)].m_nSectionIndex;
    } else {
        // The last module has no closing joint, so its length is what the others leave: a unit of
        // 6000 with joints of 2500 and 1800 gives 1700. An index beyond the last module ends up
        // here too.
        L = u.m_nUnitLength;
        for (const infoQuota &q : joints)
            L -= moduleLengthOf(q);
        // The module after the last joint: its own sections, the last included.
        first = joints.empty() ? 0 : joints.back().m_nSectionIndex;
    }
    faceArea = W * L / 1000000.0;
    const double side = H * L / 1000000.0;
    liningArea = 2.0 * faceArea + side;
    // Each fan's cross-section, exact to the square millimetre.
    for (int i = std::max(first, 0); i < end && i < u.GetSectionCount(); ++i) {
        const CBaseSect *s = u.GetSection(i);
        if (s && s->m_nType == SECT_FAN)
            liningArea += W * H / 1000000.0;
    }
}

// Writes back as well as pricing: an accessory that is not chosen loses its count in
// m_adQuantities, so choosing it again later starts from 0.
void CAccessoriModuloSect::CalcPrice()
{
    LoadTimes(311, false);
    LoadTimes(312, true);
    m_curExtraTotal = COleCurrency();
    m_arrSlotCodes.clear();
    // With no accessory records the work ends here, before the extra lines are reached, leaving
    // the extras' total at zero.
    if (m_mapAccessori.isEmpty())
        return;
    LoadTimes(-1, true);
    const bool e3 = m_pOffer && m_pOffer->IsExecutionType3(false);
    // A reference, so every zero assigned through it changes the section's stored counts.
    auto &q = m_adQuantities;
    // The slots are fixed: 0 duct sensor, 1 external sensor, 2 internal sensor, 3 grille, 4
    // lining, 5 pressure outlets, 6 siphon, 7 drain. The price items, the factors below and
    // FillPriceBreakdown rely on the same positions.
    QStringList codes(8, QStringLiteral("-1"));

    const bool outlets = GetAccessoryValue(module_option::kPressureOutlets) == 540 && q[QtyPressureOutlets] > 0.0;
    if (outlets)
        codes[5] = QStringLiteral("PRESEPRESSIONE");
    else
        q[QtyPressureOutlets] = 0.0;
    // The sensors: their empty value or no count prices nothing.
    const auto sensor = [&](int slot, int accessory, int emptyValue, auto &table) {
        // The slot number serves as the index of the count and of the code, so both have to keep
        // the same order for the sensors.
        const int v = GetAccessoryValue(accessory);
        if (v == emptyValue || !(q[size_t(slot)] > 0.0)) {
            q[size_t(slot)] = 0.0;
            return;
        }
        codes[slot] = CodeOf(table, v);
    };
    sensor(0, module_option::kDuctSensor, 541, kDuctSensors);
    sensor(1, module_option::kExternalSensor, 549, kExternalSensors);
    sensor(2, module_option::kInternalSensor, 553, kInternalSensors);
    // Grille and lining are judged by their value alone; unlike the sensors they keep their code
    // when the count is 0.
    if (GetAccessoryValue(module_option::kGrille) == 614)
        q[QtyGrille] = 0.0;
    else
        codes[3] = CodeOf(kGrilles, GetAccessoryValue(module_option::kGrille));
    if (GetAccessoryValue(module_option::kSiphon) == 707 && q[QtySiphon] > 0.0)
        codes[6] = QStringLiteral("SIFONE");
    else
        q[QtySiphon] = 0.0;
    if (GetAccessoryValue(module_option::kDrain) == 709 && q[QtyDrain] > 0.0)
        codes[7] = QStringLiteral("SCARICO");
    else
        q[QtyDrain] = 0.0;
    if (GetAccessoryValue(module_option::kLining) == 711)
        q[QtyLining] = 0.0;
    else
        codes[4] = CodeOf(kLinings, GetAccessoryValue(module_option::kLining));
    m_arrSlotCodes = codes;

    // Eight blank items are put in place before the lookup, so item i belongs to codes[i]. The
    // extras are appended after them and must not shift these positions.
    m_arrPriceItems.assign(8, priceInfo());
    zolva::pricing::LoadPriceItems(*this, codes, false);
    m_dLiningArea = 0.0;
    // The outlets' item quantity is doubled here, while its price is multiplied by the plain count
    // further down.
    if (outlets)
        m_arrPriceItems[5].m_dQuantity *= 2.0;
    if (GetAccessoryValue(module_option::kCabling) != 744)
        q[QtyCabling] = 0.0;
    if (GetAccessoryValue(module_option::kCableGlands) != 746)
        q[QtyCableGlands] = 0.0;
    if (GetAccessoryValue(module_option::kConnections) != 935)
        q[QtyConnections] = 0.0;

    double face = 0.0, lining = 0.0;
    ComputeModuleAreas(face, lining);
    for (size_t i = 0; i < 8; ++i) {
        priceInfo &item = m_arrPriceItems[i];
        // For this execution type the catalogue factors change the price before the count is
        // applied: 37 for the grille, 38 for a lining other than "RIVBUGNATO", 39 for the drain.
        if (e3) {
            if (i == 3)
                item.SetPrice(CurrencyTimesFactor(CatalogueBlocks().m_dMoltVari[37], item.m_curPrice));
            else if (i == 4 && codes[4] != QLatin1String("RIVBUGNATO"))
                item.SetPrice(CurrencyTimesFactor(CatalogueBlocks().m_dMoltVari[38], item.m_curPrice));
            else if (i == 7)
                item.SetPrice(CurrencyTimesFactor(CatalogueBlocks().m_dMoltVari[39], item.m_curPrice));
        }
        if (i == 4) {
            // The area is kept even when no lining is chosen; only the item's quantity depends on
            // a code being present. FillPriceBreakdown prints this member.
            m_dLiningArea = lining;
            if (codes[4] != QLatin1String("-1"))
                item.m_dQuantity = RoundValue(m_dLiningArea, 2);
        } else if (i == 3 && codes[3] != QLatin1String("-1")) {
            item.m_dQuantity = RoundValue(face, 2);
        }
        // From here the item's price already includes the count, so a catalogue price of 40 with a
        // count of 3 is stored as 120, and a count of 0 makes the price zero.
        item.SetPrice(CurrencyTimesFactor(q[i], item.m_curPrice));
    }
    // Lines without a positive count or without a price are left out. The item keeps the single
    // price and the count apart, while the total takes their product: 3 at 12.50 adds 37.50.
    for (const przextra &line : m_arrExtraPrices) {
        if (line.m_nQta <= 0 || line.m_curPrezzo == COleCurrency())
            continue;
        priceInfo extra(line.m_curPrezzo);
        extra.m_dQuantity = line.m_nQta;
        m_arrPriceItems.push_back(extra);
        m_curExtraTotal += CurrencyTimesFactor(double(line.m_nQta), line.m_curPrezzo);
    }
}

void CAccessoriModuloSect::FillPriceBreakdown(CCoreGrid *grid)
{
    if (!grid)
        return;
    zolva::pricing::FillAccessoryPriceGrid(*this, grid);
    if (m_mapAccessori.isEmpty())
        return;
    zolva::pricing::CSheetLines lines(*grid);
    // An item that CalcPrice has not created shows as a zero amount, which keeps the breakdown
    // from reading past the end of the list.
    const auto priceOf = [&](size_t item) {
        return zolva::pricing::EuroAmount(item < m_arrPriceItems.size() ? m_arrPriceItems[item].m_curPrice : COleCurrency());
    };
    const auto &q = m_adQuantities;
    if (GetAccessoryValue(module_option::kPressureOutlets) == 540)
        lines.Add(FormatCount("N°%.1f Pressure connections", q[QtyPressureOutlets]), priceOf(5));
    // The range check guards the text array: the value minus the first value is the index, so 556
    // with a first value of 554 picks the third text. The empty value lies just below the range
    // and adds no line.
    const auto sensor = [&](int accessory, int firstValue, const char *const *texts, int count, int qty, size_t item) {
        const int v = GetAccessoryValue(accessory);
        if (v >= firstValue && v < firstValue + count)
            lines.Add(FormatCount(texts[v - firstValue], q[size_t(qty)]), priceOf(item));
    };
    sensor(module_option::kDuctSensor, 542, kDuctSensorTexts, 7, QtyDuctSensor, 0);
    sensor(module_option::kExternalSensor, 550, kExternalSensorTexts, 3, QtyExternalSensor, 1);
    sensor(module_option::kInternalSensor, 554, kInternalSensorTexts, 7, QtyInternalSensor, 2);
    double face = 0.0, lining = 0.0;
    // The grille line needs the face area, which CalcPrice does not keep in a member, so the areas
    // are worked out again here.
    ComputeModuleAreas(face, lining);
    const int grille = GetAccessoryValue(module_option::kGrille);
    if (grille == 615 || grille == 616)
        lines.Add(QStringLiteral("%1 %2 mq %3")
                      .arg(AppLanguage().GetText(20290), grille == 615 ? QStringLiteral("INOX304") : QStringLiteral("INOX316"),
                           QString::number(face, 'f', 2)),
                  priceOf(3));
    if (GetAccessoryValue(module_option::kSiphon) == 707)
        lines.Add(QStringLiteral("N°%1 %2").arg(int(q[QtySiphon])).arg(AppLanguage().GetText(13840)), priceOf(6));
    if (GetAccessoryValue(module_option::kDrain) == 709)
        lines.Add(QStringLiteral("N°%1 Drains").arg(int(q[QtyDrain])), priceOf(7));
    const int liningValue = GetAccessoryValue(module_option::kLining);
    if (liningValue >= 712 && liningValue <= 714)
        lines.Add(FormatCount(kLiningTexts[liningValue - 712], m_dLiningArea), priceOf(4));
    // Every extra is listed, including those without a count or price that CalcPrice leaves out of
    // the items.
    for (const przextra &line : m_arrExtraPrices)
        lines.Add(QStringLiteral("N°%1 %2").arg(line.m_nQta).arg(line.m_strDescr),
                  zolva::pricing::EuroAmount(CurrencyTimesFactor(double(line.m_nQta), line.m_curPrezzo)));
}

// Writes text only and returns zero on each path; the amounts come from CalcPrice. With `fill`
// false it writes a heading row, otherwise one row per extra line with its description and count.
COleCurrency CAccessoriModuloSect::CalcSectionPrice(CCoreGrid *grid, bool fill, int, int textId, int count, int)
{
    if (!grid)
        return COleCurrency();
    zolva::platform::CCoreGrid &g = *grid;
    if (!fill) {
        const QString text = zolva::sections::GetText(textId);
        // Into the row after the last one, without inserting it.
        const int row = g.GetRowCount() + 1;
        if (row > g.GetRowCount())
            g.SetRowCount(row);
        zolva::platform::CGridStyle style;
        const int brand = AppState().m_nBrand;
        // The font depends on the brand: Calibri at 8 points for 2, 3 and 7, Arial at 10 for the
        // others.
        const bool calibri = brand == 2 || brand == 3 || brand == 7;
        style.SetFaceName(calibri ? QStringLiteral("Calibri") : QStringLiteral("Arial")).SetFontSize(calibri ? 8 : 10);
        zolva::pricing::CSheetLines lines(g);
        lines.Text(row, 1, count > 0 ? QStringLiteral("N° %1 %2").arg(count).arg(text) : text);
        lines.Style(row, 1, style);
        return COleCurrency();
    }
    zolva::pricing::CSheetLines lines(g);
    zolva::platform::CGridStyle size10;
    size10.SetFontSize(10);
    for (const przextra &line : m_arrExtraPrices) {
        const int row = lines.Add();
        lines.Text(row, 12, line.m_strDescr);
        lines.Style(row, 12, size10);
        lines.Text(row, 40, QStringLiteral("N° %1").arg(line.m_nQta));
        lines.Style(row, 40, size10);
    }
    return COleCurrency();
}

bool CAccessoriModuloSect::LoadDataSheetTemplate(int, int)
{
    if (m_strTemplate.isEmpty())
        return false;
    zolva::pricing::LoadBaseDataSheet(*this);
    const QString folder = AppState().m_strReportPath;
    // Each layout is read into a temporary grid and taken over only on success, so a failed load
    // leaves the target grid as it was.
    const auto load = [&](CCoreGrid &grid, const QString &name) {
        CCoreGrid loaded;
        if (loaded.LoadLayout(folder + name).ok())
            grid.SetParam(loaded.GetParam());
    };
    // FillDataSheet and AppendToReport test the same list, so extras added after this point would
    // be filled into a grid whose layout was not loaded.
    if (!m_arrExtraPrices.empty())
        load(m_gridExtraPrices, QStringLiteral("AccessorixmoduloExtraPrezzi.ogl"));
    load(m_gridEnd, QStringLiteral("AccessorixmoduloFine.ogl"));
    return true;
}

void CAccessoriModuloSect::FillDataSheet(CCoreGrid *grid)
{
    zolva::pricing::FillBaseDataSheet(*this, grid);
    if (!m_arrExtraPrices.empty()) {
        zolva::pricing::FillBaseDataSheet(*this, &m_gridExtraPrices);
        // In fill mode only the grid and the extra lines are used, so the text id of -1 is not
        // looked up.
        CalcSectionPrice(&m_gridExtraPrices, true, 1, -1, -1, 0);
    }
    zolva::pricing::FillBaseDataSheet(*this, &m_gridEnd);
}

// The end grid comes last, so the extras, when there are some, stand between the main sheet and
// its closing part.
void CAccessoriModuloSect::AppendToReport(IReportPages &pages)
{
    pages.AppendDataSheet(m_grid, 0);
    if (!m_arrExtraPrices.empty())
        pages.AppendDataSheet(m_gridExtraPrices, 0);
    pages.AppendDataSheet(m_gridEnd, 0);
}

QString &CAccessoriModuloSect::GetDescriptionText(int pos, const QString &text, QString &out)
{
    const int n = zolva::sections::CodeNumber(pos, text);
    // Without accessory records, codes below 2001 give an empty text; codes from 2001 up are still
    // passed on to the lookup.
    if (m_mapAccessori.isEmpty() && n < 2001) {
        out.clear();
        return out;
    }
    return GetAccessoryValueText(pos, text, out);
}

QString &CAccessoriModuloSect::GetReportVariable(int pos, const QString &text, QString &out)
{
    const int n = zolva::sections::CodeNumber(pos, text);
    // A single blank is the answer for an unknown code and for a quantity that is not above zero.
    out = QStringLiteral(" ");
    if (n == 1) {
        // The index is kept from 0 and shown from 1.
        out = QString::number(m_nModuleIndex + 1);
    } else if (n == 2) {
        out = QString::number(RoundValue(m_dModuleLength, 0), 'f', 0);
    } else if (n == 3) {
        out = QString::number(m_nModuleStart);
    } else if (n >= 11 && n <= 21) {
        // Codes 11 to 21 read quantities 0 to 10, so the array needs at least eleven entries.
        // Codes 14 and 15, the grille and lining positions, print as areas with two decimals, the
        // rest as whole counts.
        const double v = m_adQuantities[size_t(n - 11)];
        if (v > 0.0)
            out = n == 14 || n == 15 ? QStringLiteral("%1 m²").arg(v, 0, 'f', 2) : QStringLiteral("N° %1").arg(v, 0, 'f', 0);
    } else if (n == 22 && m_pOffer && m_pOffer->TIPObac != 1) {
        int material = 0;
        switch (m_pOffer->matBacinella) {
        case 1: material = 26110; break;
        case 3: material = 26105; break;
        case 8: material = 26108; break;
        default: break;
        }
        QString t = zolva::sections::GetText(100915);
        const int at = t.indexOf(QLatin1String("(V1)"));
        // The marker is replaced by the material's name, or removed when the material has no text
        // here, so "(V1)" does not reach the sheet.
        if (at >= 0)
            t.replace(at, 4, material ? zolva::sections::GetText(material) : QString());
        out = t;
    }
    return out;
}

void CAccessoriModuloSect::FillTechnicalSheet(CCoreGrid &grid)
{
    zolva::pricing::CSheetLines lines(grid);
    const int row = lines.Add(QStringLiteral("Number of accessors N°%1").arg(m_nModuleIndex + 1));
    zolva::platform::CGridStyle style;
    style.SetBold(true).SetFontSize(9);
    lines.Style(row, 3, style);
}

// The old rows are deleted before the new one is inserted, so a repeated save does not add a
// second row. The first step that fails ends the save with false.
bool CAccessoriModuloSect::Save(int offerRowId, int sectionId, int position, CDBCmdBase &db)
{
    if (!zolva::offerte::DeleteSectionRows(db, kTable, *this))
        return false;
    if (!CBaseSect::Save(offerRowId, sectionId, position, db))
        return false;
    std::vector<zolva::offerte::ColumnValue> row{{QStringLiteral("IDOFFER"), offerRowId},
                                                 {QStringLiteral("IDSEZOFFERTA"), sectionId}};
    // Column names count from 1 and the array from 0, so entry 0 goes to QTA1. Values are rounded
    // to two decimals on the way, so what Load returns can differ slightly from what was in
    // memory.
    for (size_t i = 0; i < m_adQuantities.size(); ++i)
        row.push_back({QStringLiteral("QTA%1").arg(i + 1), RoundValue(m_adQuantities[i], 2)});
    return zolva::offerte::InsertSectionRow(db, kTable, row);
}

bool CAccessoriModuloSect::Load(CDynamicCommand &rows, int offerRowId, int sectionId)
{
    CDBCmdBase *db = m_pOffer ? m_pOffer->OffersDatabase() : nullptr;
    if (!db)
        return false;
    CDynamicCommand cmd;
    QSqlError error;
    if (!cmd.Prepare(db->SessionName(), db->Translate(QStringLiteral("SELECT * FROM SEZIONE_ACCMODULO WHERE IDSEZOFFERTA = ?")),
                     &error)
        || !cmd.Execute({sectionId}, &error) || cmd.IsEOF())
        return false;
    // Columns are read by position: 3 is the section id and the quantities start at 4, in array
    // order. Since the query selects every column, a change to the table's column order would
    // shift these values. An empty id falls back to the one asked for, an empty quantity to 0.
    m_nIdSezOfferta = cmd.IsNull(3) ? sectionId : cmd.GetLong(3);
    for (int i = 0; i < int(m_adQuantities.size()); ++i)
        m_adQuantities[size_t(i)] = cmd.IsNull(i + 4) ? 0.0 : cmd.GetDouble(i + 4);
    cmd.Close();
    // No form builds the accessory records of this kind: the catalogue does.
    LoadCatalogueAccessories(SECT_MODULE_ACCESSORIES);
    return CBaseSect::Load(rows, offerRowId, sectionId);
}

// The index is checked before the section is fetched. The result is null for an index past the end
// and for a section of another class, so callers have to test it.
CAccessoriModuloSect *ModuleAccessory(const COffer &unit, std::size_t j)
{
    return j < unit.ModuleAccessories().size() ? dynamic_cast<CAccessoriModuloSect *>(unit.ModuleAccessorySection(j))
                                               : nullptr;
}
