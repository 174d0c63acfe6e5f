// Door panels of a casing module, the door height and the omega profiles
// around a damper (the door leaves are the drawings': SectionDrawingsTest).

#include "model/BaseSect.h"
#include "model/Offer.h"
#include "support/TestSections.h"

#include <gtest/gtest.h>

using namespace zolva::test;

namespace {

// A section with an inspection door of 600 x 900.
class DoorSection : public TestSection {
public:
    explicit DoorSection(int type) : TestSection(type)
    {
        m_dDoorWidth = 600;
        m_dDoorHeight = 900;
    }
    bool HasInspectionDoor(int) override { return door; }
    bool HasDoorOnBothSides() override { return bothSides; }
    int GetDoorHandleType(int kind) override { return 10 + kind; }
    void OnDoorPanel(svilPann &, int face) override { faces.push_back(face); }
    bool UsesAltDoorWidth() override { return altWidth; }

    bool door = true, bothSides = false, altWidth = false;
    std::vector<int> faces;
};

svilPann Panel(double w, double h)
{
    svilPann p;
    p.m_dW = p.m_dCutW = w;
    p.m_dH = p.m_dCutH = h;
    p.m_dArea = w * h / 1e6;
    return p;
}

class SectionDoors : public ::testing::Test {
protected:
    void SetUp() override
    {
        unit.ESECUZIONE = 1;
        unit.Base = unit.Altezza = 1000;
        for (int face : {1, 3})
            module.m_arrFaces[size_t(face)].m_arrPanels = {Panel(500, 800), Panel(900, 600), Panel(600, 900)};
    }
    DoorSection &Place(int type) { return PlaceSection(unit, new DoorSection(type)); }
    std::vector<svilPann> &Face(int i) { return module.m_arrFaces[size_t(i)].m_arrPanels; }

    COffer unit;
    infoPannelliSezione module;
};

} // namespace

TEST_F(SectionDoors, TheFirstFittingPanelOfTheInspectionSideBecomesADoor)
{
    DoorSection &s = Place(10);
    s.m_nDoorHinge = 1;
    s.m_nLabourClass[0] = 3;
    s.AssignDoorPanels(module);
    // 900 x 600 fits in the other orientation and comes first.
    EXPECT_EQ(Face(1)[0].m_nDoor, 0);
    EXPECT_EQ(Face(1)[1].m_nDoor, 1);
    EXPECT_EQ(Face(1)[1].m_nHinge, 1);
    EXPECT_EQ(Face(1)[1].m_nLabourClass, 3);
    EXPECT_EQ(Face(1)[2].m_nDoor, 0); // one door per face
    EXPECT_EQ(Face(3)[1].m_nDoor, 0);
    EXPECT_EQ(s.faces, std::vector<int>{1});
    // Again: that panel is a door already, the next fitting one is taken.
    s.m_bDoorKind = 1;
    s.AssignDoorPanels(module);
    EXPECT_EQ(Face(1)[2].m_nDoor, 2);
}

TEST_F(SectionDoors, SideKindsAndRefusals)
{
    unit.latoispezione = 2; // the other side
    DoorSection &fan = Place(21);
    fan.bothSides = true;
    fan.AssignDoorPanels(module);
    EXPECT_EQ(Face(3)[1].m_nDoor, 1);
    EXPECT_EQ(Face(3)[1].m_nHandle, 11); // fans take the handle of kind 1
    EXPECT_EQ(Face(1)[1].m_nDoor, 1);   // and the opposite side
    EXPECT_EQ(fan.faces, (std::vector<int>{3, 1}));

    DoorSection &coil = Place(3);
    coil.AssignDoorPanels(module);
    EXPECT_EQ(Face(3)[2].m_nHandle, 12); // coils and humidifiers kind 2

    DoorSection &none = Place(10);
    none.m_dDoorWidth = 650; // fits no panel
    const auto before = Face(3);
    none.AssignDoorPanels(module);
    EXPECT_EQ(Face(3)[0].m_nDoor, before[0].m_nDoor);
    // A door needs a panel of the section's least door-panel size, when it has one.
    DoorSection sized(10);
    sized.SetOffer(&unit);
    sized.Calculate(1);
    sized.m_dMinDoorPanelSize = 1.0; // m², more than 0.54
    infoPannelliSezione fresh;
    fresh.m_arrFaces[3].m_arrPanels = {Panel(600, 900)};
    sized.AssignDoorPanels(fresh);
    EXPECT_EQ(fresh.m_arrFaces[3].m_arrPanels[0].m_nDoor, 0);
    sized.m_dMinDoorPanelSize = 0.5;
    sized.AssignDoorPanels(fresh);
    EXPECT_NE(fresh.m_arrFaces[3].m_arrPanels[0].m_nDoor, 0);
}

TEST_F(SectionDoors, EndPanelsWithoutADoor)
{
    DoorSection &s = Place(10);
    s.door = false;
    s.m_bEndFaceFitting = 1;
    unit.m_nSplitMode = 1;
    module.m_arrFaces[0].m_arrPanels = {Panel(982, 982), Panel(982, 982)};
    s.AssignDoorPanels(module); // the first lower section before the split: face index 0
    EXPECT_EQ(module.m_arrFaces[0].m_arrPanels[0].m_bFixed, 1);
    EXPECT_EQ(module.m_arrFaces[0].m_arrPanels[1].m_bFixed, 0);
    EXPECT_EQ(Face(1)[1].m_nDoor, 0);
    // Not calculated: nothing at all.
    s.m_bCalculated = 0;
    s.AssignDoorPanels(module);
    EXPECT_EQ(module.m_arrFaces[0].m_arrPanels[1].m_bFixed, 0);
}

TEST_F(SectionDoors, DoorHeightFromThePanelOrTheStoredOffset)
{
    DoorSection &first = Place(10);
    first.GetLength(); // its computed length, as the unit's calculation leaves it
    class Partitioned : public DoorSection {
    public:
        Partitioned() : DoorSection(11) {}
        int GetPartitionKind(int) override { return 2; }
    };
    Partitioned *second = &PlaceSection(unit, new Partitioned());
    svilPann panel = Panel(600, 700);
    EXPECT_EQ(first.GetDoorHeight(panel), 34 + 700);
    EXPECT_EQ(first.m_dDoorHeightOffset, 700);
    // Not first in its module with a partition: the omega width is added.
    EXPECT_EQ(second->GetDoorHeight(panel), 34 + 700 + 60);
    second->m_bDoorHeightFromPanel = 0;
    panel.m_dH = 100;
    EXPECT_EQ(second->GetDoorHeight(panel), 34 + 760);
}

TEST_F(SectionDoors, WallProfilesAroundADamper)
{
    unit.Base = 3000;
    unit.Altezza = 2000; // inner 2982 x 1982, panel 34
    DoorSection &s = Place(22);
    infoSection damper;
    damper.m_dWidth = 2500;
    damper.m_dHeight = 1000;
    ASSERT_TRUE(s.AddWallProfiles(module, 1, damper));
    const auto &omegas = module.m_arrFaces[0].m_arrOmegas;
    ASSERT_EQ(omegas.size(), 7u);
    EXPECT_EQ(omegas[0].m_dPos, 241 - 34); // left of the opening
    EXPECT_EQ(omegas[1].m_dPos, 241 + 2500);
    EXPECT_EQ(omegas[2].m_dPos, 1491 - 17); // the middle profile of a wide damper
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(omegas[size_t(i)].m_bHorizontal, 0);
        EXPECT_EQ(omegas[size_t(i)].m_dLen, 1982);
    }
    // Below and above the opening, each split in two.
    EXPECT_EQ(omegas[3].m_dStart, 491);
    EXPECT_EQ(omegas[3].m_dPos, 241);
    EXPECT_EQ(omegas[3].m_dLen, 1250 - 17);
    EXPECT_EQ(omegas[4].m_dPos, 241 + 17 + 1250);
    EXPECT_EQ(omegas[5].m_dStart, 1491);
    EXPECT_EQ(omegas[6].m_bHorizontal, 1);
    EXPECT_EQ(omegas[6].m_bNoWidth, 1);

    // A damper almost as wide as the unit leaves no room for profiles.
    unit.Base = 1000;
    infoPannelliSezione narrow;
    damper.m_dWidth = 900;
    s.AddWallProfiles(narrow, 1, damper);
    EXPECT_TRUE(narrow.m_arrFaces[0].m_arrOmegas.empty());
    unit.Base = 3000;
    // On face 3 of a low section the profiles start above the lower line.
    infoPannelliSezione upper;
    damper.m_dWidth = 1000;
    s.AddWallProfiles(upper, 3, damper);
    ASSERT_EQ(upper.m_arrFaces[0].m_arrOmegas.size(), 4u);
    EXPECT_EQ(upper.m_arrFaces[0].m_arrOmegas[0].m_dStart, 34 + 1982);
    EXPECT_EQ(upper.m_arrFaces[0].m_arrOmegas[2].m_dLen, 1000);
}
