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

} // namespace
