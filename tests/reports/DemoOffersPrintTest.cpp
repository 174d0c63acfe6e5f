// The demo's ready-made offers (data/databases/offerte/demo.sql) as a new
// user prints them: opened in the main window with the program's forms, the
// unit report written as PDF in Italian and in English, and read back by
// pdftotext. Each print speaks one language (no word that only the other
// language's texts use), the Ecodesign page says what the ErP pane says,
// the transport pieces add up to the unit's weight, and no page carries a
// placeholder figure. With ZOLVA_REPORT_SHOTS set, the PDFs are kept there.

#include "../ui/DemoFrameFixture.h"
#include "LanguageWords.h"
#include "app/SupplierLibraries.h"
#include "app/ZolvaApp.h"
#include "model/Offer.h"
#include "model/TransportPieces.h"
#include "pricing/PricingEngine.h"
#include "reports/PrnGridView.h"
#include "reports/ReportSheets.h"
#include "sections/fans/forms/VentilView.h"
#include "sections/other/forms/OtherSectionForms.h"
#include "sections/recovery/forms/RecoveryForms.h"
#include "support/PdfProbe.h"
#include "support/TestDatabase.h"
#include "ui/WorkspaceBars.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTreeWidget>

#include <cmath>

namespace {

class DemoOffersPrint : public zolva::test::DemoFrameTest {
protected:
    void RegisterForms() override
    {
        RegisterOtherSectionForms();
        section_forms::RegisterFanForms();
        section_forms::RegisterRecoveryForms();
    }
    void SetUp() override
    {
        DemoFrameTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        ASSERT_TRUE(zolva::suppliers::LoadComefriLibrary(QString(), QStringLiteral(ZOLVA_DEMO_DIR)));
        ASSERT_TRUE(zolva::suppliers::SetupHoval({}, QStringLiteral(ZOLVA_DEMO_DIR)));
        m_reports = theApp.m_strReportPath;
        theApp.m_strReportPath = QStringLiteral(ZOLVA_SOURCE_DIR "/data/templates/");
        InstallReportSheets();
        // The interface speaks Italian, as the demo profile has it.
        ASSERT_TRUE(AppLanguage().Open(QStringLiteral("Italiano")));
        QFile script(zolva::test::DataScript(QStringLiteral("offerte/demo.sql")));
        ASSERT_TRUE(script.open(QIODevice::ReadOnly));
        for (const QByteArray &line : script.readAll().split('\n')) {
            if (line.startsWith("INSERT INTO ") && !line.startsWith("INSERT INTO VERSIONE")) {
                ASSERT_TRUE(m_db->ExecRaw(QString::fromUtf8(line)));
            }
        }
        const QString shots = qEnvironmentVariable("ZOLVA_REPORT_SHOTS");
        m_out = shots.isEmpty() ? m_dir.path() : shots;
        QDir().mkpath(m_out);
    }
    void TearDown() override
    {
        theApp.m_strReportPath = m_reports;
        DemoFrameTest::TearDown();
        zolva::suppliers::UnloadSupplierLibraries();
    }

    // Opens the demo's n-th unit (1-based, in the order of the script's
    // rows, whatever ids its builder's saves gave them) as the offer chooser does.
    void Open(int n)
    {
        COffer &o = Unit();
        const int unitRow = m_db->Value(QStringLiteral("SELECT IDOfferRighe FROM OFFERTE_RIGHE ORDER BY IDOfferRighe "
                                                       "LIMIT 1 OFFSET ?"),
                                        {n - 1}).toInt();
        const int offerId = m_db->Value(QStringLiteral("SELECT IDOffer FROM OFFERTE_RIGHE WHERE IDOfferRighe = ?"),
                                        {unitRow}).toInt();
        ASSERT_TRUE(o.OpenOffer(offerId, unitRow)) << qPrintable(boxes());
        ASSERT_TRUE(frame->LoadCurrentUnit(nullptr)) << qPrintable(boxes());
        ASSERT_TRUE(o.IsUnitCalculated()) << qPrintable(boxes());
    }
    // The unit report in a print language, as a PDF; its text.
    QString Print(const QString &language, const QString &name)
    {
        COffer &o = Unit();
        EXPECT_TRUE(AppPrintLanguage().Open(language));
        o.m_bPrintFanGraph = 1; // the print dialog's choices of a unit print with its fan pages
        o.m_bPrintDrawing = 1;
        o.m_bPrintPrices = 0;
        o.m_arrQuote1.clear();
        CPrnGridView view;
        view.SetOffer(&o);
        view.OnInitialUpdate();
        doc->BuildUnitReport(&view, 0, nullptr);
        const QString pdf = m_out + QLatin1Char('/') + name + QLatin1Char('-') + language + QStringLiteral(".pdf");
        EXPECT_TRUE(view.WritePdf(pdf).ok());
        return zolva::test::pdfText(pdf);
    }
    // The ErP pane's verdict line.
    QString PaneVerdict()
    {
        auto *pane = frame->findChild<CWorkspacePropsBar *>();
        if (!pane)
            return QString();
        pane->FillErpProperties(&Unit(), true);
        QTreeWidgetItem *first = pane->topLevelItem(0);
        return first && first->childCount() > 0 ? first->child(0)->text(1) : QString();
    }

    zolva::test::TempDir m_dir;
    QString m_out, m_reports;
    ScopedPricingEngine engine;
};

// "Sezione di trasporto 2  212 kg" and its English twin: the pieces' weights.
std::vector<double> PieceWeights(const QString &text, const QString &label)
{
    std::vector<double> out;
    const QRegularExpression line(QRegularExpression::escape(label) + QStringLiteral(" \\d+\\s+(\\d+) kg"));
    for (auto it = line.globalMatch(text); it.hasNext();)
        out.push_back(it.next().captured(1).toDouble());
    return out;
}

} // namespace

INSTANTIATE_TEST_SUITE_P(Engines, DemoOffersPrint, ::testing::Values(zolva::test::Engine::Sqlite),
                         zolva::test::EngineTestName);

TEST_P(DemoOffersPrint, EachPrintSpeaksOneLanguageAndItsPiecesMakeTheUnit)
{
    const zolva::test::DemoWordLists words =
        zolva::test::DemoLanguageWords(catalogue->dir.file(QStringLiteral("LANGUAGE.MDB")));
    ASSERT_GT(words.italian.size(), 100);
    ASSERT_GT(words.english.size(), 100);
    const struct {
        int row;
        const char *name;
    } units[] = {{1, "plate"}, {2, "rotary"}};
    for (const auto &u : units) {
        SCOPED_TRACE(u.name);
        Open(u.row);
        if (HasFatalFailure())
            return;
        COffer &o = Unit();
        const QStringList userTexts{o.RIFERIMENTO, o.sigla, o.siglaRip};
        const double weight = o.m_dUnitWeight;
        ASSERT_GT(weight, 0.0);
        for (const auto &[language, foreign] : {std::pair{QStringLiteral("Italiano"), &words.english},
                                                std::pair{QStringLiteral("English"), &words.italian}}) {
            SCOPED_TRACE(language.toStdString());
            const QString text = Print(language, QString::fromLatin1(u.name));
            const QStringList found = zolva::test::ForeignWords(text, *foreign, userTexts);
            EXPECT_TRUE(found.isEmpty()) << qPrintable(found.join(QLatin1Char('\n')));

            // The header's transport pieces: every module in one of them.
            const std::vector<double> pieces = PieceWeights(text, AppPrintLanguage().GetText(90998));
            ASSERT_FALSE(pieces.empty()) << qPrintable(text.left(3000));
            double sum = 0.0;
            for (double w : pieces)
                sum += w;
            EXPECT_NEAR(sum, weight, 0.5 * double(pieces.size())) << "pieces of a " << weight << " kg unit";
            EXPECT_TRUE(text.contains(QStringLiteral("%1").arg(std::lround(weight)))) << "the unit's weight is printed";

            // No placeholder figure where a value is not known.
            static const QRegularExpression placeholder(QStringLiteral("(^|\\s)-(100|99|1|1[.,]0001)(\\s|$)"));
            const QRegularExpressionMatch hit = placeholder.match(text);
            EXPECT_FALSE(hit.hasMatch()) << qPrintable(text.mid(std::max<qsizetype>(0, hit.capturedStart() - 80), 160));
        }
    }
}

TEST_P(DemoOffersPrint, TheEcodesignPageSaysWhatTheErpPaneSays)
{
    struct Seen {
        int compliance;
        QString pane;
    };
    std::vector<Seen> seen;
    const zolva::test::DemoWordLists words =
        zolva::test::DemoLanguageWords(catalogue->dir.file(QStringLiteral("LANGUAGE.MDB")));
    for (int row : {1, 2}) {
        SCOPED_TRACE(row);
        Open(row);
        if (HasFatalFailure())
            return;
        COffer &o = Unit();
        // As stored the demo asks for no Ecodesign check: the page says so
        // and claims nothing, the pane shows no compliance either.
        ASSERT_EQ(o.ECO, 0);
        QString text = Print(QStringLiteral("Italiano"), QStringLiteral("eco-off-%1").arg(row));
        EXPECT_TRUE(text.contains(AppPrintLanguage().GetText(911160)));
        EXPECT_FALSE(text.contains(AppPrintLanguage().GetText(977025)));
        EXPECT_EQ(PaneVerdict(), AppLanguage().GetText(911148));

        // With the check asked for, as the wizard's Ecodesign box sets it.
        o.ECO = 1;
        const int c = o.CheckErpCompliance();
        const bool compliant = c == 2; // the 2018 rules are in force
        seen.push_back({c, PaneVerdict()});
        EXPECT_EQ(seen.back().pane, AppLanguage().GetText(compliant ? 911165 : 911148));
        for (const QString &language : {QStringLiteral("Italiano"), QStringLiteral("English")}) {
            SCOPED_TRACE(language.toStdString());
            text = Print(language, QStringLiteral("eco-on-%1").arg(row));
            const QStringList found = zolva::test::ForeignWords(
                text, language == QLatin1String("English") ? words.italian : words.english, {o.RIFERIMENTO, o.sigla});
            EXPECT_TRUE(found.isEmpty()) << qPrintable(found.join(QLatin1Char('\n')));
            const QString verdict = AppPrintLanguage().GetText(compliant ? 911111 : 911113);
            EXPECT_TRUE(text.contains(verdict)) << qPrintable(verdict);
            EXPECT_EQ(text.contains(AppPrintLanguage().GetText(911159)), compliant);
            EXPECT_FALSE(text.contains(AppPrintLanguage().GetText(compliant ? 911113 : 911111)));
            // The figures the verdict rests on: the recovery efficiency and
            // the SFPint against its limit.
            QString sfp;
            o.GetReportValue(0, QStringLiteral("/v9105"), sfp);
            EXPECT_TRUE(text.contains(QString::asprintf("%.1f", o.m_dErpRecoveryEfficiency)));
            EXPECT_TRUE(text.contains(sfp)) << qPrintable(sfp);
            EXPECT_FALSE(sfp.endsWith(QLatin1String("/ 0"))) << "a limit of 0 is no limit";
            EXPECT_TRUE(text.contains(AppPrintLanguage().GetText(979682)));
        }
        o.ECO = 0;
    }
    ASSERT_EQ(seen.size(), 2u);
}
