#pragma once

// The record-binding classes of the cached tables: each names the columns it
// takes by their 1-based number in the table or select list (the schemas
// under data/databases/ keep those orders), the field that receives each
// column and its status. Texts are cut to the field's capacity (status
// adFldTruncated); a null column leaves 0 or an empty text with status
// adFldNull. Every column has its own status: Status(column) / IsNull(column).

#include "db/Recordset.h"

#include <QString>

#include <array>

template <int Columns>
class CColumnStatus : public CADORecordBinding {
public:
    qint32 Status(int column) const
    {
        return column >= 1 && column <= Columns ? m_status[size_t(column)] : qint32(adFldCantConvertValue);
    }
    bool IsNull(int column) const { return Status(column) == adFldNull; }
    bool IsOk(int column) const { return Status(column) == adFldOK; }

protected:
    qint32 *St(int column) { return &m_status[size_t(column)]; }

private:
    std::array<qint32, size_t(Columns) + 1> m_status{};
};

// The filter catalogue: the INFOFILTRI columns followed by those of
// [TELAI PER FILTRI]; columns 11, 12 and 14 are not bound.
// The filter catalogue: INFOFILTRI (columns 1-19) joined with its frame in
// [TELAI PER FILTRI] (columns 20-27).
class CFiltriADOAccessor : public CColumnStatus<27> {
public:
    qint32 m_nIdFiltro = 0;     // 1 IDFILTRO
    qint32 m_nIdDimTelaio = 0;  // 2 IDDIMTELAIO
    qint32 m_nTipo = 0;         // 3 TIPO
    qint32 m_nClasse = 0;       // 8
    qint32 m_nEfficienza = 0;   // 4 EFFICIENZA
    qint32 m_nDimA = 0;         // 5 DIMA
    qint32 m_nDimB = 0;         // 6 DIMB
    qint32 m_nDimC = 0;         // 7 DIMC
    QString m_strCodice;        // 10
    QString m_strDescr;         // 13
    QString m_strDimensioni;    // 15: the dimension text FindFilterFrame reads, e.g. 592x592x48
    double m_dPerdita = 0.0;    // 9
    double m_dPeso = 0.0;       // 16
    qint32 m_nPortataNominale = 0; // 17 PORTATANOM: the cell's nominal air flow, m³/h
    qint32 m_nValore18 = 0;     // 18
    qint32 m_nValore19 = 0;     // 19
    qint32 m_nDimCTel = 0;      // 25 the frame's depth (PROFONDITA)
    qint32 m_nDimBTel = 0;      // 26 its width (LARGHEZZA)
    qint32 m_nDimATel = 0;      // 27 its height (ALTEZZA)
    std::vector<BindingEntry> GetBindingEntries() override;
};

class CTelaiADOAccessor : public CColumnStatus<8> {
public:
    qint32 m_nIdTelaio = 0;     // 1 IDTELAIO
    QString m_strDimensione;    // 4 DIMENSIONE (25)
    double m_dPeso = 0.0;       // 5
    QString m_strDescr;         // 3 (50)
    QString m_strCodice;        // 2 (50)
    qint32 m_nProfondita = 0;   // 6
    qint32 m_nLarghezza = 0;    // 7
    qint32 m_nAltezza = 0;      // 8
    std::vector<BindingEntry> GetBindingEntries() override;
};

// The accessory rows of the accessory query (all 22 columns).
class CAccessoriADOAccessor : public CColumnStatus<22> {
public:
    qint32 m_nIdDescr = 0;          // 4 ACCESSORI.IDDescr
    qint16 m_bDefault = 0;          // 3 ACCESSORI.Default
    qint32 m_nIdAccessorio = 0;     // 1 ACCESSORI.IDAccessorio
    qint32 m_nIdValAccessorio = 0;  // 2 ACCESSORI.IDValAccessorio
    qint32 m_nIdSezione = 0;        // 5 ACCESSORI_PER_SEZIONE.IDSezione
    qint16 m_bPrintAlways = 0;      // 6 ACCESSORI_PER_SEZIONE.PrintAlways
    qint32 m_nTipo = 0;             // 7 ACCESSORI_PER_SEZIONE.tipo
    qint32 m_nCheck = 0;            // 8 ACCESSORI.CHECK
    QString m_strFile;              // 9 ACCESSORI.FILE (255)
    qint32 m_nSelect = 0;           // 10 ACCESSORI_PER_SEZIONE.[select]
    qint32 m_nOrderAcc = 0;         // 11 ACCESSORI.ORDERACC
    QString m_strAbilita;           // 12 ACCESSORI.Abilita (100)
    QString m_strDisabilita;        // 13 ACCESSORI.Disabilita (100)
    QString m_strCodPrezzo;         // 14 ACCESSORI.CodPrezzo (255)
    QString m_strTempo;             // 15 ACCESSORI.tempo (255)
    qint32 m_nIdDescrDB = 0;        // 16 ACCESSORI.IDDescrDB
    double m_dVal1 = 0.0;           // 17 ACCESSORI.VAL1
    double m_dVal2 = 0.0;           // 18 ACCESSORI.VAL2
    QString m_strVisibileSezione;   // 19 ACCESSORI_PER_SEZIONE.VISIBILE (255)
    QString m_strVisibile;          // 20 ACCESSORI.VISIBILE (255)
    QString m_strDefaultPelva;      // 21 ACCESSORI.DefaultPelva (255)
    qint32 m_nEscluso = 0;          // 22 ACCESSORI.ESCLUSO
    std::vector<BindingEntry> GetBindingEntries() override;
};

// The sheet-metal part rows of LAMIERATI (45 columns). Formulas are held by
// their number: m_strFormula[n] is formula n (19 has no column and stays
// empty).
class CLamieratiAccessor : public CColumnStatus<45> {
public:
    qint32 m_nId = 0;               // 1
    qint32 m_nIdSezione = 0;        // 2 IDSEZIONE (99: any section)
    qint32 m_nTipo = 0;             // 3 part kind
    QString m_strCodice;            // 4 part code (99)
    qint32 m_nOrder = 0;            // 5 [ORDER]
    std::array<QString, 26> m_strFormula; // 6-19: 0-13, 27-30: 15-18, 20: 14, 38-43: 20-25
    QString m_strMateriale;         // 21 material and thickness selector (99)
    double m_dSpessore = 0.0;       // 22 sheet thickness, mm
    QString m_strCodPrezzo;         // 23 price code (250)
    qint32 m_nIdDescr = 0;          // 24 description text id
    QString m_strUm;                // 25 unit of measure (9)
    QString m_strCondizione;        // 26 inclusion condition (199; 99 in SUBASSEMBLY)
    QString m_strTestoA;            // 31 (99)
    QString m_strFattoreQta;        // 32 amount factor formula (99)
    QString m_strTestoB;            // 33 (255)
    QString m_strCondAlternativa;   // 34 (255)
    qint32 m_nIdMacchina = 0;       // 35 IDMACCHINA (0: any machine)
    QString m_strTestoC;            // 36 (255)
    QString m_strTestoD;            // 37 (255)
    qint32 m_nRegolazione = 0;      // 44 controls flag
    QString m_strPrecondizione;     // 45 pre-condition formula (99)
    std::vector<BindingEntry> GetBindingEntries() override;

protected:
    // Columns 1 to 35 (SUBASSEMBLY's share of the layout).
    std::vector<BindingEntry> firstColumns(int conditionCapacity);
};

// The sub-assembly rows of SUBASSEMBLY: LAMIERATI's first 35 columns.
class CLamieratSubAssiAccessor : public CLamieratiAccessor {
public:
    std::vector<BindingEntry> GetBindingEntries() override;
};

// [TEMPI MANODOPERA]; column 1 is not bound.
class CTempiManodAccessor : public CColumnStatus<8> {
public:
    qint32 m_nIdSezione = 0;        // 2 IDSEZIONE
    qint32 m_nCentroCosto = 0;      // 3 labour cost centre
    qint32 m_nOrdine = 0;           // 6 ORDINE
    QString m_strFormula;           // 4 time formula, minutes (149)
    QString m_strCondizione;        // 5 condition (149)
    QString m_strDescr;             // 7 description (49)
    QString m_strCondAccantona;     // 8 set-aside condition (255)
    std::vector<BindingEntry> GetBindingEntries() override;
};

// [TEMPI COMPONENTI] through its ten-column query.
class CTempiLamieratiAccessor : public CColumnStatus<10> {
public:
    QString m_strCodice;            // 1 CODICE (20)
    QString m_strDescr;             // 9 DESCR (150)
    QString m_strCond;              // 10 COND (255)
    qint32 m_nIdCC = 0;             // 2 IDCC
    double m_dVMin = 0.0;           // 3 VMIN
    double m_dVMed = 0.0;           // 5 VMED
    double m_dVMax = 0.0;           // 7 VMAX
    double m_dTMin = 0.0;           // 4 TMIN
    double m_dTMed = 0.0;           // 6 TMED
    double m_dTMax = 0.0;           // 8 TMAX
    std::vector<BindingEntry> GetBindingEntries() override;
};

// A price row of PREZZI; columns 1 and 5 are not bound.
class CPrezziAccessor : public CColumnStatus<10> {
public:
    QString m_strCodInterno;        // 3 CODINTERNO, the price code (50)
    QString m_strCodice;            // 2 the row's code (15)
    COleCurrency m_curPrezzo;       // 4 price
    QString m_strCodArticolo;       // 9 article / price-list code text (50)
    qint32 m_nIdDescr = 0;          // 10 description text id
    double m_dPeso = 0.0;           // 6 weight per unit, kg
    double m_dValore1 = 0.0;        // 7
    double m_dValore2 = 0.0;        // 8
    std::vector<BindingEntry> GetBindingEntries() override;
};

// QUOTE: integers 2, 28, 1 and the 25 doubles of columns 3 to 27.
class CQuoteAccessor : public CColumnStatus<28> {
public:
    qint32 m_nIdSezione = 0;        // 2 IDSEZIONE
    qint32 m_nIdBrand = 0;          // 28 IDBRAND
    qint32 m_nId = 0;               // 1
    std::array<double, 25> m_dQuota{}; // m_dQuota[c - 3] is column c
    double Column(int c) const { return c >= 3 && c <= 27 ? m_dQuota[size_t(c - 3)] : 0.0; }
    std::vector<BindingEntry> GetBindingEntries() override;
};

// FILEDWG; column 1 is not bound.
class CFileDwgADOAccessor : public CColumnStatus<4> {
public:
    QString m_strFileDwg;           // 2 FILEDWG (49)
    double m_dX = 0.0;              // 3 first offset
    double m_dY = 0.0;              // 4 second offset
    std::vector<BindingEntry> GetBindingEntries() override;
};

// [QUOTE_PLUGFAN]; column 13 (IDBRAND) is not bound.
class CQuoteAccessorPF : public CColumnStatus<16> {
public:
    qint32 m_nId = 0;               // 1
    QString m_strModello;           // 2 MODELLO (49)
    QString m_strDiamVent;          // 3 DIAMVENT (49)
    QString m_strMotore;            // 4 MOTORE (49)
    double m_dAltezza = 0.0;        // 5 plug-fan height
    qint32 m_nValore6 = 0;          // 6
    qint32 m_nValore7 = 0;          // 7
    double m_dValore8 = 0.0;        // 8
    double m_dValore9 = 0.0;        // 9
    qint32 m_nValore10 = 0;         // 10
    qint32 m_nValore11 = 0;         // 11
    double m_dValore12 = 0.0;       // 12
    qint32 m_nValore14 = 0;         // 14
    qint32 m_nValore15 = 0;         // 15
    double m_dValore16 = 0.0;       // 16
    std::vector<BindingEntry> GetBindingEntries() override;
};

// [VENTILATORI EBM] (21 columns).
class CEbmADOAccessor : public CColumnStatus<21> {
public:
    std::array<qint32, 11> m_nInt{};   // columns 1, 5, 6, 7, 8, 9, 14, 15, 16, 17, 18
    double m_dValore10 = 0.0;          // 10
    QString m_strCode;                 // 2 CODE (50)
    QString m_strModello;              // 3 (50)
    QString m_strValore20;             // 20 (50)
    QString m_strDescr;                // 4 (50)
    QString m_strValore11;             // 11 (255)
    QString m_strValore12;             // 12 (255)
    double m_dValore13 = 0.0;          // 13
    double m_dValore19 = 0.0;          // 19
    double m_dValore21 = 0.0;          // 21
    // The integer of column c (one of the columns listed above), 0 otherwise.
    qint32 Int(int c) const;
    std::vector<BindingEntry> GetBindingEntries() override;
};

// [VENTILATORI ZIEHL] (21 columns).
class CZiehlADOAccessor : public CColumnStatus<21> {
public:
    std::array<qint32, 13> m_nInt{};   // columns 1, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 16, 17
    double m_dValore3 = 0.0;           // 3
    double m_dValore15 = 0.0;          // 15
    QString m_strCodInterno;           // 2 CodInterno (50)
    QString m_strValore14;             // 14 (50)
    std::array<double, 4> m_dValore18{}; // columns 18 to 21
    qint32 Int(int c) const;
    double Real(int c) const;          // columns 3, 15, 18-21
    std::vector<BindingEntry> GetBindingEntries() override;
};

// [INFO LEN SEZIONI].
class CInfoLenADOAccessor : public CColumnStatus<8> {
public:
    qint32 m_nIdSezione = 0;        // 2 IDSEZIONE
    qint32 m_nId = 0;               // 1 row id
    qint32 m_nIncremento = 0;       // 6 INCREMENTO
    qint32 m_nIdMacchina = 0;       // 3 machine id
    QString m_strValore;            // 4 value text (254)
    QString m_strCondizione;        // 5 condition (254)
    qint32 m_nSostituisci = 0;      // 7 replace flag
    std::vector<BindingEntry> GetBindingEntries() override;
};

// The pulley query's row: the same fields as infoPulegge (CachedRecords.h).
class CPuleggeAccessor : public CColumnStatus<8> {
public:
    qint32 m_nId = 0;               // 1
    qint16 m_nDiametro = 0;         // 2 DIAMETRO, mm
    qint16 m_nGole = 0;             // 3 GOLE, grooves
    qint16 m_nAbilitata = 0;        // 4 ABILITATA
    QString m_strTipo;              // 5 TIPO, belt profile (4)
    QString m_strCodice;            // 6 (49)
    QString m_strBussola;           // 7 (9)
    double m_dPeso = 0.0;           // 8 weight, kg
    std::vector<BindingEntry> GetBindingEntries() override;
};
