#pragma once

// The fan-curve chart cell of a data sheet: the curves a fan section hands
// it (or the supplier's ready chart picture), painted into the cell. Only
// fan sections fill it (CBaseSect::LoadPerformanceCurves).

#include "platform/GXControl.h"

#include <QPointF>
#include <QString>

#include <cstdint>
#include <vector>

// The pressure axis of fan charts is static pressure ("P. Stat. [Pa]")
// rather than total; the fan section sets it as it loads its curves.
extern bool g_bChartStaticPressure;

class CFanChartControl : public zolva::platform::CGXControl {
public:
    // One curve: its points (x the air flow in m³/h) and the parameter it
    // stands for (a speed, a power...), printed as its label.
    struct Curve {
        std::vector<QPointF> points;
        double value = 0.0;
        int kind = 1; // 0 pressure, 1 speed, 2 plain, 3 power, 4 sound
        // As the fan section hands them over: flow range, colour (0x00BBGGRR),
        // curve type, the value label (on, placement, text).
        double from = 0.0, to = 0.0;
        unsigned colour = 0;
        int type = 0;
        bool label = true;
        int labelPlace = 1;
        QString labelText;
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
    // 1 the fan's own curves, 2 Nicotra/Gebhardt's, 3 ebm-papst's.
    std::int16_t m_nCurveMode = 1;
    bool m_bPicture = false; // the supplier's picture stands for the curves
    // A supplier's chart picture shown in place of the curves; empty for none.
    QString m_strPicture;

private:
    std::vector<Curve> m_curves;
};
