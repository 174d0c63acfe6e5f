#pragma once

// The project document of the external order-configuration system
// (root VyxProject): written from the offer's unit rows with the offer's
// transfer file inside, read back when the system returns a project, whose
// transfer file is imported as a new offer and whose other UDF sets are kept
// as set files for the next export.

#include "exchange/TransferFile.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

class CDBCmdBase;
class COffer;

namespace zolva::exchange {

// One unit row as the project carries it.
struct ProjectRow {
    QString sigla, riferimento, uuid;
    double listPrice = 0.0;
    double transferPrice = 0.0;
    int quantity = 0;
    int esecuzione = 0;
};

// The offer's rows, those of execution type 3 first, each class in unit order.
std::vector<ProjectRow> ReadProjectRows(CDBCmdBase &db, int offerId);

// Character data of the document: & < > " ' as entities, the rest as it is.
QString XmlEscape(const QString &text);

struct ProjectSource {
    QString binaryVersion; // the program's file version
    QString dataVersion;   // the program version offers store
    QString customerReference;
    QString transferPath;   // the name of the first UDF item
    QByteArray transferFile; // its bytes, carried as Base64
    QString udfFolder;      // the folder of the "*.set" files ("QUADREL")
};

// The whole document (UTF-8, CR LF line ends, no final line break); empty
// when there are no rows.
QByteArray BuildQuadrelProject(const std::vector<ProjectRow> &rows, const ProjectSource &source);

// What a returned document carries.
struct UdfSet {
    int number = 0; // 1-based place among the document's UDF sets
    QString id, name;
    std::vector<std::pair<QString, QString>> items;
};
struct ParsedProject {
    std::vector<std::pair<QString, QString>> lines; // UUID, quantity
    std::optional<QByteArray> transferFile;
    bool badTransferFile = false; // its text is no Base64
    std::vector<UdfSet> sets; // the sets other than the transfer file's
};
std::optional<ParsedProject> ParseQuadrelProject(const QByteArray &document);

// Appends the sets to "<folder>/UDFSET<n>.set" (single-byte text, CR LF),
// every file whole or none of them: false, with the file that could not be
// written in `failed`, leaves each file as it was.
bool WriteUdfSets(const QString &folder, const std::vector<UdfSet> &sets, QString *failed = nullptr);

// The largest returned project read: a transfer file at its largest in
// Base64 with the rows beside it.
inline constexpr qint64 kLargestProjectFile = 2 * kLargestTransferFile;

// The way back: parses and checks the whole document, imports its transfer
// file (deciphered in memory) as a new offer numbered -999 (agency -1),
// gives the rows of the returned UUIDs their quantities and writes the other
// UDF sets, all in one transaction, then has the main window open the offer.
// True when the offer was imported, or the document carried no transfer
// file. Anything refused (a document that cannot be read or is too large, a
// quantity no 16-bit unit count holds, a set text over two lines, a
// transfer file that is no Base64 or that the import refuses, a failed
// write) shows a box naming the document and stores nothing: no offer, no
// quantity, no set file. `transferFile` is removed and never written.
bool ImportQuadrelProjectFile(const QString &transferFile, const QString &projectFile, CDBCmdBase &db,
                              const TransferContext &context, const QString &udfFolder,
                              const std::function<void(int)> &openOffer);

// Installs the way back as COffer::ImportQuadrelProject.
void InstallQuadrelImporter();

} // namespace zolva::exchange
