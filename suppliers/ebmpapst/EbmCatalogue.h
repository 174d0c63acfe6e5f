#pragma once

// The ebm-papst stand-in's catalogue: EC plug fans K3G250-K3G560, one K3GA
// product, each single and as walls of 2-16. Plain header (no Qt): the
// library selects from it, the database tool writes the machines and price
// rows of its products from it, the tests check both agree.

#include "suppliers/fanmodel/FanModel.h"

#include <array>
#include <string>
#include <vector>

namespace zolva::ebm {

struct Product {
    int number;        // six-digit product number (CODE)
    int wheel;         // mm, the impeller
    std::string type;  // designation, 14 characters: "K3G450AB2307RA"
    std::string item;  // item code of the price list ("K3G450-AB"); "-V" coated
    bool wallOnly;     // never offered alone
};

inline const std::vector<Product> &Products()
{
    static const std::vector<Product> products = [] {
        std::vector<Product> out;
        for (int size : {250, 280, 315, 355, 400, 450, 500, 560}) {
            Product p;
            p.number = 300000 + size;
            p.wheel = size;
            p.type = "K3G" + std::to_string(size) + "AB2307RA";
            p.item = "K3G" + std::to_string(size) + "-AB";
            p.wallOnly = false;
            out.push_back(p);
        }
        out.push_back({300999, 630, "K3GA630AC2307R", "K3GA630-AC", false});
        return out;
    }();
    return products;
}

inline const Product *FindProduct(int number)
{
    for (const Product &p : Products())
        if (p.number == number)
            return &p;
    return nullptr;
}

// The product whose working point answers -8 (a warning callers accept).
inline constexpr int kWarningProduct = 300500;
// The product the machines database's admitted list leaves out.
inline constexpr int kNotAdmitted = 300280;
inline constexpr std::array<int, 7> kWalls{2, 3, 4, 6, 9, 12, 16};

// Face (frame) size, installation height, length and width, mm.
inline int Frame(const Product &p) { return int(p.wheel * 1.6 + 0.5); }
inline int InstallHeight(const Product &p) { return Frame(p); }
inline int InstallWidth(const Product &p) { return Frame(p); }
inline int InstallLength(const Product &p) { return int(p.wheel * 0.8 + 0.5); }
inline double Weight(const Product &p)
{
    const double d = p.wheel / 1000.0;
    return 9.0 + 110.0 * d * d;
}
// The motor built into the product: the IEC power above what its wheel
// takes at its highest speed and a middle duty.
inline double MotorPower(const Product &p)
{
    const double d = p.wheel / 1000.0;
    const fanmodel::FamilyData &f = fanmodel::Data(fanmodel::Family::Plug);
    const double u = f.tipLimits[0];
    const double a = 3.14159265358979 * d * d / 4.0;
    const double x = 0.55;
    const double q = a * f.phiMax * x * u;
    const double pt = f.psi0 * (1 - x * x) * 1.204 * u * u / 2.0;
    return fanmodel::BuiltInMotor(q * pt / f.etaMax / 1000.0, 0.0, true).ratedPower;
}
inline double ListPrice(const Product &p)
{
    const double d = p.wheel / 1000.0;
    return 1100.0 + 3600.0 * d * d;
}

} // namespace zolva::ebm
