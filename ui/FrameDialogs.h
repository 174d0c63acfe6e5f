#pragma once

// The dialogs the main frame opens, as one installable interface: the
// dialogs subsystem installs the real ones, tests install fakes. Without
// dialogs installed every one answers Cancel.

class CZolvaDoc;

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
};

// Not owned; null: none.
void SetFrameDialogs(IFrameDialogs *dialogs);
bool RunCalcParameters(CZolvaDoc *document, bool pelva);
bool RunConfigDialog(CZolvaDoc &document);
int RunUnitSizeWizard(CZolvaDoc &document);
