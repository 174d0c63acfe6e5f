/*
 * Finds words of one language in text printed in the other. The word lists come from the Italian
 * and English tables of a language database, less the words both share, and a text is checked line
 * by line against one list. The same helper splits and lower-cases both sides, so they match
 * exactly.
 */
#include "LanguageWords.h"

#include <QDir>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlQuery>

namespace zolva::test {

namespace {

QStringList Words(const QString &text)
{
    // Runs of four or more letters, accented ones included: "dell'aria 20 kW" gives "dell" and
    // "aria".
    static const QRegularExpression word(QStringLiteral("\\p{L}{4,}"));
    QStringList out;
    for (auto it = word.globalMatch(text); it.hasNext();)
        out << it.next().captured().toLower();
    return out;
}

QSet<QString> TableWords(QSqlDatabase &db, const QString &table)
{
    QSet<QString> words;
    QSqlQuery q(db);
    if (q.exec(QStringLiteral("SELECT DESCR FROM [%1]").arg(table)))
        while (q.next())
            for (const QString &w : Words(q.value(0).toString()))
                words.insert(w);
    return words;
}

} // namespace

DemoWordLists DemoLanguageWords(const QString &languageDatabase)
{
    const QString name = QStringLiteral("demo-language-words");
    DemoWordLists lists;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(languageDatabase);
        if (db.open()) {
            const QSet<QString> it = TableWords(db, QStringLiteral("Italiano"));
            const QSet<QString> en = TableWords(db, QStringLiteral("English"));
            lists.italian = it - en;
            lists.english = en - it;
        }
        db.close();
    }
    // Qt wants every handle to the connection gone first, hence the inner block.
    QSqlDatabase::removeDatabase(name);
    return lists;
}

QStringList ForeignWords(const QString &text, const QSet<QString> &foreign, const QStringList &userTexts)
{
    QStringList found;
    for (QString line : text.split(QLatin1Char('\n'))) {
        // Must precede the word split; the space keeps the neighbouring words apart, and an empty
        // text would match between all characters.
        for (const QString &user : userTexts)
            if (!user.trimmed().isEmpty())
                line.replace(user, QStringLiteral(" "));
        QStringList hits;
        for (const QString &w : Words(line))
            if (foreign.contains(w) && !hits.contains(w))
                hits << w;
        if (!hits.isEmpty())
            found << QStringLiteral("%1   [%2]").arg(line.trimmed(), hits.join(QStringLiteral(", ")));
    }
    return found;
}

} // namespace zolva::test
