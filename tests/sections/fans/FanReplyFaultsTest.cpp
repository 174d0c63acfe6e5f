// A fan maker's library that answers a selection with a reply cut short, a
// figure that is no number or one that is not finite: the fan section keeps
// the fan it had with all its figures and its list, and the box names the
// maker. Each maker's real stand-in answers, one entry point wrapped to
// spoil its reply; on the demo unit.
#include "FanFixture.h"

#include "sections/common/SupplierLibraries.h"
#include "platform/Messages.h"
#include "platform/Options.h"
#include "sections/common/SupplierReply.h"
#include "sections/fans/VentilSelection.h"

#include <QRegularExpression>

#include <cmath>
#include <cstring>
#include <limits>

#include <gtest/gtest.h>

using namespace zolva::test;

namespace {

// Cut shortens the reply itself, while the other three put a bad value in one figure and leave the
// rest of the reply whole.
enum class Spoil { Cut, NotANumber, Infinite, NaN };
const Spoil kSpoils[] = {Spoil::Cut, Spoil::NotANumber, Spoil::Infinite, Spoil::NaN};
const char *Name(Spoil s)
{
    return s == Spoil::Cut ? "cut" : s == Spoil::NotANumber ? "no number" : s == Spoil::Infinite ? "infinite" : "NaN";
}

// The wrappers below stand in for plain C entry points and can capture nothing, so they read the
// kind of spoiling from here. It has to be set before the selection runs.
Spoil g_spoil = Spoil::Cut;
// The text a spoilt figure takes.
QString Figure(Spoil s) { return s == Spoil::NotANumber ? QStringLiteral("abc") : s == Spoil::Infinite ? QStringLiteral("1e999") : QStringLiteral("nan"); }

// Comefri: the candidate records.
decltype(&::get_working_data) g_comefriRecord = nullptr;
int SpoiltComefriRecord(void *record, int index)
{
    // Record 0 still comes through as the library gave it; index 1 and above answer that there is
    // no candidate, without asking the library.
    if (g_spoil == Spoil::Cut && index > 0)
        return COMEFRI_NO_CANDIDATE;
    // The real call comes first, because it fills the record and would otherwise write over the
    // spoilt figure.
    const int rc = g_comefriRecord(record, index);
    auto *r = static_cast<infoVentResult *>(record);
    // The record holds doubles and cannot carry text such as "abc", so NotANumber and NaN both
    // become a quiet NaN in the power. Infinity goes to the total pressure instead, so two
    // different figures are tried.
    if (g_spoil == Spoil::Infinite)
        r->totalPressure = std::numeric_limits<double>::infinity();
    else if (g_spoil != Spoil::Cut)
        r->power = std::numeric_limits<double>::quiet_NaN();
    return rc;
}

// ebm-papst: the working point of each product, ";"-separated.
decltype(&::GET_CALCULATION_FAN_ALONE_PC) g_ebmPoint = nullptr;
int SpoiltEbmPoint(const char *request, char **reply)
{
    const int rc = g_ebmPoint(request, reply);
    // QByteArray copies the reply up to its terminating zero, so writing to the same buffer
    // further down does not disturb the fields.
    QList<QByteArray> fields = QByteArray(*reply).split(';');
    // A cut reply keeps its first three fields: "a;b;c;d;e" becomes "a;b;c". Otherwise the field
    // count stays and field 1 alone changes, for instance to "1e999", which looks like a number
    // but lies beyond the range of a double.
    if (g_spoil == Spoil::Cut)
        fields = fields.mid(0, 3);
    else
        fields[1] = Figure(g_spoil).toLatin1(); // the power
    const QByteArray spoilt = fields.join(';');
    // The spoilt text goes back into the library's own buffer. The extra byte is the terminating
    // zero, without which the tail of the longer original would still be read after a cut.
    std::memcpy(*reply, spoilt.constData(), size_t(spoilt.size()) + 1);
    return rc;
}

// Ziehl-Abegg: the JSON reply of a search.
decltype(&::FanSelectJson) g_ziehlJson = nullptr;
const char16_t *SpoiltZiehlJson(const char16_t *request)
{
    // The string is static because the caller gets a pointer into it after the function has
    // returned. The next call overwrites it.
    static QString reply;
    reply = QString::fromUtf16(g_ziehlJson(request));
    // Half of the text is no longer complete JSON. In the other cases the JSON stays well formed:
    // the pattern keeps the key and colon and replaces the figure, quoted or not, by a quoted
    // text, so "ZA_PF": 1.25 becomes "ZA_PF": "abc".
    if (g_spoil == Spoil::Cut)
        reply = reply.left(reply.size() / 2);
    else
        reply.replace(QRegularExpression(QStringLiteral("(\"ZA_PF\"\\s*:\\s*)\"?[-+0-9.eE]+\"?")),
                      QStringLiteral("\\1\"%1\"").arg(Figure(g_spoil)));
    return reinterpret_cast<const char16_t *>(reply.utf16());
}

// The chosen fan as the section shows it.
struct Shown {
    // The values are copied, not referred to, so a later selection cannot change a snapshot that
    // was taken before it.
    explicit Shown(CVentMandata &v, const CVentilSelection &s, const IVentilForm &form)
        : calculated(v.IsCalculated()), selPos(v.m_nSelPos), resultIndex(v.m_nResultIndex), power(v.m_dPotAss),
          motor(v.m_motor.powerKw), sfp(v.m_dSpecificFanPower), total(v.m_dTotalPressure), results(s.m_arrResults.size()),
          rows(s.m_grid.GetRowCount()), label(form.Text(1140))
    {
        // A copy of the raw bytes takes any padding along too, which operator== needs because it
        // compares the two records with memcmp.
        std::memcpy(&fan, &v.m_fan, sizeof fan);
    }
    // The doubles are compared exactly, since a refused reply must leave them untouched and not
    // merely close. A NaN in one of them makes the comparison fail, as NaN equals nothing, itself
    // included.
    bool operator==(const Shown &o) const
    {
        return calculated == o.calculated && selPos == o.selPos && resultIndex == o.resultIndex && power == o.power
               && motor == o.motor && sfp == o.sfp && total == o.total && results == o.results && rows == o.rows
               && label == o.label && std::memcmp(&fan, &o.fan, sizeof fan) == 0;
    }
    bool calculated;
    int selPos, resultIndex;
    double power, motor, sfp, total;
    size_t results;
    int rows;
    QString label;
    infoVentResult fan;
};

class FanReplyFaults : public DemoFanUnit {
protected:
    void SetUp() override
    {
        DemoFanUnit::SetUp();
        // Starting at -1 keeps a position, result or sort column of the demo unit from steering
        // the first selection.
        fan->m_nSelPos = fan->m_nResultIndex = fan->m_nSortColumn = -1;
        fan->m_nInternalPressure = 0;
        fan->m_dStaticPressure = 400.0;
        sel = std::make_unique<CVentilSelection>(fan, &form);
    }
    void TearDown() override
    {
        // The selection goes before the libraries are unloaded and before the base class takes
        // down the unit, since it works with both.
        sel.reset();
        zolva::suppliers::UnloadSupplierLibraries();
        DemoFanUnit::TearDown();
    }
    // The maker's good selection, then one with each spoilt reply: the
    // section as the good one left it, the maker named, and a good one again.
    void ExpectEachSpoiltReplyRefused(const QString &maker, const std::function<void(bool spoilt)> &wrap)
    {
        // This first call also points the selection at the test's own copy of the library, so it
        // must come before OnSeleziona.
        wrap(false);
        sel->OnSeleziona();
        ASSERT_TRUE(fan->IsCalculated()) << qPrintable(maker);
        ASSERT_TRUE(FiniteFanFigures(fan->m_fan));
        // This snapshot is the measure for all that follows; it is taken once, after the good
        // selection has been checked for finite figures.
        const Shown good(*fan, *sel, form);
        for (const Spoil spoil : kSpoils) {
            SCOPED_TRACE(Name(spoil));
            g_spoil = spoil;
            wrap(true);
            // A new recorder in each round sees the boxes of that round alone, so exactly one box
            // is expected every time.
            zolva::platform::MessageRecorder boxes;
            sel->OnSeleziona();
            EXPECT_TRUE(Shown(*fan, *sel, form) == good);
            ASSERT_EQ(boxes.texts().size(), 1) << qPrintable(boxes.texts().join('\n'));
            EXPECT_TRUE(boxes.texts()[0].startsWith(maker + QLatin1Char(':'))) << qPrintable(boxes.texts()[0]);
            EXPECT_TRUE(fan->IsCalculated());
            EXPECT_TRUE(FiniteFanFigures(fan->m_fan));
            EXPECT_TRUE(std::isfinite(fan->m_dPotAss) && std::isfinite(fan->m_dSpecificFanPower));
            // The real entry point is back before the next round, and after the last one for the
            // closing selection.
            wrap(false);
        }
        // A good reply after four refused ones gives the same fan and list again, so a refusal
        // leaves nothing behind that disturbs later selections.
        sel->OnSeleziona();
        EXPECT_TRUE(Shown(*fan, *sel, form) == good);
    }

    // The form is declared before the selection that points to it, so it is also destroyed after
    // it.
    IVentilForm form;
    std::unique_ptr<CVentilSelection> sel;
};

} // namespace

TEST_F(FanReplyFaults, Comefri)
{
    ASSERT_TRUE(zolva::suppliers::LoadComefriLibrary(QString(), QStringLiteral(ZOLVA_DEMO_DIR)));
    fan->m_nSupplier = FAN_COMEFRI;
    // This is a copy of the table of entry points. Wrapping one changes the copy and leaves the
    // loaded library's own table alone.
    zolva::suppliers::ComefriLibrary library = zolva::suppliers::comefri();
    // The real entry point is saved before the first wrap; the wrapper calls through it, and it is
    // what gets put back.
    g_comefriRecord = library.get_working_data;
    ExpectEachSpoiltReplyRefused(QStringLiteral("COMEFRI"), [&](bool spoilt) {
        library.get_working_data = spoilt ? &SpoiltComefriRecord : g_comefriRecord;
        sel->m_pComefri = &library;
    });
}

TEST_F(FanReplyFaults, EbmPapst)
{
    ASSERT_TRUE(zolva::suppliers::LoadEbmLibrary(QString(), QStringLiteral(ZOLVA_DEMO_DIR)));
    fan->m_nSupplier = FAN_EBM_PAPST;
    // Series 2 with fan type 855 is what the form's rules set when ebm-papst or Ziehl-Abegg is
    // chosen; here both are set by hand.
    fan->m_nSeries = 2;
    SetOption(*fan, 51, 855);
    SetOption(*fan, 58, 161);
    fan->m_nMaxPeaf = 900;
    zolva::suppliers::EbmLibrary library = zolva::suppliers::ebmPapst();
    g_ebmPoint = library.GET_CALCULATION_FAN_ALONE_PC;
    ExpectEachSpoiltReplyRefused(QStringLiteral("ebm-papst"), [&](bool spoilt) {
        library.GET_CALCULATION_FAN_ALONE_PC = spoilt ? &SpoiltEbmPoint : g_ebmPoint;
        sel->m_pEbm = &library;
    });
}

TEST_F(FanReplyFaults, ZiehlAbegg)
{
    ASSERT_TRUE(zolva::suppliers::BindFanSelectLibrary(QStringLiteral(ZOLVA_DEMO_DIR)));
    fan->m_nSupplier = FAN_ZIEHL_ABEGG;
    fan->m_nSeries = 2;
    fan->m_nWallFans = 1;
    SetOption(*fan, 51, 855);
    fan->m_dAirFlow = 10000.0;
    fan->m_dStaticPressure = 600.0;
    fan->m_nMaxPeaf = 1000;
    g_mapOptionTexts[QStringLiteral("BRAND_ZIEHLUSERNAME")] = QStringLiteral("ABCD12345");
    g_mapOptionTexts[QStringLiteral("BRAND_ZIEHLPASS")] = QStringLiteral("abc123");
    zolva::suppliers::FanSelectLibrary library = zolva::suppliers::fanSelectState();
    g_ziehlJson = library.FanSelectJson;
    ExpectEachSpoiltReplyRefused(QStringLiteral("Ziehl-Abegg"), [&](bool spoilt) {
        library.FanSelectJson = spoilt ? &SpoiltZiehlJson : g_ziehlJson;
        sel->m_pFanSelect = &library;
    });
    // The option texts are global and would reach later tests. A failed ASSERT in the helper
    // leaves just the helper, so these lines still run.
    g_mapOptionTexts.remove(QStringLiteral("BRAND_ZIEHLUSERNAME"));
    g_mapOptionTexts.remove(QStringLiteral("BRAND_ZIEHLPASS"));
}

// The Nicotra/Gebhardt service's answer, spoilt as it reaches the reader.
TEST(FanReplyFaultsNicotra, ASpoiltAnswerIsRefusedWithItsField)
{
    // The answer is a row of "KEY = value" fields ended by semicolons. It mixes decimal points and
    // commas, as in 42.5 and 0,930, and the reader has to accept both.
    const QString good = QStringLiteral(
        "KENNUNG = NG;VERSION = 4.15;GEWICHT = 42.5;MOTOR_PN = 5.50;FAKTOR = 0,930;AUSFUEHRUNG = E4;BEZEICHNUNG = RDH 400 E4;"
        "TYP = RDH;BAUGROESSE = 400;ERP = ErP 2015;PREIS = 812.5;DPFA_X = 520.0;DPT_X = 600.0;ETA_FA = 65.00;ETA_T = 75.00;"
        "SFP = 1.250;DREHZAHL = 1500;PW = 2.222;LWA_DRUCK = 80.1;LWA_SAUG = 77.1;U2 = 30.5;C2 = 9.1;MAX_PM = 3.5;T_MIN = -20;"
        "T_MAX = 60;P1S = 2.8;NV_MAX = 2000;B_MAX = 620;H_MAX = 560;BAUGROESSE_POLZAHL = 112M-4;NENNDREHZAHL = 1450;"
        "NENNSTROM = 12,5/7,2;EFF_M = 89.0;MAX_FREQUENZ = 60.0;TEMPERATURBEREICH = 80;\r\n\r\n");
    {
        // The unspoilt answer must give one fan and no refusal; otherwise the refusals below would
        // prove nothing about the spoiling.
        zolva::sections::SupplierReply reply(QStringLiteral("Nicotra-Gebhardt"));
        std::vector<std::unique_ptr<infoVentResult>> list;
        EXPECT_EQ(ReadNicotraAnswer(good, true, list, &reply), 1);
        EXPECT_FALSE(reply.Refused());
    }
    for (const Spoil spoil : kSpoils) {
        SCOPED_TRACE(Name(spoil));
        QString text = good;
        // The cut falls just before NV_MAX, so the text ends with "P1S = 2.8;". B_MAX, H_MAX and
        // the rest are gone as well, but the message has to name NV_MAX, the first one missing.
        if (spoil == Spoil::Cut)
            text = text.left(text.indexOf(QStringLiteral("NV_MAX")));
        else
            text.replace(QStringLiteral("PW = 2.222"), QStringLiteral("PW = ") + Figure(spoil));
        zolva::sections::SupplierReply reply(QStringLiteral("Nicotra-Gebhardt"));
        std::vector<std::unique_ptr<infoVentResult>> list;
        ReadNicotraAnswer(text, true, list, &reply);
        EXPECT_TRUE(reply.Refused());
        EXPECT_TRUE(reply.Message().startsWith(QStringLiteral("Nicotra-Gebhardt:"))) << qPrintable(reply.Message());
        // The box must help to find the trouble, so the message names the field and not just the
        // maker.
        EXPECT_TRUE(reply.Message().contains(spoil == Spoil::Cut ? QStringLiteral("NV_MAX") : QStringLiteral("PW")))
            << qPrintable(reply.Message());
    }
}
