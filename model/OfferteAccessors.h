#pragma once

// The record bindings of the offers database: the member that receives
// each column and its status, so a reader tells NULL (an older row, a value
// never written) from a value. The unit row, the offer header and the
// controls option set name their columns (NamedColumn), and their places
// come from the schema (model/OfferteSchema.cpp); the small select lists
// name them by their 1-based position. Texts are cut to their member's
// capacity. ReadBoundRow copies the current row of a command into a binding.

#include "db/DynamicCommand.h"
#include "db/RecordBindings.h"

#include "db/JetSql.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <variant>
#include <vector>

// Copies the current row of the command into the binding's members; a
// column beyond the select list reads as a value that cannot be converted.
void ReadBoundRow(const CDynamicCommand &cmd, CADORecordBinding &binding);

// One column of a record type by its name: the member that holds it and
// what the program does with it. The column's place in the table and the
// size of a text come from the schema (model/OfferteSchema.cpp).
template <typename Record>
struct NamedColumn {
    enum Use { Read = 1, Insert = 2, Both = Read | Insert };
    using Member = std::variant<qint32 Record::*, qint16 Record::*, double Record::*, QString Record::*>;
    const char *name;
    Member member;
    int use = Both;
};

// OFFERTE, read by "SELECT * FROM Offerte WHERE IDOffer=?"; its columns by
// name (IDCliente and IDAGENZIA are not read). The header's own UPDATE names
// its columns in zolva::offerte::sql::kOfferHeaderColumns.
class COfferteAccessor : public CColumnStatus<31> {
public:
    using Column = NamedColumn<COfferteAccessor>;

    qint32 IDOffer = 0;
    QString DataOfferta; // as the server gives it (see Date())
    QString CLIENTE, INDIRIZZO, LOCALITA;
    QString OPER; // the user name; bound, not read
    QString ATTENZIONE;
    qint16 Anno = 0;
    qint16 Progr = 0;
    QString RIFERIMENTO; // the customer's reference
    double SCONTO = 0.0;
    QString CONSEGNA, PAGAMENTO, GARANZIA;
    QString NOTE; // memo
    QString VALIDITA, TRASPORTO;
    // NULL-aware from here on.
    QString BILLINGCURR;
    double CAMBIO = 0.0;
    QString PRICECURR, NATION, VALUTA;
    qint16 BILLINGCURRPOS = 0;
    QString VALUTASTAMPA, VERSIONEPROGRAMMA, VERSIONEFILEXML, VERSIONEPREZZIXML, VERSIONEDATABASEPREZZI;
    qint16 InputGuid = 0;

    // The offer date, whether the server gave a date or its text.
    QDateTime Date() const;
    static const std::vector<Column> &Columns();
    // The status of a column by name.
    bool IsNull(const char *column) const;
    using CColumnStatus<31>::IsNull;
    std::vector<BindingEntry> GetBindingEntries() override;
};

// OFFERTE_RIGHE, read by "SELECT * FROM Offerte_Righe WHERE IDOfferRighe=?"
// and written by the unit row's INSERT. Members bear the names of their
// columns; Columns() pairs each with its column by name, for the load and
// the save alike, so that neither can shift a value into its neighbour's
// column. NOTETEC, VALORE49, VALORE61 and VALORE113 are neither read nor
// written here.
class COfferteRigheAccessor : public CColumnStatus<123> {
public:
    using Column = NamedColumn<COfferteRigheAccessor>;

    qint32 IDOfferRighe = 0;
    qint32 IDMacchina = 0;
    qint32 IDOffer = 0;
    QString VALIDITA, RIFERIMENTO, CONSEGNA, PAGAMENTO, GARANZIA, TRASPORTO;
    qint32 IDValuta = 0;
    double cambio = 0.0;
    qint32 Portata = 0;
    qint32 NumeroMacchina = 0;
    QString sigla;
    qint16 Base = 0, Altezza = 0, Alt1 = 0, Base1 = 0;
    qint16 AltezzaMacchina = 0;
    qint32 PosRipresa = 0;
    qint32 IDAhuRip = 0;
    qint32 Portatarip = 0;
    qint32 NumeroMacchinaRip = 0;
    QString siglaRip;
    qint32 Baserip = 0, AltezzaRip = 0, Alt1Rip = 0, Base1Rip = 0;
    qint32 Verticale = 0;
    qint16 Zoomfactor = 0;
    double Rappyx = 0.0;
    qint16 PrintScaledPrn = 0, DrawXScaledPrn = 0;
    qint16 MatInterno = 0, MatEsterno = 0, Isolante = 0, SpessorePannelli = 0, Costruzione = 0, Viteria = 0,
           Tamponamenti = 0, Serie = 0;
    double Moltiplicatore = 0.0;
    QString VALORE43;
    double Velgas = 0.0;
    qint16 VanoTecnico = 0;
    double Sconto = 0.0;
    qint16 NMACCHINE = 0;
    qint32 POSMACCHINA = 0;
    qint16 ESECUZIONE = 0, Basamento = 0, latoispezione = 0, latoattacchi = 0, AUTOGIUNZIONE = 0, matBacinella = 0;
    double maxvelair = 0.0;
    qint32 TIPOVENT = 0;
    qint16 TIPObac = 0, Anodizzato = 0, VITERIAEBULL = 0;
    qint32 IMBALLO = 0;
    qint16 profilatointerno = 0, chiusure = 0, TIPOTETTO = 0, OCCHIELLI = 0;
    qint32 WBATT = 0;
    qint16 TIPOEUROVENT = 0;
    qint32 WCZolva0 = 0;
    qint16 altbkp = 0, basebkp = 0, altAssolutiZero = 0, baseAssolutiZero = 0, TETTOINCLINATO = 0;
    qint32 IDMacchinaReale = 0;
    double PrezzoMacchina = 0.0;
    QString VersioneProgramma, VersioneFileXml, VersionePrezziXml;
    qint16 COMFORT = 0, HYGIENE = 0;
    double TRANSFERPRICE = 0.0;
    QString MPM;
    qint16 CLASSESERRANDE = 0, ARI = 0;
    double EXTRAPREZZOECUSTOM = 0.0;
    QString VersioneDatabasePrezzi;
    qint16 STATOFILTRI = 0;
    QString UUID, TAG;
    qint16 DISABILITALATERALEF9 = 0, OPZIONEGRANDEZZA = 0, PORTATAMANUM = 0, PORTATARIPUM = 0, ECO = 0;
    // The unit's Ecodesign figures: written, never read back.
    double PresStatTotMac = 0.0, PresStatAgg = 0.0, PresStatVent = 0.0, PotAssInv = 0.0, DPM5 = 0.0, DPF7 = 0.0,
           EFFERP = 0.0;
    qint32 MAXQUI = 0;
    double PotAss = 0.0, PresStaticaMacchina = 0.0, MinTgIn = 0.0, GetTempIn = 0.0, MixFactor = 0.0,
           BaseInterna = 0.0, AltInterna = 0.0;
    qint16 IsBrushless = 0;
    qint16 REGOLAZIONE = 0;
    double TEMPDRYSUM = 0.0, TEMPWETSUM = 0.0, TEMPDEWSUM = 0.0, TEMPWDRYSUM = 0.0;
    double COUNTRY = 0.0, PLACE = 0.0;
    qint16 TAGLIOTERMICO = 0, REGOLAZIONEPRZSEP = 0;
    double PREZZOREGOLAZIONE = 0.0;

    // Every column the program reads or writes, in table order.
    static const std::vector<Column> &Columns();
    // The names of the INSERT's columns, in table order.
    static QStringList InsertColumns();
    // The values of the INSERT's columns, in the same order, as they are
    // bound on that server (texts cut to their column).
    QVariantList InsertValues(zolva::db::SqlDialect dialect) const;
    // The status of a column by name (as CColumnStatus::IsNull by position).
    bool IsNull(const char *column) const;
    using CColumnStatus<123>::IsNull;

    std::vector<BindingEntry> GetBindingEntries() override;
};

// "SELECT IDOFFERRIGHE, RIFERIMENTO, POSMACCHINA, SIGLA FROM Offerte_Righe
// WHERE IDOffer=? ORDER BY POSMACCHINA": the units of an offer.
class COfferteRigheListAccessor : public CColumnStatus<4> {
public:
    qint32 IDOFFERRIGHE = 0; // 1
    QString RIFERIMENTO;     // 2 (80)
    qint32 POSMACCHINA = 0;  // 3
    QString SIGLA;           // 4 (20)
    std::vector<BindingEntry> GetBindingEntries() override;
};

// "SELECT VALIDITA,RIFERIMENTO,CONSEGNA,PAGAMENTO,GARANZIA, TRASPORTO,NOTETEC
// FROM [OFFERTE_RIGHE] WHERE IDOFFERRIGHE = ?": the reference and the notes.
class COfferteRigheNoteAccessor : public CColumnStatus<7> {
public:
    QString RIFERIMENTO; // 2 (80)
    QString NOTETEC;     // 7, memo
    std::vector<BindingEntry> GetBindingEntries() override;
};

// EXTRA_PREZZI: one extra price line.
class CExtraPrezziAccessor : public CColumnStatus<7> {
public:
    QString DESCR;              // 1 (255)
    COleCurrency PREZZO;        // 2
    qint32 IDOFFERTA = 0;       // 3, the unit row id
    qint16 TOTALESEPARATO = 0;  // 4
    qint32 QTA = 0;             // 5
    qint32 MODULO = 0;          // 6
    qint32 TIPO = 0;            // 7
    std::vector<BindingEntry> GetBindingEntries() override;
};

// "SELECT IDSEZOFFERTA,DESCR,PREZZO,GLOSSARIO,SCONTO,NUMERO FROM
// [OFFERTE GLOSSARIO]": one glossary line.
class COfferteGlossarioAccessor : public CColumnStatus<6> {
public:
    // What the glossary text reads into: 65,568 bytes of two-byte characters.
    static constexpr int kGlossarioChars = 65568 / 2;
    qint32 IDSEZOFFERTA = 0; // 1, the unit row id
    QString DESCR;           // 2 (255)
    qint32 PREZZO = 0;       // 3, whole currency units
    QString GLOSSARIO;       // 4, memo
    qint16 SCONTO = 0;       // 5
    qint16 NUMERO = 0;       // 6
    std::vector<BindingEntry> GetBindingEntries() override;
};

// OFFERTE_REGOLAZIONE, "SELECT * FROM OFFERTE_REGOLAZIONE WHERE
// IDOfferRighe=?": the controls option set, its columns by name; 2 to 24
// are NULL-aware.
class COfferteRegolazioneAccessor : public CColumnStatus<24> {
public:
    using Column = NamedColumn<COfferteRegolazioneAccessor>;
    static const std::vector<Column> &Columns();
    qint32 IDOFFERRIGHE = 0, IDCOMBOLINGUA = 0, IDCOMBODISPLAYREMOTO = 0, IDCOMBOINTERFACCIA = 0,
           IDCOMBOTIPOPORTATA = 0, IDCOMBOSETPOINT = 0, IDCOMBOFREECOOLING = 0, IDCOMBOSONDAQUALITAARIA = 0,
           IDCOMBOSERVOONOFF = 0, IDCOMBOMODOOPERATIVO = 0, IDCOMBOBATTERIAFREDDA = 0, IDCOMBOPOSTRISCALDAMENTO = 0,
           IDCOMBODEUMIDIFICATIONE = 0, IDCOMBOBATTERIAPROMISCUA = 0, IDCOMBORECUPERATORI = 0, PREZZOSEPARATO = 0,
           QE_OPPOSTOISPEZIONE = 0, QE_SEZIONEINDIPENDENTE = 0, IDCOMBOCOMMUTAZIONE = 0, CONTROLLER = 0, COOLINGFAN = 0,
           CONECTIONBOX = 0, QE_TROPICAL = 0, VALORE24 = 0;
    std::vector<BindingEntry> GetBindingEntries() override;
};

// "SELECT DESCR, PREZZO, QTA, IDOFFERTA, IDEXTRAPREZZI, PUNTIAI, PUNTIAO,
// PUNTIDI, PUNTIDO FROM EXTRA_PREZZI_REGOLAZIONE WHERE IDOFFERTA = ?".
class CExtraPrezziRegolazioneAccessor : public CColumnStatus<9> {
public:
    QString DESCR;            // 1 (255), NULL-aware
    COleCurrency PREZZO;      // 2
    qint32 QTA = 0;           // 3, NULL-aware
    qint32 IDOFFERTA = 0;     // 4
    qint32 IDEXTRAPREZZI = 0; // 5
    qint32 PUNTIAI = 0, PUNTIAO = 0, PUNTIDI = 0, PUNTIDO = 0; // 6-9, NULL-aware
    std::vector<BindingEntry> GetBindingEntries() override;
};

// Rows of MACCHINE (machines database) with all columns, as the new-unit
// wizard reads sizes; positions 11-14, 21 and 22 are not bound.
class CMacchineAccessor : public CColumnStatus<23> {
public:
    qint32 IDMACCHINAREALE = 0;  // 1
    qint16 IDMACCHINA = 0;       // 2
    QString SIGLA;               // 3 (49)
    qint16 ALTEZZA = 0, BASE = 0; // 4, 5
    qint32 VALORE6 = 0, VALORE7 = 0; // 6, 7
    qint16 ALT1 = 0, BASE1 = 0, DEDUZIONEBASE1 = 0; // 8-10
    qint16 VALORE15 = 0, VALORE16 = 0; // 15, 16
    double TEMPOIMBALLO = 0.0;   // 17
    qint16 VALORE18 = 0;         // 18
    qint32 WCZOLVA0 = 0, VALORE20 = 0; // 19, 20
    QString SIGLAALT;            // 23 (49)
    std::vector<BindingEntry> GetBindingEntries() override;
};
