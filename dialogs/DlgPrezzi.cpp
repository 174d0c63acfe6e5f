/*
 * Shows the unit's prices and efficiency figures beside an editable list of extra price lines. The
 * grid keeps each amount as a number next to its formatted text and reports changes through a
 * callback. Recalculate is the centre: it stores the pages into the offer, remembers the inputs as
 * text, prices the unit and refreshes the labels and the main frame. PricedAsShown later compares
 * the current inputs with that text to tell whether the shown prices still apply. OnInitDialog
 * must build the labels and the grid before the first calculation, because the updates look labels
 * up by id and use them unchecked.
 */
#include "dialogs/DlgPrezzi.h"

#include "platform/AppState.h"
#include "ui/Label.h"
#include "db/TextLookup.h"
#include "dialogs/DlgPrezziModuleTab.h"
#include "model/EngineHooks.h"
#include "model/FormulaEvaluator.h"
#include "model/Offer.h"
#include "model/WindowMessages.h"
#include "platform/Helpers.h"
#include "platform/Messages.h"
#include "platform/Notifier.h"
#include "platform/UserLevels.h"
#include "pricing/PriceSheet.h"
#include "pricing/UnitPrices.h"
#include "sections/accessories/AccessoriModuloSect.h"
#include "ui/Buttons.h"
#include "ui/Figures.h"

#include <QApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLocale>
#include <QVBoxLayout>

#include <cmath>

using zolva::platform::CGridRange;
using zolva::platform::CGridStyle;
using zolva::platform::GridAttribute::CheckedValue;
using zolva::platform::GridAttribute::UncheckedValue;
namespace GridControlId = zolva::platform::GridControlId;
using zolva::platform::GridHAlign;

namespace {

const QString kAmount = QStringLiteral("Amount");

} // namespace

// Q_INIT_RESOURCE declares an external function and therefore must not stand inside a namespace,
// which is why this helper sits outside the unnamed one.
static void InitDialogPicturesOnce()
{
    Q_INIT_RESOURCE(DialogPictures);
}

void InitDialogPictures()
{
    // The static's initializer runs once however many pages call this.
    static const bool done = [] {
        InitDialogPicturesOnce();
        return true;
    }();
    (void)done;
}

// Empty text is 0, unreadable text is no value. The user's locale is tried first: in a German one
// "1.500" is 1500, while "12.50" is no valid grouping there and is then read as 12.5. Turning the
// order round would make 1.5 of the first.
std::optional<double> ReadAmount(const QString &text)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return 0.0;
    bool ok = false;
    double value = QLocale().toDouble(t, &ok);
    // A point typed as the decimal mark where the locale groups with it.
    if (!ok)
        value = QLocale::c().toDouble(t, &ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

QString ShowAmount(double amount)
{
    return FormatCurrency(DoubleToCurrency(amount));
}

// ---- grid -------------------------------------------------------------------

CSelectAddPriceWnd::CSelectAddPriceWnd(QWidget *parent) : CGenGridWnd(parent)
{
    setObjectName(QStringLiteral("id1064"));
}

// The number kept in the attribute wins over the cell's text, which is formatted for display.
// While the user is typing, it is still the earlier amount; OnEndEditing brings it up to date. A
// cell without the attribute is read from its text, and unreadable text counts as 0.
double CSelectAddPriceWnd::AmountAt(int row) const
{
    const CGridStyle style = Grid().GetStyleRowCol(row, 2);
    if (style.HasUserAttribute(kAmount))
        return style.GetUserAttribute(kAmount).toDouble();
    return ReadAmount(GetValueRowCol(row, 2)).value_or(0.0);
}

void CSelectAddPriceWnd::SetAmount(int row, double amount)
{
    CGridStyle style;
    style.SetUserAttribute(kAmount, QString::number(amount, 'f', 4));
    style.SetValue(ShowAmount(amount));
    Grid().SetStyleRange(CGridRange::Cell(row, 2), style);
}

void CSelectAddPriceWnd::OnCheckClicked(int row, int col)
{
    // The callback is empty until the page sets it at the end of its setup, so it is tested before
    // use.
    if (col == 3 && m_onExtraPriceChanged)
        m_onExtraPriceChanged(row, 3);
}

void CSelectAddPriceWnd::OnEndEditing(int row, int col)
{
    if (col == 2) {
        const std::optional<double> amount = ReadAmount(GetValueRowCol(row, 2));
        if (!amount) {
            // The attribute still holds the amount from before the edit; writing it back also
            // restores the formatted text.
            const double kept = Grid().GetStyleRowCol(row, 2).GetUserAttribute(kAmount).toDouble();
            SetAmount(row, kept);
            zolva::platform::MessageBox(LookupText(17115), zolva::platform::MB_ICONWARNING);
            return;
        }
        SetAmount(row, *amount);
    }
    // A new amount in a row whose box is not ticked starts no calculation. It stays in the grid
    // until the next store, and PricedAsShown then sees the difference.
    if (col == 2 && GetValueRowCol(row, 3).toInt() == 1 && m_onExtraPriceChanged)
        m_onExtraPriceChanged(row, 2);
}

// Row 0 holds the column captions; only a double click there answers true.
bool CSelectAddPriceWnd::OnCellDblClick(int row, int)
{
    return row == 0;
}

// ---- page ---------------------------------------------------------------------

CDlgPrezzi::CDlgPrezzi(COffer &offer, QWidget *parent) : CPropertyPage(parent), m_offer(offer)
{
    setObjectName(QStringLiteral("id141"));
}

// Finds a label by the object name given in OnInitDialog; null before that has run or for an id it
// did not create.
CLabel *CDlgPrezzi::Value(int id) const
{
    return findChild<CLabel *>(QStringLiteral("id%1").arg(id));
}

void CDlgPrezzi::OnInitDialog()
{
    InitDialogPictures();
    auto *layout = new QVBoxLayout(this);
    auto label = [this](int id) {
        auto *l = new CLabel(this);
        l->setObjectName(QStringLiteral("id%1").arg(id));
        return l;
    };
    auto separator = [this](int id) {
        auto *line = new QFrame(this);
        line->setObjectName(QStringLiteral("id%1").arg(id));
        line->setFrameShape(QFrame::HLine);
        line->setFrameShadow(QFrame::Sunken);
        return line;
    };
    CLabel *title = label(1152);
    title->setAlignment(Qt::AlignCenter);
    title->SetFontName(QStringLiteral("Arial")).SetFontSize(14).SetFontBold(true).SetTextColor(QColor(0, 0, 128));
    layout->addWidget(title);
    m_pGrid = new CSelectAddPriceWnd(this);
    m_pGrid->setMinimumHeight(150);
    layout->addWidget(m_pGrid, 1);
    auto *buttons = new QHBoxLayout;
    m_pAdd = new CTrackLookButton(this);
    m_pAdd->setObjectName(QStringLiteral("id1397"));
    m_pDelete = new CTrackLookButton(this);
    m_pDelete->setObjectName(QStringLiteral("id1398"));
    buttons->addStretch();
    buttons->addWidget(m_pAdd);
    buttons->addWidget(m_pDelete);
    buttons->addStretch();
    layout->addLayout(buttons);
    layout->addWidget(separator(1339));

    auto *figures = new QGridLayout;
    // Each pair is a caption id and the id of the value beside it.
    const std::pair<int, int> lines[] = {{1107, 1108}, {1341, 1110}, {1342, 1111}};
    int row = 0;
    for (const auto &[caption, value] : lines) {
        figures->addWidget(label(caption), row, 0);
        figures->addWidget(label(value), row, 1, 1, 3);
        ++row;
    }
    layout->addLayout(figures);
    layout->addWidget(separator(1338));
    auto *prices = new QGridLayout;
    prices->addWidget(label(1105), 0, 0);
    prices->addWidget(label(1106), 0, 1);
    prices->addWidget(label(1101), 0, 2);
    prices->addWidget(label(1102), 0, 3);
    prices->addWidget(label(1109), 1, 0);
    prices->addWidget(label(1112), 1, 1);
    prices->setColumnStretch(1, 1);
    prices->setColumnStretch(3, 1);
    layout->addLayout(prices);
    // What keeps the unit from a price, named.
    CLabel *missing = label(kMissingPrices);
    missing->setWordWrap(true);
    missing->SetTextColor(QColor(255, 0, 0));
    // Hidden until PriceQuietly has something to name.
    missing->hide();
    layout->addWidget(missing);

    // Fills the grid from the offer. This has to precede Recalculate, which rebuilds the offer's
    // extra lines from the grid and would otherwise empty them.
    InitExtraPriceGrid();
    // The column widths are shares of the viewport, so they are set again whenever it changes
    // size.
    OnResize(m_pGrid->viewport(), [this] { SetColumnWidths(); });

    // Captions bold; values red, or the brand's colour.
    for (int id : {1107, 1341, 1342, 1105, 1101, 1109})
        Value(id)->SetFontBold(true);
    QColor valueColour(255, 0, 0);
    switch (AppState().m_nBrand) {
    case 2: valueColour = QColor(255, 123, 33); break;
    case 3: valueColour = QColor(0, 128, 255); break;
    case 7: valueColour = QColor(21, 44, 114); break;
    default: break;
    }
    for (int id : {1102, 1106, 1108, 1110, 1112})
        Value(id)->SetTextColor(valueColour);
    // Stays red for every brand, unlike the values coloured above.
    Value(1111)->SetTextColor(QColor(255, 0, 0));
    m_pAdd->SetBitmaps(QStringLiteral(":/dialogs/pictures/174.svg"));
    m_pDelete->SetBitmaps(QStringLiteral(":/dialogs/pictures/175.svg"));
    m_pAdd->SetAlignment(1);
    m_pDelete->SetAlignment(1);
    connect(m_pAdd, &QAbstractButton::clicked, this, [this] { OnAddRow(); });
    connect(m_pDelete, &QAbstractButton::clicked, this, [this] { OnDeleteRow(); });
    // Set after the grid has been filled, so loading the offer's lines cannot start a calculation.
    m_pGrid->m_onExtraPriceChanged = [this](int r, int c) { OnExtraPriceChanged(r, c); };

    Recalculate();

    // The energy classes, once: later recalculations do not move them.
    const EnergyClasses classes = EcodesignHooks().GetEnergyClasses(m_offer);
    Value(1110)->SetText(EnergyClassText(classes.winterIndex, classes.winterVariant, classes.summerIndex,
                                         classes.summerVariant, m_offer.TEMPDRYSUM));
    Value(1341)->SetText(LookupText(135411));

    // The transfer price only for internal users.
    const zolva::platform::UserLevels levels = zolva::platform::ReadUserLevels();
    // The level that counts depends on the unit: for execution type 3 kyioPelva must be at least
    // 5, otherwise key001 at least 10. Recalculate still fills the price label when it is hidden.
    const bool internal = m_offer.IsExecutionType3(false) ? levels.kyioPelva >= 5 : levels.key001 >= 10;
    Value(1101)->setVisible(internal);
    Value(1102)->setVisible(internal);
    SetTexts();
}

void CDlgPrezzi::SetTexts()
{
    Value(1101)->SetText(LookupText(135020));
    Value(1105)->SetText(LookupText(135025));
    Value(1109)->SetText(LookupText(135026));
    Value(1152)->SetText(LookupText(zolva::pricing::IsSecondPriceList(m_offer) ? 17035 : 17030));
    Value(1342)->SetText(QStringLiteral("Ecodesign:"));
    m_pAdd->setText(LookupText(17050));
    m_pDelete->setText(LookupText(17040));
}

// Loads the offer's extra lines into rows of description, amount and check box. Row 0 carries the
// captions and data rows start at 1.
void CDlgPrezzi::InitExtraPriceGrid()
{
    m_pGrid->Initialize();
    m_pGrid->SetRowCount(0);
    m_pGrid->SetColCount(3);
    m_pGrid->Grid().HideCols(0, 0, true);
    SetColumnWidths();
    m_pGrid->SetValueRowCol(0, 1, LookupText(17100));
    m_pGrid->SetValueRowCol(0, 2, LookupText(17110));
    m_pGrid->SetValueRowCol(0, 3, LookupText(17111));
    CGridStyle description;
    description.SetMaxLength(255).SetHorizontalAlignment(GridHAlign::Left);
    m_pGrid->Grid().SetStyleRange(CGridRange::Cols(1, 1), description);
    CGridStyle price;
    price.SetHorizontalAlignment(GridHAlign::Right);
    m_pGrid->Grid().SetStyleRange(CGridRange::Cols(2, 2), price);
    for (const auto &line : m_offer.m_arrExtraPrices) {
        // Empty entries get no row, so they also disappear from the offer at the next store.
        if (!line)
            continue;
        OnAddRow();
        // OnAddRow appends at the end, so the row count is the number of the new row.
        const int row = m_pGrid->GetRowCount();
        m_pGrid->SetValueRowCol(row, 1, line->m_strDescr);
        m_pGrid->SetAmount(row, CurrencyToDouble(line->m_curPrezzo));
        m_pGrid->SetValueRowCol(row, 3, QString::number(std::int16_t(line->m_nTotaleSeparato)));
    }
    m_pGrid->SyncLayout();
}

void CDlgPrezzi::SetColumnWidths()
{
    // The shares are 78, 12 and 10 percent, the last less 2 pixels: a width of 1000 gives 780, 120
    // and 98. Below 200 pixels the columns stop shrinking.
    const int width = std::max(200, m_pGrid->viewport()->width());
    m_pGrid->Grid().SetColWidth(1, 1, width * 78 / 100);
    m_pGrid->Grid().SetColWidth(2, 2, width * 12 / 100);
    m_pGrid->Grid().SetColWidth(3, 3, width * 10 / 100 - 2);
    m_pGrid->SyncLayout();
}

// Appends a row with an unticked box and amount 0; the description stays empty. Nothing is priced
// here, so InitExtraPriceGrid can use it for every line it loads.
void CDlgPrezzi::OnAddRow()
{
    const int row = m_pGrid->GetRowCount() + 1;
    m_pGrid->Grid().InsertRows(row, 1);
    CGridStyle check;
    check.SetControl(GridControlId::CheckBox3d)
        .SetHorizontalAlignment(GridHAlign::Center)
        .SetUserAttribute(CheckedValue, QStringLiteral("1"))
        .SetUserAttribute(UncheckedValue, QStringLiteral("0"))
        .SetValue(QStringLiteral("0"));
    m_pGrid->Grid().SetStyleRange(CGridRange::Cell(row, 3), check);
    // Gives the cell its amount attribute from the start, which OnEndEditing needs to fall back on
    // after a wrong entry.
    m_pGrid->SetAmount(row, 0.0);
}

void CDlgPrezzi::OnDeleteRow()
{
    // An open edit is finished first, while its row still exists.
    m_pGrid->TransferCurrentCell();
    const QModelIndex current = m_pGrid->currentIndex();
    if (!current.isValid())
        return;
    // The model counts rows from 0, the grid from 1: model row 0 is grid row 1.
    const int row = current.row() + 1;
    if (row >= 1 && row <= m_pGrid->GetRowCount())
        m_pGrid->Grid().RemoveRows(row, row);
    // Stores the shortened list into the offer as well, through StorePages.
    Recalculate();
}

// Rebuilds the offer's list from the grid. The old line objects are destroyed, so no pointer to
// one may be kept across this call.
void CDlgPrezzi::StoreExtraPrices()
{
    // Takes over a cell still being edited; without it the last typed text would be missing from
    // the offer.
    m_pGrid->TransferCurrentCell();
    m_offer.m_arrExtraPrices.clear();
    for (int row = 1; row <= m_pGrid->GetRowCount(); ++row) {
        auto line = std::make_unique<przextra>();
        line->m_strDescr = m_pGrid->GetValueRowCol(row, 1);
        line->m_curPrezzo = DoubleToCurrency(m_pGrid->AmountAt(row));
        line->m_nTotaleSeparato = m_pGrid->GetValueRowCol(row, 3).toInt();
        m_offer.m_arrExtraPrices.push_back(std::move(line));
    }
}

QString CDlgPrezzi::Amount(double value) const
{
    const QString amount = ShowAmount(value);
    // The currency name goes in front with a space; without one the bare amount is shown.
    return m_strCurrency.isEmpty() ? amount : m_strCurrency + QLatin1Char(' ') + amount;
}

// Builds a text that changes when a price input changes. An extra line "Freight" of 100 with
// quantity 1 and no tick adds "|Freight;100.0000;1;0". Both callers run StorePages first, which
// leaves no empty entry in the offer's extra lines; the loop over them relies on that.
QString CDlgPrezzi::PriceInputs() const
{
    // What the pages store into the offer: the extra lines, the drip tray,
    // and each casing module's quantities, lines and accessory values.
    QString text = QString::number(m_offer.TIPObac);
    const auto line = [&text](const przextra &l) {
        text += QStringLiteral("|%1;%2;%3;%4").arg(l.m_strDescr).arg(CurrencyToDouble(l.m_curPrezzo), 0, 'f', 4)
                    .arg(l.m_nQta).arg(l.m_nTotaleSeparato);
    };
    for (const auto &extra : m_offer.m_arrExtraPrices)
        line(*extra);
    for (size_t j = 0; j < m_offer.ModuleAccessories().size(); ++j) {
        const CAccessoriModuloSect *module = ModuleAccessory(m_offer, j);
        if (!module)
            continue;
        text += QStringLiteral("#");
        // Twelve significant digits; a smaller difference does not count as a change.
        for (double q : module->m_adQuantities)
            text += QStringLiteral(";%1").arg(q, 0, 'g', 12);
        for (const przextra &extra : module->m_arrExtraPrices)
            line(extra);
        QList<int> ids = module->m_mapAccessori.keys();
        // Sorted so that equal values give equal text whatever order the map hands out its keys.
        std::sort(ids.begin(), ids.end());
        for (int id : ids)
            text += QStringLiteral(";%1=%2").arg(id).arg(module->GetAccessoryValue(id));
    }
    return text;
}

// Brings the offer up to date with what the user sees. The module page is asked only if it has
// been created, since otherwise it has no controls holding newer values.
void CDlgPrezzi::StorePages()
{
    StoreExtraPrices();
    if (m_pModulePage && m_pModulePage->IsCreated())
        m_pModulePage->StoreModule();
}

// Not a plain query: the pages are stored into the offer before the comparison. Before the first
// calculation the answer is false, as there is no remembered text to compare with.
bool CDlgPrezzi::PricedAsShown()
{
    StorePages();
    return m_nRecalculations > 0 && PriceInputs() == m_strPricedInputs;
}

void CDlgPrezzi::PriceQuietly()
{
    // The unit's missing prices are collected and named once, in one box and
    // on the page, not once per calculation.
    QuietFormulaMessages collected;
    // The offer's own quiet setting is put back after the calculation, so a caller that had set it
    // finds it unchanged.
    const std::uint8_t quiet = m_offer.m_bQuiet;
    m_offer.m_bQuiet = 1;
    zolva::pricing::CalcPriceSheet(m_offer, false, nullptr);
    m_offer.m_bQuiet = quiet;
    QStringList messages;
    for (const QString &m : collected.Take())
        messages << m.trimmed();
    // Messages are trimmed first, so two that differ only in outer blanks count as one.
    messages.removeDuplicates();
    // The box appears only when the list differs from the last calculation's. A clean calculation
    // empties the remembered list, so the same message is shown again if the problem returns
    // later.
    if (!messages.isEmpty() && messages != m_lastMessages)
        zolva::platform::MessageBox(messages.join(QLatin1Char('\n')));
    m_lastMessages = messages;
    CLabel *missing = Value(kMissingPrices);
    missing->SetText(messages.isEmpty() ? QString() : LookupText(979109) + QLatin1Char('\n') + messages.join(QLatin1Char('\n')));
    missing->setVisible(!messages.isEmpty());
}

// The order matters: the pages are stored, the inputs noted, and only then is the unit priced, so
// the noted text describes what the shown prices were calculated from.
void CDlgPrezzi::Recalculate()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    ++m_nRecalculations;
    StorePages();
    m_strPricedInputs = PriceInputs();
    PriceQuietly();

    // No nation records are kept: no currency name to show.
    m_strCurrency.clear();

    const double multiplier = zolva::pricing::GetUnitMultiplier(m_offer);
    Value(1102)->SetText(Amount(m_offer.TRANSFERPRICE));
    // A negative multiplier shows both prices as 0 and skips the tests for an unpriced unit.
    if (multiplier < 0.0) {
        Value(1106)->SetText(Amount(0.0));
        Value(1112)->SetText(Amount(0.0));
    } else {
        // A unit that cannot be priced shows no amount.
        Value(1106)->SetText(m_offer.PrezzoMacchina < 0.0 || !m_lastMessages.isEmpty() ? LookupText(979108)
                                                                                    : Amount(m_offer.PrezzoMacchina));
        // Three outcomes for the controls: a dash when their module is not priced, the amount when
        // it is kept separate, otherwise a looked-up text in place of a figure.
        if (!zolva::pricing::ControlsModulePriced(m_offer))
            Value(1112)->SetText(QStringLiteral("-"));
        else if (m_offer.REGOLAZIONEPRZSEP != 0)
            Value(1112)->SetText(Amount(m_offer.PREZZOREGOLAZIONE));
        else
            Value(1112)->SetText(LookupText(90785));
    }
    // Sent after the pricing, so that views refreshed by it find the new figures in the offer.
    zolva::platform::SendMessage(zolva::platform::Window::MainFrame, UM_REFRESH_VIEWS, 1, 2);

    // A negative or non-finite result is shown as 0.0.
    const double sfp = EcodesignHooks().CalcFanSpecificPower(m_offer, 3, -1);
    // In the user's decimals, like the amounts beside it.
    Value(1108)->SetText(zolva::ui::LocalFigures(
        QString::asprintf("(W/l/s) %.1f", std::isfinite(sfp) ? std::max(0.0, sfp) : 0.0)));
    Value(1107)->SetText(LookupText(135410));

    // Cleared and hidden first, so an offer whose ECO is now 0 does not keep the verdict of an
    // earlier calculation.
    Value(1111)->SetText(QString());
    Value(1342)->hide();
    if (m_offer.ECO != 0) {
        Value(1342)->show();
        const int id = EcodesignTextId(EcodesignHooks().CheckErpCompliance(m_offer), m_offer.IsErp2018TierInForce());
        Value(1111)->SetText(id ? LookupText(id) : QString());
    }
    // Pairs with the override at the start. Override cursors stack, so a return added in between
    // would leave the wait cursor on.
    QApplication::restoreOverrideCursor();
}

// Row and column are not needed: the whole list is stored and the whole unit priced again.
void CDlgPrezzi::OnExtraPriceChanged(int, int)
{
    StoreExtraPrices();
    Recalculate();
}

// Winter 1 with variant 2 and summer 0 with variant 3 at 32 degrees give "W: A(N) - S: A+(H)". A
// summer dry bulb of -99 or a negative summer index drops the summer part. An index above 5 shows
// E for winter and no letter for summer; a negative winter index leaves its letter out.
QString CDlgPrezzi::EnergyClassText(int winterIndex, int winterVariant, int summerIndex, int summerVariant,
                                    double summerDryBulb)
{
    static const char *const letters[] = {"A+", "A", "B", "C", "D", "E"};
    auto variant = [](int v) {
        return v == 2 ? QStringLiteral("(N)") : v == 3 ? QStringLiteral("(H)") : QString();
    };
    QString text = QStringLiteral("W: ");
    if (winterIndex >= 0)
        text += QLatin1String(letters[std::min(winterIndex, 5)]);
    text += variant(winterVariant);
    if (summerDryBulb != -99.0 && summerIndex >= 0) {
        text += QStringLiteral(" - S: ");
        if (summerIndex <= 5)
            text += QLatin1String(letters[summerIndex]);
        text += variant(summerVariant);
    }
    return text;
}

// Returns a text id, or 0 for no text, which Recalculate shows as an empty label. Compliance 1
// gives 0 until the 2018 tier is in force and then the same text as compliance 2.
int CDlgPrezzi::EcodesignTextId(int compliance, bool tier2018InForce)
{
    // While the 2016 rules apply a level-2 unit "also" meets 2018; once the
    // 2018 tier is in force a compliant unit simply meets it, as on the data sheet.
    switch (compliance) {
    case 1: return tier2018InForce ? 911111 : 0;
    case 2: return tier2018InForce ? 911111 : 911112;
    case 0: return 911113;
    case -99: return 911162;
    default: return 0;
    }
}
