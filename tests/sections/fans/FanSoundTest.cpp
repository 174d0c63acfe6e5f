// The fan as the unit's sound source: each side's attenuation, the octave
// sets by fan kind, the casing insulation row and the wall corrections.

#include "FanFixture.h"

#include "db/CachedTables.h"
#include "model/Offer.h"

#include <gtest/gtest.h>

#include <cstring>
#include <tuple>

using namespace zolva::test;

namespace {

// Each test works on the demo fan with a hand-written attenuation table in the shared catalogue
// block, so an expected level can be added up from small round numbers. SetUp keeps a copy of the
// block and TearDown writes it back, because the block outlives the fixture and would carry these
// figures into other tests.
class FanSound : public DemoFanUnit {
protected:
    void SetUp() override
    {
        DemoFanUnit::SetUp();
        // A fatal assertion inside the base SetUp returns from that function alone, so it has to
        // be asked for here before fan is used.
        if (HasFatalFailure())
            return;
        saved = CatalogueBlocks().m_dAttenuazioni;
        // Blanked first, so that a row not written below cannot answer with figures from the
        // loaded catalogue.
        CatalogueBlocks().m_dAttenuazioni.fill(0.0);
        // Each tuple is table position, row id and one flat value for the eight bands. Row 102
        // gives 2 dB per metre, 210 and 211 the inlet and outlet end values 5 and 6, 220 the pair
        // correction 3 and 201 the casing insulation 10.
        for (auto [row, id, band] : {std::tuple{0, 101, 1.0}, {1, 102, 2.0}, {2, 103, 3.0}, {3, 104, 4.0}, {4, 210, 5.0},
                                     {5, 211, 6.0}, {6, 220, 3.0}, {7, 201, 10.0}})
            SetRow(size_t(row), id, band);
        // The four octave sets start at 70, 71, 72 and 73, so the first band of a result tells
        // which set was read.
        for (size_t k = 0; k < 8; ++k) {
            fan->m_fan.inletOctaves[k] = 70.0 + k;
            fan->m_fan.inletOctaves2[k] = 71.0 + k;
            fan->m_fan.outletOctaves[k] = 72.0 + k;
            fan->m_fan.outletOctaves2[k] = 73.0 + k;
        }
        // At row 102's 2 dB per metre, 600 mm gives 1.2 dB and the outlet's 1500 mm gives 3 dB.
        fan->m_dInletLength = 600.0;
        fan->m_dOutletLength = 1500.0;
    }
    void TearDown() override { CatalogueBlocks().m_dAttenuazioni = saved; }
    // A row takes ten cells: the id at offset 0, the eight bands at 1 to 8, and a last cell left
    // as it is. Row 7 therefore begins at cell 70.
    static void SetRow(size_t row, int id, double band)
    {
        CatalogueBlocks().m_dAttenuazioni[row * 10] = id;
        for (size_t k = 1; k <= 8; ++k)
            CatalogueBlocks().m_dAttenuazioni[row * 10 + k] = band;
    }
    // Demo size 3 is 1470 x 1040 mm: 1.53 m², row 102.
    std::array<double, 570> saved{};
};

} // namespace

TEST_F(FanSound, EachSideTakesItsOctaveSetAndItsDamping)
{
    // Side 0.0 takes the inlet figures, while 0.5 and 1.0 take the outlet's. Type 146 reads the
    // second octave sets with the first supplier but the first outlet set with the other one; type
    // 855 reads the first sets, and with the tag "PTE" its outlet side reads the inlet set.
    struct Case {
        double side;
        int fanType;
        const char *tag;
        FanSupplier supplier;
        double source0, attenuation0;
    };
    // Attenuation: 2 dB/m x length + the end row - the source; casing: source - 10 (row 201).
    for (const Case c : {Case{0.0, 146, "", FAN_COMEFRI, 71.0, 1.2 + 5 - 71}, Case{1.0, 146, "", FAN_COMEFRI, 73.0, 3 + 6 - 73},
                         Case{0.5, 146, "", FAN_COMEFRI, 73.0, 3 + 6 - 73}, Case{1.0, 146, "", FAN_NICOTRA_GEBHARDT, 72.0, 3 + 6 - 72},
                         Case{0.0, 855, "", FAN_COMEFRI, 70.0, 1.2 + 5 - 70}, Case{1.0, 855, "", FAN_COMEFRI, 72.0, 3 + 6 - 72},
                         Case{1.0, 855, "PTE", FAN_COMEFRI, 70.0, 3 + 6 - 70}}) {
        SetOption(*fan, 51, c.fanType);
        std::strcpy(fan->m_fan.supplierTag, c.tag);
        fan->m_nSupplier = c.supplier;
        fan->LoadAttenuation(c.side, false);
        EXPECT_DOUBLE_EQ(fan->m_dSoundPower[0], c.source0) << c.side << " " << c.fanType << " " << c.tag;
        // The source is subtracted from the damping, so the result is negative: 1.2 + 5 - 71 =
        // -64.8. It is compared with a tolerance because 1.2 has no exact binary form.
        EXPECT_NEAR(fan->m_dAttenuation[0], c.attenuation0, 1e-12) << c.side << " " << c.fanType;
        EXPECT_DOUBLE_EQ(fan->m_dCasingSound[0], c.source0 - 10.0);
    }
}

TEST_F(FanSound, FaceAreaRowsAtTheirBounds)
{
    // Upper bounds belong to the lower row: 1.0, 3.0 and 6.0 m² still give 101, 102 and 103, and
    // one more millimetre of height, 6.002 m², gives 104.
    struct Case {
        int width, height, row;
    };
    for (const Case c : {Case{1000, 1000, 101}, Case{1500, 2000, 102}, Case{2000, 3000, 103}, Case{2000, 3001, 104}}) {
        // Both width fields and both height fields get the same value, so the result does not hang
        // on which pair is read.
        demo.unit->Base = demo.unit->Baserip = std::int16_t(c.width);
        demo.unit->Altezza = demo.unit->AltezzaRip = std::int16_t(c.height);
        EXPECT_EQ(fan->FaceAreaRow(), c.row) << c.width << "x" << c.height;
    }
    // The face is now in row 104 with 4 dB per metre, but a length of zero takes it out and leaves
    // the end value 5 less the source 71.
    fan->m_dInletLength = 0.0;
    fan->LoadAttenuation(0.0, false);
    EXPECT_DOUBLE_EQ(fan->m_dAttenuation[0], 5.0 - 71.0); // no damping without length
}

TEST_F(FanSound, TheInsulationRowAndTheWallCorrection)
{
    EXPECT_EQ(fan->CasingInsulationRow(), 201); // allowance 50, Isolante 1
    demo.unit->SpessorePannelli = 2;            // allowance 100
    demo.unit->Isolante = 2;
    demo.unit->TAGLIOTERMICO = 1;
    demo.unit->ESECUZIONE = 3;
    EXPECT_EQ(fan->CasingInsulationRow(), 3520);
    // Back to the demo's settings, so that the next loads look for row 201, which the table holds;
    // it has no row 3520.
    demo.unit->SpessorePannelli = 1;
    demo.unit->Isolante = 1;
    demo.unit->TAGLIOTERMICO = 0;
    demo.unit->ESECUZIONE = 0;

    fan->m_nWallFans = 3;
    fan->LoadAttenuation(1.0, false);
    // The correction raises the radiated sound, 73 - 10 + 3 = 66, and lowers the attenuation by
    // the same 3 dB.
    EXPECT_DOUBLE_EQ(fan->m_dCasingSound[0], 73.0 - 10.0 + 3.0);
    EXPECT_NEAR(fan->m_dAttenuation[0], 3 + 6 - 73 - 3.0, 1e-12);
    // Without its insulation row the casing keeps the whole sound.
    CatalogueBlocks().m_dAttenuazioni[7 * 10] = 999;
    // With its id cell overwritten, row 201 is no longer found. The correction of 3 dB drops out
    // together with the insulation, so the result is 73 and not 76.
    fan->LoadAttenuation(1.0, false);
    EXPECT_DOUBLE_EQ(fan->m_dCasingSound[0], 73.0);
}

TEST_F(FanSound, TheAcousticReportLines)
{
    fan->m_nWallFans = 3; // the pair correction applies on both sides
    // Line attenuations are held as negative numbers and printed with the sign turned: -4 appears
    // as 4.0.
    fan->m_dInletBands.fill(-4.0);
    fan->m_dOutletBands.fill(0.0);
    zolva::platform::CCoreGrid grid;
    grid.SetColCount(40);
    int row = 0;
    fan->FormatDataLines(grid, row, false);
    // The row argument is moved on by the call and ends on the last line written.
    ASSERT_EQ(row, grid.GetRowCount());
    QStringList labels, first;
    // Row 1 is the heading, so the lines start at row 2, with the label in column 4 and the first
    // band in column 18.
    for (int r = 2; r <= row; ++r) {
        labels << grid.GetValueRowCol(r, 4);
        first << grid.GetValueRowCol(r, 18);
    }
    EXPECT_TRUE(grid.GetValueRowCol(1, 3).endsWith(QLatin1String(" - attenuation")));
    EXPECT_EQ(labels, (QStringList{QStringLiteral("Inlet sound power"), QStringLiteral("Outlet sound power"),
                                   QStringLiteral("Section attenuation, inlet side"), QStringLiteral("Section attenuation, outlet side"),
                                   QStringLiteral("Fan section attenuation, inlet"), QStringLiteral("Fixed attenuation, inlet"),
                                   QStringLiteral("Casing damping, inlet [mm] 600"), QStringLiteral("Two-fan correction"),
                                   QStringLiteral("Fan section attenuation, outlet"), QStringLiteral("Fixed attenuation, outlet"),
                                   QStringLiteral("Casing damping, outlet [mm] 1500"), QStringLiteral("Two-fan correction"),
                                   QStringLiteral("Radiated noise, inlet"), QStringLiteral("Radiated noise, outlet")}));
    // Sources 71 and 73; line attenuations 4 and 0; the section's own
    // (2 dB/m x length + end row + pair row 3); the radiated sound
    // |source - 10 + 3|.
    EXPECT_EQ(first, (QStringList{QStringLiteral("71.0"), QStringLiteral("73.0"), QStringLiteral("4.0"), QStringLiteral("0.0"),
                                  QStringLiteral("3.2"), QStringLiteral("5.0"), QStringLiteral("1.2"), QStringLiteral("-3.0"),
                                  QStringLiteral("6.0"), QStringLiteral("6.0"), QStringLiteral("3.0"), QStringLiteral("-3.0"),
                                  QStringLiteral("64.0"), QStringLiteral("66.0")}));
    EXPECT_EQ(grid.GetValueRowCol(2, 16), QStringLiteral("dB"));
    // The eighth band of the inlet source: 71 + 7 = 78.
    EXPECT_EQ(grid.GetValueRowCol(2, 39), QStringLiteral("78.0"));
    // Grey components, bold radiated lines.
    EXPECT_EQ(grid.GetStyleRowCol(7, 18).GetTextColor(), QColor(140, 140, 140));
    EXPECT_EQ(grid.GetStyleRowCol(row, 18).GetFontWeight(), 700);
    // The outlet side stays loaded.
    EXPECT_DOUBLE_EQ(fan->m_dSoundPower[0], 73.0);
    // Without length and pair: no damping or correction lines.
    fan->m_nWallFans = 1;
    fan->m_dInletLength = 0.0;
    const int before = row;
    fan->FormatDataLines(grid, row, true);
    // One heading and eleven lines: the fourteen from above less the inlet's casing damping and
    // the two pair corrections. The outlet still has its 1500 mm and keeps its damping line.
    EXPECT_EQ(row - before, 1 + 11);
}
