#pragma once

// Qt's own texts (the standard buttons of message boxes, the file and
// colour dialogs) in the program's interface language, as the operating
// system gives them to the program on Windows.

#include <QLocale>
#include <QString>

namespace zolva::platform {

// The two-letter code of a language the language database names
// ("Italiano", "English", "Deutsch"...); empty for a name it does not know.
QString ToolkitLanguageCode(const QString &languageName);

// Installs the toolkit's translation for the language in place of the one
// installed before; false (Qt's English kept) when Qt has none for it.
bool InstallToolkitTranslation(const QString &languageName);

// The locale of dates and amounts (QLocale()): the process's own, or, when
// the process has none (the C locale), the interface language's country
// ("Italiano" it_IT: 30/12/2026, 24.602,00). LC_NUMERIC is not touched.
QLocale InterfaceLocale(const QString &languageName, const QLocale &system);
// Makes InterfaceLocale(languageName, QLocale::system()) the default.
void ApplyInterfaceLocale(const QString &languageName);

} // namespace zolva::platform
