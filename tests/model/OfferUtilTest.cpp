// Offer services: text sanitizers, dump files, report pages, the order of
// sheet-metal parts, section families, the company code and the fan-view
// notifications.

#include "app/ZolvaApp.h"
#include "model/BaseSect.h"
#include "model/Offer.h"
#include "platform/CoreGrid.h"
#include "platform/Messages.h"
#include "support/TempDir.h"
#include "support/TestSections.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace zolva::test;

TEST(OfferText, Sanitizers)
{
    COffer unit;
    struct Case {
        void (COffer::*clean)(QString &);
        const char *in, *out;
    };
    // MakeFileNameSafe turns slashes into hyphens and drops the other special characters.
    // BlankPunctuation puts one space for each mark, so the length holds. CleanSeparators drops
    // the apostrophe and blanks commas and semicolons, which is why two spaces follow where a
    // space came after the mark.
    const Case cases[] = {
        {&COffer::MakeFileNameSafe, "A/B:*?C", "A-BC"},
        {&COffer::MakeFileNameSafe, "a\\b<c>|'\"d", "a-bcd"},
        {&COffer::BlankPunctuation, "a*b!c?d'e,f.g;h|i", "a b c d e f g h i"},
        {&COffer::CleanSeparators, "l'unità, nuova; bella", "lunità  nuova  bella"},
    };
    for (const Case &c : cases) {
        QString text = QString::fromUtf8(c.in);
        (unit.*c.clean)(text);
        EXPECT_EQ(text, QString::fromUtf8(c.out)) << c.in;
    }
}

TEST(OfferText, DumpFiles)
{
    COffer unit;
    // While IDOffer is not set the name falls back to offerdmp; the flag picks the extension ogl.
    EXPECT_EQ(unit.GetDumpFileName(false), QStringLiteral("offerdmp.txt"));
    EXPECT_EQ(unit.GetDumpFileName(true), QStringLiteral("offerdmp.ogl"));
    unit.IDOffer = 125;
    EXPECT_EQ(unit.GetDumpFileName(false), QStringLiteral("125.txt"));

    TempDir dir;
    const QByteArray previous = qgetenv("XDG_DATA_HOME");
    // Points the data folder at the temporary directory, so the dumps do not land among the user's
    // own files; this must come before the first WritePriceDump. The old value goes back at the
    // end.
    qputenv("XDG_DATA_HOME", dir.path().toUtf8());
    zolva::platform::CCoreGrid grid;
    grid.SetRowCount(2);
    grid.SetColCount(2);
    grid.SetValueRange(zolva::platform::CGridRange::Cell(1, 1), QStringLiteral("Ventilatore"));
    grid.SetValueRange(zolva::platform::CGridRange::Cell(2, 2), 12.5);
    EXPECT_TRUE(unit.WritePriceDump(grid));
    // Internal costs: in the user's own data folder, closed to others.
    const QString folder = dir.file(QStringLiteral("Zolva/dmp"));
    EXPECT_EQ(COffer::GetDumpFolder(), folder);
    // Masking with 0777 leaves the permission bits without the file type. A path that stat cannot
    // reach gives -1, which matches no expected mode.
    const auto mode = [](const QString &path) {
        struct stat st {};
        return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode & 0777) : -1;
    };
    EXPECT_EQ(mode(folder), 0700);
    EXPECT_EQ(mode(folder + QStringLiteral("/125.txt")), 0600);
    QFile dump(folder + QStringLiteral("/125.txt"));
    ASSERT_TRUE(dump.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(dump.readAll());
    EXPECT_TRUE(text.contains(QStringLiteral("Ventilatore")));
    EXPECT_TRUE(text.contains(QStringLiteral("12.5")));
    dump.close();
    ASSERT_TRUE(grid.SaveLayout(folder + QStringLiteral("/125.ogl")).ok());
    unit.RemovePriceDumps();
    EXPECT_FALSE(QFile::exists(folder + QStringLiteral("/125.txt")));
    EXPECT_FALSE(QFile::exists(folder + QStringLiteral("/125.json")));
    // A folder where the file should be: the file cannot be opened.
    zolva::platform::MessageRecorder messages;
    // A new number gives a new file name, and the directory created under it makes the opening
    // fail; the call must return false and report the full path in one message.
    unit.IDOffer = 7;
    ASSERT_TRUE(QDir().mkpath(folder + QStringLiteral("/7.txt")));
    EXPECT_FALSE(unit.WritePriceDump(grid));
    ASSERT_EQ(messages.texts().size(), 1);
    EXPECT_TRUE(messages.texts()[0].startsWith(QStringLiteral("File %1/7.txt could not be opened!").arg(folder)));
    qputenv("XDG_DATA_HOME", previous);
}

TEST(OfferText, SheetMetalPartOrder)
{
    std::vector<CQuotaLamiera> parts(4);
    // Material is the first key and length the second. Parts 1 and 3 are equal and keep their
    // order, then material 3 follows with 50 before 100, which gives 1, 3, 2, 0.
    const std::pair<int, double> keys[] = {{3, 100}, {1, 900}, {3, 50}, {1, 900}};
    for (size_t i = 0; i < 4; ++i) {
        parts[i].m_nMaterial = std::int16_t(keys[i].first);
        parts[i].m_dLength = keys[i].second;
        parts[i].m_strCode = QString::number(i);
    }
    EXPECT_EQ(CompareQuotaLamiera(parts[1], parts[3]), 0);
    EXPECT_EQ(CompareQuotaLamiera(parts[0], parts[2]), 1);
    SortQuotaLamieraArray(parts);
    QStringList order;
    for (const CQuotaLamiera &p : parts)
        order << p.m_strCode;
    EXPECT_EQ(order, QStringList({QStringLiteral("1"), QStringLiteral("3"), QStringLiteral("2"), QStringLiteral("0")}));
}

TEST(OfferText, SectionFamilies)
{
    struct Case {
        int type;
        bool coil, heating, coilOrHumidifier, filter, split, humidifier;
    };
    // The families overlap and do not nest: 29 is a heating coil yet not in the coil-or-humidifier
    // family, 17 is in that family without being a coil, and 21 belongs to none.
    const Case cases[] = {
        {1, true, false, true, false, false, false},  {2, true, true, true, false, false, false},
        {4, true, true, true, false, false, false},   {5, true, true, true, false, false, false},
        {29, true, true, false, false, false, false}, {17, false, false, true, false, false, true},
        {9, false, false, false, true, false, false}, {14, false, false, false, true, false, false},
        {8, false, false, false, false, true, false}, {23, false, false, false, false, true, false},
        {21, false, false, false, false, false, false},
    };
    COffer unit;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.type);
        TestSection s(c.type);
        EXPECT_EQ(IsCoilSection(&s), c.coil);
        EXPECT_EQ(IsHeatingCoilSection(&s), c.heating);
        EXPECT_EQ(IsCoilOrHumidifierSection(&s), c.coilOrHumidifier);
        EXPECT_EQ(IsFilterSectionType(&s), c.filter);
        EXPECT_EQ(unit.IsFilterSection(&s), c.filter);
        EXPECT_EQ(IsSplitSectionType(&s), c.split);
        EXPECT_EQ(unit.IsHumidifierSection(&s), c.humidifier);
    }
    // A null section belongs to neither family and must not be dereferenced.
    EXPECT_FALSE(IsCoilSection(nullptr));
    EXPECT_FALSE(unit.IsHumidifierSection(nullptr));
    EXPECT_TRUE(unit.IsExecutionType3(true));
    unit.ESECUZIONE = 1;
    EXPECT_FALSE(unit.IsExecutionType3(false));
}

TEST(OfferText, CompanyCodeByBrand)
{
    const int saved = theApp.m_nBrand;
    // The code is 420 plus the brand for the five brands that have one; brand 4 gives an empty
    // text.
    const std::pair<int, const char *> codes[] = {{1, "421"}, {2, "422"}, {3, "423"}, {5, "425"}, {7, "427"}, {4, ""}};
    for (auto [brand, code] : codes) {
        theApp.m_nBrand = brand;
        EXPECT_EQ(GetCompanyCode(), QString::fromLatin1(code)) << brand;
    }
    theApp.m_nBrand = saved;
}

TEST(OfferText, FanViewsAreNotifiedOnlyWhenReady)
{
    struct Doc : IOfferDocument {
        // The middle argument is dropped, so an entry of calls pairs the line with the third
        // argument.
        void NotifyFanViews(std::uint8_t line, int, std::uint8_t third) override { calls.push_back({line, third}); }
        void NotifyFanViewsAt(std::int16_t index) override { at.push_back(index); }
        std::vector<std::pair<int, int>> calls;
        std::vector<int> at;
    } doc;
    // doc is declared first and so outlives the unit that points to it.
    COffer unit;
    unit.m_pDoc = &doc;
    unit.PostFanUpdate(1, 0, 1);
    unit.PostFanUpdateAt(3);
    EXPECT_TRUE(doc.calls.empty());
    AppState().m_bViewsReady = true;
    unit.PostFanUpdate(1, 0, 1);
    unit.PostFanUpdateAt(3);
    // The flag is global state and is cleared before the checks, so that later tests start with
    // the views not ready.
    AppState().m_bViewsReady = false;
    // One entry in each list shows that the calls made before the views were ready were dropped
    // and not kept for later.
    EXPECT_EQ(doc.calls, (std::vector<std::pair<int, int>>{{1, 1}}));
    EXPECT_EQ(doc.at, std::vector<int>{3});
}
