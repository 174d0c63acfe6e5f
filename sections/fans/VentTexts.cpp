// The fan section's cost breakdown, its two data sheets (fan and motor),
// their description codes and the two suffix lines of its offer code.

#include "sections/fans/VentMandata.h"

#include "platform/AppState.h"
#include "db/Language.h"
#include "db/PriceLists.h"
#include "model/Offer.h"
#include "platform/Helpers.h"
#include "pricing/SectionPriceItems.h"
#include "pricing/SheetLines.h"

using namespace fan_option;

namespace {

QString PrintText(int id) { return AppPrintLanguage().GetText(id); }

double Discount(int column) // 1-based column of the active discounts
{
    // Column 0 and columns past the end of the list give 0.0, so such a line shows its net price
    // as the list price instead of reading outside the vector.
    return column >= 1 && column <= int(PriceListBlocks().m_dSconti.size()) ? PriceListBlocks().m_dSconti[size_t(column - 1)] : 0.0;
}

// Takes a fraction, not a percentage: 0.25 prints as "25.00%". The sign is passed as an argument
// so that asprintf does not read it as a format mark.
QString Percent(double fraction) { return QString::asprintf("%.2f%s", fraction * 100.0, "%"); }

} // namespace

// Returns an empty string for an index outside 0 to 4. The cost breakdown tests for that before it
// adds " poli", and the offer code then simply shows no poles.
QString CVentMandata::PoleText(int poleIndex)
{
    static const char *const texts[5] = {"2", "4", "6", "4/6", "4/8"};
    return poleIndex >= 0 && poleIndex <= 4 ? QString::fromLatin1(texts[poleIndex]) : QString();
}

double CVentMandata::MotorDiscount() const
{
    // Maps motor types 1 to 7 to 1-based discount columns. Slot 0 only fills the array, since type
    // 0 is turned away below. Type 5, for example, reads column 21, which is element 20 of
    // m_dSconti.
    static constexpr int discountColumn[8] = {0, 1, 2, 3, 20, 21, 25, 26};
    const int type = m_motor.motorType;
    return type >= 1 && type <= 7 ? Discount(discountColumn[type]) : 0.0;
}

// ---- cost breakdown --------------------------------------------------------

void CVentMandata::FillPriceBreakdown(CCoreGrid *grid)
{
    if (!grid)
        return;
    using namespace zolva::pricing;
    CSheetLines lines(*grid);
    const bool plug = GetAccessoryValue(kFanType) == kPlugFan;
    // A line whose item the last price calculation did not leave shows "-".
    const auto price = [this](size_t i) {
        return i < m_arrPriceItems.size() ? EuroAmount(m_arrPriceItems[i].m_curPrice) : QStringLiteral("-");
    };
    // Works the list price back from the net price, as net = list * (1 - discount). A net price of
    // 75 at a discount of 0.25 gives 100. A discount of exactly 1.0 would divide by zero, so it
    // shows "-" like a missing item.
    const auto listed = [this](size_t i, double discount) {
        if (i >= m_arrPriceItems.size() || discount == 1.0)
            return QStringLiteral("-");
        return EuroAmount(DoubleToCurrency(CurrencyToDouble(m_arrPriceItems[i].m_curPrice) / (1.0 - discount)));
    };
    // Completes a row that was just added with the net price, the list price and the discount. The
    // row is the index returned by lines.Add, and i is the position in m_arrPriceItems.
    const auto withList = [&](int row, size_t i, double discount) {
        lines.Text(row, SheetCol::Value, price(i));
        lines.Text(row, 22, QStringLiteral("List"));
        lines.Text(row, SheetCol::PiecePrice, listed(i, discount));
        lines.Text(row, 30, QStringLiteral("Discount"));
        lines.Text(row, 35, Percent(discount));
    };
    const auto kg = [](double v) { return QString::asprintf("%.2f Kg", v); };
    const QString poleText = PoleText(m_motor.poleIndex);
    const QString poles = poleText.isEmpty() ? QString() : poleText + QStringLiteral(" poli");

    lines.Add();
    const int heading = lines.Add(QStringLiteral("Silent block and pulleys"));
    lines.Style(heading, SheetCol::Label, zolva::platform::CGridStyle().SetFontWeight(700).SetFontSize(8));
    // A plug fan has no belt drive, so the drive figures here and the slide and pulley weights
    // further down are left out for it.
    if (!plug) {
        lines.Add(QStringLiteral("PA"), QString::asprintf("%.2f kW", m_dDesignPower));
        lines.Add(QStringLiteral("SICAVV"), QString::asprintf("%.2f", m_dServiceFactor));
        lines.Add(QStringLiteral("Distance"), QString::asprintf("%.0f mm", m_dCentreDistance));
        lines.Add(QStringLiteral("Belt length"), QString::asprintf("%.0f mm", m_drive.beltLength));
        lines.Add();
        lines.Add(QStringLiteral("Possible combinations (Fan/motor):"));
        for (const infoDrive &d : m_drives) {
            const int row = lines.Add(QStringLiteral("%1 / %2").arg(d.fanPulleyCode, d.motorPulleyCode), EuroAmount(d.totalPrice));
            // Both pulley codes must match the chosen drive for a row to be marked OK. One
            // matching pulley is not enough, because several combinations can share it.
            const bool chosen = d.fanPulleyCode == m_drive.fanPulleyCode && d.motorPulleyCode == m_drive.motorPulleyCode;
            lines.Text(row, 22, chosen ? QStringLiteral("OK") : QStringLiteral("X"));
        }
    }
    lines.Add();
    lines.Add(QStringLiteral("Section weight"), kg(m_dSectionWeight));
    lines.Add(QStringLiteral("Fan weight"), kg(m_dFanSideWeight));
    lines.Add(QStringLiteral("Motor weight"), kg(m_dMotorSideWeight));
    if (!plug)
        lines.Add(QStringLiteral("Slide weight"), kg(m_motor.slideWeight));
    lines.Add(QStringLiteral("Fan base weight"), kg(m_dBaseFrameWeight));
    if (!plug) {
        lines.Add(QStringLiteral("Fan pulley weight"), kg(m_drive.fanPulleyWeight));
        lines.Add(QStringLiteral("Motor pulley weight"), kg(m_drive.motorPulleyWeight));
    }
    // The load, the mount id and the mount quantity share one index per corner. The label counts
    // from 1, so element 0 is absorber 1.
    for (size_t k = 0; k < 4; ++k) {
        const int row = lines.Add(QString::asprintf("Load on absorber n\u00b0%d", int(k + 1)), kg(m_dCornerLoad[k]));
        lines.Text(row, 22, QString::asprintf("ID %d  N\u00b0%d", m_nMountId[k], m_nMountQty[k]));
    }
    const int n = FanCount();
    const bool wallSupplier = m_nSupplier == FAN_ZIEHL_ABEGG || m_nSupplier == FAN_EBM_PAPST;
    lines.Add();
    // The two wall suppliers show the wall's own count when it is not 1: a wall of three prints 3.
    // Otherwise the number is FanCount(), which also drives the inverter and panel figures below.
    lines.Add(QStringLiteral("Fan number "), QString::number(wallSupplier && m_nWallFans != 1 ? int(m_nWallFans) : n));

    // The record's text fields are fixed-size char arrays that may be full, with no closing zero,
    // so the length is bounded by the field size. The size is a parameter because sizeof inside
    // the lambda would measure the pointer.
    const auto fanText = [](const char *field, size_t size) { return QString::fromLatin1(field, int(qstrnlen(field, uint(size)))); };
    QString fanLabel = fanText(m_fan.itemCode, sizeof m_fan.itemCode) + QLatin1Char(' ')
                       + fanText(m_fan.motorKind, sizeof m_fan.motorKind);
    const int a58 = GetAccessoryValue(kCasingFinish);
    if (a58 == 161)
        fanLabel += QStringLiteral("VERN30");
    else if (a58 == 715)
        fanLabel += QStringLiteral("VERN60");
    withList(lines.Add(fanLabel), 0, Discount(m_nSupplier == FAN_NICOTRA_GEBHARDT ? 19 : 4));

    // Index of the next priced item. The fan took item 0, and each option that gets a line takes
    // the next, so the conditions below must agree with the order in which the price calculation
    // left its items. With an inverter and an isolator but no power panel, the inverter reads item
    // 1, the isolator 2 and the motor 3. Adding or skipping a line on one side only shifts every
    // later price.
    size_t item = 1;
    const double power = EffectivePower();
    // Up to and including 37.5 kW, several fans share one device of twice the power; above that
    // the line names two devices of the single power. Two fans at 15 kW give 1 x 30.00 kW, at 37.5
    // kW 1 x 75.00 kW, and at 45 kW 2 x 45.00 kW.
    const int count = power > 37.5 && n > 1 ? 2 : 1;
    const double shared = power <= 37.5 && n > 1 ? 2.0 * power : power;
    const int a174 = GetAccessoryValue(kInverter);
    // An option for which HasAccessory is true gets no line here and takes no item, so the index
    // stays where it is. The isolator and the power panel follow the same pattern.
    if (a174 != kNoInverter && !HasAccessory(kInverter)) {
        const char *format = a174 == 521 ? "N\u00b0%d Inverter %.2f kW material only" : "N\u00b0 %d Inverter %.2f kW with cabling";
        lines.Add(QString::asprintf(format, count, shared), price(1));
        item = 2;
    }
    const int a175 = GetAccessoryValue(kIsolator);
    if (a175 != 523 && !HasAccessory(kIsolator)) {
        lines.Add(a175 == 895 ? QStringLiteral("Disconnecting switch with shielded cables") : QStringLiteral("Disconnecting switch with cables"),
                  price(item++));
    }
    const int a252 = GetAccessoryValue(kPowerPanel);
    if (a252 != 749 && !HasAccessory(kPowerPanel)) {
        const char *format = a252 == 748 ? "N\u00b0 %d power electrical box %.2f kW" : "N\u00b0 %d power electrical box + shielded cables %.2f kW";
        lines.Add(QString::asprintf(format, count, shared), price(item++));
    }
    const int a54 = GetAccessoryValue(kMotorKind);
    if (!plug) {
        const char *format = a54 == 153   ? "Motor Siemens kW %.2f %s"
                             : a54 == 516 ? "Motor ABB kW %.2f %s"
                             : a54 == 517 ? "Motor high effic. kW %.2f %s"
                             : a54 == 172 ? "Motor ATEX kW %.2f %s"
                                          : "Motor Standard kW %.2f %s";
        QString label = QString::asprintf(format, m_motor.powerKw, qUtf8Printable(poles));
        const int type = m_motor.motorType;
        if (type == 1 || type == 6) {
            label += QStringLiteral(" IE1");
        } else if (type == 5 || type == 7) {
            // For types 5 and 7 a power up to 0.55 kW replaces the whole label, so the line reads
            // "Motor Standard" with IE1 whatever motor kind was chosen. At 0.75 kW the label keeps
            // its kind and gets IE2. Types 2 to 4 show no efficiency class.
            if (power <= 0.55)
                label = QString::asprintf("Motor Standard kW %.2f %s", m_motor.powerKw, qUtf8Printable(poles)) + QStringLiteral(" IE1");
            else
                label += QStringLiteral(" IE2");
        }
        withList(lines.Add(label), item++, MotorDiscount());
        if (GetAccessoryValue(291) == 912)
            lines.Add(QStringLiteral("Motor 60 Hz"));
    } else if (m_nSupplier == FAN_COMEFRI) {
        // This plug fan's motor is named without a price and takes no item, so the return fan line
        // below reads the index that follows the last option.
        const char *format = a54 == 153   ? "Motor Siemens kW %.2f %s"
                             : a54 == 516 ? "Motor ABB kW %.2f %s"
                             : a54 == 517 ? "Motor high eff. kW %.2f %s"
                             : a54 == 172 ? "Motor ATEX. kW %.2f %s"
                                          : "Motor Standard kW %.2f %s";
        lines.Add(QString::asprintf(format, m_motor.powerKw, qUtf8Printable(poles)));
    }
    if (GetAccessoryValue(kStandbyMotor) == 880)
        lines.Add(QStringLiteral("With included spare motor"));
    // Last line to read an item, so the index is not advanced any more.
    if (m_bReturnFan)
        lines.Add(QString::asprintf("Interal metal parts mq %.2f", GetPartValue()), price(item));
    zolva::pricing::FillAccessoryPriceGrid(*this, grid);
}

// ---- data sheets -------------------------------------------------------------

bool CVentMandata::LoadDataSheetTemplate(int, int)
{
    // A non-empty name works as the switch for having data sheets; its text is replaced just
    // below. With an empty name nothing is loaded or changed.
    if (m_strTemplate.isEmpty())
        return false;
    const bool ec = IsEcMotor(0, 0);
    m_strTemplate = ec ? QStringLiteral("VentilatoreECBlue.ogl") : QStringLiteral("Ventilatore.ogl");
    m_strMotorTemplate = ec ? QStringLiteral("MotoreECBlue.ogl") : QStringLiteral("Motore.ogl");
    // Both template names are set before this call because the base loader gets the section and no
    // file name of its own.
    zolva::pricing::LoadBaseDataSheet(*this);
    // An unreadable motor template leaves the motor sheet without rows.
    if (!m_motorGrid.LoadLayout(AppState().m_strReportPath + m_strMotorTemplate).ok())
        m_motorGrid.Clear();
    // Runs after a good load and after a failed one, so a cleared motor grid is initialised as
    // well.
    m_motorGrid.Initialize();
    return true;
}

// The grid passed in is not used: the section fills its own two sheets, the same pair that
// AppendToReport prints, fan first and motor second.
void CVentMandata::FillDataSheet(CCoreGrid *)
{
    zolva::pricing::FillBaseDataSheet(*this, &m_grid);
    zolva::pricing::FillBaseDataSheet(*this, &m_motorGrid);
}

void CVentMandata::AppendToReport(IReportPages &pages)
{
    pages.AppendReportPage(m_grid, true, 0);
    pages.AppendReportPage(m_motorGrid, true, 0);
}

// Appends two lines and returns the index of the last one, not a count. An empty list comes back
// with two lines and the result 1; a list of three ends with five lines and gives 4.
int CVentMandata::GetCodeSuffix(QStringList &lines)
{
    const QString first = PrintText(m_bReturnFan ? 102300 : 102310) + QStringLiteral(" - ")
                          + AppLanguage().GetText(GetAccessoryValue(kFanType) == 146 ? 12130 : 12140);
    QString second = PrintText(102390);
    // The translated text carries the marks (V1) for the poles and (V2) for the motor power. An
    // unknown pole index replaces its mark with nothing.
    ReplaceInString(QStringLiteral("(V1)"), second, PoleText(m_motor.poleIndex));
    ReplaceInString(QStringLiteral("(V2)"), second, QString::asprintf("%.2f", m_motor.powerKw));
    lines.append(first);
    lines.append(second);
    return int(lines.size()) - 1;
}

// The number starts two characters after pos: with pos at the slash of "/d25", the text from "25"
// on is converted. Numbers 1 to 1000 are looked up as an accessory text under "/d" and the number;
// anything else is left to the base implementation.
QString &CVentMandata::GetDescriptionText(int pos, const QString &text, QString &out)
{
    const int n = StringToInt(QStringView(text).mid(pos + 2));
    if (n >= 1 && n <= 1000)
        return GetAccessoryValueText(0, QStringLiteral("/d%1").arg(n), out);
    return zolva::pricing::BaseDescriptionText(*this, pos, text, out);
}
