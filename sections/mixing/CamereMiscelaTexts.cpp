// The mixing box's prices, offer lines, data-sheet codes and formula
// variables. The listed box prices the box as one section: it collects the
// items of its linked boxes and forwards price lines and cost reports.

#include "sections/mixing/CamereMiscela.h"

#include "db/CachedTables.h"
#include "platform/Helpers.h"
#include "db/Language.h"
#include "model/Offer.h"
#include "pricing/PricingEngine.h"
#include "pricing/SectionPriceItems.h"
#include "pricing/SheetLines.h"
#include "pricing/FormulaVariables.h"
#include "sections/common/DamperRecord.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>

using namespace mixing_option;

namespace {

// Membership test for the short placement lists of the formula variables, such as 62 and 740,
// which both mean a side damper.
bool In(int v, std::initializer_list<int> list) { return std::find(list.begin(), list.end(), v) != list.end(); }

// Fetches a text in the print language, which can differ from the language of the user interface.
// The numeric ids in this file go through here.
QString Text(int id) { return AppPrintLanguage().GetText(id); }

// The number of a "/vN" or "/dN" code that starts at pos.
int CodeNumber(int pos, const QString &code) { return StringToInt(QStringView(code).mid(pos + 2)); }

} // namespace

// The accessory that holds the placement depends on the type of the box passed in, not on this
// box: SECT_MIXING_BOX_3 keeps it in kLinkedPlacement, other types in kOwnPlacement. A null box
// gives -1, so callers may pass a linked box that does not exist.
int CCamereMiscela::PlacementOf(const CCamereMiscela *box) const
{
    if (!box)
        return -1;
    return box->m_nType == SECT_MIXING_BOX_3 ? box->GetAccessoryValue(kLinkedPlacement) : box->GetAccessoryValue(kOwnPlacement);
}

// Tells whether the box is an opening without a damper. The deciding accessory and its value
// differ by type, so a new type must get its own case here or it counts as never bare.
bool CCamereMiscela::BareOpening(const CCamereMiscela *box) const
{
    // A missing box counts as bare. MaterialText relies on this: it joins the answers with "and",
    // so an absent linked box must not keep the material text alive on its own.
    if (!box)
        return true;
    switch (box->m_nType) {
    case SECT_MIXING_BOX_1:
    case SECT_MIXING_BOX_2: return box->GetAccessoryValue(kOwnKind) == 52;
    case SECT_MIXING_BOX_3: return box->GetAccessoryValue(kLinkedKind) == 605;
    case SECT_MIXING_BOX_LINKED: return box->GetAccessoryValue(kFirstLinkedKind) == 672;
    default: return false;
    }
}

// ---- prices -------------------------------------------------------------------

COleCurrency CCamereMiscela::CalcSheetMetalPrice(int material, double value)
{
    return CalcSheetMetalCost(material, value, nullptr, -1);
}

// Rebuilds the price items in a fixed layout: 23 catalogue slots, then the accessory items of the
// linked boxes, then the sheet metal as the last item. The number of linked items varies, so the
// sheet metal has no fixed index.
void CCamereMiscela::CalcPrice()
{
    ShareUnit();
    LoadAttenuation(0.0, false);
    // The codes further down are composed from m_strSize of this box and of its linked boxes, so
    // the sizing has to come before them.
    SizeDampers(true);
    const int cls = m_pOffer ? m_pOffer->CLASSESERRANDE : 1;
    const bool own = m_nType == SECT_MIXING_BOX_1 || m_nType == SECT_MIXING_BOX_2;
    // Only the first two types carry a class suffix, and only on their own codes. With class 3 the
    // size S1 gives "SS1IN16" and "GS1IN16", with class 2 "SS1IN", with class 1 or 4 plain "SS1".
    // Linked boxes never get the suffix.
    const QString suffix = !own ? QString() : cls == 2 ? QStringLiteral("IN") : cls == 3 ? QStringLiteral("IN16") : QString();
    // All 23 slots start at "-1", meaning no catalogue article. Slots 3, 4 and 5 take the "S"
    // codes of this box and of the first and second linked box, slots 6, 7 and 8 the matching "G"
    // codes. The position in the list identifies the article, so nothing may be inserted before
    // them.
    QStringList codes;
    for (int i = 0; i < 23; ++i)
        codes << QStringLiteral("-1");
    const QString &size = m_infoSection.m_strSize;
    if (!(m_nType == SECT_MIXING_BOX_1 && GetAccessoryValue(kOwnKind) == 52)) {
        codes[3] = QStringLiteral("S") + size + suffix;
        codes[6] = QStringLiteral("G") + size + suffix;
    }
    if (m_pLinkedBox1) {
        codes[4] = QStringLiteral("S") + m_pLinkedBox1->m_infoSection.m_strSize;
        codes[7] = QStringLiteral("G") + m_pLinkedBox1->m_infoSection.m_strSize;
    }
    if (m_nType == SECT_MIXING_BOX_3 && m_pLinkedBox2) {
        codes[5] = QStringLiteral("S") + m_pLinkedBox2->m_infoSection.m_strSize;
        codes[8] = QStringLiteral("G") + m_pLinkedBox2->m_infoSection.m_strSize;
    }
    m_arrCatalogueCodes = codes;
    // The item list is sized to match the 23 codes before loading, which also drops the linked and
    // sheet-metal items of an earlier run.
    m_arrPriceItems.assign(23, priceInfo());
    zolva::pricing::LoadPriceItems(*this, codes, false);
    // The catalogue entries describe the dampers and grilles at no price: a
    // code the price list lacks is no missing price.
    for (priceInfo &item : m_arrPriceItems)
        item.m_curPrice = COleCurrency();

    // A bare opening has no damper modules. Formulas that read NSERR then get 0, while
    // NSERRXGIUNTO still yields 1 because it is clamped there.
    if (m_nType == SECT_MIXING_BOX_1 && GetAccessoryValue(kOwnKind) == 52)
        m_infoSection.m_nModules = 0;
    // The linked box starts from an empty line list, so the offsets worked out below count only
    // the lines left by this run of BuildPriceItems.
    const auto takeLinked = [this](CCamereMiscela *box) {
        box->m_arrBomLines.clear();
        box->m_arrBomLines.shrink_to_fit();
        box->BuildPriceItems();
    };
    // Stays empty for a box without linked boxes, and the merging loops below then do nothing. Its
    // order decides both the offsets and the order in which lines are appended, so the two must
    // use the same list.
    std::vector<CCamereMiscela *> linked;
    if (m_nType == SECT_MIXING_BOX_2 && m_pLinkedBox1) {
        linked = {m_pLinkedBox1.get()};
        takeLinked(m_pLinkedBox1.get());
        if (GetAccessoryValue(kOwnKind) == 52)
            m_infoSection.m_nModules = 0;
        // The linked box's module count is cleared only after its own items were built by
        // takeLinked. The same order holds for the three-damper box below.
        if (m_pLinkedBox1->GetAccessoryValue(kLinkedKind) == 605)
            m_pLinkedBox1->m_infoSection.m_nModules = 0;
    } else if (m_nType == SECT_MIXING_BOX_3) {
        linked = LinkedBoxes();
        for (CCamereMiscela *box : linked)
            takeLinked(box);
        if (GetAccessoryValue(kLinkedKind) == 605)
            m_infoSection.m_nModules = 0;
        if (m_pLinkedBox1 && m_pLinkedBox1->GetAccessoryValue(kFirstLinkedKind) == 672)
            m_pLinkedBox1->m_infoSection.m_nModules = 0;
        if (m_pLinkedBox2 && m_pLinkedBox2->GetAccessoryValue(kLinkedKind) == 605)
            m_pLinkedBox2->m_infoSection.m_nModules = 0;
    }
    // The linked items keep pointing at their own lines once these follow ours.
    std::vector<std::int16_t> offsets;
    std::int16_t offset = std::int16_t(m_arrBomLines.size());
    for (CCamereMiscela *box : linked) {
        offsets.push_back(offset);
        offset = std::int16_t(offset + box->m_arrBomLines.size());
    }
    // The item is copied on purpose: shifting the line index in place would break the linked box's
    // own list, which still counts from its own first line. An index of -1 means no line and must
    // stay -1.
    for (size_t k = 0; k < linked.size(); ++k)
        for (priceInfo item : linked[k]->m_arrAccessoryPriceItems) {
            if (item.m_nBomLine != -1)
                item.m_nBomLine = std::int16_t(item.m_nBomLine + offsets[k]);
            m_arrPriceItems.push_back(item);
        }
    // Appends the lines in the order used for the offsets; swapping two boxes here would attach
    // items to the wrong lines.
    for (CCamereMiscela *box : linked)
        m_arrBomLines.insert(m_arrBomLines.end(), box->m_arrBomLines.begin(), box->m_arrBomLines.end());

    // The same quantity that FillPriceBreakdown prints as square metres. The unit's Viteria is
    // passed as the material, and 1 stands in for it when the box has no unit.
    const double value = GetPartValue();
    m_arrPriceItems.emplace_back(CalcSheetMetalPrice(m_pOffer ? m_pOffer->Viteria : 1, value));
}

// Adds up this box and its linked boxes. The base implementation is named explicitly for the
// linked boxes, so each contributes only its own items and does not start another round over
// linked boxes. The caller's last four arguments are ignored in favour of fixed values.
COleCurrency CCamereMiscela::CalcSectionPrice(CCoreGrid *grid, bool fill, int, int, int, int)
{
    COleCurrency total = ISectionPricing::CalcSectionPrice(grid, fill, 1, -1, -1, 0);
    for (CCamereMiscela *box : LinkedBoxes())
        AddToCurrency(total, box->ISectionPricing::CalcSectionPrice(grid, fill, 1, -1, -1, 0));
    return total;
}

// The linked boxes report first, marked as embedded, and this box last with the caller's own flag.
void CCamereMiscela::FillCostReport(CCoreGrid &grid, bool embedded)
{
    if (m_nType == SECT_MIXING_BOX_2 && m_pLinkedBox1)
        m_pLinkedBox1->FillCostReport(grid, true);
    else if (m_nType == SECT_MIXING_BOX_3)
        for (CCamereMiscela *box : LinkedBoxes())
            box->FillCostReport(grid, true);
    ISectionPricing::FillCostReport(grid, embedded);
}

// ---- offer lines --------------------------------------------------------------

void CCamereMiscela::FillPriceBreakdown(CCoreGrid *grid)
{
    if (!grid)
        return;
    zolva::pricing::CSheetLines lines(*grid);
    const int cls = m_pOffer ? m_pOffer->CLASSESERRANDE : 1;
    // Classes 2 and 3 name the stainless grades; any other class, including 4, prints as Standard.
    const QString material =
        cls == 2 ? QStringLiteral(" INOX304 ") : cls == 3 ? QStringLiteral(" INOX316 ") : QStringLiteral(" Standard");
    // Writes one line with placement, material and size. The place helpers below return an empty
    // string for an unknown placement, so the line then simply begins with the material.
    const auto damperLine = [&](const QString &place, const CCamereMiscela *box) {
        lines.Add(place + material + QStringLiteral(" ") + box->m_infoSection.m_strSize);
    };
    const auto heading = [&](const QString &text) {
        const int row = lines.Add(text);
        lines.Style(row, zolva::pricing::SheetCol::Label, zolva::platform::CGridStyle().SetFontWeight(700));
    };
    // Wording for the placement values of kOwnPlacement. The flag selects the outside-air wording
    // used when the box also has a recirculation damper.
    const auto place26 = [](int v, bool two) -> QString {
        switch (v) {
        case 61: return two ? QStringLiteral("Top P.A.E. ") : QStringLiteral("Top damper");
        case 62: return two ? QStringLiteral("Side P.A.E.") : QStringLiteral("Side damper");
        case 63: return two ? QStringLiteral("Frontal P.A.E.") : QStringLiteral("Frontal damper");
        case 442: return two ? QStringLiteral("Full face P.A.E.") : QStringLiteral("Full face damper");
        case 740:
            return two ? QStringLiteral("Side P.A.E. - opposite to inspection.")
                       : QStringLiteral("Side damper - opposite to inspection");
        default: return QString();
        }
    };
    // The counterpart for the kLinkedPlacement values, which are different numbers for the same
    // positions: 93 here is the top damper that 61 is above. Mixing up the two helpers would yield
    // empty place names.
    const auto place41 = [](int v, bool exhaust) -> QString {
        switch (v) {
        case 93: return exhaust ? QStringLiteral("Top PAE ") : QStringLiteral("Top damper ");
        case 94: return exhaust ? QStringLiteral("Side PAE ") : QStringLiteral("Side damper");
        case 229: return exhaust ? QStringLiteral("Frontal PAE ") : QStringLiteral("Frontal damper");
        case 741:
            return exhaust ? QStringLiteral("Side PAE - opposite to inspection")
                           : QStringLiteral("Side damper - opposite to inspection");
        default: return QString();
        }
    };
    // Boxes with several dampers get a heading for each air stream, followed by its damper line
    // and its accessory prices. Other types skip all this and print only the sheet-metal line
    // after the switch.
    switch (m_nType) {
    case SECT_MIXING_BOX_1:
        damperLine(place26(GetAccessoryValue(kOwnPlacement), false), this);
        zolva::pricing::FillAccessoryPriceGrid(*this, grid);
        break;
    case SECT_MIXING_BOX_2:
        heading(QStringLiteral("Outside air"));
        damperLine(place26(GetAccessoryValue(kOwnPlacement), true), this);
        zolva::pricing::FillAccessoryPriceGrid(*this, grid);
        if (m_pLinkedBox1) {
            heading(QStringLiteral("Recirculation"));
            damperLine(place41(m_pLinkedBox1->GetAccessoryValue(kLinkedPlacement), false), m_pLinkedBox1.get());
            zolva::pricing::FillAccessoryPriceGrid(*m_pLinkedBox1, grid);
        }
        break;
    case SECT_MIXING_BOX_3:
        heading(QStringLiteral("Outside air"));
        damperLine(place41(GetAccessoryValue(kLinkedPlacement), false), this);
        zolva::pricing::FillAccessoryPriceGrid(*this, grid);
        if (m_pLinkedBox1) {
            heading(QStringLiteral("Recirculation"));
            damperLine(QStringLiteral("Damper"), m_pLinkedBox1.get());
            zolva::pricing::FillAccessoryPriceGrid(*m_pLinkedBox1, grid);
        }
        if (m_pLinkedBox2) {
            heading(QStringLiteral("Exhaust damper"));
            damperLine(place41(m_pLinkedBox2->GetAccessoryValue(kLinkedPlacement), true), m_pLinkedBox2.get());
            zolva::pricing::FillAccessoryPriceGrid(*m_pLinkedBox2, grid);
        }
        break;
    default:
        break;
    }
    const int row = lines.Add(QString::asprintf("Internal metal sheets mq %.2f", GetPartValue()));
    if (m_arrPriceItems.size() > 7)
        lines.Text(row, zolva::pricing::SheetCol::Value, zolva::pricing::EuroAmount(m_arrPriceItems[7].m_curPrice));
}

// ---- data-sheet codes -------------------------------------------------------------

int CCamereMiscela::GetCodeSuffix(QStringList &lines)
{
    const int id = m_nType == SECT_MIXING_BOX_1 ? 102200 : m_nType == SECT_MIXING_BOX_2 ? 102210
                   : m_nType == SECT_MIXING_BOX_3 ? 102220 : 0;
    if (id)
        lines.append(Text(id));
    // Returns the index of the last line whether or not one was added, so an empty list gives -1.
    return int(lines.size()) - 1;
}

QString &CCamereMiscela::GetDescriptionText(int pos, const QString &text, QString &out)
{
    const int n = CodeNumber(pos, text);
    // Numbers 1001 to 1999 stand for accessory n - 1000: "/d1171/n" is looked up as "/d171/n". The
    // "/n" marker is carried over when the incoming text has it. Numbers outside the range go to
    // the grid description.
    if (n >= 1001 && n <= 1999) {
        // The code of the accessory itself; the caller's text stays as it was.
        const QString code =
            text.contains(QLatin1String("/n")) ? QStringLiteral("/d%1/n").arg(n - 1000) : QStringLiteral("/d%1").arg(n - 1000);
        return GetAccessoryValueText(0, code, out);
    }
    return zolva::pricing::GridDescriptionText(*this, pos, text, out);
}

// Fills the placeholders of a damper text with actuator text, size and flow. Without a box the
// template comes back with its placeholders still in it, so callers check for the linked box
// first.
QString CCamereMiscela::DamperText(int textId, CCamereMiscela *box)
{
    QString out = Text(textId);
    if (!box)
        return out;
    ReplaceInString(QStringLiteral("(V1)"), out, zolva::pricing::DamperActuatorText(*box));
    ReplaceInString(QStringLiteral("(V2)"), out, box->m_infoSection.m_strSize);
    // "(V3)" has no value of its own in any damper line: never left printed.
    ReplaceInString(QStringLiteral("(V3)"), out, QString());
    ReplaceInString(QStringLiteral("(V4)"), out, QString::asprintf("%.0f", box->m_dPortata));
    return out;
}

// Joins two texts: the first depends on whether the accessory has the given value, the second on
// the unit's execution. A null box counts as not having the value. The special second text needs
// both execution type 3 and damper class 4.
QString CCamereMiscela::ExecutionTexts(CCamereMiscela *box, int accessory, int value)
{
    const bool first = box && box->GetAccessoryValue(accessory) == value;
    const bool class3 = m_pOffer && m_pOffer->IsExecutionType3(false) && m_pOffer->CLASSESERRANDE == 4;
    return QStringLiteral("%1 %2").arg(Text(first ? 132540 : 132550), Text(class3 ? 133905 : 133900));
}

// The damper material line, empty only when every opening of the box is bare. One real damper
// among them is enough to print it. Classes 1 and 4 share a text, and the single-damper box uses a
// separate set of ids.
QString CCamereMiscela::MaterialText()
{
    const bool allBare = m_nType == SECT_MIXING_BOX_1   ? BareOpening(this)
                         : m_nType == SECT_MIXING_BOX_2 ? BareOpening(this) && BareOpening(m_pLinkedBox1.get())
                                                        : BareOpening(this) && BareOpening(m_pLinkedBox1.get())
                                                              && BareOpening(m_pLinkedBox2.get());
    if (allBare)
        return QString();
    const int cls = m_pOffer ? m_pOffer->CLASSESERRANDE : 1;
    const bool one = m_nType == SECT_MIXING_BOX_1;
    switch (cls) {
    case 1:
    case 4: return Text(one ? 103070 : 130870);
    case 2: return Text(one ? 103080 : 130880);
    case 3: return Text(one ? 103090 : 130890);
    default: return QString();
    }
}

// Maps a report code to the box and accessory that answer it. Code 170 means the first linked box
// in a two-damper unit but this box itself in a three-damper one, and code 172 reads accessory 170
// of the second linked box.
QString CCamereMiscela::ActuatorLine(int code)
{
    CCamereMiscela *box = nullptr;
    int accessory = 0, value = 0, countAccessory = 0;
    switch (code) {
    case 167: box = this; accessory = 167; value = 450; countAccessory = 26; break;
    case 170:
        box = m_nType == SECT_MIXING_BOX_2 ? m_pLinkedBox1.get() : m_nType == SECT_MIXING_BOX_3 ? this : nullptr;
        accessory = 170; value = 479; countAccessory = 41;
        break;
    case 171: box = m_nType == SECT_MIXING_BOX_3 ? m_pLinkedBox1.get() : nullptr; accessory = 171; value = 489; break;
    case 172:
        box = m_nType == SECT_MIXING_BOX_3 ? m_pLinkedBox2.get() : nullptr;
        accessory = 170; value = 479; countAccessory = 41;
        break;
    default: break;
    }
    // A single space means the code does not apply to this type of box; the empty string below
    // means the box exists but has no actuator to describe. GetReportVariable keeps the same
    // distinction.
    if (!box)
        return QStringLiteral(" ");
    if (box->IsAccessoryExcluded(accessory) || box->GetAccessoryValue(accessory) == value)
        return QString();
    QString out = Text(135940);
    // The engine counts the actuators from the box's own damper ("NSERV"),
    // so the count accessory is not read here.
    Q_UNUSED(countAccessory);
    // The kind is asked of the box itself, because TIPOSER compares that box's flow with the
    // airflow of the unit. Without a unit the calculation is skipped and both numbers print as 0.
    const double kind = box->GetFormulaVariable(QStringLiteral("TIPOSER"), 0.0);
    double actuators = 0.0;
    int torque = 0;
    if (m_pOffer)
        zolva::pricing::CalcActuatorPrice(*m_pOffer, int(kind), nullptr, &actuators, box, true, &torque, nullptr);
    ReplaceInString(QStringLiteral("(V1)"), out, QString::asprintf("%.0f", RoundValue(std::max(actuators, 0.0), 0)));
    ReplaceInString(QStringLiteral("(V2)"), out, QString::asprintf("%.0f", double(std::max(torque, 0))));
    return out;
}

// Resolves a report code by its number. Codes below 1000 mostly describe fixed dampers and
// options, the higher ones accessory values and flows; unknown numbers go to the base lookup.
QString &CCamereMiscela::GetReportVariable(int pos, const QString &text, QString &out)
{
    const int n = CodeNumber(pos, text);
    CCamereMiscela *A1 = m_pLinkedBox1.get(), *A2 = m_pLinkedBox2.get();
    const bool t6 = m_nType == SECT_MIXING_BOX_1, t7 = m_nType == SECT_MIXING_BOX_2, t8 = m_nType == SECT_MIXING_BOX_3;
    // The chosen value text of an accessory of a box object, or empty when excluded.
    const auto accText = [](CCamereMiscela *box, int k) {
        QString code = QStringLiteral("/d%1/n").arg(k), result;
        return box->GetAccessoryValueText(0, code, result);
    };
    const auto descText = [](CCamereMiscela *box, int k) {
        QString code = QStringLiteral("/d%1/n").arg(k), result;
        return box->GetDescriptionText(0, code, result);
    };
    // Cases that do not apply leave this single space in place, whereas an excluded accessory sets
    // an empty string.
    out = QStringLiteral(" ");
    switch (n) {
    case 1: {
        // The base id depends on the type, and for the larger boxes on whether the box lies more
        // than one position after PosRipresa. The kind then shifts it: from 100435, kind 444 gives
        // 100436 and kind 52 gives 100455, while from 101050 kind 52 gives 101052.
        int id = t6 ? 101050 : (m_pOffer && m_pOffer->PosRipresa != -1 && m_nPosition > m_pOffer->PosRipresa + 1 ? 100437 : 100435);
        if (GetAccessoryValue(kOwnKind) == 444)
            id += 1;
        if (GetAccessoryValue(kOwnKind) == 52)
            id += t6 ? 2 : 20;
        out = DamperText(id, this);
        break;
    }
    case 2:
        if (t6 && GetAccessoryValue(kOwnKind) != 52)
            out = ExecutionTexts(this, 259, 820);
        else if (t7 && A1) {
            int id = A1->GetAccessoryValue(kLinkedKind) == 606 ? 100438 : 100437;
            if (A1->GetAccessoryValue(kLinkedKind) == 605)
                id += 20;
            out = DamperText(id, A1);
        }
        break;
    case 3:
        if (t7 && GetAccessoryValue(kOwnKind) != 52)
            out = ExecutionTexts(this, 259, 820);
        break;
    case 4: {
        int id = GetAccessoryValue(kLinkedKind) == 606 ? 99071 : 99070;
        if (GetAccessoryValue(kLinkedKind) == 605)
            id += 2;
        out = DamperText(id, this);
        break;
    }
    case 5:
        if (A1)
            out = DamperText(A1->GetAccessoryValue(kFirstLinkedKind) == 672 ? 99082 : 99080, A1);
        break;
    case 6:
        if (A2) {
            int id = A2->GetAccessoryValue(kLinkedKind) == 606 ? 99091 : 99090;
            if (A2->GetAccessoryValue(kLinkedKind) == 605)
                id += 2;
            out = DamperText(id, A2);
        }
        break;
    case 7:
        if (t8 && GetAccessoryValue(kLinkedKind) != 605)
            out = ExecutionTexts(this, 260, 822);
        break;
    case 8:
        if (t8 && A1 && A1->GetAccessoryValue(kFirstLinkedKind) != 672)
            out = ExecutionTexts(A1, 261, 824);
        break;
    case 9:
        if (t8 && A2 && A2->GetAccessoryValue(kLinkedKind) != 605)
            out = ExecutionTexts(A2, 260, 822);
        break;
    case 31:
        if (t7 && A1 && A1->GetAccessoryValue(kLinkedKind) != 605)
            out = ExecutionTexts(A1, 260, 822);
        break;
    case 51:
        // The text disappears only when accessory 171 is excluded and accessory 126 also stands at
        // 329. If just one of these holds, the chosen value is still printed. The cases for
        // accessories 125 and 24 follow the same pattern.
        if (t8 && A1 && A1->GetAccessoryValue(kFirstLinkedKind) != 672)
            out = A1->IsAccessoryExcluded(171) && A1->GetAccessoryValue(126) == 329 ? QString() : accText(A1, 126);
        break;
    case 52:
        // 1171 lies in the range that GetDescriptionText turns into accessory 171, so this prints
        // the accessory's own value text.
        if (A1)
            out = A1->IsAccessoryExcluded(171) ? QString() : descText(A1, 1171);
        break;
    case 55: {
        // The box's own recirculation share; blank while it has none.
        const double share = GetPartWidth();
        // A negative share means there is none; zero is a real share and is printed. 0.25 gives "
        // : 25" after the label.
        if (share >= 0.0)
            out = Text(97116) + QString::asprintf(" : %.0f", RoundValue(share * 100.0, 2));
        break;
    }
    case 61:
        if (t8 && A2 && A2->GetAccessoryValue(kLinkedKind) != 605)
            out = A2->IsAccessoryExcluded(170) && A2->GetAccessoryValue(125) == 327 ? QString() : accText(A2, 125);
        break;
    case 62:
    case 63:
    case 64:
    case 65:
    case 66:
    case 67:
        if (A2) {
            // Indexed by n - 62, so the order must match the case labels: 64 picks the third
            // entry, 38, and asks for "/d1038/n". A new label needs an entry at the same place.
            static constexpr int kAccessory[] = {170, 36, 38, 39, 40, 42};
            const int k = kAccessory[n - 62];
            out = A2->IsAccessoryExcluded(k) ? QString() : descText(A2, 1000 + k);
        }
        break;
    case 80:
        out = MaterialText();
        break;
    case 100:
        // A maximum length of zero or less switches the check off, and a length equal to the
        // maximum gives no text.
        if (m_pOffer && m_pOffer->MaxModuleLength > 0 && GetLength() > m_pOffer->MaxModuleLength)
            out = Text(132240);
        break;
    case 167:
    case 170:
    case 171:
    case 172:
        out = ActuatorLine(n);
        break;
    case 431:
        if (m_pOffer && m_pOffer->Verticale && GetHeight() > m_pOffer->m_nSizeLimit)
            out = Text(135390);
        break;
    case 1024:
        if (GetAccessoryValue(kOwnKind) != 52)
            out = IsAccessoryExcluded(167) && GetAccessoryValue(24) == 58 ? QString() : accText(this, 24);
        break;
    case 1125:
        if (GetAccessoryValue(kLinkedKind) != 605)
            out = IsAccessoryExcluded(170) && GetAccessoryValue(125) == 327 ? QString() : accText(this, 125);
        break;
    case 1136:
    case 1138:
    case 1139:
    case 1140:
    case 1142:
    case 1270:
        if (A1) {
            // These codes are the accessory number plus 1100, so 1136 reads accessory 36 and 1270
            // reads accessory 170, always from the first linked box.
            const int k = n - 1100;
            if (A1->IsAccessoryExcluded(k)) {
                out.clear();
            } else {
                QString code = text.contains(QLatin1String("/n")) ? QStringLiteral("/d%1/n").arg(k) : QStringLiteral("/d%1").arg(k);
                A1->GetAccessoryValueText(0, code, out);
            }
        }
        break;
    case 1225:
        if (t7 && A1 && A1->GetAccessoryValue(kLinkedKind) != 605)
            out = A1->IsAccessoryExcluded(170) && A1->GetAccessoryValue(125) == 327 ? QString() : accText(A1, 125);
        break;
    case 1999:
    case 4999:
        out = Text(132360);
        ReplaceInString(QStringLiteral("(V4)"), out, QString::asprintf("%.0f", m_dPortata));
        break;
    case 2999:
    case 5999:
        if (A1) {
            out = Text(132360);
            ReplaceInString(QStringLiteral("(V4)"), out, QString::asprintf("%.0f", A1->m_dPortata));
        }
        break;
    case 6999:
        if (A2) {
            out = Text(132360);
            ReplaceInString(QStringLiteral("(V4)"), out, QString::asprintf("%.0f", A2->m_dPortata));
        }
        break;
    default:
        return zolva::pricing::BaseReportVariable(*this, pos, text, out);
    }
    return out;
}

// ---- formula variables --------------------------------------------------------

double CCamereMiscela::GetFormulaVariable(const QString &name, double argument)
{
    const auto is = [&name](const char *text) { return IsNamed(name, QLatin1StringView(text)); };
    CCamereMiscela *A1 = m_pLinkedBox1.get(), *A2 = m_pLinkedBox2.get();
    const bool t7 = m_nType == SECT_MIXING_BOX_2, t8 = m_nType == SECT_MIXING_BOX_3;
    const QString head = name.left(3).toUpper();
    // "ACE125" reads accessory 125 of a linked box: the first one in a two-damper unit, otherwise
    // the second. The "ACR" prefix below reads the first linked box of a three-damper unit.
    // Without such a box both give -1. A longer name with either prefix always ends here, so no
    // other variable may begin with these letters.
    if (head == QLatin1String("ACE") && name.size() > 3) {
        const int k = StringToInt(QStringView(name).mid(3));
        if (A1 && t7)
            return A1->GetAccessoryValue(k);
        if (A2)
            return A2->GetAccessoryValue(k);
        return -1.0;
    }
    if (head == QLatin1String("ACR") && name.size() > 3) {
        const int k = StringToInt(QStringView(name).mid(3));
        return A1 && t8 ? A1->GetAccessoryValue(k) : -1.0;
    }
    if (is("POSSERV1"))
        return In(GetAccessoryValue(kOwnPlacement), {62, 740}) ? 2.0 : 1.0;
    if (is("POSSERV2")) {
        if (A1 && t8)
            return 1.0;
        return GetAccessoryValue(34) == 78 ? 2.0 : 1.0;
    }
    if (is("POSSERV3"))
        return In(GetAccessoryValue(kLinkedPlacement), {94, 741}) ? 2.0 : 1.0;
    if (name.contains(QLatin1String("TIPOSER"))) {
        const double supply = m_pOffer ? m_pOffer->GetAirflowAt(99) : 0.0;
        const double ret = m_pOffer ? m_pOffer->GetAirflowAt(-1) : 0.0;
        // Returns 2 when the box carries at most half of the reference airflow, otherwise 1. A
        // flow of 4000 out of 10000 is 0.4 and gives 2, 6000 gives 1. A zero reference gives 1 and
        // avoids the division.
        const auto kind = [](double flow, double of) { return of != 0.0 && flow / of <= 0.5 ? 2.0 : 1.0; };
        // A box without an owner is compared with the supply airflow, or with the return airflow
        // when it is the three-damper type. A linked box is always compared with the return
        // airflow.
        if (!m_pOwnerBox)
            return kind(m_dPortata, t8 ? ret : supply);
        if (m_pOwnerBox->m_pLinkedBox2.get() == this || m_pOwnerBox->m_pLinkedBox1.get() == this)
            return kind(m_dPortata, ret);
    }
    // Source of the variables ending in 3: the second linked box if there is one, else the first
    // one of a two-damper unit, else 0. The variables ending in RIC read the first linked box of a
    // three-damper unit instead.
    const auto other = [&](auto get) -> double {
        if (A2)
            return get(A2);
        if (A1 && t7)
            return get(A1);
        return 0.0;
    };
    if (is("HSERR"))
        return m_infoSection.m_dHeight;
    if (is("HSERR3"))
        return other([](CCamereMiscela *b) { return b->m_infoSection.m_dHeight; });
    if (is("HSERRIC"))
        return A1 && t8 ? A1->m_infoSection.m_dHeight : 0.0;
    if (is("LSERR"))
        return m_infoSection.m_dWidth;
    if (is("LSERR3"))
        return other([](CCamereMiscela *b) { return b->m_infoSection.m_dWidth; });
    if (is("LSERRIC"))
        return A1 && t8 ? A1->m_infoSection.m_dWidth : 0.0;
    // Never below 1, unlike NSERR, which returns 0 for a bare opening.
    if (name.contains(QLatin1String("NSERRXGIUNTO")))
        return std::max(m_infoSection.m_nModules, 1);
    if (is("NSERR"))
        return m_infoSection.m_nModules;
    if (is("NSERR3"))
        return other([](CCamereMiscela *b) { return double(b->m_infoSection.m_nModules); });
    if (is("NSERRIC"))
        return A1 && t8 ? A1->m_infoSection.m_nModules : 0.0;
    if (is("NSERV")) {
        // The height is cut to whole hundreds before the comparison. Width 2300 with height 1150
        // gives h = 11 and 2 actuators. Above a width of 2600 the count is 2 up to height 1299 and
        // 4 from 1300.
        const double L = m_infoSection.m_dWidth;
        const int h = int(std::trunc(m_infoSection.m_dHeight / 100.0));
        if (L <= 1400)
            return 1.0;
        if (L <= 2000)
            return h > 12 ? 2.0 : 1.0;
        if (L <= 2600)
            return h > 10 ? 2.0 : 1.0;
        return h < 13 ? 2.0 : 4.0;
    }
    if (is("LSERV"))
        return m_infoSection.m_dWidth;
    if (is("NPALE"))
        return std::trunc(m_infoSection.m_dHeight / 100.0);
    // Perimeter from the two dimensions in the size code, divided by 1000: 1000 by 600 gives 3.2.
    if (name.contains(QLatin1String("PSERR"))) {
        const infoSerranda d(m_infoSection.m_strSize);
        return (d.m_dFirst + d.m_dSecond) * 2.0 / 1000.0;
    }
    if (is("TYPESERV")) {
        struct Rule {
            int type, accessory;
            std::array<int, 5> one, two;
        };
        const Rule rules[] = {{6, 167, {454, 455, 456, 458, 750}, {451, 452, 453, 457, 752}},
                              {7, 167, {454, 455, 456, 458, 750}, {451, 452, 453, 457, 752}},
                              {8, 170, {475, 476, 478, 483, 758}, {457, 480, 481, 482, 760}},
                              {28, 171, {486, 490, 492, 493, 765}, {485, 487, 488, 491, 763}}};
        // Only the row for this box's type is consulted. A value in neither of its lists, or a
        // type without a row, gives 0.
        for (const Rule &r : rules) {
            if (r.type != m_nType)
                continue;
            const int v = GetAccessoryValue(r.accessory);
            if (std::find(r.one.begin(), r.one.end(), v) != r.one.end())
                return 1.0;
            if (std::find(r.two.begin(), r.two.end(), v) != r.two.end())
                return 2.0;
        }
        return 0.0;
    }
    // A multiplier, so the neutral answer is 1 and not 0. For class 4 the catalogue figure is a
    // percentage on top: 25 gives 1.25.
    if (name.contains(QLatin1String("CLASSE3")))
        return m_pOffer && m_pOffer->CLASSESERRANDE == 4 ? 1.0 + CatalogueBlocks().m_dMoltPelva[8] / 100.0 : 1.0;
    return ISectionPricing::GetFormulaVariable(name, argument);
}
