#pragma once

// The characteristic curves of a fan (pressure, speed, power, sound against
// volume flow) as the fan section gives them, with their text form: a chart
// copied into a grid cell travels as that text. The report's chart control
// paints them.

#include <QPointF>
#include <QString>

#include <cstdint>
#include <vector>

class CFanCurves {
public:
    // One curve: its points (x the air flow in m³/h) and the parameter it
    // stands for (a speed, a power...), printed as its label.
    struct Curve {
        std::vector<QPointF> points;
        double value = 0.0;
        int kind = 1; // 0 pressure, 1 speed, 2 plain, 3 power, 4 sound
        double minX = 0.0, maxX = 0.0; // the curve's flow range
        std::uint32_t color = 0x800000; // 0x00BBGGRR
        bool reserved = true;
        bool showLabel = true;
        int labelPos = 0; // 0 before the first point, 1 after the last, else centred
        QString label;    // carried, not printed
    };

    void ClearCurves() { m_curves.clear(); }
    // A curve without points is ignored.
    void AddCurve(Curve curve);
    const std::vector<Curve> &Curves() const { return m_curves; }
    // The text form of the curves and the logarithmic flag.
    QString GetCurvesText() const;
    // Reads a text form; false (nothing changed) for an empty one or a count of 0 or less.
    bool SetCurvesText(const QString &text);
    static std::vector<Curve> ParseCurvesText(const QString &text, bool *logScale = nullptr);

    int m_nChartKind = 1; // 3 the quantity chart
    bool m_bLogScale = false;
    bool m_bLargePicture = false;
    // A supplier's chart picture shown in place of the curves; empty for none.
    QString m_strPicture;

protected:
    ~CFanCurves() = default;

    std::vector<Curve> m_curves;
};
