#pragma once

// The user-interface text of a language text id. Until the language
// database is open every id reads as the empty text; opening it connects
// the lookup with SetTextLookup.

#include <QString>

#include <functional>

QString LookupText(int id);
// The text, or the English one given while the language database is not open.
QString LookupText(int id, const char *beforeTexts);
void SetTextLookup(std::function<QString(int)> lookup);
