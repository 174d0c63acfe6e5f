// The silencer over the demo catalogue: row indexes and octave bands,
// lengths, price codes of both executions with the baffle sizing, weights
// by column, the stored-offer rewrite of its options, report codes and a
// size without a row.

#include "DemoSections.h"

#include "model/SectionFactory.h"
#include "sections/silencers/Silenziatore.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

using namespace zolva::test;

namespace {

std::unique_ptr<CBaseSect> CreateSilencer(int) { return std::make_unique<CSilenziatore>(); }

// The filter types get test sections because a filter ahead of the silencer changes its length.
struct Silencers : ::testing::Test {
    void SetUp() override
    {
        ASSERT_TRUE(demo.open(machinesSql()));
        SetSectionCreator(SECT_SILENCER, &CreateSilencer);
        for (int type = SECT_CARBON_FILTER; type <= SECT_ROTARY_FILTER; ++type)
            SetSectionCreator(type, TestSectionCreator(type));
    }
    // Giving each column its own number as weight lets the weight test tell which column was read.
    // Machine 105 loses its row for the test of size 5.
    virtual QString machinesSql() const
    {
        // Size 103: column k of the weights holds k kg.
        return QStringLiteral("UPDATE [PESI SILENZIATORI] SET VALORE2 = 2, VALORE3 = 3, VALORE4 = 4, VALORE5 = 5, VALORE6 = 6, "
                              "VALORE7 = 7, VALORE8 = 8, VALORE9 = 9, VALORE10 = 10, VALORE11 = 11, VALORE12 = 12 "
                              "WHERE IDMACCHINA = 103;"
                              "DELETE FROM SILENZIATORE WHERE IDMacchina = 105");
    }
    // The options are set without OnAccessoryChanged, so 224 and 228 stay as given and are not
    // rewritten. Callers recalculate before they read catalogue values.
    CSilenziatore *Add(int model, int attenuation)
    {
        auto *s = dynamic_cast<CSilenziatore *>(demo.Add(SECT_SILENCER));
        s->SetAccessoryValue(83, model);
        s->SetAccessoryValue(84, attenuation);
        return s;
    }
    COffer &unit() { return *demo.unit; }
    DemoSections demo;
};

} // namespace

TEST_F(Silencers, RowIndexesBandsAndReportCodes)
{
    struct Case {
        int model, attenuation, row;
        const char *length, *gap, *thickness, *value;
    };
    const Case cases[] = {
        {225, 227, 1, "900", "100", "200", "23"},
        {226, 227, 2, "1500", "100", "200", "36"},
        {525, 526, 7, "2100", "120", "350", "41"},
        {817, 526, 8, "600", "120", "350", "17"},
        {224, 228, 0, "800", " ", " ", "0"},
        {999, 0, 0, "0", "/", "/", "0"},
    };
    CSilenziatore *s = Add(225, 227);
    // One silencer goes through all the cases without a recalculation, so the row index and the
    // report codes must follow the options at once.
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.model << "/" << c.attenuation);
        s->SetAccessoryValue(83, c.model);
        s->SetAccessoryValue(84, c.attenuation);
        EXPECT_EQ(s->RowIndex(), c.row);
        EXPECT_EQ(ReportCode(*s, 1), QLatin1String(c.length));
        EXPECT_EQ(ReportCode(*s, 2), QLatin1String(c.gap));
        EXPECT_EQ(ReportCode(*s, 3), QLatin1String(c.thickness));
        EXPECT_EQ(ReportCode(*s, 4), QLatin1String(c.value));
        // Fills m_dAttenuation for the present options; without it the array would still hold the
        // previous case's bands.
        s->LoadAttenuation(20.0, false);
        for (int band = 0; band < 8; ++band) {
            EXPECT_EQ(ReportCode(*s, 30 + band), QString::number(CSilenziatore::AttenuationRow(c.row)[size_t(band)]));
            EXPECT_EQ(s->m_dAttenuation[size_t(band)], CSilenziatore::AttenuationRow(c.row)[size_t(band)]);
        }
    }
    s->SetAccessoryValue(83, 817);
    s->SetAccessoryValue(84, 526);
    // The loop compares the codes with the table itself, so two plain numbers pin row 8 down: code
    // 30 + band makes 33 band 3 and 30 band 0.
    EXPECT_EQ(ReportCode(*s, 33), QStringLiteral("16"));
    EXPECT_EQ(ReportCode(*s, 30), QStringLiteral("4"));
}

TEST_F(Silencers, LengthsAndPriceCodesOfAnOrdinaryUnit)
{
    CSilenziatore *s = Add(226, 227);
    demo.Recalculate();
    ASSERT_TRUE(s->IsCalculated());
    EXPECT_EQ(s->GetLength(), 1500);
    EXPECT_EQ(s->m_nPressureDropIndex, 18); // the model's row of the drops
    EXPECT_DOUBLE_EQ(s->GetPressureDrop(0), 60.0);
    // The code is built from machine, model length and a letter for the attenuation: M for 227, A
    // for 526.
    EXPECT_EQ(s->PriceCode(), QStringLiteral("SIL-%1-1500-M").arg(unit().IDMacchina));

    unit().DeleteAllSections();
    demo.Add(SECT_BAG_FILTER);
    s = Add(225, 526);
    demo.Recalculate();
    EXPECT_EQ(s->GetLength(), 1050); // 900 + 150 behind a filter
    s->m_bCalculated = 0; // calculated anew for machine 12
    s->Calculate(12);
    // The code keeps the model's 900 mm although the section is 1050 mm long; the 150 mm behind a
    // filter is not part of the priced silencer.
    EXPECT_EQ(s->PriceCode(), QStringLiteral("SIL-12-900-A"));
    s->CalcPrice();
    ASSERT_EQ(s->m_arrPriceItems.size(), 2u);
    EXPECT_EQ(s->m_arrPriceItems[0].m_dQuantity, 1.0);

    // Attenuation 228: 800 mm whatever the model, its own drop index.
    s->SetAccessoryValue(84, 228);
    // The extra 150 mm still applies: 800 + 150, with the model left at 225.
    EXPECT_EQ(s->GetLength(), 950);
    EXPECT_EQ(s->m_nPressureDropIndex, 16);
}

TEST_F(Silencers, BafflesOfExecutionTypeThree)
{
    unit().ESECUZIONE = 3;
    CSilenziatore *s = Add(226, 227);
    s->SetAccessoryValue(283, 890);
    demo.Recalculate();
    // Column 2 is the baffle height in execution type 3.
    s->m_dBaffleHeight = 1200;
    // Execution type 3 adds the 150 mm without a filter ahead, while the price code below keeps
    // the baffle's own 1500.
    EXPECT_EQ(s->GetLength(), 1650);
    EXPECT_EQ(s->PriceCode(), QStringLiteral("SETTOth.200-L1500 H1200 FG"));

    struct Case {
        int attenuation, width, flow, height, most, byWidth, count;
    };
    // The count is the smallest of three: by width, by airflow and the catalogue limit. The pitch
    // is thickness plus gap, 350 + 120 = 470 or 200 + 100 = 300. Width rounds to the nearest,
    // airflow rounds up, so 3.47 needs 4. The 416 667 mm2 carry 18000 m3/h, or 5 m3/s, at 12 m/s.
    const Case cases[] = {
        // (2000 - 470) / 470 + 1 = 4.26 -> 4; 18000 m3/h: 416 667 / 1000 / 120 = 3.47 -> 4.
        {526, 2000, 18000, 1000, 9, 4, 4},
        {526, 2000, 18000, 1000, 2, 4, 2}, // the column-12 limit
        // (1470 - 300) / 300 + 1 = 4.9 -> 5; 10000 m3/h: 231 481 / 1500 / 100 = 1.54 -> 2.
        {227, 1470, 10000, 1500, 9, 5, 2},
        {227, 1470, 10000, 0, 9, 5, 0}, // no baffle height: no baffles
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.attenuation << " " << c.width << " " << c.height << " " << c.most);
        s->SetAccessoryValue(84, c.attenuation);
        unit().Base = unit().Baserip = std::int16_t(c.width);
        unit().Portata = c.flow;
        s->m_dBaffleHeight = c.height;
        // Both limits are set because the attenuation decides which thickness, and so which limit,
        // counts.
        s->m_nMax200 = s->m_nMax350 = c.most;
        s->CalcPrice();
        EXPECT_EQ(s->m_nBafflesByWidth, c.byWidth);
        EXPECT_EQ(s->m_nBaffles, c.count);
        EXPECT_EQ(s->GetFormulaVariable(QStringLiteral("NSETTO"), 0.0), c.count);
        EXPECT_EQ(s->m_arrPriceItems[0].m_dQuantity, c.count);
    }
    // Depends on the last case, which left the baffle height at 0.
    EXPECT_EQ(s->GetFormulaVariable(QStringLiteral("HSETTO"), 0.0), 0.0);
    s->SetAccessoryValue(84, 526);
    s->SetAccessoryValue(283, 892);
    s->m_dBaffleHeight = 900;
    EXPECT_EQ(s->PriceCode(), QStringLiteral("SETTOth.350-L1500 H900 DR+F"));
}

TEST_F(Silencers, WeightsByModelAndClass)
{
    CSilenziatore *s = Add(225, 227);
    demo.Recalculate();
    // Read once and used for every case, as the base weight must not change with model or
    // attenuation.
    const double own = s->CBaseSect::GetWeight();
    // The weight is also the column number: 227 reads columns 2 to 5 and 11, 526 reads 6 to 8 and
    // 12. An unknown model reads column 3 with 526 and weighs nothing with 227.
    const std::tuple<int, int, double> cases[] = {
        {224, 227, 2}, {225, 227, 3}, {226, 227, 4}, {525, 227, 5}, {817, 227, 11},
        {225, 526, 6}, {226, 526, 7}, {525, 526, 8}, {817, 526, 12}, {999, 526, 3}, {999, 227, 0},
    };
    for (const auto &[model, attenuation, kg] : cases) {
        s->SetAccessoryValue(83, model);
        s->SetAccessoryValue(84, attenuation);
        EXPECT_NEAR(s->GetWeight(), own + kg, 1e-9) << model << "/" << attenuation;
    }
}

TEST_F(Silencers, StoredShortModelAndLowClassReadAsTheirSuccessors)
{
    CSilenziatore *s = Add(224, 228);
    // Reporting a change of the model alone must rewrite both options, 224 to 225 and 228 to 227.
    s->OnAccessoryChanged(83, 224);
    EXPECT_EQ(s->Model(), 225);
    EXPECT_EQ(s->Attenuation(), 227);
}

TEST_F(Silencers, ASizeWithoutARowIsNotCalculated)
{
    CSilenziatore *s = Add(226, 227);
    demo.Recalculate();
    // Shows that the area was loaded for the first size, so the zero at the end proves that a
    // failed calculation clears the old values.
    ASSERT_GT(s->m_dArea226, 0.0);
    demo.SetSize(5, 10000);
    demo.Recalculate();
    EXPECT_FALSE(s->IsCalculated());
    // A silencer that is not calculated answers -1 as its length, which keeps it apart from a real
    // length of 0.
    EXPECT_EQ(s->GetLength(), -1);
    EXPECT_EQ(s->GetWeight(), 0.0);
    EXPECT_EQ(s->m_dArea226, 0.0);
    EXPECT_EQ(s->m_nMax200, 0);
}
