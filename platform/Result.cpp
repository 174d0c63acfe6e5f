#include "platform/Result.h"

namespace zolva {

namespace {
std::function<QString(int)> &resolver()
{
    static std::function<QString(int)> r;
    return r;
}
} // namespace

void setErrorTextResolver(std::function<QString(int)> r)
{
    resolver() = std::move(r);
}

QString Error::message() const
{
    QString t = text;
    if (textId != 0 && resolver()) {
        const QString looked = resolver()(textId);
        if (!looked.isEmpty())
            t = looked;
    }
    if (t.isEmpty() && textId != 0)
        t = QStringLiteral("#%1").arg(textId);
    for (const QString &a : args)
        t = t.arg(a);
    return t;
}

} // namespace zolva
