#pragma once

// "ANSI" text of the program: the Windows-1252 code page. Pass phrases are
// hashed as these bytes and single-byte brand files are read as them, so
// neither UTF-8 nor Latin-1 may stand in (they differ on "€" and 0x80-0x9F).

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

namespace zolva::platform {

// Each code point the code page lacks becomes one '?'.
QByteArray toAnsi(QStringView text);
QString fromAnsi(QByteArrayView bytes);

// The text as it comes back from a trip through the code page.
QString ansiRoundTrip(QStringView text);

} // namespace zolva::platform
