/*
 * Cuts a script into single statements and runs them in turn on one connection. The splitter walks
 * the text once, gathering characters into the current statement and handing it over at a ";" that
 * ends it; quoted text and comments are consumed by inner loops, so a ";" inside them ends
 * nothing. RunSqlScriptFile passes the file's text to RunSqlScript, which splits all of it before
 * the first statement runs.
 */
#include "db/SqlScript.h"

#include <QFile>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>

namespace zolva::db {

QStringList SplitSqlScript(const QString &script)
{
    // Only a body opened by BEGIN: a trigger that calls a function has none.
    static const QRegularExpression trigger(QStringLiteral("^\\s*CREATE\\s+(TEMP\\s+|TEMPORARY\\s+)?TRIGGER\\b.*\\bBEGIN\\b"),
                                            QRegularExpression::CaseInsensitiveOption
                                                | QRegularExpression::DotMatchesEverythingOption);
    // Tested on the text gathered before the ";", so END must be its last word.
    static const QRegularExpression triggerEnd(QStringLiteral("\\bEND\\s*$"), QRegularExpression::CaseInsensitiveOption);
    QStringList out;
    QString current;
    const int n = script.size();
    auto flush = [&] {
        const QString s = current.trimmed();
        if (!s.isEmpty())
            out << s;
        current.clear();
    };
    int i = 0;
    while (i < n) {
        const QChar c = script[i];
        if (c == QLatin1Char('-') && i + 1 < n && script[i + 1] == QLatin1Char('-')) {
            // A comment runs to the end of its line and is dropped.
            while (i < n && script[i] != QLatin1Char('\n'))
                ++i;
            // The newline is left for the main loop to copy, so the words around the comment stay
            // apart.
            continue;
        }
        // In [a;b] the closing mark is "]" and the ";" is copied here, without reaching the test
        // below. An unclosed quote takes the rest of the script.
        if (c == QLatin1Char('\'') || c == QLatin1Char('"') || c == QLatin1Char('[') || c == QLatin1Char('`')) {
            const QChar close = c == QLatin1Char('[') ? QLatin1Char(']') : c;
            current += c;
            ++i;
            while (i < n) {
                current += script[i];
                if (script[i] == close) {
                    ++i;
                    // A doubled quote stays inside the text.
                    if (close != QLatin1Char(']') && i < n && script[i] == close) {
                        current += script[i++];
                        continue;
                    }
                    break;
                }
                ++i;
            }
            continue;
        }
        // A trigger's body holds statements of its own up to its END.
        if (c == QLatin1Char(';') && !(trigger.match(current).hasMatch() && !triggerEnd.match(current).hasMatch())) {
            flush();
            ++i;
            continue;
        }
        current += c;
        ++i;
    }
    flush();
    return out;
}

// Opens no transaction of its own: statements that ran before a failure are not undone here.
Status RunSqlScript(QSqlDatabase db, const QString &script, SqlDialect dialect)
{
    const QStringList statements = SplitSqlScript(script);
    QSqlQuery q(db);
    for (const QString &statement : statements) {
        if (!q.exec(TranslateJetSql(statement, dialect))) {
            QString shown = statement.simplified();
            if (shown.size() > 200)
                shown = shown.left(200) + QStringLiteral("...");
            // Both values go in through one arg call, so a "%2" within the driver's message is not
            // taken for a place marker.
            return Error::literal(QStringLiteral("%1\nin: %2").arg(q.lastError().text(), shown));
        }
        q.finish();
    }
    return {};
}

Status RunSqlScriptFile(QSqlDatabase db, const QString &path, SqlDialect dialect)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return Error::literal(QStringLiteral("Cannot read %1").arg(path));
    const Status s = RunSqlScript(db, QString::fromUtf8(f.readAll()), dialect);
    if (!s)
        return Error::literal(QStringLiteral("%1: %2").arg(path, s.error().message()));
    return s;
}

} // namespace zolva::db
