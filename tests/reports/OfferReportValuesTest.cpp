// Every report variable of the offer, pinned on a demo unit with a fan in
// two arrangements (priced, with controls, and an execution-type-3 unit
// without prices), so that a change of how the codes are looked up cannot
// move a text.

#include "../sections/other/DemoSections.h"

#include "platform/AppState.h"
#include "model/Offer.h"
#include "model/OfferRecords.h"
#include "platform/Helpers.h"
#include "platform/Options.h"
#include "support/ScopedState.h"
#include "reports/ReportCodes.h"

#include <gtest/gtest.h>


using namespace zolva::test;

// The table is evaluated twice on one unit and one print job: first with prices, then as the bare
// unit after the fields have been changed in place. A code that reads no changed field keeps the
// same text in both columns. Both passes walk the table in the same order, so the texts collected
// first can be compared by index later.
TEST(OfferReportValues, EveryCodeOfAPricedUnitAndOfAnExecutionType3Unit)
{
    struct Pin {
        int code;
        // Both texts are UTF-8, because the prices carry a euro sign, and are converted with
        // fromUtf8 before the comparison.
        const char *priced, *bare;
    };
    // Codes that yield nothing, such as 0, 99 and 9999, are pinned as well: they have to replace
    // the caller's string with an empty one, not leave it as it was.
    static const Pin pins[] = {
    {1, "26-0042", ""},
    {2, "09-03-2026", ""},
    {3, "Test user", "Test user"},
    {4, "ACME", "ACME"},
    {5, "Hospital wing B", "Hospital wing B"},
    {6, "Via Roma 1", "Via Roma 1"},
    {7, "Attn. Rossi", "Attn. Rossi"},
    {8, "Air handling unit -  - Centrifugal fan", "Air handling unit -  comfort"},
    {24, "Offer validity: 30 days", "Offer validity: 30 days"},
    {25, "Payment: to be agreed", "Payment: to be agreed"},
    {26, "Warranty: 12 months", "Warranty: 12 months"},
    {27, "Transport: ex works", "Transport: ex works"},
    {28, "Milano", "Milano"},
    {519, "Milano", "Milano"},
    {7002, "Milano", "Milano"},
    {318, "Technical notes", "Technical notes"},
    {1308, "Delivery: to be agreed", "Delivery: to be agreed"},
    {7001, "Ref. 12", "Ref. 12"},
    {9101, "Mirten", "Mirten"},
    {9102, "", ""},
    {9, "6000", "6000"},
    {10, "6000", "6000"},
    {11, "", ""},
    {12, "", ""},
    {13, " 4210", " 4210"},
    {14, "1580+800", "1580"},
    {15, "1830 + 100", "1830 "},
    {16, "812", "812"},
    {151, "31.3", "31.3"},
    {17, "45 thermal-break series", "-"},
    {18, "Polyurethane", "Mineral wool"},
    {19, "AISI 304 stainless steel", "Without roof"},
    {20, "50", "50"},
    {21, "AISI 304 stainless steel", "AISI 304 stainless steel"},
    {22, "AISI 316 stainless steel", "AISI 316 stainless steel"},
    {23, "With technical compartment", "Without technical compartment"},
    {30, "Right", "Right"},
    {31, "Left", "Left"},
    {32, "Leakage class 1.0", "Leakage class 1.0"},
    {131, "Class 2", "Anodised aluminium"},
    {132, "AISI 304 stainless steel", "AISI 304 stainless steel"},
    {133, "Stainless steel", "Stainless steel"},
    {134, "AISI 316 stainless drip tray", "AISI 316 stainless drip tray"},
    {135, "Support feet", "No base frame"},
    {136, "Profiles not insulated", "-"},
    {137, "Screwed panels", "Screwed panels"},
    {138, "AISI 304 stainless screws", "AISI 304 stainless screws"},
    {139, "Wooden case", "Wooden case"},
    {140, "Without roof", "Insulated profiles"},
    {141, "Flat", "None"},
    {152, "Aluminium base frame", "Without base frame"},
    {170, "Panel thickness", "-"},
    {171, "mm:", ""},
    {172, "Profile", "-"},
    {173, "Weight", "Weight"},
    {174, "Dimensions", "Dimensions"},
    {175, "Inner insulation of the profiles", "-"},
    {521, "With lifting eyes", "With lifting eyes"},
    {522, "Aluminium base frame", "Without base frame"},
    {523, "Hygienic design", ""},
    {524, "to VDI 6022", ""},
    {525, "AHRI certification", ""},
    {526, "   ", ""},
    {527, "Accessories not included in the supply", ""},
    {1000, "Double-pitch roof", ""},
    {29, "12346 € + VAT", ""},
    {33, "Net total", ""},
    {494, "Prices in euro, VAT excluded", "Prices in euro, VAT excluded"},
    {495, "Net price", "List price"},
    {510, "Price", "Price"},
    {511, "Net total", "Total list"},
    {512, "AHU 1", ""},
    {513, "ZV03", ""},
    {514, "2", ""},
    {515, "€ 8,500.00", ""},
    {516, "20000 €", ""},
    {520, "10000 €", ""},
    {517, "3", "3"},
    {518, "35000 €", ""},
    {496, "No", "No"},
    {497, "", ""},
    {498, "", ""},
    {499, "", ""},
    {532, "Additional controls functions", "Controls notes"},
    {903, "Controls component prices", "Controls component prices"},
    {300, "", ""},
    {400, "", ""},
    {100, "First extra", ""},
    {101, "Second extra", ""},
    {102, "", ""},
    {117, "", ""},
    {200, "", ""},
    {201, "", ""},
    {207, "", ""},
    {210, "", ""},
    {211, "", ""},
    {301, "", ""},
    {302, "", ""},
    {317, "", ""},
    {401, "", ""},
    {417, "", ""},
    {4501, "", ""},
    {4517, "", ""},
    {900, "", ""},
    {901, "", ""},
    {920, "", ""},
    {950, "", ""},
    {331, "60", "60"},
    {338, "67", "67"},
    {339, "61", "61"},
    {370, "71", "71"},
    {371, "68", "68"},
    {375, "72", "72"},
    {376, "", ""},
    {0, "", ""},
    {99, "", ""},
    {9999, "", ""},
    {528, "", ""},
    {3330, "Panels class T3 - TB3", "Panels class T2 - TB1"},
    {9103, "NRVU;unidirectional;without heat recovery", "NRVU;unidirectional;without heat recovery"},
    };
    // The codes read of the process only the user's name and the controls
    // option; the profile's codes are left to the tests of the profile.
    DemoSections demo;
    // The demo has to open before any global is touched. A failed assertion leaves the test at
    // once, while the controls option is put back only by the last statement of the body.
    ASSERT_TRUE(demo.open());
    const zolva::test::ScopedState savedUser(AppState().m_strUserName);
    const double savedControls = GetOptionValue(QStringLiteral("REGOLAZIONE"));
    AppState().m_strUserName = QStringLiteral("Test user");
    SetOptionValue(QStringLiteral("REGOLAZIONE"), 0);
    demo.SetSize(3, 6000);
    COffer &u = *demo.unit;
    // The offer number joins the last two digits of the year to the number padded to four digits,
    // so 2026 and 42 print as 26-0042. In the bare state, where Progr is 0, code 1 is empty.
    u.Anno = 2026, u.Progr = 42;
    u.DataOfferta = QDateTime(QDate(2026, 3, 9), QTime(10, 30));
    u.RIFERIMENTO = QStringLiteral("Hospital wing B");
    // The position in this list decides the code: entry 0 prints under code 7, entry 1 under 6,
    // entry 2 under 4, entry 3 under 28, 519 and 7002, and entry 4 under 7001. Swapping two
    // entries swaps the printed texts.
    u.OfferHeaderTexts = {QStringLiteral("Attn. Rossi"), QStringLiteral("Via Roma 1"), QStringLiteral("ACME"),
                          QStringLiteral("Milano"), QStringLiteral("Ref. 12")};
    u.NOTETEC = QStringLiteral("Technical notes");
    u.AltezzaMacchina = 1830, u.Basamento = 2, u.Serie = 3, u.ESECUZIONE = 0, u.TIPOVENT = 1;
    // The fractions show the rounding: the weight 812.4 prints as 812 under code 16, and the hours
    // 31.25 print with one decimal as 31.3 under code 151.
    u.m_nUnitLength = 4210, u.m_dUnitWeight = 812.4, u.m_dLabourHours = 31.25;
    u.Isolante = 1, u.TETTOINCLINATO = 1, u.TIPOTETTO = 1, u.Costruzione = 3, u.SpessorePannelli = 2;
    u.MatInterno = 3, u.MatEsterno = 8, u.VanoTecnico = 1, u.latoispezione = 1, u.latoattacchi = 0;
    u.Anodizzato = 0, u.Viteria = 3, u.CLASSESERRANDE = 4, u.matBacinella = 8, u.profilatointerno = 2;
    u.chiusure = 3, u.VITERIAEBULL = 2, u.IMBALLO = 4, u.OCCHIELLI = 1, u.HYGIENE = 1, u.ARI = 1;
    u.Sconto = 0.85;
    // Code 29 rounds this price to whole euros, giving 12346, and is empty when the job prints no
    // prices.
    u.m_curUnitPrice = DoubleToCurrency(12345.67);
    u.m_arrExtraTexts = {QStringLiteral("First extra"), QStringLiteral("Second extra")};
    // Each cell gets its own level, so a mixed-up index shows. Codes from 331 run through the
    // first eight bands row by row: 370 is 39 further, row 4 and band 7, 60.4 + 4 + 7 = 71.4,
    // printed as 71. The ninth band follows from code 371, one code a row: 375 is row 4, 72.4,
    // printed as 72.
    for (int row = 0; row < 5; ++row)
        for (int band = 0; band < 9; ++band)
            u.m_SoundLevels[size_t(row)][size_t(band)] = 60.4 + row + band;
    // The two records give the totals of the print: 2 + 1 machines make the 3 of code 517, and 2 x
    // 10000 + 15000 make the 35000 of code 518. Code 516 is the current unit alone, 2 x 10000 =
    // 20000.
    infoQuota1 a, b;
    a.m_strReference = QStringLiteral("AHU 1"), a.m_strCode = QStringLiteral("ZV03"), a.m_nMachines = 2;
    a.m_curPrice = DoubleToCurrency(10000), a.m_dTransferPrice = 7000;
    a.m_bHasControls = 1, a.m_bSeparateControls = 1, a.m_dControlsPrice = 1500.4;
    b.m_strReference = QStringLiteral("AHU 2"), b.m_strCode = QStringLiteral("ZV05"), b.m_nMachines = 1;
    b.m_curPrice = DoubleToCurrency(15000), b.m_dTransferPrice = 9000;
    zolva::reports::PrintJob job;
    job.units = {a, b};
    // This is an index into the job's units, from 0. The bare pass sets it to 5, beyond the two
    // records, and the codes of the current unit are then empty, while the machine count of code
    // 517 still covers both.
    job.currentUnit = 0;
    job.currentModule = 0;
    job.options.prices = 1;
    job.currentControlsLine = 99;
    // The string starts as "stale" so that a code which forgets to write its result fails its pin.
    // The row flag is appended to the text, so a code that raises it fails too, as no pin expects
    // the suffix. The unit and the job are captured by reference, so later changes reach the same
    // lambda.
    const auto value = [&u, &job](int code) {
        QString v = QStringLiteral("stale");
        bool row = false;
        zolva::reports::GetReportValue(u, 0, QStringLiteral("/v%1").arg(code), v, &row, job);
        return row ? v + QStringLiteral("|row") : v;
    };
    // The priced texts have to be collected before the fields below change, because the lambda
    // reads the unit and the job as they are at the call.
    std::vector<QString> priced;
    for (const Pin &p : pins)
        priced.push_back(value(p.code));

    u.ESECUZIONE = 3, u.COMFORT = 1, job.options.prices = 0, u.Sconto = 1.0, u.Progr = 0, u.DataOfferta = QDateTime();
    u.TETTOINCLINATO = 0, u.Basamento = 1, u.Serie = 7, u.Isolante = 2, u.VanoTecnico = 0, u.Anodizzato = 1;
    u.HYGIENE = 0, u.ARI = 0, job.currentModule = 1, job.currentUnit = 5, job.currentControlsLine = 100;
    u.m_arrExtraTexts.clear();
    for (std::size_t i = 0; i < std::size(pins); ++i) {
        EXPECT_EQ(priced[i], QString::fromUtf8(pins[i].priced)) << pins[i].code;
        EXPECT_EQ(value(pins[i].code), QString::fromUtf8(pins[i].bare)) << pins[i].code;
    }
    // Outside a print no unit is reported, whatever a print reported before.
    for (const auto &[code, expected] : {std::pair{512, ""}, {517, "0"}}) {
        // Called without a row flag and a job, the function falls back to its defaults: no current
        // unit for code 512 and a machine count of 0 for code 517, although the job above still
        // holds two records.
        QString v = QStringLiteral("stale");
        zolva::reports::GetReportValue(u, 0, QStringLiteral("/v%1").arg(code), v);
        EXPECT_EQ(v, QString::fromLatin1(expected)) << code;
    }
    SetOptionValue(QStringLiteral("REGOLAZIONE"), savedControls);
}
