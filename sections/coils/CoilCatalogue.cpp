// The India catalogue engine: request blocks in the suppliers' imperial
// units, their solutions back into a coil rating result, the acceptance
// test, and the walk over the catalogue that keeps the cheapest coil.

#include "sections/coils/CoilCatalogue.h"

#include "platform/AppState.h"
#include "db/DatabaseHolders.h"
#include "db/DynamicCommand.h"
#include "platform/Gas.h"
#include "model/Offer.h"
#include "platform/Helpers.h"
#include "platform/Options.h"
#include "pricing/RowQuery.h"
#include "sections/coils/BatteriaSect.h"

#include <QDir>
#include <QLibrary>

#include <cmath>
#include <map>
#include <memory>

namespace zolva::coils {

namespace {

constexpr double kAtmosphere = 1.013; // bar
// Starting value a coil has to undercut; a price of 999999 or more is therefore never selected.
constexpr double kNoPrice = 999999.0;

float Fahrenheit(double c) { return float(c * 9.0 / 5.0 + 32.0); }
double Celsius(double f) { return (f - 32.0) * 5.0 / 9.0; }

template <typename T>
T Field(const std::uint8_t *s, size_t offset)
{
    // Copied byte by byte because an offset need not be aligned for T. The caller must keep offset
    // plus size within the solution.
    T v;
    std::memcpy(&v, s + offset, sizeof(T));
    return v;
}
double F(const std::uint8_t *s, size_t offset) { return double(Field<float>(s, offset)); }

template <size_t N>
void PresetCommon(CoilRequestBlock<N> &r)
{
    // The fill has to come first, since it overwrites the whole block. Bytes that neither the
    // presets nor the fill functions write stay at 0xFF. The values put at 56 and 60 are replaced
    // later by FillCommon.
    r.bytes.fill(0xFF);
    for (size_t o = 16; o <= 26; o += 2)
        r.template Put<std::int16_t>(o, 32767);
    r.template Put<float>(28, 32767.0f);
    r.template Put<float>(56, 32767.0f);
    r.template Put<std::int32_t>(60, 0);
}

} // namespace

// Text of the model size, such as "150" for machine 35. An unknown machine gives an empty text,
// and FillCommon then leaves the size field at its preset.
QByteArray ModelSizeText(int realMachineId)
{
    static constexpr std::pair<int, int> kSizes[] = {{31, 50},   {33, 100},  {35, 150},  {36, 200},  {37, 225},
                                                     {40, 250},  {41, 300},  {42, 350},  {43, 400},  {44, 450},
                                                     {45, 500},  {47, 600},  {49, 625},  {50, 700},  {51, 750},
                                                     {52, 875},  {53, 900},  {54, 1050}, {55, 1225}};
    for (const auto &[id, size] : kSizes)
        if (id == realMachineId)
            return QByteArray::number(size);
    return QByteArray();
}

// Cuts out the one or two characters between the last dash and the dash before it: "X-AB-C" gives
// "AB". Any other shape, such as three characters between the dashes, gives an empty text.
QByteArray CircuitCode(const QString &sigla)
{
    const qsizetype b = sigla.lastIndexOf(QLatin1Char('-'));
    if (b < 0)
        return QByteArray();
    // The lower bound of 0 matters because a negative start counts from the end of the string in
    // indexOf. If there is no earlier dash, the search hits the last one itself, and a >= b
    // catches that.
    const qsizetype a = sigla.indexOf(QLatin1Char('-'), std::max<qsizetype>(0, b - 3));
    if (a < 0 || a >= b)
        return QByteArray();
    return sigla.mid(a + 1, std::min<qsizetype>(2, b - a - 1)).toLatin1();
}

// Nominal pitches in millimetres rather than the exact 25.4 / fpi: 8 fins per inch give 3.0 and
// not 3.175. An unlisted count returns the fallback.
double FinPitchForFpi(int fpi, double fallback)
{
    switch (fpi) {
    case 8: return 3.0;
    case 10: return 2.5;
    case 11: return 2.3;
    case 12: return 2.0;
    case 14: return 1.8;
    default: return fallback;
    }
}

// Keeps a reference, so the coil must outlive this object. Select reads four of these inputs again
// but takes designValue from here, so the object has to be built after that input is set.
CCoilCatalogue::CCoilCatalogue(CBatteriaSect &coil, CatalogueSources sources)
    : m_coil(coil), m_sources(std::move(sources))
{
    m_saved.designKind = coil.TipoPotenza;
    m_saved.circuitKind = coil.TipoCircuiti;
    m_saved.finPitch = coil.PassoAlette;
    m_saved.designValue = coil.m_dDesignValue;
    m_saved.circuits = coil.CIRCUITIDPMAX;
}

QByteArray CCoilCatalogue::Hand() const
{
    const COffer *u = m_coil.GetOffer();
    return u && u->latoattacchi == 1 ? QByteArrayLiteral("RH") : QByteArrayLiteral("LH");
}

// Must run before FillColdBlock, because PresetCommon wipes the block. The offsets belong to the
// cold layout and differ from the hot one after the shared head.
void CCoilCatalogue::PresetColdBlock(ColdCoilRequest &r) const
{
    PresetCommon(r);
    for (size_t o = 72; o <= 88; o += 4)
        r.Put<float>(o, 32767.0f);
    r.Put<float>(100, 32767.0f);
    // The glycol kind and percentage of the cold layout. FillCommon writes them for a glycol
    // mixture alone, so plain water is sent with these zeros.
    r.Put<std::int32_t>(104, 0);
    r.Put<std::int16_t>(108, 0);
    r.Put<std::int32_t>(112, 0);
    r.Put<std::int32_t>(116, 0);
    r.Put<std::int16_t>(122, 32767);
    r.Put<std::int16_t>(126, 32767);
    r.Put<float>(128, 32767.0f);
    for (size_t o = 136; o <= 144; o += 4)
        r.Put<std::int32_t>(o, 0);
    r.Put<std::int16_t>(148, 32767);
    for (size_t o = 152; o <= 184; o += 4)
        r.Put<float>(o, 32767.0f);
    r.Put<std::int32_t>(188, 32767);
    r.Put<float>(192, 1.0f);
    r.Put<float>(196, 1.0f);
}

// Same role as PresetColdBlock for the shorter hot layout, with the glycol fields at 92 and 96.
// The two functions cannot exchange offsets.
void CCoilCatalogue::PresetHotBlock(HotCoilRequest &r) const
{
    PresetCommon(r);
    r.Put<float>(64, 32767.0f);
    r.Put<float>(68, 32767.0f);
    r.Put<float>(84, 32767.0f);
    r.Put<float>(88, 32767.0f);
    r.Put<std::int32_t>(92, 0);
    r.Put<std::int16_t>(96, 0);
    r.Put<float>(100, 0.00025f);
    r.Put<std::int32_t>(104, 0);
    r.Put<std::int16_t>(110, 32767);
    r.Put<std::int16_t>(114, 32767);
    r.Put<float>(116, 32767.0f);
    for (size_t o = 124; o <= 132; o += 4)
        r.Put<std::int32_t>(o, 0);
    r.Put<std::int16_t>(136, 32767);
    for (size_t o = 140; o <= 172; o += 4)
        r.Put<float>(o, 32767.0f);
    r.Put<std::int32_t>(176, 32767);
    r.Put<float>(180, 1.0f);
}

namespace {

// The fields both blocks share, at the offsets of the block's kind.
struct BlockLayout {
    // Filled by position in FillColdBlock and FillHotBlock. The members share one type, so a
    // changed order would still compile and write values to the wrong offsets.
    size_t glycolKind, glycolPercent, rows, finsPerFoot, fin;
};

// Runs again on the same block for each catalogue row. The fields it may skip, size and glycol,
// depend on the offer and the coil and not on the row, so no value of an earlier row stays behind.
template <size_t N>
void FillCommon(CoilRequestBlock<N> &r, const CBatteriaSect &c, const QString &sigla, const BlockLayout &at)
{
    const COffer *u = c.GetOffer();
    const QByteArray size = ModelSizeText(u ? u->IDMacchinaReale : -1);
    if (!size.isEmpty())
        r.PutText(0, 16, size);
    r.PutText(32, 16, CircuitCode(sigla));
    r.template Put<float>(48, c.TipoTubo == 1 ? 0.014f : 0.016f);
    r.PutText(52, 4, QByteArrayLiteral("DE"));
    // Converts m3/h to cubic feet per minute: 10000 becomes 5886.
    r.template Put<float>(56, float(c.m_dCalcAirflow * 0.5886));
    r.template Put<std::int32_t>(60, 1);
    if (c.PercGlicole != 0.0) {
        // Kinds from 2 upwards are sent as 2 and the others as 1. Zero, the preset, remains for a
        // coil without glycol.
        r.template Put<std::int32_t>(at.glycolKind, c.TipoGlic >= 2 ? 2 : 1);
        r.template Put<std::int16_t>(at.glycolPercent, std::int16_t(c.PercGlicole));
    }
    // Select has put the row's number of tube rows into m_dDesignValue by now, replacing the
    // user's target.
    r.template Put<std::int16_t>(at.rows, std::int16_t(c.m_dDesignValue));
    // PassoAlette holds fins per inch here, and the block wants them per foot: 10 becomes 120.
    // Reading a solution divides by 12 again.
    r.template Put<std::int16_t>(at.finsPerFoot, std::int16_t(c.PassoAlette * 12.0));
    r.PutText(at.fin, 4, QByteArrayLiteral("AL"));
}

} // namespace

void CCoilCatalogue::FillColdBlock(ColdCoilRequest &r, const QString &sigla) const
{
    const CBatteriaSect &c = m_coil;
    FillCommon(r, c, sigla, {104, 108, 120, 124, 132});
    r.Put<float>(28, float(c.m_nFinnedLength / 25.4));
    r.Put<float>(64, Fahrenheit(c.Tgin));
    // The library takes humidity as a wet bulb temperature, so it is derived from the dry bulb and
    // the relative humidity at kAtmosphere.
    r.Put<float>(68, Fahrenheit(CGas().GetWetBulbTemperature(c.Tgin, c.Umgin, kAtmosphere)));
    r.Put<float>(92, Fahrenheit(c.Tlin));
    // A temperature difference is scaled by 9/5 without the offset of 32, so 5 K become 9 °F. The
    // absolute value lets the sign of the difference drop out.
    r.Put<float>(96, float(std::abs(c.Tlin - c.Tlout) * 9.0 / 5.0));
}

// Unlike the cold block it carries neither finned length nor wet bulb; offset 28 keeps its preset.
void CCoilCatalogue::FillHotBlock(HotCoilRequest &r, const QString &sigla) const
{
    const CBatteriaSect &c = m_coil;
    FillCommon(r, c, sigla, {92, 96, 108, 112, 120});
    r.Put<float>(72, Fahrenheit(c.Tgin));
    r.Put<float>(76, Fahrenheit(c.Tlin));
    r.Put<float>(80, float(std::abs(c.Tlin - c.Tlout) * 9.0 / 5.0));
}

// Builds the key that ReadCataloguePrice compares with the SIGLA column, so each dash, order and
// rounding must match the catalogue's spelling. A cooling coil with wall 0.014, TEL 11, 4 rows,
// 600 mm height, 1000 mm length, 10 fins per inch, circuiting AB and right hand gives
// CW-1/2-CU14-AL-GI-4-20T-1000-10-AB-RH.
QByteArray CCoilCatalogue::Designation(const std::uint8_t *s, double wall) const
{
    const CBatteriaSect &c = m_coil;
    const bool heating = c.m_nType == SECT_HEATING_COIL;
    char circuiting[21] = {};
    std::memcpy(circuiting, s + 4, 20); // a library text: at most 20 characters, ours ends it
    const int fpi = Field<std::int16_t>(s, cold_solution::kFinsPerFoot) / 12;
    return QString::asprintf("%s-1/2-CU%.0f-AL-%s-%.0f-%dT-%d-%.0f-%s-%s", heating ? "HW" : "CW", wall * 1000.0,
                             c.TEL == 11 ? "GI" : "SS", c.m_dDesignValue, c.m_nFinnedHeight / 30,
                             int(c.m_nFinnedLength), double(fpi), circuiting, Hand().constData())
        .toLatin1();
}

// Writes into numbered slots of the result, some of which are read back further down, so the order
// of the lines matters: the humidity needs slot 2, and the mass flow needs slot 6.
void CCoilCatalogue::ConvertColdSolution(CoilRatingResult &r, const std::uint8_t *s) const
{
    using namespace cold_solution;
    // 3.4121 thousand BTU/h are one kW. A total of 341.21 gives 100 kW in slot 0 and 86000 kcal/h
    // in slot 1, and AcceptSolution compares either of them.
    r.SetNumber(0, F(s, kTotal) / 3.4121);
    r.SetNumber(1, r.Number(0) * 860.0);
    r.SetNumber(2, Celsius(F(s, kAirOut)));
    const CGas gas;
    // The library gives the leaving wet bulb. It is turned into a humidity ratio first and then
    // into the relative humidity at the leaving dry bulb.
    const double x = gas.GetHumidityRatioFromWetBulb(Celsius(F(s, kAirOutWet)), r.Number(2), kAtmosphere);
    r.SetNumber(3, gas.GetRelativeHumidity(r.Number(2), x, kAtmosphere));
    r.SetNumber(5, Celsius(F(s, kLiquidOut)));
    // US gallons per minute to litres per hour: 10 become 2271.24.
    r.SetNumber(6, F(s, kFlow) * 60.0 * 3.7854);
    r.SetNumber(8, F(s, kMassFactor) * r.Number(6));
    // About 4.01 inches of water make one kPa, and the factor 1000 goes on to Pa: 0.5 inches are
    // about 125 Pa. The liquid drop below stays in kPa.
    r.SetNumber(10, F(s, kAirDrop) / 4.01 * 1000.0);
    r.SetNumber(11, F(s, kLiquidDrop) / 4.01);
    r.SetNumber(12, 0.0);
    r.SetNumber(17, F(s, kVelocity) * 0.3048);
    const float total = Field<float>(s, kTotal);
    // Sensible share of the total in percent, with 0 for a zero total to avoid the division.
    r.SetNumber(22, total != 0.0f ? double(Field<float>(s, kSensible) / total * 100.0f) : 0.0);
    r.SetNumber(25, Field<std::int16_t>(s, kRows));
    r.SetNumber(26, F(s, kCircuits));
    r.SetText(29, QString::fromLatin1(Designation(s, F(s, kTubeWall))));
    r.SetNumber(52, 0.0);
    const int fpi = Field<std::int16_t>(s, kFinsPerFoot) / 12;
    // AcceptSolution compares this slot with the requested pitch, so it has to stay in fins per
    // inch; the pitch in millimetres goes to slot 53.
    r.SetNumber(99, fpi);
    r.SetNumber(53, FinPitchForFpi(fpi, r.Number(53)));
    r.SetNumber(73, double(float(Field<std::int16_t>(s, kRows)) * Field<float>(s, kRowValue)));
}

// Follows the cold conversion with the hot offsets. There is no humidity to report, and slot 8
// repeats the flow of slot 6, as no mass factor is applied.
void CCoilCatalogue::ConvertHotSolution(CoilRatingResult &r, const std::uint8_t *s) const
{
    using namespace hot_solution;
    r.SetNumber(0, F(s, kTotal) / 3.4121);
    r.SetNumber(1, r.Number(0) * 860.0);
    r.SetNumber(2, Celsius(F(s, kAirOut)));
    r.SetNumber(3, 0.0);
    r.SetNumber(5, Celsius(F(s, kLiquidOut)));
    r.SetNumber(6, F(s, kFlow) * 60.0 * 3.7854);
    r.SetNumber(8, r.Number(6));
    r.SetNumber(10, F(s, kAirDrop) / 4.01 * 1000.0);
    r.SetNumber(11, F(s, kLiquidDrop) / 4.01);
    r.SetNumber(12, 0.0);
    // 196.85 feet per minute are one metre per second. The cold conversion uses 0.3048, feet to
    // metres, so the two lines are not interchangeable.
    r.SetNumber(17, F(s, kVelocity) / 196.85);
    r.SetNumber(22, 1.0);
    r.SetNumber(25, Field<std::int16_t>(s, kRows));
    r.SetText(29, QString::fromLatin1(Designation(s, F(s, kTubeWall))));
    r.SetNumber(52, 0.0);
    const int fpi = Field<std::int16_t>(s, kFinsPerFoot) / 12;
    r.SetNumber(99, fpi);
    r.SetNumber(53, FinPitchForFpi(fpi, fpi));
    r.SetNumber(73, F(s, kAirDrop) / 4.01 * 1000.0);
}

// Checks one solution against the user's target, then against the pressure drop limit and the fin
// pitch. The kind counts from 0, one less than TipoPotenza: kcal/h, kW, leaving air temperature,
// number of rows. Any other kind is refused.
bool CCoilCatalogue::AcceptSolution(const CoilRatingResult &r, int kind, double target) const
{
    bool ok = false;
    switch (kind) {
    case 0: ok = r.Number(1) >= target; break;
    case 1: ok = r.Number(0) >= target; break;
    case 2: {
        // Rounded before the comparison, so a leaving temperature of 12.004 still meets a cooling
        // target of 12. Cooling must get down to the target, heating up to it.
        const double t = RoundValue(r.Number(2), 2);
        ok = m_coil.IsCoolingDuty() ? t <= target : t >= target;
        break;
    }
    case 3: ok = r.Number(25) == target; break;
    default: return false;
    }
    if (!ok)
        return false;
    // With circuit kind 0 the saved CIRCUITIDPMAX is the limit for the liquid pressure drop in
    // slot 11. The saved copy is needed because the walk puts each row's circuit count into the
    // coil's member.
    if (m_saved.circuitKind == 0 && r.Number(11) > m_saved.circuits)
        return false;
    // TIPOSELEZIONE 11 leaves the pitch open; otherwise the solution must have exactly the
    // requested fins per inch.
    if (m_coil.TIPOSELEZIONE != 11 && r.Number(99) != m_saved.finPitch)
        return false;
    return true;
}

// Puts the five saved inputs back into the coil. Select calls it when the library is not available
// or no coil was found, since the walk has replaced inputs with row values.
void CCoilCatalogue::RestoreInputs()
{
    m_coil.TipoPotenza = m_saved.designKind;
    m_coil.PassoAlette = m_saved.finPitch;
    m_coil.m_dDesignValue = m_saved.designValue;
    m_coil.CIRCUITIDPMAX = m_saved.circuits;
    m_coil.TipoCircuiti = m_saved.circuitKind;
}

// Reads the candidate rows, has the library solve each one, and keeps the cheapest solution that
// is accepted and has a price. It returns false with a message when rows or library are missing,
// and without setting one when no coil fits.
bool CCoilCatalogue::Select(const CoilFormState &, CoilRatingResult &result, QString &message)
{
    CBatteriaSect &c = m_coil;
    c.NBatt = 1;
    std::vector<CoilCatalogueRow> rows;
    // TipoPotenza 4 asks for a number of rows, so the query can already filter on it.
    const bool byRows = c.TipoPotenza == 4;
    const bool byPitch = c.TIPOSELEZIONE != 11;
    c.m_dSelectedPrice = kNoPrice;
    if (!m_sources.rows || !m_sources.rows(c, byRows, byPitch, int(c.PassoAlette), rows)) {
        message = QStringLiteral("Error reading coils data.\nOperation aborted");
        return false;
    }
    // The walk compares with the inputs of the command, not with the rows it stores.
    m_saved.designKind = c.TipoPotenza;
    m_saved.circuits = c.CIRCUITIDPMAX;
    m_saved.circuitKind = c.TipoCircuiti;
    m_saved.finPitch = c.PassoAlette;
    const bool heating = c.m_nType == SECT_HEATING_COIL;
    CatalogueLibrary lib;
    QString missing;
    if (!m_sources.library || !m_sources.library(heating, lib, missing)) {
        message = missing;
        RestoreInputs();
        return false;
    }
    ColdCoilRequest cold;
    HotCoilRequest hot;
    // Preset once before the walk; each row then overwrites its own fields.
    if (heating)
        PresetHotBlock(hot);
    else
        PresetColdBlock(cold);
    // Held in a local variable because init gets a pointer into its bytes.
    const QByteArray folder = QDir::toNativeSeparators(m_sources.folder).toLocal8Bit();
    const int ready = lib.init(folder.constData());
    lib.flush();
    bool found = false;
    std::array<double, CALC_RESULT_SLOTS> best{};
    QString bestHeader;
    for (const CoilCatalogueRow &row : rows) {
        // Any answer from init other than 1 ends the walk before its first request, so the call
        // finishes as not found and restores the inputs.
        if (ready != 1)
            break;
        // The row goes into the coil because the fill functions and Designation read it from
        // there. The height is stored as 30 mm per tube, and Designation divides by 30 to get the
        // tube count back.
        c.PassoAlette = row.finsPerInch;
        c.m_dDesignValue = row.rows;
        c.CIRCUITIDPMAX = row.circuits;
        c.m_nFinnedHeight = std::int16_t(row.tubes * 30);
        c.m_nFinnedLength = std::int16_t(row.finnedLength);
        c.TipoTubo = std::int16_t(row.tubeMaterial);
        int answer;
        if (heating) {
            FillHotBlock(hot, row.sigla);
            answer = lib.select(hot.bytes.data());
        } else {
            FillColdBlock(cold, row.sigla);
            answer = lib.select(cold.bytes.data());
        }
        if (answer != 0)
            continue;
        // Argument 1 asks for the first solution and 0 for the next, until a null pointer ends the
        // list.
        for (const void *s = lib.solution(1); s; s = lib.solution(0)) {
            const auto *bytes = static_cast<const std::uint8_t *>(s);
            if (heating)
                ConvertHotSolution(result, bytes);
            else
                ConvertColdSolution(result, bytes);
            // Tests against m_saved, since m_dDesignValue now holds the row count of this
            // catalogue row.
            if (!AcceptSolution(result, m_saved.designKind - 1, m_saved.designValue))
                continue;
            CataloguePrice p;
            // A solution whose designation has no price row is passed over, as is one whose price
            // could not be read.
            if (!m_sources.price || m_sources.price(c, result.Text(29), p) != CatalogueSources::PriceOutcome::Row)
                continue;
            result.SetNumber(27, p.price);
            result.SetNumber(28, p.weight);
            result.SetText(33, p.header);
            result.SetText(34, p.header);
            result.SetNumber(15, p.quotaD);
            // Overall length: a finned length of 1000 with a quotaD of 120 gives 1185.
            result.SetNumber(58, c.m_nFinnedLength + p.quotaD + 65.0);
            result.SetNumber(13, row.tubes * 31.75);
            result.SetNumber(55, c.m_nFinnedLength);
            result.SetNumber(69, 1.5);
            result.SetNumber(71, 0.12);
            result.SetNumber(14, p.depth);
            const double price = result.Number(27);
            // Strictly lower, so at equal prices the earlier solution stays. With the query's sort
            // order that is the one with fewer tube rows. Negative prices are refused.
            if (price >= 0.0 && c.m_dSelectedPrice > price) {
                // The numbers are copied because result is overwritten by each following solution.
                for (int k = 0; k < CALC_RESULT_SLOTS; ++k)
                    best[size_t(k)] = result.Number(k);
                c.m_strDesignation = result.Text(29);
                c.m_strCatalogueHeader = p.header;
                bestHeader = p.header;
                c.m_dFinPitch = result.Number(99);
                c.m_dSelectedPrice = price;
                found = true;
            }
        }
    }
    if (!found) {
        RestoreInputs();
        return false;
    }
    // By now result holds the last solution converted, so the winner's numbers and texts are
    // written back over it.
    for (int k = 0; k < CALC_RESULT_SLOTS; ++k)
        result.SetNumber(k, best[size_t(k)]);
    result.SetText(29, c.m_strDesignation);
    result.SetText(33, c.m_strCatalogueHeader);
    result.SetText(34, bestHeader);
    return true;
}

// ---- the program's sources ------------------------------------------------------

bool ReadCatalogueRows(const CBatteriaSect &c, bool byRows, bool byPitch, int fpi, std::vector<CoilCatalogueRow> &rows)
{
    CDatabaseHolders *db = ActiveDatabases();
    const COffer *u = c.GetOffer();
    // Counts as a read error, which Select reports as such; an empty list with true means that no
    // coil matches.
    if (!db || !u)
        return false;
    QString sql = QStringLiteral(
        "SELECT IDMACCHINA, SECTTYPE, GEOMETRIA, MATTUBI, MATALETTA, PASSOALETTE, RANGHI, CIRCUITI, MATCOLLETTORI, "
        "ALTEZZA, BASE, SIGLA, PREZZO, PESO, TUBISALTATI, HEADERDIAM, NCOLL, COLLIN, TUBI, SPESSORE FROM [SEZIONE BATTERIA]"
        " WHERE SECTTYPE = ? AND IDMACCHINA = ?");
    // The values must be appended in the same order as the question marks, so each optional
    // condition extends the text and the list together.
    QVariantList params{c.m_nType, u->IDMacchinaReale};
    if (byRows) {
        sql += QStringLiteral(" AND RANGHI = ?");
        params << int(std::lround(c.m_dDesignValue));
    }
    sql += QStringLiteral(" AND HAND = ? AND TIPOTEL = ? AND MATTUBI = ?");
    params << QString::fromLatin1(u->latoattacchi == 1 ? "RH" : "LH") << int(c.TEL) << int(c.TipoTubo);
    if (byPitch) {
        sql += QStringLiteral(" AND PASSOALETTE = ?");
        params << fpi;
    }
    // This order also settles ties in Select, where the first of several equal prices is kept.
    sql += QStringLiteral(" ORDER BY RANGHI,CIRCUITI,PASSOALETTE");
    CDynamicCommand cmd;
    if (!zolva::pricing::RunRows(db->m_dbMacchine, sql, params, cmd))
        return false;
    for (; !cmd.IsEOF(); cmd.MoveNext()) {
        CoilCatalogueRow row;
        // Column numbers count from 1 in the SELECT list above: 4 is MATTUBI, 12 is SIGLA, 19 is
        // TUBI. A column inserted there shifts them.
        row.tubeMaterial = cmd.GetLong(4);
        row.finsPerInch = cmd.GetDouble(6);
        row.rows = cmd.GetLong(7);
        row.circuits = cmd.GetLong(8);
        row.finnedLength = cmd.GetShort(11);
        row.sigla = cmd.GetString(12);
        row.tubes = cmd.GetLong(19);
        rows.push_back(row);
    }
    return true;
}

// Looks up one designation for this section type and machine. The price record is written for the
// outcome Row alone; with the other two it stays as the caller passed it.
CatalogueSources::PriceOutcome ReadCataloguePrice(const CBatteriaSect &c, const QString &designation, CataloguePrice &p)
{
    CDatabaseHolders *db = ActiveDatabases();
    const COffer *u = c.GetOffer();
    if (!db || !u)
        return CatalogueSources::PriceOutcome::Failed;
    QVariantList row;
    switch (zolva::pricing::ReadFirstRow(db->m_dbMacchine,
                                         QStringLiteral("SELECT PREZZO,PESO,COLLIN,QUOTAD,SPESSORE FROM [SEZIONE BATTERIA] "
                                                        "WHERE SECTTYPE = ? AND IDMACCHINA = ? AND SIGLA = ?"),
                                         {c.m_nType, u->IDMacchinaReale, designation}, row)) {
    case zolva::pricing::RowOutcome::NoRow: return CatalogueSources::PriceOutcome::NoRow;
    case zolva::pricing::RowOutcome::Failed: return CatalogueSources::PriceOutcome::Failed;
    case zolva::pricing::RowOutcome::Row: break;
    }
    p.price = zolva::pricing::ColumnAsDouble(row, 1);
    p.weight = zolva::pricing::ColumnAsDouble(row, 2);
    p.header = zolva::pricing::ColumnAsText(row, 3);
    p.quotaD = zolva::pricing::ColumnAsDouble(row, 4);
    p.depth = zolva::pricing::ColumnAsInt(row, 5);
    return CatalogueSources::PriceOutcome::Row;
}

// Loaded at first use by full path, kept for the life of the program.
bool LoadCatalogueLibrary(const QString &folder, bool heating, CatalogueLibrary &out, QString &missing)
{
    struct Loaded {
        std::unique_ptr<QLibrary> lib;
        CatalogueLibrary entries;
    };
    // Keyed by full path, so each library is loaded and resolved once. A failed attempt is not
    // stored, and the next call tries again.
    static std::map<QString, Loaded> loaded;
    const QString file = QLatin1String(heating ? "libHot32.so" : "libCold32.so");
    const QString path = QDir(folder).filePath(file);
    auto it = loaded.find(path);
    if (it == loaded.end()) {
        Loaded l;
        l.lib = std::make_unique<QLibrary>(path);
        if (!l.lib->load()) {
            missing = QStringLiteral("Could not load %1").arg(file);
            return false;
        }
        const QByteArray prefix = heating ? "HW" : "CW";
        QFunctionPointer f[4] = {};
        // The order must match the casts below: init, flush, select, solution. The cooling library
        // exports CWInit and FlushCWSolutionList, for example.
        const QByteArray names[4] = {prefix + "Init", "Flush" + prefix + "SolutionList", prefix + "Select",
                                     prefix + "GetSolution"};
        for (int k = 0; k < 4; ++k) {
            f[k] = l.lib->resolve(names[k].constData());
            if (!f[k]) {
                missing = QStringLiteral("Could not load function %1: %2").arg(file, QString::fromLatin1(names[k]));
                return false;
            }
        }
        // The signatures are asserted by the casts and cannot be checked by the compiler, so they
        // must agree with the library's exports.
        l.entries = {reinterpret_cast<int (*)(const char *)>(f[0]), reinterpret_cast<void (*)()>(f[1]),
                     reinterpret_cast<int (*)(void *)>(f[2]), reinterpret_cast<const void *(*)(int)>(f[3])};
        it = loaded.emplace(path, std::move(l)).first;
    }
    out = it->second.entries;
    return true;
}

namespace {

QString CoilDataFolder(const CBatteriaSect &c)
{
    const int brand = AppState().m_nBrand;
    QString folder;
    // These brands read a folder option for execution type 3 alone; otherwise the folder name
    // stays empty.
    if (brand == 2 || brand == 3 || brand == 5 || brand == 7) {
        COffer *u = c.GetOffer();
        if (u && u->IsExecutionType3(false))
            folder = GetOptionString(QStringLiteral("COILDATAPATHESEC3"));
    } else {
        folder = GetOptionString(QStringLiteral("COILDATAPATH"));
    }
    // A relative option is taken from the installation folder, while an absolute path passes
    // through filePath unchanged.
    return QDir(AppState().InstallationFolder()).filePath(folder);
}

} // namespace

// Binds the catalogue engine to the real database, library and options. The libraries are loaded
// from the installation folder, whereas s.folder is the data folder that Select hands to init; it
// is worked out once, at this call.
CatalogueSources ProgramCatalogueSources(const CBatteriaSect &coil)
{
    CatalogueSources s;
    s.rows = &ReadCatalogueRows;
    s.price = &ReadCataloguePrice;
    s.library = [](bool heating, CatalogueLibrary &lib, QString &missing) {
        return LoadCatalogueLibrary(AppState().InstallationFolder(), heating, lib, missing);
    };
    s.folder = CoilDataFolder(coil);
    return s;
}

} // namespace zolva::coils
