#pragma once

// The record bindings of the offers database: each names the columns it
// takes by their 1-based position in the table or select list (the order of
// model/OfferteSchema.cpp), the member that receives each column and its
// status, so a reader tells NULL (an older row, a value never written) from
// a value. Texts are cut to their member's capacity. ReadBoundRow copies the
// current row of a command into a binding.

#include "db/DynamicCommand.h"
#include "db/RecordBindings.h"

#include <QDateTime>
#include <QString>

// Copies the current row of the command into the binding's members; a
// column beyond the select list reads as a value that cannot be converted.
void ReadBoundRow(const CDynamicCommand &cmd, CADORecordBinding &binding);

// OFFERTE, read by "SELECT * FROM Offerte WHERE IDOffer=?". Positions 4 and
// 12 are not bound.
class COfferteAccessor : public CColumnStatus<31> {
public:
    qint32 IDOffer = 0;              // 1
    QString DataOfferta;             // 2, as the server gives it (see Date())
    QString CLIENTE;                 // 3
    QString INDIRIZZO;               // 5
    QString LOCALITA;                // 6
    QString UTENTE;                  // 7, bound, not read
    QString ATTENZIONE;              // 8
    qint16 Anno = 0;                 // 9
    qint16 Progr = 0;                // 10
    QString OGGETTO;                 // 11
    double SCONTO = 0.0;             // 13
    QString CONSEGNA;                // 14
    QString PAGAMENTO;               // 15
    QString GARANZIA;                // 16
    QString NOTE;                    // 17, memo
    QString VALIDITA;                // 18
    QString TRASPORTO;               // 19
    QString BILLINGCURR;             // 20, NULL-aware
    double CAMBIO = 0.0;             // 21, NULL-aware
    QString PRICECURR;               // 22, NULL-aware
    QString NATION;                  // 23, NULL-aware
    QString VALUTA;                  // 24, NULL-aware
    qint16 BILLINGCURRPOS = 0;       // 25, NULL-aware
    QString VALUTASTAMPA;            // 26, NULL-aware
    QString VERSIONEPROGRAMMA;       // 27, NULL-aware
    QString VERSIONEFILEXML;         // 28, NULL-aware
    QString VERSIONEPREZZIXML;       // 29, NULL-aware
    QString VERSIONEDATABASEPREZZI;  // 30, NULL-aware
    qint16 InputGuid = 0;            // 31, NULL-aware

    // The offer date, whether the server gave a date or its text.
    QDateTime Date() const;
    std::vector<BindingEntry> GetBindingEntries() override;
};

// OFFERTE_RIGHE, read by "SELECT * FROM Offerte_Righe WHERE IDOfferRighe=?".
// Positions 48, 49, 61 and 97 to 113 are not bound. Members bear the names
// of their columns.
class COfferteRigheAccessor : public CColumnStatus<123> {
public:
    qint32 IDOfferRighe = 0; // 1
    qint32 IDMacchina = 0; // 2
    qint32 IDOffer = 0; // 3
    QString VALIDITA; // 4
    QString RIFERIMENTO; // 5
    QString CONSEGNA; // 6
    QString PAGAMENTO; // 7
    QString GARANZIA; // 8
    QString TRASPORTO; // 9
    qint32 IDValuta = 0; // 10
    double cambio = 0.0; // 11
    qint32 Portata = 0; // 12
    qint32 NumeroMacchina = 0; // 13
    QString sigla; // 14
    qint16 Base = 0; // 15
    qint16 Altezza = 0; // 16
    qint16 Alt1 = 0; // 17
    qint16 Base1 = 0; // 18
    qint16 AltezzaMacchina = 0; // 19
    qint32 PosRipresa = 0; // 20
    qint32 IDAhuRip = 0; // 21
    qint32 Portatarip = 0; // 22
    qint32 NumeroMacchinaRip = 0; // 23
    QString siglaRip; // 24
    qint32 Baserip = 0; // 25
    qint32 AltezzaRip = 0; // 26
    qint32 Alt1Rip = 0; // 27
    qint32 Base1Rip = 0; // 28
    qint32 Verticale = 0; // 29
    qint16 Zoomfactor = 0; // 30
    double Rappyx = 0.0; // 31
    qint16 PrintScaledPrn = 0; // 32
    qint16 DrawXScaledPrn = 0; // 33
    qint16 MatInterno = 0; // 34
    qint16 MatEsterno = 0; // 35
    qint16 Isolante = 0; // 36
    qint16 SpessorePannelli = 0; // 37
    qint16 Costruzione = 0; // 38
    qint16 Viteria = 0; // 39
    qint16 Tamponamenti = 0; // 40
    qint16 Serie = 0; // 41
    double Moltiplicatore = 0.0; // 42
    QString VALORE43; // 43
    double Velgas = 0.0; // 44
    qint16 VanoTecnico = 0; // 45
    double Sconto = 0.0; // 46
    qint16 NMACCHINE = 0; // 47
    qint32 POSMACCHINA = 0; // 50
    qint16 ESECUZIONE = 0; // 51
    qint16 Basamento = 0; // 52
    qint16 latoispezione = 0; // 53
    qint16 latoattacchi = 0; // 54
    qint16 AUTOGIUNZIONE = 0; // 55
    qint16 matBacinella = 0; // 56
    double maxvelair = 0.0; // 57
    qint32 TIPOVENT = 0; // 58
    qint16 TIPObac = 0; // 59
    qint16 Anodizzato = 0; // 60
    qint16 VITERIAEBULL = 0; // 62
    qint32 IMBALLO = 0; // 63
    qint16 profilatointerno = 0; // 64
    qint16 chiusure = 0; // 65
    qint16 TIPOTETTO = 0; // 66
    qint16 OCCHIELLI = 0; // 67
    qint32 WBATT = 0; // 68
    qint16 TIPOEUROVENT = 0; // 69
    qint32 WCZolva0 = 0; // 70
    qint16 altbkp = 0; // 71
    qint16 basebkp = 0; // 72
    qint16 altAssolutiZero = 0; // 73
    qint16 baseAssolutiZero = 0; // 74
    qint16 TETTOINCLINATO = 0; // 75
    qint32 IDMacchinaReale = 0; // 76
    double PrezzoMacchina = 0.0; // 77
    QString VersioneProgramma; // 78
    QString VersioneFileXml; // 79
    QString VersionePrezziXml; // 80
    qint16 COMFORT = 0; // 81
    qint16 HYGIENE = 0; // 82
    double TRANSFERPRICE = 0.0; // 83
    QString MPM; // 84
    qint16 CLASSESERRANDE = 0; // 85
    qint16 ARI = 0; // 86
    double EXTRAPREZZOECUSTOM = 0.0; // 87
    QString VersioneDatabasePrezzi; // 88
    qint16 STATOFILTRI = 0; // 89
    QString UUID; // 90
    QString TAG; // 91
    qint16 DISABILITALATERALEF9 = 0; // 92
    qint16 OPZIONEGRANDEZZA = 0; // 93
    qint16 PORTATAMANUM = 0; // 94
    qint16 PORTATARIPUM = 0; // 95
    qint16 ECO = 0; // 96
    qint16 REGOLAZIONE = 0; // 114
    double TEMPDRYSUM = 0.0; // 115
    double TEMPWETSUM = 0.0; // 116
    double TEMPDEWSUM = 0.0; // 117
    double TEMPWDRYSUM = 0.0; // 118
    double COUNTRY = 0.0; // 119
    double PLACE = 0.0; // 120
    qint16 TAGLIOTERMICO = 0; // 121
    qint16 REGOLAZIONEPRZSEP = 0; // 122
    double PREZZOREGOLAZIONE = 0.0; // 123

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
// IDOfferRighe=?": the controls option set; 2 to 24 are NULL-aware.
class COfferteRegolazioneAccessor : public CColumnStatus<24> {
public:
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
