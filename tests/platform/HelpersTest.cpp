#include "platform/Helpers.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>

#include <gtest/gtest.h>

#include <charconv>
#include <clocale>
#include <cmath>
#include <cstring>
#include <iomanip>
#include <limits>
#include <random>
#include <vector>

namespace {

// Every numeric case runs under the C locale and under it_IT, both for Qt
// (the user's locale) and for the C library.
struct LocaleCase {
    const char *name;
    QLocale locale;
    const char *cLocale;
    const char *thousandsText; // 1234.5 as FormatCurrency shows it
    const char *halfText;      // 0.5
    const char *amountText;    // COleCurrency 1234.5 in the user's locale
};

class NumericHelpers : public ::testing::TestWithParam<LocaleCase> {
protected:
    void SetUp() override
    {
        QLocale::setDefault(GetParam().locale);
        ASSERT_NE(std::setlocale(LC_ALL, GetParam().cLocale), nullptr) << "locale " << GetParam().cLocale;
    }
    void TearDown() override
    {
        std::setlocale(LC_ALL, "C");
        QLocale::setDefault(QLocale::c());
    }
};

} // namespace

TEST_P(NumericHelpers, ReadNumbersWithADot)
{
    EXPECT_DOUBLE_EQ(StringToDouble(u"12.5 m"), 12.5);
    EXPECT_DOUBLE_EQ(StringToDouble(u"12,5"), 12.0);
    EXPECT_DOUBLE_EQ(StringToDouble(u"  -3.25e2x"), -325.0);
    EXPECT_DOUBLE_EQ(StringToDouble(u""), 0.0);
    EXPECT_DOUBLE_EQ(StringToDouble(u"abc"), 0.0);
    EXPECT_EQ(StringToInt(u""), 0);
    EXPECT_EQ(StringToInt(u" +42abc"), 42);
    EXPECT_EQ(StringToLong(u"-7"), -7);
    EXPECT_EQ(StringToLong(u"99999999999"), 2147483647);
    EXPECT_EQ(StringToLong(u"-99999999999"), -2147483647 - 1);
}

TEST_P(NumericHelpers, RoundValueGoesThroughTheText)
{
    struct {
        double value;
        int decimals;
        double expected;
    } const cases[] = {
        {2.675, 2, 2.67},   // the double of 2.675 lies below it
        {-1.005, 2, -1.0},  // the double of 1.005 lies below it
        {2.5, 0, 2.0},      // an exact tie goes to the even digit
        {0.125, 2, 0.12},
        {1.236, 2, 1.24},
        {1234.5678, 3, 1234.568},
        {-0.004, 2, -0.0},
    };
    for (const auto &c : cases)
        EXPECT_DOUBLE_EQ(RoundValue(c.value, c.decimals), c.expected) << c.value << " / " << c.decimals;
}

// The rounding without the text must give the text's result bit for bit
// (the sign of a zero included): halves, values a few steps of the last bit
// either side of a half, negatives, large values, many digits, and a sweep.
TEST_P(NumericHelpers, RoundValueMatchesTheTextEverywhere)
{
    const auto same = [](double value, int decimals) {
        const double fast = RoundValue(value, decimals), text = RoundValueThroughText(value, decimals);
        return std::memcmp(&fast, &text, sizeof fast) == 0 || (std::isnan(fast) && std::isnan(text));
    };
    std::vector<std::pair<double, int>> cases = {
        {0.5, 0}, {1.5, 0}, {2.5, 0}, {-2.5, 0}, {0.125, 2}, {-0.125, 2}, {2.675, 2}, {1.005, 2}, {-1.005, 2},
        {0.0, 2}, {-0.0, 2}, {-0.004, 2}, {99999999.5, 0}, {99999999.49, 1}, {12345678.123456789, 9},
        {1e15 + 0.5, 2}, {-1e15, 3}, {3.14159, 12}, {2.0 / 3.0, 15}, {1.0 / 3.0, -1},
        {std::numeric_limits<double>::infinity(), 2}, {std::nan(""), 2}, {1e-300, 4},
    };
    for (int decimals = 0; decimals <= 9; ++decimals)
        for (int k = 0; k < 2000; k += 37) {
            const double half = (k + 0.5) / std::pow(10.0, decimals);
            double near = half;
            for (int step = 0; step < 4; ++step) {
                cases.emplace_back(near, decimals);
                cases.emplace_back(-near, decimals);
                near = std::nextafter(near, 1e300);
            }
            near = std::nextafter(half, 0.0);
            cases.emplace_back(near, decimals);
            cases.emplace_back(std::nextafter(near, 0.0), decimals);
        }
    std::mt19937_64 rng(60);
    std::uniform_real_distribution<double> magnitude(-6.0, 9.0);
    for (int i = 0; i < 200000; ++i) {
        const double v = std::pow(10.0, magnitude(rng)) * (i % 2 ? -1.0 : 1.0);
        cases.emplace_back(v, int(rng() % 11));
    }
    int differing = 0;
    for (const auto &[value, decimals] : cases)
        if (!same(value, decimals) && ++differing <= 10)
            ADD_FAILURE() << std::setprecision(17) << value << " / " << decimals << ": " << RoundValue(value, decimals)
                          << " against " << RoundValueThroughText(value, decimals);
    EXPECT_EQ(differing, 0);
}

// Whole numbers take a shorter road than the fixed-point writer; their text
// must be the writer's, "-0" and the precision's zeros included.
TEST_P(NumericHelpers, FormatFixedWritesWholeNumbersAsTheWriterDoes)
{
    const auto writer = [](double value, int decimals) {
        char buf[512];
        const auto end = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, decimals).ptr;
        return QString::fromLatin1(buf, end - buf);
    };
    for (double v : {0.0, -0.0, 1.0, -1.0, 1350.0, -20.0, 123456789.0, 999999999999999.0, -999999999999999.0,
                     1e15, 4.5, -0.25, 1e-9})
        for (int decimals : {0, 1, 4, 20})
            EXPECT_EQ(FormatFixed(v, decimals), writer(v, decimals)) << v << " / " << decimals;
}

TEST_P(NumericHelpers, CurrencyConversions)
{
    EXPECT_EQ(DoubleToCurrency(-0.5).m_cur, -5000);
    EXPECT_EQ(DoubleToCurrency(1.15).m_cur, 11499); // cut at the fourth decimal
    EXPECT_EQ(DoubleToCurrency(12.34567).m_cur, 123456);
    EXPECT_DOUBLE_EQ(CurrencyToDouble(COleCurrency::fromRaw(12345)), 1.2345);
    EXPECT_DOUBLE_EQ(CurrencyToDouble(COleCurrency(1234, 5000)), 1234.5);
    EXPECT_EQ(CurrencyTimesFactor(2.0, COleCurrency(10, 2500)).m_cur, 205000);
    EXPECT_DOUBLE_EQ(ConvertLireEuro(1936.27, false), 1.0);
    EXPECT_DOUBLE_EQ(ConvertLireEuro(1.0, true), 1936.27);
    EXPECT_EQ(ConvertCurrencyLireEuro(false, COleCurrency(1936, 2700)).m_cur, 10000);
}

TEST_P(NumericHelpers, FormatsAmountsInTheUsersLocale)
{
    const LocaleCase &p = GetParam();
    EXPECT_EQ(COleCurrency(1234, 5000).Format(), QLatin1String(p.amountText));
    EXPECT_EQ(COleCurrency(7, 0).Format(), QStringLiteral("7"));
    EXPECT_EQ(FormatCurrency(COleCurrency(1234, 5000)), QLatin1String(p.thousandsText));
    EXPECT_EQ(FormatCurrency(COleCurrency(0, 5000)), QLatin1String(p.halfText));
    const QString dec = QLocale().decimalPoint();
    const QString grp = QLocale().groupSeparator();
    EXPECT_EQ(FormatCurrency(COleCurrency::fromRaw(-12345678910)),
              QStringLiteral("-1") + grp + QStringLiteral("234") + grp + QStringLiteral("567") + dec + QStringLiteral("89"));
    EXPECT_EQ(FormatCurrency(COleCurrency::fromRaw(50)), QStringLiteral("0") + dec + QStringLiteral("01")); // 5 in the third decimal rounds up
    EXPECT_EQ(FormatCurrency(COleCurrency::fromRaw(49)), QStringLiteral("0") + dec + QStringLiteral("00"));
    EXPECT_EQ(FormatCurrency(COleCurrency::fromRaw(-49)), QStringLiteral("0") + dec + QStringLiteral("00"));
    EXPECT_EQ(FormatCurrency(COleCurrency()), QStringLiteral("0") + dec + QStringLiteral("00")); // a new price line
}

TEST_P(NumericHelpers, FormatNumberDropsTrailingZeros)
{
    EXPECT_EQ(FormatNumber(2.0, 3), QStringLiteral("2"));
    EXPECT_EQ(FormatNumber(2.5, 3), QStringLiteral("2.5"));
    EXPECT_EQ(FormatNumber(1.0 / 3.0, 2), QStringLiteral("0.33"));
    EXPECT_EQ(FormatNumber(1.5, 0), QStringLiteral("2"));
    EXPECT_EQ(FormatNumber(-0.125, 5), QStringLiteral("-0.125"));
}

INSTANTIATE_TEST_SUITE_P(Locales, NumericHelpers,
                         ::testing::Values(LocaleCase{"C", QLocale::c(), "C", "1,234.50", "0.50", "1234.5"},
                                           LocaleCase{"it_IT", QLocale(QLocale::Italian, QLocale::Italy),
                                                      "it_IT.UTF-8", "1.234,50", "0,50", "1234,5"}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(Helpers, RoundToFiftyStep)
{
    const std::pair<double, double> cases[] = {
        {1205, 1200}, {1210, 1250}, {1259, 1250}, {1260, 1300}, {1261, 1300}, {1200, 1200}, {45, 50},
    };
    for (const auto &[in, out] : cases)
        EXPECT_DOUBLE_EQ(RoundToFiftyStep(in), out) << in;
}

TEST(Helpers, TokenAndLineScanners)
{
    int pos = 0;
    const QString ab = QStringLiteral("a;b");
    EXPECT_EQ(GetNextToken(ab, pos), QStringLiteral("a"));
    EXPECT_EQ(pos, 2);
    EXPECT_EQ(GetNextToken(ab, pos), QStringLiteral("b"));
    EXPECT_EQ(pos, 5);
    EXPECT_EQ(GetNextToken(ab, pos), QString());
    pos = 0;
    EXPECT_EQ(GetNextToken(QStringLiteral("abc"), pos), QStringLiteral("abc"));
    EXPECT_EQ(GetNextToken(QStringLiteral("abc"), pos), QString());

    pos = 0;
    const QString pairs = QStringLiteral("k1=v1;k2=v2;");
    EXPECT_EQ(GetNextTokenBy(pairs, pos, QStringLiteral(";"), QStringLiteral("=")), QStringLiteral("v1"));
    EXPECT_EQ(GetNextTokenBy(pairs, pos, QStringLiteral(";"), QStringLiteral("=")), QStringLiteral("v2"));

    pos = 0;
    const QString lines = QStringLiteral("l1\nl2\n");
    EXPECT_EQ(GetNextLine(lines, pos), QStringLiteral("l1"));
    EXPECT_EQ(pos, 3);
    EXPECT_EQ(GetNextLine(lines, pos), QStringLiteral("l2"));
    EXPECT_EQ(GetNextLine(lines, pos), QString());
    EXPECT_EQ(pos, 0);
    EXPECT_EQ(GetNextLine(QStringLiteral("abc"), pos), QStringLiteral("abc"));
    EXPECT_EQ(pos, 0);
    pos = 1;
    EXPECT_EQ(GetNextLine(QStringLiteral("abc"), pos), QStringLiteral("bc"));
    EXPECT_EQ(pos, 4);

    EXPECT_EQ(GetKeyValue(QStringLiteral("A=1;B= 2 ;C=3;"), QStringLiteral("B")), QStringLiteral("2"));
    EXPECT_EQ(GetKeyValue(QStringLiteral("X=12}"), QStringLiteral("X")), QStringLiteral("12"));
    EXPECT_EQ(GetKeyValue(QStringLiteral("X=12}"), QStringLiteral("Y")), QString());
    EXPECT_EQ(GetSpacedKeyValue(QStringLiteral("MODEL = ABC;"), QStringLiteral("MODEL")), QStringLiteral("ABC"));

    QString text = QStringLiteral("one two one");
    EXPECT_TRUE(ReplaceInString(QStringLiteral("one"), text, QStringLiteral("1")));
    EXPECT_EQ(text, QStringLiteral("1 two one"));
    EXPECT_FALSE(ReplaceInString(QStringLiteral("three"), text, QStringLiteral("3")));
}

TEST(Helpers, JsonScanners)
{
    int pos = 0;
    const QString list = QStringLiteral("[{\"a\":1},{\"b\":2}]");
    EXPECT_EQ(GetNextJsonObject(list, pos), QStringLiteral("{\"a\":1}"));
    EXPECT_EQ(GetNextJsonObject(list, pos), QStringLiteral("{\"b\":2}"));
    EXPECT_EQ(GetNextJsonObject(list, pos), QString());
    EXPECT_EQ(pos, -1);

    const QString key = QStringLiteral("ARTICLE_NO");
    EXPECT_EQ(GetJsonValue(QStringLiteral("{\"ARTICLE_NO\": \"12\", \"X\": \"y\"}"), key, QString()), QStringLiteral("12"));
    EXPECT_EQ(GetJsonValue(QStringLiteral("{\"X\": \"y\", \"ARTICLE_NO\": 12}"), key, QString()), QStringLiteral("12"));
    EXPECT_EQ(GetJsonValue(QStringLiteral("{\"X\": \"y\", \"article_no\": 3}"), key, QString()), QString());
    EXPECT_EQ(GetJsonValue(QStringLiteral("{\"ARTICLE_NO\" : \"12\", \"X\": 1}"), key, QStringLiteral(":")), QStringLiteral("12"));
    // A doubled quote keeps one quote.
    EXPECT_EQ(GetJsonValue(QStringLiteral("{\"A\": \"x\"\"y\", \"B\": 1}"), QStringLiteral("A"), QString()), QStringLiteral("x\""));
}

TEST(Helpers, JsonValueWithBlanksAroundTheColon)
{
    struct Case {
        const char *object, *key, *qualifier, *value;
    } const cases[] = {
        {R"({"KEY":1,"B":2})", "KEY", "", "1"},
        {R"({"KEY": 1,"B":2})", "KEY", "", "1"},
        {R"({"KEY" : 1,"B":2})", "KEY", "", "1"},
        {R"({"KEY"   :1, "B" : 2})", "KEY", "", "1"},
        {"{\"KEY\"\t:\t1.5,\"B\":2}", "KEY", "", "1.5"},
        {R"({"A" : 0,"KEY" : 7})", "KEY", "", "7"},
        {R"({"KEY" : "text, with comma","B":2})", "KEY", "", "text, with comma"},
        {R"({"B":2,"KEY" : "last"})", "KEY", "", "last"},
        {R"({"B":2,"KEY":"last"})", "KEY", "", "last"},
        {R"({"KEY" : ,"B":2})", "KEY", "", ""},
        {R"({"B" : 2})", "KEY", "", ""},
        // A key that ends another's name, as the installation keys are looked up.
        {R"({"INSTALLATION_WIDTH_MM" : 698,"B":2})", "NSTALLATION_WIDTH_MM", "", "698"},
        {R"({"ZA_I" : 4.4,"B":2})", "ZA_I", ":", "4.4"},
        {R"({"ZA_IX":1,"ZA_I" : 4.4})", "ZA_I", ":", "4.4"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(GetJsonValue(QString::fromUtf8(c.object), QString::fromUtf8(c.key), QString::fromUtf8(c.qualifier)),
                  QString::fromUtf8(c.value))
            << c.object << " " << c.key;
}

TEST(Helpers, FanSearchRequestIsOneFlatJsonObject)
{
    const QByteArray t = g_strFanSearchRequest.toUtf8();
    const QString filled = QString::asprintf(t.constData(), "3", "400", "50", "user", "secret", "ZA", "123", 5000.0,
                                             350.0, 0.05, 1.2, 20.0, 10.0, "EC", "std", "\"extra\" : \"1\",", "0",
                                             "plug", "1", "0", "1");
    QJsonParseError err;
    const QJsonDocument doc = QJsonDocument::fromJson(filled.toUtf8(), &err);
    ASSERT_EQ(err.error, QJsonParseError::NoError) << filled.toStdString();
    const QJsonObject o = doc.object();
    EXPECT_EQ(o.size(), 24);
    EXPECT_EQ(o.value(QStringLiteral("cmd")).toString(), QStringLiteral("search"));
    EXPECT_EQ(o.value(QStringLiteral("qv")).toString(), QStringLiteral("5000"));
    EXPECT_EQ(o.value(QStringLiteral("air_density")).toString(), QStringLiteral("1.200"));
    EXPECT_EQ(o.value(QStringLiteral("extra")).toString(), QStringLiteral("1"));
    EXPECT_EQ(o.value(QStringLiteral("insert_motor_data")).toString(), QStringLiteral("1"));
}

TEST(Helpers, QuotesDelimitersAndFolders)
{
    struct Case {
        const char *in, *out;
    };
    for (const Case &c : {Case{"abc", "abc"}, Case{"l'unità", "l''unità"}, Case{"''", "''''"}, Case{"'", "''"}}) {
        QString text = QString::fromUtf8(c.in);
        EXPECT_EQ(EscapeSqlQuotes(text), QString::fromUtf8(c.out)) << c.in;
    }
    QString result = QStringLiteral("kept");
    EXPECT_TRUE(ExtractDelimited(QStringLiteral("a(b)c"), u'(', u')', result));
    EXPECT_EQ(result, QStringLiteral("b"));
    result = QStringLiteral("kept");
    EXPECT_FALSE(ExtractDelimited(QStringLiteral("a)b(c"), u'(', u')', result));
    EXPECT_EQ(result, QStringLiteral("kept"));
    EXPECT_TRUE(ExtractDelimited(QStringLiteral("[a][b]"), u'[', u']', result));
    EXPECT_EQ(result, QStringLiteral("a"));
    EXPECT_TRUE(ExtractDelimited(QStringLiteral("x|y|z"), u'|', u'|', result));
    EXPECT_EQ(result, QString());
    EXPECT_FALSE(ExtractDelimited(QStringLiteral("none"), u'(', u')', result));

    const QString base = QDir::tempPath() + QStringLiteral("/zolva-helpers-") + QString::number(QCoreApplication::applicationPid());
    QDir(base).removeRecursively();
    EXPECT_TRUE(CreateDirectoryIfMissing(base));
    EXPECT_TRUE(QFileInfo(base).isDir());
    EXPECT_TRUE(CreateDirectoryIfMissing(base)); // there already
    QFile file(base + QStringLiteral("/file"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    EXPECT_TRUE(CreateDirectoryIfMissing(base + QStringLiteral("/file")));
    EXPECT_TRUE(QFileInfo(base + QStringLiteral("/file")).isFile());
    EXPECT_FALSE(CreateDirectoryIfMissing(base + QStringLiteral("/missing/child"))); // one level only
    QDir(base).removeRecursively();
}

TEST(Helpers, IsNamedComparesNamesCaseAside)
{
    EXPECT_TRUE(IsNamed(QStringLiteral("idmac"), QLatin1StringView("IDMAC")));
    EXPECT_TRUE(IsNamed(QStringLiteral("IdMac"), QLatin1StringView("IDMAC")));
    EXPECT_FALSE(IsNamed(QStringLiteral("IDMACUNIV"), QLatin1StringView("IDMAC")));
    EXPECT_FALSE(IsNamed(QStringLiteral("IDMA"), QLatin1StringView("IDMAC")));
    EXPECT_FALSE(IsNamed(QString(), QLatin1StringView("IDMAC")));
    EXPECT_TRUE(IsNamed(QString(), QLatin1StringView("")));
    EXPECT_FALSE(IsNamed(QStringLiteral("IDMÀC"), QLatin1StringView("IDMAC")));
}
