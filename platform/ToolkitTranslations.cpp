#include "platform/ToolkitTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <memory>

namespace zolva::platform {

QString ToolkitLanguageCode(const QString &languageName)
{
    static const struct {
        const char *name;
        const char *code;
    } known[] = {{"Italiano", "it"}, {"English", "en"}, {"Deutsch", "de"}, {"Francais", "fr"},
                 {"Français", "fr"}, {"Espanol", "es"}, {"Español", "es"}};
    for (const auto &k : known)
        if (languageName.compare(QString::fromUtf8(k.name), Qt::CaseInsensitive) == 0)
            return QString::fromLatin1(k.code);
    return QString();
}

bool InstallToolkitTranslation(const QString &languageName)
{
    static std::unique_ptr<QTranslator> installed;
    if (!QCoreApplication::instance())
        return false;
    if (installed) {
        QCoreApplication::removeTranslator(installed.get());
        installed.reset();
    }
    const QString code = ToolkitLanguageCode(languageName);
    // Qt speaks English of itself.
    if (code.isEmpty() || code == QLatin1String("en"))
        return false;
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(QStringLiteral("qtbase_") + code, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return false;
    QCoreApplication::installTranslator(translator.get());
    installed = std::move(translator);
    return true;
}

QLocale InterfaceLocale(const QString &languageName, const QLocale &system)
{
    if (system.language() != QLocale::C)
        return system;
    const QString code = ToolkitLanguageCode(languageName);
    static const struct {
        const char *code;
        QLocale::Language language;
        QLocale::Territory territory;
    } countries[] = {{"it", QLocale::Italian, QLocale::Italy},   {"en", QLocale::English, QLocale::UnitedKingdom},
                     {"de", QLocale::German, QLocale::Germany},  {"fr", QLocale::French, QLocale::France},
                     {"es", QLocale::Spanish, QLocale::Spain}};
    for (const auto &c : countries)
        if (code == QLatin1String(c.code))
            return QLocale(c.language, c.territory);
    return system;
}

void ApplyInterfaceLocale(const QString &languageName)
{
    QLocale::setDefault(InterfaceLocale(languageName, QLocale::system()));
}

} // namespace zolva::platform
