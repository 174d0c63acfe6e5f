#pragma once

// The workbooks filled from the templates of the Excel folder: the
// sheet-metal part list of the current unit (started by the production
// information view's export) and the offer-input workbook of the print-all
// dialog's unit rows (its button "&Crea Xls Offer").

#include <QString>

#include <cstdint>

class CBaseSect;
class COffer;
struct CQuotaLamiera;

namespace zolva::reports {

// The part list of the unit's listed sheet-metal parts, one file per unit
// of the row; tells the user the folder, or why nothing was written. The
// parts listed: 0 when nothing was written (nothing to export, or a
// failure the user was told of), so that nothing more is asked then.
int ExportSheetMetalList(COffer &unit);
// Column 3 of the part list: the material code of a part, empty when its
// material has none.
QString SheetMetalMaterialCode(COffer &unit, const CQuotaLamiera &part, CBaseSect *section);

// Kind 1 writes the offer-input workbook and tells the user where; any
// other kind, or a failure, shows text 132980 and removes the output.
void CreateOfferWorkbook(COffer &offer, std::int16_t kind);
// `path` receives the output file; 1 when the workbook was saved, else 0.
int ExportOfferWorkbook(COffer &offer, QString &path);

} // namespace zolva::reports
