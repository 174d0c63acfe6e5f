#pragma once

// The dialogs the main frame opens, as one installable interface: the
// dialogs subsystem installs the real ones, tests install fakes. Without
// dialogs installed every one answers Cancel.

class COffer;
class CZolvaDoc;
class QString;
class QWidget;

class IFrameDialogs {
public:
    virtual ~IFrameDialogs() = default;
    // The price-multiplier dialog of the first (pelva false) or the second
    // price list; true on OK.
    virtual bool RunCalcParameters(CZolvaDoc *document, bool pelva) = 0;
    // The options dialog; true on OK.
    virtual bool RunConfigDialog(CZolvaDoc &document)
    {
        (void)document;
        return false;
    }
    // The new-unit wizard: the machine id chosen, -1 on Cancel or when no
    // size was chosen.
    virtual int RunUnitSizeWizard(CZolvaDoc &document)
    {
        (void)document;
        return -1;
    }
    // The price calculation sheet on the document's unit; true on OK.
    virtual bool RunPriceSheet(CZolvaDoc &document)
    {
        (void)document;
        return false;
    }
    // The offer chooser over the offers of a company code; the offer id, or
    // -1 on Cancel.
    virtual int ChooseOffer(CZolvaDoc &document, int companyCode)
    {
        (void)document;
        (void)companyCode;
        return -1;
    }
    // The controls sheet, modeless, owned by `parent`; null when none.
    virtual QWidget *OpenControlsSheet(QWidget *parent, CZolvaDoc &document)
    {
        (void)parent;
        (void)document;
        return nullptr;
    }
    virtual void RunArchives(QWidget *parent) { (void)parent; }
    virtual void RunGlossary(CZolvaDoc &document) { (void)document; }
    // The job request of an order transfer over the offer's units: year and
    // job number (shown as preset) and the units' selection flags; true on OK.
    virtual bool RunJobRequest(COffer &offer, int &year, int &jobNumber)
    {
        (void)offer;
        (void)year;
        (void)jobNumber;
        return false;
    }
    // The offer import: agency, transfer file and offer number; true on OK.
    virtual bool RunOfferImport(int &agencyId, QString &path, int &offerNumber)
    {
        (void)agencyId;
        (void)path;
        (void)offerNumber;
        return false;
    }
};

// Not owned; null: none.
void SetFrameDialogs(IFrameDialogs *dialogs);
bool RunCalcParameters(CZolvaDoc *document, bool pelva);
bool RunConfigDialog(CZolvaDoc &document);
int RunUnitSizeWizard(CZolvaDoc &document);
bool RunPriceSheet(CZolvaDoc &document);
int ChooseOffer(CZolvaDoc &document, int companyCode);
QWidget *OpenControlsSheet(QWidget *parent, CZolvaDoc &document);
void RunArchives(QWidget *parent);
void RunGlossary(CZolvaDoc &document);
bool RunJobRequest(COffer &offer, int &year, int &jobNumber);
bool RunOfferImport(int &agencyId, QString &path, int &offerNumber);
