#pragma once

// The fan-curve chart: the characteristic curves of a fan (pressure, speed,
// power, sound against volume flow) drawn with fixed margins, automatic
// axes, grid lines, labels and titles. As a grid cell control (id 59148)
// the chart travels in the cell value as its text form; the fan section
// fills the curves (CBaseSect::LoadPerformanceCurves) or names a ready
// chart picture instead.

#include "app/AppState.h"
#include "platform/GXControl.h"

#include <QPointF>
#include <QString>

#include <cstdint>
#include <vector>

class CFanChartControl : public zolva::platform::CGXControl {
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

    // As a cell control of `grid` (right margin 100) or, without a grid, as
    // the chart of a window (right margin 10).
    explicit CFanChartControl(zolva::platform::CCoreGrid *grid);

    void ClearCurves() { m_curves.clear(); }
    // A curve without points is ignored.
    void AddCurve(Curve curve);
    const std::vector<Curve> &Curves() const { return m_curves; }
    // The text form of the curves and the logarithmic flag.
    QString GetCurvesText() const;
    // Reads a text form; false (nothing changed) for an empty one or a count of 0 or less.
    bool SetCurvesText(const QString &text);
    static std::vector<Curve> ParseCurvesText(const QString &text, bool *logScale = nullptr);

    // The axis ends of the curves (logarithms in log scale); xtop is the
    // log scale's rounded top flow.
    struct Axes {
        double x0 = 0, x1 = 0, y0 = 0, y1 = 0, xtop = 0;
    };
    static Axes ComputeAxes(const std::vector<Curve> &curves, bool logScale);

    // Draws the chart into `rect` (logical pixels of the painter).
    void DrawChart(QPainter &painter, const QRectF &rect);

    void Draw(QPainter &painter, const QRectF &rect, int row, int col, const zolva::platform::CGridStyle &style,
              const zolva::platform::CGridDrawContext &ctx) override;

    int m_nMarginLeft = 50, m_nMarginBottom = 50, m_nMarginTop = 30, m_nMarginRight = 100;
    int m_nDivisionsX = 6, m_nDivisionsY = 6;
    int m_nChartKind = 1; // 3 the quantity chart
    bool m_bLogScale = false;
    bool m_bLargePicture = false;
    // A supplier's chart picture shown in place of the curves; empty for none.
    QString m_strPicture;

private:
    std::vector<Curve> m_curves;
};

