#pragma once

// infoSerranda: one rectangular damper or opening described by a size text
// such as "600x400" (second side, the separator, first side; mm). The
// mixing boxes, the heat-recovery sections and the fan section build it;
// the boxes read only the two sides, the others fill the rest. A plain
// record: construction, SetSize and copies, nothing more.

#include <QString>

#include <cstdint>
#include <vector>

struct infoSerranda {
    infoSerranda() = default;
    // Sides from the text; the coordinates start at -1 and the text field
    // stays empty (callers read the two sides only).
    explicit infoSerranda(const QString &size)
    {
        m_dLeft = m_dRight = m_dBottom = m_dTop = -1.0;
        m_arrOffsetX.clear();
        m_arrOffsetY.clear();
        m_arrOffset3.clear();
        m_arrOffset4.clear();
        SetSize(size);
    }

    // The text before the first "x" (else the first "X") is the second side,
    // the text after it the first side, each read as a whole number the way
    // the C library's atoi reads (0 without digits). Without a separator the
    // whole text is the first side and the second side is 0.
    void SetSize(const QString &size);

    double m_dFirst = 0.0;  // the number after the separator, mm
    double m_dSecond = 0.0; // the number before it, mm
    std::int32_t m_nCount = 0;
    QString m_strSize;
    double m_dValue1 = 0.0, m_dValue2 = 0.0;
    std::vector<double> m_arrOffsetX{0.0}, m_arrOffsetY{0.0}, m_arrOffset3{0.0}, m_arrOffset4{0.0};
    std::int16_t m_nIndex = 0;
    std::int32_t m_nBlades = 4;
    std::int32_t m_nModules = 1;
    double m_dLeft = 0.0, m_dRight = 0.0, m_dBottom = 0.0, m_dTop = 0.0;
    double m_dValue3 = 0.0, m_dValue4 = 0.0;
    std::uint8_t m_bFlag1 = 0;
    std::int32_t m_nNumber1 = 1;
    double m_dValue5 = 0.0;
    std::uint8_t m_bFlag2 = 0;
    std::int16_t m_nNumber2 = 1;
    double m_dValue6 = 0.0;
    std::uint8_t m_bFlag3 = 0;
    std::int16_t m_nNumber3 = 0;
    std::int32_t m_nNumber4 = 1;
    std::int32_t m_nNumber5 = 0;
    std::int16_t m_nNumber6 = 0;
};
