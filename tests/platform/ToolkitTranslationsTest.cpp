#include "platform/Helpers.h"
#include "platform/ToolkitTranslations.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

using namespace zolva::platform;

namespace {

QString CancelText()
{
    // The text Qt gives the Cancel button of every message box and dialog.
    return QCoreApplication::translate("QPlatformTheme", "Cancel");
}

TEST(ToolkitTranslations, TheStandardButtonsSpeakTheInterfaceLanguage)
{
    ASSERT_TRUE(InstallToolkitTranslation(QStringLiteral("Italiano")));
    EXPECT_EQ(CancelText(), QStringLiteral("Annulla"));
    ASSERT_TRUE(InstallToolkitTranslation(QStringLiteral("Deutsch")));
    EXPECT_EQ(CancelText(), QStringLiteral("Abbrechen")) << "the new language replaces the old";

    // English and an unknown name leave Qt's own English.
    EXPECT_FALSE(InstallToolkitTranslation(QStringLiteral("English")));
    EXPECT_EQ(CancelText(), QStringLiteral("Cancel"));
    ASSERT_TRUE(InstallToolkitTranslation(QStringLiteral("italiano")));
    EXPECT_FALSE(InstallToolkitTranslation(QStringLiteral("Klingon")));
    EXPECT_EQ(CancelText(), QStringLiteral("Cancel"));
}

// Dates and amounts follow the interface language when the process has no
// locale of its own; a locale of its own is kept.
TEST(ToolkitTranslations, DatesAndAmountsTakeTheInterfaceLanguageWithoutAProcessLocale)
{
    struct Case {
        const char *language;
        QLocale system;
        const char *date, *amount, *small;
    };
    const Case cases[] = {
        {"Italiano", QLocale::c(), "30/12/2026", "24.602,00", "0,50"},
        {"English", QLocale::c(), "30/12/2026", "24,602.00", "0.50"},
        {"Klingon", QLocale::c(), "30 Dec 2026", "24,602.00", "0.50"},
        {"Italiano", QLocale(QLocale::German, QLocale::Germany), "30.12.2026", "24.602,00", "0,50"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.language);
        QLocale::setDefault(InterfaceLocale(QString::fromLatin1(c.language), c.system));
        EXPECT_EQ(FormatShortDate(QDate(2026, 12, 30)), QString::fromUtf8(c.date));
        EXPECT_EQ(FormatCurrency(COleCurrency(24602, 0)), QString::fromUtf8(c.amount));
        EXPECT_EQ(FormatCurrency(COleCurrency(0, 5000)), QString::fromUtf8(c.small));
    }
    QLocale::setDefault(QLocale::c());
    EXPECT_EQ(FormatShortDate(QDate()), QString());
}

} // namespace
