#pragma once

// The words by which a printed text betrays its language: drawn from the
// language table, the words that one language's texts use and the other's
// never do.

#include <QSet>
#include <QString>
#include <QStringList>

namespace zolva::test {

struct DemoWordLists {
    QSet<QString> italian; // lower case, four letters or more
    QSet<QString> english;
};

// From a language database (its Italiano and English tables).
DemoWordLists DemoLanguageWords(const QString &languageDatabase);

// The lines of `text` that hold a word of `foreign`, each followed by the
// words found; the user's own texts (a unit reference, say) are taken out
// of the text first.
QStringList ForeignWords(const QString &text, const QSet<QString> &foreign, const QStringList &userTexts);

} // namespace zolva::test
