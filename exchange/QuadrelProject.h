#pragma once

// The project document of the external order-configuration system
// (root VyxProject): written from the offer's unit rows with the offer's
// transfer file inside, read back when the system returns a project, whose
// transfer file is imported as a new offer and whose other UDF sets are kept
// as set files for the next export.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

class CDBCmdBase;
class COffer;

namespace zolva::exchange {

struct TransferContext;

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
    std::vector<UdfSet> sets; // the sets other than the transfer file's
};
std::optional<ParsedProject> ParseQuadrelProject(const QByteArray &document);

// Appends the sets to "<folder>/UDFSET<n>.set" (single-byte text, CR LF).
void WriteUdfSets(const QString &folder, const std::vector<UdfSet> &sets);

// The way back: parses the document, decodes its transfer file into
// `transferFile`, imports it as a new offer numbered -999 (agency -1), gives
// the new offer's rows the returned quantities by UUID and has the main
// window open it. True when the offer was imported, or the document carried
// no transfer file. A returned quantity that is no whole number a unit count
// can hold (16 bits) refuses the project with a message: nothing is stored.
bool ImportQuadrelProjectFile(const QString &transferFile, const QString &projectFile, CDBCmdBase &db,
                              const TransferContext &context, const QString &udfFolder,
                              const std::function<void(int)> &openOffer);

// Installs the way back as COffer::ImportQuadrelProject.
void InstallQuadrelImporter();

} // namespace zolva::exchange
