/*
 * Copies chosen parts of an offer when constructed and writes them back in Restore, as often as it
 * is called. One field list macro generates the row's members, the copying and the restoring, so a
 * field added to the list takes part in all three. Section options are kept by raw section
 * pointer; Restore and HoldsTheOptions look each pointer up among the offer's present sections
 * before following it, so a section that has gone is skipped.
 */
#include "dialogs/UnitSnapshot.h"

#include "model/BaseSect.h"
#include "model/SectionKinds.h"

#include <algorithm>

// The unit row's own values: its sizes and flows, construction options,
// casing, commercial values, climate and the wizard's copy flags.
#define ZOLVA_UNIT_ROW_FIELDS(X)                                                                                        \
    X(IDMacchina) X(IDMacchinaReale) X(IDAhuRip) X(NumeroMacchina) X(NumeroMacchinaRip) X(sigla) X(siglaRip)          \
    X(Portata) X(Portatarip) X(m_nPortataPrev) X(m_nPortataripPrev) X(Base) X(Altezza) X(Alt1) X(Base1) X(Baserip)    \
    X(AltezzaRip) X(Alt1Rip) X(Base1Rip) X(basebkp) X(altbkp) X(m_nBaseSerie) X(m_nBasePanelCode) X(Velgas)          \
    X(VelgasRip) X(AltezzaMacchina) X(Verticale) X(Serie) X(SpessorePannelli) X(ESECUZIONE) X(MatInterno)             \
    X(MatEsterno) X(Isolante) X(Costruzione) X(Viteria) X(Tamponamenti) X(matBacinella) X(CLASSESERRANDE)             \
    X(profilatointerno) X(chiusure) X(TIPObac) X(VITERIAEBULL) X(TIPOTETTO) X(TETTOINCLINATO) X(VanoTecnico)          \
    X(Basamento) X(latoispezione) X(latoattacchi) X(AUTOGIUNZIONE) X(OCCHIELLI) X(Anodizzato) X(HYGIENE) X(ARI)       \
    X(TAGLIOTERMICO) X(COMFORT) X(TIPOVENT) X(IMBALLO) X(maxvelair) X(Moltiplicatore) X(Sconto) X(IDValuta) X(cambio) \
    X(NMACCHINE) X(WBATT) X(WCZolva0) X(TIPOEUROVENT) X(STATOFILTRI) X(PORTATAMANUM) X(PORTATARIPUM)                  \
    X(OPZIONEGRANDEZZA) X(ECO) X(m_bEcoMissing) X(REGOLAZIONE) X(REGOLAZIONEPRZSEP) X(DISABILITALATERALEF9)           \
    X(RIFERIMENTO) X(NOTETEC) X(COUNTRY) X(PLACE) X(TEMPDRYSUM) X(TEMPWETSUM) X(TEMPDEWSUM) X(TEMPWDRYSUM)            \
    X(m_strLocationText) X(m_dPackagingTime) X(m_curLabourRate) X(m_nPriceListValue) X(MaxModuleLength)               \
    X(m_bPriceChanged) X(m_applyToAll)

namespace {

// The sections that hold options: the unit's and a mixing box's linked boxes.
std::vector<CBaseSect *> OptionHolders(const COffer &offer)
{
    // Collected anew at each call, because the sections may have changed since the last one. Empty
    // slots and unlinked boxes are left out, so the result holds no null pointer.
    std::vector<CBaseSect *> holders;
    for (int i = 0; i < offer.GetSectionCount(); ++i) {
        CBaseSect *s = offer.GetSection(i);
        if (!s)
            continue;
        holders.push_back(s);
        if (IMixingBoxSection *box = s->AsMixingBox())
            for (int b = 0; b < 2; ++b)
                if (CBaseSect *linked = box->LinkedBox(b))
                    holders.push_back(linked);
    }
    return holders;
}

bool SameChoices(const QMap<int, CAccessorioInfo> &now, const QMap<int, CAccessorioInfo> &taken)
{
    // Equal sizes plus finding each taken key prove that both maps have the same keys: {5} against
    // {6} passes here but fails at key 5. Of the values, the chosen id and the excluded mark alone
    // are compared; other differences do not count.
    if (now.size() != taken.size())
        return false;
    for (auto it = taken.cbegin(); it != taken.cend(); ++it) {
        const auto held = now.constFind(it.key());
        if (held == now.cend() || held->m_nIdValAccessorio != it->m_nIdValAccessorio || held->m_nEscluso != it->m_nEscluso)
            return false;
    }
    return true;
}

} // namespace

struct CUnitSnapshot::Row {
// decltype gives each copy the type of the offer's own field, so a changed type there needs no
// change here.
#define ZOLVA_DECLARE(name) decltype(COffer::name) name;
    ZOLVA_UNIT_ROW_FIELDS(ZOLVA_DECLARE)
#undef ZOLVA_DECLARE
    COffer::PriceFigures prices;
};

CUnitSnapshot::CUnitSnapshot(const COffer &offer, unsigned parts) : m_parts(parts)
{
    if (parts & PriceInputs) {
        // Null lines are not copied, so the restored list may be shorter than the one that was
        // taken.
        for (const auto &line : offer.m_arrExtraPrices)
            if (line)
                m_extraPrices.push_back(*line);
        for (size_t j = 0; j < offer.ModuleAccessories().size(); ++j) {
            const CAccessoriModuloSect *module = ModuleAccessory(offer, j);
            // A missing module still gets an empty entry, which keeps index j the same in Restore.
            m_modules.push_back(module ? Module{module->m_mapAccessori, module->m_adQuantities, module->m_arrExtraPrices}
                                       : Module{});
        }
        m_dripTray = offer.TIPObac;
    }
    if (parts & UnitRow) {
        m_row = std::make_unique<Row>();
#define ZOLVA_TAKE(name) m_row->name = offer.name;
        ZOLVA_UNIT_ROW_FIELDS(ZOLVA_TAKE)
#undef ZOLVA_TAKE
        m_row->prices = offer.GetPriceFigures();
    }
    if (parts & SectionOptions)
        for (CBaseSect *s : OptionHolders(offer)) {
            const CBaseSect *controls = s->m_pControlsOptions.get();
            // hasControls tells a section without a controls holder from one whose holder has an
            // empty map.
            m_options.push_back({s, s->m_mapAccessori, controls ? controls->m_mapAccessori : QMap<int, CAccessorioInfo>{},
                                 controls != nullptr});
        }
}

// Defined here, where Row is complete: the header merely declares it, and the unique_ptr needs the
// full type to delete it.
CUnitSnapshot::~CUnitSnapshot() = default;

// Sections removed since are passed over and added ones are not looked at. Without SectionOptions
// nothing was taken, so the answer is true.
bool CUnitSnapshot::HoldsTheOptions(const COffer &offer) const
{
    const std::vector<CBaseSect *> now = OptionHolders(offer);
    for (const Options &taken : m_options) {
        if (std::find(now.begin(), now.end(), taken.section) == now.end())
            continue;
        const CBaseSect *controls = taken.section->m_pControlsOptions.get();
        // A controls holder that has appeared or gone counts as a change, even if its map is
        // empty.
        if (!SameChoices(taken.section->m_mapAccessori, taken.own) || (controls != nullptr) != taken.hasControls
            || (controls && !SameChoices(controls->m_mapAccessori, taken.controls)))
            return false;
    }
    return true;
}

void CUnitSnapshot::Restore(COffer &offer) const
{
    if (m_parts & PriceInputs) {
        offer.m_arrExtraPrices.clear();
        // The lines are copied rather than moved, so the snapshot stays whole for another Restore.
        for (const przextra &line : m_extraPrices)
            offer.m_arrExtraPrices.push_back(std::make_unique<przextra>(line));
        // The modules are the ones the dialog found: it adds or drops none.
        for (size_t j = 0; j < offer.ModuleAccessories().size() && j < m_modules.size(); ++j) {
            if (CAccessoriModuloSect *module = ModuleAccessory(offer, j)) {
                module->m_mapAccessori = m_modules[j].options;
                module->m_adQuantities = m_modules[j].quantities;
                module->m_arrExtraPrices = m_modules[j].lines;
            }
        }
        offer.TIPObac = m_dripTray;
    }
    // The row exists only when UnitRow was asked for, so the pointer serves as the test.
    if (m_row) {
#define ZOLVA_PUT(name) offer.name = m_row->name;
        ZOLVA_UNIT_ROW_FIELDS(ZOLVA_PUT)
#undef ZOLVA_PUT
        offer.RestorePriceFigures(m_row->prices);
    }
    if (!m_options.empty()) {
        const std::vector<CBaseSect *> now = OptionHolders(offer);
        for (const Options &taken : m_options) {
            if (std::find(now.begin(), now.end(), taken.section) == now.end())
                continue;
            taken.section->m_mapAccessori = taken.own;
            // The holder's options go back only if it existed then and exists now: one that has
            // gone is not created again, and one made since keeps its options.
            if (CBaseSect *controls = taken.section->m_pControlsOptions.get(); controls && taken.hasControls)
                controls->m_mapAccessori = taken.controls;
        }
    }
}
