#pragma once

// The Comefri stand-in's catalogue: series, sizes and variants. Plain header
// (no Qt): the library selects from it, the database tool writes the price
// rows of its articles from it and the tests check both agree.

#include "suppliers/fanmodel/FanModel.h"

#include <array>
#include <cstdio>
#include <string>
#include <vector>

namespace zolva::comefri {

inline constexpr std::array<int, 17> kSizes{160, 180, 200, 225, 250, 280, 315, 355, 400,
                                            450, 500, 560, 630, 710, 800, 900, 1000};

struct Variant {
    const char *name;
    int tipClass; // 1-3
};
// Variants of the housed series and of the plug fans.
inline constexpr std::array<Variant, 4> kHousedVariants{{{"T", 1}, {"T1", 2}, {"T2L", 3}, {"T2", 3}}};
inline constexpr std::array<Variant, 3> kPlugVariants{{{"S4", 1}, {"S4CL1", 1}, {"S4CL2", 1}}};
// Executions the program does not offer; the catalogue holds them at two sizes.
inline constexpr std::array<Variant, 4> kDroppedVariants{{{"-", 3}, {"B", 3}, {"GALT2", 3}, {"T7D", 3}}};
inline constexpr std::array<int, 2> kDroppedAtSizes{400, 630};

struct Series {
    const char *code;   // three letters
    int fanType;        // accessory 51 of the sections it serves
    int fromSize, toSize;
};
inline constexpr std::array<Series, 7> kSeries{{
    {"TLZ", 146, 160, 1000},
    {"TPF", 147, 180, 1000},
    {"TZF", 561, 180, 1000},
    {"NTH", 816, 400, 1000},
    {"PTE", 855, 315, 1000},
    {"NPL", 855, 315, 1000},
    {"NPA", 855, 315, 1000},
}};

inline const Series *FindSeries(const char *code)
{
    for (const Series &s : kSeries)
        if (std::string(s.code) == code)
            return &s;
    return nullptr;
}

struct Article {
    std::string code;      // "TLZ400T1": the supplier's article
    std::string model;     // "TLZ 400 T1": the price-list code of a housed fan
    std::string variant;
    const Series *series;
    int size;              // mm
    int tipClass;
};

// Every article of the catalogue in a fixed order.
inline std::vector<Article> Articles()
{
    std::vector<Article> out;
    for (const Series &s : kSeries) {
        const bool plug = s.fanType == 855;
        for (int size : kSizes) {
            if (size < s.fromSize || size > s.toSize)
                continue;
            auto add = [&](const Variant &v) {
                Article a;
                a.code = std::string(s.code) + std::to_string(size) + v.name;
                a.model = std::string(s.code) + " " + std::to_string(size) + " " + v.name;
                a.variant = v.name;
                a.series = &s;
                a.size = size;
                a.tipClass = v.tipClass;
                out.push_back(a);
            };
            if (plug) {
                for (const Variant &v : kPlugVariants)
                    add(v);
                continue;
            }
            for (const Variant &v : kHousedVariants)
                add(v);
            for (int at : kDroppedAtSizes)
                if (at == size)
                    for (const Variant &v : kDroppedVariants)
                        add(v);
        }
    }
    return out;
}

// The list price of one fan, in currency units.
inline double ListPrice(const Article &a)
{
    const double d = a.size / 1000.0;
    const double base = a.series->fanType == 855 ? 900.0 : a.series->fanType == 146 ? 260.0 : 420.0;
    return base + 2400.0 * d * d + 90.0 * (a.tipClass - 1);
}

// Fan weight, kg; the impeller's moment of inertia, kg m2.
inline double Weight(const Article &a)
{
    const double d = a.size / 1000.0;
    return 6.0 + (a.series->fanType == 855 ? 70.0 : 95.0) * d * d * (1.0 + 0.1 * (a.tipClass - 1));
}
inline double Inertia(const Article &a)
{
    const double d = a.size / 1000.0;
    return (a.series->fanType == 146 ? 9.0 : 16.0) * d * d * d * d * d;
}

// Housing width and height (the drawing's A and B), mm.
inline double HousingA(const Article &a) { return a.size * (a.series->fanType == 855 ? 1.45 : 1.55); }
inline double HousingB(const Article &a) { return a.size * (a.series->fanType == 855 ? 1.45 : 1.40); }

} // namespace zolva::comefri
