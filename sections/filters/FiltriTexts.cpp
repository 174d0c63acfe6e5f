// CFiltri's prices, offer lines, formula variables and data-sheet codes,
// shared by every kind.

#include "sections/filters/Filtri.h"

#include "platform/Helpers.h"
#include "db/Language.h"
#include "model/Offer.h"
#include "pricing/SectionPriceItems.h"
#include "pricing/SheetLines.h"

#include <cmath>

namespace {

QString Text(int id) { return AppPrintLanguage().GetText(id); }

} // namespace

// ---- prices ----------------------------------------------------------------------

void CFiltri::CalcPrice()
{
    // Cells 0 and 1 are the main bank and cells 2 and 3 the prefilter. All four must be zero for
    // the section to count as having no bank.
    const bool noBank = m_aCelle[0].nCelle == 0 && m_aCelle[1].nCelle == 0 && m_aCelle[2].nCelle == 0
                        && m_aCelle[3].nCelle == 0;
    if (noBank) {
        // One missing price: a section without a bank has none.
        m_arrPriceItems.assign(1, priceInfo(COleCurrency(-1, -1)));
        // Both lists have just one entry after this return, so code that reads them by position
        // has to check the length first, as FillPriceBreakdown does.
        m_arrFilterPriceItems.assign(1, priceInfo(COleCurrency(-1, -1)));
        return;
    }
    QStringList codes;
    std::vector<double> quantities(11, 0.0);
    // Codes, quantities and price items share the same eleven positions. A position with no
    // article keeps the code "-1".
    for (int i = 0; i < 11; ++i)
        codes << QStringLiteral("-1");
    for (int k = 0; k < 2; ++k)
        if (m_aCelle[size_t(k)].nCelle > 0) {
            // Cell k always goes to position 2 + k, so the main cells take 2 and 3 and the
            // prefilter cells 4 and 5. FillPriceBreakdown finds the prices by the same sum.
            codes[2 + k] = m_aCelle[size_t(k)].strCodice;
            quantities[size_t(2 + k)] = m_aCelle[size_t(k)].nCelle;
        }
    for (int k = 2; k < 4; ++k)
        if (m_bPrefiltro && m_aCelle[size_t(k)].nCelle > 0) {
            codes[2 + k] = m_aCelle[size_t(k)].strCodice;
            quantities[size_t(2 + k)] = m_aCelle[size_t(k)].nCelle;
        }
    m_arrPriceItems.assign(11, priceInfo());
    zolva::pricing::LoadPriceItems(*this, codes, false);
    // The quantities are set once the items have been loaded. Positions that received no cell get
    // 0.
    for (size_t i = 2; i <= 9; ++i)
        m_arrPriceItems[i].m_dQuantity = quantities[i];

    // Positions 0-7 keep their prices; position 8 takes the sheet metal.
    m_arrPricedPositions = {0, 1, 2, 3, 4, 5, 6, 7, 10};
    zolva::pricing::RebuildPriceItems(*this);
    m_arrFilterPriceItems.resize(m_arrPriceItems.size());
    const auto times = [](priceInfo &item, int count) {
        item.m_curPrice = CurrencyTimesFactor(double(count), item.m_curPrice);
    };
    // A piece price becomes the amount for the whole count. With 6 cells of the first size and 2
    // of the second, items 2, 4 and 6 are multiplied by 6 and items 3, 5 and 7 by 2. The price is
    // overwritten in place, so a second pass would multiply it again.
    for (size_t i : {2u, 4u, 6u})
        times(m_arrFilterPriceItems[i], m_aCelle[0].nCelle);
    for (size_t i : {3u, 5u, 7u})
        times(m_arrFilterPriceItems[i], m_aCelle[1].nCelle);
    // Without an offer the screw setting counts as 1, so the cost can still be worked out.
    m_arrFilterPriceItems[8].SetPrice(CalcSheetMetalCost(m_pOffer ? m_pOffer->Viteria : 1, 0.0, nullptr, -1));
}

// ---- offer lines -------------------------------------------------------------------

void CFiltri::FillPriceBreakdown(CCoreGrid *grid)
{
    if (!grid)
        return;
    using zolva::pricing::SheetCol::Label;
    using zolva::pricing::SheetCol::Value;
    zolva::pricing::CSheetLines lines(*grid);
    lines.Add(QString());
    // A position beyond the list gives a default amount. This covers the section without a bank,
    // whose list has one entry while position 8 is still asked for below.
    const auto price = [this](size_t i) {
        return i < m_arrFilterPriceItems.size() ? m_arrFilterPriceItems[i].m_curPrice : COleCurrency();
    };
    bool headed = false, firstCell = true;
    for (int k = 0; k < 4; ++k) {
        const CellaFiltro &cell = m_aCelle[size_t(k)];
        // These are the conditions CalcPrice uses for the codes, so a row appears only for cells
        // that were given a position there.
        if (cell.nCelle <= 0 || (k >= 2 && !m_bPrefiltro))
            continue;
        // The heading goes above the first prefilter row only. Either prefilter cell can be the
        // first one present, so a flag decides and not the index.
        if (k >= 2 && !headed) {
            headed = true;
            QString heading;
            switch (m_nEfficienzaPrefiltro) {
            case 5: heading = QStringLiteral("Prefilters G1"); break;
            case 6: heading = QStringLiteral("Prefilters G3"); break;
            case 7: heading = QStringLiteral("Prefilters G4"); break;
            case 12: heading = QStringLiteral("Prefilters M5"); break;
            case 13: heading = QStringLiteral("Prefilters M6"); break;
            default: break;
            }
            lines.Add(heading);
        }
        // Only the first cell size prints its rows and columns; the others show R0C0.
        const int rows = k == 0 ? cell.nRighe : 0, cols = k == 0 ? cell.nColonne : 0;
        const int row = lines.Add(QString::asprintf("N\u00b0 %d filters %s (R%dC%d)", cell.nCelle, qUtf8Printable(cell.strDimensioni),
                                                    rows, cols),
                                  zolva::pricing::EuroAmount(price(size_t(2 + k))));
        // The first row actually written is the one set in bold, which may be the second cell size
        // when the first has no cells.
        if (firstCell) {
            lines.Style(row, Value, zolva::platform::CGridStyle().SetFontWeight(700).SetFontSize(8));
            firstCell = false;
        }
        // Frames are listed for the main bank only, as many as there are cells.
        if (k < 2 && cell.idTelaio > 0)
            lines.Add(QString::asprintf("N\u00b0 %d frame %s", cell.nCelle, qUtf8Printable(cell.strDimTelaioTesto)));
    }
    // The face area is the divisor of the air speed below, so these rows are left out when it is
    // zero.
    if (m_dFaceArea > 0.0) {
        lines.Add(QStringLiteral("Number of rows %1").arg(m_aCelle[0].nRighe + m_aCelle[1].nRighe));
        lines.Add(QStringLiteral("Number of columns %1").arg(m_aCelle[0].nColonne + m_aCelle[1].nColonne));
        // The airflow is per hour, and 3600 turns it into a speed per second: 10000 over an area
        // of 1.2 gives 2.31.
        lines.Add(QString::asprintf("Air speed through filters %.2f", m_nAirflow / m_dFaceArea / 3600.0));
        const bool frames = m_aCelle[0].idTelaio > 0;
        // With frames the outer size of the frames is printed, otherwise that of the bank. Sizes
        // are held in metres, so 1.2 prints as 1200 mm.
        lines.Add(QString::asprintf("Dim. Bank filters %.0f x %.0f mm", RoundValue((frames ? m_dFrameWidth : m_dBankWidth) * 1000.0, 0),
                                    RoundValue((frames ? m_dFrameHeight : m_dBankHeight) * 1000.0, 0)));
    }
    lines.Add(QString::asprintf("Internal metal parts mq %.2f", GetPartValue()), zolva::pricing::EuroAmount(price(8)));
    Q_UNUSED(Label);
}

// ---- formula variables and data-sheet codes ------------------------------------

double CFiltri::GetFormulaVariable(const QString &name, double argument)
{
    // Formulas see the main bank only: counts add cells 0 and 1 and leave the prefilter out. Sizes
    // are handed over in millimetres, and a name not listed here goes on to ISectionPricing.
    const auto is = [&name](const char *text) { return IsNamed(name, QLatin1StringView(text)); };
    if (is("NINTERE"))
        return m_aCelle[0].nCelle;
    if (is("NMEZZE"))
        return m_aCelle[1].nCelle;
    if (is("NCELLE"))
        return m_aCelle[0].nCelle + m_aCelle[1].nCelle;
    if (is("NROW"))
        return m_aCelle[0].nRighe + m_aCelle[1].nRighe;
    if (is("NCOL"))
        return m_aCelle[0].nColonne + m_aCelle[1].nColonne;
    if (is("BFILT"))
        return m_dBankWidth * 1000.0;
    if (is("HFILT"))
        return m_dBankHeight * 1000.0;
    if (is("BTAMP"))
        return m_dFrameWidth * 1000.0;
    if (is("HTAMP"))
        return m_dFrameHeight * 1000.0;
    if (is("ISFILTREC"))
        return 0.0;
    return ISectionPricing::GetFormulaVariable(name, argument);
}

QString &CFiltri::GetReportVariable(int pos, const QString &text, QString &out)
{
    const int n = StringToInt(QStringView(text).mid(pos + 2));
    // A code that is known but has no value prints a blank, while some cases below clear it to an
    // empty string instead. The number is read before this line, but text is passed on again at
    // the end, so it must not be the same string as out.
    out = QStringLiteral(" ");
    // AccId turns an entry number into the id used by the current kind, which lets the same code
    // work for kinds with different ids.
    const auto value = [this](int entry) { return GetAccessoryValue(AccId(entry)); };
    const auto excluded = [this](int entry) { return IsAccessoryExcluded(AccId(entry)); };
    const bool record0 = m_aCelle[0].nCelle > 0 && !m_bSoloSpazio;
    const bool record1 = m_aCelle[1].nCelle > 0 && !m_bSoloSpazio;
    const auto mainDrop = [this](size_t state) {
        if (m_bSoloSpazio)
            return QStringLiteral(" ");
        // The call comes before m_adDp is read. It is skipped for space only, which prints a
        // blank.
        GetPressureDrop(0);
        return QString::asprintf("%.0f", m_adDp[state]);
    };
    switch (n) {
    case 1: out = Text(m_nDescrId); break;
    case 3: out = Text(m_nTypeTextId); break;
    case 4:
        if (record0)
            out = m_aCelle[0].strDimensioni;
        break;
    case 5:
        if (record1)
            out = m_aCelle[1].strDimensioni;
        break;
    case 11:
        out.clear();
        if (!excluded(4) && value(4) == AccId(19))
            out = Text(100100);
        break;
    case 12:
        out.clear();
        if (!excluded(5)) {
            // An entry the kind does not have is -1. Without this test a value of -1 would match
            // it and print a text for an option that does not exist.
            if (AccId(21) != -1 && value(5) == AccId(21))
                out = Text(102420);
            if (AccId(22) != -1 && value(5) == AccId(22))
                out += Text(132570);
        }
        break;
    case 13: {
        const int accessory = m_nType == SECT_CARBON_FILTER     ? 141
                              : m_nType == SECT_CELL_FILTER     ? 128
                              : m_nType == SECT_BAG_FILTER      ? 132
                              : m_nType == SECT_CELL_BAG_FILTER ? 135
                              : m_nType == SECT_ABSOLUTE_FILTER ? 138
                                                                : 143;
        if (IsAccessoryExcluded(accessory)) {
            out.clear();
        } else {
            // Builds an accessory code such as "/d128" for the cell filter and lets
            // GetAccessoryValueText write the chosen value into out.
            QString code = QStringLiteral("/d%1").arg(accessory);
            GetAccessoryValueText(0, code, out);
        }
        break;
    }
    case 14: {
        const int v = value(1);
        // A value of -1 is sorted out here, so it cannot match an entry id of -1 in the choice
        // below. A value other than the two named there prints text 100140.
        if (excluded(1) || v == AccId(8) || v == -1)
            out.clear();
        else
            out = Text(v == AccId(9) ? 102420 : v == AccId(11) ? 102510 : 100140);
        break;
    }
    case 15:
        if (m_nType != SECT_CELL_FILTER)
            out = Text(m_nDoorMarker != 0 ? 132685 : 132680);
        break;
    case 16:
        if (value(6) == AccId(24))
            out = Text(132830);
        break;
    case 17:
        if (value(7) == AccId(26))
            out = Text(m_nType == SECT_CELL_BAG_FILTER ? 133670 : 133660);
        break;
    case 18:
        if (m_nNoEurovent != 0)
            out = Text(133300);
        break;
    case 25:
        if (m_pOffer) {
            // Sizes come in millimetres and the airflow per hour. A section of 1200 by 1000 with
            // 10800 has an area of 1.2 and gives "2.50 m/s". A zero area leaves the blank and
            // avoids the division.
            const double area = m_pOffer->GetWidthAt(m_nPosition) / 1000.0 * (m_pOffer->GetHeightAt(m_nPosition) / 1000.0);
            if (area > 0.0)
                out = QString::asprintf("%.2f m/s", m_pOffer->GetAirflowAt(m_nPosition) / 3600.0 / area);
        }
        break;
    case 33: out.clear(); break;
    case 41:
        if (record0)
            out = QString::number(m_aCelle[0].nCelle);
        break;
    case 42:
        if (record0)
            out = QStringLiteral("mm");
        break;
    case 51:
        if (record1)
            out = QString::number(m_aCelle[1].nCelle);
        break;
    case 52:
        if (record1)
            out = QStringLiteral("mm");
        break;
    case 72:
        // The test covers a range, so it depends on the order of the SECT_ constants: a type
        // placed between these two would print the text as well.
        out = m_nType >= SECT_CARBON_FILTER && m_nType <= SECT_CELL_BAG_FILTER ? Text(148199) : QString();
        break;
    case 100:
        // The design summer temperature of the unit's place; blank while it has none.
        if (m_pOffer && m_pOffer->TEMPDRYSUM != -99.0)
            out = QString::asprintf("%.1f \u00b0C", m_pOffer->TEMPDRYSUM);
        break;
    // The codes do not follow the order of the states: 101 is state 1, 102 is state 0 and 103 is
    // state 2. The kinds with bags use the same pairing for their two stages.
    case 101: out = mainDrop(1); break;
    case 102: out = mainDrop(0); break;
    case 103: out = mainDrop(2); break;
    case 251: out = Text(133630); break;
    case 102071:
        if (m_nType != SECT_CARBON_FILTER)
            out = Text(102070);
        break;
    case 911144: {
        // The notice applies only in a split unit with the Ecodesign check on; otherwise the blank
        // stays.
        if (!m_pOffer || m_pOffer->PosRipresa == -1 || m_pOffer->ECO == 0)
            break;
        bool due = false;
        // These classes match the ones CFiltriView::WarningText warns about on screen, so a change
        // to the rule is needed in both places.
        if (m_nType == SECT_CELL_FILTER)
            due = GetAccessoryValue(filter_option::kCellClass) == 1 || GetAccessoryValue(filter_option::kCellClass) == 2 || GetAccessoryValue(filter_option::kCellClass) == 3;
        else if (m_nType == SECT_BAG_FILTER)
            due = GetAccessoryValue(filter_option::kBagClass) == 14;
        else if (m_nType == SECT_CELL_BAG_FILTER)
            due = GetAccessoryValue(filter_option::kCellBagClass) == 26;
        if (!due)
            break;
        out = Text(911144); // printed: the print language
        // For the kinds with bags the line flag cancels the notice. The cell filter does not look
        // at the flag.
        if ((m_nType == SECT_BAG_FILTER || m_nType == SECT_CELL_BAG_FILTER) && m_bLineFlag)
            out.clear();
        break;
    }
    default:
        return zolva::pricing::BaseReportVariable(*this, pos, text, out);
    }
    return out;
}
