/*
 * Fills a set of cached tables with rows made up by a test and makes it the active set while the
 * object lives. Each Set method turns simple structs into rows in the column order it names and
 * hands them to OpenRows. Values and column names are matched by position, so a change to one list
 * needs the same change in the other. Identifiers count from 1 in row order. Length rules and
 * times are sorted here; quotes, drawing files and accessories keep the caller's order.
 */
#include "support/TestCatalogue.h"

#include <algorithm>
#include <tuple>

namespace zolva::test {

// The former tables are remembered before this object's are made active, and the destructor puts
// them back. Nested objects must therefore end in reverse order, or a pointer to a destroyed cache
// becomes active.
TestCatalogue::TestCatalogue()
    : m_previous(ActiveCachedTables())
{
    SetActiveCachedTables(&cache);
}

TestCatalogue::~TestCatalogue() { SetActiveCachedTables(m_previous); }

void TestCatalogue::SetLengthRules(std::vector<LengthRule> rules)
{
    // Sorts by section upwards, increment downwards and order upwards; a and b change places in
    // the middle term to turn that one round. For section 9, a rule with increment 1 and order 5
    // comes before one with increment 0 and order 1. Full ties keep the caller's order.
    std::stable_sort(rules.begin(), rules.end(), [](const LengthRule &a, const LengthRule &b) {
        return std::tie(a.idSezione, b.increment, a.order) < std::tie(b.idSezione, a.increment, b.order);
    });
    std::vector<QVariantList> rows;
    int id = 1;
    // A machine of -1 is stored as a null value and not as the number -1.
    for (const LengthRule &r : rules)
        rows.push_back({id++, r.idSezione, r.idMacchina == -1 ? QVariant() : QVariant(r.idMacchina), r.value,
                        r.condition, r.increment, r.replace ? 1 : 0, r.order});
    cache.m_InfoLen.OpenRows({QStringLiteral("IDINFOLEN"), QStringLiteral("IDSEZIONE"), QStringLiteral("IDMACCHINA"),
                              QStringLiteral("VALORE"), QStringLiteral("CONDIZIONE"), QStringLiteral("INCREMENTO"),
                              QStringLiteral("SOSTITUISCI"), QStringLiteral("ORDER")},
                             std::move(rows));
}

// Gives each row 28 values: two identifiers, QUOTA3 to QUOTA27, and brand 1. Columns the test does
// not name are 0.
void TestCatalogue::SetQuotes(const std::vector<QuoteRow> &rows)
{
    QStringList columns{QStringLiteral("IDQUOTA"), QStringLiteral("IDSEZIONE")};
    for (int c = 3; c <= 27; ++c)
        columns << QStringLiteral("QUOTA%1").arg(c);
    columns << QStringLiteral("IDBRAND");
    std::vector<QVariantList> data;
    int id = 1;
    for (const QuoteRow &r : rows) {
        QVariantList row{id++, r.idSezione};
        std::vector<double> values(25, 0.0);
        // Column 3 is index 0 and column 27 index 24. Any other number, 2 or 28 for instance,
        // makes at() throw std::out_of_range.
        for (const auto &[column, value] : r.columns)
            values.at(size_t(column - 3)) = value;
        for (double v : values)
            row << v;
        row << 1;
        data.push_back(row);
    }
    cache.m_Quote.OpenRows(columns, std::move(data));
}

// Sorted by section and then by order, so a test may list its rows freely; rows equal in both stay
// as given.
void TestCatalogue::SetTimes(std::vector<TimeRow> rows)
{
    std::stable_sort(rows.begin(), rows.end(), [](const TimeRow &a, const TimeRow &b) {
        return std::tie(a.idSezione, a.order) < std::tie(b.idSezione, b.order);
    });
    std::vector<QVariantList> data;
    int id = 1;
    for (const TimeRow &r : rows)
        data.push_back({id++, r.idSezione, r.costCentre, r.formula, r.condition, r.order, r.description, r.aside});
    cache.m_TempiManod.OpenRows({QStringLiteral("IDTEMPO"), QStringLiteral("IDSEZIONE"), QStringLiteral("CENTROCOSTO"),
                                 QStringLiteral("FORMULA"), QStringLiteral("CONDIZIONE"), QStringLiteral("ORDINE"),
                                 QStringLiteral("DESCR"), QStringLiteral("CONDACCANTONA")},
                                std::move(data));
}

void TestCatalogue::SetDwgFiles(const std::vector<std::tuple<QString, double, double>> &rows)
{
    std::vector<QVariantList> data;
    int id = 1;
    for (const auto &[name, dx, dy] : rows)
        data.push_back({id++, name, dx, dy});
    cache.m_FileDwg.OpenRows({QStringLiteral("IDFILEDWG"), QStringLiteral("FILEDWG"), QStringLiteral("DX"),
                              QStringLiteral("DY")},
                             std::move(data));
}

// Rows are not sorted and ORDERACC is 0 in each, so the caller must pass them in the order the
// table should have.
void TestCatalogue::SetAccessories(const std::vector<AccessoryRow> &rows)
{
    std::vector<QVariantList> data;
    for (const AccessoryRow &a : rows) {
        // A text given by the test comes first; otherwise the default value gets "1" and the
        // others "0".
        const QString pelva = !a.defaultPelva.isEmpty() ? a.defaultPelva
                              : a.isDefault            ? QStringLiteral("1")
                                                       : QStringLiteral("0");
        // The default is marked with -1, not 1. A descr of 0 falls back to the value's own number,
        // and the price code is built from it too: value 700 gives "P700".
        data.push_back({a.accessory, a.value, a.isDefault ? -1 : 0, a.descr ? a.descr : a.value, a.section, 0, a.kind,
                        a.check, QString(), a.select, 0, a.enable, a.disable, QStringLiteral("P%1").arg(a.value),
                        QString(), 0, 0.0, 0.0, a.rowVisible, a.valueVisible, pelva, a.escluso});
    }
    cache.m_Accessori.OpenRows(
        {QStringLiteral("IDAccessorio"), QStringLiteral("IDValAccessorio"), QStringLiteral("Default"),
         QStringLiteral("IDDescr"), QStringLiteral("IDSEZIONE"), QStringLiteral("PrintAlways"), QStringLiteral("tipo"),
         QStringLiteral("CHECK"), QStringLiteral("FILE"), QStringLiteral("select"), QStringLiteral("ORDERACC"),
         QStringLiteral("Abilita"), QStringLiteral("Disabilita"), QStringLiteral("CodPrezzo"), QStringLiteral("tempo"),
         QStringLiteral("IDDescrDB"), QStringLiteral("VAL1"), QStringLiteral("VAL2"), QStringLiteral("VISIBILESEZ"),
         QStringLiteral("VISIBILE"), QStringLiteral("DefaultPelva"), QStringLiteral("ESCLUSO")},
        std::move(data));
}

// Only returns the rows; the caller passes them to SetAccessories().
std::vector<TestCatalogue::AccessoryRow> TestCatalogue::FormRuleAccessories()
{
    // accessory, its values (the first the default), the section types
    struct Accessory {
        int id;
        std::vector<int> values;
        std::vector<int> sections;
    };
    // The order matters twice: accessories keep it within a section, and the first value is the
    // default even if it is not the lowest, as 853 before 852 for accessory 269.
    const std::vector<Accessory> accessories = {
        // plenum
        {233, {700, 701, 702, 703, 706, 717}, {16}},
        {228, {684, 685, 686}, {16}},
        {162, {418, 419}, {16}},
        {161, {415, 416}, {16}},
        {248, {737, 738}, {16}},
        // filters after a plenum, fan before it
        {269, {853, 852}, {9}},
        {266, {847, 846}, {11}},
        {267, {849, 848}, {12}},
        {268, {851, 850}, {13}},
        {52, {148, 149}, {21}},
        // custom section
        {298, {941, 942}, {35}},
        {299, {943, 944}, {35}},
        // mixing boxes: the listed box's dampers
        {26, {61, 62, 63, 442, 443, 740}, {6, 7}},
        {21, {51, 52, 444}, {6, 7}},
        {20, {49, 50}, {6, 7}},
        {22, {53, 54}, {6, 7}},
        {23, {55, 56}, {6, 7}},
        {24, {425, 58}, {6, 7}},
        {27, {66, 64, 65}, {6, 7}},
        {166, {448, 449}, {6, 7}},
        {167, {450, 451, 454}, {6, 7}},
        {259, {819, 820}, {6, 7}},
        // the type-8 objects
        {41, {93, 94, 229, 473, 741}, {8}},
        {205, {604, 605, 606}, {8}},
        {38, {87, 88}, {8}},
        {39, {89, 90}, {8}},
        {40, {91, 92}, {8}},
        {42, {97, 95, 96}, {8}},
        {36, {82, 83}, {8}},
        {125, {474, 327}, {8}},
        {170, {479, 475, 482}, {8}},
        {260, {821, 822}, {8}},
        // the first linked box of a three-damper box
        {225, {672, 673}, {28}},
        {126, {484, 329}, {28}},
        {171, {489, 485, 492}, {28}},
        {261, {823, 824}, {28}},
    };
    // The cached table is ordered by section type, then by the accessory order.
    std::vector<int> sections;
    // Collects each section once, however many accessories name it, so that the loops below do not
    // repeat its rows.
    for (const Accessory &a : accessories)
        for (int s : a.sections)
            if (std::find(sections.begin(), sections.end(), s) == sections.end())
                sections.push_back(s);
    std::sort(sections.begin(), sections.end());
    std::vector<AccessoryRow> rows;
    // An accessory listed for two sections gets its rows in both: 26, with six values in sections
    // 6 and 7, gives twelve rows. The result begins with section 6, accessory 26, value 61.
    for (int section : sections)
        for (const Accessory &a : accessories) {
            if (std::find(a.sections.begin(), a.sections.end(), section) == a.sections.end())
                continue;
            // Set again for each accessory and section, so each such pair has exactly one default.
            bool first = true;
            for (int value : a.values) {
                AccessoryRow row;
                row.accessory = a.id;
                row.value = value;
                row.section = section;
                row.isDefault = first;
                rows.push_back(row);
                first = false;
            }
        }
    return rows;
}

} // namespace zolva::test
