// The section records, the section base's lifecycle, accessories and its
// constant or table-driven base operations.

#include "db/CachedTables.h"
#include "model/BaseSect.h"
#include "model/EngineHooks.h"
#include "model/Offer.h"
#include "platform/Notifier.h"
#include "support/OfferteDatabase.h"
#include "support/TestCatalogue.h"
#include "support/TestSections.h"

#include <gtest/gtest.h>

using namespace zolva::test;

namespace {

// Makes an accessory record with a chosen value and a default, the input for most tests of the
// section base below. A section holds its accessories by accessory id, and the details of their
// possible values in separate maps by value id; the queries, texts, drain pan and panel rules are
// answered from these maps and the section type. Other tests attach a unit, a database, a
// catalogue or pricing hooks to follow changes, saving and loading. The catalogue blocks and the
// pricing hooks are shared by the whole program, so the tests that set them also put them back.
CAccessorioInfo Accessory(int value, int def = -2)
{
    CAccessorioInfo a;
    a.m_nIdValAccessorio = value;
    a.m_nDefault = def;
    return a;
}

// Counts its own destruction.
class CountedSection : public TestSection {
public:
    CountedSection(int type, int &deaths) : TestSection(type), m_deaths(deaths) {}
    ~CountedSection() override { ++m_deaths; }

private:
    // A reference, so the count lives outside the section and can still be read after the section
    // is gone. The counter must outlive the sections that use it.
    int &m_deaths;
};

} // namespace

TEST(SectionRecords, DefaultsAndPriceRule)
{
    const CAccessorioInfo a;
    EXPECT_EQ(a.m_nIdValAccessorio, -1);
    EXPECT_EQ(a.m_nDefault, -2);
    EXPECT_EQ(a.m_bEnabled, 1);

    priceInfo zero;
    zero.m_dQuantity = 0.0;
    // A price set on a zero quantity turns the quantity into 1, while a quantity already present,
    // such as 2.5 below, is kept. The amount is 12 * 10000 + 5000 = 125000 ten-thousandths.
    zero.SetPrice(COleCurrency(12, 5000));
    EXPECT_EQ(zero.m_dQuantity, 1.0);
    EXPECT_EQ(zero.m_curPrice.m_cur, 125000);
    priceInfo some;
    some.m_dQuantity = 2.5;
    some.SetPrice(COleCurrency(1, 0));
    EXPECT_EQ(some.m_dQuantity, 2.5);
    EXPECT_EQ(MissingPriceMarker().m_cur, -10001); // -1.0001
    EXPECT_EQ(priceInfo(COleCurrency(3, 0)).m_nBomLine, -1);
}

TEST(SectionRecords, SheetPartCopyTakesTheSourceSizes)
{
    CQuotaLamiera source;
    source.EditSpec().m_arrFormulas = {QStringLiteral("A"), QStringLiteral("B")};
    source.m_arrValues.assign(20, 1.0);
    source.EditSpec().m_arrParameters.resize(3);
    CQuotaLamiera target;
    // The target starts larger than the source, 40 values against 20 and 7 parameters against 3,
    // so entries left over from before the assignment would show in the sizes.
    target.m_arrValues.assign(40, 2.0);
    target.EditSpec().m_arrParameters.resize(7);
    target = source;
    EXPECT_EQ(target.m_arrValues.size(), 20u);
    EXPECT_EQ(target.spec().m_arrParameters.size(), 3u);
    EXPECT_EQ(target.spec().m_arrFormulas.at(1), QStringLiteral("B"));
    // Fewer than 15 evaluated values is an index error, not "absent".
    CQuotaLamiera shortPart;
    shortPart.m_arrValues.assign(3, 1.0);
    EXPECT_THROW(shortPart.Exists(), std::out_of_range);
}

TEST(SectionBase, FreshSection)
{
    TestSection s(0);
    EXPECT_EQ(s.GetPosition(), -1);
    EXPECT_EQ(s.GetOffer(), nullptr);
    EXPECT_EQ(s.GetType(), 0);
    s.answers.length = -1;
    s.Apply();
    EXPECT_EQ(s.m_nFixedLength, -1);
    EXPECT_EQ(s.m_arrFormulaFunctions,
              QStringList({QStringLiteral("PRTABLE"), QStringLiteral("ISBATTERIA"), QStringLiteral("ISTRATTAMENTO"),
                           QStringLiteral("SERVOCOMANDO"), QStringLiteral("PRICESEZIONE"), QStringLiteral("TMTABLE"),
                           QStringLiteral("ORETABLE")}));
    EXPECT_EQ(s.m_nOpeningMargin, 40);
    EXPECT_EQ(s.m_nLimits, (std::array<std::int32_t, 3>{20, 80, 2300}));
    EXPECT_EQ(s.m_dSideValue, 54.0);
    EXPECT_EQ(s.m_nPressureDropIndex, -1);
    EXPECT_EQ(s.m_infoSection.m_rcPlaced, CRectD());
    EXPECT_FALSE(s.IsCalculated());
    // Before a calculation the length answers -1, while height and weight answer 0, so a caller
    // can't use one common test for "not known yet".
    EXPECT_EQ(s.GetLength(), -1); // not calculated yet
    EXPECT_EQ(s.GetHeight(), 0);
    EXPECT_EQ(s.GetWeight(), 0.0);
}

TEST(SectionBase, OwnedSectionsAreDeletedOnce)
{
    int deaths = 0;
    {
        auto owner = std::make_unique<CountedSection>(8, deaths);
        // The two option sections are held by unique pointers in the owner, so destroying the
        // owner ends three sections. A count of 2 would mean a leak, and more than 3 a double
        // deletion.
        owner->m_pControlsOptions = std::make_unique<CountedSection>(8, deaths);
        owner->m_pAdvOptions = std::make_unique<CountedSection>(100, deaths);
    }
    EXPECT_EQ(deaths, 3);
}

TEST(SectionBase, AccessoryQueries)
{
    TestSection s(10);
    // The value is 61 and the default 62, so the accessory starts away from its default and
    // reaches it when 62 is set below.
    s.m_mapAccessori.insert(26, Accessory(61, 62));
    CValAccessorioInfo v;
    v.m_nIdValAccessorio = 62;
    v.m_strCodPrezzo = QStringLiteral("SERR-62");
    // Keyed by the value id, not by the accessory id. Setting a value looks here for the price
    // code to copy into the accessory.
    s.m_mapValAccessori.insert(62, v);

    EXPECT_EQ(s.GetAccessoryValue(26), 61);
    EXPECT_EQ(s.GetAccessoryValue(99), -1); // absent is -1, not 0
    EXPECT_EQ(s.GetAccessoryDefaultValue(99), -1);
    EXPECT_EQ(s.IsAccessoryEnabled(99), 0);
    EXPECT_FALSE(s.IsAccessoryAtDefault(26));
    s.SetAccessoryValue(26, 62);
    EXPECT_TRUE(s.IsAccessoryAtDefault(26));
    EXPECT_EQ(s.m_mapAccessori.value(26).m_strCodPrezzo, QStringLiteral("SERR-62"));
    // An accessory the section lacks is added with an empty price code.
    s.SetAccessoryValue(40, 777);
    EXPECT_EQ(s.GetAccessoryValue(40), 777);
    EXPECT_TRUE(s.m_mapAccessori.value(40).m_strCodPrezzo.isEmpty());
    // Held is not checked: the record's excluded flag is the check.
    EXPECT_FALSE(s.HasAccessory(40));
    s.m_mapAccessori[40].m_nEscluso = 1;
    EXPECT_TRUE(s.HasAccessory(40));
    EXPECT_FALSE(s.HasAccessory(99));
    CValAccessorioInfo checked;
    checked.m_nIdValAccessorio = 777;
    checked.m_nCheck = 1;
    s.m_mapValAccessori.insert(777, checked);
    // The flag is looked up by value id. A value with no record, such as 12345, answers 0 just
    // like one that is not checked.
    EXPECT_EQ(s.GetAccessoryValueFlag(777), 1);
    EXPECT_EQ(s.GetAccessoryValueFlag(62), 0);
    EXPECT_EQ(s.GetAccessoryValueFlag(12345), 0);
}

TEST(SectionBase, AccessoryValueTextsOfTheDataSheet)
{
    TestSection s(10);
    s.m_mapAccessori.insert(26, Accessory(61, 61));
    // Only value 62 gets a text id. Values 61 and 63 have none, which the cases below rely on.
    s.m_mapValueTextIds.insert(62, 33001);
    QString out = QStringLiteral("stale");
    EXPECT_TRUE(s.GetAccessoryValueText(0, QStringLiteral("/d26"), out).isEmpty()); // at its default
    // The number after "/d" picks the accessory, and text before it is skipped. The 3 in the
    // answer is not the first argument: the last case passes 0 and also gets Err#3.
    EXPECT_EQ(s.GetAccessoryValueText(3, QStringLiteral("xx /d99"), out), QStringLiteral("Err#3")); // no such accessory
    s.SetAccessoryValue(26, 62);
    // The print language is not open here: its reader answers a blank.
    EXPECT_EQ(s.GetAccessoryValueText(0, QStringLiteral("/d26"), out), QStringLiteral(" "));
    // A value without a text id leaves the output as it was.
    s.SetAccessoryValue(26, 63);
    // The output is filled beforehand because a missing text id leaves it alone; a caller that
    // reuses one string would see the previous text again.
    out = QStringLiteral("kept");
    EXPECT_EQ(s.GetAccessoryValueText(0, QStringLiteral("/d26"), out), QStringLiteral("kept"));
    // Printed even at its default when the accessory says so.
    CAccessorioInfo always = Accessory(62, 62);
    always.m_bPrintAlways = 1;
    // Inserting under the same id replaces the record, so accessory 26 is now at its default of 62
    // but marked to print.
    s.m_mapAccessori.insert(26, always);
    EXPECT_EQ(s.GetAccessoryValueText(0, QStringLiteral("/d26"), out), QStringLiteral(" "));
    // No value chosen.
    s.m_mapAccessori.insert(26, Accessory(0, 61));
    EXPECT_EQ(s.GetAccessoryValueText(0, QStringLiteral("/d26"), out), QStringLiteral("Err#3"));
}

TEST(SectionBase, AccessoryChangeNotifiesOutsideALoad)
{
    zolva::platform::NotifierRecorder recorder;
    COffer unit;
    TestSection s(10);
    s.OnAccessoryChanged(26, 61); // no unit: nothing
    s.SetOffer(&unit);
    // While a unit is loading, accessory changes send no redraw of the schematic.
    unit.m_bLoading = 1;
    s.OnAccessoryChanged(26, 61);
    EXPECT_TRUE(recorder.find(UM_REDRAW_SCHEMATIC).empty());
    unit.m_bLoading = 0;
    s.OnAccessoryChanged(26, 61);
    const auto sent = recorder.find(UM_REDRAW_SCHEMATIC);
    // One message in total: the call without a unit and the call during loading added nothing to
    // the record.
    ASSERT_EQ(sent.size(), 1u);
    // Sent, not posted, so the main frame handles it before OnAccessoryChanged returns.
    EXPECT_FALSE(sent[0].posted);
    EXPECT_EQ(sent[0].target, zolva::platform::Window::MainFrame);
}

TEST(SectionBase, DrainPanByTypeAndAccessory)
{
    // Each row names a section type, the accessory that decides about its drain pan, and the value
    // of that accessory that stands for no pan.
    struct Case {
        int type, accessory, none;
    };
    const Case cases[] = {{17, 80, 674}, {18, 68, 675}, {19, 73, 676}, {1, 219, 647},
                          {2, 237, 815}, {3, 215, 629}, {4, 239, 808}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.type);
        TestSection s(c.type);
        s.m_mapAccessori.insert(c.accessory, Accessory(c.none));
        EXPECT_FALSE(s.NeedsDrainPan());
        // One above the "none" value stands in for a real choice: for type 17, value 674 means no
        // pan and 675 means a pan.
        s.m_mapAccessori.insert(c.accessory, Accessory(c.none + 1));
        EXPECT_TRUE(s.NeedsDrainPan());
    }
    TestFan fan;
    fan.m_mapAccessori.insert(219, Accessory(1));
    // The fan answers no although accessory 219 holds 1 and not the 647 that means no pan in the
    // type-1 row.
    EXPECT_FALSE(fan.NeedsDrainPan());
}

TEST(SectionBase, OwnPanelsByType)
{
    // These types have no panels of their own even with no accessories set, so the type alone
    // decides.
    for (int type : {26, 16, 7, 8, 21}) {
        TestSection s(type);
        EXPECT_FALSE(s.HasOwnPanels()) << type;
    }
    // For type 6 the answer depends on accessory 26: values 61, 62 and 740 mean no own panels, and
    // 442 means it has them.
    TestSection box(6);
    for (int value : {62, 61, 740}) {
        box.m_mapAccessori.insert(26, Accessory(value));
        EXPECT_FALSE(box.HasOwnPanels()) << value;
    }
    box.m_mapAccessori.insert(26, Accessory(442));
    EXPECT_TRUE(box.HasOwnPanels());
    // A type-24 plenum of no length follows its neighbours' panels.
    TestSection plenum(24);
    plenum.Calculate(1);
    // The length decides for this type: 0 gives own panels, 300 does not.
    plenum.State(0);
    EXPECT_TRUE(plenum.HasOwnPanels());
    plenum.State(300);
    EXPECT_FALSE(plenum.HasOwnPanels());
    EXPECT_TRUE(TestSection(10).HasOwnPanels());
}

TEST(SectionBase, PressureDropAndMidLength)
{
    TestSection s(10);
    // -1 marks a section without a calculation; once calculated, an index of 0 gives a drop of 0
    // instead.
    EXPECT_EQ(s.GetPressureDrop(0), -1.0); // not calculated
    s.Calculate(1);
    s.m_nPressureDropIndex = 0;
    EXPECT_EQ(s.GetPressureDrop(0), 0.0);
    CatalogueBlocks().m_dPerdite[20] = 35.0; // the 21st value
    // The index counts from 1, so 21 reads element 20 of the array, and 0 is free to mean that
    // there is no entry.
    s.m_nPressureDropIndex = 21;
    EXPECT_EQ(s.GetPressureDrop(0), 35.0);
    // The catalogue blocks are shared, so the value is cleared again for the tests that follow.
    CatalogueBlocks().m_dPerdite[20] = 0.0;
    // An odd length leaves a remainder for the halving to drop, so the result is a whole number.
    s.State(1001);
    EXPECT_EQ(s.GetMidLengthOffset(), 450.0); // integer halving
}

TEST(SectionBase, ConstantSlots)
{
    TestSection s(8);
    // A type-8 section is its own linked box, while type 7 has none and answers null, which a
    // caller has to expect.
    EXPECT_EQ(s.GetLinkedBox(), &s);
    EXPECT_EQ(TestSection(7).GetLinkedBox(), nullptr);
    EXPECT_EQ(s.GetCadFileName(), QStringLiteral("8.tcw"));
    EXPECT_EQ(s.GetLimitValue(3), 9999.0);
    EXPECT_EQ(s.GetFactor(0), 2.0);
    QStringList suffixes{QStringLiteral("x")};
    // The suffix is appended: the return value is 1, and the "x" already in the list stays, making
    // two entries.
    EXPECT_EQ(s.GetCodeSuffix(suffixes), 1);
    EXPECT_EQ(suffixes.size(), 2);
    double bands[8] = {50, 50, 50, 50, 50, 50, 50, 50};
    s.m_dAttenuation = {1, 2, 3, 4, 5, 6, 7, 8};
    // Each band is lowered in place by the section's own attenuation, so the last one goes from 50
    // to 50 - 8 = 42. The return value is the number of bands.
    EXPECT_EQ(s.SubtractAttenuation(bands), 8);
    EXPECT_EQ(bands[7], 42.0);
    EXPECT_EQ(CBaseSect::BuildAccessoryInsertSql(7, 9, 26, 61, 0),
              QStringLiteral("INSERT INTO sezione_accessori (IDOfferRighe,IDSezOfferta,IDAccessorio,IDValAccessorio,"
                             "ESCLUSO) VALUES (7,9,26,61,0)"));
}

// The accessories are walked by id, whatever order they came in: the saved
// rows (and the price items, choice lists and summed minutes) are the same in
// every run of the program.
TEST(SectionBase, AccessoriesAreSavedInTheOrderOfTheirIds)
{
    zolva::test::OfferteDatabase db(zolva::test::Engine::Sqlite);
    ASSERT_TRUE(db.IsReady()) << db.SkipReason().toStdString();
    TestSection s(10);
    // The ids are inserted out of order, and each value is its id plus 1000, so a saved row can be
    // matched to its accessory: 57 must carry 1057.
    for (const int id : {90, 3, 57, 12, 41, 8, 66, 25})
        s.m_mapAccessori.insert(id, Accessory(id + 1000));
    ASSERT_TRUE(s.Save(7, 9, 0, db.Db()));
    // The inner query sorts by rowid, which shows the order in which the rows were written.
    // Sorting by accessory id here would hide a wrong saving order.
    EXPECT_EQ(db.Value(QStringLiteral("SELECT group_concat(IDAccessorio, ',') FROM "
                                      "(SELECT IDAccessorio FROM sezione_accessori ORDER BY rowid)"))
                  .toString()
                  .toStdString(),
              "3,8,12,25,41,57,66,90");
    EXPECT_EQ(db.Value(QStringLiteral("SELECT IDValAccessorio FROM sezione_accessori WHERE IDAccessorio = 57")).toInt(),
              1057);
}

TEST(SectionBase, PercentagesFollowTheBaseFrame)
{
    COffer unit;
    TestSection s(10);
    s.SetOffer(&unit);
    // Filled with 9 so that an entry the reset does not write would be noticed.
    s.m_dPercentages = {9, 9, 9, 9, 9, 9};
    // The same section is used for all five base frames. Going from 3 to 4 checks that the 100 set
    // for one frame is taken back for the next.
    for (int base : {1, 2, 3, 4, 5}) {
        unit.Basamento = base;
        s.ResetPercentages(0.0);
        EXPECT_EQ(s.m_dPercentages[3], (base == 2 || base == 3 || base == 5) ? 100.0 : 0.0) << base;
        EXPECT_EQ(s.m_dPercentages[0], 0.0);
    }
}

TEST(SectionBase, GridSectionTemplate)
{
    class GridSection : public CBaseSectGrid {
    public:
        GridSection() : CBaseSectGrid(10) {}
        void Calculate(int) override {}
    } grid;
    // The template name is built from the type passed to the constructor, so type 10 gives 10.ogl.
    EXPECT_EQ(grid.m_strTemplate, QStringLiteral("10.ogl"));
    EXPECT_EQ(grid.GetType(), 10);
}

// A catalogue visibility text reads the same in the section's own maps and
// in its form's grid: only no text at all is visible unread.
TEST(SectionBase, VisibilityTexts)
{
    // The catalogue's formulas as the pricing engine reads them: "=SHOWN" holds.
    struct Formulas : CPricingHooks {
        // The object registers itself and its destructor clears the hook, so the global pointer
        // does not outlive the local object even when the test ends early.
        Formulas() { SetPricingHooks(this); }
        ~Formulas() override { SetPricingHooks(nullptr); }
        double EvaluateFormula(CBaseSect &, const QString &f) override { return f == QStringLiteral("=SHOWN") ? 1.0 : 0.0; }
    } formulas;
    zolva::test::TestSection section(SECT_PLENUM);
    // Blanks alone are hidden, unlike an empty text, and a non-zero number is visible. A formula
    // must start with "=" at the first character: " =SHOWN" is hidden although "=SHOWN" holds.
    const std::pair<const char *, bool> cases[] = {
        {"", true},      {" ", false},       {"   ", false},     {"1", true},  {"0", false},
        {"2", true},     {"=SHOWN", true},   {"=HIDDEN", false}, {" =SHOWN", false},
    };
    for (const auto &[text, visible] : cases)
        EXPECT_EQ(section.IsVisibleByText(QString::fromLatin1(text)), visible) << '"' << text << '"';
    // A form's grid without a section reads the numbers alike; no formula shows.
    for (const auto &[text, visible] : cases)
        EXPECT_EQ(CBaseSect::IsVisibleByText(QString::fromLatin1(text), nullptr), visible && text[0] != '=')
            << '"' << text << '"';
}

// A section's catalogue options: every section of an id takes the rows the
// cache holds now, and a visibility formula is read by each section itself.
TEST(SectionBase, CatalogueOptionsFollowTheRowsAndEachSectionsFormulas)
{
    // "=SHOWN" holds for the sections that show it.
    struct Formulas : zolva::test::TestSection {
        explicit Formulas(bool shown) : TestSection(SECT_PLENUM), m_shown(shown) {}
        bool m_shown;
    };
    struct Reader : CPricingHooks {
        Reader() { SetPricingHooks(this); }
        ~Reader() override { SetPricingHooks(nullptr); }
        double EvaluateFormula(CBaseSect &s, const QString &f) override
        {
            // The cast is valid because the sections loaded in this test are all of type Formulas;
            // another section type reaching this hook would make it undefined behaviour.
            return f == QStringLiteral("=SHOWN") && static_cast<Formulas &>(s).m_shown ? 1.0 : 0.0;
        }
    } reader;
    using Row = TestCatalogue::AccessoryRow;
    TestCatalogue catalogue;
    // Replaces the catalogue's rows. The first argument picks which value of accessory 1 is the
    // default, and the second is the visibility text of value 12. Accessory 2 has a hidden row,
    // and accessory 3 belongs to another section type.
    const auto rows = [&](int chosen, const QString &visible) {
        catalogue.SetAccessories({
            Row{.accessory = 1, .value = 11, .section = SECT_PLENUM, .isDefault = chosen == 11},
            Row{.accessory = 1, .value = 12, .section = SECT_PLENUM, .isDefault = chosen == 12, .valueVisible = visible},
            Row{.accessory = 2, .value = 21, .section = SECT_PLENUM, .isDefault = true, .rowVisible = QStringLiteral("0")},
            Row{.accessory = 3, .value = 31, .section = SECT_FAN, .isDefault = true},
        });
    };
    // A missing accessory reads as a default record here, whose value id is -1, so it can't pass
    // for one of the expected choices.
    const auto chosen = [](CBaseSect &s, int accessory) { return s.m_mapAccessori.value(accessory).m_nIdValAccessorio; };
    const auto visible = [](CBaseSect &s, int value) { return s.m_mapValAccessori.value(value).m_bVisible; };

    rows(11, QStringLiteral("0"));
    Formulas a(true), b(false);
    for (Formulas *s : {&a, &b}) {
        s->LoadCatalogueAccessories(SECT_PLENUM);
        // Accessory 3 is left out because its row is for the fan section.
        EXPECT_EQ(s->m_mapAccessori.keys(), QList<int>({1, 2}));
        EXPECT_EQ(chosen(*s, 1), 11);
        // A row with visibility "0" is still loaded, but its accessory is disabled.
        EXPECT_EQ(s->m_mapAccessori.value(2).m_bEnabled, 0);
        EXPECT_EQ(s->m_mapValAccessori.keys(), QList<int>({11, 12, 21}));
        EXPECT_EQ(visible(*s, 11), 1);
        EXPECT_EQ(visible(*s, 12), 0);
        EXPECT_EQ(s->m_mapValueTextIds.value(12), 12);
    }
    // A section that holds options already keeps what it set.
    a.m_mapAccessori[1].m_nEscluso = 1;
    a.LoadCatalogueAccessories(SECT_PLENUM);
    EXPECT_EQ(a.m_mapAccessori.value(1).m_nEscluso, 1);
    EXPECT_EQ(b.m_mapAccessori.value(1).m_nEscluso, 0);

    // Other rows in the cache: the next section reads them.
    rows(12, QStringLiteral("1"));
    // A new section is needed to see the new rows, since one that already holds options is not
    // filled again.
    Formulas c(true);
    c.LoadCatalogueAccessories(SECT_PLENUM);
    EXPECT_EQ(chosen(c, 1), 12);
    EXPECT_EQ(visible(c, 12), 1);
    EXPECT_EQ(chosen(b, 1), 11); // the first sections keep theirs

    // A formula row: each section reads it with its own values.
    rows(11, QStringLiteral("=SHOWN"));
    // Both sections load the same row but differ in m_shown, so a visibility result shared between
    // sections would make one of them wrong.
    Formulas shown(true), hidden(false);
    shown.LoadCatalogueAccessories(SECT_PLENUM);
    hidden.LoadCatalogueAccessories(SECT_PLENUM);
    EXPECT_EQ(visible(shown, 12), 1);
    EXPECT_EQ(visible(hidden, 12), 0);
    // The visibility of value 12 does not affect the choice: both sections take the default, 11.
    EXPECT_EQ(chosen(shown, 1), 11);
    EXPECT_EQ(chosen(hidden, 1), 11);
}
