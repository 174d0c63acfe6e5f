#pragma once

// The options dialog: the user's name, the shared database, drawings,
// report and PDF folders, the working and print languages, the report
// margins, the agency information printed on documents, the order system's
// automation id and the F9 filter option, all kept in the user's profile.

#include "db/DataSource.h"

#include <QDialog>
#include <QPointer>

#include <array>
#include <functional>

class CDAOCombo;
class CEditH;
class CZolvaDoc;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

class CConfigDlg : public QDialog {
public:
    explicit CConfigDlg(CZolvaDoc *document, QWidget *parent = nullptr);
    ~CConfigDlg() override;

    // Runs the dialog: IDOK (1) or IDCANCEL (2). A language database that
    // cannot be opened ends it with IDCANCEL before it shows.
    int DoModal();
    // Prepares the controls; false when the language database cannot be opened.
    bool OnInitDialog();
    // Checks the number fields, then writes the profile; false (nothing
    // written, the field focused) when one is not a whole number.
    bool SaveSettings();
    void OnOK();

    void OnBrowse(int button);
    void OnF9Clicked();

    // The folder browser (tests replace it): the chosen folder, empty when none.
    using FolderBrowser = std::function<QString(QWidget *parent, const QString &title)>;
    static void SetFolderBrowser(FolderBrowser browser);

    QWidget *Control(int id) const;

private:
    QLineEdit *Edit(int id) const;
    QLabel *AddLabel(int id, int textId);
    bool OpenLanguageDatabase();

    QPointer<CZolvaDoc> m_pDoc;
    CDataSource m_ds;
    CEditH *m_pUserName = nullptr;
    std::array<QLineEdit *, 4> m_folders{};
    CDAOCombo *m_pLanguage = nullptr;
    CDAOCombo *m_pPrintLanguage = nullptr;
    QComboBox *m_pPrinter = nullptr;
    QComboBox *m_pCountry = nullptr;
    QComboBox *m_pNation = nullptr;
    QLineEdit *m_pQuadrel = nullptr;
    QCheckBox *m_pSkipDefaults = nullptr;
    QCheckBox *m_pEcoDesign = nullptr;
    QCheckBox *m_pF9 = nullptr;
    std::array<CEditH *, 18> m_agency{};
    std::array<CEditH *, 5> m_numbers{};
    QString m_strNation;
};
