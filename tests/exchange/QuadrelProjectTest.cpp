// The order system's project document: written against a stored expected
// file, read back with its line items and UDF sets, and the way back
// importing the returned transfer file with the returned quantities.

#include "exchange/QuadrelProject.h"

#include "db/TextLookup.h"
#include "exchange/TransferFile.h"
#include "model/Offer.h"
#include "platform/Ansi.h"
#include "platform/Helpers.h"
#include "support/OfferteFixture.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>

namespace ex = zolva::exchange;

namespace {

// A file that cannot be opened fails the test without ending it, since ASSERT_TRUE cannot be used
// in a function that returns a value; the caller then gets an empty array.
QByteArray ReadAll(const QString &path)
{
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << qPrintable(path);
    return f.readAll();
}

// Truncating lets a second call replace a longer file completely. A fatal failure here leaves this
// helper but not the calling test.
void WriteAll(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

TEST(QuadrelProject, DocumentAsStored)
{
    zolva::test::TempDir dir;
    // Set files left by the last returned project, read in name order.
    WriteAll(dir.file(QStringLiteral("UDFSET3.set")), "9\r\nSolo\r\n");
    // An item takes four lines: set id, set name, item name and value, so a set of two items
    // repeats its id and name. UDFSET3 above ends after id and name and has no item.
    WriteAll(dir.file(QStringLiteral("UDFSET2.set")), "7\r\nColours\r\nA\r\n1\r\n7\r\nColours\r\nB\r\n2\r\n");
    std::vector<ex::ProjectRow> rows = {
        {QStringLiteral("A&B è"), QStringLiteral("<1> l'ala"), QStringLiteral("aaaa"), 99.5, 0.0, 2, 1},
        {QStringLiteral("ZV 12"), QStringLiteral("Tetto"), QStringLiteral("bbbb"), 20.0, 10.0, 1, 3},
    };
    ex::ProjectSource source;
    source.binaryVersion = QStringLiteral("3.3.1.43");
    source.dataVersion = QStringLiteral("3.3.1");
    source.customerReference = QStringLiteral("Rif. \"A\"");
    source.transferPath = QStringLiteral("/opt/zolva/EXPORT/a.txp");
    // The length is given because the first byte is zero: read as a C string, the array would be
    // empty.
    source.transferFile = QByteArray("\x00\x01\x02\xff", 4);
    source.udfFolder = dir.path();
    EXPECT_EQ(ex::BuildQuadrelProject(rows, source), ReadAll(QStringLiteral(ZOLVA_TEST_DATA_DIR "/exchange/project.xml")));
    EXPECT_TRUE(ex::BuildQuadrelProject({}, source).isEmpty());
}

TEST(QuadrelProject, ReturnedDocumentRead)
{
    // Three sets: the transfer file as base64 broken by a line end, a set without an application
    // id, and a set with one item ahead of its Name whose child tags are N and V. The bytes 00 01
    // 02 ff are AAEC/w== in base64.
    const QByteArray document =
        "<?xml version=\"1.0\"?><VyxProject><POSourcePackage ID=\"900\">"
        "<POLineItem><UUID>u1</UUID><Quantity>3</Quantity></POLineItem>"
        "<POLineItem><Quantity>5</Quantity><UUID>u2</UUID></POLineItem></POSourcePackage>"
        "<UDFSET UDFApplicationId=\"2\"><Name>PelvaWinUDF</Name><UDFItem><Name>x</Name><Value>AAEC\r\n/w==</Value></UDFItem></UDFSET>"
        "<UDFSET><Name>none</Name></UDFSET>"
        "<UDFSET UDFApplicationId=\"7\"><UDFItem><N>early</N><V>0</V></UDFItem><Name>Colours</Name>"
        "<UDFItem><Name>A</Name><Value>1</Value></UDFItem><UDFItem><Name>B</Name><Value>2</Value></UDFItem></UDFSET>"
        "</VyxProject>";
    const auto parsed = ex::ParseQuadrelProject(document);
    ASSERT_TRUE(parsed.has_value());
    // The scan of an item stops at its quantity: the second keeps u1.
    ASSERT_EQ(parsed->lines.size(), 2u);
    EXPECT_EQ(parsed->lines[0], std::make_pair(QStringLiteral("u1"), QStringLiteral("3")));
    EXPECT_EQ(parsed->lines[1], std::make_pair(QStringLiteral("u1"), QStringLiteral("5")));
    ASSERT_TRUE(parsed->transferFile.has_value());
    EXPECT_EQ(*parsed->transferFile, QByteArray("\x00\x01\x02\xff", 4));

    zolva::test::TempDir dir;
    ex::WriteUdfSets(dir.path(), parsed->sets);
    // The number in the file name is the set's place in the document, counting the sets that are
    // not written: the transfer file is 1, "none" is 2, Colours is 3. The item read before the
    // Name gets an empty set name line.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("UDFSET3.set")});
    EXPECT_EQ(ReadAll(dir.file(QStringLiteral("UDFSET3.set"))),
              QByteArray("7\r\n\r\nearly\r\n0\r\n7\r\nColours\r\nA\r\n1\r\n7\r\nColours\r\nB\r\n2\r\n"));
    EXPECT_FALSE(ex::ParseQuadrelProject("<VyxProject><unclosed></VyxProject>").has_value());
}

// SendAndReturn stores an offer, exports it and writes the edited answer to projectFile;
// ImportReturned reads that answer back, and Quantities shows what the rows hold afterwards. A
// test calls them in that order, once per database engine.
class QuadrelWayBack : public zolva::test::OfferteTest {
protected:
    // An offer of two units (the first of execution type 3) sent out, and
    // the system's answer with the first line's quantity set to `quantity`
    // and a set of its own added.
    void SendAndReturn(const QByteArray &quantity)
    {
        ASSERT_TRUE(m_db->Exec(QStringLiteral("INSERT INTO OFFERTE (CLIENTE, Anno, Progr) VALUES ('Verdi', 2025, 4)")));
        offer = m_db->Value(QStringLiteral("SELECT MAX(IDOffer) FROM OFFERTE")).toInt();
        for (int u = 0; u < 2; ++u)
            ASSERT_TRUE(m_db->Exec(QStringLiteral("INSERT INTO OFFERTE_RIGHE (IDOffer, sigla, NMACCHINE, ESECUZIONE, UUID, "
                                                  "POSMACCHINA) VALUES (?, 'ZV', 1, ?, ?, ?)"),
                                   {offer, u == 0 ? 3 : 1, QStringLiteral("uuid-%1").arg(u), u}));
        context.folder = dir.path();
        context.passphrase = QStringLiteral("p");
        context.companyCode = 421;
        context.userName = QStringLiteral("Anna");
        context.today = QDate(2026, 3, 1);
        // The tests count message boxes after the import, so the export must not add its own.
        context.silent = true;
        COffer current;
        current.IDOffer = offer;
        current.Anno = 2025;
        current.Progr = 4;
        const QString transfer = ex::ExportOffer(current, m_db->Db(), context);
        ASSERT_FALSE(transfer.isEmpty());

        ex::ProjectSource source;
        source.transferPath = transfer;
        source.transferFile = ReadAll(transfer);
        QByteArray document = ex::BuildQuadrelProject(ex::ReadProjectRows(m_db->Db(), offer), source);
        ASSERT_FALSE(document.isEmpty());
        // The first unit's quantity element is 22 characters long: 10 for the opening tag, 1 for
        // the digit, 11 for the closing tag. The second unit keeps its 1.
        const qsizetype first = document.indexOf("<Quantity>1</Quantity>");
        ASSERT_GE(first, 0);
        document.replace(first, 22, "<Quantity>" + quantity + "</Quantity>");
        // The transfer file is the document's first set, so this one comes second and is expected
        // as UDFSET2.set.
        document.replace("</VyxProject>", "<UDFSET UDFApplicationId=\"5\"><Name>Opz</Name><UDFItem><Name>K</Name><Value>V</Value>"
                                          "</UDFItem></UDFSET></VyxProject>");
        WriteAll(projectFile, document);
    }
    bool ImportReturned()
    {
        // The callback runs with the new offer's id; `opened` keeps its old value when the import
        // refuses before that.
        return ex::ImportQuadrelProjectFile(returned, projectFile, m_db->Db(), context, dir.file(QStringLiteral("QUADREL")),
                                            [&](int id) { opened = id; });
    }
    QStringList Quantities(int id)
    {
        QStringList q;
        CDynamicCommand cmd;
        EXPECT_TRUE(m_db->Db().QueryQuietly(cmd, QStringLiteral("SELECT UUID, NMACCHINE FROM OFFERTE_RIGHE WHERE IDOffer = ? "
                                                                "ORDER BY POSMACCHINA"),
                                            {id}));
        for (; !cmd.IsEOF(); cmd.MoveNext())
            q << cmd.GetString(1) + QLatin1Char('=') + QString::number(cmd.GetLong(2));
        return q;
    }

    // Must stay ahead of projectFile and returned: members are initialised in the order of
    // declaration, and both paths are built from it.
    zolva::test::TempDir dir;
    ex::TransferContext context;
    int offer = 0, opened = -1;
    const QString projectFile = dir.file(QStringLiteral("back.xml"));
    const QString returned = dir.file(QStringLiteral("QUADREL/QUADREL.TXP"));
};

TEST_P(QuadrelWayBack, ReturnedProjectImportedWithItsQuantities)
{
    SendAndReturn("4");
    ASSERT_TRUE(ImportReturned());
    ASSERT_GT(opened, offer);
    EXPECT_FALSE(QFile::exists(returned));
    EXPECT_TRUE(QFile::exists(dir.file(QStringLiteral("QUADREL/UDFSET2.set"))));
    // The imported copy carries -999 in place of the sent offer's number 4.
    EXPECT_EQ(m_db->Value(QStringLiteral("SELECT Progr FROM OFFERTE WHERE IDOffer = ?"), {opened}).toInt(), -999);
    // Every row that carries the returned UUID takes its quantity: the
    // copy's and the sent offer's.
    EXPECT_EQ(Quantities(opened), (QStringList{"uuid-0=4", "uuid-1=1"}));
    EXPECT_EQ(Quantities(offer), (QStringList{"uuid-0=4", "uuid-1=1"}));
}

TEST_P(QuadrelWayBack, AQuantityNoUnitCountHoldsRefusesTheProject)
{
    // Accepted are whole numbers from 1 to 32767, the largest signed 16-bit value, with blanks
    // around them ignored. Both sides of each limit are tried: 0 and 1, 32767 and 32768.
    const std::pair<QByteArray, bool> cases[] = {
        {"70000", false}, {"32768", false}, {"-3", false},   {"0", false},   {"-32769", false},
        {"2.5", false},   {"tre", false},   {"", false},     {"1", true},    {"32767", true},
        {" 12 ", true},
    };
    // The destructor takes the lookup away even when an ASSERT leaves the test early; otherwise
    // later tests would get these texts.
    struct Texts {
        Texts() { SetTextLookup([](int id) { return id == 979250 ? QStringLiteral("quantity %1 row %2 from %3 to %4") : QString(); }); }
        ~Texts() { SetTextLookup(nullptr); }
    } texts;
    for (const auto &[quantity, accepted] : cases) {
        SCOPED_TRACE(quantity.constData());
        ASSERT_TRUE(m_db->Exec(QStringLiteral("DELETE FROM OFFERTE_RIGHE")));
        ASSERT_TRUE(m_db->Exec(QStringLiteral("DELETE FROM OFFERTE")));
        // A set file left by an accepted pass would otherwise be found by the check at the end of
        // a refused one.
        QDir(dir.file(QStringLiteral("QUADREL"))).removeRecursively();
        m_boxes.clear();
        opened = -1;
        SendAndReturn(quantity);
        if (accepted) {
            ASSERT_TRUE(ImportReturned()) << qPrintable(m_boxes.texts().join(QLatin1Char('\n')));
            // The next export reads the stored count as it was returned.
            const std::vector<ex::ProjectRow> rows = ex::ReadProjectRows(m_db->Db(), opened);
            ASSERT_EQ(rows.size(), 2u);
            EXPECT_EQ(rows[0].quantity, quantity.trimmed().toInt());
            EXPECT_TRUE(m_boxes.texts().isEmpty()) << qPrintable(m_boxes.texts().join(QLatin1Char('\n')));
            continue;
        }
        EXPECT_FALSE(ImportReturned());
        ASSERT_EQ(m_boxes.texts().size(), 1);
        // The message gives the trimmed quantity, the row's UUID, both limits, and on a second
        // line the project's path. For an empty quantity the first place stays blank.
        EXPECT_EQ(m_boxes.texts()[0], QStringLiteral("quantity %1 row uuid-0 from 1 to 32767\n%2")
                                          .arg(QString::fromLatin1(quantity).trimmed(), projectFile));
        // Nothing stored: no new offer, the sent one as it was, no set file.
        EXPECT_EQ(opened, -1);
        EXPECT_EQ(m_db->Value(QStringLiteral("SELECT COUNT(*) FROM OFFERTE")).toInt(), 1);
        EXPECT_EQ(Quantities(offer), (QStringList{"uuid-0=1", "uuid-1=1"}));
        EXPECT_FALSE(QFile::exists(dir.file(QStringLiteral("QUADREL/UDFSET2.set"))));
    }
}

// TEST_P bodies run only once they are instantiated; this line does so for the fixture's engines.
ZOLVA_OFFERTE_ENGINES(QuadrelWayBack);

} // namespace

TEST(QuadrelProjectRows, RowUuidsAreLowerCase)
{
    // Groups of 8, 4, 4, 4 and 12 hexadecimal digits, without braces. Returned quantities find
    // their rows through this text.
    static const QRegularExpression form(QStringLiteral("^[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}$"));
    const QString a = CreateGuidString();
    EXPECT_TRUE(form.match(a).hasMatch()) << qPrintable(a);
    EXPECT_NE(a, CreateGuidString());
}
