#pragma once

// The fan-curve chart cell of a data sheet: the curves a fan section hands
// it (or the supplier's ready chart picture), painted into the cell. Only
// fan sections fill it (CBaseSect::LoadPerformanceCurves).

#include "platform/GXControl.h"

#include <QPointF>
#include <QString>

#include <vector>

class CFanChartControl : public zolva::platform::CGXControl {
public:
    // One curve: its points (x the air flow in m³/h) and the parameter it
    // stands for (a speed, a power...), printed as its label.
    struct Curve {
        std::vector<QPointF> points;
        double value = 0.0;
        int kind = 1; // 0 pressure, 1 speed, 2 plain, 3 power, 4 sound
    };

    using CGXControl::CGXControl;

    void ClearCurves() { m_curves.clear(); }
    void AddCurve(Curve curve) { m_curves.push_back(std::move(curve)); }
    const std::vector<Curve> &Curves() const { return m_curves; }
    // The curves as the text a chart cell carries into another grid.
    QString GetCurvesText() const;
    void SetCurvesText(const QString &text);
    static std::vector<Curve> ParseCurvesText(const QString &text);

    void Draw(QPainter &painter, const QRectF &rect, int row, int col, const zolva::platform::CGridStyle &style,
              const zolva::platform::CGridDrawContext &ctx) override;

    int m_nChartKind = 1;
    // A supplier's chart picture shown in place of the curves; empty for none.
    QString m_strPicture;

private:
    std::vector<Curve> m_curves;
};
