#include "model/UnitLoader.h"

#include "db/DBCmdBase.h"
#include "platform/Options.h"
#include "model/BaseSect.h"
#include "model/EngineHooks.h"
#include "model/Offer.h"
#include "model/OfferteSql.h"
#include "model/SectionKinds.h"
#include "model/SectionTypes.h"
#include "platform/Messages.h"
#include "platform/OfferDialogs.h"

#include <optional>
#include <vector>

namespace sql = zolva::offerte::sql;
using zolva::platform::MessageBox;

namespace {

bool openRows(CDBCmdBase &db, CDynamicCommand &cmd, const zolva::offerte::Statement &st)
{
    QSqlError error;
    return cmd.Prepare(db.SessionName(), db.Translate(st.sql), &error) && cmd.Execute(st.params, &error);
}

void (*g_makeHolders)(CBaseSect &) = nullptr;

} // namespace

void SetLoadedSectionHolders(void (*make)(CBaseSect &section)) { g_makeHolders = make; }

bool LoadCurrentUnit(COffer &offer, CProgressBar *progress, const SectionAddedCallback &added)
{
    // Each section runs the same few statements of its kind.
    const CPreparedStatements statements;
    CDBCmdBase *db = offer.OffersDatabase();
    CDynamicCommand rows, accessories;
    if (!db || !openRows(*db, rows, offer.BuildSectionSelect())) {
        MessageBox(QStringLiteral("Can't open selected offer"));
        return false;
    }
    const double advanced = GetOptionValue(QStringLiteral("SHOWADVOPTION"));
    const bool fixedLengths = advanced == 1.0 || advanced == 2.0;

    // Every section row first: the sections' own loads run queries of their
    // own on the same connection, which a server's pending rows would not
    // survive.
    struct SectionRow {
        int sectionId, type, mtop, create;
        std::optional<int> fixedLength, noEurovent;
    };
    // Columns: IDSezOfferta, IDOfferRighe, IDSezione, Posizione, Crea, MTOP,
    // LENCUSTOM, NOEUROVENT.
    std::vector<SectionRow> sectionRows;
    for (; !rows.IsEOF(); rows.MoveNext())
        sectionRows.push_back({rows.GetLong(1), rows.GetLong(3), rows.GetLong(6), rows.IsNull(5) ? 0 : rows.GetLong(5),
                               rows.IsNull(7) ? std::nullopt : std::optional<int>(rows.GetLong(7)),
                               rows.IsNull(8) ? std::nullopt : std::optional<int>(rows.GetLong(8))});
    rows.Close();
    // Each section reads its own rows from the start of the unit's.
    accessories.KeepRows();
    if (!openRows(*db, accessories, {sql::kSelectSectionAccessories, {offer.IDOfferRighe}})) {
        MessageBox(QStringLiteral("Can't open selected offer"));
        return false;
    }

    // The machine ids as they were when the load started: the sections are
    // sized before their rows are read, so that a stored selection (a rated
    // coil, say) is what the unit keeps.
    const int supplyMachine = offer.IDMacchina, returnMachine = offer.IDAhuRip, split = offer.PosRipresa;
    bool ok = true;
    offer.m_bLoading = 1;
    offer.m_arrUnloadedSectionTypes.clear();
    for (const SectionRow &row : sectionRows) {
        // Rows with Crea set belong to a section of the list (the linked
        // boxes of a mixing box), which reads them back itself.
        if (row.create != 0)
            continue;
        CBaseSect *section = offer.AddSection(row.type, -1);
        if (!section) {
            MessageBox(QStringLiteral("Impossibile aggiungere nuova sezione"));
            offer.m_arrUnloadedSectionTypes.push_back(row.type);
            ok = false;
            continue;
        }
        if (added && !added(*section)) {
            offer.m_bLoading = 0;
            return false;
        }
        // The module accessories have no forms.
        if (g_makeHolders && section->m_nType != SECT_MODULE_ACCESSORIES)
            g_makeHolders(*section);
        // The options of its catalogue, as its form's grid fills them for
        // a window: the stored values are read into them.
        if (section->m_mapAccessori.isEmpty())
            section->LoadCatalogueAccessories(section->m_nType);
        // Their forms list the options of another catalogue type; the
        // opening without a window holds the same ones.
        if (section->m_nType == SECT_PLENUM_2)
            section->LoadCatalogueAccessories(SECT_PLENUM);
        else if (section->m_nType == SECT_MIXING_BOX_2)
            section->LoadCatalogueAccessories(SECT_MIXING_BOX_1);
        if (IRecoverySection *recovery = section->AsRecovery())
            for (int d = 0; d < 3; ++d)
                if (CBaseSect &damper = recovery->OwnedDamper(d); damper.m_mapAccessori.isEmpty())
                    damper.LoadCatalogueAccessories(damper.m_nType);
        if (fixedLengths && row.fixedLength && *row.fixedLength > -1)
            section->m_nFixedLength = *row.fixedLength;
        section->SetUpperLevel(row.mtop != 0);
        if (row.noEurovent)
            section->m_nNoEurovent = *row.noEurovent;
        section->m_nIdSezOfferta = row.sectionId;
        if (section->GetPosition() - 1 < split) {
            if (returnMachine >= 1)
                section->Calculate(returnMachine);
        } else if (supplyMachine >= 1) {
            section->Calculate(supplyMachine);
        }
        bool loaded = section->Load(accessories, offer.IDOfferRighe, row.sectionId);
        if (loaded && section->HasValidLinkedSection())
            loaded = section->m_pControlsOptions->Load(accessories, offer.IDOfferRighe, row.sectionId);
        if (!loaded) {
            offer.m_arrUnloadedSectionTypes.push_back(row.type);
            ok = false;
        }
        if (progress)
            progress->StepIt();
    }
    accessories.Close();

    if (!offer.LoadExtraJointsAndInspections(*db, offer.IDOfferRighe))
        ok = false;
    if (!offer.LoadModuleExtraPrices(offer.IDOfferRighe)) {
        MessageBox(QStringLiteral("Can't open selected Extra Acc Modulo"));
        ok = false;
    }
    offer.m_bLoading = 0;
    offer.RecalculateAllSections();
    // The casing modules of the loaded sections (the module accessories read above keep their settings).
    PricingHooks().LayoutModules(offer, false);
    AppState().m_bBusy = false;
    return ok;
}

bool SaveCurrentOffer(COffer &offer, CProgressBar *progress, bool forbidNewOffer)
{
    const zolva::platform::OfferSaveChoice choice =
        zolva::platform::ChooseOfferSave(offer.IDOffer != -1, forbidNewOffer);
    if (choice == zolva::platform::OfferSaveChoice::Cancelled)
        return false;
    offer.ApplySaveChoice(choice);
    return offer.SaveOffer(progress);
}
