// The Ziehl-Abegg selection headless: the search requests it sends, the
// reply objects it keeps and reads (through a recording library), and a run
// through the stand-in on the demo unit.
#include "FanFixture.h"

#include "sections/common/SupplierLibraries.h"
#include "app/ZolvaApp.h"
#include "db/TextLookup.h"
#include "model/Offer.h"
#include "platform/DeploymentSettings.h"
#include "platform/Messages.h"
#include "platform/OlePicture.h"
#include "platform/Options.h"
#include "reports/FanChartControl.h"
#include "sections/fans/VentilSelection.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <algorithm>
#include <cstring>
#include <functional>
#include <map>
#include <string>

#include <gtest/gtest.h>

using namespace zolva::test;
using Sel = CVentilSelection;

namespace {

// A FANSELECT that records each request and answers the next queued reply ("[]" past the last).
struct Recorder {
    // The members are static because the library entry is a plain function pointer, which carries
    // no object. They therefore outlive a test, and Reset has to clear them.
    static inline std::vector<QString> requests;
    static inline QStringList replies;
    // Owns the text whose address Call returns. The pointer stays good until the next call
    // overwrites it, so the caller must have read the reply by then.
    static inline std::u16string held;
    static const char16_t *Call(const char16_t *request)
    {
        requests.push_back(QString::fromUtf16(request));
        // The request was pushed just before, so its index is the size less one: the first request
        // takes replies[0], the second replies[1]. Clearing the requests starts the replies from
        // the front again.
        const qsizetype n = qsizetype(requests.size()) - 1;
        held = (n < replies.size() ? replies[n] : QStringLiteral("[]")).toStdU16String();
        return held.c_str();
    }
};

// One reply object with every key the selection reads, written as the
// library writes it ("key":value); `set` replaces or adds members (a value
// starting with "=" is written bare).
QString Fan(const char *article, const char *type, const std::map<std::string, std::string> &set = {})
{
    // A leading "=" marks a bare value: "=61.5" is written as 61.5, while "ErP 2015" gets quotes.
    // Nothing is escaped, so a value given to this helper must not hold a quote or a backslash.
    std::vector<std::pair<std::string, std::string>> m = {
        {"IS_VALID", "=1"}, {"ARTICLE_NO", article}, {"TYPE", type}, {"ZA_ETAF_L_MAINS_OPERATED", "=61.5"},
        {"ZA_ETASF_L", "=60"}, {"ZA_ETAF_SYS", "=55.5"}, {"ZA_LWA6", "=80.2"}, {"ERP_CLASS", "ErP 2015"},
        {"ERP_N_ACTUAL", "=63.4"}, {"ZA_PL", "=2500"}, {"ZA_PSYS", "=2800"}, {"ZA_PF", "=560"}, {"ZA_PD", "=60"},
        {"ZA_N", "=2000.7"}, {"ZA_FBP", "=0.55"}, {"ZA_BG", "=450"}, {"ZA_NMAX", "=3000"},
        {"INSTALLATION_WIDTH_MM", "=698"}, {"INSTALLATION_HEIGHT_MM", "=697"}, {"INSTALLATION_LENGTH_MM", "=458"},
        {"ZA_WEIGHT", "=44.5"}, {"ZA_ETASF_SYS_MAINS_OPERATED", "=58"}, {"ZA_ETASF_L_MAINS_OPERATED", "=66"},
        {"MAX_FREQUENCY", "=50"}, {"POWER_INPUT_KW", "=3"}, {"POWER_OUTPUT_KW", "=3.1"}, {"NOMINAL_SPEED", "=3000"},
        {"NOMINAL_IECMOTOR_EFFICIENCY", "=0.9"}, {"ZA_ETAF_SYS_MAINS_OPERATED", "=0.87"}, {"NOMINAL_CURRENT", "=5.8"},
        {"MIN_CURRENT", "=5"}, {"MAX_CURRENT", "=6.5"}, {"ZA_P1", "=2900"}, {"CALC_N_RATED", "=471"},
        {"CIRCUIT", "EC-X"}, {"PROTECTION_CLASS_IP", "IP55"}, {"MOTOR_IE_CLASS", "IE4"}, {"MOTOR_SIZE", "=100"},
        {"ZA_SFP", "=-1"}, {"NOMINAL_VOLTAGE", "=400"}, {"CURRENT_PHASE", "=3"}, {"NOMINAL_FREQUENCY", "=50"},
        {"CALC_NOZZLE_PRESSURE", "=66"}, {"KFACTOR", "=-3"}, {"ZA_LWA5", "=79.1"},
        {"CALC_LW5_OKT", "70,71,72,73,74,75,76,77"}, {"CALC_LW6_OKT", "60,61,62,63"}, {"MIN_TEMPERATURE_C", "=-25"},
        {"MAX_TEMPERATURE_C", "=60"}, {"ZA_I", "=4.4"}, {"ZA_U", "=398"}};
    // A known key is overwritten in place, so the object does not carry the same key twice; an
    // unknown one, such as ERROR_JSON, is appended at the end.
    for (const auto &[k, v] : set) {
        bool found = false;
        for (auto &p : m)
            if (p.first == k) {
                p.second = v;
                found = true;
            }
        if (!found)
            m.emplace_back(k, v);
    }
    QString o = QStringLiteral("{");
    for (const auto &[k, v] : m) {
        // A length above 1 means a member already follows the opening brace, so the comma goes
        // between members and not before the first.
        if (o.size() > 1)
            o += QLatin1Char(',');
        const QString value = QString::fromStdString(v);
        o += QStringLiteral("\"%1\":%2").arg(QString::fromStdString(k),
                                               value.startsWith(QLatin1Char('=')) ? value.mid(1) : QString(QLatin1Char('"') + value + QLatin1Char('"')));
    }
    return o + QLatin1Char('}');
}
QString List(const QStringList &objects) { return QLatin1Char('[') + objects.join(QLatin1Char(',')) + QLatin1Char(']'); }

// The case tables hold lambdas that change fan and unit through a ZiehlSelection reference. The
// test classes derive from this one, and C++ refuses protected access through a reference to the
// base, hence the public using line and the public unit.
class ZiehlSelection : public DemoFanUnit {
public:
    using DemoFanUnit::fan;

protected:
    void SetUp() override
    {
        // The base fixture comes first because it provides the fan that the unit and the selection
        // are taken from. Reset comes last because it writes to unit and sel.
        DemoFanUnit::SetUp();
        unit = fan->GetOffer();
        ASSERT_TRUE(unit);
        recorder.FanSelectJson = &Recorder::Call;
        sel = std::make_unique<CVentilSelection>(fan, &form);
        Reset();
    }
    // The fixture's state again (the table tests change it case by case).
    void Reset()
    {
        fan->m_nSupplier = FAN_ZIEHL_ABEGG;
        // Series 2 searches EC fans and sends two requests, ECblue and then PMblue; series 0
        // searches AC fans and sends one.
        fan->m_nSeries = 2;
        fan->m_nWallFans = 1;
        SetOption(*fan, 51, 855);
        SetOption(*fan, 54, 153);
        fan->m_dAirFlow = 10000.0;
        fan->m_dTotalPressure = 650.0;
        fan->m_dMotorMargin = 10.0;
        fan->m_nSelPos = fan->m_nResultIndex = fan->m_nSortColumn = -1;
        unit->TIPOVENT = 1;
        unit->OPZIONEGRANDEZZA = 0;
        Recorder::requests.clear();
        Recorder::replies.clear();
        // Tests point this at an unbound library or set it to null for the process-wide one; from
        // here on requests are recorded again.
        sel->m_pFanSelect = &recorder;
        // With both options gone the request falls back to "PF_00" and a tolerance of "0.00". The
        // option maps are global, so a case that sets them would otherwise change the cases after
        // it.
        g_mapOptionValues.remove(QStringLiteral("ZIEHL_PF"));
        g_mapOptionValues.remove(QStringLiteral("ZIEHL_TOLLERANCE"));
        g_mapOptionTexts[QStringLiteral("BRAND_ZIEHLUSERNAME")] = QStringLiteral("ABCD12345");
        g_mapOptionTexts[QStringLiteral("BRAND_ZIEHLPASS")] = QStringLiteral("abc123");
    }
    void TearDown() override
    {
        // The selection was built on the fan, so it goes before the base fixture takes its unit
        // down.
        sel.reset();
        g_mapOptionTexts.remove(QStringLiteral("BRAND_ZIEHLUSERNAME"));
        g_mapOptionTexts.remove(QStringLiteral("BRAND_ZIEHLPASS"));
        DemoFanUnit::TearDown();
    }
    // The members of request n, parsed as the JSON object it must be.
    QJsonObject Request(size_t n) const
    {
        // A request that was not sent yields an empty object, so Member answers "<absent>" and the
        // expectation fails with a readable text instead of an index past the end.
        if (n >= Recorder::requests.size())
            return {};
        QJsonParseError e;
        const QJsonDocument d = QJsonDocument::fromJson(Recorder::requests[n].toUtf8(), &e);
        EXPECT_EQ(e.error, QJsonParseError::NoError) << qPrintable(Recorder::requests[n]);
        return d.object();
    }
    // toString also falls back to "<absent>" for a value that is not text, so a match proves that
    // the request writes its numbers quoted, "400" and not 400.
    QString Member(size_t n, const char *key) const { return Request(n).value(QLatin1String(key)).toString(QStringLiteral("<absent>")); }
    QStringList Codes() const
    {
        QStringList out;
        for (const auto &r : sel->m_arrResults)
            out << QString::fromLatin1(r->productCode);
        return out;
    }
    // One selection; reply n answers its request n.
    void Run(const QStringList &replies)
    {
        // Both steps are needed for reply n to meet request n: Recorder counts from the requests
        // it holds, so leftovers from an earlier run would shift every answer. ResetResults
        // empties the list for the same fresh start.
        Recorder::requests.clear();
        Recorder::replies = replies;
        sel->ResetResults();
        EXPECT_TRUE(sel->SelectZiehlFans());
    }

    IVentilForm form;

public:
    COffer *unit = nullptr;

protected:
    zolva::suppliers::FanSelectLibrary recorder;
    // Declared last and so destroyed first, which matters if TearDown did not reset it: it was
    // given the addresses of form and recorder.
    std::unique_ptr<CVentilSelection> sel;
};

} // namespace

TEST_F(ZiehlSelection, RequestsFollowTheMotorKindOptionsAndFanCount)
{
    struct Case {
        const char *name;
        std::function<void(ZiehlSelection &)> setup;
        size_t requests;
        std::vector<std::tuple<size_t, const char *, QString>> members; // request, key, value
    };
    // The AC search adds 10 to the motor margin: 20 is sent as 30, and 95 would make 105 but stops
    // at 100. The EC search sends the fixture's 10 unchanged. The flow is shared among the fans:
    // 10000 becomes 5000 for twin fans and 2500 for a wall of four.
    const Case cases[] = {
        {"AC fans, margin 95 + 10 capped", [](ZiehlSelection &t) { t.fan->m_nSeries = 0; t.fan->m_dMotorMargin = 95; }, 1,
         {{0, "motor_safety_margin", "100"}, {0, "product_range", "BR_09|BR_08|BR_85"}, {0, "fan_type", "ER"},
          {0, "current_phase", "3"}, {0, "voltage", "400"}, {0, "motor_technology", ""}, {0, "product_design", ""},
          {0, "spec_products", "PF_00"}, {0, "search_tolerance", "0.00"}, {0, "qv", "10000"}, {0, "psf", "650"}}},
        {"AC fans, margin 20 + 10", [](ZiehlSelection &t) { t.fan->m_nSeries = 0; t.fan->m_dMotorMargin = 20; }, 1,
         {{0, "motor_safety_margin", "30"}}},
        {"EC fans: ECblue then PMblue", [](ZiehlSelection &) {}, 2,
         {{0, "motor_technology", "ECblue"}, {0, "product_design", "GR"}, {0, "product_range", "BR_01|BR_106|BR_84"},
          {0, "current_phase", ""}, {0, "voltage", ""}, {0, "motor_safety_margin", "10"}, {0, "fan_type", ""},
          {1, "motor_technology", "PMblue IE4"}, {1, "product_design", "ER"}, {1, "product_range", ""},
          {0, "username", "ABCD12345"}, {1, "password", "abc123"}, {0, "air_density", "1.204"},
          {0, "insert_motor_data", "true"}, {0, "article_no", ""}}},
        {"options PF 3 and tolerance 2.5",
         [](ZiehlSelection &) {
             // Both options are formatted on the way out: 3 becomes "PF_03" with two digits, and
             // 2.5 becomes "2.50" with two decimals.
             SetOptionValue(QStringLiteral("ZIEHL_PF"), 3);
             SetOptionValue(QStringLiteral("ZIEHL_TOLLERANCE"), 2.5);
         },
         2, {{0, "spec_products", "PF_03"}, {1, "search_tolerance", "2.50"}}},
        {"twin fans, one selected", [](ZiehlSelection &t) { t.unit->TIPOVENT = 2; }, 2, {{0, "qv", "5000"}}},
        {"fan wall of 4", [](ZiehlSelection &t) { t.fan->m_nWallFans = 4; }, 2, {{1, "qv", "2500"}}},
        {"fixed fan size",
         [](ZiehlSelection &t) { t.unit->OPZIONEGRANDEZZA = 1; }, 2,
         {{0, "article_no", "115666/A01"}, {0, "installation_height_mm", "<absent>"},
          {0, "installation_width_mm", "<absent>"}, {0, "product_range", ""}, {0, "product_design", ""},
          {0, "current_phase", ""}}},
    };
    for (const Case &c : cases) {
        // The reset must come before the setup, or a case would inherit the changes of the one
        // before it.
        Reset();
        c.setup(*this);
        Run({});
        ASSERT_EQ(Recorder::requests.size(), c.requests) << c.name;
        for (const auto &[n, key, value] : c.members)
            EXPECT_EQ(Member(n, key), value) << c.name << " " << key;
        // The fixed-size request names one article and leaves the installation space out; the
        // others take it from the unit at the fan's own position.
        if (!unit->OPZIONEGRANDEZZA) {
            EXPECT_EQ(Member(0, "installation_height_mm"), QString::number(unit->GetUnitHeightAt(fan->GetPosition()))) << c.name;
            EXPECT_EQ(Member(0, "installation_width_mm"), QString::number(unit->GetUnitWidthAt(fan->GetPosition()))) << c.name;
        }
    }
    // The last case left the fixed size switched on. This also clears the requests, which the
    // direct call below relies on to be request 0, as it does not go through Run.
    Reset();
    // A pressure override replaces psf.
    Recorder::replies.clear();
    EXPECT_TRUE(sel->SelectZiehlFans(700.0, QString()));
    EXPECT_EQ(Member(0, "psf"), QStringLiteral("700"));
}

TEST_F(ZiehlSelection, CredentialsAreEscapedAndFallBackToTheDeploymentSettings)
{
    // A quote or backslash in an option cannot end the text or add a member.
    g_mapOptionTexts[QStringLiteral("BRAND_ZIEHLUSERNAME")] = QStringLiteral("AB\"CD\\1\", \"cmd\" : \"x");
    Run({});
    ASSERT_EQ(Recorder::requests.size(), 2u);
    EXPECT_EQ(Member(0, "username"), QStringLiteral("AB\"CD\\1\", \"cmd\" : \"x"));
    EXPECT_EQ(Member(0, "cmd"), QStringLiteral("search"));

    QTemporaryDir dir;
    const QString ini = dir.filePath(QStringLiteral("deployment.ini"));
    QFile f(ini);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[FanSelect]\nZiehlUserName=WXYZ54321\nZiehlPassword=xy9876\n");
    // Closing flushes the text to disk before the settings are read from it.
    f.close();
    // The environment belongs to the whole process, so the former value is kept and put back at
    // the end. The settings are reloaded after each change of the variable to take effect.
    const QByteArray before = qgetenv("ZOLVA_DEPLOYMENT");
    qputenv("ZOLVA_DEPLOYMENT", QFile::encodeName(ini));
    zolva::platform::reloadDeploymentSettings();
    // One option is removed and the other left empty: both count as not given and take the value
    // from the file.
    g_mapOptionTexts.remove(QStringLiteral("BRAND_ZIEHLUSERNAME"));
    g_mapOptionTexts[QStringLiteral("BRAND_ZIEHLPASS")] = QString();
    Recorder::requests.clear();
    Run({});
    EXPECT_EQ(Member(0, "username"), QStringLiteral("WXYZ54321"));
    EXPECT_EQ(Member(0, "password"), QStringLiteral("xy9876"));
    qputenv("ZOLVA_DEPLOYMENT", before);
    zolva::platform::reloadDeploymentSettings();
}

TEST_F(ZiehlSelection, KeepsTheValidAdmittedPricedFansOfEachTypeOnce)
{
    struct Case {
        const char *name;
        int kind;
        // One reply for each request in turn: for series 2 the first answers the ECblue search and
        // the second the PMblue one.
        QStringList replies;
        // The expected codes stand in the order of the replies, as the list is compared before any
        // sorting.
        QStringList kept;
    };
    // The .1R rule reads the two digits after "ER": 40 and 63 lie within 23 to 63 and go, 71
    // stays, and 31 stays because its type ends in .7Q. The speed is cut to a whole number before
    // the comparison: 3000.9 becomes 3000 and equals the highest speed, 3001 exceeds it. A size of
    // 10001 is dropped as well. IS_VALID must be a number: 1.0 passes, the JSON word true does
    // not.
    const Case cases[] = {
        {"IS_VALID 1.0 kept, true and 0 skipped", 2,
         {List({Fan("116140/A01", "GR40C-ZID.DC.CR", {{"IS_VALID", "=1.0"}}),
                Fan("116150/A01", "GR45C-ZID.DC.CR", {{"IS_VALID", "=true"}}),
                Fan("116160/A01", "GR50C-ZID.DC.CR", {{"IS_VALID", "=0"}})})},
         {"116140/A01"}},
        {"a type the ECblue pass listed is not listed again", 2,
         {List({Fan("116140/A01", "GR40C-ZID.DC.CR"), Fan("P61040/A01", "ER40C-ZIK.DC.P61")}),
          List({Fan("P61045/A01", "GR40C-ZID.DC.CR"), Fan("P61050/A01", "ER50C-ZIK.DC.P61"),
                Fan("116150/A01", "GR45C-ZID.DC.CR")})},
         {"116140/A01", "P61050/A01"}},
        {"old numbers become the price list's", 2,
         {List({Fan("115278", "GR63C-ZID.DC.CR"), Fan("115279", "GR63C-ZID.GL.CR")})}, {"116180/A01", "116183/A01"}},
        {"unknown and not admitted articles are left out", 0,
         {List({Fan("999999/A01", "ER40C-4DN.D7.7Q"), Fan("113110/A01", "ER28C-4DN.D7.7Q"),
                Fan("113100/A01", "ER25C-4DN.D7.7Q")})},
         {"113100/A01"}},
        {"AC types .1R with 23-63 at places 3-4 are left out", 0,
         {List({Fan("113140/A01", "ER40C-4DN.G7.1R"), Fan("113190/A01", "ER71C-4DN.G7.1R"),
                Fan("113120/A01", "ER31C-4DN.D7.7Q"), Fan("113180/A01", "ER63C-4DN.G7.1R")})},
         {"113190/A01", "113120/A01"}},
        {"speed at its highest stays, above goes", 2,
         {List({Fan("116140/A01", "GR40C-ZID.DC.CR", {{"ZA_N", "=3000.9"}}),
                Fan("116150/A01", "GR45C-ZID.DC.CR", {{"ZA_N", "=3001"}}),
                Fan("116160/A01", "GR50C-ZID.DC.CR", {{"ZA_BG", "=10001"}})})},
         {"116140/A01"}},
        {"an empty or broken reply lists nothing", 2, {QString(), QStringLiteral("[{\"IS_VALID\":1,")}, {}},
    };
    // In the two-pass case P61045/A01 goes because its type was already kept as 116140/A01. The ER
    // type in the first reply and the GR45C type in the second go too, in line with the designs
    // those two requests ask for, GR and ER.
    for (const Case &c : cases) {
        fan->m_nSeries = c.kind;
        Recorder::requests.clear();
        Run(c.replies);
        EXPECT_EQ(Codes(), c.kept) << c.name;
    }
    // The first record read, field by field.
    fan->m_nSeries = 2;
    Run({List({Fan("116140/A01", "GR40C-ZID.DC.CR")})});
    ASSERT_EQ(sel->m_arrResults.size(), 1u);
    const infoVentResult &r = *sel->m_arrResults[0];
    EXPECT_STREQ(r.itemCode, "GR40C-ZID.DC.CR");
    EXPECT_STREQ(r.catalogueText, "116140/A01");
    EXPECT_STREQ(r.motorKind, "EC");
    EXPECT_STREQ(r.supplierTag, "EC-");
    EXPECT_EQ(r.fanEfficiency, 55.5); // the system figure for EC fans
    // Taken from ZA_PSYS, 2800 W, and turned into kW; ZA_PL with its 2500 W is not used for this
    // EC fan.
    EXPECT_EQ(r.power, 2.8);
    // The reply's 2000.7 is cut, not rounded.
    EXPECT_EQ(r.speed, 2000);
    EXPECT_EQ(r.maxSpeed, 3000);
    EXPECT_EQ(r.fanSize, 450);
    // The working pressure of the duty set in Reset; the reply object holds no 650.
    EXPECT_EQ(r.staticPressure, 650.0);
    EXPECT_EQ(r.fanWidth, 698.0);
    EXPECT_EQ(r.fanHeight, 697.0);
    EXPECT_EQ(r.fanCount, 1.0);
    // Again the system figure, ZA_ETASF_SYS_MAINS_OPERATED, and not the 66 given without SYS in
    // its name.
    EXPECT_EQ(r.totalEfficiency, 58.0);
    EXPECT_EQ(r.erpYear, 2015);
    EXPECT_EQ(r.motorInputPower, 3.0);
    // For EC fans this comes from ZA_ETAF_SYS_MAINS_OPERATED, although the reply also carries 0.9
    // as the motor's own efficiency.
    EXPECT_EQ(r.motorEfficiency, 0.87);
    // ZA_PSYS wins here over ZA_P1, which would have given 2.9.
    EXPECT_EQ(r.inputPower, 2.8);
    // A tenth of CALC_N_RATED: 471 becomes 47.1.
    EXPECT_EQ(r.pointValueU, 47.1);
    // The number is read out of the text: "IP55" gives 55, and "IE4" below gives 4.
    EXPECT_EQ(r.ipClass, 55.0);
    EXPECT_EQ(r.ieClass, 4.0);
    // Negative figures are not taken over: ZA_SFP is -1 and KFACTOR -3 in the reply, and both end
    // as 0.
    EXPECT_EQ(r.sfp, 0.0);
    EXPECT_EQ(r.kFactor, 0.0);
    // Two slots of this octave array carry the working point's current and voltage, ZA_I and ZA_U,
    // so the array must not be read as sound levels throughout.
    EXPECT_EQ(r.outletOctaves2[kVentCurrentSlot], 4.4);
    EXPECT_EQ(r.outletOctaves2[kVentVoltageSlot], 398.0);
    // Four outlet bands fill the eight twice.
    const double twice[8] = {60, 61, 62, 63, 60, 61, 62, 63};
    for (int k = 0; k < 8; ++k) {
        EXPECT_EQ(r.outletOctaves[k], twice[k]) << k;
        // The inlet bands come from CALC_LW5_OKT, 70 to 77, and the outlet bands from
        // CALC_LW6_OKT; exchanging the two keys would show here.
        EXPECT_EQ(r.inletOctaves[k], 70 + k) << k;
    }
}

TEST_F(ZiehlSelection, ErpYearFromTheClassText)
{
    struct Case {
        const char *text;
        // The value for option 54, where 0 stands for the fixture's 153. With 172 the year stays 0
        // even though the text names 2015.
        int a54;
        int year;
    } const cases[] = {{"ErP 2015", 0, 2015}, {"NEIN", 0, 0}, {"nein", 0, 0}, {"ErP 2015/2013", 0, 2013},
                       {"2009", 0, 2009}, {"ErP 2015", 172, 0}};
    for (const Case &c : cases) {
        SetOption(*fan, 54, c.a54 ? c.a54 : 153);
        Run({List({Fan("116140/A01", "GR40C-ZID.DC.CR", {{"ERP_CLASS", c.text}})})});
        ASSERT_EQ(sel->m_arrResults.size(), 1u) << c.text;
        EXPECT_EQ(sel->m_arrResults[0]->erpYear, c.year) << c.text << " " << c.a54;
    }
}

TEST_F(ZiehlSelection, TheFixedSizeUnitTakesItsOneArticleAndStops)
{
    unit->OPZIONEGRANDEZZA = 1;
    // The wanted article stands second in the reply, so it must be found by its number, the one
    // the fixed-size request asks for, and not by its place.
    Run({List({Fan("116140/A01", "GR40C-ZID.DC.CR"), Fan("115666/A01", "GR56I-ZID.DC.CR"),
               Fan("116150/A01", "GR45C-ZID.DC.CR")}),
         List({Fan("P61050/A01", "ER50C-ZIK.DC.P61")})});
    EXPECT_EQ(Codes(), QStringList{QStringLiteral("115666/A01")});
    EXPECT_EQ(Recorder::requests.size(), 1u); // no second pass
}

TEST_F(ZiehlSelection, DetailsOfAnInvalidObjectMarkTheRecord)
{
    infoVentResult r;
    // The record starts at zero, so the -999 marks and the figures checked below can only come
    // from the call.
    std::memset(&r, 0, sizeof r);
    // The object still says IS_VALID 1, so the ERROR_JSON member alone is enough to refuse it. A
    // refused object leaves -999 in inputPower and maxPower.
    EXPECT_FALSE(sel->ReadZiehlFanDetails(r, Fan("1", "T", {{"ERROR_JSON", "no motor"}})));
    EXPECT_EQ(r.inputPower, -999.0);
    EXPECT_EQ(r.maxPower, -999.0f);
    std::memset(&r, 0, sizeof r);
    EXPECT_FALSE(sel->ReadZiehlFanDetails(r, Fan("1", "T", {{"IS_VALID", "=0"}})));
    EXPECT_EQ(r.inputPower, -999.0);
    // Without an input figure: the shaft power over the motor's efficiency, never times it.
    fan->m_nSeries = 0;
    std::memset(&r, 0, sizeof r);
    // 1.8 kW at the shaft over the motor efficiency of 0.9 makes 2.0 kW of input; multiplying
    // would give 1.62. With POWER_INPUT_KW at 0 the motor's figure falls back to POWER_OUTPUT_KW,
    // 3.1.
    r.power = 1.8;
    EXPECT_TRUE(sel->ReadZiehlFanDetails(r, Fan("1", "T", {{"ZA_P1", "=0"}, {"POWER_INPUT_KW", "=0"}})));
    EXPECT_NEAR(r.inputPower, 2.0, 1e-12);
    EXPECT_EQ(r.supplierInputPower, r.inputPower);
    EXPECT_EQ(r.motorInputPower, 3.1);
    EXPECT_EQ(r.motorEfficiency, 0.9); // AC: the motor's own
    std::memset(&r, 0, sizeof r);
    r.power = 1.8;
    // With no efficiency to divide by, the input power stays 0 instead of becoming infinite. A
    // nominal current of 0 is replaced by the larger of MIN_CURRENT 5 and MAX_CURRENT 6.5.
    EXPECT_TRUE(sel->ReadZiehlFanDetails(r, Fan("1", "T", {{"ZA_P1", "=0"}, {"NOMINAL_IECMOTOR_EFFICIENCY", "=0"},
                                                           {"ZA_ETAF_SYS_MAINS_OPERATED", "=0"}, {"NOMINAL_CURRENT", "=0"}})));
    EXPECT_EQ(r.inputPower, 0.0);
    EXPECT_EQ(r.nominalCurrent, 6.5); // the larger of the two
}

TEST_F(ZiehlSelection, WithoutTheLibraryTheListStaysEmpty)
{
    zolva::suppliers::FanSelectLibrary none;
    sel->m_pFanSelect = &none;
    sel->ResetResults();
    // A missing library is not reported as a failure: the call still returns true, and callers see
    // it by the empty list.
    EXPECT_TRUE(sel->SelectZiehlFans());
    EXPECT_TRUE(sel->m_arrResults.empty());
}

TEST_F(ZiehlSelection, TheStandInIsBoundAtFirstUseAndSelectsForTheDemoUnit)
{
    // An earlier test may have bound the library already; unloading it makes the binding below
    // start from nothing, whatever the order of the tests.
    zolva::suppliers::UnloadFanSelectLibrary();
    EXPECT_FALSE(zolva::suppliers::fanSelectState().FanSelectJson);
    ASSERT_TRUE(zolva::suppliers::BindFanSelectLibrary(QStringLiteral(ZOLVA_DEMO_DIR)));
    const void *handle = zolva::suppliers::fanSelectState().handle;
    EXPECT_TRUE(zolva::suppliers::BindFanSelectLibrary(QStringLiteral(ZOLVA_DEMO_DIR)));
    EXPECT_EQ(zolva::suppliers::fanSelectState().handle, handle); // bound once

    // Null makes the selection use the library bound above instead of the recorder that SetUp gave
    // it.
    sel->m_pFanSelect = nullptr; // the process-wide library
    fan->m_dAirFlow = 10000.0;
    fan->m_dStaticPressure = 600.0;
    fan->m_nInternalPressure = 0;
    fan->m_nMaxPeaf = 1000;
    unit->ECO = 1;
    sel->OnSeleziona();
    const int rows = sel->m_grid.GetRowCount();
    // The loop below compares a row with the one before it, so with a single row it would check
    // nothing and still pass.
    ASSERT_GT(rows, 1);
    for (int r = 2; r <= rows; ++r)
        EXPECT_GE(sel->m_grid.GetValueRowCol(r - 1, Sel::ColEfficiency).toDouble(),
                  sel->m_grid.GetValueRowCol(r, Sel::ColEfficiency).toDouble());
    // The best row is marked as chosen without any click. Rows count from 1, and so does
    // m_nSelPos; -1 there means that nothing is chosen.
    EXPECT_EQ(sel->m_grid.GetValueRowCol(1, Sel::ColChosen), QStringLiteral("1"));
    EXPECT_EQ(fan->m_nSelPos, 1);
    EXPECT_TRUE(fan->IsCalculated());
    // The reply's figures reached the chosen fan.
    EXPECT_GT(fan->m_fan.speed, 0);
    // The same rule that filters the list: a fan may run at its highest speed but not above it.
    EXPECT_LE(fan->m_fan.speed, fan->m_fan.maxSpeed);
    EXPECT_GT(fan->m_fan.power, 0.0);
    EXPECT_GT(fan->m_fan.fanEfficiency, 0.0);
    EXPECT_GT(fan->m_fan.inputPower, 0.0);
    EXPECT_GT(fan->m_motor.powerKw, 0.0);
    EXPECT_TRUE(form.Text(1140).endsWith(QStringLiteral("kW"))) << qPrintable(form.Text(1140));
    EXPECT_GT(fan->m_dSpecificFanPower, 0.0);
    EXPECT_EQ(sel->SfpText(),
              QStringLiteral("%1 %2 kW/(m³/s) - ERP 2015").arg(LookupText(135400)).arg(fan->m_dSpecificFanPower, 0, 'f', 1));
    // The chosen fan took its dimensions from the machines table.
    EXPECT_GT(fan->m_nFanDim4, 0);
    // The check is on the sum, so either part may be 0 on its own.
    EXPECT_GT(fan->m_dLayout[2] + fan->m_dLayout[3], 0.0);
}

TEST_F(ZiehlSelection, AnImpossibleDutyListsNothingSaysWhyAndKeepsTheInputs)
{
    ASSERT_TRUE(zolva::suppliers::BindFanSelectLibrary(QStringLiteral(ZOLVA_DEMO_DIR)));
    sel->m_pFanSelect = nullptr;
    fan->m_dAirFlow = 10000.0;
    fan->m_dStaticPressure = 20000.0; // beyond every plug fan's tip speed
    fan->m_nInternalPressure = 0;
    fan->m_nMaxPeaf = 1000;
    // Collects the texts of the message boxes so that the test can compare them.
    zolva::platform::MessageRecorder boxes;
    // Every text becomes "T" and its number, so the expected box names the text ids and does not
    // depend on a translation. The lookup is global and is taken out again at the end.
    SetTextLookup([](int id) { return QStringLiteral("T%1").arg(id); });
    sel->OnSeleziona();
    EXPECT_EQ(sel->m_grid.GetRowCount(), 0);
    EXPECT_TRUE(sel->m_arrResults.empty());
    EXPECT_FALSE(fan->IsCalculated());
    EXPECT_EQ(fan->m_nSelPos, -1);
    EXPECT_EQ(fan->m_dStaticPressure, 20000.0);
    EXPECT_EQ(fan->m_dAirFlow, 10000.0);
    // Asked by the user: one box says the duty lies outside the maker's
    // curves, and that more fans could share it.
    EXPECT_EQ(boxes.texts(), QStringList{QStringLiteral("T979740 T979744")});
    // Asking for the curves of the uncalculated fan says so again.
    boxes.clear();
    CFanChartControl chart(nullptr);
    fan->LoadPerformanceCurves(&chart, 0);
    EXPECT_TRUE(chart.Curves().empty());
    EXPECT_EQ(boxes.texts(), QStringList{LookupText(136400)});
    SetTextLookup({});
}

namespace {

// A FANSELECT for the chart: records the request and answers through `answer`
// (given the parsed request), by default with a picture written where asked.
struct ChartLibrary {
    static inline QJsonObject request;
    // Must be set before the first call, as calling an empty std::function throws; the chart
    // fixture gives it a default in SetUp.
    static inline std::function<QString(const QJsonObject &)> answer;
    static inline std::u16string held;
    static const char16_t *Call(const char16_t *text)
    {
        request = QJsonDocument::fromJson(QString::fromUtf16(text).toUtf8()).object();
        held = answer(request).toStdU16String();
        return held.c_str();
    }
    // Writes an SVG into `folder` and answers its path.
    static QString WriteIn(const QString &folder)
    {
        // Qt joins paths with forward slashes on every platform, so the path can go into the JSON
        // text below without escaping.
        const QString path = QDir(folder).filePath(QStringLiteral("chart.svg"));
        QFile f(path);
        if (f.open(QIODevice::WriteOnly))
            f.write("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"85\" height=\"70\"><circle cx=\"9\" cy=\"9\" r=\"5\"/></svg>");
        return QStringLiteral("{\"IS_VALID\":1,\"CHART_FILE\":\"%1\"}").arg(path);
    }
};

class ZiehlChart : public ZiehlSelection {
protected:
    void SetUp() override
    {
        ZiehlSelection::SetUp();
        ASSERT_TRUE(drawings.isValid());
        // The drawings folder is application-wide state. It points to a temporary folder for the
        // test and is restored in TearDown.
        saved = AppState().m_strDisegniPath;
        AppState().m_strDisegniPath = drawings.path() + QLatin1Char('/');
        ASSERT_TRUE(zolva::suppliers::BindFanSelectLibrary(QStringLiteral(ZOLVA_DEMO_DIR)));
        sel->m_pFanSelect = nullptr;
        fan->m_dAirFlow = 10000.0;
        fan->m_dStaticPressure = 600.0;
        fan->m_nInternalPressure = 0;
        fan->m_nMaxPeaf = 1000;
        sel->OnSeleziona();
        ASSERT_TRUE(fan->IsCalculated());
        library.FanSelectJson = &ChartLibrary::Call;
        ChartLibrary::answer = [](const QJsonObject &r) { return ChartLibrary::WriteIn(r.value(QStringLiteral("chart_folder")).toString()); };
    }
    void TearDown() override
    {
        // The library object is a member of this fixture, so the fan must let go of it before the
        // fixture ends.
        fan->m_pFanSelect = nullptr;
        AppState().m_strDisegniPath = saved;
        ZiehlSelection::TearDown();
    }
    // The chart as the fan form's window gets it.
    struct Shown {
        QString picture;
        bool large = false;
        size_t curves = 0;
    };
    Shown Load()
    {
        CFanChartControl chart(nullptr);
        // A leftover name, so that an empty picture after a failure proves that loading cleared it
        // and did not merely leave it alone.
        chart.m_strPicture = QStringLiteral("stale");
        fan->LoadPerformanceCurves(&chart, 0);
        return {chart.m_strPicture, chart.m_bLargePicture, chart.Curves().size()};
    }

    QTemporaryDir drawings;
    QString saved;
    zolva::suppliers::FanSelectLibrary library;
};

} // namespace

TEST_F(ZiehlChart, TheSuppliersPictureOfTheWorkingPointStandsForTheCurves)
{
    const Shown chart = Load();
    EXPECT_EQ(chart.curves, 0u); // no curves and no working point of ours
    EXPECT_TRUE(chart.large);
    const QString file = fan->ZiehlChartFile();
    EXPECT_EQ(chart.picture, file);
    // Dots in the item code become underscores in the file name, so GR40C-ZID.DC.CR would be
    // written GR40C-ZID_DC_CR. Position and offer row follow, which keeps the charts of different
    // fans apart.
    QString item = QString::fromLatin1(fan->m_fan.itemCode).replace(QLatin1Char('.'), QLatin1Char('_'));
    EXPECT_EQ(file, drawings.filePath(QStringLiteral("Z/%1-%2-%3.svg").arg(item).arg(fan->GetPosition()).arg(unit->IDOfferRighe)));
    QFile svg(file);
    ASSERT_TRUE(svg.open(QIODevice::ReadOnly)) << qPrintable(file);
    const QByteArray text = svg.readAll();
    EXPECT_TRUE(text.startsWith("<svg ")) << text.left(40).constData();
    // The stand-in marks the working point it was asked for: the fan's flow and pressure.
    EXPECT_TRUE(text.contains("<circle"));
    // The lower limit of 1 keeps a fan count of 0 from dividing by zero.
    const int flow = unit->GetAirflowAt(fan->GetPosition()) / std::max(1, int(unit->TIPOVENT));
    EXPECT_TRUE(text.contains(QStringLiteral("%1 m3/h, %2 Pa").arg(flow).arg(fan->m_dTotalPressure, 0, 'f', 0).toUtf8()))
        << text.constData();
    zolva::platform::COlePicture picture;
    EXPECT_TRUE(picture.LoadFile(file));
    EXPECT_TRUE(picture.HasPicture());
}

TEST_F(ZiehlChart, TheRequestNamesTheArticleTheLibraryKnowsAndTheFansShare)
{
    fan->m_pFanSelect = &library;
    struct Case {
        // The reverse of the selection's renumbering: there 115278 was listed as 116180/A01, here
        // the price list's number goes back to the library's. In the third and fourth codes the F
        // turns into a Z, and blanks around the code are dropped.
        const char *code;
        const char *article;
    } const cases[] = {{"116180/A01", "115278"}, {"116183/A01", "115279"}, {" 1162F0/A01 ", "1162Z0/A01"},
                       {"1160F1/A01", "1160Z1/A01"}, {"116140/A01", "116140/A01"}};
    for (const Case &c : cases) {
        // strncpy pads the rest with zeros, so nothing of a longer code from the case before stays
        // behind.
        std::strncpy(fan->m_fan.productCode, c.code, sizeof fan->m_fan.productCode - 1);
        EXPECT_FALSE(Load().picture.isEmpty()) << c.code;
        EXPECT_EQ(ChartLibrary::request.value(QStringLiteral("article_no")).toString(), QLatin1String(c.article)) << c.code;
    }
    const QJsonObject &r = ChartLibrary::request;
    EXPECT_EQ(r.value(QStringLiteral("cmd")).toString(), QStringLiteral("get_chart"));
    EXPECT_EQ(r.value(QStringLiteral("cmd_param")).toString(), QStringLiteral("air_performance"));
    EXPECT_EQ(r.value(QStringLiteral("username")).toString(), QStringLiteral("ABCD12345"));
    EXPECT_EQ(r.value(QStringLiteral("password")).toString(), QStringLiteral("abc123"));
    EXPECT_EQ(r.value(QStringLiteral("chart_format")).toString(), QStringLiteral("svg"));
    EXPECT_EQ(r.value(QStringLiteral("psf")).toString(), QString::number(fan->m_dTotalPressure, 'f', 0));
    EXPECT_EQ(r.value(QStringLiteral("air_density")).toString(), QStringLiteral("1.204"));
    // The picture keeps the proportion 850 to 700 at any scale: the factor is worked out from the
    // width, and the height must follow from it.
    const double scale = std::stod(r.value(QStringLiteral("chart_width")).toString().toStdString()) / 850.0;
    EXPECT_GT(scale, 0.0);
    EXPECT_EQ(r.value(QStringLiteral("chart_height")).toString(), QString::number(700.0 * scale, 'f', 0));
    // A share of the flow for each fan: twin fans, then a wall of four.
    const int flow = unit->GetAirflowAt(fan->GetPosition());
    EXPECT_EQ(r.value(QStringLiteral("qv")).toString(), QString::number(flow));
    unit->TIPOVENT = 2;
    Load();
    EXPECT_EQ(ChartLibrary::request.value(QStringLiteral("qv")).toString(), QString::number(flow / 2.0, 'f', 0));
    // TIPOVENT is still 2, yet the share is a quarter and not an eighth: a fan wall's count takes
    // the place of the twin count and is not multiplied with it.
    fan->m_nWallFans = 4;
    Load();
    EXPECT_EQ(ChartLibrary::request.value(QStringLiteral("qv")).toString(), QString::number(flow / 4.0, 'f', 0));
}

TEST_F(ZiehlChart, AFailedChartLeavesNoPictureAndRemovesTheOldOne)
{
    QTemporaryDir elsewhere;
    const QString outside = elsewhere.filePath(QStringLiteral("secret.svg"));
    {
        // The inner block closes the file, so its content is on disk before a reply names it.
        QFile f(outside);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"8\" height=\"8\"/>");
    }
    struct Case {
        const char *name;
        std::function<QString(const QJsonObject &)> answer;
    };
    const Case cases[] = {
        {"unknown article", [](const QJsonObject &) { return QStringLiteral("ERROR_JSONG"); }},
        {"empty reply", [](const QJsonObject &) { return QString(); }},
        {"refused request", [](const QJsonObject &) { return QStringLiteral("{\"IS_VALID\":0,\"ERROR_JSON\":\"no user\"}"); }},
        {"no such file", [](const QJsonObject &r) {
             return QStringLiteral("{\"IS_VALID\":1,\"CHART_FILE\":\"%1/none.svg\"}").arg(r.value(QStringLiteral("chart_folder")).toString());
         }},
        {"the folder itself", [](const QJsonObject &r) {
             // This path exists, so a check for existence alone would accept it; it has to be a
             // file.
             return QStringLiteral("{\"IS_VALID\":1,\"CHART_FILE\":\"%1\"}").arg(r.value(QStringLiteral("chart_folder")).toString());
         }},
        // A reply cannot have another file copied into the drawings.
        {"a file outside the library's folder", [&](const QJsonObject &) { return QStringLiteral("{\"IS_VALID\":1,\"CHART_FILE\":\"%1\"}").arg(outside); }},
    };
    fan->m_pFanSelect = &library;
    for (const Case &c : cases) {
        // Each case first makes a good chart. Only then is there an old file whose removal the
        // last expectation can prove.
        ChartLibrary::answer = [](const QJsonObject &r) { return ChartLibrary::WriteIn(r.value(QStringLiteral("chart_folder")).toString()); };
        ASSERT_FALSE(Load().picture.isEmpty()) << c.name;
        ChartLibrary::answer = c.answer;
        EXPECT_TRUE(Load().picture.isEmpty()) << c.name;
        EXPECT_FALSE(QFileInfo::exists(fan->ZiehlChartFile())) << c.name;
    }
    // Refusing the reply must not touch the file it named.
    EXPECT_TRUE(QFileInfo::exists(outside));

    // The stand-in itself, for an article it does not know.
    fan->m_pFanSelect = nullptr;
    std::strncpy(fan->m_fan.productCode, "999999/A01", sizeof fan->m_fan.productCode - 1);
    QString reply;
    // The call fails but still hands back the library's raw reply, so the caller can see why.
    EXPECT_FALSE(fan->GetSupplierChart(reply, 0));
    EXPECT_EQ(reply, QStringLiteral("ERROR_JSONG"));
    EXPECT_TRUE(Load().picture.isEmpty());
    // No library, or the flag of a second call: no picture either.
    zolva::suppliers::FanSelectLibrary none;
    // This object lives only to the end of the test; the fan is pointed at the fixture's library
    // right after, and TearDown then sets the pointer to null.
    fan->m_pFanSelect = &none;
    EXPECT_TRUE(Load().picture.isEmpty());
    fan->m_pFanSelect = &library;
    EXPECT_FALSE(fan->GetSupplierChart(reply, 1));
}
