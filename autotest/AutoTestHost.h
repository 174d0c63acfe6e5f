#pragma once

// What the regression-test run asks of the main window, and nothing more:
// the main window implements it over its document and views, and a headless
// host (HeadlessAutoTestHost) serves the "/F9" run and the tests over the
// offer model alone, so that no run needs a window.

#include <QString>

class COffer;

class IAutoTestHost {
public:
    virtual ~IAutoTestHost() = default;

    // The working unit: the run loads every stored unit into it.
    virtual COffer &Offer() = 0;
    // The view hints the run sends (3, 4, 13, 1045, 1088); `object` is the
    // id of the hint object, -1 for none.
    virtual void NotifyViews(int hint, int object) = 0;
    // The fan views of one air line recalculate their fans (99 supply, -1 return).
    virtual void NotifyFanViewsAt(int position) = 0;
    // Recalculates every section and re-lays the unit out (RecalcUnit 0).
    virtual void RecalcUnit() = 0;
    // Reads the unit's sections again from the offers database the offer
    // points at (ReloadUnitWithProgress 0); false when the load failed.
    virtual bool ReloadUnit() = 0;
    virtual void RefreshCaption() = 0;
    virtual void UpdateStatusBar() = 0;
    virtual void SetModified(bool modified) = 0;
    // Closes the section views before the working unit is replaced (its
    // views must never outlive the sections they show).
    virtual void CloseUnitViews() {}
    // The unit in progress, "ID %d-%d", on the sending dialog.
    virtual void ShowProgress(void *dialog, const QString &text) = 0;

    // Documents of one evaluation, written below the offer's test folder;
    // false when the document could not be made.
    virtual bool MakeDrawings() = 0;
    virtual bool PrintUnitReport() = 0;
    virtual bool PrintPriceDetail() = 0;
    // Mode A: every unit's documents, then the complete offer.
    virtual bool ProduceOfferOutputs() = 0;
    virtual bool PrintCompleteOffer() = 0;
    // False when the PDF printer was not set up at start-up.
    virtual bool PdfPrinterReady() const = 0;
};
