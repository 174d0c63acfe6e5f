// The mixing boxes' body blocks of the demo library: each kind and place
// has a drawing of its own (the layout tells the boxes apart by them), and
// each keeps the extents the layout measures the box by.

#include "drawings/cad/CadDrawing.h"
#include "drawings/cad/DxfFile.h"
#include "support/ScopedDrawings.h"

#include <gtest/gtest.h>

#include <QFile>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

using namespace zolva::cad;

namespace {

// What a body shows inside its outline: the boxes of its graphics on the
// sections' layer, rounded to 0.1.
std::vector<std::array<long, 4>> Inside(CCadDrawing &d)
{
    std::vector<std::array<long, 4>> out;
    for (const auto &g : d.Graphics().Items()) {
        if (g->Layer() != QLatin1String("SEZIONI"))
            continue;
        const CCadBox b = g->BoundingBox();
        out.push_back({std::lround(b.second.x * 10), std::lround(b.second.y * 10), std::lround(b.first.x * 10),
                       std::lround(b.first.y * 10)});
    }
    std::sort(out.begin(), out.end());
    return out;
}

} // namespace

TEST(MixingBoxBlocks, EachBodyHasItsOwnDrawingWithinItsExtents)
{
    struct Group {
        double width;
        std::vector<const char *> names;
    } groups[] = {
        {35, {"apreSPAZIOsm", "frontalecentro", "frontalecentro1", "chiudesmint"}},
        {40, {"2serrande", "2serrandeA", "2serrandedx"}},
        {45, {"3serrande", "3serrande1", "3serrandev", "3serrandeFL", "3serrande1FL", "3serrandevFL"}},
    };
    for (const Group &g : groups) {
        for (const char *plan : {"", "PT"}) {
            std::vector<std::vector<std::array<long, 4>>> seen;
            for (const char *stem : g.names) {
                const QString name = QLatin1String(stem) + QLatin1String(plan);
                const QString path = zolva::test::ScopedDrawings::DemoDwgFolder() + name + QStringLiteral(".dxf");
                if (*plan && name.contains(QLatin1String("FL")))
                    continue; // the flanged ends show in the elevation only
                SCOPED_TRACE(name.toStdString());
                ASSERT_TRUE(QFile::exists(path));
                const auto d = ReadDxf(path);
                ASSERT_TRUE(d);
                // Body and feet (elevation) or body (plan), as the layout measures them.
                const CCadBox b = d->Graphics().BoundingBox();
                EXPECT_NEAR(b.second.x, 0.0, 1e-6);
                EXPECT_NEAR(b.first.x, g.width, 1e-6);
                EXPECT_NEAR(b.second.y, *plan ? -71.0 : 0.0, 1e-6);
                EXPECT_NEAR(b.first.y, *plan ? -37.0 : 44.0, 1e-6);
                auto inside = Inside(*d);
                EXPECT_GT(inside.size(), 1u); // more than the body's outline
                for (const auto &other : seen)
                    EXPECT_NE(inside, other);
                seen.push_back(std::move(inside));
            }
        }
    }
}
