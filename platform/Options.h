#pragma once

// The option maps of the edition: the brand configuration file parsed into
// numbers (g_mapOptionValues) and texts (g_mapOptionTexts). Filled on the
// user-interface thread during start-up, only read afterwards.
//
// File format: lines, single-byte Windows-1252 or UTF-16LE without BOM
// (a first line that reads as a lone "[" in single bytes marks UTF-16).
// "[NAME]" starts a section; KEY=VALUE lines follow. Sections "KEY", "CLOUD"
// and "WS_RUVUZAD" hold texts; "MENUITEMTODELETE", "SETAHU_CTRLSTOHIDE" and
// "PRINTOFFER" are skipped; every other section holds whole numbers.

#include <QByteArray>
#include <QHash>
#include <QString>

extern QHash<QString, double> g_mapOptionValues;
extern QHash<QString, QString> g_mapOptionTexts;

// Parses the file; false only when it cannot be opened. The text map is
// emptied first, the numeric map is not.
bool LoadOptionsFile(const QString &path);
// The same over the file's bytes (the deciphered brand configuration never
// reaches the disk).
void LoadOptionsData(const QByteArray &bytes);

// -1.0 when the key is absent.
double GetOptionValue(const QString &key);
// Empty when the key is absent.
QString GetOptionString(const QString &key);
void SetOptionValue(const QString &key, double value);

// The token from `pos` up to the next `separator`; `pos` moves after it.
QString SplitToken(const QString &source, int &pos, const QString &separator);
QString CharToString(QChar c);
