/*
 * Gives tests sections that write and read their own database rows, and builds whole units out of
 * them. A save clears the section's row in its own table, runs the CBaseSect part and then inserts
 * the new row; a load runs the CBaseSect part first and then reads the row, binding columns by
 * position. Coils and fans share two helpers for this, while the recovery coil spells out its
 * longer row. ScopedPersistingSections has to be in place before a unit is built, since it ties
 * section codes to these classes. Both unit builders end with a layout update followed by a
 * calculation of each section.
 */
#include "support/PersistingSections.h"

#include "model/OfferteAccessors.h"
#include "model/SectionPersistence.h"
#include "sections/accessories/AccessoriModuloSect.h"

namespace zolva::test {

using zolva::offerte::DeleteSectionRows;
using zolva::offerte::InsertSectionRow;
using zolva::offerte::LoadSectionRow;

// The value map is filled before the accessory itself is made, because the accessory copies the
// fields of its first value. That first value also becomes the default: 60 for accessory 26 and 70
// for 27.
void AddTestAccessories(CBaseSect &section)
{
    const std::pair<int, std::vector<int>> accessories[] = {{26, {60, 61, 62}}, {27, {70, 71}}};
    for (const auto &[id, values] : accessories) {
        for (int v : values) {
            CValAccessorioInfo value;
            value.m_nIdValAccessorio = v;
            value.m_nIdAccessorio = id;
            value.m_strCodPrezzo = QStringLiteral("ACC%1").arg(v);
            value.m_strTempo = QStringLiteral("T%1").arg(v);
            // Both numbers are derived from the value id: 61 gives 1 and 6.1, 71 gives 1 and 7.1.
            // The first repeats across the two accessories, so m_dVal1 and the texts are what tell
            // such values apart.
            value.m_nValueNumber = v % 10;
            value.m_dVal1 = v / 10.0;
            section.m_mapValAccessori.insert(v, value);
        }
        // Chosen as the catalogue fill chooses it: the accessory carries its value's code, so a unit
        // prices the same before it is saved and after it is loaded again.
        const CValAccessorioInfo chosen = section.m_mapValAccessori.value(values.front());
        CAccessorioInfo info;
        info.m_nDefault = values.front();
        info.m_nIdValAccessorio = values.front();
        info.m_strCodPrezzo = chosen.m_strCodPrezzo;
        info.m_strTempo = chosen.m_strTempo;
        info.m_nValueNumber = chosen.m_nValueNumber;
        info.m_dVal1 = chosen.m_dVal1;
        section.m_mapAccessori.insert(id, info);
    }
}

namespace {

// The key columns every section table starts with, read back by position.
class SectionKeyRow : public CColumnStatus<3> {
public:
    qint32 unitRowId = 0, sectionId = 0;
    std::vector<BindingEntry> GetBindingEntries() override
    {
        // The entries hold the addresses of this object's own fields, so the row has to stay alive
        // and in place while it is being read.
        return {BindingEntry::Long(2, &unitRowId, St(2)), BindingEntry::Long(3, &sectionId, St(3))};
    }
};

// The size 61 is the highest column number bound here (55 + 6), just as SectionKeyRow has 3.
// Binding a later column means raising it.
class RecoveryRow : public CColumnStatus<61> {
public:
    qint32 sectionId = 0;
    qint16 ranghi = 0;
    QString appSpec, appSpec1;
    std::array<double, 7> results{};
    std::vector<BindingEntry> GetBindingEntries() override
    {
        std::vector<BindingEntry> e = {BindingEntry::Long(3, &sectionId, St(3)), BindingEntry::Short(4, &ranghi, St(4)),
                                       BindingEntry::Str(42, &appSpec, 255, St(42)),
                                       BindingEntry::Str(43, &appSpec1, 255, St(43))};
        // Seven adjacent columns, 55 to 61, land in results[0] to results[6].
        // PersistingRecoveryCoil::Load unpacks them by index, so the table's column order, this
        // loop and those assignments have to change together.
        for (int i = 0; i < 7; ++i)
            e.push_back(BindingEntry::Real(55 + i, &results[size_t(i)], St(55 + i)));
        return e;
    }
};

// Replaces the section's row rather than updating it, so saving twice does not pile up rows. The
// chain stops at the first step that fails and returns false; steps already done are not undone
// here. Only the unit key's column name differs between tables, hence keyColumn.
bool saveKeyRow(CBaseSect &s, const QString &table, const char *keyColumn, int unitRowId, int sectionId, int index,
                CDBCmdBase &db)
{
    // The call is qualified to reach the base version directly; a plain s.Save would dispatch to
    // the override that called this helper and recurse without end.
    return DeleteSectionRows(db, table, s) && s.CBaseSect::Save(unitRowId, sectionId, index, db)
           && InsertSectionRow(db, table, {{QLatin1String(keyColumn), unitRowId}, {QStringLiteral("IDSEZOFFERTA"), sectionId}});
}

// Writes to loaded only after both reads succeed, so after a failure the caller's field keeps its
// earlier value, -1 on a new section.
bool loadKeyRow(CBaseSect &s, const QString &table, CDynamicCommand &accessories, int unitRowId, int sectionId,
                int &loaded)
{
    if (!s.CBaseSect::Load(accessories, unitRowId, sectionId))
        return false;
    SectionKeyRow row;
    if (!LoadSectionRow(s, table, sectionId, row))
        return false;
    // The id is taken from the row and not from the argument, so a test can tell which row was
    // really read.
    loaded = row.sectionId;
    return true;
}

// Ignores the section code and takes it only to have the same signature as MakeTyped. It suits
// classes that can be built without being told their type.
template <typename T>
std::unique_ptr<CBaseSect> Make(int)
{
    return std::make_unique<T>();
}
template <typename T>
std::unique_ptr<CBaseSect> MakeTyped(int type)
{
    return std::make_unique<T>(type);
}

} // namespace

// Save and Load both ask here, and the answer depends on m_nType alone, so a coil must have the
// same type at both times to find its row. An electric heater built as a PersistingCoil goes to
// SEZIONE_BATTERIEEVAP along with the DX and condenser coils.
QString PersistingCoil::Table() const
{
    return m_nType == SECT_COOLING_COIL || m_nType == SECT_HEATING_COIL ? QStringLiteral("SEZIONE_BATTERIE")
                                                                        : QStringLiteral("SEZIONE_BATTERIEEVAP");
}

bool PersistingCoil::Save(int unitRowId, int sectionId, int index, CDBCmdBase &db)
{
    return saveKeyRow(*this, Table(), "IDOFFER", unitRowId, sectionId, index, db);
}

bool PersistingCoil::Load(CDynamicCommand &accessories, int unitRowId, int sectionId)
{
    return loadKeyRow(*this, Table(), accessories, unitRowId, sectionId, loadedRowId);
}

// Same steps as for a coil, but this table names its unit key column IDOFFERRIGHE where the coil
// tables have IDOFFER.
bool PersistingFan::Save(int unitRowId, int sectionId, int index, CDBCmdBase &db)
{
    return saveKeyRow(*this, QStringLiteral("SEZIONE_VENTILATORI"), "IDOFFERRIGHE", unitRowId, sectionId, index, db);
}

bool PersistingFan::Load(CDynamicCommand &accessories, int unitRowId, int sectionId)
{
    return loadKeyRow(*this, QStringLiteral("SEZIONE_VENTILATORI"), accessories, unitRowId, sectionId, loadedRowId);
}

bool PersistingRecoveryCoil::Save(int unitRowId, int sectionId, int index, CDBCmdBase &db)
{
    const QString table = QStringLiteral("SEZIONE_BATTERIERECUPERO");
    // Same order as saveKeyRow. Values are matched to columns by name here but read back by number
    // in Load, so a column moved in the table would go unnoticed on saving and show up only on
    // loading.
    return DeleteSectionRows(db, table, *this) && CBaseSect::Save(unitRowId, sectionId, index, db)
           && InsertSectionRow(db, table,
                               {{QStringLiteral("IDOffer"), unitRowId},
                                {QStringLiteral("IDSezOfferta"), sectionId},
                                {QStringLiteral("Ranghi"), ranghi},
                                {QStringLiteral("APPSPEC"), appSpec},
                                {QStringLiteral("APPSPEC1"), appSpec1},
                                {QStringLiteral("DPAIR"), dpAir},
                                {QStringLiteral("EFFRECUPERO"), effRecupero},
                                {QStringLiteral("DPOUTRIS"), dpOutRis},
                                {QStringLiteral("TGOUTRIS"), tgOutRis},
                                {QStringLiteral("DPESTERNAERP"), dpEsternaErp},
                                {QStringLiteral("DPESPULSAERP"), dpEspulsaErp},
                                {QStringLiteral("EFFRECUPEROERP"), effRecuperoErp}});
}

bool PersistingRecoveryCoil::Load(CDynamicCommand &accessories, int unitRowId, int sectionId)
{
    if (!CBaseSect::Load(accessories, unitRowId, sectionId))
        return false;
    RecoveryRow row;
    if (!LoadSectionRow(*this, QStringLiteral("SEZIONE_BATTERIERECUPERO"), sectionId, row))
        return false;
    // Members are assigned only once the whole row has been read, so a failed load leaves the
    // recovery values as they were, although the CBaseSect part may already have changed.
    m_nIdSezOfferta = row.sectionId;
    ranghi = row.ranghi;
    appSpec = row.appSpec;
    appSpec1 = row.appSpec1;
    dpAir = row.results[0];
    effRecupero = row.results[1];
    dpOutRis = row.results[2];
    tgOutRis = row.results[3];
    dpEsternaErp = row.results[4];
    dpEspulsaErp = row.results[5];
    effRecuperoErp = row.results[6];
    return true;
}

ScopedPersistingSections::ScopedPersistingSections()
{
    // The member m_sections is constructed before this body runs, so the creators set here come
    // last and take the place of any it installed for the same codes.
    for (int type : {SECT_DX_COIL, SECT_CONDENSER_COIL, SECT_COOLING_COIL, SECT_HEATING_COIL, SECT_ELECTRIC_HEATER})
        SetSectionCreator(type, &MakeTyped<PersistingCoil>);
    SetSectionCreator(SECT_MIXING_BOX_2, &Make<RecirculatingBox>);
    SetSectionCreator(SECT_FAN, &Make<PersistingFan>);
    SetSectionCreator(SECT_JOINT, &Make<WithAccessories<TestJoint>>);
    SetSectionCreator(SECT_INSPECTION, &Make<WithAccessories<TestInspection>>);
    SetSectionCreator(SECT_RECOVERY_COIL, &Make<PersistingRecoveryCoil>);
}

// Adds no cleanup of its own; what happens at the end of the scope is the destruction of
// m_sections.
ScopedPersistingSections::~ScopedPersistingSections() = default;

namespace {

// Quotes, accents and line breaks in every kind of text.
QString text(const QString &base) { return base + QStringLiteral(" l'unità \"Zolva\"\nà è é ì ò ù €"); }

// Expects a section that already holds accessories 26 and 27, as those derived from
// WithAccessories do. The exclusion flag is written straight into the map entry, and only
// accessory 27 ever gets one from here.
void chooseAccessories(CBaseSect &s, int v26, int v27, int excluded27)
{
    s.SetAccessoryValue(26, v26);
    s.SetAccessoryValue(27, v27);
    s.m_mapAccessori[27].m_nEscluso = excluded27;
}

} // namespace

void BuildPersistenceUnit(COffer &unit)
{
    unit.OfferHeaderTexts = {text(QStringLiteral("Cliente")), text(QStringLiteral("Oggetto")), QStringLiteral("Via Verdi 3"),
                             QStringLiteral("Città di Castello"), text(QStringLiteral("Ing."))};
    unit.OfferTerms = {QStringLiteral("Validità 30 gg"), QStringLiteral("Consegna 6 settimane"), QStringLiteral("Pagamento 60 gg"),
                       QStringLiteral("Garanzia 24 mesi"), QStringLiteral("Trasporto 'franco'")};
    // The base text has 17 characters and text() adds 30, so the note comes to 47 * 120 = 5640
    // characters.
    unit.NOTE = text(QStringLiteral("Note dell'offerta")).repeated(120); // beyond any short buffer
    unit.Sconto = 0.93;
    unit.OfferRate = 1.085637;
    unit.BILLINGCURR = QStringLiteral("EUR");
    unit.PRICECURR = QStringLiteral("USD");
    unit.m_strCurrency3 = QStringLiteral("CHF");
    unit.m_strCurrency4 = QStringLiteral("GBP");
    unit.VersioneProgramma = QStringLiteral("3.3.1.43");
    unit.VersioneFileXml = QStringLiteral("XML 12");
    unit.VersionePrezziXml = QStringLiteral("PRZ 7");
    unit.VersioneDatabasePrezzi = QStringLiteral("DB 2024.1");
    unit.IDCliente = 77;
    unit.DataOfferta = QDateTime(QDate(2024, 3, 15), QTime(10, 30));

    // The unit's own values are assigned after this call, so nothing it sets can replace them.
    BuildTestUnit(unit, {});
    unit.IDMacchina = 5;
    unit.IDValuta = 7;
    // Eight decimals, so a column that keeps only four would visibly change the value.
    unit.cambio = 1.23456789;
    unit.Portata = 10000;
    unit.NumeroMacchina = 12;
    unit.sigla = QStringLiteral("ZV 'A' 12");
    unit.Base = 1000;
    unit.Altezza = 1000;
    unit.Alt1 = 900;
    unit.Base1 = 900;
    unit.AltezzaMacchina = 1300;
    unit.IDAhuRip = 6;
    unit.Portatarip = 8000;
    unit.NumeroMacchinaRip = 13;
    unit.siglaRip = QStringLiteral("ZV R");
    unit.Baserip = 1100;
    unit.AltezzaRip = 800;
    unit.Alt1Rip = 700;
    unit.Base1Rip = 1000;
    unit.Verticale = 1;
    unit.m_nSchemaZoom = 80;
    unit.m_dSchemaAspect = 1.234;
    unit.m_bSchemaScaledPrint = false;
    unit.m_bSchemaScaledWidth = true;
    unit.MatInterno = 3;
    unit.MatEsterno = 4;
    unit.Isolante = 2;
    unit.SpessorePannelli = 2;
    unit.Costruzione = 1;
    unit.Viteria = 2;
    unit.Tamponamenti = 3;
    unit.Serie = 4;
    unit.m_nBaseSerie = 4; // a unit of a chosen size: its series and panel code
    unit.m_nBasePanelCode = 2;
    unit.Moltiplicatore = 1.237;
    unit.VanoTecnico = 1;
    unit.NMACCHINE = 2;
    unit.ESECUZIONE = 1;
    unit.Basamento = 1;
    unit.latoispezione = 2;
    unit.latoattacchi = 3;
    unit.AUTOGIUNZIONE = 1;
    unit.matBacinella = 2;
    unit.maxvelair = 4.5;
    unit.TIPOVENT = 2;
    unit.TIPObac = 3;
    unit.Anodizzato = 1;
    unit.VITERIAEBULL = 2;
    unit.IMBALLO = 2;
    unit.profilatointerno = 2;
    unit.chiusure = 2;
    unit.TIPOTETTO = 3;
    unit.OCCHIELLI = 1;
    unit.WBATT = 555;
    unit.TIPOEUROVENT = 2;
    unit.WCZolva0 = 9;
    // These two differ from each other and from Base and Altezza (1000), so a mix-up between the
    // size columns and their copies would show.
    unit.altbkp = 1001;
    unit.basebkp = 1002;
    unit.TETTOINCLINATO = 2;
    unit.IDMacchinaReale = 105;
    unit.PrezzoMacchina = 12345.678;
    unit.COMFORT = 1;
    unit.HYGIENE = 1;
    unit.TRANSFERPRICE = 999.991;
    unit.MPM = QStringLiteral("MPM 'Italia'");
    unit.CLASSESERRANDE = 2;
    unit.ARI = 1;
    unit.EXTRAPREZZOECUSTOM = 50.5;
    unit.STATOFILTRI = 3;
    unit.TAG = text(QStringLiteral("Tag"));
    unit.DISABILITALATERALEF9 = 1;
    unit.OPZIONEGRANDEZZA = 1;
    unit.PORTATAMANUM = 2;
    unit.PORTATARIPUM = 3;
    unit.ECO = 1;
    unit.REGOLAZIONE = 1;
    unit.REGOLAZIONEPRZSEP = 1;
    unit.PREZZOREGOLAZIONE = 77.7;
    unit.TEMPDRYSUM = 32.5;
    unit.TEMPWETSUM = 24.25;
    unit.TEMPDEWSUM = 18.75;
    // The one negative value among the four temperatures, so the sign has to survive as well.
    unit.TEMPWDRYSUM = -5.5;
    unit.COUNTRY = 12;
    unit.PLACE = 345;
    unit.TAGLIOTERMICO = 1;
    unit.RIFERIMENTO = text(QStringLiteral("Rif."));
    unit.NOTETEC = text(QStringLiteral("Note tecniche")).repeated(60); // well beyond 999 characters
    unit.m_dErpRecoveryEfficiency = 73.456;
    unit.Velgas = 3.456;

    // The accessory choices vary from section to section: this coil takes 61 and an excluded 71,
    // the box 62 and 70, the fan the default 60 with 71. Rows attached to the wrong section
    // therefore do not match.
    auto *cooling = AddTestSection<PersistingCoil>(unit, SECT_COOLING_COIL, -1, 650);
    cooling->Tgin = 28.5;
    cooling->m_dTgin2 = 26.25;
    cooling->m_bTgin2Set = 1;
    cooling->SetUpperLevel(true);
    cooling->m_nNoEurovent = 1;
    chooseAccessories(*cooling, 61, 71, 1);

    auto *box = AddTestSection<RecirculatingBox>(unit, SECT_MIXING_BOX_2, -1, 700);
    box->share = 0.4;
    chooseAccessories(*box, 62, 70, 0);

    auto *fan = AddTestSection<PersistingFan>(unit, SECT_FAN, -1, 900);
    fan->m_dTotalPressure = 812.344;
    fan->m_nExtraPressure = 150;
    fan->m_dStaticPressure = 350.5;
    fan->m_dPotAss = 4.321;
    fan->m_nMaxQui = 2018;
    fan->m_nInternalPressure = 420;
    fan->m_dPowerInverter = 5.556;
    fan->m_nSupplier = FAN_EBM_PAPST;
    chooseAccessories(*fan, 60, 71, 0);

    auto *heating = AddTestSection<PersistingCoil>(unit, SECT_HEATING_COIL, -1, 400);
    heating->Tgin = -20.0; // after the supply fan: not the unit's inlet

    CBaseSect *joint = AddTestSection(unit, SECT_JOINT, -1, 90);
    CBaseSect *inspection = AddTestSection(unit, SECT_INSPECTION, -1, 300);
    // Lists the same two sections a second time as user-added ones; no further section is created.
    unit.m_arrExtraJoints = {joint};
    unit.m_arrExtraInspections = {inspection};

    auto *recovery = AddTestSection<PersistingRecoveryCoil>(unit, SECT_RECOVERY_COIL, -1, 450);
    recovery->ranghi = 6;
    recovery->appSpec = text(QStringLiteral("Specifica"));
    recovery->appSpec1 = QStringLiteral("Seconda riga\r\nfine");
    recovery->dpAir = 123.45;
    recovery->effRecupero = 0.5678;
    recovery->dpOutRis = 12.5;
    recovery->tgOutRis = 7.25;
    recovery->dpEsternaErp = 140.0;
    recovery->dpEspulsaErp = 141.5;
    recovery->effRecuperoErp = 0.6125;
    chooseAccessories(*recovery, 61, 70, 0);

    for (int j = 0; j < kPersistenceModules; ++j) {
        unit.AddSection(SECT_MODULE_ACCESSORIES, -1);
        // Fetches the section added just above as the last entry of the list, so no other
        // module-accessory section may be added between the two lines.
        CAccessoriModuloSect &module = *ModuleAccessory(unit, unit.ModuleAccessories().size() - 1);
        przextra line;
        line.m_strDescr = text(QStringLiteral("Sonda modulo %1").arg(j));
        line.m_curPrezzo = COleCurrency::fromRaw(1234567 + j); // 123.4567
        // Quantity, separate-total flag and module number all follow j, so the three lines stay
        // distinct: module 2 gets quantity 4 and a raw price of 1234569, that is 123.4569.
        line.m_nQta = 2 + j;
        line.m_nTotaleSeparato = j;
        line.m_nModulo = j;
        line.m_nTipo = 1;
        module.m_arrExtraPrices.push_back(line);
    }

    // Ownership of the line passes to the unit, and the order of the calls is the order in the
    // list.
    auto extra = [&](const QString &descr, qint64 raw, int separate) {
        auto line = std::make_unique<przextra>();
        line->m_strDescr = descr;
        line->m_curPrezzo = COleCurrency::fromRaw(raw);
        line->m_nTotaleSeparato = separate;
        unit.m_arrExtraPrices.push_back(std::move(line));
    };
    extra(text(QStringLiteral("Trasporto")), 15002500, 0); // 1500.25
    extra(QStringLiteral("Imballo marittimo"), 1, 1);      // 0.0001
    auto gloss = [&](const QString &descr, int price, const QString &body, double discount, int number) {
        auto line = std::make_unique<przgloss>();
        line->m_strDescr = descr;
        line->m_nPrezzo = price;
        line->m_strGlossario = body;
        line->m_dSconto = discount;
        line->m_nNumero = number;
        unit.m_arrGlossary.push_back(std::move(line));
    };
    // The body has 39 characters repeated 1200 times, 46,800 in all or 93,600 bytes as UTF-16.
    // Shortening the text or the count can bring it back under the limit.
    gloss(text(QStringLiteral("Voce")), 12, text(QStringLiteral("Glossario")).repeated(1200), 5, 1); // past 65 568 bytes
    // Covers the opposite extreme: an empty body and no discount.
    gloss(QStringLiteral("Voce 2"), 7, QString(), 0, 2);

    // Comes after all sections and sizes are in place, since both the layout and the calculations
    // work on the finished unit. IDMacchina is 5 by now.
    unit.UpdateSectionLayout(false);
    for (int i = 0; i < unit.GetSectionCount(); ++i)
        unit.GetSection(i)->Calculate(unit.IDMacchina);
}

// Cycles through eight kinds, so section 8 is a cooling coil again. With sections at 0 the unit
// holds just the module-accessory section added at the end, apart from anything BuildTestUnit puts
// in.
void BuildBenchmarkUnit(COffer &unit, int sections)
{
    BuildTestUnit(unit, {});
    unit.Portata = 12000;
    unit.TAG = QStringLiteral("benchmark");
    const int kinds[] = {SECT_COOLING_COIL, SECT_MIXING_BOX_2, SECT_HEATING_COIL, SECT_JOINT, SECT_FAN,
                         SECT_INSPECTION, SECT_RECOVERY_COIL, SECT_DX_COIL};
    for (int i = 0; i < sections; ++i) {
        // Length and accessories follow the index: i = 5 is an inspection of length 450 with
        // values 62 and 71, the latter excluded. A kind that yields no section is skipped but
        // still uses up its index.
        CBaseSect *s = AddTestSection(unit, kinds[i % std::size(kinds)], -1, 400 + 10 * i);
        if (s)
            chooseAccessories(*s, 60 + i % 3, 70 + i % 2, i % 2);
    }
    unit.AddSection(SECT_MODULE_ACCESSORIES, -1);
    unit.UpdateSectionLayout(false);
    for (int i = 0; i < unit.GetSectionCount(); ++i)
        unit.GetSection(i)->Calculate(unit.IDMacchina);
}

} // namespace zolva::test
