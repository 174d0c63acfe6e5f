// The rotary heat recovery in the offers database, on both engines: its row
// of selection inputs and its three damper rows, saved and reopened, saved
// twice, with other units' rows between its id and its dampers', with the
// stored values that take defaults, and saved before it was calculated.

#include "RecoveryStore.h"

#include "platform/Options.h"
#include "sections/recovery/RecupRotativoSect.h"
#include "sections/recovery/SerrandeSect.h"

#include <gtest/gtest.h>

using namespace zolva::test;
using zolva::platform::OfferSaveChoice;

namespace {

// 60 characters with an apostrophe.
const QString kDesignation = QStringLiteral("RI AL 1200 N 1 TN - l'esecuzione speciale con cassa 2500 mm ");

// One fixture for the rotary section: the base is given the section class and its type code. The
// tests save one offer object, then read it back through a second one built from the database, so
// an expected value cannot come from memory left over from the save.
class RotaryStore : public RecoveryStore<CRecupRotativoSect, SECT_ROTARY_RECOVERY> {
protected:
    // A cell filter, then the rotary section with a chosen wheel.
    std::unique_ptr<COffer> BuildUnit(bool calculated = true)
    {
        CRecupRotativoSect *r = nullptr;
        // NewUnit also sets r to the unit's rotary section, which the lines below fill in.
        auto o = NewUnit(r);
        // These inputs differ from what an untouched section holds, such as 31.5 against the
        // constructor's 32.0, so a load that skipped a column would show.
        r->m_dTempEste = 31.5;
        r->m_dUmEste = 45;
        r->m_dTempEstr = 25.5;
        r->m_dUmEstr = 55;
        r->m_dMinRend = 68;
        r->m_nTipoRend = 3;
        r->m_nMarca = RECOVERY_HOVAL;
        r->m_nPassoAlette = 2;
        r->m_nStampaVerifica = 1;
        r->m_nResultIndex = 4;
        r->m_chosen.designation = kDesignation;
        r->m_chosen.valid = 1;
        r->m_chosen.price = 6000;
        // The flag decides whether the save writes a row of selection inputs; the three damper
        // rows are written either way.
        r->m_bCalculated = calculated ? 1 : 0;
        return o;
    }
    CRecupRotativoSect *Rotary(COffer &o) { return Section(o); }
    // An empty condition counts the whole table.
    int Count(const QString &table, const QString &where, const QVariantList &params)
    {
        return m_db->Count(table, where, params);
    }
    // Ascending order matters: the tests pair entry i of this list with Damper(i). A query that
    // fails to open gives an empty list, which the size checks then catch.
    std::vector<int> DamperIds(int unitRowId)
    {
        std::vector<int> ids;
        CDBOfferte &db = m_db->Db();
        if (db.OpenQuery(QStringLiteral("SELECT IDSezOfferta FROM offerta_sezioni WHERE IDOfferRighe = %1 AND "
                                        "IDSezione = 27 AND Crea = 1 ORDER BY IDSezOfferta")
                             .arg(unitRowId)))
            for (; !db.m_cmd.IsEOF(); db.m_cmd.MoveNext())
                ids.push_back(db.m_cmd.GetLong(1));
        db.m_cmd.Close();
        return ids;
    }
};

} // namespace

TEST_P(RotaryStore, InputsAndDamperRowsComeBack)
{
    auto a = BuildUnit();
    a->ApplySaveChoice(OfferSaveChoice::NewOffer);
    ASSERT_TRUE(a->SaveOffer(nullptr)) << qPrintable(boxes());
    EXPECT_EQ(DamperIds(a->IDOfferRighe).size(), 3u);
    EXPECT_EQ(Count(QStringLiteral("SEZIONE_RECUP_ROTATIVO"), QString(), {}), 1);
    // The column keeps the first 49 of the designation's 60 characters. The match on the whole cut
    // text also shows that the apostrophe was stored intact.
    EXPECT_EQ(Count(QStringLiteral("SEZIONE_RECUP_ROTATIVO"), QStringLiteral("MODELLO = ?"), {kDesignation.left(49)}),
              1);
    // The section keeps the id it was saved under.
    const int savedId = Rotary(*a)->m_nIdSezOfferta;
    EXPECT_EQ(Count(QStringLiteral("SEZIONE_RECUP_ROTATIVO"), QStringLiteral("IDSEZOFFERTA = ?"), {savedId}), 1);

    auto b = Reopened(a->IDOffer, a->IDOfferRighe);
    // The filter and the rotary section. The dampers have rows in offerta_sezioni too, but must
    // not come back as sections of the unit.
    ASSERT_EQ(b->GetSectionCount(), 2);
    EXPECT_TRUE(b->m_arrUnloadedSectionTypes.empty());
    CRecupRotativoSect *r = Rotary(*b);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->m_dTempEste, 31.5);
    EXPECT_EQ(r->m_dUmEstr, 55);
    EXPECT_EQ(r->m_dMinRend, 68);
    EXPECT_EQ(r->m_nTipoRend, 3);
    EXPECT_EQ(r->m_nMarca, RECOVERY_HOVAL);
    EXPECT_EQ(r->m_nPassoAlette, 2);
    EXPECT_EQ(r->m_nStampaVerifica, 1);
    // The chosen wheel is not restored as a valid choice; only its stored, cut name returns, in
    // m_strLoadedModel.
    EXPECT_EQ(r->m_chosen.valid, 0);
    EXPECT_EQ(r->m_strLoadedModel, kDesignation.left(49));
    const std::vector<int> ids = DamperIds(b->IDOfferRighe);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(r->Damper(i).m_nIdSezOfferta, ids[size_t(i)]) << i;

    // Saved twice in one session: still one row, three dampers.
    b->ApplySaveChoice(OfferSaveChoice::CurrentUnit);
    // Set by hand because an uncalculated section writes no row of inputs, and the counts below
    // need one.
    r->m_bCalculated = 1;
    ASSERT_TRUE(b->SaveOffer(nullptr)) << qPrintable(boxes());
    ASSERT_TRUE(b->SaveOffer(nullptr)) << qPrintable(boxes());
    EXPECT_EQ(Count(QStringLiteral("SEZIONE_RECUP_ROTATIVO"), QString(), {}), 1);
    EXPECT_EQ(DamperIds(b->IDOfferRighe).size(), 3u);
}

TEST_P(RotaryStore, StoredValuesTakeTheirDefaults)
{
    auto a = BuildUnit();
    a->ApplySaveChoice(OfferSaveChoice::NewOffer);
    ASSERT_TRUE(a->SaveOffer(nullptr)) << qPrintable(boxes());
    // The text is the SET part of an UPDATE, and the check looks at the section as reloaded after
    // it.
    struct Case {
        const char *set;
        void (*check)(const CRecupRotativoSect &);
    };
    // The cases share one row and nothing is reset between them, so a column set by one case keeps
    // its value in the next unless that case sets it again.
    const Case cases[] = {
        {"MARCA = 2",
         [](const CRecupRotativoSect &r) {
             // A stored make of 2 is not kept: it loads as -1, and the result index with it.
             EXPECT_EQ(r.m_nMarca, -1);
             EXPECT_EQ(r.m_nResultIndex, -1);
         }},
        {"MARCA = NULL, TIPOREND = NULL, PASSOALETTE = NULL, STAMPAVERIFICA = NULL",
         [](const CRecupRotativoSect &r) {
             EXPECT_EQ(r.m_nMarca, RECOVERY_TERVALO);
             EXPECT_EQ(r.m_nTipoRend, 1);
             EXPECT_EQ(r.m_nPassoAlette, 1);
             EXPECT_EQ(r.m_nStampaVerifica, 0);
         }},
        {"MARCA = 0, PASSOALETTE = 0, STAMPAVERIFICA = 0.5, MINREND = 0",
         [](const CRecupRotativoSect &r) {
             EXPECT_EQ(r.m_nMarca, RECOVERY_TERVALO);
             // Zero and NULL differ here: a stored 0 stays 0, while NULL in the case above becomes
             // 1. For the make both give Tervalo.
             EXPECT_EQ(r.m_nPassoAlette, 0);
             // 0.5 has to load as 1, so the value must not be truncated to an integer.
             EXPECT_EQ(r.m_nStampaVerifica, 1);
             // A minimum efficiency of 0 is replaced by the program's option.
             EXPECT_EQ(r.m_dMinRend, GetOptionValue(QStringLiteral("MINRENDROTATIVO")));
         }},
    };
    for (const Case &c : cases) {
        ASSERT_TRUE(m_db->Exec(QStringLiteral("UPDATE SEZIONE_RECUP_ROTATIVO SET %1").arg(QLatin1String(c.set))))
            << c.set;
        auto b = Reopened(a->IDOffer, a->IDOfferRighe);
        ASSERT_TRUE(Rotary(*b)) << c.set;
        // The checks fail inside a lambda shared by no other case, so the trace adds the SET text
        // that led there.
        SCOPED_TRACE(c.set);
        c.check(*Rotary(*b));
    }
}

TEST_P(RotaryStore, DampersAreFoundWhenOtherRowsTookTheIdsBetween)
{
    auto a = BuildUnit();
    a->ApplySaveChoice(OfferSaveChoice::NewOffer);
    ASSERT_TRUE(a->SaveOffer(nullptr)) << qPrintable(boxes());
    // Another unit's rows between the section's id and its dampers' ids.
    const std::vector<int> ids = DamperIds(a->IDOfferRighe);
    ASSERT_EQ(ids.size(), 3u);
    // Both tables carry the damper's id and must move together. With ids 11, 12 and 13 the dampers
    // become 5011, 5012 and 5013, still in the same order.
    for (int id : ids)
        for (const char *table : {"offerta_sezioni", "SEZIONE_ACCESSORI"})
            ASSERT_TRUE(m_db->Exec(QStringLiteral("UPDATE %1 SET IDSezOfferta = IDSezOfferta + 5000 WHERE IDSezOfferta = ?")
                                       .arg(QLatin1String(table)),
                                   {id}));
    // With a first damper id of 11 this row gets 1011, below the moved dampers. It has their
    // section type and Crea value, so only the unit's row id tells it apart.
    ASSERT_TRUE(m_db->Exec(QStringLiteral("INSERT INTO offerta_sezioni (IDSezOfferta, IDOfferRighe, IDSezione, Posizione, "
                                          "Crea, MTOP) VALUES (?, ?, 27, 2, 1, 0)"),
                           {ids[0] + 1000, a->IDOfferRighe + 77}));
    auto b = Reopened(a->IDOffer, a->IDOfferRighe);
    CRecupRotativoSect *r = Rotary(*b);
    ASSERT_TRUE(r);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(r->Damper(i).m_nIdSezOfferta, ids[size_t(i)] + 5000) << i;
}

TEST_P(RotaryStore, SavedUncalculatedTheSectionHasNoRowAndReopens)
{
    auto a = BuildUnit(false);
    a->ApplySaveChoice(OfferSaveChoice::NewOffer);
    ASSERT_TRUE(a->SaveOffer(nullptr)) << qPrintable(boxes());
    EXPECT_EQ(Count(QStringLiteral("SEZIONE_RECUP_ROTATIVO"), QString(), {}), 0);
    EXPECT_EQ(DamperIds(a->IDOfferRighe).size(), 3u);
    auto b = Reopened(a->IDOffer, a->IDOfferRighe);
    // A missing row of inputs does not count as a section that failed to load.
    EXPECT_TRUE(b->m_arrUnloadedSectionTypes.empty());
    CRecupRotativoSect *r = Rotary(*b);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->m_dTempEste, 32.0); // the constructor's values
    EXPECT_EQ(r->m_nMarca, RECOVERY_TERVALO);
}

// TEST_P bodies run only once the suite is instantiated, which this does for each engine.
ZOLVA_OFFERTE_ENGINES(RotaryStore);
