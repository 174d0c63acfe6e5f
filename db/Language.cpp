/*
 * Finds the language database from the installed settings, opens one language table read-only and
 * serves its texts by id. Open leaves behind a prepared statement and a mapping of the file's
 * header; GetText compares the header's change counter with the last one seen, then answers from
 * the kept texts or runs the statement. Close undoes all of this and is also the way out of a
 * failed Open. The byte stream at the end is independent of the language reader.
 */
#include "db/Language.h"

#include "db/OleDbErrors.h"
#include "platform/Paths.h"

#include <QDir>
#include <QFile>
#include <QtEndian>

#include <cstring>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A static inside the function exists from its first use, so a provider can be installed even
// during static initialisation. The reference lets the setter replace it in place.
std::function<LanguageDatabaseSettings()> &settingsProvider()
{
    static std::function<LanguageDatabaseSettings()> provider;
    return provider;
}

QString editionFolder(qint32 brand)
{
    switch (brand) {
    case 2:
        return QStringLiteral("AMBRIDA/");
    case 3:
        return QStringLiteral("FESTRA/");
    case 5:
        return QStringLiteral("DUNELAHU/");
    case 7:
        return QStringLiteral("Torvane/");
    default:
        return QString();
    }
}

} // namespace

void SetLanguageSettingsProvider(std::function<LanguageDatabaseSettings()> provider)
{
    settingsProvider() = std::move(provider);
}

// A shared path wins outright, and the brand is then ignored. Otherwise brand 3 with currentDir
// "/opt/z" joins "/opt/z" and "archivi/FESTRA/"; a brand without a folder of its own stays in
// "archivi/".
QString LanguageDatabaseFolder(const LanguageDatabaseSettings &s)
{
    if (!s.sharedMdbPath.isEmpty())
        return zolva::platform::toNativePath(s.sharedMdbPath);
    const QString dir = s.currentDir.isEmpty() ? QDir::currentPath() : s.currentDir;
    return zolva::platform::joinPath(dir, QStringLiteral("archivi/") + editionFolder(s.brand));
}

QString LanguageDatabaseFile(const LanguageDatabaseSettings &s)
{
    return zolva::platform::resolveNoCase(zolva::platform::joinPath(LanguageDatabaseFolder(s), QStringLiteral("language.mdb")));
}

CLanguage::~CLanguage()
{
    Close();
}

// Runs from the destructor, before each reopening and after a failed Open, so it must cope with a
// half-opened object and with being called twice. The statement is closed before the connection it
// runs on, and clearing m_header keeps a second call from unmapping again.
void CLanguage::Close()
{
    m_cmd.Close();
    m_ds.Release();
    m_bOpen = false;
    m_strTable.clear();
    m_kept.clear();
    if (m_header)
        ::munmap(const_cast<unsigned char *>(m_header), kHeaderBytes);
    m_header = nullptr;
}

// Failure is not reported: m_header stays null, KeptTextsHold then answers false, and lookups go
// to the database.
void CLanguage::MapHeader(const QString &file)
{
    // Mapped, not read: a read call per lookup would cost more than the
    // lookup. The header page is never cut off an SQLite file.
    const int fd = ::open(QFile::encodeName(file).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return;
    struct stat info {};
    // Reading a mapped page that lies wholly past the end of the file raises SIGBUS, so a file
    // shorter than the header is not mapped. The mapping outlives the descriptor closed below, and
    // MAP_SHARED lets commits by other processes show through it.
    if (::fstat(fd, &info) == 0 && info.st_size >= off_t(kHeaderBytes)) {
        void *map = ::mmap(nullptr, kHeaderBytes, PROT_READ, MAP_SHARED, fd, 0);
        if (map != MAP_FAILED)
            m_header = static_cast<const unsigned char *>(map);
    }
    ::close(fd);
}

bool CLanguage::KeptTextsHold()
{
    // The SQLite header: a rollback-journal file (versions 1 and 1; a WAL
    // file commits without touching it) and its change counter, which every
    // commit moves. Another process may write it at any time.
    unsigned char header[28];
    // The bytes are copied once, so that the format checks and the counter below work on the same
    // values; volatile makes each call read the mapping anew.
    if (m_header) {
        const volatile unsigned char *live = m_header;
        for (size_t i = 0; i < sizeof header; ++i)
            header[i] = live[i];
    }
    // The 16 bytes compared are the 15 characters and their terminating zero. The null test must
    // stay first, because the local copy is not filled without a mapping.
    if (!m_header || std::memcmp(header, "SQLite format 3", 16) != 0 || header[18] != 1 || header[19] != 1) {
        m_kept.clear();
        return false;
    }
    // The counter is stored big-endian at offset 24: bytes 00 00 01 02 give 258. Any difference
    // counts as a change, not just a higher value, so a replaced counter that went down also
    // empties the texts.
    const quint32 counter = qFromBigEndian<quint32>(header + 24);
    if (counter != m_nChangeCounter) {
        m_kept.clear();
        m_nChangeCounter = counter;
    }
    return true;
}

LanguageDatabaseSettings CurrentLanguageSettings()
{
    return settingsProvider() ? settingsProvider()() : LanguageDatabaseSettings();
}

bool CLanguage::Open(const QString &table, qint32 reserved)
{
    Q_UNUSED(reserved);
    // The comparison is exact, so the same language in other letter case is opened again, although
    // the LINGUAGGI lookup below ignores case.
    if (m_bOpen && table == m_strTable)
        return true;
    Close();
    const LanguageDatabaseSettings settings = settingsProvider() ? settingsProvider()() : LanguageDatabaseSettings();
    auto fail = [&](const QSqlError &e) {
        Close();
        ShowOleDbErrors(e);
        return false;
    };

    zolva::db::DataLink link;
    link.driver = QStringLiteral("QSQLITE");
    link.database = LanguageDatabaseFile(settings);
    link.options = QStringLiteral("QSQLITE_OPEN_READONLY");
    QSqlError error;
    if (!m_ds.Open(link, &error))
        return fail(error);

    // Lookups walk the IDDESCR index: read the file's pages through a
    // memory map instead of one read call per page.
    {
        CDynamicCommand mmap;
        // The result is ignored because the mapping is just a speed-up; lookups work without it.
        if (mmap.Prepare(m_ds.ConnectionName(), QStringLiteral("PRAGMA mmap_size = 268435456"), nullptr))
            mmap.Execute({}, nullptr);
    }

    // The table name comes from the user's profile: only a language that
    // LINGUAGGI lists is ever put into SQL.
    QString listed;
    {
        CDynamicCommand languages;
        if (!languages.Prepare(m_ds.ConnectionName(), QStringLiteral("SELECT DESCR FROM LINGUAGGI"), &error)
            || !languages.Execute({}, &error))
            return fail(error);
        for (; !languages.IsEOF(); languages.MoveNext()) {
            const QString name = languages.GetString(1).trimmed();
            if (name.compare(table.trimmed(), Qt::CaseInsensitive) == 0) {
                listed = name;
                break;
            }
        }
    }
    // The name quoted is the one LINGUAGGI holds, not the caller's spelling. With no match, listed
    // stays empty and the next test refuses it.
    const QString quoted = zolva::db::QuoteIdentifier(listed, zolva::db::SqlDialect::Sqlite);
    if (listed.isEmpty() || quoted.isEmpty())
        return fail(zolva::db::MakeDbError(QStringLiteral("The language \"%1\" is not in LINGUAGGI.").arg(table)));
    // One run prepares the statement and proves the table is there.
    if (!m_cmd.Prepare(m_ds.ConnectionName(),
                       QStringLiteral("SELECT DESCR FROM %1 WHERE IDDESCR = ? LIMIT 1").arg(quoted), &error)
        || !m_cmd.Execute({-1}, &error))
        return fail(error);
    MapHeader(link.database);
    // Called for its side effect: it records the current change counter as the starting point for
    // later lookups.
    KeptTextsHold();
    m_bOpen = true;
    m_strTable = table;
    return true;
}

// The returned reference is either the caller's `text` or a shared empty string, so `text` must
// outlive its use.
const QString &CLanguage::GetText(qint32 id, QString &text)
{
    static const QString empty;
    text = QStringLiteral(" ");
    if (!m_bOpen)
        return text;
    // Asked before the statement runs. If a commit falls in between, the counter has moved by the
    // next lookup and whatever was stored here is dropped.
    const bool keep = KeptTextsHold();
    if (keep) {
        const auto known = m_kept.constFind(id);
        if (known != m_kept.cend()) {
            if (!known->found)
                return empty;
            text = known->text;
            return text;
        }
    }
    // A failed run is not kept: the next lookup tries again.
    if (!m_cmd.Execute({id}, nullptr))
        return empty;
    if (m_cmd.IsEOF()) {
        // Missing ids are remembered too, with found false, so asking again costs no query until
        // the file changes.
        if (keep)
            m_kept.insert(id, KeptText{});
        return empty;
    }
    text = m_cmd.GetString(1);
    // Past the one row the statement is done and leaves the file unlocked
    // for a writer (the translation editor).
    m_cmd.MoveNext();
    // Cut before storing, so a kept text and a freshly read one are identical.
    if (text.size() > 30000)
        text.truncate(30000);
    if (keep)
        m_kept.insert(id, KeptText{text, true});
    return text;
}

QString CLanguage::GetText(qint32 id)
{
    QString text;
    return GetText(id, text);
}

// Appends at the write position, which is separate from the read position: pieces of 5 and 3 bytes
// fill offsets 0 to 4 and 5 to 7, whatever has been read meanwhile.
zolva::db::HRESULT CISSHelper::Write(const void *data, quint32 bytes, quint32 *written)
{
    if (!data)
        return zolva::db::STG_E_INVALIDPOINTER;
    if (written)
        *written = 0;
    if (bytes == 0)
        return zolva::db::S_OK;
    const qsizetype end = m_writePos + qsizetype(bytes);
    if (end > m_buffer.size())
        m_buffer.resize(end);
    if (m_buffer.size() < end) {
        Clear();
        return zolva::db::E_OUTOFMEMORY;
    }
    std::memcpy(m_buffer.data() + m_writePos, data, bytes);
    m_writePos = end;
    if (written)
        *written = bytes;
    return zolva::db::S_OK;
}

// With 8 bytes stored, two reads of 5 give 5 with S_OK, then 3 with S_FALSE; further reads give 0
// with S_FALSE until more is written.
zolva::db::HRESULT CISSHelper::Read(void *buffer, quint32 bytes, quint32 *read)
{
    if (read)
        *read = 0;
    if (!buffer)
        return zolva::db::STG_E_INVALIDPOINTER;
    if (bytes == 0)
        return zolva::db::S_OK;
    const qsizetype left = qMax<qsizetype>(0, m_buffer.size() - m_readPos);
    const qsizetype n = qMin<qsizetype>(left, qsizetype(bytes));
    if (n > 0)
        std::memcpy(buffer, m_buffer.constData() + m_readPos, size_t(n));
    m_readPos += n;
    if (read)
        *read = quint32(n);
    return n == qsizetype(bytes) ? zolva::db::S_OK : zolva::db::S_FALSE;
}

// Also resets the reference count, so a Release after it returns 0.
void CISSHelper::Clear()
{
    m_buffer = QByteArray();
    m_ref = 0;
    m_readPos = 0;
    m_writePos = 0;
}
