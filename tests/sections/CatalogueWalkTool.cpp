// zolva_catalogue_walk [--slice K/N] [out.txt]: walks every section kind the palette
// offers, at every demo size of every execution type, through the program
// itself in a fresh copy of the demo installation: each kind in a unit of
// its own and in a few units of several kinds, with the casing the wizard
// gives the execution, calculated as a designer would, priced five times
// (the re-layout adding its junctions and inspection sections), saved,
// reopened and priced again. It lists the price codes the walk produced
// that the price list lacks, and every figure that moved without a change
// of input; the exit status is 0 only when both lists are empty. With
// --slice K/N it walks the K-th of every N units in the walk's order (from
// 0), so that N runs side by side walk them all; CTest runs it so
// (CatalogueWalk.DemoCatalogue_K).

#include "sections/common/SupplierLibraries.h"
#include "platform/AppState.h"
#include "autotest/HeadlessAutoTestHost.h"
#include "db/DatabaseHolders.h"
#include "model/BaseSect.h"
#include "model/ConstructionCodes.h"
#include "model/Offer.h"
#include "model/SectionTypes.h"
#include "model/UnitRelayout.h"
#include "platform/Helpers.h"
#include "platform/Messages.h"
#include "platform/OfferDialogs.h"
#include "pricing/SectionPriceItems.h"
#include "pricing/UnitPrices.h"
#include "sections/coils/BatteriaSect.h"
#include "sections/coils/CoilRating.h"
#include "sections/coils/CondRating.h"
#include "sections/coils/DxRating.h"
#include "sections/coils/HeaterSizing.h"
#include "sections/mixing/CamereMiscela.h"
#include "sections/custom/CustomSect.h"
#include "sections/filters/Filtri.h"
#include "db/CachedTables.h"
#include "sections/humidifiers/Umidificatore.h"
#include "sections/recovery/RecupRotativoSect.h"
#include "sections/recovery/RecupStaticoSect.h"
#include "sections/recovery/RecuperatoreSect.h"
#include "support/HeadlessBuild.h"
#include "support/PaletteUnits.h"
#include "pricing/PriceSheet.h"
#include "pricing/CasingBuildUp.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTextStream>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <set>
#include <vector>

using namespace zolva::test;

namespace {

// Units of several kinds, as a designer puts them together (each kind is
// also walked alone): the sections in order, a negative type on the upper
// (return) line.
struct Combination {
    // Shown in the report to tell which combination a unit was built from, as the type number does
    // for a kind walked alone.
    const char *name;
    // The sign only chooses the line, so the palette check takes the absolute value before asking
    // whether a kind is offered.
    std::vector<int> types;
};
// The walk refers to an entry by its negated index, 0, -1 or -2. The order here therefore fixes
// which unit a third number in ZOLVA_WALK_ONLY means, and changing the list renumbers the units
// the slices count.
const Combination kCombinations[] = {
    {"box, absolute filter, heater, fan", {SECT_MIXING_BOX_1, SECT_ABSOLUTE_FILTER, SECT_ELECTRIC_HEATER, SECT_FAN}},
    {"three-damper split, fans", {-SECT_FAN, SECT_MIXING_BOX_3, SECT_BAG_FILTER, SECT_FAN}},
    {"filters, inspection, fan", {SECT_CELL_FILTER, SECT_BAG_FILTER, SECT_INSPECTION, SECT_FAN}},
};

// Every message the walk's units show.
class CollectingSink : public zolva::platform::MessageSink {
public:
    // Gives the default answer, so the walk passes through message boxes without a user. The texts
    // pile up until WalkOne empties the list for its unit.
    int show(const QString &text, const QString &, unsigned flags) override
    {
        texts << text;
        return zolva::platform::defaultAnswer(flags);
    }
    QStringList texts;
};

// What one pricing yields. The three vectors run in parallel, one entry per section in unit order,
// so a section that the layout adds, drops or moves makes two results differ.
struct Figures {
    // A price of -1 stands for a unit that failed validation or is not calculated.
    double price = 0.0, weight = 0.0;
    int length = 0;
    std::vector<int> types;
    std::vector<double> weights;
    std::vector<int> lengths;
    // The doubles are compared exactly, without a tolerance. A difference too small for the two
    // decimals of Describe still counts as moved, so a note can show two texts that look the same.
    bool operator==(const Figures &o) const
    {
        return price == o.price && weight == o.weight && length == o.length && types == o.types
               && weights == o.weights && lengths == o.lengths;
    }
};

QString Describe(const Figures &f)
{
    QStringList w, l;
    // Relies on the three vectors being equally long, which holds because Price fills them in one
    // loop.
    for (size_t i = 0; i < f.types.size(); ++i) {
        w << QStringLiteral("%1:%2").arg(f.types[i]).arg(f.weights[i], 0, 'f', 2);
        l << QString::number(f.lengths[i]);
    }
    // The bracket lists type:weight pairs and then the lengths, so types 3 and 7 would read in the
    // form 3:40.00/7:55.50 kg; 600/900 mm.
    return QStringLiteral("%1 EUR, %2 kg, %3 mm (sections %4 kg; %5 mm)")
        .arg(f.price, 0, 'f', 2)
        .arg(f.weight, 0, 'f', 2)
        .arg(f.length)
        .arg(w.join(QLatin1Char('/')), l.join(QLatin1Char('/')));
}

// The price command: the unit laid out again (joints and inspection
// sections as its neighbours need them), its module accessories, the
// availability check, then the price sheet.
Figures Price(COffer &u)
{
    // Pricing changes the unit: the layout can add sections, so a section count or pointer taken
    // before the call may be out of date after it.
    Figures f;
    RelayoutOfferHost relayout(u);
    RelayoutUnit(u, relayout, false);
    zolva::pricing::SyncModuleAccessorySections(u);
    // The second check is not reached when validation fails. The price sheet is worked out for a
    // valid unit alone, while weights and lengths below are collected either way.
    const bool valid = u.ValidateSections() && u.IsUnitCalculated();
    f.price = valid ? CurrencyToDouble(zolva::pricing::CalcPriceSheet(u, false, nullptr)) : -1.0;
    // Switched on by the variable being set, whatever its value. The output goes to stderr and so
    // stays out of the report on stdout.
    if (qEnvironmentVariableIsSet("ZOLVA_WALK_VERBOSE")) {
        QStringList casing;
        for (double w : u.m_arrCasingWeights)
            casing << QString::number(w, 'f', 2);
        std::fprintf(stderr, "unit: Serie %d/%d panels %d/%d base %.2f roof %.2f parts %.2f components %.2f casing %s modules %d\n",
                     u.Serie, u.m_nBaseSerie, u.SpessorePannelli, u.m_nBasePanelCode, u.m_dBaseFrameWeight, u.m_dRoofWeight,
                     u.m_dUnitPartsWeight, u.m_dComponentsWeight, qPrintable(casing.join(QLatin1Char('/'))), int(u.m_arrModules.size()));
        for (int i = 0; i < u.GetSectionCount(); ++i)
            if (auto *box = dynamic_cast<CCamereMiscela *>(u.GetSection(i))) {
                // The box itself is put in front of its linked ones, so one loop prints them
                // alike.
                std::vector<CCamereMiscela *> boxes{box};
                for (CCamereMiscela *l : box->LinkedBoxes())
                    boxes.push_back(l);
                for (CCamereMiscela *b : boxes) {
                    const infoSection &d = b->m_infoSection;
                    std::fprintf(stderr, "  box %d: %s %d modules face %.0f/%.0f/%.0f/%.0f offs %.0f,%.0f %.0f,%.0f kind %d layout %d\n",
                                 b->m_nType, qPrintable(d.m_strSize), d.m_nModules, d.m_rcFace.x1, d.m_rcFace.x2,
                                 d.m_rcFace.y1, d.m_rcFace.y2, d.m_arrOffsetX[0], d.m_arrOffsetX[1], d.m_arrOffsetY[0],
                                 d.m_arrOffsetY[1], d.m_nFaceKind, d.m_nLayout);
                }
            }
        for (const infoPannelliSezione &m : u.m_arrModules)
            std::fprintf(stderr, "  module %.0f x %.0f x %.0f\n", m.m_dLength, m.m_dWidth, m.m_dHeight);
        for (const PannelliDim &p : u.m_arrPannelliDim)
            std::fprintf(stderr, "  panels %d of %.0f x %.0f\n", p.m_nCount, p.m_dW, p.m_dH);
        // Traces panels that measure within 1 of 1480 in either direction to their module and
        // face. Inside this loop f is a face and hides the Figures of the same name. Face numbers
        // start at 1, hence the index one lower.
        for (size_t mi = 0; mi < u.m_arrModules.size(); ++mi)
            for (const infoPareteSezione &f : u.m_arrModules[mi].m_arrFaces)
                for (const svilPann &p : f.m_arrPanels)
                    if (std::abs(p.m_dW - 1480) < 1 || std::abs(p.m_dH - 1480) < 1)
                        std::fprintf(stderr, "  module %d face %d panel %.0f x %.0f fixed %d face flag %d\n", int(mi), f.m_nFace,
                                     p.m_dW, p.m_dH, int(p.m_bFixed), int(u.m_arrModules[mi].m_bFace[size_t(f.m_nFace - 1)]));
    }
    // Read after the price sheet, so the weight is the one the unit holds at the end of the
    // pricing.
    f.weight = u.m_dUnitWeight;
    f.length = u.CalcUnitLength();
    for (int i = 0; i < u.GetSectionCount(); ++i) {
        f.types.push_back(u.GetSection(i)->m_nType);
        f.weights.push_back(u.GetSection(i)->GetWeight());
        f.lengths.push_back(u.GetSection(i)->GetLength());
    }
    return f;
}

// The codes of the unit's price items that carry the missing-price marker.
std::set<QString> MissingCodes(COffer &u)
{
    // A set, so a code missing from several items of one kind is listed once. The type name in
    // front keeps the same code apart for different kinds.
    std::set<QString> codes;
    // A price below zero is the marker; a price of exactly zero is not reported.
    const auto scan = [&](const CBaseSect &s, const std::vector<priceInfo> &items) {
        for (const priceInfo &item : items)
            if (item.m_curPrice < COleCurrency() && qEnvironmentVariableIsSet("ZOLVA_WALK_VERBOSE"))
                std::fprintf(stderr, "missing: type %d item %d of %d code '%s' price code '%s' article '%s'\n", s.m_nType,
                             int(&item - items.data()), int(items.size()), qPrintable(item.m_strItemCode),
                             qPrintable(item.m_strPriceCode), qPrintable(item.m_strArticleCode));
        for (const priceInfo &item : items)
            if (item.m_curPrice < COleCurrency())
                codes.insert(QStringLiteral("%1 %2").arg(zolva::pricing::GetTypeName(s),
                                                          item.m_strItemCode.isEmpty() ? QStringLiteral("(no code)")
                                                                                       : item.m_strItemCode));
    };
    for (int i = 0; i < u.GetSectionCount(); ++i) {
        const CBaseSect &s = *u.GetSection(i);
        scan(s, s.m_arrPriceItems);
        scan(s, s.m_arrAccessoryPriceItems);
        // A mixing box's catalogue entries describe its dampers and grilles
        // at no price: a code the list lacks is no missing price there, but
        // it is a row the catalogue owes.
        if (auto *box = dynamic_cast<const CCamereMiscela *>(&s))
            for (const QString &code : box->m_arrCatalogueCodes) {
                // The record is scratch space: what counts is whether the lookup succeeds. The
                // code -1 is passed over without a lookup.
                priceInfo row;
                if (code != QLatin1String("-1") && !zolva::pricing::LookupPriceRecord(u, code, row))
                    codes.insert(QStringLiteral("%1 %2").arg(zolva::pricing::GetTypeName(s), code));
            }
        // A heat recovery's dampers and filter bank price inside it.
        if (auto *recovery = dynamic_cast<const CRecuperatoreSect *>(&s)) {
            // The dampers get the same two scans as a section of the unit. A place in the list may
            // be empty, so the pointer is tested first.
            for (const CBaseSect *d : recovery->Dampers())
                if (d) {
                    scan(*d, d->m_arrPriceItems);
                    scan(*d, d->m_arrAccessoryPriceItems);
                }
            // The recovery section keeps ownership of the bank; without a bank the pointer is null
            // and there is nothing more to scan.
            if (CBaseSect *bank = recovery->m_pFilterBank.get()) {
                // HasFilterBankFitted cannot be called on a const section, hence the cast. The
                // bank is taken to be a CFiltri to print its area and flow.
                if (qEnvironmentVariableIsSet("ZOLVA_WALK_VERBOSE"))
                    std::fprintf(stderr, "bank: calculated %d fitted %d area %.3f flow %d limit %.2f/%.2f\n",
                                 bank->IsCalculated(), const_cast<CRecuperatoreSect *>(recovery)->HasFilterBankFitted(),
                                 static_cast<CFiltri *>(bank)->m_dFaceArea, static_cast<CFiltri *>(bank)->m_nAirflow,
                                 CatalogueBlocks().m_dMoltVari[10], CatalogueBlocks().m_dMoltVari[41]);
                if (qEnvironmentVariableIsSet("ZOLVA_WALK_VERBOSE"))
                    for (const CBaseSect *d : recovery->Dampers())
                        std::fprintf(stderr, "damper: %.0f x %.0f '%s' bank %d x %d calc %d\n", d->m_infoSection.m_dWidth,
                                     d->m_infoSection.m_dHeight, qPrintable(d->m_infoSection.m_strSize),
                                     static_cast<CFiltri *>(bank)->m_nAvailableWidth,
                                     static_cast<CFiltri *>(bank)->m_nAvailableHeight, bank->m_bCalculated);
                scan(*bank, bank->m_arrPriceItems);
                scan(*bank, bank->m_arrAccessoryPriceItems);
            }
        }
    }
    return codes;
}


// Tells how far one unit got. The flags start as false, so a unit that cannot be built comes back
// with stable and reopened false, which is enough for Walk to list it as failed.
struct Outcome {
    // stable: five pricings and a save give one set of figures; reopened: so
    // does the unit opened again.
    bool built = false, calculated = false, priced = false, stable = false, reopened = false;
    // Collected after the first pricing; the later ones do not add to it.
    std::set<QString> missing;
    QStringList notes;
};

// One unit of the sections `types` (a negative type on the upper line).
Outcome WalkOne(const Execution &e, int n, const PaletteSize &size, const std::vector<int> &types, CollectingSink &sink)
{
    Outcome out;
    auto unit = std::make_unique<COffer>();
    COffer &u = *unit;
    QStringList names;
    for (int t : types)
        names << QString::number(t);
    if (!BuildPaletteUnit(u, e, n, size, types, 1,
                          QStringLiteral("Walk %1 %2 types %3").arg(QLatin1String(e.name), size.code, names.join(QLatin1Char(' ')))))
        return out;
    out.built = true;
    // Emptied after the build, so messages from putting the unit together are left out. Those from
    // the commands below up to the reopening are kept.
    sink.texts.clear();
    RunDesignerCommands(u);
    out.calculated = u.IsUnitCalculated();
    if (qEnvironmentVariableIsSet("ZOLVA_WALK_VERBOSE"))
        for (const QString &t : sink.texts)
            std::fprintf(stderr, "message: %s\n", qPrintable(t));
    // Noted before the first pricing, whose layout can add further sections.
    for (int i = 0; i < u.GetSectionCount(); ++i)
        if (!u.GetSection(i)->IsCalculated())
            out.notes << QStringLiteral("%1 not calculated").arg(zolva::pricing::GetTypeName(*u.GetSection(i)));
    // The yardstick for the rest: later pricings, the saved unit and the reopened one are compared
    // with this result and not with their predecessor, so a slow drift adds up and is seen.
    const Figures first = Price(u);
    if (qEnvironmentVariableIsSet("ZOLVA_WALK_VERBOSE"))
        std::fprintf(stderr, "first: %s\n", qPrintable(Describe(first)));
    out.missing = MissingCodes(u);
    // A total above zero is not enough, because the sheet can come to a sum while single items
    // still carry the marker.
    out.priced = first.price > 0.0 && out.missing.empty();
    bool same = true;
    // Together with the first this makes five pricings. The loop ends at the first difference: if
    // the second pricing moves, the note says "pricing 2" and the remaining three are not run.
    for (int k = 1; k < 5 && same; ++k) {
        const Figures again = Price(u);
        if (qEnvironmentVariableIsSet("ZOLVA_WALK_VERBOSE"))
            std::fprintf(stderr, "pricing %d: %s, %d modules\n", k + 1, qPrintable(Describe(again)), int(u.m_arrModules.size()));
        if (!(again == first)) {
            same = false;
            out.notes << QStringLiteral("pricing %1: %2, first %3").arg(k + 1).arg(Describe(again), Describe(first));
        }
    }
    // Has to precede SaveOffer, which then stores the unit as a new offer. The reopening below
    // finds it by the unit's IDOffer and IDOfferRighe.
    u.ApplySaveChoice(zolva::platform::OfferSaveChoice::NewOffer);
    // Without a stored unit there is nothing to open again, so the walk of this unit ends here and
    // reopened stays false.
    if (!u.SaveOffer(nullptr)) {
        out.notes << QStringLiteral("not saved");
        out.stable = false;
        return out;
    }
    // Saving must leave the unit in memory as it was, so it is priced once more, even if the five
    // pricings already disagreed.
    const Figures saved = Price(u);
    if (!(saved == first)) {
        same = false;
        out.notes << QStringLiteral("after saving: %1, first %2").arg(Describe(saved), Describe(first));
    }
    out.stable = same;
    // The regression run's road for a stored unit: open, load, select the
    // fans again for the unit as it stands, recalculate.
    HeadlessAutoTestHost host;
    // The host has an offer of its own, so the figures come from what was stored and not from what
    // u still holds in memory.
    COffer &o = host.Offer();
    o.ResetUnit(false);
    // ReloadUnit is tried only after the offer has opened; a failure of either step gives the same
    // note.
    if (o.OpenOffer(u.IDOffer, u.IDOfferRighe) && host.ReloadUnit()) {
        // The fans come before the recalculation. The second call is made just for a unit whose
        // PosRipresa is not -1.
        host.NotifyFanViewsAt(99);
        if (o.PosRipresa != -1)
            host.NotifyFanViewsAt(-1);
        host.RecalcUnit();
        const Figures reopened = Price(o);
        if (qEnvironmentVariableIsSet("ZOLVA_WALK_VERBOSE"))
            for (const COffer *x : {&u, &o})
                std::fprintf(stderr, "Serie %d/%d Pannelli %d/%d Isolante %d MatInt %d MatEst %d Costr %d Viteria %d Classe %d "
                                     "Basamento %d Tetto %d mult %.3f pack %.2f casing %.2f\n",
                             x->Serie, x->m_nBaseSerie, x->SpessorePannelli, x->m_nBasePanelCode, x->Isolante, x->MatInterno,
                             x->MatEsterno, x->Costruzione, x->Viteria, x->CLASSESERRANDE, x->Basamento, x->TIPOTETTO,
                             0.0, x->m_dPackagingTime,
                             x->m_arrCasingWeights.empty() ? 0.0 : x->m_arrCasingWeights[0]);
        // Compared with the first pricing of the unit as built, so a value that is lost or rounded
        // on its way through the database shows here, down to the single section.
        out.reopened = reopened == first;
        if (!out.reopened)
            out.notes << QStringLiteral("reopened: %1, first %2").arg(Describe(reopened), Describe(first));
    } else {
        out.notes << QStringLiteral("not reopened");
    }
    // The program's own messages about missing prices help to explain a report line; they do not
    // change the flags.
    for (const QString &t : sink.texts)
        if (t.startsWith(QLatin1String("MISSING PRICE")))
            out.notes << t.trimmed();
    return out;
}

// The slice of the walk this run takes (ZOLVA_WALK_SLICE="K/N"): every
// unit when unset.
struct Slice {
    // The defaults take the whole walk, since a number modulo 1 is 0. With index 1 and count 4 the
    // units 1, 5, 9 and so on are taken.
    int index = 0, count = 1;
    bool takes(int unit) const { return unit % count == index; }
};

Slice WalkSlice()
{
    // An unset variable splits into a single empty string, which fails the size test below and
    // leaves the defaults.
    const QStringList s = qEnvironmentVariable("ZOLVA_WALK_SLICE").split(QLatin1Char('/'));
    Slice out;
    if (s.size() == 2) {
        out.index = s[0].toInt();
        // At least 1, because takes() divides by the count. The main function checks K and N as
        // well, but the variable can also be set by hand.
        out.count = std::max(1, s[1].toInt());
    }
    return out;
}

int Walk(const QString &outFile)
{
    const Slice slice = WalkSlice();
    int candidate = 0;
    CollectingSink sink;
    zolva::platform::MessageSink *previous = zolva::platform::messageSink();
    // The sink is a local object, so the previous one has to be put back before Walk ends; no
    // return stands between here and that call.
    zolva::platform::setMessageSink(&sink);
    QString report;
    QTextStream ts(&report);
    std::map<QString, std::set<QString>> missing; // code -> where
    QStringList failed, awaiting;
    int walked = 0;
    ts << "execution | size | flow m3/h | kinds | calculated | priced, no missing code | 5 pricings + save same | reopened same\n";
    for (const Execution &e : kExecutions) {
        // Five size steps are tried, and a step that cannot be read for the execution is passed
        // over without a line in the report.
        for (int n = 1; n <= 5; ++n) {
            PaletteSize size;
            if (!ReadPaletteSize(zolva::construction::ExecutionMachineSeries(e.code), n, size))
                continue;
            // Has to be set before the palette is asked below, since the answer depends on it.
            size.sizeOption = e.code == 3 && size.code.contains(QLatin1String(" FC"));
            int kinds = 0, calculated = 0, priced = 0, stable = 0, reopened = 0;
            // Each kind alone, then the combinations (type 0 and below: the
            // combination of that index).
            std::vector<int> walkTypes;
            // The list must come out in the same order in every run, because separate processes
            // count their slices on it.
            for (int type : kPaletteSectionTypes)
                if (IsOfferedInPalette(type, e.code, size.sizeOption))
                    walkTypes.push_back(type);
            // A combination of kinds the palette offers at this size.
            for (int c = 0; c < int(std::size(kCombinations)); ++c)
                if (std::all_of(kCombinations[c].types.begin(), kCombinations[c].types.end(), [&](int t) {
                        // An inspection section is let through although the palette may not offer
                        // it; the other kinds of a combination must be offered, whichever line
                        // they sit on.
                        return std::abs(t) == SECT_INSPECTION || IsOfferedInPalette(std::abs(t), e.code, size.sizeOption);
                    }))
                    walkTypes.push_back(-c);
            for (int type : walkTypes) {
                // The counter moves on for units of other slices too, and before the
                // ZOLVA_WALK_ONLY test. A unit thus has the same number in runs side by side, and
                // exactly one slice takes it.
                if (!slice.takes(candidate++))
                    continue;
                // ZOLVA_WALK_ONLY="execution,size,type" walks one unit.
                const QStringList only = qEnvironmentVariable("ZOLVA_WALK_ONLY").split(QLatin1Char(','));
                // The third number may be 0 or negative: 3,2,-1 is the second combination at size
                // 2 of execution code 3. With other than three fields nothing is filtered, and a
                // slice set at the same time still applies.
                if (only.size() == 3 && (only[0].toInt() != e.code || only[1].toInt() != n || only[2].toInt() != type))
                    continue;
                const Outcome o = type > 0 ? WalkOne(e, n, size, SectionsAlone(type), sink)
                                           : WalkOne(e, n, size, kCombinations[-type].types, sink);
                ++walked;
                ++kinds;
                calculated += o.calculated;
                priced += o.priced;
                stable += o.stable;
                reopened += o.reopened;
                const QString where = type > 0 ? QStringLiteral("%1 %2 type %3").arg(QLatin1String(e.name), size.code).arg(type)
                                               : QStringLiteral("%1 %2 %3").arg(QLatin1String(e.name), size.code,
                                                                                QLatin1String(kCombinations[-type].name));
                // Turned round from unit to code, so a code missing in many units takes one line
                // of the report with its places behind it.
                for (const QString &code : o.missing)
                    missing[code].insert(where);
                // Only what went wrong is spelt out: a unit whose one fault is a changed figure
                // reads "name [ moved]: notes".
                const QString line = QStringLiteral("%1 [%2%3%4%5]: %6")
                                         .arg(where, QLatin1String(o.calculated ? "" : " not calculated"),
                                              QLatin1String(o.priced ? "" : " not priced"),
                                              QLatin1String(o.stable ? "" : " moved"),
                                              QLatin1String(o.reopened ? "" : " reopened otherwise"),
                                              o.notes.join(QStringLiteral("; ")));
                // A recovery coil walked alone has no partner unit, so staying uncalculated is not
                // held against it.
                const bool pair = type == SECT_RECOVERY_COIL;
                if (type <= 0)
                    type = 0;
                // A rotary whose filter bank cannot take the flow is not
                // available (the price command names it): its bank is the
                // rotary section's own.
                const bool rotaryBank = type == SECT_ROTARY_RECOVERY && o.calculated && !o.priced && o.missing.empty();
                // An uncalculated recovery coil with steady figures passes: the first clause
                // exempts it, the second needs o.calculated, and a price of -1 repeated is still
                // stable. It goes to the awaiting list, which does not affect the exit status.
                // Moved figures or a failed reopening count against the exempted kinds too.
                const bool ownFault = (!o.calculated && !pair) || (o.calculated && !o.priced && !rotaryBank) || !o.stable
                                      || !o.reopened;
                if (ownFault)
                    failed << line;
                else if (!o.calculated || !o.priced || !o.reopened)
                    awaiting << line;
            }
            // Under a slice the counts cover the units of this run alone, so the rows of runs side
            // by side have to be added up.
            ts << e.name << " | " << size.code << " | " << size.flow << " | " << kinds << " | " << calculated << " | "
               << priced << " | " << stable << " | " << reopened << "\n";
        }
    }
    ts << "\nCodes without a price row (" << missing.size() << "):\n";
    // The map and its sets are sorted, so the reports of two runs can be compared line by line.
    for (const auto &[code, where] : missing)
        ts << "  " << code << "  <- " << QStringList(where.begin(), where.end()).join(QStringLiteral(", ")) << "\n";
    ts << "\nUnits not calculated, not priced or whose figures moved (" << failed.size() << "):\n";
    for (const QString &l : failed)
        ts << "  " << l << "\n";
    ts << "\nAwaiting a partner unit or a rotary bank for the flow ("
       << awaiting.size() << "):\n";
    for (const QString &l : awaiting)
        ts << "  " << l << "\n";
    ts << "\n" << walked << " units walked";
    if (slice.count > 1)
        ts << " (slice " << slice.index << " of " << slice.count << ")";
    ts << "\n";
    zolva::platform::setMessageSink(previous);
    // Printed before the file is tried, so the report is on stdout even when the file cannot be
    // opened.
    std::fputs(qPrintable(report), stdout);
    if (!outFile.isEmpty()) {
        QFile f(outFile);
        if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            f.write(report.toUtf8());
    }
    // A slice past the walk's end walks nothing and proves nothing.
    return walked > 0 && missing.empty() && failed.isEmpty() ? 0 : 1;
}

} // namespace

int main(int argc, char **argv)
{
    // The walk runs under --child, the argument handed to RunInFreshDemoInstallation at the end of
    // main. This branch returns before a QCoreApplication is made there, as RunHeadlessBuild is
    // given argc and argv itself.
    if (argc >= 2 && QByteArray(argv[1]) == "--child") {
        const QString out = argc >= 3 ? QString::fromLocal8Bit(argv[2]) : QString();
        return RunHeadlessBuild(argc, argv, [&] { return Walk(out); });
    }
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    if (args.size() >= 2 && args[0] == QLatin1String("--slice")) {
        // The two flags stay false unless there are exactly two parts that read as numbers, so "3"
        // and "1/2/3" are refused as letters are. "4/4" is refused as well, since the slices of
        // four run from 0 to 3.
        const QStringList kn = args[1].split(QLatin1Char('/'));
        bool okK = false, okN = false;
        const int k = kn.size() == 2 ? kn[0].toInt(&okK) : -1, n = kn.size() == 2 ? kn[1].toInt(&okN) : 0;
        if (!okK || !okN || n < 1 || k < 0 || k >= n) {
            std::fprintf(stderr, "zolva_catalogue_walk: --slice wants K/N with 0 <= K < N\n");
            // 2 marks a wrong command line, apart from the 0 and 1 with which the walk gives its
            // verdict.
            return 2;
        }
        // Passed on through the environment, where WalkSlice reads it, so the child's own
        // arguments stay --child and the output path. It must be set before the child is started.
        qputenv("ZOLVA_WALK_SLICE", args[1].toLatin1());
        // With the option removed, what remains is the optional output file, whether a slice was
        // given or not.
        args = args.mid(2);
    }
    if (args.size() > 1) {
        std::fprintf(stderr, "usage: zolva_catalogue_walk [--slice K/N] [out.txt]\n");
        return 2;
    }
    // Runs side by side need an output path each: the default is the same file for all of them,
    // and Walk truncates it on opening.
    const QString out = args.size() == 1 ? args[0] : QDir::temp().filePath(QStringLiteral("zolva-catalogue-walk.txt"));
    return RunInFreshDemoInstallation(QStringLiteral("--child"), out);
}
