/*
 * Sets up a temporary language database and points the two global language objects at it; the
 * settings provider must be in place before they open, and ok() tells whether it all succeeded.
 */
#include "SheetLanguages.h"

#include "app/Language.h"
#include "support/TestDatabase.h"

#include <QDir>

namespace zolva::test {

SheetLanguages::SheetLanguages(const QString &extraSql)
{
    QDir(m_dir.path()).mkpath(QStringLiteral("archivi"));
    if (!BuildTestDatabase(m_dir.file(QStringLiteral("archivi/LANGUAGE.MDB")),
                           {DataScript(QStringLiteral("language/schema.sql")),
                            DataScript(QStringLiteral("language/texts.sql"))},
                           extraSql))
        return;
    const QString root = m_dir.path();
    // The lambda outlives this constructor, so it holds its own copy of the path.
    SetLanguageSettingsProvider([root] {
        LanguageDatabaseSettings settings;
        settings.currentDir = root;
        return settings;
    });
    g_Language.Close();
    g_PrintLanguage.Close();
    m_ok = g_Language.Open(QStringLiteral("English")) && g_PrintLanguage.Open(QStringLiteral("English"));
}

SheetLanguages::~SheetLanguages()
{
    // Closed while m_dir still exists, as members are destroyed after this body.
    g_Language.Close();
    g_PrintLanguage.Close();
    SetLanguageSettingsProvider({});
}

} // namespace zolva::test
