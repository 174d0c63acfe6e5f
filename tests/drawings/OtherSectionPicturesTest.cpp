// The pictures of the plenum, the humidifiers and the silencer in the unit
// strip: which picture each draws (or none) by its neighbours and options,
// where its body and symbol land, and the plenum's empty layout block.

#include "app/ZolvaApp.h"
#include "drawings/SectionDrawings.h"
#include "model/Offer.h"
#include "model/SectionFactory.h"
#include "sections/plenums/Plenum.h"
#include "sections/silencers/Silenziatore.h"
#include "sections/humidifiers/Umidificatore.h"
#include "support/ImageProbe.h"
#include "support/ScopedDrawings.h"
#include "support/TestSections.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

using namespace zolva::test;

namespace {

std::unique_ptr<CBaseSect> CreateKind(int type)
{
    switch (type) {
    case SECT_PLENUM:
    case SECT_PLENUM_2: {
        auto p = std::make_unique<CPlenum>();
        if (type == SECT_PLENUM)
            p->SetPlenumType16();
        return p;
    }
    case SECT_STEAM_HUMIDIFIER: return std::make_unique<CUmidifVapore>();
    case SECT_PACK_HUMIDIFIER: return std::make_unique<CUmidifPacco>();
    case SECT_NOZZLE_HUMIDIFIER: return std::make_unique<CUmidifUgelli>();
    case SECT_SILENCER: return std::make_unique<CSilenziatore>();
    default: return nullptr;
    }
}

const QColor kPlenumTint(0xf0, 0xf0, 0xa0), kHumidifierTint(0xb0, 0xe0, 0xe0), kSilencerTint(0xd8, 0xd8, 0xb0);
const QColor kOpeningPanel(0x00, 0xa0, 0x00), kClosingPanel(0x00, 0x00, 0xc0);

class OtherPictures : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (int type : {SECT_PLENUM, SECT_PLENUM_2, SECT_STEAM_HUMIDIFIER, SECT_PACK_HUMIDIFIER,
                         SECT_NOZZLE_HUMIDIFIER, SECT_SILENCER})
            SetSectionCreator(type, &CreateKind);
        unit.Base = unit.Baserip = 1500;
        unit.Altezza = unit.AltezzaRip = 1000;
        unit.Basamento = 3; // no bottom cut
        image.fill(Qt::white);
    }
    CBaseSect *Add(int type)
    {
        CBaseSect *s = unit.AddSection(type, -1);
        unit.UpdateSectionLayout(false);
        return s;
    }
    TestFan *AddFan() { return AddTestSection<TestFan>(unit, SECT_FAN, -1, 900); }
    // Draws the section into the strip from x = 10 between y = 10 and 110.
    int Draw(CBaseSect &s, bool panels = false)
    {
        unit.UpdateSectionLayout(false);
        s.m_bDrawsStartPanel = s.m_bDrawsEndPanel = panels;
        QPainter p(&image);
        return zolva::drawings::DrawSectionPicture(s, &p, 10, 110, 0, 10, true);
    }
    int Count(const QColor &c, const QRect &region = QRect()) const { return countPixels(image, near(c, 6), region); }

    ScopedTestSections sections;
    ScopedDrawings drawings;
    COffer unit;
    QImage image{QSize(400, 140), QImage::Format_ARGB32};
};

} // namespace

TEST_F(OtherPictures, PlenumAfterAFanDrawsThePictureOfItsOption)
{
    // The picture 50 x 100 lies on its side for 149: 200 x 100 in the strip.
    struct Case {
        int value;
        const char *name;
        int extent;
    } cases[] = {{176, "equil1SM.emf", 50}, {148, "equil2SM.emf", 50}, {149, "vuotasmvert.emf", 200}};
    AddFan();
    auto *plenum = dynamic_cast<CPlenum *>(Add(SECT_PLENUM_2));
    AddTestSection(unit, SECT_COOLING_COIL, -1, 600);
    ASSERT_TRUE(plenum);
    plenum->m_bCalculated = 1;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.value);
        image.fill(Qt::white);
        plenum->SetAccessoryValue(52, c.value);
        EXPECT_EQ(Draw(*plenum), c.extent);
        EXPECT_EQ(plenum->m_strPictureName, QLatin1String(c.name));
        EXPECT_EQ(plenum->m_rcPicture.left(), 10);
        // The body fills the picture's rectangle and nothing right of it.
        const QRect r = boundingBox(image, near(kPlenumTint, 6));
        ASSERT_FALSE(r.isNull());
        EXPECT_GE(r.left(), 10);
        EXPECT_LE(r.right(), 10 + c.extent);
        EXPECT_GT(r.width(), c.extent * 8 / 10);
        EXPECT_GT(r.height(), 80);
        EXPECT_EQ(zolva::drawings::GetBlockFileName(*plenum, 1), QString::fromLatin1(c.name).replace(QLatin1String(".emf"), QLatin1String(".dwg")));
    }
    // Another value: no picture.
    image.fill(Qt::white);
    plenum->SetAccessoryValue(52, 150);
    EXPECT_EQ(Draw(*plenum), 0);
    EXPECT_EQ(Count(kPlenumTint), 0);
    EXPECT_EQ(plenum->m_rcPicture.width(), 1); // no width: left and right edges at 10
}

TEST_F(OtherPictures, PlenumWithoutRoomDrawsNothingOrOnlyAPanel)
{
    // Uncalculated, behind a plug fan, before a multizone or an inspection
    // section: no picture, and a rectangle that does not reach back to 0.
    struct Case {
        const char *name;
        bool calculated, plug;
        int next;
    } cases[] = {{"uncalculated", false, false, SECT_COOLING_COIL},
                 {"behind a plug fan", true, true, SECT_COOLING_COIL},
                 {"before a multizone", true, false, SECT_MULTIZONE},
                 {"before an inspection section", true, false, SECT_INSPECTION}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        unit.DeleteAllSections();
        image.fill(Qt::white);
        TestFan *fan = AddFan();
        if (c.plug)
            fan->SetAccessoryValue(51, 855);
        auto *plenum = dynamic_cast<CPlenum *>(Add(SECT_PLENUM_2));
        AddTestSection(unit, c.next, -1, 600);
        plenum->m_bCalculated = c.calculated ? 1 : 0;
        EXPECT_EQ(Draw(*plenum), 0);
        EXPECT_EQ(Count(kPlenumTint), 0);
        EXPECT_EQ(plenum->m_rcPicture.left(), 10);
        EXPECT_EQ(plenum->m_rcPicture.right(), 10);
        EXPECT_TRUE(plenum->m_bPictureDrawn);
    }

    // The only section of a stacked unit: no picture. Standing at the
    // split, the opening panel is drawn where the panel rules give it one,
    // left of where the picture would stand; without a split, never.
    for (int split : {0, -1}) {
        SCOPED_TRACE(split);
        unit.DeleteAllSections();
        image.fill(Qt::white);
        auto *last = dynamic_cast<CPlenum *>(Add(SECT_PLENUM_2));
        last->m_bCalculated = 1;
        unit.Verticale = 1;
        unit.UpdateSectionLayout(false);
        unit.PosRipresa = split; // the layout finds no split kind; the drawing reads the position
        {
            QPainter p(&image);
            EXPECT_EQ(last->DrawPicture(&p, 10, 110, 0, 10, true), 0);
        }
        EXPECT_EQ(Count(kPlenumTint), 0);
        EXPECT_EQ(last->m_rcPicture.right(), 10);
        const QRect panel = boundingBox(image, near(kOpeningPanel, 6));
        const bool carries = zolva::drawings::DrawStartPanel(*last, nullptr, 10, 10, 110, 10, true, false);
        EXPECT_EQ(!panel.isNull(), split == 0 && carries);
        if (!panel.isNull()) {
            EXPECT_LE(panel.right(), 10);
        }
    }
    unit.Verticale = 0;
}

TEST_F(OtherPictures, PlenumBeforeAJointThatClosesTheLineTakesNoRoom)
{
    AddFan();
    auto *plenum = dynamic_cast<CPlenum *>(Add(SECT_PLENUM_2));
    AddTestSection(unit, SECT_JOINT, -1, 90);
    AddTestSection(unit, SECT_MIXING_BOX_2, -1, 600);
    plenum->m_bCalculated = 1;
    plenum->SetAccessoryValue(52, 176);
    EXPECT_EQ(Draw(*plenum, true), 0);
    EXPECT_EQ(Count(kPlenumTint), 0);
    EXPECT_EQ(plenum->m_rcPicture.left(), 10);
    // The closing panel only where the end-panel rules put it: not here,
    // inside the line.
    EXPECT_FALSE(zolva::drawings::DrawEndPanel(*plenum, nullptr, 10, 10, 110, 10, true, false));
    EXPECT_EQ(Count(kClosingPanel), 0);
    // A plenum whose joint ends the line carries it, right of x = 10.
    unit.DeleteAllSections();
    image.fill(Qt::white);
    AddFan();
    auto *closing = dynamic_cast<CPlenum *>(Add(SECT_PLENUM_2));
    AddTestSection(unit, SECT_JOINT, -1, 90);
    closing->m_bCalculated = 1;
    unit.UpdateSectionLayout(false);
    EXPECT_EQ(Draw(*closing, true), 0);
    EXPECT_EQ(Count(kPlenumTint), 0);
    const QRect panel = boundingBox(image, near(kClosingPanel, 6));
    EXPECT_EQ(zolva::drawings::DrawEndPanel(*closing, nullptr, 10, 10, 110, 10, true, false), !panel.isNull());
    if (!panel.isNull()) {
        EXPECT_GE(panel.left(), 10);
    }
}

TEST_F(OtherPictures, FreePlenumSpanningTheLevelsReachesAboveTheStrip)
{
    auto *plenum = dynamic_cast<CPlenum *>(Add(SECT_PLENUM));
    ASSERT_TRUE(plenum);
    plenum->m_bCalculated = 1;
    // Standing: 85 above a strip whose top is above 121, else 49.
    plenum->SetAccessoryValue(228, 686);
    QImage tall(QSize(400, 300), QImage::Format_ARGB32);
    tall.fill(Qt::white);
    {
        QPainter p(&tall);
        plenum->m_bDrawsStartPanel = plenum->m_bDrawsEndPanel = false;
        plenum->DrawPicture(&p, 10, 250, 0, 150, true);
    }
    EXPECT_DOUBLE_EQ(plenum->m_dOverlap, 49.0);
    EXPECT_EQ(plenum->m_bDrawFlags[0], 0);
    const QRect body = boundingBox(tall, near(kPlenumTint, 6));
    ASSERT_FALSE(body.isNull());
    // Inside the black outline: a few pixels in from the picture's edges.
    EXPECT_NEAR(body.top(), 150 - 49, 5);
    EXPECT_NEAR(body.bottom(), 250, 5);
    Draw(*plenum);
    EXPECT_DOUBLE_EQ(plenum->m_dOverlap, 85.0);
    // Lying: no overlap.
    plenum->SetAccessoryValue(228, 687);
    image.fill(Qt::white);
    const int extent = Draw(*plenum);
    EXPECT_DOUBLE_EQ(plenum->m_dOverlap, 0.0);
    EXPECT_EQ(plenum->m_bDrawFlags[0], 1);
    EXPECT_EQ(plenum->m_strPictureName, QStringLiteral("vuotaSM.emf"));
    EXPECT_EQ(extent, 50);
    EXPECT_NEAR(boundingBox(image, near(kPlenumTint, 6)).top(), 10, 2);
}

TEST_F(OtherPictures, PlenumWithoutLengthTakesNoLayoutRoom)
{
    CBaseSect *fan = AddFan();
    auto *plenum = dynamic_cast<CPlenum *>(Add(SECT_PLENUM_2)); // last: no length
    plenum->m_bCalculated = 1;
    fan->m_dLayoutEndX = 1234.0;
    fan->m_dPlanEndX = 1200.0;
    plenum->m_dLayoutStartX = plenum->m_dPlanEndX = -1.0;
    EXPECT_DOUBLE_EQ(plenum->InsertLayoutBlock(500.0, 0.0, 0.0, 100.0, true), 0.0);
    EXPECT_DOUBLE_EQ(plenum->m_dLayoutStartX, 1234.0);
    EXPECT_DOUBLE_EQ(plenum->m_dLayoutEndX, 1234.0);
    EXPECT_DOUBLE_EQ(plenum->m_dPlanStartX, 1200.0);
    EXPECT_DOUBLE_EQ(plenum->m_dPlanEndX, 1200.0);
}

TEST_F(OtherPictures, HumidifiersAndSilencerDrawTheirBodiesAndSymbols)
{
    // Each picture is 100 high; in a strip of 100 it is as wide as drawn
    // (80 for the humidifiers, 100 for the silencer), body tint inside it,
    // the symbol in the middle: the humidifier's blue drops, the silencer's
    // white baffles.
    struct Case {
        int type;
        const char *name;
        int extent;
        QColor tint, symbol;
    } cases[] = {
        {SECT_STEAM_HUMIDIFIER, "umidvapore.emf", 80, kHumidifierTint, QColor(0, 0, 255)},
        {SECT_PACK_HUMIDIFIER, "umidpacco.emf", 80, kHumidifierTint, QColor(0, 0, 255)},
        {SECT_NOZZLE_HUMIDIFIER, "umidugelli.emf", 80, kHumidifierTint, QColor(0, 0, 255)},
        {SECT_SILENCER, "silenziatore.emf", 100, kSilencerTint, QColor(255, 255, 255)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        unit.DeleteAllSections();
        image.fill(Qt::black); // the baffles are white: paint on black
        CBaseSect *s = Add(c.type);
        ASSERT_TRUE(s);
        EXPECT_EQ(Draw(*s), c.extent);
        EXPECT_EQ(s->m_strPictureName, QLatin1String(c.name));
        const QRect body = boundingBox(image, near(c.tint, 6));
        ASSERT_FALSE(body.isNull());
        EXPECT_NEAR(body.left(), 10, 3);
        EXPECT_NEAR(body.right(), 10 + c.extent, 3);
        const QRect middle(10 + c.extent / 4, 30, c.extent / 2, 60);
        EXPECT_GT(countPixels(image, near(c.symbol, 20), middle), 20);
        // Nothing outside the picture's place.
        EXPECT_EQ(countPixels(image, near(c.tint, 6), QRect(12 + c.extent, 0, 400, 140)), 0);
    }
}

TEST_F(OtherPictures, HumidifierAfterAFanLineEndStandsUpright)
{
    AddFan();
    CBaseSect *steam = Add(SECT_STEAM_HUMIDIFIER);
    unit.m_nLineEndIndex = 0; // the line turns upright after the fan
    unit.m_bLineEndAtFan = 1;
    unit.m_bLineEndAtPlenum = 0;
    image.fill(Qt::white);
    steam->m_bDrawsStartPanel = steam->m_bDrawsEndPanel = false;
    {
        QPainter p(&image);
        zolva::drawings::DrawSectionPicture(*steam, &p, 10, 130, 110, 10, true);
    }
    EXPECT_EQ(steam->m_strPictureName, QStringLiteral("umidvaporevert.emf"));
    // 100 wide: the picture 100 x 80 stands 80 high on the strip's bottom.
    const QRect body = boundingBox(image, near(kHumidifierTint, 6));
    ASSERT_FALSE(body.isNull());
    EXPECT_NEAR(body.height(), 80, 5);
    EXPECT_NEAR(body.bottom(), 130, 4);
}
