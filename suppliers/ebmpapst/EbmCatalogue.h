#pragma once

// The ebm-papst stand-in's catalogue: EC plug fans K3G250-K3G560 and one
// K3GA product, each wheel with three built-in motors (as the maker's ranges
// offer one impeller with several motors), single and as walls of 2-16.
// Plain header (no Qt): the library selects from it, the database tool
// writes the machines and price rows of its products from it, the tests
// check both agree.

#include "suppliers/IecMotors.h"
#include "suppliers/fanmodel/FanModel.h"

#include <array>
#include <cmath>
#include <string>
#include <vector>

namespace zolva::ebm {

// The motors of a wheel: the first carries the wheel up to its highest
// speed, the others up to 0.7 and 0.5 of it (at its best point).
struct MotorVariant {
    const char *letters; // of the designation and item code: "AB", "AQ", "AE"
    int numberOffset;    // added to 300000 + wheel
    double speedShare;   // of the wheel's highest speed the motor is sized for
};
inline constexpr std::array<MotorVariant, 3> kVariants{{{"AB", 0, 1.0}, {"AQ", 1000, 0.7}, {"AE", 2000, 0.5}}};

struct Product {
    int number;        // six-digit product number (CODE)
    int wheel;         // mm, the impeller
    std::string type;  // designation, 14 characters: "K3G450AB2307RA"
    std::string item;  // item code of the price list ("K3G450-AB"); "-V" coated
    bool wallOnly;     // never offered alone
    double speedShare; // of the highest speed its motor is sized for
};

inline const std::vector<Product> &Products()
{
    static const std::vector<Product> products = [] {
        std::vector<Product> out;
        for (const MotorVariant &v : kVariants) {
            for (int size : {250, 280, 315, 355, 400, 450, 500, 560}) {
                const std::string name = "K3G" + std::to_string(size);
                out.push_back({300000 + size + v.numberOffset, size, name + v.letters + "2307RA",
                               name + "-" + v.letters, false, v.speedShare});
            }
            const std::string letters = v.numberOffset == 0 ? "AC" : v.numberOffset == 1000 ? "AD" : "AF";
            out.push_back({300999 + v.numberOffset, 630, "K3GA630" + letters + "2307R", "K3GA630-" + letters, false,
                           v.speedShare});
        }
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

// The wheel's highest speed, rpm (the plug-fan tip-speed limit).
inline double WheelMaxSpeed(const Product &p)
{
    return 60.0 * fanmodel::Data(fanmodel::Family::Plug).tipLimits[0] / (3.14159265358979 * p.wheel / 1000.0);
}

// The wheel's shaft power, kW, at its best point (x = 0.55) and speed n.
inline double BestPointPower(const Product &p, double speed)
{
    const double d = p.wheel / 1000.0;
    const fanmodel::FamilyData &f = fanmodel::Data(fanmodel::Family::Plug);
    const double u = 3.14159265358979 * d * speed / 60.0;
    const double a = 3.14159265358979 * d * d / 4.0;
    const double x = 0.55;
    const double q = a * f.phiMax * x * u;
    const double pt = f.psi0 * (1 - x * x) * 1.204 * u * u / 2.0;
    return q * pt / f.etaMax / 1000.0;
}

// The motor built into the product, kW: an EC motor (rated by the input it
// takes) for the wheel's best point at its share of the highest speed.
inline double MotorPower(const Product &p)
{
    return fanmodel::EcMotor(BestPointPower(p, WheelMaxSpeed(p) * p.speedShare), 0.0).ratedPower;
}

// The motor's efficiency and the drive's (motor and controller), fractions.
inline double MotorEfficiency(const Product &p) { return iec::Efficiency(MotorPower(p), 4); }
inline double DriveEfficiency(const Product &p) { return MotorEfficiency(p) * fanmodel::kEcElectronics; }

// The product's highest speed, rpm: the wheel's, or lower where its motor
// reaches its rated input at the best point first (P goes with n^3).
inline double MaxSpeed(const Product &p)
{
    const double n = WheelMaxSpeed(p);
    const double top = BestPointPower(p, n) / DriveEfficiency(p);
    return top <= MotorPower(p) ? n : n * std::cbrt(MotorPower(p) / top);
}

// Face (frame) size, installation height, length and width, mm.
inline int Frame(const Product &p) { return int(p.wheel * 1.6 + 0.5); }
inline int InstallHeight(const Product &p) { return Frame(p); }
inline int InstallLength(const Product &p) { return int(p.wheel * 0.8 + 0.5); }
inline int InstallWidth(const Product &p) { return Frame(p); }
// The module the fan needs in a unit, mm: the free inlet before its nozzle
// (0.3 D), its own length, the free outlet after its wheel (0.5 D), and
// the further clearance of a fan that is not first on its line.
inline int InletClearance(const Product &p) { return int(p.wheel * 0.3 + 0.5); }
inline int OutletClearance(const Product &p) { return int(p.wheel * 0.5 + 0.5); }
inline int LineClearance(const Product &) { return 60; }

inline double Weight(const Product &p)
{
    const double d = p.wheel / 1000.0;
    // The wheel, nozzle and frame, and the EC motor (lighter than an AC one).
    double motor = 0.0;
    for (size_t k = 0; k < iec::kPowers.size(); ++k)
        if (iec::kPowers[k] >= MotorPower(p) - 1e-9) {
            motor = iec::kWeights[k] * 0.7;
            break;
        }
    return 9.0 + 110.0 * d * d + motor;
}
inline double ListPrice(const Product &p)
{
    const double d = p.wheel / 1000.0;
    return 1100.0 + 3600.0 * d * d + 150.0 * MotorPower(p);
}

} // namespace zolva::ebm
