#include "platform/Ansi.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace zolva::platform {

namespace {
constexpr const char *kCodePage = "windows-1252";
}

QByteArray toAnsi(QStringView text)
{
    QStringEncoder whole(kCodePage);
    QByteArray out = whole.encode(text);
    if (!whole.hasError())
        return out;
    // Slow path: one code point at a time, so that each unmappable one
    // becomes exactly one '?'.
    out.clear();
    out.reserve(text.size());
    qsizetype i = 0;
    while (i < text.size()) {
        qsizetype len = 1;
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            len = 2;
        QStringEncoder one(kCodePage);
        const QByteArray b = one.encode(text.mid(i, len));
        if (one.hasError() || b.size() != 1)
            out += '?';
        else
            out += b;
        i += len;
    }
    return out;
}

QString fromAnsi(QByteArrayView bytes)
{
    QStringDecoder dec(kCodePage);
    return dec.decode(bytes);
}

QString ansiRoundTrip(QStringView text)
{
    return fromAnsi(toAnsi(text));
}

} // namespace zolva::platform
