// The text a section prints for an accessory's chosen value (its sheets',
// offer lines' and labour lines' "/dN", CBaseSect::GetAccessoryValueText)
// is the catalogue's for that section kind and accessory, in both
// languages, never empty: a kind that shares an accessory id with another
// kind prints its own rows. The texts are read from the built databases,
// beside the program's caches.

#include "DemoSections.h"

#include "model/SectionFactory.h"
#include "model/SectionTypes.h"
#include "db/Language.h"
#include "model/BaseSect.h"

#include <QSqlDatabase>
#include <QSqlQuery>

#include <gtest/gtest.h>

#include <map>

using namespace zolva::test;

namespace {

struct CatalogueValue {
    int accessory, value;
    bool isDefault;
    int textId;
};

// The catalogue's values of the accessories of section kind `type`.
std::vector<CatalogueValue> CatalogueValues(QSqlDatabase &machines, int type)
{
    QSqlQuery q(machines);
    q.prepare(QStringLiteral("SELECT a.IDAccessorio, a.IDValAccessorio, a.[Default], a.IDDescr FROM ACCESSORI a "
                             "JOIN ACCESSORI_PER_SEZIONE s ON s.IDAccessorio = a.IDAccessorio WHERE s.IDSezione = ? "
                             "ORDER BY 1, 2"));
    q.addBindValue(type);
    std::vector<CatalogueValue> out;
    if (!q.exec())
        return out;
    while (q.next())
        out.push_back({q.value(0).toInt(), q.value(1).toInt(), q.value(2).toInt() != 0, q.value(3).toInt()});
    return out;
}

QString LanguageText(QSqlDatabase &language, const QString &table, int id)
{
    QSqlQuery q(language);
    q.prepare(QStringLiteral("SELECT DESCR FROM %1 WHERE IDDESCR = ?").arg(table));
    q.addBindValue(id);
    return q.exec() && q.next() ? q.value(0).toString() : QString();
}

struct AccessoryTexts : ::testing::Test {
    void SetUp() override
    {
        // Every section is the program's own kind.
        ResetSectionCreators();
        ASSERT_TRUE(demo.open());
        machines = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("accessory-texts-m"));
        machines.setDatabaseName(demo.catalogue.dir.file(QStringLiteral("MACCHINE.MDB")));
        language = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("accessory-texts-l"));
        language.setDatabaseName(demo.catalogue.dir.file(QStringLiteral("LANGUAGE.MDB")));
        ASSERT_TRUE(machines.open() && language.open());
    }
    void TearDown() override
    {
        machines.close();
        language.close();
        machines = language = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("accessory-texts-m"));
        QSqlDatabase::removeDatabase(QStringLiteral("accessory-texts-l"));
        AppPrintLanguage().Open(QStringLiteral("English"));
    }
    CBaseSect *Add(int type)
    {
        demo.unit->DeleteAllSections();
        CBaseSect *s = demo.unit->AddSection(type, -1);
        demo.unit->UpdateSectionLayout(false);
        return s;
    }

    DemoSections demo;
    QSqlDatabase machines, language;
};

} // namespace

TEST_F(AccessoryTexts, EveryPaletteKindPrintsTheCataloguesTextOfEachValue)
{
    for (int type : kPaletteSectionTypes) {
        SCOPED_TRACE(testing::Message() << "type " << type);
        CBaseSect *s = Add(type);
        ASSERT_NE(s, nullptr);
        s->LoadCatalogueAccessories(type); // as opening a stored unit does
        const std::vector<CatalogueValue> values = CatalogueValues(machines, type);
        for (const QString &table : {QStringLiteral("Italiano"), QStringLiteral("English")}) {
            SCOPED_TRACE(table.toStdString());
            ASSERT_TRUE(AppPrintLanguage().Open(table));
            for (const CatalogueValue &v : values) {
                if (v.isDefault)
                    continue; // a default value prints nothing unless the kind prints it always
                SCOPED_TRACE(testing::Message() << "accessory " << v.accessory << " value " << v.value);
                const QString expected = LanguageText(language, table, v.textId);
                EXPECT_FALSE(expected.trimmed().isEmpty()) << "text " << v.textId;
                s->SetAccessoryValue(v.accessory, v.value);
                QString out;
                s->GetAccessoryValueText(0, QStringLiteral("/d%1").arg(v.accessory), out);
                EXPECT_EQ(out.toStdString(), expected.toStdString());
            }
            for (const CatalogueValue &v : values)
                if (v.isDefault)
                    s->SetAccessoryValue(v.accessory, v.value);
        }
    }
}

// The fan's outlet damper (accessory 57) has no catalogue rows: its sheet
// prints the outlet or the backdraught damper's own text and the actuator
// after it, and nothing without a damper.
TEST_F(AccessoryTexts, TheFansOutletDamperPrintsItsOwnTexts)
{
    CBaseSect *fan = Add(SECT_FAN);
    ASSERT_NE(fan, nullptr);
    for (const QString &table : {QStringLiteral("Italiano"), QStringLiteral("English")}) {
        SCOPED_TRACE(table.toStdString());
        ASSERT_TRUE(AppPrintLanguage().Open(table));
        const QString actuator = LanguageText(language, table, 132280);
        ASSERT_FALSE(actuator.isEmpty());
        for (const auto &[value, textId] : {std::pair{159, 12260}, std::pair{514, 12265}}) {
            const QString damper = LanguageText(language, table, textId);
            ASSERT_FALSE(damper.isEmpty());
            fan->SetAccessoryValue(57, value);
            EXPECT_EQ(ReportCode(*fan, 57).toStdString(), (damper + actuator).toStdString()) << value;
        }
        fan->SetAccessoryValue(57, 160);
        EXPECT_TRUE(ReportCode(*fan, 57).trimmed().isEmpty()) << ReportCode(*fan, 57).toStdString();
    }
}

// The values whose meaning the program's rules read name that meaning in
// the catalogue: a mixing box's hood (its half damper height) and flexible
// connection (the joint picture, 100 mm), the water coils' pre-painted fins
// (the fin pitch the coil library gets negated, as for the expansion and
// condensing coils), the multizone's arrangement and heating coil and the
// pack humidifier's pack, which share accessory ids with other kinds.
TEST_F(AccessoryTexts, TheValuesTheRulesReadSayWhatTheRulesMakeOfThem)
{
    struct Meaning {
        int type, accessory, value;
        const char *english, *italian;
    };
    const Meaning meanings[] = {
        {SECT_MIXING_BOX_1, 22, 53, "Hood: yes", "Cuffia: sì"},
        {SECT_MIXING_BOX_1, 23, 55, "Flexible connection: yes", "Giunto antivibrante: sì"},
        {SECT_MIXING_BOX_3, 39, 89, "Flexible connection: yes", "Giunto antivibrante: sì"},
        {SECT_MIXING_BOX_3, 40, 91, "Hood: yes", "Cuffia: sì"},
        {SECT_HEATING_COIL, 209, 617, "Pre-painted fins", "Alette preverniciate"},
        {SECT_COOLING_COIL, 212, 623, "Pre-painted fins", "Alette preverniciate"},
        {SECT_DX_COIL, 217, 643, "Pre-painted fins", "Alette preverniciate"},
        {SECT_CONDENSER_COIL, 221, 655, "Pre-painted fins", "Alette preverniciate"},
        {SECT_MULTIZONE, 57, 125, "Cooling coil only", "Solo batteria fredda"},
        {SECT_MULTIZONE, 118, 264, "Heating water coil", "Batteria calda ad acqua"},
        {SECT_PACK_HUMIDIFIER, 118, 678, "Pack 100 mm eff. 50%", "Pacco 100 mm eff. 50%"},
    };
    for (const Meaning &m : meanings) {
        SCOPED_TRACE(testing::Message() << "type " << m.type << " accessory " << m.accessory << " value " << m.value);
        int textId = 0;
        for (const CatalogueValue &v : CatalogueValues(machines, m.type))
            if (v.accessory == m.accessory && v.value == m.value)
                textId = v.textId;
        ASSERT_NE(textId, 0) << "no catalogue row";
        EXPECT_EQ(LanguageText(language, QStringLiteral("English"), textId).toStdString(), m.english);
        EXPECT_EQ(LanguageText(language, QStringLiteral("Italiano"), textId).toStdString(), m.italian);
    }
}
