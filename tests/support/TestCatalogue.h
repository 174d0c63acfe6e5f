#pragma once

// The cached catalogue tables of a test: an in-memory CCachedTables that is
// the active one for the life of the fixture, with helpers that fill the
// tables the section and offer model read.

#include "db/CachedTables.h"

#include <QString>
#include <QVariant>

#include <tuple>
#include <utility>
#include <vector>

namespace zolva::test {

class TestCatalogue {
public:
    TestCatalogue();  // becomes the active cache
    ~TestCatalogue(); // the previous one again
    TestCatalogue(const TestCatalogue &) = delete;
    TestCatalogue &operator=(const TestCatalogue &) = delete;

    struct LengthRule {
        int idSezione = 0;
        QString value = {};     // a number, or "=" and a formula
        QString condition = {}; // empty: always
        bool replace = false;  // the value replaces the length instead of adding to it
        int idMacchina = 0;    // 0: any machine; -1: NULL
        int increment = 0;
        int order = 0;
    };
    // [INFO LEN SEZIONI], sorted as start-up reads it (IDSEZIONE, INCREMENTO
    // descending, [ORDER]).
    void SetLengthRules(std::vector<LengthRule> rules);

    // [QUOTE]: a row of 25 values (columns 3 to 27) for a section id.
    struct QuoteRow {
        int idSezione;
        std::vector<std::pair<int, double>> columns; // (column 3..27, value); the rest 0
    };
    void SetQuotes(const std::vector<QuoteRow> &rows);

    // [TEMPI MANODOPERA] rows: IDSEZIONE, cost centre, formula, condition, order, description, aside condition.
    struct TimeRow {
        int idSezione;
        int costCentre;
        QString formula, condition;
        int order;
        QString description, aside;
    };
    void SetTimes(std::vector<TimeRow> rows);

    // FILEDWG rows: name and the two offsets.
    void SetDwgFiles(const std::vector<std::tuple<QString, double, double>> &rows);

    // One value row of the accessory catalogue (the cached ACCESSORI joined
    // with ACCESSORI_PER_SEZIONE); consecutive rows of one accessory and
    // section type form one grid row. descr 0 takes the value id as text id.
    struct AccessoryRow {
        int accessory = 0, value = 0, section = 0;
        bool isDefault = false;
        int descr = 0, kind = 0;
        QVariant check = QVariant();
        int select = 0;
        QString enable = {}, disable = {}, rowVisible = {}, valueVisible = {};
        int escluso = 0;
        QString defaultPelva = {}; // empty: "1" for the default, else "0"
    };
    void SetAccessories(const std::vector<AccessoryRow> &rows);
    // The rows the plenum, custom-section and mixing-box forms' rules read:
    // plenum (16) 233, 228, 162, 161, 248; filters 266-269 (11, 12, 13, 9);
    // fan (21) 52; custom section (35) 298, 299; mixing boxes 6 and 7: 26,
    // 21, 20, 22, 23, 24, 27, 166, 167, 259; 8: 41, 205, 38, 39, 40, 42,
    // 36, 125, 170, 260; 28: 225, 126, 171, 261.
    static std::vector<AccessoryRow> FormRuleAccessories();

    CCachedTables cache;

private:
    CCachedTables *m_previous;
};

} // namespace zolva::test
