#include "app/EditionStrings.h"
#include "db/TextLookup.h"
#include "app/ZolvaApp.h"
#include "ui/MainFrame.h"

#include <gtest/gtest.h>

TEST(MainFrame, TitleIsBrandAndText25010)
{
    const int brand = theApp.m_nBrand;
    SetTextLookup([](int id) { return id == 25010 ? QStringLiteral("Unità di trattamento aria") : QString(); });
    theApp.m_nBrand = 5;
    CMainFrame frame(nullptr);
    EXPECT_EQ(frame.windowTitle(), QString::fromUtf8("Dunel - Unità di trattamento aria"));
    SetTextLookup({});
    theApp.m_nBrand = brand;
}
