#pragma once

// A main window over the demo catalogue and a fresh offers database, as the
// section walks drive it: the program's section kinds, the main window's
// forms and the suite's own (RegisterForms), and no dialogs.

#include "../pricing/DemoCatalogueTest.h"
#include "../reports/LanguageWords.h"
#include "../sections/other/DemoSections.h"
#include "sections/common/SupplierLibraries.h"
#include "ui/TabFormView.h"
#include "reports/forms/ReportForms.h"
#include "sections/coils/forms/BatteriaBaseView.h"
#include "sections/fans/forms/VentilView.h"
#include "sections/filters/forms/FiltriView.h"
#include "sections/forms/OtherSectionForms.h"
#include "sections/recovery/forms/RecoveryForms.h"
#include "db/CachedTables.h"
#include "db/DatabaseVersion.h"
#include "db/Language.h"
#include "db/TextLookup.h"
#include "model/EngineHooks.h"
#include "model/SectionFactory.h"
#include "model/SectionTypes.h"
#include "sections/coils/BatteriaSect.h"
#include "model/WindowMessages.h"
#include "platform/AppState.h"
#include "platform/ToolkitTranslations.h"
#include "pricing/PriceSheet.h"
#include "support/HeadlessBuild.h"
#include "support/OfferteFixture.h"
#include "support/TempDir.h"
#include "support/TestDrawingHooks.h"
#include "support/WindowMessages.h"
#include "ui/FrameDialogs.h"
#include "ui/MainFrame.h"
#include "ui/OfferOutputs.h"
#include "ui/SectionForms.h"
#include "ui/ZolvaDoc.h"

#include <QApplication>
#include <QDateTime>
#include <QFile>

#include <algorithm>

#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace zolva::test {

// A descendant of a class the meta-object system does not know (findChild
// would take any widget for it).
template <class T>
T *DescendantOf(QObject *parent)
{
    for (QObject *child : parent->findChildren<QObject *>())
        if (auto *found = dynamic_cast<T *>(child))
            return found;
    return nullptr;
}

class DemoFrameTest : public DemoCatalogueTest {
protected:
    // The forms of the kinds the suite walks.
    virtual void RegisterForms() = 0;
    // The forms a user's road walks: the filters', the other kinds', the
    // coils', the recoveries' and the fans', and the reports' windows.
    static void RegisterRoadForms()
    {
        section_forms::RegisterFilterForms();
        RegisterOtherSectionForms();
        RegisterCoilForms();
        section_forms::RegisterRecoveryForms();
        section_forms::RegisterFanForms();
        RegisterReportForms();
    }
    // The forms of a plate unit's kinds: the filters', the fans', the
    // recoveries' and the other kinds'.
    static void RegisterPlateUnitForms()
    {
        RegisterOtherSectionForms();
        section_forms::RegisterFanForms();
        section_forms::RegisterFilterForms();
        section_forms::RegisterRecoveryForms();
    }
    // The suppliers' libraries as the program's start-up loads them from the
    // demo installation; the test unloads them in its TearDown.
    static void LoadDemoSupplierLibraries()
    {
        zolva::suppliers::SupplierStartup suppliers;
        suppliers.installationFolder = QStringLiteral(ZOLVA_DEMO_DIR);
        QString failure;
        ASSERT_TRUE(zolva::suppliers::InitSupplierLibraries(suppliers, &failure)) << qPrintable(failure);
    }

    void SetUp() override
    {
        DemoCatalogueTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        ResetSectionCreators(); // the program's kinds
        SetTextLookup([](int id) { return AppLanguage().GetText(id); });
        section_forms::Clear();
        section_forms::RegisterMainWindowForms();
        RegisterForms();
        SetFrameDialogs(&dialogs);
        doc = std::make_unique<CZolvaDoc>();
        frame = std::make_unique<CMainFrame>(doc.get());
        frame->resize(1400, 900);
        frame->show();
        QApplication::processEvents();
    }
    void TearDown() override
    {
        if (m_exeVersion)
            AppState().m_strExeVer = *m_exeVersion;
        if (m_maxSize)
            CatalogueBlocks().m_nMaxIdMacchina = *m_maxSize;
        frame.reset();
        doc.reset();
        SetFrameDialogs(nullptr);
        section_forms::Clear();
        SetTextLookup({});
        DemoCatalogueTest::TearDown();
        if (m_levelsSet) {
            if (m_levels.isNull())
                qunsetenv("ZOLVA_REGISTRY");
            else
                qputenv("ZOLVA_REGISTRY", m_levels);
        }
    }
    // The machine registry's user levels (KEY001, KYIOPelva) of this test;
    // the frame reads them when it prunes its bars and menus.
    void SetLevels(unsigned key001, unsigned kyioPelva)
    {
        if (!m_levelsSet)
            m_levels = qgetenv("ZOLVA_REGISTRY");
        m_levelsSet = true;
        QFile f(m_registry.file(QStringLiteral("registry.ini")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(QStringLiteral("[Software\\375116\\Options]\n\"KEY001\"=dword:%1\n\"KYIOPelva\"=dword:%2\n")
                    .arg(key001, 8, 16, QLatin1Char('0'))
                    .arg(kyioPelva, 8, 16, QLatin1Char('0'))
                    .toLatin1());
        f.close();
        qputenv("ZOLVA_REGISTRY", f.fileName().toLocal8Bit());
    }
    COffer &Unit() { return *doc->GetOffer(); }
    // A unit of a new offer for the customer given: series 1, panel code 1,
    // demo size `size` with the supply flow given (the return 80 % of it).
    void StartUnit(const QString &customer, int execution, int size, int flow)
    {
        COffer &u = Unit();
        u.OfferHeaderTexts = {customer, QString(), QString(), QString(), QString()};
        u.DataOfferta = QDateTime(QDate(2026, 12, 29), QTime(9, 0));
        u.ESECUZIONE = execution;
        u.Serie = u.m_nBaseSerie = 1;
        u.SpessorePannelli = u.m_nBasePanelCode = 1;
        SetDemoSize(u, size, flow);
    }
    // A new unit with no sections, as the wizard's size choice leaves it:
    // sized, its module length set and its structure priced.
    void StartSizedUnit(const QString &customer, int execution, int size, int flow)
    {
        COffer &u = Unit();
        u.ResetUnit(false);
        u.DeleteAllSections();
        StartUnit(customer, execution, size, flow);
        u.UpdateMaxModuleLength();
        PricingHooks().LoadStructurePrices(u);
    }
    // A unit as a designer builds it: demo size 3, its supply flow, its
    // copies and its sections in order.
    struct UnitDesign {
        const char *reference;
        int flow;
        int copies;
        std::vector<int> sections;
    };
    // The units stored as one new offer, each built and calculated as a
    // designer would; the offer opened again afterwards, no unit shown.
    void StoreDesignedOffer(const std::vector<UnitDesign> &designs, int &offerId)
    {
        COffer &u = Unit();
        bool first = true;
        for (const UnitDesign &d : designs) {
            if (!first)
                u.DeleteAllSections();
            StartUnit(QStringLiteral("Bianchi Clima"), 0, 3, d.flow);
            u.PosRipresa = -1;
            u.RIFERIMENTO = QString::fromLatin1(d.reference);
            u.NMACCHINE = d.copies;
            u.UpdateMaxModuleLength();
            for (int type : d.sections) {
                ASSERT_NE(u.AddSection(type, -1), nullptr) << type;
                u.UpdateSectionLayout(false);
            }
            RunDesignerCommands(u);
            zolva::pricing::CalcPriceSheet(u, false, nullptr);
            u.ApplySaveChoice(first ? zolva::platform::OfferSaveChoice::NewOffer
                                    : zolva::platform::OfferSaveChoice::NewUnitInOffer);
            ASSERT_TRUE(u.SaveOffer(nullptr)) << qPrintable(boxes());
            first = false;
        }
        offerId = u.IDOffer;
        u.ResetUnit(false);
        ASSERT_TRUE(u.OpenOffer(offerId, -1)) << qPrintable(boxes());
        ASSERT_EQ(u.m_arrRigheOfferta.size(), designs.size());
        u.IDOfferRighe = -1;
        m_boxes.clear();
    }
    // The unit of row `index` opened in the main window, with its views,
    // and priced.
    void OpenInTheWindow(int index)
    {
        COffer &u = Unit();
        const int row = u.m_arrRigheOfferta[size_t(index)].m_nIdOfferRighe;
        const double discount = u.Sconto;
        const QDateTime date = u.DataOfferta;
        u.ResetUnit(false);
        u.Sconto = discount;
        u.DataOfferta = date;
        ASSERT_TRUE(u.LoadUnit(row));
        u.IDOfferRighe = row;
        ASSERT_TRUE(frame->LoadCurrentUnit(nullptr)) << qPrintable(boxes());
        ASSERT_GT(frame->SectionViewCount(), 0);
        u.UpdateMaxModuleLength();
        ASSERT_GT(offer_outputs::UnitPrice(u), 0.0) << qPrintable(boxes());
    }
    // The section's form as the main window shows it after a click on it.
    template <typename View>
    View *ShownPage(CBaseSect *section)
    {
        frame->send(zolva::platform::Window::MainFrame, UM_SHOW_SECTION_VIEW, quintptr(section->GetPosition() - 1), 0);
        doc->UpdateAllViews(nullptr, HINT_VIEWS_RELOAD);
        QApplication::processEvents();
        for (CTabFormView *tabs : frame->SectionViews())
            if (auto *page = tabs ? dynamic_cast<View *>(tabs->widget(0)) : nullptr; page && page->isVisible())
                return page;
        return nullptr;
    }

    // Opens the unit of the given row id.
    void OpenRow(int unitRow)
    {
        COffer &o = Unit();
        const int offerId = m_db->Value(QStringLiteral("SELECT IDOffer FROM OFFERTE_RIGHE WHERE IDOfferRighe = ?"),
                                        {unitRow}).toInt();
        ASSERT_TRUE(o.OpenOffer(offerId, unitRow)) << qPrintable(boxes());
        ASSERT_TRUE(frame->LoadCurrentUnit(nullptr)) << qPrintable(boxes());
        ASSERT_TRUE(o.IsUnitCalculated()) << qPrintable(boxes());
    }
    // A unit of the kinds given on demo size 3 (5000 m³/h), built and
    // calculated as a designer would (the sections with an upper mark on
    // the return line), saved in the offer of the first one and opened
    // again through the window: its unit row.
    int StoreUnit(const QString &reference, const std::vector<std::pair<int, bool>> &kinds)
    {
        COffer &u = Unit();
        const bool first = m_storedOffer < 0;
        if (!first) {
            EXPECT_TRUE(u.OpenOffer(m_storedOffer, -1));
            u.DeleteAllSections();
        }
        StartUnit(QStringLiteral("Bianchi Clima"), 0, 3, 5000);
        u.RIFERIMENTO = reference;
        u.sigla = u.siglaRip = QStringLiteral("ZV 30"); // the wizard's code of size 3
        u.OfferTerms = {}; // the defaults, in the print language
        u.UpdateMaxModuleLength();
        for (const auto &[type, upper] : kinds) {
            CBaseSect *s = u.AddSection(type, -1);
            EXPECT_NE(s, nullptr) << type;
            if (!s)
                continue;
            s->SetUpperLevel(upper);
            u.UpdateSectionLayout(false);
            if (auto *coil = dynamic_cast<CBatteriaRecuperoSect *>(s))
                zolva::test::SetUpRunAroundCoil(*coil, 0, 4000.0);
        }
        zolva::test::RunDesignerCommands(u);
        zolva::pricing::CalcPriceSheet(u, false, nullptr);
        u.ApplySaveChoice(first ? zolva::platform::OfferSaveChoice::NewOffer
                                : zolva::platform::OfferSaveChoice::NewUnitInOffer);
        EXPECT_TRUE(u.SaveOffer(nullptr)) << qPrintable(boxes());
        m_storedOffer = u.IDOffer;
        return u.IDOfferRighe;
    }
    // The demo installation's supplier libraries: the coil program, the
    // fans' and the plate exchangers'.
    void LoadDemoSuppliers()
    {
        ASSERT_TRUE(zolva::suppliers::LoadCalcLibrary(QStringLiteral(ZOLVA_DEMO_DIR)));
        ASSERT_TRUE(zolva::suppliers::LoadComefriLibrary(QString(), QStringLiteral(ZOLVA_DEMO_DIR)));
        ASSERT_TRUE(zolva::suppliers::SetupHoval({}, QStringLiteral(ZOLVA_DEMO_DIR)));
    }
    // The window in `language`, with the locale that language brings: the
    // demo's words of the other language, which its texts must not hold.
    const QSet<QString> &SpeakLanguage(const QString &language)
    {
        if (m_demoWords.italian.isEmpty())
            m_demoWords = zolva::test::DemoLanguageWords(catalogue->dir.file(QStringLiteral("LANGUAGE.MDB")));
        EXPECT_TRUE(AppLanguage().Open(language));
        AppState().m_strLanguage = language;
        zolva::platform::InstallToolkitTranslation(language);
        QLocale::setDefault(zolva::platform::InterfaceLocale(language, QLocale::c()));
        if (frame)
            frame->OnLanguageChanged();
        return language == QLatin1String("English") ? m_demoWords.italian : m_demoWords.english;
    }
    // The units of every palette kind besides the demo offers' recoveries,
    // as a designer builds them (StoreUnit): boxes and filters (0), coils
    // and humidifiers (1), a three-damper box with an upper return line (2).
    // The unit's name and row.
    std::pair<QString, int> StoreEveryKindUnit(int which)
    {
        switch (which) {
        case 0:
            return {QStringLiteral("boxes-filters"),
                    StoreUnit(QStringLiteral("Every kind: boxes and filters"),
                              {{SECT_MIXING_BOX_1, false}, {SECT_CARBON_FILTER, false}, {SECT_CELL_FILTER, false},
                               {SECT_BAG_FILTER, false}, {SECT_CELL_BAG_FILTER, false}, {SECT_ABSOLUTE_FILTER, false},
                               {SECT_SILENCER, false}, {SECT_PLENUM, false}, {SECT_INSPECTION, false},
                               {SECT_CUSTOM, false}, {SECT_FAN, false}})};
        case 1:
            return {QStringLiteral("coils-humidifiers"),
                    StoreUnit(QStringLiteral("Every kind: coils and humidifiers"),
                              {{SECT_MIXING_BOX_2, false}, {SECT_COOLING_COIL, false}, {SECT_HEATING_COIL, false},
                               {SECT_DX_COIL, false}, {SECT_CONDENSER_COIL, false}, {SECT_ELECTRIC_HEATER, false},
                               {SECT_RECOVERY_COIL, false}, {SECT_STEAM_HUMIDIFIER, false},
                               {SECT_PACK_HUMIDIFIER, false}, {SECT_NOZZLE_HUMIDIFIER, false}, {SECT_FAN, false}})};
        default:
            return {QStringLiteral("three-dampers"),
                    StoreUnit(QStringLiteral("Every kind: three-damper box"),
                              {{SECT_FAN, true}, {SECT_CELL_FILTER, true}, {SECT_MIXING_BOX_3, false},
                               {SECT_BAG_FILTER, false}, {SECT_FAN, false}})};
        }
    }
    std::vector<std::pair<QString, int>> StoreEveryKindUnits()
    {
        return {StoreEveryKindUnit(0), StoreEveryKindUnit(1), StoreEveryKindUnit(2)};
    }

    // The rows the demo installation's offers database starts with.
    bool LoadDemoOffers()
    {
        QFile f(QStringLiteral(ZOLVA_SOURCE_DIR "/data/databases/offerte/demo.sql"));
        if (!f.open(QIODevice::ReadOnly))
            return false;
        const QString script = QString::fromUtf8(f.readAll());
        for (QString statement : script.split(QStringLiteral(";\n"))) {
            QStringList lines = statement.split(QLatin1Char('\n'));
            lines.erase(std::remove_if(lines.begin(), lines.end(),
                                       [](const QString &l) { return l.trimmed().startsWith(QStringLiteral("--")); }),
                        lines.end());
            statement = lines.join(QLatin1Char('\n')).trimmed();
            if (statement.isEmpty() || statement.startsWith(QStringLiteral("INSERT INTO VERSIONE")))
                continue;
            if (!m_db->ExecRaw(statement))
                return false;
        }
        return m_db->Count(QStringLiteral("OFFERTE")) == 2;
    }
    // The demo offers, made by this very program on this catalogue: an open
    // loads each unit as it stands. The program's version comes back in
    // TearDown.
    void LoadDemoOffersAsCurrent()
    {
        ASSERT_TRUE(LoadDemoOffers());
        if (!m_exeVersion)
            m_exeVersion = AppState().m_strExeVer;
        CDatabaseHolders &h = m_db->Holders();
        AppState().m_strExeVer = GetDatabaseVersion(&h.m_dbMacchine);
        ASSERT_TRUE(m_db->Exec(QStringLiteral("UPDATE OFFERTE_RIGHE SET VERSIONEPROGRAMMA = ?, VERSIONEDATABASEPREZZI = ?"),
                               {AppState().m_strExeVer, GetDatabaseVersion(&h.m_dbPrezzi)}));
    }
    // The id of the demo offer whose unit has the reference given.
    int DemoOfferId(const char *reference)
    {
        return m_db
            ->Value(QStringLiteral("SELECT IDOffer FROM OFFERTE_RIGHE WHERE RIFERIMENTO = ?"),
                    {QString::fromUtf8(reference)})
            .toInt();
    }
    // The catalogue's unit sizes open up to `size`, as far as the demo's
    // units go; put back in TearDown.
    void AllowSizesUpTo(qint32 size)
    {
        if (!m_maxSize)
            m_maxSize = CatalogueBlocks().m_nMaxIdMacchina;
        CatalogueBlocks().m_nMaxIdMacchina = size;
    }
    class NoDialogs : public IFrameDialogs {
    public:
        bool RunCalcParameters(CZolvaDoc *, bool) override { return false; }
        int ChooseOffer(CZolvaDoc &, int) override { return -1; }
    };

    TestDrawingHooks drawing;
    zolva::test::DemoWordLists m_demoWords;
    NoDialogs dialogs;
    TempDir m_registry;
    QByteArray m_levels;
    bool m_levelsSet = false;
    int m_storedOffer = -1; // the offer StoreUnit keeps its units in
    std::optional<QString> m_exeVersion; // the program's, while the test stands in
    std::optional<qint32> m_maxSize;
    std::unique_ptr<CZolvaDoc> doc;
    std::unique_ptr<CMainFrame> frame;
};

} // namespace zolva::test
