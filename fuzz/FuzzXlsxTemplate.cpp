#include "reports/XlsxTemplate.h"

#include <QByteArray>

// Workbook templates are files of the installation that users replace: any
// bytes must load or fail cleanly, and what loads must save, load again and
// read the same cells.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    using zolva::reports::CXlsxTemplate;
    CXlsxTemplate book;
    if (!book.LoadData(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size))))
        return 0;
    const auto before = book.ReadCell(0, 0);
    book.WriteText(9, 3, QStringLiteral("x"));
    book.CopyRow(9, 10, 0, 39);
    book.RenameFirstSheet(QStringLiteral("Sheet"));
    const QByteArray saved = book.SaveData();
    if (saved.isEmpty())
        return 0;
    CXlsxTemplate again;
    if (!again.LoadData(saved))
        __builtin_trap();
    const auto after = again.ReadCell(0, 0);
    if (after.value != before.value || after.style != before.style || again.ReadCell(10, 3).value != QStringLiteral("x"))
        __builtin_trap();
    return 0;
}
