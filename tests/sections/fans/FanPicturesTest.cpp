// The fan's schematic pictures: the name by arrangement, fan kind and spare
// motor, and the width the outlet damper adds.

#include "FanFixture.h"

#include "model/Offer.h"
#include "support/ScopedDrawings.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

using namespace zolva::test;

namespace {

class FanPictures : public DemoFanUnit {
protected:
    int Width(bool draw = true)
    {
        QImage image(400, 120, QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter p(&image);
        return fan->DrawPicture(&p, 10, 100, 0, 50, draw);
    }
    ScopedDrawings drawings;
};

} // namespace

TEST_F(FanPictures, NamesByArrangementKindAndSpareMotor)
{
    struct Case {
        int arrangement, fanType, spare;
        FanSupplier supplier;
        const char *name;
        int plan;
    };
    for (const Case c : {Case{148, 146, 0, FAN_COMEFRI, "Vent1ASM.emf", 0}, Case{149, 146, 0, FAN_COMEFRI, "Vent2SM.emf", 0},
                         Case{150, 561, 0, FAN_COMEFRI, "Vent3SM.emf", 0}, Case{176, 146, 880, FAN_COMEFRI, "Vent1BSMRIS.emf", 1},
                         Case{148, 855, 0, FAN_COMEFRI, "Plugfan.emf", 0}, Case{148, 855, 880, FAN_EBM_PAPST, "ECBLUERIS.emf", 1},
                         Case{999, 146, 0, FAN_COMEFRI, "", 0}}) {
        SetOption(*fan, 51, c.fanType);
        SetOption(*fan, 278, c.spare);
        fan->m_nSupplier = c.supplier;
        fan->m_dOverlap = 7.0;
        fan->OnAccessoryChanged(52, c.arrangement);
        EXPECT_EQ(fan->m_strPictureName, QString::fromLatin1(c.name)) << c.arrangement << " " << c.fanType;
        EXPECT_EQ(fan->m_bPlanPlacement, c.plan) << c.name;
        EXPECT_EQ(fan->m_dOverlap, *c.name ? 0.0 : 7.0) << c.name;
        EXPECT_EQ(fan->m_picture.IsLoaded(), *c.name != 0) << c.name;
    }
    // Two fans side by side place the block twice; other accessories change nothing.
    SetOption(*fan, 51, 146);
    SetOption(*fan, 278, 0);
    demo.unit->TIPOVENT = 2;
    fan->OnAccessoryChanged(52, 148);
    EXPECT_EQ(fan->m_bPlanPlacement, 1);
    fan->OnAccessoryChanged(57, 149);
    EXPECT_EQ(fan->m_strPictureName, QStringLiteral("Vent1ASM.emf"));
}

TEST_F(FanPictures, AReturnFanDrawsArrangement149As148)
{
    SetOption(*fan, 52, 149);
    fan->m_bReturnFan = 1;
    Width(false);
    EXPECT_EQ(fan->m_strPictureName, QStringLiteral("Vent1ASM.emf"));
    EXPECT_EQ(fan->GetBlockFileName(1), QStringLiteral("Vent1ASM.dwg"));
}

TEST_F(FanPictures, TheOutletDamperWidensTheFanButNotAtTheEnd)
{
    SetOption(*fan, 57, 160);
    const int bare = Width();
    ASSERT_GT(bare, 0);
    // The last section: the full-height damper, not counted.
    SetOption(*fan, 57, 159);
    EXPECT_EQ(Width(), bare);
    // Second to last: the reduced damper (12 x 36 at 0.36 of the 50 high strip: 6 wide).
    demo.Add(SECT_JOINT, 90);
    demo.unit->UpdateSectionLayout(false);
    EXPECT_EQ(Width(), bare + 6);
    // Mirrored: drawn on the left, the width unchanged.
    fan->m_bReversed = 1;
    EXPECT_EQ(Width(), bare);
}
