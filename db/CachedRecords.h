#pragma once

// Records of the catalogue tables that start-up reads once into arrays.
// Each record starts at its reset values; texts are cut to the capacity the
// fixed buffers of the catalogue had when they are loaded.

#include <QString>

#include <QtGlobal>

// One row of [SEZIONI].
struct infoCfgSezione {
    qint32 nValore9 = 0;             // column 9
    qint32 nValore10 = 0;            // column 10
    qint32 nValore11 = 0;            // column 11
    qint32 IDSEZIONE = 0;            // column 1, the section type code
    QString strNomeBase;             // column 8, stem of the section's picture file (255)
    qint32 IDSEZLENCUSTADVOPTION = -1;
};

// One excluded fan of [ESCLUDI VENTILATORI].
struct infoCfgEscludiVent {
    qint32 DITTA = 0;
    qint32 SERIE = 0;
    QString CODVENTINGRIGLIA;
    QString DESCR;
    qint32 OPZSPECIALE = 0;
};

// One drawing block of the controls, [FILEDWGREGOLAZIONE].
struct InfoDwgBloccoRegElement {
    qint32 IDBLOCCOREG = -1;         // column 1
    qint32 IDSEZIONE = -1;           // column 2
    QString COND;                    // column 3 (254)
    QString COND1;                   // column 10 (254)
    QString NOMEBLOCCO;              // column 4 (49)
    QString FILEDWG;                 // column 5 (49)
    QString LAYER;                   // column 6 (19)
    QString DESCR;                   // column 7 (254)
    QString CONDLAYER;               // column 8 (254)
    qint32 ORDERBLOCK = 0;           // column 9
    void Reset() { *this = InfoDwgBloccoRegElement(); }
};

// One valve family of [VALVE_SELECTION].
struct InfoValveSelectionElement {
    qint32 IDFAMIGLIAVALVOLA = -1;
    qint32 TIPOLOGIA = -1;
    qint32 MODELLO = -1;             // pressure class
    qint32 TIPOVIE = -1;             // 2 two-way, 3 three-way
    double TEMPMIN = 0.0;
    double TEMPMAX = 100.0;
    double FLOWMIN = 0.0;
    double FLOWMAX = 100000.0;
    double KVSMIN = 0.0;
    double KVSMAX = 100000.0;
    qint32 COSTRUTTORE = -1;         // valve maker code
    QString DESCRFAM;                // (99)
    void Reset() { *this = InfoValveSelectionElement(); }
};

// One valve of [VALVE_TYPE].
struct InfoValveTypeElement {
    qint32 IDVALVOLA = -1;           // -1: no valve
    QString MATNr;                   // article number (49)
    double KVS = 0.0;                // m3/h at 1 bar
    double KvsRangeMin = 0.0;        // KVS bounds of the valve's family, not loaded
    double KvsRangeMax = 10000.0;
    qint32 DN = 0;
    QString ATTUATORE_ASSOCIATO;     // actuator article (49)
    QString INSTALLAZIONE;           // installation kit article (49)
    qint32 ValveSelectionTabID = -1; // IDFAMIGLIAVALVOLA of its family
    qint32 IDDESCRVALVE = -1;
    qint32 IDDESCRVALVE2 = -1;
    qint32 IDDESCRVALVE3 = -1;
    qint32 IDDESCRVALVE4 = -1;
    QString DESCRVALVE;              // (99)
    double TEMPMINVALVOLA = -10000.0;
    double TEMPMAXVALVOLA = 10000.0;
    double ValveDp = 0.0;            // pressure drop of the chosen valve, kPa; not loaded
    void Reset() { *this = InfoValveTypeElement(); }
};

// One controls print line of [REGOLAZIONE_STAMPA_SELECT].
struct InfoRegolazioneStampaSelectElement {
    qint32 IDREGSTAMPA = -1;
    qint32 ORDERSTAMPA = -1;
    qint32 IDDESCR = -1;
    QString COND;                    // (254)
    QString DESCR;                   // (254)
    qint32 IDSEZIONE = 0;            // kept at 0 when null
    qint32 RPTSTAMPA = 0;
    qint32 GRASSETTO = 0;
    void Reset() { *this = InfoRegolazioneStampaSelectElement(); }
};

// One controls print summary line of [REGOLAZIONE_STAMPA_SUMMARY].
struct InfoRegolazioneStampaSummaryElement {
    qint32 IDREGSTAMPASUMM = -1;
    qint32 ORDERSTAMPA = -1;
    QString INTESTAZIONE;            // (254)
    QString VALORE;
    QString COND;
    QString DESCR;
    qint32 IDSEZIONE = 0;            // kept at 0 when null
    qint32 RPTSTAMPA = 0;
    qint32 GRASSETTO = 0;
    void Reset() { *this = InfoRegolazioneStampaSummaryElement(); }
};

// One controls validity rule of [REGOLAZIONE_VALIDITY_RULES]; a null column
// keeps the reset value.
struct InfoRegolazioneValidityRulesElement {
    qint32 IDREGVALIDITY = -1;
    qint32 ORDERRULES = 0;
    qint32 CONTROLLORE = -1;
    QString COND;                    // (254)
    QString COND1;
    qint32 IDDESCRWARNING = -1;
    qint32 TYPEWARNING = 0;
    QString DESCR;
    qint32 IDSEZIONE = -1;
    void Reset() { *this = InfoRegolazioneValidityRulesElement(); }
};

// One row of [COEFFICIENTI_EUROVENT], in the order of the query's columns.
struct infoCfgCoeffEurovent {
    qint32 IDCOEFFEURO = -1;
    qint32 ANNO = 0;
    qint32 PORTATAMIN = 1;
    qint32 PORTATAMAX = 10000;
    double DPAIR_BC = 1.0, DPLIQ_BC = 1.0, POT_BC = 1.0, PORTLIQ_BC = 1.0;
    double DPAIR_BF = 1.0, DPLIQ_BF = 1.0, POT_BF = 1.0, PORTLIQ_BF = 1.0;
    double DPAIR_BR = 1.0, DPLIQ_BR = 1.0, POT_BR = 1.0, PORTLIQ_BR = 1.0, SAFETY_BR = 1.0;
    double DPAIR_EST_RECSTAT = 1.0, DPAIR_ESP_RECSTAT = 1.0, POT_RECSTAT = 1.0;
    double DPAIR_EST_RECROT = 1.0, DPAIR_ESP_RECROT = 1.0, POT_RECROT = 1.0;
    double POT_VENT = 1.0, POTASS_VENT = 1.0;
    qint32 ATT_ASP_VENT = 0, ATT_MAN_VENT = 0, ATT_EXTRAPANN_VENT = 0;
    double OACF_RECSTAT = 0.0, EATR_RECSTAT = 0.0, OACF_RECROT = 0.0, EATR_RECROT = 0.0;
    void Reset() { *this = infoCfgCoeffEurovent(); }
};

// One pulley of the catalogue: the fields of CPuleggeAccessor.
struct infoPulegge {
    qint32 nId = 0;
    qint16 nDiametro = 0;            // mm
    qint16 nGole = 0;                // grooves
    qint16 nAbilitata = 0;
    QString strTipo;                 // belt profile (4)
    QString strCodice;               // (49)
    QString strBussola;              // (9)
    double dPeso = 0.0;              // kg
};

// One nation of a price list in the prices XML.
struct infoPriceXml {
    qint32 id = -1;
    QString strNazione;              // compared with the profile's PROJECTNATION
    QString strValuta;               // currency a new unit takes by default
    QString strTesto2;
    QString strTesto3;
    double dValore1 = 0.0;
    QString strTesto4;
    double dValore2 = 0.0;
    double dValore3 = 0.0;
    QString strTesto5;
    double dValore4 = 0.0;
};

// Empties a price-XML record: id -1, texts empty, numbers 0.
void ClearPriceXmlInfo(infoPriceXml &info);
