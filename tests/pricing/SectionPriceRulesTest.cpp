/*
 * Pins the pricing rules of a section with calls on fixed inputs: lookups for fittings, handles,
 * hinges and price codes, then the selling price of an item priced apart. The price test builds up
 * one set of factors and changes it step by step, so the order of the assignments decides what
 * each later expectation sees. A refused price comes back as an empty result.
 */
#include "pricing/SectionPriceRules.h"

#include "PricingPrinters.h"

#include "platform/Helpers.h"

#include <gtest/gtest.h>

using namespace zolva::pricing;

TEST(SectionPriceRules, DoorFittingsAndSizedCodes)
{
    // The limit belongs to the smaller count: 1800 still takes 2 fittings, 1801 takes 3.
    EXPECT_EQ(DoorFittingCount(1800), 2);
    EXPECT_EQ(DoorFittingCount(1801), 3);
    const struct {
        int panel;
        const char *handle;
    } handles[] = {{0, "MAN25"}, {1, "MAN25"}, {2, "MAN42"}, {3, "MAN42"}, {4, "MAN42"}, {5, "MAN25"}};
    // MAN42 holds for the middle values 2 to 4; 5 falls back to MAN25, so a single threshold would
    // not do.
    for (const auto &h : handles)
        EXPECT_EQ(HandleCode(h.panel), QString::fromLatin1(h.handle)) << h.panel;
    EXPECT_EQ(HingeCode(1), QStringLiteral("CERNIERA"));
    EXPECT_EQ(HingeCode(2), QStringLiteral("CERNASPORT"));
    EXPECT_EQ(HingeCode(3), QStringLiteral("CERNNONINTR"));
    EXPECT_TRUE(HingeCode(4).isEmpty());

    EXPECT_EQ(BaseSizedPriceCode(QStringLiteral("SEPINOXSTD"), 12), QStringLiteral("SEPINOXSTD12"));
    EXPECT_EQ(BaseSizedPriceCode(QStringLiteral("sepinoxhe"), 101), QStringLiteral("SEPINOXHE101"));
    // An unknown family gives the text -1, not an empty string; the known ones above are put in
    // upper case before the size is appended.
    EXPECT_EQ(BaseSizedPriceCode(QStringLiteral("SEPINOX"), 12), QStringLiteral("-1"));
}

TEST(SectionPriceRules, TheShownCodeNamesTheFormulaFunction)
{
    const QStringList names{QStringLiteral("PRTABLE"),      QStringLiteral("ISBATTERIA"), QStringLiteral("ISTRATTAMENTO"),
                            QStringLiteral("SERVOCOMANDO"), QStringLiteral("PRICESEZIONE"), QStringLiteral("TMTABLE"),
                            QStringLiteral("ORETABLE")};
    EXPECT_EQ(ShownPriceCode(QStringLiteral("=PRTABLE(PREZZI;X;0;0)*@N@"), names), QStringLiteral("PRTABLE"));
    EXPECT_EQ(ShownPriceCode(QStringLiteral("XPRTABLE"), names), QStringLiteral("PRTABLE")); // a plain code too
    // With no listed name in the formula, the = and @ signs are dropped wherever they stand, also
    // the = between 2 and 3.
    EXPECT_EQ(ShownPriceCode(QStringLiteral("=@BASE@*2=3"), names), QStringLiteral("BASE*23"));
    EXPECT_EQ(ShownPriceCode(QStringLiteral("MAN25"), names), QStringLiteral("MAN25"));
}

TEST(SectionPriceRules, SellingPriceOfAnItemPricedApart)
{
    SeparatePriceFactors neutral;
    neutral.edition[10] = 1.0;
    neutral.edition[11] = 1.0;
    // 0.45 is added before rounding to whole units.
    EXPECT_EQ(*SeparateItemSellingPrice(COleCurrency(99, 400), 1.0, neutral), COleCurrency(99, 0));
    EXPECT_EQ(*SeparateItemSellingPrice(COleCurrency(99, 600), 1.0, neutral), COleCurrency(100, 0));

    // Worked through by hand: 2 x 50.00 = 100.00; packaging kind 3 at 1.5 %
    // 101.50; consumables, gaskets, fittings 1+1+1 % 104.545; 30 minutes at
    // 35.00 (0.5 h) 122.045; overheads 2+5+8+2 % / 0.83 = 147.0421 (cut at
    // the fourth decimal); margin 25 % / 0.75 = 196.0561; +0.45 and rounded
    // 197; hygienic series 1.1 = 216.7; discount 0.9 = 195.03.
    SeparatePriceFactors f;
    f.packagingKind = 3;
    f.packagingPercent = 1.5;
    // This replaces the whole table, so entries 10 and 11 must be set after it.
    f.edition = {1, 1, 1, 2, 5, 8, 2, 25};
    f.edition[10] = 1.0;
    f.edition[11] = 1.1;
    f.labourMinutes = 30;
    f.labourRate = COleCurrency(35, 0);
    f.hygienic = true;
    f.discount = 0.9;
    EXPECT_EQ(*SeparateItemSellingPrice(COleCurrency(50, 0), 2.0, f), COleCurrency(195, 300));
    // Kinds 4 and 5 (crate, case) add nothing here.
    f.packagingKind = 4;
    // Without the 1.5 %: 103.00 + 17.50 = 120.50; / 0.83 = 145.1807; / 0.75 = 193.574; + 0.45
    // rounds to 194.
    EXPECT_EQ(*SeparateItemSellingPrice(COleCurrency(50, 0), 2.0, f), COleCurrency(192, 600)); // 194 x 1.1 x 0.9

    // Only kinds 2, 3 and 6 carry their percentage: 200.00 at 10 % is 220.00.
    SeparatePriceFactors packed = neutral;
    packed.packagingPercent = 10.0;
    for (int kind = 0; kind <= 8; ++kind) {
        packed.packagingKind = kind;
        const bool adds = kind == 2 || kind == 3 || kind == 6;
        const double price = CurrencyToDouble(*SeparateItemSellingPrice(COleCurrency(100, 0), 2.0, packed));
        EXPECT_DOUBLE_EQ(price, adds ? 220.0 : 200.0) << "packaging kind " << kind;
    }

    // Overheads or margin of 100 % or more are refused.
    f.edition[7] = 100.0;
    EXPECT_FALSE(SeparateItemSellingPrice(COleCurrency(50, 0), 1.0, f));
    // Margin back to 25, so that the overheads alone cause the next refusal; at 100 % either one
    // would leave a divisor of zero.
    f.edition[7] = 25.0;
    f.edition[5] = 91.0; // 2 + 5 + 91 + 2
    EXPECT_FALSE(SeparateItemSellingPrice(COleCurrency(50, 0), 1.0, f));
}
