// What a file or a peer system hands the program and is refused changes
// nothing. Every import path (an offer transfer file, the order system's
// returned project) meets garbage, cut, wrong-version, oversized and
// hostile input and a failure at each of its writes (the engine's error, a
// refused commit, a set file that cannot be written, a process killed
// half-way), on both database engines; the exports meet a failed and a
// killed write. Each case compares the offers database row for row and the
// files of the test folder before and after, and looks for the box that
// names the input. The offer is the demo's first one: a unit of thirteen
// sections built with the program.

#include "db/TextLookup.h"
#include "exchange/QuadrelProject.h"
#include "exchange/TransferFile.h"
#include "model/Offer.h"
#include "platform/FileEncryption.h"
#include "support/OfferteFaults.h"
#include "support/FileSizeLimit.h"
#include "support/OfferteFixture.h"
#include "support/QtPrinters.h"
#include "support/TempDir.h"

#include <QCryptographicHash>
#include <QDirIterator>
#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>

namespace ex = zolva::exchange;
using zolva::test::DumpOfferte;
using zolva::test::Engine;
using zolva::test::FailingWrite;

namespace {

// Seals every transfer file made here and is also handed to the driver process, which could not
// open the input with another one.
const QString kPassphrase = QStringLiteral("passo");
// Appears in a transfer file's clear text as [ID = 421]; the cases of another edition change that
// record to 422.
constexpr int kCompany = 421;

// Settings shared by the exports and imports of these tests. The date is fixed so that results
// don't depend on the day of the run; callers that want it set `silent` themselves.
ex::TransferContext Context(const QString &folder)
{
    ex::TransferContext context;
    context.folder = folder;
    context.passphrase = kPassphrase;
    context.companyCode = kCompany;
    context.userName = QStringLiteral("Anna");
    context.today = QDate(2026, 3, 1);
    return context;
}

// A function that returns a value cannot use ASSERT, so a file that won't open is recorded as a
// failure and read as empty bytes.
QByteArray ReadAll(const QString &path)
{
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << qPrintable(path);
    return f.readAll();
}

// A failed ASSERT leaves only this function, not the test that called it. The case loop therefore
// asks HasFatalFailure after each preparation.
void WriteAll(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << qPrintable(path);
    ASSERT_EQ(f.write(bytes), bytes.size());
}

// The clear text of the demo's first offer, exported from a copy of the
// demo's offers database under this test's edition; made once.
const QString &DemoOfferText()
{
    // The static is filled by the first caller and kept for the life of the process, so the demo
    // database is copied and exported once however many tests and engines follow.
    static const QString text = [] {
        zolva::test::TempDir dir;
        // Works on a copy, so that opening the database cannot touch the demo's own file.
        const QString copy = dir.file(QStringLiteral("OFFERTE.MDB"));
        EXPECT_TRUE(QFile::copy(QStringLiteral(ZOLVA_DEMO_DIR "/archivi/OFFERTE.MDB"), copy));
        CDataSource source;
        CDBOfferte demo;
        EXPECT_TRUE(OpenDataSource(copy, source, QString(), QString()) && demo.Open(source));
        COffer offer;
        offer.IDOffer = 1;
        offer.Anno = 2026;
        offer.Progr = 1;
        ex::TransferContext context = Context(dir.path());
        context.silent = true;
        const QString path = ex::ExportOffer(offer, demo, context);
        const auto clear = DecryptFileToMemory(path, kPassphrase);
        EXPECT_TRUE(clear.ok());
        // The clear text is UTF-16, two bytes to a unit, so the byte count is halved: 200 bytes
        // make a string of 100 units.
        return clear ? QString::fromUtf16(reinterpret_cast<const char16_t *>(clear->constData()), clear->size() / 2) : QString();
    }();
    return text;
}

// A transfer file's bytes from its clear text.
QByteArray Sealed(const QString &text)
{
    // CipherBytes works both ways with the same passphrase: here it turns clear text into a file's
    // bytes, and in SetUp it turns the exported bytes back into text.
    const auto bytes = CipherBytes(ex::EncodeTransferText(text), kPassphrase, QString());
    EXPECT_TRUE(bytes.ok());
    return bytes ? *bytes : QByteArray();
}

// The clear text with one literal of a table's first row replaced.
QString WithLiteral(const QString &text, const QString &table, const QString &column, const QString &literal)
{
    // The column list and the values line run in parallel, so a column's place in the first is the
    // index of its literal in the second. Both are found by counting from the table's record:
    // three lines down for the columns, five for the values of its first row.
    QStringList lines = text.split(QLatin1Char('\n'));
    const qsizetype at = lines.indexOf(QStringLiteral("[TABLE = %1]").arg(table));
    EXPECT_GE(at, 0) << qPrintable(table);
    // Table record, key column record, row count, column list, key value, values.
    const QStringList columns = lines.value(at + 3).split(QLatin1Char(','));
    auto values = ex::SplitValuesLine(lines.value(at + 5));
    const qsizetype place = columns.indexOf(column);
    EXPECT_TRUE(values && place >= 0) << qPrintable(column);
    // The failure is already recorded by the EXPECT above; returning the text as it was avoids
    // indexing with -1.
    if (!values || place < 0)
        return text;
    (*values)[place] = literal;
    lines[at + 5] = values->join(QLatin1Char(','));
    return lines.join(QLatin1Char('\n'));
}

// Every file and folder under a folder with its bytes' digest.
QStringList Files(const QString &root)
{
    QStringList out;
    // Hidden and system entries are listed as well, so that a temporary file left behind by an
    // interrupted write shows up in the comparison.
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QString entry = QDir(root).relativeFilePath(path);
        if (it.fileInfo().isFile()) {
            QFile f(path);
            // A file of 2^24 bytes (16 MiB) or more, or one that cannot be opened, is entered with
            // its size in place of a digest. This keeps very large inputs from being read into
            // memory.
            entry += QLatin1Char(' ')
                     + QString::fromLatin1(f.open(QIODevice::ReadOnly) && f.size() < (qint64(1) << 24)
                                               ? QCryptographicHash::hash(f.readAll(), QCryptographicHash::Md5).toHex()
                                               : QByteArray::number(f.size()));
        }
        out << entry;
    }
    // The iterator promises no order, and the two lists are compared entry by entry.
    out.sort();
    return out;
}

// A billion-laughs document: nine levels of ten references each.
QByteArray EntityBomb()
{
    QByteArray doc = "<?xml version=\"1.0\"?><!DOCTYPE VyxProject [<!ENTITY l0 \"laugh\">";
    // Each level names the one below ten times, so l1 stands for 10 laughs, l2 for 100 and l9 for
    // 10^9. Expanded in full, the one reference in Quantity would come to five thousand million
    // characters from a document of well under two thousand.
    for (int level = 1; level <= 9; ++level) {
        doc += "<!ENTITY l" + QByteArray::number(level) + " \"";
        for (int i = 0; i < 10; ++i)
            doc += "&l" + QByteArray::number(level - 1) + ";";
        doc += "\">";
    }
    return doc + "]><VyxProject><POSourcePackage><POLineItem><UUID>u</UUID><Quantity>&l9;</Quantity></POLineItem>"
                 "</POSourcePackage></VyxProject>";
}

// The two ways into the offers database. Import calls the matching function, and ImportKilled
// picks the driver's matching mode word.
enum class Path { OfferFile, ReturnedProject };

// Starts each test with one offer already in the database and in three further forms: the exported
// file's bytes, its clear text and the project document that carries it. Cases make their inputs
// by altering one of these, so each differs from a good input only in the fault it is about.
class ImportFaults : public zolva::test::OfferteTest {
public:
    void SetUp() override
    {
        OfferteTest::SetUp();
        // A skip or a fatal failure in the base class ends only the base's SetUp. Without this
        // check the lines below would go on and use a database that may not be there.
        if (IsSkipped() || HasFatalFailure())
            return;
        // Makes each box recognisable by its number: text 60090 becomes "T60090 %1 %2 %3 %4", and
        // the places take the arguments, such as the input file's name.
        SetTextLookup([](int id) { return QStringLiteral("T") + QString::number(id) + QStringLiteral(" %1 %2 %3 %4"); });
        // The offer sent to the order system: the demo's, imported here.
        ASSERT_FALSE(DemoOfferText().isEmpty());
        ex::TransferContext quiet = Context(m_dir.path());
        quiet.silent = true;
        // The demo offer goes in under number 4 and is then exported again, so the bytes the cases
        // start from were written by the program from this engine's database.
        m_sent = ex::ImportTransferBytes(ex::EncodeTransferText(DemoOfferText()), 4, 1, m_db->Db(), quiet);
        ASSERT_GT(m_sent, 0) << qPrintable(boxes());
        COffer offer;
        offer.IDOffer = m_sent;
        offer.Anno = 2026;
        offer.Progr = 4;
        const QString sentFile = ex::ExportOffer(offer, m_db->Db(), quiet);
        ASSERT_FALSE(sentFile.isEmpty());
        m_sentBytes = ReadAll(sentFile);
        const auto clear = CipherBytes(m_sentBytes, kPassphrase, QString());
        ASSERT_TRUE(clear.ok());
        m_sentText = QString::fromUtf16(reinterpret_cast<const char16_t *>(clear->constData()), clear->size() / 2);
        m_uuid = m_db->Value(QStringLiteral("SELECT UUID FROM OFFERTE_RIGHE WHERE IDOffer = ?"), {m_sent}).toString();
        ASSERT_FALSE(m_uuid.isEmpty());
        // The cases rely on this starting value: the returned project asks for 3, so a line still
        // at 1 shows that nothing was applied.
        ASSERT_EQ(m_db->Value(QStringLiteral("SELECT NMACCHINE FROM OFFERTE_RIGHE WHERE IDOffer = ?"), {m_sent}).toInt(), 1);
        ex::ProjectSource source;
        source.transferPath = QDir::toNativeSeparators(sentFile);
        source.transferFile = m_sentBytes;
        m_document = ex::BuildQuadrelProject(ex::ReadProjectRows(m_db->Db(), m_sent), source);
        ASSERT_TRUE(m_document.contains("<Quantity>1</Quantity>"));
        // Boxes from the preparation must not count as answers to a case's input.
        m_boxes.clear();
    }
    void TearDown() override
    {
        // The fault was made on the test's database, so it goes while that is still there. The
        // text lookup serves the whole process and is emptied for other tests.
        m_fault.reset();
        SetTextLookup({});
    }

    // The order system's answer: the line's quantity, the transfer item's
    // text and name, and a set of its own (item value `setValue`).
    QByteArray Project(const QByteArray &quantity, const QByteArray &transferText = {}, const QByteArray &transferName = {},
                       const QByteArray &setValue = "V") const
    {
        QByteArray doc = m_document;
        doc.replace("<Quantity>1</Quantity>", "<Quantity>" + quantity + "</Quantity>");
        // A null array, the default, means "leave this part alone". Null and not empty is tested,
        // so a caller could still ask for an empty text.
        if (!transferText.isNull())
            doc.replace(m_sentBytes.toBase64(), transferText);
        if (!transferName.isNull()) {
            // The transfer item is recognised by its name starting with the export folder, since
            // other elements have a Name too. The replacement begins 6 characters on, past the
            // "<Name>" tag, and stops at the closing tag.
            const QByteArray name = QDir::toNativeSeparators(m_dir.file(QStringLiteral("EXPORT"))).toUtf8();
            const qsizetype at = doc.indexOf("<Name>" + name);
            doc.replace(at + 6, doc.indexOf("</Name>", at) - at - 6, transferName);
        }
        // The added set makes a good import write a set file as well, which the cases with an
        // unwritable set file and a full disk need.
        doc.replace("</VyxProject>", "<UDFSET UDFApplicationId=\"5\"><Name>Opz</Name><UDFItem><Name>K</Name><Value>" + setValue
                                         + "</Value></UDFItem></UDFSET>\r\n</VyxProject>");
        return doc;
    }
    // A returned project with a valid quantity and the given bytes as its transfer file, encoded
    // as the document expects, so that only the file's contents are at fault.
    QByteArray Carrying(const QByteArray &transferBytes) const { return Project("3", transferBytes.toBase64()); }

    // Runs the path on the input file; true when it took the input.
    bool Import(Path path)
    {
        // ImportOffer answers with the new offer's ID, or -1 when it refuses. Number 6 and agency
        // 1 are also what the driver passes, so killed and ordinary runs attempt the same import.
        if (path == Path::OfferFile)
            return ex::ImportOffer(m_input, 6, 1, m_db->Db(), Context(m_dir.path())) != -1;
        ex::TransferContext context = Context(m_dir.path());
        context.silent = true;
        // The callback receives the ID of the offer to open. m_opened therefore keeps its -1
        // unless the import gets as far as opening one.
        return ex::ImportQuadrelProjectFile(m_dir.file(QStringLiteral("QUADREL/QUADREL.TXP")), m_input, m_db->Db(), context,
                                            m_dir.file(QStringLiteral("QUADREL")), [this](int id) { m_opened = id; });
    }
    // Runs the path in a process of its own and kills it inside the
    // import's transaction.
    void ImportKilled(Path path)
    {
        // The order is the driver's command line: database, mode, input, passphrase, company and,
        // for a project only, the set folder. The driver reads them by position.
        QStringList args{m_db->Path(), path == Path::OfferFile ? QStringLiteral("offer") : QStringLiteral("project"), m_input,
                         kPassphrase, QString::number(kCompany)};
        if (path == Path::ReturnedProject)
            args << m_dir.file(QStringLiteral("QUADREL"));
        RunKilled(args);
    }
    void RunKilled(const QStringList &args)
    {
        // Starts the driver, waits for the word it prints at its first table, then kills it. The
        // QProcess keeps the driver's standard input open without writing to it, so the driver
        // stays blocked at that point until the kill.
        QProcess p;
        p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        p.start(QStringLiteral(ZOLVA_IMPORT_DRIVER), args);
        ASSERT_TRUE(p.waitForStarted(10000));
        QByteArray out;
        // The word may arrive in pieces, so output is gathered until it is complete. The loop also
        // ends when the driver exits or stays silent for thirty seconds, and the next check then
        // reports what was read.
        while (!out.contains("INSIDE") && p.waitForReadyRead(30000))
            out += p.readAllStandardOutput();
        ASSERT_TRUE(out.contains("INSIDE")) << "the driver never reached its first table: " << out.constData();
        p.kill();
        ASSERT_TRUE(p.waitForFinished(10000));
        // A driver that had returned by itself would report a normal exit, and the case would have
        // proved nothing about a kill.
        EXPECT_EQ(p.exitStatus(), QProcess::CrashExit);
    }
    // The condition is SQL over the NEW and OLD rows of the given event, so a fault can strike a
    // single row or one kind of update. With `atCommit` the statement itself passes and the commit
    // is refused.
    void Fault(const QString &table, const QString &condition, const QString &event = QStringLiteral("INSERT"),
               bool atCommit = false)
    {
        m_fault = std::make_unique<FailingWrite>(*m_db, table, condition, event, atCommit);
        ASSERT_TRUE(m_fault->ok()) << qPrintable(table);
    }
    // Boxes show paths with the platform's own separators, so the name looked for has to use them
    // too.
    QString InputName() const { return QDir::toNativeSeparators(m_input); }

    zolva::test::TempDir m_dir;
    int m_sent = -1;
    // -1 stands for "no offer opened"; the loop resets it before each case.
    int m_opened = -1;
    QByteArray m_sentBytes;
    QString m_sentText;
    QString m_uuid;
    QByteArray m_document;
    QString m_input;
    // The fault works for as long as this object lives; resetting it lets writes through again.
    std::unique_ptr<FailingWrite> m_fault;
};

struct Case {
    // The defaults let a table row state only what is unusual about it. The trailing flags go by
    // position: `{}, false, true` is a case for PostgreSQL only, and `{}, false, false, true` one
    // with a full disk.
    Case(Path p, const char *f, std::function<void(ImportFaults &)> input, QString n = {}, bool k = false, bool pg = false,
         bool full = false)
        : path(p), fault(f), prepare(std::move(input)), named(std::move(n)), killed(k), postgresOnly(pg), diskFull(full)
    {
    }
    Path path;
    const char *fault;
    // Writes the input file (into `m_input`) and installs the fault.
    std::function<void(ImportFaults &)> prepare;
    // What the box says of the input besides the file's name.
    QString named;
    // Runs the import in the driver process instead of here, so its boxes cannot be seen by this
    // test.
    bool killed = false;
    bool postgresOnly = false;
    bool diskFull = false; // no file grows past four bytes
};

// Takes every case through the same steps: prepare the input and fault, record the rows and files,
// run the import, lift the fault, compare, clean up. The cases share one database and folder, so
// each must leave them as it found them. A last run with good inputs shows that the refusals were
// due to the faults.
TEST_P(ImportFaults, RefusedInputOrAFailedWriteChangesNothing)
{
    const QString offerFile = m_dir.file(QStringLiteral("in.txp"));
    const QString projectFile = m_dir.file(QStringLiteral("back.xml"));
    // Returns a preparation step instead of bytes, because the bytes are made from the fixture
    // only when the case's turn comes. The path is captured by value, so the stored step does not
    // depend on the helper.
    auto offer = [offerFile](std::function<QByteArray(ImportFaults &)> bytes) {
        return [offerFile, bytes](ImportFaults &t) {
            t.m_input = offerFile;
            WriteAll(offerFile, bytes(t));
        };
    };
    auto project = [projectFile](std::function<QByteArray(ImportFaults &)> bytes) {
        return [projectFile, bytes](ImportFaults &t) {
            t.m_input = projectFile;
            WriteAll(projectFile, bytes(t));
        };
    };
    // One byte over the limit is enough for a refusal, and the callers pass exactly that.
    auto large = [](const QString &file, qint64 size) {
        return [file, size](ImportFaults &t) {
            t.m_input = file;
            QFile f(file);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly) && f.resize(size)); // sparse: no time, no disk
        };
    };
    // Adds a failing write to an otherwise good input. The captures are copies because the step
    // runs long after this call has returned.
    auto faulty = [](std::function<void(ImportFaults &)> input, QString table, QString condition,
                     QString event = QStringLiteral("INSERT"), bool atCommit = false) {
        return [=](ImportFaults &t) {
            input(t);
            t.Fault(table, condition, event, atCommit);
        };
    };
    const auto goodOffer = offer([](ImportFaults &t) { return t.m_sentBytes; });
    // Quantity 3 differs from the 1 that was sent, so a good import has to update the line. The
    // quantity fault, which strikes only when NMACCHINE changes, would otherwise never be met.
    const auto goodProject = project([](ImportFaults &t) { return t.Project("3"); });
    // True only for an update that moves a line to another offer, so other updates of the same
    // table pass and the failure comes at the relinking.
    const auto relink = QStringLiteral("NEW.IDOffer <> OLD.IDOffer");

    // Texts are copied before a replace, which changes the string it is called on. The truncated
    // offer file is cut as clear text and sealed again, so it decrypts and the text's reader has
    // to notice the missing end; the truncated transfer file in a project is cut in its sealed
    // bytes instead.
    const std::vector<Case> cases = {
        // An offer transfer file ("Importa offerta", the regression run).
        {Path::OfferFile, "garbage", offer([](ImportFaults &) { return QByteArray("AAAA////"); })},
        {Path::OfferFile, "truncated", offer([](ImportFaults &t) { return Sealed(t.m_sentText.left(t.m_sentText.size() / 2)); })},
        {Path::OfferFile, "wrong version", offer([](ImportFaults &t) {
             return Sealed(QString(t.m_sentText).replace(QStringLiteral("[VERSION = 100]"), QStringLiteral("[VERSION = 200]")));
         })},
        {Path::OfferFile, "another edition's", offer([](ImportFaults &t) {
             return Sealed(QString(t.m_sentText).replace(QStringLiteral("[ID = 421]"), QStringLiteral("[ID = 422]")));
         })},
        {Path::OfferFile, "oversized file", large(offerFile, ex::kLargestTransferFile + 1)},
        {Path::OfferFile, "oversized value (70000 units)", offer([](ImportFaults &t) {
             // 70000 is more than 16 bits can hold; cut to that width it would become 4464, a
             // plausible but wrong quantity. It has to be refused, not stored short.
             return Sealed(WithLiteral(t.m_sentText, QStringLiteral("OFFERTE_RIGHE"), QStringLiteral("NMACCHINE"),
                                       QStringLiteral("70000")));
         })},
        {Path::OfferFile, "hostile SQL (column list)", offer([](ImportFaults &t) {
             // The name closes the column list and adds a second statement. If it reached the
             // engine as text, the comparison of rows would show the offers gone.
             return Sealed(QString(t.m_sentText)
                               .replace(QStringLiteral(",NMACCHINE,"), QStringLiteral(",NMACCHINE) VALUES (1); DELETE FROM OFFERTE; --,")));
         })},
        {Path::OfferFile, "hostile path (table name)", offer([](ImportFaults &t) {
             return Sealed(QString(t.m_sentText)
                               .replace(QStringLiteral("[TABLE = OFFERTA_SEZIONI]"), QStringLiteral("[TABLE = ../../OFFERTA_SEZIONI]")));
         })},
        {Path::OfferFile, "engine error: OFFERTE", faulty(goodOffer, QStringLiteral("OFFERTE"), QStringLiteral("1 = 1"))},
        {Path::OfferFile, "engine error: OFFERTE_RIGHE", faulty(goodOffer, QStringLiteral("OFFERTE_RIGHE"), QStringLiteral("1 = 1"))},
        {Path::OfferFile, "engine error: 6th section", faulty(goodOffer, QStringLiteral("OFFERTA_SEZIONI"), QStringLiteral("NEW.Posizione = 5"))},
        {Path::OfferFile, "engine error: SEZIONE_ACCESSORI", faulty(goodOffer, QStringLiteral("SEZIONE_ACCESSORI"), QStringLiteral("1 = 1"))},
        {Path::OfferFile, "engine error: relinking", faulty(goodOffer, QStringLiteral("OFFERTE_RIGHE"), relink, QStringLiteral("UPDATE"))},
        {Path::OfferFile, "engine error: commit", faulty(goodOffer, QStringLiteral("OFFERTE"), QStringLiteral("true"),
                                                       QStringLiteral("INSERT"), true),
         {}, false, true},
        {Path::OfferFile, "killed process", goodOffer, {}, true},

        // The order system's returned project.
        {Path::ReturnedProject, "garbage document", project([](ImportFaults &) { return QByteArray("AAAA////"); })},
        {Path::ReturnedProject, "truncated document", project([](ImportFaults &t) {
             const QByteArray doc = t.Project("3");
             return doc.left(doc.size() / 2);
         })},
        {Path::ReturnedProject, "garbage transfer file (\"AAAA////\")", project([](ImportFaults &t) { return t.Project("3", "AAAA////"); })},
        {Path::ReturnedProject, "truncated transfer file",
         project([](ImportFaults &t) { return t.Carrying(t.m_sentBytes.left(t.m_sentBytes.size() / 2)); })},
        {Path::ReturnedProject, "transfer file not Base64", project([](ImportFaults &t) { return t.Project("3", "@@@@****"); })},
        {Path::ReturnedProject, "wrong version transfer file", project([](ImportFaults &t) {
             return t.Carrying(Sealed(QString(t.m_sentText).replace(QStringLiteral("[VERSION = 100]"), QStringLiteral("[VERSION = 200]"))));
         })},
        {Path::ReturnedProject, "another edition's transfer file", project([](ImportFaults &t) {
             return t.Carrying(Sealed(QString(t.m_sentText).replace(QStringLiteral("[ID = 421]"), QStringLiteral("[ID = 422]"))));
         })},
        {Path::ReturnedProject, "oversized document", large(projectFile, ex::kLargestProjectFile + 1)},
        {Path::ReturnedProject, "oversized quantity (4294967299)", project([](ImportFaults &t) { return t.Project("4294967299"); }),
         QStringLiteral("4294967299")},
        {Path::ReturnedProject, "oversized quantity (70000)", project([](ImportFaults &t) { return t.Project("70000"); }),
         QStringLiteral("70000")},
        {Path::ReturnedProject, "hostile SQL (quantity)", project([](ImportFaults &t) { return t.Project("3; DELETE FROM OFFERTE"); }),
         QStringLiteral("3; DELETE FROM OFFERTE")},
        {Path::ReturnedProject, "hostile SQL (UUID), garbage transfer file", project([](ImportFaults &t) {
             // Placed between quotes in a query, this value would make the condition true for
             // every line, and the sent offer's quantity would no longer be 1 at the check after
             // the import.
             return t.Project("3", "AAAA////").replace(t.m_uuid.toUtf8(), "x' OR '1'='1");
         })},
        {Path::ReturnedProject, "hostile markup (entity expansion)", project([](ImportFaults &) { return EntityBomb(); })},
        {Path::ReturnedProject, "hostile markup (external entity)", project([](ImportFaults &t) {
             QByteArray doc = t.Project("&e;");
             // The declaration goes in right after the XML header, and the quantity refers to it.
             // A parser that followed the reference would read secret.txt and could carry its text
             // into the box about the bad quantity.
             return doc.replace("?>", "?><!DOCTYPE VyxProject [<!ENTITY e SYSTEM \"file://"
                                          + t.m_dir.file(QStringLiteral("secret.txt")).toUtf8() + "\">]>");
         })},
        {Path::ReturnedProject, "hostile path (transfer item ../../evil.txp)",
         project([](ImportFaults &t) { return t.Project("3", "AAAA////", "../../evil.txp"); })},
        {Path::ReturnedProject, "set text over two lines", project([](ImportFaults &t) { return t.Project("3", {}, {}, "V\r\n7\r\nForged"); })},
        {Path::ReturnedProject, "engine error: OFFERTE", faulty(goodProject, QStringLiteral("OFFERTE"), QStringLiteral("1 = 1"))},
        {Path::ReturnedProject, "engine error: 6th section", faulty(goodProject, QStringLiteral("OFFERTA_SEZIONI"), QStringLiteral("NEW.Posizione = 5"))},
        {Path::ReturnedProject, "engine error: quantity",
         faulty(goodProject, QStringLiteral("OFFERTE_RIGHE"), QStringLiteral("NEW.NMACCHINE <> OLD.NMACCHINE"), QStringLiteral("UPDATE"))},
        {Path::ReturnedProject, "engine error: commit", faulty(goodProject, QStringLiteral("OFFERTE"), QStringLiteral("true"),
                                                             QStringLiteral("INSERT"), true),
         {}, false, true},
        {Path::ReturnedProject, "set file cannot be written", [goodProject](ImportFaults &t) {
             goodProject(t);
             // A folder of that name cannot be opened as a file, so the write of the set fails
             // although the rest of the input is good.
             ASSERT_TRUE(QDir().mkpath(t.m_dir.file(QStringLiteral("QUADREL/UDFSET2.set"))));
         }},
        {Path::ReturnedProject, "disk full", goodProject, {}, false, false, true},
        {Path::ReturnedProject, "killed process", goodProject, {}, true},
    };

    const bool postgres = GetParam() == Engine::Postgres;
    // What the external entity names never reaches a box.
    const QString secret = QStringLiteral("SECRET-c0ffee-4711");
    // Written before the loop, so the file is part of every before and after list.
    WriteAll(m_dir.file(QStringLiteral("secret.txt")), secret.toUtf8());
    for (const Case &c : cases) {
        if (c.postgresOnly && !postgres)
            continue;
        SCOPED_TRACE(std::string(c.path == Path::OfferFile ? "offer file, " : "returned project, ") + c.fault);
        c.prepare(*this);
        ASSERT_FALSE(HasFatalFailure());
        // Recorded after the preparation, so the input file and any blocking folder belong to the
        // state that must stay unchanged.
        const QStringList rows = DumpOfferte(*m_db);
        const QStringList files = Files(m_dir.path());
        m_boxes.clear();
        m_opened = -1;
        if (c.killed) {
            ImportKilled(c.path);
        } else {
            // The limit ends with this block, before the clean-up and the next case's input need
            // to write. That input was written before the limit began, so only the import's own
            // files meet it.
            std::optional<zolva::test::FileSizeLimit> full;
            if (c.diskFull) {
                ASSERT_TRUE(full.emplace(4).ok());
            }
            EXPECT_FALSE(Import(c.path)) << qPrintable(boxes());
        }
        // Lifted before the comparison, so that neither the dump nor the next case runs with the
        // fault in place.
        m_fault.reset();
        EXPECT_EQ(m_opened, -1);
        EXPECT_EQ(DumpOfferte(*m_db), rows);
        EXPECT_EQ(Files(m_dir.path()), files);
        // The exported offer keeps its count.
        EXPECT_EQ(m_db->Value(QStringLiteral("SELECT NMACCHINE FROM OFFERTE_RIGHE WHERE IDOffer = ?"), {m_sent}).toInt(), 1);
        // A killed import ran in another process, so there are no boxes here to look at.
        if (!c.killed) {
            EXPECT_TRUE(boxes().contains(InputName())) << qPrintable(boxes());
            // Cases that name nothing pass here, as an empty text is contained in every string.
            // The number 4294967299 is 2^32 + 3 and would become a valid 3 if cut to 32 bits;
            // finding it in full shows the value was judged as written.
            EXPECT_TRUE(boxes().contains(c.named)) << qPrintable(boxes());
            EXPECT_FALSE(boxes().contains(secret)) << qPrintable(boxes());
            EXPECT_FALSE(boxes().contains(QStringLiteral("T60090"))) << "a refusal reported as a success";
        }
        // Removes what the case put there, including a blocking folder in place of a set file, so
        // the next one starts from the same folder.
        QFile::remove(m_input);
        QDir(m_dir.file(QStringLiteral("QUADREL"))).removeRecursively();
    }
    // Two steps up from the QUADREL folder lead to the parent of the test folder, which the file
    // lists do not cover, so this place is checked by itself.
    EXPECT_FALSE(QFile::exists(m_dir.file(QStringLiteral("../evil.txp"))));

    // The same inputs untouched go in: the cases failed for their fault.
    m_boxes.clear();
    goodOffer(*this);
    const int offers = m_db->Count(QStringLiteral("OFFERTE"));
    EXPECT_TRUE(Import(Path::OfferFile)) << qPrintable(boxes());
    goodProject(*this);
    EXPECT_TRUE(Import(Path::ReturnedProject)) << qPrintable(boxes());
    EXPECT_GT(m_opened, m_sent);
    // One new offer from the file and one from the project.
    EXPECT_EQ(m_db->Count(QStringLiteral("OFFERTE")), offers + 2);
    // Three lines carry the sent line's UUID: the sent offer's own and those of the two imports.
    // The count shows that the returned quantity reached all of them, the earlier two having stood
    // at 1.
    EXPECT_EQ(m_db->Count(QStringLiteral("OFFERTE_RIGHE"), QStringLiteral("UUID = ? AND NMACCHINE = 3"), {m_uuid}), 3);
    EXPECT_TRUE(QFile::exists(m_dir.file(QStringLiteral("QUADREL/UDFSET2.set"))));
}

// An export that fails (no offer, a full disk) keeps the earlier file of its
// name as it was, and one killed half-way leaves no file at all.
TEST_P(ImportFaults, AFailedOrKilledExportLeavesTheFolderAsItWas)
{
    COffer offer;
    offer.IDOffer = m_sent;
    offer.Anno = 2026;
    offer.Progr = 4;
    ex::TransferContext context = Context(m_dir.path());
    context.silent = true;
    const QString path = ex::ExportOffer(offer, m_db->Db(), context);
    ASSERT_FALSE(path.isEmpty());
    // The bytes of a good export, which the failing ones below must leave in place under the same
    // name.
    const QByteArray earlier = ReadAll(path);
    const QStringList files = Files(m_dir.path());
    // An offer the database does not hold: the export fails at its rows.
    COffer missing;
    // Keeps the year and number of the good offer, so the failing export aims at the same file
    // name and could damage the earlier file.
    missing.IDOffer = 999999;
    missing.Anno = offer.Anno;
    missing.Progr = offer.Progr;
    m_boxes.clear();
    EXPECT_TRUE(ex::ExportOffer(missing, m_db->Db(), context).isEmpty());
    EXPECT_TRUE(boxes().startsWith(QStringLiteral("T60000"))) << qPrintable(boxes());
    EXPECT_EQ(ReadAll(path), earlier);
    EXPECT_EQ(Files(m_dir.path()), files);

    // The disk full half-way through the new file.
    {
        // Half the earlier file's size lets the write begin and then stops it part of the way
        // through. The inner block lifts the limit before the files are read back.
        zolva::test::FileSizeLimit full(earlier.size() / 2);
        ASSERT_TRUE(full.ok());
        m_boxes.clear();
        EXPECT_TRUE(ex::ExportOffer(offer, m_db->Db(), context).isEmpty());
    }
    EXPECT_TRUE(boxes().startsWith(QStringLiteral("T60000"))) << qPrintable(boxes());
    EXPECT_EQ(ReadAll(path), earlier);
    EXPECT_EQ(Files(m_dir.path()), files);

    // With the earlier file gone, anything the killed export leaves behind appears as a new entry
    // in the list.
    ASSERT_TRUE(QFile::remove(path));
    const QStringList without = Files(m_dir.path());
    // In the export mode the driver takes the folder where the imports take their input file, and
    // the offer's ID comes last.
    RunKilled({m_db->Path(), QStringLiteral("export"), m_dir.path(), kPassphrase, QString::number(kCompany), QString::number(m_sent)});
    EXPECT_EQ(Files(m_dir.path()), without);
}

ZOLVA_OFFERTE_ENGINES(ImportFaults);

// The set files of a returned project are written all or none.
TEST(UdfSetFiles, AFileThatCannotBeWrittenLeavesEveryFileAsItWas)
{
    zolva::test::TempDir dir;
    // A set file that already has content, so the failed call must restore it and not merely
    // delete what it created.
    WriteAll(dir.file(QStringLiteral("UDFSET2.set")), "7\r\nColours\r\nA\r\n1\r\n");
    // The folder blocks the last of the three sets. The two before it can be written, which makes
    // the failure come when there may already be something to undo.
    ASSERT_TRUE(QDir().mkpath(dir.file(QStringLiteral("UDFSET4.set"))));
    const QStringList before = Files(dir.path());
    std::vector<ex::UdfSet> sets = {{2, QStringLiteral("7"), QStringLiteral("Colours"), {{QStringLiteral("B"), QStringLiteral("2")}}},
                                    {3, QStringLiteral("8"), QStringLiteral("Sizes"), {{QStringLiteral("C"), QStringLiteral("3")}}},
                                    {4, QStringLiteral("9"), QStringLiteral("Blocked"), {{QStringLiteral("D"), QStringLiteral("4")}}}};
    QString failed;
    EXPECT_FALSE(ex::WriteUdfSets(dir.path(), sets, &failed));
    // The caller is told the full path of the file that could not be written.
    EXPECT_EQ(failed, dir.file(QStringLiteral("UDFSET4.set")));
    EXPECT_EQ(Files(dir.path()), before);

    // Without the blocked set the same call succeeds, so the folder was the cause of the refusal.
    sets.pop_back();
    ASSERT_TRUE(ex::WriteUdfSets(dir.path(), sets));
    // Sets are appended, not merged: the file keeps its first block and gains a second one with
    // the same 7 and Colours, then the new item B with 2. UDFSET3.set did not exist and is created
    // with its block alone.
    EXPECT_EQ(ReadAll(dir.file(QStringLiteral("UDFSET2.set"))), QByteArray("7\r\nColours\r\nA\r\n1\r\n7\r\nColours\r\nB\r\n2\r\n"));
    EXPECT_EQ(ReadAll(dir.file(QStringLiteral("UDFSET3.set"))), QByteArray("8\r\nSizes\r\nC\r\n3\r\n"));
}

} // namespace
