/*
 * Keeps the tables of the offers database as one in-memory description, from which both the SQL
 * that creates them and the answers about column places, types and sizes are taken. buildTables
 * fills the description once, on the first call of OfferteTables, and it is shared unchanged from
 * then on. For creation, the list runs through createTable and createIndex, then through
 * TranslateJetSql for the server's dialect, and CreateOfferteTables executes the result in one
 * transaction. For saving, BindValue looks a column up by name and shapes the value to the type
 * that typeText declares for that dialect, so the two must change together. The order of columns
 * in a list is part of the contract, because Position derives a column's place from it.
 */
#include "model/OfferteSchema.h"

#include "db/DBCmdBase.h"

#include <QDate>
#include <QDateTime>
#include <QSqlError>
#include <QSqlQuery>

#include <cmath>

using zolva::db::SqlDialect;

namespace zolva::offerte {

namespace {

using T = ColumnType;

// These small builders leave size and defaultValue unset where they do not apply; createTable
// takes a null defaultValue to mean that no DEFAULT clause is written. The name is kept as a bare
// pointer, so it has to be a string literal or something else that outlives the table list.
Column counter(const char *n) { return {n, T::Counter}; }
Column lng(const char *n) { return {n, T::Long}; }
Column sht(const char *n) { return {n, T::Short}; }
Column dbl(const char *n) { return {n, T::Double}; }
// An amount with four decimals. Its storage differs by server, a scaled integer on SQLite and a
// decimal elsewhere, so values for such a column have to go through CurrencyParam, directly or by
// way of BindValue.
Column cur(const char *n) { return {n, T::Currency}; }
// The size ends up in VARCHAR(n) and is also the limit CutToColumn applies, counted in UTF-16
// units. It must be at least 1, since CutToColumn looks at the last character of the cut text.
Column txt(const char *n, int size) { return {n, T::Text, size}; }
Column memo(const char *n) { return {n, T::Memo}; }
Column date(const char *n) { return {n, T::Date}; }
// Works on its own copy of the column and hands that back, so it can wrap another builder in a
// list. The value is raw SQL placed after DEFAULT without quoting: lng("IDAGENZIA") with "1"
// becomes "IDAGENZIA INTEGER DEFAULT 1", while a text default would have to bring its own quotes.
Column withDefault(Column c, const char *value)
{
    c.defaultValue = value;
    return c;
}

// A section kind's own table: the row id, the unit row id under the name the
// child-table list gives it, and the section row id; the section kinds add
// their columns after these.
Table sectionTable(const char *name, const char *keyColumn, const char *indexName)
{
    // These three columns take positions 1 to 3, so the first column a caller appends is at
    // position 4. The index covers the unit row id, the key by which a unit's section rows are
    // found.
    return {name, {counter("IDRIGA"), lng(keyColumn), lng("IDSEZOFFERTA")}, {{indexName, {QString::fromLatin1(keyColumn)}}}};
}

// A column's position is its place in the list plus one. Inserting, removing or moving a column
// shifts the ones after it, which breaks the tables read back by position and makes Position
// disagree with a database that was created earlier. The order of the tables is the order in which
// they are created.
std::vector<Table> buildTables()
{
    std::vector<Table> t;

    // The offer header. Positions 3, 5, 6, 8 and 11 are the header texts,
    // 14-16, 18 and 19 the commercial terms; 7 the user who saved it; 4 is
    // not bound; 12 the agency, 1 for every offer the program inserts.
    t.push_back({"OFFERTE",
                 {counter("IDOffer"), date("DataOfferta"), txt("CLIENTE", 255), lng("IDCliente"), txt("INDIRIZZO", 255),
                  txt("LOCALITA", 255), txt("OPER", 50), txt("ATTENZIONE", 255), sht("Anno"), sht("Progr"),
                  txt("RIFERIMENTO", 255), withDefault(lng("IDAGENZIA"), "1"), dbl("SCONTO"), txt("CONSEGNA", 80), txt("PAGAMENTO", 80),
                  txt("GARANZIA", 80), memo("NOTE"), txt("VALIDITA", 80), txt("TRASPORTO", 80), txt("BILLINGCURR", 50),
                  dbl("CAMBIO"), txt("PRICECURR", 50), txt("NATION", 255), txt("VALUTA", 50), sht("BILLINGCURRPOS"),
                  txt("VALUTASTAMPA", 50), txt("VERSIONEPROGRAMMA", 50), txt("VERSIONEFILEXML", 50),
                  txt("VERSIONEPREZZIXML", 50), txt("VERSIONEDATABASEPREZZI", 50), sht("InputGuid")},
                 // Two offers of one year never share a number; imported
                 // offers without a number (-999) stay out of it.
                 {{"OFFERTE_NUMERO", {QStringLiteral("Anno"), QStringLiteral("Progr")}, true, "Progr > 0"}}});

    // The unit rows. 48 holds the technical notes, 49, 61 and 113 columns
    // the program never uses, 97-112 the Ecodesign figures of the INSERT.
    t.push_back({"OFFERTE_RIGHE",
                 {counter("IDOfferRighe"),
                  lng("IDMacchina"),
                  lng("IDOffer"),
                  txt("VALIDITA", 80),
                  txt("RIFERIMENTO", 80),
                  txt("CONSEGNA", 80),
                  txt("PAGAMENTO", 80),
                  txt("GARANZIA", 80),
                  txt("TRASPORTO", 80),
                  lng("IDValuta"), // 10
                  dbl("cambio"),
                  lng("Portata"),
                  lng("NumeroMacchina"),
                  txt("sigla", 20),
                  sht("Base"),
                  sht("Altezza"),
                  sht("Alt1"),
                  sht("Base1"),
                  sht("AltezzaMacchina"),
                  lng("PosRipresa"), // 20
                  lng("IDAhuRip"),
                  lng("Portatarip"),
                  lng("NumeroMacchinaRip"),
                  txt("siglaRip", 20),
                  lng("Baserip"),
                  lng("AltezzaRip"),
                  lng("Alt1Rip"),
                  lng("Base1Rip"),
                  lng("Verticale"),
                  sht("Zoomfactor"), // 30
                  dbl("Rappyx"),
                  sht("PrintScaledPrn"),
                  sht("DrawXScaledPrn"),
                  sht("MatInterno"),
                  sht("MatEsterno"),
                  sht("Isolante"),
                  sht("SpessorePannelli"),
                  sht("Costruzione"),
                  sht("Viteria"),
                  sht("Tamponamenti"), // 40
                  sht("Serie"),
                  dbl("Moltiplicatore"),
                  txt("VALORE43", 80),
                  dbl("Velgas"),
                  sht("VanoTecnico"),
                  dbl("Sconto"),
                  sht("NMACCHINE"),
                  memo("NOTETEC"),
                  lng("VALORE49"),
                  lng("POSMACCHINA"), // 50
                  sht("ESECUZIONE"),
                  sht("Basamento"),
                  sht("latoispezione"),
                  sht("latoattacchi"),
                  sht("AUTOGIUNZIONE"),
                  sht("matBacinella"),
                  dbl("maxvelair"),
                  lng("TIPOVENT"),
                  sht("TIPObac"),
                  sht("Anodizzato"), // 60
                  lng("VALORE61"),
                  sht("VITERIAEBULL"),
                  lng("IMBALLO"),
                  sht("profilatointerno"),
                  sht("chiusure"),
                  sht("TIPOTETTO"),
                  sht("OCCHIELLI"),
                  lng("WBATT"),
                  sht("TIPOEUROVENT"),
                  lng("WCZolva0"), // 70
                  sht("altbkp"),
                  sht("basebkp"),
                  sht("altAssolutiZero"),
                  sht("baseAssolutiZero"),
                  sht("TETTOINCLINATO"),
                  lng("IDMacchinaReale"),
                  dbl("PrezzoMacchina"),
                  txt("VersioneProgramma", 50),
                  txt("VersioneFileXml", 50),
                  txt("VersionePrezziXml", 50), // 80
                  sht("COMFORT"),
                  sht("HYGIENE"),
                  dbl("TRANSFERPRICE"),
                  txt("MPM", 50),
                  sht("CLASSESERRANDE"),
                  sht("ARI"),
                  dbl("EXTRAPREZZOECUSTOM"),
                  txt("VersioneDatabasePrezzi", 50),
                  sht("STATOFILTRI"),
                  txt("UUID", 60), // 90
                  txt("TAG", 254),
                  sht("DISABILITALATERALEF9"),
                  sht("OPZIONEGRANDEZZA"),
                  sht("PORTATAMANUM"),
                  sht("PORTATARIPUM"),
                  sht("ECO"),
                  dbl("PresStatTotMac"),
                  dbl("PresStatAgg"),
                  dbl("PresStatVent"),
                  dbl("PotAssInv"), // 100
                  dbl("DPM5"),
                  dbl("DPF7"),
                  dbl("EFFERP"),
                  lng("MAXQUI"),
                  dbl("PotAss"),
                  dbl("PresStaticaMacchina"),
                  dbl("MinTgIn"),
                  dbl("GetTempIn"),
                  dbl("MixFactor"),
                  dbl("BaseInterna"), // 110
                  dbl("AltInterna"),
                  sht("IsBrushless"),
                  lng("VALORE113"),
                  sht("REGOLAZIONE"),
                  dbl("TEMPDRYSUM"),
                  dbl("TEMPWETSUM"),
                  dbl("TEMPDEWSUM"),
                  dbl("TEMPWDRYSUM"),
                  dbl("COUNTRY"),
                  dbl("PLACE"), // 120
                  sht("TAGLIOTERMICO"),
                  sht("REGOLAZIONEPRZSEP"),
                  dbl("PREZZOREGOLAZIONE")},
                 {{"OFFERTE_RIGHE_OFFERTA", {QStringLiteral("IDOffer"), QStringLiteral("POSMACCHINA")}}}});

    // IDSezOfferta, generated here, is the section row id that the section tables carry in their
    // own IDSezOfferta column. The index pairs the unit with Posizione, so the sections of one
    // unit can be fetched in their order without a separate sort.
    t.push_back({"OFFERTA_SEZIONI",
                 {counter("IDSezOfferta"), lng("IDOfferRighe"), lng("IDSezione"), lng("Posizione"), lng("Crea"), lng("MTOP"),
                  lng("LENCUSTOM"), lng("NOEUROVENT")},
                 {{"OFFERTA_SEZIONI_UNITA", {QStringLiteral("IDOfferRighe"), QStringLiteral("Posizione")}}}});

    // Accessory rows have no id of their own and are reached through the unit or through the
    // section. The second index is needed because one that starts with the unit row id does not
    // help a search by section alone.
    t.push_back({"SEZIONE_ACCESSORI",
                 {lng("IDOfferRighe"), lng("IDSezOfferta"), lng("IDAccessorio"), lng("IDValAccessorio"), lng("ESCLUSO")},
                 {{"SEZIONE_ACCESSORI_UNITA", {QStringLiteral("IDOfferRighe")}},
                  {"SEZIONE_ACCESSORI_SEZIONE", {QStringLiteral("IDSezOfferta")}}}});

    // IDOFFERTA holds the unit row id here, not the id of the offer header. The seven columns
    // stand in the order that CExtraPrezziAccessor numbers from 1 to 7. PREZZO is a currency
    // column, unlike the PREZZO of the glossary table, which is a plain integer of whole units.
    t.push_back({"EXTRA_PREZZI",
                 {txt("DESCR", 255), cur("PREZZO"), lng("IDOFFERTA"), sht("TOTALESEPARATO"), lng("QTA"), lng("MODULO"),
                  lng("TIPO")},
                 {{"EXTRA_PREZZI_UNITA", {QStringLiteral("IDOFFERTA")}}}});

    // IDSEZOFFERTA holds the unit row id.
    t.push_back({"OFFERTE GLOSSARIO",
                 {lng("IDSEZOFFERTA"), txt("DESCR", 255), lng("PREZZO"), memo("GLOSSARIO"), sht("SCONTO"), sht("NUMERO")},
                 {{"OFFERTE_GLOSSARIO_UNITA", {QStringLiteral("IDSEZOFFERTA")}}}});

    // One row for each extra joint of a unit, with its own generated id. The index is not unique,
    // so the schema accepts several rows for one unit, and even the same POSIZIONE twice.
    t.push_back({"EXTRA_GIUNZIONI",
                 {counter("IDGIUNZIONE"), lng("IDOFFERRIGHE"), lng("POSIZIONE")},
                 {{"EXTRA_GIUNZIONI_UNITA", {QStringLiteral("IDOFFERRIGHE")}}}});
    t.push_back({"EXTRA_ISPEZIONI",
                 {counter("IDISPEZIONE"), lng("IDOFFERRIGHE"), lng("POSIZIONE")},
                 {{"EXTRA_ISPEZIONI_UNITA", {QStringLiteral("IDOFFERRIGHE")}}}});

    // Twenty-four integer columns, the number that COfferteRegolazioneAccessor keeps a status for.
    // There is no generated id: the row is found by its unit row id, which the caller supplies on
    // insert.
    t.push_back({"OFFERTE_REGOLAZIONE",
                 {lng("IDOFFERRIGHE"), lng("IDCOMBOLINGUA"), lng("IDCOMBODISPLAYREMOTO"), lng("IDCOMBOINTERFACCIA"),
                  lng("IDCOMBOTIPOPORTATA"), lng("IDCOMBOSETPOINT"), lng("IDCOMBOFREECOOLING"),
                  lng("IDCOMBOSONDAQUALITAARIA"), lng("IDCOMBOSERVOONOFF"), lng("IDCOMBOMODOOPERATIVO"),
                  lng("IDCOMBOBATTERIAFREDDA"), lng("IDCOMBOPOSTRISCALDAMENTO"), lng("IDCOMBODEUMIDIFICATIONE"),
                  lng("IDCOMBOBATTERIAPROMISCUA"), lng("IDCOMBORECUPERATORI"), lng("PREZZOSEPARATO"),
                  lng("QE_OPPOSTOISPEZIONE"), lng("QE_SEZIONEINDIPENDENTE"), lng("IDCOMBOCOMMUTAZIONE"), lng("CONTROLLER"),
                  lng("COOLINGFAN"), lng("CONECTIONBOX"), lng("QE_TROPICAL"), lng("VALORE24")},
                 {{"OFFERTE_REGOLAZIONE_UNITA", {QStringLiteral("IDOFFERRIGHE")}}}});

    // The generated id is the fifth column here, not the first. That works because typeText puts
    // PRIMARY KEY on the column itself, and it keeps the table in the same order as the select
    // list of CExtraPrezziRegolazioneAccessor. IDOFFERTA is filled by the caller and is the column
    // the rows are searched by.
    t.push_back({"EXTRA_PREZZI_REGOLAZIONE",
                 {txt("DESCR", 255), cur("PREZZO"), lng("QTA"), lng("IDOFFERTA"), counter("IDEXTRAPREZZI"), lng("PUNTIAI"),
                  lng("PUNTIAO"), lng("PUNTIDI"), lng("PUNTIDO")},
                 {{"EXTRA_PREZZI_REGOLAZIONE_UNITA", {QStringLiteral("IDOFFERTA")}}}});

    // The electric heater: read back by position.
    t.push_back({"SEZIONE_BATTELETTRICA",
                 {counter("IDRIGA"), lng("IDOffer"), lng("IDSezOfferta"), sht("nstadi"), dbl("potenza"), dbl("DELTA"),
                  lng("IdBatteria"), lng("Materiale"), lng("Materialetel"), lng("termostato")},
                 {{"SEZIONE_BATTELETTRICA_UNITA", {QStringLiteral("IDOffer")}}}});
    // The water coil: read back by position, so the order is the format;
    // 45 keeps the request in hundredths, 46 and 47 are never written.
    t.push_back({"SEZIONE_BATTERIE",
                 {counter("IDRIGA"),     lng("IDOffer"),       lng("IDSezOfferta"), sht("Ranghi"),
                  dbl("DpAir"),          dbl("DpLiq"),         dbl("PortataLiq"),   sht("TipoLiq"),
                  dbl("PercGlicole"),    dbl("Tgin"),          dbl("Umgin"),        sht("TipoUmgin"),
                  sht("TipoPortLiq"),    lng("Potenza"),       txt("Sigla", 50),    dbl("Tlin"),
                  dbl("Tlout"),          dbl("Tgout"),         dbl("Umgout"),       sht("TipoBatt"),
                  dbl("PassoAlette"),    sht("TipoTubo"),      sht("TipoAletta"),   sht("TipoPotenza"),
                  dbl("Velliq"),         dbl("Velgas"),        sht("TipoGlic"),     dbl("CIRCUITIDPMAX"),
                  sht("TipoCircuiti"),   dbl("Condensa"),      dbl("RappST"),       lng("NBatt"),
                  sht("Spessore"),       lng("Separatore"),    txt("Collin", 10),   sht("NCircuiti"),
                  dbl("Superficie"),     dbl("PORTATALIQKG"),  dbl("safety"),       lng("TERMOSTATO"),
                  dbl("UMGIN1"),         dbl("TLOUT1"),        lng("MATBAC"),       lng("TIPOSELEZIONE"),
                  lng("VALORE45"),       lng("VALORE46"),      lng("VALORE47"),     sht("TEL")},
                 {{"SEZIONE_BATTERIE_UNITA", {QStringLiteral("IDOffer")}}}});
    // The condensing coil: read back by position; VALORE38 keeps the
    // request in hundredths.
    t.push_back({"SEZIONE_BATTERIECOND",
                 {counter("IDRIGA"),   lng("IDOffer"),     lng("IDSezOfferta"),  sht("Ranghi"),
                  dbl("DpAir"),        dbl("DpLiq"),       dbl("PortataLiq"),    sht("TipoLiq"),
                  dbl("Tgin"),         dbl("Umgin"),       sht("TipoUmgin"),     sht("TipoPortLiq"),
                  lng("Potenza"),      txt("Sigla", 50),   dbl("Tlin"),          dbl("Tlout"),
                  dbl("Tgout"),        dbl("Umgout"),      sht("TipoBatt"),      dbl("PassoAlette"),
                  sht("TipoTubo"),     sht("TipoAletta"),  sht("TipoPotenza"),   dbl("Velliq"),
                  dbl("Velgas"),       lng("NBatt"),       dbl("TempCond"),      dbl("Superficie"),
                  sht("NCircuiti"),    dbl("Surrisc"),     dbl("Sottoraff"),     dbl("Dpliqc"),
                  dbl("Safety"),       sht("NCimp"),       txt("CollIn", 15),    txt("CollOut", 15),
                  lng("TIPOSELEZIONE"), lng("VALORE38"),   lng("VALORE39"),      lng("VALORE40"),
                  sht("tel")},
                 {{"SEZIONE_BATTERIECOND_UNITA", {QStringLiteral("IDOffer")}}}});
    // The direct-expansion coil: read back by position; VALORE43 keeps the
    // request in hundredths.
    t.push_back({"SEZIONE_BATTERIEEVAP",
                 {counter("IDRIGA"),    lng("IDOffer"),       lng("IDSezOfferta"), sht("Ranghi"),
                  dbl("DpAir"),         dbl("DpLiq"),         dbl("PortataLiq"),   sht("TipoLiq"),
                  dbl("Tgin"),          dbl("Umgin"),         sht("TipoUmgin"),    sht("TipoPortLiq"),
                  lng("Potenza"),       txt("Sigla", 50),     dbl("Tlin"),         dbl("Tlout"),
                  dbl("Tgout"),         dbl("Umgout"),        sht("TipoBatt"),     dbl("PassoAlette"),
                  sht("TipoTubo"),      sht("TipoAletta"),    sht("TipoPotenza"),  dbl("Velliq"),
                  dbl("Velgas"),        dbl("PresCond"),      dbl("PresEvap"),     dbl("Condensa"),
                  dbl("RappST"),        lng("NBatt"),         lng("Separatore"),   dbl("Superficie"),
                  sht("Ncircuiti"),     lng("VALORE34"),      dbl("Surrisc"),      dbl("Sottoraff"),
                  dbl("DiametroDistr"), dbl("DPLIQC"),        dbl("SAFETY"),       txt("COLLOUT", 15),
                  lng("MATBAC"),        lng("TIPOSELEZIONE"), lng("VALORE43"),     lng("VALORE44"),
                  sht("NCGAS"),         sht("TEL")},
                 {{"SEZIONE_BATTERIEEVAP_UNITA", {QStringLiteral("IDOffer")}}}});
    // Portata is read as the fourth column: the key columns stay first.
    t.push_back({"SEZIONE_CAMEREMISCELA",
                 {counter("IDRIGA"), lng("IDOFFERRIGHE"), lng("IDSEZOFFERTA"), dbl("Portata")},
                 {{"SEZIONE_CAMEREMISCELA_UNITA", {QStringLiteral("IDOFFERRIGHE")}}}});
    // Same layout as the mixing chamber table: the three key columns first, then the single value
    // of its own, NPARTENZE, as the fourth column.
    t.push_back({"SEZIONE_MULTIZONA",
                 {counter("IDRIGA"), lng("IDOFFERRIGHE"), lng("IDSEZOFFERTA"), sht("NPARTENZE")},
                 {{"SEZIONE_MULTIZONA_UNITA", {QStringLiteral("IDOFFERRIGHE")}}}});
    {
        // The rotary recovery binds ordinals 4-26 in this order.
        Table rotary = sectionTable("SEZIONE_RECUP_ROTATIVO", "IDOFFER", "SEZIONE_RECUP_ROTATIVO_UNITA");
        // Twenty-three columns follow the three key columns, which gives the ordinals 4 to 26. A
        // new column belongs at the end, or the ordinals after it no longer match.
        for (const Column &c :
             {dbl("PORTESTERNA"), dbl("PORTESPULSA"), dbl("TEMPESTERNA"), dbl("TEMPESPULSA"), dbl("URESTERNA"),
              dbl("URESPULSA"), dbl("DPESTERNA"), dbl("DPESPULSA"), dbl("POTENZA"), txt("MODELLO", 50),
              dbl("RENDIMENTO"), sht("POSIZIONE"), dbl("DPIMPOSTATA"), lng("VERIFICA"), dbl("TEMPESTE"),
              dbl("UMESTE"), dbl("TEMPESTR"), dbl("UMESTR"), dbl("STAMPAVERIFICA"), sht("PASSOALETTE"),
              lng("MARCA"), dbl("MINREND"), sht("TIPOREND")})
            rotary.columns.push_back(c);
        t.push_back(rotary);
    }
    {
        // The plate recovery: inputs and the chosen exchanger, read by position;
        // VALORE21, 28, 29 and 36 are read and never written.
        Table plate = sectionTable("SEZIONE_RECUP_STATICO", "IDOFFERRIGHE", "SEZIONE_RECUP_STATICO_UNITA");
        // Forty columns follow the three key columns, so the list ends at position 43. The names
        // of the VALORE columns tell their positions and serve as a check when editing: VALORE21
        // is the 18th entry here, and 18 + 3 = 21.
        for (const Column &c :
             {dbl("PORTESTERNA"), dbl("PORTESPULSA"), dbl("TEMPESTERNA"), dbl("TEMPESPULSA"), dbl("MINREND"),
              dbl("URELESTERNA"), dbl("URELESPULSA"), sht("LARGHBYPASS"), lng("rSINGDOPP"), dbl("rTESPULSA"),
              lng("rURESPULSA"), dbl("rTESTERNA"), lng("rURESTERNA"), dbl("rVESPULSA"), lng("rDPESPULSA"),
              dbl("rVESTERNA"), lng("rDPESTERNA"), dbl("VALORE21"), lng("rPESO"), lng("rLUNGHEZZA"), lng("rALTEZZA"),
              lng("rLUNGHALETTATA"), lng("rLUNGHBYPASS"), dbl("rPOTENZA"), dbl("VALORE28"), dbl("VALORE29"),
              dbl("rPREZZO"), txt("rCODICE", 30), dbl("rRENDIMENTO"), dbl("rRAPPTEMP"), dbl("DPMAX"), lng("POS"),
              dbl("VALORE36"), dbl("TEMPESTE"), dbl("UMESTE"), dbl("TEMPESTR"), dbl("UMESTR"), lng("STAMPAVERIFICA"),
              lng("MARCA"), sht("TIPOREND")})
            plate.columns.push_back(c);
        t.push_back(plate);
    }
    // The steam humidifier's inputs, read by position after the key columns.
    t.push_back({"SEZIONE_UMIDVAPORE",
                 {counter("IDRIGA"), lng("IDOFFER"), lng("IDSEZOFFERTA"), lng("IdProduttore"), dbl("portataVapore"),
                  lng("posComboProduttori"), lng("tipoControllo"), lng("tipoUmidif"), dbl("TGIN"), dbl("UMGIN"),
                  lng("FORNITURA"), dbl("PRESS")},
                 {{"SEZIONE_UMIDVAPORE_UNITA", {QStringLiteral("IDOFFER")}}}});
    // The fan's selection inputs, read by position after the key columns.
    t.push_back({"SEZIONE_VENTILATORI",
                 {counter("IDRIGA"), lng("IDOFFERRIGHE"), lng("IDSEZOFFERTA"), lng("SELPOS"), lng("stautile"),
                  lng("incrpotenza"), lng("marca"), lng("PRESSAGG"), lng("MOTORE"), lng("INVERTIDIS"), lng("VERSPREC"),
                  lng("POSORDINE"), lng("POSRESARRY"), lng("ECODESIGN"), lng("ZWALL"), lng("SERIEVENT")},
                 {{"SEZIONE_VENTILATORI_UNITA", {QStringLiteral("IDOFFERRIGHE")}}}});

    // The run-around coil: its whole row, since the Ecodesign figures of a
    // pair read the result columns 55-61 of the other coil by name.
    t.push_back({"SEZIONE_BATTERIERECUPERO",
                 {counter("IDRIGA"),       lng("IDOffer"),       lng("IDSezOfferta"),   sht("Ranghi"),
                  sht("TipoBatt"),         dbl("PassoAlette"),   sht("TipoTubo"),       sht("TipoAletta"),
                  lng("TipoRecupero"),     lng("NBatt"),         sht("base"),           sht("alt"),
                  dbl("port"),             lng("telaio"),        dbl("tgin"),           dbl("umgin"),
                  lng("marca"),            sht("tipoliq"),       sht("tipoglic"),       dbl("percglicole"),
                  sht("TIPOCIRCUITI"),     dbl("DPMAX"),         sht("RANGHI1"),        sht("TIPOBATT1"),
                  dbl("PASSOALETTE1"),     sht("TIPOTUBO1"),     sht("TIPOALETTA1"),    dbl("TGIN1"),
                  dbl("UMGIN1"),           dbl("PORTATA1"),      dbl("BASE1"),          dbl("ALTEZZA1"),
                  lng("Predisp"),          lng("telaioRec"),     lng("TOLLERANZA"),     sht("NCMANDATA"),
                  sht("NCRIPRESA"),        dbl("PORTATA"),       sht("SEPARATORE"),     lng("TIPOSELEZIONE"),
                  lng("CONVASCA"),         txt("APPSPEC", 255),  txt("APPSPEC1", 255),  lng("SELTUBO"),
                  lng("SELALETTA"),        lng("SELTUBOREC"),    lng("SELALETTAREC"),   lng("SELAHU"),
                  lng("TERMOSTATO"),       lng("FUORITUTTO"),    dbl("EFFMIN"),         lng("DIMCOLLMAN"),
                  lng("DIMCOLLRIP"),       lng("OFFSECONDBATT"), dbl("DPAIR"),          dbl("EFFRECUPERO"),
                  dbl("DPOUTRIS"),         dbl("TGOUTRIS"),      dbl("DPESTERNAERP"),   dbl("DPESPULSAERP"),
                  dbl("EFFRECUPEROERP"),   lng("VALORE62"),      lng("VERIFICAESTIVA"), dbl("TGINSUMMER"),
                  dbl("UMINSUMMER"),       dbl("TGINRECSUMMER"), dbl("UMINRECSUMMER"),
                  // The coil's section id in the offer it was imported from.
                  lng("IDOLDRECUPERO")},
                 {{"SEZIONE_BATTERIERECUPERO_UNITA", {QStringLiteral("IDOffer")}},
                  {"SEZIONE_BATTERIERECUPERO_SEZIONE", {QStringLiteral("IDSezOfferta")}}}});

    {
        // The custom section and the module accessories are read back by position.
        Table custom = sectionTable("SEZIONE_CUSTOM", "IDOFFER", "SEZIONE_CUSTOM_UNITA");
        // After the three key columns these five take positions 4 to 8, the accessory texts below
        // take 9 to 20, and TFN closes the row at 21.
        for (const Column &c : {dbl("PREZZO"), dbl("PESO"), dbl("LUNGHEZZA"), txt("DESCR", 255), dbl("DP")})
            custom.columns.push_back(c);
        // Keeping the loop's bare pointers in the columns is sound because they point to string
        // literals, which live as long as the program; a name composed at run time would leave
        // them dangling.
        for (const char *acc : {"ACC1", "ACC2", "ACC3", "ACC4", "ACC5", "ACC6", "ACC7", "ACC8", "ACC9", "ACC10", "ACC11",
                                "ACC12", "TFN"})
            custom.columns.push_back(txt(acc, 255));
        t.push_back(custom);
        Table module = sectionTable("SEZIONE_ACCMODULO", "IDOFFER", "SEZIONE_ACCMODULO_UNITA");
        // QTA1 lands at position 4 and QTA11 at 14, so the quantity with number n is read at
        // position n + 3.
        for (const char *qta : {"QTA1", "QTA2", "QTA3", "QTA4", "QTA5", "QTA6", "QTA7", "QTA8", "QTA9", "QTA10", "QTA11"})
            module.columns.push_back(dbl(qta));
        t.push_back(module);
    }
    return t;
}

// Gives the declared type of a column for one dialect, before TranslateJetSql has worked on the
// statement. What is declared here has to accept what BindValue sends for the same type and
// dialect.
QString typeText(const Column &c, SqlDialect d)
{
    // There is no default case, so a compiler that checks switches over enumerations can point out
    // a ColumnType added without a branch. Such a type would fall through to the empty string at
    // the end and produce a column with no type.
    switch (c.type) {
    case T::Counter:
        // AUTOINCREMENT: SQLite never gives a deleted row's id again.
        return QStringLiteral("INTEGER PRIMARY KEY AUTOINCREMENT");
    case T::Long:
        return QStringLiteral("INTEGER");
    case T::Short:
        return QStringLiteral("SMALLINT");
    // PostgreSQL has no type called DOUBLE and wants the two-word name.
    case T::Double:
        return d == SqlDialect::Postgres ? QStringLiteral("DOUBLE PRECISION") : QStringLiteral("DOUBLE");
    // SQLite has no exact decimal type and would keep a fractional NUMERIC as a binary
    // floating-point number. The amount is therefore stored there as a whole number of
    // ten-thousandths: 12.50 is kept as 125000. SQL that reads or sums the column on SQLite has to
    // allow for that factor.
    case T::Currency:
        return d == SqlDialect::Sqlite ? QStringLiteral("BIGINT") : QStringLiteral("NUMERIC(19,4)");
    // SQLite accepts the length but does not enforce it, while PostgreSQL refuses a longer text
    // with an error. CutToColumn applies the same limit beforehand, so a long text is stored alike
    // on each server instead of failing on some.
    case T::Text:
        return QStringLiteral("VARCHAR(%1)").arg(c.size);
    case T::Memo:
        return d == SqlDialect::Odbc ? QStringLiteral("NVARCHAR(MAX)") : QStringLiteral("TEXT");
    // SQLite has no date type either: a DATETIME column there simply keeps the text that BindValue
    // writes. TIMESTAMP on PostgreSQL is the type without a time zone, which suits the wall-clock
    // text sent to it.
    case T::Date:
        return d == SqlDialect::Postgres ? QStringLiteral("TIMESTAMP") : QStringLiteral("DATETIME");
    }
    return QString();
}

// Names in the program's own spelling; the session's translation quotes them
// for the server (JetSql.h).
QString createTable(const Table &t, SqlDialect d)
{
    // Builds one line for each column, such as "  IDOffer INTEGER PRIMARY KEY AUTOINCREMENT" or "
    // CLIENTE VARCHAR(255)". No column is declared NOT NULL, so a value left out of an INSERT is
    // stored as NULL unless the column has a default; the readers' column statuses exist to detect
    // that.
    QStringList cols;
    for (const Column &c : t.columns)
        cols << QStringLiteral("  %1 %2").arg(QLatin1String(c.name), typeText(c, d))
                    + (c.defaultValue ? QStringLiteral(" DEFAULT ") + QLatin1String(c.defaultValue) : QString());
    return QStringLiteral("CREATE TABLE %1 (\n%2\n)").arg(t.SqlName(), cols.join(QStringLiteral(",\n")));
}

// For the offer numbers this gives "CREATE UNIQUE INDEX OFFERTE_NUMERO ON OFFERTE (Anno, Progr)
// WHERE Progr > 0", still in the program's spelling. The index columns are names as text and are
// not compared with the table's list here, so a misspelt one shows up when the server runs the
// statement.
QString createIndex(const Table &t, const Index &ix)
{
    QString s = QStringLiteral("CREATE %1INDEX %2 ON %3 (%4)")
                    .arg(ix.unique ? QStringLiteral("UNIQUE ") : QString(), QLatin1String(ix.name), t.SqlName(),
                         ix.columns.join(QStringLiteral(", ")));
    // A condition makes the index partial: rows that fail it are not indexed, and a unique index
    // does not compare them. That is how many offers with Progr -999 can share one year. The
    // condition is raw SQL, and a null pointer means that the index covers the whole table.
    if (ix.where)
        s += QStringLiteral(" WHERE ") + QLatin1String(ix.where);
    return s;
}

} // namespace

// Returns the 1-based place of a column, as the select-list bindings count, or 0 when the table
// has no such column. In OFFERTE, "anno" gives 9. Case is ignored because the program and the
// tables spell the same names differently, so two columns of a table must not differ by case
// alone.
int Table::Position(const QString &column) const
{
    for (size_t i = 0; i < columns.size(); ++i)
        if (column.compare(QLatin1String(columns[i].name), Qt::CaseInsensitive) == 0)
            return int(i) + 1;
    return 0;
}

// The pointer refers into this table's own vector. It stays valid for the tables of OfferteTables,
// which live until the program ends, but not for a Table that is a temporary or that gains columns
// later.
const Column *Table::Find(const QString &column) const
{
    const int p = Position(column);
    return p > 0 ? &columns[size_t(p - 1)] : nullptr;
}

// Brackets are added when the name contains a space: "OFFERTE GLOSSARIO" becomes "[OFFERTE
// GLOSSARIO]", and "OFFERTE" stays as it is. The brackets exist in SQL text only; the stored name
// is plain, which is what FindTable compares with.
QString Table::SqlName() const
{
    const QString n = QLatin1String(name);
    return n.contains(QLatin1Char(' ')) ? QLatin1Char('[') + n + QLatin1Char(']') : n;
}

// The function's static is built on the first call, and C++ guarantees that this happens once even
// if several threads arrive together. The list is const afterwards, which is why FindTable and
// Find can hand out pointers into it.
const std::vector<Table> &OfferteTables()
{
    static const std::vector<Table> tables = buildTables();
    return tables;
}

// Accepts the name as it may stand in SQL: blanks around it, enclosing brackets and any letter
// case. "[offerte glossario]" and "OFFERTE GLOSSARIO" find the same table. The result is null for
// a table outside this schema, which callers must test.
const Table *FindTable(const QString &name)
{
    QString n = name.trimmed();
    if (n.startsWith(QLatin1Char('[')) && n.endsWith(QLatin1Char(']')))
        n = n.mid(1, n.size() - 2);
    for (const Table &t : OfferteTables())
        if (n.compare(QLatin1String(t.name), Qt::CaseInsensitive) == 0)
            return &t;
    return nullptr;
}

// Each table is followed at once by its indexes, because an index can be created only on a table
// that exists. Keep that order if the list is ever split or sorted. The statements carry no
// closing semicolon, so they can be executed one by one; no database is needed to produce them.
QStringList OfferteSchemaStatements(SqlDialect dialect)
{
    QStringList out;
    for (const Table &t : OfferteTables()) {
        out << zolva::db::TranslateJetSql(createTable(t, dialect), dialect);
        for (const Index &ix : t.indexes)
            out << zolva::db::TranslateJetSql(createIndex(t, ix), dialect);
    }
    return out;
}

// The same statements as a text to be run by hand or with a tool. The semicolons that separate
// them are added here, since OfferteSchemaStatements leaves them out.
QString OfferteSchemaScript(SqlDialect dialect)
{
    QString s = QStringLiteral("-- The offer tables of the offers database, rendered from model/OfferteSchema.cpp.\n\n");
    for (const QString &st : OfferteSchemaStatements(dialect))
        s += st + QStringLiteral(";\n\n");
    return s;
}

// Meant for a database that does not hold these tables yet. The statements have no IF NOT EXISTS,
// so an existing table of the same name makes its CREATE fail, and the function returns before the
// commit with the server's message.
Status CreateOfferteTables(CDBCmdBase &db)
{
    if (!db.IsOpen())
        return Error::literal(QStringLiteral("The offers database is not open."));
    // A QSqlDatabase is a handle, and copying it does not open a second connection. The queries
    // below therefore run on the session that db itself uses.
    QSqlDatabase session = db.Session();
    CDBCmdBase::Transaction tx(db);
    // Without an active transaction a failure halfway would leave some of the tables behind, and
    // the next attempt would then stop at the first one that exists. For that reason nothing is
    // executed unless the transaction has really begun.
    if (!tx.isActive())
        return Error::literal(QStringLiteral("Cannot start a transaction on the offers database."));
    // The query object lives for one turn of the loop, so each statement is finished and released
    // before the next one starts and before the commit. The error text quotes the failing
    // statement, because the server's message alone often does not tell which of the many it was.
    for (const QString &st : OfferteSchemaStatements(db.Dialect())) {
        QSqlQuery q(session);
        if (!q.exec(st))
            return Error::literal(QStringLiteral("%1 in: %2"), {q.lastError().text(), st});
    }
    if (!tx.commit())
        return Error::literal(QStringLiteral("Cannot commit the offer tables."));
    return {};
}

// True means that nothing stands in the way: the log is on, or the server is not SQLite and the
// setting does not apply. On SQLite the call has to come outside a transaction, since the switch
// to WAL is refused within one.
bool UseWriteAheadLog(CDBCmdBase &db)
{
    if (db.Dialect() != SqlDialect::Sqlite)
        return true;
    QSqlQuery q(db.Session());
    return q.exec(QStringLiteral("PRAGMA journal_mode=WAL")) && q.next()
           && q.value(0).toString().compare(QLatin1String("wal"), Qt::CaseInsensitive) == 0;
}

// Shapes an amount for the column type that typeText declares. m_cur counts ten-thousandths, so on
// SQLite it goes out unchanged as an integer, and elsewhere it becomes a decimal text without
// passing through a double.
QVariant CurrencyParam(const COleCurrency &amount, SqlDialect dialect)
{
    if (dialect == SqlDialect::Sqlite)
        return QVariant(qlonglong(amount.m_cur));
    // An exact decimal text: the server reads it into NUMERIC(19,4) unchanged.
    const qint64 v = amount.m_cur;
    // Takes the absolute value without overflow. The lowest 64-bit number has no positive
    // counterpart, so negating it directly is undefined; adding 1 first gives 9223372036854775807,
    // and the 1 is put back in unsigned arithmetic. For ordinary values it is the plain magnitude:
    // -125000 gives 125000.
    const quint64 a = v < 0 ? quint64(-(v + 1)) + 1 : quint64(v);
    // The sign is written apart from the digits because the whole part can be zero: -500 has to
    // give "-0.0500", and 0 alone would lose the minus. The fraction is padded to four digits,
    // otherwise 500 would read as "0.500", ten times too much. With -125000 the result is
    // "-12.5000".
    return QStringLiteral("%1%2.%3")
        .arg(v < 0 ? QStringLiteral("-") : QString())
        .arg(a / 10000)
        .arg(a % 10000, 4, 10, QLatin1Char('0'));
}

// Shortens a text to the size its column has in the schema. Text for an unknown table, an unknown
// column or a column that is not of type Text, such as a memo, comes back whole.
QString CutToColumn(const QString &table, const QString &column, const QString &text)
{
    const Table *t = FindTable(table);
    const Column *c = t ? t->Find(column) : nullptr;
    if (!c || c->type != T::Text || text.size() <= c->size)
        return text;
    QString cut = text.left(c->size);
    // Characters beyond the 16-bit range take two units, and a cut can fall between them. If unit
    // 20 of a VARCHAR(20) text is the first of such a pair, it is dropped too and 19 units remain.
    // The text cannot be empty here, because it was longer than a size of at least 1.
    if (cut.back().isHighSurrogate()) // never half a character
        cut.chop(1);
    return cut;
}

// Prepares one value for a bound parameter according to its column's type. A column the schema
// does not know gets its value back unchanged, so a misspelt name raises no error and merely goes
// without the conversion.
QVariant BindValue(const QString &table, const QString &column, const QVariant &value, SqlDialect dialect)
{
    const Table *t = FindTable(table);
    const Column *c = t ? t->Find(column) : nullptr;
    // Null values leave before the switch so that they reach the server as NULL. Sent through the
    // conversions, a null amount would turn into 0, and a reader could no longer tell it from a
    // price of zero.
    if (!c || !value.isValid() || value.isNull())
        return value;
    switch (c->type) {
    case T::Text:
        return CutToColumn(table, column, value.toString());
    case T::Currency:
        // A value that already is a currency keeps its exact integer. Anything else goes through a
        // double and is scaled and rounded to the nearest ten-thousandth, because the product can
        // fall just below the whole number and cutting it off would lose a unit. Text that is not
        // a number counts as 0.
        if (value.metaType() == QMetaType::fromType<COleCurrency>())
            return CurrencyParam(value.value<COleCurrency>(), dialect);
        return CurrencyParam(COleCurrency::fromRaw(std::llround(value.toDouble() * 10000.0)), dialect);
    case T::Date: {
        // Qt's PostgreSQL driver sends a date as an instant in UTC, which the
        // server turns into its own zone's wall clock: the text is stored as
        // it stands. An ODBC timestamp carries no zone already.
        const QDateTime dt = value.toDateTime();
        // Midnight is taken to mean a date without a time and is written with the ten characters
        // of yyyy-MM-dd; half past two in the afternoon adds " 14:30:00". Both forms still sort
        // correctly as text, since the short one is the beginning of the long one. A reader has to
        // accept either.
        if (dialect == SqlDialect::Sqlite)
            return dt.time() == QTime(0, 0) ? dt.date().toString(Qt::ISODate)
                                            : dt.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        // An invalid date becomes NULL here, because formatting it would give an empty text, which
        // PostgreSQL does not accept as a timestamp.
        if (dialect == SqlDialect::Postgres)
            return dt.isValid() ? QVariant(dt.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))) : QVariant();
        return dt;
    }
    // Counters, integers, doubles and memos need no shaping. A memo has no size in the schema, so
    // its text is passed on at full length.
    default:
        return value;
    }
}

} // namespace zolva::offerte
