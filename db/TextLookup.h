#pragma once

// The user-interface text of a language text id. Until the language
// database is open every id reads as the empty text; opening it connects
// the lookup with SetTextLookup.

#include <QString>

#include <functional>

QString LookupText(int id);
void SetTextLookup(std::function<QString(int)> lookup);
