#pragma once

// The fan-curve chart: the fan's curves (model/FanCurves.h) drawn with
// fixed margins, automatic axes, grid lines, labels and titles. As a grid
// cell control (id 59148) the chart travels in the cell value as its text
// form; the fan section fills the curves (CBaseSect::LoadPerformanceCurves)
// or names a ready chart picture instead.

#include "model/FanCurves.h"
#include "platform/AppState.h"
#include "platform/GXControl.h"

#include <QPointF>
#include <QString>

#include <cstdint>
#include <deque>
#include <vector>

class CFanChartControl : public zolva::platform::CGXControl, public CFanCurves {
public:
    // As a cell control of `grid` (right margin 100) or, without a grid, as
    // the chart of a window (right margin 10).
    explicit CFanChartControl(zolva::platform::CCoreGrid *grid);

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

private:
    // The last cell texts drawn and the curves they gave: an offer's units
    // draw their charts in turn, and a print or a preview draws them again.
    struct Drawn {
        QString text;
        std::vector<Curve> curves;
        bool logScale = false;
    };
    static constexpr std::size_t kDrawnKept = 16;
    std::deque<Drawn> m_drawn;
};
