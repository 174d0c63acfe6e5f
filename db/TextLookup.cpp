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

void SetTextLookup(std::function<QString(int)> f)
{
    lookup() = std::move(f);
}
