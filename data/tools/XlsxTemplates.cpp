// Writes the demo workbook templates of the Excel folder: the offer-input
// workbook of each edition and the sheet-metal part list "inputDXF.xlsx".
// The program fills them in place; only their look is laid out here.
//
// usage: zolva_xlsxtemplates <folder>

#include <xlsxwriter.h>

#include <cstdio>
#include <string>

namespace {

bool offerInput(const std::string &folder, const char *file, const char *title)
{
    const std::string path = folder + "/" + file;
    lxw_workbook *wb = workbook_new(path.c_str());
    if (!wb)
        return false;
    lxw_worksheet *ws = workbook_add_worksheet(wb, "Offerta");
    lxw_format *titleFormat = workbook_add_format(wb);
    format_set_bold(titleFormat);
    format_set_font_size(titleFormat, 14);
    lxw_format *head = workbook_add_format(wb);
    format_set_bold(head);
    format_set_bg_color(head, 0xDDE7F0);
    format_set_border(head, LXW_BORDER_THIN);
    format_set_text_wrap(head);
    lxw_format *note = workbook_add_format(wb);
    format_set_italic(note);
    format_set_font_color(note, 0x606060);
    lxw_format *body = workbook_add_format(wb);
    format_set_border(body, LXW_BORDER_THIN);
    lxw_format *number = workbook_add_format(wb);
    format_set_border(number, LXW_BORDER_THIN);
    format_set_align(number, LXW_ALIGN_RIGHT);

    worksheet_set_column(ws, 0, 0, 3, nullptr);
    worksheet_set_column(ws, 1, 1, 6, number);
    worksheet_set_column(ws, 2, 2, 28, body);
    worksheet_set_column(ws, 3, 3, 8, number);
    worksheet_set_column(ws, 4, 4, 16, body);
    worksheet_set_column(ws, 5, 7, 14, number);
    worksheet_set_column(ws, 8, 8, 12, body);
    worksheet_set_column(ws, 9, 9, 14, number);
    worksheet_write_string(ws, 0, 1, title, titleFormat);
    worksheet_set_row(ws, 1, 30, head);
    for (lxw_col_t c = 1; c <= 9; ++c)
        worksheet_write_blank(ws, 1, c, head);
    worksheet_write_string(ws, 2, 1, "Prezzi di listino, regolazione esclusa dove non quotata a parte", note);
    worksheet_freeze_panes(ws, 3, 0);
    return workbook_close(wb) == LXW_NO_ERROR;
}

bool partList(const std::string &folder)
{
    const std::string path = folder + "/inputDXF.xlsx";
    lxw_workbook *wb = workbook_new(path.c_str());
    if (!wb)
        return false;
    lxw_worksheet *ws = workbook_add_worksheet(wb, "Lamiere");
    lxw_format *titleFormat = workbook_add_format(wb);
    format_set_bold(titleFormat);
    format_set_font_size(titleFormat, 12);
    lxw_format *group = workbook_add_format(wb);
    format_set_bold(group);
    format_set_bg_color(group, 0xC9D9E8);
    lxw_format *head = workbook_add_format(wb);
    format_set_bold(head);
    format_set_bg_color(head, 0xE4ECF4);
    format_set_border(head, LXW_BORDER_THIN);
    format_set_text_wrap(head);
    lxw_format *part = workbook_add_format(wb);
    format_set_border(part, LXW_BORDER_THIN);
    lxw_format *size = workbook_add_format(wb);
    format_set_border(size, LXW_BORDER_THIN);
    format_set_align(size, LXW_ALIGN_RIGHT);

    worksheet_set_column(ws, 0, 0, 26, nullptr);
    worksheet_set_column(ws, 1, 1, 16, nullptr);
    worksheet_set_column(ws, 2, 4, 9, nullptr);
    worksheet_set_column(ws, 5, 39, 8, nullptr);
    worksheet_write_string(ws, 0, 0, "Commessa", titleFormat);
    worksheet_write_string(ws, 0, 6, "Serie", titleFormat);
    worksheet_write_string(ws, 2, 0, "Ispezione", titleFormat);
    worksheet_set_row(ws, 6, 18, group);
    worksheet_set_row(ws, 7, 18, head);
    worksheet_set_row(ws, 8, 42, head);
    // The first part row: the program writes it and repeats it per piece.
    worksheet_set_row(ws, 9, 16.5, nullptr);
    for (lxw_col_t c = 0; c < 40; ++c)
        worksheet_write_blank(ws, 9, c, c >= 6 ? size : part);
    worksheet_freeze_panes(ws, 9, 1);
    return workbook_close(wb) == LXW_NO_ERROR;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
        return 2;
    }
    const std::string folder = argv[1];
    const bool ok = offerInput(folder, "InputOfferta.xlsx", "Input offerta") &&
                    offerInput(folder, "InputOffertaAmbrida.xlsx", "Input offerta Ambrida") &&
                    offerInput(folder, "InputOffertaFestra.xlsx", "Input offerta Festra") &&
                    offerInput(folder, "InputOffertaDunel.xlsx", "Input offerta Dunel") &&
                    offerInput(folder, "InputOffertaKelmor.xlsx", "Input offerta Kelmor") && partList(folder);
    if (!ok) {
        std::fprintf(stderr, "the workbook templates could not be written in %s\n", folder.c_str());
        return 1;
    }
    return 0;
}
