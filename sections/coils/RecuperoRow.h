#pragma once

// One row of SEZIONE_BATTERIERECUPERO read by position (the load of a
// run-around coil and the copy of another unit row's coil): every number
// as a double, the two special-application texts as texts, with each
// column's NULL state.

#include "db/RecordBindings.h"
#include "model/SectionPersistence.h"

#include <array>
#include <cstdint>

namespace zolva::coils {

class RecuperoRow : public CColumnStatus<67> {
public:
    static inline const QString kTable = QStringLiteral("SEZIONE_BATTERIERECUPERO");
    std::vector<BindingEntry> GetBindingEntries() override
    {
        std::vector<BindingEntry> b;
        for (int c = 3; c <= 67; ++c) {
            if (c == 42)
                b.push_back(BindingEntry::Str(c, &appspec, 256, St(c)));
            else if (c == 43)
                b.push_back(BindingEntry::Str(c, &appspec1, 256, St(c)));
            else
                b.push_back(BindingEntry::Real(c, &v[size_t(c)], St(c)));
        }
        return b;
    }
    double Num(int c) const { return v[size_t(c)]; }
    std::int32_t Int(int c) const { return std::int32_t(v[size_t(c)]); }
    std::int16_t Short(int c) const { return std::int16_t(v[size_t(c)]); }
    // Columns 21-32 (one null indicator) missing, or DPMAX not above 0.
    bool SecondCoilMissing() const { return IsNull(21) || IsNull(22) || !(Num(22) > 0.0); }

    std::array<double, 68> v{};
    QString appspec, appspec1;
};

} // namespace zolva::coils
