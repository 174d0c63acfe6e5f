#include "dialogs/GXOfferWnd.h"

#include "app/AppState.h"
#include "db/DBCmdBase.h"
#include "db/TextLookup.h"
#include "platform/Helpers.h"
#include "platform/Messages.h"

#include <QApplication>
#include <QHeaderView>
#include <QLocale>
#include <QSqlError>

namespace {

// A user without a name saves his offers with an empty (or NULL) OPER.
const QString kSelect = QStringLiteral("SELECT IDOFFER, ANNO, PROGR, CLIENTE, RIFERIMENTO, DATAOFFERTA FROM OFFERTE "
                                       "WHERE COALESCE(OPER, '') = ? AND InputGuid = ?");

QString UserName()
{
    return AppState().m_strUserName.isNull() ? QStringLiteral("") : AppState().m_strUserName;
}
const QString kOrder = QStringLiteral(" ORDER BY IDOFFER DESC");

// A LIKE pattern that matches texts starting with `text`: its own % and _
// stand for themselves.
QString StartsWithPattern(const QString &text)
{
    QString pattern;
    for (const QChar c : text) {
        if (c == QLatin1Char('!') || c == QLatin1Char('%') || c == QLatin1Char('_'))
            pattern += QLatin1Char('!');
        pattern += c;
    }
    return pattern + QLatin1Char('%');
}

// The day of an offer's date. A stored text is read by its leading
// yyyy-MM-dd, as a date alone: a date-time parse per row (with its time
// zone) was most of a reload over a long list.
QDate ReadDate(const QVariant &value)
{
    if (value.metaType().id() == QMetaType::QDateTime)
        return value.toDateTime().date();
    if (value.metaType().id() == QMetaType::QDate)
        return value.toDate();
    const QString text = value.toString();
    if (text.size() >= 10 && text[4] == QLatin1Char('-') && text[7] == QLatin1Char('-')) {
        const QDate day = QDate::fromString(text.left(10), Qt::ISODate);
        if (day.isValid())
            return day;
    }
    QDateTime date = QDateTime::fromString(text, Qt::ISODate);
    if (!date.isValid())
        date = QDateTime::fromString(text, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    return date.date();
}

} // namespace

CGXOfferWnd::CGXOfferWnd(QWidget *parent) : CGenGridWnd(parent)
{
    setObjectName(QStringLiteral("id1047"));
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
}

bool CGXOfferWnd::OpenFirst(CDBCmdBase &db, int companyCode)
{
    m_pDb = &db;
    return Load(QStringLiteral(" AND IDAGENZIA = 1"), {UserName(), companyCode}, true);
}

void CGXOfferWnd::Initialize()
{
    CGenGridWnd::Initialize();
    m_bNoOffers = m_rows.empty();
    SetColCount(6);
    const int headers[] = {25110, 28010, 28020, 27020, 27160};
    for (int c = 0; c < 5; ++c)
        SetValueRowCol(0, c + 2, LookupText(headers[c]));
    Grid().HideCols(0, 0, true);
    Grid().HideCols(1, 1, true);
    Fill();
}

bool CGXOfferWnd::Load(const QString &where, const QVariantList &params, bool showErrors)
{
    ++m_nLoads;
    if (!m_pDb)
        return false;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    CDynamicCommand cmd;
    QSqlError error;
    const bool ok = m_pDb->QueryQuietly(cmd, kSelect + where + kOrder, params, &error);
    std::vector<Row> rows;
    if (ok) {
        for (; !cmd.IsEOF(); cmd.MoveNext()) {
            Row row;
            row.id = cmd.GetLong(1);
            row.year = cmd.GetShort(2);
            row.number = cmd.GetShort(3);
            row.client = cmd.GetString(4);
            row.reference = cmd.GetString(5);
            row.date = ReadDate(cmd.GetValue(6));
            rows.push_back(std::move(row));
        }
    }
    cmd.Close();
    QApplication::restoreOverrideCursor();
    if (!ok) {
        // One box per error the provider gave; the list stays empty.
        if (showErrors) {
            QStringList texts = error.text().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
            if (texts.isEmpty())
                texts << error.text();
            for (const QString &text : texts)
                zolva::platform::MessageBox(text, zolva::platform::MB_ICONERROR);
        }
        m_rows.clear();
        return false;
    }
    m_rows = std::move(rows);
    return true;
}

void CGXOfferWnd::Fill()
{
    // One reset of the view for the whole list, not a change per cell.
    auto *observer = dynamic_cast<zolva::platform::CGridObserver *>(model());
    if (observer) {
        observer->LayoutAboutToBeReset();
        Grid().SetObserver(nullptr);
    }
    LockUpdate(true);
    SetRowCount(int(m_rows.size()));
    const QLocale locale;
    // The locale's short format once: asking the locale for it per row
    // costs as much as the rest of the fill.
    const QString dateFormat = ShortDateFormat(locale);
    for (size_t i = 0; i < m_rows.size(); ++i) {
        const Row &r = m_rows[i];
        const int row = int(i) + 1;
        SetValueRowCol(row, 1, QString::number(r.id));
        SetValueRowCol(row, 2, QString::number(r.year));
        SetValueRowCol(row, 3, QString::number(r.number));
        SetValueRowCol(row, 4, r.client);
        SetValueRowCol(row, 5, r.reference);
        SetValueRowCol(row, 6, r.date.isValid() ? locale.toString(r.date, dateFormat) : QString());
    }
    if (observer) {
        Grid().SetObserver(observer);
        observer->LayoutReset(); // lays the rows out again
    } else {
        SyncLayout();
    }
    LockUpdate(false);
    SetCurrentRow(m_rows.empty() ? 0 : 1);
}

void CGXOfferWnd::LoadByClient(const QString &client, int companyCode)
{
    if (m_bNoOffers)
        return;
    if (client.isEmpty())
        Load(QString(), {UserName(), companyCode}, true);
    else
        Load(QStringLiteral(" AND UPPER(CLIENTE) LIKE UPPER(?) ESCAPE '!'"),
             {UserName(), companyCode, StartsWithPattern(client)}, true);
    Fill();
}

void CGXOfferWnd::LoadByYearAndNumber(int year, int number, int companyCode)
{
    if (m_bNoOffers)
        return;
    if (number != 0)
        Load(QStringLiteral(" AND ANNO = ? AND PROGR = ?"), {UserName(), companyCode, year, number}, true);
    else
        Load(QStringLiteral(" AND ANNO = ?"), {UserName(), companyCode, year}, true);
    Fill();
}

void CGXOfferWnd::LoadByYear(int year, int companyCode)
{
    if (m_bNoOffers)
        return;
    Load(QStringLiteral(" AND ANNO = ?"), {UserName(), companyCode, int(std::int16_t(year))}, true);
    Fill();
}

bool CGXOfferWnd::SelectOffer(int number, int year)
{
    // The grid's own order: the user may have sorted it.
    for (int row = 1; row <= GetRowCount(); ++row)
        if (GetValueRowCol(row, 3).toInt() == number && GetValueRowCol(row, 2).toInt() == year) {
            SetCurrentRow(row);
            return true;
        }
    SetCurrentRow(0);
    return false;
}

int CGXOfferWnd::CurrentRow() const
{
    const QModelIndex index = currentIndex();
    return index.isValid() && index.row() + 1 <= GetRowCount() ? index.row() + 1 : 0;
}

void CGXOfferWnd::SetCurrentRow(int row)
{
    if (row <= 0 || !model()) {
        clearSelection();
        setCurrentIndex(QModelIndex());
        return;
    }
    setCurrentIndex(model()->index(row - 1, 1));
    selectRow(row - 1);
}

bool CGXOfferWnd::OnCellDblClick(int row, int col)
{
    (void)col;
    if (row < 1)
        return false;
    SetCurrentRow(row);
    if (m_onDoubleClick)
        m_onDoubleClick();
    return true;
}
