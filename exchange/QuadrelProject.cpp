#include "exchange/QuadrelProject.h"

#include "platform/AppState.h"
#include "db/DBCmdBase.h"
#include "db/DatabaseHolders.h"
#include "db/TextLookup.h"
#include "exchange/TransferFile.h"
#include "model/Offer.h"
#include "model/OrderSystemHooks.h"
#include "model/WindowMessages.h"
#include "platform/Ansi.h"
#include "platform/FileEncryption.h"
#include "platform/Messages.h"
#include "platform/Notifier.h"
#include "platform/SaveFile.h"

#include <QDir>
#include <QDomDocument>
#include <QFileInfo>
#include <QFile>
#include <QRegularExpression>

#include <algorithm>
#include <cstdint>
#include <limits>

namespace zolva::exchange {

namespace {

constexpr char kClassId[] = "{24253486-DE24-459D-8823-F9359947AB7D}";
constexpr char kInterfaceId[] = "{62F555A5-1540-41F7-BA73-38523EA737AF}";

// Builds the document as the streaming writer lays it out: every element on
// a new line, one tab per open element, attributes in reverse order.
class Writer {
public:
    Writer() { m_out = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\" ?>"); }
    void Attribute(const QString &name, const QString &value) { m_attributes.prepend({name, value}); }
    void Open(const QString &name)
    {
        m_out += Line() + QLatin1Char('<') + name + TakeAttributes() + QLatin1Char('>');
        m_stack << name;
    }
    void Element(const QString &name, const QString &value)
    {
        m_out += Line() + QLatin1Char('<') + name + TakeAttributes() + QLatin1Char('>') + XmlEscape(value) + QStringLiteral("</")
                 + name + QLatin1Char('>');
    }
    void Close()
    {
        const QString name = m_stack.takeLast();
        m_out += Line() + QStringLiteral("</") + name + QLatin1Char('>');
    }
    QByteArray Bytes() const { return m_out.toUtf8(); }

private:
    QString Line() const { return QStringLiteral("\r\n") + QString(m_stack.size(), QLatin1Char('\t')); }
    QString TakeAttributes()
    {
        QString s;
        for (const auto &[name, value] : m_attributes)
            s += QLatin1Char(' ') + name + QStringLiteral("=\"") + XmlEscape(value) + QLatin1Char('"');
        m_attributes.clear();
        return s;
    }
    QString m_out;
    QStringList m_stack;
    QList<std::pair<QString, QString>> m_attributes;
};

QStringList ReadTextLines(const QString &path, bool *ok)
{
    QFile f(path);
    *ok = f.open(QIODevice::ReadOnly);
    if (!*ok)
        return {};
    QStringList lines = zolva::platform::fromAnsi(f.readAll()).split(QLatin1Char('\n'));
    for (QString &l : lines)
        if (l.endsWith(QLatin1Char('\r')))
            l.chop(1);
    return lines;
}

QString ChildText(const QDomElement &e) { return e.text(); }

} // namespace

QString XmlEscape(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '&': out += QLatin1String("&amp;"); break;
        case '<': out += QLatin1String("&lt;"); break;
        case '>': out += QLatin1String("&gt;"); break;
        case '"': out += QLatin1String("&quot;"); break;
        case '\'': out += QLatin1String("&apos;"); break;
        default: out += c;
        }
    }
    return out;
}

std::vector<ProjectRow> ReadProjectRows(CDBCmdBase &db, int offerId)
{
    std::vector<ProjectRow> rows;
    for (const char *condition : {"ESECUZIONE = 3", "ESECUZIONE <> 3"}) {
        CDynamicCommand cmd;
        if (!db.QueryQuietly(cmd,
                             QStringLiteral("SELECT SIGLA, RIFERIMENTO, PREZZOMACCHINA, NMACCHINE, TRANSFERPRICE, UUID, ESECUZIONE "
                                            "FROM OFFERTE_RIGHE WHERE IDOFFER = ? AND %1 ORDER BY POSMACCHINA")
                                 .arg(QLatin1String(condition)),
                             {offerId}))
            continue;
        for (; !cmd.IsEOF(); cmd.MoveNext()) {
            ProjectRow r;
            r.sigla = cmd.GetString(1);
            r.riferimento = cmd.GetString(2);
            r.listPrice = cmd.GetDouble(3);
            r.quantity = cmd.GetShort(4);
            r.transferPrice = cmd.GetDouble(5);
            r.uuid = cmd.GetString(6);
            r.esecuzione = cmd.GetShort(7);
            rows.push_back(r);
        }
    }
    return rows;
}

QByteArray BuildQuadrelProject(const std::vector<ProjectRow> &rows, const ProjectSource &source)
{
    if (rows.empty())
        return {};
    Writer w;
    w.Attribute(QStringLiteral("Version"), QStringLiteral("0.10"));
    w.Attribute(QStringLiteral("xmlns:xsi"), QStringLiteral("http://www.w3.org/2001/XMLSchema-instance"));
    w.Attribute(QStringLiteral("xsi:noNamespaceSchemaLocation"), QStringLiteral("Vyx2Quadrel.xsd"));
    w.Open(QStringLiteral("VyxProject"));
    w.Open(QStringLiteral("SourceApplication"));
    w.Element(QStringLiteral("Name"), QStringLiteral("PELVAWIN"));
    w.Element(QStringLiteral("BinaryVersion"), source.binaryVersion);
    w.Element(QStringLiteral("DataVersion"), source.dataVersion);
    w.Element(QStringLiteral("CLSID"), QLatin1String(kClassId));
    w.Element(QStringLiteral("IID"), QLatin1String(kInterfaceId));
    w.Close();
    for (const bool classA : {true, false}) {
        std::vector<const ProjectRow *> package;
        for (const ProjectRow &r : rows)
            if ((r.esecuzione == 3) == classA)
                package.push_back(&r);
        if (package.empty())
            continue;
        w.Attribute(QStringLiteral("ID"), classA ? QStringLiteral("900") : QStringLiteral("901"));
        w.Open(QStringLiteral("POSourcePackage"));
        w.Element(QStringLiteral("ManufacturingSource"), QStringLiteral("Pradune"));
        w.Element(QStringLiteral("ManufacturingSourceId"), classA ? QStringLiteral("455") : QStringLiteral("458"));
        for (const ProjectRow *r : package) {
            w.Open(QStringLiteral("POLineItem"));
            w.Element(QStringLiteral("UUID"), r->uuid);
            w.Element(QStringLiteral("ProductReference"), r->sigla);
            w.Element(QStringLiteral("Quantity"), QString::number(r->quantity));
            for (const auto &[name, value] : {std::pair{QStringLiteral("TransferPrice"), r->transferPrice},
                                              std::pair{QStringLiteral("ListPrice"), r->listPrice}}) {
                w.Attribute(QStringLiteral("Currency"), QStringLiteral("EUR"));
                w.Open(name);
                w.Element(QStringLiteral("Value"), QString::asprintf("%.2f", value));
                w.Close();
            }
            w.Element(QStringLiteral("ProductCode"), r->esecuzione == 3 ? QStringLiteral("B072") : QStringLiteral("B496"));
            w.Element(QStringLiteral("Description"), source.customerReference);
            w.Element(QStringLiteral("Tag"), r->riferimento);
            w.Close();
        }
        w.Close();
    }
    w.Attribute(QStringLiteral("UDFApplicationId"), QStringLiteral("2"));
    w.Open(QStringLiteral("UDFSET"));
    w.Element(QStringLiteral("Name"), QStringLiteral("PelvaWinUDF"));
    w.Open(QStringLiteral("UDFItem"));
    w.Element(QStringLiteral("Name"), source.transferPath);
    w.Element(QStringLiteral("Value"), QString::fromLatin1(source.transferFile.toBase64()));
    w.Close();
    w.Close();
    // The sets the last returned project left behind.
    const QDir folder(source.udfFolder);
    if (!source.udfFolder.isEmpty()) {
        for (const QString &name : folder.entryList({QStringLiteral("*.set")}, QDir::Files, QDir::Name)) {
            bool ok = false;
            const QStringList lines = ReadTextLines(folder.filePath(name), &ok);
            if (!ok)
                continue;
            w.Attribute(QStringLiteral("UDFApplicationId"), lines.value(0));
            w.Open(QStringLiteral("UDFSET"));
            w.Element(QStringLiteral("Name"), lines.value(1));
            for (qsizetype i = 2; i < lines.size() && !lines[i].isEmpty(); i += 4) {
                w.Open(QStringLiteral("UDFItem"));
                w.Element(QStringLiteral("Name"), lines[i]);
                w.Element(QStringLiteral("Value"), lines.value(i + 1));
                w.Close();
            }
            w.Close();
        }
    }
    w.Close();
    return w.Bytes();
}

std::optional<ParsedProject> ParseQuadrelProject(const QByteArray &document)
{
    QDomDocument dom;
    if (!dom.setContent(document))
        return std::nullopt;
    ParsedProject parsed;
    int setNumber = 0;
    QString uuid, quantity;
    for (QDomElement child = dom.documentElement().firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
        if (child.tagName() == QLatin1String("POSourcePackage")) {
            for (QDomElement item = child.firstChildElement(QStringLiteral("POLineItem")); !item.isNull();
                 item = item.nextSiblingElement(QStringLiteral("POLineItem"))) {
                // A value the item lacks keeps the previous item's.
                for (QDomElement e = item.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
                    if (e.tagName() == QLatin1String("UUID"))
                        uuid = ChildText(e);
                    if (e.tagName() == QLatin1String("Quantity")) {
                        quantity = ChildText(e);
                        break;
                    }
                }
                parsed.lines.emplace_back(uuid, quantity);
            }
        } else if (child.tagName() == QLatin1String("UDFSET")) {
            ++setNumber;
            const QDomNamedNodeMap attributes = child.attributes();
            const QString id = attributes.count() > 0 ? attributes.item(0).nodeValue() : QString();
            if (id.isEmpty())
                continue;
            UdfSet set;
            set.number = setNumber;
            set.id = id;
            for (QDomElement e = child.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
                if (e.tagName() == QLatin1String("Name")) {
                    set.name = ChildText(e);
                } else if (e.tagName() == QLatin1String("UDFItem")) {
                    const QDomElement first = e.firstChildElement();
                    const QDomElement second = first.nextSiblingElement();
                    if (id == QLatin1String("2")) {
                        // Line breaks and blanks may wrap the text; anything
                        // else outside the alphabet makes it no transfer file.
                        QString text = ChildText(second);
                        text.remove(QRegularExpression(QStringLiteral("[ \\t\\r\\n]")));
                        auto decoded = QByteArray::fromBase64Encoding(
                            text.toLatin1(), QByteArray::Base64Encoding | QByteArray::AbortOnBase64DecodingErrors);
                        parsed.badTransferFile = !decoded;
                        parsed.transferFile = decoded ? *decoded : QByteArray();
                        continue;
                    }
                    // Items as they come, under the set name known so far.
                    UdfSet one = set;
                    one.items = {{ChildText(first), ChildText(second)}};
                    parsed.sets.push_back(one);
                }
            }
        }
    }
    return parsed;
}

namespace {

// The set files one import writes, and how to take them back.
class SetFiles {
public:
    explicit SetFiles(const QString &folder) : m_folder(folder), m_folderMade(!QFileInfo::exists(folder)) {}

    // Every file whole or none: false, with the file that could not be
    // written in `failed`, has taken back what it wrote.
    bool Write(const std::vector<UdfSet> &sets, QString *failed)
    {
        // Every file's whole new content first (what it holds, then its records).
        for (const UdfSet &set : sets) {
            const QString path = QDir(m_folder).filePath(QStringLiteral("UDFSET%1.set").arg(set.number));
            auto it = std::find_if(m_files.begin(), m_files.end(), [&](const File &f) { return f.path == path; });
            if (it == m_files.end()) {
                File file{path, std::nullopt, QByteArray(), false};
                QFile old(path);
                if (old.open(QIODevice::ReadOnly))
                    file.before = old.readAll();
                file.after = file.before.value_or(QByteArray());
                m_files.push_back(file);
                it = m_files.end() - 1;
            }
            for (const auto &[name, value] : set.items)
                it->after += zolva::platform::toAnsi(QStringLiteral("%1\r\n%2\r\n%3\r\n%4\r\n").arg(set.id, set.name, name, value));
        }
        if (!m_files.empty() && !QDir().mkpath(m_folder)) {
            if (failed)
                *failed = m_folder;
            return false;
        }
        for (File &file : m_files) {
            file.written = zolva::platform::SaveWholeFile(file.path, file.after);
            if (file.written)
                continue;
            if (failed)
                *failed = file.path;
            TakeBack();
            return false;
        }
        return true;
    }
    // Each file written gets back what it held; a folder made goes again.
    void TakeBack()
    {
        for (const File &file : m_files) {
            if (!file.written)
                continue;
            if (file.before)
                zolva::platform::SaveWholeFile(file.path, *file.before);
            else
                QFile::remove(file.path);
        }
        if (m_folderMade)
            QDir().rmdir(m_folder);
    }

private:
    struct File {
        QString path;
        std::optional<QByteArray> before;
        QByteArray after;
        bool written;
    };
    QString m_folder;
    bool m_folderMade;
    std::vector<File> m_files;
};

} // namespace

bool WriteUdfSets(const QString &folder, const std::vector<UdfSet> &sets, QString *failed)
{
    return SetFiles(folder).Write(sets, failed);
}

namespace {

// Why a returned project is refused; every text names the document first.
void RefuseProject(int textId, const QString &projectFile, const QStringList &more = {})
{
    QString text = LookupText(textId).arg(QDir::toNativeSeparators(projectFile));
    for (const QString &arg : more)
        text = text.arg(arg);
    zolva::platform::MessageBox(text, zolva::platform::MB_OK | zolva::platform::MB_ICONERROR);
}

// A set file holds one line per text: a text over two lines would shift
// every record after it.
bool SingleLine(const QString &text)
{
    return !text.contains(QLatin1Char('\n')) && !text.contains(QLatin1Char('\r'));
}

} // namespace

bool ImportQuadrelProjectFile(const QString &transferFile, const QString &projectFile, CDBCmdBase &db,
                              const TransferContext &context, const QString &udfFolder,
                              const std::function<void(int)> &openOffer)
{
    QFile::remove(transferFile);
    ClearQuadrelUdfSets();
    // Everything the document carries is read and checked before anything
    // is written; then the offer, the quantities and the set files are
    // written together or not at all.
    QFile project(projectFile);
    if (!project.open(QIODevice::ReadOnly)) {
        RefuseProject(979263, projectFile);
        return false;
    }
    if (project.size() > kLargestProjectFile) {
        zolva::platform::MessageBox(
            LookupText(979262).arg(QDir::toNativeSeparators(projectFile)).arg(kLargestProjectFile >> 20),
            zolva::platform::MB_OK | zolva::platform::MB_ICONERROR);
        return false;
    }
    const auto parsed = ParseQuadrelProject(project.readAll());
    project.close();
    if (!parsed) {
        RefuseProject(979263, projectFile);
        return false;
    }
    // A returned quantity is a unit count: a whole number of at least one
    // that the 16-bit NMACCHINE column holds. Any other answer (a negative
    // or zero count, a fraction, a text, a count the column would store as
    // another) refuses the whole project.
    constexpr int kMostUnits = std::numeric_limits<std::int16_t>::max();
    std::vector<std::pair<QString, int>> counts;
    for (const auto &[uuid, quantity] : parsed->lines) {
        const QString text = quantity.trimmed();
        bool ok = false;
        const int n = text.toInt(&ok);
        if (!ok || n < 1 || n > kMostUnits) {
            // As much of the answer as a box can show.
            zolva::platform::MessageBox(LookupText(979250).arg(text.left(40), uuid.left(40)).arg(1).arg(kMostUnits)
                                            + QLatin1Char('\n') + QDir::toNativeSeparators(projectFile),
                                        zolva::platform::MB_OK | zolva::platform::MB_ICONERROR);
            return false;
        }
        counts.emplace_back(uuid, n);
    }
    for (const UdfSet &set : parsed->sets) {
        bool single = SingleLine(set.id) && SingleLine(set.name);
        for (const auto &[name, value] : set.items)
            single = single && SingleLine(name) && SingleLine(value);
        if (!single) {
            RefuseProject(979265, projectFile, {QString::number(set.number)});
            return false;
        }
    }
    if (parsed->badTransferFile) {
        RefuseProject(979264, projectFile);
        return false;
    }
    QString unwritten;
    SetFiles setFiles(udfFolder);
    if (!parsed->transferFile) {
        if (!setFiles.Write(parsed->sets, &unwritten)) {
            RefuseProject(979266, projectFile, {QDir::toNativeSeparators(unwritten)});
            return false;
        }
        return true;
    }
    // Deciphered in memory: neither the returned file nor its clear text
    // reaches the disk.
    const auto clear = CipherBytes(*parsed->transferFile, context.passphrase, projectFile);
    if (!clear) {
        RefuseProject(979264, projectFile);
        return false;
    }
    CDBCmdBase::Transaction tx(db);
    if (!tx.isActive()) {
        RefuseProject(979267, projectFile);
        return false;
    }
    // The import says itself why it refused the file.
    const int id = ImportTransferBytes(*clear, -999, -1, db, context, projectFile);
    if (id == -1)
        return false;
    // Each returned count goes to every row that carries its UUID: the rows
    // of the offer that was sent as well as those of the copy just imported
    // (which keep the UUIDs of the transfer file).
    for (const auto &[uuid, n] : counts) {
        if (uuid.isEmpty())
            continue;
        if (!db.Execute(QStringLiteral("UPDATE OFFERTE_RIGHE SET NMACCHINE = ? WHERE UUID = ?"), {n, uuid})) {
            tx.rollback();
            RefuseProject(979267, projectFile);
            return false;
        }
    }
    if (!setFiles.Write(parsed->sets, &unwritten)) {
        tx.rollback();
        RefuseProject(979266, projectFile, {QDir::toNativeSeparators(unwritten)});
        return false;
    }
    if (!tx.commit()) {
        tx.rollback();
        setFiles.TakeBack();
        RefuseProject(979267, projectFile);
        return false;
    }
    if (openOffer)
        openOffer(id);
    return true;
}

void InstallQuadrelImporter()
{
    SetQuadrelImporter([](COffer &, const QString &transferFile, const QString &projectFile) {
        CDatabaseHolders *holders = ActiveDatabases();
        if (!holders)
            return false;
        const QString installation = AppState().GetProfileString(QStringLiteral("PATH"), QStringLiteral("INSTALLATION"));
        TransferContext context = ProgramTransferContext();
        context.silent = true;
        return ImportQuadrelProjectFile(transferFile, projectFile, holders->m_dbOfferte, context,
                                        QDir(installation).filePath(QStringLiteral("QUADREL")), [](int id) {
                                            zolva::platform::SendMessage(zolva::platform::Window::MainFrame, UM_OPEN_OFFER,
                                                                         quintptr(id), 0);
                                        });
    });
}

} // namespace zolva::exchange
