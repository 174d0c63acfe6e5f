#pragma once

// Finds the language text ids the code passes as constants: a number
// literal as the first argument of GetText(...), LookupText(...),
// Error::byId(...) or TextId(...). Code that names a text by a constant uses one of these forms,
// so the language-text check sees it.

#include <QString>
#include <QStringList>

#include <vector>

namespace zolva::test {

struct TextIdUse {
    int id;
    QString file;
    int line;
};

std::vector<TextIdUse> ScanTextIds(const QString &source, const QString &file);
// Every .cpp and .h under the folders (relative to root), recursively.
std::vector<TextIdUse> ScanSourceTree(const QString &root, const QStringList &folders);

} // namespace zolva::test
