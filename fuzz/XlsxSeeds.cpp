// Writes the seed workbooks of fuzz_xlsxtemplate: small workbooks that reach
// the reader's branches (shared and inline strings, numbers, booleans,
// formulas with cached results, cell, row and column formats, row heights,
// merged cells, a second sheet, a sheet name to rename, an empty sheet).
// The demo templates are seeds too; they are written beside these.
//
// usage: zolva_xlsxseeds <folder>

#include <xlsxwriter.h>

#include <cstdio>
#include <string>

namespace {

bool write(const std::string &folder, const char *name, void (*fill)(lxw_workbook *))
{
    const std::string path = folder + "/" + name;
    lxw_workbook *wb = workbook_new(path.c_str());
    if (!wb)
        return false;
    fill(wb);
    return workbook_close(wb) == LXW_NO_ERROR;
}

void cells(lxw_workbook *wb)
{
    lxw_worksheet *ws = workbook_add_worksheet(wb, "Offerta");
    lxw_format *bold = workbook_add_format(wb);
    format_set_bold(bold);
    worksheet_write_string(ws, 0, 0, "Title", bold);
    worksheet_write_number(ws, 0, 1, 12.5, nullptr);
    worksheet_write_boolean(ws, 0, 2, 1, nullptr);
    worksheet_write_formula_num(ws, 1, 0, "=B1*2", nullptr, 25.0);
    worksheet_write_formula_str(ws, 1, 1, "=A1", nullptr, "Title");
    worksheet_write_string(ws, 1, 2, "Title", nullptr); // the same shared string again
    worksheet_write_string(ws, 2, 0, "àèìòù € <&> \"quoted\"", nullptr);
}

void formats(lxw_workbook *wb)
{
    lxw_worksheet *ws = workbook_add_worksheet(wb, "Distinta");
    lxw_format *head = workbook_add_format(wb);
    format_set_bg_color(head, 0xDDE7F0);
    format_set_border(head, LXW_BORDER_THIN);
    lxw_format *number = workbook_add_format(wb);
    format_set_num_format(number, "0.00");
    worksheet_set_column(ws, 1, 3, 14, number);
    worksheet_set_row(ws, 9, 30, head);
    for (lxw_col_t c = 0; c <= 5; ++c)
        worksheet_write_string(ws, 9, c, "row nine", head);
    worksheet_set_row(ws, 10, 8, nullptr);
    worksheet_write_number(ws, 10, 2, 3, nullptr);
    worksheet_merge_range(ws, 12, 0, 12, 4, "merged", head);
    worksheet_write_blank(ws, 0, 0, head);
}

void sheets(lxw_workbook *wb)
{
    lxw_worksheet *first = workbook_add_worksheet(wb, "A sheet, named long for a test");
    worksheet_write_string(first, 0, 0, "first", nullptr);
    lxw_worksheet *second = workbook_add_worksheet(wb, "Second");
    worksheet_write_string(second, 0, 0, "second", nullptr);
    workbook_add_worksheet(wb, "Empty");
}

void empty(lxw_workbook *wb) { workbook_add_worksheet(wb, nullptr); }

void far(lxw_workbook *wb)
{
    lxw_worksheet *ws = workbook_add_worksheet(wb, nullptr);
    worksheet_write_string(ws, 1000, 700, "far cell", nullptr);
    worksheet_write_string(ws, 0, 16383, "last column", nullptr);
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: zolva_xlsxseeds <folder>\n");
        return 1;
    }
    const std::string folder = argv[1];
    const bool ok = write(folder, "cells.xlsx", cells) && write(folder, "formats.xlsx", formats) &&
                    write(folder, "sheets.xlsx", sheets) && write(folder, "empty.xlsx", empty) &&
                    write(folder, "far.xlsx", far);
    if (!ok)
        std::fprintf(stderr, "cannot write the seeds in %s\n", folder.c_str());
    return ok ? 0 : 2;
}
