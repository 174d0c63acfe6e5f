#pragma once

// Language texts: every text the user sees, or a printed document carries,
// is looked up by its description id in the language database, in the
// language whose table is open. A lookup runs the object's prepared statement
// on the indexed IDDESCR column once per id; the texts read are kept until
// the file changes (its SQLite change counter moves), so an edited text is
// read afresh at its next lookup.

#include "db/DataSource.h"
#include "db/DynamicCommand.h"

#include <QByteArray>
#include <QHash>
#include <QString>

#include <functional>

// Where the language database is: the shared database folder of the profile,
// or, when that is empty, "archivi" under the installation folder with the
// edition's subfolder (brand 2 AMBRIDA, 3 FESTRA, 5 DUNELAHU, 7 Torvane).
struct LanguageDatabaseSettings {
    QString sharedMdbPath; // profile "Path"/"SharedMDBPath"
    QString currentDir;    // empty: the process's current directory
    qint32 brand = 1;
    QString password;      // the edition's language-database password; SQLite files have none
};

// The application installs the provider that reads these from its profile
// and installation settings; without one the defaults above apply.
void SetLanguageSettingsProvider(std::function<LanguageDatabaseSettings()> provider);
// The settings the provider gives now (the defaults without one).
LanguageDatabaseSettings CurrentLanguageSettings();
QString LanguageDatabaseFolder(const LanguageDatabaseSettings &settings);
// The language database file ("language.mdb", found without regard to case).
QString LanguageDatabaseFile(const LanguageDatabaseSettings &settings);

class CLanguage {
public:
    CLanguage() = default;
    virtual ~CLanguage();
    CLanguage(const CLanguage &) = delete;
    CLanguage &operator=(const CLanguage &) = delete;

    // Opens the language table (a language listed in LINGUAGGI). The same
    // table again does nothing and succeeds. A failure shows the database
    // errors and leaves the reader closed. The second argument is reserved.
    bool Open(const QString &table, qint32 reserved = -1);
    // The text of the id: `text` is set to a blank first; the result is
    // `text` holding the DESCR of the id, an empty text (with `text` still the
    // blank) when the table lacks the id, or `text` (the blank) when the
    // reader is not open.
    const QString &GetText(qint32 id, QString &text);
    // The same result, by value.
    QString GetText(qint32 id);

    bool IsOpen() const { return m_bOpen; }
    QString TableName() const { return m_strTable; }
    void Close();

private:
    // True when the kept texts still hold (emptied when the file changed);
    // false when the file's header cannot tell (then every lookup runs SQL).
    bool KeptTextsHold();
    void MapHeader(const QString &file);

    struct KeptText {
        QString text;
        bool found = false;
    };

    CDataSource m_ds;
    CDynamicCommand m_cmd;
    bool m_bOpen = false;
    QString m_strTable;
    QHash<qint32, KeptText> m_kept;
    static constexpr size_t kHeaderBytes = 100;
    const unsigned char *m_header = nullptr; // the database file's header, mapped
    quint32 m_nChangeCounter = 0;
};

// The application object's user-interface language and language of
// printed documents.
CLanguage &AppLanguage();
CLanguage &AppPrintLanguage();

// A growable memory stream for long text columns: written in pieces, read
// back in pieces; Read reports S_FALSE when fewer bytes remained than asked.
class CISSHelper {
public:
    CISSHelper() = default;
    virtual ~CISSHelper() { Clear(); }
    CISSHelper(const CISSHelper &) = delete;
    CISSHelper &operator=(const CISSHelper &) = delete;

    quint32 AddRef() { return ++m_ref; }
    // The creator owns the stream: the count never deletes it.
    quint32 Release() { return m_ref > 0 ? --m_ref : 0; }
    zolva::db::HRESULT Write(const void *data, quint32 bytes, quint32 *written = nullptr);
    zolva::db::HRESULT Read(void *buffer, quint32 bytes, quint32 *read = nullptr);
    void Clear();

    const QByteArray &Data() const { return m_buffer; }

private:
    QByteArray m_buffer;
    quint32 m_ref = 0;
    qsizetype m_readPos = 0;
    qsizetype m_writePos = 0;
};
