/*
 * Opens an xlsx workbook as a zip package, lets a caller read, write and copy cells on its first
 * sheet, and packs it again. LoadData unpacks the entries into memory, and parse follows the
 * relationship parts to the workbook, sheet, shared strings and styles, then moves the cells out
 * of the XML tree into m_rows. Reads and edits work on m_rows, with the parsed styles tree
 * supplying number formats. SaveData rebuilds the sheet XML from m_rows, writes the workbook,
 * properties and styles trees only if their changed flags are set, and copies the other entries
 * byte for byte. A load must succeed before cells are written or data is saved.
 */
#include "reports/XlsxTemplate.h"

#include "platform/SaveFile.h"

#include <QFile>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <zip.h>

#include <algorithm>
#include <cmath>
#include <functional>

namespace zolva::reports {

// A parsed XML element: text runs and child elements in document order.
struct CXlsxTemplate::Node {
    // The prefix stays in the name, so a part that writes x:row is saved with x:row again.
    QString name; // qualified, as written
    QXmlStreamAttributes attrs;
    QString text; // a text run when name is empty
    // Shared ownership lets a copied Node point at the same children. Copying a Node is therefore
    // shallow: its name and attributes are its own, but a child must be copied before it is
    // changed.
    std::vector<std::shared_ptr<Node>> children;

    bool isText() const { return name.isEmpty(); }
    QString local() const
    {
        // Lookups go by the part after the colon, so "x:row" and "row" both answer to "row"
        // whatever prefix the producer chose.
        const qsizetype colon = name.indexOf(QLatin1Char(':'));
        return colon < 0 ? name : name.mid(colon + 1);
    }
    // Looks at direct children only and gives the first match. The pointer is borrowed from the
    // tree and dies with it.
    Node *child(const QString &localName) const
    {
        for (const auto &c : children)
            if (!c->isText() && c->local() == localName)
                return c.get();
        return nullptr;
    }
    // Joins the text runs directly below this element; text inside child elements is left out.
    QString allText() const
    {
        QString out;
        for (const auto &c : children)
            out += c->isText() ? c->text : QString();
        return out;
    }
};

using Node = CXlsxTemplate::Node;

namespace {

// Parts are small; a container claiming more is refused, not unpacked.
constexpr zip_uint64_t kMaxPart = 64u << 20;
// The declared sizes of the entries are summed against this, 256 MiB, so many parts below the
// single limit cannot add up without bound.
constexpr zip_uint64_t kMaxTotal = 256u << 20;
constexpr zip_int64_t kMaxEntries = 20000;
// Zero-based last indexes: row 1048576 and column XFD in the sheet's own counting.
constexpr int kMaxRow = 1048575, kMaxCol = 16383;

// Builds the tree with a stack of open elements. Returns null and sets error on failure. Comments
// and processing instructions fall into the default case and are not kept, so a part that is
// written back from its tree loses them.
std::shared_ptr<Node> parseXml(const QByteArray &data, QString &error)
{
    QXmlStreamReader r(data);
    // With namespace processing off, xmlns declarations stay ordinary attributes and prefixes stay
    // in the names, so writeNode can put both back as they were read.
    r.setNamespaceProcessing(false);
    std::shared_ptr<Node> root;
    std::vector<Node *> stack;
    while (!r.atEnd()) {
        switch (r.readNext()) {
        // Refusing the DTD also refuses entity declarations, so no text can expand beyond what the
        // part holds.
        case QXmlStreamReader::DTD:
            error = QStringLiteral("document type declarations are not accepted");
            return nullptr;
        case QXmlStreamReader::StartElement: {
            auto n = std::make_shared<Node>();
            n->name = r.qualifiedName().toString();
            n->attrs = r.attributes();
            if (stack.empty()) {
                if (root) {
                    error = QStringLiteral("more than one root element");
                    return nullptr;
                }
                root = n;
            } else {
                stack.back()->children.push_back(n);
            }
            // The stack holds plain pointers; the nodes are kept alive by root or by their
            // parent's children.
            stack.push_back(n.get());
            break;
        }
        case QXmlStreamReader::EndElement:
            stack.pop_back();
            break;
        case QXmlStreamReader::Characters:
            // Text outside the root element, such as line breaks, has no parent and is dropped.
            if (!stack.empty()) {
                auto t = std::make_shared<Node>();
                t->text = r.text().toString();
                stack.back()->children.push_back(t);
            }
            break;
        default:
            break;
        }
    }
    // A syntax error ends the loop with a half-built tree, which must not be handed on.
    if (r.hasError()) {
        error = r.errorString();
        return nullptr;
    }
    if (!root)
        error = QStringLiteral("empty document");
    return root;
}

void writeNode(QXmlStreamWriter &w, const Node &n)
{
    if (n.isText()) {
        w.writeCharacters(n.text);
        return;
    }
    // Names go out with their prefix as plain strings. This is valid because the matching xmlns
    // attributes are among the attributes written next.
    w.writeStartElement(n.name);
    for (const auto &a : n.attrs)
        w.writeAttribute(a.qualifiedName().toString(), a.value().toString());
    for (const auto &c : n.children)
        writeNode(w, *c);
    w.writeEndElement();
}

QByteArray writeXml(const Node &root)
{
    QByteArray out;
    QXmlStreamWriter w(&out);
    w.writeStartDocument(QStringLiteral("1.0"), true);
    writeNode(w, root);
    w.writeEndDocument();
    return out;
}

QString attr(const QXmlStreamAttributes &attrs, const QString &name)
{
    for (const auto &a : attrs)
        if (a.qualifiedName() == name)
            return a.value().toString();
    return QString();
}

// Replaces a value in place, so the attribute order is kept, and appends the attribute if it is
// new. Without this a second attribute of the same name would make the XML malformed.
void setAttr(QXmlStreamAttributes &attrs, const QString &name, const QString &value)
{
    for (auto &a : attrs)
        if (a.qualifiedName() == name) {
            a = QXmlStreamAttribute(name, value);
            return;
        }
    attrs.append(name, value);
}

void removeAttr(QXmlStreamAttributes &attrs, const QString &name)
{
    attrs.erase(std::remove_if(attrs.begin(), attrs.end(), [&](const QXmlStreamAttribute &a) { return a.qualifiedName() == name; }),
                attrs.end());
}

// Characters XML 1.0 cannot carry are dropped; a cell holds 32767 at most.
QString cellSafe(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        // Tab, line feed and carriage return are the only control characters XML 1.0 allows; a
        // vertical tab, 0x0B, is dropped here.
        if (u < 0x20 && u != u'\t' && u != u'\n' && u != u'\r')
            continue;
        if (u == 0xFFFE || u == 0xFFFF)
            continue;
        out += c;
    }
    // The limit counts UTF-16 units, as QString does, and is applied after the dropping, so
    // removed characters do not use it up.
    if (out.size() > 32767)
        out.truncate(32767);
    return out;
}

// A part name of the relationships, relative to the folder of `base`.
QString resolvePart(const QString &base, const QString &target)
{
    // A leading slash means the path starts at the package root; zip entry names carry no such
    // slash.
    if (target.startsWith(QLatin1Char('/')))
        return target.mid(1);
    QStringList parts = base.split(QLatin1Char('/'));
    // Drops the file name of the base. With base "xl/workbook.xml", the target
    // "worksheets/sheet1.xml" gives "xl/worksheets/sheet1.xml" and "../docProps/app.xml" gives
    // "docProps/app.xml". An empty base splits into one empty piece, which goes too, leaving the
    // package root.
    parts.removeLast();
    for (const QString &p : target.split(QLatin1Char('/'))) {
        if (p == QLatin1String(".."))
            parts.isEmpty() ? void() : parts.removeLast();
        else if (p != QLatin1String("."))
            parts << p;
    }
    return parts.join(QLatin1Char('/'));
}

QString richText(const Node &n)
{
    // <si> or <is>: a plain <t>, or runs <r><t>; phonetic runs are not shown.
    QString out;
    // The formatting of the runs is lost here, which is fine for reading: the result only feeds
    // cell values, and the original nodes are not changed.
    for (const auto &c : n.children) {
        if (c->isText())
            continue;
        if (c->local() == QLatin1String("t"))
            out += c->allText();
        else if (c->local() == QLatin1String("r"))
            if (const Node *t = c->child(QStringLiteral("t")))
                out += t->allText();
    }
    return out;
}

} // namespace

// Turns a zero-based column into letters. The letters count from 1 with no zero digit, hence the c
// - 1 in each step: col 27 starts with c = 28, gives B and then c = 1, gives A, so the name is
// "AB". Column 25 is "Z" and 26 is "AA".
QString XlsxColumnName(int col)
{
    QString name;
    for (int c = col + 1; c > 0; c = (c - 1) / 26)
        name.prepend(QChar(u'A' + (c - 1) % 26));
    return name;
}

QString XlsxCellRef(int row, int col) { return XlsxColumnName(col) + QString::number(row + 1); }

// The reverse of XlsxCellRef: "AB12" gives c = 1 * 26 + 2 = 28 and r = 12, so row 11 and col 27.
// Lower case is accepted, "$" signs are not. On failure row and col are left as they were.
bool XlsxParseRef(const QString &ref, int &row, int &col)
{
    qsizetype i = 0;
    long c = 0;
    while (i < ref.size() && ref[i].isLetter() && ref[i].unicode() < 128) {
        c = c * 26 + (ref[i].toUpper().unicode() - u'A' + 1);
        // Checked inside the loop so that a long run of letters stops early and cannot overflow c.
        if (c > kMaxCol + 1)
            return false;
        ++i;
    }
    // Letters alone or digits alone are not a cell reference.
    if (i == 0 || i == ref.size())
        return false;
    bool ok = false;
    const long r = ref.mid(i).toLong(&ok);
    // toLong would accept a sign or leading space, so the first character after the letters must
    // be a digit: "A+5" is refused.
    if (!ok || r < 1 || r > kMaxRow + 1 || !ref[i].isDigit())
        return false;
    row = int(r - 1);
    col = int(c - 1);
    return true;
}

CXlsxTemplate::CXlsxTemplate() = default;
CXlsxTemplate::~CXlsxTemplate() = default;

bool CXlsxTemplate::Load(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        m_error = QStringLiteral("%1: %2").arg(path, file.errorString());
        return false;
    }
    // Tested before readAll, so an oversized file is not brought into memory.
    if (file.size() > qint64(kMaxTotal)) {
        m_error = QStringLiteral("%1: the file is too large").arg(path);
        return false;
    }
    if (!LoadData(file.readAll())) {
        // LoadData knows only bytes, so the path is put in front of its message here.
        m_error = QStringLiteral("%1: %2").arg(path, m_error);
        return false;
    }
    return true;
}

bool CXlsxTemplate::LoadData(const QByteArray &data)
{
    m_error.clear();
    m_entries.clear();
    m_rows.clear();
    m_sharedStrings.clear();
    m_sheet = m_workbook = m_app = m_styles = nullptr;
    // Points into the tree owned by m_sheet, so the two must be reset together.
    m_sheetData = nullptr;
    m_workbookChanged = m_appChanged = m_stylesChanged = false;
    m_stylesPart.clear();
    // These indexes belong to the styles part of the previous workbook and would pick wrong
    // formats in the next one.
    m_numberStyles.clear();

    zip_error_t ze;
    zip_error_init(&ze);
    // The zero tells libzip neither to copy nor to free the bytes. They must outlive the archive,
    // which holds because it is discarded before this method returns.
    zip_source_t *src = zip_source_buffer_create(data.constData(), zip_uint64_t(data.size()), 0, &ze);
    zip_t *za = src ? zip_open_from_source(src, ZIP_RDONLY | ZIP_CHECKCONS, &ze) : nullptr;
    if (!za) {
        m_error = QString::fromUtf8(zip_error_strerror(&ze));
        zip_error_fini(&ze);
        // A failed open does not take over the source, so it is still ours to free. After a
        // successful open the archive owns it.
        if (src)
            zip_source_free(src);
        return false;
    }
    zip_error_fini(&ze);
    const zip_int64_t n = zip_get_num_entries(za, 0);
    zip_uint64_t total = 0;
    bool ok = n <= kMaxEntries;
    if (!ok)
        m_error = QStringLiteral("too many parts");
    for (zip_int64_t i = 0; ok && i < n; ++i) {
        zip_stat_t st;
        zip_stat_init(&st);
        // Both the size and the name must be known: the size decides the allocation below and the
        // name identifies the part.
        if (zip_stat_index(za, zip_uint64_t(i), 0, &st) != 0 || !(st.valid & ZIP_STAT_SIZE) || !(st.valid & ZIP_STAT_NAME)) {
            m_error = QString::fromUtf8(zip_strerror(za));
            ok = false;
            break;
        }
        total += st.size;
        // The declared size is checked before memory is taken for it. The per-part test also
        // covers a huge size that would wrap the running total around.
        if (st.size > kMaxPart || total > kMaxTotal) {
            m_error = QStringLiteral("a part is too large");
            ok = false;
            break;
        }
        const QString name = QString::fromUtf8(st.name);
        if (name.endsWith(QLatin1Char('/')))
            continue; // a folder entry
        QByteArray bytes(qsizetype(st.size), Qt::Uninitialized);
        zip_file_t *zf = zip_fopen_index(za, zip_uint64_t(i), 0);
        const zip_int64_t got = zf ? zip_fread(zf, bytes.data(), st.size) : -1;
        if (zf)
            zip_fclose(zf);
        // The buffer was created uninitialised, so a short or failed read must be refused or stray
        // memory would become part content.
        if (got != zip_int64_t(st.size)) {
            m_error = QStringLiteral("%1: %2").arg(name, QString::fromUtf8(zip_strerror(za)));
            ok = false;
            break;
        }
        m_entries.emplace_back(name, std::move(bytes));
    }
    zip_discard(za); // frees the source too
    if (!ok)
        return false;
    if (!parse()) {
        // The parts and rows already read are dropped, so a failed parse leaves no half-filled
        // cell table.
        m_entries.clear();
        m_rows.clear();
        return false;
    }
    return true;
}

bool CXlsxTemplate::parse()
{
    const auto part = [this](const QString &name) -> const QByteArray * {
        for (const auto &e : m_entries)
            if (e.first == name)
                return &e.second;
        return nullptr;
    };
    // For parts that must exist: absence and bad XML both set m_error and give null. Optional
    // parts are tested with part() first.
    const auto parsePart = [&](const QString &name) -> std::shared_ptr<Node> {
        const QByteArray *bytes = part(name);
        if (!bytes) {
            m_error = QStringLiteral("the part %1 is missing").arg(name);
            return nullptr;
        }
        QString err;
        auto root = parseXml(*bytes, err);
        if (!root)
            m_error = QStringLiteral("%1: %2").arg(name, err);
        return root;
    };

    // The workbook part from the package relationships.
    auto rels = parsePart(QStringLiteral("_rels/.rels"));
    if (!rels)
        return false;
    // The type is matched by its ending because the transitional and strict forms of the format
    // use different URL prefixes for the same relationship.
    for (const auto &c : rels->children)
        if (!c->isText() && attr(c->attrs, QStringLiteral("Type")).endsWith(QLatin1String("/officeDocument")))
            m_workbookPart = resolvePart(QString(), attr(c->attrs, QStringLiteral("Target")));
        else if (!c->isText() && attr(c->attrs, QStringLiteral("Type")).endsWith(QLatin1String("/extended-properties")))
            m_appPart = resolvePart(QString(), attr(c->attrs, QStringLiteral("Target")));
    if (m_workbookPart.isEmpty()) {
        m_error = QStringLiteral("no workbook in the package");
        return false;
    }
    m_workbook = parsePart(m_workbookPart);
    if (!m_workbook)
        return false;
    const Node *sheets = m_workbook->child(QStringLiteral("sheets"));
    const Node *first = sheets ? sheets->child(QStringLiteral("sheet")) : nullptr;
    if (!first) {
        m_error = QStringLiteral("the workbook has no sheet");
        return false;
    }
    QString rid;
    // The relationship id is matched as any prefix plus ":id", since the prefix is the producer's
    // choice. The plain sheetId attribute has no colon and is not caught.
    for (const auto &a : first->attrs)
        if (a.qualifiedName().endsWith(QLatin1String(":id")))
            rid = a.value().toString();
    // For "xl/workbook.xml" the folder is "xl" and the relationships part is
    // "xl/_rels/workbook.xml.rels". A workbook at the package root gives no folder and no leading
    // slash.
    const QString folder = m_workbookPart.section(QLatin1Char('/'), 0, -2);
    const QString relsName = (folder.isEmpty() ? QString() : folder + QLatin1Char('/')) + QStringLiteral("_rels/") +
                             m_workbookPart.section(QLatin1Char('/'), -1) + QStringLiteral(".rels");
    auto wbRels = parsePart(relsName);
    if (!wbRels)
        return false;
    QString sharedPart;
    for (const auto &c : wbRels->children) {
        if (c->isText())
            continue;
        const QString target = resolvePart(m_workbookPart, attr(c->attrs, QStringLiteral("Target")));
        if (attr(c->attrs, QStringLiteral("Id")) == rid)
            m_sheetPart = target;
        if (attr(c->attrs, QStringLiteral("Type")).endsWith(QLatin1String("/sharedStrings")))
            sharedPart = target;
        if (attr(c->attrs, QStringLiteral("Type")).endsWith(QLatin1String("/styles")))
            m_stylesPart = target;
    }
    if (m_sheetPart.isEmpty()) {
        m_error = QStringLiteral("the first sheet has no part");
        return false;
    }
    // A workbook may have no shared strings, and one that lists the part without holding it still
    // loads; cells pointing into it then read as empty text.
    if (!sharedPart.isEmpty() && part(sharedPart)) {
        auto sst = parsePart(sharedPart);
        if (!sst)
            return false;
        // The order matters: a cell of type "s" holds the position of its <si> in this list. An
        // entry without text must still take its place.
        for (const auto &si : sst->children)
            if (!si->isText() && si->local() == QLatin1String("si"))
                m_sharedStrings.push_back(richText(*si));
    }
    if (!m_stylesPart.isEmpty() && part(m_stylesPart)) {
        m_styles = parsePart(m_stylesPart);
        if (!m_styles)
            return false;
    }
    if (!m_appPart.isEmpty() && part(m_appPart)) {
        m_app = parsePart(m_appPart);
        if (!m_app)
            return false;
    }

    m_sheet = parsePart(m_sheetPart);
    if (!m_sheet)
        return false;
    // New rows and cells need the same prefix as the sheet's root, "x:" for x:worksheet, or they
    // would fall outside its namespace.
    m_prefix = m_sheet->name.contains(QLatin1Char(':')) ? m_sheet->name.section(QLatin1Char(':'), 0, 0) + QLatin1Char(':')
                                                        : QString();
    m_sheetData = m_sheet->child(QStringLiteral("sheetData"));
    if (!m_sheetData) {
        m_error = QStringLiteral("the first sheet has no cell table");
        return false;
    }
    // Row numbers are optional in the format: a row without one follows the row before it. After
    // r="5" (index 4) an unnumbered row gets index 5, which is row 6.
    int nextRow = 0;
    for (const auto &rn : m_sheetData->children) {
        if (rn->isText() || rn->local() != QLatin1String("row"))
            continue;
        bool ok = true;
        const QString r = attr(rn->attrs, QStringLiteral("r"));
        const int rowIndex = r.isEmpty() ? nextRow : r.toInt(&ok) - 1;
        if (!ok || rowIndex < 0 || rowIndex > kMaxRow) {
            m_error = QStringLiteral("a row without a valid number");
            return false;
        }
        nextRow = rowIndex + 1;
        // If a row number occurs twice, the cells are merged into one entry and the later row's
        // attributes win.
        RowData &row = m_rows[rowIndex];
        row.attrs = rn->attrs;
        removeAttr(row.attrs, QStringLiteral("r"));
        removeAttr(row.attrs, QStringLiteral("spans")); // recomputed by the readers
        int nextCol = 0;
        for (const auto &cn : rn->children) {
            if (cn->isText() || cn->local() != QLatin1String("c"))
                continue;
            const QString ref = attr(cn->attrs, QStringLiteral("r"));
            // Start values for a cell without a reference, which takes the column after the
            // previous cell. XlsxParseRef overwrites them when there is one.
            int rr = rowIndex, cc = nextCol;
            if (!ref.isEmpty() && (!XlsxParseRef(ref, rr, cc) || rr != rowIndex)) {
                m_error = QStringLiteral("the cell %1 lies outside its row").arg(ref);
                return false;
            }
            // Only an unnumbered cell after the last column can get here, because XlsxParseRef
            // already refuses larger columns.
            if (cc > kMaxCol) {
                m_error = QStringLiteral("a cell beyond the last column");
                return false;
            }
            nextCol = cc + 1;
            // The map key alone holds the position from here on. sheetXml writes the reference
            // anew, so a cell copied to another row cannot carry its old address.
            removeAttr(cn->attrs, QStringLiteral("r"));
            row.cells[cc] = cn;
        }
    }
    // The emptied element stays in the tree as a placeholder: sheetXml finds it by its address and
    // puts the rows there, keeping its place among the sheet's other elements.
    m_sheetData->children.clear(); // rebuilt from m_rows on saving
    return true;
}

QString CXlsxTemplate::SheetName() const
{
    const Node *sheets = m_workbook ? m_workbook->child(QStringLiteral("sheets")) : nullptr;
    const Node *first = sheets ? sheets->child(QStringLiteral("sheet")) : nullptr;
    return first ? attr(first->attrs, QStringLiteral("name")) : QString();
}

// Returns false with nothing changed if no usable name is left or another sheet has it. For
// example, "Offer: 12/A" becomes "Offer 12A".
bool CXlsxTemplate::RenameFirstSheet(const QString &wanted)
{
    Node *sheets = m_workbook ? m_workbook->child(QStringLiteral("sheets")) : nullptr;
    Node *first = sheets ? sheets->child(QStringLiteral("sheet")) : nullptr;
    if (!first)
        return false;
    QString name;
    for (const QChar c : cellSafe(wanted))
        if (!QStringLiteral("[]:*?/\\").contains(c))
            name += c;
    name = name.trimmed();
    while (name.startsWith(QLatin1Char('\'')))
        name.remove(0, 1);
    while (name.endsWith(QLatin1Char('\'')))
        name.chop(1);
    // A sheet name holds 31 characters at most; the second trim removes a space that the cut may
    // have left at the end.
    name = name.left(31).trimmed();
    if (name.isEmpty())
        return false;
    // Names that differ only in case count as equal in a workbook, so the comparison ignores case.
    for (const auto &c : sheets->children)
        if (c.get() != first && !c->isText() && attr(c->attrs, QStringLiteral("name")).compare(name, Qt::CaseInsensitive) == 0)
            return false; // two sheets cannot share a name
    const QString old = attr(first->attrs, QStringLiteral("name"));
    setAttr(first->attrs, QStringLiteral("name"), name);
    // Without this flag SaveData would write the original workbook bytes and the new name would be
    // lost.
    m_workbookChanged = true;
    // Defined names (print areas) and the document properties name it too.
    const QString quoted = QLatin1Char('\'') + QString(old).replace(QLatin1Char('\''), QStringLiteral("''")) + QStringLiteral("'!");
    // An apostrophe inside a quoted sheet name is doubled: Bob's becomes 'Bob''s'!. The new name
    // is put in quotes even where it needs none, so spaces in it do no harm.
    const QString newQuoted = QLatin1Char('\'') + QString(name).replace(QLatin1Char('\''), QStringLiteral("''")) + QStringLiteral("'!");
    if (Node *names = m_workbook->child(QStringLiteral("definedNames")))
        for (auto &dn : names->children)
            for (auto &t : dn->children)
                if (t->isText()) {
                    t->text.replace(quoted, newQuoted);
                    t->text.replace(old + QLatin1Char('!'), newQuoted);
                }
    if (m_app) {
        // A std::function, because the lambda calls itself to reach titles nested inside a vector
        // element.
        std::function<void(Node &)> walk = [&](Node &n) {
            for (auto &c : n.children) {
                // The whole title must equal the old name; a title that merely contains it is left
                // alone.
                if (!c->isText() && c->local() == QLatin1String("lpstr") && c->allText() == old) {
                    c->children.clear();
                    auto t = std::make_shared<Node>();
                    t->text = name;
                    c->children.push_back(t);
                    m_appChanged = true;
                } else if (!c->isText()) {
                    walk(*c);
                }
            }
        };
        if (Node *titles = m_app->child(QStringLiteral("TitlesOfParts")))
            walk(*titles);
    }
    return true;
}

// Gives type, raw value, effective style and whether a formula is present. It creates no row or
// cell, so reading leaves the saved sheet as it was.
CXlsxTemplate::Cell CXlsxTemplate::ReadCell(int row, int col) const
{
    Cell cell;
    const auto r = m_rows.find(row);
    if (r == m_rows.end()) {
        // An absent cell still has a look: the row's style if the row sets customFormat, else the
        // column's. WriteText and WriteNumber use this so that a new cell matches its
        // surroundings.
        cell.style = columnStyle(col);
        return cell;
    }
    const auto c = r->second.cells.find(col);
    if (c == r->second.cells.end()) {
        cell.style = attr(r->second.attrs, QStringLiteral("customFormat")) == QLatin1String("1")
                         ? attr(r->second.attrs, QStringLiteral("s")).toInt()
                         : columnStyle(col);
        return cell;
    }
    const Node &n = *c->second;
    cell.style = attr(n.attrs, QStringLiteral("s")).toInt();
    // The value beside a formula is the result stored by the last program that calculated it;
    // nothing is calculated here.
    cell.formula = n.child(QStringLiteral("f")) != nullptr;
    const QString t = attr(n.attrs, QStringLiteral("t"));
    const Node *v = n.child(QStringLiteral("v"));
    const QString value = v ? v->allText() : QString();
    if (t == QLatin1String("inlineStr")) {
        const Node *is = n.child(QStringLiteral("is"));
        cell.type = CellType::Text;
        cell.value = is ? richText(*is) : QString();
    } else if (t == QLatin1String("s")) {
        // An index that is missing, malformed or past the table leaves an empty text cell instead
        // of failing the read.
        bool ok = false;
        const long i = value.toLong(&ok);
        cell.type = CellType::Text;
        if (ok && i >= 0 && size_t(i) < m_sharedStrings.size())
            cell.value = m_sharedStrings[size_t(i)];
    } else if (!v) {
        // Tested after inline and shared text, which are settled without needing <v>; a cell that
        // only carries a style ends here.
        cell.type = CellType::Blank;
    } else if (t == QLatin1String("str")) {
        cell.type = CellType::Text;
        cell.value = value;
    } else if (t == QLatin1String("b")) {
        cell.type = CellType::Boolean;
        cell.value = value;
    } else if (t == QLatin1String("e")) {
        cell.type = CellType::Error;
        cell.value = value;
    } else {
        // The value stays the text found in the file, so no digits are lost; converting it is left
        // to the caller.
        cell.type = CellType::Number;
        cell.value = value;
    }
    return cell;
}

int CXlsxTemplate::columnStyle(int col) const
{
    const Node *cols = m_sheet ? m_sheet->child(QStringLiteral("cols")) : nullptr;
    if (!cols)
        return 0;
    for (const auto &c : cols->children) {
        if (c->isText())
            continue;
        // The range is one-based and includes both ends: min="2" max="4" covers the zero-based
        // columns 1 to 3.
        const int lo = attr(c->attrs, QStringLiteral("min")).toInt() - 1;
        const int hi = attr(c->attrs, QStringLiteral("max")).toInt() - 1;
        if (col >= lo && col <= hi)
            return attr(c->attrs, QStringLiteral("style")).toInt();
    }
    return 0;
}

// Replaces the cell's content, a formula included, and keeps its style. A position outside the
// sheet, or a call with no sheet loaded, is ignored.
void CXlsxTemplate::WriteText(int row, int col, const QString &text)
{
    if (row < 0 || row > kMaxRow || col < 0 || col > kMaxCol || !m_sheetData)
        return;
    // Must come before the slot is looked up below: cells[col] creates an empty pointer for a new
    // cell, which ReadCell would then find and dereference.
    const int style = ReadCell(row, col).style;
    RowData &r = m_rows[row];
    auto &slot = r.cells[col];
    if (!slot) {
        slot = std::make_shared<Node>();
        slot->name = m_prefix + QStringLiteral("c");
        if (style != 0)
            setAttr(slot->attrs, QStringLiteral("s"), QString::number(style));
    } else {
        auto copy = std::make_shared<Node>(*slot); // copied rows may share the node
        // Drops the old value, formula and inline text, so none of them can compete with the new
        // content.
        copy->children.clear();
        slot = copy;
    }
    // The text is stored in the cell itself, so the shared strings part needs no change and its
    // indexes stay valid for the other cells.
    setAttr(slot->attrs, QStringLiteral("t"), QStringLiteral("inlineStr"));
    auto is = std::make_shared<Node>();
    is->name = m_prefix + QStringLiteral("is");
    auto t = std::make_shared<Node>();
    t->name = m_prefix + QStringLiteral("t");
    const QString safe = cellSafe(text);
    // Without xml:space a reader may strip the blanks at the ends of the text.
    if (safe != safe.trimmed())
        t->attrs.append(QStringLiteral("xml:space"), QStringLiteral("preserve"));
    if (!safe.isEmpty()) {
        auto run = std::make_shared<Node>();
        run->text = safe;
        t->children.push_back(run);
    }
    is->children.push_back(t);
    slot->children.push_back(is);
}

// Finds or adds a cell format that equals the given style except for its number format, and
// returns its index. Fonts, borders and fills carry over from the base. Without a styles part or
// formats the style comes back unchanged.
int CXlsxTemplate::numberStyle(int style, int numberFormat)
{
    Node *xfs = m_styles ? m_styles->child(QStringLiteral("cellXfs")) : nullptr;
    if (!xfs)
        return style;
    std::vector<std::shared_ptr<Node>> formats;
    for (const auto &c : xfs->children)
        if (!c->isText() && c->local() == QLatin1String("xf"))
            formats.push_back(c);
    if (formats.empty())
        return style;
    // A style index outside the table falls back to format 0, the default.
    const int base = style >= 0 && size_t(style) < formats.size() ? style : 0;
    if (attr(formats[size_t(base)]->attrs, QStringLiteral("numFmtId")).toInt() == numberFormat)
        return base;
    // Without this lookup each written number could add another identical format to the styles
    // part.
    const auto known = m_numberStyles.find({base, numberFormat});
    if (known != m_numberStyles.end())
        return known->second;
    auto added = std::make_shared<Node>(*formats[size_t(base)]);
    setAttr(added->attrs, QStringLiteral("numFmtId"), QString::number(numberFormat));
    setAttr(added->attrs, QStringLiteral("applyNumberFormat"), QStringLiteral("1"));
    // Appended at the end, so existing indexes keep their meaning. With 5 formats loaded, the new
    // one gets index 5 and count becomes 6; formats still holds the old number.
    xfs->children.push_back(added);
    setAttr(xfs->attrs, QStringLiteral("count"), QString::number(formats.size() + 1));
    const int index = int(formats.size());
    m_numberStyles[{base, numberFormat}] = index;
    m_stylesChanged = true;
    return index;
}

void CXlsxTemplate::WriteNumber(int row, int col, double value, int numberFormat)
{
    // Infinity and NaN have no form in a number cell, so the cell is emptied and keeps its style.
    if (!std::isfinite(value)) {
        WriteText(row, col, QString());
        return;
    }
    if (row < 0 || row > kMaxRow || col < 0 || col > kMaxCol || !m_sheetData)
        return;
    // As in WriteText, the style is read before the slot exists.
    const int style = numberStyle(ReadCell(row, col).style, numberFormat);
    RowData &r = m_rows[row];
    auto &slot = r.cells[col];
    if (!slot) {
        slot = std::make_shared<Node>();
        slot->name = m_prefix + QStringLiteral("c");
    } else {
        auto copy = std::make_shared<Node>(*slot); // copied rows may share the node
        copy->children.clear();
        slot = copy;
    }
    removeAttr(slot->attrs, QStringLiteral("t")); // a number cell has no type of its own
    // Style 0 is the default and needs no attribute, but one left over from the old cell must go.
    if (style != 0)
        setAttr(slot->attrs, QStringLiteral("s"), QString::number(style));
    else
        removeAttr(slot->attrs, QStringLiteral("s"));
    auto v = std::make_shared<Node>();
    v->name = m_prefix + QStringLiteral("v");
    auto run = std::make_shared<Node>();
    // Fifteen significant digits hide binary rounding: 0.1 + 0.2 is written as 0.3. The decimal
    // point does not depend on the locale.
    run->text = QString::number(value, 'g', 15);
    v->children.push_back(run);
    slot->children.push_back(v);
}

// Copies the columns firstCol to lastCol, both included and zero-based, with their styles. Target
// cells outside that range stay, but the row attributes, such as the height, are replaced whatever
// the range.
void CXlsxTemplate::CopyRow(int from, int to, int firstCol, int lastCol)
{
    if (from == to || to < 0 || to > kMaxRow || !m_sheetData)
        return;
    const auto src = m_rows.find(from);
    RowData &dst = m_rows[to];
    // The target range is emptied first, so a column that is blank in the source ends up blank in
    // the target.
    for (auto it = dst.cells.lower_bound(firstCol); it != dst.cells.end() && it->first <= lastCol;)
        it = dst.cells.erase(it);
    // Copying a row that does not exist clears the target range and its row attributes. The entry
    // may then be empty, and sheetXml leaves such rows out.
    if (src == m_rows.end()) {
        dst.attrs.clear();
        return;
    }
    dst.attrs = src->second.attrs;
    for (auto it = src->second.cells.lower_bound(firstCol); it != src->second.cells.end() && it->first <= lastCol; ++it) {
        // Only the cell node itself is new; its value nodes are shared with the source row. The
        // writers therefore replace a cell's node and its child list and do not edit the children.
        auto copy = std::make_shared<Node>(*it->second);
        // A shared or array formula's master cannot be repeated: the copy
        // keeps the cached value only.
        copy->children.erase(std::remove_if(copy->children.begin(), copy->children.end(),
                                            [](const std::shared_ptr<Node> &c) {
                                                if (c->isText() || c->local() != QLatin1String("f"))
                                                    return false;
                                                const QString t = attr(c->attrs, QStringLiteral("t"));
                                                return t == QLatin1String("shared") || t == QLatin1String("array");
                                            }),
                             copy->children.end());
        dst.cells[it->first] = copy;
    }
}

// The row's own height in points, or -1 if it sets none and the sheet's default applies.
double CXlsxTemplate::RowHeight(int row) const
{
    const auto r = m_rows.find(row);
    if (r == m_rows.end())
        return -1.0;
    bool ok = false;
    const double h = attr(r->second.attrs, QStringLiteral("ht")).toDouble(&ok);
    return ok ? h : -1.0;
}

QByteArray CXlsxTemplate::sheetXml() const
{
    // Replacing entries in this copy's child list leaves m_sheet as it is, so the workbook can be
    // edited further and saved again.
    Node sheet = *m_sheet; // shallow: children shared, sheetData replaced
    int maxRow = -1, maxCol = -1, minRow = -1, minCol = -1;
    for (auto &c : sheet.children) {
        if (c.get() != m_sheetData)
            continue;
        auto data = std::make_shared<Node>(*m_sheetData);
        data->children.clear();
        for (const auto &[index, row] : m_rows) {
            auto rn = std::make_shared<Node>();
            rn->name = m_prefix + QStringLiteral("row");
            // The number comes from the map key, since parse removed the original one.
            rn->attrs.append(QStringLiteral("r"), QString::number(index + 1));
            for (const auto &a : row.attrs)
                rn->attrs.append(a);
            for (const auto &[col, cell] : row.cells) {
                // The stored cell has no reference, so the address is added to a copy and m_rows
                // stays free of positions.
                auto cn = std::make_shared<Node>(*cell);
                QXmlStreamAttributes attrs;
                attrs.append(QStringLiteral("r"), XlsxCellRef(index, col));
                for (const auto &a : cell->attrs)
                    attrs.append(a);
                cn->attrs = attrs;
                rn->children.push_back(cn);
                maxCol = std::max(maxCol, col);
                minCol = minCol < 0 ? col : std::min(minCol, col);
            }
            // Tested after the cell loop, which does nothing for such a row, so it does not widen
            // the used range either.
            if (row.cells.empty() && row.attrs.isEmpty())
                continue;
            maxRow = std::max(maxRow, index);
            minRow = minRow < 0 ? index : std::min(minRow, index);
            data->children.push_back(rn);
        }
        c = data;
    }
    for (auto &c : sheet.children)
        if (!c->isText() && c->local() == QLatin1String("dimension") && maxRow >= 0 && maxCol >= 0) {
            // The dimension is recomputed because edits may have widened the used range: rows 0 to
            // 9 and columns 0 to 3 give "A1:D10". It is set on a copy because the node is shared
            // with m_sheet.
            auto d = std::make_shared<Node>(*c);
            setAttr(d->attrs, QStringLiteral("ref"),
                    XlsxCellRef(std::max(minRow, 0), std::max(minCol, 0)) + QLatin1Char(':') + XlsxCellRef(maxRow, maxCol));
            c = d;
        }
    return writeXml(sheet);
}

// Returns the whole package as bytes, or an empty array with m_error set. The loaded state is not
// consumed, so it can be called again after more edits.
QByteArray CXlsxTemplate::SaveData()
{
    m_error.clear();
    if (!m_sheet) {
        m_error = QStringLiteral("no workbook loaded");
        return QByteArray();
    }
    std::vector<QByteArray> keep; // the buffers live until the archive is closed
    keep.reserve(m_entries.size());
    zip_error_t ze;
    zip_error_init(&ze);
    zip_source_t *out = zip_source_buffer_create(nullptr, 0, 0, &ze);
    zip_t *za = out ? zip_open_from_source(out, ZIP_TRUNCATE, &ze) : nullptr;
    if (!za) {
        m_error = QString::fromUtf8(zip_error_strerror(&ze));
        zip_error_fini(&ze);
        if (out)
            zip_source_free(out);
        return QByteArray();
    }
    zip_error_fini(&ze);
    // Closing or discarding the archive releases its hold on the source. This extra reference
    // keeps the finished bytes readable afterwards and is given back by zip_source_free on both
    // ways out.
    zip_source_keep(out);
    bool ok = true;
    for (const auto &[name, bytes] : m_entries) {
        if (name == m_sheetPart)
            keep.push_back(sheetXml());
        else if (name == m_workbookPart && m_workbookChanged)
            keep.push_back(writeXml(*m_workbook));
        else if (name == m_appPart && m_appChanged && m_app)
            keep.push_back(writeXml(*m_app));
        else if (name == m_stylesPart && m_stylesChanged && m_styles)
            keep.push_back(writeXml(*m_styles));
        else
            keep.push_back(bytes);
        // libzip does not copy the bytes here and reads them only in zip_close, which is why keep
        // holds every part until then.
        zip_source_t *s = zip_source_buffer(za, keep.back().constData(), zip_uint64_t(keep.back().size()), 0);
        if (!s || zip_file_add(za, name.toUtf8().constData(), s, ZIP_FL_ENC_UTF_8) < 0) {
            // The archive takes over the source only when the add succeeds.
            if (s)
                zip_source_free(s);
            m_error = QString::fromUtf8(zip_strerror(za));
            ok = false;
            break;
        }
    }
    // The parts are compressed and written at this point, so errors can still appear after every
    // add has succeeded.
    if (!ok || zip_close(za) != 0) {
        if (ok)
            m_error = QString::fromUtf8(zip_strerror(za));
        // A failed zip_close leaves the archive open, so it has to be discarded in that case as
        // well.
        zip_discard(za);
        zip_source_free(out);
        return QByteArray();
    }
    QByteArray result;
    zip_stat_t st;
    if (zip_source_stat(out, &st) == 0 && zip_source_open(out) == 0) {
        result.resize(qsizetype(st.size));
        // A short read would give a damaged workbook; clearing it turns this into the error below.
        if (zip_source_read(out, result.data(), st.size) != zip_int64_t(st.size))
            result.clear();
        zip_source_close(out);
    }
    zip_source_free(out);
    if (result.isEmpty())
        m_error = QStringLiteral("the workbook could not be assembled");
    return result;
}

bool CXlsxTemplate::Save(const QString &path) { return Save(QStringList{path}); }

bool CXlsxTemplate::Save(const QStringList &paths)
{
    // Assembled once, before any file is touched: if it fails no path is written, and otherwise
    // all paths get the same bytes.
    const QByteArray bytes = SaveData();
    if (bytes.isEmpty())
        return false;
    for (const QString &path : paths) {
        QString reason;
        if (!zolva::platform::SaveWholeFile(path, bytes, &reason)) {
            m_error = QStringLiteral("%1: %2").arg(path, reason);
            // Stops at the first path that fails. Paths before it have already been written and
            // stay so; m_error names the one that failed.
            return false;
        }
    }
    return true;
}

} // namespace zolva::reports
