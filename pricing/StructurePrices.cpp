/*
 * Turns a unit's construction into component codes and reads the price rows that belong to them.
 * StructureCodes fills a fixed array of slots, with "-1" where the construction has no such
 * component, and PanelCode gives the one code that array leaves out. LoadStructureRows takes both,
 * asks for all the codes in a single query and files the rows by component type. Roof and
 * drip-tray codes are formed apart from the slots, from a material number, and StructureRowByCode
 * reads the row of a single code. The slot numbers are shared between building and querying, so a
 * change to one has to be carried into the other.
 */
#include "pricing/StructurePrices.h"

#include "db/DBCmdBase.h"
#include "db/DynamicCommand.h"
#include "db/OleDbErrors.h"
#include "db/Prezzi.h"
#include "model/ConstructionCodes.h"
#include "pricing/RowQuery.h"

#include <QSqlError>

namespace zolva::pricing {

// Series 1 to 3 and 4 to 7 differ in the closing digits, which the panel code then picks. Series 3
// with panel code 1 gives "-TT4525", series 7 with panel code 2 gives "-ATT6550". Outside 1 to 7
// the suffix is empty, without even the dash, so the codes built on it end after their prefix.
QString ProfileCodeSuffix(int series, int panelCode)
{
    if (series < 1 || series > 7)
        return QString();
    QString s = QStringLiteral("-");
    if (series == 2 || series == 5 || series == 7)
        s += QLatin1Char('A');
    if (series == 3 || series == 6 || series == 7)
        s += QStringLiteral("TT");
    if (series <= 3)
        s += panelCode == 1 ? QStringLiteral("4525") : QStringLiteral("4046");
    else
        s += panelCode == 2 ? QStringLiteral("6550") : QStringLiteral("6063");
    return s;
}

// The thickness is written in whole tenths: 0.8 ends the code in "-8", 1.2 in "-12".
QString SheetCodeText(int material, double thickness)
{
    return zolva::construction::SheetWord(material) + QLatin1Char('-') + QString::asprintf("%.0f", thickness * 10.0);
}

// Slot 3 stays empty here, because LoadStructureRows puts the panel code in its place. The common
// codes are set first and the second list then overwrites some of them.
std::array<QString, kStructureSlots> StructureCodes(const StructureConstruction &c)
{
    std::array<QString, kStructureSlots> slot;
    const QString s = ProfileCodeSuffix(c.series, c.panelCode);
    const QString anod = c.anodized ? QStringLiteral("ANOD") : QString();
    slot[0] = QStringLiteral("P1") + s + anod;
    slot[1] = QStringLiteral("P2") + s + anod;
    slot[2] = QStringLiteral("A") + s;
    slot[4] = QStringLiteral("G") + s;
    slot[5] = QStringLiteral("ANGBAS");
    // The limit itself still takes PB01: machine 19 does and machine 20 takes PB02, while in the
    // second list the change comes after 42.
    slot[6] = c.realMachineId > (c.secondList ? 42 : 19) ? QStringLiteral("PB02") : QStringLiteral("PB01");
    slot[7] = QStringLiteral("SQUAD_BAS");
    slot[8] = c.roof ? QStringLiteral("C-") + c.roofSheetCode : QStringLiteral("-1");
    slot[9] = c.thermalBreak ? QStringLiteral("GUARNTT") : QStringLiteral("GUARN");
    slot[10] = QStringLiteral("GUARNFISSA");
    slot[11] = QStringLiteral("LI-") + c.innerSheetCode;
    slot[12] = QStringLiteral("LE-") + c.outerSheetCode;
    slot[13] = c.thermalBreak ? QStringLiteral("TT-PROF") : QStringLiteral("-1");
    slot[14] = c.thermalBreak ? QStringLiteral("TT-OMEGA") : QStringLiteral("-1");
    // Indexed by panel code minus one, and not in rising order: code 3 gives ISL-40.
    // knownThickness guards the index, and a code outside 1 to 4 gives "-1".
    static const char *const wool[] = {"ISL-25", "ISL-50", "ISL-40", "ISL-60"};
    const bool knownThickness = c.panelCode >= 1 && c.panelCode <= 4;
    // Insulation 1 fills three slots, the wool moving to slot 17 with "-BAC" added; any other
    // insulation has its wool in slot 15 and leaves the other two at "-1".
    if (c.insulation == 1) {
        slot[15] = QStringLiteral("ISP-POLIOLO");
        slot[16] = QStringLiteral("ISP-ISOCIANATO");
        slot[17] = knownThickness ? QLatin1String(wool[c.panelCode - 1]) + QStringLiteral("-BAC") : QStringLiteral("-1");
    } else {
        slot[15] = knownThickness ? QString::fromLatin1(wool[c.panelCode - 1]) : QStringLiteral("-1");
        slot[16] = QStringLiteral("-1");
        slot[17] = QStringLiteral("-1");
    }
    slot[18] = QStringLiteral("CLIPS");
    slot[19] = QStringLiteral("P3") + s + anod;
    for (int i = 20; i < 24; ++i)
        slot[size_t(i)] = QStringLiteral("-1");
    // Must stay after the assignments above, or they would put the common codes back. Slots not
    // named here, such as 1 and 4, keep their common code.
    if (c.secondList) {
        slot[2] = QStringLiteral("A-PLAST");
        slot[0] = QStringLiteral("P1-PLAST3");
        slot[19] = QStringLiteral("P1-PLAST4");
        slot[20] = QStringLiteral("P1-PLAST2");
        slot[21] = QStringLiteral("P1-PLAST1");
        slot[22] = QStringLiteral("GUARN-PLAST1");
        slot[23] = QStringLiteral("GUARN-SEZML");
        slot[9] = QStringLiteral("GUARN315");
    }
    return slot;
}

// Outer material 1, inner material 3, panel code 2 and insulation 1 give "1-3-2-1".
QString PanelCode(const StructureConstruction &c)
{
    return QStringLiteral("%1-%2-%3-%4").arg(c.outerMaterial).arg(c.innerMaterial).arg(c.panelCode).arg(c.insulation);
}

// Keeps at most one row per component type; the codes of the rows that lose go to `duplicates`. A
// type without a row stays empty and is no error, but a result with no rows at all is.
Result<StructureRows> LoadStructureRows(const std::array<QString, kStructureSlots> &codes, const QString &panelCode,
                                        bool second)
{
    // The query's order of the slots; the panel code stands for slot 3.
    static const int order[] = {0, 1, 2, 4, 3, 6, 5, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 19, 20, 21, 17, 18, 22, 23};
    // Both lists grow in the same loop, so the nth placeholder is bound to the nth code of
    // `order`.
    QVariantList params;
    QStringList tests;
    for (int slot : order) {
        params.append(slot == 3 ? panelCode : codes[size_t(slot)]);
        tests.append(QStringLiteral("CODICE = ?"));
    }
    const QString sql = QStringLiteral("SELECT * FROM [COMPONENTI STRUTTURA] WHERE ") + tests.join(QStringLiteral(" OR "))
                        + QStringLiteral(" ORDER BY TIPOCOMP");
    CDBCmdBase *session = CPrezzi::SessionFor(second);
    if (!session)
        return Error::literal(QStringLiteral("Prezzi elementi struttura non caricati"));
    CDynamicCommand cmd;
    QSqlError error;
    if (!RunRows(*session, sql, params, cmd, &error)) {
        ShowOleDbErrors(error);
        return Error::literal(QStringLiteral("Prezzi elementi struttura non caricati"));
    }
    if (cmd.IsEOF())
        return Error::literal(QStringLiteral("Prezzi elementi struttura non caricati"));

    // Where a row stands in the slot order, to choose among rows of one type.
    const auto slotRank = [&](const QString &code) {
        // Searches the bound parameters rather than `codes`, since only they hold the panel code.
        // Case is ignored, the first match counts, and an unmatched code ranks behind all others.
        for (int i = 0; i < int(std::size(order)); ++i)
            if (params.at(i).toString().compare(code, Qt::CaseInsensitive) == 0)
                return i;
        return int(std::size(order));
    };
    StructureRows out;
    // The starting zeros are never compared: a type's rank is read only once a row is held for it.
    std::array<int, kComponentTypes> rank{};
    for (; !cmd.IsEOF(); cmd.MoveNext()) {
        const int type = cmd.GetLong(2);
        // The type is used as an array index below, so a value out of range has to be dropped
        // here.
        if (type < 0 || type >= kComponentTypes)
            continue;
        QVariantList row;
        for (int c = 1; c <= cmd.GetColumnCount(); ++c)
            row.append(cmd.GetValue(c));
        const QString code = cmd.GetString(1);
        auto &held = out.byType[size_t(type)];
        const int r = slotRank(code);
        if (!held) {
            held = std::move(row);
            rank[size_t(type)] = r;
        } else if (r < rank[size_t(type)]) {
            // The held row's code must be noted before the row is replaced. If rank 5 comes first
            // and rank 2 after it, rank 2 is kept and the code of rank 5 is listed; at equal rank
            // the earlier row stays.
            out.duplicates.append(ColumnAsText(*held, 1));
            held = std::move(row);
            rank[size_t(type)] = r;
        } else {
            out.duplicates.append(code);
        }
    }
    return out;
}

// The values stay 0.0 when the query does not open, so a caller cannot tell that from stored
// zeros.
std::array<double, kEditionParameters> ReadEditionParameters(int brand, bool second)
{
    std::array<double, kEditionParameters> values{};
    CPrezzi q;
    if (q.Open(QStringLiteral("SELECT * FROM [MOLTIPLICATORI Pelva] where idbrand = ? and tipo = ?"),
               {brand, second ? 1 : 0}, second)) {
        // Read by position from the second column on, so the result depends on the table's column
        // order.
        for (int i = 0; i < kEditionParameters; ++i)
            values[size_t(i)] = q.GetDouble(i + 2);
    }
    return values;
}

// Zero and negative materials have no roof code; positive ones not listed, such as 1 or 5, take
// the LAMZN code.
QString RoofCode(int material)
{
    switch (material) {
    case 0:
        return QString();
    case 2:
        return QStringLiteral("TETTO-LAMALL");
    case 3:
        return QStringLiteral("TETTO-LAMINOX");
    case 4:
    case 6:
        return QStringLiteral("TETTO-LAMPREP");
    case 8:
        return QStringLiteral("TETTO-LAMINOX316");
    default:
        return material < 0 ? QString() : QStringLiteral("TETTO-LAMZN");
    }
}

// Unlike RoofCode this never returns an empty text: 0 and negative materials take BAC-LAMZN.
// Material 4 also differs, sharing the code of 8 here and that of 6 there.
QString DripTrayCode(int material)
{
    switch (material) {
    case 2:
        return QStringLiteral("BAC-LAMALL");
    case 3:
        return QStringLiteral("BAC-LAMINOX");
    case 4:
    case 8:
        return QStringLiteral("BAC-LAMINOX316");
    default:
        return QStringLiteral("BAC-LAMZN");
    }
}

// Gives nullopt both when no row has the code and when the read fails; `reportErrors` only decides
// whether a failure is shown.
std::optional<QVariantList> StructureRowByCode(CDBCmdBase &session, const QString &code, bool reportErrors)
{
    const QString sql = QStringLiteral("SELECT * FROM [COMPONENTI STRUTTURA]  WHERE Codice = ?");
    QVariantList row;
    switch (ReadFirstRowOncePerSession(session, sql, {code}, row)) {
    case RowOutcome::Row:
        return row;
    case RowOutcome::Failed:
        // Not kept: run again for its errors.
        if (QSqlError error; reportErrors && ReadFirstRow(session, sql, {code}, row, &error) == RowOutcome::Failed)
            ShowOleDbErrors(error);
        return std::nullopt;
    case RowOutcome::NoRow:
        return std::nullopt;
    }
    return std::nullopt;
}

} // namespace zolva::pricing
