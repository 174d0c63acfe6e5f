#pragma once

// The Nicotra/Gebhardt service stand-in's catalogue: series, sizes and
// variants. Plain header (no Qt): the service selects from it, the database
// tool writes the price rows of its articles from it and the tests check
// both agree.

#include <array>
#include <string>
#include <vector>

namespace zolva::nicotra {

inline constexpr std::array<int, 15> kSizes{200, 225, 250, 280, 315, 355, 400, 450,
                                            500, 560, 630, 710, 800, 900, 1000};

struct Variant {
    const char *name;
    int tipClass; // 1-3
};
// Class I: E2, R; class II: E4, K, K1; class III: E6, K2.
inline constexpr std::array<Variant, 7> kVariants{
    {{"E2", 1}, {"R", 1}, {"E4", 2}, {"K", 2}, {"K1", 2}, {"E6", 3}, {"K2", 3}}};

struct Series {
    const char *code;    // "ADH"
    const char *request; // the type text a request names it by
    int fanType;         // accessory 51 of the sections it serves
};
inline constexpr std::array<Series, 3> kSeries{{
    {"ADH", "ADH 00", 146},
    {"RDH", "RDH 00", 147},
    {"RDA", "RDA 00", 561},
}};

struct Article {
    std::string code;    // "RDH 400 E4"; twin-inlet ADH up to 315: "AT 12-12 E2"
    std::string variant;
    const Series *series;
    int size;            // mm
    int tipClass;
    bool twin = false;   // an "AT" article
};

// The "AT a-a" size text of a twin-inlet fan: the wheel in inches.
inline std::string TwinSize(int size)
{
    const int inches = size <= 200 ? 7 : size <= 225 ? 9 : size <= 250 ? 10 : size <= 280 ? 11 : 12;
    return std::to_string(inches) + "-" + std::to_string(inches);
}

// Every article of the catalogue in a fixed order (series, size, variant).
inline std::vector<Article> Articles()
{
    std::vector<Article> out;
    for (const Series &s : kSeries)
        for (int size : kSizes)
            for (const Variant &v : kVariants) {
                Article a;
                a.variant = v.name;
                a.series = &s;
                a.size = size;
                a.tipClass = v.tipClass;
                a.twin = s.fanType == 146 && size <= 315;
                a.code = a.twin ? "AT " + TwinSize(size) + " " + v.name
                                : std::string(s.code) + " " + std::to_string(size) + " " + v.name;
                out.push_back(a);
            }
    return out;
}

// The list price of one fan, in currency units.
inline double ListPrice(const Article &a)
{
    const double d = a.size / 1000.0;
    const double base = a.series->fanType == 146 ? 240.0 : a.series->fanType == 561 ? 460.0 : 400.0;
    return base + 2300.0 * d * d + 85.0 * (a.tipClass - 1);
}

// Fan weight, kg.
inline double Weight(const Article &a)
{
    const double d = a.size / 1000.0;
    return 5.0 + (a.series->fanType == 146 ? 80.0 : 100.0) * d * d * (1.0 + 0.1 * (a.tipClass - 1));
}

// Housing width and height, mm.
inline double HousingWidth(const Article &a) { return a.size * (a.series->fanType == 146 ? 1.50 : 1.55); }
inline double HousingHeight(const Article &a) { return a.size * (a.series->fanType == 146 ? 1.45 : 1.40); }

} // namespace zolva::nicotra
