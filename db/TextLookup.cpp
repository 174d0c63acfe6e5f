/*
 * Keeps one replaceable function for the whole process that turns a text id into its text.
 */
#include "db/TextLookup.h"

namespace {
std::function<QString(int)> &lookup()
{
    static std::function<QString(int)> f;
    return f;
}
} // namespace

QString LookupText(int id)
{
    return lookup() ? lookup()(id) : QString();
}

QString LookupText(int id, const char *beforeTexts)
{
    // The given text also stands in for an id whose own text is empty.
    const QString text = LookupText(id);
    return text.isEmpty() ? QString::fromUtf8(beforeTexts) : text;
}

void SetTextLookup(std::function<QString(int)> f)
{
    lookup() = std::move(f);
}
