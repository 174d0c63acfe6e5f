#pragma once

// A workbook template filled in place: the .xlsx container is read whole
// through libzip, the first sheet, the shared strings and the workbook part
// are parsed with QXmlStreamReader, and on saving only the parts that
// changed are written again. Every other part (styles, drawings, printer
// settings) travels unchanged, so the template's look survives the fill.
// Rows and columns are counted from 0, as a spreadsheet library counts them.

#include <QByteArray>
#include <QString>
#include <QXmlStreamAttributes>

#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace zolva::reports {

class CXlsxTemplate {
public:
    enum class CellType { Blank, Number, Text, Boolean, Error };
    struct Cell {
        CellType type = CellType::Blank;
        QString value;        // the shown value; a shared string is resolved
        int style = 0;        // index into the workbook's cell formats
        bool formula = false; // the value is a formula's cached result
    };

    CXlsxTemplate();
    ~CXlsxTemplate();
    CXlsxTemplate(const CXlsxTemplate &) = delete;
    CXlsxTemplate &operator=(const CXlsxTemplate &) = delete;

    // False with Error() set when the file is no readable workbook.
    bool Load(const QString &path);
    bool LoadData(const QByteArray &zip);
    QString Error() const { return m_error; }

    QString SheetName() const;
    // Sheet names cannot hold []:*?/\ nor exceed 31 characters: those are
    // dropped. False (name kept) when nothing usable is left.
    bool RenameFirstSheet(const QString &name);

    Cell ReadCell(int row, int col) const;
    // The cell becomes a text cell with the given text; its format stays,
    // and a new cell takes the row's or the column's format.
    void WriteText(int row, int col, const QString &text);
    // The cell becomes a number cell shown in the given built-in number
    // format (1 "0", 3 "#,##0", 0 the General one), its font, fill and
    // borders kept. A value that is no finite number writes an empty text.
    void WriteNumber(int row, int col, double value, int numberFormat);
    // Columns firstCol..lastCol of row `from` copied to row `to` with their
    // formats; the row takes the source's height and format.
    void CopyRow(int from, int to, int firstCol, int lastCol);
    // The row's height in points, -1 when it has the sheet's default.
    double RowHeight(int row) const;

    // False with Error() set when a file could not be written. Several paths
    // get the same bytes: the workbook is packed once.
    bool Save(const QString &path);
    bool Save(const QStringList &paths);
    QByteArray SaveData();

    struct Node;

private:
    struct RowData {
        QXmlStreamAttributes attrs; // without r
        std::map<int, std::shared_ptr<Node>> cells; // without r
    };
    bool parse();
    int columnStyle(int col) const;
    // The index of a cell format like `style` but shown in `numberFormat`,
    // added to the workbook's formats when it has none such; `style`
    // itself when the workbook has no format table.
    int numberStyle(int style, int numberFormat);
    QByteArray sheetXml() const;

    QString m_error;
    std::vector<std::pair<QString, QByteArray>> m_entries; // zip order
    QString m_workbookPart, m_sheetPart, m_appPart, m_stylesPart;
    std::vector<QString> m_sharedStrings;
    std::shared_ptr<Node> m_sheet, m_workbook, m_app, m_styles;
    std::map<std::pair<int, int>, int> m_numberStyles; // (style, format) -> added style
    bool m_stylesChanged = false;
    Node *m_sheetData = nullptr; // inside m_sheet
    QString m_prefix;            // of the sheet's elements ("x:" or empty)
    std::map<int, RowData> m_rows;
    bool m_workbookChanged = false, m_appChanged = false;
};

// "B" for column 1, "AA" for column 26; a cell reference "B3" for (2, 1).
QString XlsxColumnName(int col);
QString XlsxCellRef(int row, int col);
// The 0-based row and column of a reference; false when it is none.
bool XlsxParseRef(const QString &ref, int &row, int &col);

} // namespace zolva::reports
