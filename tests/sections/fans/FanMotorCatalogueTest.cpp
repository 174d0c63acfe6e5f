// The Motori rows of the demo catalogue against the motor rule they are
// written from, and the rule's figures against hand-computed values.

#include "db/DBCmdBase.h"
#include "db/DataSource.h"
#include "suppliers/IecMotors.h"
#include "support/TempDir.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

#include <set>

// Pins the motor rule to figures worked out by hand, then uses that same rule to check the Motori
// rows of a database built from the demo scripts. The first test anchors the arithmetic, so the
// row-by-row comparison in the second is more than the rule agreeing with itself. Both rely on one
// numbering: id = (kind - 1) * 63 + pole * 21 + power + 1, with pole and power counted from 0.
TEST(FanMotorCatalogue, TheRuleGivesTheHandFigures)
{
    using namespace zolva::iec;
    // IE2 at 7.5 kW: x = log10 7.5 = 0.875061; the cubic gives 0.886561.
    EXPECT_NEAR(Efficiency(7.5, 2), 0.886561, 1e-6);
    // The other classes scale the IE2 losses, not the efficiency: 0.85 * 0.113439 = 0.096424 lost,
    // so IE3 gives about 0.9036.
    EXPECT_NEAR(1.0 - Efficiency(7.5, 3), 0.85 * (1.0 - 0.886561), 1e-6);
    EXPECT_NEAR(1.0 - Efficiency(7.5, 1), 1.25 * (1.0 - 0.886561), 1e-6);
    EXPECT_NEAR(1.0 - Efficiency(7.5, 4), 0.68 * (1.0 - 0.886561), 1e-6);
    EXPECT_NEAR(Efficiency(0.37, 2), 0.1462 * std::log(0.37) + 0.8381, 1e-12); // below 0.75 kW
    // 7.5 kW four poles of kind 1 (IE2): 7500 / (sqrt 3 x 400 x 0.886561 x 0.82) = 14.8908 A.
    const MotorRow r = Row(1, 1, 9);
    // From Row(1, 1, 9): 0 * 63 + 1 * 21 + 9 + 1 = 31.
    EXPECT_EQ(r.id, 31);
    EXPECT_EQ(r.frame, "132M");
    EXPECT_EQ(r.speed, 1450);
    EXPECT_NEAR(r.current, 14.8908, 1e-4);
    EXPECT_EQ(r.motorTypeId, 2);
    // Kind 7: IE3 at 60 Hz.
    const MotorRow s = Row(7, 0, 20);
    EXPECT_EQ(s.id, 399);
    EXPECT_EQ(s.speed, 3480);
    EXPECT_NEAR(s.efficiency, Efficiency(110, 3), 1e-15);
    EXPECT_EQ(s.text, "315S 110kW 2P IE3");
}

TEST(FanMotorCatalogue, DemoRowsFollowTheRule)
{
    // Declared before the data source and the command, so it is destroyed after both.
    zolva::test::TempDir dir;
    const QString file = dir.file(QStringLiteral("MACCHINE.MDB"));
    ASSERT_TRUE(zolva::test::BuildTestDatabase(file, {zolva::test::DataScript(QStringLiteral("macchine/schema.sql")),
                                                      zolva::test::DataScript(QStringLiteral("macchine/demo.sql"))}));
    CDataSource ds;
    ASSERT_TRUE(OpenDataSource(file, ds, QString(), QString()));
    CDBCmdBase db;
    ASSERT_TRUE(db.Open(ds));
    ASSERT_TRUE(db.OpenQuery(QStringLiteral("SELECT * FROM Motori ORDER BY IDMOTORE")));
    int rows = 0;
    std::set<int> ids;
    for (; !db.m_cmd.IsEOF(); db.m_cmd.MoveNext(), ++rows) {
        // Columns count from 1 and follow the table's order because of SELECT *; a column inserted
        // in the schema shifts these numbers.
        const auto v = [&](int column) { return db.m_cmd.GetValue(column); };
        const int id = v(1).toInt();
        ids.insert(id);
        // Undoes the numbering: id 399 gives 398 / 63 + 1 = kind 7, 398 % 63 / 21 = pole 0 and 398
        // % 21 = power 20.
        const int kind = (id - 1) / 63 + 1, pole = (id - 1) % 63 / 21, power = (id - 1) % 21;
        const zolva::iec::MotorRow r = zolva::iec::Row(kind, pole, power);
        ASSERT_EQ(r.id, id);
        EXPECT_EQ(v(2).toString().toStdString(), r.text) << id;
        EXPECT_DOUBLE_EQ(v(3).toDouble(), r.kW) << id;
        EXPECT_EQ(v(6).toInt(), r.speed) << id;
        EXPECT_EQ(v(9).toString().toStdString(), r.frame) << id;
        EXPECT_EQ(v(10).toInt(), r.poleIndex) << id;
        EXPECT_NEAR(v(11).toDouble(), r.weight, 1e-9) << id;
        EXPECT_EQ(v(12).toInt(), r.slideLength) << id;
        EXPECT_NEAR(v(13).toDouble(), r.current, 1e-9) << id;
        EXPECT_NEAR(v(16).toDouble(), r.inertia, 1e-12) << id;
        EXPECT_EQ(v(18).toInt(), r.width) << id;
        EXPECT_NEAR(v(21).toDouble(), r.efficiency, 1e-12) << id;
        EXPECT_EQ(v(22).toInt(), kind) << id;
        EXPECT_EQ(v(23).toInt(), r.motorTypeId) << id;
    }
    EXPECT_EQ(rows, zolva::iec::kRowCount);
    // A repeated id would still count as a row, but not in the set.
    EXPECT_EQ(int(ids.size()), zolva::iec::kRowCount);
    // The motor choice's query: kind 5 motors above 7 kW, by type and power.
    ASSERT_TRUE(db.OpenQuery(QStringLiteral("SELECT * from Motori WHERE DITTA = %1 AND KW > %2 ORDER BY IDTIPOMOTORE, KW ").arg(5).arg(7.0)));
    ASSERT_FALSE(db.m_cmd.IsEOF());
    EXPECT_DOUBLE_EQ(db.m_cmd.GetValue(3).toDouble(), 7.5);
    EXPECT_EQ(db.m_cmd.GetValue(10).toInt(), 0);
}
