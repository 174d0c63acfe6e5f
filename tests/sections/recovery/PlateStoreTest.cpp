// The plate heat recovery in the offers database, on both engines: its row
// of inputs and the stored part of its exchanger, its three damper rows,
// the stored values that take defaults, and a save before it was calculated.

#include "RecoveryStore.h"

#include "sections/recovery/RecupStaticoSect.h"
#include "sections/recovery/SerrandeSect.h"

#include <gtest/gtest.h>

using namespace zolva::test;
using zolva::platform::OfferSaveChoice;

namespace {

// Sends a unit with a plate section through a save and a reopen, then compares what comes back
// with what was set, reading the plate table directly for row counts and stored text. BuildUnit
// fills the section, SaveOffer writes it, and Reopened loads it by the offer and row ids, so the
// save has to come first. The tests count over the whole table, so they rely on it holding no
// other rows at the start.
class PlateStore : public RecoveryStore<CRecupStaticoSect, SECT_PLATE_RECOVERY> {
protected:
    // The inputs differ from what a section without a row reopens with (31.5 against 32.0,
    // PLATE_ERI against PLATE_TERVALO), so a lost value cannot pass as a stored one. The flag
    // decides whether saving writes a plate row.
    std::unique_ptr<COffer> BuildUnit(bool calculated = true)
    {
        CRecupStaticoSect *p = nullptr;
        auto o = NewUnit(p);
        p->m_dPortEsterna = 4800;
        p->m_dTempEste = 31.5;
        p->m_dUmEstr = 55;
        p->m_dMinRend = 68;
        p->m_dUrelEsterna = 85;
        p->m_nLarghBypass = 12;
        p->m_nTipoRend = 3;
        p->m_nMarca = PLATE_ERI;
        p->m_nStampaVerifica = 1;
        p->m_nPos = 2;
        p->m_risultato.SetCode(QStringLiteral("  NB02-05/P01 l'\"esecuzione\" speciale 1234567890"));
        p->m_risultato.urEspulsa = 45.5;
        p->m_risultato.dpEsterna = 191;
        p->m_risultato.prezzo = 950.25;
        p->m_risultato.lunghezza = 700;
        p->m_risultato.rendimentoErp = 71; // not stored
        p->m_bCalculated = calculated ? 1 : 0;
        return o;
    }
    CRecupStaticoSect *Plate(COffer &o) { return Section(o); }
    // An empty condition counts every row of the table.
    int Count(const QString &where, const QVariantList &params)
    {
        return m_db->Count(QStringLiteral("SEZIONE_RECUP_STATICO"), where, params);
    }
};

} // namespace

TEST_P(PlateStore, InputsAndTheStoredExchangerComeBack)
{
    auto a = BuildUnit();
    a->ApplySaveChoice(OfferSaveChoice::NewOffer);
    ASSERT_TRUE(a->SaveOffer(nullptr)) << qPrintable(boxes());
    // 29 characters, safe for a file name, no quotes, trimmed.
    const QString stored = QStringLiteral("NB02-05-P01 lesecuzione");
    EXPECT_EQ(Count(QString(), {}), 1);
    // The cut at 29 counts the two leading blanks and the quote marks, so it falls just before
    // "speciale". The slash then becomes a dash, and dropping the marks and outer blanks leaves 23
    // characters.
    EXPECT_EQ(Count(QStringLiteral("rCODICE = ?"), {stored}), 1);
    EXPECT_EQ(CRecupStaticoSect::StoredCode(QStringLiteral("  NB02-05/P01 l'\"esecuzione\" speciale 1234567890")),
              stored);
    const int savedId = Plate(*a)->m_nIdSezOfferta;
    EXPECT_EQ(Count(QStringLiteral("IDSEZOFFERTA = ?"), {savedId}), 1);

    auto b = Reopened(a->IDOffer, a->IDOfferRighe);
    ASSERT_EQ(b->GetSectionCount(), 2);
    CRecupStaticoSect *p = Plate(*b);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->m_dPortEsterna, 4800);
    EXPECT_EQ(p->m_dTempEste, 31.5);
    EXPECT_EQ(p->m_dUmEstr, 55);
    EXPECT_EQ(p->m_dMinRend, 68);
    EXPECT_EQ(p->m_dUrelEsterna, 85);
    EXPECT_EQ(p->m_nLarghBypass, 12);
    EXPECT_EQ(p->m_nTipoRend, 3);
    EXPECT_EQ(p->m_nMarca, PLATE_ERI);
    EXPECT_EQ(p->m_nStampaVerifica, 1);
    EXPECT_EQ(p->m_nPos, 2);
    EXPECT_EQ(p->m_risultato.Code(), stored);
    // 45.5 loses its fraction and is not rounded up.
    EXPECT_EQ(p->m_risultato.urEspulsa, 45.0); // an integer column
    EXPECT_EQ(p->m_risultato.dpEsterna, 191);
    EXPECT_DOUBLE_EQ(p->m_risultato.prezzo, 950.25);
    EXPECT_EQ(p->m_risultato.lunghezza, 700);
    EXPECT_EQ(p->m_risultato.rendimentoErp, 0.0);
    EXPECT_EQ(p->GetRecoveryEfficiency(0, 0), 0.0);

    // Saved twice in one session: still one row.
    b->ApplySaveChoice(OfferSaveChoice::CurrentUnit);
    // Set by hand because an uncalculated section is saved without a row, and the count below
    // expects one.
    p->m_bCalculated = 1;
    ASSERT_TRUE(b->SaveOffer(nullptr)) << qPrintable(boxes());
    ASSERT_TRUE(b->SaveOffer(nullptr)) << qPrintable(boxes());
    EXPECT_EQ(Count(QString(), {}), 1);
}

TEST_P(PlateStore, StoredSupplierAndKindTakeTheirDefaults)
{
    auto a = BuildUnit();
    a->ApplySaveChoice(OfferSaveChoice::NewOffer);
    ASSERT_TRUE(a->SaveOffer(nullptr)) << qPrintable(boxes());
    struct Case {
        const char *set;
        int marca, tipoRend, pos;
    };
    // The default kind depends on the supplier: 1 for an absent supplier, 2 for 8, 4 for 4, where
    // a stored 0 counts as absent too. A stored 5 is kept. Supplier 3 reads as PLATE_NONE and also
    // turns the saved position 2 into -1.
    const Case cases[] = {
        {"MARCA = NULL, TIPOREND = NULL, STAMPAVERIFICA = NULL", PLATE_TERVALO, 1, 2},
        {"MARCA = 8, TIPOREND = NULL", PLATE_HOVAL, 2, 2},
        {"MARCA = 4, TIPOREND = 0", PLATE_ERI, 4, 2},
        {"MARCA = 3, TIPOREND = 5", PLATE_NONE, 5, -1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.set);
        // No WHERE is needed, as the save left one row. Columns a case does not name keep what the
        // previous case wrote.
        ASSERT_TRUE(m_db->Exec(QStringLiteral("UPDATE SEZIONE_RECUP_STATICO SET %1").arg(QLatin1String(c.set))));
        auto b = Reopened(a->IDOffer, a->IDOfferRighe);
        CRecupStaticoSect *p = Plate(*b);
        ASSERT_TRUE(p);
        EXPECT_EQ(p->m_nMarca, c.marca);
        EXPECT_EQ(p->m_nTipoRend, c.tipoRend);
        EXPECT_EQ(p->m_nPos, c.pos);
    }
}

TEST_P(PlateStore, SavedUncalculatedTheSectionHasNoRowAndReopens)
{
    auto a = BuildUnit(false);
    a->ApplySaveChoice(OfferSaveChoice::NewOffer);
    ASSERT_TRUE(a->SaveOffer(nullptr)) << qPrintable(boxes());
    EXPECT_EQ(Count(QString(), {}), 0);
    // The three damper rows are written even though the plate itself has none.
    EXPECT_EQ(m_db->Count(QStringLiteral("offerta_sezioni"), QStringLiteral("IDSezione = 27 AND Crea = 1 AND MTOP = 0"), {}),
              3);
    auto b = Reopened(a->IDOffer, a->IDOfferRighe);
    CRecupStaticoSect *p = Plate(*b);
    ASSERT_TRUE(p);
    // 31.5 was set before the save, so 32.0 shows the inputs fell back to defaults.
    EXPECT_EQ(p->m_dTempEste, 32.0);
    EXPECT_EQ(p->m_nMarca, PLATE_TERVALO);
    EXPECT_TRUE(p->m_risultato.Code().isEmpty());
}

// TEST_P bodies run only once the suite is instantiated with its parameters.
ZOLVA_OFFERTE_ENGINES(PlateStore);
