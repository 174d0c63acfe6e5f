/*
 * Connects the dialogs to the main frame, so that the frame can ask for them through an interface
 * without knowing their classes. InstallDialogs hands over the objects that run the dialogs, and
 * RegisterDialogForms adds the section palette and the options command. Most calls build a dialog,
 * run it to its end and pass back its result, while the controls sheet is returned as a live
 * widget.
 */
#include "dialogs/DialogForms.h"

#include "platform/ToolkitTranslations.h"

#include "platform/AppState.h"
#include "dialogs/ArchiviSheet.h"
#include "dialogs/ConfigDlg.h"
#include "dialogs/DlgCommessa.h"
#include "dialogs/DlgImportOfferta.h"
#include "dialogs/DlgParam.h"
#include "dialogs/DlgRegolazioneSheet.h"
#include "dialogs/DlgSelGlossario.h"
#include "dialogs/OfferDialogsUi.h"
#include "dialogs/DlgPrezziSheet.h"
#include "dialogs/SelAHUDlgPage3.h"
#include "dialogs/SelAHUDlgSheet.h"
#include "dialogs/SelOfferDlg.h"
#include "dialogs/SelSectionView.h"
#include "ui/MainWnd.h"
#include "model/Offer.h"
#include "platform/Messages.h"
#include "ui/FrameDialogs.h"
#include "ui/FrameIds.h"
#include "ui/MainFrame.h"
#include "ui/SectionForms.h"
#include "ui/ZolvaDoc.h"

namespace dialog_forms {

namespace {

// Stateless, so one object can serve every call. Methods with reference results assign them only
// after IDOK; after a cancel the caller's values are unchanged.
class CDialogsUi : public IFrameDialogs {
public:
    bool RunCalcParameters(CZolvaDoc *document, bool pelva) override
    {
        // A missing document becomes a null offer, which is passed on to the dialog.
        COffer *offer = document ? document->GetOffer() : nullptr;
        if (pelva) {
            CDlgParamPelva dialog(offer, AfxGetMainWnd());
            return dialog.DoModal() == zolva::platform::IDOK;
        }
        CDlgParam dialog(offer, AfxGetMainWnd());
        return dialog.DoModal() == zolva::platform::IDOK;
    }
    QWidget *OpenControlsSheet(QWidget *parent, CZolvaDoc &document) override
    {
        // Created on the heap because it outlives this call; the caller receives the pointer.
        return new CDlgRegolazioneSheet(document, parent);
    }
    void RunArchives(QWidget *parent) override
    {
        CArchiviSheet sheet(QStringLiteral("Gestione archivi"), parent);
        sheet.Run();
    }
    void RunGlossary(CZolvaDoc &) override
    {
        CDlgSelGlossario dialog(AfxGetMainWnd());
        // The mode has to be set before DoModal, which runs the dialog to its end.
        dialog.m_nEditMode = 1;
        dialog.DoModal();
    }
    bool RunJobRequest(COffer &offer, int &year, int &jobNumber) override
    {
        CDlgCommessa dialog(offer, AfxGetMainWnd());
        // The job number goes in as the proposal and comes out as the answer. The year only comes
        // out, since the dialog proposes the current one.
        dialog.m_nJobNumber = jobNumber;
        if (dialog.DoModal() != zolva::platform::IDOK)
            return false;
        year = dialog.m_nYear;
        jobNumber = dialog.m_nJobNumber;
        return true;
    }
    bool RunOfferImport(int &agencyId, QString &path, int &offerNumber) override
    {
        CDlgImportOfferta dialog(AfxGetMainWnd());
        if (dialog.DoModal() != zolva::platform::IDOK)
            return false;
        agencyId = dialog.m_nAgencyId;
        path = dialog.m_strPath;
        offerNumber = dialog.m_nNumber;
        return true;
    }
    bool RunConfigDialog(CZolvaDoc &document) override
    {
        CConfigDlg dialog(&document);
        return dialog.DoModal() == zolva::platform::IDOK;
    }
    int RunUnitSizeWizard(CZolvaDoc &document) override { return CSelAHUDlgSheet::Run(document); }
    bool RunPriceSheet(CZolvaDoc &document) override
    {
        // The offer is dereferenced here, so the document must have one.
        CDlgPrezziSheet sheet(*document.GetOffer(), &document, AfxGetMainWnd());
        return sheet.DoModal() == zolva::platform::IDOK;
    }
    int ChooseOffer(CZolvaDoc &, int companyCode) override
    {
        CSelOfferDlg dialog(AfxGetMainWnd());
        dialog.m_nCompanyCode = companyCode;
        // An accepted dialog gives the id of the offer; -1 stands for a cancel.
        return dialog.DoModal() == zolva::platform::IDOK ? dialog.m_nIdOffer : -1;
    }
};

} // namespace

void RegisterDialogForms()
{
    CSelAHUDlgPage3::Register();
    section_forms::RegisterPalette(
        [](QWidget *parent, CZolvaDoc *document) -> QWidget * { return CSelSectionView::CreatePane(parent, document); });
    section_forms::RegisterCommand(frame_ids::ID_OPTIONS, [](CMainFrame &frame) {
        CZolvaDoc *document = frame.GetDocument();
        if (!document)
            return;
        const QString language = AppState().m_strLanguage;
        const bool busy = AppState().m_bBusy;
        // The busy flag is raised while the dialog runs and then set back to its earlier value
        // rather than to false, so a caller that was already busy stays so.
        AppState().m_bBusy = true;
        RunConfigDialog(*document);
        AppState().m_bBusy = busy;
        // A new working language: the menus, bars, panes and every view take
        // their texts again.
        if (AppState().m_strLanguage != language) {
            // The toolkit's texts and the locale are switched before the frame rebuilds its own,
            // so that everything it renews already meets the new language.
            zolva::platform::InstallToolkitTranslation(AppState().m_strLanguage);
            zolva::platform::ApplyInterfaceLocale(AppState().m_strLanguage);
            frame.OnLanguageChanged();
        }
    });
}

void InstallDialogs()
{
    // Static because only their addresses are handed over: the objects must last beyond this call.
    // Calling again installs the same two objects.
    static CDialogsUi dialogs;
    static COfferDialogsUi offerDialogs;
    SetFrameDialogs(&dialogs);
    zolva::platform::setOfferDialogs(&offerDialogs);
}

} // namespace dialog_forms
