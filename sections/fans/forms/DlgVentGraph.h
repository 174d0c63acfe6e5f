#pragma once

// The fan-curve dialog: the fan's curves, the print language and the three
// outputs of the one-page fan-curve report (PDF, print, preview).

#include "platform/OlePicture.h"

#include <QDialog>
#include <QWidget>

class CDAOCombo;
class CFanChartControl;
class CVentMandata;
class QLabel;

// The chart of the dialog: a window that draws the chart control.
class CFanChartWidget : public QWidget {
public:
    explicit CFanChartWidget(QWidget *parent = nullptr);
    ~CFanChartWidget() override;
    CFanChartControl &Chart() { return *m_pChart; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    CFanChartControl *m_pChart;
    // The supplier's chart picture as last read, by its file.
    zolva::platform::COlePicture m_picture;
    QString m_strPictureFile;
};

class CDlgVentGraph : public QDialog {
public:
    explicit CDlgVentGraph(CVentMandata *fan, QWidget *parent = nullptr);
    // 1 PDF, 2 print, 3 preview (closes the dialog first).
    void PrintReport(int mode);
    CFanChartWidget &ChartWidget() { return *m_pChart; }
    QString Note() const;

private:
    void OnInitDialog();
    CVentMandata *m_pSection;
    CFanChartWidget *m_pChart;
    CDAOCombo *m_pLanguage;
    QLabel *m_pNote;
};
