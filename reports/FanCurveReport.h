#pragma once

// The fan-curve report: a one-page report of "GraphFans.ogl" whose codes the
// offer and the fan section resolve (numbers from 1000 are the fan data
// sheet's, less 1000) and whose chart cells show the fan's curves. The
// report keeps the section and its offer itself: its preview outlives the
// dialog that made it.

#include "reports/PrnGridView.h"

class CVentMandata;

class CStampaVentGraphRpt : public CPrnGridView {
public:
    explicit CStampaVentGraphRpt(CVentMandata *fan);

    CVentMandata *GetFan() const { return m_pFan; }

    void FillCharts(CFanChartControl *chart, int kind) override;
    // "\FANS\FANS-<user><year>-<number>-<edition>.PDF" (FANR for a return
    // fan); makes the FANS folder under the PDF folder.
    QString GetPdfFileName() override;
    void GetVariableValue(int pos, const QString &text, QString &value) override;

    // The edition's suffix of the fan-curve PDF names.
    static QString EditionSuffix(int brand);

private:
    CVentMandata *m_pFan = nullptr;
};
