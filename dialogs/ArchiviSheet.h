#pragma once

// The archives sheet: the translation editor over the language database the
// program reads. One row per text id below 100000 with the Italian, the
// English and, when another language is chosen, that language's text; every
// edited cell is written straight into the language table behind it.

#include "db/DBCmdBase.h"
#include "dialogs/PropertySheet.h"
#include "dialogs/RecordGridWnd.h"

#include <memory>

class CDAOCombo;
class QLabel;
class QPushButton;

class CArLangGrid : public CRecordGridWnd {
public:
    using CRecordGridWnd::CRecordGridWnd;
    void Initialize() override;
};

class CArLinguaggi : public CPropertyPage {
public:
    CArLinguaggi();
    ~CArLinguaggi() override;

    void OnInitDialog() override;
    // Opens the rows of the chosen language; false (the grid keeps its rows)
    // when the database or the language's table cannot be read.
    bool OpenTranslations();
    void OnSelchangeLanguage();
    void OnFind();

    // Whether the initialisation could open the database.
    bool IsReady() const { return m_bReady; }
    int LanguageColumns() const { return m_nLanguageColumns; }
    QString Language() const { return m_strLanguage; }
    CArLangGrid *Grid() const { return m_pGrid; }
    CDAOCombo *LanguageList() const { return m_pLanguage; }
    // Column widths: (client width / n) - 15 for the language columns.
    void SizeColumns();
    void HeadColumns();

private:
    bool OpenDatabase();

    CDAOCombo *m_pLanguage = nullptr;
    QString m_strLanguage;
    int m_nLanguageColumns = 2;
    CArLangGrid *m_pGrid = nullptr;
    QLabel *m_pLabel = nullptr;
    QPushButton *m_pFind = nullptr;
    CDataSource m_ds;
    std::unique_ptr<CDBLanguage> m_pDb;
    bool m_bReady = false;
};

class CArchiviSheet : public CPropertySheet {
public:
    explicit CArchiviSheet(const QString &caption, QWidget *parent = nullptr, int selectPage = 0);
    ~CArchiviSheet() override;
    void OnInitDialog() override;
    // Builds the page and runs the sheet; IDCANCEL at once when the language
    // database cannot be opened.
    int Run();
    CArLinguaggi &Page() { return m_page; }

private:
    CArLinguaggi m_page;
};
