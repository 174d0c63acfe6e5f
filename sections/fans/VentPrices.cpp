// The fan section's prices: fan, inverter, disconnecting switch, power
// box, motor, drive and sheet metal, their bill-of-materials lines, the
// sized price codes and the overall-dimension allowances.

#include "sections/fans/VentMandata.h"

#include "db/CachedTables.h"
#include "db/DatabaseHolders.h"
#include "platform/Helpers.h"
#include "db/Language.h"
#include "platform/Options.h"
#include "db/PriceLists.h"
#include "model/Offer.h"
#include "pricing/RowQuery.h"
#include "pricing/UnitPrices.h"

#include <algorithm>
#include <cmath>

using namespace fan_option;

namespace {

// Raw values count ten-thousandths. Both constants are negative markers rather than amounts, so a
// price must be tested against zero before it is discounted or added to.
const COleCurrency kNotFound = COleCurrency::fromRaw(-10001); // -1.0001
const COleCurrency kMinusOne(-1, 0);

// The length is bounded by the field size, so a field filled to its last byte without a
// terminating zero is still read correctly.
QString TextOf(const char *field, size_t size) { return QString::fromLatin1(field, int(qstrnlen(field, uint(size)))); }

// Times a whole count: exact, with no cut of a ten-thousandth.
COleCurrency Times(int count, const COleCurrency &price) { return price * qint64(count); }

// The result is a fraction, used as 1 - discount: 0.25 leaves 75 percent of the price. A column
// outside the list means no discount.
double Discount(int column) // 1-based column of the active discounts
{
    return column >= 1 && column <= int(PriceListBlocks().m_dSconti.size()) ? PriceListBlocks().m_dSconti[size_t(column - 1)] : 0.0;
}

} // namespace

// At least 1, so callers may divide by it.
int CVentMandata::FanCount() const { return std::max(1, FansSideBySide()); }

double CVentMandata::EffectivePower() const { return m_motor.powerKwAlt != 0.0 ? m_motor.powerKwAlt : m_motor.powerKw; }

// Null when no databases are active, which callers must check. Without an offer the ordinary price
// database is used.
CDBCmdBase *CVentMandata::PricesDatabase() const
{
    CDatabaseHolders *db = ActiveDatabases();
    if (!db)
        return nullptr;
    return m_pOffer && m_pOffer->IsExecutionType3(false) ? &db->m_dbPrezzi2 : &db->m_dbPrezzi;
}

// The kind chooses the device: 1 for inverters, 2 for disconnecting switches, 3 for power boxes.
// Pole index 0 to 4 selects the column POLI1 to POLI5, and clamping keeps the built column name
// within those five. False means no database or no matching row.
bool CVentMandata::ReadInverterRow(int kind, double power, QVariantList &row) const
{
    CDBCmdBase *db = PricesDatabase();
    const int p = std::clamp(m_motor.poleIndex, 0, 4);
    // Asked for every fan a selection weighs: each row read once.
    return db
        && zolva::pricing::FirstRowOncePerSession(
               *db, QStringLiteral("SELECT * FROM [INVERTER E SEZIONATORI] WHERE POLI%1 >= ? AND TIPO = ?").arg(p + 1),
               {RoundValue(power, 2), kind}, row);
}

// Columns count from 1, unlike the list's own indexes.
COleCurrency CVentMandata::RowPrice(const QVariantList &row, int column)
{
    return COleCurrency::fromRaw(zolva::pricing::ColumnAsCurrencyRaw(row, column));
}

// Builds the supplier's price code, looks it up and returns the price of all fans after discount,
// or -1. On the way it stores one fan's list price, article code and description, which CalcPrice
// needs for its bill-of-materials line, so this must run before that line is added. Without an
// offer those members stay as they were.
COleCurrency CVentMandata::GetFanResultPrice(const infoVentResult &r)
{
    COleCurrency result;
    double d = Discount(m_nSupplier == FAN_NICOTRA_GEBHARDT ? 19 : 4);
    const int a58 = GetAccessoryValue(kCasingFinish);
    const QString coating = a58 == 161 ? QStringLiteral("VERN30") : a58 == 715 ? QStringLiteral("VERN60") : QString();
    const int n = FanCount();
    const auto clear = [this] {
        m_strFanArticleCode.clear();
        m_strFanDescription.clear();
    };
    if (!m_pOffer)
        return kMinusOne;
    priceInfo item;
    if (m_nSupplier == FAN_NICOTRA_GEBHARDT || m_nSupplier == FAN_COMEFRI) {
        QString code;
        bool lookup = true;
        if (m_nSupplier == FAN_COMEFRI && GetAccessoryValue(kFanType) == kPlugFan) {
            // Plug fans of this supplier are priced without a discount.
            d = 0.0;
            const QString tag = TextOf(r.supplierTag, sizeof r.supplierTag);
            QString size = QString::number(r.fanSize);
            // From size 710 on, "NPL" codes distinguish the motor kind: size 710 becomes "710/1"
            // for S4CL1 and "710/2" otherwise.
            if (r.fanSize >= 710 && tag == QLatin1String("NPL"))
                size += TextOf(r.motorKind, sizeof r.motorKind) == QLatin1String("S4CL1") ? QStringLiteral("/1")
                                                                                          : QStringLiteral("/2");
            code = QStringLiteral("%1-%2-%3-%4").arg(tag, size, m_motor.code, m_motor.polesText);
            // The motor is part of this code, so without a chosen motor no lookup is tried and the
            // price becomes -1.
            lookup = m_motor.motorId != -1;
        } else if (m_nSupplier == FAN_COMEFRI) {
            code = TextOf(r.catalogueText, sizeof r.catalogueText) + coating;
        } else {
            QString itemCode = TextOf(r.itemCode, sizeof r.itemCode);
            while (itemCode.startsWith(QLatin1Char(' ')))
                itemCode.remove(0, 1);
            code = itemCode + coating;
        }
        if (lookup && zolva::pricing::LookupPriceRecord(*m_pOffer, code, item)) {
            m_curFanListPrice = item.m_curPrice;
            m_strFanArticleCode = item.m_strArticleCode;
            m_strFanDescription = AppLanguage().GetText(item.m_nTextId);
            result = Times(n, m_curFanListPrice);
        } else {
            m_curFanListPrice = result = kMinusOne;
            clear();
        }
    } else {
        QString code;
        if (m_nSupplier == FAN_ZIEHL_ABEGG) {
            code = TextOf(r.catalogueText, sizeof r.catalogueText).trimmed();
        } else {
            code = QStringLiteral("%1-%2").arg(TextOf(r.supplierTag, sizeof r.supplierTag).trimmed(),
                                               TextOf(r.productCode, sizeof r.productCode).trimmed());
            if (a58 != 162)
                code += QStringLiteral("-VERN");
        }
        if (zolva::pricing::LookupPriceRecord(*m_pOffer, code, item)) {
            m_strFanDescription = AppLanguage().GetText(item.m_nTextId);
            m_strFanArticleCode = item.m_strArticleCode;
            // The list price of one fan, for its bill-of-materials line.
            m_curFanListPrice = item.m_curPrice;
            // A wall of fans is priced by its own count; the value 1 means no wall, and then the
            // fans side by side count.
            result = Times(m_nWallFans != 1 ? m_nWallFans : n, item.m_curPrice);
        } else {
            m_curFanListPrice = result = kMinusOne;
            clear();
        }
    }
    // A negative marker must leave unscaled, or callers could no longer recognise it. Otherwise a
    // discount of 0.3 turns 200 into 140.
    if (result < COleCurrency() || d == 0.0)
        return result;
    return CurrencyTimesFactor(1.0 - d, result);
}

// Returns the price of all motors and writes articleCode only on success. A motorId of -1 means
// the section's own motor; if the section has none, the result is -1 even when another id is
// passed. Plug fans cost nothing here.
COleCurrency CVentMandata::GetMotorPrice(QString &articleCode, int motorId)
{
    if (GetAccessoryValue(kFanType) == kPlugFan)
        return COleCurrency();
    if (m_motor.motorId == -1)
        return kMinusOne;
    const int id = motorId != -1 ? motorId : m_motor.motorId;
    CDBCmdBase *db = PricesDatabase();
    if (!db)
        return kNotFound;
    // Every motor's price, read once for the session: a selection prices the
    // motor of every fan it offers.
    const std::vector<QVariantList> &motors =
        zolva::pricing::RowsOncePerSession(*db, QStringLiteral("SELECT IDMOTORE, PREZZO, CODART FROM [PREZZI MOTORI]"));
    // Rows with a null id are skipped so that they cannot match by conversion.
    const auto found = std::find_if(motors.begin(), motors.end(), [id](const QVariantList &r) {
        return !r.isEmpty() && !r[0].isNull() && zolva::pricing::ColumnAsInt(r, 1) == id;
    });
    if (found == motors.end())
        return kNotFound;
    // Dropping the id makes the price column 1 and the article code column 2.
    const QVariantList row = found->mid(1);
    articleCode = zolva::pricing::ColumnAsText(row, 2);
    const double d = MotorDiscount();
    // Fans, discount and standby motor multiply in turn: two fans at 100 with a discount of 0.1
    // give 180, and with a standby motor 360.
    COleCurrency price = Times(FanCount(), RowPrice(row, 1));
    if (d != 0.0)
        price = CurrencyTimesFactor(1.0 - d, price);
    if (GetAccessoryValue(kStandbyMotor) == 880)
        price = Times(2, price);
    return price;
}

// The power is both input and output: up to 37.5 with several fans it comes back doubled, so a
// caller that still needs the power of one motor must pass a copy. The material price leaves out
// the surcharge of option 522.
COleCurrency CVentMandata::GetInverterPrice(double &power, QString &description, QString &articleCode,
                                            COleCurrency &material)
{
    const double p0 = power;
    const int n = FanCount();
    const bool shared = p0 <= 37.5 && n > 1; // one inverter for two motors
    // Two motors of 30 kW are served by one inverter of 60 kW, which is then priced once instead
    // of per fan.
    if (shared)
        power = 2.0 * p0;
    if (GetAccessoryValue(kInverter) == kNoInverter)
        return COleCurrency();
    QVariantList row;
    if (!ReadInverterRow(1, power, row))
        return kNotFound;
    const int p = std::clamp(m_motor.poleIndex, 0, 4);
    const bool single = n == 1 || shared;
    // The price column follows the poles: index 0 to 4 reads column 8 to 12.
    COleCurrency price = RowPrice(row, p + 8);
    if (!single)
        price = Times(n, price);
    // Taken before the surcharge below, since the bill of materials lists the device alone.
    material = price;
    description = zolva::pricing::ColumnAsText(row, 14);
    articleCode = zolva::pricing::ColumnAsText(row, 15);
    if (GetAccessoryValue(kInverter) == 522) {
        const double factor = m_pOffer && m_pOffer->TETTOINCLINATO ? 2.0 : 1.0;
        // Column 13 is added once or, with TETTOINCLINATO set, twice; where each fan has its own
        // inverter both counts double, to at most four.
        price += Times(int(single ? factor : 2.0 * factor), RowPrice(row, 13));
    }
    return price;
}

// Two suppliers are priced from the power table, per fan; the others from a single fixed price
// code. The count tells the caller how many switches the price covers, and stays 1 when nothing is
// priced or the row is missing.
COleCurrency CVentMandata::GetDisconnectorPrice(double power, QString &articleCode, COleCurrency &material, double &count)
{
    count = 1.0;
    if (GetAccessoryValue(kIsolator) == 523)
        return COleCurrency();
    const int n = FanCount();
    if (m_nSupplier == FAN_NICOTRA_GEBHARDT || m_nSupplier == FAN_COMEFRI) {
        QVariantList row;
        if (!ReadInverterRow(2, power, row))
            return kNotFound;
        count = n;
        const int p = std::clamp(m_motor.poleIndex, 0, 4);
        COleCurrency price = Times(n, RowPrice(row, p + 8));
        // Holds the switches alone: cables and the doubling for a standby motor come afterwards.
        material = price;
        articleCode = zolva::pricing::ColumnAsText(row, 17);
        if (GetAccessoryValue(kIsolator) == 895) {
            const COleCurrency cables = RowPrice(row, 13);
            // A negative cable price is a marker, and adding it would lower the total.
            if (!(cables < COleCurrency()))
                price += Times(n, cables);
        }
        if (GetAccessoryValue(kStandbyMotor) == 880)
            price = Times(2, price);
        return price;
    }
    material = COleCurrency();
    priceInfo item;
    // Here a missing price gives zero, not the not-found marker.
    if (!m_pOffer || !zolva::pricing::LookupPriceRecord(*m_pOffer, QStringLiteral("EC-SEZIONATORE"), item))
        return COleCurrency();
    // One switch serves two wall fans: a wall of 4 with one fan side by side gives 2 switches.
    // With regulation active each wall fan gets its own, so 4.
    count = double(n) * (m_nWallFans == 1 ? 1 : m_nWallFans / 2);
    if (m_pOffer->REGOLAZIONE > 0 && m_nWallFans != 1)
        count = m_nWallFans;
    const COleCurrency price = Times(int(count), item.m_curPrice);
    material = price;
    return price;
}

COleCurrency CVentMandata::GetEmptyPrice() { return COleCurrency(); }

// The caller passes a total, while the item stores the price of one piece: 300 for a quantity of 3
// is stored as 100. The accessory id doubles as the item's text id.
void CVentMandata::AddExcludedItem(int accessoryId, const COleCurrency &total, double quantity)
{
    // A quantity of 0 leaves the item undivided.
    priceInfo item(quantity > 0.0 && quantity != 1.0 ? DoubleToCurrency(CurrencyToDouble(total) / quantity) : total);
    item.m_dQuantity = quantity;
    item.m_nTextId = accessoryId;
    m_arrSeparateItems.push_back(item);
}

// Fills the price items in a fixed order: fan, inverter, disconnecting switch, power box, motor,
// sheet metal. Deselected or excluded parts leave no gap, so only the fan's index 0 is fixed.
// Bill-of-materials lines and separate items are appended to what those lists already hold.
// Without an offer, a database or a row for the diameter, the price items stay empty.
void CVentMandata::CalcPrice()
{
    m_arrPriceItems.clear();
    if (!m_pOffer)
        return;
    CDBCmdBase *db = PricesDatabase();
    QVariantList fanRow;
    const QString table = m_nSupplier == FAN_NICOTRA_GEBHARDT ? QStringLiteral("PREZZI VENTILATORI NICOTRA")
                                                              : QStringLiteral("PREZZI VENTILATORI COMEFRI");
    if (!db
        || !zolva::pricing::FirstRowOncePerSession(*db, QStringLiteral("SELECT * FROM [%1] WHERE DIAMETRO = ?").arg(table),
                                                   {int(m_nFanDiameter)}, fanRow))
        return;
    const int n = FanCount();
    const double power = EffectivePower();

    // The priced fan options of the fan's price row: apart when excluded,
    // else with the fan.
    COleCurrency options;
    struct Option {
        int id, value, column;
    };
    // Id 303 appears twice because each of its two values has its own price column; an accessory
    // holds one value, so at most one of them applies.
    for (const Option o : {Option{300, 948, 29}, Option{301, 950, 30}, Option{302, 952, 31}, Option{303, 954, 32},
                           Option{303, 955, 33}}) {
        if (GetAccessoryValue(o.id) != o.value)
            continue;
        const COleCurrency price = RowPrice(fanRow, o.column);
        // An excluded option keeps its unit price and a quantity; an included one adds its total.
        // At 50 for two fans, that is 50 with quantity 2 against 100 added to the options.
        if (HasAccessory(o.id)) {
            priceInfo item(price);
            item.m_dQuantity = n;
            item.m_nTextId = o.id;
            m_arrSeparateItems.push_back(item);
        } else {
            options += Times(n, price);
        }
    }

    // 0: the fan.
    priceInfo fanItem(GetFanResultPrice(m_fan));
    // The options join after the fan's discount and are therefore not reduced by it. They are left
    // out when the fan has no price, because they could lift the negative marker above zero.
    if (!(fanItem.m_curPrice < COleCurrency()))
        fanItem.m_curPrice += options;
    m_arrPriceItems.push_back(fanItem);
    {
        // The line shows the undiscounted price of one fan, as GetFanResultPrice has just stored
        // it.
        priceInfo listPrice(m_curFanListPrice);
        const QString noCode;
        const bool ecWall = GetAccessoryValue(kFanType) == kPlugFan && (m_nSupplier == FAN_ZIEHL_ABEGG || m_nSupplier == FAN_EBM_PAPST)
                            && m_nWallFans != 1;
        AddBomLine(m_strFanDescription, &listPrice, &m_strFanArticleCode, &noCode, ecWall ? m_nWallFans : n);
        static constexpr int category[4] = {36, 37, 101, 121};
        // The clamp keeps the supplier number inside the four-entry table. The code goes to the
        // line just added, so no other line may be inserted in between.
        m_arrBomLines.back().m_nKindCode = category[std::clamp(int(m_nSupplier), 0, 3)];
    }

    const QString noCode;
    if (GetAccessoryValue(kInverter) != kNoInverter) {
        // A copy, because GetInverterPrice may double it and the steps below need the power of one
        // motor.
        double p = power;
        QString description, article;
        COleCurrency material;
        COleCurrency price = GetInverterPrice(p, description, article, material);
        if (HasAccessory(kInverter)) {
            AddExcludedItem(174, price, p > 37.5 && n > 1 ? 2.0 : 1.0);
        } else {
            m_arrPriceItems.push_back(priceInfo(price));
            // The price item includes the surcharge, the bill-of-materials line just the device.
            const priceInfo materialItem(material);
            AddBomLine(description, &materialItem, &article, &noCode, 1.0);
        }
    }
    if (GetAccessoryValue(kIsolator) != 523) {
        QString article;
        COleCurrency material;
        double count = 1.0;
        const COleCurrency price = GetDisconnectorPrice(power, article, material, count);
        if (HasAccessory(kIsolator)) {
            AddExcludedItem(175, price, count);
        } else {
            m_arrPriceItems.push_back(priceInfo(price));
            const priceInfo materialItem(material);
            AddBomLine(QString::asprintf("Sezionatore %.2f Kw", power), &materialItem, &article, &noCode, 1.0);
        }
    }
    if (GetAccessoryValue(kPowerPanel) != 749) {
        bool larger = false;
        // Looks for another fan section that also has a power box and a stronger motor. If there
        // is one, this box is charged with the catalogue multiplier; equal powers do not count as
        // larger.
        if (m_pOffer->PosRipresa != -1)
            for (int i = 0; i < m_pOffer->GetSectionCount(); ++i) {
                auto *other = dynamic_cast<CVentMandata *>(m_pOffer->GetSection(i));
                if (other && other != this && other->m_nType == SECT_FAN && other->GetAccessoryValue(kPowerPanel) != 749
                    && other->EffectivePower() > power)
                    larger = true;
            }
        // Small motors share a box as they share an inverter: two of 30 kW look up a box for 60
        // kW, two of 45 kW one box each.
        const double q = power <= 37.5 && n > 1 ? 2.0 * power : power;
        QVariantList row;
        if (!ReadInverterRow(3, q, row)) {
            // Marks the whole section as unpriced through the fan's item, which is certain to
            // exist by now. Motor and sheet metal are then not added.
            m_arrPriceItems[0].m_curPrice = kNotFound;
            return;
        }
        const double multiplier = larger ? CatalogueBlocks().m_dMoltVari[21] : 1.0;
        const double F = n * multiplier;
        // A factor of 1 skips the multiplication and so keeps the price exact.
        const auto scaled = [](double factor, const COleCurrency &price) {
            return factor == 1.0 ? price : CurrencyTimesFactor(factor, price);
        };
        const int p = std::clamp(m_motor.poleIndex, 0, 4);
        const COleCurrency B = RowPrice(row, p + 8);
        const bool oneBox = n == 1 || (power <= 37.5 && n > 1);
        COleCurrency extra;
        // Value 896 adds 10 percent: a box of 500 costs 550.
        if (GetAccessoryValue(kPowerPanel) == 896)
            extra = scaled(oneBox ? multiplier : F, CurrencyTimesFactor(0.1, B));
        const COleCurrency price = scaled(oneBox ? multiplier : F, B) + extra;
        if (HasAccessory(kPowerPanel)) {
            AddExcludedItem(252, price, F);
        } else {
            m_arrPriceItems.push_back(priceInfo(price));
        }
    }
    // Plug fans skip the drive parts as well, since these take their quantity from the motor line.
    if (GetAccessoryValue(kFanType) != kPlugFan) {
        QString article;
        const COleCurrency price = GetMotorPrice(article, -1);
        m_arrPriceItems.push_back(priceInfo(price));
        const int a254 = GetAccessoryValue(254);
        // The temporaries behind qUtf8Printable live until the end of this statement, so the
        // pointers must not be stored for later use.
        QString text = QString::asprintf("%s %sp %.2f Kw", qUtf8Printable(m_motor.code), qUtf8Printable(m_motor.polesText),
                                         m_motor.powerKw);
        if (a254 == 782)
            text += QStringLiteral(" Klixon");
        switch (m_motor.motorType) {
        case 1:
        case 6: text += QStringLiteral(" IE1"); break;
        case 3: text += QStringLiteral(" Antiscintilla"); break;
        case 5:
        // The limit belongs to the lower class: 0.55 kW is still IE1, 0.75 kW is IE2. The
        // comparison uses the effective power, while the text shows powerKw.
        case 7: text += power <= 0.55 ? QStringLiteral(" IE1") : QStringLiteral(" IE2"); break;
        default: break;
        }
        if (a254 == 783)
            text += QStringLiteral(" Con PTC");
        const priceInfo one(n == 1 ? price : DoubleToCurrency(CurrencyToDouble(price) / n));
        // Counts motors: two fans with standby motors give 4, and value 886 of accessory 281 adds
        // one more for the whole section.
        double quantity = n;
        if (GetAccessoryValue(kStandbyMotor) == 880)
            quantity += n;
        if (GetAccessoryValue(281) == 886)
            quantity += 1;
        AddBomLine(text, &one, &article, &noCode, quantity);
        static constexpr int byPoles[5] = {78, 33, 91, 34, 35};
        // Later rules override earlier ones, so their order matters. Pole index 1 starts as 33,
        // value 783 makes it 99, and motor type 2 finally makes it 86.
        int category = byPoles[std::clamp(m_motor.poleIndex, 0, 4)];
        if (a254 == 783 && m_motor.poleIndex == 0)
            category = 100;
        if (a254 == 783 && m_motor.poleIndex == 1)
            category = 99;
        if (a254 == 782)
            category = 60;
        if (m_motor.motorType == 2)
            category = 86;
        m_arrBomLines.back().m_nKindCode = category;

        if (GetAccessoryValue(kDrive) == 321) {
            // Brings the motor line's quantity back to a single machine; a count of zero or less
            // is treated as 1 to avoid dividing by zero. It must be read now, as back() refers to
            // a pulley line once one is added.
            double previous = m_arrBomLines.back().m_dQuantity / (m_pOffer->NMACCHINE > 0 ? m_pOffer->NMACCHINE : 1);
            if (m_drive.fanPulley != -1) {
                const priceInfo item(m_drive.fanPulleyPrice);
                AddBomLine(m_drive.fanPulleyCode, &item, &noCode, &noCode, previous);
            }
            if (m_drive.motorPulley != -1) {
                const priceInfo item(m_drive.motorPulleyPrice);
                AddBomLine(m_drive.motorPulleyCode, &item, &noCode, &noCode, previous);
            }
            // -1 marks a part that was not chosen. Belts count per drive: 3 belts on 2 motors give
            // 6.
            if (m_drive.beltCount != -1) {
                const priceInfo item(m_drive.beltPrice);
                AddBomLine(m_drive.beltCode, &item, &noCode, &noCode, m_drive.beltCount * previous);
            }
        }
    }
    m_arrPriceItems.push_back(priceInfo(CalcSheetMetalCost(m_pOffer->Viteria, 0.0, nullptr, -1)));
}

// Turns placeholder codes of the price formulas into this fan's table name or price code. TABVENT
// may stand anywhere in the code and must match in case; the others must match whole, in either
// case. Anything else goes to the base class.
QString CVentMandata::GetSizedPriceCode(const QString &code)
{
    if (code.contains(QLatin1String("TABVENT")))
        return m_nSupplier == FAN_NICOTRA_GEBHARDT ? QStringLiteral("PREZZI VENTILATORI NICOTRA")
                                                   : QStringLiteral("PREZZI VENTILATORI COMEFRI");
    const int a289 = GetAccessoryValue(289);
    for (int k = 1; k <= 4; ++k)
        if (code.compare(QStringLiteral("AMMORTIZZATORE%1").arg(k), Qt::CaseInsensitive) == 0 && (a289 == 907 || a289 == 908)) {
            // The placeholders number the mounts from 1, the arrays from 0. An empty entry gives
            // "-1" instead of an empty code.
            const QString &mount = (a289 == 907 ? m_strMountCode : m_strMountText)[size_t(k - 1)];
            return mount.isEmpty() ? QStringLiteral("-1") : mount;
        }
    const int machine = m_pOffer ? m_pOffer->IDMacchinaReale : -1;
    if (code.compare(QLatin1String("PRZTRASMNC"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("PULLEYS-%1").arg(machine);
    if (code.compare(QLatin1String("PRZTRASMNCRIC"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("PULLEYSRIC-%1").arg(machine);
    if (code.compare(QLatin1String("PRZCINGHIANCRIC"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("PULLEYSRIC2-%1").arg(machine);
    return ISectionPricing::GetSizedPriceCode(code);
}

// Adds the space needed by outlet parts, electrical boxes and regulation to the base class's
// values. The base class must run first, as everything here builds on what it leaves in the array.
void CVentMandata::ResetPercentages(double value)
{
    CBaseSect::ResetPercentages(value);
    // LD, LS, WD, H, WS and the production drawing's value.
    double &LD = m_dPercentages[0], &LS = m_dPercentages[1], &WD = m_dPercentages[2], &H = m_dPercentages[3],
           &WS = m_dPercentages[4], &sixth = m_dPercentages[5];
    WD += 100;
    const int a52 = GetAccessoryValue(kOutlet), a56 = GetAccessoryValue(kAntiVibrationJoint), a57 = GetAccessoryValue(kOutletDamper);
    const double unitLength = m_pOffer ? m_pOffer->m_nFanAllowanceLength : 130;
    // Damper and joint add up: with the default length of 130, both together give 230 of length
    // and 4.47 on the sixth value.
    const auto grow = [&](double &length) {
        if (a57 == 159 || a57 == 514) {
            length += unitLength;
            sixth += 1.75;
        }
        if (a56 == 157) {
            length += 100;
            sixth += 2.72;
        }
    };
    // A sideways outlet needs room only at the free end it points to: a reversed fan at the start
    // of the line, or an unreversed one at its end.
    if (a52 == 148 || a52 == 176) {
        if (IsFirstOfLine() && m_bReversed)
            grow(LS);
        if (IsLastOfLine() && !m_bReversed)
            grow(LD);
    }
    // Upward outlets add to the height wherever the section stands in the line, and leave the
    // sixth value alone.
    if (a52 == 149 || a52 == 150) {
        if (a57 == 159 || a57 == 514)
            H += unitLength;
        if (a56 == 157)
            H += 100;
    }
    const int a252 = GetAccessoryValue(kPowerPanel), a175 = GetAccessoryValue(kIsolator);
    // The additions are cumulative: power box, switch and several fans bring 550 on top of the 100
    // added at the start.
    if (a252 == 748 || a252 == 896)
        WD += 250;
    if (a175 == 524 || a175 == 895)
        WD += 200;
    if (FansSideBySide() != 1)
        WD += 100;
    if (GetOptionValue(QStringLiteral("REGOLAZIONE")) > 0 && m_pOffer && m_pOffer->REGOLAZIONE > 0 && !m_bReturnFan)
        WD = std::max(WD, 300.0);
    // Moves the finished allowance to the opposite side and replaces what was there. It has to
    // come last so that the additions move along with it.
    if (m_pOffer && m_pOffer->latoispezione == 0) {
        WS = WD;
        WD = 0;
    }
}

// The caller's flag is ignored: the base class gets false in either case.
void CVentMandata::FillCostReport(CCoreGrid &grid, bool) { ISectionPricing::FillCostReport(grid, false); }
