#include "dialogs/DialogForms.h"

#include "app/ZolvaApp.h"
#include "dialogs/ConfigDlg.h"
#include "dialogs/OfferDialogsUi.h"
#include "dialogs/DlgPrezziSheet.h"
#include "dialogs/SelAHUDlgSheet.h"
#include "dialogs/SelOfferDlg.h"
#include "dialogs/SelSectionView.h"
#include "app/forms/MainWnd.h"
#include "model/Offer.h"
#include "platform/Messages.h"
#include "ui/FrameDialogs.h"
#include "ui/FrameIds.h"
#include "ui/MainFrame.h"
#include "ui/SectionForms.h"
#include "ui/ZolvaDoc.h"

namespace dialog_forms {

namespace {

class CDialogsUi : public IFrameDialogs {
public:
    // Not this subsystem's dialog.
    bool RunCalcParameters(CZolvaDoc *, bool) override { return false; }
    bool RunConfigDialog(CZolvaDoc &document) override
    {
        CConfigDlg dialog(&document);
        return dialog.DoModal() == zolva::platform::IDOK;
    }
    int RunUnitSizeWizard(CZolvaDoc &document) override { return CSelAHUDlgSheet::Run(document); }
    bool RunPriceSheet(CZolvaDoc &document) override
    {
        CDlgPrezziSheet sheet(*document.GetOffer(), &document, AfxGetMainWnd());
        return sheet.DoModal() == zolva::platform::IDOK;
    }
    int ChooseOffer(CZolvaDoc &, int companyCode) override
    {
        CSelOfferDlg dialog(AfxGetMainWnd());
        dialog.m_nCompanyCode = companyCode;
        return dialog.DoModal() == zolva::platform::IDOK ? dialog.m_nIdOffer : -1;
    }
};

} // namespace

void RegisterDialogForms()
{
    section_forms::RegisterPalette(
        [](QWidget *parent, CZolvaDoc *document) -> QWidget * { return CSelSectionView::CreatePane(parent, document); });
    section_forms::RegisterCommand(frame_ids::ID_OPTIONS, [](CMainFrame &frame) {
        CZolvaDoc *document = frame.GetDocument();
        if (!document)
            return;
        const QString language = g_strLanguage;
        g_bBusy = true;
        RunConfigDialog(*document);
        g_bBusy = false;
        // A new working language: every view takes its texts again.
        if (g_strLanguage != language)
            document->UpdateAllViews(nullptr, 6);
    });
}

void InstallDialogs()
{
    static CDialogsUi dialogs;
    static COfferDialogsUi offerDialogs;
    SetFrameDialogs(&dialogs);
    zolva::platform::setOfferDialogs(&offerDialogs);
}

} // namespace dialog_forms
