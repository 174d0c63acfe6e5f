/*
 * Keeps the offer's unit rows as raw query values and turns them into display texts, totals and
 * export rows. Load fills the records, and CellText maps a row and column to its text, using
 * RawText for stored values and ColumnTitle for row 0. RowPass reads its figures back through
 * CellText, so whatever blanks or zeroes a cell on screen also reaches the totals. Asking for a
 * text can change state: column 6 may clear m_bValid.
 */
#include "reports/PrintAllGrid.h"

#include "db/DBCmdBase.h"
#include "model/Offer.h"
#include "platform/Helpers.h"
#include "pricing/SheetTexts.h"

using zolva::pricing::UiLanguage;

namespace {

QString WithCurrency(QString text, const QString &symbol)
{
    ReplaceInString(QStringLiteral("(V1)"), text, symbol);
    return text;
}

// Up to 13 significant digits without trailing zeros: 1250.0 gives "1250". From 1e13 on the text
// turns to exponent form.
QString Number(double value) { return QString::number(value, 'g', 13); }

} // namespace

bool CPrintAllGrid::Load(COffer &offer)
{
    // Cleared before the query, so a failed load leaves no rows of an earlier offer behind.
    m_records.clear();
    CDBCmdBase *db = offer.OffersDatabase();
    if (!db)
        return false;
    // The order of the selected fields is the column numbering used by CellText, RowPass and
    // ColumnTitle, and their number must equal kColumns. NETPRICE and NETREG are constant zeros
    // that hold the places of columns 6 and 13, which CellText computes.
    if (!db->OpenQuery(QStringLiteral(
                           "SELECT SIGLA, RIFERIMENTO, PREZZOMACCHINA, NMACCHINE, (PREZZOMACCHINA*NMACCHINE) AS TOTPRICE, "
                           "(0) AS NETPRICE, PORTATA, PORTATARIP, REGOLAZIONE, REGOLAZIONEPRZSEP, PREZZOREGOLAZIONE, "
                           "(PREZZOREGOLAZIONE*NMACCHINE) AS TOTREG, (0) AS NETREG FROM OFFERTE_RIGHE WHERE IDOFFER = ? "
                           "ORDER BY POSMACCHINA"),
                       {offer.IDOffer}))
        return false;
    for (; !db->m_cmd.IsEOF(); db->m_cmd.MoveNext()) {
        Record record;
        for (int c = 0; c < kColumns; ++c)
            record[size_t(c)] = db->m_cmd.GetValue(c + 1);
        m_records.push_back(std::move(record));
    }
    db->m_cmd.Close();
    return true;
}

QString CPrintAllGrid::ColumnTitle(int col) const
{
    // Columns 6 and 13 are the list totals times the selling level: net
    // totals, titled as such also at level 1, where they equal the list.
    switch (col) {
    case 1: return UiLanguage::GetText(134200);
    case 2: return UiLanguage::GetText(134195);
    case 3: return UiLanguage::GetText(134210);
    case 4: return UiLanguage::GetText(134220);
    case 5: return WithCurrency(UiLanguage::GetText(134230), m_strCurrency);
    case 6: return WithCurrency(UiLanguage::GetText(134240), m_strCurrency);
    case 9: return UiLanguage::GetText(134225);
    case 10: return UiLanguage::GetText(134227);
    case 11: return UiLanguage::GetText(134215);
    case 12: return WithCurrency(UiLanguage::GetText(134246), m_strCurrency);
    case 13: return WithCurrency(UiLanguage::GetText(134247), m_strCurrency);
    default: return QString();
    }
}

QString CPrintAllGrid::RawText(int row, int col) const
{
    // No range check here: the caller must pass a row and column from 1 that exist, as CellText
    // does after its own check.
    const QVariant &v = m_records[size_t(row - 1)][size_t(col - 1)];
    if (v.isNull())
        return QString();
    const auto type = v.metaType().id();
    if (type == QMetaType::Double || type == QMetaType::Float || type == QMetaType::Int ||
        type == QMetaType::LongLong || type == QMetaType::Short || type == QMetaType::UInt)
        return Number(v.toDouble());
    return v.toString();
}

QString CPrintAllGrid::CellText(int row, int col)
{
    if (row == 0)
        return ColumnTitle(col);
    if (row < 1 || row > RowCount() || col < 1 || col > kColumns)
        return QString();
    // This blanks every data cell, not just the prices; the titles stay, because row 0 was
    // answered above.
    if (m_dMultiplier < 0.0 || m_nPriceLevel < 2)
        return QString();
    switch (col) {
    case 6: {
        const double list = RawText(row, 5).toDouble();
        // Only the first negative row met is named, as the cleared flag keeps later ones from
        // overwriting it. Nothing in this class sets the flag back.
        if (list < 0.0 && m_bValid) {
            m_strOffendingRow = RawText(row, 2);
            m_bValid = false;
        }
        // A list total of 1000 at a rate of 0.85 gives 850.
        return Number(RoundValue(list * m_dRate, 0));
    }
    case 9:
        return RawText(row, 9).toDouble() == 1.0 ? UiLanguage::GetText(134248) : UiLanguage::GetText(134249);
    case 10: {
        const QString raw = RawText(row, 10);
        return raw.isEmpty() || raw.toDouble() <= 0.0 ? QStringLiteral("0") : raw;
    }
    case 11:
    case 12:
        // Both columns depend on column 10: when that is 0, a stored controls total of 300 still
        // shows "0", and column 13, built on column 12, becomes 0 too.
        return CellText(row, 10).toDouble() <= 0.0 ? QStringLiteral("0") : RawText(row, col);
    case 13: return Number(RoundValue(CellText(row, 12).toDouble() * m_dRate, 0));
    default: return RawText(row, col);
    }
}

CPrintAllGrid::Totals CPrintAllGrid::RowPass(COffer &offer, double sellingLevel)
{
    Totals totals;
    // Each pass replaces the offer's rows, so repeating it does not duplicate units.
    offer.m_arrOffXls.clear();
    const QString hasControls = UiLanguage::GetText(134248);
    for (int r = 1; r <= RowCount(); ++r) {
        const long list = StringToLong(CellText(r, 5));
        const long controls = StringToLong(CellText(r, 12));
        OffXls row;
        row.Pos = std::int16_t(r);
        row.Riferimento = CellText(r, 2);
        row.NMacchine = std::int16_t(StringToLong(CellText(r, 4)));
        row.Sigla = CellText(r, 1);
        row.Portata = double(StringToLong(CellText(r, 7)));
        row.PortataRip = double(StringToLong(CellText(r, 8)));
        row.TotPrice = double(list);
        row.TotPriceTitle = WithCurrency(UiLanguage::GetText(134230), m_strCurrency);
        // Column 9 holds a translated text, so the flag is recovered by comparing it with the same
        // text CellText returns for a stored 1.
        row.Regolazione = CellText(r, 9).compare(hasControls, Qt::CaseInsensitive) == 0 ? 1 : 0;
        row.RegolazionePrzSep = StringToLong(CellText(r, 10)) == 1 ? 1 : 0;
        row.TotReg = double(controls);
        row.TotRegTitle = WithCurrency(UiLanguage::GetText(134246), m_strCurrency);
        // The level comes from the argument, not from m_dRate, and the sum is not rounded: lists
        // of 1000 and 500 at 0.8 give 1200. Controls count only when they are priced separately.
        totals.net += sellingLevel * double(list);
        if (row.RegolazionePrzSep)
            totals.netControls += sellingLevel * double(controls);
        offer.m_arrOffXls.push_back(std::move(row));
    }
    return totals;
}
