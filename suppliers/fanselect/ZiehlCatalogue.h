#pragma once

// The Ziehl-Abegg stand-in's catalogue: plug fans 250-1000 mm in three
// lines: AC fans (design ER, ranges BR_09, BR_08, BR_85), ECblue fans
// (design GR, ranges BR_01, BR_106, BR_84) and PMblue IE4 fans (design ER,
// "P61" articles). Plain header (no Qt): the library selects from it, the
// database tool writes the machines and price rows of its articles from it,
// the tests check both agree.

#include "suppliers/fanmodel/FanModel.h"

#include <array>
#include <cstdio>
#include <string>
#include <vector>

namespace zolva::ziehl {

enum class Line { Ac, EcBlue, PmBlue };

struct Article {
    std::string article;  // the article number of the price list and the machines tables ("116100/A01")
    std::string answered; // ARTICLE_NO as the library answers it (an old number for two articles)
    std::string type;     // TYPE ("GR40C-ZID.DC.CR")
    std::string range;    // product range ("BR_01"); PMblue fans have none
    Line line;
    int size;             // impeller, mm
    bool special;         // answered only when asked for by its article number
};

inline constexpr std::array<int, 13> kSizes{250, 280, 315, 355, 400, 450, 500, 560, 630, 710, 800, 900, 1000};

// The two digits of a size in a type text: 250 -> "25", 1000 -> "10".
inline std::string SizeDigits(int size)
{
    char t[8];
    std::snprintf(t, sizeof t, "%02d", (size >= 1000 ? size / 100 : size / 10) % 100);
    return t;
}

inline const std::vector<Article> &Articles()
{
    static const std::vector<Article> articles = [] {
        std::vector<Article> out;
        char t[32];
        for (size_t i = 0; i < kSizes.size(); ++i) {
            const int s = kSizes[i];
            const std::string d = SizeDigits(s);
            // AC: the small sizes on BR_09, the middle ones on BR_08 with the
            // ".1R" motor the program leaves out, the large ones on BR_85.
            std::snprintf(t, sizeof t, "%06d/A01", 113100 + int(i) * 10);
            out.push_back({t, t, "ER" + d + "C-4DN." + (s <= 355 ? "D7.7Q" : "G7.1R"),
                           s <= 355 ? "BR_09" : s <= 630 ? "BR_08" : "BR_85", Line::Ac, s, false});
            std::snprintf(t, sizeof t, "%06d/A01", 116100 + int(i) * 10);
            out.push_back({t, t, "GR" + d + "C-ZID.DC.CR", s <= 400 ? "BR_01" : s <= 630 ? "BR_106" : "BR_84",
                           Line::EcBlue, s, false});
            std::snprintf(t, sizeof t, "P61%03d/A01", s / 10);
            out.push_back({t, t, "ER" + d + "C-ZIK.DC.P61", "", Line::PmBlue, s, false});
        }
        // Two ECblue articles the library still answers under their old numbers.
        for (Article &a : out) {
            if (a.article == "116180/A01")
                a.answered = "115278";
        }
        out.push_back({"116183/A01", "115279", "GR63C-ZID.GL.CR", "BR_106", Line::EcBlue, 630, false});
        // The one article of the units with the fixed fan size.
        out.push_back({"115666/A01", "115666/A01", "GR56I-ZID.DC.CR", "BR_106", Line::EcBlue, 560, true});
        return out;
    }();
    return articles;
}

inline const Article *FindArticle(const std::string &number)
{
    for (const Article &a : Articles())
        if (a.article == number || a.answered == number)
            return &a;
    return nullptr;
}

inline bool IsEc(const Article &a) { return a.line != Line::Ac; }
inline const char *Technology(const Article &a)
{
    return a.line == Line::Ac ? "AC" : a.line == Line::EcBlue ? "ECblue" : "PMblue IE4";
}
inline const char *Design(const Article &a) { return a.line == Line::EcBlue ? "GR" : "ER"; }

// The article the machines database's admitted list leaves out.
inline const char *const kNotAdmitted = "113110/A01";

// Installation space, face (outer) dimension and length, mm; weight, kg.
inline int InstallWidth(const Article &a) { return int(a.size * 1.55 + 0.5); }
inline int InstallHeight(const Article &a) { return int(a.size * 1.55 + 0.5); }
inline int InstallLength(const Article &a) { return int(a.size * 0.75 + 0.5) + 120; }
inline int Face(const Article &a) { return int(a.size * 1.45 + 0.5); }
inline double Weight(const Article &a)
{
    const double d = a.size / 1000.0;
    return (IsEc(a) ? 12.0 : 18.0) + 105.0 * d * d;
}
inline double ListPrice(const Article &a)
{
    const double d = a.size / 1000.0;
    const double base = a.line == Line::Ac ? 800.0 : a.line == Line::EcBlue ? 1250.0 : 1500.0;
    return base + 3900.0 * d * d;
}

} // namespace zolva::ziehl
