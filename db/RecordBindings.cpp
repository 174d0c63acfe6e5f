/*
 * Builds, for each cached table, the list that ties column numbers to the fields of a row object.
 * Each entry gets a column number, a field address, a capacity for texts and the column's status
 * slot from St. The addresses point into the accessor itself, so a list is good only while that
 * object lives and stays in place. A column number is written twice per entry and both must agree,
 * or the status is reported under another column. St does not check its argument, which must lie
 * between 0 and the class's column count.
 */
#include "db/RecordBindings.h"

using E = BindingEntry;

std::vector<BindingEntry> CFiltriADOAccessor::GetBindingEntries()
{
    // Of the frame's columns 20 to 27 only the three sizes, 25 to 27, are bound. A column without
    // an entry keeps its initial status of zero, so its status tells nothing about the row.
    return {
        E::Long(1, &m_nIdFiltro, St(1)),       E::Long(2, &m_nIdDimTelaio, St(2)), E::Long(3, &m_nTipo, St(3)),
        E::Long(8, &m_nClasse, St(8)),         E::Long(4, &m_nEfficienza, St(4)),  E::Long(5, &m_nDimA, St(5)),
        E::Long(6, &m_nDimB, St(6)),           E::Long(7, &m_nDimC, St(7)),        E::Str(10, &m_strCodice, 50, St(10)),
        E::Str(13, &m_strDescr, 50, St(13)),   E::Str(15, &m_strDimensioni, 50, St(15)),
        E::Real(9, &m_dPerdita, St(9)),        E::Real(16, &m_dPeso, St(16)),      E::Long(17, &m_nPortataNominale, St(17)),
        E::Long(18, &m_nValore18, St(18)),     E::Long(19, &m_nValore19, St(19)),
        E::Long(25, &m_nDimCTel, St(25)),      E::Long(26, &m_nDimBTel, St(26)),   E::Long(27, &m_nDimATel, St(27)),
    };
}

std::vector<BindingEntry> CTelaiADOAccessor::GetBindingEntries()
{
    // The entries do not follow column order here; the number in each one decides which column
    // fills the field, not its place in the list.
    return {
        E::Long(1, &m_nIdTelaio, St(1)),  E::Str(4, &m_strDimensione, 25, St(4)), E::Real(5, &m_dPeso, St(5)),
        E::Str(3, &m_strDescr, 50, St(3)), E::Str(2, &m_strCodice, 50, St(2)),    E::Long(6, &m_nProfondita, St(6)),
        E::Long(7, &m_nLarghezza, St(7)), E::Long(8, &m_nAltezza, St(8)),
    };
}

std::vector<BindingEntry> CAccessoriADOAccessor::GetBindingEntries()
{
    // The two E::Bool entries are given addresses of qint16 fields, so m_bDefault and
    // m_bPrintAlways cannot become C++ bool without changing the binding as well.
    return {
        E::Long(4, &m_nIdDescr, St(4)),
        E::Bool(3, &m_bDefault, St(3)),
        E::Long(1, &m_nIdAccessorio, St(1)),
        E::Long(2, &m_nIdValAccessorio, St(2)),
        E::Long(5, &m_nIdSezione, St(5)),
        E::Bool(6, &m_bPrintAlways, St(6)),
        E::Long(7, &m_nTipo, St(7)),
        E::Long(8, &m_nCheck, St(8)),
        E::Str(9, &m_strFile, 255, St(9)),
        E::Long(10, &m_nSelect, St(10)),
        E::Long(11, &m_nOrderAcc, St(11)),
        E::Str(12, &m_strAbilita, 100, St(12)),
        E::Str(13, &m_strDisabilita, 100, St(13)),
        E::Str(14, &m_strCodPrezzo, 255, St(14)),
        E::Str(15, &m_strTempo, 255, St(15)),
        E::Long(16, &m_nIdDescrDB, St(16)),
        E::Real(17, &m_dVal1, St(17)),
        E::Real(18, &m_dVal2, St(18)),
        E::Str(19, &m_strVisibileSezione, 255, St(19)),
        E::Str(20, &m_strVisibile, 255, St(20)),
        E::Str(21, &m_strDefaultPelva, 255, St(21)),
        E::Long(22, &m_nEscluso, St(22)),
    };
}

// Binds the columns that LAMIERATI and SUBASSEMBLY share. The capacity of the condition text in
// column 26 is the one thing that differs between them, so it comes in as a parameter.
std::vector<BindingEntry> CLamieratiAccessor::firstColumns(int conditionCapacity)
{
    std::vector<BindingEntry> e = {
        E::Long(1, &m_nId, St(1)),
        E::Long(2, &m_nIdSezione, St(2)),
        E::Long(3, &m_nTipo, St(3)),
        E::Str(4, &m_strCodice, 99, St(4)),
        E::Long(5, &m_nOrder, St(5)),
    };
    // Column 6 goes to formula 0 and column 19 to formula 13.
    for (int c = 6; c <= 19; ++c) // formulas 0 to 13
        e.push_back(E::Str(c, &m_strFormula[size_t(c - 6)], 99, St(c)));
    // The offset changes to 12 because formula 14 sits in column 20: column 27 goes to formula 15
    // and column 30 to formula 18.
    for (int c = 27; c <= 30; ++c) // formulas 15 to 18
        e.push_back(E::Str(c, &m_strFormula[size_t(c - 12)], 99, St(c)));
    // Formula 14 stands apart from its neighbours in the table and takes 255 characters where they
    // take 99.
    e.push_back(E::Str(20, &m_strFormula[14], 255, St(20)));
    e.push_back(E::Str(21, &m_strMateriale, 99, St(21)));
    e.push_back(E::Real(22, &m_dSpessore, St(22)));
    e.push_back(E::Str(23, &m_strCodPrezzo, 250, St(23)));
    e.push_back(E::Long(24, &m_nIdDescr, St(24)));
    e.push_back(E::Str(25, &m_strUm, 9, St(25)));
    e.push_back(E::Str(26, &m_strCondizione, conditionCapacity, St(26)));
    e.push_back(E::Str(31, &m_strTestoA, 99, St(31)));
    e.push_back(E::Str(32, &m_strFattoreQta, 99, St(32)));
    e.push_back(E::Str(33, &m_strTestoB, 255, St(33)));
    e.push_back(E::Str(34, &m_strCondAlternativa, 255, St(34)));
    e.push_back(E::Long(35, &m_nIdMacchina, St(35)));
    return e;
}

std::vector<BindingEntry> CLamieratiAccessor::GetBindingEntries()
{
    // Conditions may hold 199 characters here, against 99 for sub-assemblies.
    std::vector<BindingEntry> e = firstColumns(199);
    e.push_back(E::Str(36, &m_strTestoC, 255, St(36)));
    e.push_back(E::Str(37, &m_strTestoD, 255, St(37)));
    // Column 38 goes to formula 20 and column 43 to formula 25, the last slot of the 26-element
    // array. No loop reaches slot 19.
    for (int c = 38; c <= 43; ++c) // formulas 20 to 25
        e.push_back(E::Str(c, &m_strFormula[size_t(c - 18)], 255, St(c)));
    e.push_back(E::Long(44, &m_nRegolazione, St(44)));
    e.push_back(E::Str(45, &m_strPrecondizione, 99, St(45)));
    return e;
}

std::vector<BindingEntry> CLamieratSubAssiAccessor::GetBindingEntries()
{
    // The fields for columns 36 to 45 are inherited but get no entry, so they keep their defaults:
    // empty texts, a zero m_nRegolazione and no formulas 20 to 25.
    return firstColumns(99);
}

std::vector<BindingEntry> CTempiManodAccessor::GetBindingEntries()
{
    // Both the formula and its condition are cut at 149 characters, so a longer expression would
    // arrive incomplete; the column's status tells of it.
    return {
        E::Long(2, &m_nIdSezione, St(2)),        E::Long(3, &m_nCentroCosto, St(3)),
        E::Long(6, &m_nOrdine, St(6)),           E::Str(4, &m_strFormula, 149, St(4)),
        E::Str(5, &m_strCondizione, 149, St(5)), E::Str(7, &m_strDescr, 49, St(7)),
        E::Str(8, &m_strCondAccantona, 255, St(8)),
    };
}

std::vector<BindingEntry> CTempiLamieratiAccessor::GetBindingEntries()
{
    // Values and times alternate in the query: columns 3, 5 and 7 are the V fields, and the T
    // field of each pair is the column after it, 4, 6 and 8.
    return {
        E::Str(1, &m_strCodice, 20, St(1)), E::Str(9, &m_strDescr, 150, St(9)), E::Str(10, &m_strCond, 255, St(10)),
        E::Long(2, &m_nIdCC, St(2)),        E::Real(3, &m_dVMin, St(3)),         E::Real(5, &m_dVMed, St(5)),
        E::Real(7, &m_dVMax, St(7)),        E::Real(4, &m_dTMin, St(4)),         E::Real(6, &m_dTMed, St(6)),
        E::Real(8, &m_dTMax, St(8)),
    };
}

std::vector<BindingEntry> CPrezziAccessor::GetBindingEntries()
{
    // The price is bound as money into a COleCurrency, while the weight and the two other numbers
    // are doubles. LoadSheetMetalPrices takes the price and the column 9 text from these fields.
    return {
        E::Str(3, &m_strCodInterno, 50, St(3)), E::Str(2, &m_strCodice, 15, St(2)), E::Money(4, &m_curPrezzo, St(4)),
        E::Str(9, &m_strCodArticolo, 50, St(9)), E::Long(10, &m_nIdDescr, St(10)), E::Real(6, &m_dPeso, St(6)),
        E::Real(7, &m_dValore1, St(7)),          E::Real(8, &m_dValore2, St(8)),
    };
}

std::vector<BindingEntry> CQuoteAccessor::GetBindingEntries()
{
    std::vector<BindingEntry> e = {E::Long(2, &m_nIdSezione, St(2)), E::Long(28, &m_nIdBrand, St(28)),
                                   E::Long(1, &m_nId, St(1))};
    // Column 3 fills element 0 and column 27 element 24. Column() in the header uses the same
    // offset of 3, so the two must change together.
    for (int c = 3; c <= 27; ++c)
        e.push_back(E::Real(c, &m_dQuota[size_t(c - 3)], St(c)));
    return e;
}

std::vector<BindingEntry> CFileDwgADOAccessor::GetBindingEntries()
{
    return {E::Str(2, &m_strFileDwg, 49, St(2)), E::Real(3, &m_dX, St(3)), E::Real(4, &m_dY, St(4))};
}

std::vector<BindingEntry> CQuoteAccessorPF::GetBindingEntries()
{
    // The kind of each entry has to match its field: columns 6, 7, 10, 11, 14 and 15 go to qint32
    // fields, while 5, 8, 9, 12 and 16 go to doubles.
    return {
        E::Long(1, &m_nId, St(1)),           E::Str(2, &m_strModello, 49, St(2)), E::Str(3, &m_strDiamVent, 49, St(3)),
        E::Str(4, &m_strMotore, 49, St(4)),  E::Real(5, &m_dAltezza, St(5)),      E::Long(6, &m_nValore6, St(6)),
        E::Long(7, &m_nValore7, St(7)),      E::Real(8, &m_dValore8, St(8)),      E::Real(9, &m_dValore9, St(9)),
        E::Long(10, &m_nValore10, St(10)),   E::Long(11, &m_nValore11, St(11)),   E::Real(12, &m_dValore12, St(12)),
        E::Long(14, &m_nValore14, St(14)),   E::Long(15, &m_nValore15, St(15)),   E::Real(16, &m_dValore16, St(16)),
    };
}

namespace {
// A column's position in these tables is its index in m_nInt, for binding and for Int() alike. The
// lengths must match the m_nInt arrays and the loop limits in GetBindingEntries.
const int kEbmInts[11] = {1, 5, 6, 7, 8, 9, 14, 15, 16, 17, 18};
const int kZiehlInts[13] = {1, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 16, 17};

// Finds a column's index in such a table, or -1 if it is not there; column 14 in kEbmInts gives 6.
// The array reference lets the compiler supply the length.
template <size_t N>
int slotOf(const int (&cols)[N], int c)
{
    for (size_t i = 0; i < N; ++i)
        if (cols[i] == c)
            return int(i);
    return -1;
}
} // namespace

// A result of 0 can mean a stored zero, a null or a column that is not in kEbmInts; IsNull(c)
// tells the null apart.
qint32 CEbmADOAccessor::Int(int c) const
{
    const int i = slotOf(kEbmInts, c);
    return i < 0 ? 0 : m_nInt[size_t(i)];
}

std::vector<BindingEntry> CEbmADOAccessor::GetBindingEntries()
{
    std::vector<BindingEntry> e;
    // The same index picks the column and its slot, which is what lets Int() find the value again.
    for (size_t i = 0; i < 11; ++i)
        e.push_back(E::Long(kEbmInts[i], &m_nInt[i], St(kEbmInts[i])));
    e.push_back(E::Real(10, &m_dValore10, St(10)));
    e.push_back(E::Str(2, &m_strCode, 50, St(2)));
    e.push_back(E::Str(3, &m_strModello, 50, St(3)));
    e.push_back(E::Str(20, &m_strValore20, 50, St(20)));
    e.push_back(E::Str(4, &m_strDescr, 50, St(4)));
    e.push_back(E::Str(11, &m_strValore11, 255, St(11)));
    e.push_back(E::Str(12, &m_strValore12, 255, St(12)));
    e.push_back(E::Real(13, &m_dValore13, St(13)));
    e.push_back(E::Real(19, &m_dValore19, St(19)));
    e.push_back(E::Real(21, &m_dValore21, St(21)));
    return e;
}

// Columns held as doubles or texts give 0 here: Int(10) reads slot 7, but Int(3) is 0 because
// column 3 belongs to Real().
qint32 CZiehlADOAccessor::Int(int c) const
{
    const int i = slotOf(kZiehlInts, c);
    return i < 0 ? 0 : m_nInt[size_t(i)];
}

double CZiehlADOAccessor::Real(int c) const
{
    if (c == 3)
        return m_dValore3;
    if (c == 15)
        return m_dValore15;
    // Column 18 is element 0 and column 21 element 3. Integer columns are not converted, so
    // Real(4) is 0.0 whatever the row holds.
    return c >= 18 && c <= 21 ? m_dValore18[size_t(c - 18)] : 0.0;
}

std::vector<BindingEntry> CZiehlADOAccessor::GetBindingEntries()
{
    std::vector<BindingEntry> e;
    for (size_t i = 0; i < 13; ++i)
        e.push_back(E::Long(kZiehlInts[i], &m_nInt[i], St(kZiehlInts[i])));
    e.push_back(E::Real(3, &m_dValore3, St(3)));
    e.push_back(E::Real(15, &m_dValore15, St(15)));
    e.push_back(E::Str(2, &m_strCodInterno, 50, St(2)));
    e.push_back(E::Str(14, &m_strValore14, 50, St(14)));
    for (int c = 18; c <= 21; ++c)
        e.push_back(E::Real(c, &m_dValore18[size_t(c - 18)], St(c)));
    return e;
}

std::vector<BindingEntry> CInfoLenADOAccessor::GetBindingEntries()
{
    // The class has status room for eight columns but binds seven; column 8 has no field.
    return {
        E::Long(2, &m_nIdSezione, St(2)),       E::Long(1, &m_nId, St(1)),
        E::Long(6, &m_nIncremento, St(6)),      E::Long(3, &m_nIdMacchina, St(3)),
        E::Str(4, &m_strValore, 254, St(4)),    E::Str(5, &m_strCondizione, 254, St(5)),
        E::Long(7, &m_nSostituisci, St(7)),
    };
}

std::vector<BindingEntry> CPuleggeAccessor::GetBindingEntries()
{
    // Diameter, grooves and the enabled mark are bound as 16-bit values to qint16 fields, unlike
    // the 32-bit id. A type text of five characters would keep its first four.
    return {
        E::Long(1, &m_nId, St(1)),           E::Short(2, &m_nDiametro, St(2)),   E::Short(3, &m_nGole, St(3)),
        E::Short(4, &m_nAbilitata, St(4)),   E::Str(5, &m_strTipo, 4, St(5)),    E::Str(6, &m_strCodice, 49, St(6)),
        E::Str(7, &m_strBussola, 9, St(7)),  E::Real(8, &m_dPeso, St(8)),
    };
}
