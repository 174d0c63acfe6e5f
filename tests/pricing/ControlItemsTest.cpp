#include "pricing/ControlItems.h"

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

using zolva::pricing::MatchingControlBlocks;

namespace {

InfoDwgBloccoRegElement row(int section, const char *block, const char *cond1 = "", const char *cond = "", int order = 0)
{
    InfoDwgBloccoRegElement r;
    r.IDSEZIONE = section;
    r.NOMEBLOCCO = QString::fromUtf8(block);
    r.COND1 = QString::fromUtf8(cond1);
    r.COND = QString::fromUtf8(cond);
    r.FILEDWG = QStringLiteral(" REG.DWG ");
    r.LAYER = QStringLiteral("REG ");
    r.CONDLAYER = QStringLiteral(" @ONTOP@ ");
    r.ORDERBLOCK = order;
    return r;
}

} // namespace

TEST(ControlItems, RowsOfTheSectionTypeOrOfAnySectionWhoseConditionsHold)
{
    const std::vector<InfoDwgBloccoRegElement> rows{
        row(99, "  PROBE  ", "", "", 1),     // every section, no conditions
        row(10, "FILTER-ALARM", "", "", 2),  // another section type
        row(21, "INVERTER", "yes", "", 3),
        row(21, "INVERTER", "", "minus", 4), // the same block again: a second item
        row(21, "BYPASS", "no", "yes", 5),   // COND1 fails
        row(21, "FIRE", "yes", "no", 6),     // COND fails
    };
    QStringList asked;
    const auto evaluate = [&asked](const QString &text) {
        asked << text;
        return text == QLatin1String("no") ? 0.0 : text == QLatin1String("minus") ? -1.0 : 1.0;
    };
    const auto blocks = MatchingControlBlocks(rows, 21, evaluate);
    ASSERT_EQ(blocks.size(), 3u);
    EXPECT_EQ(blocks[0].blockName, QStringLiteral("PROBE"));
    EXPECT_EQ(blocks[0].dwgFile, QStringLiteral("REG.DWG"));
    EXPECT_EQ(blocks[0].layer, QStringLiteral("REG"));
    EXPECT_EQ(blocks[0].layerCondition, QStringLiteral("@ONTOP@"));
    EXPECT_EQ(blocks[1].blockOrder, 3);
    EXPECT_EQ(blocks[2].blockOrder, 4);
    // The second condition is not asked once the first has failed.
    EXPECT_EQ(asked, (QStringList{QStringLiteral("yes"), QStringLiteral("minus"), QStringLiteral("no"),
                                  QStringLiteral("yes"), QStringLiteral("no")}));
    EXPECT_EQ(MatchingControlBlocks(rows, 5, evaluate).size(), 1u);
}
