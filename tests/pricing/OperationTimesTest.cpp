// Production minutes of the demo multizone section (15): its labour time
// records, the operations on its sheet-metal parts and its accessories.

#include "model/BaseSect.h"
#include "model/EngineHooks.h"
#include "model/Offer.h"
#include "pricing/OperationTimes.h"
#include "support/TestSections.h"

#include "PricedUnit.h"

#include <gtest/gtest.h>

using namespace zolva::test;

namespace {

// Labour rows of the section: 30 min; 10 min under a condition that is 0;
// 10 min set aside. Component times of its parts, the same at any size:
// LAM-MZ bending 3, laser 2, assembly 5 per piece; VITI-MZ assembly 0.5.
const char *const kTimes =
    "INSERT INTO [TEMPI MANODOPERA] (IDTEMPO, IDSEZIONE, CENTROCOSTO, FORMULA, CONDIZIONE, ORDINE, DESCR, "
    "CONDACCANTONA) VALUES (15001, 15, 1, '30', NULL, 1, 'Assembly', NULL), (15002, 15, 2, '10', '0', 2, 'Never', NULL),"
    "(15003, 15, 3, '=5*2', NULL, 3, 'Aside', '1');"
    "INSERT INTO [TEMPI COMPONENTI] (CODICE, IDCC, VMIN, TMIN, VMED, TMED, VMAX, TMAX, DESCR, COND) VALUES "
    "('LAM-MZ', 1, 0, 3, 1000, 3, 5000, 3, 'piega', ''), ('LAM-MZ', 2, 0, 2, 1000, 2, 5000, 2, 'laser', ''),"
    "('LAM-MZ', 7, 0, 5, 1000, 5, 5000, 5, 'montaggio', ''), ('VITI-MZ', 7, 0, 0.5, 10, 0.5, 100, 0.5, 'viti', '')";

} // namespace

TEST(OperationTimes, LabourPartsAndAccessories)
{
    PricedUnit p;
    ASSERT_TRUE(p.open({{SECT_MULTIZONE, 600}}, QString::fromUtf8(kTimes)));
    CBaseSect &s = p.section(0);
    p.buildParts(s);
    s.LoadTimes(-1, false);
    ASSERT_EQ(s.m_arrLabourTimes.size(), 3u);

    // 30 + the sheet (3 + 2 + 0 + 5) + the screws (4 x 0.5).
    EXPECT_DOUBLE_EQ(zolva::pricing::CalcOperationTimes(s), 42.0);
    EXPECT_DOUBLE_EQ(s.m_dProductionMinutes, 42.0);
    EXPECT_DOUBLE_EQ(s.m_arrLabourTimes[0].m_dTime, 30.0);
    EXPECT_DOUBLE_EQ(s.m_arrLabourTimes[1].m_dTime, 0.0);
    EXPECT_DOUBLE_EQ(s.m_arrLabourTimes[2].m_dTime, 0.0);
    EXPECT_DOUBLE_EQ(s.m_arrLabourTimes[2].m_dTimeAside, 10.0);
    // Four records for every counted part, also at 0 minutes; none for a part without pieces.
    int counted = 0;
    for (const CQuotaLamiera &part : s.m_arrSheetParts)
        counted += part.m_arrValues.size() > 14 && part.m_arrValues[14] > 0 ? 1 : 0;
    ASSERT_EQ(s.m_arrPartOperationTimes.size(), size_t(4 * counted));
    EXPECT_EQ(s.m_arrPartOperationTimes[0].m_strDescription, QStringLiteral("PIEGA LAM-MZ"));
    EXPECT_EQ(s.m_arrPartOperationTimes[2].m_strDescription, QStringLiteral("SALDATURA LAM-MZ"));
    EXPECT_EQ(s.m_arrPartOperationTimes[3].m_nCostCentre, 7);
    EXPECT_DOUBLE_EQ(s.m_arrPartOperationTimes[3].m_dTime, 5.0);

    // A part priced apart keeps its records with the minutes set aside.
    s.m_arrSheetParts[0].m_bAlternative = 1;
    EXPECT_DOUBLE_EQ(zolva::pricing::CalcOperationTimes(s), 32.0);
    EXPECT_DOUBLE_EQ(s.m_arrPartOperationTimes[0].m_dTimeAside, 3.0);

    // The last run's texts are taken again only when they are the record's:
    // another operation or part of the same length is written anew.
    s.m_arrPartOperationTimes[0].m_strDescription = QStringLiteral("LASER LAM-MZ");
    s.m_arrPartOperationTimes[1].m_strDescription = QStringLiteral("LASER LAM-XY");
    zolva::pricing::CalcOperationTimes(s);
    EXPECT_EQ(s.m_arrPartOperationTimes[0].m_strDescription, QStringLiteral("PIEGA LAM-MZ"));
    EXPECT_EQ(s.m_arrPartOperationTimes[1].m_strDescription, QStringLiteral("LASER LAM-MZ"));

    // Accessories in ascending id: a formula, a number, an excluded one, one without value.
    const auto accessory = [&](int id, int value, const char *time, bool excluded) {
        CAccessorioInfo a;
        a.m_nIdValAccessorio = value;
        a.m_strTempo = QString::fromUtf8(time);
        a.m_nEscluso = excluded ? 1 : 0;
        s.m_mapAccessori.insert(id, a);
    };
    accessory(5, 50, "15", false);
    accessory(3, 30, "=2*3", false);
    accessory(7, 70, "20", true);
    accessory(9, -1, "", false);
    s.m_mapValueTextIds.insert(50, 700130);
    EXPECT_DOUBLE_EQ(zolva::pricing::CalcOperationTimes(s), 32.0 + 6 + 15);
    ASSERT_EQ(s.m_arrAccessoryTimes.size(), 4u);
    EXPECT_DOUBLE_EQ(s.m_arrAccessoryTimes[0].m_dTime, 6.0);
    EXPECT_EQ(s.m_arrAccessoryTimes[1].m_strDescription, QStringLiteral("Stainless screws"));
    EXPECT_DOUBLE_EQ(s.m_arrAccessoryTimes[2].m_dTime, 0.0);
    EXPECT_DOUBLE_EQ(s.m_arrAccessoryTimes[2].m_dTimeAside, 20.0);
    EXPECT_EQ(s.m_arrAccessoryTimes[2].m_nAccessoryId, 7);
    EXPECT_EQ(s.m_arrAccessoryTimes[2].m_nValueId, 70);
    EXPECT_DOUBLE_EQ(s.m_arrAccessoryTimes[3].m_dTime, 0.0);
    EXPECT_TRUE(s.m_arrAccessoryTimes[3].m_strDescription.isEmpty());
}

// The option texts of a map shared by sections (the catalogue's) are read
// from a sorted copy made once; a changed map, shared or the section's own,
// is read afresh.
TEST(OperationTimes, AnOptionsTextFollowsTheSectionsMapAsItChanges)
{
    PricedUnit p;
    ASSERT_TRUE(p.open({{SECT_MULTIZONE, 600}, {SECT_MULTIZONE, 600}}, QString::fromUtf8(kTimes)));
    CBaseSect &s = p.section(0), &other = p.section(1);
    for (CBaseSect *section : {&s, &other}) {
        section->m_mapAccessori.clear();
        CAccessorioInfo a;
        a.m_nIdValAccessorio = 50;
        a.m_strTempo = QStringLiteral("15");
        section->m_mapAccessori.insert(5, a);
    }
    const auto text = [](CBaseSect &section) {
        zolva::pricing::CalcOperationTimes(section);
        return section.m_arrAccessoryTimes.empty() ? QStringLiteral("(no record)")
                                                   : section.m_arrAccessoryTimes[0].m_strDescription;
    };
    QMap<int, int> catalogue;
    catalogue.insert(50, 700130);
    catalogue.insert(60, 700110);
    s.m_mapValueTextIds = other.m_mapValueTextIds = catalogue;
    EXPECT_EQ(text(s), QStringLiteral("Stainless screws"));
    EXPECT_EQ(text(other), QStringLiteral("Stainless screws"));

    // The section's own map, changed in place.
    s.m_mapValueTextIds.insert(50, 700110);
    EXPECT_EQ(text(s), QStringLiteral("Stainless drip separator"));
    EXPECT_EQ(text(other), QStringLiteral("Stainless screws"));

    // A new shared map, and the first one changed once the catalogue lets it go.
    const QMap<int, int> held = s.m_mapValueTextIds;
    EXPECT_EQ(text(s), QStringLiteral("Stainless drip separator"));
    catalogue.clear();
    other.m_mapValueTextIds.insert(50, 700131);
    EXPECT_EQ(text(other), QStringLiteral("Inspection window"));
    other.m_mapValueTextIds.remove(50);
    EXPECT_EQ(text(other), QString());
    EXPECT_EQ(text(s), QStringLiteral("Stainless drip separator"));
}
