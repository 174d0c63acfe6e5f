// The report templates speak the print language only: no cell holds a word
// of its own outside the codes (a caption is a "/d" text of the language
// table), and every text a template names has its Italian and English row.

#include "db/DataSource.h"
#include "db/DBCmdBase.h"
#include "support/TempDir.h"
#include "support/TestDatabase.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

// Sample.json is the grid layer's own sample page, not a report page.
QStringList Templates()
{
    QStringList names = QDir(QStringLiteral(ZOLVA_SOURCE_DIR "/data/templates")).entryList({QStringLiteral("*.json")});
    names.removeAll(QStringLiteral("Sample.json"));
    return names;
}

QJsonArray Cells(const QString &name)
{
    QFile f(QStringLiteral(ZOLVA_SOURCE_DIR "/data/templates/") + name);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << name.toStdString();
    return QJsonDocument::fromJson(f.readAll()).object().value(QStringLiteral("cells")).toArray();
}

} // namespace

TEST(TemplateTexts, CaptionsAreLanguageTextsAndEveryTextExistsInBothLanguages)
{
    zolva::test::TempDir dir;
    const QString file = dir.file(QStringLiteral("LANGUAGE.MDB"));
    ASSERT_TRUE(zolva::test::BuildTestDatabase(file, {zolva::test::DataScript(QStringLiteral("language/schema.sql")),
                                                      zolva::test::DataScript(QStringLiteral("language/texts.sql"))}));
    CDataSource ds;
    ASSERT_TRUE(OpenDataSource(file, ds, QString(), QString()));
    CDBLanguage db;
    ASSERT_TRUE(db.Open(ds));

    // The codes and what follows them: "/b" takes the rest of the text (a
    // picture's name); the others their number.
    static const QRegularExpression codes(QStringLiteral("/b.*$|/[dv]\\d*|/[inewZSYGt]"));
    static const QRegularExpression word(QStringLiteral("\\p{L}{2,}"));
    static const QRegularExpression description(QStringLiteral("/d(\\d+)"));
    const QStringList names = Templates();
    ASSERT_GT(names.size(), 30);
    QStringList literals, missing;
    int descriptions = 0;
    for (const QString &name : names) {
        for (const auto &v : Cells(name)) {
            const QString text = v.toObject().value(QStringLiteral("value")).toString();
            QString rest = text;
            rest.remove(codes);
            if (rest.contains(word))
                literals << QStringLiteral("%1: \"%2\"").arg(name, text);
            for (auto it = description.globalMatch(text); it.hasNext();) {
                const int id = it.next().captured(1).toInt();
                ++descriptions;
                for (const char *table : {"Italiano", "English"}) {
                    const bool found =
                        db.OpenQuery(QStringLiteral("SELECT DESCR FROM %1 WHERE IDDESCR = ?").arg(QLatin1String(table)), {id})
                        && !db.m_cmd.IsEOF() && !db.m_cmd.GetString(1).trimmed().isEmpty();
                    if (!found)
                        missing << QStringLiteral("%1: text %2 has no %3 text").arg(name).arg(id).arg(QLatin1String(table));
                }
            }
        }
    }
    EXPECT_GT(descriptions, 300);
    EXPECT_TRUE(literals.isEmpty()) << qPrintable(literals.join(QLatin1Char('\n')));
    EXPECT_TRUE(missing.isEmpty()) << qPrintable(missing.join(QLatin1Char('\n')));
}
