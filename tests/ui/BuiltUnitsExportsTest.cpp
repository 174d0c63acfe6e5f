// What the program writes for units of every palette kind built in the
// window from scratch, read back as their users read them: the unit print
// previewed with every drawing option of the print dialog and printed to a
// PDF file, in Italian and in English (pdftotext), and the offer's DXF
// export (ezdxf's audit); a drawing that cannot be written is not reported
// saved. The demo offers' own prints are held in
// tests/reports/DemoOffersPrintTest.cpp.

#include "BuiltUnitsFixture.h"

#include "PrintToFile.h"

#include "../drawings/DxfAudit.h"
#include "dialogs/DlgRegolazioneSheet.h"
#include "model/TransportPieces.h"
#include "platform/Options.h"
#include "support/PdfProbe.h"
#include "ui/OfferOutputs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QScopeGuard>

#include <algorithm>

using namespace frame_ids;

namespace {

class BuiltUnitsExports : public zolva::test::BuiltUnits {
protected:
    void RegisterForms() override
    {
        BuiltUnits::RegisterForms();
        RegisterDrawingPanes();
    }
    void SetUp() override
    {
        // The drawings the prints make, under the installation's dwg/ folder
        // as the program makes them.
        drawings.settings.currentDir = m_install.path();
        SetDrawingSettings(drawings.settings);
        QDir().mkpath(m_install.file(QStringLiteral("dwg")));
        BuiltUnits::SetUp();
    }
    void TearDown() override
    {
        SetReportOutput(nullptr);
        BuiltUnits::TearDown();
    }
    // The unit's print preview in a print language, with the unit's drawing,
    // its CAD sheet, its fan pages and the controls diagram ticked, printed
    // to a file; its text.
    QString PrintTheUnit(const QString &language)
    {
        driver.Then("print all", [language](QWidget *modal) {
            for (int id : {1168, 1174, 1346, 1176}) {
                auto *box = modal->findChild<QCheckBox *>(QStringLiteral("check%1").arg(id));
                ASSERT_NE(box, nullptr) << id;
                box->setChecked(true);
            }
            auto *languages = modal->findChild<QComboBox *>(QStringLiteral("combo1023"));
            ASSERT_NE(languages, nullptr);
            ASSERT_GE(languages->findText(language), 0) << qPrintable(language);
            languages->setCurrentIndex(languages->findText(language));
            zolva::test::PressOk(modal);
        });
        m_output.file = m_install.file(QStringLiteral("unit-%1.pdf").arg(language));
        SetReportOutput(&m_output);
        Command(ID_UNIT_PRINT_PREVIEW);
        EXPECT_TRUE(driver.Done()) << qPrintable(driver.Pending() + QLatin1Char('\n') + boxes());
        SetReportOutput(nullptr);
        return zolva::test::pdfText(m_output.file, 0, 0, true);
    }
    zolva::test::PrintToFile m_output;
};

} // namespace

ZOLVA_OFFERTE_ENGINES(BuiltUnitsExports);

// Each unit's print names its unit in the print's language, lists each of
// its transport pieces (up to eight), prints a sheet for every section that
// has one and says nothing of those that have none (a fan's plenum of no
// length at its line's end); the controls diagram ticked for a unit without
// controls draws none and reports no failure.
TEST_P(BuiltUnitsExports, EachUnitsPrintNamesItsUnitAndPiecesAndLeavesNoSectionUnexplained)
{
    if (GetParam() != zolva::test::Engine::Sqlite)
        GTEST_SKIP() << "the prints are the same on every engine";
    // The thermal-break units' titles (executions 2 and 4): the series in
    // the print's language before the catalogue's code; the others' the
    // unit's designation.
    const std::map<std::pair<std::string, QString>, QString> thermalBreak = {
        {{"three dampers", QStringLiteral("Italiano")}, QStringLiteral("Taglio termico ZVE 30")},
        {{"three dampers", QStringLiteral("English")}, QStringLiteral("Thermal-break ZVE 30")},
        {{"run-around coil", QStringLiteral("Italiano")}, QStringLiteral("Taglio termico ZV 30")},
        {{"run-around coil", QStringLiteral("English")}, QStringLiteral("Thermal-break ZV 30")},
    };
    for (const UnitCase &c : Units()) {
        SCOPED_TRACE(c.name);
        BuildCase(c);
        if (HasFatalFailure())
            return;
        ASSERT_EQ(Unit().REGOLAZIONE, 0) << "the units are built without controls";
        for (const QString &language : {QStringLiteral("Italiano"), QStringLiteral("English")}) {
            SCOPED_TRACE(qPrintable(language));
            m_boxes.clear();
            const QString text = PrintTheUnit(language);
            ASSERT_FALSE(text.isEmpty()) << qPrintable(boxes());
            EXPECT_FALSE(m_boxes.texts().contains(AppLanguage().GetText(911501))) << qPrintable(boxes());
            EXPECT_FALSE(text.contains(AppPrintLanguage().GetText(979726).trimmed()))
                << "a section printed without its sheet:\n"
                << qPrintable(text.mid(text.indexOf(AppPrintLanguage().GetText(979726).trimmed()), 80));
            const auto own = thermalBreak.find({c.name, language});
            EXPECT_EQ(own != thermalBreak.end(), Unit().ESECUZIONE == 2 || Unit().ESECUZIONE == 4);
            const QString title = AppPrintLanguage().GetText(90080) + QStringLiteral(" - ") +
                                  (own != thermalBreak.end() ? own->second : Unit().sigla.trimmed()) + QLatin1Char(' ');
            EXPECT_TRUE(text.contains(title)) << qPrintable(title) << "\n" << qPrintable(text.left(400));
            // Every transport piece of the unit, with its weight.
            QStringList printed, pieces;
            const QRegularExpression piece(QRegularExpression::escape(AppPrintLanguage().GetText(90998)) +
                                           QStringLiteral(" (\\d+)\\s+(\\d+) kg"));
            for (auto it = piece.globalMatch(text); it.hasNext();) {
                const auto m = it.next();
                printed << m.captured(1) + QLatin1Char(' ') + m.captured(2);
            }
            for (const TransportPiece &p : TransportPieces(Unit()))
                pieces << QString::asprintf("%d %.0f", int(pieces.size()) + 1, p.weight);
            EXPECT_GT(pieces.size(), 0);
            EXPECT_EQ(printed.join(QStringLiteral(", ")).toStdString(), pieces.join(QStringLiteral(", ")).toStdString());
        }
    }
}

// In an edition with controls, a unit given its controls in the controls
// sheet prints its own drawing on the CAD sheet's page and its controls
// diagram, with the drawing's title block, on the diagram's page.
TEST_P(BuiltUnitsExports, AUnitWithControlsPrintsItsDrawingAndItsControlsDiagramEachOnItsPage)
{
    if (GetParam() != zolva::test::Engine::Sqlite)
        GTEST_SKIP() << "the prints are the same on every engine";
    const auto kept = WithControls();
    BuildCase(Units()[2]); // the plate unit
    if (HasFatalFailure())
        return;
    Command(ID_CONTROLS_SHEET);
    auto *sheet = frame->findChild<CDlgRegolazioneSheet *>();
    ASSERT_NE(sheet, nullptr);
    QCheckBox *apply = sheet->OptionsPage()->Check(1827);
    if (!apply->isChecked())
        apply->click();
    sheet->OkButton()->click();
    QApplication::processEvents();
    ASSERT_EQ(Unit().REGOLAZIONE, 1) << qPrintable(boxes());
    ASSERT_FALSE(PriceWithF3().isEmpty());
    Save();
    if (HasFatalFailure())
        return;

    ASSERT_FALSE(PrintTheUnit(QStringLiteral("Italiano")).isEmpty()) << qPrintable(boxes());
    QString cad, diagram;
    for (int page = 1; page <= int(zolva::test::pdfPageImages(m_output.file).size()); ++page) {
        const QString text = zolva::test::pdfText(m_output.file, page, page);
        if (text.contains(AppPrintLanguage().GetText(977047)))
            cad = text;
        if (text.contains(AppPrintLanguage().GetText(987013)))
            diagram = text;
    }
    ASSERT_FALSE(cad.isEmpty());
    ASSERT_FALSE(diagram.isEmpty());
    // The unit's length is the drawing's overall dimension.
    const QString length = QString::number(Unit().m_nUnitLength);
    EXPECT_TRUE(cad.contains(length)) << qPrintable(length) << "\n" << qPrintable(cad);
    EXPECT_TRUE(diagram.contains(AppPrintLanguage().GetText(911000))) << qPrintable(diagram);
    EXPECT_FALSE(diagram.contains(length)) << qPrintable(diagram);
}

// A drawing that cannot be written (a file stands where its folder would)
// is said so, never reported saved: "Esporta DXF", and the unit print with
// "Salva file Cad".
TEST_P(BuiltUnitsExports, ADrawingThatCannotBeWrittenIsNotReportedSaved)
{
    if (GetParam() != zolva::test::Engine::Sqlite)
        GTEST_SKIP() << "the drawings are the same on every engine";
    BuildCase(Units().front());
    if (HasFatalFailure())
        return;
    const QString offer = offer_outputs::OfferName(Unit());
    const auto block = [](const QString &path) {
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << qPrintable(path);
    };
    const auto saved = [this] {
        const QStringList shown = m_boxes.texts();
        return std::any_of(shown.begin(), shown.end(), [](const QString &box) { return box.startsWith(LookupText(132800)); });
    };
    block(m_install.file(QStringLiteral("export")));
    m_boxes.clear();
    Command(ID_EXPORT_DWG);
    EXPECT_FALSE(saved()) << qPrintable(boxes());
    EXPECT_TRUE(m_boxes.texts().contains(LookupText(132980))) << qPrintable(boxes());
    EXPECT_TRUE(QDir(m_install.file(QStringLiteral("export/") + offer)).isEmpty());

    block(m_install.file(QStringLiteral("dwg/") + offer));
    driver.Then("print all", [](QWidget *modal) {
        auto *box = modal->findChild<QCheckBox *>(QStringLiteral("check1175"));
        ASSERT_NE(box, nullptr);
        box->setChecked(true);
        zolva::test::PressOk(modal);
    });
    m_output.file = m_install.file(QStringLiteral("unit.pdf"));
    SetReportOutput(&m_output);
    m_boxes.clear();
    Command(ID_UNIT_PRINT_PREVIEW);
    ASSERT_TRUE(driver.Done()) << qPrintable(driver.Pending() + QLatin1Char('\n') + boxes());
    EXPECT_FALSE(saved()) << qPrintable(boxes());
    EXPECT_FALSE(m_boxes.texts().isEmpty()) << "the failure is told";
}

// "Esporta DXF" of each unit: one drawing per copy, named by the offer and
// the designation (a unit without a reference ends the name there), which
// another CAD program reads without a fault.
TEST_P(BuiltUnitsExports, EachUnitsDxfExportIsNamedByItsUnitAndReadsBack)
{
    if (GetParam() != zolva::test::Engine::Sqlite)
        GTEST_SKIP() << "the drawings are the same on every engine";
    for (const UnitCase &c : Units()) {
        SCOPED_TRACE(c.name);
        BuildCase(c);
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(Unit().RIFERIMENTO.trimmed().isEmpty()) << "the units are built without a reference";
        const QString offer = offer_outputs::OfferName(Unit());
        const QString folder = m_install.file(QStringLiteral("export/") + offer);
        QDir(folder).removeRecursively();
        m_boxes.clear();
        Command(ID_EXPORT_DWG);
        ASSERT_TRUE(m_boxes.texts().value(0).startsWith(LookupText(132800))) << qPrintable(boxes());
        const QStringList files = QDir(folder).entryList(QDir::Files);
        EXPECT_EQ(files.join(QLatin1Char('|')).toStdString(),
                  QStringLiteral("%1-%2.dxf").arg(offer, Unit().sigla.trimmed()).toStdString());
        for (const QString &file : files)
            EXPECT_EQ(zolva::test::AuditDxf(QDir(folder).filePath(file)).toStdString(), "") << qPrintable(file);
    }
}
