#pragma once

// The main window's exchange commands: "Esporta offerta" (32838, also the
// export message), "Importa offerta" (32839) and the production order
// (32890). Registered once at start-up.

#include <QString>

#include <functional>
#include <vector>

class CZolvaDoc;

namespace exchange_forms {

// What the offer import dialog gives on OK.
struct OfferImportChoice {
    QString path;
    int offerNumber = 0; // 16-bit in the dialog
    int agencyId = 1;
};
// The dialog that asks for the file, the number and the agency; false on
// Cancel. Without one installed the main window's offer import dialog asks.
using OfferImportDialog = std::function<bool(CZolvaDoc &, OfferImportChoice &)>;
void SetOfferImportDialog(OfferImportDialog dialog);

// What the order request dialog gives on OK: the order's year and number
// and which units of the offer's unit list go into it.
struct JobRequest {
    int year = 0;
    int number = 0;         // preset with the next number
    std::vector<bool> units; // one per entry of the unit list, all false at first
};
// The order request dialog; false on Cancel. Without one installed the
// main window's job request dialog asks.
using JobRequestDialog = std::function<bool(CZolvaDoc &, JobRequest &)>;
void SetJobRequestDialog(JobRequestDialog dialog);

// The project document command 32905 imports (a developer aid): QUADREL/VyxProjectTest.xml
// of the installation, its transfer file decoded into QUADREL/QUADRELTEST.TXP.
QString DeveloperProjectFile(const QString &installation);

void RegisterExchangeCommands();

} // namespace exchange_forms
