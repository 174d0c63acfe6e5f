#pragma once

// The casing's structure components ([COMPONENTI STRUTTURA] of the prices
// database): the 24 component codes a construction uses, the one query that
// loads their rows by component type, the edition parameters of
// [MOLTIPLICATORI Pelva], and the codes of sheets, roofs and drip trays.
// The unit's loads (COffer) resolve its construction and keep the results.

#include "platform/Result.h"

#include <QString>
#include <QStringList>
#include <QVariantList>

#include <array>
#include <optional>
#include <vector>

class CDBCmdBase;

namespace zolva::pricing {

inline constexpr int kStructureSlots = 24;
inline constexpr int kComponentTypes = 26;
inline constexpr int kEditionParameters = 33;

// "-", "A" (series 2, 5, 7), "TT" (series 3, 6, 7) and the profile size
// (series 1-3: "4525" for panel code 1, else "4046"; series 4-7: "6550" for
// panel code 2, else "6063"); empty outside series 1 to 7.
QString ProfileCodeSuffix(int series, int panelCode);

// "%s-%.0f": the material's sheet word (ConstructionCodes.h) and the thickness in tenths of a mm.
QString SheetCodeText(int material, double thickness);

// What the 24 codes depend on, the sheet codes already resolved.
struct StructureConstruction {
    int series = 1;
    int panelCode = 1;        // SpessorePannelli 1-4
    int outerMaterial = 5;    // MatEsterno
    int innerMaterial = 1;    // MatInterno
    int insulation = 1;       // Isolante
    bool anodized = false;    // Anodizzato
    bool thermalBreak = false;// TAGLIOTERMICO
    bool roof = false;        // TETTOINCLINATO not 0
    int realMachineId = 0;    // IDMacchinaReale
    bool secondList = false;  // execution type 3
    QString roofSheetCode;    // SheetCode(Costruzione, -2.0)
    QString innerSheetCode;   // SheetCode(MatInterno, -3.0)
    QString outerSheetCode;   // SheetCode(MatEsterno, -3.0)
};

// The codes of slots 0 to 23; slot 3 stays empty until the panel row is
// found. "-1" marks a slot without component.
std::array<QString, kStructureSlots> StructureCodes(const StructureConstruction &c);
// "%d-%d-%d-%d" of outer and inner material, panel code and insulation.
QString PanelCode(const StructureConstruction &c);

// The rows of the structure query, one per component type at most.
struct StructureRows {
    std::array<std::optional<QVariantList>, kComponentTypes> byType;
    // Codes of rows that shared a type with a row taken before them.
    QStringList duplicates;
};

// Runs the query for the codes (the panel code in place of slot 3) on the
// first or second price list, with the codes bound, ordered by type. Rows
// are taken by type; where two share a type the one whose code stands first
// in the slot order is taken and the other is named in `duplicates`, so the
// later types are still filled. Types outside 0 to 25 are ignored. An
// error when the query fails or finds nothing.
Result<StructureRows> LoadStructureRows(const std::array<QString, kStructureSlots> &codes, const QString &panelCode,
                                        bool second);

// The 33 edition parameters (columns 2 to 34) of the brand and list; all 0
// without a row.
std::array<double, kEditionParameters> ReadEditionParameters(int brand, bool second);

// Roof codes by material: 1 TETTO-LAMZN, 2 TETTO-LAMALL, 3 TETTO-LAMINOX,
// 4 and 6 TETTO-LAMPREP, 8 TETTO-LAMINOX316, 5, 7 and above 8 TETTO-LAMZN;
// 0 (and below) no code.
QString RoofCode(int material);
// Drip-tray codes: 1 BAC-LAMZN, 2 BAC-LAMALL, 3 BAC-LAMINOX, 4 and 8
// BAC-LAMINOX316, any other BAC-LAMZN.
QString DripTrayCode(int material);

// One row of [COMPONENTI STRUTTURA] by code on the session; a refused
// statement shows the database errors when `reportErrors` is set.
std::optional<QVariantList> StructureRowByCode(CDBCmdBase &session, const QString &code, bool reportErrors);

} // namespace zolva::pricing
